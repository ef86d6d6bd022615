// TDataSet: rows with a current one, fields to read it, and - for a live result - Append, Edit and
// Post to change it. The rows are read to the end when the data set opens (see Engine.h), so
// navigation in both directions, Last and RecordCount cost nothing and no lock on the shared file
// is held while a form shows them. TQuery and TTable fill it (DBDataSet.h); data sources
// (DataSource.h) and through them grids and other data-aware controls watch it through
// TDataSetObserver.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bde/Engine.h"
#include "bde/Field.h"
#include "rtl/Object.h"

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields };

// What a data set tells those that show it.
enum class TDataEvent {
    deDataSetChange,  // opened, closed, or rows came and went: show everything again
    deDataSetScroll,  // another row is current
    deRecordChange,   // a field of the current row changed
    deUpdateState,    // the state changed (editing began or ended)
};

class TDataSetObserver {
public:
    virtual ~TDataSetObserver() = default;
    virtual void DataEvent(TDataEvent event) = 0;
    // The data set is being freed; it must not be touched again.
    virtual void DataSetFreed() {}
};

class TDataSet : public TObject {
public:
    TDataSet();
    ~TDataSet() override;
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    void Open();
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    void First();
    void Next();
    void Prior();
    void Last();
    // Moves by `distance` rows (back when negative), stopping at the first or last row; returns
    // how far it moved. Stopping short sets Eof (forward) or Bof (back), as Next and Prior do.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;
    int RecNo() const { return current_ + 1; }  // 1-based; 0 when there is no row

    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int index) const;
    // Names compare without regard to case; "Table.Column" finds a column by its table too.
    TField* FindField(const std::string& fieldName) const;
    TField& FieldByName(const std::string& fieldName) const;

    // Live results: a new row, or a change of the current one, written by Post.
    bool CanModify() const { return Active() && canModify_; }
    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();

    // A calculated field, filled by OnCalcFields for every row; defined while the data set is closed.
    TField& AddCalculatedField(const std::string& fieldName, TFieldType dataType);
    std::function<void(TDataSet* DataSet)> OnCalcFields;

    // While controls are disabled no observer hears of changes; the last EnableControls tells them
    // to show everything again.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disabledCount_ > 0; }
    void AddObserver(TDataSetObserver* observer);
    void RemoveObserver(TDataSetObserver* observer);

    // For controls that show many rows at once (a grid draws row after row): while a RowView
    // lives, the fields read the given row (0-based) instead of the current one. Nothing moves,
    // no observer is told, Eof and Bof stay; the current row of an edit still reads its buffer.
    class RowView {
    public:
        RowView(TDataSet& dataSet, int row) : dataSet_(dataSet), saved_(dataSet.viewRow_) { dataSet.viewRow_ = row; }
        ~RowView() { dataSet_.viewRow_ = saved_; }
        RowView(const RowView&) = delete;
        RowView& operator=(const RowView&) = delete;

    private:
        TDataSet& dataSet_;
        int saved_;
    };

protected:
    // The rows to show; `canModify` when they come from one table with their row ids.
    virtual void OpenRows(bde::RowSet& rows, bool& canModify) = 0;
    virtual void CloseRows() {}
    // The connection that Post writes through.
    virtual bde::Connection& WriteConnection() = 0;
    void DataEvent(TDataEvent event);
    void CheckActive() const;
    void CheckBrowseMode();
    void SetState(TDataSetState state);
    // Makes a row (0-based) the current one, off both edges.
    void GoToRow(int row);
    // For subclasses that search their rows (TTable): the current row's values and the key buffer.
    const Variant& RowValue(int row, int column) const;
    std::vector<Variant>& KeyBuffer() { return keyBuffer_; }
    int DataColumnCount() const { return static_cast<int>(rows_.ColumnCount()); }

private:
    friend class TField;
    const Variant& FieldValue(const TField& field) const;
    const Variant& StoredValue(int row, const TField& field) const;
    void SetFieldValue(const TField& field, Variant value);
    void MoveTo(int row);
    void BuildFields();
    void CalculateRow(int row);
    void StoreRow(int row, std::vector<Variant> values);

    TDataSetState state_ = TDataSetState::dsInactive;
    bde::RowSet rows_;
    std::vector<Variant> calculated_;  // a value per calculated field and row
    int current_ = -1;
    int viewRow_ = -1;  // the row a RowView points the fields at, or -1
    bool eof_ = true, bof_ = true;
    bool canModify_ = false;
    std::vector<Variant> buffer_;      // the row being edited or appended: data, then calculated
    std::vector<bool> modified_;
    std::vector<Variant> keyBuffer_;
    std::vector<TField> dataFields_;  // reserved whole, so the fields never move
    std::vector<std::unique_ptr<TField>> calculatedFields_;
    std::vector<TField*> fields_;
    std::vector<TDataSetObserver*> observers_;
    int disabledCount_ = 0;
};
