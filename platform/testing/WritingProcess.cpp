// The writing process of WritingProcess.h: a forked child that opens the file for writing, reports
// through one pipe and waits on another.
#include "testing/WritingProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

WritingProcess::WritingProcess(const std::string& path)
{
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) {
        perror("pipe");
        std::abort();
    }
    pid_ = fork();
    if (pid_ < 0) {
        perror("fork");
        std::abort();
    }
    if (pid_ == 0) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        char byte = fd >= 0 ? 1 : 0;
        (void)!write(ready[1], &byte, 1);
        (void)!read(release[0], &byte, 1);
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    char opened = 0;
    if (read(ready[0], &opened, 1) != 1 || !opened) {
        std::fprintf(stderr, "the writing process could not open %s\n", path.c_str());
        std::abort();
    }
    close(ready[0]);
    release_ = release[1];
}

WritingProcess::~WritingProcess()
{
    const char go = 1;
    (void)!write(release_, &go, 1);
    close(release_);
    waitpid(pid_, nullptr, 0);
}
