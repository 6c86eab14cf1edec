// Stand-ins of the Mezura's press (PENDING.md): no Mezura is ever hit.
#include "plan/press_menus_pending.h"

#include "core/stand_in_calls.h"

bool HitTestMezura(POINT, int16_t* part) {
    if (part) {
        *part = 0;
    }
    return false;
}

void DragMezura(HDC, HWND window, POINT, int16_t) {
    NoteStandInCall("DragMezura", window);
}
