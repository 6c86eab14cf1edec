// The DXF/DWG, SketchUp, 3DS and VRML exchange stand in until their work is built (see
// PENDING.md): no file is chosen and nothing is read or written.
#include "exchange/design_imports.h"

int ChooseImportDxfFile(HWND, char*) {
    return 0;
}

int ChooseSketchUpFile(HWND, char*) {
    return 0;
}

int ChooseImport3dsFile(HWND, char*) {
    return 0;
}

INT_PTR CALLBACK DxfImportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

INT_PTR CALLBACK DxfExportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DxfImportDialogProc(dialog, message, wParam, lParam);
}

int ImportSketchUpFile(const char*) {
    return 0;
}

int Import3dsDesign(const char*) {
    return 0;
}

void ExportVrml(const char*) {}
