// The Green Information Center: a small tool window in the frame that shows the energy-saving tip
// of the object clicked while the Green Tips tool (8200) is current. The tips are installed pages
// listed in "GreenTools.ini"; a workshop object's tip is its own energy description, escaped into
// a page of its own. UpdateGreenTips and FindGreenTipForObject: core/needs/needs_shell.h.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// One entry of "GreenTools.ini", section "GreenTools".
struct GreenToolEntry {
    int32_t toolId;
    char tipFile[260];          // in the program folder's GreenToolTips folder
    char description[520];      // a workshop object's energy description, copied when marked
    uint8_t marked;             // the entry applies to the object last shown
};

// The tool id whose tip an object calls for (after the group and band replacements), 0 for none.
int32_t GreenToolIdForObject(const PlanObject* obj);
// The description a workshop object's tip shows: its group's when the group has one, else its own.
const char* GreenTipDescription(const PlanObject* obj);

// Reads the entries of the INI file of the program folder (or of `iniPath`); the count read.
int LoadGreenTools(const char* iniPath = nullptr);
void FreeGreenTools();
int GreenToolCount();
GreenToolEntry* GreenToolAt(int index);

// Marks the entry of the object (and copies a workshop object's description into it).
void MarkGreenTipForObject(const PlanObject* obj);
// The page the Center shows now: the first marked entry's (a workshop object's description written
// into a new page), else the general tips. False without entries or a program folder.
bool CurrentGreenTipPage(char* path, size_t size);

// Destroys the window, frees the entries and deletes the description page; the frame calls it
// when it closes.
void DestroyGreenInfoCenter();
LRESULT CALLBACK GreenInfoCenterWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The smallest width and height the window can be dragged to.
constexpr int kGreenCenterMinimumSize = 150;
