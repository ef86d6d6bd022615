// The component tree: creation order, names, ownership and the parent's hold on its controls.
#include <gtest/gtest.h>

#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/Screen.h"
#include "vcl/Timer.h"

namespace {

// Components owned by a form are listed in the order they were created. FindComponent matches
// names without regard to case and gives nullptr when nothing matches.
TEST(Components, KeepCreationOrderAndAreFoundByNameWithoutCase)
{
    auto* form = new TForm(Application);
    auto* panel = new TPanel(form);
    panel->SetName("panLeft");
    auto* edit = new TEdit(form);
    edit->SetName("txtName");
    auto* timer = new TTimer(form);
    timer->SetName("timRefresh");
    // ASSERT rather than EXPECT, so the indexed checks below only run when there really are three
    // components.
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(0), panel);
    EXPECT_EQ(form->Components(1), edit);
    EXPECT_EQ(form->Components(2), timer);
    EXPECT_EQ(form->FindComponent("TXTNAME"), edit);
    EXPECT_EQ(form->FindComponent("missing"), nullptr);
    // The edit was the second one created, so its index in its owner's list is 1.
    EXPECT_EQ(edit->ComponentIndex(), 1);
}

// Names must be unique within one owner, compared without case, and may not start with a digit.
// Two forms owned by Application may still share a name.
TEST(Components, RefuseADuplicateOrInvalidNameButFormsMayShareOne)
{
    auto* form = new TForm(Application);
    auto* first = new TButton(form);
    first->SetName("cmdOK");
    auto* second = new TButton(form);
    // "CMDOK" clashes with "cmdOK" because the comparison ignores case.
    EXPECT_THROW(second->SetName("CMDOK"), EComponentError);
    EXPECT_THROW(second->SetName("1st"), EComponentError);
    form->SetName("frmNEmail");
    auto* other = new TForm(Application);
    EXPECT_NO_THROW(other->SetName("frmNEmail"));
}

// Deleting a component takes it out of its owner's list, and deleting the owner frees what is
// left. LifeToken lets the test see the button's end without touching freed memory.
TEST(Components, OwnerFreesWhatItOwnsAndAFreedComponentLeavesItsOwner)
{
    auto* form = new TForm(Application);
    auto* label = new TLabel(form);
    auto* button = new TButton(form);
    button->SetParent(form);
    delete label;
    // Two components were created, so the label's deletion leaves one.
    EXPECT_EQ(form->ComponentCount(), 1);
    const auto life = button->LifeToken();
    delete form;
    EXPECT_TRUE(life.expired());
}

// A component that refers to another asks to be told of its end, and lets go of it again.
class Watcher : public TComponent {
public:
    explicit Watcher(TComponent* owner) : TComponent(owner) {}
    // Unregisters from the component watched before and then registers with the new one, so the
    // watcher is told only about the one it currently watches. Passing nullptr just lets go.
    void Watch(TComponent* other)
    {
        if (watched) RemoveFreeNotification(watched);
        watched = other;
        if (watched) watched->FreeNotification(this);
    }
    TComponent* watched = nullptr;
    int told = 0;

protected:
    // Calls the base first, then clears the pointer and counts only removals of the watched
    // component. A later Watch therefore never unregisters from a freed component.
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == watched) {
            watched = nullptr;
            ++told;
        }
    }
};

// The watched component's deletion is reported exactly once. After letting go, neither side's end
// is reported to the other.
TEST(Components, AFreeNotificationIsGivenOnceAndForgottenOnBothSides)
{
    // The owner lives on the stack, and every component it owns is deleted by hand before the test
    // ends.
    TComponent owner(nullptr);
    auto* watcher = new Watcher(&owner);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    watcher->Watch(first);
    delete first;
    EXPECT_EQ(watcher->told, 1);
    EXPECT_EQ(watcher->watched, nullptr);

    // Let go of, the component is neither told of the other's end nor tells the other of its own.
    watcher->Watch(second);
    watcher->Watch(nullptr);
    delete second;
    EXPECT_EQ(watcher->told, 1);
    auto* third = new TComponent(&owner);
    watcher->Watch(third);
    watcher->Watch(nullptr);
    // The watcher goes first while third still lives, so deleting third afterwards checks that
    // third no longer holds the watcher to tell.
    delete watcher;
    delete third;
}

// A parent frees its child controls even when another component owns them, and each freed control
// leaves its owner's list. Panel and edit both belonged to the form, so its count falls to 0.
TEST(Components, ParentFreesItsControlsWhoeverOwnsThem)
{
    auto* form = new TForm(Application);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    auto* edit = new TEdit(form);
    edit->SetParent(panel);
    const auto life = edit->LifeToken();
    delete panel;
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(form->ComponentCount(), 0);
}

// Moving a control to a new parent takes it out of the old parent's Controls and gives it the new
// parent's font.
TEST(Components, ReparentingMovesAControlAndItsLook)
{
    auto* form = new TForm(Application);
    auto* left = new TPanel(form);
    left->SetParent(form);
    auto* right = new TPanel(form);
    right->SetParent(form);
    right->Font()->SetName("Tahoma");
    auto* edit = new TEdit(form);
    edit->SetParent(left);
    // Under the left panel the edit keeps the default font, because the right panel's font change
    // does not reach it.
    EXPECT_EQ(edit->Font()->Name(), "MS Sans Serif");
    edit->SetParent(right);
    EXPECT_EQ(left->ControlCount(), 0);
    EXPECT_EQ(right->Controls(0), edit);
    // A control that follows its parent's font takes the new parent's.
    EXPECT_EQ(edit->Font()->Name(), "Tahoma");
}

// The label was added after the edit yet is listed first, because graphic controls come before
// windowed ones.
TEST(Components, ChildControlsListGraphicOnesFirst)
{
    auto* form = new TForm(Application);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    auto* label = new TLabel(form);
    label->SetParent(form);
    ASSERT_EQ(form->ControlCount(), 2);
    EXPECT_EQ(form->Controls(0), label);
    EXPECT_EQ(form->Controls(1), edit);
}

}  // namespace
