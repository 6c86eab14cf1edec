// The plan tab strip, the current-plan tab with its popup, and the switch between plans.
#include "shell/plan_tabs.h"

#include <cmath>

#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "core/win32/popup_menus.h"
#include "content/images/gdiplus_images.h"
#include "shell/design_guards.h"
#include "shell/drawing_utils.h"
#include "shell/frame_keys.h"
#include "shell/frame_painting.h"
#include "shell/input_polling.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "shell/tool_button_painting.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"

namespace {

// Indexed by plan number. The kinds do not run in plan order: plan 6 (Deck) has kind 17, plan 7
// (Landscape) has 16 and plan 9 (Framing) has 91, so a kind must be looked up here and cannot be
// worked out as 10 + plan.
const int kPlanPaneKinds[kPlanCount] = {10, 11, 12, 13, 14, 15, 17, 16, 18, 91};
// Both windows share ToolTabWndProc; this value in window long 0 is what tells the strip from the
// tab lying over it when painting and when pressed.
constexpr LONG_PTR kStripTab = 1;
constexpr LONG_PTR kCurrentPlanTab = 2;

// Plan colour commands of the popup's colour item, by plan; the Floor plan adds the interior fill.
const WORD kPlanColourCommands[kPlanCount] = {
    IDM_FOUNDATION_PLAN_COLOUR, IDM_FLOOR_PLAN_COLOUR,    IDM_ELECTRICAL_PLAN_COLOUR, IDM_PLUMBING_PLAN_COLOUR,
    IDM_ROOFING_PLAN_COLOUR,    IDM_HVAC_PLAN_COLOUR,     IDM_DECK_PLAN_COLOUR,       IDM_LANDSCAPE_PLAN_COLOUR,
    IDM_DETAIL_PLAN_COLOUR,     IDM_FRAMING_PLAN_COLOUR,
};
constexpr WORD kInteriorFillColourCommand = IDM_INTERIOR_FILL_COLOUR;
// Looked up through GetLocalizedString when the popup is built. The order must match
// kPlanColourCommands, because one plan index picks both the text and the command.
const char* const kPlanColourTexts[kPlanCount] = {
    "Foundation Plan Color...", "Floor Plan Color...", "Electrical Plan Color...", "Plumbing Plan Color...",
    "Roofing Plan Color...",    "HVAC Plan Color...",  "Deck Plan Color...",       "Landscape Plan Color...",
    "Detail Plan Color...",     "Framing Plan Color...",
};
const char* const kPlanItemTexts[kPlanCount] = {
    "Foundation Plan", "Floor Plan", "Electrical Plan", "Plumbing Plan", "Roofing Plan",
    "HVAC Plan",       "Deck Plan",  "Landscape Plan",  "Detail Plan",   "Framing Plan",
};

// Library categories that survive a plan switch; any other becomes none.
const int16_t kKeptLibraryCategories[] = {
    IDM_LIBRARY_CUSTOM_COLOURS, IDM_LIBRARY_MATERIALS,      IDM_LIBRARY_OBJECTS,          IDM_LIBRARY_TEMPLATES,
    IDM_LIBRARY_PLANTS,         IDM_LIBRARY_TRIM_TEXTURES,  IDM_LIBRARY_COLOUR_RAMP,      IDM_LIBRARY_USER_MATERIALS,
    IDM_LIBRARY_CUSTOM_PLANTS,  IDM_LIBRARY_CUSTOM_MATERIALS, IDM_LIBRARY_SYMBOLS,        IDM_LIBRARY_TRIMS,
    IDM_LIBRARY_ACCESSORIES,    IDM_LIBRARY_PAINTS,         IDM_LIBRARY_LIGHTING_EFFECTS,
};

// Null when no document is open, so callers have to test the result before using it.
DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// UpdateWindow makes the window paint before this returns. The pressed look of the tab depends on
// that, since the popup menu then holds up the code that follows.
void RepaintNow(HWND window) {
    if (window) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
}

// The theme colour with its value raised by a third of the way to full and its saturation halved.
COLORREF LightenedThemeColour(COLORREF colour) {
    return LightenedColour(colour, 1.0 / 3.0);
}

// When no path is found for the picture number, nothing is drawn and the gradient painted before
// it stays visible.
void DrawPlanPicture(HDC dc, long number) {
    char path[MAX_PATH];
    if (ToolPicturePath(path, sizeof path, number)) {
        DrawImageFile(dc, 0, 0, path, 0, 1);
    }
}

void PaintTab(HWND window) {
    RECT update;
    if (!GetUpdateRect(window, &update, FALSE)) {
        return;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    if (GetWindowLongPtrA(window, 0) == kStripTab) {
        COLORREF top, bottom;
        PlanStripColours(&top, &bottom);
        FillGradientRect(dc, 0, 0, client.right, kPlanTabHeight, 0, 0, 0, kPlanTabHeight, top, bottom, 255, 255);
        DrawPlanPicture(dc, kPlanStripPicture);
    } else {
        FillGradientRect(dc, 0, 0, client.right, kPlanTabHeight, 0, 0, 0, kPlanTabHeight, g_App.themeColor2,
                         g_App.themeColor1, 255, 255);
        // A current plan outside 0 to 9 falls back to the picture of plan 0, which keeps the
        // picture number inside the ten tab pictures; plan 3 gives 11061 + 3 = 11064.
        int plan = g_App.currentPlan >= 0 && g_App.currentPlan < kPlanCount ? g_App.currentPlan : 0;
        DrawPlanPicture(dc, kFirstPlanTabPicture + plan);
        RECT edge = {client.left + 1, client.top + 2, client.right - 3, client.bottom - 3};
        // The pressed state is tested first, so a tab that is both pressed and hovered looks
        // sunken.
        if (g_App.planTabPressed) {
            DrawSunkenEdge(window, dc, &edge);
        } else if (g_Windows.hoveredToolButton == window) {
            DrawRaisedEdge(window, dc, &edge);
        }
    }
    EndPaint(window, &paint);
}

// The tab shares g_Windows.hoveredToolButton with the tool buttons, so at most one of them is
// hovered at a time. Repeated moves inside an already hovered tab repaint nothing.
void HoverTab(HWND window) {
    if (!g_App.appActive || !g_Windows.planViewWindow) {
        return;
    }
    RECT hit;
    GetClientRect(window, &hit);
    // Together with the next step this leaves a margin around the hit area: a client area of 96 by
    // 23 reacts at x 1 to 94 and y 4 to 21, as PtInRect leaves out the right and bottom edges.
    InflateRect(&hit, -1, -1);
    hit.top += 3;
    // The starting point lies outside the hit area, so a pointer position that is not filled in
    // counts as not hovering.
    POINT pointer = {-1, -1};
    GetCursorPlanPoint(window, &pointer);
    const bool inside = PtInRect(&hit, pointer) != 0;
    if (g_Windows.hoveredToolButton == window) {
        if (!inside) {
            ClearToolHover();
        }
    } else {
        // The former hover has to end before the field is overwritten, or its window would no
        // longer be known here.
        ClearToolHover();
        if (inside) {
            g_Windows.hoveredToolButton = window;
            RepaintNow(window);
        }
    }
    g_App.justActivated = 0;
}

// Object command 7001 over every floor, deselect all and a fresh property panel: what a change of
// the shown plans needs.
void RefreshAfterPlanChange() {
    Document* doc = g_App.currentDocument;
    ApplyObjectCommandToAllFloors(doc->firstLayer, 0, kCommandRecomputeExtents, nullptr);
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    UpdatePropertyPanel(1);
}

// Builds the menu from the current mask, waits for a choice, applies it and then stores the mask
// for the plan. The plan is read once at the start, so the colour command and the saved mask
// belong to the plan the menu was opened for.
void RunPlanPopup(HWND tab) {
    DesignSettings* settings = CurrentSettings();
    const int plan = g_App.currentPlan;
    HMENU menu = CreatePopupMenu();
    if (!menu || plan < 0 || plan >= kPlanCount) {
        if (menu) {
            DestroyMenu(menu);
        }
        return;
    }
    AppendPlanMenuItems(menu);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kPlanColourItem, GetLocalizedString(kPlanColourTexts[plan]));
    if (plan == 1) {
        AppendMenuA(menu, MF_STRING, kInteriorFillColourItem, GetLocalizedString("Interior Fill Color..."));
    }
    // The current plan always shows itself.
    CheckMenuItem(menu, kFirstPlanItem + plan, MF_BYCOMMAND | MF_CHECKED);
    // Greyed so that the user cannot switch off the plan being worked on.
    EnableMenuItem(menu, kFirstPlanItem + plan, MF_BYCOMMAND | MF_GRAYED);
    RECT client;
    GetClientRect(tab, &client);
    POINT corner = {client.left, client.bottom - 2};
    ClientToScreen(tab, &corner);
    // With TPM_RETURNCMD the chosen item's id comes back as the result, and 0 means that the menu
    // was closed without a choice.
    int choice = TrackButtonPopupMenu(menu, TPM_RETURNCMD, corner.x, corner.y, g_Windows.frameWindow, nullptr);
    DestroyMenu(menu);
    if (choice < 1) {
        return;
    }
    // Colour items pass through here without effect, because 10030 and 10031 lie outside the plan
    // items 10000 to 10009.
    TogglePlanVisibilityBit(static_cast<UINT>(choice));
    if (g_Windows.frameWindow && (choice == static_cast<int>(kPlanColourItem) ||
                              choice == static_cast<int>(kInteriorFillColourItem))) {
        WORD command = choice == static_cast<int>(kPlanColourItem) ? kPlanColourCommands[plan] : kInteriorFillColourCommand;
        // SendMessageA returns only after the frame has handled the command, so the redraw further
        // down comes after it.
        SendMessageA(g_Windows.frameWindow, WM_COMMAND, command, 0);
    }
    // VisiblePlans is only the working mask. Without this copy the choice would be lost at the
    // next plan switch, which loads the mask from the saved one.
    if (uint32_t* saved = SavedPlanMask(settings, plan)) {
        *saved = settings->VisiblePlans;
    }
    RevertToSelectTool(1);
    RefreshAfterPlanChange();
    RedrawDesignViews();
}

// Repaints the frame where it draws the plant-growth control, just right of the Landscape pane.
void RepaintPlantGrowthArea() {
    const ToolPaneDescriptor* landscape = ToolPaneOf(g_Windows.toolWindows[kLandscapePaneKind]);
    if (!g_Windows.frameWindow || !landscape) {
        return;
    }
    // The position follows the number of buttons in the Landscape pane: with 10 buttons x is 44 *
    // 10 + 212 = 652, and the area runs from 652 to 740 across and from 23 to 66 down.
    int x = 44 * landscape->buttonCount + 212;
    RECT area = {x, kPlanTabHeight, x + 88, kPlanTabHeight + 43};
    InvalidateRect(g_Windows.frameWindow, &area, TRUE);
    UpdateWindow(g_Windows.frameWindow);
}

} // namespace

int PlanToolPaneKind(int plan) {
    return plan >= 0 && plan < kPlanCount ? kPlanPaneKinds[plan] : 0;
}

// The pointer leads into the settings themselves, so writing through it changes the design. Plans
// 0 to 8 use the PlanVisibility array and plan 9 has its own field; indexing the array with 9
// would miss it.
uint32_t* SavedPlanMask(DesignSettings* settings, int plan) {
    if (!settings || plan < 0 || plan >= kPlanCount) {
        return nullptr;
    }
    return plan == kPlanCount - 1 ? &settings->FramingPlanVisibility : &settings->PlanVisibility[plan];
}

void PlanStripColours(COLORREF* top, COLORREF* bottom) {
    *top = LightenedThemeColour(g_App.themeColor1);
    *bottom = LightenedThemeColour(g_App.themeColor2);
}

// Loads the new plan's masks first, then moves the tab, swaps the panes, and refreshes the objects
// and views last, so that the redraw works with the new masks. Only newPlan is range-checked; an
// oldPlan outside the range looks up slot 0 of the tool windows.
void SwitchPlanPanes(int16_t oldPlan, int16_t newPlan) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CurrentSettings();
    if (newPlan < 0 || newPlan >= kPlanCount || !g_Windows.planTabMarkerWindow || !g_Windows.frameWindow || !settings) {
        return;
    }
    HWND oldPane = g_Windows.toolWindows[PlanToolPaneKind(oldPlan)];
    // The working mask is overwritten without being saved, so a change to it must already be
    // stored in the old plan's mask, as RunPlanPopup does.
    settings->VisiblePlans = *SavedPlanMask(settings, newPlan);
    // Exactly one bit is set; plan 3 gives 8.
    settings->CurrentPlanBits = 1u << newPlan;

    HWND pattern = g_Windows.toolWindows[kPatternPaneKind];
    if (newPlan == kDetailPlan) {
        if (pattern) {
            ShowWindow(pattern, SW_SHOWNA);
            UpdateWindow(pattern);
        }
        ApplyDetailLineProperties();
    } else if (oldPlan == kDetailPlan && pattern) {
        ShowWindow(pattern, SW_HIDE);
    }

    RECT client;
    GetClientRect(g_Windows.frameWindow, &client);
    // For plan 3 the tab starts at 1 + 97 * 3 = 292 and is 96 wide, so it ends at 388, where the
    // tab of plan 4 would begin less its one-pixel offset.
    SetWindowPos(g_Windows.planTabMarkerWindow, HWND_TOP, client.left + 1 + kPlanTabWidth * newPlan, client.top,
                 kPlanTabWidth - 1, kPlanTabHeight, SWP_NOACTIVATE);
    // The picture painted here is chosen by g_App.currentPlan, which is why callers set it before
    // the switch.
    RepaintNow(g_Windows.planTabMarkerWindow);

    // Hiding comes before showing, so a pane that is both old and new ends up visible.
    if (oldPane) {
        ShowWindow(oldPane, SW_HIDE);
    }
    if (HWND newPane = g_Windows.toolWindows[PlanToolPaneKind(newPlan)]) {
        SetWindowPos(newPane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // On the quick-start screen the pane is brought to the top of the order but not shown.
        if (!IsQuickStartMode()) {
            ShowWindow(newPane, SW_SHOWNA);
        }
        UpdateWindow(newPane);
    }
    RepaintPlantGrowthArea();
    RevertToSelectTool(1);

    bool kept = false;
    for (int16_t category : kKeptLibraryCategories) {
        kept = kept || g_App.libraryCategory == category;
    }
    if (!kept) {
        // -1 stands for no category; this happens before the plant bar is rebuilt.
        g_App.libraryCategory = -1;
    }
    if (doc->firstLayer) {
        RefreshAfterPlanChange();
    }
    RebuildPlantBar();
    RedrawDesignViews();
}

void SetCurrentPlan(int16_t plan) {
    const int16_t previous = g_App.currentPlan;
    if (plan == previous) {
        return;
    }
    // Must come before SwitchPlanPanes, which repaints the tab from this field.
    g_App.currentPlan = plan;
    SwitchPlanPanes(previous, plan);
}

void SetActivePlanLayerMask() {
    DesignSettings* settings = CurrentSettings();
    // A non-null result proves both that a design is open and that the current plan is in range,
    // so the shift below needs no check of its own.
    uint32_t* saved = SavedPlanMask(settings, g_App.currentPlan);
    if (!saved) {
        return;
    }
    settings->VisiblePlans = *saved;
    settings->CurrentPlanBits = 1u << g_App.currentPlan;
}

void AppendPlanMenuItems(HMENU menu) {
    const DesignSettings* settings = CurrentSettings();
    if (!menu || !settings) {
        return;
    }
    for (int plan = 0; plan < kPlanCount; ++plan) {
        // Bit n of the mask stands for plan n; a mask of 6 checks plans 1 and 2.
        UINT shown = (settings->VisiblePlans >> plan) & 1 ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuA(menu, MF_STRING | shown, kFirstPlanItem + plan, GetLocalizedString(kPlanItemTexts[plan]));
    }
}

void TogglePlanVisibilityBit(UINT itemId) {
    DesignSettings* settings = CurrentSettings();
    if (settings && itemId >= kFirstPlanItem && itemId < kFirstPlanItem + kPlanCount) {
        // Changes only the working mask; the caller must store it through SavedPlanMask to keep
        // it. Item 10003 flips bit 3, so a mask of 2 becomes 10, and choosing it again restores 2.
        settings->VisiblePlans ^= 1u << (itemId - kFirstPlanItem);
    }
}

void ShowPlanToolPane(bool show) {
    const int plan = g_App.currentPlan;
    if (plan < 0 || plan >= kPlanCount) {
        return;
    }
    if (HWND pane = g_Windows.toolWindows[PlanToolPaneKind(plan)]) {
        ShowWindow(pane, show ? SW_SHOW : SW_HIDE);
    }
    if (HWND pattern = g_Windows.toolWindows[kPatternPaneKind]) {
        // The pattern pane is shown only when the Detail plan is current and show is true; every
        // other combination hides it.
        ShowWindow(pattern, plan == kDetailPlan && show ? SW_SHOWNA : SW_HIDE);
        if (plan == kDetailPlan) {
            UpdateWindow(pattern);
        }
    }
}

void HandlePlanTabClick(HWND tab, UINT, POINT press) {
    if (!DesignFreeForTabPress()) {
        return;
    }
    // The press arrives in device units and is converted to the window's logical units, in which
    // the tab width and hit area are compared.
    if (HDC dc = GetDC(tab)) {
        DPtoLP(dc, &press, 1);
        ReleaseDC(tab, dc);
    }
    if (GetWindowLongPtrA(tab, 0) == kStripTab) {
        // Whole tabs to the left of the press: x = 200 gives 200 / 97 = 2, the Electrical plan. A
        // press right of the last tab gives an index of planTabCount or more and is ignored, as is
        // one on the current plan.
        int index = press.x / kPlanTabWidth;
        if (index >= g_App.planTabCount || index == g_App.currentPlan) {
            return;
        }
        int16_t previous = g_App.currentPlan;
        g_App.currentPlan = static_cast<int16_t>(index);
        SwitchPlanPanes(previous, g_App.currentPlan);
        return;
    }
    RECT hit;
    GetClientRect(tab, &hit);
    hit.top += 3;
    if (PtInRect(&hit, press)) {
        // Stays set for as long as the popup is open, so the tab keeps its sunken edge until the
        // menu has closed and the flag is cleared below.
        g_App.planTabPressed = 1;
        RepaintNow(tab);
        RunPlanPopup(tab);
    }
    g_App.planTabPressed = 0;
    RebuildPlantBar();
    RepaintNow(tab);
}

LRESULT CALLBACK ToolTabWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        g_App.planTabCount = kPlanCount;
        return 0;
    case WM_PAINT:
        PaintTab(window);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, because PaintTab covers the tab with a gradient;
        // erasing first would only add flicker.
        return 1;
    case WM_KEYDOWN:
        HandleKeyDown(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        HoverTab(window);
        return 0;
    case WM_LBUTTONDOWN:
        // The casts to short keep the sign of the coordinates: a low word of 65535 means -1.
        HandlePlanTabClick(window, message, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_NCDESTROY:
        // Drops the handle of a window that is going away, so that later hover code does not use
        // it.
        if (g_Windows.hoveredToolButton == window) {
            g_Windows.hoveredToolButton = nullptr;
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
