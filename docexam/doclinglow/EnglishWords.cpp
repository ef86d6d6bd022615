// English word data for the word-class library. The lists are small on purpose: they serve the
// document examiner, which asks for function words, stop words and abbreviations, and uses the
// suffix rules only to label words.
#include "EnglishWords.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <iterator>

namespace EnglishWords {

namespace {

// All entries are lower case and at most LongestStopWord characters (checked below); KeyOf lowers
// letters, so "The" and "THE" find "the".
constexpr std::string_view stopWordsAsWritten[] = {
    "a", "able", "about", "above", "across", "actually", "after", "afterwards", "again", "against",
    "ago", "ah", "all", "almost", "alone", "along", "already", "also", "although", "always", "am",
    "amid", "among", "amongst", "an", "and", "another", "any", "anybody", "anyhow", "anyone",
    "anything", "anyway", "anywhere", "are", "aren", "around", "as", "at", "away", "back", "be",
    "became", "because", "become", "becomes", "been", "before", "beforehand", "behind", "being",
    "below", "beneath", "beside", "besides", "between", "beyond", "both", "but", "by", "came", "can",
    "cannot", "come", "comes", "could", "couldn", "d", "did", "didn", "do", "does", "doesn", "doing",
    "don", "done", "down", "during", "each", "eg", "either", "else", "elsewhere", "enough", "et",
    "etc", "even", "ever", "every", "everybody", "everyone", "everything", "everywhere", "except",
    "few", "for", "former", "formerly", "from", "further", "get", "gets", "getting", "give", "given",
    "gives", "go", "goes", "going", "gone", "got", "gotten", "had", "hadn", "has", "hasn", "have",
    "haven", "having", "he", "hello", "hence", "her", "here", "hereby", "herein", "hers", "herself",
    "hey", "hi", "him", "himself", "his", "how", "however", "i", "ie", "if", "in", "indeed", "inside",
    "instead", "into", "is", "isn", "it", "its", "itself", "just", "last", "later", "latter", "least",
    "less", "let", "lets", "like", "ll", "m", "made", "make", "makes", "many", "may", "maybe", "me",
    "meanwhile", "might", "mine", "more", "moreover", "most", "mostly", "much", "must", "my",
    "myself", "namely", "near", "nearly", "neither", "never", "nevertheless", "next", "no",
    "nobody", "none", "nonetheless", "nor", "not", "nothing", "now", "nowhere", "of", "off", "often",
    "oh", "ok", "okay", "on", "once", "one", "only", "onto", "or", "other", "others", "otherwise",
    "our", "ours", "ourselves", "out", "outside", "over", "overall", "own", "per", "perhaps",
    "please", "plus", "quite", "rather", "re", "really", "s", "said", "same", "say", "says", "see",
    "seem", "seemed", "seems", "several", "shall", "she", "should", "shouldn", "since", "so", "some",
    "somebody", "somehow", "someone", "something", "sometimes", "somewhere", "soon", "still", "such",
    "t", "than", "that", "the", "their", "theirs", "them", "themselves", "then", "there",
    "thereafter", "thereby", "therefore", "therein", "these", "they", "this", "those", "though",
    "through", "throughout", "thus", "till", "to", "together", "too", "toward", "towards", "under",
    "unless", "until", "unto", "up", "upon", "us", "ve", "very", "via", "was", "wasn", "we", "well",
    "were", "weren", "what", "whatever", "when", "whenever", "where", "whereas", "whereby",
    "wherein", "wherever", "whether", "which", "while", "whilst", "who", "whoever", "whole", "whom",
    "whose", "why", "will", "with", "within", "without", "won", "would", "wouldn", "yes", "yet",
    "you", "your", "yours", "yourself", "yourselves",
};

// The most characters a WordKey holds: eight in head and four in tail. IsNoiseWord refuses longer
// words before keying them.
constexpr std::size_t LongestStopWord = 12;

// Only the ASCII letters change; every other byte, accented letters included, passes through
// unchanged.
constexpr char UpperLetter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }
constexpr char LowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

// A word of up to twelve characters packed into two numbers, without regard to case, so that a
// look-up compares numbers rather than texts.
struct WordKey {
    // Byte i of the lower-cased word sits at bits 8*i of head for i below 8, and of tail for i
    // from 8 to 11.
    std::uint64_t head = 0;
    std::uint32_t tail = 0;
    // The defaulted comparison supplies the == and != that the table's probing uses.
    constexpr auto operator<=>(const WordKey&) const = default;
};

// For example "Of" gives head 0x666F ('o' in the low byte, 'f' above it) and tail 0, the same key
// as "of" or "OF".
constexpr WordKey KeyOf(std::string_view word)
{
    WordKey key;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(LowerLetter(word[i]));
        if (i < 8) key.head |= std::uint64_t{c} << (8 * i);
        else key.tail |= std::uint32_t{c} << (8 * (i - 8));
    }
    return key;
}

// Mixes tail into head and keeps the upper 32 bits of the 64-bit product; the table then reduces
// it modulo StopWordSlots.
constexpr std::size_t HashOf(const WordKey& key)
{
    const std::uint64_t mixed = (key.head ^ (std::uint64_t{key.tail} * 0x9E3779B97F4A7C15u)) * 0xFF51AFD7ED558CCDu;
    return static_cast<std::size_t>(mixed >> 32);
}

// The stop words in a hash table the compiler fills (open addressing, under a third full; an
// empty slot holds the key of no word).
constexpr std::size_t StopWordSlots = 1024;
// Evaluated at compile time: each word goes to its hash slot or the next free one, wrapping at the
// end. A word already present stops on its own slot, so duplicates take one slot.
constexpr auto stopWords = [] {
    std::array<WordKey, StopWordSlots> slots{};
    for (std::string_view word : stopWordsAsWritten) {
        const WordKey key = KeyOf(word);
        std::size_t at = HashOf(key) % StopWordSlots;
        while (slots[at] != WordKey{} && slots[at] != key) at = (at + 1) % StopWordSlots;
        slots[at] = key;
    }
    return slots;
}();
// Keeping the table under a third full leaves empty slots, which IsNoiseWord's probe loop needs in
// order to end on a missing word.
static_assert(std::size(stopWordsAsWritten) * 3 < StopWordSlots);
static_assert(std::ranges::all_of(stopWordsAsWritten, [](std::string_view w) { return w.size() <= LongestStopWord; }));

// As they are written; an entry in lower case also matches with its first letter capitalised.
constexpr std::string_view abbreviations[] = {
    // titles
    "Mr", "Mrs", "Ms", "Messrs", "Dr", "Prof", "Rev", "Revd", "Hon", "Sr", "Jr", "St", "Fr", "Capt",
    "Col", "Gen", "Lt", "Sgt", "Cpl", "Maj", "Adm", "Gov", "Sen", "Rep", "Pres", "Supt", "Insp",
    // companies and addresses
    "Ltd", "Inc", "Co", "Corp", "Plc", "Bros", "Dept", "Assn", "Assoc", "Est", "Mfg", "Ave", "Rd",
    "Blvd", "Sq", "Ln", "Mt", "Ft", "Apt", "Bldg",
    // months and days
    "Jan", "Feb", "Mar", "Apr", "Jun", "Jul", "Aug", "Sep", "Sept", "Oct", "Nov", "Dec", "Mon", "Tue",
    "Tues", "Wed", "Thu", "Thur", "Thurs", "Fri", "Sat", "Sun",
    // references in running text
    "No", "Nos", "Vol", "Vols", "Fig", "Figs", "Ref", "Tel", "Fax", "Ext", "Encl", "Enc", "Pp",
    "approx", "etc", "vs", "viz", "cf", "eg", "ie", "al", "esp", "incl", "misc",
};

// The length of the longest entries, "Messrs" and "approx"; every form is stored in an array of
// this size.
constexpr std::size_t LongestAbbreviation = 6;

// The abbreviations as written, with the capitalised form of those written in lower case, sorted.
constexpr auto abbreviationForms = [] {
    // Entries starting with a lower-case letter each gain a capitalised twin, so the array needs
    // this many extra places.
    constexpr std::size_t lower = std::ranges::count_if(abbreviations, [](std::string_view a) { return a[0] >= 'a'; });
    // Shorter forms are padded with zero bytes, so arrays compare like their texts: "Sr" sorts
    // before "St", and "Mr" before "Mrs".
    std::array<std::array<char, LongestAbbreviation>, std::size(abbreviations) + lower> spelled{};
    std::size_t n = 0;
    for (std::string_view a : abbreviations) {
        std::ranges::copy(a, spelled[n++].begin());
        if (a[0] >= 'a') {
            std::ranges::copy(a, spelled[n].begin());
            // "etc" is stored both as written and as "Etc"; the upper-case entries get no
            // lower-case twin.
            spelled[n++][0] = static_cast<char>(a[0] - ('a' - 'A'));
        }
    }
    // Sorting lets IsPotentialAbbreviation use binary_search over the fixed-size arrays.
    std::ranges::sort(spelled);
    return spelled;
}();
static_assert(std::ranges::all_of(abbreviations, [](std::string_view a) { return a.size() <= LongestAbbreviation; }));

constexpr std::string_view adjectiveEndings[] = {
    "ABLE", "IBLE", "FUL", "LESS", "OUS", "IVE", "ICAL", "ISH", "IAL", "ESQUE",
};

// ASCII letters only; accented letters count as non-letters.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Case-insensitive on the word's side only: each character of the word's tail is upper-cased
// before it is compared, so `ending` must already be upper case. "careful" ends with "FUL".
bool EndsWithUpper(std::string_view word, std::string_view ending)
{
    if (word.size() < ending.size()) return false;
    const std::string_view tail = word.substr(word.size() - ending.size());
    return std::ranges::equal(tail, ending, [](char a, char b) { return UpperLetter(a) == b; });
}

}  // namespace

// The lists are lower case, with words separated by single spaces, and far shorter than the 255
// characters Fill can pass.
std::string_view TheWords() { return "the"; }
std::string_view AWords() { return "a an"; }
std::string_view NounPhraseIntroducers()
{
    return "this that these those my your his her its our their some any each every no all both "
           "several many few";
}
std::string_view AdjectiveIntroducers()
{
    return "very quite rather too so more most less least fairly really extremely";
}
std::string_view AndWords() { return "and or but nor"; }
std::string_view OfWords() { return "of in on at to for with from by about into"; }

// Probes from the hash slot until it meets the key (a stop word) or an empty slot (not one). Words
// that are empty or longer than twelve characters are refused before keying, so any longer input
// answers false.
bool IsNoiseWord(std::string_view word)
{
    if (word.empty() || word.size() > LongestStopWord) return false;
    const WordKey key = KeyOf(word);
    for (std::size_t at = HashOf(key) % StopWordSlots;; at = (at + 1) % StopWordSlots) {
        if (stopWords[at] == key) return true;
        if (stopWords[at] == WordKey{}) return false;
    }
}

// Any single ASCII letter counts as an initial. Otherwise the match is exact apart from the
// capitalised twins: "etc", "Etc" and "Mr" match, but "ETC" and "mr" do not.
bool IsPotentialAbbreviation(std::string_view word)
{
    if (word.size() == 1) return IsLetter(word[0]);  // an initial, or a piece of "e.g." and "i.e."
    if (word.empty() || word.size() > LongestAbbreviation) return false;
    // Zero-padded the same way as abbreviationForms, so "Mr" does not match "Mrs".
    std::array<char, LongestAbbreviation> spelled{};
    std::ranges::copy(word, spelled.begin());
    return std::ranges::binary_search(abbreviationForms, spelled);
}

// At least three characters must come before the ending: "REDDISH" qualifies through "ISH", but
// "FISH" (4 < 3 + 3) does not. Case is ignored through EndsWithUpper.
bool IsProbableAdjective(std::string_view word)
{
    return std::ranges::any_of(adjectiveEndings, [&](std::string_view ending) {
        return word.size() >= ending.size() + 3 && EndsWithUpper(word, ending);
    });
}

// Upper-cases the word, then applies only the first rule that matches. The order matters: "DISHES"
// reaches the "SHES" rule and becomes "DISH", not "DISHE". Other results: "CATS" gives "CAT",
// "JUMPED" gives "JUMP", "QUICKLY" gives "QUICK", "RUNNING" gives "RUNN", and "GLASS" stays as it
// is.
std::string RootForm(std::string_view word)
{
    std::string root(word);
    std::ranges::transform(root, root.begin(), UpperLetter);
    // Drops `count` trailing characters, then appends the replacement; it is called only after a
    // matching ending, so the size never underflows.
    const auto strip = [&](std::size_t count, std::string_view replacement = {}) {
        root.resize(root.size() - count);
        root += replacement;
    };
    const std::size_t n = root.size();
    // The length limits spare short words: "CITIES" becomes "CITY", but "TIES" (four letters)
    // falls through to the single-"S" rule and becomes "TIE".
    if (n > 4 && root.ends_with("IES")) strip(3, "Y");
    else if (n > 4 && (root.ends_with("SSES") || root.ends_with("SHES") || root.ends_with("CHES") ||
                       root.ends_with("XES") || root.ends_with("ZES")))
        strip(2);
    else if (n > 3 && root.ends_with('S') && !root.ends_with("SS") && !root.ends_with("US") && !root.ends_with("IS"))
        strip(1);
    else if (n > 5 && root.ends_with("ING")) strip(3);
    else if (n > 4 && root.ends_with("ED")) strip(2);
    else if (n > 4 && root.ends_with("LY")) strip(2);
    return root;
}

}  // namespace EnglishWords
