// The papers the engine knows and the page as it lies.
#include "reports/ppPrinterSetup.h"

#include "rtl/SysUtils.h"

bool PaperSizeOf(const std::string& name, double& width, double& height)
{
    // A table of the known papers, upright, in millimetres.
    struct Paper {
        const char* name;
        double width, height;
    };
    static const Paper papers[] = {
        {"A4", 210, 297},
        {"Letter", 215.9, 279.4},
    };
    // The match ignores case. On a miss, width and height are not written.
    for (const Paper& paper : papers) {
        if (SameText(paper.name, name)) {
            width = paper.width;
            height = paper.height;
            return true;
        }
    }
    return false;
}

void TppPrinterSetup::SetPaperName(const std::string& name)
{
    paperName_ = name;
    // An unknown name leaves the measures as they were. A custom size thus stays in effect under
    // the new name, and the lookup's result is not needed.
    PaperSizeOf(name, paperWidth_, paperHeight_);
}

void TppPrinterSetup::SetPaperSize(double width, double height)
{
    paperWidth_ = width;
    paperHeight_ = height;
    double knownWidth = 0, knownHeight = 0;
    // Only an exact match with the current name's known measures keeps that name. Even 210 × 297.1
    // under "A4" becomes "Custom", since the comparison is exact.
    if (!PaperSizeOf(paperName_, knownWidth, knownHeight) || knownWidth != width || knownHeight != height)
        paperName_ = "Custom";
}

// Landscape swaps the measures: A4 lies 297 wide and 210 high.
double TppPrinterSetup::PageWidth() const { return orientation_ == poLandscape ? paperHeight_ : paperWidth_; }

double TppPrinterSetup::PageHeight() const { return orientation_ == poLandscape ? paperWidth_ : paperHeight_; }
