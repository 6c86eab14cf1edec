// Crash recovery: finding the recovery files an earlier run left, the Document Recovery dialog
// that lists and reopens them, and the loading of one recovery file into a new design window.
#include "io/recovery_files.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/file_names.h"
#include "io/recovery_files_ids.h"
#include "io/snapshot_files.h"
#include "io/symbol_files.h"
#include "io/undo_ring.h"

namespace {

constexpr WORD kNewDesignCommand = IDM_FILE_NEW;
constexpr int kDocumentColumn = 0, kDateColumn = 1, kStatusColumn = 2;
constexpr char kRecoveryPattern[] = "recovery_*.dat";

// The recovery files of this dialog, in the order the list shows them; the recovery run takes
// them from here, so each row follows its own file even if the folder changes meanwhile.
std::vector<std::string> g_files;

bool RecoveryFolderPath(const char* name, char* out, size_t size) {
    return UserDataFilePath("Recovery", name, out, size);
}

// The names of the recovery files, sorted: the folder search order differs between file systems.
std::vector<std::string> FindRecoveryFiles() {
    std::vector<std::string> names = UserDataFilesMatching("Recovery", kRecoveryPattern);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
    return names;
}

void DeleteRecoveryFiles() {
    for (const std::string& name : FindRecoveryFiles()) {
        char path[MAX_PATH];
        if (RecoveryFolderPath(name.c_str(), path, sizeof path)) {
            DeleteFileA(path);
        }
    }
}

// The date of a file's last change in the user's short date and time, and the path its snapshot
// carries (empty when none). False when the file cannot be opened.
bool ReadRecoveryFileSummary(const char* path, char* date, size_t dateSize, char* designPath,
                             size_t pathSize) {
    designPath[0] = '\0';
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        lstrcpynA(date, GetLocalizedString("Not Available"), (int)dateSize);
        return false;
    }
    FILETIME written = {};
    FILETIME local = {};
    SYSTEMTIME time = {};
    char day[64] = "";
    char clock[64] = "";
    if (GetFileTime(file, nullptr, nullptr, &written) && FileTimeToLocalFileTime(&written, &local) &&
        FileTimeToSystemTime(&local, &time)) {
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, day, sizeof day);
        GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &time, nullptr, clock, sizeof clock);
    }
    snprintf(date, dateSize, "%s %s", day, clock);
    uint8_t length[4] = {};
    DWORD done = 0;
    if (ReadFile(file, length, sizeof length, &done, nullptr) && done == sizeof length) {
        const int32_t n = (int32_t)(((uint32_t)length[0] << 24) | ((uint32_t)length[1] << 16) |
                                    ((uint32_t)length[2] << 8) | length[3]);
        if (n > 0 && n < MAX_PATH && (size_t)n < pathSize &&
            ReadFile(file, designPath, (DWORD)n, &done, nullptr) && done == (DWORD)n) {
            designPath[n] = '\0';
        } else {
            designPath[0] = '\0';
        }
    }
    CloseHandle(file);
    return true;
}

void SetRowStatus(HWND list, int row, const char* status) {
    char text[64];
    lstrcpynA(text, GetLocalizedString(status), sizeof text);
    ListView_SetItemText(list, row, kStatusColumn, text);
    UpdateWindow(list);
}

void AddColumn(HWND list, int index, const char* title, int width) {
    char text[64];
    lstrcpynA(text, GetLocalizedString(title), sizeof text);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = text;
    column.cx = width;
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

void InitRecoveryDialog(HWND dialog) {
    SetWindowTextA(dialog, GetLocalizedString("Document Recovery"));
    SetDlgItemTextA(
        dialog, IDC_RECOVERY_INTRO,
        GetLocalizedString("The program did not properly close during your last session.  Below is a "
                           "list of documents you were working on."));
    SetDlgItemTextA(
        dialog, IDC_RECOVERY_HINT,
        GetLocalizedString("To attempt to recover these documents, click the 'Start Recovery' button."));
    SetDlgItemTextA(dialog, IDOK, GetLocalizedString("&Start Recovery"));
    SetDlgItemTextA(dialog, IDCANCEL, GetLocalizedString("Cancel"));
    HWND list = GetDlgItem(dialog, IDC_RECOVERY_LIST);
    AddColumn(list, kDocumentColumn, "Document", 219);
    AddColumn(list, kDateColumn, "Date Modified", 160);
    AddColumn(list, kStatusColumn, "Status", 100);
    FillRecoveryList(dialog);
    SetForegroundWindow(dialog);
}

// A recovery file that could not be read is kept for the user, under a name that neither the
// next start offers again nor a design of this run overwrites. Returns the path it now has.
std::string KeepUnreadableFile(const std::string& name, const char* path) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char keptName[MAX_PATH];
    snprintf(keptName, sizeof keptName, "unrecovered_%04u%02u%02u_%02u%02u%02u_%s", now.wYear, now.wMonth,
             now.wDay, now.wHour, now.wMinute, now.wSecond, name.c_str());
    char kept[MAX_PATH];
    if (RecoveryFolderPath(keptName, kept, sizeof kept) && MoveFileA(path, kept)) {
        return kept;
    }
    return path;
}

bool OpenNewDesignWindow() {
    Document* before = g_App.currentDocument;
    RunFrameCommand(kNewDesignCommand);
    return g_App.currentDocument && g_App.currentDocument != before && PlanViewWindow();
}

// Gives the recovered design its name and a ring whose base is the state it was recovered in, so
// that its first edit can be undone and a second crash before that edit still finds it.
void SettleRecoveredDesign(HWND designWindow) {
    Document* doc = g_App.currentDocument;
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 0);
    doc->redoCount = 1;
    if (doc->storedName[0]) {
        char title[MAX_PATH];
        FileNameFromPath(doc->storedName, title, sizeof title);
        SetWindowTextA(designWindow, title);
    }
}

void ShowRecoveryOutcome(int loaded, const std::vector<std::string>& kept) {
    std::string text;
    if (loaded > 0 && kept.empty()) {
        text = GetLocalizedString("All documents have been recovered.");
    } else {
        text = GetLocalizedString("Some documents could not be recovered.");
    }
    if (!kept.empty()) {
        text += "\n\n";
        text += GetLocalizedString("The recovery files that could not be read were kept:");
        for (const std::string& path : kept) {
            text += "\n" + path;
        }
    }
    ShowMessageBox(nullptr, text.c_str(), "Document Recovery", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// "Start Recovery": each file in a design window of its own. Returns the dialog's result.
INT_PTR RecoverFiles(HWND dialog) {
    PurgeAllUndoFiles();
    if (!g_App.userDataFolder) {
        return 0;
    }
    HWND list = GetDlgItem(dialog, IDC_RECOVERY_LIST);
    g_App.undoSuspended = 1;
    g_App.openingFileIntoNewWindow = 1;
    g_App.suppressQuickStart = 1;
    int processed = 0, loaded = 0;
    std::vector<std::string> kept;
    std::vector<HWND> recovered;
    for (size_t i = 0; i < g_files.size(); ++i) {
        char path[MAX_PATH];
        if (!RecoveryFolderPath(g_files[i].c_str(), path, sizeof path)) {
            continue;
        }
        SetRowStatus(list, (int)i, "Recovering...");
        if (!OpenNewDesignWindow()) {
            SetRowStatus(list, (int)i, "Recovery Failed");
            kept.push_back(KeepUnreadableFile(g_files[i], path));
            continue;
        }
        if (processed++ == 0) {
            LoadSymbolPrototypes();
        }
        HWND designWindow = GetParent(PlanViewWindow());
        if (LoadRecoveryFile(path)) {
            SettleRecoveredDesign(designWindow);
            recovered.push_back(designWindow);
            SetRowStatus(list, (int)i, "Recovered");
            DeleteFileA(path);
            ++loaded;
        } else {
            SetRowStatus(list, (int)i, "Recovery Failed");
            kept.push_back(KeepUnreadableFile(g_files[i], path));
        }
    }
    g_App.undoSuspended = 0;
    g_App.openingFileIntoNewWindow = 0;
    for (HWND window : recovered) {
        ResetUndoOfWindow(window, 0);
    }
    ShowRecoveryOutcome(loaded, kept);
    return processed > 0 ? 1 : 0;
}

} // namespace

bool HasRecoveryFiles() {
    return !FindRecoveryFiles().empty();
}

void FillRecoveryList(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_RECOVERY_LIST);
    if (!list) {
        return;
    }
    ListView_DeleteAllItems(list);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    if (images) {
        auto picture = static_cast<HBITMAP>(LoadImageA(resources, "DOC_ICON_MINI", IMAGE_BITMAP, 0, 0, 0));
        if (picture) {
            ImageList_Add(images, picture, nullptr);
            DeleteObject(picture);
        }
        // The list view destroys its image list with itself.
        ListView_SetImageList(list, images, LVSIL_SMALL);
    }
    g_files = FindRecoveryFiles();
    long untitled = 1;
    for (size_t i = 0; i < g_files.size(); ++i) {
        char path[MAX_PATH];
        char date[160] = "";
        char designPath[MAX_PATH] = "";
        char document[MAX_PATH] = "";
        if (RecoveryFolderPath(g_files[i].c_str(), path, sizeof path)) {
            ReadRecoveryFileSummary(path, date, sizeof date, designPath, sizeof designPath);
        }
        if (designPath[0]) {
            FileNameFromPath(designPath, document, sizeof document);
        } else {
            snprintf(document, sizeof document, GetLocalizedString("Untitled%ld"), untitled++);
        }
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = (int)i;
        item.pszText = document;
        item.iImage = 0;
        const int row = (int)SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        ListView_SetItemText(list, row, kDateColumn, date);
        char pending[64];
        lstrcpynA(pending, GetLocalizedString("Pending"), sizeof pending);
        ListView_SetItemText(list, row, kStatusColumn, pending);
    }
}

INT_PTR CALLBACK AutoRecoveryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitRecoveryDialog(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
            EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
            EndDialog(dialog, RecoverFiles(dialog));
            g_files.clear();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            PurgeAllUndoFiles();
            DeleteRecoveryFiles();
            g_files.clear();
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

bool LoadRecoveryFile(const char* path) {
    Document* doc = g_App.currentDocument;
    // The new window's zoom belongs to no design: the recovered design keeps the zoom it had.
    if (!doc || !doc->firstLayer || !ReadSnapshotIntoDesign(path, false)) {
        return false;
    }
    RefreshAfterSnapshot(true);
    return true;
}

void DeleteRecoveryCopy(Document* doc) {
    char path[MAX_PATH];
    if (RecoveryFilePath(doc, path, sizeof path)) {
        DeleteFileA(path);
    }
}
