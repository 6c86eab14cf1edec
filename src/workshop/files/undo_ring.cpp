// The workshop's undo ring of whole-design slot files.
#include "workshop/files/undo_ring.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/undo_ring.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/object_files.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/document/design_views.h"

namespace workshop {

// Keeps undo as a ring of slot files, each holding the whole design, and moves through it by
// rewriting or rereading the design rather than by reversing single edits. ResetUndoRing stores
// the starting state in slot 1; after each change PushUndoState labels the slot being left and
// writes the new state into the next one. Undo and redo move only undoCurrent and load that slot,
// so the newer slots stay available until the next push makes its own slot the newest. A failed
// write or restore sets g_App.undoDisabled, which stops pushes and steps.
UndoRing g_Undo = {-1, -1, -1, {}};
bool ProfileEditedFlag = false;

namespace {

bool UndoActive() {
    return !g_App.undoDisabled;
}

void TurnUndoOff(const char* text) {
    g_App.undoDisabled = 1;
    ShowMessageBox(nullptr, text, g_Workshop.AppCaption, MB_OK | MB_TASKMODAL | MB_ICONWARNING);
}

// Clamped to 1..kMaxUndoLevels, so the slot arithmetic below never works with an empty ring or a
// setting beyond the maximum.
int32_t Levels() {
    const int32_t levels = g_App.undoLevels;
    return levels < 1 ? 1 : (levels > kMaxUndoLevels ? kMaxUndoLevels : levels);
}

// Slots count from 1, not 0: with 5 levels, slot 5 is followed by 1, and PreviousSlot(1) gives 5.
int32_t NextSlot(int32_t slot) {
    return slot >= Levels() ? 1 : slot + 1;
}

int32_t PreviousSlot(int32_t slot) {
    return slot <= 1 ? Levels() : slot - 1;
}

// The three positions are -1 until the first push sets them to 1.
bool RingIsSet() {
    return g_Undo.undoOldest > 0 && g_Undo.undoNewest > 0 && g_Undo.undoCurrent > 0;
}

bool WriteCurrentSlot() {
    char path[MAX_PATH];
    return UndoSlotPath(g_Undo.undoCurrent, path, sizeof path) && WriteUndoSlot(path);
}

// On failure the position goes back to the slot it came from and undo is turned off.
bool StepTo(int32_t slot) {
    const int32_t previous = g_Undo.undoCurrent;
    g_Undo.undoCurrent = slot;
    char path[MAX_PATH];
    if (UndoSlotPath(slot, path, sizeof path) && ReadUndoSlot(path)) {
        return true;
    }
    g_Undo.undoCurrent = previous;
    TurnUndoOff(GetLocalizedString(
        "An error was encountered while attempting to restore the Undo state.  Your hard disk may be full."));
    return false;
}

} // namespace

void WriteSlotContent() {
    const int32_t keptVersion = g_ObjectFiles.writeVersion;
    // ReadUndoSlot accepts only the newest version, so a slot must not take over an older version
    // chosen for an export; the caller's choice is put back at the end.
    g_ObjectFiles.writeVersion = kNewestObjectVersion;
    g_ObjectFiles.snapshotMode = true;
    WriteObjectHeader();
    WriteObjectSettings();
    WriteObjectRecords();
    g_ObjectFiles.snapshotMode = false;
    g_ObjectFiles.writeVersion = keptVersion;
}

bool UndoSlotPath(int32_t slot, char* out, size_t size) {
    if (!g_Workshop.WorkshopDataFolder) {
        return false;
    }
    const int n = snprintf(out, size, "%s\\Undo\\VextorData%ld.dat", g_Workshop.WorkshopDataFolder, (long)slot);
    // snprintf returns the length the full path needs, so a result of size or more means it was
    // cut off and is refused.
    return n > 0 && static_cast<size_t>(n) < size;
}

void ResetUndoRing() {
    if (!UndoActive()) {
        return;
    }
    memset(g_Undo.undoLabels, 0, sizeof g_Undo.undoLabels);
    g_Undo.undoOldest = g_Undo.undoNewest = g_Undo.undoCurrent = -1;
    // With the positions at -1 this push takes the first-slot branch, which stores no label; the
    // caption only has to be non-null.
    PushUndoState(" ");
}

bool PushUndoState(const char* caption) {
    // Both flags are cleared even when undo is off and nothing gets stored.
    DesignChangedFlag = false;
    ProfileEditedFlag = false;
    if (!UndoActive() || !caption || !CurrentDocument) {
        return false;
    }
    const UndoRing kept = g_Undo;
    if (g_Undo.undoOldest < 0) {
        g_Undo.undoOldest = g_Undo.undoNewest = g_Undo.undoCurrent = 1;
    } else if (g_Undo.undoCurrent > 0) {
        // The label goes on the slot being left, so it names the change that leads from that slot
        // to the next.
        lstrcpynA(g_Undo.undoLabels[g_Undo.undoCurrent], caption, kUndoLabelSize);
        const int32_t stored = CountRingSteps(g_Undo.undoOldest, g_Undo.undoCurrent);
        g_Undo.undoCurrent = NextSlot(g_Undo.undoCurrent);
        g_Undo.undoNewest = g_Undo.undoCurrent;
        // With 3 levels and slots 1 to 3 in use, a push from slot 3 wraps to slot 1 and overwrites
        // it, so the oldest becomes 2.
        if (stored >= Levels()) {
            g_Undo.undoOldest = NextSlot(g_Undo.undoOldest);
        }
    }
    if (!WriteCurrentSlot()) {
        g_Undo.undoOldest = kept.undoOldest;
        g_Undo.undoNewest = kept.undoNewest;
        g_Undo.undoCurrent = kept.undoCurrent;
        return false;
    }
    return true;
}

void UndoLastChange() {
    if (!UndoActive() || !RingIsSet() || CountRingSteps(g_Undo.undoOldest, g_Undo.undoCurrent) <= 1) {
        return;
    }
    StepTo(PreviousSlot(g_Undo.undoCurrent));
}

void RedoChange() {
    if (!UndoActive() || !RingIsSet() || CountRingSteps(g_Undo.undoCurrent, g_Undo.undoNewest) <= 1) {
        return;
    }
    StepTo(NextSlot(g_Undo.undoCurrent));
}

namespace {

// The block every slot is built in: kept from one slot to the next (slots are of about one size),
// so that a large object's slot does not map and fault in megabytes of fresh pages at every edit.
// It is scratch, outside the design's records; it lives as long as the program.
uint8_t* g_slotBlock = nullptr;
int32_t g_slotBlockSize = 0;

// Grows the block only when it is too small and does not copy the old contents, so it must run
// before a slot is begun. A request for 8,000,000 bytes allocates 9,000,000.
void KeepSlotBlockOf(int32_t bytes) {
    if (bytes <= g_slotBlockSize) {
        return;
    }
    if (g_slotBlock) {
        VirtualFree(g_slotBlock, 0, MEM_RELEASE);
    }
    // A little beyond the slot, so that a design that grows by a few shapes keeps the block.
    const int64_t wanted = std::min<int64_t>((int64_t)bytes + bytes / 8, INT32_MAX);
    g_slotBlock = static_cast<uint8_t*>(VirtualAlloc(nullptr, (SIZE_T)wanted, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    // After a failed allocation the size is 0, so the next slot tries again.
    g_slotBlockSize = g_slotBlock ? (int32_t)wanted : 0;
}

} // namespace

bool WriteUndoSlot(const char* path) {
    if (!CurrentDocument) {
        return false;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // A slot is scratch: built in memory and written in one piece, without waiting for the disk to
    // confirm it (a slot that fails is never used; the ring keeps its previous state).
    bool written = false;
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        KeepSlotBlockOf(ExpectedObjectFileBytes());
        BeginWriteBufferInto(g_slotBlock, g_slotBlockSize);
        WriteSlotContent();
        written = FlushWriteBuffer(file);
        // CloseHandle stands first so that the handle is closed even when the flush failed.
        written = CloseHandle(file) && written;
    }
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
    if (!written) {
        TurnUndoOff(GetLocalizedString(
            "An error was encountered while attempting to store the Undo state.  Your hard disk may be full."));
    }
    return written;
}

bool ReadUndoSlot(const char* path) {
    Document* doc = CurrentDocument;
    if (!doc || !doc->Settings) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    // In merge mode the slot's settings would be dropped and its shapes added to the design
    // instead of replacing it.
    ObjectReadMergeMode() = false;
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Cleared so that a version left from an earlier read cannot pass the check below if the
    // header is not read.
    g_Stream.ReadVersion = 0;
    ReadStreamHeader();
    // Taken before ReadSettingsBlock replaces the settings, so that undo and redo leave the user's
    // zoom alone.
    const float zoom = doc->Settings->zoom;
    bool read = !StreamDamaged() && g_Stream.ReadVersion == kNewestObjectVersion && ReadSettingsBlock();
    if (read && !doc->FirstLayer) {
        file.Close();
        SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
        TurnUndoOff(GetLocalizedString("An error was encountered while attempting to restore the Undo state.  The "
                                       "error occurred while attempting to reset the database."));
        return false;
    }
    if (read) {
        doc->Settings->zoom = zoom;
        // The layers are freed only once header and settings have been read, so a slot refused
        // earlier leaves the shapes in place.
        FreeDocumentLayers(doc);
        g_ObjectFiles.snapshotMode = true;
        ReadObjectRecords();
        g_ObjectFiles.snapshotMode = false;
        RefreshShapesAfterLoad();
    }
    file.Close();
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
    if (read) {
        DesignReplaced();
    }
    return read;
}

bool UndoMenuText(char* text, size_t size) {
    const bool enabled = RingIsSet() && CountRingSteps(g_Undo.undoOldest, g_Undo.undoCurrent) >= 2;
    if (enabled) {
        // At slot 3 the change to undo is the one that led from slot 2 to 3, so its label is on
        // slot 2.
        snprintf(text, size, "%s %s\tCtrl+Z", GetLocalizedString("&Undo"),
                 g_Undo.undoLabels[PreviousSlot(g_Undo.undoCurrent)]);
    } else {
        snprintf(text, size, "%s\tCtrl+Z", GetLocalizedString("&Undo"));
    }
    return enabled;
}

bool RedoMenuText(char* text, size_t size) {
    const bool enabled = RingIsSet() && CountRingSteps(g_Undo.undoCurrent, g_Undo.undoNewest) >= 2;
    if (enabled) {
        // Redo repeats the change that leaves the current slot, so the label is the current slot's
        // own.
        snprintf(text, size, "%s %s\tCtrl+Y", GetLocalizedString("&Redo"), g_Undo.undoLabels[g_Undo.undoCurrent]);
    } else {
        snprintf(text, size, "%s\tCtrl+Y", GetLocalizedString("&Redo"));
    }
    return enabled;
}

} // namespace workshop
