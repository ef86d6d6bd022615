// TCustomListBox over QListView and the items' model.
#include "vcl/ListBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include "vcl/Canvas.h"
#include "vcl/Font.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/ItemStrings.h"
#include "vcl/qt/ListView.h"
#include "vcl/qt/OwnerDrawDelegate.h"
#include "vcl/qt/Peer.h"

namespace {

// The peer's widget is the ListBoxView made in the constructor, so this cast holds only once the
// constructor has attached that view.
ListBoxView* View(const TCustomListBox* list) { return static_cast<ListBoxView*>(list->Peer()->Widget()); }

}  // namespace

void ListBoxView::mousePressEvent(QMouseEvent* event)
{
    // Any other button is accepted here and never reaches QListView, so a right or middle click
    // neither selects an item nor moves the current one.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The row under the press is taken before the base handler runs, so the check toggle and the
    // Click below refer to the row that was actually pressed.
    const QModelIndex hit = indexAt(event->position().toPoint());
    // While inMousePress is set, the currentChanged handler from the constructor dispatches no
    // Click. The one Click for a press then comes from UserSelected below. That call also covers
    // pressing the item that is already current, where currentChanged would not fire.
    owner_->inMousePress = true;
    QListView::mousePressEvent(event);
    owner_->inMousePress = false;
    // A press less than 16 pixels from the left of a checkable row flips its check state. DrawItem
    // puts the 13-pixel box at Left+1 and the text at Left+16. For example, x=10 toggles the box
    // and also selects the row, while x=20 only selects it.
    if (checkable && hit.isValid() && event->position().x() < 16) {
        const bool checked = model()->data(hit, Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(hit, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // A press on empty space below the last item runs no Click.
    if (hit.isValid()) owner_->UserSelected();
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A double click selects as a press does; the double-click event itself comes from the
    // control's mouse handling.
    owner_->inMousePress = true;
    // Only the press handling of the base class runs, so its own double-click handling is skipped;
    // no UserSelected call follows, so a double click adds no second Click.
    QListView::mousePressEvent(event);
    owner_->inMousePress = false;
}

TCustomListBox::TCustomListBox(TComponent* owner, bool checkable)
    : TWinControl(owner), items_(std::make_unique<ItemStrings>()), canvas_(std::make_unique<TCanvas>())
{
    // The model's copy of the flag drives the tick drawing in the delegate and in DrawItem; the
    // view's copy drives the toggle in mousePressEvent.
    items_->Model()->checkable = checkable;
    auto peer = std::make_unique<ControlPeer>(this);
    auto* view = new ListBoxView(this);
    view->checkable = checkable;
    view->setModel(items_->Model());
    // Uniform sizes are turned off only by SetStyle(lbOwnerDrawVariable), so that the delegate's
    // size function is asked for each row.
    view->setUniformItemSizes(true);
    // Scrolling per item makes the vertical scroll bar's value a row number, which SetTopIndex
    // depends on.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::StrongFocus);
    // The paint function turns the Qt option state into TOwnerDrawState flags and hands the row to
    // PaintItem. The size function gives ItemHeight, which OnMeasureItem may change only in
    // lbOwnerDrawVariable style.
    view->setItemDelegate(new OwnerDrawDelegate(
        [this](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            TOwnerDrawState state;
            if (option.state & QStyle::State_Selected) state.Include(odSelected);
            if (option.state & QStyle::State_HasFocus) state.Include(odFocused);
            if (!(option.state & QStyle::State_Enabled)) state.Include(odDisabled);
            if (items_->Model()->checkable && items_->Checked(index.row())) state.Include(odChecked);
            PaintItem(&painter, FromQt(option.rect), index.row(), state);
        },
        [this](const QModelIndex& index) {
            // Example: with the style lbOwnerDrawVariable and itemHeight_ 16, a handler that sets
            // height to 30 for row 2 makes only that row 30 pixels high.
            int height = ItemHeight();
            if (style_ == lbOwnerDrawVariable && OnMeasureItem) OnMeasureItem(this, index.row(), height);
            return height;
        },
        view));
    peer->Attach(view);
    peer->AddPart(view->viewport());
    // The client widget is the viewport, so client coordinates and sizes are measured inside the
    // frame.
    peer->SetClientWidget(view->viewport());
    peer->SetColorRole(QPalette::Base, false);
    peer->SetNativeMouseFirst(true);
    ControlPeer* raw = peer.get();
    // Changes of the current item made by a mouse press (inMousePress) or by SetItemIndex and
    // SetSelected (settingIndex_) are skipped here. As a result, assigning the index from code
    // runs no Click.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, raw, [this, raw] {
        // Moving with the keys (or typing an item's first letter) is the user's choice too.
        if (!inMousePress && !settingIndex_) raw->Dispatch([this] { Click(); });
    });
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

TCustomListBox::~TCustomListBox()
{
    // Destroying() is set first, so PaintItem stops drawing the focus rectangle. The handler is
    // then disconnected so that no Click runs during teardown. The model is detached because it is
    // reached through items_, which member destruction frees after this body.
    MarkDestroying();
    if (Peer() && Peer()->Widget()) {
        auto* view = View(this);
        QObject::disconnect(view->selectionModel(), nullptr, Peer(), nullptr);
        view->setModel(nullptr);
    }
}

void TCustomListBox::UserSelected()
{
    // Called by the view after a left press on an item, so a click runs OnClick even when the
    // current item does not change.
    Peer()->Dispatch([this] { Click(); });
}

void TCustomListBox::PaintItem(void* painterPointer, const TRect& rect, int index, TOwnerDrawState state)
{
    // DrawItem, and any OnDrawItem handler, draw through canvas_ inside this callback while it is
    // prepared for this painter. The focus rectangle is drawn after the item, over it, unless the
    // control is being destroyed.
    DrawOwnerItem(*canvas_, *static_cast<QPainter*>(painterPointer), rect, *Font(), EffectiveColor(), state, [&] {
        Peer()->Dispatch([&] { DrawItem(index, rect, state); });
        if (state.Contains(odFocused) && !Destroying()) canvas_->DrawFocusRect(rect);
    });
}

void TCustomListBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    // An owner-draw style without an OnDrawItem handler falls back to the standard drawing below.
    if (style_ != lbStandard && OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    canvas_->FillRect(rect);
    int left = rect.Left + 2;
    if (items_->Model()->checkable) {
        // The tick box of a check list box, then the text beside it.
        CanvasTarget* target = canvas_->Target();
        QStyleOptionButton box;
        // The 13-pixel box is centred vertically: for a row 20 high with Top 40, it sits at y 43,
        // x Left+1, and the text starts at Left+16.
        box.rect = QRect(rect.Left + 1, rect.Top + (rect.Height() - 13) / 2, 13, 13);
        box.state = QStyle::State_Enabled | (items_->Checked(index) ? QStyle::State_On : QStyle::State_Off);
        QWidget* widget = Peer()->Widget();
        widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, target->painter, widget);
        left = rect.Left + 16;
    }
    // The text is drawn from the top of the row, not centred, 2 pixels in, or just after the tick
    // box.
    canvas_->TextOut(left, rect.Top, items_->Get(index));
}

TStrings* TCustomListBox::Items() const { return items_.get(); }

void TCustomListBox::SetItems(const TStrings& items) { items_->Assign(items); }

int TCustomListBox::ItemIndex() const
{
    const ListBoxView* view = View(this);
    // With multi-select, ItemIndex is the focused row whether or not it is selected. Otherwise it
    // is the first selected row, or -1 when none is selected.
    if (multiSelect_) return view->currentIndex().isValid() ? view->currentIndex().row() : -1;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TCustomListBox::SetItemIndex(int index)
{
    ListBoxView* view = View(this);
    settingIndex_ = true;
    // An index out of range, such as -1, clears the selection only in single-select mode. In
    // multi-select mode the selection stays and only the current row is cleared.
    if (index < 0 || index >= items_->Count()) {
        if (!multiSelect_) view->selectionModel()->clearSelection();
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex target = items_->Model()->index(index);
        view->selectionModel()->setCurrentIndex(
            target, multiSelect_ ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
        view->scrollTo(target);
    }
    settingIndex_ = false;
}

bool TCustomListBox::Selected(int index) const
{
    // Out of range indexes throw rather than answer false; e.g. Selected(5) on 5 items throws with
    // "(5)" in the message.
    if (index < 0 || index >= items_->Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return View(this)->selectionModel()->isSelected(items_->Model()->index(index));
}

void TCustomListBox::SetSelected(int index, bool selected)
{
    if (index < 0 || index >= items_->Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    settingIndex_ = true;
    const QModelIndex target = items_->Model()->index(index);
    // In single mode, selecting also makes the item current and the only selection. Deselecting
    // removes it from the selection but leaves it current.
    if (multiSelect_) View(this)->selectionModel()->select(target, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    else if (selected) View(this)->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    else View(this)->selectionModel()->select(target, QItemSelectionModel::Deselect);
    settingIndex_ = false;
}

int TCustomListBox::SelCount() const
{
    // -1 marks single-select mode, where the count is not kept.
    if (!multiSelect_) return -1;
    return static_cast<int>(View(this)->selectionModel()->selectedIndexes().size());
}

void TCustomListBox::SetMultiSelect(bool multiSelect)
{
    multiSelect_ = multiSelect;
    // Multi-select with ExtendedSelect gives ExtendedSelection, where Shift and Ctrl extend the
    // selection. Without it, MultiSelection makes each click toggle one item.
    View(this)->setSelectionMode(!multiSelect ? QAbstractItemView::SingleSelection
                                 : extendedSelect_ ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::MultiSelection);
}

void TCustomListBox::SetExtendedSelect(bool extended)
{
    extendedSelect_ = extended;
    // Re-applies the selection mode; nothing changes while MultiSelect is off.
    SetMultiSelect(multiSelect_);
}

bool TCustomListBox::Sorted() const { return items_->Sorted(); }
void TCustomListBox::SetSorted(bool sorted) { items_->SetSorted(sorted); }

void TCustomListBox::SetStyle(TListBoxStyle style)
{
    style_ = style;
    // Rows are laid out again, so changes of height take effect at once.
    View(this)->setUniformItemSizes(style != lbOwnerDrawVariable);
    View(this)->doItemsLayout();
}

int TCustomListBox::ItemHeight() const
{
    // Only owner-draw styles use itemHeight_; in lbStandard the font's line height wins, so
    // SetItemHeight shows only after a style change.
    if (style_ == lbStandard) return QFontMetrics(ToQFont(*Font())).height();
    return itemHeight_;
}

void TCustomListBox::SetItemHeight(int height)
{
    // Zero or negative heights are ignored and the old height stays.
    if (height <= 0) return;
    itemHeight_ = height;
    View(this)->doItemsLayout();
}

int TCustomListBox::TopIndex() const
{
    ListBoxView* view = View(this);
    // Probes 2 pixels inside the viewport's corner; an empty list answers 0, not -1.
    const QModelIndex top = view->indexAt(QPoint(2, 2));
    return top.isValid() ? top.row() : 0;
}

void TCustomListBox::SetTopIndex(int index)
{
    if (index < 0 || index >= items_->Count()) return;
    ListBoxView* view = View(this);
    // Laying out first brings the scroll bar's range up to date with the items; with per-item
    // scrolling, a value of 7 puts row 7 on top.
    view->doItemsLayout();
    view->verticalScrollBar()->setValue(index);
}

void TCustomListBox::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    View(this)->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

int TCustomListBox::ItemAtPos(TPoint point, bool existing) const
{
    ListBoxView* view = View(this);
    const QModelIndex hit = view->indexAt(ToQt(point));
    if (hit.isValid()) return hit.row();
    // Above the list, or with `existing`, no hit gives -1; otherwise, e.g. 5 items and a point
    // below the last, it gives 5.
    if (existing || point.Y < 0) return -1;
    return items_->Count();
}

TRect TCustomListBox::ItemRect(int index) const
{
    // Out of range gives an empty rectangle; an item scrolled out of view still gives its
    // rectangle, outside the client area.
    if (index < 0 || index >= items_->Count()) return {};
    ListBoxView* view = View(this);
    return FromQt(view->visualRect(items_->Model()->index(index)));
}

void TCustomListBox::Clear() { items_->Clear(); }

int TCustomListBox::ClientWidth() const
{
    // From the control's own size: a hidden widget's viewport follows only once it shows.
    const ListBoxView* view = View(this);
    // The scroll bar counts only while visible: with a frame width of 1 and a 16-pixel bar, Width
    // 121 gives 103.
    const int bar = view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->width() : 0;
    return std::max(0, Width() - 2 * view->frameWidth() - bar);
}

int TCustomListBox::ClientHeight() const
{
    const ListBoxView* view = View(this);
    return std::max(0, Height() - 2 * view->frameWidth());
}
