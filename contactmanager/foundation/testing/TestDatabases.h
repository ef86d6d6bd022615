// For the tests of Marnova's modules: fresh copies of the template databases that the program
// ships (Empty.Dat and Report.Dat, made from the schema by the build), placed in the test's own
// folder and connected under the names the program uses.
#pragma once

#include <memory>
#include <string>

#include "bde/DBTables.h"

namespace MarnovaTest {

// A shipped template file: "Empty.Dat" or "Report.Dat".
std::string TemplateFile(const std::string& name);

// A copy of Empty.Dat in the test's folder, connected as "Main"; DatabaseName is set to "Main".
std::unique_ptr<TDatabase> OpenMainDatabase(const std::string& fileName = "Marnova.MDB");
// A copy of Report.Dat in the test's folder, connected as "Reports".
std::unique_ptr<TDatabase> OpenReportsDatabase(const std::string& fileName = "Report.MDB");

// The rows of a select as text: each field's AsString joined with "|", the rows with ";".
std::string Rows(const std::string& sql, const std::string& databaseName = "Main");

}  // namespace MarnovaTest
