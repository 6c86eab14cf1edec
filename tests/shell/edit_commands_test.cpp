// The edit commands on the real frame: a menu command reaches the object machinery, changes the
// selected objects and stores its undo step, or refuses with its message.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_run_test.h"
#include "support/message_box_script.h"

namespace {


// Sends menu commands through the frame and checks their effect on objects that the tests place
// directly in the current design's layers. Each test builds its objects, sets the selection, runs
// a command, then reads the objects' fields and the caption of the last undo step, or the text of
// a scripted message box. The steps within a test build on each other: selection, active layer and
// object links carry over from one command to the next, so their order matters.
class EditCommandsTest : public DesignRunTest {
protected:
    Document* Design() { return g_App.currentDocument; }

    PlanObject* AddShape(Layer* layer, int16_t kind, std::initializer_list<float> xs) {
        PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, layer, nullptr);
        // ASSERT_NE would not compile here, because gtest's fatal checks return from the function
        // without a value and this one returns a pointer.
        EXPECT_NE(nullptr, obj);
        for (float x : xs) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0, 0, nullptr, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, layer);
        return obj;
    }
};

TEST_F(EditCommandsTest, FloorAndPlanCommandsMoveTheSelectionWithOneUndoStep) {
    Document* doc = Design();
    ASSERT_NE(nullptr, doc);
    LeaveQuickStart();
    Layer* first = doc->firstLayer;
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, first->Next);
    PlanObject* wall = AddShape(first, ObjectKind::Wall, {0, 100});
    PlanObject* other = AddShape(first, ObjectKind::Polygon, {0, 10, 10});
    // Only the wall is selected; the polygon is the control that has to stay on its floor.
    SetObjectSelected(wall, kSelectObjects, 0);

    Command(IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR);
    EXPECT_EQ(first->Next, wall->Layer);
    EXPECT_EQ(first, other->Layer);
    EXPECT_EQ(2, wall->PlanBits);
    EXPECT_EQ("Move To Upper Floor", LastStepCaption());

    // From the top floor there is no floor above: the message, and no step.
    doc->activeLayer = first->Next->Next;
    // Taken before the refused command, so that an equal value afterwards shows no step was
    // stored.
    const int32_t steps = doc->undoCurrent;
    {
        MessageBoxScript script;
        // The answer is queued first because the box opens while Command is still running.
        script.Answer(IDOK);
        Command(IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR);
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("You are currently on the top floor.  There are no floors above the top floor to copy the "
                  "selected objects.",
                  script.Shown()[0].text);
    }
    EXPECT_EQ(steps, doc->undoCurrent);
    // The polygon is still on the first floor, so that floor is made active again before its move.
    doc->activeLayer = first;

    SetObjectSelected(other, kSelectObjects, 0);
    Command(IDM_EDIT_MOVE_TO_PLAN_ROOFING);
    EXPECT_EQ(16, other->PlanBits) << "Move To Plan Roofing";
    EXPECT_FALSE(IsObjectSelected(other)) << "the selection is cleared after the move";
    EXPECT_EQ("Move To Plan", LastStepCaption());
}

TEST_F(EditCommandsTest, FlipDeleteAndGroupFromTheMenu) {
    Document* doc = Design();
    ASSERT_NE(nullptr, doc);
    LeaveQuickStart();
    Layer* first = doc->firstLayer;
    PlanObject* wall = AddShape(first, ObjectKind::Wall, {0, 100});
    // The door gets the wall as its parent and is linked into the wall's child list below, not
    // added to the layer as AddShape does. Its points at x 40 and 60 lie within the wall's 0 to
    // 100.
    PlanObject* door = CreatePlanObject(ObjectKind::Door, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, wall, first, nullptr);
    ASSERT_NE(nullptr, door);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 40, 0, 0, nullptr, nullptr, door), door);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 60, 0, 0, nullptr, nullptr, door), door);
    AppendObjectToList(&wall->FirstChild, door);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = ObjectKind::Door;
    record->style = 500;
    // The segment is given by the wall's own path points, not by copies, so the record depends on
    // the wall keeping them.
    record->segmentStart = wall->FirstPoint;
    record->segmentEnd = wall->FirstPoint->Next;
    // The swing is stored in radians: 30 degrees is about 0.524. The flip negates it, and dividing
    // by the same constant reads back as -30.
    record->swingOrOffset = 30 * kRadiansPerDegreeF;
    door->KindData = record;

    // A flip reaches the doors of the selected walls; the wall is mirrored, the door changes its swing.
    SetObjectSelected(wall, kSelectObjects, 0);
    Command(IDM_EDIT_FLIP_HORIZONTAL);
    EXPECT_NEAR(-30.0f, record->swingOrOffset / kRadiansPerDegreeF, 1e-3f);
    EXPECT_EQ("Flip", LastStepCaption());

    // The wall is still selected from the flip and would be deleted along with its door.
    SetObjectSelected(wall, kDeselectObjects, 0);
    SetObjectSelected(door, kSelectObjects, 0);
    Command(IDM_EDIT_DELETE);
    EXPECT_EQ(nullptr, wall->FirstChild) << "the selected door is deleted, its wall stays";
    EXPECT_EQ(wall, first->FirstObject);
    EXPECT_EQ("Delete", LastStepCaption());

    // Grouping one object from the menu does nothing; two make a group.
    PlanObject* a = AddShape(first, ObjectKind::Polygon, {0, 10, 10});
    SetObjectSelected(a, kSelectObjects, 0);
    Command(kGroupUpdate);
    EXPECT_EQ(first, a->Layer);
    EXPECT_EQ(nullptr, a->Parent);
    // The first polygon is still selected, since the refused grouping left it as it was; selecting
    // this one makes two.
    PlanObject* b = AddShape(first, ObjectKind::Polygon, {20, 30, 30});
    SetObjectSelected(b, kSelectObjects, 0);
    Command(kGroupUpdate);
    // The next line reads through this pointer, so a missing group has to end the test here.
    ASSERT_NE(nullptr, a->Parent);
    EXPECT_EQ(ObjectKind::Group, a->Parent->Kind);
    EXPECT_EQ(a->Parent, b->Parent);
    EXPECT_EQ(nullptr, g_App.groupBeingBuilt);
}

} // namespace
