// The add-on data blocks of a design: each add-on may keep private bytes with a design, which
// design files carry unread under the add-on's id.
#pragma once
#include <cstdint>

struct AddonDataBlock {
    AddonDataBlock* prev;
    int32_t size;                // bytes
    void* bytes;                 // owned, may be null
    int32_t addonId;
    AddonDataBlock* next;
};
