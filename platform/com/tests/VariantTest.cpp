// VARIANT: what it owns, and the conversions between the kinds the system passes.
#include <gtest/gtest.h>

#include "com/Dispatch.h"
#include "com/SafeArray.h"
#include "com/Variant.h"
#include "ComTest.h"

namespace {

// VT_I2 and VT_UI1 truncate the LONG to their width, and VT_BOOL turns any nonzero value into
// VARIANT_TRUE (-1). Every other type, VT_EMPTY and VT_NULL included, just stores the value in
// lVal.
VARIANT Number(VARTYPE type, LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = type;
    if (type == VT_I2) v.iVal = static_cast<SHORT>(value);
    else if (type == VT_UI1) v.bVal = static_cast<BYTE>(value);
    else if (type == VT_BOOL) v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    else v.lVal = value;
    return v;
}

// The VARIANT owns a new BSTR, which the caller must clear.
VARIANT Text(const char* ansi)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = BstrFromAnsi(ansi);
    return v;
}

// Booleans print as numbers, so true shows as "bool -1"; unlisted types print their VARTYPE
// number.
std::string Describe(const VARIANT& v)
{
    switch (v.vt) {
    case VT_EMPTY: return "empty";
    case VT_I2: return "i2 " + std::to_string(v.iVal);
    case VT_I4: return "i4 " + std::to_string(v.lVal);
    case VT_UI1: return "ui1 " + std::to_string(v.bVal);
    case VT_BOOL: return "bool " + std::to_string(v.boolVal);
    case VT_BSTR: return "bstr " + AnsiFromBstr(v.bstrVal);
    default: return "vt " + std::to_string(v.vt);
    }
}

}  // namespace

TEST(Variant, ConversionsBetweenNumbersBooleansAndText)
{
    struct Case {
        VARIANT source;
        VARTYPE type;
        USHORT flags;
        HRESULT result;
        std::string value;
    };
    // Without VARIANT_ALPHABOOL a boolean becomes the text "-1". Text to number trims spaces and
    // fails on trailing letters, empty text or out-of-range values, and any nonzero number text
    // such as "2" becomes true. VT_EMPTY converts to 0 or empty text, but VT_NULL does not convert
    // to a number.
    const Case cases[] = {
        {Number(VT_I4, 42), VT_BSTR, 0, S_OK, "bstr 42"},
        {Number(VT_I2, -7), VT_BSTR, 0, S_OK, "bstr -7"},
        {Number(VT_BOOL, 1), VT_BSTR, 0, S_OK, "bstr -1"},
        {Number(VT_BOOL, 1), VT_BSTR, VARIANT_ALPHABOOL, S_OK, "bstr True"},
        {Number(VT_BOOL, 0), VT_BSTR, VARIANT_ALPHABOOL, S_OK, "bstr False"},
        {Text(" -12 "), VT_I2, 0, S_OK, "i2 -12"},
        {Text("70000"), VT_I4, 0, S_OK, "i4 70000"},
        {Text("70000"), VT_I2, 0, DISP_E_OVERFLOW, ""},
        {Text("99999999999999999999"), VT_I4, 0, DISP_E_OVERFLOW, ""},
        {Text("12a"), VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
        {Text(""), VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
        {Text("true"), VT_BOOL, 0, S_OK, "bool -1"},
        {Text(" FALSE"), VT_BOOL, 0, S_OK, "bool 0"},
        {Text("2"), VT_BOOL, 0, S_OK, "bool -1"},
        {Number(VT_I4, 300), VT_UI1, 0, DISP_E_OVERFLOW, ""},
        {Number(VT_I4, -1), VT_UI1, 0, DISP_E_OVERFLOW, ""},
        {Number(VT_UI1, 200), VT_I2, 0, S_OK, "i2 200"},
        {Number(VT_BOOL, 1), VT_I4, 0, S_OK, "i4 -1"},
        {Number(VT_I4, 5), VT_BOOL, 0, S_OK, "bool -1"},
        {Number(VT_I4, 40000), VT_I2, 0, DISP_E_OVERFLOW, ""},
        {Number(VT_EMPTY, 0), VT_I4, 0, S_OK, "i4 0"},
        {Number(VT_EMPTY, 0), VT_BSTR, 0, S_OK, "bstr "},
        {Number(VT_NULL, 0), VT_I4, 0, DISP_E_TYPEMISMATCH, ""},
        {Number(VT_I4, 1), VT_DISPATCH, 0, DISP_E_TYPEMISMATCH, ""},
        {Number(VT_I4, 1), static_cast<VARTYPE>(99), 0, DISP_E_BADVARTYPE, ""},
    };
    for (const Case& c : cases) {
        // A shallow copy of the case's VARIANT; clearing it at the end frees the BSTR that the
        // case's Text made.
        VARIANT source = c.source;
        // The target starts as i4 1234, so a failed conversion can be seen to leave it untouched.
        VARIANT target = Number(VT_I4, 1234);
        EXPECT_EQ(VariantChangeType(&target, &source, c.flags, c.type), c.result) << Describe(source) << " to " << c.type;
        if (SUCCEEDED(c.result)) EXPECT_EQ(Describe(target), c.value) << Describe(source);
        else EXPECT_EQ(Describe(target), "i4 1234") << "a failed conversion leaves the target";
        VariantClear(&target);
        VariantClear(&source);
    }
}

TEST(Variant, ConversionReadsThroughReferencesAndMayWorkInPlace)
{
    LONG number = 17;
    VARIANT reference;
    VariantInit(&reference);
    // plVal points at the caller's number, and the conversion reads 17 through it.
    reference.vt = VT_I4 | VT_BYREF;
    reference.plVal = &number;
    VARIANT converted;
    VariantInit(&converted);
    ASSERT_EQ(VariantChangeType(&converted, &reference, 0, VT_BSTR), S_OK);
    EXPECT_EQ(Describe(converted), "bstr 17");

    // In place: the text the variant owned is freed once the number is made.
    ASSERT_EQ(VariantChangeType(&converted, &converted, 0, VT_I2), S_OK);
    EXPECT_EQ(Describe(converted), "i2 17");

    // A reference to a VARIANT is read through as well.
    VARIANT inner = Text("5");
    VARIANT outer;
    VariantInit(&outer);
    outer.vt = VT_VARIANT | VT_BYREF;
    outer.pvarVal = &inner;
    ASSERT_EQ(VariantChangeType(&converted, &outer, 0, VT_I4), S_OK);
    EXPECT_EQ(Describe(converted), "i4 5");
    VariantClear(&outer);  // owns nothing
    EXPECT_NE(inner.bstrVal, nullptr);
    VariantClear(&inner);
}

TEST(Variant, ClearAndCopyOwnWhatTheyHold)
{
    CountedObject object;
    VARIANT held;
    VariantInit(&held);
    held.vt = VT_UNKNOWN;
    held.punkVal = &object;
    // The variant's reference is added by hand: 2 before the copy, 3 after it.
    object.AddRef();

    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &held), S_OK);
    EXPECT_EQ(object.references, 3u);
    // Copying over a variant frees what it held first.
    VARIANT text = Text("x");
    ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
    // Copying text over the interface releases it, 3 to 2, and the BSTR is duplicated rather than
    // shared.
    EXPECT_EQ(object.references, 2u);
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(Describe(copy), "bstr x");

    // Interfaces convert by QueryInterface; one the object lacks fails and leaves the target.
    VARIANT asUnknown;
    VariantInit(&asUnknown);
    // Converting VT_UNKNOWN to VT_UNKNOWN adds one more reference, making 3.
    ASSERT_EQ(VariantChangeType(&asUnknown, &held, 0, VT_UNKNOWN), S_OK);
    EXPECT_EQ(object.references, 3u);
    EXPECT_EQ(VariantChangeType(&copy, &held, 0, VT_DISPATCH), E_NOINTERFACE);
    EXPECT_EQ(Describe(copy), "bstr x");

    // Clearing all four releases the references held by held and asUnknown, back to 1, and resets
    // each vt to VT_EMPTY.
    for (VARIANT* v : {&held, &copy, &text, &asUnknown}) EXPECT_EQ(VariantClear(v), S_OK);
    EXPECT_EQ(object.references, 1u);
    EXPECT_EQ(held.vt, VT_EMPTY);

    // A by-reference variant owns nothing.
    BSTR owned = BstrFromAnsi("kept");
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = VT_BSTR | VT_BYREF;
    reference.pbstrVal = &owned;
    VariantClear(&reference);
    EXPECT_EQ(AnsiFromBstr(owned), "kept");
    SysFreeString(owned);
}
