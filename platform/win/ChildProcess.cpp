// Child processes with posix_spawn.
#include "win/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "win/Environment.h"

// Every child gets the environment of this process, passed on as it is.
extern char** environ;

namespace ChildProcess {
namespace {

// The path must name a regular file that this process may execute. A directory with execute
// permission fails the S_ISREG test.
bool IsExecutableFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// posix_spawn with the child's standard files set up: input and error from and to /dev/null, output
// to `output` when it is given, else to /dev/null too.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& folder, int output)
{
    if (argv.empty()) {
        errno = EINVAL;
        return -1;
    }
    // A name that cannot be resolved gives -1 with ENOENT, before any spawn is tried.
    const std::string program = FindProgram(argv[0]);
    if (program.empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<char*> arguments;
    // posix_spawn takes non-const char pointers. The strings belong to the caller's argv and stay
    // alive through the call.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // In Output, `output` is a pipe end opened with O_CLOEXEC. The copy on descriptor 1 does not
    // carry that flag, so the child keeps only the copy.
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The child starts in a session of its own, so that it outlives us and our terminal's signals.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    // posix_spawn returns its error number rather than setting errno, hence the copy into errno
    // below.
    const int error = ::posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments.data(), environ);
    // Both attribute objects are destroyed on success and on failure alike.
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return pid;
}

}  // namespace

std::string FindProgram(const std::string& name)
{
    if (name.empty()) return {};
    // A name containing a slash is taken as a path and never searched for on PATH.
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    // Folders are tried in PATH order, falling back on the given default list, and the first
    // executable found wins.
    for (const std::string& folder : Environment::Folders("PATH", "/usr/local/bin:/usr/bin:/bin"))
        if (IsExecutableFile(folder + name)) return folder + name;
    return {};
}

pid_t Start(const std::vector<std::string>& argv, const std::string& folder)
{
    // Passing -1 sends the child's standard output to /dev/null, like its other standard files.
    return Spawn(argv, folder, -1);
}

int Wait(pid_t pid)
{
    int status = 0;
    // A wait interrupted by a signal is tried again. Any other error answers -1.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A child ended by a signal has no exit status and answers -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Release(pid_t pid)
{
    // The detached thread blocks in Wait until the child ends, then collects its status so the
    // child does not linger as a zombie.
    std::thread([pid] { Wait(pid); }).detach();
}

std::optional<std::string> Output(const std::vector<std::string>& argv, int timeoutMs)
{
    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of every other program this process starts.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = Spawn(argv, {}, pipeFds[1]);
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    std::string output;
    // The deadline is fixed once. Each poll waits only for the time still left, even after an
    // interruption.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    for (;;) {
        using std::chrono::duration_cast, std::chrono::milliseconds;
        const auto left = duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd poller{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&poller, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            // A poll of 0 means the time ran out. Any other poll error ends the loop without
            // counting as a timeout.
            timedOut = ready == 0;
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 is end of file: the child has closed its output.
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    // A child still running at the deadline is killed first, so that the Wait below does not
    // block.
    if (timedOut) ::kill(pid, SIGKILL);
    const int status = Wait(pid);
    // An answer is given only when the child ended by itself with status 0 in time.
    if (timedOut || status != 0) return std::nullopt;
    return output;
}

}  // namespace ChildProcess
