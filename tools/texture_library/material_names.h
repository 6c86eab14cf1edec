// Names of the material pictures, as the pictures show them: "Used Red Brick", "Sage Green Lap
// Siding", "Navy and Cream Plaid". Colours the painters chose at random are named from the
// picture's own palette.
#pragma once
#include <string>

#include "texture_canvas.h"

// A plain name of a colour: "Navy", "Light Grey", "Terra-Cotta".
std::string ColourName(Rgb colour);

// The name of material picture `n` of a library folder ("BRICK", "TILE" ...), painted on `canvas`.
std::string MaterialName(const std::string& folder, int n, const Canvas& canvas);

// Names of the light glows (1 to 6), the relief overlays of cabinet and door styles, and the trim
// profiles (family 0 base, 1 panel, 2 wainscot, 3 crown; n 1 to 5).
std::string LightName(int n);
std::string ReliefName(int style, bool door);
std::string TrimName(int family, int n);
