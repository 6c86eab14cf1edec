// The lights of the active design as renderer lights: the scene light, the sun, the fixtures
// placed as symbol groups and the flood lights mounted on walls.
#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/window/photo_render_export.h"
#include "photorender/render_engine.h"
#include "view3d/window/render_library.h"

namespace {

// These four kinds share the argument of Begin with the fixture codes: a placed lamp is begun with
// its object code (79 to 83, 146 to 151), so a new kind must not collide with those.
constexpr int kSunLight = 1;
constexpr int kAmbientLight = 2;
constexpr int kEyeLight = 3;
constexpr int kGlowLight = 4;
constexpr int16_t kFloodLightCode = 83;
// Turns the radians of the plan geometry helpers into the degrees given to the renderer's angle
// setters.
constexpr float kDegrees = 180.0f / 3.14159265f;

const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// What a fixture member keeps of its light: the switch, the dimmer, the beam and its softness,
// the aim in the plan and the glow switch.
struct FixtureValues {
    bool off;
    float intensity;
    float cone;
    float coneDelta;
    float aim;
    bool glow;
};

// Fixture members and wall symbols keep these values in the same slots, so both kinds of light are
// read here.
FixtureValues ValuesOf(const PlanObject* light) {
    FixtureValues v;
    v.off = light->IntParams[0] != 0;
    int32_t dim = light->IntParams[1];
    // Without the clamp a stored value above 255 would make the intensity negative. 0 gives the
    // full 0.35, 51 gives 204 / 255 * 0.35 = 0.28, and 255 gives 0.
    dim = dim < 0 ? 0 : dim > 255 ? 255 : dim;
    v.intensity = (255 - dim) / 255.0f * 0.35f;
    v.cone = light->Params[1];
    // A higher stored value gives a smaller delta: 0 becomes 5.6, 2 becomes 5.3 and 4 becomes 5.0.
    v.coneDelta = (4.0f - light->Params[2]) * 0.15f + 5.0f;
    v.aim = light->Params[0];
    // The glow is on only when this field is exactly zero.
    v.glow = light->Age == 0.0f;
    return v;
}

// Opens a light; the setters that follow describe it until End, so every path that calls Begin
// must reach End before the next light.
void Begin(int kind) {
    RenderLibrary().beginLight(kind);
}

void End() {
    RenderLibrary().endLight();
}

void SendPosition(float x, float height, float z) {
    LumoraPoint p;
    RenderLibrary().setLightPosition(LumoraMake3DPoint(&p, x, height, z, 0, 0));
}

// A light at (x, z) and `offset` inches above the base elevation, with or without a cone.
void SendLamp(int kind, float x, float z, float base, float offset, const FixtureValues& v, float cone, bool withCone) {
    const RenderLibraryCalls& lib = RenderLibrary();
    Begin(kind);
    // Base and offset are added in plan units before the conversion, and the height goes out
    // negated, as for every lamp here.
    SendPosition(x, -PlanUnitsToDisplay(base + offset, Settings(), false), z);
    if (withCone) {
        lib.setLightConeAngle(cone);
        lib.setLightConeDeltaAngle(v.coneDelta);
    }
    lib.setLightIntensity(v.intensity);
    End();
}

void SendGlow(float x, float z, float base, float offset, const FixtureValues& v) {
    Begin(kGlowLight);
    SendPosition(x, -PlanUnitsToDisplay(base + offset, Settings(), false), z);
    // A glow is sent for a switched-off fixture too, and is then the stronger one: an intensity of
    // 0.28 gives 0.14 when off and 0.07 when on.
    RenderLibrary().setLightIntensity(v.off ? v.intensity / 2.0f : v.intensity / 4.0f);
    End();
}

// A landscape spot: turned in the plan and tilted up or down.
void SendAimedLamp(int kind, float x, float z, float base, float offset, const FixtureValues& v, float tilt) {
    const RenderLibraryCalls& lib = RenderLibrary();
    Begin(kind);
    lib.setLightXZAngle(v.aim + 90.0f);
    lib.setLightTiltAngle(tilt);
    SendPosition(x, -PlanUnitsToDisplay(base + offset, Settings(), false), z);
    // The beam is narrowed by 20 degrees, so a stored cone of 60 is sent as 40.
    lib.setLightConeAngle(v.cone - 20.0f);
    lib.setLightConeDeltaAngle(v.coneDelta);
    lib.setLightIntensity(v.intensity);
    End();
}

// Must accept the same codes as the switch in ExportFixtureLights; one added only there is never
// reached from ExportRenderLights. 83 is absent because flood lights are found through their wall.
bool IsFixtureCode(int16_t code) {
    return (code >= 79 && code <= 82) || (code >= 146 && code <= 152);
}

} // namespace

// The group's first member alone decides the kind, the values and the plan position; further
// members are ignored.
void ExportFixtureLights(PlanObject* group) {
    PlanObject* light = group ? group->FirstChild : nullptr;
    if (!light || !Settings()) {
        return;
    }
    const int16_t code = light->Kind;
    const FixtureValues v = ValuesOf(light);
    // The lamp stands at the middle of the member's extents: 100 and 140 give 120.
    const float x = (light->Extent3D[1] + light->Extent3D[4]) / 2.0f;
    const float z = (light->Extent3D[2] + light->Extent3D[5]) / 2.0f;
    // The height comes from the group and its layer, not from the member's own extents.
    const float base = group->Elevation + GetLayerBaseElevation(group->Layer);
    float glowOffset = 0.0f;
    bool glows = false;
    switch (code) {
    case 79:
        if (!v.off) {
            // The cone argument is not sent here, since the last argument is false.
            SendLamp(code, x, z, base, -10.0f, v, 0.0f, false);
        }
        break;
    case 80:
    case 81:
    case 82:
        if (!v.off) {
            SendLamp(code, x, z, base, -8.0f, v, v.cone, true);
        }
        glows = true, glowOffset = -8.0f;
        break;
    case 146:
        if (!v.off) {
            SendLamp(code, x, z, base, 1.5f, v, v.cone - 20.0f, true);
        }
        glows = true, glowOffset = 1.5f;
        break;
    case 147:
        if (!v.off) {
            SendAimedLamp(code, x, z, base, 12.0f, v, 315.0f);
        }
        break;
    case 148:
        if (!v.off) {
            SendAimedLamp(code, x, z, base, -8.0f, v, 45.0f);
        }
        break;
    case 149:
        if (!v.off) {
            SendLamp(code, x, z, base, 30.0f, v, v.cone + 30.0f, true);
        }
        break;
    case 150:
        if (!v.off) {
            SendLamp(code, x, z, base, 2.0f, v, v.cone, true);
        }
        glows = true, glowOffset = 2.0f;
        break;
    case 151:
        if (!v.off) {
            SendLamp(code, x, z, base, -0.5f, v, v.cone, true);
        }
        glows = true, glowOffset = -0.5f;
        break;
    case 152:
        // A lamp shining both ways: a ceiling light above and a floor light below.
        if (!v.off) {
            // Code 152 is never sent itself; it becomes two lights of kinds 151 and 150, 5 above
            // and 5 below the base, with one glow at the lower place.
            SendLamp(151, x, z, base, 5.0f, v, v.cone, true);
            SendLamp(150, x, z, base, -5.0f, v, v.cone, true);
        }
        glows = true, glowOffset = -5.0f;
        break;
    default:
        return;
    }
    // Needs both a kind that can glow and the member's own switch; the off switch is not asked,
    // because SendGlow handles it.
    if (glows && v.glow) {
        SendGlow(x, z, base, glowOffset, v);
    }
}

void ExportWallLights(PlanObject* wall, PlanObject* symbol) {
    const DesignSettings* s = Settings();
    const OpeningRecord* opening = symbol ? OpeningRecordOf(symbol) : nullptr;
    if (!s || !wall || !opening || !opening->segmentStart) {
        return;
    }
    const FixtureValues v = ValuesOf(symbol);
    if (v.off) {
        return;
    }
    const PathPoint* first = opening->segmentStart;
    // Without a stored end point the segment runs to the next point of the path; with neither,
    // there is no direction to mount on.
    const PathPoint* second = opening->segmentEnd ? opening->segmentEnd : first->Next;
    if (!second) {
        return;
    }
    const float height = opening->elevation + GetLayerBaseElevation(wall->Layer) +
                         PlanUnitsToDisplay(first->Elevation, s, false);
    float length = 0.0f;
    const float a = VectorAngleAndLength(first->X, first->Y, second->X, second->Y, &length);
    float dx = 0.0f, dz = 0.0f;
    // Walks from the segment's start along its direction by the opening's offset.
    PolarOffset(a, opening->offset, &dx, &dz);
    float bx = first->X + dx, bz = first->Y + dz;
    const bool side = opening->flip != 0;
    // The flip picks the wall side, a quarter turn either way from the segment's direction.
    const float sideAngle = side ? a + 1.5707963f : a - 1.5707963f;
    // Moves the mounting point off the path by the wall's line width, towards the chosen side.
    PolarOffset(sideAngle, PlanUnitsToDisplay(wall->LineWidth, s, false), &dx, &dz);
    bx += dx, bz += dz;
    const float facing = a * kDegrees + (side ? 90.0f : -90.0f);
    const RenderLibraryCalls& lib = RenderLibrary();
    for (int lamp = 0; lamp < 2; ++lamp) {
        // 57 degrees in radians: the lamps sit 9 out from the mounting point, spread evenly about
        // the facing direction, but are aimed only 38 degrees aside. For a segment at angle 0 with
        // the flip set, facing is 90, the places lie at 147 and 33 degrees and the aims are 128
        // and 52.
        const float turn = lamp == 0 ? 0.9948377f : -0.9948377f;
        PolarOffset(sideAngle + turn, 9.0f, &dx, &dz);
        Begin(kFloodLightCode);
        lib.setLightXZAngle(facing + (lamp == 0 ? 38.0f : -38.0f));
        lib.setLightTiltAngle(130.0f);
        SendPosition(bx + dx, -height, bz + dz);
        lib.setLightConeAngle(v.cone - 40.0f);
        lib.setLightConeDeltaAngle(v.coneDelta);
        lib.setLightIntensity(v.intensity);
        End();
    }
}

void ExportRenderLights() {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = Settings();
    // Settings come from the active document, so this test also guarantees that doc is not null
    // below.
    if (!s) {
        return;
    }
    const RenderLibraryCalls& lib = RenderLibrary();
    const PhotoRenderBlock& photo = s->PhotoRenderSettings;
    if (photo.FlagA) {
        Begin(photo.ValueB != 0 ? kEyeLight : kAmbientLight);
        // Scales a stored 0 to 255 to 0 to 1; 51 gives 0.2.
        lib.setLightIntensity(photo.ValueC / 255.0f);
        End();
    }
    if (s->SunlightOn) {
        Begin(kSunLight);
        lib.setLightSunAngles(s->SunAzimuth, s->SunAltitude);
        // The sun's switch and angles are in the design settings, but its strength is in the photo
        // block.
        lib.setLightIntensity(photo.ValueA / 255.0f);
        End();
    }
    for (Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        // Everything on a layer whose name starts with X_ is left out, wall lights included.
        if (strncmp(floor->Name, "X_", 2) == 0) {
            continue;
        }
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group && obj->FirstChild && IsFixtureCode(obj->FirstChild->Kind)) {
                ExportFixtureLights(obj);
            } else if (obj->Kind == ObjectKind::Wall) {
                // A wall can carry several flood lights, so all its children are visited, unlike a
                // group.
                for (PlanObject* item = obj->FirstChild; item; item = item->Next) {
                    if (item->Kind == ObjectKind::WallSymbol && item->Subkind == kFloodLightCode) {
                        ExportWallLights(obj, item);
                    }
                }
            }
        }
    }
    // Sent even when the design has no other light; at zero intensity it adds no brightness.
    Begin(kEyeLight);
    lib.setLightIntensity(0.0f);
    End();
}
