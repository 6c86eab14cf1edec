// The stairway and railing panels.
#include "building/panels/stair_panels.h"

#include <cstdio>
#include <initializer_list>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"

namespace {

// Whole value the reflectivity slider shows, or -1 when the selected objects differ.
// ShowReflectivity and ScrollReflectivity share it, and ShownReflectivity hands it to other
// callers.
int32_t g_shownReflectivity = 0;

const int16_t kReflectivityGroup[] = {IDC_REFLECTIVITY_GROUP, IDC_REFLECTIVITY_NONE, IDC_REFLECTIVITY_SHINY,
                                      IDC_REFLECTIVITY_VALUE, IDC_REFLECTIVITY};

// Null without a document; the panel procedures and fill functions test for that before using it.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// Calls `edit` on every selected top-level object of the kind on the current floor.
template <typename Edit>
int EditSelected(int16_t kind, Edit edit) {
    int changed = 0;
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == kind && IsObjectSelected(obj)) {
            edit(obj);
            changed++;
        }
    }
    return changed;
}

// Rebuilds the object from its changed record, then refreshes its 3D form; the order lets the
// refresh see the new shape. Any kind but Stairway is treated as a railing, so pass only these
// two.
void Refresh(PlanObject* obj) {
    if (obj->Kind == ObjectKind::Stairway) {
        RegenerateStairway(obj);
    } else {
        RegenerateRailing(obj);
    }
    RefreshObject3D(obj);
}

// Only a full check counts; a box in the indeterminate state reads as off.
bool Checked(HWND panel, int16_t id) {
    return IsDlgButtonChecked(panel, id) == BST_CHECKED;
}

// --- Stairway ------------------------------------------------------------------------------------

struct StairLength {
    int16_t id;
    int index;                   // into the stairway's dimension block
    float DesignSettings::*fallback;
    const char* caption;
};
// The rows are not in slot order: the staircase height is slot 4 and the width slot 0. Match a new
// row by its index, not its position.
const StairLength kStairLengths[] = {
    {IDC_STAIR_HEIGHT, 4, &DesignSettings::StairHeight, "Staircase Height"},
    {IDC_STAIR_WIDTH, 0, &DesignSettings::StairWidth, "Staircase Width"},
    {IDC_STEP_HEIGHT, 1, &DesignSettings::StairStepHeight, "Step Height"},
    {IDC_STEP_DEPTH, 2, &DesignSettings::StairStepDepth, "Step Depth"},
    {IDC_HANDRAIL_HEIGHT, 3, &DesignSettings::StairHandrailHeight, "Handrail Height"},
};

// The switches of a stairway: how its record keeps each, and the default the box writes.
struct StairSwitch {
    int16_t id;
    bool (*get)(const PlanObject*);
    void (*set)(PlanObject*, bool);
    uint8_t DesignSettings::*fallback;
    const char* caption;
};
// The defaults hold 1 for a checked box in each row, whatever the record uses. Checking Open
// Steps, for instance, writes 0.0 to the stairway's Age but 1 to StairOpenSteps.
const StairSwitch kStairSwitches[] = {
    {IDC_HANDRAIL_LEFT, [](const PlanObject* s) { return s->IntParams[0] == 1; },
     [](PlanObject* s, bool on) { s->IntParams[0] = on ? 1 : 0; }, &DesignSettings::StairLeftHandrail, "Left Handrails"},
    {IDC_HANDRAIL_RIGHT, [](const PlanObject* s) { return s->IntParams[1] == 1; },
     [](PlanObject* s, bool on) { s->IntParams[1] = on ? 1 : 0; }, &DesignSettings::StairRightHandrail, "Right Handrails"},
    {IDC_SKIRT_WALLS, [](const PlanObject* s) { return s->RowsClosed != 0; },
     [](PlanObject* s, bool on) { s->RowsClosed = on ? 1 : 0; }, &DesignSettings::StairSkirtWalls, "Skirt Walls"},
    // Open steps: the riser value 0.0 (closed steps 1.0); the default keeps 1 for open.
    {IDC_OPEN_STEPS, [](const PlanObject* s) { return s->Age == 0.0f; },
     [](PlanObject* s, bool on) { s->Age = on ? 0.0f : 1.0f; }, &DesignSettings::StairOpenSteps, "Open Steps"},
    {IDC_STRINGERS_CLOSED, [](const PlanObject* s) { return s->LineStyle != 0; },
     [](PlanObject* s, bool on) { s->LineStyle = on ? 1 : 0; }, &DesignSettings::StairStringers, "Staircase Stringers"},
    {IDC_STRINGERS_LARGE_BASE, [](const PlanObject* s) { return s->Option != 0; },
     [](PlanObject* s, bool on) { s->Option = on ? 1 : 0; }, &DesignSettings::StairLongStringerBase,
     "Long Staircase Stringer Base"},
};

// Writes the length to the selected stairways and to the default. Unlike the skylight sizes, it
// goes into the record as parsed, without a unit conversion.
void ApplyStairLength(HWND panel, const StairLength& field, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, field.id);
    // Rejects before anything is written. The negated form also catches NaN, and both limits are
    // themselves refused.
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    const int index = field.index;
    EditSelected(ObjectKind::Stairway, [index, value](PlanObject* obj) {
        obj->Params[index] = value;
        Refresh(obj);
    });
    // The default follows the entry even when no stairway is selected, so the panel also serves to
    // set up the next one.
    s->*field.fallback = value;
    FinishPanelEdit(field.caption);
}

// The box has already changed when its click arrives, so its new state is read once and given to
// every selected stairway; those that differed before end up alike.
void ApplyStairSwitch(HWND panel, const StairSwitch& box, DesignSettings* s) {
    const bool on = Checked(panel, box.id);
    EditSelected(ObjectKind::Stairway, [&box, on](PlanObject* obj) {
        box.set(obj, on);
        Refresh(obj);
    });
    s->*box.fallback = on ? 1 : 0;
    FinishPanelEdit(box.caption);
}

INT_PTR CALLBACK StairPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    // Comes before the test for a document, so the panel's own window messages are handled even
    // when none is open.
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    DesignSettings* s = Settings();
    if (!s || !CurrentFloor()) {
        return FALSE;
    }
    if (message == WM_HSCROLL) {
        const int32_t value = ScrollReflectivity(panel, wParam);
        // A negative answer means the scroll request carried no new position, such as the end of a
        // scroll, and the stairways keep their values.
        if (value >= 0) {
            EditSelected(ObjectKind::Stairway, [value](PlanObject* obj) { obj->Reflectivity = (float)value; });
        }
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    for (const StairLength& field : kStairLengths) {
        if (field.id == id) {
            // Leaves with TRUE for any notification of a length field, but applies the length only
            // when the handler answers true.
            if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
                ApplyStairLength(panel, field, s);
            }
            return TRUE;
        }
    }
    for (const StairSwitch& box : kStairSwitches) {
        // Only a click applies a switch; other notifications from the box fall through to the
        // common TRUE.
        if (box.id == id && code == BN_CLICKED) {
            ApplyStairSwitch(panel, box, s);
        }
    }
    return TRUE;
}

// --- Railing -------------------------------------------------------------------------------------

constexpr int32_t kPostBit = 0x20;

// Slot 0 of the railing's Params is the height and slot 1 the baluster spacing. As with the
// stairway lengths, a valid entry goes to the selected railings and to the default.
void ApplyRailingLength(HWND panel, int16_t id, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, id);
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, id);
        return;
    }
    const int index = id == IDC_RAILING_HEIGHT ? 0 : 1;
    EditSelected(ObjectKind::Railing, [index, value](PlanObject* obj) {
        obj->Params[index] = value;
        Refresh(obj);
    });
    (index == 0 ? s->RailingHeight : s->RailingBalusterSpacing) = value;
    FinishPanelEdit(index == 0 ? "Handrail Height" : "Baluster Spacing");
}

// Posts at the selected points of the selected railings; the default is not changed, and the
// undo step is stored even when no point changed.
void ApplyPosts(HWND panel) {
    const bool on = Checked(panel, IDC_RAILING_POST);
    EditSelected(ObjectKind::Railing, [on](PlanObject* obj) {
        bool any = false;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                // Touches the post bit alone, since the other flags belong to the segment: 0x01
                // becomes 0x21 when switched on, and 0x21 goes back to 0x01 when switched off.
                p->SegmentFlags = on ? (p->SegmentFlags | kPostBit) : (p->SegmentFlags & ~kPostBit);
                any = true;
            }
        }
        // A selected railing without selected points is unchanged, so it is not rebuilt.
        if (any) {
            Refresh(obj);
        }
    });
    FinishPanelEdit("Handrail Posts");
}

INT_PTR CALLBACK RailingPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    DesignSettings* s = Settings();
    // One test covers all the work below: this panel acts on commands only, and these need both
    // settings and a floor.
    if (message != WM_COMMAND || !s || !CurrentFloor()) {
        return FALSE;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    switch (id) {
    case IDC_RAILING_HEIGHT:
    case IDC_BALUSTER_SPACING:
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyRailingLength(panel, id, s);
        }
        break;
    case IDC_RAILING_POST:
        if (code == BN_CLICKED) {
            ApplyPosts(panel);
        }
        break;
    case IDC_CURVE_ADJUST:
    case IDC_CURVE_STRAIGHTEN:
        if (code == BN_CLICKED) {
            // The button's id is passed on, as SendCurveCommand picks the frame command from it.
            SendCurveCommand(id);
        }
        break;
    default:
        break;
    }
    return TRUE;
}

} // namespace

// SendMessage returns only when the frame has handled the command, so the focus goes back to the
// plan afterwards. Any button but IDC_CURVE_ADJUST sends the unsmooth command.
void SendCurveCommand(int16_t button) {
    SendMessageA(FrameWindow(), WM_COMMAND,
                 button == IDC_CURVE_ADJUST ? IDM_SMOOTHING_DIALOG : IDM_UNSMOOTH_SELECTED_POINTS, 0);
    FocusPlanView();
}

// Returns a reference, so a caller can set the shared value as well as read it.
int32_t& ShownReflectivity() {
    return g_shownReflectivity;
}

// Works out the new position without touching any window or shared state. From 95 a page right
// gives 105, cut to 100; from the mixed state -1 a line right starts at 0 and gives 1.
int32_t ScrolledReflectivity(int32_t shown, int code, int thumb) {
    int32_t value = shown < 0 ? 0 : shown;
    switch (code) {
    case SB_LINELEFT:
        value -= 1;
        break;
    case SB_LINERIGHT:
        value += 1;
        break;
    case SB_PAGELEFT:
        value -= 10;
        break;
    case SB_PAGERIGHT:
        value += 10;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        value = thumb;
        break;
    default:
        // Other codes move nothing. The answer is negative, outside the 0 to 100 of a real
        // position, so the caller can tell it from a move to 0.
        return -2;
    }
    return value < 0 ? 0 : value > 100 ? 100 : value;
}

void ShowReflectivityGroup(HWND panel, bool show) {
    for (int16_t id : kReflectivityGroup) {
        ShowPanelItem(panel, id, show);
    }
}

// Call it for each selected object in turn, with `first` true for the first. Equal values show as
// a number; differing ones leave the number empty and the slider at 0.
void ShowReflectivity(HWND panel, float reflectivity, bool first, int16_t bar, int16_t number) {
    HWND slider = GetDlgItem(panel, bar);
    // Set without a redraw, because SetScrollPos below redraws the bar.
    SetScrollRange(slider, SB_CTL, 0, 100, FALSE);
    // The fraction is dropped, so 49.9 and 49.2 both show as 49 and count as equal.
    const int32_t value = (int32_t)reflectivity;
    if (first) {
        g_shownReflectivity = value;
    } else if (g_shownReflectivity != value) {
        // The mixed state holds for the rest of the selection: after 30 and 50 give -1, another 30
        // differs from -1 and leaves it there.
        g_shownReflectivity = -1;
    }
    SetScrollPos(slider, SB_CTL, g_shownReflectivity < 0 ? 0 : g_shownReflectivity, TRUE);
    if (g_shownReflectivity < 0) {
        SetDlgItemTextA(panel, number, "");
    } else {
        char text[16];
        snprintf(text, sizeof text, "%ld", (long)g_shownReflectivity);
        SetDlgItemTextA(panel, number, text);
    }
}

// Moves the slider and its number and returns the new value for the caller to store in its
// objects, or -1 if there is nothing to store.
int32_t ScrollReflectivity(HWND panel, WPARAM request, int16_t bar, int16_t number) {
    // For the thumb codes the high word of the request is the position; the other codes do not use
    // it.
    const int32_t value = ScrolledReflectivity(g_shownReflectivity, LOWORD(request), (int16_t)HIWORD(request));
    if (value < 0) {
        return -1;
    }
    // Replaces a mixed -1 too, so the next step counts on from the value just given to the
    // selection.
    g_shownReflectivity = value;
    SetScrollPos(GetDlgItem(panel, bar), SB_CTL, value, TRUE);
    char text[16];
    snprintf(text, sizeof text, "%ld", (long)value);
    SetDlgItemTextA(panel, number, text);
    return value;
}

HWND CreateStairPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_STAIR_PANEL), StairPanelProc);
}

HWND CreateRailingPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_RAILING_PANEL), RailingPanelProc);
}

// Has three cases: a stairway is merged into the panel under `first`, null shows the defaults, and
// an object of another kind leaves the fields as they are. The reflectivity group shows only in
// the first case.
void FillStairPanel(HWND panel, PlanObject* stairway, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    ShowReflectivityGroup(panel, false);
    if (stairway && stairway->Kind == ObjectKind::Stairway) {
        for (const StairLength& field : kStairLengths) {
            SetLengthFieldIfChanged(field.id, stairway->Params[field.index], s, panel, first);
        }
        ShowReflectivityGroup(panel, true);
        ShowReflectivity(panel, stairway->Reflectivity, first);
        for (const StairSwitch& box : kStairSwitches) {
            const bool on = box.get(stairway);
            // Closed stringers and the large base show the last stairway; the others what all share.
            if (box.id == IDC_STRINGERS_CLOSED || box.id == IDC_STRINGERS_LARGE_BASE) {
                CheckDlgButton(panel, box.id, on ? BST_CHECKED : BST_UNCHECKED);
            } else {
                SetCheckIfShared(panel, box.id, on, first);
            }
        }
    } else if (!stairway) {
        for (const StairLength& field : kStairLengths) {
            // Passes true for `first`, because the defaults stand alone and are not compared with
            // an earlier object.
            SetLengthFieldIfChanged(field.id, s->*field.fallback, s, panel, true);
        }
        for (const StairSwitch& box : kStairSwitches) {
            CheckDlgButton(panel, box.id, s->*box.fallback ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    FocusPlanView();
}

// The post box and curve controls are hidden first and shown again only for a railing, as they act
// on its selected points. The lengths come from the railing, or from the defaults when there is
// none.
void FillRailingPanel(HWND panel, PlanObject* railing, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    for (int16_t id : {IDC_RAILING_POST, IDC_CURVE_ADJUST, IDC_CURVE_STRAIGHTEN, IDC_CURVE_GROUP}) {
        ShowPanelItem(panel, id, false);
    }
    if (!railing) {
        SetLengthFieldIfChanged(IDC_RAILING_HEIGHT, s->RailingHeight, s, panel, true);
        SetLengthFieldIfChanged(IDC_BALUSTER_SPACING, s->RailingBalusterSpacing, s, panel, true);
        CheckDlgButton(panel, IDC_RAILING_POST, s->RailingOptionA ? BST_CHECKED : BST_UNCHECKED);
    } else if (railing->Kind == ObjectKind::Railing) {
        for (int16_t id : {IDC_RAILING_POST, IDC_CURVE_ADJUST, IDC_CURVE_STRAIGHTEN, IDC_CURVE_GROUP}) {
            ShowPanelItem(panel, id, true);
        }
        SetLengthFieldIfChanged(IDC_RAILING_HEIGHT, railing->Params[0], s, panel, first);
        SetLengthFieldIfChanged(IDC_BALUSTER_SPACING, railing->Params[1], s, panel, first);
        // Gives the box a state from the railing's own record; selected points, if there are any,
        // may then override it below.
        SetCheckIfShared(panel, IDC_RAILING_POST, railing->IntParams[0] != 0, first);
        for (const PathPoint* p = railing->FirstPoint; p; p = p->Next) {
            if (!p->Selected) {
                continue;
            }
            const bool post = (p->SegmentFlags & kPostBit) != 0;
            // The first railing shows its last selected point; a further one clears the box
            // when a selected point has no post.
            if (first) {
                // Each selected point overwrites the one before: with a post and then none the box
                // ends clear, the other way round it ends checked.
                CheckDlgButton(panel, IDC_RAILING_POST, post ? BST_CHECKED : BST_UNCHECKED);
            } else if (!post) {
                CheckDlgButton(panel, IDC_RAILING_POST, BST_UNCHECKED);
            }
        }
    }
    FocusPlanView();
}
