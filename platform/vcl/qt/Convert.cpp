// Conversions between the form layer's values and Qt's.
#include "vcl/qt/Convert.h"

#include <QFontDatabase>
#include <QKeyEvent>

#include <map>
#include <mutex>

#include "rtl/SysUtils.h"
#include "win/VirtualKeys.h"

// ColorToRGB first resolves the TColor to plain red, green and blue, which go component by
// component into QColor, opaque.
QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// Alpha is dropped; only red, green and blue carry over.
TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

namespace {

// Stand-ins of similar metrics for the Windows fonts the forms name.
const std::map<std::string, QString>& StandIns()
{
    // Keys are upper-case to match the UpperCase key that FamilyFor looks up.
    static const std::map<std::string, QString> table{
        {"ARIAL", "Liberation Sans"},
        {"ARIAL NARROW", "Liberation Sans Narrow"},
        {"HELVETICA", "Liberation Sans"},
        {"TIMES NEW ROMAN", "Liberation Serif"},
        {"TIMES", "Liberation Serif"},
        {"COURIER NEW", "Liberation Mono"},
        {"COURIER", "Liberation Mono"},
        {"TAHOMA", "DejaVu Sans Condensed"},
        {"MS SANS SERIF", "DejaVu Sans Condensed"},
        {"MICROSOFT SANS SERIF", "DejaVu Sans Condensed"},
        {"MS SHELL DLG", "DejaVu Sans Condensed"},
        {"SYSTEM", "DejaVu Sans Condensed"},
        {"VERDANA", "DejaVu Sans"},
        {"COMIC SANS MS", "DejaVu Sans"},
        {"MS SERIF", "DejaVu Serif"},
        {"GEORGIA", "DejaVu Serif"},
        {"LUCIDA CONSOLE", "DejaVu Sans Mono"},
        {"FIXEDSYS", "DejaVu Sans Mono"},
    };
    return table;
}

}  // namespace

QString FamilyFor(const std::string& name)
{
    // Each name is resolved once per process; the cache key is upper-cased, so "Arial" and "ARIAL"
    // share an entry, and the mutex lets any thread call this.
    static std::mutex mutex;
    static std::map<std::string, QString> cache;
    const std::string key = UpperCase(name);
    std::lock_guard lock(mutex);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    QString family;
    const QString wanted = ToQt(name);
    // An installed family matching the name in any case wins, with the installed spelling.
    for (const QString& installed : QFontDatabase::families()) {
        if (installed.compare(wanted, Qt::CaseInsensitive) == 0) {
            family = installed;
            break;
        }
    }
    if (family.isEmpty()) {
        const auto standIn = StandIns().find(key);
        // Otherwise the table's substitute, or the default sans family for names not in the table;
        // if the chosen family is not installed, the default is used anyway.
        family = standIn != StandIns().end() ? standIn->second : QString("DejaVu Sans");
        if (!QFontDatabase::hasFamily(family)) family = "DejaVu Sans";
    }
    // Substituted results are cached as well, so a family installed later is not seen by this
    // process.
    cache.emplace(key, family);
    return family;
}

QFont ToQFont(const TFont& font)
{
    QFont result(FamilyFor(font.Name()));
    // The original's negative heights are the character height, Qt's pixel size; a positive
    // height counts the internal leading as well, about a fifth of it.
    const int height = font.Height();
    // Height -13 gives 13 pixels; Height 15 gives 15 * 4 / 5 = 12; Height 0 or 1 would give 0,
    // raised to 1.
    result.setPixelSize(std::max(1, height < 0 ? -height : height * 4 / 5));
    const TFontStyles style = font.Style();
    result.setBold(style.Contains(fsBold));
    result.setItalic(style.Contains(fsItalic));
    result.setUnderline(style.Contains(fsUnderline));
    result.setStrikeOut(style.Contains(fsStrikeOut));
    // Only fixed pitch is forced; other pitches leave Qt's default.
    if (font.Pitch() == fpFixed) result.setFixedPitch(true);
    // Windows drew screen text without sub-pixel positioning; whole pixels keep widths stable.
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

QString WithQtLineBreaks(const std::string& text)
{
    QString result = ToQt(text);
    // CRLF is replaced first so it becomes one break; then a lone CR becomes LF, so "a\r\nb\rc"
    // gives "a\nb\nc".
    result.replace("\r\n", "\n");
    result.replace('\r', '\n');
    return result;
}

namespace {

// One row read in both directions; several Qt keys may share a virtual key, such as Tab and
// Backtab.
struct KeyPair {
    int qt;
    WORD vk;
};

// The order counts for QtKeyOf: the first row with a given virtual key wins, so VK_TAB maps back
// to Key_Tab and VK_RETURN to Key_Return.
constexpr KeyPair keyTable[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},        {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},     {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},        {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},      {Qt::Key_Down, VK_DOWN},       {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Help, VK_HELP},
    {Qt::Key_Menu, VK_APPS},        {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},       {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Slash, VK_DIVIDE},     {Qt::Key_Period, VK_DECIMAL},
};

}  // namespace

WORD VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Letters and top-row digits map onto their ASCII codes; digits with the keypad modifier map
    // onto the numeric-pad codes instead.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<WORD>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (event.modifiers() & Qt::KeypadModifier) return static_cast<WORD>(VK_NUMPAD0 + (key - Qt::Key_0));
        return static_cast<WORD>('0' + (key - Qt::Key_0));
    }
    // F1 through F24 keep their order from VK_F1.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    // The arithmetic keys match a row only with the keypad modifier; without it the loop breaks,
    // and the switch below gives their other codes.
    for (const KeyPair& pair : keyTable) {
        if (pair.qt == key) {
            // Outside the keypad these are the typewriter keys, which have other codes.
            if ((key == Qt::Key_Asterisk || key == Qt::Key_Plus || key == Qt::Key_Minus || key == Qt::Key_Slash ||
                 key == Qt::Key_Period) &&
                !(event.modifiers() & Qt::KeypadModifier))
                break;
            return pair.vk;
        }
    }
    // Punctuation without a table row, and the arithmetic keys from outside the keypad, get fixed
    // codes here; any other key gives 0.
    switch (key) {
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Plus:
    // Plus and Equal share one code, so QtKeyOf gives Equal back for it.
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Slash: return 0xBF;
    case Qt::Key_Semicolon: return 0xBA;
    case Qt::Key_Apostrophe: return 0xDE;
    case Qt::Key_BracketLeft: return 0xDB;
    case Qt::Key_BracketRight: return 0xDD;
    case Qt::Key_Backslash: return 0xDC;
    default: return 0;
    }
}

int QtKeyOf(WORD vk)
{
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
    // Numeric-pad codes come back as plain digit keys, since a Qt key carries no keypad modifier.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + (vk - VK_NUMPAD0);
    // Only F1 through F12 map back here; other codes go on to the table and the switch.
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    for (const KeyPair& pair : keyTable)
        if (pair.vk == vk) return pair.qt;
    // Codes not listed give 0.
    switch (vk) {
    case 0xBD: return Qt::Key_Minus;
    case 0xBB: return Qt::Key_Equal;
    case 0xBC: return Qt::Key_Comma;
    case 0xBE: return Qt::Key_Period;
    case 0xBF: return Qt::Key_Slash;
    case 0xBA: return Qt::Key_Semicolon;
    default: return 0;
    }
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Keyboard modifiers and held mouse buttons merge into one set; any other modifier is left
    // out.
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
    if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
    if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    return shift;
}

Qt::KeyboardModifiers ModifiersOf(TShiftState shift)
{
    // Only Shift, Ctrl and Alt carry over; mouse buttons in the set have no keyboard modifier to
    // become.
    Qt::KeyboardModifiers modifiers;
    if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
    if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
    return modifiers;
}

char CharOf(const QKeyEvent& event)
{
    // Any Ctrl or Alt combination types nothing, so Ctrl+C gives 0, not a character.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    // These keys give their ASCII control characters whatever text Qt reports.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Escape: return '\x1b';
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Tab: return '\t';
    default: break;
    }
    const QString text = event.text();
    // Only printable ASCII comes through; an accented letter or text of several characters gives
    // 0.
    if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F)
        return static_cast<char>(text[0].unicode());
    return 0;
}
