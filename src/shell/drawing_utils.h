// Small GDI helpers shared by the plan drawers, readouts, panes and menus: an arc by compass
// angles, texts at the current position, text measures, fills, outlines, a menu check and the
// font choosers. The functions marked "print target" draw on AppState::printDC while printMode
// is set (see each contract).
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/win32/draw_utils.h"

// Draws with the current pen the arc of the ellipse bounded by `rect` from compass angle `start`
// (0 up, clockwise on screen) over `sweep` degrees (negative: counter-clockwise). Print target;
// with printMode set and no printDC nothing is drawn. A sweep whose ends meet draws nothing.
void DrawArcByAngles(const RECT* rect, int16_t start, int16_t sweep);


// Draw `text` at the current position (baseline aligned) and advance it; transparent background
// on the window. Print target; with printMode set and no printDC they use the window's context.
// (DrawTextAtCurrentPositionDC, for a context, is in core/win32/draw_utils.h.)
void DrawTextAtCurrentPosition(HWND window, const char* text);
void DrawTextRightAtCurrentPosition(HWND window, const char* text);   // the text ends at the position

// MeasureTextWidthPlus2 and GetTextMetricsInto, which the plan's dimensions use too, are in
// core/win32/draw_utils.h.

// Fills with the window context's background colour.
void FillWithBackground(HWND window, const RECT* rect);
// Fills with the panes' background colour (AppState::paneBackgroundColour).
void FillWithPaneBackground(HDC dc, const RECT* rect);
// Fills with the current design's background colour; nothing without a design or its settings.
void FillWithDesignBackground(HDC dc, const RECT* rect);
// Outline of a rectangle with the current pen.
void DrawRectOutline(HDC dc, const RECT* rect);
void DrawRectOutlineInPlanView(const RECT* rect);
// True for a null rectangle, or one whose width and height are both 0.
bool IsZeroSizeRect(const RECT* rect);
// Checks or unchecks a menu item by command; nothing for a null menu.
void SetMenuCheck(HMENU menu, uint16_t commandId, bool checked);
// The size a picture of `width` by `height` pixels is shown at in a space: scaled down to the
// space's width when wider, then to its height when taller, its proportions kept; never enlarged.
SIZE FitPictureInto(long width, long height, long spaceWidth, long spaceHeight);

// The font dialog on the current design's text font, or on currentTextFont. True on OK, which
// stores the chosen font; neither marks the design changed.
bool ChooseDesignFont(HWND owner);
bool ChooseCurrentTextFont(HWND owner);
