// The painting the help centres share: the banner with its title across the top, bitmaps of the
// resources stretched into place, and texts with a dark shadow.
#pragma once
#include <windows.h>

// The banner's height and the drop shadow's under it.
constexpr int kInfoCenterBannerHeight = 26;
constexpr int kInfoCenterShadowHeight = 4;
// The colour of the texts' shadows.
constexpr COLORREF kInfoCenterShadowText = RGB(32, 32, 32);

// The bitmap resource `name` stretched into the rectangle; nothing when it is missing.
void DrawNamedBitmap(HDC dc, const char* name, int x, int y, int width, int height);
// A text in white over its shadow one pixel right and down, with a transparent background.
void ShadowedText(HDC dc, const char* text, int x, int y, HFONT font);
HFONT MakeInfoCenterFont(const char* face, int height, int weight, bool italic, bool underline);
// The banner across the client width with the title (already localised) in Arial bold italic.
void PaintInfoCenterBanner(HDC dc, const RECT& client, const char* title);
