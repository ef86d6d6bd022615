// Data sources: the stand-in for the ODBC installer's SQLConfigDataSource with the Access driver,
// and the lookup the database layer uses to find a data source's database file. Data sources are
// kept in the registry store as ODBC keeps them: a key "Software\ODBC\ODBC.INI\<name>" holding the
// attributes as text values ("Driver", "DBQ", "Description", ...), and the name listed under
// "Software\ODBC\ODBC.INI\ODBC Data Sources"; user data sources under HKEY_CURRENT_USER, system
// ones under HKEY_LOCAL_MACHINE.
#pragma once

#include <string>

#include "win/WinTypes.h"

constexpr WORD ODBC_ADD_DSN = 1;
constexpr WORD ODBC_CONFIG_DSN = 2;
constexpr WORD ODBC_REMOVE_DSN = 3;
constexpr WORD ODBC_ADD_SYS_DSN = 4;
constexpr WORD ODBC_CONFIG_SYS_DSN = 5;
constexpr WORD ODBC_REMOVE_SYS_DSN = 6;

// The one driver there is.
constexpr const char* AccessDriver = "Microsoft Access Driver (*.mdb)";

// Adds (for a name that exists: writes the attributes over its own), changes or removes the data source named by the
// "DSN=" attribute. `attributes` is a list of "keyword=value" texts, each ending with a null, the
// list ending with one more. FALSE for another driver, a missing or invalid name (more than 32
// characters, or one of []{}(),;?*=!@\), a change or removal of a data source that does not exist,
// or a registry that cannot be written.
BOOL SQLConfigDataSource(HWND parent, WORD request, LPCSTR driver, LPCSTR attributes);

// The database file ("DBQ") of a data source, a user one before a system one of the same name.
bool LookupDataSourceFile(const std::string& name, std::string& databaseFile);
