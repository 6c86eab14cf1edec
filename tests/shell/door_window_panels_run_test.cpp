// The door, window and accessory panels in the running program under real mouse input: a design
// with a door, a window and an accessory on a wall is opened from its file; a click on the door
// shows the door panel beside the plan, a width typed into it goes to the door and into the saved
// file, and Undo takes it back out; a click on the window shows the window panel, two clicks on the
// right arrow of its vertical bars' scroll bar draw two bars in the cyan grill preview, make closing
// ask to save and go into the saved file; a click on the accessory shows the accessory panel, which
// refuses a wall offset of 0, shows 100% with its slider dragged to the top, and with AutoSize
// pressed fits the accessory around the door clicked next.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/openings/accessory_settings.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "plan_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

class DoorWindowPanelsRunTest : public PlanRunTest {
protected:
    static PlanObject* TheWall() {
        for (PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                return obj;
            }
        }
        return nullptr;
    }
    static PlanObject* Child(int16_t kind) {
        PlanObject* wall = TheWall();
        for (PlanObject* child = wall ? wall->FirstChild : nullptr; child; child = child->Next) {
            if (child->Kind == kind) {
                return child;
            }
        }
        return nullptr;
    }

    // An opening of the kind and style on the wall's one section, centred `centre` units from its
    // start, `width` by `height` units.
    static PlanObject* Opening(PlanObject* wall, int16_t kind, int16_t style, float centre, float width, float height,
                               float elevation, bool thirdPoint = false) {
        PathPoint* start = wall->FirstPoint;
        PathPoint* end = start->Next;
        PlanObject* opening = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                               nullptr, nullptr, wall, wall->Layer, nullptr);
        if (kind == ObjectKind::Accessory) {
            opening->Subkind = kind;
        }
        for (int i = 0; i < (thirdPoint ? 3 : 2); i++) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, opening), opening);
        }
        OpeningRecord* r = AllocRecordOf<OpeningRecord>("OpeningRecord");
        r->ownerKind = kind;
        r->style = style;
        r->segmentStart = start;
        r->segmentEnd = end;
        r->offset = centre;
        r->offsetEnd = (end->X - start->X) - centre;
        r->width = width;
        r->height = height;
        r->elevation = elevation;
        r->trimWidth = 3;
        r->swingOrOffset = 1.5707964f;
        r->optionA = 4;
        r->optionB = 0;
        r->optionC = 1;
        opening->KindData = r;
        opening->Params[0] = height / 2;
        opening->Params[1] = width * 0.9f;
        AppendObjectToList(&wall->FirstChild, opening);
        LayoutWallAttachments(opening);
        return opening;
    }

    // Saves and opens again a design with PlanZoom 1: a wall from (-240, 0) to (240, 0), a door of
    // style 501 (30 inches) centred on it, a window of style 600 (grills 0 and 1) further along and
    // an opaque accessory 40 units wide, 12 inches off the wall, between the two; the plan
    // is centred on the wall and the content list's first row is open.
    void OpenDoorAndWindow() {
        path_ = folder_ + "\\Door Panel.QRO";
        g_App.currentDocument->settings->PlanZoom = 1.0f;
        AddKeyedWall(Floor(), {{-240, 0}, {240, 0}}, false);
        PlanObject* wall = TheWall();
        RegenerateObject(wall, RegenerateReason::Edited);
        Opening(wall, ObjectKind::Door, 501, 240, 60, 160, 0);
        Opening(wall, ObjectKind::Window, 600, 400, 60, 96, 48);
        PlanObject* accessory = Opening(wall, ObjectKind::Accessory, 0, 330, 40, 40, 200, true);
        OpeningRecord* r = OpeningRecordOf(accessory);
        r->trimWidth = 0;
        r->swingOrOffset = 12;
        r->optionA = r->optionC = 0;
        accessory->Params[kAccessoryTranslucencyParam] = 0;
        accessory->PlanBits = (int32_t)g_App.currentDocument->settings->CurrentPlanBits;
        LayoutWallAttachments(accessory);
        SaveAndStartOn(path_);
        view_ = g_Windows.planViewWindow;
        ASSERT_NE(nullptr, TheWall());
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        ASSERT_TRUE(OpenPropertiesRow());
    }

    // The user clicks into a field of the panel and types, key by key.
    static void TypeInto(int id, const char* keys) {
        HWND field = GetDlgItem(PropertyPanelWindow(), id);
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
        for (const char* k = keys; *k; k++) {
            SendMessageA(field, WM_CHAR, (WPARAM)(unsigned char)*k, 0);
        }
        PumpMessagesUntilIdle();
    }

    // A click with the Select tool on the plan point; true once the panel shows.
    bool ClickOn(float x, float y) {
        const POINT at = Screen(x, y);
        RECT view = {};
        GetWindowRect(view_, &view);
        EXPECT_TRUE(PtInRect(&view, at)) << "the point is in the plan view";
        if (!Click(at)) {
            return false;
        }
        return PumpUntil([] { return PropertyPanelWindow() && IsWindowVisible(PropertyPanelWindow()); }, 5000);
    }

    // A click on the side of the accessory's box at its first end, as far out from the wall as its
    // third point; true once the accessory panel shows.
    bool ClickOnAccessory(const PlanObject* accessory) {
        const PathPoint* first = accessory->FirstPoint;
        const PathPoint* third = first->Next->Next;
        return ClickOn(first->X, third->Y) && GetWindowLongPtrA(PropertyPanelWindow(), DWLP_USER) == ObjectKind::Accessory;
    }
    // Opens the design and clicks on its accessory: the accessory, or null when its panel did not
    // show.
    PlanObject* OpenAndClickAccessory() {
        OpenDoorAndWindow();
        PlanObject* accessory = Child(ObjectKind::Accessory);
        return accessory && ClickOnAccessory(accessory) ? accessory : nullptr;
    }
    static std::string PanelText(int id) {
        char text[64] = "";
        GetDlgItemTextA(PropertyPanelWindow(), id, text, sizeof text);
        return text;
    }

    std::string path_;
};

TEST_F(DoorWindowPanelsRunTest, AWidthTypedForAClickedDoorIsSavedAndUndone) {
    MessageBoxScript script;
    OpenDoorAndWindow();
    ASSERT_NE(nullptr, Child(ObjectKind::Door));
    ASSERT_TRUE(ClickOn(0, 0));
    EXPECT_EQ(ObjectKind::Door, (int)GetWindowLongPtrA(PropertyPanelWindow(), DWLP_USER));
    SaveScreenshot(frame_, "door_panel_clicked_door");

    TypeInto(IDC_DOOR_WIDTH, "38\t");
    Command(IDM_FILE_SAVE);
    ASSERT_NE(nullptr, Child(ObjectKind::Door)) << "still on the wall";
    EXPECT_EQ(76.0f, OpeningRecordOf(Child(ObjectKind::Door))->width);
    EXPECT_EQ("Door Width", LastStepCaption());

    Command(IDM_EDIT_UNDO);
    Command(IDM_FILE_SAVE);
    OpenNamed(path_);
    ASSERT_NE(nullptr, Child(ObjectKind::Door));
    EXPECT_EQ(60.0f, OpeningRecordOf(Child(ObjectKind::Door))->width);
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(DoorWindowPanelsRunTest, TwoStepsOnTheGrillBarShowInThePreviewAndTheSavedWindow) {
    MessageBoxScript script;
    OpenDoorAndWindow();
    ASSERT_NE(nullptr, Child(ObjectKind::Window));
    ASSERT_TRUE(ClickOn(160, 0));
    HWND panel = PropertyPanelWindow();
    EXPECT_EQ(ObjectKind::Window, (int)GetWindowLongPtrA(panel, DWLP_USER));
    HWND bar = GetDlgItem(panel, IDC_WINDOW_GRILL_VERTICAL);
    ASSERT_TRUE(IsWindowVisible(bar));
    RECT r = {};
    GetWindowRect(bar, &r);
    const int arrow = GetSystemMetrics(SM_CXHSCROLL);
    const POINT right = {r.right - arrow / 2 - 1, (r.top + r.bottom) / 2};
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(right) + " sleep 0.3 click 1 sleep 0.6 click 1 sleep 0.3"));
    PumpMessagesUntilIdle();
    ASSERT_EQ(2, GetScrollPos(bar, SB_CTL));

    // The preview: cyan, crossed by two vertical bars and one horizontal bar.
    HWND preview = GetDlgItem(panel, IDC_WINDOW_GRILL_PREVIEW);
    RedrawWindow(preview, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT area = {};
    GetClientRect(preview, &area);
    HDC dc = GetDC(preview);
    const int w = area.right, h = area.bottom;
    int blackColumns = 0;
    for (int x = 2; x < w - 2; x++) {
        blackColumns += GetPixel(dc, x, h / 4) == RGB(0, 0, 0) ? 1 : 0;
    }
    int blackRows = 0;
    for (int y = 2; y < h - 2; y++) {
        blackRows += GetPixel(dc, w / 6, y) == RGB(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(RGB(0, 255, 255), GetPixel(dc, w / 6, h / 4));
    ReleaseDC(preview, dc);
    EXPECT_EQ(4, blackColumns) << "two bars two pixels wide";
    EXPECT_EQ(2, blackRows) << "one bar two pixels wide";
    SaveScreenshot(panel, "window_panel_grill_preview");
    SaveScreenshot(frame_, "window_panel_grill_preview_frame");

    // The bars store no undo step, yet closing the design asks to save them.
    script.Answer(IDCANCEL);
    Command(IDM_FILE_CLOSE);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("Save changes before closing?", script.Shown()[0].text);
    ASSERT_NE(nullptr, g_App.currentDocument) << "the close was cancelled";

    Command(IDM_FILE_SAVE);
    OpenNamed(path_);
    ASSERT_NE(nullptr, Child(ObjectKind::Window));
    EXPECT_EQ(2, OpeningRecordOf(Child(ObjectKind::Window))->optionB);
    EXPECT_EQ(1, OpeningRecordOf(Child(ObjectKind::Window))->optionC);
    EXPECT_EQ(1u, script.Shown().size());
}

TEST_F(DoorWindowPanelsRunTest, AClickedAccessoryRefusesAWallOffsetOf0AndShows100PerCentWithItsSliderAtTheTop) {
    MessageBoxScript script;
    PlanObject* accessory = OpenAndClickAccessory();
    ASSERT_NE(nullptr, accessory);
    HWND panel = PropertyPanelWindow();
    char before[64] = "";
    GetDlgItemTextA(panel, IDC_ACCESSORY_WALL_OFFSET, before, sizeof before);
    EXPECT_EQ("0%", PanelText(IDC_ACCESSORY_PERCENT));
    const std::string stepBefore = LastStepCaption();

    TypeInto(IDC_ACCESSORY_WALL_OFFSET, "0\t");
    char after[64] = "";
    GetDlgItemTextA(panel, IDC_ACCESSORY_WALL_OFFSET, after, sizeof after);
    EXPECT_STREQ(before, after) << "refused: the field shows the offset again";
    EXPECT_EQ(12.0f, OpeningRecordOf(accessory)->swingOrOffset);
    EXPECT_EQ(stepBefore, LastStepCaption()) << "no undo step";

    // The thumb, at the bottom while the accessory is opaque, dragged up onto the top arrow.
    HWND bar = GetDlgItem(panel, IDC_ACCESSORY_TRANSLUCENCY);
    RECT r = {};
    GetWindowRect(bar, &r);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    const POINT thumb = {(r.left + r.right) / 2, r.bottom - arrow - 4};
    const POINT top = {thumb.x, r.top + arrow / 2};
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(thumb) + " sleep 0.3 mousedown 1 sleep 0.2 mousemove " +
                                   At({thumb.x, (thumb.y + top.y) / 2}) + " sleep 0.2 mousemove " + At(top) +
                                   " sleep 0.3 mouseup 1 sleep 0.3"));
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, GetScrollPos(bar, SB_CTL));
    EXPECT_EQ("100%", PanelText(IDC_ACCESSORY_PERCENT));
    EXPECT_EQ(255.0f, accessory->Params[kAccessoryTranslucencyParam]);
    EXPECT_EQ("Accessory Transparency", LastStepCaption());
    SaveScreenshot(panel, "accessory_panel_transparent");
    SaveScreenshot(frame_, "accessory_panel_transparent_frame");

    Command(IDM_FILE_SAVE);
    OpenNamed(path_);
    ASSERT_NE(nullptr, Child(ObjectKind::Accessory));
    EXPECT_EQ(255.0f, Child(ObjectKind::Accessory)->Params[kAccessoryTranslucencyParam]);
    EXPECT_EQ(12.0f, OpeningRecordOf(Child(ObjectKind::Accessory))->swingOrOffset);
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(DoorWindowPanelsRunTest, AutoSizeFitsTheSelectedAccessoryAroundTheDoorClickedNext) {
    MessageBoxScript script;
    PlanObject* accessory = OpenAndClickAccessory();
    ASSERT_NE(nullptr, accessory);
    HWND panel = PropertyPanelWindow();

    RECT button = {};
    GetWindowRect(GetDlgItem(panel, IDC_ACCESSORY_AUTOSIZE), &button);
    ASSERT_TRUE(Click({(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, g_AccessorySettings.autoSize);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(panel, IDC_ACCESSORY_AUTOSIZE));

    const OpeningRecord* door = OpeningRecordOf(Child(ObjectKind::Door));
    const float trim = PlanUnitsToDisplay(door->trimWidth, g_App.currentDocument->settings, false);
    const float width = door->width + 2 * trim + 4, height = door->height + 3 * trim,
                elevation = door->elevation + door->height + trim + 1;
    ASSERT_TRUE(Click(Screen(0, 0)));
    ASSERT_TRUE(PumpUntil([&] { return OpeningRecordOf(accessory)->width == width; }, 5000));
    EXPECT_EQ(height, OpeningRecordOf(accessory)->height);
    EXPECT_EQ(elevation, OpeningRecordOf(accessory)->elevation);
    EXPECT_EQ("Match Accessory To Door", LastStepCaption());
    EXPECT_EQ(0, g_AccessorySettings.autoSize) << "used up";
    panel = PropertyPanelWindow();
    ASSERT_EQ(ObjectKind::Accessory, (int)GetWindowLongPtrA(panel, DWLP_USER)) << "the accessory stays selected";
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(panel, IDC_ACCESSORY_AUTOSIZE));
    SaveScreenshot(frame_, "accessory_panel_autosized");

    Command(IDM_FILE_SAVE);
    OpenNamed(path_);
    ASSERT_NE(nullptr, Child(ObjectKind::Accessory));
    EXPECT_EQ(width, OpeningRecordOf(Child(ObjectKind::Accessory))->width);
    EXPECT_EQ(elevation, OpeningRecordOf(Child(ObjectKind::Accessory))->elevation);
    EXPECT_TRUE(script.Shown().empty());
}

} // namespace
