// The Accessory tool: a shutter, awning or trim piece from the accessories library, pressed onto
// a wall section, dragged along it and dropped on the face nearer the cursor, standing a little
// out from the wall.
#pragma once
#include <cstdint>

struct DesignSettings;
struct HitRecord;
struct PlanObject;

// The tool's width, height and elevation in the design's length unit: the values its property
// panel sets (g_AccessorySettings), each that is 0 replaced by a frame around the design's
// default window: Ww + 2 Wt + 4 wide (3.937 in metric designs), Wh + 3 Wt high, at We + Wh + Wt + 1
// (1.181 in metric designs).
struct AccessorySize {
    float width, height, elevation;
};
AccessorySize AccessoryDefaults(const DesignSettings* settings);

extern const char kAccessoryTooWideText[];

// The handler of tool 7065: on the press, the tool's values converted to plan units, the guide
// lines when on, the accessory placed from the press's hit record and modifier word with the
// wall offset AccessoryDefaultSize, and given the design's current plan bits. Gives up the mouse
// capture before it returns.
void AccessoryTool(float x, float height, float y, int16_t phase);

// Places an accessory of `size` (width, height, elevation in plan units) on the pick's wall
// section: the alert for a press off the wall sections, the message for a section too short,
// else the drag along the section; the accessory (kind and subkind `kind`) stands on the chosen
// face with its third point max(6, wall offset converted) out from the face. It is selected, and
// its record keeps the unconverted wall offset. Returns it (lent) or null. Press phase only.
// The accessory itself, made where a placement left its span (`drop`) on the pick's section: its
// third point out from the face, the library item's picture and name, its record with the wall
// offset, its parts; it is selected and fitted to the wall. Both views' accessory tools end here.
struct WallItemDrop;
PlanObject* MakeAccessoryOnSection(const HitRecord* pick, WallItemDrop* drop, const float* size, int16_t kind,
                                   float wallOffset);

PlanObject* PlaceAccessoryOnWall(float x, float height, float y, int16_t phase, const HitRecord* pick,
                                 uint16_t modifiers, const float* size, int16_t kind, float wallOffset);
