// DRThreeColourFill: a three-colour fill (tag 202).
#pragma once

#include "docengine/DRGradFill.h"

class DRThreeColourFill : public DRGradFill {
    CC_DECLARE_CLASS(DRThreeColourFill)
};

CC_DEFINE_CREATABLE_CLASS(DRThreeColourFill, DRGradFill)
