// DRBounded: the base of drawable objects. It keeps the object's bounds (x1 = x0 while they are
// still to be found, which the first bounds pass that draws the object does) and may open a child
// level.
#pragma once

#include "docengine/DRecord.h"
#include "docengine/Rect.h"

class DRBounded : public DRecord {
    CC_DECLARE_CLASS(DRBounded)

public:
    bool HasBounds() const override { return true; }
    bool MayHaveChildren() const override { return true; }
    const Rect* GetBounds() const override { return &bounds; }

    Rect bounds;
};

CC_DEFINE_CLASS(DRBounded, DRecord)
