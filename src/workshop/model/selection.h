// Selecting shapes and marking their points. The selection lives in the points: a shape counts as
// selected when any point of it or of its members is. Mode codes: 0 and 1 select, 2 deselect,
// 3 toggle, 4 detect all, 5 hide detection, 7 lock, 8 unlock.
#pragma once
#include <cstdint>

namespace workshop {

struct DesignSettings;
struct Layer;
struct PlanObject;

constexpr int8_t kSelect = 1;
constexpr int8_t kDeselect = 2;
constexpr int8_t kToggleSelection = 3;
constexpr int8_t kDetectAll = 4;
constexpr int8_t kHideDetection = 5;
constexpr int8_t kLock = 7;
constexpr int8_t kUnlock = 8;

// While set, undetectable points are selected like the others and locks are ignored.
extern bool g_IgnoreDetection;

// The program-wide property-copy mask: the elevation that the elevation operations apply.
struct PropertyMask {
    uint8_t first;
    uint8_t same;
    float elevation;
};
extern PropertyMask g_PropertyMask;
extern float g_CurrentElevation;

// Sets the mask's two flags and copies the working elevation into it; the settings are only
// tested for null.
void InitPropertyMask(const DesignSettings* settings);

// Applies a mode code to the shape and its members; true when a selection changed.
bool SetShapeSelectionState(PlanObject* shape, int8_t mode);

// Applies the mode to one shape (the draw flag asks for its markers to be drawn at once).
bool SelectShape(PlanObject* shape, int8_t mode, bool draw);

// The mode on every top-level shape of a visible, selectable layer; on every layer of a chain.
void SelectShapesInLayer(Layer* layer, int8_t mode, bool draw);
void SelectAllShapes(Layer* first, int8_t mode, bool draw);

} // namespace workshop
