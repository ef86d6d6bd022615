// What SQLite is given on every connection so that it compares and computes as Access did: the
// collation ACCESS (text without regard to case, for accented, Greek and Cyrillic letters too), a
// LIKE of the same kind, and the Access functions the system's SQL calls, under the names the
// translator gives them (AccessSql.cpp).
#pragma once

struct sqlite3;

namespace bde {

void RegisterAccessFunctions(sqlite3* db);

}  // namespace bde
