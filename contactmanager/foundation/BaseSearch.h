// TBaseSearch: the fast substring search of the unit Searches, shared by TTextSearch (a text in
// memory) and TFileSearch (a whole file, mapped). The mail search, the mail thread and the HTML
// helpers look for a word in many texts with one searcher: the skip table is built once per
// pattern and case mode, and a new text or file costs only its SetText or Filename.
//
// The method is Boyer-Moore-Horspool over bytes with a 256-entry skip table, by default without
// regard to letter case. The buffer is never copied: it stays the caller's (TTextSearch) or the
// file's mapped view (TFileSearch).
//
// Results count as the system's callers expect them: -1 when nothing is found, otherwise the
// 0-based offset of the match plus 2 (the 1-based position of its first byte plus one). Callers
// take any result other than -1 as found, subtract 1 for the match's 1-based position, and may
// hand a result on to FindFrom to look further: FindFrom(n) places the pattern's last byte at
// offset n. (So a result handed on finds the same match again for a pattern of three bytes or
// more; the next match of the same pattern is FindFrom(result - 2 + length).)
//
// Letter case: text is UTF-8. ASCII letters fold through the lower-case map of single bytes (what
// the run time's lower-casing gives a one-byte text); a pattern holding other letters ("Müller",
// "ÉTÉ") is compared code point by code point without regard to case, as AnsiLowerCase has it, for
// matches of the pattern's own length in bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vcl/Component.h"

class TBaseSearch : public TComponent {
public:
    explicit TBaseSearch(TComponent* owner);

    const std::string& Pattern() const { return pattern_; }
    void SetPattern(const std::string& text);
    // Off by default, and no caller switches it on: bytes are then compared as they are. Both
    // modes give the same result for the same match.
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);

    // Searches from the start of the buffer.
    int Find();
    // Searches with the pattern's last byte first placed at buffer offset n (0-based); an n below
    // the pattern's length - 1 searches from the start.
    int FindFrom(int n);

protected:
    // The bytes searched from now on; none when start is null, or length below 1 or so large that
    // a result would not fit an integer.
    void SetBuffer(const char* start, int length);

private:
    void BuildCaseMap();
    void BuildSkipTable();
    int Search();
    bool MatchesAt(const unsigned char* first) const;

    const unsigned char* bufferStart_ = nullptr;
    int bufferLength_ = 0;
    const unsigned char* position_ = nullptr;  // the byte under the pattern's last byte
    const unsigned char* bufferEnd_ = nullptr;
    std::string pattern_;
    int patternLength_ = 0;
    bool tableValid_ = false;
    bool caseSensitive_ = false;
    int shiftOnMismatch_ = 0;
    // The shift for each buffer byte under the pattern's last byte, indexed by the raw byte: the
    // case map is folded in, so a step costs one lookup.
    std::array<int, 256> skipTable_{};
    std::array<unsigned char, 256> lowerCase_{};
    std::string comparedPattern_;  // the pattern through the lower-case map, unless CaseSensitive
    bool patternBeyondAscii_ = false;
};
