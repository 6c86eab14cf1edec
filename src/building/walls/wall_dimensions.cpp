// Wall dimensions measured across the room and placed along their sections.
#include "building/walls/wall_dimensions.h"

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_crossings.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Longer than kNoWallMet, so that an end the search left in place shows that no wall was met.
constexpr float kRayLength = 32000.0f;
constexpr float kNoWallMet = 30000.0f;
constexpr float kShortestLength = 10.0f;
constexpr float kAxisTolerance = 1.0f;

// The same side rule as in LayOutAttachment; the two must agree, or a dimension would be measured
// to one side and laid out to the other.
float FacingAngle(float sectionAngle, const OpeningRecord* record) {
    return record->flip ? sectionAngle + kQuarterTurnF : sectionAngle - kQuarterTurnF;
}

void SetPoint(PathPoint* point, float x, float y, float angle, float distance) {
    float dx, dy;
    PolarOffset(angle, distance, &dx, &dy);
    point->X = x + dx;
    point->Y = y + dy;
    point->Height = 0.0f;
}

} // namespace

bool IsWallDimension(const PlanObject* obj) {
    return obj && obj->Kind == ObjectKind::WallSymbol && obj->Subkind == kSubkindWallDimension;
}

// The layer only chooses whose dimensions are measured; FitWallSideObject looks for the walls
// opposite on the current floor.
void FitWallDimensionsOnLayer(Layer* layer) {
    if (!layer || !layer->Visible) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        FitWallDimensions(obj);
    }
}

void FitWallDimensions(PlanObject* wall) {
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return;
    }
    // Next can be read after the fit because fitting does not free a dimension here; one that no
    // longer fits its section is left for LayoutWallAttachments to remove.
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        if (IsWallDimension(item)) {
            FitWallSideObject(item, wall);
        }
    }
}

void FitWallSideObject(PlanObject* dimension, PlanObject* wall) {
    if (!IsWallDimension(dimension) || !wall || wall->Kind != ObjectKind::Wall) {
        return;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    Layer* layer = g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
    OpeningRecord* record = OpeningRecordOf(dimension);
    if (!settings || !layer || !record || !record->segmentStart || !record->segmentEnd) {
        return;
    }
    const PathPoint* s = record->segmentStart;
    const PathPoint* e = record->segmentEnd;
    // A SegmentOption of 1 on the first point measures to the face of the wall opposite, anything
    // else to its centre line.
    const bool toSurfaces = dimension->FirstPoint && dimension->FirstPoint->SegmentOption == 1;
    const float own = toSurfaces ? PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2 : 0.0f;
    float length;
    const float angle = VectorAngleAndLength(s->X, s->Y, e->X, e->Y, &length);
    float dx, dy;
    PolarOffset(angle, record->offset, &dx, &dy);
    const float start[2] = {s->X + dx, s->Y + dy};
    PolarOffset(FacingAngle(angle, record), own + kRayLength, &dx, &dy);
    float end[2] = {start[0] + dx, start[1] + dy};
    // Moves `end` onto the wall it meets. The dimension's own segment is left out, as the ray
    // starts on it and would meet it at distance 0; other segments of the same wall still count.
    const float thickness = FindWallAcrossRay(start, end, layer, s, e);
    const float hit = PlanUnitsToDisplay(thickness, settings, false) / 2;
    const float distance = Distance2D(start[0], start[1], end[0], end[1]);
    // When no wall is met the height keeps its last value and the dimension is still placed. A
    // wall 144 away and 6 thick gives 144 to its centre line or 144 - 3 = 141 to its face; a
    // result under 10 becomes 10.
    if (distance < kNoWallMet) {
        float measured = toSurfaces ? distance - hit : distance;
        record->height = measured < kShortestLength ? kShortestLength : measured;
    }
    PlaceWallDimension(dimension);
}

float FindWallAcrossRay(const float* start, float* end, const Layer* layer, const PathPoint* skipA,
                        const PathPoint* skipB) {
    if (!start || !end) {
        return 0.0f;
    }
    float x, y;
    const PlanObject* wall = nullptr;
    const float distance = FindNearestWallCrossing(start, end, layer, skipA, skipB, &x, &y, &wall);
    if (distance < 0.0f) {
        // `end` is untouched here. A wall of no thickness returns 0 too, so the caller tells a
        // miss by how far away `end` is, not by this value.
        return 0.0f;
    }
    float length;
    const float angle = VectorAngleAndLength(start[0], start[1], x, y, &length);
    float dx, dy;
    // A crossing nearer than 10 still puts `end` 10 away, past the wall's centre line.
    PolarOffset(angle, distance > kShortestLength ? distance : kShortestLength, &dx, &dy);
    // A shift under 1 along an axis is dropped, so a ray that is almost square to the axes ends
    // exactly square.
    end[0] = std::fabs(dx) < kAxisTolerance ? start[0] : start[0] + dx;
    end[1] = std::fabs(dy) < kAxisTolerance ? start[1] : start[1] + dy;
    return wall->LineWidth;
}

void PlaceWallDimension(PlanObject* dimension) {
    PlanObject* wall = dimension ? dimension->Parent : nullptr;
    OpeningRecord* record = dimension ? OpeningRecordOf(dimension) : nullptr;
    if (!wall || !wall->Layer || !record || !record->segmentStart || !record->segmentEnd) {
        return;
    }
    const PathPoint* s = record->segmentStart;
    const PathPoint* e = record->segmentEnd;
    float rangeStart, rangeEnd;
    const float room = AttachmentClearance(0, 0, s, e, &rangeStart, &rangeEnd);
    const float width = record->width;
    const float centre = record->offset;
    // The same test as FitsSection, and the two must stay in step; but a dimension that fails here
    // keeps its old points, while LayOutAttachment removes it. The form !(room > width) also turns
    // away a room that is not a number.
    if (!(room > width) || width / 2 > centre || room < centre + width / 2) {
        return;
    }
    float length;
    const float angle = VectorAngleAndLength(s->X, s->Y, e->X, e->Y, &length);
    record->offsetEnd = length - centre;
    PathPoint* first = dimension->FirstPoint;
    if (first) {
        SetPoint(first, s->X, s->Y, angle, centre - width / 2);
        if (PathPoint* second = first->Next) {
            SetPoint(second, s->X, s->Y, angle, centre + width / 2);
            if (PathPoint* third = second->Next) {
                float dx, dy;
                PolarOffset(angle, centre, &dx, &dy);
                // Reads the stored height, so FitWallSideObject has to set it before it calls
                // this.
                SetPoint(third, s->X + dx, s->Y + dy, FacingAngle(angle, record), record->height);
            }
        }
    }
    // The bounds are taken only after the points have moved, or they would describe the old place.
    UpdateObjectBoundsAll(dimension);
    RegenerateWallAttachment(dimension);
}
