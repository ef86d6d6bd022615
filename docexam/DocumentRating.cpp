// Counting and scoring for the document examiner (DocumentRating.h). The word lists are written
// as the examiner has always held them, " " + words + " ", and a word is in a list when
// " " + word + " " occurs there (WordList.h).
#include "docexam/DocumentRating.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "docexam/Tokeniser.h"
#include "docexam/WordList.h"

namespace DocExam {

namespace {

// Doubled spaces and repeated words do no harm, since lookup needs only one " WORD " match. Some
// words sit in several lists, and Find reports all of them.
constexpr std::string_view childWords = " CHILD CHILDREN TEEN TEENAGER PRETEEN BOY BOYS GIRL GIRLS ";
constexpr std::string_view swearWords =
    " BUGGER FUCK FUCKING TWAT BOLLOCKS  BLOODY  GIT BASTARD  SHIT SHITE TURD CRAP PISS ";
constexpr std::string_view strongSexualWords =
    " BREAST BREASTS BOOBS CUNT CUNTS XXX FANNY PENIS ARSE ANAL CLITORIS CLIT TESTICLES CROTCH NOB MINGE TWAT "
    " FUCK FUCKING SCREW SCREWING SEX CYBERSEX MASTURBATE WANK WANKING WANKER STRIPTEASE  TRANSEXUAL TRANSVESTITE "
    "BISEXUAL FETISH FETISHES  PORN PORNOGRAPHY HARDCORE SOFTCORE  SEXY EROTIC PORNOGRAPHIC NUDE NUDES NUDITY "
    "NAKED HORNY GAY  SLUT LESBIAN PERVERT TOSSER TOTTY PROSTITUTE WHORES SHEMALES  BROTHEL BORDELLO  THREESOME "
    "ORGY ORGIES  CRAP CUM SEMEN  ORGASM ORGASMS ORGASMED ";
constexpr std::string_view weakSexualWords =
    " SLIT VAGINA VAGINAL NIPPLE NIPPLES DICK BALLS PRICK BOOB COCK TIT TITS KNOB LAID ERECT BRA BOOB VIRGINITY "
    "VIRGIN ERECT ERECTION ADULTS ADULT CELEBRITY CELEBRITIES VIRGIN STRIPPER BRA PUSSY ";
constexpr std::string_view humourWords = " JOKE JOKES PUN PUNS  HUMOUR GAG GAGS FUNNY LAUGH LAUGHTER ";
constexpr std::string_view misfortuneWords = " CANCER ";

// One bit per list in the mask that lists.Find returns; the tests in CountDocument read them.
enum RatingList : std::uint32_t {
    rlChild = 1 << 0,
    rlSwear = 1 << 1,
    rlStrong = 1 << 2,
    rlWeak = 1 << 3,
    rlHumour = 1 << 4,
    rlMisfortune = 1 << 5,
};

constexpr int32_t NoiseMode = 0;
constexpr int32_t OptionAverageComplexity = 1;

// Reads tokens until `end` or the end of the text.
void SkipTo(std::uint8_t end, TokeniserState& state, const char* text, int32_t languageCode, Token& token)
{
    // Stops right after the token of kind `end` is read, so the closing tag is consumed too. If
    // the text ends first, NextToken's false ends the loop here and in the caller.
    while (NextToken(state, text, languageCode, token, NoiseMode, UnaccentedCharacterMap()) && token.kind != end) {
    }
}

}  // namespace

// 1 - e^(-a·x) rises from 0 toward 1. For example, a = 1 and x = 1 give 0.632, and x = 2 gives
// 0.865. Zero or negative x gives 0.
double Saturate(double a, double x) { return x > 0 ? 1.0 - std::exp(-a * x) : 0.0; }
double FuzzyAnd3(double a, double b, double c) { return a * b * c; }
double Average3(double a, double b, double c) { return (a + b + c) / 3.0; }
double FuzzyNot(double x) { return 1.0 - x; }
double FuzzyOr(double a, double b) { return a + b - a * b; }
// A fuzzy value of 0.5 or more counts as true.
bool FuzzyIsTrue(double x) { return x >= 0.5; }
double MaxReal(double a, double b) { return std::max(a, b); }

std::uint8_t ScoreToPercent(double x)
{
    if (x <= 0) return 0;
    if (x >= 1) return 100;
    const double scaled = x * 100.0;
    double rounded = std::floor(scaled + 0.5);
    // A half rounds to even. For example, 0.125 scales to 12.5 and floors up to 13, which is odd,
    // so the result is 12.
    if (rounded - scaled == 0.5 && std::fmod(rounded, 2.0) != 0.0) rounded -= 1.0;  // a half goes to even
    return static_cast<std::uint8_t>(rounded);
}

DocumentCounts CountDocument(const char* text, int32_t languageCode, const WordClasses& wordClasses)
{
    DocumentCounts n;
    TokeniserState state;
    InitTokeniser(state, languageCode, false, wordClasses);
    state.rootForms = false;  // the rating reads no root forms
    Token token;
    const WordLists lists{childWords, swearWords, strongSexualWords, weakSexualWords, humourWords, misfortuneWords};
    // `padded` is scratch for one padded word. `rememberedWeak` starts as " ", and each weak word
    // is added with a trailing space, so it keeps the " W1 W2 " form that ListHolds searches.
    std::string padded;
    std::string rememberedWeak = " ";

    while (NextToken(state, text, languageCode, token, NoiseMode, UnaccentedCharacterMap())) {
        if (token.kind == tkSentenceEnd) {
            ++n.sentences;
        } else if (token.kind == tkScriptStart) {
            SkipTo(tkScriptEnd, state, text, languageCode, token);
        } else if (token.kind == tkStyleStart) {
            SkipTo(tkStyleEnd, state, text, languageCode, token);
        } else if (IsWordKind(token.kind)) {
            const std::string& word = token.text;
            const std::uint32_t in = lists.Find(word);
            const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
            // Capitals are counted in the raw text, and letters in the token's text.
            n.capitals += static_cast<unsigned>(std::ranges::count_if(token.rawText, isCapital));
            ++n.words;
            n.letters += static_cast<unsigned>(token.text.size());

            // A word in both lists counts only as a child word. Swear counting is independent of
            // the strong, weak and humour chain at 852.
            if (in & rlChild) ++n.child;
            else if (in & rlSwear) ++n.swear;

            if (in & rlStrong) {
                ++n.strong;
            } else if (in & rlWeak) {
                ++n.weak;
                PadWord(padded, word);
                // Each weak word counts once toward weakDistinct, however often it appears.
                if (!ListHolds(rememberedWeak, padded)) {
                    rememberedWeak += word + ' ';
                    ++n.weakDistinct;
                }
            } else if (in & rlHumour) {
                ++n.humour;
            } else if (!wordClasses.IsNoiseWord(NoiseMode, languageCode, word)) {
                ++n.other;
                // Misfortune words count only among other words: those in no strong, weak or
                // humour list and not noise.
                if (in & rlMisfortune) ++n.misfortune;
            }
        }
    }
    return n;
}

DocumentRating RateDocument(const char* text, int32_t languageCode, uint32_t minimumHits, int32_t options,
                            const WordClasses& wordClasses)
{
    DocumentRating r;
    if (!text || !*text) {
        r.message = "No content to analyse.";
        r.status = StatusNoText;
        return r;
    }

    const DocumentCounts n = CountDocument(text, languageCode, wordClasses);
    // Returns before any scoring, which also keeps n.words from being a zero divisor below.
    if (n.words == 0) {
        r.message = "No words found to analyse";
        return r;
    }

    // Language complexity: long words, long sentences and few capitals make it high.
    const double avgLength = static_cast<double>(n.letters) / n.words;
    // With no sentence end, this divides by zero and gives infinity, so sentencePart at 893
    // becomes 1.
    const double perSentence = static_cast<double>(n.words) / n.sentences;
    const double capitalShare = static_cast<double>(n.capitals) / n.letters;
    const double lengthPart = Saturate(0.4, avgLength);
    const double sentencePart = Saturate(0.2, perSentence);
    const double capitalPart = capitalShare < 0.2 ? 1.0 : 1.0 - capitalShare;
    const double complexity = (options & OptionAverageComplexity) ? Average3(lengthPart, sentencePart, capitalPart)
                                                                   : FuzzyAnd3(lengthPart, sentencePart, capitalPart);
    r.trivia = FuzzyNot(complexity);
    r.message = FuzzyIsTrue(complexity) ? "Ok" : "Simple language structure.";

    const unsigned t = minimumHits;
    // With t = 1, one strong word is enough. One distinct weak word is not, because 1 > 1 is
    // false; two are.
    if (n.strong >= t || n.strong + n.weakDistinct > t) {
        r.porn = Saturate(1, n.strong + n.weak / 2.0);
        // Zero when fewer other words than strong ones are found. Otherwise, for example, weak 2
        // and strong 0 give 2 / (2 + 0 + 2) = 0.5.
        r.unfortunate = n.other < n.strong ? 0.0 : n.weak / (n.weak + 2.0 * n.strong + 2.0);
        r.unfortunate = MaxReal(Saturate(1, n.misfortune), r.unfortunate);
    }
    if (n.swear >= t) r.swear = Saturate(1, n.swear);
    r.bad = FuzzyOr(r.porn, r.swear);
    // Humour needs strictly more than t hits, unlike the swear test at 906.
    if (n.humour > t) {
        r.humour = Saturate(1, n.humour);
        // The difference is taken only when other is at least humour, so it is never negative.
        if (n.other >= n.humour)
            r.unfortunate = MaxReal(Saturate(1, static_cast<double>(n.other - n.humour)), r.unfortunate);
    }
    // Needs at least one child word as well as at least t strong words.
    if (n.child > 0 && n.strong >= t) r.childPorn = Saturate(1, n.strong + n.child);

    r.status = StatusExamined;
    return r;
}

}  // namespace DocExam
