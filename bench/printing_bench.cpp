// Rows of printing and picture output: a fitted page of the 5,000-object design drawn on a
// metafile, a to-scale print preview of 12 tiles, and a 1920 x 1080 picture written as PNG.
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "design_generator.h"
#include "content/images/gdiplus_images.h"
#include "content/images/gdiplus_session.h"
#include "exchange/plan_printing.h"
#include "content/printing/print_dialog.h"
#include "exchange/print_preview.h"

namespace {

// A spooler that takes every document and page, as the metafile behind it takes no document.
int TakeDocument(HDC, const DOCINFOA*) {
    return 1;
}
int TakePage(HDC) {
    return 1;
}
const PrintSpooler kTakingSpooler = {TakeDocument, TakePage, TakePage, TakePage};

// The projection and spooler the rows change, put back after them.
class PrintRowScope {
public:
    PrintRowScope() : projection_(g_ViewProjection), spooler_(SetPrintSpooler(&kTakingSpooler)) {
        g_ViewProjection = InitialViewProjection();
    }
    ~PrintRowScope() {
        g_ViewProjection = projection_;
        SetPrintSpooler(spooler_);
    }
    PrintRowScope(const PrintRowScope&) = delete;
    PrintRowScope& operator=(const PrintRowScope&) = delete;

private:
    ViewProjection projection_;
    const PrintSpooler* spooler_;
};

// The generated objects belong to no plan; on paper only the objects of the plans shown print.
void ShowInFloorPlan(Document& doc) {
    constexpr uint32_t kFloorPlanBit = 0x2;
    doc.settings->VisiblePlans |= kFloorPlanBit;
    doc.settings->PlanZoom = 1.0f;
    for (Layer* floor = doc.firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            obj->PlanBits = kFloorPlanBit;
        }
    }
}

void FittedPageOnMetafileRow(BenchRun& run) {
    GeneratedDesign design(5000);
    ShowInFloorPlan(design.Design());
    PrintRowScope scope;
    run.Note("5,000 objects, one fitted page, measured and drawn");
    run.Time([] { PrintPlanFitToPageOnDC(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)); });
}
BENCH_ROW("print: fitted page on a metafile", FittedPageOnMetafileRow);

// A 600 dots-per-inch sheet sized so that the design's extent takes 4 x 3 tiles at its scale.
PrinterSheet g_sheet;
bool BenchSheet(HDC, PrinterSheet* sheet) {
    *sheet = g_sheet;
    return true;
}
HDC BenchPrinter() {
    return CreateCompatibleDC(nullptr);
}

void TwelveTilePreviewRow(BenchRun& run) {
    GeneratedDesign design(5000);
    ShowInFloorPlan(design.Design());
    PrintRowScope scope;
    float extent[4];
    MeasurePrintExtent(extent);
    const DesignSettings* s = design.Design().settings;
    const float factor = PrintFactorOfScaleCode(s->PrintScale, s->UnitSystem);
    const float pointsAcross = (extent[kPrintRight] - extent[kPrintLeft]) * factor / 3.5f;
    const float pointsDown = (extent[kPrintBottom] - extent[kPrintTop]) * factor / 2.5f;
    g_sheet = {(int)(pointsAcross / 72.0f * 600.0f), (int)(pointsDown / 72.0f * 600.0f), 600, 600, 100, 100};
    PrinterSheetHook previousSheet = SetPrinterSheetHook(BenchSheet);
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    HDC printer = BenchPrinter();
    const RECT area = {0, 0, 800, 600};
    run.Time([&] { BuildScalePreview(printer, window, &area); });
    run.Note(std::to_string(g_previewPages.columns) + " x " + std::to_string(g_previewPages.rows) +
             " tiles of 5,000 objects in 800 x 600");
    FreePreviewPages();
    DeleteDC(printer);
    DestroyWindow(window);
    SetPrinterSheetHook(previousSheet);
}
BENCH_ROW("print: to-scale preview of 12 tiles", TwelveTilePreviewRow);

void PngOfFullHdRow(BenchRun& run) {
    constexpr int kWidth = 1920, kHeight = 1080;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string source = std::string(temp) + "domivo_bench_picture.bmp";
    const std::string target = std::string(temp) + "domivo_bench_picture.png";
    // A rendered view's working bitmap: 24-bit, a smooth sky over a textured ground.
    const int stride = (kWidth * 3 + 3) & ~3;
    std::vector<uint8_t> bytes(54 + (size_t)stride * kHeight);
    BITMAPFILEHEADER file = {0x4D42, (DWORD)bytes.size(), 0, 0, 54};
    BITMAPINFOHEADER info = {sizeof info, kWidth, kHeight, 1, 24, BI_RGB, (DWORD)(stride * kHeight), 0, 0, 0, 0};
    memcpy(&bytes[0], &file, sizeof file);
    memcpy(&bytes[14], &info, sizeof info);
    for (int y = 0; y < kHeight; y++) {
        uint8_t* row = &bytes[54 + (size_t)y * stride];
        for (int x = 0; x < kWidth; x++) {
            const bool sky = y > kHeight / 2;
            row[3 * x] = sky ? (uint8_t)(150 + y * 100 / kHeight) : (uint8_t)((x * 7 + y * 13) % 60);
            row[3 * x + 1] = sky ? (uint8_t)(120 + y * 60 / kHeight) : (uint8_t)(90 + (x ^ y) % 70);
            row[3 * x + 2] = sky ? (uint8_t)(90 + y * 40 / kHeight) : (uint8_t)(40 + (x * y) % 50);
        }
    }
    HANDLE out = CreateFileA(source.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(out, bytes.data(), (DWORD)bytes.size(), &written, nullptr);
    CloseHandle(out);
    StartGdiplus();
    bool saved = true;
    run.Note("1920 x 1080 24-bit bitmap converted to PNG");
    run.Time([&] { saved = SaveImageAs(source.c_str(), target.c_str(), 2) && saved; });
    if (!saved) {
        run.Fail("the PNG was not written");
    }
    StopGdiplus();
    DeleteFileA(source.c_str());
    DeleteFileA(target.c_str());
}
BENCH_ROW("picture: 1920 x 1080 PNG written", PngOfFullHdRow);

} // namespace
