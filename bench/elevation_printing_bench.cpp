// The sample house's front elevation printed fitted to one page at Low quality onto a metafile:
// every tile rendered in the 3D window's size, composed with its dimensions and stretched onto the
// page. It must stay within 10 s, the wait a user accepts for a print to reach the spooler.
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "exchange/elevation_output.h"
#include "content/printing/print_dialog.h"
#include "frame_bench_view.h"
#include "sample_plans/sample_plans.h"
#include "view3d/window/elevation_windows.h"

namespace {

constexpr double kLimitMs = 10000.0;

// A spooler that takes every page, as the metafile behind it takes no document.
int TakeDocument(HDC, const DOCINFOA*) {
    return 1;
}
int TakePage(HDC) {
    return 1;
}
const PrintSpooler kTakingSpooler = {TakeDocument, TakePage, TakePage, TakePage};

void FittedElevationOnMetafileRow(BenchRun& run) {
    FrameBenchView view(
        kWidth, kHeight,
        [](Document* doc) {
            BuildSampleHouse();
            doc->settings->ElevationViewShown = 1;
        },
        0);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    SetElevationDirection(IDM_3D_FRONT_VIEW);
    view.Paint(true);
    const PrintSpooler* previous = SetPrintSpooler(&kTakingSpooler);
    const float quality = g_elevationPrintQuality;
    g_elevationPrintQuality = 5.0f;
    const uint32_t before = g_View3D.framesRendered;
    bool printed = true;
    run.Time([&printed] {
        HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        printed = PrintElevationCopy(metafile, kElevationFitToPage) && printed;
        DeleteEnhMetaFile(CloseEnhMetaFile(metafile));
    });
    const uint32_t frames = g_View3D.framesRendered - before;
    g_elevationPrintQuality = quality;
    SetPrintSpooler(previous);
    if (!printed) {
        run.Fail("a page was refused or nothing was printed");
    } else if (run.MedianMs() > kLimitMs) {
        run.Fail("over the 10 s limit");
    }
    run.Note(std::to_string(run.Runs() > 0 ? frames / (run.Runs() + 1) : 0) + " tiles per copy; the sample house, " +
             view.Note());
}
BENCH_ROW("elevation: fit-to-page printing of the house sample at Low quality onto an EMF",
          FittedElevationOnMetafileRow);

} // namespace
