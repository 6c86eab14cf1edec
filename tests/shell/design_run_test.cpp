// The running program behind the design-window, command and file tests.
#include "design_run_test.h"

#include <shlobj.h>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "io/design_files.h"
#include "io/file_dialogs.h"
#include "io/undo_ring.h"
#include "shell/address_commands.h"
#include "shell/help_centres.h"
#include "shell/screen_colours.h"
#include "shell/shell_windows.h"
#include "shell/single_instance.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

// The script that answers file dialogs. The hook is a static function with no object of its own,
// so it finds the script here. The constructor sets it and the destructor clears it, so only one
// script may be alive at a time.
FileDialogScript* g_script = nullptr;

bool UnexpectedDialog(bool save, OPENFILENAMEA*) {
    ADD_FAILURE() << "unexpected " << (save ? "save" : "open") << " dialog";
    return false;
}

// A colour chooser no test expects would wait for a user; it fails the test and is cancelled.
BOOL UnexpectedColourChooser(CHOOSECOLORA*) {
    ADD_FAILURE() << "unexpected colour chooser";
    return FALSE;
}

} // namespace

FileDialogScript::FileDialogScript() {
    g_script = this;
    SetFileDialogHook(&FileDialogScript::Hook);
}

// The failing hook goes back in place rather than none, so a dialog after the script's end still
// fails the test.
FileDialogScript::~FileDialogScript() {
    g_script = nullptr;
    SetFileDialogHook(&UnexpectedDialog);
}

void FileDialogScript::Choose(const std::string& path) {
    answers_.push_back(path);
}

void FileDialogScript::Cancel() {
    answers_.push_back("");
}

// Answers are used up front to back, one a dialog; true reports a chosen file, false a cancel. The
// script pointer is used unchecked, as this hook is installed only while a script lives.
bool FileDialogScript::Hook(bool save, OPENFILENAMEA* record) {
    FileDialogScript* script = g_script;
    // Recorded before an answer is looked for, so Dialogs() also lists cancelled and unanswered
    // dialogs. A filter holds several texts parted by null characters; the copy stops at the
    // first, keeping just the first description.
    script->shown_.push_back({save, record->lpstrFile ? record->lpstrFile : "",
                              record->lpstrFilter ? record->lpstrFilter : ""});
    if (script->answers_.empty()) {
        ADD_FAILURE() << "file dialog without a scripted answer";
        return false;
    }
    std::string answer = script->answers_.front();
    script->answers_.erase(script->answers_.begin());
    if (answer.empty()) {
        return false;
    }
    lstrcpynA(record->lpstrFile, answer.c_str(), record->nMaxFile);
    // The title is what follows the last backslash: for C:\t\a.QRO the slash is at 4 and the title
    // is a.QRO. A name without a backslash is its own title.
    size_t slash = answer.find_last_of('\\');
    lstrcpynA(record->lpstrFileTitle, answer.substr(slash == std::string::npos ? 0 : slash + 1).c_str(),
              record->nMaxFileTitle);
    return true;
}

void KeepStartupWelcomeOff() {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
    std::string folder = std::string(path) + "\\Quarn Software";
    // CreateDirectoryA makes one level at a time, so the outer folder comes first; a folder
    // already there only makes the call fail, which is ignored. The preferences write below
    // creates the file but no folders.
    CreateDirectoryA(folder.c_str(), nullptr);
    folder += "\\Domivo 15.0";
    CreateDirectoryA(folder.c_str(), nullptr);
    WritePrivateProfileStringA("QuickStartWelcomeOptions", "ShowOnStartup", "0", (folder + "\\QNPREFS.INI").c_str());
}

std::string DesignRunTest::PreferencesPath() {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
    return std::string(path) + "\\Quarn Software\\Domivo 15.0\\QNPREFS.INI";
}

std::string DesignRunTest::UserDataPath(const char* subFolder) {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
    return std::string(path) + "\\Quarn Software\\Domivo 15.0\\" + subFolder;
}

void DesignRunTest::ClearUndoAndRecoveryFiles() {
    for (const char* sub : {"Undo", "Recovery"}) {
        const std::string folder = UserDataPath(sub);
        for (const std::string& name : FilesInFolder(folder)) {
            DeleteFileA((folder + "\\" + name).c_str());
        }
    }
}

bool DesignRunTest::Start(const char* commandLine) {
    SetCurrentDirectoryA(TestProgramFolder().c_str());
    if (!showWelcome_) {
        KeepStartupWelcomeOff();
    }
    // Each start plays a new run of the program: its run-long counters begin again.
    g_App.untitledCounter = 1;
    g_App.designCounter = 0;
    g_App.newWindowCascade = 0;
    g_App.designNameCounter = 1;
    g_App.saveFailed = 0;
    // The plan worked on and the working-floor switch belong to the run too: a test that ends
    // on another plan would start the next one with that plan's tools showing.
    g_App.currentPlan = 1;
    g_App.workingFloorOnly = 0;
    g_SplashHoldMilliseconds = 0;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA info;
    // A window class registered by an earlier Start can outlast its frame in this process. If it
    // is found, the instance is passed as second argument, otherwise null.
    bool registered = GetClassInfoA(instance, "FrameClass", &info) != 0;
    bool started = StartDomivo(instance, registered ? instance : nullptr, commandLine);
    frame_ = g_Windows.frameWindow;
    return started && frame_;
}

// Does nothing once the frame is gone, so TearDown may call it after a test that closed the
// program itself.
void DesignRunTest::Stop() {
    if (!IsWindow(frame_)) {
        return;
    }
    MessageBoxScript script;
    script.AnswerAllWith(IDNO);
    g_App.workshopOpen = 0;
    g_App.openAddonId = 0;
    g_App.launchedAddonId = 0;
    g_App.updaterRunning = 0;
    g_App.renderRunning = 0;
    // Posted, not sent: the call returns at once and the close is handled inside the loop below,
    // with the script above still alive to answer.
    PostMessageA(frame_, WM_CLOSE, 0, 0);
    RunMessageLoop();
    FinishDomivo();
    ReleaseSingleInstanceMutex();
}

// The save comes first because Stop answers No to save questions. The quotes keep a path with
// spaces together as one argument.
void DesignRunTest::SaveAndStartOn(const std::string& path) {
    EXPECT_TRUE(SaveDesignFile(path.c_str()));
    Stop();
    EXPECT_TRUE(Start(("\"" + path + "\"").c_str()));
    ASSERT_FALSE(DesignWindows().empty());
    EXPECT_EQ(TitleOf(DesignWindows()[0]), path);
}

// A failed ASSERT here leaves only this helper; the calling test runs on.
void DesignRunTest::OpenNamed(const std::string& path) {
    Command(IDM_FILE_NEW);
    char named[MAX_PATH];
    lstrcpynA(named, path.c_str(), sizeof named);
    SendFrameCommandWithAddress(frame_, IDM_OPEN_NAMED_DESIGN, named);
    ASSERT_EQ(TitleOf(DesignWindows()[0]), path);
}

// Preferences and leftovers go before Start reads them, and the hooks are set first so that a
// dialog during start-up fails the test too. If Start fails, the test body is skipped but TearDown
// still runs.
void DesignRunTest::SetUp() {
    DeleteFileA(PreferencesPath().c_str());
    // A recovery file left by another test would start this one with the recovery dialog.
    ClearUndoAndRecoveryFiles();
    SetFileDialogHook(
        [](bool save, OPENFILENAMEA* record) { return UnexpectedDialog(save, record); });
    SetColourChooserHook(UnexpectedColourChooser);
    folder_ = MakeTempFolder("designs");
    ASSERT_TRUE(Start());
}

// The program is stopped first, with the failing hooks still set; the files are deleted after it
// has finished with them.
void DesignRunTest::TearDown() {
    Stop();
    SetFileDialogHook(nullptr);
    SetColourChooserHook(nullptr);
    RemoveFolderTree(folder_);
    DeleteFileA(PreferencesPath().c_str());
    ClearUndoAndRecoveryFiles();
}

void DesignRunTest::LeaveQuickStart() {
    if (g_App.currentDocument && g_App.currentDocument->viewModeFlag) {
        LeaveQuickStartMode(1);
    }
}

// Changes nothing in the plan itself; it only stores the undo step.
void DesignRunTest::MakeEdit(const char* caption) {
    LeaveQuickStart();
    StoreUndoState(caption);
}

std::string DesignRunTest::LastStepCaption() {
    const Document* doc = g_App.currentDocument;
    if (!doc || doc->undoCurrent < 1) {
        return "";
    }
    // undoCurrent counts from 1 and stands one past the last step, in a ring of undoLevels slots.
    // At 5 the last step is slot 4, label index 3; at 1 it wraps to the last slot.
    int32_t slot = doc->undoCurrent > 1 ? doc->undoCurrent - 1 : g_App.undoLevels;
    return doc->undoLabels[slot - 1];
}

void DesignRunTest::ShowFromTheSouth(float x, float y, float distance) {
    ShowFrom(x, y, distance, 270.0f, 8.0f);
}

// Needs an open design. The camera is set before the command, so the view is shown with these
// values.
void DesignRunTest::ShowFrom(float x, float y, float distance, float heading, float tilt) {
    DesignSettings* s = g_App.currentDocument->settings;
    s->NavigationMode = 2;
    s->CameraTilt = tilt;
    s->CameraHeading = heading;
    s->FlyAroundDistance = distance;
    s->CameraOffset[0] = x;
    s->CameraOffset[1] = y;
    Command(IDM_WINDOW_3D_VIEW);
    PumpMessagesUntilIdle();
}

LRESULT DesignRunTest::Command(WORD id, LPARAM lParam) {
    // The id fills only the low word; a zero high word marks a menu choice. SendMessageA returns
    // after the frame has handled it.
    return SendMessageA(frame_, WM_COMMAND, id, lParam);
}

std::vector<HWND> DesignRunTest::DesignWindows() {
    std::vector<HWND> windows;
    // Children come in Z order from the top, and the active MDI child is on top, hence first.
    for (HWND w = GetWindow(g_Windows.mdiClientWindow, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        // A minimised MDI child can have a title window that is also a child of the client but is
        // owned; those are left out.
        if (!GetWindow(w, GW_OWNER)) {
            windows.push_back(w);
        }
    }
    return windows;
}

std::string DesignRunTest::TitleOf(HWND window) {
    char title[512] = "";
    GetWindowTextA(window, title, sizeof title);
    return title;
}
