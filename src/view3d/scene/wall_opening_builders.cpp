// Door and window cut-outs and trim bands of a wall face in 3D.
#include "view3d/scene/wall_opening_builders.h"

#include <initializer_list>
#include <vector>

#include "building/openings/opening_outline_shapes.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/opening_casings.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;
constexpr int16_t kOpeningCutoutKind = 61;
constexpr int16_t kRevealKind = 3;
constexpr float kHalfTurn = 3.14159265359f;
constexpr float kFullTurn = 6.28318530718f;
// Trim bands stand this far in front of the wall face.
constexpr float kTrimStandOff = 0.75f;
constexpr int16_t kBaseBandKind = 63;
constexpr int16_t kTopBandKind = 159;

// The trim slots of a WallTrim, in their order.
constexpr int kBaseTrimSlot = 0;
constexpr int kCrownTrimSlot = 1;
constexpr int kPanelingSlot = 4;

bool IsOpeningStyle(int16_t style) {
    return (style >= kFirstDoorStyle && style <= kLastDoorStyle) ||
           (style >= kFirstWindowStyle && style <= kLastWindowStyle);
}

void SetTrimSlot(SceneRecord* record, WallTrim* trims, int slot) {
    for (bool slotA : {true, false}) {
        SetRecordMaterial(record, slotA, &trims->trimMaterials[slot], &trims->trimColours[slot],
                          trims->trimScales[slot]);
        (slotA ? record->colourA : record->colourB) = trims->trimColours[slot];
        int32_t* effects = slotA ? record->effectsA : record->effectsB;
        int32_t** refs = slotA ? record->effectRefsA : record->effectRefsB;
        MappingPair& mapping = trims->trimMappings[slot];
        effects[0] = mapping.mappingA;
        effects[1] = mapping.mappingB;
        refs[0] = &mapping.mappingA;
        refs[1] = &mapping.mappingB;
    }
}

bool IsCustomStyle(int16_t style) {
    return style == kCustomDoorStyle || style == kCustomWindowStyle;
}

// Doors but the custom one stand on the floor: nothing of the reveal or casing crosses their
// threshold.
bool OpenAtThreshold(int16_t style) {
    return style >= kFirstDoorStyle && style <= kLastDoorStyle && style != kCustomDoorStyle;
}

} // namespace

PlanObject* CreateOpeningOutlineObject(const SceneVertex* vertices, int32_t count, float angle, float floorDepth,
                                       float elevation, float centreX, float centreZ, int sideFlag) {
    if (!vertices || count <= 0) {
        return nullptr;
    }
    const RGB16 unset = {0xFFFF, 0xFFFF, 0xFFFF};
    // On the current floor, though in none of its lists.
    Layer* floor = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    PlanObject* outline = CreatePlanObject(ObjectKind::DetailObject, 1, 0, &unset, &unset, 1.0f,
                                           kInsideFrameLineStyle, 2, nullptr, nullptr, nullptr, nullptr, floor,
                                           nullptr);
    if (!outline) {
        return nullptr;
    }
    for (int32_t i = 0; i < count; i++) {
        float x = vertices[i].x, z = vertices[i].z;
        if (sideFlag == 1) {
            RotatePointAbout(&x, &z, centreX, centreZ, kHalfTurn);
        }
        RotatePointAbout(&x, &z, centreX, centreZ, kFullTurn - angle);
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, x - centreX, vertices[i].height + elevation + floorDepth,
                                           z - centreZ, nullptr, nullptr, outline);
        if (!point) {
            FreePlanObject(outline);
            return nullptr;
        }
        AppendPathPoint(point, outline);
    }
    return outline;
}

PlanObject* GetOpeningPickTarget(OpeningRecord* opening) {
    if (opening && IsCustomStyle(opening->style)) {
        for (int list : {kOutlinePartList, kPanelPartList, kOtherPartList, 3, kHardwarePartList, 5, 6}) {
            if (PlanObject* head = opening->customParts[list]; head && head->Parent) {
                return head->Parent;
            }
        }
    } else if (opening && opening->generatedParts && opening->generatedParts->Parent) {
        return opening->generatedParts->Parent;
    }
    return g_Scene.buildRoot;
}

void BuildOpeningRevealFaces(OpeningRecord* opening, PlanObject* outlines, float angle, float floorDepth) {
    const DesignSettings* settings = CurrentDesignSettings();
    PathPoint* start = opening ? opening->segmentStart : nullptr;
    PlanObject* wall = start ? start->Owner : nullptr;
    if (!settings || !wall || !opening->segmentEnd) {
        return;
    }
    float cx = 0.0f, cz = 0.0f;
    PolarOffset(angle, opening->offset, &cx, &cz);
    cx += start->X;
    cz += start->Y;
    const float halfThickness = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2.0f;
    const float shift = opening->elevation + floorDepth;
    const bool closed = !OpenAtThreshold(opening->style);
    const bool sideB = RevealTakesSideB(opening);
    for (PlanObject* outline = outlines; outline; outline = outline->Next) {
        if (outline->PointCount < 2) {
            continue;
        }
        for (PathPoint* p = outline->FirstPoint; p; p = p->Next) {
            PathPoint* q = p->Next ? p->Next : (closed ? outline->FirstPoint : nullptr);
            if (!q) {
                break;
            }
            const float across[4] = {halfThickness, halfThickness, -halfThickness, -halfThickness};
            const PathPoint* ends[4] = {p, q, q, p};
            SceneVertex quad[4] = {};
            for (int i = 0; i < 4; i++) {
                float x = ends[i]->X, z = across[i];
                RotatePointAbout(&x, &z, 0.0f, 0.0f, angle);
                quad[i] = SceneVertex{cx + x, ends[i]->Height - shift, cz + z, 0, 0.0f, 0.0f};
            }
            SceneRecord* reveal = CreateFaceRecord(quad, 4, nullptr);
            if (!reveal) {
                return;
            }
            SetCasingMaterial(reveal, opening, sideB);
            if (settings->ShowFraming) {
                SetFramingAppearance(reveal, wall, start, false);
            }
            reveal->objectKind = kRevealKind;
            AttachFaceToObject(reveal, OpeningFaceHost());
            reveal->subjectObject = GetOpeningPickTarget(opening);
        }
    }
}

void BuildWallOpening3D(SceneFace* face, float angle, float faceLength, const float* firstCorner,
                        OpeningRecord* opening, int sideFlag, float correction, float, float floorDepth) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || !face || !firstCorner || !opening || !wallRecord || !IsOpeningStyle(opening->style) ||
        settings->FoldariMode) {
        return;
    }
    float position = opening->offset + correction;
    if (sideFlag == 1) {
        position = faceLength - position;
    }
    // Custom doors and windows are cut as their box until their file outlines are read.
    const bool custom = IsCustomStyle(opening->style);
    const std::vector<OpeningShapePoint> shape =
        OpeningOutlineShape(custom ? kFirstDoorStyle : opening->style, opening->width, opening->height, sideFlag,
                            opening->flip != 0, FlippedVertically(opening));
    if (shape.empty()) {
        return;
    }
    std::vector<SceneVertex> vertices;
    vertices.reserve(shape.size());
    for (const OpeningShapePoint& p : shape) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle, position + p.along, &dx, &dz);
        const float height = firstCorner[1] - (floorDepth + opening->elevation + p.up);
        vertices.push_back(SceneVertex{firstCorner[0] + dx, height, firstCorner[2] + dz, 0, 1.0f, 1.0f});
    }
    SceneRecord* cutout = CreateFaceRecord(vertices.data(), static_cast<int32_t>(vertices.size()), face->normal);
    if (!cutout) {
        return;
    }
    cutout->objectKind = kOpeningCutoutKind;
    cutout->baseElevation = opening->segmentStart ? WallBaseElevation(opening->segmentStart) : 0.0f;
    cutout->sourceObject = cutout->ownerObject = cutout->subjectObject = g_Scene.buildRoot;
    AppendFaceToObjectList(cutout, wallRecord);
    if (custom) {
        return;
    }
    // The outline lives only for this face, apart from the record's own lists, so a custom
    // opening's file outlines are never replaced by it.
    float cx = 0.0f, cz = 0.0f;
    PolarOffset(angle, position, &cx, &cz);
    PlanObject* outline =
        CreateOpeningOutlineObject(vertices.data(), static_cast<int32_t>(vertices.size()), angle, floorDepth,
                                   opening->elevation, firstCorner[0] + cx, firstCorner[2] + cz, sideFlag);
    if (!outline) {
        return;
    }
    if (sideFlag == 0) {
        BuildOpeningRevealFaces(opening, outline, angle, floorDepth);
    }
    BuildOpeningCasing(opening, outline, sideFlag, floorDepth);
    FreePlanObject(outline);
}

void BuildTrimBand(WallTrim* trims, SceneFace* face, PathPoint* segmentPoint, float angle, float faceLength,
                   const float* p3, const float* p0, float wallHeight, float bandBase, float baseElevation,
                   int16_t recordKind) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || settings->FoldariMode || !wallRecord || !trims || !face || !p3 || !p0) {
        return;
    }
    const float h = PlanUnitsToDisplay(g_Scene.trimHeight, settings, false);
    const float lower = recordKind == kTopBandKind ? bandBase + wallHeight - h : bandBase;
    const float upper = lower + h;
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle + kQuarterTurn, kTrimStandOff, &dx, &dz);
    const SceneVertex v[4] = {{p3[0] + dx, p3[1] - lower, p3[2] + dz, 0, 0.0f, 1.0f},
                              {p3[0] + dx, p3[1] - upper, p3[2] + dz, 0, 0.0f, 0.0f},
                              {p0[0] + dx, p0[1] - upper, p0[2] + dz, 0, 1.0f, 0.0f},
                              {p0[0] + dx, p0[1] - lower, p0[2] + dz, 0, 1.0f, 1.0f}};
    SceneRecord* band = CreateFaceRecord(v, 4, face->normal);
    if (!band) {
        return;
    }
    band->objectKind = recordKind;
    const int slot = recordKind == kBaseBandKind ? kBaseTrimSlot : recordKind == kTopBandKind ? kCrownTrimSlot
                                                                                            : kPanelingSlot;
    SetTrimSlot(band, trims, slot);
    if (band->textureA) {
        GetTextureScale(band->textureA, faceLength, h, &band->tileA[0], &band->tileA[1]);
        band->tileB[0] = band->tileA[0];
        band->tileB[1] = band->tileA[1];
    }
    band->trimRef = wallRecord->trimRef;
    band->baseElevation = baseElevation;
    band->wallPoint = segmentPoint;
    AttachFaceAsChild(band, wallRecord);
}

void BuildWainscot3D(WallTrim*, SceneFace*, PathPoint*, float, float, const float*, const float*, float, float,
                     int16_t) {}

void BuildCustomMouldings(const float*, const float*, float, float, float, float, int, WallTrim*, PathPoint*, int) {}
