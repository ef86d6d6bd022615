// TCustomComboBox over QComboBox and the items' model. The chosen item is the control's: Qt's own
// habit of choosing the first item of a list that fills is undone.
#include "vcl/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "rtl/SysUtils.h"
#include "vcl/Canvas.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/ItemStrings.h"
#include "vcl/qt/OwnerDrawDelegate.h"
#include "vcl/qt/Peer.h"
#include "win/VirtualKeys.h"

namespace {

// Tells the owner before its list opens, and in owner-draw styles lets the owner paint the chosen
// item in the edit field.
class Combo : public QComboBox {
public:
    explicit Combo(TCustomComboBox* owner) : owner_(owner) {}

    void showPopup() override
    {
        // DroppingDown hands OnDropDown to the peer's Dispatch. If the control is being destroyed
        // after that, the list stays closed.
        owner_->DroppingDown();
        if (owner_->Destroying()) return;
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!owner_->OwnerDrawn()) {
            QComboBox::paintEvent(event);
            return;
        }
        // The box and its arrow as the style draws them; the chosen item as the owner draws it.
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // Clearing the text and icon makes the style draw an empty field, so only PaintItem draws
        // inside it.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect edit = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        TOwnerDrawState state = odComboBoxEdit;
        // The edit field counts as selected and focused whenever the box has focus.
        if (hasFocus()) state.Include(odSelected).Include(odFocused);
        if (!isEnabled()) state.Include(odDisabled);
        owner_->PaintItem(&painter, FromQt(edit), currentIndex(), state);
    }

private:
    TCustomComboBox* owner_;
};

// Assumes the peer exists and holds the Combo created in the constructor; calling it before
// AttachPeer or after the widget is gone is invalid.
QComboBox* Box(const TCustomComboBox* combo) { return static_cast<QComboBox*>(combo->Peer()->Widget()); }

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), items_(std::make_unique<ItemStrings>()), canvas_(std::make_unique<TCanvas>())
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* box = new Combo(this);
    // The widget shows items_'s model directly, so changes to Items appear without copying.
    box->setModel(items_->Model());
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setMaxVisibleItems(dropDownCount_);
    // Qt chooses the first item of an empty list that gets items unless a placeholder is set; the
    // original chose nothing. A blank shows nothing where no item is chosen.
    box->setPlaceholderText(" ");
    peer->Attach(box);
    peer->SetColorRole(QPalette::Base, false);
    peer->SetNativeMouseFirst(true);
    ControlPeer* raw = peer.get();
    // activated is emitted for user choices, not for setCurrentIndex. So only the user's choices
    // reach UserChose, through the peer's Dispatch.
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), raw,
                     [this, raw](int index) { raw->Dispatch([this, index] { UserChose(index); }); });
    box->view()->setItemDelegate(new OwnerDrawDelegate(
        [this, box](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            if (!OwnerDrawn()) {
                // The plain look: the text on the list's colours.
                const bool selected = option.state & QStyle::State_Selected;
                painter.fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
                painter.setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
                painter.setFont(box->font());
                painter.drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 index.data(Qt::DisplayRole).toString());
                return;
            }
            TOwnerDrawState state;
            if (option.state & QStyle::State_Selected) state.Include(odSelected);
            if (option.state & QStyle::State_HasFocus) state.Include(odFocused);
            PaintItem(&painter, FromQt(option.rect), index.row(), state);
        },
        [this, box](const QModelIndex&) { return OwnerDrawn() ? itemHeight_ : box->fontMetrics().height() + 2; },
        box->view()));
    AttachPeer(std::move(peer));
    // Hooked after AttachPeer because ItemsChanged reaches the widget through Box(this).
    items_->OnChanged = [this] { ItemsChanged(); };
    // SetStyle also needs the peer: it sets editability and wires the line edit.
    SetStyle(csDropDown);
    SetTabStop(true);
    SetColor(clWindow);
    // Default size is 145 by 21 pixels.
    SetBounds(0, 0, 145, 21);
}

TCustomComboBox::~TCustomComboBox()
{
    // Marking first makes Destroying checks hold during teardown. Clearing OnChanged and cutting
    // the box's and line edit's connections to the peer stops later item changes and edits from
    // reaching this control.
    MarkDestroying();
    items_->OnChanged = nullptr;
    if (Peer() && Peer()->Widget()) {
        QComboBox* box = Box(this);
        QObject::disconnect(box, nullptr, Peer(), nullptr);
        if (box->lineEdit()) QObject::disconnect(box->lineEdit(), nullptr, Peer(), nullptr);
    }
}

void TCustomComboBox::ItemsChanged()
{
    QComboBox* box = Box(this);
    // If the control had no choice and Qt picked one as items arrived in a non-editable box, the
    // pick is undone silently. For example, an empty list gaining "a" may become current 0;
    // itemIndex_ is -1, so it is reset to -1.
    if (itemIndex_ < 0 && box->currentIndex() >= 0 && !Editable()) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
    }
    // itemIndex_ follows the widget, so a removal that moves the current row is picked up here.
    itemIndex_ = box->currentIndex();
}

void TCustomComboBox::SetStyle(TComboBoxStyle style)
{
    style_ = style;
    QComboBox* box = Box(this);
    // The text is read before setEditable, because switching can create or drop the line edit; it
    // is put back into a new line edit below.
    const std::string text = Text();
    box->setEditable(Editable());
    if (QLineEdit* edit = box->lineEdit()) {
        Peer()->AddPart(edit);
        Peer()->SetFocusWidget(edit);
        // A maxLength_ of 0 means no limit, passed to Qt as 32767.
        edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
        // The property marks a line edit already connected, so repeated SetStyle calls do not
        // connect textEdited twice and run OnChange twice.
        if (!edit->property("vcl.connected").toBool()) {
            edit->setProperty("vcl.connected", true);
            // textEdited is emitted only for user edits, not setText, so text set from code runs
            // no OnChange.
            QObject::connect(edit, &QLineEdit::textEdited, Peer(), [this] { Peer()->Dispatch([this] { UserTyped(); }); });
        }
        const QSignalBlocker blocker(edit);
        edit->setText(ToQt(text));
    } else {
        Peer()->SetFocusWidget(nullptr);
    }
}

TStrings* TCustomComboBox::Items() const { return items_.get(); }

void TCustomComboBox::SetItems(const TStrings& items) { items_->Assign(items); }

// Reads the widget's current index rather than itemIndex_.
int TCustomComboBox::ItemIndex() const { return Box(this)->currentIndex(); }

void TCustomComboBox::SetItemIndex(int index)
{
    QComboBox* box = Box(this);
    // Out-of-range values clear the choice; for example, 5 in a three-item list becomes -1.
    if (index < -1 || index >= items_->Count()) index = -1;
    // Signals are blocked, so a choice made from code runs neither OnClick nor OnChange.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
    itemIndex_ = index;
    if (index < 0 && box->lineEdit()) {
        // Taking the choice away leaves a typed text as it is.
    }
}

bool TCustomComboBox::Sorted() const { return items_->Sorted(); }
void TCustomComboBox::SetSorted(bool sorted) { items_->SetSorted(sorted); }

void TCustomComboBox::SetMaxLength(int length)
{
    // A negative length becomes 0, which means no limit.
    maxLength_ = std::max(0, length);
    if (QLineEdit* edit = Box(this)->lineEdit()) edit->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TCustomComboBox::SetDropDownCount(int count)
{
    dropDownCount_ = count;
    // The stored count keeps the value given, but the widget gets at least 1; for example, 0 is
    // stored while the widget shows 1 row.
    Box(this)->setMaxVisibleItems(std::max(1, count));
}

bool TCustomComboBox::DroppedDown() const { return Box(this)->view()->isVisible(); }

void TCustomComboBox::SetDroppedDown(bool dropped)
{
    if (dropped) Box(this)->showPopup();
    else Box(this)->hidePopup();
}

std::string TCustomComboBox::GetText() const
{
    const QComboBox* box = Box(this);
    // An editable box returns the typed text even when it matches no item. Otherwise it returns
    // the chosen item's text, or empty when nothing is chosen.
    if (box->lineEdit()) return FromQt(box->lineEdit()->text());
    return box->currentIndex() >= 0 ? items_->Get(box->currentIndex()) : std::string();
}

void TCustomComboBox::SetTextValue(const std::string& text)
{
    QComboBox* box = Box(this);
    if (QLineEdit* edit = box->lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->setText(ToQt(text));
        return;
    }
    // A list shows only its items: the text chooses the item equal to it, if any.
    for (int i = 0; i < items_->Count(); ++i) {
        if (AnsiSameText(items_->Get(i), text)) {
            SetItemIndex(i);
            return;
        }
    }
}

int TCustomComboBox::SelStart() const
{
    const QLineEdit* edit = Box(this)->lineEdit();
    if (!edit) return 0;
    // With a selection this is where it begins; otherwise it is the cursor. A box without a line
    // edit gives 0.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void TCustomComboBox::SetSelStart(int start)
{
    if (QLineEdit* edit = Box(this)->lineEdit()) edit->setCursorPosition(std::max(0, start));
}

int TCustomComboBox::SelLength() const
{
    const QLineEdit* edit = Box(this)->lineEdit();
    // The length counts QString UTF-16 units of the selected text.
    return edit ? static_cast<int>(edit->selectedText().size()) : 0;
}

void TCustomComboBox::SetSelLength(int length)
{
    QLineEdit* edit = Box(this)->lineEdit();
    if (!edit) return;
    // The selection keeps SelStart: with the cursor at 3, length 2 selects positions 3 to 5. A
    // length of 0 or less just puts the cursor at the start.
    const int start = SelStart();
    if (length <= 0) edit->setCursorPosition(start);
    else edit->setSelection(start, length);
}

std::string TCustomComboBox::SelText() const
{
    const QLineEdit* edit = Box(this)->lineEdit();
    return edit ? FromQt(edit->selectedText()) : std::string();
}

void TCustomComboBox::SetSelText(const std::string& text)
{
    // insert replaces any selection with the text at the cursor.
    if (QLineEdit* edit = Box(this)->lineEdit()) edit->insert(ToQt(text));
}

void TCustomComboBox::SelectAll()
{
    if (QLineEdit* edit = Box(this)->lineEdit()) edit->selectAll();
}

void TCustomComboBox::Clear()
{
    // The items go first, then the choice and typed text are cleared with signals blocked, so
    // Clear runs no OnChange.
    items_->Clear();
    SetItemIndex(-1);
    if (QLineEdit* edit = Box(this)->lineEdit()) {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
}

void TCustomComboBox::UserChose(int index)
{
    // After activated the widget usually already shows the index; it is set, with signals blocked,
    // only if it differs.
    if (Box(this)->currentIndex() != index) {
        const QSignalBlocker blocker(Box(this));
        Box(this)->setCurrentIndex(index);
    }
    itemIndex_ = index;
    // As the original: the chosen item becomes the text, then OnClick, then OnChange.
    if (QLineEdit* edit = Box(this)->lineEdit(); edit && index >= 0 && index < items_->Count()) {
        const QSignalBlocker blocker(edit);
        edit->setText(ToQt(items_->Get(index)));
    }
    Click();
    // OnChange is skipped if OnClick started destroying the control.
    if (!Destroying()) Change();
}

// Typing runs only OnChange, never OnClick.
void TCustomComboBox::UserTyped() { Change(); }

bool TCustomComboBox::OwnerDrawn() const { return style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable; }

void TCustomComboBox::PaintItem(void* painterPointer, const TRect& rect, int index, TOwnerDrawState state)
{
    // The shared canvas is set up for the painter with the control's font and colour. The callback
    // runs DrawItem through the peer's Dispatch.
    DrawOwnerItem(*canvas_, *static_cast<QPainter*>(painterPointer), rect, *Font(), EffectiveColor(), state,
                  [&] { Peer()->Dispatch([&] { DrawItem(index, rect, state); }); });
}

void TCustomComboBox::DrawItem(int index, TRect rect, TOwnerDrawState state)
{
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // The default drawing fills with the brush and puts the text 2 pixels in from the left. An
    // index of -1, meaning no choice in the edit field, only fills.
    canvas_->FillRect(rect);
    if (index >= 0 && index < items_->Count()) canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
}

void TCustomComboBox::DroppingDown()
{
    Peer()->Dispatch([this] { DropDown(); });
}

void TCustomComboBox::Change()
{
    if (OnChange) OnChange(this);
}

void TCustomComboBox::DropDown()
{
    if (OnDropDown) OnDropDown(this);
}

bool TCustomComboBox::WantsKey(WORD key) const
{
    // While the list is open, Enter and Escape close it.
    if (key == VK_RETURN || key == VK_ESCAPE) return DroppedDown();
    return TWinControl::WantsKey(key);
}
