// The picture object's dialogs: its size and mirroring, and the file it shows.
#include "shell/object_dialogs.h"

#include <cmath>
#include <cstdio>

#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"

// Edits a picture's size and mirroring in a modal dialog, and shows the path of its file in
// another. EditVistaluxSize puts the size, converted to inches, into this global, runs the dialog,
// and reads the global back when OK was accepted. The dialog procedure works on the global alone
// and does not touch the picture, so a cancelled dialog changes nothing in the design.
VistaluxSize g_VistaluxSize = {0.0f, 0.0f, false};

namespace {

constexpr float kInchesPerMetre = 39.37f;

void ShowLength(HWND dialog, int item, float inches, const DesignSettings* s) {
    SetDlgItemTextA(dialog, item, VistaluxLengthText(inches, s->UnitSystem == kUnitSystemMetric).c_str());
}

// Both lengths are checked before either is stored. A refused one leaves the stored size as it was
// and the dialog open, since only the last line ends it.
void ApplyVistaluxSize(HWND dialog) {
    const float width = ParseLengthFromDialogItem(dialog, IDC_VISTALUX_WIDTH);
    const float height = ParseLengthFromDialogItem(dialog, IDC_VISTALUX_HEIGHT);
    if (width <= 0.0f) {
        ShowDialogMessage(GetLocalizedString("The Vistalux Width must be greater than zero."));
        return;
    }
    if (height <= 0.0f) {
        ShowDialogMessage(GetLocalizedString("The Vistalux Height must be greater than zero."));
        return;
    }
    g_VistaluxSize.width = width;
    g_VistaluxSize.height = height;
    EndDialog(dialog, 1);
}

} // namespace

std::string VistaluxLengthText(float inches, bool metric) {
    char text[64];
    if (metric) {
        snprintf(text, sizeof text, "%0.2f m.", inches / kInchesPerMetre);
        return text;
    }
    long feet = static_cast<long>(inches / 12.0f);
    long rest = std::lround((inches / 12.0f - feet) * 12.0f);
    // Rounding the inches can reach a full foot, which is carried over: 71.8 inches give 5 feet
    // and 11.8, rounded to 12, and so 6'-0" instead of 5'-12".
    if (rest >= 12) {
        ++feet;
        rest -= 12;
    }
    if (feet != 0) {
        snprintf(text, sizeof text, "%ld'-%ld\"", feet, rest);
    } else {
        snprintf(text, sizeof text, "%ld\"", rest);
    }
    return text;
}

INT_PTR CALLBACK VistaluxPropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        ShowLength(dialog, IDC_VISTALUX_WIDTH, g_VistaluxSize.width, s);
        ShowLength(dialog, IDC_VISTALUX_HEIGHT, g_VistaluxSize.height, s);
        // The box asks for a turn relative to how the picture is now. It does not show the present
        // mirroring, so it starts unchecked each time.
        g_VistaluxSize.flip = false;
        CheckDlgButton(dialog, IDC_VISTALUX_FLIP, BST_UNCHECKED);
        FocusField(dialog, IDC_VISTALUX_WIDTH);
        // FALSE keeps the dialog manager from giving the focus to its default control.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_VISTALUX_FLIP:
            g_VistaluxSize.flip = !g_VistaluxSize.flip;
            CheckDlgButton(dialog, IDC_VISTALUX_FLIP, g_VistaluxSize.flip ? BST_CHECKED : BST_UNCHECKED);
            return TRUE;
        // OK is taken here, ahead of the shared handler, because a refused length must keep the
        // dialog open. Cancel still falls through to that handler.
        case IDOK:
            ApplyVistaluxSize(dialog);
            return TRUE;
        default:
            return EndOnOkOrCancel(dialog, wParam, [] {});
        }
    default:
        return FALSE;
    }
}

int ShowVistaluxPropertiesDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_VISTALUX_PROPERTIES), VistaluxPropertiesDialogProc) ? 1 : 0;
}

void EditVistaluxSize(PlanObject* picture, DesignSettings* settings) {
    // The width is the distance between the first two points, so both must exist before anything
    // is read.
    if (!picture || !settings || picture->Kind != ObjectKind::VistaluxImage || !picture->FirstPoint ||
        !picture->FirstPoint->Next) {
        return;
    }
    PathPoint* a = picture->FirstPoint;
    PathPoint* b = a->Next;
    const float oldWidth = Distance2D(a->X, a->Y, b->X, b->Y);
    // The height lives in Params[0], in the same units as the distance between the points. Both
    // are converted for the dialog here and converted back after OK.
    g_VistaluxSize = {DisplayUnitsToPlan(oldWidth, settings, false), DisplayUnitsToPlan(picture->Params[0], settings, false),
                      false};
    if (!ShowVistaluxPropertiesDialog(settings)) {
        return;
    }
    picture->Params[0] = PlanUnitsToDisplay(g_VistaluxSize.height, settings, false);
    const float newWidth = PlanUnitsToDisplay(g_VistaluxSize.width, settings, false);
    // An equal width leaves both points exactly as they are, with no recalculation. Otherwise half
    // the new width is laid off on each side of the middle: points (0,0) and (10,0) with a new
    // width of 20 become (-5,0) and (15,0).
    if (newWidth != oldWidth) {
        // The picture keeps its middle and its direction.
        float length = 0.0f, dx = 0.0f, dy = 0.0f;
        const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
        PolarOffset(angle, newWidth / 2.0f, &dx, &dy);
        const float midX = (a->X + b->X) / 2.0f, midY = (a->Y + b->Y) / 2.0f;
        a->X = midX - dx;
        a->Y = midY - dy;
        b->X = midX + dx;
        b->Y = midY + dy;
    }
    if (g_VistaluxSize.flip) {
        // Params[1] holds the mirroring, where any value but 0 counts as mirrored. Turning over
        // twice therefore restores the first state.
        picture->Params[1] = picture->Params[1] != 0.0f ? 0.0f : 1.0f;
    }
    // The points and parameters have their final values before the outline, the 3D object and the
    // views are refreshed.
    RegenerateChildOutline(picture);
    RefreshObject3D(picture);
    RedrawDesignViews();
}

INT_PTR CALLBACK VistaluxInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        for (PlanObject* obj = doc->activeLayer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::VistaluxImage && IsObjectSelected(obj) && obj->OwnedRecord) {
                // For this kind of object, OwnedRecord is read as a null-terminated path. Each
                // further match overwrites the field.
                SetDlgItemTextA(dialog, IDC_VISTALUX_PATH, static_cast<const char*>(obj->OwnedRecord));
            }
        }
        return TRUE;
    case WM_COMMAND:
        return EndOnOkOrCancel(dialog, wParam, [] {});
    default:
        return FALSE;
    }
}

int ShowVistaluxInfo() {
    // The result only reports which button closed the dialog; no path is changed here.
    return CurrentDesignSettings() && RunFrameDialog(MAKEINTRESOURCEA(IDD_VISTALUX_INFO), VistaluxInfoDlgProc) ? 1 : 0;
}
