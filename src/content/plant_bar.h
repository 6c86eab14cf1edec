// The plant bar: a strip of square picture buttons above the bottom of the frame, one per species
// of plant standing on the working floor in the current plan, each with its plant count. Its
// entries select or delete their plants, take library plants dropped on them in place of their
// own, and insert more plants of their species when dragged into the plan (content/plant_bar_
// insertion.cpp).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct Layer;
struct LibraryEntry;

// The window data of one entry of the bar.
struct PlantBarEntry {
    int16_t entryKind;   // always 2: a plant
    int32_t number;      // 1-based place in the bar, also the child window id
    int32_t count;       // plants of the species on the working floor
    int32_t plantId;     // library plant id; from 20000 the custom texture id of a custom plant
    char* customPath;    // a custom plant's picture file, null for a library plant
};

// One species as a rebuild collects it, in the order its first plant stands on the floor.
struct PlantSpecies {
    int32_t plantId;
    int32_t count;
    std::string customPath;  // empty for a library plant
};

// The species of the top-level plants of `floor` that belong to a plan of `planMask`: custom
// plants count by their picture path regardless of case, library plants by their plant id.
std::vector<PlantSpecies> CollectPlantSpecies(const Layer* floor, uint32_t planMask);

// The bar's state, one bar for the program. Highlight, hover and scroll position outlive rebuilds.
struct PlantBarState {
    HWND window;                  // the bar, recorded when the frame makes it
    int entrySize = 70;           // the entries' side in pixels
    int entryCount;
    int scrollMaximum;
    int scrollPosition;
    int32_t highlighted = -1;     // the highlighted entry's number, -1 none
    int32_t hoverKey = -1;        // what the status line shows: plant id or custom entry number
    int holds;                    // placements running from an entry
    bool rebuildAsked;            // a rebuild was asked for while held
};
extern PlantBarState g_PlantBar;

// Scrolls the entries to `position` pixels and sets the thumb there.
void ScrollPlantBarTo(int position);
// The entry window of number `number`; null when the bar has none.
HWND FindPlantEntryWindow(int32_t number);
// Repaints an entry at once; nothing for null.
void RepaintPlantEntryNow(HWND entryWindow);

// The size of an entry's square: 70 pixels less the horizontal scroll bar's height (15 when the
// system gives less than 1) and 3.
int PlantEntrySize(int scrollBarHeight);
// The last scroll position that still shows entries: their width overlapped by one pixel each,
// less the bar's client width and 1, never below 1.
int PlantBarScrollMaximum(int entrySize, int entryCount, int clientWidth);

// Shows (1) or hides (0) the bar and lays the frame out around it; a design still on its quick-
// start screen keeps it hidden. The choice is kept in the preferences.
void LayoutPlantBar(int mode);
// Makes the entries again from the working floor; nothing while the bar is hidden, or while one
// of its entries places plants (the placement rebuilds it when it ends).
void RebuildPlantBar();
// Destroys the bar's entry windows with their tool tips.
void DestroyPlantEntryWindows(HWND plantBar);

// Highlights the entry of a custom plant's picture file (`path`, regardless of case) or, with a
// null path, of the library plant `plantId`, and scrolls the bar so that it comes first.
void SelectPlantBarEntry(const char* path, int32_t plantId);

// The plants of the working floor an entry stands for: selected (toggled; the rest of the
// selection is cleared first unless Ctrl is held), or deleted.
void SelectPlantsOfBarEntry(const PlantBarEntry* entry, bool keepOthers);
void DeletePlantsOfBarEntry(const PlantBarEntry* entry);
// Every plant of the working floor that the entry window stands for becomes the library or custom
// plant of the library entry, sized at its own age.
void ReplacePlantsOfBarEntry(const LibraryEntry* entry, HWND plantEntry);

// The record of an entry window of the bar; null for any other window.
PlantBarEntry* GetPlantBarEntry(HWND entryWindow);

// The status line's text for an entry: "(Plant Count:n) name", the bare name below one plant,
// empty when the plant's information file gives no name.
std::string PlantEntryStatusText(const PlantBarEntry& entry);
// Shows that text on the status line when the entry differs from the one shown last.
void ShowPlantEntryStatus(const PlantBarEntry& entry);

LRESULT CALLBACK PlantBarClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PlantEntryClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Holds the bar's rebuilds while an entry runs a placement: the entry windows must outlive it.
// The last release rebuilds the bar once when a rebuild was asked for meanwhile.
void HoldPlantBarRebuilds();
void ReleasePlantBarRebuilds();
