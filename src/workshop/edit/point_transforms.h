// The transforms of one point record (usually a scratch copy): the XOR previews of the transform
// tools draw the shapes through them, and revolving turns its rows with them. Each works in the
// drawing plane on the point's two plane coordinates and its tangents; the third stays.
#pragma once
#include <cstdint>

namespace workshop {

struct PathPoint;
struct PointTransformParams;

// Flags: change only an eligible point (selected, and unlocked unless detection is ignored);
// constrain (a move along one axis, a proportional scale).
constexpr uint32_t kTransformEligibleOnly = 0x100;
constexpr uint32_t kTransformConstrained = 0x200;

// Moves the position by to - from (constrained: only the larger of the two amounts, the vertical
// one on a tie).
void MovePointRecord(PathPoint* point, uint32_t flags, const PointTransformParams* params);

// Scales about the centre by (to - centre) / (from - centre) per axis, 1 where from is the centre
// (constrained: the vertical factor takes the horizontal one); tangents about 0.
void ScaleShapePoint(PathPoint* point, uint32_t flags, const PointTransformParams* params);

// Shears with the centre as anchor and the reference point moving from `from` to `to`.
void SkewPointRecord(PathPoint* point, uint32_t flags, const PointTransformParams* params);

// Turns by angle - startAngle (each reduced into (-pi, pi] first) about the centre; nothing for 0.
void RotateShapePoint(PathPoint* point, uint32_t flags, const PointTransformParams* params);

// The transform the draw mode's preview bit asks for (move 0x10, scale 0x20, skew 0x40, rotate
// 0x80, tested in that order; the mode's 0x100 and 0x200 pass as flags); nothing without params.
void ApplyPreviewTransform(PathPoint* point, uint32_t mode, const PointTransformParams* params);

} // namespace workshop
