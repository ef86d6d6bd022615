// The bitmap importer object: preparing an import by the file's extension, its details, the import
// itself, and the handles of the open imports.
#include "BitmapImporter.h"

#include <cstdint>
#include <new>
#include <string>

#include "GifImporter.h"
#include "JpegImporter.h"
#include "com/Marshal.h"
#include "rtl/SysUtils.h"
#include "win/Files.h"
#include "win/LastError.h"

namespace {

enum class Kind { Jpeg, Gif };

struct Extension {
    const char* text;
    Kind kind;
};

// In the order they are compared. "jpeg" is what photo tools name JPEG files too.
constexpr Extension Extensions[] = {
    {"jpg", Kind::Jpeg}, {"gif", Kind::Gif}, {"njt", Kind::Jpeg}, {"ngt", Kind::Gif}, {"jpeg", Kind::Jpeg},
};

// The bitmap's size must fit the 32-bit size that Import is given.
bool BitmapFits(UINT width, UINT height)
{
    return std::uint64_t{width} * height * 4 <= 0xFFFFFFFFu;
}

}  // namespace

HRESULT BitmapImporter::FinalConstruct()
{
    return CoCreateFreeThreadedMarshaler(ControllingUnknown(), &marshaler_);
}

void BitmapImporter::FinalRelease()
{
    if (marshaler_) marshaler_->Release();
    marshaler_ = nullptr;
}

HRESULT BitmapImporter::QueryAggregated(REFIID iid, void** object)
{
    return marshaler_->QueryInterface(iid, object);
}

ULONG BitmapImporter::NewHandle()
{
    do {
        ++lastHandle_;
    } while (lastHandle_ == 0 || imports_.count(lastHandle_));
    return lastHandle_;
}

HRESULT BitmapImporter::PrepareForImport(BSTR FileName, ULONG* pImporterHandle)
{
    if (!FileName || !pImporterHandle) return E_POINTER;
    *pImporterHandle = 0;
    const std::string path = AnsiFromBstr(FileName);
    // The extension is what follows the last dot of the whole path.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return E_FAIL;
    const Extension* extension = nullptr;
    for (const Extension& candidate : Extensions)
        if (!extension && SameText(path.substr(dot + 1), candidate.text)) extension = &candidate;
    if (!extension) return E_FAIL;

    std::FILE* file = OpenFileDenyingWrites(path, "rb");
    if (!file) {
        const DWORD error = GetLastError();
        return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
    }
    std::unique_ptr<FileImporter> importer;
    if (extension->kind == Kind::Jpeg) importer.reset(new (std::nothrow) JpegImporter(file));
    else importer.reset(new (std::nothrow) GifImporter(file));
    if (!importer) {
        std::fclose(file);
        return E_OUTOFMEMORY;
    }
    try {
        const ULONG handle = NewHandle();
        imports_.emplace(handle, OpenImport{std::move(importer)});
        *pImporterHandle = handle;
    } catch (...) {
        return E_FAIL;
    }
    return S_OK;
}

HRESULT BitmapImporter::GetImportDetails(ULONG ImporterHandle, UINT* pWidth, UINT* pHeight, UINT* pDepth)
{
    if (!pWidth || !pHeight || !pDepth) return E_POINTER;
    const auto open = imports_.find(ImporterHandle);
    if (open == imports_.end()) return E_INVALIDARG;
    OpenImport& import = open->second;
    // Asked again, the details are the same: the file has moved on to the picture's data.
    if (!import.described) {
        UINT depth = 0;
        HRESULT hr = import.importer->GetDetails(import.width, import.height, depth);
        if (SUCCEEDED(hr) && !BitmapFits(import.width, import.height)) hr = E_OUTOFMEMORY;
        if (FAILED(hr)) {
            imports_.erase(open);
            return hr;
        }
        import.described = true;
    }
    *pWidth = import.width;
    *pHeight = import.height;
    *pDepth = 32;
    return S_OK;
}

HRESULT BitmapImporter::Import(ULONG ImporterHandle, UINT BitmapSize, BYTE* pBitmap)
{
    if (!pBitmap) return E_POINTER;
    const auto open = imports_.find(ImporterHandle);
    if (open == imports_.end()) return E_INVALIDARG;
    // The handle ends here whatever the import gives.
    OpenImport import = std::move(open->second);
    imports_.erase(open);
    // Both importers learn the picture there; decoding without it would read the wrong data.
    if (!import.described) return E_UNEXPECTED;
    if (BitmapSize < std::uint64_t{import.width} * import.height * 4) return E_INVALIDARG;
    return import.importer->Decode(pBitmap);
}

HRESULT BitmapImporter::AbandonImport(ULONG ImporterHandle)
{
    const auto open = imports_.find(ImporterHandle);
    if (open == imports_.end()) return E_INVALIDARG;
    imports_.erase(open);
    return S_OK;
}
