// The tool table: one row per tool id, read by everything that asks what a tool is: the pane and
// flyout that carry its button, what a press on the button does, its plan cursor, its tip, its
// undo caption, and the sets of tools the plan's press, snap, drag and drawing rules name. A rule
// that applies to a set of tools asks ToolInSet; no rule keeps its own list of ids.
#pragma once
#include <cstdint>

#include "core/ids/cursor_ids.h"
#include "core/ids/tool_ids.h"

// Kinds of the tool panes (the first field of a pane's record), and of the flyouts, the sub-tool
// panes shown under a held button (56 to 84 except 58).
enum ToolPaneKind : int16_t {
    kNoPaneKind = 0,
    kSelectPaneKind = 1,
    k3DToolsPaneKind = 3,
    kSnapPaneKind = 4,
    k3DHiddenPaneKind = 6,
    kPatternPaneKind = 7,
    kFoundationPaneKind = 10,
    kFloorPaneKind = 11,
    kElectricalPaneKind = 12,
    kPlumbingPaneKind = 13,
    kRoofingPaneKind = 14,
    kHvacPaneKind = 15,
    kLandscapePaneKind = 16,
    kDeckPaneKind = 17,
    kDetailPaneKind = 18,
    kQuickStartPaneKind = 19,
    kFloorButtonPaneKind = 30,
    kRenderSettingsPaneKind = 31,
    kFinalRenderPaneKind = 32,
    kPlantButtonPaneKind = 46,
    kSideTabPaneKind = 51,
    kGreenTipsPaneKind = 52,
    kRightLayoutPaneKind = 53,
    k3DLayoutPaneKind = 54,
    kElevationOpeningsPaneKind = 55,
    kElevationPaneKind = 90,
    kFramingPaneKind = 91,
    kPhotoSettingsPaneKind = 92,
    kPhotoRenderPaneKind = 93,
    kSelectFlyoutKind = 56,
    kTextDimensionFlyoutKind = 57,
    kWallFlyoutKind = 59,
    kStairFlyoutKind = 60,
    kRailingFlyoutKind = 61,
    kFloorFlyoutKind = 62,
    kReceptacleFlyoutKind = 63,
    kSwitchFlyoutKind = 64,
    kOutletFlyoutKind = 65,
    kBibFlyoutKind = 66,
    kSpaTubFlyoutKind = 68,
    kDragRoofFlyoutKind = 69,
    kWallAssistRoofFlyoutKind = 70,
    kRegisterFlyoutKind = 71,
    kCoolingFlyoutKind = 72,
    kDeckFlyoutKind = 73,
    kDeckTraceFlyoutKind = 74,
    kDeckRailingFlyoutKind = 75,
    kDeckStairFlyoutKind = 76,
    kTopographyFlyoutKind = 77,
    kFenceFlyoutKind = 78,
    kElevationDimensionFlyoutKind = 79,
    kCurvedWallFlyoutKind = 80,
    kEntertainmentFlyoutKind = 81,
    kSecurityFlyoutKind = 82,
    kHomeSystemsFlyoutKind = 83,
    kIrrigationFlyoutKind = 84,
};
constexpr int16_t kFirstFlyoutKind = kSelectFlyoutKind;
constexpr int16_t kLastFlyoutKind = kIrrigationFlyoutKind;

// What a press on the tool's button does (see SelectTool).
enum ToolBehaviour : uint8_t {
    kDrawingTool,   // nothing at the press: the tool works when the plan (or the 3D view) is pressed
    kImmediateTool, // acts at once
    kPopupTool,     // opens a popup menu beside the button
    kMomentaryTool, // a push button: acts when released over itself
};

// The sets of tools that rules of the plan name. A row lists the sets its tool belongs to.
enum ToolSet : uint32_t {
    // Places a symbol on a wall section: a press picks a wall symbol to select or a wall to place
    // on, and WallSectionTool handles it.
    kWallSymbolSet = 1u << 0,
    // Places a free-standing symbol (PlaceSymbolTool).
    kFreeSymbolSet = 1u << 1,
    // Places an item on a wall: the object snap looks at walls only. The sinks 7204 to 7206 are
    // wall symbols whose snap looks at every object, as the placement rules list them.
    kSnapsToWallsSet = 1u << 2,
    // Select, Resize Segment, Rotate and the corner tools: a press selects before it edits.
    kSelectFamilySet = 1u << 3,
    // Doors, windows, cased openings and cabinets: a press picks an opening or a wall.
    kOpeningSet = 1u << 4,
    // Tools whose press looks for a wall only (dimension wall, bay wall, wall break, the wall
    // assisted roofs and the deck wall traces).
    kPressesWallsSet = 1u << 5,
    // The press point is placed by alignment alone and settled.
    kAlignedSettledSet = 1u << 6,
    // The point rounds to the grid and aligns; the later snap stages place it.
    kGridAlignedSet = 1u << 7,
    // The line tool and its two twins.
    kLineDrawingSet = 1u << 8,
    // No snap rule moves the point.
    kUnruledSet = 1u << 9,
    // The cursor never takes an object snap.
    kNoObjectSnapSet = 1u << 10,
    // The object snap is the wall snap.
    kWallSnapSet = 1u << 11,
    // The wall tools that refresh the press hit while they drag.
    kWallDragSet = 1u << 12,
    // The crosshair guide lines snap as a drawing tool's point would.
    kDrawingSet = 1u << 13,
    // Stays current after use; other tools hand back to Select (RevertToSelectTool).
    kRepeatingSet = 1u << 14,
    // No object-centre marks show while the tool is current.
    kHidesCentreMarksSet = 1u << 15,
    // Snaps to object centres even right beside its press point.
    kPlacesAtCentresSet = 1u << 16,
    // Draws over the crosshair guide lines while it drags, so the lines go for the drag.
    kHidesGuideLinesSet = 1u << 17,
    // Its Ctrl-clicks are limited by the selection filter.
    kFilteredSet = 1u << 18,
    // The 3D view's tools that hand a plan press back to Select while the 3D view shows.
    k3DViewSelectSet = 1u << 19,
    // Shows its status-line help while the pointer is over its button.
    kStatusHelpSet = 1u << 20,
};

struct ToolRow {
    int16_t id;
    int16_t pane; // the pane or flyout kind whose button carries it first; kNoPaneKind
    ToolBehaviour behaviour;
    CursorSlot cursor;       // the plan cursor while it is current
    uint32_t sets;           // ToolSet bits
    const char* name;        // its tip, the tool's name on its button; null without one
    const char* undoCaption; // the English caption of the undo step a use stores; null without one
};

// The row of a tool id; null for an id without one (kNoTool, ids no button or tool carries).
const ToolRow* FindToolRow(int16_t id);
// True when the tool belongs to every set of `sets` (a ToolSet or several or-ed).
bool ToolInSet(int16_t id, uint32_t sets);
// Every row, in id order.
const ToolRow* ToolRows(int* count);
