// Word lists as the examiner keeps them: upper-case words between single spaces, with a space at
// each end, so that a word is in a list exactly when " " + word + " " occurs in it.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace DocExam {

// A plain substring search of the padded word in the padded list.
inline bool ListHolds(std::string_view list, std::string_view paddedWord)
{
    return memmem(list.data(), list.size(), paddedWord.data(), paddedWord.size()) != nullptr;
}

// " " + word + " ", into a string the caller reuses.
inline void PadWord(std::string& padded, std::string_view word)
{
    padded.assign(1, ' ');
    padded += word;
    padded += ' ';
}

}  // namespace DocExam
