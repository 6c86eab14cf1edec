// The shared conventions of the door, window and accessory part builders.
#include "building/openings/opening_parts.h"

#include "building/rooms/room_queries.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// A host that is not a wall counts as this thick (inches).
constexpr float kOtherHostThickness = 4.0f;
constexpr RGB16 kCutoutGrey = {0xD0D0, 0xD0D0, 0xD0D0};
// The scale pair of an item's own texture is the last of its five.
constexpr int kItemTextureScales = 4;

} // namespace

// Every check comes before the first write, so a false result leaves `build` as the caller passed
// it. The active floor is only tested for being there: the parts go on the item's own layer, which
// may be a different one.
bool BeginOpeningBuild(PlanObject* item, OpeningBuild* build) {
    const Document* doc = g_App.currentDocument;
    if (!item || !build || !doc || !doc->settings || !doc->activeLayer || !item->Parent) {
        return false;
    }
    OpeningRecord* record = OpeningRecordOf(item);
    PathPoint* p = item->FirstPoint;
    // Both span ends are needed, so an item with a single point is turned down here and builders
    // can use `p` and `q` without testing them.
    if (!record || !p || !p->Next) {
        return false;
    }
    build->item = item;
    build->record = record;
    build->wall = item->Parent;
    build->settings = doc->settings;
    build->layer = item->Layer;
    build->p = p;
    build->q = p->Next;
    // Has to be set before `base`, which is summed from it.
    build->floorDepth = OpeningFloorDepth(item->Parent, record, doc->settings);
    build->base = build->floorDepth + record->elevation;
    return true;
}

float OpeningFloorDepth(const PlanObject* wall, const OpeningRecord* record, const DesignSettings* settings) {
    if (!wall || !record || !record->segmentStart || !wall->Layer || !wall->Layer->Rooms) {
        return 0.0f;
    }
    // The room is looked up by the section's start point alone; its end plays no part. The depth
    // comes back in plan units and is converted below, so it can be added to the elevation.
    const float depth = GetRoomFloorDepth(wall->Layer->Rooms, WallSegmentKey(record->segmentStart));
    return PlanUnitsToDisplay(depth, settings, false);
}

float HostThickness(const PlanObject* host, const DesignSettings* settings) {
    // A wall keeps its thickness in its line width. A null host takes the same fallback as one
    // that is not a wall.
    const float inches = host && host->Kind == ObjectKind::Wall ? host->LineWidth : kOtherHostThickness;
    return PlanUnitsToDisplay(inches, settings, false);
}

PartSurface ItemSurface(const PlanObject* item) {
    // Reads `item` without a test, so it must not be null.
    PartSurface s = {};
    s.texture = item->Material;
    s.colour = item->FillColour;
    s.scale[0] = item->TextureScales[kItemTextureScales][0];
    s.scale[1] = item->TextureScales[kItemTextureScales][1];
    s.reflectance = item->SurfaceMaterials[0];
    s.displacement = item->SurfaceMaterials[1];
    return s;
}

PartSurface CutoutGrey() {
    // Zeroing leaves the texture, reflectance and displacement at 0; only the colour and scale are
    // set.
    PartSurface s = {};
    s.colour = kCutoutGrey;
    s.scale[0] = s.scale[1] = 100;
    return s;
}

PlanObject* NewOpeningPart(const OpeningBuild& build, int16_t kind, bool closed, int16_t rows) {
    // Placeholder bounds: the part has no points yet, and FinishOpeningPart works out the real
    // ones.
    const float bounds[4] = {0.0f, 0.0f, 100.0f, 100.0f};
    PlanObject* part = CreatePlanObject(kind, closed ? 1 : 0, 1, &build.item->FillColour,
                                        &build.item->LineColour, 1.0f, kInsideFrameLineStyle, 0, bounds,
                                        nullptr, nullptr, build.item, build.item->Layer, nullptr);
    if (part) {
        part->PointRows = rows;
    }
    return part;
}

namespace {

void Paint(PathPoint* point, const PartSurface& s) {
    point->Material = point->Material2 = s.texture;
    point->Colour = point->Colour2 = s.colour;
    for (auto& pair : point->TextureScales) {
        pair[0] = s.scale[0];
        pair[1] = s.scale[1];
    }
    // Entries 0 and 1 carry the reflectance and 2 and 3 the displacement, one of each pair per
    // face.
    point->PartMaterials[0] = point->PartMaterials[1] = s.reflectance;
    point->PartMaterials[2] = point->PartMaterials[3] = s.displacement;
}

} // namespace

bool AddPartPoint(PlanObject* part, float x, float height, float y, const PartSurface& surface) {
    // Finds the end of the list afresh on each call, so the cost grows with the square of the
    // point count: 100 points pass over about 5,000 earlier ones.
    return AppendPartPoint(part, LastPathPoint(part), x, height, y, surface) != nullptr;
}

PathPoint* AppendPartPoint(PlanObject* part, PathPoint* last, float x, float height, float y,
                           const PartSurface& surface) {
    PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, x, height, y, nullptr, nullptr, part);
    // Nothing is linked yet at this point, so a failure leaves the part unchanged. A caller must
    // not carry the null on as `last`, where it means that the part has no points.
    if (!point) {
        return nullptr;
    }
    Paint(point, surface);
    InsertPathPointAfter(point, part, last);
    return point;
}

void PaintPartPoints(PlanObject* part, const PartSurface& surface) {
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        Paint(p, surface);
    }
}

void FinishOpeningPart(PlanObject* part) {
    // Run this once the last point is in; points added later are not covered by these results.
    UpdateObjectBoundsAll(part);
    UpdateTextureProjection(part);
    AssignRowLengths(part);
}

void ReplaceOpeningParts(OpeningRecord* record, PlanObject* first) {
    // The old list is freed first, so `first` must not belong to it, and pointers kept to earlier
    // parts are dead afterwards.
    FreePlanObjectList(&record->generatedParts);
    record->generatedParts = first;
}

void AppendOpeningPart(OpeningRecord* record, PlanObject* part) {
    // From here the record owns the part: the next ReplaceOpeningParts frees it with the rest.
    AppendObjectToList(&record->generatedParts, part);
}

PlanXYPoint Toward(float x, float y, float angle, float length) {
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle, length, &dx, &dy);
    return {x + dx, y + dy};
}

bool WallPlacement(const OpeningRecord* record, float setOff, float* x, float* y, float* rotation) {
    if (!record || !record->segmentStart || !record->segmentEnd) {
        return false;
    }
    const PathPoint* a = record->segmentStart;
    const PathPoint* b = record->segmentEnd;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    // The flip picks which side of the section the normal points to. Adding a quarter turn below
    // gives the rotation: unflipped, angle - 1/4 + 1/4 is the section's own direction; flipped,
    // angle + 1/4 + 1/4 is half a turn on. The sum is not wrapped back into one turn.
    const float normal = record->flip ? angle + kQuarterTurnF : angle - kQuarterTurnF;
    // The offset is not held to the section's length: 120 along a section of 100 lands 20 past its
    // end.
    const PlanXYPoint along = Toward(a->X, a->Y, angle, record->offset);
    const PlanXYPoint at = Toward(along.x, along.y, normal, setOff);
    *x = at.x;
    *y = at.y;
    *rotation = normal + kQuarterTurnF;
    return true;
}
