// Paint collections: colours laid out over hue and lightness the way a maker's fan deck is, each
// named from its place (a word for the mood and a word for the colour family it falls in).
#include "paint_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Colour {
    int r, g, b;
};

Colour FromHsl(double hue, double saturation, double lightness) {
    const double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const double m = lightness - c / 2;
    auto channel = [m](double v) { return std::clamp((int)std::lround((v + m) * 255), 0, 255); };
    return {channel(r), channel(g), channel(b)};
}

// Where each collection's colours lie: its hue range, and its saturation and lightness bounds.
struct StyleRange {
    double hueFrom, hueTo;
    double saturationLow, saturationHigh;
    double lightLow, lightHigh;
};

StyleRange RangeOf(PaintStyle style) {
    switch (style) {
    case PaintStyle::Coastal: return {150, 260, 0.15, 0.45, 0.45, 0.92};
    case PaintStyle::Heritage: return {0, 360, 0.20, 0.45, 0.22, 0.62};
    case PaintStyle::Accent: return {0, 360, 0.55, 0.85, 0.38, 0.60};
    case PaintStyle::Exterior: default: return {0, 360, 0.05, 0.40, 0.30, 0.95};
    }
}

const char* const kMoods[] = {"Harbor", "Meadow", "Canyon", "Willow", "Summit", "Orchard", "Prairie", "Cobble",
                              "Velvet", "Driftwood", "Juniper", "Lantern", "Quarry", "Heather", "Bayside", "Timber",
                              "Garden", "Hearth", "Village", "Morning", "Evening", "Mission", "Chapel", "Lighthouse",
                              "Cottage", "Ridge", "Brook", "Thicket", "Terrace", "Vineyard", "Saddle", "Parlor",
                              "Porch", "Pasture", "Sonnet", "Pioneer", "Colonial"};

// The colour family of a colour, the second word of its name.
const char* FamilyOf(double hue, double saturation, double lightness) {
    if (lightness > 0.86) {
        return saturation < 0.2 ? "White" : "Mist";
    }
    if (saturation < 0.12) {
        return lightness < 0.4 ? "Charcoal" : "Grey";
    }
    static const struct {
        double upTo;
        const char* name;
    } kHues[] = {{15, "Red"}, {40, "Terracotta"}, {55, "Amber"}, {70, "Gold"}, {95, "Olive"}, {150, "Green"},
                 {185, "Sea Glass"}, {210, "Teal"}, {250, "Blue"}, {285, "Indigo"}, {320, "Plum"}, {345, "Rose"},
                 {361, "Red"}};
    for (const auto& h : kHues) {
        if (hue < h.upTo) {
            if (lightness > 0.72 && saturation < 0.35) {
                return h.upTo <= 70 ? "Sand" : (h.upTo <= 185 ? "Sage" : "Sky");
            }
            return h.name;
        }
    }
    return "Grey";
}

}  // namespace

std::string PaintFileText(int categoryId, PaintStyle style, int lastNumber, int gapEvery) {
    const StyleRange range = RangeOf(style);
    std::string text = "[CategoryInfo]\r\nCatID=" + std::to_string(categoryId) + "\r\n\r\n[PaintInfo]\r\n";
    // A fan deck: strips of seven shades from light to dark, one strip per hue step.
    constexpr int kShades = 7;
    const int strips = (lastNumber + kShades - 1) / kShades;
    for (int k = 1; k <= lastNumber; k++) {
        if (gapEvery > 0 && k % gapEvery == 0) {
            continue;
        }
        const int strip = (k - 1) / kShades, shade = (k - 1) % kShades;
        const double hue = range.hueFrom + (range.hueTo - range.hueFrom) * strip / std::max(1, strips);
        const double saturation =
            range.saturationLow + (range.saturationHigh - range.saturationLow) * ((strip * 3) % 5) / 4.0;
        const double lightness = range.lightHigh - (range.lightHigh - range.lightLow) * shade / (kShades - 1);
        const Colour c = FromHsl(hue, saturation, lightness);
        char line[256];
        snprintf(line, sizeof line, "Red-%d=%d\r\nGreen-%d=%d\r\nBlue-%d=%d\r\nName-%d=%s %s\r\n", k, c.r, k, c.g, k,
                 c.b, k, kMoods[(strip * 5 + shade) % (sizeof kMoods / sizeof kMoods[0])],
                 FamilyOf(hue, saturation, lightness));
        text += line;
    }
    return text;
}
