// Room geometry: line crossings with the walls' slack, point-in-outline tests, winding, areas,
// bounds and the two sorts that fix the order of rooms and wall-side sections.
#include "building/rooms/room_geometry.h"

#include <cmath>
#include <utility>
#include <vector>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/document.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kSlackPerThickness = 0.65f;
constexpr float kParallelTolerance = 0.005f;
constexpr float kProbeReach = 0.005f;
constexpr float kProbeThickness = 0.0076923f; // one 130th of an inch
constexpr float kSquareInchesPerSquareFoot = 144.0f;
constexpr float kDistinctAreas = 0.005f;

const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

bool HasOutline(const Room* room) {
    return room && room->pointIndices && room->pointIndexCount > 0;
}

// The outline's points through its indices; false (and nothing read) when an index lies outside
// the point table.
class OutlineView {
  public:
    OutlineView(const RoomSet* set, const Room* room) {
        if (!set || !set->points || !HasOutline(room)) {
            return;
        }
        for (int32_t i = 0; i < room->pointIndexCount; i++) {
            const int32_t k = room->pointIndices[i];
            if (k < 0 || k >= set->pointCount) {
                return;
            }
        }
        set_ = set;
        room_ = room;
    }
    int32_t Count() const { return room_ ? room_->pointIndexCount : 0; }
    const RoomPoint& operator[](int32_t i) const { return set_->points[room_->pointIndices[i]]; }

  private:
    const RoomSet* set_ = nullptr;
    const Room* room_ = nullptr;
};

class ListView {
  public:
    ListView(const RoomPoint* points, int32_t count) : points_(points), count_(points ? count : 0) {}
    int32_t Count() const { return count_; }
    const RoomPoint& operator[](int32_t i) const { return points_[i]; }

  private:
    const RoomPoint* points_;
    int32_t count_;
};

// Crossings of a ray along +x with the edges, the closing edge last; odd means inside.
template <typename Outline> bool PointInOutline(float x, float z, const Outline& p) {
    const int32_t n = p.Count();
    if (n < 3) {
        return false;
    }
    int32_t counter = 0;
    for (int32_t i = 1; i <= n; i++) {
        const RoomPoint& a = p[i - 1];
        const RoomPoint& b = i < n ? p[i] : p[0];
        const float x1 = a.x, z1 = a.z, x2 = b.x, z2 = b.z;
        if (std::fmin(z1, z2) < z && z <= std::fmax(z1, z2) && x <= std::fmax(x1, x2) && z1 != z2 &&
            (x1 == x2 || x <= (x2 - x1) * (z - z1) / (z2 - z1) + x1)) {
            counter++;
        }
    }
    return (counter & 1) != 0;
}

template <typename Outline> double ShoelaceSum(const Outline& p) {
    const int32_t n = p.Count();
    double sum = 0.0;
    for (int32_t i = 0; i < n; i++) {
        const RoomPoint& a = p[i];
        const RoomPoint& b = p[(i + 1) % n];
        sum += (double)a.x * b.z - (double)a.z * b.x;
    }
    return sum;
}

int32_t AreaKey(const Room& room) {
    return (int32_t)(room.area * 100.0f);
}

int32_t DistanceKey(const WallSideSection& section) {
    return (int32_t)(section.distance * 100.0f);
}

// Quicksort with the first element as pivot. The ranges left to sort are kept on a list rather
// than in nested calls: a run of equal keys splits off one element at a time.
template <typename T, typename Key> void FirstPivotSort(T* items, int32_t first, int32_t end, Key key) {
    if (!items) {
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> ranges{{first, end}};
    while (!ranges.empty()) {
        const int32_t lo = ranges.back().first;
        const int32_t hi = ranges.back().second;
        ranges.pop_back();
        if (hi - lo <= 1) {
            continue;
        }
        const int32_t pivot = key(items[lo]);
        int32_t i = lo + 1;
        int32_t j = hi;
        while (i < j) {
            if (key(items[i]) > pivot) {
                j--;
                std::swap(items[i], items[j]);
            } else {
                i++;
            }
        }
        i--;
        std::swap(items[lo], items[i]);
        ranges.push_back({j, hi});
        ranges.push_back({lo, i});
    }
}

// The crossing within both spans, the lines met with the tolerant slope test of wall lines or, for
// a probe far shorter than the display unit that test takes as vertical, with exact slopes.
bool CrossWithinSpans(float ax1, float az1, float ax2, float az2, float bx1, float bz1, float bx2, float bz2,
                      float thickness, bool exactSlopes, float* x, float* z) {
    const DesignSettings* settings = Settings();
    if (!settings || !x || !z) {
        return false;
    }
    const float slack = kSlackPerThickness * PlanUnitsToDisplay(thickness, settings, false);
    if (exactSlopes) {
        IntersectLinesExact(ax1, az1, ax2, az2, bx1, bz1, bx2, bz2, x, z);
    } else {
        IntersectLines(ax1, az1, ax2, az2, bx1, bz1, bx2, bz2, x, z);
    }
    if (std::fabs(*x - kNoIntersection) <= kParallelTolerance ||
        std::fabs(*z - kNoIntersection) <= kParallelTolerance) {
        return false;
    }
    const float lengthA = Distance2D(ax1, az1, ax2, az2) + slack;
    const float lengthB = Distance2D(bx1, bz1, bx2, bz2) + slack;
    return Distance2D(ax1, az1, *x, *z) <= lengthA && Distance2D(ax2, az2, *x, *z) <= lengthA &&
           Distance2D(bx1, bz1, *x, *z) <= lengthB && Distance2D(bx2, bz2, *x, *z) <= lengthB;
}

} // namespace

bool IntersectRoomLines(float ax1, float az1, float ax2, float az2, float bx1, float bz1, float bx2,
                        float bz2, float thickness, float* x, float* z) {
    return CrossWithinSpans(ax1, az1, ax2, az2, bx1, bz1, bx2, bz2, thickness, false, x, z);
}

bool IsPointOnRoomLine(float x1, float z1, float x2, float z2, float x, float z) {
    float length;
    const float angle = VectorAngleAndLength(x1, z1, x2, z2, &length);
    float dx, dz;
    PolarOffset(angle + kQuarterTurnF, kProbeReach, &dx, &dz);
    float cx, cz;
    // The probe is 0.01 long: the tolerant test would take it as vertical whatever its direction,
    // parallel to every vertical line, and no point would ever lie on a vertical wall.
    return CrossWithinSpans(x1, z1, x2, z2, x + dx, z + dz, x - dx, z - dz, kProbeThickness, true, &cx, &cz);
}

bool PointInRoom(float x, float z, const RoomSet* set, const Room* room) {
    return PointInOutline(x, z, OutlineView(set, room));
}

bool PointInPointList(float x, float z, const RoomPoint* points, int32_t count) {
    return PointInOutline(x, z, ListView(points, count));
}

bool RoomWindingPositive(const RoomSet* set, const Room* room) {
    OutlineView outline(set, room);
    return outline.Count() >= 3 && ShoelaceSum(outline) >= 0.0;
}

bool SameRoomOutline(const Room* a, const Room* b) {
    if (!a || !b || !a->pointIndices || !b->pointIndices || a->pointIndexCount != b->pointIndexCount) {
        return false;
    }
    int32_t found = 0;
    for (int32_t i = 0; i < a->pointIndexCount; i++) {
        for (int32_t k = 0; k < b->pointIndexCount; k++) {
            if (a->pointIndices[i] == b->pointIndices[k]) {
                found++;
                break;
            }
        }
    }
    return found == a->pointIndexCount;
}

float ComputeRoomArea(const RoomSet* set, const Room* room) {
    const DesignSettings* settings = Settings();
    OutlineView outline(set, room);
    if (!settings || outline.Count() < 3) {
        return 0.0f;
    }
    float area = (float)std::fabs(ShoelaceSum(outline) / 2.0);
    if (area > 0.0f) {
        // Plan units to inches, once per dimension of the area.
        area = DisplayUnitsToPlan(DisplayUnitsToPlan(area, settings, false), settings, false) /
               kSquareInchesPerSquareFoot;
    }
    return area;
}

float ComputeNetRoomArea(const RoomSet* set, int32_t roomIndex) {
    if (!set || !set->rooms || roomIndex < 0 || roomIndex >= set->roomCount) {
        return 0.0f;
    }
    const Room* room = &set->rooms[roomIndex];
    float net = room->area;
    for (int32_t j = 0; j < roomIndex; j++) {
        const Room* inner = &set->rooms[j];
        if (std::fabs(inner->area - room->area) <= kDistinctAreas) {
            continue;
        }
        OutlineView outline(set, inner);
        if (outline.Count() == 0) {
            continue;
        }
        bool inside = true;
        for (int32_t k = 0; k < outline.Count() && inside; k++) {
            inside = PointInRoom(std::trunc(outline[k].x), std::trunc(outline[k].z), set, room);
        }
        if (inside) {
            net -= inner->netArea;
        }
    }
    return net;
}

void ComputeRoomBounds(const RoomSet* set, const Room* room, float* bounds) {
    OutlineView outline(set, room);
    if (!bounds || outline.Count() == 0) {
        return;
    }
    float minZ = outline[0].z, minX = outline[0].x, maxZ = outline[0].z, maxX = outline[0].x;
    for (int32_t i = 1; i < outline.Count(); i++) {
        minZ = std::fmin(minZ, outline[i].z);
        minX = std::fmin(minX, outline[i].x);
        maxZ = std::fmax(maxZ, outline[i].z);
        maxX = std::fmax(maxX, outline[i].x);
    }
    bounds[0] = minZ;
    bounds[1] = minX;
    bounds[2] = maxZ;
    bounds[3] = maxX;
}

void SortRoomsByArea(Room* rooms, int32_t first, int32_t end) {
    FirstPivotSort(rooms, first, end, AreaKey);
}

void SortWallSideSections(WallSideSection* sections, int32_t first, int32_t end) {
    FirstPivotSort(sections, first, end, DistanceKey);
}
