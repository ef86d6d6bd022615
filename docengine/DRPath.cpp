// Reading a path object.
#include "docengine/DRPath.h"

#include "docengine/CNembFileRecord.h"

bool DRPath::ReadBody(CNembFileRecord& record, std::uint32_t tag, Document&)
{
    // Tags 103 and 116 set both flags and 113 sets neither; tags 100 to 103 read absolute paths,
    // every other tag a relative one.
    path.filled = tag == 101 || tag == 103 || tag == 114 || tag == 116;
    path.stroked = tag == 102 || tag == 103 || tag == 115 || tag == 116;
    if (tag >= 100 && tag <= 103) return record.ReadPathNoOffset(path);
    return record.ReadRelativePathNoOffset(path);
}
