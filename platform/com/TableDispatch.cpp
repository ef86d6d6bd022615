// The table-driven GetIDsOfNames and Invoke of TableDispatch.h.
#include "com/TableDispatch.h"

#include <cstring>

#include "com/ErrorInfo.h"

namespace {

// Case is folded for ASCII letters only; other characters must match exactly. "htmlencode" matches
// "HtmlEncode", but a name that is a prefix of the other does not match.
bool SameName(const char* member, LPCOLESTR name)
{
    const auto lower = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    for (; *member && *name; ++member, ++name)
        if (lower(static_cast<unsigned char>(*member)) != lower(*name)) return false;
    return !*member && !*name;
}

// The member of `id` that answers a call of `flags`: a property put for put flags; otherwise a
// method when the caller allows one, else a property get.
const DispatchMember* MemberFor(const DispatchMember* members, DISPID id, WORD flags)
{
    // A method answers at once, while a property get is only remembered, so a call that allows
    // both (DISPATCH_METHOD | DISPATCH_PROPERTYGET) gets the method of that id. The scan stops at
    // the entry with a null name.
    const DispatchMember* get = nullptr;
    for (const DispatchMember* member = members; member->name; ++member) {
        if (member->id != id) continue;
        if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
            if (member->kind == DISPATCH_PROPERTYPUT) return member;
        } else if (member->kind == DISPATCH_METHOD && (flags & DISPATCH_METHOD)) {
            return member;
        } else if (member->kind == DISPATCH_PROPERTYGET && (flags & DISPATCH_PROPERTYGET)) {
            get = member;
        }
    }
    return get;
}

// The arguments of one call, converted; frees what the conversions made.
class Arguments {
public:
    // Only converted values are cleared; VT_VARIANT and by-reference arguments are shallow copies
    // of the caller's and stay the caller's.
    ~Arguments()
    {
        for (UINT i = 0; i < count_; ++i)
            if (owned_[i]) VariantClear(&values_[i]);
    }

    // `given` is the caller's argument; `type` the parameter's.
    HRESULT Add(const VARIANT& given, VARTYPE type)
    {
        // count_ stays within MaxParameters because DispatchInvoke adds only as many arguments as
        // the member declares.
        VARIANT& value = values_[count_];
        VariantInit(&value);
        HRESULT hr = S_OK;
        if (type == VT_VARIANT) {
            value = given;
        } else if (type & VT_BYREF) {
            if (given.vt != type) hr = DISP_E_TYPEMISMATCH;
            else value = given;
        } else {
            hr = VariantChangeType(&value, &given, 0, type);
            // A failed conversion still advances count_ but is not cleared.
            owned_[count_] = SUCCEEDED(hr);
        }
        ++count_;
        return hr;
    }
    VARIANT* Values() { return values_; }

private:
    VARIANT values_[DispatchMember::MaxParameters];
    bool owned_[DispatchMember::MaxParameters]{};
    UINT count_ = 0;
};

void Describe(HRESULT failure, EXCEPINFO& exception)
{
    exception = EXCEPINFO{};
    exception.scode = failure;
    IErrorInfo* info = nullptr;
    // GetErrorInfo answers S_FALSE when the thread has no error object, and takes the object it
    // returns off the thread.
    if (GetErrorInfo(0, &info) != S_OK || !info) return;
    info->GetSource(&exception.bstrSource);
    info->GetDescription(&exception.bstrDescription);
    info->GetHelpFile(&exception.bstrHelpFile);
    info->GetHelpContext(&exception.dwHelpContext);
    info->Release();
}

}  // namespace

HRESULT DispatchIdsOfNames(const DispatchMember* members, REFIID iid, LPOLESTR* names, UINT count, DISPID* ids)
{
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids) return E_INVALIDARG;
    if (count == 0) return S_OK;
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    // Only names[0], the member name, is looked up; the other names would be parameter names,
    // which stay DISPID_UNKNOWN and make the answer DISP_E_UNKNOWNNAME even when the member is
    // found.
    for (const DispatchMember* member = members; member->name && names[0]; ++member) {
        if (SameName(member->name, names[0])) {
            ids[0] = member->id;
            return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
        }
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT DispatchInvoke(const DispatchMember* members, void* object, DISPID id, REFIID iid, WORD flags,
                       DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    const DISPPARAMS none{nullptr, nullptr, 0, 0};
    const DISPPARAMS& given = parameters ? *parameters : none;
    if (given.cArgs > 0 && !given.rgvarg) return E_INVALIDARG;
    const DispatchMember* member = MemberFor(members, id, flags);
    if (!member) return DISP_E_MEMBERNOTFOUND;
    if (member->kind == DISPATCH_PROPERTYPUT) {
        // The value of a property put counts among the member's parameters, so cArgs must still
        // match parameters.count.
        if (given.cNamedArgs != 1 || !given.rgdispidNamedArgs || given.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return DISP_E_PARAMNOTFOUND;
    } else if (given.cNamedArgs > 0) {
        return DISP_E_NONAMEDARGS;
    }
    if (given.cArgs != member->parameters.count) return DISP_E_BADPARAMCOUNT;

    Arguments arguments;
    // With two arguments, declared parameter 0 is rgvarg[1] and parameter 1 is rgvarg[0].
    for (UINT i = 0; i < given.cArgs; ++i) {
        const UINT at = given.cArgs - 1 - i;  // the caller's arguments come last first
        if (const HRESULT hr = arguments.Add(given.rgvarg[at], member->parameters.types[i]); FAILED(hr)) {
            if (argumentError) *argumentError = at;
            return hr;
        }
    }
    VARIANT value;
    VariantInit(&value);
    // Setting vt to the declared type lets the member write its field, such as lVal for VT_I4,
    // without setting the type itself.
    value.vt = member->result;
    const HRESULT hr = member->invoke(object, arguments.Values(), &value);
    if (FAILED(hr)) {
        VariantClear(&value);
        if (!exception) return hr;
        Describe(hr, *exception);
        return DISP_E_EXCEPTION;
    }
    // The caller takes the result; when it asked for none, what the member made is freed. A
    // success code such as S_FALSE passes through unchanged.
    if (result) *result = value;
    else VariantClear(&value);
    return hr;
}
