// The detail shapes' panel (3021) and the shape tools' panels (3022 the Circular Arc tool, 3023
// the other shape tools, 3024 the Multigon tool): edit level, automatic dimensions, drawing order,
// curves, area and the Convert To menu, or the tool's drawing method. Also the foundation
// stiffener beams' panel (3025) and the piers' (PROP_PIER).
#include "building/panels/detail_panels.h"

#include <cmath>
#include <vector>

#include "building/panels/floor_panel.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/picture_menus.h"
#include "building/panels/property_panel.h"
#include "building/panels/stair_panels.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/outline_area.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_tools.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/popup_menus.h"
#include "io/shape_conversion.h"
#include "io/undo_ring.h"

namespace {

// Bit 0 of a detail shape's option word (and of the design's default) turns its automatic
// dimensions off: the opposite sense of the other panels' Auto-Dim options.
constexpr int32_t kNoAutoDimensions = 1;
// Both ends are accepted, so 3 and 100 pass while 2 and 101 are rejected in ApplySides.
constexpr long kFewestSides = 3;
constexpr long kMostSides = 100;
// Unlike the side counts, this bound and the two limits below are exclusive: ApplyFoundationSize
// rejects a value equal to either one.
constexpr float kLeastFoundationSize = 0.01f;
constexpr float kBeamSizeLimit = 51.0f;
constexpr float kPierSizeLimit = 1000.0f;

// Null when no document is open, so callers test the result before they read a default from it.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Null when there is no document or it has no active layer; SelectedOfKind turns either case into
// an empty list.
Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// The selected top-level objects of the kind on the current floor, in floor order.
std::vector<PlanObject*> SelectedOfKind(int16_t kind) {
    // The pointers are gathered before any caller acts on them, so ApplyEditLevel can deselect and
    // reselect shapes in its loop without losing its place.
    std::vector<PlanObject*> found;
    // Follows only the Next links from the floor's first object, so objects nested in others are
    // not visited.
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == kind && IsObjectSelected(obj)) {
            found.push_back(obj);
        }
    }
    return found;
}

// Tests the subkind alone; callers have already made sure that the object is a detail shape.
bool IsSwitchConnector(const PlanObject* obj) {
    return obj->Subkind == kSubkindSwitchConnector;
}

// --- Drawing methods of the shape tools --------------------------------------------------------

// Each tool's methods in menu order, by picture.
struct ToolMethods {
    int16_t tool;
    // Rows with two methods leave the last two entries zeroed, so readers must stop at count.
    MethodPicture methods[4];
    size_t count;
};
// The count at the end of each row is written by hand and must match the filled entries: the line
// tool fills two of the four and states 2. Too high a count would hand blank entries to the
// picture menu.
const ToolMethods kToolMethods[] = {
    {kRectangleTool,
     {{11300, {"DRAW_DECK_RECT_CORNER", 11300}}, {11301, {"DRAW_DECK_RECT_CENTER", 11301}},
      {11302, {"DRAW_DECK_SQ_CORNER", 11302}}, {11303, {"DRAW_DECK_SQ_CENTER", 11303}}},
     4},
    {kCircleTool,
     {{11310, {"DRAW_DECK_OVAL_CORNER", 11310}}, {11311, {"DRAW_DECK_OVAL_CENTER", 11311}},
      {11312, {"DRAW_DECK_CIRCLE_CORNER", 11312}}, {11313, {"DRAW_DECK_CIRCLE_CENTER", 11313}}},
     4},
    {kLineTool, {{11320, {"DRAW_LINE_END", 11320}}, {11321, {"DRAW_LINE_CENTER", 11321}}}, 2},
    {kPolygonTool, {{11330, {"DRAW_POLY_CLOSED", 11330}}, {11331, {"DRAW_POLY_OPEN", 11331}}}, 2},
    {kArcTool, {{11340, {"DRAW_ARC_ELLIPSE", 11340}}, {11341, {"DRAW_ARC_CIRCLE", 11341}}}, 2},
    {kCurveTool, {{11350, {"DRAW_CURVE_CLOSED", 11350}}, {11351, {"DRAW_CURVE_OPEN", 11351}}}, 2},
};

// Null for a tool without a row, such as the Multigon or Circular Arc tool; both callers then
// leave the method button alone.
const ToolMethods* MethodsOf(int16_t tool) {
    for (const ToolMethods& entry : kToolMethods) {
        if (entry.tool == tool) {
            return &entry;
        }
    }
    return nullptr;
}

// Reads the method back from ShapeDrawMethod instead of taking it as an argument, so the button
// shows the stored state whether the panel is opening, being refilled or answering a new choice.
void ShowMethodPicture(HWND panel) {
    const int16_t tool = g_App.currentToolId;
    if (const ToolMethods* methods = MethodsOf(tool)) {
        SetButtonPicture(panel, IDC_DETAIL_METHOD, PictureOf(methods->methods, methods->count, ShapeDrawMethod(tool)));
    }
}

void ChooseMethod(HWND panel) {
    const int16_t tool = g_App.currentToolId;
    if (const ToolMethods* methods = MethodsOf(tool)) {
        const int16_t choice =
            ChooseFromPictures(panel, IDC_DETAIL_METHOD, methods->methods, methods->count, ShapeDrawMethod(tool));
        // Zero means that nothing was picked, and the stored method and picture stay as they are.
        // Otherwise the method is stored first, because ShowMethodPicture reads it back.
        if (choice != 0) {
            SetShapeDrawMethod(tool, choice);
            ShowMethodPicture(panel);
        }
    }
    // Runs on each path, so the keyboard returns to the plan even when the menu was dismissed.
    FocusPlanView();
}

// --- Convert To ---------------------------------------------------------------------------------

struct ConvertItem {
    int32_t command;
    // Also the key given to GetLocalizedString, so changing the wording here changes the lookup.
    const char* text;
};
// The order here does not affect the menu, which ConvertMenuItems lays out. Each command it can
// emit needs an entry, because ConvertMenuText returns null for one it does not find.
const ConvertItem kConvertTexts[] = {
    {IDM_CONVERT_TO_EXTERIOR_WALL, "Wall"},
    {IDM_CONVERT_TO_STAIRCASE, "Staircase"},
    {IDM_CONVERT_TO_RAILING, "Railing"},
    {IDM_CONVERT_TO_FLOOR, "Floor"},
    {IDM_CONVERT_TO_FLOOR_CUTOUT, "Floor Cutout"},
    {IDM_CONVERT_TO_STIFFENER_BEAM, "Foundation Stiffener Beam"},
    {IDM_CONVERT_TO_POST_TENSION_STRAND, "Foundation Post-Tension Strand"},
    {IDM_CONVERT_TO_FOUNDATION_SLOPE, "Foundation Slope"},
    {IDM_CONVERT_TO_FOUNDATION_PIER, "Foundation Pier"},
    {IDM_CONVERT_TO_SWITCH_CONNECTOR, "Switch Connector"},
    {IDM_CONVERT_TO_FREEHAND_ROOF, "Freehand Roof"},
    {IDM_CONVERT_TO_AIR_DUCT, "HVAC Air Duct"},
    {IDM_CONVERT_TO_DECK_WITH_RAILING, "Deck with Railing"},
    {IDM_CONVERT_TO_DECK_WITHOUT_RAILING, "Deck without Railing"},
    {IDM_CONVERT_TO_DECK_STAIRS, "Deck Stairs"},
    {IDM_CONVERT_TO_DECK_RAILING, "Deck Railing"},
    {IDM_CONVERT_TO_DECK_CUTOUT, "Deck Cutout"},
    {IDM_CONVERT_TO_PROPERTY_LINE, "Property Line"},
    {IDM_CONVERT_TO_GROUND_FILL, "Ground Fill Region"},
    {IDM_CONVERT_TO_PATIO, "Patio"},
    {IDM_CONVERT_TO_EDGING, "Edging"},
    {IDM_CONVERT_TO_PATHWAY, "Pathway/Driveway"},
    {IDM_CONVERT_TO_FENCE, "Fence"},
    {IDM_CONVERT_TO_RETAINING_WALL, "Retaining Wall"},
    {IDM_CONVERT_TO_TOPOGRAPHY_LINE, "Topography Line"},
    {IDM_CONVERT_TO_TOPOGRAPHY_EXCAVATION, "Topography Excavation"},
    {IDM_CONVERT_TO_OPEN_POLYGON, "Open Polygon"},
    {IDM_CONVERT_TO_CLOSED_POLYGON, "Closed Polygon"},
};

void RunConvertMenu(HWND panel) {
    const std::vector<PlanObject*> selected = SelectedOfKind(ObjectKind::DetailObject);
    // A vector of plain pointers does not convert to a vector of const pointers, hence the element
    // by element copy.
    const std::vector<const PlanObject*> shapes(selected.begin(), selected.end());
    HMENU menu = CreatePopupMenu();
    for (int32_t command : ConvertMenuItems(ConvertConditionsOf(shapes))) {
        // Command 0 stands for a separator line in the list from ConvertMenuItems, which is why no
        // real entry may use it.
        if (command == 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuA(menu, MF_STRING, (UINT_PTR)command, GetLocalizedString(ConvertMenuText(command)));
        }
    }
    RECT area = {};
    GetWindowRect(GetDlgItem(panel, IDC_DETAIL_CONVERT), &area);
    // The menu's right edge meets the button's left edge, centred on its height: a button from 200
    // to 224 puts the centre at 212. TPM_RETURNCMD makes the choice come back as the return value,
    // with no WM_COMMAND sent, and 0 means dismissed.
    const UINT flags = TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY;
    const int choice = TrackButtonPopupMenu(menu, flags, area.left, (area.top + area.bottom) / 2, FrameWindow(), &area);
    // The choice is a plain number by now, so the menu can go before the conversion starts.
    DestroyMenu(menu);
    if (choice != 0) {
        // One undo step per converted shape, none of the panel's own.
        ConvertSelectedShapes(choice);
    }
    FocusPlanView();
}

// --- Detail panel handlers -----------------------------------------------------------------------

void ApplyEditLevel(HWND panel, DesignSettings* s, int32_t level) {
    // The level is stored as the design's default even when no shape is selected, which is why the
    // undo step at the end is unconditional.
    s->ObjectEditLevel = level;
    CheckRadioButton(panel, IDC_DETAIL_EDIT_OBJECT, IDC_DETAIL_EDIT_POINTS,
                     level ? IDC_DETAIL_EDIT_POINTS : IDC_DETAIL_EDIT_OBJECT);
    // Selected again at the new level, so the selection shows as the level edits it.
    for (PlanObject* shape : SelectedOfKind(ObjectKind::DetailObject)) {
        SetObjectSelected(shape, kDeselectObjects, 1);
        // The flag changes while the shape is deselected; setting it on a selected shape would
        // leave the selection as it was made at the old level.
        SetPointEditFlag(shape, level);
        SetObjectSelected(shape, kSelectObjects, 1);
    }
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Object Edit Level"));
}

// Turning dimensions on clears bit 0 and turning them off sets it, with the other bits kept: 5
// becomes 4 when on, and 4 becomes 5 when off.
int32_t WithAutoDimensions(int32_t bits, bool on) {
    return on ? bits & ~kNoAutoDimensions : bits | kNoAutoDimensions;
}

void ApplyAutoDimensions(HWND panel, DesignSettings* s) {
    const bool on = IsDlgButtonChecked(panel, IDC_DETAIL_AUTO_DIM) == BST_CHECKED;
    // Writes back a plain two-state value, so a box in the indeterminate state counts as off and
    // then shows as unchecked.
    CheckDlgButton(panel, IDC_DETAIL_AUTO_DIM, on ? BST_CHECKED : BST_UNCHECKED);
    bool changed = false;
    for (PlanObject* shape : SelectedOfKind(ObjectKind::DetailObject)) {
        // Switch connectors keep their option word. If nothing else is selected, changed stays
        // false and the views are not redrawn, though the default below still follows the box.
        if (!IsSwitchConnector(shape)) {
            SetDetailShapeFlags(shape, WithAutoDimensions(DetailShapeFlags(shape), on));
            changed = true;
        }
    }
    if (changed) {
        RedrawDesignViews();
    }
    // Goes through the same helper as the shapes, so the default's other bits survive.
    s->ObjectAutoDimensions = WithAutoDimensions(s->ObjectAutoDimensions, on);
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Object Auto-Dimensions"));
}

// Adds up the selected closed shapes; an open one counts as zero. Closed shapes of 120 and 80 with
// an open line give 200, and shapes that overlap are each counted in full.
void ShowArea(HWND panel, const DesignSettings* s) {
    float sum = 0.0f;
    for (const PlanObject* shape : SelectedOfKind(ObjectKind::DetailObject)) {
        const float area = shape->Closed ? ComputeObjectArea(shape) : 0.0f;
        if (area > 0.0f) {
            sum += area;
        }
    }
    char text[64];
    FormatFloorArea(sum, s->UnitSystem == kUnitSystemMetric, text, sizeof text);
    SetDlgItemTextA(panel, IDC_DETAIL_AREA, text);
    // FillDetailPanel hides both items on each fill, so a figure shows only after the button is
    // pressed and does not linger when the panel is filled again.
    ShowPanelItem(panel, IDC_DETAIL_AREA_LABEL, true);
    ShowPanelItem(panel, IDC_DETAIL_AREA, true);
}

void ApplySides(HWND panel, DesignSettings* s) {
    // The range is tested on the full long before narrowing to 16 bits; casting first could wrap a
    // huge entry into the valid range.
    const long sides = GetDialogItemLong(panel, IDC_DETAIL_SIDES);
    if (sides < kFewestSides || sides > kMostSides) {
        RejectPanelEntry(panel, IDC_DETAIL_SIDES);
        return;
    }
    // Only the design's setting changes here; shapes already drawn keep their sides.
    s->MultigonSides = (int16_t)sides;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void SendFrameCommand(WPARAM command) {
    // SendMessage returns after the frame has handled the command, so the focus moves once the
    // drawing order command is done.
    SendMessageA(FrameWindow(), WM_COMMAND, command, 0);
    FocusPlanView();
}

// Serves each template that CreateDetailPanel can choose, so the switch covers controls from the
// shape panel and the tool panels alike.
INT_PTR CALLBACK DetailPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (message == WM_INITDIALOG) {
        // The shared panel handling runs before the pictures are set, and its result is what the
        // dialog procedure returns.
        HandlePanelWindowMessage(panel, message, wParam, lParam, &result);
        SetPanelButtonPicture(panel, IDC_DETAIL_CONVERT, IDB_CONVERT_TO);
        if (PanelState().panelFromTool) {
            ShowMethodPicture(panel);
        }
        return result;
    }
    // A null return ends the work here, and the caller gets whatever was left in result. Past this
    // point the message is a command with settings to act on.
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    // The edit field must be taken before the BN_CLICKED test below, which would discard its
    // notifications. ApplySides runs only when the shared handler reports that the entry is to be
    // applied.
    if (id == IDC_DETAIL_SIDES) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelIntegerField)) {
            ApplySides(panel, s);
        }
        return TRUE;
    }
    if (code != BN_CLICKED) {
        return TRUE;
    }
    switch (id) {
    case IDC_DETAIL_EDIT_OBJECT: ApplyEditLevel(panel, s, 0); break;
    case IDC_DETAIL_EDIT_POINTS: ApplyEditLevel(panel, s, 1); break;
    case IDC_DETAIL_AUTO_DIM: ApplyAutoDimensions(panel, s); break;
    case IDC_DETAIL_CALC_AREA: ShowArea(panel, s); break;
    // Both curve buttons share one handler, which receives the control's own id to tell them
    // apart.
    case IDC_CURVE_ADJUST:
    case IDC_CURVE_STRAIGHTEN: SendCurveCommand(id); break;
    case IDC_DETAIL_TO_FRONT: SendFrameCommand(IDM_BRING_TO_FRONT); break;
    case IDC_DETAIL_TO_BACK: SendFrameCommand(IDM_SEND_TO_BACK); break;
    case IDC_DETAIL_METHOD: ChooseMethod(panel); break;
    case IDC_DETAIL_CONVERT: RunConvertMenu(panel); break;
    default: break;
    }
    return TRUE;
}

// The edit level of a further shape: its button stays marked while it agrees, else both clear.
void ShowEditLevel(HWND panel, bool points, bool first) {
    const int16_t id = points ? IDC_DETAIL_EDIT_POINTS : IDC_DETAIL_EDIT_OBJECT;
    // The buttons themselves hold the running result. If the first shape edits points and the
    // second edits as an object, the second finds its button unmarked and clears both; a third
    // then finds its own unmarked too, so a mixed selection stays blank.
    if (first || IsDlgButtonChecked(panel, id) == BST_CHECKED) {
        CheckRadioButton(panel, IDC_DETAIL_EDIT_OBJECT, IDC_DETAIL_EDIT_POINTS, id);
    } else {
        CheckDlgButton(panel, IDC_DETAIL_EDIT_OBJECT, BST_UNCHECKED);
        CheckDlgButton(panel, IDC_DETAIL_EDIT_POINTS, BST_UNCHECKED);
    }
}

// --- Foundation items ----------------------------------------------------------------------------

// The two values of an item and their defaults.
struct FoundationSizes {
    int16_t kind;
    // The order is that of the panel's fields, which need not be the order in Params.
    int first, second;                        // Params indices of the first and second field
    // Pointers to members, so one routine can read or write either default in whichever
    // DesignSettings it is given.
    float DesignSettings::*defaults[2];
    const char* captions[2];
    float limit;                              // values must lie between 0.01 and this, exclusive
};

// The width is shown first but lives in Params[3], with the depth in Params[2]. Swapping the two
// indices would exchange width and depth in each beam edited.
const FoundationSizes kBeam = {ObjectKind::StiffenerBeam, 3, 2,
                               {&DesignSettings::FoundationBeamWidth, &DesignSettings::FoundationBeamDepth},
                               {"Foundation Beam Width", "Foundation Beam Depth"}, kBeamSizeLimit};
// Here field order and Params order agree: diameter in Params[0], depth in Params[1].
const FoundationSizes kPier = {ObjectKind::FoundationPier, 0, 1,
                               {&DesignSettings::FoundationPierDiameter, &DesignSettings::FoundationPierDepth},
                               {"Foundation Pier Diameter", "Foundation Pier Depth"}, kPierSizeLimit};

void ApplyFoundationSize(HWND panel, int16_t id, DesignSettings* s, const FoundationSizes& item) {
    const float value = ParseLengthFromDialogItem(panel, id);
    // Written as a negated range so that a NaN, which fails every comparison, is rejected too. For
    // a beam 50.5 passes and 51 does not.
    if (!(value > kLeastFoundationSize && value < item.limit)) {
        RejectPanelEntry(panel, id);
        return;
    }
    const bool first = id == IDC_FOUNDATION_FIRST;
    for (PlanObject* obj : SelectedOfKind(item.kind)) {
        // The value must be in place before RefreshObject3D is called for the object.
        obj->Params[first ? item.first : item.second] = value;
        RefreshObject3D(obj);
    }
    // The accepted size also becomes the default, even when no such object is selected; a rejected
    // one has returned earlier and changes neither objects nor default.
    s->*item.defaults[first ? 0 : 1] = value;
    FinishPanelEdit(item.captions[first ? 0 : 1]);
}

// Shared by both foundation panels, which differ only in the item passed in; their field ids are
// the same.
INT_PTR FoundationPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam, const FoundationSizes& item) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    // The id is tested first, so the shared edit handler sees notifications from the two size
    // fields only.
    if ((id == IDC_FOUNDATION_FIRST || id == IDC_FOUNDATION_SECOND) &&
        HandlePanelEditNotify(panel, id, (int16_t)HIWORD(wParam), s, kPanelLengthField)) {
        ApplyFoundationSize(panel, id, s, item);
    }
    return TRUE;
}

// Windows gives a dialog procedure no room for an extra argument, so each panel has its own thin
// procedure to supply its item.
INT_PTR CALLBACK StiffenerBeamPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return FoundationPanelMessage(panel, message, wParam, lParam, kBeam);
}

INT_PTR CALLBACK PierPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    return FoundationPanelMessage(panel, message, wParam, lParam, kPier);
}

void FillFoundationPanel(HWND panel, PlanObject* obj, bool first, const FoundationSizes& item) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // An object of the item's kind fills the fields from its Params, and null fills them with the
    // design's defaults. An object of another kind leaves the fields untouched, since its Params
    // would mean something else.
    if (obj && obj->Kind == item.kind) {
        SetLengthFieldIfChanged(IDC_FOUNDATION_FIRST, obj->Params[item.first], s, panel, first);
        SetLengthFieldIfChanged(IDC_FOUNDATION_SECOND, obj->Params[item.second], s, panel, first);
    } else if (!obj) {
        SetDialogItemLength(panel, IDC_FOUNDATION_FIRST, s->*item.defaults[0], false);
        SetDialogItemLength(panel, IDC_FOUNDATION_SECOND, s->*item.defaults[1], false);
    }
    FocusPlanView();
}

} // namespace

// Each condition is ANDed over the shapes, so one shape that fails it turns it off for good. An
// empty list returns the conditions just as ConvertConditions initialises them.
ConvertConditions ConvertConditionsOf(const std::vector<const PlanObject*>& shapes) {
    ConvertConditions c;
    for (const PlanObject* shape : shapes) {
        const int32_t points = shape->PointCount;
        const bool curved = HasCurvedSpans(shape);
        const bool closed = shape->Closed != 0;
        c.atLeastThree = c.atLeastThree && points >= 3;
        c.twoStraight = c.twoStraight && points == 2 && !curved;
        // A circle is recognised by its subkind together with its form: closed, curved and exactly
        // four points. The subkind alone is not enough once the points have been changed.
        c.circle = c.circle && closed && shape->Subkind == kSubkindDetailCircle && points == 4 && curved;
        c.open = c.open && !closed;
        // Stricter than open: a shape with fewer than two points is open but has no line to
        // follow.
        c.openLine = c.openLine && !closed && points >= 2;
        c.straight = c.straight && !curved;
        c.noTwoPoint = c.noTwoPoint && points != 2;
        c.allClosed = c.allClosed && closed;
        c.allOpen = c.allOpen && !closed;
    }
    return c;
}

// A single straight open line gets Wall, Staircase, Railing, the stiffener beam, strand and slope,
// Switch Connector, Air Duct, Deck Stairs and Deck Railing, then Edging, Pathway, Fence, Retaining
// Wall and Topography Line. Entries that need an area, such as Floor and Patio, stay out, as do
// both polygon conversions.
std::vector<int32_t> ConvertMenuItems(const ConvertConditions& c) {
    std::vector<int32_t> items = {IDM_CONVERT_TO_EXTERIOR_WALL, 0, IDM_CONVERT_TO_STAIRCASE, IDM_CONVERT_TO_RAILING};
    // A group's separator travels in the same list as its entries, so a group left out takes its
    // separator with it and no double line appears.
    const auto add = [&items](bool when, std::initializer_list<int32_t> more) {
        if (when) {
            items.insert(items.end(), more);
        }
    };
    add(c.atLeastThree, {0, IDM_CONVERT_TO_FLOOR, IDM_CONVERT_TO_FLOOR_CUTOUT});
    add(c.twoStraight, {0, IDM_CONVERT_TO_STIFFENER_BEAM, IDM_CONVERT_TO_POST_TENSION_STRAND,
                        IDM_CONVERT_TO_FOUNDATION_SLOPE});
    // Has no separator of its own: a circle has four points, so the two-point group above is
    // absent and the pier follows Floor Cutout.
    add(c.circle, {IDM_CONVERT_TO_FOUNDATION_PIER});
    add(c.open, {0, IDM_CONVERT_TO_SWITCH_CONNECTOR});
    add(c.atLeastThree, {0, IDM_CONVERT_TO_FREEHAND_ROOF});
    add(c.twoStraight, {0, IDM_CONVERT_TO_AIR_DUCT});
    add(c.atLeastThree, {0, IDM_CONVERT_TO_DECK_WITH_RAILING, IDM_CONVERT_TO_DECK_WITHOUT_RAILING});
    // Offered for any selection. Without the two entries above, which bring the separator, they
    // simply continue the preceding group.
    add(true, {IDM_CONVERT_TO_DECK_STAIRS, IDM_CONVERT_TO_DECK_RAILING});
    add(c.atLeastThree, {IDM_CONVERT_TO_DECK_CUTOUT});
    // Can stand alone because Edging always follows further down, so the menu never ends on this
    // line.
    add(true, {0});
    add(c.atLeastThree, {IDM_CONVERT_TO_PROPERTY_LINE, IDM_CONVERT_TO_GROUND_FILL, IDM_CONVERT_TO_PATIO});
    add(true, {IDM_CONVERT_TO_EDGING});
    add(c.openLine, {IDM_CONVERT_TO_PATHWAY});
    add(c.straight, {IDM_CONVERT_TO_FENCE});
    add(true, {IDM_CONVERT_TO_RETAINING_WALL, IDM_CONVERT_TO_TOPOGRAPHY_LINE});
    add(c.atLeastThree, {IDM_CONVERT_TO_TOPOGRAPHY_EXCAVATION});
    add(c.noTwoPoint && c.allClosed, {0, IDM_CONVERT_TO_OPEN_POLYGON});
    // No tested shape is both open and closed, so the last test matters only for an empty list,
    // where both conditions still have their initial values.
    add(c.noTwoPoint && c.allOpen && !c.allClosed, {0, IDM_CONVERT_TO_CLOSED_POLYGON});
    return items;
}

// Null for a command without a text, including the separator value 0, which RunConvertMenu
// therefore handles before it asks.
const char* ConvertMenuText(int32_t command) {
    for (const ConvertItem& item : kConvertTexts) {
        if (item.command == command) {
            return item.text;
        }
    }
    return nullptr;
}

HWND CreateDetailPanel() {
    LPCSTR name = MAKEINTRESOURCEA(IDD_DETAIL_PANEL);
    // The flag and the current tool must be set before this call, since they select the template
    // here and the flag is read again while the dialog initialises. A panel for selected shapes
    // keeps the general template.
    if (PanelState().panelFromTool) {
        switch (g_App.currentToolId) {
        case kCircularArcTool: name = MAKEINTRESOURCEA(IDD_CIRCULAR_ARC_TOOL_PANEL); break;
        case kMultigonTool: name = MAKEINTRESOURCEA(IDD_MULTIGON_TOOL_PANEL); break;
        default: name = MAKEINTRESOURCEA(IDD_SHAPE_TOOL_PANEL); break;
        }
    }
    return CreatePanelDialog(name, DetailPanelProc);
}

// A null object means the panel shows the defaults for the current tool. For a selection, first
// marks the shape that sets the controls, and later shapes can only confirm or blur what is shown.
void FillDetailPanel(HWND panel, PlanObject* obj, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // Visibility is reset on each fill, because an earlier tool or shape may have hidden the box
    // or left an area showing.
    ShowPanelItem(panel, IDC_DETAIL_AUTO_DIM, true);
    ShowPanelItem(panel, IDC_DETAIL_AREA_LABEL, false);
    ShowPanelItem(panel, IDC_DETAIL_AREA, false);
    if (PanelState().panelFromTool) {
        ShowMethodPicture(panel);
    }
    if (!obj) {
        const int16_t tool = g_App.currentToolId;
        // These tools make shapes without automatic dimensions whatever the default says.
        if (tool == kSwitchConnectorTool || tool == kCircleTool || tool == kArcTool || tool == kCircularArcTool ||
            tool == kCurveTool) {
            ShowPanelItem(panel, IDC_DETAIL_AUTO_DIM, false);
        }
        if (tool == kMultigonTool) {
            SetDialogItemLong(panel, IDC_DETAIL_SIDES, s->MultigonSides, false);
        }
        ShowEditLevel(panel, s->ObjectEditLevel != 0, true);
        // The stored bit means off, so a set bit gives an unchecked box: a default of 1 shows
        // unchecked and 0 shows checked.
        CheckDlgButton(panel, IDC_DETAIL_AUTO_DIM,
                       (s->ObjectAutoDimensions & kNoAutoDimensions) ? BST_UNCHECKED : BST_CHECKED);
    } else if (obj->Kind == ObjectKind::DetailObject) {
        const bool connector = IsSwitchConnector(obj);
        if (connector) {
            ShowPanelItem(panel, IDC_DETAIL_AUTO_DIM, false);
        }
        ShowEditLevel(panel, PointEditFlag(obj) != 0, first);
        // A connector counts as off whatever its option word says, in keeping with
        // ApplyAutoDimensions, which never writes to it.
        SetCheckIfShared(panel, IDC_DETAIL_AUTO_DIM,
                         !connector && !(DetailShapeFlags(obj) & kNoAutoDimensions), first);
    }
    FocusPlanView();
}

HWND CreateStiffenerBeamPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_STIFFENER_BEAM_PANEL), StiffenerBeamPanelProc);
}

void FillStiffenerBeamPanel(HWND panel, PlanObject* obj, bool first) {
    FillFoundationPanel(panel, obj, first, kBeam);
}

HWND CreatePierPanel() {
    return CreatePanelDialog(IDD_PIER_PANEL, PierPanelProc);
}

void FillPierPanel(HWND panel, PlanObject* obj, bool first) {
    FillFoundationPanel(panel, obj, first, kPier);
}
