// IDispatch from a table of an automation class's members, in place of a type library. Each member
// names its dispatch id, its kind (method, property get, property put), the types of its
// parameters in declared order, the type of what it gives back (VT_EMPTY for nothing) and the
// function that calls it:
//
//     const DispatchMember* GlintraInterface::DispatchMembers()   (a table ended by a null name)
//     {
//         static constexpr DispatchMember members[] = {
//             {"HtmlEncode", 7, DISPATCH_METHOD, {VT_BSTR, VT_BSTR | VT_BYREF}, VT_I4,
//              [](void* self, VARIANT* a, VARIANT* r) {
//                  return static_cast<GlintraInterface*>(self)->HtmlEncode(a[0].bstrVal, a[1].pbstrVal, &r->lVal);
//              }},
//             ...
//             {}};
//         return members;
//     }
//
// Invoke takes the caller's arguments (last first in DISPPARAMS), converts each to its declared type
// with VariantChangeType (a by-reference parameter must be passed as exactly that type, a VARIANT
// parameter is passed as it comes), calls the member with them in declared order and a result of the
// declared type, and hands the result to the caller. A member that fails makes Invoke answer
// DISP_E_EXCEPTION with the failure and the thread's error information in the EXCEPINFO, when the
// caller gave one, and the failure itself otherwise. Other answers:
//   DISP_E_UNKNOWNINTERFACE  an interface id other than IID_NULL
//   DISP_E_MEMBERNOTFOUND    no member of that id and kind
//   DISP_E_BADPARAMCOUNT     more or fewer arguments than the member has parameters
//   DISP_E_NONAMEDARGS       named arguments, other than the value of a property put
//   DISP_E_PARAMNOTFOUND     a property put without its value as the named argument DISPID_PROPERTYPUT
//   DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW  an argument that does not convert; *argumentError is its
//                            index in DISPPARAMS
// GetIDsOfNames finds members by name without regard to case; it knows no parameter names.
#pragma once

#include <initializer_list>

#include "com/Dispatch.h"

struct DispatchMember {
    static constexpr UINT MaxParameters = 8;

    struct Parameters {
        constexpr Parameters() = default;
        constexpr Parameters(std::initializer_list<VARTYPE> types)
        {
            for (const VARTYPE type : types) this->types[count++] = type;
        }
        VARTYPE types[MaxParameters]{};
        UINT count = 0;
    };

    const char* name = nullptr;
    DISPID id = DISPID_UNKNOWN;
    WORD kind = DISPATCH_METHOD;
    Parameters parameters;
    VARTYPE result = VT_EMPTY;
    // `arguments` in declared order; `result` is a VARIANT of the declared result type, zeroed.
    HRESULT (*invoke)(void* object, VARIANT* arguments, VARIANT* result) = nullptr;
};

HRESULT DispatchIdsOfNames(const DispatchMember* members, REFIID iid, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT DispatchInvoke(const DispatchMember* members, void* object, DISPID id, REFIID iid, WORD flags,
                       DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT* argumentError);

// Implements IDispatch of `Interface` (which derives from it) for the class T, whose static
// DispatchMembers() gives its table; T derives from TableDispatch<Interface, T>.
template <class Interface, class T>
class TableDispatch : public Interface {
public:
    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (!count) return E_INVALIDARG;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (!info) return E_INVALIDARG;
        *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return DispatchIdsOfNames(T::DispatchMembers(), iid, names, count, ids);
    }
    HRESULT Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) override
    {
        return DispatchInvoke(T::DispatchMembers(), static_cast<T*>(this), id, iid, flags, parameters, result,
                              exception, argumentError);
    }

protected:
    ~TableDispatch() = default;
};
