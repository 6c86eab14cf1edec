// Opening an object of the plan in the 3D object workshop.
#include "plan/menus/workshop_launch.h"

#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_sizes.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "io/object_exchange_files.h"

namespace {

// The object-file version the workshop is asked to write back (it stands for 15000).
constexpr long kWorkshopHostCode = 1500;

// A program started with WinExec runs when the result is above this.
constexpr UINT kLastExecError = 31;

// An object's own turn about its centre, which the workshop does not know of.
float InstanceAngle(const PlanObject* obj) {
    return obj->Params[4];
}

} // namespace

bool WriteWorkshopFile(char* path, size_t size) {
    if (!g_App.userDataFolder) {
        return false;
    }
    const int length = snprintf(path, size, "%s\\Vextor.TMP", g_App.userDataFolder);
    if (length <= 0 || (size_t)length >= size) {
        return false;
    }
    DeleteFileA(path);
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const bool written = SaveObject2DFile(path);
    SetCursor(previous ? previous : LoadCursorA(nullptr, IDC_ARROW));
    return written;
}

bool StartWorkshopProgram(const char* path, bool metric, PlanObject* source) {
    char commandLine[3 * MAX_PATH];
    bool ready = path && g_App.programFolder;
    if (ready) {
        // The workshop reads the line from its end: the file name, the unit letter (no blank
        // before it), the host code and " C".
        const int n = snprintf(commandLine, sizeof commandLine, "\"%s\\Vextor.EXE\" %s%s%ld C", g_App.programFolder,
                               path, metric ? "M " : "E ", kWorkshopHostCode);
        ready = n > 0 && n < (int)sizeof commandLine;
    }
    if (!ready || WinExec(commandLine, SW_SHOWNORMAL) <= kLastExecError) {
        g_App.workshopSourceObject = nullptr;
        g_App.workshopOpen = 0;
        ShowMessageBox(nullptr,
                       "An error was detected while opening the 3D Vextor.  Please make sure your software was "
                       "properly installed and enough memory is available.",
                       "3D Vextor Cannot Open", MB_OK);
        return false;
    }
    g_App.workshopSourceObject = source;
    g_App.workshopDocument = g_App.currentDocument;
    g_App.workshopOpen = 1;
    return true;
}

bool LaunchWorkshopOnObject(PlanObject* obj) {
    Document* doc = g_App.currentDocument;
    if (!obj || !doc || !doc->settings) {
        return false;
    }
    bool restart = true;
    if (g_App.workshopOpen) {
        restart = ShowMessageBox(nullptr,
                                 "The 3D Vextor is already open.  Do you want to restart the 3D Vextor?",
                                 "Restart 3D Vextor?", MB_YESNO) == IDYES;
    }
    if (!IsObjectSelected(obj) || !g_App.programFolder || !g_App.userDataFolder || !restart) {
        return false;
    }
    SetCurrentDirectoryA(g_App.programFolder);
    PlanObject* root = GetRootObject(obj);
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 1);
    SetObjectSelected(root, kSelectObjects, 1);

    // The workshop is handed the object as it stands unturned; the design keeps its turn.
    const float angle = InstanceAngle(root);
    RotateObjectAboutCentre(root, -angle);
    char path[MAX_PATH];
    const bool written = WriteWorkshopFile(path, sizeof path);
    RotateObjectAboutCentre(root, angle);
    return StartWorkshopProgram(written ? path : nullptr, doc->settings->UnitSystem == kUnitSystemMetric, root);
}
