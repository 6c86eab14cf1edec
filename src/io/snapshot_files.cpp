// Undo and recovery snapshots: writing one whole or not at all, the recovery copy that follows
// it, and reading one into the open design in place of its content.
#include "io/snapshot_files.h"

#include <windows.h>

#include <cstring>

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
#include "io/stream_modes.h"
#include "io/undo_ring.h"

namespace {

constexpr int32_t kMaxStoredPath = MAX_PATH - 1;

// Bytes of the last snapshot written. The next one is about as large: its buffer is made that
// large (and a little more) at once, instead of growing by steps that each copy what was written.
int32_t g_lastSnapshotBytes = 0;

void WriteSnapshotContent() {
    const Document* doc = g_App.currentDocument;
    const char* path = doc && doc->path ? doc->path : "";
    const int32_t length = (int32_t)strlen(path);
    StreamWriteInt32(length);
    StreamWrite(path, length);
    WriteDesignBody();
    g_lastSnapshotBytes = g_Stream.Position;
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
        written = WriteStreamToWorkFiles(path, recovery, WriteSnapshotContent,
                                         g_lastSnapshotBytes + g_lastSnapshotBytes / 8);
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
    char recovery[MAX_PATH];
    char copy[MAX_PATH];
    if (!path || !RecoveryFilePath(g_App.currentDocument, recovery, sizeof recovery) ||
        lstrlenA(recovery) + 4 >= MAX_PATH) {
        return;
    }
    lstrcpynA(copy, recovery, MAX_PATH);
    lstrcpyA(copy + lstrlenA(copy) - 4, ".tmp");
    // A copy cut short by a full disk must not replace the last good recovery file.
    if (CopyFileA(path, copy, FALSE) &&
        MoveFileExA(copy, recovery, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return;
    }
    DeleteFileA(copy);
}

bool ReadSnapshotIntoDesign(const char* path, bool keepZoom) {
    Document* doc = g_App.currentDocument;
    if (!doc || !path) {
        return false;
    }
    FileReadScope fileRead(path);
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
    UpdateRecoveryCopy(path);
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
