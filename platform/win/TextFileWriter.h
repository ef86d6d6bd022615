// The one text writer of the platform, for text files whose bytes a reader outside the program
// relies on (HTML pages, scripts, style sheets, index and list files). It writes as the original's
// text-mode streams did: every LF of the text goes out as CR LF (a CR already before it is kept, as
// those streams kept it), unless the file is one that is written with LF only. The text gathers in
// memory and reaches the file at Close: either replacing it (a new file, renamed over the old one
// once complete, so a failure never leaves half a file) or appended to its end in one write.
#pragma once

#include <string>
#include <string_view>

enum class LineEnds { CrLf, Lf };

class TextFileWriter {
public:
    enum class Mode { Replace, Append };

    explicit TextFileWriter(std::string fileName, LineEnds lineEnds = LineEnds::CrLf, Mode mode = Mode::Replace);
    // Closes the file when the writer goes out of scope normally; while an exception unwinds,
    // nothing is written. Call Close to learn of a failure.
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});
    // Writes the file; raises EFCreateError when it cannot.
    void Close();

    // The bytes `text` becomes in a file with these line ends.
    static std::string Translate(std::string_view text, LineEnds lineEnds);

private:
    std::string fileName_;
    LineEnds lineEnds_;
    Mode mode_;
    std::string text_;
    bool closed_ = false;
    int exceptionsAtStart_;
};
