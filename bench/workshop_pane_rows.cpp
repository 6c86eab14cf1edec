// Row of the object workshop's frame: every button strip, the readout bar and the elevation slider
// repainted with their pictures from the workshop's resource library, the frame at 1280 x 1024 with
// one design open.
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "workshop_revolved.h"
#include "core/app/app_state.h"
#include "core/win32/message_box.h"
#include "workshop/app/window_classes.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/material_store.h"
#include "workshop/model/selection.h"
#include "workshop/panes/object_pane.h"

using namespace workshop;

namespace {

// The frame's strips that show, the readout bar's strip among them.
constexpr int kShownStrips[] = {59, 60, 61, 64, 66, 67, 69, 70, 71, 75, 76, 77, 78, 79, 80, 81};

std::string g_lastMessage;

int AnswerNo(HWND, const char* text, const char*, UINT) {
    g_lastMessage = text ? text : "";
    return IDNO;
}

// The workshop's frame on its own resources; the design program's rows may have taken the window
// class names before, so the workshop's classes are registered afresh while the row runs.
class WorkshopFrame {
  public:
    WorkshopFrame() {
        instance_ = GetModuleHandleA(nullptr);
        keptResources_ = g_App.resourceModule;
        keptInstance_ = g_App.programInstance;
        resources_ = LoadLibraryA(VEXTOR_RESOURCE_LIBRARY);
        if (!resources_) {
            failure_ = "the workshop's resource library is missing";
            return;
        }
        // The frame and its windows are made with the program's own instance; the pictures are
        // drawn from the resource library.
        g_App.resourceModule = instance_;
        g_App.programInstance = instance_;
        ResetWorkshopState();
        ResetFrameState();
        ResetToolPanes();
        ResetSideTabs();
        ResetSnapButtons();
        InitMaterialStore();
        for (const char* name : kWindowClassNames) {
            UnregisterClassA(name, instance_);
        }
        if (!RegisterWindowClasses(instance_)) {
            failure_ = "the workshop's window classes are taken by windows still open";
            return;
        }
        frame_ = CreateFrameWindow(instance_, 1280 + 160, 1024 + 150);
        if (!frame_) {
            failure_ = "no frame";
            return;
        }
        ShowWindow(frame_, SW_SHOW);
        MessageBoxHook kept = SetMessageBoxHook(AnswerNo);
        SendMessageA(frame_, WM_COMMAND, IDM_WS_NEW, 0);
        SetMessageBoxHook(kept);
        if (!CurrentDocument) {
            failure_ = "no design " + g_lastMessage;
        }
        g_App.resourceModule = resources_;
    }
    ~WorkshopFrame() {
        if (frame_ && IsWindow(frame_)) {
            g_Workshop.StandaloneMode = true;
            g_Frame.ClosingInProgress = true;
            MessageBoxHook kept = SetMessageBoxHook(AnswerNo);
            SendMessageA(frame_, WM_COMMAND, IDM_WS_CLOSE_ALL, 0);
            DestroyWindow(frame_);
            SetMessageBoxHook(kept);
        }
        // The frame ends the program when it goes; the bench goes on.
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
        CurrentDocument = nullptr;
        CurrentSurface = nullptr;
        FreeMaterialStore();
        for (const char* name : kWindowClassNames) {
            UnregisterClassA(name, instance_);
        }
        g_App.resourceModule = keptResources_;
        g_App.programInstance = keptInstance_;
        if (resources_) {
            FreeLibrary(resources_);
        }
    }
    WorkshopFrame(const WorkshopFrame&) = delete;
    WorkshopFrame& operator=(const WorkshopFrame&) = delete;

    const std::string& Failure() const { return failure_; }

  private:
    HINSTANCE instance_ = nullptr;
    HMODULE resources_ = nullptr;
    HMODULE keptResources_ = nullptr;
    HINSTANCE keptInstance_ = nullptr;
    HWND frame_ = nullptr;
    std::string failure_;
};

void RepaintStrips() {
    for (int id : kShownStrips) {
        RedrawWindow(g_Frame.children[id], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    RedrawWindow(g_Frame.children[kElevationPaneId], nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

void WorkshopStripsRow(BenchRun& run) {
    WorkshopFrame frame;
    if (!frame.Failure().empty()) {
        run.Fail(frame.Failure());
        return;
    }
    int buttons = 0;
    for (int id : kShownStrips) {
        for (HWND b = GetWindow(g_Frame.children[id], GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            buttons++;
        }
    }
    run.Note(std::to_string(sizeof kShownStrips / sizeof kShownStrips[0]) + " strips, " + std::to_string(buttons) +
             " buttons and panes, the slider");
    run.Time(RepaintStrips);
}
BENCH_ROW("workshop: repaint of every strip, the readout bar and the elevation slider", WorkshopStripsRow);

// The object pane refilled for a selection of every shape of the revolved object: each of the 200
// shapes is merged into the pane's fields.
void ObjectPaneAfterSelectAllRow(BenchRun& run) {
    WorkshopFrame frame;
    if (!frame.Failure().empty()) {
        run.Fail(frame.Failure());
        return;
    }
    workshop_bench::AddRevolvedGrid(200, 17, 12);
    g_Workshop.sidePanePage = 0;
    SelectAllShapes(CurrentDocument->FirstLayer, kSelect, false);
    UpdateObjectPanes(1);
    if (!PropertyPaneWindow()) {
        run.Fail("no object pane");
        return;
    }
    run.Note("200 shapes, 40,800 points");
    run.Time([] { UpdateObjectPanes(1); });
    if (MergedShapeCount() != 200) {
        run.Fail("merged " + std::to_string(MergedShapeCount()) + " shapes");
    }
}
BENCH_ROW("workshop: object pane after Select All on the object of 200 revolved shapes", ObjectPaneAfterSelectAllRow);

} // namespace
