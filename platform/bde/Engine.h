// The one interface between the data sets of this layer and a database engine. TDatabase opens a
// Connection per thread; TQuery and TTable ask it to run the system's Access SQL and to read, add
// and change rows. SQLite is the engine today (SqliteConnection.cpp); a server engine for larger
// offices would be a second implementation of Connection and nothing above it would change.
// Nothing here includes an engine's header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bde/FieldType.h"
#include "rtl/Variant.h"

namespace bde {

struct ColumnInfo {
    std::string name;    // as the result names it: the alias, else the column
    std::string table;   // the table it comes from, when it is a plain column
    std::string origin;  // the column's own name in that table
    TFieldType type = ftUnknown;
};

// The rows a select gives, read to the end at once: a form may keep a query open for as long as it
// shows it, and no read may hold the shared file for that long.
struct RowSet {
    std::shared_ptr<const std::vector<ColumnInfo>> columns;
    std::vector<Variant> cells;          // row after row, a value per column, as the fields give them
    std::vector<std::int64_t> rowIds;    // for a live result: the row of each, in `table`
    std::string table;                   // for a live result: the one table the rows come from

    std::size_t ColumnCount() const { return columns ? columns->size() : 0; }
    std::size_t RowCount() const { return ColumnCount() ? cells.size() / ColumnCount() : 0; }
};

class Connection {
public:
    virtual ~Connection() = default;

    // Runs one statement of the system's SQL. A select fills `rows` when it is given (a statement
    // that gives no rows then raises without running); `live` asks for rows that can be changed
    // afterwards (a select from one table). Returns the number of rows an insert, update or delete
    // changed. Errors raise EDatabaseError with the engine's text (EKeyViolation for a row that
    // repeats the key of a unique index).
    virtual std::int64_t Execute(std::string_view sql, RowSet* rows, bool live) = 0;
    // Checks and compiles the statement without running it.
    virtual void Prepare(std::string_view sql) = 0;
    // Runs a script of statements separated by ";" (a schema), all or nothing.
    virtual void ExecuteScript(std::string_view script) = 0;

    // The key given to the last row this connection inserted.
    virtual std::int64_t LastInsertKey() = 0;

    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() = 0;

    // The columns of a table as declared; empty when there is no such table.
    virtual std::vector<ColumnInfo> TableColumns(const std::string& table) = 0;
    // The columns of a table's index by name; an empty name gives the primary key.
    virtual std::vector<std::string> IndexColumns(const std::string& table, const std::string& index) = 0;
    // Every row of a table in the order of the columns (live, with the rows' ids).
    virtual void ReadTable(const std::string& table, const std::vector<std::string>& orderBy, RowSet& rows) = 0;

    // Live results: adds a row and answers its id; changes a row; reads columns of a row again.
    virtual std::int64_t InsertRow(const std::string& table, const std::vector<std::string>& columns,
                                   const std::vector<Variant>& values) = 0;
    virtual void UpdateRow(const std::string& table, std::int64_t rowId, const std::vector<std::string>& columns,
                           const std::vector<Variant>& values) = 0;
    virtual std::vector<Variant> ReadRow(const std::string& table, std::int64_t rowId,
                                         const std::vector<ColumnInfo>& columns) = 0;
};

// Opens a database file with SQLite. The file must exist unless `create` is set; a file being made
// keeps the rollback journal, an existing one gets the WAL journal on a local disk.
std::shared_ptr<Connection> OpenSqliteConnection(const std::string& file, bool readOnly, bool create = false);

}  // namespace bde
