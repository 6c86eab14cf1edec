// Custom doors and windows: their parts read from a library template with the name beside it, and
// built from those parts into the wall, scaled, shaded, cut out and swung about their hinge.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "building/openings/custom_opening_files.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/library_bar_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "io/design_files.h"
#include "../library_choice.h"
#include "opening_fixture.h"
#include "support/message_box_script.h"

namespace {

constexpr float kPi = 3.14159265358979f;

class CustomOpeningTest : public OpeningTest {
protected:
    // An upright file part: its points (x, height) at file depth 0.
    PlanObject* FilePart(int16_t kind, std::initializer_list<std::pair<float, float>> points, float depth = 0,
                         int32_t surface = 0) {
        PlanObject* part = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr);
        for (const auto& p : points) {
            // Heights are stored as given, and up is negative: a point with -40 lies 40 above the
            // sill.
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p.first, p.second, 0.0f, nullptr, nullptr, part), part);
        }
        // For a file part the first parameter is its depth, from which the shade of a slab is
        // worked out, and the first integer parameter is its surface type.
        part->Params[0] = depth;
        part->IntParams[0] = surface;
        UpdateObjectBoundsAll(part);
        return part;
    }

    // A custom door 36 by 80 (P at x 82, Q at x 118) on a wall 4 inches thick, whose file holds an
    // outline 18 by 40 and slabs 2, 3 and 4 deep and a fourth, 4 deep, of the plain surface type.
    PlanObject* CustomDoor(float swing, uint8_t flip) {
        // The door is centred at 100 and 36 wide, which gives the 82 and 118 that the tests
        // expect.
        PlanObject* door = Place(StraightWall(), ObjectKind::Door, kCustomDoorStyle, 100.0f, 36.0f, 80.0f);
        door->Material = 1234;
        OpeningRecord* record = Record(door);
        record->swingOrOffset = swing;
        record->flip = flip;
        // The same 18 by 40 shape serves as outline and slabs, so the scale to the 36 by 80 door
        // is 2 in both directions.
        const std::initializer_list<std::pair<float, float>> panel = {{-9, 0}, {9, 0}, {9, -40}, {-9, -40}};
        AppendObjectToList(&record->customParts[kOutlinePartList], FilePart(ObjectKind::OutlinePart, panel));
        for (float depth : {2.0f, 3.0f, 4.0f}) {
            AppendObjectToList(&record->customParts[kPanelPartList], FilePart(ObjectKind::PanelPart, panel, depth));
        }
        AppendObjectToList(&record->customParts[kPanelPartList],
                           FilePart(ObjectKind::PanelPart, panel, 4, kPlainSlabSurfaceType));
        // The generated parts are built from the record's lists, so this comes after all the parts
        // and the swing are in place.
        RegenerateWallAttachment(door);
        return door;
    }

    // Returns the generated parts of one kind in list order. The pointers lead into the record's
    // own list and are not copies.
    static std::vector<const PlanObject*> Parts(PlanObject* door, int16_t kind) {
        std::vector<const PlanObject*> parts;
        for (const PlanObject* p = Record(door)->generatedParts; p; p = p->Next) {
            if (p->Kind == kind) {
                parts.push_back(p);
            }
        }
        return parts;
    }
};

TEST_F(CustomOpeningTest, SlabsAreScaledShadedAndPlainOnesTurnWhite) {
    PlanObject* door = CustomDoor(0, 0);
    const std::vector<const PlanObject*> slabs = Parts(door, ObjectKind::PanelPart);
    // Three of the four slabs keep their kind; the one with the plain surface type is found under
    // PlainPanelPart instead.
    ASSERT_EQ(3u, slabs.size());
    // The shade runs from 0.9 for the shallowest slab to 1.0 for the deepest. Depth 3 lies halfway
    // between 2 and 4 and gets 0.95.
    EXPECT_FLOAT_EQ(0.9f, slabs[0]->Params[0]);
    EXPECT_FLOAT_EQ(0.95f, slabs[1]->Params[0]);
    EXPECT_FLOAT_EQ(1.0f, slabs[2]->Params[0]);
    EXPECT_EQ(1234, slabs[0]->FirstPoint->Material);
    const std::vector<const PlanObject*> plain = Parts(door, ObjectKind::PlainPanelPart);
    ASSERT_EQ(1u, plain.size());
    // The door's material 1234 is not passed on to the plain slab, which has material 0 and its
    // own colour.
    EXPECT_EQ(0, plain[0]->FirstPoint->Material);
    EXPECT_EQ(0xFFFF, plain[0]->FirstPoint->Colour.Red);
    // Twice as wide and high as the file: the span from P to Q, 80 high from the sill.
    EXPECT_FLOAT_EQ(82, slabs[0]->Extent3D[1]);
    EXPECT_FLOAT_EQ(118, slabs[0]->Extent3D[4]);
    EXPECT_FLOAT_EQ(-80, slabs[0]->Extent3D[0]);
    EXPECT_FLOAT_EQ(0, slabs[0]->Extent3D[3]);
}

TEST_F(CustomOpeningTest, SlabsAllOfOneDepthAreFullyLit) {
    PlanObject* door = Place(StraightWall(), ObjectKind::Door, kCustomDoorStyle, 100.0f, 36.0f, 80.0f);
    for (int i = 0; i < 2; i++) {
        // Two slabs of depth 3 leave no range of depths to spread the shades over, and no outline
        // is added.
        AppendObjectToList(&Record(door)->customParts[kPanelPartList],
                           FilePart(ObjectKind::PanelPart, {{-9, 0}, {9, 0}, {9, -40}}, 3));
    }
    RegenerateWallAttachment(door);
    const std::vector<const PlanObject*> slabs = Parts(door, ObjectKind::PanelPart);
    ASSERT_EQ(2u, slabs.size());
    for (const PlanObject* slab : slabs) {
        EXPECT_FLOAT_EQ(1.0f, slab->Params[0]);
        // Without outlines the file keeps its size.
        EXPECT_FLOAT_EQ(91, slab->Extent3D[1]);
    }
    // The cutouts depend on the outline list, which is empty here.
    EXPECT_TRUE(Parts(door, ObjectKind::OpeningCutout).empty());
}

TEST_F(CustomOpeningTest, CutOutsStayInTheWallWhileTheLeafSwingsAboutItsHinge) {
    struct Case {
        uint8_t flip;
        float hingeX, freeY;
    } const cases[] = {{1, 82, -36}, {0, 118, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << int(c.flip));
        // A quarter turn puts the leaf's full width of 36 across the wall line.
        PlanObject* door = CustomDoor(kPi / 2, c.flip);
        const std::vector<const PlanObject*> cutouts = Parts(door, ObjectKind::OpeningCutout);
        ASSERT_EQ(2u, cutouts.size());
        // Half the wall's 8 units plus 3.1 off its line, on either side, the full span.
        EXPECT_FLOAT_EQ(-7.1f, cutouts[0]->FirstPoint->Y);
        EXPECT_FLOAT_EQ(7.1f, cutouts[1]->FirstPoint->Y);
        // The cutout still spans 82 to 118, while the turned slab is reduced to a single x.
        EXPECT_FLOAT_EQ(82, cutouts[0]->Extent3D[1]);
        EXPECT_FLOAT_EQ(118, cutouts[0]->Extent3D[4]);
        // The slab stands square to the wall from its hinge.
        const PlanObject* slab = Parts(door, ObjectKind::PanelPart)[0];
        // Compared with a tolerance, as the cosine of a float quarter turn is not exactly zero.
        EXPECT_NEAR(c.hingeX, slab->Extent3D[1], 1e-3);
        EXPECT_NEAR(c.hingeX, slab->Extent3D[4], 1e-3);
        // The slab reaches from the wall line at 0 to its free edge, so the sign of freeY decides
        // which end is the minimum: -36 to 0, or 0 to 36.
        EXPECT_NEAR(std::min(0.0f, c.freeY), slab->Extent3D[2], 1e-3);
        EXPECT_NEAR(std::max(0.0f, c.freeY), slab->Extent3D[5], 1e-3);
    }
}

class CustomOpeningFileTest : public CustomOpeningTest {
protected:
    void SetUp() override {
        CustomOpeningTest::SetUp();
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        file_ = std::string(folder) + "custom_opening_test.QTF";
    }
    void TearDown() override {
        DeleteFileA(file_.c_str());
        DeleteFileA(Information().c_str());
        CustomOpeningTest::TearDown();
    }

    std::string Information() const { return file_.substr(0, file_.size() - 3) + "qti"; }

    // Saves a template holding one part of each kind in the order given, with its name.
    void WriteTemplate(std::initializer_list<int16_t> kinds, const char* name) {
        Layer* floor = Floor(1);
        for (int16_t kind : kinds) {
            // The parts go straight onto the layer, without a group, in the order in which the
            // loader is expected to meet them.
            AddObjectToLayer(FilePart(kind, {{0, 0}, {10, 0}, {10, -10}}), floor);
        }
        Layer* saved = doc_.activeLayer;
        ASSERT_TRUE(SaveDesignFile(file_.c_str()));
        doc_.activeLayer = saved;
        // The parts are freed so that only the file has them. Freeing takes an object off its
        // layer, which is what lets the loop end.
        while (floor->FirstObject) {
            FreePlanObject(floor->FirstObject);
        }
        WritePrivateProfileStringA("Description", "AttachmentName", name, Information().c_str());
        library_.Choose(file_);
    }

    // Lists the kinds in list order, so a comparison checks both the sorting and the sequence.
    static std::vector<int16_t> KindsOfList(const PlanObject* first) {
        std::vector<int16_t> kinds;
        for (const PlanObject* p = first; p; p = p->Next) {
            kinds.push_back(p->Kind);
        }
        return kinds;
    }

    LibraryChoice library_{kBarModeDoors};
    std::string file_;
};

TEST_F(CustomOpeningFileTest, APartGoesToTheListOfItsKindAndTheOpeningTakesTheFilesName) {
    // The kinds are mixed so that each list collects parts that were apart in the file: the
    // outlines are second and sixth, the slabs first and fourth.
    WriteTemplate({ObjectKind::PanelPart, ObjectKind::OutlinePart, ObjectKind::BarPart, ObjectKind::PlainPanelPart,
                   ObjectKind::SkylightFilePart, ObjectKind::OutlinePart},
                  "Oak Entry");
    PlanObject* door = Place(StraightWall(), ObjectKind::Door, kCustomDoorStyle, 100.0f, 36.0f, 80.0f);
    ASSERT_TRUE(LoadCustomOpeningFile(door));
    const OpeningRecord* record = Record(door);
    EXPECT_EQ((std::vector<int16_t>{ObjectKind::OutlinePart, ObjectKind::OutlinePart}),
              KindsOfList(record->customParts[kOutlinePartList]));
    EXPECT_EQ((std::vector<int16_t>{ObjectKind::PanelPart, ObjectKind::PlainPanelPart}),
              KindsOfList(record->customParts[kPanelPartList]));
    EXPECT_EQ((std::vector<int16_t>{ObjectKind::BarPart, ObjectKind::SkylightFilePart}),
              KindsOfList(record->customParts[kOtherPartList]));
    for (const PlanObject* p = record->customParts[kOutlinePartList]; p; p = p->Next) {
        // Parts read from the file have to be handed to the door: both their parent and their
        // layer are the door's, not the template's.
        EXPECT_EQ(door, p->Parent);
        EXPECT_EQ(door->Layer, p->Layer);
    }
    ASSERT_NE(nullptr, door->Text1);
    EXPECT_STREQ("Oak Entry", door->Text1);
}

TEST_F(CustomOpeningFileTest, DoneNamesNothingAndAMissingFileKeepsWhatTheOpeningHad) {
    // "Done" as the name in the information file counts as no name, so the door's text stays null
    // although the file itself is read.
    WriteTemplate({ObjectKind::OutlinePart}, "Done");
    PlanObject* door = Place(StraightWall(), ObjectKind::Door, kCustomDoorStyle, 100.0f, 36.0f, 80.0f);
    ASSERT_TRUE(LoadCustomOpeningFile(door));
    EXPECT_EQ(nullptr, door->Text1);
    // The pointer is kept to show later that a failed load left this very part in place.
    const PlanObject* outline = Record(door)->customParts[kOutlinePartList];
    ASSERT_NE(nullptr, outline);

    library_.Choose("");
    // The first load left no name, so one is given here for the failed load to preserve.
    door->Text1 = CopyText("Kept", "OpeningName");
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_FALSE(LoadCustomOpeningFile(door));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Cannot find the custom door file.", boxes.Shown()[0].text);
    EXPECT_EQ(outline, Record(door)->customParts[kOutlinePartList]);
    EXPECT_STREQ("Kept", door->Text1);

    // Applying the chosen file to the selection counts only the openings whose file was read.
    SetObjectSelected(door, kSelectObjects, 0);
    // The choice is still empty, so the selected door is not counted; any message is answered by
    // the script above.
    EXPECT_EQ(0, ChangeCustomOpeningType());
    library_.Choose(file_);
    // The door is still selected, and with the file chosen again it is counted once.
    EXPECT_EQ(1, ChangeCustomOpeningType());
}

} // namespace
