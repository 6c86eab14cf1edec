// The Object Size dialog and the typed moves.
#include "workshop/panes/object_size.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/panes/object_pane.h"
#include "workshop/panes/pane_ids.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_buttons.h"

namespace workshop {

// Resizes and moves the selected shapes by typed numbers. The dialog measures the selection's box,
// shows it as sizes or percentages and, on OK, reads the fields into g_ObjectSize, from which
// ScaleSelectionToStoredSize works out one factor per axis about a fixed point chosen by
// g_Workshop.sizeFrom. MoveObjects takes its offsets straight from the caller. Both edits run one
// operation twice, under the floor plane and then the front plane, and push a single undo step if
// DesignChangedFlag was set. The anchored dialog needs SetObjectSizeAnchor called before
// ShowObjectSizeDialog.
ObjectSizeState g_ObjectSize = {0, {100.0f, 100.0f, 100.0f}, {}, nullptr};

namespace {

constexpr float kSmallestSize = 0.01f;
constexpr float kLargestSize = 10000.0f;
// Serves twice: as the start value of an empty box and as the furthest coordinate a scaled box may
// reach.
constexpr float kDesignLimit = kUnsetCoordinate;

constexpr int kFields[3] = {IDC_WS_SIZE_WIDTH, IDC_WS_SIZE_HEIGHT, IDC_WS_SIZE_DEPTH};
constexpr int kLabels[3] = {IDC_WS_SIZE_WIDTH_LABEL, IDC_WS_SIZE_HEIGHT_LABEL, IDC_WS_SIZE_DEPTH_LABEL};
constexpr const char* kSizeLabels[3] = {"Width", "Height", "Depth"};
constexpr const char* kPercentLabels[3] = {"Width %", "Height %", "Depth %"};
// One row of three per axis. Index / 3 is the axis and index % 3 the sizeFrom value: 0 holds the
// low side, 1 the centre, 2 the high side. Index 5 is thus height (1) held at its high side (2),
// the bottom, as y grows downwards in the shapes.
constexpr const char* kAnchorTips[9] = {
    "Resize Width From Left Boundry",  "Resize Width From Center",  "Resize Width From Right Boundry",
    "Resize Height From Top Boundry",  "Resize Height From Center", "Resize Height From Bottom Boundry",
    "Resize Depth From Back Boundry",  "Resize Depth From Center",  "Resize Depth From Front Boundry"};

// The box's indices of each axis: width is x, height y, depth z.
constexpr int kMinIndex[3] = {1, 0, 2};
// Together with kMinIndex this gives the box order: y min, x min, z min, y max, x max, z max.
constexpr int kMaxIndex[3] = {4, 3, 5};

// Filled when the dialog first opens and reused by later openings.
HBITMAP g_anchorPictures[9] = {};

// Runs the body with the drawing plane set to `plane`, the design's own plane put back after.
template <typename Body>
void WithDrawingPlane(int16_t plane, Body body) {
    // The settings are used without a null check, so callers test CurrentSettings() first.
    DesignSettings* s = CurrentSettings();
    const int16_t kept = s->drawingPlane;
    s->drawingPlane = plane;
    body();
    s->drawingPlane = kept;
}

void ShowFields(HWND dialog) {
    const DesignSettings* s = CurrentSettings();
    CheckRadioButton(dialog, IDC_WS_SIZE_BY_SIZE, IDC_WS_SIZE_BY_PERCENT,
                     g_ObjectSize.percentMode ? IDC_WS_SIZE_BY_PERCENT : IDC_WS_SIZE_BY_SIZE);
    // Stays alive until the function returns, so it spans all the lengths written in the loop.
    UnitSuffixScope suffix;
    for (int axis = 0; axis < 3; axis++) {
        SetDlgItemTextA(dialog, kLabels[axis],
                        GetLocalizedString(g_ObjectSize.percentMode ? kPercentLabels[axis] : kSizeLabels[axis]));
        if (g_ObjectSize.percentMode) {
            SetDialogNumber(dialog, kFields[axis], g_ObjectSize.percents[axis], s, false);
        } else {
            SetDialogLength(dialog, kFields[axis], g_ObjectSize.sizes[axis], s, false, true);
        }
    }
}

// A typed value replaces the stored one only when it is in range.
void ReadFields(HWND dialog) {
    for (int axis = 0; axis < 3; axis++) {
        if (g_ObjectSize.percentMode) {
            const float percent = ReadDialogNumber(dialog, kFields[axis]);
            // Percentages have no upper limit here; ScaleSelectionToStoredSize drops a factor that
            // would carry the box out of range.
            if (percent > 0.0f) {
                g_ObjectSize.percents[axis] = percent;
            }
        } else {
            const float size = ReadDialogLength(dialog, kFields[axis]);
            if (size > kSmallestSize && size < kLargestSize) {
                g_ObjectSize.sizes[axis] = size;
            }
        }
    }
}

void MeasureSelection() {
    const DesignSettings* s = CurrentSettings();
    float box[6];
    SelectionExtent(box);
    for (int axis = 0; axis < 3; axis++) {
        // Sizes are stored in plan lengths, the unit of the dialog's fields;
        // ScaleSelectionToStoredSize converts them back before comparing them with the box.
        g_ObjectSize.sizes[axis] = DisplayUnitsToPlan(box[kMaxIndex[axis]] - box[kMinIndex[axis]], s, false);
    }
}

void CentreOnScreen(HWND dialog) {
    RECT r;
    GetWindowRect(dialog, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
    // The button belongs to the pane, which can be destroyed and rebuilt, so a stale handle falls
    // back to the screen centre. With a button at left 900, top 400, bottom 420 and a 300 by 200
    // dialog, x is 600 and y is 310.
    if (g_ObjectSize.anchorButton && IsWindow(g_ObjectSize.anchorButton)) {
        RECT b;
        GetWindowRect(g_ObjectSize.anchorButton, &b);
        x = b.left - w;
        y = (b.top + b.bottom) / 2 - h / 2;
    }
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitDialog(HWND dialog) {
    CentreOnScreen(dialog);
    for (int i = 0; i < 9; i++) {
        const int id = IDC_WS_SIZE_FIRST_ANCHOR + i;
        HWND button = GetDlgItem(dialog, id);
        AddToolTipText(dialog, button, GetLocalizedString(kAnchorTips[i]));
        if (!g_anchorPictures[i]) {
            // The bitmap resources share the ids of their buttons.
            g_anchorPictures[i] = static_cast<HBITMAP>(LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(id),
                                                                  IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
        }
        SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(g_anchorPictures[i]));
    }
    for (int row = 0; row < 3; row++) {
        const int first = IDC_WS_SIZE_FIRST_ANCHOR + row * 3;
        CheckRadioButton(dialog, first, first + 2, first + g_Workshop.sizeFrom[row]);
    }
    MeasureSelection();
    // Percentages are relative to the present size, so they restart at 100; the last ones would
    // otherwise scale the selection again on a plain OK.
    if (g_ObjectSize.percentMode) {
        for (float& percent : g_ObjectSize.percents) {
            percent = 100.0f;
        }
    }
    ShowFields(dialog);
}

} // namespace

void ResetObjectSizeState() {
    g_ObjectSize = ObjectSizeState{};
    for (float& percent : g_ObjectSize.percents) {
        percent = 100.0f;
    }
}

void SetObjectSizeAnchor(HWND button) {
    g_ObjectSize.anchorButton = button;
}

// Starts with each minimum above its maximum, so a box that nothing has filled is recognisable by
// low > high. The early return leaves it in that state too.
void SelectionExtent(float box[6]) {
    for (int i = 0; i < 3; i++) {
        box[i] = kDesignLimit;
        box[i + 3] = -kDesignLimit;
    }
    Document* doc = CurrentDocument;
    if (!doc || !CurrentSettings()) {
        return;
    }
    WithDrawingPlane(kFloorPlane, [&] { GetLayersBounds(doc->FirstLayer, true, box, true); });
}

void ScaleSelectionToStoredSize() {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s || !doc->FirstLayer) {
        return;
    }
    // Cleared before the passes so that the test after them reflects this command alone.
    DesignChangedFlag = false;
    float box[6];
    SelectionExtent(box);
    float factor[3] = {1.0f, 1.0f, 1.0f};
    float anchor[3];
    for (int axis = 0; axis < 3; axis++) {
        const float low = box[kMinIndex[axis]];
        const float high = box[kMaxIndex[axis]];
        const int from = g_Workshop.sizeFrom[axis];
        // Set even for an axis that is skipped below, since all three anchors go into the
        // operation's origin.
        anchor[axis] = from == 0 ? low : (from == 1 ? (low + high) / 2.0f : high);
        const float extent = high - low;
        // A flat axis would divide by zero and an unfilled box has no extent; both keep the factor
        // 1.
        if (extent == 0.0f || low > high) {
            continue;
        }
        float f = 1.0f;
        if (g_ObjectSize.percentMode) {
            if (g_ObjectSize.percents[axis] > 0.0f) {
                f = g_ObjectSize.percents[axis] / 100.0f;
            }
        } else {
            const float size = PlanUnitsToDisplay(g_ObjectSize.sizes[axis], s, false);
            if (size > 0.0f) {
                f = size / extent;
            }
        }
        // A point carried beyond the design's range would be lost to every later box and file.
        const float newLow = anchor[axis] + (low - anchor[axis]) * f;
        const float newHigh = anchor[axis] + (high - anchor[axis]) * f;
        // The finite test is needed as well: an infinite f times a zero distance from the anchor
        // is NaN, which passes both comparisons.
        if (std::fabs(newLow) > kDesignLimit || std::fabs(newHigh) > kDesignLimit || !std::isfinite(f)) {
            f = 1.0f;
        }
        factor[axis] = f;
    }
    if (factor[0] == 1.0f && factor[1] == 1.0f && factor[2] == 1.0f) {
        return; // nothing to scale: no step in the undo list for it
    }
    ShapeCommandParams scale = {};
    scale.scaleX = factor[0];
    scale.scaleY = factor[1];
    scale.scaleZ = factor[2];
    scale.originX = anchor[0];
    scale.originY = anchor[1];
    scale.originZ = anchor[2];
    // The floor plane's pass scales x and z, the front plane's then y alone.
    WithDrawingPlane(kFloorPlane, [&] { ApplyOperationToSelection(doc->FirstLayer, true, kOpScale, &scale); });
    // x and z are done by now; a factor of 1 keeps the second pass from applying them again.
    scale.scaleX = 1.0f;
    scale.scaleZ = 1.0f;
    WithDrawingPlane(kFrontPlane, [&] { ApplyOperationToSelection(doc->FirstLayer, true, kOpScale, &scale); });
    if (DesignChangedFlag) {
        PushCommandUndo("Scale Objects", true);
    }
    InvalidateDesignView();
}

// Modal: returns 1 after OK, 0 when cancelled or when the anchored form has no button to stand
// beside.
INT_PTR ShowObjectSizeDialog(bool anchored) {
    if (!CurrentDocument || !CurrentSettings()) {
        return 0;
    }
    if (anchored && !g_ObjectSize.anchorButton) {
        return 0;
    }
    if (!anchored) {
        // Forgets a button left from an anchored opening, so CentreOnScreen really centres.
        g_ObjectSize.anchorButton = nullptr;
    }
    return DialogBoxParamA(g_App.resourceModule,
                           MAKEINTRESOURCEA(anchored ? IDD_WS_OBJECT_SIZE_ANCHORED : IDD_WS_OBJECT_SIZE),
                           g_Workshop.frameWindow, ObjectSizeDialogProc, 0);
}

INT_PTR CALLBACK ObjectSizeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= IDC_WS_SIZE_FIRST_ANCHOR && id <= IDC_WS_SIZE_LAST_ANCHOR) {
            const int index = id - IDC_WS_SIZE_FIRST_ANCHOR;
            // Stored at the click, not at OK, so the choice also outlives a Cancel and is
            // preselected next time.
            g_Workshop.sizeFrom[index / 3] = static_cast<int16_t>(index % 3);
            return TRUE;
        }
        switch (id) {
        case IDC_WS_SIZE_BY_SIZE:
        case IDC_WS_SIZE_BY_PERCENT:
            if (HIWORD(wParam) == BN_CLICKED) {
                // Must run before percentMode changes, because the mode decides whether the text
                // is parsed as a length or a percentage and where it is stored.
                ReadFields(dialog);
                g_ObjectSize.percentMode = id == IDC_WS_SIZE_BY_PERCENT ? 1 : 0;
                ShowFields(dialog);
            }
            return TRUE;
        case IDOK: {
            ReadFields(dialog);
            if (CurrentDocument && CurrentDocument->FirstLayer) {
                ScaleSelectionToStoredSize();
            }
            EndDialog(dialog, 1);
            UpdateObjectPanes(1);
            FocusDesignView();
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

// Applies no range limit of its own; CommitMoveField passes offsets strictly between -250 and 250.
void MoveObjects(float x, float y, float z) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s || !doc->FirstLayer) {
        return;
    }
    DesignChangedFlag = false;
    if (x == 0.0f && y == 0.0f && z == 0.0f) {
        return;
    }
    // The fields show y upwards and z towards the viewer; the shapes keep both the other way round.
    ShapeCommandParams move = {};
    move.moveX = PlanUnitsToDisplay(x, s, false);
    move.moveY = PlanUnitsToDisplay(-y, s, false);
    move.moveZ = PlanUnitsToDisplay(-z, s, false);
    // The zeroed struct would otherwise hold scale factors of 0; 1 is the neutral value.
    move.scaleX = move.scaleY = move.scaleZ = 1.0f;
    WithDrawingPlane(kFloorPlane, [&] { ApplyOperationToSelection(doc->FirstLayer, true, kOpMove, &move); });
    // The floor pass has already moved x and z, so only y is left for the front pass.
    move.moveX = 0.0f;
    move.moveZ = 0.0f;
    WithDrawingPlane(kFrontPlane, [&] { ApplyOperationToSelection(doc->FirstLayer, true, kOpMove, &move); });
    if (DesignChangedFlag) {
        PushCommandUndo("Move Objects", true);
    }
    InvalidateDesignView();
    FocusDesignView();
    // Also puts the pane's move fields back to 0, so the next typed value counts from the new
    // position.
    UpdateObjectPanes(1);
}

} // namespace workshop
