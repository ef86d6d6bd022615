// Reading a mould.
#include "docengine/DRMould.h"

#include "docengine/CNembFileRecord.h"
#include "docengine/Document.h"

bool DRMould::ReadBody(CNembFileRecord& record, std::uint32_t tag, Document& document)
{
    // The mould becomes the document's current mould even when the read fails; the failure is
    // returned only afterwards.
    const bool read = record.ReadInt32(shapeRecordNumber);
    perspective = tag == 107 ? 1 : 0;
    document.SetCurrentMould(this);
    return read;
}
