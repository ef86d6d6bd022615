// What the database layer costs over SQLite itself: the same work through TQuery as the contact
// manager's routines do it (a fresh query per statement, the SQL put in line by line, literals in
// the text) and written by hand against SQLite's C API with prepared statements and bound values.
// Run a release build:  ninja -C build/release bde_benchmark && build/release/bin/bde_benchmark
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bde/DBTables.h"

namespace {

// Rows inserted per insert iteration and per fill; the lookups and the selects work on the first
// Rows keys.
constexpr int Rows = 10000;

const char* const LayerSchema =
    "Create Table Contact (Contact_ID COUNTER, Company_ID INTEGER, Surname TEXT(50), Forename TEXT(50), "
    "Title TEXT(20), Private YESNO, Created_Date DATE, Created_Time TIME)";
// The same table in SQLite's own types, with the same column order, so both sides store the same
// row.
const char* const HandSchema =
    "CREATE TABLE Contact (Contact_ID INTEGER PRIMARY KEY AUTOINCREMENT, Company_ID INTEGER, Surname TEXT, "
    "Forename TEXT, Title TEXT, Private YESNO, Created_Date DATE, Created_Time TIME)";

std::string Folder()
{
    // Runs once per process; mkdtemp replaces the XXXXXX with a new folder, so both database files
    // start absent, and the run aborts if it can't create one. The trailing slash lets callers
    // append a file name.
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "bde-benchmark-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    return folder;
}

// ---- through the layer ----------------------------------------------------------------------

TDatabase& LayerDatabase()
{
    // Created and opened once and kept until exit, so every layer benchmark shares one connection,
    // which the queries reach through the name "Main".
    static std::unique_ptr<TDatabase> database = [] {
        const std::string file = Folder() + "layer.db";
        CreateDatabaseFile(file, LayerSchema);
        auto db = std::make_unique<TDatabase>("Main");
        db->Params.Add("DATABASE NAME=" + file);
        db->Open();
        return db;
    }();
    return *database;
}

// An insert as the field-list builder writes it.
void LayerInsert(int i)
{
    TQuery query;
    query.DatabaseName = "Main";
    query.SQL.Add("Insert Into Contact (");
    for (const char* line : {"Company_ID", ",", "Surname", ",", "Forename", ",", "Title", ",", "Private", ",",
                             "Created_Date", ",", "Created_Time"})
        query.SQL.Add(line);
    query.SQL.Add(") Values (");
    // Each value goes into the SQL as literal text: for i = 7, the row gets Company_ID 7, Surname
    // 'Surname 7' and Private True.
    query.SQL.Add(std::to_string(i % 100));
    query.SQL.Add(",");
    query.SQL.Add("'Surname " + std::to_string(i) + "'");
    query.SQL.Add(",");
    query.SQL.Add("'Forename'");
    query.SQL.Add(",");
    query.SQL.Add("'Mr'");
    query.SQL.Add(",");
    query.SQL.Add(i % 2 ? "True" : "False");
    query.SQL.Add(",");
    query.SQL.Add("'03/02/2001'");
    query.SQL.Add(",");
    query.SQL.Add("'09:30'");
    query.SQL.Add(")");
    query.RequestLive = false;
    query.Prepare();
    query.ExecSQL();
}

void BM_Layer_Insert(benchmark::State& state)
{
    // Called before the timed loop so that creating and opening the database is not measured.
    LayerDatabase();
    // No transaction here, so each insert stands alone; every iteration grows the table by Rows
    // rows.
    for (auto _ : state)
        for (int i = 0; i < Rows; ++i) LayerInsert(i);
}

void LayerFill()
{
    TDatabase& database = LayerDatabase();
    TQuery count;
    count.DatabaseName = "Main";
    count.SQL.Add("Select Count(*) As NoRecs From Contact");
    count.Open();
    // Skips the fill once the table already holds Rows rows, for example after BM_Layer_Insert or
    // an earlier run of a benchmark. This means repeated calls don't keep adding rows.
    if (count.FieldByName("NoRecs").AsInteger() >= Rows) return;
    // One transaction around the whole fill, as HandFill does by hand.
    database.StartTransaction();
    for (int i = 0; i < Rows; ++i) LayerInsert(i);
    database.Commit();
}

void BM_Layer_LookupByKey(benchmark::State& state)
{
    LayerFill();
    for (auto _ : state)
        for (int i = 1; i <= Rows; ++i) {
            TQuery query;
            query.DatabaseName = "Main";
            query.SQL.Add("Select *");
            query.SQL.Add("From Contact");
            query.SQL.Add("Where Contact_ID = " + std::to_string(i));
            query.Open();
            benchmark::DoNotOptimize(query.FieldByName("Surname").AsString());
            query.Close();
        }
}

void BM_Layer_SelectAll(benchmark::State& state)
{
    LayerFill();
    for (auto _ : state) {
        TQuery query;
        query.DatabaseName = "Main";
        query.SQL.Add("Select * From Contact");
        // The bound keeps the read to the first Rows keys even after the insert benchmark has made
        // the table larger, so both sides read the same number of rows.
        query.SQL.Add("Where Contact_ID <= " + std::to_string(Rows));
        query.Open();
        for (; !query.Eof(); query.Next()) {
            benchmark::DoNotOptimize(query.FieldByName("Surname").AsString());
            benchmark::DoNotOptimize(query.FieldByName("Company_ID").AsInteger());
        }
        query.Close();
    }
}

// ---- by hand ----------------------------------------------------------------------------------

sqlite3* HandDatabase()
{
    static sqlite3* db = [] {
        sqlite3* handle = nullptr;
        sqlite3_open_v2((Folder() + "hand.db").c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_busy_timeout(handle, 30000);
        sqlite3_exec(handle, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_exec(handle, HandSchema, nullptr, nullptr, nullptr);
        return handle;
    }();
    return db;
}

// Prepares against the shared hand database when it is constructed and finalizes when it goes out
// of scope; a length of -1 reads the SQL up to its terminating NUL.
struct Statement {
    explicit Statement(const char* sql) { sqlite3_prepare_v2(HandDatabase(), sql, -1, &handle, nullptr); }
    ~Statement() { sqlite3_finalize(handle); }
    sqlite3_stmt* handle = nullptr;
};

// Binds values in the order of the placeholders in HandInsertSql. Reset after the step lets the
// same prepared statement run again for the next i.
void HandInsert(sqlite3_stmt* insert, int i)
{
    const std::string surname = "Surname " + std::to_string(i);
    sqlite3_bind_int(insert, 1, i % 100);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the local surname; the literals live for
    // the whole program and can be bound as SQLITE_STATIC.
    sqlite3_bind_text(insert, 2, surname.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, "Forename", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 4, "Mr", -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 5, i % 2);
    sqlite3_bind_double(insert, 6, 36925.0);
    sqlite3_bind_double(insert, 7, 0.3958333333333333);
    sqlite3_step(insert);
    sqlite3_reset(insert);
}

const char* const HandInsertSql =
    "INSERT INTO Contact (Company_ID, Surname, Forename, Title, Private, Created_Date, Created_Time) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)";

void BM_Hand_Insert(benchmark::State& state)
{
    Statement insert(HandInsertSql);
    for (auto _ : state)
        for (int i = 0; i < Rows; ++i) HandInsert(insert.handle, i);
}

void HandFill()
{
    Statement count("SELECT COUNT(*) FROM Contact");
    sqlite3_step(count.handle);
    if (sqlite3_column_int(count.handle, 0) >= Rows) return;
    Statement insert(HandInsertSql);
    // BEGIN and COMMIT wrap the fill in one transaction, matching the layer's StartTransaction and
    // Commit.
    sqlite3_exec(HandDatabase(), "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < Rows; ++i) HandInsert(insert.handle, i);
    sqlite3_exec(HandDatabase(), "COMMIT", nullptr, nullptr, nullptr);
}

// A row read into a record, as hand-written code reads what "Select *" gives.
struct ContactRow {
    std::int64_t contactId, companyId;
    std::string surname, forename, title;
    bool isPrivate;
    double createdDate, createdTime;
};

ContactRow ReadContact(sqlite3_stmt* statement)
{
    auto text = [&](int column) {
        // The text is fetched before its byte count, so the count is the count of that text. A
        // NULL column gives a null pointer and 0 bytes, which becomes an empty string.
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(value ? value : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    };
    return {sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1), text(2), text(3), text(4),
            sqlite3_column_int(statement, 5) != 0, sqlite3_column_double(statement, 6),
            sqlite3_column_double(statement, 7)};
}

void BM_Hand_LookupByKey(benchmark::State& state)
{
    HandFill();
    Statement lookup("SELECT * FROM Contact WHERE Contact_ID = ?");
    for (auto _ : state)
        for (int i = 1; i <= Rows; ++i) {
            sqlite3_bind_int(lookup.handle, 1, i);
            // Only a key that yields a row is read; the key is bound afresh on each pass rather
            // than written into the SQL text.
            if (sqlite3_step(lookup.handle) == SQLITE_ROW) benchmark::DoNotOptimize(ReadContact(lookup.handle).surname);
            sqlite3_reset(lookup.handle);
        }
}

void BM_Hand_SelectAll(benchmark::State& state)
{
    HandFill();
    Statement select("SELECT * FROM Contact WHERE Contact_ID <= ?");
    for (auto _ : state) {
        sqlite3_bind_int(select.handle, 1, Rows);
        // Every row is read whole into a ContactRow first, then only the surname and company are
        // touched, matching the two fields the layer side reads.
        std::vector<ContactRow> rows;
        while (sqlite3_step(select.handle) == SQLITE_ROW) rows.push_back(ReadContact(select.handle));
        for (const ContactRow& row : rows) {
            benchmark::DoNotOptimize(std::string(row.surname));
            benchmark::DoNotOptimize(row.companyId);
        }
        // Reset lets the next iteration bind the bound again and start the select from the first
        // row.
        sqlite3_reset(select.handle);
    }
}

}  // namespace

// Three fixed iterations keep the table's growth at three times Rows rows per side; the hand and
// layer versions of each benchmark are registered next to each other.
BENCHMARK(BM_Hand_Insert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Layer_Insert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Hand_LookupByKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layer_LookupByKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hand_SelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layer_SelectAll)->Unit(benchmark::kMillisecond);
