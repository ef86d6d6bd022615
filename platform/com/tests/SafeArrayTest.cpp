// SAFEARRAY: the vectors of bytes and integers that path data travels in, arrays that own their
// BSTRs and references, and the Windows order of bounds and elements.
#include <gtest/gtest.h>

#include "com/SafeArray.h"
#include "ComTest.h"

TEST(SafeArray, AVectorOfIntegersKeepsItsBoundsAndData)
{
    // SafeArrayCreateVector(VT_I4, 0, 6) makes one dimension starting at 0 with 6 elements of 4
    // bytes each, so the upper bound read back is 0 + 6 - 1 = 5.
    SAFEARRAY* points = SafeArrayCreateVector(VT_I4, 0, 6);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(SafeArrayGetDim(points), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(points), 4u);
    VARTYPE type = VT_EMPTY;
    EXPECT_EQ(SafeArrayGetVartype(points, &type), S_OK);
    EXPECT_EQ(type, VT_I4);
    LONG low = -1, high = -1;
    EXPECT_EQ(SafeArrayGetLBound(points, 1, &low), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(points, 1, &high), S_OK);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 5);
    // Dimensions count from 1, so dimension 2 of a one-dimensional array is DISP_E_BADINDEX.
    EXPECT_EQ(SafeArrayGetUBound(points, 2, &high), DISP_E_BADINDEX);

    LONG* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(points, reinterpret_cast<void**>(&data)), S_OK);
    // A new array's element memory reads as zero before anything is written.
    for (LONG i = 0; i < 6; ++i) EXPECT_EQ(data[i], 0);
    for (LONG i = 0; i < 6; ++i) data[i] = i * 10;
    // Locked while its data is in use.
    EXPECT_EQ(SafeArrayDestroy(points), DISP_E_ARRAYISLOCKED);
    // Unaccess releases the lock taken by AccessData; only after it can the array be destroyed on
    // the final line of this block.
    EXPECT_EQ(SafeArrayUnaccessData(points), S_OK);

    const LONG index = 4;
    LONG value = 0;
    // Index 4 reads the 40 written as 4 * 10 through the raw pointer, while index 6 is one past
    // the upper bound of 5.
    EXPECT_EQ(SafeArrayGetElement(points, &index, &value), S_OK);
    EXPECT_EQ(value, 40);
    const LONG outside = 6;
    EXPECT_EQ(SafeArrayGetElement(points, &outside, &value), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayDestroy(points), S_OK);

    // A vector that starts at another bound.
    SAFEARRAY* verbs = SafeArrayCreateVector(VT_UI1, 1, 3);
    // With lower bound 1 and 3 elements the valid indices are 1 to 3, so 4 is refused, and index 1
    // lands at offset 0 of pvData.
    const LONG first = 1, beyond = 4;
    const BYTE verb = 6;
    EXPECT_EQ(SafeArrayPutElement(verbs, &first, &verb), S_OK);
    EXPECT_EQ(SafeArrayPutElement(verbs, &beyond, &verb), DISP_E_BADINDEX);
    EXPECT_EQ(static_cast<BYTE*>(verbs->pvData)[0], 6);
    SafeArrayDestroy(verbs);
}

TEST(SafeArray, ArraysOwnTheirTextsAndReferences)
{
    SAFEARRAY* names = SafeArrayCreateVector(VT_BSTR, 0, 2);
    const LONG zero = 0;
    Bstr layer("Layer 1");
    // The array keeps its own copy of the string, and GetElement hands back yet another copy that
    // the caller must free.
    EXPECT_EQ(SafeArrayPutElement(names, &zero, layer.Get()), S_OK);  // a BSTR is passed itself
    BSTR read = nullptr;
    EXPECT_EQ(SafeArrayGetElement(names, &zero, &read), S_OK);
    EXPECT_NE(read, layer.Get());
    EXPECT_EQ(AnsiFromBstr(read), "Layer 1");
    SysFreeString(read);

    SAFEARRAY* copy = nullptr;
    ASSERT_EQ(SafeArrayCopy(names, &copy), S_OK);
    // SafeArrayCopy copies each BSTR as well, so the two arrays hold different pointers and can be
    // destroyed one after the other.
    EXPECT_NE(static_cast<BSTR*>(copy->pvData)[0], static_cast<BSTR*>(names->pvData)[0]);
    EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
    EXPECT_EQ(SafeArrayDestroy(names), S_OK);

    CountedObject object;
    SAFEARRAY* objects = SafeArrayCreateVector(VT_UNKNOWN, 0, 1);
    EXPECT_EQ(SafeArrayPutElement(objects, &zero, static_cast<IUnknown*>(&object)), S_OK);
    // Putting the object AddRefs it, 1 + 1 = 2. VariantCopy copies the array and adds another
    // reference, making 3. Clearing both variants releases both array references, which brings it
    // back to 1.
    EXPECT_EQ(object.references, 2u);
    VARIANT holder;
    VariantInit(&holder);
    holder.vt = VT_ARRAY | VT_UNKNOWN;
    holder.parray = objects;
    VARIANT copied;
    VariantInit(&copied);
    ASSERT_EQ(VariantCopy(&copied, &holder), S_OK);
    EXPECT_EQ(object.references, 3u);
    VariantClear(&copied);
    VariantClear(&holder);
    EXPECT_EQ(object.references, 1u);
}

TEST(SafeArray, BoundsAreStoredReversedAndTheFirstIndexVariesFastest)
{
    // SafeArrayCreate takes bounds in the caller's order, but rgsabound stores them reversed. So
    // rgsabound[0] holds the last dimension (3 elements from 10), and GetLBound of dimension 2
    // reads it.
    const SAFEARRAYBOUND bounds[2] = {{2, 0}, {3, 10}};  // first dimension 0..1, second 10..12
    SAFEARRAY* grid = SafeArrayCreate(VT_I2, 2, bounds);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rgsabound[0].cElements, 3u);
    EXPECT_EQ(grid->rgsabound[0].lLbound, 10);
    EXPECT_EQ(grid->rgsabound[1].cElements, 2u);
    LONG low = 0;
    SafeArrayGetLBound(grid, 2, &low);
    EXPECT_EQ(low, 10);

    const LONG at[2] = {1, 11};
    const SHORT value = 99;
    ASSERT_EQ(SafeArrayPutElement(grid, at, &value), S_OK);
    // {1, 11} maps to offset (1 - 0) + (11 - 10) * 2 = 3, because the first dimension varies
    // fastest and has 2 elements.
    EXPECT_EQ(static_cast<SHORT*>(grid->pvData)[1 + 1 * 2], 99);
    SafeArrayDestroy(grid);

    // A by-reference element type is refused, and so is a grid of 0x10000 * 0x10000 elements; both
    // return null instead of an array.
    EXPECT_EQ(SafeArrayCreateVector(static_cast<VARTYPE>(VT_BSTR | VT_BYREF), 0, 1), nullptr);
    const SAFEARRAYBOUND huge[2] = {{0x10000, 0}, {0x10000, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 2, huge), nullptr);
}
