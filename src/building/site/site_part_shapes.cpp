// Standing polygons and blocks of fences and edgings.
#include "building/site/site_part_shapes.h"

#include "building/generation/generated_parts.h"
#include "core/records/derived_serials.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;
// The most corners a standing polygon has (a gate's middle panel).
constexpr int32_t kMostCorners = 8;

// Gives every point the source's surface, the part its kind and colour, and hands it to its owner.
PlanObject* FinishPart(const SitePartFrame& frame, PlanObject* part, int16_t kind, const PathPoint* source,
                       RGB16 lineColour) {
    // A polygon that could not be made passes through as null, so the callers need no test of
    // their own.
    if (!part) {
        return nullptr;
    }
    part->Kind = kind;
    part->LineColour = lineColour;
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        CopyPointMaterials(p, source);
    }
    // Parts are rebuilt with every edit; they must not use up the design's serial numbers.
    ClearDerivedSerials(part);
    // From here on the part belongs to the owner's generated parts; the pointer returned is for
    // further changes, not for freeing.
    AppendGeneratedPart(frame.owner, part);
    return part;
}

} // namespace

// The start is copied, so the caller's array may change afterwards, while owner and layer are kept
// as pointers and must outlive the frame. The across heading is the along heading less a quarter
// turn.
SitePartFrame::SitePartFrame(PlanObject* owner_, Layer* layer_, const float* start_, float angle)
    : owner(owner_), layer(layer_), start{start_[0], start_[1], start_[2]}, along(angle),
      across(angle - kQuarterTurn) {}

// Adds two offsets to the start, one along and one across. The start's height takes no part: both
// builders below take their heights from their arguments.
void SitePartFrame::PlanPoint(float d, float w, float* x, float* z) const {
    float ax = 0.0f, az = 0.0f, wx = 0.0f, wz = 0.0f;
    along.Offset(d, &ax, &az);
    across.Offset(w, &wx, &wz);
    *x = start[0] + ax + wx;
    *z = start[2] + az + wz;
}

PlanObject* AddStandingPart(const SitePartFrame& frame, float d, const float (*corners)[2], int32_t count,
                            int16_t kind, const PathPoint* source) {
    // Fewer than three corners enclose nothing, and more than `kMostCorners` would overrun the
    // arrays below.
    if (count < 3 || count > kMostCorners || !source) {
        return nullptr;
    }
    float positions[3 * kMostCorners];
    // Zero tangents on both sides of each point keep the polygon's edges straight.
    const float tangents[3 * kMostCorners] = {};
    for (int32_t i = 0; i < count; i++) {
        // Across is always 0, so the polygon stands exactly on the segment's line. With `d` 50, a
        // corner at (-3, 20) lands 47 along at height 20.
        frame.PlanPoint(d + corners[i][0], 0.0f, &positions[3 * i], &positions[3 * i + 2]);
        positions[3 * i + 1] = corners[i][1];
    }
    PlanObject* part = CreateDetachedPolygon(positions, nullptr, tangents, tangents, count, frame.layer);
    return FinishPart(frame, part, kind, source, source->Colour);
}

PlanObject* AddBlockPart(const SitePartFrame& frame, float d, float w, float length, float width, float bottom,
                         float top, int16_t kind, const PathPoint* source, RGB16 lineColour) {
    if (!source) {
        return nullptr;
    }
    // The signs go round the rectangle, so that neighbouring corners share an edge; another order
    // would make the outline cross itself.
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    MemberRing lower = {}, upper = {};
    for (int i = 0; i < 4; i++) {
        float xz[2];
        // Half the size goes to each side of the centre: `d` 10 and `length` 4 give ends at 8 and
        // 12. Lower and upper ring share these plan points, which keeps the sides upright.
        frame.PlanPoint(d + signs[i][0] * length / 2.0f, w + signs[i][1] * width / 2.0f, &xz[0], &xz[1]);
        lower.Set(i, xz, bottom);
        upper.Set(i, xz, top);
    }
    const float tangents[12] = {};
    PlanObject* part = CreateDetachedPolygon(lower.p, upper.p, tangents, tangents, 4, frame.layer);
    return FinishPart(frame, part, kind, source, lineColour);
}
