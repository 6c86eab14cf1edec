// Starting the programs that work beside Domivo: the object workshop on the selected object, the
// cabinet designer, and the video player of a tool's tutorial; and the add-on lists. Each program
// runs on its own; its result comes back through the inter-program messages.
#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/addon_launch.h"
#include "exchange/addon_list.h"
#include "io/object_exchange_files.h"
#include "plan/menus/workshop_launch.h"
#include "shell/command_families.h"

namespace {

// A program the frame starts runs when WinExec reports more than this.
constexpr UINT kLastExecError = 31;

// The video player installed with the program; it takes "/M /S" and the quoted video.
constexpr char kVideoPlayerName[] = "VideoPlayer.exe";

bool MetricDesign(const CommandSnapshot& snapshot) {
    return snapshot.settings && snapshot.settings->UnitSystem == kUnitSystemMetric;
}

bool StartProgram(const char* commandLine) {
    return WinExec(commandLine, SW_SHOWNORMAL) > kLastExecError;
}

void ShowCannotOpen(const char* text, const char* caption, UINT icon) {
    ShowMessageBox(nullptr, text, caption, MB_OK | icon);
}

// The workshop is written its object standing on the ground: its elevation is taken away for the
// write and given back after it.
class StandingOnGround {
  public:
    explicit StandingOnGround(PlanObject* obj) : obj_(obj), elevation_(obj ? obj->Elevation : 0.0f) {
        if (obj_) {
            obj_->Elevation = 0.0f;
        }
    }
    ~StandingOnGround() {
        if (obj_) {
            obj_->Elevation = elevation_;
        }
    }
    StandingOnGround(const StandingOnGround&) = delete;
    StandingOnGround& operator=(const StandingOnGround&) = delete;

  private:
    PlanObject* obj_;
    float elevation_;
};

// Writes the selected object (its outermost group, selected alone) to Vextor.TMP and starts the
// workshop on it; the design is then held until the workshop returns.
void StartWorkshop(const CommandSnapshot& snapshot) {
    if (!g_App.programFolder || !g_App.userDataFolder || !g_App.currentDocument || !snapshot.settings) {
        return;
    }
    PlanObject* source = FindSelectedOnActiveFloor(false);
    if (source) {
        source = GetRootObject(source);
    }
    SetSelectionOnFloors(snapshot.firstLayer, kDeselectObjects, 0);
    if (source) {
        SetObjectSelected(source, kSelectObjects, 1);
    }
    SetCurrentDirectoryA(g_App.programFolder);
    char exchangePath[MAX_PATH];
    bool written;
    {
        StandingOnGround standing(source);
        written = WriteWorkshopFile(exchangePath, sizeof exchangePath);
    }
    StartWorkshopProgram(written ? exchangePath : nullptr, MetricDesign(snapshot), source);
}

void StartCabinetDesigner(const CommandSnapshot& snapshot) {
    if (!g_App.programFolder || !g_App.currentDocument || !snapshot.settings) {
        return;
    }
    SetSelectionOnFloors(snapshot.firstLayer, kDeselectObjects, 0);
    SetCurrentDirectoryA(g_App.programFolder);
    WriteUnitFormatsIni();
    char commandLine[2 * MAX_PATH];
    const int n = snprintf(commandLine, sizeof commandLine, "\"%s\\QNCabinet.exe\" %s", g_App.programFolder,
                           MetricDesign(snapshot) ? "M" : "E");
    if (n > 0 && n < (int)sizeof commandLine && StartProgram(commandLine)) {
        g_App.cabinetSourceObject = nullptr;
        g_App.cabinetDocument = g_App.currentDocument;
        g_App.cabinetDesignerOpen = 1;
        return;
    }
    ShowCannotOpen(
        "An error was detected while opening the Joinvell.  Please make sure your software was properly "
        "installed and enough memory is available.",
        "Joinvell Cannot Open", 0);
}

void PlayToolVideo(LPARAM toolId) {
    if (!g_App.programFolder || toolId <= 0) {
        return;
    }
    char video[32];
    snprintf(video, sizeof video, "Tool%ld.AVI", (long)toolId);
    PlayInstalledVideo(video);
}

} // namespace

void PlayInstalledVideo(const char* videoFile) {
    if (!g_App.programFolder || !videoFile) {
        return;
    }
    // Both paths are quoted, so a program folder with blanks reaches the player whole.
    char commandLine[3 * MAX_PATH];
    const int n = snprintf(commandLine, sizeof commandLine, "\"%s\\%s\" /M /S \"%s\\Videos\\%s\"",
                           g_App.programFolder, kVideoPlayerName, g_App.programFolder, videoFile);
    if (n > 0 && n < (int)sizeof commandLine && StartProgram(commandLine)) {
        return;
    }
    ShowCannotOpen(
        "An error occurred while attempting to play the video tutorial.  Please make sure your software "
        "was properly installed and enough memory is available.",
        "Video Player Cannot Open", 0);
}

bool HandleCompanionCommand(HWND, WORD id, LPARAM lParam, const CommandSnapshot& snapshot) {
    switch (id) {
    case IDM_START_WORKSHOP:
        StartWorkshop(snapshot);
        break;
    case IDM_START_CABINET_DESIGNER:
        StartCabinetDesigner(snapshot);
        break;
    case IDM_PLAY_TOOL_VIDEO:
        PlayToolVideo(lParam);
        break;
    case IDM_HELP_ABOUT_THE_ADD_ONS:
        ShowAddOnList();
        break;
    case IDM_HELP_ABOUT_PRODUCT_PROVIDERS:
        ShowProvidersList();
        break;
    case IDM_DESIGN_LAUNCH_ADD_ONS:
        ShowAddonLauncher();
        break;
    default:
        break;
    }
    return true;
}
