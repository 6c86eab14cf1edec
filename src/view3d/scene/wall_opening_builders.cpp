// Door and window cut-outs and trim bands of a wall face in 3D.
#include "view3d/scene/wall_opening_builders.h"

#include <initializer_list>

#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "content/textures/texture_sizes.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;
constexpr int16_t kFirstDoorStyle = 500;
constexpr int16_t kLastDoorStyle = 513;
constexpr int16_t kFirstWindowStyle = 600;
constexpr int16_t kLastWindowStyle = 626;
constexpr int16_t kOpeningCutoutKind = 61;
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

} // namespace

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
    const float halfWidth = opening->width / 2.0f;
    const float along[4] = {position - halfWidth, position - halfWidth, position + halfWidth, position + halfWidth};
    const float up[4] = {0.0f, opening->height, opening->height, 0.0f};
    SceneVertex vertices[4];
    for (int i = 0; i < 4; i++) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle, along[i], &dx, &dz);
        const float height = firstCorner[1] - (floorDepth + opening->elevation + up[i]);
        vertices[i] = SceneVertex{firstCorner[0] + dx, height, firstCorner[2] + dz, 0, 1.0f, 1.0f};
    }
    SceneRecord* cutout = CreateFaceRecord(vertices, 4, face->normal);
    if (!cutout) {
        return;
    }
    cutout->objectKind = kOpeningCutoutKind;
    cutout->baseElevation = opening->segmentStart ? WallBaseElevation(opening->segmentStart) : 0.0f;
    cutout->sourceObject = cutout->ownerObject = cutout->subjectObject = g_Scene.buildRoot;
    AppendFaceToObjectList(cutout, wallRecord);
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
