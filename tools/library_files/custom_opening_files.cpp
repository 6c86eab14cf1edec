// Custom doors, windows and skylights as library templates.
#include "custom_opening_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/part_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/design_files.h"
#include "object_preview.h"
#include "texture_canvas.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// One part of a custom file: (x, up) corners in inches, x across the opening from its middle and
// up from its sill.
struct FilePart {
    int16_t kind;
    // Slabs and outlines close from the last corner back to the first, so the first is not
    // repeated; a line stays open.
    std::vector<std::pair<float, float>> corners;
    float depth = 0.0f;        // slabs: how far the slab stands out (inches)
    int32_t surface = 0;       // slabs: kPlainSlabSurfaceType for an untextured white slab
    float lineWidth = 1.0f;    // lines: the width of the drawn line (inches)
};

struct CustomOpening {
    const char* folder;        // below the shared data folder
    const char* file;
    const char* name;
    std::vector<FilePart> parts;
};

using Corners = std::vector<std::pair<float, float>>;

Corners Rectangle(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// `count` points of the arc about (cx, cy) of radius r from `from` to `to` degrees.
Corners Arc(float cx, float cy, float r, float from, float to, int count) {
    Corners points;
    // Both ends are included, hence the division by count - 1, which needs a count of at least 2.
    // 13 points from 0 to 180 lie 15 degrees apart.
    for (int i = 0; i < count; i++) {
        const float a = (from + (to - from) * (float)i / (float)(count - 1)) * kPi / 180.0f;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// An opening w wide whose head is a half circle springing from `spring` up.
Corners ArchedTop(float w, float spring, int count) {
    // The two feet come first and the arc runs on from the right, so the corners go round one way.
    // With `spring` 0 the arc's ends fall on the feet; Inside and DistanceToSegment cope with such
    // zero-length edges.
    Corners points = {{-w / 2, 0}, {w / 2, 0}};
    for (const auto& p : Arc(0, spring, w / 2, 0, 180, count)) {
        points.push_back(p);
    }
    return points;
}

Corners Circle(float cx, float cy, float r) {
    // Stops at 350: 36 points are 10 degrees apart, and the closing edge covers the last 10
    // without a doubled point.
    return Arc(cx, cy, r, 0, 350, 36);
}

FilePart Outline(Corners corners) {
    return {ObjectKind::OutlinePart, std::move(corners)};
}
FilePart Slab(Corners corners, float depth, int32_t surface = 0) {
    return {ObjectKind::PanelPart, std::move(corners), depth, surface};
}
FilePart Glass(Corners corners, float depth) {
    // The same kind as any other slab; only the surface value tells glass apart, here and in
    // Preview.
    return Slab(std::move(corners), depth, kPlainSlabSurfaceType);
}
FilePart Line(Corners corners, float width) {
    FilePart part{ObjectKind::BarPart, std::move(corners)};
    part.lineWidth = width;
    return part;
}

// The raised panels of a six-panel door 36 by 80: two short ones at the top, four tall below.
std::vector<FilePart> SixPanelDoor() {
    // The full slab must precede the panels or it would paint over them in the preview. The panels
    // are 2 deep against its 1.75, so they stand out a quarter inch.
    std::vector<FilePart> parts = {Outline(Rectangle(-18, 0, 18, 80)), Slab(Rectangle(-18, 0, 18, 80), 1.75f)};
    for (float x : {-14.0f, 2.0f}) {
        parts.push_back(Slab(Rectangle(x, 62, x + 12, 75), 2.0f));
        parts.push_back(Slab(Rectangle(x, 34, x + 12, 58), 2.0f));
        parts.push_back(Slab(Rectangle(x, 6, x + 12, 30), 2.0f));
    }
    return parts;
}

// An arched entry door with a glazed head.
std::vector<FilePart> ArchedGlassDoor() {
    // The outer head peaks at 62 + 18 = 80 and the glass at 62 + 13 = 75, where the upright bar
    // ends.
    return {Outline(ArchedTop(36, 62, 13)), Slab(ArchedTop(36, 62, 13), 1.75f),
            Glass(ArchedTop(26, 62, 13), 1.0f), Line({{-13, 62}, {13, 62}}, 1.5f), Line({{0, 62}, {0, 75}}, 1.5f)};
}

// A round window 24 across on a 36 in. sill height, glazed, with crossing muntins.
std::vector<FilePart> RoundWindow() {
    // Centred 12 up, so the circle touches the sill line at 0. The glass radius of 10 leaves a 2
    // in. frame, and the muntins span exactly the glass.
    return {Outline(Circle(0, 12, 12)), Slab(Circle(0, 12, 12), 2.0f), Glass(Circle(0, 12, 10), 1.0f),
            Line({{-10, 12}, {10, 12}}, 1.0f), Line({{0, 2}, {0, 22}}, 1.0f)};
}

// A half-round transom 48 wide with three sunburst muntins.
std::vector<FilePart> HalfRoundWindow() {
    std::vector<FilePart> parts = {Outline(ArchedTop(48, 0, 19)), Slab(ArchedTop(48, 0, 19), 2.0f),
                                   Glass(ArchedTop(44, 0, 19), 1.0f)};
    for (float a : {45.0f, 90.0f, 135.0f}) {
        parts.push_back(Line({{0, 0}, {22 * std::cos(a * kPi / 180), 22 * std::sin(a * kPi / 180)}}, 1.0f));
    }
    return parts;
}

// A round skylight 30 across with a frame ring and a clear dome.
std::vector<FilePart> RoundSkylight() {
    // Skylights are centred on the origin in both directions instead of standing on 0.
    return {Outline(Circle(0, 0, 15)), Slab(Circle(0, 0, 15), 3.0f), Glass(Circle(0, 0, 13), 1.0f)};
}

// A square skylight split by a bar into two lights.
std::vector<FilePart> TwinSkylight() {
    return {Outline(Rectangle(-15, -15, 15, 15)), Slab(Rectangle(-15, -15, 15, 15), 3.0f),
            Glass(Rectangle(-13, -13, 13, 13), 1.0f), Line({{0, -13}, {0, 13}}, 2.0f)};
}

// Each folder must have exactly three levels, because WriteCustomOpenings creates just those
// three.
std::vector<CustomOpening> CustomOpenings() {
    return {
        {"Components\\Doors\\Exterior", "Six_Panel_Entry", "Six-Panel Entry Door", SixPanelDoor()},
        {"Components\\Doors\\Exterior", "Arched_Glass_Entry", "Arched Glass Entry Door", ArchedGlassDoor()},
        {"Components\\Windows\\Specialty", "Round_Window", "Round Window", RoundWindow()},
        {"Components\\Windows\\Specialty", "Half_Round_Transom", "Half-Round Transom", HalfRoundWindow()},
        {"Components\\Windows\\Specialty", "Round_Skylight", "Round Skylight", RoundSkylight()},
        {"Components\\Windows\\Specialty", "Twin_Skylight", "Twin Skylight", TwinSkylight()},
    };
}

float Units(float inches) {
    return PlanUnitsToDisplay(inches, CurrentDesignSettings(), false);
}

PlanObject* BuildPart(const FilePart& part, Layer* floor) {
    // Only a bar is an open path, and only a bar has a line width of its own.
    const bool closed = part.kind != ObjectKind::BarPart;
    PlanObject* obj = CreatePlanObject(part.kind, closed, 1, nullptr, nullptr, part.kind == ObjectKind::BarPart
                                                                                   ? Units(part.lineWidth)
                                                                                   : 1.0f,
                                       kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!obj) {
        return nullptr;
    }
    for (const auto& c : part.corners) {
        // Up is negated: a corner 80 in. above the sill is stored at minus 80 in., converted to
        // the design's units.
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, Units(c.first), -Units(c.second), 0.0f, nullptr, nullptr, obj),
                        obj);
    }
    obj->Params[0] = Units(part.depth);
    obj->IntParams[0] = part.surface;
    UpdateObjectBoundsAll(obj);
    AddObjectToLayer(obj, floor);
    return obj;
}

bool Inside(const Corners& polygon, float x, float y) {
    bool inside = false;
    // `j` trails `i` and starts at the last corner, so the closing edge is tested too. An empty
    // polygon skips the loop and gives false.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& a = polygon[i];
        const auto& b = polygon[j];
        // Counts the edges crossed to the right of the point; an odd count means inside. The
        // uneven comparison counts a shared corner once and skips level edges, which would
        // otherwise divide by zero.
        if ((a.second > y) != (b.second > y) &&
            x < a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second)) {
            inside = !inside;
        }
    }
    return inside;
}

float DistanceToSegment(float x, float y, const std::pair<float, float>& a, const std::pair<float, float>& b) {
    const float dx = b.first - a.first, dy = b.second - a.second;
    const float length2 = dx * dx + dy * dy;
    // A zero-length segment takes t = 0, the distance to its one point. The clamp below keeps to
    // the segment: from (13, 4) to the segment (0, 0)-(10, 0), t drops from 1.3 to 1 and the
    // distance is 5.
    float t = length2 > 0 ? ((x - a.first) * dx + (y - a.second) * dy) / length2 : 0.0f;
    t = std::max(0.0f, std::min(1.0f, t));
    return std::hypot(x - (a.first + t * dx), y - (a.second + t * dy));
}

// The parts seen from the front on a light ground: slabs in wood tones, deeper ones lighter,
// glass pale blue, lines dark, the outline drawn round.
std::vector<Rgb> Preview(const CustomOpening& opening) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const FilePart& part : opening.parts) {
        for (const auto& c : part.corners) {
            x0 = std::min(x0, c.first), x1 = std::max(x1, c.first);
            y0 = std::min(y0, c.second), y1 = std::max(y1, c.second);
        }
    }
    const float margin = 8.0f;
    // One scale for both directions, set by the larger extent, keeps the proportions; a 36 by 80
    // door is fitted by its 80.
    const float scale = (kPreviewSide - 2 * margin) / std::max(x1 - x0, y1 - y0);
    // The signs differ because picture rows run down while y runs up.
    const float ox = kPreviewSide / 2.0f - scale * (x0 + x1) / 2, oy = kPreviewSide / 2.0f + scale * (y0 + y1) / 2;
    std::vector<Rgb> pixels((size_t)kPreviewSide * kPreviewSide, Rgb{236, 238, 240});
    float deepest = 0.0f;
    for (const FilePart& part : opening.parts) {
        deepest = std::max(deepest, part.depth);
    }
    for (int py = 0; py < kPreviewSide; py++) {
        for (int px = 0; px < kPreviewSide; px++) {
            const float x = ((float)px + 0.5f - ox) / scale, y = (oy - (float)py - 0.5f) / scale;
            Rgb& pixel = pixels[(size_t)py * kPreviewSide + px];
            for (const FilePart& part : opening.parts) {
                if (part.kind == ObjectKind::PanelPart && Inside(part.corners, x, y)) {
                    // On the six-panel door the base slab gets 0.8 + 0.2 * 1.75 / 2 = 0.975 and
                    // the raised panels 1.
                    const float shade = 0.8f + 0.2f * (deepest > 0 ? part.depth / deepest : 1.0f);
                    pixel = part.surface == kPlainSlabSurfaceType ? Rgb{186, 214, 236}
                                                                  : Scale(Rgb{150, 104, 62}, shade);
                }
            }
            // A second pass, so lines and outlines stay on top of the slabs wherever they stand in
            // the list.
            for (const FilePart& part : opening.parts) {
                const bool line = part.kind == ObjectKind::BarPart;
                const bool edge = part.kind == ObjectKind::OutlinePart;
                // An outline of n corners has n edges, the last wrapping to corner 0; a line has n
                // - 1. Slabs fail the condition at once.
                for (size_t i = 0; (line || edge) && i + (line ? 1 : 0) < part.corners.size(); i++) {
                    const auto& a = part.corners[i];
                    const auto& b = part.corners[(i + 1) % part.corners.size()];
                    // Dividing by the scale turns pixels into inches. The floor of 0.6 pixel keeps
                    // a thin line from slipping between pixel centres.
                    const float reach = line ? std::max(part.lineWidth / 2, 0.6f / scale) : 1.0f / scale;
                    if (DistanceToSegment(x, y, a, b) <= reach) {
                        pixel = line ? Rgb{90, 62, 38} : Rgb{40, 40, 44};
                    }
                }
            }
        }
    }
    return pixels;
}

} // namespace

bool WriteCustomOpenings(const std::string& shared, Layer* floor) {
    bool ok = true;
    for (const CustomOpening& opening : CustomOpenings()) {
        const std::string folder = shared + "\\" + opening.folder;
        const std::string stem = folder + "\\" + opening.file;
        // CreateDirectoryA makes one level at a time, so the parents come first and the shared
        // folder must exist already. The results are ignored because a folder that is already
        // there also counts as a failure.
        CreateDirectoryA((shared + "\\Components").c_str(), nullptr);
        CreateDirectoryA(folder.substr(0, folder.rfind('\\')).c_str(), nullptr);
        CreateDirectoryA(folder.c_str(), nullptr);
        for (const FilePart& part : opening.parts) {
            BuildPart(part, floor);
        }
        if (!SaveDesignFile((stem + ".QTF").c_str())) {
            fprintf(stderr, "make_library_files: %s.QTF could not be written\n", stem.c_str());
            ok = false;
        }
        // Done even when the save failed; otherwise the next template would also hold this
        // opening's parts.
        FreeLayerObjects(floor);
        const std::string info = std::string("[Description]\r\nAttachmentName=") + opening.name + "\r\n";
        // The write stands left of `&& ok` so that it still runs after an earlier failure.
        ok = WriteBytes(stem + ".qti", std::vector<uint8_t>(info.begin(), info.end())) && ok;
        ok = WriteBytes(stem + ".QPV", TrueColourBitmapFile(kPreviewSide, kPreviewSide, Preview(opening))) && ok;
    }
    return ok;
}
