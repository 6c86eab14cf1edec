// The panels of the landscape objects: regions (property lines, fill and ground fill regions),
// pathways, fences and the Gate tool's default width.
#include "building/panels/site_panels.h"

#include <initializer_list>

#include "building/generation/generated_parts.h"
#include "building/panels/floor_panel.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/stair_panels.h"
#include "building/site/fence_regeneration.h"
#include "building/site/pathway_regeneration.h"
#include "building/site/site_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/outline_area.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// Runs four panels that share one dialog procedure template: regions, pathways, fences and the
// gate default. A command passes from SitePanelProc to the panel's handler, which checks the
// entry, writes it into the selected objects of its kind, regenerates them, stores it as the
// design's default for the next object and ends with an undo step. The gate panel stops at the
// default, and the region panel only measures and forwards curve commands. The Fill functions work
// the other way, showing an object or, with a null object, the tool's defaults. Region and pathway
// panels share an area readout, which is worked out on request and hidden when the panel is filled
// again.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// These three kinds use one panel, and their areas are added together in one readout.
bool IsRegion(const PlanObject* obj) {
    return obj->Kind == ObjectKind::PropertyLine || obj->Kind == ObjectKind::FillRegion ||
           obj->Kind == ObjectKind::GroundFill;
}

// Calls `edit` for every selected object of `kind` on the current floor.
template <typename Edit>
void EditSelected(int16_t kind, Edit edit) {
    // `Next` is read after `edit` returns, so an edit may rebuild the object's parts but must not
    // delete the object or take it out of the floor's list. Without a floor nothing is called.
    for (PlanObject* obj = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == kind && IsObjectSelected(obj)) {
            edit(obj);
        }
    }
}

// The text is written before the label and value are shown, so an earlier result never appears.
// Areas are formatted as metric only when the design says so; without settings the other form is
// used.
void ShowArea(HWND panel, float area) {
    const DesignSettings* s = Settings();
    char text[64];
    FormatFloorArea(area, s && s->UnitSystem == kUnitSystemMetric, text, sizeof text);
    SetDlgItemTextA(panel, IDC_SITE_AREA, text);
    ShowPanelItem(panel, IDC_SITE_AREA_LABEL, true);
    ShowPanelItem(panel, IDC_SITE_AREA, true);
}

// Hides the readout without clearing its text. The figure is a snapshot that nothing updates, so
// an edit that changes the measured shape has to call this.
void HideArea(HWND panel) {
    ShowPanelItem(panel, IDC_SITE_AREA_LABEL, false);
    ShowPanelItem(panel, IDC_SITE_AREA, false);
}

// The dialog procedure of a site panel: the window conventions as every panel answers them, and
// each command (control id, notification code) carried out by `Handle` with the design's
// settings, only while there is a design with a floor.
using CommandHandler = void (*)(HWND panel, int16_t id, int16_t code, DesignSettings* settings);
// The handler is a template argument because a dialog procedure has no parameter to carry one;
// each handler thereby gets a procedure of its own.
template <CommandHandler Handle>
INT_PTR CALLBACK SitePanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        return result;
    }
    // Tested again for each command, so the handlers may use the settings and the floor without
    // checking them.
    if (message != WM_COMMAND || !Settings() || !CurrentFloor()) {
        return FALSE;
    }
    Handle(panel, (int16_t)LOWORD(wParam), (int16_t)HIWORD(wParam), Settings());
    return TRUE;
}

// --- Regions ---------------------------------------------------------------------------------

const char* RegionTitle(int32_t kindOrTool) {
    // Object kinds and tool ids are cases of one switch, so the values listed must all differ or
    // it would not compile. Whatever is not listed, the property line included, gets the default
    // title.
    switch (kindOrTool) {
    case ObjectKind::FillRegion:
    case kFillRegionTool:
        return "Fill";
    case ObjectKind::GroundFill:
    case kGroundFillTool:
        return "Ground Fill Region";
    default:
        return "Property Line";
    }
}

void HandleRegionCommand(HWND panel, int16_t id, int16_t code, DesignSettings*) {
    if (code != BN_CLICKED) {
        return;
    }
    // The area is summed anew on each click, from whatever regions are selected at that moment.
    if (id == IDC_SITE_CALC_AREA) {
        ShowArea(panel, SelectedRegionArea(CurrentFloor()));
    } else if (id == IDC_CURVE_ADJUST || id == IDC_CURVE_STRAIGHTEN) {
        SendCurveCommand(id);
    }
}
// --- Pathways --------------------------------------------------------------------------------

void ApplyPathwayWidth(HWND panel, DesignSettings* s) {
    // Both bounds are excluded and tested in double. A typed 0.01 becomes the float 0.0099999998,
    // which lies below the double 0.01 and is refused. The negated test also refuses a value that
    // is not a number.
    const float value = ParseLengthFromDialogItem(panel, IDC_PATHWAY_WIDTH);
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, IDC_PATHWAY_WIDTH);
        return;
    }
    // Reached only by an accepted width: from here on the pathways change and the area shown would
    // no longer fit them.
    HideArea(panel);
    EditSelected(ObjectKind::Pathway, [value](PlanObject* pathway) {
        pathway->LineWidth = value;
        RegeneratePathway(pathway);
        RefreshObject3D(pathway);
    });
    // The default is set before the edit is finished, so that the undo step holds it together with
    // the pathways.
    s->PathwayWidth = value;
    FinishPanelEdit("Pathway Width");
}

void ApplyPathwayStyle(HWND panel, DesignSettings* s, bool straight) {
    CheckRadioButton(panel, IDC_PATHWAY_CURVED, IDC_PATHWAY_STRAIGHT,
                     straight ? IDC_PATHWAY_STRAIGHT : IDC_PATHWAY_CURVED);
    EditSelected(ObjectKind::Pathway, [straight](PlanObject* pathway) {
        // IntParams[1] is the pathway's own style, 1 straight and 0 curved, the same coding as
        // PathwayShape. It has to be set before the regeneration that builds the shape from it.
        pathway->IntParams[1] = straight ? 1 : 0;
        RegeneratePathway(pathway);
        RefreshObject3D(pathway);
    });
    RedrawDesignViews();
    s->PathwayShape = straight ? 1 : 0;
    HideArea(panel);
    FocusPlanView();
    // Stored last, once the pathways and the default both have the new style. Clicking the style
    // already in use stores a step as well.
    StoreUndoState(GetLocalizedString(straight ? "Straight Pathway" : "Curved Pathway"));
}

void HandlePathwayCommand(HWND panel, int16_t id, int16_t code, DesignSettings* s) {
    // The width field is told by its id before the code is looked at, because edit notifications
    // are not BN_CLICKED.
    if (id == IDC_PATHWAY_WIDTH) {
        // A refused width leaves the readout as it was; every other notification hides it.
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyPathwayWidth(panel, s);
        } else {
            HideArea(panel);
        }
    } else if (code != BN_CLICKED) {
        return;
    } else if (id == IDC_PATHWAY_CURVED || id == IDC_PATHWAY_STRAIGHT) {
        ApplyPathwayStyle(panel, s, id == IDC_PATHWAY_STRAIGHT);
    } else if (id == IDC_SITE_CALC_AREA) {
        ShowArea(panel, SelectedPathwayArea(CurrentFloor()));
    }
}
// --- Fences ----------------------------------------------------------------------------------

const int16_t kStyleButtons[] = {IDC_FENCE_PRIVACY, IDC_FENCE_PICKET, IDC_FENCE_RANCH, IDC_FENCE_RAIL,
                                 IDC_FENCE_CUSTOM};

// The custom style's fields: each one's fence value, design default and undo caption.
struct CustomField {
    int16_t id;
    // Index into the fence's Params, which does not follow the order of the rows.
    int paramIndex;
    // Pointer to the design setting that fills the field when there is no fence and that takes
    // each accepted value.
    float DesignSettings::*fallback;
    const char* undoCaption;
};
// The single list of custom fields, used to show, fill, merge and apply them. Post width is
// parameter 3 and post height parameter 2, although width stands first here; renumbering by row
// would swap the two on existing fences.
const CustomField kCustomFields[] = {
    {IDC_FENCE_SPAN_LENGTH, 0, &DesignSettings::FenceSpanLength, "Custom Fence Span Length"},
    {IDC_FENCE_SPAN_HEIGHT, 1, &DesignSettings::FenceSpanHeight, "Custom Fence Span Height"},
    {IDC_FENCE_POST_WIDTH, 3, &DesignSettings::FencePostWidth, "Custom Fence Post Width"},
    {IDC_FENCE_POST_HEIGHT, 2, &DesignSettings::FencePostHeight, "Custom Fence Post Height"},
    {IDC_FENCE_GATE_HEIGHT, 4, &DesignSettings::FenceGateHeight, "Custom Fence Gate Height"},
};

// Null means the id is not a custom field, which HandleFenceCommand uses to go on to the style
// buttons. The result points into the constant table and stays valid.
const CustomField* FindCustomField(int16_t id) {
    for (const CustomField& field : kCustomFields) {
        if (field.id == id) {
            return &field;
        }
    }
    return nullptr;
}

void ShowCustomGroup(HWND panel, bool show) {
    for (int16_t id : {IDC_FENCE_SPAN_GROUP, IDC_FENCE_POST_GROUP, IDC_FENCE_GATE_GROUP}) {
        ShowPanelItem(panel, id, show);
    }
    // The labels are reached as one unbroken run of ids, so a new label must have an id within it,
    // or it will not be shown and hidden with the group.
    for (int16_t id = IDC_FENCE_FIRST_LABEL; id <= IDC_FENCE_LAST_LABEL; id++) {
        ShowPanelItem(panel, id, show);
    }
    for (const CustomField& field : kCustomFields) {
        ShowPanelItem(panel, field.id, show);
    }
}

// Overwrites the fields with the design's defaults, whatever they held.
void FillCustomDefaults(HWND panel, const DesignSettings* s) {
    for (const CustomField& field : kCustomFields) {
        SetDialogItemLength(panel, field.id, s->*field.fallback, false);
    }
}

// Sets each button by itself, so a button of 0, which matches none of them, leaves all unchecked.
// FillFencePanel uses that for fences of different styles.
void MarkStyle(HWND panel, int16_t button) {
    for (int16_t id : kStyleButtons) {
        CheckDlgButton(panel, id, id == button ? BST_CHECKED : BST_UNCHECKED);
    }
}

void ApplyFenceStyle(HWND panel, DesignSettings* s, int16_t button) {
    // The caller has already made sure that the button stands for a style, so the 0 for other ids
    // does not reach the settings.
    const int16_t style = (int16_t)FenceStyleOfButton(button);
    s->FenceStyle = style;
    MarkStyle(panel, button);
    const bool custom = style == kCustomFence;
    ShowCustomGroup(panel, custom);
    if (custom) {
        FillCustomDefaults(panel, s);
    }
    // The fences' own custom values stay: a fence made custom again shows what it had.
    EditSelected(ObjectKind::Fence, [style](PlanObject* fence) {
        fence->Material = style;
        RegenerateFence(fence);
        RefreshObject3D(fence);
    });
    RedrawDesignViews();
    FocusPlanView();
    // The step is stored after the default and all selected fences have the new style, so that
    // undo treats them as one change.
    StoreUndoState(GetLocalizedString("Fence Style"));
}

void ApplyCustomValue(HWND panel, DesignSettings* s, const CustomField& field) {
    const float value = ParseLengthFromDialogItem(panel, field.id);
    // Zero and 10000 are both refused, as is a value that is not a number. A refusal leaves the
    // fences and the default as they were.
    if (!((double)value > 0 && (double)value < 10000)) {
        RejectPanelEntry(panel, field.id);
        return;
    }
    EditSelected(ObjectKind::Fence, [&field, value](PlanObject* fence) {
        // The selection may hold fences of other styles; they are passed over, and their
        // parameters keep their values. The default below is set even if no fence took the value.
        if (fence->Material == kCustomFence) {
            fence->Params[field.paramIndex] = value;
            RegenerateFence(fence);
            RefreshObject3D(fence);
        }
    });
    s->*field.fallback = value;
    FinishPanelEdit(field.undoCaption);
}

void HandleFenceCommand(HWND panel, int16_t id, int16_t code, DesignSettings* s) {
    // The field lookup comes first for the same reason as in the pathway panel: edit notifications
    // would fail the BN_CLICKED test.
    if (const CustomField* field = FindCustomField(id)) {
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyCustomValue(panel, s, *field);
        }
    } else if (code == BN_CLICKED && FenceStyleOfButton(id) != 0) {
        ApplyFenceStyle(panel, s, id);
    }
}
// --- Gate tool -------------------------------------------------------------------------------

void HandleGateCommand(HWND panel, int16_t id, int16_t code, DesignSettings* s) {
    // The id is tested first, so the edit helper is asked only about the width field.
    if (id != IDC_GATE_WIDTH || !HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
        return;
    }
    const float value = ParseLengthFromDialogItem(panel, id);
    if (!IsGateWidthAccepted(value)) {
        RejectPanelEntry(panel, id);
        return;
    }
    // Only the next gate takes it: no object changes, so no redraw and no undo step.
    s->GateWidth = value;
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}
const DLGPROC SiteRegionPanelProc = SitePanelProc<HandleRegionCommand>;
const DLGPROC PathwayPanelProc = SitePanelProc<HandlePathwayCommand>;
const DLGPROC FencePanelProc = SitePanelProc<HandleFenceCommand>;
const DLGPROC GatePanelProc = SitePanelProc<HandleGateCommand>;

HWND CreatePanel(int templateId, DLGPROC proc) {
    return CreatePanelDialog(MAKEINTRESOURCEA(templateId), proc);
}

} // namespace

// Areas that are zero, negative or not a number count as nothing: 120, -1 and 80 give 200.
// Overlapping regions are counted in full each, and a null floor gives 0.
float SelectedRegionArea(const Layer* floor) {
    float sum = 0.0f;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (IsRegion(obj) && IsObjectSelected(obj)) {
            const float area = ComputeObjectArea(obj);
            sum += area > 0.0f ? area : 0.0f;
        }
    }
    return sum;
}

float SelectedPathwayArea(const Layer* floor) {
    float sum = 0.0f;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        // Selection is asked of the pathway itself; its generated parts are then taken without a
        // selection test.
        if (obj->Kind != ObjectKind::Pathway || !IsObjectSelected(obj)) {
            continue;
        }
        for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
            // What is measured is the generated surface, not the pathway object, so the result
            // depends on the pathway having been regenerated after its last change. Other
            // generated parts are left out.
            if (part->Kind == ObjectKind::PathwaySurface) {
                const float area = ComputeObjectArea(part);
                sum += area > 0.0f ? area : 0.0f;
            }
        }
    }
    return sum;
}

// The 0 for any other id doubles as the test for a style button in HandleFenceCommand, so no fence
// style may have the value 0, or its button would be ignored.
int32_t FenceStyleOfButton(int16_t button) {
    switch (button) {
    case IDC_FENCE_PRIVACY: return kPrivacyFence;
    case IDC_FENCE_PICKET: return kPicketFence;
    case IDC_FENCE_RANCH: return kRanchFence;
    case IDC_FENCE_RAIL: return kRailFence;
    case IDC_FENCE_CUSTOM: return kCustomFence;
    default: return 0;
    }
}

// The inverse of FenceStyleOfButton for the five styles. An unknown style falls back to the
// privacy button, so a panel always has a button to mark.
int16_t FenceStyleButton(int32_t style) {
    switch (style) {
    case kPicketFence: return IDC_FENCE_PICKET;
    case kRanchFence: return IDC_FENCE_RANCH;
    case kRailFence: return IDC_FENCE_RAIL;
    case kCustomFence: return IDC_FENCE_CUSTOM;
    default: return IDC_FENCE_PRIVACY;
    }
}

// Both ends are excluded: 360.5 passes the upper bound, 361 does not. A value that is not a number
// fails both comparisons.
bool IsGateWidthAccepted(float inches) {
    return (double)inches > kLeastGatePanelWidth && (double)inches < 361;
}

void FillSiteRegionPanel(HWND panel, PlanObject* obj, bool) {
    if (!panel) {
        return;
    }
    // With an object its kind chooses the title, without one the current tool's id does. Nothing
    // is merged: each further object just writes the title again.
    const int32_t kindOrTool = obj ? obj->Kind : g_App.currentToolId;
    SetDlgItemTextA(panel, IDC_REGION_TITLE, GetLocalizedString(RegionTitle(kindOrTool)));
    HideArea(panel);
    FocusPlanView();
}

void FillPathwayPanel(HWND panel, PlanObject* pathway, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    HideArea(panel);
    // The area button appears only for real pathways, since the tool's defaults have nothing to
    // measure.
    ShowPanelItem(panel, IDC_SITE_CALC_AREA, pathway != nullptr);
    const bool straight = pathway ? pathway->IntParams[1] != 0 : s->PathwayShape != 0;
    const int16_t own = straight ? IDC_PATHWAY_STRAIGHT : IDC_PATHWAY_CURVED;
    if (!pathway) {
        SetDialogItemLength(panel, IDC_PATHWAY_WIDTH, s->PathwayWidth, false);
    } else {
        SetLengthFieldIfChanged(IDC_PATHWAY_WIDTH, pathway->LineWidth, s, panel, first);
    }
    // The style of a further pathway is compared with the button checked so far. Straight, curved,
    // straight: the second finds curved unchecked and clears both, and the third finds straight
    // unchecked, so both stay clear.
    if (!pathway || first) {
        CheckRadioButton(panel, IDC_PATHWAY_CURVED, IDC_PATHWAY_STRAIGHT, own);
    } else if (IsDlgButtonChecked(panel, own) != BST_CHECKED) {
        // Once the pathways differ neither style shows, whatever comes after.
        CheckDlgButton(panel, IDC_PATHWAY_CURVED, BST_UNCHECKED);
        CheckDlgButton(panel, IDC_PATHWAY_STRAIGHT, BST_UNCHECKED);
    }
    FocusPlanView();
}

void FillFencePanel(HWND panel, PlanObject* fence, bool first) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    const int32_t style = fence ? fence->Material : s->FenceStyle;
    ShowCustomGroup(panel, style == kCustomFence);
    const int16_t own = FenceStyleButton(style);
    if (!fence) {
        // The fields are filled even when the default style is not custom and the group is hidden.
        FillCustomDefaults(panel, s);
        MarkStyle(panel, own);
    } else {
        if (style == kCustomFence) {
            // Only custom fences are merged into these fields; the parameters of other styles are
            // not compared.
            for (const CustomField& field : kCustomFields) {
                SetLengthFieldIfChanged(field.id, fence->Params[field.paramIndex], s, panel, first);
            }
        }
        // A further fence agrees only if its own button is still checked. A picket and then a
        // ranch fence clear all buttons, and a third fence of either style finds none checked, so
        // the marks stay off.
        const bool shared = first || IsDlgButtonChecked(panel, own) == BST_CHECKED;
        MarkStyle(panel, shared ? own : 0);
        if (shared) {
            SetFocus(GetDlgItem(panel, own));
        }
    }
    FocusPlanView();
}

void FillGatePanel(HWND panel, PlanObject*, bool) {
    const DesignSettings* s = Settings();
    if (!panel || !s) {
        return;
    }
    // Passed as a first fill each time, because the value comes from the settings and there are no
    // objects to merge.
    SetLengthFieldIfChanged(IDC_GATE_WIDTH, s->GateWidth, s, panel, true);
    FocusPlanView();
}

HWND CreateSiteRegionPanel() {
    return CreatePanel(IDD_SITE_REGION_PANEL, SiteRegionPanelProc);
}

HWND CreatePathwayPanel() {
    return CreatePanel(IDD_PATHWAY_PANEL, PathwayPanelProc);
}

// Only creates the window; the marked style and the visibility of the custom group are set by
// FillFencePanel.
HWND CreateFencePanel() {
    return CreatePanel(IDD_FENCE_PANEL, FencePanelProc);
}

HWND CreateGatePanel() {
    return CreatePanel(IDD_GATE_PANEL, GatePanelProc);
}
