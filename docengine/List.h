// The engine's counted doubly-linked list (the document's tag lists, render regions and fractal
// cache use it). The list links items but does not own them: destroying it only unlinks them, and
// DeleteAll is the one operation that deletes them; owners call it before they let a list go.
#pragma once

#include <cstdint>

#include "docengine/CCObject.h"
#include "docengine/ListItem.h"

class List : public CCObject {
    CC_DECLARE_CLASS(List)

public:
    List() = default;
    ~List() override;

    virtual ListItem* RemoveHead();  // null when empty
    virtual ListItem* RemoveTail();
    virtual void DeleteAll();        // removes and deletes every item, tail first
    virtual void AddHead(ListItem* item);
    virtual void AddTail(ListItem* item);
    // Unlinks the item and returns it; null when the list is empty or the item is null.
    virtual ListItem* RemoveItem(ListItem* item);
    // At the head when the position is the head (or null); returns the new item.
    virtual ListItem* InsertBefore(ListItem* position, ListItem* item);
    virtual ListItem* InsertAfter(ListItem* position, ListItem* item);
    // The index forms return the new item's index, -4 for a null item, -3 when no item has the
    // index. The first argument is not used.
    virtual std::int32_t InsertBeforeIndex(ListItem* unused, std::int32_t index, ListItem* item);
    virtual std::int32_t InsertAfterIndex(ListItem* unused, std::int32_t index, ListItem* item);

    ListItem* GetHead() const { return head; }
    ListItem* GetTail() const { return tail; }
    bool IsEmpty() const { return count == 0; }
    std::int32_t GetCount() const { return count; }
    // The item's 0-based position; -2 when the list is empty, -1 for a null item or one not here.
    std::int32_t FindIndex(const ListItem* item) const;

    static ListItem* GetNext(const ListItem* item) { return item ? item->next : nullptr; }
    static ListItem* GetPrevious(const ListItem* item) { return item ? item->previous : nullptr; }

private:
    ListItem* ItemAt(std::int32_t index) const;

    ListItem* head = nullptr;
    ListItem* tail = nullptr;
    std::int32_t count = 0;
};

CC_DEFINE_CLASS(List, CCObject)
