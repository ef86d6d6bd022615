// The mark-up half of the tokeniser: tags classified by name, and character entities decoded.
// Tokeniser.cpp calls both while it reads a text in HTML mode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace DocExam {

struct TagClass {
    std::uint8_t kind = 0;  // 3 to 30, see Token.h
    std::string name;       // upper case, from the second character up to the first space
    bool isBlock = false;   // a tag that breaks the running text (TABLE, P, H1, LI, HR ...)
    std::string url;        // IMG, EMBED, A, FRAME, BASE and META
    std::string altText;    // IMG and EMBED
};

// `tagText` runs from "<" to ">". `ttIsBlock` makes TT a block tag, as the Lotus-Domino mode asks.
TagClass ClassifyTag(std::string_view tagText, bool ttIsBlock);

// The character an entity stands for, given its name without "&" and ";"; "&" when it names
// nothing this reader knows.
unsigned char DecodeEntity(std::string_view entity);

}  // namespace DocExam
