// The Access dialect that the contact manager writes, carried to SQLite. A lexer reads the
// statement text once per run (string literals opaque, #date# literals, bracketed names, numbers,
// the doubled colon of the query's parameter parsing); the statement's shape - its text with every
// literal taken out - keys a cache of translations, so that a form that runs one shape many times
// translates and compiles it once and only binds the literals anew. The translation knows the
// declared kinds of the columns (read from the database) and:
// - gives #...# literals (month first, "/" or "-", with or without a time) as date values;
// - reads quoted text written into a date or time column, or compared with one, as a date in the
//   process's display order;
// - writes True and False as 1 and 0;
// - compares, matches and sorts text without regard to case (the collation ACCESS and the layer's
//   own LIKE), also where an expression such as Left(Company_Name, 1) loses the column's collation;
// - makes + between texts a concatenation, which is Null when either side is Null, as in Access;
// - calls the Access functions by the names they are registered under (AccessFunctions.cpp);
// - quotes names that SQLite reserves (the table Case);
// - answers Select @@IDENTITY with the key of the connection's last insert;
// - takes COUNTER, YESNO, TEXT, DATE, TIME and DATETIME in Create Table, with keys that only grow.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bde/Engine.h"
#include "bde/FieldType.h"
#include "rtl/Variant.h"

namespace bde::access {

enum class TokenKind { Word, String, Number, Date, Symbol, Identity };

struct Token {
    TokenKind kind;
    std::string_view text;  // the word or symbol as written
    int literal = -1;       // String, Number, Date: index into Lexed::literals
    bool bracketed = false; // a [name]
};

struct Lexed {
    std::vector<Token> tokens;
    // String: the text with quotes undoubled; Number: as written; Date: between the # signs, with
    // every doubled colon made one.
    std::vector<std::string> literals;
    // The tokens with every literal replaced by a mark of its kind.
    std::string shape;
};

// Raises EDatabaseError on text that is no statement (an open literal, a parameter, a second
// statement after a semicolon).
void Lex(std::string_view sql, Lexed& lexed);

enum class Bind { Text, Number, DateLiteral, ColumnText };

struct Parameter {
    int literal;
    Bind bind;
    TFieldType type = ftUnknown;  // ColumnText: the kind of the column the text is written to
};

struct Translation {
    std::string sql;                      // SQLite's text, parameters numbered ?1, ?2, ...
    std::vector<Parameter> parameters;
    std::vector<int> inlineLiterals;      // literals written into `sql` (select lists, Order By)
    std::vector<std::pair<std::string, TFieldType>> resultTypes;  // alias (upper case) -> kind, for Min/Max
    std::string liveTable;                // a live select from one table: the table
    bool changesSchema = false;
};

// The declared columns of a table, or nullptr when the database has no such table.
using ColumnsOf = std::function<const std::vector<ColumnInfo>*(const std::string& table)>;

Translation Translate(const Lexed& lexed, const ColumnsOf& columnsOf, bool live);

// A name in SQLite's double quotes.
std::string QuoteName(std::string_view name);

// The value bound for a parameter. Raises EDatabaseError for a date that cannot be read.
Variant ParameterValue(const Parameter& parameter, const std::string& literal);

}  // namespace bde::access
