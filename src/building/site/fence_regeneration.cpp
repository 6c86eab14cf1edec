// Fence regeneration: every segment of the outline becomes a section of boards and rails (or
// spans between posts for the custom style), or a gate where its start point is a gate point.
#include "building/site/fence_regeneration.h"

#include <algorithm>

#include "building/generation/generated_parts.h"
#include "building/site/site_part_shapes.h"
#include "building/site/site_regeneration.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/derived_serials.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// The sizes of a standard style, display units: board width, fence height, the gap a rail pair
// spans between boards, and the rails' thickness.
struct FenceStyleSizes {
    float boardWidth;
    float height;
    float gap;
    float railThickness;
};

bool StandardStyleSizes(int32_t style, FenceStyleSizes* sizes) {
    switch (style) {
    case kPicketFence: *sizes = {12, 72, 6, 8}; return true;
    case kRanchFence: *sizes = {12, 96, 6, 8}; return true;
    case kRailFence: *sizes = {16, 72, 6, 8}; return true;
    case kPrivacyFence: *sizes = {10, 144, 0, 0}; return true;
    default: return false;
    }
}

// How far a board's pointed top rises in its middle, and the gate's end panels over their width.
constexpr float kBoardPoint = 8.0f;
// The width of a gate's end panels, and how far the middle half of its middle panel rises more.
constexpr float kGateEndWidth = 6.0f;
constexpr float kGateCrown = 6.0f;
// Gates shorter than this have no room for their panels.
constexpr float kShortestGate = 50.0f;
// A custom post stands this far above the ground it is set in.
constexpr float kPostLift = 1.0f;

// One segment of the fence being built.
struct FenceSection {
    SitePartFrame frame;
    float length;
    float base;               // the anchor's height
    const PathPoint* surface; // whose surface the parts take
};

FenceSection MakeSection(PlanObject* fence, Layer* layer, const PathPoint* from, const PathPoint* to,
                         const PathPoint* surface) {
    float length = 0.0f;
    const float angle = VectorAngleAndLength(from->X, from->Y, to->X, to->Y, &length);
    const float start[3] = {from->X, from->Height, from->Y};
    return FenceSection{SitePartFrame(fence, layer, start, angle), length, from->Height, surface};
}

void AddBoard(const FenceSection& s, float d, float width, float height) {
    const float h = s.base;
    const float corners[5][2] = {
        {0, h}, {0, kBoardPoint - height}, {width / 2, -height}, {width, kBoardPoint - height}, {width, h}};
    AddStandingPart(s.frame, d, corners, 5, ObjectKind::Fence, s.surface);
}

// Two rails of `length`, centred a quarter and six tenths of the fence's height up. Rails of no
// thickness or length (a Privacy gate's) have no area and are left out.
void AddRailPair(const FenceSection& s, float d, float length, float thickness, float height) {
    if (length <= 0.0f || thickness <= 0.0f) {
        return;
    }
    for (const float centre : {height / 4.0f, 0.6f * height}) {
        const float corners[4][2] = {{0, thickness / 2 - centre},
                                     {0, -centre - thickness / 2},
                                     {length, -centre - thickness / 2},
                                     {length, thickness / 2 - centre}};
        AddStandingPart(s.frame, d, corners, 4, ObjectKind::Fence, s.surface);
    }
}

// Boards and rail gaps in turn, ending with a board cut to fit.
void BuildStandardSection(const FenceSection& s, const FenceStyleSizes& style, bool rails) {
    float r = s.length;
    // A section so long that a board no longer shortens it (a point far out in a damaged file)
    // ends rather than laying boards without end.
    while (r > style.boardWidth && r > style.gap && r - style.boardWidth < r) {
        AddBoard(s, s.length - r, style.boardWidth, style.height);
        r -= style.boardWidth;
        if (r > style.boardWidth && r > style.gap && rails) {
            AddRailPair(s, s.length - r, style.gap, style.railThickness, style.height);
            r -= style.gap;
        }
    }
    AddBoard(s, s.length - r, r, style.height);
}

// Rails at both ends, two end panels whose tops step up toward the middle and a middle panel whose
// middle half rises once more.
void BuildStandardGate(const FenceSection& s, const FenceStyleSizes& style) {
    if (s.length < kShortestGate) {
        return;
    }
    const float g = style.gap, h = style.height, e = kGateEndWidth, H = s.base;
    const float c = s.length - 2 * g - 2 * e;
    AddRailPair(s, 0, g, style.railThickness, h);
    AddRailPair(s, s.length - g, g, style.railThickness, h);
    const float left[4][2] = {{0, H}, {0, kBoardPoint - h}, {e, -h}, {e, H}};
    AddStandingPart(s.frame, g, left, 4, ObjectKind::Fence, s.surface);
    const float right[4][2] = {{0, H}, {0, -h}, {e, kBoardPoint - h}, {e, H}};
    AddStandingPart(s.frame, s.length - (g + e), right, 4, ObjectKind::Fence, s.surface);
    // The outline runs up the left edge, along the crowned top and down the right edge.
    const float crowned[6][2] = {{0, H}, {0, -h}, {c / 4, -h - kGateCrown}, {3 * c / 4, -h - kGateCrown}, {c, -h},
                                 {c, H}};
    AddStandingPart(s.frame, g + e, crowned, 6, ObjectKind::Fence, s.surface);
}

// The custom style's sizes, display units.
struct CustomSizes {
    float span;       // A
    float spanHeight; // B
    float postHeight; // C
    float postWidth;  // D
    float gateHeight; // E
    RGB16 postColour;
};

void AddCustomSpan(const FenceSection& s, float d, float width, float height) {
    const float corners[4][2] = {{0, s.base}, {0, -height}, {width, -height}, {width, s.base}};
    AddStandingPart(s.frame, d, corners, 4, ObjectKind::Fence, s.surface);
}

void AddCustomPost(const FenceSection& s, float d, const CustomSizes& sizes) {
    PlanObject* post = AddBlockPart(s.frame, d, 0.0f, sizes.postWidth, sizes.postWidth, s.base - kPostLift,
                                    s.base - sizes.postHeight, ObjectKind::Fence, s.surface, sizes.postColour);
    if (post) {
        post->Subkind = kCustomFencePostSubkind;
    }
}

void AddCustomGatePanel(const FenceSection& s, float width, float height) {
    const float corners[4][2] = {{0, s.base}, {0, -height}, {width, -height}, {width, s.base}};
    if (PlanObject* panel = AddStandingPart(s.frame, 0.0f, corners, 4, ObjectKind::Fence, s.surface)) {
        panel->Subkind = kCustomGatePanelSubkind;
    }
}

// Spans between posts; the section's first post only where the fence begins, its last at its end
// or half a post short of a gate that follows.
void BuildCustomSection(const FenceSection& s, const CustomSizes& sizes, bool startsFence, bool gateFollows) {
    const float A = sizes.span, D = sizes.postWidth;
    if (startsFence) {
        AddCustomPost(s, 0.0f, sizes);
    }
    float r = s.length - D / 2;
    while (((!gateFollows && r > A + D / 2) || (gateFollows && r > A + D)) && r - A - D < r) {
        AddCustomSpan(s, s.length - r, A, sizes.spanHeight);
        r = r - A - D / 2;
        AddCustomPost(s, s.length - r, sizes);
        r -= D / 2;
    }
    if (r > D / 2) {
        r -= D / 2;
        AddCustomSpan(s, s.length - (r + D / 2), r, sizes.spanHeight);
    }
    AddCustomPost(s, gateFollows ? s.length - D / 2 : s.length, sizes);
}

// The gate panel fills the segment; the post after it stands just beyond its end.
void BuildCustomGate(const FenceSection& s, const CustomSizes& sizes) {
    AddCustomGatePanel(s, s.length, sizes.gateHeight);
    AddCustomPost(s, s.length + sizes.postWidth / 2, sizes);
}

CustomSizes CustomSizesOf(const PlanObject* fence, const DesignSettings* settings) {
    const auto display = [&](float inches) { return PlanUnitsToDisplay(inches, settings, false); };
    return CustomSizes{display(std::max(fence->Params[0], kLeastCustomFenceSize)), display(fence->Params[1]),
                       display(fence->Params[2]), display(std::max(fence->Params[3], kLeastCustomFenceSize)),
                       display(fence->Params[4]), fence->Colour4};
}

} // namespace

void RegenerateFence(PlanObject* fence) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!fence || fence->Kind != ObjectKind::Fence || fence->PointCount < 2 || fence->PointRows != 1 ||
        !fence->FirstPoint || !fence->FirstPoint->Next) {
        return;
    }
    DropObjectSceneRecords(fence);
    FreeGeneratedParts(fence);
    Layer* layer = LayerForParts(fence);
    if (!layer) {
        return;
    }
    DerivedSerialsScope serials(settings);
    GeneratedPartsAppendScope appending(fence);
    const int32_t style = fence->Material;
    FenceStyleSizes standard = {};
    const bool isStandard = StandardStyleSizes(style, &standard);
    if (!isStandard && style != kCustomFence) {
        return;
    }
    const CustomSizes custom = CustomSizesOf(fence, settings);
    const PathPoint* first = fence->FirstPoint;
    for (const PathPoint* p = first; p; p = p->Next) {
        const PathPoint* next = p->Next ? p->Next : (fence->Closed ? first : nullptr);
        if (!next) {
            break;
        }
        const bool gate = p->SegmentKind == kGateSegmentKind;
        // A standard gate wears its own segment's surface; everything else the fence's first.
        const FenceSection section = MakeSection(fence, layer, p, next, gate && isStandard ? p : first);
        if (isStandard) {
            if (gate) {
                BuildStandardGate(section, standard);
            } else {
                BuildStandardSection(section, standard, style != kPrivacyFence);
            }
        } else if (gate) {
            BuildCustomGate(section, custom);
        } else {
            BuildCustomSection(section, custom, p == first, next->SegmentKind == kGateSegmentKind);
        }
    }
}
