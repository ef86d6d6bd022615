// TComponent: ownership, names and free notifications.
#include "vcl/Component.h"

#include <algorithm>

#include "rtl/SysUtils.h"

namespace {

// Only ASCII letters and underscore may start a name, and later characters may also be digits:
// "_a1" passes, "1a" and "a-b" fail.
bool IsValidIdent(const std::string& name)
{
    if (name.empty()) return false;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isLetter(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

}  // namespace

TComponent::TComponent(TComponent* owner)
{
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Marked first, so the component and everything it owns fire no more events while the teardown
    // below runs.
    MarkDestroying();
    // Those who asked to be told forget this component.
    const std::vector<TComponent*> notifies = freeNotifies_;
    for (TComponent* other : notifies) {
        other->RemoveFreeNotification(this);
        other->Notification(this, opRemove);
    }
    // Owned components are freed before this one leaves its own owner's list.
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::MarkDestroying()
{
    // The flag also stops the recursion from visiting a subtree twice.
    if (destroying_) return;
    destroying_ = true;
    for (TComponent* component : components_) component->MarkDestroying();
}

void TComponent::ValidateName(const std::string& name) const
{
    if (name.empty()) return;
    if (!IsValidIdent(name)) throw EComponentError("Component name \"" + name + "\" is not a valid identifier");
    // An empty name is always allowed; forms, and components without an owner, skip the uniqueness
    // check.
    if (!owner_ || IsForm()) return;
    // The match against this component itself is ignored, so a rename that changes only case, such
    // as "edit1" to "Edit1", succeeds.
    if (TComponent* existing = owner_->FindComponent(name); existing && existing != this)
        throw EComponentError("A component named " + name + " already exists");
}

void TComponent::SetName(const std::string& name)
{
    if (name == name_) return;
    ValidateName(name);
    name_ = name;
}

TComponent* TComponent::Components(int index) const
{
    // Out-of-range indexes, negative ones included, raise EComponentError instead of reading past
    // the vector.
    if (index < 0 || index >= ComponentCount()) throw EComponentError("List index out of bounds (" + IntToStr(index) + ")");
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    // An unowned component, or one missing from its owner's list, reports -1.
    if (!owner_) return -1;
    const auto& list = owner_->components_;
    const auto found = std::find(list.begin(), list.end(), this);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    if (name.empty()) return nullptr;
    for (TComponent* component : components_)
        if (SameText(component->name_, name)) return component;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component)
{
    // Inserting into the current owner again does nothing; a null component is ignored.
    if (!component || component->owner_ == this) return;
    // A component has one owner at a time, so it first leaves its previous owner's list.
    if (component->owner_) component->owner_->RemoveComponent(component);
    if (!component->name_.empty() && !component->IsForm()) {
        if (TComponent* existing = FindComponent(component->name_); existing)
            throw EComponentError("A component named " + component->name_ + " already exists");
    }
    // Appended at the end, which keeps the creation order that ComponentCount and Components walk.
    components_.push_back(component);
    component->owner_ = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    const auto found = std::find(components_.begin(), components_.end(), component);
    // Removing a component this one does not own is a no-op.
    if (found == components_.end()) return;
    components_.erase(found);
    component->owner_ = nullptr;
    Notification(component, opRemove);
}

void TComponent::DestroyComponents()
{
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // Taken off the list first, so that a component that frees others in its destructor
        // never frees this one twice.
        components_.pop_back();
        last->owner_ = nullptr;
        // The owner is told of the removal, and the base Notification drops any free-notification
        // tie, before the child is deleted.
        Notification(last, opRemove);
        delete last;
    }
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // The base class reacts only to removals: it drops the tie so it never calls a component that
    // is gone.
    if (operation != opRemove) return;
    const auto found = std::find(freeNotifies_.begin(), freeNotifies_.end(), component);
    if (found != freeNotifies_.end()) freeNotifies_.erase(found);
}

void TComponent::FreeNotification(TComponent* component)
{
    // Null and self are ignored; each side is added to the other's list at most once, so repeated
    // calls add no duplicates.
    if (!component || component == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
}

// Both sides forget each other, as FreeNotification tied both: a component that let go of
// another must neither be told of its end nor tell it of its own.
void TComponent::RemoveFreeNotification(TComponent* component)
{
    // std::erase removes every occurrence from both lists, and does nothing when they were never
    // tied.
    if (!component) return;
    std::erase(freeNotifies_, component);
    std::erase(component->freeNotifies_, this);
}
