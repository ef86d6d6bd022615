// The world of PicReader's tests: the module registered from its shared library into the test's
// fresh registry, a bitmap importer made through CoCreateInstance, and the calls of one import.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ComTest.h"
#include "ServerLibrary.h"
#include "com/ComPtr.h"
#include "picreader/PicReader.h"
#include "testing/TestWorld.h"

// What one import gave: the result of the first call that failed, else of Import.
struct Imported {
    HRESULT result = E_UNEXPECTED;
    UINT width = 0;
    UINT height = 0;
    std::vector<BYTE> bitmap;
};

class PicReader : public ComTest {
protected:
    void SetUp() override
    {
        ComTest::SetUp();
        ASSERT_EQ(module.RegisterServer(), S_OK);
        ASSERT_EQ(importer.CoCreate(CLSID_BitmapImporter), S_OK);
    }

    // A file of the test's own folder with these bytes.
    static std::string File(const std::string& name, const std::string& bytes)
    {
        const std::string path = TestWorld::Path(name);
        TestWorld::WriteFile(path, bytes);
        return path;
    }

    HRESULT Prepare(const std::string& path, ULONG& handle)
    {
        Bstr name(path);
        return importer->PrepareForImport(name.Get(), &handle);
    }

    // Prepare, details and import into a bitmap of the reported size filled with `fill` bytes.
    Imported ImportFile(const std::string& path, BYTE fill = 0x5A)
    {
        Imported imported;
        ULONG handle = 0;
        UINT depth = 0;
        if (FAILED(imported.result = Prepare(path, handle))) return imported;
        if (FAILED(imported.result = importer->GetImportDetails(handle, &imported.width, &imported.height, &depth)))
            return imported;
        EXPECT_EQ(depth, 32u);
        imported.bitmap.assign(std::size_t{imported.width} * imported.height * 4, fill);
        BYTE none = 0;
        imported.result = importer->Import(handle, static_cast<UINT>(imported.bitmap.size()),
                                           imported.bitmap.empty() ? &none : imported.bitmap.data());
        return imported;
    }

    ServerLibrary module{PICREADER_PATH};
    ComPtr<IBitmapImporter> importer;
};
