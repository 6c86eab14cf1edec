// The framing view in a real 3D window: a deck shown as its joists, rim, decking boards and posts
// in wood grain instead of its surface.
#include <gtest/gtest.h>


#include "../frame_fixture.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/window/scene_views.h"

namespace {

class FramingFrameTest : public FrameTest {};

TEST_F(FramingFrameTest, ADeckShowsItsWoodenMembersInTheFramingView) {
    const float h = -PlanUnitsToDisplay(30.0f, doc_.settings, false);
    PlanObject* deck = Outline(First(), ObjectKind::Deck, {{-90, h, -60}, {90, h, -60}, {90, h, 60}, {-90, h, 60}});
    deck->Params[0] = 30.0f;
    *FramingValue(deck, 1) = 16.0f;
    *FramingValue(deck, 2) = 8.0f;
    *FramingValue(deck, 3) = 5.5f;
    *FramingValue(deck, 7) = 90.0f;
    *FramingValue(deck, 8) = 0.0f;
    deck->FramingFlags = (int32_t)(FramingFlag::Wood | FramingFlag::Joists | FramingFlag::RimJoist |
                                   FramingFlag::Decking | FramingFlag::PostPiers);
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        p->SegmentFlags = kDeckPointPost;
    }
    doc_.settings->ShowFraming = 1;
    LookAtOrigin(400, 30);
    Rebuild3DScene();
    RenderNow();
    SaveShown("framing_deck.bmp");
    // The decking boards cover the middle of the view in a warm wood colour; above them the sky
    // (blue or cloud) shows no wood.
    auto woodIn = [&](int y) {
        int wood = 0;
        for (int x = 40; x <= 120; x += 4) {
            const RGBPixel p = WindowPixel(x, y);
            wood += p.r > p.b + 20;
        }
        return wood;
    };
    EXPECT_GE(woodIn(40), 18);
    EXPECT_EQ(0, woodIn(10));
}

} // namespace
