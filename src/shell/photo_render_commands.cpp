// The photo-realistic render as the frame runs it: Render Preview and Render Final set the
// renderer up and hand it the scene on this thread, one worker draws, its progress comes back as
// a sent command and its end as a posted one; the render style commands.
#include <windows.h>

#include <cstdio>

#include "content/content_list.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "photorender/render_engine.h"
#include "shell/command_families.h"
#include "shell/photo_render_run.h"
#include "shell/shell_windows.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/final_render.h"
#include "view3d/window/photo_render_export.h"
#include "view3d/window/render_library.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/render_settings_fill.h"
#include "view3d/window/view_window.h"

namespace {

// The status texts of the stages, localised on this thread before the worker starts.
char g_stageTexts[5][256];
// The render keeps its picture for the 3D view (it was asked for no file).
bool g_keepPicture = false;

void LocaliseStageTexts() {
    static const char* const kTexts[5] = {"", "Rendering Scene (Press ESC to Cancel)",
                                          "Rendering Lights (Press ESC to Cancel)",
                                          "Generating Topography (Press ESC to Cancel)",
                                          "Smoothing Object Surfaces (Press ESC to Cancel)"};
    for (int i = 0; i < 5; ++i) {
        lstrcpynA(g_stageTexts[i], i ? GetLocalizedString(kTexts[i]) : "", sizeof g_stageTexts[i]);
    }
}

DWORD WINAPI PhotoRenderThread(LPVOID) {
    const RenderLibraryCalls& lib = RenderLibrary();
    lib.drawScene();
    lib.terminate();
    PostMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_RENDER_FINISHED, 0);
    return 0;
}

void RedrawViewNow() {
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The finished picture becomes the 3D view's stored frame: repaints show it until the view
// changes and a new frame is rendered.
void ShowRenderedPicture() {
    HWND view = View3DWindow();
    if (!view) {
        return;
    }
    if (!g_View3D.snapshotDC) {
        SnapshotFrame3D();
    }
    if (g_View3D.snapshotDC && LumoraCopyPicture(g_View3D.snapshotDC, 0, 0)) {
        g_App.view3DFrameStale = 0;
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
    }
}

void PrintRenderedPicture() {
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\PRINT3D.BMP", g_App.userDataFolder);
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        if (!PrintBitmapFile(path)) {
            ShowMessageBox(FrameWindow(),
                           "An error occurred while attempting to print the photo rendered image.  Please make sure "
                           "your software was properly installed and enough memory is available.",
                           "Error", MB_OK | MB_TASKMODAL);
        }
        CloseHandle(file);
    }
    g_App.printAfterRender = 0;
}

} // namespace

void RenderProgressCallback(int16_t stage) {
    RenderProgressRecord& progress = g_App.renderProgress;
    progress.stage = stage;
    progress.text[0] = '\0';
    if (stage >= 1 && stage <= 4) {
        lstrcpynA(progress.text, g_stageTexts[stage], sizeof progress.text);
    }
    SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_RENDER_PROGRESS, reinterpret_cast<LPARAM>(&progress));
}

void StartPhotoRender(const PhotoRenderRequest* request, bool final) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    HWND view = View3DWindow();
    // One render at a time: the menu stays reachable through the frame's non-client area.
    if (g_App.renderRunning || g_Windows.renderThread) {
        return;
    }
    if (!s || !view || !IsWindowVisible(view) || s->ElevationViewShown || s->FoldariMode) {
        return;
    }
    CollapseContentList();
    RedrawViewNow();
    RenderSettings settings;
    if (!FillRenderSettings(&settings, request, final)) {
        return;
    }
    settings.progress = RenderProgressCallback;
    LocaliseStageTexts();
    const RenderLibraryCalls& lib = RenderLibrary();
    if (lib.initialize(&settings) != 1) {
        return;
    }
    g_keepPicture = request == nullptr;
    g_App.renderRunning = 1;
    if (!PrepareRenderDetail() || !ExportRenderGeometry()) {
        lib.terminate();
        return;
    }
    ExportRenderLights();
    ExportLotTrimmingCurves();
    HANDLE worker = CreateThread(nullptr, 0, PhotoRenderThread, nullptr, 0, nullptr);
    if (!worker) {
        g_App.renderRunning = 0;
        lib.terminate();
        PrepareRenderDetail();
        return;
    }
    g_Windows.renderThread = worker;
}

void ShowRenderProgress(const RenderProgressRecord* progress) {
    if (!progress) {
        return;
    }
    switch (progress->stage) {
    case 0:
        ClearRenderPane();
        ClearStatusBar();
        StartRenderTimer();
        g_Scene.renderPaneBusy = 1;
        g_App.renderProgressShown = 1;
        ShowStatusProgress(progress->text);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        ShowStatusProgress(progress->text);
        CheckRenderTimer();
        break;
    case 5:
        EndStatusProgress();
        g_Scene.renderPaneBusy = 0;
        g_App.renderProgressShown = 0;
        ClearRenderPane();
        ClearStatusBar();
        break;
    default:
        break;
    }
}

void FinishPhotoRender() {
    if (HANDLE worker = g_Windows.renderThread) {
        WaitForSingleObject(worker, INFINITE);
        DWORD code = STILL_ACTIVE;
        while (GetExitCodeThread(worker, &code) && code == STILL_ACTIVE) {
            Sleep(1);
        }
        CloseHandle(worker);
        g_Windows.renderThread = nullptr;
    }
    const RenderLibraryCalls& lib = RenderLibrary();
    const bool cancelled = lib.currentStatus() == kLumoraCancelled;
    if (cancelled) {
        ShowMessageBox(nullptr, "Photo rendering was canceled.", g_App.programCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        g_App.view3DFrameStale = 1;
    } else if (g_App.printAfterRender && g_App.programFolder && g_App.userDataFolder) {
        PrintRenderedPicture();
    }
    if (g_App.renderProgressShown) {
        // A drawing that ended early never reported its last stage.
        RenderProgressRecord end = {5, ""};
        ShowRenderProgress(&end);
    }
    g_App.renderRunning = 0;
    PrepareRenderDetail();
    if (cancelled) {
        RedrawViewNow();
    } else if (g_keepPicture && lib.currentStatus() == kLumoraFinished) {
        ShowRenderedPicture();
    }
}

bool HandlePhotoRenderCommand(HWND, WORD id, LPARAM lParam, const CommandSnapshot& snapshot) {
    switch (id) {
    case IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_PREVIEW:
    case IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL:
        StartPhotoRender(reinterpret_cast<const PhotoRenderRequest*>(lParam),
                         id == IDM_3D_PHOTO_REALISTIC_RENDERING_RENDER_FINAL);
        break;
    case IDM_RENDER_FINISHED:
        FinishPhotoRender();
        break;
    case IDM_RENDER_PROGRESS:
        ShowRenderProgress(reinterpret_cast<const RenderProgressRecord*>(lParam));
        break;
    default:
        if (id >= IDM_3D_PHOTO_REALISTIC_RENDERING_CONTOUR && id <= IDM_3D_PHOTO_REALISTIC_RENDERING_STIPPLE &&
            snapshot.settings) {
            snapshot.settings->PhotoRenderStyle = (int16_t)id;
        }
        break;
    }
    return true;
}
