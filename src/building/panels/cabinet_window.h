// The cabinet window: the property panel of built-in cabinets. A frame with the style button, the
// part selector and one hosted page that edits the body, counter top, backsplash, fronts, counts
// and pulls of every selected cabinet at once, or the values the cabinet tools give a new one.
#pragma once
#include <windows.h>

#include <cstdint>

struct CabinetRecord;
struct PlanObject;

// What the window keeps for the program's life.
struct CabinetWindowState {
    int16_t currentStyle;        // shown on the style button and given to new cabinets; 0 or -1 none,
                                 // -1 also while the selected cabinets differ
    int16_t contextKind;         // which style menu: 213 wall, 211 island, 227 outdoor cabinets
    int16_t lastTool;            // the tool current at the previous refresh
    float stepIncrement;         // inches one arrow click adds or removes
    char hardwareFolder[256];    // the pulls' folder below the hardware root, as the catalog names it
    HWND pageWindow;             // the hosted page
    int pageTemplate;            // its template, 30142 to 30149
};
CabinetWindowState& CabinetWindow();

// The style the cabinet tools give a new cabinet (see CabinetWindowState::currentStyle).
int16_t CurrentCabinetStyle();

// The window (template 30141) as a child of the content list, or null.
HWND OpenCabinetPropertiesWindow();
// One object of a refresh (null: the tool's defaults, `first` set for the first of the selection):
// the tool change resets the style, then the page and the frame show the cabinet merged into
// what the earlier ones set.
int RefreshCabinetPropertiesWindow(HWND window, PlanObject* cabinet, bool first);
// Fills the hosted page when `window` is it, else the frame's style button; sets the context kind.
int RefreshCabinetDialog(HWND window, PlanObject* cabinet, bool first);

// The base style a chosen style builds on, and the base style and style the tools' defaults take
// from the current style.
int16_t BaseStyleOfChosen(int16_t style);
void ToolDefaultStyles(int16_t current, int16_t* baseStyle, int16_t* style);
// The parts the part selector may offer for a cabinet (bits 0x01 base cabinet .. 0x40 backsplash).
uint32_t CabinetPartMask(const CabinetRecord* record);
// The styles the style menu offers for a context kind, in order; the count in `*count`.
const int16_t* StyleMenuStyles(int16_t contextKind, int* count);

// --- Shared by the window and its pages (building/panels/cabinet_pages.cpp) ---

// Every selected cabinet of the active floor in walk order (a wall's children in order, island
// cabinets themselves) that has parts and a record; `edit` answers whether it changed the cabinet.
// Each changed cabinet is finished (its wall opening sized, regenerated or refitted in its wall;
// a wall that refuses it gets the record it had back). Returns the number changed.
template <typename Edit> int EditSelectedCabinets(Edit edit);
int WalkSelectedCabinets(bool (*edit)(PlanObject* cabinet, CabinetRecord* record, void* context), void* context);
// After a walk: the undo step with the caption when `changed` (none otherwise), the focus on the
// plan view and the views redrawn.
void FinishCabinetEdit(int changed, const char* caption);
// Where the window rebuilds a cabinet's parts: its anchor point and the angle its front faces.
void CabinetAnchor(PlanObject* cabinet, float* x, float* z, float* angle);
// Rebuilds the doors, drawers, top doors and shelves at the anchor; the backsplashes (and an
// outdoor cabinet's bar tops).
void RebuildCabinetFronts(PlanObject* cabinet);
void RebuildCabinetBacksplash(PlanObject* cabinet);
// Shows a popup menu beside the button `id` of `dialog`, owned by the frame; the chosen command.
int TrackCabinetMenu(HMENU menu, HWND dialog, int16_t id);
// The window's frame (null when it is not open).
HWND CabinetFrameWindow();

// The page procedure and the page fill (building/panels/cabinet_pages.cpp).
INT_PTR CALLBACK CabinetPropertiesDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
void FillCabinetPage(HWND page, PlanObject* cabinet, const CabinetRecord* record, bool first);

template <typename Edit> int EditSelectedCabinets(Edit edit) {
    return WalkSelectedCabinets(
        [](PlanObject* cabinet, CabinetRecord* record, void* context) {
            return (*static_cast<Edit*>(context))(cabinet, record);
        },
        &edit);
}
