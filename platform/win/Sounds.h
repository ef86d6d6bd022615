// Sounds: wave files played asynchronously or until they end, and the message beeps. Playing never
// fails the caller: where no player or audio device exists nothing is heard. A file that is not a
// wave file is refused (FALSE), and then the default beep sounds unless SND_NODEFAULT says not to.
// The work is done by a sound backend: on a desktop a player found on PATH (paplay, pw-play or
// aplay), the beeps from the desktop's sound theme; in tests a recording fake (platform/testing
// installs one for every test).
#pragma once

#include <memory>
#include <string>

#include "win/WinTypes.h"

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;

// Plays a wave file; a null name stops the sound that is playing. A new sound stops the last.
BOOL sndPlaySound(LPCSTR soundName, UINT flags);
// MB_OK, MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK, or 0xFFFFFFFF for a
// plain beep.
BOOL MessageBeep(UINT type);

// Whether the file holds a RIFF WAVE sound.
bool IsWaveFile(const std::string& path);

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // An existing wave file (a real path); `wait` returns only when it has played.
    virtual void Play(const std::string& waveFile, bool wait) = 0;
    virtual void Stop() = 0;
    virtual void Beep(UINT type) = 0;
};

// Replaces the backend; a null one brings back the desktop's.
void SetSoundBackend(std::shared_ptr<SoundBackend> backend);
