// The trace image: its working BMP, its drawing and the question after a picture went missing.
#include "plan/view/trace_image.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_images.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/win32/message_box.h"
#include "io/content_files.h"
#include "plan/drawing/bitmap_pictures.h"
#include "plan/drawing/plan_primitives.h"

namespace {


// A failed picture waits here for its question, which must not be asked inside a paint: a modal
// box would let the plan paint again and replace the buffer that paint is drawing into.
bool g_questionPending = false;

// Null when no document is open, which both drawing functions treat as nothing to draw.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

int Whole(float value) {
    return RoundToDevice(value);
}

void ForgetTraceImage(DesignSettings* s) {
    s->DrevelImagePath[0] = '\0';
    s->ShowDrevelImage = 0;
    s->DrevelImageScale[0] = 1.0f;
    s->DrevelImageScale[1] = 1.0f;
}

} // namespace

void PaintTraceImage(HDC dc) {
    DesignSettings* s = Settings();
    if (!dc || !s || !s->ShowDrevelImage || !s->DrevelImagePath[0]) {
        return;
    }
    // The last converted name is kept across paints, so the slow conversion runs when the name
    // changes and not on every repaint.
    if (strncmp(s->DrevelImagePath, g_App.lastTraceImageName, sizeof g_App.lastTraceImageName) != 0) {
        char source[MAX_PATH];
        // Resolving works in the buffer it is given, so it gets a copy and the design keeps the
        // name as it was stored.
        lstrcpynA(source, s->DrevelImagePath, sizeof source);
        ResolveContentFile(source, sizeof source);
        if (!SaveImageAs(source, g_App.traceImagePath, kSaveImageBmp)) {
            // With the working file gone, the load in DrawTraceImage fails, and that failure is
            // what leads to the question.
            DeleteFileA(g_App.traceImagePath);
        }
        // The name is noted even after a failed conversion; otherwise each later paint with this
        // name would try to convert it again.
        lstrcpynA(g_App.lastTraceImageName, s->DrevelImagePath, sizeof g_App.lastTraceImageName);
    }
    char working[MAX_PATH];
    lstrcpynA(working, g_App.traceImagePath, sizeof working);
    ResolveContentFile(working, sizeof working);
    DrawTraceImage(PlanViewWindow(), dc, working);
}

void DrawTraceImage(HWND, HDC dc, const char* path) {
    DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    int width = 0, height = 0;
    // The order matters: the block must exist before the file is loaded into it, and the size can
    // be read only after the load. The first failure skips the rest.
    if (!AllocatePictureBlock() || !LoadBitmapFile(nullptr, path) || !LoadedPictureSize(&width, &height, nullptr)) {
        FreePictureBlock();
        // Clearing the name and the show flag makes the next PaintTraceImage return early, so one
        // missing picture does not raise the question at every repaint.
        ForgetTraceImage(s);
        g_questionPending = true;
        if (HWND view = PlanViewWindow()) {
            // Posted rather than sent: a sent message would run the question inside this paint.
            PostMessageA(view, kTraceImageQuestionMessage, 0, 0);
        }
        return;
    }
    const float scaledWidth = ScaleFloatByPrintScale(width * s->DrevelImageScale[0]);
    const float scaledHeight = ScaleFloatByPrintScale(height * s->DrevelImageScale[1]);
    float origin[2];
    ProjectPlanPoint(0.0f, 0.0f, 0.0f, false, origin);
    // Half the drawn size is taken off the projected origin to centre the picture: an origin at
    // 300 and a width of 200 give a left edge of 200.
    const int left = Whole(origin[0]) - Whole(scaledWidth / 2.0f);
    const int top = Whole(origin[1]) - Whole(scaledHeight / 2.0f);
    DrawLoadedPicture(dc, left, top, Whole(scaledWidth), Whole(scaledHeight), false);
    FreePictureBlock();
}

void AskMissingTraceImage() {
    if (!g_questionPending) {
        return;
    }
    // Cleared before the box opens, because the box runs its own message loop and a second
    // question message arriving meanwhile must find nothing pending.
    g_questionPending = false;
    const char* question =
        "The Drevel image file associated with this design was not found.  The file was either deleted or has been "
        "moved to a different directory location.  Would you like to load a new Drevel image file?";
    if (ShowMessageBox(nullptr, question, g_App.messageCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES) {
        if (HWND frame = FrameWindow()) {
            PostMessageA(frame, WM_COMMAND, IDM_DESIGN_DREVEL_PROPERTIES, 0);
        }
    }
}
