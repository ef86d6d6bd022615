// TPrinter and the one Printer(): pages drawn through a canvas between BeginDoc and EndDoc. Where
// the machine has no printer (or the program is told to print to files), every job becomes a PDF
// file in the print folder, named after its number and title; PrintedJobs lists the jobs printed
// since it was last asked, with what they wrote as text (tests read it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/StringList.h"
#include "vcl/Canvas.h"

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter : public TObject {
public:
    TPrinter();
    ~TPrinter() override;

    void BeginDoc();
    void EndDoc();
    void NewPage();
    void Abort();
    bool Printing() const { return printing_; }
    bool Aborted() const { return aborted_; }
    TCanvas* Canvas() { return &canvas_; }
    // The printable page in device pixels (300 to the inch).
    int PageWidth() const;
    int PageHeight() const;
    int PageNumber() const { return pageNumber_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation);
    int Copies() const { return copies_; }
    void SetCopies(int copies) { copies_ = copies; }
    // The printers the desktop knows; empty without any.
    TStrings* Printers();
    int PrinterIndex() const { return printerIndex_; }
    void SetPrinterIndex(int index);

private:
    friend struct PrinterAccess;
    TCanvas canvas_;
    bool printing_ = false;
    bool aborted_ = false;
    int pageNumber_ = 0;
    std::string title_;
    TPrinterOrientation orientation_ = poPortrait;
    int copies_ = 1;
    int printerIndex_ = -1;
    TStringList printers_;
};

TPrinter* Printer();

struct PrintedJob {
    std::string title;
    std::string fileName;  // the PDF file, when printed to a file
    int pages = 0;
    std::vector<std::string> texts;  // the texts drawn, in order
};

// Every job from now on goes to a PDF file in `folder` (empty: the desktop's printer when there is
// one, else the user folder's "Printed" folder).
void SetPrintFolder(const std::string& folder);
std::vector<PrintedJob> TakePrintedJobs();
