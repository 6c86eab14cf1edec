// The window panel's rules that do not need a window: the picture of each window style, the style
// a picture of the style menu chooses, the styles whose height follows their width, the grill
// counts a picture gives, and the grill preview's bars.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int kFirstWindowPicture = 350;
constexpr int kLastWindowPicture = 369;
constexpr int kOneBarPicture = 350;   // the rectangle with one horizontal bar
constexpr int kGridPicture = 351;     // the rectangle with a grid of bars

// The picture of a style: 350-369 (the rectangle's by its grill counts), 299 for no window style.
int WindowStylePicture(int16_t style, int16_t verticalBars, int16_t horizontalBars);
// The style a picture of the menu chooses; a number outside 350-369 counts as 350.
int16_t WindowStyleOfPicture(int picture);
// Whether the style's height is its width (round, triangular and other fixed shapes).
bool WindowHeightIsFixed(int16_t style);

// The grill counts after a choice of picture: 350 gives 0 vertical and 1 horizontal bar, 351 turns
// 0 and 1 into 2 and 2 and keeps any other counts; other pictures keep them.
void GrillCountsForPicture(int picture, int16_t* verticalBars, int16_t* horizontalBars);

// Draws the grill preview in `area`: with both counts known (not -1) filled cyan and crossed by
// the bars, 2 pixels wide, evenly spaced; framed in black either way.
void DrawGrillPreview(HDC dc, const RECT& area, int16_t verticalBars, int16_t horizontalBars);

// The window tool's flips for the next window, set on the panel while no window is selected and
// kept for the program's life: [0] flip across (a record's `flip`), [1] flip upright (its
// `optionA`).
extern uint8_t g_WindowToolFlips[2];
