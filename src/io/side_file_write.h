// One file write run on a thread of its own beside the caller's work: an undo step makes the room
// of a new slot file while it encodes the design. The caller always waits for the write before it
// returns, so a step that has returned is on disk as it was before, and a crash loses nothing more
// than it did.
#pragma once
#include <cstdint>

// Starts writing `count` bytes of `bytes` over the file at `path` (WriteBytesOverFile), or, for
// null `bytes`, making the room of a missing file (MakeFileRoom). The bytes must stay as they are
// until FinishSideFileWrite. A write still running is finished first. Without a thread the write
// is done at once.
void StartSideFileWrite(const char* path, const uint8_t* bytes, int32_t count);

// Waits for the write started last; its result (false when none was started since the last
// call).
bool FinishSideFileWrite();
