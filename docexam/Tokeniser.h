// The tokeniser of the document examiner: it turns a text (plain or HTML, single-byte characters,
// ended by a zero byte) into words classified with the word-class library, numbers, punctuation,
// mark-up tags, sentence ends and the end of the text. All its state is in one record, so texts
// may be read one after another and on several threads at once. The rating (DocumentRating.h)
// is its caller.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "docexam/Token.h"
#include "docexam/WordClasses.h"
#include "docexam/WordList.h"

namespace DocExam {

// Applied to each character of a word or number before it is normalised.
using CharacterMap = std::array<unsigned char, 256>;

// The identity, except the Latin-1 letters 192 to 255, which lose their accents (223 becomes "s";
// 215, 216, 222, 247, 248 and 254 stay).
const CharacterMap& UnaccentedCharacterMap();

// Mapped, upper-cased (a to z only), characters outside 32..126 made spaces, trimmed of characters
// below 33 at both ends; Normalise writes it into `out`.
void Normalise(std::string_view text, const CharacterMap& charMap, std::string& out);
std::string NormalisedText(std::string_view text, const CharacterMap& charMap);

// The tokeniser's word lists: the plain words " PRODUCES AGAINST AGAINSTTHE ", then the five
// lists of the word-class library ("and" and "of" words in one).
enum TokeniserList : std::uint32_t {
    tlPlainWords = 1 << 0,
    tlTheWords = 1 << 1,
    tlAWords = 1 << 2,
    tlNounPhraseIntroducers = 1 << 3,
    tlAdjectiveIntroducers = 1 << 4,
    tlAndOfWords = 1 << 5,
};

struct TokeniserState {
    const WordClasses* wordClasses = nullptr;
    // Words get their root forms; a reader with no use for them may save the calls.
    bool rootForms = true;

    // Reading: the position of the next byte, the current character (the first one not yet in a
    // token) with its raw text, and one character pushed back behind it. Raw texts are the bytes
    // of the text the character was read from.
    std::size_t position = 0;
    bool haveCurrent = true;  // false after a token that ended on its own last character
    unsigned char current = ' ';
    std::string_view currentRaw = " ";
    bool currentFromEntity = false;
    bool hasPushedBack = false;
    unsigned char pushedBack = 0;
    std::string_view pushedBackRaw;
    bool pushedBackFromEntity = false;

    // The token behind a sentence end, returned by the next call.
    bool hasHeldBack = false;
    Token heldBack;
    std::string lastWordRaw;

    bool htmlMode = false;       // entities decoded, line breaks not significant
    bool insideScript = false;   // every "<" starts a tag
    bool wordsSeen = false;      // since the last sentence end
    bool sentenceEndPending = false;
    bool paragraphBreakPending = false;
    bool hostName = false;       // after "WWW" or an address tag: dots end no sentence
    bool endOfDocument = false;  // after "</HTML>"
    bool lotusDomino = false;

    // The word lists, each " " + the list upper-cased + " ", in the order of TokeniserList.
    WordLists wordLists;
};

// Resets the state for a new text and loads the word lists from `wordClasses`, which must outlive
// the reading.
void InitTokeniser(TokeniserState& state, int32_t languageCode, bool htmlMode, const WordClasses& wordClasses);

// Fills `token` with the next token of `text`; false, with kind 46, at the end of the text or after
// "</HTML>" (and on every call after that).
bool NextToken(TokeniserState& state, const char* text, int32_t languageCode, Token& token, int32_t noiseMode,
               const CharacterMap& charMap);

}  // namespace DocExam
