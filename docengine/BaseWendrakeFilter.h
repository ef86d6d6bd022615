// BaseWendrakeFilter: the import filter that fills a Document. Each time bytes arrive it runs the
// reading loop (Step) over the document's stream until the bytes are used up, a record needs more
// bytes than have arrived, or the document ends. A header is kept pending while its body waits for
// its bytes, so a document may arrive in pieces of any size after the first 8 bytes. Once a step
// has failed the load stays failed: the records read before the failure are kept, nothing after
// it is read.
#pragma once

#include <cstdint>
#include <memory>

#include "docengine/CCObject.h"
#include "docengine/CNembFile.h"
#include "docengine/DRecord.h"

class CCFile;
class Document;

class BaseWendrakeFilter : public CCObject {
    CC_DECLARE_CLASS(BaseWendrakeFilter)

public:
    explicit BaseWendrakeFilter(Document* document);
    ~BaseWendrakeFilter() override;

    // The next step starts reading this stream afresh, with the signature.
    void AttachStream(CCFile* stream);
    // A new reader over the stream: the signature check.
    bool Start();
    // One run of the reading loop: true while nothing has failed (also while waiting for bytes).
    bool Step();
    // Drops the pending record and the reader.
    void Finish();
    void RequestStop() { stopRequest = true; }

    Document* GetDocument() const { return document; }
    bool HasReader() const { return reader != nullptr; }

private:
    // The reading loop itself.
    bool Read();

    CCFile* stream = nullptr;
    bool restart = false;
    bool stopRequest = false;
    // Set when a tag 3 record ended the document: bytes after it are accepted and ignored.
    bool stopped = false;
    // Set when a step fails: the load stays failed, whatever bytes follow.
    bool failed = false;
    std::unique_ptr<CNembFile> reader;
    Document* document;
    bool pending = false;
    std::uint32_t tag = 0;
    std::uint32_t size = 0;
    std::uint32_t recordNumber = 0;
    std::unique_ptr<DRecord> record;
};

CC_DEFINE_CLASS(BaseWendrakeFilter, CCObject)
