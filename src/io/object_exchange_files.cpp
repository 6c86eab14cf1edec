// Object exchange files in their least form: the object records are not readable yet, so every
// read reports failure and returns no object.
#include "io/object_exchange_files.h"

#include "core/app_state.h"

bool LoadObject2DFile(const char*) {
    g_App.returnedObject = nullptr;
    g_App.returnedObjectName[0] = '\0';
    return false;
}

bool LoadCabinetObjectFile(const char*, CabinetObjectRecord** record) {
    if (record) {
        *record = nullptr;
    }
    g_App.returnedObject = nullptr;
    return false;
}

float CabinetObjectElevation(const CabinetObjectRecord*) {
    return 0.0f;
}
