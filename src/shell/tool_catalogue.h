// The tool catalogue: one space of 16-bit tool ids shared by the current tool, the panes and
// their flyouts, the button pictures ("QuarnSys\<id>.PNG"), the bitmap resources, the tips, the
// status-line help (string-table entry of the id) and the plan cursors. Pure data and lookups.
#pragma once
#include <cstdint>

#include "core/ids/cursor_ids.h"
#include "core/ids/tool_table.h"

// The snap pane's buttons carry the snap modes.
constexpr int16_t kFirstSnapToolId = 500;
constexpr int16_t kLastSnapToolId = 508;

// A tool-picture file is "<program folder>\QuarnSys\<number>.PNG"; the tabs of the side panes
// show number id + kTabHighlightPicture while hovered or current.
constexpr int kTabHighlightPicture = 13000;

// The id of the button in `slot` of a pane of `kind`: the catalogue's id for the kinds it lists
// (0 beyond the list), base id + slot for any other kind.
int16_t GetPaneToolId(int16_t kind, int slot, int16_t baseId);

// The tool ids of a listed pane or flyout kind, in slot order; null (count 0) for other kinds.
const int16_t* PaneToolIds(int16_t kind, int* count);

// True for the pane kinds of the flyouts (56 to 84 except 58), whose presses choose a sub-tool.
bool IsFlyoutKind(int16_t kind);

// The flyout a held button of this id opens: the first flyout that lists it, except that the
// dimension tools 210 to 213 and 8241 open flyout 79 in elevation view. 0 when the id has none.
int16_t FlyoutKindForTool(int16_t toolId, bool elevationView);

ToolBehaviour ToolBehaviourOf(int16_t toolId);

// True for the momentary buttons that stay the current tool after their action (401, 402, 406).
bool MomentaryToolStaysCurrent(int16_t toolId);

// True for the ids whose status-line help shows while the pointer is over their button.
bool ToolShowsStatusHelp(int16_t toolId);

// The English tip of the id, to be localised; null for ids without a tip.
const char* ToolTipText(int16_t toolId);

// The plan cursor of a tool: true with `slot` set for a cursor of the set, false for the system
// arrow (200 and 400).
bool PlanCursorSlotOfTool(int16_t toolId, CursorSlot* slot);
