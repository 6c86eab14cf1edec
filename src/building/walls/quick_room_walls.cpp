// Walls from quick room blocks. The blocks of a floor are taken off it onto a layer of their own
// ("Rooms"); their edges are cut where they cross and sorted on working layers that are never
// linked into the design: "TempLayer" (edges, then the chained outer outlines), "Intersect" (the
// cut pieces), "Interior" (edges between blocks) and "SaveLayer" (copies of the outlines). The
// outlines and interior edges finally move to the floor as walls.
#include "building/walls/quick_room_walls.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "building/rooms/quick_room_blocks.h"
#include "building/rooms/room_set_merge.h"
#include "building/walls/wall_points.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/segment_crossing.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"

namespace {

constexpr float kNearReach = 3.0f;
constexpr float kDegenerateLength = 0.0001f;
constexpr float kFarCoordinate = 30000.0f;
constexpr int32_t kTempSegmentSubkind = 6;

using Objects = std::vector<PlanObject*>;

Objects ObjectsOf(const Layer* layer) {
    Objects list;
    for (PlanObject* obj = layer ? layer->FirstObject : nullptr; obj; obj = obj->Next) {
        list.push_back(obj);
    }
    return list;
}

std::vector<PathPoint*> PointsOf(const PlanObject* obj) {
    std::vector<PathPoint*> points;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        points.push_back(p);
    }
    return points;
}

struct Edge {
    PathPoint* a;
    PathPoint* b;
};

// The consecutive point pairs, with the closing pair of a closed object.
std::vector<Edge> EdgesOf(const PlanObject* obj) {
    std::vector<Edge> edges;
    const std::vector<PathPoint*> points = PointsOf(obj);
    for (size_t i = 0; i + 1 < points.size(); i++) {
        edges.push_back({points[i], points[i + 1]});
    }
    if (obj->Closed && points.size() > 2) {
        edges.push_back({points.back(), points.front()});
    }
    return edges;
}

bool Near(const PathPoint* p, const PathPoint* q) {
    return PointsNear(p->X, p->Y, q->X, q->Y);
}

bool Coincide(const Edge& e, const Edge& f) {
    return (Near(e.a, f.a) && Near(e.b, f.b)) || (Near(e.a, f.b) && Near(e.b, f.a));
}

bool Degenerate(const Edge& e) {
    return Distance2D(e.a->X, e.a->Y, e.b->X, e.b->Y) < kDegenerateLength;
}

void Midpoint(const Edge& e, float* x, float* y) {
    *x = (e.a->X + e.b->X) / 2.0f;
    *y = (e.a->Y + e.b->Y) / 2.0f;
}

// The two points 1 unit either side of the edge's midpoint; the one outside `owner` (null when
// neither or both lie inside it).
bool OuterProbe(const Edge& e, const PlanObject* owner, float* x, float* y) {
    float mx = 0.0f, my = 0.0f, length = 0.0f;
    Midpoint(e, &mx, &my);
    const float angle = VectorAngleAndLength(e.a->X, e.a->Y, e.b->X, e.b->Y, &length);
    float dx1 = 0.0f, dy1 = 0.0f, dx2 = 0.0f, dy2 = 0.0f;
    PolarOffset(angle + kQuarterTurnF, 1.0f, &dx1, &dy1);
    PolarOffset(angle - kQuarterTurnF, 1.0f, &dx2, &dy2);
    if (PointInObjectOutline(mx + dx1, my + dy1, owner)) {
        *x = mx + dx2;
        *y = my + dy2;
        return true;
    }
    if (PointInObjectOutline(mx + dx2, my + dy2, owner)) {
        *x = mx + dx1;
        *y = my + dy1;
        return true;
    }
    return false;
}

// Where the two segments cross within reach of both, or false.
bool CrossingPoint(const PathPoint* a, const PathPoint* b, const PathPoint* c, const PathPoint* d, float* p) {
    const float pa[2] = {a->X, a->Y}, pb[2] = {b->X, b->Y}, pc[2] = {c->X, c->Y}, pd[2] = {d->X, d->Y};
    if (!SegmentsCrossExtended(pa, pb, pc, pd)) {
        return false;
    }
    IntersectLines(pa[0], pa[1], pb[0], pb[1], pc[0], pc[1], pd[0], pd[1], &p[0], &p[1]);
    return p[0] < kFarCoordinate && p[1] < kFarCoordinate && PointInSegmentBoxes(pa, pb, pc, pd, p);
}

// Removing an object that lives on a working layer: it is not part of the design.
void Discard(PlanObject* obj) {
    FreePlanObject(obj);
}

// Removing a wall of the floor: selected whole, then deleted as the user would.
void DeleteFromFloor(PlanObject* obj) {
    SetObjectSelected(obj, kSelectObjects, 0);
    DeletePlanObject(obj);
}

void Remove(PlanObject* obj, bool onFloor) {
    if (onFloor) {
        DeleteFromFloor(obj);
    } else {
        Discard(obj);
    }
}

// Removing edge A-B: the whole object when it has two points or fewer (fewer than two for a
// degenerate edge), else the edge alone.
void RemoveEdge(PlanObject* obj, const Edge& e, bool onFloor, bool degenerate) {
    const int32_t count = obj->PointCount;
    if (degenerate ? count < 2 : count <= 2) {
        Remove(obj, onFloor);
    } else {
        RemoveOutlineSegment(obj, e.a, e.b);
    }
}

void MoveTo(PlanObject* obj, Layer* layer) {
    MoveObjectToFloor(obj, layer);
    UpdateObjectBoundsAll(obj);
}

void Deselect(Layer* layer) {
    SetSelectionOnFloors(layer, kDeselectObjects, 0);
}

// Turns a closed outline's point list so that it starts at `first` (the old predecessor last).
void StartAt(PlanObject* obj, PathPoint* first) {
    PathPoint* head = obj->FirstPoint;
    if (!head || first == head || !first) {
        return;
    }
    PathPoint* tail = LastPathPoint(obj);
    PathPoint* newTail = first->Prev;
    tail->Next = head;
    head->Prev = tail;
    newTail->Next = nullptr;
    first->Prev = nullptr;
    obj->FirstPoint = first;
}

void AfterEdgeRemoved(PlanObject* obj) {
    if (obj->Kind == ObjectKind::Wall) {
        RehomeWallOpenings(obj);
        RegenerateWall(obj);
        FitWallAttachments(obj);
    }
    UpdateObjectBoundsAll(obj);
    RefreshObject3D(obj);
}

// The working layers of one floor.
struct WorkLayers {
    Layer* rooms = nullptr;
    Layer* intersect = nullptr;
    Layer* interior = nullptr;
    Layer* temp = nullptr;
    Layer* save = nullptr;

    bool Make() {
        rooms = CreateLayer("Rooms", 1, 1, nullptr);
        intersect = CreateLayer("Intersect", 1, 1, nullptr);
        interior = CreateLayer("Interior", 1, 1, nullptr);
        temp = CreateLayer("TempLayer", 1, 1, nullptr);
        save = CreateLayer("SaveLayer", 1, 1, nullptr);
        return rooms && intersect && interior && temp && save;
    }
    // Frees every working layer but "Rooms", which names the rooms afterwards.
    void FreeWorking() {
        for (Layer** layer : {&intersect, &interior, &temp, &save}) {
            if (*layer) {
                FreeLayer(*layer);
                *layer = nullptr;
            }
        }
    }
};

// Step 4: every edge cut at the crossings with the edges of other blocks, the pieces on
// "Intersect".
void SplitAtCrossings(WorkLayers& w) {
    const Objects segments = ObjectsOf(w.temp);
    for (PlanObject* s : segments) {
        PathPoint* a = s->FirstPoint;
        PathPoint* b = a ? a->Next : nullptr;
        if (!b) {
            continue;
        }
        struct Stop {
            float x, y;
        };
        std::vector<Stop> stops = {{a->X, a->Y}};
        for (PlanObject* t : segments) {
            PathPoint* c = t->FirstPoint;
            PathPoint* d = c ? c->Next : nullptr;
            if (t == s || !d || c->Link1 == a->Link1) {
                continue;
            }
            float p[2];
            if (CrossingPoint(a, b, c, d, p)) {
                stops.push_back({p[0], p[1]});
            }
        }
        stops.push_back({b->X, b->Y});
        // By distance from A; an exchange sort that keeps equal distances in their order.
        auto distance = [&](const Stop& q) { return Distance2D(a->X, a->Y, q.x, q.y); };
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t i = 1; i + 1 < stops.size(); i++) {
                if (distance(stops[i]) > distance(stops[i + 1])) {
                    std::swap(stops[i], stops[i + 1]);
                    swapped = true;
                    break;
                }
            }
        }
        for (size_t i = 0; i + 1 < stops.size(); i++) {
            if (!PointsNear(stops[i].x, stops[i].y, stops[i + 1].x, stops[i + 1].y)) {
                CreateTempSegment(w.intersect, stops[i].x, stops[i].y, stops[i + 1].x, stops[i + 1].y, a->Link1, s);
            }
        }
    }
    for (PlanObject* s : ObjectsOf(w.temp)) {
        Discard(s);
    }
    for (PlanObject* s : ObjectsOf(w.intersect)) {
        MoveTo(s, w.temp);
    }
}

// Step 6, one change: of two coinciding pieces the one of the earlier block goes.
bool DropOneDuplicate(WorkLayers& w) {
    const Objects segments = ObjectsOf(w.temp);
    for (PlanObject* s : segments) {
        for (PlanObject* t : segments) {
            if (s == t || !s->FirstPoint || !s->FirstPoint->Next || !t->FirstPoint || !t->FirstPoint->Next) {
                continue;
            }
            const Edge es = {s->FirstPoint, s->FirstPoint->Next}, et = {t->FirstPoint, t->FirstPoint->Next};
            const int32_t tagS = es.a->Link1, tagT = et.a->Link1;
            if (!Coincide(es, et) || !FindObjectBySerial(tagS, w.rooms) || !FindObjectBySerial(tagT, w.rooms)) {
                continue;
            }
            Discard(BlockOrderBySerial(tagS, w.rooms) > BlockOrderBySerial(tagT, w.rooms) ? t : s);
            return true;
        }
    }
    return false;
}

// Step 7, one change: a piece whose outer side lies inside another block is an edge between
// blocks.
bool SortOneInteriorEdge(WorkLayers& w) {
    for (PlanObject* s : ObjectsOf(w.temp)) {
        const Edge e = {s->FirstPoint, s->FirstPoint ? s->FirstPoint->Next : nullptr};
        const PlanObject* own = e.b ? FindObjectBySerial(e.a->Link1, w.rooms) : nullptr;
        float ox = 0.0f, oy = 0.0f;
        if (!own || !OuterProbe(e, own, &ox, &oy)) {
            continue;
        }
        for (PlanObject* z : ObjectsOf(w.rooms)) {
            if (PointInObjectOutline(ox, oy, z)) {
                MoveTo(s, w.interior);
                return true;
            }
        }
    }
    return false;
}

// Step 8: an edge of an earlier block that lies inside a later block is covered by it.
void DropCoveredInteriorEdges(WorkLayers& w) {
    const Objects blocks = ObjectsOf(w.rooms);
    for (PlanObject* s : ObjectsOf(w.interior)) {
        const Edge e = {s->FirstPoint, s->FirstPoint ? s->FirstPoint->Next : nullptr};
        if (!e.b) {
            continue;
        }
        const int order = BlockOrderBySerial(e.a->Link1, w.rooms);
        float mx = 0.0f, my = 0.0f;
        Midpoint(e, &mx, &my);
        for (size_t k = 0; k < blocks.size(); k++) {
            if ((int32_t)blocks[k]->Serial != e.a->Link1 && order < (int)k + 1 &&
                PointInObjectOutline(mx, my, blocks[k])) {
                Discard(s);
                break;
            }
        }
    }
}

PathPoint* AppendChainPoint(PlanObject* chain, float x, float y, int32_t tag) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, chain);
    if (!p) {
        return nullptr;
    }
    p->Link1 = tag;
    AppendPathPoint(p, chain);
    return p;
}

// Step 9: the pieces that remain join end to end into closed outlines.
void BuildChains(WorkLayers& w) {
    for (PlanObject* c = w.temp->FirstObject; c; c = c->Next) {
        if (c->Closed || !c->FirstPoint) {
            continue;
        }
        PathPoint* end = LastPathPoint(c);
        for (bool grown = true; grown && end;) {
            grown = false;
            for (PlanObject* s = w.temp->FirstObject; s; s = s->Next) {
                if (s == c || s->PointCount < 2) {
                    continue;
                }
                PathPoint* a = s->FirstPoint;
                PathPoint* b = a->Next;
                PathPoint* from = Near(end, a) ? b : Near(end, b) ? a : nullptr;
                if (!from) {
                    continue;
                }
                PathPoint* added = AppendChainPoint(c, from->X, from->Y, from->Link1);
                Discard(s);
                end = added;
                grown = added != nullptr;
                break;
            }
        }
        c->Closed = 1;
        // The last point closes onto the first and goes; a chain of two points keeps both.
        if (c->PointCount > 2) {
            UnlinkPoint(c, LastPathPoint(c));
        }
        UpdateObjectBoundsAll(c);
    }
}

// Step 10, one change: an outline inside another outline is an interior one.
bool SortOneNestedChain(WorkLayers& w) {
    const Objects chains = ObjectsOf(w.temp);
    for (PlanObject* s : chains) {
        for (PlanObject* z : chains) {
            for (PathPoint* p = s->FirstPoint; p && s != z; p = p->Next) {
                if (PointInObjectOutline(p->X, p->Y, z)) {
                    MoveTo(s, w.interior);
                    return true;
                }
            }
        }
    }
    return false;
}

Objects WallsOf(const Layer* floor) {
    Objects walls;
    for (PlanObject* obj : ObjectsOf(floor)) {
        if (obj->Kind == ObjectKind::Wall) {
            walls.push_back(obj);
        }
    }
    return walls;
}

// Step 11, one change on one wall: a point inserted where it crosses a new outline or edge.
bool SplitWallAtOneCrossing(PlanObject* wall, WorkLayers& w) {
    Objects others = ObjectsOf(w.temp);
    for (PlanObject* obj : ObjectsOf(w.interior)) {
        others.push_back(obj);
    }
    for (const Edge& we : EdgesOf(wall)) {
        for (PlanObject* other : others) {
            for (const Edge& oe : EdgesOf(other)) {
                float p[2];
                if (!CrossingPoint(we.a, we.b, oe.a, oe.b, p)) {
                    continue;
                }
                bool inserted = false;
                if (!PointsNear(p[0], p[1], we.a->X, we.a->Y) && !PointsNear(p[0], p[1], we.b->X, we.b->Y)) {
                    inserted |= InsertPointAfter(wall, we.a, we.b, p[0], 0.0f, p[1]) != nullptr;
                }
                if (!PointsNear(p[0], p[1], oe.a->X, oe.a->Y) && !PointsNear(p[0], p[1], oe.b->X, oe.b->Y)) {
                    inserted |= InsertPointAfter(other, oe.a, oe.b, p[0], 0.0f, p[1]) != nullptr;
                }
                if (inserted) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Step 13, one change: a new outline edge that runs inside an existing wall's outline becomes an
// interior edge; a degenerate one goes.
bool AbsorbOneEdgeInsideWalls(Layer* floor, WorkLayers& w) {
    for (PlanObject* s : ObjectsOf(w.temp)) {
        for (const Edge& e : EdgesOf(s)) {
            for (PlanObject* wall : WallsOf(floor)) {
                if (Degenerate(e)) {
                    RemoveEdge(s, e, false, true);
                    return true;
                }
                float mx = 0.0f, my = 0.0f;
                Midpoint(e, &mx, &my);
                if (PointInObjectOutline(mx, my, wall) && !PointOnOutlineEdge(mx, my, wall)) {
                    if (s->PointCount >= 2) {
                        CreateTempSegment(w.interior, e.a->X, e.a->Y, e.b->X, e.b->Y, 0, s);
                    }
                    RemoveEdge(s, e, false, false);
                    return true;
                }
            }
        }
    }
    return false;
}

// Step 14, one change: an existing wall edge inside a new outline goes.
bool DropOneWallEdgeInsideOutlines(Layer* floor, WorkLayers& w) {
    for (PlanObject* wall : WallsOf(floor)) {
        for (const Edge& e : EdgesOf(wall)) {
            for (PlanObject* z : ObjectsOf(w.save)) {
                float mx = 0.0f, my = 0.0f;
                Midpoint(e, &mx, &my);
                if (Degenerate(e) || (PointInObjectOutline(mx, my, z) && !PointOnOutlineEdge(mx, my, z))) {
                    RemoveEdge(wall, e, true, Degenerate(e));
                    return true;
                }
            }
        }
    }
    return false;
}

// Step 15, one change: where a new edge runs along an existing wall edge the new edge goes; the
// wall edge becomes interior when the new outline lies on its outer side.
bool ResolveOneSharedEdge(Layer* floor, WorkLayers& w) {
    for (PlanObject* wall : WallsOf(floor)) {
        for (const Edge& we : EdgesOf(wall)) {
            for (PlanObject* z : ObjectsOf(w.temp)) {
                for (const Edge& ze : EdgesOf(z)) {
                    if (!Coincide(we, ze)) {
                        continue;
                    }
                    float ox = 0.0f, oy = 0.0f;
                    if (OuterProbe(we, wall, &ox, &oy) && PointInObjectOutline(ox, oy, z) && wall->PointCount >= 2) {
                        CreateTempSegment(w.interior, we.a->X, we.a->Y, we.b->X, we.b->Y, 0, wall);
                        RemoveEdge(wall, we, true, false);
                    }
                    RemoveEdge(z, ze, false, false);
                    return true;
                }
            }
            for (PlanObject* z : ObjectsOf(w.interior)) {
                for (const Edge& ze : EdgesOf(z)) {
                    if (Coincide(we, ze)) {
                        RemoveEdge(z, ze, false, false);
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Steps 17 and 19: a chain or interior edge moved to the floor as a new wall.
void MakeWall(PlanObject* obj, Layer* floor, bool exterior, const DesignSettings* s) {
    MoveObjectToFloor(obj, floor);
    obj->Kind = ObjectKind::Wall;
    ApplyNewWallFields(obj, exterior ? kWallTool : kWallToolB, s);
    if (exterior) {
        obj->Subkind = kSubkindExteriorWall;
    }
    obj->AccentColour.Red = exterior ? 0 : 1;
    obj->Params[3] = exterior ? 0.5f : 0.0f;
    obj->Selectable = 1;
    const float height = floor->Height > 0.0f ? floor->Height : s->WallHeight;
    int16_t side = 0;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        ApplyNewWallPointDefaults(p, side, s);
        side = (int16_t)(1 - side);
        p->Colour = p->Colour2 = obj->FillColour;
        p->SegmentParams[kWallHeight1] = height;
        p->SegmentParams[kWallHeight2] = height;
        p->SegmentParams[kWallHeight3] = height;
    }
    if (!exterior) {
        RegenerateWall(obj);
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        ApplyFramingDefaults(obj, p);
    }
    ApplyFramingDefaults(obj, nullptr);
    if (exterior) {
        RegenerateWall(obj);
    }
    const float base = GetLayerBaseElevation(floor);
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Elevation = base;
    }
    UpdateObjectBoundsAll(obj);
}

// Steps 16 to 20.
void WallsFromOutlines(Layer* floor, WorkLayers& w, const DesignSettings* s) {
    // Walls other than exterior ones are set aside meanwhile, so nothing reads them as new.
    Objects setAside;
    for (PlanObject* wall : WallsOf(floor)) {
        if (wall->Subkind != kSubkindExteriorWall) {
            wall->Kind = 32000;
            setAside.push_back(wall);
        }
    }
    for (PlanObject* chain : ObjectsOf(w.temp)) {
        MakeWall(chain, floor, true, s);
    }
    for (PlanObject* wall : setAside) {
        wall->Kind = ObjectKind::Wall;
    }
    for (PlanObject* edge : ObjectsOf(w.interior)) {
        MakeWall(edge, floor, false, s);
    }
    for (PlanObject* wall : WallsOf(floor)) {
        if (wall->PointCount < 3) {
            wall->Closed = 0;
        }
        RegenerateWall(wall);
        if (wall->PointCount == 2 &&
            Distance2D(wall->FirstPoint->X, wall->FirstPoint->Y, wall->FirstPoint->Next->X,
                       wall->FirstPoint->Next->Y) < kDegenerateLength) {
            DeleteFromFloor(wall);
        }
    }
}

// Steps 2 to 20 for one floor; its blocks end on w.rooms.
void ConvertFloor(Layer* floor, WorkLayers& w, const DesignSettings* s) {
    Deselect(floor);
    for (PlanObject* obj : ObjectsOf(floor)) {
        if (obj->Subkind == kSubkindQuickRoomBlock) {
            MoveTo(obj, w.rooms);
        }
    }
    for (PlanObject* block : ObjectsOf(w.rooms)) {
        for (const Edge& e : EdgesOf(block)) {
            CreateTempSegment(w.temp, e.a->X, e.a->Y, e.b->X, e.b->Y, (int32_t)block->Serial, block);
        }
    }
    Deselect(w.temp);
    SplitAtCrossings(w);
    Deselect(w.temp);
    while (DropOneDuplicate(w)) {
    }
    Deselect(w.temp);
    while (SortOneInteriorEdge(w)) {
    }
    Deselect(w.temp);
    DropCoveredInteriorEdges(w);
    Deselect(w.temp);
    BuildChains(w);
    Deselect(w.temp);
    while (SortOneNestedChain(w)) {
    }
    Deselect(w.temp);
    for (PlanObject* wall : WallsOf(floor)) {
        while (SplitWallAtOneCrossing(wall, w)) {
        }
    }
    Deselect(w.temp);
    for (PlanObject* chain : ObjectsOf(w.temp)) {
        if (PlanObject* copy = DuplicatePlanObject(chain, nullptr, nullptr, nullptr, 0, 0)) {
            AddObjectToLayer(copy, w.save);
        }
    }
    Deselect(w.temp);
    while (AbsorbOneEdgeInsideWalls(floor, w)) {
    }
    Deselect(w.temp);
    while (DropOneWallEdgeInsideOutlines(floor, w)) {
    }
    Deselect(w.temp);
    while (ResolveOneSharedEdge(floor, w)) {
    }
    Deselect(w.temp);
    WallsFromOutlines(floor, w, s);
}

} // namespace

bool PointsNear(float x1, float y1, float x2, float y2) {
    return std::fabs(x1 - x2) <= kNearReach && std::fabs(y1 - y2) <= kNearReach;
}

PlanObject* CreateTempSegment(Layer* layer, float x1, float y1, float x2, float y2, int32_t tag,
                              const PlanObject* source) {
    if (!layer) {
        return nullptr;
    }
    const RGB16 black = {0, 0, 0};
    PlanObject* segment = CreatePlanObject(ObjectKind::DetailObject, 0, 1, &black, &black, -1.0f,
                                           kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!segment) {
        return nullptr;
    }
    segment->Subkind = kTempSegmentSubkind;
    segment->PointRows = 1;
    segment->Params[0] = 2.0f;
    segment->Elevation = source ? source->Elevation : 0.0f;
    if (!AppendChainPoint(segment, x1, y1, tag) || !AppendChainPoint(segment, x2, y2, tag)) {
        FreePlanObject(segment);
        return nullptr;
    }
    AddObjectToLayer(segment, layer);
    UpdateObjectBoundsAll(segment);
    return segment;
}

bool SegmentsCrossExtended(const float* a, const float* b, const float* c, const float* d) {
    float pa[2] = {a[0], a[1]}, pb[2] = {b[0], b[1]}, pc[2] = {c[0], c[1]}, pd[2] = {d[0], d[1]};
    // Each end moves 1 away from the other end on each axis; on a shared coordinate the first end
    // moves down and the second up.
    auto lengthen = [](float* first, float* second) {
        for (int axis = 0; axis < 2; axis++) {
            if (first[axis] <= second[axis]) {
                first[axis] -= 1.0f;
                second[axis] += 1.0f;
            } else {
                first[axis] += 1.0f;
                second[axis] -= 1.0f;
            }
        }
    };
    lengthen(pa, pb);
    lengthen(pc, pd);
    return SegmentsIntersect(pa, pb, pc, pd);
}

bool PointInObjectOutline(float x, float y, const PlanObject* obj) {
    if (!obj || obj->PointCount < 3 || x < obj->Extent3D[1] || x > obj->Extent3D[4] || y < obj->Extent3D[2] ||
        y > obj->Extent3D[5]) {
        return false;
    }
    std::vector<float> vertices;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        vertices.push_back(p->X);
        vertices.push_back(p->Y);
    }
    const float point[2] = {x, y};
    return PointInPolygon(point, vertices.data(), (int32_t)(vertices.size() / 2)) != 0;
}

bool PointOnOutlineEdge(float x, float y, const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const Edge& e : EdgesOf(obj)) {
        float edgeLength = 0.0f, pointLength = 0.0f;
        const float edgeAngle = VectorAngleAndLength(e.a->X, e.a->Y, e.b->X, e.b->Y, &edgeLength);
        const float pointAngle = VectorAngleAndLength(e.a->X, e.a->Y, x, y, &pointLength);
        const long edgeTenths = std::lround(edgeAngle * 572.957795f);
        const long pointTenths = std::lround(pointAngle * 572.957795f);
        if (edgeTenths == pointTenths && edgeLength > pointLength) {
            return true;
        }
    }
    return false;
}

int BlockOrderBySerial(int32_t serial, const Layer* layer) {
    int position = 0;
    for (const PlanObject* obj = layer ? layer->FirstObject : nullptr; obj; obj = obj->Next) {
        position++;
        if ((int32_t)obj->Serial == serial) {
            return obj->Kind == ObjectKind::Wall ? 0 : position;
        }
    }
    return 0;
}

PlanObject* FindObjectBySerial(int32_t serial, const Layer* layer) {
    for (PlanObject* obj = layer ? layer->FirstObject : nullptr; obj; obj = obj->Next) {
        if ((int32_t)obj->Serial == serial) {
            return obj;
        }
    }
    return nullptr;
}

void RemoveOutlineSegment(PlanObject* obj, PathPoint* a, PathPoint* b) {
    if (!obj || !a || !b) {
        return;
    }
    DropObjectSceneRecords(obj);
    if (SegmentHasOpening(obj, a, b)) {
        RemoveSegmentOpenings(obj, a, b);
    }
    PathPoint* first = obj->FirstPoint;
    PathPoint* last = LastPathPoint(obj);
    const bool follows = a->Next == b;
    if (a == first || (b == last && (!obj->Closed || !follows))) {
        if (follows && a == first) {
            if (obj->Closed) {
                StartAt(obj, b);
            } else {
                UnlinkPoint(obj, a);
            }
        } else if (b == last) {
            if (!obj->Closed) {
                UnlinkPoint(obj, b);
            }
        }
        obj->Closed = 0;
        AfterEdgeRemoved(obj);
        return;
    }
    if (a == last && b == first) {
        // The closing edge: the outline only opens.
        obj->Closed = 0;
        AfterEdgeRemoved(obj);
        return;
    }
    if (obj->Closed) {
        StartAt(obj, b);
        obj->Closed = 0;
        AfterEdgeRemoved(obj);
        return;
    }
    // An open outline splits: the copy keeps B to the end, the object the points up to A.
    int index = 0, indexOfA = -1;
    for (PathPoint* p = first; p; p = p->Next, index++) {
        if (p == a) {
            indexOfA = index;
        }
    }
    PlanObject* copy = DuplicatePlanObject(obj, nullptr, nullptr, nullptr, 0, 0);
    while (a->Next) {
        UnlinkPoint(obj, a->Next);
    }
    if (copy) {
        for (int i = 0; i <= indexOfA && copy->FirstPoint; i++) {
            UnlinkPoint(copy, copy->FirstPoint);
        }
        copy->Closed = 0;
        AddObjectToLayer(copy, obj->Layer);
        AfterEdgeRemoved(copy);
    }
    obj->Closed = 0;
    AfterEdgeRemoved(obj);
}

void DetectRooms() {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    const uint8_t undoWas = g_App.undoSuspended;
    g_App.undoSuspended = 1;
    // Crossings are split whatever snap mode the user left on: the snap modes that keep the point
    // tools from inserting points must not leave walls and outlines uncut here.
    const int16_t snapWas = g_App.snapMode;
    g_App.snapMode = kNoSnap;
    HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    struct Named {
        Layer* floor;
        Layer* rooms;
    };
    std::vector<Named> named;
    for (Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        if (!floor->FirstObject) {
            continue;
        }
        WorkLayers w;
        if (w.Make()) {
            ConvertFloor(floor, w, s);
        } else {
            // Without its working layers the floor keeps its blocks as they are.
            if (w.rooms) {
                FreeLayer(w.rooms);
                w.rooms = nullptr;
            }
        }
        w.FreeWorking();
        Deselect(floor);
        if (w.rooms) {
            named.push_back({floor, w.rooms});
        }
    }
    SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
    g_App.snapMode = snapWas;
    g_App.undoSuspended = undoWas;
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    RebuildRoomsAllFloors(doc->firstLayer);
    for (const Named& n : named) {
        NameRoomsFromLabels(n.rooms, n.floor);
    }
    for (const Named& n : named) {
        FreeLayer(n.rooms);
    }
    RedrawDesignViews();
}
