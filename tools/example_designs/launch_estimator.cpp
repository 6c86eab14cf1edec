// Starts the estimator on the example house the way the design program does: writes the house's
// exchange file into the estimator's folder under the per-user data folder, registers the
// hand-over messages of the session and starts Estimator.exe on "<file>*<product folder>". It
// then prints every hand-over message it receives.
//
//   launch_estimator <Estimator.exe> [--accept] [--help] [--close hub|window] [--session <id>]
//
// An installed estimator (in "PlugIns\Estimator" of the program folder) starts in the program
// folder, as the design program starts it; any other in its own folder.
// --accept presses OK in the start-up Setup Options dialog and says when the overview is filled
// (then waits two seconds, time for a screenshot); --help then presses F1 in the estimator and
// says when its help window shows (and waits two seconds again); --close asks it to close ("hub":
// the close request message, "window": WM_CLOSE answered Yes). Exits 0 when a closing message
// arrived, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "estimator/design_store.h"
#include "example_designs/example_designs.h"
#include "exchange/exchange_file.h"

namespace {

constexpr char kProductFolder[] = "Domivo";

// The broadcasts are counted as our window receives them (the thread may own other windows).
HWND g_Listener = nullptr;

struct Messages {
    UINT hubClose, open, update, noUpdate;
};

Messages Register(long session) {
    char name[96];
    Messages m;
    snprintf(name, sizeof name, "HUB REQUEST CLOSE #%ld", session);
    m.hubClose = RegisterWindowMessageA(name);
    snprintf(name, sizeof name, "PLUGIN NOTIFY OPEN #%ld", session);
    m.open = RegisterWindowMessageA(name);
    snprintf(name, sizeof name, "PLUGIN NOTIFY CLOSING UPDATE #%ld", session);
    m.update = RegisterWindowMessageA(name);
    snprintf(name, sizeof name, "PLUGIN NOTIFY CLOSING NO UPDATE #%ld", session);
    m.noUpdate = RegisterWindowMessageA(name);
    return m;
}

std::string AddonFolder() {
    char appData[MAX_PATH] = "";
    GetEnvironmentVariableA("APPDATA", appData, sizeof appData);
    std::string folder = appData;
    for (const char* part : {"Quarn Software", kProductFolder, "PlugIns", "Estimator"}) {
        folder += "\\";
        folder += part;
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder;
}

// Pumps messages for up to `ms`, reporting hand-over messages; returns the closing message seen.
UINT Pump(const Messages& m, DWORD ms, bool* opened) {
    const DWORD end = GetTickCount() + ms;
    MSG msg;
    while ((LONG)(end - GetTickCount()) > 0) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.hwnd != g_Listener) {
                DispatchMessageA(&msg);
            } else if (msg.message == m.open) {
                printf("PLUGIN NOTIFY OPEN\n");
                fflush(stdout);
                *opened = true;
            } else if (msg.message == m.update) {
                printf("PLUGIN NOTIFY CLOSING UPDATE\n");
                return msg.message;
            } else if (msg.message == m.noUpdate) {
                printf("PLUGIN NOTIFY CLOSING NO UPDATE\n");
                return msg.message;
            }
            DispatchMessageA(&msg);
        }
        Sleep(20);
    }
    return 0;
}

// A dialog exists, hidden, before it is ready for input: only a shown one is answered.
HWND WaitForVisibleWindow(const char* className, const char* title, DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    while ((LONG)(end - GetTickCount()) > 0) {
        HWND window = FindWindowA(className, title);
        if (window && IsWindowVisible(window)) {
            return window;
        }
        Sleep(50);
    }
    return nullptr;
}

BOOL CALLBACK FindShownSheet(HWND window, LPARAM found) {
    char className[32] = "";
    GetClassNameA(window, className, sizeof className);
    RECT place;
    GetWindowRect(window, &place);
    if (IsWindowVisible(window) && strcmp(className, "SpreadsheetClass") == 0 && place.right > place.left &&
        place.bottom > place.top) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

// Watches the estimator fill its overview after Setup Options: the progress note (which exists,
// hidden, from the start) shows while the estimate runs; the overview is filled once a sheet shows
// and the note has gone again, or, should the run be too short to see the note, once that has held
// for three seconds.
struct FillWatch {
    bool noteSeen = false;
    DWORD steadySince = 0;

    bool Filled() {
        HWND frame = FindWindowA("FrameClass", nullptr);
        HWND note = FindWindowA("Static", "Preparing Data (may take several minutes)...");
        const bool noteShown = note && IsWindowVisible(note);
        noteSeen = noteSeen || noteShown;
        bool sheet = false;
        if (frame) {
            EnumChildWindows(frame, FindShownSheet, reinterpret_cast<LPARAM>(&sheet));
        }
        if (!sheet || noteShown) {
            steadySince = 0;
            return false;
        }
        if (noteSeen) {
            return true;
        }
        if (!steadySince) {
            steadySince = GetTickCount();
        }
        return GetTickCount() - steadySince > 3000;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: launch_estimator <Estimator.exe> [--accept] [--help] [--close hub|window] [--session <id>]\n");
        return 2;
    }
    PrintMessageBoxes();
    std::string program = argv[1];
    bool accept = false;
    bool help = false;
    std::string close;
    long session = 4242;
    for (int i = 2; i < argc; ++i) {
        if (!strcmp(argv[i], "--accept")) {
            accept = true;
        } else if (!strcmp(argv[i], "--help")) {
            help = true;
        } else if (!strcmp(argv[i], "--close") && i + 1 < argc) {
            close = argv[++i];
        } else if (!strcmp(argv[i], "--session") && i + 1 < argc) {
            session = atol(argv[++i]);
        }
    }
    // The house carries the session id the launcher registered the messages with. Broadcasts
    // reach top-level windows only: a hidden one receives them.
    const Messages messages = Register(session);
    WNDCLASSA listenerClass = {};
    listenerClass.lpfnWndProc = DefWindowProcA;
    listenerClass.hInstance = GetModuleHandleA(nullptr);
    listenerClass.lpszClassName = "EstimatorLauncher";
    RegisterClassA(&listenerClass);
    g_Listener = CreateWindowExA(0, "EstimatorLauncher", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                 nullptr);
    char full[MAX_PATH];
    GetFullPathNameA(program.c_str(), sizeof full, full, nullptr);
    std::string programFolder = full;
    programFolder = programFolder.substr(0, programFolder.find_last_of('\\'));
    const std::string installedIn = "\\PlugIns\\Estimator";
    if (programFolder.size() > installedIn.size() &&
        !_stricmp(programFolder.c_str() + programFolder.size() - installedIn.size(), installedIn.c_str())) {
        programFolder.resize(programFolder.size() - installedIn.size());
    }
    const std::string exchange = AddonFolder() + "\\Data.QXF";
    g_App.SessionId = (int32_t)session;
    Document* doc = CreateEstimatorDocument();
    FindExampleDesign("house")->build();
    g_App.programFolder = const_cast<char*>(programFolder.c_str());
    g_App.sharedDataFolder = const_cast<char*>(programFolder.c_str());
    const bool written = SaveExchangeFile(exchange.c_str(), 102, 15000, 15000);
    g_App.programFolder = nullptr;
    g_App.sharedDataFolder = nullptr;
    FreeEstimatorDocument(doc);
    if (!written) {
        fprintf(stderr, "cannot write %s\n", exchange.c_str());
        return 1;
    }
    printf("wrote %s\n", exchange.c_str());
    fflush(stdout);
    const std::string command = "\"" + std::string(full) + "\" " + exchange + "*" + kProductFolder;
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    std::string line = command;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, programFolder.c_str(), &startup,
                        &process)) {
        fprintf(stderr, "cannot start %s\n", full);
        return 1;
    }
    bool opened = false;
    UINT closing = 0;
    if (accept) {
        HWND options = WaitForVisibleWindow("#32770", "Setup Options", 20000);
        closing = Pump(messages, 200, &opened);
        if (options) {
            const DWORD start = GetTickCount();
            PostMessageA(options, WM_COMMAND, IDOK, 0);
            FillWatch watch;
            while (!watch.Filled() && GetTickCount() - start < 60000) {
                closing = Pump(messages, 20, &opened);
            }
            printf("overview filled after %lu ms\n", GetTickCount() - start);
            fflush(stdout);
            closing = Pump(messages, 2000, &opened);
        }
    }
    if (help) {
        // F1 goes through the estimator's accelerators as a key press would.
        if (HWND frame = FindWindowA("FrameClass", nullptr)) {
            SetForegroundWindow(frame);
            PostMessageA(frame, WM_KEYDOWN, VK_F1, 0x003B0001);
            PostMessageA(frame, WM_KEYUP, VK_F1, (LPARAM)0xC03B0001);
        }
        const DWORD start = GetTickCount();
        HWND viewer = nullptr;
        while (!viewer && GetTickCount() - start < 20000) {
            closing = Pump(messages, 100, &opened);
            viewer = FindWindowA("HH Parent", nullptr);
            viewer = viewer && IsWindowVisible(viewer) ? viewer : nullptr;
        }
        printf(viewer ? "help window shown after %lu ms\n" : "no help window after %lu ms\n", GetTickCount() - start);
        fflush(stdout);
        closing = Pump(messages, 2000, &opened);
        if (viewer) {
            PostMessageA(viewer, WM_CLOSE, 0, 0);
        }
    }
    closing = closing ? closing : Pump(messages, 1500, &opened);
    HWND frame = FindWindowA("FrameClass", nullptr);
    if (close == "hub") {
        PostMessageA(HWND_BROADCAST, messages.hubClose, 0, 0);
    } else if (close == "window" && frame) {
        PostMessageA(frame, WM_CLOSE, 0, 0);
        if (HWND box = WaitForVisibleWindow("#32770", "Quarn Estimator", 10000)) {
            PostMessageA(box, WM_COMMAND, IDYES, 0);
        }
    }
    if (!closing) {
        closing = Pump(messages, 20000, &opened);
    }
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return closing ? 0 : 1;
}
