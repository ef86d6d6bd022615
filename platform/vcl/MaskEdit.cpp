// TMaskEdit over QLineEdit's input mask, the original's mask characters translated.
#include "vcl/MaskEdit.h"

#include <QLineEdit>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

// Splits the trailing fields off at the first unescaped ';' and translates the rest. Example:
// "000-00;0;*" splits at 6; the rest "0;*" gives saveLiterals false and blank '*'; "000-00"
// becomes "999-99", and the result is "999-99;*".
std::string QtInputMask(const std::string& mask, bool& saveLiterals, char& blank)
{
    // The parts after the mask: ";0" or ";1", then ";" and the blank character.
    std::string body = mask;
    saveLiterals = true;
    blank = '_';
    std::size_t split = std::string::npos;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A backslash skips the next character, so "\;" stays a literal semicolon and never ends
        // the mask.
        if (body[i] == '\\') {
            ++i;
            continue;
        }
        if (body[i] == ';') {
            split = i;
            break;
        }
    }
    if (split != std::string::npos) {
        const std::string rest = body.substr(split + 1);
        body = body.substr(0, split);
        // Any first character other than '0' keeps literals. With nothing after the ';', the
        // default of true stays.
        if (!rest.empty()) saveLiterals = rest[0] != '0';
        const std::size_t second = rest.find(';');
        // The blank is taken only when a character follows the second ';'; otherwise it stays '_'.
        if (second != std::string::npos && second + 1 < rest.size()) blank = rest[second + 1];
    }
    std::string qt;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        switch (c) {
        // The two digit characters swap: here '0' is a required digit and '9' an optional one, the
        // reverse of Qt's meaning.
        case '0': qt += '9'; break;
        case '9': qt += '0'; break;
        case '#': qt += '#'; break;
        case 'L': qt += 'A'; break;
        case 'l': qt += 'a'; break;
        case 'A': qt += 'N'; break;
        case 'a': qt += 'n'; break;
        case 'C': qt += 'X'; break;
        case 'c': qt += 'x'; break;
        case '>':
        case '<': qt += c; break;
        // A trailing backslash with nothing after it is dropped.
        case '\\':
            if (i + 1 < body.size()) {
                qt += '\\';
                qt += body[++i];
            }
            break;
        default:
            // Characters that mean something to Qt's masks are literals here.
            if (std::string("9NnXxAaHhBbDd!").find(c) != std::string::npos) qt += '\\';
            qt += c;
            break;
        }
    }
    // Only the blank goes into Qt's mask. Qt has no field for saving literals, so that choice
    // travels back through saveLiterals.
    qt += std::string(";") + blank;
    return qt;
}

namespace {

QLineEdit* LineEditOf(const TMaskEdit* edit) { return static_cast<QLineEdit*>(edit->Peer()->Widget()); }

}  // namespace

TMaskEdit::TMaskEdit(TComponent* owner) : TEdit(owner) {}

void TMaskEdit::SetEditMask(const std::string& mask)
{
    editMask_ = mask;
    // An empty mask removes Qt's mask. Otherwise QtInputMask also stores saveLiterals_ and blank_
    // through its reference parameters.
    LineEditOf(this)->setInputMask(mask.empty() ? QString() : ToQt(QtInputMask(mask, saveLiterals_, blank_)));
}

std::string TMaskEdit::EditText() const { return FromQt(LineEditOf(this)->displayText()); }

std::string TMaskEdit::GetText() const
{
    QLineEdit* edit = LineEditOf(this);
    if (editMask_.empty()) return FromQt(edit->text());
    // Qt's text keeps the literals and drops the blanks; without saved literals only the typed
    // characters count.
    if (saveLiterals_) return FromQt(edit->text());
    // The Qt mask is rebuilt so that each of its positions can be matched against the displayed
    // text.
    bool keep = false;
    char blank = '_';
    const QString mask = ToQt(QtInputMask(editMask_, keep, blank));
    const QString shown = edit->displayText();
    QString typed;
    int position = 0;
    // Stops at the ';' that QtInputMask appended; an escaped ';' is passed over by the backslash
    // branch.
    for (int i = 0; i < mask.size() && mask[i] != ';'; ++i) {
        const QChar m = mask[i];
        // Case switches and '!' take no place in the displayed text.
        if (m == '>' || m == '<' || m == '!') continue;
        if (m == '\\') {
            ++i;
            ++position;
            continue;
        }
        const bool literal = QString("9NnXxAa0#HhBbDd").indexOf(m) < 0;
        // Example: mask "999-99;*" showing "12*-45" keeps '1' and '2', skips the blank '*' and the
        // literal '-', and gives "1245".
        if (position < shown.size() && !literal && shown[position] != QChar(blank)) typed += shown[position];
        ++position;
    }
    return FromQt(typed.trimmed());
}

void TMaskEdit::SetTextValue(const std::string& text) { TEdit::SetTextValue(text); }
