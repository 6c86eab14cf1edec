// Missing and old topography, settled with the user after a design was opened.
#include "building/site/topography_check.h"

#include <cstdio>

#include "building/site/slope_contours.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "io/file_dialogs.h"
#include "io/terrain_grid.h"
#include "io/undo_ring.h"

namespace {

// Settles topography trouble after a design is opened, one case per call of CheckTopographyFile. A
// missing file goes first: the user may choose another, which is loaded and stored as an undo
// step. Otherwise topography of the older form is announced and converted. Each case clears its
// own global mark when done, so the next check moves on and does not ask again.
void OfferMissingFile(Document* doc) {
    RedrawDesignViews();
    char text[1024];
    snprintf(text, sizeof text, "%s%s%s",
             GetLocalizedString("The Topography file associated with this design was not found. The file was either "
                                "deleted or has been moved to a different directory location. Would you like to "
                                "load a new Topography file?"),
             GetLocalizedString("\n\nMissing Topography File: "), g_App.missingTopographyFile);
    const int answer =
        ShowMessageBox(FrameWindow(), text, g_App.programCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    char path[kFileDialogBufferSize];
    char title[kFileDialogBufferSize] = "";
    // The dialog starts from the missing file's path; the copy is cut to the buffer and always
    // ends in a zero.
    lstrcpynA(path, g_App.missingTopographyFile, sizeof path);
    // The dialog opens only after Yes, and cancelling it leaves the design as it is.
    if (answer == IDYES && ChooseTopographyFile(FrameWindow(), path, title)) {
        WaitCursor wait;
        SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
        // An undo state is stored only after a successful load; a failed one just beeps.
        if (LoadTopographyFile(path)) {
            StoreUndoState(GetLocalizedString("Open Topography File"));
        } else {
            MessageBeep(0);
        }
    }
    // Cleared whatever the outcome, so No, a cancelled dialog or a failed load is not asked about
    // again.
    g_App.topographyFileMissing = 0;
}

// The box has only an OK button, so the conversion follows in any case. The caller has already
// checked that doc has settings.
void ConvertOldTopography(Document* doc) {
    ShowMessageBox(FrameWindow(),
                   "Topography from a previous version of Quarn has been detected. Unexpected results may occur, "
                   "see User's Guide for \"Converting Topography From a Previous Version.\"  Any topography slopes "
                   "in the design will be converted to topography contours.",
                   g_App.programCaption, MB_OK | MB_TASKMODAL);
    ConvertOldSlopeLots();
    doc->settings->TopographyChanged = 1;
    g_OldTopographyDesign = 0;
}

} // namespace

bool ChooseTopographyFile(HWND owner, char* path, char* title) {
    PrepareTopographyOpenDialog(owner);
    return RunPreparedFileDialog(false, owner, path, title);
}

void CheckTopographyFile() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    if (g_App.topographyFileMissing) {
        // The two cases exclude each other within one call. The number 0 stands for no old design,
        // and any other must match the open document, so a mark left by another design converts
        // nothing here.
        OfferMissingFile(doc);
    } else if (g_OldTopographyDesign != 0 && g_OldTopographyDesign == doc->documentNumber) {
        ConvertOldTopography(doc);
    }
}
