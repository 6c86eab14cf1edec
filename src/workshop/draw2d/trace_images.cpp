// The trace pictures behind the 2D views: which one a view shows, where it lands, and the one
// picture kept read.
#include "workshop/draw2d/trace_images.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/language.h"
#include "core/win32/bitmap_files.h"
#include "core/win32/message_box.h"
#include "io/content_files.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// The picture last read, as rows the screen takes (blue, green, red, each row padded to four
// bytes, bottom row first), and the path it was read from; an empty path reads again.
struct KeptPicture {
    // The path as the settings name it, before ResolveContentFile changes it, so it can be
    // compared directly with the next path asked for.
    std::string source;
    BITMAPINFOHEADER header;
    std::vector<uint8_t> rows;
    // False after a failed or forgotten read; the header may then still describe an earlier
    // picture and must not be used.
    bool read;
};
KeptPicture g_kept = {};
int g_reads = 0;

bool ReadPicture(const char* path) {
    // Counts attempts, so a missing or unreadable file raises the number too.
    g_reads++;
    // The path is stored before anything can fail. A path that did not read therefore also counts
    // as the kept one, and KeepTracePicture does not go to the disk again for it on each paint.
    g_kept.source = path;
    g_kept.read = false;
    g_kept.rows.clear();
    char resolved[MAX_PATH];
    lstrcpynA(resolved, path, sizeof resolved);
    ResolveContentFile(resolved, sizeof resolved);
    // A missing file is the common failure (a moved picture); the reader would report it in a box
    // of its own before the question that offers another picture.
    if (GetFileAttributesA(resolved) == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    TextureImage* image = LoadDibSectionAnsi(resolved);
    if (!image) {
        return false;
    }
    const int width = image->Width, height = image->Height;
    // Rounds the row length up to a multiple of four, as GDI requires: 5 pixels take 15 bytes and
    // get a stride of 16, while 4 pixels take 12 and stay at 12.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    g_kept.rows.assign(stride * height, 0);
    for (int y = 0; y < height; y++) {
        // The loaded rows follow each other without padding, red first. Each is copied to its
        // padded place with red and blue exchanged, and the padding bytes stay 0 from the assign
        // above.
        const uint8_t* from = image->Pixels + static_cast<size_t>(y) * width * 3;
        uint8_t* to = g_kept.rows.data() + y * stride;
        for (int x = 0; x < width; x++) {
            to[x * 3 + 0] = from[x * 3 + 2];
            to[x * 3 + 1] = from[x * 3 + 1];
            to[x * 3 + 2] = from[x * 3 + 0];
        }
    }
    FreeTextureImage(image);
    g_kept.header = {};
    g_kept.header.biSize = sizeof g_kept.header;
    g_kept.header.biWidth = width;
    // A positive height tells GDI that the first row is the bottom one, so the rows are kept in
    // the order the loader gives them.
    g_kept.header.biHeight = height;
    g_kept.header.biPlanes = 1;
    g_kept.header.biBitCount = 24;
    g_kept.header.biCompression = BI_RGB;
    g_kept.read = width > 0 && height > 0;
    return g_kept.read;
}

void AskForAnotherPicture() {
    const char* question =
        "The Drevel image file associated with this design was not found.  The file was either deleted or has been "
        "moved to a different directory location.  Would you like to load a new Trace image file?";
    if (ShowMessageBox(nullptr, GetLocalizedString(question), g_Workshop.AppCaption,
                       MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES &&
        g_Workshop.frameWindow) {
        // Posted, not sent: the question is asked from within painting, and the dialog should open
        // only after that paint has returned.
        PostMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_IMAGE_TRACE_PROPERTIES, 0);
    }
}

} // namespace

int TraceDrawTypeOfView(int16_t viewId) {
    switch (viewId) {
    case kViewTop:
        return kTraceFloor;
    case kViewFront:
        return kTraceFront;
    case kViewLeft:
        return kTraceSide;
    default:
        return 0;
    }
}

// A draw type is not itself an index: the floor is draw type 2 but index 0. Callers must check for
// -1 before using the result.
int TraceVisibleIndex(int drawType) {
    switch (drawType) {
    case kTraceFloor:
        return 0;
    case kTraceFront:
        return 1;
    case kTraceSide:
        return 2;
    default:
        return -1;
    }
}

// The result points into the settings record, so it is good only as long as that record is.
const char* TracePicturePath(const DesignSettings* s, int drawType) {
    if (!s) {
        return nullptr;
    }
    switch (drawType) {
    case kTraceFloor:
        return s->traceImagePathFloor;
    case kTraceFront:
        return s->traceImagePathFront;
    case kTraceSide:
        return s->traceImagePathSide;
    default:
        return nullptr;
    }
}

// Gives 0 by 0 without settings or for a draw type without a picture, which TracePictureRect then
// rejects by its size test.
void TracePictureSize(const DesignSettings* s, int drawType, float* width, float* height) {
    const int index = TraceVisibleIndex(drawType);
    *width = s && index >= 0 ? s->traceImageSize[index * 2] : 0.0f;
    *height = s && index >= 0 ? s->traceImageSize[index * 2 + 1] : 0.0f;
}

bool TracePictureRect(const DesignSettings* s, int drawType, RECT* rect) {
    float width = 0.0f, height = 0.0f;
    TracePictureSize(s, drawType, &width, &height);
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (!s || !rect || !(width > 0.0f) || !(height > 0.0f)) {
        return false;
    }
    const float w = PlanUnitsToDisplay(width, s, false);
    const float h = PlanUnitsToDisplay(height, s, false);
    // Two opposite corners in points; up is toward negative y.
    float first[3] = {0.0f, 0.0f, 0.0f};
    float second[3] = {0.0f, 0.0f, 0.0f};
    switch (drawType) {
    case kTraceFloor:
        first[0] = -w / 2.0f, first[2] = -h / 2.0f;
        second[0] = w / 2.0f, second[2] = h / 2.0f;
        break;
    case kTraceFront:
        // The picture stands on y = 0 and reaches up to -h: with w 200 and h 100 the corners are
        // (-100, -100, 0) and (100, 0, 0).
        first[0] = -w / 2.0f, first[1] = -h;
        second[0] = w / 2.0f;
        break;
    case kTraceSide:
        first[2] = -w / 2.0f, first[1] = -h;
        second[2] = w / 2.0f;
        break;
    default:
        return false;
    }
    if (!ProjectViewLine(first, second)) {
        return false;
    }
    // The projected corners may come out in either order, depending on the view, so the sides are
    // sorted here.
    rect->left = NearestInteger(std::min(first[0], second[0]));
    rect->top = NearestInteger(std::min(first[1], second[1]));
    rect->right = NearestInteger(std::max(first[0], second[0]));
    rect->bottom = NearestInteger(std::max(first[1], second[1]));
    // A very small picture can round to no width or height at all; that counts as nothing to draw.
    return rect->right > rect->left && rect->bottom > rect->top;
}

bool KeepTracePicture(const char* path, int* width, int* height) {
    if (!path || !path[0]) {
        return false;
    }
    if (g_kept.source != path && !ReadPicture(path)) {
        g_kept.source = path;
    }
    if (g_kept.read) {
        *width = g_kept.header.biWidth;
        *height = g_kept.header.biHeight;
    }
    return g_kept.read;
}

bool StretchKeptTracePicture(HDC dc, const RECT& r) {
    if (!dc || !g_kept.read) {
        return false;
    }
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    POINT brushOrigin;
    // HALFTONE stretching needs the brush origin set after the mode is chosen, otherwise the brush
    // may be misaligned. Both are put back for the drawing that follows.
    SetBrushOrgEx(dc, 0, 0, &brushOrigin);
    BITMAPINFO info = {};
    info.bmiHeader = g_kept.header;
    StretchDIBits(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, g_kept.header.biWidth,
                  g_kept.header.biHeight, g_kept.rows.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    SetBrushOrgEx(dc, brushOrigin.x, brushOrigin.y, nullptr);
    SetStretchBltMode(dc, oldMode);
    return true;
}

bool LoadTraceImage(HWND, HDC dc, const char* path, int drawType) {
    DesignSettings* s = CurrentSettings();
    const int index = TraceVisibleIndex(drawType);
    if (!dc || !s || !path || !path[0] || index < 0) {
        return false;
    }
    int width = 0, height = 0;
    if (!KeepTracePicture(path, &width, &height)) {
        // The flag is cleared before the question: its message box runs a message loop, and a
        // repaint during it would otherwise come back here and ask again. The settings may be
        // replaced meanwhile, so `s` is not touched afterwards.
        s->traceImageVisible[index] = 0;
        AskForAnotherPicture();
        return false;
    }
    RECT r;
    return TracePictureRect(s, drawType, &r) && StretchKeptTracePicture(dc, r);
}

void DrawTraceImages(HWND window, HDC dc) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s || !CurrentDocument || g_Frame.WheelWireframeActive || s->renderStyle != 1) {
        return;
    }
    const int drawType = TraceDrawTypeOfView(GetCurrentViewId());
    const int index = TraceVisibleIndex(drawType);
    const char* path = TracePicturePath(s, drawType);
    if (index < 0 || !s->traceImageVisible[index] || !path || !path[0]) {
        return;
    }
    // The path is copied: the question may let a new design replace the settings it lives in.
    char copied[kTraceImagePathSize];
    lstrcpynA(copied, path, sizeof copied);
    LoadTraceImage(window, dc, copied, drawType);
}

int TracePictureReads() {
    return g_reads;
}

// An empty source never equals a path that KeepTracePicture accepts, so its next call has to read
// the file.
void ForgetTracePicture() {
    g_kept.source.clear();
    g_kept.rows.clear();
    g_kept.read = false;
}

} // namespace workshop
