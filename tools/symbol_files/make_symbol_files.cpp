// Writes the symbol prototype files (.QTM) of every symbol code with the program's own design
// writer: a plan drawing in "OBJECTS\SYMBOL2D" and a simple model in "OBJECTS\SYMBOL3D" under the
// folder given on the command line. Run at build time; the files are installed content.
//
// Plan drawings follow the usual plan conventions (a duplex receptacle is a circle with two
// strokes, a switch an "S", fixtures their outlines) and are drawn in front of the wall, away from
// plan y 0, for the codes mounted on a wall. Models are boxes and prisms of believable sizes,
// standing on height 0. Sizes are written in inches and stored in display units (two per inch).
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/symbol_codes.h"

namespace {

// Applied in AddPoint and nowhere else, so all other coordinates, radii and letter heights stay in
// inches. Scaling a value before it gets there would double its size in the file.
constexpr float kUnitsPerInch = 2.0f;

// A plan position in inches. It carries no height; the shape functions hand the height to AddPoint
// separately.
struct Pt {
    float x, y;
};

// The parts of the file being made, in the order they are written.
std::vector<PlanObject*> g_parts;
// The current drawing colour, read by NewPart when a part is created. It stays in force from one
// shape to the next and from one symbol to the next until Colour changes it.
RGB16 g_colour = {0, 0, 0};

// Creates an empty part in the current colour and lists it in g_parts at once, so it will be
// written and later freed without further action. The caller only fills in the points and must not
// free the part itself. Running out of memory ends the whole tool, so callers need no null check.
PlanObject* NewPart(bool closed, int16_t rows) {
    const RGB16 white = Rgb16FromBytes(255, 255, 255);
    const int16_t kind = closed ? ObjectKind::Polygon : ObjectKind::Polyline;
    PlanObject* part = CreatePlanObject(kind, closed ? 1 : 0, 1, &white, &g_colour, 1.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!part) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    // Plan paths use one row and bodies use two. The points of a two-row part must come row by row
    // with the same number in each: a box adds 4 + 4 points, a 16-sided prism 16 + 16.
    part->PointRows = rows;
    part->RowsClosed = closed ? 1 : 0;
    // The order of creation is the order in which WriteSymbolContent writes the parts.
    g_parts.push_back(part);
    return part;
}

// Converts one point to display units and puts it at the end of the part. The stored order is x,
// height, y, so height moves to the middle: the corner x -22, y -1.5, height 10 is stored as -44,
// 20, -3.
void AddPoint(PlanObject* part, float x, float y, float height) {
    PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, x * kUnitsPerInch, height * kUnitsPerInch,
                                       y * kUnitsPerInch, nullptr, nullptr, part);
    if (!point) {
        fprintf(stderr, "out of memory\n");
        exit(1);
    }
    // Points are joined in the order they are appended, so callers have to go round the outline
    // and not jump across it.
    AppendPathPoint(point, part);
}

// Plan drawing primitives (inches; plan y grows away from the wall, and down the screen).

void Path(const std::vector<Pt>& points, bool closed) {
    // One row with all points at height 0, which is what makes the part a flat plan drawing. A
    // closed path must not repeat its first point at the end, since the closed flag joins the
    // ends.
    PlanObject* part = NewPart(closed, 1);
    for (const Pt& p : points) {
        AddPoint(part, p.x, p.y, 0.0f);
    }
}

void Line(float x0, float y0, float x1, float y1) {
    Path({{x0, y0}, {x1, y1}}, false);
}

void Rect(float x0, float y0, float x1, float y1) {
    // The corners run round the outline; taking them in another order would give a crossed shape.
    Path({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
}

// Points of an ellipse at equal angle steps, starting on the +x side. The loop stops one step
// short of the full turn, so the start is not repeated and the result suits closed parts. With 6
// segments and radius 6 the first points are (6, 0), (3, 5.2) and (-3, 5.2).
std::vector<Pt> EllipsePoints(float cx, float cy, float rx, float ry, int segments) {
    std::vector<Pt> points;
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * kPi * i / segments;
        points.push_back({cx + rx * (float)std::cos(a), cy + ry * (float)std::sin(a)});
    }
    return points;
}

void Ellipse(float cx, float cy, float rx, float ry) {
    Path(EllipsePoints(cx, cy, rx, ry, 20), true);
}

void Circle(float cx, float cy, float r) {
    Ellipse(cx, cy, r, r);
}

// Uses the ellipse with six steps, so two corners lie left and right of the centre and the edges
// at the top and bottom are level.
void Hexagon(float cx, float cy, float r) {
    Path(EllipsePoints(cx, cy, r, r, 6), true);
}

// An equal-sided triangle with r as the distance from centre to corner; 0.87 and 0.5 are the
// rounded sine and cosine of 60 degrees. The tip points towards the wall: with centre y 6 and r 4
// it lies at y 2, just where the outlet marks end their stem, and the base lies at y 8.
void Triangle(float cx, float cy, float r) {
    Path({{cx, cy - r}, {cx + r * 0.87f, cy + r * 0.5f}, {cx - r * 0.87f, cy + r * 0.5f}}, true);
}

// A stroke font on a grid 4 wide and 6 high (y down), one polyline per stroke.
struct Glyph {
    char c;
    // Strokes are drawn as open lines, so a letter with a closed outline, such as D or O, has to
    // repeat its first point. Coordinates must come in whole pairs.
    const char* strokes;   // strokes separated by '|', each "x y x y ..." in grid units
};

// Holds capitals and digits, but not all of them: J, Q, X, Y, 1, 7, 8 and 9 have no entry. A label
// that needs one of these, or a small letter, needs a new entry here first.
const Glyph kGlyphs[] = {
    {'A', "0 6 0 2 2 0 4 2 4 6|0 3 4 3"},
    {'B', "0 0 0 6 3 6 4 5 4 4 3 3 0 3|0 0 3 0 4 1 4 2 3 3"},
    {'C', "4 1 3 0 1 0 0 1 0 5 1 6 3 6 4 5"},
    {'D', "0 0 0 6 3 6 4 5 4 1 3 0 0 0"},
    {'E', "4 0 0 0 0 6 4 6|0 3 3 3"},
    {'F', "4 0 0 0 0 6|0 3 3 3"},
    {'G', "4 1 3 0 1 0 0 1 0 5 1 6 3 6 4 5 4 3 2 3"},
    {'H', "0 0 0 6|4 0 4 6|0 3 4 3"},
    {'I', "1 0 3 0|2 0 2 6|1 6 3 6"},
    {'K', "0 0 0 6|4 0 0 3 4 6"},
    {'L', "0 0 0 6 4 6"},
    {'M', "0 6 0 0 2 3 4 0 4 6"},
    {'N', "0 6 0 0 4 6 4 0"},
    {'O', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0"},
    {'P', "0 6 0 0 3 0 4 1 4 2 3 3 0 3"},
    {'R', "0 6 0 0 3 0 4 1 4 2 3 3 0 3|2 3 4 6"},
    {'S', "4 1 3 0 1 0 0 1 0 2 1 3 3 3 4 4 4 5 3 6 1 6 0 5"},
    {'T', "0 0 4 0|2 0 2 6"},
    {'U', "0 0 0 5 1 6 3 6 4 5 4 0"},
    {'V', "0 0 2 6 4 0"},
    {'W', "0 0 1 6 2 3 3 6 4 0"},
    {'Z', "0 0 4 0 0 6 4 6"},
    {'0', "1 0 3 0 4 1 4 5 3 6 1 6 0 5 0 1 1 0|0 5 4 1"},
    {'2', "0 1 1 0 3 0 4 1 4 2 0 6 4 6"},
    {'3', "0 1 1 0 3 0 4 1 4 2 3 3 4 4 4 5 3 6 1 6 0 5|1 3 3 3"},
    {'4', "3 6 3 0 0 4 4 4"},
    {'5', "4 0 0 0 0 3 3 3 4 4 4 5 3 6 0 6"},
    {'6', "4 1 3 0 1 0 0 1 0 5 1 6 3 6 4 5 4 4 3 3 0 3"},
};

// Draws `text` centred on (cx, cy), letters `height` inches high.
void Text(const char* text, float cx, float cy, float height) {
    // A letter is 6 units high and 4 wide, and one more unit separates it from the next, hence the
    // advance of 5. The gap after the last letter is taken off the width so that the text is truly
    // centred. For "220" at height 4 the unit is 0.67, the advance 3.33 and the width 9.33, so the
    // text starts 4.67 left of cx.
    const float unit = height / 6.0f;
    const float advance = 5.0f * unit;
    const float width = advance * (float)strlen(text) - unit;
    float left = cx - width / 2.0f;
    const float top = cy - height / 2.0f;
    // The position moves on for each character, also for one without a glyph, which therefore
    // leaves a blank space and reports nothing.
    for (const char* c = text; *c; ++c, left += advance) {
        // The search goes on after a match, so a second entry for the same character would be
        // drawn on top of the first.
        for (const Glyph& glyph : kGlyphs) {
            if (glyph.c != *c) {
                continue;
            }
            const char* s = glyph.strokes;
            while (*s) {
                std::vector<Pt> stroke;
                while (*s && *s != '|') {
                    float gx = 0, gy = 0;
                    int used = 0;
                    // %n stores how many characters were read and is not counted in the result, so
                    // 2 means that both coordinates were found. That length is what moves the
                    // pointer to the next pair.
                    if (sscanf(s, "%f %f%n", &gx, &gy, &used) != 2) {
                        break;
                    }
                    stroke.push_back({left + gx * unit, top + gy * unit});
                    s += used;
                    // The test of the inner loop must see a number, a bar or the end of the string
                    // next; a blank left here before a bar or the end would start one more read.
                    while (*s == ' ') {
                        ++s;
                    }
                }
                Path(stroke, false);
                // Steps over the bar to begin the next stroke. After the last stroke the pointer
                // rests on the terminating zero, which ends the outer loop.
                if (*s == '|') {
                    ++s;
                }
            }
        }
    }
}

// Model primitives (inches; height up from 0).

void Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    // A body is a lower and an upper row of four corners. Both rows take the corners in the same
    // order, so each upper corner stands straight above its partner and the sides come out
    // upright.
    PlanObject* part = NewPart(true, 2);
    for (float z : {z0, z1}) {
        AddPoint(part, x0, y0, z);
        AddPoint(part, x1, y0, z);
        AddPoint(part, x1, y1, z);
        AddPoint(part, x0, y1, z);
    }
}

// Repeats one ellipse outline at two heights. rx and ry are half widths, so the base covers 2 * rx
// by 2 * ry inches.
void Prism(float cx, float cy, float rx, float ry, float z0, float z1, int sides = 16) {
    PlanObject* part = NewPart(true, 2);
    for (float z : {z0, z1}) {
        for (const Pt& p : EllipsePoints(cx, cy, rx, ry, sides)) {
            AddPoint(part, p.x, p.y, z);
        }
    }
}

// The axis is vertical, as in all the model shapes here; a rod lying on its side cannot be made
// with this function.
void Cylinder(float cx, float cy, float r, float z0, float z1) {
    Prism(cx, cy, r, r, z0, z1);
}

// A frustum: a round body that narrows from r0 at z0 to r1 at z1 (a dome, a lamp shade).
void Frustum(float cx, float cy, float r0, float r1, float z0, float z1) {
    // Both rows have 16 points at the same angles, so they pair up although the radii differ. The
    // first row need not be the lower one: the light fixture goes from radius 3 at height 0 to
    // radius 7 at height -4 and so widens downwards.
    PlanObject* part = NewPart(true, 2);
    for (int row = 0; row < 2; ++row) {
        for (const Pt& p : EllipsePoints(cx, cy, row ? r1 : r0, row ? r1 : r0, 16)) {
            AddPoint(part, p.x, p.y, row ? z1 : z0);
        }
    }
}

// Affects parts created after the call; those already in g_parts keep the colour they were created
// with. Call it before the shape it is meant for.
void Colour(uint8_t r, uint8_t g, uint8_t b) {
    g_colour = Rgb16FromBytes(r, g, b);
}

// The drawings and models, by family of look.

// A device on a wall plate: the plan mark sits 2 inches in front of the wall on a stem.
void WallMark(const char* label, bool duplex) {
    // The stem ends at y 2 because the circle, with centre y 6 and radius 4, begins there. The
    // label is centred at y 14 and is 4 high, so it fills y 12 to 16 and stays clear of the
    // circle's far edge at y 10.
    Line(0, 0, 0, 2);
    if (duplex) {
        Circle(0, 6, 4);
        Line(-6, 4.5f, 6, 4.5f);
        Line(-6, 7.5f, 6, 7.5f);
    } else {
        Circle(0, 6, 4);
    }
    // Both a null and an empty label mean a mark without letters; the plain receptacle passes an
    // empty one.
    if (label && label[0]) {
        Text(label, 0, 14, 4);
    }
}

// A plate 0.3 thick with its back on the wall at y 0 and its lower edge at height 0. The outlets
// and the toggle start at y 0.3, on the face of the plate. Their heights are fractions of the
// plate: at 4.5 high the toggle runs from 1.8 to 2.7. The colour of the inserts is still set on
// return, so callers that add more parts set their own.
void PlateModel(float width, float height, bool twoOutlets, bool toggle) {
    Colour(240, 240, 236);
    Box(-width / 2, 0, 0, width / 2, 0.3f, height);
    Colour(220, 220, 214);
    if (twoOutlets) {
        Box(-0.8f, 0.3f, height * 0.58f, 0.8f, 0.5f, height * 0.86f);
        Box(-0.8f, 0.3f, height * 0.14f, 0.8f, 0.5f, height * 0.42f);
    }
    if (toggle) {
        Box(-0.25f, 0.3f, height * 0.4f, 0.25f, 0.9f, height * 0.6f);
    }
}

// A box seen from above with its letters inside, or in front of it when the box is too shallow
// for letters that can be read.
void LabelledBoxMark(const char* label, float width, float depth, bool wall) {
    // A wall device has its back on the wall line and grows outwards from it; a free-standing one
    // is centred on the origin. A depth of 4 gives y 0 to 4 on the wall and y -2 to 2 otherwise.
    const float y0 = wall ? 0.0f : -depth / 2;
    Rect(-width / 2, y0, width / 2, y0 + depth);
    if (!label || !label[0]) {
        return;
    }
    // Letters inside are half the box depth, at most 6 inches: depth 10 gives 5, depth 24 would
    // give 12 and is cut to 6. From depth 8 on they are thus at least 4 high, the size used for
    // letters in front. The width is not checked, so a long label needs a box wide enough for it.
    if (depth >= 8.0f) {
        Text(label, 0, y0 + depth / 2, depth * 0.5f < 6.0f ? depth * 0.5f : 6.0f);
    } else {
        // Leaves 3 inches between box and letters: for a wall box 4 deep the text is centred at y
        // 9 and covers y 7 to 11.
        Text(label, 0, y0 + depth + 5.0f, 4.0f);
    }
}

// Letters are 0.8 r high, which fits one or two of them: two are 1.2 r wide and their corners
// reach 0.72 r from the centre. Three would be 1.87 r wide and their corners would touch the
// circle.
void RoundMark(const char* label, float r) {
    Circle(0, 0, r);
    if (label && label[0]) {
        Text(label, 0, 0, r * 0.8f);
    }
}

// Adds the plan parts of one code to g_parts, which must be empty on entry or the earlier parts
// end up in the same file. Wall devices are drawn from y 0 outwards, the others around the origin.
// A code without a case adds nothing, and main counts that as a failure.
void Draw2D(int16_t code) {
    using namespace SymbolCode;
    // The colour left by the previous symbol's model is still in force, so black has to be set
    // again for each drawing.
    Colour(0, 0, 0);
    switch (code) {
    case Receptacle110v: WallMark("", true); break;
    case ReceptacleGfi: WallMark("GFI", true); break;
    case ReceptacleSwitched: WallMark("S", true); break;
    case ReceptacleWeatherproof: WallMark("WP", true); break;
    case ReceptacleFloor:
        Rect(-7, -7, 7, 7);
        Circle(0, 0, 4);
        Line(-6, -1.5f, 6, -1.5f);
        Line(-6, 1.5f, 6, 1.5f);
        break;
    case ReceptacleCeiling:
        Circle(0, 0, 4);
        Line(-6, -1.5f, 6, -1.5f);
        Line(-6, 1.5f, 6, 1.5f);
        Text("C", 0, 8, 4);
        break;
    case Receptacle220v:
        Line(0, 0, 0, 2);
        Circle(0, 6, 4);
        Line(-6, 4.5f, 6, 4.5f);
        Line(-6, 7.5f, 6, 7.5f);
        // The stroke through the circle, from the end of the stem to the far edge, is what tells
        // this mark from the 110 volt one besides the label.
        Line(0, 2, 0, 10);
        Text("220", 0, 14, 4);
        break;
    case Receptacle220vFloor:
        Rect(-8, -8, 8, 8);
        Circle(0, 0, 4);
        Line(0, -6, 0, 6);
        Text("220", 0, 5, 3);
        break;
    case Receptacle220vCeiling:
        Circle(0, 0, 4);
        Line(0, -6, 0, 6);
        Text("220", 0, 8, 3);
        break;
    case Switch: Line(0, 0, 0, 3); Text("S", 0, 7, 5); break;
    case Switch3Way: Line(0, 0, 0, 3); Text("S3", 0, 7, 5); break;
    case Switch4Way: Line(0, 0, 0, 3); Text("S4", 0, 7, 5); break;
    case Switch5Way: Line(0, 0, 0, 3); Text("S5", 0, 7, 5); break;
    case SwitchDimmer: Line(0, 0, 0, 3); Text("SD", 0, 7, 5); break;
    case SwitchWeatherproof: Line(0, 0, 0, 3); Text("SWP", 0, 7, 5); break;
    case GangSwitch2:
    case GangSwitch3:
    case GangSwitch4:
    case GangSwitch5: {
        const int gangs = code == GangSwitch2 ? 2 : code == GangSwitch3 ? 3 : code == GangSwitch4 ? 4 : 5;
        for (int i = 0; i < gangs; ++i) {
            // Centres the row on x 0 with a pitch of 5 inches: four gangs lie at -7.5, -2.5, 2.5
            // and 7.5. Dividing by 2.0f matters for even counts, as whole-number division would
            // shift the row by half a pitch.
            const float x = (i - (gangs - 1) / 2.0f) * 5.0f;
            Line(x, 0, x, 3);
            Text("S", x, 7, 4);
        }
        break;
    }
    case FixtureLight:
        Circle(0, 0, 6);
        Line(-9, 0, 9, 0);
        Line(0, -9, 0, 9);
        break;
    case RecessedLight: Rect(-6, -6, 6, 6); Circle(0, 0, 4); break;
    case HeatVentLight: Rect(-7, -7, 7, 7); Circle(0, 0, 5); Text("HVL", 0, 0, 3); break;
    case VentLight: Rect(-7, -7, 7, 7); Circle(0, 0, 5); Text("VL", 0, 0, 3); break;
    case FloodLight:
        Line(0, 0, 0, 2);
        Circle(0, 5, 3);
        Path({{-2, 7}, {-7, 14}}, false);
        Path({{2, 7}, {7, 14}}, false);
        break;
    case CableOutlet: Line(0, 0, 0, 2); Triangle(0, 6, 4); Text("TV", 0, 14, 4); break;
    case PhoneOutlet: Line(0, 0, 0, 2); Triangle(0, 6, 4); Text("PH", 0, 14, 4); break;
    case SmokeDetector: WallMark("SD", false); break;
    case Thermostat: WallMark("T", false); break;
    case CeilingFan:
        Circle(0, 0, 5);
        for (int i = 0; i < 4; ++i) {
            // Blades point along the diagonals, at 45 degrees and each quarter turn from there.
            const double a = kPi / 2 * i + kPi / 4;
            const float c = (float)std::cos(a), s = (float)std::sin(a);
            // (c, s) points along the blade and (-s, c) across it. The blade starts at radius 5,
            // the edge of the hub, with a half width of 2 and ends at radius 24 with a half width
            // of 3. The corners go out along one side and back along the other.
            Path({{5 * c - 2 * s, 5 * s + 2 * c}, {24 * c - 3 * s, 24 * s + 3 * c},
                  {24 * c + 3 * s, 24 * s - 3 * c}, {5 * c + 2 * s, 5 * s - 2 * c}},
                 true);
        }
        break;
    case Toilet:
        Rect(-10, 0, 10, 8);
        Ellipse(0, 18, 8, 10);
        Ellipse(0, 18, 5, 7);
        break;
    case SingleSink:
    case DoubleSink:
    case TripleSink: {
        const int basins = code == SingleSink ? 1 : code == DoubleSink ? 2 : 3;
        Rect(-18, 0, 18, 24);
        // The basins share the 30 inches from x -15 to 15, each drawn 1 inch inside its share.
        // With two, the share is 15, the basins run from -14 to -1 and 1 to 14, and the drains lie
        // at -7.5 and 7.5.
        const float width = 30.0f / basins;
        for (int i = 0; i < basins; ++i) {
            const float x = -15 + width * i;
            Rect(x + 1, 4, x + width - 1, 20);
            Circle(x + width / 2, 15, 1);
        }
        break;
    }
    case Sink: Rect(-18, 0, 18, 24); Ellipse(0, 13, 10, 7); Circle(0, 13, 1); break;
    case BathTub:
        Rect(-30, 0, 30, 30);
        Path({{-26, 4}, {22, 4}, {26, 8}, {26, 22}, {22, 26}, {-26, 26}}, true);
        Circle(-22, 15, 1.5f);
        break;
    case SpaTub:
        Rect(-30, 0, 30, 42);
        Ellipse(0, 21, 26, 17);
        for (float x : {-18.0f, 0.0f, 18.0f}) {
            Circle(x, 8, 1.5f);
        }
        break;
    case Shower:
        Rect(-24, 0, 24, 36);
        Line(-24, 0, 24, 36);
        Line(24, 0, -24, 36);
        Circle(0, 18, 2);
        break;
    case WaterHeater: RoundMark("WH", 11); break;
    case HoseBib: Line(0, 0, 0, 4); Circle(0, 6, 2); Text("HB", 0, 12, 4); break;
    case GasBib: Line(0, 0, 0, 4); Circle(0, 6, 2); Text("G", 0, 12, 4); break;
    case FloorDrain: Circle(0, 0, 3); Line(-2, 0, 2, 0); Line(0, -2, 0, 2); break;
    case FloorRegister:
        Rect(-6, -3, 6, 3);
        // Five slats at x -4, -2, 0, 2 and 4. These values are exact as floats, so the comparison
        // with 4 does include the last one; a step such as 0.1 could miss it.
        for (float x = -4; x <= 4; x += 2) {
            Line(x, -2, x, 2);
        }
        break;
    case CeilingRegister: Rect(-6, -6, 6, 6); Line(-6, -6, 6, 6); Line(6, -6, -6, 6); break;
    case AirReturn:
        Rect(-10, -6, 10, 6);
        for (float y = -4; y <= 4; y += 2) {
            Line(-8, y, 8, y);
        }
        break;
    case Furnace: LabelledBoxMark("F", 24, 30, false); break;
    case AirConditioner: LabelledBoxMark("AC", 30, 30, false); Circle(0, 0, 12); break;
    case HeatPump: LabelledBoxMark("HP", 30, 30, false); Circle(0, 0, 12); break;
    case BaseboardHeater: {
        Rect(-24, 0, 24, 4);
        std::vector<Pt> zigzag;
        for (int i = 0; i <= 12; ++i) {
            // Thirteen points from x -22 to 22, alternating between y 1 and 3 so that the line
            // stays inside the 4 inch deep box. The product with 44.0f is formed first, which
            // keeps the division by 12 from being done in whole numbers.
            zigzag.push_back({-22 + i * 44.0f / 12, (i % 2) ? 3.0f : 1.0f});
        }
        Path(zigzag, false);
        break;
    }
    case RecessedUpLight: Rect(-6, -6, 6, 6); Circle(0, 0, 4); Path({{-2, 1}, {0, -3}, {2, 1}}, false); break;
    case LandscapeLightUp:
        Circle(0, 0, 4);
        // The arrow for light going up points to smaller y, which is up on the screen; the marks
        // for light going down use the same arrow turned over.
        Path({{-2, 1}, {0, -3}, {2, 1}}, false);
        Line(0, -3, 0, 3);
        break;
    case LandscapeLightDown:
        Circle(0, 0, 4);
        Path({{-2, -1}, {0, 3}, {2, -1}}, false);
        Line(0, -3, 0, 3);
        break;
    case PathLight: Circle(0, 0, 4); Circle(0, 0, 1.5f); Text("P", 0, 8, 3); break;
    case PointLightUp: Circle(0, 0, 2); Path({{-2, -3}, {0, -6}, {2, -3}}, false); break;
    case PointLightDown: Circle(0, 0, 2); Path({{-2, 3}, {0, 6}, {2, 3}}, false); break;
    case PointLight:
        Circle(0, 0, 2);
        for (int i = 0; i < 8; ++i) {
            const double a = kPi / 4 * i;
            const float c = (float)std::cos(a), s = (float)std::sin(a);
            Line(3 * c, 3 * s, 5 * c, 5 * s);
        }
        break;
    case FlatScreenTelevision: LabelledBoxMark("TV", 44, 4, false); break;
    case VideoProjector: LabelledBoxMark("", 14, 10, false); Circle(0, -6, 2); break;
    case SatelliteDish: Ellipse(0, 0, 12, 12); Ellipse(0, 0, 3, 3); Line(0, 0, 9, -9); break;
    case SatelliteReceiver: LabelledBoxMark("SR", 16, 10, false); break;
    case CeilingSpeaker: Circle(0, 0, 5); Circle(0, 0, 3); Text("S", 0, 9, 3); break;
    case FloorSpeaker: Rect(-5, -6, 5, 6); Circle(0, -2, 3); Circle(0, 4, 1.5f); break;
    case DomeCamera: Circle(0, 0, 5); Circle(0, 0, 2.5f); Text("C", 0, 9, 3); break;
    case GlassBreakDetectorCeiling: Hexagon(0, 0, 6); Text("GB", 0, 0, 3.5f); break;
    case PhotoBeam:
        LabelledBoxMark("PB", 10, 6, false);
        // Starts at x 5, the right edge of the box that is 10 wide, so a change of the box width
        // has to be followed here.
        Line(5, 0, 14, 0);
        Path({{11, -2}, {14, 0}, {11, 2}}, false);
        break;
    case HeatDetector: RoundMark("HD", 6); break;
    case AccessKeypadPedestal: LabelledBoxMark("K", 10, 10, false); break;
    case NetworkRouter: LabelledBoxMark("R", 10, 6, false); break;
    case PhotoCell: RoundMark("PC", 5); break;
    case BackupGenerator: LabelledBoxMark("GEN", 36, 24, false); break;
    case FreezeDetector: RoundMark("FD", 5); break;
    case RainSensor: RoundMark("RS", 5); break;
    case BatteryPowerSupply: LabelledBoxMark("UPS", 16, 10, false); break;
    case IrrigationZone: RoundMark("Z", 6); break;
    case IrrigationBackflowValve: LabelledBoxMark("BF", 12, 8, false); break;
    case WallSpeaker: LabelledBoxMark("S", 10, 4, true); break;
    case SecurityCamera:
        Rect(-3, 0, 3, 2);
        Rect(-3, 2, 3, 9);
        Triangle(0, 11, 2);
        break;
    case SecurityContact: LabelledBoxMark("C", 6, 3, true); break;
    case MotionDetector: Line(0, 0, 0, 2); Circle(0, 6, 4); Text("M", 0, 6, 3); break;
    case GlassBreakDetectorWall: Line(0, 0, 0, 2); Hexagon(0, 7, 5); Text("GB", 0, 7, 3); break;
    case SecurityKeypad: LabelledBoxMark("K", 8, 4, true); break;
    case SecurityControlPanel: LabelledBoxMark("CP", 14, 4, true); break;
    case AccessKeypadWall: LabelledBoxMark("AK", 8, 4, true); break;
    case TouchPanel: LabelledBoxMark("TP", 10, 4, true); break;
    case BackupGeneratorPanel: LabelledBoxMark("GP", 16, 4, true); break;
    case CircuitPanel: LabelledBoxMark("EP", 16, 4, true); break;
    case Intercom: LabelledBoxMark("IC", 8, 4, true); break;
    case Cat5Outlet: Line(0, 0, 0, 2); Triangle(0, 6, 4); Text("5", 0, 14, 4); break;
    case Cat6Outlet: Line(0, 0, 0, 2); Triangle(0, 6, 4); Text("6", 0, 14, 4); break;
    case IrrigationControlPanel: LabelledBoxMark("IRR", 14, 4, true); break;
    default: break;
    }
}

// Adds the model parts of one code to g_parts, which again must be empty on entry. Wall devices
// have their back at y 0, and devices on a ceiling hang from height 0 into negative heights. No
// colour is set at the top, so each case has to set one before its first shape or it takes over
// the last colour used.
void Draw3D(int16_t code) {
    using namespace SymbolCode;
    switch (code) {
    case Receptacle110v:
    case ReceptacleGfi:
    case ReceptacleSwitched:
    case ReceptacleWeatherproof:
    case Receptacle220v:
        PlateModel(3.0f, 4.5f, true, false);
        if (code == ReceptacleWeatherproof) {
            Colour(180, 180, 176);
            // The cover begins on the face of the plate at y 0.3 and is larger than the plate, 4
            // by 5 inches against 3 by 4.5, so it hides the plate from the front.
            Box(-2, 0.3f, 0, 2, 1.6f, 5);
        }
        break;
    case ReceptacleFloor:
    case Receptacle220vFloor:
        Colour(176, 140, 80);
        Box(-2.5f, -2.5f, 0, 2.5f, 2.5f, 0.3f);
        Colour(220, 220, 214);
        Box(-0.8f, -1.8f, 0.3f, 0.8f, -0.4f, 0.5f);
        Box(-0.8f, 0.4f, 0.3f, 0.8f, 1.8f, 0.5f);
        break;
    case ReceptacleCeiling:
    case Receptacle220vCeiling:
        Colour(240, 240, 236);
        Cylinder(0, 0, 2.5f, -0.4f, 0);
        break;
    case Switch:
    case Switch3Way:
    case Switch4Way:
    case Switch5Way:
    case SwitchWeatherproof:
        PlateModel(3.0f, 4.5f, false, true);
        break;
    case SwitchDimmer:
        PlateModel(3.0f, 4.5f, false, false);
        Colour(200, 200, 196);
        Box(-0.6f, 0.3f, 1.0f, 0.6f, 0.8f, 3.5f);
        break;
    case GangSwitch2:
    case GangSwitch3:
    case GangSwitch4:
    case GangSwitch5: {
        const int gangs = code == GangSwitch2 ? 2 : code == GangSwitch3 ? 3 : code == GangSwitch4 ? 4 : 5;
        // The plate grows with the pitch of the toggles: two gangs give 4.6 inches, five give 10.
        // The outermost toggles of five end at x 3.85 and so stay well inside the plate's edge at
        // 5.
        const float width = 1.0f + 1.8f * gangs;
        Colour(240, 240, 236);
        Box(-width / 2, 0, 0, width / 2, 0.3f, 4.5f);
        Colour(220, 220, 214);
        for (int i = 0; i < gangs; ++i) {
            const float x = (i - (gangs - 1) / 2.0f) * 1.8f;
            Box(x - 0.25f, 0.3f, 1.8f, x + 0.25f, 0.9f, 2.7f);
        }
        break;
    }
    case FixtureLight:
        Colour(240, 240, 230);
        Frustum(0, 0, 3, 7, 0, -4);
        Colour(90, 90, 90);
        Cylinder(0, 0, 3, -0.5f, 0);
        break;
    case RecessedLight:
    case RecessedUpLight:
        Colour(250, 250, 245);
        Cylinder(0, 0, 3.5f, -0.2f, 0);
        break;
    case HeatVentLight:
    case VentLight:
        Colour(245, 245, 245);
        Box(-6, -6, -0.4f, 6, 6, 0);
        Colour(250, 250, 220);
        // Hangs directly under the housing, whose underside is at -0.4.
        Cylinder(0, 0, 3, -0.8f, -0.4f);
        break;
    case FloodLight:
        Colour(80, 80, 80);
        Box(-2, 0, 0, 2, 1, 3);
        Colour(200, 200, 200);
        Frustum(-2.5f, 3, 1.5f, 2.5f, 0, 3);
        Frustum(2.5f, 3, 1.5f, 2.5f, 0, 3);
        break;
    case CableOutlet:
    case PhoneOutlet:
    case Cat5Outlet:
    case Cat6Outlet:
        PlateModel(3.0f, 4.5f, false, false);
        Colour(60, 60, 60);
        Cylinder(0, 0.5f, 0.4f, 2.0f, 2.5f);
        break;
    case SmokeDetector:
    case HeatDetector:
    case FreezeDetector:
        Colour(245, 245, 240);
        // The smoke detector is a wall device, so its centre is moved out by its own radius of 2.8
        // and its back just touches the wall. The other two stay centred on the origin.
        Frustum(0, code == SmokeDetector ? 2.8f : 0, 2.8f, 2.2f, 0, 1.5f);
        break;
    case Thermostat:
        Colour(235, 235, 230);
        Box(-2.5f, 0, 0, 2.5f, 1.2f, 3.5f);
        Colour(120, 160, 200);
        Box(-1.5f, 1.2f, 1.5f, 1.5f, 1.3f, 3.0f);
        break;
    case CeilingFan:
        Colour(230, 230, 225);
        Cylinder(0, 0, 0.6f, -10, 0);
        // The motor hangs on the rod, from -10 down to -13. The blades begin at 4 inches from the
        // axis, the motor's radius, and lie within its height.
        Cylinder(0, 0, 4, -13, -10);
        Colour(150, 110, 70);
        Box(4, -2.5f, -11.8f, 26, 2.5f, -11.4f);
        Box(-26, -2.5f, -11.8f, -4, 2.5f, -11.4f);
        Box(-2.5f, 4, -11.8f, 2.5f, 26, -11.4f);
        Box(-2.5f, -26, -11.8f, 2.5f, -4, -11.4f);
        break;
    case Toilet:
        Colour(250, 250, 250);
        Box(-9, 0, 16, 9, 8, 30);
        // The bowl reaches from y 8 to 28, so it meets the front of the tank at y 8. The second
        // prism is the seat, 1 inch larger all round and resting on top of the bowl at height 15.
        Prism(0, 18, 7, 10, 0, 15);
        Prism(0, 18, 8, 11, 15, 16);
        break;
    case SingleSink:
    case DoubleSink:
    case TripleSink:
    case Sink:
        Colour(200, 180, 150);
        // One cabinet, top and tap serve all four sink codes; the number of basins shows only in
        // the plan drawing. The top starts at 34, where the cabinet ends, and the tap at 36.
        Box(-17, 0, 0, 17, 22, 34);
        Colour(235, 230, 220);
        Box(-18, 0, 34, 18, 24, 36);
        Colour(200, 200, 205);
        Box(-1, 1, 36, 1, 6, 44);
        break;
    case BathTub:
        Colour(250, 250, 250);
        Box(-30, 0, 0, 30, 30, 18);
        break;
    case SpaTub:
        Colour(250, 250, 250);
        Box(-30, 0, 0, 30, 42, 20);
        break;
    case Shower:
        Colour(240, 240, 240);
        Box(-24, 0, 0, 24, 36, 4);
        Colour(200, 220, 230);
        // Two thin panes stand on the tray, from height 4 to 78: one along the front and one along
        // the left side. The back, at the wall, and the right side get no pane.
        Box(-24, 35.6f, 4, 24, 36, 78);
        Box(-24, 0, 4, -23.6f, 36, 78);
        break;
    case WaterHeater:
        Colour(235, 235, 230);
        Cylinder(0, 0, 11, 0, 60);
        Colour(170, 170, 170);
        Cylinder(0, 0, 1.5f, 60, 66);
        break;
    case HoseBib:
    case GasBib:
        Colour(code == HoseBib ? 184 : 220, code == HoseBib ? 115 : 190, code == HoseBib ? 51 : 40);
        Cylinder(0, 2, 0.6f, 0, 4);
        Box(-1.5f, 3, 3, 1.5f, 4, 4);
        break;
    case FloorDrain:
        Colour(190, 190, 190);
        Cylinder(0, 0, 2.5f, 0, 0.1f);
        break;
    case FloorRegister:
        Colour(180, 180, 175);
        Box(-6, -3, 0, 6, 3, 0.3f);
        break;
    case CeilingRegister:
    case AirReturn:
        Colour(245, 245, 245);
        // Half widths of 10 and 6 match the plan outlines of the two codes, so the drawing and the
        // model cover the same area.
        Box(code == AirReturn ? -10 : -6, -6, -0.3f, code == AirReturn ? 10 : 6, 6, 0);
        break;
    case Furnace:
        Colour(200, 200, 195);
        Box(-12, -15, 0, 12, 15, 48);
        break;
    case AirConditioner:
    case HeatPump:
        Colour(210, 210, 205);
        Box(-15, -15, 0, 15, 15, 30);
        Colour(60, 60, 60);
        Cylinder(0, 0, 11, 30, 31);
        break;
    case BaseboardHeater:
        Colour(240, 240, 236);
        Box(-24, 0, 0, 24, 3, 8);
        break;
    case LandscapeLightUp:
    case LandscapeLightDown:
        Colour(60, 70, 60);
        // The post ends where the head begins: at 6 for the light shining up, whose head runs to
        // 9, and at 3 for the one shining down, whose head runs to 6. Changing the post height
        // means changing both ends of the head.
        Cylinder(0, 0, 0.5f, 0, code == LandscapeLightUp ? 6 : 3);
        Frustum(0, 0, 1.5f, 2.5f, code == LandscapeLightUp ? 6 : 3, code == LandscapeLightUp ? 9 : 6);
        break;
    case PathLight:
        Colour(60, 60, 60);
        Cylinder(0, 0, 0.6f, 0, 18);
        Colour(240, 230, 180);
        Frustum(0, 0, 4, 1, 18, 22);
        break;
    case PointLightUp:
    case PointLightDown:
    case PointLight:
        Colour(255, 250, 220);
        // The light pointing down hangs from height 0 to -1; the other two stand from 0 to 1.
        Cylinder(0, 0, 1, code == PointLightDown ? -1.0f : 0.0f, code == PointLightDown ? 0.0f : 1.0f);
        break;
    case FlatScreenTelevision:
        Colour(30, 30, 30);
        Box(-22, -1.5f, 10, 22, 1.5f, 36);
        Box(-6, -4, 0, 6, 4, 1);
        Box(-1, -1, 1, 1, 1, 10);
        break;
    case VideoProjector:
        Colour(230, 230, 230);
        Box(-7, -5, -5, 7, 5, 0);
        Colour(50, 50, 60);
        Cylinder(0, -5.5f, 1.5f, -3.5f, -1.5f);
        break;
    case SatelliteDish:
        Colour(220, 220, 220);
        Cylinder(0, 0, 1, 0, 24);
        Frustum(0, 0, 3, 12, 24, 30);
        break;
    case SatelliteReceiver:
    case NetworkRouter:
    case BatteryPowerSupply:
        Colour(40, 40, 40);
        // Three sizes in one call: the router is 10 wide, 10 deep and 3 high, the receiver 16
        // wide, 10 deep and 3 high, and the power supply 16 wide, 13 deep and 10 high.
        Box(code == NetworkRouter ? -5 : -8, -5, 0, code == NetworkRouter ? 5 : 8,
            code == BatteryPowerSupply ? 8 : 5, code == BatteryPowerSupply ? 10 : 3);
        break;
    case CeilingSpeaker:
        Colour(245, 245, 245);
        Cylinder(0, 0, 4, -0.3f, 0);
        break;
    case FloorSpeaker:
        Colour(80, 55, 35);
        Box(-5, -6, 0, 5, 6, 36);
        break;
    case DomeCamera:
        Colour(240, 240, 240);
        Cylinder(0, 0, 3, -0.5f, 0);
        Colour(40, 40, 50);
        Frustum(0, 0, 2.5f, 1, -0.5f, -3);
        break;
    case GlassBreakDetectorCeiling:
    case PhotoCell:
    case RainSensor:
        Colour(240, 240, 235);
        // The glass break detector hangs below height 0, while the photo cell and the rain sensor
        // stand on it.
        Cylinder(0, 0, 2, code == GlassBreakDetectorCeiling ? -1.0f : 0.0f,
                 code == GlassBreakDetectorCeiling ? 0.0f : 1.0f);
        break;
    case PhotoBeam:
        Colour(40, 40, 40);
        Box(-2, -1.5f, 0, 2, 1.5f, 4);
        break;
    case AccessKeypadPedestal:
        Colour(90, 90, 95);
        Cylinder(0, 0, 1.5f, 0, 40);
        Box(-3, -2, 40, 3, 2, 46);
        break;
    case BackupGenerator:
        Colour(180, 185, 175);
        Box(-18, -12, 0, 18, 12, 28);
        break;
    case IrrigationZone:
        Colour(40, 120, 60);
        Cylinder(0, 0, 3, 0, 2);
        break;
    case IrrigationBackflowValve:
        Colour(184, 115, 51);
        Cylinder(-4, 0, 0.7f, 0, 14);
        Cylinder(4, 0, 0.7f, 0, 14);
        Box(-5, -1.5f, 14, 5, 1.5f, 17);
        break;
    case WallSpeaker:
        Colour(245, 245, 245);
        Box(-5, 0, 0, 5, 0.5f, 7);
        break;
    case SecurityCamera:
        Colour(235, 235, 235);
        Box(-1, 0, 0, 1, 2, 2);
        Box(-2, 2, -1, 2, 9, 2.5f);
        break;
    case SecurityContact:
        Colour(245, 245, 245);
        Box(-1.5f, 0, 0, 1.5f, 0.6f, 1);
        break;
    case MotionDetector:
    case GlassBreakDetectorWall:
        Colour(245, 245, 240);
        Box(-1.5f, 0, 0, 1.5f, 1.5f, 3.5f);
        break;
    case SecurityKeypad:
    case AccessKeypadWall:
    case Intercom:
    case TouchPanel:
        Colour(235, 235, 230);
        Box(-3, 0, 0, 3, 1, 5);
        Colour(60, 80, 100);
        Box(-2, 1, 2, 2, 1.1f, 4.5f);
        break;
    case SecurityControlPanel:
    case BackupGeneratorPanel:
    case CircuitPanel:
    case IrrigationControlPanel:
        Colour(200, 200, 200);
        // The panels differ in height alone: 30 inches for the circuit panel, 12 for the others.
        Box(-7, 0, 0, 7, 4, code == CircuitPanel ? 30 : 12);
        break;
    default:
        break;
    }
}

void FreeParts() {
    for (PlanObject* part : g_parts) {
        FreePlanObject(part);
    }
    // The pointers are dead after the loop, so the list has to be emptied before the next symbol
    // is drawn; otherwise they would be written and freed again.
    g_parts.clear();
}

// Passed as a callback without arguments, which is why the parts come from g_parts and not from a
// parameter. The order of the calls is the layout of the file: version, settings, the parts, then
// the end tag. With no parts the file still gets the other three.
void WriteSymbolContent() {
    WriteFileVersionHeader();
    WriteDesignSettingsBlock();
    for (PlanObject* part : g_parts) {
        WriteObjectTree(part);
    }
    StreamWriteInt16(kFloorsEndTag);
}

// Writes the parts gathered so far to one file and then empties g_parts, whether or not the
// writing worked. A failure therefore cannot carry parts over into the next file, but the caller
// cannot try the same parts again either.
bool WriteSymbolFile(const char* folder, const char* name) {
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\%s", folder, name);
    // Set before the write starts, because the callback produces its output during the next call.
    g_Stream.WriteVersion = kCurrentStreamVersion;
    const bool written = WriteStreamToFileSafely(path, WriteSymbolContent);
    if (!written) {
        fprintf(stderr, "cannot write %s\n", path);
    }
    FreeParts();
    return written;
}

bool MakeFolder(const char* path) {
    // A folder that is already there counts as success, so the tool can be run again on the same
    // output. Only the last part of the path is created; the parent must exist.
    return CreateDirectoryA(path, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_symbol_files <output folder>\n");
        return 2;
    }
    // The writers work on the current design: a bare one with its settings and one floor.
    auto* doc = AllocRecordOf<Document>("Document");
    // The design gets its settings before it becomes the current one, and it becomes current
    // before AppendFloor, which is given the floor but no design.
    doc->settings = CreateDesignSettings();
    g_App.currentDocument = doc;
    AppendFloor(CreateLayer(kFirstFloorName, 1, 1, nullptr));

    char objects[MAX_PATH], folder2D[MAX_PATH], folder3D[MAX_PATH];
    snprintf(objects, sizeof objects, "%s\\OBJECTS", argv[1]);
    snprintf(folder2D, sizeof folder2D, "%s\\SYMBOL2D", objects);
    snprintf(folder3D, sizeof folder3D, "%s\\SYMBOL3D", objects);
    // Parents come before children, since MakeFolder creates one level at a time, and the first
    // failure skips the rest. The parent of the output folder itself must already exist.
    if (!MakeFolder(argv[1]) || !MakeFolder(objects) || !MakeFolder(folder2D) || !MakeFolder(folder3D)) {
        fprintf(stderr, "cannot make the folders under %s\n", argv[1]);
        return 1;
    }
    // Errors are counted and the loop goes on, so one run reports all the codes with trouble. A
    // single code can add up to four: an empty drawing, an empty model and two failed writes.
    int failures = 0;
    for (int i = 0; i < kSymbolFileCount; ++i) {
        const SymbolFiles& entry = kSymbolFiles[i];
        Draw2D(entry.code);
        // Must be tested before the write, which empties the list. An empty drawing is counted but
        // its file is written all the same.
        if (g_parts.empty()) {
            fprintf(stderr, "no drawing for symbol code %d\n", entry.code);
            ++failures;
        }
        // Has to come before Draw3D: it frees the plan parts, which would otherwise be written
        // into the model file as well.
        failures += WriteSymbolFile(folder2D, entry.file2D) ? 0 : 1;
        Draw3D(entry.code);
        if (g_parts.empty()) {
            fprintf(stderr, "no model for symbol code %d\n", entry.code);
            ++failures;
        }
        failures += WriteSymbolFile(folder3D, entry.file3D) ? 0 : 1;
    }
    // Turns the count into a plain 0 or 1, so a build step can test the exit status whatever the
    // number of failures; 2 is kept for wrong usage.
    return failures == 0 ? 0 : 1;
}
