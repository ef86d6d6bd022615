// VARIANT: clearing, copying and the conversions between the kinds the system passes.
#include "com/Variant.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "com/Dispatch.h"
#include "com/SafeArray.h"

namespace {

// The scalar kinds the run time handles. VT_VARIANT is not among them, because a variant can only
// hold another variant by reference or as array elements.
bool IsPlainType(VARTYPE type)
{
    switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_UI1: return true;
    default: return false;
    }
}

// Any bit outside VT_BYREF, VT_ARRAY and the type mask makes the tag unknown. VT_BYREF |
// VT_VARIANT is known, but a bare VT_VARIANT (12) falls through to IsPlainType and is refused.
bool IsKnownType(VARTYPE type)
{
    const VARTYPE base = type & VT_TYPEMASK;
    if (type & VT_BYREF) return (type & ~(VT_BYREF | VT_ARRAY | VT_TYPEMASK)) == 0 && (IsPlainType(base) || base == VT_VARIANT);
    if (type & VT_ARRAY) return (type & ~(VT_ARRAY | VT_TYPEMASK)) == 0 && (IsPlainType(base) || base == VT_VARIANT);
    return IsPlainType(type);
}

// The value a by-reference variant points to, as a variant that owns nothing.
VARIANT ReadThrough(const VARIANT& source)
{
    // A variant not held by reference comes back as a shallow copy. It shares the source's BSTR,
    // interface pointer or array and holds no reference of its own, so callers copy it and never
    // clear it.
    if (!(source.vt & VT_BYREF)) return source;
    VARIANT value{};
    const VARTYPE type = source.vt & ~VT_BYREF;
    // A by-reference VARIANT is followed recursively until a value is reached. A null pointer
    // anywhere in the chain yields VT_EMPTY.
    if (type == VT_VARIANT) return source.pvarVal ? ReadThrough(*source.pvarVal) : value;
    value.vt = type;
    // For a by-reference array, the tag keeps VT_ARRAY and the element type, and only the array
    // pointer is read through.
    if (type & VT_ARRAY) {
        value.parray = *source.pparray;
        return value;
    }
    switch (type) {
    case VT_I2: value.iVal = *source.piVal; break;
    case VT_I4: value.lVal = *source.plVal; break;
    case VT_UI1: value.bVal = *source.pbVal; break;
    case VT_BOOL: value.boolVal = *source.pboolVal; break;
    case VT_BSTR: value.bstrVal = *source.pbstrVal; break;
    case VT_UNKNOWN: value.punkVal = *source.ppunkVal; break;
    case VT_DISPATCH: value.pdispVal = *source.ppdispVal; break;
    default: break;
    }
    return value;
}

bool IsBlank(OLECHAR c) { return c == u' ' || c == u'\t'; }

// A text as a whole number: blanks, an optional sign, decimal digits, blanks.
HRESULT NumberOfText(std::u16string_view text, std::int64_t& number)
{
    // Blanks are trimmed from both ends first. An empty text, or a lone sign such as "+",
    // therefore leaves nothing to read and is a type mismatch.
    std::size_t at = 0, end = text.size();
    while (at < end && IsBlank(text[at])) ++at;
    while (end > at && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (at < end && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
    if (at == end) return DISP_E_TYPEMISMATCH;
    std::int64_t value = 0;
    for (; at < end; ++at) {
        if (text[at] < u'0' || text[at] > u'9') return DISP_E_TYPEMISMATCH;
        // The bound is checked before multiplying, so value * 10 + digit never exceeds the int64
        // maximum.
        if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return DISP_E_OVERFLOW;
        value = value * 10 + (text[at] - u'0');
    }
    // For example, " -12 " trims to "-12", sets negative, reads 12 and stores -12.
    number = negative ? -value : value;
    return S_OK;
}

// Only ASCII capitals are folded, so `word` must be written in lower case. "TRUE" matches "true",
// but non-ASCII letters never match.
bool SameLetters(std::u16string_view text, std::u16string_view word)
{
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        OLECHAR c = text[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<OLECHAR>(c - u'A' + u'a');
        if (c != word[i]) return false;
    }
    return true;
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The number a plain value stands for, for the integer and Boolean targets.
HRESULT NumberOf(const VARIANT& value, VARTYPE target, std::int64_t& number)
{
    switch (value.vt) {
    case VT_EMPTY: number = 0; return S_OK;
    case VT_I2: number = value.iVal; return S_OK;
    case VT_I4: number = value.lVal; return S_OK;
    case VT_UI1: number = value.bVal; return S_OK;
    // Any nonzero Boolean counts as -1, the automation true, so converting it to an integer gives
    // -1.
    case VT_BOOL: number = value.boolVal ? -1 : 0; return S_OK;
    case VT_BSTR: {
        const std::u16string_view text = Trimmed(WideOf(value.bstrVal));
        // "true" and "false" are accepted only when the target is VT_BOOL. Converting "True" to
        // VT_I4 is a type mismatch.
        if (target == VT_BOOL) {
            if (SameLetters(text, u"true")) return number = -1, S_OK;
            if (SameLetters(text, u"false")) return number = 0, S_OK;
        }
        return NumberOfText(text, number);
    }
    default: return DISP_E_TYPEMISMATCH;
    }
}

// Range checks come before the narrowing casts. For example, 100000 into VT_I2 exceeds 32767 and
// gives DISP_E_OVERFLOW.
HRESULT StoreNumber(std::int64_t number, VARTYPE target, VARIANT& result)
{
    // The tag is set even when the store fails. That is harmless because the caller clears the
    // result, and numeric tags own nothing.
    result.vt = target;
    switch (target) {
    case VT_I2:
        if (number < std::numeric_limits<SHORT>::min() || number > std::numeric_limits<SHORT>::max())
            return DISP_E_OVERFLOW;
        result.iVal = static_cast<SHORT>(number);
        return S_OK;
    case VT_I4:
        if (number < std::numeric_limits<LONG>::min() || number > std::numeric_limits<LONG>::max())
            return DISP_E_OVERFLOW;
        result.lVal = static_cast<LONG>(number);
        return S_OK;
    case VT_UI1:
        if (number < 0 || number > 255) return DISP_E_OVERFLOW;
        result.bVal = static_cast<BYTE>(number);
        return S_OK;
    // Any nonzero number becomes VARIANT_TRUE, so the text "2" converts to true.
    case VT_BOOL: result.boolVal = number ? VARIANT_TRUE : VARIANT_FALSE; return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

HRESULT TextOf(const VARIANT& value, USHORT flags, VARIANT& result)
{
    std::string text;
    switch (value.vt) {
    case VT_EMPTY: break;
    case VT_I2: text = std::to_string(value.iVal); break;
    case VT_I4: text = std::to_string(value.lVal); break;
    case VT_UI1: text = std::to_string(value.bVal); break;
    case VT_BOOL:
        text = (flags & VARIANT_ALPHABOOL) ? (value.boolVal ? "True" : "False") : (value.boolVal ? "-1" : "0");
        break;
    case VT_BSTR:
        result.vt = VT_BSTR;
        // The copy uses the stored length, so embedded nulls survive. A null BSTR stays null.
        result.bstrVal = value.bstrVal ? SysAllocStringLen(value.bstrVal, SysStringLen(value.bstrVal)) : nullptr;
        // E_OUTOFMEMORY is returned only when a non-null source failed to copy.
        return value.bstrVal && !result.bstrVal ? E_OUTOFMEMORY : S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
    result.vt = VT_BSTR;
    result.bstrVal = BstrFromAnsi(text);
    return result.bstrVal ? S_OK : E_OUTOFMEMORY;
}

// punkVal is read for both VT_UNKNOWN and VT_DISPATCH, since both share the union's storage and
// IDispatch derives from IUnknown.
HRESULT InterfaceOf(const VARIANT& value, VARTYPE target, VARIANT& result)
{
    if (value.vt != VT_UNKNOWN && value.vt != VT_DISPATCH) return DISP_E_TYPEMISMATCH;
    result.vt = target;
    // The pointer is set to null first, so a failed QueryInterface leaves nothing for the caller's
    // clear to release.
    result.punkVal = nullptr;
    IUnknown* source = value.punkVal;
    // A null interface converts to a null of the target kind with S_OK.
    if (!source) return S_OK;
    // QueryInterface adds the one reference that the result then owns.
    return source->QueryInterface(target == VT_DISPATCH ? IID_IDispatch : IID_IUnknown,
                                  reinterpret_cast<void**>(&result.punkVal));
}

}  // namespace

void VariantInit(VARIANT* variant)
{
    // A null pointer is ignored.
    if (!variant) return;
    variant->vt = VT_EMPTY;
    variant->wReserved1 = variant->wReserved2 = variant->wReserved3 = 0;
    // The value is zeroed through the 64-bit member, which covers the integer members stored in
    // the union.
    variant->llVal = 0;
}

HRESULT VariantClear(VARIANT* variant)
{
    if (!variant) return E_INVALIDARG;
    // An unknown tag returns before anything is freed, so the variant is left as it was.
    if (!IsKnownType(variant->vt)) return DISP_E_BADVARTYPE;
    // By-reference values belong to the caller and are never freed here. Only the tag is reset.
    if (!(variant->vt & VT_BYREF)) {
        if (variant->vt & VT_ARRAY) {
            // If the array cannot be destroyed, the variant keeps its array and tag.
            if (const HRESULT hr = SafeArrayDestroy(variant->parray); FAILED(hr)) return hr;
        } else if (variant->vt == VT_BSTR) {
            SysFreeString(variant->bstrVal);
        } else if ((variant->vt == VT_UNKNOWN || variant->vt == VT_DISPATCH) && variant->punkVal) {
            variant->punkVal->Release();
        }
    }
    VariantInit(variant);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source)
{
    if (!target || !source) return E_INVALIDARG;
    // Copying a variant onto itself is a no-op and does not clear it.
    if (target == source) return S_OK;
    if (!IsKnownType(source->vt)) return DISP_E_BADVARTYPE;
    // The shallow copy carries the tag and any by-reference pointer. The owned parts are replaced
    // or referenced below.
    VARIANT copy = *source;
    if (!(source->vt & VT_BYREF)) {
        if (source->vt & VT_ARRAY) {
            if (const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray); FAILED(hr)) return hr;
        } else if (source->vt == VT_BSTR && source->bstrVal) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (!copy.bstrVal) return E_OUTOFMEMORY;
        } else if ((source->vt == VT_UNKNOWN || source->vt == VT_DISPATCH) && source->punkVal) {
            source->punkVal->AddRef();
        }
    }
    // The copy is made before the target is cleared, so a failed copy leaves the target untouched.
    // A failed clear releases the new copy instead.
    if (const HRESULT hr = VariantClear(target); FAILED(hr)) {
        VariantClear(&copy);
        return hr;
    }
    *target = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type)
{
    if (!target || !source) return E_INVALIDARG;
    // A by-reference target type is refused, because the result must own its value.
    if (!IsKnownType(source->vt) || !IsKnownType(type) || (type & VT_BYREF)) return DISP_E_BADVARTYPE;
    const VARIANT value = ReadThrough(*source);
    VARIANT result{};
    HRESULT hr;
    // Converting to the same type is a deep copy, for example VT_I4 to VT_I4.
    if (value.vt == type) {
        hr = VariantCopy(&result, &value);
    } else if (type == VT_EMPTY) {
        hr = S_OK;
    } else if ((type & VT_ARRAY) || (value.vt & VT_ARRAY) || value.vt == VT_NULL || type == VT_NULL) {
        hr = DISP_E_TYPEMISMATCH;
    } else if (type == VT_BSTR) {
        hr = TextOf(value, flags, result);
    } else if (type == VT_UNKNOWN || type == VT_DISPATCH) {
        hr = InterfaceOf(value, type, result);
    } else {
        std::int64_t number = 0;
        // The remaining targets are VT_I2, VT_I4, VT_UI1 and VT_BOOL. For example, BSTR "2" to
        // VT_I2: NumberOf reads 2, then StoreNumber puts it in iVal.
        hr = NumberOf(value, type, number);
        if (SUCCEEDED(hr)) hr = StoreNumber(number, type, result);
    }
    if (FAILED(hr)) {
        // On failure the partly made result is released, and the target is left as it was.
        VariantClear(&result);
        return hr;
    }
    // The source may be the target, and a by-reference source may point into it: the result is made
    // before anything of the target is freed.
    if (const HRESULT cleared = VariantClear(target); FAILED(cleared)) {
        VariantClear(&result);
        return cleared;
    }
    *target = result;
    return S_OK;
}
