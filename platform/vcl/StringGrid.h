// TStringGrid: a grid holding a text and an object (not owned) in each cell. Cells keep their text
// when RowCount or ColCount shrinks and grows again, as in the original. Cols and Rows are the
// cells of one column or row as a string list. Cells are drawn as their text, 2 pixels in, before
// OnDrawCell runs, unless DefaultDrawing is off.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "rtl/StringList.h"
#include "vcl/Grid.h"

class TStringGrid : public TDrawGrid {
public:
    explicit TStringGrid(TComponent* owner);
    ~TStringGrid() override;

    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    TObject* Objects(int col, int row) const;
    void SetObjects(int col, int row, TObject* object);
    TStrings* Cols(int col);
    TStrings* Rows(int row);

protected:
    void DrawCell(int col, int row, TRect rect, TGridDrawState state) override;
    void ColumnMoved(int from, int to) override;
    void RowMoved(int from, int to) override;

private:
    class LineStrings;
    struct Cell {
        std::string text;
        TObject* object = nullptr;
    };
    static std::uint64_t Key(int col, int row)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(col)) << 32) | static_cast<std::uint32_t>(row);
    }
    std::unordered_map<std::uint64_t, Cell> cells_;
    std::map<int, std::unique_ptr<LineStrings>> cols_;
    std::map<int, std::unique_ptr<LineStrings>> rows_;
};
