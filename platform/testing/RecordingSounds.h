// The sound player of every test: it records what was played and beeped and plays nothing.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "win/Sounds.h"

class RecordingSounds : public SoundBackend {
public:
    struct Sound {
        std::string file;  // the real path
        bool waited = false;
    };

    std::vector<Sound> Played() const;
    std::vector<UINT> Beeps() const;
    int Stops() const;

    void Play(const std::string& waveFile, bool wait) override;
    void Stop() override;
    void Beep(UINT type) override;

private:
    mutable std::mutex mutex_;
    std::vector<Sound> played_;
    std::vector<UINT> beeps_;
    int stops_ = 0;
};
