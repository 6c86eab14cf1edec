// Saving and opening whole design files: the temporary file and checked writes of a save, and the
// load that reads a file into the design while its previous content is held apart, converts older
// versions and runs the regeneration passes.
#include "io/design_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/design_body.h"
#include "io/design_files_ids.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/old_designs.h"
#include "io/old_side_records.h"
#include "io/settings_images.h"
#include "io/stream_modes.h"
#include "io/sun_position.h"
#include "io/terrain_grid.h"

namespace {

constexpr int32_t kConversionNoticeVersion = 10700;
constexpr int32_t kFirstVersionWithTerrain = 11400;
constexpr WORD kTopViewCommand = IDM_TOP_VIEW;
constexpr int16_t kFloorPlan = 1;
constexpr int32_t kPaperModelFirstTemplate = 10;

void ShowSaveErrorMessage() {
    ShowMessageBox(nullptr,
                   "An error was encountered while attempting to save this file.  Make sure this file's attributes "
                   "are not set to Read Only, and that the file location is not located on a Read Only device.\n\n"
                   "Use the Save As menu option to save this file in a different location.",
                   "File Save Error", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// Saving.

// The folder part of a path ("." for a bare file name).
void FolderOfPath(const char* path, char* folder, size_t size) {
    lstrcpynA(folder, path, (int)size);
    char* slash = strrchr(folder, '\\');
    char* forward = strrchr(folder, '/');
    if (forward && (!slash || forward > slash)) {
        slash = forward;
    }
    if (!slash) {
        lstrcpynA(folder, ".", (int)size);
    } else if (slash == folder || slash[-1] == ':') {
        slash[1] = '\0';
    } else {
        *slash = '\0';
    }
}

// A target that cannot be replaced: a read-only file or a folder.
bool TargetIsProtected(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0;
}

// Creates a new file beside the target to write the design into; INVALID_HANDLE_VALUE when the
// folder does not take one.
HANDLE CreateFileBesideTarget(const char* path, char* temporary) {
    char folder[MAX_PATH];
    FolderOfPath(path, folder, sizeof folder);
    if (!GetTempFileNameA(folder, "QRO", 0, temporary)) {
        return INVALID_HANDLE_VALUE;
    }
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DeleteFileA(temporary);
    }
    return file;
}

// Loading.

INT_PTR CALLBACK ConversionNoticeProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetWindowTextA(dialog, GetLocalizedString("File Conversion In Progress..."));
        SetDlgItemTextA(dialog, IDC_FILE_CONVERSION_TEXT,
                        GetLocalizedString("This design file requires conversion to a newer format.\n\n"
                                           "Please wait... this process may take several minutes."));
        return TRUE;
    }
    return FALSE;
}

HWND ShowConversionNotice() {
    HWND notice = CreateDialogParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_FILE_CONVERSION),
                                     PlanViewWindow(), ConversionNoticeProc, 0);
    if (notice) {
        ShowWindow(notice, SW_SHOW);
        UpdateWindow(notice);
    }
    return notice;
}

// The conversions that finish the reading of an older file: its terrain objects and topography
// file, and the old default ground colour.
void ConvertOlderDesign(DesignSettings* s, int32_t version) {
    if (version < kFirstVersionWithTerrain) {
        ConvertOldTerrainObjects();
        LoadTopographyFile(s->TopographyPath);
    }
    if (s->RenderColor.Red == 0 && s->RenderColor.Green == 192 && s->RenderColor.Blue == 0) {
        s->RenderColor = {0x5F5F, 0x8F8F, 0x2F2F};
    }
}

// The passes that rebuild what is derived from a design that was read.
void RunRegenerationPasses(Document* doc, int32_t version) {
    MakeFirstShownFloorCurrent(doc);
    RunFrameCommand(kTopViewCommand);
    MergeTopViewLayers();
    ImportElevationAddonBlock();
    ConvertOldSunBlock();
    if (version < kFirstVersionWithTerrain) {
        BuildRoomSetsAllFloors();
        ImportOldWallSidesAllFloors();
        KeyRoomWallSidesAllFloors();
        RebuildRoomsAllFloors(doc->firstLayer);
        RefreshRoomDataAllFloors();
        doc->settings->DimensionColor = {0, 0, 0};
    }
    AssignReflectionMaterials();
    doc->settings->NavigationMode = 1;
    ReadScreenColorSettings();
    SetCurrentPlan(kFloorPlan);
}

} // namespace

bool WriteStreamToFileSafely(const char* path, void (*writeContent)(), int32_t expectedBytes) {
    char temporary[MAX_PATH] = "";
    HANDLE file = path && path[0] ? CreateFileBesideTarget(path, temporary) : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    BeginWriteBuffer(expectedBytes);
    writeContent();
    bool written = FlushWriteBuffer(file);
    written = FlushFileBuffers(file) && written;
    written = CloseHandle(file) && written;
    // Only a file written whole replaces the target; the old file stays until then.
    written = written && MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        DeleteFileA(temporary);
    }
    return written;
}

bool WriteStreamToWorkFiles(const char* path, const char* copyPath, void (*writeContent)(), uint8_t* block,
                            int32_t capacity) {
    if (!path || !path[0]) {
        return false;
    }
    BeginWriteBufferInto(block, capacity);
    writeContent();
    const bool written = WriteBufferOverFile(path);
    if (written && copyPath && copyPath[0]) {
        WriteBufferOverFile(copyPath);
    }
    DropWriteBuffer();
    return written;
}

bool WriteStreamToFileOrWarn(const char* path, void (*writeContent)()) {
    if (!path || !path[0] || TargetIsProtected(path) || !WriteStreamToFileSafely(path, writeContent)) {
        ShowSaveErrorMessage();
        return false;
    }
    return true;
}

bool SaveDesignFile(const char* path) {
    g_Stream.WriteVersion = kCurrentStreamVersion;
    g_App.saveFailed = 1;
    Document* doc = g_App.currentDocument;
    if (!doc || !path || !path[0]) {
        return false;
    }
    // The file holds the design as it stands once saved, unchanged-since-saved included, so two
    // saves of one design give the same bytes; a failed save leaves the design still changed.
    const int32_t modified = doc->settings ? doc->settings->Modified : 0;
    if (doc->settings) {
        doc->settings->Modified = 0;
    }
    if (!WriteStreamToFileOrWarn(path, WriteDesignBody)) {
        if (doc->settings) {
            doc->settings->Modified = modified;
        }
        return false;
    }
    g_App.saveFailed = 0;
    return true;
}

bool LoadDesignFile(const char* path) {
    g_App.paperModelTemplateNumber = kPaperModelFirstTemplate;
    Document* doc = g_App.currentDocument;
    if (!doc || !PlanViewWindow() || !path) {
        return false;
    }
    FileReadScope fileRead(path);
    if (!fileRead.Opened()) {
        return false;
    }
    EndStatusProgress();
    // The whole run reads the file as a design of its own: no read mode of another reader applies.
    ModeScope noInsert(&g_Modes.InsertMode, false);
    ModeScope noTopography(&g_Modes.TopographyMode, false);
    ReadStreamHeader();
    const int32_t version = g_Stream.ReadVersion;
    if (StreamDamaged() || !IsAcceptedDesignVersion(version)) {
        fileRead.Close();
        ShowDamagedFileMessage();
        return false;
    }
    HWND notice = version == kConversionNoticeVersion ? ShowConversionNotice() : nullptr;

    HeldDesign held;
    HoldDesignContent(doc, &held);
    bool loaded = ReadDesignBody(version, true);
    fileRead.Close();
    if (loaded) {
        ConvertOlderDesign(doc->settings, version);
        g_Stream.EndOfData = false;
        loaded = HasThreeFloors();
    }
    if (!loaded) {
        FreeOldSideRecords(nullptr);
        RestoreHeldDesign(doc, held);
        if (notice) {
            DestroyWindow(notice);
        }
        EndStatusProgress();
        ShowDamagedFileMessage();
        return false;
    }
    KeepReadDesign(doc, held, version, true);
    RunRegenerationPasses(doc, version);
    FreeOldSideRecords(nullptr);
    RedrawDesignViews();
    RebuildPaletteBar();
    Rebuild3DScene();
    if (notice) {
        DestroyWindow(notice);
    }
    EndStatusProgress();
    return true;
}
