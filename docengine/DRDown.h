// DRDown (tag 1): opens a child level under the record just before it.
#pragma once

#include "docengine/DRecord.h"

class DRDown : public DRecord {
    CC_DECLARE_CLASS(DRDown)

public:
    bool IsDown() const override { return true; }
    bool IsStructural() const override { return true; }
};

CC_DEFINE_CLASS(DRDown, DRecord)
