// The plant bar in the running program: a saved design's species listed on the working floor, the
// first entry dragged into the plan with the real mouse, saved and undone, and "Delete Plants"
// from an entry's menu; and Plant Fill of a square along its outline, whole and stopped by ESC.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "content/content_list.h"
#include "content/content_list_layout.h"
#include "content/library_entries.h"
#include "content/plant_bar.h"
#include "core/geometry/extents.h"
#include "core/records/plant_info.h"
#include "core/records/plant_objects.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/tools/plant_fill.h"
#include "plan_run_test.h"
#include "support/dialog_script.h"

namespace {

// The fixture for both sets of tests here. Its helpers build plants straight into the design,
// count them per floor and read the bar's child windows, so a test can compare what the bar lists
// with what the floors hold.
class PlantBarRunTest : public PlanRunTest {
protected:
    // The command toggles the bar, so it is sent only while the bar is shown; sent otherwise it
    // would open the bar. It goes before the base class takes its own set-up down.
    void TearDown() override {
        if (g_App.plantBarShown) {
            Command(IDM_DESIGN_SHOW_PLANT_BAR);
        }
        PlanRunTest::TearDown();
    }
    // A plant's species is the Material of its first point, so a plant without points is passed
    // over. Each match adds 1 to the count. The floor must not be null.
    static int PlantsOf(const Layer* floor, int32_t id) {
        int count = 0;
        for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            count += obj->Kind == ObjectKind::Plant && obj->FirstPoint && obj->FirstPoint->Material == id;
        }
        return count;
    }
    // Adds x and y to the coordinates the new plant's points already have. Because the points are
    // moved directly, the bounds have to be worked out again afterwards; the plant is then
    // deselected.
    static PlanObject* PlantAt(Layer* floor, int32_t id, float x, float y) {
        PlanObject* plant = CreatePlantObject(floor, 1, id);
        for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
            p->X += x;
            p->Y += y;
        }
        UpdateObjectBoundsAll(plant);
        SetObjectSelected(plant, kDeselectObjects, 0);
        return plant;
    }
    // Lists the bar's direct children in Z order, which need not be the order on the bar. The
    // tests therefore use it for the count and get a particular entry by its control id.
    static std::vector<HWND> Entries() {
        std::vector<HWND> entries;
        for (HWND child = GetWindow(g_Windows.plantBarWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            entries.push_back(child);
        }
        return entries;
    }
    PopupMenuScript menus_;
};

TEST_F(PlantBarRunTest, TheFirstSpeciesDraggedIntoThePlanIsSavedUndoneAndDeletedOnItsFloorOnly) {
    Layer* first = Floor();
    Layer* second = FindLayerByName(kSecondFloorName);
    ASSERT_TRUE(first && second);
    const float kPlaces[5][2] = {{60, 60}, {160, 60}, {260, 60}, {60, 200}, {160, 200}};
    // Places 0 to 2 get species 7001 and places 3 and 4 get 7002, which gives the 3 and 2 that the
    // later counts start from.
    for (int i = 0; i < 5; i++) {
        PlantAt(first, i < 3 ? 7001 : 7002, kPlaces[i][0], kPlaces[i][1]);
    }
    // The same species on another floor: the bar's count of 3 must leave this plant out, and the
    // deletion must spare it.
    PlantAt(second, 7001, 60, 60);
    FileDialogScript dialogs;
    const std::string path = folder_ + "\\Plants.QRO";
    dialogs.Choose(path);
    Command(IDM_FILE_SAVE_AS);
    OpenNamed(path);
    LeaveQuickStart();
    // Opening the saved file loads the design again, so the floors are looked up anew.
    first = Floor();
    second = FindLayerByName(kSecondFloorName);

    Command(IDM_DESIGN_SHOW_PLANT_BAR);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1, g_App.plantBarShown);
    ASSERT_TRUE(IsWindowVisible(g_Windows.plantBarWindow));
    auto entries = Entries();
    ASSERT_EQ(2u, entries.size());
    SaveScreenshot(frame_, "plant_bar_two_species");
    HWND entry = GetDlgItem(g_Windows.plantBarWindow, 1);
    ASSERT_NE(nullptr, GetPlantBarEntry(entry));
    EXPECT_EQ(7001, GetPlantBarEntry(entry)->plantId);
    EXPECT_EQ(3, GetPlantBarEntry(entry)->count);
    RECT r = {};
    GetWindowRect(entry, &r);
    const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // The drag uses the real mouse, so the entry itself must be the window under the starting
    // point, or the press would go to whatever covers it.
    ASSERT_EQ(entry, WindowFromPoint(middle));

    ASSERT_TRUE(Drag(middle, Screen(400.0f, 300.0f)));
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "plant_bar_dropped");
    EXPECT_EQ("Insert Plant", LastStepCaption());
    EXPECT_EQ(4, PlantsOf(first, 7001));
    // The new plant (the floor's last) has the spread of its age: 85 percent of its height.
    PlanObject* added = first->FirstObject;
    while (added->Next) {
        added = added->Next;
    }
    float width = 0.0f, height = 0.0f;
    GetPlantSizeAtAge(added, &width, &height, 0);
    EXPECT_EQ(g_App.currentDocument->settings->PlantAge, added->Age);
    EXPECT_NEAR(width, added->Extent3D[4] - added->Extent3D[1], 0.01f);
    EXPECT_NEAR(height * 0.85f, width, 0.001f);
    // Saved before the undo, so that the file keeps 4 plants of 7001 while the open design goes
    // back to 3.
    Command(IDM_FILE_SAVE);
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(3, PlantsOf(Floor(), 7001));

    // The saved file holds the added plant.
    OpenNamed(path);
    EXPECT_EQ(4, PlantsOf(Floor(), 7001));
    EXPECT_EQ(2, PlantsOf(Floor(), 7002));

    // "Delete Plants" on the first entry leaves the Second Floor's plant.
    if (!g_App.plantBarShown) {
        Command(IDM_DESIGN_SHOW_PLANT_BAR);
    }
    PumpMessagesUntilIdle();
    EXPECT_EQ(2u, Entries().size());
    entry = GetDlgItem(g_Windows.plantBarWindow, 1);
    ASSERT_NE(nullptr, entry);
    // The choice is set beforehand because SendMessageA returns only once the entry has handled
    // the press, menu included.
    menus_.Choose(10001);
    SendMessageA(entry, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    PumpMessagesUntilIdle();
    ASSERT_FALSE(menus_.Shown().empty());
    EXPECT_EQ("Delete Plants", LastStepCaption());
    EXPECT_EQ(0, PlantsOf(Floor(), 7001));
    EXPECT_EQ(2, PlantsOf(Floor(), 7002));
    EXPECT_EQ(1, PlantsOf(FindLayerByName(kSecondFloorName), 7001));
    // Only the entry for 7002 is left, although the Second Floor still has a plant of 7001.
    EXPECT_EQ(1u, Entries().size());
}

// Key presses posted once the "Plant Fill" dialog has gone, so that the fill, not the dialog,
// takes them from the queue.
std::vector<WPARAM> g_keysAfterDialog;
HHOOK g_dialogHook = nullptr;

// A WH_CALLWNDPROC hook sees a sent message before the window procedure does, so at WM_DESTROY the
// dialog can still be told by its caption. The keys are posted once and the list emptied, so a
// later dialog of that name posts none. Every call is passed on to the next hook.
LRESULT CALLBACK PostKeysAfterDialog(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && message && message->message == WM_DESTROY) {
        char caption[64] = "";
        GetWindowTextA(message->hwnd, caption, sizeof caption);
        if (strcmp(caption, "Plant Fill") == 0) {
            for (WPARAM key : g_keysAfterDialog) {
                PostMessageA(g_Windows.frameWindow, WM_KEYDOWN, key, 1);
            }
            g_keysAfterDialog.clear();
        }
    }
    return CallNextHookEx(g_dialogHook, code, wParam, lParam);
}

// Opens the plant library and makes its entry 1 the selected one. That entry's libraryId is kept
// in plant_, the species the tests count on the floor after a fill.
class PlantFillRunTest : public PlantBarRunTest {
protected:
    void SetUp() override {
        PlantBarRunTest::SetUp();
        HWND list = g_Windows.contentPaneWindow;
        ShowContentList(list, true);
        if (OpenContentRow() != 7) {
            SelectContentRow(list, 7);
        }
        PumpMessagesUntilIdle();
        ASSERT_EQ(kBarModePlants, g_App.libraryBar.mode);
        // The entry a press would select, also when the fill lists the library again.
        g_App.libraryBar.selectedEntry = 1;
        g_App.libraryBar.rememberedEntry[kBarModePlants] = 1;
        const LibraryEntry* record = GetLibraryEntry(GetDlgItem(g_Windows.libraryBarWindow, 1));
        ASSERT_NE(nullptr, record);
        plant_ = record->libraryId;
        // The hook covers this thread alone, so the dialog has to run on it.
        g_dialogHook = SetWindowsHookExA(WH_CALLWNDPROC, PostKeysAfterDialog, nullptr, GetCurrentThreadId());
    }
    void TearDown() override {
        UnhookWindowsHookEx(g_dialogHook);
        // Keys that no dialog released must not reach the next test.
        g_keysAfterDialog.clear();
        CollapseContentList();
        PlantBarRunTest::TearDown();
    }
    // A closed square of 120 display units, and "Perimeter Plants" every 12 display units.
    PlanObject* Square() {
        PlanObject* square = AddRectangle(100.0f, 100.0f, 220.0f, 220.0f);
        square->Closed = 1;
        return square;
    }
    // Gives the spacing as length text converted from 12 display units. The script is set up
    // before the call because the dialog is answered while FillShapeWithPlants runs.
    void Fill(PlanObject* shape) {
        char spacing[kMeasureTextSize] = "";
        FormatLength(DisplayUnitsToPlan(12.0f, g_App.currentDocument->settings, false), spacing);
        DialogScript dialog;
        dialog.Fill({{13, spacing}}, {11});
        FillShapeWithPlants(shape);
        PumpMessagesUntilIdle();
    }
    int32_t plant_ = 0;
};

TEST_F(PlantFillRunTest, APerimeterEveryTwelveUnitsOfASquareOf120PlantsFortyFourAsOneStep) {
    // The count below rests on the spacing, so the conversion to plan units and back must first
    // return 12.
    ASSERT_NEAR(12.0f, PlanUnitsToDisplay(DisplayUnitsToPlan(12.0f, g_App.currentDocument->settings, false),
                                          g_App.currentDocument->settings, false), 1e-4f);
    Fill(Square());
    SaveScreenshot(frame_, "plant_fill_perimeter");
    // 44 is 4 times 11, with 120 / 12 + 1 = 11 for a side including both its ends. Counting each
    // corner once would give 480 / 12 = 40.
    EXPECT_EQ(44, PlantsOf(Floor(), plant_));
    EXPECT_EQ("Plant Fill", LastStepCaption());
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, PlantsOf(Floor(), plant_));
}

TEST_F(PlantFillRunTest, EscKeepsThePlantsPlacedSoFarAsOneStep) {
    // Five other keys, then ESC: six plants stand when the fill takes it.
    g_keysAfterDialog = {'A', 'A', 'A', 'A', 'A', VK_ESCAPE};
    // The keys are in place before the fill starts, since they are posted as its dialog closes.
    // One key goes with each plant: the five letters with plants 1 to 5, ESC with the sixth.
    Fill(Square());
    EXPECT_EQ(6, PlantsOf(Floor(), plant_));
    EXPECT_EQ("Plant Fill", LastStepCaption());
    // A single undo takes all six away, so a stopped fill is one step just as a whole one is.
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, PlantsOf(Floor(), plant_));
}

}  // namespace
