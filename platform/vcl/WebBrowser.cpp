// TWebBrowser over QTextBrowser: local pages and pages written from memory, pictures read through
// the path helper, no scripts and no network.
#include "vcl/WebBrowser.h"

#include <QFileInfo>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/PrintDialog.h"
#include "vcl/Printers.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/PrinterData.h"
#include "win/Files.h"
#include "win/Paths.h"

namespace {

// The Qt view behind each TWebBrowser: it follows no link itself and answers resource requests
// from local files only.
class BrowserView : public QTextBrowser {
public:
    explicit BrowserView(TWebBrowser* owner) : owner_(owner)
    {
        // Qt follows no link; each click goes to the owner's LinkClicked, which asks
        // OnBeforeNavigate2 and then navigates with history.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (ControlPeer* peer = owner_->Peer(); peer && peer->Alive())
                peer->Dispatch([&] { owner_->LinkClicked(FromQt(url.toString())); });
        });
    }

    // Qt asks here for every image or style sheet the page refers to; an empty QVariant leaves it
    // out.
    QVariant loadResource(int type, const QUrl& name) override
    {
        // Pictures and style sheets from local files only, found as the program names them.
        if (name.scheme() == "http" || name.scheme() == "https" || name.scheme() == "ftp") return {};
        // A file URL becomes its local path; any other name is taken as written and handed to
        // ResolvePath.
        const std::string path = ResolvePath(FromQt(name.isLocalFile() ? name.toLocalFile() : name.toString()));
        if (!FileExists(path)) return {};
        // Images are decoded here; anything else goes back as the file's raw bytes.
        if (type == QTextDocument::ImageResource) return QImage(ToQt(path));
        return ToQt(ReadFileBytes(path));
    }

private:
    TWebBrowser* owner_;
};

// Valid only for browsers built by the TWebBrowser constructor, whose peer widget is a
// BrowserView.
BrowserView* View(const TWebBrowser* browser) { return static_cast<BrowserView*>(browser->Peer()->Widget()); }

bool IsNetworkAddress(const std::string& url)
{
    const std::string lower = LowerCase(url);
    return StartsText("http:", lower) || StartsText("https:", lower) || StartsText("ftp:", lower) ||
           StartsText("www.", lower) || StartsText("mailto:", lower);
}

std::string CannotDisplay(const std::string& url)
{
    // The address is HTML-escaped before it goes into the page, so an address holding '<' shows as
    // text, not as mark-up.
    return "<html><head><title>Cannot find server</title></head><body><h3>The page cannot be displayed</h3>"
           "<p>The page you are looking for is not available here:</p><p>" +
           FromQt(ToQt(url).toHtmlEscaped()) + "</p></body></html>";
}

}  // namespace

// Shows everything written since Open, with the current address as the base for relative pictures.
void TWebDocument::Close() { browser_->ShowHtml(written_, browser_->LocationURL()); }

std::string TWebDocument::Title() const { return FromQt(View(browser_)->documentTitle()); }

std::string TWebDocument::Html() const { return FromQt(View(browser_)->toHtml()); }

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* view = new BrowserView(this);
    view->setFocusPolicy(Qt::StrongFocus);
    peer->Attach(view);
    peer->AddPart(view->viewport());
    peer->SetClientWidget(view->viewport());
    peer->SetNativeMouseFirst(true);
    peer->SetColorRole(QPalette::Base, false);
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 300, 150);
}

TWebBrowser::~TWebBrowser() { MarkDestroying(); }

// Null until the first Load creates the document and moves the state past UNINITIALIZED.
TWebDocument* TWebBrowser::Document() { return readyState_ == READYSTATE_UNINITIALIZED ? nullptr : document_.get(); }

std::string TWebBrowser::PageText() const { return FromQt(View(this)->toPlainText()); }

void TWebBrowser::ShowHtml(const std::string& html, const std::string& url)
{
    BrowserView* view = View(this);
    // Relative pictures of a local page are found beside it.
    if (!url.empty() && !IsNetworkAddress(url) && url != "about:blank")
        view->document()->setBaseUrl(QUrl::fromLocalFile(ToQt(ExtractFilePath(ResolvePath(url)))));
    // Network addresses, "about:blank" and an empty address leave the previous base URL in place.
    view->setHtml(ToQt(html));
    const QString title = view->documentTitle();
    // An untitled page keeps the name Complete set (file name or address), and no OnTitleChange
    // runs.
    if (!title.isEmpty()) locationName_ = FromQt(title);
    if (OnTitleChange && !title.isEmpty()) OnTitleChange(this, locationName_);
}

void TWebBrowser::Navigate(const std::string& url) { Load(url, true); }

void TWebBrowser::Load(const std::string& url, bool keepHistory)
{
    if (keepHistory) {
        // Navigating after GoBack drops the forward entries: history a, b, c at index 0, then
        // Navigate d, gives a, d at index 1.
        history_.resize(static_cast<std::size_t>(historyIndex_ + 1));
        history_.push_back(url);
        historyIndex_ = static_cast<int>(history_.size()) - 1;
    }
    readyState_ = READYSTATE_LOADING;
    if (!document_) document_ = std::make_unique<TWebDocument>(this);
    // Each load gets a new number; the posted completion runs only if no later Load or Stop has
    // changed the counter, so only the latest navigation completes.
    const unsigned navigation = ++navigation_;
    // The page arrives with the next messages, as a browser's did.
    Application->Post(Handle(), [this, url, navigation] {
        if (navigation == navigation_) Complete(url);
    });
}

void TWebBrowser::Complete(const std::string& url)
{
    if (OnProgressChange) OnProgressChange(this, 0, 100);
    std::string html;
    std::string name = url;
    if (LowerCase(url) == "about:blank") {
        html = "<html><body></body></html>";
    } else if (IsNetworkAddress(url)) {
        html = CannotDisplay(url);
    } else {
        std::string path = url;
        // A "file:" URL becomes its local path; other text is taken as a path.
        if (StartsText("file:", path)) path = FromQt(QUrl(ToQt(url)).toLocalFile());
        const std::string real = ResolvePath(path);
        if (FileExists(real)) {
            html = ReadFileBytes(real);
            // The name becomes the file's own name; for about:blank and for pages that cannot be
            // displayed it stays the address.
            name = ExtractFileName(real);
        } else {
            html = CannotDisplay(url);
        }
    }
    locationURL_ = url;
    locationName_ = name;
    // Open empties what was written, so Document()->Write starts on a fresh page.
    document_->Open();
    ShowHtml(html, url);
    readyState_ = READYSTATE_COMPLETE;
    if (OnNavigateComplete2) OnNavigateComplete2(this, this, url);
    // OnNavigateComplete2 may start destroying the browser; the remaining events are then skipped.
    if (Destroying()) return;
    if (OnProgressChange) OnProgressChange(this, 100, 100);
    if (OnDocumentComplete) OnDocumentComplete(this, this, url);
    if (OnStatusTextChange && !Destroying()) OnStatusTextChange(this, "Done");
}

void TWebBrowser::LinkClicked(const std::string& url)
{
    bool cancel = false;
    if (OnBeforeNavigate2) OnBeforeNavigate2(this, this, url, cancel);
    if (!cancel && !Destroying()) Navigate(url);
}

void TWebBrowser::GoBack()
{
    // At index 0, or before any navigation, there is nothing behind; both directions move only the
    // index and load without adding an entry.
    if (historyIndex_ <= 0) throw EOleException("Unspecified error");
    --historyIndex_;
    Load(history_[static_cast<std::size_t>(historyIndex_)], false);
}

void TWebBrowser::GoForward()
{
    if (historyIndex_ + 1 >= static_cast<int>(history_.size())) throw EOleException("Unspecified error");
    ++historyIndex_;
    Load(history_[static_cast<std::size_t>(historyIndex_)], false);
}

void TWebBrowser::Stop()
{
    // Raising the counter turns any posted completion into nothing, so the shown page stays as it
    // was.
    ++navigation_;
    if (readyState_ == READYSTATE_LOADING) readyState_ = READYSTATE_COMPLETE;
}

void TWebBrowser::Refresh()
{
    // Reloads the last completed address without adding to the history; before the first
    // completion nothing happens.
    if (!locationURL_.empty()) Load(locationURL_, false);
}

void TWebBrowser::Print(bool withDialog)
{
    if (withDialog) {
        TPrintDialog dialog(nullptr);
        // A cancelled dialog prints nothing; otherwise the job is titled with the page's name.
        if (!dialog.Execute()) return;
    }
    TPrinter* printer = Printer();
    printer->SetTitle(locationName_);
    PrintDocument(*printer, *View(this)->document(), PageText());
}
