// The terrain grid section and the old topography files.
#include "io/terrain_grid.h"

#include <windows.h>

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/content_files.h"
#include "io/design_sections.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "io/settings_images.h"
#include "io/stream_modes.h"

namespace {

constexpr int32_t kTopographyVersionWithSettings = 8000;
constexpr int32_t kTopographyVersion = 9000;
constexpr int32_t kTopographyBodyVersion = 10800;
constexpr int32_t kTopographyPlanBits = 128;

// Heights of a grid of `rows` by `columns` cells; 0 when the counts give no grid.
int64_t GridNodes(int32_t rows, int32_t columns) {
    if (rows <= 0 || columns <= 0) {
        return 0;
    }
    return ((int64_t)rows + 1) * ((int64_t)columns + 1);
}

void ShowTopographyFileMessage() {
    ShowMessageBox(nullptr, "This file has been damaged, or was created by a more recent version of Quarn Gradova.",
                   "File Error - Unrecognized Format", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// The design stops naming a topography file once it was converted or found missing.
void ForgetTopographyFile(DesignSettings* settings) {
    settings->TopographyPath[0] = '\0';
}

// Reads the body of a topography file into the design's topography layer; false when it is
// damaged.
bool ReadTopographyBody(int32_t fileVersion) {
    const int32_t keptVersion = g_Stream.ReadVersion;
    bool read = false;
    {
        ModeScope topography(&g_Modes.TopographyMode);
        ModeScope insert(&g_Modes.InsertMode);
        g_Stream.ReadVersion =
            fileVersion == kTopographyVersionWithSettings ? kTopographyBodyVersion : ReadInt32();
        // The body is read in the layout of a design version; any other number is no body.
        if (IsAcceptedDesignVersion(g_Stream.ReadVersion)) {
            read = ReadLayersAndObjects() && !StreamDamaged();
        }
    }
    g_Stream.ReadVersion = keptVersion;
    return read;
}

// Keeps the topography objects of the converted layer (deselected) and drops the rest.
void KeepTopographyObjects(Layer* layer) {
    PlanObject* obj = layer->FirstObject;
    while (obj) {
        PlanObject* next = obj->Next;
        if (obj->Kind != ObjectKind::Topography) {
            DeletePlanObject(obj);
        }
        obj = next;
    }
    SetSelectionOnFloor(layer, kDeselectObjects, 0);
}

void MoveTopographyToFirstFloor(Layer* layer, const DesignSettings* settings) {
    Layer* first = FindLayerByName(kFirstFloorName);
    if (!first) {
        return;
    }
    while (PlanObject* obj = layer->FirstObject) {
        obj->Elevation = DisplayUnitsToPlan(obj->LineWidth, settings, false);
        obj->PlanBits = kTopographyPlanBits;
        if (obj->Subkind == kSubkindOldTopography) {
            obj->Subkind = kSubkindBuildingPad;
        }
        MoveObjectToFloor(obj, first);
    }
}

} // namespace

bool ReadTerrainGrid() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return false;
    }
    StreamReadFloat(&s->TerrainPatchSize);
    StreamReadFloat(&s->LotWidth);
    StreamReadFloat(&s->LotDepth);
    StreamReadInt16(&s->LotSizeUnit);
    StreamReadFloat(&s->BoundsMinX);
    StreamReadFloat(&s->BoundsMaxX);
    StreamReadFloat(&s->BoundsMinZ);
    StreamReadFloat(&s->BoundsMaxZ);
    const int32_t rows = ReadInt32Value();
    const int32_t columns = ReadInt32Value();
    if (StreamDamaged()) {
        return false;
    }
    g_App.terrainGridSize[0] = s->TerrainGridSize[0] = rows;
    g_App.terrainGridSize[1] = s->TerrainGridSize[1] = columns;
    const int64_t nodes = GridNodes(rows, columns);
    if (nodes == 0) {
        return true;
    }
    if (nodes * 4 > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    FreeRecord(doc->terrainGrid);
    doc->terrainGrid = static_cast<float*>(AllocRecord((size_t)nodes * sizeof(float), "TerrainGrid"));
    if (!doc->terrainGrid) {
        // Without a grid the design still reads on: the heights are passed over.
        StreamSkip((int32_t)(nodes * 4));
        return true;
    }
    for (int64_t i = 0; i < nodes; i++) {
        StreamReadFloat(&doc->terrainGrid[i]);
    }
    return !StreamDamaged();
}

void WriteTerrainGrid() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    StreamWriteFloat(s->TerrainPatchSize);
    StreamWriteFloat(s->LotWidth);
    StreamWriteFloat(s->LotDepth);
    StreamWriteInt16(s->LotSizeUnit);
    StreamWriteFloat(s->BoundsMinX);
    StreamWriteFloat(s->BoundsMaxX);
    StreamWriteFloat(s->BoundsMinZ);
    StreamWriteFloat(s->BoundsMaxZ);
    // The counts come from the design's own settings, which every grid allocation keeps in step
    // with its grid; the program-wide copy may belong to another open design.
    int32_t rows = s->TerrainGridSize[0];
    int32_t columns = s->TerrainGridSize[1];
    if (!doc->terrainGrid) {
        rows = columns = 0;
    }
    StreamWriteInt32(rows);
    StreamWriteInt32(columns);
    const int64_t nodes = doc->terrainGrid ? GridNodes(rows, columns) : 0;
    for (int64_t i = 0; i < nodes; i++) {
        StreamWriteFloat(doc->terrainGrid[i]);
    }
}

bool LoadTopographyFile(const char* path) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return false;
    }
    g_App.topographyFileMissing = 0;
    bool converted = false;
    if (PlanViewWindow() && path && path[0]) {
        char file[MAX_PATH];
        lstrcpynA(file, path, sizeof file);
        ResolveContentFile(file, sizeof file);
        // Only read: a file the topography program made read-only, or still holds open for
        // reading, converts like any other.
        HANDLE probe = CreateFileA(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // A missing file named by the settings leaves nothing to open; one the user picked is
        // still tried.
        bool nothingToOpen = false;
        if (probe == INVALID_HANDLE_VALUE) {
            g_App.topographyFileMissing = 1;
            lstrcpynA(g_App.missingTopographyFile, s->TopographyPath, sizeof g_App.missingTopographyFile);
            nothingToOpen = path == s->TopographyPath;
            ForgetTopographyFile(s);
        } else {
            CloseHandle(probe);
        }
        FreeLayer(doc->topoLayer);
        doc->topoLayer = nullptr;
        HANDLE handle = nothingToOpen ? INVALID_HANDLE_VALUE
                                      : CreateFileA(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                                    nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            AllocTerrainGrid();
            ForgetTopographyFile(s);
            return false;
        }
        // The file is read straight from its handle.
        const ByteStream kept = g_Stream;
        g_Stream.Buffered = false;
        g_Stream.ClipboardMode = false;
        g_Stream.EndOfData = false;
        g_Stream.FileHandle = handle;
        const int32_t version = ReadInt32Value();
        bool readable = !StreamDamaged() &&
                        (version == kTopographyVersionWithSettings || version == kTopographyVersion);
        if (readable) {
            readable = ReadTerrainGrid();
            if (version == kTopographyVersionWithSettings) {
                SkipSettingsImage(kTopographyBodyVersion);
            }
            readable = readable && !StreamDamaged();
        }
        if (readable) {
            RedrawDesignViews();
            doc->topoLayer = CreateLayer("TopoLayer", 1, 1, nullptr);
            if (doc->topoLayer) {
                readable = ReadTopographyBody(version);
                if (readable) {
                    KeepTopographyObjects(doc->topoLayer);
                    MoveTopographyToFirstFloor(doc->topoLayer, s);
                    converted = true;
                } else {
                    FreeLayerObjects(doc->topoLayer);
                }
            }
        }
        CloseHandle(handle);
        g_Stream.FileHandle = kept.FileHandle;
        g_Stream.Buffered = kept.Buffered;
        g_Stream.ClipboardMode = kept.ClipboardMode;
        g_Stream.EndOfData = kept.EndOfData;
        if (!readable) {
            ShowTopographyFileMessage();
            AllocTerrainGrid();
            ForgetTopographyFile(s);
            return false;
        }
    }
    ForgetTopographyFile(s);
    return converted;
}

namespace {

// More nodes than this are no lot a design draws: the area or the spacing is damaged.
constexpr double kMaxTerrainNodes = 16.0 * 1024 * 1024;

// Cells of `spacing` over the range: whole cells, one more when a part of a cell is left over;
// a range narrower than one cell gets none.
int32_t TerrainCells(float minimum, float maximum, float spacing) {
    const float range = maximum - minimum;
    const float cells = std::trunc(std::trunc(range) / spacing);
    const float covered = cells * spacing / range;
    return (int32_t)cells + (covered > 0.0f && covered < 1.0f ? 1 : 0);
}

} // namespace

void AllocTerrainGrid() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    FreeRecord(doc->terrainGrid);
    doc->terrainGrid = nullptr;
    int32_t rows = 0;
    int32_t columns = 0;
    const float spacing = s->TerrainPatchSize;
    const double zRange = (double)s->BoundsMaxZ - s->BoundsMinZ;
    const double xRange = (double)s->BoundsMaxX - s->BoundsMinX;
    // A spacing or area that is not a positive finite size gives no cells.
    if (spacing > 0.0f && std::isfinite(spacing) && zRange > 0.0 && xRange > 0.0 && std::isfinite(zRange) &&
        std::isfinite(xRange) && (zRange / spacing + 2.0) * (xRange / spacing + 2.0) <= kMaxTerrainNodes) {
        rows = TerrainCells(s->BoundsMinZ, s->BoundsMaxZ, spacing);
        columns = TerrainCells(s->BoundsMinX, s->BoundsMaxX, spacing);
    }
    g_App.terrainGridSize[0] = s->TerrainGridSize[0] = rows;
    g_App.terrainGridSize[1] = s->TerrainGridSize[1] = columns;
    const size_t nodes = ((size_t)rows + 1) * ((size_t)columns + 1);
    doc->terrainGrid = static_cast<float*>(AllocRecord(nodes * sizeof(float), "TerrainGrid"));
}
