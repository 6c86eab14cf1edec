// The deck panels: the selected decks (height, skirting, handrails, posts, steps, curves, automatic
// dimensions, area and reflectivity), the Deck tools' defaults with the way they draw an outline,
// the Deck Wall Trace tools' defaults, and the selected deck steps.
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "building/panels/floor_panel.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/picture_menus.h"
#include "building/panels/property_panel.h"
#include "building/panels/stair_panels.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/deck_steps.h"
#include "content/content_list.h"
#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/outline_area.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"

namespace {

// Side flags of a deck point: the side that starts there has a handrail or skirting, the point
// has a post.
constexpr int32_t kHandrailBit = 1 << 0;
constexpr int32_t kSkirtingBit = 1 << 2;
// Worth 32, beside 1 for the handrail and 4 for skirting: a point with a post whose side has both
// carries 37. The edits change one bit at a time and leave the other flags as they are.
constexpr int32_t kPostBit = 1 << 5;

constexpr float kMostDeckLength = 10000.0f;
// An exclusive limit, as InRange tests it: a spacing of 72 is accepted and 73 is refused.
constexpr float kMostBalusterSpacing = 73.0f;
constexpr float kLeastDeckLength = 0.01f;
constexpr long kFewestMultigonSides = 3;
constexpr long kMostMultigonSides = 100;

// Null while no design is open. The procedures and the fills test for that, and the functions they
// call rely on it.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

bool InRange(float value, float most) {
    return (double)value > kLeastDeckLength && (double)value < most;
}

// Calls `edit` for every selected deck of the current floor; true when any edit reports a change.
template <typename Edit>
bool EditSelectedDecks(Edit edit) {
    // Some callers use the walk just to look at the selected decks and answer false from their
    // edit, as SelectedSideHasStep and ShowDeckArea do. Rebuilding is left to the edit.
    bool changed = false;
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Deck && IsObjectSelected(obj)) {
            // The call stands before `|| changed` on purpose. The other way round, the first deck
            // that changed would end the evaluation early and the remaining decks would not be
            // edited.
            changed = edit(obj) || changed;
        }
    }
    return changed;
}

// The deck's parts are regenerated before the 3D object is refreshed from them. An edit calls this
// after its last change to the deck.
void Rebuild(PlanObject* deck) {
    RegenerateDeck(deck);
    RefreshObject3D(deck);
}

// Calls `visit` with the first point of every selected side of the deck in point order: a point
// and the next, both selected; the closing side of a closed deck last.
template <typename Visit>
void ForSelectedSides(PlanObject* deck, Visit visit) {
    // On a closed deck with four points of which 1, 2 and 4 are selected, the visits are to point
    // 1 (side 1-2) and point 4 (side 4-1). If the deck is open, the last point has no next one and
    // only point 1 is visited.
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        PathPoint* next = p->Next ? p->Next : (deck->Closed ? deck->FirstPoint : nullptr);
        // The test next != p matters for a closed deck with a single point, which would otherwise
        // be its own neighbour and count as a side.
        if (next && next != p && p->Selected && next->Selected) {
            visit(p);
        }
    }
}

// Sets or clears `bit` on the first point of every selected side; true when a flag changed.
bool SetSideBit(PlanObject* deck, int32_t bit, bool on) {
    bool changed = false;
    ForSelectedSides(deck, [&](PathPoint* p) {
        // The new flags are worked out first and compared with the old ones, so setting a bit that
        // is already there reports no change and the caller can leave out the rebuild. Flags 4
        // with the handrail switched on become 5.
        const int32_t flags = on ? (p->SegmentFlags | bit) : (p->SegmentFlags & ~bit);
        changed = changed || flags != p->SegmentFlags;
        p->SegmentFlags = flags;
    });
    return changed;
}

bool Checked(HWND panel, int16_t id) {
    return IsDlgButtonChecked(panel, id) == BST_CHECKED;
}

// Hides or shows the whole block with its group frame. EnableHandrailFields leaves the frame alone
// and greys the labels and fields.
void ShowHandrailFields(HWND panel, bool show) {
    for (int16_t id : {IDC_DECK_HANDRAIL_GROUP, IDC_DECK_HANDRAIL_HEIGHT_LABEL, IDC_DECK_HANDRAIL_HEIGHT,
                       IDC_DECK_BALUSTER_LABEL, IDC_DECK_BALUSTER_SPACING}) {
        ShowPanelItem(panel, id, show);
    }
}

void EnableHandrailFields(HWND panel, bool enable) {
    for (int16_t id : {IDC_DECK_HANDRAIL_HEIGHT_LABEL, IDC_DECK_HANDRAIL_HEIGHT, IDC_DECK_BALUSTER_LABEL,
                       IDC_DECK_BALUSTER_SPACING}) {
        EnablePanelItem(panel, id, enable);
    }
}

// --- Deck fields -----------------------------------------------------------------------------

void ApplyDeckHeight(HWND panel, DesignSettings* s) {
    // The height exists in two forms that must agree: Params[0] holds it as a positive length in
    // plan units, and each point holds it negated and in display units.
    const float value = ParseLengthFromDialogItem(panel, IDC_DECK_HEIGHT);
    if (!InRange(value, kMostDeckLength)) {
        RejectPanelEntry(panel, IDC_DECK_HEIGHT);
        return;
    }
    const float pointHeight = -PlanUnitsToDisplay(value, s, false);
    // Every point of the deck is moved, selected or not, since a deck has a single height.
    EditSelectedDecks([&](PlanObject* deck) {
        deck->Params[0] = value;
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            p->Height = pointHeight;
        }
        Rebuild(deck);
        return true;
    });
    // Kept as the tools' default even when no deck is selected, and in plan units as it was typed.
    s->DeckHeight = value;
    FinishPanelEdit("Deck Height");
}

void ApplyHandrailHeight(HWND panel, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, IDC_DECK_HANDRAIL_HEIGHT);
    if (!InRange(value, kMostDeckLength)) {
        RejectPanelEntry(panel, IDC_DECK_HANDRAIL_HEIGHT);
        return;
    }
    // The handrail height belongs to a side, so a deck without a selected side is not rebuilt. If
    // that is true of all of them, the null caption means there is no edit to undo, though the
    // default still takes the value.
    const bool changed = EditSelectedDecks([value](PlanObject* deck) {
        bool any = false;
        ForSelectedSides(deck, [&](PathPoint* p) {
            p->SegmentParams[0] = value;
            any = true;
        });
        if (any) {
            Rebuild(deck);
        }
        return any;
    });
    s->DeckHandrailHeight = value;
    FinishPanelEdit(changed ? "Deck Handrail Height" : nullptr);
}

void ApplyBalusterSpacing(HWND panel, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, IDC_DECK_BALUSTER_SPACING);
    if (!InRange(value, kMostBalusterSpacing)) {
        RejectPanelEntry(panel, IDC_DECK_BALUSTER_SPACING);
        return;
    }
    // Unlike the handrail height, the spacing is one value for the whole deck, so selected sides
    // play no part.
    EditSelectedDecks([value](PlanObject* deck) {
        deck->Params[1] = value;
        Rebuild(deck);
        return true;
    });
    s->DeckBalusterSpacing = value;
    FinishPanelEdit("Handrail Baluster Spacing");
}

void ApplyMultigonSides(HWND panel, DesignSettings* s) {
    const long sides = GetDialogItemLong(panel, IDC_DECK_SIDES);
    // Both limits are included: 3 and 100 sides are accepted, 2 and 101 refused. The check also
    // makes the narrowing to int16_t below lossless.
    if (sides < kFewestMultigonSides || sides > kMostMultigonSides) {
        RejectPanelEntry(panel, IDC_DECK_SIDES);
        return;
    }
    // The next multigon's side count: no object changes, so no undo step, but the design is changed.
    s->MultigonSides = (int16_t)sides;
    s->Modified = 1;
    // Done by hand because this function does not go through FinishPanelEdit.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    FocusPlanView();
}

// --- Check boxes and buttons -------------------------------------------------------------------

// A check box the click has toggled: its state is read and set again, so a three-state look of a
// mixed selection settles on the state the click gave.
bool ClickedState(HWND panel, int16_t id) {
    const bool on = Checked(panel, id);
    CheckDlgButton(panel, id, on ? BST_CHECKED : BST_UNCHECKED);
    return on;
}

void ApplyHandrails(HWND panel, DesignSettings* s) {
    const bool on = ClickedState(panel, IDC_DECK_HANDRAILS);
    const bool changed = EditSelectedDecks([on](PlanObject* deck) {
        // The return value tells whether a flag really changed. If every selected side already has
        // the wanted state, the deck is not rebuilt.
        const bool any = SetSideBit(deck, kHandrailBit, on);
        if (any) {
            Rebuild(deck);
        }
        return any;
    });
    s->DeckHandrails = on ? 1 : 0;
    // The height and spacing fields follow the box at once, whether or not a deck was changed.
    EnableHandrailFields(panel, on);
    RedrawDesignViews();
    FocusPlanView();
    if (changed) {
        StoreUndoState(GetLocalizedString("Deck Handrails"));
    }
}

void ApplySkirting(HWND panel, DesignSettings* s) {
    const bool on = ClickedState(panel, IDC_DECK_SKIRTING);
    EditSelectedDecks([on](PlanObject* deck) {
        const bool any = SetSideBit(deck, kSkirtingBit, on);
        if (any) {
            Rebuild(deck);
        }
        return any;
    });
    s->DeckSkirting = on ? 1 : 0;
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Deck Skirting"));
}

void ApplyOpenSteps(HWND panel, DesignSettings* s) {
    const bool open = Checked(panel, IDC_DECK_OPEN_STEPS);
    EditSelectedDecks([open](PlanObject* deck) {
        // The deck's Age field carries this switch: 0 for open steps and 1 for closed ones.
        // FillFromDeck compares it with exactly 0, so the values written here have to stay these
        // two.
        deck->Age = open ? 0.0f : 1.0f;
        Rebuild(deck);
        return true;
    });
    s->DeckOpenSteps = open ? 1 : 0;
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Deck Open Steps"));
}

void ApplyAutoDim(HWND panel) {
    const bool on = Checked(panel, IDC_DECK_AUTO_DIM);
    const bool any = EditSelectedDecks([on](PlanObject* deck) {
        // Bit 0 of IntParams[0] is the switch. No part of the deck depends on it here, so there is
        // a redraw and no rebuild. No default is stored either, unlike with the boxes for
        // handrails and skirting.
        deck->IntParams[0] = on ? (deck->IntParams[0] | 1) : (deck->IntParams[0] & ~1);
        return true;
    });
    if (any) {
        RedrawDesignViews();
    }
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Deck Auto-Dimensions"));
}

void ApplyPost(HWND panel) {
    const bool on = Checked(panel, IDC_DECK_POST);
    const bool changed = EditSelectedDecks([on](PlanObject* deck) {
        bool any = false;
        // A post stands on a point, so one selected point is enough; ForSelectedSides would ask
        // for two neighbours. Flags 1 become 33 when the post is switched on.
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                const int32_t flags = on ? (p->SegmentFlags | kPostBit) : (p->SegmentFlags & ~kPostBit);
                any = any || flags != p->SegmentFlags;
                p->SegmentFlags = flags;
            }
        }
        if (any) {
            Rebuild(deck);
        }
        return any;
    });
    RedrawDesignViews();
    FocusPlanView();
    if (changed) {
        StoreUndoState(GetLocalizedString("Deck Post"));
    }
}

void InsertSteps() {
    // The number of added steps decides the undo caption: when none could be added the edit is
    // finished without one.
    const DeckStepInsertion done = InsertDeckSteps(CurrentFloor());
    FinishPanelEdit(done.added > 0 ? "Insert Deck Steps" : nullptr);
}

// True when a step of a selected deck stands on a side with a selected point: such sides cannot
// be curved.
bool SelectedSideHasStep() {
    bool found = false;
    EditSelectedDecks([&found](PlanObject* deck) {
        for (PlanObject* child = deck->FirstChild; child && !found; child = child->Next) {
            // KindData is cast to an opening record only after the child is known to be a deck
            // step, and a step with a missing end point is passed over.
            const OpeningRecord* r = child->Kind == ObjectKind::DeckStep
                                         ? static_cast<const OpeningRecord*>(child->KindData)
                                         : nullptr;
            // One selected end is enough here, although ForSelectedSides wants both. A step
            // between points 2 and 3 blocks curving even when only point 3 is selected.
            if (r && r->segmentStart && r->segmentEnd &&
                (r->segmentStart->Selected || r->segmentEnd->Selected)) {
                found = true;
            }
        }
        return false;
    });
    return found;
}

void AdjustCurves() {
    // Tested before the command is sent, so the curve is not begun on a side that carries a step.
    // Straightening is sent on without this test.
    if (SelectedSideHasStep()) {
        ShowMessageBox(nullptr,
                       GetLocalizedString("One or more segments containing a selected point has a step.  "
                                          "Segments containing steps cannot be curved."),
                       g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        FocusPlanView();
        return;
    }
    SendCurveCommand(IDC_CURVE_ADJUST);
}

void ShowDeckArea(HWND panel) {
    float sum = 0.0f;
    EditSelectedDecks([&sum](PlanObject* deck) {
        const float area = ComputeObjectArea(deck);
        // An area below zero counts as nothing, so areas of 120, -5 and 30 add up to 150.
        sum += area > 0.0f ? area : 0.0f;
        return false;
    });
    const DesignSettings* s = Settings();
    char text[64];
    FormatFloorArea(sum, s && s->UnitSystem == kUnitSystemMetric, text, sizeof text);
    SetDlgItemTextA(panel, IDC_DECK_AREA, text);
    // The label and the result are hidden by FillFromDeck and appear once the area has been worked
    // out.
    ShowPanelItem(panel, IDC_DECK_AREA_LABEL, true);
    ShowPanelItem(panel, IDC_DECK_AREA, true);
}

// --- The tool panel's drawing methods -----------------------------------------------------------

// In menu order.
const MethodPicture kMethods[] = {
    {kRectangleTool, {"DRAW_DECK_RECT", 11360}},     {kCircleTool, {"DRAW_DECK_OVAL", 11361}},
    {kCircularArcTool, {"DRAW_DECK_CIRC_ARC", 11362}}, {kPolygonTool, {"DRAW_DECK_POLY", 11363}},
    {kMultigonTool, {"DRAW_DECK_MULTI", 11364}},
};
// In this table and the next, the way's id serves as the picture's number as well, while the
// methods have picture numbers of their own.
const MethodPicture kRectangleWays[] = {
    {kDeckRectangleFromCorner, {"DRAW_DECK_RECT_CORNER", kDeckRectangleFromCorner}},
    {kDeckRectangleFromCentre, {"DRAW_DECK_RECT_CENTER", kDeckRectangleFromCentre}},
    {kDeckSquareFromCorner, {"DRAW_DECK_SQ_CORNER", kDeckSquareFromCorner}},
    {kDeckSquareFromCentre, {"DRAW_DECK_SQ_CENTER", kDeckSquareFromCentre}},
};
const MethodPicture kOvalWays[] = {
    {kDeckOvalFromCorner, {"DRAW_DECK_OVAL_CORNER", kDeckOvalFromCorner}},
    {kDeckOvalFromCentre, {"DRAW_DECK_OVAL_CENTER", kDeckOvalFromCentre}},
    {kDeckCircleFromCorner, {"DRAW_DECK_CIRCLE_CORNER", kDeckCircleFromCorner}},
    {kDeckCircleFromCentre, {"DRAW_DECK_CIRCLE_CENTER", kDeckCircleFromCentre}},
};

// These two templates take the row count from the table itself, so a row can be added without
// changing a number elsewhere. The call inside has one more argument and so picks the other
// overload, not this one again.
template <size_t N>
NamedPicture PictureOf(const MethodPicture (&table)[N], int16_t id) {
    return PictureOf(table, N, id);
}

template <size_t N>
int16_t ChooseFromPictures(HWND panel, int16_t button, const MethodPicture (&table)[N], int16_t current) {
    return ChooseFromPictures(panel, button, table, N, current);
}

void ChooseMethod(HWND panel) {
    const int16_t choice = ChooseFromPictures(panel, IDC_DECK_METHOD, kMethods, g_DeckDrawing.method);
    // Zero means nothing was chosen and the current method stays. After a choice the panel is
    // updated, because the second button and the field for the sides depend on the method.
    if (choice != 0) {
        g_DeckDrawing.method = choice;
        UpdatePropertyPanel(0);
    }
    FocusPlanView();
}

void ChooseWay(HWND panel) {
    // Stays 0 for the methods that have no ways, such as the polygon, so no menu opens and nothing
    // is set.
    int16_t choice = 0;
    if (g_DeckDrawing.method == kRectangleTool) {
        choice = ChooseFromPictures(panel, IDC_DECK_SUB_METHOD, kRectangleWays, g_DeckDrawing.rectangleWay);
    } else if (g_DeckDrawing.method == kCircleTool) {
        choice = ChooseFromPictures(panel, IDC_DECK_SUB_METHOD, kOvalWays, g_DeckDrawing.ovalWay);
    }
    if (choice != 0) {
        SetDeckDrawingWay(choice);
        UpdatePropertyPanel(0);
    }
    FocusPlanView();
}

// --- Procedures ----------------------------------------------------------------------------------

struct DeckField {
    // Ties an edit field to the function that reads and applies it. The type, a length or an
    // integer, is handed to HandlePanelEditNotify.
    int16_t id;
    void (*apply)(HWND, DesignSettings*);
    int16_t type;
};
const DeckField kDeckFields[] = {
    {IDC_DECK_HEIGHT, ApplyDeckHeight, kPanelLengthField},
    {IDC_DECK_HANDRAIL_HEIGHT, ApplyHandrailHeight, kPanelLengthField},
    {IDC_DECK_BALUSTER_SPACING, ApplyBalusterSpacing, kPanelLengthField},
    {IDC_DECK_SIDES, ApplyMultigonSides, kPanelIntegerField},
};

void HandleDeckCommand(HWND panel, int16_t id, int16_t code, DesignSettings* s) {
    for (const DeckField& field : kDeckFields) {
        if (field.id == id) {
            // The function returns for a matching field whether or not the value was due to be
            // applied, so an edit notification does not reach the clicks handled below.
            if (HandlePanelEditNotify(panel, id, code, s, field.type)) {
                field.apply(panel, s);
            }
            return;
        }
    }
    // Controls send other notifications through WM_COMMAND too. Without this test those would run
    // the button's action as well.
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDC_DECK_HANDRAILS: ApplyHandrails(panel, s); break;
    case IDC_DECK_SKIRTING: ApplySkirting(panel, s); break;
    case IDC_DECK_OPEN_STEPS: ApplyOpenSteps(panel, s); break;
    case IDC_DECK_AUTO_DIM: ApplyAutoDim(panel); break;
    case IDC_DECK_POST: ApplyPost(panel); break;
    case IDC_DECK_INSERT_STEPS: InsertSteps(); break;
    case IDC_CURVE_ADJUST: AdjustCurves(); break;
    case IDC_CURVE_STRAIGHTEN: SendCurveCommand(IDC_CURVE_STRAIGHTEN); break;
    case IDC_DECK_CALC_AREA: ShowDeckArea(panel); break;
    case IDC_DECK_METHOD: ChooseMethod(panel); break;
    case IDC_DECK_SUB_METHOD: ChooseWay(panel); break;
    default: break;
    }
}

INT_PTR CALLBACK DeckPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    // Comes before the test for a design, so the window conventions work even while none is open.
    // After that test the command functions can use the settings and the floor without checking
    // again.
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    DesignSettings* s = Settings();
    if (!s || !CurrentFloor()) {
        return FALSE;
    }
    if (message == WM_HSCROLL) {
        // For a control, WM_HSCROLL carries its window handle in lParam. Any scroll bar other than
        // the reflectivity one is left unhandled.
        if ((HWND)lParam != GetDlgItem(panel, IDC_REFLECTIVITY)) {
            return FALSE;
        }
        const int32_t value = ScrollReflectivity(panel, wParam);
        // A negative answer stands for no new value, so neither the decks nor the modified mark
        // are touched.
        if (value >= 0) {
            // A surface property of the final rendering: no rebuild and no undo step, but a change.
            EditSelectedDecks([value](PlanObject* deck) {
                deck->Reflectivity = (float)value;
                return true;
            });
            s->Modified = 1;
        }
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    HandleDeckCommand(panel, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam), s);
    return TRUE;
}

struct StepField {
    int16_t id;
    // One pointer leads into the step's record, the other to the default in the settings. They
    // differ in units: the record holds display units, the default plan units.
    float OpeningRecord::*value;
    float DesignSettings::*fallback;
    const char* undoCaption;
};
const StepField kStepFields[] = {
    {IDC_DECK_STEP_WIDTH, &OpeningRecord::width, &DesignSettings::DeckStepWidth, "Step Width"},
    {IDC_DECK_STEP_HEIGHT, &OpeningRecord::height, &DesignSettings::DeckStepHeight, "Total Height"},
};

struct StepSwitch {
    int16_t id;
    int16_t OpeningRecord::*value;
    // The default is a byte while the record's switch is 16 bits wide; both are written as 0 or 1.
    uint8_t DesignSettings::*fallback;
    const char* undoCaption;
};
const StepSwitch kStepSwitches[] = {
    {IDC_DECK_STEP_LEFT, &OpeningRecord::optionB, &DesignSettings::DeckStepLeftHandrail, "Left Handrails"},
    {IDC_DECK_STEP_RIGHT, &OpeningRecord::optionC, &DesignSettings::DeckStepRightHandrail, "Right Handrails"},
};

// Calls `edit` with the record of every deck step with a selected point on the current floor and
// rebuilds each deck whose steps it changed.
template <typename Edit>
void EditSelectedSteps(Edit edit) {
    for (PlanObject* deck = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; deck; deck = deck->Next) {
        if (deck->Kind != ObjectKind::Deck) {
            continue;
        }
        bool changed = false;
        for (PlanObject* step = deck->FirstChild; step; step = step->Next) {
            // The record and the selection are tested here, so `edit` receives a usable record.
            if (step->Kind == ObjectKind::DeckStep && step->KindData && HasSelectedPoint(step)) {
                edit(static_cast<OpeningRecord*>(step->KindData));
                changed = true;
            }
        }
        // Rebuilding waits until the deck's children have been walked. A deck with three selected
        // steps is rebuilt once, and the child list is not walked while RegenerateDeck runs.
        if (changed) {
            Rebuild(deck);
        }
    }
}

void HandleStairsCommand(HWND panel, int16_t id, int16_t code, DesignSettings* s) {
    for (const StepField& field : kStepFields) {
        if (field.id != id) {
            continue;
        }
        if (!HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            return;
        }
        const float value = ParseLengthFromDialogItem(panel, id);
        if (!InRange(value, kMostDeckLength)) {
            RejectPanelEntry(panel, id);
            return;
        }
        // Converted once for the whole selection. The unconverted value goes to the default below.
        const float display = PlanUnitsToDisplay(value, s, false);
        EditSelectedSteps([&](OpeningRecord* r) { r->*field.value = display; });
        s->*field.fallback = value;
        FinishPanelEdit(field.undoCaption);
        return;
    }
    for (const StepSwitch& box : kStepSwitches) {
        if (box.id == id && code == BN_CLICKED) {
            // Read once before the walk, so all selected steps and the default receive the same
            // state.
            const bool on = Checked(panel, id);
            EditSelectedSteps([&](OpeningRecord* r) { r->*box.value = on ? 1 : 0; });
            s->*box.fallback = on ? 1 : 0;
            RedrawDesignViews();
            FocusPlanView();
            StoreUndoState(GetLocalizedString(box.undoCaption));
        }
    }
}

INT_PTR CALLBACK DeckStairsPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    // Commands are the one message handled beyond the conventions, and they need both a design and
    // a floor.
    if (message != WM_COMMAND || !Settings() || !CurrentFloor()) {
        return FALSE;
    }
    HandleStairsCommand(panel, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam), Settings());
    return TRUE;
}

// --- Fills ---------------------------------------------------------------------------------------

void FillFromDeck(HWND panel, PlanObject* deck, bool first, const DesignSettings* s) {
    // An area worked out earlier may belong to another selection, so the result is hidden until it
    // is asked for again.
    ShowPanelItem(panel, IDC_DECK_AREA_LABEL, false);
    ShowPanelItem(panel, IDC_DECK_AREA, false);
    ShowPanelItem(panel, IDC_DECK_CALC_AREA, true);
    ShowReflectivity(panel, deck->Reflectivity, first);
    SetLengthFieldIfChanged(IDC_DECK_HEIGHT, deck->Params[0], s, panel, first);
    SetLengthFieldIfChanged(IDC_DECK_BALUSTER_SPACING, deck->Params[1], s, panel, first);
    SetCheckIfShared(panel, IDC_DECK_OPEN_STEPS, deck->Age == 0.0f, first);
    for (int16_t id : {IDC_DECK_AUTO_DIM, IDC_CURVE_GROUP, IDC_CURVE_ADJUST, IDC_CURVE_STRAIGHTEN}) {
        ShowPanelItem(panel, id, true);
    }
    SetCheckIfShared(panel, IDC_DECK_AUTO_DIM, (deck->IntParams[0] & 1) != 0, first);
    // Marks the first value of the whole selection, not of this deck. On the first deck with
    // points 2 and 3 selected, point 2 sets the box and point 3 is merged into it; on a later deck
    // merging starts with its first selected point.
    bool firstPoint = first;
    for (const PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            SetCheckIfShared(panel, IDC_DECK_POST, (p->SegmentFlags & kPostBit) != 0, firstPoint);
            firstPoint = false;
        }
    }
    bool firstSide = first;
    // Handrails and skirting are read per side, as they are stored. A deck without two selected
    // neighbouring points leaves these boxes and the handrail height as they were.
    ForSelectedSides(deck, [&](PathPoint* p) {
        SetCheckIfShared(panel, IDC_DECK_SKIRTING, (p->SegmentFlags & kSkirtingBit) != 0, firstSide);
        SetCheckIfShared(panel, IDC_DECK_HANDRAILS, (p->SegmentFlags & kHandrailBit) != 0, firstSide);
        SetLengthFieldIfChanged(IDC_DECK_HANDRAIL_HEIGHT, p->SegmentParams[0], s, panel, firstSide);
        firstSide = false;
    });
}

void FillFromDefaults(HWND panel, const DesignSettings* s) {
    const int16_t tool = g_App.currentToolId;
    // The number of sides is written only while the multigon is the drawing method; the field is
    // disabled for the others further down.
    if (g_DeckDrawing.method == kMultigonTool) {
        SetDialogItemLong(panel, IDC_DECK_SIDES, s->MultigonSides, false);
    }
    // The handrail fields belong to the Deck tool; for any other current tool they are hidden.
    ShowHandrailFields(panel, tool == kDeckTool);
    SetDialogItemLength(panel, IDC_DECK_HEIGHT, s->DeckHeight, false);
    SetDialogItemLength(panel, IDC_DECK_BALUSTER_SPACING, s->DeckBalusterSpacing, false);
    SetDialogItemLength(panel, IDC_DECK_HANDRAIL_HEIGHT, s->DeckHandrailHeight, false);
    CheckDlgButton(panel, IDC_DECK_SKIRTING, s->DeckSkirting ? BST_CHECKED : BST_UNCHECKED);
    // The wall-trace tools' "Include" shows the default it sets, which the next traced deck takes.
    CheckDlgButton(panel, IDC_DECK_HANDRAILS, s->DeckHandrails ? BST_CHECKED : BST_UNCHECKED);
    // A panel without the method button has nothing more to show, so the pictures and ways below
    // are skipped.
    if (!GetDlgItem(panel, IDC_DECK_METHOD)) {
        FocusPlanView();
        return;
    }
    SetButtonPicture(panel, IDC_DECK_METHOD, PictureOf(kMethods, g_DeckDrawing.method));
    // Cleared first, so that a method without ways does not keep the picture of the one before it.
    SetButtonPicture(panel, IDC_DECK_SUB_METHOD, kNoPicture);
    for (int16_t id : {IDC_DECK_MULTIGON_GROUP, IDC_DECK_SIDES_LABEL, IDC_DECK_SIDES}) {
        EnablePanelItem(panel, id, g_DeckDrawing.method == kMultigonTool);
    }
    const int16_t method = g_DeckDrawing.method;
    const NamedPicture way = method == kRectangleTool ? PictureOf(kRectangleWays, g_DeckDrawing.rectangleWay)
                             : method == kCircleTool  ? PictureOf(kOvalWays, g_DeckDrawing.ovalWay)
                                                      : kNoPicture;
    const bool hasWays = g_DeckDrawing.method == kRectangleTool || g_DeckDrawing.method == kCircleTool;
    if (hasWays) {
        SetButtonPicture(panel, IDC_DECK_SUB_METHOD, way);
    }
    // Exactly one of the two is visible: the button for rectangle and circle, the frame for the
    // other methods.
    ShowPanelItem(panel, IDC_DECK_SUB_METHOD, hasWays);
    ShowPanelItem(panel, IDC_DECK_SUB_METHOD_FRAME, !hasWays);
    FocusPlanView();
}

// A panel from its template, asked for by name and, where that lookup misses (see NamedPicture),
// by the number the template is also kept under.
HWND CreatePanel(const char* templateName, int number, DLGPROC proc) {
    HWND panel = CreatePanelDialog(templateName, proc);
    // Zero stands for a template with no second number. The panels that are already asked for by
    // number pass it, so they are not looked up twice.
    if (!panel && number != 0) {
        panel = CreatePanelDialog(MAKEINTRESOURCEA(number), proc);
    }
    return panel;
}

} // namespace

HWND CreateDeckPanel() {
    const int16_t tool = g_App.currentToolId;
    const bool trace = tool == kDeckWallTraceTool || tool == kCustomDeckWallTraceTool;
    // The choice between the tool panels and the panel of a selected deck rests on panelFromTool.
    // The current tool matters only in the first case, where the two trace tools share a template.
    if (PanelState().panelFromTool) {
        return trace ? CreatePanel(IDD_DECK_TRACE_TOOL_PANEL, IDD_DECK_TRACE_TOOL_PANEL_NUMBER, DeckPanelProc)
                     : CreatePanel(IDD_DECK_TOOL_PANEL, IDD_DECK_TOOL_PANEL_NUMBER, DeckPanelProc);
    }
    return CreatePanel(MAKEINTRESOURCEA(IDD_DECK_PANEL), 0, DeckPanelProc);
}

void FillDeckPanel(HWND panel, PlanObject* deck, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // A null deck asks for the tools' defaults. These replace whatever is shown, so `first` is not
    // passed on.
    if (deck) {
        FillFromDeck(panel, deck, first, s);
    } else {
        FillFromDefaults(panel, s);
    }
}

HWND CreateDeckStairsPanel() {
    return CreatePanel(MAKEINTRESOURCEA(IDD_DECK_STAIRS_PANEL), 0, DeckStairsPanelProc);
}

void FillDeckStairsPanel(HWND panel, PlanObject* step, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // A step without a record is treated like no step at all, and the defaults are shown.
    const OpeningRecord* r = step ? static_cast<const OpeningRecord*>(step->KindData) : nullptr;
    if (!r) {
        SetDialogItemLength(panel, IDC_DECK_STEP_WIDTH, s->DeckStepWidth, false);
        SetDialogItemLength(panel, IDC_DECK_STEP_HEIGHT, s->DeckStepHeight, false);
        CheckDlgButton(panel, IDC_DECK_STEP_LEFT, s->DeckStepLeftHandrail ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(panel, IDC_DECK_STEP_RIGHT, s->DeckStepRightHandrail ? BST_CHECKED : BST_UNCHECKED);
    } else {
        // Brings the record's display units back to plan units, the reverse of what
        // HandleStairsCommand does on entry. The defaults above are in plan units already.
        SetLengthFieldIfChanged(IDC_DECK_STEP_WIDTH, DisplayUnitsToPlan(r->width, s, false), s, panel, first);
        const float height = DisplayUnitsToPlan(r->height, s, false);
        SetLengthFieldIfChanged(IDC_DECK_STEP_HEIGHT, height, s, panel, first);
        SetCheckIfShared(panel, IDC_DECK_STEP_LEFT, r->optionB != 0, first);
        SetCheckIfShared(panel, IDC_DECK_STEP_RIGHT, r->optionC != 0, first);
    }
    FocusPlanView();
}
