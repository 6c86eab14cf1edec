// The batch conversion of object files: the folder choice, the options dialog, the walk over the
// tree and the run's log and messages.
#include "workshop/library/batch_conversion.h"

#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/search_progress.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/material_store.h"
#include "workshop/model/selection.h"
#include "workshop/output/object_previews.h"
#include "workshop/output/profile_mode.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

// Runs one command over a folder tree of object files: either each object is saved in a chosen
// version and given its side files, or the objects with custom textures are deleted.
// BatchConvertObjects asks for the folder and the options, resets the counters and starts the
// matching walk. Both walks load one object after another into the frame's active design through
// OpenObjectForBatch, and EndBatchRun leaves an empty design behind. The choices and the run's
// counters and log are shared here, so the log has to be closed before the counters are replaced.
BatchOptions g_BatchOptions;
BatchCounters g_BatchRun;

namespace {

constexpr int kDeleteCustomButton = 99;
constexpr int kCreatePreview = 100;
constexpr int kFirstAngleControl = 101;
constexpr int kLookingUp = 102;
constexpr int kLookingDown = 103;
constexpr int kLookingRight = 105;
constexpr int kLookingLeft = 106;
constexpr int kLastAngleControl = 107;
constexpr int kSmallPreviewButton = 110;
constexpr int kLargePreviewButton = 111;
constexpr int kCreateProfile = 112;
constexpr int kVersionGroup = 119;
constexpr int kFirstVersionButton = 120;
constexpr int kLastVersionButton = 124;
constexpr int kCreateInfo = 200;
constexpr int kCreateObject = 300;
// The version buttons run parallel to the versions: button 120 stands for 10000, 122 for 10002 and
// 124 for 10004. A new version needs a button at the end of the row and a higher kNewestVersion.
constexpr int32_t kFirstVersion = 10000;
constexpr int32_t kNewestVersion = 10004;
constexpr int kSubdivisionsForBatch = 4;

// One entry of a folder listing.
struct FolderEntry {
    std::string name;
    bool folder;
};

// The folder's entries in the order the file system lists them, without "." and ".." and without
// reparse points (a link back up the tree would make the walk endless). Taken whole before any of
// them is worked on, so that the side files a conversion writes are not met again.
std::vector<FolderEntry> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    // A folder that cannot be read gives the same empty list as one with nothing in it.
    if (search == INVALID_HANDLE_VALUE) {
        return entries;
    }
    do {
        if (strcmp(found.cFileName, ".") == 0 || strcmp(found.cFileName, "..") == 0 ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            continue;
        }
        entries.push_back({found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return entries;
}

// Expects room for MAX_PATH characters in the path. False means that the user cancelled or that
// the choice has no path in the file system.
bool SystemFolderBrowser(HWND owner, const char* title, char* path) {
    char displayName[MAX_PATH] = "";
    BROWSEINFOA info = {};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&info);
    if (!chosen) {
        return false;
    }
    const bool picked = SHGetPathFromIDListA(chosen, path) != FALSE;
    // The shell hands the item list over to its caller, who has to free it whether or not a path
    // came out of it.
    ILFree(chosen);
    return picked;
}

BatchFolderBrowser g_browser = SystemFolderBrowser;

// Without an open log this does nothing, so a run whose log could not be created goes on
// unchanged.
void Log(const char* label, const std::string& path) {
    if (g_BatchRun.log) {
        fprintf(g_BatchRun.log, "%s%s\n", label, path.c_str());
    }
}

void CloseLog() {
    if (g_BatchRun.log) {
        fclose(g_BatchRun.log);
        // Cleared so that a second call does nothing; a run calls this both before it opens its
        // log and at its end.
        g_BatchRun.log = nullptr;
    }
}

// Takes one keyboard message from the queue: true when it was an Escape press.
bool TakeEscapePress() {
    MSG key;
    // Does not wait for a key. A message other than an Escape press is removed as well, one for
    // each call.
    return PeekMessageA(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) &&
           (key.message == WM_KEYDOWN || key.message == WM_SYSKEYDOWN) && key.wParam == VK_ESCAPE;
}

// The progress window shows the object about to be opened and how many came before it. Shown
// again for each object, since the 2D profile's generation takes the same window over.
bool ShowBatchProgress(const std::string& path) {
    ShowSearchProgress(true);
    const std::string text = std::string(GetLocalizedString("Converting: ")) + path;
    SetSearchProgressText(text.c_str(), true);
    // The range is kept at 1 or more, even when no objects were counted.
    bool escape = StartSearchProgress(g_BatchRun.filesTotal > 0 ? g_BatchRun.filesTotal : 1);
    if (g_BatchRun.filesTried > 0) {
        // The step comes first in the expression, so the bar moves even when Escape was already
        // seen. With 10 objects and 3 behind it, the bar is set up for 10 and moved by 3.
        escape = StepSearchProgressBy(g_BatchRun.filesTried) || escape;
    }
    return escape;
}

// The file's name without its folder and without its last four characters.
std::string ObjectBaseName(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "chair.qob" gives "chair"; a name of four characters or fewer is kept whole.
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

// The side file of an object file with its last three characters replaced.
std::string WithLastThree(const std::string& path, const char* last) {
    // Needs a path of at least three characters, which holds for names that passed
    // IsObjectFileName. "chair.QOB" with "QPV" gives "chair.QPV".
    return path.substr(0, path.size() - 3) + last;
}

// Converts one object file as the options ask. A file that cannot be opened, or any file the
// options ask for that cannot be written, marks the run failed; only an object whose every asked
// file was written counts as converted, and only what was written is logged.
void ConvertObjectFile(const std::string& path) {
    // Counted before the file is opened, so that files that fail to open are included and the
    // progress bar moves past them.
    g_BatchRun.filesTried++;
    if (!OpenObjectForBatch(path.c_str(), true)) {
        g_BatchRun.failed = true;
        return;
    }
    const BatchOptions& o = g_BatchOptions;
    bool done = false;
    bool complete = true;
    bool logged = false;
    // Saving is needed only for an older version than the loaded one, or to store a new profile:
    // with target 10002 an object of version 10004 is saved, one of 10001 is left as it is. If
    // nothing else was asked for, such an object counts neither as converted nor as failed.
    if (o.createObject && (o.targetVersion < g_ObjectFiles.lastLoadedVersion || o.createProfile)) {
        if (o.createProfile) {
            GenerateProfile();
        }
        const int32_t kept = g_ObjectFiles.writeVersion;
        g_ObjectFiles.writeVersion = o.targetVersion;
        const bool written = SaveObjectFile(path.c_str(), false);
        // The write version is shared with other saves, so it is put back whether or not this one
        // succeeded.
        g_ObjectFiles.writeVersion = kept;
        if (written) {
            Log("File Version Converted: ", path);
            logged = true;
        }
        complete = written;
        done = true;
    }
    // The name, description and keywords a user gave the object stay; its file's name stands in
    // only for a name or description it never had.
    const ObjectInfoTexts given = ReadObjectInfoTexts(SideFilePath(path.c_str(), ".qod").c_str());
    if (DesignSettings* s = CurrentSettings()) {
        const std::string base = ObjectBaseName(path);
        // The format argument keeps a percent sign in a name from being read as a format, and a
        // text too long for its field is cut and still terminated.
        snprintf(s->objectName, sizeof s->objectName, "%s", (given.name.empty() ? base : given.name).c_str());
        snprintf(s->objectDescription, sizeof s->objectDescription, "%s",
                 (given.description.empty() ? base : given.description).c_str());
    }
    // Points into the texts read above, which live to the end of the function and so outlast both
    // writes below.
    const char* keywords = given.keywords.c_str();
    if (o.createPreview) {
        // The shot is left as it is: the next object replaces the design. The information file
        // is the next step's, so each line of the log stands for the file it names.
        SetUpPreviewShot();
        const bool written = WriteObjectSideFiles(path.c_str(), true, false, keywords);
        if (written) {
            Log("Preview Created For: ", path);
            logged = true;
        }
        // The earlier result is kept in the expression, so a preview that was written does not
        // hide an object that was not.
        complete = written && complete;
        done = true;
    }
    if (o.createInfo) {
        const bool written = WriteObjectSideFiles(path.c_str(), false, true, keywords);
        if (written) {
            Log("Info File Created For: ", path);
            logged = true;
        }
        complete = written && complete;
        done = true;
    }
    if (done) {
        // The blank line closes the group of entries of one object; an object with no entry gets
        // none.
        if (g_BatchRun.log && logged) {
            fputs("\n", g_BatchRun.log);
        }
        if (complete) {
            g_BatchRun.filesDone++;
        } else {
            g_BatchRun.failed = true;
        }
    }
}

// Closes the design without its question (nothing of a converted object is left unsaved) and
// opens a new, empty one in its place. The frame is not repainted for the empty design: each
// caller repaints it once the design is filled, so the user sees one object follow the other.
void OpenEmptyDesignQuietly(HWND frame) {
    // The former value is restored afterwards, so a call made while the frame is already closing
    // does not end that state.
    const bool quiet = g_Frame.ClosingInProgress;
    g_Frame.ClosingInProgress = true;
    if (ActiveDesignWindow()) {
        // Sent, not posted: the close is handled before the next line puts the flag back.
        SendMessageA(frame, WM_COMMAND, IDM_WS_CLOSE, 0);
    }
    g_Frame.ClosingInProgress = quiet;
    FreeRenderMeshes();
    // As the frame does after its command 2.
    if (CreateDesign(frame, false)) {
        UpdateObjectPanes(1);
        g_Frame.panesNeedRefresh = true;
    }
}

void RedrawFrame(HWND frame) {
    // Painted at once, because the walk does not return to the frame's message loop between one
    // object and the next.
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void ShowRunMessage(const char* format, int32_t count) {
    char text[256];
    // The text is translated before the number is put in, so a translation has to keep exactly one
    // %d.
    snprintf(text, sizeof text, GetLocalizedString(format), static_cast<int>(count));
    ShowMessageBox(g_Workshop.frameWindow, text, g_Workshop.AppCaption, MB_OK);
}

void EnableRange(HWND dialog, int first, int last, bool enable) {
    for (int id = first; id <= last; id++) {
        // Ids without a control are passed over, so a range may have gaps.
        if (HWND item = GetDlgItem(dialog, id)) {
            EnableWindow(item, enable);
        }
    }
}

void EnablePreviewControls(HWND dialog) {
    // Reads the box itself, so the same call serves the dialog's start and each click on the box.
    const bool on = IsDlgButtonChecked(dialog, kCreatePreview) == BST_CHECKED;
    EnableRange(dialog, kFirstAngleControl, kLastAngleControl, on);
    EnableRange(dialog, kSmallPreviewButton, kLargePreviewButton, on);
}

void EnableObjectControls(HWND dialog) {
    const bool on = IsDlgButtonChecked(dialog, kCreateObject) == BST_CHECKED;
    EnableRange(dialog, kVersionGroup, kLastVersionButton, on);
    EnableRange(dialog, kCreateProfile, kCreateProfile, on);
}

bool Checked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void ReadBatchOptions(HWND dialog) {
    BatchOptions& o = g_BatchOptions;
    o.createPreview = Checked(dialog, kCreatePreview);
    o.createInfo = Checked(dialog, kCreateInfo);
    o.createObject = Checked(dialog, kCreateObject);
    o.createProfile = Checked(dialog, kCreateProfile);
    // The three shot choices are read from the opposite button: with neither button of a pair
    // checked, the preview is small and looks down and to the right.
    g_PreviewShot.smallPreview = !Checked(dialog, kLargePreviewButton);
    g_PreviewShot.lookingDown = !Checked(dialog, kLookingUp);
    g_PreviewShot.lookingRight = !Checked(dialog, kLookingLeft);
    // Stays in force when no version button is checked; otherwise button 121, for example, gives
    // 10001.
    o.targetVersion = kNewestVersion;
    for (int id = kLastVersionButton; id >= kFirstVersionButton; id--) {
        if (Checked(dialog, id)) {
            o.targetVersion = kFirstVersion + (id - kFirstVersionButton);
        }
    }
}

} // namespace

void SetBatchFolderBrowser(BatchFolderBrowser browser) {
    // Null brings the system's folder dialog back.
    g_browser = browser ? browser : SystemFolderBrowser;
}

bool IsObjectFileName(const char* name) {
    const size_t length = name ? strlen(name) : 0;
    // Case does not matter. Requiring more than four characters leaves something of the name after
    // ObjectBaseName cuts off the last four; a null name counts as empty and is refused.
    return length > 4 && _stricmp(name + length - 3, "QOB") == 0;
}

bool FolderHasObjectFiles(const char* folder) {
    const std::vector<FolderEntry> entries = ListFolder(folder);
    // The folder's own files are looked at before any subfolder, so the search goes deeper only
    // when this level has no object, and it ends at the first one found.
    for (const FolderEntry& e : entries) {
        if (!e.folder && IsObjectFileName(e.name.c_str())) {
            return true;
        }
    }
    for (const FolderEntry& e : entries) {
        if (e.folder && FolderHasObjectFiles((std::string(folder) + "\\" + e.name).c_str())) {
            return true;
        }
    }
    return false;
}

// Uses the same listing and name test as ConvertObjectFolder, so the progress total matches the
// files that walk will try.
int32_t CountObjectFiles(const char* folder) {
    int32_t count = 0;
    for (const FolderEntry& e : ListFolder(folder)) {
        if (e.folder) {
            count += CountObjectFiles((std::string(folder) + "\\" + e.name).c_str());
        } else if (IsObjectFileName(e.name.c_str())) {
            count++;
        }
    }
    return count;
}

bool ConvertObjectFolder(const char* folder) {
    const std::vector<FolderEntry> entries = ListFolder(folder);
    for (const FolderEntry& e : entries) {
        const std::string path = std::string(folder) + "\\" + e.name;
        bool escape = false;
        if (e.folder) {
            ConvertObjectFolder(path.c_str());
            if (TakeEscapePress()) {
                break;
            }
        } else if (IsObjectFileName(e.name.c_str())) {
            // An Escape noticed here takes effect only after the conversion below, so the object
            // just announced is still finished.
            escape = ShowBatchProgress(path);
            ConvertObjectFile(path);
        }
        if (TakeEscapePress() || escape) {
            break;
        }
    }
    // Tells whether the folder had entries, not whether they were converted; the outcome is in
    // g_BatchRun.
    return !entries.empty();
}

void DeleteCustomMaterialObjects(const char* folder) {
    for (const FolderEntry& e : ListFolder(folder)) {
        const std::string path = std::string(folder) + "\\" + e.name;
        if (e.folder) {
            DeleteCustomMaterialObjects(path.c_str());
            continue;
        }
        if (!IsObjectFileName(e.name.c_str())) {
            continue;
        }
        // Reset for each object, or the flag raised by one with a custom texture would condemn the
        // ones after it.
        g_CustomTextureRead = false;
        // The flag counts only after a successful open, so a file that could not be loaded is
        // kept.
        if (OpenObjectForBatch(path.c_str(), true) && g_CustomTextureRead) {
            DeleteFileA(path.c_str());
            DeleteFileA(WithLastThree(path, "QPV").c_str());
            DeleteFileA(WithLastThree(path, "QOD").c_str());
            // Counts objects and not files: one deleted together with its two side files adds 1.
            g_BatchRun.filesDone++;
        }
    }
}

bool OpenObjectForBatch(const char* path, bool fastView) {
    HWND frame = g_Workshop.frameWindow;
    OpenEmptyDesignQuietly(frame);
    // Read only now, since the call above has replaced the design and a pointer taken before it
    // would belong to the closed one.
    Document* doc = CurrentDocument;
    if (!doc || !ActiveDesignWindow()) {
        return false;
    }
    SetDocumentPath(doc, nullptr);
    if (!LoadObjectFile(path)) {
        // The empty design was opened without a repaint, so the frame is brought up to date before
        // the message appears over it.
        RedrawFrame(frame);
        ShowMessageBox(frame, "Error opening file!", path, MB_OK | MB_ICONWARNING);
        return false;
    }
    DesignSettings* s = CurrentSettings();
    if (fastView && s) {
        SendMessageA(frame, WM_COMMAND, IDM_WS_2D_TOOLS, 0);
        SendMessageA(frame, WM_COMMAND, IDM_WS_WIREFRAME, 0);
        // Only ever raises the value: 2 becomes 4, while 8 stays 8.
        if (s->curveSmoothness2D < kSubdivisionsForBatch) {
            s->curveSmoothness2D = kSubdivisionsForBatch;
        }
    }
    RedrawDesign();
    LayoutPanes();
    // Everything is selected just for the fit command and deselected right after it, so the object
    // is left without a selection.
    SelectAllShapes(doc->FirstLayer, kSelect, false);
    SendMessageA(frame, WM_COMMAND, IDM_WS_FIT_VIEW, 0);
    SelectAllShapes(doc->FirstLayer, kDeselect, false);
    RebuildLayerMenus();
    RedrawFrame(frame);
    return true;
}

// Puts an empty design in place of the last object, so the run does not leave that object open.
// The frame is painted last, because OpenEmptyDesignQuietly leaves this to its caller.
void EndBatchRun() {
    HWND frame = g_Workshop.frameWindow;
    OpenEmptyDesignQuietly(frame);
    RedrawDesign();
    LayoutPanes();
    RebuildLayerMenus();
    ResetUndoRing();
    RebuildLayerMenus();
    RedrawFrame(frame);
}

INT_PTR CALLBACK BatchOptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const BatchOptions& o = g_BatchOptions;
        CheckDlgButton(dialog, kCreatePreview, o.createPreview ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, kCreateInfo, o.createInfo ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, kCreateObject, o.createObject ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, kCreateProfile, o.createProfile ? BST_CHECKED : BST_UNCHECKED);
        // Size and angles live in g_PreviewShot, which BatchConvertObjects does not clear, so the
        // dialog shows the last choice again while its check boxes start empty.
        CheckDialogRadio(dialog, g_PreviewShot.smallPreview ? kSmallPreviewButton : kLargePreviewButton,
                         kSmallPreviewButton, kLargePreviewButton);
        CheckDialogRadio(dialog, g_PreviewShot.lookingDown ? kLookingDown : kLookingUp, kLookingUp, kLookingDown);
        CheckDialogRadio(dialog, g_PreviewShot.lookingRight ? kLookingRight : kLookingLeft, kLookingRight,
                         kLookingLeft);
        int version = kFirstVersionButton + (o.targetVersion - kFirstVersion);
        // A target version outside the known ones selects the newest: 0 would give button -9880
        // and becomes 124.
        if (version < kFirstVersionButton || version > kLastVersionButton) {
            version = kLastVersionButton;
        }
        CheckDialogRadio(dialog, version, kFirstVersionButton, kLastVersionButton);
        // Both calls read the check boxes, so they have to follow the lines that set them.
        EnablePreviewControls(dialog);
        EnableObjectControls(dialog);
        return TRUE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kCreatePreview:
            EnablePreviewControls(dialog);
            return TRUE;
        case kCreateObject:
            EnableObjectControls(dialog);
            return TRUE;
        case kDeleteCustomButton: {
            BatchOptions& o = g_BatchOptions;
            o.deleteCustomMaterialObjects = true;
            // BatchConvertObjects looks at the creation options first, so they must be off for the
            // deletion to run. IDOK then passes this button off as an accepted dialog.
            o.createPreview = o.createObject = o.createInfo = o.createProfile = false;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        case IDOK:
            ReadBatchOptions(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

bool ShowBatchOptions() {
    HINSTANCE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    // Anything but IDOK counts as cancelled, including a dialog that could not be created.
    return DialogBoxParamA(resources, "BATCH_CONVERT", g_Workshop.frameWindow, BatchOptionsDlgProc, 0) == IDOK;
}

void BatchConvertObjects() {
    HWND frame = g_Workshop.frameWindow;
    if (!frame || !g_App.programFolder || !g_Workshop.WorkshopDataFolder) {
        return;
    }
    char folder[MAX_PATH] = "";
    // Asks again until the chosen tree holds an object file or the user cancels the browser.
    for (;;) {
        folder[0] = '\0';
        if (!g_browser(frame,
                       GetLocalizedString("Choose a folder from below containing object files for the batch convert."),
                       folder)) {
            return;
        }
        if (FolderHasObjectFiles(folder)) {
            break;
        }
        ShowMessageBox(frame, "No Vextor object files (.QOB) were found in this directory.", g_Workshop.AppCaption,
                       MB_OK);
    }
    BatchOptions& o = g_BatchOptions;
    // Cleared before the dialog, whose OK button does not touch the deletion option: one left on
    // from an earlier run would otherwise still be set.
    o.createPreview = o.createInfo = o.createObject = o.createProfile = false;
    o.deleteCustomMaterialObjects = false;
    if (!ShowBatchOptions()) {
        return;
    }
    CloseLog();
    const std::string logPath = std::string(g_Workshop.WorkshopDataFolder) + "\\BatchConvertLog.txt";
    // Replaces the log of the run before. A null result is accepted, as the writing and closing
    // steps test for it.
    FILE* log = fopen(logPath.c_str(), "w+t");
    if (o.createPreview || o.createObject || o.createInfo) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        // The whole record is replaced, so the log and the total can be stored only after this
        // line.
        g_BatchRun = BatchCounters();
        g_BatchRun.log = log;
        g_BatchRun.filesTotal = CountObjectFiles(folder);
        ConvertObjectFolder(folder);
        ShowSearchProgress(false);
        EndBatchRun();
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        if (g_BatchRun.filesTried > 0) {
            // One failure is enough to show this message in place of the count, even if other
            // objects were converted.
            if (g_BatchRun.failed) {
                ShowMessageBox(frame, "One or more Vextor objects could not be converted.", g_Workshop.AppCaption,
                               MB_OK);
            } else {
                ShowRunMessage("%d Vextor objects converted.", g_BatchRun.filesDone);
            }
        }
    } else if (o.deleteCustomMaterialObjects) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        g_BatchRun = BatchCounters();
        g_BatchRun.log = log;
        DeleteCustomMaterialObjects(folder);
        EndBatchRun();
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        ShowRunMessage("%d Vextor objects deleted.", g_BatchRun.filesDone);
    } else {
        // OK was pressed with no box checked. The log is handed over all the same, so that
        // CloseLog below closes it.
        g_BatchRun.log = log;
    }
    CloseLog();
}

} // namespace workshop
