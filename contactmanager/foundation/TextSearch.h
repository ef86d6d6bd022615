// TTextSearch: the search of TBaseSearch over a text that the caller holds. The text is not
// copied: it must stay alive and unchanged while it is searched (a temporary cannot be given).
#pragma once

#include <string>

#include "foundation/BaseSearch.h"

class TTextSearch : public TBaseSearch {
public:
    explicit TTextSearch(TComponent* owner) : TBaseSearch(owner) {}

    void SetText(const std::string& text);
    void SetText(std::string&&) = delete;
};
