// TListView over a QTreeView (report) and a QListView (icons and list) sharing one model and one
// selection.
#include "vcl/ListView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QStackedWidget>
#include <QTreeView>

#include <algorithm>

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/ImageList.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/ImageData.h"
#include "vcl/qt/ListViewModel.h"
#include "vcl/qt/Peer.h"

namespace {

// The stack's page 0 is the report tree and page 1 the icon list, as the constructor adds them.
// Both views use the report's selection model.
QStackedWidget* Stack(const TListView* view) { return static_cast<QStackedWidget*>(view->Peer()->Widget()); }
QTreeView* Report(const TListView* view) { return static_cast<QTreeView*>(Stack(view)->widget(0)); }
QListView* Icons(const TListView* view) { return static_cast<QListView*>(Stack(view)->widget(1)); }
QAbstractItemView* Shown(const TListView* view)
{
    // The view that SetViewStyle made current; selection queries through it reach the shared
    // selection model.
    return static_cast<QAbstractItemView*>(Stack(view)->currentWidget());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The model

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: item rows under the root and no children.
    return parent.isValid() ? 0 : view_->Items()->Count();
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    // At least one column, so that item captions still show when no column is defined.
    return parent.isValid() ? 0 : std::max(1, view_->Columns()->Count());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond the item count give no data.
    if (!index.isValid() || index.row() >= view_->Items()->Count()) return {};
    TListItem* item = view_->Items()->Item(index.row());
    if (role == Qt::DisplayRole) {
        if (index.column() == 0) return ToQt(item->Caption());
        // Column n shows sub-item n-1; a missing sub-item shows empty, e.g. column 3 of an item
        // with 2 sub-items.
        const int sub = index.column() - 1;
        return sub < item->SubItems()->Count() ? ToQt(item->SubItems()->Strings(sub)) : QString();
    }
    if (role == Qt::DecorationRole && index.column() == 0) {
        // vsIcon takes LargeImages and every other style SmallImages; a negative ImageIndex or a
        // missing list gives no icon.
        const TCustomImageList* images = view_->ViewStyle() == vsIcon ? view_->LargeImages() : view_->SmallImages();
        if (images && item->ImageIndex() >= 0) return IconOf(*images, item->ImageIndex());
        return {};
    }
    // Alignment is given only for defined columns; the lone column 0 of a list without columns
    // keeps the view's default.
    if (role == Qt::TextAlignmentRole && index.column() < view_->Columns()->Count()) {
        const TAlignment alignment = view_->Columns()->Items(index.column())->Alignment();
        return static_cast<int>((alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    }
    return {};
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= view_->Columns()->Count()) return {};
    return ToQt(view_->Columns()->Items(section)->Caption());
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const
{
    // Items are enabled and selectable but never editable and never have children.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

// ---------------------------------------------------------------------------------------------
// Columns and items

void TListColumn::SetCaption(const std::string& caption)
{
    caption_ = caption;
    // Each setter refreshes the whole model and header through ColumnsChanged, which does nothing
    // while the view is being destroyed.
    view_->ColumnsChanged();
}

void TListColumn::SetWidth(int width)
{
    width_ = width;
    view_->ColumnsChanged();
}

void TListColumn::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    view_->ColumnsChanged();
}

void TListColumn::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    view_->ColumnsChanged();
}

int TListColumn::Index() const
{
    // Linear search; -1 for a column not in its view's list.
    for (int i = 0; i < view_->Columns()->Count(); ++i)
        if (view_->Columns()->Items(i) == this) return i;
    return -1;
}

TListColumn* TListColumns::Items(int index) const
{
    if (index < 0 || index >= Count()) throw EComponentError("List index out of bounds");
    return columns_[static_cast<std::size_t>(index)].get();
}

TListColumn* TListColumns::Add()
{
    columns_.push_back(std::make_unique<TListColumn>(view_));
    view_->ColumnsChanged();
    return columns_.back().get();
}

void TListColumns::Delete(int index)
{
    // Called only for its bounds check, so a bad index throws EComponentError before anything is
    // erased.
    Items(index);
    columns_.erase(columns_.begin() + index);
    view_->ColumnsChanged();
}

void TListColumns::Clear()
{
    columns_.clear();
    view_->ColumnsChanged();
}

TListItem::TListItem(TListView* view) : view_(view), subItems_(std::make_unique<TStringList>()) {}

TListItem::~TListItem() = default;

void TListItem::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Changed();
}

void TListItem::SetImageIndex(int index)
{
    imageIndex_ = index;
    Changed();
}

void TListItem::Changed() { view_->ItemChanged(this); }

int TListItem::Index() const { return view_->Items()->IndexOf(this); }

bool TListItem::Selected() const
{
    return Shown(view_)->selectionModel()->isSelected(view_->Model().index(Index(), 0));
}

void TListItem::SetSelected(bool selected)
{
    QItemSelectionModel* selection = Shown(view_)->selectionModel();
    const QModelIndex index = view_->Model().index(Index(), 0);
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Rows;
    flags |= selected ? (view_->MultiSelect() ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect)
                      : QItemSelectionModel::Deselect;
    selection->select(index, flags);
    if (selected && !selection->currentIndex().isValid()) selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

bool TListItem::Focused() const { return Shown(view_)->selectionModel()->currentIndex().row() == Index(); }

void TListItem::SetFocused(bool focused)
{
    if (focused) Shown(view_)->selectionModel()->setCurrentIndex(view_->Model().index(Index(), 0), QItemSelectionModel::NoUpdate);
}

void TListItem::Delete() { view_->Items()->Delete(Index()); }

void TListItem::MakeVisible(bool) { Shown(view_)->scrollTo(view_->Model().index(Index(), 0)); }

TRect TListItem::DisplayRect() const { return FromQt(Shown(view_)->visualRect(view_->Model().index(Index(), 0))); }

TListItems::~TListItems() = default;

TListItem* TListItems::Item(int index) const
{
    if (index < 0 || index >= Count()) throw EComponentError("List index out of bounds (" + IntToStr(index) + ")");
    return items_[static_cast<std::size_t>(index)];
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index)
{
    // Out of range positions are clamped: -3 inserts at 0, and anything past the end appends.
    index = std::clamp(index, 0, Count());
    auto* item = new TListItem(view_);
    ListViewModel& model = view_->Model();
    // During BeginUpdate the model is in a reset, so row notifications are skipped and EndReset
    // brings the views up to date.
    if (!model.resetting) model.BeginInsert(index);
    items_.insert(items_.begin() + index, item);
    if (!model.resetting) model.EndInsert();
    return item;
}

void TListItems::Delete(int index)
{
    TListItem* item = Item(index);
    ListViewModel& model = view_->Model();
    // OnDeletion runs while the item is still in the list and its Index is valid.
    view_->ItemRemoved(item);
    if (!model.resetting) model.BeginRemove(index);
    items_.erase(items_.begin() + index);
    if (!model.resetting) model.EndRemove();
    // The item is freed last, after the views have dropped its row; pointers to it are dangling
    // from here on.
    delete item;
}

void TListItems::Clear()
{
    // One reset replaces a removal notice per row; deleting from the end leaves the remaining
    // indexes unchanged, and OnDeletion still runs for each item.
    BeginUpdate();
    while (!items_.empty()) Delete(Count() - 1);
    EndUpdate();
}

int TListItems::IndexOf(const TListItem* item) const
{
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TListItems::BeginUpdate()
{
    // Calls nest: only the outermost Begin starts the reset, e.g. Begin, Begin, End leaves it open
    // until the second End.
    if (updating_++ > 0) return;
    view_->Model().BeginReset();
    view_->Model().resetting = true;
}

void TListItems::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored.
    if (updating_ == 0 || --updating_ > 0) return;
    view_->Model().resetting = false;
    view_->Model().EndReset();
}

// ---------------------------------------------------------------------------------------------
// TListView

TListView::TListView(TComponent* owner)
    : TWinControl(owner), items_(this), columns_(this), model_(std::make_unique<ListViewModel>(this))
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* stack = new QStackedWidget;
    auto* report = new QTreeView;
    auto* icons = new QListView;
    report->setRootIsDecorated(false);
    report->setUniformRowHeights(true);
    report->setItemsExpandable(false);
    report->setModel(model_.get());
    icons->setModel(model_.get());
    // Sharing the report's selection model keeps the selection and focus across changes of
    // ViewStyle, and lets one connection below serve both views.
    icons->setSelectionModel(report->selectionModel());
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(report), static_cast<QAbstractItemView*>(icons)}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setFocusPolicy(Qt::StrongFocus);
    }
    stack->addWidget(report);
    stack->addWidget(icons);
    peer->Attach(stack);
    peer->AddPart(report);
    peer->AddPart(report->viewport());
    peer->AddPart(report->header());
    peer->AddPart(icons);
    peer->AddPart(icons->viewport());
    peer->SetNativeMouseFirst(true);
    peer->SetColorRole(QPalette::Base, false);
    ControlPeer* raw = peer.get();
    // With whole-row selection each row arrives once per column, so only column 0 is reported.
    // Deselections go first, so moving from A to B runs OnSelectItem(A, false) and then
    // OnSelectItem(B, true).
    QObject::connect(report->selectionModel(), &QItemSelectionModel::selectionChanged, raw,
                     [this, raw](const QItemSelection& selected, const QItemSelection& deselected) {
                         raw->Dispatch([&] {
                             for (const QModelIndex& index : deselected.indexes())
                                 if (index.column() == 0 && index.row() < items_.Count())
                                     SelectionChanged(items_.Item(index.row()), false);
                             for (const QModelIndex& index : selected.indexes())
                                 if (index.column() == 0 && index.row() < items_.Count())
                                     SelectionChanged(items_.Item(index.row()), true);
                         });
                     });
    QObject::connect(report->header(), &QHeaderView::sectionClicked, raw,
                     [this, raw](int section) { raw->Dispatch([&] { HeadingClicked(section); }); });
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    // Must follow AttachPeer, since SetViewStyle sets the peer's client and focus widgets.
    SetViewStyle(vsIcon);
    SetBounds(0, 0, 250, 150);
}

TListView::~TListView()
{
    MarkDestroying();
    if (Peer() && Peer()->Widget()) {
        // As in the list box, the selection handler is disconnected and both views dropped from
        // the model before items are freed.
        QObject::disconnect(Report(this)->selectionModel(), nullptr, Peer(), nullptr);
        Report(this)->setModel(nullptr);
        Icons(this)->setModel(nullptr);
    }
    // Items are freed directly, not through Delete, so no OnDeletion runs and the detached model
    // is not notified.
    for (TListItem* item : items_.items_) delete item;
    items_.items_.clear();
}

void TListView::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    if (operation != opRemove) return;
    // Clears the pointer when an image list is freed, so data() stops reading it.
    if (component == largeImages_) largeImages_ = nullptr;
    if (component == smallImages_) smallImages_ = nullptr;
}

void TListView::SetViewStyle(TViewStyle style)
{
    viewStyle_ = style;
    QStackedWidget* stack = Stack(this);
    QListView* icons = Icons(this);
    if (style == vsReport) {
        stack->setCurrentIndex(0);
    } else {
        stack->setCurrentIndex(1);
        // vsIcon gives icon mode with 32-pixel icons; vsList flows top to bottom, wrapping into
        // columns; any other non-report style flows left to right; both of these use 16-pixel
        // icons.
        icons->setViewMode(style == vsIcon ? QListView::IconMode : QListView::ListMode);
        icons->setFlow(style == vsList ? QListView::TopToBottom : QListView::LeftToRight);
        icons->setWrapping(true);
        icons->setResizeMode(QListView::Adjust);
        const int size = style == vsIcon ? 32 : 16;
        icons->setIconSize(QSize(size, size));
    }
    // Client area and keyboard focus follow the visible view, since the other page of the stack is
    // hidden.
    Peer()->SetClientWidget(static_cast<QAbstractScrollArea*>(stack->currentWidget())->viewport());
    Peer()->SetFocusWidget(stack->currentWidget());
    // Resetting the model makes the shown view pick icons from the image list that suits the new
    // style.
    model_->ColumnsChanged();
    ColumnsChanged();
}

void TListView::SetLargeImages(TCustomImageList* images)
{
    // The free notification moves from the old list to the new one, so Notification clears only a
    // list still in use.
    if (largeImages_) largeImages_->RemoveFreeNotification(this);
    largeImages_ = images;
    if (images) images->FreeNotification(this);
    model_->ColumnsChanged();
}

void TListView::SetSmallImages(TCustomImageList* images)
{
    if (smallImages_) smallImages_->RemoveFreeNotification(this);
    smallImages_ = images;
    if (images) images->FreeNotification(this);
    model_->ColumnsChanged();
}

void TListView::SetRowSelect(bool rowSelect)
{
    rowSelect_ = rowSelect;
    Report(this)->setAllColumnsShowFocus(rowSelect);
}

void TListView::SetMultiSelect(bool multiSelect)
{
    multiSelect_ = multiSelect;
    // Multi-select uses extended selection on both views, so they behave alike after a style
    // change.
    const auto mode = multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
    Report(this)->setSelectionMode(mode);
    Icons(this)->setSelectionMode(mode);
}

void TListView::SetShowColumnHeaders(bool show)
{
    showColumnHeaders_ = show;
    Report(this)->setHeaderHidden(!show);
}

void TListView::ColumnsChanged()
{
    // Skipped during destruction, when the columns may be cleared after the views have gone.
    if (Destroying()) return;
    model_->ColumnsChanged();
    QHeaderView* header = Report(this)->header();
    for (int i = 0; i < columns_.Count(); ++i) {
        const TListColumn* column = columns_.Items(i);
        // AutoSize columns stretch and ignore Width; the others take Width and can still be
        // resized by the user.
        header->setSectionResizeMode(i, column->AutoSize() ? QHeaderView::Stretch : QHeaderView::Interactive);
        if (!column->AutoSize()) header->resizeSection(i, column->Width());
    }
}

void TListView::ItemChanged(TListItem* item)
{
    const int row = items_.IndexOf(item);
    // Items not in the list, and changes made during BeginUpdate, update nothing and run no
    // OnChange.
    if (row < 0 || model_->resetting) return;
    model_->RowChanged(row);
    if (OnChange && !Destroying()) OnChange(this, item, ctText);
}

void TListView::ItemRemoved(TListItem* item)
{
    if (OnDeletion && !Destroying()) OnDeletion(this, item);
}

void TListView::SelectionChanged(TListItem* item, bool selected)
{
    // OnSelectItem runs even during destruction; only OnChange checks Destroying().
    if (OnSelectItem) OnSelectItem(this, item, selected);
    if (OnChange && !Destroying()) OnChange(this, item, ctState);
}

void TListView::HeadingClicked(int column)
{
    // A click on the header of the column shown when no column is defined runs nothing.
    if (OnColumnClick && column >= 0 && column < columns_.Count()) OnColumnClick(this, columns_.Items(column));
}

TListItem* TListView::Selected() const
{
    const QModelIndexList rows = Shown(this)->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    // The lowest selected row wins, not the first selected: with rows 5 and 2 selected, item 2 is
    // answered.
    int first = rows.first().row();
    for (const QModelIndex& index : rows) first = std::min(first, index.row());
    return first < items_.Count() ? items_.Item(first) : nullptr;
}

void TListView::SetSelected(TListItem* item)
{
    QItemSelectionModel* selection = Shown(this)->selectionModel();
    if (!item) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(item->Index(), 0);
    // The item becomes current and the only selected row; its Index is looked up, so it must
    // belong to this view.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

TListItem* TListView::ItemFocused() const
{
    const QModelIndex current = Shown(this)->selectionModel()->currentIndex();
    return current.isValid() && current.row() < items_.Count() ? items_.Item(current.row()) : nullptr;
}

void TListView::SetItemFocused(TListItem* item)
{
    // A null item leaves the focus where it is.
    if (item) item->SetFocused(true);
}

int TListView::ItemIndex() const
{
    TListItem* item = Selected();
    return item ? item->Index() : -1;
}

// An index out of range, such as -1, clears the selection.
void TListView::SetItemIndex(int index) { SetSelected(index >= 0 && index < items_.Count() ? items_.Item(index) : nullptr); }

int TListView::SelCount() const { return static_cast<int>(Shown(this)->selectionModel()->selectedRows().size()); }

TListItem* TListView::GetItemAt(int x, int y) const
{
    const QModelIndex index = Shown(this)->indexAt(QPoint(x, y));
    return index.isValid() && index.row() < items_.Count() ? items_.Item(index.row()) : nullptr;
}

void TListView::Sort(const std::function<bool(TListItem*, TListItem*)>& before)
{
    std::vector<TListItem*> selected;
    // Selection and focus are held as item pointers, because rows move; they are set again from
    // the new indexes after sorting.
    for (TListItem* item : items_.items_)
        if (item->Selected()) selected.push_back(item);
    TListItem* focused = ItemFocused();
    InternalSelect = true;
    emit model_->layoutAboutToBeChanged();
    // The sort is stable, so items that compare equal keep their order.
    std::stable_sort(items_.items_.begin(), items_.items_.end(), before);
    emit model_->layoutChanged();
    QItemSelectionModel* selection = Shown(this)->selectionModel();
    // Signals of the selection model are blocked while restoring, so the restore runs no
    // OnSelectItem or OnChange.
    const QSignalBlocker blocker(selection);
    selection->clearSelection();
    for (TListItem* item : selected) selection->select(model_->index(item->Index(), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (focused) selection->setCurrentIndex(model_->index(focused->Index(), 0), QItemSelectionModel::NoUpdate);
    InternalSelect = false;
}

void TListView::AlphaSort()
{
    Sort([this](TListItem* a, TListItem* b) {
        int result = AnsiCompareText(a->Caption(), b->Caption());
        // OnCompare gets column 0 and can replace the result; a comes first only when the final
        // result is negative.
        if (OnCompare) OnCompare(this, a, b, 0, result);
        return result < 0;
    });
}

void TListView::CustomSort(const std::function<int(TListItem*, TListItem*)>& compare)
{
    // A result of zero keeps the two items in their present order, since the sort is stable.
    Sort([&](TListItem* a, TListItem* b) { return compare(a, b) < 0; });
}
