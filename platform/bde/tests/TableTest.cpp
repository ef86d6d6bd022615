// Tables read in index order and positioned by key, as the address tree and the recipient picker
// read them.
#include <gtest/gtest.h>

#include "FixtureDatabase.h"
#include "testing/TestWorld.h"

namespace {

using fixture::Exec;

// SetUp inserts five contacts in the order written, giving keys 1 to 5, and points the table at
// Contact without opening it.
class TableTest : public testing::Test {
protected:
    void SetUp() override
    {
        database_ = fixture::OpenDatabase(TestWorld::Path("Main.db"));
        for (const char* row : {"(3, 'zeta')", "(1, 'beta')", "(1, 'Alpha')", "(2, 'gamma')", "(1, 'Öztürk')"})
            Exec(std::string("Insert Into Contact (Company_ID, Surname) Values ") + row);
        table_.DatabaseName = "Main";
        table_.TableName = "Contact";
    }

    // Walks from First to Eof, following each surname with a space, so even the last name ends in
    // one.
    std::string Surnames()
    {
        std::string names;
        for (table_.First(); !table_.Eof(); table_.Next()) names += table_.FieldByName("Surname").AsString() + " ";
        return names;
    }

    std::unique_ptr<TDatabase> database_;
    TTable table_;
};

TEST_F(TableTest, RowsComeInTheOrderOfTheIndexFields)
{
    table_.IndexFieldNames = "Surname";
    table_.Open();
    // Text order ignores case, and Ö sorts between gamma and zeta.
    EXPECT_EQ(Surnames(), "Alpha beta gamma Öztürk zeta ");
    table_.Close();
    table_.IndexFieldNames.clear();  // the primary key
    table_.Open();
    // With no index fields, rows come in primary-key order, which here is the order of insertion.
    EXPECT_EQ(Surnames(), "zeta beta Alpha gamma Öztürk ");
}

TEST_F(TableTest, GotoKeyFindsTheFirstRowOfANonUniqueKey)
{
    table_.IndexFieldNames = "Company_ID;Surname";
    table_.Open();
    // After SetKey, field writes fill the search key. Only Company_ID is given, so GotoKey lands
    // on the first row with 1 in Company_ID;Surname order, which is Alpha.
    table_.SetKey();
    table_.FieldByName("Company_ID").SetAsInteger(1);
    ASSERT_TRUE(table_.GotoKey());
    std::string members;
    for (; !table_.Eof() && table_.FieldByName("Company_ID").AsInteger() == 1; table_.Next())
        members += table_.FieldByName("Surname").AsString() + " ";
    EXPECT_EQ(members, "Alpha beta Öztürk ");

    // FindKey takes values for the leading index fields: {2} alone finds gamma.
    ASSERT_TRUE(table_.FindKey({2}));
    EXPECT_EQ(table_.FieldByName("Surname").AsString(), "gamma");
    ASSERT_TRUE(table_.FindKey({1, "BETA"}));  // text keys without case
    EXPECT_EQ(table_.FieldByName("Surname").AsString(), "beta");
    // A key that no row has returns false.
    EXPECT_FALSE(table_.FindKey({7}));
    // The failed search leaves the cursor on the row it was on.
    EXPECT_EQ(table_.FieldByName("Surname").AsString(), "beta");  // where it was
}

TEST_F(TableTest, IndexNameAndReadOnly)
{
    Exec("Insert Into Company (Company_Name, Company_Type) Values ('Beta', 'P')");
    Exec("Insert Into Company (Company_Name, Company_Type) Values ('acme', 'R')");
    TTable companies;
    companies.DatabaseName = "Main";
    companies.TableName = "Company";
    companies.IndexName = "Company_Name_Index";
    companies.Open();
    // In Company_Name_Index order, acme comes before Beta despite the case.
    EXPECT_EQ(companies.FieldByName("Company_Name").AsString(), "acme");
    // Edit is refused on this table.
    EXPECT_THROW(companies.Edit(), EDatabaseError);
    TTable missing;
    missing.DatabaseName = "Main";
    missing.TableName = "Nowhere";
    // An unknown table raises at Open.
    EXPECT_THROW(missing.Open(), EDatabaseError);
}

}  // namespace
