// DRMouldPath (tag 110): the shape of a mould, a path in absolute coordinates that is never drawn
// itself.
#pragma once

#include "docengine/DRPath.h"

class DRMouldPath : public DRPath {
    CC_DECLARE_CLASS(DRMouldPath)

public:
    bool ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document) override;
};

CC_DEFINE_CLASS(DRMouldPath, DRPath)
