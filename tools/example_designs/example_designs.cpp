// The example designs of the estimate, and the small content library they name materials from.
#include "example_designs/example_designs.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "building/rooms/room_sets.h"
#include "content/textures/texture_paths.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/message_box.h"
#include "estimator/design_fields.h"
#include "example_designs/design_builder.h"
#include "example_designs/object_builder.h"

namespace {

// Fills the current design with small scenes whose estimates can be checked by hand, and writes
// the content files that give their materials, paints and plants names. ExampleDesigns pairs a
// name and a description with a builder function; FindExampleDesign looks one up and the caller
// runs its build. The builders put objects on the floors StandardFloor returns, so a current
// design with those floors must exist first. The constants and the plant table are shared by the
// builders and the content writer, which is why numbers and colours have to agree on both sides.
constexpr RGB16 kWhite = {65535, 65535, 65535};
// Paints of the example catalog (category 7), by their 16-bit channels.
constexpr RGB16 kLinenWhite = {250 * 257, 240 * 257, 230 * 257};
// An 8-bit channel times 257 covers the 16-bit range exactly: 255 gives 65535 and 120 gives 30840.
// The 8-bit values repeat those of Exterior.ini in kContent, so change the two together.
constexpr RGB16 kHarborGrey = {120 * 257, 130 * 257, 140 * 257};
// The same number as CatID in the Exterior.ini text of kContent.
constexpr int16_t kExampleCatalog = 7;

// Textures the examples use, named by the example content library.
constexpr int32_t kStucco = 1410;
constexpr int32_t kBrick = 850;
// Also the default edge covering of a RoofSpec, so the hip roof of the house has it without naming
// it.
constexpr int32_t kShingles = 1286;
constexpr int32_t kSiding = 1300;
// Also the default trimTexture of an OpeningSpec.
constexpr int32_t kPineCasing = 2206;
constexpr int32_t kOakTrim = 2207;
constexpr int32_t kCedarDecking = 1525;

constexpr int32_t kWood = FramingFlag::Wood;
constexpr int32_t kLoadBearing = FramingFlag::LoadBearing;
constexpr int32_t kInsulated = FramingFlag::Insulated;

// The garden's plants: library number, common name (as their information files give it), age and
// place.
struct ExamplePlant {
    // Goes to AddPlant and also picks the information file WriteExampleContent writes for the
    // plant.
    int32_t number;
    const char* name;
    int16_t age;
    float x;
    float y;
};
// Rows of one number share one information file, written again for each row, so they must carry
// the same name or the last would win. The maples differ in age: two of 3 and one of 5.
const ExamplePlant kHousePlants[] = {
    {7012, "Red Maple", 3, 800, 300},
    {7012, "Red Maple", 3, 900, 300},
    {7012, "Red Maple", 5, 1000, 300},
    {5010, "Boxwood", 2, 800, 500},
    {3720, "Creeping Thyme", 1, 900, 500},
};

// Replaces the covering of one face and leaves the other as AddWallSide made it. Material 0 means
// that the finish is carried by the colour and the catalog number, not by a texture.
void PaintFace(WallSide* side, int face, RGB16 colour) {
    SetFaceCovering(side, face, 0, colour, -1, kExampleCatalog);
}

// Every segment of the wall gets a side with the covering given (both faces).
void DressWall(PlanObject* wall, int segments, int32_t material) {
    // The count must fit the wall: an open wall has one segment fewer than its points, a closed
    // one as many. The open partition of three points passes 2, the closed second-floor wall of
    // four points passes 4.
    for (int i = 0; i < segments; i++) {
        AddWallSide(wall, i, material, kWhite);
    }
}

// The 150 sq ft perimeter is the uncounted case: the first floor must still come to 1200 sq ft,
// not 1350.
void SquareFootage() {
    AddPerimeter(StandardFloor(1), 1200, true, 0, 0);
    AddPerimeter(StandardFloor(1), 150, false, 0, 0);
    AddPerimeter(StandardFloor(2), 800, true, 0, 0);
}

// The lengths show that rounding up happens for each duct: 10.2 and 4.5 ft become 11 and 5,
// together 16, while their sum of 14.7 would give 15. Both ducts have the same section, so they
// can share a line.
void DuctsAndStrands() {
    for (float feet : {10.2f, 4.5f}) {
        PlanObject* duct = AddPlainObject(StandardFloor(1), ObjectKind::AirDuct, {{0, 0}, {feet * 12, 0}}, false);
        duct->Params[0] = 12;
        duct->Params[1] = 6;
    }
    for (int i = 0; i < 3; i++) {
        // The strands are all 240 inches long and lie 48 inches apart, so they differ in place
        // alone.
        AddPlainObject(StandardFloor(1), 116, {{0, 48.0f * i}, {240, 48.0f * i}}, false);
    }
}

void FramingSupports() {
    Layer* floor = StandardFloor(1);
    AddFramingColumn(floor, 0, 0, 10, 96, 0);
    // Two steel columns alike in size and flags, beside the thicker one without flags, give the
    // estimate both a repeated and a single column.
    AddFramingColumn(floor, 120, 0, 6, 96, FramingFlag::ColumnSteel);
    AddFramingColumn(floor, 240, 0, 6, 96, FramingFlag::ColumnSteel);
    AddFramingBeam(floor, {0, 0}, {240, 0}, 8, 12, FramingFlag::BeamBuiltUp);
    // The numbers after the 240 by 144 inch rectangle are the spacing of 16 and the joist size of
    // 10.
    AddFloorJoists(floor, 0, 0, 240, 144, 16, 10, FramingFlag::Wood | FramingFlag::Joists | FramingFlag::RimJoist);
}

// The plan is 480 by 360 inches, or 1200 sq ft. A pitch of 6 in 12 stretches it by the square root
// of 1.25 to about 1342 sq ft, 13.4 squares of 100 sq ft, which round up to 14. The skylight's 8
// sq ft are too few to change that.
void GableRoof() {
    RoofSpec spec;
    spec.edgeTexture = kShingles;
    PlanObject* roof = AddRoof(StandardFloor(2), 0, 0, 480, 360, spec);
    AddSkylight(roof, 800, 24, 48);
}

// The panels measure 100 and 50 sq ft in plan and lie apart; sharing one covering is what brings
// them into one line.
void FreehandRoofs() {
    AddFreehandRoof(StandardFloor(2), 0, 0, 120, 120, kShingles);
    AddFreehandRoof(StandardFloor(2), 240, 0, 120, 60, kShingles);
}

// A segment of 120 by 96 inches is 80 sq ft. The concrete wall has the same face and, 8 inches
// thick, holds 53.3 cu ft or 1.98 cu yd, rounded up to 2.
void BlockAndConcreteWalls() {
    WallSpec block;
    block.thickness = 8;
    block.framing = FramingFlag::Block;
    AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {240, 0}}, block);
    // Copied from the block wall so that the thickness of 8 carries over; the volume depends on
    // it.
    WallSpec concrete = block;
    concrete.framing = FramingFlag::Concrete;
    AddWall(StandardFloor(1), {{0, 120}, {120, 120}}, concrete);
}

// Two segments of 10 by 8 ft, counted on both faces, make 4 times 80 or 320 sq ft. The height of 8
// ft is the WallSpec default.
void Drywall() {
    AddWall(StandardFloor(1), {{0, 0}, {120, 0}, {240, 0}}, WallSpec{});
}

void WallFaces() {
    PlanObject* flat = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, WallSpec{});
    WallSpec gable;
    gable.topShape = 1;
    // Equal pitches of 12 in 12 meet over the middle of the 120-inch wall, 60 inches up. The
    // triangle adds 120 x 60 / 2 = 3600 sq in, or 25 sq ft, to the 80 sq ft below it, which gives
    // the 105 of the description.
    gable.pitchA = gable.pitchB = 12;
    gable.heightC = 96;
    PlanObject* peaked = AddWall(StandardFloor(1), {{0, 120}, {120, 120}}, gable);
    DressWall(flat, 1, kStucco);
    DressWall(peaked, 1, kStucco);
}

// 200 sq ft at 4 inches is 66.7 cu ft, or 2.47 cu yd, rounded up to 3.
void PerimeterSlab() {
    AddPerimeter(StandardFloor(1), 200, true, FramingFlag::Concrete, 4);
}

void PerimeterSlabMetric() {
    // Set before anything is built, so that whatever the builders convert with Du comes out in
    // metric units. The slab's 66.7 cu ft are 1.89 cu m, rounded up to 2.
    CurrentDesignSettings()->UnitSystem = kUnitSystemMetric;
    AddPerimeter(StandardFloor(1), 200, true, FramingFlag::Concrete, 4);
}

// The 36-inch door takes 3 ft out of the 12 ft wall, leaving 9 ft of trim on a face and 18 ft on
// both.
void BaseTrim() {
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {144, 0}}, WallSpec{});
    OpeningSpec door;
    door.style = 501;
    door.width = 36;
    door.height = 80;
    AddOpening(wall, 16, 0, door);
    WallSide* side = AddWallSide(wall, 0, kStucco, kWhite);
    for (int face = 1; face <= 2; face++) {
        // AddWallSide starts both faces without base trim, so the flags and the material have to
        // be set on each.
        FaceTrim(side, face)->profileFlag1 = 3 + 16;
        FaceTrim(side, face)->trimMaterials[kTrimBase] = kOakTrim;
    }
}

// The wainscot covers the lower 36 of 96 inches, so the face's own covering keeps 60 inches over
// 10 ft, or 50 sq ft. The other face has none and keeps its full 80 sq ft.
void Wainscot() {
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {120, 0}}, WallSpec{});
    WallSide* side = AddWallSide(wall, 0, kStucco, kWhite);
    // A different finish on the end face keeps the two areas from falling together under one
    // covering.
    PaintFace(side, 2, kLinenWhite);
    FaceTrim(side, 1)->profileFlag1 = 2048 + 4096;
    FaceTrim(side, 1)->trimMaterials[kTrimWainscot] = kOakTrim;
}

void WindowsAndDoors() {
    WallSpec spec;
    spec.framing = kWood | kLoadBearing;
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {240, 0}, {480, 0}}, spec);
    OpeningSpec window;
    // A trimWidth of 0, the default, means no trim, so the width is what brings trim into the
    // estimate.
    window.trimWidth = 3.5f;
    AddOpening(wall, 17, 0, window);
    OpeningSpec door;
    door.style = 508;
    door.width = 36;
    door.height = 80;
    door.trimWidth = 3.5f;
    // The door goes on the second segment; openings are centred on their segment, so on the first
    // it would land on the window.
    AddOpening(wall, 16, 1, door);
}

// The segments are 20 and 10 ft long, so it shows in the estimate that the line stands for the
// first one.
void RetainingWall() {
    WallSpec spec;
    spec.thickness = 8;
    spec.height = 36;
    spec.planBits = 128;
    AddWall(StandardFloor(1), {{0, 0}, {240, 0}, {240, 120}}, spec);
}

void Cabinets() {
    for (int i = 0; i < 2; i++) {
        // The heights 34.5 and 1.5 add up to the 36 inches of the description. Two calls with
        // equal values make two cabinets that differ in nothing the estimate could split them by.
        AddDesignerCabinet(StandardFloor(1), DesignerCabinet(4000, 24, 34.5f, 24, 30, 12, 1.5f, 4017));
    }
    AddDesignerCabinet(StandardFloor(1), DesignerCabinet(4002, 36, 34.5f, 24, 30, 12, 1.5f, 0));
    CabinetSpec sink;
    sink.appliance = 4039;
    sink.outdoor = true;
    sink.width = 36;
    AddIslandCabinet(StandardFloor(1), 0, 120, sink);
}

// The symbols sit on three separate walls, so the single line of 3 shows that equal symbols are
// added up across walls.
void Receptacles() {
    for (int i = 0; i < 3; i++) {
        PlanObject* wall = AddWall(StandardFloor(1), {{0, 120.0f * i}, {240, 120.0f * i}}, WallSpec{});
        AddWallSymbol(wall, 0, 55, 4, 2);
    }
}

void Pool() {
    PoolSpec pool;
    pool.copingThickness = 2;
    pool.copingTexture = kStucco;
    AddPool(StandardFloor(1), pool);
}

void PoolMetric() {
    // Must come before Pool, which builds its objects in the units then in force.
    CurrentDesignSettings()->UnitSystem = kUnitSystemMetric;
    Pool();
}

// A round pier 24 inches across and 48 deep holds 12.57 cu ft. Three make 37.7 cu ft or 1.4 cu yd,
// rounded up to 2; the deck's six make 2.8, rounded up to 3. The rounding is of the sum, since
// single piers rounded up would give 3 and 6.
void Piers() {
    for (int i = 0; i < 3; i++) {
        PlanObject* pier = AddPlainObject(StandardFloor(1), ObjectKind::FoundationPier, {{48.0f * i, 0}}, false);
        pier->Params[0] = 24;
        pier->Params[1] = 48;
    }
    DeckSpec spec;
    // Six corners, because the deck's pier count of six follows from its points.
    PlanObject* deck = AddDeck(StandardFloor(1), {{0, 0}, {100, 0}, {150, 50}, {100, 100}, {0, 100}, {-50, 50}}, spec);
    deck->FramingFlags = FramingFlag::PostPiers;
    // The deck keeps the size of its piers in its framing values: width in 3 and depth in 4, the
    // same 24 and 48 as the loose piers above.
    deck->Framing[3] = 24;
    deck->Framing[4] = 48;
}

// A 20 by 10 foot deck, 2 feet high, whose first edge has a railing, a post and skirting, and a
// 4-foot step of 30 inches' rise with railings on both sides.
void DeckWithSteps() {
    DeckSpec spec;
    PlanObject* deck = AddDeck(StandardFloor(1), {{0, 0}, {240, 0}, {240, 120}, {0, 120}}, spec);
    // Flags on a point apply to the edge that starts there, so this dresses the first edge alone.
    // DeckSpec's sideFlags, used for the house, set the sides through AddDeck instead.
    deck->FirstPoint->SegmentFlags = kDeckSideRailing | kDeckSideSkirting | kDeckPointPost;
    SetMaterialSlot(deck, 1, SlotSpec{kCedarDecking});
    SetMaterialSlot(deck, 2, SlotSpec{kPineCasing});
    AddDeckStep(deck, 0, 48, 30, true, true);
}

// 20 by 20 ft at 4 inches is 133.3 cu ft, or 4.94 cu yd, rounded up to 5.
void ConcreteFloor() {
    PlanObject* floor = AddFloor(StandardFloor(1), ObjectKind::Floor, 0, {{0, 0}, {240, 0}, {240, 240}, {0, 240}}, 4);
    floor->FramingFlags = FramingFlag::Concrete;
    SetMaterialSlot(floor, 1, SlotSpec{kStucco});
}

StairSpec RailedStairs() {
    StairSpec spec;
    spec.leftRailing = spec.rightRailing = true;
    return spec;
}

// 108 inches in 14 spread risers along a 20-foot path, railings on both sides.
void Staircase() {
    // Rise and riser count come from StairSpec's defaults; 108 inches over 14 risers makes each
    // 7.71 inches high.
    PlanObject* stairs = AddStaircase(StandardFloor(1), {{0, 0}, {240, 0}}, RailedStairs());
    // Neighbouring slots get different materials, so a part listed with the wrong slot's material
    // shows up in the estimate.
    SetMaterialSlot(stairs, 1, SlotSpec{kPineCasing});
    SetMaterialSlot(stairs, 2, SlotSpec{kOakTrim});
    SetMaterialSlot(stairs, 3, SlotSpec{kPineCasing});
    SetMaterialSlot(stairs, 4, SlotSpec{kOakTrim});
}

// 122 inches is 10.17 ft, rounded up to 11. At a spacing of 4 inches it takes 30.5 balusters,
// rounded up to 31.
void Railings() {
    PlanObject* railing = AddRailing(StandardFloor(1), {{0, 0}, {122, 0}}, 36, 4, 802);
    SetMaterialSlot(railing, 1, SlotSpec{kPineCasing});
    // Runs to the last point as well, so both ends of the railing have a post.
    for (PathPoint* p = railing->FirstPoint; p; p = p->Next) {
        p->SegmentFlags = kDeckPointPost;
    }
}

// 240 inches in spans of 96 is 2.5, so three spans and 4 posts. The posts, 4 inches wide, take 16
// inches and leave 224, or 18.67 ft, rounded up to 19.
void CustomFence() {
    FenceSpec spec;
    spec.style = 704;
    spec.spanLength = 96;
    spec.postWidth = 4;
    AddFence(StandardFloor(1), {{0, 0}, {240, 0}}, spec);
}

// The house: a first floor on a slab, a framed second floor under two roofs, a deck, a garden,
// and one object of every other kind the estimate run hands to a calculator.
void HouseFirstFloor() {
    Layer* floor = StandardFloor(1);
    WallSpec exterior;
    // Closing the four points adds a fourth segment from the last back to the first; segments 0 to
    // 3 are used below.
    exterior.closed = true;
    exterior.subkind = 54;
    exterior.allowance = 0.5f;
    exterior.framing = kWood | kLoadBearing | kInsulated;
    PlanObject* walls = AddWall(floor, {{0, 0}, {480, 0}, {480, 360}, {0, 360}}, exterior);
    OpeningSpec front;
    front.style = 508;
    front.width = 36;
    front.height = 80;
    front.trimWidth = 3.5f;
    front.trimTexture = kPineCasing;
    AddOpening(walls, 16, 0, front);
    OpeningSpec window;
    window.trimWidth = 3.5f;
    window.trimTexture = kPineCasing;
    window.texture = kBrick;
    AddOpening(walls, 17, 1, window);
    AddOpening(walls, 17, 3, window);
    // Both variants start from the plain window and so share its trim and brick material; the bay
    // is copied from it too, not from the casement, and keeps the double-hung pair.
    OpeningSpec casement = window;
    casement.sashA = 1;
    casement.width = 24;
    AddOpening(walls, 17, 2, casement);
    OpeningSpec bay = window;
    bay.style = 626;
    bay.name = "Bay Unit";
    bay.width = 72;
    AddOpening(walls, 17, 2, bay);
    // On the walls: electrical, security, automation, sound and plumbing symbols, a niche and the
    // kitchen's wall cabinet.
    for (int32_t code : {55, 55, 73, 74, 86, 249, 256, 248, 90}) {
        AddWallSymbol(walls, 3, code, 4, 2);
    }
    AddWallSymbol(walls, 2, 95, 60, 32);
    AddWallSymbol(walls, 2, 91, 24, 18, "Farmhouse", 196);
    OpeningSpec niche;
    niche.style = 0;
    niche.width = 24;
    niche.height = 12;
    niche.name = "Recessed Niche";
    // A niche is placed like a door or window, by the same function with another kind.
    AddOpening(walls, ObjectKind::Accessory, 3, niche);
    CabinetSpec upper;
    upper.type = 4002;
    upper.width = 30;
    AddWallCabinet(walls, 0, upper);
    for (int i = 0; i < 4; i++) {
        WallSide* side = AddWallSide(walls, i, kSiding, kWhite);
        // Repaints the start face alone, so the walls have siding on one face and paint on the
        // other.
        PaintFace(side, 1, kLinenWhite);
        FaceTrim(side, 1)->profileFlag1 = 3 + 16;
        FaceTrim(side, 1)->profileFlag2 = 3 + 64;
        FaceTrim(side, 1)->trimMaterials[kTrimBase] = kOakTrim;
    }
    // The kitchen side of the first wall: wainscot from a break, paneling on the far end.
    WallSide* kitchen = FindWallSide(floor->Rooms, WallPointAt(walls, 0)->Link1);
    // Breaks copy the side's finishes when they are added, so the loop above has to paint the side
    // first. Finish this break before adding the next: that call can move it and leave the pointer
    // stale.
    WallSideSection* wainscot = AddSideBreak(kitchen, 240, 1);
    BreakTrim(wainscot, 1)->profileFlag1 = 3 + 16 + 2048 + 8192;
    SetBreakCovering(wainscot, 1, 0, kHarborGrey, -1, kExampleCatalog);
    // The side is 480 inches long, so its start face now reads plain from 0 to 240, wainscot to
    // 400 and paneling for the last 80. This break keeps the linen white copied from the side, not
    // the grey of the break before it.
    WallSideSection* library = AddSideBreak(kitchen, 400, 1);
    BreakTrim(library, 1)->profileFlag1 = 4 + 512;

    WallSpec interior;
    interior.framing = kWood;
    // The ends touch the first and second exterior walls, so the partition closes off a corner of
    // the house.
    PlanObject* partition = AddWall(floor, {{240, 0}, {240, 240}, {480, 240}}, interior);
    OpeningSpec hall;
    hall.style = 501;
    hall.width = 32;
    hall.height = 80;
    hall.trimWidth = 2.5f;
    AddOpening(partition, 16, 0, hall);
    DressWall(partition, 2, kStucco);

    WallSpec garden;
    garden.thickness = 8;
    garden.framing = FramingFlag::Block;
    AddWall(floor, {{-240, -120}, {-240, 120}}, garden);
    // This and the next two specs are copies of the garden wall and keep its thickness of 8. The
    // retaining wall also keeps the block framing.
    WallSpec foundation = garden;
    foundation.framing = FramingFlag::Concrete;
    AddWall(floor, {{-120, -120}, {-120, 120}}, foundation);
    WallSpec foam = garden;
    foam.framing = FramingFlag::Foam;
    AddWall(floor, {{-360, -120}, {-360, 120}}, foam);
    WallSpec retaining = garden;
    retaining.height = 36;
    retaining.planBits = 128;
    AddWall(floor, {{-480, -240}, {480, -240}}, retaining);

    // Matches the exterior walls: 480 by 360 inches is 1200 sq ft.
    AddPerimeter(floor, 1200, true, FramingFlag::Concrete, 4);
    AddPerimeter(floor, 200, false, 0, 0);

    PlanObject* slab = AddPlainObject(floor, ObjectKind::Floor, {{0, 0}, {480, 0}, {480, 360}, {0, 360}}, true);
    slab->Params[2] = 4;
    slab->FramingFlags = FramingFlag::Concrete;
    PlanObject* patio = AddPlainObject(floor, ObjectKind::Floor, {{0, 360}, {240, 360}, {240, 480}, {0, 480}}, true);
    patio->Subkind = 226;
    // The patio has the slab's thickness in the same parameter but no concrete flag, so the two
    // floors differ in framing as well as subkind.
    patio->Params[2] = 4;
    PlanObject* hole = AddPlainObject(floor, ObjectKind::Cutout, {{24, 24}, {72, 24}, {72, 72}, {24, 72}}, true);
    hole->Params[2] = 10;
    hole->FramingFlags = FramingFlag::RimJoist | kWood;
    AddFramingColumn(floor, 240, 180, 6, 96, FramingFlag::ColumnWood);
    AddFramingBeam(floor, {0, 180}, {240, 180}, 6, 12, FramingFlag::BeamLvl);
    PlanObject* pier = AddPlainObject(floor, ObjectKind::FoundationPier, {{120, 120}}, false);
    pier->Params[0] = 12;
    pier->Params[1] = 36;
    AddPlainObject(floor, 116, {{0, 120}, {480, 120}}, false);
    PlanObject* duct = AddPlainObject(floor, ObjectKind::AirDuct, {{0, 200}, {300, 200}}, false);
    duct->Params[0] = 12;
    duct->Params[1] = 8;

    // The kitchen: two dishwasher cabinets and a corner cabinet by the cabinet designer, an island.
    for (int i = 0; i < 2; i++) {
        AddDesignerCabinet(floor, DesignerCabinet(4000, 24, 34.5f, 24, 30, 12, 1.5f, 4017));
    }
    AddDesignerCabinet(floor, DesignerCabinet(4003, 36, 34.5f, 36, 30, 12, 1.5f, 0));
    CabinetSpec island;
    island.type = 4004;
    island.width = 48;
    island.depth = 36;
    AddIslandCabinet(floor, 300, 300, island);
    // Fixtures standing on floors and hanging from ceilings.
    for (int32_t code : {79, 79, 88, 98, 121, 229, 240}) {
        AddSymbolGroup(floor, 100, 100, code);
    }
    AddSymbolGroup(floor, 120, 100, 98, 196, "Tankless");
    AddLibraryObject(floor, 100, 300, "Hall Table");
    // Repeats the name of the single library object, so the estimate meets it both on its own and
    // as a group.
    AddNamedGroup(floor, "Hall Table", ObjectKind::LibraryObject);
    AddNamedGroup(floor, "Scanned Statue", ObjectKind::Polygon, kSubkindImportedMesh);
    AddNamedGroup(floor, "Hearth", ObjectKind::LibraryObject, 111);

    // The stairs to the second floor, skirted, with railings on both sides.
    StairSpec stairSpec;
    stairSpec.leftRailing = stairSpec.rightRailing = true;
    stairSpec.skirting = true;
    // The middle point turns the path, giving two runs of 100 and 200 inches.
    PlanObject* stairs = AddStaircase(floor, {{260, 20}, {260, 120}, {460, 120}}, stairSpec);
    SetMaterialSlot(stairs, 1, SlotSpec{kPineCasing});
    SetMaterialSlot(stairs, 2, SlotSpec{kOakTrim});
    SetMaterialSlot(stairs, 3, SlotSpec{kPineCasing});
    SetMaterialSlot(stairs, 4, SlotSpec{kOakTrim});
    PlanObject* railing = AddRailing(floor, {{260, 340}, {340, 340}, {400, 300}}, 36, 4, 802);
    SetMaterialSlot(railing, 1, SlotSpec{kOakTrim});
    // Marks the first point alone, unlike the Railings example, which marks them all.
    railing->FirstPoint->SegmentFlags = kDeckPointPost;
    // Rooms in the order of their areas, smallest first, as a room set keeps them.
    AddRoom(floor, 240, true, false, 0.75f)->floorFinish.material = kOakTrim;
    AddRoom(floor, 360, true, true, 0.75f);
}

void HouseSecondFloor() {
    Layer* floor = StandardFloor(2);
    WallSpec exterior;
    exterior.closed = true;
    exterior.subkind = 54;
    exterior.allowance = 0.5f;
    exterior.framing = kWood | kInsulated;
    PlanObject* walls = AddWall(floor, {{0, 0}, {360, 0}, {360, 240}, {0, 240}}, exterior);
    // A gable end and a shed wall.
    PathPoint* gable = WallPointAt(walls, 1);
    // A WallSpec gives all segments one top, so single tops are set on the points after the wall
    // is made. Over this 240-inch segment a pitch of 6 from both ends rises 60 inches and adds a
    // triangle of 50 sq ft to a face.
    gable->SegmentInt = 1;
    gable->SegmentParams[1] = gable->SegmentParams[2] = 6;
    gable->SegmentParams[3] = 96;
    PathPoint* shed = WallPointAt(walls, 3);
    shed->SegmentInt = 2;
    // A shed top has a single pitch: 4 in 12 along 240 inches climbs 80 inches.
    shed->SegmentParams[1] = 4;
    OpeningSpec window;
    window.trimWidth = 3.5f;
    window.trimTexture = kPineCasing;
    AddOpening(walls, 17, 0, window);
    AddOpening(walls, 17, 2, window);
    DressWall(walls, 4, kSiding);
    // The area of the walls above: 360 by 240 inches is 600 sq ft.
    AddPerimeter(floor, 600, true, FramingFlag::AutoUpdate | FramingFlag::Joists | kWood, 0);

    RoofSpec gableRoof;
    gableRoof.edgeTexture = kShingles;
    // Overhangs the walls by 12 inches on all sides, hence 24 more than their 360 by 240.
    PlanObject* roof = AddRoof(floor, -12, -12, 384, 264, gableRoof);
    AddSkylight(roof, 800, 24, 48);
    AddSkylight(roof, 801, 24, 24);
    AddDormerCutout(roof, 120, 24, 48, 60);
    RoofSpec hip;
    hip.shape = 1;
    hip.pitch = 8;
    // Rafters take the place of the trusses that a RoofSpec has by default.
    hip.framing = kWood | FramingFlag::Rafters;
    AddRoof(floor, 0, 300, 240, 144, hip);
    AddFreehandRoof(floor, 400, 0, 120, 96, kShingles);
    AddFloorJoists(floor, 0, 0, 360, 240, 16, 10, kWood | FramingFlag::Joists | FramingFlag::RimJoist);
    AddRoom(floor, 300, true, true, 0.75f);
}

// The deck on piers with railed, skirted sides, its steps and stairs, and the garden: a pool, a
// path, edging, fences with gates, beds of plants and sprinklers on the lot.
void HouseOutside() {
    Layer* floor = StandardFloor(1);
    DeckSpec deckSpec;
    deckSpec.sideFlags = kDeckSideRailing | kDeckSideSkirting | kDeckPointPost;
    PlanObject* deck = AddDeck(floor, {{480, 0}, {720, 0}, {720, 240}, {480, 240}}, deckSpec);
    SetMaterialSlot(deck, 1, SlotSpec{kCedarDecking});
    SetMaterialSlot(deck, 2, SlotSpec{kPineCasing});
    deck->Material = kSiding;
    deck->FramingFlags = kWood | FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Decking |
                         FramingFlag::PostPiers;
    // 2x8 joists 16 in apart across the deck, 5 1/2 in boards along it, piers 12 in wide, 36 deep.
    deck->Framing[0] = 16;
    deck->Framing[1] = 8;
    deck->Framing[2] = 5.5f;
    deck->Framing[3] = 12;
    deck->Framing[4] = 36;
    deck->FramingSizes[0] = 90;
    deck->FramingSizes[1] = 0;
    // The side against the house has neither railing nor skirting.
    WallPointAt(deck, 3)->SegmentFlags = 0;
    // The number after the deck is the edge, counted from 0; these steps leave by two different
    // edges, away from the house side.
    AddDeckStep(deck, 1, 48, 24, true, true);
    AddDeckStep(deck, 2, 36, 10, false, false);
    StairSpec deckStairs;
    deckStairs.planBits = 64;
    // The deck's height of 2 feet, which comes from DeckSpec's default; the two have to stay equal
    // for the stairs to reach it.
    deckStairs.totalRise = 24;
    deckStairs.rightRailing = true;
    PlanObject* stairs = AddStaircase(floor, {{600, 240}, {600, 330}}, deckStairs);
    SetMaterialSlot(stairs, 2, SlotSpec{kCedarDecking});

    PoolSpec pool;
    pool.x = 800;
    pool.y = 600;
    pool.width = 240;
    pool.length = 360;
    // Negative, as the pool goes down from the ground. 240 by 360 by 60 inches is 3000 cu ft,
    // about 22,400 gallons.
    pool.depth = -60;
    pool.copingThickness = 2;
    pool.copingTexture = kStucco;
    pool.accessory = "Diving Board";
    AddPool(floor, pool);

    AddPlainObject(floor, ObjectKind::PropertyLine, {{-600, -600}, {1200, -600}, {1200, 1200}, {-600, 1200}}, true);
    PlanObject* path = AddPlainObject(floor, ObjectKind::Pathway, {{240, 480}, {240, 900}}, false);
    path->LineWidth = 48;
    path->IntParams[1] = 1;
    // Paths, edging, fences and fills take their covering on the first point, whereas the deck
    // above has one on the object itself.
    path->FirstPoint->Material = kBrick;
    AddPlainObject(floor, ObjectKind::Edging, {{0, 500}, {200, 500}}, false)->FirstPoint->Material = kBrick;
    PlanObject* border = AddPlainObject(floor, ObjectKind::Edging, {{0, 560}, {200, 560}}, false);
    // This edging is given a subkind and a text in place of a material, the named counterpart to
    // the brick one above.
    border->Subkind = 196;
    border->Text1 = CopyPaddedText("Scalloped Stone", "PlanObject.Text");
    FenceSpec privacy;
    // Gates are given by segment: segment 1 runs from x 300 to 336, a 36-inch opening. The iron
    // fence below has its gate the same way, from y 400 to 436.
    privacy.gates = {1};
    AddFence(floor, {{-600, 1100}, {300, 1100}, {336, 1100}, {1200, 1100}}, privacy)->FirstPoint->Material = kSiding;
    FenceSpec custom;
    custom.style = 704;
    custom.spanLength = 96;
    custom.gates = {1};
    PlanObject* iron = AddFence(floor, {{-600, -500}, {-600, 400}, {-600, 436}, {-600, 1000}}, custom);
    SetMaterialSlot(iron, 1, SlotSpec{kPineCasing});
    SetMaterialSlot(iron, 3, SlotSpec{kOakTrim});
    AddPlainObject(floor, ObjectKind::FillRegion, {{600, 600}, {700, 600}, {700, 900}, {600, 900}}, true)
        ->FirstPoint->Material = kStucco;
    AddPlainObject(floor, ObjectKind::GroundFill, {{-500, 600}, {-200, 600}, {-200, 900}, {-500, 900}}, true);
    for (const ExamplePlant& plant : kHousePlants) {
        AddPlant(floor, plant.x, plant.y, plant.number, plant.age, plant.name);
    }
    for (float x : {700.0f, 800.0f, 900.0f}) {
        AddPlainObject(floor, ObjectKind::SprinklerHead, {{x, 400}}, false);
    }
    AddSymbolGroup(floor, 900, 400, 246);
}

// HouseOutside builds on the first floor again, so that floor holds the objects of two of these
// functions.
void House() {
    HouseFirstFloor();
    HouseSecondFloor();
    HouseOutside();
}

// The path is relative to the content folder. The text is measured with strlen when written, so it
// cannot hold a zero byte.
struct ContentFile {
    const char* path;
    const char* text;
};

// PaintCat.ini leads to the Exterior folder, whose file gives the catalog number and the two
// paints by colour. The QTI files name the textures behind the constants at the top.
const ContentFile kContent[] = {
    {"PaintCat.ini", "[Paint]\r\n1Paint=Exterior\r\n1PaintDirectory=Exterior\r\n"},
    {"Paint\\Exterior\\Exterior.ini",
     "[CategoryInfo]\r\nCatID=7\r\n[PaintInfo]\r\n"
     "Red-1=250\r\nGreen-1=240\r\nBlue-1=230\r\nName-1=Linen White\r\n"
     "Red-2=120\r\nGreen-2=130\r\nBlue-2=140\r\nName-2=Harbor Grey\r\n"},
    {"TEXTURES\\STUCCO\\STUCCO11.QTI", "[Description]\r\nName=Stucco Beige\r\n"},
    {"TEXTURES\\BRICK\\BRICK1.QTI", "[Description]\r\nName=Red Brick\r\n"},
    {"TEXTURES\\ROOFING\\ROOF37.QTI", "[Description]\r\nName=Asphalt Shingles\r\n"},
    {"TEXTURES\\SIDING\\SIDING1.QTI", "[Description]\r\nName=Lap Siding\r\n"},
    {"TEXTURES\\WOOD\\WOOD7.QTI", "[Description]\r\nName=Pine Casing\r\n"},
    {"TEXTURES\\WOOD\\WOOD8.QTI", "[Description]\r\nName=Oak Trim\r\n"},
    {"TEXTURES\\DECK\\DECK1.QTI", "[Description]\r\nName=Cedar Decking\r\n"},
};

// Answers IDOK whatever buttons were asked for, so a run never stops to wait for a user.
int PrintMessage(HWND, const char* text, const char* caption, UINT) {
    fprintf(stderr, "%s: %s\n", caption, text);
    return IDOK;
}

bool CreateFolders(const std::string& path) {
    for (size_t slash = path.find('\\', 3); slash != std::string::npos; slash = path.find('\\', slash + 1)) {
        // The result is ignored because the call also fails for a folder that exists already; a
        // folder that is really missing makes CreateFileA fail later.
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
    }
    return true;
}

} // namespace

// The table is built on the first call and lives until the program ends, so pointers into it stay
// valid. The numbers in the descriptions are results of the builders' sizes and have to be worked
// out again when those change.
const std::vector<ExampleDesign>& ExampleDesigns() {
    static const std::vector<ExampleDesign> examples = {
        {"square-footage", "floor areas inside counted wall perimeters, 1200 and 800 sq ft", SquareFootage},
        {"ducts-and-strands", "ducts of 10.2 and 4.5 ft (16 ft), three strands of one length", DuctsAndStrands},
        {"framing-supports", "support columns and a beam, a floor-joist object", FramingSupports},
        {"gable-roof", "a 40 by 30 ft gable of pitch 6 with a skylight: 14 squares", GableRoof},
        {"freehand-roofs", "two freehand panels of one covering in one line", FreehandRoofs},
        {"block-and-concrete-walls", "block segments of 80 sq ft, a concrete wall of 2 cu yd", BlockAndConcreteWalls},
        {"drywall", "an interior wall of two 10 ft segments: 320 sq ft of drywall", Drywall},
        {"wall-faces", "a flat face of 80 sq ft and a gable face of 105 sq ft", WallFaces},
        {"perimeter-slab", "a 200 sq ft slab 4 in thick: 3 cu yd", PerimeterSlab},
        {"perimeter-slab-metric", "the same slab in a metric design: 2 cu m", PerimeterSlabMetric},
        {"base-trim", "4 in base trim on both faces of a 12 ft wall with a 3 ft door: 18 ft", BaseTrim},
        {"wainscot", "36 in wainscot on one face: its covering 50 sq ft, the other face 80", Wainscot},
        {"windows-and-doors", "a 3 by 4 ft window with 29.8 ft of trim, a door, their headers", WindowsAndDoors},
        {"retaining-wall", "one line for the first segment of a retaining wall", RetainingWall},
        {"cabinets", "two designer dishwasher cabinets 36 in high, a base with top, an outdoor sink", Cabinets},
        {"receptacles", "a receptacle on each of three walls: one line of 3", Receptacles},
        {"pool", "a 5 by 5 ft pool a foot deep: 187 gallons, its coping", Pool},
        {"pool-metric", "the same pool in a metric design: 709 litres", PoolMetric},
        {"piers", "three 24 by 48 in piers (2 cu yd), a deck on six piers (3 cu yd)", Piers},
        {"deck-with-steps", "a step of 3 risers of 8 in, 32 balusters beside it", DeckWithSteps},
        {"concrete-floor", "a 400 sq ft floor 4 in thick: a 5 cu yd slab", ConcreteFloor},
        {"staircase", "14 steps of 4.431 sq ft, 23.33 ft of railing, 56 balusters, 4 posts", Staircase},
        {"railings", "a railing of 10 ft 2 in: 11 ft, 31 balusters", Railings},
        {"custom-fence", "a 20 ft custom fence with 8 ft spans: 4 posts, 19 ft", CustomFence},
        {"house", "a house with an object of every kind", House},
    };
    return examples;
}

// Compares the whole name, case included. Null is an ordinary answer: dump_estimate then takes the
// argument for a file.
const ExampleDesign* FindExampleDesign(const std::string& name) {
    for (const ExampleDesign& example : ExampleDesigns()) {
        if (name == example.name) {
            return &example;
        }
    }
    return nullptr;
}

static bool WriteContentFile(const std::string& path, const char* text) {
    CreateFolders(path);
    // CREATE_ALWAYS replaces an earlier file, so the content can be written again into the same
    // folder.
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const DWORD size = (DWORD)strlen(text);
    // A short write counts as a failure too, and the handle is closed either way.
    const bool ok = WriteFile(handle, text, size, &written, nullptr) && written == size;
    CloseHandle(handle);
    return ok;
}

// Stops at the first file that fails and returns false, leaving those already written in place.
bool WriteExampleContent(const std::string& folder) {
    // The plants' information files lie where the library keeps those of their numbers.
    for (const ExamplePlant& plant : kHousePlants) {
        char name[MAX_PATH];
        if (!GetTextureQtiName(plant.number, name, sizeof name)) {
            return false;
        }
        // Plants are named under CommonName, while the texture files of kContent use Name.
        const std::string text = std::string("[Description]\r\nCommonName=") + plant.name + "\r\n";
        if (!WriteContentFile(folder + "\\TEXTURES\\" + name, text.c_str())) {
            return false;
        }
    }
    for (const ContentFile& file : kContent) {
        if (!WriteContentFile(folder + "\\" + file.path, file.text)) {
            return false;
        }
    }
    return true;
}

// Stays in force after the call, so make it before any step whose messages should go to stderr;
// dump_estimate does so before it creates the document.
void PrintMessageBoxes() {
    SetMessageBoxHook(PrintMessage);
}
