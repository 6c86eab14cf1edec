// Finding recovery files left by a session that ended without closing its designs.
#include "io/recovery_files.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/document.h"

bool HasRecoveryFiles() {
    if (!g_App.userDataFolder) {
        return false;
    }
    char pattern[MAX_PATH];
    int n = snprintf(pattern, sizeof pattern, "%s\\Recovery\\%s", g_App.userDataFolder, "recovery_*.dat");
    if (n < 0 || n >= static_cast<int>(sizeof pattern)) {
        return false;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

INT_PTR CALLBACK AutoRecoveryDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

void DeleteRecoveryCopy(Document* doc) {
    if (!doc || !g_App.userDataFolder) {
        return;
    }
    char path[MAX_PATH];
    int n = snprintf(path, sizeof path, "%s\\Recovery\\recovery_%ld.dat", g_App.userDataFolder,
                     static_cast<long>(doc->documentNumber));
    if (n > 0 && n < static_cast<int>(sizeof path)) {
        DeleteFileA(path);
    }
}
