// The printer behind TPrinter and the print dialog, and printing a whole text document. Form layer
// internals.
#pragma once

#include <QPrinter>
#include <QTextDocument>

#include <string>

class TPrinter;

QPrinter& SharedQPrinter();
// Prints the document as one job under the printer's title.
void PrintDocument(TPrinter& printer, QTextDocument& document, const std::string& plainText);
