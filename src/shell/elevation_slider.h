// The working-elevation slider: the thin pane left of the plan that shows the selection's common
// elevation (or the design's working elevation when nothing is selected) on a scale from 20 feet
// above the floor level to 10 below it (metres in metric designs), and the arrow that rides on it.
// Dragging the arrow sets the working elevation or moves the selection, as one undo step.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct SharedElevation;

// What the slider shows, one per program.
struct ElevationSliderState {
    int32_t position;   // steps from the pane's top: the elevation is 22 - position feet (metres)
    float fraction;     // the position of an elevation that is not a whole number of feet (metres)
    uint8_t whole;      // the shown elevation is whole and `position` applies
    uint8_t single;     // one elevation is shown
    uint8_t showsWorking;
    uint8_t belowRange, aboveRange;  // beyond the scale: the arrow rests at the pane's end
    uint8_t dragging;
};
extern ElevationSliderState g_ElevationSlider;

// The pane is divided into this many steps; the arrow is 30 x 18 with its middle on its step.
constexpr float kElevationSliderSteps = 34.0f;
constexpr int kElevationArrowWidth = 30;
constexpr int kElevationArrowHeight = 18;
// The arrow's positions a user can reach: +20 (2) to -10 (32); 22 is the floor level.
constexpr int32_t kSliderTopPosition = 2;
constexpr int32_t kSliderBottomPosition = 32;
constexpr int32_t kSliderZeroPosition = 22;

// What the two slider panes beside the plan and the 3D view share: the scale (a gradient of the
// theme's colours with its end caps, 30 pixels wide, `height` high), a picture of the program's
// QuarnSys folder (at its own size, or kept in aspect within width x height when width > 0), and
// a tip of the frame's tip control for a window or a rectangle of it. The gradient alone is the
// background of what rides on a scale.
void PaintSliderScale(HDC dc, int height);
void FillSliderGradient(HDC dc, int height);
void DrawSliderPicture(HDC dc, const char* name, int x, int y, int width, int height);
void SetSliderTip(HWND window, const RECT* rect, const char* text, bool add);

LRESULT CALLBACK ElevationSliderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ElevationArrowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A left press on the pane away from the arrow: the arrow jumps under the press and the drag goes
// on from there.
void PressElevationSlider(HWND pane);
// Follows the mouse with the arrow until the left button is up, then applies the position.
void DragElevationArrow(HWND arrow);

// The position's elevation in inches: 22 - position feet, or metres in a metric design.
float SliderPositionElevation(int32_t position, const DesignSettings* settings);
// What a drop of the arrow at `position` does: the working elevation when nothing is selected,
// else the selection moved there (asking first when it holds several elevations; No hides the
// arrow); then the slider shows the new record, and one undo step "Elevation Slider" is stored.
void ApplyElevationSliderDrop(int32_t position);

// The arrow's number: 22 - position with a foot mark in imperial designs, "+-" when several
// elevations are shown and no drag is running.
void FormatElevationArrowText(const DesignSettings* settings, char* text, size_t size);
// The pane's tip: the working elevation, the selection's elevation or "Multiple Elevations".
void FormatElevationSliderReadout(const DesignSettings* settings, const SharedElevation* record, char* text,
                                  size_t size);

// The arrow's top for a position in a pane `paneHeight` pixels high.
int ElevationArrowTop(float position, int paneHeight);
