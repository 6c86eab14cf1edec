// Undo and recovery snapshots: writing one whole or not at all, the recovery copy that follows
// it, and reading one into the open design in place of its content.
#include "io/snapshot_files.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/shared_attributes.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/elevation_layer.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "io/byte_stream.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "io/object_records.h"
#include "io/side_file_write.h"
#include "io/stream_modes.h"
#include "io/undo_ring.h"

namespace {

constexpr int32_t kMaxStoredPath = MAX_PATH - 1;

// Bytes of the last snapshot written. The next one is about as large.
int32_t g_lastSnapshotBytes = 0;

// The block every snapshot is encoded into, kept from one step to the next: a block made anew
// for each step (or grown by steps that each copy what was written) costs more to map in than the
// encoding itself. Scratch outside the design's records, it lives as long as the program.
uint8_t* g_snapshotBlock = nullptr;
int32_t g_snapshotBlockSize = 0;

// Bytes of the snapshot the last read loaded into the block and that are still there; -1 when
// the block holds no snapshot read whole.
int32_t g_readSnapshotBytes = -1;

// The block made large enough for the next snapshot, about as large as the last one.
void KeepSnapshotBlock() {
    const int64_t wanted = std::min<int64_t>((int64_t)g_lastSnapshotBytes + g_lastSnapshotBytes / 8, INT32_MAX);
    if (wanted <= g_snapshotBlockSize) {
        return;
    }
    if (g_snapshotBlock) {
        VirtualFree(g_snapshotBlock, 0, MEM_RELEASE);
    }
    // A little beyond the last snapshot, so that a design that grows by a few objects keeps it.
    g_snapshotBlock = static_cast<uint8_t*>(VirtualAlloc(nullptr, (SIZE_T)wanted, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    g_snapshotBlockSize = g_snapshotBlock ? (int32_t)wanted : 0;
}

void WriteSnapshotContent() {
    const Document* doc = g_App.currentDocument;
    const char* path = doc && doc->path ? doc->path : "";
    const int32_t length = (int32_t)strlen(path);
    StreamWriteInt32(length);
    StreamWrite(path, length);
    WriteDesignBody();
    g_lastSnapshotBytes = g_Stream.Position;
}

// Whether the side thread made the room of the slot file being written (a file that did not exist).
bool g_slotRoomMade = false;

// The snapshot encoded while the side thread makes the room of a new slot file, and that room then
// waited for, so that the snapshot is written over it.
void WriteSnapshotContentBesideRoom() {
    WriteSnapshotContent();
    g_slotRoomMade = FinishSideFileWrite();
}

// The path a snapshot carries; a longer one than a path can be is kept to its first 259 bytes.
bool ReadStoredPath(char* name) {
    name[0] = '\0';
    const int32_t length = ReadInt32Value();
    if (StreamDamaged() || length < 0 || length > StreamBytesLeft()) {
        return false;
    }
    const int32_t kept = length < kMaxStoredPath ? length : kMaxStoredPath;
    StreamRead(name, kept);
    name[kept] = '\0';
    StreamSkip(length - kept);
    return !StreamDamaged();
}

// Reads the header and body of the snapshot the stream was opened on into the held-apart design.
bool ReadSnapshotBody(char* name) {
    ModeScope noInsert(&g_Modes.InsertMode, false);
    ModeScope noTopography(&g_Modes.TopographyMode, false);
    bool read = ReadStoredPath(name);
    if (read) {
        ReadStreamHeader();
        // Snapshots are written at one version only; anything else is not ours.
        read = !StreamDamaged() && g_Stream.ReadVersion == kCurrentStreamVersion &&
               ReadDesignBody(kCurrentStreamVersion, false);
    }
    return read;
}

// The snapshot's bytes written over the current design's recovery file; a copy that fails for
// want of room leaves the last recovery file as it was.
void WriteRecoveryCopy(const uint8_t* bytes, int32_t count) {
    char recovery[MAX_PATH];
    if (RecoveryFilePath(g_App.currentDocument, recovery, sizeof recovery)) {
        WriteBytesOverFile(recovery, bytes, count);
    }
}

} // namespace

bool SaveUndoFile(const char* path) {
    g_Stream.WriteVersion = kCurrentStreamVersion;
    if (!g_App.currentDocument) {
        return false;
    }
    // A step stored while the elevation view lends its annotation layer still holds every floor.
    FloorsInPlaceScope floors;
    // The recovery copy is written from the same bytes, and only after the snapshot was written
    // whole.
    char recovery[MAX_PATH];
    if (!RecoveryFilePath(g_App.currentDocument, recovery, sizeof recovery)) {
        recovery[0] = '\0';
    }
    bool written;
    {
        WaitCursor wait;
        KeepSnapshotBlock();
        g_readSnapshotBytes = -1;
        // A slot the ring has not reached before has no file yet; growing a new file to a
        // snapshot's size takes longer than the encoding, so its room is made beside it (nothing
        // for a slot whose file exists, and asking on the side costs the step less than asking
        // first). The room is zeros in a slot no step refers to until the snapshot is written
        // over it.
        g_slotRoomMade = false;
        if (g_lastSnapshotBytes > 0) {
            StartSideFileWrite(path, nullptr, g_lastSnapshotBytes);
        }
        written = WriteStreamToWorkFiles(path, recovery, WriteSnapshotContentBesideRoom, g_snapshotBlock,
                                         g_snapshotBlockSize);
        // Nothing is left running past the step, even when the write stopped before the encoding.
        FinishSideFileWrite();
        // The room of a step that was not stored goes with it, as a file the write made would.
        if (!written && g_slotRoomMade) {
            DeleteFileA(path);
        }
    }
    if (!written) {
        ShowMessageBox(
            nullptr,
            "An error was encountered while attempting to store the Undo state.  Your hard disk may be full.",
            g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        g_App.undoDisabled = 1;
        return false;
    }
    return true;
}

void UpdateRecoveryCopy(const char* path) {
    if (!path) {
        return;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    LARGE_INTEGER size = {};
    std::vector<uint8_t> bytes;
    DWORD read = 0;
    bool whole = GetFileSizeEx(file, &size) && size.QuadPart < INT32_MAX;
    if (whole) {
        bytes.resize((size_t)size.QuadPart);
        whole = bytes.empty() || (ReadFile(file, bytes.data(), (DWORD)bytes.size(), &read, nullptr) &&
                                  read == (DWORD)bytes.size());
    }
    CloseHandle(file);
    // Only a snapshot read whole is copied.
    if (whole) {
        WriteRecoveryCopy(bytes.data(), (int32_t)bytes.size());
    }
}

bool ReadSnapshotIntoDesign(const char* path, bool keepZoom) {
    Document* doc = g_App.currentDocument;
    if (!doc || !path) {
        return false;
    }
    g_readSnapshotBytes = -1;
    FileReadScope fileRead(path, g_snapshotBlock, g_snapshotBlockSize);
    if (!fileRead.Opened()) {
        return false;
    }
    // The zoom and the elevation view are the user's view of the design, not part of an edit: a
    // step stored before the elevation was shown must not take the view away from under its
    // window's tabs.
    keepZoom = keepZoom && doc->settings;
    const float planZoom = keepZoom ? doc->settings->PlanZoom : 0.0f;
    const float printZoom = keepZoom ? doc->settings->PrintZoom : 0.0f;
    float elevationView[4] = {};
    uint8_t elevationShown = 0;
    if (keepZoom) {
        memcpy(elevationView, doc->settings->ElevationView, sizeof elevationView);
        elevationShown = doc->settings->ElevationViewShown;
    }
    char name[MAX_PATH];
    HeldDesign held;
    HoldDesignContent(doc, &held);
    bool read = ReadSnapshotBody(name);
    fileRead.Close();
    read = read && HasThreeFloors();
    if (!read) {
        RestoreHeldDesign(doc, held);
        return false;
    }
    g_readSnapshotBytes = fileRead.BlockBytes();
    KeepReadDesign(doc, held, kCurrentStreamVersion, false);
    if (keepZoom) {
        doc->settings->PlanZoom = planZoom;
        doc->settings->PrintZoom = printZoom;
        memcpy(doc->settings->ElevationView, elevationView, sizeof elevationView);
        doc->settings->ElevationViewShown = elevationShown;
    }
    lstrcpynA(doc->storedName, name, sizeof doc->storedName);
    MakeFirstShownFloorCurrent(doc);
    return true;
}

bool LoadUndoFile(const char* path) {
    Document* doc = g_App.currentDocument;
    if (!doc || !PlanViewWindow() || !path) {
        return false;
    }
    if (!doc->firstLayer) {
        ShowMessageBox(
            nullptr,
            "An error was encountered while attempting to restore the Undo state.  The error occurred "
            "while attempting to reset the database.",
            g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        g_App.undoDisabled = 1;
        return false;
    }
    {
        WaitCursor wait;
        if (!ReadSnapshotIntoDesign(path, true)) {
            return false;
        }
    }
    // The recovery copy is written from the bytes just read, when they are still at hand.
    if (g_readSnapshotBytes >= 0) {
        WriteRecoveryCopy(g_snapshotBlock, g_readSnapshotBytes);
    } else {
        UpdateRecoveryCopy(path);
    }
    RefreshAfterSnapshot(false);
    return true;
}

void RefreshAfterSnapshot(bool recovered) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kCommandRecomputeExtents, nullptr);
    if (doc->statusWindow) {
        RedrawWindow(doc->statusWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    BeginWallFitBatch();
    for (PlanObject* obj = doc->activeLayer ? doc->activeLayer->FirstObject : nullptr; obj; obj = obj->Next) {
        if (recovered && obj->Kind == ObjectKind::Wall) {
            FitWallAttachments(obj);
        } else if (obj->Kind == ObjectKind::IslandCabinet) {
            RegenerateCabinet(obj);
        }
    }
    EndWallFitBatch();
    s->Modified = 1;
    if (!recovered) {
        DeselectFilteredObjects(s);
    }
    RefreshWorkingElevation(doc->settings, doc->firstLayer);
    UpdatePropertyPanel(1);
    RebuildPaletteBar();
    RebuildPlantBar();
    Rebuild3DScene();
    SetActivePlanLayerMask();
    RedrawDesignViews();
    if (!recovered) {
        ComputeSceneExtents();
        PositionCutawayThumb();
    }
}
