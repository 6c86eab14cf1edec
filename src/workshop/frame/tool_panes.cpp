// The frame's picture buttons, the strips that hold them and the view toolbar.
#include "workshop/frame/tool_panes.h"

#include <windowsx.h>

#include <commctrl.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_shell.h"
#include "core/win32/draw_utils.h"
#include "core/win32/html_help.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/edit_dialogs.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/strip_pictures.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_buttons.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"

namespace workshop {

// Turns mouse, key and paint messages of the frame's picture buttons into tool choices, frame
// commands and pictures, with a button's number as the key to everything. A press runs through
// ToolPaneClassProc to ToolButtonClick, which sorts out the refused clicks and hands the rest to
// ActOn by way of ButtonActionOf. Pictures are not stored as state: ButtonPictureId works them out
// anew at each paint, so a change of state needs only a repaint. The hovered and current button
// windows are shared through this record and are cleared when their window is destroyed.
ToolPaneState g_ToolPanes = {};

namespace {

// Offsets of a button's pictures from its number.
constexpr int kOffPicture = 10;
constexpr int kCurrentPicture = 900;
constexpr int kThreeDPicture = 1000;
// With number 300 the current look is picture 1200 in a strip with plain looks and 2200 in one
// with 3D looks.
constexpr int kThreeDCurrentPicture = 1900;
constexpr int kFlashPicture = 13000;
// Number 300 flashes with picture 13300, or 15200 where the strip uses the 3D looks.
constexpr int kThreeDFlashPicture = 14900;

constexpr DWORD kPressFlashMs = 100;
// Both flash times are waited out on the thread that handles the button's messages, so a longer
// value holds up that thread's later messages by as much.
constexpr DWORD kHoverFlashMs = 60;
constexpr UINT kHelpContext = 0x000F;  // HH_HELP_CONTEXT

// Cursor list positions (the workshop loads them in this order).
constexpr int kZoomCursor = 0;
constexpr int kHandCursor = 5;
constexpr int kFlyAroundCursor = 9;
constexpr int kRotateCursor = 15;
constexpr int kFirstShapeCursor = 22;
// The two shape blocks have twelve cursors each, one for each number from 300 to 311: 22 to 33 and
// 34 to 45. kExtrudeCursor follows directly, so a longer block would run into it.
constexpr int kFirstFlatShapeCursor = 34;
constexpr int kExtrudeCursor = 46;
constexpr int kSkewCursor = 47;
constexpr int kPolygonSelectCursor = 50;
constexpr int kEyeDropperCursor = 51;
// The negative values are no list positions: SelectTool must not index the list with them and
// loads a system cursor instead.
constexpr int kArrowCursor = -1;
constexpr int kCrossCursor = -2;

struct CommandButton {
    int16_t number;
    int command;
};

// 7107 and 7200 are absent because ButtonActionOf treats them by themselves: the first starts
// profile editing, and the command of the second depends on which tools are shown.
constexpr CommandButton kCommandButtons[] = {
    {700, IDM_WS_FRONT_GRID},       {701, IDM_WS_FLOOR_GRID},       {702, IDM_WS_SIDE_GRID},
    {1000, IDM_WS_GROUP},           {1001, IDM_WS_UNGROUP},         {1002, IDM_WS_LOCK},
    {1003, IDM_WS_UNLOCK},          {1004, IDM_WS_FLIP_VERTICAL},   {1005, IDM_WS_FLIP_HORIZONTAL},
    {1006, IDM_WS_MIRROR_VERTICAL}, {1007, IDM_WS_MIRROR_HORIZONTAL}, {1008, IDM_WS_HIDE_DETECTION},
    {1009, IDM_WS_DETECT_ALL},      {1011, IDM_WS_DUPLICATE_PROPERTIES}, {1800, IDM_WS_SNAP_TO_GRID},
    {1801, IDM_WS_GRID_PROPERTIES}, {7000, IDM_WS_ELEVATION_TOGGLE}, {7100, IDM_WS_RESET_VIEW},
    {7101, IDM_WS_VIEW_TOP},        {7102, IDM_WS_VIEW_BOTTOM},     {7103, IDM_WS_VIEW_FRONT},
    {7104, IDM_WS_VIEW_BACK},       {7105, IDM_WS_VIEW_LEFT},       {7106, IDM_WS_VIEW_RIGHT},
    {11051, IDM_WS_RENDER_FINAL},   {11052, IDM_WS_TRENSA},         {11060, IDM_WS_APPLY_WRAP},
    {11061, IDM_WS_APPLY_GROUPED},  {11062, IDM_WS_APPLY_MATCHING}, {11080, IDM_WS_CUSTOM_OPTIONS},
};

struct HelpTopic {
    int16_t number;
    int threeD;
    int flat;  // the 2D tools' topic; the same as threeD for buttons with one topic
};

// Searched by number, so the order of the rows has no effect. Button 301 opens topic 1867 with the
// 3D tools and 1878 with the flat ones; 303 and 307 share their topics, as do 306 and 311.
constexpr HelpTopic kHelpTopics[] = {
    {200, 1855, 1855}, {202, 1856, 1856}, {203, 1857, 1857}, {204, 1858, 1858}, {550, 1859, 1859},
    {551, 1860, 1860}, {552, 1853, 1853}, {1000, 1884, 1884}, {1001, 1888, 1888}, {1002, 1885, 1885},
    {1003, 1889, 1889}, {1004, 1886, 1886}, {1005, 1890, 1890}, {1006, 1887, 1887}, {1007, 1891, 1891},
    {300, 1862, 1873}, {301, 1867, 1878}, {302, 1863, 1874}, {303, 1868, 1879}, {307, 1868, 1879},
    {304, 1864, 1875}, {305, 1869, 1880}, {306, 1871, 1882}, {311, 1871, 1882}, {308, 1865, 1876},
    {309, 1870, 1881}, {310, 1866, 1877},
};

// The buttons that refuse to act while the 2D profile is edited.
constexpr int16_t kNotInProfileMode[] = {204, 552, 700, 701, 702, 7000, 11051, 11052, 11085};

// Both ends belong to the range.
bool InRange(int16_t number, int16_t first, int16_t last) {
    return number >= first && number <= last;
}

// The hint ranges of the status bar.
bool HasHint(int16_t number) {
    return InRange(number, 200, 204) || InRange(number, 300, 311) || InRange(number, 550, 552) || InRange(number, 700, 702) ||
           InRange(number, 1000, 7000) || number == 7200 || InRange(number, 11051, 11052) || InRange(number, 11060, 11062) ||
           number == 11085;
}

bool IsSidePaneStrip(int16_t kind) {
    return InRange(kind, 23, 27) || kind == 29 || kind == 30;
}

// Strips of other kinds keep their plain pictures even while the 3D tools are shown.
bool UsesThreeDLooks(int16_t kind) {
    return (kind == 2 || kind == 28) && g_Workshop.use3DTools;
}

bool FlashesOnHover(int16_t kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 18 || kind == 20;
}

int16_t ButtonIdOf(HWND button) {
    const ToolButtonData* data = GetToolButtonData(button);
    // A window without button data is known by its control id, so the callers get a number either
    // way.
    return data ? data->id : static_cast<int16_t>(GetDlgCtrlID(button));
}

// The kind of the strip that holds the button (0 for a button outside a strip).
int16_t StripKindOf(HWND button) {
    // The class name is tested before the window's extra bytes are read: another class may keep
    // something else at offset 0, or nothing, and that value must not be taken for a descriptor
    // pointer.
    HWND strip = button ? GetParent(button) : nullptr;
    char name[32] = "";
    if (!strip || !GetClassNameA(strip, name, sizeof name) || strcmp(name, "ToolClass") != 0) {
        return 0;
    }
    // Null once the strip has handled WM_DESTROY, which reaches the strip before its buttons are
    // destroyed.
    const auto* descriptor = reinterpret_cast<const ToolWindowDescriptor*>(GetWindowLongPtrA(strip, 0));
    return descriptor ? descriptor->kind : 0;
}

void DrawPicture(HDC dc, int pictureId, HWND button) {
    if (!DrawPanePicture(dc, pictureId, 0, 0)) {
        // A look the resources lack falls back to the button's own picture.
        if (const ToolButtonData* data = GetToolButtonData(button)) {
            DrawBitmap(dc, data->bitmap, 0, 0);
        }
    }
}

// Paints before it returns, so callers change the shared state first and repaint afterwards. The
// null test matters because RedrawWindow takes a null window for the desktop.
void RepaintNow(HWND window) {
    if (window) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// Draws the button as the current tool for a moment, the way a pressed key looks, then as before.
void FlashAsCurrent(HWND button, int16_t number, int16_t kind) {
    HDC dc = GetDC(button);
    DrawPicture(dc, number + (UsesThreeDLooks(kind) ? kThreeDCurrentPicture : kCurrentPicture), button);
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x00000010
    // gives 32 ms.
    while (GetTickCount() - start < kPressFlashMs) {
    }
    DrawToolButton(dc, button);
    ReleaseDC(button, dc);
}

bool OfferNewDesign() {
    const int answer = ShowMessageBox(nullptr,
                                      GetLocalizedString("No design windows are open.  To use these tools, you must "
                                                         "either open an existing design, or create a new design.  "
                                                         "Would you like to create a new design?"),
                                      g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
    if (answer == IDYES && g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_NEW, 0);
    }
    return false;
}

void SendFrameCommand(int command) {
    if (g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
}

void ShowButtonHint(int16_t number) {
    char text[256] = "";
    // The string resource with the button's own number comes first, then the translated tip. With
    // neither, the status bar keeps its text.
    if (!LoadStringA(g_App.resourceModule, static_cast<UINT>(number), text, sizeof text)) {
        const char* tip = ToolTipText(number);
        if (!tip) {
            return;
        }
        lstrcpynA(text, GetLocalizedString(tip), sizeof text);
    }
    SetStatusText(text);
}

// Mouse moves arrive in a stream, so a move within the same button ends here; otherwise each one
// would arm the flash again.
void TrackHover(HWND button) {
    if (g_ToolPanes.hoverButtonWindow == button) {
        return;
    }
    HWND previous = g_ToolPanes.hoverButtonWindow;
    // Set before both repaints: the button just left must no longer count as hovered while it
    // paints, and the new one finds its pending flash in DrawToolButton.
    g_ToolPanes.hoverButtonWindow = button;
    g_ToolPanes.hoverFlashPending = true;
    RepaintNow(previous);
    const int16_t number = ButtonIdOf(button);
    if (HasHint(number)) {
        ShowButtonHint(number);
    }
    // In other strips the flash stays pending until the button's next paint, which clears it
    // without flashing.
    if (FlashesOnHover(StripKindOf(button))) {
        RepaintNow(button);
    }
}

void ActOn(HWND button, int16_t number) {
    const ButtonAction action = ButtonActionOf(number);
    switch (action.kind) {
    case ButtonActionKind::Tool:
        SelectTool(number, button);
        break;
    case ButtonActionKind::ProfileMode:
        EnterProfileMode();
        break;
    case ButtonActionKind::SidePage:
        ChooseSidePage(action.command, button);
        break;
    case ButtonActionKind::Command:
        if (number == 1000) {
            SendFrameCommandAskingAboutLayers(g_Workshop.frameWindow, action.command);
        } else {
            SendFrameCommand(action.command);
        }
        break;
    }
}

} // namespace

void ResetToolPanes() {
    g_ToolPanes = ToolPaneState{};
}

// Whatever no rule claims is a tool. A new command button therefore has to be entered in
// kCommandButtons, or its click would make its number the current tool.
ButtonAction ButtonActionOf(int16_t number) {
    for (const CommandButton& b : kCommandButtons) {
        if (b.number == number) {
            return {ButtonActionKind::Command, b.command};
        }
    }
    if (number == 7107) {
        return {ButtonActionKind::ProfileMode, IDM_WS_EDIT_PROFILE};
    }
    if (number == 7200) {
        // The command names the set to switch to, so it is the opposite of the one shown.
        return {ButtonActionKind::Command, g_Workshop.use3DTools ? IDM_WS_2D_TOOLS : IDM_WS_3D_TOOLS};
    }
    if (InRange(number, 12000, 12006)) {
        // Button 12003 chooses page 3.
        return {ButtonActionKind::SidePage, number - 12000};
    }
    return {ButtonActionKind::Tool, number};
}

// The rules are tried in order and the first that fits decides. Without current settings the grid
// and style buttons fall through to their plain number.
int ButtonPictureId(int16_t number, int16_t stripKind) {
    const bool threeD = UsesThreeDLooks(stripKind);
    // The action is tested too, so that a command button whose number happens to equal
    // CurrentToolId is not drawn as the current tool.
    if (number == CurrentToolId && ButtonActionOf(number).kind == ButtonActionKind::Tool) {
        return number + (threeD ? kThreeDCurrentPicture : kCurrentPicture);
    }
    const DesignSettings* s = CurrentSettings();
    if (InRange(number, 700, 702)) {
        const int16_t planes[] = {kFrontPlane, kFloorPlane, kSidePlane};
        // While the floor plane is the drawing plane, 701 shows picture 711 and the two other grid
        // buttons show 700 and 702.
        return s && s->drawingPlane == planes[number - 700] ? number + kOffPicture : number;
    }
    if (number == 1800) {
        return s && !s->snapToGrid ? number + kOffPicture : number;
    }
    if (number == 11052) {
        return s && !s->trensaStyle ? number + 1 : number;
    }
    if (InRange(number, 11060, 11062)) {
        // Relies on the three apply commands having consecutive ids in the order of buttons 11060
        // to 11062. In the second mode, 11061 shows picture 11961.
        return g_Workshop.materialApplyMode == IDM_WS_APPLY_WRAP + (number - 11060) ? number + kCurrentPicture : number;
    }
    if (number == 7000) {
        return g_Frame.elevationPaneShown ? number : number + 1;
    }
    // With page 2 open, button 12002 shows picture 12902, but only in a side pane strip; elsewhere
    // the same number keeps its plain look.
    if (IsSidePaneStrip(stripKind) && number == 12000 + g_Workshop.sidePanePage) {
        return number + kCurrentPicture;
    }
    return threeD ? number + kThreeDPicture : number;
}

int ButtonFlashPictureId(int16_t number, int16_t stripKind) {
    return number + (UsesThreeDLooks(stripKind) ? kThreeDFlashPicture : kFlashPicture);
}

int ToolCursorIndex(int16_t number, bool use3DTools) {
    switch (number) {
    case 201:
        return kPolygonSelectCursor;
    case 202:
        return kRotateCursor;
    case 203:
        return kSkewCursor;
    case 204:
        return kExtrudeCursor;
    case 550:
        return kHandCursor;
    case 551:
        return kZoomCursor;
    case 552:
        return kFlyAroundCursor;
    case 11085:
        return kEyeDropperCursor;
    default:
        break;
    }
    if (InRange(number, 300, 311)) {
        // Tool 304 gets cursor 26 with the 3D tools and 38 with the flat ones.
        return (use3DTools ? kFirstShapeCursor : kFirstFlatShapeCursor) + (number - 300);
    }
    // Of the numbers not handled above, those below 205, such as 200, take the arrow and the
    // others the cross.
    return number < 205 ? kArrowCursor : kCrossCursor;
}

int ToolButtonHelpContext(int16_t number, bool use3DTools) {
    for (const HelpTopic& t : kHelpTopics) {
        if (t.number == number) {
            return use3DTools ? t.threeD : t.flat;
        }
    }
    return 0;
}

void ShowToolButtonHelp(int16_t number) {
    const int context = ToolButtonHelpContext(number, g_Workshop.use3DTools);
    if (context) {
        CallHtmlHelp(g_Workshop.frameWindow, g_Workshop.helpFilePath, kHelpContext, static_cast<DWORD_PTR>(context));
    }
}

void SelectTool(int16_t number, HWND button) {
    if (number == kExtrudeTool && IsTwoDView()) {
        SendFrameCommand(IDM_WS_RESET_VIEW);
    }
    HWND previous = g_ToolPanes.currentToolWindow;
    // Changed before the repaints, since ButtonPictureId compares with CurrentToolId: painted
    // earlier, the old button would come out as current once more.
    CurrentToolId = number;
    g_ToolPanes.currentToolWindow = button;
    if (previous != button) {
        RepaintNow(previous);
    }
    RepaintNow(button);
    const int index = ToolCursorIndex(number, g_Workshop.use3DTools);
    HCURSOR cursor = index >= 0 ? g_Workshop.cursors[index] : nullptr;
    // Reached by the negative positions and by a list entry that holds no cursor; the latter gets
    // the arrow.
    if (!cursor) {
        cursor = LoadCursorA(nullptr, index == kCrossCursor ? IDC_CROSS : IDC_ARROW);
    }
    // Every design window's surface shares the class, so one change reaches them all.
    if (CurrentSurface) {
        SetClassLongPtrA(CurrentSurface, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    }
}

void ShowCurrentToolButton() {
    // The strips that hold tools: the drawing tools, the transform tools, the view tools, the
    // eye dropper.
    static const int kToolStrips[] = {kDrawingToolsStripId, 61, 70, 67};
    HWND current = nullptr;
    for (int strip : kToolStrips) {
        if (HWND window = g_Frame.children[strip]) {
            // The first strip with a control of that id wins. When none has one, the shared handle
            // becomes null and only the old button is repainted.
            if ((current = GetDlgItem(window, CurrentToolId)) != nullptr) {
                break;
            }
        }
    }
    HWND previous = g_ToolPanes.currentToolWindow;
    g_ToolPanes.currentToolWindow = current;
    if (previous != current) {
        RepaintNow(previous);
        RepaintNow(current);
    }
}

// A press passes several gates in turn: an open design, the profile mode's refusals, the help pick
// and the tool already in use. Only a press that gets past them flashes and acts.
void ToolButtonClick(HWND button) {
    const int16_t number = ButtonIdOf(button);
    const int16_t kind = StripKindOf(button);
    if (HWND strip = GetParent(button)) {
        BringWindowToTop(strip);
    }
    // The press is spent on the question: even after Yes, the tool is not chosen until the button
    // is pressed again.
    if (!CurrentDocument) {
        OfferNewDesign();
        return;
    }
    // Stands ahead of the gates below, so a press in a strip of kind 2 drops the selection even
    // when its tool is already current.
    if (kind == 2 && AnyShapeSelected()) {
        SelectAllShapes(CurrentDocument->FirstLayer, kDeselect, false);
        RefreshAfterSelectionChange();
        InvalidateDesignView();
    }
    if (ProfileEditing()) {
        for (int16_t refused : kNotInProfileMode) {
            if (refused == number) {
                ShowProfileModeMessage();
                return;
            }
        }
    }
    if (g_ToolPanes.helpPickMode) {
        // The pick lasts for one press. A press refused above does not use it up.
        g_ToolPanes.helpPickMode = false;
        ShowToolButtonHelp(number);
        return;
    }
    const ButtonAction action = ButtonActionOf(number);
    // Clicking the tool already in use neither flashes nor changes anything.
    if (action.kind == ButtonActionKind::Tool && number == CurrentToolId) {
        return;
    }
    FlashAsCurrent(button, number, kind);
    ActOn(button, number);
    // Comes after ActOn, so the panes are brought up to date with the new tool already current.
    if (kind == 2) {
        if (g_ToolPanes.propertiesManualActivate) {
            UpdateObjectPanes(1);
        } else {
            LayoutSidePanes(0);
        }
    }
}

// Windows sends the first press of the pair as WM_LBUTTONDOWN, so ToolButtonClick has already run
// for this button; the second press adds the tool's dialog or command.
void ToolButtonDoubleClick(HWND button) {
    const int16_t number = ButtonIdOf(button);
    if (!CurrentDocument) {
        return;
    }
    switch (number) {
    case 202:
        SendFrameCommand(IDM_WS_ROTATE);
        break;
    case 203:
        RunSkewDialog(g_Workshop.frameWindow);
        break;
    case 204:
        // Tested here because the list of refused buttons is read only for single presses.
        if (ProfileEditing()) {
            ShowProfileModeMessage();
        } else {
            SendFrameCommand(IDM_WS_EXTRUDE);
        }
        break;
    case 551:
        SendFrameCommand(IDM_WS_SET_ZOOM);
        break;
    default:
        break;
    }
}

void DrawToolButton(HDC dc, HWND button) {
    const int16_t number = ButtonIdOf(button);
    const int16_t kind = StripKindOf(button);
    if (button == g_ToolPanes.hoverButtonWindow && g_ToolPanes.hoverFlashPending) {
        // Cleared before anything is drawn, so one hover gives one flash however often the button
        // paints afterwards.
        g_ToolPanes.hoverFlashPending = false;
        if (FlashesOnHover(kind) && number != CurrentToolId) {
            DrawPicture(dc, ButtonFlashPictureId(number, kind), button);
            // GDI may hold drawing calls back in a batch; without the flush the flash could reach
            // the screen only after the wait, when the resting picture already replaces it.
            GdiFlush();
            Sleep(kHoverFlashMs);
        }
    }
    DrawPicture(dc, ButtonPictureId(number, kind), button);
}

int ToolButtonRestingPicture(HWND button, int16_t stripKind) {
    return ButtonPictureId(ButtonIdOf(button), stripKind);
}

// Only looks at the flag. DrawToolButton clears it, so asking does not use up the flash.
bool ToolButtonFlashesNext(HWND button) {
    return button == g_ToolPanes.hoverButtonWindow && g_ToolPanes.hoverFlashPending;
}

void AddToolbarTips(HWND tooltips) {
    static const char* const kTips[] = {"Front Grid (X-Y Axis)", "Floor Grid (X-Z Axis)", "Side Grid (Z-Y Axis)",
                                        "Toggle Trensa",         "Render Final Quality",  "Toggle 3D/2D Design Tools"};
    HWND toolbar = g_Workshop.toolbarWindow;
    if (!tooltips || !toolbar) {
        return;
    }
    for (int i = 0; i < 6; i++) {
        TOOLINFOA info = {};
        // The structure's first size, which older common controls accept as well as newer ones.
        info.cbSize = TTTOOLINFOA_V1_SIZE;
        // The tooltip control subclasses the toolbar and sees its mouse messages itself, so the
        // toolbar need not relay them.
        info.uFlags = TTF_SUBCLASS;
        info.hwnd = toolbar;
        info.uId = static_cast<UINT_PTR>(i + 1);
        // Six cells of 43 pixels side by side: the third tip covers x from 86 up to, but not
        // including, 129.
        info.rect = RECT{i * 43, 0, i * 43 + 43, 43};
        info.lpszText = const_cast<char*>(GetLocalizedString(kTips[i]));
        SendMessageA(tooltips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void FlushPendingRedraws() {
    if (HWND hovered = g_ToolPanes.hoverButtonWindow) {
        // Forgotten before the repaint, so the button no longer counts as hovered when it paints
        // and a pending flash is not shown.
        g_ToolPanes.hoverButtonWindow = nullptr;
        RepaintNow(hovered);
    }
    if (HWND toolbar = g_ToolPanes.toolbarHoverWindow) {
        g_ToolPanes.toolbarHoverWindow = nullptr;
        // Only marked for repainting; unlike the button and the divider it is drawn when its next
        // WM_PAINT comes.
        InvalidateRect(toolbar, &g_ToolPanes.toolbarHoverRect, TRUE);
    }
    if (HWND divider = g_ToolPanes.dividerHoverWindow) {
        g_ToolPanes.dividerHoverWindow = nullptr;
        // The palette may have destroyed the divider since it was lit.
        if (IsWindow(divider)) {
            RedrawWindow(divider, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
}

LRESULT CALLBACK ToolbarClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // The library's catalog menus are built by the library panes when they come.
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        // Nothing is drawn, but the pair marks the window as painted; without it Windows would go
        // on sending WM_PAINT.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ToolPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        // While a window of this thread has the mouse captured, as in a drag, the hovered button
        // does not change.
        if (GetCapture() == nullptr) {
            TrackHover(window);
        }
        return 0;
    case WM_LBUTTONDOWN:
        ToolButtonClick(window);
        return 0;
    case WM_LBUTTONDBLCLK:
        ToolButtonDoubleClick(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        DrawToolButton(dc, window);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Tells Windows the background is done, so no fill flickers under the picture.
        return 1;
    // A button that holds the keyboard focus passes its keys on to the design.
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    // SelectTool and TrackHover repaint whichever window was stored before, so a destroyed
    // button's handle must not stay behind; Windows may give the same value to another window.
    case WM_DESTROY:
        // Only the frame ends the program: a button made again must not end the run.
        if (g_ToolPanes.hoverButtonWindow == window) {
            g_ToolPanes.hoverButtonWindow = nullptr;
        }
        if (g_ToolPanes.currentToolWindow == window) {
            g_ToolPanes.currentToolWindow = nullptr;
        }
        FreeToolButtonData(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ToolClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        // The strip draws its buttons itself; a strip it cannot draw leaves them to paint alone.
        const auto* descriptor = reinterpret_cast<const ToolWindowDescriptor*>(GetWindowLongPtrA(window, 0));
        if (!descriptor || !PaintStripButtons(window, descriptor->kind)) {
            // Marks the strip as painted although nothing was drawn, or WM_PAINT would come again
            // without end.
            ValidateRect(window, nullptr);
        }
        return 0;
    }
    case WM_PARENTNOTIFY:
        // A button that came or went makes the kept bitmap and its button list out of date.
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY) {
            ForgetStripPicture(window);
        }
        return 0;
    case WM_DESTROY:
        ForgetStripPicture(window);
        // The strip owns the copy of its descriptor; only the frame ends the program.
        FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(window, 0)));
        // The buttons are destroyed after the strip's own WM_DESTROY, and StripKindOf must then
        // find null and not the freed descriptor.
        SetWindowLongPtrA(window, 0, 0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace workshop
