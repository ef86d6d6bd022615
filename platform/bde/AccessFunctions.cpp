// The collation, LIKE and functions of AccessFunctions.h.
#include "bde/AccessFunctions.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "bde/TextCollation.h"
#include "rtl/CaseFolding.h"

namespace bde {

namespace {

// SQL NULL gives an empty view. sqlite3_value_bytes is called after sqlite3_value_text so the
// length is that of the UTF-8 text just fetched.
std::string_view TextOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value))) : std::string_view();
}

// SQLITE_TRANSIENT has SQLite copy the text, since the std::string dies when the calling function
// returns.
void ResultText(sqlite3_context* context, const std::string& text)
{
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// SQLite passes collation arguments with lengths, not null-terminated, so both are wrapped in
// views of exactly those bytes.
int CompareAccess(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return CollateText(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
                       std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

// Decodes UTF-8 and lowers every code point, so Like compares without case; NextCodePoint moves at
// past each character.
std::u32string LoweredCodePoints(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) result += CaseFolding::ToLower(CaseFolding::NextCodePoint(text, at));
    return result;
}

// % any run of characters, _ one character, `escape` makes the next one plain.
bool Like(const std::u32string& pattern, const std::u32string& text, char32_t escape)
{
    // starP is where the pattern resumes after the last %, and starT is the text position that %
    // covers up to. A mismatch makes that % take one more character and retries: "a%c" on "abc"
    // sets starP 2 and starT 1, fails c against b, then resumes at text 2 and matches.
    std::size_t p = 0, t = 0, starP = std::u32string::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            char32_t c = pattern[p];
            if (c == U'%' && c != escape) {
                starP = ++p;
                starT = t;
                continue;
            }
            bool literal = false;
            // An escape as the pattern's last character stays an ordinary character.
            if (escape && c == escape && p + 1 < pattern.size()) {
                c = pattern[p + 1];
                literal = true;
            }
            // An escaped _ matches only _, and an escaped % or escape character matches only
            // itself.
            if ((!literal && c == U'_') || c == text[t]) {
                p += literal ? 2 : 1;
                ++t;
                continue;
            }
        }
        if (starP == std::u32string::npos) return false;
        p = starP;
        t = ++starT;
    }
    while (p < pattern.size() && pattern[p] == U'%' && pattern[p] != escape) ++p;
    // Percent signs left at the end match nothing, so "ab%" matches "ab".
    return p == pattern.size();
}

// Returning without a result leaves it Null, so a Null pattern or text gives Null. The escape is
// lowered just as the pattern is, so the two compare alike.
void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) return;
    char32_t escape = 0;
    if (argc == 3) {
        const std::u32string e = LoweredCodePoints(TextOf(argv[2]));
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    // SQLite calls like(pattern, text).
    sqlite3_result_int(context, Like(LoweredCodePoints(TextOf(argv[0])), LoweredCodePoints(TextOf(argv[1])), escape));
}

void UCaseFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) ResultText(context, CaseFolding::Upper(TextOf(argv[0])));
}

void LCaseFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) ResultText(context, CaseFolding::Lower(TextOf(argv[0])));
}

// The byte offset of character `count` (0-based) of UTF-8 text, or its length.
std::size_t OffsetOfCharacter(std::string_view text, std::int64_t count)
{
    // A count past the end stops at the text's length, and a count of 0 or less gives 0.
    std::size_t at = 0;
    for (std::int64_t n = 0; n < count && at < text.size(); ++n) CaseFolding::NextCodePoint(text, at);
    return at;
}

std::int64_t CharacterCount(std::string_view text)
{
    std::int64_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) CaseFolding::NextCodePoint(text, at);
    return n;
}

// Access raises "Invalid use of Null" and "Invalid procedure call" for these.
bool LengthArgument(sqlite3_context* context, sqlite3_value* value, std::int64_t& length, std::int64_t least)
{
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        sqlite3_result_error(context, "Invalid use of Null", -1);
        return false;
    }
    // sqlite3_value_int64 also converts text and real arguments. least is 0 for lengths and 1 for
    // Mid's start.
    length = sqlite3_value_int64(value);
    if (length < least) {
        sqlite3_result_error(context, "Invalid procedure call or argument", -1);
        return false;
    }
    return true;
}

// The length is checked before the text, so Left(Null, -1) is an error but Left(Null, 2) is Null.
// Counting is in characters: Left("héllo", 2) is "hé", three bytes.
void LeftFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    std::int64_t n;
    if (!LengthArgument(context, argv[1], n, 0) || sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    const std::string_view text = TextOf(argv[0]);
    ResultText(context, std::string(text.substr(0, OffsetOfCharacter(text, n))));
}

void RightFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    std::int64_t n;
    if (!LengthArgument(context, argv[1], n, 0) || sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    const std::string_view text = TextOf(argv[0]);
    // A length past the text gives the whole text: "abcde" with 2 skips 3 and gives "de", while
    // with 9 skip is -4 and the offset is 0.
    const std::int64_t skip = CharacterCount(text) - n;
    ResultText(context, std::string(text.substr(skip > 0 ? OffsetOfCharacter(text, skip) : 0)));
}

void MidFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    std::int64_t start, length = -1;
    if (!LengthArgument(context, argv[1], start, 1)) return;
    if (argc == 3 && !LengthArgument(context, argv[2], length, 0)) return;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    const std::string_view text = TextOf(argv[0]);
    // Start is 1-based, and a missing length (-1) takes the rest: Mid("abcdef", 2, 3) starts at
    // byte 1 and keeps "bcd". A start past the end gives empty text.
    const std::size_t from = OffsetOfCharacter(text, start - 1);
    const std::string_view rest = text.substr(from);
    ResultText(context, std::string(length < 0 ? rest : rest.substr(0, OffsetOfCharacter(rest, length))));
}

void LenFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) sqlite3_result_int64(context, CharacterCount(TextOf(argv[0])));
}

// Only the space character is trimmed, not tabs. The two flags pick which ends are trimmed at
// compile time, for the three registrations.
template <bool Left, bool Right>
void TrimFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    std::string_view text = TextOf(argv[0]);
    if (Left)
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (Right)
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    ResultText(context, std::string(text));
}

// Int: the whole number at or below. Text is read as a number; text that is none gives Null, so
// that one odd row does not fail a whole search.
void IntFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    double value;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(context, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_FLOAT:
        value = sqlite3_value_double(argv[0]);
        break;
    default: {
        std::string_view text = TextOf(argv[0]);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        // std::from_chars accepts no leading '+', so it is removed first. Text with anything after
        // the number, such as "12abc", returns Null.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
    }
    }
    // floor rounds down, so 2.5 gives 2 and -2.5 gives -3. The bounds keep the cast inside int64's
    // range; beyond them the result stays a double.
    const double whole = std::floor(value);
    if (whole >= -9.2e18 && whole <= 9.2e18) sqlite3_result_int64(context, static_cast<std::int64_t>(whole));
    else sqlite3_result_double(context, whole);
}

}  // namespace

// Registering like with two and three arguments replaces SQLite's own LIKE on this connection.
// SQLITE_DETERMINISTIC lets SQLite use these functions where only deterministic ones are allowed.
void RegisterAccessFunctions(sqlite3* db)
{
    sqlite3_create_collation(db, "ACCESS", SQLITE_UTF8, nullptr, CompareAccess);
    struct Function {
        const char* name;
        int arguments;
        void (*call)(sqlite3_context*, int, sqlite3_value**);
    };
    static constexpr Function functions[] = {
        {"like", 2, LikeFunction},          {"like", 3, LikeFunction},          {"acc_ucase", 1, UCaseFunction},
        {"acc_lcase", 1, LCaseFunction},    {"acc_left", 2, LeftFunction},      {"acc_right", 2, RightFunction},
        {"acc_mid", 2, MidFunction},        {"acc_mid", 3, MidFunction},        {"acc_len", 1, LenFunction},
        {"acc_trim", 1, TrimFunction<true, true>}, {"acc_ltrim", 1, TrimFunction<true, false>},
        {"acc_rtrim", 1, TrimFunction<false, true>}, {"acc_int", 1, IntFunction},
    };
    for (const Function& f : functions)
        sqlite3_create_function(db, f.name, f.arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                nullptr, f.call, nullptr, nullptr);
}

}  // namespace bde
