// The workshop's undo history: after each edit the whole design is written as an object file of
// version 10004 into the next slot of a ring of slot files ("<workshop data>\Undo\VextorData<n>.dat",
// n from 1 to undoLevels, wrapping); Undo and Redo read a neighbouring slot back.
#pragma once
#include <cstddef>
#include <cstdint>

namespace workshop {

constexpr int kUndoLabelSize = 64;
constexpr int kUndoLabels = 52;

struct UndoRing {
    int32_t undoOldest;          // slot of the oldest stored state; -1 while the ring is empty
    int32_t undoNewest;
    int32_t undoCurrent;         // slot of the state shown now
    char undoLabels[kUndoLabels][kUndoLabelSize];  // label i names the change from slot i to the next
};
extern UndoRing g_Undo;

// Cleared by PushUndoState; set when 2D-profile editing ends.
extern bool ProfileEditedFlag;

// Empties the ring and stores the current design as its first state (caption " "). Nothing while
// undo is off.
void ResetUndoRing();

// Clears DesignChangedFlag and ProfileEditedFlag, then stores the current design as the next state
// with `caption` naming the change just made (cut to 63 characters). A full ring drops its oldest
// state, and any state that could have been redone is dropped. A slot that cannot be written turns
// undo off with "An error was encountered while attempting to store the Undo state.  Your hard disk
// may be full." and keeps the ring as it was. Returns whether the state was stored.
bool PushUndoState(const char* caption);

// Loads the state before (after) the current one. A slot that cannot be read turns undo off with
// its message and leaves the ring where it was.
void UndoLastChange();
void RedoChange();

// The design as the undo slots hold it, on the current stream: header, settings and records at
// version 10004.
void WriteSlotContent();

// Writes the current design to one slot file / replaces the design by one (the zoom stays).
bool WriteUndoSlot(const char* path);
bool ReadUndoSlot(const char* path);

// The Undo and Redo menu texts ("&Undo Nudge\tCtrl+Z" ...); true when the item is enabled.
bool UndoMenuText(char* text, size_t size);
bool RedoMenuText(char* text, size_t size);

// The path of a slot; false without the workshop's data folder.
bool UndoSlotPath(int32_t slot, char* out, size_t size);

} // namespace workshop
