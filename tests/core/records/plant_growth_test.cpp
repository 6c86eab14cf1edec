// A plant's size at its age: the growth steps it has had, the size grown step by step in single
// precision up to its height cap, and its outline scaled to the new spread about its centre.
#include <gtest/gtest.h>

#include <chrono>

#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/plant_objects.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "support/needs_calls.h"
#include "support/test_design.h"

namespace {

class PlantGrowthTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        floor_ = FindLayerByName(kFirstFloorName);
    }
    // A library plant of a species that grows `rate` percent a step up to `maximum` inches.
    PlanObject* Plant(float age, int16_t plantedYears, float rate, int16_t maximum) {
        PlanObject* plant = CreatePlantObject(floor_, 1, 7000);
        plant->Age = age;
        plant->Option = plantedYears;
        plant->PlantInfo->annualGrowthRate = rate;
        plant->PlantInfo->maximumGrowthHeight = maximum;
        return plant;
    }
    Layer* floor_ = nullptr;
};

TEST_F(PlantGrowthTest, StepsRoundTheGrowthPositionAndAddThePlantingAge) {
    const struct {
        float age;
        int16_t planted;
        int32_t steps;
    } kCases[] = {{2.5f, 0, 3}, {2.49f, 0, 2}, {18.0f, 0, 18}, {18.0f, 2, 23}, {0.0f, 0, 0}, {1.0f, 1, 5}};
    for (const auto& c : kCases) {
        EXPECT_EQ(c.steps, PlantGrowthSteps(Plant(c.age, c.planted, 20.0f, 30000))) << c.age << " " << c.planted;
    }
}

TEST_F(PlantGrowthTest, TheSizeGrowsStepByStepInSinglePrecisionUpToTheCap) {
    // 12 x 1.2 x 1.2 x 1.2, each product rounded to a float as it is made.
    float expected = 12.0f;
    for (int i = 0; i < 3; i++) {
        expected = expected * 1.2f;
    }
    EXPECT_EQ(expected, PlantSizeAfterSteps(3, 20.0f, 1000.0f));
    EXPECT_NEAR(20.736f, PlantSizeAfterSteps(3, 20.0f, 1000.0f), 1e-5f);
    EXPECT_EQ(12.0f, PlantSizeAfterSteps(0, 20.0f, 1000.0f));
    EXPECT_EQ(12.0f, PlantSizeAfterSteps(-4, 20.0f, 1000.0f));
    EXPECT_EQ(12.0f, PlantSizeAfterSteps(50, 0.0f, 1000.0f));
    EXPECT_EQ(18.0f, PlantSizeAfterSteps(3, 20.0f, 18.0f));
    EXPECT_EQ(0.0f, PlantSizeAfterSteps(3, 20.0f, 0.0f));
    // A damaged age gives billions of steps: the walk still ends at once, at the cap or at
    // nothing for a shrinking rate.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(500.0f, PlantSizeAfterSteps(INT32_MAX, 20.0f, 500.0f));
    EXPECT_EQ(0.0f, PlantSizeAfterSteps(INT32_MAX, -50.0f, 500.0f));
    EXPECT_EQ(12.0f, PlantSizeAfterSteps(INT32_MAX, 0.0f, 500.0f));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(INT32_MAX, PlantGrowthSteps(Plant(3e30f, 0, 20.0f, 100)));
}

TEST_F(PlantGrowthTest, SpreadIsEightyFivePercentOfTheCappedHeightInDisplayUnits) {
    float width = -1.0f, height = -1.0f;
    GetPlantSizeAtAge(Plant(3.0f, 0, 20.0f, 30000), &width, &height, 0);
    EXPECT_EQ(PlantSizeAfterSteps(3, 20.0f, 1e9f), height);
    EXPECT_EQ(height * 0.85f, width);

    const float cap = PlanUnitsToDisplay(10.0f, doc_.settings, false);
    GetPlantSizeAtAge(Plant(40.0f, 0, 20.0f, 10), &width, &height, 0);
    EXPECT_EQ(cap, height);
    EXPECT_EQ(cap * 0.85f, width);
}

TEST_F(PlantGrowthTest, WhatIsNoPlantOrHasNoDescriptionWritesNothing) {
    PlanObject* plant = Plant(3.0f, 0, 20.0f, 100);
    float width = -1.0f, height = -2.0f;
    plant->Kind = ObjectKind::Polygon;
    GetPlantSizeAtAge(plant, &width, &height, 1);
    plant->Kind = ObjectKind::Plant;
    PlantInfo* info = plant->PlantInfo;
    plant->PlantInfo = nullptr;
    GetPlantSizeAtAge(plant, &width, &height, 1);
    plant->PlantInfo = info;
    GetPlantSizeAtAge(plant, nullptr, &height, 1);
    GetPlantSizeAtAge(nullptr, &width, &height, 1);
    EXPECT_EQ(-1.0f, width);
    EXPECT_EQ(-2.0f, height);
}

// The outline's corners, (x, y) pairs.
std::vector<std::pair<float, float>> Corners(const PlanObject* plant) {
    std::vector<std::pair<float, float>> corners;
    for (const PathPoint* p = plant->FirstPoint; p; p = p->Next) {
        corners.push_back({p->X, p->Y});
    }
    return corners;
}

TEST_F(PlantGrowthTest, RescaleScalesTheOutlineInPlanAboutItsCentreWhicheverPlaneIsViewed) {
    for (int16_t plane : {kPlanViewPlane, int16_t(1)}) {
        PlanObject* plant = Plant(3.0f, 0, 20.0f, 30000);
        const float square[4][2] = {{100, 40}, {140, 40}, {140, 80}, {100, 80}};
        int i = 0;
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next, i++) {
            p->X = square[i][0];
            p->Y = square[i][1];
        }
        UpdateObjectBoundsAll(plant);
        doc_.settings->ViewPlane = plane;
        ClearNeedsCalls();
        float width = 0.0f, height = 0.0f;
        GetPlantSizeAtAge(plant, &width, &height, 1);
        EXPECT_EQ(plane, doc_.settings->ViewPlane);
        const auto corners = Corners(plant);
        ASSERT_EQ(4u, corners.size());
        EXPECT_NEAR(120.0f - width / 2, corners[0].first, 1e-3f) << plane;
        EXPECT_NEAR(60.0f - width / 2, corners[0].second, 1e-3f) << plane;
        EXPECT_NEAR(120.0f + width / 2, corners[2].first, 1e-3f) << plane;
        EXPECT_NEAR(60.0f + width / 2, corners[2].second, 1e-3f) << plane;
        EXPECT_TRUE(IsObjectSelected(plant));
        EXPECT_EQ(1, CountNeedsCalls("RefreshObject3D", plant));
    }
}

TEST_F(PlantGrowthTest, WhatGivesNoScaleFactorLeavesTheOutlineAsDrawn) {
    // An outline without width gives nothing to divide by; a description without a height cap
    // gives no size, and scaling to it would fold the plant to a line at every reading.
    struct Case {
        const char* what;
        bool flat;
        int16_t maximum;
    };
    const Case cases[] = {{"an outline without width", true, 30000}, {"a species without a height", false, 0}};
    for (const Case& c : cases) {
        PlanObject* plant = Plant(3.0f, 0, 20.0f, c.maximum);
        float x = 50.0f;
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
            p->X = x;
            p->Y = x / 2;
            x += c.flat ? 0.0f : 10.0f;
        }
        UpdateObjectBoundsAll(plant);
        const auto before = Corners(plant);
        float width = 0.0f, height = 0.0f;
        GetPlantSizeAtAge(plant, &width, &height, 1);
        EXPECT_EQ(before, Corners(plant)) << c.what;
    }
}

}  // namespace
