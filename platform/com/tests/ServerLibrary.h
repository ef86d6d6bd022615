// A server's shared library loaded by a test as the designer's start-up and regsvr32 load one:
// to call its exports by name (DllRegisterServer, DllCanUnloadNow, DllGetClassObject).
#pragma once

#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include "com/Guid.h"

class ServerLibrary {
public:
    // RTLD_NOW resolves every symbol at load time, so a library with unresolved references fails
    // here rather than at its first call. A failed load only records a test failure and leaves
    // library_ null, which Export and the destructor both allow for.
    explicit ServerLibrary(const std::string& path) : library_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
        EXPECT_NE(library_, nullptr) << path << ": " << ::dlerror();
    }
    ~ServerLibrary()
    {
        if (library_) ::dlclose(library_);
    }
    ServerLibrary(const ServerLibrary&) = delete;
    ServerLibrary& operator=(const ServerLibrary&) = delete;

    HRESULT RegisterServer() { return Call("DllRegisterServer"); }
    HRESULT UnregisterServer() { return Call("DllUnregisterServer"); }
    HRESULT CanUnloadNow() { return Call("DllCanUnloadNow"); }
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object)
    {
        // The export is looked up without Call's expectation, so a missing DllGetClassObject just
        // yields E_UNEXPECTED.
        auto* entry = reinterpret_cast<HRESULT (*)(REFCLSID, REFIID, void**)>(Export("DllGetClassObject"));
        return entry ? entry(clsid, iid, object) : E_UNEXPECTED;
    }

    void* Export(const char* name) { return library_ ? ::dlsym(library_, name) : nullptr; }

private:
    // Only for exports that take no arguments. A missing export fails the test and returns
    // E_UNEXPECTED rather than calling through null.
    HRESULT Call(const char* name)
    {
        auto* entry = reinterpret_cast<HRESULT (*)()>(Export(name));
        EXPECT_NE(entry, nullptr) << name;
        return entry ? entry() : E_UNEXPECTED;
    }

    void* library_;
};
