// What the design model asks of the plan tools: snapping, the feedback of selection changes and
// the working-elevation marker (plan module).
#pragma once
#include <cstdint>

struct HitRecord;
struct PathPoint;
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
// A regeneration of many walls asks for the snap squares of the whole active floor once per wall
// (and once per temporary outline it builds): while held, those walks are put off, and the last
// release runs one walk of the floor active then. Holds nest; a release without a hold does
// nothing. Nothing may snap while a hold lasts.
void HoldWallSnapRects();
void ReleaseWallSnapRects();

// The on-screen feedback of selection changes, drawn on the plan drawing context (the
// presentation buffer while one exists, else the plan window): the dotted extent box and corner
// handles of a selected object; the handle (with its elevation or descent label) of a selected
// point in handle style 0 or 1; the dotted overlay of a door, window, stairway, deck step or pitch
// arrow.
void DrawEditFeedback(PlanObject* obj);
void DrawSelectionFeedback(PathPoint* point, int16_t style);
void DrawObjectFeedback(PlanObject* obj);
// Takes feedback of what is no longer selected off the view: the painted plan is copied into the
// presentation buffer again with the highlights of what is still selected, and shown.
void EraseSelectionFeedback();
// Removes the clearance dimensions a dragged wall segment shows, when any are shown.
void EraseWallTemporaryDimensions();

// Joins the wall at its end point `end` with the wall whose end meets it on the current floor,
// merging the two; returns the wall that results (the same wall when nothing was joined). A
// shape converted to a wall joins the walls it was drawn against.
PlanObject* JoinCurvedWallEnd(PlanObject* wall, PathPoint* end);
