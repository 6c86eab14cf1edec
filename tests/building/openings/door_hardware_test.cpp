// Door hardware on both faces of the leaf: where the two copies stand for each style, that they
// are mirror images facing out of their own faces, the swing the styles write, and that the stored
// hardware group is never changed by regenerating the door.
#include <gtest/gtest.h>

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "opening_fixture.h"

namespace {


// A wedge 6 high: its back (y 0) runs from x 0 to 6, its front (y 6) from x 0 to 2, so that a copy
// shows which way it faces and which way along the leaf it runs.
const float kWedge[4][2] = {{0, 0}, {6, 0}, {2, 6}, {0, 6}};

class DoorHardwareTest : public OpeningTest {
  protected:
    // A door 36 wide and 80 high from P at x 82 to Q at x 118, its hardware 40 up and 32 from the
    // pivot end, holding one hardware group of the wedge.
    PlanObject* Door(int16_t style, float swing = 0.0f, uint8_t flip = 0) {
        PlanObject* wall = StraightWall();
        PlanObject* door = Place(wall, ObjectKind::Door, style, 100.0f, 36.0f, 80.0f);
        door->Params[0] = 40.0f;
        door->Params[1] = 32.0f;
        OpeningRecord* record = Record(door);
        record->swingOrOffset = swing;
        record->flip = flip;
        PlanObject* group = CreatePlanObject(ObjectKind::ComponentGeometry, 1, 0, nullptr, nullptr, 1.0f,
                                             kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, door,
                                             door->Layer, nullptr);
        PlanObject* wedge = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, nullptr, nullptr, 1.0f,
                                             kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, group,
                                             door->Layer, nullptr);
        wedge->PointRows = 2;
        for (float height : {0.0f, -6.0f}) {
            for (const auto& corner : kWedge) {
                PathPoint* point =
                    CreatePathPoint(1, 0, 0, nullptr, corner[0], height, corner[1], nullptr, nullptr, wedge);
                AppendPathPoint(point, wedge);
            }
        }
        group->FirstChild = wedge;
        record->customParts[kHardwarePartList] = group;
        RegenerateWallAttachment(door);
        return door;
    }

    // The points of the hardware copies behind the door's other parts, one list per copy.
    static std::vector<std::vector<PartPoint>> Copies(PlanObject* door) {
        std::vector<std::vector<PartPoint>> copies;
        for (PlanObject* part = Record(door)->generatedParts; part; part = part->Next) {
            if (part->Kind == ObjectKind::ComponentGeometry) {
                std::vector<PartPoint> points;
                for (const PartDump& member : DumpParts(part->FirstChild)) {
                    points.insert(points.end(), member.points.begin(), member.points.end());
                }
                copies.push_back(points);
            }
        }
        return copies;
    }
};

TEST_F(DoorHardwareTest, AHingedDoorCarriesMirrorImagesOnBothFacesAtItsKnob) {
    // Pivot at Q (x 118), the leaf running toward -x: the knob 32 along it at x 86, 40 up; each
    // copy's back 2.0 off its face, its front 6 further out, and the two alike along the leaf.
    const std::vector<std::vector<PartPoint>> copies = Copies(Door(501));
    ASSERT_EQ(2u, copies.size());
    const std::vector<PartPoint> first = {{86, -40, -2}, {92, -40, -2}, {88, -40, -8}, {86, -40, -8},
                                          {86, -46, -2}, {92, -46, -2}, {88, -46, -8}, {86, -46, -8}};
    EXPECT_EQ(first, copies[0]);
    std::vector<PartPoint> mirrored = first;
    for (PartPoint& p : mirrored) {
        p.y = -p.y;
    }
    EXPECT_EQ(mirrored, copies[1]);
}

TEST_F(DoorHardwareTest, EachStylePlacesItsCopiesFromItsOwnPivotAndFaces) {
    // The knob point K (the hardware's origin on the leaf line), the first face's outward
    // direction, the set-off, and the swing the style leaves in the record.
    struct Case {
        int16_t style;
        float swing;
        uint8_t flip;
        float kx, ky;
        float nx, ny;
        float setOff;
        float swingAfter;
    };
    const Case cases[] = {
        {501, 0.0f, 0, 86, 0, 0, -1, 2.0f, 0.0f},              // pivot Q
        {501, 0.0f, 1, 114, 0, 0, 1, 2.0f, 0.0f},              // flipped: pivot P
        {501, kQuarterTurnF, 0, 118, 32, -1, 0, 2.0f, kQuarterTurnF},      // turned with the leaf
        {513, kQuarterTurnF, 1, 82, -32, 1, 0, 2.0f, kQuarterTurnF},
        {502, 1.0f, 0, 86, 0, 0, -1, 2.0f, 0.0f},              // sliding glass: never swung
        {510, 1.0f, 0, 104, 0, 0, -1, 1.0f, 0.0f},             // pocket: slid half into the wall
        {506, 0.0f, 0, 83, 0, 0, -1, 2.0f, 0.0f},              // arched: 3 in from the pivot
        {508, 0.0f, 0, 85, 0, 0, -1, 2.0f, 0.0f},              // French: 1 in
        {509, 0.0f, 1, 115, 0, 0, 1, 2.0f, 0.0f},
        {503, 1.0f, 1, 86, 0, 0, -1, 2.0f, 1.0f},              // garage: back from Q, flat
    };
    for (const Case& c : cases) {
        PlanObject* door = Door(c.style, c.swing, c.flip);
        EXPECT_NEAR(c.swingAfter, Record(door)->swingOrOffset, 1e-6f) << c.style;
        const std::vector<std::vector<PartPoint>> copies = Copies(door);
        ASSERT_EQ(2u, copies.size()) << c.style;
        for (int face = 0; face < 2; face++) {
            const float side = face == 0 ? 1.0f : -1.0f;
            const PartPoint& back = copies[face][0];
            EXPECT_NEAR(c.kx + side * c.setOff * c.nx, back.x, 0.02f) << c.style << " face " << face;
            EXPECT_NEAR(c.ky + side * c.setOff * c.ny, back.y, 0.02f) << c.style << " face " << face;
            EXPECT_NEAR(-40.0f, back.height, 0.02f) << c.style;
            // The front point stands 6 further out of the same face.
            const PartPoint& front = copies[face][3];
            const float out = (front.x - back.x) * c.nx * side + (front.y - back.y) * c.ny * side;
            EXPECT_NEAR(6.0f, out, 0.02f) << c.style << " face " << face;
        }
    }
}

TEST_F(DoorHardwareTest, OpeningsWithoutALeafOrWithoutHardwareGetNoCopies) {
    for (int16_t style : {504, 505}) {
        EXPECT_TRUE(Copies(Door(style)).empty()) << style;
    }
    PlanObject* door = Door(501);
    FreePlanObjectList(&Record(door)->customParts[kHardwarePartList]);
    RegenerateWallAttachment(door);
    EXPECT_TRUE(Copies(door).empty());
    EXPECT_EQ(ObjectKind::PanelPart, DumpItemParts(door).back().kind);
}

TEST_F(DoorHardwareTest, ABiFoldDoorTakesAQuarterTurnAndItsHardwareTheSecondFold) {
    PlanObject* door = Door(511, 1.0f);
    EXPECT_FLOAT_EQ(0.7853982f, Record(door)->swingOrOffset);
    ASSERT_EQ(2u, Copies(door).size());
}

TEST_F(DoorHardwareTest, RegeneratingLeavesTheStoredGroupAsItWas) {
    PlanObject* door = Door(501);
    const PlanObject* group = Record(door)->customParts[kHardwarePartList];
    const std::vector<PartDump> stored = DumpParts(group->FirstChild);
    for (int i = 0; i < 3; i++) {
        RegenerateWallAttachment(door);
    }
    EXPECT_EQ(group, Record(door)->customParts[kHardwarePartList]);
    EXPECT_EQ(nullptr, group->Next);
    const std::vector<PartDump> after = DumpParts(group->FirstChild);
    ASSERT_EQ(stored.size(), after.size());
    EXPECT_EQ(stored[0].points, after[0].points);
    const std::vector<std::vector<PartPoint>> copies = Copies(door);
    ASSERT_EQ(2u, copies.size());
    EXPECT_EQ((PartPoint{86, -40, -2}), copies[0][0]);
}

} // namespace
