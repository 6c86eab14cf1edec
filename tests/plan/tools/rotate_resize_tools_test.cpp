// The Rotate tool's 5-degree steps and the Resize tool's anchors and factors, as decisions and
// through whole presses in the plan view.
#include <gtest/gtest.h>

#include <cmath>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/rotate_resize_tools.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

namespace {


// Checks rotation and resizing at two levels: the helpers RoundToFiveDegrees, SetUpResizeAxes and
// ResizeFactors are fed tables of numbers, then scripted drags run on a selected box and its
// corners are read back. Resizing takes two steps, because the axes set up from the box and the
// press point are the input for the factors of each cursor position. The drag tests set the
// current tool and the hit in shared globals before the drag starts, and read the result from the
// object's linked points and the undo caption.
class RotateResizeToolsTest : public PressTest {
public:
    // A closed polygon with the corners given, selected as a whole.
    PlanObject* SelectedBox(float left, float top, float right, float bottom) {
        // The corners run top left, top right, bottom right, bottom left, and the drag tests rely
        // on this order when they follow Next from FirstPoint.
        PlanObject* obj = Outline(ObjectKind::Polygon, true,
                                  {{left, 0, top}, {right, 0, top}, {right, 0, bottom}, {left, 0, bottom}});
        SetObjectSelected(obj, kSelectObjects, 0);
        return obj;
    }
    static void ExpectCorner(const PathPoint* p, float x, float y, const char* what) {
        EXPECT_NEAR(x, p->X, 0.01f) << what;
        EXPECT_NEAR(y, p->Y, 0.01f) << what;
    }
};

TEST_F(RotateResizeToolsTest, DirectionsRoundHalfUpToFiveDegrees) {
    // The negative pair tells rounding down from cutting towards zero: -2.6 / 5 + 0.5 is -0.02,
    // which rounds down to -1 and gives -5, while cutting would give 0.
    const struct {
        double degrees, expected;
    } cases[] = {{47, 45}, {47.5, 50}, {42.6, 45}, {-2.4, 0}, {-2.6, -5}, {182.6, 185}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected * kRadiansPerDegree, RoundToFiveDegrees((float)(c.degrees * kRadiansPerDegree)), 1e-5)
            << c.degrees;
    }
}

TEST_F(RotateResizeToolsTest, ResizeAnchorsAndFactorsByView) {
    // Lowest height, min x, min y, highest height, max x, max y.
    const float box[6] = {0.0f, 0.0f, 0.0f, 40.0f, 100.0f, 50.0f};
    // The press point is {x, height, y}, unlike the box, which starts with height. The side
    // opposite the press is the anchor, and a factor is the cursor's distance from it over the old
    // length. Pressed at x 0, the anchor is x 100, so a cursor at -100 gives 200 / 100 = 2. The
    // lower limit differs by view: an eighth in plan, 10 units in front view, so 10 / 100 = 0.1
    // and 10 / 40 = 0.25.
    const struct {
        const char* what;
        int16_t plane;
        float press[3];
        float at[2];   // the cursor on the two axes
        bool oneAxis, heightOnly;
        float expected[2];
    } cases[] = {
        {"plan: right side out by half", 2, {100, 0, 50}, {150, 50}, false, false, {1.5f, 1.0f}},
        {"plan: left side moves, right stays", 2, {0, 0, 0}, {-100, 25}, false, false, {2.0f, 0.5f}},
        {"plan: held at an eighth", 2, {100, 0, 50}, {5, 1}, false, false, {0.125f, 0.125f}},
        {"plan: past the anchor mirrors", 2, {100, 0, 50}, {-50, 50}, false, false, {-0.5f, 1.0f}},
        {"plan: shift scales the larger only", 2, {100, 0, 50}, {200, 60}, true, false, {2.0f, 1.0f}},
        {"plan: shift, depth changed more", 2, {100, 0, 50}, {110, 100}, true, false, {1.0f, 2.0f}},
        {"front: at the middle across only the height", 1, {52, 40, 0}, {90, 60}, false, false, {1.0f, 1.5f}},
        {"front: at the middle in height only x", 1, {100, 21, 0}, {150, 80}, false, false, {1.5f, 1.0f}},
        {"front: a side keeps 10 units", 1, {100, 40, 0}, {1, 1}, false, false, {0.1f, 0.25f}},
        {"front: ctrl keeps x", 1, {100, 40, 0}, {150, 80}, false, true, {1.0f, 2.0f}},
        {"side: y and height", 3, {0, 40, 50}, {75, 20}, false, false, {1.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        ResizeAxis first = {}, second = {};
        ASSERT_TRUE(SetUpResizeAxes(box, c.press, c.plane, &first, &second)) << c.what;
        float factors[2] = {};
        ResizeFactors(first, second, c.at[0], c.at[1], c.oneAxis, c.heightOnly, factors);
        EXPECT_FLOAT_EQ(c.expected[0], factors[0]) << c.what;
        EXPECT_FLOAT_EQ(c.expected[1], factors[1]) << c.what;
    }
    // A flat box has nothing to scale in height: factor 1, never an endless one.
    const float flat[6] = {0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 50.0f};
    ResizeAxis first = {}, second = {};
    const float press[3] = {100, 0, 0};
    ASSERT_TRUE(SetUpResizeAxes(flat, press, 1, &first, &second));
    float factors[2] = {};
    // The cursor height of 30 would be divided by a height of 0 here, while x still scales
    // normally to 150 / 100.
    ResizeFactors(first, second, 150, 30, false, false, factors);
    EXPECT_FLOAT_EQ(1.5f, factors[0]);
    EXPECT_FLOAT_EQ(1.0f, factors[1]);
    EXPECT_FALSE(SetUpResizeAxes(box, press, 7, &first, &second));
}

TEST_F(RotateResizeToolsTest, AQuarterTurnDragSwapsWidthAndDepthAboutTheCentre) {
    PlanObject* box = SelectedBox(60, 80, 140, 120);
    g_App.currentToolId = kRotateTool;
    HitBody(box);
    // From due east of the centre (100, 100) to nearly due north: the step makes it a quarter turn.
    ScriptReadings({{130, 60}, {102, 47}}, {102, 47});
    // The release lies 2 right of and 53 above the centre, about 87.8 degrees from the press
    // direction, which rounds to 90.
    Press(140, 100);
    const PathPoint* p = box->FirstPoint;
    // Relative to the centre, the turn takes (dx, dy) to (dy, -dx): (-40, -20) becomes (-20, 40),
    // which is (80, 140).
    ExpectCorner(p, 80, 140, "the top left corner goes to the bottom left");
    ExpectCorner(p->Next, 80, 60, "the top right corner goes to the top left");
    ExpectCorner(p->Next->Next, 120, 60, "the bottom right corner goes to the top right");
    EXPECT_EQ("Rotate", LastUndoCaption());
    EXPECT_FALSE(g_PlanView.mouseCaptured);
}

TEST_F(RotateResizeToolsTest, ACornerDraggedOutWidensTheSelectionWithTheFarSideFixed) {
    PlanObject* box = SelectedBox(0, 0, 200, 100);
    g_App.currentToolId = kResizeTool;
    HitBody(box);
    scriptedHit.onHandle = 1;
    scriptedHit.handleIndex = 3;
    // This test calls RunToolDrag itself instead of Press, so it has to fill the press record
    // first.
    g_PressHit = scriptedHit;
    g_PressHit.hit = 1;
    ScriptReadings({{250, 100}, {300, 100}}, {300, 100});
    HDC dc = GetDC(view_);
    RunToolDrag(dc, view_, 200, 100);
    ReleaseDC(view_, dc);
    const PathPoint* p = box->FirstPoint;
    ExpectCorner(p, 0, 0, "the far corner stays");
    // The press at (200, 100) anchors the box at (0, 0), so x scales by 300 / 200 and y by 100 /
    // 100.
    ExpectCorner(p->Next, 300, 0, "1.5 times as wide");
    ExpectCorner(p->Next->Next, 300, 100, "as deep as before");
    EXPECT_EQ("Resize", LastUndoCaption());
}

} // namespace
