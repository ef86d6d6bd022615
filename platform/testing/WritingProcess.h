// WritingProcess: another process that holds a file open for writing for as long as the object
// lives, for tests of code that must notice a file in use elsewhere.
#pragma once

#include <string>

class WritingProcess {
public:
    // Returns once the other process has the file open (created when missing).
    explicit WritingProcess(const std::string& path);
    ~WritingProcess();
    WritingProcess(const WritingProcess&) = delete;
    WritingProcess& operator=(const WritingProcess&) = delete;

private:
    int pid_ = -1;
    int release_ = -1;  // the pipe that tells it to close the file and end
};
