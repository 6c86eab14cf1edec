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

// Runs two modal dialogs on shared procedures: OrganiserDlgProc works on the document's linked
// list of views, and NameDialogProc edits one name. Renaming in the organiser calls
// ShowViewNameDialog, which leaves the view in g_viewBeingNamed; ViewNameDlgProc and ApplyViewName
// pick it up there, since the dialog is started with a zero parameter. A new name is stored only
// after the check against the other views, and views are deleted only after a Yes.
constexpr int kViewNameLength = kSavedViewNameSize - 1;

// The view being named while "View Name" is open.
SavedView3D* g_viewBeingNamed = nullptr;

// The vector holds the document's own records, not copies; it is empty without a document.
std::vector<SavedView3D*> ViewsInOrder() {
    std::vector<SavedView3D*> views;
    if (g_App.currentDocument) {
        for (SavedView3D* v = g_App.currentDocument->savedViews; v; v = v->Next) {
            views.push_back(v);
        }
    }
    return views;
}

// The view being renamed is skipped by address, so confirming its unchanged name is accepted. The
// comparison heeds case: "Front" and "front" can both exist.
bool AnotherViewNamed(const char* name, const SavedView3D* except) {
    for (SavedView3D* v : ViewsInOrder()) {
        if (v != except && lstrcmpA(v->Name, name) == 0) {
            return true;
        }
    }
    return false;
}

const char* ViewName(const SavedView3D* view) {
    return view->Name;
}

// OK of "View Name": a name another view has keeps the dialog open.
bool ApplyViewName(DesignSettings* s, const char* name) {
    if (AnotherViewNamed(name, g_viewBeingNamed)) {
        InformFromFrame("A saved view already exists with that name. Please type another.");
        return false;
    }
    // The design's current view follows its rename.
    if (lstrcmpA(s->LastViewName, g_viewBeingNamed->Name) == 0) {
        lstrcpynA(s->LastViewName, name, sizeof s->LastViewName);
    }
    // This must come after the LastViewName test above, which needs the old name to tell whether
    // this view is the current one.
    lstrcpynA(g_viewBeingNamed->Name, name, sizeof g_viewBeingNamed->Name);
    return true;
}

// Deletes the views selected, by their places in the list whatever their names; true when the
// user agreed.
bool DeleteSelectedViews(const std::vector<SavedView3D*>& selected) {
    if (selected.empty()) {
        return false;
    }
    if (ShowMessageBox(g_Windows.frameWindow, GetLocalizedString("Are you sure you want to delete the selected views?"),
                       g_App.messageCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) != IDYES) {
        return false;
    }
    for (SavedView3D* view : selected) {
        DeleteSavedView(view);
    }
    return true;
}

} // namespace

INT_PTR CALLBACK ViewNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s || !g_viewBeingNamed) {
        return FALSE;
    }
    return NameDialogProc(dialog, message, wParam, g_viewBeingNamed->Name, kViewNameLength,
                          [s](const char* name) { return ApplyViewName(s, name); });
}

int ShowViewNameDialog(HWND owner, DesignSettings* settings, SavedView3D* view) {
    if (!owner || !settings || !view) {
        return 0;
    }
    // The previous pointer is put back after the modal loop, so a nested call does not disturb an
    // outer one.
    SavedView3D* outer = g_viewBeingNamed;
    g_viewBeingNamed = view;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_VIEW_NAME), owner, ViewNameDlgProc, 0);
    g_viewBeingNamed = outer;
    // DialogBoxParamA gives -1 when the dialog cannot be created; that counts as 0 here, like a
    // cancel.
    return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK SavedViewsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    // The address of the list head and the two link members let the generic organiser walk and
    // relink the views without knowing their type.
    return OrganiserDlgProc(
        dialog, message, wParam, lParam, &g_App.currentDocument->savedViews, &SavedView3D::Prev, &SavedView3D::Next,
        ViewName, [s](HWND organiser, SavedView3D* view) { ShowViewNameDialog(organiser, s, view); },
        [](HWND, const std::vector<SavedView3D*>& selected, size_t) { return DeleteSelectedViews(selected); });
}

// The argument only gates the opening; SavedViewsDlgProc fetches the current design's settings
// itself.
int ShowSavedViewsDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_SAVED_VIEWS), SavedViewsDlgProc) ? 1 : 0;
}
