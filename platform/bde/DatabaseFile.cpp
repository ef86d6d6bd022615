// Building a database file from a schema script; see DatabaseFile.h.
#include "bde/DatabaseFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "bde/Engine.h"
#include "rtl/Exceptions.h"
#include "win/Paths.h"

// Builds a database file by first creating a uniquely named temporary file next to the resolved
// target with mkstemp. A connection opened with create set then runs the schema script in that
// temporary file, and the connection is closed. Only then is the temporary file renamed onto the
// target. On any failure the temporary file is removed and the error raised again, with filesystem
// errors turned into EDatabaseError, so the target is either untouched or fully replaced.
void CreateDatabaseFile(const std::string& fileName, const std::string& schemaScript)
{
    const std::string target = ResolvePath(fileName, PathAccess::Write);
    std::string temporary = target + ".new-XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) throw EDatabaseError("Cannot create '" + target + "': " + std::strerror(errno));
    close(descriptor);
    try {
        {
            auto connection = bde::OpenSqliteConnection(temporary, false, true);
            connection->ExecuteScript(schemaScript);
        }
        std::filesystem::rename(temporary, target);
    } catch (const std::filesystem::filesystem_error& error) {
        std::remove(temporary.c_str());
        throw EDatabaseError("Cannot create '" + target + "': " + error.code().message());
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
}
