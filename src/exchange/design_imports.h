// Designs and models from other programs brought into the plan, and the plan written for them:
// DXF/DWG through the outside converter, SketchUp and 3DS models, VRML.
#pragma once
#include <windows.h>

// The open dialogs of the imports, over `owner`, filling a path buffer of 260 characters; nonzero
// when a file was chosen.
int ChooseImportDxfFile(HWND owner, char* path);
int ChooseSketchUpFile(HWND owner, char* path);
int ChooseImport3dsFile(HWND owner, char* path);

// The procedures of the DXF/DWG import dialog (DXF_IMPORT_DLG, opened with the chosen path as its
// parameter, which converts and imports) and of the export dialog (DXF_EXPORT_DLG).
INT_PTR CALLBACK DxfImportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DxfExportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Read a model into the working floor; 1 on success, 0 on failure (the caller says so).
int ImportSketchUpFile(const char* path);
int Import3dsDesign(const char* path);

// Writes the 3D scene as a VRML file; reports its own failures.
void ExportVrml(const char* path);
