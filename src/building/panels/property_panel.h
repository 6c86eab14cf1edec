// The property panel beside the plan: one modeless dialog in the content list's first row that
// shows, and edits, the selected objects when they share one panel, or the defaults the current
// tool gives the next object. UpdatePropertyPanel (core/needs/needs_panels.h) chooses, creates,
// fills, hides or destroys it after every change of the selection or the tool.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// The code that chooses a panel: an object kind (12 wall, 13 floor ...), a wall symbol's symbol
// code (83, 90-97, 138), 194 a custom object, 213 a wall cabinet's member, the room and
// perimeter entries of a floor's room set, or a tool id for a tool without a kind of its own.
using PanelKind = int32_t;
constexpr PanelKind kRoomPanelKind = 400;
constexpr PanelKind kPerimeterPanelKind = 401;

// The one panel and what the last update merged into it.
struct PropertyPanelState {
    HWND panelWindow;            // the panel; its kind is kept in its DWLP_USER slot
    bool panelFromTool;          // the kind came from the current tool
    int32_t panelItemCount;      // objects, wall segments, rooms and perimeters merged into the panel
};
PropertyPanelState& PanelState();

// Whether the object can show in a panel at all (a group, a plain dimension or a cabinet part
// cannot), and whether two panel kinds can show together (floors with cutouts, the lights with
// each other, every other kind only with itself).
bool ObjectHasPropertyPanel(const PlanObject* obj);
bool PanelKindsCompatible(PanelKind a, PanelKind b);
// The object's own panel kind.
PanelKind ObjectPanelKind(const PlanObject* obj);
// The panel kind of a tool's defaults; 0 for a tool without a panel. Sets panelFromTool.
PanelKind ToolToPanelKind(int16_t toolId);

// A new panel of the kind as a child of the content list, or null when the kind has no panel
// (yet); nothing else happens.
HWND CreatePropertyPanel(PanelKind kind);
// Shows one object in the panel (the first of a selection with `first` set, each further one
// merged), or with a null object the current tool's defaults. Nothing without a panel.
void FillPropertyPanel(HWND panel, PlanObject* obj, bool first);
// One object of the selection scan: merges it into the panel of `*kind`, or, when its kind does
// not go with the panel's, sets `*kind` to 0 and answers false (the scan stops: mixed).
bool AddObjectToPanel(PlanObject* obj, PanelKind* kind);
