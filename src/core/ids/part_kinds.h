// Kinds of the generated parts and file parts that roofs and custom openings work with, beside
// the codes of core/ids/object_kinds.h.
#pragma once
#include <cstdint>

namespace ObjectKind {
constexpr int16_t RoofPlane = 32;             // generated plane of a roof; Subkind is the plane number
constexpr int16_t FreehandRoofPlane = 59;     // generated sloped face of a freehand roof
constexpr int16_t OutlinePart = 61;           // outline of a custom door, window or skylight file
constexpr int16_t PlainPanelPart = 158;       // untextured panel part of a custom door, window or skylight
constexpr int16_t SkylightFilePart = 165;     // kept part of a custom skylight file, never placed
} // namespace ObjectKind
