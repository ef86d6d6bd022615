// Reading record headers and bodies of a native document, and the factory rules for skipped,
// unknown, atomic and essential tags.
#include "docengine/CNembFile.h"

#include "docengine/BaseWendrakeFilter.h"
#include "docengine/CCFile.h"
#include "docengine/DRecord.h"
#include "docengine/Document.h"
#include "docengine/LittleEndian.h"
#include "docengine/NembDocumentFormat.h"
#include "docengine/RecordFactory.h"

CNembFile::CNembFile(BaseWendrakeFilter* filter) : filter(filter) {}

Document* CNembFile::GetDocument() const
{
    return filter ? filter->GetDocument() : nullptr;
}

bool CNembFile::Open(CCFile* file)
{
    recordCount = 0;
    bytesRead = 0;
    spareValue = 0;
    stream = file;
    if (!stream) return false;
    std::uint8_t signature[8];
    // Two little-endian 32-bit halves, each read and compared on its own; a short read or a
    // mismatch fails the open.
    if (!stream->Read(signature, 4) || LoadLittleEndian32(signature) != NembFormat::Signature1) return false;
    if (!stream->Read(signature + 4, 4) || LoadLittleEndian32(signature + 4) != NembFormat::Signature2) return false;
    // The signature counts toward the bytes read.
    bytesRead = 8;
    return true;
}

bool CNembFile::ReadHeader()
{
    std::uint8_t header[NembFormat::HeaderSize];
    // Both fields come in one read, and the counts advance only after it succeeds.
    if (!stream->Read(header, sizeof header)) return false;
    tag = LoadLittleEndian32(header);
    size = LoadLittleEndian32(header + 4);
    // Counted per header, so the first record after the signature is number 1.
    ++recordCount;
    bytesRead += sizeof header;
    return true;
}

DRecord* CNembFile::CreateRecord(std::uint32_t recordTag)
{
    // At depth 0 only an immediately following Down opens the skipped level; any other tag ends
    // skipping and is handled normally. Inside the level, Down and Up move the depth and every
    // record, the closing Up included, is dropped: Down, X, Down, Y, Up, Up give depths 1, 1, 2,
    // 2, 1, 0.
    if (skipping) {
        if (skipDepth == 0) {
            if (recordTag == NembTag::Down) {
                skipDepth = 1;
                return nullptr;
            }
            skipping = false;
        } else {
            if (recordTag == NembTag::Down) ++skipDepth;
            else if (recordTag == NembTag::Up) --skipDepth;
            if (skipDepth == 0) skipping = false;
            return nullptr;
        }
    }

    TagKind kind;
    if (DRecord* record = CreateRecordForTag(recordTag, kind)) return record;

    Document* document = GetDocument();
    if (kind == TagKind::SkipChildren) {
        skipping = true;
        skipDepth = 0;
    } else if (kind == TagKind::Unknown && recordTag >= NembTag::FirstExtensionTag && document) {
        document->SetUnknownContent();
    }
    if (!document) return nullptr;
    // The document's own tag lists decide the rest: an atomic tag has its children skipped, and an
    // essential one stops the load.
    if (document->IsAtomicTag(recordTag)) {
        skipping = true;
        skipDepth = 0;
    } else if (document->IsEssentialTag(recordTag)) {
        continueReading = false;
        document->SetUnknownContent();
    }
    return nullptr;
}

bool CNembFile::ReadRecord(DRecord* record)
{
    body.Reinit(tag, size);
    body.SetRecordNumber(recordCount);
    if (size > 0) {
        // The body is allocated only once it is there: a size field can promise any number of
        // bytes, the data decides how many exist.
        if (stream->Readable(size) < size) {
            if (!stream->IsStarved()) stream->SetError();
            return false;
        }
        if (!ReadStreamBytes(body.GetBuffer(false), size)) return false;
    }
    Document* document = GetDocument();
    if (record && document) record->ReadBody(body, tag, *document);
    body.ReleaseLargeBuffer();
    return true;
}

bool CNembFile::ReadStreamBytes(void* buffer, std::size_t n)
{
    if (!buffer) return !stream->IsStarved();
    if (!stream->Read(buffer, n)) return false;
    bytesRead += n;
    return true;
}

bool CNembFile::ReadStreamByte(std::uint8_t& byte)
{
    return ReadStreamBytes(&byte, 1);
}

bool CNembFile::ReadStreamString(std::string& text, std::size_t length)
{
    text.clear();
    for (;;) {
        std::uint8_t unit[2];
        if (!ReadStreamBytes(unit, 2)) return false;
        // The terminator must fit as well: with length 4, three characters are read and a fourth
        // fails.
        if (unit[0] == 0 && unit[1] == 0) return text.size() + 1 <= length;
        // Only the low byte of each unit is kept.
        text.push_back(static_cast<char>(unit[0]));
        if (text.size() + 1 > length) return false;
    }
}

bool CNembFile::SetCompression(bool on)
{
    if (on) {
        std::uint8_t value[4];
        // The 4-byte value is read and dropped before decompression starts, so it comes from the
        // raw stream.
        if (!ReadStreamBytes(value, sizeof value)) return false;
        return stream->SetCompression(true);
    }
    const bool ended = stream->SetCompression(false);
    // Clears the error flag even when ending failed; the result still reports the failure.
    stream->ClearError();
    return ended;
}
