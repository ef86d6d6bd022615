/* DocExamMid: the document examiner, a shared library with one export, FL_ExamineDocMid.
   It reads the text of a document (plain text or HTML, single-byte characters, ended by a zero
   byte) and rates its content in nine scores from 0 to 100. Both the library and its callers (the
   contact manager's mail retrieval thread) include this header.

   The call is re-entrant and keeps nothing between calls; the caller owns every buffer that crosses
   it and the library allocates nothing that the caller must free. Bytes above 127 are never word
   characters, so a UTF-8 text is read as its words of plain letters and digits, as a Windows-1252
   one is. */
#ifndef DOCEXAMMID_H
#define DOCEXAMMID_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FL_EXPORT __attribute__((visibility("default")))

/* The file the library is built as, beside the programs that load it. */
#define FL_DOCEXAMMID_LIBRARY "libDocExamMid.so"

/* A short string: a length byte and up to 255 characters, not zero-terminated. */
typedef struct FL_ShortString {
    uint8_t length;
    char text[255];
} FL_ShortString;

/* What the mail retrieval passes: English, one list hit gives a content score, and the language
   complexity averages its three parts. */
enum {
    FL_LanguageEnglish = 44,
    FL_OptionAverageComplexity = 1
};

/* The status byte. */
enum {
    FL_StatusStarted = 1,  /* no words found */
    FL_StatusNoText = 2,
    FL_StatusExamined = 3
};

/* Examines `text` and writes the status, the nine scores and the message. `reserved1` and
   `reserved2` are not used; `languageCode` is handed to the word-class library; `minimumHits` is the
   number of list hits before a content score is given; bit 0 of `options` makes the language
   complexity the average of its parts instead of their product. A null out-pointer is skipped. */
FL_EXPORT void FL_ExamineDocMid(int32_t reserved1, int32_t reserved2, int32_t languageCode, uint32_t minimumHits,
                                int32_t options, const char* text, uint8_t* status, uint8_t* porn,
                                uint8_t* unfortunate, uint8_t* swear, uint8_t* childPorn, uint8_t* bad,
                                uint8_t* trivia, uint8_t* humour, uint8_t* urgent, uint8_t* important,
                                FL_ShortString* message);

/* The export's type, for callers that load the library themselves. */
typedef void (*FL_ExamineDocMidProc)(int32_t, int32_t, int32_t, uint32_t, int32_t, const char*, uint8_t*,
                                     uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*, uint8_t*,
                                     uint8_t*, uint8_t*, FL_ShortString*);

#ifdef __cplusplus
}
#endif

#endif
