// The three-phase mouse protocol of the plan tools: the press, each drag sample whose point
// changed, and the release. Each phase snaps the window point (SnapCursorToPlan), records it in
// the press record (plan/tools/tool_track.h) and calls DispatchToolPhase, which runs the one handler of
// the current tool. The plan view's drag loop (plan/tools/tool_drag.h) and the elevation view's call
// the phases. Also the undo captions of the tools.
#pragma once
#include <cstdint>

#include "core/ids/tool_phases.h"

// The press at a window point (the plan view's logical units). Nothing without an open design
// with settings.
void ToolMouseDown(int32_t windowX, int32_t windowY);
// One drag sample: the current and the previous window points of the drag loop. Reaches the
// handler only when the snapped point moved, a constraint key changed, or the view just scrolled.
void ToolMouseDrag(int32_t windowX, int32_t windowY, int32_t previousX, int32_t previousY);
// The release: the point read after the button went up and the last point at which it was seen
// held; the release works on the second.
void ToolMouseUp(int32_t windowX, int32_t windowY, int32_t previousX, int32_t previousY);

// Calls the handler of the current tool with the window point W, the plan point P and the phase;
// marks the design changed first (not on the quick-start screen). A press on a resize handle of
// the selection with the Select tool runs the Resize tool. Add Point and Remove Point are carried
// out here. A tool without a handler only gives up the mouse capture at its release.
void DispatchToolPhase(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);

// The tool that DispatchToolPhase runs for the current tool and the press's hit record: the
// current tool, or the Resize tool (215) for a press on a resize handle or on a roof's point.
int16_t EffectiveToolId(int16_t toolId);

// The English undo caption of a tool id ("Rectangle Tool"); null for an id without one.
const char* ToolUndoCaption(int16_t toolId);

// Tests put a recording handler in place of one tool's handler (one that takes the window point and
// the plan point); a null handler or another tool puts the real one back.
using WindowToolHandler = void (*)(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void SetToolHandlerOverride(int16_t tool, WindowToolHandler handler);
