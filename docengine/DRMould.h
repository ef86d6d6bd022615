// DRMould: a distortion of the objects of its child level, a perspective (tag 107) or an
// envelope (tag 108), shaped by the mould path record it names. A tag 4012 record after it sets
// its reference bounds.
#pragma once

#include <cstdint>

#include "docengine/DRBounded.h"
#include "docengine/Rect.h"

class DRMould : public DRBounded {
    CC_DECLARE_CLASS(DRMould)

public:
    // Becomes the document's current mould.
    bool ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document) override;

    std::int32_t shapeRecordNumber = 0;
    std::int32_t renderRecordNumber = -1;
    Rect referenceBounds;
    std::int32_t perspective = 0;
};

CC_DEFINE_CREATABLE_CLASS(DRMould, DRBounded)
