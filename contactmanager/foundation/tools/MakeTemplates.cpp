// Makes the template databases that Marnova ships, from the schema built into the program:
//     marnova_make_templates <folder>
// writes <folder>/Empty.Dat (the empty main database a new workgroup starts from) and
// <folder>/Report.Dat (the empty reports database each workstation copies). The build runs it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "foundation/Schema.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    try {
        CreateSchemaDatabase(folder + "Empty.Dat", SchemaScript(SchemaOf::MainDatabase));
        CreateSchemaDatabase(folder + "Report.Dat", SchemaScript(SchemaOf::ReportsDatabase));
        // Shipped files are read by every user; the copies the program makes from them are its own.
        using std::filesystem::perms;
        for (const char* name : {"Empty.Dat", "Report.Dat"})
            std::filesystem::permissions(folder + name, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
