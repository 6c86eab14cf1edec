// Painters of the texture library's pictures, one per kind of library folder. Each paints the
// picture of file number `n` of its folder into the canvas and gives the real size of one repeat
// in inches (the picture's information file). Every picture tiles without a seam.
#pragma once
#include <string>

#include "texture_canvas.h"

struct RepeatSize {
    int width;
    int height;
};

// The seed of picture `n` (relief variant `variant`) of a library folder: the same picture on
// every build.
uint32_t TextureSeed(const std::string& folder, int n, int variant);

// Ordinary material pictures (brick, wood, tiles, grass ...): the painter is chosen by the folder.
RepeatSize PaintMaterial(const std::string& folder, int n, uint32_t seed, Canvas& canvas);

// What a plant picture shows: its real size (inches), the colour of its flowers or fruit (an index
// of the bloom colours: red, yellow, purple, white, pink, orange, blue, magenta; -1 for none) and
// its form within its category (trees 1 conifer, cacti 1 barrel, grasses 1 dry, tropicals 1 broad
// leaves from the ground; 0 otherwise).
struct PlantLook {
    RepeatSize size;
    int bloom;
    int form;
};
constexpr int kBloomColourCount = 8;

// Plant pictures: the plant stands on pure black (transparent when drawn), with no pure black
// inside it. `category` is the plant folder ("TREES", "SHRUBS" ...).
PlantLook PaintPlant(const std::string& category, int n, uint32_t seed, Canvas& canvas);

// The substitute pictures of a plant category: a line drawing for the wire-frame style and a
// crown seen from above for the aerial view, both on black.
void PaintWirePlant(const std::string& category, Canvas& canvas);
void PaintTopDownPlant(const std::string& category, Canvas& canvas);

// Light glows on black (LIGHT2 is a round glow).
void PaintLight(int n, Canvas& canvas);

// Relief overlays of cabinet and door styles: style s, variant 0 (the style itself) or 1 to 5
// (narrow to wide panels); `door` for door styles.
void PaintRelief(int style, int variant, bool door, Canvas& canvas);

// The stand-by picture shown for a texture whose file is missing.
void PaintStandBy(Canvas& canvas);

// The small preview of a trim profile (base trim, panel, wainscot, crown), n 1 to 5.
void PaintTrimPreview(int family, int n, Canvas& canvas);
