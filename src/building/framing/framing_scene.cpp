// The framing view's beams, built by their section, and the refresh that shows a floor's walls in
// their framing again.
#include "building/framing/framing_scene.h"

#include "building/framing/framing_solids.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"

// A wall's framing members are built with its 3D records, so the framing of a floor's walls is
// built again by refreshing each wall while the design is shown as framing.
void RegenerateWallFraming(Layer* layer) {
    const Document* doc = g_App.currentDocument;
    if (!layer || !doc || !doc->settings || !doc->settings->ShowFraming) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            RefreshObject3D(obj);
        }
    }
}

namespace {

constexpr float kLaminationDepth = 4.0f;
constexpr float kFlangeDepth = 1.0f;
constexpr float kWebHalfWidth = 1.0f;
constexpr float kBeamAbovePoint = 1.0f;

// Built-up plies: up to this half-width (exclusive) the beam takes this many plies.
struct PlyStep {
    float below;
    int plies;
};
constexpr PlyStep kPlySteps[] = {{2.01f, 1}, {4.01f, 2}, {6.01f, 3}};
constexpr int kMostPlies = 4;

} // namespace

std::vector<BeamMember> BeamSection(uint32_t flags, float depth, float halfWidth) {
    const float w = halfWidth;
    if (flags & FramingFlag::BeamSteel) {
        return {{0.0f, depth - 2.0f * kFlangeDepth, kFlangeDepth, kWebHalfWidth},
                {0.0f, kFlangeDepth, 0.0f, w},
                {0.0f, kFlangeDepth, depth - kFlangeDepth, w}};
    }
    if (flags & FramingFlag::BeamBuiltUp) {
        int plies = kMostPlies;
        for (const PlyStep& step : kPlySteps) {
            if (w < step.below) {
                plies = step.plies;
                break;
            }
        }
        // Plies of equal width side by side, together as wide as the beam.
        std::vector<BeamMember> section;
        const float ply = w / (float)plies;
        for (int i = 0; i < plies; i++) {
            section.push_back({-w + ply * (float)(2 * i + 1), depth, 0.0f, ply});
        }
        return section;
    }
    if (flags & FramingFlag::BeamLaminated) {
        std::vector<BeamMember> section;
        const int layers = (int)(depth / kLaminationDepth);
        for (int i = 0; i < layers; i++) {
            section.push_back({0.0f, kLaminationDepth, kLaminationDepth * (float)i, w});
        }
        const float laid = kLaminationDepth * (float)layers;
        if (laid + 0.01f < depth) {
            section.push_back({0.0f, depth - laid, laid, w});
        }
        return section;
    }
    return {{0.0f, depth, 0.0f, w}};
}

void BuildBeamFraming(PlanObject* beam) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!beam || !settings || !beam->FirstPoint || !beam->FirstPoint->Next) {
        return;
    }
    const PathPoint* p0 = beam->FirstPoint;
    const PathPoint* p1 = p0->Next;
    const uint32_t flags = (uint32_t)beam->FramingFlags;
    float length = 0.0f;
    const float direction = VectorAngleAndLength(p0->X, p0->Y, p1->X, p1->Y, &length);
    float rx = 0.0f, ry = 0.0f;
    PolarOffset(direction - kPiF / 2.0f, 1.0f, &rx, &ry);
    // A steel section stands on the first point; the wooden ones are laid 1 above it. Both ends
    // take the first point's height, so the beam is level.
    const float h = (flags & FramingFlag::BeamSteel) ? p0->Height : p0->Height - kBeamAbovePoint;
    const float depth = PlanUnitsToDisplay(*FramingValue(beam, 2), settings, false);
    for (const BeamMember& m : BeamSection(flags, depth, *FramingValue(beam, 1))) {
        const float start[3] = {p0->X + rx * m.offset, h, p0->Y + ry * m.offset};
        const float end[3] = {p1->X + rx * m.offset, h, p1->Y + ry * m.offset};
        BuildBoardMember(start, end, beam, m.depth, m.base, m.halfWidth);
    }
}
