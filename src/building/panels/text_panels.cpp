// The panels of texts (3032: alignment and the editor), turned texts (3033: the editor) and wall
// dimensions (3034: measured between wall centres or surfaces).
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/walls/wall_dimensions.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_tools.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"

namespace {

// A text box keeps its alignment (0 left, 1 centre, 2 right) in its first option word.
int16_t AlignmentButton(int32_t alignment) {
    // Any value other than 1 or 2 marks left, so one button is always named.
    return alignment == 1 ? IDC_TEXT_CENTER : alignment == 2 ? IDC_TEXT_RIGHT : IDC_TEXT_LEFT;
}

// A further object keeps the marked button while it agrees with it, else all are cleared.
void ShowChoice(HWND panel, int16_t first, int16_t last, int16_t id, bool isFirst) {
    // Once the buttons are cleared they stay cleared for the rest of the fill. With left, centre,
    // left, the first marks left, the second clears all, and the third finds left unmarked and
    // clears again. The ids from first to last must be consecutive, for the loop and for
    // CheckRadioButton.
    if (isFirst || IsDlgButtonChecked(panel, id) == BST_CHECKED) {
        CheckRadioButton(panel, first, last, id);
        return;
    }
    for (int16_t other = first; other <= last; other++) {
        CheckDlgButton(panel, other, BST_UNCHECKED);
    }
}

// Needs a current document. The command handlers get here only after PanelCommandSettings has
// given them settings.
Layer* CurrentFloor() {
    return g_App.currentDocument->activeLayer;
}

void ApplyAlignment(HWND panel, DesignSettings* s, int32_t alignment) {
    // The setting and the marked button change even when no text is selected.
    s->TextOption = alignment;
    CheckRadioButton(panel, IDC_TEXT_LEFT, IDC_TEXT_RIGHT, AlignmentButton(alignment));
    for (PlanObject* obj = CurrentFloor()->FirstObject; obj; obj = obj->Next) {
        // The kind is tested before the write, so the first option word of other selected objects
        // is left alone.
        if (obj->Kind == ObjectKind::MultiLineText && IsObjectSelected(obj)) {
            obj->IntParams[0] = alignment;
        }
    }
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Text Alignment"));
}

// Only the first selected text is edited, and it is left as the only selection.
void EditFirstText(int16_t kind) {
    Document* doc = g_App.currentDocument;
    PlanObject* text = CurrentFloor()->FirstObject;
    // Takes the first match in the floor's list order, which need not be the order in which the
    // texts were selected.
    while (text && !(text->Kind == kind && IsObjectSelected(text))) {
        text = text->Next;
    }
    // Leaves before the selection is touched, so a click without a matching text changes nothing
    // and stores no undo step.
    if (!text) {
        return;
    }
    // This deselects the found text as well, so it has to be selected again afterwards. The
    // pointer was taken beforehand because the search depends on the selection.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    SetObjectSelected(text, kSelectObjects, 1);
    if (kind == ObjectKind::MultiLineText) {
        EditTextObject(text);
    } else {
        EditRotatedTextObject(text);
    }
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Edit Text"));
}

INT_PTR CALLBACK TextPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s || HIWORD(wParam) != BN_CLICKED) {
        // Two cases end here: without settings the reply is the one left in result, while a
        // notification other than a click is answered with TRUE and otherwise ignored.
        return s ? TRUE : result;
    }
    switch (LOWORD(wParam)) {
    case IDC_TEXT_LEFT: ApplyAlignment(panel, s, 0); break;
    case IDC_TEXT_CENTER: ApplyAlignment(panel, s, 1); break;
    case IDC_TEXT_RIGHT: ApplyAlignment(panel, s, 2); break;
    case IDC_TEXT_EDIT_BUTTON: EditFirstText(ObjectKind::MultiLineText); break;
    default: break;
    }
    return TRUE;
}

INT_PTR CALLBACK RotatedTextPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    if (LOWORD(wParam) == IDC_TEXT_EDIT_BUTTON && HIWORD(wParam) == BN_CLICKED) {
        // Turned texts share the edit button's id with the text panel; the kind passed here
        // decides which editor opens.
        EditFirstText(ObjectKind::RotatedText);
    }
    return TRUE;
}

// --- Wall dimensions -----------------------------------------------------------------------------

// A wall dimension keeps its method (0 centres, 1 surfaces) on every point.
constexpr int16_t kToSurfaces = 1;

// Stores the method as the design's setting first, then gives it to the selected dimensions of the
// current floor.
void ApplyDimensionMethod(HWND panel, DesignSettings* s, int16_t method) {
    s->WallDimensionMethod = method;
    CheckRadioButton(panel, IDC_WALL_DIMENSION_CENTERS, IDC_WALL_DIMENSION_SURFACES,
                     method == kToSurfaces ? IDC_WALL_DIMENSION_SURFACES : IDC_WALL_DIMENSION_CENTERS);
    for (PlanObject* wall = CurrentFloor()->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        // Dimensions are children of their wall and not in the floor's own list, hence the inner
        // loop.
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            // A dimension counts as selected through its points, so one selected point is enough.
            if (IsWallDimension(item) && HasSelectedPoint(item)) {
                // The method goes to every point, not just the selected ones.
                // FillWallDimensionPanel reads the first point alone and depends on them agreeing.
                for (PathPoint* p = item->FirstPoint; p; p = p->Next) {
                    p->SegmentOption = method;
                }
                // Refitted only after all its points carry the new method, so that the fit does
                // not see a mixture.
                FitWallSideObject(item, wall);
            }
        }
    }
    RedrawDesignViews();
    FocusPlanView();
    StoreUndoState(GetLocalizedString("Wall Dimension Method"));
}

INT_PTR CALLBACK WallDimensionPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDC_WALL_DIMENSION_CENTERS ||
                                         LOWORD(wParam) == IDC_WALL_DIMENSION_SURFACES)) {
        // The two ids are the only ones that pass the test above, so whatever is not the surfaces
        // button is centres.
        ApplyDimensionMethod(panel, s, LOWORD(wParam) == IDC_WALL_DIMENSION_SURFACES ? kToSurfaces : 0);
    }
    return TRUE;
}

} // namespace

HWND CreateTextPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_TEXT_PANEL), TextPanelProc);
}

void FillTextPanel(HWND panel, PlanObject* text, bool first) {
    // An object of another kind leaves the buttons alone, but the focus still returns to the plan.
    if (panel && text && text->Kind == ObjectKind::MultiLineText) {
        ShowChoice(panel, IDC_TEXT_LEFT, IDC_TEXT_RIGHT, AlignmentButton(text->IntParams[0]), first);
    }
    FocusPlanView();
}

HWND CreateRotatedTextPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_ROTATED_TEXT_PANEL), RotatedTextPanelProc);
}

HWND CreateWallDimensionPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_WALL_DIMENSION_PANEL), WallDimensionPanelProc);
}

void FillWallDimensionPanel(HWND panel, PlanObject* dimension, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const auto button = [](int32_t method) {
        return method == kToSurfaces ? IDC_WALL_DIMENSION_SURFACES : IDC_WALL_DIMENSION_CENTERS;
    };
    // Without a dimension the panel shows the design's setting. With one it shows the dimension's
    // own method, provided it has a wall as parent and at least one point to read it from.
    if (!dimension) {
        CheckRadioButton(panel, IDC_WALL_DIMENSION_CENTERS, IDC_WALL_DIMENSION_SURFACES, button(s->WallDimensionMethod));
    } else if (dimension->Parent && dimension->FirstPoint) {
        ShowChoice(panel, IDC_WALL_DIMENSION_CENTERS, IDC_WALL_DIMENSION_SURFACES,
                   button(dimension->FirstPoint->SegmentOption), first);
    }
    FocusPlanView();
}
