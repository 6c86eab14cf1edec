// The snap modes: the modes of the snap pane's nine buttons in their order, kept in
// g_App.snapMode. The plan's snapping acts on them; code that must work whatever mode the user
// left on (room detection cuts every crossing) sets kNoSnap for its run.
#pragma once
#include <cstdint>

constexpr int16_t kNoSnap = 500;
constexpr int16_t kEndpointSnap = 501;
constexpr int16_t kSegmentCenterSnap = 502;
constexpr int16_t kObjectCenterSnap = 503;
constexpr int16_t kObjectCornerSnap = 504;
constexpr int16_t kIntersectionSnap = 505;
constexpr int16_t kPerpendicularSnap = 506;
constexpr int16_t kSegmentOffsetSnap = 507;
constexpr int16_t kOnSegmentSnap = 508;
constexpr int16_t kReferencePointSnap = 510;
