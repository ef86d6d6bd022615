// The text writer: line-end translation, and the write at Close.
#include "win/TextFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "rtl/Exceptions.h"
#include "rtl/FileAccess.h"
#include "win/Paths.h"

TextFileWriter::TextFileWriter(std::string fileName, LineEnds lineEnds, Mode mode)
    : fileName_(std::move(fileName)),
      lineEnds_(lineEnds),
      mode_(mode),
      exceptionsAtStart_(std::uncaught_exceptions())
{
}

TextFileWriter::~TextFileWriter()
{
    if (closed_ || std::uncaught_exceptions() > exceptionsAtStart_) return;
    try {
        Close();
    } catch (const Exception&) {
        // A destructor cannot report; callers that care call Close themselves.
    }
}

void TextFileWriter::Write(std::string_view text)
{
    text_ += text;
}

void TextFileWriter::WriteLine(std::string_view text)
{
    text_ += text;
    text_ += '\n';
}

std::string TextFileWriter::Translate(std::string_view text, LineEnds lineEnds)
{
    if (lineEnds == LineEnds::Lf) return std::string(text);
    std::string bytes;
    // Room for one CR per 16 bytes is reserved up front: 160 bytes of text reserve 170.
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        // A CR goes before every LF, even one that already follows a CR: "a\r\n" becomes
        // "a\r\r\n".
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

void TextFileWriter::Close()
{
    if (closed_) return;
    // The writer is marked closed before writing, so after a failure neither another Close nor the
    // destructor writes again; the text is dropped.
    closed_ = true;
    const std::string bytes = Translate(text_, lineEnds_);
    text_.clear();
    if (mode_ == Mode::Replace) {
        FileAccess::WriteAll(fileName_, bytes);
        return;
    }
    const std::string path = ResolvePath(fileName_, PathAccess::Write);
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write cut short by a signal is tried again, and a partial write continues from where
        // it stopped.
        if (put < 0 && errno == EINTR) continue;
        ok = put >= 0;
        if (ok) done += static_cast<std::size_t>(put);
    }
    // The write's errno is kept; the close's errno replaces it only when the writes had succeeded.
    int error = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) throw EFCreateError("Cannot write file \"" + fileName_ + "\". " + std::strerror(error));
}
