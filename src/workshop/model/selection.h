// Selecting shapes and marking their points. The selection lives in the points: a shape counts as
// selected when any point of it or of its members is. Mode codes: 0 and 1 select, 2 deselect,
// 3 toggle, 4 detect all, 5 hide detection, 7 lock, 8 unlock.
#pragma once
#include <cstdint>

namespace workshop {

struct AttributeSet;
struct DesignSettings;
struct Layer;
struct PathPoint;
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

// The shape last selected by a click or a region; Align Objects aligns to it while it is still
// on a layer and selected.
extern PlanObject* g_AnchorShape;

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

// Applies the mode to one shape: nothing without an active drawing surface; point by point in
// point selection and for a line, else to the whole shape and its members. True when a selection
// or mark changed. (The draw flag asks for the markers to be drawn at once.)
bool SelectShape(PlanObject* shape, int8_t mode, bool draw);

// One point: codes 0..3 select, deselect or toggle it (selecting refused for an undetectable
// point unless detection is ignored); 4 makes it detectable; 5, 7 and 8 hide, lock or unlock it
// when it is selected. SelectShapePoints does it for every point of the shape and its members.
bool SetPointSelected(PathPoint* point, int8_t mode, bool draw);
void SetPointMark(PathPoint* point, int8_t mode, bool draw);
bool SelectShapePoints(PlanObject* shape, int8_t mode, bool draw);

// The mode on every top-level shape of a visible, selectable layer; on every layer of a chain.
void SelectShapesInLayer(Layer* layer, int8_t mode, bool draw);
void SelectAllShapes(Layer* first, int8_t mode, bool draw);

// Merges one shape's translucency, line colour, width (rounded half away from zero) and style and
// fill colour into the selection's common properties: the first shape sets them, a later shape
// that differs clears the property's flag for good.
void MergeShapeIntoSummary(const DesignSettings* settings, AttributeSet* summary, const PlanObject* shape);

// After the selection changed: the elevation summary starts again and every selected shape is
// merged into the settings' common properties.
void RefreshAfterSelectionChange();

} // namespace workshop
