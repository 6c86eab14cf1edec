// The templates' groupings of library objects and the 2D symbols' plan drawings.
#include "plan_layouts.h"

#include <cmath>
#include <map>

namespace {

constexpr float kPi = 3.14159265f;

constexpr Colour kInk = {0, 0, 0};
constexpr Colour kPaper = {255, 255, 255};
constexpr Colour kLightGrey = {214, 214, 214};
constexpr Colour kMidGrey = {150, 150, 150};
constexpr Colour kGlassGrey = {120, 136, 148};
constexpr Colour kCarBody = {236, 226, 214};
constexpr Colour kLeafGreen = {132, 178, 96};
constexpr Colour kDarkGreen = {64, 118, 72};
constexpr Colour kPalmGreen = {104, 160, 84};
constexpr Colour kTrunk = {120, 84, 56};
constexpr Colour kSkin = {226, 186, 150};
constexpr Colour kShirtBlue = {96, 128, 178};
constexpr Colour kShirtRed = {186, 92, 84};

// The rows of the templates library: each grouping with its objects. Chairs at a table face it;
// fixtures and appliances stand with their backs on the grouping's back wall (plan y up).
const std::vector<TemplateLayout>& Layouts() {
    // Each placement holds an object's file name, its x and y in inches and its turn in degrees.
    // At turn 0 the object's front looks toward +y, so a chair at y = -28 faces the table; the one
    // at y = 28 needs 180, and the one at x = -46 needs -90 to look toward +x. A name must match a
    // model's `file` exactly, or PlacedModel returns an empty model for it.
    static const std::vector<TemplateLayout> layouts = {
        {"Dining", "DiningSetForSix", "Dining Set for Six", "Oak table, 72 x 40 in., with six ladder-back chairs",
         "dining set table chairs dining room",
         {{"DiningTable", 0, 0, 0},
          {"DiningChair", -18, -28, 0}, {"DiningChair", 18, -28, 0},
          {"DiningChair", -18, 28, 180}, {"DiningChair", 18, 28, 180},
          {"DiningChair", -46, 0, -90}, {"DiningChair", 46, 0, 90}}},
        {"Dining", "RoundDiningSet", "Round Dining Set", "Cherry pedestal table, 48 in., with four chairs",
         "dining set round table chairs breakfast nook",
         {{"RoundTable", 0, 0, 0},
          {"DiningChair", 0, -32, 0}, {"DiningChair", 0, 32, 180},
          {"DiningChair", -32, 0, -90}, {"DiningChair", 32, 0, 90}}},
        {"Bedrooms", "MasterBedroom", "Master Bedroom", "King bed between two nightstands, dresser facing it",
         "bedroom master suite king bed nightstands dresser",
         {{"KingBed", 0, 0, 0},
          {"Nightstand", -56, -31, 0}, {"Nightstand", 56, -31, 0},
          {"Dresser", 0, 100, 180}}},
        {"Bedrooms", "GuestBedroom", "Guest Bedroom", "Queen bed with nightstands and a chest of drawers",
         "bedroom guest room queen bed nightstands chest",
         {{"QueenBed", 0, 0, 0},
          {"Nightstand", -48, -31, 0}, {"Nightstand", 48, -31, 0},
          {"ChestOfDrawers", 84, 50, 90}}},
        {"Bedrooms", "TwinBedroom", "Twin Bedroom", "Two twin beds with a shared nightstand",
         "bedroom kids room twin beds nightstand",
         {{"TwinBed", -36, 0, 0}, {"TwinBed", 36, 0, 0}, {"Nightstand", 0, -28, 0}}},
        {"Kitchens", "GalleyKitchen", "Galley Kitchen Appliances",
         "Refrigerator, range and dishwasher along one wall", "kitchen galley appliances refrigerator range",
         {{"FrenchDoorRefrigerator", -48, 0, 0}, {"ElectricRange", 0, -2, 0},
          {"Dishwasher", 36, -3, 0}, {"TrashCan", 62, -6, 0}}},
        {"Kitchens", "KitchenWithTable", "Kitchen with Breakfast Table",
         "Appliances along one wall and a round table for four", "kitchen breakfast table appliances",
         {{"SideBySideRefrigerator", -48, 0, 0}, {"ElectricRange", 0, -2, 0}, {"Dishwasher", 36, -3, 0},
          {"RoundTable", 0, 100, 0},
          {"DiningChair", 0, 68, 0}, {"DiningChair", 0, 132, 180},
          {"DiningChair", -32, 100, -90}, {"DiningChair", 32, 100, 90}}},
        {"Bathrooms", "FullBath", "Full Bath", "Alcove tub, toilet and a 36 in. vanity along one wall",
         "bath bathroom full bath tub toilet vanity",
         {{"Bathtub", -30, 0, 0}, {"Toilet", 18, -2, 0}, {"Vanity", 52, -5, 0}}},
        {"Bathrooms", "ThreeQuarterBath", "Three-Quarter Bath", "Shower stall, toilet and a 36 in. vanity",
         "bath bathroom shower toilet vanity",
         {{"ShowerStall", -30, 2, 0}, {"Toilet", 8, -2, 0}, {"Vanity", 44, -5, 0}}},
        {"Outdoor", "PatioDiningSet", "Patio Dining Set", "Teak table with umbrella and four chairs",
         "patio dining set outdoor table umbrella chairs",
         {{"UmbrellaTable", 0, 0, 0},
          {"PatioChair", 0, -32, 0}, {"PatioChair", 0, 32, 180},
          {"PatioChair", -32, 0, -90}, {"PatioChair", 32, 0, 90}}},
        {"Outdoor", "FirePitCircle", "Fire Pit Circle", "Fieldstone fire pit ringed by four Adirondack chairs",
         "patio fire pit adirondack chairs outdoor",
         {{"FirePit", 0, 0, 0},
          {"AdirondackChair", 0, -56, 0}, {"AdirondackChair", 0, 56, 180},
          {"AdirondackChair", -56, 0, -90}, {"AdirondackChair", 56, 0, 90}}},
        {"Outdoor", "GrillingPatio", "Grilling Patio", "Gas grill beside a cedar picnic table",
         "patio grill barbecue picnic table outdoor",
         {{"GasGrill", -70, -20, 0}, {"PicnicTable", 30, 10, 0}}},
    };
    return layouts;
}

// The map is built by the first call and shared afterwards. Where two models have the same file
// name the later one replaces the earlier, so a bath fixture wins over a library object.
const std::map<std::string, ObjectModel>& ModelsByFile() {
    static const std::map<std::string, ObjectModel> models = [] {
        std::map<std::string, ObjectModel> byFile;
        for (auto list : {LibraryObjectModels(), BathFixtureModels()}) {
            for (ObjectModel& model : list) {
                byFile[model.file] = model;
            }
        }
        return byFile;
    }();
    return models;
}

// --- Plan symbols -----------------------------------------------------------------------------

using Points = std::vector<std::pair<float, float>>;

// This builder and the two after it differ in two flags: whether the path is closed and whether it
// is filled. The values go in by position, so their order has to match the fields of SymbolPath.
SymbolPath Filled(Points points, Colour fill, Colour line = kInk) {
    return {std::move(points), true, true, fill, line};
}
SymbolPath Outline(Points points, Colour line = kInk) {
    return {std::move(points), true, false, kPaper, line};
}
SymbolPath Stroke(Points points, Colour line = kInk) {
    return {std::move(points), false, false, kPaper, line};
}

// The corners run round the rectangle and the first is not repeated, as the path is closed by its
// flag. x0 may be larger than x1, as for the left mirror of a car; the outline then merely runs
// the other way.
Points Rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// An ellipse of half sizes rx, ry turned by `turn` degrees.
Points Ellipse(float cx, float cy, float rx, float ry, float turn = 0, int n = 24) {
    // Each point is set on the upright ellipse, turned about the centre and then moved into place.
    // Since y runs down the plan, a positive turn looks clockwise.
    const float c = std::cos(turn * kPi / 180), s = std::sin(turn * kPi / 180);
    Points points;
    for (int k = 0; k < n; k++) {
        const float a = 2 * kPi * k / n, x = rx * std::cos(a), y = ry * std::sin(a);
        points.push_back({cx + x * c - y * s, cy + x * s + y * c});
    }
    return points;
}

Points Circle(float cx, float cy, float r, int n = 32) {
    return Ellipse(cx, cy, r, r, 0, n);
}

// A crown seen from above: a circle whose edge bulges in `lobes` rounded lobes.
Points Crown(float cx, float cy, float r, int lobes, float depth) {
    Points points;
    // Eight points draw each lobe. The sine runs through `lobes` half waves in one round and its
    // absolute value makes each a bulge, so the radius goes from r - depth in the notches to r at
    // the peaks. For r = 120, nine lobes and a depth of 14.4 this gives 72 points between 105.6
    // and 120 in.
    const int n = lobes * 8;
    for (int k = 0; k < n; k++) {
        const float a = 2 * kPi * k / n;
        const float bulge = std::fabs(std::sin(a * lobes / 2));
        const float radius = r - depth + depth * bulge;
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return points;
}

// A star of `spikes` points between the two radii, the first point straight up the plan.
Points Star(float cx, float cy, float outer, float inner, int spikes) {
    Points points;
    for (int k = 0; k < 2 * spikes; k++) {
        // Starting at minus a quarter turn puts the first point at negative y, which is up the
        // plan. Even points are tips and odd ones notches, so four spikes give eight points 45
        // degrees apart, with tips at the top, right, bottom and left.
        const float a = -kPi / 2 + kPi * k / spikes;
        const float r = k % 2 ? inner : outer;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

// The letter N standing on `baseY`, `size` high.
SymbolPath LetterN(float cx, float baseY, float size) {
    // Up is negative y, so the top of the letter is baseY - size. A single open stroke goes up the
    // left side, down the diagonal and up the right side.
    const float w = size * 0.4f;
    return Stroke({{cx - w, baseY}, {cx - w, baseY - size}, {cx + w, baseY}, {cx + w, baseY - size}});
}

// `length` is the distance from the origin to the tip, not the whole height: with 36 the tip is at
// y = -36 and the wings end at 12.6, 48.6 in. in all. The two halves share the centre line, the
// left one black and the right one white.
void AddArrow(std::vector<SymbolPath>* paths, float length, float width) {
    paths->push_back(Filled({{0, -length}, {-width, length * 0.35f}, {0, length * 0.15f}}, kInk));
    paths->push_back(Filled({{0, -length}, {0, length * 0.15f}, {width, length * 0.35f}}, kPaper));
}

std::vector<SymbolPath> NorthArrow() {
    std::vector<SymbolPath> paths;
    AddArrow(&paths, 36, 13);
    paths.push_back(LetterN(0, -44, 14));
    return paths;
}

std::vector<SymbolPath> NorthArrowInCircle() {
    std::vector<SymbolPath> paths = {Outline(Circle(0, 0, 30, 48))};
    // The tip at 26 in. stays inside the ring of 30 in., and the letter stands outside it, from y
    // = -36 up to -48.
    AddArrow(&paths, 26, 10);
    paths.push_back(LetterN(0, -36, 12));
    return paths;
}

std::vector<SymbolPath> CompassRose() {
    // The paths are listed from the bottom up. The four-spike star comes after the eight-spike one
    // and has the same outer radius, so it covers every second spike and leaves the diagonal ones
    // light.
    std::vector<SymbolPath> paths = {Outline(Circle(0, 0, 26, 48)), Filled(Star(0, 0, 44, 8, 8), kLightGrey)};
    paths.push_back(Filled(Star(0, 0, 44, 10, 4), kMidGrey));
    paths.push_back(LetterN(0, -50, 12));
    return paths;
}

// A bar of `blocks` blocks of `block` inches, black and white in turn, with a tick at each joint.
std::vector<SymbolPath> ScaleBar(int blocks, float block) {
    // The origin is the bar's top left corner, not its middle. Four blocks of 60 in. make 240 in.,
    // or 20 ft., coloured black, white, black, white.
    std::vector<SymbolPath> paths;
    for (int i = 0; i < blocks; i++) {
        paths.push_back(Filled(Rect(i * block, 0, (i + 1) * block, 8), i % 2 ? kPaper : kInk));
    }
    // There is one more tick than there are blocks, since both ends of the bar get one.
    for (int i = 0; i <= blocks; i++) {
        paths.push_back(Stroke({{i * block, -6}, {i * block, 0}}));
    }
    return paths;
}

std::vector<SymbolPath> TitleBlock() {
    std::vector<SymbolPath> paths = {Outline(Rect(0, 0, 288, 96)), Outline(Rect(4, 4, 284, 92))};
    paths.push_back(Stroke({{184, 4}, {184, 92}}));
    // With the inner frame at 4 and 92 these lines make four rows of 22 in. each; the last row is
    // then halved at x = 234, the middle of the column from 184 to 284.
    for (float y : {26.0f, 48.0f, 70.0f}) {
        paths.push_back(Stroke({{184, y}, {284, y}}));
    }
    paths.push_back(Stroke({{234, 70}, {234, 92}}));
    return paths;
}

std::vector<SymbolPath> RevisionBlock() {
    std::vector<SymbolPath> paths = {Outline(Rect(0, 0, 144, 84))};
    for (float y : {14.0f, 28.0f, 42.0f, 56.0f, 70.0f}) {
        paths.push_back(Stroke({{0, y}, {144, y}}));
    }
    for (float x : {20.0f, 116.0f}) {
        paths.push_back(Stroke({{x, 0}, {x, 84}}));
    }
    return paths;
}

// A car seen from above, its front up the plan: the body with cut corners, the windshield, the
// roof, the rear window and the mirrors. `bed` > 0 leaves an open bed of that length at the back.
std::vector<SymbolPath> CarFromAbove(float length, float width, float hood, float roof, float bed) {
    // The car is centred on the origin with its front at -hy. For the sedan (190 by 72 in.) the
    // hood ends at y = -37, the roof runs from -21 to 33 and the rear window ends at 45, which
    // leaves 50 in. for the trunk. Hood, roof and the 28 in. of glass together must stay below
    // `length`, or the windows run past the tail.
    const float hx = width / 2, hy = length / 2, cut = width * 0.14f;
    std::vector<SymbolPath> paths = {Filled({{-hx + cut, -hy}, {hx - cut, -hy}, {hx, -hy + cut * 1.6f},
                                             {hx, hy - cut}, {hx - cut * 0.6f, hy}, {-hx + cut * 0.6f, hy},
                                             {-hx, hy - cut}, {-hx, -hy + cut * 1.6f}},
                                            kCarBody)};
    const float glassTop = -hy + hood, roofTop = glassTop + 16, roofBottom = roofTop + roof;
    paths.push_back(Filled({{-hx + 5, glassTop}, {hx - 5, glassTop}, {hx - 8, roofTop}, {-hx + 8, roofTop}},
                           kGlassGrey));
    paths.push_back(Outline(Rect(-hx + 8, roofTop, hx - 8, roofBottom)));
    if (bed > 0) {
        // The bed is measured from the tail but its outline stops 4 in. short of it. For the
        // pickup it runs from y = 36 to 110, clear of the cab, whose roof ends at 14.
        paths.push_back(Outline(Rect(-hx + 4, hy - bed, hx - 4, hy - 4)));
    } else {
        paths.push_back(Filled({{-hx + 8, roofBottom}, {hx - 8, roofBottom}, {hx - 6, roofBottom + 12},
                                {-hx + 6, roofBottom + 12}},
                               kGlassGrey));
    }
    for (float side : {-1.0f, 1.0f}) {
        // The mirrors stand 5 in. out from the body on each side, so the drawing is 10 in. wider
        // than `width`.
        paths.push_back(Filled(Rect(side * hx, glassTop - 2, side * (hx + 5), glassTop + 4), kCarBody));
    }
    return paths;
}

std::vector<SymbolPath> BicycleFromAbove() {
    return {Filled(Rect(-1.2f, -34, 1.2f, -8), kInk), Filled(Rect(-1.2f, 8, 1.2f, 34), kInk),
            Stroke({{0, -20}, {0, 22}}), Stroke({{-12, -22}, {12, -22}}), Filled(Ellipse(0, 10, 3, 5), kMidGrey)};
}

// A person seen from above: shoulders, arms and head; `walking` swings one arm forward.
std::vector<SymbolPath> PersonFromAbove(float cx, float cy, float scale, float turn, Colour shirt, bool walking) {
    const float c = std::cos(turn * kPi / 180), s = std::sin(turn * kPi / 180);
    // Takes a place in the person's own unscaled inches, turns and scales it about the middle of
    // the body and moves it to (cx, cy). It handles centres only, so the ellipses below need the
    // scale and the turn passed to them as well.
    auto at = [&](float x, float y) { return std::pair<float, float>{cx + (x * c - y * s) * scale, cy + (x * s + y * c) * scale}; };
    std::vector<SymbolPath> paths;
    // Forward is negative y: when walking, the left arm moves 4 in. ahead and the right arm 4 in.
    // back.
    const float swing = walking ? -4.0f : 0.0f;
    for (float side : {-1.0f, 1.0f}) {
        const auto arm = at(side * 10.5f, side < 0 ? swing : -swing);
        paths.push_back(Filled(Ellipse(arm.first, arm.second, 2.6f * scale, 4.2f * scale, turn), shirt));
    }
    const auto body = at(0, 0);
    paths.push_back(Filled(Ellipse(body.first, body.second, 10 * scale, 5.5f * scale, turn), shirt));
    const auto head = at(0, -0.5f);
    paths.push_back(Filled(Circle(head.first, head.second, 4.2f * scale, 20), kSkin));
    return paths;
}

// `a` is taken by value, so the caller's list stays as it was. The paths of `b` follow those of
// `a`, which puts them on top where the two overlap.
std::vector<SymbolPath> Joined(std::vector<SymbolPath> a, const std::vector<SymbolPath>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<SymbolPath> DeciduousTree(float cx, float cy, float r) {
    // The crown comes first, the branches over it and the trunk last, where it hides the point at
    // which the branches meet. At 0.6 r the branches stay well inside the notches of the crown,
    // which lie at 0.88 r.
    std::vector<SymbolPath> paths = {Filled(Crown(cx, cy, r, 9, r * 0.12f), kLeafGreen)};
    for (int k = 0; k < 7; k++) {
        const float a = 2 * kPi * k / 7 + 0.3f;
        paths.push_back(Stroke({{cx, cy}, {cx + r * 0.6f * std::cos(a), cy + r * 0.6f * std::sin(a)}}, kDarkGreen));
    }
    paths.push_back(Filled(Circle(cx, cy, r * 0.07f, 12), kTrunk));
    return paths;
}

std::vector<SymbolPath> EvergreenTree() {
    std::vector<SymbolPath> paths = {Filled(Star(0, 0, 54, 40, 24), kDarkGreen),
                                     Filled(Star(0, 0, 34, 24, 16), kPalmGreen)};
    for (int k = 0; k < 8; k++) {
        const float a = 2 * kPi * k / 8;
        // The spokes are 48 in. long but the outer star's notches lie at 40 in., so they stay
        // inside only because each runs into a spike: the spikes come every 15 degrees and the
        // spokes every 45. A spike count that is not a multiple of eight would let some spokes
        // poke out.
        paths.push_back(Stroke({{0, 0}, {48 * std::cos(a), 48 * std::sin(a)}}, kInk));
    }
    return paths;
}

std::vector<SymbolPath> PalmTree() {
    std::vector<SymbolPath> paths;
    for (int k = 0; k < 8; k++) {
        const float a = 2 * kPi * k / 8 + 0.2f, c = std::cos(a), s = std::sin(a);
        // A frond: a leaf narrowing to its tip, 60 in. long.
        Points leaf;
        // The outline goes out along one edge of the leaf and comes back along the other. The
        // second loop must take the same steps in reverse, or the edges would cross.
        for (float t : {0.0f, 0.3f, 0.6f, 1.0f}) {
            // Half the width of the leaf at t: about 3.8 in. at the trunk, 9.6 at 0.3 and 1 at the
            // tip. Without the limit the tip would reach 1.1, where the sine is negative, and the
            // two edges would change sides there.
            const float half = 9 * std::sin(kPi * std::min(1.0f, t + 0.1f)) + 1;
            leaf.push_back({60 * t * c - half * s, 60 * t * s + half * c});
        }
        for (float t : {1.0f, 0.6f, 0.3f, 0.0f}) {
            const float half = 9 * std::sin(kPi * std::min(1.0f, t + 0.1f)) + 1;
            leaf.push_back({60 * t * c + half * s, 60 * t * s - half * c});
        }
        paths.push_back(Filled(leaf, kPalmGreen));
        paths.push_back(Stroke({{0, 0}, {60 * c, 60 * s}}, kDarkGreen));
    }
    paths.push_back(Filled(Circle(0, 0, 6, 16), kTrunk));
    return paths;
}

const std::vector<PlanSymbol>& Symbols() {
    // The drawings are made once, by the first call. Sizes are in inches and the descriptions
    // repeat them in feet by hand, as with a canopy radius of 120 for 20 ft. across, so a change
    // to one needs a change to the other.
    static const std::vector<PlanSymbol> symbols = {
        {"Annotations", "NorthArrow", "North Arrow", "Half-filled arrow with the letter N",
         "north arrow orientation", NorthArrow()},
        {"Annotations", "NorthArrowCircle", "North Arrow in Circle", "Arrow in a ring, 5 ft. across",
         "north arrow circle orientation", NorthArrowInCircle()},
        {"Annotations", "CompassRose", "Compass Rose", "Eight-point star with the letter N",
         "compass rose north orientation", CompassRose()},
        {"Annotations", "ScaleBarFeet", "Scale Bar, 20 ft.", "Four blocks of 5 ft.", "scale bar feet",
         ScaleBar(4, 60)},
        {"Annotations", "ScaleBarMetres", "Scale Bar, 5 m", "Five blocks of 1 m", "scale bar metres meters",
         ScaleBar(5, 39.37f)},
        {"Annotations", "TitleBlock", "Title Block", "Drawing title, designer, date and sheet fields",
         "title block sheet border", TitleBlock()},
        {"Annotations", "RevisionBlock", "Revision Block", "Five revision rows", "revision block table",
         RevisionBlock()},
        {"Vehicles", "SedanPlan", "Sedan", "Four-door car from above, 16 ft. long", "car sedan vehicle driveway",
         CarFromAbove(190, 72, 58, 54, 0)},
        {"Vehicles", "MinivanPlan", "Minivan", "Minivan from above, 17 ft. long", "minivan van vehicle driveway",
         CarFromAbove(202, 78, 42, 96, 0)},
        {"Vehicles", "PickupPlan", "Pickup Truck", "Pickup from above with an open bed, 19 ft. long",
         "pickup truck vehicle driveway", CarFromAbove(228, 80, 62, 50, 78)},
        {"Vehicles", "BicyclePlan", "Bicycle", "Bicycle from above", "bicycle bike", BicycleFromAbove()},
        {"People", "PersonStanding", "Person Standing", "Adult from above", "person people adult standing",
         PersonFromAbove(0, 0, 1, 0, kShirtBlue, false)},
        {"People", "PersonWalking", "Person Walking", "Adult from above, mid-stride", "person people adult walking",
         PersonFromAbove(0, 0, 1, 15, kShirtRed, true)},
        {"People", "Couple", "Couple", "Two adults side by side", "people couple adults",
         Joined(PersonFromAbove(-13, 0, 1, 0, kShirtBlue, false), PersonFromAbove(13, 2, 0.92f, 0, kShirtRed, false))},
        {"People", "Child", "Child", "Child from above", "person people child kid",
         PersonFromAbove(0, 0, 0.6f, -10, kShirtRed, true)},
        {"Trees", "ShadeTree", "Shade Tree", "Deciduous tree, 20 ft. canopy", "tree deciduous shade canopy",
         DeciduousTree(0, 0, 120)},
        {"Trees", "OrnamentalTree", "Ornamental Tree", "Small tree, 10 ft. canopy", "tree ornamental small",
         DeciduousTree(0, 0, 60)},
        {"Trees", "EvergreenTree", "Evergreen Tree", "Conifer, 9 ft. across", "tree evergreen conifer pine",
         EvergreenTree()},
        {"Trees", "PalmTree", "Palm Tree", "Palm with eight fronds, 10 ft. across", "tree palm", PalmTree()},
        {"Trees", "TreeGroup", "Tree Group", "Three trees of overlapping canopies", "trees group grove",
         Joined(Joined(DeciduousTree(-70, 20, 72), DeciduousTree(60, 30, 60)), DeciduousTree(0, -60, 66))},
    };
    return symbols;
}

}  // namespace

// Returns a copy, so a caller may change its list without touching the shared one.
std::vector<TemplateLayout> TemplateLayouts() {
    return Layouts();
}

ObjectModel PlacedModel(const Placement& placement) {
    ObjectModel placed;
    const auto found = ModelsByFile().find(placement.model);
    // An unknown name gives a model with no pieces and empty texts rather than an error.
    if (found == ModelsByFile().end()) {
        return placed;
    }
    // The table's model is copied before its points are moved, because other placements start from
    // the same entry. The copy keeps the library object's names and texts.
    placed = found->second;
    const float c = std::cos(placement.turn * kPi / 180), s = std::sin(placement.turn * kPi / 180);
    for (Piece& piece : placed.pieces) {
        for (auto& row : piece.rows) {
            for (Point3& p : row) {
                // The object turns about its own origin and is then moved; heights stay as they
                // are. A point (10, 5) of the chair placed at (-18, 28) with turn 180 becomes
                // (-10, -5) and ends at (-28, 23). Both coordinates are worked out from the old
                // point before it is overwritten; setting x first would spoil y.
                p = {placement.x + p.x * c - p.y * s, placement.y + p.x * s + p.y * c, p.z};
            }
        }
    }
    return placed;
}

std::vector<PlanSymbol> PlanSymbols() {
    return Symbols();
}
