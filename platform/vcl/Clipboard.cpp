// The clipboard over QClipboard.
#include "vcl/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

TClipboard* Clipboard()
{
    // The object is created once, on first call. EnsureQtApplication still runs on every call,
    // before any QGuiApplication::clipboard use.
    static TClipboard clipboard;
    EnsureQtApplication();
    return &clipboard;
}

std::string TClipboard::AsText() const
{
    QString text = QGuiApplication::clipboard()->text();
    // Every LF becomes CRLF, then any doubled CR is collapsed. For example "a\nb\r\nc" becomes
    // "a\r\nb\r\r\nc" and then "a\r\nb\r\nc".
    text.replace('\n', "\r\n").replace("\r\r\n", "\r\n");
    return FromQt(text);
}

void TClipboard::SetAsText(const std::string& text) { QGuiApplication::clipboard()->setText(WithQtLineBreaks(text)); }

bool TClipboard::HasFormat(UINT format) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    // Only the text and bitmap formats are recognised; any other format number gives false.
    if (format == CF_TEXT || format == CF_UNICODETEXT) return data->hasText();
    if (format == CF_BITMAP) return data->hasImage();
    return false;
}

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }
