// Custom ceilings in the plan: labels read upright, a beam's arrow only with a pitch, the ridge
// dimension and its switch, pitch arrows 80 long on every sloped plane, and a tray's inset only
// while nothing drags.
#include <gtest/gtest.h>

#include <cmath>

#include "../plan_canvas.h"
#include "building/rooms/custom_ceilings.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/ceiling_drawers.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"

namespace {

// Builds ceilings through the canvas fixture's Outline and reads back recorded label calls; each
// test then measures ink, recorded calls or computed arrows.
class CeilingDrawersTest : public PlanCanvasTest {
protected:
    PlanObject* Ceiling(int32_t subkind, std::initializer_list<Point3> points) {
        PlanObject* ceiling = Outline(ObjectKind::CustomCeiling, true, points);
        ceiling->Subkind = subkind;
        ceiling->PointRows = 1;
        return ceiling;
    }
    // The corners run from left top to right top, then round by the bottom, so the first edge
    // points right. The tests count on that order for the barrel's centre line.
    PlanObject* Box(int32_t subkind, float left, float top, float right, float bottom) {
        return Ceiling(subkind, {{left, 0, top}, {right, 0, top}, {right, 0, bottom}, {left, 0, bottom}});
    }
    // Gives the angle of the first recorded label with this exact text, so earlier calls must be
    // cleared before each drawing.
    float LabelDegrees(const char* text) const {
        for (const StandInCall& call : CallsOf("DrawPlanLabelText")) {
            if (call.text == text) {
                return call.values[2];
            }
        }
        // FAIL and ASSERT need a void function, so the failure is only recorded here, and 999 then
        // misses the caller's tolerance too.
        ADD_FAILURE() << "no label " << text;
        return 999.0f;
    }
};

TEST_F(CeilingDrawersTest, BarrelAndDomeLabelsReadFromLeftToRight) {
    struct Case {
        int32_t subkind;
        const char* label;
        std::initializer_list<Point3> outline;
        float degrees;
    };
    const Case cases[] = {
        {kBarrelCeiling, "Barrel Ceiling", {{100, 0, 100}, {400, 0, 100}, {400, 0, 300}, {100, 0, 300}}, 0.0f},
        // The first edge points left: the label is turned half a turn.
        {kBarrelCeiling, "Barrel Ceiling", {{400, 0, 300}, {100, 0, 300}, {100, 0, 100}, {400, 0, 100}}, 0.0f},
        {kDomeCeiling, "Dome Ceiling", {{400, 0, 300}, {100, 0, 300}, {100, 0, 100}, {400, 0, 100}}, 0.0f},
    };
    for (const Case& c : cases) {
        // Without this the second barrel would be checked against the first one's label, which has
        // the same text.
        calls_.clear();
        Clear();
        PlanObject* ceiling = Ceiling(c.subkind, c.outline);
        DrawPlanObject(dc_, ceiling, nullptr, kDrawEveryObject, nullptr);
        EXPECT_NEAR(LabelDegrees(c.label), c.degrees, 0.01f) << c.label;
        FreePlanObject(ceiling);
    }
    // The barrel's centre line runs along the first edge halfway across, the dome's ellipse
    // touches every edge at its middle.
    Clear();
    PlanObject* barrel = Box(kBarrelCeiling, 100, 100, 400, 300);
    DrawPlanObject(dc_, barrel, nullptr, kDrawEveryObject, nullptr);
    SavePicture("barrel_ceiling");
    EXPECT_GT(InkIn(110, 199, 390, 202), 60);
    Clear();
    PlanObject* dome = Box(kDomeCeiling, 100, 100, 400, 300);
    DrawPlanObject(dc_, dome, nullptr, kDrawEveryObject, nullptr);
    SavePicture("dome_ceiling");
    // The ellipse is centred on (250, 200) with half axes 150 and 100. At x = 150 it is near y =
    // 125, so its top lies in this strip; at x = 130 it is at y = 140, clear of the corner square
    // below.
    EXPECT_GT(InkIn(150, 103, 350, 150), 0) << "the ellipse's upper half";
    EXPECT_EQ(InkIn(105, 105, 130, 130), 0) << "nothing in the corner";
}

TEST_F(CeilingDrawersTest, ABeamShowsItsArrowOnlyWithAPitch) {
    int ink[2] = {};
    for (int pitched = 0; pitched < 2; pitched++) {
        Clear();
        PlanObject* beam = Ceiling(kBeamCeiling, {{100, 0, 200}, {400, 0, 200}});
        beam->Params[3] = 20.0f;  // 40 display units wide
        beam->Params[0] = pitched ? 4.0f : 0.0f;
        DrawPlanObject(dc_, beam, nullptr, kDrawEveryObject, nullptr);
        // This window lies between the sides at 180 and 220 and stops short of the end at 400, so
        // neither adds ink to the count.
        ink[pitched] = InkIn(355, 185, 399, 216);
        EXPECT_GT(InkIn(120, 179, 380, 182), 30) << "a dashed side 20 from the centre line";
        FreePlanObject(beam);
    }
    // The flat beam may leave a little ink in the window, so the pitched one is measured against
    // it rather than against zero.
    EXPECT_LT(ink[0], 30);
    EXPECT_GT(ink[1], ink[0] + 30);
}

TEST_F(CeilingDrawersTest, GableAndHipCeilingsShowTheirRidgeHeightAndPitchArrows) {
    doc_.settings->AutoDimensions = 1;
    struct Case {
        int32_t subkind;
        int32_t flags;
        int dimensions;
        int arrows;
    };
    // The third case is the first with flag 1 set: the dimension goes, both arrows stay.
    const Case cases[] = {{kGableCeiling, 0, 1, 2}, {kHipCeiling, 0, 1, 4}, {kGableCeiling, 1, 0, 2}};
    for (const Case& c : cases) {
        calls_.clear();
        PlanObject* ceiling = Box(c.subkind, 100, 100, 500, 300);
        ceiling->LineWidth = 6.0f;
        ceiling->IntParams[0] = c.flags;
        DrawPlanObject(dc_, ceiling, nullptr, kDrawEveryObject, nullptr);
        const std::vector<StandInCall> dims = CallsOf("DrawDimensionBetweenPoints");
        ASSERT_EQ((int)dims.size(), c.dimensions);
        if (!dims.empty()) {
            EXPECT_NE(dims[0].text.find(", RidgeHt="), std::string::npos) << dims[0].text;
        }
        // Each row is one arrow as x, y of its start and then of its end. A gable fills two rows
        // and a hip all four, so only the returned count may be read.
        float arrows[4][4];
        ASSERT_EQ(CeilingPitchArrows(ceiling, arrows), c.arrows);
        for (int i = 0; i < c.arrows; i++) {
            EXPECT_NEAR(std::hypot(arrows[i][2] - arrows[i][0], arrows[i][3] - arrows[i][1]), 80.0f, 0.01f);
        }
        // Across the planes from the ridge: the first two start (100 - 80) / 2 from the middle.
        EXPECT_NEAR(arrows[0][1], 210.0f, 0.01f);
        // The middle is at 200 and each plane is 100 deep: 200 + 10 = 210 for the first arrow, 200
        // - 10 = 190 for the second.
        EXPECT_NEAR(arrows[1][1], 190.0f, 0.01f);
        FreePlanObject(ceiling);
    }
    // Narrower than two arrows: they start beyond the centre line.
    PlanObject* narrow = Box(kGableCeiling, 100, 100, 500, 160);
    narrow->LineWidth = 6.0f;
    float arrows[4][4];
    ASSERT_EQ(CeilingPitchArrows(narrow, arrows), 2);
    // The middle is at 130 and each plane is 30 deep: (30 - 80) / 2 = -25, so the first arrow
    // starts at 105, on the other side of the ridge.
    EXPECT_NEAR(arrows[0][1], 130.0f - 25.0f, 0.01f);
}

TEST_F(CeilingDrawersTest, ASlopedTrayShowsItsInsetUnlessSomethingDrags) {
    PlanObject* tray = Box(kTrayCeiling, 100, 100, 400, 300);
    tray->Params[0] = 12.0f;
    tray->Params[2] = 20.0f;  // 40 display units in
    const struct {
        float sloped;
        uint8_t dragging;
        bool inset;
    } cases[] = {{1.0f, 0, true}, {0.0f, 0, false}, {1.0f, 1, false}};
    for (const auto& c : cases) {
        Clear();
        // For a tray, Age serves as the sloped switch: 1 shows the inset, 0 hides it.
        tray->Age = c.sloped;
        g_App.dragRedrawActive = c.dragging;
        DrawTrayInset(dc_, tray, nullptr, kDrawEveryObject, nullptr);
        // The flag is global, so it is put back at once and no later drawing takes itself for a
        // drag.
        g_App.dragRedrawActive = 0;
        // The inset's upper line is expected at 100 + 40 = 140. Comparing the test with the flag
        // checks both its presence and its absence.
        EXPECT_EQ(InkIn(150, 139, 350, 142) > 30, c.inset) << c.sloped << " " << (int)c.dragging;
        // The band between the outer edge at 100 and the inset at 140 stays blank in every case.
        EXPECT_EQ(InkIn(101, 101, 399, 135), 0);
    }
}

} // namespace
