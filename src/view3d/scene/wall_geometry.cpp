// Walls in 3D: band outlines into side pieces, end faces and step faces.
#include "view3d/scene/wall_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_set_index.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "building/walls/wall_top_profile.h"
#include "content/textures/texture_sizes.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/scene_faces.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/paper_model_labels.h"
#include "view3d/scene/row_patches.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/wall_openings_3d.h"
#include "view3d/scene/wall_top_shapes.h"

namespace {

// A section's cut reaches this many wall thicknesses to each side of its point.
constexpr float kSectionReach = 0.65f;
// Compared with a wall point's SegmentKind; kCurvedPieceKind is the objectKind given to the pieces
// of such a segment.
constexpr int16_t kCurvedSegmentKind = 9;
constexpr int16_t kCurvedPieceKind = 7;
constexpr RGB16 kStepGrey = {0xE0E0, 0xE0E0, 0xE0E0};
// Either flag is enough for a segment to count as framed.
constexpr uint32_t kFramedSegment = FramingFlag::Wood | FramingFlag::Steel;

float Display(float inches, const DesignSettings* settings) {
    return PlanUnitsToDisplay(inches, settings, false);
}

struct Position {
    float xyz[3];
};

// Scene order: the plan's Y goes third and the height sits in the middle.
Position PositionOf(const PathPoint* p) {
    return {{p->X, p->Height, p->Y}};
}

float Distance(const float* a, const float* b) {
    return Distance3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

// Both outline points come from the same wall point, so the segment crosses the wall instead of
// running along it. Points without a source (-1) do not count as a pair.
bool IsEndFace(const PathPoint* p, const PathPoint* p1) {
    return SourcePointId(p) == SourcePointId(p1) && SourcePointId(p) != -1;
}

// Null for anything that is not a wall on a layer, so callers can pass a null or foreign object.
RoomSet* RoomsOf(const PlanObject* wall) {
    return wall && wall->Kind == ObjectKind::Wall && wall->Layer ? wall->Layer->Rooms : nullptr;
}

// Goes through FindSideOfWall and so uses the cache while this wall is being built.
WallSide* SideOfSegment(const PlanObject* wall, const PathPoint* p, const PathPoint* p1) {
    return FindSideOfWall(wall, (uint32_t)SourcePointId(p), (uint32_t)SourcePointId(p1));
}

// The sides of the wall being built, in the room set's order, with the floor depth behind each
// (found when first asked for).
struct WallSideCache {
    const PlanObject* wall;
    RoomSet* rooms;
    // Pointers into the room set's wallSides array, valid only as long as that array is not moved.
    // This is why the cache lasts for one build.
    std::vector<WallSide*> sides;
    std::vector<float> depths;
    // A separate flag, because 0 is also a valid depth.
    std::vector<uint8_t> depthKnown;
};
// One cache for the whole program: it holds one wall at a time, so the scopes that fill it must
// not be nested.
WallSideCache g_sides;

// The sides with an end at a point of the wall, through the room set's index (a build of the whole
// floor opens one); false when no index serves the set.
bool CollectIndexedSides(const PlanObject* wall, const RoomSet* rooms) {
    std::vector<int32_t> found;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // Indices gather over all points before g_sides is touched. If the index fails midway, the
        // cache is still empty for CollectSidesByScan.
        if (!IndexedSidesAtPoint(rooms, p->Serial, &found)) {
            return false;
        }
    }
    // A side with both ends on this wall is found from both of them. Sorting puts the duplicates
    // together and restores the room set's order: 5, 2, 5 becomes 2, 5.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    g_sides.sides.reserve(found.size());
    for (int32_t i : found) {
        g_sides.sides.push_back(&rooms->wallSides[i]);
    }
    return true;
}

void CollectSidesByScan(const PlanObject* wall, const RoomSet* rooms) {
    std::vector<uint32_t> serials;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        serials.push_back(p->Serial);
    }
    // Sorted for the binary search that tests both ends of every side in the set.
    std::sort(serials.begin(), serials.end());
    auto ofWall = [&](uint32_t id) { return std::binary_search(serials.begin(), serials.end(), id); };
    for (int32_t i = 0; i < rooms->wallSideCount; i++) {
        WallSide* side = &rooms->wallSides[i];
        if (ofWall(side->startPointId) || ofWall(side->endPointId)) {
            g_sides.sides.push_back(side);
        }
    }
}

// Fills the cache with the sides whose end points are points of the wall for the time of one
// build, and empties it on every way out.
class WallSideCacheScope {
public:
    explicit WallSideCacheScope(const PlanObject* wall) {
        RoomSet* rooms = RoomsOf(wall);
        if (!rooms || !rooms->wallSides) {
            // Without rooms the cache stays empty and CacheServes answers false, so lookups take
            // the uncached route.
            return;
        }
        if (!CollectIndexedSides(wall, rooms)) {
            CollectSidesByScan(wall, rooms);
        }
        // Sized after the sides are collected, as the three vectors are read by the same index.
        g_sides.depths.assign(g_sides.sides.size(), 0.0f);
        g_sides.depthKnown.assign(g_sides.sides.size(), 0);
        // Setting the wall is what switches CacheServes on, so it follows the filling.
        g_sides.wall = wall;
        g_sides.rooms = rooms;
    }
    ~WallSideCacheScope() { g_sides = {}; }
    // A copy would empty the shared cache when destroyed, while the original scope was still
    // relying on it.
    WallSideCacheScope(const WallSideCacheScope&) = delete;
    WallSideCacheScope& operator=(const WallSideCacheScope&) = delete;
};

// The room set is compared as well as the wall, so sides gathered from another set are not served.
bool CacheServes(const PlanObject* wall) {
    return g_sides.wall && g_sides.wall == wall && g_sides.rooms == RoomsOf(wall);
}

// Takes the record in progress off the builders' hands.
SceneRecord* TakeRecordInProgress() {
    SceneRecord* record = g_Scene.recordInProgress;
    // Cleared so that the next build cannot pick up this record again. The caller now has to
    // attach or free it.
    g_Scene.recordInProgress = nullptr;
    return record;
}

// End faces are seen from outside the wall with their u running the other way; their repeats are
// set here, as no top shape sets them.
void AttachEndFace(PlanObject* outline) {
    SceneRecord* record = TakeRecordInProgress();
    if (!record) {
        return;
    }
    SceneFace* face = record->firstFace;
    if (!face || face->vertexCount <= 0) {
        // A record without a usable face would show nothing, so it is freed instead of attached.
        FreeSceneRecord(record);
        return;
    }
    if (face->vertexCount >= 4) {
        const SceneVertex* v = face->vertices;
        // Vertices 1 and 2 are the top corners and 3 is the bottom corner below 2, so 1-2 measures
        // the width and 2-3 the height.
        const float w = Distance3D(v[1].x, v[1].height, v[1].z, v[2].x, v[2].height, v[2].z);
        const float h = Distance3D(v[2].x, v[2].height, v[2].z, v[3].x, v[3].height, v[3].z);
        for (bool slotA : {true, false}) {
            const int32_t texture = slotA ? record->textureA : record->textureB;
            float* tile = slotA ? record->tileA : record->tileB;
            if (texture) {
                GetTextureScale(texture, w, h, &tile[0], &tile[1]);
                // The negative sign reverses u, as the face is viewed from the other side.
                tile[0] = -tile[0];
            }
        }
    }
    AttachFaceToObject(record, outline);
}

// Builds the full width as one piece with section -1, since sections do not divide end faces. If
// BuildWallPiece returns early there is no record in progress and AttachEndFace does nothing.
void BuildEndFace(PathPoint* p, PathPoint* q, PathPoint* p1, PathPoint* q1, int32_t segment, PlanObject* outline,
                  PlanObject* wall) {
    const Position sb = PositionOf(p), st = PositionOf(q), eb = PositionOf(p1), et = PositionOf(q1);
    BuildWallPiece(p, q, p1, q1, sb.xyz, st.xyz, eb.xyz, et.xyz, segment, -1, outline, wall);
    AttachEndFace(outline);
}

// Split pieces are attached whether or not their cut left them a face.
void AttachPiece(PlanObject* outline) {
    if (SceneRecord* record = TakeRecordInProgress()) {
        AttachFaceToObject(record, outline);
    }
}

// A side of the band segment p-p1, in pieces that end where the wall-side sections along that
// side cut across it; each later piece shows the section it begins at.
void BuildSplitSide(PathPoint* p, PathPoint* q, PathPoint* p1, PathPoint* q1, int32_t segment, bool sideB,
                    PlanObject* outline, PlanObject* wall, const DesignSettings* settings) {
    const WallSide* side = SideOfSegment(wall, p, p1);
    if (!side) {
        return;
    }
    // The start of the next piece; it moves to each accepted cut in turn.
    Position below = PositionOf(p), above = PositionOf(q);
    // -1 stands for the side's own finishes, used up to the first cut.
    int32_t previous = -1;
    const float reach = Display(wall->LineWidth, settings) * kSectionReach;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(p->X, p->Y, p1->X, p1->Y, &length);
    float dx = 0.0f, dy = 0.0f;
    // Half of the cut line, at right angles to the segment. With a wall 10 display units thick it
    // reaches 6.5 units to each side of the section's point.
    PolarOffset(angle + kQuarterTurnF, reach, &dx, &dy);
    const int32_t count = side->sections ? side->sectionCount : 0;
    for (int32_t n = 0; n < count; n++) {
        // Side B of the outline runs against the wall's direction, so its sections are taken last
        // to first: with three of them, 2, 1, 0.
        const int32_t e = sideB ? count - 1 - n : n;
        const WallSideSection& section = side->sections[e];
        // Bit 1 marks a section that applies to face 1 (side A), bit 2 one that applies to face 2
        // (side B).
        if (!(section.faces & (sideB ? 2 : 1))) {
            continue;
        }
        const float sx = sideB ? section.face2X : section.face1X;
        const float sy = sideB ? section.face2Z : section.face1Z;
        float x = 0.0f, y = 0.0f;
        if (!IntersectRoomLines(p->X, p->Y, p1->X, p1->Y, sx + dx, sy + dy, sx - dx, sy - dy, wall->LineWidth, &x,
                                &y)) {
            // A cut that misses the segment makes no piece, and its section is not shown either.
            continue;
        }
        const Position endBelow = {{x, p1->Height, y}}, endAbove = {{x, q1->Height, y}};
        // The piece ends at this cut but shows the section of the previous one. With a single
        // section, start to cut gets -1 and cut to end gets that section.
        BuildWallPiece(p, q, p1, q1, below.xyz, above.xyz, endBelow.xyz, endAbove.xyz, segment, previous, outline,
                       wall);
        AttachPiece(outline);
        previous = e;
        below = endBelow;
        above = endAbove;
    }
    // The remainder up to p1. Without any cut this is the whole side in one piece.
    const Position endBelow = PositionOf(p1), endAbove = PositionOf(q1);
    BuildWallPiece(p, q, p1, q1, below.xyz, above.xyz, endBelow.xyz, endAbove.xyz, segment, previous, outline, wall);
    AttachPiece(outline);
}

// One grey face across the wall at a joint, from X on one side to p on the other, `lift` high. It
// hangs on the band outline with the wall's other surfaces: a wall rebuilt on its own drops the
// outline's records, and a step face kept apart from them would be built once more each time.
void AddStepFace(const PathPoint* x, const PathPoint* p, float lift, float baseElevation, PlanObject* outline) {
    // Scene heights decrease upward, so the top is the bottom height minus the lift: from 0, a
    // lift of 96 puts the top at -96. The normal comes from the first three vertices, as none is
    // passed.
    const SceneVertex v[4] = {{x->X, x->Height, x->Y, 1, 0.0f, 1.0f},
                              {x->X, x->Height - lift, x->Y, 2, 0.0f, 0.0f},
                              {p->X, p->Height - lift, p->Y, 3, 1.0f, 0.0f},
                              {p->X, p->Height, p->Y, 4, 1.0f, 1.0f}};
    SceneRecord* record = CreateFaceRecord(v, 4, nullptr);
    if (!record) {
        return;
    }
    record->colourA = record->colourB = kStepGrey;
    record->baseElevation = baseElevation;
    AttachFaceToObject(record, outline);
}

// Neighbouring segments that meet flush at the joint need no step faces.
bool MeetFlush(const PathPoint* w, const PathPoint* n) {
    // Exact comparison of heights and base elevations. Both tops must also be of style 0.
    return WallHeightAt(w) == WallHeightAt(n) && WallBaseElevation(w) == WallBaseElevation(n) &&
           WallTopStyle(w) == 0 && WallTopStyle(n) == 0;
}

void SetFaceTopHeight(SceneFace* face, float height) {
    // Vertices 1 and 2 are the top corners in the order BuildWallPiece gives its quad. Callers
    // check the vertex count first.
    face->vertices[1].height = height;
    face->vertices[2].height = height;
}

} // namespace

WallSide* FindSideOfWall(const PlanObject* wall, uint32_t id1, uint32_t id2) {
    // Outside a build, or for another wall, the lookup goes to the room set itself.
    if (!CacheServes(wall)) {
        return FindWallSideByKeyPair(wall, id1, id2);
    }
    for (WallSide* side : g_sides.sides) {
        // Equal ids come from an end face and match the first side with an end at that point. Two
        // different ids match in either direction, because side B walks the segment backwards.
        if (id1 == id2 ? side->startPointId == id1 || side->endPointId == id1
                       : (side->startPointId == id1 && side->endPointId == id2) ||
                             (side->startPointId == id2 && side->endPointId == id1)) {
            return side;
        }
    }
    // No wider search follows: the cache holds all sides that touch a point of this wall.
    return nullptr;
}

WallSide* FindSideOfWallByKey(const PlanObject* wall, int32_t key) {
    if (CacheServes(wall)) {
        for (WallSide* side : g_sides.sides) {
            if (side->segmentKey == key) {
                return side;
            }
        }
    }
    // Unlike a lookup by points, a key may belong to a side that does not touch this wall, so a
    // miss in the cache goes on to the whole room set.
    return FindWallSide(RoomsOf(wall), key);
}

float WallFloorDepth(const PlanObject* wall, int32_t key) {
    RoomSet* rooms = RoomsOf(wall);
    if (CacheServes(wall)) {
        for (size_t i = 0; i < g_sides.sides.size(); i++) {
            if (g_sides.sides[i]->segmentKey != key) {
                continue;
            }
            // Asked for once per side and kept for the remaining pieces of that side in this
            // build.
            if (!g_sides.depthKnown[i]) {
                g_sides.depths[i] = GetRoomFloorDepth(rooms, key);
                g_sides.depthKnown[i] = 1;
            }
            return g_sides.depths[i];
        }
    }
    return rooms ? GetRoomFloorDepth(rooms, key) : 0.0f;
}

// With wrap the list is passed through at most twice. For four points, index 4 gives the first and
// 7 the fourth, while 8 gives null. Without wrap, 4 is already null.
PathPoint* NthPoint(const PlanObject* obj, int32_t index, bool wrap) {
    if (!obj || index < 0) {
        return nullptr;
    }
    PathPoint* p = obj->FirstPoint;
    for (int32_t i = 0; p && i < index; i++) {
        p = p->Next;
        if (!p && wrap) {
            // Once round: the index counted past the last point goes on from the first.
            wrap = false;
            p = obj->FirstPoint;
        }
    }
    return p;
}

PlanObject* WallOfOutline(const PlanObject* outline) {
    // The outline's owner takes precedence; the build root is the fallback when the owner is
    // missing or not a wall.
    PlanObject* owner = outline ? static_cast<PlanObject*>(outline->OwnedRecord) : nullptr;
    if (owner && owner->Kind == ObjectKind::Wall) {
        return owner;
    }
    PlanObject* root = g_Scene.buildRoot;
    return root && root->Kind == ObjectKind::Wall ? root : nullptr;
}

namespace {

// A face of a copy of the vertices, its normal `normal` or, when that is null, the normal of the
// plane through the first three; null when memory runs out.
SceneFace* NewFaceCopy(const SceneVertex* vertices, int32_t count, const float* normal) {
    // The face takes over this copy, so the caller's vertices may live on the stack, as those of
    // AddStepFace do.
    SceneVertex* copy = static_cast<SceneVertex*>(AllocRecord(sizeof(SceneVertex) * (size_t)count, "SceneVertices"));
    if (!copy) {
        return nullptr;
    }
    memcpy(copy, vertices, sizeof(SceneVertex) * (size_t)count);
    // With fewer than three vertices and no given normal, the normal stays zero.
    float n[3] = {0.0f, 0.0f, 0.0f}, d = 0.0f;
    if (normal) {
        n[0] = normal[0], n[1] = normal[1], n[2] = normal[2];
    } else if (count >= 3) {
        const SceneVertex* v = vertices;
        PlaneFromPoints(v[0].x, v[0].height, v[0].z, v[1].x, v[1].height, v[1].z, v[2].x, v[2].height, v[2].z, &n[0],
                        &n[1], &n[2], &d);
    }
    SceneFace* face = CreateSceneFace(copy, count, n[0], n[1], n[2]);
    if (!face) {
        // The copy has no owner yet when the face cannot be created, so it is released here.
        FreeRecord(copy);
    }
    return face;
}

// Links the face after `last`, the record's last face (null when it has none).
void LinkFaceAfter(SceneRecord* record, SceneFace* last, SceneFace* face) {
    // Expects `last` to be the true end of the list; any face after it would be cut off.
    face->prev = last;
    face->next = nullptr;
    (last ? last->next : record->firstFace) = face;
}

SceneFace* LastFaceOf(const SceneRecord* record) {
    SceneFace* last = record->firstFace;
    while (last && last->next) {
        last = last->next;
    }
    return last;
}

} // namespace

// On failure the record keeps the faces it had.
bool AppendFaceCopy(SceneRecord* record, const SceneVertex* vertices, int32_t count, const float* normal) {
    if (!record || !vertices || count <= 0) {
        return false;
    }
    SceneFace* face = NewFaceCopy(vertices, count, normal);
    if (!face) {
        return false;
    }
    LinkFaceAfter(record, LastFaceOf(record), face);
    return true;
}

bool AppendQuadCopies(SceneRecord* record, const SceneQuad* quads, size_t count) {
    // An empty list may come with a null pointer and counts as success.
    if (!record || (!quads && count > 0)) {
        return false;
    }
    // The record's last face is found once, not again for every quad of a long casing.
    SceneFace* last = LastFaceOf(record);
    for (size_t i = 0; i < count; i++) {
        SceneFace* face = NewFaceCopy(quads[i].data(), 4, nullptr);
        if (!face) {
            // Quads linked before the failure stay in the record; false does not mean that nothing
            // was added.
            return false;
        }
        LinkFaceAfter(record, last, face);
        last = face;
    }
    return true;
}

SceneRecord* CreateFaceRecord(const SceneVertex* vertices, int32_t count, const float* normal) {
    if (!vertices || count <= 0) {
        return nullptr;
    }
    SceneRecord* record = CreateSceneRecord();
    // This also catches a failed CreateSceneRecord, because AppendFaceCopy refuses a null record.
    if (!AppendFaceCopy(record, vertices, count, normal)) {
        FreeSceneRecord(record);
        return nullptr;
    }
    return record;
}

void SetRecordFinish(SceneRecord* record, MaterialSlot* finish, MappingPair* mapping) {
    if (!record || !finish) {
        return;
    }
    // Both slots get the same finish, so the face looks alike whichever slot is shown.
    for (bool slotA : {true, false}) {
        SetRecordMaterial(record, slotA, &finish->material, &finish->colour, &finish->scaleU);
        (slotA ? record->colourA : record->colourB) = finish->colour;
        int32_t* effects = slotA ? record->effectsA : record->effectsB;
        int32_t** refs = slotA ? record->effectRefsA : record->effectRefsB;
        if (mapping) {
            effects[0] = mapping->mappingA;
            effects[1] = mapping->mappingB;
            // The record keeps the addresses of the mapping's fields as well as their values, so
            // the mapping must stay in place while the record uses them. Without a mapping, the
            // effects are left as they were.
            refs[0] = &mapping->mappingA;
            refs[1] = &mapping->mappingB;
        }
    }
}

bool IsSegmentHiddenByFraming(const PathPoint* point) {
    const DesignSettings* settings = CurrentDesignSettings();
    // Hides a segment only while framing is shown and its point is marked wood or steel. A null
    // point hides nothing.
    return settings && settings->ShowFraming && point && ((uint32_t)point->FramingFlags & kFramedSegment) != 0;
}

bool LocateWallPieceSegment(const PlanObject* outline, const PlanObject* wall, int32_t segment,
                            WallPieceSegment* located) {
    if (!outline || !wall || !located) {
        return false;
    }
    WallPieceSegment at = {};
    const bool closed = wall->Closed != 0;
    // The outline holds two rows, each with both sides of the wall. An open wall of 3 points has
    // 12 outline points and k 3. A closed wall repeats its first point, so 4 points give 20
    // outline points and k 4 after subtracting one.
    at.k = outline->PointCount / 4 - (closed ? 1 : 0);
    if (at.k <= 1) {
        return false;
    }
    if (closed) {
        at.sideB = segment > at.k - 1;
        // With k 4, segments 0 to 3 are side A. Segment 4 maps to j 4, itself, and is the bridge
        // between the loops. Segments 5 to 8 map back to j 3 down to 0.
        at.j = at.sideB ? 2 * at.k - segment : segment;
        at.bridge = at.sideB && at.j == segment;
    } else {
        at.sideB = segment > at.k - 2;
        // With 12 outline points, segments 0 and 1 are side A, 2 gives j 2, the end face, and 3
        // and 4 give j 1 and 0.
        at.j = at.sideB ? outline->PointCount / 2 - segment - 2 : segment;
    }
    // The wall point where segment j starts, followed by its successor. A closed wall wraps, so j
    // equal to k lands on the first point.
    at.W = NthPoint(wall, at.j, closed);
    at.N = NextWallPoint(at.W);
    *located = at;
    return true;
}

void BuildWallGroupGeometry(PlanObject* outline) {
    const DesignSettings* settings = CurrentDesignSettings();
    PlanObject* current = g_Scene.buildRoot;
    if (!settings || !outline || !outline->FirstPoint || outline->PointRows <= 0 || !current ||
        current->Kind != ObjectKind::Wall) {
        return;
    }
    PlanObject* wall = WallOfOutline(outline);
    // Must stay alive until the function returns, as the side and depth lookups of every piece
    // below go through it.
    WallSideCacheScope cache(wall);
    BuildWallTopFaces(current);
    const int32_t m = outline->PointCount / outline->PointRows;
    // Copied into an array so that a point and the one above it in the next row can be reached by
    // index.
    std::vector<PathPoint*> points;
    points.reserve((size_t)outline->PointCount);
    for (PathPoint* p = outline->FirstPoint; p && (int32_t)points.size() < outline->PointCount; p = p->Next) {
        points.push_back(p);
    }
    const int32_t count = (int32_t)points.size();
    // Needs at least two points in a row and something beyond the first row; the list may hold
    // fewer points than PointCount says.
    if (m < 2 || count <= m) {
        return;
    }
    const bool hasRooms = RoomsOf(wall) != nullptr;
    const int32_t k = outline->PointCount / 4;
    // Takes each pair of neighbouring rows. With 12 points in rows of 6 only row 0 qualifies,
    // since row 1 would need 18.
    for (int32_t row = 0; (row + 2) * m <= count; row++) {
        PathPoint** P = &points[(size_t)row * m];
        PathPoint** Q = P + m;
        for (int32_t i = 0; i + 1 < m; i++) {
            if (!hasRooms) {
                continue;
            }
            if (IsEndFace(P[i], P[i + 1])) {
                BuildEndFace(P[i], Q[i], P[i + 1], Q[i + 1], i, outline, wall);
            } else {
                // The test for side B must agree with the one in BuildWallPiece, or the sections
                // and the finishes would come from different faces.
                BuildSplitSide(P[i], Q[i], P[i + 1], Q[i + 1], i, i > k - 2, outline, wall, settings);
            }
        }
        // The segment from the last point of the row back to the first, which the loop above does
        // not reach.
        if (outline->Closed && wall) {
            BuildEndFace(P[m - 1], Q[m - 1], P[0], Q[0], m - 1, outline, wall);
        }
    }
}

void BuildWallPiece(PathPoint* p, PathPoint* q, PathPoint* p1, PathPoint* q1, const float* startBottom,
                    const float* startTop, const float* endBottom, const float* endTop, int32_t segment,
                    int32_t section, PlanObject* outline, PlanObject* wall) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !p || !q || !p1 || !q1 || !startBottom || !startTop || !endBottom || !endTop || !outline ||
        !wall || wall->Kind != ObjectKind::Wall || !wall->Layer || outline->PointRows <= 0) {
        return;
    }
    RoomSet* rooms = wall->Layer->Rooms;
    WallSide* side = SideOfSegment(wall, p, p1);
    if (!rooms || !side) {
        return;
    }
    // The point that starts the side in the wall; its heights, base elevation and segment kind
    // apply to the piece.
    PathPoint* wp = FindWallPointById(wall, side->startPointId);
    if (IsSegmentHiddenByFraming(wp)) {
        // No record has been created yet, so the caller's attach step finds nothing to attach.
        return;
    }
    const float floorDepth = WallFloorDepth(wall, side->segmentKey);
    // The rooms keep no raise of their base trims yet: the trims sit on the floor.
    const float trimOffset = 0.0f;
    SceneRecord* record = CreateSceneRecord();
    if (!record) {
        return;
    }
    // Published for the helpers called below; FinishWallPiece reads it from there. It stays in
    // progress on return, and AttachEndFace or AttachPiece takes it.
    g_Scene.recordInProgress = record;
    const bool sideB = segment > outline->PointCount / 4 - 2;
    const float lengthBottom = Distance(startBottom, endBottom);
    const float lengthTop = Distance(startTop, endTop);
    float top0[3] = {startTop[0], startTop[1], startTop[2]};
    float top1[3] = {endTop[0], endTop[1], endTop[2]};
    if (wp) {
        const float cap = GetWallSegmentEndHeight(wp, 1) + Display(floorDepth, settings);
        // The passed top heights are replaced by one level height for both ends; top shapes are
        // applied later by FinishWallPiece. With the bottom at 0, an end height of 96 and a floor
        // depth of 12 display units, the top lies at -108.
        top0[1] = top1[1] = startBottom[1] - cap;
        record->baseElevation = WallBaseElevation(wp);
        record->wallPoint = wp;
        const PathPoint* after = NextWallPoint(wp);
        if (wp->SegmentKind == kCurvedSegmentKind || (after && after->SegmentKind == kCurvedSegmentKind)) {
            record->objectKind = kCurvedPieceKind;
        }
    }
    AppendTexturedQuad(endBottom, top1, top0, startBottom, lengthBottom, lengthTop, wall, 0.0f, 0.0f, lengthBottom,
                       lengthTop);
    SceneFace* face = record->firstFace;
    // The corners of the whole segment, not of this piece, so that pieces of a split side share
    // one top shape. The order matches the quad's: end bottom, end top, start top, start bottom.
    const float corners[4][3] = {{p1->X, p1->Height, p1->Y},
                                 {q1->X, q1->Height, q1->Y},
                                 {q->X, q->Height, q->Y},
                                 {p->X, p->Height, p->Y}};
    // Runs after SetRecordFinish, so that the finish does not write over the framing's appearance.
    auto framing = [&] {
        if (settings->ShowFraming && wp) {
            SetFramingAppearance(record, wall, wp, false);
        }
    };
    auto paperModel = [&] {
        if (settings->FoldariMode && wp) {
            record->textureA = record->textureB = side->templateNumber;
        }
    };
    if (IsEndFace(p, p1)) {
        // The wall point decides which end of the side this is, and with it the finish and the
        // mapping.
        const bool startEnd = side->startPointId == (uint32_t)SourcePointId(p);
        SetRecordFinish(record, startEnd ? &side->startFinish : &side->endFinish,
                      startEnd ? &side->startMapping : &side->endMapping);
        framing();
        const int32_t m = outline->PointCount / outline->PointRows;
        // The closing segment has no place in LocateWallPieceSegment: for an open wall of 12
        // outline points, segment 5 would give j -1.
        if (segment != m - 1) {
            FinishWallPiece(p, segment, section, floorDepth, corners, outline, wall, face);
        }
        return;
    }
    FaceFinishes* finishes = nullptr;
    if (section < 0) {
        // Side pieces before the first cut use the side's own finishes, later ones those of their
        // section.
        finishes = &side->finishes;
    } else if (side->sections && section < side->sectionCount) {
        finishes = &side->sections[section].finishes;
    }
    if (!finishes) {
        return;  // a section the side does not hold: the piece keeps its face without a finish
    }
    WallTrim* trims = sideB ? finishes->face2Trim : finishes->face1Trim;
    SetRecordFinish(record, sideB ? &finishes->face2Finish : &finishes->face1Finish,
                  sideB ? &finishes->face2Mapping : &finishes->face1Mapping);
    record->trimRef = trims;
    framing();
    paperModel();
    // Openings and trims apply to pieces along the side; end faces have returned before this
    // point.
    CutWallPieceOpenings(p, q, p1, q1, segment, outline, wall, face);
    BuildWallPieceTrims(trims, startBottom, top1, segment, outline, wall, face, floorDepth, trimOffset);
    FinishWallPiece(p, segment, section, floorDepth, corners, outline, wall, face);
    if (settings->FoldariMode && wp && side->templateNumber != 0) {
        // Every piece of the side maps into the one label of the whole side.
        MapTemplateLabel(record, p, p1, startBottom[1], startBottom[1] - top0[1]);
    }
}

void FinishWallPiece(PathPoint* p, int32_t segment, int32_t section, float floorDepth, const float (*corners)[3],
                     PlanObject* outline, PlanObject* wall, SceneFace* face) {
    const DesignSettings* settings = CurrentDesignSettings();
    SceneRecord* record = g_Scene.recordInProgress;
    if (!settings || !record || !p || !corners || !outline || !wall || !face || !outline->FirstPoint ||
        !wall->FirstPoint) {
        return;
    }
    const float fd = Display(floorDepth, settings);
    WallPieceSegment at = {};
    if (!LocateWallPieceSegment(outline, wall, segment, &at)) {
        // The piece keeps its level top when its segment cannot be located.
        return;
    }
    const bool closed = wall->Closed != 0;
    if (!at.bridge && at.W && at.N) {
        BuildWallTopShape(outline, at.W, corners, at.sideB, fd, section, face);
    }
    // The first piece of a side carries -1 and the later ones a section, so what follows is done
    // once per side and not repeated for each piece.
    if (section != -1) {
        return;
    }
    if (at.bridge) {
        // The face between the two loops of a closed wall's outline reaches the end height of the
        // wall's closing segment.
        PathPoint* last = NthPoint(wall, segment - 1, false);
        // The bridge is segment k, so segment - 1 is the index of the wall's last point, where the
        // closing segment starts.
        if (last && face->vertexCount > 3) {
            SetFaceTopHeight(face, face->vertices[0].height - (GetWallSegmentEndHeight(last, 2) + fd));
            record->baseElevation = WallBaseElevation(last);
        }
        return;
    }
    // Side A is finished here. Joints are handled from side B, so each gets its step faces once.
    if (!at.sideB) {
        return;
    }
    if (!closed && at.j == at.k - 1) {
        // The end face of an open wall reaches the end height of its last segment.
        const PathPoint* before = at.W ? at.W->Prev : nullptr;
        // An open wall's last point starts no segment of its own; the heights come from the point
        // before it.
        if (before && face->vertexCount > 3) {
            SetFaceTopHeight(face, face->vertices[0].height - (GetWallSegmentEndHeight(before, 2) + fd));
            record->baseElevation = WallBaseElevation(before);
        }
        return;
    }
    // Across the joint at N: X on side A, p on side B. A closed wall's joint at its first point
    // has no X.
    const PathPoint* x = at.j != at.k - 1 ? NthPoint(outline, at.j + 1, outline->Closed != 0) : nullptr;
    // On an open wall the last segment ends at the end face, so there is no joint to fill.
    // Otherwise X and p face each other: with k 4 and j 1, p is outline point 5 and X point 2,
    // both at wall point 2.
    if (!x || !at.W || (at.j == at.k - 2 && !closed)) {
        return;
    }
    if (at.N && MeetFlush(at.W, at.N)) {
        return;
    }
    // One face up to the end of the segment at W and one up to the start of the segment at N, each
    // on its own base elevation, so the higher one closes the step whichever segment is taller.
    AddStepFace(x, p, GetWallSegmentEndHeight(at.W, 2) + fd, WallBaseElevation(at.W), outline);
    if (at.N) {
        AddStepFace(x, p, GetWallSegmentEndHeight(at.N, 1) + fd, WallBaseElevation(at.N), outline);
    }
}
