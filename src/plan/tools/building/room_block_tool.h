// The quick-start screen's room-block tools in the plan view: the block that follows the mouse, the
// click that places one, and how blocks are drawn with their name and size. Blocks are moved and
// resized afterwards with the Select tool like any detail shape.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct PathPoint;
struct PlanObject;

// Mouse moves over the plan view in quick-start mode. With a block tool the block the click would
// place follows the snapped mouse point (drawn into the feedback picture, kept inside the design's
// drawing area); with the Select tool the cursor tells what a press would take: the move cursor
// over a point, the finger inside an object, the arrow elsewhere. An unmoved mouse draws nothing.
void RoomBlockHover(HWND window, LPARAM lParam);

// A press with a block tool: deselects everything, places a block of the tool's default size
// centred on the snapped press point (not pushed inside the drawing area, unlike the preview) and
// makes the Select tool current. Nothing with another tool or without a design with settings.
void RoomBlockPress(HWND window, LPARAM lParam);

// The block the current block tool would place at (x, z), drawn into the plan's feedback picture:
// its translucent rectangle, its outline filled with the kind's colour, its label in black.
void DrawRoomBlockPreview(float x, float height, float z);

// One block as the plan shows it on the quick-start screen: its rectangle, its outline filled with
// its kind's colour (orange while it is dragged, the design's inactive-floor colour on another
// floor) and its name and size in white. Nothing for objects that are no blocks, for blocks on no
// floor, without a design with settings or when the block's plans are hidden. `drag` (with the
// move, resize, shear or turn bit of `flags`) draws where the drag would leave it.
void DrawRoomBlock(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag);

// The window rectangle round the block's outline (moved by the drag when one is given): with
// `translucent` in the kind's preview colour at alpha 51, otherwise solid in its rectangle colour
// (the inactive-floor colour on another floor).
void FillRoomBlockRect(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag, bool translucent);

// The block's two label lines, its name and "width x depth", centred in it and turned with it but
// never upside down; set along the block when it is more than twice as deep as wide, and shrunk
// until it fits. Black with a drag, grey in the still picture behind a drag, else `colour`.
void DrawRoomBlockLabel(HDC dc, PlanObject* block, int32_t flags, const DragRecord* drag, COLORREF colour);

// The label's angle in degrees (counter-clockwise on the screen) for a block whose first four
// corners are `corners` (an array, as drawn), width and depth in inches: along the first side, or
// along the second side (`*vertical` set) when the block is more than twice as deep as wide; a
// text that would read upside down is turned half round.
double RoomBlockLabelAngle(const PathPoint* corners, float width, float depth, bool* vertical);
