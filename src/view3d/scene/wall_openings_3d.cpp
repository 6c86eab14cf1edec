// Doors, windows and trims of a wall piece in 3D.
#include "core/ids/object_kinds.h"
#include "view3d/scene/wall_openings_3d.h"

#include <algorithm>
#include <vector>

#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "building/walls/wall_top_profile.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_geometry.h"
#include "view3d/scene/wall_opening_builders.h"

namespace {

// Trim word bits: a band (either of the first two), a chair rail, the further band, and the
// custom profile, which is the whole word.
constexpr int32_t kBandBits = 0x1 | 0x2;
constexpr int32_t kChairRailBit = 0x4;
constexpr int32_t kUpperBandBit = 0x800;

// A height chosen by the first of four bits, in inches and in centimetres, with the height when
// none is set.
struct HeightChoice {
    int32_t bits[4];
    float inches[5];
    float centimetres[5];
};

const HeightChoice kBandChoice = {{0x8, 0x10, 0x20, 0x40}, {3, 4, 6, 8, 6}, {8, 10, 15, 20, 15}};
const HeightChoice kChairRailChoice = {{0x80, 0x100, 0x200, 0x400}, {36, 42, 48, 60, 42}, {90, 105, 120, 150, 105}};
const HeightChoice kUpperBandChoice = {
    {0x1000, 0x2000, 0x4000, 0x8000}, {36, 42, 48, 60, 42}, {90, 105, 120, 150, 105}};

float ChooseHeight(const HeightChoice& choice, int32_t word, bool metric) {
    int i = 0;
    while (i < 4 && !(word & choice.bits[i])) {
        i++;
    }
    return metric ? CentimetresToInches(choice.centimetres[i]) : choice.inches[i];
}

bool IsMetric(const DesignSettings* settings) {
    return settings->UnitSystem == kUnitSystemMetric;
}

// What the trim offset of an opening is along the piece's band segment p-p1 rather than along the
// wall's centre line from W.
float OffsetCorrection(const PlanObject* wall, const WallPieceSegment& at, const PathPoint* p, const PathPoint* p1,
                       const OpeningRecord& opening, float length) {
    const bool open = !wall->Closed;
    if (open && at.W == wall->FirstPoint) {
        return 0.0f;
    }
    if (open && at.N == LastPathPoint(wall)) {
        return length - (opening.offset + opening.offsetEnd);
    }
    const PathPoint* r = at.sideB ? p1 : p;
    float fx = 0.0f, fy = 0.0f;
    PerpendicularFoot(at.W->X, at.W->Y, at.N->X, at.N->Y, r->X, r->Y, &fx, &fy);
    const float d = Distance2D(at.W->X, at.W->Y, fx, fy);
    return Distance2D(fx, fy, at.N->X, at.N->Y) <= Distance2D(at.W->X, at.W->Y, at.N->X, at.N->Y) ? -d : d;
}

// The trim record in force at wall point `id` on one side of a wall side: where that side's run
// begins (side A runs from the side's start point, side B from its end point) its own; where the
// run ends, that of the last section it passes on that side, or its own when it passes none.
const WallTrim* TrimInForce(const WallSide* side, bool sideB, uint32_t id) {
    if (!side) {
        return nullptr;
    }
    const WallTrim* own = sideB ? side->finishes.face2Trim : side->finishes.face1Trim;
    const uint32_t runStart = sideB ? side->endPointId : side->startPointId;
    if (id == runStart || !side->sections) {
        return own;
    }
    const int16_t bit = sideB ? 2 : 1;
    for (int32_t n = 0; n < side->sectionCount; n++) {
        // Side A passes its sections in index order, side B against it.
        const int32_t e = sideB ? n : side->sectionCount - 1 - n;
        if (side->sections[e].faces & bit) {
            const FaceFinishes& f = side->sections[e].finishes;
            return sideB ? f.face2Trim : f.face1Trim;
        }
    }
    return own;
}

int32_t ProfileWord(const WallTrim* trims, int which) {
    return which == 0 ? trims->profileFlag1 : trims->profileFlag2;
}

// Moves the end of the quad's edge a-b that lies at the corner onto the mitre line.
void MitreEdgeEnd(SceneVertex& end, const SceneVertex& other, const float* line0, const float* line1) {
    float x = 0.0f, z = 0.0f;
    IntersectLines(end.x, end.z, other.x, other.z, line0[0], line0[1], line1[0], line1[1], &x, &z);
    if (x == kNoIntersection && z == kNoIntersection) {
        return;
    }
    end.x = x;
    end.z = z;
}

// The line halving the corner at `corner` between the directions towards it from `from` and from
// `beyond`, through `through` (x, height, y).
void MitreLine(const PathPoint* from, const PathPoint* corner, const PathPoint* beyond, const float* through,
               float* line0, float* line1) {
    float length = 0.0f;
    const float a1 = VectorAngleAndLength(from->X, from->Y, corner->X, corner->Y, &length);
    const float a2 = VectorAngleAndLength(beyond->X, beyond->Y, corner->X, corner->Y, &length);
    const float b = (a1 - a2) / 2.0f + a2;
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(b, 10.0f, &dx, &dz);
    line0[0] = through[0];
    line0[1] = through[2];
    line1[0] = through[0] + dx;
    line1[1] = through[2] + dz;
}

// Moves the quad's end at `corner` (its vertices 0 and 1 with `firstEnd`, else 2 and 3) onto the
// line halving the corner, through `through`.
void MitreQuadEnd(SceneVertex* quad, bool firstEnd, const PathPoint* from, const PathPoint* corner,
                  const PathPoint* beyond, const float* through) {
    float line0[2], line1[2];
    MitreLine(from, corner, beyond, through, line0, line1);
    if (firstEnd) {
        MitreEdgeEnd(quad[0], quad[3], line0, line1);
        MitreEdgeEnd(quad[1], quad[2], line0, line1);
    } else {
        MitreEdgeEnd(quad[2], quad[1], line0, line1);
        MitreEdgeEnd(quad[3], quad[0], line0, line1);
    }
}

} // namespace

float TrimBandHeight(int32_t word, bool metric) {
    return ChooseHeight(kBandChoice, word, metric);
}

float ChairRailHeight(int32_t word, bool metric) {
    return ChooseHeight(kChairRailChoice, word, metric);
}

float UpperBandHeight(int32_t word, bool metric) {
    return ChooseHeight(kUpperBandChoice, word, metric);
}

void CutWallPieceOpenings(PathPoint* p, PathPoint* q, PathPoint* p1, PathPoint* q1, int32_t segment,
                          PlanObject* outline, PlanObject* wall, SceneFace* face) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !p || !q || !p1 || !q1 || !outline || !wall || !face || !outline->FirstPoint ||
        !wall->FirstPoint || !wall->FirstChild) {
        return;
    }
    WallPieceSegment at = {};
    if (!LocateWallPieceSegment(outline, wall, segment, &at) || at.bridge || !at.W) {
        return;
    }
    if (SceneRecord* record = g_Scene.recordInProgress) {
        record->wallPoint = at.W;
    }
    if (!at.N) {
        return;
    }
    const float floorDepth = WallFloorDepth(wall, WallSegmentKey(at.W));
    std::vector<OpeningRecord*> list;
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        OpeningRecord* opening = OpeningRecordOf(child);
        if (opening && opening->segmentStart == at.W) {
            list.push_back(opening);
        }
    }
    // Side B runs against the wall's points, so its openings come in the other order; equal
    // offsets keep the order of the wall's list.
    std::stable_sort(list.begin(), list.end(), [&](const OpeningRecord* a, const OpeningRecord* b) {
        return at.sideB ? a->offset > b->offset : a->offset < b->offset;
    });
    if (list.empty() || !face->vertices || face->vertexCount <= 0) {
        return;
    }
    const float h1 = PlanUnitsToDisplay(WallHeightAt(at.W), settings, false);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(p->X, p->Y, p1->X, p1->Y, &length);
    const float corner[3] = {p->X, p->Height, p->Y};
    // The reveals and casings belong to the wall's outline part being built, as the piece does, so
    // that they are dropped with it when the wall is built again.
    PlanObject* const part = g_Scene.buildPart;
    g_Scene.buildPart = outline;
    for (OpeningRecord* opening : list) {
        if (opening->ownerKind != ObjectKind::Door && opening->ownerKind != ObjectKind::Window) {
            continue;
        }
        const float correction = OffsetCorrection(wall, at, p, p1, *opening, length);
        BuildWallOpening3D(face, angle, length, corner, opening, at.sideB ? 1 : 0, correction, h1,
                           PlanUnitsToDisplay(floorDepth, settings, false));
    }
    g_Scene.buildPart = part;
}

void BuildWallPieceTrims(WallTrim* trims, const float* startBottom, const float* endTop, int32_t segment,
                         PlanObject* outline, PlanObject* wall, SceneFace* face, float floorDepth, float trimOffset) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !trims || !startBottom || !endTop || !outline || !wall || !face || !outline->FirstPoint ||
        !wall->FirstPoint || !face->vertices || face->vertexCount < 4) {
        return;
    }
    const float fd = PlanUnitsToDisplay(floorDepth, settings, false);
    const float raise = PlanUnitsToDisplay(trimOffset, settings, false);
    WallPieceSegment at = {};
    if (!LocateWallPieceSegment(outline, wall, segment, &at) || !at.W) {
        return;
    }
    PathPoint* W = at.W;
    const float bottom = WallBaseElevation(W);
    const float h1 = PlanUnitsToDisplay(WallHeightAt(W), settings, false);
    const SceneVertex& v0 = face->vertices[0];
    const SceneVertex& v3 = face->vertices[3];
    float length = 0.0f;
    const float angle = VectorAngleAndLength(v0.x, v0.z, v3.x, v3.z, &length);
    const float q0[3] = {v0.x, v0.height, v0.z};
    const float q3[3] = {v3.x, v3.height, v3.z};
    const int side = at.sideB ? 1 : 0;
    const bool metric = IsMetric(settings);

    const int32_t base = trims->profileFlag1;
    if (base == kCustomTrimProfile) {
        BuildCustomMouldings(q3, q0, angle, fd + raise, WallHeightAt(W), bottom, side, trims, W, 0);
    } else if (base & kBandBits) {
        g_Scene.trimHeight = TrimBandHeight(base, metric);
        BuildTrimBand(trims, face, W, angle, length, q3, q0, h1, fd + raise, bottom, kSceneKindBaseTrim);
    } else if (base & kChairRailBit) {
        g_Scene.chairRailHeight = ChairRailHeight(base, metric);
        BuildWainscot3D(trims, face, W, angle, length, q3, q0, fd + raise, bottom, kSceneKindWainscot);
    } else if (base & kUpperBandBit) {
        g_Scene.trimHeight = UpperBandHeight(base, metric);
        BuildTrimBand(trims, face, W, angle, length, q3, q0, h1, fd + raise, bottom, kSceneKindPaneling);
    }
    // The room's raise lifts the base trims only: the top trim stays under the wall's top.
    const int32_t top = trims->profileFlag2;
    if (top == kCustomTrimProfile) {
        BuildCustomMouldings(q3, q0, angle, fd, WallHeightAt(W), bottom, side, trims, W, 1);
    } else if (top & kBandBits) {
        g_Scene.trimHeight = TrimBandHeight(top, metric);
        BuildTrimBand(trims, face, W, angle, length, q3, q0, h1, fd, bottom, kSceneKindCrownTrim);
    }
}

void MitreProfileTrimEnds(SceneVertex* quad, const WallTrim* trims, const float* startPoint, const float* endPoint,
                          int which, PathPoint* wallPoint, bool sideB, uint8_t* startMitred, uint8_t* endMitred) {
    if (startMitred) {
        *startMitred = 0;
    }
    if (endMitred) {
        *endMitred = 0;
    }
    const PlanObject* wall = wallPoint ? wallPoint->Owner : nullptr;
    const RoomSet* rooms = wall && wall->Layer ? wall->Layer->Rooms : nullptr;
    if (!quad || !trims || !startPoint || !endPoint || !rooms || !rooms->wallSides || rooms->wallSideCount <= 0) {
        return;
    }
    PathPoint* W = wallPoint;
    PathPoint* next = NextWallPoint(W);
    PathPoint* prev = W->Prev ? W->Prev : (wall->Closed ? LastPathPoint(wall) : nullptr);
    if (prev == W) {
        prev = nullptr;
    }
    PathPoint* next2 = NextWallPoint(next);
    if (!next) {
        return;
    }
    const WallSide* own = FindSideOfWall(wall, W->Serial, next->Serial);
    // The trim runs on around a corner when the neighbouring segment carries the same custom trim
    // into it on the same side, and this segment's trim at the corner is this one.
    auto continuesAt = [&](const WallSide* neighbour, const PathPoint* corner) {
        const WallTrim* there = TrimInForce(neighbour, sideB, corner->Serial);
        return there && ProfileWord(there, which) == kCustomTrimProfile &&
               TrimInForce(own, sideB, corner->Serial) == trims;
    };
    if (prev && continuesAt(FindSideOfWall(wall, prev->Serial, W->Serial), W)) {
        MitreQuadEnd(quad, !sideB, prev, W, next, sideB ? endPoint : startPoint);
        if (startMitred) {
            *startMitred = 1;
        }
    }
    if (next2 && continuesAt(FindSideOfWall(wall, next->Serial, next2->Serial), next)) {
        MitreQuadEnd(quad, sideB, W, next, next2, sideB ? startPoint : endPoint);
        if (endMitred) {
            *endMitred = 1;
        }
    }
}
