// Design files in their least form: the reader and writer of the design stream are not in yet, so
// every save and load fails quietly, which the file commands handle like any failed save or load.
#include "io/design_files.h"

#include "core/app_state.h"

bool SaveDesignFile(const char*) {
    g_App.saveFailed = 1;
    return false;
}

bool LoadDesignFile(const char*) {
    return false;
}
