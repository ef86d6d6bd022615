// English word data for the word-class library. The lists are small on purpose: they serve the
// document examiner, which asks for function words, stop words and abbreviations, and uses the
// suffix rules only to label words.
#include "EnglishWords.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace EnglishWords {

namespace {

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

// Sorted once by the compiler, so that a look-up is a binary search.
constexpr auto stopWords = [] {
    std::array<std::string_view, std::size(stopWordsAsWritten)> words{};
    std::ranges::copy(stopWordsAsWritten, words.begin());
    std::ranges::sort(words);
    return words;
}();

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

constexpr std::string_view adjectiveEndings[] = {
    "ABLE", "IBLE", "FUL", "LESS", "OUS", "IVE", "ICAL", "ISH", "IAL", "ESQUE",
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Lower(std::string_view word)
{
    std::string out(word);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view word)
{
    std::string out(word);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool MatchesAsWritten(std::string_view word, std::string_view entry)
{
    if (word == entry) return true;
    if (word.size() != entry.size() || entry.empty() || !(entry[0] >= 'a' && entry[0] <= 'z')) return false;
    return word[0] == entry[0] - ('a' - 'A') && word.substr(1) == entry.substr(1);
}

}  // namespace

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

bool IsNoiseWord(std::string_view word)
{
    return std::ranges::binary_search(stopWords, std::string_view(Lower(word)));
}

bool IsPotentialAbbreviation(std::string_view word)
{
    if (word.size() == 1) return IsLetter(word[0]);  // an initial, or a piece of "e.g." and "i.e."
    return std::ranges::any_of(abbreviations, [&](std::string_view entry) { return MatchesAsWritten(word, entry); });
}

bool IsProbableAdjective(std::string_view word)
{
    const std::string upper = Upper(word);
    return std::ranges::any_of(adjectiveEndings, [&](std::string_view ending) {
        return upper.size() >= ending.size() + 3 && upper.ends_with(ending);
    });
}

std::string RootForm(std::string_view word)
{
    std::string root = Upper(word);
    const auto strip = [&](std::size_t count, std::string_view replacement = {}) {
        root.resize(root.size() - count);
        root += replacement;
    };
    const std::size_t n = root.size();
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
