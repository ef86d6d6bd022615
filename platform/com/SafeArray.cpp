// SAFEARRAY: one block for the header and its bounds, preceded by the element type, and one for the
// data.
#include "com/SafeArray.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "com/Dispatch.h"

namespace {

// The element type lives in front of the header, where Windows keeps it too.
constexpr std::size_t TypePrefix = 16;

// The header sits TypePrefix bytes into the block that NewHeader allocates, so the VARTYPE is at
// the block's start; only arrays made by NewHeader may be passed here. Sixteen bytes also keep the
// header at the alignment calloc gives the block.
VARTYPE& TypeOf(SAFEARRAY* array)
{
    return *reinterpret_cast<VARTYPE*>(reinterpret_cast<char*>(array) - TypePrefix);
}

// Size and feature flags of an element type; false for one that arrays do not hold.
bool ElementKind(VARTYPE type, ULONG& size, USHORT& features)
{
    // FADF_HAVEVARTYPE marks every array made here; the BSTR, interface and VARIANT flags tell
    // ClearElements and CopyElement which elements own resources. Any type not listed, such as
    // VT_EMPTY, makes SafeArrayCreate fail.
    features = FADF_HAVEVARTYPE;
    switch (type) {
    case VT_UI1: size = sizeof(BYTE); return true;
    case VT_I2: size = sizeof(SHORT); return true;
    case VT_I4: size = sizeof(LONG); return true;
    case VT_BOOL: size = sizeof(VARIANT_BOOL); return true;
    case VT_BSTR: size = sizeof(BSTR), features |= FADF_BSTR; return true;
    case VT_UNKNOWN: size = sizeof(IUnknown*), features |= FADF_UNKNOWN; return true;
    case VT_DISPATCH: size = sizeof(IDispatch*), features |= FADF_DISPATCH; return true;
    case VT_VARIANT: size = sizeof(VARIANT), features |= FADF_VARIANT; return true;
    default: return false;
    }
}

// No dimensions gives 1, and any dimension of zero elements gives 0; bounds of 3 and 5 elements
// give 15.
std::size_t ElementCount(const SAFEARRAY* array)
{
    std::size_t count = 1;
    for (USHORT i = 0; i < array->cDims; ++i) count *= array->rgsabound[i].cElements;
    return count;
}

SAFEARRAY* NewHeader(VARTYPE type, UINT dimensions)
{
    // For two dimensions: 16 bytes, the header up to its bounds, and two bounds. calloc zeroes the
    // block, so cLocks starts at zero.
    const std::size_t size = TypePrefix + offsetof(SAFEARRAY, rgsabound) + dimensions * sizeof(SAFEARRAYBOUND);
    auto* block = static_cast<char*>(std::calloc(1, size));
    if (!block) return nullptr;
    auto* array = reinterpret_cast<SAFEARRAY*>(block + TypePrefix);
    TypeOf(array) = type;
    return array;
}

void FreeHeader(SAFEARRAY* array)
{
    std::free(reinterpret_cast<char*>(array) - TypePrefix);
}

// Frees what the elements own.
void ClearElements(SAFEARRAY* array)
{
    // At most one ownership flag is set per array, so only one branch runs; the slots are not
    // reset afterwards, so this only precedes freeing the data.
    const std::size_t count = ElementCount(array);
    if (array->fFeatures & FADF_BSTR) {
        auto* texts = static_cast<BSTR*>(array->pvData);
        for (std::size_t i = 0; i < count; ++i) SysFreeString(texts[i]);
    } else if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        auto* pointers = static_cast<IUnknown**>(array->pvData);
        for (std::size_t i = 0; i < count; ++i)
            if (pointers[i]) pointers[i]->Release();
    } else if (array->fFeatures & FADF_VARIANT) {
        auto* variants = static_cast<VARIANT*>(array->pvData);
        for (std::size_t i = 0; i < count; ++i) VariantClear(&variants[i]);
    }
}

// Copies one element from `from` to `to` (both inside arrays of the same type), `to` being empty.
HRESULT CopyElement(const SAFEARRAY* array, const void* from, void* to)
{
    // A null BSTR copies as null; SysAllocStringLen with the source length keeps embedded null
    // characters. Each new string or reference belongs to the receiving side.
    if (array->fFeatures & FADF_BSTR) {
        const BSTR text = *static_cast<const BSTR*>(from);
        BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
        if (text && !copy) return E_OUTOFMEMORY;
        *static_cast<BSTR*>(to) = copy;
    } else if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        IUnknown* pointer = *static_cast<IUnknown* const*>(from);
        if (pointer) pointer->AddRef();
        *static_cast<IUnknown**>(to) = pointer;
    } else if (array->fFeatures & FADF_VARIANT) {
        // `to` is set empty first so that VariantCopy does not clear whatever bytes were there.
        VariantInit(static_cast<VARIANT*>(to));
        return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
    } else {
        std::memcpy(to, from, array->cbElements);
    }
    return S_OK;
}

// The address of an element, or null outside the bounds. The first index varies fastest.
void* ElementAt(SAFEARRAY* array, const LONG* indices)
{
    // Bounds given as {3 elements from 0} then {2 from 0} are stored reversed, so indices {2, 1}
    // use rgsabound[1] for offset 2 (cell 2, stride 3) and rgsabound[0] for offset 1, giving cell
    // 2 + 1 * 3 = 5.
    std::size_t cell = 0;
    std::size_t stride = 1;
    for (UINT dimension = 0; dimension < array->cDims; ++dimension) {
        const SAFEARRAYBOUND& bound = array->rgsabound[array->cDims - 1 - dimension];
        // 64-bit arithmetic keeps an index far below a negative lower bound from wrapping around.
        const std::int64_t offset = std::int64_t{indices[dimension]} - bound.lLbound;
        if (offset < 0 || offset >= std::int64_t{bound.cElements}) return nullptr;
        cell += static_cast<std::size_t>(offset) * stride;
        stride *= bound.cElements;
    }
    return static_cast<char*>(array->pvData) + cell * array->cbElements;
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds)
{
    ULONG size = 0;
    USHORT features = 0;
    // cDims is a USHORT, hence the 0xFFFF limit.
    if (!bounds || dimensions == 0 || dimensions > 0xFFFF || !ElementKind(type, size, features)) return nullptr;
    // The data must be addressable: at most 2 GiB in all.
    std::uint64_t bytes = size;
    // The limit is checked after each multiplication, so the product never grows far enough to
    // wrap; 4-byte elements over 3 and 5 elements need 60 bytes.
    for (UINT i = 0; i < dimensions; ++i) {
        bytes *= bounds[i].cElements;
        if (bytes > 0x7FFFFFFF) return nullptr;
    }
    SAFEARRAY* array = NewHeader(type, dimensions);
    if (!array) return nullptr;
    array->cDims = static_cast<USHORT>(dimensions);
    array->fFeatures = features;
    array->cbElements = size;
    // Bounds arrive in natural order and are stored last dimension first.
    for (UINT i = 0; i < dimensions; ++i) array->rgsabound[dimensions - 1 - i] = bounds[i];
    // An array with no elements still gets a one-byte block, so a null pvData always means
    // failure; zeroed memory makes BSTRs and pointers null and VARIANTs VT_EMPTY.
    array->pvData = std::calloc(bytes ? bytes : 1, 1);
    if (!array->pvData) {
        FreeHeader(array);
        return nullptr;
    }
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements)
{
    const SAFEARRAYBOUND bound{elements, lowerBound};
    return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (!array) return S_OK;
    // A lock taken by SafeArrayLock or SafeArrayAccessData keeps the array and its data from being
    // freed.
    if (array->cLocks > 0) return DISP_E_ARRAYISLOCKED;
    ClearElements(array);
    std::free(array->pvData);
    FreeHeader(array);
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy)
{
    if (!copy) return E_INVALIDARG;
    *copy = nullptr;
    if (!source) return S_OK;
    std::vector<SAFEARRAYBOUND> bounds(source->cDims);
    // The stored bounds are put back in natural order because SafeArrayCreate reverses them again.
    for (USHORT i = 0; i < source->cDims; ++i) bounds[i] = source->rgsabound[source->cDims - 1 - i];
    SAFEARRAY* made = SafeArrayCreate(TypeOf(source), source->cDims, bounds.data());
    if (!made) return E_OUTOFMEMORY;
    const std::size_t count = ElementCount(source);
    for (std::size_t i = 0; i < count; ++i) {
        const HRESULT hr = CopyElement(source, static_cast<char*>(source->pvData) + i * source->cbElements,
                                       static_cast<char*>(made->pvData) + i * made->cbElements);
        // The partly filled copy is destroyed whole: the elements already copied are released, and
        // the rest are still zero.
        if (FAILED(hr)) {
            SafeArrayDestroy(made);
            return hr;
        }
    }
    *copy = made;
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array)
{
    return array ? array->cDims : 0;
}

UINT SafeArrayGetElemsize(SAFEARRAY* array)
{
    return array ? array->cbElements : 0;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type)
{
    if (!array || !type) return E_INVALIDARG;
    *type = TypeOf(array);
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || !bound) return E_INVALIDARG;
    // Dimension 1 is the first in natural order, which is kept last in rgsabound.
    if (dimension < 1 || dimension > array->cDims) return DISP_E_BADINDEX;
    *bound = array->rgsabound[array->cDims - dimension].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || !bound) return E_INVALIDARG;
    if (dimension < 1 || dimension > array->cDims) return DISP_E_BADINDEX;
    const SAFEARRAYBOUND& range = array->rgsabound[array->cDims - dimension];
    *bound = static_cast<LONG>(std::int64_t{range.lLbound} + range.cElements - 1);
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* array)
{
    if (!array) return E_INVALIDARG;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array)
{
    if (!array) return E_INVALIDARG;
    // Unlocking more often than locking is refused rather than letting the count wrap.
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data)
{
    if (!array || !data) return E_INVALIDARG;
    // A lock cannot fail on a non-null array, so its result is not checked.
    SafeArrayLock(array);
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array)
{
    return SafeArrayUnlock(array);
}

// `element` must point to storage for one element of the array's type; for a VARIANT it is
// overwritten without being cleared first.
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* element)
{
    if (!array || !indices || !element) return E_INVALIDARG;
    const void* at = ElementAt(array, indices);
    if (!at) return DISP_E_BADINDEX;
    return CopyElement(array, at, element);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* element)
{
    if (!array || !indices) return E_INVALIDARG;
    void* at = ElementAt(array, indices);
    if (!at) return DISP_E_BADINDEX;
    // The copy is made before the old string is freed, so a failed allocation leaves the element
    // as it was, and the string already in the element can be stored again.
    if (array->fFeatures & FADF_BSTR) {
        const auto text = static_cast<BSTR>(const_cast<void*>(element));
        BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
        if (text && !copy) return E_OUTOFMEMORY;
        SysFreeString(*static_cast<BSTR*>(at));
        *static_cast<BSTR*>(at) = copy;
        return S_OK;
    }
    if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        auto* pointer = static_cast<IUnknown*>(const_cast<void*>(element));
        // AddRef before Release keeps a pointer alive when it is put into the slot that already
        // holds it.
        if (pointer) pointer->AddRef();
        IUnknown*& slot = *static_cast<IUnknown**>(at);
        if (slot) slot->Release();
        slot = pointer;
        return S_OK;
    }
    // Only BSTRs and interface pointers may be null, which stores an empty element.
    if (!element) return E_INVALIDARG;
    // VariantCopy clears the VARIANT already in the element before copying into it.
    if (array->fFeatures & FADF_VARIANT) return VariantCopy(static_cast<VARIANT*>(at), static_cast<const VARIANT*>(element));
    std::memcpy(at, element, array->cbElements);
    return S_OK;
}
