// The schema scripts, their levels, new database files and upgrades; see Schema.h.
#include "foundation/Schema.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "rtl/SysUtils.h"

// The scripts of schema/, built into the program by CMake (SchemaText.cpp).
extern const char MainDatabaseSchema[];
extern const char ReportsDatabaseSchema[];

namespace {

// "sizeof LevelMark - 1" is the mark's length without its terminating zero. The level number
// starts right after it.
constexpr char LevelMark[] = "-- Level ";

// The statements of a piece of script: ";" ends one, "--" comments to the end of the line; quoted
// text is taken as it stands.
std::vector<std::string> SplitStatements(const std::string& script)
{
    std::vector<std::string> statements;
    std::string current;
    // Blank pieces are dropped, so ";;" or a closing ";" adds no empty statement.
    const auto finish = [&] {
        if (!IsBlank(current)) statements.push_back(Trim(current));
        current.clear();
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\'' || c == '"') {
            // An unclosed quote runs to the end of the script. A ";" or "--" inside quotes stays
            // part of the statement, so 'a;b' is kept whole.
            const std::size_t close = script.find(c, i + 1);
            const std::size_t end = close == std::string::npos ? script.size() : close + 1;
            current.append(script, i, end - i);
            i = end - 1;
        } else if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            // With no newline, i becomes size - 1 and the loop ends. Otherwise the newline itself
            // is kept as an ordinary character.
            i = std::min(script.find('\n', i), script.size()) - 1;
        } else if (c == ';') {
            finish();
        } else {
            current += c;
        }
    }
    // A last statement without a closing ";" is still returned.
    finish();
    return statements;
}

void Run(const std::string& databaseName, const std::string& statement)
{
    TQuery query;
    query.DatabaseName = databaseName;
    query.SQL.Add(statement);
    query.ExecSQL();
}

void RecordLevel(const std::string& databaseName, int level)
{
    // Schema_Version is kept at a single row: the old row is deleted, then the new level is
    // inserted.
    Run(databaseName, "Delete From Schema_Version");
    Run(databaseName, "Insert Into Schema_Version (Schema_Level) Values (" + IntToStr(level) + ")");
}

}  // namespace

const std::string& SchemaScript(SchemaOf database)
{
    // Both strings are built on the first call, and the returned references stay valid for the
    // program's life.
    static const std::string main = MainDatabaseSchema;
    static const std::string reports = ReportsDatabaseSchema;
    return database == SchemaOf::MainDatabase ? main : reports;
}

std::vector<SchemaLevel> SchemaLevels(const std::string& script)
{
    std::vector<SchemaLevel> levels;
    std::size_t at = 0;
    while (at < script.size()) {
        std::size_t end = script.find('\n', at);
        if (end == std::string::npos) end = script.size();
        // Trailing blanks are trimmed, so a mark line ending in spaces still parses.
        const std::string line = TrimRight(std::string_view(script).substr(at, end - at));
        // Lines before the first mark belong to no level and are ignored.
        if (line.starts_with(LevelMark)) {
            // A number that cannot be read becomes 0 and fails the check. Levels 1 and 2 followed
            // by "-- Level 4" also throw.
            const int level = StrToIntDef(line.substr(sizeof LevelMark - 1), 0);
            if (level != static_cast<int>(levels.size()) + 1)
                throw EDatabaseError("Schema levels must be numbered 1, 2, 3 ...: found \"" + line + "\"");
            levels.push_back({level, {}});
        } else if (!levels.empty()) {
            // Each line gets a "\n" back, so a "--" comment ends at its own line in
            // SplitStatements.
            levels.back().Statements.append(script, at, end - at).append("\n");
        }
        at = end + 1;
    }
    return levels;
}

int LatestSchemaLevel(const std::string& script)
{
    // Levels are numbered 1, 2, 3 without gaps, so their count is the highest level.
    return static_cast<int>(SchemaLevels(script).size());
}

void CreateSchemaDatabase(const std::string& fileName, const std::string& script)
{
    std::string whole;
    for (const SchemaLevel& level : SchemaLevels(script))
        for (const std::string& statement : SplitStatements(level.Statements)) whole += statement + ";\n";
    whole += "Insert Into Schema_Version (Schema_Level) Values (" + IntToStr(LatestSchemaLevel(script)) + ")";
    CreateDatabaseFile(fileName, whole);
}

int DatabaseSchemaLevel(const std::string& databaseName)
{
    TQuery query;
    query.DatabaseName = databaseName;
    query.SQL.Add("Select Schema_Level From Schema_Version");
    query.Open();
    // Without a row the database has the level that made the table.
    return query.IsEmpty() ? 1 : NullToInt(query.FieldByName("Schema_Level").Value());
}

int UpgradeSchema(const std::string& databaseName, const std::string& script)
{
    TDatabase* database = FindDatabase(databaseName);
    if (!database) throw EDatabaseError("There is no database named " + databaseName);
    // This is the level before any upgrade, and it is also the return value. A caller can compare
    // it with LatestSchemaLevel.
    const int before = DatabaseSchemaLevel(databaseName);
    for (const SchemaLevel& level : SchemaLevels(script)) {
        if (level.Level <= before) continue;
        // The transaction holds the file for writing: a second workstation upgrading at the same
        // moment waits here, and then finds the level already applied.
        database->StartTransaction();
        try {
            // The level is read again under the transaction. When it is already applied, the
            // transaction only commits.
            if (DatabaseSchemaLevel(databaseName) < level.Level) {
                for (const std::string& statement : SplitStatements(level.Statements)) Run(databaseName, statement);
                RecordLevel(databaseName, level.Level);
            }
            database->Commit();
        } catch (...) {
            // The rollback undoes this level's statements and its level row, while earlier levels
            // stay committed. The rethrow stops the upgrade at this level.
            database->Rollback();
            throw;
        }
    }
    return before;
}
