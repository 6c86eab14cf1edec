// Plant Fill: plants of the species chosen in the library set along a shape's outline and over its
// area at a fixed spacing, from the shape's menu ("Plant Fill..."). ESC stops it; what was planted
// stays, as one undo step "Plant Fill".
#pragma once
#include <cstdint>
#include <string>

struct PlanObject;

// The species to plant: a library plant by id, or a custom plant by its picture file.
struct PlantFillChoice {
    int32_t plantId;
    std::string customPath;  // empty for a library plant
};

// Plants `choice` on the working floor along the outline of `shape` (`perimeter`: every
// `spacing` display units from each span's start, a curved span handing what is left of the
// spacing on to the next; the closing span of a closed outline too) and over its area (`area`:
// a grid from the extent's minimum + 0.5, points inside by the even-odd rule). Polls ESC before
// each next plant and after each grid point. Returns the number of plants placed; sets *cancelled.
int32_t PlantShapeWith(PlanObject* shape, const PlantFillChoice& choice, bool perimeter, bool area, float spacing,
                       bool* cancelled);

// The whole fill from the shape's menu: the plant selected in the library, the options dialog,
// the planting and its undo step. A message asks for a plant when none is selected.
void FillShapeWithPlants(PlanObject* shape);
