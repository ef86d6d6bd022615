// TAnimate: one of the system's small animations, played in place: the search for a computer (a
// magnifying glass circling over a computer), the search for files and folders, and the copying
// and deleting of files (a sheet flying from folder to folder). The frames are drawn, not read
// from a film. While Active they follow one another every 100 ms of the process clock (so under a
// test clock only when the test moves time on), from StartFrame to StopFrame (the last when 0),
// Repetitions times (0: without end); a stopped animation rests on its first frame.
#pragma once

#include "vcl/Control.h"

class TTimer;

enum TCommonAVI {
    aviNone,
    aviFindFolder,
    aviFindFile,
    aviFindComputer,
    aviCopyFiles,
    aviCopyFile,
    aviRecycleFile,
    aviEmptyRecycle,
    aviDeleteFile
};

class TAnimate : public TCustomControl {
public:
    explicit TAnimate(TComponent* owner);
    ~TAnimate() override;

    TCommonAVI CommonAVI() const { return commonAVI_; }
    void SetCommonAVI(TCommonAVI animation);
    bool Active() const { return active_; }
    void SetActive(bool active);
    int FrameCount() const;
    // Frames counted from 1, as the original counted them.
    int StartFrame() const { return startFrame_; }
    void SetStartFrame(int frame);
    int StopFrame() const { return stopFrame_; }
    void SetStopFrame(int frame);
    int Repetitions() const { return repetitions_; }
    void SetRepetitions(int count) { repetitions_ = count; }
    // Plays frames `from` to `to` `count` times (0: without end).
    void Play(int from, int to, int count);
    void Stop() { SetActive(false); }
    // Shows one frame, stopped.
    void Seek(int frame);
    // The frame showing now, from 0.
    int Frame() const { return frame_; }

    TNotifyEvent OnStart;
    TNotifyEvent OnStop;

protected:
    void Paint() override;
    bool TakesFocus() const override { return false; }

private:
    void NextFrame();
    int FirstFrame() const;
    int LastFrame() const;
    TCommonAVI commonAVI_ = aviNone;
    bool active_ = false;
    int frame_ = 0;
    int startFrame_ = 1;
    int stopFrame_ = 0;
    int repetitions_ = 0;
    int played_ = 0;
    TTimer* timer_;
};
