// FL_ExamineDocMid over a 100 KB HTML message and a 100 KB plain letter, and over a typical 20 KB
// HTML message, through the shipped library and its DocLingLow. Throughput is reported in bytes
// per second.
#include "docexam/DocExamMid.h"

#include <string>

#include <benchmark/benchmark.h>

namespace {

// Sizes in bytes; the built texts come out at most this long.
constexpr std::size_t LargeMessage = 100 * 1024;
constexpr std::size_t TypicalMessage = 20 * 1024;

// Whole blocks are added only while head, blocks and tail still fit, so the text is never cut
// mid-block. For size 100, head 10, block 30 and tail 20: 10, 40, 70, then 70 + 30 + 20 = 120 >
// 100 stops, giving 90 bytes. If head and tail alone exceed size, both are still returned whole.
std::string Repeated(std::size_t size, const std::string& head, const std::string& block, const std::string& tail)
{
    std::string text = head;
    while (text.size() + block.size() + tail.size() <= size) text += block;
    return text + tail;
}

// The head carries a style sheet and a script, and each block has entities, links, an image, a
// table, a list and a comment, so markup handling is timed along with the words.
std::string HtmlMessage(std::size_t size)
{
    return Repeated(size,
        "<!DOCTYPE html>\r\n<html><head><title>Spring News</title>\r\n"
        "<style>p { color: #333; font-family: Arial, sans-serif; } td { padding: 4px; }</style>\r\n"
        "<script>function track() { var n = 1; return n; }</script>\r\n</head><body>\r\n",
        "<h2>Our caf&eacute; opens at www.example.co.uk &amp; in town</h2>\r\n"
        "<p>Dear customer, thank you for shopping with us this year. Our <b>spring collection</b> is here, "
        "with fresh colours, light fabrics and prices from &pound;9.99. Visit "
        "<a href=\"http://www.example.co.uk/spring?id=1234&amp;ref=news\">our web site</a> to see the "
        "full range.</p>\r\n<table width=\"100%\"><tr><td><img src=\"shirt.jpg\" alt=\"A shirt\"></td>"
        "<td>Linen shirts, 12 colours, only 19.50 each. A funny joke &mdash; why did the shirt laugh?</td>"
        "</tr></table>\r\n<ul><li>Free delivery on orders over 50</li><li>Returns within 30 days</li></ul>\r\n"
        "<!-- tracking block 42 -->\r\n",
        "<p>You receive this because you asked for our news. Unsubscribe at any time.</p>\r\n"
        "</body></html>\r\n");
}

// Plain text with CRLF line ends and no markup, for comparison with the HTML message of the same
// size.
std::string PlainLetter()
{
    return Repeated(LargeMessage,
        "Dear Mr. Smith,\r\n\r\n",
        "Thank you for your letter of 12 May about the delivery of the new office furniture. We are sorry "
        "that the desks arrived late and that two of the chairs were damaged. Our driver has confirmed that "
        "the boxes were handled carelessly at the depot, and we have replaced both chairs at no cost to you. "
        "The replacement chairs will be delivered on Monday morning between 9.00 and 11.30; please let us "
        "know if that time does not suit you.\r\n\r\n"
        "As a gesture of goodwill we have credited 45.00 to your account, and your next order will be "
        "delivered free of charge. If you have any further questions, do not hesitate to call me on "
        "01632 960 123, or write to me at the address above.\r\n\r\n",
        "Yours sincerely,\r\n\r\nJane Doe\r\nCustomer Services Manager\r\n");
}

// The outputs live outside the loop and each call overwrites them; after the loop, status holds
// the last call's value.
void Examine(benchmark::State& state, const std::string& text)
{
    uint8_t status = 0;
    uint8_t scores[9] = {};
    FL_ShortString message;
    for (auto _ : state) {
        // The same arguments as the examination tests: codes 0 and 0, English, one hit, average
        // complexity, then the nine score outputs in order and the message.
        FL_ExamineDocMid(0, 0, FL_LanguageEnglish, 1, FL_OptionAverageComplexity, text.c_str(), &status, &scores[0],
                         &scores[1], &scores[2], &scores[3], &scores[4], &scores[5], &scores[6], &scores[7],
                         &scores[8], &message);
        // Keeps the scores, and so the call that writes them, from being optimised away.
        benchmark::DoNotOptimize(scores);
    }
    // Bytes per iteration times the iteration count, so the report shows bytes per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["status"] = status;
}

// Each text is built before the timed loop starts, so building it is not measured.
void BM_ExamineHtmlMessage(benchmark::State& state) { Examine(state, HtmlMessage(LargeMessage)); }
void BM_ExaminePlainLetter(benchmark::State& state) { Examine(state, PlainLetter()); }
void BM_ExamineTypicalMessage(benchmark::State& state) { Examine(state, HtmlMessage(TypicalMessage)); }

// Results are reported in microseconds per iteration.
BENCHMARK(BM_ExamineHtmlMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExaminePlainLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamineTypicalMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
