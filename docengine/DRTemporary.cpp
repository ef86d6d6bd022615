// What the records read at load time do to the document.
#include "docengine/DRTemporary.h"

#include "docengine/CCFile.h"
#include "docengine/CNembFile.h"
#include "docengine/CNembFileRecord.h"
#include "docengine/DRLayer.h"
#include "docengine/DRMould.h"
#include "docengine/Document.h"
#include "docengine/NembDocumentFormat.h"

namespace {

// Reads 32-bit tags until the record runs out and adds each to the essential or the atomic list;
// one rejected tag fails the whole record.
bool ReadTagList(CNembFileRecord& record, Document& document, bool essential)
{
    std::uint32_t tag;
    while (record.ReadUInt32(tag)) {
        if (!(essential ? document.AddEssentialTag(tag) : document.AddAtomicTag(tag))) return false;
    }
    return true;
}

// Reads x0, y0, x1, y1 in that order and stops at the first read that fails.
bool ReadRect(CNembFileRecord& record, Rect& rect)
{
    return record.ReadInt32(rect.x0) && record.ReadInt32(rect.y0) && record.ReadInt32(rect.x1) &&
           record.ReadInt32(rect.y1);
}

}  // namespace

bool DRTemporary::ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document)
{
    switch (tag) {
    case NembTag::EndOfDocument:
        document.RequestStop();
        return true;
    case NembTag::AtomicTags: return ReadTagList(record, document, false);
    case NembTag::EssentialTags: return ReadTagList(record, document, true);
    case NembTag::LayerDetails: {
        DRLayer* layer = document.GetCurrentLayer();
        // Without a current layer the body is ignored and the record still succeeds.
        if (!layer) return true;
        std::uint8_t flags;
        if (!record.ReadByte(flags)) return false;
        layer->flags = flags;
        std::string name;
        // The rest of the body after the flag byte is read as two-byte characters, e.g. a 13-byte
        // body gives 6 characters.
        if (!record.ReadUnicodeString(name, (record.GetSize() - 1) / 2)) return false;
        layer->name = std::move(name);
        return true;
    }
    case NembTag::LayerFlagTwo:
        // Overwrites the whole flag byte with 2, which clears bit 0.
        if (DRLayer* layer = document.GetCurrentLayer()) layer->flags = 2;
        return true;
    case NembTag::ViewRectangle: {
        Rect rect;
        if (!ReadRect(record, rect)) return false;
        document.SetViewRect(rect, 1);
        return true;
    }
    case NembTag::MouldBounds: {
        DRMould* mould = document.GetCurrentMould();
        if (!mould) return true;
        Rect rect;
        if (!ReadRect(record, rect)) return false;
        mould->referenceBounds = rect;
        return true;
    }
    case NembTag::LayerValue: {
        DRLayer* layer = document.GetCurrentLayer();
        if (!layer) return true;
        std::uint32_t value;
        // A short value falls back to 10; a missing second flag byte after it still fails the
        // record.
        if (!record.ReadUInt32(value)) value = 10;
        layer->value = value;
        std::uint8_t second;
        if (!record.ReadByte(second)) return false;
        layer->secondFlags = second;
        return true;
    }
    default: return true;
    }
}

bool DRTemporary::ReadIncrementally(CNembFile& reader, std::uint32_t tag, std::uint32_t, std::uint32_t)
{
    CCFile& stream = *reader.GetStream();
    // Cleared on every call, so MoreDataNeeded reports only what this call found.
    waiting = false;
    if (tag == NembTag::StartCompression) {
        // The section's 4-byte value and the start of its deflate data may not have arrived yet.
        if (stream.Readable(4) < 4 && stream.MoreInputPossible()) {
            waiting = true;
            return true;
        }
        return reader.SetCompression(true);
    }
    if (tag == NembTag::EndCompression) {
        // Decompression ends only once the stream allows it; until then the call succeeds and
        // waits.
        if (!stream.CanEndDecompression()) {
            waiting = true;
            return true;
        }
        return reader.SetCompression(false);
    }
    return true;
}
