// TLUCombo: an editable sorted combo box with completion as the user types.
#include "vcl/LUCombo.h"

#include <QComboBox>
#include <QLineEdit>

#include "rtl/SysUtils.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

TLUCombo::TLUCombo(TComponent* owner) : TCustomComboBox(owner)
{
    SetSorted(true);
    SetStyle(csDropDown);
}

void TLUCombo::KeyPress(char& key)
{
    TCustomComboBox::KeyPress(key);
    if (key < ' ' || Destroying()) return;
    // What the box will hold once the key is typed, and the first item that begins with it: the
    // rest of that item follows, selected, so that typing on replaces it.
    auto* box = static_cast<QComboBox*>(Peer()->Widget());
    QLineEdit* edit = box->lineEdit();
    if (!edit) return;
    QString typed = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    typed = typed.left(start) + QChar(key);
    const std::string prefix = FromQt(typed);
    for (int i = 0; i < Items()->Count(); ++i) {
        const std::string& item = Items()->Strings(i);
        if (item.size() >= prefix.size() && AnsiSameText(item.substr(0, prefix.size()), prefix)) {
            key = 0;
            const QString whole = ToQt(item);
            {
                const QSignalBlocker blocker(edit);
                edit->setText(typed + whole.mid(typed.size()));
                edit->setSelection(typed.size(), whole.size() - typed.size());
            }
            UserTyped();
            return;
        }
    }
}

void TLUCombo::DoExit()
{
    const std::string text = Text();
    for (int i = 0; i < Items()->Count(); ++i) {
        if (AnsiSameText(Items()->Strings(i), text)) {
            SetItemIndex(i);
            break;
        }
    }
    TCustomComboBox::DoExit();
}
