// The tool panes' buttons and the tooltips.
#include "workshop/tools/tool_buttons.h"

#include <commctrl.h>

#include <cstdlib>

#include "core/base/language.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/tools/tool_framework.h"

namespace workshop {

namespace {

struct TipText {
    int16_t id;
    const char* text;
};

constexpr TipText kTipTexts[] = {
    {200, "Move/Resize"}, {201, "Select In Polygon"}, {202, "Rotate"}, {203, "Skew"}, {204, "Extrude"},
    {300, "2D/3D Rectangle"}, {301, "2D/3D Oval"}, {302, "2D/3D Multigon"}, {303, "2D/3D Closed Polygon"},
    {304, "2D/3D Closed Arc"}, {305, "2D/3D Closed Circular Arc"}, {306, "2D/3D Closed Curve"},
    {307, "2D/3D Open Polygon"}, {308, "2D/3D Open Arc"}, {309, "2D/3D Open Circular Arc"}, {310, "2D/3D Line"},
    {311, "2D/3D Open Curve"}, {550, "Pan"}, {551, "Zoom"}, {552, "Fly-Around"}, {553, "Set Rotation Origin"},
    {554, "Center Origin On Object"},
    {500, "(No Snap)"}, {501, "Snap To Endpoint"}, {502, "Snap To Segment-Center"}, {503, "Snap To Object-Center"},
    {504, "Snap To Object-Corner"}, {505, "Snap To Intersection"}, {506, "Snap To On Segment"},
    {507, "Snap To Segment-Distance"}, {508, "Snap To Segment-Percentage"}, {509, "Snap To Perpendicular"},
    {700, "Front Grid (X-Y Axis)"}, {701, "Floor Grid (X-Z Axis)"}, {702, "Side Grid (Z-Y Axis)"},
    {1000, "Group"}, {1001, "Ungroup"}, {1002, "Lock"}, {1003, "Unlock"}, {1004, "Flip Vertical"},
    {1005, "Flip Horizontal"}, {1006, "Mirror Vertical"}, {1007, "Mirror Horizontal"}, {1008, "Hide Detection"},
    {1009, "Detect All"}, {1010, "Duplicate Selected"}, {1011, "Duplicate Properties"},
    {1800, "Toggle Snap To Grid"}, {1801, "Grid Properties"}, {1802, "Toggle Grid On/Off"},
    {1803, "Toggle Grid Constrain"}, {4000, "Translucency"}, {7000, "Show/Hide Elevation Slider"},
    {7100, "Reset View"}, {7101, "2D Top View"}, {7102, "2D Bottom View"}, {7103, "2D Front View"},
    {7104, "2D Back View"}, {7105, "2D Left View"}, {7106, "2D Right View"}, {7107, "Edit 2D Profile"},
    {7200, "Toggle 2D/3D Design Tools"}, {11051, "Render Final Quality"}, {11052, "Toggle Trensa"},
    {11060, "Normal Apply"}, {11061, "Grouped Apply"}, {11062, "Matching Apply"}, {11080, "Custom Options"},
    {11085, "Select Material/Color"},
};

struct PaneKind {
    int16_t kind;
    ToolPaneLayout layout;
};

constexpr ToolPaneLayout kTools30 = {"ToolPaneClass", 30, 30, true, 30, 0};
constexpr ToolPaneLayout kRow43 = {"ToolPaneClass", 43, 43, false, 43, 0};
constexpr ToolPaneLayout kLibrarySide = {"ToolPaneClass", 114, 17, false, 43, 0};

constexpr PaneKind kPaneKinds[] = {
    {1, kTools30}, {2, kRow43}, {3, kTools30},
    {4, {"SnapPaneClass", 21, 43, false, 21, 0}},
    {5, {"ReadoutPaneClass", 5000, 22, false, 43, 2}},
    {6, kTools30}, {7, kTools30}, {8, kTools30}, {9, kTools30}, {10, kTools30}, {12, kTools30},
    {14, kTools30}, {15, kTools30}, {17, kRow43}, {18, kRow43},
    {19, {"ToolPaneClass", 38, 34, false, 38, 0}},
    {20, kRow43}, {21, kTools30},
    {22, {"ToolPaneClass", 53, 17, false, 53, 0}},
    {23, kLibrarySide}, {24, kLibrarySide}, {25, kLibrarySide}, {26, kLibrarySide}, {27, kLibrarySide},
    {28, kRow43}, {29, kLibrarySide}, {30, kLibrarySide},
};

bool RegisterTip(HWND window, const char* text) {
    HWND owner = g_Workshop.toolbarWindow;
    HWND tips = g_Workshop.tooltipWindow;
    if (!owner || !tips || !window || !text) {
        return false;
    }
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(window);
    info.lpszText = const_cast<char*>(text);
    return SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

} // namespace

ToolPaneLayout LayoutOfPaneKind(int16_t kind) {
    for (const PaneKind& k : kPaneKinds) {
        if (k.kind == kind) {
            return k.layout;
        }
    }
    return ToolPaneLayout{nullptr, 0, 0, false, 43, 0};
}

const char* ToolTipText(int16_t id) {
    for (const TipText& tip : kTipTexts) {
        if (tip.id == id) {
            return tip.text;
        }
    }
    return nullptr;
}

bool AddToolTip(HWND pane, HWND button, int16_t id) {
    const char* text = ToolTipText(id);
    return pane && text && RegisterTip(button, GetLocalizedString(text));
}

bool AddToolTipText(HWND parent, HWND window, const char* text) {
    return parent && RegisterTip(window, text);
}

void CreateToolButtons(HWND pane, HINSTANCE instance, const ToolWindowDescriptor* spec) {
    if (!pane || !instance || !spec) {
        return;
    }
    const ToolPaneLayout layout = LayoutOfPaneKind(spec->kind);
    if (!layout.className) {
        return;
    }
    int x = layout.firstX;
    int y = 0;
    for (int k = 0; k < spec->buttonCount; k++) {
        const int16_t id = static_cast<int16_t>(spec->firstCommand + k);
        HWND button = CreateWindowExA(0, layout.className, "", WS_CHILD | WS_VISIBLE, x, y, layout.width,
                                      layout.height, pane, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      instance, nullptr);
        if (layout.column) {
            y += layout.height;
        } else {
            x += layout.step;
        }
        if (!button) {
            continue;
        }
        if (k == 0 && spec->kind == 1) {
            CurrentToolId = kPointerTool;
            g_ToolPanes.currentToolWindow = button;
        }
        if (k == 0 && spec->kind == 4) {
            g_SnapButtons.currentSnapId = kSnapNone;
            g_SnapButtons.current = button;
        }
        HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(id));
        auto* data = bitmap ? static_cast<ToolButtonData*>(std::calloc(1, sizeof(ToolButtonData))) : nullptr;
        if (data) {
            data->id = id;
            data->bitmap = bitmap;
            SetWindowLongPtrA(button, 0, reinterpret_cast<LONG_PTR>(data));
        } else if (bitmap) {
            DeleteObject(bitmap);
        }
        AddToolTip(pane, button, id);
    }
}

const ToolButtonData* GetToolButtonData(HWND button) {
    return button ? reinterpret_cast<const ToolButtonData*>(GetWindowLongPtrA(button, 0)) : nullptr;
}

void FreeToolButtonData(HWND button) {
    auto* data = button ? reinterpret_cast<ToolButtonData*>(GetWindowLongPtrA(button, 0)) : nullptr;
    if (data) {
        SetWindowLongPtrA(button, 0, 0);
        DeleteObject(data->bitmap);
        std::free(data);
    }
}

} // namespace workshop
