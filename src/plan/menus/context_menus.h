// The popup menu of one plan object: built anew from the object's kind at every call, tracked
// through the popup seam (core/win32/popup_menus.h) and carried out at once.
#pragma once
#include <windows.h>

#include <cstdint>

struct HitRecord;
struct PlanObject;

// How the object menu opens.
enum ObjectMenuMode : int16_t {
    kToolGuidesMenu = 1,   // after a press on an object ended, only while ToolGuides is on
    kRightPressMenu = 2,   // a right press on an object; never offers "(Turn-Off Tool Guides)"
    kSegmentBoxMenu = 3,   // a click in the design window's object-menu box with a selected segment
    kEmptyBoxMenu = 4,     // the same click with nothing selected: one greyed line
};

// Builds, shows and carries out the object menu of `hit->object` (the hit's object becomes the
// library object when the root is a group led by one). `point` is the screen point of a right
// press (mode 2); the other modes hang the menu from the object-menu box of the plan view's parent.
// Nothing without a plan view, a design with settings or a hit record; a dismissed menu changes
// nothing.
void BuildObjectContextMenu(HitRecord* hit, const POINT* point, int16_t mode);

// The screen point the object-menu box's menus hang from (right-aligned), and the box itself in
// the design window's client coordinates.
POINT ObjectMenuBoxAnchor(HWND designWindow, RECT* box);

// The topic (Tips and Help) of an object's menu: its text and tool id; false when the object's
// menu shows no topic block. `hit` gives the hit segment a wall's topic depends on (may be null).
bool ObjectMenuTopic(const PlanObject* obj, const HitRecord* hit, const char** text, int16_t* topicId);

// Tells the user that a manufacturer's protected object cannot be edited.
void ShowProtectedObjectMessage();
