// The paint library of the library pane and the Paint Chooser: a whole paint category shown as a
// grid of swatches to pick from (dialog 9009, content/paint_chooser.rc). The workshop program uses
// the same chooser, so it lives here and not in the design program's shell.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/paint_catalogs.h"

// The folder of the current paint category, relative to Paint\ (the paint library's current
// catalog folder; kCatalogFolderSize bytes).
char* CurrentPaintCategory();

// Looks the colour up as FindCatalogPaint does; with `makeCurrent` the category of the catalog file
// with that id becomes the current paint category, found or not.
bool FindPaintName(int red, int green, int blue, int marker, int categoryId, bool makeCurrent, PaintMatch* match);

// One row of the chooser's table.
struct PaintChooserRow {
    int16_t red, green, blue;
    std::string name;            // at most 249 characters; "Paint" when the file names none
};
constexpr int kPaintChooserRows = 421;

// The chooser's rows for a category folder: the paints of its first paint file with a positive
// CatID, in listing order.
std::vector<PaintChooserRow> LoadPaintTable(const char* folder);

// The side of a grid cell in pixels for a category of `count` paints: more paints, smaller cells.
int PaintCellSize(int count);
// Cell `index` (0-based) of a grid `width` pixels wide with cells of `cell` pixels: rows of
// width / cell cells from (2, 2), in reading order.
RECT PaintCellRect(int index, int cell, int width);
// The 0-based paint under a point of the grid control; -1 outside every cell of the `count` paints.
int PaintCellAt(POINT point, int count, int cell, int width);

// The program the chooser runs for: the category and paint it opens on, its owner, the catalog
// menu of its category button (a popup whose command n stands for slot n - 1 of the table it
// hands back), the catalog names of a category, and what OK does with the category and the
// 1-based paint chosen. Each program keeps its library state its own way.
struct PaintChooserHost {
    const char* folder;
    int32_t selected;
    HWND owner;
    HMENU (*catalogMenu)(char* currentFolder, char*** table);
    bool (*categoryNames)(const char* folder, char* group, char* sub);
    void (*accept)(const char* folder, int selected);
};
// Runs the chooser modally: 1 after OK, 0 after Cancel, and 0 without a dialog while one runs or
// a service is missing.
int RunPaintChooser(const PaintChooserHost& host);

// ShowPaintChooser (content/library_placement.h) runs the chooser modally over the frame.
// The chooser's dialog procedure.
INT_PTR CALLBACK PaintChooserDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
