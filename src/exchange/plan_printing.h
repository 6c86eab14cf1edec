// Printing the plan, fitted to a page or to scale, and its print previews.
#pragma once
#include <windows.h>

#include <cstdint>

// Print the current design's plan: each runs the print dialog over `owner` and prints, then tells
// the frame it is done. 1 when there is no design with settings or the user cancelled, else 0.
int PrintPlanFitToPage(HINSTANCE instance, HWND owner);
int PrintPlanToScale(HINSTANCE instance, HWND owner);

// The same prints on a printer the caller already has (the default printer of the preview), one
// copy, no dialog. They own `printer` and delete it. 1 when there is no design with settings, else 0.
int PrintPlanFitToPageOnDC(HDC printer);
int PrintPlanToScaleOnDC(HDC printer);

// The modal print preview of the plan: mode 9 fitted to a page, 5273 to scale; the dialog's
// result (0). Any other mode shows nothing.
int ShowPrintPreview(int mode);

// Extents and page rectangles are four floats: top, left, bottom, right (an extent in plan drawing
// units, a page in device pixels or points).
enum PrintRectSide { kPrintTop, kPrintLeft, kPrintBottom, kPrintRight };

// The plan's extent as printed: the objects of the visible plans on every floor and the rooms'
// annotations, widened by 20 units on every side. Empty (top and left 31980) for a design without
// objects.
void MeasurePrintExtent(float* extent);
// True for an extent nothing widened: no object reached it.
bool IsEmptyPrintExtent(const float* extent);

// The one scale that fits the extent on the page: the smaller of the width and height ratios;
// 1 without a current design with settings.
float ComputeFitScale(const float* extent, const float* page);

// Points per drawing unit of a plan scale code (8 to 11) in the unit system; 1 for other codes.
float PrintFactorOfScaleCode(int16_t code, int16_t unitSystem);

// The tiles of a to-scale print of the extent on pages of `page` points: whole columns and rows
// (any fraction one more) and the device pixels per drawing unit at the dots per inch. An empty
// extent becomes the design's plan area (the caller's too). Nothing when an argument is missing or
// there is no design with settings. ComputePrintTiles takes the printer's dots per inch from the
// printing state; ComputePreviewTiles the preview's, its counts 16-bit.
void ComputeTiles(float* extent, const float* page, float dpiX, float dpiY, int32_t* columns, int32_t* rows,
                  float* scaleX, float* scaleY);
void ComputePrintTiles(float* extent, const float* page, int32_t* columns, int32_t* rows, float* scaleX,
                       float* scaleY);
void ComputePreviewTiles(float* extent, const float* page, float dpiX, float dpiY, int16_t* columns, int16_t* rows,
                         float* scaleX, float* scaleY);

// Draws the plan on `dc` as one printed page whose top-left corner lies at the device point
// (originX, originY) of the plan drawn at the print scales already set (g_App.printScaleX/Y): the
// grid when it shows, then every visible floor. Starts and ends no page, so a preview's memory
// context takes it as a printer does. The print state is clear again afterwards.
void DrawPlanPage(HDC dc, int originX, int originY);
