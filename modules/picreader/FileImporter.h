// FileImporter: the base of the importers of the bitmap importer (BitmapImporter.h), owning the
// open file of one import, which it closes when it goes. GetDetails reads what the caller needs to
// allocate the bitmap; Decode then fills the bitmap, bottom-up, four bytes a pixel. Decode is only
// called after GetDetails has succeeded.
#pragma once

#include <cstdio>

#include "com/HResult.h"

class FileImporter {
public:
    explicit FileImporter(std::FILE* file) : file_(file) {}
    virtual ~FileImporter()
    {
        if (file_) std::fclose(file_);
    }
    FileImporter(const FileImporter&) = delete;
    FileImporter& operator=(const FileImporter&) = delete;

    virtual HRESULT GetDetails(UINT& width, UINT& height, UINT& depth) = 0;
    virtual HRESULT Decode(BYTE* bitmap) = 0;

protected:
    std::FILE* File() const { return file_; }

private:
    std::FILE* file_;
};
