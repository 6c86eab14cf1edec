// Light views of the fixtures and the sun, and the light they add per pixel.
#include "view3d/lighting/fixture_lights.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/symbol_codes.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/lighting/final_frame.h"
#include "view3d/lighting/final_frame_state.h"
#include "view3d/lighting/light_math.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

// Geometry below mixes units: the GL rotation angles and the fixtures' aims are in degrees, while
// PolarOffset and VectorAngleAndLength work in radians, so values are multiplied or divided by
// kDegree at each crossing.
constexpr float kDegree = 0.017453292f;
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kFloodSpread = 0.9948377f;   // each beam 57 degrees off the wall's normal
constexpr int16_t kWalkThrough = 1;
constexpr int16_t kLowShadowQuality = 0;
constexpr float kRingTilt = 52.0f;
constexpr float kRingFieldOfView = 105.0f;
// Ring views use this field of view and falloff in place of the fixture's own beam and falloff
// settings.
constexpr int32_t kRingFalloff = 3;

// Null while no document is open, so callers that read the settings test the result first.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

float P(float v) {
    return PlanUnitsToDisplay(v, Settings(), false);
}

// While one of these flags is set, AccumulateLight takes the single-view path and SingleLightView
// gathers into ringSum instead of lightIntensity.
bool InRing() {
    return g_Final.ringDown || g_Final.ringUp || g_Final.ringBoth;
}

// The soft samples of one light; switches antialiasing off for the light when it takes none.
int32_t SampleCountFor(const DesignSettings* s) {
    const int32_t samples =
        SoftShadowSamples(s->ImageQuality, s->ShadowQuality == kLowShadowQuality, g_App.animationExportRunning != 0);
    // Clearing the frame's antialias flag is how the callers learn that the light takes no soft
    // samples: they test the flag, not the returned count. They therefore save it before this call
    // and put it back at the end, or later lights and the camera's own drawing would lose their
    // antialiasing.
    if (samples == 0) {
        g_Frame.antialias = 0;
        return s->ImageQuality;
    }
    return samples;
}

// The light view's shadow map: drawn from the moved position (with polygon offset, depth only),
// then looked up with the matrices of the unmoved one. False on ESC.
bool RenderLightDepth(bool orthographic, float x, float z, float rotation, float tilt, float height,
                      float fieldOfView, int16_t code) {
    // The offset pushes the stored depths slightly away from the light, so that a lit surface does
    // not shadow itself through rounding. Colour writes are off because just the depth is read
    // back.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    float o[3];
    ComputeLightOffset(x, z, tilt, rotation, code, o);
    DrawLightView(orthographic, x + o[0], z + o[2], rotation, tilt, height + o[1], fieldOfView);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (PollEscape()) {
        return false;
    }
    // Read here for the viewport size; the matrices it also takes belong to the moved position and
    // are replaced below.
    g_Final.light.Read();
    const int32_t w = g_Final.light.viewport[2], h = g_Final.light.viewport[3];
    // The read is limited to views that fit the depth buffer, taken here as at most 4 columns
    // wider and 1 row taller than the frame.
    if (g_Final.lightDepth && w <= g_Final.width + 4 && h <= g_Final.height + 1) {
        glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, g_Final.lightDepth);
    }
    // With drawScene off, DrawLightView merely sets up the matrices, without clearing or drawing.
    // The second Read then holds the unmoved light's matrices, with which ForEachLitPixel looks up
    // points in the depth map. drawScene must be on again before the next light, or its depth map
    // would not be drawn.
    g_Final.drawScene = false;
    DrawLightView(orthographic, x, z, rotation, tilt, height, fieldOfView);
    g_Final.light.Read();
    g_Final.drawScene = true;
    return true;
}

// Also false in sun map mode: the tile's depth then stays in lightDepth for the caller, and no
// per-pixel light is gathered from it.
bool PixelBuffersReady() {
    return g_Final.cameraDepth && g_Final.lightDepth && g_Final.worldPosition && g_Final.lightIntensity &&
           g_Final.sampleSum && g_Final.ringSum && g_Final.mask && !g_Final.sunMapMode;
}

// Calls `lit`(pixel, lx, yy) for every camera pixel the current light view reaches: in front of
// its shadow map, or (with the mask rule) of a colour without a full channel. yy is the light
// view's row counted from the top.
template <typename Lit> void ForEachLitPixel(bool maskRule, Lit&& lit) {
    const ViewMatrices& light = g_Final.light;
    const int32_t lw = light.viewport[2], lh = light.viewport[3];
    const double bottom = g_Final.client.bottom;
    for (int32_t j = 0; j < g_Final.height; j++) {
        for (int32_t i = 0; i < g_Final.width; i++) {
            const size_t p = (size_t)j * g_Final.width + i;
            const float d = g_Final.cameraDepth[p];
            // Depth 1 is where the camera saw nothing but the cleared background, so there is no
            // surface to light.
            if (!(d > 0.0f && d < 1.0f)) {
                continue;
            }
            float* world = g_Final.worldPosition + 3 * p;
            // The world position is worked out before any test against the light, so pixels this
            // light misses are stored too. Moving the light's tests above this would leave gaps
            // that later lights read as positions.
            if (g_Final.recomputePositions) {
                double w[3];
                if (!g_Final.camera.UnProject(i, j, d, w)) {
                    continue;
                }
                world[0] = (float)w[0], world[1] = (float)w[1], world[2] = (float)w[2];
            }
            double l[3];
            if (!light.Project(world[0], world[1], world[2], l)) {
                continue;
            }
            // Keeps the point between the light's near and far planes and inside its viewport,
            // which also keeps the index into lightDepth within the map. The upper bounds are
            // exclusive: with lw = 800, an x of 799.9 truncates to column 799.
            if (!(l[2] > 0.0 && l[2] < 1.0 && l[0] >= 0.0 && l[0] < lw && l[1] >= 0.0 && l[1] < lh)) {
                continue;
            }
            const float depth = g_Final.lightDepth[(size_t)(int32_t)l[1] * lw + (int32_t)l[0]];
            // A map depth of 1 means the light view drew nothing there, and such pixels are
            // skipped rather than lit.
            if (!(depth > 0.0f && depth < 1.0f)) {
                continue;
            }
            if (LitByView(l[2], depth, g_Final.mask + 3 * p, maskRule)) {
                // GL counts rows from the bottom and the falloff from the top, hence the flip: in
                // a client area 600 high, l[1] = 150 becomes row 450.
                lit(p, (float)l[0], (float)(bottom - l[1]));
            }
        }
    }
}

// One hard-edged view of a light: draws its depth map, then adds its light per pixel. Returning
// early on ESC or without buffers leaves recomputePositions set, so the next light still fills the
// positions.
void SingleLightView(float height, float x, float z, float tilt, float rotation, bool orthographic, float fieldOfView,
                     int32_t falloff, float intensity, int16_t code) {
    if (!RenderLightDepth(orthographic, x, z, rotation, tilt, height, fieldOfView, code)) {
        return;
    }
    if (PollEscape() || !PixelBuffersReady()) {
        return;
    }
    if (InRing()) {
        // The falloff mode tells the ring views apart: 2 for a ring shining down, 3 for one
        // shining up, and for a ring shining both ways 5 for its downward views and 4 for its
        // upward ones. Other lights use mode 1.
        const int16_t mode = g_Final.ringBoth ? (g_Final.ringUpViews ? 4 : 5) : g_Final.ringUpViews ? 3 : 2;
        ForEachLitPixel(true, [&](size_t p, float lx, float yy) {
            const float g = LightFalloff(lx, yy, g_Final.client, falloff, mode);
            if (g > -1.0f) {
                const float v = intensity * (1.0f - g);
                float& ring = g_Final.ringSum[p];
                // The weakest light of all the ring's views remains.
                if (ring <= 0.0f || ring > v) {
                    ring = v;
                }
            }
        });
    } else {
        ForEachLitPixel(true, [&](size_t p, float lx, float yy) {
            const float g = LightFalloff(lx, yy, g_Final.client, falloff, 1);
            // A falloff of -1 or less marks a pixel that gets nothing from this view; otherwise 0
            // gives the full intensity and 1 gives none.
            if (g > -1.0f) {
                float& l = g_Final.lightIntensity[p];
                // Light fills part of what is still missing to 1, so overlapping lights approach
                // full brightness without passing it. With l = 0.5, intensity 0.5 and g = 0.2, the
                // view gives 0.4 and l becomes 0.5 + 0.5 * 0.4 = 0.7.
                l = l + (1.0f - l) * intensity * (1.0f - g);
            }
        });
    }
    // The camera has not moved, so the following lights can read worldPosition instead of
    // unprojecting each pixel again.
    g_Final.recomputePositions = false;
    ShowRenderProgress();
}

// Soft shadows: the light moved by the jitter table sample by sample (the moves add up), each
// sample's light averaged.
void SoftLightSamples(int32_t count, float height, float x, float z, float tilt, float rotation, float fieldOfView,
                      int32_t falloff, float intensity, int16_t code) {
    const size_t pixels = FramePixels();
    // Cleared up front because a light stopped by ESC returns before its sum is added and emptied
    // below.
    if (g_Final.sampleSum) {
        for (size_t p = 0; p < pixels; p++) {
            g_Final.sampleSum[p] = 0.0f;
        }
    }
    for (int32_t k = 0; k < count; k++) {
        if (PollEscape()) {
            return;
        }
        if (!g_App.escapeAbort) {
            double jx, jy;
            SoftShadowJitter(count, k, &jx, &jy);
            x += 3.0f * (float)jx;
            z += 3.0f * (float)jy;
        }
        if (!RenderLightDepth(false, x, z, rotation, tilt, height, fieldOfView, code)) {
            return;
        }
        if (PixelBuffersReady()) {
            // Without the mask rule the shadow map alone decides, so a pixel's sum reflects how
            // many of the samples see it.
            ForEachLitPixel(false, [&](size_t p, float lx, float yy) {
                const float g = LightFalloff(lx, yy, g_Final.client, falloff, 1);
                if (g > -1.0f) {
                    // Dividing by the count here makes the sum an average: at intensity 0.8 and no
                    // falloff, a pixel seen by 3 of 4 samples collects 0.6.
                    g_Final.sampleSum[p] += intensity * (1.0f - g) / count;
                }
            });
        }
        g_Final.recomputePositions = false;
    }
    // The averaged light is blended in once, after the last sample. A sum of 0.6 on a pixel
    // already at 0.5 gives 0.5 + 0.6 * 0.5 = 0.8.
    if (g_Final.sampleSum && g_Final.lightIntensity) {
        for (size_t p = 0; p < pixels; p++) {
            const float k = g_Final.sampleSum[p];
            if (k > 0.0f) {
                float& l = g_Final.lightIntensity[p];
                l = l + k * (1.0f - l);
                g_Final.sampleSum[p] = 0.0f;
            }
        }
    }
    // The progress moves once for the whole set of samples, as it does for one hard view, so the
    // number of samples does not change the count.
    ShowRenderProgress();
}

// Adds the ring views gathered in ringSum to the light, each weighed by `share`.
void AddRingLight(float share) {
    if (!g_Final.ringSum || !g_Final.lightIntensity) {
        return;
    }
    const size_t pixels = FramePixels();
    for (size_t p = 0; p < pixels; p++) {
        const float r = g_Final.ringSum[p];
        if (r > 0.0f) {
            float& l = g_Final.lightIntensity[p];
            // Each soft sample of a ring is blended separately instead of being summed first. Four
            // samples of 0.8 with a share of 0.25 take a dark pixel to 0.2, 0.36, 0.488 and 0.59.
            // Resetting ringSum afterwards lets the next sample find its own weakest light.
            l = l + r * share * (1.0f - l);
            g_Final.ringSum[p] = 0.0f;
        }
    }
}

// Draws one ring as four views a quarter turn apart, eight when it shines both ways. The flags
// must be set before the first view, since AccumulateLight and SingleLightView read them to choose
// the path and the falloff mode.
void RingViews(DesignSettings* s, float height, float x, float z, float intensity, bool up, bool down) {
    auto fourViews = [&](float tilt) {
        for (float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // The views pass the FixtureLight code whatever the fixture is, so the shift of the
            // shadow view is chosen by that code for them all.
            AccumulateLight(s, height, x, z, tilt, rotation, false, kRingFieldOfView, kRingFalloff, intensity,
                            SymbolCode::FixtureLight);
        }
    };
    if (up && down) {
        g_Final.ringBoth = true;
        fourViews(kRingTilt);
        // ringBoth stays set while the upward views follow, so all eight compete for the weakest
        // light in the same ringSum.
        g_Final.ringUpViews = true;
        fourViews(-kRingTilt);
    } else if (down) {
        g_Final.ringDown = true;
        fourViews(kRingTilt);
    } else {
        g_Final.ringUp = g_Final.ringUpViews = true;
        fourViews(-kRingTilt);
    }
    // Cleared before returning, or the next ordinary light would be gathered into ringSum and lose
    // its soft samples.
    g_Final.ringDown = g_Final.ringUp = g_Final.ringBoth = g_Final.ringUpViews = false;
}

// The views of one free-standing fixture by its symbol code.
void AccumulateFixture(DesignSettings* s, const PlanObject* group, const PlanObject* member) {
    // A zero switch value means on. A fixture that is off still gives its ring when its material
    // is 1, so both must be absent before it is skipped.
    const bool on = member->IntParams[0] == 0;
    const bool ambient = member->Material == 1;
    if (!on && !ambient) {
        return;
    }
    int32_t dimmer = member->IntParams[1];
    // The dimmer counts downwards: 0 is full light and 255 is dark. A value of 51 gives 204 / 255
    // = 0.8.
    dimmer = dimmer < 0 ? 0 : dimmer > 255 ? 255 : dimmer;
    const float intensity = (255 - dimmer) / 255.0f;
    // Rounds to the nearest whole number: 2.6 becomes 3.
    const int32_t falloff = (int32_t)(member->Params[2] + 0.5f);
    const float beam = member->Params[1];
    const float e = group->Elevation;
    // The light sits at the middle of the fixture's extent in plan; its height comes from the
    // group's elevation.
    const float x = (member->Extent3D[1] + member->Extent3D[4]) / 2.0f;
    const float z = (member->Extent3D[2] + member->Extent3D[5]) / 2.0f;
    const int16_t code = (int16_t)member->Kind;
    // Kept as it always was: a ring is stronger while its fixture is switched off.
    const float ringIntensity = intensity * (on ? 0.25f : 0.5f);
    auto light = [&](float height, float lx, float lz, float tilt, float rotation, float fieldOfView) {
        AccumulateLight(s, height, lx, lz, tilt, rotation, false, fieldOfView, falloff, intensity, code);
    };
    // For lights with a direction: the view is moved `step` sideways from the fixture's middle
    // along its aim, and its field is 20 degrees narrower than the beam, so a beam of 60 is drawn
    // at 40. `step` is already in view units and is not converted by P, unlike the heights passed
    // in.
    auto aimed = [&](float height, float step, float tilt) {
        const float aim = member->Params[0];
        float dx, dz;
        PolarOffset((aim + 90.0f) * kDegree, step, &dx, &dz);
        light(height, x + dx, z + dz, tilt, aim, beam - 20.0f);
    };
    // Tilts follow SetupLightView: 90 looks straight down, -90 straight up, 45 slantwise down and
    // 315 slantwise up. The distances added to the elevation are in plan units and are converted
    // with it.
    switch (code) {
    case SymbolCode::FixtureLight:
        if (on) {
            // This kind has no main view; its ring carries the full intensity instead of the
            // reduced ringIntensity.
            AccumulateRingLight(s, P(e - 10.0f), x, z, intensity, false, true);
        }
        break;
    case SymbolCode::RecessedLight: case SymbolCode::HeatVentLight: case SymbolCode::VentLight:
        if (on) {
            light(P(e - 8.0f), x, z, 90.0f, 0.0f, beam);
        }
        if (ambient) {
            AccumulateRingLight(s, P(e - 8.0f), x, z, ringIntensity, false, true);
        }
        break;
    case SymbolCode::RecessedUpLight:
        if (on) {
            light(P(e + 1.5f), x, z, -90.0f, 0.0f, beam - 20.0f);
        }
        if (ambient) {
            AccumulateRingLight(s, P(e + 1.5f), x, z, ringIntensity, true, false);
        }
        break;
    case SymbolCode::LandscapeLightUp:
        if (on) {
            aimed(P(e + 12.0f), 10.0f, 315.0f);
        }
        break;
    case SymbolCode::LandscapeLightDown:
        if (on) {
            aimed(P(e - 8.0f), 16.0f, 45.0f);
        }
        break;
    case SymbolCode::PathLight:
        if (on) {
            light(P(e + 30.0f), x, z, 90.0f, 0.0f, beam + 30.0f);
        }
        break;
    case SymbolCode::PointLightUp:
        if (on) {
            light(P(e + 2.0f), x, z, -90.0f, 0.0f, beam);
        }
        if (ambient) {
            AccumulateRingLight(s, P(e + 2.0f), x, z, ringIntensity, true, false);
        }
        break;
    case SymbolCode::PointLightDown:
        if (on) {
            light(P(e - 0.5f), x, z, 90.0f, 0.0f, beam);
        }
        if (ambient) {
            AccumulateRingLight(s, P(e - 0.5f), x, z, ringIntensity, false, true);
        }
        break;
    case SymbolCode::PointLight:
        if (on) {
            // The flag reaches LightViewShift through ComputeLightOffset, so it must match the
            // view drawn next. The downward view starts 5 units above the point and the upward one
            // 5 below, so both look through the fixture's centre; the 5 is added after conversion
            // and so is in view units.
            g_Final.pointFirstPass = true;
            light(P(e) + 5.0f, x, z, 90.0f, 0.0f, beam);
            g_Final.pointFirstPass = false;
            light(P(e) - 5.0f, x, z, -90.0f, 0.0f, beam);
            g_Final.pointFirstPass = true;
        }
        if (ambient) {
            AccumulateRingLight(s, P(e), x, z, ringIntensity, true, true);
        }
        break;
    default:
        break;
    }
}

} // namespace

// Walks the visible layers for two sources of light: groups, judged by their first child alone,
// and flood lights attached to walls. ESC is looked for after every object, so a long plan stops
// soon; the light gathered so far stays in lightIntensity.
void AccumulateFixtureLights(DesignSettings* s) {
    Document* doc = g_App.currentDocument;
    if (!doc || !s) {
        return;
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        if (!layer->Visible) {
            continue;
        }
        if (PollEscape()) {
            return;
        }
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group && obj->FirstChild) {
                AccumulateFixture(s, obj, obj->FirstChild);
            } else if (obj->Kind == ObjectKind::Wall) {
                for (PlanObject* m = obj->FirstChild; m; m = m->Next) {
                    // A switched-off flood light is passed over here; it has no ring to fall back
                    // on.
                    if (m->Kind == ObjectKind::WallSymbol && m->Subkind == SymbolCode::FloodLight &&
                        m->IntParams[0] == 0) {
                        AccumulateWallFloodLight(obj, m);
                    }
                }
            }
            if (PollEscape()) {
                return;
            }
        }
    }
}

// Common entry for a light view: picks hard or soft shadows and restores the modelview matrix and
// the antialias flag afterwards. The projection is not saved, so a caller that draws with the
// camera again must set it first.
void AccumulateLight(DesignSettings* s, float height, float x, float z, float tilt, float rotation, bool orthographic,
                     float fieldOfView, int32_t falloff, float intensity, int16_t code) {
    HWND view = View3DWindow();
    if (!s || !view) {
        return;
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    ShowRenderProgress();
    // Refreshed for each light because the falloff and the row flip in ForEachLitPixel measure
    // against this rectangle.
    GetClientRect(view, &g_Final.client);
    const uint8_t antialias = g_Frame.antialias;
    const int32_t count = SampleCountFor(s);
    if (!PollEscape()) {
        // Orthographic and ring views take one hard view even with antialiasing on. A ring's
        // softness comes from AccumulateRingLight, which moves the whole ring; sampling each view
        // again here would multiply the work.
        if (!g_Frame.antialias || orthographic || InRing()) {
            SingleLightView(height, x, z, tilt, rotation, orthographic, fieldOfView, falloff, intensity, code);
        } else {
            SoftLightSamples(count, height, x, z, tilt, rotation, fieldOfView, falloff, intensity, code);
        }
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    g_Frame.antialias = antialias;
}

void AccumulateRingLight(DesignSettings* s, float height, float x, float z, float intensity, bool up, bool down) {
    if (!s) {
        return;
    }
    const uint8_t antialias = g_Frame.antialias;
    const int32_t count = SampleCountFor(s);
    if (g_Frame.antialias) {
        // The whole ring is drawn once per sample at a jittered place, the moves adding up as in
        // SoftLightSamples. AddRingLight follows each ring even after ESC, which empties ringSum
        // for the next one.
        for (int32_t k = 0; k < count && !PollEscape(); k++) {
            if (!g_App.escapeAbort) {
                double jx, jy;
                SoftShadowJitter(count, k, &jx, &jy);
                x += 3.0f * (float)jx;
                z += 3.0f * (float)jy;
            }
            RingViews(s, height, x, z, intensity, up, down);
            AddRingLight(1.0f / count);
        }
    } else {
        RingViews(s, height, x, z, intensity, up, down);
        AddRingLight(1.0f);
    }
    g_Frame.antialias = antialias;
}

// Lights a wall-mounted flood light as two beams. The mount point is found by going from the
// segment's start along the wall by the placement's offset, then out from it by the wall's
// converted line width; `flip` picks the side.
void AccumulateWallFloodLight(PlanObject* wall, PlanObject* floodLight) {
    DesignSettings* s = Settings();
    OpeningRecord* placement = floodLight ? OpeningRecordOf(floodLight) : nullptr;
    if (!s || !wall || !placement || !placement->segmentStart || !placement->segmentEnd) {
        return;
    }
    const PathPoint* a = placement->segmentStart;
    const PathPoint* b = placement->segmentEnd;
    const PathPoint* first = wall->FirstPoint;
    // The placement's elevation is added as it stands, while the wall's base and its own height
    // value go through P first.
    const float height = placement->elevation + P(first ? first->Elevation : 0.0f) + P(wall->Params[2]);
    float length = 0.0f;
    const float angle = VectorAngleAndLength(a->X, a->Y, b->X, b->Y, &length);
    float dx, dz;
    PolarOffset(angle, placement->offset, &dx, &dz);
    const float side = placement->flip ? angle + kQuarterTurn : angle - kQuarterTurn;
    float nx, nz;
    PolarOffset(side, P(wall->LineWidth), &nx, &nz);
    const float mountX = a->X + dx + nx, mountZ = a->Y + dz + nz;
    // The same side as above, turned from radians to degrees for the view's rotation.
    const float facing = angle / kDegree + (placement->flip ? 90.0f : -90.0f);
    int32_t dimmer = floodLight->IntParams[1];
    dimmer = dimmer < 0 ? 0 : dimmer > 255 ? 255 : dimmer;
    const float intensity = (255 - dimmer) / 255.0f;
    const int32_t falloff = (int32_t)(floodLight->Params[2] + 0.5f);
    const float fieldOfView = floodLight->Params[1] - 40.0f;
    // Each beam starts 9 units from the mount, spread to its own side. With the wall at angle 0
    // and no flip, facing is -90, so the beams get rotations of -42 and 42, 84 degrees apart.
    const struct {
        float spread, turn;
    } beams[2] = {{kFloodSpread, 48.0f}, {-kFloodSpread, 132.0f}};
    for (const auto& beam : beams) {
        float bx, bz;
        PolarOffset(side + beam.spread, 9.0f, &bx, &bz);
        // A tilt of 130 goes 40 degrees past straight down, so each beam points downwards and back
        // against its heading.
        AccumulateLight(s, height, mountX + bx, mountZ + bz, 130.0f, facing + beam.turn, false, fieldOfView, falloff,
                        intensity, SymbolCode::FloodLight);
    }
}

// Sets up a light view and, while drawScene is on, draws the scene into it. The render style is
// switched to flat for the drawing and put back at the end, since it belongs to the design's
// settings.
void DrawLightView(bool orthographic, float x, float z, float rotation, float tilt, float height, float fieldOfView) {
    DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    SetupLightView(orthographic, x, z, rotation, tilt, height, fieldOfView);
    const int16_t style = s->RenderStyle;
    s->RenderStyle = kStyleFlat;
    if (s->CutawayState != 0) {
        glEnable(GL_CLIP_PLANE0);
    }
    if (g_Final.drawScene) {
        // Plants stand outside the list: each light view turns their pictures towards itself, as
        // the camera's frame turns them towards the camera.
        g_Frame.shadowPass = 1;
        DrawPlantBillboardsOnly(g_Scene.firstRecord);
        g_Frame.shadowPass = 0;
        if (g_Final.sceneList) {
            glCallList(g_Final.sceneList);
        } else {
            // The first light view of the frame draws the scene into the list all others replay.
            g_Final.sceneList = glGenLists(1);
            if (g_Final.sceneList) {
                // Compiling and executing together lets the first view fill its own depth map
                // while the list is recorded. If no list could be made, the scene is simply drawn
                // directly, and the next view tries again.
                glNewList(g_Final.sceneList, GL_COMPILE_AND_EXECUTE);
            }
            g_Frame.shadowPass = 1;
            // Plants have to stay out of the list: recorded, they would face the first light in
            // every replay.
            g_Frame.plantsExcluded = 1;
            DrawSceneFaces(g_Scene.firstRecord);
            g_Frame.plantsExcluded = 0;
            g_Frame.shadowPass = 0;
            // Recorded in the list too, so that the terrain stays uncut by the cutaway plane in
            // replays as well. The plane is switched on outside the list, per view.
            glDisable(GL_CLIP_PLANE0);
            DrawTerrain();
            if (g_Final.sceneList) {
                glEndList();
            }
        }
    }
    glDisable(GL_CLIP_PLANE0);
    s->RenderStyle = style;
    if (g_App.escapeAbort) {
        glFlush();
        EndStatusProgress();
        SetStatusText(GetLocalizedString("Rendering Interrupted"));
    }
}

void SetupLightView(bool orthographic, float x, float z, float rotation, float tilt, float height, float fieldOfView) {
    HWND view = View3DWindow();
    DesignSettings* s = Settings();
    if (!view || !s) {
        return;
    }
    RECT client;
    GetClientRect(view, &client);
    const int32_t width = client.right - client.left;
    // At least one row, so that a window without height does not cause a division by zero in the
    // aspect.
    const int32_t rows = client.bottom - client.top > 0 ? client.bottom - client.top : 1;
    glViewport(0, 0, width, rows);
    const double aspect = (double)width / rows;
    // Skipped for the matrices-only call. Culling is off so that faces turned away from the light
    // also cast shadows.
    if (g_Final.drawScene) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glShadeModel(GL_SMOOTH);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DITHER);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The sun's view takes its extent from the map bounds in the shared state; x, z and the field
    // of view have no effect on it. The depth range reaches both ways from the origin, so nothing
    // within 30000 units is cut off behind the view.
    if (orthographic) {
        glOrtho(g_Final.mapLeft, g_Final.mapRight, g_Final.mapBottom, g_Final.mapTop, -30000.0, 30000.0);
        glTranslatef(0.0f, g_Final.lift, 0.0f);
    } else {
        gluPerspective(fieldOfView, aspect, 1.0, 40000.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (orthographic) {
        // Splits the height along the tilt into a horizontal and a vertical part, then turns the
        // horizontal part by the rotation to get the shift of the scene.
        float across, v, a, b;
        PolarOffset(tilt * kDegree, height, &across, &v);
        PolarOffset(-rotation * kDegree, across, &a, &b);
        glRotatef(tilt, 1.0f, 0.0f, 0.0f);
        glRotatef(rotation + 90.0f, 0.0f, 1.0f, 0.0f);
        glTranslatef(a, v, b);
        // For a sun below 25 degrees, a height other than 1000 is taken out again as a vertical
        // shift: 1200 gives -200. Being the last transform issued, it acts on the scene's points
        // first, together with the centring.
        const float dy = (height != 1000.0f && tilt < 25.0f) ? -(height - 1000.0f) : 0.0f;
        glTranslatef(g_Final.centreX, dy, g_Final.centreZ);
    } else {
        glRotatef(tilt, 1.0f, 0.0f, 0.0f);
        glRotatef(rotation, 0.0f, -1.0f, 0.0f);
        glTranslatef(-x, -height, -z);
    }
    glEnable(GL_DEPTH_TEST);
    // GL transforms a clip plane by the modelview matrix current at the call, so this has to come
    // after the light's matrix is complete.
    if (s->CutawayState != 0) {
        ComputeSceneExtents();
        ApplyCutawayPlane();
        glClipPlane(GL_CLIP_PLANE0, g_Frame.cutawayPlane);
    }
    if (g_Final.drawScene) {
        glClear(GL_STENCIL_BUFFER_BIT);
        g_Frame.stencilRef = 2;
    }
}

// Finds how far to move the view that draws the shadow map, from the camera's distance and
// direction to the light. Without settings the shift stays zero and the map is drawn from the
// light's own place.
void ComputeLightOffset(float x, float z, float tilt, float rotation, int16_t code, float out[3]) {
    out[0] = out[1] = out[2] = 0.0f;
    const DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    // For code 1 the centre of the sun's region stands in for the light's position; the state
    // holds it negated, hence the signs.
    if (code == 1) {
        x = -g_Final.centreX;
        z = -g_Final.centreZ;
    }
    float eyeX, eyeZ;
    if (s->NavigationMode == kWalkThrough) {
        eyeX = s->EyePosition[1];
        eyeZ = s->EyePosition[2];
    } else {
        // Outside walk-through the eye is derived from the point it circles: back along the
        // heading by the distance, shortened by the pitch. With a distance of 100, a tilt of 60
        // and a heading of 0, the eye lies 50 units from that point along x.
        const float pitch = s->CameraTilt * kDegree, yaw = s->CameraHeading * kDegree;
        eyeX = s->CameraOffset[0] - std::cos(yaw) * std::cos(pitch) * s->FlyAroundDistance;
        eyeZ = s->CameraOffset[1] - std::sin(yaw) * std::cos(pitch) * s->FlyAroundDistance;
    }
    float length = 0.0f;
    const float angle = VectorAngleAndLength(eyeX, eyeZ, x, z, &length);
    LightViewShift(code, length, angle, rotation, tilt, g_Final.mapRight - g_Final.mapLeft, g_Final.pointFirstPass,
                   out);
}
