// The tokeniser: characters (with entities decoded in HTML mode), then tokens. A token starts at
// the current character, which the previous token left unread; a tag, a sign and a lone character
// end on their own last character and leave the next one to be read when it is wanted, so that a
// tag that switches HTML mode on or off is obeyed from the very next character.
//
// Texts the examiner keeps are cut at 255 characters where the examiner's records always held at
// most that many, so that long words, tags and addresses give the results they always gave.
#include "docexam/Tokeniser.h"

#include <algorithm>
#include <utility>

#include "docexam/Markup.h"
#include "docexam/WordList.h"

namespace DocExam {

namespace {

constexpr std::size_t ShortStringLimit = 255;
constexpr std::size_t EntityLimit = 32;    // characters of an entity name gathered at most
constexpr std::size_t TagLimit = 250;      // characters of a tag kept
constexpr std::size_t CommentLimit = 128;  // characters of a comment kept
constexpr std::size_t RuleLineLength = 9;  // a punctuation run this long (with its leading space) is a rule

// Words read as plain words before any list is asked.
constexpr std::string_view plainWords = "PRODUCES AGAINST AGAINSTTHE";

// What each byte is to the tokeniser, looked up once per character.
enum CharClass : std::uint8_t {
    ccVowel = 1,       // A E I O U Y, either case
    ccConsonant = 2,   // any other letter A to Z, either case
    ccDigit = 4,
    ccWhite = 8,       // tab, line feed, carriage return, space
    ccPunctuation = 16,
    ccLetter = ccVowel | ccConsonant,
};

constexpr auto charClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const int upper = (c >= 'a' && c <= 'z') ? c - 32 : c;
        if (upper >= 'A' && upper <= 'Z')
            classes[c] = std::string_view("AEIOUY").find(static_cast<char>(upper)) != std::string_view::npos
                             ? ccVowel
                             : ccConsonant;
        else if (c >= '0' && c <= '9') classes[c] = ccDigit;
        else if (c == '\t' || c == '\n' || c == '\r' || c == ' ') classes[c] = ccWhite;
        else if ((c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~'))
            classes[c] = ccPunctuation;
    }
    return classes;
}();

std::uint8_t ClassOf(unsigned char c) { return charClasses[c]; }
bool IsLetter(unsigned char c) { return ClassOf(c) & ccLetter; }
bool IsDigit(unsigned char c) { return ClassOf(c) & ccDigit; }
bool IsWordCharacter(unsigned char c) { return ClassOf(c) & (ccLetter | ccDigit); }
bool IsWhite(unsigned char c) { return ClassOf(c) & ccWhite; }
bool IsPunctuation(unsigned char c) { return ClassOf(c) & ccPunctuation; }
bool IsEntityCharacter(unsigned char c) { return c == '#' || IsWordCharacter(c); }

// The letters and digits at the start of `text`.
std::string_view WordRun(const char* text)
{
    std::size_t n = 0;
    while (IsWordCharacter(static_cast<unsigned char>(text[n]))) ++n;
    return {text, n};
}

void AppendShort(std::string& s, std::string_view more)
{
    if (s.size() + more.size() <= ShortStringLimit) s.append(more);
    else if (s.size() < ShortStringLimit) s.append(more.substr(0, ShortStringLimit - s.size()));
}

void AppendShort(std::string& s, unsigned char c)
{
    if (s.size() < ShortStringLimit) s.push_back(static_cast<char>(c));
}

// Removes the characters below 33 at both ends.
void TrimControls(std::string& s)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) < 33; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    const auto first = std::ranges::find_if_not(s, blank);
    if (first != s.begin()) s.erase(s.begin(), first);
}

std::string UpperCase(std::string words)
{
    for (char& c : words)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return words;
}

constexpr CharacterMap MakeUnaccentedMap()
{
    CharacterMap map{};
    for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(c);
    const auto set = [&](int from, int to, char letter) {
        for (int c = from; c <= to; ++c) map[c] = static_cast<unsigned char>(letter);
    };
    set(192, 198, 'A'), set(199, 199, 'C'), set(200, 203, 'E'), set(204, 207, 'I'), set(208, 208, 'D');
    set(209, 209, 'N'), set(210, 214, 'O'), set(217, 220, 'U'), set(221, 221, 'Y'), set(223, 223, 's');
    set(224, 230, 'a'), set(231, 231, 'c'), set(232, 235, 'e'), set(236, 239, 'i'), set(240, 240, 'd');
    set(241, 241, 'n'), set(242, 246, 'o'), set(249, 252, 'u'), set(253, 253, 'y'), set(255, 255, 'y');
    return map;
}

constexpr CharacterMap unaccentedMap = MakeUnaccentedMap();

// The next character: the pushed-back one first, else the next byte; in HTML mode an "&" starts an
// entity of "#", digits and letters, closed by ";" or the end of the text. Any other character
// ends it too: it is swallowed into the raw text and the character is "&". A zero byte is the end
// and is never passed.
void NextChar(TokeniserState& s, const char* text)
{
    s.haveCurrent = true;
    if (s.hasPushedBack) {
        s.hasPushedBack = false;
        s.current = s.pushedBack;
        s.currentRaw = s.pushedBackRaw;
        s.currentFromEntity = s.pushedBackFromEntity;
        return;
    }
    s.currentFromEntity = false;
    const auto c = static_cast<unsigned char>(text[s.position]);
    if (c == 0) {
        s.current = 0;
        s.currentRaw = {};
        return;
    }
    const std::size_t start = s.position++;
    s.currentRaw = std::string_view(text + start, 1);
    s.current = c;
    if (c != '&' || !s.htmlMode) return;

    s.currentFromEntity = true;
    const std::size_t nameStart = s.position;
    while (s.position - nameStart < EntityLimit && IsEntityCharacter(static_cast<unsigned char>(text[s.position])))
        ++s.position;
    const std::string_view name(text + nameStart, s.position - nameStart);
    const char next = text[s.position];
    if (next == ';') {
        ++s.position;
        s.current = DecodeEntity(name);
    } else if (next == 0 || name.size() == EntityLimit) {
        // The end of the text closes the entity; so does its length limit, and what follows is read
        // as text of its own.
        s.current = DecodeEntity(name);
    } else {
        ++s.position;
        s.current = '&';
    }
    s.currentRaw = std::string_view(text + start, s.position - start);
}

// The kind of a word whose normalised text is in the token.
std::uint8_t WordKind(const TokeniserState& s, Token& token, std::string_view decodedWord, int32_t languageCode,
                      int32_t noiseMode)
{
    const std::string& text = token.text;
    const std::uint32_t lists = s.wordLists.Find(text);
    if (lists & tlPlainWords) return tkPlainWord;
    if (lists & tlTheWords) return tkTheWord;
    if (lists & tlAWords) return tkAWord;
    if (lists & tlAndOfWords) return tkAndOfWord;
    if (lists & tlNounPhraseIntroducers) return tkNounPhraseIntroducer;
    if (lists & tlAdjectiveIntroducers) {
        token.flag = 1;
        return tkAdjectiveIntroducer;
    }
    if (text.size() <= 2) return tkShortOrNoiseWord;
    std::uint8_t holds = 0;
    for (char c : text) holds |= ClassOf(static_cast<unsigned char>(c));
    if ((holds & ccDigit) || !(holds & ccVowel) || !(holds & ccConsonant)) return tkOddWord;
    const WordClasses& lingo = *s.wordClasses;
    if (lingo.PotentialAbbreviation(languageCode, decodedWord)) return tkAbbreviation;
    if (lingo.ProbableAdjective(languageCode, text)) return tkProbableAdjective;
    if (lingo.IsNoiseWord(noiseMode, languageCode, text)) return tkShortOrNoiseWord;
    return tkPlainWord;
}

// A word of letters and digits; true when it counts as a word seen.
bool ReadWord(TokeniserState& s, const char* text, int32_t languageCode, Token& token, int32_t noiseMode,
              const CharacterMap& charMap, bool spaceBefore)
{
    if (spaceBefore) {
        token.rawText = " ";
        token.decodedText = " ";
    }
    while (IsWordCharacter(s.current)) {
        // The letters and digits that stand in the text from here on are read as themselves (an
        // entity starts only at "&"): take them in one piece.
        if (!s.hasPushedBack && !s.currentFromEntity) {
            const std::string_view run = WordRun(s.currentRaw.data());
            s.position += run.size() - 1;
            AppendShort(token.rawText, run);
            AppendShort(token.decodedText, run);
        } else {
            AppendShort(token.rawText, s.currentRaw);
            AppendShort(token.decodedText, s.current);
        }
        NextChar(s, text);
    }
    Normalise(token.decodedText, charMap, token.text);
    if (s.rootForms) s.wordClasses->RootForm(languageCode, token.text, token.rootForm);
    s.lastWordRaw = token.rawText;

    const std::string_view decodedWord = std::string_view(token.decodedText).substr(spaceBefore ? 1 : 0);
    token.kind = WordKind(s, token, decodedWord, languageCode, noiseMode);

    if (s.hostName) {
        if (token.text == "UK" || token.text == "COM" || token.text == "ORG") s.hostName = false;
    } else if (token.text == "WWW") {
        s.hostName = true;
    }
    return !s.hostName;
}

// Digits, optionally "." and more digits; a "." without a digit after it is read next as punctuation.
void ReadNumber(TokeniserState& s, const char* text, Token& token, const CharacterMap& charMap, bool spaceBefore)
{
    if (spaceBefore) {
        token.rawText = " ";
        token.decodedText = " ";
    }
    const auto readDigits = [&] {
        while (IsDigit(s.current)) {
            AppendShort(token.rawText, s.currentRaw);
            AppendShort(token.decodedText, s.current);
            NextChar(s, text);
        }
    };
    readDigits();
    if (s.current == '.') {
        const std::string_view dotRaw = s.currentRaw;
        const bool dotFromEntity = s.currentFromEntity;
        NextChar(s, text);
        if (IsDigit(s.current)) {
            AppendShort(token.rawText, dotRaw);
            AppendShort(token.decodedText, '.');
            readDigits();
        } else {
            s.hasPushedBack = true;
            s.pushedBack = s.current;
            s.pushedBackRaw = s.currentRaw;
            s.pushedBackFromEntity = s.currentFromEntity;
            s.current = '.';
            s.currentRaw = dotRaw;
            s.currentFromEntity = dotFromEntity;
        }
    }
    Normalise(token.decodedText, charMap, token.text);
    token.kind = tkNumber;
    token.flag = s.lotusDomino ? 1 : 0;
}

// A run of one punctuation character; a long run is a rule line, read as "<HR>".
void ReadPunctuation(TokeniserState& s, const char* text, int32_t languageCode, Token& token,
                     const CharacterMap& charMap, bool spaceBefore)
{
    const unsigned char c = s.current;
    if (spaceBefore) {
        token.rawText = " ";
        token.decodedText = " ";
    }
    do {
        AppendShort(token.rawText, s.currentRaw);
        AppendShort(token.decodedText, c);
        NextChar(s, text);
    } while (s.current == c && !(c == '<' && !s.currentFromEntity));  // a real "<" starts a tag of its own

    if (token.rawText.size() >= RuleLineLength) {
        token.kind = tkBreakTag;
        token.rawText = "<HR>";
        return;
    }
    token.kind = tkPunctuation;
    Normalise(token.decodedText, charMap, token.text);
    if (c == '!' || c == '?') {
        s.sentenceEndPending = true;
    } else if (c == '.' && !s.hostName) {
        // The last word as it stood, mapped and trimmed but with its case kept ("Mr", "etc").
        std::string word;
        for (char ch : s.lastWordRaw) word.push_back(static_cast<char>(charMap[static_cast<unsigned char>(ch)]));
        TrimControls(word);
        if (!s.wordClasses->PotentialAbbreviation(languageCode, word)) s.sentenceEndPending = true;
    }
}

// A tag from "<" to ">" (a comment from "<!--" to the first ">" after a "-"), or a lone "<".
void ReadMarkup(TokeniserState& s, const char* text, Token& token, bool spaceBefore)
{
    NextChar(s, text);
    const unsigned char second = s.current;
    if (!(second == '!' || second == '/' || IsLetter(second) || s.insideScript)) {
        token.kind = tkPunctuation;
        token.rawText = spaceBefore ? " <" : "<";
        token.decodedText = token.rawText;
        token.text = "<";
        s.htmlMode = false;
        return;
    }

    std::string& tag = token.decodedText;
    token.rawText = "<";
    tag = "<";
    bool comment = false;
    unsigned char previous = '<';
    while (s.current != 0) {
        const unsigned char c = s.current;
        if (c == '>' && !s.currentFromEntity && (!comment || previous == '-')) break;
        AppendShort(token.rawText, s.currentRaw);
        if (tag.size() < (comment ? CommentLimit : TagLimit)) tag.push_back(static_cast<char>(c));
        if (!comment && tag.size() == 4 && tag == "<!--") comment = true;
        previous = c;
        NextChar(s, text);
    }
    if (s.current == '>') {
        AppendShort(token.rawText, '>');
        s.haveCurrent = false;
    }
    if (std::ranges::count(tag, '"') % 2 != 0) tag.push_back('"');
    tag.push_back('>');
    for (char& c : tag)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = ' ';

    TagClass tagClass = ClassifyTag(tag, s.lotusDomino);
    token.kind = tagClass.kind;
    token.text = tag;
    token.tagName = std::move(tagClass.name);
    token.url = std::move(tagClass.url);
    if (token.url.size() > ShortStringLimit) token.url.resize(ShortStringLimit);

    const std::uint8_t kind = token.kind;
    if (kind == tkLinkStart) s.hostName = true;
    if (kind == tkScriptStart) s.insideScript = true;
    if (kind == tkScriptEnd) s.insideScript = false;
    if (!s.htmlMode) {
        if (kind >= tkDeclarationTag && kind <= tkStyleEnd && kind != tkUnknownTag && kind != tkPreStart)
            s.htmlMode = true;
    } else if (kind == tkPreStart) {
        s.htmlMode = false;
    }
    if (kind == tkStructureTag && token.tagName == "/HTML") s.endOfDocument = true;
    if (kind == tkDeclarationTag && tag.find("Lotus-Domino") != std::string::npos) s.lotusDomino = true;
    if (tagClass.isBlock && s.wordsSeen) s.sentenceEndPending = true;
}

// The tokens a pending sentence end is put in front of.
bool StartsSentence(const Token& token)
{
    switch (token.kind) {
    case tkBreakTag:
    case tkHeadingStart:
    case tkTextStart:
    case tkTableStart:
    case tkTableEnd:
        return true;
    case tkPunctuation:
        return token.text.starts_with('(');
    default:
        return IsWordKind(token.kind);
    }
}

}  // namespace

const CharacterMap& UnaccentedCharacterMap() { return unaccentedMap; }

void Normalise(std::string_view text, const CharacterMap& charMap, std::string& out)
{
    out.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = charMap[static_cast<unsigned char>(text[i])];
        if (c >= 'a' && c <= 'z') c -= 32;
        if (c < 32 || c > 126) c = ' ';
        out[i] = static_cast<char>(c);
    }
    TrimControls(out);
}

std::string NormalisedText(std::string_view text, const CharacterMap& charMap)
{
    std::string out;
    Normalise(text, charMap, out);
    return out;
}

void InitTokeniser(TokeniserState& state, int32_t languageCode, bool htmlMode, const WordClasses& wordClasses)
{
    state = TokeniserState{};
    state.wordClasses = &wordClasses;
    state.htmlMode = htmlMode;
    const auto list = [&](WordClasses::ListEntry entry) { return UpperCase(wordClasses.List(entry, languageCode)); };
    state.wordLists = WordLists(std::vector<std::string>{
        std::string(plainWords),
        list(wordClasses.LG_TheWordsLo),
        list(wordClasses.LG_AWordsLo),
        list(wordClasses.LG_NPintroducersLo),
        list(wordClasses.LG_AdjectiveIntroducersLo),
        list(wordClasses.LG_AndWordsLo) + " " + list(wordClasses.LG_OfWordsLo),
    });
}

bool NextToken(TokeniserState& s, const char* text, int32_t languageCode, Token& token, int32_t noiseMode,
               const CharacterMap& charMap)
{
    if (s.hasHeldBack) {
        std::swap(token, s.heldBack);
        s.hasHeldBack = false;
        return true;
    }
    token.Clear();
    if (!s.haveCurrent) NextChar(s, text);

    // White space; two line breaks of one kind in plain text make a paragraph, which ends a sentence.
    bool spaceBefore = false;
    int lineFeeds = 0;
    int carriageReturns = 0;
    while (IsWhite(s.current)) {
        if (s.current == '\n') ++lineFeeds;
        if (s.current == '\r') ++carriageReturns;
        if ((lineFeeds >= 2 || carriageReturns >= 2) && !s.htmlMode && s.wordsSeen) {
            s.sentenceEndPending = true;
            s.paragraphBreakPending = true;
        }
        s.hostName = false;
        spaceBefore = true;
        NextChar(s, text);
    }

    if (s.current == 0 || s.endOfDocument) {
        token.kind = tkEndOfText;
        return false;
    }

    bool wordSeen = false;
    const unsigned char c = s.current;
    if (c == '<' && !s.currentFromEntity) {
        ReadMarkup(s, text, token, spaceBefore);
    } else if (IsLetter(c)) {
        wordSeen = ReadWord(s, text, languageCode, token, noiseMode, charMap, spaceBefore);
    } else if (IsDigit(c)) {
        ReadNumber(s, text, token, charMap, spaceBefore);
        wordSeen = true;
    } else if (IsPunctuation(c)) {
        ReadPunctuation(s, text, languageCode, token, charMap, spaceBefore);
    } else {
        token.kind = (c == 169 || c == 174) ? tkSign : tkOther;
        token.rawText = spaceBefore ? " " : "";
        token.rawText += s.currentRaw;
        token.decodedText.assign(1, static_cast<char>(c));
        s.haveCurrent = false;
    }
    if (wordSeen) s.wordsSeen = true;

    if (s.sentenceEndPending && StartsSentence(token)) {
        std::swap(token, s.heldBack);
        s.hasHeldBack = true;
        token.Clear();
        token.kind = tkSentenceEnd;
        if (s.paragraphBreakPending) token.rawText = "<BR><BR>";
        s.sentenceEndPending = false;
        s.paragraphBreakPending = false;
        // The word held back already belongs to the next sentence.
        s.wordsSeen = wordSeen;
    }
    return true;
}

}  // namespace DocExam
