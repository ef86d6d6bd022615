// The English word data of the word-class library: the function-word lists, the stop words, the
// abbreviations and titles, and the suffix rules for root forms and adjectives. DocLingLow.cpp
// answers every exported operation from here; words are compared without regard to case unless a
// function says otherwise.
#pragma once

#include <string>
#include <string_view>

namespace EnglishWords {

// Words separated by single spaces, lower case.
std::string_view TheWords();
std::string_view AWords();
std::string_view NounPhraseIntroducers();
std::string_view AdjectiveIntroducers();
std::string_view AndWords();
std::string_view OfWords();

// A stop word: a pronoun, article, preposition, conjunction, auxiliary or other word without content.
bool IsNoiseWord(std::string_view word);
// A title, an initial or a common abbreviation, as written: "Mr", "Dr", "etc", "J" and the listed
// ones with their first letter capitalised ("Approx" at the start of a sentence); "no" is a word,
// "No" may stand for a number.
bool IsPotentialAbbreviation(std::string_view word);
// An adjective by its ending (-able, -ful, -less, -ous, -ive ...), with a stem of at least three letters.
bool IsProbableAdjective(std::string_view word);
// The word with one inflection stripped (plural, -ing, -ed, -ly), upper case.
std::string RootForm(std::string_view word);

}  // namespace EnglishWords
