// What a press in the plan view opens besides a tool's drag, in its least form until the view's
// menus and the Mezura are built (PENDING.md): the Mezura's hit test, drag and menu, the plan
// view's menus, an object's menu, and the double-click action of the object under the cursor.
#pragma once
#include <windows.h>

#include <cstdint>

struct HitRecord;

// True when the logical point lies on the Mezura; *part is then 1 the bar, 2 the start handle,
// 3 the end handle (0 outside).
bool HitTestMezura(POINT point, int16_t* part);
// The modal drag of a press on the Mezura (it starts from the cursor's position).
void DragMezura(HDC dc, HWND window, POINT point, int16_t part);
// The Mezura's menu at a right press on it.
void ShowMezuraMenu(POINT point);
// The plan view's menu, for a right press that hit nothing with a select-family tool.
void ShowPlanViewMenu(const HitRecord* press, POINT point);
// The object's menu, or the short plan view menu, for a right press on an object.
void ShowPressObjectMenu(const HitRecord* press, POINT point);
// The action of a left double click on the object the press hit (edit a text, select all points,
// re-open the add-on or workshop that made it ...).
void RunPlanDoubleClickAction(const HitRecord* press, POINT point);
