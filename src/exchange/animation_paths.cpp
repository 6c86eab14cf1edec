// The export command around the frame walk: the settings, the file, the walk and the player.
#include "exchange/animation_paths.h"

#include <windows.h>

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/animation_dialogs.h"
#include "exchange/avi_export.h"
#include "exchange/avi_header_compaction.h"
#include "io/file_dialogs.h"

namespace {

// Runs the export as a chain of steps, each of which can end it with 0: the settings dialog, the
// file choice, the preparation of the video and the frame walk. The finished file then gets its
// header compacted and, on request, is handed to the player. The path lives in a local buffer that
// the later steps read, so it must be settled before the video is prepared.
constexpr const char* kVideoPlayerFile = "VideoPlayer.exe";
constexpr int kFileBufferSize = 512;

Document* CurrentDocument() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc : nullptr;
}

bool ChooseAnimationSaveFile(HWND owner, char* file) {
    OPENFILENAMEA* record = SharedFileDialogRecord();
    static char filter[64];
    // The dialog reads the filter as strings up to a double null. The copy takes at most 61
    // characters and a null, so two zero bytes remain at the end even for a long translation.
    memset(filter, 0, sizeof filter);
    // One label and an empty pattern: the label names the type, the default extension adds it.
    lstrcpynA(filter, GetLocalizedString("AVI Files (*.avi)"), sizeof filter - 2);
    static char title[kFileBufferSize];
    title[0] = '\0';
    record->hwndOwner = owner;
    record->lpstrFilter = filter;
    record->nFilterIndex = 1;
    record->lpstrInitialDir = nullptr;
    record->lpstrTitle = GetLocalizedString("Export Animation Video");
    record->lpstrDefExt = "avi";
    record->lpfnHook = nullptr;
    record->lpTemplateName = nullptr;
    record->Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    return RunPreparedFileDialog(true, owner, file, title);
}

void PlayExportedVideo(const char* file) {
    char command[MAX_PATH * 2 + 16];
    snprintf(command, sizeof command, "%s\\%s /R \"%s\"", g_App.programFolder, kVideoPlayerFile, file);
    // WinExec reports success with a value above 31.
    if (WinExec(command, SW_SHOWNORMAL) < 32) {
        ShowMessageBox(FrameWindow(),
                       GetLocalizedString("An error occurred while attempting to play the animation video.  Please "
                                          "make sure your software was properly installed and enough memory is "
                                          "available."),
                       GetLocalizedString("Video Player Cannot Open"), MB_OK | MB_TASKMODAL);
    }
}

} // namespace

int ExportAnimationVideo() {
    if (!FrameWindow() || !View3DWindow() || !g_App.programFolder || !g_App.userDataFolder || !CurrentDocument()) {
        return 0;
    }
    if (!ShowAnimationExportDialog()) {
        return 0;
    }
    char* file = AnimationChosenFile();
    char chosen[kFileBufferSize];
    // The dialog works on a copy, so a cancelled choice leaves the text behind `file` as it was.
    lstrcpynA(chosen, file, sizeof chosen);
    if (!ChooseAnimationSaveFile(FrameWindow(), chosen) || !PrepareAviExport(chosen)) {
        return 0;
    }
    if (!RenderAnimationFrames(true, false)) {
        CloseAviExport(false); // when the walk never opened the streams
        return 0;
    }
    // The walk has already closed the streams when it returns true, so the file can be rewritten
    // here.
    CompactAviMoviHeader(chosen);
    if (g_PlayAfterExport) {
        PlayExportedVideo(chosen);
    }
    return 1;
}
