// Plants placed in the design: where their outline stands, what they take from the design, the
// texture ids of plants read from files, and nothing left behind when memory runs out.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/memory.h"
#include "core/ids/object_subkinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/plant_objects.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "support/needs_calls.h"
#include "support/test_design.h"

namespace {

// Adds the default floors to the design that DesignTest sets up, and keeps the first and second
// one at hand. The tests place plants on either of them and reach the settings through doc_.
class PlantObjectsTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        first_ = FindLayerByName(kFirstFloorName);
        second_ = FindLayerByName(kSecondFloorName);
        // Stands last, so that calls recorded while the floors were made do not enter the counts a
        // test takes with CountNeedsCalls.
        ClearNeedsCalls();
    }
    Layer* first_ = nullptr;
    Layer* second_ = nullptr;
};

TEST_F(PlantObjectsTest, ALibraryPlantStandsOnItsFloorWithTheDesignsPlantValues) {
    // The height goes to the first floor while the plant goes on the second, so the 96 expected at
    // each outline point can only have come from the floor below.
    first_->Height = 96.0f;
    doc_.settings->CurrentPlanBits = 0x12;
    doc_.settings->PlantAge = 3.0f;
    PlanObject* plant = CreatePlantObject(second_, 1, 7005);
    ASSERT_NE(nullptr, plant);
    EXPECT_EQ(ObjectKind::Plant, plant->Kind);
    EXPECT_EQ(0, plant->Subkind);
    EXPECT_EQ(1, plant->Closed);
    EXPECT_EQ(0, plant->Option);
    EXPECT_EQ(0x12, plant->PlanBits);
    EXPECT_EQ(3.0f, plant->Age);
    EXPECT_EQ(1, plant->PointRows);
    EXPECT_EQ(nullptr, plant->KindData);
    EXPECT_EQ(0, plant->Material2);
    EXPECT_EQ(second_->FirstObject, plant);
    EXPECT_EQ("", CheckLayerLinks(second_));
    // The outline is the square of the plant's spread at its age, on top of the first floor.
    float side = -1.0f, height = 0.0f;
    GetPlantSizeAtAge(plant, &side, &height, 0);
    ASSERT_GE(side, 0.0f);
    // The order matters as well as the positions: the outline starts at the origin, runs along X
    // first, and has four points without repeating the first one.
    const float corners[4][2] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    int i = 0;
    for (PathPoint* p = plant->FirstPoint; p; p = p->Next, i++) {
        // Stops before corners is read past its end if the outline has more than four points; the
        // check after the loop catches one with fewer.
        ASSERT_LT(i, 4);
        EXPECT_EQ(corners[i][0], p->X) << i;
        EXPECT_EQ(corners[i][1], p->Y) << i;
        EXPECT_EQ(96.0f, p->Height) << i;
        EXPECT_EQ(1, p->SegmentKind);
        EXPECT_EQ(1, p->Selected);
        EXPECT_EQ(7005, p->Material);
        EXPECT_EQ(7005, p->Material2);
    }
    EXPECT_EQ(4, i);
    // One refresh is expected for the finished plant, not one for each point added.
    EXPECT_EQ(1, CountNeedsCalls("RefreshObject3D", plant));
}

TEST_F(PlantObjectsTest, OnlyAPlantOnTheGroundFollowsTheTerrain) {
    // Elevations on both sides of zero are tried, so a test for "not above ground" would fail on
    // -6 just as a test for "not below" would fail on 12.
    const struct {
        float workingElevation;
        uint8_t floats;
    } kCases[] = {{0.0f, 1}, {12.0f, 0}, {-6.0f, 0}};
    for (const auto& c : kCases) {
        doc_.settings->WorkingElevation = c.workingElevation;
        EXPECT_EQ(c.floats, CreatePlantObject(first_, 0, 7000)->FloatAboveTerrain) << c.workingElevation;
        EXPECT_EQ(c.floats, CreatePlantObjectFromFile(first_, 0, "C:\\p.jpg")->FloatAboveTerrain)
            << c.workingElevation;
    }
}

TEST_F(PlantObjectsTest, PlantsFromFilesTakeTextureIdsOfTheirOwnAndKeepTheirPath) {
    // The counter is shared by the whole program and may have moved in earlier tests, so the
    // expected ids are counted from its present value: the first plant gets next, the second next
    // + 1.
    const int32_t next = nextCustomTextureId;
    PlanObject* a = CreatePlantObjectFromFile(first_, 0, "C:\\Plants\\rose.jpg");
    PlanObject* b = CreatePlantObjectFromFile(first_, 0, "C:\\Plants\\fir.jpg");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(next + 2, nextCustomTextureId);
    const PlanObject* plants[2] = {a, b};
    for (int n = 0; n < 2; n++) {
        const PlanObject* plant = plants[n];
        EXPECT_EQ(kSubkindCustomPlant, plant->Subkind);
        // The one id stands in three material fields of the object and in both material fields of
        // each outline point; a place left out would still refer to another texture.
        EXPECT_EQ(next + n, plant->Material2);
        EXPECT_EQ(next + n, plant->Material3);
        EXPECT_EQ(next + n, plant->Material4);
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(next + n, p->Material);
            EXPECT_EQ(next + n, p->Material2);
        }
    }
    EXPECT_STREQ("C:\\Plants\\fir.jpg", static_cast<const char*>(b->KindData));
    // Objects join the end of the floor's list, so the plant made first stays at its head.
    EXPECT_EQ(a, first_->FirstObject);
    EXPECT_EQ(b, a->Next);
}

TEST_F(PlantObjectsTest, NothingIsMadeWithoutALayerADesignOrAPath) {
    EXPECT_EQ(nullptr, CreatePlantObject(nullptr, 1, 7000));
    EXPECT_EQ(nullptr, CreatePlantObjectFromFile(first_, 1, nullptr));
    // The pointer is kept and put back because the checks that follow and the fixture's teardown
    // go on using the same design.
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    EXPECT_EQ(nullptr, CreatePlantObject(first_, 1, 7000));
    doc_.settings = settings;
    // None of the refused calls may have linked a half-made object to the floor.
    EXPECT_EQ(nullptr, first_->FirstObject);
}

TEST_F(PlantObjectsTest, APlantThatCannotBeCompletedLeavesNothingBehind) {
    // Every allocation of both constructors fails in turn: the object, its path copy, its points.
    for (int fileVariant = 0; fileVariant < 2; fileVariant++) {
        // The loop has no upper bound: each round lets one more allocation succeed, and it ends in
        // the first round that yields a complete plant. With failing at 1 the very first
        // allocation fails.
        for (long failing = 1;; failing++) {
            const long before = LiveRecordCount();
            const int32_t next = nextCustomTextureId;
            FailAllocationAfter(failing);
            PlanObject* plant = fileVariant ? CreatePlantObjectFromFile(first_, 0, "C:\\p.jpg")
                                            : CreatePlantObject(first_, 0, 7000);
            // Zero switches the forced failure off again, before the checks and the freeing run.
            FailAllocationAfter(0);
            // A plant counts as complete with its four points and, when made from a file, its path
            // copy. Freeing it must also take it off the floor, since later rounds expect an empty
            // list.
            if (plant && plant->PointCount == 4 && (!fileVariant || plant->KindData)) {
                FreePlanObject(plant);
                break;  // the failure came after the plant was complete
            }
            if (plant) {
                // Only the path copy may be missing: the plant stands without it.
                EXPECT_EQ(1, fileVariant);
                EXPECT_EQ(nullptr, plant->KindData);
                FreePlanObject(plant);
                continue;
            }
            EXPECT_EQ(before, LiveRecordCount()) << failing;
            // The texture id must be given back, or not yet taken, when creation fails; otherwise
            // each failed attempt would leave a gap in the ids.
            EXPECT_EQ(next, nextCustomTextureId) << failing;
            EXPECT_EQ(nullptr, first_->FirstObject) << failing;
        }
    }
}

} // namespace
