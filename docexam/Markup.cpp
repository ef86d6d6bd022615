// Tag classification and entity decoding for the tokeniser. A tag's kind comes from its name
// alone; the addresses a few tags carry are read with a small scanner over the tag text.
#include "docexam/Markup.h"

#include <algorithm>
#include <array>

#include "docexam/Token.h"

namespace DocExam {

namespace {

// Only ASCII letters count, so a byte above 127 after "<" makes ClassifyTag report a bad tag.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Moves only "a" to "z" down by 32; every other byte is returned unchanged.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string UpperCase(std::string_view s)
{
    std::string out(s);
    std::ranges::transform(out, out.begin(), Upper);
    return out;
}

// The comparison is exact, so callers pass names already in upper case.
bool OneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

bool IsHeading(std::string_view name)
{
    // Only "H1" to "H6" qualify; "H7" and "H10" are not headings.
    return name.size() == 2 && name[0] == 'H' && name[1] >= '1' && name[1] <= '6';
}

// The scanner over a tag's text: identifiers (a letter, then letters, digits and "_"), numbers
// (digits with an optional decimal part), double-quoted strings and single punctuation characters.
class TagScanner {
public:
    enum Kind { End, Identifier, Number, String, Punctuation };

    // ClassifyTag starts the scanner just past the tag name, so the name is never read as an
    // attribute.
    TagScanner(std::string_view text, std::size_t start) : text_(text), position_(start) {}

    // Only spaces are skipped. The tokeniser has already turned control bytes into spaces. `value`
    // views `text_` and is valid only while that text lives.
    Kind Next(std::string_view& value)
    {
        while (position_ < text_.size() && text_[position_] == ' ') ++position_;
        if (position_ >= text_.size()) return End;
        const std::size_t start = position_;
        const char c = text_[position_++];
        if (IsLetter(c)) {
            while (position_ < text_.size() &&
                   (IsLetter(text_[position_]) || IsDigit(text_[position_]) || text_[position_] == '_'))
                ++position_;
            value = text_.substr(start, position_ - start);
            return Identifier;
        }
        if (IsDigit(c)) {
            SkipDigits();
            // A decimal part is taken only when a digit follows the dot: "3." gives Number "3" and
            // then Punctuation ".".
            if (position_ + 1 < text_.size() && text_[position_] == '.' && IsDigit(text_[position_ + 1])) {
                ++position_;
                SkipDigits();
            }
            value = text_.substr(start, position_ - start);
            return Number;
        }
        if (c == '"') {
            // An unclosed quote runs to the end of the text, and the position stops at the text's
            // size rather than past it.
            const std::size_t close = std::min(text_.find('"', position_), text_.size());
            value = text_.substr(position_, close - position_);
            position_ = std::min(close + 1, text_.size());
            return String;
        }
        // Every other character, including "=", "/" and ">", comes back as one punctuation
        // character.
        value = text_.substr(start, 1);
        return Punctuation;
    }

private:
    void SkipDigits()
    {
        while (position_ < text_.size() && IsDigit(text_[position_])) ++position_;
    }

    std::string_view text_;
    std::size_t position_;
};

// The double-quoted value of an attribute: `name` = "value". Empty when the attribute is missing
// or its value is not quoted.
std::string QuotedValue(std::string_view tag, std::size_t start, std::string_view name)
{
    TagScanner scanner(tag, start);
    std::string_view value;
    // A value quoted inside another attribute comes back as a String, so `ALT="SRC"` is never
    // mistaken for the SRC attribute.
    for (TagScanner::Kind kind = scanner.Next(value); kind != TagScanner::End; kind = scanner.Next(value)) {
        if (kind != TagScanner::Identifier || UpperCase(value) != name) continue;
        if (scanner.Next(value) != TagScanner::Punctuation || value != "=") continue;
        // After "=", only a quoted value is taken; an unquoted one ends the search with an empty
        // result. Example: `<IMG SRC="a.gif">` scanned from 4 gives Identifier SRC, "=", String
        // "a.gif".
        if (scanner.Next(value) == TagScanner::String) return std::string(value);
        return {};
    }
    return {};
}

bool IsAddressCharacter(char c)
{
    // Space, `"`, "<" and ">" are absent, so an unquoted address stops at them.
    static constexpr std::string_view others = "-._~:/?#[]@!$&()*+,;=%";
    return IsLetter(c) || IsDigit(c) || others.find(c) != std::string_view::npos;
}

// The value after the first `key` at or beyond `from` that is followed by "=": quoted, or unquoted
// made of the characters allowed in addresses.
std::string AddressValue(std::string_view tag, std::string_view upperTag, std::string_view key, std::size_t from)
{
    // UpperCase keeps the length, so a match found in `upperTag` indexes `tag` directly and the
    // value keeps its written case. An occurrence with no "=" after it is passed over and the
    // search goes on one character later.
    for (std::size_t at = upperTag.find(key, from); at != std::string_view::npos; at = upperTag.find(key, at + 1)) {
        std::size_t p = at + key.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        // Example: `<a href = "Page.html">` gives "Page.html". In `<a href=x.htm>` the ">" is not
        // an address character, so the result is "x.htm".
        if (p < tag.size() && tag[p] == '"') {
            const std::size_t close = std::min(tag.find('"', p + 1), tag.size());
            return std::string(tag.substr(p + 1, close - p - 1));
        }
        std::size_t end = p;
        while (end < tag.size() && IsAddressCharacter(tag[end])) ++end;
        return std::string(tag.substr(p, end - p));
    }
    return {};
}

// `name` comes without its "/". End tags such as "/BR" or "/IMG" match nothing here and are
// unknown.
std::uint8_t EndTagKind(std::string_view name)
{
    if (OneOf(name, {"P", "I", "U", "CENTER", "TT"})) return tkTextEnd;
    if (name == "A") return tkLinkEnd;
    if (OneOf(name, {"TABLE", "TR", "TH", "TD", "OL", "UL", "LI", "FORM"})) return tkTableEnd;
    if (IsHeading(name)) return tkHeadingEnd;
    if (name == "PRE") return tkPreEnd;
    if (name == "TITLE") return tkTitleEnd;
    if (name == "BODY") return tkBodyEnd;
    // A closing HTML keeps the structure kind; the tokeniser then tells it apart by the tag name
    // "/HTML" and stops reading.
    if (OneOf(name, {"HTML", "HEAD"})) return tkStructureTag;
    if (name == "STYLE") return tkStyleEnd;
    if (name == "SCRIPT") return tkScriptEnd;
    return tkUnknownTag;
}

std::uint8_t StartTagKind(std::string_view name)
{
    if (OneOf(name, {"P", "I", "U", "CENTER", "TT"})) return tkTextStart;
    if (OneOf(name, {"TABLE", "TR", "TH", "TD", "OL", "UL", "LI", "FORM"})) return tkTableStart;
    if (IsHeading(name)) return tkHeadingStart;
    if (OneOf(name, {"HR", "BR"})) return tkBreakTag;
    if (name == "PRE") return tkPreStart;
    if (name == "TITLE") return tkTitleStart;
    if (name == "BODY") return tkBodyStart;
    if (OneOf(name, {"HTML", "HEAD"})) return tkStructureTag;
    if (name == "STYLE") return tkStyleStart;
    if (name == "SCRIPT") return tkScriptStart;
    return tkUnknownTag;
}

bool IsBlockName(std::string_view name, bool ttIsBlock)
{
    const std::string_view bare = name.starts_with('/') ? name.substr(1) : name;
    if (OneOf(bare, {"TABLE", "P", "OL", "UL", "LI"}) || IsHeading(bare)) return true;
    // `name` is compared before the "/" is stripped, so only "<HR>" is a block and "</HR>" is not.
    if (name == "HR") return true;
    return ttIsBlock && bare == "TT";
}

}  // namespace

// Example: "<A HREF=x>" has a space at index 2, so the name is "A". "<BR>" has none, so the name
// runs up to the final ">" and is "BR". "<br/>" becomes "BR/" and is unknown.
TagClass ClassifyTag(std::string_view tagText, bool ttIsBlock)
{
    TagClass tag;
    if (tagText.size() >= 2) {
        const std::size_t space = tagText.find(' ', 1);
        const std::size_t end = space != std::string_view::npos ? space : tagText.size() - 1;
        tag.name = UpperCase(tagText.substr(1, end - 1));
    }
    // The tokeniser lets any second character through inside a script, so there "<=" and the like
    // become bad tags. The name is still filled in for them.
    if (tagText.size() < 3 || !(tagText[1] == '!' || tagText[1] == '/' || IsLetter(tagText[1]))) {
        tag.kind = tkBadTag;
        return tag;
    }
    if (tagText[1] == '!') {
        tag.kind = tkDeclarationTag;
        return tag;
    }
    tag.isBlock = IsBlockName(tag.name, ttIsBlock);

    // This is the index just past the name in `tagText`, because the name was copied from index 1.
    const std::size_t attributes = 1 + tag.name.size();
    const std::string& name = tag.name;
    if (name == "IMG" || name == "EMBED") {
        tag.url = QuotedValue(tagText, attributes, "SRC");
        tag.altText = QuotedValue(tagText, attributes, "ALT");
        tag.kind = tkImageTag;
    } else if (name == "A") {
        const std::string upper = UpperCase(tagText);
        // "HREF" is searched for anywhere after the name, even inside a quoted value. The kind is
        // link start even when AddressValue then finds no "=" and the address is empty.
        if (upper.find("HREF", 2) != std::string::npos) {
            tag.url = AddressValue(tagText, upper, "HREF", 2);
            tag.kind = tkLinkStart;
        } else {
            // "NAME=" must be written with no space before the "=".
            tag.kind = upper.find("NAME=", 2) != std::string::npos ? tkAnchorNameTag : tkStructureTag;
        }
    } else if (name == "FRAME") {
        tag.url = QuotedValue(tagText, attributes, "SRC");
        tag.kind = tkFrameTag;
    } else if (name == "BASE") {
        tag.url = QuotedValue(tagText, attributes, "HREF");
        tag.kind = tkBaseTag;
    } else if (name == "META") {
        // Example: `content="5; URL=next.html"` gives the key URL inside the quoted content. The
        // unquoted read stops at the closing `"`, so the address is "next.html".
        tag.url = AddressValue(tagText, UpperCase(tagText), "URL", attributes);
        tag.kind = tkMetaTag;
    } else if (name.starts_with('/')) {
        // "/A" fails the `name == "A"` test above and reaches this line, where it becomes a link
        // end.
        tag.kind = EndTagKind(std::string_view(name).substr(1));
    } else {
        tag.kind = StartTagKind(name);
    }
    return tag;
}

unsigned char DecodeEntity(std::string_view entity)
{
    // A name of one character, such as "a" or "#", or an empty name, decodes to "&".
    if (entity.size() < 2) return '&';
    const std::string name = UpperCase(entity);

    if (name[0] == '#') {
        int code = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (!IsDigit(name[i])) return '&';
            // The cap keeps a long run of digits from overflowing. Any code past 255 matches no
            // case below. Example: "#233" gives 'e'; "#x41" fails at "X" and gives "&".
            code = std::min(code * 10 + (name[i] - '0'), 1000);  // anything past 255 is unknown alike
        }
        // Apart from these five codes, nothing below 192 is decoded: "#65" gives "&", not "A".
        if (code == 34 || code == 60 || code == 62 || code == 169 || code == 174)
            return static_cast<unsigned char>(code);
        if (code >= 192 && code <= 198) return 'A';
        if (code == 199) return 'C';
        if (code >= 200 && code <= 203) return 'E';
        if (code >= 204 && code <= 207) return 'I';
        if (code == 208) return 'D';
        if (code == 209) return 'N';
        if ((code >= 210 && code <= 214) || code == 216) return 'O';
        if (code >= 217 && code <= 220) return 'U';
        if (code == 221) return 'Y';
        if (code >= 224 && code <= 230) return 'a';
        if (code == 231) return 'c';
        if (code >= 232 && code <= 235) return 'e';
        if (code >= 236 && code <= 239) return 'i';
        if (code == 241) return 'n';
        if ((code >= 242 && code <= 246) || code == 248) return 'o';
        if (code >= 249 && code <= 252) return 'u';
        if (code == 253 || code == 255) return 'y';
        return '&';
    }

    if (name == "LT") return '<';
    if (name == "GT") return '>';
    if (name == "NBSP") return ' ';
    if (name == "QUOT") return '"';
    if (name == "AMP" || name == "AND") return '&';
    // Bytes 169 and 174 are what the tokeniser turns into sign tokens.
    if (name == "COPY") return 169;
    if (name == "REG") return 174;
    if (name == "ETH") return 'D';

    // An accented letter ("eacute", "Ccedil", "ntilde"): the plain letter, in the case written.
    // HTML spells the tilde entities "tilde"; "tilda" is kept as well.
    static constexpr std::array<std::string_view, 10> accents = {"ACUTE", "CIRC",  "CEDIL", "ELIG",  "GRAVE",
                                                                 "RING",  "SLASH", "TILDA", "TILDE", "UML"};
    // The rest of the name, in upper case, must be one of the suffixes; the first character is
    // returned in the case it was written. Example: "Eacute" gives 'E' and "ntilde" gives 'n'.
    // "szlig" gives "&".
    if (IsLetter(entity[0]) && std::ranges::find(accents, std::string_view(name).substr(1)) != accents.end())
        return static_cast<unsigned char>(entity[0]);
    return '&';
}

}  // namespace DocExam
