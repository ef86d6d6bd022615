// Tree views, list views, check list boxes, look-up combo boxes and dragging between lists.
#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/CheckListBox.h"
#include "vcl/Form.h"
#include "vcl/LUCombo.h"
#include "vcl/ListBox.h"
#include "vcl/ListView.h"
#include "vcl/TreeView.h"
#include "vcl/testing/FormTesting.h"

namespace {

class Lists : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a fresh shown form, which owns and parents every list the test creates.
        form = new TForm(Application);
        form->SetBounds(0, 0, 500, 400);
        form->Show();
    }
    TForm* form = nullptr;
};

TEST_F(Lists, TreeNodesCountDepthFirstAndSelectingByCodeRunsOnChange)
{
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(10, 10, 200, 200);
    TTreeNodes* items = tree->Items();
    TTreeNode* inbox = items->Add(nullptr, "Inbox");
    TTreeNode* work = items->AddChild(inbox, "Work");
    items->AddChild(inbox, "Home");
    // Add with a node adds a sibling of that node, so Sent is a top-level node after Inbox.
    // Depth-first indices are Inbox 0, Work 1, Home 2, Sent 3.
    TTreeNode* sent = items->Add(inbox, "Sent");
    EXPECT_EQ(items->Count(), 4);
    EXPECT_EQ(items->Item(1), work);
    EXPECT_EQ(items->Item(3), sent);
    EXPECT_EQ(work->Level(), 1);
    EXPECT_EQ(work->Parent(), inbox);
    EXPECT_EQ(work->GetNext()->Text(), "Home");
    EXPECT_EQ(sent->AbsoluteIndex(), 3);
    std::vector<std::string> changes;
    tree->OnChange = [&](TObject*, TTreeNode* node) { changes.push_back(node ? node->Text() : "none"); };
    tree->SetSelected(work);
    EXPECT_EQ(changes, std::vector<std::string>{"Work"});
    EXPECT_TRUE(work->Selected());
    // Deleting the selected node selects another, as the system's tree did.
    work->Delete();
    EXPECT_EQ(items->Count(), 3);
    EXPECT_NE(tree->Selected(), nullptr);
    // After the delete, OnChange reports the newly selected node, so the last logged text matches
    // the tree's selection.
    EXPECT_EQ(changes.back(), tree->Selected()->Text());
}

TEST_F(Lists, SortedTreesKeepTheirNodesInTextOrder)
{
    auto* tree = new TTreeView(form);
    tree->SetParent(form);
    tree->SetSortType(stText);
    for (const char* text : {"pear", "Apple", "orange"}) tree->Items()->Add(nullptr, text);
    // The stText order ignores case, so "Apple" comes before "orange" and "pear".
    EXPECT_EQ(tree->Items()->Item(0)->Text(), "Apple");
    EXPECT_EQ(tree->Items()->Item(2)->Text(), "pear");
    TTreeNode* node = tree->Items()->Item(0);
    node->SetText("zebra");
    // Changing a node's text re-sorts it, so "zebra" moves from first to last.
    EXPECT_EQ(tree->Items()->Item(2)->Text(), "zebra");
    const TRect rect = tree->Items()->Item(0)->DisplayRect(false);
    // Item 0 is now "orange". A point inside its display rectangle finds that node.
    EXPECT_EQ(tree->GetNodeAt(rect.Left + 20, rect.Top + 2), tree->Items()->Item(0));
}

TEST_F(Lists, ListViewItemsSelectionAndColumnClicks)
{
    auto* view = new TListView(form);
    view->SetParent(form);
    view->SetBounds(10, 10, 300, 200);
    view->SetViewStyle(vsReport);
    view->Columns()->Add()->SetCaption("Name");
    view->Columns()->Add()->SetCaption("Path");
    for (const char* name : {"Notepad", "Calculator"}) {
        TListItem* item = view->Items()->Add();
        item->SetCaption(name);
        item->SubItems()->Add(std::string("/usr/bin/") + name);
    }
    std::vector<std::string> selected;
    view->OnSelectItem = [&](TObject*, TListItem* item, bool isSelected) {
        // OnSelectItem also runs for deselection; only selections are logged.
        if (isSelected) selected.push_back(item->Caption());
    };
    view->SetSelected(view->Items()->Item(1));
    EXPECT_EQ(selected, std::vector<std::string>{"Calculator"});
    EXPECT_EQ(view->ItemIndex(), 1);
    int column = -1;
    view->OnColumnClick = [&](TObject*, TListColumn* clicked) { column = clicked->Index(); };
    // HeadingClicked runs OnColumnClick with that column, whose Index is 1.
    view->HeadingClicked(1);
    EXPECT_EQ(column, 1);
    view->AlphaSort();
    EXPECT_EQ(view->Items()->Item(0)->Caption(), "Calculator");
    // AlphaSort orders the items by caption, and the selection moves with the item, not with its
    // position.
    EXPECT_EQ(view->Selected()->Caption(), "Calculator");
    view->SetViewStyle(vsIcon);
    EXPECT_EQ(view->Items()->Count(), 2);
    int deleted = 0;
    view->OnDeletion = [&](TObject*, TListItem*) { ++deleted; };
    view->Clear();
    // Clear runs OnDeletion once for each item.
    EXPECT_EQ(deleted, 2);
}

TEST_F(Lists, CheckListBoxTicksBelongToTheItems)
{
    auto* list = new TCheckListBox(form);
    list->SetParent(form);
    list->SetBounds(10, 10, 150, 100);
    list->Items()->Add("Private");
    list->Items()->Add("Public");
    int ticks = 0;
    list->OnClickCheck = [&](TObject*) { ++ticks; };
    list->SetChecked(1, true);
    EXPECT_TRUE(list->Checked(1));
    // Ticking an item by code does not run OnClickCheck. Only the click below counts.
    EXPECT_EQ(ticks, 0);
    const TRect first = list->ItemRect(0);
    // The point 5 pixels in from the item's left edge is on its check box, so the click ticks item
    // 0 and runs OnClickCheck.
    FormTest::Click(*list, {first.Left + 5, first.Top + 3});
    EXPECT_TRUE(list->Checked(0));
    EXPECT_EQ(ticks, 1);
}

TEST_F(Lists, TheLookUpComboCompletesAsTypedAndChoosesTheEqualItemOnExit)
{
    auto* combo = new TLUCombo(form);
    combo->SetParent(form);
    for (const char* name : {"Smith", "Jones", "Brown"}) combo->Items()->Add(name);
    // The items are kept sorted, so "Brown" comes first.
    EXPECT_EQ(combo->Items()->Strings(0), "Brown");
    FormTest::TypeText(*combo, "jo");
    EXPECT_EQ(combo->Text(), "jones");
    // The typed letters keep their case, and the completion adds the rest of "Jones". That added
    // part stays selected so that more typing replaces it.
    EXPECT_EQ(combo->SelText(), "nes");
    combo->SetText("smith");
    auto* other = new TCheckListBox(form);
    other->SetParent(form);
    other->SetTop(150);
    other->SetFocus();
    // When the focus leaves, the text "smith" is matched without regard to case against the sorted
    // items. It chooses "Smith" at index 2.
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(Lists, ItemsAreDraggedFromOneListToTheOther)
{
    auto* from = new TListBox(form);
    from->SetParent(form);
    from->SetBounds(10, 10, 120, 100);
    auto* to = new TListBox(form);
    to->SetParent(form);
    to->SetBounds(200, 10, 120, 100);
    from->Items()->Add("Sales");
    // As the program's lists do: a press starts the drag at once; the other list accepts it.
    from->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState, int, int) {
        if (button == mbLeft) from->BeginDrag(true);
    };
    to->OnDragOver = [&](TObject*, TObject* source, int, int, TDragState, bool& accept) { accept = source == from; };
    std::vector<std::string> log;
    to->OnDragDrop = [&](TObject*, TObject* source, int, int) {
        log.push_back("drop");
        EXPECT_EQ(source, from);
        to->Items()->Add(from->Items()->Strings(0));
        from->Items()->Delete(0);
    };
    from->OnEndDrag = [&](TObject*, TObject* target, int, int) { log.push_back(target == to ? "ended on target" : "ended"); };
    const TRect item = from->ItemRect(0);
    FormTest::DragAndDrop(*from, {item.Left + 5, item.Top + 3}, *to, {20, 20});
    // The drop handler runs before the source's OnEndDrag, and the end event is told the target
    // list.
    EXPECT_EQ(log, (std::vector<std::string>{"drop", "ended on target"}));
    EXPECT_EQ(to->Items()->Count(), 1);
    EXPECT_EQ(from->Items()->Count(), 0);
    // A drag that the target refuses ends without a drop.
    to->Items()->Add("Other");
    log.clear();
    FormTest::DragAndDrop(*to, {5, 3}, *to, {20, 20});
    // Here the source is the target list itself, so OnDragOver answers false and no drop runs.
    // from's OnEndDrag, the only other logger, is not part of this drag.
    EXPECT_TRUE(log.empty());
}

}  // namespace
