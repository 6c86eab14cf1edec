// The first steps of a new user: the QuickStart welcome at start-up and its preference, Tips &
// Tricks on a tips file of the test's own, and the sample plans browser on a program folder of the
// test's own (its listing, filter, scrolling, facts, and what it keeps between openings).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "io/design_files.h"
#include "plan_run_test.h"
#include "shell/help_centres.h"
#include "shell/quick_start_ids.h"
#include "shell/sample_plans_browser.h"
#include "shell/sample_plans_ids.h"
#include "shell/shell_windows.h"
#include "shell/tips_dialog.h"
#include "shell/tips_dialog_ids.h"
#include "shell/training_center.h"
#include "support/test_files.h"
#include "tool_test_support.h"

namespace {

// Drives the real start-up, dialogs and list windows and compares what they show with text, files
// and settings the tests prepare. A test first queues a handler with DialogDriver for the title it
// expects, then starts the program or issues the command that opens the dialog. The handler runs
// while the dialog is up, copies what it needs into locals and posts the closing message; the
// assertions follow once the command has returned. The fixtures point g_App.programFolder at a
// temporary folder after the program has started, and put the shared state back before the base
// fixture's TearDown.
std::string ItemText(HWND dialog, int id) {
    // Text beyond 1099 characters is cut off, and an id with no control gives the empty string the
    // buffer starts with.
    char text[1100] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

std::string WindowText(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// A dialog being activated is shown and painted at once, then its screenshot is taken.
void ShowAndSave(HWND dialog, const char* name) {
    ShowWindow(dialog, SW_SHOW);
    // RDW_UPDATENOW paints before the call returns and RDW_ALLCHILDREN takes in the controls, so
    // the picture does not wait for the message loop, which cannot get on until the handler
    // returns.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(dialog, name);
}

// A program folder of the test's own, made the program's for the test.
class OwnProgramFolder {
public:
    // The old pointer is kept before g_App is turned to path_. The program sees the new folder
    // from here until the destructor, so files must be put in it before the command that reads
    // them.
    OwnProgramFolder() : kept_(g_App.programFolder), folder_(MakeTempFolder("program")) {
        lstrcpynA(path_, folder_.c_str(), sizeof path_);
        g_App.programFolder = path_;
    }
    // The pointer goes back first: after this, path_ no longer exists and the folder is gone from
    // the disk.
    ~OwnProgramFolder() {
        g_App.programFolder = kept_;
        RemoveFolderTree(folder_);
    }
    const std::string& Path() const { return folder_; }

private:
    // Only borrowed: the object restores this pointer and never frees it.
    char* kept_;
    std::string folder_;
    // g_App.programFolder points into this array, so the object must stay where it was built. The
    // fixtures hold it through a unique_ptr, which keeps its address fixed.
    char path_[MAX_PATH];
};

// --- The welcome ------------------------------------------------------------------------------

class QuickStartWelcomeTest : public DesignRunTest {
protected:
    // Starts again without a welcome preference written (the default shows the welcome).
    void RestartWithWelcome() {
        // The program is stopped before its preferences file is deleted, so anything it writes
        // while stopping goes with the file. showWelcome_ has to be set before Start.
        Stop();
        DeleteFileA(PreferencesPath().c_str());
        showWelcome_ = true;
        // A failed ASSERT returns from this helper only; the calling test runs on, which is why it
        // checks for itself that the welcome appeared.
        ASSERT_TRUE(Start());
    }
    static std::string StoredPreference() {
        char value[16] = "";
        // The default "(none)" tells a preference that was never written from one stored as "0".
        GetPrivateProfileStringA("QuickStartWelcomeOptions", "ShowOnStartup", "(none)", value, sizeof value,
                                 PreferencesPath().c_str());
        return value;
    }
    // A press in the middle of a link, as the mouse makes it.
    static void PressLink(HWND dialog, int link) {
        // The message goes to the dialog and not to the link's own window, so the middle is worked
        // out in screen coordinates and then turned into the dialog's. A link from 100 to 300
        // across is pressed at 200, less the dialog's client origin.
        RECT r;
        GetWindowRect(GetDlgItem(dialog, link), &r);
        POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ScreenToClient(dialog, &centre);
        // Posted, so that the handler has returned before the press closes the dialog or opens
        // another.
        PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    }
};

// The box is read while still ticked, then cleared, and only the Close button follows. Both copies
// of the choice must change: the "0" in the preferences file and the value in g_App.
TEST_F(QuickStartWelcomeTest, ClosingWithTheBoxClearedKeepsTheNextStartWithoutTheWelcome) {
    DialogDriver driver;
    std::vector<std::string> texts;
    bool checked = false;
    driver.Expect("Welcome to QuickStart", [&](HWND dialog) {
        for (int id : {IDC_WELCOME_INTRO_TITLE, IDC_WELCOME_INTRO_LINK, IDC_WELCOME_TRAINING_TITLE,
                       IDC_WELCOME_TRAINING_LINK, IDC_WELCOME_SAMPLES_TITLE, IDC_WELCOME_SAMPLES_LINK}) {
            texts.push_back(ItemText(dialog, id));
        }
        checked = IsDlgButtonChecked(dialog, IDC_WELCOME_SHOW_ON_STARTUP) == BST_CHECKED;
        ShowAndSave(dialog, "quick_start_welcome");
        // BM_CLICK both toggles the box and notifies the dialog, as a user's click does. It is
        // sent, so the box is already clear when the posted close arrives.
        SendDlgItemMessageA(dialog, IDC_WELCOME_SHOW_ON_STARTUP, BM_CLICK, 0, 0);
        PostMessageA(dialog, WM_COMMAND, IDC_WELCOME_CLOSE, 0);
    });
    RestartWithWelcome();
    // This has to be an ASSERT: if no welcome appeared the vector is empty, and texts[0] below
    // would read past its end.
    ASSERT_EQ(6u, texts.size()) << "the welcome did not show";
    EXPECT_EQ("Get Started With QuickStart!", texts[0]);
    // Finding the phrase at position 0 means the text begins with it; whatever follows is left
    // open.
    EXPECT_EQ(0u, texts[1].find("Looking for a starting point to begin designing your house?"));
    EXPECT_EQ("Training Center", texts[2]);
    EXPECT_EQ(0u, texts[3].find("Looking for help? Click here to launch our training center."));
    EXPECT_EQ("Sample Plans", texts[4]);
    EXPECT_EQ(0u, texts[5].find("Get started by choosing a pre-drawn house plan."));
    EXPECT_TRUE(checked) << "the box is ticked on opening";
    EXPECT_EQ("0", StoredPreference());
    EXPECT_EQ(0, g_App.showQuickStartOnStartup);

    // The next start reads the preference and shows nothing (the driver fails on any dialog).
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(std::vector<std::string>{"Welcome to QuickStart"}, driver.Seen());
}

// The box is cleared here too, but the dialog is left through a link instead of Close. Neither the
// file nor g_App may take over the cleared box.
TEST_F(QuickStartWelcomeTest, TheTrainingCenterLinkLeavesThePreferenceAsItWas) {
    DialogDriver driver;
    driver.Expect("Welcome to QuickStart", [](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_WELCOME_SHOW_ON_STARTUP, BM_CLICK, 0, 0);
        PressLink(dialog, IDC_WELCOME_TRAINING_LINK);
    });
    // The empty handler leaves the window open, because its visibility is checked after the start
    // has returned.
    driver.Expect("Training Center", [](HWND) {});
    RestartWithWelcome();
    EXPECT_EQ("(none)", StoredPreference());
    EXPECT_EQ(1, g_App.showQuickStartOnStartup);
    EXPECT_TRUE(g_Windows.trainingCenterWindow && IsWindowVisible(g_Windows.trainingCenterWindow));
    DestroyInfoCenter();
}

// --- Tips & Tricks ----------------------------------------------------------------------------

const char kTips[] =
    "[EW]\r\nEWCount=3\r\nEW1=First wall tip.\r\nEW2=Second wall tip.\r\nEW3=Third wall tip.\r\n"
    "[EWCL]\r\nEWCLCount=1\r\nEWCL1=Typed lengths.\r\n"
    "[Gen]\r\nGenCount=2\r\nGen1=General one.\r\nGen2=General two.\r\n";

// Runs the tips command with a tool current and a tips file from the test. WriteTips must come
// before the command, and after SetUp has made the folder.
class TipsDialogTest : public PlanRunTest {
protected:
    // The program's start sets its own folder: the test's is put in place after it.
    void SetUp() override {
        PlanRunTest::SetUp();
        LeaveQuickStart();
        program_ = std::make_unique<OwnProgramFolder>();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the program has its own folder name back before
        // the base fixture takes over.
        program_.reset();
        PlanRunTest::TearDown();
    }
    void WriteTips(const std::string& text) { WriteFileBytes(program_->Path() + "\\" + kTipsFileName, text); }

    // A copy of what the dialog showed at one moment; the window itself is gone by the time the
    // tests compare.
    struct Shown {
        std::string caption, text, counter;
        bool nextEnabled = false;
    };
    static Shown Read(HWND dialog) {
        // The values follow the order of the fields in Shown. The comparison with 0 makes a bool
        // of the BOOL, which the braces would otherwise reject as a narrowing conversion.
        return {WindowText(dialog), ItemText(dialog, IDC_TIPS_TEXT), ItemText(dialog, IDC_TIPS_COUNTER),
                IsWindowEnabled(GetDlgItem(dialog, IDC_TIPS_NEXT)) != 0};
    }
    // Sent and not posted, so the dialog already shows the next tip when Read is called straight
    // afterwards.
    static void Press(HWND dialog, int button) { SendMessageA(dialog, WM_COMMAND, button, 0); }

    std::unique_ptr<OwnProgramFolder> program_;
};

// The [EW] section holds three tips. Three presses of Next from the first give 2, 3 and then 1
// again, and one press of Back from there wraps to 3.
TEST_F(TipsDialogTest, TheWallToolsTipsStepRoundBothWays) {
    WriteTips(kTips);
    Use(kWallTool);
    DialogDriver driver;
    std::vector<Shown> shown;
    driver.Expect("Wall Tips & Tricks", [&](HWND dialog) {
        shown.push_back(Read(dialog));
        for (int i = 0; i < 3; ++i) {
            Press(dialog, IDC_TIPS_NEXT);
            shown.push_back(Read(dialog));
        }
        Press(dialog, IDC_TIPS_BACK);
        shown.push_back(Read(dialog));
        ShowAndSave(dialog, "tips_and_tricks");
        PostMessageA(dialog, WM_COMMAND, IDC_TIPS_CLOSE, 0);
    });
    Command(IDM_HELP_TIPS_TRICKS);
    // One reading on opening, three after Next and one after Back make five, the length of both
    // tables below.
    ASSERT_EQ(5u, shown.size());
    const char* const counters[] = {"1 of 3", "2 of 3", "3 of 3", "1 of 3", "3 of 3"};
    const char* const texts[] = {"First wall tip.", "Second wall tip.", "Third wall tip.", "First wall tip.",
                                 "Third wall tip."};
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(counters[i], shown[i].counter) << i;
        EXPECT_EQ(texts[i], shown[i].text) << i;
    }
    EXPECT_EQ(kWallTool, g_App.currentToolId) << "a tool with tips stays current";
}

// Neither a caption nor a topic identifies a row by itself: 7050 and 7051 differ only in topic,
// 206 and 207 only in caption. Both have to be looked up by the tool's id.
TEST_F(TipsDialogTest, ToolsShareCaptionsOrTopicsButNotBoth) {
    const TipTopic* wall = FindTipTopic(7050);
    const TipTopic* typed = FindTipTopic(7051);
    ASSERT_TRUE(wall && typed);
    EXPECT_STREQ(wall->caption, typed->caption);
    EXPECT_STRNE(wall->topic, typed->topic);
    const TipTopic* text = FindTipTopic(206);
    const TipTopic* rotated = FindTipTopic(207);
    ASSERT_TRUE(text && rotated);
    EXPECT_STREQ(text->topic, rotated->topic);
    EXPECT_STRNE(text->caption, rotated->caption);
    int rows = 0;
    // The table ends with a row whose topic is null. The count below is exact, so adding or
    // dropping a row means changing it too.
    for (const TipTopic* row = TipTopics(); row->topic; ++row) {
        ++rows;
    }
    EXPECT_EQ(166, rows);

    // The typed-length wall reads its own topic under the wall's caption.
    WriteTips(kTips);
    // The id is written straight into g_App, since the tips are chosen by the current tool's id
    // alone in this check.
    g_App.currentToolId = kWallToolNoSnap;
    DialogDriver driver;
    Shown shown;
    driver.Expect("Wall Tips & Tricks", [&](HWND dialog) {
        shown = Read(dialog);
        PostMessageA(dialog, WM_COMMAND, IDC_TIPS_CLOSE, 0);
    });
    Command(IDM_HELP_TIPS_TRICKS);
    EXPECT_EQ("Typed lengths.", shown.text);
    EXPECT_EQ("1 of 1", shown.counter);
}

// Both ways of having no tips must end alike: with the [Gen] section, a title that names no tool,
// and Select as the current tool.
TEST_F(TipsDialogTest, AToolWithoutTipsShowsTheGeneralTipsAndMakesSelectCurrent) {
    WriteTips(kTips);
    // The add-point tool has no topic; the curved wall has one without tips in this file.
    for (int16_t tool : {(int16_t)7900, (int16_t)7054}) {
        Use(tool);
        // Taken after Use, so it is the button of the tool under test. The last check then shows
        // that the current button really moved, and was not Select's from the start.
        HWND before = g_Windows.currentToolButton;
        DialogDriver driver;
        Shown shown;
        driver.Expect("Tips & Tricks", [&](HWND dialog) {
            shown = Read(dialog);
            PostMessageA(dialog, WM_COMMAND, IDC_TIPS_CLOSE, 0);
        });
        Command(IDM_HELP_TIPS_TRICKS);
        EXPECT_EQ("General one.", shown.text) << tool;
        EXPECT_EQ("1 of 2", shown.counter) << tool;
        EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId) << tool;
        EXPECT_EQ(ToolButton(kSelectObjectsTool), g_Windows.currentToolButton) << tool;
        EXPECT_NE(before, g_Windows.currentToolButton) << tool;
    }
}

// With an empty file even the general tips are missing. The title names no tool although the wall
// tool was current, and both step buttons are disabled.
TEST_F(TipsDialogTest, WithoutAnyTipsTheCounterReadsNoughtOfNought) {
    WriteTips("");
    Use(kWallTool);
    DialogDriver driver;
    Shown shown;
    // Starts true so that the check at the end fails if the handler never sets it.
    bool backEnabled = true;
    driver.Expect("Tips & Tricks", [&](HWND dialog) {
        shown = Read(dialog);
        backEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_TIPS_BACK)) != 0;
        PostMessageA(dialog, WM_COMMAND, IDC_TIPS_CLOSE, 0);
    });
    Command(IDM_HELP_TIPS_TRICKS);
    EXPECT_EQ("0 of 0", shown.counter);
    EXPECT_EQ("", shown.text);
    EXPECT_FALSE(shown.nextEnabled);
    EXPECT_FALSE(backEnabled);
}

// --- The sample plans browser -----------------------------------------------------------------

class SamplePlansBrowserTest : public DesignRunTest {
protected:
    // The browser's state is shared by the whole program and outlives a test, so a copy is kept
    // and each test begins at the first entry, unscrolled, with the 2D preview. The positions
    // pressed in the lists rely on that start.
    void SetUp() override {
        DesignRunTest::SetUp();
        program_ = std::make_unique<OwnProgramFolder>();
        folder_ = program_->Path() + "\\SamplePlans";
        // The temporary program folder starts without this subfolder, and the plans cannot be
        // saved until it exists.
        CreateDirectoryA(folder_.c_str(), nullptr);
        kept_ = SampleBrowser();
        SampleBrowser().selected = 1;
        SampleBrowser().scrollPosition = 0;
        SampleBrowser().show2D = true;
    }
    void TearDown() override {
        // Only tests that called MakeList have a window here. The shared pointer is cleared after
        // it, so that the browser does not keep the handle of a destroyed window.
        if (list_) {
            DestroyWindow(list_);
        }
        SampleBrowser().list = nullptr;
        SampleBrowser().selected = kept_.selected;
        SampleBrowser().scrollPosition = kept_.scrollPosition;
        SampleBrowser().show2D = kept_.show2D;
        program_.reset();
        DesignRunTest::TearDown();
    }

    // A plan of the folder: a real design file, with its facts when `facts` is not empty.
    void AddPlan(const char* name, const std::vector<std::pair<const char*, const char*>>& facts) {
        // The INI stands beside the plan under the same base name: "Bungalow.Qro" goes with
        // "Bungalow.ini". It comes into being with the first fact written, so an empty list leaves
        // the plan without one.
        const std::string path = folder_ + "\\" + name + ".Qro";
        ASSERT_TRUE(SaveDesignFile(path.c_str()));
        const std::string ini = folder_ + "\\" + name + ".ini";
        for (const auto& fact : facts) {
            // The full path matters: given a bare file name, this call would write to the Windows
            // directory.
            WritePrivateProfileStringA("Info", fact.first, fact.second, ini.c_str());
        }
    }
    // Three plans, named out of order and in mixed case; "cottage" has no INI.
    void AddThreePlans() {
        AddPlan("Ranch House", {{"Name", "Ranch House"}, {"PlanStyle", "Ranch"}, {"Bathrooms", "2"}});
        AddPlan("cottage", {});
        AddPlan("Bungalow", {{"Name", "Bungalow"}, {"PlanStyle", "Craftsman"}, {"Bedrooms", "3"}});
    }
    // A list of the browser's class, its client 250 pixels high.
    void MakeList() {
        // A popup without a border has a client area as high as the window, which makes the 250
        // exact. The class must already be registered, so the program has to be running.
        list_ = CreateWindowExA(0, "SamplePlansListClass", "", WS_POPUP | WS_VSCROLL, 0, 0,
                                kSampleEntryStep + 45 + GetSystemMetrics(SM_CXVSCROLL), 250, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, list_);
        RECT client;
        GetClientRect(list_, &client);
        // The scroll range of 46 expected for three plans goes with this height, so it is
        // confirmed before the list is filled.
        ASSERT_EQ(250, client.bottom);
        SampleBrowser().list = list_;
    }
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const std::string& path : SamplePlanFiles()) {
            // "C:\x\cottage.Qro" gives "cottage.Qro". A path without a backslash comes out whole,
            // since npos + 1 is 0.
            names.push_back(path.substr(path.find_last_of('\\') + 1));
        }
        return names;
    }

    std::unique_ptr<OwnProgramFolder> program_;
    std::string folder_;
    SamplePlansBrowser kept_;
    HWND list_ = nullptr;
};

// The order ignores case: by plain character codes "cottage" would come last, after "Ranch House".
// The list is filled only after MakeList has given the browser its window.
TEST_F(SamplePlansBrowserTest, ThreePlansListSortedAndScrollByWholeEntries) {
    AddThreePlans();
    EXPECT_EQ((std::vector<std::string>{"Bungalow.Qro", "cottage.Qro", "Ranch House.Qro"}), ListedNames());
    MakeList();
    FillSamplePlansList(kAllSampleStyles);
    EXPECT_EQ(3, SampleBrowser().entryCount);
    EXPECT_EQ(46, SampleBrowser().scrollMax);
    // Starting at -1 keeps an unanswered call from passing for a range that begins at 0.
    int low = -1, high = -1;
    GetScrollRange(list_, SB_VERT, &low, &high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(46, high);
    // A line down goes to the end of the range, not a whole entry past it; a line up back to 0.
    SendMessageA(list_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(46, SampleBrowser().scrollPosition);
    SendMessageA(list_, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(0, SampleBrowser().scrollPosition);
}

TEST_F(SamplePlansBrowserTest, AFilterLeavingFewerPlansSelectsTheFirstAndPlansWithoutFactsHaveNoStyle) {
    AddThreePlans();
    MakeList();
    // Entries count from 1, so this is the last of the three. The "Ranch" filter leaves one, where
    // a selection of 3 would point at nothing; it falls back to 1, and the scroll range shrinks to
    // 0.
    SampleBrowser().selected = 3;
    FillSamplePlansList("Ranch");
    EXPECT_EQ(1, SampleBrowser().entryCount);
    EXPECT_EQ(1, SampleBrowser().selected);
    EXPECT_EQ(0, SampleBrowser().scrollMax);
    // The plan without an INI is listed under "All Styles" only.
    EXPECT_EQ((std::vector<std::string>{"Craftsman", "Ranch"}), BuildSampleStyleList());
    FillSamplePlansList("Craftsman");
    EXPECT_EQ(1, SampleBrowser().entryCount);
    FillSamplePlansList(kAllSampleStyles);
    EXPECT_EQ(3, SampleBrowser().entryCount);
    EXPECT_TRUE(ReadSamplePlanFacts(folder_ + "\\cottage.Qro").empty());
}

// The rows come in the browser's order and not the file's: the INI was written as name, style,
// bathrooms, yet bathrooms come second and the style last, in column 1.
TEST_F(SamplePlansBrowserTest, MissingFactsTakeNoRow) {
    AddThreePlans();
    const std::vector<SamplePlanFact> facts = ReadSamplePlanFacts(folder_ + "\\Ranch House.Qro");
    ASSERT_EQ(3u, facts.size());
    EXPECT_EQ("House Plan Name: ", facts[0].label);
    EXPECT_EQ("Ranch House", facts[0].value);
    EXPECT_EQ("Bathrooms: ", facts[1].label) << "no Bedrooms row between the name and the bathrooms";
    EXPECT_EQ("2", facts[1].value);
    EXPECT_EQ("Plan Style: ", facts[2].label);
    EXPECT_EQ(1, facts[2].column);
}

// Two handlers are queued and each command uses up one, in order. What is kept is a position and
// not a plan: entry 2 is "Craftsman Two" under the filter, but "cottage" among all four plans on
// reopening.
TEST_F(SamplePlansBrowserTest, ReopeningKeepsTheSelectionAndThe3DChoiceButNotTheFilter) {
    AddThreePlans();
    AddPlan("Craftsman Two", {{"Name", "Craftsman Two"}, {"PlanStyle", "Craftsman"}});
    DialogDriver driver;
    int firstEntries = 0;
    driver.Expect("Sample Plans", [&](HWND dialog) {
        // A style of two plans, the second pressed in the list, and the 3D preview.
        FillSamplePlansList("Craftsman");
        firstEntries = SampleBrowser().entryCount;
        HWND list = GetDlgItem(dialog, IDC_SAMPLE_PLANS_LIST);
        // The point is in the list's client coordinates: one step down reaches the second entry
        // and 20 more pixels lie inside it. The press that follows uses the entry's own
        // coordinates.
        HWND second = ChildWindowFromPoint(list, {20, kSampleEntryStep + 20});
        SendMessageA(second, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        SendMessageA(dialog, WM_COMMAND, IDC_SAMPLE_PLANS_3D, 0);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    bool allStyles = false, threeD = false;
    int selected = 0, entries = 0;
    driver.Expect("Sample Plans", [&](HWND dialog) {
        // Wrapping the filter in a std::string compares the characters and not two addresses.
        allStyles = std::string(SampleBrowser().filter) == kAllSampleStyles;
        selected = SampleBrowser().selected;
        entries = SampleBrowser().entryCount;
        threeD = IsDlgButtonChecked(dialog, IDC_SAMPLE_PLANS_3D) == BST_CHECKED;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Command(IDM_FILE_OPEN_SAMPLE_PLAN);
    EXPECT_EQ(2, firstEntries);
    EXPECT_EQ(2, SampleBrowser().selected);
    Command(IDM_FILE_OPEN_SAMPLE_PLAN);
    EXPECT_TRUE(allStyles);
    EXPECT_EQ(4, entries);
    EXPECT_EQ(2, selected);
    EXPECT_TRUE(threeD);
    EXPECT_FALSE(SampleBrowser().show2D);
}

// The press only selects; it is OK that opens the plan. The design already open stays, so the
// number of design windows grows by exactly one.
TEST_F(SamplePlansBrowserTest, OpenSamplePlanOpensTheSelectedPlanInANewWindow) {
    AddThreePlans();
    const size_t before = DesignWindows().size();
    DialogDriver driver;
    driver.Expect("Sample Plans", [](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_SAMPLE_PLANS_LIST);
        // With the list unscrolled the third entry begins two steps down, and 20 pixels more fall
        // inside it.
        HWND third = ChildWindowFromPoint(list, {20, 2 * kSampleEntryStep + 20});
        SendMessageA(third, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(IDM_FILE_OPEN_SAMPLE_PLAN);
    EXPECT_EQ(3, SampleBrowser().selected);
    EXPECT_EQ(before + 1, DesignWindows().size());
}

TEST_F(SamplePlansBrowserTest, TheInstalledHousesShowWithTheirPicturesAndFacts) {
    // The houses the build draws, as the installation lays them out.
    const char* drawn = getenv("DOMIVO_SAMPLE_HOUSES");
    if (!drawn) {
        GTEST_SKIP() << "DOMIVO_SAMPLE_HOUSES names no folder of sample houses";
    }
    const std::string houses = drawn;
    int copied = 0;
    for (const std::string& name : FilesInFolder(houses)) {
        // Counts successful copies only, so the check below fails for an empty or unreadable
        // source folder before the plans are looked at.
        copied += CopyFileA((houses + "\\" + name).c_str(), (folder_ + "\\" + name).c_str(), FALSE) ? 1 : 0;
    }
    ASSERT_GT(copied, 0);
    const std::vector<std::string> plans = SamplePlanFiles();
    ASSERT_GE(plans.size(), 3u);
    for (const std::string& plan : plans) {
        const std::vector<SamplePlanFact> facts = ReadSamplePlanFacts(plan);
        ASSERT_FALSE(facts.empty()) << plan;
        EXPECT_EQ("House Plan Name: ", facts[0].label) << plan;
        for (const char* side : {"_Preview.png", "_2D.png", "_3D.png"}) {
            // Each plan must bring its three pictures as files named after it. The plan and suffix
            // in the message show which one is absent.
            EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(SamplePlanSideFile(plan, side).c_str())) << plan << side;
        }
    }
    DialogDriver driver;
    int entries = 0;
    driver.Expect("Sample Plans", [&](HWND dialog) {
        entries = SampleBrowser().entryCount;
        ShowAndSave(dialog, "sample_plans_2d");
        // Sent, so the dialog has switched to the 3D preview before the second screenshot is
        // taken.
        SendMessageA(dialog, WM_COMMAND, IDC_SAMPLE_PLANS_3D, 0);
        ShowAndSave(dialog, "sample_plans_3d");
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Command(IDM_FILE_OPEN_SAMPLE_PLAN);
    // The browser opens without a filter, so its entries must equal the plans found in the folder.
    EXPECT_EQ((int)plans.size(), entries);
}

} // namespace
