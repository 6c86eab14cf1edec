// The palette bar's rebuild (150 swatches and 15 dividers made again) and the re-application of
// the active palette to a design of 3,000 objects, a tenth of whose slabs refer to its entries.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include "bench_design.h"
#include "bench_harness.h"
#include "content/palette_bar_window.h"
#include "core/app/app_state.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/plan_object.h"
#include "shell/shell_windows.h"
#include "view3d/drops/palette_reapplication.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int kDesignObjects = 3000;

// Can be called again for the same name: a class already registered in this process is left as it
// is. The extra bytes give each window one pointer-sized slot.
void RegisterBarClass(const char* name, WNDPROC procedure) {
    WNDCLASSA c = {};
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &c)) {
        return;
    }
    c.lpfnWndProc = procedure;
    c.cbWndExtra = sizeof(LONG_PTR);
    c.hInstance = GetModuleHandleA(nullptr);
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    c.lpszClassName = name;
    RegisterClassA(&c);
}

// The generated design with its default palette active, and stand-ins for the 3D view and the
// plan view (the bar and the scene need them to exist).
class PaletteBenchDesign {
public:
    // The window handles are saved before anything replaces them, since the destructor puts this
    // copy back. One plain window then serves as both the 3D view and the plan view, so it is
    // destroyed only once.
    PaletteBenchDesign() {
        savedWindows_ = g_Windows;
        CreateBenchDesign(&doc_, kDesignObjects);
        if (Palette* palette = CreateDefaultPalette()) {
            palette->active = 1;
        }
        view_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
        SetView3DWindow(view_);
        g_Windows.planViewWindow = view_;
    }
    // Takes down in reverse: the scene goes while its window, palettes and design still exist, and
    // the design goes last.
    ~PaletteBenchDesign() {
        FreeScene3D();
        DestroyWindow(view_);
        g_Windows = savedWindows_;
        SetView3DWindow(nullptr);
        FreeAllPalettes();
        FreeBenchDesign(&doc_);
    }
    // A copy would destroy the same window and free the same design a second time.
    PaletteBenchDesign(const PaletteBenchDesign&) = delete;
    PaletteBenchDesign& operator=(const PaletteBenchDesign&) = delete;

    Document& Design() { return doc_; }

private:
    Document doc_ = {};
    HWND view_ = nullptr;
    ShellWindows savedWindows_ = {};
};

void PaletteBarRebuildRow(BenchRun& run) {
    PaletteBenchDesign design;
    // The bar's class must exist before the window is created below, and with the same module
    // instance, because window classes are looked up by name and instance.
    RegisterBarClass("PaletteBarClass", PaletteBarClassWndProc);
    RegisterBarClass("PaletteDividerClass", PaletteDividerClassWndProc);
    RegisterBarClass("PaletteEntryClass", PaletteEntryClassWndProc);
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    char* savedFolder = g_App.sharedDataFolder;
    // The global now points into this function's stack, so it must be put back before returning.
    g_App.sharedDataFolder = folder;
    HWND host = CreateWindowExA(0, "STATIC", "pane", WS_POPUP | WS_VISIBLE, 0, 0, 300, 700, nullptr, nullptr,
                                nullptr, nullptr);
    HWND bar = CreateWindowExA(0, "PaletteBarClass", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 115, 650, host,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    g_Windows.paletteBarWindow = bar;
    run.Time([] { RebuildPaletteBar(); });
    run.Note("150 swatches and 15 dividers");
    // Cleared before the host is destroyed, so the global doesn't keep a dead handle; destroying
    // the host also destroys the bar, its child.
    g_Windows.paletteBarWindow = nullptr;
    DestroyWindow(host);
    g_App.sharedDataFolder = savedFolder;
}
BENCH_ROW("palette bar rebuild", PaletteBarRebuildRow);

void ReapplyPaletteRow(BenchRun& run) {
    PaletteBenchDesign design;
    // Every tenth object refers to one of the first ten entries, which hold library textures.
    for (int32_t id = 1; id <= 10; id++) {
        PaletteEntry texture = {};
        texture.kind = kPaletteEntryTexture;
        // Entries 1 to 10 get the texture ids 1501 to 1510.
        texture.textureId = 1500 + id;
        texture.scaleX = texture.scaleY = 100;
        SetPaletteEntry(id, &texture);
    }
    int referring = 0, n = 0;
    for (Layer* floor = design.Design().firstLayer; floor; floor = floor->Next) {
        // `n` runs on from floor to floor, so every tenth object is counted over the whole design
        // and not anew on each floor.
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next, n++) {
            if (n % 10 == 0) {
                // A reference to entry `id` is stored as -(1000 + id). Object 0 gets -1001, object
                // 30 gets -1004, object 90 gets -1010, and object 100 starts again at -1001, so
                // the ten entries are used in turn.
                obj->Material2 = -(1000 + 1 + n / 10 % 10);
                referring++;
            }
        }
    }
    // Built after the materials are set, so that the records come from objects that already refer
    // to the palette.
    Rebuild3DScene();
    // With no records the timing would measure nothing useful. Returning here is enough, as the
    // design's destructor does the clean-up.
    if (!g_Scene.firstRecord) {
        run.Fail("the scene holds no records");
        return;
    }
    run.Time([] { ReapplyActivePalette(); });
    char note[64];
    snprintf(note, sizeof note, "%d objects, %d referring", kDesignObjects, referring);
    run.Note(note);
}
BENCH_ROW("reapply active palette (3,000 objects)", ReapplyPaletteRow);

} // namespace
