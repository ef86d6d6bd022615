// TPageControl and TTabSheet: a tab bar over a framed area, the pages inside it.
#include "vcl/PageControl.h"

#include <QPainter>
#include <QTabBar>

#include <algorithm>

#include "vcl/Canvas.h"
#include "vcl/ImageList.h"
#include "vcl/Panel.h"
#include "vcl/TabSheet.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/ImageData.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/Text.h"
#include "win/VirtualKeys.h"

namespace {

// This finds the tab bar that the constructor creates as a direct child of the peer's widget.
QTabBar* TabBar(const TPageControl* control)
{
    return control->Peer()->Widget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TTabSheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner)
{
    // A sheet starts hidden; SetActivePage shows the page that becomes active.
    AttachPeer(PaintedPeer(this, true));
    Peer()->SetColorRole(QPalette::Window, true);
    SetVisible(false);
}

TTabSheet::~TTabSheet()
{
    MarkDestroying();
    // Leaving the page control's list keeps it from holding a freed page. If this page was active,
    // a neighbour becomes active.
    if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* pageControl)
{
    // Returning early for the same control avoids a second remove and insert.
    if (pageControl == pageControl_) return;
    if (pageControl_) pageControl_->RemovePage(this);
    // pageControl_ is set before InsertPage because InsertPage may call SetActivePage, which
    // refuses any page whose PageControl() is not the caller.
    pageControl_ = pageControl;
    TWinControl::SetParent(pageControl);
    if (pageControl_) pageControl_->InsertPage(this);
}

void TTabSheet::SetParent(TWinControl* parent)
{
    // Parenting to a page control is the same as SetPageControl. Any other parent first takes the
    // sheet out of its page control.
    if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
        SetPageControl(pageControl);
        return;
    }
    if (pageControl_) {
        pageControl_->RemovePage(this);
        pageControl_ = nullptr;
    }
    TWinControl::SetParent(parent);
}

void TTabSheet::SetTabVisible(bool visible)
{
    if (visible == tabVisible_) return;
    tabVisible_ = visible;
    if (pageControl_) pageControl_->UpdateTabs();
}

int TTabSheet::PageIndex() const
{
    if (!pageControl_) return -1;
    for (int i = 0; i < pageControl_->PageCount(); ++i)
        if (pageControl_->Pages(i) == this) return i;
    return -1;
}

void TTabSheet::SetPageIndex(int index)
{
    if (pageControl_) pageControl_->MovePage(this, index);
}

int TTabSheet::TabIndex() const
{
    // A page whose tab is hidden has no tab index.
    if (!pageControl_ || !tabVisible_) return -1;
    int index = 0;
    for (int i = 0; i < pageControl_->PageCount(); ++i) {
        TTabSheet* page = pageControl_->Pages(i);
        if (page == this) return index;
        // Only shown tabs before this page count. For example, with pages A (tab hidden), B and C,
        // C's tab index is 1.
        if (page->tabVisible_) ++index;
    }
    return -1;
}

void TTabSheet::TextChanged()
{
    if (pageControl_) pageControl_->UpdateTabs();
}

// ---------------------------------------------------------------------------------------------
// TPageControl

TPageControl::TPageControl(TComponent* owner) : TCustomControl(owner)
{
    AttachPeer(PaintedPeer(this, false));
    // The tab bar is a child widget of the control and is registered as a part of the peer.
    auto* bar = new QTabBar(Peer()->Widget());
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setFocusPolicy(Qt::TabFocus);
    bar->setUsesScrollButtons(true);
    Peer()->AddPart(bar);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    UpdateTabs();
}

TPageControl::~TPageControl()
{
    MarkDestroying();
    // Pages still alive lose their back pointer, so their destructors and setters no longer call
    // into this control.
    for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const
{
    // An index outside 0..PageCount()-1 throws EComponentError rather than reading past the list.
    if (index < 0 || index >= PageCount()) throw EComponentError("List index out of bounds");
    return pages_[static_cast<std::size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page)
{
    // A page already listed is not added twice. The first page inserted becomes active; later ones
    // only trigger a relayout.
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) pages_.push_back(page);
    UpdateTabs();
    if (!activePage_) SetActivePage(page);
    else Realign();
}

void TPageControl::RemovePage(TTabSheet* page)
{
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found == pages_.end()) return;
    const int index = static_cast<int>(found - pages_.begin());
    pages_.erase(found);
    if (activePage_ == page) {
        activePage_ = nullptr;
        // The page now at the removed position becomes active, or the last one if the removed page
        // was last. For example, removing the active third of three pages activates the second.
        // Nothing is chosen while the control is being destroyed.
        if (!Destroying() && !pages_.empty()) SetActivePage(pages_[static_cast<std::size_t>(std::min(index, PageCount() - 1))]);
    }
    if (!Destroying()) UpdateTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index)
{
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found == pages_.end()) return;
    pages_.erase(found);
    // The index is clamped against the count after erasing. For example, with 3 pages, moving one
    // to 10 puts it at index 2, the end.
    index = std::clamp(index, 0, PageCount());
    pages_.insert(pages_.begin() + index, page);
    UpdateTabs();
}

void TPageControl::SetImages(TCustomImageList* images)
{
    // The free notification lets Notification clear images_ when the image list is freed.
    if (images_) images_->RemoveFreeNotification(this);
    images_ = images;
    if (images_) images_->FreeNotification(this);
    UpdateTabs();
}

void TPageControl::Notification(TComponent* component, TOperation operation)
{
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && component == images_) {
        images_ = nullptr;
        if (!Destroying()) UpdateTabs();
    }
}

void TPageControl::UpdateTabs()
{
    QTabBar* bar = TabBar(this);
    if (!bar || Destroying()) return;
    updating_ = true;
    // Blocking the bar's signals keeps the removal and re-adding of tabs from reporting tab
    // changes.
    const QSignalBlocker blocker(bar);
    while (bar->count() > 0) bar->removeTab(0);
    int current = -1;
    for (TTabSheet* page : pages_) {
        if (!page->TabVisible()) continue;
        const int index = bar->addTab(CaptionText(page->Caption(), true));
        if (images_ && page->ImageIndex() >= 0) bar->setTabIcon(index, IconOf(*images_, page->ImageIndex()));
        if (page == activePage_) current = index;
    }
    // The current tab is -1 when there is no active page or its tab is hidden.
    bar->setCurrentIndex(current);
    // With no tabs, the bar is hidden and DisplayRect leaves no room for it.
    bar->setVisible(bar->count() > 0);
    bar->setFont(ToQFont(*Font()));
    updating_ = false;
    Realign();
    Invalidate();
}

void TPageControl::SetTabPosition(TTabPosition position)
{
    tabPosition_ = position;
    QTabBar* bar = TabBar(this);
    switch (position) {
    case tpBottom: bar->setShape(QTabBar::RoundedSouth); break;
    case tpLeft: bar->setShape(QTabBar::RoundedWest); break;
    case tpRight: bar->setShape(QTabBar::RoundedEast); break;
    default: bar->setShape(QTabBar::RoundedNorth); break;
    }
    Realign();
}

TRect TPageControl::DisplayRect() const
{
    QTabBar* bar = TabBar(this);
    const bool tabs = bar && bar->count() > 0;
    const QSize hint = tabs ? bar->sizeHint() : QSize(0, 0);
    TRect rect = Rect(0, 0, Width(), Height());
    switch (tabPosition_) {
    // Tabs overlap the frame by 2 pixels. For example, a 22-pixel bar on a 193-pixel control puts
    // the top at 20, then 24 after the 4-pixel inset.
    case tpTop: rect.Top += tabs ? hint.height() - 2 : 0; break;
    case tpBottom: rect.Bottom -= tabs ? hint.height() - 2 : 0; break;
    case tpLeft: rect.Left += tabs ? hint.width() - 2 : 0; break;
    case tpRight: rect.Right -= tabs ? hint.width() - 2 : 0; break;
    }
    // This 4-pixel margin is the space that Paint's frame occupies.
    InflateRect(rect, -4, -4);
    return rect;
}

void TPageControl::AlignControls()
{
    QTabBar* bar = TabBar(this);
    if (bar && bar->count() > 0) {
        const QSize hint = bar->sizeHint();
        switch (tabPosition_) {
        // The bar is kept 2 pixels from each end and cut to the control's length; scroll buttons
        // cover the rest.
        case tpTop: bar->setGeometry(2, 0, std::min(hint.width(), Width() - 4), hint.height()); break;
        case tpBottom: bar->setGeometry(2, Height() - hint.height(), std::min(hint.width(), Width() - 4), hint.height()); break;
        case tpLeft: bar->setGeometry(0, 2, hint.width(), std::min(hint.height(), Height() - 4)); break;
        case tpRight: bar->setGeometry(Width() - hint.width(), 2, hint.width(), std::min(hint.height(), Height() - 4)); break;
        }
        // Raising the bar keeps it above the pages, which overlap it by 2 pixels.
        bar->raise();
    }
    const TRect display = DisplayRect();
    // Every page gets the same bounds, whether shown or not.
    for (TTabSheet* page : pages_) page->SetBounds(display.Left, display.Top, display.Width(), display.Height());
    TRect rest = display;
    // Other aligned children are arranged within the display area.
    ArrangeAligned(rest);
}

void TPageControl::Resize()
{
    // The pages are laid out before the inherited Resize runs.
    Realign();
    TControl::Resize();
}

void TPageControl::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(EffectiveColor());
    canvas->FillRect(ClientRect());
    // The raised frame around the pages.
    TRect frame = DisplayRect();
    // The frame goes 4 pixels outside DisplayRect, into its margin. Each Frame3D shrinks edge, so
    // the second ring lies inside the first.
    InflateRect(frame, 4, 4);
    TRect edge = frame;
    Frame3D(canvas, edge, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(canvas, edge, cl3DLight, clBtnShadow, 1);
}

int TPageControl::ActivePageIndex() const
{
    const auto found = std::find(pages_.begin(), pages_.end(), activePage_);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    // A page that belongs to another page control is refused without a word.
    if (page && page->PageControl() != this) return;
    if (page == activePage_) return;
    TTabSheet* old = activePage_;
    activePage_ = page;
    if (page) page->SetVisible(true);
    if (old) old->SetVisible(false);
    // BringToFront puts the new page above its siblings within the control.
    if (page) page->BringToFront();
    QTabBar* bar = TabBar(this);
    if (bar && !updating_) {
        const QSignalBlocker blocker(bar);
        // The tab is matched with the bar's signals blocked, so the bar reports no change of its
        // own.
        bar->setCurrentIndex(page ? page->TabIndex() : -1);
    }
    Realign();
}

bool TPageControl::ChangePage(TTabSheet* page)
{
    // A null page or the page already active runs no event.
    if (!page || page == activePage_) return false;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    // OnChanging may refuse. A handler that starts destroying the control also stops the change.
    if (!allow || Destroying()) return false;
    SetActivePage(page);
    if (OnChange) OnChange(this);
    return true;
}

void TPageControl::UserChoseTab(int tabIndex)
{
    for (TTabSheet* page : pages_)
        if (page->TabIndex() == tabIndex) {
            ChangePage(page);
            return;
        }
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const
{
    if (pages_.empty()) return nullptr;
    const int count = PageCount();
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (pages_[static_cast<std::size_t>(i)] == current) start = i;
    // When current is not in the list, going forward starts from the last page, so the first step
    // wraps to page 0. Going back starts from 0, so the first step lands on the last page.
    if (start < 0) start = goForward ? count - 1 : 0;
    int index = start;
    for (int step = 0; step < count; ++step) {
        // The index wraps round. For example, with 3 pages, going forward from index 2 gives 0.
        index = goForward ? (index + 1) % count : (index + count - 1) % count;
        TTabSheet* page = pages_[static_cast<std::size_t>(index)];
        // The count-th step lands back on current. So current itself is returned when it is the
        // only page that qualifies, and ChangePage then does nothing.
        if (!checkTabVisible || page->TabVisible()) return page;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward)
{
    if (TTabSheet* next = FindNextPage(activePage_, goForward, true)) ChangePage(next);
}

void TPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (button == mbLeft && !shift.Contains(ssDouble)) {
        QTabBar* bar = TabBar(this);
        const QPoint at = bar->mapFrom(Peer()->Widget(), QPoint(x, y));
        // The click is mapped into the bar's coordinates and only tested when it falls inside the
        // bar.
        const int tab = bar->geometry().contains(QPoint(x, y)) ? bar->tabAt(at) : -1;
        if (tab >= 0) UserChoseTab(tab);
        // If the tab change led to the control being destroyed, the inherited handler is not run.
        if (Destroying()) return;
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

bool TPageControl::ContainerDialogKey(WORD key, TShiftState shift)
{
    // Ctrl+Tab anywhere on the pages moves to the next page, Ctrl+Shift+Tab to the one before.
    if (key != VK_TAB || !shift.Contains(ssCtrl)) return false;
    // Shift reverses the direction.
    SelectNextPage(!shift.Contains(ssShift));
    return true;
}
