// TppPrinterSetup: the paper a report is laid out on and how it goes to the printer: the paper by
// name ("A4", "Letter") or by its measures (a custom label sheet), the orientation, the
// margins, the document name the print job carries, the printer ("Default": the desktop's own),
// the bin and the number of copies. Measures are in millimetres, the paper's given upright.
#pragma once

#include <string>

#include "vcl/Printers.h"

class TppPrinterSetup {
public:
    const std::string& PaperName() const { return paperName_; }
    // A known name also sets the paper's measures; another name keeps them ("Custom").
    void SetPaperName(const std::string& name);
    double PaperWidth() const { return paperWidth_; }
    double PaperHeight() const { return paperHeight_; }
    void SetPaperSize(double width, double height);
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation) { orientation_ = orientation; }
    // The paper as it lies: landscape swaps the measures.
    double PageWidth() const;
    double PageHeight() const;

    double MarginLeft = 6.35;
    double MarginTop = 6.35;
    double MarginRight = 6.35;
    double MarginBottom = 6.35;
    std::string DocumentName = "Report";
    std::string PrinterName = "Default";
    std::string BinName = "Default";
    int Copies = 1;

private:
    std::string paperName_ = "A4";
    double paperWidth_ = 210;
    double paperHeight_ = 297;
    TPrinterOrientation orientation_ = poPortrait;
};

// The measures of a paper the engine knows by name (without regard to case); false for others.
bool PaperSizeOf(const std::string& name, double& width, double& height);
