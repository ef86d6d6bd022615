// DRecord: the base of every record read from a native document. The virtual interface tells
// what kind of record it is (levels, attributes, bitmap sources, bounded objects), gives its path
// and bounds, and lets it read itself: `ReadBody` from a body held whole in memory, or
// `ReadIncrementally` straight from the stream, over several calls while data arrives, for the
// records that say they read incrementally. The reading loop is BaseWendrakeFilter's.
#pragma once

#include <cstdint>

#include "docengine/CCObject.h"

class CNembFile;
class CNembFileRecord;
class Document;
class Path;
struct Rect;

class DRecord : public CCObject {
    CC_DECLARE_CLASS(DRecord)

public:
    DRecord() = default;

    virtual bool IsDown() const { return false; }
    virtual bool IsUp() const { return false; }
    // Acts on the document while it is read and is never stored.
    virtual bool IsTemporary() const { return false; }
    virtual bool ReadsIncrementally() const { return false; }
    virtual bool IsAttribute() const { return false; }
    virtual bool IsBitmapSource() const { return false; }
    virtual bool IsBitmapFill() const { return false; }
    virtual bool HasBounds() const { return false; }
    virtual bool MayHaveChildren() const { return false; }
    virtual bool IsStructural() const { return false; }
    virtual Path* GetPath() { return nullptr; }
    virtual const Rect* GetBounds() const { return nullptr; }

    virtual bool ReadBody(CNembFileRecord& /*record*/, std::uint32_t /*tag*/, Document& /*document*/) { return true; }
    virtual bool ReadIncrementally(CNembFile& /*reader*/, std::uint32_t /*tag*/, std::uint32_t /*size*/,
                                   std::uint32_t /*recordNumber*/)
    {
        return true;
    }
    // After ReadIncrementally: the record waits for more bytes before it can go on.
    virtual bool MoreDataNeeded() const { return false; }
};

CC_DEFINE_CLASS(DRecord, CCObject)
