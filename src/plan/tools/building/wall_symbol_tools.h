// The tools that act on a wall section: the electrical, plumbing, heating and home-system symbols
// mounted on a wall face, the Dimension Wall tool and the Wall Break tool. The user presses on a
// wall section, drags the item along it to one face and releases; the item becomes a wall symbol
// (kind 56, its symbol code as subkind) hanging on the wall with an OpeningRecord. Lengths are
// plan units unless said otherwise.
#pragma once
#include <cstdint>

struct DesignSettings;
struct HitRecord;
struct OpeningRecord;
struct PlanObject;

// The symbol code a wall-section tool places: fixed by the tool, or for the receptacle, multi-way
// switch, dimmer switch and gang switch tools by the current choice of their panel. 0 for an id
// that is not a wall-section tool.
int16_t WallSymbolCodeForTool(int16_t toolId, const DesignSettings* settings);

// The plans a new symbol of the tool belongs to: 4 Electrical, 8 Plumbing, 32 HVAC, or the
// design's current plan bits for the home-system tools, wall dimensions and wall breaks.
int32_t WallSymbolPlanBits(int16_t toolId, const DesignSettings* settings);

// A wall item's default size and height above the floor, in plan units: width along the wall,
// depth into the room, elevation.
struct WallItemSize {
    float width, depth, elevation;
};
WallItemSize WallSymbolDefaults(int16_t code, const DesignSettings* settings);

// A wall symbol's face as the elevation view places it, in display units: its width along the
// wall, its height on the wall and its depth from it. The plumbing fixtures take the design's
// fixture sizes as WallSymbolDefaults does, with a height of their own.
struct WallSymbolFace {
    float width, height, depth;
};
WallSymbolFace WallSymbolFaceSize(int16_t code, const DesignSettings* settings);

// The message shown, and nothing placed, when the pressed section is too short for the symbol.
extern const char kComponentTooWideText[];

// The handler of every wall-section tool (the ids of the dispatcher's table): the guide lines
// through the point when they are on, the symbol of the tool placed by PlaceWallItemTool, and the
// new symbol's plan bits; a flood light also takes the light tool's settings.
void WallSectionTool(float x, float height, float y, int16_t phase, int16_t toolId);

// Places a symbol of `code` at its default size from the current press (its hit record and
// modifier word), then gives up the mouse capture. Returns the new symbol (lent) or null.
PlanObject* PlaceWallItemTool(float x, float height, float y, int16_t phase, int16_t code);

// The placement itself, on the press only: after the alert for a press off the wall sections, or
// the message for a section too short (wall breaks and wall dimensions always pass), the drag of
// the item; then a wall break inserts a point into the wall at the span's first end and makes
// nothing, and every other code makes the symbol on the chosen face (a wall dimension on the wall
// line), fits or regenerates it, and leaves it deselected (bath tubs, spa tubs and showers stay
// selected). `size` is width, depth and elevation. Returns the symbol (lent) or null.
PlanObject* PlaceWallSymbol(float x, float height, float y, int16_t phase, const HitRecord* pick,
                            uint16_t modifiers, const float* size, int16_t code);

// The symbol itself, made where a placement left its span (`drop`) on the pick's section: a wall
// break cuts the wall instead; any other code hangs on the chosen face (a wall dimension on the
// wall line) with its record, fitted or regenerated, and deselected (bath tubs, spa tubs and
// showers stay selected). Both views' symbol tools end here. Returns the symbol (lent) or null.
struct WallItemDrop;
PlanObject* MakeWallSymbolOnSection(const HitRecord* pick, WallItemDrop* drop, const float* size, int16_t code);

// The parts every wall item shares, for the Accessory tool as well: a new wall item object of
// `kind` on `wall` (its last child, on the current layer, closed, line colour the door colour,
// white fill) with its three outline points, bounds and extent; and the OpeningRecord of an item
// on the pick's section whose drag ended with `firstEnd` on the section line: offset to its
// middle, its width, depth and elevation, the face in `flip`, undecorated casing sides.
PlanObject* MakeWallItemObject(int16_t kind, int32_t subkind, PlanObject* wall, const float* firstEnd,
                               const float* secondEnd, const float* thirdPoint, int16_t pointOption);
OpeningRecord* MakeWallItemRecord(int16_t ownerKind, const HitRecord* pick, const float* firstEnd, float width,
                                  float depth, float elevation, uint8_t side);

// Where a new wall item's drag on the pressed section ended: the span (width, depth as the drag
// left them), its two ends on the section line, the face (1: at the section's angle + 90 degrees)
// and the third point.
struct WallItemDrop {
    float span[2];
    float firstEnd[2];
    float secondEnd[2];
    float third[2];
    uint8_t side;
};

// Drags a new wall item of `code` and `size` (width, depth) from the press at (x, y) along the
// pick's wall section and to a face. False, after the message `tooWideText`, when the section has
// no room for the item's width.
bool DragNewWallItem(const HitRecord* pick, float x, float y, const float* size, int16_t code,
                     const char* tooWideText, WallItemDrop* drop);

// Moves both span ends onto the wall face: half the wall's thickness towards the face (`side` 1:
// the face at the section's angle + 90 degrees).
void MoveEndsToFace(const PlanObject* wall, float sectionAngle, uint8_t side, float* firstEnd, float* secondEnd);
