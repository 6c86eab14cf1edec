// The tutorials: their commands, read each time from "Tutorials\QNTutorMenu.ini" of the program
// folder, play a video, open a topic of Tutorials.chm or open a tutorial design.
#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "shell/command_families.h"
#include "shell/help_centres.h"
#include "shell/help_commands.h"

namespace {

// One section holds every entry. Its keys are the entry's number followed by a fixed name, such as
// 3TutHelpID or 3TutMenuString, and TutorialsCount says how many numbers to try, starting at 1.
constexpr char kSection[] = "TUTORIALS";
// Stands in for a text key the ini lacks, so a title equal to it means that the entry has no menu
// text.
constexpr char kMissingText[] = "Done";
constexpr int kTextSize = 255;

// The commands a tutorial owns, from its help id H.
enum TutorialCommand { kPlayVideo = 0, kOpenTopic = 1, kOpenDesign = 2 };

// A missing key gives 0, which the callers take as "no such tutorial". For n = 3 and key
// "TutHelpID" the name read is "3TutHelpID".
int ReadTutorialNumber(const char* ini, int n, const char* key) {
    char name[64];
    snprintf(name, sizeof name, "%d%s", n, key);
    return (int)GetPrivateProfileIntA(kSection, name, 0, ini);
}

void ReadTutorialText(const char* ini, int n, const char* key, char* text, DWORD size) {
    char name[64];
    snprintf(name, sizeof name, "%d%s", n, key);
    GetPrivateProfileStringA(kSection, name, kMissingText, text, size, ini);
}

// The video and the design are looked up in the ini by entry number, while the topic needs only
// the help id, which serves as its context number in Tutorials.chm.
void RunTutorial(const char* ini, int n, int helpId, TutorialCommand command) {
    char text[kTextSize];
    switch (command) {
    case kPlayVideo:
        ReadTutorialText(ini, n, "TutVideoFileName", text, sizeof text - 1);
        PlayInstalledVideo(text);
        break;
    case kOpenTopic: {
        char topics[MAX_PATH];
        snprintf(topics, sizeof topics, "%s\\Tutorials\\Tutorials.chm", g_App.programFolder);
        OpenHelpFile(topics, kHelpContext, (DWORD_PTR)helpId);
        break;
    }
    case kOpenDesign: {
        ReadTutorialText(ini, n, "TutProFileName", text, sizeof text - 1);
        char path[MAX_PATH];
        snprintf(path, sizeof path, "%s\\Tutorials\\%s", g_App.programFolder, text);
        OpenDesignInNewWindow(path);
        break;
    }
    }
}

} // namespace

// Finds the tutorial by its help id alone. A missing ini gives a count of 0, so the command then
// does nothing.
void RunTutorialCommand(int commandId) {
    if (!g_App.programFolder) {
        return;
    }
    char ini[MAX_PATH];
    snprintf(ini, sizeof ini, "%s\\Tutorials\\QNTutorMenu.ini", g_App.programFolder);
    const int count = (int)GetPrivateProfileIntA(kSection, "TutorialsCount", 0, ini);
    for (int n = 1; n <= count; ++n) {
        const int helpId = ReadTutorialNumber(ini, n, "TutHelpID");
        // An entry without an id must be skipped, or it would claim the commands 0 to 2.
        if (helpId == 0) {
            continue;
        }
        // Each tutorial owns three consecutive commands. With a help id of 5000, command 5001
        // gives offset 1 and opens the topic; 5003 gives 3 and the search goes on. Ids less than 3
        // apart would overlap, and the lower entry number would win.
        const int offset = commandId - helpId;
        if (offset >= kPlayVideo && offset <= kOpenDesign) {
            RunTutorial(ini, n, helpId, static_cast<TutorialCommand>(offset));
            return;
        }
    }
}

// The design lies in its own folder below Tutorials. The bare file name goes along with the full
// path to OpenDesignCopy.
void OpenTutorialDesign(const char* folder, const char* file) {
    if (!folder || !file || !g_App.programFolder) {
        return;
    }
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\Tutorials\\%s\\%s", g_App.programFolder, folder, file);
    OpenDesignCopy(path, file);
}

namespace {

// The popup of the menu bar that holds `command`, searched one level down.
HMENU PopupHolding(HMENU menuBar, UINT command, int* position) {
    for (int i = 0, n = GetMenuItemCount(menuBar); i < n; ++i) {
        HMENU popup = GetSubMenu(menuBar, i);
        // A menu bar item without a popup counts as empty and is passed over.
        for (int j = 0, m = popup ? GetMenuItemCount(popup) : 0; j < m; ++j) {
            // GetMenuItemID gives -1 for an item that opens a submenu, so deeper popups never
            // match.
            if (GetMenuItemID(popup, j) == command) {
                *position = j;
                return popup;
            }
        }
    }
    return nullptr;
}

} // namespace

// Builds one submenu of three commands for each usable entry and hangs them all into the popup
// that holds the Index command. The ids must follow the same offsets that RunTutorialCommand takes
// apart.
void AddTutorialsMenu(HMENU menuBar) {
    int position = 0;
    HMENU help = menuBar && g_App.programFolder ? PopupHolding(menuBar, IDM_HELP_INDEX, &position) : nullptr;
    if (!help) {
        return;
    }
    char ini[MAX_PATH];
    snprintf(ini, sizeof ini, "%s\\Tutorials\\QNTutorMenu.ini", g_App.programFolder);
    const int count = (int)GetPrivateProfileIntA(kSection, "TutorialsCount", 0, ini);
    HMENU tutorials = CreatePopupMenu();
    int added = 0;
    for (int n = 1; n <= count && tutorials; ++n) {
        const int helpId = ReadTutorialNumber(ini, n, "TutHelpID");
        char title[kTextSize];
        ReadTutorialText(ini, n, "TutMenuString", title, sizeof title - 1);
        // An entry needs both an id and a title to be shown; numbers left out of the ini only
        // leave a gap in the count.
        if (helpId == 0 || lstrcmpA(title, kMissingText) == 0) {
            continue;
        }
        HMENU entry = CreatePopupMenu();
        if (!entry) {
            break;
        }
        AppendMenuA(entry, MF_STRING, helpId + kPlayVideo, GetLocalizedString("&Play Video"));
        AppendMenuA(entry, MF_STRING, helpId + kOpenTopic, GetLocalizedString("&Step-by-Step Help"));
        AppendMenuA(entry, MF_STRING, helpId + kOpenDesign, GetLocalizedString("Open Tutorial &Design"));
        // From here on the submenu belongs to its parent menu and is destroyed with it.
        AppendMenuA(tutorials, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(entry), title);
        ++added;
    }
    // With no usable entry the empty menu is given back, as no other menu owns it yet.
    if (!added) {
        DestroyMenu(tutorials);
        return;
    }
    // After Index and the Training Center.
    InsertMenuA(help, position + 2, MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(tutorials),
                GetLocalizedString("T&utorials"));
}
