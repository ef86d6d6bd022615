// The shared part of the image writers (see Exporter.h).
#include "imageexporter/Exporter.h"

#include "imageexporter/ColourQuantiser.h"
#include "imageexporter/OutputFile.h"

namespace ImageExporter {

Exporter::Exporter() = default;
Exporter::~Exporter() = default;

Error Exporter::Open(const std::string& path)
{
    Close();
    written_ = failed_ = false;
    output_ = OutputFile::Create(path);
    return output_ ? Success : CannotOpenFile;
}

Error Exporter::Finish()
{
    if (!output_) return Success;
    // Moving the file out leaves the writer closed on every path below, so IsOpen is false
    // whatever Commit returns.
    const std::unique_ptr<OutputFile> output = std::move(output_);
    // A file with a failed operation, or with no successful write at all, is not committed, yet
    // Close still answers Success.
    if (failed_ || !written_) return Success;
    return output->Commit() ? Success : WriteFailure;
}

Error Exporter::Close() { return Finish(); }

Error Exporter::Abort()
{
    output_.reset();
    return Success;
}

Error Exporter::EnableAlphaTransparency()
{
    alphaTransparency = true;
    return Success;
}

Error Exporter::SetFormatOption(int) { return NotSupported; }

std::FILE* Exporter::File() const { return output_ ? output_->Stream() : nullptr; }

void Exporter::WriteBytes(const void* bytes, std::size_t count) const
{
    // The thrown value is caught by Run, which returns it and marks the file as not to be kept.
    if (std::fwrite(bytes, 1, count, File()) != count) throw WriteFailure;
}

}  // namespace ImageExporter
