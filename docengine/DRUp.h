// DRUp (tag 0): closes the current child level.
#pragma once

#include "docengine/DRecord.h"

class DRUp : public DRecord {
    CC_DECLARE_CLASS(DRUp)

public:
    bool IsUp() const override { return true; }
    bool IsStructural() const override { return true; }
};

CC_DEFINE_CLASS(DRUp, DRecord)
