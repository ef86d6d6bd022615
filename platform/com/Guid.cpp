// The string form of GUIDs, both in the designer's single-byte text and in OLECHARs.
#include "com/Guid.h"

#include <cstdio>
#include <cstring>

#include "com/ComApi.h"

std::string GuidString(REFGUID guid)
{
    // Every field is printed at its full width (8, 4, 4, 4 and 12 digits, four dashes, two
    // braces), so the text is always exactly 38 characters plus the null.
    char text[GuidText::Length + 1];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                  guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

bool GuidFromString(std::string_view text, GUID& guid)
{
    return GuidText::Parse(text, guid);
}

int StringFromGUID2(REFGUID guid, LPOLESTR text, int size)
{
    // Writes nothing and answers 0 when the buffer holds fewer than 39 characters.
    if (!text || size < static_cast<int>(GuidText::Length + 1)) return 0;
    const std::string ansi = GuidString(guid);
    // Using `<=` copies the terminating null too. Each character is ASCII, so it widens unchanged.
    for (std::size_t i = 0; i <= ansi.size(); ++i) text[i] = static_cast<OLECHAR>(ansi.c_str()[i]);
    return static_cast<int>(GuidText::Length + 1);
}

HRESULT StringFromCLSID(REFCLSID clsid, LPOLESTR* text)
{
    if (!text) return E_INVALIDARG;
    constexpr int size = GuidText::Length + 1;
    *text = static_cast<LPOLESTR>(CoTaskMemAlloc(size * sizeof(OLECHAR)));
    if (!*text) return E_OUTOFMEMORY;
    // The result is not checked: `size` is exactly the 39 that StringFromGUID2 needs.
    StringFromGUID2(clsid, *text, size);
    return S_OK;
}

namespace {

bool ParseWide(LPCOLESTR text, GUID& guid)
{
    if (!text) return false;
    return GuidText::Parse(std::u16string_view(text), guid);
}

}  // namespace

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    if (!clsid) return E_INVALIDARG;
    // Parse may have filled some fields before failing, so the output is reset to GUID_NULL.
    if (!ParseWide(text, *clsid)) {
        *clsid = GUID_NULL;
        return CO_E_CLASSSTRING;
    }
    return S_OK;
}

HRESULT IIDFromString(LPCOLESTR text, IID* iid)
{
    if (!iid) return E_INVALIDARG;
    if (!ParseWide(text, *iid)) {
        *iid = IID_NULL;
        return E_INVALIDARG;
    }
    return S_OK;
}
