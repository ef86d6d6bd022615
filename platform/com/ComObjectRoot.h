// The base of every COM class of a server. A class derives from ComObjectRoot and from the
// interfaces it implements, and is made only as ComObject<Class> (ComObject.h), which supplies
// IUnknown. The class provides:
//
//     void* InterfaceFor(REFIID iid);   // one of its own interfaces, or null; InterfaceOf helps
//
// and may provide the hooks below; its own hide these defaults:
//
//     HRESULT FinalConstruct();         // after construction; a failure destroys the object
//     void FinalRelease();              // before destruction, while every member is still alive
//     HRESULT QueryAggregated(REFIID iid, void** object);  // interfaces of objects it aggregates
#pragma once

#include "com/Unknown.h"

class ComObjectRoot {
public:
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}
    HRESULT QueryAggregated(REFIID, void** object)
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }

protected:
    ComObjectRoot() = default;
    ~ComObjectRoot() = default;
    ComObjectRoot(const ComObjectRoot&) = delete;
    ComObjectRoot& operator=(const ComObjectRoot&) = delete;

    // The unknown that controls the object's life and identity: the outer object's when it is
    // aggregated, else its own. An object aggregating another hands it this one.
    IUnknown* ControllingUnknown() const { return controlling_; }

    // The interface among `Interfaces` whose id is `iid`, as a pointer into `self`; null for none.
    //     void* BitmapImporter::InterfaceFor(REFIID iid) { return InterfaceOf<IBitmapImporter>(this, iid); }
    template <class... Interfaces, class Self>
    static void* InterfaceOf(Self* self, REFIID iid)
    {
        void* found = nullptr;
        (void)((iid == Interfaces::Iid ? (found = static_cast<Interfaces*>(self), true) : false) || ...);
        return found;
    }

private:
    template <class>
    friend class ComObject;

    IUnknown* controlling_ = nullptr;
};
