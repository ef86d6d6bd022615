// The rating of one document: the tokeniser's words counted against fixed word lists, the
// complexity of the language measured, and the counts turned into nine scores between 0 and 1 with
// a saturation curve and simple fuzzy logic. FL_ExamineDocMid (ExamineDocMid.cpp) is the caller;
// it turns the scores into percentages.
#pragma once

#include <cstdint>
#include <string>

#include "docexam/WordClasses.h"

namespace DocExam {

// 1 - e^(-a*x) for x > 0, else 0.
double Saturate(double a, double x);
double FuzzyAnd3(double a, double b, double c);
double Average3(double a, double b, double c);
double FuzzyNot(double x);
double FuzzyOr(double a, double b);
bool FuzzyIsTrue(double x);
double MaxReal(double a, double b);
// 0 at or below 0, 100 at or above 1, else x * 100 rounded to the nearest whole number, halves to even.
std::uint8_t ScoreToPercent(double x);

// What one reading of a text counts.
struct DocumentCounts {
    unsigned words = 0;
    unsigned letters = 0;   // of the words' normalised text
    unsigned capitals = 0;  // "A" to "Z" in the words' raw text
    unsigned sentences = 1;
    unsigned child = 0;
    unsigned swear = 0;  // not counted as child
    unsigned strong = 0;
    unsigned weak = 0;  // not counted as strong
    unsigned weakDistinct = 0;
    unsigned humour = 0;  // in neither sexual list
    unsigned other = 0;   // in none of the lists above, and not noise
    unsigned misfortune = 0;
};

constexpr std::uint8_t StatusStarted = 1;
constexpr std::uint8_t StatusNoText = 2;
constexpr std::uint8_t StatusExamined = 3;

struct DocumentRating {
    std::uint8_t status = StatusStarted;
    std::string message;
    // The scores, 0 to 1, in the order the examination returns them.
    double porn = 0;
    double unfortunate = 0;
    double swear = 0;
    double childPorn = 0;
    double bad = 0;
    double trivia = 0;
    double humour = 0;
    double urgent = 0;
    double important = 0;
};

// Reads `text` to its end, skipping scripts and styles, and counts its words.
DocumentCounts CountDocument(const char* text, int32_t languageCode, const WordClasses& wordClasses);

// Rates `text`; a null or empty text is no text. `minimumHits` is the number of list hits before a
// content score is given; bit 0 of `options` averages the parts of the language complexity instead
// of multiplying them.
DocumentRating RateDocument(const char* text, int32_t languageCode, uint32_t minimumHits, int32_t options,
                            const WordClasses& wordClasses);

}  // namespace DocExam
