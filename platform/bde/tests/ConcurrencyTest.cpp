// Workstations share one database file: two processes insert into one table at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "FixtureDatabase.h"
#include "testing/TestWorld.h"

namespace {

constexpr int RowsPerProcess = 300;

// Inserts the rows, each learning its own key and checking that the key's row is its own.
int InsertAsWorkstation(TDatabase& database, const std::string& name)
{
    database.Open();
    for (int i = 0; i < RowsPerProcess; ++i) {
        const std::string subject = name + " " + std::to_string(i);
        fixture::Exec("Insert Into Email (Subject) Values ('" + subject + "')");
        const std::int64_t key = database.LastInsertKey();
        if (fixture::Rows("Select Subject From Email Where Email_ID = " + std::to_string(key)) != subject) return 1;
    }
    database.Close();
    return 0;
}

TEST(ConcurrencyTest, TwoProcessesInsertIntoOneTableAtOnce)
{
    auto database = fixture::OpenDatabase(TestWorld::Path("Shared.db"));
    database->Close();  // no connection may cross a fork
    std::vector<pid_t> children;
    for (const char* name : {"first", "second"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) _exit(InsertAsWorkstation(*database, name));
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a workstation lost its key or a row";
    }
    database->Open();
    TQuery query;
    query.DatabaseName = "Main";
    query.SQL.Add("Select Email_ID From Email");
    query.Open();
    std::set<int> keys;
    for (; !query.Eof(); query.Next()) keys.insert(query.FieldByName("Email_ID").AsInteger());
    EXPECT_EQ(query.RecordCount(), 2 * RowsPerProcess);
    EXPECT_EQ(keys.size(), 2u * RowsPerProcess);
}

}  // namespace
