// The leaves of the Arch, Elliptical Arch, French, 9-Light and Garage doors behind their cut-out:
// the proportions of their frames and bars, their part counts, and how they follow the swing.
#include <gtest/gtest.h>

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "opening_fixture.h"

namespace {


// The middle of a part's first two points along x, and of its heights.
float MiddleX(const PartDump& part) {
    return (part.points[0].x + part.points[1].x) / 2.0f;
}

float MiddleHeight(const PartDump& part) {
    float least = 0.0f, greatest = 0.0f;
    HeightRange(part, &least, &greatest);
    return (least + greatest) / 2.0f;
}

class StyledDoorLeavesTest : public OpeningTest {
  protected:
    // A door of `style` from P at x 100 to Q at x 100 + width on a 4-inch wall, regenerated; its
    // parts behind the cut-out.
    std::vector<PartDump> Leaf(int16_t style, float width, float height, float swing = 0.0f, uint8_t flip = 0) {
        PlanObject* wall = StraightWall(4.0f, 600.0f);
        door_ = Place(wall, ObjectKind::Door, style, 100.0f + width / 2.0f, width, height);
        Record(door_)->swingOrOffset = swing;
        Record(door_)->flip = flip;
        RegenerateWallAttachment(door_);
        std::vector<PartDump> parts = DumpItemParts(door_);
        EXPECT_FALSE(parts.empty());
        if (!parts.empty()) {
            EXPECT_EQ(ObjectKind::OpeningCutout, parts[0].kind);
            parts.erase(parts.begin());
        }
        return parts;
    }

    // Plan lengths in display units one for one, as the garage door's sizes are read.
    void PlanUnitsAsDisplayUnits() {
        DesignSettings* settings = g_App.currentDocument->settings;
        settings->ScaleRatio *= PlanUnitsToDisplay(1.0f, settings, false);
        ASSERT_NEAR(1.0f, PlanUnitsToDisplay(1.0f, settings, false), 1e-5f);
    }

    PlanObject* door_ = nullptr;
};

TEST_F(StyledDoorLeavesTest, EachStyleAppendsItsPartsInOrder) {
    const std::vector<int16_t> arch = {20, 20, 20, 20, 20, 20, 20, 20, 128, 20};
    const std::vector<int16_t> french(10, 20);
    std::vector<int16_t> nineLight(10, 20);
    nineLight.push_back(128);
    struct Case {
        int16_t style;
        std::vector<int16_t> kinds;
    };
    const Case cases[] = {{506, arch}, {507, arch}, {508, french}, {509, nineLight}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.kinds, KindsOf(Leaf(c.style, 60.0f, 160.0f, 0.4f))) << c.style;
    }
}

TEST_F(StyledDoorLeavesTest, AnArchLeafSpringsBelowItsCrownByTheRiseOfItsArch) {
    // 60 x 160, hinged at Q (x 160), the free end E at P (x 100); the frame's first row lies 2.0
    // off the leaf line on the side theta - pi/2 (y -2 for a leaf running toward -x).
    struct Case {
        int16_t style;
        float spring, innerCrown;
    };
    for (const Case& c : {Case{506, 130.0f, 151.6f}, Case{507, 145.0f, 155.8f}}) {
        const std::vector<PartDump> parts = Leaf(c.style, 60.0f, 160.0f);
        ASSERT_EQ(10u, parts.size()) << c.style;
        // Outer radius 30: the outer arch rises from E at the spring level to the crown at 160.
        const PartDump& panel = parts[8];
        ASSERT_EQ(21u, panel.points.size());
        EXPECT_EQ((PartPoint{100, 0, 0}), panel.points[0]);
        EXPECT_EQ((PartPoint{100, -c.spring, 0}), panel.points[1]) << c.style;
        EXPECT_EQ((PartPoint{130, -160, 0}), panel.points[10]) << c.style;
        EXPECT_EQ((PartPoint{160, -c.spring, 0}), panel.points[19]) << c.style;
        // Inner radius 0.36 W = 21.6: its feet 8.4 in from each end, its crown at the arch muntin's
        // top.
        const PartDump& frame = parts[9];
        ASSERT_EQ(84u, frame.points.size());
        EXPECT_EQ((PartPoint{108.4f, -c.spring, -2}), frame.points[1]) << c.style;
        EXPECT_EQ((PartPoint{130, -c.innerCrown, -2}), frame.points[10]) << c.style;
        EXPECT_EQ((PartPoint{130, -c.innerCrown, 2}), frame.points[42 + 10]) << c.style;
        float least = 0.0f, greatest = 0.0f;
        HeightRange(parts[7], &least, &greatest);
        EXPECT_FLOAT_EQ(-c.innerCrown, least) << c.style;
        EXPECT_FLOAT_EQ(-c.spring, greatest) << c.style;
        // The rails share the spring level: the top rail ends there, the bottom rail at 0.11 of it.
        HeightRange(parts[3], &least, &greatest);
        EXPECT_FLOAT_EQ(-c.spring, least) << c.style;
        HeightRange(parts[0], &least, &greatest);
        EXPECT_NEAR(-0.11f * c.spring, least, 0.01f) << c.style;
    }
}

TEST_F(StyledDoorLeavesTest, AnArchDoorLowerThanItsArchKeepsItsFrameAboveTheSill) {
    // 60 wide, 20 high: the arch alone would reach 30, so the spring level is held at 1 and no
    // rail or muntin reaches below the sill.
    const std::vector<PartDump> parts = Leaf(506, 60.0f, 20.0f);
    ASSERT_EQ(10u, parts.size());
    for (const PartDump& part : parts) {
        float least = 0.0f, greatest = 0.0f;
        HeightRange(part, &least, &greatest);
        EXPECT_LE(greatest, 0.0f) << Describe({part});
    }
    float least = 0.0f, greatest = 0.0f;
    HeightRange(parts[3], &least, &greatest);
    EXPECT_FLOAT_EQ(-1.0f, least);
}

TEST_F(StyledDoorLeavesTest, AFrenchLeafDividesFifteenLightsBetweenItsFrame) {
    const std::vector<PartDump> parts = Leaf(508, 60.0f, 160.0f);
    ASSERT_EQ(10u, parts.size());
    // Stiles 8.4 wide from the hinge (Q, x 160) and from the free end; rails 17.6 and 9.6 high.
    EXPECT_NEAR(160.0f - 8.4f, parts[0].points[1].x, 0.01f);
    EXPECT_NEAR(100.0f + 8.4f, parts[1].points[1].x, 0.01f);
    float least = 0.0f, greatest = 0.0f;
    HeightRange(parts[2], &least, &greatest);
    EXPECT_NEAR(17.6f, greatest - least, 0.01f);
    HeightRange(parts[3], &least, &greatest);
    EXPECT_NEAR(9.6f, greatest - least, 0.01f);
    // Upright bars 2 wide centred 22.656 and 36.912 from the hinge, from level 0.11 to 0.94.
    const float uprights[2] = {22.656f, 36.912f};
    for (int i = 0; i < 2; i++) {
        const PartDump& bar = parts[4 + i];
        ASSERT_EQ(4u, bar.points.size());
        EXPECT_NEAR(160.0f - uprights[i], MiddleX(bar), 0.01f);
        EXPECT_NEAR(2.0f, std::fabs(bar.points[0].x - bar.points[1].x), 0.01f);
        EXPECT_NEAR(-17.6f, bar.points[0].height, 0.01f);
        EXPECT_NEAR(-150.4f, bar.points[2].height, 0.01f);
    }
    // Cross bars 2 high centred 44.16, 70.72, 97.28 and 123.84 above the bottom, between the
    // stiles.
    const float crosses[4] = {44.16f, 70.72f, 97.28f, 123.84f};
    for (int i = 0; i < 4; i++) {
        const PartDump& bar = parts[6 + i];
        EXPECT_NEAR(-crosses[i], MiddleHeight(bar), 0.01f);
        EXPECT_NEAR(2.0f, bar.points[0].height - bar.points[2].height, 0.01f);
        EXPECT_NEAR(160.0f - 8.4f, bar.points[0].x, 0.01f);
        EXPECT_NEAR(100.0f + 8.4f, bar.points[1].x, 0.01f);
    }
}

TEST_F(StyledDoorLeavesTest, ANineLightLeafHasItsGlazingBarsWhereTheDrawingPutsThem) {
    // 100 x 200 from P at x 100 to Q at x 200, hinged at Q; the drawing's x are 100 less.
    const std::vector<PartDump> parts = Leaf(509, 100.0f, 200.0f);
    ASSERT_EQ(11u, parts.size());
    struct Span {
        int part;
        float a, b;
    };
    // Along x: the stiles, the vertical bars and the muntin.
    for (const Span& s : {Span{0, 100, 86}, Span{1, 0, 14}, Span{5, 63.24f, 61.24f}, Span{6, 39.48f, 37.48f},
                          Span{9, 57, 43}}) {
        EXPECT_NEAR(s.a + 100.0f, parts[s.part].points[0].x, 0.01f) << Describe({parts[s.part]});
        EXPECT_NEAR(s.b + 100.0f, parts[s.part].points[1].x, 0.01f) << Describe({parts[s.part]});
    }
    // In height: the rails, the horizontal bars, the muntin and the panel surface.
    for (const Span& s : {Span{2, 0, -22}, Span{3, -80, -98}, Span{4, -188, -200}, Span{7, -126.7f, -128.7f},
                          Span{8, -156.4f, -158.4f}, Span{9, -22, -80}, Span{10, 0, -98}}) {
        float least = 0.0f, greatest = 0.0f;
        HeightRange(parts[s.part], &least, &greatest);
        EXPECT_NEAR(s.a, greatest, 0.01f) << s.part;
        EXPECT_NEAR(s.b, least, 0.01f) << s.part;
    }
    EXPECT_EQ(ObjectKind::PanelPart, parts[10].kind);
}

TEST_F(StyledDoorLeavesTest, GlazingBarsTurnAndFlipWithTheLeaf) {
    // Swung a quarter turn the leaf stands square to the wall from its hinge: every point of every
    // part, bars included, lies within the leaf's half thickness of the hinge's x.
    struct Case {
        int16_t style;
        uint8_t flip;
        float hingeX, side;
    };
    const Case cases[] = {{508, 0, 160, 1}, {509, 0, 160, 1}, {508, 1, 100, -1}, {506, 0, 160, 1}};
    for (const Case& c : cases) {
        const std::vector<PartDump> parts = Leaf(c.style, 60.0f, 160.0f, kQuarterTurnF, c.flip);
        for (const PartDump& part : parts) {
            for (const PartPoint& p : part.points) {
                EXPECT_NEAR(c.hingeX, p.x, 2.01f) << c.style << " " << Describe({part});
                EXPECT_GE(c.side * p.y, -2.01f) << c.style << " " << Describe({part});
            }
        }
    }
}

TEST_F(StyledDoorLeavesTest, AGarageDoorIsAGridOfSectionsOfAboutTwentyFourByTwentyOne) {
    PlanUnitsAsDisplayUnits();
    struct Case {
        float width, height;
        size_t parts;
        int innerStiles, innerRails;
    };
    const Case cases[] = {{100, 200, 17, 3, 9}, {200, 200, 21, 7, 9}, {100, 84, 11, 3, 3}, {100, 5, 8, 3, 0},
                          {10, 200, 14, 0, 9}};
    for (const Case& c : cases) {
        const std::vector<PartDump> parts = Leaf(503, c.width, c.height, 1.0f, 1);
        ASSERT_EQ(c.parts, parts.size()) << c.width << " x " << c.height;
        EXPECT_EQ(ObjectKind::PanelPart, parts.back().kind);
        // Neither the swing nor the flip turns it: every point lies within 2 of the opening line.
        for (const PartDump& part : parts) {
            for (const PartPoint& p : part.points) {
                EXPECT_LE(std::fabs(p.y), 2.0f) << c.width << " x " << c.height;
            }
        }
        const size_t edges = (size_t)(c.innerStiles + c.innerRails);
        float least = 0.0f, greatest = 0.0f;
        HeightRange(parts[edges + 2], &least, &greatest);
        EXPECT_FLOAT_EQ(-4.0f, least) << "bottom rail " << c.height;
        HeightRange(parts[edges + 3], &least, &greatest);
        EXPECT_FLOAT_EQ(-c.height + 4.0f, greatest) << "top rail " << c.height;
    }
}

TEST_F(StyledDoorLeavesTest, AGarageDoorPlacesItsInnerStilesAndRailsEvenly) {
    PlanUnitsAsDisplayUnits();
    std::vector<PartDump> parts = Leaf(503, 100.0f, 200.0f);
    // Inner stiles x 23-27, 48-52, 73-77, their boxes starting on the alpha + pi/2 side (y -2).
    const float stiles[3] = {23, 48, 73};
    for (int i = 0; i < 3; i++) {
        const std::vector<PartPoint> lower = {{100 + stiles[i], 0, -2}, {100 + stiles[i], 0, 2},
                                              {104 + stiles[i], 0, 2}, {104 + stiles[i], 0, -2}};
        EXPECT_EQ(lower, parts[i].Row(0)) << Describe({parts[i]});
    }
    // The edge stiles at P and Q are 2 wide.
    EXPECT_NEAR(102.0f, parts[12].points[2].x, 0.01f);
    EXPECT_NEAR(198.0f, parts[13].points[0].x, 0.01f);
    parts = Leaf(503, 100.0f, 84.0f);
    const float rails[3] = {17, 38, 59};
    for (int i = 0; i < 3; i++) {
        float least = 0.0f, greatest = 0.0f;
        HeightRange(parts[3 + i], &least, &greatest);
        EXPECT_NEAR(-rails[i], greatest, 0.01f);
        EXPECT_NEAR(-rails[i] - 8.0f, least, 0.01f);
    }
}

} // namespace
