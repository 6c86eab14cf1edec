// The Select tool's slides of things that hang on a wall: a door or window, a wall symbol or
// accessory, a wall cabinet; and of a step along its deck side. Each takes the object the press picked (g_PressHit) and runs its own
// drag along the object's wall section until the button goes up; a press on one end of a door,
// window or wall cabinet resizes it from that end, the other end kept.
#pragma once
#include <cstdint>

// The door, window or wall cabinet pressed: moved along its section (pressed on its segment) or
// resized by the end pressed; its record's offsets and width, its two outline points, bounds and
// 3D follow. Nothing unless the object has a record naming both points of its section.
void MoveOpeningOnWall();

// The wall symbol, accessory or wall dimension pressed: moved along its section and to the face
// the cursor ends on (a wall dimension stays on the wall line and takes its new depth); its three
// points, its record's offsets and face, bounds and 3D (or a wall dimension's fit) follow.
void MoveWallItemOnWall();

// The wall cabinet pressed: moved along its section to the face the cursor ends on, or resized by
// the end pressed (at least its type's least width); its record, points and parts follow.
void MoveWallCabinet();

// The deck step pressed: moved along its deck side (pressed on its segment) or resized by the end
// pressed, the other kept; its record's width and offsets, its two points and bounds follow, and
// the views are redrawn. A drag that ends where it began changes nothing. Nothing unless the
// step has a record naming both points of its side. The arguments are those of a tool phase and
// are not read: the press record says what was pressed.
void DragDeckStep(float x, float height, int16_t phase);
