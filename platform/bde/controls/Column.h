// TColumn: one column of a data grid: the field it shows by name (a data field of the query or a
// calculated one), its width in pixels and its title. DisplayFormat, when given, is the pattern
// (FormatDateTime's letters) in which a date or time field shows: the original kept it on the
// query's persistent fields, which this layer makes anew at every Open, so the column keeps it.
// The grid's TDBGridColumns makes, orders and frees its columns.
#pragma once

#include <string>

#include "bde/controls/ColumnTitle.h"
#include "rtl/Object.h"

class TDBGrid;
class TField;

class TColumn : public TObject {
public:
    TColumn(TDBGrid& grid, int index);
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    TDBGrid* Grid() const { return &grid_; }
    // The place among the grid's columns, from 0.
    int Index() const { return index_; }

    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& fieldName);
    // The field of that name in the grid's data set; none while the grid shows no data set or the
    // data set has no such field.
    TField* Field() const;
    // The width until set is the grid's DefaultColWidth. A person may size the column too.
    int Width() const;
    void SetWidth(int width);
    TColumnTitle* Title() { return &title_; }
    const TColumnTitle* Title() const { return &title_; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format);
    // What the column shows for the field's row being read: its text, or its date or time in
    // DisplayFormat.
    std::string DisplayText() const;

private:
    friend class TDBGrid;
    friend class TDBGridColumns;

    TDBGrid& grid_;
    int index_;
    std::string fieldName_;
    int width_ = -1;  // the grid's default
    TColumnTitle title_;
    std::string displayFormat_;
};
