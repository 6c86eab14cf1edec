// The dialogs of heights: the walk-through camera's eye, the fly-around and aerial altitudes,
// the elevation of the selected objects and the working elevation.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "exchange/animation_paths.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/scene_views.h"

float g_PendingElevation = 0.0f;
int g_FloatAboveTopographyState = 0;

namespace {

constexpr int16_t kWalkThroughMode = 1;
constexpr int16_t kFlyAroundMode = 2;
constexpr int16_t kAerialMode = 3;
constexpr float kWorkingElevationLimit = 1201.0f;
constexpr int kValueColumnWidth = 80;
constexpr int kNameColumnWidth = 300;

// The surfaces found under the selection while Set Elevation is open.
DetectedElevation* g_detected = nullptr;
int32_t g_detectedCount = 0;

// Shows a length in view units and gives the field the focus.
void ShowViewLength(HWND dialog, const DesignSettings* s, float viewUnits) {
    SetDialogItemLength(dialog, IDC_LENGTH_FIELD, DisplayUnitsToPlan(viewUnits, s, false), false);
    FocusField(dialog, IDC_LENGTH_FIELD);
}

float TypedViewLength(HWND dialog, const DesignSettings* s) {
    return PlanUnitsToDisplay(ParseLengthFromDialogItem(dialog, IDC_LENGTH_FIELD), s, false);
}

// Kinds whose elevation follows their own rules, never the topography: walls, floors, roofs,
// stairways, railings, cutouts, decks, free-form roofs and meshes.
bool KeepsOffTopography(const PlanObject* obj) {
    static const int16_t kKinds[] = {ObjectKind::Wall, ObjectKind::Floor, ObjectKind::Roof,
                                     ObjectKind::Stairway, ObjectKind::Railing, ObjectKind::Cutout,
                                     ObjectKind::Deck, ObjectKind::FreehandRoof, ObjectKind::GeneratedMesh};
    for (int16_t kind : kKinds) {
        if (obj->Kind == kind) {
            return true;
        }
    }
    if (obj->Kind != ObjectKind::Group) {
        return false;
    }
    if (obj->Subkind == kSubkindCabinetGroup) {
        return true;
    }
    // Groups that stand for generated objects (by their symbol code).
    const int32_t code = obj->Material;
    const int32_t kSingles[] = {68, 69, 71, 72, 88, 98, 110};
    for (int32_t single : kSingles) {
        if (code == single) {
            return true;
        }
    }
    return (code >= 79 && code <= 82) || (code >= 117 && code <= 123) || (code >= 146 && code <= 152) ||
           (code >= 229 && code <= 247);
}

// Check box 6 and the fields it governs, for the state.
void ShowFloatState(HWND dialog) {
    const int state = g_FloatAboveTopographyState;
    HWND box = GetDlgItem(dialog, IDC_FLOAT_ABOVE_TOPOGRAPHY);
    EnableWindow(box, state != -1);
    CheckDlgButton(dialog, IDC_FLOAT_ABOVE_TOPOGRAPHY,
                   state == 1 ? BST_CHECKED : state == 2 ? BST_INDETERMINATE : BST_UNCHECKED);
    const bool typing = state == 0 || state == -1;
    EnableWindow(GetDlgItem(dialog, IDC_LENGTH_FIELD), typing);
    EnableWindow(GetDlgItem(dialog, IDC_DETECTED_LABEL), typing && g_detectedCount > 0);
    EnableWindow(GetDlgItem(dialog, IDC_DETECTED_LIST), typing && g_detectedCount > 0);
}

void FillDetectedList(HWND dialog) {
    ListDetectedElevations(&g_detectedCount, &g_detected);
    HWND list = GetDlgItem(dialog, IDC_DETECTED_LIST);
    if (!list || g_detectedCount <= 0 || !g_detected) {
        return;
    }
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = kValueColumnWidth;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    column.cx = kNameColumnWidth;
    SendMessageA(list, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&column));
    for (int32_t i = 0; i < g_detectedCount; ++i) {
        char text[kMeasureTextSize] = "";
        FormatLength(g_detected[i].elevation, text);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = text;
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = g_detected[i].name;
        SendMessageA(list, LVM_SETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
    }
}

void FreeDetected() {
    std::free(g_detected);
    g_detected = nullptr;
    g_detectedCount = 0;
}

void ToggleFloat(HWND dialog) {
    if (g_FloatAboveTopographyState == -1) {
        return;
    }
    g_FloatAboveTopographyState = g_FloatAboveTopographyState == 1 ? 0 : 1;
    ShowFloatState(dialog);
}

void ShowSelectedDetected(HWND dialog, const NMLISTVIEW* change) {
    HWND list = GetDlgItem(dialog, IDC_DETECTED_LIST);
    const int row = list ? ListView_GetNextItem(list, -1, LVNI_SELECTED) : -1;
    if (!change || row < 0 || row >= g_detectedCount) {
        return;
    }
    SetDialogItemLength(dialog, IDC_LENGTH_FIELD, g_detected[row].elevation, false);
}

} // namespace

INT_PTR CALLBACK WalkthroughElevationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return FieldDialogProc(
        dialog, message, wParam, IDC_LENGTH_FIELD,
        [&](DesignSettings* s) { ShowViewLength(dialog, s, s->WalkthroughElevation); },
        [&](DesignSettings* s) {
            s->WalkthroughElevation = TypedViewLength(dialog, s);
            ApplyCameraToPathPoints(kCameraEyeHeight);
            if (s->NavigationMode == kWalkThroughMode) {
                UpdateBackdropIfShown(0.0f, 0.0f, 0.0f);
            }
        });
}

int ShowWalkthroughElevationDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_WALKTHROUGH_ELEVATION), WalkthroughElevationDlgProc)
               ? 1
               : 0;
}

INT_PTR CALLBACK FlyAroundAltitudeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return FieldDialogProc(
        dialog, message, wParam, IDC_LENGTH_FIELD,
        [&](DesignSettings* s) {
            const bool aerial = s->NavigationMode == kAerialMode;
            SetWindowTextA(dialog, GetLocalizedString(aerial ? "Aerial Altitude" : "Fly-Around Altitude"));
            ShowViewLength(dialog, s, aerial ? s->FlyAroundRadius : s->FlyAroundDistance);
        },
        [&](DesignSettings* s) {
            const float altitude = TypedViewLength(dialog, s);
            if (s->NavigationMode == kFlyAroundMode) {
                s->FlyAroundDistance = altitude;
            } else if (s->NavigationMode == kAerialMode) {
                s->FlyAroundRadius = altitude;
            } else {
                return;
            }
            UpdateBackdropIfShown(0.0f, 0.0f, 0.0f);
        });
}

int ShowFlyAroundAltitudeDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_FLY_AROUND_ALTITUDE), FlyAroundAltitudeDlgProc) ? 1 : 0;
}

int ComputeFloatAboveTopographyState() {
    int state = -1;
    const Document* doc = g_App.currentDocument;
    const Layer* floor = doc ? doc->activeLayer : nullptr;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj && state != 2; obj = obj->Next) {
        if (!IsObjectSelected(obj)) {
            continue;
        }
        const PlanObject* root = GetRootObject(obj);
        if (!root) {
            break;
        }
        if (KeepsOffTopography(obj)) {
            continue;
        }
        if (root->FloatAboveTerrain) {
            state = state == 0 ? 2 : 1;
        } else {
            state = state == 1 ? 2 : 0;
        }
    }
    return state;
}

INT_PTR CALLBACK SetElevationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!CurrentDesignSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == IDC_DETECTED_LIST && header->code == LVN_ITEMCHANGED) {
            ShowSelectedDetected(dialog, reinterpret_cast<const NMLISTVIEW*>(lParam));
        }
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_FLOAT_ABOVE_TOPOGRAPHY && HIWORD(wParam) == BN_CLICKED) {
            ToggleFloat(dialog);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        FreeDetected();
        return FALSE;
    default:
        break;
    }
    return FieldDialogProc(
        dialog, message, wParam, IDC_LENGTH_FIELD,
        [&](DesignSettings*) {
            SetDialogItemLength(dialog, IDC_LENGTH_FIELD, g_PendingElevation, false);
            FillDetectedList(dialog);
            ShowFloatState(dialog);
        },
        [&](DesignSettings*) {
            g_PendingElevation = ParseLengthFromDialogItem(dialog, IDC_LENGTH_FIELD);
            if (g_FloatAboveTopographyState == -1 || g_FloatAboveTopographyState == 2) {
                g_FloatAboveTopographyState = 0;
            }
        });
}

int ShowSetElevationDialog() {
    if (!CurrentDesignSettings()) {
        return 0;
    }
    g_FloatAboveTopographyState = ComputeFloatAboveTopographyState();
    return RunFrameDialog(MAKEINTRESOURCEA(IDD_SET_ELEVATION), SetElevationDlgProc) ? 1 : 0;
}

INT_PTR CALLBACK WorkingElevationDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return FieldDialogProc(
        dialog, message, wParam, IDC_LENGTH_FIELD,
        [&](DesignSettings* s) { SetDialogItemLength(dialog, IDC_LENGTH_FIELD, s->WorkingElevation, false); },
        [&](DesignSettings* s) {
            const float typed = ParseLengthFromDialogItem(dialog, IDC_LENGTH_FIELD);
            if (typed > -kWorkingElevationLimit && typed < kWorkingElevationLimit) {
                s->WorkingElevation = typed;
            }
        });
}

int ShowWorkingElevationDialog() {
    return CurrentDesignSettings() && RunFrameDialog(MAKEINTRESOURCEA(IDD_WORKING_ELEVATION), WorkingElevationDlgProc)
               ? 1
               : 0;
}
