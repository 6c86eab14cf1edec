// Scene records and faces: creation, release, attachment to the scene, and the placement of their
// heights on the floor, on the wall they belong to, or on the terrain.
#include "view3d/scene/scene_records.h"

#include <windows.h>

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/tessellation.h"
#include "view3d/window/render_pane.h"

namespace {

// No terrain value has been found under the record yet.
constexpr float kNoTerrainBase = 10000.0f;
// Pathways and fill regions lie this far above their base, so they do not fight with the floor.
constexpr float kRegionLift = 0.05f;
// Height of pathways and fill regions before the terrain drawer drapes them.
constexpr float kDrapedRegionHeight = -0.5f;

const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

float Display(float inches, const DesignSettings* settings) {
    return PlanUnitsToDisplay(inches, settings, false);
}

// Pathways, pathway surfaces, fill regions and ground fills: regions that lie on their base.
bool IsRegionKind(int16_t kind) {
    return kind == ObjectKind::Pathway || kind == ObjectKind::PathwaySurface ||
           kind == ObjectKind::FillRegion || kind == ObjectKind::GroundFill;
}

// Objects whose both faces are seen (slabs, stairs, railings, objects of the library ...).
bool IsTwoSidedKind(int16_t kind) {
    switch (kind) {
    case ObjectKind::Floor: case ObjectKind::LibraryObject: case ObjectKind::OpenPart:
    case ObjectKind::BarPart: case ObjectKind::PropertyLine: case ObjectKind::Pathway:
    case ObjectKind::PathwaySurface: case ObjectKind::Fence: case ObjectKind::FillRegion:
    case ObjectKind::GroundFill: case ObjectKind::RoomFloorSurface: case ObjectKind::Stairway:
    case ObjectKind::UprightMember: case ObjectKind::StairPanel: case ObjectKind::RoofPlane: case 60:
    case ObjectKind::SymbolPart: case ObjectKind::CutoutUnderside: case ObjectKind::PanelPart:
    case ObjectKind::VistaluxImagePlane: case ObjectKind::Cabinet: case ObjectKind::PlainPanelPart:
    case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet: case ObjectKind::OpeningCutout:
        return true;
    default:
        return kind >= 42 && kind <= 52;
    }
}

int16_t SidednessFor(const SceneRecord* record, const PlanObject* obj, const DesignSettings* settings) {
    if (IsTwoSidedKind(obj->Kind) || (obj->Kind == ObjectKind::Roof && obj->Option != 0)) {
        return 2;
    }
    if (record->recordClass == kSceneClassFraming && settings->ShowFraming) {
        return 2;
    }
    return 1;
}

// The kinds of a surface group (Subkind 170) whose parts stand at their own elevation.
bool AddsPartElevation(const PlanObject* part) {
    const int16_t kind = part->Kind;
    if (kind == ObjectKind::SolidPart) {
        const int32_t sub = part->Subkind;
        return sub == 170 || (sub >= 173 && sub <= 176);
    }
    return kind == ObjectKind::FloorUnderside || kind == ObjectKind::SideStrip || kind == ObjectKind::Floor ||
           kind == ObjectKind::ExcavatedTerrain || kind == ObjectKind::PlainPanelPart ||
           kind == ObjectKind::PoolPart;
}

// The base the record's heights are measured from, before the terrain is looked at.
float FloorBase(const SceneRecord* record, const PlanObject* root, const DesignSettings* settings) {
    const PlanObject* subject = record->subjectObject;
    if (root->Kind == ObjectKind::Wall) {
        if (subject && subject->Kind == ObjectKind::Accessory) {
            const OpeningRecord* opening = OpeningRecordOf(subject);
            return Display(record->baseElevation - (opening ? opening->height : 0.0f), settings);
        }
        if (subject && record->recordClass == kSceneClassWallCap && record->objectKind == ObjectKind::SolidPart) {
            return Display(record->baseElevation + root->Elevation, settings);
        }
        return Display(record->baseElevation, settings);
    }
    float base = Display(root->Elevation, settings);
    if (root->Kind == ObjectKind::Group && subject) {
        if (root->Subkind == kSubkindPoolGroup) {
            if (subject->Kind == ObjectKind::GeneratedMesh) {
                base = Display(subject->Elevation, settings);
            } else if (AddsPartElevation(subject)) {
                base += Display(subject->Elevation, settings);
            }
        } else if (root->Subkind == ObjectKind::CustomCeiling && subject->LinkedObject) {
            base += Display(subject->LinkedObject->Elevation, settings);
        }
    }
    return base;
}

// A view of the design's terrain grid for the height lookups of one record.
struct TerrainGrid {
    const float* heights;
    int32_t rows;
    int32_t columns;
    float minX, maxX, minZ, maxZ, spacing;

    float Node(int32_t row, int32_t column) const {
        return heights[(size_t)row * (size_t)(columns + 1) + (size_t)column];
    }
};

// The current design's grid, or false when it gives no terrain: no grid, no rows or columns (no
// node may be read then), a spacing that is no size, or heights that are all 0.
bool CurrentTerrain(TerrainGrid* grid) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!s || !doc->terrainGrid || IsTerrainFlat()) {
        return false;
    }
    *grid = {doc->terrainGrid, s->TerrainGridSize[0], s->TerrainGridSize[1], s->BoundsMinX, s->BoundsMaxX,
             s->BoundsMinZ, s->BoundsMaxZ, s->TerrainPatchSize};
    return grid->rows > 0 && grid->columns > 0 && grid->spacing > 0.0f;
}

// The terrain height (upward) at (x, z): interpolated in its cell inside the site; beside the site
// the height of the neighbouring row or column; 0 far outside it.
float TerrainHeight(const TerrainGrid& g, float x, float z) {
    float result = -10000.0f;
    if (z < g.minZ || z > g.maxZ) {
        result = 0.0f;
        if (x > g.minX && x < g.maxX) {
            for (int32_t c = 0; c <= g.columns; c++) {
                const float left = g.minX + c * g.spacing;
                if (x >= left && x <= left + g.spacing) {
                    result = g.Node(1, c);
                    break;
                }
            }
        }
    } else if (x < g.minX || x > g.maxX) {
        result = 0.0f;
        if (z > g.minZ && z < g.maxZ) {
            for (int32_t r = 0; r <= g.rows; r++) {
                const float top = g.minZ + r * g.spacing;
                if (z >= top && z <= top + g.spacing) {
                    result = g.Node(r, 1);
                    break;
                }
            }
        }
    } else {
        float cellZ = g.minZ;
        for (int32_t r = 0; r <= g.rows; r++, cellZ += g.spacing) {
            if (z < cellZ || z > cellZ + g.spacing) {
                continue;
            }
            float cellX = g.minX;
            for (int32_t c = 0; c <= g.columns; c++, cellX += g.spacing) {
                if (x < cellX || x > cellX + g.spacing) {
                    continue;
                }
                if (c < g.columns && r < g.rows) {
                    const float fx = (x - cellX) / g.spacing, fz = (z - cellZ) / g.spacing;
                    return (g.Node(r, c) * (1 - fx) + g.Node(r, c + 1) * fx) * (1 - fz) +
                           (g.Node(r + 1, c) * (1 - fx) + g.Node(r + 1, c + 1) * fx) * fz;
                }
                // On the last row or column: the highest node met, then the next row.
                result = result > g.Node(r, c) ? result : g.Node(r, c);
                break;
            }
        }
    }
    return result == -10000.0f ? 0.0f : result;
}

template <typename Visit> void ForEachVertex(SceneRecord* record, Visit visit) {
    for (SceneFace* face = record->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; i++) {
            visit(face->vertices[i]);
        }
    }
}

template <typename Record> void AppendToChain(Record** head, Record* record) {
    record->next = nullptr;
    if (!*head) {
        record->prev = nullptr;
        *head = record;
        return;
    }
    Record* last = *head;
    while (last->next) {
        last = last->next;
    }
    last->next = record;
    record->prev = last;
}

} // namespace

SceneRecord* CreateSceneRecord() {
    SceneRecord* record = AllocRecordOf<SceneRecord>("SceneRecord");
    if (!record) {
        return nullptr;
    }
    record->scaleA[0] = record->scaleA[1] = 100;
    record->scaleB[0] = record->scaleB[1] = 100;
    record->tileA[0] = record->tileA[1] = 1.0f;
    record->tileB[0] = record->tileB[1] = 1.0f;
    record->billboardHalfWidth = record->billboardHeight = 1.0f;
    record->alpha = 255;
    record->sidedness = 1;
    return record;
}

void SetRecordMaterial(SceneRecord* record, bool slotA, int32_t* texture, RGB16* colour, int16_t* scales) {
    if (!record) {
        return;
    }
    int32_t& id = slotA ? record->textureA : record->textureB;
    int16_t* percent = slotA ? record->scaleA : record->scaleB;
    id = texture ? *texture : 0;
    (slotA ? record->textureRefA : record->textureRefB) = texture;
    (slotA ? record->colourRefA : record->colourRefB) = colour;
    (slotA ? record->scaleRefA : record->scaleRefB) = scales;
    if (scales) {
        percent[0] = scales[0];
        percent[1] = scales[1];
    }
}

void FreeSceneRecord(SceneRecord* record) {
    if (!record) {
        return;
    }
    FreeNodeList(record->firstFace);
    for (SceneRecord* chain : {record->cutters, record->children}) {
        while (chain) {
            SceneRecord* next = chain->next;
            FreeNodeList(chain->firstFace);
            FreeRecord(chain);
            chain = next;
        }
    }
    FreeRecord(record);
}

SceneFace* AppendSceneFace(SceneVertex* vertices, int32_t count, float nx, float ny, float nz, SceneRecord* record) {
    if (!vertices || !record) {
        return nullptr;
    }
    SceneFace* face = CreateSceneFace(vertices, count, nx, ny, nz);
    if (face) {
        AppendToChain(&record->firstFace, face);
    }
    return face;
}

void AttachFaceToObject(SceneRecord* record, PlanObject* obj) {
    const DesignSettings* settings = CurrentSettings();
    if (!record || !obj || !settings) {
        return;
    }
    record->sourceObject = obj;
    record->ownerObject = g_Scene.buildRoot;
    record->subjectObject = g_Scene.buildPart;
    // A builder's own part code (a cabinet body built under its temporary kind) is kept.
    if (g_Scene.buildPart && record->subjectKind == 0) {
        record->subjectKind = g_Scene.buildPart->Kind;
    }
    record->sidedness = SidednessFor(record, obj, settings);
    ComputeFaceElevation(record, g_Scene.buildRoot);
    CheckRenderTimer();
    const int16_t cls = record->recordClass;
    if (cls != kSceneClassPlant && cls != kSceneClassCustomPlant && cls != kSceneClassPicturePlane &&
        obj->Kind != ObjectKind::Roof) {
        TessellateFaces(record);
    }
    LinkSceneRecord(record);
}

void AppendFaceToObjectList(SceneRecord* record, SceneRecord* host) {
    if (!record || !host) {
        return;
    }
    ComputeFaceElevation(record, g_Scene.buildRoot);
    AppendToChain(&host->cutters, record);
}

void AttachFaceAsChild(SceneRecord* record, SceneRecord* host) {
    if (!record || !host) {
        return;
    }
    ComputeFaceElevation(record, g_Scene.buildRoot);
    record->sourceObject = record->ownerObject = g_Scene.buildRoot;
    record->subjectObject = g_Scene.buildPart;
    if (g_Scene.buildRoot) {
        record->subjectKind = g_Scene.buildRoot->Kind;
    }
    TessellateFaces(record);
    AppendToChain(&host->children, record);
}

void ComputeFaceElevation(SceneRecord* record, PlanObject* obj) {
    const DesignSettings* settings = CurrentSettings();
    if (!settings || !record || !obj) {
        return;
    }
    const PlanObject* root = GetRootObject(obj);
    const int16_t kind = record->objectKind;
    if (!root->FloatAboveTerrain) {
        const float base = FloorBase(record, root, settings);
        ForEachVertex(record, [&](SceneVertex& v) {
            v.height = IsRegionKind(kind) ? -(base + kRegionLift) : v.height - base;
        });
        return;
    }
    // On the terrain: the record is lifted onto the highest terrain point under its vertices.
    TerrainGrid grid;
    const bool terrain = CurrentTerrain(&grid);
    const PlanObject* subject = record->subjectObject;
    float base = kNoTerrainBase;
    ForEachVertex(record, [&](SceneVertex& v) {
        if (kind == ObjectKind::LibraryObject) {
            base = -Display(root->Elevation, settings);
        } else if (IsRegionKind(kind)) {
            v.height = kDrapedRegionHeight;
        } else if (kind == ObjectKind::Edging) {
            if (subject) {
                base = -Display(subject->Elevation, settings);
            }
        } else if (kind != ObjectKind::Cabinet && kind != kSceneKindCabinetFrontCutout &&
                   kind != ObjectKind::IslandCabinet && kind != ObjectKind::WallCabinet) {
            const float t = terrain ? -TerrainHeight(grid, v.x, v.z) : 0.0f;
            base = t < base ? t : base;
        }
    });
    if (IsRegionKind(kind) || kind == ObjectKind::Cabinet || kind == ObjectKind::IslandCabinet ||
        kind == ObjectKind::WallCabinet) {
        return;
    }
    ForEachVertex(record, [&](SceneVertex& v) { v.height += base; });
}

float AdjustFaceForTerrain(float x, float z) {
    TerrainGrid grid;
    if (!CurrentTerrain(&grid)) {
        return 0.0f;
    }
    return -TerrainHeight(grid, x, z);
}

bool IsTerrainFlat() {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!s || !doc->terrainGrid) {
        return true;
    }
    const int32_t rows = s->TerrainGridSize[0], columns = s->TerrainGridSize[1];
    if (rows < 0 || columns < 0) {
        return true;
    }
    const size_t nodes = ((size_t)rows + 1) * ((size_t)columns + 1);
    for (size_t i = 0; i < nodes; i++) {
        if (doc->terrainGrid[i] != 0.0f) {
            return false;
        }
    }
    return true;
}
