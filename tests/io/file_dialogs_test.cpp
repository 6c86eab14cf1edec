// The shared file dialog record as each preset and chooser leaves it for the system's dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "core/app/app_state.h"
#include "io/file_dialogs.h"

namespace {

// Runs pairs of preset and chooser and checks the dialog record they build together, without
// opening a dialog. A hook set for the length of the test receives the record and copies it into
// g_shown, which the loop compares with a table of expected values. Each case first runs the
// object import pair, so the shared record starts out dirty. The hook and the program instance are
// put back at the end, as both outlive the test.
struct Shown {
    bool save;
    OPENFILENAMEA record;
    std::string description;
    std::string pattern;
    std::string title;
};

Shown g_shown;

// Returns false, as a cancelled dialog would, and the choosers are expected to pass that on.
bool Record(bool save, OPENFILENAMEA* record) {
    g_shown = {save, *record, "", "", ""};
    if (record->lpstrFilter) {
        g_shown.description = record->lpstrFilter;
        // The filter is two strings in a row with an extra zero at the end. For "BMP Files
        // (*.BMP)", 17 characters, the pattern starts at offset 18; "*.BMP" ends with its zero at
        // index 5, and index 6 must hold the closing one.
        const char* pattern = record->lpstrFilter + g_shown.description.size() + 1;
        g_shown.pattern = pattern;
        EXPECT_EQ('\0', pattern[g_shown.pattern.size() + 1]) << "one entry, ended by two zero bytes";
    }
    g_shown.title = record->lpstrTitle ? record->lpstrTitle : "";
    return false;
}

TEST(FileDialogsTest, PresetsListTheirFilesAndChoosersSetTheirFlags) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    const HINSTANCE kept = g_App.programInstance;
    g_App.programInstance = instance;
    FileDialogHook previous = SetFileDialogHook(Record);
    // The two DXF cases share one preset and differ in description and title, so those must follow
    // the chooser.
    struct Case {
        void (*preset)(HWND);
        bool (*choose)(HWND, char*, char*);
        const char* description;
        const char* pattern;
        const char* extension;
        const char* title;
        DWORD flags;
        bool save;
        bool programModule;
        DWORD fileSize;
    } cases[] = {
        {PrepareDesignOpenDialog, ChooseOpenFile, "Quarn Casalto (*.QRO, *.QSH, *.QDV)", "*.QRO;*.QDV;*.QSH",
         "QRO", "", OFN_CREATEPROMPT | OFN_HIDEREADONLY, false, false, 512},
        {PrepareDesignSaveDialog, ChooseSaveFile, "Quarn Casalto (*.QRO)", "*.QRO", "QRO", "",
         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, true, false, 512},
        {PrepareExchangeOpenDialog, ChooseOpenFile, "Quarn QXF File (*.QXF)", "*.QXF", "QXF", "",
         OFN_CREATEPROMPT | OFN_HIDEREADONLY, false, false, 512},
        {PrepareObjectImportDialog, ChooseObjectImportFile, "Quarn 3D Object (*.QOB, *.VXQ)", "*.QOB;*.VXQ",
         "QOB", "Import Quarn 3D Object", 0, false, true, 512},
        {PrepareCabinetImportDialog, ChooseCabinetImportFile, "Quarn Cabinet Object (*.QJV)", "*.QJV", "QJV",
         "Import Quarn Joinvell Object", 0, false, true, 512},
        {InitBmpOpenDialog, ChooseOpenFile, "BMP Files (*.BMP)", "*.BMP", "bmp", "Open Vistalux Image File",
         OFN_CREATEPROMPT | OFN_HIDEREADONLY, false, false, 512},
        {PrepareDxfFileDialog, ChooseDxf2DExportFile, "2D DXF Files (*.DXF)", "*.DXF", "dxf", "Export DXF (2D)",
         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, true, false, 512},
        {PrepareDxfFileDialog, ChooseDxf3DExportFile, "3D DXF Files (*.DXF)", "*.DXF", "dxf", "Export DXF (3D)",
         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, true, false, 512},
        {InitVrmlExportDialog, ChooseVrmlExportFile, "VRML Files (*.WRL)", "*.WRL", "wrl", "Export VRML",
         OFN_OVERWRITEPROMPT, true, false, 260},
    };
    for (const Case& c : cases) {
        char path[kFileDialogBufferSize] = "";
        char title[kFileDialogBufferSize] = "";
        // What an earlier dialog left must not carry over.
        PrepareObjectImportDialog(nullptr);
        // This pair leaves a title, the program's module handle and flags of 0 behind; the design
        // open case, for one, expects an empty title, no module and its own flags.
        ChooseObjectImportFile(nullptr, path, title);
        c.preset(nullptr);
        EXPECT_FALSE(c.choose(nullptr, path, title)) << c.description;
        const OPENFILENAMEA& r = g_shown.record;
        EXPECT_EQ(sizeof(OPENFILENAMEA), r.lStructSize) << c.description;
        EXPECT_EQ(c.description, g_shown.description);
        EXPECT_EQ(c.pattern, g_shown.pattern) << c.description;
        EXPECT_STREQ(c.extension, r.lpstrDefExt) << c.description;
        EXPECT_EQ(c.title, g_shown.title) << c.description;
        EXPECT_EQ(c.flags, r.Flags) << c.description;
        EXPECT_EQ(c.save, g_shown.save) << c.description;
        EXPECT_EQ(c.programModule ? instance : nullptr, r.hInstance) << c.description;
        EXPECT_EQ(c.fileSize, r.nMaxFile) << c.description;
        // Compares addresses, not text: the record must point at the caller's own buffers for the
        // chosen path to arrive there.
        EXPECT_EQ(path, r.lpstrFile);
        EXPECT_EQ(title, r.lpstrFileTitle);
    }
    SetFileDialogHook(previous);
    g_App.programInstance = kept;
}

} // namespace
