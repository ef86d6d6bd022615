// TCustomMemo over QTextEdit: the text, its lines as a string list, the selection and the
// keys a multi-line box keeps for itself.
#include "vcl/Memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"
#include "win/VirtualKeys.h"

namespace {

// The cast holds because the constructor attaches a QTextEdit as the peer's widget.
QTextEdit* TextEdit(const TCustomMemo* memo) { return static_cast<QTextEdit*>(memo->Peer()->Widget()); }

// The memo's text: Qt's paragraph breaks as CR LF.
std::string PlainText(const QTextEdit* edit)
{
    QString text = edit->toPlainText();
    // Qt separates paragraphs with '\n', so "a\nb" becomes "a\r\nb".
    text.replace('\n', "\r\n");
    return FromQt(text);
}

}  // namespace

// The lines of the memo as a string list. Reading keeps a copy of the lines, made again after
// every change of the document; writing edits the document.
class MemoLines : public TStrings {
public:
    explicit MemoLines(TCustomMemo* memo) : memo_(memo) {}

    // Every read goes through Fill, so the cache is rebuilt on the first read after a change.
    int Count() const override
    {
        Fill();
        return static_cast<int>(lines_.size());
    }
    const std::string& Get(int index) const override
    {
        Fill();
        Check(index);
        // The reference points into the cache and lasts only until the next change empties and
        // refills it.
        return lines_[static_cast<std::size_t>(index)];
    }
    void Put(int index, const std::string& text) override
    {
        Check(index);
        // Each line is one block: Fill splits the same plain text on '\n', so block numbers and
        // line indexes agree.
        QTextCursor cursor(Document()->findBlockByNumber(index));
        // Selects the line up to its break but not the break itself, so insertText replaces the
        // line and keeps the break.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(ToQt(text));
    }
    TObject* GetObject(int) const override { return nullptr; }
    void PutObject(int, TObject*) override {}
    void Insert(int index, const std::string& text) override
    {
        const int count = Count();
        // index may equal the count, which appends.
        if (index < 0 || index > count) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
        QTextDocument* document = Document();
        QString line = ToQt(text);
        // CR LF and a lone CR both become '\n', so Qt turns them into new blocks: "x\r\ny" inserts
        // two lines.
        line.replace("\r\n", "\n");
        line.replace('\r', '\n');
        if (index == count) {
            // As the original: after a last line without a line break the new line comes after a
            // break of its own and ends without one; otherwise it ends with a break.
            QTextCursor cursor(document);
            cursor.movePosition(QTextCursor::End);
            const QString all = document->toPlainText();
            // Examples: with "a" the text becomes "a\nb"; with "a\n" it becomes "a\nb\n"; an empty
            // memo gets "b\n".
            if (!all.isEmpty() && !all.endsWith('\n')) cursor.insertText("\n" + line);
            else cursor.insertText(line + "\n");
        } else {
            QTextCursor cursor(document->findBlockByNumber(index));
            cursor.movePosition(QTextCursor::StartOfBlock);
            // The break after the new text pushes the old line at index down by one.
            cursor.insertText(line + "\n");
        }
    }
    void Delete(int index) override
    {
        Check(index);
        QTextDocument* document = Document();
        QTextBlock block = document->findBlockByNumber(index);
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::StartOfBlock);
        // The line with its break; the last line alone, its break before it staying.
        if (block.next().isValid()) cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
        else cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    // Clearing the widget fires textChanged, which invalidates the cache.
    void Clear() override { TextEdit(memo_)->clear(); }

    // Called from the widget's textChanged handler, which TCustomMemo's constructor sets up.
    void Invalidate() { filled_ = false; }

protected:
    // Repaints stop while the list is being updated and resume when the update ends.
    void SetUpdateState(bool updating) override { TextEdit(memo_)->setUpdatesEnabled(!updating); }

private:
    QTextDocument* Document() const { return TextEdit(memo_)->document(); }
    void Check(int index) const
    {
        if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    void Fill() const
    {
        if (filled_) return;
        lines_.clear();
        // Example: "a\nb\n" splits into "a", "b" and "", and the empty last part is dropped;
        // "a\n\n" keeps one empty line; an empty text gives no lines at all.
        const QString text = TextEdit(memo_)->toPlainText();
        if (!text.isEmpty()) {
            const QStringList parts = text.split('\n');
            for (const QString& part : parts) lines_.push_back(FromQt(part));
            // A line break at the very end adds no line.
            if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
        }
        filled_ = true;
    }

    TCustomMemo* memo_;
    mutable std::vector<std::string> lines_;
    mutable bool filled_ = false;
};

// lines_ is built in the initializer list before the widget exists; it reaches the widget only
// later, through Peer().
TCustomMemo::TCustomMemo(TComponent* owner, bool rich) : TCustomEdit(owner), lines_(std::make_unique<MemoLines>(this))
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* edit = new QTextEdit;
    edit->setAcceptRichText(rich);
    edit->setFocusPolicy(Qt::StrongFocus);
    // Tab moves focus, to match wantTabs_ starting false. Both scroll bars start off, to match
    // ssNone.
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    peer->Attach(edit);
    // The viewport is registered as well, because a QTextEdit receives mouse input on its
    // viewport.
    peer->AddPart(edit->viewport());
    peer->SetColorRole(QPalette::Base, false);
    peer->SetNativeMouseFirst(true);
    peer->SetNativeContextMenu(true);
    ControlPeer* raw = peer.get();
    // The peer is the connection's context. The handler drops the line cache at once, so reads
    // made from Change already see the new text, and then hands Change to the peer's Dispatch.
    QObject::connect(edit, &QTextEdit::textChanged, raw, [this, raw] {
        lines_->Invalidate();
        raw->Dispatch([this] { Change(); });
    });
    AttachPeer(std::move(peer));
    SetBounds(0, 0, 185, 89);
}

// Disconnecting by receiver removes the textChanged lambda because that lambda was connected with
// the peer as its context.
TCustomMemo::~TCustomMemo()
{
    // The widget goes with the peer; its last signals must not reach the lines.
    if (Peer() && Peer()->Widget()) QObject::disconnect(Peer()->Widget(), nullptr, Peer(), nullptr);
}

TStrings* TCustomMemo::Lines() const { return lines_.get(); }

void TCustomMemo::SetLines(const TStrings& lines) { lines_->Assign(lines); }

std::string TCustomMemo::GetText() const { return PlainText(TextEdit(this)); }

void TCustomMemo::SetTextValue(const std::string& text)
{
    QTextEdit* edit = TextEdit(this);
    // The modified flag is reset after the text is set, so text set from code does not count as an
    // edit; textChanged still runs Change.
    edit->setPlainText(WithQtLineBreaks(ApplyCharCase(text)));
    edit->document()->setModified(false);
}

void TCustomMemo::Change() { TCustomEdit::Change(); }

void TCustomMemo::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    QTextEdit* edit = TextEdit(this);
    // ssBoth turns both bars on and ssNone turns both off.
    const bool horizontal = scrollBars == ssHorizontal || scrollBars == ssBoth;
    const bool vertical = scrollBars == ssVertical || scrollBars == ssBoth;
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    TextEdit(this)->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TCustomMemo::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    QTextEdit* edit = TextEdit(this);
    QTextCursor cursor(edit->document());
    // The whole document is selected so that every existing paragraph gets the alignment; merging
    // keeps their other block settings.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
    cursor.mergeBlockFormat(format);
}

void TCustomMemo::SetMaxLength(int length) { TCustomEdit::SetMaxLength(length); }

void TCustomMemo::SetReadOnly(bool readOnly)
{
    TCustomEdit::SetReadOnly(readOnly);
    // The value goes to both the base class and the widget.
    TextEdit(this)->setReadOnly(readOnly);
}

void TCustomMemo::SetBorderStyle(TBorderStyle style)
{
    TCustomEdit::SetBorderStyle(style);
    TextEdit(this)->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

bool TCustomMemo::WantsKey(WORD key) const
{
    // A multi-line box keeps Enter and Escape while it takes returns, and Tab when it takes tabs.
    if (key == VK_RETURN || key == VK_ESCAPE) return wantReturns_;
    if (key == VK_TAB) return wantTabs_;
    return TCustomEdit::WantsKey(key);
}

// selectionStart is the lower end of the selection, whichever way it was made.
int TCustomMemo::SelStart() const { return TextEdit(this)->textCursor().selectionStart(); }

void TCustomMemo::SetSelStart(int start)
{
    QTextEdit* edit = TextEdit(this);
    QTextCursor cursor = edit->textCursor();
    // characterCount includes the final paragraph separator, so the last valid position is one
    // less: for "abc" the count is 4 and start is clamped to 0..3. Setting the position also
    // collapses any selection.
    cursor.setPosition(std::clamp(start, 0, static_cast<int>(edit->document()->characterCount()) - 1));
    edit->setTextCursor(cursor);
}

int TCustomMemo::SelLength() const
{
    const QTextCursor cursor = TextEdit(this)->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TCustomMemo::SetSelLength(int length)
{
    QTextEdit* edit = TextEdit(this);
    QTextCursor cursor = edit->textCursor();
    const int start = cursor.selectionStart();
    const int last = static_cast<int>(edit->document()->characterCount()) - 1;
    cursor.setPosition(start);
    // The selection is rebuilt forwards from its current start, and a negative length selects
    // nothing. Example: in "abc" with start 1, length 10 clamps to position 3 and selects "bc".
    cursor.setPosition(std::clamp(start + std::max(0, length), 0, last), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

std::string TCustomMemo::SelText() const
{
    QString text = TextEdit(this)->textCursor().selectedText();
    // selectedText marks breaks with U+2029; they become CR LF to match Text.
    text.replace(QChar(0x2029), "\r\n");
    return FromQt(text);
}

void TCustomMemo::SetSelText(const std::string& text)
{
    QTextEdit* edit = TextEdit(this);
    QTextCursor cursor = edit->textCursor();
    // insertText replaces any selection, and setting the cursor back leaves the caret after the
    // new text.
    cursor.insertText(WithQtLineBreaks(text));
    edit->setTextCursor(cursor);
}

void TCustomMemo::SelectAll() { TextEdit(this)->selectAll(); }
// These calls forward to the widget and its document. Modified is the document's flag, which
// SetTextValue clears.
bool TCustomMemo::Modified() const { return TextEdit(this)->document()->isModified(); }
void TCustomMemo::SetModified(bool modified) { TextEdit(this)->document()->setModified(modified); }
bool TCustomMemo::CanUndo() const { return TextEdit(this)->document()->isUndoAvailable(); }
void TCustomMemo::Undo() { TextEdit(this)->undo(); }
void TCustomMemo::ClearUndo() { TextEdit(this)->document()->clearUndoRedoStacks(); }
void TCustomMemo::CopyToClipboard() { TextEdit(this)->copy(); }
void TCustomMemo::CutToClipboard() { TextEdit(this)->cut(); }
void TCustomMemo::PasteFromClipboard() { TextEdit(this)->paste(); }
