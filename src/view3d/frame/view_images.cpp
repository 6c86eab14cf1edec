// The 3D view printed and saved as a picture.
#include "view3d/frame/view_images.h"

#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/view_window.h"

namespace {

// Takes the picture in the 3D view, freshly rendered or as it stands, writes it to a bitmap file,
// and for printing hands that file on. The two rendering entry points put temporary frame settings
// in a CaptureFrameScope, redraw, and let the scope end before CaptureToFile reads the frame, so
// the design has its own settings back by the time a message can appear. The third entry point
// captures without rendering.
DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// Callers fetch the settings before this test and use the pointer only after it passes, since it
// also covers a missing document or missing settings.
bool WindowsReady() {
    return View3DWindow() && Pane3DWindow() && FrameWindow() && PlanViewWindow() &&
           g_App.programFolder && CurrentSettings();
}

void ShowImageMessage(const char* text, const char* caption) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), GetLocalizedString(caption), MB_OK | MB_TASKMODAL);
}

// The design's settings a capture frame changes, put back however the frame ends.
class CaptureFrameScope {
public:
    // Only these three values are remembered. The destructor sets printCapture and antialias to 0
    // whatever they were before, so a scope must not be opened inside a frame that still needs
    // either of them.
    explicit CaptureFrameScope(DesignSettings* s)
        : s_(s), passes_(s->ImageQuality), finalSwitch_(g_Frame.finalRenderSwitch), finalQuality_(s->ImageExportFlag) {}
    ~CaptureFrameScope() {
        s_->ImageExportFlag = finalQuality_;
        g_Frame.printCapture = 0;
        g_Frame.antialias = 0;
        s_->ImageQuality = passes_;
        g_Frame.finalRenderSwitch = finalSwitch_;
    }
    // A copy would run the destructor a second time and put the old values back over later
    // changes.
    CaptureFrameScope(const CaptureFrameScope&) = delete;
    CaptureFrameScope& operator=(const CaptureFrameScope&) = delete;

private:
    DesignSettings* s_;
    int32_t passes_;
    int32_t finalSwitch_;
    uint8_t finalQuality_;
};

// Captures the frame shown and writes it; false after the message of what failed.
bool CaptureToFile(const char* path, const char* memoryMessage) {
    // The capture hands back two separate blocks, the header through this pointer and the pixels
    // as the result, and both are released here once the file has been written.
    BITMAPINFOHEADER* header = nullptr;
    uint8_t* pixels = Capture3DFrame(&header);
    if (!pixels) {
        ShowImageMessage(memoryMessage, g_App.messageCaption);
        return false;
    }
    const bool written = WritePictureFile(path, header, pixels);
    FreeRecord(pixels);
    FreeRecord(header);
    return written;
}

} // namespace

void Print3DViewAtQuality(int32_t quality) {
    DesignSettings* s = CurrentSettings();
    if (!WindowsReady() || !g_App.userDataFolder) {
        return;
    }
    if (g_View3D.context) {
        CaptureFrameScope scope(s);
        g_Frame.printCapture = 1;
        // Only the two upper qualities touch the pass count: ultra-high renders with 4 passes,
        // excellent with 8. Other values leave the design's count and the final render switch as
        // they are.
        if (quality == kPrint3DUltraHigh || quality == kPrint3DExcellent) {
            g_Frame.finalRenderSwitch = 0;
            s->ImageQuality = quality == kPrint3DUltraHigh ? 4 : 8;
            if (s->ViewStateB == 0) {
                g_Frame.antialias = 1;
            }
        }
        s->ImageExportFlag = 1;
        Redraw3DView();
    }
    char path[MAX_PATH];
    // snprintf returns the length the whole path needs. A folder of 250 characters plus the 12 of
    // the file name gives 262, over the 260 of MAX_PATH, and the print is dropped without a
    // message.
    if (snprintf(path, sizeof path, "%s%s", g_App.userDataFolder, kPrint3DFileName) >= (int)sizeof path) {
        return;
    }
    if (!CaptureToFile(path,
                       "A memory error occurred while attempting to print the 3D Ombrel image.  Please make sure "
                       "enough memory is available to print the 3D Ombrel image.")) {
        return;
    }
    if (!PrintBitmapFile(path)) {
        ShowImageMessage("An error occurred while attempting to print the 3D Ombrel image.  Please make sure your "
                         "software was properly installed and enough memory is available.",
                         "3D Print Manager Cannot Open");
    }
}

void Render3DViewToBmpFile(const char* path) {
    DesignSettings* s = CurrentSettings();
    if (!WindowsReady() || !path) {
        return;
    }
    SetWindowPos(Pane3DWindow(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    BringWindowToTop(Pane3DWindow());
    if (g_View3D.context) {
        CaptureFrameScope scope(s);
        if (s->ViewStateB == 0) {
            g_Frame.antialias = 1;
        }
        s->ImageExportFlag = 1;
        g_Frame.finalRenderSwitch = 0;
        // Cleared just before the redraw, because ESC sets it during a frame and an old
        // cancellation would otherwise stop this save.
        g_Frame.captureCancelled = 0;
        Redraw3DView();
    }
    if (g_Frame.captureCancelled) {
        return;
    }
    CaptureToFile(path, "A memory error occurred while attempting to save the 3D Ombrel image.  Please make sure "
                        "enough memory is available to save the 3D Ombrel image.");
    SetWindowPos(Pane3DWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Save3DViewToBmpFile(const char* path) {
    if (!WindowsReady() || !path) {
        return;
    }
    CaptureToFile(path, "A memory error occurred while attempting to save the 3D Ombrel image.  Please make sure "
                        "enough memory is available to save the 3D Ombrel image.");
}
