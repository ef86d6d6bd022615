// TColumn: what a data grid's column shows and how wide it is; see Column.h.
#include "bde/controls/Column.h"

#include <algorithm>

#include "bde/DataSet.h"
#include "bde/Field.h"
#include "bde/controls/DBGrid.h"
#include "rtl/DateTime.h"

TColumn::TColumn(TDBGrid& grid, int index) : grid_(grid), index_(index), title_(*this)
{
    title_.FollowGridFont(*grid.TitleFont());
}

void TColumn::SetFieldName(const std::string& fieldName)
{
    fieldName_ = fieldName;
    grid_.Invalidate();
}

TField* TColumn::Field() const
{
    TDataSet* dataSet = grid_.ShownDataSet();
    return dataSet ? dataSet->FindField(fieldName_) : nullptr;
}

int TColumn::Width() const
{
    // Once laid out, the grid holds the width: a person may have sized the column there.
    if (index_ < grid_.laidOutColumns_) return grid_.ColWidths(index_ + grid_.laidOutIndicator_);
    return width_ < 0 ? grid_.DefaultColWidth() : width_;
}

void TColumn::SetWidth(int width)
{
    width_ = std::max(0, width);
    if (index_ < grid_.laidOutColumns_) grid_.SetColWidths(index_ + grid_.laidOutIndicator_, width_);
}

void TColumn::SetDisplayFormat(const std::string& format)
{
    displayFormat_ = format;
    grid_.Invalidate();
}

std::string TColumn::DisplayText() const
{
    const TField* field = Field();
    if (!field) return {};
    if (!displayFormat_.empty() && IsDateTimeType(field->DataType()) && !field->IsNull())
        return FormatDateTime(displayFormat_, field->AsDateTime());
    return field->AsString();
}
