// The free-standing item tools' fixture: the press test's plan view, a frame that runs commands,
// symbol prototypes and a save folder.
#include "free_items_fixture.h"

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/addon_lists.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "io/design_files.h"
#include "io/old_side_records.h"
#include "io/symbol_files.h"
#include "shell/command_router.h"
#include "support/test_files.h"

namespace {

char g_sharedFolder[] = "C:\\FreeItemsShared";

// The frame of the test: its commands go through the program's command router.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        HandleFrameCommand(window, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

PlanObject* Box(int16_t kind, float halfWidth, float halfDepth) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
    const float corners[4][2] = {{-halfWidth, -halfDepth}, {halfWidth, -halfDepth}, {halfWidth, halfDepth},
                                 {-halfWidth, halfDepth}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, obj), obj);
    }
    return obj;
}

void Adopt(PlanObject* parent, PlanObject* part) {
    AppendObjectToList(&parent->FirstChild, part);
    part->Parent = parent;
}

} // namespace

void FreeItemsTest::SetUp() {
    PressTest::SetUp();
    folder_ = MakeTempFolder("free_items");
    savedSharedFolder_ = g_App.sharedDataFolder;
    if (!g_App.sharedDataFolder) {
        g_App.sharedDataFolder = g_sharedFolder;
    }
    savedHostProc_ = SetWindowLongPtrA(host_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameProc));
}

void FreeItemsTest::TearDown() {
    SetWindowLongPtrA(host_, GWLP_WNDPROC, savedHostProc_);
    FreeSymbolPrototypes();
    // What an opened design brings beside its floors.
    FreeSavedViews();
    FreeAddonDataBlocks();
    FreeRecord(doc_.terrainGrid);
    doc_.terrainGrid = nullptr;
    FreeLayer(doc_.topoLayer);
    doc_.topoLayer = nullptr;
    FreeLayer(doc_.elevEditLayer);
    doc_.elevEditLayer = nullptr;
    FreeOldSideRecords(nullptr);
    g_App.sharedDataFolder = savedSharedFolder_;
    RemoveFolderTree(folder_);
    PressTest::TearDown();
}

void FreeItemsTest::AddSymbolPrototypes(int16_t code) {
    PlanObject* plan = CreatePlanObject(code, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
    PlanObject* body = Box(code, 6.0f, 4.0f);
    Adopt(plan, body);
    PlanObject* mark = Box(code, 2.0f, 0.0f);
    mark->Closed = 0;
    Adopt(body, mark);
    AppendObjectToList(&g_App.symbolPrototypes2D, plan);
    PlanObject* model = CreatePlanObject(code, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr);
    Adopt(model, Box(code, 6.0f, 4.0f));
    AppendObjectToList(&g_App.symbolPrototypes3D, model);
}

void FreeItemsTest::Use(int16_t tool, POINT from, std::vector<POINT> held, POINT to) {
    g_App.currentToolId = tool;
    // The button comes up where the pointer was last read.
    held.push_back(to);
    ScriptReadings(std::move(held), to);
    Press(from.x, from.y);
}

std::vector<PlanObject*> FreeItemsTest::Objects() const {
    std::vector<PlanObject*> found;
    for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
        found.push_back(obj);
    }
    return found;
}

bool FreeItemsTest::SaveAndReopen(const char* name) {
    const std::string path = folder_ + "\\" + name;
    return SaveDesignFile(path.c_str()) && LoadDesignFile(path.c_str());
}
