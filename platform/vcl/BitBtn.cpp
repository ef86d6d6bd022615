// TBitBtn: a QPushButton with an icon cut from the glyph.
#include "vcl/BitBtn.h"

#include <QPushButton>

#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/Peer.h"

// Keeps the push button's icon in step with glyph_, whose OnChange and SetNumGlyphs both call
// GlyphChanged. GlyphChanged cuts the drawn image into NumGlyphs strips of equal width, uses the
// first strip as the normal icon and the second, when there is one, as the disabled icon, and
// sizes the icon to one strip. For example, a 64-pixel glyph with four glyphs gives 16-pixel
// strips. Only blGlyphRight changes the layout, by turning the widget right to left. The
// destructor clears OnChange before glyph_ is destroyed.
TBitBtn::TBitBtn(TComponent* owner) : TButton(owner, true)
{
    glyph_.OnChange = [this](TObject*) { GlyphChanged(); };
}

TBitBtn::~TBitBtn() { glyph_.OnChange = nullptr; }

void TBitBtn::SetGlyph(const TBitmap* glyph)
{
    if (glyph) glyph_.Assign(*glyph);
    else glyph_.SetSize(0, 0);
}

void TBitBtn::SetNumGlyphs(int count)
{
    numGlyphs_ = std::clamp(count, 1, 4);
    GlyphChanged();
}

void TBitBtn::SetLayout(TButtonLayout layout)
{
    layout_ = layout;
    auto* button = static_cast<QPushButton*>(Peer()->Widget());
    button->setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TBitBtn::GlyphChanged()
{
    if (Destroying()) return;
    auto* button = static_cast<QPushButton*>(Peer()->Widget());
    if (glyph_.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    glyph_.SetTransparent(true);
    const QImage image = DrawnImage(glyph_);
    const int width = image.width() / numGlyphs_;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image.copy(0, 0, width, image.height())), QIcon::Normal);
    if (numGlyphs_ >= 2) icon.addPixmap(QPixmap::fromImage(image.copy(width, 0, width, image.height())), QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(QSize(width, image.height()));
}
