// The elevation view in the running program: a saved room whose door asks for both dimensions is
// shown straight on with the direction tabs, the tabs and the side-view commands turn it, and the
// 3D view command leaves it; the design file keeps each state. Every wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_generation.h"
#include "core/edits/selection.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/ids/tool_ids.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "plan/dialogs/text_edit_dialog_ids.h"
#include "plan_view_pixels.h"
#include "room_walls.h"
#include "shell/elevation_mode.h"
#include "shell/shell_windows.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/window/elevation_dimensions.h"

namespace {

constexpr float kSide = 240.0f;

// The elevation fields a design file kept.
struct KeptView {
    bool found;
    uint8_t shown;
    float angle, panX, panY, zoom;
};

class ElevationViewRunTest : public DesignRunTest {
protected:
    static Layer* FirstFloor() { return FindLayerByName(kFirstFloorName); }

    // A closed room of four walls with a door in its south wall (y = kSide) that asks for its
    // elevation and height dimensions; saved and opened from the command line.
    std::string OpenRoom() {
        Layer* floor = FirstFloor();
        AddKeyedWall(floor, {{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}}, true);
        PlanObject* wall = floor->FirstObject;
        while (wall && wall->Kind != ObjectKind::Wall) {
            wall = wall->Next;
        }
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
            p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
        }
        RegenerateWall(wall);
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        PathPoint* start = wall->FirstPoint->Next->Next;
        PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
        PlanObject* door = CreatePlanObject(ObjectKind::Door, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, wall, floor, nullptr);
        for (int i = 0; i < 2; i++) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, door), door);
        }
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        record->ownerKind = ObjectKind::Door;
        record->style = 501;
        record->segmentStart = start;
        record->segmentEnd = end;
        record->offset = kSide / 2;
        record->offsetEnd = kSide / 2;
        record->width = 36.0f;
        record->height = 80.0f;
        // A raised door (a step up to it), so that both of its dimensions have a length.
        record->elevation = 12.0f;
        record->optionB = 1;
        door->KindData = record;
        door->FillColour = {0xFFFF, 0xFFFF, 0xFFFF};
        door->LineColour = {0, 0, 0};
        door->ViewLink = kElevationDimensionBit | kHeightDimensionBit;
        AppendObjectToList(&wall->FirstChild, door);
        FitWallAttachments(wall);
        const std::string path = folder_ + "\\Elevation.QRO";
        SaveAndStartOn(path);
        return path;
    }

    // Saves the design and finds its elevation fields in the file: the four floats of the view
    // (angle, pans, zoom) as the design holds them, in either byte order, and the on flag after
    // them. `found` is false when the file does not hold the design's four values.
    KeptView SaveAndRead(const std::string& path) {
        Command(IDM_FILE_SAVE);
        PumpMessagesUntilIdle();
        const DesignSettings* s = g_App.currentDocument->settings;
        const std::string file = ReadFileBytes(path);
        KeptView kept = {};
        for (bool swap : {false, true}) {
            std::string wanted;
            for (float value : s->ElevationView) {
                char bytes[4];
                memcpy(bytes, &value, 4);
                if (swap) {
                    std::swap(bytes[0], bytes[3]);
                    std::swap(bytes[1], bytes[2]);
                }
                wanted.append(bytes, 4);
            }
            const size_t at = file.find(wanted);
            if (at != std::string::npos && at + 16 < file.size()) {
                kept = {true, static_cast<uint8_t>(file[at + 16]), s->ElevationView[0], s->ElevationView[1],
                        s->ElevationView[2], s->ElevationView[3]};
                break;
            }
        }
        return kept;
    }

    static bool Shown(HWND window) { return window && IsWindowVisible(window); }
};

TEST_F(ElevationViewRunTest, TheRoomShowsStraightOnWithItsTabsTurnsByTabAndMenuAndLeavesForThe3DView) {
    const std::string path = OpenRoom();
    g_App.renderMode = IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING;
    DrawnElevationDimension drawn[8];
    TakeDrawnElevationDimensions(drawn, 8);

    Command(IDM_WINDOW_ELEVATION_VIEW);
    PumpMessagesUntilIdle();
    DesignSettings* s = g_App.currentDocument->settings;
    ASSERT_EQ(1, s->ElevationViewShown);
    EXPECT_TRUE(Shown(g_Windows.elevationTabWindow));
    EXPECT_TRUE(Shown(g_Windows.elevationTabMarkerWindow));
    EXPECT_TRUE(Shown(g_Windows.view3DWindow));
    EXPECT_FALSE(Shown(g_Windows.planTabWindow));
    EXPECT_EQ(IDM_3D_RENDERING_MODE_3D_RENDERING, g_App.renderMode);
    RECT strip;
    GetClientRect(g_Windows.elevationTabWindow, &strip);
    EXPECT_EQ(486, strip.right);
    EXPECT_EQ(23, strip.bottom);
    RedrawWindow(g_Windows.frameWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesUntilIdle();
    SaveScreenshot(g_Windows.frameWindow, "elevation_view_front");

    // The door's two dimensions, one on the other at its middle along the wall.
    TakeDrawnElevationDimensions(drawn, 8);
    InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
    PumpMessagesUntilIdle();
    const int n = TakeDrawnElevationDimensions(drawn, 8);
    ASSERT_EQ(2, n);
    EXPECT_NEAR(12.0f, drawn[0].measured, 0.01f) << "floor to sill";
    EXPECT_NEAR(80.0f, drawn[1].measured, 0.01f) << "sill to head";
    EXPECT_FLOAT_EQ(drawn[0].x1, drawn[1].x1);
    EXPECT_FLOAT_EQ(drawn[0].y2, drawn[1].y1);

    KeptView kept = SaveAndRead(path);
    ASSERT_TRUE(kept.found);
    EXPECT_EQ(1, kept.shown);
    EXPECT_FLOAT_EQ(0.0f, kept.angle);
    EXPECT_FLOAT_EQ(0.5f, kept.zoom);
    EXPECT_FLOAT_EQ(0.0f, kept.panX);
    EXPECT_NEAR(-PlanUnitsToDisplay(96.0f, s, false) / 4.0f, kept.panY, 0.5f)
        << "the walls' middle (0 to 96 inches high) at the window's middle";

    // A real click at x = 97 of the strip: the Back tab.
    RECT onScreen;
    GetWindowRect(g_Windows.elevationTabWindow, &onScreen);
    SetForegroundWindow(frame_);
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.5 mousemove " + std::to_string(onScreen.left + 97) + " " +
                                   std::to_string(onScreen.top + 12) + " sleep 0.3 click 1 sleep 0.5"));
    PumpUntil([] { return g_App.elevationDirection == 1; }, 5000);
    EXPECT_EQ(1, g_App.elevationDirection);
    RECT front;
    GetWindowRect(g_Windows.elevationTabMarkerWindow, &front);
    EXPECT_EQ(onScreen.left + kElevationTabPitch + 1, front.left) << "the front tab moved over Back";
    kept = SaveAndRead(path);
    EXPECT_TRUE(kept.found);
    EXPECT_FLOAT_EQ(180.0f, kept.angle);

    // Left View turns the elevation, not the camera.
    const float heading = s->CameraHeading, eye = s->EyePosition[0];
    const int16_t navigation = s->NavigationMode;
    Command(IDM_3D_LEFT_VIEW);
    PumpMessagesUntilIdle();
    EXPECT_FLOAT_EQ(270.0f, s->ElevationView[0]);
    EXPECT_FLOAT_EQ(heading, s->CameraHeading);
    EXPECT_FLOAT_EQ(eye, s->EyePosition[0]);
    EXPECT_EQ(navigation, s->NavigationMode);
    kept = SaveAndRead(path);
    EXPECT_TRUE(kept.found);
    EXPECT_FLOAT_EQ(270.0f, kept.angle);

    // The 3D view leaves the elevation and gives the rendering mode back.
    Command(IDM_SHOW3D_WINDOW);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, s->ElevationViewShown);
    EXPECT_FALSE(Shown(g_Windows.elevationTabWindow));
    EXPECT_FALSE(Shown(g_Windows.elevationTabMarkerWindow));
    EXPECT_EQ(IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING, g_App.renderMode);
    kept = SaveAndRead(path);
    EXPECT_TRUE(kept.found);
    EXPECT_EQ(0, kept.shown);
}

// The first object of the annotation layer, or null.
PlanObject* FirstNote() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->elevEditLayer ? doc->elevEditLayer->FirstObject : nullptr;
}

// The floors of the current design, first to last, by name.
std::vector<std::string> FloorNames() {
    std::vector<std::string> names;
    for (const Layer* floor = g_App.currentDocument->firstLayer; floor; floor = floor->Next) {
        names.push_back(floor->Name);
    }
    return names;
}

// The dark pixels (text, not the white background) the 3D window shows in a box of its client area.
int DarkPixelsIn(const RECT& box) {
    InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
    PumpMessagesUntilIdle();
    const PlanViewPixels shot = ReadPlanViewPixels(g_Windows.view3DWindow);
    int dark = 0;
    for (int y = std::max<LONG>(box.top, 0); y < std::min<LONG>(box.bottom, shot.Height()); ++y) {
        for (int x = std::max<LONG>(box.left, 0); x < std::min<LONG>(box.right, shot.Width()); ++x) {
            const COLORREF c = shot.pixels[static_cast<size_t>(y) * shot.Width() + x];
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300 ? 1 : 0;
        }
    }
    return dark;
}

TEST_F(ElevationViewRunTest, ANoteTypedInTheBackViewBelongsToItsAngleKeepsTheFloorsThroughEditUndoAndSaveAndClears) {
    const std::string path = OpenRoom();
    const std::vector<std::string> floors = FloorNames();
    Command(IDM_WINDOW_ELEVATION_VIEW);
    Command(IDM_3D_BACK_VIEW);
    PumpMessagesUntilIdle();
    DesignSettings* s = g_App.currentDocument->settings;
    ASSERT_FLOAT_EQ(180.0f, s->ElevationView[0]);

    // Above the walls, where the view shows its white background from either side.
    RECT client;
    GetClientRect(g_Windows.view3DWindow, &client);
    const POINT at = {client.right / 2 - 80, client.bottom / 5};
    POINT onScreen = at;
    ClientToScreen(g_Windows.view3DWindow, &onScreen);
    const std::string point = std::to_string(onScreen.x) + " " + std::to_string(onScreen.y);
    const RECT around = {at.x - 10, at.y - 40, at.x + 120, at.y + 40};
    ASSERT_EQ(0, DarkPixelsIn(around)) << "nothing there before the note";

    DialogDriver dialogs;
    const auto type = [](const char* text) {
        return [text](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_TEXT_EDIT, text);
            PostMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        };
    };
    dialogs.Expect("Edit Text", type("Kitchen"));
    g_App.currentToolId = kMultiLineTextTool;
    SetForegroundWindow(frame_);
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.3 mousemove " + point + " sleep 0.3 click 1 sleep 0.5"));
    PumpUntil([] { return FirstNote() != nullptr; }, 5000);
    PlanObject* note = FirstNote();
    ASSERT_NE(nullptr, note) << "the click put no note into the annotation layer";
    EXPECT_STREQ("ElevEdit", g_App.currentDocument->elevEditLayer->Name);
    EXPECT_EQ(ObjectKind::MultiLineText, note->Kind);
    EXPECT_EQ(180, note->ViewLink);
    EXPECT_STREQ("Kitchen", static_cast<const char*>(note->KindData));
    EXPECT_EQ("Multi-Line Text Tool", LastStepCaption());
    EXPECT_EQ(floors, FloorNames());
    EXPECT_GT(DarkPixelsIn(around), 0) << "the Back view draws its note";
    SaveScreenshot(g_Windows.frameWindow, "elevation_note_back");

    // From the front the note is neither drawn nor hit: a Select click there picks nothing.
    Command(IDM_3D_FRONT_VIEW);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, DarkPixelsIn(around)) << "the Front view draws no note of the Back view";
    EXPECT_FALSE(IsElevationHitAllowed(note, g_App.currentDocument->elevEditLayer));
    g_App.currentToolId = kElevationSelectTool;
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.3 mousemove " + point + " sleep 0.3 click 1 sleep 0.5"));
    EXPECT_FALSE(HasSelectedPoint(FirstNote())) << "the Front view's click reached the Back view's note";

    // Back again, a double-click on the note edits it and stores "Edit Text" with the floors in
    // place; Undo gives the placed note back, still with every floor.
    Command(IDM_3D_BACK_VIEW);
    PumpMessagesUntilIdle();
    dialogs.Expect("Edit Text", type("Kitchen and Pantry"));
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.3 mousemove " + point + " sleep 0.3 click --repeat 2 --delay 80 1 sleep 0.5"));
    PumpUntil([] { return FirstNote() && std::strcmp("Kitchen and Pantry", (const char*)FirstNote()->KindData) == 0; },
              5000);
    ASSERT_NE(nullptr, FirstNote());
    EXPECT_STREQ("Kitchen and Pantry", static_cast<const char*>(FirstNote()->KindData));
    EXPECT_EQ("Edit Text", LastStepCaption());
    EXPECT_EQ(floors, FloorNames());
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(floors, FloorNames()) << "Undo lost a floor";
    ASSERT_NE(nullptr, FirstNote());
    EXPECT_STREQ("Kitchen", static_cast<const char*>(FirstNote()->KindData));
    EXPECT_EQ(2u, dialogs.Seen().size());

    // Saved and opened again: the floors and the Back view's note.
    SaveAndStartOn(path);
    ASSERT_NE(nullptr, g_App.currentDocument);
    EXPECT_EQ(floors, FloorNames());
    ASSERT_NE(nullptr, FirstNote());
    EXPECT_EQ(ObjectKind::MultiLineText, FirstNote()->Kind);
    EXPECT_EQ(180, FirstNote()->ViewLink);
    EXPECT_STREQ("Kitchen", static_cast<const char*>(FirstNote()->KindData));

    // A right click on it offers "Clear" alone, which deletes the note and nothing of the floors.
    if (!g_App.currentDocument->settings->ElevationViewShown) {
        Command(IDM_WINDOW_ELEVATION_VIEW);
    }
    Command(IDM_3D_BACK_VIEW);
    PumpMessagesUntilIdle();
    const size_t wallsBefore = [] {
        size_t n = 0;
        for (PlanObject* obj = FindLayerByName(kFirstFloorName)->FirstObject; obj; obj = obj->Next) {
            ++n;
        }
        return n;
    }();
    PopupMenuScript menus;
    menus.Choose(IDM_EDIT_DELETE);
    SetForegroundWindow(frame_);
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.3 mousemove " + point + " sleep 0.3 click 3 sleep 0.5"));
    PumpUntil([] { return FirstNote() == nullptr; }, 5000);
    ASSERT_EQ(1u, menus.Shown().size());
    ASSERT_EQ(1u, menus.Shown()[0].items.size());
    EXPECT_EQ(static_cast<UINT>(IDM_EDIT_DELETE), menus.Shown()[0].items[0].id);
    EXPECT_EQ("Clear", menus.Shown()[0].items[0].text);
    EXPECT_EQ(nullptr, FirstNote()) << "Clear left the note";
    EXPECT_EQ(floors, FloorNames());
    size_t wallsAfter = 0;
    for (PlanObject* obj = FindLayerByName(kFirstFloorName)->FirstObject; obj; obj = obj->Next) {
        ++wallsAfter;
    }
    EXPECT_EQ(wallsBefore, wallsAfter) << "Clear took an object of the floor";
}

TEST(ElevationTabs, AClickSelectsTheTabWhoseColumnsHoldIt) {
    struct Case {
        int x, tab;
    };
    for (const Case& c : {Case{0, 0}, Case{96, 0}, Case{97, 1}, Case{193, 1}, Case{194, 2}, Case{484, 4},
                          Case{485, -1}, Case{600, -1}}) {
        EXPECT_EQ(c.tab, ElevationTabAt(c.x)) << "x " << c.x;
    }
}

} // namespace
