// DRTextStory: a text story (tags 2100 to 2117).
#pragma once

#include "docengine/DRBounded.h"

class DRTextStory : public DRBounded {
    CC_DECLARE_CLASS(DRTextStory)
};

CC_DEFINE_CREATABLE_CLASS(DRTextStory, DRBounded)
