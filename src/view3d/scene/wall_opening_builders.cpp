// Door and window cut-outs and trim bands of a wall face in 3D.
#include "view3d/scene/wall_opening_builders.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "building/openings/opening_outline_shapes.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/opening_casings.h"
#include "view3d/scene/planar_texture_coords.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/scene/wall_openings_3d.h"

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
constexpr int16_t kMouldingClass = 10;

// The trim slots of a WallTrim, in their order.
constexpr int kBaseTrimSlot = 0;
constexpr int kCrownTrimSlot = 1;
constexpr int kWainscotFrameSlot = 2;
constexpr int kWainscotPanelSlot = 3;
constexpr int kPanelingSlot = 4;

// The wainscot's rails and stiles are this wide (inches), its rails about kRailSpacing apart and
// its stiles about kStileSpacing; the rails stand kRailStandOff in front of the face, the stiles a
// hair further so that their fronts cover the rails'.
constexpr float kWainscotMember = 4.0f;
constexpr float kRailSpacing = 12.0f;
constexpr float kStileSpacing = 18.0f;
constexpr float kRailStandOff = 1.9f;
constexpr float kStileStandOff = 1.91f;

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

void BuildWainscot3D(WallTrim* trims, SceneFace* face, PathPoint* segmentPoint, float angle, float faceLength,
                     const float* p3, const float* p0, float bandBase, float baseElevation, int16_t recordKind) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || settings->FoldariMode || !wallRecord || !trims || !face || !p3 || !p0 || faceLength <= 0.0f) {
        return;
    }
    const float h = PlanUnitsToDisplay(g_Scene.chairRailHeight, settings, false);
    const float c = PlanUnitsToDisplay(kWainscotMember, settings, false);
    // A point `along` the face from p0 towards p3, `off` in front of the face, `up` above the base.
    auto at = [&](float along, float off, float up, float u, float v) {
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle + kQuarterTurn, off, &dx, &dz);
        const float t = along / faceLength;
        return SceneVertex{p0[0] + (p3[0] - p0[0]) * t + dx, p0[1] + (p3[1] - p0[1]) * t - (bandBase + up),
                           p0[2] + (p3[2] - p0[2]) * t + dz, 0, u, v};
    };
    const float none[3] = {0.0f, 0.0f, 0.0f};
    auto finish = [&](SceneRecord* record, int slot, float width, float height) {
        record->objectKind = recordKind;
        SetTrimSlot(record, trims, slot);
        if (record->textureA) {
            GetTextureScale(record->textureA, width, height, &record->tileA[0], &record->tileA[1]);
            record->tileB[0] = record->tileA[0];
            record->tileB[1] = record->tileA[1];
        }
        record->trimRef = wallRecord->trimRef;
        record->baseElevation = baseElevation;
        record->wallPoint = segmentPoint;
        AttachFaceAsChild(record, wallRecord);
    };

    // The panel between the bottom and top rails.
    const SceneVertex panel[4] = {at(faceLength, kTrimStandOff, c, 0.0f, 1.0f),
                                  at(faceLength, kTrimStandOff, h - c, 0.0f, 0.0f),
                                  at(0.0f, kTrimStandOff, h - c, 1.0f, 0.0f), at(0.0f, kTrimStandOff, c, 1.0f, 1.0f)};
    if (SceneRecord* record = CreateFaceRecord(panel, 4, face->normal)) {
        finish(record, kWainscotPanelSlot, faceLength, h);
    } else {
        return;
    }

    // Rails c high, spread evenly from the base to the top, each a front and its two edges.
    const int rails = std::max(2, static_cast<int>((h - c) / PlanUnitsToDisplay(kRailSpacing, settings, false) + 0.5f));
    const float railStep = (h - c) / static_cast<float>(rails - 1);
    SceneRecord* railRecord = CreateSceneRecord();
    if (!railRecord) {
        return;
    }
    for (int i = 0; i < rails; i++) {
        const float low = static_cast<float>(i) * railStep, high = low + c;
        const SceneVertex front[4] = {at(faceLength, kRailStandOff, low, 0, 0),
                                      at(faceLength, kRailStandOff, high, 0, 0), at(0.0f, kRailStandOff, high, 0, 0),
                                      at(0.0f, kRailStandOff, low, 0, 0)};
        const SceneVertex bottom[4] = {at(faceLength, 0.0f, low, 0, 0), at(faceLength, kRailStandOff, low, 0, 0),
                                       at(0.0f, kRailStandOff, low, 0, 0), at(0.0f, 0.0f, low, 0, 0)};
        const SceneVertex top[4] = {at(faceLength, 0.0f, high, 0, 0), at(faceLength, kRailStandOff, high, 0, 0),
                                    at(0.0f, kRailStandOff, high, 0, 0), at(0.0f, 0.0f, high, 0, 0)};
        if (!AppendFaceCopy(railRecord, front, 4, face->normal) || !AppendFaceCopy(railRecord, bottom, 4, none) ||
            !AppendFaceCopy(railRecord, top, 4, none)) {
            FreeSceneRecord(railRecord);
            return;
        }
    }
    finish(railRecord, kWainscotFrameSlot, faceLength, c);

    // Stiles c wide between the rails, spread evenly along the face.
    const int stiles =
        std::max(2, static_cast<int>((faceLength - c) / PlanUnitsToDisplay(kStileSpacing, settings, false) + 0.5f));
    const float stileStep = (faceLength - c) / static_cast<float>(stiles - 1);
    SceneRecord* stileRecord = CreateSceneRecord();
    if (!stileRecord) {
        return;
    }
    for (int j = 0; j < stiles; j++) {
        const float a = static_cast<float>(j) * stileStep, b = a + c;
        const SceneVertex front[4] = {at(b, kStileStandOff, c, 0, 0), at(b, kStileStandOff, h - c, 0, 0),
                                      at(a, kStileStandOff, h - c, 0, 0), at(a, kStileStandOff, c, 0, 0)};
        const SceneVertex nearSide[4] = {at(a, 0.0f, c, 0, 0), at(a, kStileStandOff, c, 0, 0),
                                         at(a, kStileStandOff, h - c, 0, 0), at(a, 0.0f, h - c, 0, 0)};
        const SceneVertex farSide[4] = {at(b, 0.0f, c, 0, 0), at(b, kStileStandOff, c, 0, 0),
                                        at(b, kStileStandOff, h - c, 0, 0), at(b, 0.0f, h - c, 0, 0)};
        if (!AppendFaceCopy(stileRecord, front, 4, face->normal) || !AppendFaceCopy(stileRecord, nearSide, 4, none) ||
            !AppendFaceCopy(stileRecord, farSide, 4, none)) {
            FreeSceneRecord(stileRecord);
            return;
        }
    }
    finish(stileRecord, kWainscotPanelSlot, c, h - 2.0f * c);
}

void MoveObjectToOrigin(PlanObject* obj) {
    if (!obj || !obj->FirstPoint) {
        return;
    }
    float leastX = kEmptyBoxMin, leastY = kEmptyBoxMin;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        leastX = std::min(leastX, p->X);
        leastY = std::min(leastY, p->Y);
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->X -= leastX;
        p->Y -= leastY;
    }
}

namespace {

// One face of the profile's points moved to `end`, closing an end of the moulding that meets no
// other.
void BuildMouldingEndCap(WallTrim* trims, const float* end, const std::vector<SceneVertex>& profile, float height,
                         int slot, SceneRecord* wallRecord) {
    std::vector<SceneVertex> cap = profile;
    for (SceneVertex& v : cap) {
        v.x += end[0];
        v.z += end[2];
    }
    SceneRecord* record = CreateFaceRecord(cap.data(), static_cast<int32_t>(cap.size()), nullptr);
    if (!record) {
        return;
    }
    record->objectKind = kBaseBandKind;
    record->recordClass = kMouldingClass;
    SetTrimSlot(record, trims, slot);
    ApplyPlanarTextureCoordinates(record, record->firstFace->vertices, record->firstFace->vertexCount, height, true);
    record->trimRef = wallRecord->trimRef;
    AttachFaceAsChild(record, wallRecord);
}

// The profile swept straight from p3 to p0, one band per profile edge but the first (which lies
// against the wall), its ends mitred where the same moulding runs on round a corner and capped
// where it does not.
void SweepMouldingAlongSegment(WallTrim* trims, const float* start, const float* end,
                               const std::vector<SceneVertex>& profile, float height, int slot,
                               PathPoint* segmentPoint, int sideFlag, SceneRecord* wallRecord) {
    const size_t count = profile.size();
    if (count < 3 || !segmentPoint || !segmentPoint->Owner) {
        return;
    }
    SceneRecord* record = CreateSceneRecord();
    if (!record) {
        return;
    }
    SetTrimSlot(record, trims, slot);
    bool startMitred = false, endMitred = false;
    float v = 0.0f;
    for (size_t i = 0; i + 1 < count; i++) {
        const SceneVertex& ps = profile[(i + 1) % count];
        const SceneVertex& pt = profile[(i + 2) % count];
        SceneVertex quad[4] = {{ps.x + start[0], ps.height, ps.z + start[2], 0, 0, 0},
                               {pt.x + start[0], pt.height, pt.z + start[2], 0, 0, 0},
                               {pt.x + end[0], pt.height, pt.z + end[2], 0, 0, 0},
                               {ps.x + end[0], ps.height, ps.z + end[2], 0, 0, 0}};
        uint8_t mitredStart = 0, mitredEnd = 0;
        MitreProfileTrimEnds(quad, trims, start, end, slot, segmentPoint, sideFlag == 1, &mitredStart, &mitredEnd);
        startMitred |= mitredStart != 0;
        endMitred |= mitredEnd != 0;
        SetRunningTextureV(height, std::fabs(pt.height - ps.height), v, quad);
        v = quad[1].v;
        ApplyPlanarTextureCoordinates(record, quad, 4, height, false);
        if (!AppendFaceCopy(record, quad, 4, nullptr)) {
            FreeSceneRecord(record);
            return;
        }
    }
    record->objectKind = kBaseBandKind;
    record->recordClass = kMouldingClass;
    record->trimRef = wallRecord->trimRef;
    record->wallPoint = segmentPoint;
    AttachFaceAsChild(record, wallRecord);
    // The face runs against the wall's points on side 1, so its start is the segment's end.
    const bool capStart = sideFlag == 1 ? !endMitred : !startMitred;
    const bool capEnd = sideFlag == 1 ? !startMitred : !endMitred;
    if (capStart) {
        BuildMouldingEndCap(trims, start, profile, height, slot, wallRecord);
    }
    if (capEnd) {
        BuildMouldingEndCap(trims, end, profile, height, slot, wallRecord);
    }
}

} // namespace

void BuildCustomMouldings(const float* p3, const float* p0, float angle, float baseValue, float startHeight,
                          float baseElevation, int sideFlag, WallTrim* trims, PathPoint* segmentPoint, int which) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* wallRecord = g_Scene.recordInProgress;
    if (!settings || settings->FoldariMode || settings->ShowFraming || !wallRecord || !p3 || !p0 || !trims ||
        !segmentPoint || !g_Scene.buildRoot) {
        return;
    }
    PlanObject* source = which == 0 ? trims->profile1 : trims->profile2;
    PlanObject* copy = source ? CopyOutlineWithoutMembers(source) : nullptr;
    if (!copy) {
        return;
    }
    FlattenObjectCurves(copy);
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(copy, 0, box, 0);
    const float depth = box[5] - box[2];
    MoveObjectToOrigin(copy);
    const float top = which == 0 ? depth + baseValue + PlanUnitsToDisplay(baseElevation, settings, false)
                                 : PlanUnitsToDisplay(baseElevation, settings, false) +
                                       PlanUnitsToDisplay(startHeight, settings, false) + baseValue;
    // Drawn with x away from the wall and y down from the moulding's top edge; turned to stand
    // out of this face.
    const float turn = sideFlag == 1 ? angle - kQuarterTurn : angle + kQuarterTurn;
    std::vector<SceneVertex> profile;
    float highest = kEmptyBoxMin, lowest = kEmptyBoxMax;
    for (const PathPoint* p = copy->FirstPoint; p; p = p->Next) {
        float x = sideFlag == 1 ? -p->X : p->X, z = p->Height;
        RotatePointAbout(&x, &z, 0.0f, 0.0f, turn);
        const float vertical = p->Y - top;
        profile.push_back(SceneVertex{x, vertical, z, 0, 0.0f, 0.0f});
        highest = std::min(highest, vertical);
        lowest = std::max(lowest, vertical);
    }
    FreePlanObject(copy);
    SweepMouldingAlongSegment(trims, p3, p0, profile, lowest - highest, which == 0 ? kBaseTrimSlot : kCrownTrimSlot,
                              segmentPoint, sideFlag, wallRecord);
}
