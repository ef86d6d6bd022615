// SAFEARRAY, the array of automation: its dimensions with their bounds, the size of an element,
// a lock count and the data, in which the first index varies fastest. Arrays of bytes,
// 16- and 32-bit integers, Booleans, BSTRs, VARIANTs and interface pointers; an array owns its
// BSTRs, references and VARIANTs and frees them when it is destroyed.
//
// The bounds are kept as on Windows: rgsabound lists the dimensions from the last to the first, so
// that dimension 1 (the first, as SafeArrayGetLBound counts them) is rgsabound[cDims - 1]; the
// bounds given to SafeArrayCreate are in the natural order and are stored reversed.
#pragma once

#include "com/ComTypes.h"
#include "com/Variant.h"

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
constexpr USHORT FADF_BSTR = 0x0100;
constexpr USHORT FADF_UNKNOWN = 0x0200;
constexpr USHORT FADF_DISPATCH = 0x0400;
constexpr USHORT FADF_VARIANT = 0x0800;

// Null for an element type the run time does not keep in arrays, no dimensions, or no memory. The
// elements start zeroed (empty VARIANTs, null BSTRs and pointers).
SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements);
// DISP_E_ARRAYISLOCKED while the array is locked; null is no error.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);

UINT SafeArrayGetDim(SAFEARRAY* array);
UINT SafeArrayGetElemsize(SAFEARRAY* array);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
// Dimensions count from 1; DISP_E_BADINDEX for one the array does not have.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);

HRESULT SafeArrayLock(SAFEARRAY* array);
HRESULT SafeArrayUnlock(SAFEARRAY* array);
// Locks the array and gives its data; SafeArrayUnaccessData unlocks it again.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);

// One element by its indices, one per dimension in the natural order (DISP_E_BADINDEX outside the
// bounds). Get copies the element to `element` (a new BSTR, a new reference) for the caller to own.
// Put stores a copy of the value that `element` points to, except for BSTRs and interface pointers,
// which are passed themselves, as on Windows.
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* element);
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* element);
