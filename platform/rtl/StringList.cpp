// TStrings, built on the storage a concrete list gives it, and TStringList, which stores its own
// lines. Text, CommaText and the name=value routines follow the original's rules, so that lists
// written by one side read back the same on the other.
#include "rtl/StringList.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/FileAccess.h"
#include "rtl/SysUtils.h"

namespace {

// Any byte up to and including the space counts as blank, control characters too. The cast to
// unsigned char keeps bytes above 127, such as the parts of UTF-8 letters, from counting as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// An item of CommaText goes in quotes when it holds a blank, a control character, a quote or a
// comma. An empty item is written bare between commas, as the original did; only an empty last
// item is quoted, because a trailing comma would read back as no item at all.
bool NeedsQuotes(const std::string& item, bool last)
{
    if (item.empty()) return last;
    // Only ASCII blanks, quotes and commas force quotes. An accented UTF-8 letter alone leaves the
    // item bare.
    return std::any_of(item.begin(), item.end(), [](char c) { return IsBlank(c) || c == '"' || c == ','; });
}

}  // namespace

// ---- TStrings ----

int TStrings::Add(const std::string& text)
{
    // Appends at Count() through the virtual Insert. TStringList overrides Add, so there a sorted
    // list places the line itself instead.
    const int index = Count();
    Insert(index, text);
    return index;
}

// The object is stored at the index Add reports, not at the end. In a sorted TStringList it
// therefore lands beside its line's sorted position.
int TStrings::AddObject(const std::string& text, TObject* object)
{
    const int index = Add(text);
    PutObject(index, object);
    return index;
}

void TStrings::InsertObject(int index, const std::string& text, TObject* object)
{
    Insert(index, text);
    PutObject(index, object);
}

// The default comparison ignores case across all letters. IndexOf, IndexOfName and TStringList's
// sorting all go through this virtual hook.
int TStrings::CompareStrings(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b); }

// Linear scan that returns the first match under CompareStrings, so a case-sensitive TStringList
// finds only exact case.
int TStrings::IndexOf(const std::string& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), text) == 0) return i;
    return -1;
}

// Each line splits at its first '='. Lines without '=' never match, and an empty name matches a
// line that starts with '='. The scan is linear even in a sorted list.
int TStrings::IndexOfName(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const std::string& line = Get(i);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && CompareStrings(line.substr(0, equals), name) == 0) return i;
    }
    return -1;
}

// Compares pointers only. Passing nullptr finds the first line that carries no object.
int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

// Text and object are copied before Delete because Get returns a reference into storage that
// Delete changes. `to` is taken after the removal: Move(0, 2) on [a, b, c] gives [b, c] and then
// [b, c, a].
void TStrings::Move(int from, int to)
{
    if (from == to) return;
    BeginUpdate();
    const std::string text = Get(from);
    TObject* object = GetObject(from);
    Delete(from);
    InsertObject(to, text, object);
    EndUpdate();
}

// a's line is saved before it is overwritten, so Exchange(i, i) leaves the line as it was.
void TStrings::Exchange(int a, int b)
{
    BeginUpdate();
    const std::string text = Get(a);
    TObject* object = GetObject(a);
    Put(a, Get(b));
    PutObject(a, GetObject(b));
    Put(b, text);
    PutObject(b, object);
    EndUpdate();
}

// Without this guard, Clear would empty the source before AddStrings read it.
void TStrings::Assign(const TStrings& source)
{
    if (&source == this) return;
    BeginUpdate();
    Clear();
    AddStrings(source);
    EndUpdate();
}

void TStrings::AddStrings(const TStrings& source)
{
    BeginUpdate();
    const int count = source.Count();  // adding a list to itself adds each line once
    // Objects are copied as pointers, so both lists then refer to the same objects.
    for (int i = 0; i < count; ++i) AddObject(source.Get(i), source.GetObject(i));
    EndUpdate();
}

// Lines compare by bytes with !=, not CompareStrings, so a difference in case makes lists unequal.
// Objects are not compared.
bool TStrings::Equals(const TStrings& other) const
{
    if (Count() != other.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

// Every line gets its own CR LF, so [a, b] gives "a\r\nb\r\n". A list holding one empty line gives
// "\r\n", while an empty list gives "".
std::string TStrings::Text() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}

void TStrings::SetText(const std::string& text)
{
    BeginUpdate();
    Clear();
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", position);
        // When no break is left, end is npos and substr clamps the length, which takes the rest of
        // the text.
        Add(text.substr(position, end - position));
        if (end == std::string::npos) break;
        position = end + 1;
        // CR LF counts as one break, but LF CR is two. "a\n\nb" gives [a, "", b], and a break at
        // the very end adds no line because the loop stops at the end of the text.
        if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
    }
    EndUpdate();
}

std::string TStrings::CommaText() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        const std::string& item = Get(i);
        if (i > 0) text += ',';
        // AnsiQuotedStr doubles the inner quotes. [a b, c] gives "a b",c, and [say "hi"] gives
        // "say ""hi""".
        text += NeedsQuotes(item, i == Count() - 1) ? AnsiQuotedStr(item, '"') : item;
    }
    return text;
}

// Trace of "a,,b": a, then an empty item (the scan stops at once on the comma), then b. The
// trailing comma in "a," ends the loop with only [a]. Unquoted text splits at blanks, so "a b"
// gives two items, and empty text gives an empty list.
void TStrings::SetCommaText(const std::string& text)
{
    BeginUpdate();
    Clear();
    std::size_t p = 0;
    const auto skipBlanks = [&] {
        while (p < text.size() && IsBlank(text[p])) ++p;
    };
    skipBlanks();
    while (p < text.size()) {
        if (text[p] == '"') {
            // AnsiExtractQuotedStr moves p past the closing quote. Text directly after it, as in
            // "a"b, starts a new item with no comma needed.
            Add(AnsiExtractQuotedStr(text, p, '"'));
        } else {
            const std::size_t start = p;
            while (p < text.size() && !IsBlank(text[p]) && text[p] != ',') ++p;
            Add(text.substr(start, p - start));
        }
        skipBlanks();
        if (p < text.size() && text[p] == ',') {
            ++p;
            skipBlanks();
        }
    }
    EndUpdate();
}

std::string TStrings::Names(int index) const
{
    const std::string& line = Get(index);
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string TStrings::ValueFromIndex(int index) const
{
    // A negative index gives an empty value, so Values returns "" for a missing name without
    // raising.
    if (index < 0) return {};
    const std::string& line = Get(index);
    const std::size_t equals = line.find('=');
    // The value is everything after the first '=', so it may itself hold '=' signs.
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

// A missing name and an empty value both read back as "".
std::string TStrings::Values(const std::string& name) const { return ValueFromIndex(IndexOfName(name)); }

void TStrings::SetValue(const std::string& name, const std::string& value)
{
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
    } else if (index >= 0) {
        // The line is rebuilt from the name as passed, so its case replaces the case the line had
        // before.
        Put(index, name + "=" + value);
    } else {
        Add(name + "=" + value);
    }
}

void TStrings::LoadFromFile(const std::string& fileName)
{
    std::string bytes = FileAccess::ReadAll(fileName);
    // The UTF-8 byte-order mark is stripped before splitting, so it does not stay at the front of
    // the first line.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    SetText(bytes);
}

void TStrings::SaveToFile(const std::string& fileName) const { FileAccess::WriteAll(fileName, Text()); }

void TStrings::BeginUpdate()
{
    // Calls nest; only the outermost BeginUpdate and its matching EndUpdate reach SetUpdateState.
    if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes below zero.
    if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

// ---- TStringList ----

TStringList::TStringList(const TStringList& other)
    : TStrings(), lines_(other.lines_), sorted_(other.sorted_), caseSensitive_(other.caseSensitive_),
      duplicates_(other.duplicates_)
{
}

// The update count stays as it is; the objects are shared as pointers.
TStringList& TStringList::operator=(const TStringList& other)
{
    lines_ = other.lines_;
    sorted_ = other.sorted_;
    caseSensitive_ = other.caseSensitive_;
    duplicates_ = other.duplicates_;
    return *this;
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::Get(int index) const
{
    CheckIndex(index);
    return lines_[index].text;
}

void TStringList::Put(int index, const std::string& text)
{
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index);
    lines_[index].text = text;
}

TObject* TStringList::GetObject(int index) const
{
    CheckIndex(index);
    return lines_[index].object;
}

void TStringList::PutObject(int index, TObject* object)
{
    CheckIndex(index);
    lines_[index].object = object;
}

void TStringList::Insert(int index, const std::string& text)
{
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    // Count() itself is allowed and appends; any index outside 0..Count() raises through
    // CheckIndex.
    if (index < 0 || index > Count()) CheckIndex(index);
    lines_.insert(lines_.begin() + index, Line{text});
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    lines_.erase(lines_.begin() + index);
}

int TStringList::Add(const std::string& text)
{
    if (!sorted_) {
        lines_.push_back(Line{text});
        return Count() - 1;
    }
    int index;
    // Find gives the position of the first equal line, or where the text belongs. With dupAccept,
    // a duplicate is inserted ahead of the lines equal to it.
    if (Find(text, index)) {
        if (duplicates_ == TDuplicates::dupIgnore) return index;
        if (duplicates_ == TDuplicates::dupError)
            throw EStringListError("String list does not allow duplicates (\"" + text + "\")");
    }
    lines_.insert(lines_.begin() + index, Line{text});
    return index;
}

int TStringList::IndexOf(const std::string& text) const
{
    if (!sorted_) return TStrings::IndexOf(text);
    int index;
    return Find(text, index) ? index : -1;
}

// Binary search over lines kept in CompareStrings order. With [a, c], Find("b") sets index to 1
// and returns false.
bool TStringList::Find(const std::string& text, int& index) const
{
    // The first line that is not less than the text: with duplicates, the first of them.
    const auto at = std::partition_point(lines_.begin(), lines_.end(),
                                         [&](const Line& line) { return CompareStrings(line.text, text) < 0; });
    index = static_cast<int>(at - lines_.begin());
    return at != lines_.end() && CompareStrings(at->text, text) == 0;
}

void TStringList::Sort()
{
    // The stable sort keeps equal lines in their current order, and each object moves with its
    // line.
    std::stable_sort(lines_.begin(), lines_.end(),
                     [&](const Line& a, const Line& b) { return CompareStrings(a.text, b.text) < 0; });
}

void TStringList::SetSorted(bool sorted)
{
    // Turning sorting off keeps the present order; turning it on sorts once.
    if (sorted && !sorted_) Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    // The order can change with case sensitivity ("B" against "a"), so a sorted list sorts again.
    if (sorted_) Sort();
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const
{
    // AnsiCompareStr puts lower case first among lines whose letters are the same.
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::SetValue(const std::string& name, const std::string& value)
{
    // A sorted list cannot take a line in place: the changed line goes where it sorts.
    const int index = sorted_ ? IndexOfName(name) : -1;
    if (index < 0) {
        TStrings::SetValue(name, value);
        return;
    }
    // Deleting the line and adding it again puts the changed line where it sorts, and its object
    // goes with it. An empty value drops both.
    TObject* object = lines_[index].object;
    Delete(index);
    if (!value.empty()) AddObject(name + "=" + value, object);
}
