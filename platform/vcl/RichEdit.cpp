// TRichEdit over QTextEdit with rich text: character formats as the selection's attributes.
#include "vcl/RichEdit.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "vcl/Printers.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "vcl/qt/PrinterData.h"

namespace {

QTextEdit* TextEditOf(const TCustomRichEdit* edit) { return static_cast<QTextEdit*>(edit->Peer()->Widget()); }

// For the selection it reads the format at the caret or selection. Default attributes instead live
// in the document's default font and the palette's text colour, so a format is built from those.
QTextCharFormat FormatOf(const TCustomRichEdit* edit, bool selection)
{
    QTextEdit* text = TextEditOf(edit);
    if (!selection) {
        QTextCharFormat format;
        format.setFont(text->document()->defaultFont());
        format.setForeground(text->palette().color(QPalette::Text));
        return format;
    }
    return text->currentCharFormat();
}

// With a selection the format merges into the selected text, or into what is typed next. Otherwise
// only the properties the format carries are copied into the default font, and a colour goes to
// the palette.
void Merge(TCustomRichEdit* edit, bool selection, const QTextCharFormat& format)
{
    QTextEdit* text = TextEditOf(edit);
    if (selection) {
        text->mergeCurrentCharFormat(format);
        return;
    }
    QFont font = text->document()->defaultFont();
    if (format.hasProperty(QTextFormat::FontFamilies)) font.setFamilies(format.fontFamilies().toStringList());
    if (format.hasProperty(QTextFormat::FontPixelSize)) font.setPixelSize(format.property(QTextFormat::FontPixelSize).toInt());
    // Any weight from Bold up counts as bold; lighter weights clear it.
    if (format.hasProperty(QTextFormat::FontWeight)) font.setBold(format.fontWeight() >= QFont::Bold);
    if (format.hasProperty(QTextFormat::FontItalic)) font.setItalic(format.fontItalic());
    if (format.hasProperty(QTextFormat::FontUnderline)) font.setUnderline(format.fontUnderline());
    if (format.hasProperty(QTextFormat::FontStrikeOut)) font.setStrikeOut(format.fontStrikeOut());
    text->document()->setDefaultFont(font);
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        QPalette palette = text->palette();
        palette.setColor(QPalette::Text, format.foreground().color());
        text->setPalette(palette);
    }
}

}  // namespace

std::string TTextAttributes::Name() const
{
    const QTextCharFormat format = FormatOf(edit_, selection_);
    const QStringList families = format.fontFamilies().toStringList();
    return FromQt(families.isEmpty() ? format.font().family() : families.first());
}

void TTextAttributes::SetName(const std::string& name)
{
    QTextCharFormat format;
    format.setFontFamilies({FamilyFor(name)});
    Merge(edit_, selection_, format);
}

int TTextAttributes::Size() const
{
    const QFont font = FormatOf(edit_, selection_).font();
    // Pixel size when one is set, else points at 96 pixels per inch; the result goes back to
    // points rounded, e.g. 16 px gives 12 and 15 px gives 11.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(font.pointSizeF() * 96 / 72);
    return static_cast<int>(pixels * 72.0 / 96 + 0.5);
}

void TTextAttributes::SetSize(int points)
{
    QTextCharFormat format;
    // Stored as pixels, e.g. 10 points gives 13.33 + 0.5 → 13 px, and Size reads 13 px back as
    // 9.75 + 0.5 → 10.
    format.setProperty(QTextFormat::FontPixelSize, static_cast<int>(points * 96.0 / 72 + 0.5));
    Merge(edit_, selection_, format);
}

TFontStyles TTextAttributes::Style() const
{
    const QFont font = FormatOf(edit_, selection_).font();
    TFontStyles style;
    if (font.bold()) style.Include(fsBold);
    if (font.italic()) style.Include(fsItalic);
    if (font.underline()) style.Include(fsUnderline);
    if (font.strikeOut()) style.Include(fsStrikeOut);
    return style;
}

void TTextAttributes::SetStyle(TFontStyles style)
{
    QTextCharFormat format;
    // All four styles are set, so any style missing from the set is cleared, not left as it was.
    format.setFontWeight(style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.Contains(fsItalic));
    format.setFontUnderline(style.Contains(fsUnderline));
    format.setFontStrikeOut(style.Contains(fsStrikeOut));
    Merge(edit_, selection_, format);
}

TColor TTextAttributes::Color() const
{
    const QTextCharFormat format = FormatOf(edit_, selection_);
    // Without a foreground in the format the colour is clWindowText's RGB; the default attributes
    // always carry one from the palette.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(format.foreground().color())
                                                            : ColorToRGB(clWindowText);
}

void TTextAttributes::SetColor(TColor color)
{
    QTextCharFormat format;
    format.setForeground(ToQColor(color));
    Merge(edit_, selection_, format);
}

void TTextAttributes::Assign(const TFont& font)
{
    // Four separate merges, applied in this order.
    SetName(font.Name());
    SetSize(font.Size());
    SetStyle(font.Style());
    SetColor(font.Color());
}

TAlignment TParaAttributes::Alignment() const
{
    // Any alignment other than centre or right, e.g. justified, reads as left.
    const Qt::Alignment alignment = TextEditOf(edit_)->alignment();
    if (alignment & Qt::AlignHCenter) return taCenter;
    if (alignment & Qt::AlignRight) return taRightJustify;
    return taLeftJustify;
}

void TParaAttributes::SetAlignment(TAlignment alignment)
{
    TextEditOf(edit_)->setAlignment(alignment == taCenter ? Qt::AlignHCenter
                                    : alignment == taRightJustify ? Qt::AlignRight
                                                                  : Qt::AlignLeft);
}

TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TCustomMemo(owner, true), selAttributes_(this, true), defAttributes_(this, false), paragraph_(this)
{
    QTextEdit* text = TextEditOf(this);
    // Caret moves and selection changes each dispatch their own call; the peer is the connection's
    // context, so the connections end with it.
    QObject::connect(text, &QTextEdit::cursorPositionChanged, Peer(), [this] {
        Peer()->Dispatch([this] {
            if (OnSelectionChange) OnSelectionChange(this);
        });
    });
    QObject::connect(text, &QTextEdit::selectionChanged, Peer(), [this] {
        Peer()->Dispatch([this] {
            if (OnSelectionChange) OnSelectionChange(this);
        });
    });
}

TCustomRichEdit::~TCustomRichEdit() { MarkDestroying(); }

void TCustomRichEdit::Print(const std::string& caption)
{
    TPrinter* printer = Printer();
    printer->SetTitle(caption);
    // The printer keeps the caption as its title afterwards, and the job records the plain text.
    PrintDocument(*printer, *TextEditOf(this)->document(), FromQt(TextEditOf(this)->toPlainText()));
}
