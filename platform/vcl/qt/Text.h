// Drawing and measuring text the way the system's DrawText did for labels, panels and buttons:
// several lines, optional word wrap, "&" accelerators. Form layer internals.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>

// Qt's text flags for a caption: mnemonics when `accel`, word wrap when `wrap`.
int CaptionFlags(bool accel, bool wrap);
// The caption as Qt draws it (line breaks as Qt's; "&" kept for the mnemonic flags, or doubled
// when accelerators are off).
QString CaptionText(const std::string& caption, bool accel);
QRect MeasureCaption(const QFont& font, const std::string& caption, bool accel, bool wrap, int width);
