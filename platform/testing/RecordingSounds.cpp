// The recording sound player of the tests.
#include "testing/RecordingSounds.h"

// Every reader takes the same mutex as the recorders and returns a copy, so a test can read while
// other threads still play.
std::vector<RecordingSounds::Sound> RecordingSounds::Played() const
{
    std::lock_guard guard(mutex_);
    return played_;
}

std::vector<UINT> RecordingSounds::Beeps() const
{
    std::lock_guard guard(mutex_);
    return beeps_;
}

int RecordingSounds::Stops() const
{
    std::lock_guard guard(mutex_);
    return stops_;
}

void RecordingSounds::Play(const std::string& waveFile, bool wait)
{
    std::lock_guard guard(mutex_);
    played_.push_back(Sound{waveFile, wait});
}

// Stop only counts calls; Played keeps what was played.
void RecordingSounds::Stop()
{
    std::lock_guard guard(mutex_);
    ++stops_;
}

void RecordingSounds::Beep(UINT type)
{
    std::lock_guard guard(mutex_);
    beeps_.push_back(type);
}
