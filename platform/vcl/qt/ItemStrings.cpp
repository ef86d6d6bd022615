// The items of combo boxes and list boxes, shown through a Qt item model.
#include "vcl/qt/ItemStrings.h"

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/qt/Convert.h"

// The model is owned here and deleted in the destructor; it keeps a pointer back to these strings.
ItemStrings::ItemStrings() : model_(new ItemsModel(this)) {}

ItemStrings::~ItemStrings() { delete model_; }

// Valid indexes run from 0 to Count()-1. For example, index 3 on a three-line list throws with
// "(3)" in the message.
void ItemStrings::Check(int index) const
{
    if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

const std::string& ItemStrings::Get(int index) const
{
    Check(index);
    return lines_[static_cast<std::size_t>(index)].text;
}

// Inside a batch no per-row signal is sent, because the batch ends with a full model reset.
void ItemStrings::Put(int index, const std::string& text)
{
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    Check(index);
    lines_[static_cast<std::size_t>(index)].text = text;
    if (!resetting_) {
        const QModelIndex changed = model_->index(index);
        emit model_->dataChanged(changed, changed);
    }
    if (OnChanged) OnChanged();
}

TObject* ItemStrings::GetObject(int index) const
{
    Check(index);
    return lines_[static_cast<std::size_t>(index)].object;
}

// Objects are not shown by the model, so storing one sends no signal and does not run OnChanged.
void ItemStrings::PutObject(int index, TObject* object)
{
    Check(index);
    lines_[static_cast<std::size_t>(index)].object = object;
}

// Does no bounds check of its own: Insert checks the index and Add computes it. The vector changes
// between the begin and end signals, as Qt's models require, so that views never see a row count
// that disagrees with the data.
void ItemStrings::InsertAt(int index, const std::string& text)
{
    if (!resetting_) model_->beginInsertRows(QModelIndex(), index, index);
    lines_.insert(lines_.begin() + index, Line{text});
    if (!resetting_) model_->endInsertRows();
    if (OnChanged) OnChanged();
}

void ItemStrings::Insert(int index, const std::string& text)
{
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    // An index equal to Count() is allowed and appends the line.
    if (index < 0 || index > Count()) throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
    InsertAt(index, text);
}

// Example in a sorted list: with "a", "B", "c", adding "b" compares equal to "B" and less than
// "c", so upper_bound returns place 2 and the new line goes after "B". The answer is that index.
int ItemStrings::Add(const std::string& text)
{
    int index = Count();
    if (sorted_) {
        // After the last line that sorts before or equal to it, as the system's sorted lists did.
        const auto place = std::upper_bound(lines_.begin(), lines_.end(), text, [](const std::string& value, const Line& line) {
            return AnsiCompareText(value, line.text) < 0;
        });
        index = static_cast<int>(place - lines_.begin());
    }
    InsertAt(index, text);
    return index;
}

void ItemStrings::Delete(int index)
{
    Check(index);
    if (!resetting_) model_->beginRemoveRows(QModelIndex(), index, index);
    lines_.erase(lines_.begin() + index);
    if (!resetting_) model_->endRemoveRows();
    if (OnChanged) OnChanged();
}

// An empty list returns early, without a model reset and without OnChanged.
void ItemStrings::Clear()
{
    if (lines_.empty()) return;
    if (!resetting_) model_->beginResetModel();
    lines_.clear();
    if (!resetting_) model_->endResetModel();
    if (OnChanged) OnChanged();
}

// Turning sorting off keeps the current order. Turning it on sorts with a stable sort, so lines
// whose texts compare equal keep their relative order, and tells the model through a full reset.
void ItemStrings::SetSorted(bool sorted)
{
    if (sorted == sorted_) return;
    sorted_ = sorted;
    if (!sorted) return;
    if (!resetting_) model_->beginResetModel();
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return AnsiCompareText(a.text, b.text) < 0; });
    if (!resetting_) model_->endResetModel();
    if (OnChanged) OnChanged();
}

bool ItemStrings::Checked(int index) const
{
    Check(index);
    return lines_[static_cast<std::size_t>(index)].checked;
}

// Only the check-state role is reported as changed. Ticks do not run OnChanged.
void ItemStrings::SetChecked(int index, bool checked)
{
    Check(index);
    lines_[static_cast<std::size_t>(index)].checked = checked;
    if (!resetting_) {
        const QModelIndex changed = model_->index(index);
        emit model_->dataChanged(changed, changed, {Qt::CheckStateRole});
    }
}

bool ItemStrings::ItemEnabled(int index) const
{
    Check(index);
    return lines_[static_cast<std::size_t>(index)].enabled;
}

void ItemStrings::SetItemEnabled(int index, bool enabled)
{
    Check(index);
    lines_[static_cast<std::size_t>(index)].enabled = enabled;
    if (!resetting_) {
        const QModelIndex changed = model_->index(index);
        emit model_->dataChanged(changed, changed);
    }
}

// The model reset spans the whole batch, and `resetting_` silences the per-row signals in between,
// because row signals are not allowed inside a reset. The flag is set after the reset begins and
// cleared before it ends, and OnChanged runs once at the end.
void ItemStrings::SetUpdateState(bool updating)
{
    if (updating) {
        model_->beginResetModel();
        resetting_ = true;
    } else {
        resetting_ = false;
        model_->endResetModel();
        if (OnChanged) OnChanged();
    }
}

// The model is a flat list: a valid parent has no children.
int ItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : strings_->Count(); }

// A row past the end gives an empty value. Without `checkable` the check role is empty too, so
// views draw no tick box.
QVariant ItemsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= strings_->Count()) return {};
    const auto& line = strings_->lines_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return ToQt(line.text);
    case Qt::CheckStateRole:
        if (!checkable) return {};
        return line.checked ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

// Only ticks are editable. SetChecked sends the model's change signal and throws for a row out of
// range, and OnTicked then runs with that row.
bool ItemsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !checkable || !index.isValid()) return false;
    strings_->SetChecked(index.row(), value.toInt() == Qt::Checked);
    if (OnTicked) OnTicked(index.row());
    return true;
}

// A disabled item loses ItemIsEnabled. ItemIsUserCheckable is never given.
Qt::ItemFlags ItemsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (strings_->lines_[static_cast<std::size_t>(index.row())].enabled) flags |= Qt::ItemIsEnabled;
    // Ticking is the list box's own work (ListBoxView), so the view never toggles a tick itself.
    return flags;
}
