// CNembFile: reads a native document from a CCFile: the signature, then record header after
// record header, creating for each the record object its tag calls for (or none), reading bodies
// into a CNembFileRecord for the record to read itself from, and following the rules for tags the
// engine does not know: atomic tags have their child level skipped, an essential one ends the load.
// Record numbers count every header read, from 1 for the first record after the signature.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "docengine/CCObject.h"
#include "docengine/CNembFileRecord.h"

class BaseWendrakeFilter;
class CCFile;
class DRecord;
class Document;

class CNembFile : public CCObject {
    CC_DECLARE_CLASS(CNembFile)

public:
    explicit CNembFile(BaseWendrakeFilter* filter);

    // Resets the counts and checks the signature at the stream's position.
    bool Open(CCFile* stream);
    CCFile* GetStream() const { return stream; }
    void SetSpareValue(std::int32_t value) { spareValue = value; }
    void AddBytesRead(std::uint64_t n) { bytesRead += n; }
    std::uint64_t GetBytesRead() const { return bytesRead; }

    // The next tag and size, read together, so that a header not all there yet is not consumed.
    bool ReadHeader();
    std::uint32_t GetTag() const { return tag; }
    std::uint32_t GetSize() const { return size; }
    std::uint32_t GetRecordCount() const { return recordCount; }
    // False once an essential unknown tag has been met: the load ends.
    bool ShouldContinue() const { return continueReading; }
    bool IsSkipping() const { return skipping; }

    // The record object for the current header, or null for a record that is skipped, unknown or
    // cannot be allocated (its body is then only consumed).
    DRecord* CreateRecord(std::uint32_t recordTag);
    // Reads the current body whole and, when it arrived whole, lets the record read itself from
    // it. False when the body could not be read (the stream says whether it is merely waiting
    // for compressed input); the record has then read nothing.
    bool ReadRecord(DRecord* record);

    // Direct reads from the stream, for the records that read incrementally.
    bool ReadStreamBytes(void* buffer, std::size_t n);
    bool ReadStreamByte(std::uint8_t& byte);
    // UTF-16 units as byte pairs up to a 0 unit, the low byte of each kept; fails when the text and
    // its terminator would not fit `length` bytes.
    bool ReadStreamString(std::string& text, std::size_t length);
    // On: reads the 4-byte value of a tag 30 record and starts decompression. Off: ends it,
    // checking the trailer, and clears the stream's error state. The stream's result.
    bool SetCompression(bool on);

    Document* GetDocument() const;

private:
    BaseWendrakeFilter* filter;
    CCFile* stream = nullptr;
    std::uint32_t recordCount = 0;
    std::uint64_t bytesRead = 0;
    std::int32_t spareValue = 0;
    std::uint32_t tag = 0;
    std::uint32_t size = 0;
    bool continueReading = true;
    bool skipping = false;
    std::int32_t skipDepth = 0;
    // One body buffer serves every record in turn.
    CNembFileRecord body{0, 0};
};

CC_DEFINE_CLASS(CNembFile, CCObject)
