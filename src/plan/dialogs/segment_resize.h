// Resizing one segment of any outline to a typed length: the Change Segment Length dialog, the
// move of one or both ends (the neighbouring points following when linked), and the regeneration
// of the object by its kind.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct PathPoint;
struct PlanObject;

// Which end the dialog moves: both about the middle, or one end by the direction buttons; and
// whether the neighbouring points follow. Both are kept for the program's run.
enum SegmentResizeMode : int16_t { kResizeCenter = 1, kResizeFirstDirection = 2, kResizeSecondDirection = 3 };
extern int16_t g_SegmentResizeMode;
extern uint8_t g_SegmentResizeLinked;
// The length the segment length dialogs show and return, in display units (shared with Custom
// Wall Length).
extern float g_EditedSegmentLength;

// Gives the segment from `start` to `end` of `obj` the length `newLength` as shown (along
// `angle`, radians, the direction of the shown length), where the shown length is `shown` and
// exceeds the segment's own by `allowance` (a wall dimensioned on its faces). The centre mode keeps
// the segment's middle; the direction modes move the start or the end by the start point's
// orientation; with `linked` the outline's neighbour of each moved end moves by the same offset.
// Nothing moves when the new length is the shown one (within 0.005), or when it would leave the
// segment no length. Returns whether a point moved.
bool ResizeSegmentPoints(PlanObject* obj, PathPoint* start, PathPoint* end, float angle, float shown,
                         float allowance, float newLength, int16_t mode, bool linked);

// Shows "Change Segment Length" above the mouse with the segment's shown length; after "Change"
// resizes the segment, refreshes the object's bounds and rebuilds it by its kind, and stores the
// undo step "Resize Segment", also when the length did not change. Returns 1 after Change, 0
// after Cancel or when an argument is null. The caller deselects and redraws.
INT_PTR ResizeSegmentCommand(PlanObject* obj, PathPoint* start, PathPoint* end, DesignSettings* settings);

// The end of a Resize Segment click in the plan (or elevation) view at the release's window point
// (x, y): the point is snapped with the press's hit record, and when the press hit a segment of
// an object the segment is resized through the dialog, the floors deselected and the views
// redrawn. The mouse capture is given up in every case. Nothing else without a design with
// settings.
void FinishSegmentResizeDrag(int32_t x, int32_t y);

// The procedure of template 1087.
INT_PTR CALLBACK ChangeSegmentLengthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
