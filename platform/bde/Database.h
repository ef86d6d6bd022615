// TDatabase: a database that queries and tables reach by its name ("Main", "Reports"). It is
// connected to one file: the parameter "DATABASE NAME" names it, or else the data source named by
// AliasName does (its "DBQ", win/DataSources.h). Connecting opens the file (it must exist); every
// thread that uses the database gets a connection of its own on first use, so the mail thread's
// statements, keys and transactions never mix with the main thread's. Disconnecting closes every
// data set open on the database first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rtl/Object.h"
#include "rtl/StringList.h"

namespace bde {
class Connection;
}
class TDBDataSet;

class TDatabase : public TObject {
public:
    TDatabase();
    explicit TDatabase(const std::string& databaseName);
    ~TDatabase() override;
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Two databases may not have one name (without regard to case).
    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& databaseName);

    std::string AliasName;   // a data source whose "DBQ" is the file
    std::string DriverName;
    // "DATABASE NAME=<file>" names the file itself; "OPEN MODE=READ ONLY" opens it for reading
    // only. A user name and password are taken and not needed: the file has no password.
    TStringList Params;
    bool LoginPrompt = true;
    bool KeepConnection = true;

    void Open();
    void Close();
    bool Connected() const;
    void SetConnected(bool connected) { connected ? Open() : Close(); }
    // The file the database is connected to, as the file system names it.
    std::string FileName() const;

    // Transactions of the calling thread's connection.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction();

    // The key the calling thread's connection gave its last inserted row.
    std::int64_t LastInsertKey();

    int DataSetCount() const;
    TDBDataSet* DataSets(int index) const;

    // For this layer's data sets: the calling thread's connection (connecting first when needed),
    // and the data sets that are open on the database.
    std::shared_ptr<bde::Connection> ThreadConnection();
    void DataSetOpened(TDBDataSet* dataSet);
    void DataSetClosed(TDBDataSet* dataSet);

    struct State;

private:
    std::string databaseName_;
    std::shared_ptr<State> state_;
};

// The database of that name (without regard to case), or nullptr.
TDatabase* FindDatabase(const std::string& databaseName);
