// TColumnTitle: a column's caption, font and alignment; see ColumnTitle.h.
#include "bde/controls/ColumnTitle.h"

#include "bde/controls/Column.h"
#include "bde/controls/DBGrid.h"

TColumnTitle::TColumnTitle(TColumn& column) : column_(column), font_(std::make_unique<TFont>())
{
    font_->OnChange = [this](TObject*) {
        // Following the grid's font, the grid lays itself out once when all titles follow.
        if (following_) return;
        fontSet_ = true;
        // A larger font makes the title row higher.
        column_.Grid()->LayoutChanged();
    };
}

std::string TColumnTitle::Caption() const { return captionSet_ ? caption_ : column_.FieldName(); }

void TColumnTitle::SetCaption(const std::string& caption)
{
    caption_ = caption;
    captionSet_ = true;
    column_.Grid()->Invalidate();
}

void TColumnTitle::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    column_.Grid()->Invalidate();
}

void TColumnTitle::FollowGridFont(const TFont& titleFont)
{
    if (fontSet_) return;
    following_ = true;
    font_->Assign(titleFont);
    following_ = false;
}
