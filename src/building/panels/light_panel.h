// The light panels' rules that do not need a window: what each slider shows for a value and
// which value a scroll request gives, which controls a light code can use, and which picture
// stands for which fixture style.
#pragma once
#include <cstdint>

// What the five sliders show, shared by the fixture and flood light panels for the program's run;
// -1 where the selected lights differ.
struct LightSliderValues {
    int32_t dimmer;
    int32_t radius;
    int32_t falloff;
    float glowDimmer;
    float glowSize;
};
extern LightSliderValues g_LightSliders;
// The picture (550 to 560) last put on the Fixture Light tool's style button.
extern int32_t g_LightStyleBitmapShown;

// One slider: its scroll bar and value text, its range, and whether its bar runs against the
// value (the dimmer and the falloff: the right end is the brightest and the softest).
struct LightSliderBar {
    int16_t bar;
    int16_t valueText;
    int32_t low, high;
    bool reversed;
    int32_t line;    // the change of the value SB_LINELEFT asks for; SB_LINERIGHT asks for the opposite
    int32_t page;    // the same for SB_PAGELEFT and SB_PAGERIGHT
};
// The slider of a scroll bar id (61, 62, 63, 67, 68); null for any other id.
const LightSliderBar* FindLightSlider(int16_t bar);

// The bar's position for a value, not clamped; the value a position stands for; the number the
// value text shows for a value (for the radius the value above 60).
int32_t LightSliderPosition(const LightSliderBar& slider, int32_t value);
int32_t LightSliderValueAt(const LightSliderBar& slider, int32_t position);
int32_t LightSliderText(const LightSliderBar& slider, int32_t value);

// The position a scroll request asks for from the value the slider holds (a mixed -1 counts as
// 0); SB_THUMBPOSITION asks for `thumb` itself. False for every other request (a thumb being
// dragged among them): nothing changes.
bool LightSliderRequest(const LightSliderBar& slider, int code, int32_t value, int32_t thumb, int32_t* position);

// The controls a light code leaves enabled: radius and falloff (not for the standard fixture),
// ambient (neither for it nor for landscape lights) and the glow (not for landscape spots).
struct LightControls {
    bool radiusFalloff;
    bool ambient;
    bool glow;
};
LightControls LightCodeControls(int32_t code);
bool IsFixtureLightCode(int32_t code);

// The style picture of a fixture light code (299 for a code without one), and the code of a
// style picture (an id outside 550 to 560 counts as 550, the standard fixture).
int32_t LightStylePicture(int32_t code);
int32_t LightStyleCode(int32_t picture);
