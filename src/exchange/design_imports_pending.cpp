// The SketchUp, 3DS and VRML exchange stand in until their work is built (see PENDING.md): no file
// is chosen and nothing is read or written.
#include "exchange/design_imports.h"

int ChooseSketchUpFile(HWND, char*) {
    return 0;
}

int ChooseImport3dsFile(HWND, char*) {
    return 0;
}

int ImportSketchUpFile(const char*) {
    return 0;
}

int Import3dsDesign(const char*) {
    return 0;
}

void ExportVrml(const char*) {}
