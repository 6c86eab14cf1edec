// The running program's plan view under real mouse input: the frame started with its first design
// showing the plan (past the quick-start screen), plan points brought to the screen for xdotool,
// and a design saved and opened again to check what the file keeps.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "plan/drawing/plan_primitives.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

// The walls of a floor, in the floor's order.
inline std::vector<PlanObject*> WallsOf(const Layer* floor) {
    std::vector<PlanObject*> walls;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            walls.push_back(obj);
        }
    }
    return walls;
}

// A screen point as xdotool's mousemove takes it.
inline std::string At(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

class PlanRunTest : public DesignRunTest {
protected:
    void SetUp() override;

    // The current design's current floor.
    static Layer* Floor() { return g_App.currentDocument->activeLayer; }

    // The walls of the current floor, in the floor's order.
    static std::vector<PlanObject*> Walls() { return WallsOf(Floor()); }

    // The screen point of a plan point.
    POINT Screen(float x, float y) const;

    // The same, for a plan point that must lie on the plan view.
    POINT OnView(float x, float y) const {
        const POINT p = Screen(x, y);
        RECT shown = {};
        GetWindowRect(view_, &shown);
        EXPECT_TRUE(PtInRect(&shown, p)) << "plan point " << x << ", " << y << " is off the plan view";
        return p;
    }

    // A wall of the Floor plan, 96 inches high, through the plan points on the current floor: built,
    // shown in 3D and its floor's rooms found again.
    static PlanObject* AddWall(bool closed, std::initializer_list<std::pair<float, float>> points);

    // A solid-filled detail rectangle between two plan corners, in the current plan.
    PlanObject* AddRectangle(float left, float top, float right, float bottom) {
        DesignSettings* s = g_App.currentDocument->settings;
        PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, 1, 1, &s->ForegroundColor, &s->ShapeLineColor,
                                           1.0f, kInsideFrameLineStyle, 2, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr);
        const float corners[4][2] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, obj), obj);
        }
        obj->Subkind = 1;
        obj->PlanBits = (int32_t)s->CurrentPlanBits;
        // Its extent, as the shape tools leave it: the hit tests look there first.
        UpdateObjectBoundsAll(obj);
        AddObjectToLayer(obj, Floor());
        RedrawDesignViews();
        PumpMessagesUntilIdle();
        return obj;
    }

    // The user clicks a field of the dialog or panel and types, key by key; '\r' is Enter.
    static void TypeInto(HWND panel, int id, const char* keys) {
        HWND field = GetDlgItem(panel, id);
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
        for (const char* k = keys; *k; k++) {
            SendMessageA(field, WM_CHAR, (WPARAM)(unsigned char)*k, 0);
        }
        PumpMessagesUntilIdle();
    }

    // A click at the screen point, with Shift held when asked; then the pointer goes away.
    bool Click(POINT p, bool shift = false) {
        std::string keys = shift ? "keydown shift sleep 0.2 " : "";
        std::string up = shift ? " sleep 0.2 keyup shift" : "";
        // The pause before the click keeps two clicks in a row from making a double click.
        return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(p) + " sleep 0.3 " + keys + "click 1" + up);
    }

    // A click on the tool's own button, as a user chooses a tool.
    void ClickToolButton(int16_t tool) {
        HWND button = ToolButton(tool);
        ASSERT_NE(nullptr, button) << tool;
        RECT r = {};
        GetWindowRect(button, &r);
        ASSERT_TRUE(Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
        ASSERT_EQ(tool, g_App.currentToolId);
    }

    // A drag with the left button from `from` to `to` in a few steps.
    static std::string DragSteps(POINT from, POINT to) {
        return "sleep 0.6 mousemove " + At(from) + " sleep 0.3 mousedown 1 sleep 0.2" + PointerStepsTo(from, to) +
               " sleep 0.2 mouseup 1";
    }
    static std::string DragSteps(POINT from, int dx, int dy) { return DragSteps(from, {from.x + dx, from.y + dy}); }

    static bool Drag(POINT from, POINT to) { return RunXdotoolToTheEnd(DragSteps(from, to)); }
    bool Drag(POINT from, int dx, int dy) {
        return RunXdotoolToTheEnd(DragSteps(from, dx, dy));
    }

    // The same drag, then the pointer goes to `then` in a few steps and clicks there: the click
    // that ends a tool's step after the release.
    bool DragThenClick(POINT from, int dx, int dy, POINT then) {
        const POINT end = {from.x + dx, from.y + dy};
        std::string steps;
        for (int i = 1; i <= 3; ++i) {
            steps += " mousemove " + At({end.x + (then.x - end.x) * i / 3, end.y + (then.y - end.y) * i / 3}) +
                     " sleep 0.15";
        }
        return RunXdotoolToTheEnd(DragSteps(from, dx, dy) + " sleep 0.3" + steps + " sleep 0.3 click 1");
    }

    // The same, handing `check` the file's first detail shape (null when it has none).
    template <typename Check> void CheckSavedDetailShape(const char* name, Check check) {
        CheckSavedFloor(name, [&](const Layer* floor) { check(FirstOfKind(floor, ObjectKind::DetailObject)); });
    }

    // The floor's first object of the kind (and of the subkind, when one is given); null when none.
    static const PlanObject* FirstOfKind(const Layer* floor, int16_t kind, int32_t subkind = -1) {
        for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            if (obj->Kind == kind && (subkind < 0 || obj->Subkind == subkind)) {
                return obj;
            }
        }
        return nullptr;
    }

    static bool AllSelected(const PlanObject* obj) {
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (!p->Selected) {
                return false;
            }
        }
        return obj->FirstPoint != nullptr;
    }

    int CountObjects() const {
        int n = 0;
        for (PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
            ++n;
        }
        return n;
    }

    static HWND ToolButton(int16_t toolId) {
        for (HWND pane : g_Windows.toolWindows) {
            for (HWND b = pane ? GetWindow(pane, GW_CHILD) : nullptr; b; b = GetWindow(b, GW_HWNDNEXT)) {
                const ::ToolButton* record = ToolButtonOf(b);
                if (record && record->toolId == toolId) {
                    return b;
                }
            }
        }
        return nullptr;
    }

    // The tool made current as its button would make it.
    static void Use(int16_t tool) {
        if (HWND button = ToolButton(tool)) {
            SelectTool(ToolButtonOf(button), button, WM_LBUTTONDOWN, {0, 0});
        }
        // A variant without a button of its own is the current tool all the same.
        g_App.currentToolId = tool;
    }

    // Whether the view shows the colour in a square around a screen point (read from the view's
    // own context: the screen itself reads back black under Wine).
    bool ViewShows(POINT centre, int reach, COLORREF colour) const {
        ScreenToClient(view_, &centre);
        HDC dc = GetDC(view_);
        POINT origin = {0, 0};
        DPtoLP(dc, &origin, 1);
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy) {
            for (int dx = -reach; dx <= reach && !found; ++dx) {
                found = (GetPixel(dc, origin.x + centre.x + dx, origin.y + centre.y + dy) & 0xFFFFFF) == colour;
            }
        }
        ReleaseDC(view_, dc);
        return found;
    }

    HWND view_ = nullptr;
};
