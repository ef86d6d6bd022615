// TColumnTitle: the heading of one column of a data grid: its caption (the field's name until the
// program gives one), its font (the grid's TitleFont until the program changes this one) and where
// the caption lies in the cell (left, centred or right).
#pragma once

#include <memory>
#include <string>

#include "vcl/Control.h"  // TAlignment
#include "vcl/Font.h"

class TColumn;

class TColumnTitle {
public:
    explicit TColumnTitle(TColumn& column);
    TColumnTitle(const TColumnTitle&) = delete;
    TColumnTitle& operator=(const TColumnTitle&) = delete;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TFont* Font() const { return font_.get(); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

private:
    friend class TColumn;
    friend class TDBGrid;
    // Takes the grid's title font, unless this title has a font of its own.
    void FollowGridFont(const TFont& titleFont);

    TColumn& column_;
    std::string caption_;
    bool captionSet_ = false;
    std::unique_ptr<TFont> font_;
    bool fontSet_ = false;
    bool following_ = false;
    TAlignment alignment_ = taLeftJustify;
};
