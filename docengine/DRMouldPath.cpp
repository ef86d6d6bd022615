// Reading a mould shape: its path only.
#include "docengine/DRMouldPath.h"

#include "docengine/CNembFileRecord.h"

bool DRMouldPath::ReadBody(CNembFileRecord& record, std::uint32_t, Document&)
{
    return record.ReadPathNoOffset(path);
}
