// sndPlaySound and MessageBeep, and the desktop's player.
#include "win/Sounds.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "win/ChildProcess.h"
#include "win/Environment.h"
#include "win/Paths.h"

namespace {

// The sound theme's file for a beep, or empty.
std::string ThemeSound(UINT type)
{
    // Any kind not listed, MB_OK and 0xFFFFFFFF among them, gets the theme's bell; MB_ICONASTERISK
    // and MB_ICONQUESTION share one sound.
    const char* name = "bell";
    switch (type) {
    case MB_ICONHAND: name = "dialog-error"; break;
    case MB_ICONEXCLAMATION: name = "dialog-warning"; break;
    case MB_ICONASTERISK:
    case MB_ICONQUESTION: name = "dialog-information"; break;
    default: break;
    }
    // Folders are tried in order; the first file that opens for reading wins, and if none opens
    // the beep stays silent.
    for (const std::string& folder : Environment::Folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
        const std::string file = folder + "sounds/freedesktop/stereo/" + name + ".oga";
        if (std::ifstream(file).good()) return file;
    }
    return {};
}

class DesktopPlayer : public SoundBackend {
public:
    void Play(const std::string& waveFile, bool wait) override
    {
        // Stopping first keeps at most one asynchronous player recorded, since the pid stored
        // below replaces the last one.
        Stop();
        const pid_t pid = StartPlayer({{"paplay", waveFile}, {"pw-play", waveFile}, {"aplay", "-q", waveFile}});
        if (pid < 0) return;
        // A waited-for sound never reaches playing_, so Stop from another thread cannot end it.
        if (wait) {
            ChildProcess::Wait(pid);
            return;
        }
        std::lock_guard guard(playing_->mutex);
        playing_->pid = pid;
        // Waits without collecting the child, so that Stop may signal the pid until it is given up.
        std::thread([playing = playing_, pid] {
            siginfo_t info{};
            ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
            {
                std::lock_guard ended(playing->mutex);
                // Clear the pid only if it is still this sound's: a later Play may already have
                // stored its own.
                if (playing->pid == pid) playing->pid = -1;
            }
            // The child is collected only after its pid has left playing_, so Stop never signals a
            // pid that may already belong to another process.
            ChildProcess::Wait(pid);
        }).detach();
    }

    void Stop() override
    {
        std::lock_guard guard(playing_->mutex);
        // The watcher thread still collects the child after SIGTERM; resetting the pid here means
        // a second Stop sends nothing.
        if (playing_->pid > 0) ::kill(playing_->pid, SIGTERM);
        playing_->pid = -1;
    }

    void Beep(UINT type) override
    {
        const std::string sound = ThemeSound(type);
        // A missing theme file makes the beep silent. Beeps never enter playing_, so Stop does not
        // cut them short.
        if (sound.empty()) return;
        // The theme's sounds are Ogg files, which only the sound-server players read.
        if (const pid_t pid = StartPlayer({{"paplay", sound}, {"pw-play", sound}}); pid >= 0)
            ChildProcess::Release(pid);
    }

private:
    // The first of the players that is there.
    static pid_t StartPlayer(const std::vector<std::vector<std::string>>& players)
    {
        for (const auto& argv : players)
            if (const pid_t pid = ChildProcess::Start(argv); pid >= 0) return pid;
        return -1;
    }

    // Shared with the threads that wait for asynchronous sounds, which may outlive the player.
    struct Playing {
        std::mutex mutex;
        pid_t pid = -1;
    };
    std::shared_ptr<Playing> playing_ = std::make_shared<Playing>();
};

std::mutex mutex;
// Null until the first Backend call, and again after SetSoundBackend(nullptr); the next call then
// makes a new DesktopPlayer.
std::shared_ptr<SoundBackend> backend;

std::shared_ptr<SoundBackend> Backend()
{
    std::lock_guard guard(mutex);
    if (!backend) backend = std::make_shared<DesktopPlayer>();
    return backend;
}

}  // namespace

void SetSoundBackend(std::shared_ptr<SoundBackend> replacement)
{
    std::lock_guard guard(mutex);
    backend = std::move(replacement);
}

bool IsWaveFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // The first 12 bytes must be "RIFF", any four bytes, then "WAVE"; a file shorter than that
    // fails the read and is not a wave file.
    char header[12] = {};
    return file.read(header, sizeof header) && std::memcmp(header, "RIFF", 4) == 0 &&
           std::memcmp(header + 8, "WAVE", 4) == 0;
}

BOOL sndPlaySound(LPCSTR soundName, UINT flags)
{
    const std::shared_ptr<SoundBackend> player = Backend();
    if (!soundName) {
        player->Stop();
        return TRUE;
    }
    const std::string path = ResolvePath(soundName);
    if (!IsWaveFile(path)) {
        if (!(flags & SND_NODEFAULT)) player->Beep(MB_OK);
        return FALSE;
    }
    // SND_SYNC is 0, so flags without SND_ASYNC wait until the sound ends.
    player->Play(path, !(flags & SND_ASYNC));
    return TRUE;
}

BOOL MessageBeep(UINT type)
{
    Backend()->Beep(type);
    return TRUE;
}
