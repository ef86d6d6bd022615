// TWebBrowser: a view of HTML pages: local files, "about:blank", and pages written into its
// document from memory. It runs no scripts and fetches nothing from the network: an address on
// the network shows a page saying it cannot be displayed, as an offline browser did. Navigation
// completes with the next messages handled: then LocationURL and LocationName are the page's,
// ReadyState is READYSTATE_COMPLETE, and OnNavigateComplete2, OnDocumentComplete, OnTitleChange,
// OnProgressChange and OnStatusTextChange have run. A click on a link asks OnBeforeNavigate2,
// which may cancel it. GoBack and GoForward raise EOleException at the end of the history.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "vcl/Control.h"

class EOleException : public Exception {
public:
    using Exception::Exception;
};

constexpr int READYSTATE_UNINITIALIZED = 0;
constexpr int READYSTATE_LOADING = 1;
constexpr int READYSTATE_INTERACTIVE = 3;
constexpr int READYSTATE_COMPLETE = 4;

class TWebBrowser;

// The page a browser holds, to be written anew: Write adds text, Close shows what was written.
class TWebDocument {
public:
    explicit TWebDocument(TWebBrowser* browser) : browser_(browser) {}
    void Open() { written_.clear(); }
    void Write(const std::string& html) { written_ += html; }
    void Close();
    std::string Title() const;
    std::string Html() const;

private:
    TWebBrowser* browser_;
    std::string written_;
};

using TWebNavigateEvent = std::function<void(TObject* Sender, TObject* pDisp, const std::string& URL)>;
using TWebBeforeNavigateEvent = std::function<void(TObject* Sender, TObject* pDisp, const std::string& URL, bool& Cancel)>;
using TWebProgressEvent = std::function<void(TObject* Sender, int Progress, int ProgressMax)>;
using TWebTextEvent = std::function<void(TObject* Sender, const std::string& Text)>;

class TWebBrowser : public TWinControl {
public:
    explicit TWebBrowser(TComponent* owner);
    ~TWebBrowser() override;

    void Navigate(const std::string& url);
    void GoBack();
    void GoForward();
    void GoHome() { Navigate("about:blank"); }
    void Stop();
    void Refresh();
    // Prints the page, after the print dialog when `withDialog` (a cancelled dialog prints nothing).
    void Print(bool withDialog);
    const std::string& LocationURL() const { return locationURL_; }
    const std::string& LocationName() const { return locationName_; }
    int ReadyState() const { return readyState_; }
    bool Busy() const { return readyState_ != READYSTATE_COMPLETE && readyState_ != READYSTATE_UNINITIALIZED; }
    // The document once a page has been loaded; none before the first navigation.
    TWebDocument* Document();
    // The text the page shows (without mark-up).
    std::string PageText() const;

    TWebBeforeNavigateEvent OnBeforeNavigate2;
    TWebNavigateEvent OnNavigateComplete2;
    TWebNavigateEvent OnDocumentComplete;
    TWebTextEvent OnTitleChange;
    TWebTextEvent OnStatusTextChange;
    TWebProgressEvent OnProgressChange;

    // For the form layer.
    void ShowHtml(const std::string& html, const std::string& url);
    void LinkClicked(const std::string& url);

private:
    void Load(const std::string& url, bool keepHistory);
    void Complete(const std::string& url);
    std::vector<std::string> history_;
    int historyIndex_ = -1;
    std::string locationURL_;
    std::string locationName_;
    int readyState_ = READYSTATE_UNINITIALIZED;
    std::unique_ptr<TWebDocument> document_;
    unsigned navigation_ = 0;
};
