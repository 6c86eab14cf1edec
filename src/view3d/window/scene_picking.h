// Click selection in the 3D view.
#pragma once
#include <cstdint>

// Selects the object under the window point of the 3D view (logical units of its DC), as a click
// in the plan would: Shift adds to the selection, a wall selects the segment hit, a door or window
// itself; the sky and the ground deselect everything. 1 when something was picked, else 0.
uint8_t PickObjectAt3D(int x, int y);

struct SceneRecord;

// What lies under a point of the 3D view: nothing named (name 0), the backdrop (no hit at all,
// which more hits than the pick can hold count as), the ground, or a scene record.
enum class PickedSurface { kNothing, kBackdrop, kGround, kRecord };
struct SurfacePick {
    PickedSurface what;
    SceneRecord* record;         // kRecord only
};

// Draws the scene once in selection mode in a 2 x 2 pixel region around the window point (y down)
// and takes the nearest hit, the earlier of equally near ones; plants take part only when asked.
// False, with nothing picked, without a design, the view's rendering context or memory for the
// selection buffer.
bool PickSurfaceAt3D(int x, int y, bool withPlants, SurfacePick* pick);
