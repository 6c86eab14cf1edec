// The leaves of the Hinged, Pocket, Bi-Fold and Style doors behind their cut-out: how many parts,
// where the leaf stands at its swing, and the swing the pocket and bi-fold doors keep.
#include <gtest/gtest.h>

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "opening_fixture.h"

namespace {


class DoorLeavesTest : public OpeningTest {
  protected:
    // A door 36 wide and 80 high from x 82 (P) to 118 (Q) on a 4-inch wall, regenerated.
    PlanObject* Door(int16_t style, float swing, uint8_t flip = 0) {
        PlanObject* wall = StraightWall();
        PlanObject* door = Place(wall, ObjectKind::Door, style, 100.0f, 36.0f, 80.0f);
        Record(door)->swingOrOffset = swing;
        Record(door)->flip = flip;
        RegenerateWallAttachment(door);
        return door;
    }
};

TEST_F(DoorLeavesTest, EachStyleAppendsItsPartsBehindTheCutout) {
    const std::vector<int16_t> sixPanels = {20, 20, 20, 20, 20, 20, 20, 20, 20, 128};
    const std::vector<int16_t> biFoldLeaf = {20, 20, 20, 20, 20, 20, 128};
    std::vector<int16_t> biFold = biFoldLeaf;
    biFold.insert(biFold.end(), biFoldLeaf.begin(), biFoldLeaf.end());
    struct Case {
        int16_t style;
        std::vector<int16_t> behind;
    };
    const Case cases[] = {
        {500, {}}, {501, sixPanels}, {510, sixPanels}, {511, biFold}, {513, {20}}, {504, {}}, {505, {}},
    };
    for (const Case& c : cases) {
        PlanObject* door = Door(c.style, 0.5f);
        std::vector<int16_t> kinds = KindsOf(DumpItemParts(door));
        ASSERT_FALSE(kinds.empty()) << c.style;
        EXPECT_EQ(ObjectKind::OpeningCutout, kinds[0]) << c.style;
        kinds.erase(kinds.begin());
        EXPECT_EQ(c.behind, kinds) << c.style;
    }
}

TEST_F(DoorLeavesTest, AHingedLeafTurnsAboutQOrWhenFlippedAboutP) {
    // The panel surface is the last part: its upper row runs from the hinge to the free end at the
    // head, its lower row the same at the sill.
    struct Case {
        float swing;
        uint8_t flip;
        PartPoint hinge, free;
    };
    const Case cases[] = {
        {0.0f, 0, {118, 0, 0}, {82, 0, 0}},
        {kQuarterTurnF, 0, {118, 0, 0}, {118, 0, 36}},
        {kQuarterTurnF, 1, {82, 0, 0}, {82, 0, -36}},
    };
    for (const Case& c : cases) {
        PlanObject* door = Door(501, c.swing, c.flip);
        const std::vector<PartDump> parts = DumpItemParts(door);
        const PartDump& panel = parts.back();
        ASSERT_EQ(ObjectKind::PanelPart, panel.kind);
        const std::vector<PartPoint> expected = {
            {c.hinge.x, -80, c.hinge.y}, {c.free.x, -80, c.free.y}, c.hinge, c.free};
        EXPECT_EQ(expected, panel.points) << "swing " << c.swing << " flip " << (int)c.flip;
        // The hinge stile is 0.14 of the leaf wide and 4 thick, standing from sill to head.
        const PartDump& stile = parts[1];
        float least = 0.0f, greatest = 0.0f;
        HeightRange(stile, &least, &greatest);
        EXPECT_FLOAT_EQ(-80.0f, least);
        EXPECT_FLOAT_EQ(0.0f, greatest);
        EXPECT_NEAR(36.0f * 0.14f,
                    std::hypot(stile.points[1].x - stile.points[0].x, stile.points[1].y - stile.points[0].y),
                    0.02f);
        EXPECT_NEAR(4.0f,
                    std::hypot(stile.points[2].x - stile.points[1].x, stile.points[2].y - stile.points[1].y),
                    0.02f);
    }
}

TEST_F(DoorLeavesTest, APocketDoorSlidesHalfIntoTheWallAndKeepsNoSwing) {
    for (uint8_t flip : {0, 1}) {
        PlanObject* door = Door(510, 1.0f, flip);
        EXPECT_EQ(0.0f, Record(door)->swingOrOffset);
        const std::vector<PartDump> parts = DumpItemParts(door);
        const PartDump& panel = parts.back();
        // From its hinge end half the width beyond the opening to the opening's middle.
        const float hingeX = flip ? 64.0f : 136.0f;
        EXPECT_EQ((PartPoint{hingeX, 0, 0}), panel.points[2]) << (int)flip;
        EXPECT_EQ((PartPoint{100, 0, 0}), panel.points[3]) << (int)flip;
        // Half as thick as a hinged leaf.
        const PartDump& stile = parts[1];
        EXPECT_NEAR(2.0f, std::fabs(stile.points[2].y - stile.points[1].y), 0.02f);
    }
}

TEST_F(DoorLeavesTest, ABiFoldDoorFoldsIntoAVFromPAtAQuarterTurn) {
    for (uint8_t flip : {0, 1}) {
        PlanObject* door = Door(511, 1.0f, flip);
        EXPECT_FLOAT_EQ(0.7853982f, Record(door)->swingOrOffset);
        const std::vector<PartDump> parts = DumpItemParts(door);
        ASSERT_EQ(15u, parts.size());
        const PartDump& first = parts[7];
        const PartDump& second = parts[14];
        // The first leaf's panel from P to the fold, the second's from the fold back to the line.
        const float fold = 18.0f * std::sqrt(0.5f);
        const float side = flip ? -1.0f : 1.0f;
        EXPECT_EQ((PartPoint{82, 0, 0}), first.points[2]) << (int)flip;
        EXPECT_NEAR(82.0f + fold, first.points[3].x, 0.02f);
        EXPECT_NEAR(side * fold, first.points[3].y, 0.02f) << (int)flip;
        EXPECT_NEAR(82.0f + 2.0f * fold, second.points[3].x, 0.02f);
        EXPECT_NEAR(0.0f, second.points[3].y, 0.02f);
    }
}

TEST_F(DoorLeavesTest, AStyleDoorSlabRunsItsTextureOnceAcrossEachFace) {
    PlanObject* door = Door(513, 0.3f);
    const OpeningRecord* record = Record(door);
    ASSERT_NE(nullptr, record->generatedParts);
    const PlanObject* slab = record->generatedParts->Next;
    ASSERT_NE(nullptr, slab);
    const PathPoint* p = slab->FirstPoint;
    EXPECT_NEAR(36.0f, p->RowLength, 0.01f);
    EXPECT_EQ(100000.0f, p->Next->RowLength);
    EXPECT_NEAR(38.0f, p->Next->Next->RowLength, 0.01f);
    // The rest keep the length of the whole outline: two faces and two edges.
    EXPECT_NEAR(2 * 36.0f + 2 * 4.0f, p->Next->Next->Next->RowLength, 0.01f);
}

TEST_F(DoorLeavesTest, LeavesStandOnTheSillBelowTheFloorDepthAndElevation) {
    PlanObject* wall = StraightWall();
    SetFloorDepth(wall, 0.75f);
    PlanObject* door = Place(wall, ObjectKind::Door, 501, 100.0f, 36.0f, 80.0f, 4.0f);
    RegenerateWallAttachment(door);
    for (const PartDump& part : DumpItemParts(door)) {
        float least = 0.0f, greatest = 0.0f;
        HeightRange(part, &least, &greatest);
        EXPECT_GE(least, -85.5f - 0.01f) << Describe({part});
        EXPECT_LE(greatest, -5.5f + 0.01f) << Describe({part});
    }
    const std::vector<PartDump> parts = DumpItemParts(door);
    const PartDump& panel = parts.back();
    EXPECT_FLOAT_EQ(-85.5f, panel.points[0].height);
    EXPECT_FLOAT_EQ(-5.5f, panel.points[2].height);
}

} // namespace
