// The object snaps seen from above, on shapes hit-tested as a press finds them, and the one-shot
// snap mode that a drag gives back.
#include <windows.h>

#include <cmath>

#include <gtest/gtest.h>

#include "workshop/app/workshop_ids.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/model/document.h"
#include "workshop/model/hit_testing.h"
#include "workshop/model/records.h"
#include "workshop/model/snapping.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "scripted_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

POINT OnSurface(float x, float z) {
    const float p[3] = {x, 0.0f, z};
    float v[3];
    ProjectToSurface(p, v);
    return POINT{NearestInteger(v[0]), NearestInteger(v[1])};
}

class SnappingTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        CurrentSurface = Surface();
        Command(IDM_WS_VIEW_TOP);
        CurrentSettings()->pointSelection = 0;
        g_HitOrdinal = 1;
        // Two squares whose edges cross at (0, -60): the older one around the origin, the newer
        // one across its bottom edge.
        older_ = AddSquare(-60, -60, 120, false);
        newer_ = AddSquare(0, -90, 60, false);
        const POINT a = OnSurface(0, 0), b = OnSurface(100, 0);
        unitsPerPixel_ = 100.0f / std::hypot(static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y));
    }
    SnapHit HitAt(POINT p, int ordinal) {
        SnapHit hit = {};
        hit.x = p.x;
        hit.y = p.y;
        g_HitOrdinal = static_cast<int16_t>(ordinal);
        hit.hit = HitTestFloors(CurrentDocument->FirstLayer, &hit, false, nullptr, 0) ? 1 : 0;
        g_HitOrdinal = 1;
        return hit;
    }
    PlanObject* older_ = nullptr;
    PlanObject* newer_ = nullptr;
    float unitsPerPixel_ = 1.0f;
};

TEST_F(SnappingTest, EachModeMovesThePointOntoItsFeature) {
    struct Case {
        const char* name;
        int16_t mode;
        float at[2];       // design x, z of the press
        bool snaps;
        float expected[2]; // design x, z of the snap point
        float pixels[2];   // tolerances in pixels of the view, along x and z
    };
    const Case cases[] = {
        {"endpoint on a point", kSnapEndpoint, {-60, -60}, true, {-60, -60}, {0, 0}},
        {"endpoint: the nearer end of a segment", kSnapEndpoint, {-40, 60}, true, {-60, 60}, {0, 0}},
        {"endpoint: and from the other side", kSnapEndpoint, {40, 60}, true, {60, 60}, {0, 0}},
        {"segment centre", kSnapSegmentCentre, {-40, 60}, true, {0, 60}, {0, 0}},
        {"no segment centre on a point", kSnapSegmentCentre, {-60, 60}, false, {}, {0, 0}},
        {"object centre", kSnapObjectCentre, {-40, 60}, true, {0, 0}, {0, 0}},
        {"intersection of the two squares' edges", kSnapIntersection, {0, -60}, true, {0, -60}, {1.5f, 1.5f}},
        // On the chord of the samples the press found, as far from the nearer one as the cursor.
        {"on segment: a point of the segment near the press", kSnapOnSegment, {-25, 60}, true, {-25, 60},
         {10, 1.5f}},
        {"no snap for the grid mode", kSnapNone, {-60, -60}, false, {}, {0, 0}},
        {"nor for a mode without a button", 507, {-60, -60}, false, {}, {0, 0}},
        {"nothing under the press", kSnapEndpoint, {-20, 20}, false, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const POINT at = OnSurface(c.at[0], c.at[1]);
        const SnapHit hit = HitAt(at, 1);
        const SnapHit second = HitAt(at, 2);
        float x = 1234.0f, y = -7.0f, z = 4321.0f;
        const bool snapped = SnapPoint(&hit, at.x, at.y, c.mode, CurrentDocument->FirstLayer, &x, &y, &z, &second);
        EXPECT_EQ(snapped, c.snaps);
        if (!c.snaps) {
            EXPECT_EQ(x, 1234.0f);
            EXPECT_EQ(z, 4321.0f);
            continue;
        }
        EXPECT_NEAR(x, c.expected[0], c.pixels[0] * unitsPerPixel_ + 0.01f);
        EXPECT_NEAR(z, c.expected[1], c.pixels[1] * unitsPerPixel_ + 0.01f);
    }
}

TEST_F(SnappingTest, ObjectCornerTakesTheCornerOnTheCursorsSideOfTheProjectedCentre) {
    const POINT centre = OnSurface(0, 0);
    for (float x : {-40.0f, 40.0f}) {
        for (float z : {-40.0f, 40.0f}) {
            SCOPED_TRACE(testing::Message() << x << ", " << z);
            const POINT at = OnSurface(x, x < 0 ? -60.0f : 60.0f);  // on an edge of the older square
            SnapHit hit = {};
            hit.hit = 1;
            hit.shape = older_;
            float sx = 0.0f, sy = 0.0f, sz = 0.0f;
            const POINT cursor = {at.x, OnSurface(x, z).y};
            ASSERT_TRUE(SnapPoint(&hit, cursor.x, cursor.y, kSnapObjectCorner, CurrentDocument->FirstLayer, &sx, &sy,
                                  &sz, nullptr));
            EXPECT_FLOAT_EQ(sx, cursor.x > centre.x ? 60.0f : -60.0f);
            EXPECT_FLOAT_EQ(sz, cursor.y > centre.y ? 60.0f : -60.0f);
        }
    }
    // Exactly on the centre's column and row: the minimum sides.
    SnapHit hit = {};
    hit.hit = 1;
    hit.shape = older_;
    float sx = 0.0f, sy = 0.0f, sz = 0.0f;
    ASSERT_TRUE(SnapPoint(&hit, centre.x, centre.y, kSnapObjectCorner, CurrentDocument->FirstLayer, &sx, &sy, &sz,
                          nullptr));
    EXPECT_FLOAT_EQ(sx, -60.0f);
    EXPECT_FLOAT_EQ(sz, -60.0f);
}

TEST_F(SnappingTest, ASnapModeServesOnePressUnlessItIsLocked) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "one shot");
        g_SnapButtons.pressedLook = locked;
        g_SnapButtons.currentSnapId = kSnapObjectCentre;
        CurrentToolId = kRectangleTool;
        {
            ScriptedMouse mouse(Surface(), {{220, 170}, {260, 200}});
            SendMessageA(Surface(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
        }
        EXPECT_EQ(g_SnapButtons.currentSnapId, locked ? kSnapObjectCentre : kSnapNone);
    }
    g_SnapButtons.pressedLook = false;
    g_SnapButtons.currentSnapId = kSnapNone;
    CurrentToolId = kPointerTool;
}

} // namespace
} // namespace workshop_test
