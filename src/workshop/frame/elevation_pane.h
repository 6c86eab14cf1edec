// The elevation slider beside the design windows: a scale of elevation steps with an arrow that
// shows, and sets by dragging, the elevation of the selected shapes or the working elevation of
// new ones, in the step unit chosen from its menu (inches, feet, or cm, dm, m).
#pragma once
#include <windows.h>

#include <cstdint>

namespace workshop {

struct PropertyMask;

// The step units of the unit menu (`elevationIncrement`).
constexpr int16_t kStepInches = 1100;
constexpr int16_t kStepFeet = 1101;
constexpr int16_t kStepCentimetres = 1102;
constexpr int16_t kStepDecimetres = 1103;
constexpr int16_t kStepMetres = 1104;

// The scale: index 22 stands for 0 steps, the arrow moves between indices 2 (20 steps up) and 32
// (10 steps down).
constexpr int32_t kSliderZeroIndex = 22;
constexpr int32_t kSliderTopIndex = 2;
constexpr int32_t kSliderBottomIndex = 32;

struct ElevationSlider {
    int32_t arrowIndex;          // scale index of the arrow
    float offScalePosition;      // index of the bar's top while the elevation lies between steps
    bool arrowOnScale;           // the elevation falls on a whole step: the arrow is shown
    bool active;                 // the selection or the working elevation gives the pane a value
    bool workingMode;            // the pane shows the working elevation, nothing being selected
    HWND pane;
    HWND arrow;
};
extern ElevationSlider g_Slider;
void ResetElevationSlider();

// The index a press or drag at `y` pixels down the pane chooses (the nearest step of `tick`
// pixels), kept within 2..32.
int32_t SliderIndexAt(int y, float tick);

// The steps an index stands for: 22 - index (index 2: 20, index 32: -10).
int32_t StepsAtIndex(int32_t index);

// A number of steps of the unit in the design's display unit (feet, or decimetres in metric
// designs).
float StepsToDisplayUnits(float steps, int16_t unit);

// Places the arrow for an elevation record of the selection (or, with its first flag, the working
// elevation): on the scale when the elevation is a whole number of steps, else only the bar.
void UpdateElevationPane(const PropertyMask* record);

// The arrow let go at `index`: the working elevation takes its steps in working mode, else the
// selection moves there (asking first when the selected shapes lie at different elevations); one
// undo step "Elevation Slider".
void ApplySliderIndex(int32_t index);

// The unit menu's choice of a step unit. The working elevation keeps the number of steps shown
// (times 12 from inch steps, divided by 12 from foot steps); choosing the unit already in force
// changes nothing.
void ChooseElevationUnit(int16_t unit);

// The window procedures of the pane and of its arrow.
LRESULT CALLBACK ElevationPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ElevationArrowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop
