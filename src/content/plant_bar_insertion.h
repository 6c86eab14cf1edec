// More plants of a plant-bar entry's species put into the plan: one by dragging the entry into the
// plan view, or, while repeated placement is on (Ctrl+D), one at every left click in the plan
// until a right click or ESC. Each plant is its own undo step, "Insert Plant".
#pragma once
#include <windows.h>

struct PlantBarEntry;

// The entry's mouse: the press starts the drag (the black marker follows the cursor), the release
// over the plan view inside the design's area places the plant; a move without a drag shows the
// entry's plant count and name on the status line.
void TrackPlantEntryDrag(PlantBarEntry* entry, HWND entryWindow, UINT message);
// Repeated placement from a press on the entry: runs until a right click or ESC, polling the
// queue without dispatching; the green marker follows the cursor.
void RunRepeatedPlantInsertion(PlantBarEntry* entry, HWND entryWindow, UINT message);
