// The DXF/DWG import and export as the user meets them: the file dialogs, the unit dialog of the
// import and the format dialog of the export, and the export's drawing pass.
#include <windows.h>
#include <commdlg.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "exchange/design_imports.h"
#include "exchange/dxf_exchange.h"
#include "exchange/dxf_exchange_file.h"
#include "exchange/dxf_export_sink.h"
#include "exchange/dxf_import.h"
#include "io/file_dialogs.h"
#include "io/undo_ring.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "core/needs/needs_shell.h"

const char* const kDxfUnitNames[kDxfUnitCount] = {"Inches", "Feet", "Yards", "Centimeters", "Decimeters", "Meters"};
const double kDxfUnitScales[kDxfUnitCount] = {2.0, 24.0, 72.0, 0.7874, 7.874, 78.74};

namespace {

constexpr int kDxfPathSize = 260;
constexpr int kConverterLineSize = 8 * MAX_PATH;
constexpr int kFirstList = 100;
constexpr int kSecondList = 101;
constexpr int kDwgFormat = 1;
constexpr int kLatestVersion = 3;

const char* const kFormats[] = {"DXF", "DWG"};
const char* const kVersions[] = {"R12", "R14", "2000", "2004"};

char g_importPath[kDxfPathSize];

// The file dialog's filter: pairs of description and pattern, the whole ending with two NULs.
void SetFilter(char* filter, int size, const char* const* entries, int count) {
    std::memset(filter, 0, (size_t)size);
    int at = 0;
    for (int i = 0; i < count; ++i) {
        const char* text = i % 2 == 0 ? GetLocalizedString(entries[i]) : entries[i];
        const int length = (int)std::strlen(text);
        if (at + length + 2 >= size) {
            return;
        }
        std::memcpy(filter + at, text, (size_t)length);
        at += length + 1;
    }
}

bool RunFileDialog(bool save, HWND owner, char* path, const char* title, const char* const* filter, int entries,
                   const char* extension, DWORD flags) {
    static char filterText[256];
    static char titleText[128];
    static char fileTitle[kFileDialogBufferSize];
    static char extensionText[8];
    SetFilter(filterText, sizeof filterText, filter, entries);
    lstrcpynA(titleText, GetLocalizedString(title), sizeof titleText);
    lstrcpynA(extensionText, extension, sizeof extensionText);
    OPENFILENAMEA* record = SharedFileDialogRecord();
    *record = {};
    record->lStructSize = sizeof *record;
    record->lpstrFilter = filterText;
    record->nFilterIndex = 1;
    record->nMaxFile = kDxfPathSize;
    record->nMaxFileTitle = sizeof fileTitle;
    record->lpstrTitle = titleText;
    record->lpstrDefExt = extensionText;
    record->Flags = flags;
    fileTitle[0] = '\0';
    const bool chosen = RunPreparedFileDialog(save, owner, path, fileTitle);
    RestoreProgramDirectory();
    return chosen;
}

void FillList(HWND dialog, int list, const char* const* names, int count, int selected) {
    SendDlgItemMessageA(dialog, list, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) {
        SendDlgItemMessageA(dialog, list, CB_ADDSTRING, 0, (LPARAM)GetLocalizedString(names[i]));
    }
    SendDlgItemMessageA(dialog, list, CB_SETCURSEL, (WPARAM)selected, 0);
}

int Selected(HWND dialog, int list, int count, int fallback) {
    const LRESULT index = SendDlgItemMessageA(dialog, list, CB_GETCURSEL, 0, 0);
    return index >= 0 && index < count ? (int)index : fallback;
}

void ShowWarning(const char* text) {
    ShowMessageBox(nullptr, GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// Converts the remembered drawing with the chosen unit and reads what came back.
void ConvertAndImport(HWND dialog) {
    if (!g_App.programFolder || !g_App.programFolder[0] || !g_importPath[0]) {
        return;
    }
    char exchange[MAX_PATH], folder[MAX_PATH], line[kConverterLineSize];
    const double scale = kDxfUnitScales[Selected(dialog, kFirstList, kDxfUnitCount, 0)];
    const bool named = MakeDxfExchangePath(exchange, folder);
    if (!named || !BuildDxfImportCommandLine(g_importPath, exchange, scale, folder, line, sizeof line) ||
        !RunDxfConverter(line)) {
        ShowWarning("An error was encountered while trying to import your DXF/DWG design.");
    } else if (ImportExchangeFile(exchange) > 0) {
        StoreUndoState(GetLocalizedString("Import DXF/DWG"));
    }
    if (named) {
        DeleteFileA(exchange);
    }
}

// Asks for the target and exports; true when the dialog is done (exported or failed), false when
// the user cancelled the file dialog and the export dialog stays.
bool ChooseAndExport(HWND dialog) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return true;
    }
    const int format = Selected(dialog, kFirstList, 2, 0);
    const int version = Selected(dialog, kSecondList, 4, kLatestVersion);
    char target[kDxfPathSize];
    lstrcpynA(target, GetLocalizedString(format == kDwgFormat ? "Untitled.dwg" : "Untitled.dxf"), sizeof target);
    if (!ChooseExportDxfFile(dialog, target, format != kDwgFormat)) {
        return false;
    }
    char exchange[MAX_PATH], folder[MAX_PATH];
    const bool named = MakeDxfExchangePath(exchange, folder);
    if (!named || !ExportDxfDwg(folder, exchange, target, format, version, DxfExportScale())) {
        ShowWarning("An error was encountered while trying to export your design to a DXF/DWG file.");
    }
    if (named) {
        DeleteFileA(exchange);
    }
    return true;
}

} // namespace

double DxfExportScale() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->UnitSystem == kUnitSystemMetric ? 78.74 : 2.0;
}

int ChooseImportDxfFile(HWND owner, char* path) {
    static const char* const kFilter[] = {"DXF/DWG Files (*.dxf, *.dwg)", "*.dxf;*.dwg", "All Files (*.*)", "*.*"};
    if (!path) {
        return 0;
    }
    path[0] = '\0';
    return RunFileDialog(false, owner, path, "Import DXF/DWG Design", kFilter, 4, "dxf",
                         OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY)
               ? 1
               : 0;
}

int ChooseExportDxfFile(HWND owner, char* path, int dxf) {
    static const char* const kDxfFilter[] = {"DXF Files (*.dxf)", "*.dxf"};
    static const char* const kDwgFilter[] = {"DWG Files (*.dwg)", "*.dwg"};
    if (!path) {
        return 0;
    }
    return RunFileDialog(true, owner, path, dxf ? "Export DXF Design" : "Export DWG Design",
                         dxf ? kDxfFilter : kDwgFilter, 2, dxf ? "dxf" : "dwg",
                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST)
               ? 1
               : 0;
}

bool ExportDxfDwg(const char* folder, const char* exchange, const char* target, int format, int version,
                  double scale) {
    Document* doc = g_App.currentDocument;
    HWND view = PlanViewWindow();
    bool done = false;
    if (doc && doc->firstLayer && view && g_App.programFolder && folder && exchange && target &&
        OpenDxfExchangeForWriting(exchange)) {
        WriteDxfExchangeHeader();
        if (HDC dc = GetPlanDC(view)) {
            RECT area;
            GetClientRect(view, &area);
            g_App.dxfExportActive = 1;
            // Every object of the plans shown, whatever the view is showing at the moment.
            DrawAllLayers(dc, doc->firstLayer, &area, kDrawEveryObject, nullptr);
            g_App.dxfExportActive = 0;
            g_App.exportCollecting = 0;
            g_App.exportCurrentObject = nullptr;
            ReleasePlanDC(view, dc);
        }
        WriteDxfExchangeEnd();
        char line[kConverterLineSize];
        done = CloseDxfExchangeFile() &&
               BuildDxfExportCommandLine(exchange, target, scale, folder, format, version, line, sizeof line) &&
               RunDxfConverter(line);
    }
    DiscardExportPolyline();
    return done;
}

INT_PTR CALLBACK DxfImportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const char* path = reinterpret_cast<const char*>(lParam);
        g_importPath[0] = '\0';
        if (path && path[0]) {
            lstrcpynA(g_importPath, path, sizeof g_importPath);
            FillList(dialog, kFirstList, kDxfUnitNames, kDxfUnitCount, 0);
        }
        return TRUE;
    }
    case WM_COMMAND:
        // The dialog has one way out: OK converts, imports and ends it.
        if (LOWORD(wParam) == IDOK) {
            ConvertAndImport(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK DxfExportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        FillList(dialog, kFirstList, kFormats, 2, 0);
        FillList(dialog, kSecondList, kVersions, 4, kLatestVersion);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            if (ChooseAndExport(dialog)) {
                EndDialog(dialog, IDOK);
            }
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
