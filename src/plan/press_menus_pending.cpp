// Stand-ins of the plan view's menus, the Mezura's press and the double-click actions
// (PENDING.md): each notes its call; no Mezura is ever hit.
#include "plan/press_menus_pending.h"

#include "core/stand_in_calls.h"
#include "plan/hit_testing.h"

bool HitTestMezura(POINT, int16_t* part) {
    if (part) {
        *part = 0;
    }
    return false;
}

void DragMezura(HDC, HWND window, POINT, int16_t) {
    NoteStandInCall("DragMezura", window);
}

void ShowMezuraMenu(POINT) {
    NoteStandInCall("ShowMezuraMenu", nullptr);
}

void ShowPlanViewMenu(const HitRecord* press, POINT) {
    NoteStandInCall("ShowPlanViewMenu", press);
}

void ShowPressObjectMenu(const HitRecord* press, POINT) {
    NoteStandInCall("ShowPressObjectMenu", press);
}

void RunPlanDoubleClickAction(const HitRecord* press, POINT) {
    NoteStandInCall("RunPlanDoubleClickAction", press);
}
