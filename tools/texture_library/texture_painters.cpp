// The pictures of ordinary materials: masonry, stone, wood, tiles, roofing, siding, fabrics, wall
// coverings, carpet, ground, sky and plain colour swatches, plus light glows, relief overlays,
// the stand-by picture and trim previews.
#include "texture_painters.h"
#include "core/geometry/angles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <functional>

namespace {


// Takes the middle of the pixel, so for x from 0 to side - 1 the result lies strictly between 0
// and 1. PaintSky needs it because it loops over the pixels itself instead of going through
// PaintEach.
float U(int x) {
    return (x + 0.5f) / kTextureSide;
}

// Drops the low 8 bits because the remaining 24 fit a float exactly. The largest result is
// 16777215 / 16777216, still below 1, and callers rely on that: (int)(Unit(h) * 4) gives 0 to 3
// and not 4.
float Unit(uint32_t h) {
    return (h >> 8) * (1.0f / 16777216.0f);
}

// Bricks and blocks in running bond: `across` units per row, `rows` courses, mortar joints.
RepeatSize PaintBond(Canvas& c, int n, uint32_t seed, bool block) {
    static const Rgb kBrick[] = {{158, 58, 40},  {120, 62, 44},  {176, 98, 60},  {196, 168, 118},
                                 {132, 118, 108}, {98, 40, 34},  {170, 120, 100}, {150, 80, 56}};
    static const Rgb kBlock[] = {{150, 150, 146}, {170, 166, 156}, {118, 118, 116}, {186, 176, 160}, {140, 132, 120}};
    Random rnd(seed);
    // Course and unit counts are powers of two, so they divide a power-of-two side with no
    // remainder. The number of courses is also even, which lets the half-unit stagger meet itself
    // where the picture repeats from bottom to top.
    const int rows = block ? 4 : ((n % 3 == 0) ? 16 : 8);
    const int across = block ? 2 : rows / 2;
    const int rowHeight = kTextureSide / rows, unitWidth = kTextureSide / across;
    const int joint = block ? 5 : (rows == 16 ? 2 : 4);
    // File numbers count from 1 here: n = 1 takes the first colour, and n = 0 would index the
    // table at -1. The random factor on the next line is drawn once, so it shifts the whole
    // picture and not single bricks.
    Rgb base = block ? kBlock[(n - 1) % 5] : kBrick[(n - 1) % 8];
    base = Scale(base, rnd.Between(0.85f, 1.12f));
    RampAround(c, 0, block ? Rgb{120, 118, 112} : Rgb{170, 165, 152}, 0.3f);
    RampAround(c, 1, base, 0.5f);
    // The callback answers for one pixel with a ramp number and a position t on that ramp, dark to
    // light. Ramp 0 is the mortar and ramp 1 the masonry; the stone, gravel, paver and tile
    // painters divide their ramps the same way.
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int row = y / rowHeight, inRow = y % rowHeight;
        // Odd courses move by half a unit and wrap round the side. With a side of 256 and units of
        // 64, x = 240 in an odd course becomes 272 % 256 = 16, so a brick cut by the right edge
        // carries on at the left with the same unit number and thus the same shade.
        const int shifted = (x + ((row % 2) ? unitWidth / 2 : 0)) % kTextureSide;
        const int unit = shifted / unitWidth, inUnit = shifted % unitWidth;
        const float grain = Fractal(u, v, 32, 3, seed) - 0.5f;
        // Mortar is drawn only along the top and left of a unit. The other two sides are closed by
        // the neighbours' joints, and at the picture's right and bottom edges by the next repeat.
        if (inRow < joint || inUnit < joint) {
            *ramp = 0;
            *t = 0.45f + grain * 0.5f;
            return;
        }
        // Hashing the course and unit gives one constant per brick, from -0.5 to just under 0.5.
        // Scaled by 0.35 below, it moves a brick's shade by at most 0.175 either way; blocks vary
        // less.
        const float own = Unit(Hash((uint32_t)row, (uint32_t)unit, seed)) - 0.5f;
        const float speckle = PeriodicNoise(u, v, 128, seed + 7) - 0.5f;
        const bool edge = inRow < joint + 2 || inUnit < joint + 2;
        *ramp = 1;
        *t = 0.5f + own * (block ? 0.2f : 0.35f) + grain * 0.4f + speckle * 0.25f - (edge ? 0.1f : 0.0f);
    });
    // The real height follows the number of courses: 44 / 16 and 22 / 8 both make 2.75 inches a
    // course. Blocks come out at 32 / 2 = 16 by 32 / 4 = 8 inches. Changing the counts above means
    // changing these sizes too.
    return block ? RepeatSize{32, 32} : RepeatSize{34, rows == 16 ? 44 : 22};
}

RepeatSize PaintStone(Canvas& c, int n, uint32_t seed) {
    static const Rgb kStone[] = {{150, 140, 128}, {128, 120, 112}, {170, 150, 120}, {120, 110, 96}, {160, 160, 150}};
    const int cells = 4 + n % 4;
    RampAround(c, 0, Rgb{110, 106, 98}, 0.3f);
    RampAround(c, 1, kStone[n % 5], 0.55f);
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        const CellHit hit = Cellular(u, v, cells, seed);
        const float grain = Fractal(u, v, 32, 4, seed + 3) - 0.5f;
        // On the border between two cells the nearest and second nearest distances are almost
        // equal, so a small difference marks the joint. Inside a cell, the id gives each stone its
        // own shade and the nearest distance makes it lighter toward its middle.
        if (hit.second - hit.nearest < 0.09f) {
            *ramp = 0;
            *t = 0.35f + grain * 0.4f;
            return;
        }
        *ramp = 1;
        *t = 0.45f + (Unit(hit.id) - 0.5f) * 0.5f + grain * 0.45f + (0.5f - hit.nearest) * 0.25f;
    });
    return {48, 48};
}

// Cell count and real size are passed in together because they set the stone size between them: 18
// cells over 18 inches give stones of about 1 inch, 10 cells over 36 inches about 3.6.
RepeatSize PaintGravel(Canvas& c, int n, uint32_t seed, int cells, RepeatSize size) {
    static const Rgb kGravel[] = {{150, 140, 126}, {120, 116, 110}, {168, 150, 118}, {110, 96, 84}, {176, 170, 160}};
    RampAround(c, 0, Rgb{70, 64, 56}, 0.4f);
    RampAround(c, 1, kGravel[n % 5], 0.55f);
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        const CellHit hit = Cellular(u, v, cells, seed, 0.9f);
        if (hit.second - hit.nearest < 0.12f) {
            *ramp = 0;
            *t = 0.4f + (PeriodicNoise(u, v, 64, seed) - 0.5f) * 0.5f;
            return;
        }
        *ramp = 1;
        *t = 0.35f + (Unit(hit.id) - 0.5f) * 0.6f + (0.55f - hit.nearest) * 0.6f;
    });
    return size;
}

RepeatSize PaintFill(Canvas& c, int n, uint32_t seed) {
    // The remainder by 3 chooses the material, while the full n still chooses the colour. For the
    // stones of the default case n = 2, 5, 8, 11, 14 lead to gravel colours 2, 0, 3, 1, 4, so the
    // whole table is reached.
    switch (n % 3) {
    case 0: {  // mulch: bark chips
        RampAround(c, 1, Scale(Rgb{104, 66, 40}, 0.8f + 0.05f * (n % 5)), 0.6f);
        PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
            // One cell is one chip: its id sets the shade, and a thin border where the two
            // distances nearly meet is darkened by 0.25 to part it from its neighbours. There is
            // no separate joint ramp.
            const CellHit chip = Cellular(u, v, 24, seed, 1.0f);
            *ramp = 1;
            *t = 0.3f + Unit(chip.id) * 0.5f - (chip.second - chip.nearest < 0.1f ? 0.25f : 0.0f) +
                 (Fractal(u, v, 64, 2, seed) - 0.5f) * 0.3f;
        });
        return {36, 36};
    }
    case 1:  // sand
        RampAround(c, 1, Rgb{206, 184, 140}, 0.25f);
        PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
            *ramp = 1;
            *t = 0.5f + (Fractal(u, v, 16, 5, seed, 0.7f) - 0.5f) * 0.9f;
        });
        return {36, 36};
    default:
        return PaintGravel(c, n, seed, 10, {36, 36});
    }
}

RepeatSize PaintPavers(Canvas& c, int n, uint32_t seed) {
    static const Rgb kPaver[] = {{168, 88, 64}, {130, 126, 120}, {90, 88, 86}, {190, 160, 120}, {150, 110, 84}};
    RampAround(c, 0, Rgb{180, 170, 150}, 0.3f);
    RampAround(c, 1, kPaver[n % 5], 0.45f);
    // Even numbers lay a basket weave, odd numbers a running bond. Both branches below must fill
    // the same four values: which paver the pixel is in, and where in that paver it lies.
    const bool basket = n % 2 == 0;
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        int cellX, cellY, inX, inY;
        if (basket) {
            // Pairs of pavers turned by a quarter in alternate squares of 64.
            const int sx = x / 64, sy = y / 64, px = x % 64, py = y % 64;
            const bool turned = (sx + sy) % 2 == 1;
            // Each square of 64 holds two pavers, side by side when turned and one above the other
            // when not. Doubling sx and sy leaves room for the second, so every paver has its own
            // number pair for the shade hash. Example: x = 100, y = 10 gives sx = 1, sy = 0,
            // turned, px = 36, hence cell (3, 0) and inX = 4.
            cellX = sx * 2 + (turned ? px / 32 : 0);
            cellY = sy * 2 + (turned ? 0 : py / 32);
            inX = turned ? px % 32 : px;
            inY = turned ? py : py % 32;
        } else {
            const int row = y / 32;
            // Pavers of 64 by 32, with odd rows moved by half a paver and wrapped, so one cut by
            // the right edge keeps its cell number at the left.
            const int shifted = (x + (row % 2) * 32) % kTextureSide;
            cellX = shifted / 64, cellY = row, inX = shifted % 64, inY = y % 32;
        }
        const float grain = Fractal(u, v, 32, 3, seed) - 0.5f;
        if (inX < 3 || inY < 3) {
            *ramp = 0;
            *t = 0.5f + grain * 0.4f;
            return;
        }
        *ramp = 1;
        *t = 0.5f + (Unit(Hash((uint32_t)cellX, (uint32_t)cellY, seed)) - 0.5f) * 0.3f + grain * 0.35f -
             ((inX < 5 || inY < 5) ? 0.1f : 0.0f);
    });
    return {32, 32};
}

// Concrete, stucco, carpet and swatches all come from here and differ only in these arguments.
// `depth` is the full swing of the coarse noise round the middle of the ramp; a finer noise adds a
// little grain whatever the depth.
RepeatSize PaintPlainNoise(Canvas& c, uint32_t seed, Rgb colour, int period, int octaves, float persistence,
                           float depth, RepeatSize size) {
    RampAround(c, 1, colour, 0.35f);
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        *ramp = 1;
        *t = 0.5f + (Fractal(u, v, period, octaves, seed, persistence) - 0.5f) * depth +
             (PeriodicNoise(u, v, 256, seed + 9) - 0.5f) * 0.15f;
    });
    return size;
}

RepeatSize PaintSiding(Canvas& c, int n, uint32_t seed) {
    static const Rgb kSiding[] = {{236, 234, 226}, {226, 214, 186}, {156, 170, 182}, {160, 172, 140},
                                  {224, 206, 136}, {150, 54, 44},   {190, 168, 136}, {120, 96, 74}};
    RampAround(c, 1, kSiding[n % 8], 0.4f);
    const bool vertical = n % 4 == 3;
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int along = vertical ? x : y;
        const int board = vertical ? 32 : 32;
        const int in = along % board;
        // For upright boards the second noise coordinate is a constant per board, for example 3 /
        // 8 for board 3. The grain therefore changes from board to board but does not vary across
        // a board's width.
        const float grain = PeriodicNoise(vertical ? v : u, vertical ? u * 0.0f + (float)(along / board) / 8 : v, 64,
                                          seed) - 0.5f;
        *ramp = 1;
        // The batten covers pixels 0 to 5 of a board, and its last pixel drops from 0.7 to 0.45 as
        // its shadow edge. A lap board falls steadily from 0.7 at its top, then its last three
        // pixels lose another 0.35.
        if (vertical) {
            // Board and batten: a raised batten over each joint.
            const bool batten = in < 6;
            *t = batten ? 0.7f - (in == 5 ? 0.25f : 0.0f) : 0.5f + grain * 0.1f;
        } else {
            // Lap siding: each board lighter at its top, in the shadow of the next one at its foot.
            *t = 0.7f - 0.25f * in / board + grain * 0.1f - (in > board - 4 ? 0.35f : 0.0f);
        }
    });
    // Boards are 32 pixels wide, which at a side of 256 over 48 inches makes 6 inches each.
    return {48, 48};
}

RepeatSize PaintRoofing(Canvas& c, int n, uint32_t seed) {
    static const Rgb kRoof[] = {{92, 90, 88},  {120, 94, 70},  {70, 84, 76},  {136, 60, 48},
                                {60, 60, 64},  {150, 130, 100}, {100, 110, 120}};
    const Rgb base = kRoof[n % 7];
    RampAround(c, 0, Scale(base, 0.5f), 0.3f);
    RampAround(c, 1, base, 0.5f);
    // Kinds 0 to 2 are all shingles, 3 is clay tile and 4 is metal. Colour goes by n % 7 and kind
    // by n % 5, so the pairings repeat only after 35 numbers.
    const int kind = n % 5;
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const float grain = PeriodicNoise(u, v, 128, seed) - 0.5f;
        *ramp = 1;
        if (kind == 3) {  // clay tiles: rounded barrels in staggered rows
            const int row = y / 32;
            const int shifted = (x + (row % 2) * 16) % kTextureSide;
            // Half a sine wave over the 32 pixels of a barrel: 0 in the valley between two tiles
            // and 1 at the crown, at pixel 16. Without grain or row shadow, t runs from 0.25 to
            // 0.8.
            const float across = std::sin(kPiF * (shifted % 32) / 32.0f);
            *t = 0.25f + 0.55f * across + grain * 0.15f - ((y % 32) > 28 ? 0.2f : 0.0f);
            // Clay tiles put fixed terracotta colours in ramp 1 in place of the colour from the
            // table, so n does not tint them.
            c.SetRamp(1, Rgb{110, 44, 30}, Rgb{176, 84, 56}, Rgb{220, 140, 100});
            return;
        }
        if (kind == 4) {  // standing-seam metal
            // Every 32 pixels there is a bright ridge three pixels wide, then two dark pixels for
            // its shadow, then the nearly flat pan.
            const int in = x % 32;
            *t = in < 3 ? 0.85f : (in < 5 ? 0.25f : 0.5f + (Fractal(u, v, 16, 2, seed) - 0.5f) * 0.1f);
            return;
        }
        // Laminated shingles: courses of tabs of random widths, each its own shade, with a thin
        // slot between tabs and the shadow of the course above along the top of each course.
        const int row = y / 32, inRow = y % 32;
        // Each course is slid by its own random amount, so the slots of neighbouring courses do
        // not line up. Wrapping at the side keeps the course continuous across the seam.
        const int shifted = (x + (int)(Unit(Hash((uint32_t)row, 77, seed)) * kTextureSide)) % kTextureSide;
        int tab = 0, start = 0;
        // Walks the tabs of this course from the left until one contains the pixel. It must end,
        // because the last tab is made to finish at the side exactly and `shifted` is below the
        // side.
        for (;; tab++) {
            // Widths run from 28 to 71 pixels. They depend only on course, tab and seed, so every
            // pixel of a course finds the same tabs. The shade further down hashes with seed + 1
            // to stay unrelated to the width.
            const int width = 28 + (int)(Unit(Hash((uint32_t)row, (uint32_t)tab, seed)) * 44);
            // A tab that would leave less than 28 pixels takes the rest as well, which avoids
            // slivers at the seam. With a side of 256, start 200 and width 40 leave 16, so the tab
            // ends at 256 and is 56 wide.
            const int end = kTextureSide - start - width < 28 ? kTextureSide : start + width;
            if (shifted < end) {
                break;
            }
            start = end;
        }
        if (shifted - start < 2) {
            *ramp = 0;
            *t = 0.2f + grain * 0.3f;
            return;
        }
        // The shadow fades over the first seven pixel rows: 0.35 at row 0, 0.2 at row 3 and
        // nothing from row 7 on.
        const float shadow = inRow < 7 ? 0.35f * (1.0f - inRow / 7.0f) : 0.0f;
        *t = 0.5f + (Unit(Hash((uint32_t)row, (uint32_t)tab, seed + 1)) - 0.5f) * 0.45f + grain * 0.45f +
             (PeriodicNoise(u, v, 256, seed + 2) - 0.5f) * 0.35f - shadow;
    });
    return {40, 40};
}

RepeatSize PaintTile(Canvas& c, int n, uint32_t seed) {
    const int perSide = n % 3 == 0 ? 2 : (n % 3 == 1 ? 4 : 8);
    const int tile = kTextureSide / perSide, grout = perSide == 8 ? 2 : 3;
    Random rnd(seed);
    const Rgb a = Hsv(rnd.Between(0, 360), rnd.Between(0.05f, 0.45f), rnd.Between(0.45f, 0.95f));
    // The second colour differs only when n is a multiple of 5, and only then does the painter use
    // ramp 2, for a checkerboard. The even number of tiles per side keeps the checks alternating
    // across the seam.
    const Rgb b = n % 5 == 0 ? Hsv(rnd.Between(0, 360), 0.2f, 0.3f) : a;
    const bool marble = n % 7 == 1;
    RampAround(c, 0, Rgb{196, 192, 182}, 0.25f);
    RampAround(c, 1, a, 0.35f);
    RampAround(c, 2, b, 0.35f);
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int ix = x / tile, iy = y / tile, inX = x % tile, inY = y % tile;
        if (inX < grout || inY < grout) {
            *ramp = 0;
            *t = 0.5f + (PeriodicNoise(u, v, 64, seed) - 0.5f) * 0.3f;
            return;
        }
        *ramp = ((ix + iy) % 2 == 1 && n % 5 == 0) ? 2 : 1;
        float shade = 0.55f + (Unit(Hash((uint32_t)ix, (uint32_t)iy, seed)) - 0.5f) * 0.12f;
        if (marble) {
            // Veins are the narrow lines where the sine passes through zero. Across the picture u
            // adds 6 pi, three whole turns, and so does v, so the lines meet at the seam; a factor
            // that is not even would break them. The noise bends them.
            const float vein = std::fabs(std::sin((u + v) * 6 * kPiF + Fractal(u, v, 4, 4, seed) * 9.0f));
            shade += (vein < 0.08f ? -0.35f : 0.0f);
        }
        shade += (Fractal(u, v, 32, 3, seed + 1) - 0.5f) * 0.15f;
        // A glazed tile is lighter toward its upper left edge.
        shade += (inX < grout + 3 || inY < grout + 3) ? 0.12f : 0.0f;
        *t = shade;
    });
    // Tiles come out at 18 inches for two a side, 12 for four and 6 for eight.
    return perSide == 2 ? RepeatSize{36, 36} : RepeatSize{48, 48};
}

RepeatSize PaintWood(Canvas& c, int n, uint32_t seed, bool deck) {
    static const Rgb kWood[] = {{176, 128, 80}, {110, 70, 44},  {214, 176, 126}, {150, 84, 56},
                                {200, 160, 108}, {140, 130, 120}, {120, 86, 60},  {186, 116, 70}};
    static const Rgb kDeck[] = {{150, 144, 136}, {160, 104, 70}, {140, 80, 56}, {120, 110, 100}, {172, 134, 96}};
    Random rnd(seed);
    const Rgb base = Scale(deck ? kDeck[n % 5] : kWood[n % 8], rnd.Between(0.9f, 1.1f));
    RampAround(c, 0, Rgb{40, 34, 28}, 0.3f);
    RampAround(c, 1, base, 0.5f);
    const int plank = 32;
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int row = y / plank, inRow = y % plank;
        // With a side of 256, every third row is one long board and the others hold two of half
        // that length.
        const int length = (row % 3 == 0) ? 256 : 128;
        // Slides each row by 0, 32, 64 or 96 pixels so that the board ends are staggered from row
        // to row.
        const int shifted = (x + (int)(Unit(Hash((uint32_t)row, 1, seed)) * 4) * 32) % kTextureSide;
        const int piece = shifted / length, inPiece = shifted % length;
        // The conditional takes in the whole `||`: a deck has only an open gap of four pixels
        // between boards and no end joints, while a floor has one-pixel seams along both the sides
        // and the ends of its boards. The deck gap uses the dark ramp 0, the floor seam the dark
        // end of the wood ramp.
        if (deck ? inRow < 4 : inRow < 1 || inPiece < 1) {
            *ramp = deck ? 0 : 1;
            *t = deck ? 0.3f : 0.15f;
            return;
        }
        const float own = Unit(Hash((uint32_t)row, (uint32_t)piece, seed)) - 0.5f;
        // About two rings cross each plank, bent by noise. Adding the row to the seed gives each
        // row its own figure, which the pieces in that row share; they differ by `own`.
        const float rings =
            std::sin(2 * kPiF * (inRow / (float)plank * 2.0f + Fractal(u, v, 4, 3, seed + row) * 3.0f));
        *ramp = 1;
        *t = 0.5f + own * 0.25f + rings * 0.12f + (PeriodicNoise(u, v, 256, seed + 5) - 0.5f) * 0.1f;
    });
    return {48, 24};
}

RepeatSize PaintFabric(Canvas& c, int n, uint32_t seed) {
    Random rnd(seed);
    const Rgb a = Hsv(rnd.Between(0, 360), rnd.Between(0.2f, 0.7f), rnd.Between(0.35f, 0.85f));
    const Rgb b = Hsv(rnd.Between(0, 360), rnd.Between(0.1f, 0.6f), rnd.Between(0.5f, 0.95f));
    RampAround(c, 0, a, 0.35f);
    RampAround(c, 1, Mix(a, b, 0.5f), 0.35f);
    RampAround(c, 2, b, 0.35f);
    // This reads as 2 + (n % 4) * 2, and the same remainder picks the style, so stripes get 4
    // bands and plaid 6. The count stays even, so the last band differs from the first where the
    // picture repeats.
    const int bands = 2 + n % 4 * 2;
    const int style = n % 4;  // 0 plain, 1 stripes, 2 plaid, 3 herringbone tweed
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        // Plaid adds the two flags to pick its ramp: 0 where neither band lies, 1, the mixed
        // colour, where one does, and 2 where they cross. Stripes use bandX alone and go straight
        // from ramp 0 to 2.
        const bool bandX = ((x * bands) / kTextureSide) % 2 == 1;
        const bool bandY = ((y * bands) / kTextureSide) % 2 == 1;
        *ramp = style == 0 ? 0 : style == 1 ? (bandX ? 2 : 0) : style == 2 ? (int)bandX + (int)bandY : 0;
        // The weave: warp over weft in a two-by-two twill.
        const bool over = ((x + y) / 2) % 2 == 0;
        // Columns of 16 pixels slant in opposite directions. Adding 256 keeps x - y from going
        // negative, since % would then give a negative remainder; 256 is a multiple of 8, so the
        // pattern is not moved.
        const bool herring = style == 3 && ((x / 16) % 2 == 0 ? (x + y) % 8 < 4 : (x - y + 256) % 8 < 4);
        *t = 0.5f + (over ? 0.12f : -0.12f) + (herring ? 0.15f : 0.0f) + (PeriodicNoise(u, v, 64, seed) - 0.5f) * 0.2f;
    });
    return {12, 12};
}

RepeatSize PaintCover(Canvas& c, int n, uint32_t seed) {
    Random rnd(seed);
    const Rgb ground = Hsv(rnd.Between(0, 360), rnd.Between(0.05f, 0.35f), rnd.Between(0.7f, 0.95f));
    const Rgb figure = Hsv(rnd.Between(0, 360), rnd.Between(0.2f, 0.6f), rnd.Between(0.35f, 0.75f));
    RampAround(c, 0, ground, 0.2f);
    RampAround(c, 1, figure, 0.3f);
    const int style = n % 3;
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        bool on = false;
        if (style == 0) {
            // A stripe of six pixels with a single-pixel line at pixel 13, repeated every 32.
            on = (x % 32) < 6 || ((x % 32) > 12 && (x % 32) < 14);
        } else if (style == 1) {
            // Dots sit in cells of 32, with every other column moved down by half a cell. Column 0
            // has a dot centred at y = 16 and column 1 at y = 0, where the wrap completes it from
            // the other side.
            const int cx = (x % 32) - 16, cy = ((y + (x / 32 % 2) * 16) % 32) - 16;
            on = cx * cx + cy * cy < 30;
        } else {
            const int dx = std::abs((x % 64) - 32), dy = std::abs((y % 64) - 32);
            // The sum of the two distances is constant along a diamond, so this draws an outline
            // three pixels thick, at sums 27 to 29, round the middle of each square of 64.
            on = std::abs(dx + dy - 28) < 2;
        }
        *ramp = on ? 1 : 0;
        *t = 0.55f + (PeriodicNoise(u, v, 128, seed) - 0.5f) * 0.15f;
    });
    return {24, 24};
}

RepeatSize PaintGround(Canvas& c, int n, uint32_t seed) {
    const int kind = n % 4;
    const Rgb grass = Hsv(90 + (n % 5) * 8.0f, 0.55f, 0.45f + (n % 3) * 0.08f);
    const Rgb dirt = Scale(Rgb{128, 96, 64}, 0.85f + (n % 4) * 0.08f);
    RampAround(c, 1, grass, 0.6f);
    RampAround(c, 2, dirt, 0.5f);
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        const float blades = PeriodicNoise(u, v, 256, seed) * 0.6f + PeriodicNoise(u, v, 128, seed + 1) * 0.4f;
        const float patches = Fractal(u, v, 4, 4, seed + 2);
        // Kinds 0 and 1 are grass throughout, 2 is bare dirt, and 3 is grass worn through where
        // the slow noise is low. In the grass that same noise also varies the shade gently.
        if (kind == 2 || (kind == 3 && patches < 0.42f)) {
            *ramp = 2;
            *t = 0.5f + (Fractal(u, v, 16, 4, seed + 3) - 0.5f) * 0.8f;
            return;
        }
        *ramp = 1;
        *t = 0.25f + blades * 0.6f + (patches - 0.5f) * 0.3f;
    });
    return {60, 60};
}

RepeatSize PaintCarpet(Canvas& c, int n, uint32_t seed) {
    Random rnd(seed);
    (void)n;
    // The colour and the noise both come from the seed, so the file number matters only as far as
    // the caller puts it into the seed.
    return PaintPlainNoise(c, seed, Hsv(rnd.Between(0, 360), rnd.Between(0.1f, 0.6f), rnd.Between(0.3f, 0.8f)), 128, 2,
                           0.6f, 0.5f, {24, 24});
}

RepeatSize PaintSky(Canvas& c, int n, uint32_t seed) {
    // Sixteen heights of the sky, each with sixteen amounts of cloud.
    const Rgb top = n == 2 ? Rgb{70, 90, 140} : Rgb{40, 96, 188};
    const Rgb horizon = n == 2 ? Rgb{236, 180, 140} : Rgb{186, 214, 240};
    const Rgb cloud = n == 2 ? Rgb{250, 226, 210} : Rgb{250, 250, 252};
    for (int level = 0; level < 16; level++) {
        const Rgb sky = Mix(top, horizon, level / 15.0f);
        for (int amount = 0; amount < 16; amount++) {
            // The sky fills all 256 palette entries itself instead of using ramps: height times 16
            // plus cloud amount. The pixels written below must pack their index in the same way.
            c.SetColour(level * 16 + amount, Mix(sky, cloud, amount / 15.0f));
        }
    }
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            const float u = U(x), v = U(y);
            // The picture's first row is its top; the horizon is at its foot.
            // A little noise on the height hides the steps between the sixteen sky colours.
            const float dither = (PeriodicNoise(u, v, 256, seed + 3) - 0.5f) * 1.2f;
            // Adding 0.5 rounds to the nearest height, and the clamp is needed because the dither
            // can push past either end. At v = 0.5 the height is about 8.6: without dither it
            // gives level 9, with a dither of -0.6 level 8.
            const int level = (int)std::fmin(15.0f, std::fmax(0.0f, 15.0f * std::pow(v, 0.8f) + dither + 0.5f));
            const float clouds = SmoothStep(0.48f, 0.75f, Fractal(u, v, 4, 5, seed, 0.55f)) * (0.4f + 0.6f * v);
            // The cloud amount must stay within 0 to 15 or it would spill into the next height's
            // colours. Clouds of 0.5 at level 9 give 9 * 16 + 8 = 152.
            c.PutIndex(x, y, (uint8_t)(level * 16 + (int)(clouds * 15.0f + 0.5f)));
        }
    }
    return {2400, 1200};
}

RepeatSize PaintSwatch(Canvas& c, int n, uint32_t seed) {
    // Stepping the hue by 137.508 degrees keeps neighbouring numbers far apart: 1, 2 and 3 land
    // near 138, 275 and 53. The remainders by 11 and 13 spread saturation over 0.25 to 0.85 and
    // brightness over 0.35 to 0.95.
    const Rgb colour = Hsv(std::fmod(n * 137.508f, 360.0f), 0.25f + 0.6f * ((n * 7) % 11) / 10.0f,
                           0.35f + 0.6f * ((n * 5) % 13) / 12.0f);
    return PaintPlainNoise(c, seed, colour, 64, 3, 0.5f, 0.18f, {24, 24});
}

} // namespace

uint32_t TextureSeed(const std::string& folder, int n, int variant) {
    // The variant is part of the hash, so the variants of one relief style get seeds of their own.
    return Hash((uint32_t)std::hash<std::string>()(folder), (uint32_t)n, (uint32_t)variant);
}

namespace {

// Digits of five by seven cells, one row of bits a line, the leftmost cell the highest bit.
constexpr uint8_t kDigitRows[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};

// A paper-model template's label: its number in black on a white card with a black frame, large
// enough to read across a room in the 3D view. One label covers one wall height.
RepeatSize PaintTemplateLabel(int n, Canvas& c) {
    c.SetRamp(0, Rgb{0, 0, 0}, Rgb{128, 128, 128}, Rgb{255, 255, 255});
    // The number must not be negative, because each character is used below as an index into the
    // digit table.
    const std::string digits = std::to_string(n);
    const int count = (int)digits.size();
    // Three digits at 16 pixels a cell would be 17 * 16 = 272 wide, more than a side of 256; at 12
    // they take 204 and clear the frame. Three digits are the most that fit.
    const int cell = count >= 3 ? 12 : 16;
    // A digit takes six columns, five drawn and one empty; the empty one after the last digit is
    // left off so that the number is centred.
    const int width = (count * 6 - 1) * cell, height = 7 * cell;
    const int left = (kTextureSide - width) / 2, top = (kTextureSide - height) / 2;
    // A white rim outside the frame: the 3D view clamps the picture, so the rim colours the wall
    // around the one label it shows.
    constexpr int kRim = 4, kFrame = 6;
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            const int edge = std::min(std::min(x, y), std::min(kTextureSide - 1 - x, kTextureSide - 1 - y));
            bool ink = edge >= kRim && edge < kRim + kFrame;
            // The 3D view shows a label picture turned half a turn on its side of the model (its
            // side runs it from the far end, and the picture arrives bottom row first), so the
            // digits are painted turned half a turn to read the right way round there.
            const int gx = (kTextureSide - 1 - x) - left, gy = (kTextureSide - 1 - y) - top;
            // The bounds must be tested before the divisions below: a slightly negative gx or gy
            // would round to 0 and smear the first digit, and a large one would read past the
            // table.
            if (!ink && gx >= 0 && gy >= 0 && gx < width && gy < height) {
                const int glyph = gx / (6 * cell), column = (gx / cell) % 6, row = gy / cell;
                ink = column < 5 && (kDigitRows[digits[glyph] - '0'][row] >> (4 - column) & 1);
            }
            c.Put(x, y, 0, ink ? 0.0f : 1.0f);
        }
    }
    return {96, 96};
}

} // namespace

// Folder names are compared exactly, case included, and any name not listed falls through to a
// plain swatch. The return value is the real size of the picture just painted, so the caller needs
// both results from the same call.
RepeatSize PaintMaterial(const std::string& folder, int n, uint32_t seed, Canvas& c) {
    if (folder == "TEMPLATE") {
        return PaintTemplateLabel(n, c);
    }
    if (folder == "BRICK") {
        return PaintBond(c, n, seed, false);
    }
    if (folder == "BLOCK") {
        return PaintBond(c, n, seed, true);
    }
    if (folder == "STONE") {
        return PaintStone(c, n, seed);
    }
    if (folder == "GRAVEL") {
        return PaintGravel(c, n, seed, 18, {18, 18});
    }
    if (folder == "FILLS") {
        return PaintFill(c, n, seed);
    }
    if (folder == "PAVERS") {
        return PaintPavers(c, n, seed);
    }
    if (folder == "CONCRETE") {
        // Concrete has no colour table: each step of n brightens it by 0.05, and n = 3 gives the
        // base colour itself.
        return PaintPlainNoise(c, seed, Scale(Rgb{176, 172, 164}, 0.85f + 0.05f * n), 8, 6, 0.55f, 0.45f, {48, 48});
    }
    if (folder == "STUCCO") {
        const Rgb kStucco[] = {{228, 220, 204}, {214, 196, 168}, {226, 200, 184}, {200, 196, 180}};
        return PaintPlainNoise(c, seed, kStucco[n % 4], 32, 4, 0.75f, 0.5f, {36, 36});
    }
    if (folder == "SIDING") {
        return PaintSiding(c, n, seed);
    }
    if (folder == "ROOFING") {
        return PaintRoofing(c, n, seed);
    }
    if (folder == "TILE") {
        return PaintTile(c, n, seed);
    }
    if (folder == "WOOD") {
        return PaintWood(c, n, seed, false);
    }
    if (folder == "DECK") {
        return PaintWood(c, n, seed, true);
    }
    if (folder == "FABRICS") {
        return PaintFabric(c, n, seed);
    }
    if (folder == "WALLCVRS") {
        return PaintCover(c, n, seed);
    }
    if (folder == "CARPET") {
        return PaintCarpet(c, n, seed);
    }
    if (folder == "GROUND") {
        return PaintGround(c, n, seed);
    }
    if (folder == "SKY") {
        return PaintSky(c, n, seed);
    }
    return PaintSwatch(c, n, seed);
}

void PaintLight(int n, Canvas& c) {
    const Rgb warm = n == 4 ? Rgb{200, 220, 255} : Rgb{255, 236, 190};
    for (int i = 0; i < 256; i++) {
        // Index 0 stays pure black: the glow fades out into the frame.
        c.SetColour(i, i == 0 ? Rgb{0, 0, 0} : Mix(Rgb{8, 6, 4}, warm, i / 255.0f));
    }
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            const float dx = (x + 0.5f) / 128.0f - 1.0f, dy = (y + 0.5f) / 128.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            float glow;
            // In case 3 the cosine of four times the angle peaks every 45 degrees, and the eighth
            // power narrows the peaks into eight rays. Case 4 is brightest at radius 0.55 and
            // fades both inward and outward.
            switch (n) {
            case 1: glow = std::exp(-r * r * 14.0f); break;                                        // small bulb
            case 3: glow = std::exp(-r * r * 6.0f) * (0.6f + 0.4f * std::pow(std::fabs(std::cos(4 * std::atan2(dy, dx))), 8.0f)); break;
            case 4: glow = std::exp(-(r - 0.55f) * (r - 0.55f) * 40.0f); break;                    // ring
            case 5: glow = std::exp(-(dx * dx * 3.0f + dy * dy * 9.0f)); break;                    // wide
            case 6: glow = std::exp(-r * r * 4.0f) * SmoothStep(1.0f, 0.3f, std::fabs(dx)); break; // spot
            default: glow = std::exp(-r * r * 5.0f); break;                                        // round glow
            }
            // Fades the glow out between radius 0.85 and 1, so that the wide shapes do not end in
            // a hard cut at the picture's border.
            glow *= SmoothStep(1.0f, 0.85f, r);
            // The cast rounds down, so a glow below 1 / 255 lands on index 0, the pure black
            // entry. The clamp keeps the product within a byte.
            c.PutIndex(x, y, (uint8_t)(Clamp01(glow) * 255.0f));
        }
    }
}

void PaintRelief(int style, int variant, bool door, Canvas& c) {
    c.SetRamp(0, Rgb{60, 60, 60}, Rgb{128, 128, 128}, Rgb{220, 220, 220});
    // The panel fills the picture less or more by the variant's proportions.
    const float aspect = variant == 0 ? 1.0f : 0.4f + 0.35f * variant;
    // The longer half stays at 0.42 and the other shrinks. Variant 1 has aspect 0.75 and is 0.315
    // by 0.42; variant 5 has 2.15 and is 0.42 by about 0.195.
    const float halfW = 0.42f * (aspect > 1.0f ? 1.0f : aspect), halfH = 0.42f * (aspect > 1.0f ? 1.0f / aspect : 1.0f);
    const float bevel = door ? 0.07f : 0.05f + 0.01f * (style % 3);
    const bool arched = style % 3 == 2;
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            const float px = (x + 0.5f) / kTextureSide - 0.5f, py = (y + 0.5f) / kTextureSide - 0.5f;
            float top = -halfH;
            if (arched) {
                // The arch lifts the top edge by 0.08 in the middle and by nothing at the sides,
                // where the cosine reaches zero, so it meets the straight sides without a step.
                top -= 0.08f * std::cos(px / halfW * kPiF * 0.5f);
            }
            const float dl = px + halfW, dr = halfW - px, dt = py - top, db = halfH - py;
            // Distance to the nearest edge, negative outside the panel. fmin hands back one of its
            // arguments unchanged, so the equality test below can tell which edge was nearest;
            // that also gives the bevels their mitred corners.
            const float inside = std::fmin(std::fmin(dl, dr), std::fmin(dt, db));
            float t = 0.5f;
            if (inside > 0 && inside < bevel) {
                // Light from the upper left: lit on the top and left slopes, shaded below and right.
                const bool litSide = (dl == inside || dt == inside);
                t = litSide ? 0.8f : 0.2f;
            } else if (inside >= bevel) {
                t = 0.55f + (style % 2 ? 0.0f : 0.05f);
            } else if (inside > -0.012f) {
                t = 0.3f;  // the groove round the panel
            }
            c.Put(x, y, 0, t);
        }
    }
}

void PaintStandBy(Canvas& c) {
    c.SetRamp(0, Rgb{120, 120, 124}, Rgb{170, 170, 174}, Rgb{210, 210, 214});
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            const bool check = ((x / 32) + (y / 32)) % 2 == 0;
            // The two diagonals of each square of 32: x equals y on one and x + y equals 31 on the
            // other. The cross is painted over the check.
            const bool cross = std::abs((x % 32) - (y % 32)) < 2 || std::abs((x % 32) + (y % 32) - 31) < 2;
            c.Put(x, y, 0, cross ? 0.0f : (check ? 0.95f : 0.6f));
        }
    }
}

void PaintTrimPreview(int family, int n, Canvas& c) {
    c.SetRamp(0, Rgb{90, 80, 70}, Rgb{190, 170, 140}, Rgb{250, 250, 250});
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            // The profile: a board against the wall, shaped on its room side by family and number.
            const float h = 1.0f - (y + 0.5f) / 64.0f;
            float depth;
            // Depth is the share of the width the profile takes at height h, which is 1 at the
            // top. Base trim 3 is 0.5 deep up to h = 0.8, then tapers to 0.2. Panels step between
            // 0.3 and 0.2, and the crown grows with the square of the height.
            switch (family) {
            case 0: depth = 0.2f + 0.1f * n * (h > 0.8f ? (1.0f - h) * 5.0f : 1.0f); break;           // base trim
            case 1: depth = 0.15f + ((int)(h * (2 + n)) % 2 ? 0.15f : 0.05f); break;                  // panel
            case 2:
                depth = 0.12f + 0.05f * std::fabs(std::sin(h * kPiF * (3 + n)));
                break; // wainscot
            default: depth = 0.1f + 0.6f * h * h * (0.6f + 0.08f * n); break;                         // crown
            }
            c.Put(x, y, 0, (x + 0.5f) / 64.0f < depth ? 0.35f : 1.0f);
        }
    }
}
