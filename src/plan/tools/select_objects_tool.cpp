// The Select Objects tool's press, drag and release.
#include "plan/tools/select_objects_tool.h"

#include <windows.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "building/stairs_decks/deck_regeneration.h"
#include "building/walls/wall_crossings.h"
#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/point_drag_transforms.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/label_placement.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/clearance_dimensions.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/selection_feedback.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/building/wall_end_joining.h"
#include "plan/tools/building/wall_item_slides.h"
#include "plan/tools/building/slope_arrow_drag.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/drag_frames.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_view_state.h"

// State shared by the press, the drag and the release. SelectObjectsTool resets it at a press, and
// a null `object` makes the later phases of that use do nothing. `crossings` holds a list that has
// to go through FreeWallCrossings before the struct is overwritten, or the pointer to it is lost.
SelectDragState g_SelectDrag = {};

namespace {

constexpr int16_t kFrontPlane = 1;
constexpr int16_t kPlanPlane = 2;
constexpr int16_t kSidePlane = 3;
// An end dropped nearer its own neighbour than this keeps its place.
constexpr float kEndKeepDistance = 2.0f;
// Line crossings at or beyond this are the "parallel" answer.
constexpr float kFarCoordinate = 30000.0f;
constexpr int16_t kGateSegment = 6;
// The guide across a reshaped wall reaches this far from its foot before it is extended.
constexpr float kGuideReach = 100.0f;
// The live dimensions of a drag: how far they stand from the segments they measure, and the gap
// between the measured points and their extension lines.
constexpr float kLiveDimensionOffset = 30.0f;
constexpr float kReshapeDimensionOffset = 15.0f;
constexpr float kLiveDimensionGap = 5.0f;

// The array is taken by reference so that N is deduced from the kind list itself; adding a kind to
// a list needs no count changed elsewhere.
template <size_t N> bool Contains(const int16_t (&kinds)[N], int16_t kind) {
    for (int16_t k : kinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// Detail shapes that are edited as whole objects unless drawn point by point.
bool IsWholeDetailShape(const PlanObject* obj) {
    // Subkind 6 is left out of the run from 1 to 9, so such a shape never counts as whole here,
    // and the whole-shape test in AllowsPointDrag does not stop it.
    const int32_t s = obj->Subkind;
    return (s >= 1 && s <= 5) || (s >= 7 && s <= 9) || s == 195;
}

bool EditedAsObject(const PlanObject* obj) {
    return PointEditFlag(obj) == 0;
}

// The point before p in its outline; for a closed outline the last point stands in for the
// first's missing predecessor (none when that is p itself).
PathPoint* PointBefore(const PlanObject* obj, PathPoint* p, int16_t* wrap) {
    // `wrap` is written only when the answer comes from the far end of a closed outline. Callers
    // that pass one must set it beforehand, as an ordinary predecessor leaves it untouched.
    if (p->Prev) {
        return p->Prev;
    }
    if (!obj->Closed) {
        return nullptr;
    }
    PathPoint* last = obj->FirstPoint;
    while (last && last->Next) {
        last = last->Next;
    }
    if (last == p) {
        return nullptr;
    }
    if (wrap) {
        *wrap = -1;
    }
    return last;
}

// The counterpart of PointBefore: past the last point of a closed outline comes the first, with
// `*wrap` set to 1. A closed outline of a single point has no successor, since the first point
// would be p itself, and an open outline ends at its last point.
PathPoint* PointAfter(const PlanObject* obj, PathPoint* p, int16_t* wrap) {
    if (p->Next) {
        return p->Next;
    }
    if (!obj->Closed || obj->FirstPoint == p) {
        return nullptr;
    }
    if (wrap) {
        *wrap = 1;
    }
    return obj->FirstPoint;
}

// Counts over the given layer and the layers linked after it, so a caller that wants the whole
// document passes its first layer. PressSelection uses the count to reshape a wall only when at
// most one object is selected.
int32_t CountSelectedObjects(const Layer* first) {
    int32_t count = 0;
    for (const Layer* layer = first; layer; layer = layer->Next) {
        for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (IsObjectSelected(obj)) {
                ++count;
            }
        }
    }
    return count;
}

// Holds one axis of the moved box inside [low, high] and on its side of an active boundary.
void LimitAxis(float boxMin, float boxMax, float low, float high, bool lowOnly, bool boundaryOn, float boundary,
               float* offset) {
    // Positions are compared in whole units, so a fraction over the limit does not count. With
    // boxMin 10.6, offset -15 and low 0, the moved side is -4.4, cut to -4; the offset grows by 4
    // to -11 and the side lands at -0.4, which cuts to 0. The high side is looked at only when the
    // low side is in range.
    const float movedMin = std::trunc(boxMin + *offset);
    const float movedMax = std::trunc(boxMax + *offset);
    if (movedMin < std::trunc(low)) {
        *offset += std::trunc(low) - movedMin;
    } else if (!lowOnly && movedMax > std::trunc(high)) {
        *offset -= movedMax - std::trunc(high);
    }
    if (!boundaryOn) {
        return;
    }
    // The side to keep is taken from the box before the move, and the test uses the offset as
    // already limited above. A box from 10 to 30 with a boundary at 50 and an offset of 25 would
    // reach 55, so the offset becomes 50 - 30 = 20. A box that already straddles the boundary
    // matches neither case and is not held by it.
    const float b = std::trunc(boundary);
    const float min = std::trunc(boxMin), max = std::trunc(boxMax);
    if (min >= b && std::trunc(boxMin + *offset) < b) {
        *offset = b - boxMin;
    } else if (max <= b && std::trunc(boxMax + *offset) > b) {
        *offset = b - boxMax;
    }
}

// The guide line of a wall segment pressed at the press point: at right angles to the segment
// through the press point's place along it, with the other walls it crosses.
void PrepareReshapeGuide(const PathPoint* a, const PathPoint* b) {
    SelectDragState& d = g_SelectDrag;
    const float* press = g_ToolTrack.pressPoint;
    float length = 0.0f;
    d.segmentAngle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    // The distance from a to the press is laid off along the segment, which puts the base on the
    // segment's line even when the press was slightly beside it. For a segment from (0, 0) along x
    // and a press at (40, 3), the base is about (40.1, 0).
    const float along = std::hypot(press[0] - a->X, press[2] - a->Y);
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(d.segmentAngle, along, &dx, &dy);
    d.perpBase[0] = a->X + dx;
    d.perpBase[1] = a->Y + dy;
    // From here on `segmentAngle` is the direction of the guide, a quarter turn from the segment.
    // DrawLiveDimensions relies on that when it lays the guide out again from the moved segment.
    d.segmentAngle += kQuarterTurnF;
    PolarOffset(d.segmentAngle, kGuideReach, &dx, &dy);
    d.perpTip[0] = d.perpBase[0] + dx;
    d.perpTip[1] = d.perpBase[1] + dy;
    FreeWallCrossings(d.crossings);
    d.crossings = CollectWallCrossings(d.perpBase, d.perpTip, a, b, &d.crossingCount);
}

// Decides what the drag will move and which neighbours it stretches. A press on an already
// selected point starts a point drag; a press on a segment records the two held points and may
// start a wall reshape; any other press selects the object whole, except for a wall. Press calls
// this after resetting the drag state, so fields not set here keep their zero values.
void PressSelection(PlanObject* obj, const DesignSettings* s) {
    SelectDragState& d = g_SelectDrag;
    const bool onPoint = g_PressHit.onPoint && g_PressHit.point;
    bool pointSelected = onPoint && g_PressHit.point->Selected;
    if (obj->Kind != ObjectKind::Wall && AllPointsSelected(obj)) {
        pointSelected = true;
    }
    if (onPoint && AllowsPointDrag(obj) && pointSelected && obj->Kind != ObjectKind::RotatedText) {
        if (obj->Kind == ObjectKind::Wall) {
            ShowAngleReadout(kNoReadoutAngle);
        }
        PathPoint* p = g_PressHit.point;
        PathPoint* before = PointBefore(obj, p, nullptr);
        PathPoint* after = PointAfter(obj, p, nullptr);
        // The neighbours' flags must be read before the line below clears the selection on the
        // floors. SelectObjectsTool uses them after the release to select those neighbours again,
        // so that during the drag the held point moves without them.
        d.prevWasSelected = before && before->Selected;
        d.nextWasSelected = after && after->Selected;
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
        p->Selected = 1;
        // The point's flag is written directly here, not through SetPointSelected, so the change
        // counter is stepped alongside it.
        ++g_SelectionChanges;
        d.pointDrag = 1;
        const bool first = !p->Prev;
        // An end is the first or last point in the list, whether or not the outline is closed. Its
        // neighbour is the next point for the first and the previous point for the last; for a
        // lone point it is null, which is why later uses of `endNeighbour` test it.
        if (first || !p->Next) {
            d.endDrag = 1;
            d.endObject = obj;
            d.endPoint = p;
            d.endIsFirst = first ? 1 : 0;
            d.endNeighbour = first ? p->Next : p->Prev;
            if (obj->Kind == ObjectKind::Wall && d.endNeighbour) {
                // Both places are kept as x, height, y from before the drag, because the release
                // moves the end and FinishWallEndDrag still needs where it started.
                const float end[3] = {p->X, p->Height, p->Y};
                const float neighbour[3] = {d.endNeighbour->X, d.endNeighbour->Height, d.endNeighbour->Y};
                std::memcpy(d.savedEnd, end, sizeof end);
                std::memcpy(d.savedNeighbour, neighbour, sizeof neighbour);
            }
        }
        d.heldPoint = p;
        d.prevPoint = p->Prev;
        d.nextPoint = p->Next;
        // In a closed outline of more than two points at most one neighbour can be missing from
        // the list, so a single wrapped lookup is enough. Dragging p0 of p0, p1, p2 gives p2 as
        // the previous point and sets `wrap` to -1.
        if (obj->PointCount > 2 && obj->Closed) {
            if (!d.prevPoint) {
                d.prevPoint = PointBefore(obj, p, &d.wrap);
            } else if (!d.nextPoint) {
                d.nextPoint = PointAfter(obj, p, &d.wrap);
            }
        }
        return;
    }
    if (g_PressHit.onSegment) {
        PathPoint* a = g_PressHit.point;
        PathPoint* b = g_PressHit.nextPoint;
        if (obj->Kind == ObjectKind::Fence) {
            // A gate in a fence is picked as a unit: the rest is deselected and the gate's two
            // points are selected, so the move command carries both. A press on another fence
            // segment leaves the selection as it was.
            if (a && a->SegmentKind == kGateSegment && b) {
                SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
                SetPointSelected(a, kSelectObjects, 1);
                SetPointSelected(b, kSelectObjects, 1);
            }
        } else if (!IsSegmentKeptKind(obj->Kind) || !a || !b) {
            // Kinds that IsSegmentKeptKind names get here only when the press lacks one of the
            // segment's points; otherwise their selection is left alone. The cases below either
            // select the whole object, start a wall reshape or change nothing.
            switch (obj->Kind) {
            case ObjectKind::Topography:
                if (EditedAsObject(obj)) {
                    SetObjectSelected(obj, kSelectObjects, 1);
                }
                break;
            case ObjectKind::Wall:
            case ObjectKind::GeneratedMesh:
                // A wall of more than two points with its points all selected is moved whole, not
                // reshaped. A two-point wall can be reshaped even when both are selected, since
                // its one segment is the entire wall. With more than one object selected the drag
                // stays a plain move.
                if (!AllPointsSelectedDeep(obj) || obj->PointCount == 2) {
                    d.wallReshape = CountSelectedObjects(g_App.currentDocument->firstLayer) <= 1 ? 1 : 0;
                }
                break;
            case ObjectKind::LeaderDimension:
            case ObjectKind::OffsetDimension:
            case ObjectKind::OffsetDimensionAlongX:
            case ObjectKind::LengthDimension:
                break;
            case ObjectKind::DetailObject:
                if ((obj->Subkind == 2 || obj->Subkind == 4 || obj->Subkind == 5) && EditedAsObject(obj)) {
                    SetObjectSelected(obj, kSelectObjects, 1);
                }
                break;
            default:
                SetObjectSelected(obj, kSelectObjects, 1);
                break;
            }
        }
        if (a && b) {
            if (obj->Kind == ObjectKind::Wall) {
                PrepareReshapeGuide(a, b);
            }
            // For a press between p1 and p2 of p0 to p3, the held points are p1 and p2 and the
            // neighbours p0 and p3. The segments p0-p1 and p2-p3 are the ones whose lengths
            // change, and DrawLiveDimensions measures exactly those.
            d.heldPoint = a;
            d.heldEnd = b;
            d.prevPoint = a->Prev;
            d.nextPoint = b->Next;
            if (obj->Closed) {
                if (!d.prevPoint) {
                    d.prevPoint = PointBefore(obj, a, &d.wrap);
                } else if (!d.nextPoint) {
                    d.nextPoint = PointAfter(obj, b, &d.wrap);
                }
            }
        }
        return;
    }
    if (obj->Kind != ObjectKind::Wall) {
        SetObjectSelected(obj, kSelectObjects, 1);
    }
    (void)s;
}

// The drag offset of the latest point in the working view plane, limited as the drag allows; the
// latest point (x, height, y) is moved back with it.
void DragOffset(float* point, float* offset) {
    const DesignSettings* s = g_App.currentDocument->settings;
    const SelectDragState& d = g_SelectDrag;
    const float* press = g_ToolTrack.pressPoint;
    // In a height-only drag the point is put back on the press in x and y before any offset is
    // taken, so sideways movement of the cursor has no effect.
    if (d.heightOnly) {
        point[0] = press[0];
        point[2] = press[2];
    }
    offset[0] = offset[1] = offset[2] = 0.0f;
    // The axis that the view plane does not show keeps offset 0: y in the front plane, height in
    // the plan and x in the side plane. An unknown plane gives no movement at all.
    switch (s->ViewPlane) {
    case kFrontPlane:
        offset[0] = point[0] - press[0];
        offset[1] = point[1] - press[1];
        break;
    case kPlanPlane:
        offset[0] = point[0] - press[0];
        offset[2] = point[2] - press[2];
        break;
    case kSidePlane:
        offset[2] = point[2] - press[2];
        offset[1] = point[1] - press[1];
        break;
    default:
        break;
    }
    // Limits apply to the selection's box as it stood at the press, so they are skipped for a
    // single dragged point, which does not carry that box along, and for an empty box, which has
    // no sides to hold.
    if (!d.pointDrag && !IsEmptyExtentBox(d.pressBox)) {
        const float before[3] = {offset[0], offset[1], offset[2]};
        LimitSelectionOffset(d.pressBox, s->ViewPlane, d.object->Kind, s, &g_WorkAreaBoundary, offset);
        // The point takes the same correction as the offset, so the two stay in step. With the
        // press at 100, the cursor at 150 and the offset cut from 50 to 30, the point becomes 130.
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] += offset[axis] - before[axis];
        }
    }
}

// The marker is compared exactly, and a single unset coordinate is enough to treat the segment as
// not placed.
bool SegmentEndsPlaced(const float* ends) {
    for (int i = 0; i < 4; ++i) {
        if (ends[i] == kUnsetPreviewValue) {
            return false;
        }
    }
    return true;
}

// The live length of the segment from a to b of the object: an end whose point is selected moves
// with the drag (`move`, x and y), unless it is given its own place (`placeA`, `placeB`).
void DrawLiveDimension(HDC dc, const PlanObject* obj, const PathPoint* a, const PathPoint* b, const float* move,
                       const float* placeA, const float* placeB, float offset) {
    // A missing neighbour is normal, as at the end of an open outline; that side simply gets no
    // dimension.
    if (!a || !b) {
        return;
    }
    float from[2], to[2];
    ComputeLabelPlacement(obj, a, b, &from[0], &from[1], &to[0], &to[1]);
    // The measured ends come from ComputeLabelPlacement and may differ from the path points, so
    // they are shifted by a difference, not set to the new place. An end measured at x 12 for a
    // point at x 10, placed at 25, moves by 15 to 27.
    auto shift = [move](const PathPoint* p, const float* place, float* end) {
        if (place) {
            end[0] += place[0] - p->X;
            end[1] += place[1] - p->Y;
        } else if (p->Selected) {
            end[0] += move[0];
            end[1] += move[1];
        }
    };
    shift(a, placeA, from);
    shift(b, placeB, to);
    DrawDimensionBetweenPoints(dc, from, to, from, to, 0, offset, 1, 0, kLiveDimensionGap, 0, nullptr);
}

// The lengths that change as the drag goes on, over its frame: the segments on either side of a
// dragged point or segment and, across a reshaped wall, the distances to the walls it faces.
void DrawLiveDimensions(HDC dc, const DragRecord* drag) {
    const SelectDragState& d = g_SelectDrag;
    const PlanObject* obj = d.object;
    if (!dc || !drag || !obj || !d.heldPoint) {
        return;
    }
    const float move[2] = {drag->dragCurrent[0] - drag->dragStart[0], drag->dragCurrent[2] - drag->dragStart[2]};
    // During a reshape the stored points do not move yet; the segment's current place is in the
    // snapping's `segmentEnds`, as x and y of the first held point followed by those of the
    // second. Until the snapping has set all four values there is nothing to measure.
    if (d.wallReshape) {
        const float* ends = g_CursorSnap.segmentEnds;
        if (!d.heldEnd || !SegmentEndsPlaced(ends)) {
            return;
        }
        float base[2];
        // The guide's base is dropped onto the moved segment's line and the guide laid out again
        // from there, so the distances run from where the wall is going. The crossings themselves
        // are those collected at the press.
        PerpendicularFoot(ends[0], ends[1], ends[2], ends[3], d.perpBase[0], d.perpBase[1], &base[0], &base[1]);
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(d.segmentAngle, kGuideReach, &dx, &dy);
        const float tip[2] = {base[0] + dx, base[1] + dy};
        float ahead[2], behind[2];
        NearestCrossings(d.crossings, d.crossingCount, base, tip, ahead, behind);
        for (const float* crossing : {ahead, behind}) {
            if (std::fabs(crossing[0]) < kFarCoordinate && std::fabs(crossing[1]) < kFarCoordinate) {
                DrawDimensionLine(dc, base, crossing, base, crossing, 1, 0.0f, 1, 0, 0.0f, 0, nullptr, 0, 0);
            }
        }
        DrawLiveDimension(dc, obj, d.prevPoint, d.heldPoint, move, nullptr, ends, kReshapeDimensionOffset);
        DrawLiveDimension(dc, obj, d.heldEnd, d.nextPoint, move, ends + 2, nullptr, kReshapeDimensionOffset);
        return;
    }
    if (d.pointDrag) {
        // PressSelection left the dragged point as the selected one, so `move` shifts the end at
        // that point in both dimensions while the neighbours' ends stay.
        DrawLiveDimension(dc, obj, d.prevPoint, d.heldPoint, move, nullptr, nullptr, kLiveDimensionOffset);
        DrawLiveDimension(dc, obj, d.heldPoint, d.nextPoint, move, nullptr, nullptr, kLiveDimensionOffset);
    } else if (d.heldEnd && obj->PointCount > 2 && d.prevPoint && d.nextPoint) {
        DrawLiveDimension(dc, obj, d.prevPoint, d.heldPoint, move, nullptr, nullptr, kLiveDimensionOffset);
        DrawLiveDimension(dc, obj, d.heldEnd, d.nextPoint, move, nullptr, nullptr, kLiveDimensionOffset);
    }
}

// What a frame shows over the moved selection: in the top view the selection's dotted extent box
// where the drag takes it, a dragged pathway or stairway rebuilt where it goes, then the live
// lengths.
void DrawDragOverlay(HDC dc, const DragRecord* drag) {
    const SelectDragState& d = g_SelectDrag;
    // `pressBox` is gathered once at the press and stays unchanged. Each frame shifts a copy by
    // the whole drag so far, so steps do not add up from one frame to the next.
    if (dc && drag && d.object && !IsEmptyExtentBox(d.pressBox) && GetViewDirectionCommand() == kPlanViewCommand &&
        ShowsMovedExtentBox(d.object)) {
        float box[6];
        std::memcpy(box, d.pressBox, sizeof box);
        // Extent box: lowest height, min x, min y, highest height, max x, max y.
        const float dx = drag->dragCurrent[0] - drag->dragStart[0];
        const float dh = drag->dragCurrent[1] - drag->dragStart[1];
        const float dy = drag->dragCurrent[2] - drag->dragStart[2];
        box[0] += dh;
        box[3] += dh;
        box[1] += dx;
        box[4] += dx;
        box[2] += dy;
        box[5] += dy;
        DrawDottedExtentBox(dc, box);
    }
    DrawRebuiltDragCopy(dc, d.object, kDragMove | kDragSelectedPointsOnly, drag, false);
    DrawLiveDimensions(dc, drag);
}

// The direction of a dragged point or segment in the angle readout: the snapping's angle step,
// or with Shift none, except that an open wall's dragged end shows its direction from its
// neighbour.
void ShowDragAngle(const float* point) {
    const SelectDragState& d = g_SelectDrag;
    const PlanObject* obj = d.object;
    const bool shift = (g_ToolModifiers & kShiftModifier) != 0;
    // A wall reshape shows no angle here. A dragged segment needs neighbours on both sides; a
    // dragged point needs none.
    if (d.wallReshape || !d.heldPoint || !(d.pointDrag || (d.heldEnd && d.prevPoint && d.nextPoint))) {
        return;
    }
    if (d.endDrag && obj->Kind == ObjectKind::Wall) {
        if (!g_ToolTrack.moved) {
            return;
        }
        // An open wall's dragged end has just one neighbour, on whichever side the list continues,
        // so this picks it. A closed wall of more than two points has both, which is why the Shift
        // case below shows no angle for it.
        const PathPoint* from = d.prevPoint ? d.prevPoint : d.nextPoint;
        if (!shift) {
            ShowAngleReadout((float)(g_CursorSnap.lockedAngle * kDegreesPerRadian));
        } else if (obj->Closed || !from) {
            ShowAngleReadout(kNoReadoutAngle);
        } else {
            float length = 0.0f;
            const float angle = VectorAngleAndLength(from->X, from->Y, point[0], point[2], &length);
            ShowAngleReadout((float)(angle * kDegreesPerRadian));
        }
        return;
    }
    ShowAngleReadout(shift ? kNoReadoutAngle : (float)(g_CursorSnap.lockedAngle * kDegreesPerRadian));
}

// The selection drawn where the drag puts it, over the plan as it was at the press, with its
// extent box and the live dimensions of what the drag reshapes; a reshaped wall shows its body along the moved segment.
void DrawDragFeedback(const float* offset) {
    DragRecord drag = {};
    std::memcpy(drag.dragStart, g_ToolTrack.pressPoint, sizeof drag.dragStart);
    // The current place is the press plus the limited offset, not the cursor. The overlay
    // subtracts the two again and so draws where the release would put the selection, even when
    // the cursor is past a limit.
    for (int axis = 0; axis < 3; ++axis) {
        drag.dragCurrent[axis] = g_ToolTrack.pressPoint[axis] + offset[axis];
    }
    const SelectDragState& d = g_SelectDrag;
    WallReshapeFrame reshape = {};
    // `reshape.wall` is set only when the held segment is complete, and it decides whether the
    // frame gets a reshape at all. `placed` tells a segment the snapping has positioned from one
    // whose `ends` still hold the unset marker.
    if (d.wallReshape && d.object && d.object->Kind == ObjectKind::Wall && d.heldPoint && d.heldEnd) {
        reshape.wall = d.object;
        reshape.first = d.heldPoint;
        reshape.second = d.heldEnd;
        reshape.placed = SegmentEndsPlaced(g_CursorSnap.segmentEnds);
        std::memcpy(reshape.ends, g_CursorSnap.segmentEnds, sizeof reshape.ends);
    }
    DrawDragFrame(kDrawSelectedOnly | kDrawHighlightPass | kDragMove | kDragSelectedPointsOnly, &drag,
                  DrawDragOverlay, reshape.wall ? &reshape : nullptr);
}

// Sets up a drag for the pressed object. The state is cleared first and then filled, so nothing
// from an earlier drag carries over. Slide kinds are handled entirely here and leave `d.object`
// null; for other kinds the state stays ready for the drag and release phases.
void Press(PlanObject* obj) {
    Document* doc = g_App.currentDocument;
    SelectDragState& d = g_SelectDrag;
    FreeWallCrossings(d.crossings);
    d = SelectDragState{};
    d.object = obj;
    // The box starts empty and grows by the outlines of the active layer and the layers after it.
    // If they add nothing it stays empty, and both the limits in DragOffset and the dotted box are
    // then skipped.
    SetEmptyExtentBox(d.pressBox);
    for (Layer* layer = doc->activeLayer; layer; layer = layer->Next) {
        ExtendExtentsByFloorOutlines(layer, 1, d.pressBox, 1);
    }
    if (g_PressHit.point && g_PressHit.nextPoint) {
        ShowWallTemporaryDimensions(obj, g_PressHit.point, g_PressHit.nextPoint, g_PressHit.cursorX,
                                    g_PressHit.cursorY);
        d.tempDimsShown = 1;
    }
    if (IsSlideKind(obj->Kind)) {
        // The item runs its own drag until the button goes up; the rest of this use does nothing.
        const float* p = g_ToolTrack.pressPoint;
        switch (obj->Kind) {
        case ObjectKind::Door:
        case ObjectKind::Window:
            MoveOpeningOnWall();
            break;
        case ObjectKind::DeckStep:
            DragDeckStep(p[0], p[1], kToolPress);
            if (obj->Parent) {
                // The step belongs to the deck's shape, so the deck is rebuilt from its new place
                // and marked for 3D before the views are redrawn.
                RegenerateDeck(obj->Parent);
                obj->Parent->Needs3DRebuild = 1;
            }
            RedrawDesignViews();
            break;
        case ObjectKind::WallSymbol:
        case ObjectKind::Accessory:
            MoveWallItemOnWall();
            break;
        case ObjectKind::RoofSlopeArrow:
            DragRoofSlopeArrow(p[0], p[1], kToolPress);
            break;
        default:
            MoveWallCabinet();
            break;
        }
        // SelectObjectsTool checks this pointer right after the press and in the later phases;
        // null makes it return. As its release code will not run for this use, the redraw flag and
        // the mouse capture are given back here.
        d.object = nullptr;
        g_App.dragRedrawActive = 0;
        if (g_PlanView.mouseCaptured) {
            g_PlanView.mouseCaptured = 0;
            ReleaseCapture();
        }
        return;
    }
    // Ctrl outside the plan view restricts the drag to height. The document's own view plane is
    // switched to the front plane, where DragOffset measures height, so the former value must be
    // saved first; SelectObjectsTool puts it back after the release.
    if ((g_ToolModifiers & kCtrlModifier) && GetViewDirectionCommand() != kPlanViewCommand) {
        d.heightOnly = 1;
        d.savedViewPlane = doc->settings->ViewPlane;
        doc->settings->ViewPlane = kFrontPlane;
    }
    if (AllowsPointDrag(obj) || obj->Kind == ObjectKind::Wall) {
        PressSelection(obj, doc->settings);
    }
    d.wallPressed = obj->Kind == ObjectKind::Wall ? 1 : 0;
}

// The moved segment of a reshaped wall, with the free ends of open walls that touched it.
void ReshapeWall(PlanObject* wall) {
    SelectDragState& d = g_SelectDrag;
    Document* doc = g_App.currentDocument;
    const float* ends = g_CursorSnap.segmentEnds;
    if (!d.heldPoint || !d.heldEnd) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        // The snapping never placed the segment: the wall stays as it was.
        if (ends[i] == kUnsetPreviewValue) {
            return;
        }
    }
    // The old ends are copied before the points are overwritten, because FollowMovedSegment finds
    // the walls that touched the segment by its old line.
    const float oldA[2] = {d.heldPoint->X, d.heldPoint->Y};
    const float oldB[2] = {d.heldEnd->X, d.heldEnd->Y};
    d.heldPoint->X = ends[0];
    d.heldPoint->Y = ends[1];
    d.heldEnd->X = ends[2];
    d.heldEnd->Y = ends[3];
    const float tolerance = PlanUnitsToDisplay(wall->LineWidth, doc->settings, false);
    for (PlanObject* w = doc->activeLayer->FirstObject; w; w = w->Next) {
        if (w->Kind != ObjectKind::Wall) {
            continue;
        }
        if (!w->Closed && w->FirstPoint && w->FirstPoint->Next) {
            PathPoint* first = w->FirstPoint;
            PathPoint* last = first;
            while (last->Next) {
                last = last->Next;
            }
            // The held points already have their new places and must not be moved a second time,
            // which could happen when the reshaped wall is itself open. For the other ends the
            // point next to the end gives the direction of the wall's last segment.
            if (first != d.heldPoint && first != d.heldEnd) {
                FollowMovedSegment(oldA, oldB, ends, ends + 2, tolerance, first->Next, first);
            }
            if (last != d.heldPoint && last != d.heldEnd) {
                FollowMovedSegment(oldA, oldB, ends, ends + 2, tolerance, last->Prev, last);
            }
        } else if (!w->Closed || (!IsObjectSelected(w) && w != wall)) {
            continue;
        }
        // Open walls with at least two points are rebuilt whether or not an end moved; a closed
        // wall only if it is selected or is the reshaped one. Attachments are fitted after the
        // wall's new body exists.
        RegenerateWall(w);
        FitWallAttachments(w);
    }
    // Rooms follow from the walls and roofs from the rooms, so both wait until the loop has dealt
    // with the walls.
    RebuildRooms(doc->activeLayer);
    BuildRoomRoofsAllFloors();
}

// Applies the finished drag to the document. A plain drag becomes one move command over the
// floors, while a reshape writes the snapped segment through ReshapeWall. The view plane must
// still be the one used during the drag, since DragOffset reads it again here.
void Release(PlanObject* obj, const float* point) {
    Document* doc = g_App.currentDocument;
    SelectDragState& d = g_SelectDrag;
    const float* press = g_ToolTrack.pressPoint;
    const bool moved = point[0] != press[0] || point[1] != press[1] || point[2] != press[2];
    // Read before the move command runs, since that changes the point; FinishWallEndDrag receives
    // this place later.
    if (d.endPoint) {
        d.endBefore[0] = d.endPoint->X;
        d.endBefore[1] = d.endPoint->Y;
    }
    if (moved) {
        float offset[3];
        float limited[3] = {point[0], point[1], point[2]};
        DragOffset(limited, offset);
        // An end dropped almost on its neighbour would leave a segment of nearly no length. With
        // the neighbour at (100, 50) and a drop at (101, 51) the distance is about 1.4, below 2,
        // so the plan offset is cleared. A drop exactly 2 away still moves.
        if (d.endDrag && d.endNeighbour && EndDropStaysPut(limited[0], limited[2], d.endNeighbour)) {
            offset[0] = offset[2] = 0.0f;
        }
        if (d.heightOnly) {
            offset[0] = offset[2] = 0.0f;
        }
        HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        if (!d.wallReshape) {
            TransformRecord move = {};
            std::memcpy(move.delta, offset, sizeof move.delta);
            // The reshape test compares window points, not plan coordinates, so a press and
            // release on the same pixel does not move the wall even if snapping changed the plan
            // point.
            ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kMoveCommand, &move);
        } else if (g_ToolTrack.releaseWindowPoint[0] != g_ToolTrack.pressWindowPoint[0] ||
                   g_ToolTrack.releaseWindowPoint[1] != g_ToolTrack.pressWindowPoint[1]) {
            ReshapeWall(obj);
        } else {
            // Released where it was pressed: the segment stays; the rooms are brought up to date.
            RebuildRooms(doc->activeLayer);
            BuildRoomRoofsAllFloors();
        }
        SetCursor(cursor);
    } else if (obj->Kind == ObjectKind::DetailObject &&
               ((obj->Subkind >= 1 && obj->Subkind <= 9) || obj->Subkind == kSubkindQuickRoomBlock)) {
        RedrawDesignViews();
    }
}

} // namespace

// These kinds are dragged by routines of their own, which Press starts. A kind added here also
// needs a case in the switch there, or it falls to the default and runs MoveWallCabinet.
bool IsSlideKind(int16_t kind) {
    static const int16_t kKinds[] = {
        ObjectKind::Door,      ObjectKind::Window,         ObjectKind::DeckStep,   ObjectKind::WallSymbol,
        ObjectKind::Accessory, ObjectKind::RoofSlopeArrow, ObjectKind::WallCabinet};
    return Contains(kKinds, kind);
}

// Besides the kind, the way an object is edited decides. Detail shapes treated as whole, parts of
// a custom object group and topography edited as an object are refused. For kinds other than
// walls, a refusal also means that Press skips PressSelection, so the drag moves the selection as
// it stands.
bool AllowsPointDrag(const PlanObject* obj) {
    static const int16_t kKinds[] = {ObjectKind::Polygon, ObjectKind::Wall, ObjectKind::Floor,
                                     ObjectKind::PropertyLine, ObjectKind::Pathway, ObjectKind::Edging,
                                     ObjectKind::Fence, ObjectKind::FillRegion, ObjectKind::GroundFill,
                                     ObjectKind::DetailObject, ObjectKind::Topography, ObjectKind::Stairway,
                                     ObjectKind::Railing, ObjectKind::Cutout, 50, ObjectKind::Deck,
                                     ObjectKind::FreehandRoof, ObjectKind::SlopeLot,
                                     ObjectKind::LeaderDimension, ObjectKind::StiffenerBeam,
                                     ObjectKind::PostTensionStrand, ObjectKind::AirDuct,
                                     ObjectKind::FoundationSlope, ObjectKind::VistaluxImage,
                                     ObjectKind::SlopeSection, ObjectKind::GeneratedMesh,
                                     ObjectKind::DimensionLine, ObjectKind::OffsetDimension,
                                     ObjectKind::OffsetDimensionAlongX, ObjectKind::LengthDimension,
                                     ObjectKind::RotatedText, ObjectKind::FloorJoist, ObjectKind::FramingBeam,
                                     ObjectKind::AnimationPath};
    if (!obj || !Contains(kKinds, obj->Kind)) {
        return false;
    }
    if (obj->Kind == ObjectKind::DetailObject) {
        if (IsWholeDetailShape(obj) && EditedAsObject(obj)) {
            return false;
        }
        if (IsCustomObjectGroup(GetRootObject(obj))) {
            return false;
        }
    }
    return !(obj->Kind == ObjectKind::Topography && EditedAsObject(obj));
}

bool ShowsMovedExtentBox(const PlanObject* obj) {
    static const int16_t kExceptions[] = {12,  13,  14,  21,  22,  24,  25,  26,  27,  38,  45,  48,  50,
                                          51,  57,  62,  108, 114, 116, 117, 129, 130, 133, 134, 137, 141,
                                          142, 143, 144, 166, 220, 221, 228};
    if (!obj || Contains(kExceptions, obj->Kind)) {
        return false;
    }
    // For detail objects that reach this test the answer is the reverse of the one in
    // AllowsPointDrag: the box appears when the shape moves whole, not when its points can be
    // dragged. Topography below follows the same rule.
    if (obj->Kind == ObjectKind::DetailObject) {
        return (IsWholeDetailShape(obj) && EditedAsObject(obj)) || IsCustomObjectGroup(GetRootObject(obj));
    }
    return obj->Kind != ObjectKind::Topography || EditedAsObject(obj);
}

// For these kinds a press on a segment with both its points known leaves the selection unchanged.
// PressSelection tests fences before it asks here, because of their gates.
bool IsSegmentKeptKind(int16_t kind) {
    static const int16_t kKinds[] = {ObjectKind::Floor, ObjectKind::PropertyLine, ObjectKind::Pathway,
                                     ObjectKind::Edging, ObjectKind::Fence, ObjectKind::FillRegion,
                                     ObjectKind::GroundFill, ObjectKind::Stairway, ObjectKind::Railing,
                                     ObjectKind::Cutout, ObjectKind::Deck, ObjectKind::FreehandRoof,
                                     ObjectKind::GeneratedMesh, ObjectKind::FloorJoist,
                                     ObjectKind::FramingBeam, ObjectKind::AnimationPath};
    return Contains(kKinds, kind);
}

void LimitSelectionOffset(const float* box, int16_t viewPlane, int16_t kind, const DesignSettings* settings,
                          const WorkAreaBoundary* boundary, float* offset) {
    if (!box || !settings || !offset || kind == ObjectKind::VistaluxImage) {
        return;
    }
    // Topography may range over twice the plan bounds and ignores the work area boundary. With x
    // bounds of -500 and 500 it is held to -1000 and 1000.
    const bool terrain = kind == ObjectKind::Topography;
    const float f = terrain ? 2.0f : 1.0f;
    const WorkAreaBoundary none = {};
    const WorkAreaBoundary& b = boundary && !terrain ? *boundary : none;
    // Extent box: 0 lowest height, 1 min x, 2 min y, 3 highest height, 4 max x, 5 max y.
    const bool xShown = viewPlane == kFrontPlane || viewPlane == kPlanPlane;
    const bool yShown = viewPlane == kPlanPlane || viewPlane == kSidePlane;
    if (xShown) {
        LimitAxis(box[1], box[4], settings->BoundsMinX * f, settings->BoundsMaxX * f, false, b.xOn, b.point[0],
                  &offset[0]);
    }
    if (yShown) {
        LimitAxis(box[2], box[5], settings->BoundsMinZ * f, settings->BoundsMaxZ * f, false, b.yOn, b.point[2],
                  &offset[2]);
    }
    if (viewPlane == kFrontPlane || viewPlane == kSidePlane) {
        // With `lowOnly` set the 0 passed as the upper limit is not used: heights are held from
        // below, and from above only by an active boundary.
        LimitAxis(box[0], box[3], settings->BoundsMinZ, 0.0f, true, b.heightOn, b.point[1], &offset[1]);
    }
}

bool EndDropStaysPut(float x, float y, const PathPoint* neighbour) {
    return neighbour && Distance2D(x, y, neighbour->X, neighbour->Y) < kEndKeepDistance;
}

// Carries the free end of a wall along when the segment it touched moves, keeping the gap it had.
// For an old segment on x 100 from y 0 to 200, moved to x 130, an inner point (0, 50), an end (97,
// 50) and a tolerance of 6: the old crossing is (100, 50) with gap 3, the new one (130, 50) at
// reach 130, so the end goes to 127 along, at (127, 50). False means the end was not changed.
bool FollowMovedSegment(const float* oldA, const float* oldB, const float* newA, const float* newB, float tolerance,
                        const PathPoint* inner, PathPoint* end) {
    if (!oldA || !oldB || !newA || !newB || !inner || !end) {
        return false;
    }
    float cx = 0.0f, cy = 0.0f;
    IntersectLines(oldA[0], oldA[1], oldB[0], oldB[1], inner->X, inner->Y, end->X, end->Y, &cx, &cy);
    const float t = tolerance;
    // The crossing belongs to the infinite line, so it is checked against the old segment's
    // bounds, widened by the tolerance. Without this a wall ending on the line's extension, well
    // away from the segment, would be pulled along.
    const bool inRange = cx >= std::fmin(oldA[0], oldB[0]) - t && cx <= std::fmax(oldA[0], oldB[0]) + t &&
                         cy >= std::fmin(oldA[1], oldB[1]) - t && cy <= std::fmax(oldA[1], oldB[1]) + t;
    const float gap = Distance2D(end->X, end->Y, cx, cy);
    if (!inRange || gap >= t) {
        return false;
    }
    float nx = 0.0f, ny = 0.0f;
    IntersectLines(newA[0], newA[1], newB[0], newB[1], inner->X, inner->Y, end->X, end->Y, &nx, &ny);
    // Written as a negated test so that a crossing that is not a number is rejected too, along
    // with the far answer for parallel lines.
    if (!(nx < kFarCoordinate && ny < kFarCoordinate)) {
        return false;
    }
    const float reach = Distance2D(inner->X, inner->Y, nx, ny);
    // The new crossing falls on the inner point, so there is no direction to place the end along
    // and the division below would be by zero.
    if (reach <= 0.0f) {
        return false;
    }
    const float along = reach - gap;
    end->X = inner->X + (nx - inner->X) * along / reach;
    end->Y = inner->Y + (ny - inner->Y) * along / reach;
    return true;
}

// The tool's entry for the three phases. The press sets up the drag state, each drag call limits
// the offset and draws a frame without touching the stored geometry, and the release applies the
// result and then puts the view, the capture and the selection back in order. Without a document
// or its settings it does nothing.
void SelectObjectsTool(float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    g_App.dragRedrawActive = 1;
    SelectDragState& d = g_SelectDrag;
    if (phase == kToolPress) {
        // A drag that never saw its release leaves its crossings for the next press.
        FreeWallCrossings(d.crossings);
        d = SelectDragState{};
        BeginDragFrames();
        if (g_PressHit.object) {
            Press(g_PressHit.object);
        }
        if (!d.object) {
            return;
        }
    }
    const float* press = g_ToolTrack.pressPoint;
    // The dimensions shown at the press go away once the cursor leaves the press point in plan, or
    // at the release. Clearing the flag makes the erasure happen once.
    if (d.tempDimsShown && (phase == kToolRelease || x != press[0] || y != press[2])) {
        d.tempDimsShown = 0;
        EraseWallTemporaryDimensions();
    }
    PlanObject* obj = d.object;
    if (!obj) {
        // A slide took this use at its press.
        return;
    }
    float point[3] = {x, height, y};
    if (phase != kToolRelease) {
        float offset[3];
        // This limits `point` as well, so the angle shown further down is measured to where the
        // drag really goes and not to the cursor.
        DragOffset(point, offset);
        if (phase != kToolPress && (offset[0] != 0.0f || offset[1] != 0.0f || offset[2] != 0.0f)) {
            DrawDragFeedback(offset);
        }
        if (phase != kToolPress && (x != press[0] || y != press[2])) {
            ShowDragAngle(point);
        }
        return;
    }
    Release(obj, point);
    g_App.dragRedrawActive = 0;
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
    if (d.heightOnly) {
        // Restored only after Release, which still needs the temporary front plane to work out the
        // height offset.
        doc->settings->ViewPlane = d.savedViewPlane;
    }
    bool wallChanged = false;
    if (d.endDrag && d.endObject && d.endPoint && d.endNeighbour && obj->Kind == ObjectKind::Wall &&
        doc->activeLayer) {
        const WallEndDrop drop = FinishWallEndDrag(d.endObject, d.endPoint, d.endNeighbour, d.pointDrag, d.endIsFirst,
                                                   d.savedEnd, d.savedNeighbour, d.endBefore[0], d.endBefore[1]);
        // A join frees one of the two walls and a close one of the wall's points: the points the
        // drag kept may be gone.
        wallChanged = drop == WallEndDrop::Join || drop == WallEndDrop::Close;
    } else if (d.endDrag) {
        RedrawDesignViews();
    }
    d.endDrag = 0;
    FreeWallCrossings(d.crossings);
    // The pointer is cleared after the free so that the next press, which also frees the list,
    // does not hand it over twice.
    d.crossings = nullptr;
    d.crossingCount = 0;
    ShowAngleReadout(kNoReadoutAngle);
    if (wallChanged) {
        // The state is dropped before the repaint and nothing below runs, since the code there
        // would follow pointers to points that the join or close may have freed.
        d = SelectDragState{};
        if (HWND view = PlanViewWindow()) {
            RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        return;
    }
    // The neighbours are looked up in the outline as it is now. Only those that were selected
    // before the press are selected again, undoing the deselection made in PressSelection.
    PathPoint* before = d.pointDrag && d.heldPoint ? PointBefore(obj, d.heldPoint, nullptr) : nullptr;
    PathPoint* after = d.pointDrag && d.heldPoint ? PointAfter(obj, d.heldPoint, nullptr) : nullptr;
    if (before && d.prevWasSelected) {
        SetPointSelected(before, kSelectObjects, 0);
    }
    if (after && d.nextWasSelected) {
        SetPointSelected(after, kSelectObjects, 0);
    }
    if (HWND view = PlanViewWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (d.wallReshape && g_PressHit.object && g_PressHit.point && g_PressHit.nextPoint) {
        // Shown after the repaint above, which runs at once and would otherwise erase them. They
        // stand for the wall's lengths after the reshape.
        ShowWallTemporaryDimensions(g_PressHit.object, g_PressHit.point, g_PressHit.nextPoint,
                                    g_PressHit.cursorX, g_PressHit.cursorY);
    }
    // Ends this use: further drag or release calls return early until a press sets an object
    // again.
    d.object = nullptr;
}
