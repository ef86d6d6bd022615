// TPrintDialog: choosing the printer, the pages and the copies before printing; what is chosen goes
// to the Printer object (Printers.h).
#pragma once

#include "vcl/CommonDialog.h"
#include "vcl/Sets.h"

// A set of these is what Options holds; the dialog only stores it.
enum TPrintDialogOption { poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile };
DISC_SET_OF(TPrintDialogOption)
enum TPrintRange { prAllPages, prSelection, prPageNums };

// The setters store values as given; nothing here keeps FromPage and ToPage inside
// MinPage..MaxPage, or Copies above zero.
class TPrintDialog : public TCommonDialog {
public:
    explicit TPrintDialog(TComponent* owner) : TCommonDialog(owner) {}

    TPrintDialogOptions Options() const { return options_; }
    void SetOptions(TPrintDialogOptions options) { options_ = options; }
    int FromPage() const { return fromPage_; }
    void SetFromPage(int page) { fromPage_ = page; }
    int ToPage() const { return toPage_; }
    void SetToPage(int page) { toPage_ = page; }
    int MinPage() const { return minPage_; }
    void SetMinPage(int page) { minPage_ = page; }
    int MaxPage() const { return maxPage_; }
    void SetMaxPage(int page) { maxPage_ = page; }
    int Copies() const { return copies_; }
    void SetCopies(int copies) { copies_ = copies; }
    bool Collate() const { return collate_; }
    void SetCollate(bool collate) { collate_ = collate; }
    TPrintRange PrintRange() const { return printRange_; }
    void SetPrintRange(TPrintRange range) { printRange_ = range; }

    bool ExecuteNative() override;

private:
    // Starts as the default-constructed set.
    TPrintDialogOptions options_;
    // All four page bounds start at 0 until the caller sets a range.
    int fromPage_ = 0;
    int toPage_ = 0;
    int minPage_ = 0;
    int maxPage_ = 0;
    // One copy, uncollated, with all pages as the range.
    int copies_ = 1;
    bool collate_ = false;
    TPrintRange printRange_ = prAllPages;
};
