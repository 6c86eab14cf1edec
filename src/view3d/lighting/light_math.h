// The arithmetic of the final-quality frame's lighting, free of any rendering state: the falloff of
// a light over its view, the light view's shift towards the viewer, the light views a fixture
// costs, the composition of the lit picture, the sun map's size and tiles, and the time text.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

// How far a pixel at (x, y) of a light view lies from the light's brightest point, 0 (full light)
// to 1, or -1 outside the light. `rect` is the light view's client rectangle, `exponent` the number
// of squarings (the falloff level). Mode 1 is a round beam about the view's centre; modes 2 to 5
// fall off along the view's height: 2 from the bottom, 3 from the top, 4 and 5 the same with the
// softer g·(g/2) steps of a ring shining both ways.
float LightFalloff(float x, float y, const RECT& rect, int32_t exponent, int16_t mode);

// The point `length` away in the direction (rotation, tilt) in degrees: x, height, z.
void DirectionOnSphere(float length, float rotation, float tilt, float out[3]);

// The shift of a light view's camera towards the viewer and, for most fixtures, upwards with the
// viewing distance, so that the surfaces around the fixture do not shadow themselves. `length` and
// `angle` (radians) are the distance and direction from the viewer's eye to the light in the plan;
// `sunMapSpan` is the sun map's width (right - left) for the sun (code 1). Result: x, height, z.
void LightViewShift(int16_t code, float length, float angle, float rotation, float tilt, double sunMapSpan,
                    bool pointFirstPass, float out[3]);

// Whether a camera pixel that projects to depth `lightDepth` in a light view whose shadow map holds
// `mapDepth` there is lit: strictly in front of the map, or, with the mask rule, of a plain colour
// (`mask`, RGB) without a full channel, which single views and the sun do not shadow.
bool LitByView(double lightDepth, float mapDepth, const uint8_t* mask, bool maskRule);

// The soft-shadow samples of one light for `renderPasses`: with the low shadow quality 8 gives 4,
// 15 and 24 give 8 and any other count none (0: single views); while an animation is exported 4
// gives none and any other count 4. Otherwise the pass count itself.
int32_t SoftShadowSamples(int32_t renderPasses, bool lowShadowQuality, bool exporting);

// The offset of soft-shadow sample `sample` of a light sampled `samples` times: from the 2-, 3-,
// 8-, 15- or 24-sample jitter table for those counts, else from the 4-sample table; (0, 0) past
// the table's end.
void SoftShadowJitter(int32_t samples, int32_t sample, double* jx, double* jy);

// The light views a free-standing fixture of symbol code `code` adds to the progress count:
// `samples` stands for each soft view of a ring when the frame is antialiased (1 otherwise).
int32_t FixtureLightViews(int16_t code, bool switchedOn, bool ambient, bool antialias, int32_t samples);

// The picture's pixels lit with `intensity` (0..1 per pixel): each channel moves from `base`
// towards `bright` by the intensity; a channel darker in `bright` keeps its base value. In place in
// `base` (RGB bytes).
void ComposeLitPixels(uint8_t* base, const uint8_t* bright, const float* intensity, size_t pixels);

// The status text after a final frame of `seconds`: "%0.2f Seconds To Render" up to a minute,
// minutes beyond it, with the suffix localised.
std::string RenderTimeText(float seconds);

// The sun's inputs as the sun map uses them: an angle above 90 counts as 90; the half size of the
// map t = 7/12 of the region's diagonal, at least 500.
float SunMapAngle(float sunAngle);
float SunMapHalfSize(float diagonal);

// The tile factor of the sun map for the quality level (-1 optimal follows t): 1 for a single map
// of the window's size (levels 0 and 1), else 2, 4, 6, 8 or 10 tiles a side.
int32_t SunMapTileFactor(int16_t quality, float halfSize);

// The largest tile factor up to `tiles` whose map for a view of width x height fits in 256 MB
// (factors step down by 2, to a single map at the least), so that a large window at the best
// quality still gets sun shadows.
int32_t FittingSunTileFactor(int32_t tiles, int32_t width, int32_t height);

// Whether any depth in columns x0..x1-1 and rows y0..y1-1 of a map `rowLength` wide is below 1:
// the tile has something to shadow with.
bool TileHasGeometry(int32_t rowLength, int32_t x0, int32_t x1, int32_t y0, int32_t y1, const float* depth);
