// The Horspool search of TBaseSearch; see BaseSearch.h.
#include "foundation/BaseSearch.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "rtl/CaseFolding.h"

namespace {

// The skip table's key of a byte without regard to case. Bytes of UTF-8 sequences all share one
// key: the upper and lower case of a letter beyond ASCII differ in bytes that no single-byte map
// pairs up ("É" is C3 89, "é" C3 A9; "Ÿ" C5 B8, "ÿ" C3 BF), so any of them may stand under any
// of the pattern's. A pattern of ASCII has no byte of that key and keeps its full shifts.
constexpr unsigned char SequenceKey = 0x80;

}  // namespace

TBaseSearch::TBaseSearch(TComponent* owner) : TComponent(owner)
{
    BuildCaseMap();
}

void TBaseSearch::BuildCaseMap()
{
    // Entry b: the first byte of the run time's lower case of the one-byte text b. A lone byte
    // from 0x80 up is no character of UTF-8 and stays as it is.
    for (int b = 0; b < 256; ++b) {
        const std::string lower = CaseFolding::Lower(std::string(1, static_cast<char>(b)));
        lowerCase_[b] = static_cast<unsigned char>(lower.empty() ? b : lower[0]);
    }
}

void TBaseSearch::SetPattern(const std::string& text)
{
    if (text == pattern_) return;
    pattern_ = text;
    patternLength_ = static_cast<int>(text.size());
    tableValid_ = false;
}

void TBaseSearch::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    tableValid_ = false;
}

void TBaseSearch::SetBuffer(const char* start, int length)
{
    bufferStart_ = nullptr;
    bufferLength_ = 0;
    bufferEnd_ = nullptr;
    position_ = nullptr;
    // The result of a match at the last byte (its offset + 2) must fit an integer too.
    if (start && length >= 1 && length < std::numeric_limits<int>::max()) {
        bufferStart_ = reinterpret_cast<const unsigned char*>(start);
        bufferLength_ = length;
        bufferEnd_ = bufferStart_ + length;
    }
}

void TBaseSearch::BuildSkipTable()
{
    const int m = patternLength_;
    const auto* pattern = reinterpret_cast<const unsigned char*>(pattern_.data());
    auto key = [this](unsigned char b) -> unsigned char {
        if (caseSensitive_) return b;
        return b < 0x80 ? lowerCase_[b] : SequenceKey;
    };

    std::array<int, 256> byKey;
    byKey.fill(m);
    for (int i = 0; i < m - 1; ++i) byKey[key(pattern[i])] = m - 1 - i;  // a later occurrence wins
    shiftOnMismatch_ = byKey[key(pattern[m - 1])];
    byKey[key(pattern[m - 1])] = 0;
    for (int b = 0; b < 256; ++b) skipTable_[b] = byKey[key(static_cast<unsigned char>(b))];

    comparedPattern_ = pattern_;
    patternBeyondAscii_ = false;
    if (!caseSensitive_) {
        for (char& c : comparedPattern_) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x80) patternBeyondAscii_ = true;
            c = static_cast<char>(lowerCase_[b]);
        }
    }
    tableValid_ = true;
}

int TBaseSearch::Find()
{
    return FindFrom(0);
}

int TBaseSearch::FindFrom(int n)
{
    const int offset = std::max({n, patternLength_ - 1, 0});
    // Past the end counts as the end, so that the position never points beyond the buffer.
    if (bufferStart_) position_ = offset < bufferLength_ ? bufferStart_ + offset : bufferEnd_;
    return Search();
}

bool TBaseSearch::MatchesAt(const unsigned char* first) const
{
    const int m = patternLength_;
    if (caseSensitive_) return std::memcmp(first, pattern_.data(), m) == 0;
    const auto* compared = reinterpret_cast<const unsigned char*>(comparedPattern_.data());
    for (int i = 0; i < m; ++i) {
        if (lowerCase_[first[i]] == compared[i]) continue;
        // Bytes differ: for a pattern of ASCII that settles it; a pattern with other letters is
        // compared as characters, over exactly the window's bytes.
        if (!patternBeyondAscii_) return false;
        const std::string_view window(reinterpret_cast<const char*>(first), m);
        return CaseFolding::MatchIgnoringCase(window, 0, pattern_) == static_cast<std::size_t>(m);
    }
    return true;
}

int TBaseSearch::Search()
{
    const int m = patternLength_;
    if (m == 0 || !bufferStart_) return -1;
    if (!tableValid_) BuildSkipTable();
    // A pattern longer than the buffer cannot be in it. (One exactly as long can: it is the whole
    // buffer or nothing.)
    if (m > bufferLength_) position_ = bufferEnd_;
    if (position_ >= bufferEnd_) {
        position_ = bufferEnd_;
        return -1;
    }

    const unsigned char* position = position_;
    const unsigned char* const end = bufferEnd_;
    const int* const skip = skipTable_.data();
    while (position < end) {
        // The skip loop: the whole cost of a search that finds nothing. The end is compared as an
        // offset, so that a shift past it never forms a pointer beyond the buffer.
        int s = skip[*position];
        while (s != 0) {
            if (s >= end - position) {
                position_ = end;
                return -1;
            }
            position += s;
            s = skip[*position];
        }
        const unsigned char* first = position - (m - 1);
        if (MatchesAt(first)) {
            const int result = static_cast<int>(first - bufferStart_) + 2;
            position_ = end - position > m ? position + m : end;
            return result;
        }
        if (shiftOnMismatch_ >= end - position) break;
        position += shiftOnMismatch_;
    }
    position_ = end;
    return -1;
}
