// The reading loop of the import filter.
#include "docengine/BaseWendrakeFilter.h"

#include "docengine/CCFile.h"
#include "docengine/Document.h"
#include "docengine/NembDocumentFormat.h"

namespace {

// An incremental record starts once this many bytes are buffered (or the input is complete, or
// the bytes come through the decompressor).
constexpr std::int64_t IncrementalStart = 64;

}  // namespace

BaseWendrakeFilter::BaseWendrakeFilter(Document* document) : document(document) {}

BaseWendrakeFilter::~BaseWendrakeFilter() = default;

void BaseWendrakeFilter::AttachStream(CCFile* file)
{
    stream = file;
    // Only marks the restart: the next Step clears the pending header, the record and the failed
    // state, then checks the signature afresh.
    restart = true;
}

bool BaseWendrakeFilter::Start()
{
    reader.reset(new (std::nothrow) CNembFile(this));
    stopRequest = false;
    stopped = false;
    if (!reader) return false;
    // Open reads the 8 signature bytes at once, so they must already be buffered; a short or wrong
    // signature makes Step finish and fail.
    return reader->Open(stream);
}

void BaseWendrakeFilter::Finish()
{
    record.reset();
    pending = false;
    reader.reset();
}

bool BaseWendrakeFilter::Step()
{
    if (restart) {
        restart = false;
        pending = false;
        record.reset();
        failed = false;
        if (!Start()) {
            Finish();
            return false;
        }
    }
    // After Finish there is no reader: true once a stop request ended the load, so later bytes are
    // ignored, and false after a failed start.
    if (!reader) return stopped;
    if (failed) return false;
    failed = !Read();
    return !failed;
}

bool BaseWendrakeFilter::Read()
{
    bool result = true;
    while (result) {
        if (!pending) {
            stream->Compact();
            // Uncompressed input waits until a whole header is buffered; compressed input tries at
            // once, and a starved read consumes nothing.
            if (!stream->IsCompressed() && stream->Available() < NembFormat::HeaderSize) return true;
            if (!reader->ReadHeader()) {
                result = false;
            } else {
                pending = true;
                tag = reader->GetTag();
                size = reader->GetSize();
                recordNumber = reader->GetRecordCount();
                record.reset(reader->CreateRecord(tag));
                // An essential unknown tag makes this false, which ends the loop and, unless the
                // stream is starved, fails the step.
                result = reader->ShouldContinue();
            }
        }

        if (result && record && record->ReadsIncrementally()) {
            if (stream->Available() < IncrementalStart && !stream->IsCompressed() && !stream->IsInputComplete())
                return true;
            result = record->ReadIncrementally(*reader, tag, size, recordNumber);
            // A record still short of data keeps its header pending while more input may come;
            // once input is complete the step fails, though the record is still stored below.
            if (result && record->MoreDataNeeded()) {
                if (!stream->IsInputComplete()) return true;
                result = false;
            }
            // Slots count from 0, so record number 5 needs 6 slots.
            document->GrowRecords(static_cast<std::size_t>(recordNumber) + 1);
            if (record->IsTemporary()) record.reset();
            else document->AddRecord(recordNumber, record.release());
            pending = false;
        } else if (result) {
            if (!stream->IsCompressed() && size > stream->Available() && !stream->IsInputComplete()) return true;
            if (reader->ReadRecord(record.get())) {
                document->GrowRecords(static_cast<std::size_t>(recordNumber) + 1);
                if (record && !record->IsTemporary()) document->AddRecord(recordNumber, record.release());
                record.reset();
                // A stop request takes effect only after a whole record is stored; Finish then
                // drops the reader.
                if (stopRequest) {
                    Finish();
                    stopped = true;
                    return true;
                }
                pending = false;
            } else if (stream->IsStarved()) {
                // The body is still on its way through the decompressor: the header stays
                // pending and nothing of the body has been consumed.
                return true;
            } else {
                // A body that never arrived whole is not kept.
                record.reset();
                pending = false;
                result = false;
            }
        }

        // A starved decompressor ends the loop, and the step then reports success even when result
        // is false, because the header or body is only waiting for input.
        if (stream->IsStarved()) break;
    }
    return stream->IsStarved() ? true : result;
}
