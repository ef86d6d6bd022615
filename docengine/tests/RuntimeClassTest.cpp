// Class records, exact kind tests, creation by class, and the engine's list.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "docengine/AtomicTagListItem.h"
#include "docengine/DRBitmapFill.h"
#include "docengine/DRColour.h"
#include "docengine/DRGradFill.h"
#include "docengine/DRLayer.h"
#include "docengine/DRLinearFill.h"
#include "docengine/DRPath.h"
#include "docengine/DRTemporary.h"
#include "docengine/Document.h"
#include "docengine/List.h"

TEST(RuntimeClass, RecordsNameTheClassAndLinkToItsBase)
{
    // A class record holds the name, the object size and a schema, which this class leaves at
    // 0xFFFF.
    const CCRuntimeClass& linear = DRLinearFill::runtimeClass;
    EXPECT_STREQ(linear.className, "DRLinearFill");
    EXPECT_EQ(linear.objectSize, static_cast<std::int32_t>(sizeof(DRLinearFill)));
    EXPECT_EQ(linear.schema, 0xFFFFu);

    std::string chain;
    // Follows baseClass pointers up to the null that ends every chain at CCObject.
    for (const CCRuntimeClass* at = &linear; at; at = at->baseClass) chain += std::string(at->className) + " ";
    EXPECT_EQ(chain, "DRLinearFill DRGradFill DRFillAttribute DRAttribute DRecord CCObject ");
    EXPECT_EQ(CCObject::runtimeClass.baseClass, nullptr);
}

TEST(RuntimeClass, OnlyCreatableClassesAreCreatedByClass)
{
    // CreateObject returns a new object that the caller deletes, here through unique_ptr.
    std::unique_ptr<CCObject> fill(DRLinearFill::runtimeClass.CreateObject());
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(IsOfClass<DRLinearFill>(fill.get()));

    std::unique_ptr<CCObject> temporary(DRTemporary::runtimeClass.CreateObject());
    EXPECT_TRUE(IsOfClass<DRTemporary>(temporary.get()));

    // For classes that are not creatable, CreateObject returns null instead of an object.
    EXPECT_EQ(DRPath::runtimeClass.CreateObject(), nullptr);
    EXPECT_EQ(DRColour::runtimeClass.CreateObject(), nullptr);
    EXPECT_EQ(Document::runtimeClass.CreateObject(), nullptr);
}

TEST(RuntimeClass, KindTestsAreExactAndDoNotWalkBases)
{
    DRLinearFill linear;
    DRBitmapFill bitmap;
    EXPECT_TRUE(IsOfClass<DRLinearFill>(&linear));
    // DRLinearFill derives from DRGradFill, yet the test is false: IsOfClass matches only the
    // exact class. A null pointer is never of any class.
    EXPECT_FALSE(IsOfClass<DRGradFill>(&linear));
    EXPECT_FALSE(IsOfClass<DRLinearFill>(&bitmap));
    EXPECT_FALSE(IsOfClass<DRLinearFill>(nullptr));
    EXPECT_EQ(linear.GetAttributeSlot(), 2);
    EXPECT_TRUE(bitmap.IsBitmapFill());
    EXPECT_FALSE(linear.IsBitmapFill());
}

namespace {

// A list that deletes what it holds, as owners do before they let a list go.
struct OwningList : List {
    // A plain List unlinks its items without deleting them (see 631), so this destructor frees the
    // heap items the tests add.
    ~OwningList() override { DeleteAll(); }
};

// Casts every item to AtomicTagListItem, so it must only be given lists of those.
std::string Tags(const List& list)
{
    std::string tags;
    for (ListItem* item = list.GetHead(); item; item = List::GetNext(item))
        tags += std::to_string(static_cast<AtomicTagListItem*>(item)->tag) + " ";
    return tags;
}

}  // namespace

TEST(EngineList, FindIndexTellsEmptyListsFromStrangers)
{
    OwningList list;
    AtomicTagListItem stranger(9);
    // -2 means the list is empty; -1 means the list has items but not this one. Null gives -1.
    EXPECT_EQ(list.FindIndex(&stranger), -2);
    list.AddTail(new AtomicTagListItem(1));
    EXPECT_EQ(list.FindIndex(&stranger), -1);
    EXPECT_EQ(list.FindIndex(nullptr), -1);
    EXPECT_EQ(list.FindIndex(list.GetHead()), 0);
}

TEST(EngineList, RemovingTheOnlyItemEmptiesTheList)
{
    // A plain List with a stack item: nothing here may be deleted.
    List list;
    AtomicTagListItem item(1);
    list.AddHead(&item);
    EXPECT_EQ(list.RemoveItem(&item), &item);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    // Once the item is removed, removing it again and removing the head both return null.
    EXPECT_EQ(list.RemoveItem(&item), nullptr);
    EXPECT_EQ(list.RemoveHead(), nullptr);
}

TEST(EngineList, IndexInsertionsReturnTheNewIndex)
{
    OwningList list;
    list.AddTail(new AtomicTagListItem(1));
    // Inserting after index 0 in [1] gives index 1. Inserting before index 0 gives 0. Before index
    // 2 in [0 1 2], 15 goes to index 2.
    EXPECT_EQ(list.InsertAfterIndex(nullptr, 0, new AtomicTagListItem(2)), 1);
    EXPECT_EQ(list.InsertBeforeIndex(nullptr, 0, new AtomicTagListItem(0)), 0);
    EXPECT_EQ(list.InsertBeforeIndex(nullptr, 2, new AtomicTagListItem(15)), 2);
    EXPECT_EQ(Tags(list), "0 1 15 2 ");
    AtomicTagListItem spare(7);
    // Index 4 is past the last index, 3, so the call returns -3. A null item returns -4. Neither
    // call changes the count.
    EXPECT_EQ(list.InsertAfterIndex(nullptr, 4, &spare), -3);
    EXPECT_EQ(list.InsertAfterIndex(nullptr, 0, nullptr), -4);
    EXPECT_EQ(list.GetCount(), 4);
}

TEST(EngineList, DestructionUnlinksWithoutDeleting)
{
    AtomicTagListItem first(1);
    AtomicTagListItem second(2);
    {
        // The list goes out of scope with both items still linked.
        List list;
        list.AddTail(&first);
        list.AddTail(&second);
    }
    List other;
    // The items can join a new list, so the destroyed list unlinked them and left the stack
    // objects alive.
    other.AddTail(&second);
    other.AddHead(&first);
    EXPECT_EQ(Tags(other), "1 2 ");
    other.RemoveItem(&first);
    other.RemoveItem(&second);
}
