// "3D Views", the organiser of the design's saved views, and "View Name", the name of one view.
#include <windows.h>

#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "shell/dialog_pattern.h"
#include "shell/named_list_organiser.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kViewNameLength = kSavedViewNameSize - 1;

// The view being named while "View Name" is open.
SavedView3D* g_viewBeingNamed = nullptr;

std::vector<SavedView3D*> ViewsInOrder() {
    std::vector<SavedView3D*> views;
    if (g_App.currentDocument) {
        for (SavedView3D* v = g_App.currentDocument->savedViews; v; v = v->Next) {
            views.push_back(v);
        }
    }
    return views;
}

// Links the design's views in the order given; the first one heads the list.
void RelinkViews(const std::vector<SavedView3D*>& views) {
    SavedView3D* previous = nullptr;
    for (SavedView3D* v : views) {
        v->Prev = previous;
        v->Next = nullptr;
        if (previous) {
            previous->Next = v;
        }
        previous = v;
    }
    g_App.currentDocument->savedViews = views.empty() ? nullptr : views.front();
}

bool AnotherViewNamed(const char* name, const SavedView3D* except) {
    for (SavedView3D* v : ViewsInOrder()) {
        if (v != except && lstrcmpA(v->Name, name) == 0) {
            return true;
        }
    }
    return false;
}

void FillViewList(HWND dialog) {
    std::vector<const char*> names;
    for (SavedView3D* v : ViewsInOrder()) {
        names.push_back(v->Name);
    }
    FillOrganiserList(dialog, names);
}

void InformFromFrame(const char* text) {
    ShowMessageBox(g_Windows.frameWindow, GetLocalizedString(text), g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

// OK of "View Name": an empty name or one another view has keeps the dialog open.
void ApplyViewName(HWND dialog, DesignSettings* s) {
    char name[kSavedViewNameSize] = "";
    GetDlgItemTextA(dialog, IDC_NAME_FIELD, name, kViewNameLength + 1);
    if (!name[0]) {
        return;
    }
    if (AnotherViewNamed(name, g_viewBeingNamed)) {
        InformFromFrame("A saved view already exists with that name. Please type another.");
        return;
    }
    // The design's current view follows its rename.
    if (lstrcmpA(s->LastViewName, g_viewBeingNamed->Name) == 0) {
        lstrcpynA(s->LastViewName, name, sizeof s->LastViewName);
    }
    lstrcpynA(g_viewBeingNamed->Name, name, sizeof g_viewBeingNamed->Name);
    EndDialog(dialog, 1);
}

void RenameSelectedView(HWND dialog, DesignSettings* s) {
    const std::vector<int> selected = SelectedOrganiserEntries(dialog);
    const std::vector<SavedView3D*> views = ViewsInOrder();
    if (selected.size() != 1 || selected[0] >= static_cast<int>(views.size())) {
        return;
    }
    ShowViewNameDialog(dialog, s, views[selected[0]]);
    FillViewList(dialog);
}

void DeleteSelectedViews(HWND dialog) {
    const std::vector<int> selected = SelectedOrganiserEntries(dialog);
    if (selected.empty()) {
        return;
    }
    if (ShowMessageBox(g_Windows.frameWindow, GetLocalizedString("Are you sure you want to delete the selected views?"),
                       g_App.messageCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) != IDYES) {
        return;
    }
    // The entries are the views at those places of the list, whatever their names.
    const std::vector<SavedView3D*> views = ViewsInOrder();
    for (int index : selected) {
        if (index < static_cast<int>(views.size())) {
            DeleteSavedView(views[index]);
        }
    }
    FillViewList(dialog);
}

} // namespace

INT_PTR CALLBACK ViewNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !g_viewBeingNamed) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        SendDlgItemMessageA(dialog, IDC_NAME_FIELD, EM_LIMITTEXT, kViewNameLength, 0);
        SetDlgItemTextA(dialog, IDC_NAME_FIELD, g_viewBeingNamed->Name);
        FocusField(dialog, IDC_NAME_FIELD);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            ApplyViewName(dialog, s);
            return TRUE;
        }
        return EndOnOkOrCancel(dialog, wParam, [] {});
    default:
        return FALSE;
    }
}

int ShowViewNameDialog(HWND owner, DesignSettings* settings, SavedView3D* view) {
    if (!owner || !settings || !view) {
        return 0;
    }
    SavedView3D* outer = g_viewBeingNamed;
    g_viewBeingNamed = view;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_VIEW_NAME), owner, ViewNameDlgProc, 0);
    g_viewBeingNamed = outer;
    return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK SavedViewsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        FillViewList(dialog);
        return TRUE;
    case WM_VSCROLL:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_ORGANISER_ARROWS) {
            std::vector<SavedView3D*> views = ViewsInOrder();
            std::vector<int> moved;
            if (MoveSelectedEntries(dialog, LOWORD(wParam), &views, &moved)) {
                RelinkViews(views);
                FillViewList(dialog);
                SelectOrganiserEntries(dialog, moved);
            }
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ORGANISER_RENAME:
            RenameSelectedView(dialog, s);
            return TRUE;
        case IDC_ORGANISER_DELETE:
            DeleteSelectedViews(dialog);
            return TRUE;
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, 1);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

int ShowSavedViewsDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc) ? 1 : 0;
}
