// Rows, navigation, fields, live changes and observers of TDataSet; see DataSet.h.
#include "bde/DataSet.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

TDataSet::TDataSet() = default;

TDataSet::~TDataSet()
{
    // Those watching let go of the data set here; none may come back to it.
    const std::vector<TDataSetObserver*> observers = std::move(observers_);
    // A moved-from vector is valid but not surely empty; clearing it means an observer that calls
    // RemoveObserver from DataSetFreed finds nothing to touch.
    observers_.clear();
    for (TDataSetObserver* observer : observers) observer->DataSetFreed();
}

void TDataSet::Open()
{
    if (Active()) return;
    // Rows are read into a local first, so when OpenRows throws the data set stays closed with no
    // rows.
    bde::RowSet rows;
    bool canModify = false;
    OpenRows(rows, canModify);
    rows_ = std::move(rows);
    // Post updates by rowIds[current_], so a result is writable only when every row has an id: 10
    // rows with 9 ids make it read-only.
    canModify_ = canModify && rows_.rowIds.size() == rows_.RowCount();
    BuildFields();
    const int rowCount = RecordCount();
    // There is one slot per row and calculated field, row after row: row r, field j sits at r *
    // count + j, so 3 rows and 2 fields take 6 slots.
    calculated_.assign(static_cast<std::size_t>(rowCount) * calculatedFields_.size(), Variant());
    // Browse is set before the rows are calculated because CalculateRow puts back the state it
    // found.
    state_ = TDataSetState::dsBrowse;
    for (int row = 0; row < rowCount; ++row) CalculateRow(row);
    current_ = rowCount ? 0 : -1;
    bof_ = true;
    eof_ = rowCount == 0;
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::Close()
{
    if (!Active()) return;
    state_ = TDataSetState::dsInactive;
    CloseRows();
    rows_ = {};
    calculated_.clear();
    buffer_.clear();
    keyBuffer_.clear();
    dataFields_.clear();
    fields_.clear();
    // Calculated fields outlive Close and stay listed, so they are still found by name while
    // closed.
    for (auto& field : calculatedFields_) fields_.push_back(field.get());
    current_ = -1;
    eof_ = bof_ = true;
    DataEvent(TDataEvent::deDataSetChange);
}

// Data fields as the result names its columns; a name that a join gives twice gets "_1", "_2"
// after it the second time, so that the plain name finds the first.
void TDataSet::BuildFields()
{
    dataFields_.clear();
    fields_.clear();
    const std::vector<bde::ColumnInfo>& columns = *rows_.columns;
    // Reserving the whole count keeps emplace_back from reallocating dataFields_, which would
    // leave the pointers in fields_ dangling.
    fields_.reserve(columns.size() + calculatedFields_.size());
    dataFields_.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string name = columns[i].name;
        // Each try starts again from the column's own name against the fields built so far: a
        // third "ID" finds "ID" and "ID_1" taken and becomes "ID_2".
        for (int n = 1; FindField(name); ++n) name = columns[i].name + "_" + IntToStr(n);
        TField& field = dataFields_.emplace_back(*this, name, columns[i].type, TFieldKind::fkData);
        field.column_ = static_cast<int>(i);
        field.column_info_ = &columns[i];
        field.index_ = static_cast<int>(fields_.size());
        fields_.push_back(&field);
    }
    for (std::size_t j = 0; j < calculatedFields_.size(); ++j) {
        TField& field = *calculatedFields_[j];
        // Calculated fields number on after the data columns, and StoredValue subtracts the data
        // column count to reach calculated_. With 4 columns, the second calculated field is column
        // 5 and slot 1 of its row.
        field.column_ = static_cast<int>(columns.size() + j);
        field.index_ = static_cast<int>(fields_.size());
        fields_.push_back(&field);
    }
}

TField& TDataSet::AddCalculatedField(const std::string& fieldName, TFieldType dataType)
{
    // calculated_ and the edit buffers are sized at Open by the calculated field count, so that
    // count may change only while the data set is closed.
    if (Active()) throw EDatabaseError("Cannot add a field to an open dataset");
    calculatedFields_.push_back(std::make_unique<TField>(*this, fieldName, dataType, TFieldKind::fkCalculated));
    TField& field = *calculatedFields_.back();
    // The field is listed at once so a closed data set finds it; BuildFields renumbers it when the
    // data set opens.
    field.index_ = static_cast<int>(fields_.size());
    fields_.push_back(&field);
    return field;
}

void TDataSet::CalculateRow(int row)
{
    if (calculatedFields_.empty() || !OnCalcFields) return;
    const int saved = current_;
    const int savedView = viewRow_;
    const TDataSetState state = state_;
    // Pointing current_ at the row and clearing any RowView makes the fields read that row's
    // stored values, and dsCalcFields lets SetFieldValue write its calculated slots. All three are
    // put back whether the handler returns or throws.
    current_ = row;
    viewRow_ = -1;
    state_ = TDataSetState::dsCalcFields;
    try {
        OnCalcFields(this);
    } catch (...) {
        current_ = saved;
        viewRow_ = savedView;
        state_ = state;
        throw;
    }
    current_ = saved;
    viewRow_ = savedView;
    state_ = state;
}

int TDataSet::RecordCount() const { return static_cast<int>(rows_.RowCount()); }

void TDataSet::CheckActive() const
{
    if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    // A pending edit or insert is posted before anything moves; when Post throws, the move does
    // not happen. A key being set is dropped.
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
    else if (state_ == TDataSetState::dsSetKey) SetState(TDataSetState::dsBrowse);
}

void TDataSet::MoveTo(int row)
{
    current_ = row;
    DataEvent(TDataEvent::deDataSetScroll);
}

void TDataSet::GoToRow(int row)
{
    CheckBrowseMode();
    eof_ = bof_ = false;
    MoveTo(row);
}

void TDataSet::First()
{
    CheckBrowseMode();
    bof_ = true;
    eof_ = RecordCount() == 0;
    MoveTo(RecordCount() ? 0 : -1);
}

void TDataSet::Next()
{
    CheckBrowseMode();
    bof_ = false;
    // On the last row, or when there are no rows and current_ is -1, Next only sets Eof: nothing
    // moves and no scroll event is sent.
    if (current_ + 1 >= RecordCount()) {
        eof_ = true;
        return;
    }
    eof_ = false;
    MoveTo(current_ + 1);
}

void TDataSet::Prior()
{
    CheckBrowseMode();
    eof_ = false;
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    bof_ = false;
    MoveTo(current_ - 1);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    eof_ = true;
    bof_ = RecordCount() == 0;
    // With no rows this moves to -1 and keeps both flags set.
    MoveTo(RecordCount() - 1);
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    const int count = RecordCount();
    if (count == 0) {
        eof_ = bof_ = true;
        return 0;
    }
    // With 5 rows at row 3, distance 4 clamps to row 4: moved is 1, short of 4, so Eof is set. At
    // row 0 with distance -2, nothing moves, Bof is set, and no scroll event is sent.
    const int target = std::clamp(current_ + distance, 0, count - 1);
    const int moved = target - current_;
    eof_ = distance > 0 && moved < distance;
    bof_ = distance < 0 && moved > distance;
    if (moved != 0) MoveTo(target);
    return moved;
}

TField& TDataSet::Fields(int index) const
{
    if (index < 0 || index >= FieldCount()) throw EDatabaseError("Field index out of range");
    return *fields_[static_cast<std::size_t>(index)];
}

namespace {

// Field names are ASCII; this is asked for every field read, so it takes the short way.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        // Bytes that differ match only if setting bit 0x20 makes them equal and the result is a
        // letter: 'A' and 'a' match, while '@' and '`' do not, though they are equal after the
        // same bit.
        if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
    }
    return true;
}

}  // namespace

TField* TDataSet::FindField(const std::string& fieldName) const
{
    // Plain names are tried first, so a field whose own name holds a dot is found before the
    // table-and-column search.
    for (TField* field : fields_)
        if (SameName(field->FieldName(), fieldName)) return field;
    const std::size_t dot = fieldName.find('.');
    if (dot != std::string::npos) {
        // The name is split at its first dot. Only fields with column info can match, and they
        // match on the source table and the column's origin name, not on the field name.
        const std::string table = fieldName.substr(0, dot), column = fieldName.substr(dot + 1);
        for (TField* field : fields_)
            if (field->column_info_ && SameText(field->column_info_->table, table) &&
                SameText(field->column_info_->origin, column))
                return field;
    }
    return nullptr;
}

TField& TDataSet::FieldByName(const std::string& fieldName) const
{
    TField* field = FindField(fieldName);
    if (!field) throw EDatabaseError("Field '" + fieldName + "' not found");
    return *field;
}

const Variant& TDataSet::RowValue(int row, int column) const
{
    // Cells lie row after row: with 3 columns, row 2 column 1 is cell 7.
    return rows_.cells[static_cast<std::size_t>(row) * rows_.ColumnCount() + static_cast<std::size_t>(column)];
}

const Variant& TDataSet::FieldValue(const TField& field) const
{
    static const Variant null;
    // A RowView on another row reads stored values. On the current row it falls through, so an
    // edit or insert still shows its buffer.
    if (viewRow_ >= 0 && viewRow_ != current_) return StoredValue(viewRow_, field);
    const std::size_t column = static_cast<std::size_t>(field.column_);
    switch (state_) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
        return column < buffer_.size() ? buffer_[column] : null;
    case TDataSetState::dsSetKey:
        return column < keyBuffer_.size() ? keyBuffer_[column] : null;
    default:
        break;
    }
    return StoredValue(current_, field);
}

const Variant& TDataSet::StoredValue(int row, const TField& field) const
{
    static const Variant null;
    // No row (-1), a row past the end or an unbound field reads as the shared null.
    if (row < 0 || row >= RecordCount() || field.column_ < 0) return null;
    const std::size_t column = static_cast<std::size_t>(field.column_);
    const std::size_t dataColumns = rows_.ColumnCount();
    if (column < dataColumns) return RowValue(row, field.column_);
    return calculated_[static_cast<std::size_t>(row) * calculatedFields_.size() + column - dataColumns];
}

void TDataSet::SetFieldValue(const TField& field, Variant value)
{
    const std::size_t column = static_cast<std::size_t>(field.column_);
    switch (state_) {
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
        buffer_[column] = std::move(value);
        modified_[column] = true;
        DataEvent(TDataEvent::deRecordChange);
        return;
    case TDataSetState::dsSetKey:
        keyBuffer_[column] = std::move(value);
        return;
    case TDataSetState::dsCalcFields:
        // Inside OnCalcFields only calculated fields take a value, into the slot of the row being
        // calculated. Data fields, like any assignment while browsing, fall through to the throw.
        if (field.Calculated()) {
            const std::size_t dataColumns = rows_.ColumnCount();
            calculated_[static_cast<std::size_t>(current_) * calculatedFields_.size() + column - dataColumns] =
                std::move(value);
            return;
        }
        break;
    default:
        break;
    }
    throw EDatabaseError("Dataset not in edit or insert mode");
}

void TDataSet::Append()
{
    CheckBrowseMode();
    if (!canModify_) throw EDatabaseError("Cannot modify a read-only dataset");
    // The buffer spans the data and then the calculated columns, in the order column_ uses, all
    // starting null.
    buffer_.assign(rows_.ColumnCount() + calculatedFields_.size(), Variant());
    modified_.assign(buffer_.size(), false);
    // The state changes after the buffer is ready, so observers hearing deUpdateState can already
    // read it.
    SetState(TDataSetState::dsInsert);
}

void TDataSet::Edit()
{
    CheckBrowseMode();
    if (!canModify_) throw EDatabaseError("Cannot modify a read-only dataset");
    // With no current row (an empty data set), Edit becomes an append.
    if (current_ < 0) {
        Append();
        return;
    }
    const std::size_t columns = rows_.ColumnCount();
    buffer_.assign(rows_.cells.begin() + static_cast<std::ptrdiff_t>(current_ * columns),
                   rows_.cells.begin() + static_cast<std::ptrdiff_t>((current_ + 1) * columns));
    for (std::size_t j = 0; j < calculatedFields_.size(); ++j)
        buffer_.push_back(calculated_[current_ * calculatedFields_.size() + j]);
    modified_.assign(buffer_.size(), false);
    SetState(TDataSetState::dsEdit);
}

void TDataSet::Post()
{
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
    const std::vector<bde::ColumnInfo>& columns = *rows_.columns;
    std::vector<std::string> names;
    std::vector<Variant> values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Only assigned columns are written, and each must come from a named column of the
        // result's own table. One that does not stops the whole Post before anything is written,
        // and the edit stays open.
        if (!modified_[i]) continue;
        if (columns[i].origin.empty() || !SameText(columns[i].table, rows_.table))
            throw EDatabaseError("Field '" + fields_[i]->FieldName() + "' cannot be modified");
        names.push_back(columns[i].origin);
        values.push_back(buffer_[i]);
    }
    bde::Connection& connection = WriteConnection();
    std::int64_t rowId;
    if (state_ == TDataSetState::dsInsert) {
        rowId = connection.InsertRow(rows_.table, names, values);
    } else {
        rowId = rows_.rowIds[static_cast<std::size_t>(current_)];
        connection.UpdateRow(rows_.table, rowId, names, values);
    }
    // The row as the table now holds it: its new key, and what the database made of the values.
    std::vector<Variant> stored = connection.ReadRow(rows_.table, rowId, columns);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].origin.empty()) stored[i] = buffer_[i];
    if (state_ == TDataSetState::dsInsert) {
        // An inserted row goes to the end, gains its calculated slots and becomes the current row.
        for (Variant& value : stored) rows_.cells.push_back(std::move(value));
        rows_.rowIds.push_back(rowId);
        calculated_.resize(calculated_.size() + calculatedFields_.size());
        current_ = RecordCount() - 1;
    } else {
        std::move(stored.begin(), stored.end(), rows_.cells.begin() + static_cast<std::ptrdiff_t>(current_ * columns.size()));
    }
    eof_ = bof_ = false;
    buffer_.clear();
    // Browse is set before CalculateRow, which restores the state it finds. A full change event
    // follows because a row may have been added.
    SetState(TDataSetState::dsBrowse);
    CalculateRow(current_);
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::Cancel()
{
    // Outside editing, inserting or setting a key, Cancel does nothing and sends no event.
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert && state_ != TDataSetState::dsSetKey) return;
    buffer_.clear();
    SetState(TDataSetState::dsBrowse);
    DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::SetState(TDataSetState state)
{
    // Each entry to dsSetKey starts from an empty key buffer, which is ready before observers hear
    // of the new state.
    if (state == TDataSetState::dsSetKey) keyBuffer_.assign(rows_.ColumnCount() + calculatedFields_.size(), Variant());
    state_ = state;
    DataEvent(TDataEvent::deUpdateState);
}

void TDataSet::DisableControls() { ++disabledCount_; }

void TDataSet::EnableControls()
{
    // Extra calls at zero do nothing. Events raised while disabled are dropped, and only the call
    // that reaches zero sends one change event.
    if (disabledCount_ > 0 && --disabledCount_ == 0) DataEvent(TDataEvent::deDataSetChange);
}

void TDataSet::AddObserver(TDataSetObserver* observer)
{
    // Duplicates are ignored, so each observer hears an event once.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void TDataSet::RemoveObserver(TDataSetObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void TDataSet::DataEvent(TDataEvent event)
{
    if (disabledCount_ > 0 || observers_.empty()) return;
    // An observer may remove itself while it hears the event.
    const std::vector<TDataSetObserver*> observers = observers_;
    for (TDataSetObserver* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) observer->DataEvent(event);
}
