// An entry of the document's essential-tag list (tag 11 records): an unknown record of such a tag
// cannot be passed over, and the load fails when it is met.
#pragma once

#include <cstdint>

#include "docengine/ListItem.h"

class EssentialTagListItem : public ListItem {
    CC_DECLARE_CLASS(EssentialTagListItem)

public:
    explicit EssentialTagListItem(std::uint32_t tag = 0) : tag(tag) {}

    std::uint32_t tag;
};

CC_DEFINE_CLASS(EssentialTagListItem, ListItem)
