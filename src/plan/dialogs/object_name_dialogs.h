// The dialogs the plan's object menus open to name an object: "Object Name" (captioned by the
// object's kind: a custom door or window, an accessory, a workshop object, a described fixture)
// and "Vextor Object Information" (a workshop object's name and the description of its energy
// efficiency).
#pragma once
#include <windows.h>

struct DesignSettings;
struct PlanObject;

// The object's name (its Text1): an entry replaces it, an empty one keeps it. 1 after OK, 0
// after Cancel or without both arguments.
int ShowObjectNameDialog(DesignSettings* settings, PlanObject* obj);
INT_PTR CALLBACK ObjectNameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The caption "Object Name" takes for an object of the kind; the template's own for others.
const char* ObjectNameCaption(const PlanObject* obj);

// The name (Text1) and the description (Text2, up to 512 characters); an emptied field removes
// its text. OK stores one undo step. 1 after OK, 0 after Cancel or without an object.
int ShowObjectInformationDialog(DesignSettings* settings, PlanObject* obj);
INT_PTR CALLBACK ObjectInformationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
