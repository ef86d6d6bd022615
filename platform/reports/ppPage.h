// TppPage: one generated page of a report, as a list of drawing commands in millimetres from the
// paper's top-left corner. The report lays its pages out once (ppReport.h); the viewer, the printer
// and tests then draw or read the same pages, so what the preview shows is what prints.
#pragma once

#include <string>
#include <vector>

#include "vcl/Colors.h"
#include "vcl/Control.h"
#include "vcl/Font.h"

enum class TppDrawKind { Text, Line };

// What a system variable shows (ppSystemVariable.h); the page number and the page count are only
// known once every page is laid out, so texts that show them are filled in last.
enum TppVarType { vtPrintDateTime, vtDate, vtTime, vtPageNo, vtPageCount, vtPageNoDesc };

struct TppDrawCommand {
    TppDrawKind kind = TppDrawKind::Text;
    // mm: a text's box; a line runs from (left, top) to (left + width, top + height).
    double left = 0, top = 0, width = 0, height = 0;
    // Texts: one line from the top of the box, placed by the alignment, cut off at its edges.
    std::string text;
    std::string fontName;
    int fontSize = 10;  // points
    TFontStyles fontStyle;
    TColor color = clBlack;
    TAlignment alignment = taLeftJustify;
    // Lines: the weight in points.
    double weight = 0.75;
    // A text that shows the page number or count, and the display format it is written with.
    bool pageVariable = false;
    TppVarType varType = vtPageNo;
    std::string displayFormat;
};

struct TppPage {
    int absolutePageNo = 0;  // from 1
    double width = 0;        // the paper, mm
    double height = 0;
    std::vector<TppDrawCommand> commands;

    // The texts of the page in drawing order, empty ones included.
    std::vector<std::string> Texts() const;
};
