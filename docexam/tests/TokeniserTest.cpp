// The tokeniser over the tests' word classes (FakeWordClasses.h). Each token is written as its kind
// and its text: the normalised text of a word, number or punctuation, the name of a tag, the raw
// text of a sentence end or a rule line.
#include "docexam/Tokeniser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeWordClasses.h"

namespace DocExam {
namespace {

// Builds the "kind text" form that the table's expected strings use. The kind is printed as its
// number, and the text is picked by kind. When the picked text is empty, only the number is shown,
// which is how the bare kind entries in the table arise.
std::string Describe(const Token& token)
{
    std::string shown = std::to_string(token.kind);
    std::string text;
    // Only words and punctuation show their normalised text. A break tag with no tag name shows
    // its raw text instead. Kinds that match no branch keep empty text.
    if (IsWordKind(token.kind) || token.kind == tkPunctuation) text = token.text;
    else if (token.kind == tkBreakTag && token.tagName.empty()) text = token.rawText;  // a rule line
    else if (token.kind >= tkBadTag && token.kind <= tkStyleEnd) text = token.tagName;
    else if (token.kind == tkSentenceEnd) text = token.rawText;
    return text.empty() ? shown : shown + " " + text;
}

// Reads a whole text with a fresh state and collects every token for which NextToken returns true.
// The final token, the one that returns false, is checked but not kept.
std::vector<Token> Read(const std::string& text, bool htmlMode = false)
{
    TokeniserState state;
    // A new state on each call stops HTML mode, host-name and sentence state from one case leaking
    // into the next.
    InitTokeniser(state, 44, htmlMode, FakeWordClasses());
    std::vector<Token> tokens;
    Token token;
    while (NextToken(state, text.c_str(), 44, token, 0, UnaccentedCharacterMap())) tokens.push_back(token);
    // After the loop, token still holds what the last, false-returning call wrote. That must be
    // the end of text, not a token dropped early.
    EXPECT_EQ(token.kind, tkEndOfText);
    // A finished state must keep answering false, so callers may call once too often without harm.
    EXPECT_FALSE(NextToken(state, text.c_str(), 44, token, 0, UnaccentedCharacterMap())) << "the end stays the end";
    return tokens;
}

std::string Tokens(const std::string& text, bool htmlMode = false)
{
    std::string shown;
    // Joins the descriptions with " | " and puts none before the first. A text with no tokens
    // gives an empty string.
    for (const Token& token : Read(text, htmlMode)) shown += (shown.empty() ? "" : " | ") + Describe(token);
    return shown;
}

// One table row: what labels the failure, and tokens is the expected output of Tokens for text
// read in the given mode.
struct Case {
    const char* what;
    std::string text;
    bool htmlMode;
    const char* tokens;
};

// Every expectation relies on the word classes of FakeWordClasses. In the 40-letter entity row,
// "&" and the first 32 letters make 33 raw characters and end the entity. The 8 letters left form
// the word "AAAAAAAA", followed by the ";".
const Case cases[] = {
    {"word kinds in their order of tests", "The a very this and of produces psst x1y2 careful etc with Dr cat you",
     false,
     "31 THE | 32 A | 34 VERY | 33 THIS | 35 AND | 35 OF | 43 PRODUCES | 39 PSST | 39 X1Y2 | 42 CAREFUL | "
     "38 ETC | 37 WITH | 37 DR | 43 CAT | 39 YOU"},
    {"a dot ends a sentence before the next word", "Hello. World", false, "43 HELLO | 44 . | 45 | 43 WORLD"},
    {"exclamation and question marks end sentences", "Stop! Go? ok", false,
     "43 STOP | 44 ! | 45 | 37 GO | 44 ? | 45 | 37 OK"},
    {"a dot after an abbreviation ends no sentence", "Dear Mr. Smith", false, "43 DEAR | 37 MR | 44 . | 43 SMITH"},
    {"dots in a host name end no sentence until COM", "See www.example.com. Next", false,
     "43 SEE | 39 WWW | 44 . | 43 EXAMPLE | 44 . | 43 COM | 44 . | 45 | 43 NEXT"},
    {"white space ends the host name", "www. Next", false, "39 WWW | 44 . | 43 NEXT"},
    {"an address tag starts a host name", "<a href=\"http://x/\">here. Now</a>", false,
     "19 A | 43 HERE | 44 . | 43 NOW | 20 /A"},
    {"a blank line in plain text ends a sentence", "One\n\nTwo", false, "43 ONE | 45 <BR><BR> | 43 TWO"},
    {"carriage returns count on their own", "One\r\n\r\nTwo", false, "43 ONE | 45 <BR><BR> | 43 TWO"},
    {"one line break is no paragraph", "One\r\nTwo", false, "43 ONE | 43 TWO"},
    {"a blank line in HTML mode is nothing", "<html>One\n\nTwo", false, "10 HTML | 43 ONE | 43 TWO"},
    {"no paragraph before the first word", "\n\n\nOne", false, "43 ONE"},
    {"the word behind a sentence end counts as seen", "Hi. Bob\n\nNext", false,
     "37 HI | 44 . | 45 | 43 BOB | 45 <BR><BR> | 43 NEXT"},
    {"a block tag after a word ends a sentence", "Hello</p>World", false, "43 HELLO | 22 /P | 45 | 43 WORLD"},
    {"a sentence end goes before a block start tag", "x&amp;y <p>x&amp;y", false,
     "37 X | 44 & | 43 AMP | 44 ; | 37 Y | 45 | 21 P | 37 X | 44 & | 37 Y"},
    {"a sentence end goes before a bracket", "Done. (See)", false, "43 DONE | 44 . | 45 | 44 ( | 43 SEE | 44 )"},
    {"PRE turns HTML mode off and its end tag on again", "<p>&amp;<pre>&amp;</pre>&amp;", false,
     "21 P | 44 & | 23 PRE | 44 & | 43 AMP | 44 ; | 24 /PRE | 44 &"},
    {"a lone < is punctuation and turns HTML mode off", "<p>a < b &amp;", false,
     "21 P | 32 A | 44 < | 37 B | 44 & | 43 AMP | 44 ;"},
    {"<br/> is an unknown tag and leaves HTML mode off", "one<br/>&amp;", false,
     "43 ONE | 11 BR/ | 44 & | 43 AMP | 44 ;"},
    {"a comment runs to the first > after a dash", "<!-- hidden <b> -->after", false, "4 !-- | 43 AFTER"},
    {"a > without a dash before it stays in the comment", "<!-- a > b -> c", false, "4 !-- | 37 C"},
    {"inside a script any < starts a tag", "<script>x = '< y >';</script>z", false,
     "27 SCRIPT | 37 X | 44 = | 44 ' | 3 | 44 ' | 44 ; | 28 /SCRIPT | 37 Z"},
    {"</HTML> ends the document", "<html>a</html>b", false, "10 HTML | 32 A | 10 /HTML"},
    {"numeric entity 233 joins the word", "<p>caf&#233;s", false, "21 P | 43 CAFES"},
    {"numeric entity 38 ends the word", "<p>caf&#38;e", false, "21 P | 43 CAF | 44 & | 37 E"},
    {"named entities of accented letters", "<p>&Eacute;t&eacute; &ntilde;o", false, "21 P | 43 ETE | 37 NO"},
    {"entities for < and > make no tag", "<p>&lt;b&gt;", false, "21 P | 44 < | 37 B | 44 >"},
    {"an unclosed entity swallows the character after it", "<p>AT&T rocks", false,
     "21 P | 37 AT | 44 & | 43 ROCKS"},
    // (its raw text of 33 characters makes the "&" a rule line)
    {"an entity stops after 32 characters", "<p>&" + std::string(40, 'a') + ";", false,
     "21 P | 6 <HR> | 39 AAAAAAAA | 44 ;"},
    {"entities are not decoded in plain text", "caf&#233;", false, "43 CAF | 44 & | 44 # | 36 233 | 44 ;"},
    {"a number with a decimal part", "12.5 and 7. Next", false, "36 12.5 | 35 AND | 36 7 | 44 . | 45 | 43 NEXT"},
    {"a dot after a number is pushed back before a tag", "call 1234.</p>", false,
     "43 CALL | 36 1234 | 44 . | 22 /P"},
    {"a punctuation run of 8 after a word", "x========", false, "37 X | 44 ========"},
    {"8 after a space make 9 with it: a rule line", "x ========", false, "37 X | 6 <HR>"},
    {"9 after a word: a rule line", "x=========", false, "37 X | 6 <HR>"},
    {"twelve = signs are a rule line", "============", false, "6 <HR>"},
    {"bytes above 127 split words", "a\xA9" "b\xE9" "c\xC3\xA9" "d", false,
     "32 A | 2 | 37 B | 1 | 37 C | 1 | 2 | 37 D"},
};

TEST(Tokeniser, ReadsTheCasesOfItsTable)
{
    // Each row is checked on its own, so one failing row still lets the others report.
    for (const Case& c : cases) EXPECT_EQ(Tokens(c.text, c.htmlMode), c.tokens) << c.what;
}

TEST(Tokeniser, HtmlModeGivenAtTheStartDecodesEntities)
{
    // With HTML mode on from the start, the entity is decoded and the blank line gives no break.
    // The same text read in plain mode behaves differently, as the table's plain-text rows show.
    EXPECT_EQ(Tokens("caf&#233; One\n\nTwo", true), "43 CAFE | 43 ONE | 43 TWO");
}

TEST(Tokeniser, RawTextKeepsEntitiesAndTheLeadingSpace)
{
    // The four tokens are the P tag, the word, "au" and "lait".
    const std::vector<Token> tokens = Read("<p>Caf&eacute; au lait", false);
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[1].rawText, "Caf&eacute;");  // straight after the tag: no space before it
    // rawText keeps the entity as written, decodedText holds it decoded, and text and rootForm are
    // the upper-cased forms.
    EXPECT_EQ(tokens[1].decodedText, "Cafe");
    EXPECT_EQ(tokens[1].text, "CAFE");
    EXPECT_EQ(tokens[1].rootForm, "CAFE");
    // A word that follows a space carries that space at the front of its rawText.
    EXPECT_EQ(tokens[2].rawText, " au");
    EXPECT_EQ(tokens[2].text, "AU");
}

TEST(Tokeniser, LongWordsAreCutAt255AndReadWhole)
{
    // Only two tokens come back, so the 46 letters past the cut are consumed as part of the first
    // word rather than starting a new one.
    const std::vector<Token> tokens = Read(std::string(300, 'x') + " end");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].rawText.size(), 255u);  // " " and 254 letters
    EXPECT_EQ(tokens[0].text, std::string(254, 'X'));
    EXPECT_EQ(tokens[1].text, "END");
}

TEST(Tokeniser, TagsAreCutAt250WithTheirQuoteClosed)
{
    // The opening "<a href=\"" is 9 characters, and 241 letters bring the kept text to 250. The
    // closing quote and ">" are then added, so the URL keeps 241 of its 300 letters.
    const std::vector<Token> tokens = Read("<a href=\"" + std::string(300, 'u') + "\">link");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].kind, tkLinkStart);
    EXPECT_EQ(tokens[0].decodedText, "<a href=\"" + std::string(241, 'u') + "\">");
    EXPECT_EQ(tokens[0].url, std::string(241, 'u'));
    EXPECT_EQ(tokens[1].text, "LINK");

    const std::vector<Token> comment = Read("<!--" + std::string(200, 'c') + "-->after");
    ASSERT_EQ(comment.size(), 2u);
    // The comment tag is kept to its 4 opening characters plus 124 letters, that is 128, and then
    // ">" is added. The rest of the comment, up to "-->", still belongs to the tag.
    EXPECT_EQ(comment[0].decodedText, "<!--" + std::string(124, 'c') + ">");
    EXPECT_EQ(comment[1].text, "AFTER");
}

TEST(Tokeniser, LotusDominoModeFlagsNumbersAndMakesTtABlock)
{
    // Without the marker comment, the number's flag is 0. The tokens are P, 5, X and TT, so index
    // 3 is the TT start tag.
    const std::vector<Token> before = Read("<p>5 x<tt>y");
    EXPECT_EQ(before[1].flag, 0);
    EXPECT_EQ(Describe(before[3]), "21 TT");  // TT is no block: no sentence end before it

    const std::vector<Token> lotus = Read("<!-- Lotus-Domino --><p>5 x</tt>y");
    // In marker mode the tokens are the comment, P, 5, X, /TT, the sentence end and Y, which makes
    // seven.
    ASSERT_EQ(lotus.size(), 7u);
    EXPECT_EQ(Describe(lotus[2]), "36 5");
    EXPECT_EQ(lotus[2].flag, 1);
    EXPECT_EQ(Describe(lotus[4]), "22 /TT");
    EXPECT_EQ(Describe(lotus[5]), "45");  // /TT after a word ends the sentence
}

TEST(Tokeniser, AdjectiveIntroducersAreFlagged)
{
    // "very" is read with the adjective-introducer kind (34 in the table) and carries flag 1.
    const std::vector<Token> tokens = Read("very");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].flag, 1);
}

TEST(Tokeniser, AStateCanReadOneTextAfterAnother)
{
    // One state and one token are reused across both texts. InitTokeniser must reset HTML mode,
    // because the second text reads as plain.
    TokeniserState state;
    Token token;
    for (const char* text : {"<html>first", "second"}) {
        InitTokeniser(state, 44, false, FakeWordClasses());
        std::string shown;
        while (NextToken(state, text, 44, token, 0, UnaccentedCharacterMap())) shown += Describe(token) + ";";
        EXPECT_EQ(shown, text[0] == '<' ? "10 HTML;43 FIRST;" : "43 SECOND;");
    }
}

TEST(Tokeniser, NormalisedTextUnaccentsUpperCasesAndTrims)
{
    // NormalisedText maps each byte through the map, upper-cases the result and trims spaces from
    // both ends.
    const CharacterMap& map = UnaccentedCharacterMap();
    EXPECT_EQ(NormalisedText(" caf\xE9 ", map), "CAFE");
    EXPECT_EQ(NormalisedText("\xDF\xC6\xF8\xFE", map), "SA");  // 248 and 254 stay, and are no text
    // The control byte becomes an inner space rather than being dropped, so "a\x01z" gives "A Z".
    EXPECT_EQ(NormalisedText("a\x01z", map), "A Z");
    EXPECT_EQ(map[215], 215);
    EXPECT_EQ(map[240], 'd');
    EXPECT_EQ(map[255], 'y');
}

}  // namespace
}  // namespace DocExam
