// Saving and opening whole design files: the temporary file and checked writes of a save, and the
// load that reads a file into the design while its previous content is held apart, converts older
// versions and runs the regeneration passes.
#include "io/design_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/addon_blocks.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/language.h"
#include "core/layers.h"
#include "core/measurement_defaults.h"
#include "core/memory.h"
#include "core/message_box.h"
#include "core/needs_exchange.h"
#include "core/needs_materials.h"
#include "core/needs_navigation.h"
#include "core/needs_plan_view.h"
#include "core/needs_rooms.h"
#include "core/needs_scene.h"
#include "core/needs_shell.h"
#include "core/needs_site.h"
#include "core/view_projection.h"
#include "io/byte_stream.h"
#include "io/design_files_ids.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/old_designs.h"
#include "io/old_side_records.h"
#include "io/saved_view_records.h"
#include "io/settings_images.h"
#include "io/stream_modes.h"
#include "io/terrain_grid.h"

namespace {

constexpr int32_t kConversionNoticeVersion = 10700;
constexpr int32_t kFirstVersionWithAddonBlocks = 10500;
constexpr int32_t kFirstVersionWithNewFormats = 10900;
constexpr int32_t kFirstVersionWithPalettes = 11000;
constexpr int32_t kFirstVersionWithTerrain = 11400;
constexpr int32_t kFirstVersionWithSun = 11420;
constexpr WORD kTopViewCommand = 5149;
constexpr int16_t kFloorPlan = 1;
constexpr int32_t kPaperModelFirstTemplate = 10;
constexpr int16_t kOldImperialFormatBits = 0x61;
constexpr int16_t kOldMetricFormatBits = 2;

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

void WriteDesignBody() {
    WriteFileVersionHeader();
    WriteDesignSettingsBlock();
    WriteFloorsAndObjects();
    WriteAddonDataBlocks();
    WriteSavedViews();
    WriteDesignPalettes(g_Stream.WriteVersion);
    WriteElevationLayer();
    WriteTerrainGrid();
    WriteSunSettings();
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
                                     g_App.planViewWindow, ConversionNoticeProc, 0);
    if (notice) {
        ShowWindow(notice, SW_SHOW);
        UpdateWindow(notice);
    }
    return notice;
}

// What a load changes besides the design: the view rotation, the terrain counts and the
// topography state. A refused load gives them back.
struct ProgramStateBeforeLoad {
    ViewProjection view;
    int32_t terrainGridSize[2];
    uint8_t topographyFileMissing;
};

// Takes the content a load replaces out of the design, which then starts empty; the window's own
// fields (its windows, path, undo ring and add-on categories) stay.
void DetachDesignContent(Document* doc) {
    doc->firstLayer = doc->activeLayer = doc->viewLayer = nullptr;
    doc->topoLayer = nullptr;
    doc->elevEditLayer = nullptr;
    doc->settings = nullptr;
    doc->addOnBlocks = nullptr;
    doc->textureNames = nullptr;
    doc->savedViews = nullptr;
    doc->palettes = nullptr;
    doc->terrainGrid = nullptr;
}

// Frees design content that is held apart from any window: it is made the current design for the
// duration, so that every release reaches its own lists.
void FreeDesignContent(Document* content) {
    Document* current = g_App.currentDocument;
    g_App.currentDocument = content;
    while (content->firstLayer) {
        FreeLayer(content->firstLayer);
    }
    FreeLayer(content->topoLayer);
    FreeLayer(content->elevEditLayer);
    FreeAddonDataBlocks();
    FreeTextureNames();
    FreeSavedViews();
    FreeAllPalettes();
    FreeRecord(content->settings);
    FreeRecord(content->terrainGrid);
    DetachDesignContent(content);
    g_App.currentDocument = current;
}

// The design read from the file takes the window's place. The add-on blocks read join those the
// design had (a block of the same add-on replaced), and the design keeps its palettes, saved views
// and elevation layer where the file has none; everything else it held is freed.
void KeepLoadedDesign(Document* doc, const Document& previous, int32_t version) {
    Document old = {};
    old.firstLayer = previous.firstLayer;
    old.topoLayer = previous.topoLayer;
    old.settings = previous.settings;
    old.textureNames = previous.textureNames;
    old.terrainGrid = previous.terrainGrid;
    if (doc->elevEditLayer) {
        old.elevEditLayer = previous.elevEditLayer;
    } else {
        doc->elevEditLayer = previous.elevEditLayer;
    }
    if (doc->savedViews) {
        old.savedViews = previous.savedViews;
    } else {
        doc->savedViews = previous.savedViews;
    }
    if (version >= kFirstVersionWithPalettes) {
        old.palettes = previous.palettes;
    } else {
        doc->palettes = previous.palettes;
    }
    // The old settings stay with the old content until the lists that need them are freed.
    AddonDataBlock* read = doc->addOnBlocks;
    doc->addOnBlocks = previous.addOnBlocks;
    while (read) {
        AddonDataBlock* next = read->next;
        SetAddonDataBlock(read->bytes, read->size, read->addonId);
        FreeRecord(read);
        read = next;
    }
    FreeDesignContent(&old);
}

// Settings of older files and of designs opened while the preferences ask for the new-plan units.
void FixLoadedSettings(DesignSettings* s, int32_t version) {
    const MeasurementDefaults& defaults = g_MeasurementDefaults;
    if (defaults.ForceNewPlanDefaults) {
        s->UnitSystem = defaults.DefaultToImperial ? kUnitSystemImperial : kUnitSystemMetric;
        if (s->UnitSystem == kUnitSystemImperial) {
            s->ImperialFormat = defaults.ImperialFormat;
        } else {
            s->MetricFormat = defaults.MetricFormat;
        }
    } else if (version < kFirstVersionWithNewFormats) {
        s->ImperialFormat |= kOldImperialFormatBits;
        s->MetricFormat |= kOldMetricFormatBits;
        s->AngleFormat = 0;
    }
    if (version < kFirstVersionWithNewFormats) {
        // Older files measured the sun's azimuth from another direction.
        s->SunAzimuth -= 90.0f;
        if (s->SunAzimuth < 0.0f) {
            s->SunAzimuth = 360.0f + s->SunAzimuth;
        }
    }
}

// Reads the settings and every section the version holds. False when the file is damaged, cut
// short or a section does not end where it should.
bool ReadDesignBody(int32_t version) {
    DesignSettings* settings =
        version == kCurrentStreamVersion ? ReadDesignSettingsBlock() : LoadSettingsImage(version);
    if (!settings || StreamDamaged()) {
        return false;
    }
    FixLoadedSettings(settings, version);
    if (!ReadLayersAndObjects()) {
        return false;
    }
    if (version >= kFirstVersionWithAddonBlocks && !ReadAddonDataBlocks()) {
        return false;
    }
    if (!ReadSavedViews() || !ReadDesignPalettes(version)) {
        return false;
    }
    if (version >= kFirstVersionWithTerrain && (!ReadElevationLayer() || !ReadTerrainGrid())) {
        return false;
    }
    if (version >= kFirstVersionWithSun && !ReadSunSettings()) {
        return false;
    }
    return !StreamDamaged();
}

bool HasThreeFloors() {
    return FindLayerByName(kFirstFloorName) && FindLayerByName(kSecondFloorName) && FindLayerByName(kThirdFloorName);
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
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        Layer* floor = FindLayerByName(name);
        if (floor && floor->Active && floor->Visible) {
            doc->activeLayer = floor;
            break;
        }
    }
    if (g_App.frameWindow) {
        SendMessageA(g_App.frameWindow, WM_COMMAND, kTopViewCommand, 0);
    }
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
    ApplyDefaultReflectionMaterials();
    doc->settings->NavigationMode = 1;
    ReadScreenColorSettings();
    SetCurrentPlan(kFloorPlan);
}

} // namespace

bool SaveDesignFile(const char* path) {
    g_Stream.WriteVersion = kCurrentStreamVersion;
    g_App.saveFailed = 1;
    Document* doc = g_App.currentDocument;
    if (!doc || !path || !path[0]) {
        return false;
    }
    char temporary[MAX_PATH] = "";
    HANDLE file = TargetIsProtected(path) ? INVALID_HANDLE_VALUE : CreateFileBesideTarget(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        ShowSaveErrorMessage();
        return false;
    }
    BeginWriteBuffer();
    WriteDesignBody();
    bool written = FlushWriteBuffer(file);
    written = FlushFileBuffers(file) && written;
    written = CloseHandle(file) && written;
    // Only a file written whole replaces the target; the old file stays until then.
    written = written && MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!written) {
        DeleteFileA(temporary);
        ShowSaveErrorMessage();
        return false;
    }
    if (doc->settings) {
        doc->settings->Modified = 0;
    }
    g_App.saveFailed = 0;
    return true;
}

bool LoadDesignFile(const char* path) {
    g_App.paperModelTemplateNumber = kPaperModelFirstTemplate;
    Document* doc = g_App.currentDocument;
    if (!doc || !g_App.planViewWindow || !path) {
        return false;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    EndStatusProgress();
    // The whole run reads the file as a design of its own: no read mode of another reader applies.
    ModeScope noInsert(&g_Modes.InsertMode, false);
    ModeScope noTopography(&g_Modes.TopographyMode, false);
    g_Stream.EndOfData = false;
    g_Stream.FileHandle = file;
    LoadFileIntoBuffer(file);
    ReadStreamHeader();
    const int32_t version = g_Stream.ReadVersion;
    if (StreamDamaged() || !IsAcceptedDesignVersion(version)) {
        ReleaseReadBuffer();
        CloseHandle(file);
        g_Stream.FileHandle = nullptr;
        g_Stream.EndOfData = false;
        ShowDamagedFileMessage();
        return false;
    }
    HWND notice = version == kConversionNoticeVersion ? ShowConversionNotice() : nullptr;

    const Document previous = *doc;
    const ProgramStateBeforeLoad state = {g_ViewProjection,
                                          {g_App.terrainGridSize[0], g_App.terrainGridSize[1]},
                                          g_App.topographyFileMissing};
    DetachDesignContent(doc);
    bool loaded = ReadDesignBody(version);
    ReleaseReadBuffer();
    CloseHandle(file);
    g_Stream.FileHandle = nullptr;
    g_Stream.EndOfData = false;
    if (loaded) {
        ConvertOlderDesign(doc->settings, version);
        g_Stream.EndOfData = false;
        loaded = HasThreeFloors();
    }
    if (!loaded) {
        FreeOldSideRecords(nullptr);
        FreeDesignContent(doc);
        *doc = previous;
        g_ViewProjection = state.view;
        g_App.terrainGridSize[0] = state.terrainGridSize[0];
        g_App.terrainGridSize[1] = state.terrainGridSize[1];
        g_App.topographyFileMissing = state.topographyFileMissing;
        if (notice) {
            DestroyWindow(notice);
        }
        EndStatusProgress();
        ShowDamagedFileMessage();
        return false;
    }
    KeepLoadedDesign(doc, previous, version);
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
