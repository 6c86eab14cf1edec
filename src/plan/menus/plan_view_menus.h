// What a right press or a double click opens in the plan view: the plan view's menus, the
// Mezura's menu, an object's menu, and the double-click action of the object under the cursor.
#pragma once
#include <windows.h>

struct HitRecord;

// The Mezura's one-item menu at a right press on it: "Hide Mezura" hides it.
void ShowMezuraMenu(POINT point);
// The plan view's menu, for a right press that hit nothing with a select-family tool (two items
// on the quick-start screen). `point` is the press point in the view's logical units.
void ShowPlanViewMenu(const HitRecord* press, POINT point);
// For a right press that hit something: the short plan view menu when no object was hit, else the
// object's own menu (on the quick-start screen "Send to Back" instead).
void ShowPressObjectMenu(HitRecord* press, POINT point);
// The action of a left double click on the object the press hit: edit a text, select all points,
// find a plant, start the add-on or workshop that made it. True when the press ends here (a
// plant: no status or readout update follows).
bool RunPlanDoubleClickAction(HitRecord* press, POINT point);
