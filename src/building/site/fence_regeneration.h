// The parts of a fence: boards, rails and gates of the four standard styles, and the spans, posts
// and gate panels of the custom style, built along every segment of the fence's outline.
#pragma once
#include <cstdint>

struct PlanObject;

// Fence styles (the fence's style code).
constexpr int32_t kPicketFence = 700;
constexpr int32_t kRanchFence = 701;
constexpr int32_t kRailFence = 702;
constexpr int32_t kPrivacyFence = 703;
constexpr int32_t kCustomFence = 704;

// The segment kind of a fence point whose segment is a gate.
constexpr int16_t kGateSegmentKind = 6;

// Subkinds of the custom style's posts and gate panels.
constexpr int32_t kCustomFencePostSubkind = 154;
constexpr int32_t kCustomGatePanelSubkind = 155;

// The smallest span or post width a custom fence is built with, inches: narrower ones (old files,
// or a panel value just above 0) would make a section of hundreds of thousands of parts.
constexpr float kLeastCustomFenceSize = 1.0f;

