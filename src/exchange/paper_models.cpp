// The paper model of a design: entering and leaving it, numbering its templates, the model scale
// and the wall thickness of the model, and the dialogs that choose a scale or a template.
#include "exchange/paper_models.h"

#include "core/records/paper_model_values.h"
#include "building/paper_model/template_geometry.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/roof_regeneration.h"
#include "building/rooms/room_queries.h"
#include "building/walls/wall_attachments.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_paper_model_panes.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "exchange/paper_model_ids.h"
#include "plan/dialogs/construction_material.h"
#include "plan/tools/shared_tool_operations.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int16_t kTexturedStyle = 5;

DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

bool IsTemplateRoof(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::FreehandRoof;
}

// The scale code the open scale dialog shows checked.
int16_t g_pendingScale = 0;

INT_PTR CALLBACK ModelScaleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = Settings();
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        g_pendingScale = s ? s->PrintScale : 0;
        CheckRadioButton(dialog, IDC_MODEL_SCALE_FIRST, IDC_MODEL_SCALE_LAST, g_pendingScale);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= IDC_MODEL_SCALE_FIRST && id <= IDC_MODEL_SCALE_LAST) {
            g_pendingScale = (int16_t)id;
            CheckRadioButton(dialog, IDC_MODEL_SCALE_FIRST, IDC_MODEL_SCALE_LAST, id);
        } else if (id == IDOK) {
            // The checked button rules: keys and scripts may check one without a click.
            for (int code = IDC_MODEL_SCALE_FIRST; code <= IDC_MODEL_SCALE_LAST; code++) {
                if (IsDlgButtonChecked(dialog, code) == BST_CHECKED) {
                    g_pendingScale = (int16_t)code;
                }
            }
            if (s) {
                ApplyModelScaleChoice(s, g_pendingScale);
            }
            EndDialog(dialog, IDOK);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// The template chooser of both template prints: the label number, 1 to start with.
INT_PTR CALLBACK TemplateLabelDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        SetDialogItemLong(dialog, IDC_TEMPLATE_LABEL, 1, true);
        SetFocus(GetDlgItem(dialog, IDC_TEMPLATE_LABEL));
        return FALSE;  // the focus is set
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            g_templateLabel = (int32_t)GetDialogItemLong(dialog, IDC_TEMPLATE_LABEL) + kTemplateLabelOffset;
            EndDialog(dialog, IDOK);
        } else if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

int16_t RunPaperModelDialog(const char* name, DLGPROC procedure) {
    if (!Settings()) {
        return 0;
    }
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    return DialogBoxParamA(module, name, FrameWindow(), procedure, 0) == IDOK ? 1 : 0;
}

} // namespace

int32_t g_templateLabel = 0;

void SwitchOffModelClutter(DesignSettings* s) {
    // The plan's annotations and the view's extras would clutter the model; they stay off after.
    s->ShowDrevelImage = 0;
    s->AutoDimensions = 0;
    s->OpeningCallouts = 0;
    s->ImageExportFlag = 0;  // the shadows of the next frame
    s->ShowFraming = 0;
    s->HideDoorsIn3D = 0;
    s->TrensaMode = 0;
    s->ViewStateB = 0;  // a perspective view, not one of the flat side views
    s->NavigationFlagB = 0;
    s->RenderStyle = kTexturedStyle;
}

void ApplyModelScaleChoice(DesignSettings* s, int16_t code) {
    const float ratio = ModelScaleDivisor(s->PrintScale) / ModelScaleDivisor(code);
    s->PrintScale = code;
    s->PlanZoom *= ratio;
    s->PrintZoom *= ratio;
    s->ZoomStep *= ratio;
}

void NumberFoldariTemplates() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    g_App.paperModelTemplateNumber = kFirstTemplateNumber;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        NumberWallSides(layer);
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (IsTemplateRoof(obj)) {
                SetRoofTemplateNumber(obj, g_App.paperModelTemplateNumber);
                if (obj->Kind == ObjectKind::Roof) {
                    RegenerateRoof(obj);
                } else {
                    RegenerateRoofAttachments(obj);
                }
            } else if (obj->Kind == ObjectKind::Wall) {
                SetModelThickness(obj, obj->LineWidth);
            }
            // Every object takes a number, a template or not.
            g_App.paperModelTemplateNumber++;
        }
    }
}

void RebuildFoldari3D() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall || IsTemplateRoof(obj)) {
                RebuildObjectTree3D(obj);
            }
        }
    }
}

void ShowFoldariModel() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    // Shown again while it shows (the menu and the launcher offer it), the model keeps the plan's
    // scale code it kept on entry, not the model scale chosen since.
    if (!s->FoldariMode) {
        SetSavedScaleCode(doc, s->PrintScale);
    }
    s->FoldariMode = 1;
    g_App.splitLayout = 0;
    SwitchOffModelClutter(s);
    LayOutPaperModelPanes(true);
    NumberFoldariTemplates();
    FreeScene3D();
    RebuildFoldari3D();
    Invalidate3DView();
    if (HWND view = View3DWindow()) {
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    SetViewCursorForTool();
    RedrawDesignViews();
}

void HideFoldariModel() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    s->FoldariMode = 0;
    // A design saved while its model showed and opened again may keep no plan scale code.
    if (const int16_t saved = SavedScaleCode(doc)) {
        s->PrintScale = saved;
        SetSavedScaleCode(doc, 0);
    }
    LayOutPaperModelPanes(false);
    // The walls took the board's thickness for the model; the plan shows them as thick as they are.
    RegenerateAllWalls(doc->firstLayer);
    FitWallAttachmentsOnLayers(doc->firstLayer);
    g_App.sceneStale = 1;
}

int16_t ShowModelScaleDialog(Document* document) {
    if (!document || !document->settings) {
        return 0;
    }
    return RunPaperModelDialog("FO_SCALE_DLG", ModelScaleDlgProc);
}

void ApplyFoldariScale() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    const float thickness = ModelWallThickness(g_MaterialThickness, doc->settings->PrintScale);
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                SetModelThickness(obj, thickness);
            }
        }
    }
    RegenerateAllWalls(doc->firstLayer);
    FitWallAttachmentsOnLayers(doc->firstLayer);
    Rebuild3DScene();
}

int16_t ShowPrintTemplateDialog() {
    return RunPaperModelDialog("FO_PRINTTEMPLATE_DLG", TemplateLabelDlgProc);
}

int16_t ShowMaterialColorDialog() {
    return RunPaperModelDialog("FO_MATCOLOR_DLG", TemplateLabelDlgProc);
}
