// TAnimate: one of the system's small animations, played in place: the search for a computer (a
// magnifying glass circling over a computer). While Active the frames follow one another every
// 100 ms of the process clock, over and over; inactive, the first frame stands still.
#pragma once

#include "vcl/Control.h"

class TTimer;

enum TCommonAVI { aviNone, aviFindComputer };

class TAnimate : public TCustomControl {
public:
    explicit TAnimate(TComponent* owner);
    ~TAnimate() override;

    TCommonAVI CommonAVI() const { return commonAVI_; }
    void SetCommonAVI(TCommonAVI animation);
    bool Active() const { return active_; }
    void SetActive(bool active);
    int FrameCount() const;
    // The frame showing now, from 0.
    int Frame() const { return frame_; }

protected:
    void Paint() override;

private:
    void NextFrame();
    TCommonAVI commonAVI_ = aviNone;
    bool active_ = false;
    int frame_ = 0;
    TTimer* timer_;
};
