// Word lists (WordList.h): the plain search of a padded word in a padded list, and the hash table
// of keys that answers the same question faster. A word of more than sixteen characters has no key, nor
// has the empty word or one holding a space or a zero byte; those are looked for with the plain
// search in every list, so that every answer is the plain search's.
#include "docexam/WordList.h"

#include <algorithm>
#include <cstring>

namespace DocExam {

bool ListHolds(std::string_view list, std::string_view paddedWord)
{
    return paddedWord.size() <= list.size() &&
           memmem(list.data(), list.size(), paddedWord.data(), paddedWord.size()) != nullptr;
}

void PadWord(std::string& padded, std::string_view word)
{
    padded.assign(1, ' ');
    padded += word;
    padded += ' ';
}

WordLists::WordLists(std::initializer_list<std::string_view> texts)
{
    std::vector<Entry> entries;
    for (std::string_view text : texts) Add(text, entries);
    Build(entries);
}

WordLists::WordLists(const std::vector<std::string>& texts)
{
    std::vector<Entry> entries;
    for (const std::string& text : texts) Add(text, entries);
    Build(entries);
}

void WordLists::Add(std::string_view text, std::vector<Entry>& entries)
{
    const auto bit = std::uint32_t{1} << padded_.size();
    std::string& padded = padded_.emplace_back();
    PadWord(padded, text);
    for (std::size_t start = padded.find_first_not_of(' '); start != std::string::npos;
         start = padded.find_first_not_of(' ', start)) {
        const std::size_t end = padded.find(' ', start);
        Entry entry;
        if (KeyOf(std::string_view(padded).substr(start, end - start), entry)) {
            entry.lists = bit;
            entries.push_back(entry);
        }
        start = end;
    }
}

void WordLists::Build(const std::vector<Entry>& entries)
{
    std::size_t size = 16;
    while (size < 2 * entries.size()) size *= 2;
    slots_.assign(size, Entry{});
    mask_ = size - 1;
    for (const Entry& e : entries) {
        std::size_t at = Hash(e) & mask_;
        while (slots_[at].lists != 0 && !(slots_[at].head == e.head && slots_[at].tail == e.tail))
            at = (at + 1) & mask_;
        slots_[at].head = e.head;
        slots_[at].tail = e.tail;
        slots_[at].lists |= e.lists;
    }
}

std::size_t WordLists::Hash(const Entry& key)
{
    const std::uint64_t mixed = (key.head ^ (key.tail * 0x9E3779B97F4A7C15u)) * 0xFF51AFD7ED558CCDu;
    return static_cast<std::size_t>(mixed >> 32);
}

bool WordLists::KeyOf(std::string_view word, Entry& key)
{
    if (word.empty() || word.size() > KeyLength) return false;
    char bytes[KeyLength] = {};
    std::memcpy(bytes, word.data(), word.size());
    for (std::size_t i = 0; i < word.size(); ++i)
        if (bytes[i] == ' ' || bytes[i] == 0) return false;
    std::memcpy(&key.head, bytes, 8);
    std::memcpy(&key.tail, bytes + 8, 8);
    return true;
}

std::uint32_t WordLists::Find(std::string_view word) const
{
    if (Entry key; KeyOf(word, key)) {
        if (slots_.empty()) return 0;
        for (std::size_t at = Hash(key) & mask_;; at = (at + 1) & mask_) {
            const Entry& slot = slots_[at];
            if (slot.lists == 0) return 0;
            if (slot.head == key.head && slot.tail == key.tail) return slot.lists;
        }
    }
    std::string padded;
    PadWord(padded, word);
    std::uint32_t lists = 0;
    for (std::size_t i = 0; i < padded_.size(); ++i)
        if (ListHolds(padded_[i], padded)) lists |= std::uint32_t{1} << i;
    return lists;
}

}  // namespace DocExam
