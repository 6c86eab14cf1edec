// The saved views' dialogs, the plant years dialogs, the picture object's size and the object
// names on the running program: what each stores after OK, what it refuses, and how the
// organiser moves, renames and deletes the entries it lists.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "plan/dialogs/object_name_dialog_ids.h"
#include "plan/dialogs/object_name_dialogs.h"
#include "plan/dialogs/plant_details_dialog.h"
#include "shell/address_commands.h"
#include "shell/command_families.h"
#include "shell/help_centres.h"
#include "shell/object_dialogs.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Saving a view under a taken name and renaming a view to one show this same text, so both tests
// compare against one constant.
constexpr char kViewNameTaken[] = "A saved view already exists with that name. Please type another.";

// Tests reach a dialog in one of two ways. Open makes it modeless from its template and the test
// sends it messages directly. Where the program itself runs the dialog, a DialogDriver is told
// beforehand which caption to expect and what to do when it appears, because the call under test
// does not return until the dialog has closed.
class ViewAndObjectDialogsTest : public DesignRunTest {
protected:
    // The base set-up comes first, then the quick start is left, so that a test can use
    // g_App.currentDocument from its first line; the helpers below read it without a null check.
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
    }

    // Looked up at each call, because the current document can be replaced during a test: a
    // pointer kept across a close and a reopen would belong to the closed design.
    DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // CreateDialogParam returns once the dialog has been initialised and runs no message loop, so
    // the test goes on with the window open and has to destroy it itself. The check is an EXPECT
    // because a gtest ASSERT cannot be used in a function that returns a value.
    HWND Open(LPCSTR name, DLGPROC proc) {
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, frame_, proc, 0);
        EXPECT_NE(nullptr, dialog);
        return dialog;
    }
    // Reads at most 599 characters; a missing item gives an empty string. It is static, like the
    // helpers below, so that the captureless lambdas handed to the driver can call it.
    static std::string Text(HWND dialog, int item) {
        char text[600] = "";
        GetDlgItemTextA(dialog, item, text, sizeof text);
        return text;
    }
    static void Type(HWND dialog, int item, const char* text) { SetDlgItemTextA(dialog, item, text); }
    // Sends the dialog the notification a clicked button would send. The button itself gets no
    // message, so a check box does not toggle by itself here: a change in its state is the work of
    // the dialog's procedure.
    static void Click(HWND dialog, int item) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(item, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, item)));
    }
    // The window is destroyed whether the click was accepted or refused, so a refused OK leaves no
    // dialog behind for the next case.
    static void Close(HWND dialog, int button) {
        Click(dialog, button);
        DestroyWindow(dialog);
    }

    // The design's saved views, replaced by views with these names in this order.
    std::vector<SavedView3D*> MakeViews(const std::vector<const char*>& names) {
        // The old records are freed first, so pointers returned by an earlier call must not be
        // used after this one.
        FreeSavedViews();
        std::vector<SavedView3D*> views;
        for (const char* name : names) {
            // Nothing here links the view into the document: the tests rely on CreateSavedView to
            // put each new one at the end of the list, which is what keeps the order of the names.
            SavedView3D* view = CreateSavedView();
            lstrcpynA(view->Name, name, sizeof view->Name);
            views.push_back(view);
        }
        return views;
    }
    // Walks the document's own list and not the list box, so it shows what the design holds. On
    // the way it checks that each next view points back, so a move or a delete that mends only the
    // forward links fails here too.
    static std::vector<std::string> ViewNames() {
        std::vector<std::string> names;
        for (SavedView3D* v = g_App.currentDocument->savedViews; v; v = v->Next) {
            names.push_back(v->Name);
            if (v->Next) {
                EXPECT_EQ(v, v->Next->Prev) << v->Name;
            }
        }
        return names;
    }
    // The selected places in ascending order.
    static std::vector<int> Selection(HWND dialog) {
        std::vector<int> selected;
        HWND list = GetDlgItem(dialog, IDC_ORGANISER_LIST);
        const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // LB_GETSEL answers a positive number for a selected entry, 0 for an unselected one
            // and LB_ERR, which is negative, for a bad index; a plain test for nonzero would count
            // the error as selected.
            if (SendMessageA(list, LB_GETSEL, i, 0) > 0) {
                selected.push_back(i);
            }
        }
        return selected;
    }
    // Works on a multiple-selection list box. LB_SETSEL sends the dialog no LBN_SELCHANGE, so the
    // dialog learns of the selection only by asking the list when a command arrives.
    static void Select(HWND dialog, const std::vector<int>& places) {
        HWND list = GetDlgItem(dialog, IDC_ORGANISER_LIST);
        // The index -1 addresses all entries at once: the old selection is cleared before the
        // wanted places are set.
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        for (int place : places) {
            SendMessageA(list, LB_SETSEL, TRUE, place);
        }
    }
    // An up-down control reports to its parent with WM_VSCROLL and its own handle in lParam; the
    // same message is sent here without pressing the control.
    static void Arrow(HWND dialog, int code) {
        SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(code, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_ORGANISER_ARROWS)));
    }

    // A picture object standing from (x1, y1) to (x2, y2) in display units, `height` inches high.
    PlanObject* AddPicture(float x1, float y1, float x2, float y2, float height) {
        Layer* floor = g_App.currentDocument->activeLayer;
        PlanObject* picture = CreatePlanObject(ObjectKind::VistaluxImage, 0, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                               nullptr, nullptr, nullptr, floor, nullptr);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x1, 0, y1, nullptr, nullptr, picture), picture);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x2, 0, y2, nullptr, nullptr, picture), picture);
        // The height comes in inches and is stored in display units, while the corners are already
        // in display units. Passing a converted height would scale it twice.
        picture->Params[0] = PlanUnitsToDisplay(height, Settings(), false);
        AddObjectToLayer(picture, floor);
        return picture;
    }
    // A bare object of the given kind, with no path points, texts or plant information. It is
    // enough where a dialog looks at the kind, and it serves as the object that has nothing to
    // show. The kind is a plain number, so one without a name can be passed as well.
    PlanObject* AddObject(int16_t kind) {
        Layer* floor = g_App.currentDocument->activeLayer;
        PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr, nullptr, nullptr,
                                           nullptr, floor, nullptr);
        AddObjectToLayer(obj, floor);
        return obj;
    }
};

// The View menu's way of saving views, the Design menu's growth years, and the views kept in the
// saved design in the order they were named.
TEST_F(ViewAndObjectDialogsTest, SavedViewsAreNamedOnceEachAndKeptWithTheDesign) {
    for (WORD id : {IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW, IDM_ORGANIZE_VIEWS, IDM_DESIGN_PLANT_GROWTH_PROJECTION,
                    IDM_DESIGN_PLANTING_AGE, IDM_INSERT_VISTALUX_IMAGE}) {
        EXPECT_FALSE(IsStandInCommand(id)) << id;
    }
    // The design starts with no views, so the lists compared below hold just the names typed in
    // this test.
    FreeSavedViews();
    ShowFromTheSouth(0.0f, 0.0f, 600.0f);
    MessageBoxScript boxes;
    // A refusal shows a message box in the middle of the dialog's OK; the script answers it so
    // that the sent message can return.
    boxes.AnswerAllWith(IDOK);
    DialogDriver driver;
    bool openedEmpty = false;
    // OK with the field empty leaves the dialog open for the name typed next: only "Front" and
    // "Back" are listed at the end.
    driver.Expect("View Name", [&](HWND dialog) {
        openedEmpty = Text(dialog, IDC_NAME_FIELD).empty();
        // Sent, not posted: OK is handled before the next line runs, so a refused OK has come back
        // and the same dialog can be typed into again. The last OK of such a script is posted, so
        // that the dialog ends after this function has returned.
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        Type(dialog, IDC_NAME_FIELD, "Front");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW);
    EXPECT_TRUE(openedEmpty);
    // An empty name is refused silently; only a name already taken brings up a message box.
    EXPECT_TRUE(boxes.Shown().empty());

    // The second view first tries the name of the first and is refused with a message, then takes
    // a free one.
    driver.Expect("View Name", [&](HWND dialog) {
        Type(dialog, IDC_NAME_FIELD, "Front");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        Type(dialog, IDC_NAME_FIELD, "Back");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kViewNameTaken, boxes.Shown()[0].text);
    // The settings remember the view named last.
    EXPECT_EQ("Back", std::string(Settings()->LastViewName));

    // A view whose naming is cancelled is not kept.
    driver.Expect("View Name", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    Command(IDM_3D_SAVED_3D_VIEWS_SAVE_CURRENT_VIEW);
    EXPECT_EQ((std::vector<std::string>{"Front", "Back"}), ViewNames());

    // One year past the limit is refused and leaves the dialog open; 10 is then accepted in the
    // same dialog.
    driver.Expect("Plant Growth Projection", [](HWND dialog) {
        Type(dialog, IDC_NUMBER_FIELD, "51");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        Type(dialog, IDC_NUMBER_FIELD, "10");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_DESIGN_PLANT_GROWTH_PROJECTION);
    // The script keeps its boxes for the whole test: the first is the refused view name, the
    // second the refused age.
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("The maximum age cannot exceed 50 years.", boxes.Shown()[1].text);
    // The stored end of the growth is the typed number of years plus three: 10 years give 13.
    EXPECT_EQ(13, g_App.plantGrowthMaxStage);
    EXPECT_EQ("Plant Growth Projection", LastStepCaption());
    driver.Expect("3D Views", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    // OK in the organiser records a step even though nothing was moved, renamed or deleted.
    Command(IDM_ORGANIZE_VIEWS);
    EXPECT_EQ("Organize 3D Views", LastStepCaption());

    const std::string path = folder_ + "\\Views.QRO";
    {
        // The block ends the file dialog script as soon as the save is done.
        FileDialogScript dialogs;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE);
    }
    Command(IDM_FILE_CLOSE);
    // With the saved design closed and a new one in its place, the names read below can come only
    // from the file.
    Command(IDM_FILE_NEW);
    // The command carries the address of this buffer, so the buffer has to stay alive until the
    // command has been handled.
    char named[MAX_PATH];
    lstrcpynA(named, path.c_str(), sizeof named);
    SendFrameCommandWithAddress(frame_, IDM_OPEN_NAMED_DESIGN, named);
    PumpMessagesUntilIdle();
    // An ASSERT, because ViewNames reads through this pointer.
    ASSERT_NE(nullptr, g_App.currentDocument);
    EXPECT_EQ((std::vector<std::string>{"Front", "Back"}), ViewNames());
    // g_App is global and keeps its values after the test, so the end goes back to 23, which is 20
    // years.
    g_App.plantGrowthMaxStage = 23;
}

TEST_F(ViewAndObjectDialogsTest, TheArrowsMoveTheSelectedViewsAsOneBlock) {
    // Each selected view changes places with its unselected neighbour. For {1, 2} moved up, B and
    // then C pass A, giving B C A D E with places 0 and 1 selected. For {1, 3} moved down, B
    // passes C and D passes E. For {0, 3, 4} moved down, D and E already lie against the end, so
    // they stay and lose their selection, while A passes B and is selected at place 1.
    const struct {
        std::vector<int> selected;
        // The scroll code the arrows send. SB_THUMBPOSITION is neither line up nor line down and
        // must change nothing.
        int code;
        std::vector<std::string> order;
        std::vector<int> selectedAfter;
    } cases[] = {
        {{1, 2}, SB_LINEUP, {"B", "C", "A", "D", "E"}, {0, 1}},
        // A block already at the top stays and loses its selection.
        {{0, 1}, SB_LINEUP, {"A", "B", "C", "D", "E"}, {}},
        {{1, 3}, SB_LINEDOWN, {"A", "C", "B", "E", "D"}, {2, 4}},
        {{0, 3, 4}, SB_LINEDOWN, {"B", "A", "C", "D", "E"}, {1}},
        // Every view selected: nothing moves and the selection stays.
        {{0, 1, 2, 3, 4}, SB_LINEUP, {"A", "B", "C", "D", "E"}, {0, 1, 2, 3, 4}},
        {{2}, SB_THUMBPOSITION, {"A", "B", "C", "D", "E"}, {2}},
    };
    for (const auto& c : cases) {
        // A move changes the document's list itself, so every case starts from a new one, made
        // before the dialog opens on it.
        MakeViews({"A", "B", "C", "D", "E"});
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc);
        Select(dialog, c.selected);
        Arrow(dialog, c.code);
        SCOPED_TRACE(testing::PrintToString(c.selected) + " code " + std::to_string(c.code));
        // The order is read from the design and the selection from the list box, so the two have
        // to agree after a move.
        EXPECT_EQ(c.order, ViewNames());
        EXPECT_EQ(c.selectedAfter, Selection(dialog));
        DestroyWindow(dialog);
    }
    // Pressed again, the block that reached the top stays where it is.
    MakeViews({"A", "B", "C", "D", "E"});
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc);
    Select(dialog, {1, 2});
    Arrow(dialog, SB_LINEUP);
    // The first press brings B and C to places 0 and 1; the second finds them at the top, keeps
    // the order and drops their selection.
    Arrow(dialog, SB_LINEUP);
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A", "D", "E"}), ViewNames());
    EXPECT_TRUE(Selection(dialog).empty());
    DestroyWindow(dialog);
}

// Views that share a name are told apart by their place in the list.
TEST_F(ViewAndObjectDialogsTest, TheOrganiserRenamesAndDeletesTheEntriesSelected) {
    // The returned pointers tell the two views called "Same" apart, which their names cannot do.
    std::vector<SavedView3D*> views = MakeViews({"Same", "Same", "Other"});
    // Makes the third view the design's current one, so that its rename can be seen in the
    // settings too.
    lstrcpynA(Settings()->LastViewName, "Other", sizeof Settings()->LastViewName);
    MessageBoxScript boxes;
    DialogDriver driver;
    // Focused at its opening, the organiser is active from then on.
    driver.Expect("3D Views", [](HWND) {});
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc);
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    PumpMessagesUntilIdle();
    // Each rename: the name dialog over the organiser, which is active again after it.
    auto rename = [&](int place, std::function<void(HWND)> name) {
        driver.Expect("View Name", std::move(name));
        driver.ExpectBack("3D Views", [](HWND) {});
        Select(dialog, {place});
        Click(dialog, IDC_ORGANISER_RENAME);
        PumpMessagesUntilIdle();
    };
    // The name dialog opens with the present name of the entry. Renaming the second "Same" must
    // leave the first alone, so the two records are compared through their pointers.
    rename(1, [](HWND name) {
        EXPECT_EQ("Same", Text(name, IDC_NAME_FIELD));
        Type(name, IDC_NAME_FIELD, "Kitchen");
        PostMessageA(name, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ("Same", std::string(views[0]->Name));
    EXPECT_EQ("Kitchen", std::string(views[1]->Name));
    // The design's current view follows its rename; another view's name is refused.
    boxes.Answer(IDOK);
    // "Kitchen" now belongs to the second view and is refused; "Garden" is accepted in the same
    // dialog, and the settings' name changes from "Other" with it.
    rename(2, [](HWND name) {
        Type(name, IDC_NAME_FIELD, "Kitchen");
        SendMessageA(name, WM_COMMAND, IDOK, 0);
        Type(name, IDC_NAME_FIELD, "Garden");
        PostMessageA(name, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kViewNameTaken, boxes.Shown()[0].text);
    EXPECT_EQ("Garden", std::string(Settings()->LastViewName));
    EXPECT_EQ((std::vector<std::string>{"Same", "Kitchen", "Garden"}), ViewNames());

    // Two selected: no rename (no dialog is expected).
    Select(dialog, {0, 1});
    // The driver has nothing registered for this click, and the names must be the same afterwards.
    Click(dialog, IDC_ORGANISER_RENAME);

    EXPECT_EQ((std::vector<std::string>{"Same", "Kitchen", "Garden"}), ViewNames());
    DestroyWindow(dialog);

    // The new list frees the old views, so the pointers are taken again for the check on the first
    // view below.
    views = MakeViews({"Same", "Same", "Other"});
    driver.Expect("3D Views", [](HWND) {});
    dialog = Open(MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc);
    // Answered No, the delete leaves all three views in place.
    boxes.Answer(IDNO);
    Select(dialog, {1});
    Click(dialog, IDC_ORGANISER_DELETE);
    EXPECT_EQ(3u, ViewNames().size());
    boxes.Answer(IDYES);
    Select(dialog, {1});
    Click(dialog, IDC_ORGANISER_DELETE);
    // The count goes on from the rename above: one box for the taken name, one for the delete
    // answered No and one for the delete answered Yes.
    ASSERT_EQ(3u, boxes.Shown().size());
    EXPECT_EQ("Are you sure you want to delete the selected views?", boxes.Shown()[2].text);
    EXPECT_EQ((std::vector<std::string>{"Same", "Other"}), ViewNames());
    // The names alone would read the same whichever "Same" had gone; the head of the list shows
    // that the one selected, the second, was deleted.
    EXPECT_EQ(views[0], g_App.currentDocument->savedViews);
    DestroyWindow(dialog);
}

TEST_F(ViewAndObjectDialogsTest, GrowingYearsAndPlantingAgesOutsideTheirLimitsAreRefused) {
    // Both limits of each dialog and the first number beyond each: the growth takes 2 to 50 years
    // and the planting age 0 to 20.
    const struct {
        UINT dialog;
        DLGPROC proc;
        const char* typed;
        const char* message; // null: accepted
    } cases[] = {
        {IDD_PLANT_GROWTH, PlantGrowthDlgProc, "2", nullptr},
        {IDD_PLANT_GROWTH, PlantGrowthDlgProc, "50", nullptr},
        {IDD_PLANT_GROWTH, PlantGrowthDlgProc, "1", "The maximum age cannot be less than 2 years."},
        {IDD_PLANT_GROWTH, PlantGrowthDlgProc, "51", "The maximum age cannot exceed 50 years."},
        {IDD_PLANTING_AGE, PlantingAgeDlgProc, "0", nullptr},
        {IDD_PLANTING_AGE, PlantingAgeDlgProc, "20", nullptr},
        {IDD_PLANTING_AGE, PlantingAgeDlgProc, "-1", "The initial plant age cannot be less than 0."},
        {IDD_PLANTING_AGE, PlantingAgeDlgProc, "21", "The initial plant age cannot exceed 20 years."},
    };
    for (const auto& c : cases) {
        // Start values that no accepted case stores (those give 5, 53, 0 and 20), so a value
        // changed by a refused OK would show.
        g_App.plantGrowthMaxStage = 23;
        g_DefaultPlantingAge = 7;
        // A new script for each case, so the boxes are counted from none.
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        HWND dialog = Open(MAKEINTRESOURCEA(c.dialog), c.proc);
        Type(dialog, IDC_NUMBER_FIELD, c.typed);
        Close(dialog, IDOK);
        SCOPED_TRACE(c.typed);
        const long typed = atol(c.typed);
        if (c.message) {
            ASSERT_EQ(1u, boxes.Shown().size());
            EXPECT_EQ(c.message, boxes.Shown()[0].text);
            // Both globals are checked after a refusal, whichever dialog refused.
            EXPECT_EQ(23, g_App.plantGrowthMaxStage);
            EXPECT_EQ(7, g_DefaultPlantingAge);
        } else if (c.dialog == IDD_PLANT_GROWTH) {
            EXPECT_TRUE(boxes.Shown().empty());
            // Years typed plus three: 2 is stored as 5 and 50 as 53.
            EXPECT_EQ(typed + 3, g_App.plantGrowthMaxStage);
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_EQ(typed, g_DefaultPlantingAge);
        }
    }
    // The design's growth cannot lie past the new end; one before it stays.
    for (float before : {20.0f, 9.0f}) {
        Settings()->PlantAge = before;
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_PLANT_GROWTH), PlantGrowthDlgProc);
        // The field takes the three off again: a stored end of 23 shows as 20.
        EXPECT_EQ("20", Text(dialog, IDC_NUMBER_FIELD));
        Type(dialog, IDC_NUMBER_FIELD, "10");
        Close(dialog, IDOK);
        // Ten years put the end at 13, so a growth of 20 is brought back to 13 while one of 9 is
        // left alone.
        EXPECT_FLOAT_EQ(before > 13.0f ? 13.0f : before, Settings()->PlantAge);
        // The second round expects the field to open at 20 again.
        g_App.plantGrowthMaxStage = 23;
    }
    // The arrows stop at the limits.
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_PLANTING_AGE), PlantingAgeDlgProc);
    EXPECT_EQ("0", Text(dialog, IDC_NUMBER_FIELD));
    // SB_LINEDOWN lowers the number and SB_LINEUP raises it; at 0 the field stays at 0.
    SendMessageA(dialog, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_NUMBER_SPIN)));
    EXPECT_EQ("0", Text(dialog, IDC_NUMBER_FIELD));
    // The arrows count from the text in the field, not from a stored age: from the typed 19 the
    // first press gives 20 and the second stays there.
    Type(dialog, IDC_NUMBER_FIELD, "19");
    SendMessageA(dialog, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_NUMBER_SPIN)));
    SendMessageA(dialog, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_NUMBER_SPIN)));
    EXPECT_EQ("20", Text(dialog, IDC_NUMBER_FIELD));
    Close(dialog, IDCANCEL);
    g_DefaultPlantingAge = 0;
}

TEST_F(ViewAndObjectDialogsTest, PictureSizesShowInFeetAndInchesOrMetres) {
    // 66 inches are 5 feet and 6 inches, or 1.6764 metres, shown as 1.68. 11.99 inches round to 12
    // and must carry over into a whole foot, not show as 12 inches. Below a foot the feet are left
    // out, but whole feet keep their zero inches.
    const struct {
        float inches;
        bool metric;
        const char* shown;
    } cases[] = {
        {66.0f, false, "5'-6\""}, {11.99f, false, "1'-0\""}, {6.0f, false, "6\""},
        {66.0f, true, "1.68 m."},  {120.0f, false, "10'-0\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.shown, VistaluxLengthText(c.inches, c.metric)) << c.inches;
    }
}

TEST_F(ViewAndObjectDialogsTest, ANewPictureWidthKeepsItsMiddleAndDirection) {
    // Drawn from (100, 200) to (100 + 3a, 200 + 4a): 5a long, that is 66 inches.
    const float unit = PlanUnitsToDisplay(66.0f, Settings(), false) / 5.0f;
    PlanObject* picture = AddPicture(100.0f, 200.0f, 100.0f + 3 * unit, 200.0f + 4 * unit, 48.0f);
    // Half of the step (3a, 4a) from the first point.
    const float midX = picture->FirstPoint->X + 1.5f * unit, midY = picture->FirstPoint->Y + 2.0f * unit;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    DialogDriver driver;
    std::string widthShown, heightShown;
    driver.Expect("Vistalux Properties", [&](HWND dialog) {
        widthShown = Text(dialog, IDC_VISTALUX_WIDTH);
        heightShown = Text(dialog, IDC_VISTALUX_HEIGHT);
        Type(dialog, IDC_VISTALUX_HEIGHT, "0");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        // The height is still "0" here, so both sizes are wrong, and the message is about the
        // width: the width is checked before the height.
        Type(dialog, IDC_VISTALUX_WIDTH, "0");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        Type(dialog, IDC_VISTALUX_WIDTH, "10'");
        Type(dialog, IDC_VISTALUX_HEIGHT, "5'");
        Click(dialog, IDC_VISTALUX_FLIP);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    // Returns when the dialog has closed, so the texts caught in the script can be compared from
    // here on.
    EditVistaluxSize(picture, Settings());
    EXPECT_EQ("5'-6\"", widthShown);
    EXPECT_EQ("4'-0\"", heightShown);
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("The Vistalux Height must be greater than zero.", boxes.Shown()[0].text);
    EXPECT_EQ("The Vistalux Width must be greater than zero.", boxes.Shown()[1].text);
    PathPoint* a = picture->FirstPoint;
    PathPoint* b = a->Next;
    // The new length is 120 inches in place of 66. The ends move apart by 27 inches each along the
    // old line, so the middle and the 3 to 4 slope are kept.
    const float newUnit = PlanUnitsToDisplay(120.0f, Settings(), false) / 5.0f;
    EXPECT_NEAR(midX - 1.5f * newUnit, a->X, 0.01f);
    EXPECT_NEAR(midY - 2.0f * newUnit, a->Y, 0.01f);
    EXPECT_NEAR(midX + 1.5f * newUnit, b->X, 0.01f);
    EXPECT_NEAR(midY + 2.0f * newUnit, b->Y, 0.01f);
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(60.0f, Settings(), false), picture->Params[0]);
    // One click on the flip box left this value nonzero: the picture is flipped.
    EXPECT_NE(0.0f, picture->Params[1]);

    // Only the height: the points stay; the flip box clicked twice leaves the picture as it was.
    const float ax = a->X, ay = a->Y, bx = b->X, by = b->Y;
    driver.Expect("Vistalux Properties", [](HWND dialog) {
        // The picture is already flipped, yet the box opens unchecked: a check asks for a turn and
        // does not show the present state.
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, IDC_VISTALUX_FLIP));
        Type(dialog, IDC_VISTALUX_HEIGHT, "3'");
        Click(dialog, IDC_VISTALUX_FLIP);
        Click(dialog, IDC_VISTALUX_FLIP);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EditVistaluxSize(picture, Settings());
    EXPECT_FLOAT_EQ(ax, a->X);
    EXPECT_FLOAT_EQ(ay, a->Y);
    EXPECT_FLOAT_EQ(bx, b->X);
    EXPECT_FLOAT_EQ(by, b->Y);
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(36.0f, Settings(), false), picture->Params[0]);
    // Two clicks cancel out, so the picture stays flipped as the first dialog left it.
    EXPECT_NE(0.0f, picture->Params[1]);

    // Cancel changes nothing; another kind opens nothing.
    driver.Expect("Vistalux Properties", [](HWND dialog) {
        Type(dialog, IDC_VISTALUX_WIDTH, "20'");
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EditVistaluxSize(picture, Settings());
    EXPECT_FLOAT_EQ(ax, a->X);
    EditVistaluxSize(AddObject(ObjectKind::Rectangle), Settings());
    // Three dialogs in all were seen, so the rectangle opened none.
    EXPECT_EQ(3u, driver.Seen().size());
}

TEST_F(ViewAndObjectDialogsTest, ObjectNamesAreCaptionedByKindAndAnEmptyNameIsKept) {
    // The caption follows from the kind, and Rectangle gets the general one. The caption is also
    // what the driver finds the dialog by, so a wrong one fails the case.
    const struct {
        int16_t kind;
        const char* caption;
    } cases[] = {
        {ObjectKind::Door, "Custom Door Name"},
        {ObjectKind::Window, "Custom Window Name"},
        {ObjectKind::Accessory, "Accessory Name"},
        {ObjectKind::Group, "Vextor Object Name"},
        {121, "Furnace Description"},
        {ObjectKind::Rectangle, "Object Name"},
    };
    for (const auto& c : cases) {
        PlanObject* obj = AddObject(c.kind);
        DialogDriver driver;
        driver.Expect(c.caption, [](HWND dialog) {
            Type(dialog, IDC_OBJECT_NAME, "Oak Entry");
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        // The answer is 1 after OK.
        EXPECT_EQ(1, ShowObjectNameDialog(Settings(), obj)) << c.caption;
        // An ASSERT, because a std::string cannot be built from a null pointer.
        ASSERT_NE(nullptr, obj->Text1) << c.caption;
        EXPECT_EQ("Oak Entry", std::string(obj->Text1));
    }
    PlanObject* door = AddObject(ObjectKind::Door);
    DialogDriver driver;
    driver.Expect("Custom Door Name", [](HWND dialog) {
        Type(dialog, IDC_OBJECT_NAME, "Front Door");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    ShowObjectNameDialog(Settings(), door);
    driver.Expect("Custom Door Name", [](HWND dialog) {
        EXPECT_EQ("Front Door", Text(dialog, IDC_OBJECT_NAME));
        Type(dialog, IDC_OBJECT_NAME, "");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    // An emptied name counts as OK and returns 1, but the old name is kept. The description in the
    // information dialog behaves differently: emptied, it is removed.
    EXPECT_EQ(1, ShowObjectNameDialog(Settings(), door));
    EXPECT_EQ("Front Door", std::string(door->Text1));
    // Without an object the answer is 0 and no dialog is expected.
    EXPECT_EQ(0, ShowObjectNameDialog(Settings(), nullptr));
}

TEST_F(ViewAndObjectDialogsTest, AnEmptiedWorkshopDescriptionIsRemoved) {
    PlanObject* obj = AddObject(ObjectKind::Group);
    DialogDriver driver;
    driver.Expect("Vextor Object Information", [](HWND dialog) {
        Type(dialog, IDC_OBJECT_NAME, "Solar Shade");
        Type(dialog, IDC_OBJECT_DESCRIPTION, "Blocks summer sun from the south windows.");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(1, ShowObjectInformationDialog(Settings(), obj));
    EXPECT_EQ("Object Information", LastStepCaption());
    ASSERT_NE(nullptr, obj->Text2);
    EXPECT_EQ("Blocks summer sun from the south windows.", std::string(obj->Text2));

    // Longer than the 512 characters the field takes.
    const std::string longText(600, 'x');
    driver.Expect("Vextor Object Information", [&](HWND dialog) {
        EXPECT_EQ("Solar Shade", Text(dialog, IDC_OBJECT_NAME));
        // The description takes 512 characters at most.
        SendDlgItemMessageA(dialog, IDC_OBJECT_DESCRIPTION, EM_SETSEL, 0, -1);
        // The text is put in as an edit, over the whole selection, because the text limit of an
        // edit control holds for EM_REPLACESEL but not for text set with SetDlgItemText, which
        // Type uses.
        SendDlgItemMessageA(dialog, IDC_OBJECT_DESCRIPTION, EM_REPLACESEL, FALSE,
                            reinterpret_cast<LPARAM>(longText.c_str()));
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    ShowObjectInformationDialog(Settings(), obj);
    ASSERT_NE(nullptr, obj->Text2);
    EXPECT_EQ(512u, strlen(obj->Text2));

    driver.Expect("Vextor Object Information", [](HWND dialog) {
        // Only the description is emptied; the name must come through unchanged.
        Type(dialog, IDC_OBJECT_DESCRIPTION, "");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    ShowObjectInformationDialog(Settings(), obj);
    // The text is gone altogether, not stored as an empty string.
    EXPECT_EQ(nullptr, obj->Text2);
    EXPECT_EQ("Solar Shade", std::string(obj->Text1));
}

TEST_F(ViewAndObjectDialogsTest, FloriskWantsOneBoxCheckedAndViewAllChecksAGroup) {
    DesignSettings* s = Settings();
    // One set of bits for each of the five groups of boxes, with the lowest bit for the group's
    // first box. The clicks below use the boxes' ids: 5 is the lowest bit of the first group, 15
    // that of the second and 31 that of the fifth. 0x5 thus checks boxes 5 and 7, and 0x80 in the
    // third group is box 26.
    const int32_t start[5] = {0x5, 0x1, 0x80, 0x0, 0xF};
    // Each case: the clicks, whether OK is refused, and the filters stored after it.
    const struct {
        // The boxes clicked in turn, each click reversing a box: from 0x5, clicking 5 and 6 clears
        // the lowest bit and sets the next, which gives 0x6.
        std::vector<int> clicks;
        bool refused;
        // A group's "View All" stores 0xFFFF for its group. The other groups may then be empty, as
        // one checked box anywhere is enough.
        std::vector<int32_t> stored;
    } cases[] = {
        // Zone 1 off, zone 2 on; Acidic off; Winter off.
        {{5, 6, 26, 31}, false, {0x6, 0x1, 0x0, 0x0, 0xE}},
        // Every checked box cleared: refused, nothing stored.
        {{5, 7, 15, 26, 31, 32, 33, 34}, true, {0x5, 0x1, 0x80, 0x0, 0xF}},
        // Then the soil's "View All" alone is enough.
        {{5, 7, 15, 26, 31, 32, 33, 34, IDC_FLORISK_VIEW_ALL + 2}, false, {0x0, 0x0, 0xFFFF, 0x0, 0x0}},
    };
    for (const auto& c : cases) {
        memcpy(s->FloriskFilters, start, sizeof start);
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        HWND dialog = Open(MAKEINTRESOURCEA(IDD_FLORISK), FloriskDlgProc);
        // Boxes 7 and 8 are the third and fourth bits of 0x5, one set and one clear, so this
        // checks that the dialog opened on the stored filters.
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 7));
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, 8));
        for (int id : c.clicks) {
            Click(dialog, id);
        }
        Close(dialog, IDOK);
        SCOPED_TRACE(testing::PrintToString(c.clicks));
        EXPECT_EQ(c.refused ? 1u : 0u, boxes.Shown().size());
        if (c.refused) {
            EXPECT_EQ("No florisk options are selected.  Please select at least one florisk option for viewing plants.",
                      boxes.Shown()[0].text);
        }
        // After a refusal these are still the start values.
        EXPECT_EQ(c.stored, std::vector<int32_t>(s->FloriskFilters, s->FloriskFilters + 5));
    }
    // Cancel keeps the design's filters.
    memcpy(s->FloriskFilters, start, sizeof start);
    HWND dialog = Open(MAKEINTRESOURCEA(IDD_FLORISK), FloriskDlgProc);
    Click(dialog, IDC_FLORISK_VIEW_ALL);
    // The first "View All" has checked the zone boxes up to the last, 14, but Cancel must store
    // none of it.
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 14));
    Close(dialog, IDCANCEL);
    EXPECT_EQ(0x5, s->FloriskFilters[0]);
}

// A picture of coloured bands, as a zone map's legend runs from cold to warm.
std::string BandedBitmap(int width, int height) {
    // The rows of a bitmap file are padded to a multiple of four bytes: 506 pixels take 1518 bytes
    // and fill a row of 1520.
    const int row = (width * 3 + 3) / 4 * 4;
    BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB, DWORD(row * height), 2835, 2835, 0, 0};
    // The two headers are written as they lie in memory, 14 and 40 bytes, so the pixels start at
    // byte 54. The Windows headers pack this structure to two bytes; with ordinary padding the
    // file would not be readable.
    BITMAPFILEHEADER file = {0x4D42, DWORD(sizeof file + sizeof info + row * height), 0, 0, sizeof file + sizeof info};
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    // Each colour in the file's byte order: blue, green, red.
    static const unsigned char kBands[][3] = {{200, 120, 60}, {220, 180, 80}, {120, 200, 120}, {90, 180, 220}};
    for (int y = 0; y < height; ++y) {
        std::string line(row, '\0');
        for (int x = 0; x < width; ++x) {
            // Four bands of nearly equal width: at a width of 506, x = 126 still gives 0, x = 127
            // gives 1 and the last, 505, gives 3, so the index stays within the table.
            const unsigned char* band = kBands[x * 4 / width];
            line[x * 3] = static_cast<char>(band[0]);
            line[x * 3 + 1] = static_cast<char>(band[1]);
            line[x * 3 + 2] = static_cast<char>(band[2]);
        }
        bytes += line;
    }
    return bytes;
}

// The name for the next picture. A timer callback has no argument of the caller's own, so the name
// is passed through this global, and one dialog at a time can use it.
std::string g_shotName;
// Runs from the message loop of the modal dialog itself, while the call that opened the dialog is
// still waiting.
void CALLBACK TakeShotAndCancel(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    // A window timer repeats until it is killed; left running, it could take the picture again
    // before the dialog closes.
    KillTimer(dialog, timer);
    // Paints the dialog and its children at once, so the picture does not catch a half-drawn
    // window.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(dialog, g_shotName.c_str());
    // Posted, so that the dialog ends after this callback has returned.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(ViewAndObjectDialogsTest, PlantDetailsShowTheWordsOfTheCodesAndTheFilesTexts) {
    const struct {
        std::vector<int> zones;
        const char* shown;
    } zoneCases[] = {{{}, "n/a"}, {{3, 10}, "3, 10"}, {{1, 2, 5}, "1, 2, 5"}};
    for (const auto& c : zoneCases) {
        PlantInfo info = {};
        for (int zone : c.zones) {
            // Zones count from 1 and the array from 0: zone 3 sets zones[2]. With no zone set the
            // text is "n/a".
            info.zones[zone - 1] = 1;
        }
        EXPECT_EQ(c.shown, PlantZonesText(&info));
    }
    EXPECT_EQ("Seedling", PlantAgeText(0));
    EXPECT_EQ("1 Year Old", PlantAgeText(1));
    EXPECT_EQ("7 Years Old", PlantAgeText(7));

    // An imported plant: its information lies beside its picture.
    const std::string picture = folder_ + "\\Maple.bmp";
    // The file has the picture's name with another extension. Its codes have to come out as words:
    // propagation 4 as Autumn, water 2 as Average, sunlight 3 as Moderate and soil 9 as Potting.
    ASSERT_TRUE(WriteFileBytes(folder_ + "\\Maple.qti",
                               std::string("[Description]\r\nCommonName=Sugar Maple\r\nBotanicalName=Acer "
                                           "saccharum\r\nPropagation=4\r\nWater=2\r\nSunLight=3\r\nSoilType=9\r\n"
                                           "MaximumGrowthHeight=900\r\nZone3=1\r\nZone8=1\r\n"
                                           "FlowerColor=Yellow-green\r\nUsage=Shade tree\r\n")));
    Layer* floor = g_App.currentDocument->activeLayer;
    PlanObject* plant = CreatePlanObject(ObjectKind::Plant, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr, nullptr,
                                         nullptr, nullptr, floor, nullptr);
    AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, plant), plant);
    plant->Subkind = kSubkindCustomPlant;
    plant->KindData = CopyText(picture.c_str(), "PlantPath");
    PlantInfo blank = {};
    // A plant without this record opens no dialog, as the last check shows. The record is blank,
    // so the names and words shown must have come from the file.
    plant->PlantInfo = DuplicatePlantInfo(&blank);
    // Shown as the age at planting, "3 Years Old".
    plant->Option = 3;
    AddObjectToLayer(plant, floor);

    DialogDriver driver;
    std::vector<std::string> shown;
    driver.Expect("Plant Details", [&](HWND dialog) {
        // In the order of the expected list below; the shape is not in the file and shows as
        // "n/a".
        for (int item : {IDC_PLANT_COMMON_NAME, IDC_PLANT_BOTANICAL_NAME, IDC_PLANT_PROPAGATION, IDC_PLANT_WATER,
                         IDC_PLANT_SUN_LIGHT, IDC_PLANT_SOIL, IDC_PLANT_ZONES, IDC_PLANT_AGE_PLANTED,
                         IDC_PLANT_MATURE_HEIGHT, IDC_PLANT_FLOWER_COLOR, IDC_PLANT_USAGE, IDC_PLANT_SHAPE}) {
            shown.push_back(Text(dialog, item));
        }
        g_shotName = "plant_details";
        // The timer gives the dialog 300 milliseconds to appear and paint before the picture is
        // taken and the dialog is cancelled.
        SetTimer(dialog, 1, 300, TakeShotAndCancel);
    });
    // The answer is 1 although the dialog is closed with Cancel: it says that the dialog was
    // shown.
    EXPECT_EQ(1, ShowPlantDetailsDialog(Settings(), plant));
    char mature[kMeasureTextSize] = "";
    // The expected height is formatted by the program's own routine, so the check does not fix one
    // notation.
    FormatLength(900.0f, mature);
    EXPECT_EQ((std::vector<std::string>{"Sugar Maple", "Acer saccharum", "Autumn", "Average", "Moderate", "Potting",
                                        "3, 8", "3 Years Old", mature, "Yellow-green", "Shade tree", "n/a"}),
              shown);
    // Not a plant, or a plant without a description: nothing opens.
    EXPECT_EQ(0, ShowPlantDetailsDialog(Settings(), AddObject(ObjectKind::Rectangle)));
    EXPECT_EQ(0, ShowPlantDetailsDialog(Settings(), AddObject(ObjectKind::Plant)));
}

// Every dialog as a person sees it, kept where DOMIVO_SCREENSHOT_DIR names (nothing without it).
TEST_F(ViewAndObjectDialogsTest, EveryDialogIsLaidOutOnItsGrid) {
    MakeViews({"Front", "Back", "Kitchen", "Garden"});
    PlanObject* picture = AddPicture(0.0f, 0.0f, 132.0f, 0.0f, 48.0f);
    picture->OwnedRecord = CopyPaddedText("C:\\Pictures\\Back Porch.bmp", "PicturePath");
    SetObjectSelected(picture, kSelectObjects, 1);
    const std::string map = folder_ + "\\USA.HZN";
    ASSERT_TRUE(WriteFileBytes(map, BandedBitmap(506, 356)));
    lstrcpynA(g_App.zoneMapPath, map.c_str(), sizeof g_App.zoneMapPath);
    // The properties dialog is opened here directly and not through EditVistaluxSize, so its
    // width, height and unit are set by hand first.
    g_VistaluxSize = {66.0f, 48.0f, false};
    const struct {
        LPCSTR name;
        DLGPROC proc;
        const char* file;
    } dialogs[] = {
        {MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc, "saved_views"},
        {MAKEINTRESOURCEA(IDD_PLANT_GROWTH), PlantGrowthDlgProc, "plant_growth"},
        {MAKEINTRESOURCEA(IDD_PLANTING_AGE), PlantingAgeDlgProc, "planting_age"},
        {MAKEINTRESOURCEA(IDD_VISTALUX_PROPERTIES), VistaluxPropertiesDialogProc, "vistalux_properties"},
        {MAKEINTRESOURCEA(IDD_VISTALUX_INFO), VistaluxInfoDlgProc, "vistalux_info"},
        {MAKEINTRESOURCEA(IDD_PICTURE), PictureDialogProc, "zone_map"},
        {MAKEINTRESOURCEA(IDD_FLORISK), FloriskDlgProc, "florisk"},
    };
    for (const auto& d : dialogs) {
        // These dialogs are modeless, so they can be shown, painted and captured in a straight
        // line, without the timer the modal ones below need.
        HWND dialog = Open(d.name, d.proc);
        ASSERT_NE(nullptr, dialog) << d.file;
        ShowWindow(dialog, SW_SHOW);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenshot(dialog, d.file);
        DestroyWindow(dialog);
    }
    PlanObject* door = AddObject(ObjectKind::Door);
    door->Text1 = CopyPaddedText("Oak Entry Door", "PlanObject.Text");
    door->Text2 = CopyPaddedText("Insulated core, U-factor 0.17; low-e glass in the side lights.", "PlanObject.Text");
    DialogDriver driver;
    for (const char* caption : {"View Name", "Custom Door Name", "Vextor Object Information"}) {
        // A modal dialog is activated before it shows: it is taken once its loop has painted it.
        driver.Expect(caption, [caption](HWND dialog) {
            // The picture is named after the caption, so "Custom Door Name" becomes
            // custom_door_name. The cast to unsigned char keeps a negative char from reaching
            // tolower, where it would be undefined.
            g_shotName = caption;
            for (char& ch : g_shotName) {
                ch = ch == ' ' ? '_' : static_cast<char>(tolower(static_cast<unsigned char>(ch)));
            }
            SetTimer(dialog, 1, 300, TakeShotAndCancel);
        });
    }
    // The dialogs open in the order in which they were announced, and each call returns once the
    // timer has cancelled its dialog.
    ShowViewNameDialog(frame_, Settings(), g_App.currentDocument->savedViews);
    ShowObjectNameDialog(Settings(), door);
    ShowObjectInformationDialog(Settings(), door);
    EXPECT_EQ(3u, driver.Seen().size());
}

} // namespace
