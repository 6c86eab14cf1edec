// Naming an object from its menu: its name, and a workshop object's energy description.
#include "plan/dialogs/object_name_dialogs.h"

#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/plan_object.h"
#include "core/win32/dialog_placement.h"
#include "io/undo_ring.h"
#include "plan/dialogs/object_name_dialog_ids.h"

namespace {

constexpr int kNameLength = 255;
constexpr int kInformationNameLength = 254;
constexpr int kDescriptionLength = 512;

// The object being named while a dialog is open.
PlanObject* g_objectBeingNamed = nullptr;

// The described fixtures keep their symbol code as their kind.
constexpr int16_t kCeilingFanSymbol = 88, kWaterHeaterSymbol = 98, kFurnaceSymbol = 121,
                  kAirConditionerSymbol = 122, kHeatPumpSymbol = 123;

const char* CaptionOfKind(int16_t kind) {
    switch (kind) {
    case ObjectKind::LibraryObject:
    case ObjectKind::Group: return "Vextor Object Name";
    case ObjectKind::Door: return "Custom Door Name";
    case ObjectKind::Window: return "Custom Window Name";
    case ObjectKind::Accessory: return "Accessory Name";
    case kCeilingFanSymbol: return "Ceiling Fan Description";
    case kWaterHeaterSymbol: return "Water Heater Description";
    case kFurnaceSymbol: return "Furnace Description";
    case kAirConditionerSymbol: return "Air Conditioner Description";
    case kHeatPumpSymbol: return "Heat Pump Description";
    default: return nullptr;
    }
}

std::string FieldText(HWND dialog, int item, int most) {
    std::string text(most + 1, '\0');
    GetDlgItemTextA(dialog, item, &text[0], most + 1);
    text.resize(lstrlenA(text.c_str()));
    return text;
}

// Replaces an owned text; an empty text leaves the field null. A failed copy leaves it null too.
void SetOwnedText(char** field, const std::string& text) {
    FreeRecord(*field);
    *field = text.empty() ? nullptr : CopyPaddedText(text.c_str(), "PlanObject.Text");
}

void OpenNameDialog(HWND dialog) {
    CentreOnScreen(dialog);
    LocaliseDialog(dialog);
}

INT_PTR RunNameDialog(LPCSTR name, DLGPROC proc, PlanObject* obj) {
    PlanObject* outer = g_objectBeingNamed;
    g_objectBeingNamed = obj;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result = DialogBoxParamA(resources, name, FrameWindow(), proc, 0);
    g_objectBeingNamed = outer;
    return result == 1 ? 1 : 0;
}

} // namespace

const char* ObjectNameCaption(const PlanObject* obj) {
    if (!obj) {
        return nullptr;
    }
    // A fixture's description is kept on the part it carries; the fixture names it.
    const char* caption = CaptionOfKind(obj->Kind);
    return caption || !obj->Parent ? caption : CaptionOfKind(obj->Parent->Kind);
}

INT_PTR CALLBACK ObjectNameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    PlanObject* obj = g_objectBeingNamed;
    if (!obj || !g_App.currentDocument) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenNameDialog(dialog);
        if (const char* caption = ObjectNameCaption(obj)) {
            SetWindowTextA(dialog, GetLocalizedString(caption));
        }
        SendDlgItemMessageA(dialog, IDC_OBJECT_NAME, EM_LIMITTEXT, kNameLength, 0);
        SetDlgItemTextA(dialog, IDC_OBJECT_NAME, obj->Text1 ? obj->Text1 : "");
        FocusField(dialog, IDC_OBJECT_NAME);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // An empty entry keeps the name the object had.
            const std::string name = FieldText(dialog, IDC_OBJECT_NAME, kNameLength);
            if (!name.empty()) {
                SetOwnedText(&obj->Text1, name);
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int ShowObjectNameDialog(DesignSettings* settings, PlanObject* obj) {
    if (!settings || !obj) {
        return 0;
    }
    return static_cast<int>(RunNameDialog(MAKEINTRESOURCEA(IDD_OBJECT_NAME), ObjectNameDialogProc, obj));
}

INT_PTR CALLBACK ObjectInformationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    PlanObject* obj = g_objectBeingNamed;
    if (!obj || !g_App.currentDocument) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenNameDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_OBJECT_NAME, EM_LIMITTEXT, kInformationNameLength, 0);
        SendDlgItemMessageA(dialog, IDC_OBJECT_DESCRIPTION, EM_LIMITTEXT, kDescriptionLength, 0);
        SetDlgItemTextA(dialog, IDC_OBJECT_NAME, obj->Text1 ? obj->Text1 : "");
        SetDlgItemTextA(dialog, IDC_OBJECT_DESCRIPTION, obj->Text2 ? obj->Text2 : "");
        FocusField(dialog, IDC_OBJECT_NAME);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // Here an emptied field removes its text: the workshop object says nothing then.
            SetOwnedText(&obj->Text1, FieldText(dialog, IDC_OBJECT_NAME, kInformationNameLength));
            SetOwnedText(&obj->Text2, FieldText(dialog, IDC_OBJECT_DESCRIPTION, kDescriptionLength));
            StoreUndoState(GetLocalizedString("Object Information"));
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int ShowObjectInformationDialog(DesignSettings*, PlanObject* obj) {
    if (!obj || !g_App.currentDocument) {
        return 0;
    }
    return static_cast<int>(RunNameDialog(MAKEINTRESOURCEA(IDD_OBJECT_INFORMATION), ObjectInformationDialogProc, obj));
}
