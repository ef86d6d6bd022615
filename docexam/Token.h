// The token the tokeniser (Tokeniser.h) refills on each call, and the token kinds.
#pragma once

#include <cstdint>
#include <string>

namespace DocExam {

enum TokenKind : std::uint8_t {
    tkOther = 1,  // any other character, ignored
    tkSign = 2,   // the bytes 169 and 174
    // mark-up tags, as ClassifyTag (Markup.h) names them
    tkBadTag = 3,
    tkDeclarationTag = 4,  // "<!" and comments
    tkMetaTag = 5,
    tkBreakTag = 6,  // HR, BR, and a rule line of punctuation
    tkImageTag = 7,
    tkFrameTag = 8,
    tkAnchorNameTag = 9,
    tkStructureTag = 10,  // HTML, HEAD, an A without address or name
    tkUnknownTag = 11,
    tkBaseTag = 12,
    tkTitleStart = 13,
    tkTitleEnd = 14,
    tkBodyStart = 15,
    tkBodyEnd = 16,
    tkHeadingStart = 17,
    tkHeadingEnd = 18,
    tkLinkStart = 19,
    tkLinkEnd = 20,
    tkTextStart = 21,  // P, I, U, CENTER, TT
    tkTextEnd = 22,
    tkPreStart = 23,
    tkPreEnd = 24,
    tkTableStart = 25,  // TABLE, TR, TH, TD, OL, UL, LI, FORM
    tkTableEnd = 26,
    tkScriptStart = 27,
    tkScriptEnd = 28,
    tkStyleStart = 29,
    tkStyleEnd = 30,
    // words (31 to 43 are the word kinds)
    tkTheWord = 31,
    tkAWord = 32,
    tkNounPhraseIntroducer = 33,
    tkAdjectiveIntroducer = 34,
    tkAndOfWord = 35,
    tkNumber = 36,
    tkShortOrNoiseWord = 37,
    tkAbbreviation = 38,
    tkOddWord = 39,  // holds a digit, or no vowel, or no other letter
    tkProbableAdjective = 42,
    tkPlainWord = 43,
    tkPunctuation = 44,
    tkSentenceEnd = 45,
    tkEndOfText = 46,
};

constexpr bool IsWordKind(std::uint8_t kind) { return kind >= tkTheWord && kind <= tkPlainWord; }

struct Token {
    std::uint8_t kind = 0;
    std::string rawText;      // as it stood, entities undecoded; a leading space after white space
    std::string decodedText;  // the same after entity decoding (a tag: the text that was classified)
    std::string text;         // normalised: unaccented, upper case, trimmed
    std::string rootForm;     // words only
    std::string tagName;      // tags only
    std::string url;          // tags that carry an address
    std::uint8_t flag = 0;    // adjective introducers, and numbers in the Lotus-Domino mode

    // Empties the token and keeps its strings' storage, as it is refilled for every token.
    void Clear()
    {
        kind = 0;
        rawText.clear();
        decodedText.clear();
        text.clear();
        rootForm.clear();
        tagName.clear();
        url.clear();
        flag = 0;
    }
};

}  // namespace DocExam
