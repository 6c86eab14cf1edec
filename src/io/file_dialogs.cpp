// The shared file dialog record. Each preset rewrites the whole record, so nothing of an earlier
// dialog (its title, flags or hook) carries over to the next one.
#include "io/file_dialogs.h"

#include <commdlg.h>

#include "core/app_state.h"
#include "core/language.h"

namespace {

OPENFILENAMEA g_record;
// The filter is a description followed by an empty pattern: the wildcard initial name picks the
// files listed.
char g_filter[160];
char g_defaultExtension[8];
FileDialogHook g_hook = nullptr;

void Preset(HWND owner, const char* description, const char* extension) {
    g_record = {};
    g_record.lStructSize = sizeof g_record;
    g_record.hwndOwner = owner;
    ZeroMemory(g_filter, sizeof g_filter);
    lstrcpynA(g_filter, GetLocalizedString(description), sizeof g_filter - 2);
    g_record.lpstrFilter = g_filter;
    g_record.nMaxFile = kFileDialogBufferSize;
    g_record.nMaxFileTitle = kFileDialogBufferSize;
    lstrcpynA(g_defaultExtension, extension, sizeof g_defaultExtension);
    g_record.lpstrDefExt = g_defaultExtension;
}

bool Run(bool save, HWND owner, char* path, char* title, DWORD flags) {
    g_record.hwndOwner = owner;
    g_record.lpstrFile = path;
    g_record.lpstrFileTitle = title;
    g_record.Flags = flags;
    if (g_hook) {
        return g_hook(save, &g_record);
    }
    return (save ? GetSaveFileNameA(&g_record) : GetOpenFileNameA(&g_record)) != 0;
}

} // namespace

void PrepareDesignOpenDialog(HWND owner) {
    Preset(owner, "Quarn Casalto (*.QRO, *.QSH, *.QDV)", "QRO");
}

void PrepareDesignSaveDialog(HWND owner) {
    Preset(owner, "Quarn Casalto (*.QRO)", "QRO");
}

void PrepareExchangeOpenDialog(HWND owner) {
    Preset(owner, "Quarn QXF File (*.QXF)", "QXF");
}

bool ChooseOpenFile(HWND owner, char* path, char* title) {
    return Run(false, owner, path, title, OFN_CREATEPROMPT | OFN_HIDEREADONLY);
}

bool ChooseSaveFile(HWND owner, char* path, char* title) {
    return Run(true, owner, path, title, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
}

void RestoreProgramDirectory() {
    if (g_App.programFolder && g_App.programFolder[0]) {
        SetCurrentDirectoryA(g_App.programFolder);
    }
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
    FileDialogHook previous = g_hook;
    g_hook = hook;
    return previous;
}
