// Symbol previews: the paths filled by the even-odd rule and their lines drawn as thin quads, at
// four times the picture's size, then averaged down so that the edges are smooth.
#include "plan_preview.h"

#include <algorithm>
#include <cmath>

#include "object_preview.h"

namespace {

// Samples along each side of a picture pixel, so one finished pixel averages a 4 by 4 block of
// samples.
constexpr int kSamples = 4;
constexpr float kLineWidth = 1.1f * kSamples;   // the lines' width, in samples
// Share of the picture left blank on each side of the symbol's longer extent.
constexpr float kMarginShare = 0.08f;

using Polygon = std::vector<std::pair<float, float>>;

// A square canvas of samples that starts white. Nothing is blended: a later fill or line
// overwrites the samples it covers, so the order of calls is the drawing order.
class Raster {
  public:
    explicit Raster(int side) : side_(side), full_(side * kSamples), colour_((size_t)full_ * full_, Rgb{255, 255, 255}) {}

    // Fills the polygon (sample coordinates) by the even-odd rule, a row of samples at a time.
    void Fill(const Polygon& polygon, Rgb colour) {
        const size_t n = polygon.size();
        if (n < 3) {
            return;
        }
        std::vector<float> crossings;
        for (int y = 0; y < full_; y++) {
            const float py = y + 0.5f;
            crossings.clear();
            for (size_t i = 0; i < n; i++) {
                const auto& a = polygon[i];
                const auto& b = polygon[(i + 1) % n];
                // Counting only one end of an edge as on the row makes a vertex lying exactly on
                // it count once, keeps the crossings even in number, and leaves out level edges,
                // which would divide by zero below.
                if ((a.second <= py) != (b.second <= py)) {
                    crossings.push_back(a.first + (py - a.second) / (b.second - a.second) * (b.first - a.first));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
                // Takes the samples whose centres lie between the two crossings: 2.3 and 5.7 give
                // samples 2 to 5. The clamps keep shapes that reach past the canvas from writing
                // outside it.
                const int x0 = std::max(0, (int)std::ceil(crossings[k] - 0.5f));
                const int x1 = std::min(full_ - 1, (int)std::floor(crossings[k + 1] - 0.5f));
                for (int x = x0; x <= x1; x++) {
                    colour_[(size_t)y * full_ + x] = colour;
                }
            }
        }
    }

    void Line(std::pair<float, float> a, std::pair<float, float> b, Rgb colour) {
        const float dx = b.first - a.first, dy = b.second - a.second;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Repeated points have no direction to divide by.
        if (length <= 0.0f) {
            return;
        }
        // The quad around the segment, reaching half the width past each end so joints close.
        const float ux = dx / length * kLineWidth / 2, uy = dy / length * kLineWidth / 2;
        Fill({{a.first - ux + uy, a.second - uy - ux}, {b.first + ux + uy, b.second + uy - ux},
              {b.first + ux - uy, b.second + uy + ux}, {a.first - ux - uy, a.second - uy + ux}},
             colour);
    }

    std::vector<Rgb> Reduced() const { return AveragedDown(colour_, side_, kSamples); }

  private:
    int side_;
    int full_;
    std::vector<Rgb> colour_;
};

Rgb ToRgb(Colour c) {
    return {c.r, c.g, c.b};
}

}  // namespace

std::vector<Rgb> RenderSymbolPreview(const std::vector<SymbolPath>& paths, int side) {
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const SymbolPath& path : paths) {
        for (const auto& p : path.points) {
            minX = std::min(minX, p.first), maxX = std::max(maxX, p.first);
            minY = std::min(minY, p.second), maxY = std::max(maxY, p.second);
        }
    }
    const float full = (float)side * kSamples;
    const float span = std::max(maxX - minX, maxY - minY);
    // One scale for both axes keeps the proportions. With side 100 the canvas is 400 samples, 336
    // of them between the margins, so a symbol 48 inches across is scaled by 7. A single point, or
    // no points, has no extent and takes 1.
    const float scale = span > 0 ? full * (1 - 2 * kMarginShare) / span : 1.0f;
    auto place = [&](const std::pair<float, float>& p) {
        return std::pair<float, float>{full / 2 + (p.first - (minX + maxX) / 2) * scale,
                                       full / 2 + (p.second - (minY + maxY) / 2) * scale};
    };
    Raster raster(side);
    for (const SymbolPath& path : paths) {
        Polygon placed;
        for (const auto& p : path.points) {
            placed.push_back(place(p));
        }
        // The fill goes first so that the path's own line stays visible over it.
        if (path.closed && path.filled) {
            raster.Fill(placed, ToRgb(path.fill));
        }
        // For an open path without points the subtraction wraps to a huge count; the size test in
        // the loop condition stops that case.
        const size_t segments = path.closed ? placed.size() : placed.size() - 1;
        for (size_t i = 0; placed.size() >= 2 && i < segments; i++) {
            raster.Line(placed[i], placed[(i + 1) % placed.size()], ToRgb(path.line));
        }
    }
    return raster.Reduced();
}
