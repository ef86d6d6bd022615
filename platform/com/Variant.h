// VARIANT, the self-describing value of automation: a type tag (VARTYPE) and a value of that type.
// The kinds the system passes: VT_EMPTY, VT_NULL, 16- and 32-bit integers, bytes, the automation
// Boolean, BSTR, IUnknown and IDispatch pointers, SAFEARRAYs (VT_ARRAY | element type), and each
// of those by reference (VT_BYREF | type: a pointer to a value the caller owns).
//
// A VARIANT owns its BSTR, its interface reference and its array, unless it holds them by
// reference; VariantClear frees what it owns and leaves it VT_EMPTY.
#pragma once

#include "com/Bstr.h"
#include "com/ComTypes.h"
#include "com/Unknown.h"

struct IDispatch;
struct SAFEARRAY;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
    };
};
using VARIANTARG = VARIANT;

void VariantInit(VARIANT* variant);
// Frees what the variant owns; DISP_E_BADVARTYPE for a type tag it does not know (left as it was).
HRESULT VariantClear(VARIANT* variant);
// Clears `target`, then copies `source` into it: a new BSTR, a new reference, a copy of the array;
// by-reference values copy the reference.
HRESULT VariantCopy(VARIANT* target, const VARIANT* source);

// Flags of VariantChangeType: VARIANT_ALPHABOOL gives "True" and "False" for Booleans turned into
// text (otherwise "-1" and "0").
constexpr USHORT VARIANT_ALPHABOOL = 0x2;

// Converts `source` into `type` and stores it in `target` (which may be `source` itself; it is
// cleared first when the conversion succeeds). A by-reference source is read through. Integers,
// Booleans and texts convert into one another (texts read as whole numbers with optional blanks and
// sign, or as "True" and "False" for Booleans); VT_EMPTY gives 0, false or the empty text;
// IUnknown and IDispatch convert through QueryInterface. Failures leave `target` as it was:
//   DISP_E_TYPEMISMATCH  no conversion between the types, or a text that is no number
//   DISP_E_OVERFLOW      the number does not fit the target type
//   DISP_E_BADVARTYPE    a type tag the run time does not know
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type);
