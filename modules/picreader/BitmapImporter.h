// BitmapImporter: PicReader's one class (IBitmapImporter, PicReader.h). It keeps the set of open
// imports by handle, each an importer of the file's kind owning its open file (GifImporter,
// JpegImporter), and aggregates the free-threaded marshaler, so that it is called directly from
// every thread of the process. The handle set is not locked: a caller that shares one object
// between threads serialises its calls.
//
// A handle stands for one import from PrepareForImport until Import, AbandonImport, a failing
// GetImportDetails, or the end of the object. Handles are numbers of the object's own, never 0:
// interface callers pass them as 32-bit values, which an address would not fit.
#pragma once

#include <map>
#include <memory>

#include "FileImporter.h"
#include "PicReader.h"
#include "com/ComObjectRoot.h"

class BitmapImporter : public ComObjectRoot, public IBitmapImporter {
public:
    HRESULT FinalConstruct();
    void FinalRelease();
    void* InterfaceFor(REFIID iid) { return InterfaceOf<IBitmapImporter>(this, iid); }
    // IMarshal, answered by the aggregated free-threaded marshaler.
    HRESULT QueryAggregated(REFIID iid, void** object);

    HRESULT PrepareForImport(BSTR FileName, ULONG* pImporterHandle) override;
    HRESULT GetImportDetails(ULONG ImporterHandle, UINT* pWidth, UINT* pHeight, UINT* pDepth) override;
    HRESULT Import(ULONG ImporterHandle, UINT BitmapSize, BYTE* pBitmap) override;
    HRESULT AbandonImport(ULONG ImporterHandle) override;

private:
    struct OpenImport {
        std::unique_ptr<FileImporter> importer;
        bool described = false;
        UINT width = 0;
        UINT height = 0;
    };

    ULONG NewHandle();

    IUnknown* marshaler_ = nullptr;
    std::map<ULONG, OpenImport> imports_;
    ULONG lastHandle_ = 0;
};
