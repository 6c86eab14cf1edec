// The Edit and Options commands on the selection in the running frame: each one undo step, and
// the Revolve and Extrude dialogs.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/edit/list_operations.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

std::string SavedBytes(const std::string& path) {
    EXPECT_TRUE(SaveObjectFile(path.c_str(), false));
    return ReadFileBytes(path);
}

Layer* AppendLayer(const char* name) {
    Layer* layer = CreateLayer(name, 1, 1, nullptr);
    AppendFloor(layer);
    return layer;
}

// A dialog of the resource script run without its modal loop: the fields typed, OK pressed.
// Returns whether the dialog ended (it stays open on a refused value).
bool PressOk(int templateId, DLGPROC proc, const std::vector<std::pair<int, const char*>>& fields) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), nullptr, proc, 0);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) {
        return false;
    }
    ShowWindow(dialog, SW_SHOW);
    for (const auto& field : fields) {
        SetDlgItemTextA(dialog, field.first, field.second);
    }
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    const bool ended = !IsWindowVisible(dialog);
    DestroyWindow(dialog);
    return ended;
}

} // namespace

TEST_F(WorkshopRunTest, GroupAcrossLayersLandsOnTheActiveLayerAndUndoesToTheSameFile) {
    Document* doc = CurrentDocument;
    Layer* second = AppendLayer("Second");
    AddSquare(0.0f, 0.0f, 12.0f, false);
    doc->CurrentLayer = second;
    AddSquare(30.0f, 0.0f, 12.0f, false);
    PushUndoState("Squares");
    const std::string path = folder_ + "\\design.qob";
    const std::string before = SavedBytes(path);

    Command(IDM_WS_SELECT_ALL);
    Command(IDM_WS_GROUP);
    EXPECT_EQ(doc->FirstLayer->firstShape, nullptr);
    ASSERT_NE(second->firstShape, nullptr);
    EXPECT_EQ(second->firstShape->kind, kShapeGroup);
    EXPECT_EQ(second->firstShape->next, nullptr);
    EXPECT_EQ(CountShapeTree(second->firstShape), 3);

    Command(IDM_WS_UNDO);
    EXPECT_EQ(SavedBytes(path), before);
}

TEST_F(WorkshopRunTest, DuplicateMirrorFlipAndNudgeFollowTheSettings) {
    DesignSettings* s = CurrentDocument->Settings;
    s->drawingPlane = kFloorPlane;
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, false);
    Command(IDM_WS_SELECT_ALL);
    Command(IDM_WS_DUPLICATE);
    PlanObject* copy = square->next;
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->firstPoint->x, 72.0f, 1e-3) << "the default offsets are 1 ft and -1 ft";
    EXPECT_NEAR(copy->firstPoint->z, -72.0f, 1e-3);
    EXPECT_FALSE(HasSelectedPointDeep(square));
    EXPECT_TRUE(HasSelectedPointDeep(copy));

    // The copy spans x 72..84: its mirror lands on the same span about the centre 78.
    Command(IDM_WS_MIRROR_HORIZONTAL);
    PlanObject* mirror = copy->next;
    ASSERT_NE(mirror, nullptr);
    EXPECT_NEAR(mirror->firstPoint->x, 84.0f, 1e-3);
    EXPECT_NEAR(mirror->firstPoint->next->x, 72.0f, 1e-3);

    Command(IDM_WS_FLIP_HORIZONTAL);
    EXPECT_NEAR(mirror->firstPoint->x, 72.0f, 1e-3) << "x' = 2c - x";

    const float x = mirror->firstPoint->x;
    HandleDesignKeyWithShift(VK_LEFT, false);
    EXPECT_NEAR(mirror->firstPoint->x, x - 18.0f, 1e-3) << "a quarter foot";
    HandleDesignKeyWithShift(VK_RIGHT, false);
    HandleDesignKeyWithShift(VK_RIGHT, false);
    EXPECT_NEAR(mirror->firstPoint->x, x + 18.0f, 1e-3);
}

TEST_F(WorkshopRunTest, SmoothLockAndHideDetectionActOnTheSelection) {
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, false);
    square->kind = kShapeRectangle;
    Command(IDM_WS_SELECT_ALL);
    Command(IDM_WS_SMOOTH);
    EXPECT_EQ(square->kind, kShapeClosedPath);
    EXPECT_NE(square->firstPoint->curveB[0], 0.0f);

    Command(IDM_WS_LOCK);
    Command(IDM_WS_CLEAR);
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape, square) << "a locked shape is not deleted";
    Command(IDM_WS_UNLOCK);
    Command(IDM_WS_HIDE_DETECTION);
    Command(IDM_WS_SELECT_ALL);
    EXPECT_FALSE(HasSelectedPointDeep(square));
}

TEST_F(WorkshopRunTest, TheSolidDialogsRevolveAndExtrudeTheSelection) {
    DesignSettings* s = CurrentDocument->Settings;
    s->drawingPlane = kFrontPlane;
    PlanObject* revolved = AddSquare(0.0f, 0.0f, 12.0f, true);
    EXPECT_TRUE(PressOk(IDD_WS_REVOLVE, RevolveDialogProc, {{IDC_WS_REVOLVE_ANGLE, "360"},
                                                            {IDC_WS_REVOLVE_RADIUS, "1"}}));
    EXPECT_EQ(revolved->pointRows, 17);
    EXPECT_EQ(s->drawingPlane, kFrontPlane) << "the plane of the turn is restored";
    for (PathPoint* p = revolved->firstPoint; p; p = p->next) {
        p->selected = 0;
    }

    PlanObject* extruded = AddSquare(40.0f, 0.0f, 12.0f, true);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        for (const char* count : {"0", "-2"}) {
            EXPECT_FALSE(PressOk(IDD_WS_EXTRUDE, ExtrudeDialogProc,
                                 {{IDC_WS_EXTRUDE_SEGMENTS, count}, {IDC_WS_EXTRUDE_SPACING, "1"}}));
        }
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].text, "Please re-enter the values (values must not be 0).");
    }
    EXPECT_EQ(extruded->pointRows, 1);
    EXPECT_TRUE(PressOk(IDD_WS_EXTRUDE, ExtrudeDialogProc,
                        {{IDC_WS_EXTRUDE_SEGMENTS, "3"}, {IDC_WS_EXTRUDE_SPACING, "1"}}));
    EXPECT_EQ(extruded->pointRows, 4);
    EXPECT_EQ(extruded->smooth, 1);
}

} // namespace workshop_test
