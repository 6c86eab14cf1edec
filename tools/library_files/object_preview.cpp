// Object previews: the pieces' faces projected and filled with a depth buffer at four times the
// picture's size, then averaged down so that the edges are smooth.
#include "object_preview.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamples = 4;
const Rgb kGroundTop = {246, 246, 244};
const Rgb kGroundBottom = {214, 214, 212};

struct Vec {
    float x, y, z;
};

float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// A vector of no length gives straight up instead of a division by zero.
Vec Normalised(Vec a) {
    const float length = std::sqrt(Dot(a, a));
    return length > 0 ? Vec{a.x / length, a.y / length, a.z / length} : Vec{0, 0, 1};
}

// The view: from the front right (+x, +y) and above.
struct View {
    // The three vectors have unit length and stand at right angles, so a point's dot products with
    // them give its place across, up and toward the viewer in inches, without skew.
    Vec toCamera, right, up;
    View() {
        const float turn = 0.61f, rise = 0.49f;   // about 35 and 28 degrees
        toCamera = {std::cos(rise) * std::sin(turn), std::cos(rise) * std::cos(turn), std::sin(rise)};
        right = {std::cos(turn), -std::sin(turn), 0};
        up = {-std::sin(rise) * std::sin(turn), -std::sin(rise) * std::cos(turn), std::cos(rise)};
    }
};

struct Projected {
    float x, y, depth;
};

struct Face {
    std::vector<Vec> corners;
    Colour colour;
};

// A capped piece of two rows of four points gives four sides and two caps. The point count comes
// from the first row, so a shorter later row would be read past its end.
std::vector<Face> Faces(const ObjectModel& model) {
    std::vector<Face> faces;
    for (const Piece& piece : model.pieces) {
        const size_t rows = piece.rows.size();
        if (rows == 0) {
            continue;
        }
        const size_t n = piece.rows[0].size();
        auto at = [&](size_t r, size_t k) {
            // The modulo closes the ring: after the last point, k + 1 equals n and reads point 0
            // again.
            const Point3& p = piece.rows[r][k % n];
            return Vec{p.x, p.y, p.z};
        };
        for (size_t r = 0; r + 1 < rows; r++) {
            for (size_t k = 0; k < n; k++) {
                faces.push_back({{at(r, k), at(r, k + 1), at(r + 1, k + 1), at(r + 1, k)}, piece.colour});
            }
        }
        if (piece.capped && n >= 3) {
            // Both caps run round in the same direction, so their normals point the same way, one
            // of them into the piece. RenderObjectPreview evens this out by turning normals toward
            // the viewer.
            for (size_t r : {(size_t)0, rows - 1}) {
                Face cap{{}, piece.colour};
                for (size_t k = 0; k < n; k++) {
                    cap.corners.push_back(at(r, k));
                }
                faces.push_back(cap);
            }
        }
    }
    return faces;
}

class Raster {
  public:
    // A picture `side` pixels square, drawn at kSamples times that and averaged down.
    explicit Raster(int side)
        : side_(side), full_(side * kSamples), colour_((size_t)full_ * full_), depth_((size_t)full_ * full_, -1e30f) {
        for (int y = 0; y < full_; y++) {
            const float t = (float)y / (full_ - 1);
            const Rgb c = {(uint8_t)(kGroundTop.r + (kGroundBottom.r - kGroundTop.r) * t),
                           (uint8_t)(kGroundTop.g + (kGroundBottom.g - kGroundTop.g) * t),
                           (uint8_t)(kGroundTop.b + (kGroundBottom.b - kGroundTop.b) * t)};
            std::fill(colour_.begin() + (size_t)y * full_, colour_.begin() + (size_t)(y + 1) * full_, c);
        }
    }

    // A soft shadow on the ground: an ellipse darkening toward its middle.
    void Shadow(float cx, float cy, float rx, float ry) {
        // Only colours change here, not depths, so the shadow has to be drawn before the triangles
        // or it would darken the object too. In the middle d is 0 and the ground is multiplied by
        // 0.78; at the rim the factor reaches 1, so no edge shows.
        for (int y = 0; y < full_; y++) {
            for (int x = 0; x < full_; x++) {
                const float dx = (x - cx) / rx, dy = (y - cy) / ry;
                const float d = dx * dx + dy * dy;
                if (d < 1.0f) {
                    Rgb& c = colour_[(size_t)y * full_ + x];
                    const float k = 1.0f - 0.22f * (1.0f - d);
                    c = {(uint8_t)(c.r * k), (uint8_t)(c.g * k), (uint8_t)(c.b * k)};
                }
            }
        }
    }

    void Triangle(const Projected& a, const Projected& b, const Projected& c, Rgb colour) {
        // The area keeps its sign, and dividing the weights by it makes them positive inside the
        // triangle whichever way its corners run. Triangles seen edge-on have almost no area and
        // are dropped before that division.
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::fabs(area) < 1e-6f) {
            return;
        }
        // The bounds are clipped to the picture, which keeps the buffer indices below in range.
        const int x0 = std::max(0, (int)std::floor(std::min({a.x, b.x, c.x})));
        const int x1 = std::min(full_ - 1, (int)std::ceil(std::max({a.x, b.x, c.x})));
        const int y0 = std::max(0, (int)std::floor(std::min({a.y, b.y, c.y})));
        const int y1 = std::min(full_ - 1, (int)std::ceil(std::max({a.y, b.y, c.y})));
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x <= x1; x++) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                const float w2 = 1.0f - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) {
                    continue;
                }
                // The view is a parallel projection, so mixing the corner depths linearly gives
                // the exact depth.
                const float depth = w0 * a.depth + w1 * b.depth + w2 * c.depth;
                const size_t i = (size_t)y * full_ + x;
                // A larger depth is nearer to the viewer. On an exact tie the face drawn first
                // stays.
                if (depth > depth_[i]) {
                    depth_[i] = depth;
                    colour_[i] = colour;
                }
            }
        }
    }

    std::vector<Rgb> Reduced() const { return AveragedDown(colour_, side_, kSamples); }

  private:
    int side_;
    // Members are initialised in the order they are declared and both buffers take their size from
    // this one, so it must stay above them.
    int full_;   // the side drawn at, kSamples times the picture's
    std::vector<Rgb> colour_;
    std::vector<float> depth_;
};

// The light can reach 1.12, so a channel of 240 would come to 268 and wrap round in a byte without
// the limit.
Rgb Shaded(Colour c, float light) {
    auto channel = [&](uint8_t v) { return (uint8_t)std::min(255.0f, v * light); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

}  // namespace

// `samples` must hold (side * factor) squared pixels. The division drops the fraction: eight
// samples of 200 and eight of 101 add up to 2408, which over 16 gives 150.
std::vector<Rgb> AveragedDown(const std::vector<Rgb>& samples, int side, int factor) {
    const int full = side * factor;
    std::vector<Rgb> out((size_t)side * side);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < factor; sy++) {
                for (int sx = 0; sx < factor; sx++) {
                    const Rgb& c = samples[(size_t)(y * factor + sy) * full + x * factor + sx];
                    r += c.r, g += c.g, b += c.b;
                }
            }
            const int n = factor * factor;
            out[(size_t)y * side + x] = {(uint8_t)(r / n), (uint8_t)(g / n), (uint8_t)(b / n)};
        }
    }
    return out;
}

std::vector<Rgb> RenderObjectPreview(const ObjectModel& model, int side) {
    const View view;
    const int full = side * kSamples;
    // Seven picture pixels at the usual size, counted in samples: 28 of 384 on each side, which
    // leaves 328 for the object. It grows in step with `side`.
    const float margin = 7.0f * kSamples * side / kPreviewSide;
    const std::vector<Face> faces = Faces(model);
    // The picture holds the whole object, as large as it fits.
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Face& face : faces) {
        for (const Vec& p : face.corners) {
            const float sx = Dot(p, view.right), sy = -Dot(p, view.up);
            minX = std::min(minX, sx), maxX = std::max(maxX, sx);
            minY = std::min(minY, sy), maxY = std::max(maxY, sy);
        }
    }
    // One scale serves both directions, so the object keeps its proportions: a span of 40 in.
    // gives 328 / 40 = 8.2 samples per inch. A model without faces leaves the span negative and
    // takes scale 1.
    const float span = std::max(maxX - minX, maxY - minY);
    const float scale = span > 0 ? (full - 2 * margin) / span : 1.0f;
    const float offsetX = full / 2.0f - (minX + maxX) / 2 * scale;
    const float offsetY = full / 2.0f - (minY + maxY) / 2 * scale;
    auto project = [&](Vec p) {
        return Projected{Dot(p, view.right) * scale + offsetX, -Dot(p, view.up) * scale + offsetY, Dot(p, view.toCamera)};
    };

    Raster raster(side);
    Point3 low, high;
    ModelExtents(model, &low, &high);
    const Projected foot = project({(low.x + high.x) / 2, (low.y + high.y) / 2, low.z});
    const float reach = std::max(high.x - low.x, high.y - low.y) * 0.62f * scale;
    raster.Shadow(foot.x, foot.y, reach, reach * 0.45f);

    const Vec light = Normalised({0.45f, 0.75f, 1.0f});
    for (const Face& face : faces) {
        if (face.corners.size() < 3) {
            continue;
        }
        // The normal is summed over all edges rather than taken from two of them, so a quad with
        // two corners in one place, as where a ring shrinks to a point, still gets a proper one.
        Vec normal = {0, 0, 0};
        for (size_t i = 0; i < face.corners.size(); i++) {
            const Vec& a = face.corners[i];
            const Vec& b = face.corners[(i + 1) % face.corners.size()];
            normal.x += (a.y - b.y) * (a.z + b.z);
            normal.y += (a.z - b.z) * (a.x + b.x);
            normal.z += (a.x - b.x) * (a.y + b.y);
        }
        if (Dot(normal, normal) < 1e-12f) {
            continue;
        }
        normal = Normalised(normal);
        if (Dot(normal, view.toCamera) < 0) {
            normal = {-normal.x, -normal.y, -normal.z};
        }
        const float diffuse = std::max(0.0f, Dot(normal, light));
        const Rgb colour = Shaded(face.colour, 0.5f + 0.62f * diffuse);
        std::vector<Projected> corners;
        for (const Vec& p : face.corners) {
            corners.push_back(project(p));
        }
        // The face is cut into a fan from its first corner, a quad into 0-1-2 and 0-2-3. This
        // fills the right area only for convex outlines.
        for (size_t i = 1; i + 1 < corners.size(); i++) {
            raster.Triangle(corners[0], corners[i], corners[i + 1], colour);
        }
    }
    return raster.Reduced();
}
