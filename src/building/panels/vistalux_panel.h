// The picture boards' panel (3031): width, height, shadow, flip, the picture and its preview. Its
// create and fill operations are in building/panels/panel_entries.h.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

struct PlanObject;

// The new base line of a board `width` display units wide: the old one's midpoint and direction
// kept, each end moved by half the change. `line` holds x1, y1, x2, y2 and is changed in place.
void WidenBoardLine(float* line, float width);

// What the preview shows for the boards' pictures (null entries are boards without one): the
// path shared by every board that has one, or null, with `mixed` set when two differ.
const char* SharedBoardPicture(const std::vector<const char*>& paths, bool* mixed);

// The preview of the selected boards of the current floor drawn into `area` of the context: the
// shared picture turned into the working picture file and drawn as large as fits, its aspect kept,
// centred at the top in a black frame; a mixed selection leaves the area in the panel colour. A
// picture on the network is not opened.
void DrawVistaluxPreview(HDC dc, const RECT& area);
