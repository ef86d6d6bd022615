// TFileSearch: the search of TBaseSearch over a whole file, without reading it into memory: the
// file is mapped read-only and the view is searched in place. The view stays mapped until another
// file is set or the searcher is freed.
//
// A file of 0 bytes, of 2 GB or more, a missing file or one that cannot be opened or mapped gives
// no buffer: Filename stays empty and every search answers -1.
//
// The view shows the file as it was opened. The platform's writers replace a file by renaming a
// new one over it, which leaves a mapped view whole; a program that cut the file shorter in place
// meanwhile would make reading the lost pages fail.
#pragma once

#include <cstddef>
#include <string>

#include "foundation/BaseSearch.h"

class TFileSearch : public TBaseSearch {
public:
    explicit TFileSearch(TComponent* owner) : TBaseSearch(owner) {}
    ~TFileSearch() override;

    const std::string& Filename() const { return filename_; }
    void SetFilename(const std::string& name);

private:
    void CloseFile();

    std::string filename_;
    void* view_ = nullptr;
    std::size_t viewSize_ = 0;
};
