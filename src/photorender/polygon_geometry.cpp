// Polygons in their own plane: triangles by ear clipping, and the inside test.
#include <cmath>

#include "photorender/engine_scene.h"

namespace {

// Drops the polygon onto the axis plane its normal leans towards least.
void Flatten(const std::vector<Vec3>& polygon, std::vector<float>* xs, std::vector<float>* ys) {
    Vec3 normal = {0, 0, 0};
    for (size_t i = 0; i < polygon.size(); ++i) {
        normal = normal + Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    for (const Vec3& p : polygon) {
        if (ax >= ay && ax >= az) {
            xs->push_back(normal.x > 0 ? p.y : p.z);
            ys->push_back(normal.x > 0 ? p.z : p.y);
        } else if (ay >= az) {
            xs->push_back(normal.y > 0 ? p.z : p.x);
            ys->push_back(normal.y > 0 ? p.x : p.z);
        } else {
            xs->push_back(normal.z > 0 ? p.x : p.y);
            ys->push_back(normal.z > 0 ? p.y : p.x);
        }
    }
}

float Area2(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

} // namespace

bool PointInPolygon2D(const float* xs, const float* ys, int count, float x, float y) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]) {
            inside = !inside;
        }
    }
    return inside;
}

void TriangulatePolygon(const std::vector<Vec3>& polygon, std::vector<int>* out) {
    const int n = (int)polygon.size();
    if (n < 3) {
        return;
    }
    std::vector<float> xs, ys;
    Flatten(polygon, &xs, &ys);
    // Flattened with the normal towards the viewer, so the polygon runs counter-clockwise.
    std::vector<int> left;
    for (int i = 0; i < n; ++i) {
        left.push_back(i);
    }
    int guard = 0;
    while (left.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        const int m = (int)left.size();
        for (int k = 0; k < m; ++k) {
            const int a = left[(k + m - 1) % m], b = left[k], c = left[(k + 1) % m];
            if (Area2(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]) <= 0.0f) {
                continue; // reflex or degenerate corner
            }
            bool empty = true;
            for (int q : left) {
                if (q == a || q == b || q == c) {
                    continue;
                }
                // A vertex on the ear's border blocks it too: the outline may pass through it.
                if ((xs[q] == xs[a] && ys[q] == ys[a]) || (xs[q] == xs[c] && ys[q] == ys[c])) {
                    continue;
                }
                if (Area2(xs[a], ys[a], xs[b], ys[b], xs[q], ys[q]) >= 0 &&
                    Area2(xs[b], ys[b], xs[c], ys[c], xs[q], ys[q]) >= 0 &&
                    Area2(xs[c], ys[c], xs[a], ys[a], xs[q], ys[q]) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) {
                continue;
            }
            out->insert(out->end(), {a, b, c});
            left.erase(left.begin() + k);
            clipped = true;
            break;
        }
        if (!clipped) {
            break;
        }
    }
    // What is left (a triangle, or a shape no ear could be cut from) becomes a fan.
    for (size_t k = 1; k + 1 < left.size(); ++k) {
        out->insert(out->end(), {left[0], left[k], left[k + 1]});
    }
}
