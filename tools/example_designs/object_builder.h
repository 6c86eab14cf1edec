// Building, in inches, the objects of a design beyond walls and roofs: staircases and railings,
// decks with their steps, floors and cut-outs, rooms with automatic floors and ceilings, fences,
// plants, cabinets, symbols, pools and named objects. Each works on the current design and returns
// what it made (lent: the design owns it), or null when memory runs out.
#pragma once
#include <cstdint>
#include <vector>

#include "core/base/rgb16.h"
#include "example_designs/design_builder.h"

struct CabinetHeader;
struct Layer;
struct PlanObject;
struct Room;

// A material slot: a texture (0 for none) in a colour, with a paint reference and category (-1
// and the catalog's id for a catalog paint, else the texture's scales).
struct SlotSpec {
    int32_t texture = 0;
    RGB16 colour = {65535, 65535, 65535};
    int16_t paintRef = 100;
    int16_t paintCategory = 100;
};

// Material slot 1 to 4 (A to D) of an object.
void SetMaterialSlot(PlanObject* obj, int slot, const SlotSpec& spec);

struct StairSpec {
    float width = 36.0f;
    float riserHeight = 7.5f;
    float treadDepth = 10.0f;
    float railingHeight = 36.0f;
    float totalRise = 108.0f;
    bool leftRailing = false;
    bool rightRailing = false;
    bool openSteps = false;
    bool skirting = false;
    int32_t subkind = 800;       // 801 curved
    int32_t planBits = 2;        // the floor plan; 64 the deck plan
};

// A staircase whose walking line runs through the points.
PlanObject* AddStaircase(Layer* layer, const std::vector<PlanPointInches>& points, const StairSpec& spec);

// A free-standing railing through the points, `height` tall with balusters every `spacing`.
PlanObject* AddRailing(Layer* layer, const std::vector<PlanPointInches>& points, float height, float spacing,
                       int32_t subkind);

struct DeckSpec {
    float height = 24.0f;
    float balusterSpacing = 6.0f;
    float railingHeight = 36.0f; // of every side
    int32_t sideFlags = 0;       // railing, skirting and post marks of every point
    bool closed = true;
};

// A deck of the outline, at its height above the floor.
PlanObject* AddDeck(Layer* layer, const std::vector<PlanPointInches>& points, const DeckSpec& spec);

// A step hanging on the side that starts at point `side` of the deck; width and rise in inches.
PlanObject* AddDeckStep(PlanObject* deck, int side, float width, float rise, bool leftRailing, bool rightRailing);

// A floor (subkind 0), patio (226) or cut-out (kind 48) of the outline, `thickness` inches thick.
PlanObject* AddFloor(Layer* layer, int16_t kind, int32_t subkind, const std::vector<PlanPointInches>& points,
                     float thickness);

// A room of the floor's room set with `netArea` square feet (an outline of that area apart from
// the others, as OutlineByArea gives), its automatic floor (`thickness` inches) and ceiling as
// asked. The room returned moves when the next room is added.
Room* AddRoom(Layer* layer, float netArea, bool autoFloor, bool autoCeiling, float thickness);

struct FenceSpec {
    int32_t style = 703;
    float spanLength = 72.0f;
    float height = 72.0f;
    float postHeight = 72.0f;
    float postWidth = 4.0f;
    float gateHeight = 48.0f;
    std::vector<int> gates;      // indexes of the points that start a gate
};

PlanObject* AddFence(Layer* layer, const std::vector<PlanPointInches>& points, const FenceSpec& spec);

// A plant of the library number (or a user plant, subkind 153), planted at `age` years, whose
// description gives it the common name (none: no description).
PlanObject* AddPlant(Layer* layer, float x, float y, int32_t libraryNumber, int16_t age, const char* commonName,
                     bool userPlant = false);

// A cabinet made by the cabinet designer: a group of subkind 136 with its cabinet object record.
PlanObject* AddDesignerCabinet(Layer* layer, const CabinetHeader& header);

// The record the cabinet designer gives a cabinet of `type`, with its measures in inches and its
// built-in appliance (0 for none); the designer's other bytes are zero.
CabinetHeader DesignerCabinet(int32_t type, float width, float height, float depth, float topHeight, float topDepth,
                              float countertop, int16_t appliance);

struct CabinetSpec {
    int16_t type = 4000;
    int16_t appliance = 0;
    float width = 24.0f;
    float height = 34.5f;
    float depth = 24.0f;
    float topHeight = 30.0f;
    float topDepth = 12.0f;
    float countertop = 1.5f;
    bool outdoor = false;
};

// A built-in island cabinet, and a cabinet on segment `segment` of a wall.
PlanObject* AddIslandCabinet(Layer* layer, float x, float y, const CabinetSpec& spec);
PlanObject* AddWallCabinet(PlanObject* wall, int segment, const CabinetSpec& spec);

// A symbol of the code on segment `segment` of a wall, `width` by `height` inches; `name` names a
// custom symbol, `style` 196 makes it a custom sink.
PlanObject* AddWallSymbol(PlanObject* wall, int segment, int32_t code, float width, float height,
                          const char* name = nullptr, int16_t style = 0);

// A free-standing symbol group of the code whose one member carries `memberSubkind` and `name`.
PlanObject* AddSymbolGroup(Layer* layer, float x, float y, int32_t code, int32_t memberSubkind = 0,
                           const char* name = nullptr);

// A group named `name` whose first member is of `memberKind` (a library object makes it a workshop
// object); `subkind` 194 makes it an imported mesh.
PlanObject* AddNamedGroup(Layer* layer, const char* name, int16_t memberKind, int32_t subkind = 0);

// A library object named `name` (null: unnamed).
PlanObject* AddLibraryObject(Layer* layer, float x, float y, const char* name);

struct PoolSpec {
    float x = 0.0f;
    float y = 0.0f;
    float width = 60.0f;         // the water surface, inches
    float length = 60.0f;
    float depth = -12.0f;        // the surface's depth field
    float copingThickness = 0.0f; // 0: no coping
    float copingWidth = 24.0f;
    int32_t copingTexture = 0;
    const char* accessory = nullptr;  // the name of an accessory group inside the pool
    std::vector<float> bottomDepths;  // the bottom's point depths under the surface; empty: none
};

// A swimming pool group built with its water surface (style 171), its coping ring, an accessory
// and a bottom as asked.
PlanObject* AddPool(Layer* layer, const PoolSpec& spec);
