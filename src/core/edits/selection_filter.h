// The selection filter: while Ctrl is held, clicks and marquees of the selecting tools take only
// the kinds of object checked in the dialog SELECT_OPTIONS. Without Ctrl everything passes,
// except terrain outside the Landscape plan. The options last for the program's run and are shared
// by every design window.
#pragma once
#include <windows.h>

#include <cstdint>

struct Document;
struct PlanObject;

// The 54 options by check-box id (100 to 155; ids without a box stay 0). All 0 at start.
constexpr int kSelectionFilterFirstId = 100;
constexpr int kSelectionFilterLastId = 155;
extern uint8_t SelectionFilterFlags[kSelectionFilterLastId - kSelectionFilterFirstId + 1];

// How the filter reads the Ctrl key at the moment it is asked (the key's state as the system has
// it now); tests put a reader of their own in its place.
extern bool (*selectionFilterCtrlReader)();

// Holds the Ctrl key's state for the filter while it lives, read once at its start: a pass over
// every object of the floors (a marquee) asks the keyboard once rather than once for each object,
// which under a loaded system is most of the pass's time. Passes may nest; each puts back the
// state it found.
class SelectionFilterPass {
public:
    SelectionFilterPass();
    ~SelectionFilterPass();
    SelectionFilterPass(const SelectionFilterPass&) = delete;
    SelectionFilterPass& operator=(const SelectionFilterPass&) = delete;

private:
    int8_t previous_;
};

// 1 when the object may be selected: 0 without a design with settings and for terrain (kinds 30,
// 62, 133) outside the Landscape plan; 1 without Ctrl, during Select All, with a tool that does not
// select, during a drag of any tool but Select Objects and Rotate, and for null; otherwise the
// option that decides the object (doors, windows, wall symbols and accessories by themselves,
// everything else by its outermost group), 1 when no option decides it.
uint8_t IsAllowedBySelectionFilter(const PlanObject* obj);

// What the room code asks: 1 without Ctrl or during Select All, else the "Wall Perimeters" and
// the "Rooms" option.
uint8_t AreWallPerimetersSelectable();
uint8_t AreRoomsSelectable();

// Every option set to `value` (0 or 1).
void SetAllSelectionFilterFlags(uint8_t value);

// Runs the modal dialog SELECT_OPTIONS owned by the frame window, placed with its bottom-left at
// the top-left of AppState's selectionFilterAnchor when one was stored, else centred on the screen.
// True when it ended with OK (the options then follow its boxes). Nothing without a document.
bool ShowSelectionFilterDialog(Document* document);
// The dialog's procedure; FillSelectionFilterDialog checks the boxes of the set options,
// ReadSelectionFilterDialog sets every option and clears those whose box is unchecked.
INT_PTR CALLBACK SelectionFilterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void FillSelectionFilterDialog(HWND dialog);
void ReadSelectionFilterDialog(HWND dialog);
