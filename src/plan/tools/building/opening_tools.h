// The Door, Cased Opening and Window tools: a press on a wall section, a drag along it, and the
// door or window made where the button comes up (a swinging door then takes its swing from one
// more click). The whole drag runs inside the press phase.
#pragma once
#include <cstdint>

struct DesignSettings;
struct HitRecord;
struct PlanObject;

// The size and placement a new opening takes from the design, in plan units but the trim width
// (in the design's length unit, as the casing builders read it).
struct OpeningDefaults {
    int16_t style;
    float width, height, elevation;
    float trimWidth;
    int16_t optionB, optionC; // a window's style variant pair; a door's 1 and 0
};
OpeningDefaults DoorDefaults(const DesignSettings* settings);
OpeningDefaults WindowDefaults(const DesignSettings* settings);

// The height of a new window of `style` and `width` when the elevation view places it: the
// design's window height (`defaultHeight`) for the rectangular styles, half, a quarter or all of
// the width for the arched, half-round and round ones, and 72 for a style it does not know.
float WindowHeightForStyle(int16_t style, float width, float defaultHeight);

// The parts both views make a new opening of: the door or window object on the wall (its last
// member, on the current layer) with the span's ends as its two outline points, bounds and extent
// computed; its record on the pick's section (offset to the span's middle, the defaults, the
// casing of both sides in the placing texture); and its 3D parts, read from its file for the
// custom style `customStyle`, else built from its record.
struct OpeningRecord;
struct RGB16;
PlanObject* MakeOpeningObject(int16_t kind, const RGB16& lineColour, PlanObject* wall, const float* firstEnd,
                              const float* secondEnd);
OpeningRecord* MakeOpeningRecord(int16_t ownerKind, const OpeningDefaults& d, const HitRecord* pick,
                                 const float* firstEnd, const float* size);
void BuildOpeningParts(PlanObject* opening, int16_t style, int16_t customStyle);

// The indexes of the placement alerts among the application's alert flags (the keys of the
// preferences' alert section in the same order).
constexpr int kWindowPlacementAlert = 1;
constexpr int kDoorPlacementAlert = 2;
constexpr int kAccessoryPlacementAlert = 3;
constexpr int kWallBreakPlacementAlert = 4;
constexpr int kDimensionPlacementAlert = 5;
constexpr int kComponentPlacementAlert = 6;

// Shows a placement alert (localised) while its flag is on; the flags are written back at once,
// so a box the user asked not to see again stays away in later sessions too.
void ShowPlacementAlert(int flag, const char* text);

// The message shown, and nothing placed, when the pressed section is too short for the opening.
extern const char kDoorTooWideText[];
extern const char kWindowTooWideText[];

// The handlers of tools 7057 and 7067 (doors) and 7058 (windows): act on the press only, with the
// press's hit record, the tool's defaults and the modifier keys of the press. A press that places
// nothing leaves no undo step. Each gives up the mouse capture before it returns.
void DoorTool(float x, float height, float y, int16_t phase);
void WindowTool(float x, float height, float y, int16_t phase);

// Places a door (`size`: width, height) or a window (width, height, elevation) on the section the
// pick names: refuses with a message when it is wider than the section's room, else drags it along
// the section, makes it on the wall, fits it, and selects it. A press that is not on a wall section
// shows the placement alert (a window ignores presses on other objects silently). Nothing unless
// phase is the press. Returns the opening left on the wall (lent), or null when none was placed
// (a door the fit takes off again included).
PlanObject* PlaceDoorOnWall(float x, float height, float y, int16_t phase, const HitRecord* pick,
                            uint16_t modifiers, const float* size);
PlanObject* PlaceWindowOnWall(float x, float height, float y, int16_t phase, const HitRecord* pick,
                              uint16_t modifiers, const float* size);
