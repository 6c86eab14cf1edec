// Custom components: a workshop object file read into a fixture on a wall, a free-standing unit and
// an edging, fitted to its record, turned with the unit, and the trim profiles put into their slots.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "building/openings/custom_components.h"
#include "building/rooms/room_sets.h"
#include "building/walls/trim_profile_files.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/object_exchange_files.h"
#include "../library_choice.h"
#include "opening_fixture.h"
#include "support/message_box_script.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// A box of a component file, in inches: plan x and y, height from the floor up.
struct FileBox {
    // Corners are walked from (x0, y0) round to (x0, y1). A 2D box leaves `tall` at 0, as its
    // outline is written at height 0 whatever the field says.
    float x0, y0, x1, y1, tall;
};

class CustomComponentTest : public OpeningTest {
protected:
    void SetUp() override {
        OpeningTest::SetUp();
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        // The name is the same for every test of this fixture, so TearDown has to remove both
        // files to give the next test a fresh start.
        file_ = std::string(folder) + "custom_component_test.QOB";
    }
    void TearDown() override {
        DeleteFileA(file_.c_str());
        DeleteFileA(Information().c_str());
        OpeningTest::TearDown();
    }

    // Swaps the last three characters and keeps the dot: "custom_component_test.QOB" becomes
    // "custom_component_test.QOD".
    std::string Information() const { return file_.substr(0, file_.size() - 3) + "QOD"; }

    static float Display(float inches) { return PlanUnitsToDisplay(inches, CurrentDesignSettings(), false); }

    static PlanObject* NewPart(int16_t kind) {
        return CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr);
    }

    // Takes inches in the order x, height, y. Heights grow downwards in the records, so the height
    // is negated: a corner 16 inches up is stored as -Display(16).
    static void Corner(PlanObject* part, float x, float height, float y) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, Display(x), -Display(height), Display(y), nullptr, nullptr,
                                        part),
                        part);
    }

    // Writes the file as the workshop does: a group whose members are the 3D boxes (two rows of
    // four corners) and whose first member carries one plan outline per 2D box; the information
    // file gets `info` ("key=value" lines of [Description]) and the name "Test Fixture".
    void WriteComponent(std::initializer_list<FileBox> boxes3D, std::initializer_list<FileBox> boxes2D,
                        std::initializer_list<const char*> info = {}) {
        Layer* floor = Floor(1);
        PlanObject* group = NewPart(ObjectKind::Group);
        group->Layer = floor;
        for (const FileBox& b : boxes3D) {
            PlanObject* part = NewPart(ObjectKind::LibraryObject);
            // The bottom row comes first and the top row second, both in the same corner order, so
            // each top corner stands over its bottom one. A box 16 high gives four points at
            // height 0 and four at -Display(16).
            for (float h : {0.0f, b.tall}) {
                Corner(part, b.x0, h, b.y0), Corner(part, b.x1, h, b.y0);
                Corner(part, b.x1, h, b.y1), Corner(part, b.x0, h, b.y1);
            }
            part->PointRows = 2;
            part->RowsClosed = 1;
            // Bounds are taken once all eight corners are in; the group's own bounds follow later,
            // when all its members are complete.
            UpdateObjectBoundsAll(part);
            part->Parent = group;
            part->Layer = floor;
            AppendObjectToList(&group->FirstChild, part);
        }
        // The outlines hang from the first 3D member, so a call with 2D boxes needs at least one
        // 3D box.
        PlanObject* holder = group->FirstChild;
        for (const FileBox& b : boxes2D) {
            PlanObject* outline = NewPart(ObjectKind::Polygon);
            Corner(outline, b.x0, 0, b.y0), Corner(outline, b.x1, 0, b.y0);
            Corner(outline, b.x1, 0, b.y1), Corner(outline, b.x0, 0, b.y1);
            UpdateObjectBoundsAll(outline);
            outline->Parent = holder;
            outline->Layer = floor;
            AppendObjectToList(&holder->ComponentParts, outline);
        }
        UpdateObjectBoundsAll(group);
        AddObjectToLayer(group, floor);
        // The members are selected one by one, not the group, before the file is written.
        for (PlanObject* member = group->FirstChild; member; member = member->Next) {
            SetObjectSelected(member, kSelectObjects, 0);
        }
        // The floor is the active layer only while the file is saved; afterwards the document gets
        // back the layer it had.
        Layer* active = doc_.activeLayer;
        doc_.activeLayer = floor;
        ASSERT_TRUE(SaveObject2DFile(file_.c_str()));
        doc_.activeLayer = active;
        // Only the file carries the component from here on, so a test finds its parts in an object
        // only after they have been read back.
        FreePlanObject(group);
        // WritePrivateProfileStringA replaces just the key it is given, so Width or Elev left by
        // an earlier write would otherwise still be in effect.
        DeleteFileA(Information().c_str());
        WritePrivateProfileStringA("Description", "ObjectName", "Test Fixture", Information().c_str());
        for (const char* line : info) {
            const std::string text = line;
            // Splits at the first equals sign: "Width=60" writes the key Width with the value 60.
            const size_t equals = text.find('=');
            WritePrivateProfileStringA("Description", text.substr(0, equals).c_str(), text.substr(equals + 1).c_str(),
                                       Information().c_str());
        }
        library_.Choose(file_);
    }

    // A 30 by 20 inch fixture 16 high, its back at y 0, with its outline.
    void WriteTub(std::initializer_list<const char*> info = {"Width=60", "Depth=30"}) {
        // The file's 30 by 20 differs from the default record size of 60 by 30 in both directions,
        // so a part that was stretched (2 times along, 1.5 times out) can't be mistaken for one
        // left at file size.
        WriteComponent({{-15, 0, 15, 20, 16}}, {{-15, 0, 15, 20, 0}}, info);
    }

    // Sets a symbol 24 by 24 inches on the wall and gives the code to both the object and its
    // record. The offset along the wall is in display units already, unlike the sizes, which are
    // converted here.
    PlanObject* Fixture(PlanObject* wall, int32_t code, float offset = 100.0f) {
        PlanObject* symbol = Place(wall, ObjectKind::WallSymbol, 0, offset, Display(24), Display(24));
        symbol->Subkind = code;
        Record(symbol)->ownerKind = (int16_t)code;
        return symbol;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the choice covers the
    // whole test. No file is chosen until WriteComponent has written one.
    LibraryChoice library_{20};
    std::string file_;
};

// The reach of every point of a list: x, y and height.
struct Reach {
    // The limits start inside out, so the first point sets all of them; an empty list leaves each
    // minimum above its maximum. As heights are negative upwards, minH is the top and maxH the
    // bottom.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minH = 1e9f, maxH = -1e9f;
};
// Follows the Next links only: parts nested below a listed part do not count.
Reach ReachOf(const PlanObject* parts) {
    Reach r;
    for (const PlanObject* part = parts; part; part = part->Next) {
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            r.minX = std::min(r.minX, p->X), r.maxX = std::max(r.maxX, p->X);
            r.minY = std::min(r.minY, p->Y), r.maxY = std::max(r.maxY, p->Y);
            r.minH = std::min(r.minH, p->Height), r.maxH = std::max(r.maxH, p->Height);
        }
    }
    return r;
}

TEST_F(CustomComponentTest, AFixtureTakesTheFileSizedFromItsInformationAndPlacesAgainstTheWallFace) {
    WriteTub();
    PlanObject* wall = StraightWall(4.0f);
    PlanObject* tub = Fixture(wall, 95);
    ASSERT_TRUE(ApplySelectedComponentFile(tub));
    const OpeningRecord* record = Record(tub);
    // The style becomes 196 once a file has been taken; a refused file leaves it at 0.
    EXPECT_EQ(196, record->style);
    EXPECT_FLOAT_EQ(Display(60), record->width);
    // For a fixture the record's height holds the depth out from the wall, so Depth=30 ends up
    // here and not in a vertical size.
    EXPECT_FLOAT_EQ(Display(30), record->height);
    EXPECT_STREQ("Test Fixture", tub->Text1);
    ASSERT_NE(nullptr, tub->ComponentParts);
    ASSERT_NE(nullptr, tub->GeneratedParts);
    // The plan outline's back lies on y 0, centred in x.
    const Reach outline = ReachOf(tub->ComponentParts);
    EXPECT_NEAR(0.0f, outline.minY, 1e-3);
    EXPECT_NEAR(0.0f, outline.minX + outline.maxX, 1e-3);

    RegenerateWallAttachment(tub);
    // The first placement is kept as text, to be compared with the second one below.
    const std::string once = Describe(DumpItemParts(tub));
    const Reach placed = ReachOf(tub->GeneratedParts);
    // Stretched to the record's size along the wall and out from it, the back 0.1 off the face.
    EXPECT_NEAR(Display(60), placed.maxX - placed.minX, 1e-2);
    EXPECT_NEAR(Display(30), placed.maxY - placed.minY, 1e-2);
    EXPECT_NEAR(100.0f, (placed.minX + placed.maxX) / 2.0f, 1e-2);
    // For the 4 inch wall this is half its thickness plus the gap of 0.1. The nearer edge is
    // compared by absolute value, so the check holds on either side of the wall line.
    const float face = Display(4) / 2.0f + 0.1f;
    EXPECT_NEAR(face, std::min(std::fabs(placed.minY), std::fabs(placed.maxY)), 1e-2);
    // The top is still 16 inches up: the record stretches the length and depth, not the height.
    EXPECT_NEAR(-Display(16), placed.minH, 1e-2);

    // Placing again starts from the stored turn and base heights: the same parts.
    RegenerateWallAttachment(tub);
    EXPECT_EQ(once, Describe(DumpItemParts(tub)));
}

TEST_F(CustomComponentTest, PartsFollowTheSectionDirectionTheSideAndANewWidth) {
    WriteTub();
    // The wall line lies on x 0, which lets the sign of an x position tell the side of the wall.
    PlanObject* wall = Wall(false, {{0, 0}, {0, 400}});
    PlanObject* tub = Fixture(wall, 95);
    ASSERT_TRUE(ApplySelectedComponentFile(tub));
    Record(tub)->flip = 1;
    RegenerateWallAttachment(tub);
    // A section along +y: the fixture's length runs along y, its depth across x.
    Reach placed = ReachOf(tub->GeneratedParts);
    EXPECT_NEAR(Display(60), placed.maxY - placed.minY, 1e-2);
    EXPECT_NEAR(Display(30), placed.maxX - placed.minX, 1e-2);
    // Twice the middle of the parts in x; only its sign matters. The product with the later sum is
    // negative exactly when the two placements lie on opposite sides.
    const float sideOne = placed.minX + placed.maxX;
    Record(tub)->flip = 0;
    // Side and width change together before a single rebuild, so the parts have to follow both at
    // once, going from 60 to 40 inches in length.
    Record(tub)->width = Display(40);
    RegenerateWallAttachment(tub);
    placed = ReachOf(tub->GeneratedParts);
    EXPECT_NEAR(Display(40), placed.maxY - placed.minY, 1e-2);
    EXPECT_LT(sideOne * (placed.minX + placed.maxX), 0.0f) << "the other side of the wall";
}

TEST_F(CustomComponentTest, OnlyPlumbingFixturesAreStretchedToTheirRecord) {
    // With no Width or Depth in the information file, the record's size comes from the test alone.
    WriteTub({});
    const struct {
        int32_t code;
        float expectedLength;   // inches along the wall after placing with a record 48 wide
    } cases[] = {{90, 48}, {94, 48}, {97, 48}, {83, 30}, {99, 30}};
    for (const auto& c : cases) {
        PlanObject* wall = StraightWall();
        PlanObject* symbol = Fixture(wall, c.code);
        ASSERT_TRUE(ApplySelectedComponentFile(symbol));
        // The width is changed after the file was applied, so the rebuild on the next line has to
        // do the stretching.
        Record(symbol)->width = Display(48);
        RegenerateCustomComponent(symbol, 0);
        const Reach placed = ReachOf(symbol->GeneratedParts);
        EXPECT_NEAR(Display(c.expectedLength), placed.maxX - placed.minX, 1e-2) << "code " << c.code;
    }
}

TEST_F(CustomComponentTest, ASinkTakesElevFromItsFileAndOtherFixturesKeepTheirElevation) {
    const struct {
        int32_t code;
        float elevationBefore, expected;   // inches
    } cases[] = {{91, 0, 36}, {94, 10, 36}, {90, 10, 10}, {95, 0, 0}, {97, 4, 4}};
    WriteTub({"Elev=36"});
    for (const auto& c : cases) {
        PlanObject* symbol = Fixture(StraightWall(), c.code);
        Record(symbol)->elevation = Display(c.elevationBefore);
        ASSERT_TRUE(ApplySelectedComponentFile(symbol));
        EXPECT_FLOAT_EQ(Display(c.expected), Record(symbol)->elevation) << "code " << c.code;
        // Without Width and Depth the record keeps its size.
        EXPECT_FLOAT_EQ(Display(24), Record(symbol)->width);
    }
}

TEST_F(CustomComponentTest, ASinkFileWithoutElevSetsTheSinkIntoTheCountertopUnderIt) {
    // Elev is left out on purpose, as a file that gives it would set the elevation directly.
    WriteTub({"Width=24"});
    PlanObject* wall = StraightWall();
    // A wall cabinet round the fixtures' place, its countertop 1.5 inches thick at 34.5.
    const auto square = [wall](PlanObject* parent, PlanObject* part) {
        // The square runs from 50 to 150 along the wall and 40 to either side of it, in display
        // units, so it encloses the fixtures, which stand at offset 100.
        for (const auto& xy : {std::make_pair(50.0f, -40.0f), {150.0f, -40.0f}, {150.0f, 40.0f}, {50.0f, 40.0f}}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, part), part);
        }
        part->Parent = parent;
        part->Layer = wall->Layer;
        part->PlanBits = wall->PlanBits;
        AppendObjectToList(&parent->FirstChild, part);
    };
    PlanObject* cabinet = NewPart(ObjectKind::WallCabinet);
    square(wall, cabinet);
    PlanObject* counter = NewPart(ObjectKind::WallCabinet);
    // The countertop is a child of the cabinet, and the cabinet a child of the wall, so it is
    // reached from the wall through two levels.
    square(cabinet, counter);
    counter->Subkind = CabinetPartCode::CounterTop;
    counter->Elevation = Display(34.5f);
    // The thickness is in plain inches, while the elevation above is in display units. The top
    // surface is 34.5 + 1.5 = 36 inches, the height expected of the sinks.
    counter->Params[2] = 1.5f;
    // The inner part gets its bounds before the cabinet that contains it.
    UpdateObjectBoundsAll(counter);
    UpdateObjectBoundsAll(cabinet);

    const struct {
        int32_t code;
        float expected;  // inches
    } cases[] = {{91, 36}, {93, 36}, {90, 10}, {95, 10}};
    for (const auto& c : cases) {
        PlanObject* symbol = Fixture(wall, c.code);
        // Starting at 10 sets an untouched elevation apart from both 0 and the counter's 36.
        Record(symbol)->elevation = Display(10);
        // With its extent, as the wall-item tools make it.
        UpdateObjectBoundsAll(symbol);
        ASSERT_TRUE(ApplySelectedComponentFile(symbol));
        EXPECT_FLOAT_EQ(Display(c.expected), Record(symbol)->elevation) << "code " << c.code;
    }
}

TEST_F(CustomComponentTest, AFileWithoutTwoOrThreeDObjectsLeavesTheStandardSymbolWithItsMessage) {
    PlanObject* wall = StraightWall();
    MessageBoxScript boxes;
    // Each refusal shows a message box, and the script answers it so that the test does not wait
    // for a user.
    boxes.AnswerAllWith(IDOK);

    // One 3D box and no outline: the 3D part alone is not enough for a fixture.
    WriteComponent({{-10, 0, 10, 10, 10}}, {});
    PlanObject* toilet = Fixture(wall, 90);
    EXPECT_FALSE(ApplySelectedComponentFile(toilet));
    EXPECT_EQ(0, Record(toilet)->style);
    EXPECT_EQ(nullptr, toilet->GeneratedParts);
    EXPECT_EQ(nullptr, toilet->ComponentParts);

    // An empty choice makes the preview-file source report that no entry is selected, which leads
    // to the "Cannot find" message.
    library_.Choose("");
    EXPECT_FALSE(ApplySelectedComponentFile(toilet));

    // A file of another kind: the reader's message, then the missing 2D objects.
    {
        // Opening with "wb" empties the component file first, so only the few bytes below remain
        // in it.
        FILE* f = fopen(file_.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        const unsigned char version[] = {0, 0, 0x27, 0x0F, 0, 0};
        fwrite(version, 1, sizeof version, f);
        fclose(f);
    }
    // The path has to be chosen again, because the empty choice above replaced it.
    library_.Choose(file_);
    EXPECT_FALSE(ApplySelectedComponentFile(toilet));

    std::vector<std::string> texts;
    for (const auto& shown : boxes.Shown()) {
        texts.push_back(shown.text);
    }
    // Three calls give four messages, as the last call shows two. Comparing the whole list checks
    // their order and that no others appeared.
    EXPECT_EQ((std::vector<std::string>{"The selected custom component file contains no 2D objects.",
                                        "Cannot find the custom component file.",
                                        "This file has been damaged, or was not created by Quarn 3D Vextor.",
                                        "The selected custom component file contains no 2D objects."}),
              texts);
    EXPECT_EQ(0, Record(toilet)->style);
}

TEST_F(CustomComponentTest, AFreeStandingUnitTakesTheFileInItsPlaceAndItsPartsFollowMovesAndTurns) {
    // One 3D box, 24 wide, 28 deep and 40 high, with two outlines. The unequal sides are what
    // makes a quarter turn visible later.
    WriteComponent({{-12, -14, 12, 14, 40}}, {{-12, -14, 12, 14, 0}, {-4, -4, 4, 4, 0}});
    Layer* floor = Floor(1);
    PlanObject* group = NewPart(ObjectKind::Group);
    // The group's material carries the symbol's number, the same 121 that is the kind of its
    // member, and the members that replace it are expected to have that kind too.
    group->Material = 121;
    PlanObject* old = NewPart(121);
    // The old symbol covers x 90 to 110 and y 40 to 60 inches, so its middle is (100, 50), where
    // the new members have to be centred.
    Corner(old, 90, 0, 40), Corner(old, 110, 0, 40), Corner(old, 110, 0, 60), Corner(old, 90, 0, 60);
    old->Parent = group;
    AppendObjectToList(&group->FirstChild, old);
    AddObjectToLayer(group, floor);
    old->Layer = floor;
    UpdateObjectBoundsAll(group);

    ASSERT_TRUE(ReplaceCustomComponent(group));
    PlanObject* first = group->FirstChild;
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, first->Next) << "one member per 2D object";
    EXPECT_EQ(121, first->Kind);
    EXPECT_EQ(196, first->Subkind);
    Reach members = ReachOf(group->FirstChild);
    EXPECT_NEAR(Display(100), (members.minX + members.maxX) / 2.0f, 1e-2) << "in the old symbol's place";
    EXPECT_NEAR(Display(50), (members.minY + members.maxY) / 2.0f, 1e-2);
    // The 3D parts are read from the first member, the one whose generated list the rest of the
    // test follows.
    Reach parts = ReachOf(first->GeneratedParts);
    EXPECT_NEAR(Display(100), (parts.minX + parts.maxX) / 2.0f, 1e-2);
    EXPECT_NEAR(Display(24), parts.maxX - parts.minX, 1e-2);

    // Moved by 20 and turned a quarter: the parts follow the group's middle and turn with it.
    for (PlanObject* m = group->FirstChild; m; m = m->Next) {
        for (PathPoint* p = m->FirstPoint; p; p = p->Next) {
            // Only the members' outline points are moved. The generated parts stay at x 100 until
            // CenterComponentChildren brings them to 120.
            p->X += Display(20);
        }
        UpdateObjectBoundsAll(m);
    }
    // The group's bounds are renewed after its members', so that its middle is the moved one when
    // the parts are centred.
    UpdateObjectBoundsAll(group);
    // The turn is given in degrees.
    first->Params[0] = 90.0f;
    CenterComponentChildren(first);
    parts = ReachOf(first->GeneratedParts);
    EXPECT_NEAR(Display(120), (parts.minX + parts.maxX) / 2.0f, 1e-2);
    EXPECT_NEAR(Display(28), parts.maxX - parts.minX, 1e-2) << "the 28 deep side now runs along x";
    // The turn is still 90 here. If it were applied on top of the first, the parts would measure
    // 24 along x again instead of 28.
    CenterComponentChildren(first);
    const Reach again = ReachOf(first->GeneratedParts);
    EXPECT_NEAR(parts.maxX - parts.minX, again.maxX - again.minX, 1e-3) << "a turn is given once";
}

TEST_F(CustomComponentTest, AnEdgingTakesItsBlockSizesAndKeepsItsSpacingWithinHalfTheWidth) {
    WriteComponent({{-6, -3, 6, 3, 5}}, {{-6, -3, 6, 3, 0}}, {"VaryHeight=1"});
    PlanObject* edging = NewPart(ObjectKind::Edging);
    Corner(edging, 0, 0, 0), Corner(edging, 100, 0, 0);
    // The one edging serves all the cases, so each case sets the spacing and the flag anew before
    // it loads the file.
    AddObjectToLayer(edging, Floor(1));
    const struct {
        float spacing, expected;
    } cases[] = {{-10, -6}, {-6, -6}, {-2, -2}, {4, 4}};
    for (const auto& c : cases) {
        edging->Params[3] = c.spacing;
        // Cleared so that the bit checked below can only come from this load.
        edging->IntParams[0] = 0;
        ASSERT_TRUE(LoadCustomEdgingFile(edging));
        // The block sizes are in plain inches, not display units: 12 wide, 6 deep and 5 high,
        // straight from the box in the file.
        EXPECT_NEAR(12.0f, edging->Params[0], 1e-3);
        EXPECT_NEAR(6.0f, edging->Params[1], 1e-3);
        EXPECT_NEAR(5.0f, edging->Params[2], 1e-3);
        EXPECT_FLOAT_EQ(c.expected, edging->Params[3]) << "spacing " << c.spacing;
        EXPECT_EQ(1, edging->IntParams[0] & 1) << "VaryHeight of a named file";
        EXPECT_EQ(196, edging->Subkind);
    }
}

TEST_F(CustomComponentTest, ACrownProfileGoesUpsideDownIntoTheCrownSlotAndABaseIntoTheBase) {
    // The template: one profile shape 1 wide and 4 high, its top at y 0.
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    const std::string profile = std::string(folder) + "custom_trim_test.QTF";
    Layer* floor = Floor(1);
    PlanObject* shape = NewPart(ObjectKind::Polygon);
    // The shape is uneven from top to bottom, and its first point lies at y 0, so that one point
    // is enough to tell whether the profile was turned over.
    const std::initializer_list<std::pair<float, float>> corners = {{0, 0}, {1, 0}, {1, 4}, {0, 1}};
    for (const auto& p : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p.first, 0.0f, p.second, nullptr, nullptr, shape), shape);
    }
    UpdateObjectBoundsAll(shape);
    AddObjectToLayer(shape, floor);
    Layer* saved = doc_.activeLayer;
    ASSERT_TRUE(SaveDesignFile(profile.c_str()));
    doc_.activeLayer = saved;
    FreePlanObject(shape);
    // Four characters go here, the dot included, because the new ending brings its own.
    const std::string info = profile.substr(0, profile.size() - 4) + ".qti";
    WritePrivateProfileStringA("Description", "TrimName", "Test Crown", info.c_str());

    PlanObject* wall = StraightWall();
    // Starts zeroed, so a slot that the loader does not fill reads as flag 0 and a null profile.
    WallTrim trims = {};
    ASSERT_TRUE(LoadTrimProfileFile(profile.c_str(), wall, false, &trims, true));
    EXPECT_EQ(0, trims.profileFlag1);
    EXPECT_EQ(nullptr, trims.profile1);
    EXPECT_EQ(65536, trims.profileFlag2);
    ASSERT_NE(nullptr, trims.profile2);
    EXPECT_STREQ("Test Crown", trims.profile2->Text1);
    // Upside down: the point that was at the top now lies at the bottom.
    EXPECT_FLOAT_EQ(4.0f, trims.profile2->FirstPoint->Y);
    // The same record is passed again: the base slot is filled beside the crown that is already
    // there.
    ASSERT_TRUE(LoadTrimProfileFile(profile.c_str(), wall, false, &trims, false));
    EXPECT_EQ(65536, trims.profileFlag1);
    ASSERT_NE(nullptr, trims.profile1);
    EXPECT_FLOAT_EQ(0.0f, trims.profile1->FirstPoint->Y);
    EXPECT_EQ(nullptr, trims.profile1->Next);
    // The loaded profiles belong to the caller when a WallTrim is passed, so the test frees both.
    FreePlanObject(trims.profile1);
    FreePlanObject(trims.profile2);

    // A door takes it as the moulding of the side picked; another kind takes nothing.
    PlanObject* door = Place(wall, ObjectKind::Door, 500, 200.0f, 36.0f, 80.0f);
    // Without a WallTrim the profile goes into the door's own record. These arguments pick side B,
    // and side A has to stay empty.
    ASSERT_TRUE(LoadTrimProfileFile(profile.c_str(), door, false, nullptr, false));
    EXPECT_EQ(1, Record(door)->sideBOwnMoulding);
    EXPECT_NE(nullptr, Record(door)->sideBMoulding);
    EXPECT_EQ(nullptr, Record(door)->sideAMoulding);
    // A wall has no moulding of its own to fill, so without a WallTrim the call reports failure.
    EXPECT_FALSE(LoadTrimProfileFile(profile.c_str(), wall, false, nullptr, false));
    DeleteFileA(profile.c_str());
    DeleteFileA(info.c_str());
}

} // namespace
