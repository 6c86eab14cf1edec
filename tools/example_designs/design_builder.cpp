// Designs built in code, in inches, for the estimate's examples and tests.
#include "core/edits/object_commands.h"
#include "core/needs/needs_rooms.h"
#include "example_designs/design_builder.h"

#include <cmath>
#include <cstring>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Builds plan designs in memory from positions given in inches, which Du turns into display units
// by the current design's settings. Objects come from one shared constructor, receive their
// points, and are linked either into a layer's list or under a wall or roof as its child. Regions
// and wall sides live in tables of the layer's room set, which grow by one entry at a time and
// refer to corners by index into a shared point table. Once the objects are in place,
// RegenerateAsDrawn derives the rooms and room roofs from them.
const char* const kFloorNames[] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};

const DesignSettings* Settings() {
    return CurrentDesignSettings();
}

// The object is not yet on any list when this returns; the caller links it with AddObjectToLayer
// or LinkMember. The result is null when it could not be made.
PlanObject* NewObject(int16_t kind, bool closed, Layer* layer) {
    return CreatePlanObject(kind, closed ? 1 : 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                            nullptr, nullptr, nullptr, layer, nullptr);
}

void AddPoints(PlanObject* obj, const std::vector<PlanPointInches>& points) {
    for (const PlanPointInches& p : points) {
        // Callers pass plain inches, which are converted here. The plan's y goes in as the third
        // coordinate, with 0 as the second.
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, Du(p.x), 0.0f, Du(p.y), nullptr, nullptr, obj), obj);
    }
}

void LinkMember(PlanObject* host, PlanObject* member) {
    // The member joins the host's child list and not the layer's, so a walk from the layer's
    // FirstObject meets the host but not the member.
    member->Parent = host;
    member->Layer = host->Layer;
    AppendObjectToList(&host->FirstChild, member);
}

// The set is made on first need; after a failed creation the result is null.
RoomSet* RoomsOf(Layer* layer) {
    if (!layer->Rooms) {
        layer->Rooms = CreateRoomSet(layer);
    }
    return layer->Rooms;
}

// Adds one entry at the end and returns it for the caller to fill. The block may move when it
// grows, so a pointer kept from an earlier call must not be used after the next call on the same
// table. Count and table pointer change only once a block was obtained. With 3 entries the new
// size is 4 and the result is entry 3.
template <typename T> T* Grow(T** table, int32_t* count, const char* tag) {
    const size_t size = (size_t)*count + 1;
    void* block = *table ? ResizeRecord(*table, sizeof(T) * size) : AllocRecord(sizeof(T) * size, tag);
    if (!block) {
        return nullptr;
    }
    *table = static_cast<T*>(block);
    *count = (int32_t)size;
    return &(*table)[size - 1];
}

// The index of the set's point at (x, z), display units, added to the point table when missing;
// -1 when memory runs out.
int32_t PointIndex(RoomSet* set, float x, float z) {
    for (int32_t i = 0; set->points && i < set->pointCount; i++) {
        // The comparison is exact, so two corners share an index only when their coordinates come
        // out as the very same floats.
        if (set->points[i].x == x && set->points[i].z == z) {
            return i;
        }
    }
    RoomPoint* point = Grow(&set->points, &set->pointCount, "RoomPoints");
    if (!point) {
        return -1;
    }
    point->x = x;
    point->z = z;
    // Grow has already raised the count: after 4 existing points the new one has index 4.
    return set->pointCount - 1;
}

// The room set whose wall-side table holds `side`.
RoomSet* SetOfSide(const WallSide* side) {
    const Document* doc = g_App.currentDocument;
    for (Layer* layer = doc ? doc->firstLayer : nullptr; layer; layer = layer->Next) {
        const RoomSet* set = layer->Rooms;
        // A side has no link back to its set, so its address is tested against each floor's table,
        // end excluded. A copy of a side lies in no table and gives null.
        if (set && set->wallSides && side >= set->wallSides && side < set->wallSides + set->wallSideCount) {
            return layer->Rooms;
        }
    }
    return nullptr;
}

void SetSlot(MaterialSlot* slot, int32_t material, RGB16 colour, int16_t paintRef, int16_t paintCategory) {
    slot->material = material;
    slot->colour = colour;
    // The two paint numbers are kept in the scale fields, so the 100 and 100 that AddWallSide
    // passes end up in scaleU and scaleV.
    slot->scaleU = paintRef;
    slot->scaleV = paintCategory;
}

} // namespace

void RegenerateAsDrawn() {
    const Document* doc = g_App.currentDocument;
    for (Layer* floor = doc ? doc->firstLayer : nullptr; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            RegenerateAfterEdit(obj, 0);
            UpdateObjectBoundsAll(obj);
        }
        // Rooms are rebuilt after every object of the floor has been regenerated, because they
        // follow from the walls as they then stand.
        RebuildRooms(floor);
    }
    // The roofs come last, when each floor of the document has its rooms.
    BuildRoomRoofsAllFloors();
}

void AddStandardFloors() {
    for (int i = 0; i < 3; i++) {
        // The floors are appended in the order of kFloorNames, the same names by which
        // StandardFloor finds them later.
        AppendFloor(CreateLayer(kFloorNames[i], 1, i == 0 ? 1 : 0, nullptr));
    }
}

Layer* StandardFloor(int number) {
    // Floors count from 1, so number 2 looks up kFloorNames[1]; 0 and 4 give null without a
    // search.
    return number >= 1 && number <= 3 ? FindLayerByName(kFloorNames[number - 1]) : nullptr;
}

// The settings are read at every call, so a design should be built under the settings it is going
// to keep.
float Du(float inches) {
    return PlanUnitsToDisplay(inches, Settings(), false);
}

PlanObject* AddWall(Layer* layer, const std::vector<PlanPointInches>& points, const WallSpec& spec) {
    PlanObject* wall = NewObject(ObjectKind::Wall, spec.closed, layer);
    if (!wall) {
        return nullptr;
    }
    // Thickness, heights and pitches are stored as the spec gives them; only the wall's points go
    // through Du.
    wall->LineWidth = spec.thickness;
    wall->Subkind = spec.subkind;
    wall->PlanBits = spec.planBits;
    wall->Params[0] = spec.height;
    wall->Params[1] = 16.0f;
    wall->Params[2] = spec.allowance;
    AddPoints(wall, points);
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // A point's own serial becomes the key of the segment that starts there. AddWallSide
        // copies this key, which ties a side to its segment.
        p->Link1 = (int32_t)p->Serial;
        p->SegmentInt = spec.topShape;
        // The height is kept for each segment as well as in the wall's own Params[0], so a later
        // change of height has to reach both.
        p->SegmentParams[0] = spec.height;
        p->SegmentParams[1] = spec.pitchA;
        p->SegmentParams[2] = spec.pitchB;
        p->SegmentParams[3] = spec.heightC;
        p->SegmentParams[4] = spec.heightD;
        p->FramingFlags = spec.framing;
    }
    UpdateObjectBoundsAll(wall);
    AddObjectToLayer(wall, layer);
    return wall;
}

// An index past the last point gives null, as does a null wall: with three points, 2 is the last
// and 3 gives null.
PathPoint* WallPointAt(const PlanObject* wall, int index) {
    PathPoint* p = wall ? wall->FirstPoint : nullptr;
    for (int i = 0; p && i < index; i++) {
        p = p->Next;
    }
    return p;
}

PlanObject* AddOpening(PlanObject* wall, int16_t kind, int segment, const OpeningSpec& spec) {
    PathPoint* start = WallPointAt(wall, segment);
    // The last point's segment wraps to the first point: with four points, segment 3 runs from
    // point 3 to point 0. On an open wall the last real segment is therefore the point count minus
    // two.
    PathPoint* end = start ? (start->Next ? start->Next : wall->FirstPoint) : nullptr;
    if (!end) {
        return nullptr;
    }
    PlanObject* opening = NewObject(kind, false, wall->Layer);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    // Both allocations are checked together, so a failure of either gives up the other, and the
    // wall has not been touched yet.
    if (!opening || !record) {
        FreePlanObject(opening);
        FreeRecord(record);
        return nullptr;
    }
    opening->KindData = record;
    if (kind == ObjectKind::WallCabinet) {
        // A cabinet on a wall keeps its placement as the wall's openings do.
        opening->Subkind = kSubkindCabinetGroup;
    }
    opening->Material = spec.texture;
    opening->FillColour = spec.colour;
    opening->TextureScales[4][0] = spec.paintRef;
    opening->TextureScales[4][1] = spec.paintCategory;
    if (spec.name) {
        opening->Text1 = CopyPaddedText(spec.name, "PlanObject.Text");
    }
    record->ownerKind = kind;
    record->style = spec.style;
    // The record keeps pointers to the wall's own points, so those points must stay in place as
    // long as the opening uses them.
    record->segmentStart = start;
    record->segmentEnd = end;
    // Width and height are converted to display units, while the trim width below is stored as
    // given.
    record->width = Du(spec.width);
    record->height = Du(spec.height);
    record->optionB = spec.sashA;
    record->optionC = spec.sashB;
    record->trimWidth = spec.trimWidth;
    record->sideATexture = spec.trimTexture;
    record->sideBTexture = spec.trimTexture;
    record->sideAColour = record->sideBColour = RGB16{65535, 65535, 65535};
    // The opening's span on the wall's centre line, centred on the segment: its first end nearer
    // the segment's start, as the wall places its openings.
    const float mx = (start->X + end->X) / 2.0f;
    const float my = (start->Y + end->Y) / 2.0f;
    const float length = Distance2D(start->X, start->Y, end->X, end->Y);
    // The direction has length 1. A segment of no length gets direction 0, which avoids a division
    // by zero and puts both ends of the opening on the midpoint.
    const float ux = length > 0.0f ? (end->X - start->X) / length : 0.0f;
    const float uy = length > 0.0f ? (end->Y - start->Y) / length : 0.0f;
    const float half = record->width / 2.0f;
    // Both offsets are half the segment's length because the opening is centred. In display units,
    // a segment from (0, 0) to (120, 0) and a width of 36 give offsets of 60 and ends at x = 42
    // and x = 78.
    record->offset = length / 2.0f;
    record->offsetEnd = length / 2.0f;
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, mx - half * ux, 0.0f, my - half * uy, nullptr, nullptr, opening),
                    opening);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, mx + half * ux, 0.0f, my + half * uy, nullptr, nullptr, opening),
                    opening);
    LinkMember(wall, opening);
    return opening;
}

PlanObject* AddRoof(Layer* layer, float x, float y, float eave, float span, const RoofSpec& spec) {
    PlanObject* roof = NewObject(ObjectKind::Roof, true, layer);
    if (!roof) {
        return nullptr;
    }
    // On this kind of roof Material holds the shape and LineWidth the pitch, so neither can be
    // read as a covering or a line.
    roof->Material = spec.shape;
    roof->LineWidth = spec.pitch;
    roof->PlanBits = 16;
    roof->FillColour = RGB16{65535, 65535, 65535};
    roof->FramingFlags = spec.framing;
    roof->Framing[0] = spec.rafterSize;
    roof->Framing[1] = spec.rafterSpacing;
    roof->Framing[2] = spec.trussSpacing;
    AddPoints(roof, {{x, y}, {x + eave, y}, {x + eave, y + span}, {x, y + span}});
    // Material of the roof itself is taken by the shape, so the texture goes on the first point.
    // The points must have been added before this.
    roof->FirstPoint->Material = spec.edgeTexture;
    UpdateObjectBoundsAll(roof);
    AddObjectToLayer(roof, layer);
    return roof;
}

PlanObject* AddFreehandRoof(Layer* layer, float x, float y, float width, float depth, int32_t texture) {
    PlanObject* roof = NewObject(ObjectKind::FreehandRoof, true, layer);
    if (!roof) {
        return nullptr;
    }
    // Here Material is the texture, unlike in AddRoof, where the same field holds the shape.
    roof->Material = texture;
    roof->LineWidth = 6.0f;
    roof->PlanBits = 16;
    roof->FillColour = RGB16{65535, 65535, 65535};
    AddPoints(roof, {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}});
    UpdateObjectBoundsAll(roof);
    AddObjectToLayer(roof, layer);
    return roof;
}

PlanObject* AddSkylight(PlanObject* roof, int16_t style, float width, float height) {
    PlanObject* skylight = NewObject(ObjectKind::Skylight, true, roof->Layer);
    RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    if (!skylight || !record) {
        FreePlanObject(skylight);
        FreeRecord(record);
        return nullptr;
    }
    record->OpeningKind = ObjectKind::Skylight;
    record->Style = style;
    record->Frame[0] = Du(width);
    record->Frame[1] = Du(height);
    record->Frame[3] = 90.0f;
    // Record and skylight point to each other, so code that holds one can reach the other.
    record->RecordOwner = skylight;
    skylight->KindData = record;
    const PathPoint* p0 = roof->FirstPoint;
    AddPoints(skylight, {{0, 0}, {width, 0}, {width, height}, {0, height}});
    // The outline was made from (0, 0) and is now moved to the roof's first corner. That corner is
    // already in display units, so the shift comes after the conversion: the corner (24, 48) ends
    // at Du(24) + p0->X, Du(48) + p0->Y.
    for (PathPoint* p = skylight->FirstPoint; p; p = p->Next) {
        p->X += p0->X;
        p->Y += p0->Y;
    }
    LinkMember(roof, skylight);
    return skylight;
}

PlanObject* AddDormerCutout(PlanObject* roof, float x, float y, float width, float depth) {
    PlanObject* cutout = NewObject(ObjectKind::DormerCutout, true, roof->Layer);
    if (!cutout) {
        return nullptr;
    }
    // These are positions on the plan, not offsets from the roof's first corner as with a
    // skylight.
    AddPoints(cutout, {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}});
    LinkMember(roof, cutout);
    return cutout;
}

PlanObject* AddFramingColumn(Layer* layer, float x, float y, float diameter, float height, int32_t flags) {
    PlanObject* column = AddPlainObject(layer, ObjectKind::FramingColumn, {{x, y}}, false);
    if (column) {
        column->FramingFlags = flags;
        // The meaning of the Framing slots depends on the kind: diameter and height here, width
        // and depth for a beam, spacing and size for joists. They are stored without conversion.
        column->Framing[0] = diameter;
        column->Framing[1] = height;
    }
    return column;
}

PlanObject* AddFramingBeam(Layer* layer, PlanPointInches from, PlanPointInches to, float width, float depth,
                           int32_t flags) {
    PlanObject* beam = AddPlainObject(layer, ObjectKind::FramingBeam, {from, to}, false);
    if (beam) {
        beam->FramingFlags = flags;
        beam->Framing[0] = width;
        beam->Framing[1] = depth;
    }
    return beam;
}

PlanObject* AddFloorJoists(Layer* layer, float x, float y, float width, float depth, float spacing, float size,
                           int32_t flags) {
    PlanObject* joists =
        AddPlainObject(layer, ObjectKind::FloorJoist, {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}},
                       true);
    if (joists) {
        joists->FramingFlags = flags;
        joists->Framing[0] = spacing;
        joists->Framing[1] = size;
    }
    return joists;
}

// The object is already linked into the layer when this returns, so the framing helpers only fill
// in their own fields afterwards.
PlanObject* AddPlainObject(Layer* layer, int16_t kind, const std::vector<PlanPointInches>& points, bool closed) {
    PlanObject* obj = NewObject(kind, closed, layer);
    if (!obj) {
        return nullptr;
    }
    AddPoints(obj, points);
    UpdateObjectBoundsAll(obj);
    AddObjectToLayer(obj, layer);
    return obj;
}

bool OutlineByArea(Layer* layer, Room* room, float areaSquareFeet, int row, int place) {
    RoomSet* set = layer ? layer->Rooms : nullptr;
    if (!set || !room) {
        return false;
    }
    // The areas are cleared first, so a failure further down leaves the room at 0 and not at an
    // old measure.
    room->area = 0.0f;
    room->netArea = 0.0f;
    // Written as a negated test so that NaN is caught along with zero and negative areas. Such a
    // room keeps area 0, and that counts as success.
    if (!(areaSquareFeet > 0.0f)) {
        return true;
    }
    // Twelve feet wide and an inch deep for every square foot (so that the depth in inches is the
    // area itself and the area measures back exactly), each in a place of its own.
    constexpr float kWidth = 144.0f;
    const float depth = areaSquareFeet;
    // Places are 480 inches apart and outlines 144 wide, which leaves 336 between neighbours:
    // place 2 starts at x = 5760. Rows are 4800 apart, so an outline of less than 4800 square feet
    // ends before the next row begins.
    const float x = 4800.0f + 480.0f * (float)place;
    const float y = 4800.0f * (float)(row + 1);
    const PlanPointInches corners[4] = {{x, y}, {x + kWidth, y}, {x + kWidth, y + depth}, {x, y + depth}};
    int32_t indices[4];
    for (int i = 0; i < 4; i++) {
        indices[i] = PointIndex(set, Du(corners[i].x), Du(corners[i].y));
        if (indices[i] < 0) {
            return false;
        }
    }
    // The old index list is given up only after all four new indices are known, so a point table
    // that cannot grow leaves the old outline as it was.
    FreeRecord(room->pointIndices);
    room->pointIndices = static_cast<int32_t*>(AllocRecord(sizeof indices, "RoomPointIndices"));
    if (!room->pointIndices) {
        room->pointIndexCount = 0;
        return false;
    }
    memcpy(room->pointIndices, indices, sizeof indices);
    room->pointIndexCount = 4;
    // Measured as a design read from a file measures it.
    room->area = ComputeRoomArea(set, room);
    room->netArea = room->area;
    return true;
}

Room* AddPerimeter(Layer* layer, float areaSquareFeet, bool counted, int32_t floorFlags, float slabHeight) {
    RoomSet* set = RoomsOf(layer);
    Room* region = set ? Grow(&set->regions, &set->regionCount, "RoomRegions") : nullptr;
    if (!region) {
        return nullptr;
    }
    *region = Room{};
    region->parent = -1;
    region->outermost = counted ? 1 : 0;
    region->floorFraming.flags = floorFlags;
    region->slabHeight = slabHeight;
    // The region's own index serves as its place, so the third region of a floor gets place 2. The
    // region is returned even when no outline could be made, and its area is then 0.
    OutlineByArea(layer, region, areaSquareFeet, 0, set->regionCount - 1);
    return region;
}

// The result points into the floor's table and is good only until the next side is added to that
// floor.
WallSide* AddWallSide(PlanObject* wall, int segment, int32_t material, RGB16 colour) {
    PathPoint* p = WallPointAt(wall, segment);
    PathPoint* q = p ? (p->Next ? p->Next : wall->FirstPoint) : nullptr;
    RoomSet* set = q ? RoomsOf(wall->Layer) : nullptr;
    WallSide* side = set ? Grow(&set->wallSides, &set->wallSideCount, "WallSides") : nullptr;
    if (!side) {
        return nullptr;
    }
    *side = WallSide{};
    if (!InitWallSide(side)) {
        // The entry is taken off the count again, so no reader of the table meets a side that was
        // not set up.
        set->wallSideCount--;
        return nullptr;
    }
    side->segmentKey = p->Link1;
    side->thickness = wall->LineWidth;
    side->startX = p->X;
    side->startZ = p->Y;
    side->endX = q->X;
    side->endZ = q->Y;
    side->wallSerial = wall->Serial;
    side->startPointId = p->Serial;
    side->endPointId = q->Serial;
    // The coordinates are copied unchanged from the wall's points, so sides that meet in exactly
    // the same corner share one index.
    side->startPoint = PointIndex(set, p->X, p->Y);
    side->endPoint = PointIndex(set, q->X, q->Y);
    // Both faces start with the same covering; a test that needs them different calls
    // SetFaceCovering afterwards for one of them.
    SetFaceCovering(side, 1, material, colour, 100, 100);
    SetFaceCovering(side, 2, material, colour, 100, 100);
    return side;
}

// The side must still lie in its floor's table, because the junction point is added to the set
// that holds it. The result is good until the next break on the same side.
WallSideSection* AddSideBreak(WallSide* side, float distance, int16_t faces) {
    WallSideSection* section = Grow(&side->sections, &side->sectionCount, "WallSideSections");
    if (!section) {
        return nullptr;
    }
    *section = WallSideSection{};
    if (!InitWallSideSection(section)) {
        side->sectionCount--;
        return nullptr;
    }
    // The junction lies on the side, `distance` from its first end.
    const float dx = side->endX - side->startX;
    const float dz = side->endZ - side->startZ;
    const float length = std::sqrt(dx * dx + dz * dz);
    // The distance as a fraction of the side's length: 30 units along a side of 120 give 0.25, a
    // quarter of the way to the second end. A side of no length puts the junction at its start.
    const float along = length > 0.0f ? Du(distance) / length : 0.0f;
    RoomSet* set = SetOfSide(side);
    section->point = set ? PointIndex(set, side->startX + dx * along, side->startZ + dz * along) : -1;
    section->distance = Du(distance);
    section->faces = faces;
    // The section starts out with the side's finishes, so a covering set on the side later does
    // not come from this call; set the coverings before adding breaks.
    CopyFaceFinishes(&side->finishes, &section->finishes, true, true);
    return section;
}

void SetFaceCovering(WallSide* side, int face, int32_t material, RGB16 colour, int16_t paintRef,
                     int16_t paintCategory) {
    // Face 1 is the first face; any other number is taken as the second.
    SetSlot(face == 1 ? &side->finishes.face1Finish : &side->finishes.face2Finish, material, colour, paintRef,
            paintCategory);
}

void SetBreakCovering(WallSideSection* section, int face, int32_t material, RGB16 colour, int16_t paintRef,
                      int16_t paintCategory) {
    SetSlot(face == 1 ? &section->finishes.face1Finish : &section->finishes.face2Finish, material, colour, paintRef,
            paintCategory);
}

// This is the side's own trim and not a copy, so writing through the pointer changes the side.
WallTrim* FaceTrim(WallSide* side, int face) {
    return face == 1 ? side->finishes.face1Trim : side->finishes.face2Trim;
}

WallTrim* BreakTrim(WallSideSection* section, int face) {
    return face == 1 ? section->finishes.face1Trim : section->finishes.face2Trim;
}
