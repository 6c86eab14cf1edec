// The create and fill operations of every property panel, by the panel's name. A create operation
// makes the modeless panel from its template as a child of the content list and returns it (null
// when that fails, or while the panel is not made yet); a fill operation shows one object (the
// first of a selection with `first` set) or, for a null object, the current tool's defaults.
#pragma once
#include <windows.h>

struct PlanObject;
struct Room;

HWND CreateWallPanel();
void FillWallPanel(HWND panel, PlanObject* wall, bool first);
HWND CreateStairPanel();
void FillStairPanel(HWND panel, PlanObject* stairway, bool first);
HWND CreateRailingPanel();
void FillRailingPanel(HWND panel, PlanObject* railing, bool first);
HWND CreateFloorPanel();
void FillFloorPanel(HWND panel, PlanObject* floor, bool first);
HWND CreateSiteRegionPanel();
void FillSiteRegionPanel(HWND panel, PlanObject* region, bool first);
HWND CreatePathwayPanel();
void FillPathwayPanel(HWND panel, PlanObject* pathway, bool first);
HWND CreateFencePanel();
void FillFencePanel(HWND panel, PlanObject* fence, bool first);
// The Gate tool's panel shows the default gate width only: the object and flag are not used.
HWND CreateGatePanel();
void FillGatePanel(HWND panel, PlanObject* unused, bool first);
HWND CreateRoofPanel();
void FillRoofPanel(HWND panel, PlanObject* roof, bool first);
HWND CreateFreehandRoofPanel();
void FillFreehandRoofPanel(HWND panel, PlanObject* roof, bool first);
HWND CreateDuctPanel();
void FillDuctPanel(HWND panel, PlanObject* duct, bool first);
HWND CreateSkylightPanel();
void FillSkylightPanel(HWND panel, PlanObject* skylight, bool first);
HWND CreateCabinetPanel();
void FillCabinetPanel(HWND panel, PlanObject* cabinet, bool first);
// The Bay Wall tool's panel shows the tool's settings only: the object and flag are not used.
HWND ShowBayWallPanel();
void FillBayWallPanel(HWND panel, PlanObject* unused, bool first);
// The animation paths' panel; with a null path the Animation Path tool's defaults.
HWND ShowAnimationPanel();
void FillAnimationPanel(HWND panel, PlanObject* path, bool first);
// The frame's tool tip for a control of a panel, and the removal of the tips of every control
// of a window; nothing without the frame's tool-tip control or an argument.
void AddToolTip(HWND parent, HWND control, const char* text);
void RemoveChildToolTips(HWND window);
// The rooms' and wall perimeters' panels show one room or perimeter of the floor's room set.
HWND ShowRoomPanel();
void FillRoomPanel(HWND panel, Room* room, bool first);
HWND ShowPerimeterPanel();
void FillPerimeterPanel(HWND panel, Room* perimeter, bool first);
// The lights' panels: selected fixture lights (or, with a null light, the Fixture Light tool's
// defaults and style), and selected flood lights (or the Flood Light tool's defaults).
HWND ShowLightPanel();
void FillLightPanel(HWND panel, PlanObject* light, bool first);
HWND ShowFloodLightPanel();
void FillFloodLightPanel(HWND panel, PlanObject* light, bool first);
// The panel of objects made in the 3D object workshop: the object's root group is shown (the
// last of a selection); the first root group shown since the last update of the panel is kept.
HWND ShowWorkshopObjectPanel();
void FillWorkshopObjectPanel(HWND panel, PlanObject* obj, bool first);
extern PlanObject* g_FirstWorkshopObjectShown;
// The instance the library objects' panel showed last; every update of the panel clears it.
extern PlanObject* g_LibraryGroupShown;
// The decks' panel, or while a Deck tool is current that tool's panel of defaults; the deck
// steps' panel, or the next steps' defaults for a null step.
HWND CreateDeckPanel();
void FillDeckPanel(HWND panel, PlanObject* deck, bool first);
HWND CreateDeckStairsPanel();
void FillDeckStairsPanel(HWND panel, PlanObject* step, bool first);
HWND CreateDoorPanel();
void FillDoorPanel(HWND panel, PlanObject* door, bool first);
HWND CreateWindowPanel();
void FillWindowPanel(HWND panel, PlanObject* window, bool first);
// The accessories' panel; with a null accessory (the Accessory tool) its fields keep their text.
// Every fill disarms AutoSize.
HWND CreateAccessoryPanel();
void FillAccessoryPanel(HWND panel, PlanObject* accessory, bool first);

// The plumbing fixtures', heating units' and edging's panels (building/panels/component_panels.cpp).
HWND CreateToiletPanel();
void FillToiletPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateSinkPanel();
void FillSinkPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateTubPanel();
void FillTubPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateShowerPanel();
void FillShowerPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateCeilingFanPanel();
void FillCeilingFanPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateWaterHeaterPanel();
void FillWaterHeaterPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateFurnacePanel();
void FillFurnacePanel(HWND panel, PlanObject* obj, bool first);
HWND CreateAirConditionerPanel();
void FillAirConditionerPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateHeatPumpPanel();
void FillHeatPumpPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateEdgingPanel();
void FillEdgingPanel(HWND panel, PlanObject* obj, bool first);
// The framers' and topography panels.
HWND CreateJoistFramerPanel();
void FillJoistFramerPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateBeamFramerPanel();
void FillBeamFramerPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateColumnFramerPanel();
void FillColumnFramerPanel(HWND panel, PlanObject* obj, bool first);
HWND CreateSlopePanel();
void FillSlopePanel(HWND panel, PlanObject* obj, bool first);
HWND CreateTopographyPanel();
void FillTopographyPanel(HWND panel, PlanObject* obj, bool first);
// Detail shapes and the shape tools (the template by the tool), foundation beams and piers
// (building/panels/detail_panels.cpp).
HWND CreateDetailPanel();
void FillDetailPanel(HWND panel, PlanObject* shape, bool first);
HWND CreateStiffenerBeamPanel();
void FillStiffenerBeamPanel(HWND panel, PlanObject* beam, bool first);
HWND CreatePierPanel();
void FillPierPanel(HWND panel, PlanObject* pier, bool first);
// The receptacle and switch tools' style panels (building/panels/symbol_style_panels.cpp): made
// only for the current tool (null otherwise); the fill shows the tool's choice, object and flag
// unused.
HWND CreateReceptacleStylePanel();
HWND CreateFloorCeilingReceptaclePanel();
HWND CreateMultiWaySwitchPanel();
HWND CreateDimmerSwitchPanel();
HWND CreateGangSwitchPanel();
void FillSymbolStylePanel(HWND panel, PlanObject* unused, bool first);
// Plants, picture boards, texts, turned texts (no fill of their own), wall dimensions and library
// objects.
HWND CreatePlantPanel();
void FillPlantPanel(HWND panel, PlanObject* plant, bool first);
HWND CreateVistaluxPanel();
void FillVistaluxPanel(HWND panel, PlanObject* board, bool first);
HWND CreateTextPanel();
void FillTextPanel(HWND panel, PlanObject* text, bool first);
HWND CreateRotatedTextPanel();
HWND CreateWallDimensionPanel();
void FillWallDimensionPanel(HWND panel, PlanObject* dimension, bool first);
HWND CreateLibraryObjectPanel();
void FillLibraryObjectPanel(HWND panel, PlanObject* obj, bool first);
