// The common dialogs: the test driver answers when there is one, else the system's dialogs do.
#include "vcl/CommonDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>

#include "rtl/SysUtils.h"
#include "vcl/ColorDialog.h"
#include "vcl/FileDialog.h"
#include "vcl/ModalDriver.h"
#include "vcl/PrintDialog.h"
#include "vcl/Printers.h"
#include "vcl/Screen.h"
#include "vcl/SelectDirectory.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/PrinterData.h"
#include "win/Files.h"
#include "win/Paths.h"

bool TCommonDialog::Execute()
{
    // The screen's busy cursor makes way for the dialog, as a modal form does.
    const TCursor cursor = Screen->Cursor();
    // The cursor is put back on both the normal and the exception path, so a throwing driver or
    // dialog never leaves the screen with the default cursor.
    Screen->SetCursor(crDefault);
    bool result = false;
    try {
        // When a modal driver is installed it answers in place of the system dialog, so tests
        // never block on a real window.
        if (ModalDriver* driver = CurrentModalDriver()) result = driver->RunDialog(*this);
        else result = ExecuteNative();
    } catch (...) {
        Screen->SetCursor(cursor);
        throw;
    }
    Screen->SetCursor(cursor);
    return result;
}

TOpenDialog::TOpenDialog(TComponent* owner) : TCommonDialog(owner) {}

TOpenDialog::~TOpenDialog() = default;

// Appends the default extension only when the name has none: with DefaultExt "txt", "notes"
// becomes "notes.txt", ".txt" gives the same result without doubling the dot, and "notes.md" is
// returned unchanged.
std::string TOpenDialog::WithDefaultExt(const std::string& fileName) const
{
    if (defaultExt_.empty() || !ExtractFileExt(fileName).empty()) return fileName;
    return fileName + (defaultExt_[0] == '.' ? "" : ".") + defaultExt_;
}

namespace {

// "Text Files|*.txt|All|*.*" as Qt's name filters.
QStringList NameFilters(const std::string& filter)
{
    QStringList filters;
    const QStringList parts = ToQt(filter).split('|');
    // Parts pair up as description and pattern: "Text Files|*.txt;*.log|All|*.*" gives "Text Files
    // (*.txt *.log)" and "All (*.*)". A trailing description without a pattern is dropped because
    // i + 1 must stay inside the list.
    for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return filters;
}

}  // namespace

bool TOpenDialog::ExecuteNative()
{
    EnsureQtApplication();
    QFileDialog dialog(nullptr, ToQt(title_));
    // Save dialogs always accept any name; open dialogs pick multi-select, must-exist or any file
    // from the options, with multi-select checked first.
    dialog.setAcceptMode(Saving() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (Saving()) dialog.setFileMode(QFileDialog::AnyFile);
    else if (options_.Contains(ofAllowMultiSelect)) dialog.setFileMode(QFileDialog::ExistingFiles);
    else dialog.setFileMode(options_.Contains(ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, so the prompt is suppressed whenever
    // ofOverwritePrompt is absent.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options_.Contains(ofOverwritePrompt));
    const QStringList filters = NameFilters(filter_);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex is 1-based: index 1 selects the first filter, and an out-of-range index
        // leaves Qt's default selection.
        if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) dialog.selectNameFilter(filters[filterIndex_ - 1]);
    }
    if (!defaultExt_.empty()) dialog.setDefaultSuffix(ToQt(defaultExt_));
    const std::string start = !initialDir_.empty() ? ResolvePath(initialDir_) : std::string();
    if (!start.empty()) dialog.setDirectory(ToQt(start));
    if (!fileName_.empty()) dialog.selectFile(ToQt(ResolvePath(fileName_)));
    if (dialog.exec() != QDialog::Accepted) return false;
    files_.Clear();
    // Every chosen path gets the default extension through WithDefaultExt, and FileName becomes
    // the first of them.
    for (const QString& file : dialog.selectedFiles()) files_.Add(WithDefaultExt(FromQt(file)));
    fileName_ = files_.Count() > 0 ? files_[0] : std::string();
    // indexOf gives -1 for a filter not in the list, so FilterIndex becomes 0 in that case and
    // 1-based otherwise.
    filterIndex_ = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return !fileName_.empty();
}

bool TColorDialog::ExecuteNative()
{
    EnsureQtApplication();
    // An invalid colour is what a cancelled colour dialog returns, so only a valid one replaces
    // Color.
    const QColor chosen = QColorDialog::getColor(ToQColor(color_));
    if (!chosen.isValid()) return false;
    color_ = FromQColor(chosen);
    return true;
}

bool TFolderDialog::ExecuteNative()
{
    EnsureQtApplication();
    // The dialog starts in Directory when it is set, otherwise in Root.
    const std::string start = !Directory.empty() ? ResolvePath(Directory) : ResolvePath(Root);
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, ToQt(Caption), ToQt(start));
    // An empty result means the user cancelled, and Directory keeps its value.
    if (chosen.isEmpty()) return false;
    Directory = FromQt(chosen);
    return true;
}

// Directory is both the starting folder and the result; it is changed only when the dialog is
// confirmed.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory)
{
    TFolderDialog dialog(nullptr);
    dialog.Caption = caption;
    dialog.Root = root;
    dialog.Directory = directory;
    if (!dialog.Execute()) return false;
    directory = dialog.Directory;
    return true;
}

bool TPrintDialog::ExecuteNative()
{
    EnsureQtApplication();
    QPrinter& printer = SharedQPrinter();
    QPrintDialog dialog(&printer);
    // The page-size choice is always offered; page range, selection and print-to-file are added
    // according to the options.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (options_.Contains(poPageNums)) options |= QAbstractPrintDialog::PrintPageRange;
    if (options_.Contains(poSelection)) options |= QAbstractPrintDialog::PrintSelection;
    if (!options_.Contains(poDisablePrintToFile)) options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    // The page limits are passed only when a maximum page is set, so MaxPage 0 leaves Qt's own
    // range.
    if (maxPage_ > 0) dialog.setMinMax(minPage_, maxPage_);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The chosen copy count is also written to the shared Printer object, so the next print job
    // uses it.
    copies_ = printer.copyCount();
    Printer()->SetCopies(copies_);
    fromPage_ = printer.fromPage();
    toPage_ = printer.toPage();
    // Any range other than page numbers or selection, including the current page, maps to
    // prAllPages.
    printRange_ = dialog.printRange() == QAbstractPrintDialog::PageRange ? prPageNums
                  : dialog.printRange() == QAbstractPrintDialog::Selection ? prSelection
                                                                            : prAllPages;
    return true;
}
