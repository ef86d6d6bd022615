// What every test of COM code needs beside the fresh world of the test main: COM initialised on the
// test's thread for the length of the test, and the registry text of a key under
// HKEY_CLASSES_ROOT to compare with.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "com/ComApi.h"
#include "win/WinReg.h"

class ComTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
    void TearDown() override { CoUninitialize(); }
};

// The string value `name` of `key` under HKEY_CLASSES_ROOT; "<missing>" when there is none.
inline std::string ClassesRootText(const std::string& key, const std::string& name = "")
{
    HKEY open = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &open) != ERROR_SUCCESS) return "<missing>";
    char text[1024] = {};
    DWORD size = sizeof text - 1;
    const LONG error = RegQueryValueEx(open, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(open);
    return error == ERROR_SUCCESS ? std::string(text) : "<missing>";
}

inline bool ClassesRootHasKey(const std::string& key)
{
    HKEY open = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &open) != ERROR_SUCCESS) return false;
    RegCloseKey(open);
    return true;
}

// An object that only counts its references, to see who holds it.
class CountedObject final : public IUnknown {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid != IID_IUnknown) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }

    ULONG references = 1;
};
