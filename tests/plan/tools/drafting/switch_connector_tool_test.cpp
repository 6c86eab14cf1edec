// The Switch Connector tool: the quarter ellipse from the press to the pointer in each of the four
// directions, the connector a drag leaves on the electrical plan, and a click that leaves nothing.
#include <gtest/gtest.h>

#include "../../free_items_fixture.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/drafting/switch_connector_tool.h"

namespace {

constexpr uint16_t kShift = 4;  // Shift in the tool's modifier word

class SwitchConnectorToolTest : public FreeItemsTest {};

TEST_F(SwitchConnectorToolTest, TheArcRunsFromThePressToThePointerWhicheverWayTheDragGoes) {
    const float start[2] = {100.0f, 100.0f};
    const struct {
        float to[2];
        float startDegrees;
        float rect[4];  // first y, first x, second y, second x of the doubled rectangle
    } cases[] = {
        {{160.0f, 140.0f}, 90.0f, {100.0f, 40.0f, 180.0f, 160.0f}},    // right and down
        {{160.0f, 60.0f}, -180.0f, {60.0f, 100.0f, 140.0f, 220.0f}},   // right and up
        {{40.0f, 140.0f}, 0.0f, {60.0f, -20.0f, 140.0f, 100.0f}},      // left and down
        {{40.0f, 60.0f}, -90.0f, {20.0f, 40.0f, 100.0f, 160.0f}},      // left and up
    };
    for (const auto& c : cases) {
        const ConnectorArc arc = SwitchConnectorArc(start, c.to, 0);
        EXPECT_FLOAT_EQ(c.startDegrees, arc.startDegrees) << c.to[0] << "," << c.to[1];
        EXPECT_FLOAT_EQ(-90.0f, arc.sweepDegrees);
        for (int i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(c.rect[i], arc.rect[i]) << c.to[0] << "," << c.to[1] << " side " << i;
        }
        const ConnectorPoints points = SampleSwitchConnector(arc, 7.0f);
        ASSERT_GE(points.Count(), 2);
        const size_t last = 3 * (size_t)(points.Count() - 1);
        // The ends are the press and the pointer (in one order or the other), at the press height.
        const float* a = &points.positions[0];
        const float* b = &points.positions[last];
        // The arc's ends are the press and the pointer (in one order or the other), at the press
        // height.
        const bool forward = std::abs(a[0] - start[0]) < 0.01f && std::abs(a[2] - start[1]) < 0.01f;
        const float* first = forward ? a : b;
        const float* second = forward ? b : a;
        EXPECT_NEAR(start[0], first[0], 0.01f) << c.to[0] << "," << c.to[1];
        EXPECT_NEAR(start[1], first[2], 0.01f);
        EXPECT_NEAR(c.to[0], second[0], 0.01f);
        EXPECT_NEAR(c.to[1], second[2], 0.01f);
        EXPECT_FLOAT_EQ(7.0f, a[1]);
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_EQ(0.0f, points.curveA[axis]);
            EXPECT_EQ(0.0f, points.curveB[last + axis]);
        }
    }
    // With Shift the rectangle is square: its depth follows the drag across.
    const float to[2] = {160.0f, 110.0f};
    const ConnectorArc square = SwitchConnectorArc(start, to, kShift);
    EXPECT_FLOAT_EQ(square.rect[3] - square.rect[1], square.rect[2] - square.rect[0]);
}

TEST_F(SwitchConnectorToolTest, ADragLeavesACurvedDetailLineOnTheElectricalPlan) {
    Use(kSwitchConnectorTool, {100, 100}, {{140, 130}, {200, 160}}, {220, 180});
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    const PlanObject* connector = objects[0];
    EXPECT_EQ(ObjectKind::DetailObject, connector->Kind);
    EXPECT_EQ(112, connector->Subkind);
    EXPECT_EQ(4, connector->PlanBits);
    EXPECT_FALSE(connector->Closed);
    ASSERT_GE(connector->PointCount, 2);
    const PathPoint* first = connector->FirstPoint;
    const PathPoint* last = LastPathPoint(connector);
    const bool forward = std::abs(first->X - 100.0f) < 0.01f;
    const PathPoint* press = forward ? first : last;
    const PathPoint* release = forward ? last : first;
    EXPECT_NEAR(100.0f, press->X, 0.01f);
    EXPECT_NEAR(100.0f, press->Y, 0.01f);
    EXPECT_NEAR(220.0f, release->X, 0.01f);
    EXPECT_NEAR(180.0f, release->Y, 0.01f);
    // It bulges: its middle is off the straight line between its ends.
    const PathPoint* middle = first->Next;
    EXPECT_TRUE(middle->ControlA[0] != 0.0f || middle->ControlA[2] != 0.0f || middle->ControlB[0] != 0.0f ||
                middle->ControlB[2] != 0.0f);
    for (int axis = 0; axis < 3; axis++) {
        EXPECT_EQ(0.0f, first->ControlA[axis]);
        EXPECT_EQ(0.0f, last->ControlB[axis]);
    }
    EXPECT_EQ("", CheckLayerLinks(doc_.activeLayer));
    EXPECT_EQ("Switch Connector Tool", LastUndoCaption());
}

TEST_F(SwitchConnectorToolTest, AClickMakesNothingAndGivesTheSelectToolBackAStraightDragStillConnects) {
    AddToolButtons(kSwitchConnectorTool);
    const int steps = UndoSteps();
    Use(kSwitchConnectorTool, {100, 100}, {{110, 105}}, {112, 115});
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(steps, UndoSteps());
    EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId);

    // Along an exact horizontal the ellipse is flat, yet 20 pixels make a connector.
    Use(kSwitchConnectorTool, {100, 100}, {{110, 100}}, {120, 100});
    ASSERT_EQ(1u, Objects().size());
    EXPECT_EQ(112, Objects()[0]->Subkind);
    EXPECT_EQ(steps + 1, UndoSteps());
}

} // namespace
