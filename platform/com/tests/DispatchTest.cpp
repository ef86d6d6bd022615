// IDispatch from a member table: names, argument order and conversion, property get and put, the
// result, and failures with their error information.
#include <gtest/gtest.h>

#include "com/ComObject.h"
#include "com/ComPtr.h"
#include "com/ErrorInfo.h"
#include "com/TableDispatch.h"

namespace {

// The interface id of the test interface, used only by these tests.
inline constexpr IID IID_ISample = MakeGuid("{0F2C41A0-3E55-4B7B-9A8E-55D10C6B2F01}");

// The methods follow IDispatch's in declaration order, matching the thunks in the member table.
struct ISample : IDispatch {
    static constexpr const IID& Iid = IID_ISample;
    virtual HRESULT Repeat(BSTR text, SHORT times, BSTR* repeated, LONG* length) = 0;
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT put_Name(BSTR name) = 0;
    virtual HRESULT Fail(LONG* result) = 0;

protected:
    ~ISample() = default;
};

// TableDispatch answers IDispatch from DispatchMembers. ISupportErrorInfo tells callers which
// interface reports error information.
class Sample : public ComObjectRoot, public TableDispatch<ISample, Sample>, public ISupportErrorInfo {
public:
    // These are the interfaces QueryInterface answers.
    void* InterfaceFor(REFIID iid) { return InterfaceOf<ISample, IDispatch, ISupportErrorInfo>(this, iid); }

    static const DispatchMember* DispatchMembers()
    {
        // Each entry holds a name, a DISPID, a kind, the parameter types in declared order, the
        // result type and a thunk. "Name" appears twice with one id, once as a get and once as a
        // put, and the empty entry ends the table.
        static constexpr DispatchMember members[] = {
            {"Repeat", 1, DISPATCH_METHOD, {VT_BSTR, VT_I2, VT_BSTR | VT_BYREF}, VT_I4,
             [](void* self, VARIANT* a, VARIANT* r) {
                 // The thunk receives its arguments already converted and in declared order. a[2]
                 // is the caller's by-reference BSTR, and the length goes into the VT_I4 result.
                 return static_cast<Sample*>(self)->Repeat(a[0].bstrVal, a[1].iVal, a[2].pbstrVal, &r->lVal);
             }},
            {"Name", 2, DISPATCH_PROPERTYGET, {}, VT_BSTR,
             [](void* self, VARIANT*, VARIANT* r) { return static_cast<Sample*>(self)->get_Name(&r->bstrVal); }},
            {"Name", 2, DISPATCH_PROPERTYPUT, {VT_BSTR}, VT_EMPTY,
             [](void* self, VARIANT* a, VARIANT*) { return static_cast<Sample*>(self)->put_Name(a[0].bstrVal); }},
            {"Fail", 3, DISPATCH_METHOD, {}, VT_I4,
             [](void* self, VARIANT*, VARIANT* r) { return static_cast<Sample*>(self)->Fail(&r->lVal); }},
            {},
        };
        return members;
    }

    // The old string in *repeated is freed before it is replaced, so the second call in the
    // argument test reuses the same out-variable without leaking.
    HRESULT Repeat(BSTR text, SHORT times, BSTR* repeated, LONG* length) override
    {
        std::string result;
        // For example, "ab" repeated 3 times gives "ababab", so length is 6.
        for (SHORT i = 0; i < times; ++i) result += AnsiFromBstr(text);
        SysFreeString(*repeated);
        *repeated = BstrFromAnsi(result);
        *length = static_cast<LONG>(result.size());
        return S_OK;
    }
    HRESULT get_Name(BSTR* name) override { return *name = BstrFromAnsi(name_), S_OK; }
    HRESULT put_Name(BSTR name) override { return name_ = AnsiFromBstr(name), S_OK; }
    // Builds error information, publishes it on the thread and then fails. Both local references
    // are released because SetErrorInfo is expected to hold its own.
    HRESULT Fail(LONG*) override
    {
        ICreateErrorInfo* error = nullptr;
        CreateErrorInfo(&error);
        error->SetSource(const_cast<LPOLESTR>(u"Sample"));
        error->SetDescription(const_cast<LPOLESTR>(u"The module data cannot be saved."));
        IErrorInfo* info = nullptr;
        error->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
        SetErrorInfo(0, info);
        info->Release();
        error->Release();
        return E_ACCESSDENIED;
    }

    // Only ISample reports error information; the test expects S_FALSE for IDispatch.
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override { return iid == IID_ISample ? S_OK : S_FALSE; }

private:
    std::string name_ = "first";
};

// Each test gets a fresh Sample, reached only through IDispatch.
class Dispatch : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ComObject<Sample>::Create(nullptr, IID_IDispatch, sample.PutVoid()), S_OK);
    }

    // Invokes with the arguments in the caller's order; DISPPARAMS gets them reversed.
    HRESULT Call(DISPID id, WORD flags, std::vector<VARIANT> arguments, VARIANT* result = nullptr,
                 EXCEPINFO* exception = nullptr, UINT* argumentError = nullptr, bool put = false)
    {
        // DISPPARAMS lists arguments last first. For the caller's {a, b, out}, b lands at index 1
        // and out at index 0, which is what argumentError reports.
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        // A put passes one named argument, DISPID_PROPERTYPUT, as automation requires for property
        // writes.
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{reversed.data(), put ? &named : nullptr, static_cast<UINT>(reversed.size()),
                              put ? 1u : 0u};
        return sample->Invoke(id, IID_NULL, 0, flags, &parameters, result, exception, argumentError);
    }

    // The number is written through lVal, so it matches the value only for VT_I4.
    static VARIANT Of(VARTYPE type, LONG number)
    {
        VARIANT v;
        VariantInit(&v);
        v.vt = type;
        v.lVal = number;
        return v;
    }

    ComPtr<IDispatch> sample;
};

}  // namespace

TEST_F(Dispatch, NamesAreFoundWithoutRegardToCase)
{
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"repeat"), const_cast<LPOLESTR>(u"times")};
    DISPID ids[2] = {0, 0};
    // Names are matched without regard to case, so "repeat" finds member 1.
    EXPECT_EQ(sample->GetIDsOfNames(IID_NULL, names, 1, 0, ids), S_OK);
    EXPECT_EQ(ids[0], 1);
    // Parameter names are not known.
    EXPECT_EQ(sample->GetIDsOfNames(IID_NULL, names, 2, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"Repeated")};
    EXPECT_EQ(sample->GetIDsOfNames(IID_NULL, unknown, 1, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
    // Only IID_NULL is accepted as the interface argument.
    EXPECT_EQ(sample->GetIDsOfNames(IID_ISample, names, 1, 0, ids), DISP_E_UNKNOWNINTERFACE);
    UINT count = 7;
    EXPECT_EQ(sample->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

TEST_F(Dispatch, ArgumentsArriveInDeclaredOrderConvertedWithTheResult)
{
    Bstr text("ab");
    VARIANT first;
    VariantInit(&first);
    first.vt = VT_BSTR;
    first.bstrVal = text.Get();
    BSTR repeated = nullptr;
    VARIANT out;
    VariantInit(&out);
    out.vt = VT_BSTR | VT_BYREF;
    out.pbstrVal = &repeated;
    VARIANT result;
    VariantInit(&result);
    // The count comes as a 32-bit number and as text; both convert to the 16-bit parameter.
    ASSERT_EQ(Call(1, DISPATCH_METHOD, {first, Of(VT_I4, 3), out}, &result), S_OK);
    EXPECT_EQ(AnsiFromBstr(repeated), "ababab");
    EXPECT_EQ(result.vt, VT_I4);
    EXPECT_EQ(result.lVal, 6);
    Bstr two("2");
    VARIANT textCount;
    VariantInit(&textCount);
    textCount.vt = VT_BSTR;
    textCount.bstrVal = two.Get();
    // The text "2" converts to 2 through VariantChangeType.
    ASSERT_EQ(Call(1, DISPATCH_METHOD, {first, textCount, out}, &result), S_OK);
    EXPECT_EQ(AnsiFromBstr(repeated), "abab");
    SysFreeString(repeated);
    EXPECT_EQ(AnsiFromBstr(text.Get()), "ab");  // the caller's argument is untouched
}

TEST_F(Dispatch, PropertiesAreReadAndWritten)
{
    VARIANT name;
    VariantInit(&name);
    ASSERT_EQ(Call(2, DISPATCH_PROPERTYGET, {}, &name), S_OK);
    EXPECT_EQ(AnsiFromBstr(name.bstrVal), "first");
    VariantClear(&name);

    Bstr second("Caf\xE9");
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = second.Get();
    // The last argument marks the call as a put with a named value.
    EXPECT_EQ(Call(2, DISPATCH_PROPERTYPUT, {value}, nullptr, nullptr, nullptr, true), S_OK);
    // A put must name its value.
    EXPECT_EQ(Call(2, DISPATCH_PROPERTYPUT, {value}), DISP_E_PARAMNOTFOUND);
    // Script engines ask for a method or a property at once.
    ASSERT_EQ(Call(2, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &name), S_OK);
    EXPECT_EQ(AnsiFromBstr(name.bstrVal), "Caf\xE9");
    VariantClear(&name);
    // A property with a get only has no method of its id.
    EXPECT_EQ(Call(2, DISPATCH_METHOD, {}, &name), DISP_E_MEMBERNOTFOUND);
}

TEST_F(Dispatch, CallsThatDoNotFitAreRefused)
{
    UINT argumentError = 99;
    BSTR repeated = nullptr;
    VARIANT out;
    VariantInit(&out);
    out.vt = VT_BSTR | VT_BYREF;
    out.pbstrVal = &repeated;
    // Two arguments for three parameters are refused before any conversion.
    EXPECT_EQ(Call(1, DISPATCH_METHOD, {Of(VT_I4, 1), Of(VT_I4, 2)}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(9, DISPATCH_METHOD, {}), DISP_E_MEMBERNOTFOUND);
    // The count does not fit 16 bits: the argument's place in DISPPARAMS is reported.
    EXPECT_EQ(Call(1, DISPATCH_METHOD, {Of(VT_I4, 1), Of(VT_I4, 100000), out}, nullptr, nullptr, &argumentError),
              DISP_E_OVERFLOW);
    EXPECT_EQ(argumentError, 1u);
    // An out-parameter must come by reference.
    EXPECT_EQ(Call(1, DISPATCH_METHOD, {Of(VT_I4, 1), Of(VT_I4, 1), Of(VT_I4, 1)}, nullptr, nullptr, &argumentError),
              DISP_E_TYPEMISMATCH);
    // The out-parameter is reversed to index 0, and its VT_I4 is not by reference.
    EXPECT_EQ(argumentError, 0u);
    EXPECT_EQ(Call(1, DISPATCH_METHOD, {Of(VT_I4, 1), Of(VT_I4, 1), out}, nullptr, nullptr, nullptr, true),
              DISP_E_NONAMEDARGS);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // A method call with an interface other than IID_NULL is refused.
    EXPECT_EQ(sample->Invoke(3, IID_ISample, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
}

TEST_F(Dispatch, AFailingMemberHandsItsErrorInformationToTheCaller)
{
    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(sample.As(support), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ISample), S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);

    EXCEPINFO exception{};
    // With an EXCEPINFO, Invoke moves the thread's error information into it and returns
    // DISP_E_EXCEPTION, with the member's own failure in scode.
    EXPECT_EQ(Call(3, DISPATCH_METHOD, {}, nullptr, &exception), DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, E_ACCESSDENIED);
    EXPECT_EQ(AnsiFromBstr(exception.bstrSource), "Sample");
    EXPECT_EQ(AnsiFromBstr(exception.bstrDescription), "The module data cannot be saved.");
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    IErrorInfo* left = nullptr;
    // The error information was taken by Invoke, so none is left.
    EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);  // taken by Invoke

    // Without an EXCEPINFO the failure comes as it is, and the information waits for the caller.
    EXPECT_EQ(Call(3, DISPATCH_METHOD, {}), E_ACCESSDENIED);
    ASSERT_EQ(GetErrorInfo(0, &left), S_OK);
    BSTR description = nullptr;
    left->GetDescription(&description);
    EXPECT_EQ(AnsiFromBstr(description), "The module data cannot be saved.");
    SysFreeString(description);
    left->Release();
    EXPECT_EQ(GetErrorInfo(0, &left), S_FALSE);
}
