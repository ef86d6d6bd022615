// The tables of Marnova's two databases, built into the program from the scripts in schema/, and
// what is done with them: a new database file is made holding every table (the build makes the
// template files Empty.Dat and Report.Dat so), and an older database is brought up to date by
// running, in order, the levels of its script that it has not reached. A level only adds (tables,
// columns, indexes): no row is ever dropped.
#pragma once

#include <string>
#include <vector>

enum class SchemaOf { MainDatabase, ReportsDatabase };

// The script of a database as the program was built with it.
const std::string& SchemaScript(SchemaOf database);

// The statements of one level of a script.
struct SchemaLevel {
    int Level = 0;
    std::string Statements;
};

// The levels of a script in order; each starts at a line "-- Level n". Raises EDatabaseError
// when the levels are not numbered 1, 2, 3 ...
std::vector<SchemaLevel> SchemaLevels(const std::string& script);
int LatestSchemaLevel(const std::string& script);

// A new database file with every level of the script, empty but for its Schema_Version row; an
// existing file is replaced only by a complete new one.
void CreateSchemaDatabase(const std::string& fileName, const std::string& script);

// The level the connected database records.
int DatabaseSchemaLevel(const std::string& databaseName);
// Runs the levels of the script above the database's level, each whole or not at all; another
// workstation doing the same at the same moment is waited for, and a level it has applied is not
// applied again. A database above the script's level is left as it is. Returns the level the
// database had before.
int UpgradeSchema(const std::string& databaseName, const std::string& script);
