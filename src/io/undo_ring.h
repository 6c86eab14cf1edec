// The undo ring of a design on disk. Every edit ends with one step: a whole-design snapshot in
// "<userDataFolder>\Undo\undo_<documentNumber>_<slot>.dat", slots 1 to UndoLevels used as a ring.
// The snapshot the design shows is also its recovery copy in "Recovery\recovery_<number>.dat",
// which a later start offers back when the program did not close the design. Everything works on
// the current design.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>


struct Document;
struct DesignSettings;

// Longest ring the settings allow.
constexpr int32_t kMaxUndoLevels = 50;

// Stores the current design as the next undo step under `caption` (localised, under 64
// characters), or, for a null caption, only repaints the plan view. Nothing while undo is
// suspended, without a design with settings, or while the design shows the quick-start screen.
// Any redo steps are dropped; a full ring drops its oldest step. A step whose snapshot cannot be
// written whole shows "An error was encountered while attempting to store the Undo state. ...",
// turns undo off and leaves the ring and the recovery copy as they were. A caption other than the
// single blank " " counts one change of the design, also while undo is off.
void StoreUndoState(const char* caption);

// Counts one change of the current design without an undo step (a slider whose moves store none):
// closing the design then asks to save it. Nothing without a design.
void CountDesignChange();

// Empties the current design's ring and stores its present state as the base step (caption " ").
// The design's change count is not touched.
void ResetUndoRing();

// Edit > Undo and Edit > Redo: the design takes the snapshot before (after) the one it shows. A
// snapshot that cannot be read leaves the design exactly as it was, shows "An error was
// encountered while attempting to restore the undo state." and turns undo off. Nothing without
// a step to go to, while undo is off or without a design.
void UndoLastStep();
void RedoStep();

// Slots from `from` to `to`, both counted, walking forward round the ring; 0 when either is
// below 1.
int32_t CountRingSteps(int32_t from, int32_t to);

// The Undo and Redo menu items as the current design's ring gives them: the text ("&Undo Wall
// Tool\tCtrl+Z", or "&Undo\tCtrl+Z" with nothing to undo), localised, in `text`; true when the
// item is enabled.
bool GetUndoMenuItem(char* text, size_t size);
bool GetRedoMenuItem(char* text, size_t size);

// Writes the current design's snapshot (its path, then the whole design body) over `path`
// in place (WriteBytesOverFile), so that a write that fails for want of room leaves the slot's
// previous snapshot whole, and then writes the same bytes over the design's recovery file the same
// way. False, with the undo-state message and undo turned off, when the snapshot cannot be
// written whole; false without a message when there is no design.
bool SaveUndoFile(const char* path);

// Reads a snapshot into the current design in place of its content; the design's plan and print
// zoom stay. The snapshot is read into the design while its content is held apart: a file that
// cannot be opened, is damaged or lacks one of the three floors leaves the design exactly as it
// was. On success the views, panes and selection are refreshed and the recovery copy follows.
bool LoadUndoFile(const char* path);

// Copies the snapshot at `path` over the current design's recovery file, in place
// (WriteBytesOverFile): a copy that fails for want of room leaves the previous recovery file whole.
void UpdateRecoveryCopy(const char* path);

// Deletes the undo files of the design (every slot of its number), and no other design's.
void PurgeDocumentUndoFiles(Document* doc);

// Deletes every "undo_*.dat" of the Undo folder.
void PurgeAllUndoFiles();

// EnumChildWindows callback over the MDI client after the undo levels changed: gives the design
// of each design window a new ring holding its present state (its undo files deleted), and makes
// the previous design current again.
BOOL CALLBACK ResetUndoOfWindow(HWND window, LPARAM);

// Deselects every object on a hidden layer or outside the plans the settings' VisiblePlans show.
void DeselectFilteredObjects(const DesignSettings* settings);

// The undo file of a slot and the recovery file of a design, in `out`; false (empty) without the
// per-user data folder or when the path does not fit.
bool UndoFilePath(const Document* doc, int32_t slot, char* out, size_t size);
bool RecoveryFilePath(const Document* doc, char* out, size_t size);

// "<userDataFolder>\<folder>\<name>" in `out`; false, with `out` empty, without a user data
// folder or when the path does not fit.
bool UserDataFilePath(const char* folder, const char* name, char* out, size_t size);

// The names of the files (not folders) of "<userDataFolder>\<folder>" that match `pattern`, in
// the order the file system gives them; empty without a user data folder.
std::vector<std::string> UserDataFilesMatching(const char* folder, const char* pattern);
