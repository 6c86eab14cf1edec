// A plain polygon of an object's outline for the point tests of the estimate: a detached copy of
// the object whose curved sides are replaced by straight pieces, with its points in order and its
// plan box. The copy lives as long as the outline and is freed with it on every path.
#pragma once
#include <cstdint>
#include <vector>

struct PlanObject;

class FlatOutline {
public:
    explicit FlatOutline(const PlanObject* obj);
    ~FlatOutline();
    FlatOutline(const FlatOutline&) = delete;
    FlatOutline& operator=(const FlatOutline&) = delete;

    // False when the copy could not be made; the outline then holds no point.
    bool Made() const { return copy_ != nullptr; }
    int32_t PointCount() const { return (int32_t)(points_.size() / 2); }
    // The copy's 3D extent (lowest height, x, y, highest height, x, y); null when not made.
    const float* Extent() const;
    // True when the plan point lies within the copy's plan box, edges included.
    bool BoxContains(float x, float y) const;
    // True when the plan point lies inside the polygon by the even-odd rule.
    bool Contains(float x, float y) const;

private:
    PlanObject* copy_;
    std::vector<float> points_;
};
