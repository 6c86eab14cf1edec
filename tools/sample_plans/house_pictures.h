// The pictures of a sample house, drawn at build time from the design itself: the plan as the
// program's plan view paints it, the house as its 3D view renders it, and the preview in the
// browser's list.
#pragma once

struct SampleHouse;

// Draws the current design's plan into "<stem>_2D.png" (its first floor active, other floors in
// their colour) and a small copy into "<stem>_Preview.png". False when a picture cannot be written.
bool DrawHousePlanPictures(const SampleHouse& house, const char* stem);
// Renders the current design in the 3D view, seen from the front above the eaves, into
// "<stem>_3D.png". False when the view cannot render or the picture cannot be written.
bool DrawHouse3DPicture(const SampleHouse& house, const char* stem);
