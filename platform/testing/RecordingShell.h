// The shell of every test: it records what it was asked to open instead of starting a program,
// and knows a few associations (text, HTML, word-processor, spreadsheet, PDF, picture, sound and
// archive files; folders; web and mail addresses) that a test can add to or take away.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "win/Shell.h"

class RecordingShell : public ShellBackend {
public:
    RecordingShell();

    // "doc" or ".doc"; the program is any name the test likes.
    void Associate(const std::string& extension, const std::string& program);
    void Dissociate(const std::string& extension);
    std::vector<ShellOpenRequest> Opened() const;

    std::string ProgramFor(const std::string& target, bool isAddress) override;
    int Open(const ShellOpenRequest& request) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> programs_;  // by extension in lower case, without the dot
    std::vector<ShellOpenRequest> opened_;
};
