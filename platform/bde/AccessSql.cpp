// The lexer and the translator of the system's Access SQL; see AccessSql.h.
#include "bde/AccessSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "bde/ColumnValues.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace bde::access {

namespace {

// ASCII by hand: the C library's tests ask the locale for every character.
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// c | 0x20 lowers an ASCII capital, so one range test covers both cases. Every byte from 0x80 up
// counts too, so UTF-8 names lex as words.
bool IsWordStart(unsigned char c) { return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c >= 0x80; }
bool IsWordChar(unsigned char c) { return IsWordStart(c) || IsDigit(c); }

[[noreturn]] void SyntaxError(const std::string& message) { throw EDatabaseError(message); }

}  // namespace

// Tokens keep views into sql, so sql must outlive lexed. shape is the statement with each literal
// replaced by a marker of its kind and every other token followed by a space, so statements that
// differ only in literal values share a shape. A literal token's third field indexes literals.
void Lex(std::string_view sql, Lexed& lexed)
{
    lexed.tokens.clear();
    lexed.literals.clear();
    lexed.shape.clear();
    lexed.shape.reserve(sql.size());
    const std::size_t n = sql.size();
    std::size_t i = 0;
    // The token takes literals.size() before the push, which is the index its value then lands at.
    auto addLiteral = [&](TokenKind kind, std::string_view text, std::string value, const char* mark) {
        lexed.tokens.push_back({kind, text, static_cast<int>(lexed.literals.size())});
        lexed.literals.push_back(std::move(value));
        lexed.shape += mark;
    };
    while (i < n) {
        const unsigned char c = sql[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // For example, 'it''s' gives it's, and a quote of the other kind inside is plain text. A
        // missing closing quote throws.
        if (c == '\'' || c == '"') {
            // Access takes both quotes for text; a doubled quote stands for one.
            std::string value;
            ++i;
            for (;;) {
                if (i >= n) SyntaxError("Syntax error in string in query expression '" + std::string(sql.substr(start)) + "'.");
                if (sql[i] == static_cast<char>(c)) {
                    if (i + 1 < n && sql[i + 1] == static_cast<char>(c)) {
                        value += static_cast<char>(c);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += sql[i++];
            }
            addLiteral(TokenKind::String, sql.substr(start, i - start), std::move(value), "\x01S ");
        } else if (c == '#') {
            // The first # after the opening one closes the date; if there is none, it throws.
            const std::size_t close = sql.find('#', i + 1);
            if (close == std::string_view::npos)
                SyntaxError("Syntax error in date in query expression '" + std::string(sql.substr(start)) + "'.");
            // The statement went through the query's parameter parsing, for which "::" is a colon.
            std::string value(sql.substr(i + 1, close - i - 1));
            // Each "::" loses one colon, so #12::30# gives 12:30. The search resumes after the
            // kept colon.
            for (std::size_t at = value.find("::"); at != std::string::npos; at = value.find("::", at + 1))
                value.erase(at, 1);
            // The date's text is kept unparsed here; ParseDateLiteral reads it when it is inlined
            // or bound.
            i = close + 1;
            addLiteral(TokenKind::Date, sql.substr(start, i - start), std::move(value), "\x01D ");
        } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(static_cast<unsigned char>(sql[i + 1])))) {
            while (i < n && IsDigit(static_cast<unsigned char>(sql[i]))) ++i;
            // Digits, an optional fraction, and an exponent only when digits follow it: 12.5e-3 is
            // one number, and ".5" starts one too.
            if (i < n && sql[i] == '.') {
                ++i;
                while (i < n && IsDigit(static_cast<unsigned char>(sql[i]))) ++i;
            }
            if (i < n && (sql[i] == 'e' || sql[i] == 'E')) {
                std::size_t at = i + 1;
                if (at < n && (sql[at] == '+' || sql[at] == '-')) ++at;
                if (at < n && IsDigit(static_cast<unsigned char>(sql[at]))) {
                    i = at;
                    while (i < n && IsDigit(static_cast<unsigned char>(sql[i]))) ++i;
                }
            }
            // A letter right after the number, as in 3abc or a bare 1e, is an error whose message
            // shows the text through that letter.
            if (i < n && IsWordStart(static_cast<unsigned char>(sql[i])))
                SyntaxError("Syntax error in number in query expression '" + std::string(sql.substr(start, i - start + 1)) + "'.");
            const std::string_view text = sql.substr(start, i - start);
            addLiteral(TokenKind::Number, text, std::string(text), "\x01N ");
        } else if (IsWordStart(c)) {
            while (i < n && IsWordChar(static_cast<unsigned char>(sql[i]))) ++i;
            lexed.tokens.push_back({TokenKind::Word, sql.substr(start, i - start)});
            lexed.shape.append(sql.substr(start, i - start));
            lexed.shape += ' ';
        } else if (c == '[') {
            // The token is the text inside the brackets with bracketed set, while shape keeps the
            // brackets. The first ] closes the name, and [] is rejected.
            const std::size_t close = sql.find(']', i + 1);
            if (close == std::string_view::npos || close == i + 1)
                SyntaxError("Invalid bracketing of name '" + std::string(sql.substr(start)) + "'.");
            lexed.tokens.push_back({TokenKind::Word, sql.substr(i + 1, close - i - 1), -1, true});
            lexed.shape.append(sql.substr(start, close + 1 - start));
            lexed.shape += ' ';
            i = close + 1;
        } else if (c == '@' && n - i >= 10 && SameText(sql.substr(i, 10), "@@IDENTITY") &&
                   (i + 10 >= n || !IsWordChar(static_cast<unsigned char>(sql[i + 10])))) {
            // @@IDENTITY matches in any case, but only when no word character follows.
            i += 10;
            lexed.tokens.push_back({TokenKind::Identity, sql.substr(start, 10)});
            lexed.shape += "@@IDENTITY ";
        } else if (c == ';') {
            // A semicolon may be followed only by blanks and more semicolons, and it produces no
            // token.
            ++i;
            while (i < n && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n' || sql[i] == ';')) ++i;
            if (i < n) SyntaxError("Characters found after end of SQL statement.");
        } else {
            // The two-character operators are tried first, then the single ones.
            static constexpr std::string_view pairs[] = {"<=", ">=", "<>", "!=", "||"};
            std::size_t length = 0;
            for (std::string_view pair : pairs)
                if (sql.substr(i, 2) == pair) length = 2;
            if (length == 0) {
                // strchr finds the string's terminator when c is 0, hence the separate test, so a
                // NUL byte is a syntax error. Messages show at most 16 characters from that
                // position.
                if (std::strchr("(),.=<>+-*/&", c) == nullptr || c == 0) {
                    if (c == ':' || c == '?')
                        SyntaxError("Parameters are not supported here: '" + std::string(sql.substr(i, 16)) + "'.");
                    SyntaxError("Syntax error near '" + std::string(sql.substr(i, 16)) + "'.");
                }
                length = 1;
            }
            i += length;
            lexed.tokens.push_back({TokenKind::Symbol, sql.substr(start, length)});
            lexed.shape.append(sql.substr(start, length));
            lexed.shape += ' ';
        }
    }
}

namespace {

std::string Upper(std::string_view text) { return UpperCase(text); }

// The words of Access SQL that stay keywords; any other word that SQLite reserves is a name here.
bool IsAccessKeyword(const std::string& upper)
{
    // binary_search needs this list in byte order, so a word added out of order would not be
    // found. MIN and MAX are not here: IsKeyword(t, word) compares against any word.
    static constexpr const char* words[] = {
        "ADD",    "ALL",     "ALTER",  "AND",     "AS",     "ASC",    "BETWEEN", "BY",     "COLUMN",
        "CONSTRAINT", "CREATE", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ESCAPE", "EXISTS",
        "FALSE",  "FROM",    "GROUP",  "HAVING",  "IN",     "INDEX",  "INNER",   "INSERT", "INTO",
        "IS",     "JOIN",    "KEY",    "LEFT",    "LIKE",   "NOT",    "NULL",    "ON",     "OR",
        "ORDER",  "OUTER",   "PRIMARY", "RIGHT",  "SELECT", "SET",    "TABLE",   "TRUE",   "UNION",
        "UNIQUE", "UPDATE",  "VALUES", "WHERE",
    };
    return std::binary_search(std::begin(words), std::end(words), upper,
                              [](const auto& a, const auto& b) { return std::string_view(a) < std::string_view(b); });
}

// Words that close every From clause open at their depth or deeper in FindTables.
bool IsClauseEnd(const std::string& upper)
{
    return upper == "WHERE" || upper == "ORDER" || upper == "GROUP" || upper == "HAVING" || upper == "UNION" ||
           upper == "ON" || upper == "SET" || upper == "VALUES" || upper == "SELECT";
}

struct AccessFunction {
    const char* access;
    const char* registered;
    bool returnsText;
};

// Access names paired with the names RegisterAccessFunctions gives them. returnsText decides
// whether a + next to a call can become ||.
constexpr AccessFunction accessFunctions[] = {
    {"UCASE", "acc_ucase", true}, {"LCASE", "acc_lcase", true}, {"LEFT", "acc_left", true},
    {"RIGHT", "acc_right", true}, {"MID", "acc_mid", true},     {"TRIM", "acc_trim", true},
    {"LTRIM", "acc_ltrim", true}, {"RTRIM", "acc_rtrim", true}, {"LEN", "acc_len", false},
    {"INT", "acc_int", false},
};

const AccessFunction* FindFunction(const std::string& upper)
{
    for (const AccessFunction& f : accessFunctions)
        if (upper == f.access) return &f;
    return nullptr;
}

// Out keeps the registered name, so the lookup goes by it. A function not in the table counts as
// not text.
bool ReturnsText(const std::string& registered)
{
    for (const AccessFunction& f : accessFunctions)
        if (registered == f.registered) return f.returnsText;
    return false;
}

// A name as SQLite is to get it: quoted where SQLite would take it for a keyword.
std::string Name(const Token& token)
{
    // Bracketed names are always quoted. Others are quoted only when SQLite takes them for a
    // keyword that Access does not keep, so an Access keyword such as INDEX stays bare.
    if (token.bracketed) return QuoteName(token.text);
    if (sqlite3_keyword_check(token.text.data(), static_cast<int>(token.text.size())) &&
        !IsAccessKeyword(Upper(token.text)))
        return QuoteName(token.text);
    return std::string(token.text);
}

bool IsWord(const Token& t) { return t.kind == TokenKind::Word; }
bool IsSymbol(const Token& t, std::string_view s) { return t.kind == TokenKind::Symbol && t.text == s; }
bool IsKeyword(const Token& t) { return IsWord(t) && !t.bracketed && IsAccessKeyword(Upper(t.text)); }
// Unlike the overload above, this compares against any word, listed keyword or not (MIN, for
// example); bracketed words never match.
bool IsKeyword(const Token& t, std::string_view upper) { return IsWord(t) && !t.bracketed && SameText(t.text, upper); }
bool IsComparison(const Token& t)
{
    return t.kind == TokenKind::Symbol &&
           (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" || t.text == ">" || t.text == "<=" ||
            t.text == ">=");
}

// A table named in the statement, under the name the statement may qualify its columns with.
struct TableRef {
    std::string name;   // the table
    std::string alias;  // upper case; the table's own name when it has no alias
    // The bracket depth the table was named at; 0 is the statement's own level.
    int depth;
    // Comes from columnsOf; tables for which it returns null are not recorded.
    const std::vector<ColumnInfo>* columns;
};

// One pass tracks the bracket depth and the depths of open From clauses. After FROM, INTO, UPDATE,
// JOIN or a comma of an open From clause, the next word that is not a keyword is a table, and a
// following word, after an optional AS, is its alias. "SELECT * FROM a x, b" records a as X and b
// as B, and sets joined.
std::vector<TableRef> FindTables(const std::vector<Token>& tokens, const ColumnsOf& columnsOf, bool& joined)
{
    std::vector<TableRef> tables;
    joined = false;
    int depth = 0;
    std::vector<int> fromDepths;  // the depths at which a From clause is open
    bool expectTable = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (IsSymbol(t, "(")) {
            ++depth;
            continue;
        }
        if (IsSymbol(t, ")")) {
            while (!fromDepths.empty() && fromDepths.back() >= depth) fromDepths.pop_back();
            --depth;
            continue;
        }
        const bool inFrom = !fromDepths.empty() && fromDepths.back() <= depth;
        if (IsSymbol(t, ",") && inFrom && fromDepths.back() == depth) {
            expectTable = true;
            if (depth == 0) joined = true;
            continue;
        }
        if (!IsWord(t)) {
            // Any other symbol or literal ends the wait for a table name.
            expectTable = false;
            continue;
        }
        const std::string upper = t.bracketed ? std::string() : Upper(t.text);
        if (!t.bracketed && (upper == "FROM" || upper == "INTO" || upper == "UPDATE" || upper == "JOIN")) {
            if (upper == "FROM") fromDepths.push_back(depth);
            if (upper == "JOIN" && depth == 0) joined = true;
            // JOIN opens a From clause at its own depth when none is open there.
            if (upper == "JOIN" && (fromDepths.empty() || fromDepths.back() > depth)) fromDepths.push_back(depth);
            expectTable = true;
            continue;
        }
        if (!t.bracketed && IsClauseEnd(upper)) {
            while (!fromDepths.empty() && fromDepths.back() >= depth) fromDepths.pop_back();
            expectTable = false;
            continue;
        }
        if (expectTable && (t.bracketed || !IsAccessKeyword(upper))) {
            expectTable = false;
            const std::string name(t.text);
            const std::vector<ColumnInfo>* columns = columnsOf(name);
            // For a table that columnsOf does not know, nothing is recorded, and the word after it
            // is read as usual.
            if (!columns) continue;
            std::string alias = Upper(name);
            std::size_t next = i + 1;
            if (next < tokens.size() && IsKeyword(tokens[next], "AS")) ++next;
            if (next < tokens.size() && IsWord(tokens[next]) && !IsKeyword(tokens[next])) {
                alias = Upper(tokens[next].text);
                i = next;
            }
            tables.push_back({name, alias, depth, columns});
        }
    }
    return tables;
}

// With no qualifier, every table is searched in order and the first with the column wins. A
// qualifier matches either an alias or a table's name.
TFieldType ColumnType(const std::vector<TableRef>& tables, std::string_view qualifier, std::string_view column)
{
    const std::string table = Upper(qualifier);
    for (const TableRef& ref : tables) {
        if (!table.empty() && ref.alias != table && !SameText(ref.name, table)) continue;
        for (const ColumnInfo& info : *ref.columns)
            if (SameText(info.name, column)) return info.type;
    }
    return ftUnknown;
}

// The part of the statement a bracket level is in. It decides which literals are inlined, where
// ORDER BY terms get a collation, and which column a value goes to.
enum class Clause { None, SelectList, From, Where, OrderBy, GroupBy, Set, InsertColumns, ValuesList, Values, DdlColumns };

// What an output piece is; ConvertConcatenation and TargetColumnType read these kinds.
enum class OutKind { Keyword, Open, Close, Comma, Plus, Minus, Concat, Compare, Operator, Operand, Text, Column, Function };

struct Out {
    std::string text;
    OutKind kind;
    // The column's type for Column pieces and the literal's type for operands; ftUnknown
    // otherwise.
    TFieldType type = ftUnknown;
};

// One per open bracket, on top of the one for the whole statement.
struct Level {
    Clause clause = Clause::None;
    // Commas seen at this level; in a VALUES list, this is the position of the value, matched
    // against insertColumns_.
    int item = 0;
    // Order By: the term being written, and whether it is known to be no text.
    int termTokens = 0;
    bool termNotText = false;
    // Create Table: the words of the column definition so far.
    int ddlWords = 0;
    bool ddlSkipKey = false;
};

// Run finds the tables, then walks the tokens with Step, which appends Out pieces to out_ while
// levels_ follows the brackets. It then rewrites + into || where it joins text, and joins the
// pieces with spaces. Run moves result_ out, so it is called once per Translator.
class Translator {
public:
    // Keeps references only, so lexed and columnsOf must outlive the Translator.
    Translator(const Lexed& lexed, const ColumnsOf& columnsOf, bool live)
        : tokens_(lexed.tokens), literals_(lexed.literals), columnsOf_(columnsOf), live_(live)
    {
    }

    Translation Run()
    {
        bool joined = false;
        tables_ = FindTables(tokens_, columnsOf_, joined);
        if (!tokens_.empty() && IsWord(tokens_[0])) {
            const std::string first = Upper(tokens_[0].text);
            ddl_ = first == "CREATE" || first == "DROP" || first == "ALTER";
            result_.changesSchema = ddl_;
            // A live statement names the one table its rows come from only for a SELECT with no
            // top-level join, exactly one top-level table and no DISTINCT. The outermost SELECT
            // then gets _rowid_ in Keyword.
            if (live_ && first == "SELECT" && !joined) {
                int topTables = 0;
                for (const TableRef& ref : tables_)
                    if (ref.depth == 0) {
                        ++topTables;
                        result_.liveTable = ref.name;
                    }
                if (topTables != 1 || (tokens_.size() > 1 && IsKeyword(tokens_[1], "DISTINCT")))
                    result_.liveTable.clear();
            }
        }
        // FindResultTypes looks columns up in tables_, so FindTables comes first.
        FindResultTypes();
        levels_.push_back({});
        for (i_ = 0; i_ < tokens_.size(); ++i_) Step();
        // A statement that ends inside an ORDER BY term still gets its collation.
        EndOrderTerm();
        // The rewrite needs the types of the pieces on both sides of each +, so it runs only once
        // out_ is complete.
        ConvertConcatenation(0, out_.size());
        for (const Out& o : out_) {
            if (!result_.sql.empty()) result_.sql += ' ';
            result_.sql += o.text;
        }
        return std::move(result_);
    }

private:
    const Token* Peek(std::size_t offset) const
    {
        return i_ + offset < tokens_.size() ? &tokens_[i_ + offset] : nullptr;
    }
    Level& Top() { return levels_.back(); }

    void Emit(std::string text, OutKind kind, TFieldType type = ftUnknown) { out_.push_back({std::move(text), kind, type}); }

    // Min(x) As Name and Max(x) As Name read as dates when x is a date column.
    void FindResultTypes()
    {
        // Matches MIN ( [q .] column ) AS name. The i + 5 bound keeps the unqualified form's last
        // token in range, and the qualified form checks its own. "Max(o.Shipped) As Last", with
        // Shipped a date column, records LAST with that type.
        for (std::size_t i = 0; i + 5 < tokens_.size(); ++i) {
            if (!(IsKeyword(tokens_[i], "MIN") || IsKeyword(tokens_[i], "MAX")) || !IsSymbol(tokens_[i + 1], "("))
                continue;
            std::size_t at = i + 2;
            std::string_view qualifier, column;
            if (!IsWord(tokens_[at])) continue;
            column = tokens_[at].text;
            if (at + 2 < tokens_.size() && IsSymbol(tokens_[at + 1], ".") && IsWord(tokens_[at + 2])) {
                qualifier = column;
                column = tokens_[at + 2].text;
                at += 2;
            }
            if (at + 3 < tokens_.size() && IsSymbol(tokens_[at + 1], ")") && IsKeyword(tokens_[at + 2], "AS") &&
                IsWord(tokens_[at + 3])) {
                const TFieldType type = ColumnType(tables_, qualifier, column);
                if (type != ftUnknown) result_.resultTypes.emplace_back(Upper(tokens_[at + 3].text), type);
            }
        }
    }

    // Literals in DDL, the select list and ORDER BY are written into the SQL; elsewhere they
    // become parameters. result_.inlineLiterals lists the inlined ones.
    bool InlineLiterals()
    {
        const Clause clause = Top().clause;
        return ddl_ || clause == Clause::SelectList || clause == Clause::OrderBy;
    }

    // A term stays marked as not text only while it has exactly one token: the first token sets
    // termNotText, and any further one clears it. "ORDER BY Price" with a number column gets no
    // collation, but "ORDER BY Price + 1" does.
    void CountOrderTerm(bool notText)
    {
        Level& level = Top();
        if (level.clause != Clause::OrderBy) return;
        level.termNotText = level.termTokens == 0 && notText;
        ++level.termTokens;
    }

    // Access sorts text without regard to case; numbers and dates need no collation.
    void EndOrderTerm()
    {
        Level& level = Top();
        if (level.clause != Clause::OrderBy || level.termTokens == 0) return;
        if (!(level.termTokens == 1 && level.termNotText)) Emit("COLLATE ACCESS", OutKind::Operator);
        level.termTokens = 0;
    }

    // Word and Symbol may move i_ past the tokens they consume, and the loop in Run then skips
    // those tokens.
    void Step()
    {
        const Token& t = tokens_[i_];
        switch (t.kind) {
        case TokenKind::Word:
            Word(t);
            break;
        case TokenKind::String:
            StringLiteral(t);
            break;
        case TokenKind::Number:
            CountOrderTerm(true);
            if (InlineLiterals()) {
                result_.inlineLiterals.push_back(t.literal);
                Emit(std::string(t.text), OutKind::Operand, ftFloat);
            } else {
                Emit(Parameter(t.literal, Bind::Number), OutKind::Operand, ftFloat);
            }
            break;
        case TokenKind::Date:
            CountOrderTerm(true);
            if (InlineLiterals()) {
                TDateTime value;
                const std::string& text = literals_[t.literal];
                // The date is checked now and written as the number to_chars gives for it.
                if (!ParseDateLiteral(text, value))
                    SyntaxError("Syntax error in date in query expression '#" + text + "#'.");
                char buffer[32];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
                result_.inlineLiterals.push_back(t.literal);
                Emit(std::string(buffer, end), OutKind::Operand, ftDateTime);
            } else {
                Emit(Parameter(t.literal, Bind::DateLiteral), OutKind::Operand, ftDateTime);
            }
            break;
        case TokenKind::Identity:
            // @@IDENTITY reads the rowid of the connection's last insert.
            Emit("last_insert_rowid()", OutKind::Operand, ftInteger);
            break;
        case TokenKind::Symbol:
            Symbol(t);
            break;
        }
    }

    // Parameters are numbered in order of use, so ?n is entry n - 1 of result_.parameters, which
    // ParameterValue later turns into a value.
    std::string Parameter(int literal, Bind bind, TFieldType type = ftUnknown)
    {
        result_.parameters.push_back({literal, bind, type});
        return "?" + std::to_string(result_.parameters.size());
    }

    void Word(const Token& t)
    {
        const std::string upper = t.bracketed ? std::string() : Upper(t.text);
        const Token* next = Peek(1);
        // A name before a bracket is a function, unless it is the table of Insert Into, Create Table
        // or Create Index ... On.
        const Token* before = i_ > 0 ? &tokens_[i_ - 1] : nullptr;
        const bool tableBefore = before && (IsKeyword(*before, "INTO") || IsKeyword(*before, "TABLE") ||
                                            (ddl_ && IsKeyword(*before, "ON")));
        const bool call = next && IsSymbol(*next, "(") && !tableBefore;
        // PRIMARY and KEY in the same definition are dropped until the next comma resets
        // ddlSkipKey.
        if (Top().clause == Clause::DdlColumns && Top().ddlSkipKey && (upper == "PRIMARY" || upper == "KEY"))
            return;  // COUNTER has made the column the key already
        // A listed Access function takes precedence over the keyword: LEFT( becomes acc_left,
        // while LEFT JOIN stays a keyword.
        if (!t.bracketed && IsAccessKeyword(upper) && !(call && FindFunction(upper))) {
            Keyword(t, upper);
            return;
        }
        if (Top().clause == Clause::DdlColumns) {
            DdlWord(t, upper);
            return;
        }
        // A call of a function not in the table goes to SQLite as written.
        if (call) {
            CountOrderTerm(false);
            if (const AccessFunction* f = FindFunction(upper))
                Emit(f->registered, OutKind::Function);
            else
                Emit(std::string(t.text), OutKind::Function);
            return;
        }
        // A name, qualified or not.
        std::string text = Name(t);
        std::string_view qualifier, column = t.text;
        // t.col or t.* becomes one Column piece, and i_ += 2 consumes the dot and the column so
        // Run does not visit them.
        if (next && IsSymbol(*next, ".")) {
            const Token* after = Peek(2);
            if (after && (IsWord(*after) || IsSymbol(*after, "*"))) {
                qualifier = t.text;
                column = after->text;
                text += '.';
                text += IsWord(*after) ? Name(*after) : "*";
                i_ += 2;
            }
        }
        // Kept in order so that a VALUES item can find its column by position.
        if (Top().clause == Clause::InsertColumns) insertColumns_.emplace_back(column);
        const TFieldType type = ColumnType(tables_, qualifier, column);
        CountOrderTerm(type != ftString && type != ftUnknown);
        Emit(std::move(text), OutKind::Column, type);
    }

    void Keyword(const Token& t, const std::string& upper)
    {
        Level& level = Top();
        // TRUE and FALSE become 1 and 0.
        if (upper == "TRUE" || upper == "FALSE") {
            CountOrderTerm(true);
            Emit(upper == "TRUE" ? "1" : "0", OutKind::Operand, ftBoolean);
            return;
        }
        if (upper == "NULL") {
            CountOrderTerm(true);
            Emit("NULL", OutKind::Operand);
            return;
        }
        // The collation goes in before ASC or DESC, because SQLite wants COLLATE right after the
        // expression.
        if (level.clause == Clause::OrderBy && (upper == "ASC" || upper == "DESC")) {
            EndOrderTerm();
            Emit(std::string(t.text), OutKind::Keyword);
            return;
        }
        // Any other keyword except BY ends the term.
        if (level.clause == Clause::OrderBy && upper != "BY") EndOrderTerm();
        if (upper == "SELECT") {
            level.clause = Clause::SelectList;
            level.item = 0;
            Emit(std::string(t.text), OutKind::Keyword);
            // Only the outermost SELECT gets this, and only once. The trailing comma joins it to
            // the list, so SELECT * becomes SELECT _rowid_ AS "_rowid_" , *.
            if (levels_.size() == 1 && !result_.liveTable.empty() && !liveDone_) {
                Emit("_rowid_ AS \"_rowid_\" ,", OutKind::Keyword);
                liveDone_ = true;
            }
            return;
        }
        if (upper == "FROM" || upper == "JOIN" || upper == "INTO") level.clause = Clause::From;
        else if (upper == "WHERE" || upper == "HAVING" || upper == "ON") level.clause = Clause::Where;
        else if (upper == "ORDER") level.clause = Clause::OrderBy, level.termTokens = 0;
        else if (upper == "GROUP") level.clause = Clause::GroupBy;
        else if (upper == "SET") level.clause = Clause::Set;
        else if (upper == "VALUES") level.clause = Clause::Values;
        else if (upper == "UPDATE" || upper == "DELETE" || upper == "INSERT") level.clause = Clause::None;
        // The word after INTO is the table in which insertColumns_ are looked up.
        if (upper == "INTO" && Peek(1)) insertTable_ = std::string(Peek(1)->text);
        Emit(std::string(t.text), OutKind::Keyword);
    }

    // A word of a column definition in Create Table: the name, then the kind in Access's words.
    void DdlWord(const Token& t, const std::string& upper)
    {
        // Word 0 is the column's name, word 1 its type, and later words pass through as they are.
        // For example, Id COUNTER becomes Id INTEGER PRIMARY KEY AUTOINCREMENT.
        Level& level = Top();
        const int word = level.ddlWords++;
        if (word == 0) {
            Emit(Name(t), OutKind::Column);
            return;
        }
        if (word != 1) {
            Emit(Name(t), OutKind::Keyword);
            return;
        }
        if (upper == "COUNTER" || upper == "AUTOINCREMENT") {
            Emit("INTEGER PRIMARY KEY AUTOINCREMENT", OutKind::Keyword);
            level.ddlSkipKey = true;
            return;
        }
        const TFieldType type = FieldTypeOfDeclared(upper);
        // SQLite keeps text as it was written only in a column whose declared kind names TEXT, CHAR
        // or CLOB; in a MEMO column "000012" would become the number 12.
        const bool textAffinity = upper.find("TEXT") != std::string::npos || upper.find("CHAR") != std::string::npos;
        // A text type whose name contains neither TEXT nor CHAR is written as TEXT; one that
        // contains either stays as written.
        Emit(type == ftString && !textAffinity ? std::string("TEXT") : std::string(t.text), OutKind::Keyword);
        if (type != ftString) return;
        // A text column compares without case; its size in brackets comes first.
        if (Peek(1) && IsSymbol(*Peek(1), "(")) {
            // The size is copied as Keyword pieces, so its brackets open no level: TEXT(50) gives
            // TEXT ( 50 ) COLLATE ACCESS.
            while (i_ + 1 < tokens_.size() && !IsSymbol(tokens_[i_], ")")) {
                ++i_;
                Emit(std::string(tokens_[i_].text), OutKind::Keyword);
            }
        }
        Emit("COLLATE ACCESS", OutKind::Keyword);
    }

    // In inlined places, text is quoted into the SQL. Bound text going to a date or time column
    // goes through ParameterValue's display-date reading, and any other bound text gets COLLATE
    // ACCESS so it compares without case.
    void StringLiteral(const Token& t)
    {
        CountOrderTerm(false);
        const std::string& value = literals_[t.literal];
        if (InlineLiterals()) {
            result_.inlineLiterals.push_back(t.literal);
            Emit(QuotedStr(value), OutKind::Text, ftString);
            return;
        }
        const TFieldType type = TargetColumnType();
        if (IsDateTimeType(type)) {
            Emit(Parameter(t.literal, Bind::ColumnText, type), OutKind::Operand, type);
            return;
        }
        Emit(Parameter(t.literal, Bind::Text) + " COLLATE ACCESS", OutKind::Text, ftString);
    }

    // The column a quoted text is written to or compared with, when there is one.
    TFieldType TargetColumnType()
    {
        // Three cases are handled: a lone value in a VALUES list, matched by position against
        // insertColumns_; text after a column and comparison; and text before a comparison and
        // column, as in 'x' = Born or 'x' = p.Born. A name followed by ( is a call, not a column.
        const Level& level = Top();
        const Token* next = Peek(1);
        if (level.clause == Clause::ValuesList && !out_.empty() &&
            (out_.back().kind == OutKind::Open || out_.back().kind == OutKind::Comma) && next &&
            (IsSymbol(*next, ",") || IsSymbol(*next, ")"))) {
            if (level.item < static_cast<int>(insertColumns_.size()))
                return ColumnType(tables_, insertTable_, insertColumns_[level.item]);
            // A value past the listed columns, or an INSERT without a column list, gives
            // ftUnknown.
            return ftUnknown;
        }
        if (out_.size() >= 2 && out_.back().kind == OutKind::Compare && out_[out_.size() - 2].kind == OutKind::Column)
            return out_[out_.size() - 2].type;
        if (next && IsComparison(*next)) {
            const Token* column = Peek(2);
            if (column && IsWord(*column) && !IsKeyword(*column)) {
                const Token* after = Peek(3);
                if (after && IsSymbol(*after, ".") && Peek(4) && IsWord(*Peek(4)))
                    return ColumnType(tables_, column->text, Peek(4)->text);
                if (!(after && IsSymbol(*after, "("))) return ColumnType(tables_, {}, column->text);
            }
        }
        return ftUnknown;
    }

    void Symbol(const Token& t)
    {
        const std::string text(t.text);
        if (text == "(") {
            CountOrderTerm(false);
            Level level;
            const Token* before = i_ > 0 ? &tokens_[i_ - 1] : nullptr;
            // VALUES ( opens the value list, INTO t ( the column list, and a top-level bracket of
            // CREATE TABLE the column definitions.
            if (before && IsKeyword(*before, "VALUES")) {
                level.clause = Clause::ValuesList;
            } else if (i_ >= 2 && IsKeyword(tokens_[i_ - 2], "INTO")) {
                level.clause = Clause::InsertColumns;
            } else if (ddl_ && levels_.size() == 1 && i_ >= 2 && IsKeyword(tokens_[0], "CREATE") &&
                       tokens_.size() > 1 && IsKeyword(tokens_[1], "TABLE")) {
                level.clause = Clause::DdlColumns;
            } else {
                // An expression in brackets belongs to its clause; inside a list it is an expression.
                level.clause = Top().clause;
                if (level.clause == Clause::OrderBy || level.clause == Clause::ValuesList ||
                    level.clause == Clause::InsertColumns || level.clause == Clause::DdlColumns)
                    level.clause = Clause::Where;
            }
            levels_.push_back(level);
            Emit("(", OutKind::Open);
            return;
        }
        if (text == ")") {
            EndOrderTerm();
            // The outermost level is never popped, so an unmatched ) leaves levels_ usable.
            if (levels_.size() > 1) levels_.pop_back();
            Emit(")", OutKind::Close);
            return;
        }
        if (text == ",") {
            // A comma ends the order term, moves on to the next item and starts a new column
            // definition.
            Level& level = Top();
            EndOrderTerm();
            ++level.item;
            level.ddlWords = 0;
            level.ddlSkipKey = false;
            Emit(",", OutKind::Comma);
            return;
        }
        CountOrderTerm(false);
        if (text == "+") Emit("+", OutKind::Plus);
        else if (text == "-") Emit("-", OutKind::Minus);
        else if (text == "||") Emit("||", OutKind::Concat);
        else if (IsComparison(t)) Emit(text, OutKind::Compare);
        else Emit(text, OutKind::Operator);
    }

    // ---- + between texts --------------------------------------------------------------------

    // [begin, end) of a unit: a token, a bracketed group, or a name with its argument list.
    std::size_t UnitEnd(std::size_t at, std::size_t end) const
    {
        // A function with its argument list, or a bracket, runs to the matching Close, or to end
        // when none comes; any other piece is a unit by itself.
        std::size_t last = at;
        if (out_[at].kind == OutKind::Function && at + 1 < end && out_[at + 1].kind == OutKind::Open) last = at + 1;
        if (out_[last].kind != OutKind::Open) return at + 1;
        int depth = 0;
        for (std::size_t k = last; k < end; ++k) {
            if (out_[k].kind == OutKind::Open) ++depth;
            else if (out_[k].kind == OutKind::Close && --depth == 0) return k + 1;
        }
        return end;
    }

    bool IsTextUnit(std::size_t begin, std::size_t end) const
    {
        const Out& first = out_[begin];
        // Concat pieces come from ||, whether written or rewritten, whose result is text.
        if (first.kind == OutKind::Text || first.kind == OutKind::Concat) return true;
        if (first.kind == OutKind::Column) return first.type == ftString;
        if (first.kind == OutKind::Function) return ReturnsText(first.text);
        if (first.kind == OutKind::Open) {
            // A bracket counts as text when any unit inside it does; end - 1 leaves out the
            // closing piece.
            for (std::size_t k = begin + 1; k + 1 < end; k = UnitEnd(k, end - 1))
                if (IsTextUnit(k, UnitEnd(k, end - 1))) return true;
        }
        return false;
    }

    // Turns "a + b + c" into "a || b || c" where one of its operands is text, innermost first.
    void ConvertConcatenation(std::size_t begin, std::size_t end)
    {
        // The operands of a chain are runs of units between + or -. The chain is rewritten only
        // when every separator is +, an operand closes it, and at least one operand is text. An
        // operand of several units gets brackets, since || binds tighter than * in SQLite: a * b +
        // 'x' becomes (a * b) || 'x'.
        struct Operand {
            std::size_t begin, end;
            int units;
            bool text;
        };
        std::vector<Operand> chain;
        std::vector<std::size_t> pluses;
        bool hasMinus = false;
        Operand current{begin, begin, 0, false};
        auto finishChain = [&](std::size_t at) {
            current.end = at;
            if (current.units > 0) chain.push_back(current);
            // chain.size() == pluses.size() + 1 ensures an operand follows the last +.
            if (!pluses.empty() && !hasMinus && chain.size() == pluses.size() + 1 &&
                std::any_of(chain.begin(), chain.end(), [](const Operand& o) { return o.text; })) {
                for (std::size_t p : pluses) out_[p] = {"||", OutKind::Concat};
                for (const Operand& o : chain)
                    if (o.units > 1) {
                        out_[o.begin].text.insert(0, "(");
                        out_[o.end - 1].text += ')';
                    }
            }
            chain.clear();
            pluses.clear();
            hasMinus = false;
            current = {at, at, 0, false};
        };
        std::size_t at = begin;
        while (at < end) {
            const std::size_t unitEnd = UnitEnd(at, end);
            // The inside of a bracket first.
            for (std::size_t k = at; k < unitEnd; ++k)
                if (out_[k].kind == OutKind::Open) {
                    // Recursing into the unit's first bracket rewrites its inside before this
                    // level is handled.
                    ConvertConcatenation(k + 1, unitEnd - 1);
                    break;
                }
            const OutKind kind = out_[at].kind;
            if (kind == OutKind::Plus || kind == OutKind::Minus) {
                if (current.units == 0) {
                    hasMinus = true;  // a sign, not an operator: leave this chain alone
                } else {
                    current.end = at;
                    chain.push_back(current);
                    if (kind == OutKind::Plus) pluses.push_back(at);
                    else hasMinus = true;
                    current = {unitEnd, unitEnd, 0, false};
                }
            } else if (kind == OutKind::Keyword || kind == OutKind::Compare || kind == OutKind::Comma ||
                       kind == OutKind::Close) {
                // Keywords, comparisons, commas and closing brackets end a chain, while other
                // operators such as * stay inside an operand.
                finishChain(at);
                current = {unitEnd, unitEnd, 0, false};
            } else {
                if (current.units == 0) current.begin = at;
                ++current.units;
                current.text = current.text || IsTextUnit(at, unitEnd);
            }
            at = unitEnd;
        }
        finishChain(end);
    }

    const std::vector<Token>& tokens_;
    const std::vector<std::string>& literals_;
    const ColumnsOf& columnsOf_;
    const bool live_;
    std::vector<TableRef> tables_;
    std::vector<Level> levels_;
    std::vector<Out> out_;
    std::vector<std::string> insertColumns_;
    std::string insertTable_;
    std::size_t i_ = 0;
    bool ddl_ = false;
    bool liveDone_ = false;
    Translation result_;
};

}  // namespace

Translation Translate(const Lexed& lexed, const ColumnsOf& columnsOf, bool live)
{
    return Translator(lexed, columnsOf, live).Run();
}

// A double quote inside the name is doubled: a"b becomes "a""b".
std::string QuoteName(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Turns a parameter's literal text into the value to bind, according to the Bind that Translate
// chose.
Variant ParameterValue(const Parameter& parameter, const std::string& literal)
{
    switch (parameter.bind) {
    case Bind::Text:
        return Variant(literal);
    case Bind::Number: {
        const char* first = literal.data();
        const char* last = first + literal.size();
        // Without a point or exponent, the text is tried as int64, so "12" is an integer. "1.5",
        // or digits too long for int64, go to double.
        if (literal.find_first_of(".eE") == std::string::npos) {
            std::int64_t whole;
            const auto [end, error] = std::from_chars(first, last, whole);
            if (error == std::errc() && end == last) return Variant(whole);
        }
        double real = 0;
        std::from_chars(first, last, real);
        return Variant(real);
    }
    case Bind::DateLiteral: {
        TDateTime value;
        if (!ParseDateLiteral(literal, value))
            SyntaxError("Syntax error in date in query expression '#" + literal + "#'.");
        return Variant::FromDateTime(value);
    }
    case Bind::ColumnText: {
        TDateTime value;
        bool isNull;
        // Text that a date or time column gets is read as a display date. ParseDisplayDate's null
        // flag gives Null, and anything else is a type-mismatch error.
        if (ParseDisplayDate(literal, value, isNull)) return Variant::FromDateTime(value);
        if (isNull) return Variant::Null();
        SyntaxError("Data type mismatch in criteria expression: '" + literal + "' is no date or time.");
    }
    }
    // Returns the text for any bind value not handled above.
    return Variant(literal);
}

}  // namespace bde::access
