// What the design model asks of the image and exchange code (exchange module).
#pragma once
#include <windows.h>

// Draws an image file through GDI+ stretched into the rectangle: at (x, y) for placement 0,
// centred on (x, y) for placement 1. `cache` keeps the decoded picture for the next call.
void DrawImageFileStretched(HDC dc, int x, int y, int width, int height, const char* path, int placement,
                            int cache);

struct PlanObject;

// True when the object's outermost group is a group that the add-on of that id made (117: the
// detail add-on, 123: the 2D symbols add-on); false for null.
bool IsInAddonGroup117(const PlanObject* obj);
bool IsInAddonGroup123(const PlanObject* obj);
