// ComObject<Class>: a COM class of a server (ComObjectRoot.h) made real, with its reference count
// and IUnknown, standing alone or aggregated by an outer object.
//
// The object has two unknowns. Its own (non-delegating) one keeps the reference count and answers
// QueryInterface for IUnknown with itself and for the class's interfaces; it is the object's
// identity. The IUnknown methods of the class's interfaces delegate to the controlling unknown: the
// object's own when it stands alone, the outer object's when it is aggregated, so that an
// aggregated object looks like a part of its outer one.
//
// Every object holds its module (ComModule.h) locked from its creation to its destruction.
#pragma once

#include <atomic>
#include <new>

#include "com/ComModule.h"
#include "com/ComObjectRoot.h"

template <class T>
class ComObject final : public T {
public:
    // Makes an object and answers `iid` of it. An aggregated object (`outer` set) may only be asked
    // for its own IUnknown (CLASS_E_NOAGGREGATION otherwise). A failing FinalConstruct destroys the
    // object again and is the result; the module's lock count is as before.
    static HRESULT Create(IUnknown* outer, REFIID iid, void** object)
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
        auto* made = new (std::nothrow) ComObject(outer);
        if (!made) return E_OUTOFMEMORY;
        // The reference held here keeps the object through FinalConstruct; giving it back destroys
        // the object when nothing else was handed out.
        made->own_.AddRef();
        HRESULT hr = made->FinalConstruct();
        if (SUCCEEDED(hr)) hr = made->own_.QueryInterface(iid, object);
        made->own_.Release();
        return hr;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        return this->controlling_->QueryInterface(iid, object);
    }
    ULONG AddRef() override { return this->controlling_->AddRef(); }
    ULONG Release() override { return this->controlling_->Release(); }

private:
    explicit ComObject(IUnknown* outer) : own_(*this)
    {
        this->controlling_ = outer ? outer : &own_;
        ThisModule().Lock();
    }
    ~ComObject()
    {
        this->FinalRelease();
        ThisModule().Unlock();
    }

    class OwnUnknown final : public IUnknown {
    public:
        explicit OwnUnknown(ComObject& object) : object_(object) {}

        HRESULT QueryInterface(REFIID iid, void** object) override
        {
            if (!object) return E_POINTER;
            *object = nullptr;
            if (iid == IID_IUnknown) {
                *object = static_cast<IUnknown*>(this);
                AddRef();
                return S_OK;
            }
            if (void* found = object_.InterfaceFor(iid)) {
                *object = found;
                // Through the interface, so that an aggregated object counts on its outer one.
                static_cast<IUnknown*>(found)->AddRef();
                return S_OK;
            }
            return object_.QueryAggregated(iid, object);
        }
        ULONG AddRef() override { return ++references_; }
        ULONG Release() override
        {
            const ULONG left = --references_;
            if (left == 0) delete &object_;
            return left;
        }

    private:
        ComObject& object_;
        std::atomic<ULONG> references_{0};
    };

    OwnUnknown own_;
};
