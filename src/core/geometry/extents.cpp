// Screen boxes and 3D extent boxes of objects, floors and designs.
#include "core/geometry/extents.h"

#include <initializer_list>
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"
#include "core/view/view_projection.h"

namespace {

bool IsMeshGroup(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindImportedMesh;
}

// Arc and curve-data points (segment kinds 2 and 4) carry their own geometry: the screen walk
// adds their positions only.
bool IsCurveDataPoint(const PathPoint* p) {
    return p->SegmentKind == 2 || p->SegmentKind == 4;
}

// The generated outline object of a wall (its KindData), or null. A wall is selected through its
// own points, never its outline's: once it counts, its whole outline does.
const PlanObject* WallOutline(const PlanObject* wall) {
    return static_cast<const PlanObject*>(wall->KindData);
}

bool CountsForSelection(const PlanObject* obj, uint8_t selectedOnly) {
    return !selectedOnly || IsObjectSelected(obj);
}

// Half the pen width in whole units when it is wider than one, else 0.
int32_t PenMargin(const PlanObject* obj, uint8_t zoomed) {
    int32_t width = GetObjectPenWidth(obj, zoomed);
    return width > 1 ? width / 2 : 0;
}

void AddScreenPoint(float x, float height, float y, float* box, uint8_t widthMargin, int32_t margin) {
    if (widthMargin && margin > 0) {
        float m = (float)margin;
        AddProjectedPointToExtent(x - m, height - m, y, box);
        AddProjectedPointToExtent(x + m, height + m, y, box);
    } else {
        AddProjectedPointToExtent(x, height, y, box);
    }
}

// Calls `add` with every sample of the span a to b: t = 0, 1/n, ... while t <= 1.01, t kept in
// single precision, so that n = 10 gives the eleven samples t = 0 to 1.
template <typename AddSample> void SampleSpan(const PathPoint* a, const PathPoint* b, AddSample add) {
    float step = 1.0f / (float)CurveSegmentCount();
    for (float t = 0.0f; t <= 1.01f; t += step) {
        float x, height, y;
        EvaluateCurvePoint(a, b, t, &x, &height, &y);
        add(x, height, y);
    }
}

void ExtendExtentsByCurveSegment(const PathPoint* a, const PathPoint* b, float* box) {
    SampleSpan(a, b, [box](float x, float height, float y) { ExtendExtentsByPoint(x, height, y, box); });
}

// Whether the object reaches out from its wall at all (a wall symbol with component parts, or a
// wall accessory): the outline walks ask once per object, not at every point.
bool ReachesFromWall(const PlanObject* obj) {
    return (obj->Kind == ObjectKind::WallSymbol && obj->ComponentParts) || obj->Kind == ObjectKind::Accessory;
}

// How far a wall symbol with component parts, or a wall accessory, reaches out from its wall: its
// first two points moved sideways by its depth. Into the 3D box at the box's highest height (so
// that the height range stays), else into the screen box at the box's bottom value.
void AddWallItemReach(const PlanObject* obj, float* screenBox, float* extentBox) {
    if (!ReachesFromWall(obj)) {
        return;
    }
    const bool symbol = obj->Kind == ObjectKind::WallSymbol;
    const DesignSettings* settings = CurrentDesignSettings();
    const PathPoint* p0 = obj->FirstPoint;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const OpeningRecord* record = static_cast<const OpeningRecord*>(obj->KindData);
    if (!settings || !p1 || !record) {
        return;
    }
    float length;
    float angle = VectorAngleAndLength(p0->X, p0->Y, p1->X, p1->Y, &length);
    float depth = symbol ? record->swingOrOffset + record->height
                         : PlanUnitsToDisplay(record->swingOrOffset, settings, false);
    float side = record->flip ? angle + kQuarterTurnF : angle - kQuarterTurnF;
    float dx, dy;
    PolarOffset(side, depth, &dx, &dy);
    if (extentBox) {
        float height = extentBox[3];
        ExtendExtentsByPoint(p0->X + dx, height, p0->Y + dy, extentBox);
        ExtendExtentsByPoint(p1->X + dx, height, p1->Y + dy, extentBox);
    } else if (screenBox) {
        float bottom = screenBox[2];
        AddProjectedPointToExtent(p0->X + dx, bottom, p0->Y + dy, screenBox);
        AddProjectedPointToExtent(p1->X + dx, bottom, p1->Y + dy, screenBox);
    }
}

// Adds a value to one axis of a box (minimum at `lo`, maximum at `hi`): below the minimum it
// becomes the minimum, else above the maximum it becomes the maximum.
void WidenAxis(float value, float* lo, float* hi) {
    if (value < *lo) {
        *lo = value;
    } else if (value > *hi) {
        *hi = value;
    }
}

// The eight corners of a stored Extent3D (lowest height, x, y, highest height, x, y), minimum y
// first, each handed to `add` as (x, height, y).
template <typename AddCorner> void ForEachCorner(const float* e, AddCorner add) {
    const float minH = e[0], minX = e[1], minY = e[2], maxH = e[3], maxX = e[4], maxY = e[5];
    for (float y : {minY, maxY}) {
        add(minX, minH, y);
        add(maxX, minH, y);
        add(maxX, maxH, y);
        add(minX, maxH, y);
    }
}

// Calls `visit` with every layer of the chain from `first`.
template <typename Visit> void ForEachLayer(const Layer* first, Visit visit) {
    for (const Layer* layer = first; layer; layer = layer->Next) {
        visit(layer);
    }
}

// Calls `visit` with every top-level object of a visible layer; nothing for a hidden or null one.
template <typename Visit> void ForEachObjectShown(const Layer* layer, Visit visit) {
    if (!layer || !layer->Visible) {
        return;
    }
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        visit(obj);
    }
}

} // namespace

void SetEmptyScreenBox(float* box) {
    if (box) {
        box[0] = box[1] = kEmptyBoxMin;
        box[2] = box[3] = kEmptyBoxMax;
    }
}

void SetEmptyExtentBox(float* box) {
    if (box) {
        box[0] = box[1] = box[2] = kEmptyBoxMin;
        box[3] = box[4] = box[5] = kEmptyBoxMax;
    }
}

bool IsEmptyScreenBox(const float* box) {
    return box && box[0] == kEmptyBoxMin && box[1] == kEmptyBoxMin && box[2] == kEmptyBoxMax &&
           box[3] == kEmptyBoxMax;
}

bool IsEmptyExtentBox(const float* box) {
    return box && box[0] == kEmptyBoxMin && box[1] == kEmptyBoxMin && box[2] == kEmptyBoxMin &&
           box[3] == kEmptyBoxMax && box[4] == kEmptyBoxMax && box[5] == kEmptyBoxMax;
}

bool RangesOverlap2D(const float* a, const float* b) {
    if (!a || !b) {
        return false;
    }
    return a[1] <= b[4] && b[1] <= a[4] && a[2] <= b[5] && b[2] <= a[5];
}

void ExtendExtentsByPoint(float x, float height, float y, float* box) {
    if (!box) {
        return;
    }
    if (IsEmptyExtentBox(box)) {
        box[0] = box[3] = height;
        box[1] = box[4] = x;
        box[2] = box[5] = y;
        return;
    }
    WidenAxis(height, &box[0], &box[3]);
    WidenAxis(x, &box[1], &box[4]);
    WidenAxis(y, &box[2], &box[5]);
}

void AddProjectedPointToExtent(float x, float height, float y, float* box) {
    if (!box) {
        return;
    }
    const ViewProjection& v = g_ViewProjection;
    ProjectPoint(&x, &height, &y, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY, true);
    if (v.Perspective) {
        PerspectiveDivide(&x, &height, &y, v.EyeDistance, 0, 0, 0);
    }
    const float px = x, py = height;
    if (IsEmptyScreenBox(box)) {
        box[0] = box[2] = py;
        box[1] = box[3] = px;
        return;
    }
    WidenAxis(py, &box[0], &box[2]);
    WidenAxis(px, &box[1], &box[3]);
}

// --- Outline walks into a screen box ---

void AddAllFloorsExtent(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                        uint8_t widthMargin) {
    ForEachLayer(first, [=](const Layer* layer) {
        AddFloorExtent(layer, selectedOnly, box, straightOnly, widthMargin);
    });
}

void AddFloorExtent(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly, uint8_t widthMargin) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!layer || !settings || !layer->Visible) {
        return;
    }
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        // A printed plan reaches only as far as the plans it shows.
        if (g_App.printMode && !IsObjectInPlanMask(obj, settings->VisiblePlans)) {
            continue;
        }
        AddObjectExtent(obj, selectedOnly, box, straightOnly, widthMargin);
    }
}

void AddObjectExtent(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                     uint8_t widthMargin) {
    if (!obj || !box) {
        return;
    }
    if (obj->Kind == ObjectKind::Wall) {
        if (CountsForSelection(obj, selectedOnly)) {
            AddObjectOutlineExtent(WallOutline(obj), 0, box, straightOnly, widthMargin);
        }
        return;
    }
    AddObjectOutlineExtent(obj, selectedOnly, box, straightOnly, widthMargin);
}

void AddObjectOutlineExtent(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                            uint8_t widthMargin) {
    if (!obj || !box) {
        return;
    }
    const int32_t margin = widthMargin ? PenMargin(obj, 0) : 0;
    const bool reaches = ReachesFromWall(obj);
    const PathPoint* last = nullptr;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        last = p;
        if (selectedOnly && !p->Selected) {
            continue;
        }
        const PathPoint* a = p->Prev;
        if (!a || straightOnly || IsStraightSpan(a, p) || IsCurveDataPoint(a) || IsCurveDataPoint(p)) {
            AddScreenPoint(p->X, p->Height, p->Y, box, widthMargin, margin);
        } else {
            AddCurveSegmentExtent(a, p, box, widthMargin, margin);
        }
        if (reaches) {
            AddWallItemReach(obj, box, nullptr);
        }
    }
    const PathPoint* first = obj->FirstPoint;
    if (obj->Closed && !straightOnly && first && (!selectedOnly || first->Selected) && !IsStraightSpan(last, first) &&
        !IsCurveDataPoint(last) && !IsCurveDataPoint(first)) {
        AddCurveSegmentExtent(last, first, box, widthMargin, margin);
    }
    if (IsRoofKind(obj->Kind)) {
        return;  // skylights and dormers lie within the roof
    }
    for (const PlanObject* child = obj->FirstChild; child; child = child->Next) {
        AddObjectOutlineExtent(child, selectedOnly, box, straightOnly, widthMargin);
    }
}

void AddCurveSegmentExtent(const PathPoint* a, const PathPoint* b, float* box, uint8_t widthMargin, int32_t margin) {
    if (!a || !b || !box) {
        return;
    }
    SampleSpan(a, b, [=](float x, float height, float y) { AddScreenPoint(x, height, y, box, widthMargin, margin); });
}

// --- Stored-extent walks into a screen box ---

void ExtendExtentsByFloorsOffset(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                                 uint8_t widthMargin) {
    ForEachLayer(first, [=](const Layer* layer) {
        ExtendExtentsByFloorOffset(layer, selectedOnly, box, straightOnly, widthMargin);
    });
}

void ExtendExtentsByFloorOffset(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                                uint8_t widthMargin) {
    ForEachObjectShown(layer, [=](const PlanObject* obj) {
        ExtendExtentsByObjectOffset(obj, selectedOnly, box, straightOnly, widthMargin);
    });
}

void ExtendExtentsByObjectOffset(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly,
                                 uint8_t widthMargin) {
    if (!obj || !box) {
        return;
    }
    // A wall is selected through its own points; its generated outline holds the extent.
    const PlanObject* source = obj;
    if (obj->Kind == ObjectKind::Wall) {
        obj = WallOutline(obj);
        if (!obj) {
            return;
        }
    }
    const int32_t margin = widthMargin ? PenMargin(obj, 1) : 0;
    if (obj->Kind != ObjectKind::Group && CountsForSelection(source, selectedOnly)) {
        float e[6];
        for (int i = 0; i < 6; i++) {
            e[i] = obj->Extent3D[i];
        }
        if (margin > 0) {
            // Only height and x widen: in the plan the pen shows across the x range.
            e[0] -= (float)margin;
            e[1] -= (float)margin;
            e[3] += (float)margin;
            e[4] += (float)margin;
        }
        ForEachCorner(e, [box](float x, float height, float y) { AddProjectedPointToExtent(x, height, y, box); });
    }
    if (IsRoofKind(obj->Kind)) {
        return;
    }
    for (const PlanObject* child = obj->FirstChild; child; child = child->Next) {
        ExtendExtentsByObjectOffset(child, selectedOnly, box, straightOnly, widthMargin);
    }
}

// --- Outline walks into a 3D extent box ---

void ExtendExtentsByFloors(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    ForEachLayer(first, [=](const Layer* layer) {
        ExtendExtentsByFloorOutlines(layer, selectedOnly, box, straightOnly);
    });
}

void ExtendExtentsByFloorOutlines(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    ForEachObjectShown(layer, [=](const PlanObject* obj) {
        ExtendExtentsByObject(obj, selectedOnly, box, straightOnly);
    });
}

void ExtendExtentsByObject(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    if (!obj || !box) {
        return;
    }
    if (obj->Kind == ObjectKind::Wall) {
        if (CountsForSelection(obj, selectedOnly)) {
            ExtendExtentsByOutline(WallOutline(obj), 0, box, straightOnly);
        }
    } else if (IsMeshGroup(obj)) {
        ExtendExtentsByMesh(obj, selectedOnly, box);
        for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
            if (member->Kind == ObjectKind::LibraryObject) {
                ExtendExtentsByOutline(member, selectedOnly, box, straightOnly);
            }
        }
    } else {
        ExtendExtentsByOutline(obj, selectedOnly, box, straightOnly);
    }
    const Document* document = g_App.currentDocument;
    if (obj->Kind == ObjectKind::Wall ||
        (obj->Kind == ObjectKind::DetailObject && document && document->detailSnapFlag)) {
        CacheWallSnapRects(obj, box);
    }
}

void ExtendExtentsByOutline(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    if (!obj || !box) {
        return;
    }
    const bool reaches = ReachesFromWall(obj);
    const PathPoint* last = nullptr;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        last = p;
        if (selectedOnly && !p->Selected) {
            continue;
        }
        const PathPoint* a = p->Prev;
        if (!a || straightOnly || IsStraightSpan(a, p)) {
            ExtendExtentsByPoint(p->X, p->Height, p->Y, box);
        } else {
            ExtendExtentsByCurveSegment(a, p, box);
        }
        if (reaches) {
            AddWallItemReach(obj, nullptr, box);
        }
    }
    const PathPoint* first = obj->FirstPoint;
    if (obj->Closed && !straightOnly && first && (!selectedOnly || first->Selected) && !IsStraightSpan(last, first)) {
        ExtendExtentsByCurveSegment(last, first, box);
    }
    for (const PlanObject* child = obj->FirstChild; child; child = child->Next) {
        if (child->Kind != ObjectKind::Dormer) {
            ExtendExtentsByOutline(child, selectedOnly, box, straightOnly);
        }
    }
}

void ExtendExtentsByFloors3D(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    ForEachLayer(first, [=](const Layer* layer) { ExtendExtentsByFloor3D(layer, selectedOnly, box, straightOnly); });
}

void ExtendExtentsByFloor3D(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    ForEachObjectShown(layer, [=](const PlanObject* obj) {
        ExtendExtentsByObject3D(obj, selectedOnly, box, straightOnly);
    });
}

void ExtendExtentsByObject3D(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    if (!obj || !box) {
        return;
    }
    if (obj->Kind == ObjectKind::Wall) {
        if (CountsForSelection(obj, selectedOnly)) {
            ExtendExtentsByOutline(WallOutline(obj), 0, box, straightOnly);
        }
    } else if (IsRoofKind(obj->Kind)) {
        // A roof reaches as high as its planes, which its outline does not show.
        if (CountsForSelection(obj, selectedOnly)) {
            for (const PlanObject* plane = static_cast<const PlanObject*>(obj->KindData); plane; plane = plane->Next) {
                ExtendExtentsByOutline(plane, 0, box, straightOnly);
            }
        }
    } else {
        ExtendExtentsByOutline(obj, selectedOnly, box, straightOnly);
    }
}

// --- Stored-extent walks into a 3D extent box ---

void ExtendExtentsByFloorsAll(const Layer* first, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    ForEachLayer(first, [=](const Layer* layer) { ExtendExtentsByFloor(layer, selectedOnly, box, straightOnly); });
}

void ExtendExtentsByFloor(const Layer* layer, uint8_t selectedOnly, float* box, uint8_t) {
    ForEachObjectShown(layer, [=](const PlanObject* obj) { ExtendExtentsByStoredExtent(obj, selectedOnly, box); });
}

void ExtendExtentsByStoredExtent(const PlanObject* obj, uint8_t selectedOnly, float* box) {
    if (!obj || !box) {
        return;
    }
    if (obj->Kind == ObjectKind::Group) {
        if (IsMeshGroup(obj)) {
            ExtendExtentsByMesh(obj, selectedOnly, box);
        }
    } else {
        const bool counts = CountsForSelection(obj, selectedOnly);
        if (obj->Kind == ObjectKind::Wall && WallOutline(obj)) {
            obj = WallOutline(obj);
        }
        if (counts) {
            ForEachCorner(obj->Extent3D,
                          [box](float x, float height, float y) { ExtendExtentsByPoint(x, height, y, box); });
        }
    }
    for (const PlanObject* child = obj->FirstChild; child; child = child->Next) {
        ExtendExtentsByStoredExtent(child, selectedOnly, box);
    }
}
