// The base types that COM interfaces and the automation functions share, with Windows' sizes: wide
// characters of 16 bits, BSTR (Bstr.h), the automation Boolean, locale and member ids, and STDAPI,
// the form of the functions a module exports by name (DllGetClassObject and its three companions),
// which have C linkage and stay visible although modules hide everything else.
#pragma once

#include "com/HResult.h"
#include "win/WinTypes.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
// A length-prefixed string of OLECHARs; see Bstr.h.
using BSTR = OLECHAR*;

using LCID = DWORD;
using DISPID = LONG;
using VARTYPE = USHORT;

// The automation Boolean: all bits set for true.
using VARIANT_BOOL = SHORT;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

#define STDAPI extern "C" __attribute__((visibility("default"))) HRESULT
