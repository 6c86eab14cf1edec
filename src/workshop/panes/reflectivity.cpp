// The Object Reflectivity dialog.
#include "workshop/panes/reflectivity.h"

#include <commctrl.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/panes/pane_ids.h"

namespace workshop {

namespace {

// The dialog takes a starting value from the selection, follows the slider with a numeric readout,
// and on OK writes the slider's position back into the selected shapes. Reading and writing are
// separate recursive walks over layers, shapes and group members; -1 means "no value found" on the
// reading side. The one piece of state kept between calls is this flag: SetReflectivityAtCursor
// clears it before ShowReflectivityDialog, and Place uses it up while the dialog initialises.
bool g_centred = true;

void ShowValue(HWND dialog, int value) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    SetDlgItemTextA(dialog, IDC_WS_REFLECTIVITY_VALUE, text);
}

int BarPosition(HWND dialog) {
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_WS_REFLECTIVITY_BAR, TBM_GETPOS, 0, 0));
}

void Place(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    // Subtracting the dialog's whole size puts its lower right corner on the mouse: a 300 x 150
    // dialog with the cursor at (800, 600) goes to (500, 450).
    if (!g_centred) {
        POINT mouse;
        GetCursorPos(&mouse);
        x = mouse.x - w;
        y = mouse.y - h;
    }
    // Set back here so that a cursor placement holds for one opening.
    g_centred = true;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void SetReflectivityAtCursor() {
    g_centred = false;
}

// A shape without children answers with its own value, selected or not, so callers test the
// selection first. With children, the shape's own value is ignored and the first selected member
// that yields something other than -1 decides.
float GetShapeReflectivity(const PlanObject* shape) {
    if (!shape) {
        return -1.0f;
    }
    if (!shape->firstChild) {
        return shape->reflectivity;
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (HasSelectedPointDeep(member)) {
            // The cast through int drops the fraction, so 37.6 becomes 37, while the -1 marker
            // passes unchanged.
            const float r = static_cast<float>(static_cast<int>(GetShapeReflectivity(member)));
            if (r != -1.0f) {
                return r;
            }
        }
    }
    return -1.0f;
}

float GetSelectionReflectivity() {
    Document* doc = CurrentDocument;
    if (!doc) {
        return -1.0f;
    }
    // The counter is global, so it has to be cleared before the pass and read straight after it.
    g_GroupTreeCount = 0;
    ApplyOperationToSelection(doc->FirstLayer, true, kOpLayerSpanTest, nullptr);
    if (g_GroupTreeCount > 1) {
        return -1.0f;
    }
    for (const Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        // A hidden layer starts the inner loop at null and so contributes nothing.
        for (const PlanObject* shape = layer->visible ? layer->firstShape : nullptr; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                const float r = static_cast<float>(static_cast<int>(GetShapeReflectivity(shape)));
                if (r != -1.0f) {
                    return r;
                }
            }
        }
    }
    return -1.0f;
}

// The selection test is repeated at each level of the recursion, so unselected members of a partly
// selected group keep their value. A group's own field is left alone, but its members are still
// visited.
void SetShapeReflectivity(float value, PlanObject* shape) {
    if (!CurrentSettings() || !shape || !HasSelectedPointDeep(shape)) {
        return;
    }
    if (shape->kind != kShapeGroup && IsShapeUsable(shape)) {
        shape->reflectivity = value;
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SetShapeReflectivity(value, member);
    }
}

void SetSelectionReflectivity(float value) {
    Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    // Hidden layers too: a shape selected before its layer was hidden is still part of the selection.
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                SetShapeReflectivity(value, shape);
            }
        }
    }
}

int16_t ShowReflectivityDialog(const DesignSettings* settings) {
    if (!settings) {
        return 0;
    }
    return static_cast<int16_t>(DialogBoxParamA(g_App.resourceModule, IDD_WS_REFLECTIVITY,
                                                g_Workshop.frameWindow, ReflectivityDialogProc, 0));
}

INT_PTR CALLBACK ReflectivityDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        Place(dialog);
        float start = GetSelectionReflectivity();
        // The -1 marker becomes 0, the low end of the slider.
        if (start < 0.0f) {
            start = 0.0f;
        }
        const int value = static_cast<int>(start);
        // The range goes in before the position because a trackbar limits a position to its
        // current range.
        SendDlgItemMessageA(dialog, IDC_WS_REFLECTIVITY_BAR, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
        SendDlgItemMessageA(dialog, IDC_WS_REFLECTIVITY_BAR, TBM_SETPOS, TRUE, value);
        ShowValue(dialog, value);
        return TRUE;
    }
    case WM_HSCROLL:
        if (LOWORD(wParam) == TB_THUMBTRACK || LOWORD(wParam) == TB_ENDTRACK) {
            ShowValue(dialog, BarPosition(dialog));
        }
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // The value comes from the slider, not from the readout text, and is stored before the
            // view is invalidated so that the repaint shows it.
            SetSelectionReflectivity(static_cast<float>(BarPosition(dialog)));
            InvalidateDesignView();
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            // Nothing has been written to the shapes before OK, so Cancel has nothing to restore.
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace workshop
