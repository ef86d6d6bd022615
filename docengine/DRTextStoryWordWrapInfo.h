// DRTextStoryWordWrapInfo: a story's word-wrap width (tag 2150).
#pragma once

#include "docengine/DRBounded.h"

class DRTextStoryWordWrapInfo : public DRBounded {
    CC_DECLARE_CLASS(DRTextStoryWordWrapInfo)
};

CC_DEFINE_CREATABLE_CLASS(DRTextStoryWordWrapInfo, DRBounded)
