// The estimator's start.
#include "estimator/estimator_main.h"

#include <commctrl.h>
#include <direct.h>

#include <cstdio>
#include <cstring>

#include "core/base/language.h"
#include "estimator/estimate_options.h"
#include "estimator/estimator_frame.h"
#include "estimator/estimator_ids.h"
#include "estimator/estimator_state.h"
#include "estimator/hand_over.h"

// Sets up the estimator's shared state, opens its frame and runs the message loop until the
// program quits. EstimatorMain calls PrepareEstimator before anything else, because the menu, the
// accelerators and the frame depend on the resource module chosen there. Inside it the resets come
// first, since the later steps fill the state they clear. The program folder must be known before
// the language folder's path is built from it.
void PrepareEstimator(HINSTANCE instance, const char* arguments) {
    ResetHandOverState();
    ResetEstimatorState();
    ResetEstimateOptions(&g_EstimateOptions);
    HandOverState& h = g_HandOver;
    if (!_getcwd(h.programFolder, sizeof h.programFolder)) {
        h.programFolder[0] = '\0';
    }
    size_t length = strlen(h.programFolder);
    // A drive root is reported with its backslash: "C:\" becomes "C:", so the path built below has
    // one separator, not two.
    if (length > 0 && h.programFolder[length - 1] == '\\') {
        h.programFolder[length - 1] = '\0';
    }
    SplitEstimatorCommandLine(arguments);
    FindEstimatorFolders();
    char languageFolder[MAX_PATH + 32];
    snprintf(languageFolder, sizeof languageFolder, "%s\\PlugIns\\Estimator", h.programFolder);
    g_EstimatorResources = LoadLanguage(instance, languageFolder, "estres", "eststr");
    if (!g_EstimatorResources) {
        g_EstimatorResources = instance;
    }
}

int EstimatorMain(HINSTANCE instance, const char* arguments) {
    PrepareEstimator(instance, arguments);
    if (!RegisterEstimatorClasses(instance)) {
        return 0;
    }
    InitCommonControls();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HMENU menu = LoadMenuA(g_EstimatorResources, MAKEINTRESOURCEA(IDR_ESTIMATOR_MENU));
    HACCEL accelerators = LoadAcceleratorsA(g_EstimatorResources, "MdiAccel");
    HWND frame = CreateEstimatorFrame(instance, menu, screenWidth, screenHeight);
    if (!frame) {
        return 0;
    }
    // Small screens get the whole screen.
    ShowWindow(frame, screenWidth <= 1020 || screenHeight <= 766 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(frame);
    // SendMessageA returns only when the frame has handled the start command, so the loop below
    // begins after that.
    SendMessageA(frame, WM_COMMAND, IDM_EST_START, 0);
    MSG message;
    // GetMessageA gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Messages can still arrive after the frame is destroyed, hence the IsWindow test.
        if (accelerators && IsWindow(frame) && TranslateAcceleratorA(frame, accelerators, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    UnloadLanguage();
    return static_cast<int>(message.wParam);
}
