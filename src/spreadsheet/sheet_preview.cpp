// The print preview window.
#include "spreadsheet/sheet_preview.h"

#include <algorithm>

#include "spreadsheet/sheet_window.h"

const char kSheetPreviewClass[] = "SheetPreview";

namespace {

// A letter page at 96 dots per inch.
constexpr int kPageDpi = 96;
// 8.5 inches by 96 is 816, and 11 inches by 96 is 1056.
constexpr int kLetterShort = 816;
constexpr int kLetterLong = 1056;

// One per preview window, created in WM_CREATE and deleted in WM_NCDESTROY. It holds the sheet's
// window, not the sheet, which is looked up again at each use. Pages count from 0.
struct PreviewState {
    HWND sheetWindow;
    SheetPrintOptions options;
    int page;
};

PreviewState* StateOf(HWND preview) {
    return reinterpret_cast<PreviewState*>(GetWindowLongPtrA(preview, GWLP_USERDATA));
}

// Only the value 2 means landscape; any other is drawn as portrait.
SIZE PaperSize(const SheetPrintOptions& options) {
    return options.orientation == 2 ? SIZE{kLetterLong, kLetterShort} : SIZE{kLetterShort, kLetterLong};
}

// Counted afresh at each call, so it follows changes in the sheet. 0 means there is no sheet; a
// sheet has at least one page.
int PageCount(PreviewState* state) {
    Sheet* sheet = state ? SheetOf(state->sheetWindow) : nullptr;
    if (!sheet) {
        return 0;
    }
    SIZE paper = PaperSize(state->options);
    return CountSheetPages(sheet, state->options, paper.cx, paper.cy, kPageDpi);
}

void Paint(HWND preview) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(preview, &ps);
    RECT client;
    GetClientRect(preview, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
    PreviewState* state = StateOf(preview);
    Sheet* sheet = state ? SheetOf(state->sheetWindow) : nullptr;
    if (sheet) {
        SIZE paper = PaperSize(state->options);
        // The smaller ratio fits the whole page with 10 pixels around it: a client of 428 by 548
        // gives 0.5 both ways, a page of 408 by 528 with its corner at 10, 10.
        const double scale = std::min((client.right - 20.0) / paper.cx, (client.bottom - 20.0) / paper.cy);
        // In a window smaller than the margins the scale is zero or negative; the page then keeps
        // at least one pixel.
        const int width = std::max(1, (int)(paper.cx * scale));
        const int height = std::max(1, (int)(paper.cy * scale));
        const int left = (client.right - width) / 2;
        const int top = (client.bottom - height) / 2;
        RECT shadow = {left + 4, top + 4, left + width + 4, top + height + 4};
        FillRect(dc, &shadow, GetSysColorBrush(COLOR_3DDKSHADOW));
        RECT page = {left, top, left + width, top + height};
        FillRect(dc, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        FrameRect(dc, &page, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // The resolution shrinks with the paper, 48 at a scale of 0.5, so margins and cells keep
        // their proportion to the page.
        DrawSheetPage(sheet, dc, state->options, state->page, page, std::max(1, (int)(kPageDpi * scale)));
    }
    EndPaint(preview, &ps);
}

void TurnPage(HWND preview, int step) {
    PreviewState* state = StateOf(preview);
    if (!state) {
        return;
    }
    // The inner max keeps the upper bound from falling below 0 when there is no sheet, which clamp
    // does not allow. On the last of three pages, a step forward gives 3, clamped to 2, and
    // nothing is repainted.
    const int page = std::clamp(state->page + step, 0, std::max(0, PageCount(state) - 1));
    if (page != state->page) {
        state->page = page;
        InvalidateRect(preview, nullptr, TRUE);
    }
}

LRESULT CALLBACK PreviewProc(HWND preview, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetWindowLongPtrA(preview, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PreviewState{}));
        return 0;
    case WM_PAINT:
        Paint(preview);
        return 0;
    case WM_LBUTTONDOWN:
        // Takes the focus so that the paging keys reach this window.
        SetFocus(preview);
        TurnPage(preview, 1);
        return 0;
    case WM_RBUTTONDOWN:
        TurnPage(preview, -1);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_NEXT || wParam == VK_DOWN) {
            TurnPage(preview, 1);
        } else if (wParam == VK_PRIOR || wParam == VK_UP) {
            TurnPage(preview, -1);
        }
        return 0;
    case WM_GETDLGCODE:
        // Keeps a dialog from using the arrows to move between its controls.
        return DLGC_WANTARROWS;
    case WM_NCDESTROY:
        delete StateOf(preview);
        // Cleared after the delete, so that StateOf gives null rather than a dangling pointer.
        SetWindowLongPtrA(preview, GWLP_USERDATA, 0);
        return 0;
    default:
        return DefWindowProcA(preview, message, wParam, lParam);
    }
}

} // namespace

bool RegisterSheetPreviewClass(HINSTANCE instance) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PreviewProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kSheetPreviewClass;
    // A class registered earlier counts as success, so this may be called more than once.
    return RegisterClassA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void SetPreviewSheet(HWND preview, HWND sheetWindow, const SheetPrintOptions& options) {
    // Without a state the call does nothing.
    if (PreviewState* state = StateOf(preview)) {
        *state = {sheetWindow, options, 0};
        InvalidateRect(preview, nullptr, TRUE);
    }
}

int PreviewPage(HWND preview) {
    PreviewState* state = StateOf(preview);
    return state ? state->page : 0;
}

int PreviewPageCount(HWND preview) {
    return PageCount(StateOf(preview));
}
