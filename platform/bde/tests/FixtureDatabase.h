// A small database for the tests of this layer: a few tables of the contact manager's shape, made
// from a schema script in the test's own folder and connected as "Main", with helpers that run a
// statement and give its rows as text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bde/DBTables.h"

namespace fixture {

// The tables of the fixture, empty.
extern const char* const Schema;

// Makes `file` from the schema, and connects a database of that name to it.
std::unique_ptr<TDatabase> OpenDatabase(const std::string& file, const std::string& name = "Main");

void Exec(const std::string& sql, const std::string& database = "Main");
// The rows of a select: each field's AsString joined with "|", the rows with ";".
std::string Rows(const std::string& sql, const std::string& database = "Main");

}  // namespace fixture
