// The shared file dialog record. Each preset rewrites the whole record, so nothing of an earlier
// dialog (its title, flags or hook) carries over to the next one.
#include "io/file_dialogs.h"

#include <string>

#include <commdlg.h>

#include "core/app/app_state.h"
#include "core/base/language.h"

namespace {

// Runs the Windows open and save dialogs from one static record that presets fill and choosers
// then use. A preset has to come first, because the choosers leave the structure size and buffer
// limits as they find them and set the owner, buffers, flags and sometimes the filter and title.
// The record points into static text buffers, which keep the texts alive between the two calls
// until a later call rewrites them. ChooseFileToOpen works on a local record instead and shares
// only the hook.
OPENFILENAMEA g_record;
// The filter is one entry: the description and the wildcard list of its files. The callers give
// the same list as the initial name, which picks the files listed on Windows; the dialogs under
// Wine list every file of the folder for an empty pattern, so the pattern carries the list too.
char g_filter[160];
char g_defaultExtension[8];
FileDialogHook g_hook = nullptr;

char g_title[128];

// Windows reads a filter as NUL-separated pairs closed by one extra NUL. Clearing all 160 bytes
// and keeping the copies within the first 158 preserves that ending even when a text is cut. A
// 17-character description puts its pattern at offset 18.
void SetFilter(const char* description, const char* pattern) {
    ZeroMemory(g_filter, sizeof g_filter);
    const int room = (int)sizeof g_filter - 2;
    // Half the room caps the description at 78 characters, so a long translation cannot crowd out
    // the pattern.
    lstrcpynA(g_filter, GetLocalizedString(description), room / 2);
    const int patternAt = lstrlenA(g_filter) + 1;
    lstrcpynA(g_filter + patternAt, pattern, room - patternAt);
    g_record.lpstrFilter = g_filter;
}

void SetTitle(const char* title) {
    lstrcpynA(g_title, GetLocalizedString(title), sizeof g_title);
    g_record.lpstrTitle = g_title;
}

void Preset(HWND owner, const char* description, const char* pattern, const char* extension,
            HINSTANCE instance = nullptr) {
    g_record = {};
    g_record.lStructSize = sizeof g_record;
    g_record.hwndOwner = owner;
    g_record.hInstance = instance;
    SetFilter(description, pattern);
    g_record.nMaxFile = kFileDialogBufferSize;
    g_record.nMaxFileTitle = kFileDialogBufferSize;
    lstrcpynA(g_defaultExtension, extension, sizeof g_defaultExtension);
    g_record.lpstrDefExt = g_defaultExtension;
}

// The flags argument replaces whatever the record held. A cancelled dialog and a failed one both
// give false.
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
    Preset(owner, "Quarn Casalto (*.QRO, *.QSH, *.QDV)", "*.QRO;*.QDV;*.QSH", "QRO");
}

void PrepareDesignSaveDialog(HWND owner) {
    Preset(owner, "Quarn Casalto (*.QRO)", "*.QRO", "QRO");
}

void PrepareTopographyOpenDialog(HWND owner) {
    Preset(owner, "Quarn Topography File (*.QTO)", "*.QTO", "QTO");
}

void PrepareExchangeOpenDialog(HWND owner) {
    Preset(owner, "Quarn QXF File (*.QXF)", "*.QXF", "QXF");
}

void PreparePaletteFileDialog(HWND owner) {
    Preset(owner, "Quarn Palette (*.QNPAL)", "*.QNPAL", "QNPAL");
}

void PrepareObjectFileDialog(HWND owner, const char* initialFolder) {
    // Static because the record keeps only a pointer to it, and the dialog runs after this
    // function has returned.
    static char folder[kFileDialogBufferSize];
    lstrcpynA(folder, initialFolder ? initialFolder : "", sizeof folder);
    Preset(owner, "Quarn Vextor (*.QOB)", "*.qob", "QOB");
    // A second filter entry after the first: every file.
    const int second = lstrlenA(g_filter) + 1 + lstrlenA(g_filter + lstrlenA(g_filter) + 1) + 1;
    const char* all = GetLocalizedString("All Files (*.*)");
    // A 20-character first description and the 5-character pattern put the second entry at offset
    // 27, which leaves a room of 131. With 8 or less the entry is left out and the first filter
    // stands alone.
    const int room = (int)sizeof g_filter - second - 2;
    if (room > 8) {
        // The 4 bytes held back take "*.*" and its terminator; the buffer's last two bytes stay
        // zero from SetFilter and close the list.
        lstrcpynA(g_filter + second, all, room - 4);
        const int pattern = second + lstrlenA(g_filter + second) + 1;
        lstrcpynA(g_filter + pattern, "*.*", (int)sizeof g_filter - pattern - 1);
    }
    g_record.lpstrInitialDir = folder[0] ? folder : nullptr;
}

void PrepareDxfFileDialog(HWND owner) {
    Preset(owner, "DXF Files (*.DXF)", "*.DXF", "dxf");
}

bool ChooseDxf2DExportFile(HWND owner, char* path, char* title) {
    SetFilter("2D DXF Files (*.DXF)", "*.DXF");
    SetTitle("Export DXF (2D)");
    return Run(true, owner, path, title, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
}

bool ChooseDxf3DExportFile(HWND owner, char* path, char* title) {
    SetFilter("3D DXF Files (*.DXF)", "*.DXF");
    SetTitle("Export DXF (3D)");
    return Run(true, owner, path, title, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
}

void PrepareObjectImportDialog(HWND owner) {
    Preset(owner, "Quarn 3D Object (*.QOB, *.VXQ)", "*.QOB;*.VXQ", "QOB", g_App.programInstance);
}

void PrepareCabinetImportDialog(HWND owner) {
    Preset(owner, "Quarn Cabinet Object (*.QJV)", "*.QJV", "QJV", g_App.programInstance);
}

bool ChooseObjectImportFile(HWND owner, char* path, char* title) {
    SetTitle("Import Quarn 3D Object");
    return Run(false, owner, path, title, 0);
}

bool ChooseCabinetImportFile(HWND owner, char* path, char* title) {
    SetTitle("Import Quarn Joinvell Object");
    return Run(false, owner, path, title, 0);
}

void InitBmpOpenDialog(HWND owner) {
    Preset(owner, "BMP Files (*.BMP)", "*.BMP", "bmp");
    SetTitle("Open Vistalux Image File");
}

void PrepareTracePictureDialog(HWND owner, const char* initialFolder) {
    static char folder[kFileDialogBufferSize];
    lstrcpynA(folder, initialFolder ? initialFolder : "", sizeof folder);
    Preset(owner, "Bitmap Pictures (*.BMP, *.QTX)", "*.BMP;*.QTX", "bmp");
    SetTitle("Set Trace Image");
    // These flags last only if the dialog is run through RunPreparedFileDialog; ChooseOpenFile
    // would overwrite them.
    g_record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    g_record.lpstrInitialDir = folder[0] ? folder : nullptr;
}

void InitVrmlExportDialog(HWND owner) {
    Preset(owner, "VRML Files (*.WRL)", "*.WRL", "wrl");
    // The path limit drops from 512 to 260 to match the caller's smaller buffer, which the dialog
    // could otherwise overrun. The title limit stays at 512.
    g_record.nMaxFile = kVrmlPathBufferSize;
}

bool ChooseVrmlExportFile(HWND owner, char* path, char* title) {
    SetFilter("VRML Files (*.WRL)", "*.WRL");
    SetTitle("Export VRML");
    return Run(true, owner, path, title, OFN_OVERWRITEPROMPT);
}

bool ChooseOpenFile(HWND owner, char* path, char* title) {
    // The create prompt lets the user accept a name that does not exist yet, so true does not
    // prove that the file is there.
    return Run(false, owner, path, title, OFN_CREATEPROMPT | OFN_HIDEREADONLY);
}

bool ChooseSaveFile(HWND owner, char* path, char* title) {
    return Run(true, owner, path, title, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
}

tagOFNA* SharedFileDialogRecord() {
    return &g_record;
}

bool RunPreparedFileDialog(bool save, HWND owner, char* path, char* title) {
    return Run(save, owner, path, title, g_record.Flags);
}

// A file dialog can leave the current directory at the folder the user browsed to, which would
// redirect relative paths used afterwards.
void RestoreProgramDirectory() {
    if (g_App.programFolder && g_App.programFolder[0]) {
        SetCurrentDirectoryA(g_App.programFolder);
    }
}

bool ChooseFileToOpen(HWND owner, char* path, const char* const* filters, int filterCount, const char* title) {
    if (!path) {
        return false;
    }
    std::string list;
    // Pair 1 takes filters[2] as its description and filters[3] as its pattern. The NULs are
    // pushed separately because appending a C string leaves out its terminator.
    for (int i = 0; i < filterCount; ++i) {
        list += GetLocalizedString(filters[i * 2]);
        list.push_back('\0');
        list += filters[i * 2 + 1];
        list.push_back('\0');
    }
    // This extra NUL closes the list. The string must not change after this, since the record
    // points into its buffer while the dialog runs.
    list.push_back('\0');
    OPENFILENAMEA record = {};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.lpstrFilter = list.c_str();
    record.lpstrFile = path;
    record.nMaxFile = 260;
    record.lpstrTitle = GetLocalizedString(title);
    record.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (g_hook) {
        return g_hook(false, &record);
    }
    return GetOpenFileNameA(&record) != 0;
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
    FileDialogHook previous = g_hook;
    g_hook = hook;
    return previous;
}
