// DRTextLineInfo: the metrics of a text line (tag 2206).
#pragma once

#include "docengine/DRBounded.h"

class DRTextLineInfo : public DRBounded {
    CC_DECLARE_CLASS(DRTextLineInfo)
};

CC_DEFINE_CREATABLE_CLASS(DRTextLineInfo, DRBounded)
