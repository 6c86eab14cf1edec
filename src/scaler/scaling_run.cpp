// The scaling run: from the command line through the commands the program sends itself to the
// target bitmap and the broadcast that reports the end of the run.
#include "scaler/scaling_run.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "scaler/bitmap_output.h"
#include "scaler/cursor_scope.h"
#include "scaler/document.h"
#include "scaler/document_view.h"
#include "scaler/frame_window.h"
#include "scaler/image_object.h"
#include "scaler/offscreen_view.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/scene_lists.h"

namespace scaler {

namespace {

// The captions and texts here appear in message boxes only; the broadcast messages that report the
// end of a run carry no text, just their number.
constexpr char kWarningCaption[] = "Warning!";
constexpr char kSourceError[] = "Error opening file.  Make sure file exists and try again.";
constexpr char kWriteError[] = "Error writing bitmap file!";
constexpr float kRenderZoom = 0.5f;
// Neighbouring tiles are laid this many pixels apart less than the view's outer size: the view's
// border and client edge, which the rendered frame does not cover.
constexpr int32_t kTileOverlap = 6;
// Step and Show find the two child controls again by these ids, so no handles to them are kept.
constexpr int kProgressTextId = 11;
constexpr int kProgressBarId = 10;

// Copies characters up to `stop` (or the end) into the buffer; true when they all fit. Returns
// the position of the stop character, or of the end.
const char* CopyPiece(const char* from, char stop, char* buffer, size_t size, bool* fits) {
    size_t length = 0;
    *fits = true;
    while (*from && *from != stop) {
        // One place stays free for the terminator, so a 512-byte buffer takes 511 characters.
        // After that the loop keeps walking without storing, so the returned position is still the
        // stop character and the next field can be parsed.
        if (length + 1 < size) {
            buffer[length++] = *from;
        } else {
            *fits = false;
        }
        from++;
    }
    buffer[length] = '\0';
    return from;
}

// An unknown code, or the terminator of a line that ends too early, gives 0, which BeginScalerRun
// takes as no run at all.
int16_t SizeOfCode(char code) {
    switch (code) {
    case '1':
        return 50;
    case '2':
        return 128;
    case '3':
        return 256;
    case '4':
        return 512;
    default:
        return 0;
    }
}

// Posting puts the message in the queues of the top-level windows and returns at once, so a slow
// receiver cannot hold up the run.
void PostRunMessage(UINT message) {
    PostMessageA(HWND_BROADCAST, message, 0, 0);
}

// The end of a run that writes no target: "SCALER DONE" now, "SCALER ERROR" when the document
// window closes, and the frame closed.
void FailRun(HWND frame) {
    // The mark has to be set before WM_CLOSE is sent: the send returns only after the frame has
    // handled it, and the closing document reads the mark.
    g_Run.runFailed = 1;
    PostRunMessage(g_Run.doneMessage);
    if (frame && IsWindow(frame)) {
        SendMessageA(frame, WM_CLOSE, 0, 0);
    }
}

// A path that was cut to its buffer is turned down first, since the shortened text could name some
// other file. Otherwise the test is a real open for reading, closed again at once.
bool SourceCanBeOpened(const char* path) {
    if (g_Run.pathTooLong || !path) {
        return false;
    }
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

// The progress window of the tiles: a text and a bar in a small panel over the view. It is a
// child of the frame, which is never shown, so it never shows either.
class TileProgress {
public:
    explicit TileProgress(int32_t total) : total_(total) {
        HWND frame = g_Frame.frame;
        RECT view = {};
        if (g_View.view) {
            GetWindowRect(g_View.view, &view);
            // A RECT is passed as its two corner points, turned from screen into frame
            // coordinates, because a child window is placed relative to its parent.
            MapWindowPoints(nullptr, frame, (POINT*)&view, 2);
        }
        const int width = 300;
        const int height = 70;
        // Centred over the view: a view from 0 to 512 puts the left edge at (512 - 300) / 2 = 106.
        // Without a view the rectangle is all zero and the panel is centred on the frame's origin.
        const int x = view.left + (view.right - view.left - width) / 2;
        const int y = view.top + (view.bottom - view.top - height) / 2;
        window_ = CreateWindowExA(WS_EX_DLGMODALFRAME, WC_DIALOG, "Photrel", WS_CHILD | WS_CAPTION, x, y, width, height,
                                  frame, nullptr, g_Run.instance, nullptr);
        if (window_) {
            CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 6, width - 26, 16, window_,
                            (HMENU)(INT_PTR)kProgressTextId, g_Run.instance, nullptr);
            HWND bar = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 24, width - 26, 14, window_,
                                       (HMENU)(INT_PTR)kProgressBarId, g_Run.instance, nullptr);
            SendMessageA(bar, PBM_SETRANGE32, 0, total);
            SendMessageA(bar, PBM_SETSTEP, 1, 0);
        }
        // The hook therefore receives a "Tile 0" text before the first tile is rendered.
        Show(0);
    }
    ~TileProgress() {
        if (window_) {
            // Destroying the panel also destroys the text and the bar, which are its children.
            DestroyWindow(window_);
        }
    }
    TileProgress(const TileProgress&) = delete;
    TileProgress& operator=(const TileProgress&) = delete;

    // The text shows the count passed in, while the bar moves on by one by itself, so the two
    // agree only when this is called once per tile with counts rising from 1.
    void Step(int32_t count) {
        Show(count);
        SendDlgItemMessageA(window_, kProgressBarId, PBM_STEPIT, 0, 0);
    }

private:
    void Show(int32_t count) {
        char text[96];
        FormatTileProgress(count, total_, text, sizeof text);
        if (window_) {
            SetDlgItemTextA(window_, kProgressTextId, text);
        }
        if (g_Run.tileProgressHook) {
            g_Run.tileProgressHook(text);
        }
    }

    int32_t total_;
    HWND window_ = nullptr;
};

// The window origin of a device context.
POINT OriginOf(HDC dc) {
    POINT origin = {0, 0};
    GetWindowOrgEx(dc, &origin);
    return origin;
}

// Reads the N x N bitmap as a 24-bit bottom-up image and writes it to the target file.
bool WriteTarget(const char* path, HDC dc, HBITMAP bitmap, int32_t n) {
    BITMAPFILEHEADER fileHeader;
    BITMAPINFOHEADER info;
    FillBmpHeaders(n, &fileHeader, &info);
    auto* pixels = static_cast<uint8_t*>(AllocRecord((size_t)info.biSizeImage + 100, "BMP pixels"));
    if (!pixels) {
        return false;
    }
    BITMAPINFO bitmapInfo = {};
    bitmapInfo.bmiHeader = info;
    // GetDIBits returns the number of rows it copied, so anything but n counts as a failed read.
    // It needs a bitmap that is not selected into a device context; RenderTilesToBitmap takes it
    // out before calling.
    const bool read = GetDIBits(dc, bitmap, 0, (UINT)n, pixels, &bitmapInfo, DIB_RGB_COLORS) == n;
    bool written = false;
    if (read) {
        written = WriteBmpFile(path, n, pixels);
        if (written) {
            SetPhotrelWindowTitle(path);
        } else {
            ShowMessageBox(nullptr, kWriteError, kWarningCaption, MB_TASKMODAL | MB_ICONERROR);
        }
    }
    FreeRecord(pixels);
    return written;
}

} // namespace

// The line reads source*target*size, one ignored character, flag. "a.bmp*b.bmp*3*1" gives the two
// paths, size 256 and replaceBlack 1. The result is the image size, or 0 when the second star is
// missing or the size code is unknown. An overlong path does not change the result; it only sets
// pathTooLong, which SourceCanBeOpened checks later.
int16_t ParseScalerCommandLine(const char* commandLine) {
    g_Run.imageSize = 0;
    g_Run.replaceBlack = 0;
    g_Run.pathTooLong = 0;
    g_Run.sourcePath[0] = g_Run.targetPath[0] = '\0';
    if (!commandLine) {
        return 0;
    }
    strncpy(g_Run.commandLine, commandLine, sizeof g_Run.commandLine - 1);
    g_Run.commandLine[sizeof g_Run.commandLine - 1] = '\0';
    bool sourceFits = true;
    bool targetFits = true;
    const char* at = CopyPiece(commandLine, '*', g_Run.sourcePath, sizeof g_Run.sourcePath, &sourceFits);
    if (*at == '*') {
        at = CopyPiece(at + 1, '*', g_Run.targetPath, sizeof g_Run.targetPath, &targetFits);
    }
    g_Run.pathTooLong = !sourceFits || !targetFits;
    if (*at != '*') {
        return 0;
    }
    const char sizeCode = at[1];
    g_Run.imageSize = SizeOfCode(sizeCode);
    // The flag sits two characters after the size; the one between is not looked at.
    if (sizeCode && at[2] && at[3] == '1') {
        g_Run.replaceBlack = 1;
    }
    return g_Run.imageSize;
}

bool BeginScalerRun(HINSTANCE instance, const char* commandLine) {
    // This clears the whole run record, including the two message numbers and the progress hook,
    // so whatever is to last through the run must be set after this point.
    ResetScalerState();
    g_Run.instance = instance;
    DWORD length = GetCurrentDirectoryA(sizeof g_Run.workingFolder, g_Run.workingFolder);
    // A result as large as the buffer or larger is the size that would have been needed, not a
    // length, and the buffer then holds no usable path.
    if (length == 0 || length >= sizeof g_Run.workingFolder) {
        g_Run.workingFolder[0] = '\0';
        length = 0;
    }
    // A drive root such as "C:\" comes back with its backslash; it becomes "C:" so that the path
    // built below does not get two.
    if (length > 0 && g_Run.workingFolder[length - 1] == '\\') {
        g_Run.workingFolder[length - 1] = '\0';
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    if (ParseScalerCommandLine(commandLine) == 0) {
        return false;
    }
    // From here the buffer holds the exchange file's path. Parsing has already copied the source
    // and target out, so nothing is lost.
    snprintf(g_Run.commandLine, sizeof g_Run.commandLine, "%s\\PlugIns\\Photrel\\Data.QXF", g_Run.workingFolder);
    strcpy(g_Run.caption, "Quarn BMP Scaler");
    g_Run.screenWidth = (int16_t)GetSystemMetrics(SM_CXSCREEN);
    g_Run.screenHeight = (int16_t)GetSystemMetrics(SM_CYSCREEN);
    return true;
}

HWND StartScalerFrame() {
    if (!RegisterPhotrelClasses(g_Run.instance)) {
        return nullptr;
    }
    HWND frame = CreatePhotrelFrame();
    if (frame) {
        // The command is sent, not posted, so the frame has finished handling it before its handle
        // is returned.
        SendMessageA(frame, WM_COMMAND, IDM_SCALER_NEW_DOCUMENT, 0);
    }
    return frame;
}

int RunScalerMessageLoop() {
    if (g_Frame.frame) {
        UpdateWindow(g_Frame.frame);
    }
    MSG message;
    // The loop ends on WM_QUIT, for which GetMessage returns 0, and also on its error result of
    // -1. The exit code is the one given with WM_QUIT.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!g_Frame.mdiClient || !TranslateMDISysAccel(g_Frame.mdiClient, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return (int)message.wParam;
}

// A command line without a valid size ends the program with 0 before any window exists and without
// a broadcast. Otherwise the work is done in command handlers: PlaceSourcePicture loads and fits
// the picture, then sends the command for rendering and saving.
int PhotrelMain(HINSTANCE instance, const char* commandLine) {
    if (!BeginScalerRun(instance, commandLine)) {
        return 0;
    }
    if (!StartScalerFrame()) {
        return 0;
    }
    return RunScalerMessageLoop();
}

void PlaceSourcePicture(HWND frame) {
    char source[kScalerPathSize];
    strcpy(source, g_Run.sourcePath);
    PlanObject* picture = CreateImageObject();
    if (!picture) {
        FailRun(frame);
        return;
    }
    // The picture owns this copy of the path, and OpenSourceBitmap reads the path from here, so it
    // must be set before that call.
    picture->ownedData = CopyPaddedText(source, "PicturePath");
    strcpy(g_Run.imagePath, source);
    SetPhotrelWindowTitle(source);
    OpenSourceBitmap(picture, CurrentSettings());
    // OpenSourceBitmap may have failed the run and closed the frame, so both are checked again,
    // and the picture pointer is not used after that call.
    if (!g_Run.runFailed && IsWindow(frame)) {
        SendMessageA(frame, WM_COMMAND, IDM_SCALER_RENDER_AND_SAVE, 0);
    }
}

void RenderAndSaveCommand(HWND frame) {
    DesignSettings* settings = CurrentSettings();
    if (!settings || !frame) {
        return;
    }
    strcpy(g_Run.imagePath, g_Run.targetPath);
    bool written = false;
    {
        CursorScope wait(IDC_WAIT);
        ClearPointMarks(0);
        settings->PlanZoom = kRenderZoom;
        ResetDocumentView();
        settings->PrintZoom = kRenderZoom;
        // The pan that OpenSourceBitmap saved is put back after the view reset and before
        // rendering is prepared, so the tiles start from it.
        g_View.panX = g_Run.savedPanX;
        PrepareOpenGLRender(0);
        Document* document = g_View.document;
        PlanObject* first = document && document->currentFloor ? document->currentFloor->firstObject : nullptr;
        written = RenderAndSaveBitmap(g_Run.imagePath, first);
        ResetDocumentView();
    }
    // This stands after the block, so the wait cursor's scope has already ended when the arrow is
    // set.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    if (!written) {
        // Set before the close command below, because the closing document reads it. The done
        // message goes out for a failed run as well.
        g_Run.runFailed = 1;
    }
    PostRunMessage(g_Run.doneMessage);
    SendMessageA(frame, WM_COMMAND, IDM_SCALER_CLOSE_FRAME, 0);
}

void OpenSourceBitmap(PlanObject* obj, DesignSettings* settings) {
    if (!obj) {
        return;
    }
    const char* path = static_cast<const char*>(obj->ownedData);
    if (!SourceCanBeOpened(path)) {
        ShowMessageBox(g_Frame.frame, kSourceError, kWarningCaption, MB_ICONERROR);
        // The frame closes with the document, which frees the picture: it is not touched again.
        FailRun(g_Frame.frame);
    } else {
        g_Run.outputWidth = g_Run.imageSize;
        g_Run.outputHeight = g_Run.imageSize;
        if (obj->kind == Kind::VistaluxImage && settings) {
            PathPoint* first = obj->firstPoint;
            PathPoint* second = first ? first->next : nullptr;
            if (!second) {
                return;
            }
            const float oldWidth = Distance2D(first->x, first->y, second->x, second->y);
            const float size = PlanUnitsToDisplay((float)g_Run.imageSize, settings, false);
            // Height and width both take this size, so the picture becomes a square whatever its
            // outline was before.
            obj->params[0] = size;
            if (size != oldWidth) {
                // The base line is resized about its middle and keeps its direction. With ends at
                // x 0 and 100 and a size of 256, the middle is 50 and the half length 128, so the
                // ends move to -78 and 178.
                const float middleX = (first->x + second->x) / 2.0f;
                const float middleY = (first->y + second->y) / 2.0f;
                float length = 0.0f;
                const float angle = VectorAngleAndLength(first->x, first->y, second->x, second->y, &length);
                float dx = 0.0f, dy = 0.0f;
                PolarOffset(angle, size / 2.0f, &dx, &dy);
                first->x = middleX - dx;
                first->y = middleY - dy;
                second->x = middleX + dx;
                second->y = middleY + dy;
            }
            // The generated panel follows the moved end points first; the display lists are
            // rebuilt from it after that, and the redraw is requested last.
            RegenerateChildOutline(obj);
            RebuildObjectDisplayLists(obj);
            InvalidateDocumentView();
        }
    }
    // Also reached after a failed open, when the object may already be freed, so only global state
    // is touched here.
    g_Run.savedPanX = g_View.panX;
    g_Run.savedPanY = g_View.panY;
}

bool RenderAndSaveBitmap(const char* path, PlanObject* firstObject) {
    g_Render.renderingToFile = 1;
    bool written = false;
    DesignSettings* settings = CurrentSettings();
    HWND view = g_View.view;
    Document* document = g_View.document;
    if (view && document && settings) {
        settings->PlanZoom = kRenderZoom;
        UpdateViewScrollBars(document->horizontalScrollBar, document->verticalScrollBar);
        RECT outer = {};
        GetWindowRect(view, &outer);
        const int32_t w = outer.right - outer.left;
        const int32_t h = outer.bottom - outer.top;
        // The first object serves only as a sign that there is something to centre. The shift must
        // come before the tiles, since RenderTilesToBitmap takes the pan it finds as the start of
        // each row.
        CenterImageInView(firstObject != nullptr);
        written = RenderTilesToBitmap(path, TileCountAcross(w), TileCountDown(h), w, h);
    }
    g_Render.renderingToFile = 0;
    return written;
}

void CenterImageInView(bool hasPicture) {
    if (!hasPicture || !g_View.view) {
        return;
    }
    RECT outer = {};
    GetWindowRect(g_View.view, &outer);
    const float w = (float)(outer.right - outer.left);
    const float n = (float)g_Run.imageSize;
    const float d = n / 2.0f - w / 2.0f;
    // Both branches move the pan by -(d + 3). For a picture of 512 in a view of 300, d is 106 and
    // the pan drops by 109; for one of 128, d is -86 and it rises by 83. At equal widths the pan
    // stays as it is.
    if (n > w) {
        g_View.panX -= d + 3.0f;
    } else if (n < w) {
        g_View.panX += (w / 2.0f - n / 2.0f) - 3.0f;
    }
}

int32_t TileCountAcross(int32_t viewWidth) {
    if (viewWidth <= 0) {
        return 1;
    }
    // Division rounded up: 512 over a view of 300 gives (512 + 299) / 300 = 2. The test above
    // keeps a view without extent from dividing by zero.
    return (g_Run.imageSize + viewWidth - 1) / viewWidth;
}

int32_t TileCountDown(int32_t viewHeight) {
    return TileCountAcross(viewHeight);
}

bool RenderTilesToBitmap(const char* path, int32_t columns, int32_t rows, int32_t viewWidth, int32_t viewHeight) {
    const int32_t n = g_Run.imageSize;
    const int32_t total = columns * rows;
    const float rememberedPanX = g_View.panX;
    HWND view = g_View.view;
    HDC viewDC = view ? GetDC(view) : nullptr;
    if (!viewDC || !g_Render.offscreenDC || !g_Render.offscreenReady) {
        if (viewDC) {
            ReleaseDC(view, viewDC);
        }
        return false;
    }
    HDC memoryDC = CreateCompatibleDC(viewDC);
    // Made to match the view's context, not the memory one: a new memory context holds a one-pixel
    // monochrome bitmap, and a bitmap compatible with it would be monochrome too.
    HBITMAP bitmap = memoryDC ? CreateCompatibleBitmap(viewDC, n, n) : nullptr;
    HGDIOBJ previous = bitmap ? SelectObject(memoryDC, bitmap) : nullptr;
    bool written = false;
    // A failure to create the context or the bitmap, or to select it, leaves this null, so one
    // test covers all three; the clean-up below then frees whatever was created.
    if (previous) {
        const POINT destination = OriginOf(memoryDC);
        const POINT source = OriginOf(g_Render.offscreenDC);
        int32_t destinationX = destination.x;
        // Rows are laid from the bottom up. With n 512 and a view height of 400, the first row
        // starts at 118 and its last 6 lines fall outside the bitmap; the second starts at 118 -
        // 394 = -276 and ends at 124, sharing 6 lines with the first.
        int32_t destinationY = destination.y + (n - viewHeight) + kTileOverlap;
        int32_t count = 0;
        {
            TileProgress progress(total);
            for (int32_t row = 0; row < rows; row++) {
                for (int32_t column = 0; column < columns; column++) {
                    PrepareOpenGLRender(2);
                    BitBlt(memoryDC, destinationX, destinationY, viewWidth, viewHeight, g_Render.offscreenDC, source.x,
                           source.y, SRCCOPY);
                    // The pan and the destination must advance by the same amount, or neighbouring
                    // tiles would not join.
                    g_View.panX += (float)(viewWidth - kTileOverlap);
                    destinationX += viewWidth - kTileOverlap;
                    progress.Step(++count);
                }
                // Each row starts again at the left pan, which also leaves panX as it was found.
                // panY keeps the value of the last step on return.
                g_View.panX = rememberedPanX;
                g_View.panY -= (float)(viewHeight - kTileOverlap);
                destinationX = destination.x;
                destinationY -= viewHeight - kTileOverlap;
            }
            // Done once on the finished picture, while the bitmap is still selected into the
            // context that is passed.
            if (g_Run.replaceBlack) {
                ReplacePureBlack(memoryDC, n);
            }
        }
        // The bitmap has to leave the context before WriteTarget reads it and before it is
        // deleted.
        SelectObject(memoryDC, previous);
        // A source the picture surface could not show must not leave a picture behind.
        if (!g_Run.pictureNotDrawn) {
            written = WriteTarget(path, memoryDC, bitmap, n);
        }
    }
    if (bitmap) {
        DeleteObject(bitmap);
    }
    if (memoryDC) {
        DeleteDC(memoryDC);
    }
    ReleaseDC(view, viewDC);
    return written;
}

void FormatTileProgress(int32_t count, int32_t total, char* out, size_t size) {
    // The percentage is rounded up: tile 3 of 8 gives (300 + 7) / 8 = 38. The product is formed in
    // 64 bits so that a large count cannot overflow, and a total of 0 gives 0 instead of a
    // division by zero.
    const long percent = total > 0 ? (long)(((int64_t)count * 100 + total - 1) / total) : 0;
    snprintf(out, size, "Rendering Tile %ld of %ld (%ld%%)", (long)count, (long)total, percent);
}

} // namespace scaler
