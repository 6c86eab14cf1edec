// The automatic roof of a wall perimeter: its outline grown by the soffit depth, the perimeters of
// the floor above as obstacles, the roof planes, and the freehand roof objects made from them,
// which take over the skylights and dormer cut-outs of the planes they replace.
#include "building/roofs/room_roofs.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "building/roofs/outline_roof_planes.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/rooms/room_geometry.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_rebuild.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr double kDegreesPerRadian = 57.2958;
constexpr float kHalfTurn = 3.14159265358979f;
// No wall found yet: larger than any wall top.
constexpr float kNoWallTop = 4294967296.0f;
// Edges turning less than this are one straight run, not a corner.
constexpr float kCornerAngle = 0.005f;
// Two slopes this close are one direction.
constexpr float kSameSlope = 0.005f;
// Points of a plane this close are one.
constexpr float kSamePoint = 0.001f;
// An overhang no larger than this is none: without a roof, there is nothing left to give up.
constexpr float kNoOverhang = 0.005f;
constexpr float kSlopeArrowHalfLength = 40.0f;
constexpr int32_t kRoofingPlanBits = 16;
const RGB16 kAutoRoofRed = {65535, 0, 0};

bool ListsSerial(const uint32_t* serials, int32_t count, uint32_t serial) {
    for (int32_t i = 0; serials && i < count; i++) {
        if (serials[i] == serial) {
            return true;
        }
    }
    return false;
}

// A temporary closed polygon through the perimeter's loop, on the floor but in none of its lists.
PlanObject* MakeLoopPolygon(const RoomSet* set, const Room* region) {
    if (!region->pointIndices || region->pointIndexCount <= 0 || !set->points) {
        return nullptr;
    }
    PlanObject* loop = CreatePlanObject(ObjectKind::Polygon, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, set->layer, nullptr);
    if (!loop) {
        return nullptr;
    }
    for (int32_t i = 0; i < region->pointIndexCount; i++) {
        const int32_t index = region->pointIndices[i];
        if (index < 0 || index >= set->pointCount) {
            continue;
        }
        const RoomPoint& p = set->points[index];
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, p.x, 0.0f, p.z, nullptr, nullptr, loop);
        if (!point) {
            FreePlanObject(loop);
            return nullptr;
        }
        AppendPathPoint(point, loop);
    }
    return loop;
}

// Whether the boxes of two segments meet, give or take far more than a point on a room line may
// lie off it: a quick way to pass over the wall segments nowhere near an edge.
bool BoxesMeet(float ax1, float az1, float ax2, float az2, float bx1, float bz1, float bx2, float bz2) {
    constexpr float kReach = 1.0f;
    return std::fmin(ax1, ax2) <= std::fmax(bx1, bx2) + kReach && std::fmin(bx1, bx2) <= std::fmax(ax1, ax2) + kReach &&
           std::fmin(az1, az2) <= std::fmax(bz1, bz2) + kReach && std::fmin(bz1, bz2) <= std::fmax(az1, az2) + kReach;
}

float WallTopAt(const PathPoint* point) {
    return WallBaseElevation(point) + WallHeightAt(point);
}

// The lowest wall top along the loop's edges, by the wall segments that run along them.
float LowestTopAlongEdges(const RoomSet* set, const Room* region) {
    float lowest = kNoWallTop;
    const int32_t n = region->pointIndexCount;
    for (const PlanObject* wall = set->layer->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* a = wall->FirstPoint; a; a = a->Next) {
            const PathPoint* b = a->Next ? a->Next : wall->Closed ? wall->FirstPoint : nullptr;
            if (!b || b == a) {
                continue;
            }
            const float wallSlope = LineSlope(a->X, a->Y, b->X, b->Y);
            for (int32_t i = 0; i < n; i++) {
                float ex1, ez1, ex2, ez2;
                GetRoomPoint(set, region->pointIndices[i], &ex1, &ez1);
                GetRoomPoint(set, region->pointIndices[(i + 1) % n], &ex2, &ez2);
                if (std::fabs(wallSlope - LineSlope(ex1, ez1, ex2, ez2)) >= kSameSlope ||
                    !BoxesMeet(a->X, a->Y, b->X, b->Y, ex1, ez1, ex2, ez2)) {
                    continue;
                }
                if (IsPointOnRoomLine(ex1, ez1, ex2, ez2, a->X, a->Y) || IsPointOnRoomLine(ex1, ez1, ex2, ez2, b->X, b->Y) ||
                    IsPointOnRoomLine(a->X, a->Y, b->X, b->Y, ex1, ez1) ||
                    IsPointOnRoomLine(a->X, a->Y, b->X, b->Y, ex2, ez2)) {
                    lowest = std::fmin(lowest, WallTopAt(a));
                }
            }
        }
    }
    return lowest;
}

// The lowest wall top of the segments the loop's edge keys name.
float LowestTopOfKeyedWalls(const RoomSet* set, const Room* region) {
    float lowest = kNoWallTop;
    for (int32_t i = 0; region->edgeKeys && i < region->edgeKeyCount; i++) {
        if (region->edgeKeys[i] == 0) {
            continue;
        }
        if (const PathPoint* point = FindWallPointByKey(set, set->layer, region->edgeKeys[i])) {
            lowest = std::fmin(lowest, WallTopAt(point));
        }
    }
    return lowest;
}

void CopyFinish(const MaterialSlot& finish, int32_t* material, RGB16* colour, int16_t* scales) {
    *material = finish.material;
    *colour = finish.colour;
    scales[0] = finish.scaleU;
    scales[1] = finish.scaleV;
}

// The plane's points without repeats: of points within 0.001 of each other the last one stays.
std::vector<float> DistinctPositions(const RoofPlane& plane) {
    std::vector<bool> kept((size_t)plane.pointCount, true);
    for (int32_t a = 0; a + 1 < plane.pointCount; a++) {
        for (int32_t b = a + 1; b < plane.pointCount; b++) {
            if (kept[b] && std::fabs(plane.points[a].x - plane.points[b].x) < kSamePoint &&
                std::fabs(plane.points[a].z - plane.points[b].z) < kSamePoint) {
                kept[a] = false;
                break;
            }
        }
    }
    std::vector<float> positions;
    for (int32_t i = 0; i < plane.pointCount; i++) {
        if (kept[i]) {
            positions.insert(positions.end(), {plane.points[i].x, 0.0f, plane.points[i].z});
        }
    }
    return positions;
}

// The arrow across the plane that shows which way it slopes: 80 long through the centre of the
// plane's extent, with the roof's pitch beside it. It becomes the new roof's first child.
void AddSlopeArrow(PlanObject* roof, float direction) {
    PlanObject* arrow = CreatePlanObject(ObjectKind::Dormer, 0, 1, &kAutoRoofRed, &kAutoRoofRed, roof->LineWidth,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, roof, roof->Layer,
                                         nullptr);
    if (!arrow) {
        return;
    }
    arrow->PointRows = 1;
    const float cx = (roof->Extent3D[1] + roof->Extent3D[4]) / 2;
    const float cy = (roof->Extent3D[2] + roof->Extent3D[5]) / 2;
    float dx = 0, dy = 0;
    PolarOffset(direction, kSlopeArrowHalfLength, &dx, &dy);
    for (float sign : {-1.0f, 1.0f}) {
        PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, cx + sign * dx, 0.0f, cy + sign * dy, nullptr, nullptr,
                                           arrow);
        if (!point) {
            FreePlanObject(arrow);
            return;
        }
        AppendPathPoint(point, arrow);
    }
    UpdateObjectBoundsAll(arrow);
    AppendObjectToList(&roof->FirstChild, arrow);
}

// One freehand roof on the floor from one plane; null when it cannot be made.
PlanObject* CreateAutoRoofPlane(Layer* floor, const RoofPlaneSet& set, const RoofPlane& plane, const Room* region) {
    std::vector<float> positions = DistinctPositions(plane);
    const int32_t count = (int32_t)positions.size() / 3;
    std::vector<float> tangents(positions.size(), 0.0f);
    PlanObject* roof = CreatePolygonObject(positions.data(), nullptr, tangents.data(), tangents.data(), nullptr,
                                           nullptr, count, floor, 0);
    if (!roof) {
        return nullptr;
    }
    roof->Kind = ObjectKind::FreehandRoof;
    roof->PlanBits = kRoofingPlanBits;
    roof->LineWidth = set.slope;
    roof->Elevation = set.baseHeight;
    roof->Material = 0;
    roof->LineColour = kAutoRoofRed;
    roof->FillColour = kAutoRoofRed;
    CopyFinish(region->roofFinish, &roof->Material2, &roof->Colour2, roof->TextureScales[0]);
    CopyFinish(region->roofFinish3, &roof->Material3, &roof->Colour3, roof->TextureScales[1]);
    CopyFinish(region->roofFinish2, &roof->Material4, &roof->Colour4, roof->TextureScales[2]);
    // The roof slopes square to its eave; which way depends on how the outline runs, and a piece
    // of the clipper runs the other way from a plane of the skeleton.
    const RoofPlane& source = set.clipped ? set.planes[plane.source] : plane;
    float length = 0;
    const float eave = VectorAngleAndLength(source.eaveStartX, source.eaveStartZ, source.eaveEndX, source.eaveEndZ,
                                            &length);
    const bool clockwise = IsOutlineClockwise(roof);
    const float direction = clockwise == (set.clipped != 0) ? eave + kHalfTurn / 2 : eave - kHalfTurn / 2;
    roof->Params[0] = (float)(direction * kDegreesPerRadian);
    UpdateTextureProjection(roof);
    AssignRowLengths(roof);
    UpdateObjectBoundsAll(roof);
    AddSlopeArrow(roof, direction);
    return roof;
}

// Makes a roof object from every plane (or piece) of the set, and gives the region one serial per
// plane: the new roof's, or 0 for a plane that made none.
void CreateAutoRoofPlanes(Layer* floor, const RoofPlaneSet& set, Room* region) {
    const RoofPlane* planes = set.clipped ? set.pieces : set.planes;
    const int32_t count = set.clipped ? set.pieceCount : set.planeCount;
    FreeRecord(region->roofSerials);
    region->roofSerials = nullptr;
    region->roofSerialCount = 0;
    if (count > 0) {
        region->roofSerials = static_cast<uint32_t*>(AllocRecord(sizeof(uint32_t) * count, "RoomRoofSerials"));
        region->roofSerialCount = region->roofSerials ? count : 0;
    }
    for (int32_t i = 0; i < count; i++) {
        if (!planes[i].points || planes[i].pointCount <= 0) {
            continue;
        }
        PlanObject* roof = CreateAutoRoofPlane(floor, set, planes[i], region);
        if (!roof) {
            continue;
        }
        if (i < region->roofSerialCount) {
            region->roofSerials[i] = roof->Serial;
        }
        SetObjectSelected(roof, kDeselectObjects, 0);
        RegenerateRoofAttachments(roof);
        RebuildObject3D(roof);
    }
}

// The perimeters of the floor above that stand over this floor's roofs, in the obstacle list the
// floor's roofs are cut by; -1 when the floor gets no obstacles.
int16_t GatherObstacles(Layer* floor) {
    Layer* above = floor->Next;
    int16_t list = -1;
    if (strcmp(floor->Name, kFirstFloorName) == 0) {
        list = 0;
    } else if (strcmp(floor->Name, kSecondFloorName) == 0) {
        list = 1;
    }
    if (list < 0 || !above || !above->Rooms || !above->Rooms->regions) {
        return list;
    }
    const RoomSet* upper = above->Rooms;
    for (int32_t i = 0; i < upper->regionCount; i++) {
        if (!upper->regions[i].clipLowerRoofs) {
            continue;
        }
        int32_t count = 0;
        uint8_t clockwise = 0;
        OutlineVertex* outline = MakeRoofOutline(upper, &upper->regions[i], true, &count, &clockwise);
        if (outline && !AddRoofObstacle(outline, count, (uint16_t)list)) {
            FreeRecord(outline);
        }
    }
    return list;
}

} // namespace

OutlineVertex* MakeRoofOutline(const RoomSet* set, const Room* region, bool obstacle, int32_t* count,
                               uint8_t* clockwise) {
    *count = 0;
    *clockwise = 0;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!set || !region || !settings) {
        return nullptr;
    }
    PlanObject* loop = MakeLoopPolygon(set, region);
    if (!loop) {
        return nullptr;
    }
    const bool runsClockwise = IsOutlineClockwise(loop);
    const float distance = obstacle ? 0.0f : PlanUnitsToDisplay(region->soffitDepth, settings, false);
    // Left of the way a clockwise loop runs on the screen is outside it; right, of the other kind.
    PlanObject* grown = OffsetOutline(loop, runsClockwise ? kOffsetLeft : kOffsetRight, distance, 0);
    FreePlanObject(loop);
    if (!grown) {
        return nullptr;
    }
    int32_t n = 0;
    for (const PathPoint* p = grown->FirstPoint; p; p = p->Next) {
        n++;
    }
    OutlineVertex* outline =
        n > 0 ? static_cast<OutlineVertex*>(AllocRecord(sizeof(OutlineVertex) * n, "RoofOutline")) : nullptr;
    if (outline) {
        int32_t i = 0;
        for (const PathPoint* p = grown->FirstPoint; p; p = p->Next, i++) {
            outline[i] = {p->X, 0.0f, p->Y, 0, 0};
        }
        *count = n;
        *clockwise = runsClockwise ? 1 : 0;
    }
    FreePlanObject(grown);
    return outline;
}

void MarkOutlineCorners(OutlineVertex* outline, int32_t count) {
    if (!outline || count < 3) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        const OutlineVertex& before = outline[(i + count - 1) % count];
        const OutlineVertex& here = outline[i];
        const OutlineVertex& after = outline[(i + 1) % count];
        float length = 0;
        const float in = VectorAngleAndLength(before.x, before.z, here.x, here.z, &length);
        const float out = VectorAngleAndLength(here.x, here.z, after.x, after.z, &length);
        // Not wrapped: edges just either side of due east count as a corner.
        outline[i].flag = std::fabs(in - out) > kCornerAngle ? 1 : 0;
    }
}

bool RegionRoofBaseHeight(const RoomSet* set, const Room* region, float* height) {
    if (!set || !region || !set->layer || !region->pointIndices || region->pointIndexCount <= 0) {
        return false;
    }
    float lowest = LowestTopAlongEdges(set, region);
    if (lowest >= kNoWallTop) {
        lowest = LowestTopOfKeyedWalls(set, region);
    }
    if (lowest >= kNoWallTop) {
        return false;
    }
    *height = lowest + region->slabHeight;
    return true;
}

void MoveRoofAttachments(Layer* floor, const uint32_t* oldSerials, int32_t oldCount, const uint32_t* newSerials,
                         int32_t newCount) {
    if (!floor) {
        return;
    }
    bool moved = false;
    for (PlanObject* old = floor->FirstObject; old; old = old->Next) {
        if (old->Kind != ObjectKind::FreehandRoof || !ListsSerial(oldSerials, oldCount, old->Serial)) {
            continue;
        }
        PlanObject* next = nullptr;
        for (PlanObject* child = old->FirstChild; child; child = next) {
            next = child->Next;
            if (child->Kind != ObjectKind::Skylight && child->Kind != ObjectKind::DormerCutout) {
                continue;
            }
            moved = true;
            PlanObject* attachment = child;
            for (PlanObject* roof = floor->FirstObject; roof && attachment; roof = roof->Next) {
                if (roof->Kind != ObjectKind::FreehandRoof || !ListsSerial(newSerials, newCount, roof->Serial) ||
                    !FreehandRoofHoldsOpening(roof, attachment)) {
                    continue;
                }
                // The last roof that holds it keeps it.
                UnlinkPlanObject(attachment);
                attachment->Parent = roof;
                AppendObjectToList(&roof->FirstChild, attachment);
                attachment->Layer = floor;
                if (TestRoofAttachmentRegions(attachment, roof)) {
                    attachment = nullptr;
                }
            }
        }
    }
    // Every move touches the whole floor in 3D; once for all of them gives the same floor.
    if (moved) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            RefreshObject3D(obj);
        }
    }
}

void DeleteAutoRoofs(Layer* floor, const uint32_t* serials, int32_t count) {
    if (!floor || !serials) {
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Serial == serials[i] && (obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::FreehandRoof)) {
                FreePlanObject(obj);
                break;
            }
        }
    }
}

void BuildRoomRoof(Layer* floor, int32_t regionIndex) {
    RoomSet* rooms = floor ? floor->Rooms : nullptr;
    if (!rooms || !rooms->regions || regionIndex < 0 || regionIndex >= rooms->regionCount) {
        return;
    }
    Room* region = &rooms->regions[regionIndex];
    ClearRoofPolygons(1);
    int32_t count = 0;
    uint8_t clockwise = 0;
    OutlineVertex* outline = MakeRoofOutline(rooms, region, false, &count, &clockwise);
    float baseHeight = 0;
    if (!outline || !RegionRoofBaseHeight(rooms, region, &baseHeight)) {
        // Without an outline, or a wall to stand on, the old planes stay.
        FreeRecord(outline);
        ClearRoofPolygons(1);
        return;
    }
    const int16_t list = GatherObstacles(floor);
    MarkOutlineCorners(outline, count);
    RoofPlaneSet planes = {};
    planes.slope = region->roofPitch;
    planes.baseHeight = baseHeight;
    planes.overhang = region->soffitDepth;
    planes.obstacleList = list < 0 ? 0 : list;
    ComputeRoofSkeleton(outline, count, clockwise, &planes);
    FreeRecord(outline);
    ClearRoofPolygons(1);

    if (planes.planes && planes.planeCount > 0) {
        std::vector<uint32_t> old;
        if (region->roofSerials) {
            old.assign(region->roofSerials, region->roofSerials + region->roofSerialCount);
        }
        CreateAutoRoofPlanes(floor, planes, region);
        if (region->roofSerials && !old.empty()) {
            MoveRoofAttachments(floor, old.data(), (int32_t)old.size(), region->roofSerials, region->roofSerialCount);
        }
        if (!old.empty()) {
            DeleteAutoRoofs(floor, old.data(), (int32_t)old.size());
        }
        FreeRoofPlaneSet(&planes);
        return;
    }
    FreeRoofPlaneSet(&planes);
    // A roof that cannot be made with its overhang is made flush with the walls, for good.
    if (std::fabs(region->soffitDepth) > kNoOverhang) {
        region->soffitDepth = 0;
        BuildRoomRoof(floor, regionIndex);
    }
}

void BuildFloorRoomRoofs(Layer* floor, bool force) {
    RoomSet* rooms = floor ? floor->Rooms : nullptr;
    if (!rooms || !rooms->regions) {
        return;
    }
    for (int32_t i = 0; i < rooms->regionCount; i++) {
        const Room& region = rooms->regions[i];
        if (region.outermost && (region.autoRoof || force)) {
            BuildRoomRoof(floor, i);
        } else if (region.eaves) {
            RefreshRoomRoofs(floor);
        }
    }
}

void BuildRoomRoofsAllFloors() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        BuildFloorRoomRoofs(layer, false);
    }
}
