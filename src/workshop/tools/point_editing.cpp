// The point editing of the design view's context menu.
#include "workshop/tools/point_editing.h"

#include <windows.h>

#include <cstdio>

#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_state.h"
#include "workshop/model/bounds.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

namespace {

// Edits and selects within a shape's linked point list, where a point's row and column follow from
// its place in the list and the shape's row count. The selecting functions share one walk and
// differ only in the test they pass to it. Inserting and deleting change the list first, then
// refresh what was derived from it, and last drop the 3D meshes. Because places are counted afresh
// on each call, the stored point count must match the list.
constexpr int32_t kFewestPoints = 2;

// Eight points in two rows give 4 a row. A row count of zero or less counts as one row, and the
// result is at least 1, so callers can divide by it.
int32_t PointsPerRow(const PlanObject* shape) {
    const int32_t rows = shape->pointRows > 0 ? shape->pointRows : 1;
    const int32_t perRow = shape->pointCount / rows;
    return perRow > 0 ? perRow : 1;
}

// The point's place in the list, from 0; -1 when it is not there.
int32_t PlaceOf(const PlanObject* shape, const PathPoint* point) {
    int32_t k = 0;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next, k++) {
        if (p == point) {
            return k;
        }
    }
    return -1;
}

// Selects the points whose place matches the given point's by `same`; the shape's last point.
template <typename Same>
PathPoint* SelectMatchingPoints(PlanObject* shape, const PathPoint* point, Same same) {
    if (!shape || !point) {
        return nullptr;
    }
    // Shift keeps the present selection and adds to it. The clearing comes before the walk, which
    // would otherwise lose the points it selects. A point not in the list selects nothing, yet the
    // clearing still happens.
    if (!(GetAsyncKeyState(VK_SHIFT) & 0x8000)) {
        SelectShape(shape, kDeselect, true);
    }
    const int32_t place = PlaceOf(shape, point);
    const int32_t perRow = PointsPerRow(shape);
    PathPoint* last = nullptr;
    int32_t k = 0;
    for (PathPoint* p = shape->firstPoint; p; p = p->next, k++) {
        if (place >= 0 && same(k, place, perRow)) {
            SetPointSelected(p, kSelect, true);
        }
        // The walk goes on past the last match because the result is the list's last point, not
        // the last one selected.
        last = p;
    }
    return last;
}

} // namespace

bool ArePointsInSameRow(const PlanObject* shape, const PathPoint* a, const PathPoint* b) {
    if (!shape || !a || !b) {
        return false;
    }
    const int32_t first = PlaceOf(shape, a);
    const int32_t second = PlaceOf(shape, b);
    const int32_t perRow = PointsPerRow(shape);
    // With 4 points a row, places 3 and 4 are neighbours but lie in rows 0 and 1, so the answer is
    // false.
    return first >= 0 && second >= 0 && first / perRow == second / perRow;
}

PathPoint* SelectPointRow(PlanObject* shape, const PathPoint* point) {
    return SelectMatchingPoints(shape, point, [](int32_t k, int32_t place, int32_t perRow) {
        return k / perRow == place / perRow;
    });
}

PathPoint* SelectPointColumn(PlanObject* shape, const PathPoint* point) {
    return SelectMatchingPoints(shape, point, [](int32_t k, int32_t place, int32_t perRow) {
        // With 4 points a row, place 5 has remainder 1 and matches places 1, 5, 9 and so on.
        return k % perRow == place % perRow;
    });
}

PathPoint* InsertPointOnSegment(PlanObject* shape, PathPoint* point, PathPoint* next, const DesignSettings* settings,
                                const SnapHit* hit) {
    if (!settings || !shape || !point || !next || !hit) {
        return nullptr;
    }
    float x = 0.0f, y = 0.0f, z = 0.0f;
    ViewPointToDesignPoint(hit->x, hit->y, &x, &y, &z, settings->snapToGrid != 0, hit, true);
    PathPoint* added = CreateShapePoint(point->segmentKind, 1, 0, nullptr, x, y, z, nullptr, nullptr, shape);
    if (added) {
        InsertShapePointAfter(added, shape, point);
        // The new point splits the segment that starts at `point`, so it takes over that point's
        // attributes and both halves carry the same ones.
        added->selected = point->selected;
        added->owner = point->owner;
        added->pathDistance = point->pathDistance;
        added->pathLength = point->pathLength;
        added->colourA = point->colourA;
        added->colourB = point->colourB;
        for (int i = 0; i < 2; i++) {
            added->percentA[i] = point->percentA[i];
            added->percentB[i] = point->percentB[i];
        }
        added->spareInt = point->spareInt;
        added->spareFloat = point->spareFloat;
        added->effectA1 = point->effectA1;
        added->effectA2 = point->effectA2;
        added->effectB1 = point->effectB1;
        added->effectB2 = point->effectB2;
    }
    // These follow the linking so that they see the new point. They also run when no point could
    // be created.
    UpdateObjectBoundsAll(shape);
    RebuildShapeMapping(shape, true);
    MeasureRowPaths(shape);
    // The 3D view's meshes point into the old list.
    FreeRenderMeshes();
    return added;
}

bool DeletePoint(PlanObject* shape, PathPoint* point, const DesignSettings* settings) {
    if (!settings || !shape || !point || !point->selected) {
        return false;
    }
    if (shape->pointCount > kFewestPoints) {
        // This frees the point, so the caller must not use its pointer after a true result.
        UnlinkShapePoint(shape, point);
        UpdateObjectBoundsAll(shape);
        FreeRenderMeshes();
        return true;
    }
    char text[256];
    std::snprintf(text, sizeof text, "%s%d%s", GetLocalizedString("Cannot Delete Point. This object must contain at least "),
                  kFewestPoints, GetLocalizedString(" points."));
    ShowMessageBox(nullptr, text, g_Workshop.AppCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    return false;
}

// The point must belong to this shape, which is not checked: a point without a predecessor is
// taken for the head and replaces `firstPoint`. Bounds and meshes are left to the caller, as
// DeletePoint does.
void UnlinkShapePoint(PlanObject* shape, PathPoint* point) {
    if (!shape || !point) {
        return;
    }
    if (point->prev) {
        point->prev->next = point->next;
    } else {
        shape->firstPoint = point->next;
    }
    if (point->next) {
        point->next->prev = point->prev;
    }
    // Freed only after both neighbours are joined, because its own links are read for that.
    FreeRecord(point);
    shape->pointCount--;
}

} // namespace workshop
