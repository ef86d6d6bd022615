// TOpenDialog and TSaveDialog: choosing files to read or write. Filter is "Text Files|*.txt|All
// Files|*.*"; FilterIndex counts from 1. FileName is the file chosen (the first with
// ofAllowMultiSelect, Files holding them all); a name without an extension gets DefaultExt.
#pragma once

#include <memory>
#include <string>

#include "rtl/StringList.h"
#include "vcl/CommonDialog.h"
#include "vcl/Sets.h"

// Each value is a member of the TOpenOptions set kept in options_ and read through Options.
enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing
};
// Declares the TOpenOptions set of these values that Options, SetOptions and options_ use.
DISC_SET_OF(TOpenOption)

class TOpenDialog : public TCommonDialog {
public:
    explicit TOpenDialog(TComponent* owner);
    ~TOpenDialog() override;

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    // Returns the dialog's own list, not a copy; the pointer stays valid only while the dialog
    // lives.
    TStrings* Files() { return &files_; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions options) { options_ = options; }

    bool ExecuteNative() override;

protected:
    // This is the one difference between the two classes: TSaveDialog overrides it to answer true,
    // and TOpenDialog answers false.
    virtual bool Saving() const { return false; }
    // Gives a name without an extension the default one.
    std::string WithDefaultExt(const std::string& fileName) const;

private:
    std::string title_;
    std::string filter_;
    // Starts at the first filter pair; SetFilterIndex stores any value unchecked.
    int filterIndex_ = 1;
    std::string defaultExt_;
    std::string initialDir_;
    std::string fileName_;
    TStringList files_;
    // A new dialog starts with ofHideReadOnly and ofEnableSizing only; SetOptions replaces the
    // whole set rather than adding to it.
    TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
};

// Inherits every property and ExecuteNative unchanged; only Saving differs.
class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

protected:
    bool Saving() const override { return true; }
};
