// Reading PDF files through poppler's command-line tools.
#include "reports/testing/PdfReading.h"

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

// The file name as one shell word.
std::string Quoted(const std::string& text)
{
    // Single quotes stop the shell from reading anything inside. Each quote in the name becomes
    // '\'' (close, escaped quote, reopen), so a'b becomes 'a'\''b'.
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Output(const std::string& command)
{
    // The unique_ptr runs pclose on every return. A command that cannot be started yields an empty
    // string.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    // Reads in 4096-byte pieces until fread returns 0.
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, read);
    return output;
}

}  // namespace

namespace ReportTest {

int PdfPageCount(const std::string& fileName)
{
    // stderr is discarded. A missing or unreadable file gives no "Pages:" line, so the result is
    // -1.
    std::istringstream lines(Output("pdfinfo " + Quoted(fileName) + " 2>/dev/null"));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return -1;
}

std::string PdfPageSize(const std::string& fileName)
{
    std::istringstream lines(Output("pdfinfo " + Quoted(fileName) + " 2>/dev/null"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Page size:", 0) != 0) continue;
        std::istringstream words(line.substr(10));
        double width = 0, height = 0;
        std::string by;
        words >> width >> by >> height;
        // "Page size: 595.276 x 841.89 pts" reads width, the word "x" and height. Rounding half up
        // gives "595 x 842".
        return std::to_string(static_cast<int>(width + 0.5)) + " x " + std::to_string(static_cast<int>(height + 0.5));
    }
    return {};
}

std::string PdfText(const std::string& fileName)
{
    // "-" sends the text to stdout. -layout keeps the columns of a line in their places.
    return Output("pdftotext -layout " + Quoted(fileName) + " - 2>/dev/null");
}

}  // namespace ReportTest
