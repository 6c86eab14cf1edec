// Building designs in code for the estimate's examples and tests: floors, walls with their
// segments' heights, tops and framing, doors and windows, roofs and skylights, framing objects,
// and the room sets room detection would make (wall perimeters and the finishes of wall faces),
// all given in inches. Every function works on the current design and returns what it made
// (lent: the design owns it), or null when memory runs out.
#pragma once
#include <cstdint>
#include <vector>

#include "core/base/rgb16.h"

struct Layer;
struct PathPoint;
struct PlanObject;
struct Room;
struct WallSide;
struct WallSideSection;
struct WallTrim;

struct PlanPointInches {
    float x;
    float y;
};

// What the program's tools leave behind once the user has drawn a design: every object of every
// floor regenerated from its points (walls with their bands and their openings laid out), the
// rooms of each floor detected anew (rooms of a built room set that are found again keep what it
// says of them) and the automatic roofs built. A design built here and then saved opens as if it
// had been drawn and saved in the program.
void RegenerateAsDrawn();

// Appends "First Floor" (current), "Second Floor" and "Third Floor" to the current design.
void AddStandardFloors();
// The floor of that name (First Floor is 1).
Layer* StandardFloor(int number);

// Inches in the current design's display units, and back.
float Du(float inches);

struct WallSpec {
    float thickness = 6.0f;      // inches
    float height = 96.0f;        // base height of every segment, inches
    int32_t framing = 0x4;       // framing flags of every segment (wood)
    int32_t topShape = 0;
    float pitchA = 0.0f;
    float pitchB = 0.0f;
    float heightC = 0.0f;
    float heightD = 0.0f;
    float allowance = 0.0f;      // inches added to the height of every segment
    bool closed = false;
    int32_t subkind = 0;         // 54 for exterior walls
    int32_t planBits = 2;        // the floor plan; 128 makes a retaining wall
};

// A wall through the points; each point starts the segment to the next one. Segment keys are the
// points' serials.
PlanObject* AddWall(Layer* layer, const std::vector<PlanPointInches>& points, const WallSpec& spec);

// The wall point that starts segment `index` (0 is the first point).
PathPoint* WallPointAt(const PlanObject* wall, int index);

struct OpeningSpec {
    int16_t style = 600;
    float width = 36.0f;         // inches
    float height = 48.0f;
    float trimWidth = 0.0f;      // inches; 0 for none
    int32_t texture = 0;         // the unit's material
    RGB16 colour = {65535, 65535, 65535};
    int16_t paintRef = 100;
    int16_t paintCategory = 100;
    int16_t sashA = 0;           // the variant pair of style 600: 0, 1 is double hung
    int16_t sashB = 1;
    int32_t trimTexture = 2206;  // both trim sets
    const char* name = nullptr;  // a custom unit's name
};

// A door (kind 16) or window (kind 17) on segment `segment` of the wall, centred on it.
PlanObject* AddOpening(PlanObject* wall, int16_t kind, int segment, const OpeningSpec& spec);

struct RoofSpec {
    int32_t shape = 2;           // gable
    float pitch = 6.0f;
    int32_t framing = 0x4;       // wood trusses
    float rafterSize = 10.0f;
    float rafterSpacing = 24.0f;
    float trussSpacing = 24.0f;
    int32_t edgeTexture = 1286;  // the covering of the first edge
};

// A roof section whose eave runs `eave` inches along x from (x, y) and whose span runs `span`
// inches along y: points P0 (x, y), P1 (x + eave, y), P2 (x + eave, y + span), P3 (x, y + span).
PlanObject* AddRoof(Layer* layer, float x, float y, float eave, float span, const RoofSpec& spec);
// A freehand roof panel over the rectangle, covered with `texture`.
PlanObject* AddFreehandRoof(Layer* layer, float x, float y, float width, float depth, int32_t texture);
// A skylight (kind 160) of the style on the roof; sizes in inches.
PlanObject* AddSkylight(PlanObject* roof, int16_t style, float width, float height);
// A dormer cut-out (kind 166) on the roof: a closed rectangle.
PlanObject* AddDormerCutout(PlanObject* roof, float x, float y, float width, float depth);

// Framing objects: a column (diameter and height, inches), a beam from one point to another
// (width and depth, inches), a floor-joist object over a rectangle.
PlanObject* AddFramingColumn(Layer* layer, float x, float y, float diameter, float height, int32_t flags);
PlanObject* AddFramingBeam(Layer* layer, PlanPointInches from, PlanPointInches to, float width, float depth,
                           int32_t flags);
PlanObject* AddFloorJoists(Layer* layer, float x, float y, float width, float depth, float spacing, float size,
                           int32_t flags);
// An object of any other kind with its points, for the kinds the estimate passes on.
PlanObject* AddPlainObject(Layer* layer, int16_t kind, const std::vector<PlanPointInches>& points, bool closed);

// A wall perimeter of the floor (the floor's room set made when missing): its area in square feet,
// whether it is counted (outermost), its floor framing flags and its slab height in inches. Its
// outline, a rectangle of that area apart from the design's objects, makes it measure as it would
// when the room set is read from a file.
Room* AddPerimeter(Layer* layer, float areaSquareFeet, bool counted, int32_t floorFlags, float slabHeight);

// Gives a room or perimeter of the floor's room set a rectangular outline of the area in square
// feet, in a place of its own (`row` 0 for perimeters, 1 for rooms; `place` its position in the
// row), and the area and net area measured from it. An area of 0 or less leaves it without an
// outline. False when memory runs out.
bool OutlineByArea(Layer* layer, Room* room, float areaSquareFeet, int row, int place);

// The side of segment `segment` of the wall in its floor's room set, with both face finishes of
// the material and colour given and two default trims (no base trim, crown or panels).
WallSide* AddWallSide(PlanObject* wall, int segment, int32_t material, RGB16 colour);
// A break at `distance` inches from the side's first end; `faces` 1 cuts the start face, 2 the
// end face, 3 both. The break's finishes are copied from the side's. The break returned moves
// when the next one is added to the side.
WallSideSection* AddSideBreak(WallSide* side, float distance, int16_t faces);

// Sets the finish of a face (1 start, 2 end) of a side or break.
void SetFaceCovering(WallSide* side, int face, int32_t material, RGB16 colour, int16_t paintRef,
                     int16_t paintCategory);
void SetBreakCovering(WallSideSection* section, int face, int32_t material, RGB16 colour, int16_t paintRef,
                      int16_t paintCategory);
// The trim of a face of a side or break.
WallTrim* FaceTrim(WallSide* side, int face);
WallTrim* BreakTrim(WallSideSection* section, int face);
