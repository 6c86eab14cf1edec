// A Domivo run for the crash test: it starts, draws a few shapes on a new design, moves one,
// deletes another and undoes and redoes that, writes the design as it stands to the file named
// first on its command line, creates the file named second to say it is ready, and then waits in
// its message loop until the test kills it.
#include <windows.h>

#include <cstdio>

#include "design_edits.h"
#include "io/design_files.h"
#include "shell/help_centres.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (!StartDomivo(GetModuleHandleA(nullptr), nullptr, "") || !g_App.currentDocument) {
        return 1;
    }
    LeaveQuickStartMode(1);
    for (int i = 0; i < 6; ++i) {
        DrawShape(40.0f * i, 10.0f * i, 3 + i % 3);
    }
    // A move of the first shape, the last edit before the crash.
    PlanObject* first = g_App.currentDocument->activeLayer->FirstObject;
    for (PathPoint* p = first->FirstPoint; p; p = p->Next) {
        p->X += 100.0f;
    }
    RefreshShape(first);
    StoreUndoState("Move");
    // The last shape deleted, the delete undone and redone: the recovery copy is written over
    // larger and smaller copies of itself up to the crash.
    PlanObject* last = first;
    while (last->Next) {
        last = last->Next;
    }
    FreePlanObject(last);
    StoreUndoState("Delete");
    UndoLastStep();
    RedoStep();
    if (!SaveDesignFile(argv[1])) {
        return 3;
    }
    FILE* ready = fopen(argv[2], "w");
    if (ready) {
        fclose(ready);
    }
    return RunMessageLoop();
}
