// An item of a List: the links of a doubly-linked list that does not own its items. An item is
// in at most one list at a time.
#pragma once

#include "docengine/CCObject.h"

class List;

class ListItem : public CCObject {
    CC_DECLARE_CLASS(ListItem)

public:
    ListItem() = default;
    virtual ListItem* Self() { return this; }

private:
    friend class List;
    ListItem* next = nullptr;
    ListItem* previous = nullptr;
};

CC_DEFINE_CREATABLE_CLASS(ListItem, CCObject)
