// TStringList and the TStrings routines built on it: lookups without case, sorted lists and their
// duplicates, Text and CommaText both ways, name=value lines, objects, files.
#include "rtl/StringList.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "testing/TestWorld.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// Reads each line by index through the TStrings interface only, so it works for DisplayedLines as
// well as TStringList; the vector gives the gmock matchers something to compare.
std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

// Builds an unsorted list by Add in the given order; returning it by value needs TStringList to be
// copyable or movable.
TStringList ListOf(std::initializer_list<const char*> lines)
{
    TStringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}

// Binary mode keeps CR LF exactly as written, so the byte checks see the real line ends.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(StringList, IndexOfIgnoresCaseOfAllLetters)
{
    // Each check runs once unsorted and once sorted, so the case rule is checked in both states;
    // the streamed flag names the failing pass.
    for (bool sorted : {false, true}) {
        TStringList list = ListOf({"Smith", "ÉCOLE", "Jones"});
        list.SetSorted(sorted);
        EXPECT_EQ(list.IndexOf("SMITH"), list.IndexOf("Smith")) << sorted;
        // "école" finds "ÉCOLE": lookups fold accented letters too, not only ASCII ones.
        EXPECT_GE(list.IndexOf("école"), 0) << sorted;
        // A prefix is no match: IndexOf compares whole lines.
        EXPECT_EQ(list.IndexOf("Jone"), -1) << sorted;
    }
    TStringList list = ListOf({"Smith"});
    // Heeding case, only the exact spelling is found.
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("smith"), -1);
    EXPECT_EQ(list.IndexOf("Smith"), 0);
}

TEST(StringList, SortedListKeepsOrderWhateverTheCase)
{
    TStringList list = ListOf({"cherry", "banana", "Apple", "apple pie", "10", "9"});
    list.SetSorted(true);
    // Order is by text, not number, so "10" comes before "9" and digits before letters; "Apple"
    // precedes "apple pie" as its shorter prefix.
    EXPECT_THAT(Lines(list), ElementsAre("10", "9", "Apple", "apple pie", "banana", "cherry"));
    // Add on a sorted list returns where the line landed: "avocado" sorts after "apple pie" (index
    // 3) and before "banana", so it lands at 4.
    EXPECT_EQ(list.Add("Avocado"), 4);
    EXPECT_EQ(list[4], "Avocado");

    int index = -1;
    // A failed Find still sets index to the insertion point: in 10, 9, Apple, apple pie, Avocado,
    // banana, cherry, "blueberry" belongs at 6.
    EXPECT_FALSE(list.Find("blueberry", index));
    EXPECT_EQ(index, 6);  // where it would go: before "cherry"
    // Find matches without case, so "BANANA" is found at banana's index.
    EXPECT_TRUE(list.Find("BANANA", index));
    EXPECT_EQ(index, 5);

    // Heeding case, equal letters put lower case first.
    TStringList cased = ListOf({"b", "B", "A", "a"});
    cased.SetCaseSensitive(true);
    cased.SetSorted(true);
    EXPECT_THAT(Lines(cased), ElementsAre("a", "A", "b", "B"));
}

TEST(StringList, SortedListHandlesDuplicatesAsTold)
{
    // Each case adds "Leeds", "york" and then "leeds", which equals "Leeds" without case.
    struct Case {
        TDuplicates duplicates;
        std::vector<std::string> lines;  // after adding "Leeds", "york", "leeds"
        int indexOfSecondLeeds;
    };
    // dupIgnore keeps the first spelling and Add returns the index already there; dupAccept
    // inserts the newcomer ahead of its equal, also at 0.
    const Case cases[] = {
        {TDuplicates::dupIgnore, {"Leeds", "york"}, 0},
        {TDuplicates::dupAccept, {"leeds", "Leeds", "york"}, 0},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        list.Add("Leeds");
        list.Add("york");
        EXPECT_EQ(list.Add("leeds"), c.indexOfSecondLeeds);
        EXPECT_THAT(Lines(list), ElementsAreArray(c.lines));
    }

    TStringList strict;
    strict.SetSorted(true);
    strict.SetDuplicates(TDuplicates::dupError);
    strict.Add("Leeds");
    // dupError raises EStringListError naming the rejected line; FAIL runs only if nothing was
    // thrown.
    try {
        strict.Add("LEEDS");
        FAIL() << "a duplicate was accepted";
    } catch (const EStringListError& e) {
        EXPECT_THAT(e.Message(), HasSubstr("does not allow duplicates"));
        EXPECT_THAT(e.Message(), HasSubstr("LEEDS"));
    }
    // The refused line is not left behind in the list.
    EXPECT_EQ(strict.Count(), 1);
}

TEST(StringList, SortedListRefusesLinesPutInPlace)
{
    TStringList list = ListOf({"b", "a"});
    list.SetSorted(true);
    // Insert and Put at a chosen index could break the order, so a sorted list throws and its
    // lines stay as they were.
    EXPECT_THROW(list.Insert(0, "c"), EStringListError);
    EXPECT_THROW(list.Put(0, "c"), EStringListError);
    EXPECT_THAT(Lines(list), ElementsAre("a", "b"));

    // Turning Sorted off keeps the current order and allows Insert again.
    list.SetSorted(false);
    list.Insert(0, "c");
    EXPECT_THAT(Lines(list), ElementsAre("c", "a", "b"));
}

TEST(StringList, BadIndexRaises)
{
    TStringList list = ListOf({"a"});
    // Get, Delete and PutObject accept 0 to Count-1; Insert also accepts Count.
    EXPECT_THROW(list.Get(1), EStringListError);
    EXPECT_THROW(list.Get(-1), EStringListError);
    EXPECT_THROW(list.Delete(1), EStringListError);
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
    EXPECT_THROW(list.PutObject(3, nullptr), EStringListError);
    list.Insert(1, "end");  // one past the last line is where Add would put it
    EXPECT_THAT(Lines(list), ElementsAre("a", "end"));
    try {
        list.Get(7);
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (7)");
    }
}

TEST(StringList, TextJoinsWithCrLfAndSplitsOnAnyLineEnd)
{
    // Every line, the last included, ends in CR LF, and an empty line still gets its own; an empty
    // list gives empty text.
    EXPECT_EQ(ListOf({"one", "", "three"}).Text(), "one\r\n\r\nthree\r\n");
    EXPECT_EQ(TStringList().Text(), "");

    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // CR LF, a lone LF and a lone CR each end one line; a final line end adds no empty line. In
    // "a\n\r" the LF ends "a" and the CR ends an empty line.
    const Case cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\rb\r", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"only", {"only"}},
    };
    for (const Case& c : cases) {
        // The list starts with "old" to show that SetText replaces the lines rather than
        // appending.
        TStringList list = ListOf({"old"});
        list.SetText(c.text);
        EXPECT_THAT(Lines(list), ElementsAreArray(c.lines)) << c.text;
    }
}

TEST(StringList, CommaTextQuotesWhatNeedsIt)
{
    struct Case {
        std::vector<std::string> lines;
        const char* commaText;
    };
    // Lines holding a comma, blank, tab or quote are quoted, with inner quotes doubled; an empty
    // line is quoted only where it would otherwise vanish, alone or last. Accented letters and "="
    // pass unquoted.
    const Case cases[] = {
        {{"a", "b"}, "a,b"},
        {{"Smith, John", "two words", "say \"hi\"", "tab\there"},
         "\"Smith, John\",\"two words\",\"say \"\"hi\"\"\",\"tab\there\""},
        {{"a", "", "b"}, "a,,b"},
        {{""}, "\"\""},
        {{"a", ""}, "a,\"\""},
        {{}, ""},
        {{"naïve", "x=1"}, "naïve,x=1"},
    };
    for (const Case& c : cases) {
        TStringList list;
        for (const std::string& line : c.lines) list.Add(line);
        EXPECT_EQ(list.CommaText(), c.commaText);

        // Reading the CommaText back must give the original lines, so each case also checks the
        // round trip.
        TStringList back;
        back.SetCommaText(list.CommaText());
        EXPECT_THAT(Lines(back), ElementsAreArray(c.lines)) << c.commaText;
    }
}

TEST(StringList, CommaTextSplitsOnCommasAndUnquotedBlanks)
{
    struct Case {
        const char* commaText;
        std::vector<std::string> lines;
    };
    // Outside quotes, blanks around items are skipped and a blank between words splits like a
    // comma ("d e"); ",," gives an empty line; a trailing comma adds nothing, a leading one an
    // empty first line; an unclosed quote runs to the end; text right after a closing quote starts
    // a new line; blanks alone give no lines.
    const Case cases[] = {
        {"  a, \"b c\" ,d e,,\"f\"\"g\"  ", {"a", "b c", "d", "e", "", "f\"g"}},
        {"one two", {"one", "two"}},
        {"a,", {"a"}},
        {",a", {"", "a"}},
        {"\"unclosed, quote", {"unclosed, quote"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetCommaText(c.commaText);
        EXPECT_THAT(Lines(list), ElementsAreArray(c.lines)) << c.commaText;
    }
}

TEST(StringList, NamesAndValues)
{
    // The name is the text before the first "=", the value all after it, so "Note=a=b" has value
    // "a=b"; "plain" has neither, and "=nameless" has an empty name, which Values("") finds.
    TStringList list = ListOf({"Name=Bob", "Town=Leeds", "Note=a=b", "plain", "=nameless"});
    EXPECT_EQ(list.Names(0), "Name");
    EXPECT_EQ(list.Names(2), "Note");
    EXPECT_EQ(list.ValueFromIndex(2), "a=b");
    EXPECT_EQ(list.Names(3), "");
    EXPECT_EQ(list.ValueFromIndex(3), "");
    // Values and IndexOfName match names without case; a missing name gives an empty value.
    EXPECT_EQ(list.Values("town"), "Leeds");
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.Values(""), "nameless");
    EXPECT_EQ(list.IndexOfName("NOTE"), 2);
    EXPECT_EQ(list.IndexOfName("plain"), -1);

    list.SetValue("TOWN", "York");  // in place, under the name as given
    list.SetValue("Name", "");      // an empty value removes the line
    list.SetValue("Phone", "0113");
    // "TOWN=York" took its line in place and moved to 0 only because the Name line went; a new
    // name is appended at the end.
    EXPECT_THAT(Lines(list), ElementsAre("TOWN=York", "Note=a=b", "plain", "=nameless", "Phone=0113"));
    // Emptying a name that is not there changes nothing.
    list.SetValue("absent", "");
    EXPECT_EQ(list.Count(), 5);
}

TEST(StringList, SortedListSetsValuesWhereTheyBelong)
{
    TObject tag;
    TStringList list;
    list.SetSorted(true);
    list.AddObject("b=2", &tag);
    list.Add("c=3");
    // The changed line keeps its object and the new "a=1" goes where the order puts it, so tag
    // ends at index 1 with "b=20".
    list.SetValue("b", "20");
    list.SetValue("a", "1");
    EXPECT_THAT(Lines(list), ElementsAre("a=1", "b=20", "c=3"));
    EXPECT_EQ(list.Objects(1), &tag);
    list.SetValue("c", "");
    EXPECT_THAT(Lines(list), ElementsAre("a=1", "b=20"));
}

TEST(StringList, ObjectsTravelWithTheirLines)
{
    TObject first, second;
    TStringList list;
    // AddObject pairs a pointer with the line; Add leaves it null.
    list.AddObject("first", &first);
    list.Add("middle");
    list.AddObject("second", &second);
    EXPECT_EQ(list.IndexOfObject(&second), 2);
    EXPECT_EQ(list.Objects(1), nullptr);

    // Move(0, 2) takes out the line at 0 and puts it at 2, so "first" ends last with its object.
    list.Move(0, 2);
    EXPECT_THAT(Lines(list), ElementsAre("middle", "second", "first"));
    EXPECT_EQ(list.Objects(2), &first);
    // Exchange swaps the objects along with the lines.
    list.Exchange(0, 1);
    EXPECT_THAT(Lines(list), ElementsAre("second", "middle", "first"));
    EXPECT_EQ(list.Objects(0), &second);

    TStringList copy;
    // Assign copies the pointers themselves, so the copy refers to the same objects.
    copy.Assign(list);
    EXPECT_TRUE(copy.Equals(list));
    EXPECT_EQ(copy.Objects(2), &first);
    list.Delete(0);  // the list does not own its objects: nothing is freed
    // After Delete and Clear on the source, the copy's pointers still point at the live objects.
    list.Clear();
    EXPECT_EQ(copy.Objects(0), &second);
}

TEST(StringList, AssignAddStringsAndEquals)
{
    TStringList list = ListOf({"a", "b"});
    // Adding a list to itself appends each original line once, giving a, b, a, b rather than
    // looping over what it adds.
    list.AddStrings(list);
    EXPECT_THAT(Lines(list), ElementsAre("a", "b", "a", "b"));

    TStringList sorted;
    sorted.SetSorted(true);
    sorted.Assign(list);  // a sorted target sorts what it is given and drops duplicates
    EXPECT_THAT(Lines(sorted), ElementsAre("a", "b"));

    EXPECT_FALSE(ListOf({"a"}).Equals(ListOf({"A"})));  // equality heeds case
    EXPECT_TRUE(ListOf({"a", "b"}).Equals(ListOf({"a", "b"})));

    // The copy constructor carries Sorted over, so "0" is added at the front.
    TStringList copied(sorted);
    EXPECT_TRUE(copied.Sorted());
    EXPECT_EQ(copied.Add("0"), 0);
}

// A list that keeps its lines elsewhere, as a memo or a combo box does, and counts its redraws.
class DisplayedLines : public TStrings {
public:
    // These overrides are all the storage TStrings needs; every text routine tested below works
    // over them.
    int Count() const override { return static_cast<int>(lines.size()); }
    const std::string& Get(int index) const override { return lines.at(index); }
    void Put(int index, const std::string& text) override { lines.at(index) = text; }
    // Objects are not kept: GetObject always gives null and PutObject drops the pointer.
    TObject* GetObject(int) const override { return nullptr; }
    void PutObject(int, TObject*) override {}
    void Insert(int index, const std::string& text) override { lines.insert(lines.begin() + index, text); }
    void Delete(int index) override { lines.erase(lines.begin() + index); }
    void Clear() override { lines.clear(); }

    std::vector<std::string> lines;
    // Every SetUpdateState call, in order, so the test can see how batches were reported.
    std::vector<bool> updateStates;

protected:
    void SetUpdateState(bool updating) override { updateStates.push_back(updating); }
};

TEST(StringList, AnyStorageGetsTheWholeInterface)
{
    DisplayedLines memo;
    memo.BeginUpdate();
    memo.SetText("Name=Ann\r\nTown=Hull\r\n");  // nested batches report only the outer one
    // The CommaText of the two lines is "Name=Ann,Town=Hull", needing no quotes, so appending
    // ",Extra" gives three lines.
    memo.SetCommaText(memo.CommaText() + ",Extra");
    memo.EndUpdate();
    EXPECT_THAT(memo.updateStates, ElementsAre(true, false));
    EXPECT_THAT(memo.lines, ElementsAre("Name=Ann", "Town=Hull", "Extra"));
    // Values and IndexOf come from TStrings itself and still ignore case.
    EXPECT_EQ(memo.Values("TOWN"), "Hull");
    EXPECT_EQ(memo.IndexOf("extra"), 2);
}

TEST(StringList, SavesWithCrLfAndLoadsAnyLineEnds)
{
    const std::string path = TestWorld::Path("lists/names.txt");
    // SaveToFile ends every line, the last too, with CR LF and writes nothing before the first.
    ListOf({"Ann", "Bob"}).SaveToFile(path);
    EXPECT_EQ(ReadBytes(path), "Ann\r\nBob\r\n");

    {
        std::ofstream out(path, std::ios::binary);
        // A UTF-8 byte order mark and LF ends: LoadFromFile drops the mark and splits on LF.
        out << "\xEF\xBB\xBF" << "Zoë\nYann\n";
    }
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_THAT(Lines(list), ElementsAre("Zoë", "Yann"));

    // A missing file raises EFOpenError and an uncreatable path EFCreateError; after both, the
    // list still holds what it loaded.
    EXPECT_THROW(list.LoadFromFile(TestWorld::Path("absent.txt")), EFOpenError);
    EXPECT_THROW(list.SaveToFile(TestWorld::Folder() + "no folder/list.txt"), EFCreateError);
    EXPECT_THAT(Lines(list), ElementsAre("Zoë", "Yann"));
}

TEST(StringList, FailedSaveLeavesNoHalfWrittenFile)
{
    // A folder stands where the file should go: the new file is written beside it, the rename
    // fails, and the new file is removed again.
    const std::string folder = TestWorld::Path("out/");
    const std::string target = TestWorld::Path("out/list.txt/inside");
    // Puts a file inside a folder called list.txt, so a plain file cannot take that name.
    std::ofstream(target) << "kept";
    EXPECT_THROW(ListOf({"new"}).SaveToFile(folder + "list.txt"), EFCreateError);
    // Only the list.txt folder is left in out/: no temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    // What was inside the folder is untouched.
    EXPECT_EQ(ReadBytes(target), "kept");
}
