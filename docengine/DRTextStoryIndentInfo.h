// DRTextStoryIndentInfo: a story's indents (tag 2151).
#pragma once

#include "docengine/DRBounded.h"

class DRTextStoryIndentInfo : public DRBounded {
    CC_DECLARE_CLASS(DRTextStoryIndentInfo)
};

CC_DEFINE_CREATABLE_CLASS(DRTextStoryIndentInfo, DRBounded)
