// Whether two plan segments cross, with the tolerances outlines are traced with: the boxes the
// segments span, a crossing point taken within 2 units of both boxes.
#pragma once

// True when the box spanned by p1-p2 and the box spanned by p3-p4 overlap, bounds included.
// Points are (x, y) pairs.
bool SegmentBoxesOverlap(const float* p1, const float* p2, const float* p3, const float* p4);

// True when q lies within the box of p1-p2 grown by 2 on every side and within the box of p3-p4
// grown the same way.
bool PointInSegmentBoxes(const float* p1, const float* p2, const float* p3, const float* p4, const float* q);

// The whole crossing test: the boxes overlap, the two lines meet (IntersectLines) at a point whose
// coordinates both lie below 30000 (parallel lines meet nowhere), and that point lies in both
// grown boxes. Segments along one line whose boxes overlap meet nowhere and do not cross.
bool SegmentsIntersect(const float* p1, const float* p2, const float* p3, const float* p4);
