// Crown mouldings of cabinets in walls.
#include "building/cabinets/cabinet_crown_moulding.h"

#include <cmath>
#include <initializer_list>

#include "building/rooms/room_queries.h"
#include "building/walls/trim_profiles.h"
#include "building/walls/wall_point_fields.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// How far along a corner's bisector its second point is taken.
constexpr float kBisectorReach = 10.0f;
// Bits that can be set together: the middle run of a cabinet is mitred at both ends, the outer
// ones at one.
constexpr uint8_t kMitreStart = 1;
constexpr uint8_t kMitreEnd = 2;

// A point in plan. Path points keep this pair in X and Y, so a path's Y becomes z here, while
// scene vertices carry their height apart.
struct Plan2 {
    float x, z;
};

// Styles 4001 and 4002 carry the crown on the wall cabinet's box, the listed tall styles on the
// carcass; every other style, such as 4000, gets none.
bool CrownedPart(int16_t style, int32_t partSubkind) {
    if (style == 4001 || style == 4002) {
        return partSubkind == CabinetPartCode::WallCabinetBox;
    }
    for (int16_t s : {4005, 4006, 4007, 4015, 4016, 4019}) {
        if (style == s) {
            return partSubkind == CabinetPartCode::Carcass;
        }
    }
    return false;
}

// The second point of the line halving the corner at `at` between the directions into it from
// `before` and from `after`.
Plan2 BisectorPoint(Plan2 before, Plan2 at, Plan2 after) {
    // Coinciding points give a zero direction instead of a division by zero.
    auto unit = [](float dx, float dz) {
        const float length = std::sqrt(dx * dx + dz * dz);
        return length > 0.0f ? Plan2{dx / length, dz / length} : Plan2{0.0f, 0.0f};
    };
    // Both directions point into the corner, so their sum runs along the bisector. From (0,0) to
    // (10,0) to (10,10) they are (1,0) and (0,-1), and the result is about (17.07, -7.07).
    const Plan2 a = unit(at.x - before.x, at.z - before.z);
    const Plan2 b = unit(at.x - after.x, at.z - after.z);
    const Plan2 half = unit(a.x + b.x, a.z + b.z);
    return {at.x + kBisectorReach * half.x, at.z + kBisectorReach * half.z};
}

// Moves the quad's corners `end0` and `end1` (at one end of its two long edges, which run from
// them to `other0` and `other1`) onto the bisector line through `corner` and `bisector`; a long
// edge parallel to the line keeps its corner.
void MitreQuadEnd(SceneQuad& quad, int end0, int other0, int end1, int other1, Plan2 corner, Plan2 bisector) {
    const int edges[2][2] = {{end0, other0}, {end1, other1}};
    for (const auto& edge : edges) {
        const int n = edge[0], f = edge[1];
        float x = 0.0f, z = 0.0f;
        IntersectLines(quad[n].x, quad[n].z, quad[f].x, quad[f].z, corner.x, corner.z, bisector.x, bisector.z, &x, &z);
        // Only the plan position moves; the height stays, so the band remains level along its run.
        if (x != kNoIntersection && z != kNoIntersection) {
            quad[n].x = x;
            quad[n].z = z;
        }
    }
}

std::vector<SceneVertex> ProfileAt(const std::vector<SceneVertex>& profile, Plan2 at) {
    std::vector<SceneVertex> moved = profile;
    for (SceneVertex& v : moved) {
        v.x += at.x;
        v.z += at.z;
    }
    return moved;
}

} // namespace

// Builds one run per outline side after the first, sweeping the moulding's profile along it. The
// crown comes back empty unless the part is a crowned part of a cabinet group that has a moulding
// and both points of its wall segment.
CabinetCrown CabinetCrownMoulding(const PlanObject* part) {
    CabinetCrown crown;
    const DesignSettings* settings = CurrentDesignSettings();
    const PlanObject* cabinet = part ? part->Parent : nullptr;
    const CabinetRecord* definition = cabinet ? static_cast<const CabinetRecord*>(cabinet->OwnedRecord) : nullptr;
    const OpeningRecord* record = cabinet && cabinet->Subkind == kSubkindCabinetGroup ? OpeningRecordOf(cabinet)
                                                                                      : nullptr;
    if (!settings || !definition || !record || !CrownedPart(definition->baseStyle, part->Subkind) ||
        !record->sideBMoulding || !record->segmentStart || !record->segmentEnd || !record->segmentStart->Owner ||
        !cabinet->Parent || !part->FirstPoint) {
        return crown;
    }
    const PathPoint* start = record->segmentStart;
    const PlanObject* wall = start->Owner;
    const Layer* layer = wall->Layer;
    const float floorDepth =
        layer && layer->Rooms ? GetRoomFloorDepth(layer->Rooms, WallSegmentKey(start)) : 0.0f;
    float depth = 0.0f;
    // The flattened copy belongs to this function and must be freed on every path after this
    // check.
    PlanObject* copy = FlattenedProfileAtOrigin(record->sideBMoulding, &depth);
    if (!copy) {
        return crown;
    }
    // The cabinet's top, the floor depth and the wall's base are inches; the opening's elevation is
    // already in plan units, as the wall's outline is.
    const float inches = definition->boxElev + definition->boxHeight + floorDepth + WallBaseElevation(start);
    const float H = PlanUnitsToDisplay(inches, settings, false) + record->elevation + depth;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(start->X, start->Y, record->segmentEnd->X, record->segmentEnd->Y, &length);
    const float side = record->flip ? 1.0f : -1.0f;

    std::vector<Plan2> outline;
    // Only the first row of the part's points forms the outline: 8 points in 2 rows give 4
    // corners. A row count of zero is taken as one.
    const int32_t rows = part->PointRows > 0 ? part->PointRows : 1;
    const int32_t n = part->PointCount / rows;
    for (const PathPoint* p = part->FirstPoint; p && (int32_t)outline.size() < n; p = p->Next) {
        outline.push_back({p->X, p->Y});
    }
    const int32_t count = (int32_t)outline.size();
    uint8_t mitres = 0;
    // Starting at 1 leaves the side from point 0 to point 1 bare. With four corners the runs go 1
    // to 2, 2 to 3 and 3 to 0.
    for (int32_t k = 1; k < count && copy->FirstPoint; k++) {
        std::vector<SceneVertex> profile;
        // Each side turns the profile a quarter further. Without the flip the first run keeps the
        // segment's angle; with it, that run is half a turn away.
        const float turn = angle - (static_cast<float>(k) + side) * kQuarterTurnF;
        // Scene heights grow downward, so the highest point has the smallest value. Profile
        // heights 0 and 3 with H at 90 become -90 and -87, a profile height of 3.
        float highest = kEmptyBoxMin, lowest = kEmptyBoxMax;
        for (const PathPoint* p = copy->FirstPoint; p; p = p->Next) {
            // The profile's Y is its vertical; X and Height lie in plan, so these two are rotated.
            float x = p->X, z = p->Height;
            RotatePointAbout(&x, &z, 0.0f, 0.0f, turn);
            profile.push_back(SceneVertex{x, p->Y - H, z, 0, 0.0f, 0.0f});
            highest = std::fmin(highest, p->Y - H);
            lowest = std::fmax(lowest, p->Y - H);
        }
        crown.profileHeight = lowest - highest;
        // Neighbouring runs meet at points 2 and 3 of a four-cornered outline and are mitred
        // there; the ends at points 1 and 0 stay square.
        mitres = k == 1 ? kMitreEnd : k == 2 ? (kMitreStart | kMitreEnd) : k == 3 ? kMitreStart : mitres;
        const Plan2 from = outline[(size_t)k], to = outline[(size_t)((k + 1) % count)];
        const Plan2 before = outline[(size_t)(k - 1)], after = outline[(size_t)((k + 2) % count)];
        CabinetCrownRun run;
        const size_t c = profile.size();
        // The indices wrap, so the profile is closed and yields as many bands as it has points.
        for (size_t i = 0; i < c; i++) {
            const SceneVertex& pe = profile[(i + 1) % c];
            const SceneVertex& pg = profile[(i + 2) % c];
            // Corners 0 and 1 lie at the run's start, 3 and 2 opposite them at its end; the mitre
            // calls below rely on this order.
            SceneQuad quad = {SceneVertex{pe.x + from.x, pe.height, pe.z + from.z, 0, 0.0f, 0.0f},
                              SceneVertex{pg.x + from.x, pg.height, pg.z + from.z, 0, 0.0f, 0.0f},
                              SceneVertex{pg.x + to.x, pg.height, pg.z + to.z, 0, 0.0f, 0.0f},
                              SceneVertex{pe.x + to.x, pe.height, pe.z + to.z, 0, 0.0f, 0.0f}};
            if (mitres & kMitreStart) {
                MitreQuadEnd(quad, 0, 3, 1, 2, from, BisectorPoint(before, from, to));
            }
            if (mitres & kMitreEnd) {
                MitreQuadEnd(quad, 3, 0, 2, 1, to, BisectorPoint(after, to, from));
            }
            run.bands.push_back(quad);
        }
        // A mitred end closes against the next run, so only a square end needs a cap.
        if (!(mitres & kMitreStart)) {
            run.startCap = ProfileAt(profile, from);
        }
        if (!(mitres & kMitreEnd)) {
            run.endCap = ProfileAt(profile, to);
        }
        crown.runs.push_back(std::move(run));
    }
    // The runs hold their own vertices, so the copy can go.
    FreePlanObject(copy);
    return crown;
}
