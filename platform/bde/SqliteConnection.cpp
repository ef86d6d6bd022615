// The SQLite engine behind Connection (Engine.h). One SQLite connection per TDatabase and thread;
// the file is shared with the other workstations, so every connection waits for a busy file
// rather than failing, and keeps its journal in WAL form where the file system can share the WAL
// index between processes (a local disk) and in the rollback form where it cannot (a network
// share). Statements come through the Access translation (AccessSql.h); each shape is translated
// and compiled once per connection and run again with new literals bound.
#include <sqlite3.h>
#include <sys/vfs.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "bde/AccessFunctions.h"
#include "bde/AccessSql.h"
#include "bde/Engine.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace bde {

using access::QuoteName;

namespace {

// Long enough that the saves of other workstations never reach the user as errors.
constexpr int BusyTimeoutMs = 30000;
// Shapes kept compiled per connection; a form's statements are a few dozen.
constexpr std::size_t CacheLimit = 512;

// Runs each statement in several steps: it lexes the text into a shape and literals, then looks
// the shape up in a per-connection cache of compiled statements. The cache is further keyed by the
// values of any literals the translation writes into the SQL text. On a miss the statement is
// translated and compiled. The remaining literals are then bound as parameters and the statement
// is stepped. Result rows are read at once, with ReadCell converting each SQLite value by the
// column's field kind, and live results carry the rowid as an extra first column. lexed_ is shared
// state: every Execute or Prepare overwrites it.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct Compiled {
    access::Translation translation;
    StatementPtr statement;
    // Shared, so a RowSet keeps its column description after the cache is cleared.
    std::shared_ptr<const std::vector<ColumnInfo>> columns;
    int firstColumn = 0;  // 1 when column 0 is the row id of a live result
    // For example, a last run of 3 rows × 4 columns reserves 12 cells next time.
    std::size_t lastCells = 0;  // what the last run read, to make room at once
};

struct ShapeEntry {
    // Indexes into lexed_.literals of the literals the translation wrote into the SQL text; their
    // values select the compiled statement.
    std::vector<int> inlineLiterals;
    std::unique_ptr<Compiled> plain;  // a shape without literals written into its text
    // Keyed by InlineKey of those literals' current values.
    std::unordered_map<std::string, std::unique_ptr<Compiled>> byInlineValues;
};

struct TableSchema {
    bool exists = false;
    std::vector<ColumnInfo> columns;
};

// File systems on which the WAL index, a shared memory file, cannot be shared between hosts.
bool IsNetworkFileSystem(const std::string& file)
{
    struct statfs info {};
    // Looks at the folder holding the file, or "." when the path has no folder part.
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // When statfs fails the file system counts as local, which selects WAL.
    if (statfs(folder.empty() ? "." : folder.c_str(), &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x01021997:  // 9P
    case 0x65735546:  // FUSE (sshfs and its kind)
    case 0x00C36400:  // Ceph
    case 0x01161970:  // GFS2
    case 0x7461636F:  // OCFS2
    case 0x0BD00BD0:  // Lustre
        return true;
    default:
        return false;
    }
}

Variant ReadCell(sqlite3_stmt* statement, int column, TFieldType type)
{
    // The storage class SQLite reports decides first, and the field kind second.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return Variant();
    case SQLITE_INTEGER: {
        const std::int64_t value = sqlite3_column_int64(statement, column);
        switch (type) {
        case ftBoolean:
            return Variant(value != 0);  // Access's -1 is true as well
        case ftDate:
        case ftTime:
        case ftDateTime:
            // A stored integer in a date column is taken as a day number.
            return Variant::FromDateTime(static_cast<double>(value));
        case ftFloat:
            return Variant(static_cast<double>(value));
        // A number in a text column falls through to the text read below; SQLite gives its text,
        // so 42 reads as "42".
        case ftString:
            break;
        default:
            return Variant(value);
        }
        break;
    }
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(statement, column);
        switch (type) {
        case ftBoolean:
            return Variant(value != 0);
        case ftDate:
        case ftTime:
        case ftDateTime:
            return Variant::FromDateTime(value);
        case ftString:
            break;
        default:
            return Variant(value);
        }
        break;
    }
    default:
        break;
    }
    // Text, blobs and the numbers of text columns are read as bytes of the stated length, so
    // embedded zeros survive; a null pointer (zero-length value) gives empty text.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return Variant(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
}

class SqliteConnection final : public Connection {
public:
    SqliteConnection(const std::string& file, bool readOnly, bool create)
    {
        // No SQLite mutex is used, because each connection serves the single thread it was opened
        // for.
        int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
        if (create) flags |= SQLITE_OPEN_CREATE;
        const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            // db_ is null only when SQLite could not allocate a handle, and then only the code's
            // text is available.
            const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw EDatabaseError("Could not open the database file '" + file + "': " + message);
        }
        // Extended codes let Fail tell unique and primary-key violations from other constraint
        // errors.
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, BusyTimeoutMs);
        // A misspelt name in double quotes must fail, not turn into a text.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // Registered before any statement runs, since translated statements may call these
        // functions.
        RegisterAccessFunctions(db_);
        try {
            // Setting or reading the journal mode reads the file's header: a file that is no
            // database fails here. A file being made keeps the rollback journal, so that the
            // template copied onto a network share does not bring the WAL form with it.
            if (readOnly) {
                // A read-only connection cannot change the journal mode; it only reads it, which
                // still checks the header.
                ExecSimple("PRAGMA journal_mode");
            } else if (create || IsNetworkFileSystem(file)) {
                ExecSimple("PRAGMA journal_mode=DELETE");
            } else {
                ExecSimple("PRAGMA journal_mode=WAL");
                // With WAL, synchronous NORMAL syncs at checkpoints rather than at every commit.
                ExecSimple("PRAGMA synchronous=NORMAL");
            }
        } catch (const EDatabaseError& error) {
            // The constructor is failing, so the destructor will not run; the handle is closed
            // here.
            sqlite3_close_v2(db_);
            db_ = nullptr;
            throw EDatabaseError("Could not open the database file '" + file + "': " + error.Message());
        }
    }

    ~SqliteConnection() override
    {
        // Statements are finalized first, so sqlite3_close_v2 closes the handle at once instead of
        // deferring until they are gone.
        cache_.clear();
        rowStatements_.clear();
        sqlite3_close_v2(db_);
    }

    std::int64_t Execute(std::string_view sql, RowSet* rows, bool live) override
    {
        Lex(sql);
        std::unique_ptr<Compiled> oneOff;
        // oneOff owns the compilation of a schema-changing statement for this call only.
        Compiled& compiled = Lookup(live, oneOff);
        sqlite3_stmt* statement = compiled.statement.get();
        // Opening a statement that gives no rows must not run it.
        if (rows && sqlite3_column_count(statement) == 0)
            throw EDatabaseError("Error creating cursor handle: the statement gives no rows");
        // Binds this text's literals from lexed_ into the cached statement before it is stepped.
        Bind(compiled);
        // Checked before stepping; read-only statements answer 0, because sqlite3_changes64 still
        // holds the count of the last write.
        const bool changes = !sqlite3_stmt_readonly(statement);
        // Resets on every exit, including a raise from ReadRows or Fail, so the cached statement
        // can be run again and gives up its read.
        struct Reset {
            sqlite3_stmt* statement;
            ~Reset() { sqlite3_reset(statement); }
        } reset{statement};
        if (rows) {
            rows->cells.reserve(compiled.lastCells);
            ReadRows(statement, compiled.columns, compiled.firstColumn, *rows);
            compiled.lastCells = rows->cells.size();
            // Empty unless the translation named a live table; TQuery::ReadRows allows changes
            // only when it is set.
            rows->table = compiled.translation.liveTable;
        } else {
            int rc;
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE) Fail();
        }
        // After a schema change, cached statements and column lists may describe tables that no
        // longer exist in that form.
        if (oneOff && oneOff->translation.changesSchema) {
            cache_.clear();
            schema_.clear();
            rowStatements_.clear();
        }
        return changes ? sqlite3_changes64(db_) : 0;
    }

    void Prepare(std::string_view sql) override
    {
        Lex(sql);
        std::unique_ptr<Compiled> oneOff;
        // Compiles and caches the statement without binding or running it; a schema-changing
        // statement is compiled and then dropped.
        Lookup(false, oneOff);
    }

    void ExecuteScript(std::string_view script) override
    {
        // One transaction around the whole script, so a failing statement undoes the earlier ones.
        // This raises when a transaction is already active.
        StartTransaction();
        try {
            // SplitScript drops comments and empty statements.
            for (const std::string& statement : SplitScript(script)) Execute(statement, nullptr, false);
            Commit();
        } catch (...) {
            Rollback();
            throw;
        }
    }

    std::int64_t LastInsertKey() override { return sqlite3_last_insert_rowid(db_); }

    // Immediate: the write lock is taken at once, so that two workstations' transactions never
    // both read and then fail to write.
    void StartTransaction() override
    {
        if (InTransaction()) throw EDatabaseError("A transaction is already active");
        // IMMEDIATE waits up to the busy timeout for the write lock.
        ExecSimple("BEGIN IMMEDIATE");
    }
    void Commit() override
    {
        if (!InTransaction()) throw EDatabaseError("No transaction is active");
        ExecSimple("COMMIT");
    }
    void Rollback() override
    {
        // Without an active transaction, Rollback does nothing.
        if (InTransaction()) ExecSimple("ROLLBACK");
    }
    // SQLite leaves autocommit mode only inside an explicit transaction.
    bool InTransaction() override { return sqlite3_get_autocommit(db_) == 0; }

    std::vector<ColumnInfo> TableColumns(const std::string& table) override
    {
        const std::vector<ColumnInfo>* columns = Columns(table);
        // A missing table gives an empty list, not an error.
        return columns ? *columns : std::vector<ColumnInfo>();
    }

    std::vector<std::string> IndexColumns(const std::string& table, const std::string& index) override
    {
        // A missing table raises, even when the primary key is asked for.
        if (!Columns(table)) throw EDatabaseError("Table does not exist: " + table);
        // Primary-key columns come in key order; index columns come in index order. The table's
        // name is bound for the key case and the index's name otherwise.
        const char* sql = index.empty() ? "SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk"
                                        : "SELECT name FROM pragma_index_info(?1) ORDER BY seqno";
        StatementPtr statement = Compile(sql);
        const std::string& name = index.empty() ? table : index;
        sqlite3_bind_text(statement.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        std::vector<std::string> result;
        int rc;
        while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
            result.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
        if (rc != SQLITE_DONE) Fail();
        // A table without a declared key answers an empty list, but an unknown index raises.
        if (result.empty() && !index.empty()) throw EDatabaseError("Index does not exist: " + index);
        return result;
    }

    void ReadTable(const std::string& table, const std::vector<std::string>& orderBy, RowSet& rows) override
    {
        const std::vector<ColumnInfo>& columns = ExistingColumns(table);
        // The rowid comes first so that ReadRows, given firstColumn 1, collects row ids.
        std::string sql = "SELECT _rowid_, * FROM " + QuoteName(table) + " ORDER BY ";
        for (const std::string& name : orderBy) {
            // Order columns are matched without case and written with their declared spelling; an
            // unknown name raises.
            const ColumnInfo& column = FindColumn(columns, table, name);
            sql += QuoteName(column.name);
            // Text and undeclared columns sort with the ACCESS collation.
            if (column.type == ftString || column.type == ftUnknown) sql += " COLLATE ACCESS";
            sql += ", ";
        }
        // The rowid is the last sort key, so equal rows keep a stable order. For example, orderBy
        // {"Company_Name"} gives SELECT _rowid_, * FROM Company ORDER BY Company_Name COLLATE
        // ACCESS, _rowid_, with names quoted by QuoteName.
        sql += "_rowid_";
        // Compiled for each call; table reads do not use the caches.
        StatementPtr statement = Compile(sql);
        // Kinds come from declarations only, since no translation supplied result types.
        ReadRows(statement.get(), Describe(statement.get(), 1, {}), 1, rows);
        rows.table = table;
    }

    std::int64_t InsertRow(const std::string& table, const std::vector<std::string>& columns,
                           const std::vector<Variant>& values) override
    {
        std::string sql = "INSERT INTO " + QuoteName(table);
        if (columns.empty()) {
            // No columns inserts a row of column defaults.
            sql += " DEFAULT VALUES";
        } else {
            std::string marks;
            // For example, columns {A, B} give INSERT INTO T (A, B) VALUES (?, ?), with names
            // quoted.
            for (std::size_t i = 0; i < columns.size(); ++i) {
                sql += i ? ", " : " (";
                sql += QuoteName(columns[i]);
                marks += i ? ", ?" : "?";
            }
            sql += ") VALUES (" + marks + ")";
        }
        RunRowStatement(sql, values, std::nullopt);
        return sqlite3_last_insert_rowid(db_);
    }

    void UpdateRow(const std::string& table, std::int64_t rowId, const std::vector<std::string>& columns,
                   const std::vector<Variant>& values) override
    {
        // Nothing to change, so no statement is run.
        if (columns.empty()) return;
        std::string sql = "UPDATE " + QuoteName(table) + " SET ";
        for (std::size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + QuoteName(columns[i]) + " = ?";
        // The rowid is bound after the values; with two columns it is parameter 3.
        sql += " WHERE _rowid_ = ?";
        RunRowStatement(sql, values, rowId);
    }

    std::vector<Variant> ReadRow(const std::string& table, std::int64_t rowId,
                                 const std::vector<ColumnInfo>& columns) override
    {
        std::vector<Variant> values(columns.size());
        std::vector<std::size_t> read;
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // Only columns that come from this table with a known origin are read again; the
            // others stay null.
            if (columns[i].origin.empty() || !SameText(columns[i].table, table)) continue;
            sql += (read.empty() ? "" : ", ") + QuoteName(columns[i].origin);
            read.push_back(i);
        }
        // With no such column, every value stays null and no query is run.
        if (read.empty()) return values;
        sql += " FROM " + QuoteName(table) + " WHERE _rowid_ = ?1";
        StatementPtr statement = Compile(sql);
        sqlite3_bind_int64(statement.get(), 1, rowId);
        const int rc = sqlite3_step(statement.get());
        // When the row no longer exists the step gives DONE, and every value stays null.
        if (rc == SQLITE_ROW) {
            for (std::size_t k = 0; k < read.size(); ++k)
                values[read[k]] = ReadCell(statement.get(), static_cast<int>(k), columns[read[k]].type);
        } else if (rc != SQLITE_DONE) {
            Fail();
        }
        return values;
    }

private:
    [[noreturn]] void Fail()
    {
        // Reads the error of the last call on db_, so Fail must come right after the failing call.
        const int code = sqlite3_extended_errcode(db_);
        if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw EKeyViolation(sqlite3_errmsg(db_));
        throw EDatabaseError(sqlite3_errmsg(db_));
    }

    void ExecSimple(const char* sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
    }

    StatementPtr Compile(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        // PERSISTENT tells SQLite the statement will be kept and reused for a long time.
        if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               &tail) != SQLITE_OK)
            Fail();
        // The statement is null when the text holds only whitespace or comments.
        if (!statement) throw EDatabaseError("Invalid SQL statement; expected 'DELETE', 'INSERT', 'SELECT', or 'UPDATE'.");
        return StatementPtr(statement);
    }

    void Lex(std::string_view sql)
    {
        access::Lex(sql, lexed_);
        if (lexed_.tokens.empty())
            throw EDatabaseError("Invalid SQL statement; expected 'DELETE', 'INSERT', 'SELECT', or 'UPDATE'.");
    }

    std::string InlineKey(const std::vector<int>& inlineLiterals) const
    {
        // A separator follows each value, so literals "1","2" give "1\x1F2\x1F", and "12","" gives
        // "12\x1F\x1F"; the two keys differ.
        std::string key;
        for (int literal : inlineLiterals) {
            key += lexed_.literals[literal];
            key += '\x1F';
        }
        return key;
    }

    // The compiled statement for the lexed text: from the cache, or translated and compiled now.
    Compiled& Lookup(bool live, std::unique_ptr<Compiled>& oneOff)
    {
        // A live select is another translation of the same text.
        if (live) lexed_.shape += "\x02live";
        // Shapes are text with the literals taken out, so texts that differ only in bound literals
        // share one entry.
        auto found = cache_.find(lexed_.shape);
        if (found != cache_.end()) {
            ShapeEntry& entry = found->second;
            // A shape without inline literals has a single compilation.
            if (entry.inlineLiterals.empty()) return *entry.plain;
            std::string values = InlineKey(entry.inlineLiterals);
            auto compiled = entry.byInlineValues.find(values);
            if (compiled != entry.byInlineValues.end()) return *compiled->second;
            // A new combination of inline values gets its own translation and compilation under
            // the same shape.
            auto made = Translate(live);
            return *entry.byInlineValues.emplace(std::move(values), std::move(made)).first->second;
        }
        std::unique_ptr<Compiled> made = Translate(live);
        // Schema-changing statements are never cached.
        if (made->translation.changesSchema) {
            oneOff = std::move(made);
            return *oneOff;
        }
        // A full cache is emptied as a whole rather than evicting single entries.
        if (cache_.size() >= CacheLimit) cache_.clear();
        ShapeEntry& entry = cache_[lexed_.shape];
        // The inline literal positions come from the first translation of the shape, and every
        // later text of that shape uses them.
        entry.inlineLiterals = made->translation.inlineLiterals;
        if (entry.inlineLiterals.empty()) {
            entry.plain = std::move(made);
            return *entry.plain;
        }
        return *entry.byInlineValues.emplace(InlineKey(entry.inlineLiterals), std::move(made)).first->second;
    }

    std::unique_ptr<Compiled> Translate(bool live)
    {
        auto compiled = std::make_unique<Compiled>();
        // Translation looks up table columns through Columns, so it uses the cached declarations.
        compiled->translation =
            access::Translate(lexed_, [this](const std::string& table) { return Columns(table); }, live);
        compiled->statement = Compile(compiled->translation.sql);
        // A live translation puts the rowid in column 0.
        compiled->firstColumn = compiled->translation.liveTable.empty() ? 0 : 1;
        compiled->columns =
            Describe(compiled->statement.get(), compiled->firstColumn, compiled->translation.resultTypes);
        return compiled;
    }

    std::shared_ptr<const std::vector<ColumnInfo>> Describe(
        sqlite3_stmt* statement, int firstColumn, const std::vector<std::pair<std::string, TFieldType>>& resultTypes)
    {
        auto columns = std::make_shared<std::vector<ColumnInfo>>();
        const int count = sqlite3_column_count(statement);
        // Columns before firstColumn, such as the rowid, are left out of the description.
        for (int i = firstColumn; i < count; ++i) {
            ColumnInfo info;
            info.name = sqlite3_column_name(statement, i);
            if (const char* table = sqlite3_column_table_name(statement, i)) info.table = table;
            if (const char* origin = sqlite3_column_origin_name(statement, i)) info.origin = origin;
            if (const char* declared = sqlite3_column_decltype(statement, i)) info.type = FieldTypeOfDeclared(declared);
            // Expression columns without a declaration take their kind from the translation's
            // result types, matched by the upper-cased name; the last match wins.
            if (info.type == ftUnknown) {
                const std::string upper = UpperCase(info.name);
                for (const auto& [alias, type] : resultTypes)
                    if (alias == upper) info.type = type;
            }
            columns->push_back(std::move(info));
        }
        return columns;
    }

    void Bind(const Compiled& compiled)
    {
        sqlite3_stmt* statement = compiled.statement.get();
        const auto& parameters = compiled.translation.parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const access::Parameter& parameter = parameters[i];
            const std::string& literal = lexed_.literals[parameter.literal];
            // Parameters are numbered from 1 in the translation's order.
            const int index = static_cast<int>(i + 1);
            if (parameter.bind == access::Bind::Text) {
                // The literal lives in lexed_ until the statement has run.
                sqlite3_bind_text(statement, index, literal.data(), static_cast<int>(literal.size()), SQLITE_STATIC);
                continue;
            }
            // Literals that are not bound as text are first converted by ParameterValue.
            BindValue(statement, index, access::ParameterValue(parameter, literal));
        }
    }

    static void BindValue(sqlite3_stmt* statement, int index, const Variant& value)
    {
        switch (value.Type()) {
        case TVarType::varNull:
            sqlite3_bind_null(statement, index);
            break;
        case TVarType::varBoolean:
        case TVarType::varInteger:
            // Booleans and integers are bound as 64-bit integers; dates and doubles are bound as
            // doubles, so a date is a day number.
            sqlite3_bind_int64(statement, index, value.IntegerValue());
            break;
        case TVarType::varDouble:
        case TVarType::varDate:
            sqlite3_bind_double(statement, index, value.RealValue());
            break;
        case TVarType::varString:
            // TRANSIENT makes SQLite copy the text, since a Variant made by ParameterValue is gone
            // before the statement is stepped.
            sqlite3_bind_text(statement, index, value.TextValue().data(), static_cast<int>(value.TextValue().size()),
                              SQLITE_TRANSIENT);
            break;
        }
    }

    void ReadRows(sqlite3_stmt* statement, std::shared_ptr<const std::vector<ColumnInfo>> columns, int firstColumn,
                  RowSet& rows)
    {
        const std::vector<ColumnInfo>& info = *columns;
        const int count = static_cast<int>(info.size());
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // The row id is read from column 0 only for live results, and the cells start after
            // it.
            if (firstColumn) rows.rowIds.push_back(sqlite3_column_int64(statement, 0));
            // Cells are stored row after row: row r, column c is at r × count + c.
            for (int i = 0; i < count; ++i) rows.cells.emplace_back(ReadCell(statement, i + firstColumn, info[i].type));
        }
        if (rc != SQLITE_DONE) Fail();
        // Columns are set even when no row came, so an empty result still has its fields.
        rows.columns = std::move(columns);
    }

    void RunRowStatement(const std::string& sql, const std::vector<Variant>& values, std::optional<std::int64_t> rowId)
    {
        // Keyed by the full SQL text; the table and column list decide that text, and the values
        // are bound each time.
        auto found = rowStatements_.find(sql);
        if (found == rowStatements_.end()) {
            // A full cache is emptied as a whole.
            if (rowStatements_.size() >= CacheLimit) rowStatements_.clear();
            found = rowStatements_.emplace(sql, Compile(sql)).first;
        }
        sqlite3_stmt* statement = found->second.get();
        int index = 1;
        for (const Variant& value : values) BindValue(statement, index++, value);
        // Updates bind the rowid after the values; inserts bind no rowid.
        if (rowId) sqlite3_bind_int64(statement, index, *rowId);
        const int rc = sqlite3_step(statement);
        // Reset before checking rc, so the cached statement is reusable even when the step failed.
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE) Fail();
    }

    const std::vector<ColumnInfo>* Columns(const std::string& table)
    {
        // The key is upper-cased, so table names of any case share one entry.
        const std::string key = UpperCase(table);
        auto found = schema_.find(key);
        if (found == schema_.end()) {
            TableSchema schema;
            StatementPtr statement = Compile("SELECT name, type FROM pragma_table_info(?1)");
            sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_STATIC);
            int rc;
            while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
                ColumnInfo info;
                info.name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
                info.table = table;
                info.origin = info.name;
                info.type = FieldTypeOfDeclared(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1)));
                schema.columns.push_back(std::move(info));
            }
            if (rc != SQLITE_DONE) Fail();
            // A table with no columns is treated as missing.
            schema.exists = !schema.columns.empty();
            found = schema_.emplace(key, std::move(schema)).first;
        }
        // The pointer stays valid until a schema change clears schema_.
        return found->second.exists ? &found->second.columns : nullptr;
    }

    const std::vector<ColumnInfo>& ExistingColumns(const std::string& table)
    {
        const std::vector<ColumnInfo>* columns = Columns(table);
        if (!columns) throw EDatabaseError("Table does not exist: " + table);
        return *columns;
    }

    static const ColumnInfo& FindColumn(const std::vector<ColumnInfo>& columns, const std::string& table,
                                        const std::string& name)
    {
        for (const ColumnInfo& column : columns)
            if (SameText(column.name, name)) return column;
        throw EDatabaseError("Field '" + name + "' not found in table " + table);
    }

    // A script's statements: split at semicolons outside literals, "--" comments left out.
    static std::vector<std::string> SplitScript(std::string_view script)
    {
        std::vector<std::string> statements;
        std::string current;
        for (std::size_t i = 0; i < script.size(); ++i) {
            const char c = script[i];
            // "--" skips to the end of the line; the newline keeps the statement's words apart.
            if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
                while (i < script.size() && script[i] != '\n') ++i;
                current += '\n';
                continue;
            }
            // Quoted text, bracketed names and #dates are copied whole, so a ";" or "--" inside
            // them does not split; an unclosed one runs to the end of the script.
            if (c == '\'' || c == '"' || c == '[' || c == '#') {
                const char close = c == '[' ? ']' : c;
                const std::size_t end = script.find(close, i + 1);
                const std::size_t stop = end == std::string_view::npos ? script.size() : end + 1;
                current.append(script.substr(i, stop - i));
                i = stop - 1;
                continue;
            }
            if (c == ';') {
                // Empty statements are dropped, so "A;;B" gives two statements.
                if (!Trim(current).empty()) statements.push_back(current);
                current.clear();
                continue;
            }
            current += c;
        }
        // A last statement without a trailing semicolon is kept.
        if (!Trim(current).empty()) statements.push_back(current);
        return statements;
    }

    sqlite3* db_ = nullptr;
    // Reused by every Execute and Prepare, so its literals stay valid only until the next call.
    access::Lexed lexed_;
    std::unordered_map<std::string, ShapeEntry> cache_;
    std::unordered_map<std::string, TableSchema> schema_;
    std::unordered_map<std::string, StatementPtr> rowStatements_;
};

}  // namespace

std::shared_ptr<Connection> OpenSqliteConnection(const std::string& file, bool readOnly, bool create)
{
    // The constructor raises EDatabaseError when the file cannot be opened or is not a database.
    return std::make_shared<SqliteConnection>(file, readOnly, create);
}

}  // namespace bde
