// Choosing, creating, filling, hiding and destroying the property panel.
#include "building/panels/property_panel.h"

#include "building/panels/panel_entries.h"
#include "building/rooms/room_sets.h"
#include "content/content_list.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// The single panel window, the count of objects merged into it and whether a tool chose it.
// PanelState hands out a reference to this same object, so changes made through it are seen here.
PropertyPanelState g_state = {};

// Answered by ObjectPanelKind for custom object groups in place of the object's own kind, so that
// they find their own row in kPanels.
constexpr PanelKind kCustomObjectPanelKind = 194;

// Both ends belong to the range, so a row with equal ends matches exactly one value.
bool In(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// These two ranges are the same as the light rows of kPanels, which all open the one light panel.
bool IsLightKind(PanelKind kind) {
    return In(kind, 79, 82) || In(kind, 146, 152);
}

// The panel of each kind: its create operation and, for objects, its fill. A kind with no entry,
// or whose create operation answers null, has no template.
struct PanelEntry {
    // An inclusive range of kinds. A null `fill` is allowed, and FillPropertyPanel tests for it
    // before calling.
    PanelKind first, last;
    HWND (*create)();
    void (*fill)(HWND, PlanObject*, bool);
};

// Searched from the top, so the first matching row wins if ranges overlap. Object kinds and tool
// ids stand side by side because ToolToPanelKind may answer a tool id unchanged. Rooms and
// perimeters have no fill here, as AddRoomsToPanel fills them itself.
const PanelEntry kPanels[] = {
    {12, 12, CreateWallPanel, FillWallPanel},
    {38, 38, CreateStairPanel, FillStairPanel},
    {45, 45, CreateRailingPanel, FillRailingPanel},
    {13, 13, CreateFloorPanel, FillFloorPanel},
    {48, 48, CreateFloorPanel, FillFloorPanel},
    {21, 21, CreateSiteRegionPanel, FillSiteRegionPanel},
    {26, 27, CreateSiteRegionPanel, FillSiteRegionPanel},
    {22, 22, CreatePathwayPanel, FillPathwayPanel},
    {25, 25, CreateFencePanel, FillFencePanel},
    {kGateTool, kGateTool, CreateGatePanel, FillGatePanel},
    {14, 14, CreateRoofPanel, FillRoofPanel},
    {57, 57, CreateFreehandRoofPanel, FillFreehandRoofPanel},
    {117, 117, CreateDuctPanel, FillDuctPanel},
    {160, 160, CreateSkylightPanel, FillSkylightPanel},
    {ObjectKind::Deck, ObjectKind::Deck, CreateDeckPanel, FillDeckPanel},
    {kDeckTool, kDeckWithoutRailingTool, CreateDeckPanel, FillDeckPanel},
    {kDeckWallTraceTool, kCustomDeckWallTraceTool, CreateDeckPanel, FillDeckPanel},
    {ObjectKind::DeckStep, ObjectKind::DeckStep, CreateDeckStairsPanel, FillDeckStairsPanel},
    {ObjectKind::Door, ObjectKind::Door, CreateDoorPanel, FillDoorPanel},
    {ObjectKind::Window, ObjectKind::Window, CreateWindowPanel, FillWindowPanel},
    {ObjectKind::Accessory, ObjectKind::Accessory, CreateAccessoryPanel, FillAccessoryPanel},
    {ObjectKind::WallCabinet, ObjectKind::WallCabinet, CreateCabinetPanel, FillCabinetPanel},
    {kCustomObjectPanelKind, kCustomObjectPanelKind, ShowWorkshopObjectPanel, FillWorkshopObjectPanel},
    {79, 82, ShowLightPanel, FillLightPanel},
    {146, 152, ShowLightPanel, FillLightPanel},
    {kFixtureLightTool, kFixtureLightTool, ShowLightPanel, FillLightPanel},
    {83, 83, ShowFloodLightPanel, FillFloodLightPanel},
    {88, 88, CreateCeilingFanPanel, FillCeilingFanPanel},
    {90, 90, CreateToiletPanel, FillToiletPanel},
    {91, 94, CreateSinkPanel, FillSinkPanel},
    {95, 96, CreateTubPanel, FillTubPanel},
    {97, 97, CreateShowerPanel, FillShowerPanel},
    {98, 98, CreateWaterHeaterPanel, FillWaterHeaterPanel},
    {121, 121, CreateFurnacePanel, FillFurnacePanel},
    {122, 122, CreateAirConditionerPanel, FillAirConditionerPanel},
    {123, 123, CreateHeatPumpPanel, FillHeatPumpPanel},
    {kBayWallTool, kBayWallTool, ShowBayWallPanel, FillBayWallPanel},
    {24, 24, CreateEdgingPanel, FillEdgingPanel},
    {30, 30, CreateTopographyPanel, FillTopographyPanel},
    {kTopographyTool, kTopographyTool, CreateTopographyPanel, FillTopographyPanel},
    {62, 62, CreateSlopePanel, FillSlopePanel},
    {133, 133, CreateSlopePanel, FillSlopePanel},
    {220, 220, CreateJoistFramerPanel, FillJoistFramerPanel},
    {kFramingJoistTool, kFramingJoistTool, CreateJoistFramerPanel, FillJoistFramerPanel},
    {221, 221, CreateBeamFramerPanel, FillBeamFramerPanel},
    {kFramingBeamTool, kFramingBeamTool, CreateBeamFramerPanel, FillBeamFramerPanel},
    {222, 222, CreateColumnFramerPanel, FillColumnFramerPanel},
    {kFramingColumnTool, kFramingColumnTool, CreateColumnFramerPanel, FillColumnFramerPanel},
    {228, 228, ShowAnimationPanel, FillAnimationPanel},
    {ObjectKind::DetailObject, ObjectKind::DetailObject, CreateDetailPanel, FillDetailPanel},
    {kRectangleTool, kCurveTool, CreateDetailPanel, FillDetailPanel},
    {ObjectKind::StiffenerBeam, ObjectKind::StiffenerBeam, CreateStiffenerBeamPanel, FillStiffenerBeamPanel},
    {ObjectKind::FoundationPier, ObjectKind::FoundationPier, CreatePierPanel, FillPierPanel},
    {kSpecialReceptacle110Tool, kSpecialReceptacle110Tool, CreateReceptacleStylePanel, FillSymbolStylePanel},
    {kFloorReceptacle110Tool, kFloorReceptacle110Tool, CreateFloorCeilingReceptaclePanel, FillSymbolStylePanel},
    {kMultiWaySwitchTool, kMultiWaySwitchTool, CreateMultiWaySwitchPanel, FillSymbolStylePanel},
    {kDimmerSwitchTool, kDimmerSwitchTool, CreateDimmerSwitchPanel, FillSymbolStylePanel},
    {kGangSwitchTool, kGangSwitchTool, CreateGangSwitchPanel, FillSymbolStylePanel},
    {ObjectKind::Plant, ObjectKind::Plant, CreatePlantPanel, FillPlantPanel},
    {ObjectKind::VistaluxImage, ObjectKind::VistaluxImage, CreateVistaluxPanel, FillVistaluxPanel},
    {ObjectKind::MultiLineText, ObjectKind::MultiLineText, CreateTextPanel, FillTextPanel},
    {ObjectKind::RotatedText, ObjectKind::RotatedText, CreateRotatedTextPanel, nullptr},
    {kSubkindWallDimension, kSubkindWallDimension, CreateWallDimensionPanel, FillWallDimensionPanel},
    {ObjectKind::LibraryObject, ObjectKind::LibraryObject, CreateLibraryObjectPanel, FillLibraryObjectPanel},
    {kRoomPanelKind, kRoomPanelKind, ShowRoomPanel, nullptr},
    {kPerimeterPanelKind, kPerimeterPanelKind, ShowPerimeterPanel, nullptr},
};

// The answer points into the constant table, so it stays valid and is not freed.
const PanelEntry* FindPanel(PanelKind kind) {
    for (const PanelEntry& entry : kPanels) {
        if (In(kind, entry.first, entry.last)) {
            return &entry;
        }
    }
    return nullptr;
}

// Objects and codes that count as having a panel, beside the special rules of library objects,
// detail objects and wall symbols.
const int32_t kKindsWithPanel[][2] = {
    {12, 14}, {16, 17}, {21, 22}, {24, 28}, {30, 30}, {38, 38}, {45, 45}, {48, 48}, {51, 51}, {53, 53},
    {57, 57}, {62, 62}, {79, 82}, {88, 88}, {90, 94}, {98, 98}, {114, 115}, {117, 117}, {121, 123},
    {130, 130}, {133, 133}, {144, 152}, {157, 157}, {160, 160}, {211, 211}, {213, 213}, {220, 222},
    {228, 228}, {kBayWallTool, kBayWallTool}, {kFloorReceptacle110Tool, kFloorReceptacle110Tool},
    {kFloorReceptacle220Tool, kFloorReceptacle220Tool}, {kMultiWaySwitchTool, kDimmerSwitchTool},
    {kCeilingFanTool, kCeilingFanTool}, {kGangSwitchTool, kGangSwitchTool}, {kSingleSinkTool, kSinkTool},
    {kWaterHeaterTool, kWaterHeaterTool}, {kFurnaceTool, kHeatPumpTool}, {kGateTool, kGateTool},
};

// The tools' panel kinds; a tool in none of these ranges has no panel.
struct ToolPanel {
    // Both ends of the tool range are inclusive.
    int16_t first, last;
    PanelKind kind;              // 0: the tool id itself; -1: the tool id less `offset`
    int16_t offset;
};

// The first matching row wins. The -1 rows map a run of tools onto a run of kinds: with the offset
// kFurnaceTool - 121, the tool kFurnaceTool gives 121 and the id one above it gives 122. A row
// with kind 0 needs a row of kPanels that covers the tool id itself.
const ToolPanel kToolPanels[] = {
    {kWallTool, kCurvedWallTool, 12, 0},
    {kRetainingWallTool, kRetainingWallTool, 12, 0},
    {kDoorTool, kDoorTool, 16, 0},
    {kWindowTool, kWindowTool, 17, 0},
    {kAccessoryTool, kAccessoryTool, 157, 0},
    {kStraightStairwayTool, kCurvedStairwayTool, 38, 0},
    {kStraightDeckStairTool, kCurvedDeckStairTool, 38, 0},
    {kStraightRailingTool, kCurvedRailingTool, 45, 0},
    {kDeckStraightRailingTool, kDeckCurvedRailingTool, 45, 0},
    {kFloorTool, kFloorCutoutTool, 13, 0},
    {kPatioTool, kPatioTool, 13, 0},
    {kDeckCutoutTool, kDeckCutoutTool, 13, 0},
    {kCabinetTool, kCabinetTool, 213, 0},
    {kOutdoorCabinetTool, kOutdoorCabinetTool, 213, 0},
    {kGableRoofTool, kCrossConnectorRoofTool, 14, 0},
    {kFreehandRoofTool, kThreePointRoofTool, 57, 0},
    {kSkylightTool, kSkylightTool, 160, 0},
    {kAirDuctTool, kAirDuctTool, 117, 0},
    {kFurnaceTool, kHeatPumpTool, -1, kFurnaceTool - 121},
    {kToiletTool, kToiletTool, 90, 0},
    {kSingleSinkTool, kSinkTool, -1, kSingleSinkTool - 91},
    {kBathTubTool, kWaterHeaterTool, -1, kBathTubTool - 95},
    {kFloodLightTool, kFloodLightTool, 83, 0},
    {kCeilingFanTool, kCeilingFanTool, 88, 0},
    {kStiffenerBeamTool, kStiffenerBeamTool, 114, 0},
    {kFoundationPierTool, kFoundationPierTool, 115, 0},
    {kPathwayTool, kPathwayTool, 22, 0},
    {kEdgingTool, kEdgingTool, 24, 0},
    {kFenceTool, kFenceTool, 25, 0},
    {kSlopeLotTool, kSlopeLotTool, 62, 0},
    {kSlopeLotSectionTool, kSlopeLotSectionTool, 62, 0},
    {kTopographyTool, kStraightEdgeTopographyTool, kTopographyTool, 0},
    {kFramingBeamTool, kFramingBeamTool, 221, 0},
    {kFramingJoistTool, kFramingJoistTool, 220, 0},
    {kFramingColumnTool, kFramingColumnTool, 222, 0},
    {kDimensionWallTool, kDimensionWallTool, 138, 0},
    {kAnimationPathTool, kAnimationPathTool, 228, 0},
    {kFloorReceptacle110Tool, kFloorReceptacle110Tool, kFloorReceptacle110Tool, 0},
    {kFloorReceptacle220Tool, kFloorReceptacle220Tool, kFloorReceptacle110Tool, 0},
    {kBayWallTool, kBayWallTool, 0, 0},
    {kSpecialReceptacle110Tool, kSpecialReceptacle110Tool, 0, 0},
    {kMultiWaySwitchTool, kDimmerSwitchTool, 0, 0},
    {kGangSwitchTool, kGangSwitchTool, 0, 0},
    {kGateTool, kGateTool, 0, 0},
    {kFixtureLightTool, kFixtureLightTool, 0, 0},
    {kDeckTool, kDeckWithoutRailingTool, 0, 0},
    {kDeckWallTraceTool, kCustomDeckWallTraceTool, 0, 0},
    {kRectangleTool, kCurveTool, 0, 0},
    {90, 94, 0, 0},
};

// IsWindow catches a handle whose window was destroyed elsewhere and which the state still holds.
bool IsValidPanel(HWND panel) {
    return panel && IsWindow(panel);
}

// The panel of `kind`: the one there is when it shows that kind, else a new one (the old panel
// destroyed). Null when the kind has no template.
HWND ObtainPanel(PanelKind kind) {
    // A reference, so that every assignment below also updates the shared state.
    HWND& panel = g_state.panelWindow;
    if (!IsValidPanel(panel)) {
        panel = nullptr;
    }
    // The window's user data holds the kind it was created for. The comparison is exact: going
    // from kind 13 to 48 makes a new window although both rows name the floor panel.
    if (panel && (PanelKind)GetWindowLongPtrA(panel, DWLP_USER) != kind) {
        DestroyWindow(panel);
        panel = nullptr;
    }
    if (!panel) {
        panel = CreatePropertyPanel(kind);
        if (panel) {
            // Without this mark the next call could not recognise the kind and would destroy and
            // rebuild the panel each time.
            SetWindowLongPtrA(panel, DWLP_USER, kind);
        }
    }
    return panel;
}

void HideWindowIfAny(HWND window) {
    if (window && IsWindow(window)) {
        ShowWindow(window, SW_HIDE);
    }
}

void RelayoutLibraryPanel() {
    LayoutLibraryPanel(ContentListWindow(), OpenContentRow());
}

// The rooms (or perimeters) of the room set whose selected flag is set, merged into the room (or
// perimeter) panel; false, with the kind 0, when they meet another kind.
bool AddRoomsToPanel(Room* rooms, int32_t count, bool perimeters, PanelKind* kind) {
    const PanelKind wanted = perimeters ? kPerimeterPanelKind : kRoomPanelKind;
    for (int32_t i = 0; i < count; i++) {
        Room* room = &rooms[i];
        // Perimeters must be outermost as well as selected; inner regions are passed over.
        if (!room->selected || (perimeters && !room->outermost)) {
            continue;
        }
        if (*kind != 0 && *kind != wanted) {
            *kind = 0;
            return false;
        }
        // This has to be read before `kind` is set, as it decides both whether a panel is obtained
        // and whether the fields are filled afresh or merged.
        const bool first = *kind == 0;
        *kind = wanted;
        // Later rooms go to the window obtained for the first one.
        HWND panel = first ? ObtainPanel(wanted) : g_state.panelWindow;
        if (panel) {
            (perimeters ? FillPerimeterPanel : FillRoomPanel)(panel, room, first);
        }
        // The room counts even when no panel could be created, since the count tells the caller
        // that something was selected.
        g_state.panelItemCount++;
    }
    return true;
}

// What the current tool shows: its panel filled with its defaults, or, for a tool without one, the
// panel hidden (`destroy` clear) or destroyed with the library bar hidden (`destroy` set).
void ShowToolPanel(bool destroy) {
    // The library category follows the tool, except on the destroying path below, which sets it to
    // -1.
    g_App.libraryCategory = g_App.currentToolId;
    const PanelKind kind = ToolToPanelKind(g_App.currentToolId);
    g_state.panelItemCount = 0;
    if (kind != 0) {
        // The null object makes FillPropertyPanel take its tool branch. When no window can be
        // created, the function still ends here and does not hide or destroy anything.
        if (HWND panel = ObtainPanel(kind)) {
            FillPropertyPanel(panel, nullptr, true);
        }
        return;
    }
    if (!destroy) {
        HideWindowIfAny(g_state.panelWindow);
        return;
    }
    // The handle is tested first because the window may already be gone; the state is cleared in
    // either case.
    if (IsValidPanel(g_state.panelWindow)) {
        DestroyWindow(g_state.panelWindow);
    }
    g_state.panelWindow = nullptr;
    HideWindowIfAny(LibraryBarWindow());
    // -1 stands for no library category. UpdatePropertyPanel turns it back to 0 when a selection
    // next shows a panel.
    g_App.libraryCategory = -1;
}

} // namespace

PropertyPanelState& PanelState() {
    return g_state;
}

// Answers null for a destroyed window but leaves the stale handle in the state; ObtainPanel clears
// it on its next call.
HWND PropertyPanelWindow() {
    return IsValidPanel(g_state.panelWindow) ? g_state.panelWindow : nullptr;
}

// Decides whether a selected object can take part in the panel at all. AddObjectToPanel asks this
// before the kind, and a false answer ends the merge of the whole selection.
bool ObjectHasPropertyPanel(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    switch (obj->Kind) {
    case ObjectKind::LibraryObject: {
        const PlanObject* root = GetRootObject(obj);
        // A library object counts only as a member of a group: one without a root, or that is its
        // own root, has no panel.
        if (!root || root == obj) {
            return false;
        }
        return root->Subkind == kSubkindApplianceGroup || root->Subkind != kSubkindCabinetGroup;
    }
    case ObjectKind::DetailObject:
        return obj->Subkind != kSubkindSwitchConnector && !IsInAddonGroup123(obj) && !IsInAddonGroup117(obj);
    case ObjectKind::WallSymbol:
        // Wall symbols are told apart by their subkind, since they all share one Kind.
        return obj->Subkind == 83 || In(obj->Subkind, 90, 97) || obj->Subkind == kSubkindWallDimension;
    default:
        break;
    }
    // Being listed here does not promise a window: the kind may have no row in kPanels, or its
    // create operation may answer null.
    for (const auto& range : kKindsWithPanel) {
        if (In(obj->Kind, range[0], range[1])) {
            return true;
        }
    }
    return false;
}

// Tells whether two kinds can share one panel. Kinds 13 and 48 go together, and so do any two
// light kinds, such as 79 and 150; all others must be equal. A floor with a light fails in the
// first test.
bool PanelKindsCompatible(PanelKind a, PanelKind b) {
    const bool floorA = a == 13 || a == 48;
    const bool floorB = b == 13 || b == 48;
    if (floorA || floorB) {
        return floorA && floorB;
    }
    if (IsLightKind(a) || IsLightKind(b)) {
        return IsLightKind(a) && IsLightKind(b);
    }
    return a == b;
}

// Turns an object into the key used to search kPanels. 0 is answered only for null or when the
// object's own kind or subkind is 0.
PanelKind ObjectPanelKind(const PlanObject* obj) {
    if (!obj) {
        return 0;
    }
    if (obj->Kind == ObjectKind::LibraryObject || obj->Kind == ObjectKind::DetailObject) {
        // The custom group is tested before the appliance group, so an object that is both gets
        // the custom object panel.
        if (IsCustomObjectGroup(obj)) {
            return kCustomObjectPanelKind;
        }
        const PlanObject* root = GetRootObject(obj);
        if (root && root->Subkind == kSubkindApplianceGroup) {
            return kSubkindApplianceGroup;
        }
        return obj->Kind;
    }
    if (obj->Kind == ObjectKind::WallSymbol) {
        // The subkind is the key: a wall symbol of subkind 92 finds the sink row 91 to 94.
        return obj->Subkind;
    }
    // Island and wall cabinets share the cabinet window.
    if (obj->Kind == ObjectKind::IslandCabinet) {
        return ObjectKind::WallCabinet;
    }
    return obj->Kind;
}

// Besides answering the kind, this marks the panel as chosen by a tool, even when the answer is 0.
// UpdatePropertyPanel clears the mark before it looks at the selection.
PanelKind ToolToPanelKind(int16_t toolId) {
    g_state.panelFromTool = true;
    for (const ToolPanel& entry : kToolPanels) {
        if (In(toolId, entry.first, entry.last)) {
            if (entry.kind == 0) {
                return toolId;
            }
            // For the tool kSingleSinkTool + 2 the offset kSingleSinkTool - 91 gives the kind 93.
            return entry.kind == -1 ? toolId - entry.offset : entry.kind;
        }
    }
    return 0;
}

// Null has two causes that callers can't tell apart: no row for the kind, or a create operation
// that answers null.
HWND CreatePropertyPanel(PanelKind kind) {
    const PanelEntry* entry = FindPanel(kind);
    return entry ? entry->create() : nullptr;
}

// With an object, the fill is found by that object's own kind; with null, by the current tool. An
// invalid window is ignored, so callers may pass the result of ObtainPanel untested.
void FillPropertyPanel(HWND panel, PlanObject* obj, bool first) {
    if (!IsValidPanel(panel)) {
        return;
    }
    if (obj) {
        // Plumbing and flood light kinds met as plain objects (group members) and rotated texts
        // have no fill of their own.
        if (obj->Kind == 83 || In(obj->Kind, 90, 97) || obj->Kind == ObjectKind::RotatedText) {
            return;
        }
        // The row comes from this object and not from the first one merged, so each object of a
        // compatible pair is filled by its own entry.
        const PanelEntry* entry = FindPanel(ObjectPanelKind(obj));
        if (entry && entry->fill) {
            entry->fill(panel, obj, first);
        }
        return;
    }
    const PanelKind kind = ToolToPanelKind(g_App.currentToolId);
    // Tools that map to the kinds 90 to 94 are treated as having nothing to fill, so the window is
    // hidden below.
    const PanelEntry* entry = kind != 0 && !In(kind, 90, 94) ? FindPanel(kind) : nullptr;
    if (!entry || !entry->fill) {
        HideWindowIfAny(panel);
        return;
    }
    // Tool defaults are never merged, so `first` is passed as true whatever the caller gave.
    entry->fill(panel, nullptr, true);
    RelayoutLibraryPanel();
}

// Merges one object into the panel. True means that the walk may go on, also for an object that
// was skipped; false means that the selection has no common panel.
bool AddObjectToPanel(PlanObject* obj, PanelKind* kind) {
    // An object without a selected point adds nothing and does not disturb the kind found so far.
    if (!obj || !kind || !HasSelectedPoint(obj)) {
        return true;
    }
    if (!ObjectHasPropertyPanel(obj)) {
        *kind = 0;
        return false;
    }
    const PanelKind own = ObjectPanelKind(obj);
    // The first object sets the kind and obtains the window; later ones only add to it. A light of
    // kind 79 followed by one of 147 is merged under kind 79, while a door after a wall ends the
    // merge.
    if (*kind == 0) {
        *kind = own;
        FillPropertyPanel(ObtainPanel(own), obj, true);
    } else if (!PanelKindsCompatible(*kind, own)) {
        *kind = 0;
        return false;
    } else {
        FillPropertyPanel(g_state.panelWindow, obj, false);
    }
    // Walls count their selected segments themselves (FillWallPanel).
    if (obj->Kind != ObjectKind::Wall) {
        g_state.panelItemCount++;
    }
    return true;
}

// Brings the panel in line with the selection, or with the current tool when `fromSelection` is 0.
// The objects are merged first, then rooms, then perimeters, and the outcome is a shown panel, a
// hidden one or the tool's panel.
void UpdatePropertyPanel(uint8_t fromSelection) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || doc->viewModeFlag) {
        return;
    }
    // This comes before the test of the tool category, so the working elevation is refreshed even
    // when the panel itself is left alone.
    RefreshWorkingElevation(doc->settings, doc->firstLayer);
    // The content list shows a library: the panel waits until its row is opened.
    if (g_App.toolCategory != 0) {
        return;
    }
    // What the last round left is cleared before any fill runs. ToolToPanelKind sets the tool mark
    // again if the tool decides the panel after all.
    g_state.panelFromTool = false;
    g_FirstWorkshopObjectShown = nullptr;
    g_LibraryGroupShown = nullptr;
    if (!fromSelection) {
        // Here a tool without a panel only hides the window, which can be used again later.
        ShowToolPanel(false);
        return;
    }
    Layer* floor = doc->activeLayer;
    if (!floor) {
        return;
    }
    // The count has to be reset before the first fill, as the wall fill adds its own segments to
    // it.
    g_state.panelItemCount = 0;
    PanelKind kind = 0;
    bool agreed = true;
    for (PlanObject* obj = floor->FirstObject; obj && agreed; obj = obj->Next) {
        if (!AddObjectToPanel(obj, &kind)) {
            agreed = false;
            break;
        }
        // A roof's planes and a cabinet's parts are not shown on their own.
        if (kind == ObjectKind::FreehandRoof || obj->Kind == ObjectKind::IslandCabinet) {
            continue;
        }
        // Children count whether or not their parent is selected: a selected window of an
        // unselected wall is found.
        for (PlanObject* child = obj->FirstChild; child; child = child->Next) {
            if (!AddObjectToPanel(child, &kind)) {
                // The break leaves only the inner loop; the outer loop stops on `agreed`.
                agreed = false;
                break;
            }
        }
    }
    if (agreed && floor->Rooms) {
        RoomSet* set = floor->Rooms;
        // The && skips the perimeters once the rooms have clashed. Both calls share `kind`, so a
        // selected room together with a selected perimeter is a clash too.
        agreed = AddRoomsToPanel(set->rooms, set->roomCount, false, &kind) &&
                 AddRoomsToPanel(set->regions, set->regionCount, true, &kind);
    }
    if (agreed && g_state.panelItemCount > 0) {
        // A mixed selection before left no library category, and the content list shows no panel
        // without one.
        if (g_App.libraryCategory == -1) {
            g_App.libraryCategory = 0;
        }
        RelayoutLibraryPanel();
    } else if (g_state.panelItemCount > 0) {
        // A clash after at least one object was merged: the selection is mixed, so the panel and
        // the library bar are hidden. The window is kept, and ObtainPanel can reuse it when the
        // same kind is needed again.
        HideWindowIfAny(g_state.panelWindow);
        HideWindowIfAny(LibraryBarWindow());
        g_state.panelItemCount = 0;
        g_App.libraryCategory = -1;
    } else {
        // Reached with a count of 0: nothing was selected, or the merge failed before anything had
        // been counted. The tool then decides, and one without a panel has the window destroyed.
        ShowToolPanel(true);
    }
}
