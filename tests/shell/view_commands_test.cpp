// The view, floor, plan, display, colour and layout commands on the running program, and what of
// them a saved design keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "design_run_test.h"
#include "io/symbol_codes.h"
#include "dialog_driver.h"
#include "shell/alert_box_ids.h"
#include "shell/address_commands.h"
#include "shell/command_router.h"
#include "shell/frame_painting.h"
#include "shell/preferences.h"
#include "shell/screen_colours.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "view3d/frame/frame_state.h"

namespace {

class ViewCommandsTest : public DesignRunTest {
protected:
    DesignSettings* Settings() { return g_App.currentDocument->settings; }
    HWND DesignWindow() { return GetParent(g_Windows.planViewWindow); }

    // Opens a design file into the program as a user would from the recent list or a double click.
    void OpenNamed(const std::string& path) {
        char named[MAX_PATH];
        lstrcpynA(named, path.c_str(), sizeof named);
        SendFrameCommandWithAddress(frame_, IDM_OPEN_NAMED_DESIGN, named);
        PumpMessagesUntilIdle();
    }
};

// The chooser's answer for the colour commands: the colour of the next call, or a cancel.
COLORREF g_chosenColour = 0;
bool g_chooserCancels = false;
CHOOSECOLORA g_lastRequest = {};

BOOL ScriptedChooser(CHOOSECOLORA* request) {
    g_lastRequest = *request;
    if (g_chooserCancels) {
        return FALSE;
    }
    request->rgbResult = g_chosenColour;
    return TRUE;
}

class ChooserScript {
public:
    ChooserScript() { previous_ = SetColourChooserHook(ScriptedChooser); }
    ~ChooserScript() { SetColourChooserHook(previous_); }

private:
    ColourChooserHook previous_;
};

TEST_F(ViewCommandsTest, ASavedDesignKeepsWhatTheCommandsSet) {
    const std::string path = folder_ + "\\Drive.QRO";
    LeaveQuickStart();
    // A design as files hold them, not a fresh plan: grid hidden, dimensions, callouts and
    // topography lines shown.
    DesignSettings* s = Settings();
    s->GridVisible = 0;
    s->AutoDimensions = 1;
    s->OpeningCallouts = 1;
    s->ShowTopographyLines = 1;
    {
        FileDialogScript dialogs;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE);
    }
    for (WORD id : {IDM_2D_GRID_VISIBLE, IDM_GRID_DOT_STYLE, IDM_2D_AUTOMATIC_DIMENSIONING,
                    IDM_2D_WINDOW_DOOR_CALLOUTS, IDM_2D_SHOW_TOPOGRAPHY_LINES, IDM_TITLE_FILE_NAME_AND_PLANE}) {
        Command(id);
    }
    EXPECT_EQ("Drive.QRO (X-Y)", TitleOf(DesignWindow()));
    for (WORD id : {IDM_3D_3D_RENDERING_FINAL_QUALITY_ULTRA_HIGH, IDM_3D_3D_RENDERING_SHADOW_QUALITY_LOW,
                    IDM_3D_3D_RENDERING_TRENSA, IDM_DESIGN_WORK_ON_PLAN_PLUMBING,
                    IDM_DESIGN_WORK_ON_FLOOR_SECOND_FLOOR, IDM_2D_VIEW_WORKING_FLOOR_ONLY, IDM_LENS_FIRST,
                    IDM_RESET_PLAN_ZOOM}) {
        Command(id);
    }
    PumpMessagesUntilIdle();
    Command(IDM_FILE_SAVE);

    // The settings block lies raw in the file after the version header and its length.
    const std::string bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 10 + sizeof(DesignSettings));
    EXPECT_EQ('\x0F', bytes[8]);
    EXPECT_EQ('\xCE', bytes[9]);
    DesignSettings saved;
    memcpy(&saved, bytes.data() + 10, sizeof saved);
    s = &saved;
    EXPECT_EQ(1, s->GridVisible);
    EXPECT_EQ(2, s->GridStyle);
    EXPECT_EQ(0, s->AutoDimensions);
    EXPECT_EQ(0, s->OpeningCallouts);
    EXPECT_EQ(0, s->ShowTopographyLines);
    EXPECT_EQ(IDM_TITLE_FILE_NAME_AND_PLANE, s->CommandCode);
    EXPECT_EQ(15, s->ImageQuality);
    EXPECT_EQ(0, s->ShadowQuality);
    EXPECT_EQ(6, s->RenderStyle);
    EXPECT_EQ(1, s->TrensaMode);
    EXPECT_EQ(8u, s->CurrentPlanBits);                 // the Plumbing plan
    EXPECT_EQ(s->PlanVisibility[3], s->VisiblePlans);  // and the plans it shows
    EXPECT_FLOAT_EQ(1.0f, s->PlanZoom);
    EXPECT_FLOAT_EQ(1.0f, s->PrintZoom);
    EXPECT_EQ(IDM_LENS_FIRST, s->ViewAngleCode);
    EXPECT_FLOAT_EQ(28.0f, s->ViewAngle);
    EXPECT_FLOAT_EQ(35.0f, s->FieldOfView);

    // Opened again: only the second floor shows and is worked on, and the title follows the mode.
    Command(IDM_WINDOW_2D_PLAN_VIEW);
    Command(IDM_FILE_CLOSE);
    Command(IDM_FILE_NEW);
    OpenNamed(path);
    ASSERT_NE(nullptr, g_App.currentDocument);
    ASSERT_NE(nullptr, g_App.currentDocument->path);
    const struct {
        const char* name;
        uint8_t shown;
    } kFloors[] = {{kFirstFloorName, 0}, {kSecondFloorName, 1}, {kThirdFloorName, 0}};
    for (const auto& floor : kFloors) {
        const Layer* layer = FindLayerByName(floor.name);
        ASSERT_NE(nullptr, layer) << floor.name;
        EXPECT_EQ(floor.shown, layer->Visible) << floor.name;
        EXPECT_EQ(floor.shown, layer->Active) << floor.name;
    }
    Command(IDM_TITLE_FILE_NAME_AND_PLANE);
    EXPECT_EQ("Drive.QRO (X-Y)", TitleOf(DesignWindow()));
    Command(IDM_TITLE_WORKING_FLOOR);
    EXPECT_EQ("Second Floor", TitleOf(DesignWindow()));
}

TEST_F(ViewCommandsTest, TitlesFollowTheTitleModeAndLongNamesAreUntitled) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    const struct {
        WORD mode;
        const char* title;
    } kModes[] = {{IDM_TITLE_FILE_NAME, "Untitled"}, {IDM_TITLE_FILE_NAME_AND_PLANE, "Untitled (X-Y)"},
                  {IDM_TITLE_PLANE, "X-Y"}, {IDM_TITLE_WORKING_FLOOR, "First Floor"}};
    for (const auto& m : kModes) {
        Command(m.mode);
        EXPECT_EQ(m.title, TitleOf(DesignWindow())) << m.mode;
    }
    // A file name of 245 characters is too long for a title.
    char longPath[400] = "C:\\";
    memset(longPath + 3, 'a', 241);
    strcpy(longPath + 244, ".QRO");
    doc->path = longPath;
    s->CommandCode = IDM_TITLE_FILE_NAME;
    EXPECT_EQ(1, SetDesignWindowTitle(s));
    EXPECT_EQ("Untitled", TitleOf(DesignWindow()));
    longPath[243] = '\0';
    strcat(longPath, ".QRO");   // 244 characters: kept
    EXPECT_EQ(1, SetDesignWindowTitle(s));
    EXPECT_EQ(std::string(longPath + 3), TitleOf(DesignWindow()));
    doc->path = nullptr;
    EXPECT_EQ(0, SetDesignWindowTitle(nullptr));
}

TEST_F(ViewCommandsTest, WorkOnFloorKeepsOrHidesTheOtherFloorsByTheViewSwitch) {
    LeaveQuickStart();
    g_App.workingFloorOnly = 0;   // a switch of the run, not of the design
    Document* doc = g_App.currentDocument;
    Layer* first = FindLayerByName(kFirstFloorName);
    Layer* second = FindLayerByName(kSecondFloorName);
    Layer* third = FindLayerByName(kThirdFloorName);
    ASSERT_TRUE(first && second && third);

    // The floor already worked on: nothing happens and the frame does its default processing.
    const int steps = doc->redoCount;
    EXPECT_FALSE(HandleFrameCommand(frame_, IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR, 0));
    EXPECT_EQ(first, doc->activeLayer);
    EXPECT_EQ(steps, doc->redoCount);

    g_App.sceneStale = 0;
    Command(IDM_DESIGN_WORK_ON_FLOOR_SECOND_FLOOR);
    EXPECT_EQ(second, doc->activeLayer);
    EXPECT_EQ(1, first->Visible);
    EXPECT_EQ(1, second->Visible);
    EXPECT_EQ(0, first->Active);
    EXPECT_EQ(0, g_App.sceneStale);       // every floor still shows: the 3D scene stays
    EXPECT_EQ(2, Settings()->WallOptionB);
    EXPECT_FLOAT_EQ(first->Height, Settings()->SiteValue);
    EXPECT_EQ("View Working Floor", LastStepCaption());

    Command(IDM_2D_VIEW_WORKING_FLOOR_ONLY);
    Command(IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR);
    g_App.sceneStale = 0;
    Command(IDM_DESIGN_WORK_ON_FLOOR_THIRD_FLOOR);
    EXPECT_EQ(0, first->Visible);
    EXPECT_EQ(0, second->Visible);
    EXPECT_EQ(1, third->Visible);
    EXPECT_EQ(1, g_App.sceneStale);
    Command(IDM_2D_VIEW_ALL_FLOORS);
    EXPECT_EQ(0, g_App.workingFloorOnly);
    EXPECT_TRUE(first->Visible && second->Visible && third->Visible);
}

TEST_F(ViewCommandsTest, WorkOnPlanAndCalculateArea) {
    const struct {
        WORD command;
        int plan;
    } kPlans[] = {{IDM_DESIGN_WORK_ON_PLAN_DECK, 6}, {IDM_DESIGN_WORK_ON_PLAN_DETAIL, 8},
                  {IDM_DESIGN_WORK_ON_PLAN_FRAMING, 9}, {IDM_DESIGN_WORK_ON_PLAN_FOUNDATION, 0}};
    for (const auto& p : kPlans) {
        Command(p.command);
        EXPECT_EQ(p.plan, g_App.currentPlan) << p.command;
        EXPECT_EQ(1u << p.plan, Settings()->CurrentPlanBits) << p.command;
    }
    LeaveQuickStart();
    Command(IDM_DESIGN_CALCULATE_AREA_SECOND_FLOOR);
    EXPECT_STREQ("Second Floor: 0 sq.ft. (\xB1)", ShownStatusText());
}

TEST_F(ViewCommandsTest, ColourCommandsStoreTheChosenColourAndRestoreTheDefaults) {
    ChooserScript chooser;
    DesignSettings* s = Settings();
    const RGB16 plumbing = s->PlanColors[3];
    g_chosenColour = RGB(255, 0, 128);
    Command(IDM_FOUNDATION_PLAN_COLOUR + 3);
    // The chooser started from the stored colour, each channel back in 8 bits.
    EXPECT_EQ(RGB(plumbing.Red / 257, plumbing.Green / 257, plumbing.Blue / 257), g_lastRequest.rgbResult);
    EXPECT_EQ(static_cast<DWORD>(CC_FULLOPEN | CC_RGBINIT), g_lastRequest.Flags);
    EXPECT_EQ(g_App.customColors, g_lastRequest.lpCustColors);
    EXPECT_EQ(65535, s->PlanColors[3].Red);
    EXPECT_EQ(0, s->PlanColors[3].Green);
    EXPECT_EQ(128 * 257, s->PlanColors[3].Blue);
    EXPECT_EQ(65535u, GetPrivateProfileIntA("PlumbingColor", "Red", 0, PreferencesPath().c_str()));

    // A cancelled chooser changes nothing.
    g_chooserCancels = true;
    Command(IDM_BACKGROUND_COLOUR);
    g_chooserCancels = false;
    EXPECT_EQ(65535, s->BackgroundColor.Green);

    g_chosenColour = RGB(10, 20, 30);
    Command(IDM_SCREEN_COLOUR_WHITE);
    Command(IDM_TOPOGRAPHY_LINE_COLOUR);
    EXPECT_EQ(10 * 257, s->Reserved1348.Red);
    EXPECT_EQ(30 * 257, s->TopographyLineColor.Blue);

    Command(IDM_RESTORE_SCREEN_COLOURS);
    EXPECT_EQ(0, s->PlanColors[3].Red);
    EXPECT_EQ(49344, s->PlanColors[3].Green);
    EXPECT_EQ(65535, s->Reserved1348.Red);
    EXPECT_EQ(49601, s->TopographyLineColor.Red);
    EXPECT_EQ(56797, s->TopographyLineColor.Green);
    EXPECT_EQ(0u, GetPrivateProfileIntA("PlumbingColor", "Red", 7, PreferencesPath().c_str()));
}

TEST_F(ViewCommandsTest, DisplayTogglesAndTheTaskBar) {
    DesignSettings* s = Settings();
    LeaveQuickStart();
    const uint8_t snap = s->SnapToGrid;
    Command(IDM_2D_SNAP_TO_GRID);
    EXPECT_EQ(snap ? 0 : 1, s->SnapToGrid);
    EXPECT_EQ("Snap to Grid", LastStepCaption());
    Command(IDM_GRID_LINE_STYLE);
    EXPECT_EQ(1, s->GridStyle);
    EXPECT_EQ("Grid Line Style", LastStepCaption());

    // The three-way choice: choosing the chosen one again chooses none.
    Command(IDM_UNIT_CHOICE_FIRST + 1);
    EXPECT_EQ(IDM_UNIT_CHOICE_FIRST + 1, s->ChoiceCode);
    EXPECT_EQ(1024u, s->OptionFlags & (512u | 1024u | 2048u));
    Command(IDM_UNIT_CHOICE_FIRST + 1);
    EXPECT_EQ(kChoiceCodeNone, s->ChoiceCode);
    EXPECT_EQ(0u, s->OptionFlags & (512u | 1024u | 2048u));
    Command(IDM_DIMENSION_END_STYLE_FIRST + 2);
    EXPECT_EQ(IDM_DIMENSION_END_STYLE_FIRST + 2, s->DimensionStyle);
    EXPECT_EQ(4u, s->OptionFlags & 0x7Fu);

    EXPECT_EQ(95, g_App.taskBarHeight);
    Command(IDM_WINDOW_HIDE_TASK_BAR);
    EXPECT_EQ(1, g_App.taskBarHeight);
    Command(IDM_WINDOW_HIDE_TASK_BAR);
    EXPECT_EQ(95, g_App.taskBarHeight);
    EXPECT_EQ(0, g_App.miniTaskBar);

    // The window arrangements are left to the frame's default processing.
    EXPECT_FALSE(HandleFrameCommand(frame_, IDM_CASCADE_WINDOWS, 0));
}

TEST_F(ViewCommandsTest, RenderingCommandsSetTheirValues) {
    LeaveQuickStart();
    DesignSettings* s = Settings();
    // The interactive render switch, not a colour.
    Command(IDM_INTERACTIVE_RENDER_ON);
    EXPECT_EQ(1, g_Frame.finalRenderSwitch);
    EXPECT_EQ(1, s->ViewStateA);
    Command(IDM_INTERACTIVE_RENDER_OFF);
    EXPECT_EQ(0, g_Frame.finalRenderSwitch);

    Command(IDM_3D_3D_RENDERING_FINAL_QUALITY_ULTRA_HIGH);
    EXPECT_EQ(15, s->ImageQuality);
    Command(IDM_3D_3D_RENDERING_FRAMING);
    EXPECT_EQ(1, s->ShowFraming);
    EXPECT_EQ(5, s->RenderStyle);
    Command(IDM_3D_3D_RENDERING_FRAMING);
    EXPECT_EQ(0, s->ShowFraming);
    Command(IDM_3D_3D_RENDERING_COLOR_WIREFRAME);
    EXPECT_EQ(1, s->RenderStyle);
    Command(IDM_MOVEMENT_SPEED_SLOW);
    EXPECT_EQ(6, s->MovementSpeed);
    Command(IDM_TOGGLE_HIDE_DOORS);
    EXPECT_EQ(1, s->HideDoorsIn3D);
    Command(IDM_WINDOW_2D_PLAN_VIEW);
}

TEST_F(ViewCommandsTest, StandardViewsAndResetPlaceTheCamera) {
    LeaveQuickStart();
    DesignSettings* s = Settings();
    // Each item of the 3D menu sends the command of its own side.
    const struct {
        UINT id;
        const char* item;
    } kItems[] = {{5151, "Le&ft View"}, {5152, "Ri&ght View"}, {5153, "Fr&ont View"}, {5154, "&Back View"}};
    for (const auto& item : kItems) {
        char text[64] = "";
        GetMenuStringA(g_Windows.mainMenu, item.id, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(item.item, text);
    }
    ASSERT_FALSE(IsWindowVisible(g_Windows.pane3DWindow));
    // Back View with the 3D pane hidden opens it, then looks at the design from behind.
    Command(IDM_3D_BACK_VIEW);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    EXPECT_FLOAT_EQ(180.0f, s->EyePosition[0]);
    EXPECT_FLOAT_EQ(s->BoundsMinZ + 125.0f, s->EyePosition[2]);
    EXPECT_FLOAT_EQ((s->BoundsMinX + s->BoundsMaxX) / 2, s->EyePosition[1]);
    EXPECT_EQ(1, s->NavigationMode);

    s->NavigationMode = 3;
    Command(IDM_3D_LEFT_VIEW);
    EXPECT_FLOAT_EQ(270.0f, s->EyePosition[0]);
    EXPECT_FLOAT_EQ(0.0f, s->ViewHeading);   // the aerial view turned to the same side
    EXPECT_FLOAT_EQ(s->BoundsMinX + 125.0f, s->EyePosition[1]);
    // Half way up the first floor (48 inches), in the camera's display units.
    EXPECT_NEAR(48.0f / s->ScaleRatio * 72.0f, s->WalkthroughElevation, 0.01f);

    Command(IDM_3D_FLY_AROUND);
    EXPECT_EQ(2, s->NavigationMode);
    s->CameraTilt = 45.0f;
    s->FlyAroundDistance = 10.0f;
    Command(IDM_3D_RESET_3D_VIEW);
    EXPECT_FLOAT_EQ(20.0f, s->CameraTilt);
    EXPECT_FLOAT_EQ(330.0f, s->CameraHeading);
    EXPECT_FLOAT_EQ(1500.0f, s->FlyAroundDistance);
    EXPECT_FLOAT_EQ(270.0f, s->ViewHeading);
    EXPECT_FLOAT_EQ(2400.0f, s->FlyAroundRadius);
    EXPECT_FLOAT_EQ(s->BoundsMaxZ - 125.0f, s->EyePosition[2]);
    EXPECT_EQ("Reset 3D View", LastStepCaption());
    Command(IDM_WINDOW_2D_PLAN_VIEW);
}

TEST_F(ViewCommandsTest, TopViewTakesItsZoomBackAndCreatesItsViewLayer) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = Settings();
    Command(IDM_ORTHOGRAPHIC_VIEW);
    EXPECT_EQ(IDM_ORTHOGRAPHIC_VIEW, GetViewDirectionCommand());
    s->PrintZoom = 0.75f;
    s->PlanZoom = 2.0f;
    Command(IDM_TOP_VIEW);
    EXPECT_EQ(IDM_TOP_VIEW, GetViewDirectionCommand());
    EXPECT_FLOAT_EQ(0.75f, s->PlanZoom);
    ASSERT_NE(nullptr, doc->viewLayer);
    EXPECT_STREQ(kTopFirstFloorViewName, doc->viewLayer->Name);
    EXPECT_EQ(doc->viewLayer, FindLayerByName(kTopFirstFloorViewName));
}

TEST_F(ViewCommandsTest, LightingAndAnimationCommands) {
    LeaveQuickStart();
    DesignSettings* s = Settings();
    // With the alert off the daytime lighting goes on without asking.
    g_App.alertFlags[0] = 0;
    Command(IDM_3D_ADJUST_LIGHTING_TO_DAYTIME);
    EXPECT_FLOAT_EQ(1.12f, s->AmbientLight);
    EXPECT_EQ(85, s->LightIntensity);
    EXPECT_EQ(1, s->SunlightOn);
    EXPECT_EQ("Daytime Auto Adjust", LastStepCaption());
    // With the alert on the question is asked; declined, nothing changes and the alert stays on
    // whatever its box shows. Accepted with the box ticked, the lighting changes and the alert
    // goes off.
    g_App.alertFlags[0] = 1;
    for (int answer : {IDCANCEL, IDOK}) {
        DialogDriver driver;
        std::string asked;
        driver.Expect(g_App.messageCaption, [&](HWND alert) {
            char text[512] = "";
            GetDlgItemTextA(alert, IDC_ALERT_TEXT, text, sizeof text);
            asked = text;
            SendMessageA(alert, WM_COMMAND, MAKEWPARAM(IDC_ALERT_DONT_SHOW, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(alert, IDC_ALERT_DONT_SHOW)));
            PostMessageA(alert, WM_COMMAND, answer, 0);
        });
        Command(IDM_3D_ADJUST_LIGHTING_TO_NIGHTTIME);
        EXPECT_NE(std::string::npos, asked.find("switches to the ON position")) << asked;
        EXPECT_EQ(answer == IDOK ? 0 : 1, g_App.alertFlags[0]);
        EXPECT_FLOAT_EQ(answer == IDOK ? 0.62f : 1.12f, s->AmbientLight);
        EXPECT_EQ(answer == IDOK ? "NightTime Auto Adjust" : "Daytime Auto Adjust", LastStepCaption());
    }

    MessageBoxScript script;
    script.Answer(IDOK);
    Command(IDM_3D_ANIMATION_CHANGE_PATH_ORDER);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("There are no animation paths in this design.", script.Shown()[0].text);
}

// A fixture group on the active floor: the group carries the code, its lamp member the switch
// (IntParams[0]), the ambient flag (Material) and the glow (Age, 1 = no halo).
PlanObject* AddFixture(int16_t code, bool on) {
    Layer* floor = g_App.currentDocument->activeLayer;
    PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    group->Material = code;
    PlanObject* lamp = CreatePlanObject(code, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                        nullptr, nullptr, group, floor, nullptr);
    for (float x : {0.0f, 6.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 100.0f + x, 0.0f, 100.0f + x, nullptr, nullptr, lamp), lamp);
    }
    AppendObjectToList(&group->FirstChild, lamp);
    lamp->IntParams[0] = on ? 0 : 1;
    lamp->Material = on ? 1 : 0;
    lamp->Age = on ? 0.0f : 1.0f;
    AddObjectToLayer(group, floor);
    return lamp;
}

TEST_F(ViewCommandsTest, LightFixtureSwitchCommandsSwitchEveryFixture) {
    LeaveQuickStart();
    DesignSettings* s = Settings();
    PlanObject* recessed = AddFixture(SymbolCode::RecessedLight, true);
    PlanObject* path = AddFixture(SymbolCode::PathLight, true);
    PlanObject* point = AddFixture(SymbolCode::PointLight, false);
    // Off: every switch off and no glow; the fixtures with an ambient ring lose it too.
    Command(IDM_3D_ALL_LIGHT_FIXTURES_OFF);
    for (PlanObject* lamp : {recessed, path, point}) {
        EXPECT_EQ(1, lamp->IntParams[0]) << lamp->Kind;
        EXPECT_FLOAT_EQ(1.0f, lamp->Age) << lamp->Kind;
    }
    EXPECT_EQ(0, recessed->Material);
    EXPECT_EQ(0, point->Material);
    EXPECT_EQ("Switch Light Fixtures Off", LastStepCaption());
    Command(IDM_3D_ALL_LIGHT_FIXTURES_ON);
    for (PlanObject* lamp : {recessed, path, point}) {
        EXPECT_EQ(0, lamp->IntParams[0]) << lamp->Kind;
        EXPECT_FLOAT_EQ(0.0f, lamp->Age) << lamp->Kind;
    }
    EXPECT_EQ(1, point->Material);
    EXPECT_EQ("Switch Light Fixtures On", LastStepCaption());
    // Day and night with the alert off: the lighting presets and every fixture off, then on.
    g_App.alertFlags[0] = 0;
    Command(IDM_3D_ADJUST_LIGHTING_TO_DAYTIME);
    EXPECT_FLOAT_EQ(1.12f, s->AmbientLight);
    EXPECT_EQ(85, s->LightIntensity);
    EXPECT_EQ(1, s->SunlightOn);
    EXPECT_EQ(1, recessed->IntParams[0]);
    EXPECT_EQ(1, path->IntParams[0]);
    Command(IDM_3D_ADJUST_LIGHTING_TO_NIGHTTIME);
    EXPECT_FLOAT_EQ(0.62f, s->AmbientLight);
    EXPECT_EQ(10, s->LightIntensity);
    EXPECT_EQ(0, recessed->IntParams[0]);
    EXPECT_EQ(0, point->IntParams[0]);
}

} // namespace
