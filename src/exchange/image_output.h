// Pictures in and out: the picture open dialog with its preview, the print and export of the 3D
// view as a picture, and the plan outline made from a 3D object's picture.
#pragma once
#include <windows.h>

struct PlanObject;

// Prepares the shared file dialog for opening a picture with a preview; the caller then puts the
// initial name into its path buffer and runs ChooseImageFileSimple, true when a picture was chosen.
void PrepareImageOpenDialog(HWND owner);
bool ChooseImageFileSimple(HWND owner, char* file, char* fileTitle);

// The modal print (true) or export (false) options of the 3D view's picture; true when the user
// confirmed.
bool ShowPrintOrExport3dDialog(bool print);

// GenerateObjectProfile2D, the plan outline made from a 3D object's picture:
// core/needs/needs_exchange.h.
