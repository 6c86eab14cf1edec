// Segment lengths of outlines, zero-offset dimensions, pathway and sprinkler labels, and the
// placement dimensions of items set into walls.
#include "plan/dimensions/segment_labels.h"

#include <cstdio>
#include <vector>

#include "core/base/language.h"
#include "core/geometry/label_placement.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/view/object_display.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"
#include "plan/view/gdi_scopes.h"

namespace {

// Compared with a fence segment's SegmentKind; every other kind of fence segment reads " Fence".
constexpr int16_t kGateSegment = 6;
// A bit mask, not a whole value: an edge is railed when this bit is set in SegmentFlags, whatever
// the other bits hold.
constexpr int32_t kRailedDeckEdge = 1;
// The owner code of the wall symbols that are themselves dimensions; they are not measured to.
constexpr int16_t kWallDimensionSymbol = 138;
// Segment labels lie 5 units beyond their segment; placement dimensions 25, or 45 when other
// items on the segment may carry dimensions of their own.
constexpr float kLabelOffset = 5.0f;
constexpr float kPlacementOffset = 25.0f;
constexpr float kCrowdedPlacementOffset = 45.0f;
constexpr float kPlacementGap = 5.0f;
// The sprinkler's angle label sits this far above its last point.
constexpr float kSprinklerLabelRise = 15.0f;

// A segment leaves its start by ControlB and enters its end by ControlA, so only those two
// tangents count; the other two belong to the neighbouring segments. The test against zero is
// exact, so a tangent component of 0.001 already makes the segment curved.
bool IsStraight(const PathPoint* start, const PathPoint* end) {
    for (int i = 0; i < 3; ++i) {
        if (start->ControlB[i] != 0.0f || end->ControlA[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

// Floors, cut-outs and decks show their lengths when their own automatic dimensions are on.
bool OwnDimensionsOn(const PlanObject* obj) {
    // Only the lowest bit counts: 3 reads as on, 2 as off.
    return (obj->IntParams[0] & 1) != 0;
}

// A length text alone, centred on the segment 15 units from it, upright, on its box.
void SegmentLabel(HDC dc, const PathPoint* start, const PathPoint* end, uint8_t side, const char* suffix) {
    const float a[2] = {start->X, start->Y};
    const float b[2] = {end->X, end->Y};
    // The two points go in twice, as the reference line and as the pair to measure between, so the
    // label spans the whole segment. A null suffix skips the string lookup and leaves the bare
    // length.
    DrawDimensionBetweenPoints(dc, a, b, a, b, side, kLabelOffset, 0, 0, 0.0f, 1,
                               suffix ? GetLocalizedString(suffix) : nullptr);
}

struct PlacedItem {
    float offset;
};

} // namespace

void DrawSegmentLabels(HDC dc, PlanObject* obj) {
    const DesignSettings* settings = CurrentDesignSettings();
    // Requiring two points here is what makes reading Next->Next below possible without another
    // test.
    if (!dc || !obj || !settings || !obj->FirstPoint || !obj->FirstPoint->Next) {
        return;
    }
    if (!settings->AutoDimensions && obj->Kind != ObjectKind::DimensionLine) {
        return;
    }
    // One side is chosen for the whole outline. With three or more points the region test decides,
    // and only a result of exactly 1 gives side 1; two points enclose nothing and take side 1
    // directly.
    const uint8_t side = obj->FirstPoint->Next->Next ? (ObjectRegionContains(obj) == 1 ? 1 : 0) : 1;
    LabelFontRun fonts(PlanOutputDC(dc));
    PathPoint* last = nullptr;
    // Stops at the last point, since each pass needs a pair, and leaves it in `last` for the
    // closing segment: a closed outline A, B, C, D labels AB, BC, CD here and DA after the loop.
    for (PathPoint* p = obj->FirstPoint; p->Next; p = p->Next) {
        DrawSegmentLabel(dc, obj, p, p->Next, side);
        last = p->Next;
    }
    if (obj->Closed && last) {
        DrawSegmentLabel(dc, obj, last, obj->FirstPoint, side);
    }
}

void DrawSegmentLabel(HDC dc, PlanObject* obj, PathPoint* start, PathPoint* end, uint8_t side) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !obj || !start || !end || !settings) {
        return;
    }
    // Must come before the AutoDimensions test, so that these objects still draw while automatic
    // dimensioning is off.
    if (obj->Kind == ObjectKind::DimensionLine) {
        const float a[2] = {start->X, start->Y};
        const float b[2] = {end->X, end->Y};
        DrawDimensionLine(dc, a, b, a, b, side, 0.0f, 0, 0, 0.0f, 0, nullptr, 0, 0);
        return;
    }
    if (!settings->AutoDimensions) {
        return;
    }
    const bool straight = IsStraight(start, end);
    switch (obj->Kind) {
    case ObjectKind::PropertyLine:
        if (straight) {
            SegmentLabel(dc, start, end, side ? 0 : 1, " P.L.");
        }
        return;
    case ObjectKind::Fence:
        // Drawn without the straightness test. Only the two end points are handed on, so a curve's
        // tangents play no part in its label.
        SegmentLabel(dc, start, end, side, start->SegmentKind == kGateSegment ? " Gate" : " Fence");
        return;
    case ObjectKind::GroundFill: case ObjectKind::FreehandRoof:
        if (straight) {
            SegmentLabel(dc, start, end, side, nullptr);
        }
        return;
    case ObjectKind::Railing:
        if (straight) {
            SegmentLabel(dc, start, end, side, " Rail");
        }
        return;
    case ObjectKind::Floor: case ObjectKind::Cutout:
        if (OwnDimensionsOn(obj) && straight) {
            SegmentLabel(dc, start, end, side, nullptr);
        }
        return;
    case ObjectKind::DetailObject:
        // The detail objects' panel keeps this option the other way round.
        if (!OwnDimensionsOn(obj) && straight) {
            SegmentLabel(dc, start, end, side, nullptr);
        }
        return;
    case ObjectKind::Deck:
        if (OwnDimensionsOn(obj) && straight) {
            // An edge's railing is recorded on its start point, so the closing edge takes it from
            // the outline's last point.
            SegmentLabel(dc, start, end, side, (start->SegmentFlags & kRailedDeckEdge) ? " (Rail)" : " (Open)");
        }
        return;
    case ObjectKind::VistaluxImage:
        SegmentLabel(dc, start, end, side, nullptr);
        return;
    default:
        return;
    }
}

void DrawObjectLabel(HDC dc, PlanObject* wall, PathPoint* start, PathPoint* end, float x, float y,
                     PlanObject* placed) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !wall || !start || !end || !settings) {
        return;
    }
    float ax, ay, bx, by;
    ComputeLabelPlacement(wall, start, end, &ax, &ay, &bx, &by);
    SelectedGdiObject pen(dc, GetStockObject(BLACK_PEN), false);
    // The other items on this segment, by their distance along it; equal ones keep their order.
    std::vector<float> offsets;
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        const OpeningRecord* record = OpeningRecordOf(item);
        // Segments are matched by the identity of their start point, not by position. A null
        // `placed` matches no item, so then nothing is left out on its account.
        if (item == placed || !record || record->ownerKind == kWallDimensionSymbol ||
            !IsObjectInPlanMask(item, settings->VisiblePlans) || record->segmentStart != start) {
            continue;
        }
        // Insertion keeps the list ascending, which the search for the neighbours further down
        // relies on.
        auto at = offsets.begin();
        while (at != offsets.end() && *at <= record->offset) {
            ++at;
        }
        offsets.insert(at, record->offset);
    }
    // Two other items crowd the segment by themselves; a single one does so only when `placed` is
    // given. One other item and a null `placed` therefore keep the distance of 25.
    const float offset =
        offsets.size() >= 2 || (!offsets.empty() && placed) ? kCrowdedPlacementOffset : kPlacementOffset;
    float length;
    const float theta = VectorAngleAndLength(ax, ay, bx, by, &length);
    const float cursorDistance = Distance2D(ax, ay, x, y);
    // The measured ends stand in as neighbours until an item replaces them, so an empty segment is
    // dimensioned from end to end.
    float before[2] = {ax, ay};
    float after[2] = {bx, by};
    bool afterFound = false;
    // With offsets 40, 120 and 200 and a cursor distance of 150, `before` moves to 40 and then
    // 120, and `after` stops at 200. An item exactly at the cursor distance counts as before it.
    for (float along : offsets) {
        float dx, dy;
        PolarOffset(theta, along, &dx, &dy);
        if (along <= cursorDistance) {
            before[0] = start->X + dx, before[1] = start->Y + dy;
        } else if (!afterFound) {
            after[0] = start->X + dx, after[1] = start->Y + dy;
            // Without this flag each farther item would overwrite the nearest one after the
            // cursor.
            afterFound = true;
        }
    }
    const float a[2] = {ax, ay}, b[2] = {bx, by}, cursor[2] = {x, y};
    const uint8_t side = start->SegmentOption2 == 0 ? 1 : 0;
    // Both dimensions share the reference line, side and offset, so they run in one line and meet
    // at the cursor. Their places also depend on the wall's items and the visible plans, which
    // must be unchanged when a second drawing is to take the first away.
    DrawDimensionBetweenPoints(dc, a, b, before, cursor, side, offset, 1, 0, kPlacementGap, 0, nullptr);
    DrawDimensionBetweenPoints(dc, a, b, after, cursor, side, offset, 1, 1, kPlacementGap, 0, nullptr);
}

void DrawPathwayLength(HDC dc, PlanObject* pathway) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !pathway || !settings || !settings->AutoDimensions) {
        return;
    }
    // The pathway's first generated part is its surface band, whose ends give the length.
    const PlanObject* path = pathway->GeneratedParts;
    // A pathway without generated parts has no band to measure and gets no label.
    const PathPoint* first = path ? path->FirstPoint : nullptr;
    const PathPoint* last = path ? LastPathPoint(path) : nullptr;
    if (first && last) {
        SegmentLabel(dc, first, last, 1, nullptr);
    }
}

void DrawSprinklerLabels(HDC dc, PlanObject* sprinkler) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !sprinkler || !settings || !settings->AutoDimensions || !sprinkler->FirstPoint) {
        return;
    }
    const PathPoint* first = sprinkler->FirstPoint;
    const PathPoint* last = LastPathPoint(sprinkler);
    // FirstPoint was tested above, so there is a last point too; with a single point both are the
    // same and the radius has no length.
    SegmentLabel(dc, first, last, 1, " R");
    char angle[64] = "";
    FormatAngle(sprinkler->Params[0], angle);
    char text[128];
    // Text beyond 127 characters is cut off rather than written past the buffer.
    snprintf(text, sizeof text, "%s%s", angle, GetLocalizedString(" Sprinkler"));
    // Plan Y grows downward, so subtracting moves the text up: a last point at Y 100 puts the
    // label at 85.
    DrawPlanLabelText(dc, text, last->X, last->Y - kSprinklerLabelRise, 0.0f);
}
