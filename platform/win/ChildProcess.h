// Starting other programs, for the shell and the sound player: always with an argument vector
// through posix_spawn, never through a shell, so no file name or address can change what runs.
// The child's standard input, output and error go to /dev/null unless its output is read.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace ChildProcess {

// The program's path when `name` is found on PATH (or is a path to an executable file), else empty.
std::string FindProgram(const std::string& name);

// Starts argv[0] (found on PATH) with the arguments, in `folder` when one is given. The pid, or -1
// with errno set.
pid_t Start(const std::vector<std::string>& argv, const std::string& folder = {});
// Waits for the child's end; its exit status, or -1 when it did not end by itself.
int Wait(pid_t pid);
// Lets the child run on; a thread of its own collects it when it ends.
void Release(pid_t pid);
// Runs the program and answers what it wrote, when it ends with status 0 within `timeoutMs`;
// a child that takes longer is killed.
std::optional<std::string> Output(const std::vector<std::string>& argv, int timeoutMs);

}  // namespace ChildProcess
