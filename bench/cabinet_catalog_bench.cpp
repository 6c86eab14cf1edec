// Rows of a new cabinet's definition: read from the installed library's cabinet catalog and
// brought into range, for every style the cabinet tools make.
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "bench_design.h"
#include "bench_harness.h"
#include "building/cabinets/cabinet_catalog.h"
#include "building/cabinets/cabinet_dimensions.h"
#include "core/app/app_state.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "shell/shell_windows.h"

namespace {

// Times the two steps that give a cabinet its dimensions: reading the definition for a base and
// chosen style, and clamping the record. Each row first sets up a CatalogDesign, which makes an
// empty design current and points the shared data folder at the installed library, then puts the
// application state back when the row returns. Records read in a row are freed there too, so
// repeated runs do not pile up memory.
struct Style {
    int16_t base;
    int16_t chosen;
};

// Every base style with each of its catalog styles.
constexpr Style kStyles[] = {
    {4000, 0}, {4001, 0}, {4002, 0}, {4003, 0}, {4004, 0}, {4005, 0}, {4006, 4006}, {4007, 4007},
    {4000, 4008}, {4001, 4009}, {4000, 4010}, {4000, 4011}, {4004, 4012}, {4005, 4015}, {4005, 4016},
    {4000, 4017}, {4004, 4018}, {4019, 0}, {4000, 4031}, {4000, 4032}, {4000, 4033}, {4000, 4034},
    {4000, 4035}, {4000, 4036}, {4000, 4037}, {4000, 4038}, {4000, 4039}, {4003, 4040},
};
// Counted from the table, 28 pairs at present; it also sizes the record arrays of the clamping
// row, so a new style needs only a new entry.
constexpr int kStyleCount = sizeof kStyles / sizeof kStyles[0];

// A design over the installed library, put back when the row ends.
class CatalogDesign {
public:
    // The state is copied before CreateBenchDesign changes the current document.
    CatalogDesign() : savedApp_(g_App) {
        char common[MAX_PATH] = "";
        SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common);
        root_ = std::string(common) + "\\Quarn Software\\Domivo 15.0";
        CreateBenchDesign(&doc_, 0);
        // This points into root_'s own buffer, so root_ must stay unchanged for as long as the
        // design is in use.
        g_App.sharedDataFolder = &root_[0];
    }
    ~CatalogDesign() {
        // FreeBenchDesign leaves no document current, so the saved state is restored after it.
        // That also drops the pointer into root_ before the string is destroyed.
        FreeBenchDesign(&doc_);
        g_App = savedApp_;
    }
    bool HasCatalog() const { return GetFileAttributesA((root_ + "\\CabinetCat.ini").c_str()) != INVALID_FILE_ATTRIBUTES; }

private:
    AppState savedApp_;
    std::string root_;
    Document doc_ = {};
};

void ReadEveryStyleRow(BenchRun& run) {
    CatalogDesign design;
    if (!design.HasCatalog()) {
        run.Fail("no CabinetCat.ini in the installed library");
        return;
    }
    run.Note(std::to_string(kStyleCount) + " styles; divide for one");
    run.Time([] {
        for (const Style& style : kStyles) {
            // Freeing is part of the timed work, as each record is released before the next style
            // is read.
            FreeCabinetRecord(ReadCabinetDefinition(style.base, style.chosen, false));
        }
    });
}
BENCH_ROW("cabinets: ReadCabinetDefinition of every style", ReadEveryStyleRow);

void ReadFullCabinetRow(BenchRun& run) {
    CatalogDesign design;
    run.Time([] { FreeCabinetRecord(ReadCabinetDefinition(4002, 0, false)); });
}
BENCH_ROW("cabinets: ReadCabinetDefinition of a full cabinet", ReadFullCabinetRow);

// The slowest style: the three-drawer cabinet reads its outdoor pull from the library as well.
void ReadThreeDrawerCabinetRow(BenchRun& run) {
    CatalogDesign design;
    const HWND kept = g_Windows.planViewWindow;
    // The object reader wants a plan view to read into.
    g_Windows.planViewWindow = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                               nullptr);
    // An untimed probe checks that the pull really loads. If it does not, Fail makes the Time call
    // below return at once, so no figure is shown for a cabinet without its pull.
    CabinetRecord* probe = ReadCabinetDefinition(4000, 4035, false);
    if (!probe || !probe->drawerHardware || !probe->drawerHardware->FirstChild) {
        run.Fail("the outdoor pull was not read");
    }
    FreeCabinetRecord(probe);
    run.Time([] { FreeCabinetRecord(ReadCabinetDefinition(4000, 4035, false)); });
    // The temporary window is destroyed before the kept handle overwrites the only reference to
    // it.
    DestroyWindow(g_Windows.planViewWindow);
    g_Windows.planViewWindow = kept;
}
BENCH_ROW("cabinets: ReadCabinetDefinition of the three-drawer cabinet and its pull", ReadThreeDrawerCabinetRow);

void ClampEveryStyleRow(BenchRun& run) {
    CatalogDesign design;
    CabinetRecord records[kStyleCount];
    for (int i = 0; i < kStyleCount; i++) {
        CabinetRecord* read = ReadCabinetDefinition(kStyles[i].base, kStyles[i].chosen, false);
        // A style that could not be read gets a zeroed record, so every slot can still be clamped.
        records[i] = read ? *read : CabinetRecord{};
        // The copy is shallow and its source is freed below, so the hardware pointers are cleared
        // to keep them from outliving that record.
        records[i].doorHardware = records[i].drawerHardware = records[i].topDoorHardware = nullptr;
        records[i].baseStyle = kStyles[i].base;
        records[i].subStyle = kStyles[i].chosen;
        FreeCabinetRecord(read);
    }
    CabinetRecord working[kStyleCount];
    run.Note(std::to_string(kStyleCount) + " styles; divide for one");
    // Clamping changes the records in place, so fresh copies are laid out, untimed, before each
    // run; otherwise later runs would time values already in range.
    run.Time([&] { std::copy(records, records + kStyleCount, working); },
             [&] {
                 for (CabinetRecord& record : working) {
                     ClampCabinetDimensions(&record);
                 }
             });
}
BENCH_ROW("cabinets: ClampCabinetDimensions of every style", ClampEveryStyleRow);

} // namespace
