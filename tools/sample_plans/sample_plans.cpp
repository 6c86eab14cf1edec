// The sample plans, built with the designs' builder and the wall geometry of the program.
#include "sample_plans/sample_plans.h"

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "example_designs/design_builder.h"
#include "io/symbol_codes.h"

namespace {

// Goes into a door record's optionA when the door swings forward; AddDoor stores 0 for the other
// way.
constexpr int16_t kOpensForward = 4;
// Decks carry this bit in PlanBits, and the builders that add decks set the same bit in the
// design's VisiblePlans.
constexpr uint32_t kDeckPlanBit = 0x40;

// A door on the segment, its leaf opened by `degrees`: forward swings carry the bit that says so,
// as flipping a door sets it.
PlanObject* AddDoor(PlanObject* wall, int segment, int16_t style, float width, float degrees, bool forward,
                    bool flipped) {
    // Style, width and height go in through the spec; the swing and the flip have no place there,
    // so they are written to the opening's record once the door exists.
    OpeningSpec spec;
    spec.style = style;
    spec.width = width;
    spec.height = 80.0f;
    PlanObject* door = AddOpening(wall, ObjectKind::Door, segment, spec);
    if (door) {
        door->PlanBits = wall->PlanBits;  // drawn, as the door tool places it, in its wall's plan
    }
    // A door that could not be made skips this block and is returned as null.
    if (OpeningRecord* record = door ? OpeningRecordOf(door) : nullptr) {
        // The record keeps the angle in radians, so 90 degrees is stored as about 1.571. Wall
        // items use the same field for a distance instead, see BuildSampleSymbols.
        record->swingOrOffset = degrees * kRadiansPerDegreeF;
        record->optionA = forward ? kOpensForward : 0;
        record->flip = flipped ? 1 : 0;
    }
    return door;
}

// Style and height are fixed and only the width varies. Like a door, the window takes its wall's
// plan bits, and null comes back if it could not be added.
PlanObject* AddWindow(PlanObject* wall, int segment, float width) {
    OpeningSpec spec;
    spec.style = 600;
    spec.width = width;
    spec.height = 48.0f;
    PlanObject* window = AddOpening(wall, ObjectKind::Window, segment, spec);
    if (window) {
        window->PlanBits = wall->PlanBits;
    }
    return window;
}

// Segment i starts at point i. A closed wall also has the segment from the last point back to the
// first, so four points give segments 0 to 3; an open wall of four points has only 0 to 2. The
// builders choose the segment for each opening by this count.
PlanObject* Wall(Layer* floor, const std::vector<PlanPointInches>& points, bool closed, bool exterior) {
    WallSpec spec;
    spec.thickness = 6.0f;
    spec.closed = closed;
    spec.subkind = exterior ? kSubkindExteriorWall : 0;
    return AddWall(floor, points, spec);
}

// The walls take their bands and lay out their openings once these are on them, as the wall
// tools leave them.
void Regenerate(std::initializer_list<PlanObject*> walls) {
    // Null entries are passed over, so a builder can hand in what Wall returned without testing
    // it.
    for (PlanObject* wall : walls) {
        if (wall) {
            // The order matters: the wall's own shape first, then the openings fitted to it, and
            // the bounds last so that they are taken from the finished result. An opening added
            // after this call would need the wall regenerated again.
            RegenerateWall(wall);
            FitWallAttachments(wall);
            UpdateObjectBoundsAll(wall);
        }
    }
}

// The point (x, y) is the corner with the smallest coordinates. For example -180, 110, 120, 70
// gives a deck from x -180 to -60 and from y 110 to 180.
PlanObject* AddDeck(Layer* floor, float x, float y, float width, float depth) {
    PlanObject* deck = AddPlainObject(floor, ObjectKind::Deck, {{x, y}, {x + width, y}, {x + width, y + depth}, {x, y + depth}},
                                      true);
    if (deck) {
        deck->PlanBits = kDeckPlanBit;
    }
    return deck;
}

} // namespace

const std::vector<SamplePlan>& SamplePlans() {
    // Built on the first call and kept, so the returned reference stays valid. Entries without a
    // zoom keep 0 and are written at the writer's zoom.
    static const std::vector<SamplePlan> plans = {
        {"house", BuildSampleHouse},
        {"doors", BuildSampleDoorStyles},
        {"floors", BuildSampleFloors},
        {"notes", BuildSampleNotes},
        {"symbols", BuildSampleSymbols, 1.0f},
    };
    return plans;
}

void BuildSampleHouse() {
    Layer* floor = StandardFloor(1);
    // From this order of corners, segment 0 is the back wall at y = -120, 1 the right, 2 the front
    // at y = 120 and 3 the left. Reordering the points would move the doors and windows below to
    // other walls.
    PlanObject* outside = Wall(floor, {{-180, -120}, {180, -120}, {180, 120}, {-180, 120}}, true, true);
    // Its ends lie on the lines of the back and front walls, which splits the house at x = 60 into
    // parts 240 and 120 inches wide.
    PlanObject* inside = Wall(floor, {{60, -120}, {60, 120}}, false, false);
    AddWindow(outside, 0, 48.0f);                          // the back wall, in the middle
    AddDoor(outside, 2, 501, 36.0f, 90.0f, true, false);   // the front door
    AddWindow(outside, 3, 36.0f);                          // the left wall
    AddDoor(outside, 1, 500, 32.0f, 0.0f, false, false);   // a plain door on the right wall
    AddDoor(inside, 0, 501, 30.0f, 90.0f, true, true);     // between the two rooms
    Regenerate({outside, inside});
}

void BuildSampleDoorStyles() {
    Layer* floor = StandardFloor(1);
    constexpr int kStyles = 14;
    constexpr float kSegment = 84.0f;
    std::vector<PlanPointInches> points;
    // Two points more than there are doors: 16 points make 15 segments, 14 for the doors and the
    // last for the window. The wall runs from x = -660 to 600.
    for (int i = 0; i <= kStyles + 1; ++i) {
        points.push_back({-660.0f + kSegment * i, -120.0f});
    }
    PlanObject* styles = Wall(floor, points, false, false);
    for (int i = 0; i < kStyles; ++i) {
        // Segment 0 gets style 500 and segment 13 gets style 513.
        AddDoor(styles, i, (int16_t)(500 + i), 36.0f, 90.0f, true, false);
    }
    AddWindow(styles, kStyles, 48.0f);

    struct Swing {
        int16_t style;
        float degrees;
        bool forward, flipped;
    };
    // Drawn: opened forward, opened the other way by 270, flipped; not drawn: closed, 90 the wrong
    // way, 270 forward. Then the flipped figures of the other styles.
    const Swing swings[] = {{501, 90, true, false}, {501, 270, false, false}, {501, 90, true, true},
                            {501, 0, true, false},  {501, 90, false, false},  {501, 270, true, false},
                            {503, 0, false, true},  {510, 0, false, true},    {511, 0, false, true},
                            {502, 0, false, true}};
    // Counted from the table, so a new row lengthens the wall by itself. The ten rows need 12
    // points, and the wall ends at x = 264.
    const int count = (int)(sizeof swings / sizeof swings[0]);
    points.clear();
    for (int i = 0; i <= count + 1; ++i) {
        points.push_back({-660.0f + kSegment * i, 120.0f});
    }
    PlanObject* cases = Wall(floor, points, false, false);
    for (int i = 0; i < count; ++i) {
        AddDoor(cases, i, swings[i].style, 36.0f, swings[i].degrees, swings[i].forward, swings[i].flipped);
    }
    AddWindow(cases, count, 48.0f);
    Regenerate({styles, cases});
}

void BuildSampleFloors() {
    Document* doc = g_App.currentDocument;
    for (int number = 1; number <= 3; ++number) {
        Layer* floor = StandardFloor(number);
        // Gives -120, 0 and 120 for floors 1, 2 and 3, applied to both x and y. The first floor's
        // block therefore spans x -360 to 0 and the second's -240 to 120.
        const float shift = 120.0f * (number - 2);
        // All three loops are closed, but only the first floor's walls get the exterior subkind.
        PlanObject* walls = Wall(floor, {{-240 + shift, -120 + shift}, {120 + shift, -120 + shift},
                                         {120 + shift, 120 + shift}, {-240 + shift, 120 + shift}},
                                 true, number == 1);
        AddDoor(walls, 2, 501, 36.0f, 90.0f, true, false);
        Regenerate({walls});
        // The deck starts 30 inches to the right of the block's right wall line, which is at 120 +
        // shift.
        AddDeck(floor, 150 + shift, -60 + shift, 120, 96);
        // Must agree with the activeLayer set after the loop, which is also floor 2.
        floor->Active = number == 2 ? 1 : 0;
    }
    if (doc) {
        doc->activeLayer = StandardFloor(2);
        if (doc->settings) {
            // Added to the bits already there, so plans that were visible stay visible.
            doc->settings->VisiblePlans |= kDeckPlanBit;
        }
    }
}

namespace {

constexpr int32_t kFloorPlanBit = 0x2;

// The bounds are updated here, so callers get an object that is already measured, or null, which
// they test before setting more fields.
PlanObject* AddNote(Layer* floor, int16_t kind, const std::vector<PlanPointInches>& points, bool closed) {
    PlanObject* obj = AddPlainObject(floor, kind, points, closed);
    if (obj) {
        obj->PlanBits = kFloorPlanBit;
        UpdateObjectBoundsAll(obj);
    }
    return obj;
}

PlanObject* AddText(Layer* floor, int16_t kind, const char* text, const std::vector<PlanPointInches>& box) {
    PlanObject* obj = AddNote(floor, kind, box, true);
    const DesignSettings* settings = CurrentDesignSettings();
    // The font is taken from the design's settings, so without them the object is returned with
    // neither text nor font.
    if (obj && settings) {
        obj->KindData = CopyText(text, "ObjectText");
        obj->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        if (obj->FontRecord) {
            *obj->FontRecord = settings->TextFont;
            // A negative lfHeight asks Windows for a character height of 16 rather than a cell
            // height. This and the italic flag override whatever the design's text font holds.
            obj->FontRecord->lfHeight = -16;
            obj->FontRecord->lfItalic = 0;
        }
    }
    return obj;
}

} // namespace

void BuildSampleNotes() {
    Layer* floor = StandardFloor(1);
    if (DesignSettings* s = CurrentDesignSettings()) {
        s->DimensionStyle = 5086;
        s->DimensionColor = {0xFFFF, 0, 0};
        s->AutoDimensions = 1;
        // Both bits are needed: the notes belong to the Floor plan, the deck below to the Deck
        // plan.
        s->VisiblePlans |= kFloorPlanBit | kDeckPlanBit;
    }
    // A length dimension 10' long and its twin drawn right to left.
    AddNote(floor, ObjectKind::LengthDimension, {{-180, -80}, {-180, -110}, {-60, -110}, {-60, -80}}, false);
    // The same 120 inches between x = -180 and -60, with the points in reverse order and 60 inches
    // further to the front.
    AddNote(floor, ObjectKind::LengthDimension, {{-60, -20}, {-60, -50}, {-180, -50}, {-180, -20}}, false);
    AddNote(floor, ObjectKind::DiameterDimension, {{10, -100}, {90, -100}}, false);
    AddNote(floor, ObjectKind::LeaderDimension, {{120, -70}, {150, -100}, {190, -100}}, false);
    AddNote(floor, ObjectKind::DimensionLine, {{-180, 10}, {-60, 10}, {-60, 70}}, false);
    if (PlanObject* fence = AddNote(floor, ObjectKind::Fence, {{10, 10}, {90, 10}, {150, 10}, {190, 40}}, false)) {
        // A segment's data sits on the point it starts from, so the second point describes the
        // stretch from x = 90 to 150.
        fence->FirstPoint->Next->SegmentKind = 6;  // the middle segment is a gate
    }
    if (PlanObject* deck = AddDeck(floor, -180, 110, 120, 70)) {
        deck->IntParams[0] = 1;  // its own automatic dimensions on
        // Flags the edges that start at the first two corners: the one along y = 110 and the one
        // along x = -60.
        deck->FirstPoint->SegmentFlags = 1;
        deck->FirstPoint->Next->SegmentFlags = 1;
    }
    if (PlanObject* turned = AddText(floor, ObjectKind::RotatedText, "Turned note", {{20, 130}, {40, 130}, {40, 150}, {20, 150}})) {
        turned->Params[0] = 90;
    }
    if (PlanObject* boxed = AddText(floor, ObjectKind::MultiLineText, "A boxed note that wraps across its box",
                                    {{80, 110}, {190, 110}, {190, 180}, {80, 180}})) {
        boxed->IntParams[0] = 1;  // centred
    }
}

namespace {

// A symbol or accessory on the segment of the wall, `width` along it and `depth` out from it
// (inches), drawn in the Floor plan.
PlanObject* AddWallItem(PlanObject* wall, int segment, int16_t kind, int32_t code, float width, float depth) {
    OpeningSpec spec;
    spec.style = 0;
    spec.width = width;
    // The spec's height carries the depth out from the wall here, not a vertical size.
    spec.height = depth;
    PlanObject* item = AddOpening(wall, kind, segment, spec);
    if (!item) {
        return nullptr;
    }
    item->Subkind = code;
    item->PlanBits = kFloorPlanBit;
    if (OpeningRecord* record = OpeningRecordOf(item)) {
        // A wall symbol is recorded under its symbol code, which has to fit in 16 bits; an
        // accessory is recorded under its object kind.
        record->ownerKind = kind == ObjectKind::WallSymbol ? (int16_t)code : kind;
        record->style = 0;
    }
    return item;
}

} // namespace

void BuildSampleSymbols() {
    Layer* floor = StandardFloor(1);
    if (DesignSettings* s = CurrentDesignSettings()) {
        s->AutoDimensions = 1;
        s->VisiblePlans |= kFloorPlanBit;
    }
    // The open wall along the back, three segments of 8'.
    PlanObject* wall = Wall(floor, {{-144, -120}, {-48, -120}, {48, -120}, {144, -120}}, false, false);
    if (PlanObject* accessory = AddWallItem(wall, 0, ObjectKind::Accessory, 0, 24, 0)) {
        OpeningRecordOf(accessory)->swingOrOffset = 12.0f;  // its depth, inches
    }
    AddWallItem(wall, 1, ObjectKind::WallSymbol, SymbolCode::Receptacle110v, 12, 4);
    if (PlanObject* tub = AddWallItem(wall, 2, ObjectKind::WallSymbol, SymbolCode::BathTub, 72, 30)) {
        // 3 inches is half the 6 inch thickness that Wall sets, so it has to follow if that
        // thickness changes.
        OpeningRecordOf(tub)->swingOrOffset = Du(3);  // its back against the wall's face
    }
    // Comes after the offsets above are set, so that the items are fitted with their final values.
    Regenerate({wall});

    // Site and building items across the middle.
    AddNote(floor, ObjectKind::Plant, {{-150, -60}, {-90, -60}, {-90, 0}, {-150, 0}}, true);
    if (PlanObject* stair = AddNote(floor, ObjectKind::Stairway, {{-30, -10}, {-30, -70}}, false)) {
        stair->Params[0] = 36;
        stair->Params[1] = 7.75f;
        stair->Params[2] = 10;
        stair->Params[4] = 108;
    }
    // A gable roof 70 by 120 inches, its ridge across the middle and a pitch arrow toward each
    // long eave.
    if (PlanObject* roof = AddNote(floor, ObjectKind::Roof, {{0, -85}, {70, -85}, {70, 35}, {0, 35}}, true)) {
        roof->Material = 2;
        roof->LineWidth = 6;
    }
    if (PlanObject* lot = AddNote(floor, ObjectKind::SlopeLot, {{130, -70}, {130, 10}}, false)) {
        // An open path of two points has a single segment, and its values are kept on the first
        // point.
        lot->FirstPoint->SegmentParams[0] = 5;
    }
    if (PlanObject* section = AddNote(floor, ObjectKind::SlopeSection, {{-150, 40}, {-60, 40}}, false)) {
        section->FirstPoint->SegmentParams[0] = 10;
        section->Elevation = 24;
    }

    // Foundation and duct items along the front.
    if (PlanObject* beam = AddNote(floor, ObjectKind::StiffenerBeam, {{-150, 100}, {-60, 100}}, false)) {
        beam->Params[2] = 24;
        beam->Params[3] = 12;
    }
    if (PlanObject* pier = AddNote(floor, ObjectKind::FoundationPier, {{-30, 80}, {-6, 80}, {-6, 104}, {-30, 104}}, true)) {
        // Matches the side of the outline above, which is 24 by 24 inches.
        pier->Params[0] = 24;
    }
    AddNote(floor, ObjectKind::PostTensionStrand, {{30, 130}, {90, 130}}, false);
    AddNote(floor, ObjectKind::FoundationSlope, {{30, 70}, {90, 70}}, false);
    if (PlanObject* duct = AddNote(floor, ObjectKind::AirDuct, {{-30, 150}, {60, 150}}, false)) {
        duct->Params[2] = 10;
        duct->Params[3] = 8;
    }
}

void SetSampleView(float zoom) {
    // Without a current design nothing is changed.
    if (DesignSettings* s = CurrentDesignSettings()) {
        s->PlanZoom = zoom;
        s->PrintZoom = zoom;
        s->GridVisible = 1;
        s->GridEnabled = 1;
        s->GridStyle = 1;
        // Copied from the grid's spacing at this moment, so a later change of the spacing would
        // need this call again to keep the two grids together.
        s->SnapGridX = s->GridSpacingX;
        s->SnapGridZ = s->GridSpacingZ;
    }
}
