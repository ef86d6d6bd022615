// The module of an in-process server (one per shared library): its lock count, which keeps it
// loaded while its objects live or a client holds a lock, and the cache of its class objects, each
// made at its first request, under the module's lock, and kept until the module is unloaded.
//
// A server reaches its module as ThisModule(); every shared library that includes this header has
// its own. Its exports use it:
//
//     constexpr ClassEntry Classes[] = {ClassEntryOf<BitmapImporter>(CLSID_BitmapImporter)};
//     STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
//     {
//         return ThisModule().GetClassObject(Classes, clsid, iid, object);
//     }
//     STDAPI DllCanUnloadNow() { return ThisModule().CanUnloadNow(); }
#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "com/Registration.h"
#include "com/Unknown.h"

// One creatable class of the module: its class id and what makes its class object.
struct ClassEntry {
    const CLSID& clsid;
    HRESULT (*createClassObject)(IUnknown** classObject);
};

class ComModule {
public:
    ComModule() = default;
    ComModule(const ComModule&) = delete;
    ComModule& operator=(const ComModule&) = delete;
    // The module is being unloaded: its class objects go.
    ~ComModule()
    {
        for (auto& [clsid, classObject] : classObjects_) classObject->Release();
    }

    void Lock() { ++locks_; }
    void Unlock() { --locks_; }
    LONG LockCount() const { return locks_; }
    HRESULT CanUnloadNow() const { return locks_ == 0 ? S_OK : S_FALSE; }

    // E_POINTER for a null `object`, CLASS_E_CLASSNOTAVAILABLE for a class the module does not have.
    HRESULT GetClassObject(std::span<const ClassEntry> classes, REFCLSID clsid, REFIID iid, void** object)
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        const ClassEntry* entry = nullptr;
        for (const ClassEntry& candidate : classes)
            if (candidate.clsid == clsid) entry = &candidate;
        if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
        std::lock_guard guard(mutex_);
        IUnknown* classObject = nullptr;
        for (auto& [known, cached] : classObjects_)
            if (known == clsid) classObject = cached;
        if (!classObject) {
            if (const HRESULT hr = entry->createClassObject(&classObject); FAILED(hr)) return hr;
            classObjects_.emplace_back(clsid, classObject);
        }
        return classObject->QueryInterface(iid, object);
    }

    // The full path of the module's shared library, as it is registered.
    std::string Path() const { return ModuleFileOf(this); }

private:
    std::atomic<LONG> locks_{0};
    std::mutex mutex_;
    std::vector<std::pair<CLSID, IUnknown*>> classObjects_;
};

// Hidden, so that each shared library has its own module even where the program has one too.
__attribute__((visibility("hidden"))) inline ComModule& ThisModule()
{
    static ComModule module;
    return module;
}
