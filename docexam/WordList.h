// Word lists as the examiner keeps them: upper-case words between spaces, with a space at each
// end, so that a word is in a list exactly when " " + word + " " occurs in its text. The rating
// and the tokeniser ask for every word of a text which of their lists hold it, so WordLists keeps
// the words of a group of lists packed into numbers in a small hash table, and answers in one
// look-up what the plain search of each list's text would answer.
#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace DocExam {

// A plain substring search of the padded word in the padded list.
bool ListHolds(std::string_view list, std::string_view paddedWord);

// " " + word + " ", into a string the caller reuses.
void PadWord(std::string& padded, std::string_view word);

// Up to 32 lists; list i answers with bit i.
class WordLists {
public:
    WordLists() = default;
    // Each text holds its words between spaces; any number of spaces is allowed.
    explicit WordLists(std::initializer_list<std::string_view> texts);
    explicit WordLists(const std::vector<std::string>& texts);

    // The lists whose padded text holds " " + word + " ", one bit each.
    std::uint32_t Find(std::string_view word) const;
    // " " + text i + " ".
    const std::string& PaddedText(std::size_t list) const { return padded_[list]; }

private:
    // Up to sixteen characters of a word in two numbers, and the lists that hold it.
    struct Entry {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint32_t lists = 0;
    };
    static constexpr std::size_t KeyLength = 16;
    // False for a word that has no key: empty, too long, or holding a space or a zero byte.
    static bool KeyOf(std::string_view word, Entry& key);

    static std::size_t Hash(const Entry& key);
    void Add(std::string_view text, std::vector<Entry>& entries);
    void Build(const std::vector<Entry>& entries);

    std::vector<std::string> padded_;
    // Open addressing, at most half full; an empty slot has no lists. Every keyed word of any list
    // has one slot with the bits of all its lists.
    std::vector<Entry> slots_;
    std::size_t mask_ = 0;
};

}  // namespace DocExam
