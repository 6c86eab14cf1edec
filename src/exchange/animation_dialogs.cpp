// The animation dialogs: the video export settings (ANIMATION_EXPORT), the play order of the paths
// (ANIMATION_ORGANIZE) and a path's name (MOVAREL_NAME).
#include "exchange/animation_dialogs.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/common_choosers.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "exchange/animation_ids.h"
#include "exchange/animation_keys.h"
#include "exchange/animation_walk.h"
#include "io/undo_ring.h"

// The one export choice that is not written to DesignSettings, so changing designs does not change
// it. StoreExportChoices sets it on OK and OpenExportDialog ticks the box from it next time.
bool g_PlayAfterExport = false;

namespace {

constexpr int32_t kLargestVideoSize = 14;
constexpr int32_t kSmallestListedSize = 2;
constexpr int kNameLimit = 125;
constexpr int kSwatchInset = 3;
constexpr int kPreviewInset = 2;

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// Null without an open design. The export dialog's functions use the result unchecked, which holds
// because ShowAnimationExportDialog opens the dialog only when this returns settings.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// ---- Export settings ---------------------------------------------------------------------------

struct ExportDialogState {
    int32_t largest = kLargestVideoSize;
    // Working copy of the fade colour. The picker changes this one, and the design gets it only on
    // OK, so Cancel drops the pick.
    RGB16 colour = {0, 0, 0};
};
ExportDialogState g_export;

std::string SizeText(int32_t code) {
    int32_t width = 0, height = 0;
    VideoFrameSize(code, &width, &height);
    return std::to_string(width) + "x" + std::to_string(height);
}

const char* QualityText(int32_t quality) {
    return quality == 3 ? "Ultra-High Quality Video" : (quality == 2 ? "High Quality Video" : "Quick Rendered Video");
}

int32_t SliderPosition(HWND dialog, int id) {
    return (int32_t)SendDlgItemMessageA(dialog, id, TBM_GETPOS, 0, 0);
}

void ShowSliderLabels(HWND dialog) {
    const std::string size = std::string(GetLocalizedString("Video Size: ")) + SizeText(SliderPosition(dialog, IDC_VIDEO_SIZE_SLIDER));
    SetDlgItemTextA(dialog, IDC_VIDEO_SIZE_LABEL, size.c_str());
    const std::string quality = std::string(GetLocalizedString("Video Quality: ")) +
                                GetLocalizedString(QualityText(SliderPosition(dialog, IDC_VIDEO_QUALITY_SLIDER)));
    SetDlgItemTextA(dialog, IDC_VIDEO_QUALITY_LABEL, quality.c_str());
}

bool OpenExportDialog(HWND dialog) {
    DesignSettings* s = Settings();
    RECT client = {};
    GetClientRect(FrameWindow(), &client);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int areaWidth = std::min<int>(client.right - 4, screenWidth);
    const int areaHeight = std::min<int>(client.bottom - 8, screenHeight);
    g_export.largest = LargestVideoSizeFitting(areaWidth, areaHeight);
    if (g_export.largest < 1) {
        ShowMessageBox(dialog,
                       GetLocalizedString("Screen resolution or Quarn window is too small for exporting the animation. "
                                          "Maximize the Quarn program window and try again."),
                       g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        // Ending the dialog inside WM_INITDIALOG closes it before it appears; the 0 makes
        // ShowAnimationExportDialog return false, the same as Cancel.
        EndDialog(dialog, 0);
        return false;
    }
    // A size stored under a larger window is cut to what fits now. This writes to the design at
    // once, so it stays even after Cancel.
    if (s->AnimationVideoSize > g_export.largest) {
        s->AnimationVideoSize = g_export.largest;
    }
    // The range is set before the position because a trackbar keeps its position within its range.
    // A stored size below 1 is shown as 1 and changes in the design only on OK.
    SendDlgItemMessageA(dialog, IDC_VIDEO_SIZE_SLIDER, TBM_SETRANGE, TRUE, MAKELPARAM(1, g_export.largest));
    SendDlgItemMessageA(dialog, IDC_VIDEO_SIZE_SLIDER, TBM_SETPOS, TRUE, s->AnimationVideoSize < 1 ? 1 : s->AnimationVideoSize);
    SendDlgItemMessageA(dialog, IDC_VIDEO_QUALITY_SLIDER, TBM_SETRANGE, TRUE, MAKELPARAM(1, 3));
    SendDlgItemMessageA(dialog, IDC_VIDEO_QUALITY_SLIDER, TBM_SETPOS, TRUE, s->AnimationVideoQuality);
    CheckDlgButton(dialog, IDC_VIDEO_SHADOWS, s->AnimationRenderShadows ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_VIDEO_PLAY_AFTER, g_PlayAfterExport ? BST_CHECKED : BST_UNCHECKED);
    g_export.colour = s->ExchangeColor;
    ShowSliderLabels(dialog);
    CentreOnScreen(dialog);
    return true;
}

COLORREF FadeColour() {
    return RGB(g_export.colour.Red & 0xFF, g_export.colour.Green & 0xFF, g_export.colour.Blue & 0xFF);
}

void DrawSwatch(const DRAWITEMSTRUCT* item) {
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
    RECT inner = item->rcItem;
    InflateRect(&inner, -kSwatchInset, -kSwatchInset);
    // This brush is created on every paint and has to be deleted again, or each redraw would use
    // up a GDI handle. The system colour brush above is owned by Windows and must not be deleted.
    HBRUSH brush = CreateSolidBrush(FadeColour());
    FillRect(item->hDC, &inner, brush);
    DeleteObject(brush);
}

void DrawPreview(HWND dialog, const DRAWITEMSTRUCT* item) {
    // The whole box is painted black first. That gives the border around the picture, covers what
    // a larger size left behind, and is all that shows when the picture's path cannot be built.
    FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT inner = item->rcItem;
    InflateRect(&inner, -kPreviewInset, -kPreviewInset);
    const RECT shown = VideoPreviewRect(inner, SliderPosition(dialog, IDC_VIDEO_SIZE_SLIDER), g_export.largest);
    char path[MAX_PATH];
    // snprintf returns the length the full path needs, so a result of MAX_PATH or more means it
    // was cut short and no file is tried.
    if (g_App.programFolder &&
        snprintf(path, sizeof path, "%s\\QuarnSys\\AVSP.qtx", g_App.programFolder) < (int)sizeof path) {
        DrawBitmapFileScaled(item->hwndItem, item->hDC, path, shown.right - shown.left, shown.bottom - shown.top,
                             shown.left, shown.top);
    }
}

void PickFadeColour(HWND dialog) {
    COLORREF colour = FadeColour();
    if (ChooseColourFullOpen(dialog, &colour)) {
        g_export.colour = {(uint16_t)GetRValue(colour), (uint16_t)GetGValue(colour), (uint16_t)GetBValue(colour)};
        RedrawDesignViews();
        InvalidateRect(dialog, nullptr, TRUE);
    }
}

void StoreExportChoices(HWND dialog) {
    DesignSettings* s = Settings();
    s->AnimationVideoSize = SliderPosition(dialog, IDC_VIDEO_SIZE_SLIDER);
    s->AnimationVideoQuality = SliderPosition(dialog, IDC_VIDEO_QUALITY_SLIDER);
    s->AnimationRenderShadows = IsDlgButtonChecked(dialog, IDC_VIDEO_SHADOWS) == BST_CHECKED ? 1 : 0;
    g_PlayAfterExport = IsDlgButtonChecked(dialog, IDC_VIDEO_PLAY_AFTER) == BST_CHECKED;
    s->ExchangeColor = g_export.colour;
}

INT_PTR CALLBACK ExportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenExportDialog(dialog);
        return TRUE;
    case WM_HSCROLL:
        ShowSliderLabels(dialog);
        // Only the size changes the picture. The box is invalidated without erasing, since
        // DrawPreview fills all of it, which limits flicker while the slider is dragged.
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_VIDEO_SIZE_SLIDER)) {
            InvalidateRect(GetDlgItem(dialog, IDC_VIDEO_PREVIEW), nullptr, FALSE);
        }
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID == IDC_VIDEO_FADE_SWATCH) {
            DrawSwatch(item);
        } else if (item->CtlID == IDC_VIDEO_PREVIEW) {
            DrawPreview(dialog, item);
        }
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_VIDEO_FADE_SWATCH:
            if (HIWORD(wParam) == STN_CLICKED) {
                PickFadeColour(dialog);
            }
            return TRUE;
        case IDOK:
            StoreExportChoices(dialog);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// ---- Organizer ---------------------------------------------------------------------------------

void AddItem(HWND list, const PlanObject* path) {
    // A path without a name still gets a line, an empty one, so it can be moved and is numbered
    // with the others on OK.
    const char* name = path->Text1 ? path->Text1 : "";
    const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    SendMessageA(list, LB_SETITEMDATA, (WPARAM)at, (LPARAM)path->Serial);
}

void FillOrganizer(HWND dialog) {
    Document* doc = g_App.currentDocument;
    // Duplicate numbers are resolved first so that the active list starts from a definite order.
    // This works on the document itself, so the new numbers remain after Cancel.
    RenumberAnimationPaths(doc);
    for (const PlanObject* path : PathsInPlayOrder(doc)) {
        AddItem(GetDlgItem(dialog, IDC_PATHS_ACTIVE), path);
    }
    ForEachAnimationPath(doc, [dialog](PlanObject* path) {
        if (PathNumber(path) == kInactivePathNumber) {
            AddItem(GetDlgItem(dialog, IDC_PATHS_INACTIVE), path);
        }
    });
}

OrganizerItem ItemAt(HWND list, int index) {
    OrganizerItem item;
    char text[256] = "";
    SendMessageA(list, LB_GETTEXT, (WPARAM)index, reinterpret_cast<LPARAM>(text));
    item.name = text;
    // The serial travels as item data, so two paths with the same name stay apart and each line
    // still finds its path on OK.
    item.serial = (uint32_t)SendMessageA(list, LB_GETITEMDATA, (WPARAM)index, 0);
    return item;
}

void InsertItem(HWND list, int at, const OrganizerItem& item) {
    // LB_INSERTSTRING puts the line exactly at the asked index, even in a sorting list, and -1
    // means the end. The returned index is used for the data because `at` may be that -1.
    const LRESULT index = SendMessageA(list, LB_INSERTSTRING, (WPARAM)at, reinterpret_cast<LPARAM>(item.name.c_str()));
    SendMessageA(list, LB_SETITEMDATA, (WPARAM)index, (LPARAM)item.serial);
}

std::vector<OrganizerItem> Items(HWND list) {
    std::vector<OrganizerItem> items;
    const int count = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        items.push_back(ItemAt(list, i));
    }
    return items;
}

// Moves the selected item of `from` to the end of `to`.
void MoveAcross(HWND from, HWND to) {
    const int selected = (int)SendMessageA(from, LB_GETCURSEL, 0, 0);
    if (selected < 0) {
        return;
    }
    const OrganizerItem item = ItemAt(from, selected);
    SendMessageA(from, LB_DELETESTRING, (WPARAM)selected, 0);
    InsertItem(to, -1, item);
}

// Swaps the selected active item with its neighbour above (`up`) or below.
void MoveInOrder(HWND list, bool up) {
    const int selected = (int)SendMessageA(list, LB_GETCURSEL, 0, 0);
    const int count = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    const int other = up ? selected - 1 : selected + 1;
    // The test of `selected` is needed on its own: without a selection it is -1, and moving down
    // would make `other` 0, which looks like a valid target.
    if (selected < 0 || other < 0 || other >= count) {
        return;
    }
    const OrganizerItem item = ItemAt(list, selected);
    SendMessageA(list, LB_DELETESTRING, (WPARAM)selected, 0);
    // `other` is right in both directions after the delete. From A B C with B selected, down
    // deletes B and inserts at 2, giving A C B; up inserts at 0, giving B A C.
    InsertItem(list, other, item);
    // Deleting the line dropped the selection; setting it again lets repeated clicks carry the
    // same path further.
    SendMessageA(list, LB_SETCURSEL, (WPARAM)other, 0);
}

INT_PTR CALLBACK OrganizerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        FillOrganizer(dialog);
        CentreOnScreen(dialog);
        return TRUE;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_PATHS_MOVE)) {
            // A scroll control can send further codes for one click, such as SB_ENDSCROLL;
            // ignoring them makes one step move one path. Left activates, right deactivates.
            if (LOWORD(wParam) == SB_LINELEFT) {
                MoveAcross(GetDlgItem(dialog, IDC_PATHS_INACTIVE), GetDlgItem(dialog, IDC_PATHS_ACTIVE));
            } else if (LOWORD(wParam) == SB_LINERIGHT) {
                MoveAcross(GetDlgItem(dialog, IDC_PATHS_ACTIVE), GetDlgItem(dialog, IDC_PATHS_INACTIVE));
            }
        }
        return TRUE;
    case WM_VSCROLL:
        if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_PATHS_ORDER) &&
            (LOWORD(wParam) == SB_LINEUP || LOWORD(wParam) == SB_LINEDOWN)) {
            MoveInOrder(GetDlgItem(dialog, IDC_PATHS_ACTIVE), LOWORD(wParam) == SB_LINEUP);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            ApplyOrganizerLists(g_App.currentDocument, Items(GetDlgItem(dialog, IDC_PATHS_ACTIVE)),
                                Items(GetDlgItem(dialog, IDC_PATHS_INACTIVE)));
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// ---- Path name ---------------------------------------------------------------------------------

INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam carries the path only with WM_INITDIALOG, so it is kept here for the later OK. Being
    // static, it serves one open name dialog at a time, which suits a modal dialog.
    static PlanObject* s_path = nullptr;
    switch (message) {
    case WM_INITDIALOG:
        s_path = reinterpret_cast<PlanObject*>(lParam);
        SendDlgItemMessageA(dialog, IDC_PATH_NAME, EM_LIMITTEXT, kNameLimit, 0);
        SetDlgItemTextA(dialog, IDC_PATH_NAME, s_path->Text1 ? s_path->Text1 : "");
        CentreOnScreen(dialog);
        FocusField(dialog, IDC_PATH_NAME);
        // FALSE keeps Windows from giving the focus to its default control, so the choice made by
        // FocusField stands.
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // Room for 125 characters and the closing zero. EM_LIMITTEXT restrains typing only, so
            // a longer existing name still reaches the field, and this buffer size cuts it.
            char name[kNameLimit + 1] = "";
            GetDlgItemTextA(dialog, IDC_PATH_NAME, name, sizeof name);
            if (name[0]) {
                SetPathName(s_path, name);
                StoreUndoState(GetLocalizedString("Animation Path Name"));
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

int32_t LargestVideoSizeFitting(int areaWidth, int areaHeight) {
    int32_t largest = kLargestVideoSize;
    for (int32_t code = kLargestVideoSize; code >= kSmallestListedSize; code--) {
        int32_t width = 0, height = 0;
        VideoFrameSize(code, &width, &height);
        // Counts misfits rather than stopping at the first fit. If codes 14, 13 and 12 are too
        // large, the result is 14 - 3 = 11; if all thirteen are, it is 1 and the smallest size is
        // tested below.
        if (width > areaWidth || height > areaHeight) {
            --largest;
        }
    }
    int32_t width = 0, height = 0;
    VideoFrameSize(1, &width, &height);
    return largest == 1 && (width > areaWidth || height > areaHeight) ? 0 : largest;
}

RECT VideoPreviewRect(const RECT& inner, int32_t code, int32_t largest) {
    int32_t width = 0, height = 0, largestWidth = 0, largestHeight = 0;
    VideoFrameSize(code, &width, &height);
    VideoFrameSize(largest, &largestWidth, &largestHeight);
    const int innerWidth = inner.right - inner.left, innerHeight = inner.bottom - inner.top;
    // The box width stands for the largest frame. With a box of 200 x 150, a frame of 640 x 480
    // and a largest frame 1280 wide, the picture is 200 * 640 / 1280 = 100 wide and 100 * 480 /
    // 640 = 75 high, and stands 50 from the left and 37 from the top. `largest` must be a real
    // size, since its width is the divisor.
    const int shownWidth = (int)((double)innerWidth * width / largestWidth);
    const int shownHeight = (int)((double)shownWidth * height / width);
    RECT shown;
    shown.left = inner.left + (innerWidth - shownWidth) / 2;
    shown.top = inner.top + (innerHeight - shownHeight) / 2;
    shown.right = shown.left + shownWidth;
    shown.bottom = shown.top + shownHeight;
    return shown;
}

void ApplyOrganizerLists(Document* doc, const std::vector<OrganizerItem>& active,
                         const std::vector<OrganizerItem>& inactive) {
    // Looks paths up by serial across all floors instead of holding pointers; a serial that no
    // path has changes nothing.
    auto apply = [doc](const OrganizerItem& item, int32_t number) {
        ForEachAnimationPath(doc, [&item, number](PlanObject* path) {
            if (path->Serial == item.serial) {
                SetPathNumber(path, number);
                SetPathName(path, item.name.c_str());
            }
        });
    };
    for (size_t p = 0; p < active.size(); p++) {
        apply(active[p], (int32_t)p);
    }
    for (const OrganizerItem& item : inactive) {
        apply(item, kInactivePathNumber);
    }
}

bool ShowAnimationExportDialog() {
    // Settings are tested first because the dialog procedure relies on them. Comparing with 1
    // turns Cancel, the too small window and a dialog that cannot be created (-1) into false
    // alike.
    return Settings() && DialogBoxParamA(Resources(), "ANIMATION_EXPORT", FrameWindow(), ExportDialogProc, 0) == 1;
}

int ShowAnimationOrganizer() {
    if (!g_App.currentDocument) {
        return 0;
    }
    return (int)DialogBoxParamA(Resources(), "ANIMATION_ORGANIZE", FrameWindow(), OrganizerProc, 0);
}

int RunPathNameDialog(PlanObject* path) {
    if (!path || !g_App.currentDocument) {
        return 0;
    }
    return (int)DialogBoxParamA(Resources(), "MOVAREL_NAME", FrameWindow(), NameDialogProc,
                                reinterpret_cast<LPARAM>(path));
}
