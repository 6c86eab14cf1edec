// The paper-model values of a design in its file: one block among the add-on data blocks, under an
// id no add-on takes, so that older files (without it) read as before and older readers keep it
// unread like any add-on's block.
#pragma once
#include <cstdint>

constexpr int32_t kPaperModelBlockId = 0x464F4C44;

// Writes the current design's block (tag 600, id, length, the values, tag 601) when it keeps any
// paper-model value; nothing otherwise.
void WritePaperModelBlock();

// Reads the values of a block of `size` bytes (its id and length already read) into the current
// design, whose objects are read by then; bytes of a later layout are passed over. False when the
// stream ends first.
bool ReadPaperModelBlock(int32_t size);
