// Tag classification and entity decoding.
#include "docexam/Markup.h"

#include <string>

#include <gtest/gtest.h>

namespace DocExam {
namespace {

// Names come back upper-cased, end tags keep their slash, and anything after the name is dropped.
// Close forms split apart: "<h7>" gets 11 like "<div>" while "<h3>" gets 17, "<br/>" keeps its
// slash and gets 11 while "<br>" gets 6, and "<a name=top>" gets 9 while a bare "<a>" gets 10. A
// space after "<", an empty tag or a digit name gives kind 3.
TEST(Markup, ClassifyTagByName)
{
    struct Case { const char* tag; int kind; const char* name; bool block; };
    const Case cases[] = {
        {"<p>", 21, "P", true},           {"</p>", 22, "/P", true},        {"<i>", 21, "I", false},
        {"<CENTER>", 21, "CENTER", false}, {"</u>", 22, "/U", false},      {"<tt>", 21, "TT", false},
        {"<h3 class=x>", 17, "H3", true}, {"</h6>", 18, "/H6", true},      {"<h7>", 11, "H7", false},
        {"<hr>", 6, "HR", true},          {"<br>", 6, "BR", false},        {"<br/>", 11, "BR/", false},
        {"<table border=1>", 25, "TABLE", true}, {"</table>", 26, "/TABLE", true}, {"<td>", 25, "TD", false},
        {"</tr>", 26, "/TR", false},      {"<li>", 25, "LI", true},        {"</ul>", 26, "/UL", true},
        {"<form>", 25, "FORM", false},    {"<pre>", 23, "PRE", false},     {"</pre>", 24, "/PRE", false},
        {"<title>", 13, "TITLE", false},  {"</title>", 14, "/TITLE", false}, {"<body bgcolor=white>", 15, "BODY", false},
        {"</body>", 16, "/BODY", false},  {"<html>", 10, "HTML", false},   {"</head>", 10, "/HEAD", false},
        {"<style>", 29, "STYLE", false},  {"</style>", 30, "/STYLE", false}, {"<script language=x>", 27, "SCRIPT", false},
        {"</script>", 28, "/SCRIPT", false}, {"<div>", 11, "DIV", false},  {"</div>", 11, "/DIV", false},
        {"</a>", 20, "/A", false},        {"<a>", 10, "A", false},         {"<a name=top>", 9, "A", false},
        {"<!DOCTYPE html>", 4, "!DOCTYPE", false}, {"<!-- note -->", 4, "!--", false},
        {"< b>", 3, "", false},           {"<>", 3, "", false},            {"<1>", 3, "1", false},
    };
    // Each field is checked apart, so one failure names the tag and the field.
    for (const Case& c : cases) {
        const TagClass tag = ClassifyTag(c.tag, false);
        EXPECT_EQ(tag.kind, c.kind) << c.tag;
        EXPECT_EQ(tag.name, c.name) << c.tag;
        EXPECT_EQ(tag.isBlock, c.block) << c.tag;
    }
    // With the second argument true, "<tt>" and "</TT>" become block tags; with false, "<tt>"
    // above is not one.
    EXPECT_TRUE(ClassifyTag("<tt>", true).isBlock);
    EXPECT_TRUE(ClassifyTag("</TT>", true).isBlock);
}

// Attribute names are matched whole and in any case: "hreflang" is not "href", and "src" inside
// the alt value is not read as an address. An img or embed address is read only when quoted, an
// href may be unquoted with spaces around "=", and a meta refresh gives the part after "URL=" in
// content.
TEST(Markup, ClassifyTagReadsAddresses)
{
    struct Case { const char* tag; int kind; const char* url; };
    const Case cases[] = {
        {"<img alt=\"a src\" src=\"cat.png\">", 7, "cat.png"},
        {"<IMG SRC=cat.png>", 7, ""},  // only a quoted value
        {"<embed src=\"movie.swf\">", 7, "movie.swf"},
        {"<a href=\"http://example.com/a?b=1&c=2\">", 19, "http://example.com/a?b=1&c=2"},
        {"<a class=x HREF = http://example.com/x>", 19, "http://example.com/x"},
        {"<a hreflang=en>", 19, ""},
        {"<frame name=f src=\"left.html\">", 8, "left.html"},
        {"<base href=\"http://example.com/\">", 12, "http://example.com/"},
        {"<meta http-equiv=\"refresh\" content=\"0; URL=http://example.com/new\">", 5, "http://example.com/new"},
        {"<meta name=\"description\" content=\"our url\">", 5, ""},
    };
    for (const Case& c : cases) {
        const TagClass tag = ClassifyTag(c.tag, false);
        EXPECT_EQ(tag.kind, c.kind) << c.tag;
        EXPECT_EQ(tag.url, c.url) << c.tag;
    }
    // The alt value is returned without its quotes.
    EXPECT_EQ(ClassifyTag("<img src=\"a.png\" alt=\"A cat\">", false).altText, "A cat");
}

// Each entity becomes one byte, with '&' for any it does not map. Leading zeros are read, while
// "#x41" and "#65" give '&'; "#169" and "#174" keep their byte values; most accented letters lose
// their accent. Names such as "GT" and "AND" are read in capitals, and "Ntilda" is taken as
// written.
TEST(Markup, DecodeEntity)
{
    struct Case { const char* entity; unsigned char character; };
    const Case cases[] = {
        {"#233", 'e'}, {"#0233", 'e'}, {"#38", '&'},  {"#34", '"'},    {"#60", '<'},    {"#62", '>'},
        {"#169", 169}, {"#174", 174},  {"#192", 'A'}, {"#199", 'C'},   {"#208", 'D'},   {"#216", 'O'},
        {"#223", '&'}, {"#240", '&'},  {"#241", 'n'}, {"#248", 'o'},   {"#255", 'y'},   {"#254", '&'},
        {"#65", '&'},  {"#x41", '&'},  {"#99999999999", '&'}, {"#", '&'}, {"", '&'},    {"a", '&'},
        {"lt", '<'},   {"GT", '>'},    {"nbsp", ' '}, {"quot", '"'},   {"amp", '&'},    {"AND", '&'},
        {"copy", 169}, {"reg", 174},   {"eth", 'D'},  {"eacute", 'e'}, {"Eacute", 'E'}, {"ccedil", 'c'},
        {"AElig", 'A'}, {"ntilde", 'n'}, {"Ntilda", 'N'}, {"ouml", 'o'}, {"oslash", 'o'}, {"aring", 'a'},
        {"ecirc", 'e'}, {"agrave", 'a'}, {"szlig", '&'}, {"mdash", '&'}, {"acute", '&'},
    };
    // Compared as unsigned char, so codes above 127 such as 169 match the byte returned.
    for (const Case& c : cases) EXPECT_EQ(DecodeEntity(c.entity), c.character) << c.entity;
}

}  // namespace
}  // namespace DocExam
