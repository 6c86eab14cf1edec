// Swimming pools with their coping and accessories, workshop and library objects, and the point
// test of curved outlines.
#include <gtest/gtest.h>

#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/calculators.h"
#include "estimator/estimate_records.h"
#include "estimator/pool_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/object_builder.h"

namespace {

class PoolEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
    }
};

TEST_F(PoolEstimatesTest, APoolIsItsWaterInGallonsOrLitresAndItsSurface) {
    struct Case {
        int16_t unitSystem;
        const char* text;
    };
    const Case cases[] = {
        // 25 sq ft a foot deep at 7.49 gallons a cubic foot: 187.25 gallons.
        {kUnitSystemImperial, "187 Gallon Swimming Pool - (Surface Area: 25 sq.ft.)"},
        // Any design that is not metric counts gallons, whatever other value its unit system holds.
        {0, "187 Gallon Swimming Pool - (Surface Area: 25 sq.ft.)"},
        // 708.93 litres; the surface 2.32 sq m.
        {kUnitSystemMetric, "709 Liter Swimming Pool - (Surface Area: 2 sq.m.)"},
    };
    PoolSpec spec;
    spec.copingThickness = 2;
    spec.copingTexture = 1410;
    spec.accessory = "Diving Board";
    PlanObject* pool = AddPool(StandardFloor(1), spec);
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        doc_.settings->UnitSystem = c.unitSystem;
        EstimateCabinets(pool, doc_.settings);
        const std::string unit = c.unitSystem == kUnitSystemMetric ? "sq.m." : "sq.ft.";
        // The coping strip is 5 feet by 2.
        const float coping = c.unitSystem == kUnitSystemMetric ? 1.0f : 10.0f;
        EXPECT_EQ((std::vector<EstimateLine>{{c.text, 1},
                                              {Length(2) + " Thick Pool Coping (Stucco Beige)  Estimated in " + unit,
                                               coping},
                                              {"Diving Board", 1}}),
                  Lines(20809)) << c.unitSystem;
    }
    const EstimateItem* line = FindEstimateGroup(20809)->firstItem;
    EXPECT_EQ(171, line->sortKey);
    EXPECT_EQ(9001, line->toolCode);
    EXPECT_EQ(170, line->next->sortKey);
    EXPECT_STREQ("Pool coping square footage.", line->next->description);
    EXPECT_EQ(9002, line->next->next->sortKey);
    EXPECT_EQ(9002, line->next->next->toolCode);
}

TEST_F(PoolEstimatesTest, ABottomGivesThePoolTheMeanDepthOfItsPointsUnderTheSurface) {
    PoolSpec spec;
    // Three points under the surface, 24, 48 and 0 inches down (the last not counted).
    spec.bottomDepths = {24, 48, 0};
    PlanObject* pool = AddPool(StandardFloor(1), spec);
    const PlanObject* surface = pool->FirstChild;
    const PlanObject* bottom = surface->Next;
    // 25 sq ft 3 feet deep at 7.48 gallons.
    EXPECT_NEAR(561.0f, PoolWaterVolume(pool, surface, bottom), 0.01f);
    // A bottom none of whose points lies under the surface gives no water.
    for (PathPoint* p = bottom->FirstPoint; p; p = p->Next) {
        p->X += 1000.0f;
    }
    EXPECT_FLOAT_EQ(0.0f, PoolWaterVolume(pool, surface, bottom));
    EstimateCabinets(pool, doc_.settings);
    EXPECT_TRUE(Lines(20809).empty());
    EXPECT_FLOAT_EQ(0.0f, PoolWaterVolume(pool, nullptr, nullptr));
}

TEST_F(PoolEstimatesTest, PoolsWithoutWaterGiveNothingAndNamesKeepTheirKindsApart) {
    PoolSpec dry;
    dry.depth = 0.0f;
    dry.copingThickness = 2;
    AddPool(StandardFloor(1), dry);
    // A flat area as large as the surface leaves no water.
    PoolSpec shallow;
    shallow.copingThickness = 2;
    PlanObject* flat = AddPool(StandardFloor(1), shallow);
    PlanObject* area = AddPlainObject(nullptr, 170, {{0, 0}, {60, 0}, {60, 60}, {0, 60}}, true);
    area->Subkind = kSubkindPoolFlatArea;
    area->Parent = flat;
    area->Layer = flat->Layer;
    AppendObjectToList(&flat->FirstChild, area);
    // Two pools with equal coping; the accessory's name is also a pool group's of another style.
    PoolSpec wet;
    wet.copingThickness = 2;
    wet.copingWidth = 12;
    wet.accessory = "Slide";
    AddPool(StandardFloor(1), wet);
    wet.copingWidth = 30;
    wet.accessory = nullptr;
    AddPool(StandardFloor(1), wet);
    AddNamedGroup(StandardFloor(1), "Slide", ObjectKind::Polygon, 170);
    for (PlanObject* obj = StandardFloor(1)->FirstObject; obj; obj = obj->Next) {
        EstimateCabinets(obj, doc_.settings);
    }
    EXPECT_EQ((std::vector<EstimateLine>{{"187 Gallon Swimming Pool - (Surface Area: 25 sq.ft.)", 2},
                                          {Length(2) + " Thick Pool Coping (Painted)  Estimated in sq.ft.", 5 + 13},
                                          {"Slide", 1},
                                          {"Slide", 1}}),
              Lines(20809));
    EXPECT_EQ(9002, FindEstimateGroup(20809)->firstItem->next->next->sortKey);
    EXPECT_EQ(170, FindEstimateGroup(20809)->firstItem->next->next->next->sortKey);
}

TEST_F(PoolEstimatesTest, WorkshopAndLibraryObjectsOfOneNameShareALine) {
    AddNamedGroup(StandardFloor(1), "Pergola", ObjectKind::LibraryObject);
    AddLibraryObject(StandardFloor(1), 0, 0, "Pergola");
    AddLibraryObject(StandardFloor(1), 0, 0, nullptr);
    AddNamedGroup(StandardFloor(1), nullptr, ObjectKind::LibraryObject);
    for (PlanObject* obj = StandardFloor(1)->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Group) {
            EstimateCabinets(obj, doc_.settings);
        } else {
            EstimateLibraryObject(obj, doc_.settings);
        }
    }
    EXPECT_EQ((std::vector<EstimateLine>{{"Pergola", 2}}), Lines(20050));
    const EstimateItem* item = FindEstimateGroup(20050)->firstItem;
    EXPECT_EQ(15, item->sortKey);
    EXPECT_EQ(9000, item->toolCode);
    EXPECT_STREQ("Object created in the Vextor Zapkit.", item->description);
}

TEST_F(PoolEstimatesTest, APointOnACurvedSidesBulgeIsInside) {
    PlanObject* shape = AddPlainObject(StandardFloor(1), ObjectKind::Polygon, {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                       true);
    // The first side (200 display units long) bulges 20 display units upward at its middle.
    shape->FirstPoint->ControlB[2] = -80.0f;
    shape->FirstPoint->Next->ControlA[2] = 80.0f;
    EXPECT_TRUE(PointInsideObjectOutline(100, -10, shape));
    EXPECT_FALSE(PointInsideObjectOutline(100, -30, shape));
    EXPECT_TRUE(PointInsideObjectOutline(100, 100, shape));
    EXPECT_FALSE(PointInsideObjectOutline(450, 100, shape));
    EXPECT_EQ(4, shape->PointCount);
    EXPECT_FALSE(PointInsideObjectOutline(0, 0, nullptr));
}

} // namespace
