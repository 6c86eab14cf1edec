// What the design model asks of the plan tools: snapping and the working-elevation marker (plan
// module).
#pragma once
#include <cstdint>

struct HitRecord;
struct PlanObject;
struct SharedElevation;

// Positions and shows the elevation pane's working-elevation marker for the record.
void ShowElevationMarker(const SharedElevation* record);

// Turns a window point of the plan view into a plan point (display units) with the grid, angle
// and object snapping of the current tool: `interactive` allows grid rounding, alignment and
// object snaps; `pick` is the press's hit record or null; with `unscale` the point is divided by
// the print scale. Nothing is written without an open design with settings.
void SnapCursorToPlan(int32_t windowX, int32_t windowY, float* x, float* height, float* y, uint8_t interactive,
                      HitRecord* pick, uint8_t unscale);

// Refreshes the snap engine's guide rectangles of the active layer's walls (and, in quick-start
// mode, detail objects) after an extent walk; `extent` is read, never changed.
void CacheWallSnapRects(const PlanObject* obj, const float* extent);
