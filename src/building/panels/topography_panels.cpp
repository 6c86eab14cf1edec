// The panels of the lines the terrain is made from: slopes (start elevation, the end elevation it
// reaches, descent angle) and their tools; topography lines (elevation, edit level, open or closed
// outline, building pads and their sharp slopes, curves); and the topography tools (the elevation
// of new lines and how they are drawn, chosen from picture menus). Changes to lines regenerate the
// terrain, except a change of edit level, which only changes how the line is edited.
#include <cmath>
#include <cstdint>
#include <vector>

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
#include "core/edits/shared_attributes.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"

namespace {

// Both angle bounds are exclusive. An angle of 0.01 held as a float is slightly less than the
// double 0.01 and is refused.
constexpr double kLeastSlopeAngle = 0.01;
constexpr double kMostSlopeAngle = 60.1;
// The elevation limits are exclusive and apply on both sides of zero: 10000 and -10000 are refused
// for a slope. Slopes and topography lines have different limits although both commits write the
// same TopoElevation setting.
constexpr double kMostSlopeElevation = 10000.0;
constexpr double kMostLineElevation = 320000.0;
// Unlike the limits above, these are inclusive: 3 and 100 are accepted. The upper one also keeps
// the count within the int16_t it is stored in.
constexpr long kFewestMultigonSides = 3;
constexpr long kMostMultigonSides = 100;
// A building pad keeps its sharp-slopes choice as this value (off: 0); the terrain builder reads
// anything above 22 as sharp.
constexpr float kSharpSlopes = 22.2f;
// Index into the line's Params. Only ApplySharpSlopes writes it here, and only for pads.
constexpr int kPadSlopeParam = 0;

DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Null without a document, in which case SelectedOf gives an empty list and the edits find nothing
// to change.
Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

bool IsSlope(const PlanObject* obj) {
    return obj->Kind == ObjectKind::SlopeLot || obj->Kind == ObjectKind::SlopeSection;
}

bool IsLine(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Topography;
}

// Looks at the subkind alone, so it is meant for objects that IsLine has already accepted.
bool IsPad(const PlanObject* obj) {
    return obj->Subkind == kSubkindBuildingPad;
}

// The selected objects of the current floor that `wanted` accepts, in list order, gathered before
// any is edited (deselecting and selecting again must not change what is visited).
std::vector<PlanObject*> SelectedOf(bool (*wanted)(const PlanObject*)) {
    std::vector<PlanObject*> found;
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (wanted(obj) && IsObjectSelected(obj)) {
            found.push_back(obj);
        }
    }
    return found;
}

bool Checked(HWND panel, int id) {
    return IsDlgButtonChecked(panel, id) == BST_CHECKED;
}

// Called once after all the selected objects of a change are written, so a large selection costs
// one regeneration and not one for each object.
void RegenerateTerrain() {
    RegenerateTopography(0, 1);
}

// --- Slopes --------------------------------------------------------------------------------------

// The end elevation of a slope: its start less the drop over its first segment; false for a slope
// of one point.
bool SlopeEnd(const PlanObject* slope, const DesignSettings* s, float* end) {
    const PathPoint* a = slope->FirstPoint;
    const PathPoint* b = a ? a->Next : nullptr;
    // The end is not written in this case, so a caller must test the return value before using it.
    if (!b) {
        return false;
    }
    float length = 0.0f;
    VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    // The angle is in degrees and a positive one leads downwards. At 45 degrees the tangent is 1,
    // so a first segment of length 120 drops 120 before the unit conversion; at 0 degrees the end
    // equals the start. Later segments do not count.
    const float drop = DisplayUnitsToPlan(std::tan(a->SegmentParams[0] * 3.14159265f / 180.0f) * length, s, false);
    *end = slope->Elevation - drop;
    return true;
}

void CommitSlopeAngle(HWND panel, DesignSettings* s) {
    const float angle = ParseAngleFromDialogItem(panel, IDC_TOPO_SLOPE_ANGLE, false);
    // The bounds compare in double precision: 60.1 typed is a float just below the bound.
    if (!((double)angle > kLeastSlopeAngle && (double)angle < kMostSlopeAngle)) {
        RejectPanelEntry(panel, IDC_TOPO_SLOPE_ANGLE);
        return;
    }
    const std::vector<PlanObject*> slopes = SelectedOf(IsSlope);
    for (PlanObject* slope : slopes) {
        // Each point gets the angle, although SlopeEnd and the fill read only the first point's.
        for (PathPoint* p = slope->FirstPoint; p; p = p->Next) {
            p->SegmentParams[0] = angle;
        }
    }
    // The setting changes whether or not a slope is selected; FillSlopePanel shows it when it is
    // given no slope.
    s->TopoSlopeAngle = angle;
    s->Modified = 1;
    if (!slopes.empty()) {
        RegenerateTerrain();
    }
    // The undo name is null when no slope changed, since a new setting alone is not a change to an
    // object.
    FinishPanelEdit(slopes.empty() ? nullptr : "Topo Slope Angle");
    // The end elevation on the panel is derived from the angle, so it has to be filled again.
    UpdatePropertyPanel(1);
}

void CommitSlopeStart(HWND panel, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, IDC_TOPO_START_ELEVATION);
    if (!((double)value > -kMostSlopeElevation && (double)value < kMostSlopeElevation)) {
        RejectPanelEntry(panel, IDC_TOPO_START_ELEVATION);
        return;
    }
    const std::vector<PlanObject*> slopes = SelectedOf(IsSlope);
    for (PlanObject* slope : slopes) {
        // Only the start is stored. The end follows by itself, because SlopeEnd computes it from
        // this value at each fill, which is why the panel is updated below.
        slope->Elevation = value;
    }
    // The topography tool panel shows this same setting, so an elevation entered for slopes also
    // appears there.
    s->TopoElevation = value;
    s->Modified = 1;
    if (!slopes.empty()) {
        RegenerateTerrain();
    }
    FinishPanelEdit(slopes.empty() ? nullptr : "Slope Elevation");
    UpdatePropertyPanel(1);
}

INT_PTR CALLBACK SlopePanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    // The id is tested first so that each field's notifications reach HandlePanelEditNotify with
    // that field's own type. A value is committed only when that call returns true.
    if (id == IDC_TOPO_SLOPE_ANGLE && HandlePanelEditNotify(panel, id, code, s, kPanelAngleField)) {
        CommitSlopeAngle(panel, s);
    } else if (id == IDC_TOPO_START_ELEVATION && HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
        CommitSlopeStart(panel, s);
    }
    return TRUE;
}

// --- Topography lines ------------------------------------------------------------------------------

// Gives every selected line a change with its handles following it: each is deselected, changed
// and selected again. True when there was a line.
template <typename Change>
bool ReselectingLines(Change change) {
    // The lines are gathered first because deselecting changes the very state SelectedOf tests.
    // Each line is selected again before the next is touched, so the selection ends as it began.
    const std::vector<PlanObject*> lines = SelectedOf(IsLine);
    for (PlanObject* line : lines) {
        SetObjectSelected(line, kDeselectObjects, 1);
        change(line);
        SetObjectSelected(line, kSelectObjects, 1);
    }
    return !lines.empty();
}

void ApplyEditLevel(HWND panel, DesignSettings* s, int level) {
    // The setting and the button change even with nothing selected; only a changed line brings an
    // undo step.
    s->ObjectEditLevel = level;
    CheckRadioButton(panel, IDC_TOPO_EDIT_OBJECT, IDC_TOPO_EDIT_POINTS, level ? IDC_TOPO_EDIT_POINTS : IDC_TOPO_EDIT_OBJECT);
    const bool changed = ReselectingLines([level](PlanObject* line) { SetPointEditFlag(line, level); });
    FocusPlanView();
    if (changed) {
        StoreUndoState(GetLocalizedString("Object Edit Level"));
    }
    RedrawDesignViews();
}

void ApplyClosed(HWND panel, bool closed) {
    CheckRadioButton(panel, IDC_TOPO_OPEN, IDC_TOPO_CLOSED, closed ? IDC_TOPO_CLOSED : IDC_TOPO_OPEN);
    const bool changed = ReselectingLines([closed](PlanObject* line) { line->Closed = closed ? 1 : 0; });
    FocusPlanView();
    // Without a selected line there is nothing to rebuild or undo. Otherwise the terrain is
    // regenerated before the undo state is stored, so that the stored state is taken after the
    // rebuild.
    if (changed) {
        RegenerateTerrain();
        StoreUndoState(GetLocalizedString("Object Open/Closed"));
    }
    RedrawDesignViews();
}

void CommitLineElevation(HWND panel, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, IDC_TOPO_ELEVATION);
    // Same negated form as for slopes, so a value that is not a number is refused as well. Nothing
    // has been written at this point, so a refused entry leaves lines and setting alone.
    if (!((double)value > -kMostLineElevation && (double)value < kMostLineElevation)) {
        RejectPanelEntry(panel, IDC_TOPO_ELEVATION);
        return;
    }
    const std::vector<PlanObject*> lines = SelectedOf(IsLine);
    for (PlanObject* line : lines) {
        // The elevation is written without deselecting the line, unlike the changes made through
        // ReselectingLines.
        line->Elevation = value;
    }
    s->TopoElevation = value;
    s->Modified = 1;
    // The working elevation the selection shows follows the new elevation on every floor.
    RefreshWorkingElevation(s, g_App.currentDocument->firstLayer);
    if (!lines.empty()) {
        RegenerateTerrain();
    }
    FinishPanelEdit(lines.empty() ? nullptr : "Topo Elevation");
}

void ApplySharpSlopes(HWND panel) {
    // The choice is read from the check box itself, so this must run while the box shows the state
    // the user wants.
    const bool sharp = Checked(panel, IDC_TOPO_SHARP_SLOPES);
    bool changed = false;
    for (PlanObject* line : SelectedOf(IsLine)) {
        // Contours in the selection are skipped. If there are no pads at all, neither the terrain
        // nor the undo ring is touched.
        if (IsPad(line)) {
            line->Params[kPadSlopeParam] = sharp ? kSharpSlopes : 0.0f;
            changed = true;
        }
    }
    FocusPlanView();
    if (changed) {
        // Follows the loop so that all pads have their new value before the terrain is made from
        // them.
        RegenerateTerrain();
        StoreUndoState(GetLocalizedString(sharp ? "Convert To Building Pad" : "Convert To Topo Contour"));
    }
    RedrawDesignViews();
}

// Pads become contours; contours of three points or more become closed pads; shorter contours are
// refused, with one message however many there were.
void ConvertLines() {
    const std::vector<PlanObject*> lines = SelectedOf(IsLine);
    int converted = 0;
    int refused = 0;
    for (PlanObject* line : lines) {
        // Points are counted by walking the line's list; an empty list gives 0 and is refused like
        // any short contour.
        int points = 0;
        for (const PathPoint* p = line->FirstPoint; p; p = p->Next) {
            points++;
        }
        // The limit holds in one direction only: a pad of any number of points may become a
        // contour. With a contour of two points, one of five and a pad of four selected, refused
        // ends at 1 and converted at 2.
        if (!IsPad(line) && points < 3) {
            refused++;
            continue;
        }
        // Deselected before the subkind and the outline change, and selected again only after the
        // whole loop, so the handles are made for the new form.
        SetObjectSelected(line, kDeselectObjects, 1);
        if (IsPad(line)) {
            // Closed is left as it is, so a former pad becomes a closed contour until the outline
            // is opened.
            line->Subkind = 0;
        } else {
            line->Subkind = kSubkindBuildingPad;
            line->Closed = 1;
        }
        converted++;
    }
    // Goes over every gathered line, including the refused ones, which were never deselected. The
    // whole selection is therefore the same as before.
    for (PlanObject* line : lines) {
        SetObjectSelected(line, kSelectObjects, 1);
    }
    if (refused > 0) {
        // There is no owner window, so MB_TASKMODAL is what blocks the program's top-level windows
        // on this thread while the message is open.
        ShowMessageBox(nullptr,
                       GetLocalizedString("Topography Contours must have at least 3 points to convert to a Building "
                                          "Pad Area, one or more were not converted."),
                       g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    }
    // When every line was refused, the terrain stays as it is and no undo step is stored.
    if (converted > 0) {
        RegenerateTerrain();
        StoreUndoState(GetLocalizedString("Convert Topography"));
    }
    FocusPlanView();
    // The convert button's caption, the outline buttons and the sharp-slopes box depend on whether
    // the line is a pad, so they need a new fill.
    UpdatePropertyPanel(1);
    RedrawDesignViews();
}

void CommitMultigonSides(HWND panel, DesignSettings* s) {
    const long sides = GetDialogItemLong(panel, IDC_TOPO_SIDES);
    // Tested as a long, before the cast below could cut off a large entry.
    if (sides < kFewestMultigonSides || sides > kMostMultigonSides) {
        RejectPanelEntry(panel, IDC_TOPO_SIDES);
        return;
    }
    // The next multigon's side count: no object changes, so no undo step, but the design changed.
    s->MultigonSides = (int16_t)sides;
    s->Modified = 1;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    FocusPlanView();
}

// --- Draw methods ----------------------------------------------------------------------------------

// In menu order. Each picture is also kept under a number (NamedPicture): "DRAW_TOPO_CIRC_ARC"
// sits beside "DRAW_TOPO_CIRCLE_...".
const MethodPicture kMethods[] = {
    {kRectangleTool, {"DRAW_TOPO_RECT", 11400}},   {kCircleTool, {"DRAW_TOPO_OVAL", 11401}},
    {kArcTool, {"DRAW_TOPO_ARC", 11403}},          {kCircularArcTool, {"DRAW_TOPO_CIRC_ARC", 11404}},
    {kPolygonTool, {"DRAW_TOPO_POLY", 11402}},     {kCurveTool, {"DRAW_TOPO_SPLINE", 11406}},
    {kMultigonTool, {"DRAW_TOPO_MULTI", 11405}},
};

// The method is the same tool number that identifies an entry of kMethods. As only two of the four
// places are filled for some methods, count tells how many are real.
struct MethodVariants {
    int16_t method;
    MethodPicture variants[4];
    size_t count;
};
// The circular arc and multigon tools have no entry. VariantsOf then gives null, ChooseVariant
// opens no menu and FillFromTools hides the variant button.
const MethodVariants kVariants[] = {
    {kRectangleTool,
     {{11300, {"DRAW_TOPO_RECT_CORNER", 11410}},
      {11301, {"DRAW_TOPO_RECT_CENTER", 11411}},
      {11302, {"DRAW_TOPO_SQ_CORNER", 11412}},
      {11303, {"DRAW_TOPO_SQ_CENTER", 11413}}},
     4},
    {kCircleTool,
     {{11310, {"DRAW_TOPO_OVAL_CORNER", 11414}},
      {11311, {"DRAW_TOPO_OVAL_CENTER", 11415}},
      {11312, {"DRAW_TOPO_CIRCLE_CORNER", 11416}},
      {11313, {"DRAW_TOPO_CIRCLE_CENTER", 11417}}},
     4},
    {kPolygonTool, {{11330, {"DRAW_TOPO_POLY_CLOSED", 11418}}, {11331, {"DRAW_TOPO_POLY_OPEN", 11419}}}, 2},
    {kArcTool, {{11340, {"DRAW_TOPO_ARC_ELLIPSE", 11420}}, {11341, {"DRAW_TOPO_ARC_CIRCLE", 11421}}}, 2},
    {kCurveTool, {{11350, {"DRAW_TOPO_SPLINE_CLOSED", 11422}}, {11351, {"DRAW_TOPO_SPLINE_OPEN", 11423}}}, 2},
};

const MethodVariants* VariantsOf(int16_t method) {
    for (const MethodVariants& v : kVariants) {
        if (v.method == method) {
            return &v;
        }
    }
    return nullptr;
}

void ChooseMethod(HWND panel) {
    const int16_t choice = ChooseFromPictures(panel, IDC_TOPO_METHOD, kMethods, sizeof kMethods / sizeof kMethods[0],
                                              TopographyDrawMethod(), true);
    // 0 means nothing was picked, and the current method stays.
    if (choice != 0) {
        SetTopographyDrawMethod(choice);
        // The refill lets the variant button and the side count follow the new method, which
        // FillFromTools reads afresh.
        UpdatePropertyPanel(0);
    }
    FocusPlanView();
}

void ChooseVariant(HWND panel) {
    // Looked up at each click, because the variants on offer depend on the method current at that
    // moment.
    const MethodVariants* v = VariantsOf(TopographyDrawMethod());
    const int16_t choice =
        v ? ChooseFromPictures(panel, IDC_TOPO_VARIANT, v->variants, v->count, TopographyDrawVariant(), true) : 0;
    if (choice != 0) {
        SetTopographyDrawVariant(choice);
        UpdatePropertyPanel(0);
    }
    FocusPlanView();
}

void HandleLineCommand(HWND panel, int16_t id, int16_t code, DesignSettings* s) {
    // The two edit fields come before the click test, since their notifications carry codes other
    // than BN_CLICKED and would be dropped by it. Each returns by itself, so a field never reaches
    // the switch.
    if (id == IDC_TOPO_ELEVATION) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            CommitLineElevation(panel, s);
        }
        return;
    }
    if (id == IDC_TOPO_SIDES) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelIntegerField)) {
            CommitMultigonSides(panel, s);
        }
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDC_TOPO_EDIT_OBJECT: ApplyEditLevel(panel, s, 0); break;
    case IDC_TOPO_EDIT_POINTS: ApplyEditLevel(panel, s, 1); break;
    case IDC_TOPO_OPEN: ApplyClosed(panel, false); break;
    case IDC_TOPO_CLOSED: ApplyClosed(panel, true); break;
    case IDC_TOPO_SHARP_SLOPES: ApplySharpSlopes(panel); break;
    case IDC_TOPO_CONVERT: ConvertLines(); break;
    case IDC_TOPO_METHOD: ChooseMethod(panel); break;
    case IDC_TOPO_VARIANT: ChooseVariant(panel); break;
    // The button's id is passed on, and SendCurveCommand tells the two apart by it. The views are
    // redrawn here for both.
    case IDC_CURVE_ADJUST:
    case IDC_CURVE_STRAIGHTEN:
        SendCurveCommand(id);
        RedrawDesignViews();
        break;
    default: break;
    }
}

INT_PTR CALLBACK TopographyPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    // The ids and codes are the two halves of wParam. The reply is TRUE whether or not the command
    // was one the panel knows.
    HandleLineCommand(panel, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam), s);
    return TRUE;
}

// --- Fills -----------------------------------------------------------------------------------------

// The first line checks its button of the pair; a further line that disagrees clears both.
void ShowPair(HWND panel, int first, int second, bool secondOn, bool isFirst) {
    // The line's own button is tested, not the other one. With an open, a closed and again an open
    // line, the first checks open, the second finds closed unchecked and clears both, and the
    // third finds open unchecked and leaves both clear.
    const int own = secondOn ? second : first;
    if (isFirst) {
        CheckRadioButton(panel, first, second, own);
    } else if (!Checked(panel, own)) {
        CheckDlgButton(panel, first, BST_UNCHECKED);
        CheckDlgButton(panel, second, BST_UNCHECKED);
    }
}

bool ItemVisible(HWND panel, int id) {
    HWND item = GetDlgItem(panel, id);
    // Reads the item's own style bit. IsWindowVisible would also say no while the panel around it
    // is hidden, and a fill may need the answer then. A missing item counts as hidden.
    return item && (GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The two go together: ConvertLines makes a pad closed, so the outline is not open to choice while
// a pad is selected.
void EnableOutline(HWND panel, bool on) {
    EnablePanelItem(panel, IDC_TOPO_OPEN, on);
    EnablePanelItem(panel, IDC_TOPO_CLOSED, on);
}

void FillFromLine(HWND panel, PlanObject* line, bool first, const DesignSettings* s) {
    // With first set, the field takes this line's elevation as its starting value; for further
    // lines the helper is told to compare.
    SetLengthFieldIfChanged(IDC_TOPO_ELEVATION, line->Elevation, s, panel, first);
    ShowPair(panel, IDC_TOPO_EDIT_OBJECT, IDC_TOPO_EDIT_POINTS, PointEditFlag(line) != 0, first);
    ShowPair(panel, IDC_TOPO_OPEN, IDC_TOPO_CLOSED, line->Closed != 0, first);
    const bool pad = IsPad(line);
    // An exact comparison works because ApplySharpSlopes stores this same float constant; the cast
    // brings the parameter back to float before comparing.
    const bool sharp = (float)line->Params[kPadSlopeParam] == kSharpSlopes;
    // The first line sets every item to a known state, undoing what an earlier, mixed selection
    // may have disabled. Further lines only take things away.
    if (first) {
        EnableOutline(panel, !pad);
        EnablePanelItem(panel, IDC_TOPO_CONVERT, true);
        EnablePanelItem(panel, IDC_TOPO_SHARP_SLOPES, true);
        SetDlgItemTextA(panel, IDC_TOPO_CONVERT,
                        GetLocalizedString(pad ? "Convert To Contour" : "Convert To Build Pad"));
        // Besides showing the choice, this visibility is what the fill remembers between calls:
        // for each further line it tells whether a pad has come before.
        ShowPanelItem(panel, IDC_TOPO_SHARP_SLOPES, pad);
        if (pad) {
            CheckDlgButton(panel, IDC_TOPO_SHARP_SLOPES, sharp ? BST_CHECKED : BST_UNCHECKED);
        }
        return;
    }
    // Read before anything below changes it, as it stands for the lines already filled.
    const bool sharpShown = ItemVisible(panel, IDC_TOPO_SHARP_SLOPES);
    if (pad) {
        // One pad among the lines is enough to lock the outline buttons, even if the first line
        // was a contour.
        EnableOutline(panel, false);
        if (sharpShown) {
            // Only pads so far, or a mixture already marked: the box keeps its check only while
            // the pads agree, and an item disabled earlier stays disabled because nothing here
            // enables it.
            SetCheckIfShared(panel, IDC_TOPO_SHARP_SLOPES, sharp, false);
        } else {
            // Contours before, a pad now: neither conversion nor the pads' choice applies to all.
            ShowPanelItem(panel, IDC_TOPO_SHARP_SLOPES, true);
            EnablePanelItem(panel, IDC_TOPO_SHARP_SLOPES, false);
            EnablePanelItem(panel, IDC_TOPO_CONVERT, false);
        }
    } else if (sharpShown) {
        EnablePanelItem(panel, IDC_TOPO_SHARP_SLOPES, false);
        EnablePanelItem(panel, IDC_TOPO_CONVERT, false);
        EnableOutline(panel, false);
    }
}

void FillFromTools(HWND panel, const DesignSettings* s) {
    const int16_t method = TopographyDrawMethod();
    // For other methods the field keeps its old text, and the loop below disables it.
    if (method == kMultigonTool) {
        SetDialogItemLong(panel, IDC_TOPO_SIDES, s->MultigonSides, false);
    }
    // Always filled as if first, since the tools have a single value and there is nothing to
    // compare it with.
    SetLengthFieldIfChanged(IDC_TOPO_ELEVATION, s->TopoElevation, s, panel, true);
    SetButtonPicture(panel, IDC_TOPO_METHOD, PictureOf(kMethods, sizeof kMethods / sizeof kMethods[0], method));
    // Cleared before the lookup, so a method without variants does not keep the picture of the
    // method before it.
    SetButtonPicture(panel, IDC_TOPO_VARIANT, kNoPicture);
    ShowPanelItem(panel, IDC_TOPO_VARIANT, true);
    ShowPanelItem(panel, IDC_TOPO_VARIANT_FRAME, false);
    for (int16_t id : {IDC_TOPO_MULTIGON_GROUP, IDC_TOPO_SIDES_LABEL, IDC_TOPO_SIDES}) {
        // Run for every method, so the items are enabled again on a return to the multigon tool as
        // well as disabled on leaving it.
        EnablePanelItem(panel, id, method == kMultigonTool);
    }
    if (const MethodVariants* v = VariantsOf(method)) {
        SetButtonPicture(panel, IDC_TOPO_VARIANT, PictureOf(v->variants, v->count, TopographyDrawVariant()));
    } else {
        // The button was shown above as the usual case; here the empty frame takes its place. The
        // two are switched together so that one of them is visible.
        ShowPanelItem(panel, IDC_TOPO_VARIANT, false);
        ShowPanelItem(panel, IDC_TOPO_VARIANT_FRAME, true);
    }
}

} // namespace

HWND CreateSlopePanel() {
    return CreatePanelDialog(IDD_TOPO_SLOPE_PANEL, SlopePanelProc);
}

void FillSlopePanel(HWND panel, PlanObject* slope, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // No slope means the tools' values are shown. The end elevation is left empty, because it
    // depends on the length of a segment that has not been drawn.
    if (!slope) {
        SetLengthFieldIfChanged(IDC_TOPO_START_ELEVATION, s->TopoElevation, s, panel, true);
        SetDlgItemTextA(panel, IDC_TOPO_END_ELEVATION, "");
        SetDialogItemAngle(panel, IDC_TOPO_SLOPE_ANGLE, s->TopoSlopeAngle, false, false);
    } else if (IsSlope(slope) && slope->FirstPoint) {
        SetLengthFieldIfChanged(IDC_TOPO_START_ELEVATION, slope->Elevation, s, panel, first);
        float end = 0.0f;
        // For a slope of one point there is no end to show. The field is emptied only if that
        // slope is the first; a later one leaves what the earlier slopes put there.
        if (SlopeEnd(slope, s, &end)) {
            SetLengthFieldIfChanged(IDC_TOPO_END_ELEVATION, end, s, panel, first);
        } else if (first) {
            SetDlgItemTextA(panel, IDC_TOPO_END_ELEVATION, "");
        }
        // Every slope of a selection overwrites the angle: the last one's shows.
        SetDialogItemAngle(panel, IDC_TOPO_SLOPE_ANGLE, slope->FirstPoint->SegmentParams[0], false, false);
    }
    FocusPlanView();
}

HWND CreateTopographyPanel() {
    // The choice is made once, when the panel is created. Both templates use the same procedure,
    // which tells their commands apart by control id alone.
    return CreatePanelDialog(PanelState().panelFromTool ? IDD_TOPO_TOOL_PANEL : IDD_TOPO_OBJECT_PANEL,
                             TopographyPanelProc);
}

void FillTopographyPanel(HWND panel, PlanObject* line, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // A null line asks for the tools' values. An object that is not a topography line changes no
    // field, so it does not disturb what the lines before it have shown.
    if (line) {
        if (IsLine(line)) {
            FillFromLine(panel, line, first, s);
        }
    } else {
        FillFromTools(panel, s);
    }
    FocusPlanView();
}
