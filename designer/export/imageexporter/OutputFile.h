// The file a writer writes: a new file beside the target, renamed over it only when the image is
// complete, so that a failed or abandoned export never leaves a truncated image where the user's
// file was. Paths are the system's own (Windows-1252, backslashes allowed); they meet the file
// system through the platform's path helper.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace ImageExporter {

class OutputFile {
public:
    // Null when the target cannot be written: its folder is missing or not writable, or the
    // target is a folder or a read-only file.
    static std::unique_ptr<OutputFile> Create(const std::string& path);
    // Removes the file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::FILE* Stream() const { return stream_; }
    // Puts the file in the target's place; false, and nothing replaced, when that fails.
    bool Commit();

private:
    OutputFile(std::FILE* stream, std::string temporary, std::string target);

    std::FILE* stream_;
    std::string temporary_;
    std::string target_;
};

}  // namespace ImageExporter
