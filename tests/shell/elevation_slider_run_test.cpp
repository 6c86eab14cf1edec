// The working-elevation slider in the running program: where a record puts the arrow and what it
// reads, what a drop at a position sets, and the arrow dragged with real input setting the working
// elevation, moving a selected object and asking before it moves two at different elevations.
// The view-angle label's text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/edits/shared_attributes.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_elevation_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "room_walls.h"
#include "shell/elevation_angle_label.h"
#include "shell/elevation_slider.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

class ElevationSliderRunTest : public DesignRunTest {
protected:
    static DesignSettings* Settings() { return g_App.currentDocument->settings; }
    static Layer* FirstFloor() { return FindLayerByName(kFirstFloorName); }

    static void Show(uint8_t first, uint8_t same, float value) {
        const SharedElevation record = {first, same, value};
        ASSERT_EQ(1, PositionElevationArrow(&record));
    }
    static HWND Arrow() { return g_Windows.elevationSliderWindow; }
    static std::string ArrowText() {
        char text[32] = "";
        FormatElevationArrowText(Settings(), text, sizeof text);
        return text;
    }
    static int ArrowTop() {
        RECT r;
        GetWindowRect(Arrow(), &r);
        POINT p = {r.left, r.top};
        ScreenToClient(g_Windows.elevationPaneWindow, &p);
        return p.y;
    }
    static int PaneHeight() {
        RECT r;
        GetClientRect(g_Windows.elevationPaneWindow, &r);
        return r.bottom;
    }
    // The screen point of the arrow's middle when it stands at `position`.
    static POINT ArrowAt(int32_t position) {
        POINT p = {kElevationArrowWidth / 2, ElevationArrowTop(static_cast<float>(position), PaneHeight()) +
                                                 kElevationArrowHeight / 2};
        ClientToScreen(g_Windows.elevationPaneWindow, &p);
        return p;
    }

    // A floor object with its elevation, as a deck drawn on the first floor.
    static PlanObject* Deck(float x, float elevation) {
        PlanObject* deck = CreatePlanObject(ObjectKind::Deck, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, FirstFloor(), nullptr);
        for (const auto& c : {std::make_pair(x, 0.0f), std::make_pair(x + 60.0f, 0.0f), std::make_pair(x + 60.0f, 60.0f),
                              std::make_pair(x, 60.0f)}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c.first, 0.0f, c.second, nullptr, nullptr, deck), deck);
        }
        deck->Elevation = elevation;
        AddObjectToLayer(deck, FirstFloor());
        return deck;
    }

    // The deck of the first floor (the first one when there are several).
    static PlanObject* FirstDeck() {
        for (PlanObject* obj = FirstFloor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Deck) {
                return obj;
            }
        }
        return nullptr;
    }

    void Drag(int32_t from, int32_t to) {
        SetForegroundWindow(frame_);
        PumpMessagesUntilIdle();
        ASSERT_TRUE(DragOncePressIsTaken(ArrowAt(from), ArrowAt(to)));
        PumpMessagesUntilIdle();
    }
};

TEST_F(ElevationSliderRunTest, ARecordPutsTheArrowAtItsStepAndADropSetsThatElevation) {
    LeaveQuickStart();
    DesignSettings* s = Settings();
    s->UnitSystem = kUnitSystemImperial;
    ASSERT_NE(nullptr, Arrow());
    ASSERT_GT(PaneHeight(), 300);

    Show(1, 1, 96.0f);
    EXPECT_EQ(14, g_ElevationSlider.position);
    EXPECT_TRUE(IsWindowVisible(Arrow()));
    EXPECT_EQ("8'", ArrowText());
    EXPECT_EQ(ElevationArrowTop(14.0f, PaneHeight()), ArrowTop());
    SaveScreenshot(g_Windows.frameWindow, "elevation_slider_8_feet");

    // 100 inches is not a whole number of feet: the bar alone shows it.
    Show(0, 1, 100.0f);
    EXPECT_EQ(0, g_ElevationSlider.whole);
    EXPECT_FALSE(IsWindowVisible(Arrow()));
    EXPECT_FLOAT_EQ(22.0f - 100.0f / 12.0f, g_ElevationSlider.fraction);

    // 25 feet lies above the scale: the arrow rests at the pane's top.
    Show(0, 1, 300.0f);
    EXPECT_EQ(1, g_ElevationSlider.aboveRange);
    EXPECT_EQ(0, ArrowTop());
    Show(0, 1, -240.0f);
    EXPECT_EQ(1, g_ElevationSlider.belowRange);
    EXPECT_EQ(PaneHeight() - kElevationArrowHeight, ArrowTop());

    // Several elevations: no single value, the arrow reads "+-" and the tip says so.
    Show(0, 0, 30.0f);
    EXPECT_EQ(0, g_ElevationSlider.single);
    EXPECT_EQ("+-", ArrowText());
    char readout[128];
    FormatElevationSliderReadout(s, &s->WorkingElevationShown, readout, sizeof readout);
    EXPECT_STREQ("Multiple Elevations", readout);

    // Drops with nothing selected set the working elevation.
    struct Case {
        int16_t units;
        int32_t position;
        float inches;
    };
    for (const Case& c : {Case{kUnitSystemImperial, 22, 0.0f}, Case{kUnitSystemImperial, 2, 240.0f},
                          Case{kUnitSystemImperial, 32, -120.0f}, Case{kUnitSystemMetric, 12, 393.7f}}) {
        s->UnitSystem = c.units;
        RefreshWorkingElevation(s, g_App.currentDocument->firstLayer);
        ApplyElevationSliderDrop(c.position);
        EXPECT_NEAR(c.inches, s->WorkingElevation, 0.01f) << "position " << c.position;
        EXPECT_EQ("Elevation Slider", LastStepCaption());
    }
    s->UnitSystem = kUnitSystemImperial;

    // The view-angle label shows whole degrees with a degree sign.
    char text[64];
    FormatElevationAngleLabel(45.9f, text, sizeof text);
    const std::string angle = text;
    ASSERT_FALSE(angle.empty());
    EXPECT_EQ('\xB0', angle.back());
    EXPECT_EQ(0u, angle.find("45")) << angle;
    EXPECT_EQ(std::string::npos, angle.find("45.9")) << angle;
}

TEST_F(ElevationSliderRunTest, DraggingTheArrowSetsTheWorkingElevationOrTheSelectionsAndAsksBeforeMovingMany) {
    LeaveQuickStart();
    Settings()->UnitSystem = kUnitSystemImperial;
    Settings()->WorkingElevation = 0.0f;
    SaveAndStartOn(folder_ + "\\Slider.QRO");
    ASSERT_EQ(22, g_ElevationSlider.position);

    // Nothing selected: the working elevation, kept by Save.
    Drag(22, 14);
    EXPECT_EQ(14, g_ElevationSlider.position);
    EXPECT_FLOAT_EQ(96.0f, Settings()->WorkingElevation);
    SaveScreenshot(g_Windows.frameWindow, "elevation_slider_dragged");
    SaveAndStartOn(folder_ + "\\Working.QRO");
    EXPECT_FLOAT_EQ(96.0f, Settings()->WorkingElevation);
    EXPECT_EQ(14, g_ElevationSlider.position) << "the opened design's working elevation shows";

    // One selected object at 0 goes to 96, kept by Save.
    PlanObject* low = Deck(0.0f, 0.0f);
    SetObjectSelected(low, kSelectObjects, 0);
    RefreshWorkingElevation(Settings(), g_App.currentDocument->firstLayer);
    ASSERT_EQ(22, g_ElevationSlider.position) << "the slider shows the selection's elevation";
    Drag(22, 14);
    EXPECT_FLOAT_EQ(96.0f, low->Elevation);
    SaveAndStartOn(folder_ + "\\Selection.QRO");
    ASSERT_NE(nullptr, FirstDeck());
    EXPECT_FLOAT_EQ(96.0f, FirstDeck()->Elevation);

    // Two at different elevations: the question comes first, and No leaves both.
    PlanObject* first = FirstDeck();
    PlanObject* second = Deck(200.0f, 24.0f);
    SetObjectSelected(first, kSelectObjects, 0);
    SetObjectSelected(second, kToggleSelection, 0);
    RefreshWorkingElevation(Settings(), g_App.currentDocument->firstLayer);
    ASSERT_EQ(0, Settings()->WorkingElevationShown.same);
    MessageBoxScript boxes;
    boxes.Answer(IDNO);
    Drag(14, 20);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("Are you sure you want to move all selected objects"));
    EXPECT_FLOAT_EQ(96.0f, first->Elevation);
    EXPECT_FLOAT_EQ(24.0f, second->Elevation);
}

} // namespace
