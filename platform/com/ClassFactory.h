// ClassFactory<Class>: the class object of a server's class, kept in its module's cache
// (ComModule.h). The cache's own reference does not count; while a client holds the class object,
// the module stays locked.
#pragma once

#include <atomic>
#include <new>

#include "com/ComModule.h"
#include "com/ComObject.h"

template <class T>
class ClassFactory final : public IClassFactory {
public:
    static HRESULT CreateClassObject(IUnknown** classObject)
    {
        *classObject = new (std::nothrow) ClassFactory;
        return *classObject ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override
    {
        const ULONG count = ++references_;
        if (count == 2) ThisModule().Lock();
        return count;
    }
    ULONG Release() override
    {
        const ULONG count = --references_;
        if (count == 1) ThisModule().Unlock();
        if (count == 0) delete this;
        return count;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        return ComObject<T>::Create(outer, iid, object);
    }
    HRESULT LockServer(BOOL lock) override
    {
        if (lock) ThisModule().Lock();
        else ThisModule().Unlock();
        return S_OK;
    }

private:
    ClassFactory() = default;
    ~ClassFactory() = default;

    std::atomic<ULONG> references_{1};  // the module's cache
};

template <class T>
constexpr ClassEntry ClassEntryOf(const CLSID& clsid)
{
    return ClassEntry{clsid, &ClassFactory<T>::CreateClassObject};
}
