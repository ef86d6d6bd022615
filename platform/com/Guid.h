// GUID, the 128-bit identifier of classes (CLSID), interfaces (IID) and type libraries, with
// Windows' layout, and its string form "{1E18CBAE-9735-11D5-8FA3-004005712A88}": braces, five
// groups of hexadecimal digits, written in upper case and read in either case.
//
// Ids are written in code as their string form, checked while compiling:
//     inline constexpr CLSID CLSID_BitmapImporter = MakeGuid("{1E18CBAE-9735-11D5-8FA3-004005712A88}");
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "com/ComTypes.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    friend constexpr bool operator==(const GUID& a, const GUID& b)
    {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return false;
        return true;
    }
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};

constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

namespace GuidText {

// Characters of the string form, the closing brace included, without the terminating null.
constexpr std::size_t Length = 38;

constexpr int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads the string form; false for anything else (no braces, a digit missing or too many).
template <class Char>
constexpr bool Parse(std::basic_string_view<Char> text, GUID& guid)
{
    if (text.size() != Length || text.front() != '{' || text.back() != '}') return false;
    constexpr std::array<std::size_t, 4> dashes{9, 14, 19, 24};
    for (const std::size_t at : dashes)
        if (text[at] != '-') return false;
    std::size_t at = 1;
    const auto digits = [&](int count, unsigned long long& value) {
        value = 0;
        for (int i = 0; i < count; ++i, ++at) {
            if (at == 9 || at == 14 || at == 19 || at == 24) ++at;
            const Char c = text[at];
            const int digit = c < 0x80 ? HexDigit(static_cast<char>(c)) : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return true;
    };
    unsigned long long value = 0;
    if (!digits(8, value)) return false;
    guid.Data1 = static_cast<DWORD>(value);
    if (!digits(4, value)) return false;
    guid.Data2 = static_cast<WORD>(value);
    if (!digits(4, value)) return false;
    guid.Data3 = static_cast<WORD>(value);
    for (int i = 0; i < 8; ++i) {
        if (!digits(2, value)) return false;
        guid.Data4[i] = static_cast<BYTE>(value);
    }
    return true;
}

}  // namespace GuidText

consteval GUID MakeGuid(std::string_view text)
{
    GUID guid{};
    if (!GuidText::Parse(text, guid)) throw "not a GUID in its string form";
    return guid;
}

// The string form, upper case, in the designer's single-byte text (registry keys and values).
std::string GuidString(REFGUID guid);
bool GuidFromString(std::string_view text, GUID& guid);

// The functions of the COM run time. StringFromGUID2 writes the form with its null and answers the
// characters written, or 0 when `size` is below 39; StringFromCLSID hands a string that the caller
// frees with CoTaskMemFree. Reading a malformed string gives CO_E_CLASSSTRING (CLSIDFromString) and
// E_INVALIDARG (IIDFromString).
int StringFromGUID2(REFGUID guid, LPOLESTR text, int size);
HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text);
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
HRESULT IIDFromString(LPCOLESTR text, IID* iid);
