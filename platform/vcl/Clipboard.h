// The clipboard: text in and out, and whether it holds text.
#pragma once

#include <string>

#include "win/WinTypes.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_UNICODETEXT = 13;

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    bool HasFormat(UINT format) const;
    void Clear();
    // The original opened the clipboard around several calls; here every call stands alone.
    void Open() {}
    void Close() {}
};

TClipboard* Clipboard();
