// The side bar's property pane: which pane shows, the object pane's merge of the selected shapes,
// and what its controls write back.
#include "workshop/panes/object_pane.h"

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/edit_dialogs.h"
#include "workshop/commands/move_to_layer_menu.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/layer_operations.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/panes/layers_pane.h"
#include "workshop/panes/numeric_fields.h"
#include "workshop/panes/object_size.h"
#include "workshop/panes/pane_ids.h"
#include "workshop/panes/reflectivity.h"
#include "workshop/panes/side_bar.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

HWND g_pane = nullptr;
int32_t g_mergedCount = 0;
HBRUSH g_paneBrush = nullptr;

constexpr COLORREF kPaneBackground = RGB(200, 200, 200);
// Move offsets the pane accepts, in plan lengths (exclusive).
constexpr float kLargestPaneMove = 250.0f;

// The radio pairs: the button shown for a true value, the one for false.
struct RadioPair {
    int onTrue;
    int onFalse;
};
constexpr RadioPair kSmoothPair = {IDC_WS_PANE_SMOOTH, IDC_WS_PANE_NORMAL};
constexpr RadioPair kMappingPair = {IDC_WS_PANE_SURFACE, IDC_WS_PANE_PLANAR};
constexpr RadioPair kClosedPair = {IDC_WS_PANE_CLOSED, IDC_WS_PANE_OPEN};
constexpr RadioPair kCappedPair = {IDC_WS_PANE_CAPPED, IDC_WS_PANE_UNCAPPED};

// The controls a cutout in the selection disables.
constexpr int kPropertyControls[] = {IDC_WS_PANE_CAPPED,        IDC_WS_PANE_UNCAPPED, IDC_WS_PANE_OPEN,
                                     IDC_WS_PANE_CLOSED,        IDC_WS_PANE_PLANAR,   IDC_WS_PANE_SURFACE,
                                     IDC_WS_PANE_NORMAL,        IDC_WS_PANE_SMOOTH,   IDC_WS_PANE_SHADING_GROUP,
                                     IDC_WS_PANE_MAPPING_GROUP, IDC_WS_PANE_TRANSLUCENCY};

bool IsPathKind(int32_t kind) {
    return kind >= kShapeClosedPath && kind <= kShapeOpenCurve;
}

bool IsShapeTool(int32_t tool) {
    return (tool >= 300 && tool <= 303) || (tool >= 308 && tool <= 311);
}

void EnableItem(HWND pane, int id, bool enabled) {
    if (HWND item = GetDlgItem(pane, id)) {
        EnableWindow(item, enabled ? TRUE : FALSE);
    }
}

// What the merged shapes show, gathered before the controls are written once: with hundreds of
// selected shapes, writing the controls for each would cost a repaint of the pane per shape.
enum PairState : int8_t { kPairTrue, kPairFalse, kPairMixed };

struct PaneSummary {
    PairState smooth, mapping, closed, capped;
    UINT cutout;                 // BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE
    bool reflectivityEnabled;    // a merged shape is usable
    bool cutoutEnabled;          // a merged shape may become a cutout
    bool cutoutInSelection;      // the property controls are off
    PlanObject* lastRoot;        // the layer text names its layer (none when the shapes span layers)
};
PaneSummary g_summary = {};
// Set while UpdateObjectPanes scans the selection: the merge is written to the pane at the end.
bool g_batching = false;
// Set while the pane writes its own controls: their notifications are not the user's typing.
bool g_writingControls = false;

PairState PairOf(bool value) {
    return value ? kPairTrue : kPairFalse;
}

// A pair keeps its value while every shape agrees; once two differ neither button is checked.
void MergePair(PairState& state, bool value, bool first) {
    if (first || state == PairOf(value)) {
        state = PairOf(value);
    } else {
        state = kPairMixed;
    }
}

void MergeSummary(PlanObject* shape, PlanObject* root, bool first) {
    PaneSummary& m = g_summary;
    const bool usable = IsShapeUsable(shape);
    const bool cutoutAllowed = CheckShapePoints(shape) && shape->pointRows == 1;
    m.reflectivityEnabled = first ? usable : (usable || m.reflectivityEnabled);
    m.cutoutEnabled = first ? cutoutAllowed : (cutoutAllowed || m.cutoutEnabled);
    m.lastRoot = root;
    MergePair(m.smooth, shape->smooth != 0, first);
    MergePair(m.mapping, shape->mappingMode != 0, first);
    MergePair(m.closed, shape->closed != 0, first);
    MergePair(m.capped, shape->capped != 0, first);
    const UINT own = shape->cutout ? BST_CHECKED : BST_UNCHECKED;
    m.cutout = first || m.cutout == own ? own : BST_INDETERMINATE;
    if (first) {
        m.cutoutInSelection = false;
    }
    if (shape->cutout || m.cutout != BST_UNCHECKED) {
        m.cutoutInSelection = true;
    }
}

// A control whose text already reads `text` is left alone: rewriting it would repaint it for nothing.
void SetTextIfChanged(HWND pane, int id, const char* text) {
    char shown[280] = "";
    if (GetDlgItem(pane, id) && (GetDlgItemTextA(pane, id, shown, sizeof shown), lstrcmpA(shown, text) != 0)) {
        SetDlgItemTextA(pane, id, text);
    }
}

void ShowPair(HWND pane, RadioPair pair, PairState state) {
    CheckDlgButton(pane, pair.onTrue, state == kPairTrue ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(pane, pair.onFalse, state == kPairFalse ? BST_CHECKED : BST_UNCHECKED);
}

// Writes the merged state into the pane's controls.
void ApplySummary(HWND pane) {
    g_writingControls = true;
    const DesignSettings* s = CurrentSettings();
    const PaneSummary& m = g_summary;
    const int32_t host = g_Workshop.HostVersion;
    const bool cutoutShown = !(host == 7000 || host == 8000 || host == 9000 || host == 12000);
    if (HWND cutout = GetDlgItem(pane, IDC_WS_PANE_CUTOUT)) {
        ShowWindow(cutout, cutoutShown ? SW_SHOWNA : SW_HIDE);
        EnableWindow(cutout, m.cutoutEnabled ? TRUE : FALSE);
        CheckDlgButton(pane, IDC_WS_PANE_CUTOUT, m.cutout);
    }
    for (int id : kPropertyControls) {
        EnableItem(pane, id, !m.cutoutInSelection);
    }
    EnableItem(pane, IDC_WS_PANE_REFLECTIVITY, m.reflectivityEnabled && !m.cutoutInSelection);
    const Layer* layer = FindShapeLayer(m.lastRoot);
    SetTextIfChanged(pane, IDC_WS_PANE_LAYER_NAME, layer ? layer->name : "");
    // The move fields always start from 0: a typed value is an offset from where the shapes are.
    char zero[280];
    {
        UnitSuffixScope suffix;
        FormatLength(0.0f, zero, sizeof zero, s, true);
    }
    for (int id : {IDC_WS_PANE_MOVE_X, IDC_WS_PANE_MOVE_Y, IDC_WS_PANE_MOVE_Z}) {
        SetTextIfChanged(pane, id, zero);
    }
    ShowPair(pane, kSmoothPair, m.smooth);
    ShowPair(pane, kMappingPair, m.mapping);
    ShowPair(pane, kClosedPair, m.closed);
    ShowPair(pane, kCappedPair, m.capped);
    g_writingControls = false;
}

// Which field a control writes when it is applied to the selection.
enum class PaneField { Closed, Capped, Smooth, Cutout };

void WriteField(PlanObject* shape, PaneField field, uint8_t value) {
    switch (field) {
    case PaneField::Closed:
        shape->closed = value;
        break;
    case PaneField::Capped:
        shape->capped = value;
        break;
    case PaneField::Smooth:
        shape->smooth = value;
        break;
    case PaneField::Cutout:
        shape->cutout = value;
        if (value) {
            // A cutout is a hole cut through the cabinet: always closed, never capped, fully opaque.
            shape->translucency = kOpaqueTranslucency;
            shape->capped = 0;
            shape->closed = 1;
        }
        break;
    }
}

// Writes the field on the selected shapes of the visible layers (a selected group's selected direct
// members); one undo step with the caption when anything was written.
void ApplyToSelection(PaneField field, uint8_t value, const char* caption) {
    Document* doc = CurrentDocument;
    bool written = false;
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            if (shape->kind == kShapeGroup) {
                if (!HasSelectedPointDeep(shape)) {
                    continue;
                }
                for (PlanObject* member = shape->firstChild; member; member = member->next) {
                    if (HasSelectedPointDeep(member)) {
                        WriteField(member, field, value);
                        written = true;
                    }
                }
            } else if (HasSelectedPoint(shape)) {
                WriteField(shape, field, value);
                written = true;
            }
        }
    }
    if (written) {
        PushCommandUndo(caption, true);
        UpdateObjectPanes(1);
        MeshesStale = true;
    }
    InvalidateDesignView();
}

// The first top-level shape of a visible layer with a selected point below it.
PlanObject* FirstSelectedShape() {
    for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->visible ? layer->firstShape : nullptr; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                return shape;
            }
        }
    }
    return nullptr;
}

void ShowMoveToLayerMenu(HWND pane) {
    HMENU menu = CreateMoveToLayerMenu();
    if (!menu) {
        return;
    }
    RECT r = {};
    GetWindowRect(GetDlgItem(pane, IDC_WS_PANE_MOVE_TO_LAYER), &r);
    const int chosen = static_cast<int>(TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD |
                                                                 TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                       r.right, r.bottom, 0, g_Workshop.frameWindow, nullptr));
    DestroyMenu(menu);
    if (chosen > IDM_WS_ACTIVE_LAYER_FIRST - 1) {
        MoveSelectionToChosenLayer(chosen);
    }
}

// A committed move field: a value outside the pane's range is refused with a beep and the text the
// field had when it got the focus; otherwise the three fields move the selection.
void CommitMoveField(HWND pane, int id) {
    const float value = ReadDialogLength(pane, id);
    if (!(value > -kLargestPaneMove && value < kLargestPaneMove)) {
        MessageBeep(MB_OK);
        SetDlgItemTextA(pane, id, TextAtFocus());
        SetFocus(GetDlgItem(pane, id));
        SendDlgItemMessageA(pane, id, EM_SETSEL, 0, -1);
        return;
    }
    float offsets[3] = {};
    const int fields[3] = {IDC_WS_PANE_MOVE_X, IDC_WS_PANE_MOVE_Y, IDC_WS_PANE_MOVE_Z};
    for (int axis = 0; axis < 3; axis++) {
        const float v = ReadDialogLength(pane, fields[axis]);
        offsets[axis] = v > -kLargestPaneMove && v < kLargestPaneMove ? v : 0.0f;
    }
    MoveObjects(offsets[0], offsets[1], offsets[2]);
}

void PaneCommand(HWND pane, int id, WORD code) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s || !doc->FirstLayer) {
        return;
    }
    HWND frame = g_Workshop.frameWindow;
    const bool moveField = id == IDC_WS_PANE_MOVE_X || id == IDC_WS_PANE_MOVE_Y || id == IDC_WS_PANE_MOVE_Z;
    if (g_writingControls || (!moveField && code != BN_CLICKED)) {
        return;
    }
    switch (id) {
    case IDC_WS_PANE_OPEN:
    case IDC_WS_PANE_CLOSED:
        ApplyToSelection(PaneField::Closed, id == IDC_WS_PANE_CLOSED, id == IDC_WS_PANE_CLOSED ? "Close Object"
                                                                                                : "Open Object");
        break;
    case IDC_WS_PANE_CAPPED:
    case IDC_WS_PANE_UNCAPPED:
        ApplyToSelection(PaneField::Capped, id == IDC_WS_PANE_CAPPED,
                         id == IDC_WS_PANE_CAPPED ? "Object Capped" : "Object UnCapped");
        break;
    case IDC_WS_PANE_NORMAL:
    case IDC_WS_PANE_SMOOTH:
        ApplyToSelection(PaneField::Smooth, id == IDC_WS_PANE_SMOOTH,
                         id == IDC_WS_PANE_SMOOTH ? "Smooth Shading" : "Normal Shading");
        break;
    case IDC_WS_PANE_CUTOUT: {
        // The box is three-state without an automatic style: a click moves it on from what it shows,
        // an indeterminate box becoming checked.
        const bool checked = IsDlgButtonChecked(pane, id) != BST_CHECKED;
        CheckDlgButton(pane, id, checked ? BST_CHECKED : BST_UNCHECKED);
        ApplyToSelection(PaneField::Cutout, checked ? 1 : 0, "Cabinet Cutout");
        break;
    }
    case IDC_WS_PANE_PLANAR:
    case IDC_WS_PANE_SURFACE:
        SendMessageA(frame, WM_COMMAND, id == IDC_WS_PANE_PLANAR ? IDM_WS_PLANAR_MAPPING : IDM_WS_PLANAR_MAPPING + 1,
                     0);
        break;
    case IDC_WS_PANE_ADJUST_CURVE:
        SendMessageA(frame, WM_COMMAND, IDM_WS_CURVE_TENSION, 0);
        break;
    case IDC_WS_PANE_RESIZE:
        SetObjectSizeAnchor(GetDlgItem(pane, id));
        ShowObjectSizeDialog(true);
        return;
    case IDC_WS_PANE_TRANSLUCENCY:
        // A non-zero parameter opens the dialog at the cursor, beside the pane it came from.
        if (DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_TRANSLUCENCY), frame,
                            TranslucencyDialogProc, 1) != 0) {
            PushCommandUndo("Object Translucency", true);
        }
        FocusDesignView();
        UpdateObjectPanes(1);
        return;
    case IDC_WS_PANE_REFLECTIVITY:
        SetReflectivityAtCursor();
        if (ShowReflectivityDialog(s) != 0) {
            PushCommandUndo("Object Reflectivity", true);
        }
        FocusDesignView();
        UpdateObjectPanes(1);
        return;
    case IDC_WS_PANE_MOVE_X:
    case IDC_WS_PANE_MOVE_Y:
    case IDC_WS_PANE_MOVE_Z:
        if (HandleNumericField(pane, id, code, s, NumericKind::Length)) {
            CommitMoveField(pane, id);
        }
        return;
    case IDC_WS_PANE_MOVE_TO_LAYER:
        if (FirstSelectedShape()) {
            ShowMoveToLayerMenu(pane);
        }
        break;
    default:
        return;
    }
    FocusDesignView();
}

const char* PaneTemplate() {
    if (ProfileEditing()) {
        return IDD_WS_PROP_OBJ_PROFILE;
    }
    switch (g_Workshop.HostVersion) {
    case 7000:
    case 8000:
        return IDD_WS_PROP_OBJ_7000;
    case 9000:
        return IDD_WS_PROP_OBJ_9000;
    case 12000:
        return IDD_WS_PROP_OBJ_12;
    default:
        return IDD_WS_PROP_OBJ_14;
    }
}

// The pane for side page 0 or the layers pane for page 1, rebuilt when the kind changes.
void EnsurePane(int32_t kind) {
    if (g_pane && PropertyPaneKind() != kind) {
        DestroyPropertyPane();
    }
    if (!g_pane) {
        g_pane = CreatePropertyPane(kind);
        if (g_pane) {
            SetWindowLongPtrA(g_pane, DWLP_USER, kind);
        }
    }
}

void FillPropertyPane(HWND pane, PlanObject* shape, bool first) {
    if (shape) {
        if (IsPathKind(shape->kind)) {
            ShowShapeProperties(pane, shape, first);
        }
    } else if (pane && !IsShapeTool(CurrentToolId)) {
        ShowWindow(pane, SW_HIDE);
    }
}

} // namespace

HWND PropertyPaneWindow() {
    return g_pane;
}

int32_t PropertyPaneKind() {
    return g_pane ? static_cast<int32_t>(GetWindowLongPtrA(g_pane, DWLP_USER)) : 0;
}

int32_t MergedShapeCount() {
    return g_mergedCount;
}

void DestroyPropertyPane() {
    if (g_pane) {
        DestroyWindow(g_pane);
        g_pane = nullptr;
    }
}

void FocusDesignView() {
    if (CurrentSurface && IsWindow(CurrentSurface)) {
        SetFocus(CurrentSurface);
    }
}

bool AreKindsPaneCompatible(int32_t a, int32_t b) {
    return (IsPathKind(a) && IsPathKind(b)) || (a == b && !IsPathKind(a));
}

int32_t GetToolPaneKind(int32_t toolId) {
    return IsShapeTool(toolId) ? toolId : 0;
}

HWND CreatePropertyPane(int32_t kind) {
    HWND frame = g_Workshop.frameWindow;
    if (IsPathKind(kind)) {
        return CreateDialogParamA(g_App.resourceModule, PaneTemplate(), frame, ObjectPaneProc, 0);
    }
    if (kind == kLayersPaneKind) {
        return CreateLayersPane();
    }
    return nullptr;
}

bool MergeShapeIntoPane(PlanObject* shape, int32_t& paneKind) {
    if (!shape) {
        return true;
    }
    if (shape->kind == kShapeGroup) {
        for (PlanObject* member = shape->firstChild; member; member = member->next) {
            if (!MergeShapeIntoPane(member, paneKind)) {
                return false;
            }
        }
        return true;
    }
    if (!HasSelectedPoint(shape)) {
        return true;
    }
    if (paneKind != 0) {
        if (!AreKindsPaneCompatible(paneKind, shape->kind)) {
            paneKind = 0;
            return false;
        }
        FillPropertyPane(g_pane, shape, false);
    } else {
        paneKind = shape->kind;
        EnsurePane(paneKind);
        FillPropertyPane(g_pane, shape, true);
    }
    g_mergedCount++;
    return true;
}

void UpdateObjectPanes(int) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    const int page = g_Workshop.sidePanePage;
    if (!doc || !s || (page != 0 && page != 1)) {
        return;
    }
    RefreshAfterSelectionChange();
    HWND library = g_Frame.children[kLibraryEntriesId];
    if (library) {
        ShowWindow(library, SW_HIDE);
    }
    if (page == 1) {
        g_Workshop.libraryCategory = CurrentToolId;
        EnsurePane(kLayersPaneKind);
        if (g_pane) {
            FillLayersPane(g_pane);
            ShowWindow(g_pane, SW_SHOWNA);
        }
        g_mergedCount = 0;
        return;
    }
    g_mergedCount = 0;
    int32_t paneKind = 0;
    bool ended = true;
    g_batching = true;
    for (Layer* layer = doc->FirstLayer; layer && ended; layer = layer->next) {
        for (PlanObject* shape = layer->visible ? layer->firstShape : nullptr; shape; shape = shape->next) {
            if (!MergeShapeIntoPane(shape, paneKind)) {
                ended = false;
                break;
            }
        }
    }
    g_batching = false;
    if (ended && g_mergedCount > 0 && g_pane) {
        ApplySummary(g_pane);
        FocusDesignView();
    }
    if (!ended) {
        if (g_pane) {
            ShowWindow(g_pane, SW_HIDE);
        }
        if (library) {
            ShowWindow(library, SW_HIDE);
        }
        g_mergedCount = 0;
        g_Workshop.libraryCategory = -1;
    } else if (g_mergedCount > 0) {
        if (g_pane) {
            ShowWindow(g_pane, SW_SHOWNA);
        }
    } else {
        g_Workshop.libraryCategory = CurrentToolId;
        if (IsShapeTool(CurrentToolId)) {
            DestroyPropertyPane();
        } else if (g_pane) {
            ShowWindow(g_pane, SW_HIDE);
            g_Workshop.libraryCategory = -1;
        }
    }
}

void ShowShapeProperties(HWND pane, PlanObject* shape, bool first) {
    PlanObject* root = shape ? GetRootObject(shape) : nullptr;
    if (!pane || !CurrentSettings() || !root) {
        return;
    }
    MergeSummary(shape, root, first);
    if (!g_batching) {
        ApplySummary(pane);
        FocusDesignView();
    }
}

INT_PTR CALLBACK ObjectPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        if (g_Workshop.frameWindow) {
            g_paneBrush = CreateSolidBrush(kPaneBackground);
            PlacePaneBody(pane);
        }
        return TRUE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(g_paneBrush);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(g_paneBrush);
    case WM_DESTROY:
        RestoreWarningBeep();
        if (g_paneBrush) {
            DeleteObject(g_paneBrush);
            g_paneBrush = nullptr;
        }
        if (g_pane == pane) {
            g_pane = nullptr;
        }
        return FALSE;
    case WM_COMMAND:
        PaneCommand(pane, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
    (void)lParam;
}

} // namespace workshop
