// An entry of the document's atomic-tag list (tag 10 records): an unknown record of such a tag
// has its child level skipped whole.
#pragma once

#include <cstdint>

#include "docengine/ListItem.h"

class AtomicTagListItem : public ListItem {
    CC_DECLARE_CLASS(AtomicTagListItem)

public:
    explicit AtomicTagListItem(std::uint32_t tag = 0) : tag(tag) {}

    std::uint32_t tag;
};

CC_DEFINE_CLASS(AtomicTagListItem, ListItem)
