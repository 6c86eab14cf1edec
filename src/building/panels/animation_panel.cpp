// The animation path panel: the time of the selected path segments, what the paths show in the
// plan, whether an exported animation fades in and out, and the preview speed. It serves the
// selected paths and, with nothing selected, the Animation Path tool; what it sets also becomes
// the design's default for new paths.
#include <windows.h>

#include <commctrl.h>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/stair_panels.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// The bar shows the preview speed (-6 to 8) moved to 1 to 15.
constexpr int kSpeedOffset = 7;
constexpr int32_t kShortestSegment = 1;
// Both limits are allowed: 1 and 60 are accepted, 0 and 61 refused.
constexpr int32_t kLongestSegment = 60;

// The boxes and the bit of the path's flag word each sets.
struct PathBox {
    int16_t id;
    uint32_t bit;
    const char* undoCaption;
};
// Each box owns a separate bit, and the same bits serve a path's IntParams[0] and the design's
// AnimationShowFlags, so one table can drive both. A new box needs a bit not used here.
const PathBox kPathBoxes[] = {
    {IDC_ANIMATION_ELEVATIONS, 0x08, "Show Animation Elevations"},
    {IDC_ANIMATION_SEGMENT_TIMES, 0x10, "Show Animation Elevations"},
    {IDC_ANIMATION_VIEW_ANGLE, 0x04, "Show Animation Elevations"},
    {IDC_ANIMATION_NAME, 0x20, "Show Animation Name"},
    {IDC_ANIMATION_FADE_IN, 0x01, "Fade In Animation Path"},
    {IDC_ANIMATION_FADE_OUT, 0x02, "Fade Out Animation Path"},
};

struct ControlTip {
    int16_t id;
    const char* text;
};
const ControlTip kTips[] = {
    {IDC_ANIMATION_SEGMENT_TIME, "Change selected segment time"},
    {IDC_CURVE_ADJUST, "Adjust curvature of selected animation path segment"},
    {IDC_CURVE_STRAIGHTEN, "Straighten selected animation path segment"},
    {IDC_ANIMATION_ELEVATIONS, "Toggle display of walkthrough elevation"},
    {IDC_ANIMATION_SEGMENT_TIMES, "Toggle display of segment time"},
    {IDC_ANIMATION_VIEW_ANGLE, "Toggle display of 3D viewing angle"},
    {IDC_ANIMATION_NAME, "Toggle display of path name"},
    {IDC_ANIMATION_FADE_IN, "Fade in when exporting the beginning of the animation path"},
    {IDC_ANIMATION_FADE_OUT, "Fade out when exporting the end of the animation path"},
    {IDC_ANIMATION_SPEED_GROUP, "Adjust speed when previewing animation paths"},
};

// Visits the selected animation paths of the active floor only. A document must be open; a missing
// floor simply means no path is edited.
template <typename Edit>
void EditSelectedPaths(Edit edit) {
    Layer* floor = g_App.currentDocument->activeLayer;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::AnimationPath && IsObjectSelected(obj)) {
            edit(obj);
        }
    }
}

void ApplySegmentTime(HWND panel, DesignSettings* s) {
    const long seconds = GetDialogItemLong(panel, IDC_ANIMATION_SEGMENT_TIME);
    // Checked before any write, so a refused time changes neither the paths nor the design's
    // default.
    if (seconds < kShortestSegment || seconds > kLongestSegment) {
        RejectPanelEntry(panel, IDC_ANIMATION_SEGMENT_TIME);
        return;
    }
    bool changed = false;
    EditSelectedPaths([seconds, &changed](PlanObject* path) {
        // The last point starts no segment, but a time typed for it is kept all the same.
        for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                p->SegmentInt = (int32_t)seconds;
                changed = true;
            }
        }
    });
    // The default for new paths is set even when no point was selected, which is how the field
    // serves the tool.
    s->AnimationLength = (int32_t)seconds;
    // The caption is passed only when a path was changed; a new default alone gives none.
    FinishPanelEdit(changed ? "Animation Length" : nullptr);
}

void ApplyBox(HWND panel, const PathBox& box, DesignSettings* s) {
    // Only a fully checked box counts as on; an indeterminate one clears the bit.
    const bool on = IsDlgButtonChecked(panel, box.id) == BST_CHECKED;
    bool changed = false;
    EditSelectedPaths([&box, on, &changed](PlanObject* path) {
        // The word is handled unsigned for the bit operations. With flags 0x0C, turning 0x08 off
        // leaves 0x04, and turning 0x01 on gives 0x0D, so the other boxes' bits survive.
        const uint32_t flags = (uint32_t)path->IntParams[0];
        path->IntParams[0] = (int32_t)(on ? (flags | box.bit) : (flags & ~box.bit));
        changed = true;
    });
    s->AnimationShowFlags = on ? (s->AnimationShowFlags | box.bit) : (s->AnimationShowFlags & ~box.bit);
    RedrawDesignViews();
    FocusPlanView();
    // The design's default has changed in either case, but an undo step is stored only if a path
    // was edited.
    if (changed) {
        StoreUndoState(GetLocalizedString(box.undoCaption));
    }
}

void ShowSpeed(HWND panel, const DesignSettings* s) {
    // The range must be set before the position, because a trackbar forces its position into the
    // current range. Speed -6 lands on 1, speed 0 on 7 and speed 8 on 15.
    SendDlgItemMessageA(panel, IDC_ANIMATION_SPEED, TBM_SETRANGE, TRUE, MAKELPARAM(1, 15));
    SendDlgItemMessageA(panel, IDC_ANIMATION_SPEED, TBM_SETPOS, TRUE, s->AnimationValue + kSpeedOffset);
}

INT_PTR CALLBACK AnimationPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        INT_PTR result = 0;
        HandlePanelWindowMessage(panel, message, wParam, lParam, &result);
        for (const ControlTip& tip : kTips) {
            AddToolTip(panel, GetDlgItem(panel, tip.id), GetLocalizedString(tip.text));
        }
        return result;
    }
    // A window gets WM_DESTROY while its child windows still exist, so their handles can still be
    // listed to take the tips away. The message then carries on to the common handling below.
    if (message == WM_DESTROY) {
        RemoveChildToolTips(panel);
    }
    Document* doc = g_App.currentDocument;
    // Matching the control's handle keeps other horizontal scrolls out. The speed is a design
    // setting only: no path is edited and no undo step is stored.
    if (message == WM_HSCROLL && doc && doc->settings && doc->activeLayer &&
        (HWND)lParam == GetDlgItem(panel, IDC_ANIMATION_SPEED)) {
        // The inverse of ShowSpeed: position 15 gives speed 8 and position 1 gives -6.
        doc->settings->AnimationValue =
            (int32_t)SendDlgItemMessageA(panel, IDC_ANIMATION_SPEED, TBM_GETPOS, 0, 0) - kSpeedOffset;
        return TRUE;
    }
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (id == IDC_ANIMATION_SEGMENT_TIME) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelIntegerField)) {
            ApplySegmentTime(panel, s);
        }
        return TRUE;
    }
    if (code != BN_CLICKED) {
        return TRUE;
    }
    // The two curve buttons hand their own control id on as the command, so these ids must stay
    // the ones SendCurveCommand expects.
    if (id == IDC_CURVE_ADJUST || id == IDC_CURVE_STRAIGHTEN) {
        SendCurveCommand(id);
        return TRUE;
    }
    // The table's ids differ, so at most one box is applied; a click on any other control falls
    // through without effect.
    for (const PathBox& box : kPathBoxes) {
        if (box.id == id) {
            ApplyBox(panel, box, s);
        }
    }
    return TRUE;
}

} // namespace

void AddToolTip(HWND parent, HWND control, const char* text) {
    HWND tips = ToolTipWindow();
    if (!tips || !parent || !control || !text) {
        return;
    }
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's window handle, and TTF_SUBCLASS lets the tooltip window
    // watch the control's mouse messages itself, so the panel need not relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = parent;
    tool.uId = (UINT_PTR)control;
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(tips, TTM_ADDTOOLA, 0, (LPARAM)&tool);
}

// A tool is identified by the pair hwnd and uId, so the window passed here must be the parent
// given to AddToolTip. Only direct children are visited, whether or not a tip was added for them.
void RemoveChildToolTips(HWND window) {
    HWND tips = ToolTipWindow();
    if (!tips || !window) {
        return;
    }
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = window;
        tool.uId = (UINT_PTR)child;
        SendMessageA(tips, TTM_DELTOOLA, 0, (LPARAM)&tool);
    }
}

HWND ShowAnimationPanel() {
    return CreatePanelDialog(IDD_ANIMATION_PANEL, AnimationPanelProc);
}

// Without a path the panel shows the design's defaults; with an animation path it shows that
// path's values. An object of another kind updates just the speed bar.
void FillAnimationPanel(HWND panel, PlanObject* path, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    ShowSpeed(panel, s);
    if (!path) {
        SetIntegerFieldIfChanged(IDC_ANIMATION_SEGMENT_TIME, s->AnimationLength, panel, first);
        for (const PathBox& box : kPathBoxes) {
            CheckDlgButton(panel, box.id, (s->AnimationShowFlags & box.bit) ? BST_CHECKED : BST_UNCHECKED);
        }
    } else if (path->Kind == ObjectKind::AnimationPath) {
        // Each path's first selected segment writes as the first; the later ones merge with it.
        bool firstPoint = true;
        // The loop stops before the last point, which starts no segment. If only that point is
        // selected, the time field is left as it was.
        for (PathPoint* p = path->FirstPoint; p && p->Next; p = p->Next) {
            if (p->Selected) {
                SetIntegerFieldIfChanged(IDC_ANIMATION_SEGMENT_TIME, p->SegmentInt, panel, firstPoint);
                firstPoint = false;
            }
        }
        for (const PathBox& box : kPathBoxes) {
            // Here `first` refers to the path, not the segment: the first path sets the box and
            // later ones are compared with it.
            SetCheckIfShared(panel, box.id, ((uint32_t)path->IntParams[0] & box.bit) != 0, first);
        }
    }
    FocusPlanView();
}
