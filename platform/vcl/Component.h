// TComponent: the root of the form tree. Every component has an owner that frees it (a form owns
// the controls and timers made for it; the application owns the forms), a Name by which code and
// tests find it, and a Tag. The owner keeps its components in creation order, which the program
// relies on when it walks a form's controls. Freeing a component frees what it owns; a component
// leaves its owner's list when it is freed.
//
// Names are unique among one owner's components, compared without regard to case, except for
// forms: several open forms may carry the same name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/Object.h"

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// Raised for an operation the object's state does not allow, such as focusing a hidden control.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    // The owned component of that name (compared without case), or none.
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees every owned component, the last made first.
    void DestroyComponents();

    // True from the moment the component starts to be freed: it then fires no more events.
    bool Destroying() const { return destroying_; }
    // Frees the component (the original's Free).
    void Free() { delete this; }
    // A token that expires when the component is freed: work that waits for later (posted
    // messages, menu clicks) checks it before it touches the component.
    std::weak_ptr<const int> LifeToken() const { return life_; }

protected:
    // Told when a component is added to or removed from this one's list, or freed while this one
    // refers to it (FreeNotification).
    virtual void Notification(TComponent* component, TOperation operation);
    // Marks this component and what it owns as being freed.
    void MarkDestroying();
    // Forms may share names; a form says so.
    virtual bool IsForm() const { return false; }

public:
    // Asks to be told when `component` is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

private:
    void ValidateName(const std::string& name) const;
    std::string name_;
    int tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;
    bool destroying_ = false;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
