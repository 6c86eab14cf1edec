// The wall panel (template 3000).
#include "building/panels/wall_panel.h"

#include <cmath>
#include <initializer_list>

#include "building/framing/framing_scene.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_surfaces.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/win32/dialog_fields.h"

namespace {

// A set bit switches the option off, so a segment with no flags has both its dimensions and its
// callouts.
constexpr int32_t kNoAutoDimension = 0x1;
constexpr int32_t kNoCallout = 0x2;
constexpr int32_t kTopShapes = 12;
// A wall's stud spacing below this is unset: the design's default applies.
constexpr float kLeastStudSpacing = 6.0f;

// The top shape shown on the panel, 0 to 11, or -1 when the selected segments differ. It is kept
// between calls: filling the panel and choosing a shape set it, and the height check and the shape
// menu read it.
int32_t g_shownShape = 0;

// One bit for each height or pitch field; WallTopShapeFields combines them and EnableFieldsByShape
// tests them against the table below.
constexpr uint32_t kBase = 0x1, kC = 0x2, kD = 0x4, kA = 0x8, kB = 0x10;

// A field together with the labels that are enabled and disabled with it; a label of 0 stands for
// none.
struct ShapeField {
    uint32_t bit;
    int16_t field;
    int16_t labels[2];
};
const ShapeField kShapeFields[] = {
    {kBase, IDC_WALL_BASE_HEIGHT, {0, 0}},
    {kC, IDC_WALL_HEIGHT_C, {IDC_WALL_C_LABEL, 0}},
    {kD, IDC_WALL_HEIGHT_D, {IDC_WALL_D_LABEL, 0}},
    {kA, IDC_WALL_PITCH_A, {IDC_WALL_A_LABEL, IDC_WALL_A_RUN}},
    {kB, IDC_WALL_PITCH_B, {IDC_WALL_B_LABEL, IDC_WALL_B_RUN}},
};

struct Context {
    Document* doc;
    DesignSettings* settings;
    Layer* floor;
};

// A true answer promises settings and a floor that are not null. All three members are written
// either way, so after a false answer they may be null and must not be used.
bool CurrentContext(Context* context) {
    context->doc = g_App.currentDocument;
    context->settings = context->doc ? context->doc->settings : nullptr;
    context->floor = context->doc ? context->doc->activeLayer : nullptr;
    return context->settings && context->floor;
}

// The point the segment from `p` ends at: the next point, or the first for a closed wall's last.
PathPoint* SegmentEnd(const PlanObject* wall, PathPoint* p) {
    if (p->Next) {
        return p->Next;
    }
    // A closed wall needs at least three points for a closing segment; with two it would run back
    // over the first one. Null means that no segment starts at this point.
    return wall->Closed && wall->PointCount > 2 ? wall->FirstPoint : nullptr;
}

// A segment counts as selected when both its ends are. On an open wall of three points, selecting
// the first and the last selects no segment.
bool SegmentSelected(const PlanObject* wall, PathPoint* p) {
    PathPoint* end = SegmentEnd(wall, p);
    return end && p->Selected && end->Selected;
}

// FindRoomOfWall answers with a negative index when no room uses the segment. A floor without
// rooms gives false.
bool BordersRoom(const Layer* floor, const PathPoint* p) {
    return floor && floor->Rooms && FindRoomOfWall(floor->Rooms, WallSegmentKey(p)) >= 0;
}

void EnableFieldsByShape(HWND panel, int32_t shape) {
    const uint32_t used = WallTopShapeFields(shape);
    for (const ShapeField& entry : kShapeFields) {
        // For mixed shapes (-1) every field is enabled, whatever bits the shape function returned.
        const bool on = shape < 0 || (used & entry.bit);
        EnablePanelItem(panel, entry.field, on);
        for (int16_t label : entry.labels) {
            if (label) {
                EnablePanelItem(panel, label, on);
            }
        }
    }
}

// Puts the picture of the shape (the neutral one for -1) on the style button.
void ShowShapePicture(HWND panel, int32_t shape) {
    // The pictures have consecutive resource ids in the order of the shapes, so shape 3 is the
    // first id plus 3.
    const int picture = shape < 0 ? IDB_MIXED_CHOICE : IDB_FIRST_WALL_TOP + shape;
    HANDLE bitmap = LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(picture), IMAGE_BITMAP, 0, 0, 0);
    // The button hands back the picture it showed before and does not free it. The panel owns
    // these bitmaps, so the old one is deleted here and the last one on WM_DESTROY.
    HANDLE old = (HANDLE)SendDlgItemMessageA(panel, IDC_WALL_STYLE, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    if (old && old != bitmap) {
        DeleteObject(old);
    }
}

void ShowShape(HWND panel, int32_t shape) {
    EnableFieldsByShape(panel, shape);
    ShowShapePicture(panel, shape);
}

void SetTitleByUnits(HWND panel, const DesignSettings* s) {
    const bool metric = s->UnitSystem == kUnitSystemMetric;
    // The pitches are labelled as a rise over a run of 10 in metric designs and of 12 in others.
    const char* run = metric ? ":10" : ":12";
    SetDlgItemTextA(panel, IDC_WALL_A_RUN, run);
    SetDlgItemTextA(panel, IDC_WALL_B_RUN, run);
    const char* title = "Walls";
    if (metric && GetMetricFormatCode() == 1) {
        title = "Walls (cm)";
    } else if (metric && GetMetricFormatCode() == 2) {
        title = "Walls (mm)";
    }
    SetDlgItemTextA(panel, IDC_WALL_TITLE, GetLocalizedString(title));
}

float StudSpacingOf(const PlanObject* wall, const DesignSettings* s) {
    // A wall whose Params[1] is 0 shows the design's spacing; one with 24 shows 24.
    return wall->Params[1] >= kLeastStudSpacing ? wall->Params[1] : s->StudSpacing;
}

// What the panel shows of the selected segments, kept beside the controls while a selection is
// merged, so that a further segment costs no control reads and a control is written only when
// what it shows changes (a value that differs empties its field once).
struct MergedValue {
    int16_t id;
    bool pitch;                  // compared exactly, by absolute value; lengths within 0.005 inch
    // The value of the first segment or wall shown; further ones are compared with it and not with
    // each other.
    float value;
    // Stays set until the next first value, so a field once emptied is not filled again by a later
    // match.
    bool mixed;
};

struct MergedWall {
    // Indexed by the slot numbers below, one entry for each.
    MergedValue values[7];
    bool autoDim, callouts;      // checked while every segment has the option
    int16_t placement;           // 0 centres, 1 surfaces, -1 the segments differ
    bool placementFixed;         // a segment borders a room: Centers and Surfaces are off
    bool flipEnabled;
};

// Lives between the calls of FillWallPanel: the call for the first wall sets it up, and the calls
// for further walls merge into it.
MergedWall g_merged = {};

// The order must match the rows of kSlots in ShowValue, and the number of slots the size of
// MergedWall::values.
enum { kBaseSlot, kCSlot, kDSlot, kPitchASlot, kPitchBSlot, kThicknessSlot, kStudSlot };

void ShowValue(HWND panel, int slot, float value, bool first, const DesignSettings* s) {
    static const struct {
        int16_t id;
        bool pitch;
    } kSlots[] = {{IDC_WALL_BASE_HEIGHT, false}, {IDC_WALL_HEIGHT_C, false}, {IDC_WALL_HEIGHT_D, false},
                  {IDC_WALL_PITCH_A, true},      {IDC_WALL_PITCH_B, true},   {IDC_WALL_THICKNESS, false},
                  {IDC_WALL_STUD_SPACING, false}};
    MergedValue& shown = g_merged.values[slot];
    // The first value replaces whatever an earlier selection left in the slot, including its mixed
    // state.
    if (first) {
        shown = {kSlots[slot].id, kSlots[slot].pitch, value, false};
        if (shown.pitch) {
            SetDialogItemSmallLength(panel, shown.id, value, false);
        } else {
            SetLengthFieldIfChanged(shown.id, value, s, panel, true);
        }
        return;
    }
    // Against a first length of 96, a length of 96.004 counts as the same and 96.01 as different.
    // Pitches of 4 and -4 count as the same.
    const bool same = shown.pitch ? std::fabs(value) == std::fabs(shown.value) : std::fabs(value - shown.value) <= 0.005f;
    if (!shown.mixed && !same) {
        shown.mixed = true;
        SetDlgItemTextA(panel, shown.id, "");
    }
}

void ShowOption(HWND panel, int16_t id, bool* shown, bool on, bool first) {
    // After the first segment the box can only go from checked to unchecked: on, off, on ends
    // unchecked, since one segment without the option is enough.
    if (first || (*shown && !on)) {
        *shown = on;
        CheckDlgButton(panel, id, on ? BST_CHECKED : BST_UNCHECKED);
    }
}

void ShowPlacement(HWND panel, int16_t placement, bool first) {
    // Nothing is written while the choice agrees with the one shown. Once it is -1, further
    // segments of either placement leave it at -1.
    if (!first && g_merged.placement == placement) {
        return;
    }
    // A further segment with the other choice clears both buttons.
    g_merged.placement = first ? placement : -1;
    CheckDlgButton(panel, IDC_WALL_CENTERS, g_merged.placement == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(panel, IDC_WALL_SURFACES, g_merged.placement == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void FillWallSegments(HWND panel, PlanObject* wall, bool first, const Context& context) {
    const DesignSettings* s = context.settings;
    // Stays true until a selected segment has been shown, so the first selected segment sets up
    // the fields even when unselected ones come before it.
    bool firstShown = first;
    bool pictureChanged = false;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // The last point of an open wall starts no segment.
        if (!SegmentEnd(wall, p)) {
            break;
        }
        const bool bordersRoom = BordersRoom(wall->Layer, p);
        // Tested before the selection, so one segment beside a room turns both buttons off even if
        // it is not selected itself. The flag saves disabling them again for each further segment.
        if (bordersRoom && !g_merged.placementFixed) {
            g_merged.placementFixed = true;
            EnablePanelItem(panel, IDC_WALL_CENTERS, false);
            EnablePanelItem(panel, IDC_WALL_SURFACES, false);
        }
        if (!SegmentSelected(wall, p)) {
            continue;
        }
        // Counts selected segments, not walls.
        PanelState().panelItemCount++;
        ShowValue(panel, kBaseSlot, p->SegmentParams[0], firstShown, s);
        ShowValue(panel, kCSlot, WallHeight2(p), firstShown, s);
        ShowValue(panel, kDSlot, WallHeight3(p), firstShown, s);
        ShowValue(panel, kPitchASlot, WallPitch1(p), firstShown, s);
        ShowValue(panel, kPitchBSlot, WallPitch2(p), firstShown, s);
        ShowOption(panel, IDC_WALL_AUTO_DIM, &g_merged.autoDim, !(p->SegmentFlags & kNoAutoDimension), firstShown);
        ShowOption(panel, IDC_WALL_CALLOUTS, &g_merged.callouts, !(p->SegmentFlags & kNoCallout), firstShown);
        ShowPlacement(panel, InteriorSideKnown(p), firstShown);
        // Remembered so that the button and the enabled fields are updated after the loop only if
        // the shape shown has changed.
        const int32_t shownBefore = g_shownShape;
        if (firstShown) {
            g_shownShape = WallTopStyle(p);
        } else if (g_shownShape != WallTopStyle(p)) {
            // Two different shapes give -1. No real shape equals that, so later segments cannot
            // bring a shape back.
            g_shownShape = -1;
        }
        pictureChanged = pictureChanged || firstShown || g_shownShape != shownBefore;
        // "Flip Dims" for segments beside no room: the first shown decides, any later one beside a
        // room turns it off.
        if (firstShown || (bordersRoom && g_merged.flipEnabled)) {
            g_merged.flipEnabled = firstShown && !bordersRoom;
            EnablePanelItem(panel, IDC_WALL_FLIP_DIMS, g_merged.flipEnabled);
        }
        firstShown = false;
    }
    // The picture and the fields in use change only with the shape shown.
    if (pictureChanged) {
        ShowShape(panel, g_shownShape);
    }
}

// "Ceiling/Floor" builds for one selected wall outline of at least three points.
bool CeilingFloorAvailable(const Layer* floor) {
    int selected = 0;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall && IsObjectSelected(obj)) {
            // A selected wall with fewer than three points rules the command out at once, whatever
            // else is selected.
            if (obj->PointCount < 3) {
                return false;
            }
            selected++;
        }
    }
    return selected == 1;
}

// With no wall selected the panel shows the design's own settings, which the edits below also
// write. The curved length is open for entry only while the curved wall tool is active.
void FillWallDefaults(HWND panel, const DesignSettings* s) {
    EnablePanelItem(panel, IDC_WALL_CURVED_LENGTH, g_App.currentToolId == kCurvedWallTool);
    EnablePanelItem(panel, IDC_WALL_CURVED_LABEL, g_App.currentToolId == kCurvedWallTool);
    EnablePanelItem(panel, IDC_WALL_CEILING_FLOOR, false);
    SetLengthFieldIfChanged(IDC_WALL_THICKNESS, s->WallThickness, s, panel, true);
    SetLengthFieldIfChanged(IDC_WALL_STUD_SPACING, s->StudSpacing, s, panel, true);
    SetLengthFieldIfChanged(IDC_WALL_BASE_HEIGHT, s->WallHeight, s, panel, true);
    SetLengthFieldIfChanged(IDC_WALL_HEIGHT_C, s->WallHeightC, s, panel, true);
    SetLengthFieldIfChanged(IDC_WALL_HEIGHT_D, s->WallHeightD, s, panel, true);
    SetSmallLengthFieldIfChanged(IDC_WALL_PITCH_A, s->WallPitchA, panel, true);
    SetSmallLengthFieldIfChanged(IDC_WALL_PITCH_B, s->WallPitchB, panel, true);
    CheckDlgButton(panel, IDC_WALL_AUTO_DIM, (s->WallDimensionFlags & kNoAutoDimension) ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(panel, IDC_WALL_CALLOUTS, (s->WallDimensionFlags & kNoCallout) ? BST_UNCHECKED : BST_CHECKED);
    // Filling the panel also writes the design: dimensions go back to wall centres, to match the
    // two buttons set next. It goes through the document because `s` is read-only here.
    g_App.currentDocument->settings->WallDimensionTo = 0;
    CheckDlgButton(panel, IDC_WALL_CENTERS, BST_CHECKED);
    CheckDlgButton(panel, IDC_WALL_SURFACES, BST_UNCHECKED);
    EnablePanelItem(panel, IDC_WALL_SURFACES, false);
    // A stored style outside 0 to 11 falls back to 0, because the number is added to a resource id
    // to find the picture.
    g_shownShape = s->WallStyle >= 0 && s->WallStyle < kTopShapes ? s->WallStyle : 0;
    ShowShape(panel, g_shownShape);
}

// --- Edits ---------------------------------------------------------------------------------------

// Calls `edit` on every selected segment of every selected wall of the current floor, then
// regenerates each wall it changed. Returns how many walls changed.
template <typename Edit>
int EditSelectedSegments(const Context& context, Edit edit) {
    // The points alone are changed here. Callers whose edit alters the wall's form, such as
    // ApplyHeight and ChooseShape, call RegenerateSelectedWalls afterwards.
    int changed = 0;
    for (PlanObject* wall = context.floor->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall || !IsObjectSelected(wall)) {
            continue;
        }
        bool any = false;
        for (PathPoint* p = wall->FirstPoint; p && SegmentEnd(wall, p); p = p->Next) {
            if (SegmentSelected(wall, p)) {
                // The edit receives the segment's start point, which carries the segment's
                // heights, flags and shape.
                edit(p);
                any = true;
            }
        }
        if (any) {
            changed++;
        }
    }
    return changed;
}

// Calls `edit` on every selected wall of the current floor.
template <typename Edit>
void EditSelectedWalls(const Context& context, Edit edit) {
    for (PlanObject* wall = context.floor->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind == ObjectKind::Wall && IsObjectSelected(wall)) {
            edit(wall);
        }
    }
}

void RegenerateSelectedWalls(const Context& context) {
    EditSelectedWalls(context, [](PlanObject* wall) {
        // The wall comes first, so that its attachments are fitted to the new geometry, and the 3D
        // object is refreshed last, when both are in place.
        RegenerateWall(wall);
        FitWallAttachments(wall);
        RefreshObject3D(wall);
    });
}

// One editable field: how its text is read, the range it accepts and the caption of its edit. The
// caption is null for the curved length, which never reaches FinishPanelEdit.
struct FieldEdit {
    int16_t id;
    int16_t type;
    double low, high;            // the value must lie strictly between (low inclusive for 44)
    bool lowInclusive;
    const char* caption;
};

// A new row also needs a case in the switch of ApplyField; without one the entry is read and
// checked but changes nothing.
const FieldEdit kFieldEdits[] = {
    {IDC_WALL_BASE_HEIGHT, kPanelLengthField, 0.01, 10000, false, "Wall Base Height"},
    {IDC_WALL_HEIGHT_C, kPanelLengthField, 0.01, 10000, false, "Wall Height C"},
    {IDC_WALL_HEIGHT_D, kPanelLengthField, 0.01, 10000, false, "Wall Height D"},
    {IDC_WALL_PITCH_A, kPanelSmallLengthField, 0.01, 51, false, "Wall Pitch A"},
    {IDC_WALL_PITCH_B, kPanelSmallLengthField, 0.01, 51, false, "Wall Pitch B"},
    {IDC_WALL_THICKNESS, kPanelLengthField, 0.1, 73, false, "Custom Wall Thickness"},
    {IDC_WALL_STUD_SPACING, kPanelLengthField, 1.9, 73, false, "Wall Stud Spacing"},
    {IDC_WALL_CURVED_LENGTH, kPanelLengthField, 12, 10000, true, nullptr},
};

// Null tells HandleCommand that the control is not an edit field and is to be treated as a button.
const FieldEdit* FindFieldEdit(int16_t id) {
    for (const FieldEdit& edit : kFieldEdits) {
        if (edit.id == id) {
            return &edit;
        }
    }
    return nullptr;
}

bool InRange(const FieldEdit& edit, float value) {
    const double v = value;
    // The upper limit is exclusive for all fields: a curved length of 12 is taken and one of 10000
    // refused, and so is a pitch of 51.
    return (edit.lowInclusive ? v >= edit.low : v > edit.low) && v < edit.high;
}

// Serves the pitches as well as the heights. The index picks the value in SegmentParams: 0 is the
// base height, 1 and 2 are pitches A and B, 3 and 4 are heights C and D.
void ApplyHeight(const Context& context, int index, float value) {
    EditSelectedSegments(context, [index, value](PathPoint* p) { p->SegmentParams[index] = value; });
    RegenerateSelectedWalls(context);
}

void ApplyField(HWND panel, const FieldEdit& edit, const Context& context) {
    DesignSettings* s = context.settings;
    const float value = edit.type == kPanelSmallLengthField ? ParseSmallLengthFromDialogItem(panel, edit.id)
                                                            : ParseLengthFromDialogItem(panel, edit.id);
    // The three heights depend on each other in some shapes, so a change to one is checked with
    // the current text of the other two. For shape 8, a base of 96 with a C of 90 is refused.
    // While mixed shapes are shown, only the range is checked.
    const bool height = edit.id == IDC_WALL_BASE_HEIGHT || edit.id == IDC_WALL_HEIGHT_C || edit.id == IDC_WALL_HEIGHT_D;
    if ((height && !WallHeightsAgree(g_shownShape, ParseLengthFromDialogItem(panel, IDC_WALL_BASE_HEIGHT),
                                     ParseLengthFromDialogItem(panel, IDC_WALL_HEIGHT_C),
                                     ParseLengthFromDialogItem(panel, IDC_WALL_HEIGHT_D))) ||
        !InRange(edit, value)) {
        // Refused before anything is written, so the walls and the design's settings keep their
        // values.
        RejectPanelEntry(panel, edit.id);
        return;
    }
    switch (edit.id) {
    case IDC_WALL_BASE_HEIGHT:
        // Each case also stores the value in the design's settings, which the panel shows when no
        // wall is selected.
        s->WallHeight = value;
        ApplyHeight(context, 0, value);
        // Of the fields here, the base height alone has the room roofs and floors rebuilt, and
        // that after the walls have their new height.
        BuildRoomRoofsAllFloors();
        RebuildRoomFloors(context.floor);
        break;
    case IDC_WALL_HEIGHT_C:
        s->WallHeightC = value;
        ApplyHeight(context, 3, value);
        break;
    case IDC_WALL_HEIGHT_D:
        s->WallHeightD = value;
        ApplyHeight(context, 4, value);
        break;
    case IDC_WALL_PITCH_A:
        s->WallPitchA = value;
        ApplyHeight(context, 1, value);
        break;
    case IDC_WALL_PITCH_B:
        s->WallPitchB = value;
        ApplyHeight(context, 2, value);
        break;
    case IDC_WALL_THICKNESS:
        s->WallThickness = value;
        s->CustomWallThickness = value;
        // The thickness belongs to the whole wall, so it changes all its segments even if only
        // some are selected.
        EditSelectedWalls(context, [value](PlanObject* wall) { wall->LineWidth = value; });
        RegenerateSelectedWalls(context);
        break;
    case IDC_WALL_STUD_SPACING:
        s->StudSpacing = value;
        EditSelectedWalls(context, [value](PlanObject* wall) { wall->Params[1] = value; });
        // The walls are regenerated for a new spacing only while framing is shown; the framing
        // call after the switch runs in either case.
        if (s->ShowFraming) {
            RegenerateSelectedWalls(context);
        }
        break;
    case IDC_WALL_CURVED_LENGTH:
        // A tool setting only: no object changes and there is no undo step, but the design is
        // changed and closing it asks to save.
        s->CurvedWallSegmentLength = value;
        s->Modified = 1;
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        FocusPlanView();
        return;
    default:
        return;
    }
    // Runs once, after all selected walls have been changed.
    RegenerateWallFraming(context.floor);
    FinishPanelEdit(edit.caption);
}

void ApplyDimensionFlag(HWND panel, int16_t id, const Context& context) {
    const int32_t bit = id == IDC_WALL_AUTO_DIM ? kNoAutoDimension : kNoCallout;
    const bool on = IsDlgButtonChecked(panel, id) == BST_CHECKED;
    // The box is the reverse of the bit: turning auto-dimensions on for a segment with flags 0x3
    // leaves 0x2, and its callouts stay off.
    EditSelectedSegments(context, [bit, on](PathPoint* p) { p->SegmentFlags = on ? (p->SegmentFlags & ~bit) : (p->SegmentFlags | bit); });
    DesignSettings* s = context.settings;
    // The design's own flags follow the same rule, and FillWallDefaults shows them when no wall is
    // selected.
    s->WallDimensionFlags = on ? (s->WallDimensionFlags & ~bit) : (s->WallDimensionFlags | bit);
    FinishPanelEdit(id == IDC_WALL_AUTO_DIM ? "Wall Auto-Dimensions" : "Wall Callouts");
}

void ApplyPlacement(HWND panel, int16_t id, const Context& context) {
    const int16_t placement = id == IDC_WALL_SURFACES ? 1 : 0;
    // Both buttons are written, so exactly one is checked afterwards, even if a mixed selection
    // had cleared them both.
    CheckDlgButton(panel, IDC_WALL_CENTERS, placement == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(panel, IDC_WALL_SURFACES, placement == 1 ? BST_CHECKED : BST_UNCHECKED);
    EditSelectedSegments(context, [placement](PathPoint* p) { InteriorSideKnown(p) = placement; });
    // The dimensions of the segments bordering a room go back to the surfaces facing into it.
    MarkWallInteriorSides(context.floor->Rooms);
    context.settings->WallDimensionTo = placement;
    FinishPanelEdit(placement ? "Dimension Wall Surfaces" : "Dimension Wall Centers");
}

void FlipDimensions(const Context& context) {
    // Each segment turns its own side round, so segments that differed before still differ
    // afterwards.
    EditSelectedSegments(context, [](PathPoint* p) { InteriorOnFace2(p) = InteriorOnFace2(p) ? 0 : 1; });
    FinishPanelEdit("Flip Wall Dimensions");
}

// The pop-up menu of the twelve top shapes, at the button's left edge and centred on it.
void ChooseShape(HWND panel, const Context& context) {
    HMENU menu = CreatePopupMenu();
    // The menu does not own its bitmaps, so they are kept here to be deleted after it.
    HBITMAP pictures[kTopShapes] = {};
    for (int32_t shape = 0; shape < kTopShapes; shape++) {
        // Separators go between the pictures, so none stands above the first.
        if (shape > 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
        pictures[shape] = (HBITMAP)LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(IDB_FIRST_WALL_TOP + shape),
                                              IMAGE_BITMAP, 0, 0, 0);
        // Each item uses its picture's resource id as its command id, so the choice can be turned
        // back into a shape by subtraction. No item is checked while mixed shapes are shown.
        AppendMenuA(menu, MF_BITMAP | (shape == g_shownShape ? MF_CHECKED : 0), IDB_FIRST_WALL_TOP + shape,
                    (const char*)pictures[shape]);
    }
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, IDC_WALL_STYLE), &button);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command to the panel;
    // 0 means the menu was closed without a choice.
    const int choice = TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                      button.left, (button.top + button.bottom) / 2, 0, panel, nullptr);
    // The menu goes before the bitmaps it displays.
    DestroyMenu(menu);
    for (HBITMAP picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    // A cancelled menu changes no wall and no setting; it just gives the focus back to the plan.
    if (choice == 0) {
        FocusPlanView();
        return;
    }
    // An id three above the first gives shape 3. The first id itself takes the other branch, which
    // gives shape 0 as well.
    const int32_t shape = choice > IDB_FIRST_WALL_TOP && choice < IDB_FIRST_WALL_TOP + kTopShapes
                              ? choice - IDB_FIRST_WALL_TOP : 0;
    g_shownShape = shape;
    context.settings->WallStyle = shape;
    ShowShape(panel, shape);
    EditSelectedSegments(context, [shape](PathPoint* p) { p->SegmentInt = shape; });
    // The segments must have their new shape before the walls are regenerated, and the walls must
    // be regenerated before the framing is.
    RegenerateSelectedWalls(context);
    RegenerateWallFraming(context.floor);
    FinishPanelEdit("Wall Style");
}

void HandleCommand(HWND panel, int16_t id, int16_t code) {
    // Read afresh for each command, so an edit works on the document and floor that are current at
    // that moment.
    Context context;
    if (!CurrentContext(&context)) {
        return;
    }
    // Edit fields are handled before the click test, since their notifications carry other codes.
    if (const FieldEdit* edit = FindFieldEdit(id)) {
        if (HandlePanelEditNotify(panel, id, code, context.settings, edit->type)) {
            ApplyField(panel, *edit, context);
        }
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDC_WALL_AUTO_DIM:
    case IDC_WALL_CALLOUTS:
        ApplyDimensionFlag(panel, id, context);
        break;
    case IDC_WALL_CENTERS:
    case IDC_WALL_SURFACES:
        ApplyPlacement(panel, id, context);
        break;
    case IDC_WALL_FLIP_DIMS:
        FlipDimensions(context);
        break;
    case IDC_WALL_CEILING_FLOOR:
        // Sent to the main window like a menu command. SendMessage returns only after it has been
        // handled, so the focus moves to the plan afterwards.
        SendMessageA(FrameWindow(), WM_COMMAND, IDM_CEILING_FLOOR_BUILDER, 0);
        FocusPlanView();
        break;
    case IDC_WALL_STYLE:
        ChooseShape(panel, context);
        break;
    default:
        break;
    }
}

// The blue line left of the base height, tying the field to the blue edge of the shape pictures.
void PaintBaseHeightLine(HWND panel) {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted; without it and the matching EndPaint, Windows
    // would go on sending WM_PAINT.
    HDC dc = BeginPaint(panel, &paint);
    RECT field = {};
    GetWindowRect(GetDlgItem(panel, IDC_WALL_BASE_HEIGHT), &field);
    // GetWindowRect gives screen coordinates. The rectangle is converted to the panel's own as two
    // points, its top left and bottom right corners.
    MapWindowPoints(nullptr, panel, (POINT*)&field, 2);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // Two pixels wide and four short of the field at each end. A field with left 50, top 20 and
    // bottom 40 gets a line from x 42 to 44 and y 24 to 36.
    const RECT line = {field.left - 8, field.top + 4, field.left - 6, field.bottom - 4};
    FillRect(dc, &line, blue);
    DeleteObject(blue);
    EndPaint(panel, &paint);
}

INT_PTR CALLBACK WallPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    // A dialog receives WM_DESTROY before its child windows are destroyed, so the button can still
    // hand back its picture. The message then goes on to the shared handling below.
    if (message == WM_DESTROY) {
        HANDLE picture = (HANDLE)SendDlgItemMessageA(panel, IDC_WALL_STYLE, BM_SETIMAGE, IMAGE_BITMAP, 0);
        if (picture) {
            DeleteObject(picture);
        }
    }
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    switch (message) {
    case WM_PAINT:
        PaintBaseHeightLine(panel);
        return TRUE;
    case WM_COMMAND:
        HandleCommand(panel, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// Gives -1 while the selected segments have different shapes.
int32_t ShownWallTopShape() {
    return g_shownShape;
}

// Says which fields a shape uses. The base height belongs to each of them; shape 0 and any number
// outside 1 to 11, such as -1 for mixed shapes, use nothing else.
uint32_t WallTopShapeFields(int32_t shape) {
    if (shape == 1) {
        return kBase | kA | kB | kC;
    }
    if (shape == 2 || shape == 3) {
        return kBase | kA;
    }
    if (shape >= 4 && shape <= 7) {
        return kBase | kA | kB | kC | kD;
    }
    if (shape >= 8 && shape <= 11) {
        return kBase | kA | kC;
    }
    return kBase;
}

bool WallHeightsAgree(int32_t shape, float base, float c, float d) {
    if (shape >= 4 && shape <= 7) {
        // For these shapes D must be at least as high as the greater of the other two: with a base
        // of 96 and a C of 108, a D of 100 is refused and one of 108 is taken.
        return base > c ? d >= base : d >= c;
    }
    if (shape >= 8 && shape <= 11) {
        return c >= base;
    }
    // The remaining shapes, and -1 for mixed ones, set no condition between the heights.
    return true;
}

HWND CreateWallPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_WALL_PANEL), WallPanelProc);
}

// For a selection, the first wall comes with `first` true and the further ones with false. A null
// wall shows the design's defaults.
void FillWallPanel(HWND panel, PlanObject* wall, bool first) {
    Context context;
    if (!panel || !CurrentContext(&context)) {
        return;
    }
    const DesignSettings* s = context.settings;
    // A further wall of a selection merges its values into what the first one set up.
    if (wall && !first) {
        // Thickness and stud spacing belong to the wall and are merged here; what belongs to a
        // segment is merged in FillWallSegments.
        ShowValue(panel, kThicknessSlot, wall->LineWidth, false, s);
        ShowValue(panel, kStudSlot, StudSpacingOf(wall, s), false, s);
        FillWallSegments(panel, wall, false, context);
        return;
    }
    // Cleared together with the enabling below, so that FillWallSegments can turn the placement
    // buttons off again for a wall beside a room. The merged values need no clearing, because the
    // first one shown replaces them.
    g_merged.placementFixed = false;
    SetTitleByUnits(panel, s);
    // An earlier fill may have left any of these disabled. They are enabled before the wall's
    // shape, its rooms and the active tool switch some of them off again.
    for (int16_t id : {IDC_WALL_BASE_HEIGHT, IDC_WALL_HEIGHT_C, IDC_WALL_HEIGHT_D, IDC_WALL_PITCH_A, IDC_WALL_PITCH_B,
                       IDC_WALL_THICKNESS, IDC_WALL_STUD_SPACING, IDC_WALL_CURVED_LENGTH, IDC_WALL_C_LABEL,
                       IDC_WALL_D_LABEL, IDC_WALL_A_LABEL, IDC_WALL_A_RUN, IDC_WALL_B_LABEL, IDC_WALL_B_RUN,
                       IDC_WALL_CURVED_LABEL, IDC_WALL_CEILING_FLOOR, IDC_WALL_CENTERS, IDC_WALL_SURFACES}) {
        EnablePanelItem(panel, id, true);
    }
    SetDialogItemLength(panel, IDC_WALL_CURVED_LENGTH, s->CurvedWallSegmentLength, false);
    if (wall) {
        // The curved length is a setting of the drawing tool and not a property of a finished
        // wall, so it is closed while a wall is shown.
        EnablePanelItem(panel, IDC_WALL_CURVED_LENGTH, false);
        EnablePanelItem(panel, IDC_WALL_CURVED_LABEL, false);
        EnablePanelItem(panel, IDC_WALL_CEILING_FLOOR, CeilingFloorAvailable(context.floor));
        ShowValue(panel, kThicknessSlot, wall->LineWidth, true, s);
        ShowValue(panel, kStudSlot, StudSpacingOf(wall, s), true, s);
        FillWallSegments(panel, wall, true, context);
    } else {
        FillWallDefaults(panel, s);
    }
    FocusPlanView();
}
