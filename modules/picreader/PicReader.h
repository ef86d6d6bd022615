// PicReader's interface, as its callers see it: the bitmap importer class and IBitmapImporter, with
// their ids. The module imports JPEG and GIF files (and the designer's gallery previews, ".njt" and
// ".ngt") into 32-bit bitmaps: four bytes a pixel, blue, green, red and a fourth byte, rows without
// padding and bottom-up, the picture's first row being the buffer's last.
#pragma once

#include "com/Bstr.h"
#include "com/Unknown.h"

inline constexpr CLSID CLSID_BitmapImporter = MakeGuid("{1E18CBAE-9735-11D5-8FA3-004005712A88}");
inline constexpr IID IID_IBitmapImporter = MakeGuid("{73265B00-54F5-11D1-9BAD-0020AFE14B3D}");
inline constexpr GUID LIBID_PICREADERLib = MakeGuid("{36918510-741D-4C0C-8D8F-968FDA004DE3}");

// An import takes three calls around a handle: PrepareForImport opens the file, GetImportDetails
// gives the size for the caller to allocate the bitmap, Import decodes into it. Any number of
// imports may be open on one object; a handle is good for one Import only.
struct IBitmapImporter : IUnknown {
    static constexpr const IID& Iid = IID_IBitmapImporter;

    virtual HRESULT PrepareForImport(BSTR FileName, ULONG* pImporterHandle) = 0;
    // The depth is always 32.
    virtual HRESULT GetImportDetails(ULONG ImporterHandle, UINT* pWidth, UINT* pHeight, UINT* pDepth) = 0;
    // Decodes into the caller's bitmap of BitmapSize bytes (at least width x height x 4) and ends the
    // handle, whatever the result.
    virtual HRESULT Import(ULONG ImporterHandle, UINT BitmapSize, BYTE* pBitmap) = 0;
    virtual HRESULT AbandonImport(ULONG ImporterHandle) = 0;

protected:
    ~IBitmapImporter() = default;
};
