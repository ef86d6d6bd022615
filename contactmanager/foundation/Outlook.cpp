// TOutlook: building the bar from its items and arranging headers and item panels.
#include "foundation/Outlook.h"

#include "foundation/FlatImage.h"
#include "rtl/SysUtils.h"
#include "vcl/Graphic.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpeedButton.h"
#include "vcl/SpinButton.h"

namespace {

constexpr TColor BarColour = RGB(80, 80, 80);
constexpr int HeaderHeight = 22;
// An item panel is 60 high: its 40-pixel picture at top 5 and its label at top 45.
constexpr int ItemHeight = 60;
constexpr int PictureSize = 40;

// "Caption|hint": the caption, and the rest without its further "|" characters.
void SplitCaption(const std::string& text, std::string& caption, std::string& hint)
{
    // "Contacts|Open|the list" gives caption "Contacts" and hint "Openthe list"; text without a
    // bar is all caption, with an empty hint.
    const std::size_t bar = text.find('|');
    caption = text.substr(0, bar);
    hint.clear();
    if (bar == std::string::npos) return;
    for (char c : text.substr(bar + 1))
        if (c != '|') hint += c;
}

}  // namespace

TOutlook::TOutlook(TComponent* owner) : TScrollBox(owner), items_(this)
{
    SetAlign(alLeft);
    SetWidth(110);
    SetColor(BarColour);
    SetBorderStyle(bsNone);
    HorzScrollBar()->SetVisible(false);
    VertScrollBar()->SetVisible(false);

    // A right-hand strip holding the spin button, hidden until ArrangeBar finds more items than
    // fit.
    panScroll_ = new TPanel(this);
    panScroll_->SetParent(this);
    panScroll_->SetCaption("");
    panScroll_->SetBevelOuter(bvNone);
    panScroll_->SetBevelInner(bvNone);
    panScroll_->SetColor(BarColour);
    panScroll_->SetWidth(14);
    panScroll_->SetAlign(alRight);
    panScroll_->SetVisible(false);
    spnScroll_ = new TSpinButton(this);
    spnScroll_->SetParent(panScroll_);
    spnScroll_->SetBounds(0, panScroll_->Height() - 45, 14, 45);
    // Up shows later items by advancing the first shown item; down goes back.
    spnScroll_->OnUpClick = [this](TObject*) { ScrollForward(); };
    spnScroll_->OnDownClick = [this](TObject*) { ScrollBack(); };
    // The spin button stays 45 high at the strip's bottom, whatever the strip's height.
    panScroll_->OnResize = [this](TObject*) {
        spnScroll_->SetBounds(0, panScroll_->Height() - 45, panScroll_->Width(), 45);
    };

    // The open header's item panels are parented to this box, which fills the space between the
    // headers.
    inner_ = new TScrollBox(this);
    inner_->SetParent(this);
    inner_->SetBorderStyle(bsNone);
    inner_->HorzScrollBar()->SetVisible(false);
    inner_->VertScrollBar()->SetVisible(false);
    inner_->SetParentColor(true);
    inner_->SetAlign(alClient);
}

// Resize checks this mark, so that panels being freed are not touched.
TOutlook::~TOutlook() { MarkDestroying(); }

void TOutlook::SetItems(const TOutlookItems* items)
{
    // A null list or the bar's own list is ignored; the bar is not rebuilt here, RebuildItems does
    // that.
    if (items && items != &items_) items_.Share(*items);
}

TSpeedButton* TOutlook::HeaderButton(int n) const
{
    // Headers are numbered from 1; any other number answers nullptr.
    return n >= 1 && n <= HeaderCount() ? buttons_[static_cast<std::size_t>(n - 1)] : nullptr;
}

const TOutlook::Item* TOutlook::FindItem(int n, int i) const
{
    // Both the header n and the item i count from 1; out of range gives nullptr.
    if (n < 1 || n > static_cast<int>(panels_.size())) return nullptr;
    const auto& items = panels_[static_cast<std::size_t>(n - 1)];
    if (i < 1 || i > static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(i - 1)];
}

TPanel* TOutlook::ItemPanel(int n, int i) const
{
    const Item* item = FindItem(n, i);
    return item ? item->panel : nullptr;
}

TFlatImage* TOutlook::ItemPicture(int n, int i) const
{
    const Item* item = FindItem(n, i);
    return item ? item->picture : nullptr;
}

TLabel* TOutlook::ItemLabel(int n, int i) const
{
    const Item* item = FindItem(n, i);
    return item ? item->label : nullptr;
}

void TOutlook::FreeItems()
{
    for (TSpeedButton* button : buttons_) delete button;
    buttons_.clear();
    // A panel takes its picture and label with it: they are owned by the bar but lie on the panel.
    for (auto& items : panels_)
        for (Item& item : items) {
            delete item.picture;
            delete item.label;
            delete item.panel;
        }
    panels_.clear();
}

void TOutlook::RebuildItems()
{
    FreeItems();
    // GetCount(0) is the number of headers, GetCount(n) the items of header n.
    const int headers = items_.GetCount(0);
    panels_.resize(static_cast<std::size_t>(headers));
    for (int n = 1; n <= headers; ++n) {
        auto* button = new TSpeedButton(this);
        button->Font()->SetName("Tahoma");
        button->SetCaption(items_.GetHeader(n));
        button->SetHeight(HeaderHeight);
        // Placed below the bar, in order n, so that bottom alignment stacks the headers in order.
        button->SetTop(Height() + n * HeaderHeight);
        button->SetAlign(alBottom);
        button->SetTag(n);
        // The Tag is the header number that BarClick passes to SetActiveTab.
        button->OnClick = Handler(this, &TOutlook::BarClick);
        button->SetParent(this);
        buttons_.push_back(button);

        for (int i = 1; i <= items_.GetCount(n); ++i) {
            std::string caption, hint;
            SplitCaption(items_.GetItem(n, i), caption, hint);
            auto* panel = new TPanel(this);
            panel->SetCaption("");
            panel->SetTag(n);
            // The panel gets no parent here; ArrangeBar parents only the shown ones.
            panel->SetBounds(0, 0, inner_->ClientWidth(), ItemHeight);
            panel->SetColor(BarColour);
            panel->SetBevelOuter(bvNone);
            panel->SetBevelInner(bvNone);
            panel->SetHint(hint);
            panel->SetShowHint(!hint.empty());

            auto* picture = new TFlatImage(this);
            picture->SetParent(panel);
            // Centred on the bar: a width of 110 gives left (110 - 40) / 2 = 35.
            picture->SetBounds((Width() - PictureSize) / 2, 5, PictureSize, PictureSize);
            // The caption stays on the picture, and BarClick reports it through OnItemClick.
            picture->SetStrValue(caption);
            if (TBitmap* image = items_.GetImage(n, i); image && !image->Empty())
                picture->Picture()->SetGraphic(image);
            picture->OnClick = Handler(this, &TOutlook::BarClick);
            picture->SetHint(hint);
            picture->SetShowHint(!hint.empty());

            auto* label = new TLabel(this);
            label->SetParent(panel);
            label->Font()->SetName("Tahoma");
            label->Font()->SetColor(clWhite);
            label->SetCaption(caption);
            label->SetTop(45);
            label->SetLeft((Width() - label->Width()) / 2);
            label->SetHint(hint);
            label->SetShowHint(!hint.empty());

            panels_[static_cast<std::size_t>(n - 1)].push_back({panel, picture, label});
        }
    }
    ArrangeBar();
}

void TOutlook::ArrangeBar()
{
    if (buttons_.empty()) return;
    const int headers = HeaderCount();
    // A tab beyond the headers, as after a rebuild with fewer headers, leaves every header closed.
    if (activeTab_ > headers) activeTab_ = 0;

    // Headers up to the open one stand at the top in order, the others at the bottom in order. The
    // alignment keeps controls of one edge in the order of their places, so they are given places
    // in that order first.
    DisableAlign();
    for (int n = 1; n <= headers; ++n) {
        TSpeedButton* button = buttons_[static_cast<std::size_t>(n - 1)];
        const bool top = n <= activeTab_;
        // With 3 headers and tab 2, headers 1 and 2 get tops -66 and -44 at the top; header 3 goes
        // below the bar.
        button->SetTop(top ? -HeaderHeight * (headers - n + 1) : Height() + n * HeaderHeight);
        button->SetAlign(top ? alTop : alBottom);
    }

    // Height 400 with 3 headers leaves 334 pixels for items.
    const int available = Height() - HeaderHeight * headers;
    itemCount_ = activeTab_ > 0 ? static_cast<int>(panels_[static_cast<std::size_t>(activeTab_ - 1)].size()) : 0;
    shownCount_ = 0;
    for (std::size_t h = 0; h < panels_.size(); ++h) {
        for (std::size_t k = 0; k < panels_[h].size(); ++k) {
            TPanel* panel = panels_[h][k].panel;
            const int item = static_cast<int>(k) + 1;
            // A panel is shown only when it fits wholly: with 334 available, 5 panels from the
            // first shown item fit (300 < 334), a sixth (360) does not.
            const bool shown = static_cast<int>(h) + 1 == activeTab_ && item >= firstShownItem_ &&
                               (item - firstShownItem_ + 1) * ItemHeight < available;
            if (!shown) {
                // Hidden panels, including every panel of the closed headers, are taken off the
                // box.
                panel->SetParent(nullptr);
                continue;
            }
            panel->SetBounds(0, shownCount_ * ItemHeight, inner_->ClientWidth(), ItemHeight);
            panel->SetParent(inner_);
            ++shownCount_;
        }
    }
    // Seven items need 420 pixels, more than 334, so the scroll strip shows.
    panScroll_->SetVisible(activeTab_ > 0 && itemCount_ * ItemHeight > available);
    EnableAlign();
    // The item panels follow the inner box, which the scroll panel may have narrowed.
    for (auto& items : panels_)
        for (Item& item : items) item.panel->SetWidth(inner_->ClientWidth());
}

void TOutlook::SetActiveTab(int tab)
{
    // A tab of 0 or less closes every header; a number above the headers is ignored.
    if (tab > HeaderCount()) return;
    activeTab_ = tab;
    // A newly opened header starts at its first item.
    firstShownItem_ = 1;
    ArrangeBar();
}

void TOutlook::ScrollForward()
{
    // Advances only while items stay hidden below: 7 items with 5 shown go from first 1 to 2 to 3,
    // then stop.
    if (itemCount_ - shownCount_ >= firstShownItem_) ++firstShownItem_;
    ArrangeBar();
}

void TOutlook::ScrollBack()
{
    // Never goes back past the first item.
    if (firstShownItem_ > 1) --firstShownItem_;
    ArrangeBar();
}

void TOutlook::BarClick(TObject* Sender)
{
    // A header carries its number in Tag; a picture carries its caption in StrValue.
    if (auto* button = dynamic_cast<TSpeedButton*>(Sender)) {
        SetActiveTab(button->Tag());
        if (OnTabChange) OnTabChange(this, button->Caption());
    } else if (auto* picture = dynamic_cast<TFlatImage*>(Sender)) {
        if (OnItemClick) OnItemClick(this, picture->StrValue());
    }
}

void TOutlook::Resize()
{
    TScrollBox::Resize();
    // Nothing is arranged while the bar is being destroyed.
    if (Destroying()) return;
    for (auto& items : panels_)
        for (Item& item : items) {
            item.panel->SetWidth(inner_->ClientWidth());
            // Pictures and labels are centred again on the bar's new width.
            item.picture->SetLeft((Width() - PictureSize) / 2);
            item.label->SetLeft((Width() - item.label->Width()) / 2);
        }
    ArrangeBar();
}
