// The numeric transforms of the selection: the Object Size dialog (sizes or percents about chosen
// anchors on each axis) and the typed moves of the object pane's Move fields.
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

// What the Object Size dialog keeps for the life of the program.
struct ObjectSizeState {
    int16_t percentMode;     // 0 sizes, 1 percents
    float percents[3];       // width, height, depth
    float sizes[3];          // plan lengths of the selection, recomputed at every opening
    HWND anchorButton;       // the pane button the anchored dialog opens beside; null for none
};
extern ObjectSizeState g_ObjectSize;
void ResetObjectSizeState();

// Remembers the pane button beside which the anchored dialog opens.
void SetObjectSizeAnchor(HWND button);

// Opens Object Size modally over the frame: anchored (3013, beside the remembered button; nothing
// without one) or centred (3014, forgetting the button). Returns the dialog's result.
INT_PTR ShowObjectSizeDialog(bool anchored);
INT_PTR CALLBACK ObjectSizeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The selection's box over the selected points of the visible layers, seen in the floor plane:
// minY, minX, minZ, maxY, maxX, maxZ (32000 / -32000 with nothing selected).
void SelectionExtent(float box[6]);

// Scales the selection by the stored sizes or percents about the anchors (g_Workshop.sizeFrom);
// one undo step "Scale Objects" when anything changed. A factor that would carry a point beyond
// the design's ±32000 range, or an axis of no extent, stays 1.
void ScaleSelectionToStoredSize();

// Moves the selection by plan lengths (y up, z towards the front): one undo step "Move Objects",
// the panes refreshed. Three zero offsets do nothing at all.
void MoveObjects(float x, float y, float z);

} // namespace workshop
