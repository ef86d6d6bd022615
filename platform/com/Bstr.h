// BSTR, the string that crosses COM interfaces: OLECHARs (16-bit UTF-16 code units) preceded by a
// 32-bit byte count and followed by a null, the pointer pointing at the first character. A null
// BSTR counts as the empty string everywhere. The designer's side holds text as single-byte
// Windows-1252; BstrFromAnsi and AnsiFromBstr convert through the one table of win/CodePage.h.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "com/ComTypes.h"

// Null for a null `text`, or when there is no memory.
BSTR SysAllocString(LPCOLESTR text);
// `length` characters copied from `text`, or zeros when `text` is null; always null-terminated.
BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
void SysFreeString(BSTR text);
// Characters, not counting the terminating null; 0 for null.
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);

BSTR BstrFromAnsi(std::string_view ansi);
BSTR BstrFromWide(std::u16string_view wide);
std::string AnsiFromBstr(BSTR text);
std::u16string_view WideOf(BSTR text);

// An owned BSTR, freed when the holder goes.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view ansi) : text_(BstrFromAnsi(ansi)) {}
    explicit Bstr(std::u16string_view wide) : text_(BstrFromWide(wide)) {}
    Bstr(const Bstr& other) : text_(other.text_ ? SysAllocStringLen(other.text_, other.Length()) : nullptr) {}
    Bstr(Bstr&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() { SysFreeString(text_); }

    static Bstr Attach(BSTR text)
    {
        Bstr owned;
        owned.text_ = text;
        return owned;
    }
    BSTR Detach() { return std::exchange(text_, nullptr); }
    // Frees what is held and gives the place for an out-parameter to fill.
    BSTR* Put()
    {
        SysFreeString(std::exchange(text_, nullptr));
        return &text_;
    }

    BSTR Get() const { return text_; }
    UINT Length() const { return SysStringLen(text_); }
    std::string Ansi() const { return AnsiFromBstr(text_); }
    std::u16string_view Wide() const { return WideOf(text_); }

private:
    BSTR text_ = nullptr;
};
