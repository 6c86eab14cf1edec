// Room detection from walls: wall sides and junctions, the segments of the wall graph, rooms from
// its faces, regions from its outer loops, the links between them and the inward faces of the
// outer walls.
#include "building/rooms/room_detection.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "building/geometry/planar_faces.h"
#include "building/rooms/room_geometry.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_scan_mode.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/outline_area.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kPerimeterOffset = 40.0f;
constexpr float kFaceLineThickness = 1.0f;
constexpr float kEdgeProbe = 0.05f;
constexpr float kInteriorProbe = 2.0f;
constexpr float kSlackPerThickness = 0.65f;
constexpr int16_t kFace1 = 1;
constexpr int16_t kFace2 = 2;
constexpr int16_t kWhiteLineStyle = 6;
const RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// One wall segment (p, q) of a floor, in wall order and point order; a closed wall's closing
// segment comes last.
struct WallSegmentRef {
    PlanObject* wall;
    PathPoint* p;
    PathPoint* q;
};

std::vector<WallSegmentRef> FloorWallSegments(const Layer* layer) {
    std::vector<WallSegmentRef> segments;
    for (PlanObject* wall = layer ? layer->FirstObject : nullptr; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall || !wall->FirstPoint) {
            continue;
        }
        for (PathPoint* p = wall->FirstPoint; p->Next; p = p->Next) {
            segments.push_back({wall, p, p->Next});
        }
        if (wall->Closed && wall->FirstPoint->Next) {
            segments.push_back({wall, LastPathPoint(wall), wall->FirstPoint});
        }
    }
    return segments;
}

int64_t CellKey(int64_t cx, int64_t cz) {
    return (cx << 32) ^ (cz & 0xFFFFFFFF);
}

// Indexes of the point and segment tables while a set is detected, giving the same first match as
// the plain scans of AddRoomPoint, FindRoomPoint and FindRoomSegment. The set's points and
// segments change only through it while it lives.
class DetectionIndex {
  public:
    explicit DetectionIndex(bool on) : on_(on) {}

    int32_t AddPoint(RoomSet* set, float x, float z) {
        if (!on_) {
            return AddRoomPoint(set, x, z, false);
        }
        const int32_t found = Nearest(set, x, z, kRoomPointMerge, true);
        if (found >= 0) {
            return found;
        }
        const int32_t added = AddRoomPoint(set, x, z, false);
        // A point within the merge distance would have been found above, so this one is new.
        if (added >= 0) {
            cells_[CellKey(Cell(x), Cell(z))].push_back(added);
        }
        return added;
    }

    int32_t FindPoint(const RoomSet* set, float x, float z) const {
        if (!on_) {
            return FindRoomPoint(set, x, z);
        }
        return Nearest(set, x, z, kRoomPointMatch, false);
    }

    int32_t FindSegment(RoomSet* set, int32_t a, int32_t b) const {
        if (!on_) {
            RoomSegment* segment = FindRoomSegment(set, a, b);
            return segment ? (int32_t)(segment - set->segments) : -1;
        }
        auto found = segments_.find(PairKey(a, b));
        return found == segments_.end() ? -1 : found->second;
    }

    // A segment just appended: the first one between its two points is the one found.
    void NoteSegment(const RoomSet* set, int32_t index) {
        if (on_) {
            const RoomSegment& s = set->segments[index];
            segments_.emplace(PairKey(s.startPoint, s.endPoint), index);
        }
    }

  private:
    static constexpr float kCell = 16.0f;
    static int64_t Cell(float v) { return (int64_t)std::floor(v / kCell); }
    static uint64_t PairKey(int32_t a, int32_t b) {
        const uint32_t lo = (uint32_t)std::min(a, b), hi = (uint32_t)std::max(a, b);
        return ((uint64_t)lo << 32) | hi;
    }

    // The lowest index of a point within `reach` of (x, z) in both coordinates (inclusive or not,
    // as the scan it stands for), -1 for none. The cells are searched a unit wider than the reach.
    int32_t Nearest(const RoomSet* set, float x, float z, float reach, bool inclusive) const {
        int32_t best = -1;
        for (int64_t cx = Cell(x - reach - 1.0f); cx <= Cell(x + reach + 1.0f); cx++) {
            for (int64_t cz = Cell(z - reach - 1.0f); cz <= Cell(z + reach + 1.0f); cz++) {
                auto found = cells_.find(CellKey(cx, cz));
                if (found == cells_.end()) {
                    continue;
                }
                for (int32_t i : found->second) {
                    if (best >= 0 && i >= best) {
                        break;
                    }
                    const float dx = std::fabs(set->points[i].x - x);
                    const float dz = std::fabs(set->points[i].z - z);
                    if (inclusive ? dx <= reach && dz <= reach : dx < reach && dz < reach) {
                        best = i;
                    }
                }
            }
        }
        return best;
    }

    bool on_;
    std::unordered_map<int64_t, std::vector<int32_t>> cells_;
    std::unordered_map<uint64_t, int32_t> segments_;
};

// The wall segments whose lines can meet a given one: those whose boxes, widened by more than any
// slack the crossing test allows, overlap its own. The candidates come back in floor order, so the
// junctions are met in the order of the plain scan over every wall and segment.
class SegmentGrid {
  public:
    SegmentGrid(const std::vector<WallSegmentRef>& segments, bool on) : segments_(segments), on_(on) {
        if (!on_ || segments.empty()) {
            return;
        }
        const DesignSettings* settings = Settings();
        float widest = 0.0f;
        for (const WallSegmentRef& s : segments) {
            widest = std::fmax(widest, s.wall->LineWidth);
        }
        // The slack of the crossing test, with room for crossings that lines treated as vertical or
        // rounded slopes put a little off their segments.
        const float slack = kSlackPerThickness * std::fabs(PlanUnitsToDisplay(widest, settings, false));
        margin_ = 2.0f * slack + 16.0f;
        boxes_.reserve(segments.size());
        float lengthSum = 0.0f;
        for (const WallSegmentRef& s : segments) {
            Box box = {std::fmin(s.p->X, s.q->X) - margin_, std::fmin(s.p->Y, s.q->Y) - margin_,
                       std::fmax(s.p->X, s.q->X) + margin_, std::fmax(s.p->Y, s.q->Y) + margin_};
            boxes_.push_back(box);
            lengthSum += std::fmax(box.maxX - box.minX, box.maxZ - box.minZ);
        }
        cell_ = std::fmax(lengthSum / (float)segments.size(), 1.0f);
        for (size_t i = 0; i < boxes_.size(); i++) {
            ForCells(boxes_[i], [&](int64_t key) { cells_[key].push_back((int32_t)i); });
        }
        seen_.assign(segments.size(), -1);
    }

    // Indices into the segment list, ascending.
    const std::vector<int32_t>& Candidates(int32_t i) {
        candidates_.clear();
        if (!on_) {
            for (size_t k = 0; k < segments_.size(); k++) {
                candidates_.push_back((int32_t)k);
            }
            return candidates_;
        }
        ForCells(boxes_[(size_t)i], [&](int64_t key) {
            auto found = cells_.find(key);
            if (found == cells_.end()) {
                return;
            }
            for (int32_t k : found->second) {
                if (seen_[(size_t)k] != i && Overlap(boxes_[(size_t)i], boxes_[(size_t)k])) {
                    seen_[(size_t)k] = i;
                    candidates_.push_back(k);
                }
            }
        });
        std::sort(candidates_.begin(), candidates_.end());
        return candidates_;
    }

  private:
    struct Box {
        float minX, minZ, maxX, maxZ;
    };
    static bool Overlap(const Box& a, const Box& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
    }
    template <typename Visit> void ForCells(const Box& box, Visit visit) const {
        const int64_t x0 = (int64_t)std::floor(box.minX / cell_), x1 = (int64_t)std::floor(box.maxX / cell_);
        const int64_t z0 = (int64_t)std::floor(box.minZ / cell_), z1 = (int64_t)std::floor(box.maxZ / cell_);
        for (int64_t cx = x0; cx <= x1; cx++) {
            for (int64_t cz = z0; cz <= z1; cz++) {
                visit(CellKey(cx, cz));
            }
        }
    }

    const std::vector<WallSegmentRef>& segments_;
    bool on_;
    float margin_ = 0.0f;
    float cell_ = 1.0f;
    std::vector<Box> boxes_;
    std::unordered_map<int64_t, std::vector<int32_t>> cells_;
    std::vector<int32_t> seen_;
    std::vector<int32_t> candidates_;
};

// Takes the last wall side off the table again (its growth is kept; the count says what is used).
void DropLastWallSide(RoomSet* set) {
    FreeWallSideContents(&set->wallSides[set->wallSideCount - 1]);
    set->wallSideCount--;
}

// A new side for segment (p, q) of `wall`, with both ends in the point table; false (no side) when
// the table or the point table cannot grow.
bool AppendWallSide(RoomSet* set, DetectionIndex& index, PlanObject* wall, const PathPoint* p,
                    const PathPoint* q) {
    WallSide* side = GrowRoomTable(&set->wallSides, &set->wallSideCount, "WallSides");
    if (!side) {
        return false;
    }
    if (!InitWallSide(side)) {
        set->wallSideCount--;
        return false;
    }
    side->segmentKey = WallSegmentKey(p);
    side->thickness = wall->LineWidth;
    side->startX = p->X;
    side->startZ = p->Y;
    side->endX = q->X;
    side->endZ = q->Y;
    side->wallSerial = wall->Serial;
    side->startPointId = p->Serial;
    side->endPointId = q->Serial;
    side->startPoint = index.AddPoint(set, p->X, p->Y);
    side->endPoint = side->startPoint >= 0 ? index.AddPoint(set, q->X, q->Y) : -1;
    if (side->startPoint < 0 || side->endPoint < 0) {
        DropLastWallSide(set);
        return false;
    }
    return true;
}

// Where the other segment meets the side: an end of the side snaps to the junction, a junction
// along it becomes a section (or adds the other face to the section already there).
void AddJunction(RoomSet* set, DetectionIndex& index, WallSide* side, const WallSegmentRef& own,
                 const WallSegmentRef& other) {
    const float thickness = std::fmax(own.wall->LineWidth, other.wall->LineWidth);
    float x, z;
    if (!IntersectRoomLines(own.p->X, own.p->Y, own.q->X, own.q->Y, other.p->X, other.p->Y, other.q->X,
                            other.q->Y, thickness, &x, &z)) {
        return;
    }
    const int32_t k = index.AddPoint(set, x, z);
    if (k < 0) {
        return;
    }
    x = set->points[k].x;
    z = set->points[k].z;
    int32_t existing;
    if (FindSectionAtPoint(set, side, k, &existing)) {
        SetSectionFacePoints(&side->sections[existing], own.wall->LineWidth, own.p, own.q, other.p, other.q);
        return;
    }
    switch (WallSideEndAtPoint(set, side, k, thickness)) {
    case 1:
        side->startPoint = k;
        return;
    case 2:
        side->endPoint = k;
        return;
    default:
        break;
    }
    WallSideSection* section = GrowRoomTable(&side->sections, &side->sectionCount, "WallSideSections");
    if (!section) {
        return;
    }
    if (!InitWallSideSection(section)) {
        side->sectionCount--;
        return;
    }
    section->point = k;
    section->distance = Distance2D(side->startX, side->startZ, x, z);
    SetSectionFacePoints(section, own.wall->LineWidth, own.p, own.q, other.p, other.q);
}

void FillWallSides(RoomSet* set, DetectionIndex& index) {
    set->pointCount = 0;
    set->wallSideCount = 0;
    const std::vector<WallSegmentRef> segments = FloorWallSegments(set->layer);
    SegmentGrid grid(segments, RoomScansIndexed());
    for (size_t i = 0; i < segments.size(); i++) {
        const WallSegmentRef& own = segments[i];
        if (!AppendWallSide(set, index, own.wall, own.p, own.q)) {
            continue;
        }
        const int32_t sideIndex = set->wallSideCount - 1;
        for (int32_t k : grid.Candidates((int32_t)i)) {
            AddJunction(set, index, &set->wallSides[sideIndex], own, segments[(size_t)k]);
        }
        WallSide* side = &set->wallSides[sideIndex];
        SortWallSideSections(side->sections, 0, side->sectionCount);
    }
}

void FillSegments(RoomSet* set, DetectionIndex& index) {
    set->segmentCount = 0;
    std::vector<int32_t> chain;
    for (int32_t i = 0; set->wallSides && i < set->wallSideCount; i++) {
        const WallSide& side = set->wallSides[i];
        chain.clear();
        chain.push_back(side.startPoint);
        for (int32_t j = 0; side.sections && j < side.sectionCount; j++) {
            chain.push_back(side.sections[j].point);
        }
        chain.push_back(side.endPoint);
        for (size_t j = 1; j < chain.size(); j++) {
            if (index.FindSegment(set, chain[j - 1], chain[j]) >= 0) {
                continue;
            }
            RoomSegment* segment = GrowRoomTable(&set->segments, &set->segmentCount, "RoomSegments");
            if (!segment) {
                continue;
            }
            segment->startPoint = chain[j - 1];
            segment->endPoint = chain[j];
            segment->segmentKey = side.segmentKey;
            index.NoteSegment(set, set->segmentCount - 1);
        }
    }
}

// The segment key along each outline edge (the last edge closing the loop); 0 where no segment
// joins two neighbours. False when the list cannot be had.
bool FillEdgeKeys(RoomSet* set, const DetectionIndex& index, Room* room) {
    const int32_t n = room->pointIndexCount;
    room->edgeKeys = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * (size_t)n, "RoomEdgeKeys"));
    if (!room->edgeKeys) {
        return false;
    }
    room->edgeKeyCount = n;
    for (int32_t j = 0; j < n; j++) {
        const int32_t s = index.FindSegment(set, room->pointIndices[j], room->pointIndices[(j + 1) % n]);
        room->edgeKeys[j] = s >= 0 ? set->segments[s].segmentKey : 0;
    }
    return true;
}

// A room from one face: its outline as point indices, edge keys, area and bounds. False (nothing
// kept) when a face point is not in the point table.
bool FillRoomFromFace(RoomSet* set, const DetectionIndex& index, const PlanarFace& face, Room* room) {
    InitRoom(room);
    if (face.pointCount <= 0) {
        return true;
    }
    room->pointIndices =
        static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * (size_t)face.pointCount, "RoomOutline"));
    if (!room->pointIndices) {
        return true;
    }
    for (int32_t j = 0; j < face.pointCount; j++) {
        room->pointIndices[j] = index.FindPoint(set, face.points[j].x, face.points[j].y);
        if (room->pointIndices[j] < 0) {
            FreeRoomContents(room);
            return false;
        }
    }
    room->pointIndexCount = face.pointCount;
    FillEdgeKeys(set, index, room);
    room->area = ComputeRoomArea(set, room);
    ComputeRoomBounds(set, room, room->bounds);
    return true;
}

// Rooms from the faces of the wall graph, in the order the faces come. False when the graph has no
// faces.
bool FillRooms(RoomSet* set, const DetectionIndex& index) {
    std::vector<FaceSegment> input((size_t)set->segmentCount);
    for (int32_t i = 0; i < set->segmentCount; i++) {
        const RoomSegment& s = set->segments[i];
        input[(size_t)i] = FaceSegment{0, set->points[s.startPoint].x, set->points[s.startPoint].z,
                                       set->points[s.endPoint].x, set->points[s.endPoint].z};
    }
    int32_t faceCount = 0;
    PlanarFace* faces = FindPlanarFaces(input.data(), (int32_t)input.size(), &faceCount);
    if (!faces || faceCount <= 0) {
        FreePlanarFaces(faces, faceCount);
        return false;
    }
    for (int32_t i = 0; i < set->segmentCount; i++) {
        set->segments[i].faceCount = input[(size_t)i].useCount;
    }
    set->rooms = static_cast<Room*>(AllocRecord(sizeof(Room) * (size_t)faceCount, "Rooms"));
    set->roomCount = 0;
    for (int32_t f = 0; set->rooms && f < faceCount; f++) {
        if (FillRoomFromFace(set, index, faces[f], &set->rooms[set->roomCount])) {
            set->roomCount++;
        }
    }
    FreePlanarFaces(faces, faceCount);
    return true;
}

// The loop of one region as point indices: starting from segment i, each next segment that borders
// one room and continues from the tip, until the loop closes or a pass over the segments adds
// nothing (use counts that do not close a loop).
std::vector<int32_t> TraceRegionLoop(const RoomSet* set, int32_t i, std::vector<uint8_t>& visited) {
    visited[(size_t)i] = 1;
    const int32_t first = set->segments[i].endPoint;
    int32_t tip = set->segments[i].startPoint;
    std::vector<int32_t> outline{first, tip};
    bool closed = false;
    bool added = true;
    while (!closed && added) {
        added = false;
        for (int32_t j = i + 1; j < set->segmentCount && !closed; j++) {
            const RoomSegment& s = set->segments[j];
            if (s.faceCount != 1 || visited[(size_t)j] || (s.startPoint != tip && s.endPoint != tip)) {
                continue;
            }
            visited[(size_t)j] = 1;
            added = true;
            const int32_t other = s.startPoint == tip ? s.endPoint : s.startPoint;
            if (other == first) {
                closed = true;
                break;
            }
            tip = other;
            if (outline.back() != tip) {
                outline.push_back(tip);
            }
        }
    }
    return outline;
}

// The loop offset outward by the perimeter distance, through a polygon made for the purpose and
// dropped again.
void FillOffsetOutline(const RoomSet* set, Room* region) {
    const Document* doc = g_App.currentDocument;
    DerivedSerialsScope serials(doc->settings);
    PlanObject* polygon = CreatePlanObject(ObjectKind::Polygon, 1, 1, &kWhite, &kWhite, 1.0f, kWhiteLineStyle,
                                           0, nullptr, nullptr, nullptr, nullptr, doc->activeLayer, nullptr);
    if (!polygon) {
        return;
    }
    for (int32_t k = 0; k < region->pointIndexCount; k++) {
        const RoomPoint& point = set->points[region->pointIndices[k]];
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, point.x, 0.0f, point.z, nullptr, nullptr, polygon);
        if (p) {
            AppendPathPoint(p, polygon);
        }
    }
    // A loop that runs clockwise on screen has its outside on its left.
    const int16_t side = IsOutlineClockwise(polygon) ? kOffsetLeft : kOffsetRight;
    PlanObject* offset = OffsetOutline(polygon, side, kPerimeterOffset, 0);
    if (offset && offset->PointCount > 0) {
        region->offsetOutline = static_cast<RoomPoint*>(
            AllocRecord(sizeof(RoomPoint) * (size_t)offset->PointCount, "RegionOffsetOutline"));
        if (region->offsetOutline) {
            int32_t k = 0;
            for (const PathPoint* p = offset->FirstPoint; p && k < offset->PointCount; p = p->Next, k++) {
                region->offsetOutline[k] = RoomPoint{p->X, p->Y};
            }
            region->offsetOutlineCount = k;
        }
    }
    FreePlanObject(offset);
    FreePlanObject(polygon);
}

void FillRegions(RoomSet* set, const DetectionIndex& index) {
    if (!set->segments || set->segmentCount <= 0 || !Settings()) {
        return;
    }
    std::vector<uint8_t> visited((size_t)set->segmentCount, 0);
    for (int32_t i = 0; i < set->segmentCount; i++) {
        if (set->segments[i].faceCount != 1 || visited[(size_t)i]) {
            continue;
        }
        Room* region = GrowRoomTable(&set->regions, &set->regionCount, "RoomRegions");
        if (!region) {
            continue;
        }
        InitRegion(set, region);
        const std::vector<int32_t> loop = TraceRegionLoop(set, i, visited);
        region->pointIndices =
            static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * loop.size(), "RoomOutline"));
        if (!region->pointIndices) {
            continue;
        }
        std::copy(loop.begin(), loop.end(), region->pointIndices);
        region->pointIndexCount = (int32_t)loop.size();
        FillEdgeKeys(set, index, region);
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        Room* region = &set->regions[i];
        if (region->pointIndexCount <= 0) {
            continue;
        }
        const RoomPoint& first = set->points[region->pointIndices[0]];
        const float x = std::trunc(first.x), z = std::trunc(first.z);
        region->outermost = 1;
        for (int32_t j = 0; j < set->regionCount; j++) {
            if (j != i && PointInRoom(x, z, set, &set->regions[j])) {
                region->outermost = 0;
                break;
            }
        }
        ComputeRoomBounds(set, region, region->bounds);
        region->area = ComputeRoomArea(set, region);
    }
    for (int32_t i = 0; i < set->regionCount; i++) {
        Room* region = &set->regions[i];
        if (region->outermost && region->pointIndexCount > 2) {
            FillOffsetOutline(set, region);
        }
    }
    SortRoomsByArea(set->regions, 0, set->regionCount);
}

// True when the region holds the room: the same outline, or a point just off one of the room's
// edges, to either side, inside the region.
bool RegionHoldsRoom(const RoomSet* set, const Room* room, const Room* region) {
    if (SameRoomOutline(room, region)) {
        return true;
    }
    const int32_t n = room->pointIndexCount;
    for (int32_t k = 0; k < n; k++) {
        const RoomPoint& a = set->points[room->pointIndices[k]];
        const RoomPoint& b = set->points[room->pointIndices[(k + 1) % n]];
        float length;
        const float angle = VectorAngleAndLength(a.x, a.z, b.x, b.z, &length);
        float dx, dz;
        PolarOffset(angle + kQuarterTurnF, kEdgeProbe, &dx, &dz);
        if (PointInRoom(a.x + dx, a.z + dz, set, region) || PointInRoom(a.x - dx, a.z - dz, set, region)) {
            return true;
        }
    }
    return false;
}

void BuildSet(RoomSet* set, bool surfaces) {
    DetectionIndex index(RoomScansIndexed());
    FillWallSides(set, index);
    FillSegments(set, index);
    if (set->pointCount <= 0 || set->wallSideCount <= 0 || set->segmentCount <= 0) {
        return;
    }
    if (!FillRooms(set, index)) {
        return;
    }
    SortRoomsByArea(set->rooms, 0, set->roomCount);
    for (int32_t i = 0; i < set->roomCount; i++) {
        set->rooms[i].netArea = ComputeNetRoomArea(set, i);
    }
    FillRegions(set, index);
    LinkRoomParents(set);
    MarkWallInteriorSides(set);
    if (!surfaces) {
        return;
    }
    RoomSurfaceBuilder builder(set);
    RoomLabelBatch labels;
    for (int32_t i = 0; i < set->roomCount; i++) {
        builder.BuildFloor(&set->rooms[i]);
        builder.BuildCeiling(&set->rooms[i]);
        FormatRoomLabel(set, &set->rooms[i]);
    }
}

RoomSet* DetectRooms(Layer* layer, bool surfaces) {
    if (!layer || !Settings()) {
        return nullptr;
    }
    RoomSet* set = CreateRoomSet(layer);
    if (set) {
        BuildSet(set, surfaces);
    }
    return set;
}

} // namespace

void BuildRoomSetsAllFloors() {
    Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        if (layer->Rooms) {
            // The walls' 3D records point into the finishes of the set about to go.
            for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                if (obj->Kind == ObjectKind::Wall) {
                    DropObjectSceneRecords(obj);
                }
            }
        }
        FreeRoomSet(layer->Rooms);
        layer->Rooms = nullptr;
        layer->Rooms = BuildRoomSet(layer);
    }
}

RoomSet* BuildRoomSet(Layer* layer) {
    return DetectRooms(layer, true);
}

RoomSet* BuildRoomSetWithoutSurfaces(Layer* layer) {
    return DetectRooms(layer, false);
}

void BuildWallSides(RoomSet* set) {
    if (set && Settings()) {
        DetectionIndex index(RoomScansIndexed());
        FillWallSides(set, index);
    }
}

void SetSectionFacePoints(WallSideSection* section, float thickness, const PathPoint* p, const PathPoint* q,
                          const PathPoint* p2, const PathPoint* q2) {
    if (!section || !p || !q || !p2 || !q2) {
        return;
    }
    for (int16_t face : {kFace1, kFace2}) {
        float x1, h1, z1, x2, h2, z2;
        OffsetSegment(p, q, &x1, &h1, &z1, &x2, &h2, &z2, face == kFace1 ? -1 : 1, thickness);
        float x, z;
        if (!IntersectRoomLines(x1, z1, x2, z2, p2->X, p2->Y, q2->X, q2->Y, kFaceLineThickness, &x, &z)) {
            continue;
        }
        section->faces |= face;
        if (face == kFace1) {
            section->face1X = x;
            section->face1Z = z;
            section->face1Key = WallSegmentKey(p2);
        } else {
            section->face2X = x;
            section->face2Z = z;
            section->face2Key = WallSegmentKey(p2);
        }
    }
}

void BuildRoomSegments(RoomSet* set) {
    if (set) {
        DetectionIndex index(false);
        FillSegments(set, index);
    }
}

void BuildRoomRegions(RoomSet* set) {
    if (set) {
        FillRegions(set, DetectionIndex(false));
    }
}

void LinkRoomParents(RoomSet* set) {
    if (!set) {
        return;
    }
    for (int32_t i = 0; set->regions && i < set->regionCount; i++) {
        Room* region = &set->regions[i];
        region->parent = -1;
        if (region->outermost || !region->pointIndices) {
            continue;
        }
        for (int32_t k = 0; k < region->pointIndexCount && region->parent == -1; k++) {
            const RoomPoint& point = set->points[region->pointIndices[k]];
            for (int32_t j = i + 1; j < set->regionCount; j++) {
                if (PointInRoom(point.x, point.z, set, &set->regions[j])) {
                    region->parent = j;
                    break;
                }
            }
        }
    }
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        room->parent = -1;
        if (!room->pointIndices || room->pointIndexCount <= 0) {
            continue;
        }
        for (int32_t j = 0; set->regions && j < set->regionCount; j++) {
            if (RegionHoldsRoom(set, room, &set->regions[j])) {
                room->parent = j;
                break;
            }
        }
    }
}

void MarkWallInteriorSides(RoomSet* set) {
    if (!set || !set->layer) {
        return;
    }
    for (const WallSegmentRef& s : FloorWallSegments(set->layer)) {
        int32_t r;
        if (!FindRegionOfKey(set, WallSegmentKey(s.p), &r)) {
            continue;
        }
        float length;
        const float angle = VectorAngleAndLength(s.p->X, s.p->Y, s.q->X, s.q->Y, &length);
        float dx, dz;
        PolarOffset(angle + kQuarterTurnF, kInteriorProbe, &dx, &dz);
        const float x = (s.p->X + s.q->X) / 2.0f + dx;
        const float z = (s.p->Y + s.q->Y) / 2.0f + dz;
        InteriorOnFace2(s.p) = PointInRoom(x, z, set, &set->regions[r]) ? 1 : 0;
        InteriorSideKnown(s.p) = 1;
    }
}
