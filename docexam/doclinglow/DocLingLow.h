/* DocLingLow: the word-class library that the document examiner imports by name at load time.
   Words and lists cross this boundary as short strings (a length byte and up to 255 characters);
   the caller owns every record. The language code selects the word data; this library knows
   English (44), and every other code is answered as English. */
#ifndef DOCLINGLOW_H
#define DOCLINGLOW_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LG_EXPORT __attribute__((visibility("default")))

typedef struct LG_ShortString {
    uint8_t length;
    char text[255];
} LG_ShortString;

/* The function-word lists, filled as words separated by spaces. */
LG_EXPORT void LG_TheWordsLo(int32_t languageCode, LG_ShortString* list);
LG_EXPORT void LG_AWordsLo(int32_t languageCode, LG_ShortString* list);
LG_EXPORT void LG_NPintroducersLo(int32_t languageCode, LG_ShortString* list);
LG_EXPORT void LG_AdjectiveIntroducersLo(int32_t languageCode, LG_ShortString* list);
LG_EXPORT void LG_AndWordsLo(int32_t languageCode, LG_ShortString* list);
LG_EXPORT void LG_OfWordsLo(int32_t languageCode, LG_ShortString* list);

/* The root form of a normalised (upper-case) word; mode 0 is the only mode. */
LG_EXPORT void LG_RootFormLo(int32_t languageCode, const LG_ShortString* word, int32_t mode, LG_ShortString* root);

/* The word as it stood (case kept) may be an abbreviation, so a dot after it need not end a sentence. */
LG_EXPORT bool LG_PotentialAbreviationLo(int32_t languageCode, const LG_ShortString* word);
/* The normalised word is likely to be an adjective. */
LG_EXPORT bool LG_ProbableAdjectiveLo(int32_t languageCode, const LG_ShortString* word);
/* The normalised word carries no content (a stop word); noise mode 0 is the only mode. */
LG_EXPORT bool LG_IsNoiseWordLo(int32_t noiseMode, int32_t languageCode, const LG_ShortString* word);

#ifdef __cplusplus
}
#endif

#endif
