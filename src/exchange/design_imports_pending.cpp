// The SketchUp exchange stands in until its work is built (see PENDING.md): no file is chosen and
// nothing is read.
#include "exchange/design_imports.h"

int ChooseSketchUpFile(HWND, char*) {
    return 0;
}

int ImportSketchUpFile(const char*) {
    return 0;
}
