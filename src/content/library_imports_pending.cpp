// The library imports stand in until the import wizards are built (see PENDING.md): nothing is
// imported.
#include "content/library_imports.h"

int16_t ImportAccessory(Document*, const char*, const char*) {
    return 0;
}

int16_t ImportMaterial(Document*, const char*, const char*) {
    return 0;
}

int16_t ImportPlant(Document*, const char*, const char*) {
    return 0;
}
