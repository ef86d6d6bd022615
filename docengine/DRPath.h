// DRPath: a path object, in absolute coordinates (tags 101 to 103: filled, stroked, both) or in
// relative coordinates (tags 113 to 116: neither, filled, stroked, both).
#pragma once

#include "docengine/DRBounded.h"
#include "docengine/Path.h"

class DRPath : public DRBounded {
    CC_DECLARE_CLASS(DRPath)

public:
    Path* GetPath() override { return &path; }
    bool ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document) override;

    Path path;
};

CC_DEFINE_CLASS(DRPath, DRBounded)
