// Small services the plan tools and the view's hover feedback share: temporary dimensions from a
// point to the nearest walls, the sizing cursor for a segment's direction, the rectangle of a
// drag, and the nearest segment and chord of an outline for the line tool.
#pragma once
#include <windows.h>

#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;

// Dimensions from the plan point to the nearest wall of the active floor on its left, right, top
// and bottom, each drawn only when a wall lies more than 10 away. With an alignment guide on an
// axis the dimensions along it are moved 35 aside, so they do not cover the guide.
void DrawWallDistanceDimensions(float x, float height, float y, bool xAligned, bool yAligned);
// A ray of 32000 from the start at the base angle plus 90 degrees (side set) or minus 90 degrees,
// cut at the nearest wall of the active floor; returns its direction, also into *angle.
float CastWallDistanceRay(float startX, float startY, float* end, bool side, float* angle, float baseAngle);
// Moves the ray's end to its nearest crossing with a wall segment of the layer (at least 10 from
// the start; a coordinate within 1 of the start's keeps the start's, so axis rays stay straight).
// Returns 0.
int ClipRayAtNearestWall(const float* start, float* end, const Layer* layer);

// The move cursor of the program ("SIZE_ALL", the system's four arrows before the program's are
// loaded); and a cursor made the plan view's class cursor (nothing for a null window or cursor).
HCURSOR PlanMoveCursor();
void SetPlanClassCursor(HWND view, HCURSOR cursor);

// The sizing cursor for a direction in degrees: west-east, north-south, the two diagonals, or the
// crosshair for an angle in none of the sectors.
enum class ResizeCursor { WestEast, NorthSouth, NorthEastSouthWest, NorthWestSouthEast, Crosshair };
ResizeCursor ResizeCursorForDegrees(float degrees);
// With the Select tool, and not while a point is snapped only for feedback: the move cursor with
// `move`, else the sizing cursor of the angle (radians), set at once.
void SetResizeCursorByAngle(float angle, bool move);
// The plan view's class cursor for a segment of the object: the move cursor when a neighbouring
// point is selected, three or more points are, the object has two points in all, or `move` is
// set; otherwise the sizing cursor across the segment's angle (radians). Not while a point is
// snapped only for feedback.
void SetSegmentResizeCursor(float angle, bool move, const PathPoint* first, const PathPoint* second,
                            const PlanObject* obj);

// The rectangle a drag from the first corner to the second spans: floats (top, left, bottom,
// right) and whole numbers (left, top, right, bottom). With `scale` the corners are zoomed first;
// with `centre` the first corner is the centre and the rectangle reaches as far on its other side.
void DragRectFromCorners(float x1, float y1, float x2, float y2, float* box, RECT* whole, bool scale, bool centre);
// The same; with Shift (value 4 in the tool's modifier word) the rectangle becomes a square whose
// side is the horizontal drag, on the side the drag went.
void DragRectFromCornersConstrained(int32_t modifiers, float x1, float y1, float x2, float y2, float* box,
                                    RECT* whole, bool scale, bool centre);

// The segment of the outline nearest the plan point: its point nearest the plan point and the
// nearer of that point's neighbours (wrapping at the ends), in outline order. Nothing without points.
void FindNearestSegment(const PlanObject* obj, float x, float y, const PathPoint** first, const PathPoint** second);
// The chord of the span A to B nearest the plan point: on a straight span both ends are the foot
// of the perpendicular; a curved span is sampled at five times the curve steps and the nearest
// sample is returned with its nearer neighbour, in the order of the curve.
void NearestChord(PathPoint a, PathPoint b, float x, float y, float* first, float* second);
