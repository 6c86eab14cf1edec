// The sample design of the object record tests.
#include "record_fixture.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/object_tree.h"

namespace {

// Builds filled sample objects on a test document's floors, writes them to a byte string and reads
// such bytes back. SetUp prepares the floors, the brick texture and the stream versions that the
// other methods rely on. AddFilledObject gives nearly every field a distinct value, and members,
// parts and the whole sample design are built on top of it, with special cases overwriting single
// fields afterwards. WriteLayer and ReadRecords then pass the result through the shared g_Stream,
// one object tree at a time. The second half of AddObjectWithUndefinedValue's work is separate: it
// makes one host object carrying one unusual value, chosen by index.
char g_rootFolder[] = "C:\\Library";

// A custom texture that no table knows: it is stored as an empty name and reads back as 0, so
// objects that get fresh texture ids when read write the same bytes again.
constexpr int32_t kUnknownCustomTexture = 29999;

// Fills one point with values that depend on its index, so that swapped points or fields show up
// as a difference. X and Y are not set here; they stay as AddObject left them.
void FillPoint(PathPoint* p, int i, int32_t brick) {
    // Cycles through 1, 2, 3: points 0 to 3 get the kinds 1, 2, 3 and 1.
    p->SegmentKind = (int16_t)(1 + i % 3);
    // Only odd points are selectable. MakeSelectable overrides this where a test needs all of them
    // to be.
    p->Selectable = (uint8_t)(i % 2);
    p->Locked = (uint8_t)(i == 1);
    for (int k = 0; k < 3; k++) {
        p->ControlA[k] = 0.5f * k + i;
        p->ControlB[k] = -0.25f * k - i;
        p->ControlC[k] = 0.125f * k;
    }
    p->Height = 1.5f * i;
    // Even points get the negative id -1005 and odd points the named texture, so both sorts of id
    // occur in any object with two or more points.
    p->Material = i % 2 ? brick : -1005;
    p->Material2 = 300 + i;
    p->TextureCoords[0] = 0.25f * i;
    p->TextureCoords[1] = 0.75f;
    p->DistanceAlongRow = 3.0f + i;
    p->RowLength = 40.0f;
    // The third channel grows with the index: point 0 has 0x9ABC and point 2 has 0x9ABE. The cast
    // is needed because the sum is an int and brace initialisation refuses the narrowing.
    p->Colour = {0x1234, 0x5678, (uint16_t)(0x9ABC + i)};
    p->Colour2 = {1, 2, 3};
    p->Elevation = 7.0f + i;
    p->SegmentInt = 40 + i;
    p->SegmentOption = 2;
    p->SegmentOption2 = (int16_t)i;
    p->SegmentFlags = 0x11 + i;
    p->Link1 = 900 + i;
    p->Link2 = 800 + i;
    for (int k = 0; k < 5; k++) {
        p->SegmentParams[k] = 1.0f + k + i;
    }
    p->TextureScales[0][0] = 90;
    p->TextureScales[0][1] = 110;
    p->TextureScales[1][0] = 50;
    p->TextureScales[1][1] = 200;
    p->FramingFlags = 5;
    for (int k = 0; k < 4; k++) {
        p->TextureBounds[k] = 2.0f * k;
    }
    p->ProjectionCode = 3;
    for (int k = 0; k < 4; k++) {
        p->PartMaterials[k] = 70 + k;
    }
}

// Fills the object's own fields but not its kind, links or points. The values are general, so
// callers that need a meaningful Subkind, Params entry or material must set it after this has run.
void FillHeader(PlanObject* obj, int32_t brick) {
    obj->Closed = 1;
    obj->FillColour = {100, 200, 300};
    obj->AccentColour = {4, 5, 6};
    obj->LineColour = {0xFFFF, 0, 0x8000};
    obj->LineWidth = 2.5f;
    obj->Option = 3;
    obj->SubOption = 4;
    obj->Material = brick;
    for (int k = 0; k < 8; k++) {
        obj->TextureFrame[k] = 0.5f * k;
    }
    obj->TextureProjection = 3;
    obj->Age = 5.0f;
    // A placeholder for kinds that do not care. MakePart, the plants, the cabinet group and the
    // mesh replace it.
    obj->Subkind = 7;
    obj->Material2 = -1003;
    obj->Material3 = 12;
    obj->Colour2 = {7, 8, 9};
    obj->Colour3 = {10, 11, 12};
    obj->Elevation = 10.0f;
    obj->FloatAboveTerrain = 1;
    obj->Material4 = 13;
    obj->Colour4 = {13, 14, 15};
    obj->Material5 = 14;
    obj->Colour5 = {16, 17, 18};
    for (int k = 0; k < 5; k++) {
        // The two scales of a row differ, as do the rows: row 0 is 100 and 50, row 4 is 104 and
        // 54.
        obj->TextureScales[k][0] = (int16_t)(100 + k);
        obj->TextureScales[k][1] = (int16_t)(50 + k);
    }
    obj->PlanBits = 2;
    for (int k = 0; k < 5; k++) {
        // Gives 10 to 14. Walls later replace entry 1 (11), and texts replace entries 1 and 2 (11
        // and 12).
        obj->Params[k] = 10.0f + k;
    }
    obj->IntParams[0] = 21;
    obj->IntParams[1] = 22;
    // A separate copy for each object, so no two objects share one text block. Text1 is left alone
    // here; only the polygon of the sample design gets one.
    obj->Text2 = CopyText("second", "PlanObject.Text");
    obj->Reflective = 1;
    obj->Reflectivity = 0.5f;
    obj->ReflectionRef = 3;
    obj->ViewLink = 4;
    obj->PartGroup = 5;
    obj->SpareValue = 6;
    obj->FramingSizes[0] = 1.5f;
    obj->FramingSizes[1] = 3.5f;
    obj->FramingFlags = 9;
    for (int k = 0; k < 6; k++) {
        obj->Framing[k] = 16.0f + k;
    }
    for (int k = 0; k < 10; k++) {
        obj->SurfaceMaterials[k] = 500 + k;
    }
}

// Puts the unknown texture into three header materials and both materials of each point. Material
// and Material5 keep their values from FillHeader. It must run after the object is filled, or the
// fill would overwrite it.
void SetCustomTexture(PlanObject* obj) {
    obj->Material2 = obj->Material3 = obj->Material4 = kUnknownCustomTexture;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = kUnknownCustomTexture;
    }
}

} // namespace

// The order matters: the floors must exist before first_ and second_ are taken from the document,
// and brickId_ must be set before it is registered and used by the fill methods.
void RecordTest::SetUp() {
    IoTest::SetUp();
    AddDefaultFloors();
    first_ = doc_.firstLayer;
    second_ = first_->Next;
    brickId_ = 20005;
    // Gives the id a file name, in contrast to kUnknownCustomTexture, which has none.
    AddTextureName(brickId_, "Brick.jpg");
    // The custom plant's path in BuildSampleObjects begins with this folder while the picture's
    // path lies outside it, so changing the folder means changing the plant's path too.
    g_App.sharedDataFolder = g_rootFolder;
    rootFolder_ = g_rootFolder;
    // Both directions start at the current version. WriteLayer and ReadRecords take a version of
    // their own for tests of other layouts.
    g_Stream.WriteVersion = kCurrentStreamVersion;
    g_Stream.ReadVersion = kCurrentStreamVersion;
}

void RecordTest::TearDown() {
    IoTest::TearDown();
}

// Creates the object through AddObject and overwrites its fields and points with the sample
// values. A null layer is used for members and parts, which their callers attach elsewhere.
// Returns null when AddObject does.
PlanObject* RecordTest::AddFilledObject(Layer* layer, int16_t kind, int points) {
    PlanObject* obj = AddObject(layer, kind, points);
    if (!obj) {
        return nullptr;
    }
    FillHeader(obj, brickId_);
    int i = 0;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next, i++) {
        FillPoint(p, i, brickId_);
    }
    // Comes last because FillPoint has just changed the heights that the bounds are computed from.
    UpdateObjectBoundsAll(obj);
    return obj;
}

// Builds the object without a layer and then hangs it in the parent's child list, so it is reached
// through its parent and not through the layer's own object list. The layer is copied from the
// parent, which must therefore have its layer already.
PlanObject* RecordTest::AddFilledMember(PlanObject* parent, int16_t kind, int points) {
    PlanObject* member = AddFilledObject(nullptr, kind, points);
    member->Parent = parent;
    member->Layer = parent->Layer;
    AppendObjectToList(&parent->FirstChild, member);
    return member;
}

// Makes a loose three-point object with neither parent nor layer. The caller must attach it to a
// list or a record field, and set Parent where the part needs one.
PlanObject* RecordTest::MakePart(int16_t kind, int32_t subkind) {
    PlanObject* part = AddFilledObject(nullptr, kind, 3);
    // Replaces the 7 from FillHeader.
    part->Subkind = subkind;
    return part;
}

// Adds the case with index which, 0 to 10, to the layer and puts its description in what. An index
// outside that range returns false before anything is created, so a caller can count up until it
// gets false. The pointer what must be valid; exchangeCarries may be null.
bool RecordTest::AddObjectWithUndefinedValue(int which, Layer* layer, const char** what, bool* exchangeCarries) {
    struct Case {
        const char* what;
        int16_t host;
        int16_t member;
        // An opening or roof style for wall, deck and roof hosts. For cabinet hosts it is instead
        // a selector from 0 to 4 that tells which record field gets the unusual value.
        int16_t style;
    };
    static const Case kCases[] = {
        {"a door of style 514", ObjectKind::Wall, ObjectKind::Door, 514},
        {"a window of style 599", ObjectKind::Wall, ObjectKind::Window, 599},
        {"a line standing on a wall", ObjectKind::Wall, ObjectKind::Line, 0},
        {"a door on a deck", ObjectKind::Deck, ObjectKind::Door, 500},
        {"a skylight of shape 807", ObjectKind::Roof, ObjectKind::Skylight, 807},
        {"a roof opening record of kind 12", ObjectKind::Roof, ObjectKind::Wall, 800},
        {"a cabinet door construction 4047", ObjectKind::IslandCabinet, 0, 0},
        {"a cabinet chosen as style 5000", ObjectKind::IslandCabinet, 0, 1},
        {"a backsplash on a fourth side", ObjectKind::IslandCabinet, 0, 2},
        {"an outdoor mark of 2", ObjectKind::IslandCabinet, 0, 3},
        {"a cabinet of 30000 doors", ObjectKind::IslandCabinet, 0, 4},
    };
    if (which < 0 || which >= (int)(sizeof kCases / sizeof kCases[0])) {
        return false;
    }
    const Case& c = kCases[which];
    *what = c.what;
    if (exchangeCarries) {
        *exchangeCarries = !(c.host == ObjectKind::IslandCabinet && (c.style == 0 || c.style == 3));
    }
    PlanObject* host = AddFilledObject(layer, c.host, 4);
    if (c.host == ObjectKind::Wall) {
        // Replaces the 11 that FillHeader stored; the wall of the sample design uses the same 8.
        host->Params[1] = 8.0f;
    }
    // Runs before the member is added, so the member's points keep the alternating marks from
    // FillPoint.
    MakeSelectable(host);
    if (c.host == ObjectKind::IslandCabinet) {
        CabinetRecord* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
        record->baseStyle = 4004;
        // Each of the following fields takes its unusual value for one selector only and an
        // ordinary one otherwise. Selector 2, for example, gives doorKind 4046, subStyle 4012,
        // backSplashSides 0x9, outdoor 1 and two doors.
        record->doorKind = c.style == 0 ? 4047 : 4046;
        record->subStyle = c.style == 1 ? 5000 : 4012;
        // 0x9 has bits 0 and 3 set, the latter being the fourth side; 0x1 has bit 0 alone.
        record->backSplashSides = c.style == 2 ? 0x9 : 0x1;
        record->outdoor = c.style == 3 ? 2 : 1;
        record->numOfDoors = c.style == 4 ? 30000 : 2;
        host->OwnedRecord = record;
        return true;
    }
    PlanObject* member = AddFilledMember(host, c.member, 4);
    if (c.host == ObjectKind::Roof) {
        RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        // The skylight row keeps a matching kind and is unusual through its style 807. The other
        // roof row has the ordinary style 800 and is unusual through this kind.
        record->OpeningKind = c.member == ObjectKind::Skylight ? ObjectKind::Skylight : ObjectKind::Wall;
        record->Style = c.style;
        record->Frame[0] = 24.0f;
        record->Frame[1] = 24.0f;
        record->Frame[3] = 90.0f;
        // A member that is no roof opening is not written: the record rides on a skylight.
        member->Kind = ObjectKind::Skylight;
        member->KindData = record;
        return true;
    }
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = c.member;
    record->style = c.style;
    // The opening stands on the host's first segment, so the host needs at least two points; it
    // was made with four.
    record->segmentStart = host->FirstPoint;
    record->segmentEnd = host->FirstPoint->Next;
    record->width = 24.0f;
    // Decides who owns the record: a member that can hold it takes it over, otherwise it is
    // released here.
    if (HoldsOpeningRecord(member)) {
        member->KindData = record;
    } else {
        FreeRecord(record);  // a line keeps no record: the writer gives it an empty one
    }
    return true;
}

// Adds one object for each shape of record, to the first floor only. The compact form shortens
// just the plain kinds, to lines and topography with two points instead of four; everything after
// that loop is built in full either way.
void RecordTest::BuildSampleObjects(bool compact) {
    Layer* floor = first_;

    // Plain objects of every kind that carries no extras.
    const int16_t plainKinds[] = {1,  2,  4,  5,  6,   8,   9,   10,  13,  18,  20,  21,  22,  25,  26,  27,
                                  29, 30, 36, 38, 45,  46,  48,  62,  100, 103, 108, 114, 115, 117, 125, 133,
                                  134, 136, 141, 142, 143, 157, 185, 214, 220, 221, 222, 228, 302, 900};
    for (int16_t kind : plainKinds) {
        if (compact && kind != ObjectKind::Line && kind != ObjectKind::Topography) {
            continue;
        }
        PlanObject* obj = AddFilledObject(floor, kind, compact ? 2 : 4);
        if (IsDimensionPartKind(kind)) {
            // Dimension parts repeat their kind as the subkind, in place of the 7 from FillHeader.
            obj->Subkind = kind;
        }
        if (kind == ObjectKind::Topography || kind == ObjectKind::SlopeLot || kind == ObjectKind::SlopeSection) {
            obj->PlanBits = 128;  // terrain always belongs to the Landscape plan
        }
    }
    PlanObject* polygon = AddFilledObject(floor, ObjectKind::Polygon, 5);
    polygon->Text1 = CopyText("first", "PlanObject.Text");
    polygon->PointRows = 2;

    PlanObject* group = AddFilledObject(floor, ObjectKind::Group, 0);
    group->GroupCode = 117;

    PlanObject* plant = AddFilledObject(floor, ObjectKind::Plant, 4);
    // Marks an ordinary plant, as against the one with kSubkindCustomPlant further down that
    // carries a path.
    plant->Subkind = 0;

    // A wall with a custom door, a window, a wall symbol with part blocks and a wall cabinet.
    PlanObject* wall = AddFilledObject(floor, ObjectKind::Wall, 4);
    wall->Params[0] = 96.0f;
    wall->Params[1] = 8.0f;
    // These points serve as segment ends for the openings below. The records point at the wall's
    // own points, so the points must outlive them and must not be replaced once the openings are
    // set up.
    PathPoint* p0 = wall->FirstPoint;
    p0->Link1 = 65536;  // older layouts follow such a point with a side record
    PathPoint* p1 = p0->Next;
    PathPoint* p2 = p1->Next;

    PlanObject* door = AddFilledMember(wall, ObjectKind::Door, 4);
    OpeningRecord* doorRecord = AllocRecordOf<OpeningRecord>("OpeningRecord");
    door->KindData = doorRecord;
    doorRecord->ownerKind = ObjectKind::Door;
    doorRecord->style = kCustomDoorStyle;
    doorRecord->segmentStart = p0;
    doorRecord->segmentEnd = p1;
    doorRecord->offset = 30.0f;
    doorRecord->offsetEnd = 40.0f;
    doorRecord->width = 36.0f;
    doorRecord->height = 80.0f;
    doorRecord->elevation = 1.0f;
    doorRecord->flip = 1;
    doorRecord->swingOrOffset = 1.57f;
    doorRecord->optionA = 4;
    doorRecord->optionB = 1;
    doorRecord->trimWidth = 3.5f;
    // The custom style goes with parts of its own, a different kind in each of the three slots, so
    // a mix-up of slots is visible.
    doorRecord->customParts[0] = MakePart(61);
    doorRecord->customParts[1] = MakePart(ObjectKind::Polyline);
    doorRecord->customParts[2] = MakePart(128);
    // Side A has its own moulding and a named texture with a size, while side B gets only a
    // texture id and a colour. The two sides thus exercise different branches of data.
    doorRecord->sideAOwnMoulding = 1;
    doorRecord->sideATexture = brickId_;
    doorRecord->sideATextureWidth = 64;
    doorRecord->sideATextureHeight = 32;
    doorRecord->sideAColour = {0x7070, 0x7070, 0x7070};
    doorRecord->sideAMoulding = MakePart(ObjectKind::Polyline);
    doorRecord->sideBTexture = 2206;
    doorRecord->sideBColour = {0xFFFF, 0xFFFF, 0xFFFF};
    doorRecord->sideAEffectA = 5;
    doorRecord->sideBEffectB = 250;

    PlanObject* window = AddFilledMember(wall, ObjectKind::Window, 4);
    OpeningRecord* windowRecord = AllocRecordOf<OpeningRecord>("OpeningRecord");
    window->KindData = windowRecord;
    windowRecord->style = 600;
    windowRecord->segmentStart = p1;
    windowRecord->segmentEnd = p2;
    windowRecord->width = 24.0f;

    PlanObject* symbol = AddFilledMember(wall, ObjectKind::WallSymbol, 4);
    OpeningRecord* symbolRecord = AllocRecordOf<OpeningRecord>("OpeningRecord");
    symbol->KindData = symbolRecord;
    symbolRecord->style = 196;
    symbolRecord->segmentStart = p2;
    symbolRecord->segmentEnd = p0;
    PlanObject* generated = MakePart(ObjectKind::SolidPart);
    // Generated parts and component parts are two separate lists. Here as elsewhere in the sample,
    // a component part gets its owner as Parent and a generated part does not.
    AppendObjectToList(&symbol->GeneratedParts, generated);
    PlanObject* component = MakePart(ObjectKind::Polygon);
    component->Parent = symbol;
    AppendObjectToList(&symbol->ComponentParts, component);

    PlanObject* wallCabinet = AddFilledMember(wall, ObjectKind::WallCabinet, 4);
    wallCabinet->Subkind = kSubkindCabinetGroup;
    // A hung cabinet needs two records: this one in KindData places it on the wall segment, and
    // the CabinetRecord in OwnedRecord describes the cabinet itself.
    OpeningRecord* cabinetPlace = AllocRecordOf<OpeningRecord>("OpeningRecord");
    wallCabinet->KindData = cabinetPlace;
    cabinetPlace->ownerKind = ObjectKind::Cabinet;
    cabinetPlace->segmentStart = p0;
    cabinetPlace->segmentEnd = p1;
    CabinetRecord* hung = AllocRecordOf<CabinetRecord>("CabinetRecord");
    wallCabinet->OwnedRecord = hung;
    hung->cabLength = 30.0f;
    hung->numOfDoors = 2;
    hung->layoutFlags = 0x2402;
    hung->doorHardwarePos = 0x00100020;
    CabinetMaterials(hung)[3].textureId = brickId_;
    CabinetMaterials(hung)[3].red = 0x8080;
    hung->partSurfaces[8].secondary = 77;
    PlanObject* pulls = MakePart(ObjectKind::LibraryObject, kDoorHardwareCode);
    // The child is linked by hand in both directions, since MakePart leaves it without a parent.
    // Being the only child, it can be set directly as FirstChild.
    pulls->FirstChild = MakePart(ObjectKind::Polygon, kDoorHardwareCode);
    pulls->FirstChild->Parent = pulls;
    hung->doorHardware = pulls;
    PlanObject* others = MakePart(ObjectKind::LibraryObject, kOtherCabinetPartsCode);
    others->FirstChild = MakePart(ObjectKind::Polygon, 100);
    others->FirstChild->Parent = others;
    // The other parts hang on the object itself through the link, whereas the door hardware hangs
    // on the cabinet record.
    SetLinkedObject(wallCabinet, others);

    // A deck with a step standing where the deck's regeneration fits it: two points on its side at
    // height 0, 4 wide about the side's middle, so that reading the deck again keeps it as it is.
    PlanObject* deck = AddFilledObject(floor, ObjectKind::Deck, 4);
    PlanObject* step = AddFilledMember(deck, ObjectKind::DeckStep, 2);
    OpeningRecord* stepRecord = AllocRecordOf<OpeningRecord>("OpeningRecord");
    step->KindData = stepRecord;
    const PathPoint* side = deck->FirstPoint->Next;
    stepRecord->segmentStart = deck->FirstPoint->Next;
    stepRecord->segmentEnd = deck->FirstPoint->Next->Next;
    stepRecord->optionB = 1;
    float sideLength = 0.0f;
    // Returns the direction of the side and stores its length through the last argument.
    const float sideAngle = VectorAngleAndLength(side->X, side->Y, side->Next->X, side->Next->Y, &sideLength);
    stepRecord->width = 4.0f;
    stepRecord->offset = sideLength / 2.0f;
    stepRecord->offsetEnd = sideLength - stepRecord->offset;
    // Distances of the step's two ends from the start of the side. For a side 20 long the offset
    // is 10, the ends lie at 8 and 12, and their distance equals the width of 4.
    const float along[2] = {stepRecord->offset - 2.0f, stepRecord->offset + 2.0f};
    PathPoint* end = step->FirstPoint;
    // Moves one point for each distance, so the step must have the two points it was created with.
    for (float distance : along) {
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(sideAngle, distance, &dx, &dy);
        end->X = side->X + dx;
        end->Height = 0.0f;
        end->Y = side->Y + dy;
        end = end->Next;
    }
    // The bounds computed when the step was created belong to its old position, and its points
    // have moved since.
    UpdateObjectBoundsAll(step);

    // A roof with a skylight, a dormer cut-out, a custom skylight and a member that is not written.
    PlanObject* roof = AddFilledObject(floor, ObjectKind::Roof, 4);
    const int16_t roofMembers[] = {ObjectKind::Skylight, ObjectKind::DormerCutout, ObjectKind::Skylight};
    for (int i = 0; i < 3; i++) {
        PlanObject* opening = AddFilledMember(roof, roofMembers[i], 4);
        RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        opening->KindData = record;
        record->OpeningKind = roofMembers[i];
        // Only the third opening, the second skylight, is custom; it also gets the part lists
        // below. The first two use style 800.
        record->Style = i == 2 ? kCustomSkylightStyle : 800;
        record->Frame[0] = 24.0f;
        record->Frame[1] = 48.0f;
        record->Frame[2] = 2.0f;
        record->Frame[3] = 90.0f;
        record->FrameOption = 2;
        record->FlippedVertically = 1;
        record->Materials[0].Texture = 2206;
        record->Materials[0].Colour = {0x7070, 0x7070, 0x7070};
        record->Materials[1].Texture = brickId_;
        record->Materials[1].PartMaterials[1] = 9;
        if (i == 2) {
            record->PartLists[1] = MakePart(61);
            record->PartLists[2] = MakePart(19);
        }
    }
    AddFilledMember(roof, ObjectKind::Polyline, 2);

    // Texts.
    const int16_t textKinds[] = {ObjectKind::RotatedText, ObjectKind::MultiLineText};
    for (int16_t kind : textKinds) {
        PlanObject* text = AddFilledObject(floor, kind, 4);
        text->KindData = CopyText(kind == ObjectKind::RotatedText ? "Kitchen" : "Living\r\nRoom", "TextObject.Text");
        text->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        // A negative height in a Windows LOGFONT asks for a character height of 16 units, not a
        // cell height.
        text->FontRecord->lfHeight = -16;
        strcpy(text->FontRecord->lfFaceName, "Arial");
        // The reader takes these two from the text's extent.
        text->Params[1] = text->Extent3D[4] - text->Extent3D[1];
        // Both extents replace values from FillHeader, so they must be assigned after the object
        // has been filled.
        text->Params[2] = text->Extent3D[5] - text->Extent3D[2];
    }

    // An imported mesh: one whole part and one without normals.
    PlanObject* mesh = AddFilledObject(floor, ObjectKind::Group, 0);
    mesh->Subkind = kSubkindImportedMesh;
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    mesh->KindData = head;
    head->Name = CopyText("Chair", "MeshHead.Name");
    head->Heading = 45.0f;
    head->FlippedV = 1;
    for (int i = 0; i < 2; i++) {
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        // The first part is one triangle: 3 vertices with 9 coordinates, 6 texture coordinates and
        // 9 normal components. The second has a count of 0 and gets no arrays.
        part->VertexCount = i == 0 ? 3 : 0;
        if (i == 0) {
            part->Vertices = static_cast<float*>(AllocRecord(9 * sizeof(float), "MeshPart.Vertices"));
            part->TexCoords = static_cast<float*>(AllocRecord(6 * sizeof(float), "MeshPart.TexCoords"));
            part->Normals = static_cast<float*>(AllocRecord(9 * sizeof(float), "MeshPart.Normals"));
            for (int k = 0; k < 9; k++) {
                part->Vertices[k] = 1.0f * k;
                // Sets the middle component of each triple, so all three normals are (0, 1, 0).
                part->Normals[k] = k % 3 == 1 ? 1.0f : 0.0f;
            }
            for (int k = 0; k < 6; k++) {
                part->TexCoords[k] = 0.5f * k;
            }
        }
        part->Material = i == 0 ? brickId_ : 33;
        part->MaterialValues[0] = 100;
        part->Colour = {1, 2, 3};
        part->MaterialScalar = 0.25f;
        part->MaterialInts[2] = 8;
        // Links the parts both ways. The first part finds an empty head and gets a null Prev; the
        // second gets the first as Prev and becomes its Next. This holds for two parts, because a
        // new one is hung on the first and not on the last.
        part->Prev = head->FirstPart;
        if (head->FirstPart) {
            head->FirstPart->Next = part;
        } else {
            head->FirstPart = part;
        }
    }

    // An island cabinet with its record.
    PlanObject* island = AddFilledObject(floor, ObjectKind::IslandCabinet, 4);
    CabinetRecord* cabinet = AllocRecordOf<CabinetRecord>("CabinetRecord");
    island->OwnedRecord = cabinet;
    cabinet->baseStyle = 4004;
    cabinet->cabLength = 48.0f;
    cabinet->cabHeight = 36.0f;
    // Bits 0 and 2, a combination of sides other than the one in AddObjectWithUndefinedValue.
    cabinet->backSplashSides = 5;
    cabinet->numOfShelves = 3;
    cabinet->outdoor = 1;
    cabinet->barOver = 12.0f;
    cabinet->ctOverBack = 1.5f;
    cabinet->drawerStyle = 14301;
    cabinet->topCabElevFromFloor = 54.0f;
    CabinetMaterials(cabinet)[0].textureId = -1004;
    CabinetMaterials(cabinet)[7].scaleY = 75;
    cabinet->drawerHardware = MakePart(ObjectKind::LibraryObject, kDrawerHardwareCode);
    cabinet->drawerHardware->FirstChild = MakePart(ObjectKind::Polygon, kDrawerHardwareCode);
    cabinet->drawerHardware->FirstChild->Parent = cabinet->drawerHardware;

    // Objects with part blocks.
    PlanObject* library = AddFilledObject(floor, ObjectKind::LibraryObject, 4);
    PlanObject* libraryPart = MakePart(ObjectKind::Polygon);
    libraryPart->Parent = library;
    AppendObjectToList(&library->ComponentParts, libraryPart);
    PlanObject* symbolGroup = AddFilledObject(floor, 88, 4);
    symbolGroup->Subkind = kSubkindAttachedComponent;
    // This object has generated parts only, the library object component parts only, and the
    // edging both, so each combination of the two lists is covered.
    AppendObjectToList(&symbolGroup->GeneratedParts, MakePart(ObjectKind::SolidPart));
    AppendObjectToList(&symbolGroup->GeneratedParts, MakePart(ObjectKind::SolidPart));
    PlanObject* edging = AddFilledObject(floor, ObjectKind::Edging, 4);
    edging->Subkind = kSubkindAttachedComponent;
    AppendObjectToList(&edging->GeneratedParts, MakePart(ObjectKind::SolidPart));
    PlanObject* edgingBlock = MakePart(ObjectKind::Polygon);
    edgingBlock->Parent = edging;
    AppendObjectToList(&edging->ComponentParts, edgingBlock);

    // A custom plant and a picture.
    PlanObject* customPlant = AddFilledObject(floor, ObjectKind::Plant, 4);
    customPlant->Subkind = kSubkindCustomPlant;
    customPlant->KindData = CopyText("C:\\Library\\Textures\\CustomPlants\\Rose.bmp", "CustomPlant.Path");
    // Follows the fill so that the header and point materials hold the unknown texture when the
    // plant is written.
    SetCustomTexture(customPlant);
    PlanObject* picture = AddFilledObject(floor, ObjectKind::VistaluxImage, 4);
    // For a picture OwnedRecord holds a plain text, not a record structure as it does for
    // cabinets.
    picture->OwnedRecord = CopyText("C:\\Photos\\House.jpg", "Picture.Path");
    SetCustomTexture(picture);

    // Parts were made without a layer. This pass comes after all of them are attached, so that it
    // works on finished trees.
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        SetLayerOfTree(obj, floor);
    }

    // A plant reads back deselected.
    for (PlanObject* obj : {plant, customPlant}) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Selected = 0;
        }
    }
}

// Writes the layer's top-level objects in list order and returns the captured bytes. Members are
// not visited here; they are left to WriteObjectTree.
std::string RecordTest::WriteLayer(Layer* layer, int32_t version) {
    BeginCapture();
    g_Stream.WriteVersion = version;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        WriteObjectTree(obj);
    }
    return TakeWritten();
}

// Reads tagged objects into the layer until the bytes run out or the stream is marked damaged, and
// returns how many were read. Objects read before the damage stay counted: three good ones
// followed by a wrong tag give 3 with damaged set to true. The pointer damaged may be null.
int RecordTest::ReadRecords(const std::string& bytes, int32_t version, Layer* layer, bool* damaged) {
    BeginRead(bytes, version);
    int count = 0;
    while (StreamBytesLeft() > 0 && !StreamDamaged()) {
        int16_t tag = ReadInt16Value();
        if (tag != kObjectTag) {
            // A wrong tag means the position no longer matches the start of an object, so reading
            // stops at once instead of treating the bytes as a record.
            MarkStreamDamaged();
            break;
        }
        if (ReadPlanObject(layer, true)) {
            count++;
        }
    }
    // Kept in a variable before EndRead, since the state belongs to the stream being read and is
    // still needed for the caller.
    bool refused = StreamDamaged();
    if (refused) {
        ShowDamagedFileMessage();
    }
    EndRead();
    if (damaged) {
        *damaged = refused;
    }
    return count;
}

void EmptyLayer(Layer* layer) {
    FreeLayerObjects(layer);
}

// Marks every point of the object and, by recursion, of its children at any depth. Generated
// parts, component parts and parts held by records are not followed. The object must not be null,
// but it may have no points.
void MakeSelectable(PlanObject* obj) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Selectable = 1;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        MakeSelectable(member);
    }
}
