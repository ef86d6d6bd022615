// The counted doubly-linked list of the engine.
#include "docengine/List.h"

// Only unlinks: the items survive, and their owner must delete them, through DeleteAll or
// otherwise.
List::~List()
{
    while (RemoveHead()) {
    }
}

ListItem* List::RemoveHead()
{
    return head ? RemoveItem(head) : nullptr;
}

ListItem* List::RemoveTail()
{
    return tail ? RemoveItem(tail) : nullptr;
}

// Each item is unlinked before it is deleted, so head, tail and count stay correct at every step.
void List::DeleteAll()
{
    while (ListItem* item = RemoveTail()) delete item;
}

// A null item is ignored and the count is left untouched.
void List::AddHead(ListItem* item)
{
    if (!item) return;
    item->previous = nullptr;
    item->next = head;
    if (head) head->previous = item;
    else tail = item;
    head = item;
    ++count;
}

void List::AddTail(ListItem* item)
{
    if (!item) return;
    item->next = nullptr;
    item->previous = tail;
    if (tail) tail->next = item;
    else head = item;
    tail = item;
    ++count;
}

// Assumes the item is in this list, since its own links alone decide the new head and tail. The
// count check leaves an empty list unchanged.
ListItem* List::RemoveItem(ListItem* item)
{
    if (!item || count == 0) return nullptr;
    if (item->previous) item->previous->next = item->next;
    else head = item->next;
    if (item->next) item->next->previous = item->previous;
    else tail = item->previous;
    item->next = item->previous = nullptr;
    --count;
    return item;
}

ListItem* List::InsertBefore(ListItem* position, ListItem* item)
{
    if (!item) return nullptr;
    if (!position || position == head) {
        AddHead(item);
        return item;
    }
    // The position is not the head here, so it has a previous item.
    item->previous = position->previous;
    item->next = position;
    position->previous->next = item;
    position->previous = item;
    ++count;
    return item;
}

ListItem* List::InsertAfter(ListItem* position, ListItem* item)
{
    if (!item) return nullptr;
    if (!position || position == tail) {
        AddTail(item);
        return item;
    }
    // The position is not the tail here, so it has a next item.
    item->next = position->next;
    item->previous = position;
    position->next->previous = item;
    position->next = item;
    ++count;
    return item;
}

// Walks from the head, so the cost grows with the index.
ListItem* List::ItemAt(std::int32_t index) const
{
    if (index < 0 || index >= count) return nullptr;
    ListItem* item = head;
    while (index-- > 0) item = item->next;
    return item;
}

std::int32_t List::InsertBeforeIndex(ListItem*, std::int32_t index, ListItem* item)
{
    if (!item) return -4;
    ListItem* position = ItemAt(index);
    if (!position) return -3;
    InsertBefore(position, item);
    // The new item now holds the given index, and the old item moves to index + 1.
    return index;
}

std::int32_t List::InsertAfterIndex(ListItem*, std::int32_t index, ListItem* item)
{
    if (!item) return -4;
    ListItem* position = ItemAt(index);
    if (!position) return -3;
    InsertAfter(position, item);
    // The new item takes the index after the position.
    return index + 1;
}

std::int32_t List::FindIndex(const ListItem* item) const
{
    // Empty is told apart from not found: -2 comes before any search, -1 after a full walk.
    if (count == 0) return -2;
    std::int32_t index = 0;
    for (const ListItem* at = head; at; at = at->next, ++index) {
        if (at == item) return index;
    }
    return -1;
}
