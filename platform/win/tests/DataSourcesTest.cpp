// Data sources: added as the contact manager's start-up adds them, changed, removed, refused, and
// looked up as the database layer looks them up.
#include <string>

#include <gtest/gtest.h>

#include "win/DataSources.h"
#include "win/Registry.h"

namespace {

// "keyword=value" texts, each ending with a null, and one more null at the end.
std::string Attributes(std::initializer_list<std::string> items)
{
    // Builds the double-null list that SQLConfigDataSource reads. For example, {"DSN=a", "DBQ=b"}
    // gives "DSN=a\0DBQ=b\0\0". Appending a char '\0' to a std::string keeps that null inside the
    // string, so the list is not cut short.
    std::string list;
    for (const std::string& item : items) list += item + '\0';
    return list + '\0';
}

BOOL Configure(WORD request, const std::string& attributes, const char* driver = AccessDriver)
{
    // c_str() points at the whole buffer, embedded nulls included, so the complete list reaches
    // the call.
    return SQLConfigDataSource(nullptr, request, driver, attributes.c_str());
}

}  // namespace

TEST(DataSources, StartUpAddsTheDataSourcesAtEveryStart)
{
    // Each call adds a system data source with the same Exclusive and Description values, so the
    // three adds below differ only in name and file.
    const auto add = [](const std::string& name, const std::string& file) {
        return Configure(ODBC_ADD_SYS_DSN, Attributes({"DSN=" + name, "DBQ=" + file, "Exclusive=0",
                                                       "Description=Marnova Data"}));
    };
    ASSERT_TRUE(add("Marnova", "/srv/marnova/Marnova.MDB"));
    ASSERT_TRUE(add("Marnova_Reports", "/opt/marnova/Reports\\Report.MDB"));
    // Adding a name that already exists succeeds and replaces its file. The lookup below asks in
    // upper case, so names match without case.
    ASSERT_TRUE(add("Marnova", "/home/anna/Marnova/Marnova.MDB"));  // the data path moved

    std::string file;
    ASSERT_TRUE(LookupDataSourceFile("MARNOVA", file));
    EXPECT_EQ(file, "/home/anna/Marnova/Marnova.MDB");
    ASSERT_TRUE(LookupDataSourceFile("Marnova_Reports", file));
    // The file comes back exactly as it was given, backslash and all.
    EXPECT_EQ(file, "/opt/marnova/Reports\\Report.MDB");

    // Kept where ODBC keeps system data sources.
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey("Software\\ODBC\\ODBC.INI\\Marnova", false));
    // The Driver value is AccessDriver although no attribute named it; it comes from the driver
    // argument of Configure.
    EXPECT_EQ(registry.ReadString("Driver"), AccessDriver);
    EXPECT_EQ(registry.ReadString("Exclusive"), "0");
    EXPECT_EQ(registry.ReadString("Description"), "Marnova Data");
    // The leading backslash starts this path again at HKEY_LOCAL_MACHINE rather than below the key
    // opened just above.
    ASSERT_TRUE(registry.OpenKey("\\Software\\ODBC\\ODBC.INI\\ODBC Data Sources", false));
    EXPECT_EQ(registry.ReadString("Marnova_Reports"), AccessDriver);
}

TEST(DataSources, ChangeAndRemoveNeedAnExistingDataSource)
{
    // Before any add, both a change and a removal of the name fail.
    EXPECT_FALSE(Configure(ODBC_CONFIG_SYS_DSN, Attributes({"DSN=Marnova", "DBQ=/a.mdb"})));
    EXPECT_FALSE(Configure(ODBC_REMOVE_SYS_DSN, Attributes({"DSN=Marnova"})));
    ASSERT_TRUE(Configure(ODBC_ADD_SYS_DSN, Attributes({"DSN=Marnova", "DBQ=/a.mdb"})));
    // The change gives the name in lower case and still replaces the file of the existing source.
    ASSERT_TRUE(Configure(ODBC_CONFIG_SYS_DSN, Attributes({"DSN=marnova", "DBQ=/b.mdb"})));
    std::string file;
    ASSERT_TRUE(LookupDataSourceFile("Marnova", file));
    EXPECT_EQ(file, "/b.mdb");

    // A user data source of the same name comes first.
    ASSERT_TRUE(Configure(ODBC_ADD_DSN, Attributes({"DSN=Marnova", "DBQ=/mine.mdb"})));
    ASSERT_TRUE(LookupDataSourceFile("Marnova", file));
    EXPECT_EQ(file, "/mine.mdb");
    ASSERT_TRUE(Configure(ODBC_REMOVE_DSN, Attributes({"DSN=Marnova"})));
    ASSERT_TRUE(LookupDataSourceFile("Marnova", file));
    EXPECT_EQ(file, "/b.mdb");

    ASSERT_TRUE(Configure(ODBC_REMOVE_SYS_DSN, Attributes({"DSN=Marnova"})));
    EXPECT_FALSE(LookupDataSourceFile("Marnova", file));
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey("Software\\ODBC\\ODBC.INI\\ODBC Data Sources", false));
    // Removing the system source also drops its name from the list of data sources.
    EXPECT_FALSE(registry.ValueExists("Marnova"));
}

TEST(DataSources, RefusesOtherDriversAndBadNames)
{
    // A driver other than AccessDriver, a null driver, a missing DSN, null attributes and an
    // unknown request code are each refused.
    EXPECT_FALSE(Configure(ODBC_ADD_SYS_DSN, Attributes({"DSN=Marnova", "DBQ=/a.mdb"}), "SQL Server"));
    EXPECT_FALSE(Configure(ODBC_ADD_SYS_DSN, Attributes({"DSN=Marnova"}), nullptr));
    EXPECT_FALSE(Configure(ODBC_ADD_SYS_DSN, Attributes({"DBQ=/a.mdb"})));
    EXPECT_FALSE(SQLConfigDataSource(nullptr, ODBC_ADD_SYS_DSN, AccessDriver, nullptr));
    EXPECT_FALSE(Configure(9, Attributes({"DSN=Marnova", "DBQ=/a.mdb"})));
    // These names are refused: an empty one, one holding a backslash that would reach another key,
    // one with a semicolon, the name of the list key itself, and one of 33 characters. The next
    // check shows that 32 characters still pass.
    for (const std::string& name :
         std::initializer_list<std::string>{"", "Software\\Other", "a;b", "ODBC Data Sources", std::string(33, 'x')})
        EXPECT_FALSE(Configure(ODBC_ADD_SYS_DSN, Attributes({"DSN=" + name, "DBQ=/a.mdb"}))) << name;
    EXPECT_TRUE(Configure(ODBC_ADD_SYS_DSN, Attributes({"DSN=" + std::string(32, 'x'), "DBQ=/a.mdb"})));
    std::string file;
    // The refused add left nothing to look up under that name.
    EXPECT_FALSE(LookupDataSourceFile("Software\\Other", file));
}
