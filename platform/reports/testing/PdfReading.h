// For tests of printouts: what a PDF file holds, read with poppler's pdfinfo and pdftotext, so a
// test checks the file a person would open rather than what the program meant to write.
#pragma once

#include <string>

namespace ReportTest {

// The page count; -1 when the file cannot be read as a PDF.
int PdfPageCount(const std::string& fileName);
// The size of the first page in points, "595 x 842" for A4 upright (rounded); empty when unreadable.
std::string PdfPageSize(const std::string& fileName);
// The text of the pages, in reading order, pages separated by a form feed.
std::string PdfText(const std::string& fileName);

}  // namespace ReportTest
