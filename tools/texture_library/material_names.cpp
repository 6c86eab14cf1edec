// Material names from the painters' choices and the pictures' palettes.
#include "material_names.h"

#include <algorithm>
#include <cmath>

namespace {

// The colour in the middle of a palette ramp: what the painter asked the ramp to be.
Rgb RampColour(const Canvas& canvas, int ramp) {
    // Ramps are 64 entries long, so ramps 0 to 3 read entries 32, 96, 160 and 224 of a 256-colour
    // palette. The ramp number is not checked, so callers pass 0 to 3 and call only after the
    // picture is painted.
    return canvas.Palette()[(size_t)ramp * 64 + 32];
}

// The remainder is taken twice because % keeps the sign of a negative index in C++. BRICK passes n
// - 1, so n = 0 gives -1 % 8 = -1, then (-1 + 8) % 8 = 7, the last name.
std::string Pick(const char* const* names, int count, int index) {
    return names[((index % count) + count) % count];
}

} // namespace

// Works out hue, saturation and value, then takes the first test that fits, so the order of the
// tests is part of the result: dark and greyish colours are settled first, and only strong colours
// reach the hue bands. For example, (30, 40, 90) has v 0.35, s 0.67 and h 230, which gives "Navy".
std::string ColourName(Rgb colour) {
    const float r = colour.r / 255.0f, g = colour.g / 255.0f, b = colour.b / 255.0f;
    const float high = std::max({r, g, b}), low = std::min({r, g, b});
    // Pure black has high = 0, so the saturation is set to 0 instead of dividing by zero.
    const float v = high, s = high > 0 ? (high - low) / high : 0;
    float h = 0;
    // A grey has no hue. Leaving h at 0 avoids dividing by high - low = 0.
    if (high > low) {
        if (high == r) {
            h = 60 * std::fmod((g - b) / (high - low), 6.0f);
        } else if (high == g) {
            h = 60 * ((b - r) / (high - low) + 2);
        } else {
            h = 60 * ((r - g) / (high - low) + 4);
        }
        // Only the red case can be negative, when blue exceeds green: (200, 40, 80) gives 60 *
        // -0.25 = -15, which becomes 345.
        if (h < 0) {
            h += 360;
        }
    }
    if (v < 0.18f) {
        return "Black";
    }
    // Hue means little this close to grey, so only the value chooses the name.
    if (s < 0.10f) {
        return v > 0.92f ? "White" : v > 0.75f ? "Light Grey" : v > 0.5f ? "Grey" : v > 0.3f ? "Charcoal" : "Black";
    }
    // The last choice, "Blush", takes the hues at both ends of the circle: below 20 and from 260
    // up.
    if (s < 0.25f && v > 0.75f) {
        return h >= 20 && h < 70 ? "Cream" : h >= 70 && h < 170 ? "Mint" : h >= 170 && h < 260 ? "Powder Blue" : "Blush";
    }
    // Muted colours. A bright one gets here only with s from 0.25, as the pale tints above have
    // taken the rest.
    if (s < 0.32f) {
        if (h >= 15 && h < 60) {
            return v > 0.65f ? "Beige" : v > 0.4f ? "Taupe" : "Dark Brown";
        }
        if (h >= 60 && h < 170) {
            return v > 0.5f ? "Sage Green" : "Olive";
        }
        if (h >= 170 && h < 260) {
            return v > 0.45f ? "Slate Blue" : "Dark Slate";
        }
        return v > 0.5f ? "Mauve" : "Plum";
    }
    // Red lies on both sides of hue 0, hence the two-sided test. Later bands need only an upper
    // limit, because each one starts where the band before it ended.
    if (h < 12 || h >= 345) {
        return v < 0.45f ? "Burgundy" : (s < 0.55f && v > 0.8f ? "Rose" : "Red");
    }
    // Value is tested before saturation, so a dark orange becomes a brown. (180, 90, 40) has v
    // 0.71, s 0.78 and h 21.4, and ends as "Terra-Cotta".
    if (h < 40) {
        if (v < 0.3f) {
            return "Dark Brown";
        }
        if (v < 0.6f) {
            return h < 22 ? "Rust" : "Brown";
        }
        if (s < 0.5f) {
            return v > 0.85f ? "Peach" : "Tan";
        }
        return h < 22 ? "Terra-Cotta" : "Orange";
    }
    if (h < 65) {
        return v < 0.55f ? "Olive" : s < 0.5f ? "Wheat" : v > 0.85f ? "Yellow" : "Gold";
    }
    if (h < 90) {
        return v > 0.7f && s > 0.6f ? "Lime" : "Olive Green";
    }
    if (h < 160) {
        return v < 0.4f ? "Forest Green" : v > 0.8f && s < 0.5f ? "Light Green" : "Green";
    }
    if (h < 195) {
        return v < 0.5f ? "Teal" : "Turquoise";
    }
    if (h < 250) {
        return v < 0.4f ? "Navy" : s < 0.5f ? "Slate Blue" : v > 0.8f ? "Sky Blue" : "Blue";
    }
    if (h < 290) {
        return v < 0.4f ? "Plum" : s < 0.45f ? "Lavender" : "Purple";
    }
    return v > 0.75f && s < 0.6f ? "Pink" : v < 0.45f ? "Plum" : "Magenta";
}

// Folder names are compared exactly, so they must come in upper case. Where a fixed table is used
// the name depends on n alone, and reordering a table renames pictures without changing them. The
// other branches read the palette, so the canvas must already be painted.
std::string MaterialName(const std::string& folder, int n, const Canvas& canvas) {
    if (folder == "BRICK") {
        static const char* const kColours[] = {"Used Red", "Chocolate", "Flashed Orange", "Buff",
                                               "Grey Clay", "Burgundy",  "Rose Blend",     "Antique Red"};
        return Pick(kColours, 8, n - 1) + (n % 3 == 0 ? " Modular Brick" : " Brick");
    }
    if (folder == "BLOCK") {
        static const char* const kColours[] = {"Grey", "Light Grey", "Charcoal", "Sand", "Tan"};
        return Pick(kColours, 5, n - 1) + " Concrete Block";
    }
    if (folder == "STONE") {
        static const char* const kColours[] = {"Grey-Beige", "Grey", "Tan", "Brown", "Light Grey"};
        // The sum is at most 5 when n % 4 is 0 or 1, so n = 4 and 5 are fieldstone, n = 6 and 7
        // cobblestone.
        return Pick(kColours, 5, n) + (4 + n % 4 <= 5 ? " Fieldstone" : " Cobblestone");
    }
    if (folder == "GRAVEL") {
        static const char* const kColours[] = {"Tan", "Grey", "Buff", "Brown", "Light Grey"};
        return Pick(kColours, 5, n) + " Gravel";
    }
    if (folder == "FILLS") {
        static const char* const kColours[] = {"Tan", "Grey", "Buff", "Brown", "Light Grey"};
        switch (n % 3) {
        case 0: return n % 5 < 2 ? "Dark Bark Mulch" : "Bark Mulch";
        case 1: return "Beach Sand";
        default: return Pick(kColours, 5, n) + " Crushed Stone";
        }
    }
    if (folder == "PAVERS") {
        static const char* const kColours[] = {"Red", "Grey", "Charcoal", "Tan", "Brown"};
        return Pick(kColours, 5, n) + (n % 2 == 0 ? " Basket Weave Pavers" : " Running Bond Pavers");
    }
    if (folder == "CONCRETE") {
        return ColourName(RampColour(canvas, 1)) + " Concrete";
    }
    if (folder == "STUCCO") {
        static const char* const kColours[] = {"White", "Sand", "Peach", "Stone Grey"};
        return Pick(kColours, 4, n) + " Stucco";
    }
    if (folder == "SIDING") {
        static const char* const kColours[] = {"White", "Cream", "Slate Blue", "Sage Green",
                                               "Butter Yellow", "Barn Red", "Tan", "Brown"};
        return Pick(kColours, 8, n) + (n % 4 == 3 ? " Board and Batten" : " Lap Siding");
    }
    if (folder == "ROOFING") {
        static const char* const kColours[] = {"Charcoal", "Brown", "Forest Green", "Terra-Cotta",
                                               "Onyx Black", "Desert Tan", "Slate Blue"};
        // The kind goes by n % 5 and the colour by n % 7, so the pairs repeat only after 35
        // pictures.
        switch (n % 5) {
        case 3: return "Red Clay Barrel Tile";
        case 4: return Pick(kColours, 7, n) + " Standing Seam Metal";
        default: return Pick(kColours, 7, n) + " Architectural Shingles";
        }
    }
    if (folder == "TILE") {
        const std::string a = ColourName(RampColour(canvas, 1)), b = ColourName(RampColour(canvas, 2));
        // The marble test comes first: n = 15 meets both this and the n % 5 test, and is marble.
        if (n % 7 == 1) {
            return a + " Marble Tile";
        }
        // When both ramps get the same name, the picture falls through to a plain tile name,
        // avoiding "Grey and Grey".
        if (n % 5 == 0 && a != b) {
            return a + " and " + b + " Checkerboard Tile";
        }
        const int perSide = n % 3 == 0 ? 2 : (n % 3 == 1 ? 4 : 8);
        return a + (perSide == 2 ? " 12 in. Ceramic Tile" : perSide == 4 ? " 6 in. Ceramic Tile" : " Mosaic Tile");
    }
    if (folder == "WOOD") {
        static const char* const kWoods[] = {"Golden Oak", "Walnut", "Natural Maple", "Cherry",
                                             "Honey Pine", "Weathered Grey", "Dark Hickory", "Red Oak"};
        return Pick(kWoods, 8, n) + " Planks";
    }
    if (folder == "DECK") {
        static const char* const kDecks[] = {"Grey Composite", "Redwood", "Mahogany", "Weathered Grey",
                                             "Pressure-Treated Pine"};
        return Pick(kDecks, 5, n) + " Decking";
    }
    if (folder == "FABRICS") {
        const std::string a = ColourName(RampColour(canvas, 0)), b = ColourName(RampColour(canvas, 2));
        switch (n % 4) {
        case 0: return a + " Twill";
        case 1: return a == b ? a + " Stripe" : a + " and " + b + " Stripe";
        case 2: return a == b ? a + " Plaid" : a + " and " + b + " Plaid";
        default: return a + " Herringbone Tweed";
        }
    }
    if (folder == "WALLCVRS") {
        const std::string ground = ColourName(RampColour(canvas, 0)), figure = ColourName(RampColour(canvas, 1));
        static const char* const kPatterns[] = {" Pinstripe Wallpaper", " Polka Dot Wallpaper", " Trellis Wallpaper"};
        // The figure is named before the ground, as in "Navy on Cream", and equal names collapse
        // to one. Here n indexes the patterns without Pick, so it must not be negative.
        return (ground == figure ? figure : figure + " on " + ground) + kPatterns[n % 3];
    }
    if (folder == "CARPET") {
        return ColourName(RampColour(canvas, 1)) + " Plush Carpet";
    }
    if (folder == "GROUND") {
        static const char* const kGrounds[] = {"Lawn Grass", "Meadow Grass", "Garden Soil", "Worn Grass and Soil"};
        return Pick(kGrounds, 4, n);
    }
    if (folder == "SKY") {
        return n == 2 ? "Sunset Sky" : "Blue Sky with Clouds";
    }
    // Any folder without a branch above ends here and is named from ramp 1.
    return ColourName(RampColour(canvas, 1)) + " Matte Finish";
}

std::string LightName(int n) {
    switch (n) {
    case 1: return "Small Bulb Glow";
    case 3: return "Starburst Glow";
    case 4: return "Cool Ring Glow";
    case 5: return "Wide Light Glow";
    case 6: return "Spotlight Glow";
    default: return "Round Light Glow";
    }
}

std::string ReliefName(int style, bool door) {
    // The arch test wins over odd and even: styles 2 and 5 are arches, 1 and 3 flat, 4 and 6
    // raised.
    const std::string shape = style % 3 == 2 ? "Cathedral Arch" : (style % 2 ? "Square Flat" : "Square Raised");
    return shape + (door ? " Door Panel" : " Cabinet Panel");
}

std::string TrimName(int family, int n) {
    static const char* const kNames[4][5] = {
        {"Ranch Base", "Colonial Base", "Ogee Base", "Stepped Base", "Tall Colonial Base"},
        {"Flat Panel", "Shaker Panel", "Raised Panel", "Double Raised Panel", "Cathedral Panel"},
        {"Beadboard Wainscot", "V-Groove Wainscot", "Bead and Cove Wainscot", "Flat Panel Wainscot",
         "Board and Batten Wainscot"},
        {"Cove Crown", "Ogee Crown", "Dentil Crown", "Stepped Crown", "Colonial Crown"}};
    // Out-of-range arguments are clamped, not refused, so family 7 with n = 0 gives "Cove Crown".
    // The family counts from 0 but n from 1, hence the k - 1 below.
    const int f = family < 0 ? 0 : (family > 3 ? 3 : family);
    const int k = n < 1 ? 1 : (n > 5 ? 5 : n);
    return kNames[f][k - 1];
}
