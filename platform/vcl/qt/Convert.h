// Conversions between the form layer's values and Qt's: text (UTF-8), colours (0x00BBGGRR with the
// system colours), fonts (with the stand-ins for Windows fonts that are not installed), rectangles,
// keys (Qt keys to virtual-key codes and back) and the shift state. Form layer internals: only the
// layer's .cpp files include this.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>

#include "vcl/Colors.h"
#include "vcl/Events.h"
#include "vcl/Font.h"
#include "vcl/Types.h"

class QKeyEvent;

inline QString ToQt(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }
inline QRect ToQt(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }
inline TRect FromQt(const QRect& rect) { return Bounds(rect.x(), rect.y(), rect.width(), rect.height()); }
inline QPoint ToQt(TPoint point) { return QPoint(point.X, point.Y); }
inline TPoint FromQt(QPoint point) { return {point.x(), point.y()}; }

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// The Qt family that stands for a font name (the name itself when installed).
QString FamilyFor(const std::string& name);
QFont ToQFont(const TFont& font);

// Line breaks of the original's texts (CR LF, CR or LF) as Qt's.
QString WithQtLineBreaks(const std::string& text);

WORD VirtualKeyOf(const QKeyEvent& event);
int QtKeyOf(WORD virtualKey);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
Qt::KeyboardModifiers ModifiersOf(TShiftState shift);
// The character a key press types, as the original's key-press events saw it (Enter 13, Escape 27,
// Backspace 8, Tab 9, printable ASCII), or 0 when it types none of those.
char CharOf(const QKeyEvent& event);
