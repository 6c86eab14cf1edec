// The generic surface builder: outline rows of plan objects into scene records, with their end
// faces and materials.
#include "core/ids/object_kinds.h"
#include "view3d/scene/object_surfaces.h"

#include <windows.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "building/cabinets/cabinet_crown_moulding.h"
#include "building/cabinets/cabinet_front_cutouts.h"
#include "building/cabinets/cabinet_styles.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/paper_model_values.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/opening_casings.h"
#include "view3d/scene/paper_model_labels.h"
#include "view3d/scene/planar_texture_coords.h"
#include "view3d/scene/roof_openings_3d.h"
#include "view3d/scene/row_patches.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/window/render_pane.h"

namespace {

// Cuts the inset doors and drawers of the cabinet part out of the record built from `source`: each
// a cut-out with the record's face normal on the record's cut-out list, picked as the part.
void CutCabinetFrontOpenings(SceneRecord* record, PlanObject* part, const PlanObject* source) {
    // The first face must exist because its normal is handed to each cut-out below. Without one
    // there is nothing to cut, and the part stays as it was built.
    if (!record || !record->firstFace) {
        return;
    }
    for (const SceneQuad& quad : CabinetFrontCutouts(part, source)) {
        SceneRecord* cutout = CreateFaceRecord(quad.data(), 4, record->firstFace->normal);
        if (!cutout) {
            // Cut-outs already appended to the record stay there when a later one can't be
            // created.
            return;
        }
        cutout->objectKind = kSceneKindCabinetFrontCutout;
        cutout->sourceObject = cutout->ownerObject = cutout->subjectObject = part;
        AppendFaceToObjectList(cutout, record);
    }
}

// Runs the crown moulding of a cabinet in a wall along the top of the part built into `record`:
// a record per run with a face per band, and a face closing each end that meets the wall, all in
// the cabinet's second casing material, attached to the record.
void AddCabinetCrownMoulding(PlanObject* part, SceneRecord* record) {
    // The opening record comes from the parent of the part, since it supplies the casing material.
    // A part with no parent, or a parent without an opening record, gets no moulding.
    OpeningRecord* opening = part && part->Parent ? OpeningRecordOf(part->Parent) : nullptr;
    if (!record || !opening) {
        return;
    }
    const CabinetCrown crown = CabinetCrownMoulding(part);
    // Shared last step for sweeps and end caps. Passing true picks the side B fields of the
    // opening, and attaching comes last, so a piece enters the scene with its kind and material
    // already set.
    auto finish = [&](SceneRecord* moulding) {
        moulding->objectKind = kSceneKindBaseTrim;
        SetCasingMaterial(moulding, opening, true);
        AttachFaceAsChild(moulding, record);
    };
    for (const CabinetCrownRun& run : crown.runs) {
        SceneRecord* sweep = CreateSceneRecord();
        if (!sweep) {
            return;
        }
        // Texture v restarts at zero for each run and is then carried from band to band: the v
        // that quad[1] ends with is the start value of the next band, which keeps the texture
        // continuous over the profile.
        float v = 0.0f;
        // The quad is taken by value because the texture steps write coordinates into it; the runs
        // in `crown` keep their own.
        for (SceneQuad quad : run.bands) {
            SetRunningTextureV(crown.profileHeight, std::fabs(quad[1].height - quad[0].height), v, quad.data());
            v = quad[1].v;
            ApplyPlanarTextureCoordinates(sweep, quad.data(), 4, crown.profileHeight, false);
            if (!AppendFaceCopy(sweep, quad.data(), 4, nullptr)) {
                // The sweep isn't attached to anything yet, so it has to be freed here. Runs
                // finished earlier remain on the record.
                FreeSceneRecord(sweep);
                return;
            }
        }
        finish(sweep);
        for (const std::vector<SceneVertex>* end : {&run.startCap, &run.endCap}) {
            // An empty cap list marks an end that needs no closing face.
            if (end->empty()) {
                continue;
            }
            SceneRecord* cap = CreateFaceRecord(end->data(), static_cast<int32_t>(end->size()), nullptr);
            if (!cap) {
                return;
            }
            ApplyPlanarTextureCoordinates(cap, cap->firstFace->vertices, cap->firstFace->vertexCount,
                                          crown.profileHeight, true);
            finish(cap);
        }
    }
}

// Alpha given to glass panes whatever their SubOption says; other plain panels go through
// GlassOpacity.
constexpr int16_t kGlassAlpha = 100;
constexpr int16_t kPanelStyle = 513;          // door style whose panels take a relief picture

// Where one material lives in the design: the texture id, its colour and its two percentages.
struct MaterialSource {
    // The three members point into the plan object, path point or room finish, so building a
    // MaterialSource copies no material. A default one, with three null pointers, stands for no
    // material.
    int32_t* texture;
    RGB16* colour;
    int16_t* scales;
};

MaterialSource FirstMaterialSet(PlanObject* obj) {
    return {&obj->Material2, &obj->Colour2, obj->TextureScales[0]};
}

MaterialSource SecondMaterialSet(PlanObject* obj) {
    return {&obj->Material3, &obj->Colour3, obj->TextureScales[1]};
}

// A roof keeps its underside as its Material4; its roof plane takes a copy.
MaterialSource RoofUndersideSet(PlanObject* plane) {
    return {&plane->Material4, &plane->Colour4, plane->TextureScales[2]};
}

MaterialSource SegmentSideA(PathPoint* point) {
    return {&point->Material, &point->Colour, point->TextureScales[0]};
}

MaterialSource SegmentSideB(PathPoint* point) {
    return {&point->Material2, &point->Colour2, point->TextureScales[1]};
}

// Passes the address of scaleU where the other sources pass a two-element array, so the order of
// the fields in MaterialSlot matters here.
MaterialSource RoomFinish(MaterialSlot* slot) {
    return {&slot->material, &slot->colour, &slot->scaleU};
}

void SetSlotA(SceneRecord* record, const MaterialSource& m) {
    SetRecordMaterial(record, true, m.texture, m.colour, m.scales);
}

void SetSlotB(SceneRecord* record, const MaterialSource& m) {
    SetRecordMaterial(record, false, m.texture, m.colour, m.scales);
}

void ClearSlots(SceneRecord* record) {
    // The empty sources are null pointers, so the scales and colours are reset by hand afterwards:
    // zero percentages, and white from the full 0xFFFF in each channel.
    SetSlotA(record, {});
    SetSlotB(record, {});
    record->scaleA[0] = record->scaleA[1] = record->scaleB[0] = record->scaleB[1] = 0;
    record->colourA = record->colourB = RGB16{0xFFFF, 0xFFFF, 0xFFFF};
}

const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Object kinds that can sit in a wall and are looked up for an opening record while that wall is
// rebuilt.
bool IsOpeningPartKind(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
           kind == ObjectKind::Accessory;
}

// The opening record of the wall item being built, when a wall is being rebuilt.
const OpeningRecord* WallOpeningBeingBuilt() {
    // Relies on the build root and build part that are current in the scene state. Outside a wall
    // rebuild the result is null, and BuildRows then skips the relief picture that depends on the
    // door style.
    const PlanObject* root = g_Scene.buildRoot;
    const PlanObject* part = g_Scene.buildPart;
    if (!root || root->Kind != ObjectKind::Wall || !part || !IsOpeningPartKind(part->Kind)) {
        return nullptr;
    }
    return OpeningRecordOf(part);
}

// Narrower than the test above: an accessory, and no other opening kind, lends its transparency to
// its open parts.
bool IsWallAccessoryBeingBuilt() {
    const PlanObject* root = g_Scene.buildRoot;
    const PlanObject* part = g_Scene.buildPart;
    return root && root->Kind == ObjectKind::Wall && part && part->Kind == ObjectKind::Accessory;
}

void ColourFromObject(SceneRecord* record, const PlanObject* obj) {
    record->colourA = obj->LineColour;
    record->colourB = obj->FillColour;
}

// Glass and library objects of glass show through by their opacity.
void ApplyOpacity(SceneRecord* record, const PlanObject* obj) {
    // Tests the kind of the plan object, not that of the record, because callers may already have
    // given the record a scene kind. Kinds outside the two branches leave the alpha as it is.
    const int16_t kind = obj->Kind;
    if ((kind == ObjectKind::LibraryObject || kind == ObjectKind::SymbolPart) &&
        obj->Subkind == kSubkindTranslucentShape) {
        record->alpha = GlassOpacity(obj);
    } else if (kind == ObjectKind::PlainPanelPart) {
        record->objectKind = ObjectKind::PlainPanelPart;
        record->alpha = obj->Subkind == kSubkindGlassPane ? kGlassAlpha : GlassOpacity(obj);
    }
}

float Distance(const PathPoint* a, const PathPoint* b) {
    return Distance3D(a->X, a->Height, a->Y, b->X, b->Height, b->Y);
}

void LowerByThickness(SceneVertex* vertices, int32_t count, const PlanObject* obj, const DesignSettings* settings) {
    // The thickness is stored in plan units and the vertices are in display units, so it is
    // converted once and then taken off each height. The shift is uniform, so a normal computed
    // beforehand stays right.
    const float thickness = PlanUnitsToDisplay(SlabThickness(obj), settings, false);
    for (int32_t i = 0; i < count; i++) {
        vertices[i].height -= thickness;
    }
}

// The materials a cap face takes, by the object's kind.
void TakeCapMaterials(SceneRecord* record, PlanObject* obj, PathPoint* first, int orientation, SceneVertex* vertices,
                      int32_t count, const DesignSettings* settings) {
    const int16_t kind = obj->Kind;
    // Resets the class before the switch, so callers that want a special class, such as the wall
    // caps in BuildRows or the plants in BuildSingleRow, must set it after BuildCapFace has run.
    record->recordClass = kSceneClassOrdinary;
    switch (kind) {
    case ObjectKind::Floor: case ObjectKind::RoomFloorSurface: case ObjectKind::RoomBaseSurface:
    case ObjectKind::Cutout: case 49: case 50: case ObjectKind::CutoutUnderside:
        // With framing shown, the framing look replaces the finishes, but the lowering further
        // down still applies.
        if (settings->ShowFraming) {
            SetFramingAppearance(record, obj, first, true);
        } else if (kind == ObjectKind::RoomFloorSurface || kind == ObjectKind::RoomBaseSurface) {
            // A surface whose room can't be found gets no material from here.
            if (Room* room = RoomOfSurface(obj)) {
                // A floor surface takes the floor finish. A base surface takes the finish under
                // the floor when its Subkind is 0 and the ceiling finish for other values.
                MaterialSlot* slot = kind == ObjectKind::RoomFloorSurface ? &room->floorFinish
                                     : obj->Subkind == 0                  ? &room->floorUndersideFinish
                                                                          : &room->ceilingFinish;
                SetSlotA(record, RoomFinish(slot));
            }
        } else {
            SetSlotA(record, FirstMaterialSet(obj));
        }
        // These kinds have their outline at the upper side and the cap is moved down by the
        // thickness. Room surfaces and cut-out undersides stay at the height of their points.
        if (kind == ObjectKind::Floor || kind == ObjectKind::Cutout || kind == 49 || kind == 50) {
            LowerByThickness(vertices, count, obj, settings);
        }
        break;
    case ObjectKind::FloorUnderside: case ObjectKind::Cabinet: case ObjectKind::CabinetBody:
    case ObjectKind::IslandCabinet: case ObjectKind::WallCabinet: case ObjectKind::CabinetBox:
        // This group shows the second material through slot B and gets a class of its own to say
        // so. Framing mode makes no difference here.
        record->recordClass = kSceneClassSecondMaterial;
        SetSlotB(record, SecondMaterialSet(obj));
        // Cabinet bodies, cabinet boxes and floor undersides share the material rule but keep the
        // height of their outline.
        if (kind == ObjectKind::Cabinet || kind == ObjectKind::IslandCabinet ||
            kind == ObjectKind::WallCabinet) {
            LowerByThickness(vertices, count, obj, settings);
        }
        break;
    default:
        // Leaves before the roof rules below, so in framing mode a roof edge or underside gets the
        // framing look and none of the roof's own materials.
        if (settings->ShowFraming) {
            SetFramingAppearance(record, obj, first, true);
            break;
        }
        // The first point of the outline stands for the whole face: its side A and side B
        // materials fill the two slots.
        SetSlotA(record, SegmentSideA(first));
        SetSlotB(record, SegmentSideB(first));
        // Overwrites the slot A set just above, so the roof's own second material wins over that
        // of the edge's first point; slot B keeps the point's material.
        if (kind == ObjectKind::RoofEdge && g_Scene.buildRoot) {
            SetSlotA(record, SecondMaterialSet(g_Scene.buildRoot));
        }
        // A roof plane's first row is the underside of its slab, shown in both slots with the
        // roof's underside material; the upper side and the edges take their points' materials
        // like any other outline.
        if (kind == ObjectKind::FreehandRoofPlane && orientation == 1) {
            if (PlanObject* part = g_Scene.buildPart) {
                SetSlotA(record, RoofUndersideSet(part));
                SetSlotB(record, RoofUndersideSet(part));
            } else {
                // With no build part there is no underside material to take, and the point
                // materials set above must not remain, so both slots are emptied.
                ClearSlots(record);
            }
        }
        break;
    }
}

void TakeTileScales(SceneRecord* record, const PathPoint* first) {
    // The bounds hold low u, low v, high u, high v: {2, 1, 10, 7} gives extents of 8 and 6. The
    // textures are read from the record, so its materials have to be set before this call.
    const float uExtent = first->TextureBounds[2] - first->TextureBounds[0];
    const float vExtent = first->TextureBounds[3] - first->TextureBounds[1];
    GetTextureScale(record->textureA, uExtent, vExtent, &record->tileA[0], &record->tileA[1]);
    if (record->textureB) {
        GetTextureScale(record->textureB, uExtent, vExtent, &record->tileB[0], &record->tileB[1]);
    }
}

// Runs `build` with the mirrored-texture flag set while the paper-model view shows (its pieces
// are printed face down).
template <typename Build> void WithPaperModelMirror(const DesignSettings* settings, Build build) {
    // The old flag is put back after the build instead of being cleared, so a mirrored state set
    // by a caller survives.
    const uint8_t saved = g_VertexModes.mirrorU;
    if (settings->FoldariMode) {
        g_VertexModes.mirrorU = 1;
    }
    build();
    g_VertexModes.mirrorU = saved;
}

SceneRecord* NewRecord(PlanObject* obj) {
    SceneRecord* record = CreateSceneRecord();
    if (record) {
        record->objectKind = obj->Kind;
        ColourFromObject(record, obj);
    }
    return record;
}

// Attaches the record to its host when it has faces, frees it otherwise; the record in progress is
// none afterwards. True when attached.
bool FinishRecord(SceneRecord* record, PlanObject* host) {
    // Cleared before the outcome is known, so neither a freed nor an attached record can receive
    // the next patch by mistake.
    g_Scene.recordInProgress = nullptr;
    if (!record) {
        return false;
    }
    if (!record->firstFace) {
        FreeSceneRecord(record);
        return false;
    }
    AttachFaceToObject(record, host);
    return true;
}

// The cabinet kinds that count when deciding on crown moulding; Cabinet and CabinetBody are not
// among them.
bool IsCabinetBuildKind(int16_t kind) {
    return kind == ObjectKind::IslandCabinet || kind == ObjectKind::WallCabinet ||
           kind == ObjectKind::CabinetBox;
}

// The surface set: kinds whose outline the builder turns into records.
bool IsSurfaceKind(int16_t kind) {
    switch (kind) {
    case ObjectKind::LibraryObject: case ObjectKind::OpenPart: case ObjectKind::BarPart:
    case ObjectKind::OpeningPart: case ObjectKind::FreehandRoofPlane: case 60: case ObjectKind::SymbolPart:
    case ObjectKind::CutoutUnderside: case ObjectKind::PanelPart: case ObjectKind::VistaluxImagePlane:
    case ObjectKind::GeneratedMesh: case ObjectKind::ExcavatedTerrain: case ObjectKind::Cabinet:
    case ObjectKind::CabinetBody: case ObjectKind::PlainPanelPart: case ObjectKind::PoolPart:
    case kSceneKindGridSurface: case kSceneKindWallTopFace: case ObjectKind::IslandCabinet:
    case ObjectKind::WallCabinet: case ObjectKind::CabinetBox: case ObjectKind::FramingSolid:
    case ObjectKind::OpeningCutout:
        return true;
    default:
        // The ranges include both ends. A kind in a gap between them, such as 37 or 14 to 22,
        // passes only if a case above names it.
        return (kind >= 8 && kind <= 13) || (kind >= 23 && kind <= 28) || (kind >= 32 && kind <= 36) ||
               (kind >= 38 && kind <= 52);
    }
}

void BuildSingleRow(PlanObject* obj, PlanObject* host, const DesignSettings* settings) {
    SceneRecord* record = CreateSceneRecord();
    if (!record) {
        return;
    }
    // BuildCapFace takes its target from the scene state, not from an argument, so the record has
    // to be in progress before the call.
    g_Scene.recordInProgress = record;
    WithPaperModelMirror(settings, [&] { BuildCapFace(obj->FirstPoint, obj->PointCount, &obj->LineColour, 1, obj); });
    const int16_t kind = obj->Kind;
    // A cabinet body is drawn as a Cabinet but keeps its real kind as the subject kind.
    if (kind == ObjectKind::CabinetBody) {
        record->objectKind = ObjectKind::Cabinet;
        record->subjectKind = ObjectKind::CabinetBody;
    } else if (kind == ObjectKind::CabinetBox) {
        record->objectKind = record->subjectKind = ObjectKind::CabinetBox;
    } else if (kind == ObjectKind::PoolPart) {
        record->objectKind =
            obj->Subkind == kSubkindPoolWater ? kSceneKindPoolWater : ObjectKind::PoolPart;
    } else {
        record->objectKind = kind;
        ApplyOpacity(record, obj);
    }
    // BuildCapFace reports no failure; a record still without a face is the sign that it made
    // none.
    if (!record->firstFace) {
        g_Scene.recordInProgress = nullptr;
        FreeSceneRecord(record);
        return;
    }
    if (settings->ShowFraming) {
        SetFramingAppearance(record, obj, obj->FirstPoint, true);
    } else {
        ColourFromObject(record, obj);
    }
    // A plant's class replaces the ordinary one set during the cap build. Its size at its age
    // becomes the billboard, so a plant 36 wide and 60 high gets a half width of 18 and a height
    // of 60.
    if (kind == ObjectKind::Plant) {
        record->recordClass = obj->Subkind == kSubkindCustomPlant ? kSceneClassCustomPlant : kSceneClassPlant;
        float width = 0.0f, height = 0.0f;
        GetPlantSizeAtAge(obj, &width, &height, 0);
        record->billboardHalfWidth = width / 2.0f;
        record->billboardHeight = height;
    }
    AttachFaceToObject(record, host);
    // Roof openings and crown moulding are added once the record hangs on its host. The last
    // argument tells a roof plane (1) from an underside (0).
    if (record->objectKind == ObjectKind::RoofPlane) {
        AddRoofOpeningsToRoofPart(g_Scene.buildRoot, record, obj->Subkind, 1);
    } else if (record->objectKind == ObjectKind::RoofUnderside) {
        // CabinetBody became Cabinet above and CabinetBox is ruled out here, so the moulding goes
        // to outlines of kind IslandCabinet or WallCabinet. The build part itself may also be a
        // CabinetBox.
        AddRoofOpeningsToRoofPart(g_Scene.buildRoot, record, obj->Subkind, 0);
    } else if (IsCabinetBuildKind(record->objectKind) && g_Scene.buildPart &&
               IsCabinetBuildKind(g_Scene.buildPart->Kind) && kind != ObjectKind::CabinetBox) {
        AddCabinetCrownMoulding(obj, record);
    }
    g_Scene.recordInProgress = nullptr;
}

// The relief picture of a panel of the given size, for style families only.
int32_t PanelPicture(int32_t material, const PathPoint* a, const PathPoint* b, const PathPoint* c) {
    // The first two points span one side of the panel and the last two the side next to it, so `b`
    // must be the corner they share.
    return SelectDoorStyleTexture(material, Distance(a, b), Distance(b, c));
}

void BuildRows(PlanObject* obj, PlanObject* host, const DesignSettings* settings) {
    // Points per row. With 12 points in 3 rows, n is 4: the two gaps between rows give 3 patches
    // each, a closed outline adds one more to each gap, and capping adds two end faces, 10 in all.
    // The caller has ruled out zero rows.
    const int32_t n = obj->PointCount / obj->PointRows;
    // Fewer than n + 1 points means there is no second row to sweep to.
    if (n < 1 || obj->PointCount < n + 1) {
        return;
    }
    std::vector<PathPoint*> points;
    points.reserve(obj->PointCount);
    // Stops at the end of the chain or at PointCount, whichever comes first. The row count is then
    // taken from the points found, so a short chain gives fewer rows and no index beyond the
    // array.
    for (PathPoint* p = obj->FirstPoint; p && (int32_t)points.size() < obj->PointCount; p = p->Next) {
        points.push_back(p);
    }
    const int32_t rows = (int32_t)points.size() / n;
    auto P = [&](int32_t row, int32_t k) { return points[(size_t)row * n + k]; };
    const OpeningRecord* opening = WallOpeningBeingBuilt();
    const bool gridSurface = obj->Kind == ObjectKind::SolidPart && obj->Subkind == kSceneKindGridSurface;
    const bool wallBand = obj->Kind == ObjectKind::SolidPart && obj->Subkind == kSubkindWallBand;
    // Stays at -1 when the points make fewer than two rows, which also keeps the end cap from
    // being built.
    int32_t lastRow = -1;
    for (int32_t r = 0; r + 1 < rows; r++) {
        lastRow = r + 1;
        for (int32_t k = 1; k < n; k++) {
            SceneRecord* record = g_Scene.recordInProgress;
            // For most objects this is empty at each patch, because FinishRecord cleared it, and a
            // new record starts. A grid surface keeps its record and gathers its cells in it.
            if (!record) {
                record = g_Scene.recordInProgress = NewRecord(obj);
                if (!record) {
                    return;
                }
            }
            ColourFromObject(record, obj);
            if (opening && opening->style == kPanelStyle && obj->Material2) {
                // The corners run along the later row and then across to the earlier one, so the
                // picture is chosen by the size of this patch.
                record->overlayTexture = PanelPicture(obj->Material2, P(r + 1, k - 1), P(r + 1, k), P(r, k));
            }
            record->objectKind = gridSurface ? kSceneKindGridSurface : obj->Kind;
            ApplyOpacity(record, obj);
            if (obj->Kind == ObjectKind::OpenPart && IsWallAccessoryBeingBuilt()) {
                const int32_t transparency = (int32_t)AccessoryTransparency(g_Scene.buildPart);
                if (transparency != 0) {
                    // Transparency is the complement of alpha: 55 gives 200. Zero leaves the alpha
                    // as ApplyOpacity left it.
                    record->alpha = (int16_t)(255 - transparency);
                }
            }
            // Side strips take the picture whenever they have a second material, with no regard to
            // an opening or its style.
            if (obj->Kind == ObjectKind::SideStrip && obj->Material2) {
                record->overlayTexture = PanelPicture(obj->Material2, P(r + 1, k - 1), P(r + 1, k), P(r, k));
            }
            BuildRowPatch(P(r, k - 1), P(r + 1, k - 1), P(r, k), P(r + 1, k), true, host);
            record = g_Scene.recordInProgress;
            // A grid surface isn't finished yet. An empty record in progress means BuildRowPatch
            // has ended the record itself, so the local pointer must not be used any more.
            if (gridSurface || !record) {
                continue;
            }
            // FinishRecord comes first in the condition because it frees a record without faces;
            // its kind may be read only after a true result.
            if (FinishRecord(record, host) && record->objectKind == ObjectKind::SideStrip &&
                g_Scene.buildPart &&
                (g_Scene.buildPart->Kind == ObjectKind::IslandCabinet ||
                 g_Scene.buildPart->Kind == ObjectKind::WallCabinet)) {
                CutCabinetFrontOpenings(record, g_Scene.buildPart, obj);
            }
        }
        // An open outline has no patch back to its first point and no end faces, even if
        // RowsClosed is set.
        if (!obj->Closed) {
            continue;
        }
        if (SceneRecord* closing = NewRecord(obj)) {
            // The closing patch gets a record of its own. Setting the current one aside keeps a
            // grid surface's gathered faces intact until the next row.
            SceneRecord* saved = g_Scene.recordInProgress;
            g_Scene.recordInProgress = closing;
            // Joins the last point of both rows to their first, the step the loop over k leaves
            // out.
            BuildRowPatch(P(r, n - 1), P(r + 1, n - 1), P(r, 0), P(r + 1, 0), true, host);
            // A curved closing segment attaches strip records of its own and ends the record.
            if (g_Scene.recordInProgress == closing) {
                ApplyOpacity(closing, obj);
                FinishRecord(closing, host);
            }
            g_Scene.recordInProgress = saved;
        }
        // Edging goes without its starting face unless the part is an attached component; the face
        // at the other end is still built.
        const bool edgingWithoutFirstEnd =
            host->Kind == ObjectKind::Edging && obj->Subkind != kSubkindAttachedComponent;
        if (r == 0 && IsCapped(obj) && !edgingWithoutFirstEnd) {
            SceneRecord* cap = NewRecord(obj);
            if (cap) {
                SceneRecord* saved = g_Scene.recordInProgress;
                g_Scene.recordInProgress = cap;
                BuildCapFace(P(0, 0), n, &obj->LineColour, 1, obj);
                if (wallBand) {
                    // Has to follow BuildCapFace, which sets the ordinary class while it takes the
                    // materials. This cap carries no extra material, unlike the one at the other
                    // end.
                    cap->recordClass = kSceneClassWallCap;
                    cap->extraMaterial = 0;
                }
                ApplyOpacity(cap, obj);
                if (FinishRecord(cap, host) && cap->objectKind == ObjectKind::FreehandRoofPlane) {
                    AddRoofOpeningsToSurface(g_Scene.buildRoot, cap, 0);
                }
                g_Scene.recordInProgress = saved;
            }
        }
    }
    // Built after the loop because it uses the last row. Orientation 0 turns its normal the other
    // way from the first cap, and for a freehand roof plane it is the upper side.
    if (obj->Closed && IsCapped(obj) && lastRow > 0) {
        SceneRecord* cap = NewRecord(obj);
        if (cap) {
            SceneRecord* saved = g_Scene.recordInProgress;
            g_Scene.recordInProgress = cap;
            WithPaperModelMirror(settings, [&] { BuildCapFace(P(lastRow, 0), n, &obj->LineColour, 0, obj); });
            if (wallBand && g_Scene.buildRoot) {
                cap->recordClass = kSceneClassWallCap;
                // The material comes from the first point of the wall under construction, not from
                // the band's own points.
                if (g_Scene.buildRoot->FirstPoint) {
                    cap->extraMaterial = g_Scene.buildRoot->FirstPoint->Material;
                }
            }
            ApplyOpacity(cap, obj);
            if (FinishRecord(cap, host) && cap->objectKind == ObjectKind::FreehandRoofPlane) {
                AddRoofOpeningsToSurface(g_Scene.buildRoot, cap, 1);
            }
            g_Scene.recordInProgress = saved;
        }
    }
    // Attaches the one record that gathered the cells. For 3 by 2 cells, 4 points in each of 3
    // rows, it holds 6 faces when no patch ended it earlier.
    if (gridSurface) {
        FinishRecord(g_Scene.recordInProgress, host);
    }
}

} // namespace

PlanObject* SceneHostOf(PlanObject* obj) {
    // Generated parts keep no reference to the object they belong to that they could lend here
    // (their LinkedObject is owned), so every part's records attach to the part itself.
    return obj;
}

bool IsCapped(const PlanObject* obj) {
    // Separate from Closed: Closed joins the ends of each row, while this asks for the faces that
    // shut the sweep at its first and last rows.
    return obj->RowsClosed != 0;
}

float SlabThickness(const PlanObject* obj) {
    // The meaning of Params depends on the kind of object, so this and the accessors around it
    // hold only for the kinds they are meant for.
    return obj->Params[2];
}

float DeckStepDown(const PlanObject* obj) {
    return obj->Params[0];
}

int16_t GlassOpacity(const PlanObject* obj) {
    // 120 is returned as 120, while 0, a negative value or 300 all give 255, fully opaque.
    return obj->SubOption > 0 && obj->SubOption <= 255 ? obj->SubOption : 255;
}

float AccessoryTransparency(const PlanObject* obj) {
    return obj->Params[4];
}

void BuildCapFace(PathPoint* first, int32_t count, const RGB16* colour, int orientation, PlanObject* obj) {
    const DesignSettings* settings = CurrentSettings();
    (void)colour;
    if (!settings || !first || !obj) {
        return;
    }
    CheckRenderTimer();
    // Passed in and out: curved spans add vertices, so the code below must go by vertexCount and
    // not by count.
    int32_t vertexCount = count;
    SceneVertex* vertices = PointListToVertices(first, &vertexCount);
    if (!vertices) {
        return;
    }
    if (vertexCount < 2) {
        FreeRecord(vertices);
        return;
    }
    // Looks for three neighbouring vertices that really span a plane. In the outline (0,0), (2,0),
    // (4,0), (4,3), (0,3) the first three lie on a line, so the triple starting at (2,0) is used.
    // If no triple qualifies, the first three stay, wrapped round for a list of two.
    int32_t a = 0, b = 1 % vertexCount, c = 2 % vertexCount;
    for (int32_t i = 0; i < vertexCount; i++) {
        const SceneVertex& p = vertices[i];
        const SceneVertex& q = vertices[(i + 1) % vertexCount];
        const SceneVertex& r = vertices[(i + 2) % vertexCount];
        if (!ArePointsCollinear(p.x, p.height, p.z, q.x, q.height, q.z, r.x, r.height, r.z)) {
            a = i, b = (i + 1) % vertexCount, c = (i + 2) % vertexCount;
            break;
        }
    }
    // Orientation 1 feeds the same three vertices in reverse order, c, b, a, which flips the
    // normal.
    const SceneVertex& v1 = vertices[orientation == 1 ? c : a];
    const SceneVertex& v2 = vertices[b];
    const SceneVertex& v3 = vertices[orientation == 1 ? a : c];
    float nx = 0, ny = 0, nz = 0, d = 0;
    PlaneFromPoints(v1.x, v1.height, v1.z, v2.x, v2.height, v2.z, v3.x, v3.height, v3.z, &nx, &ny, &nz, &d);
    SceneRecord* record = g_Scene.recordInProgress;
    if (!record) {
        FreeRecord(vertices);
        return;
    }
    // Must come before the append, since it may lower the vertices in place, and before the tile
    // scales, which depend on the textures it chooses.
    TakeCapMaterials(record, obj, first, orientation, vertices, vertexCount, settings);
    TakeTileScales(record, first);
    // A successful append leaves the vertex array with the face. After a failure it still belongs
    // to this function and is freed here, as on the earlier exits.
    if (!AppendSceneFace(vertices, vertexCount, nx, ny, nz, record)) {
        FreeRecord(vertices);
        return;
    }
    // The paper model shows a roof's template label on the upper side of each of its planes: a
    // drag roof's plane is that side alone (its underside is a part of its own), a freehand
    // roof's plane is a slab whose first cap is its underside.
    const PlanObject* root = g_Scene.buildRoot;
    const bool upperSide =
        obj->Kind == ObjectKind::RoofPlane || (obj->Kind == ObjectKind::FreehandRoofPlane && orientation == 0);
    if (settings->FoldariMode && upperSide && root && IsRoofKind(root->Kind)) {
        ShowRoofTemplateLabel(record, RoofTemplateNumber(root));
    }
}

void BuildObjectSurfaces(PlanObject* obj) {
    if (!g_App.currentDocument) {
        return;
    }
    // A forced build is dropped when the scene is empty, stale or without a window, so the
    // visibility test below decides again.
    if (!g_Scene.firstRecord || g_App.sceneStale || !View3DWindow()) {
        g_Scene.forceSceneBuild = 0;
    }
    // When hidden, the scene is marked stale and the object keeps its Needs3DRebuild flag, which
    // is cleared further down. The children are skipped too, as the return comes before the
    // recursion.
    if (!g_Scene.forceSceneBuild && g_Scene.surfaceGateEnabled) {
        if (!View3DWindow() || !IsWindowVisible(View3DWindow())) {
            g_App.sceneStale = 1;
            return;
        }
        g_App.sceneStale = 0;
    }
    const DesignSettings* settings = CurrentSettings();
    if (!settings) {
        return;
    }
    CheckRenderTimer();
    if (!obj) {
        return;
    }
    // A record left over from an earlier build would otherwise collect this object's first patch.
    g_Scene.recordInProgress = nullptr;
    PlanObject* host = SceneHostOf(obj);
    obj->Needs3DRebuild = 0;
    if (obj->Kind == ObjectKind::LibraryObject) {
        UpdateObjectBoundsAll(obj);
    }
    if (IsSurfaceKind(obj->Kind) && obj->PointRows != 0 && obj->FirstPoint) {
        if (obj->PointRows == 1) {
            // A single row is nothing but its end face, so an object that isn't capped produces no
            // record here.
            if (IsCapped(obj)) {
                BuildSingleRow(obj, host, settings);
            }
        } else {
            BuildRows(obj, host, settings);
        }
        g_Scene.recordInProgress = nullptr;
    }
    for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
        if (child->Kind != ObjectKind::IslandCabinet && child->Kind != ObjectKind::WallCabinet) {
            BuildObjectSurfaces(child);
        }
    }
}
