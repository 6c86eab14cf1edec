// Rows of the cabinet window: the window refreshed from 20 selected island cabinets, and a width
// typed into it for all 20, which refits each cabinet's parts.
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "building/cabinets/cabinet_part_builders.h"
#include "building/panels/cabinet_window.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_panels.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "shell/shell_windows.h"

namespace {

// Times the cabinet window on a design built for the purpose. CabinetWindowBenchDesign makes the
// document and points g_App and g_Windows at it, the row then drives the panel code, and the
// destructor puts the globals back. UpdatePropertyPanel is handed no design, so the fixture must
// exist before the call. Both rows check the outcome after timing, so passes that did nothing are
// reported as a failure and not as a fast time.
constexpr int kIslands = 20;
constexpr float kSpacing = 200.0f;

// A current design of one floor with 20 selected island cabinets (catalog defaults of an empty
// library), the cabinet window's parent standing in for the content list.
class CabinetWindowBenchDesign {
public:
    CabinetWindowBenchDesign() {
        char temp[MAX_PATH] = "";
        GetTempPathA(sizeof temp, temp);
        // GetTempPathA returns a path that ends in a backslash, so the name follows directly.
        library_ = std::string(temp) + "cabinet_window_bench";
        CreateDirectoryA(library_.c_str(), nullptr);
        // g_App now holds a bare pointer into library_, and two lines on one to doc_. Neither
        // member may move or be reallocated while the fixture lives, which is why copying is
        // deleted.
        g_App.sharedDataFolder = &library_[0];
        g_App.resourceModule = GetModuleHandleA(nullptr);
        g_App.currentDocument = &doc_;
        g_App.currentToolId = kSelectObjectsTool;
        g_App.toolCategory = 0;
        g_App.undoSuspended = 1;
        doc_.settings = CreateDesignSettings();
        floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendFloor(floor_);
        doc_.activeLayer = floor_;
        list_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 114, 700, nullptr, nullptr, nullptr, nullptr);
        savedList_ = g_Windows.contentPaneWindow;
        g_Windows.contentPaneWindow = list_;
        for (int i = 0; i < kIslands; i++) {
            const float x = (float)i * kSpacing;
            PlanObject* cabinet = CreatePlanObject(ObjectKind::IslandCabinet, 1, 1, nullptr, nullptr, 1.0f, 6, 0,
                                                   nullptr, nullptr, nullptr, nullptr, floor_, nullptr);
            cabinet->Subkind = kSubkindCabinetGroup;
            cabinet->PlanBits = 2;
            for (int c = 0; c < 4; c++) {
                // Corners of a 10 by 10 square: c = 0 to 3 gives (x, 0), (x + 10, 0), (x + 10,
                // 10), (x, 10). With a spacing of 200 the last cabinet starts at x = 3800.
                PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x + (c == 1 || c == 2 ? 10.0f : 0.0f), 0.0f,
                                               c >= 2 ? 10.0f : 0.0f, nullptr, nullptr, cabinet);
                p->Selected = 1;
                AppendPathPoint(p, cabinet);
            }
            CreateCabinet(cabinet, x, 0.0f, 0.0f, 4004, 0, 0);
            RegenerateCabinet(cabinet);
            AddObjectToLayer(cabinet, floor_);
        }
    }
    ~CabinetWindowBenchDesign() {
        // IsWindow covers a handle whose window has already gone.
        if (PanelState().panelWindow && IsWindow(PanelState().panelWindow)) {
            DestroyWindow(PanelState().panelWindow);
        }
        // Clears the stored handles, so the next row does not start from a destroyed window.
        PanelState() = {};
        DestroyWindow(list_);
        g_Windows.contentPaneWindow = savedList_;
        FreeLayer(floor_);
        FreeRecord(doc_.settings);
        RemoveDirectoryA(library_.c_str());
        // Comes last, because the calls above still run with doc_ as the current document.
        g_App = saved_;
    }
    CabinetWindowBenchDesign(const CabinetWindowBenchDesign&) = delete;
    CabinetWindowBenchDesign& operator=(const CabinetWindowBenchDesign&) = delete;

    Layer* Floor() { return floor_; }

private:
    // Copied by its initializer, before the constructor body changes g_App.
    AppState saved_ = g_App;
    std::string library_;
    Document doc_ = {};
    Layer* floor_ = nullptr;
    HWND list_ = nullptr;
    HWND savedList_ = nullptr;
};

void RefreshRow(BenchRun& run) {
    CabinetWindowBenchDesign design;
    run.Note("20 islands");
    run.Time([&] { UpdatePropertyPanel(1); });
    if (PanelState().panelItemCount != kIslands || !CabinetWindow().pageWindow) {
        run.Fail("the cabinet window did not show the 20 islands");
    }
}
BENCH_ROW("cabinet window: refresh, 20 selected islands", RefreshRow);

void TypedWidthRow(BenchRun& run) {
    CabinetWindowBenchDesign design;
    // Untimed, so that the page and its width field exist before the first pass.
    UpdatePropertyPanel(1);
    HWND page = CabinetWindow().pageWindow;
    if (!page) {
        run.Fail("no cabinet window");
        return;
    }
    HWND field = GetDlgItem(page, 4301);
    run.Note("20 islands");
    bool wide = false;
    run.Time([&] {
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(4301, EN_SETFOCUS), (LPARAM)field);
        // Alternating 48 and 60 makes the text differ from that of the pass before. After an odd
        // number of passes wide is true and the check below expects 60, otherwise 48.
        wide = !wide;
        SetWindowTextA(field, wide ? "60\t" : "48\t");
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(4301, EN_UPDATE), (LPARAM)field);
    });
    const CabinetRecord* r = CabinetRecordOf(design.Floor()->FirstObject);
    // Both widths are exact as floats, so plain comparison will do. The first cabinet stands for
    // the 20.
    if (!r || r->cabLength != (wide ? 60.0f : 48.0f)) {
        run.Fail("the width was not applied");
    }
}
BENCH_ROW("cabinet window: width typed for 20 islands", TypedWidthRow);

} // namespace
