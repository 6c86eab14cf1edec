// The framing view in a real 3D window: a deck shown as its joists, rim, decking boards and posts
// in wood grain instead of its surface.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../frame_fixture.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/window/scene_views.h"

namespace {

bool SkyBlue(const RGBPixel& p) {
    return p.b > p.r + 40 && p.b > 150;
}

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
    // The boards cover the middle of the view in a warm wood colour, the sky above them.
    int wood = 0;
    for (int x = 40; x < 120; x += 4) {
        const RGBPixel p = WindowPixel(x, kHeight / 2);
        wood += p.r > p.b + 20 && !SkyBlue(p);
    }
    EXPECT_GE(wood, 15);
    EXPECT_TRUE(SkyBlue(WindowPixel(kWidth / 2, 3)));
}

} // namespace
