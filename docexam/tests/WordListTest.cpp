// The look-up of WordLists answers exactly what the plain search of " " + word + " " in each
// padded list answers, for the words of the lists, for words near them and for words it has no
// key for.
#include "docexam/WordList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace DocExam {
namespace {

TEST(WordLists, FindAnswersAsThePlainSearch)
{
    const std::vector<std::string> texts = {
        " BUGGER FUCK FUCKING TWAT BOLLOCKS  BLOODY  GIT BASTARD ",
        "SEX CYBERSEX TWAT PORNOGRAPHIC",
        "A AN",
        "ANTIDISESTABLISHMENTARIANISM SIXTEENCHARSLONG SEVENTEENCHARSLNG",
        "",
    };
    const WordLists lists(texts);

    std::vector<std::string> probes = {"", " ", "  ", "A B", "SE", "EX", "SEXY", "CYBER", "BUGGE", "FUCKIN", "ANA",
                                       "ANTIDISESTABLISHMENT", "SEX CYBERSEX", std::string("SE\0X", 4), "sex"};
    for (const std::string& text : texts) {
        std::size_t start = 0;
        while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
            const std::size_t end = std::min(text.find(' ', start), text.size());
            const std::string word = text.substr(start, end - start);
            probes.push_back(word);
            probes.push_back(word.substr(1));
            probes.push_back(word.substr(0, word.size() - 1));
            probes.push_back(word + "S");
            start = end;
        }
    }

    for (const std::string& probe : probes) {
        std::string padded;
        PadWord(padded, probe);
        std::uint32_t expected = 0;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (ListHolds(" " + texts[i] + " ", padded)) expected |= 1u << i;
        EXPECT_EQ(lists.Find(probe), expected) << "\"" << probe << "\"";
    }
    EXPECT_EQ(lists.Find("TWAT"), 0b11u);
    EXPECT_EQ(lists.Find("SEVENTEENCHARSLNG"), 0b1000u);
    EXPECT_EQ(lists.Find(""), 0b10001u);  // the double spaces of the first list, and the empty one
    EXPECT_EQ(lists.PaddedText(2), " A AN ");
}

}  // namespace
}  // namespace DocExam
