// The tool catalogue: one space of 16-bit tool ids shared by the current tool, the panes and
// their flyouts, the button pictures ("QuarnSys\<id>.PNG"), the bitmap resources, the tips, the
// status-line help (string-table entry of the id) and the plan cursors. Pure data and lookups.
#pragma once
#include <cstdint>

#include "core/ids/cursor_ids.h"

// Tool ids the shell itself acts on.
constexpr int16_t kSelectToolId = 200;
constexpr int16_t kResizeSegmentToolId = 201;
constexpr int16_t kRotateToolId = 202;
constexpr int16_t kZoomToolId = 203;
constexpr int16_t kMultiLineTextToolId = 206;
constexpr int16_t kAnimationPathToolId = 220;
constexpr int16_t kSelect3DToolId = 400;
constexpr int16_t kWalkThroughToolId = 401;
constexpr int16_t kFlyAroundToolId = 402;
constexpr int16_t kFindAppliedToolId = 405;
constexpr int16_t kAerialViewToolId = 406;
constexpr int16_t kFirstSnapToolId = 500;
constexpr int16_t kLastSnapToolId = 508;
constexpr int16_t kFloorButtonToolId = 3300;
constexpr int16_t kRenderStyleToolId = 3400;
constexpr int16_t kRenderFinalQualityToolId = 3401;
constexpr int16_t kRenderOptionsToolId = 3402;
constexpr int16_t kLightingToolId = 3430;
constexpr int16_t kPhotoRenderStyleToolId = 5547;
constexpr int16_t kAccessoryToolId = 7065;
constexpr int16_t kFourPointRoofToolId = 7307;
constexpr int16_t kThreePointRoofToolId = 7308;
constexpr int16_t kSkylightToolId = 7310;
constexpr int16_t kPropertyLineToolId = 7500;
constexpr int16_t kFirstDetailToolId = 7700;
constexpr int16_t kLastDetailToolId = 7707;
constexpr int16_t kFirstQuickStartToolId = 7800;
constexpr int16_t kLastQuickStartToolId = 7810;
constexpr int16_t kRemovePointToolId = 7901;
constexpr int16_t kPlantInventoryToolId = 7940;
constexpr int16_t kLibraryTabToolId = 8050;
constexpr int16_t kContractorsTabToolId = 8055;
constexpr int16_t kGreenTipsToolId = 8200;
constexpr int16_t kElevationDirectionToolId = 8230;

// Pane kinds the shell tests.
constexpr int16_t kSelectPaneKind = 1;
constexpr int16_t kSnapPaneKind = 4;
constexpr int16_t kPatternPaneKind = 7;
constexpr int16_t kQuickStartPaneKind = 19;
constexpr int16_t kFloorButtonPaneKind = 30;
constexpr int16_t kSideTabPaneKind = 51;
constexpr int16_t kFirstFlyoutKind = 56;
constexpr int16_t kLastFlyoutKind = 84;
constexpr int16_t kFramingPaneKind = 91;

// A tool-picture file is "<program folder>\QuarnSys\<number>.PNG"; the tabs of the side panes
// show number id + kTabHighlightPicture while hovered or current.
constexpr int kTabHighlightPicture = 13000;

// What a press on a button does (see SelectTool).
enum ToolBehaviour {
    kDrawingTool,                // nothing at the press: the tool works when the plan is pressed
    kImmediateTool,              // acts at once
    kPopupTool,                  // opens a popup menu beside the button
    kMomentaryTool,              // a push button: acts when released over itself
};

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
