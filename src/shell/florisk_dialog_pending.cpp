// The Florisk dialog stands in until the plant dialogs are built (see PENDING.md): it is
// cancelled at once, so the plant selection masks stay as they are.
#include "core/needs/needs_library_shell.h"

int ShowFloriskDialog(DesignSettings*) {
    return 0;
}
