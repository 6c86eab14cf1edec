// The blocks of an edging laid along its outline: block after block with a gap between them on
// straight segments, one block per step of arc length on curved ones, optionally of varied
// heights, plain blocks or copies of a template block from a custom edging file.
#pragma once
#include <cstdint>

// An edging whose block is a template (its ComponentParts and FirstChild lists).
constexpr int32_t kTemplateEdgingSubkind = 196;

// The narrowest block an edging of some width is laid with, inches.
constexpr float kLeastEdgingBlockWidth = 1.0f;

// The edging's option bit that varies the blocks' heights.
constexpr int32_t kVaryEdgingHeights = 0x1;

// Where the varied heights come from: a source of non-negative whole numbers, one draw per block,
// taken modulo 10. The C library's rand() unless a test installs its own; null puts rand() back.
// Returns the source it replaces.
using EdgingHeightSource = int (*)();
EdgingHeightSource SetEdgingHeightSource(EdgingHeightSource source);
