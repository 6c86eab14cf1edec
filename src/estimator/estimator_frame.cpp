// The frame and the document window of the estimator.
#include "estimator/estimator_frame.h"

#include <commctrl.h>

#include "core/base/language.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimator_commands.h"
#include "estimator/estimator_state.h"
#include "estimator/hand_over.h"
#include "estimator/sheet_notices.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"

const char kEstimatorFrameClass[] = "FrameClass";
const char kEstimatorDocumentClass[] = "DocClass";

HMODULE g_EstimatorResources = nullptr;
Document* g_EstimatorDocument = nullptr;
EstimatorDialogRunner g_RunEstimatorDialog = RunEstimatorDialog;

namespace {

// The tab strip: ten tabs of 97 pixels from x 7, clicks counted between y 3 and 24.
constexpr int kTabLeft = 7;
constexpr int kTabWidth = 97;
constexpr int kTabCount = 10;
constexpr int kTabStripRight = 978;
constexpr int kTabTop = 3;
constexpr int kTabBottom = 24;
// Margins of the document window inside the frame's client area.
constexpr int kStripHeight = 23;
constexpr int kSideMargin = 8;
constexpr int kBottomMargin = 20;

const char* const kTabPictures[kTabCount] = {"TAB_ALL",      "TAB_FOUNDATION", "TAB_FLOOR", "TAB_ELECTRICAL",
                                             "TAB_PLUMBING", "TAB_ROOFING",    "TAB_HVAC",  "TAB_DECK",
                                             "TAB_LANDSCAPE", "TAB_TOTALS"};

HWND g_ProgressPopup = nullptr;

HBITMAP LoadPicture(const char* name) {
    if (!g_EstimatorResources) {
        return nullptr;
    }
    return static_cast<HBITMAP>(LoadImageA(g_EstimatorResources, name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
}

// Draws a picture of the resource module stretched into a rectangle, or at its own size.
void DrawPicture(HDC dc, const char* name, int x, int y, int width, int height) {
    HBITMAP picture = LoadPicture(name);
    if (!picture) {
        return;
    }
    BITMAP info = {};
    GetObjectA(picture, sizeof info, &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ kept = SelectObject(source, picture);
    if (width <= 0 || height <= 0) {
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    }
    SelectObject(source, kept);
    DeleteDC(source);
    DeleteObject(picture);
}

int VisibleTab() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (SheetOfTab(tab) && SheetOfTab(tab) == g_Sheets.Visible) {
            return tab;
        }
    }
    return 0;
}

void PaintFrame(HWND frame) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(frame, &ps);
    RECT client;
    GetClientRect(frame, &client);
    const int width = client.right;
    const int height = client.bottom;
    DrawPicture(dc, "TABBACKGRADIENT", 0, 0, width, kStripHeight);
    DrawPicture(dc, "VERT_GRADIENT", 0, kStripHeight, kSideMargin, height - 40);
    DrawPicture(dc, "VERT_GRADIENT", width - kSideMargin, kStripHeight, kSideMargin, height - 40);
    DrawPicture(dc, "TABBACKGRADIENT_BOTTOM", 0, height - kBottomMargin, width, kBottomMargin);
    DrawPicture(dc, kTabPictures[VisibleTab()], kTabLeft, 0, 0, 0);
    EndPaint(frame, &ps);
}

void MakeProgressPopup(HWND frame) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    g_ProgressPopup = CreateWindowExA(0, "STATIC", GetLocalizedString("Preparing Data (may take several minutes)..."),
                                      WS_POPUP | WS_DLGFRAME | SS_CENTER, screenWidth / 2 - 190,
                                      screenHeight / 2 - 25, 380, 50, frame, nullptr, nullptr, nullptr);
    if (g_ProgressPopup) {
        g_EstimatorState.progressBar =
            CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE | PBS_SMOOTH, 5, 20, 365, 20,
                            g_ProgressPopup, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    }
}

LRESULT CALLBACK DocumentWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        g_EstimatorState.documentWindow = window;
        g_EstimatorDocument = CreateEstimatorDocument();
        CreateEstimateSheets(window);
        MakeProgressPopup(GetParent(window));
        return 0;
    case WM_SIZE:
        if (g_Sheets.Visible) {
            RECT client;
            GetClientRect(window, &client);
            MoveWindow(g_Sheets.Visible, client.left, client.top + 1, client.right - client.left,
                       client.bottom - client.top - 1, TRUE);
            ShowWindow(g_Sheets.Visible, SW_SHOW);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT frameClient = {};
        GetClientRect(GetParent(window), &frameClient);
        RECT docRect = DocumentWindowRect(frameClient.right, frameClient.bottom);
        // The backdrop sits in the middle of the frame's client area, in document coordinates.
        DrawPicture(dc, MAKEINTRESOURCEA(1001), frameClient.right / 2 - 245 - docRect.left,
                    frameClient.bottom / 2 - 89 - docRect.top, 0, 0);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == kSheetCellEdited) {
            const SheetEditNotice* notice = reinterpret_cast<const SheetEditNotice*>(lParam);
            HandleSheetCellEdited(header->hwndFrom, notice->column, notice->row);
        } else if (header->code == kSheetTextTipWanted) {
            HandleSheetTextTip(header->hwndFrom, reinterpret_cast<SheetTipNotice*>(lParam));
        }
        return 0;
    }
    case WM_DESTROY:
        ForgetEstimateSheets();
        FreeEstimatorDocument(g_EstimatorDocument);
        g_EstimatorDocument = nullptr;
        g_EstimatorState.documentWindow = nullptr;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK FrameWndProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    // A registered id is compared only once it exists: 0 would be WM_NULL.
    if (g_HandOver.messagesRegistered && g_HandOver.hubCloseMessage && message == g_HandOver.hubCloseMessage) {
        RequestHubClose(frame);
        return 0;
    }
    switch (message) {
    case WM_CREATE:
        g_EstimatorState.frameWindow = frame;
        CreateWindowExA(0, kEstimatorDocumentClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                        0, 0, 0, frame, reinterpret_cast<HMENU>(1), nullptr, nullptr);
        return 0;
    case WM_SIZE: {
        HWND document = g_EstimatorState.documentWindow;
        if (document) {
            RECT place = DocumentWindowRect(LOWORD(lParam), HIWORD(lParam));
            MoveWindow(document, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
            ShowWindow(document, SW_SHOW);
        }
        return 0;
    }
    case WM_PAINT:
        PaintFrame(frame);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN: {
        const int tab = TabAtPoint((short)LOWORD(lParam), (short)HIWORD(lParam));
        if (tab >= 0 && SheetOfTab(tab)) {
            ShowEstimateSheet(frame, SheetOfTab(tab), true);
        }
        return 0;
    }
    case WM_MENUSELECT:
        if (Sheet* sheet = SheetOf(g_Sheets.Visible)) {
            int column = 0, row = 0;
            GetActiveCell(sheet, &column, &row);
            SetActiveCell(sheet, column, row);
        }
        break;
    case WM_COMMAND:
        if (HandleEstimatorCommand(frame, wParam, lParam)) {
            return 0;
        }
        break;
    case WM_CLOSE:
        EndEstimator(frame, "Update Current Design?");
        return 0;
    case WM_QUERYENDSESSION:
        return QueryEndSession(frame, lParam);
    case WM_DESTROY:
        if (g_EstimatorState.progressBar) {
            DestroyWindow(g_EstimatorState.progressBar);
            g_EstimatorState.progressBar = nullptr;
        }
        if (g_ProgressPopup) {
            DestroyWindow(g_ProgressPopup);
            g_ProgressPopup = nullptr;
        }
        OnEstimatorFrameDestroyed();
        g_EstimatorState.frameWindow = nullptr;
        return 0;
    default:
        break;
    }
    return DefWindowProcA(frame, message, wParam, lParam);
}

} // namespace

HWND EstimatorProgressPopup() {
    return g_ProgressPopup;
}

bool RegisterEstimatorClasses(HINSTANCE instance) {
    WNDCLASSA frameClass = {};
    frameClass.style = CS_HREDRAW | CS_VREDRAW;
    frameClass.lpfnWndProc = FrameWndProc;
    frameClass.hInstance = instance;
    frameClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
    frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = kEstimatorFrameClass;
    WNDCLASSA documentClass = frameClass;
    documentClass.lpfnWndProc = DocumentWndProc;
    // The backdrop's blue-grey around the picture while no sheet is shown.
    documentClass.hbrBackground = CreateSolidBrush(RGB(76, 100, 123));
    documentClass.lpszClassName = kEstimatorDocumentClass;
    if (!RegisterClassA(&frameClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    if (!RegisterClassA(&documentClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        return false;
    }
    return RegisterSheetWindowClass(instance);
}

HWND CreateEstimatorFrame(HINSTANCE instance, HMENU menu, int screenWidth, int screenHeight) {
    return CreateWindowExA(0, kEstimatorFrameClass, GetLocalizedString("Quarn Estimator"),
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 105, 75, screenWidth - 210,
                           screenHeight - 145, nullptr, menu, instance, nullptr);
}

int TabAtPoint(int x, int y) {
    if (y <= kTabTop || y >= kTabBottom || x <= kTabLeft || x >= kTabStripRight) {
        return -1;
    }
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int left = kTabLeft + tab * kTabWidth;
        const int right = tab == kTabCount - 1 ? kTabStripRight : left + kTabWidth;
        if (x > left && x < right) {
            return tab;
        }
    }
    return -1;
}

HWND SheetOfTab(int tab) {
    switch (tab) {
    case 9:
        return g_Sheets.Totals;
    default:
        return tab >= 0 && tab < kEstimateSheetCount ? EstimateSheetAt(tab) : nullptr;
    }
}

RECT DocumentWindowRect(int clientWidth, int clientHeight) {
    return {kSideMargin, kStripHeight, clientWidth - kSideMargin, kStripHeight + clientHeight - 40};
}

void CentreDialogOnScreen(HWND dialog) {
    RECT box;
    GetWindowRect(dialog, &box);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (box.right - box.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (box.bottom - box.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR RunEstimatorDialog(HWND owner, const char* templateName, DLGPROC procedure, LPARAM param) {
    BusyScope busy(g_EstimatorState.frameWindow);
    return DialogBoxParamA(g_EstimatorResources ? g_EstimatorResources : GetModuleHandleA(nullptr), templateName,
                           owner, procedure, param);
}
