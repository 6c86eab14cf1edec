// The glow of lights in the 3D view: every light fixture whose glow is switched on shows a soft
// halo over the finished frame, a screen-aligned picture centred on the fixture that shrinks with
// distance like the scene; a flood light on a wall shows one halo per lamp.
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneRecord;

// The glow settings a light symbol keeps (the light tools and the light panels write them): the
// switch (the halo shows only while it is exactly 0, the "Glow" box ticked) in Age, the size in
// per cent (100 the nominal size) in Params[4], the dimmer (0 to 255, the halo's opacity) in
// Params[3].
float GlowSwitch(const PlanObject* light);
float GlowSize(const PlanObject* light);
float GlowDimmer(const PlanObject* light);

// Whether a symbol code ever glows: 79 to 82, 146 and 149 to 152 (not the landscape lights 147
// and 148).
bool IsGlowingLightCode(int16_t code);

// ESC pressed in the middle of a long frame: takes that key press (only key presses are looked at,
// so that no other message is handled in the middle of the frame) and says so.
bool TakeEscapeKeyPress();

// Draws the halos of every glowing light of the scene list over the frame just drawn, reading its
// depth buffer to leave out fixtures hidden behind other surfaces. Nothing without a design, in
// the wire-frame and Trensa styles, or while the design hides electrical components in 3D.
void DrawLightGlows(SceneRecord* list);

// The texture name of the glow picture (library texture 14001).
constexpr int32_t kGlowPictureId = 14001;
