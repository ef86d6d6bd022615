// Fresh template databases for tests; see TestDatabases.h.
#include "foundation/testing/TestDatabases.h"

#include <filesystem>

#include "foundation/Globals.h"
#include "testing/TestWorld.h"

namespace MarnovaTest {

namespace {

std::unique_ptr<TDatabase> OpenCopy(const std::string& templateName, const std::string& fileName,
                                    const std::string& databaseName)
{
    const std::string file = TestWorld::Path(fileName);
    // Overwriting replaces a file left in the folder by an earlier run, so each open starts from
    // the shipped template.
    std::filesystem::copy_file(TemplateFile(templateName), file, std::filesystem::copy_options::overwrite_existing);
    auto database = std::make_unique<TDatabase>(databaseName);
    database->Params.Add("DATABASE NAME=" + file);
    database->Open();
    return database;
}

}  // namespace

std::string TemplateFile(const std::string& name) { return std::string(MARNOVA_TEMPLATE_FOLDER) + "/" + name; }

std::unique_ptr<TDatabase> OpenMainDatabase(const std::string& fileName)
{
    // The global DatabaseName is set so code that reads it reaches this copy.
    DatabaseName = "Main";
    return OpenCopy("Empty.Dat", fileName, "Main");
}

std::unique_ptr<TDatabase> OpenReportsDatabase(const std::string& fileName)
{
    return OpenCopy("Report.Dat", fileName, "Reports");
}

std::string Rows(const std::string& sql, const std::string& databaseName)
{
    TQuery query;
    query.DatabaseName = databaseName;
    query.SQL.Add(sql);
    query.Open();
    std::string rows;
    // The rows are built as text, e.g. two rows of two fields give "1|A;2|B". No rows gives "",
    // and so does one row with a single empty field.
    for (; !query.Eof(); query.Next()) {
        if (!rows.empty()) rows += ';';
        for (int i = 0; i < query.FieldCount(); ++i) {
            if (i) rows += '|';
            rows += query.Fields(i).AsString();
        }
    }
    return rows;
}

}  // namespace MarnovaTest
