// FL_ExamineDocMid, the one export of DocExamMid: the rating of DocumentRating.h over the word
// classes of DocLingLow, written into the caller's bytes and short string. It runs on the mail
// retrieval thread, so it keeps nothing between calls and lets nothing escape but its results.
#include "docexam/DocExamMid.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "docexam/DocumentRating.h"
#include "docexam/WordClasses.h"
#include "docexam/doclinglow/DocLingLow.h"

// The callers' records: a length byte and 255 characters.
static_assert(sizeof(FL_ShortString) == 256);
static_assert(sizeof(LG_ShortString) == 256);

namespace {

constexpr DocExam::WordClasses docLingLow{
    LG_TheWordsLo,  LG_AWordsLo,   LG_NPintroducersLo,        LG_AdjectiveIntroducersLo, LG_AndWordsLo,
    LG_OfWordsLo,   LG_RootFormLo, LG_PotentialAbreviationLo, LG_ProbableAdjectiveLo,    LG_IsNoiseWordLo,
};

void Write(uint8_t* out, uint8_t value)
{
    if (out) *out = value;
}

void WriteScore(uint8_t* out, double score) { Write(out, DocExam::ScoreToPercent(score)); }

void WriteMessage(FL_ShortString* out, std::string_view message)
{
    if (!out) return;
    const std::size_t length = std::min(message.size(), sizeof out->text);
    std::memcpy(out->text, message.data(), length);
    out->length = static_cast<uint8_t>(length);
}

}  // namespace

extern "C" void FL_ExamineDocMid(int32_t, int32_t, int32_t languageCode, uint32_t minimumHits, int32_t options,
                                 const char* text, uint8_t* status, uint8_t* porn, uint8_t* unfortunate,
                                 uint8_t* swear, uint8_t* childPorn, uint8_t* bad, uint8_t* trivia,
                                 uint8_t* humour, uint8_t* urgent, uint8_t* important, FL_ShortString* message)
{
    Write(status, FL_StatusStarted);
    DocExam::DocumentRating r;
    try {
        r = DocExam::RateDocument(text, languageCode, minimumHits, options, docLingLow);
    } catch (...) {
        // Out of memory: nothing may unwind into the caller, whose thread would end. The document
        // stays "started" with no scores.
        r = DocExam::DocumentRating{};
    }
    Write(status, r.status);
    WriteScore(porn, r.porn);
    WriteScore(unfortunate, r.unfortunate);
    WriteScore(swear, r.swear);
    WriteScore(childPorn, r.childPorn);
    WriteScore(bad, r.bad);
    WriteScore(trivia, r.trivia);
    WriteScore(humour, r.humour);
    WriteScore(urgent, r.urgent);
    WriteScore(important, r.important);
    WriteMessage(message, r.message);
}
