// Edging regeneration: blocks stepped along straight and curved segments, filling the corners.
#include "building/site/edging_regeneration.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "building/generation/generated_parts.h"
#include "building/site/site_part_shapes.h"
#include "building/site/site_regeneration.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/curves.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/object_duplication.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/wait_cursor.h"

namespace {

EdgingHeightSource g_heightSource = nullptr;

int DrawHeightStep() {
    return (g_heightSource ? g_heightSource() : rand()) % 10;
}

// Without a design the step and the carry stay at this.
constexpr float kStepWithoutDesign = 20.0f;
// Curved segments are sampled in at least and at most so many chords.
constexpr int32_t kFewestChords = 100;
constexpr int32_t kMostChords = 400;
// A sample parameter this far past 1 still counts, so that rounding never loses the last chord.
constexpr float kLastSample = 1.01f;
// Each draw of the random step adds this share of the block height (template and plain blocks).
constexpr float kTemplateHeightStep = 0.025f;
constexpr float kPlainHeightStep = 0.08f;
constexpr int8_t kSelect = 1;
constexpr int8_t kDeselect = 2;
constexpr int16_t kFrontPlane = 1;

// The state shared by the segments of one rebuild: the step between block centres along a curve,
// and the arc length walked since the last block.
struct EdgingStepState {
    float period = kStepWithoutDesign;
    float carry = kStepWithoutDesign;
};

// The edging's values in display units.
struct EdgingBuild {
    PlanObject* edging;
    Layer* layer;
    const DesignSettings* settings;
    float width, depth, height, spacing;
    bool vary;
    bool fromTemplate;
    EdgingStepState step;
};

float Display(const EdgingBuild& b, float inches) {
    return PlanUnitsToDisplay(inches, b.settings, false);
}

// The block's length along the run, inches: one above 0 but narrower than the least (a file's, or
// a panel value just above 0) would lay hundreds of thousands of blocks. None lays no blocks.
float BlockWidth(const PlanObject* edging) {
    const float width = edging->Params[0];
    return width > 0.0f ? std::max(width, kLeastEdgingBlockWidth) : width;
}

float RestartCarry(const EdgingBuild& b) {
    return std::max(1.0f, Display(b, BlockWidth(b.edging) / 2.0f + b.edging->Params[3]));
}

void InitEdgingStep(EdgingBuild& b) {
    if (!b.settings) {
        return;
    }
    b.step.period = std::max(1.0f, Display(b, BlockWidth(b.edging) + b.edging->Params[3]));
    b.step.carry = RestartCarry(b);
}

// Copies of the template block's members at (x, z), stretched along by `factor` and turned by
// `angle`.
void AddTemplateBlock(EdgingBuild& b, float x, float z, float angle, float factor, float blockHeight) {
    PlanObject* edging = b.edging;
    DesignSettings* settings = const_cast<DesignSettings*>(b.settings);
    // The first list stands as high as the block: scaled in the front plane (x and height).
    float box[6];
    SetEmptyExtentBox(box);
    for (PlanObject* m = edging->ComponentParts; m; m = m->Next) {
        ExtendExtentsByObject(m, 0, box, 0);
    }
    const float extent = box[3] - box[0];
    if (settings && !IsEmptyExtentBox(box) && extent != 0.0f) {
        const int16_t plane = settings->ViewPlane;
        settings->ViewPlane = kFrontPlane;
        TransformRecord scale = {};
        scale.factors[0] = 1.0f;
        scale.factors[1] = blockHeight / std::fabs(extent);
        scale.factors[2] = 1.0f;
        for (PlanObject* m = edging->ComponentParts; m; m = m->Next) {
            SetObjectSelected(m, kSelect, 0);
            ScaleObjectTree(m, &scale);
            SetObjectSelected(m, kDeselect, 0);
        }
        settings->ViewPlane = plane;
    }
    const float offset[2] = {x, z};
    for (PlanObject* list : {edging->ComponentParts, edging->FirstChild}) {
        const bool first = list == edging->ComponentParts;
        for (PlanObject* m = list; m; m = m->Next) {
            PlanObject* copy = DuplicatePlanObject(m, nullptr, nullptr, offset, 0, kFenceEdgingCopyCommand);
            if (!copy) {
                continue;
            }
            SetObjectSelected(copy, kSelect, 0);
            if (first) {
                for (PathPoint* p = copy->FirstPoint; p; p = p->Next) {
                    CopyPointMaterials(p, edging->FirstPoint);
                }
            }
            if (factor != 1.0f) {
                TransformRecord stretch = {};
                stretch.factors[0] = factor;
                stretch.factors[1] = stretch.factors[2] = 1.0f;
                stretch.centre[0] = x;
                stretch.centre[2] = z;
                ScaleObjectTree(copy, &stretch);
            }
            TransformRecord turn = {};
            turn.angle = angle;
            turn.centre[0] = x;
            turn.centre[2] = z;
            RotateObjectTree(copy, &turn);
            SetObjectSelected(copy, kDeselect, 0);
            if (first) {
                copy->Kind = ObjectKind::Edging;
                copy->Subkind = kTemplateEdgingSubkind;
            }
            ClearDerivedSerials(copy);
            AppendGeneratedPart(edging, copy);
        }
    }
}

// One block centred at (x, height, z), turned by `angle`, `factor` of a block long.
void AddEdgingBlock(EdgingBuild& b, float x, float height, float z, float angle, float factor) {
    float blockHeight = b.height;
    const int r = DrawHeightStep();
    if (b.vary) {
        blockHeight += (float)r * b.height * (b.fromTemplate ? kTemplateHeightStep : kPlainHeightStep);
    }
    if (b.fromTemplate) {
        AddTemplateBlock(b, x, z, angle, factor, blockHeight);
        return;
    }
    b.edging->Subkind = 0;
    const float start[3] = {x, height, z};
    const SitePartFrame frame(b.edging, b.layer, start, angle);
    AddBlockPart(frame, 0.0f, 0.0f, b.width * factor, b.depth, height, height - blockHeight, ObjectKind::Edging,
                 b.edging->FirstPoint, b.edging->FirstPoint->Colour);
}

// A block centred `d` along the segment from `from` at `angle`.
void AddBlockAlong(EdgingBuild& b, const float* from, float height, float angle, float d, float factor) {
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle, d, &dx, &dz);
    AddEdgingBlock(b, from[0] + dx, height, from[1] + dz, angle, factor);
}

void BuildStraightSegment(EdgingBuild& b, const PathPoint* p, const PathPoint* q, bool toLastPoint) {
    float length = 0.0f;
    const float angle = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length);
    const float from[2] = {p->X, p->Y};
    const float W = b.width, S = b.spacing;
    if (!toLastPoint) {
        length += b.depth / 2.0f; // the run reaches into the corner
    }
    const float filler = b.step.carry - b.step.period / 2.0f;
    if (b.step.carry > S && b.step.carry > W / 2.0f && filler >= 1.0f && W > 0.0f) {
        AddBlockAlong(b, from, 0.0f, angle, -filler / 2.0f, filler / W);
    }
    // Each round walks at least one block and gap; without a positive step nothing is laid.
    float p0 = 0.0f, L = W + S > 0.0f && W > 0.0f ? length : 0.0f;
    while (L > 0.0f) {
        // A step too small to shorten what is left (a huge run or a tiny block from a file) ends
        // the run rather than looping on.
        if (L - (W + S) >= L) {
            break;
        }
        if (L < W) {
            // The shortened last block ends the run: a negative gap would otherwise give it
            // length again, and the run would never end.
            AddBlockAlong(b, from, 0.0f, angle, p0 + L / 2.0f, L / W);
            break;
        } else {
            AddBlockAlong(b, from, 0.0f, angle, p0 + W / 2.0f, 1.0f);
            p0 += W;
            L = std::max(0.0f, L - W);
        }
        p0 += S;
        L -= S;
    }
    b.step.carry = RestartCarry(b);
}

// One chord of a curve: a block wherever the arc length walked reaches a full step.
void StepEdgingAlongChord(EdgingBuild& b, const float* from, const float* to) {
    float c = 0.0f;
    const float angle = VectorAngleAndLength(from[0], from[2], to[0], to[2], &c);
    float walked = 0.0f;
    while (c > 0.0f) {
        if (c < b.step.period - b.step.carry) {
            b.step.carry += c;
            return;
        }
        const float s = b.step.period - b.step.carry;
        if (s < 0.0f || (s > 0.0f && c - s >= c)) {
            return;  // a chord so long that a step no longer shortens it: no end of blocks
        }
        walked += s;
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(angle, walked, &dx, &dz);
        AddEdgingBlock(b, from[0] + dx, from[1], from[2] + dz, angle, 1.0f);
        c -= s;
        b.step.carry = 0.0f;
    }
}

void BuildCurvedSegment(EdgingBuild& b, const PathPoint* p, const PathPoint* q) {
    const float values[12] = {p->X,      p->ControlB[0], q->ControlA[0], q->X,
                              p->Height, p->ControlB[1], q->ControlA[1], q->Height,
                              p->Y,      p->ControlB[2], q->ControlA[2], q->Y};
    int32_t box[4] = {};
    CurveBoundingPoints(values, box);
    const float diagonal = std::hypot((float)(box[2] - box[0]), (float)(box[3] - box[1]));
    const int32_t n = std::clamp((int32_t)std::ceil(2.0f * diagonal), kFewestChords, kMostChords);
    float previous[3] = {p->X, p->Height, p->Y};
    for (int32_t i = 1; (float)i / (float)n <= kLastSample; i++) {
        float next[3];
        EvaluateCurvePoint(p, q, (float)i / (float)n, &next[0], &next[1], &next[2]);
        StepEdgingAlongChord(b, previous, next);
        std::copy(next, next + 3, previous);
    }
}

// Scales a template list so that it measures one block long (x) by one block deep (y), each axis
// only where the list has an extent on it.
void NormaliseTemplate(PlanObject* list, const EdgingBuild& b) {
    float box[6];
    SetEmptyExtentBox(box);
    for (PlanObject* m = list; m; m = m->Next) {
        ExtendExtentsByObject(m, 0, box, 0);
    }
    if (IsEmptyExtentBox(box)) {
        return;
    }
    const float xExtent = box[4] - box[1], yExtent = box[5] - box[2];
    TransformRecord scale = {};
    scale.factors[0] = xExtent != 0.0f ? b.width / xExtent : 1.0f;
    scale.factors[1] = 1.0f;
    scale.factors[2] = yExtent != 0.0f ? b.depth / yExtent : 1.0f;
    for (PlanObject* m = list; m; m = m->Next) {
        SetObjectSelected(m, kSelect, 0);
        ScaleObjectTree(m, &scale);
        SetObjectSelected(m, kDeselect, 0);
    }
}

} // namespace

EdgingHeightSource SetEdgingHeightSource(EdgingHeightSource source) {
    const EdgingHeightSource previous = g_heightSource;
    g_heightSource = source;
    return previous;
}

void RegenerateEdging(PlanObject* edging) {
    if (!edging || edging->Kind != ObjectKind::Edging || edging->PointCount < 2 || edging->PointRows != 1 ||
        !edging->FirstPoint || !edging->FirstPoint->Next) {
        return;
    }
    WaitCursor wait;
    DropObjectSceneRecords(edging);
    FreeGeneratedParts(edging);
    DesignSettings* settings = CurrentDesignSettings();
    Layer* layer = LayerForParts(edging);
    if (!layer) {
        return;
    }
    DerivedSerialsScope serials(settings);
    GeneratedPartsAppendScope appending(edging);
    EdgingBuild b = {edging, layer, settings, 0, 0, 0, 0, false, false, {}};
    b.width = Display(b, BlockWidth(edging));
    b.depth = Display(b, edging->Params[1]);
    b.height = Display(b, edging->Params[2]);
    b.spacing = Display(b, edging->Params[3]);
    b.vary = (edging->IntParams[0] & kVaryEdgingHeights) != 0;
    b.fromTemplate = edging->Subkind == kTemplateEdgingSubkind && edging->ComponentParts;
    if (b.fromTemplate) {
        NormaliseTemplate(edging->ComponentParts, b);
        if (edging->FirstChild) {
            NormaliseTemplate(edging->FirstChild, b);
        }
    }
    InitEdgingStep(b);
    const PathPoint* first = edging->FirstPoint;
    for (const PathPoint* p = first; p; p = p->Next) {
        const PathPoint* next = p->Next ? p->Next : (edging->Closed ? first : nullptr);
        if (!next) {
            break;
        }
        if (IsStraightSpan(p, next)) {
            BuildStraightSegment(b, p, next, next->Next == nullptr);
        } else {
            BuildCurvedSegment(b, p, next);
        }
    }
}
