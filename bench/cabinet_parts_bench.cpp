// Rows of cabinets built of their parts: a kitchen of 40 cabinets of every style refitted after an
// edit, and a large design holding 200 of them opened, each built again from its record.
#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "design_generator.h"
#include "io/design_files.h"
#include "shell/shell_windows.h"

namespace {

// Every style the cabinet tools make, as chosen.
constexpr int32_t kStyles[] = {4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009,
                               4010, 4011, 4012, 4015, 4016, 4017, 4018, 4019, 4031, 4032,
                               4033, 4034, 4035, 4036, 4037, 4038, 4039, 4040};
constexpr int kStyleCount = sizeof kStyles / sizeof kStyles[0];
constexpr int kKitchenCabinets = 40;
constexpr int kLargeDesignCabinets = 200;
constexpr int kLargeDesignObjects = 5000;
constexpr int kCabinetsPerRow = 20;

std::string InstalledLibrary() {
    char common[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common);
    return std::string(common) + "\\Quarn Software\\Domivo 15.0";
}

// The installed library as the library folder and a plan view for its object files to be read
// into (appliance models and pulls), put back when the row ends.
class KitchenLibrary {
  public:
    KitchenLibrary()
        : root_(InstalledLibrary()), keptLibrary_(g_App.sharedDataFolder),
          keptView_(g_Windows.planViewWindow) {
        g_App.sharedDataFolder = &root_[0];
        g_Windows.planViewWindow =
            CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    ~KitchenLibrary() {
        DestroyWindow(g_Windows.planViewWindow);
        g_Windows.planViewWindow = keptView_;
        g_App.sharedDataFolder = keptLibrary_;
    }

  private:
    std::string root_;
    char* keptLibrary_;
    HWND keptView_;
};

// `count` free-standing cabinets of the styles in turn, in rows of 20 a yard apart, each made by
// the Cabinet tool's calls, added to the floor.
std::vector<PlanObject*> AddKitchen(Layer* floor, int count) {
    const DesignSettings* settings = g_App.currentDocument->settings;
    const float halfWidth = PlanUnitsToDisplay(24.0f, settings, false),
                halfDepth = PlanUnitsToDisplay(15.0f, settings, false);
    const float spacing = PlanUnitsToDisplay(60.0f, settings, false);
    std::vector<PlanObject*> kitchen;
    for (int i = 0; i < count; i++) {
        PlanObject* cabinet =
            CreatePlanObject(ObjectKind::IslandCabinet, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                             0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
        cabinet->Subkind = kSubkindCabinetGroup;
        cabinet->PlanBits = 2;
        const float x = (float)(i % kCabinetsPerRow) * spacing, y = (float)(i / kCabinetsPerRow) * spacing;
        const float corners[4][2] = {{x - halfWidth, y + halfDepth},
                                     {x + halfWidth, y + halfDepth},
                                     {x + halfWidth, y - halfDepth},
                                     {x - halfWidth, y - halfDepth}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, cabinet),
                            cabinet);
        }
        CreateCabinet(cabinet, x, y, 0.0f, kStyles[i % kStyleCount], 0, 0);
        RegenerateCabinet(cabinet);
        AddObjectToLayer(cabinet, floor);
        kitchen.push_back(cabinet);
    }
    return kitchen;
}

int CountParts(const std::vector<PlanObject*>& kitchen) {
    int parts = 0;
    for (const PlanObject* cabinet : kitchen) {
        for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
            parts++;
        }
    }
    return parts;
}

void RegenerateKitchenRow(BenchRun& run) {
    Document doc = {};
    CreateBenchDesign(&doc, 0);
    {
        KitchenLibrary library;
        const std::vector<PlanObject*> kitchen = AddKitchen(doc.activeLayer, kKitchenCabinets);
        run.Note(std::to_string(kKitchenCabinets) + " cabinets, " + std::to_string(CountParts(kitchen)) +
                 " parts");
        run.Time([&] {
            for (PlanObject* cabinet : kitchen) {
                RegenerateCabinet(cabinet);
            }
        });
    }
    FreeBenchDesign(&doc);
}
BENCH_ROW("cabinets: RegenerateCabinet of a 40-cabinet kitchen of every style", RegenerateKitchenRow);

// A message box in the middle of a timed run is a failure, never a wait.
std::string g_Message;
int RefuseMessageBox(HWND, const char* text, const char*, UINT) {
    g_Message = text ? text : "";
    return IDCANCEL;
}

void OpenDesignWithCabinetsRow(BenchRun& run) {
    const MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    {
        GeneratedDesign design(kLargeDesignObjects);
        KitchenLibrary library;
        AddKitchen(FindLayerByName(kFirstFloorName), kLargeDesignCabinets);
        const std::string path = design.Folder() + "\\Kitchen.QRO";
        if (!SaveDesignFile(path.c_str())) {
            run.Fail("the design was not saved: " + g_Message);
        }
        run.Note(std::to_string(kLargeDesignObjects) + " objects and " +
                 std::to_string(kLargeDesignCabinets) + " cabinets");
        run.Time([&] {
            if (!LoadDesignFile(path.c_str())) {
                run.Fail("the design did not open: " + g_Message);
            }
        });
    }
    SetMessageBoxHook(previous);
}
BENCH_ROW("design file: open the large design with 200 cabinets", OpenDesignWithCabinetsRow);

} // namespace
