// The indexed colours are computed rather than listed: 1 to 9 are fixed, 10 to 249 run through 24
// hues in steps of 15 degrees with five shades each, full and half saturated, and 250 to 255 are
// greys.
#include "dxf_converter/aci_colours.h"

#include <cmath>

namespace dxf_converter {

namespace {

// Turns a colour index into a packed colour and finds the index nearest to a given colour.
// IndexedColour chooses by range between a fixed entry, a computed hue and a grey;
// NearestColourIndex compares its results by squared distance over the three channels. Red is the
// lowest byte and blue the third, so Rgb(255, 0, 0) is 0x0000FF, and Channel reads them in that
// order.
uint32_t Rgb(int r, int g, int b) {
    return (uint32_t)r | (uint32_t)g << 8 | (uint32_t)b << 16;
}

uint32_t HueColour(int index) {
    static const double kShades[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
    // Tens give the hue and the last digit the shade. Index 32: hue 30, value 0.8 * 255 = 204,
    // full saturation, so sector 0 with f = 0.5 gives (204, 102, 0).
    const double hue = (index / 10 - 1) * 15.0;
    const double value = kShades[(index % 10) / 2] * 255.0;
    const double saturation = index % 2 ? 0.5 : 1.0;
    double rgb[3];
    const double h = hue / 60.0;
    const int sector = (int)std::floor(h) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1.0 - saturation), q = value * (1.0 - saturation * f),
                 t = value * (1.0 - saturation * (1.0 - f));
    switch (sector) {
    case 0: rgb[0] = value, rgb[1] = t, rgb[2] = p; break;
    case 1: rgb[0] = q, rgb[1] = value, rgb[2] = p; break;
    case 2: rgb[0] = p, rgb[1] = value, rgb[2] = t; break;
    case 3: rgb[0] = p, rgb[1] = q, rgb[2] = value; break;
    case 4: rgb[0] = t, rgb[1] = p, rgb[2] = value; break;
    default: rgb[0] = value, rgb[1] = p, rgb[2] = q; break;
    }
    return Rgb((int)std::lround(rgb[0]), (int)std::lround(rgb[1]), (int)std::lround(rgb[2]));
}

int Channel(uint32_t colour, int i) {
    return (int)((colour >> (8 * i)) & 0xFF);
}

} // namespace

uint32_t IndexedColour(int index) {
    // Slot 0 only keeps the indexes aligned; the range test below starts at 1.
    static const uint32_t kFixed[10] = {0,
                                        Rgb(255, 0, 0),
                                        Rgb(255, 255, 0),
                                        Rgb(0, 255, 0),
                                        Rgb(0, 255, 255),
                                        Rgb(0, 0, 255),
                                        Rgb(255, 0, 255),
                                        0,
                                        Rgb(128, 128, 128),
                                        Rgb(192, 192, 192)};
    static const int kGreys[6] = {51, 91, 132, 173, 214, 255};
    if (index >= 1 && index <= 9) {
        return kFixed[index];
    }
    if (index >= 10 && index <= 249) {
        return HueColour(index);
    }
    if (index >= 250 && index <= 255) {
        const int g = kGreys[index - 250];
        return Rgb(g, g, g);
    }
    return 0;
}

int NearestColourIndex(uint32_t colour) {
    colour &= 0xFFFFFF;
    // Black is answered here because the search leaves index 7 out.
    if (colour == 0) {
        return kForegroundIndex;
    }
    int best = 1;
    long bestDistance = -1;
    for (int index = 1; index <= 255; ++index) {
        // Without this, very dark colours such as 0x010101 would turn into the foreground colour.
        if (index == kForegroundIndex) {
            continue;
        }
        const uint32_t c = IndexedColour(index);
        long d = 0;
        for (int i = 0; i < 3; ++i) {
            const long diff = Channel(c, i) - Channel(colour, i);
            d += diff * diff;
        }
        // Strictly smaller, so the lowest index wins a tie: pure red matches 1 and 10 and gives 1.
        if (bestDistance < 0 || d < bestDistance) {
            best = index, bestDistance = d;
        }
    }
    return best;
}

} // namespace dxf_converter
