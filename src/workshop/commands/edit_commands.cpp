// The Edit menu's commands and the keys of the design windows.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/edit_dialogs.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/alignment.h"
#include "workshop/edit/list_operations.h"
#include "workshop/files/copy_buffer.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/readouts.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/layer_operations.h"
#include "workshop/model/operations.h"
#include "workshop/library/library_bar.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// A tenth of a degree, the turn of Shift with Left or Right.
constexpr float kTenthOfDegree = 0.0017453292f;

// Both walkers get the same code. Callers pass either a kOp constant or the command id itself, so
// the ids of Delete and Clear must also be valid operation codes.
void DeleteSelection(Layer* first, int32_t operation, DesignSettings* settings) {
    ApplyDuplicateOperation(first, operation, settings);
    ApplyOperationToSelection(first, true, operation, settings);
}

// The sizes of the selection shown by the readouts after Select All.
void ShowSelectionSize(Layer* first, const DesignSettings* s) {
    // The box holds y, x and z minima in slots 0 to 2 and the maxima in the same order in slots 3
    // to 5. The readout is therefore given x (4 less 1), then z (5 less 2), then y (3 less 0).
    float box[6];
    ResetExtentBox(box);
    GetSelectionBounds(first, true, box, false);
    // A minimum of 30000 or more, or a maximum of -30000 or less, means the box holds no real
    // extent. The readouts then show zeros instead of a huge or negative size.
    const bool known = box[0] < 30000.0f && box[1] < 30000.0f && box[2] < 30000.0f && box[3] > -30000.0f &&
                       box[4] > -30000.0f && box[5] > -30000.0f;
    if (known) {
        ShowSizeReadout(DisplayUnitsToPlan(box[4] - box[1], s, false), DisplayUnitsToPlan(box[5] - box[2], s, false),
                        DisplayUnitsToPlan(box[3] - box[0], s, false));
    } else {
        ShowSizeReadout(0.0f, 0.0f, 0.0f);
    }
    ShowAngleReadout(kUnsetCoordinate);
}

// Applies the mode to the shapes of the layer list and redraws. No undo step is pushed from here.
void MarkAll(const CommandContext& c, int8_t mode) {
    SelectAllShapes(c.firstLayer, mode, true);
    RedrawDesign();
}

// Shared by the menu's nudges and the arrow keys. The undo step is stored only if
// DesignChangedFlag is set, so a nudge that moves nothing need not add one. The readouts come
// last, to show the position after the move.
void Nudge(const CommandContext& c, int32_t operation, const char* caption) {
    ApplyOperationToSelection(c.firstLayer, true, operation, c.settings);
    RefreshAfterSelectionChange();
    RedrawDesign();
    PushCommandUndo(caption);
    UpdateReadoutsFromSelection();
}

// Marks every shape of the selection whole and keeps the centre of its bounds in the drawing
// plane, about which flips and mirrors reflect.
void PrepareSelectionCentre(const CommandContext& c) {
    // Without settings there is no drawing plane to take the centre in, so g_FlipCentre keeps its
    // earlier value.
    if (!c.settings) {
        return;
    }
    ApplyOperationToSelection(c.firstLayer, true, kOpSelectWhole, c.settings);
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(c.firstLayer, true, box, c.settings->pointSelection != 0);
    // Box slots of each axis's minimum (x, y, z); the maximum lies three further on.
    const int minSlot[3] = {1, 0, 2};
    int h = 0;
    int v = 2;
    // h and v become the axis numbers (0 for x, 1 for y, 2 for z) of the plane's horizontal and
    // vertical directions. They start as x and z.
    PlaneAxisIndices(c.settings->drawingPlane, &h, &v);
    const int axes[2] = {h, v};
    for (int i = 0; i < 2; i++) {
        const float lo = box[minSlot[axes[i]]];
        const float hi = box[minSlot[axes[i]] + 3];
        // The result is indexed by direction in the plane, not by axis. With h = 0 and x running
        // from 10 to 30, lo is box[1] = 10, hi is box[4] = 30, and g_FlipCentre[0] becomes 20.
        g_FlipCentre[i] = lo + (hi - lo) / 2.0f;
    }
}

void DuplicateSelection(const CommandContext& c, const char* caption) {
    PrepareSelectionCentre(c);
    // Must be counted before the copies are made: it marks where the old shapes end, so that
    // SelectShapesAfter can move the selection to the new ones. With 5 shapes before, it is called
    // with 5.
    const int32_t before = CountDocumentShapes();
    // The command id doubles as the operation code, for Duplicate and for both mirrors. The
    // mirrors rely on the centre stored two steps earlier.
    ApplyDuplicateOperation(c.firstLayer, c.id, c.settings);
    SelectShapesAfter(before);
    RedrawDesign();
    PushCommandUndo(caption);
    UpdateObjectPanes(1);
}

// Changes the shapes in place, unlike DuplicateSelection, so the selection stays on the same
// shapes and no count is needed. The centre must be stored before the operation, which takes the
// direction of the flip from c.id.
void FlipSelection(const CommandContext& c, const char* caption) {
    PrepareSelectionCentre(c);
    ApplyOperationToSelection(c.firstLayer, true, c.id, c.settings);
    RedrawDesign();
    PushCommandUndo(caption);
    RefreshAfterSelectionChange();
    UpdateObjectPanes(1);
}

// Groups the selected top-level shapes; a selection nested too deep, or spread over layers when
// the user declines to gather it on the active layer, only beeps.
void GroupSelection(const CommandContext& c) {
    // The walk reports through these globals, so they must be reset first; a "too deep" left from
    // an earlier selection would otherwise refuse this one.
    g_GroupTreeCount = 0;
    g_GroupTreeTooDeep = false;
    ApplyOperationToSelection(c.firstLayer, true, kOpLayerSpanTest, c.settings);
    if (g_GroupTreeTooDeep) {
        MessageBeep(0);
        return;
    }
    const bool oneLayer = IsSelectionOnOneLayer();
    // The question comes only when the shapes span layers and layerQuestion is cleared, as
    // SendFrameCommandAskingAboutLayers does for its command. With the flag set, the grouping goes
    // ahead unasked.
    if (!oneLayer && !g_Dispatcher.layerQuestion) {
        // A mouse capture still held by a window would keep the mouse from the message box.
        ReleaseCapture();
        const int answer = ShowMessageBox(c.frame,
                                          GetLocalizedString("Objects in this selection are on different layers, they "
                                                             "will be moved to the active layer, continue?"),
                                          g_Workshop.AppCaption, MB_YESNO);
        if (answer != IDYES) {
            MessageBeep(0);
            return;
        }
    }
    // These globals carry the state of one grouping from pass to pass. g_GroupOnOwnLayer records
    // whether the selection already lay on a single layer.
    g_PendingGroup = nullptr;
    g_GroupOnOwnLayer = oneLayer;
    g_GroupTreeCount = 0;
    g_SingleRowCount = 0;
    ApplyDuplicateOperation(c.firstLayer, kOpCount, c.settings);
    // The first pass only counts, the second groups. A count of 0 or 1 makes no group and no undo
    // step, but the refresh and redraw below still run.
    if (g_GroupTreeCount > 1) {
        ApplyDuplicateOperation(c.firstLayer, kOpGroup, c.settings);
        PushCommandUndo("Group");
    }
    g_PendingGroup = nullptr;
    RefreshAfterSelectionChange();
    RedrawDesign();
}

// Ungrouping can leave groups with nothing in them, so they are removed straight afterwards.
// Redraw and undo are left to the caller, which lets the quiet command share this.
void UngroupSelection(const CommandContext& c) {
    ApplyDuplicateOperation(c.firstLayer, kOpUngroup, c.settings);
    DeleteEmptyGroups();
}

// The id of Smooth or Unsmooth is passed on as the operation code, and the undo step depends on
// DesignChangedFlag.
void SmoothSelection(const CommandContext& c, const char* caption) {
    ApplyOperationToSelection(c.firstLayer, true, c.id, c.settings);
    RedrawDesign();
    PushCommandUndo(caption);
}

// The dialogs of the solid commands; none while the 2D profile is edited. Extrude needs a
// profile of one row among the selected shapes.
void RunSolidDialog(const CommandContext& c) {
    if (ProfileEditing()) {
        return;
    }
    // Revolve has no check of the selection here. Its panes and view are refreshed even after a
    // cancel; only the undo step depends on the result 1.
    if (c.id == IDM_WS_REVOLVE) {
        if (DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_REVOLVE), c.frame, RevolveDialogProc, 0) ==
            1) {
            PushCommandUndo("Revolve", true);
        }
        UpdateObjectPanes(1);
        RedrawDesign();
        return;
    }
    // The counting pass adds to these globals, so both start from zero. A selection without a
    // single-row shape ends the command silently, before the dialog appears.
    g_GroupTreeCount = 0;
    g_SingleRowCount = 0;
    ApplyDuplicateOperation(c.firstLayer, kOpCount, c.settings);
    if (g_SingleRowCount < 1) {
        return;
    }
    if (DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_EXTRUDE), c.frame, ExtrudeDialogProc, 0) == 1) {
        RedrawDesign();
        UpdateReadoutsFromSelection();
        UpdateObjectPanes(1);
        PushCommandUndo("Extrude", true);
    }
}

// Turns the selection about the centre of its box in the drawing plane: one undo step.
void RotateSelection(Layer* first, float angle, const char* caption) {
    // False means there was no turn to record, so neither a redraw nor an undo step follows. After
    // a turn the step is forced, whatever DesignChangedFlag says.
    if (!RotateSelectionAboutCentre(first, angle)) {
        return;
    }
    RedrawDesign();
    PushCommandUndo(caption, true);
}

} // namespace

CommandResult HandleEditCommand(const CommandContext& c) {
    if (!c.doc) {
        return CommandResult::NotMine;
    }
    switch (c.id) {
    case IDM_WS_CUT:
        // The copy has to come before the deletion, which removes the shapes it reads.
        CopySelectionToClipboardBuffer();
        DeleteSelection(c.firstLayer, kOpDelete, c.settings);
        RedrawDesign();
        // Cut and Copy both zero the offset, so what earlier pastes built up does not carry over
        // to the new contents of the buffer.
        g_PasteOffset = 0.0f;
        UpdateObjectPanes(1);
        PushCommandUndo("Cut");
        return CommandResult::Handled;
    case IDM_WS_COPY:
        CopySelectionToClipboardBuffer();
        g_PasteOffset = 0.0f;
        return CommandResult::Handled;
    case IDM_WS_PASTE:
        PasteFromClipboardBuffer();
        PushCommandUndo("Paste");
        return CommandResult::Handled;
    case IDM_WS_DELETE:
    case IDM_WS_CLEAR:
        DeleteSelection(c.firstLayer, c.id, c.settings);
        RedrawDesign();
        UpdateObjectPanes(1);
        PushCommandUndo("Delete");
        return CommandResult::Handled;
    case IDM_WS_SELECT_ALL:
        SelectAllShapes(c.firstLayer, kSelect, true);
        if (c.settings) {
            ShowSelectionSize(c.firstLayer, c.settings);
        }
        RefreshAfterSelectionChange();
        // "Auto Activate" turns the side bar to the object pane for what was just selected.
        if (!g_ToolPanes.propertiesManualActivate) {
            LayoutSidePanes(0);
        }
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_DETECT_ALL:
        MarkAll(c, kDetectAll);
        return CommandResult::Handled;
    case IDM_WS_HIDE_DETECTION:
        MarkAll(c, kHideDetection);
        return CommandResult::Handled;
    case IDM_WS_LOCK:
        MarkAll(c, kLock);
        return CommandResult::Handled;
    case IDM_WS_UNLOCK:
        MarkAll(c, kUnlock);
        return CommandResult::Handled;
    case IDM_WS_NUDGE_UP:
    case IDM_WS_NUDGE_DOWN:
    case IDM_WS_NUDGE_LEFT:
    case IDM_WS_NUDGE_RIGHT:
        // The four menu ids are used directly as operation codes, while the arrow keys pass
        // kOpNudge constants to the same function.
        Nudge(c, c.id, "Nudge");
        return CommandResult::Handled;
    case IDM_WS_DUPLICATE:
        DuplicateSelection(c, "Duplicate");
        return CommandResult::Handled;
    case IDM_WS_MIRROR_HORIZONTAL:
    case IDM_WS_MIRROR_VERTICAL:
        DuplicateSelection(c, c.id == IDM_WS_MIRROR_HORIZONTAL ? "Mirror Horz" : "Mirror Vert");
        return CommandResult::Handled;
    case IDM_WS_FLIP_HORIZONTAL:
    case IDM_WS_FLIP_VERTICAL:
        FlipSelection(c, c.id == IDM_WS_FLIP_HORIZONTAL ? "Flip Horz" : "Flip Vert");
        return CommandResult::Handled;
    case IDM_WS_GROUP:
        GroupSelection(c);
        return CommandResult::Handled;
    case IDM_WS_GROUP_BUTTON:
        // The button is stricter than the menu's Group: a selection over several layers is refused
        // with a beep instead of being gathered. GroupSelection resets the globals and repeats the
        // test, but its question can no longer arise, as the shapes are known to share a layer.
        g_GroupTreeCount = 0;
        g_GroupTreeTooDeep = false;
        ApplyOperationToSelection(c.firstLayer, true, kOpLayerSpanTest, c.settings);
        if (g_GroupTreeTooDeep || !IsSelectionOnOneLayer()) {
            MessageBeep(0);
            return CommandResult::Handled;
        }
        GroupSelection(c);
        return CommandResult::Handled;
    case IDM_WS_UNGROUP:
        UngroupSelection(c);
        RefreshAfterSelectionChange();
        RedrawDesign();
        PushCommandUndo("UnGroup");
        return CommandResult::Handled;
    case IDM_WS_UNGROUP_QUIET:
        // Does the same ungrouping without refresh, redraw or undo step, so a sender that wants
        // those must see to them itself.
        UngroupSelection(c);
        return CommandResult::Handled;
    case IDM_WS_SMOOTH:
        SmoothSelection(c, "Smooth");
        return CommandResult::Handled;
    case IDM_WS_UNSMOOTH:
        SmoothSelection(c, "Unsmooth");
        return CommandResult::Handled;
    case IDM_WS_REVOLVE:
    case IDM_WS_EXTRUDE:
        RunSolidDialog(c);
        return CommandResult::Handled;
    case IDM_WS_GRID_PATCH:
        if (DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_GRID_PATCH), c.frame, GridPatchDialogProc,
                            0) == 1) {
            PushCommandUndo("Create Grid Patch", true);
        }
        // Redraws after a cancel as well; only the undo step needs the result 1.
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_DUPLICATE_PROPERTIES:
        DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_DUPLICATE_PROPERTIES), c.frame,
                        DuplicatePropertiesDialogProc, 0);
        return CommandResult::Handled;
    case IDM_WS_ROTATE:
        // Without a selection the dialog does not open, and the command still counts as handled.
        // The current tool's id reaches the dialog as the lParam of its WM_INITDIALOG.
        if (RequireSelection(c.frame)) {
            DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_ROTATE), c.frame, RotateDialogProc,
                            CurrentToolId);
            UpdateObjectPanes(1);
        }
        return CommandResult::Handled;
    case IDM_WS_CURVE_TENSION:
        DialogBoxParamA(g_App.resourceModule, IDD_WS_CURVE_TENSION, c.frame, CurveTensionDialogProc, 0);
        return CommandResult::Handled;
    // The lParam of the command itself is handed through to the dialog, so whoever sends this
    // command decides its starting parameter.
    case IDM_WS_TRANSLUCENCY:
        if (DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_TRANSLUCENCY), c.frame,
                            TranslucencyDialogProc, c.lParam) == 1) {
            PushCommandUndo("Object Translucency", true);
        }
        return CommandResult::Handled;
    case IDM_WS_ALIGN_GRID_TOP_LEFT:
    case IDM_WS_ALIGN_GRID_TOP_RIGHT:
    case IDM_WS_ALIGN_GRID_BOTTOM_RIGHT:
    case IDM_WS_ALIGN_GRID_BOTTOM_LEFT:
        AlignSelectionToGrid(c.id);
        RedrawDesign();
        PushCommandUndo("Align To Grid", true);
        return CommandResult::Handled;
    case IDM_WS_ALIGN_TOP:
    case IDM_WS_ALIGN_HCENTER:
    case IDM_WS_ALIGN_BOTTOM:
    case IDM_WS_ALIGN_LEFT:
    case IDM_WS_ALIGN_VCENTER:
    case IDM_WS_ALIGN_RIGHT:
    case IDM_WS_ALIGN_BACK:
    case IDM_WS_ALIGN_DCENTER:
    case IDM_WS_ALIGN_FRONT:
        // The undo step is stored only when the alignment reports success, but the view is redrawn
        // either way.
        if (AlignSelectionToAnchor(c.id)) {
            PushCommandUndo("Align Objects", true);
        }
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_DELETE_LIBRARY_OBJECT:
        DeleteLibraryObject();
        // The list is filled again after the call, whether or not an object was removed, so it
        // shows the library as it now is.
        ListLibraryObjects();
        return CommandResult::Handled;
    case IDM_WS_LIBRARY_OBJECT_INFO:
        EditLibraryObjectDetails();
        ListLibraryObjects();
        return CommandResult::Handled;
    case IDM_WS_UNDO:
        UndoLastChange();
        // An undo repaints the frame and its children as well as the design view. Without
        // RDW_UPDATENOW the areas are only marked and paint later.
        RedrawWindow(c.frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
        RedrawDesign();
        return CommandResult::Handled;
    case IDM_WS_REDO:
        RedoChange();
        RedrawDesign();
        return CommandResult::Handled;
    default:
        return IsStandInCommand(c.id) ? CommandResult::Handled : CommandResult::NotMine;
    }
}

void HandleDesignKey(int key) {
    // The high bit of the state tells that Shift is down at this moment; the low bit is masked out
    // because it does not say so.
    HandleDesignKeyWithShift(key, (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0);
}

void HandleDesignKeyWithShift(int key, bool shift) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    // A design without layers is refused too, as the operations below start from the first layer.
    if (!doc || !s || !doc->FirstLayer) {
        return;
    }
    // Redraws still waiting are carried out before the key changes the design. The first layer is
    // read after that.
    FlushPendingRedraws();
    Layer* first = doc->FirstLayer;
    switch (key) {
    case VK_TAB:
        CycleSnapMode(shift);
        break;
    case VK_BACK:
    case VK_DELETE:
        DeleteSelection(first, kOpClear, s);
        RefreshAfterSelectionChange();
        RedrawDesign();
        UpdateObjectPanes(1);
        // No step is forced, so Delete with nothing selected need not fill the undo ring.
        PushCommandUndo("Delete");
        break;
    case VK_UP:
    case VK_DOWN: {
        // Keys don't pass through DispatchMenuCommand, so the context is built by hand. The id can
        // be 0 because Nudge takes its operation as an argument and reads only the layer list and
        // the settings. Shift makes no difference for Up and Down.
        const CommandContext c = {g_Workshop.frameWindow, 0, 0, 0, doc, s, first, doc->CurrentLayer};
        Nudge(c, key == VK_UP ? kOpNudgeUp : kOpNudgeDown, key == VK_UP ? "Nudge Up" : "Nudge Down");
        break;
    }
    case VK_LEFT:
    case VK_RIGHT:
        if (shift) {
            // Left is the positive angle and Right the negative one. The constant is in radians:
            // pi / 1800, about 0.0017453, so ten presses of Shift with Left turn the selection by
            // one degree. Each press that turns something stores its own undo step.
            RotateSelection(first, key == VK_LEFT ? kTenthOfDegree : -kTenthOfDegree,
                            key == VK_LEFT ? "Rotate Left" : "Rotate Right");
        } else {
            const CommandContext c = {g_Workshop.frameWindow, 0, 0, 0, doc, s, first, doc->CurrentLayer};
            Nudge(c, key == VK_LEFT ? kOpNudgeLeft : kOpNudgeRight, key == VK_LEFT ? "Nudge Left" : "Nudge Right");
        }
        break;
    default:
        break;
    }
}

} // namespace workshop
