// Staircases walked tread by tread: step material, step count, skirting and the railings with their
// balusters and posts; and free-standing railings.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/curves.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/calculators.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "estimator/estimator_units.h"
#include "estimator_fixture.h"
#include "example_designs/object_builder.h"

namespace {

// The tests build staircases and free-standing railings, run the calculators on them and compare
// the lines left under a schedule code. For a staircase the number of steps comes first, from
// rise, riser height and path length, and the areas, railing lengths and counts follow from it.
// ExchangeFileVersion is global and decides which material slot names rails and balusters; SetUp
// puts it at 12000 and some tests lower it. Schedules outlive a call, so BuildEstimateSchedules
// separates one measurement from the next.
class StairEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
        // The design came from the main program of today.
        ExchangeFileVersion = 12000;
    }
    // A straight staircase of 108 inches over a straight path of `pathInches`, treads of 1410,
    // posts of 850; balusters and rail of the paint Linen White.
    PlanObject* Staircase(StairSpec spec = StairSpec{}, float pathInches = 240.0f) {
        PlanObject* stairs = AddStaircase(StandardFloor(1), {{0, 0}, {pathInches, 0}}, spec);
        SetMaterialSlot(stairs, 1, SlotSpec{850});
        SetMaterialSlot(stairs, 2, SlotSpec{1410});
        const SlotSpec linen = {0, {257, 2 * 257, 3 * 257}, -1, 7};
        SetMaterialSlot(stairs, 3, linen);
        SetMaterialSlot(stairs, 4, linen);
        return stairs;
    }
    static float Quantity(int16_t code, const std::string& textEnd) {
        // Returns the first line that ends in `textEnd`, so callers can leave out the kind and
        // number of the staircase but must pass an ending that only one line has. The size test
        // comes first because a shorter line would make the start position wrap around. -1 means
        // that no line matched, and tests use it to expect an absent line.
        for (const EstimateLine& line : Lines(code)) {
            if (line.text.size() >= textEnd.size() &&
                line.text.compare(line.text.size() - textEnd.size(), textEnd.size(), textEnd) == 0) {
                return line.quantity;
            }
        }
        return -1.0f;
    }
};

// 108 inches at the usual 7.5 per riser is 14.4, so 14 steps are made and the whole rise is spread
// over them: 7.714 inches each, and with the added 0.01 about 7.724.
const float kSpreadRiser = 108.0f / 14 + 0.01f;

TEST_F(StairEstimatesTest, FourteenStepsOfSpreadRisersWithTheirRailingsInOrder) {
    StairSpec spec;
    spec.leftRailing = spec.rightRailing = true;
    spec.skirting = true;
    EstimateStaircases(Staircase(spec), doc_.settings);
    const std::string count = "Straight Staircase 1 Step Count (width:" + Length(36) + ", height:" +
                              Length(kSpreadRiser) + ", depth:" + Length(10) + ")";
    // Per step the area is a 36 by 10 tread plus a 36 inch wide riser. Under step i the skirting
    // is 10 by i risers; 1 to 14 add up to 105, and two sides make the 210 written as 14 * 15.
    // Each side has two balusters per step, 2 * 2 * 14 = 56, and two posts.
    const std::vector<EstimateLine> expected = {
        {"Straight Staircase 1 Step Material Area (Sq.Ft.) (Stucco Beige)", 14 * (36 * 10 + 36 * kSpreadRiser) / 144},
        {count, 14},
        // Each side: a tread's length times the climb, step by step.
        {"Straight Staircase 1 Skirting Dry Wall (Sq.Ft.)", 10 * kSpreadRiser * 14 * 15 / 144},
        {"Straight Staircase 1 Railing (length in Ft.) (Paint: Linen White)", 2 * 14 * 10 / 12.0f},
        {"Straight Staircase 1 Baluster Count (Paint: Linen White)", 56},
        {"Straight Staircase 1 Post Count (Red Brick)", 4},
    };
    EXPECT_EQ(expected, Lines(20214));
    EXPECT_NEAR(4.431f, (36 * 10 + 36 * kSpreadRiser) / 144, 0.001f);
    const EstimateItem* item = FindEstimateGroup(20214)->firstItem;
    EXPECT_EQ(7055, item->toolCode);
    EXPECT_STREQ("This estimation includes material for the risers, treads, and landings, riser material is taken out "
                 "if open steps are specified in Domivo",
                 item->description);
    EXPECT_STREQ("Staircase Post Count", FindLine(20214, expected[5].text)->description);
}

TEST_F(StairEstimatesTest, StepsFollowTheRisersThePathAndTheKindOfStep) {
    struct Case {
        const char* about;
        float riserHeight;
        float totalRise;
        float pathInches;
        bool open;
        bool right;              // a railing on the right only
        float steps;
        float areaPerStep;
        float posts;             // -1: no railing lines
    };
    // An open step counts 36 by 1 inch of riser, so (360 + 36) / 144 = 2.75. A path of 96 inches
    // has room for 9 treads of 10, but the risers keep the height worked out for 14 steps. A riser
    // of 120 goes into 108 less than once, yet one step is made, 108.01 high. The staircases of 9
    // steps and of 1 step get one post instead of two.
    const Case cases[] = {
        {"closed", 7.5f, 108, 240, false, false, 14, (360 + 36 * kSpreadRiser) / 144, -1},
        {"open steps buy an inch of riser", 7.5f, 108, 240, true, false, 14, 2.75f, -1},
        {"a short path", 7.5f, 108, 96, false, true, 9, (360 + 36 * kSpreadRiser) / 144, 1},
        {"a riser above the rise", 120, 108, 240, false, true, 1, (360 + 36 * 108.01f) / 144, 1},
        {"right railing only", 7.5f, 108, 240, false, true, 14, (360 + 36 * kSpreadRiser) / 144, 2},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        ResetEstimateRunCounters();
        StairSpec spec;
        spec.riserHeight = c.riserHeight;
        spec.totalRise = c.totalRise;
        spec.openSteps = c.open;
        spec.rightRailing = c.right;
        EstimateStaircases(Staircase(spec, c.pathInches), doc_.settings);
        EXPECT_FLOAT_EQ(c.steps, Quantity(20214, Length(10) + ")")) << c.about;
        EXPECT_NEAR(c.steps * c.areaPerStep, Quantity(20214, "(Stucco Beige)"), 0.001f) << c.about;
        EXPECT_FLOAT_EQ(c.posts, Quantity(20214, "(Red Brick)")) << c.about;
        if (c.right) {
            EXPECT_NEAR(c.steps * 10 / 12.0f, Quantity(20214, "Railing (length in Ft.) (Paint: Linen White)"),
                        0.001f) << c.about;
            EXPECT_FLOAT_EQ(2 * c.steps, Quantity(20214, "Baluster Count (Paint: Linen White)")) << c.about;
        }
    }
}

TEST_F(StairEstimatesTest, EachKindOfStaircaseIsNumberedInItsOwnScheduleEveryRunAnew) {
    struct Made {
        int32_t subkind;
        int32_t planBits;
        int16_t rows;
    };
    // Straight and curved staircases count separately, and the deck schedule 20702 has its own
    // counts again. The third entry has two rows of points and gets no lines, so six staircases
    // leave five step counts.
    const Made made[] = {
        {800, 2, 1}, {801, 2, 1}, {800, 2, 2}, {800, 66, 1}, {800, 64, 1}, {801, 128, 1},
    };
    for (const Made& m : made) {
        StairSpec spec;
        spec.subkind = m.subkind;
        spec.planBits = m.planBits;
        Staircase(spec)->PointRows = m.rows;
    }
    // Both runs read the same six staircases, so equal results show that the numbering starts
    // again at 1 with each run.
    for (int run = 0; run < 2; run++) {
        BuildEstimateSchedules();
        ComputeAllEstimates();
        std::vector<std::string> starts;
        for (int16_t code : {20214, 20702}) {
            for (const EstimateLine& line : Lines(code)) {
                if (line.text.find(" Step Count") != std::string::npos) {
                    starts.push_back(std::to_string(code) + " " + line.text.substr(0, line.text.find(" Step Count")));
                }
            }
        }
        // The staircase skipped for its rows of points uses up its number.
        EXPECT_EQ((std::vector<std::string>{"20214 Straight Staircase 1", "20214 Curved Staircase 1",
                                            "20214 Straight Staircase 3", "20702 Deck Straight Staircase 1",
                                            "20702 Deck Curved Staircase 1"}),
                  starts);
    }
    EXPECT_EQ(7604, FindEstimateGroup(20702)->firstItem->toolCode);
    EXPECT_EQ(7056, FindLine(20214, "Curved Staircase 1 Step Count (width:" + Length(36) + ", height:" +
                                        Length(kSpreadRiser) + ", depth:" + Length(10) + ")")
                        ->toolCode);
}

TEST_F(StairEstimatesTest, RailingMaterialsAndMetricLines) {
    StairSpec spec;
    spec.leftRailing = true;
    PlanObject* stairs = Staircase(spec);
    // At this version rail and balusters are named after slot 1, the posts' slot, instead of the
    // paint. More than one line then ends in "(Red Brick)", so the lookups below need longer
    // endings.
    ExchangeFileVersion = 10000;
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimateStaircases(stairs, doc_.settings);
    EXPECT_NEAR(FeetToMeters(14 * 10 / 12.0f), Quantity(20214, "Railing (length in m.) (Red Brick)"), 0.0001f);
    EXPECT_FLOAT_EQ(28.0f, Quantity(20214, "Baluster Count (Red Brick)"));
    EXPECT_NEAR(SquareFeetToSquareMeters(14 * (360 + 36 * kSpreadRiser) / 144),
                Quantity(20214, "Step Material Area (Sq.m.) (Stucco Beige)"), 0.0001f);
}

TEST_F(StairEstimatesTest, TheSidesOfACurvedStaircaseAddTheirOwnLengths) {
    // A quarter turn of radius 200 inches about the origin.
    float xs[4];
    float ys[4];
    // The second argument is the diameter. Elements 0 and 3 are the ends of the curve; 1 and 2 go
    // into the control values of the first and second point.
    ArcToHermite(3.14159265f / 2.0f, 400.0f, &xs[0], &xs[1], &xs[2], &xs[3], &ys[0], &ys[1], &ys[2], &ys[3]);
    float lengths[2] = {};
    // One line holds the railing of both sides together, so each side is measured in a run of its
    // own.
    for (int side = 0; side < 2; side++) {
        BuildEstimateSchedules();
        StairSpec spec;
        spec.subkind = 801;
        spec.leftRailing = side == 0;
        spec.rightRailing = side == 1;
        PlanObject* stairs = Staircase(spec);
        PathPoint* a = stairs->FirstPoint;
        PathPoint* b = a->Next;
        a->X = xs[0];
        a->Y = ys[0];
        b->X = xs[3];
        b->Y = ys[3];
        a->ControlB[0] = xs[1];
        a->ControlB[2] = ys[1];
        b->ControlA[0] = xs[2];
        b->ControlA[2] = ys[2];
        EstimateStaircases(stairs, doc_.settings);
        lengths[side] = Quantity(20214, "Railing (length in Ft.) (Paint: Linen White)");
        EXPECT_FLOAT_EQ(14.0f, Quantity(20214, Length(10) + ")"));
    }
    // The path turns right: the left railing runs on the outside, 15.5 inches further from the
    // centre, the right one as much nearer.
    EXPECT_NEAR(14 * 10 / 12.0f * (200 + 15.5f) / 200, lengths[0], 0.05f);
    EXPECT_NEAR(14 * 10 / 12.0f * (200 - 15.5f) / 200, lengths[1], 0.05f);
}

TEST_F(StairEstimatesTest, NoRiserOrNoRiseMakesNoStep) {
    // Neither value can divide the rise into steps, so the calculator has to leave the staircase
    // out entirely.
    for (float riser : {0.0f, -7.5f}) {
        StairSpec spec;
        spec.riserHeight = riser;
        EstimateStaircases(Staircase(spec), doc_.settings);
    }
    StairSpec flat;
    flat.totalRise = 0.0f;
    EstimateStaircases(Staircase(flat), doc_.settings);
    EXPECT_EQ("", DescribeLines());
    // The staircase keeps its riser height.
    EXPECT_FLOAT_EQ(7.5f, StandardFloor(1)->FirstObject->Next->Next->Params[1]);
}

// Built on the staircase fixture for its SetUp, since railings depend on the file version too.
class RailingEstimatesTest : public StairEstimatesTest {
protected:
    PlanObject* Railing(float inches, int32_t subkind = kSubkindStraightRailing, int posts = 0) {
        std::vector<PlanPointInches> points = {{0, 0}, {inches, 0}};
        PlanObject* railing = AddRailing(StandardFloor(1), points, 36, 4, subkind);
        SetMaterialSlot(railing, 1, SlotSpec{850});
        SetMaterialSlot(railing, 2, SlotSpec{1410});
        int i = 0;
        // Marks the first `posts` points of the path as posts; with two points in the path, at
        // most two can be marked.
        for (PathPoint* p = railing->FirstPoint; p && i < posts; p = p->Next, i++) {
            p->SegmentFlags = kDeckPointPost;
        }
        return railing;
    }
};

TEST_F(RailingEstimatesTest, LengthBalustersAndPostsByHeightAndMaterial) {
    // 122 inches is 10.17 ft and goes up to 11; at a spacing of 4 inches it gives 30.5 balusters,
    // counted as 31. The rail has no material slot set here and so reads as painted.
    EstimateRailings(Railing(122, 802, 2), doc_.settings);
    const std::string tall = Length(36) + " Tall ";
    EXPECT_EQ((std::vector<EstimateLine>{{tall + "Straight Railing ft.(\xB1) (Painted)", 11},
                                          {tall + "Baluster Count (Stucco Beige)", 31},
                                          {tall + "Post Count (Red Brick)", 2}}),
              Lines(20215));
    EXPECT_EQ(7057, FindEstimateGroup(20215)->firstItem->toolCode);
    EXPECT_EQ(8000, FindEstimateGroup(20215)->firstItem->next->toolCode);

    // Two of 4.5 feet are 5 feet each; a curved one shares the balusters but not the length; a
    // railing without posts adds no post line.
    BuildEstimateSchedules();
    // Lines with the same text are merged. Each railing is rounded before it is added: 54 / 4 =
    // 13.5 counts as 14, and three make 42, where rounding the sum of 40.5 could not.
    EstimateRailings(Railing(54), doc_.settings);
    EstimateRailings(Railing(54), doc_.settings);
    EstimateRailings(Railing(54, 803), doc_.settings);
    EXPECT_EQ((std::vector<EstimateLine>{{tall + "Straight Railing ft.(\xB1) (Painted)", 10},
                                          {tall + "Baluster Count (Stucco Beige)", 42},
                                          {tall + "Curved Railing ft.(\xB1) (Painted)", 5}}),
              Lines(20215));
    EXPECT_EQ(7058, FindEstimateGroup(20215)->firstItem->next->next->toolCode);

    // Older exchange files name rail and balusters after the posts' slot; metric designs count metres.
    BuildEstimateSchedules();
    ExchangeFileVersion = 11000;
    doc_.settings->UnitSystem = kUnitSystemMetric;
    // 122 inches is 3.1 m and goes up to 4, while the baluster count does not depend on the units.
    EstimateRailings(Railing(122), doc_.settings);
    const std::string metricTall = Length(36) + " Tall ";
    EXPECT_EQ((std::vector<EstimateLine>{{metricTall + "Straight Railing m.(\xB1) (Red Brick)", 4},
                                          {metricTall + "Baluster Count (Red Brick)", 31}}),
              Lines(20215));

    // No spacing, no balusters.
    BuildEstimateSchedules();
    PlanObject* unspaced = Railing(122);
    // A spacing of zero must not be divided by; the baluster line is still written, with quantity
    // 0.
    unspaced->Params[1] = 0.0f;
    EstimateRailings(unspaced, doc_.settings);
    EXPECT_FLOAT_EQ(0.0f, Lines(20215)[1].quantity);
}

} // namespace
