// The one way the scaler appends a record to a list linked through its own prev and next fields.
#pragma once

namespace scaler {

// Puts `item` after the last record of the list that `*head` starts (or makes it the head of an
// empty list); its next link is cleared. Nothing for a null item.
template <typename Record> void AppendToList(Record** head, Record* item) {
    if (!item) {
        return;
    }
    Record* last = *head;
    while (last && last->next) {
        last = last->next;
    }
    item->prev = last;
    item->next = nullptr;
    if (last) {
        last->next = item;
    } else {
        *head = item;
    }
}

} // namespace scaler
