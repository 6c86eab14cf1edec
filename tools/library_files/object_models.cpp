// The objects library: furniture, appliances, outdoor pieces and vehicles of believable sizes.
#include "object_models.h"
#include "core/geometry/angles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {


// Colours of the finishes.
constexpr Colour kWalnut = {96, 62, 40};
constexpr Colour kEbony = {28, 24, 22};
constexpr Colour kOak = {176, 132, 84};
constexpr Colour kCherry = {140, 70, 46};
constexpr Colour kMaple = {214, 180, 132};
constexpr Colour kPine = {200, 160, 104};
constexpr Colour kEspresso = {58, 42, 34};
constexpr Colour kWhitePaint = {236, 234, 228};
constexpr Colour kLinen = {214, 204, 182};
constexpr Colour kSlateFabric = {92, 104, 118};
constexpr Colour kNavyFabric = {48, 62, 98};
constexpr Colour kSageFabric = {140, 158, 120};
constexpr Colour kRedFabric = {150, 46, 42};
constexpr Colour kLeather = {110, 62, 36};
constexpr Colour kCream = {240, 232, 210};
constexpr Colour kPillow = {248, 246, 240};
// Finishes are shared constants, so changing one recolours each object that names it. This one is
// on the range, the wall oven, the trash can, the built-in grills and the exterior pull alike.
constexpr Colour kStainless = {196, 198, 200};
constexpr Colour kApplianceWhite = {242, 242, 240};
constexpr Colour kBlack = {34, 34, 36};
constexpr Colour kCharcoal = {70, 72, 76};
constexpr Colour kChrome = {210, 214, 220};
constexpr Colour kGlass = {150, 178, 190};
constexpr Colour kScreen = {24, 28, 34};
constexpr Colour kBrass = {190, 150, 70};
constexpr Colour kLampShade = {236, 224, 196};
constexpr Colour kCedar = {168, 110, 72};
constexpr Colour kTeak = {150, 104, 60};
constexpr Colour kGreenPaint = {58, 96, 64};
constexpr Colour kStone = {160, 156, 146};
constexpr Colour kConcrete = {186, 184, 178};
constexpr Colour kTerraCotta = {184, 98, 64};
constexpr Colour kSoil = {84, 60, 42};
constexpr Colour kFoliage = {74, 124, 60};
constexpr Colour kSand = {222, 202, 156};
constexpr Colour kCanvasBlue = {44, 92, 150};
constexpr Colour kCanvasTan = {206, 186, 150};
constexpr Colour kPlayRed = {200, 46, 40};
constexpr Colour kPlayYellow = {240, 196, 40};
constexpr Colour kPlayGreen = {60, 150, 70};
constexpr Colour kTire = {30, 30, 32};
constexpr Colour kCarRed = {170, 28, 34};
constexpr Colour kCarSilver = {176, 180, 186};
constexpr Colour kCarBlue = {36, 70, 128};
constexpr Colour kCarWhite = {236, 238, 240};
constexpr Colour kCarGreen = {44, 84, 62};
constexpr Colour kWindowTint = {52, 64, 76};
constexpr Colour kLightLens = {250, 244, 214};
constexpr Colour kTailLens = {190, 30, 30};
constexpr Colour kMowerGreen = {40, 120, 54};
constexpr Colour kWater = {110, 160, 190};

// One object being built.
class Builder {
  public:
    // The builder only borrows the model: it keeps the pointer, never frees it and appends to the
    // model's piece list. The model therefore has to outlive the builder and must not be moved
    // away while a build function is still drawing, an order ModelsOf keeps.
    explicit Builder(ObjectModel* model) : model_(model) {}

    // Each shape below ends in this call, which adds exactly one piece. A piece is a stack of
    // rows, and each row is a loop of points that does not repeat its first point at the end. The
    // shapes give all rows of a piece the same number of points, with point k of one row matching
    // point k of the next. The rows come in by value and are moved on, so a caller's temporary is
    // not copied again.
    void Rows(std::vector<std::vector<Point3>> rows, Colour colour, bool capped = true) {
        Piece piece;
        piece.rows = std::move(rows);
        piece.colour = colour;
        piece.capped = capped;
        model_->pieces.push_back(std::move(piece));
    }

    // With the smaller value first on each axis the four corners run counter-clockwise seen from
    // above, and the lower row comes before the upper one. The turned shapes use the same order.
    void Box(float x0, float y0, float z0, float x1, float y1, float z1, Colour c) {
        Rows({{{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}},
              {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}},
             c);
    }

    // A box given by its centre and size.
    void BoxAt(float cx, float cy, float z0, float w, float d, float h, Colour c) {
        // The centre applies to x and y only; z0 is the underside and h is measured up from it.
        // BoxAt(22, 10, 0, 2, 2, 15.5) gives x 21 to 23, y 9 to 11 and z 0 to 15.5.
        Box(cx - w / 2, cy - d / 2, z0, cx + w / 2, cy + d / 2, z0 + h, c);
    }

    // A block whose top face is a different quadrilateral from its bottom (slanted backs, hoods).
    void Block(const Point3 (&bottom)[4], const Point3 (&top)[4], Colour c) {
        // Corner k of one list is joined to corner k of the other, so both lists must start at the
        // same corner and go round the same way, or the sides would twist. Neither list has to be
        // level: the slanted seats, the slide and the boat hull pass rows whose corners differ in
        // height. A fifth corner will not compile, while a forgotten one is silently filled in as
        // (0, 0, 0).
        Rows({{bottom[0], bottom[1], bottom[2], bottom[3]}, {top[0], top[1], top[2], top[3]}}, c);
    }

    // A prism: a plan outline (counter-clockwise) raised from z0 to z1.
    void Prism(const std::vector<std::pair<float, float>>& outline, float z0, float z1, Colour c) {
        // Both rows are filled in one pass, which keeps their corners paired index by index. The
        // outline may be concave, as the L of CornerDesk is.
        std::vector<Point3> low, high;
        for (const auto& p : outline) {
            low.push_back({p.first, p.second, z0});
            high.push_back({p.first, p.second, z1});
        }
        Rows({low, high}, c);
    }

    // A cylinder is a turned profile of two rings with equal radius. `n` is the number of flat
    // sides; thin posts pass 8 or 10, since the facets hardly show at that size.
    void Cylinder(float cx, float cy, float r, float z0, float z1, Colour c, int n = 16) {
        Turned(cx, cy, {{r, z0}, {r, z1}}, c, n);
    }

    // A turned shape: rings of radius r at height z about the vertical through (cx, cy).
    void Turned(float cx, float cy, const std::vector<std::pair<float, float>>& profile, Colour c, int n = 20,
                bool capped = true) {
        // Each profile pair is (radius, height), and each pair becomes one row. Point k sits at
        // angle 2*pi*k/n, starting on the +x side, and k stops before n so that the first point is
        // not doubled. The points lie on the circle and the flats between them a little inside it.
        // A low count shows on purpose as a polygon: the patio umbrella and the lamp post's
        // lantern use 8 and come out octagonal.
        std::vector<std::vector<Point3>> rows;
        for (const auto& ring : profile) {
            std::vector<Point3> row;
            for (int k = 0; k < n; k++) {
                const float a = 2 * kPiF * k / n;
                row.push_back({cx + ring.first * std::cos(a), cy + ring.first * std::sin(a), ring.second});
            }
            rows.push_back(row);
        }
        Rows(rows, c, capped);
    }

    // A ring lying flat: a tube of radius `r` around a circle of radius `radius` at height z.
    void FlatRing(float cx, float cy, float z, float radius, float r, Colour c) {
        // The profile is itself a small circle cut into eight steps. It has nine entries because
        // the last returns to the first and closes the tube, and for the same reason the piece is
        // left uncapped: it has no ends. For the trampoline, radius 72 and r 1.2 at height 30 give
        // a ring from 70.8 to 73.2 out and from 28.8 to 31.2 high.
        std::vector<std::pair<float, float>> profile;
        for (int k = 0; k <= 8; k++) {
            const float a = 2 * kPiF * k / 8;
            profile.push_back({radius + r * std::cos(a), z + r * std::sin(a)});
        }
        Turned(cx, cy, profile, c, 24, false);
    }

    void Sphere(float cx, float cy, float cz, float r, Colour c) {
        // Nine rings climb from the bottom pole to the top one in steps of 22.5 degrees. The 0.01
        // added to each radius keeps the two pole rings from shrinking to a single point, where
        // their sides would have no area. The widest ring is larger than r by the same hair.
        std::vector<std::pair<float, float>> profile;
        for (int k = 0; k <= 8; k++) {
            const float a = -kPiF / 2 + kPiF * k / 8;
            profile.push_back({r * std::cos(a) + 0.01f, cz + r * std::sin(a)});
        }
        Turned(cx, cy, profile, c, 16);
    }

    // A round bar from a to b.
    void Tube(Point3 a, Point3 b, float r, Colour c, int n = 10) {
        // The bar is drawn as two rings, one at each end, both square to the direction from a to
        // b. That direction is found by dividing by the length, so a bar whose ends coincide is
        // left out before the division and adds no piece at all.
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (length <= 0.0f) {
            return;
        }
        const Point3 d = {dx / length, dy / length, dz / length};
        // Any vector not along the bar gives the two directions across it.
        Point3 other = std::fabs(d.z) < 0.9f ? Point3{0, 0, 1} : Point3{1, 0, 0};
        // The cross product is short when the two vectors are nearly parallel, and the next line
        // divides by its length. With |d.z| below 0.9 the vertical is used and the length is at
        // least about 0.43; otherwise x is used and it is at least 0.9. The division therefore
        // stays well conditioned for a bar in any direction.
        Point3 u = Cross(d, other);
        u = Scaled(u, 1.0f / Length(u));
        // No scaling is needed here, because d and u are unit vectors at right angles and their
        // product already has length 1. Together u and v span the plane of the bar's end, and
        // going from u to v turns counter-clockwise about d.
        const Point3 v = Cross(d, u);
        std::vector<Point3> first, second;
        for (int k = 0; k < n; k++) {
            const float t = 2 * kPiF * k / n;
            const Point3 offset = {r * (std::cos(t) * u.x + std::sin(t) * v.x), r * (std::cos(t) * u.y + std::sin(t) * v.y),
                                   r * (std::cos(t) * u.z + std::sin(t) * v.z)};
            // The same offset is added at both ends, so the rings are exact copies and point k of
            // one faces point k of the other. That gives straight sides without twist.
            first.push_back({a.x + offset.x, a.y + offset.y, a.z + offset.z});
            second.push_back({b.x + offset.x, b.y + offset.y, b.z + offset.z});
        }
        Rows({first, second}, c);
    }

    // A ring standing upright with its axis along x: a tube of radius `r` around a circle of radius
    // `radius` centred at (x, y, z), as a bicycle's tyre.
    void UprightRing(float x, float y, float z, float radius, float r, Colour c) {
        std::vector<std::vector<Point3>> rows;
        for (int k = 0; k <= 8; k++) {
            // `t` goes round the tube's own section and `a`, below, round the wheel. `reach` is
            // the distance from the axle and `across` the position along it. As in the flat ring,
            // the ninth row repeats the first to close the tube. The bicycle passes z 13.5, radius
            // 12.6 and r 0.9, so the greatest reach is 13.5 and the tyre just touches the floor.
            const float t = 2 * kPiF * k / 8, reach = radius + r * std::cos(t), across = x + r * std::sin(t);
            std::vector<Point3> row;
            for (int j = 0; j < 24; j++) {
                const float a = 2 * kPiF * j / 24;
                row.push_back({across, y + reach * std::cos(a), z + reach * std::sin(a)});
            }
            rows.push_back(row);
        }
        Rows(rows, c, false);
    }

    // A wheel with its axle along x: a tyre and its hub.
    void Wheel(float x, float y, float radius, float width, Colour tyre, Colour hub) {
        // The axle is put at a height equal to the radius, so a wheel stands on z 0 whatever its
        // size. That lets the mower mix wheels of radius 10 and 6.5 without working out their
        // heights.
        Tube({x - width / 2, y, radius}, {x + width / 2, y, radius}, radius, tyre, 16);
        // The hub goes on the side facing away from the object's middle, which is read from the
        // sign of x; a wheel at x 0 gets it on the +x side. It starts at the tyre's outer face and
        // stands out 0.3. On a tyre 8 wide at x 32, the tyre fills 28 to 36 and the hub ends at
        // 36.3.
        const float side = x < 0 ? -1.0f : 1.0f;
        Tube({x + side * width / 2, y, radius}, {x + side * (width / 2 + 0.3f), y, radius}, radius * 0.55f, hub, 12);
    }

    // Four legs of a square section under a top, inset from its corners.
    void Legs(float w, float d, float inset, float size, float height, Colour c, float cx = 0, float cy = 0) {
        // `inset` is the distance from the edge of the top to the outer face of the leg, which is
        // why half the leg size is taken off as well. For a 48 by 24 top with inset 1 and size 2,
        // the leg centres are at x 22 and y 10. The legs start at z 0, so `height` should equal
        // the underside of whatever they carry.
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                const float x = cx + sx * (w / 2 - inset - size / 2), y = cy + sy * (d / 2 - inset - size / 2);
                BoxAt(x, y, 0, size, size, height, c);
            }
        }
    }

    // Here, unlike in Legs, `inset` runs from the edge to the leg's centre and not to its outer
    // face. Replacing one kind of leg with the other therefore shifts them by half a leg.
    void RoundLegs(float w, float d, float inset, float r, float height, Colour c, float cx = 0, float cy = 0) {
        for (float sx : {-1.0f, 1.0f}) {
            for (float sy : {-1.0f, 1.0f}) {
                Cylinder(cx + sx * (w / 2 - inset), cy + sy * (d / 2 - inset), r, 0, height, c, 10);
            }
        }
    }

  private:
    // The order of the arguments matters: swapping them reverses the result. Tube relies on d
    // coming first both times to get its ring order.
    static Point3 Cross(Point3 a, Point3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Length(Point3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
    static Point3 Scaled(Point3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }

    ObjectModel* model_;
};

// --- Furniture --------------------------------------------------------------------------------

// An upholstered seat `w` wide and `d` deep: base, back, arms, `seats` cushions and short legs.
void Upholstered(Builder& b, float w, float d, int seats, Colour fabric, Colour legs) {
    // Sizes are in inches, the plan is centred on the origin and the floor is at z 0. The back
    // stands at the smallest y and the seat faces +y, which the other furniture with a back
    // follows too.
    const float arm = 6;
    // The legs are 5 high and the base below starts at 5, so the two numbers have to change
    // together.
    b.Legs(w, d, 2, 2, 5, legs);
    b.Box(-w / 2, -d / 2, 5, w / 2, d / 2, 17, fabric);
    b.Box(-w / 2, -d / 2, 17, w / 2, -d / 2 + 8, 34, fabric);
    b.Box(-w / 2, -d / 2, 17, -w / 2 + arm, d / 2, 25, fabric);
    b.Box(w / 2 - arm, -d / 2, 17, w / 2, d / 2, 25, fabric);
    // The width left between the arms is shared equally among the cushions: (84 - 12) / 3 gives 24
    // for the sofa, (62 - 12) / 2 gives 25 for the loveseat and the armchair gets 22. `seats` is a
    // divisor and must be at least 1.
    const float span = (w - 2 * arm) / seats;
    for (int i = 0; i < seats; i++) {
        const float x0 = -w / 2 + arm + i * span;
        // Half an inch is taken off each side, which leaves a visible one-inch seam between
        // neighbours. The cushion starts at the front of the 8 in. back and stops half an inch
        // short of the base's front edge.
        b.Box(x0 + 0.5f, -d / 2 + 8, 17, x0 + span - 0.5f, d / 2 - 0.5f, 21, fabric);
        // The back cushion rests on top of the seat cushion, at 21, and ends 2 in. below the top
        // of the back.
        b.Box(x0 + 1, -d / 2 + 8, 21, x0 + span - 1, -d / 2 + 13, 32, fabric);
    }
}

// Each object comes down to a function that takes only a Builder, because that is the type the
// `build` field of the tables holds. Sizes and finishes are fixed in these thin wrappers; the
// width here has to agree with the one given in the table's description.
void Sofa(Builder& b) { Upholstered(b, 84, 36, 3, kSlateFabric, kEspresso); }
void Loveseat(Builder& b) { Upholstered(b, 62, 36, 2, kSageFabric, kEspresso); }
void Armchair(Builder& b) { Upholstered(b, 34, 34, 1, kLeather, kWalnut); }

void CoffeeTable(Builder& b) {
    b.Box(-24, -12, 15.5f, 24, 12, 17, kWalnut);
    b.Legs(48, 24, 1, 2, 15.5f, kWalnut);
    // The shelf runs exactly to the inner corners of the legs: these fill x 21 to 23 and y 9 to
    // 11, and the shelf ends at 21 and 9.
    b.Box(-21, -9, 4, 21, 9, 5, kWalnut);
}

void EndTable(Builder& b) {
    b.Box(-11, -11, 22.5f, 11, 11, 24, kCherry);
    b.Legs(22, 22, 1, 1.5f, 22.5f, kCherry);
    b.Box(-9.5f, -9.5f, 8, 9.5f, 9.5f, 9, kCherry);
}

void FloorLamp(Builder& b) {
    // The three parts are stacked by height: the base ends at 1.5 where the stem begins, and the
    // stem ends at 52 where the shade begins. Moving one joint means changing both neighbours.
    b.Turned(0, 0, {{6, 0}, {6, 1}, {2, 1.5f}}, kBrass);
    b.Cylinder(0, 0, 0.5f, 1.5f, 52, kBrass, 8);
    b.Turned(0, 0, {{9, 52}, {6.5f, 64}}, kLampShade, 20, true);
}

void Bookcase(Builder& b, float w, float h, Colour wood) {
    const float d = 12, t = 0.75f;
    b.Box(-w / 2, -d / 2, 0, -w / 2 + t, d / 2, h, wood);
    b.Box(w / 2 - t, -d / 2, 0, w / 2, d / 2, h, wood);
    b.Box(-w / 2, -d / 2, 0, w / 2, -d / 2 + 0.25f, h, wood);
    // The height is divided into bays of about 12 in.; `shelves` counts the bays, and the loop
    // makes one board more than that. At 72 in. there are 6 bays and 7 boards: the bottom, the top
    // and the five shelves between them that the table promises.
    const int shelves = (int)(h / 12);
    for (int i = 0; i <= shelves; i++) {
        // The first board is set at 2 and the rest are spaced evenly over the height above it. For
        // 72 in., board 1 is at 70 / 6 + 1.25, about 12.9, and board 6 at 71.25, so its top is
        // flush with the sides; the minimum keeps it from rising higher. A case under 12 in. has
        // no bays, but then only board 0 is made and the division is not reached.
        const float z = i == 0 ? 2 : std::min(h - t, i * (h - 2) / shelves + 2 - t);
        // The bottom board alone is extended down by 2 to the floor, so it forms the plinth as
        // well: it fills z 0 to 2.75.
        b.Box(-w / 2 + t, -d / 2, z - (i == 0 ? 2 : 0), w / 2 - t, d / 2, z + t, wood);
    }
}

void TvConsole(Builder& b) {
    b.Legs(60, 18, 2, 2, 6, kEspresso);
    b.Box(-30, -9, 6, 30, 9, 24, kEspresso);
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        // Doors and drawer fronts are thin boxes set against the front face and standing half an
        // inch proud of it. The gap between them then shows the body colour behind. Here doors 19
        // wide at a spacing of 20 leave 1 in. between them.
        b.Box(x - 9.5f, 9, 8, x + 9.5f, 9.5f, 22, kWalnut);
    }
}

void Piano(Builder& b) {
    b.Box(-29, -12, 0, 29, 2, 50, kEbony);
    b.Box(-28, 2, 26, 28, 12, 28, kEbony);
    // The keyboard is two slabs and no key is modelled singly. A white one covers the full depth
    // from y 2 to 10, and a thin black one lies on its rear part, up to y 7, for the black keys.
    b.Box(-26, 2, 28, 26, 10, 29, kPillow);
    b.Box(-26, 2.5f, 29, 26, 7, 29.6f, kBlack);
    b.Box(-27, 9, 0, -25, 11, 26, kEbony);
    b.Box(25, 9, 0, 27, 11, 26, kEbony);
}

void DiningTable(Builder& b) {
    b.Box(-36, -20, 28.75f, 36, 20, 30, kOak);
    b.Box(-32, -16, 25, 32, 16, 28.75f, kOak);
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            // The legs end at 28.75, the underside of the top. Their centres lie half an inch
            // outside the apron's corners, so with a radius of 1.5 at the top they overlap the
            // apron and no gap shows.
            b.Turned(sx * 32.5f, sy * 16.5f, {{1.4f, 0}, {1.0f, 3}, {1.6f, 12}, {1.2f, 22}, {1.5f, 28.75f}}, kOak, 10);
        }
    }
}

void RoundTable(Builder& b) {
    b.Turned(0, 0, {{24, 28.75f}, {24, 30}}, kCherry, 32);
    b.Turned(0, 0, {{11, 0}, {11, 2}, {4, 4}, {3, 14}, {4.5f, 24}, {6, 28.75f}}, kCherry, 16);
}

void DiningChair(Builder& b) {
    // An inset of 0 puts the legs flush with the edges of the 18 by 19 seat. The back posts
    // further down stand on the seat over the two rear legs, and the rails fit exactly between the
    // posts, from -7.5 to 7.5.
    b.Legs(18, 19, 0, 1.5f, 17, kOak);
    b.Box(-9, -9.5f, 17, 9, 9.5f, 18.5f, kOak);
    b.Box(-8, -8.5f, 18.5f, 8, 8.5f, 20, kLinen);
    b.Box(-9, -9.5f, 18.5f, -7.5f, -8, 38, kOak);
    b.Box(7.5f, -9.5f, 18.5f, 9, -8, 38, kOak);
    b.Box(-7.5f, -9.5f, 34, 7.5f, -8, 37, kOak);
    b.Box(-7.5f, -9.5f, 27, 7.5f, -8, 28.5f, kOak);
}

void BarStool(Builder& b) {
    b.Turned(0, 0, {{7.5f, 28.5f}, {8, 29.5f}, {7.5f, 30.5f}}, kLeather, 20);
    for (int k = 0; k < 4; k++) {
        // The quarter turn of offset places the four legs on the diagonals. Each leans inward,
        // from 9 out at the floor to 5 out at the underside of the seat.
        const float a = kPiF / 4 + k * kPiF / 2;
        b.Tube({9 * std::cos(a), 9 * std::sin(a), 0}, {5 * std::cos(a), 5 * std::sin(a), 28.5f}, 0.6f, kBlack, 8);
    }
    // The foot ring has to meet leaning legs, so its radius depends on its height. At height 10 a
    // leg's centre is 9 - 4 * 10 / 28.5, about 7.6, from the middle, and a ring of radius 7.7 and
    // thickness 0.35 runs through it. Raising the ring calls for a smaller radius.
    b.FlatRing(0, 0, 10, 7.7f, 0.35f, kBlack);
}

void ChinaCabinet(Builder& b) {
    b.Box(-24, -9, 0, 24, 9, 34, kCherry);
    b.Box(-23, -7, 34, 23, 7, 76, kCherry);
    b.Box(-22, 7, 36, -0.5f, 7.5f, 74, kGlass);
    b.Box(0.5f, 7, 36, 22, 7.5f, 74, kGlass);
    b.Box(-25, -10, 76, 25, 9, 78, kCherry);
    b.Box(-22.5f, 9, 3, -0.5f, 9.5f, 31, kWalnut);
    b.Box(0.5f, 9, 3, 22.5f, 9.5f, 31, kWalnut);
}

void Sideboard(Builder& b) {
    b.Legs(60, 20, 1, 2, 6, kWalnut);
    b.Box(-30, -10, 6, 30, 10, 34, kWalnut);
    for (int i = 0; i < 4; i++) {
        // Doors 14 wide at a spacing of 14.5 leave half an inch between them, running from -29 to
        // 28.5.
        const float x0 = -29 + i * 14.5f;
        b.Box(x0, 10, 8, x0 + 14, 10.5f, 32, kCherry);
    }
}

void Bed(Builder& b, float w, float l, Colour cover) {
    // The head of the bed is at the smallest y. `w` and `l` are the mattress size; the frame and
    // headboard reach beyond it, so a 60 by 80 bed takes up 64 by 83 in plan.
    b.Box(-w / 2 - 1, -l / 2, 0, w / 2 + 1, l / 2 + 1, 12, kWalnut);
    b.Box(-w / 2, -l / 2 + 1, 12, w / 2, l / 2, 22, kPillow);
    // The cover starts at 21, an inch below the top of the mattress, and ends an inch above it, so
    // the two never share a face. It also hangs half an inch over the foot and begins 18 in. from
    // the head, leaving an inch clear beyond the pillows.
    b.Box(-w / 2 + 0.2f, -l / 2 + 18, 21, w / 2 - 0.2f, l / 2 + 0.5f, 23, cover);
    b.Box(-w / 2 - 2, -l / 2 - 2, 0, w / 2 + 2, -l / 2, 48, kWalnut);
    // A mattress wider than 50 gets two pillows. The queen splits (60 - 6) / 2 = 27 per pillow and
    // draws each 25 wide; the twin has a single one, 33 less 2, so 31 wide.
    const int pillows = w > 50 ? 2 : 1;
    const float pw = (w - 6) / pillows;
    for (int i = 0; i < pillows; i++) {
        const float x0 = -w / 2 + 3 + i * pw;
        b.Box(x0 + 1, -l / 2 + 3, 22, x0 + pw - 1, -l / 2 + 17, 27, kPillow);
    }
}

void Nightstand(Builder& b) {
    b.Legs(24, 18, 0.5f, 1.5f, 5, kWalnut);
    b.Box(-12, -9, 5, 12, 9, 26, kWalnut);
    b.Box(-11, 9, 16, 11, 9.5f, 24, kCherry);
    b.Box(-2, 9.5f, 19.5f, 2, 10.2f, 20.5f, kBrass);
}

void Drawers(Builder& b, float w, float h, int rows, int columns, Colour body, Colour front) {
    const float d = 20;
    b.Box(-w / 2, -d / 2, 0, w / 2, d / 2, h, body);
    // The body keeps 4 in. free below the fronts and 2 in. above, which together are the 6 taken
    // off the height, and 1 in. at either side. The dresser, 60 by 32 with two rows and three
    // columns, gets rows 13 high and columns about 19.3 wide. Both counts are divisors and must be
    // at least 1.
    const float rowHeight = (h - 6) / rows, columnWidth = (w - 2) / columns;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < columns; c++) {
            // Row 0 is the lowest one, since z0 grows with r.
            const float x0 = -w / 2 + 1 + c * columnWidth, z0 = 4 + r * rowHeight;
            b.Box(x0 + 0.3f, d / 2, z0 + 0.3f, x0 + columnWidth - 0.3f, d / 2 + 0.5f, z0 + rowHeight - 0.3f, front);
            const float cx = x0 + columnWidth / 2, cz = z0 + rowHeight / 2;
            // The pull is centred on its front and starts at the front's outer face. It is always
            // 4 in. wide, whatever the width of the column.
            b.Box(cx - 2, d / 2 + 0.5f, cz - 0.4f, cx + 2, d / 2 + 1.2f, cz + 0.4f, kBrass);
        }
    }
}

void Wardrobe(Builder& b) {
    b.Box(-20, -12, 0, 20, 12, 76, kCherry);
    b.Box(-21, -13, 76, 21, 13, 78, kCherry);
    b.Box(-19.5f, 12, 3, -0.3f, 12.5f, 74, kWalnut);
    b.Box(0.3f, 12, 3, 19.5f, 12.5f, 74, kWalnut);
    b.Box(-2, 12.5f, 36, -1.3f, 13.2f, 44, kBrass);
    b.Box(1.3f, 12.5f, 36, 2, 13.2f, 44, kBrass);
}

void WritingDesk(Builder& b) {
    b.Box(-24, -12, 29, 24, 12, 30, kOak);
    b.Box(-23, -11, 0, -22, 11, 29, kOak);
    b.Box(22, -11, 0, 23, 11, 29, kOak);
    b.Box(-22, -11, 14, 22, -10, 29, kOak);
    b.Box(-8, 10, 25, 8, 12.5f, 28.5f, kMaple);
}

void OfficeChair(Builder& b) {
    for (int k = 0; k < 5; k++) {
        // The added quarter turn points the first of the five arms toward +y, the front of the
        // chair.
        const float a = 2 * kPiF * k / 5 + kPiF / 2;
        b.Tube({0, 0, 3}, {12 * std::cos(a), 12 * std::sin(a), 2.5f}, 0.9f, kBlack, 8);
        // A caster of radius 1 centred at height 1 just touches the floor. It sits at the end of
        // its arm, so the 12 has to match the reach used for the arm.
        b.Sphere(12 * std::cos(a), 12 * std::sin(a), 1, 1, kBlack);
    }
    b.Cylinder(0, 0, 1.2f, 3, 17, kChrome, 10);
    b.Box(-10, -10, 17, 10, 9, 20, kBlack);
    // The back leans: its lower edge is at y -11 to -9 and its upper edge, 20 in. higher, is 2.5
    // further back.
    b.Block({{-9, -11, 20}, {9, -11, 20}, {9, -9, 20}, {-9, -9, 20}},
            {{-9, -13.5f, 40}, {9, -13.5f, 40}, {9, -11.5f, 40}, {-9, -11.5f, 40}}, kBlack);
    b.Box(-11, -6, 20, -10, 6, 27, kCharcoal);
    b.Box(10, -6, 20, 11, 6, 27, kCharcoal);
}

void FilingCabinet(Builder& b) { Drawers(b, 15, 52, 4, 1, kCharcoal, kCharcoal); }

void CornerDesk(Builder& b) {
    // The L is 60 by 60 with both arms 24 deep; (-6, -6) is the inner corner. The outline is
    // listed counter-clockwise, as Prism asks, and the panels below reach up to 29, the underside
    // of this top.
    b.Prism({{-30, -30}, {30, -30}, {30, -6}, {-6, -6}, {-6, 30}, {-30, 30}}, 29, 30, kMaple);
    b.Box(-29, -29, 0, -28, 29, 29, kMaple);
    b.Box(28, -29, 0, 29, -7, 29, kMaple);
    b.Box(-29, 28, 0, -7, 29, 29, kMaple);
    b.Box(8, -7, 0, 24, -29, 29, kMaple);
}

// --- Appliances -------------------------------------------------------------------------------

void Refrigerator(Builder& b, Colour finish, bool frenchDoor) {
    // The cabinet stops at y 13 and the doors fill 13 to 15 in front of it, so the total depth is
    // the same for either layout. `frenchDoor` picks two upper doors over a freezer drawer, split
    // at about 30; otherwise two doors run the full height, with a dispenser panel on the door at
    // negative x.
    b.Box(-18, -15, 0, 18, 13, 70, finish);
    if (frenchDoor) {
        b.Box(-18, 13, 30, -0.2f, 15, 70, finish);
        b.Box(0.2f, 13, 30, 18, 15, 70, finish);
        b.Box(-18, 13, 4, 18, 15, 29.5f, finish);
        b.Box(-1.5f, 15, 40, -0.8f, 16.5f, 64, kChrome);
        b.Box(0.8f, 15, 40, 1.5f, 16.5f, 64, kChrome);
        b.Box(-10, 15, 25, 10, 16.5f, 26, kChrome);
    } else {
        b.Box(-18, 13, 4, -0.2f, 15, 70, finish);
        b.Box(0.2f, 13, 4, 18, 15, 70, finish);
        b.Box(-2.5f, 15, 30, -1.8f, 16.5f, 60, kChrome);
        b.Box(1.8f, 15, 30, 2.5f, 16.5f, 60, kChrome);
        b.Box(-14, 15, 44, -6, 15.3f, 56, kCharcoal);
    }
    // The dark toe strip is drawn for both layouts. It fills the 4 in. left under the doors and
    // ends an inch behind their faces.
    b.Box(-18, 13, 0, 18, 14, 4, kBlack);
}

void Range(Builder& b) {
    b.Box(-15, -13, 0, 15, 13, 36, kStainless);
    b.Box(-15, -13, 36, 15, 13, 36.5f, kBlack);
    b.Box(-15, -13, 36.5f, 15, -10, 44, kStainless);
    for (float x : {-7.0f, 7.0f}) {
        // The burners are not centred front to back, because the control panel takes up the rear
        // as far as y -10. With a radius of 4.5 the rear pair ends at -8.5 and stays clear of it.
        for (float y : {-4.0f, 6.0f}) {
            b.Turned(x, y, {{4.5f, 36.5f}, {4.5f, 36.8f}}, kCharcoal, 16);
        }
    }
    b.Box(-13, 13, 6, 13, 13.5f, 28, kBlack);
    b.Box(-8, 13.5f, 12, 8, 13.7f, 22, kGlass);
    b.Tube({-11, 14.5f, 26}, {11, 14.5f, 26}, 0.5f, kChrome, 8);
    b.Box(-14, 13, 1, 14, 13.5f, 5, kStainless);
}

void Dishwasher(Builder& b) {
    b.Box(-12, -12, 0, 12, 11, 34, kStainless);
    b.Box(-12, 11, 4, 12, 12, 34, kStainless);
    b.Box(-12, 11, 30, 12, 12.2f, 33.5f, kBlack);
    b.Tube({-9, 13, 29}, {9, 13, 29}, 0.5f, kChrome, 8);
    b.Box(-12, 11, 0, 12, 11.5f, 4, kBlack);
}

void Microwave(Builder& b) {
    b.Box(-10, -8, 0.5f, 10, 8, 12, kStainless);
    b.Legs(20, 16, 1, 1, 0.5f, kBlack);
    b.Box(-9, 8, 1.5f, 4, 8.5f, 11, kBlack);
    b.Box(-7.5f, 8.5f, 3, 2.5f, 8.6f, 9.5f, kGlass);
    b.Box(5, 8, 1.5f, 9, 8.5f, 11, kCharcoal);
}

void WallOven(Builder& b) {
    b.Box(-15, -12, 0, 15, 12, 51, kStainless);
    // The two ovens are one design drawn at two base heights. Each is 22 tall, so the lower fills
    // 2 to 24 and the upper 27 to 49, inside the 51 in. case.
    for (float z : {2.0f, 27.0f}) {
        b.Box(-14, 12, z, 14, 12.8f, z + 22, kBlack);
        b.Box(-9, 12.8f, z + 5, 9, 13, z + 15, kGlass);
        b.Tube({-11, 13.8f, z + 19.5f}, {11, 13.8f, z + 19.5f}, 0.5f, kChrome, 8);
    }
}

void RangeHood(Builder& b) {
    // The origin of the hood is the underside of its canopy and not the floor. The canopy narrows
    // to a 12 by 8 opening at the rear, on which the chimney below stands with the same outline.
    b.Block({{-15, -10, 0}, {15, -10, 0}, {15, 10, 0}, {-15, 10, 0}},
            {{-6, -10, 10}, {6, -10, 10}, {6, -2, 10}, {-6, -2, 10}}, kStainless);
    b.Box(-6, -10, 10, 6, -2, 36, kStainless);
    // This strip goes half an inch below zero, so the lowest z that ModelExtents reports for the
    // hood is -0.5.
    b.Box(-15, -10, -0.5f, 15, 10, 0, kCharcoal);
}

void TrashCan(Builder& b) {
    b.Turned(0, 0, {{6.5f, 0}, {7.5f, 24}, {7.8f, 24.5f}}, kStainless, 20);
    b.Turned(0, 0, {{7.8f, 24.5f}, {7.6f, 26}, {5, 27}}, kStainless, 20);
    b.Box(-1, 6.5f, 1, 1, 9, 2, kBlack);
}

// Washer and dryer share the whole shape; `dryer` only changes the colour of the round window.
void Washer(Builder& b, bool dryer) {
    b.Box(-13.5f, -15, 0, 13.5f, 14, 39, kApplianceWhite);
    b.Box(-13.5f, 14, 31, 13.5f, 15, 39, kApplianceWhite);
    // The door is made of two short bars pointing toward +y. The window starts at y 16, where the
    // chrome ring ends, and so stands 0.4 in front of it.
    b.Tube({0, 14, 18}, {0, 16, 18}, 9, kChrome, 24);
    b.Tube({0, 16, 18}, {0, 16.4f, 18}, 7, dryer ? kCharcoal : kGlass, 24);
    b.Box(4, 15, 33, 11, 15.3f, 37, kBlack);
    b.Tube({-8, 15, 35}, {-8, 16, 35}, 1.3f, kChrome, 12);
}

void UtilitySink(Builder& b) {
    b.Legs(24, 20, 1, 1.5f, 24, kApplianceWhite);
    b.Box(-12, -10, 24, 12, 10, 34, kApplianceWhite);
    // The tub is not hollow: the basin is a second block in another colour whose top comes 0.2
    // above the rim. That small step matters, because two faces at the same height would compete
    // for the same place.
    b.Box(-10.5f, -8.5f, 26, 10.5f, 8.5f, 34.2f, kConcrete);
    b.Tube({0, -9, 34}, {0, -9, 42}, 0.6f, kChrome, 8);
    b.Tube({0, -9, 42}, {0, -4, 42}, 0.6f, kChrome, 8);
}

// --- Bath fixtures (for the bath layouts of the templates library) ---------------------------

void Toilet(Builder& b) {
    b.Box(-10, -14, 0, 10, -6, 30, kApplianceWhite);
    b.Box(-9.5f, -14, 30, 9.5f, -5.5f, 31.5f, kApplianceWhite);
    // The bowl is turned about y 4, in front of the tank, and the seat ring further on uses the
    // same centre. This model serves both the bath fixtures and the elongated toilet of the
    // components, so a change shows in both.
    b.Turned(0, 4, {{5, 0}, {6, 8}, {8, 12}, {9, 15.5f}}, kApplianceWhite, 20);
    b.FlatRing(0, 4, 16, 7.5f, 1, kApplianceWhite);
}

void Vanity(Builder& b) {
    b.Box(-18, -11, 0, 18, 11, 4, kEspresso);
    b.Box(-18, -11, 4, 18, 10, 33, kWhitePaint);
    b.Box(-18.5f, -11, 33, 18.5f, 11.5f, 34.5f, kStone);
    b.Turned(0, 1, {{7, 30}, {8, 34.6f}}, kApplianceWhite, 20);
    b.Tube({0, -8, 34.5f}, {0, -8, 41}, 0.6f, kChrome, 8);
    b.Tube({0, -8, 41}, {0, -3, 41}, 0.6f, kChrome, 8);
    b.Box(-17, 10, 6, -0.5f, 10.5f, 31, kWhitePaint);
    b.Box(0.5f, 10, 6, 17, 10.5f, 31, kWhitePaint);
}

void Bathtub(Builder& b) {
    b.Box(-30, -16, 0, 30, 16, 16, kApplianceWhite);
    // The water is a thin slab on top of a solid tub, raised 0.2 so that its face does not
    // coincide with the tub's. The other tubs of the components show water the same way.
    b.Box(-27, -13, 16, 27, 13, 16.2f, kWater);
    b.Tube({-28.5f, 0, 16}, {-28.5f, 0, 20}, 0.7f, kChrome, 8);
    b.Tube({-28.5f, 0, 20}, {-25, 0, 20}, 0.7f, kChrome, 8);
}

void ShowerStall(Builder& b) {
    b.Box(-18, -18, 0, 18, 18, 4, kApplianceWhite);
    b.Box(-18, -18, 4, 18, -17, 78, kApplianceWhite);
    b.Box(-18, -17, 4, -17, 18, 78, kApplianceWhite);
    // The wall at the smallest y and the one at negative x are solid, while this one and the next
    // are glass. The panels are cut to meet at the corners without overlapping. The stall is used
    // as a bath fixture and again as a component.
    b.Box(17, -17, 4, 18, 18, 78, kGlass);
    b.Box(-17, 17, 4, 17, 18, 78, kGlass);
    b.Tube({0, -17, 70}, {0, -12, 72}, 0.6f, kChrome, 8);
}

void Television(Builder& b) {
    b.Box(-24.5f, -1, 6, 24.5f, 1, 34, kBlack);
    b.Box(-23.5f, 1, 7, 23.5f, 1.2f, 33, kScreen);
    b.Box(-2, -2, 1, 2, 0, 6, kCharcoal);
    b.Box(-10, -5, 0, 10, 5, 1, kCharcoal);
}

void DesktopComputer(Builder& b) {
    b.Box(-11, -4, 4, 11, -3, 17, kBlack);
    b.Box(-10.5f, -3, 4.5f, 10.5f, -2.9f, 16.5f, kScreen);
    b.Box(-1, -6, 0.5f, 1, -4, 5, kCharcoal);
    b.Box(-4, -8, 0, 4, -2, 0.5f, kCharcoal);
    b.Box(-9, 4, 0, 9, 10, 0.8f, kCharcoal);
    // The tower stands to one side at x 13 to 20, so the set is not centred on the origin: its
    // extent in x runs from -11 to 20.
    b.Box(13, -6, 0, 20, 12, 16, kCharcoal);
    b.Box(16, 10, 0, 19, 12, 0.8f, kCharcoal);
}

void FloorSpeaker(Builder& b) {
    b.Box(-5, -6, 0, 5, 6, 40, kWalnut);
    b.Box(-4.5f, 6, 2, 4.5f, 6.3f, 38, kCharcoal);
    for (float z : {8.0f, 18.0f}) {
        b.Tube({0, 6.3f, z}, {0, 6.8f, z}, 3.5f, kBlack, 16);
    }
    b.Tube({0, 6.3f, 30}, {0, 6.8f, 30}, 1.5f, kChrome, 12);
}

// --- Outdoor ----------------------------------------------------------------------------------

void UmbrellaTable(Builder& b) {
    b.Turned(0, 0, {{21, 28}, {21, 29}}, kTeak, 28);
    b.Turned(0, 0, {{2, 29}, {2, 29.2f}}, kTeak, 8);
    for (int k = 0; k < 4; k++) {
        const float a = kPiF / 4 + k * kPiF / 2;
        b.Tube({17 * std::cos(a), 17 * std::sin(a), 0}, {14 * std::cos(a), 14 * std::sin(a), 28}, 0.8f, kTeak, 8);
    }
    b.Cylinder(0, 0, 0.75f, 0, 86, kWhitePaint, 8);
    // The canopy is much wider than the table: its 48 in. radius, not the top's 21, sets the size
    // of the object in plan. It closes over the pole, which ends at 86 inside it.
    b.Turned(0, 0, {{48, 74}, {30, 80}, {1, 88}}, kCanvasBlue, 8, true);
}

void PatioChair(Builder& b) {
    b.Legs(22, 22, 0.5f, 1.2f, 17, kTeak);
    b.Box(-11, -11, 16, 11, 11, 18, kTeak);
    b.Box(-10, -9, 18, 10, 10, 20.5f, kCanvasTan);
    b.Block({{-11, -11, 18}, {11, -11, 18}, {11, -9.5f, 18}, {-11, -9.5f, 18}},
            {{-11, -14, 35}, {11, -14, 35}, {11, -12.5f, 35}, {-11, -12.5f, 35}}, kTeak);
    b.Box(-11, -10, 24, -9.5f, 10, 25.5f, kTeak);
    b.Box(9.5f, -10, 24, 11, 10, 25.5f, kTeak);
}

void AdirondackChair(Builder& b) {
    // The seat is a slab 1.5 thick that rises 4 in. from back to front. All the slope is in the
    // corner heights: 8 at the rear and 12 at the front for the underside, and 1.5 more on each
    // for the top.
    b.Block({{-13, -12, 8}, {13, -12, 8}, {13, 14, 12}, {-13, 14, 12}},
            {{-13, -12, 9.5f}, {13, -12, 9.5f}, {13, 14, 13.5f}, {-13, 14, 13.5f}}, kWhitePaint);
    // The back starts at the low rear edge of the seat and leans 10 in. backward over its 29 in.
    // of height.
    b.Block({{-11, -12, 9}, {11, -12, 9}, {11, -10, 9}, {-11, -10, 9}},
            {{-13, -22, 38}, {13, -22, 38}, {13, -20, 38}, {-13, -20, 38}}, kWhitePaint);
    for (float x : {-15.5f, 15.5f}) {
        b.Box(x - 2.5f, -12, 22, x + 2.5f, 16, 23, kWhitePaint);
        b.Box(x - 1, 12, 0, x + 1, 14, 22, kWhitePaint);
        b.Box(x - 1, -10, 0, x + 1, -8, 22, kWhitePaint);
    }
}

void ChaiseLounge(Builder& b) {
    b.Legs(28, 76, 1, 1.5f, 12, kCharcoal);
    b.Box(-14, -38, 12, 14, 38, 14, kCharcoal);
    b.Box(-13, -8, 14, 13, 37, 17, kCanvasTan);
    // The first row is itself tilted: its rear edge is at the bottom of the pad, 14, and its front
    // edge at the pad's top, 17. That makes the raised part continue from the flat pad without a
    // step.
    b.Block({{-13, -10, 14}, {13, -10, 14}, {13, -8, 17}, {-13, -8, 17}},
            {{-13, -36, 36}, {13, -36, 36}, {13, -33, 38}, {-13, -33, 38}}, kCanvasTan);
}

void GasGrill(Builder& b) {
    b.Box(-16, -11, 4, 16, 11, 32, kBlack);
    b.Box(-15.5f, 11, 6, 15.5f, 11.5f, 30, kCharcoal);
    b.Box(-17, -12, 32, 17, 12, 35, kStainless);
    // The hood is a whole cylinder lying along x with its axis on the top of the lid, at 35. The
    // lower half disappears into the body, and the upper half shows as a round hood up to 46.
    b.Tube({-17, 0, 35}, {17, 0, 35}, 11, kBlack, 16);
    b.Tube({-12, 12, 42}, {12, 12, 42}, 0.5f, kChrome, 8);
    // `x` is the lower edge of a shelf and not its centre, so -29 and 19 give shelves from -29 to
    // -19 and from 19 to 29.
    for (float x : {-29.0f, 19.0f}) {
        b.Box(x, -10, 33, x + 10, 10, 34, kStainless);
    }
    b.Wheel(-17, -9, 4, 2, kTire, kCharcoal);
    b.Wheel(17, -9, 4, 2, kTire, kCharcoal);
    b.Legs(30, 20, 1, 2, 4, kBlack, 0, 0);
    b.Turned(0, 0, {{6, 7}, {6, 24}, {3, 26}}, kWhitePaint, 16);
}

void PicnicTable(Builder& b) {
    for (int i = 0; i < 5; i++) {
        // Planks 5.4 wide at a spacing of 6 leave gaps of 0.6; the five of them run from -15 to
        // 14.4.
        b.Box(-36, -15 + i * 6, 28.5f, 36, -9.6f + i * 6, 30, kCedar);
    }
    for (float y : {-26.0f, 21.0f}) {
        b.Box(-36, y, 16.5f, 36, y + 5, 18, kCedar);
    }
    for (float x : {-26.0f, 26.0f}) {
        // Each end is a pair of legs leaning inward, from about 26 out at the floor to the middle
        // under the top. This leg and its mirror image overlap where they meet, around y 0.
        b.Block({{x - 1.75f, -26, 0}, {x + 1.75f, -26, 0}, {x + 1.75f, -22.5f, 0}, {x - 1.75f, -22.5f, 0}},
                {{x - 1.75f, -2, 28.5f}, {x + 1.75f, -2, 28.5f}, {x + 1.75f, 1.5f, 28.5f}, {x - 1.75f, 1.5f, 28.5f}},
                kCedar);
        b.Block({{x - 1.75f, 22.5f, 0}, {x + 1.75f, 22.5f, 0}, {x + 1.75f, 26, 0}, {x - 1.75f, 26, 0}},
                {{x - 1.75f, -1.5f, 28.5f}, {x + 1.75f, -1.5f, 28.5f}, {x + 1.75f, 2, 28.5f}, {x - 1.75f, 2, 28.5f}},
                kCedar);
        // The crossbar ends at 16.5, which is where the bench planks begin, so it carries both
        // benches. It reaches 2 in. past their outer edges.
        b.Box(x - 1.75f, -28, 15, x + 1.75f, 28, 16.5f, kCedar);
    }
}

void FirePit(Builder& b) {
    b.Turned(0, 0, {{22, 0}, {22, 14}, {21, 15}}, kStone, 24);
    // The ember bed lies just above the top of the stone at 15, so it shows as a dark disc within
    // the rim.
    b.Turned(0, 0, {{16, 15.1f}, {16, 15.2f}}, kCharcoal, 24);
    for (int k = 0; k < 3; k++) {
        const float a = k * 2 * kPiF / 3;
        // Each log passes through the middle, from one side to the opposite one, so three logs
        // make a six-pointed star. One end is an inch higher than the other.
        b.Tube({-10 * std::cos(a), -10 * std::sin(a), 16}, {10 * std::cos(a), 10 * std::sin(a), 17}, 1.5f, kWalnut, 8);
    }
}

void Birdbath(Builder& b) {
    b.Turned(0, 0, {{9, 0}, {9, 2}, {4, 4}, {3, 20}, {4.5f, 26}, {15, 30}, {15, 32}}, kConcrete, 24);
    b.Turned(0, 0, {{13.5f, 31.5f}, {13.5f, 31.6f}}, kWater, 24);
}

void GardenBench(Builder& b) {
    for (int i = 0; i < 4; i++) {
        // Four slats 3.4 wide at a spacing of 4 form the seat.
        b.Box(-30, -8 + i * 4, 17, 30, -4.6f + i * 4, 18.5f, kTeak);
    }
    for (int i = 0; i < 3; i++) {
        // Each back slat leans 0.8 backward over its 3.5 in. of height, and the next one, 5
        // higher, starts again at the same y. The slats are tilted while the back as a whole stays
        // upright between the rear posts.
        b.Block({{-30, -10, 19 + i * 5.0f}, {30, -10, 19 + i * 5.0f}, {30, -8.5f, 19 + i * 5.0f}, {-30, -8.5f, 19 + i * 5.0f}},
                {{-30, -10.8f, 22.5f + i * 5.0f}, {30, -10.8f, 22.5f + i * 5.0f}, {30, -9.3f, 22.5f + i * 5.0f},
                 {-30, -9.3f, 22.5f + i * 5.0f}},
                kTeak);
    }
    for (float x : {-28.0f, 28.0f}) {
        b.Box(x - 1.5f, 6, 0, x + 1.5f, 9, 25, kTeak);
        b.Box(x - 1.5f, -10, 0, x + 1.5f, -7, 35, kTeak);
        b.Box(x - 1.5f, -10, 24, x + 1.5f, 9, 25.5f, kTeak);
    }
}

void PlanterBox(Builder& b) {
    b.Box(-18, -9, 0, 18, 9, 18, kCedar);
    b.Box(-17, -8, 15, 17, 8, 17, kSoil);
    for (float x : {-10.0f, 0.0f, 10.0f}) {
        b.Sphere(x, 0, 22, 7, kFoliage);
    }
}

void PlanterPot(Builder& b) {
    b.Turned(0, 0, {{8, 0}, {11, 18}, {12.5f, 18.5f}, {12.5f, 20}, {11.5f, 20}}, kTerraCotta, 24);
    // The plant is a ball with its lowest point at 18, so it is sunk 2 in. into the pot and no gap
    // shows at the rim.
    b.Sphere(0, 0, 30, 12, kFoliage);
}

void LampPost(Builder& b) {
    b.Turned(0, 0, {{5, 0}, {5, 4}, {2.5f, 6}}, kBlack, 12);
    b.Cylinder(0, 0, 1.5f, 6, 72, kBlack, 10);
    // The heights follow on from each other: post to 72, lantern to 88, cap to 96, which makes the
    // 8 ft. given in the table. Lantern and cap both use 8 sides so that their corners line up.
    b.Turned(0, 0, {{3, 72}, {6, 76}, {6, 88}}, kLightLens, 8);
    b.Turned(0, 0, {{8, 88}, {2, 94}, {0.5f, 96}}, kBlack, 8);
}

void Mailbox(Builder& b) {
    b.Box(-2, -2, 0, 2, 2, 42, kWhitePaint);
    b.Box(-3, -8, 40, 3, 10, 42, kWhitePaint);
    // The box is a bar along y with its lowest line at 41.5, half an inch into the board beneath
    // it.
    b.Tube({0, -10, 45}, {0, 10, 45}, 3.5f, kBlack, 16);
    b.Box(3.5f, 2, 46, 4, 3, 52, kPlayRed);
    b.Box(3.5f, 2, 50, 4, 7, 52, kPlayRed);
}

void Fountain(Builder& b) {
    // The profile climbs the outside to the rim and then goes back down the inside to 3, which
    // leaves a hollow basin with its floor at that height. The water below has radius 34, past the
    // inner wall at 33, so its edge is buried in the stone.
    b.Turned(0, 0, {{36, 0}, {36, 16}, {33, 17}, {33, 3}}, kStone, 32);
    b.Turned(0, 0, {{34, 14}, {34, 14.2f}}, kWater, 32);
    b.Turned(0, 0, {{5, 0}, {4, 30}, {18, 34}, {18, 37}}, kStone, 24);
    b.Turned(0, 0, {{16.5f, 36}, {16.5f, 36.2f}}, kWater, 24);
    b.Turned(0, 0, {{3, 36}, {2.5f, 54}, {9, 58}, {9, 60}}, kStone, 20);
    b.Turned(0, 0, {{2, 60}, {0.5f, 68}}, kStone, 12);
}

void RaisedBed(Builder& b) {
    // The long boards run the full length and the short ones fit between them, so no two boards
    // fill the same corner. The soil stops 3 in. below their top.
    b.Box(-48, -24, 0, 48, -22.5f, 18, kCedar);
    b.Box(-48, 22.5f, 0, 48, 24, 18, kCedar);
    b.Box(-48, -22.5f, 0, -46.5f, 22.5f, 18, kCedar);
    b.Box(46.5f, -22.5f, 0, 48, 22.5f, 18, kCedar);
    b.Box(-46.5f, -22.5f, 0, 46.5f, 22.5f, 15, kSoil);
    for (int i = 0; i < 4; i++) {
        for (float y : {-10.0f, 10.0f}) {
            // The plants are spaced 22 apart, at -33, -11, 11 and 33, which is symmetric about the
            // middle. Each ball reaches down to 14, an inch into the soil.
            b.Sphere(-33 + i * 22.0f, y, 20, 6, kFoliage);
        }
    }
}

void SwingSet(Builder& b) {
    for (float x : {-48.0f, 48.0f}) {
        // The two legs of an end meet at (x, 0, 84), the height of the top bar, and the bar goes 2
        // in. past them at each end.
        b.Tube({x, -30, 0}, {x, 0, 84}, 1.2f, kPlayGreen, 10);
        b.Tube({x, 30, 0}, {x, 0, 84}, 1.2f, kPlayGreen, 10);
    }
    b.Tube({-50, 0, 84}, {50, 0, 84}, 1.5f, kPlayGreen, 12);
    for (float x : {-20.0f, 20.0f}) {
        // The chains run from the bar down to 20, the upper face of the seat, so hanging the seat
        // lower means changing both.
        b.Tube({x - 8, 0, 84}, {x - 8, 0, 20}, 0.25f, kChrome, 6);
        b.Tube({x + 8, 0, 84}, {x + 8, 0, 20}, 0.25f, kChrome, 6);
        b.Box(x - 9, -3, 18.5f, x + 9, 3, 20, kPlayYellow);
    }
}

void Slide(Builder& b) {
    b.Box(-12, -48, 0, -10.5f, -46.5f, 60, kPlayGreen);
    b.Box(10.5f, -48, 0, 12, -46.5f, 60, kPlayGreen);
    for (int i = 1; i <= 5; i++) {
        // The rungs have their tops at 10, 20, 30, 40 and 50; the platform, with its top at 60,
        // makes the sixth step.
        b.Box(-10.5f, -48, i * 10.0f - 1, 10.5f, -46.5f, i * 10.0f, kPlayGreen);
    }
    b.Box(-12, -46.5f, 58, 12, -30, 60, kPlayYellow);
    // For the chute the two rows of Block are its ends rather than its bottom and top: an upright
    // rectangle at the platform's edge and another 80 in. further on and 52 lower.
    b.Block({{-11, -30, 58}, {11, -30, 58}, {11, -30, 60}, {-11, -30, 60}},
            {{-11, 50, 6}, {11, 50, 6}, {11, 50, 8}, {-11, 50, 8}}, kPlayRed);
    b.Box(-12, -32, 0, -10.5f, -30.5f, 58, kPlayGreen);
    b.Box(10.5f, -32, 0, 12, -30.5f, 58, kPlayGreen);
}

void Sandbox(Builder& b) {
    b.Box(-36, -36, 0, 36, -34, 10, kCedar);
    b.Box(-36, 34, 0, 36, 36, 10, kCedar);
    b.Box(-36, -34, 0, -34, 34, 10, kCedar);
    b.Box(34, -34, 0, 36, 34, 10, kCedar);
    b.Box(-34, -34, 0, 34, 34, 6, kSand);
    for (float x : {-36.0f, 34.0f}) {
        for (float y : {-36.0f, 34.0f}) {
            // The loop values are the corners' lower edges, -36 and 34, and each corner seat
            // covers x - 1 to x + 3. That gives -37 to -33 and 33 to 37: symmetric, and an inch
            // beyond the frame on the outside.
            b.Box(x - 1, y - 1, 10, x + 3, y + 3, 11, kCedar);
        }
    }
}

void Trampoline(Builder& b) {
    b.FlatRing(0, 0, 30, 72, 1.2f, kCharcoal);
    b.Turned(0, 0, {{70, 29.5f}, {70, 29.8f}}, kBlack, 32);
    // The pad is a single upright band, left uncapped so that it stays an open hoop around the
    // frame and does not cover the mat.
    b.Turned(0, 0, {{74, 29}, {74, 31}}, kCanvasBlue, 32, false);
    for (int k = 0; k < 6; k++) {
        const float a = k * kPiF / 3;
        b.Tube({72 * std::cos(a), 72 * std::sin(a), 0}, {72 * std::cos(a), 72 * std::sin(a), 30}, 1.0f, kCharcoal, 8);
    }
}

void BasketballHoop(Builder& b) {
    b.Box(-12, -12, 0, 12, 12, 4, kConcrete);
    b.Cylinder(0, 0, 2, 4, 122, kCharcoal, 10);
    b.Tube({0, 0, 118}, {0, 24, 120}, 1.5f, kCharcoal, 8);
    b.Box(-24, 24, 108, 24, 25, 138, kWhitePaint);
    b.Box(-9, 25, 116, 9, 25.2f, 128, kPlayRed);
    // The ring is level at 120, the 10 ft. of the table. Its centre is 35 out, so its nearest
    // point, at 25.7, falls just in front of the board's face.
    b.FlatRing(0, 35, 120, 9, 0.3f, kPlayRed);
}

// --- Vehicles ---------------------------------------------------------------------------------

// A car `length` long and `width` wide: a body with its front toward +y, a cabin and four wheels.
void Car(Builder& b, float length, float width, float bodyHeight, float roofHeight, float hood, float trunk,
         Colour paint) {
    // All positions are worked out from half the width and half the length, and `wheel` is the
    // tyre's radius. The body starts at 8, below the top of the wheels at 26, so the wheels are
    // partly sunk into it.
    const float w = width / 2, l = length / 2, wheel = 13;
    b.Block({{-w, -l, 8}, {w, -l, 8}, {w, l, 8}, {-w, l, 8}},
            {{-w, -l + 2, bodyHeight}, {w, -l + 2, bodyHeight}, {w, l - 3, bodyHeight - 2}, {-w, l - 3, bodyHeight - 2}},
            paint);
    // `trunk` and `hood` are the lengths of body left uncovered behind and before the cabin. For
    // the sedan, 190 long with 30 and 42, the cabin's base runs from -65 to 53.
    const float rearGlass = -l + trunk, frontGlass = l - hood;
    // The glass is one tinted block that narrows upward: 14 in at the rear, 22 at the windscreen
    // and 5 at each side. The sedan's roof therefore runs from -51 to 31. Length less hood and
    // trunk must exceed 36, or the front and rear edges of the roof would pass each other.
    b.Block({{-w + 2, rearGlass, bodyHeight}, {w - 2, rearGlass, bodyHeight}, {w - 2, frontGlass, bodyHeight},
             {-w + 2, frontGlass, bodyHeight}},
            {{-w + 7, rearGlass + 14, roofHeight}, {w - 7, rearGlass + 14, roofHeight},
             {w - 7, frontGlass - 22, roofHeight}, {-w + 7, frontGlass - 22, roofHeight}},
            kWindowTint);
    // The painted roof begins an inch below the top of the glass and is slightly larger there, so
    // it fits over the glass like a lid. It ends half an inch above `roofHeight`, which makes the
    // sedan 56.5 tall.
    b.Block({{-w + 6.5f, rearGlass + 13, roofHeight - 1}, {w - 6.5f, rearGlass + 13, roofHeight - 1},
             {w - 6.5f, frontGlass - 21, roofHeight - 1}, {-w + 6.5f, frontGlass - 21, roofHeight - 1}},
            {{-w + 7, rearGlass + 14, roofHeight + 0.5f}, {w - 7, rearGlass + 14, roofHeight + 0.5f},
             {w - 7, frontGlass - 22, roofHeight + 0.5f}, {-w + 7, frontGlass - 22, roofHeight + 0.5f}},
            paint);
    for (float side : {-1.0f, 1.0f}) {
        b.Box(side * (w - 7) - 3, l - 3, bodyHeight - 8, side * (w - 7) + 3, l - 2.5f, bodyHeight - 4, kLightLens);
        b.Box(side * (w - 5) - 3, -l + 1.5f, bodyHeight - 8, side * (w - 5) + 3, -l + 2, bodyHeight - 4, kTailLens);
        for (float y : {-l + 30, l - 32}) {
            // A tyre 8 wide centred 4 in. inside the body ends flush with its side, and only the
            // hub's 0.3 stands out.
            b.Wheel(side * (w - 4), y, wheel, 8, kTire, kChrome);
        }
    }
}

// The numbers are length, width, body height, roof height, hood and trunk, in that order. A short
// hood and trunk with a high roof turn the same shape into a van, as the next line does.
void Sedan(Builder& b) { Car(b, 190, 72, 34, 56, 42, 30, kCarRed); }
void Minivan(Builder& b) { Car(b, 202, 78, 38, 69, 30, 10, kCarSilver); }
void Suv(Builder& b) { Car(b, 192, 76, 42, 70, 34, 8, kCarGreen); }

void Pickup(Builder& b) {
    const float w = 40, l = 115;
    b.Box(-w, -l, 10, w, l, 40, kCarBlue);
    b.Block({{-w + 2, 10, 40}, {w - 2, 10, 40}, {w - 2, 50, 40}, {-w + 2, 50, 40}},
            {{-w + 5, 12, 74}, {w - 5, 12, 74}, {w - 5, 36, 74}, {-w + 5, 36, 74}}, kWindowTint);
    b.Box(-w + 5, 12, 74, w - 5, 36, 75, kCarBlue);
    // The cargo bed is not hollowed out: a dark slab an inch thick on top of the solid body stands
    // for it, ending 4 in. behind the cab.
    b.Box(-w + 3, -l + 3, 40, w - 3, 6, 41, kCharcoal);
    for (float side : {-1.0f, 1.0f}) {
        b.Box(side * (w - 8) - 4, l - 0.5f, 30, side * (w - 8) + 4, l, 35, kLightLens);
        b.Box(side * (w - 3) - 2, -l, 28, side * (w - 3) + 2, -l + 0.5f, 36, kTailLens);
        for (float y : {-l + 35, l - 38}) {
            b.Wheel(side * (w - 4), y, 16, 10, kTire, kChrome);
        }
    }
}

void Motorcycle(Builder& b) {
    for (float y : {-30.0f, 30.0f}) {
        // Radius and tube add up to the height of the centre, 10.5 + 2.5 = 13, so the tyre touches
        // the floor. Changing any one of the three lifts or sinks the wheel.
        b.UprightRing(0, y, 13, 10.5f, 2.5f, kTire);
        b.Tube({-2, y, 13}, {2, y, 13}, 8, kChrome, 16);
    }
    b.Tube({0, -29, 13}, {0, -5, 28}, 1.2f, kChrome, 8);
    b.Tube({0, 31, 13}, {0, 22, 38}, 1.2f, kChrome, 8);
    b.Box(-4.5f, -6, 10, 4.5f, 10, 22, kChrome);
    b.Block({{-5, 2, 24}, {5, 2, 24}, {5, 18, 26}, {-5, 18, 26}}, {{-3.5f, 4, 33}, {3.5f, 4, 33}, {3.5f, 16, 34}, {-3.5f, 16, 34}},
            kCarRed);
    b.Box(-5, -16, 26, 5, 3, 30, kBlack);
    b.Box(-5.5f, -30, 20, 5.5f, -17, 22, kCarRed);
    b.Tube({-13, 22, 40}, {13, 22, 40}, 0.6f, kChrome, 8);
    b.Tube({0, 26, 36}, {0, 27, 36}, 3, kLightLens, 12);
}

void RidingMower(Builder& b) {
    b.Box(-20, -28, 8, 20, 30, 18, kMowerGreen);
    // The hood slopes forward: its upper face is at 26 near the driver and at 22 at the front.
    b.Block({{-18, 6, 18}, {18, 6, 18}, {18, 30, 18}, {-18, 30, 18}},
            {{-16, 8, 26}, {16, 8, 26}, {16, 30, 22}, {-16, 30, 22}}, kMowerGreen);
    b.Box(-24, -4, 4, 24, 20, 8, kCharcoal);
    b.Block({{-10, -24, 18}, {10, -24, 18}, {10, -10, 18}, {-10, -10, 18}},
            {{-10, -28, 34}, {10, -28, 34}, {10, -24, 34}, {-10, -24, 34}}, kBlack);
    b.Box(-10, -24, 18, 10, -8, 21, kBlack);
    b.Tube({0, 4, 24}, {0, -2, 34}, 0.8f, kBlack, 8);
    b.Tube({-7, -2, 34}, {7, -2, 34}, 0.9f, kBlack, 10);
    for (float side : {-1.0f, 1.0f}) {
        b.Wheel(side * 19, -20, 10, 8, kTire, kPlayYellow);
        b.Wheel(side * 17, 22, 6.5f, 5, kTire, kPlayYellow);
    }
}

void Bicycle(Builder& b) {
    for (float y : {-20.0f, 20.0f}) {
        b.UprightRing(0, y, 13.5f, 12.6f, 0.9f, kTire);
        b.Tube({-1, y, 13.5f}, {1, y, 13.5f}, 1.5f, kChrome, 8);
        for (int k = 0; k < 6; k++) {
            const float a = k * kPiF / 3;
            // Six spokes at 60 degrees run from the axle to 12 out. The tyre's inside is at 12.6 -
            // 0.9 = 11.7, so the ends of the spokes are hidden in it.
            b.Tube({0, y, 13.5f}, {0, y + 12 * std::cos(a), 13.5f + 12 * std::sin(a)}, 0.15f, kChrome, 4);
        }
    }
    // The frame's joints are named points used by several tubes each, so moving one moves all the
    // tubes that meet there and the frame stays closed. The stem, handlebar, saddle and crank
    // further down have their own numbers and have to be moved by hand to match.
    const Point3 rear = {0, -20, 13.5f}, crank = {0, -4, 12}, seat = {0, -10, 30}, head = {0, 15, 31},
                 front = {0, 20, 13.5f};
    b.Tube(rear, crank, 0.6f, kCarBlue, 8);
    b.Tube(rear, seat, 0.6f, kCarBlue, 8);
    b.Tube(crank, seat, 0.8f, kCarBlue, 8);
    b.Tube(crank, head, 0.8f, kCarBlue, 8);
    b.Tube(seat, {0, 13.5f, 29}, 0.8f, kCarBlue, 8);
    b.Tube(head, front, 0.7f, kChrome, 8);
    b.Tube({0, 15, 31}, {0, 14, 36}, 0.6f, kChrome, 8);
    b.Tube({-10, 14, 36}, {10, 14, 36}, 0.6f, kBlack, 8);
    b.Box(-3, -14, 31, 3, -7, 33, kBlack);
    b.Tube({-3, -4, 12}, {3, -4, 12}, 3.5f, kCharcoal, 12);
}

void BoatOnTrailer(Builder& b) {
    b.Block({{-20, -96, 24}, {20, -96, 24}, {8, 96, 24}, {-8, 96, 24}},
            {{-40, -96, 48}, {40, -96, 48}, {34, 82, 52}, {-34, 82, 52}}, kCarWhite);
    // The bow continues the hull. Its first two corners in either row repeat the front corners of
    // the block above, (8, 96, 24) and (34, 82, 52) with their mirror images, and the seam stays
    // closed only while both blocks agree.
    b.Block({{-8, 96, 24}, {8, 96, 24}, {1, 110, 50}, {-1, 110, 50}},
            {{-34, 82, 52}, {34, 82, 52}, {2, 112, 54}, {-2, 112, 54}}, kCarWhite);
    b.Box(-37, -92, 48, 37, 70, 49, kCanvasTan);
    b.Block({{-30, 10, 49}, {30, 10, 49}, {30, 30, 49}, {-30, 30, 49}},
            {{-28, 14, 64}, {28, 14, 64}, {28, 18, 64}, {-28, 18, 64}}, kGlass);
    b.Box(-12, -104, 30, 12, -94, 58, kBlack);
    b.Box(-32, -80, 14, 32, 100, 18, kCharcoal);
    // The tongue reaches forward to y 150, well past the bow at 112, so it decides the object's
    // length in plan together with the motor at -104.
    b.Box(-3, 100, 14, 3, 150, 18, kCharcoal);
    b.Wheel(-30, -10, 13, 7, kTire, kChrome);
    b.Wheel(30, -10, 13, 7, kTire, kChrome);
}

// --- Cabinet appliances and pulls -----------------------------------------------------------
// The appliances seated in cabinets stand on the floor or on the counter as the cabinet code
// places them; the pulls lie across a front, their face toward +y.

// Four burners with their grates on a cooktop whose surface is at height z.
void Burners(Builder& b, float w, float d, float z, float cy = 0) {
    // The burners sit at a quarter of the width and depth on either side of the middle; `cy`
    // shifts the middle front to back. For a 30 by 22 top they are at x 7.5 and y 5.5, both ways.
    // Each is a grate 0.4 high with a smaller cap on it, so the highest point is z + 0.8.
    for (float x : {-w / 4, w / 4}) {
        for (float y : {cy - d / 4, cy + d / 4}) {
            b.Turned(x, y, {{3.5f, z}, {3.5f, z + 0.4f}}, kCharcoal, 16);
            b.Turned(x, y, {{1.2f, z + 0.4f}, {1.2f, z + 0.8f}}, kBlack, 10);
        }
    }
}

// A stainless door with a window and a bar handle across its top, on the front face at y.
void OvenDoor(Builder& b, float w, float y, float z0, float z1) {
    // Door, window and handle are layered outward from `y`: the door ends at y + 0.8, the glass at
    // y + 1 and the handle's axis is at y + 2. The glass leaves 4 in. at the sides and below and 7
    // above, where the handle runs 3 below the top edge. A door must be more than 8 wide and 11
    // high to have any glass left.
    b.Box(-w / 2, y, z0, w / 2, y + 0.8f, z1, kStainless);
    b.Box(-w / 2 + 4, y + 0.8f, z0 + 4, w / 2 - 4, y + 1.0f, z1 - 7, kGlass);
    b.Tube({-w / 2 + 3, y + 2, z1 - 3}, {w / 2 - 3, y + 2, z1 - 3}, 0.5f, kChrome, 8);
}

void OvenRangeModel(Builder& b) {
    b.Box(-15, -12, 0, 15, 12, 36, kStainless);
    b.Box(-15, -12, 36, 15, 12, 36.4f, kBlack);
    // The height passed is the top of the black surface just drawn, so the grates rest on it.
    Burners(b, 30, 22, 36.4f);
    b.Box(-15, 12, 33, 15, 12.6f, 36, kCharcoal);
    for (int k = 0; k < 5; k++) {
        b.Tube({-12 + 6.0f * k, 12.6f, 34.5f}, {-12 + 6.0f * k, 13.4f, 34.5f}, 0.7f, kChrome, 10);
    }
    OvenDoor(b, 28, 12, 5, 31);
}

void BaseOvenModel(Builder& b) {
    b.Box(-14, -11, 0, 14, 11, 29, kStainless);
    b.Box(-14, 11, 25, 14, 11.5f, 29, kCharcoal);
    OvenDoor(b, 28, 11, 1, 24.5f);
}

void CooktopModel(Builder& b) {
    // z 0 is the surface the cooktop lies on, not the floor, so the whole model is barely more
    // than an inch high.
    b.Box(-15, -10.5f, 0, 15, 10.5f, 0.6f, kBlack);
    Burners(b, 30, 20, 0.6f);
    for (float x : {-4.0f, -1.5f, 1.5f, 4.0f}) {
        b.Turned(x, 9, {{0.7f, 0.6f}, {0.7f, 1.3f}}, kChrome, 10);
    }
}

// The built-in dishwasher is the same model as the one in the library, so changing Dishwasher
// changes both.
void BaseDishwasherModel(Builder& b) { Dishwasher(b); }

// A built-in grill head: a firebox under a domed hood, `burners` knobs along its control panel.
void GrillHead(Builder& b, float w, int burners) {
    b.Box(-w / 2, -10, 0, w / 2, 10, 9, kStainless);
    b.Block({{-w / 2, -10, 9}, {w / 2, -10, 9}, {w / 2, 8, 9}, {-w / 2, 8, 9}},
            {{-w / 2, -7, 15}, {w / 2, -7, 15}, {w / 2, 2, 15}, {-w / 2, 2, 15}}, kStainless);
    b.Tube({-w / 2 + 3, 10, 12}, {w / 2 - 3, 10, 12}, 0.6f, kChrome, 8);
    b.Box(-w / 2, 10, 0, w / 2, 11, 5, kStainless);
    for (int k = 0; k < burners; k++) {
        // Each knob sits in the middle of its equal share of the panel. The two-burner head, 30
        // wide, gets knobs at -7.5 and 7.5; the four-burner one, 40 wide, at -15, -5, 5 and 15.
        // `burners` must be at least 1.
        const float x = -w / 2 + w * (k + 0.5f) / burners;
        b.Tube({x, 11, 2.5f}, {x, 12.2f, 2.5f}, 1.0f, kBlack, 12);
    }
}
void GasGrill2Model(Builder& b) { GrillHead(b, 30, 2); }
void GasGrill4Model(Builder& b) { GrillHead(b, 40, 4); }

void SideBurnerModel(Builder& b) {
    b.Box(-6.5f, -10, 0, 6.5f, 10, 3, kStainless);
    b.Turned(0, 0, {{3.5f, 3}, {3.5f, 3.4f}}, kCharcoal, 16);
    b.Turned(0, 0, {{1.2f, 3.4f}, {1.2f, 3.8f}}, kBlack, 10);
    b.Box(-6.5f, -10, 3, 6.5f, -9, 12, kStainless);
    b.Tube({0, 10, 1.5f}, {0, 11.2f, 1.5f}, 1.0f, kBlack, 12);
}

void ExtFrigModel(Builder& b) {
    b.Box(-12, -11, 0, 12, 11, 32, kStainless);
    b.Box(-11.5f, 11, 1, 11.5f, 11.8f, 31, kStainless);
    b.Box(-9.5f, 11.8f, 4, 9.5f, 12.0f, 27, kGlass);
    b.Tube({8, 13, 6}, {8, 13, 26}, 0.5f, kChrome, 8);
}

void IceChestModel(Builder& b) {
    b.Box(-19, -10, 0, 19, 10, 2, kStainless);
    b.Box(-18, -9, 2, 18, 9, 2.6f, kChrome);
    b.Tube({-5, 9.5f, 3.2f}, {5, 9.5f, 3.2f}, 0.4f, kChrome, 8);
    // The front panel hangs 8 in. below z 0, the level at which the chest rests on its counter, so
    // the model's lowest point is negative.
    b.Box(-17, 10, -8, 17, 10.6f, 0, kStainless);
}

// Three covered pans of a drop-in server.
void BuffetModel(Builder& b) {
    b.Box(-6.5f, -10, 0, 6.5f, 10, 1, kStainless);
    for (float y : {-6.0f, 0.0f, 6.0f}) {
        // The pans are 5.2 deep at a spacing of 6, which leaves 0.8 between them.
        b.Box(-5.5f, y - 2.6f, 1, 5.5f, y + 2.6f, 2.5f, kChrome);
        b.Tube({-1.5f, y, 3}, {1.5f, y, 3}, 0.3f, kBlack, 8);
    }
}

void TrashPullOutModel(Builder& b) {
    b.Box(-8.5f, -10, 0, 8.5f, 10, 28, kCharcoal);
    b.Box(-8.5f, 10, 0, 8.5f, 10.8f, 28, kStainless);
    b.Box(-2, 10.8f, 23.5f, 2, 11.8f, 25, kChrome);
    // The can is drawn about the same origin, and at 27 high and under 8 in radius it fits within
    // the 28 in. box around it.
    TrashCan(b);
}

void ExtSinkModel(Builder& b) {
    b.Box(-8, -8, 0, 8, 8, 0.4f, kStainless);
    // The bowl goes down to -7 while the rim lies on top of z 0: the origin is the counter's
    // surface, and the sink needs room beneath it.
    b.Box(-6.5f, -6.5f, -7, 6.5f, 6.5f, 0, kChrome);
    b.Tube({0, -7, 0.4f}, {0, -7, 10}, 0.5f, kChrome, 10);
    b.Tube({0, -7, 10}, {0, -2, 10}, 0.4f, kChrome, 10);
    b.Tube({2.5f, -7, 0.4f}, {2.5f, -7, 2}, 0.5f, kChrome, 10);
}

void MicrowaveModel(Builder& b) {
    b.Box(-15, -8, 0, 15, 8, 16, kStainless);
    b.Box(-14, 8, 1, 6, 8.5f, 15, kBlack);
    b.Box(-12, 8.5f, 3, 4, 8.6f, 13, kGlass);
    b.Box(7, 8, 1, 14, 8.4f, 15, kCharcoal);
    b.Tube({5, 9.5f, 3}, {5, 9.5f, 13}, 0.5f, kChrome, 8);
}

// These wrappers fix the finish and layout, because a table entry can hold only a function that
// takes a Builder. Both are stainless here, while the library's own side-by-side is white.
void StackedFridgeModel(Builder& b) { Refrigerator(b, kStainless, true); }
void SideBySideFridgeModel(Builder& b) { Refrigerator(b, kStainless, false); }
void DoubleOvenModel(Builder& b) { WallOven(b); }

void SingleOvenModel(Builder& b) {
    b.Box(-15, -12, 0, 15, 12, 28, kStainless);
    b.Box(-14, 12, 23, 14, 12.6f, 27, kBlack);
    OvenDoor(b, 28, 12, 1, 22.5f);
}

// The oven of an oven-and-range base with its control strip: the cooktop comes with the range.
void BaseOvenUnitModel(Builder& b) {
    b.Box(-15, -12, 0, 15, 12, 30, kStainless);
    b.Box(-15, 12, 26, 15, 12.6f, 30, kCharcoal);
    for (int k = 0; k < 4; k++) {
        // Four knobs at -9, -3, 3 and 9, centred on the strip above the door.
        b.Tube({-9 + 6.0f * k, 12.6f, 28}, {-9 + 6.0f * k, 13.4f, 28}, 0.7f, kChrome, 10);
    }
    OvenDoor(b, 28, 12, 2, 25.5f);
}

// Pulls: across a front, face toward +y.
void BarPull(Builder& b, float length, Colour c) {
    // The cabinet front is at y 0 and the bar's axis runs 1.2 before it. The pull is centred on
    // the origin in x and z, so the hole positions follow from `length` alone.
    b.Tube({-length / 2, 1.2f, 0}, {length / 2, 1.2f, 0}, 0.25f, c, 10);
    // The posts stand 0.6 in from each end, which puts them at -3.4 and 3.4 on the 8 in. pull.
    for (float x : {-length / 2 + 0.6f, length / 2 - 0.6f}) {
        b.Tube({x, 0, 0}, {x, 1.2f, 0}, 0.22f, c, 10);
    }
}
void ExteriorPullModel(Builder& b) { BarPull(b, 8, kStainless); }
void BarPullModel(Builder& b) { BarPull(b, 5, kChrome); }
void KnobModel(Builder& b) {
    b.Tube({0, 0, 0}, {0, 0.8f, 0}, 0.25f, kBrass, 10);
    b.Tube({0, 0.8f, 0}, {0, 1.3f, 0}, 0.65f, kBrass, 16);
}
void CupPullModel(Builder& b) {
    b.Box(-1.9f, 0, -0.4f, 1.9f, 0.3f, 0.4f, kBlack);
    b.Block({{-1.6f, 0.3f, -0.1f}, {1.6f, 0.3f, -0.1f}, {1.6f, 0.3f, 0.4f}, {-1.6f, 0.3f, 0.4f}},
            {{-1.4f, 1.0f, -0.6f}, {1.4f, 1.0f, -0.6f}, {1.4f, 1.0f, -0.3f}, {-1.4f, 1.0f, -0.3f}}, kBlack);
}
void RingPullModel(Builder& b) {
    b.Tube({0, 0, 0}, {0, 0.5f, 0}, 0.45f, kBrass, 12);
    b.UprightRing(0, 0.75f, -0.9f, 0.9f, 0.12f, kBrass);
}

// Door knobs: a round rose on the door's face (y 0) and the knob or lever standing out toward +y.
void RoundDoorKnobModel(Builder& b) {
    // Rose, neck and knob follow one another outward, each starting at the y where the last one
    // ended. The lever and the entry knob are built up in the same way.
    b.Tube({0, 0, 0}, {0, 0.4f, 0}, 1.3f, kBrass, 20);
    b.Tube({0, 0.4f, 0}, {0, 1.6f, 0}, 0.35f, kBrass, 12);
    b.Tube({0, 1.6f, 0}, {0, 2.6f, 0}, 1.1f, kBrass, 20);
}
void LeverHandleModel(Builder& b) {
    b.Tube({0, 0, 0}, {0, 0.4f, 0}, 1.3f, kChrome, 20);
    b.Tube({0, 0.4f, 0}, {0, 2.2f, 0}, 0.4f, kChrome, 12);
    // The lever points toward +x only, so this model is not symmetric; for a door hung the other
    // way it has to be mirrored.
    b.Tube({0, 2.2f, 0}, {4.5f, 2.2f, 0}, 0.35f, kChrome, 12);
}
void EntryKnobModel(Builder& b) {
    // z 0 is the middle of the plate, which reaches 3.5 up and down. The knob is below it, at
    // -1.5, and the deadbolt above, at 2.2.
    b.Box(-1.2f, 0, -3.5f, 1.2f, 0.4f, 3.5f, kBlack);
    b.Tube({0, 0.4f, -1.5f}, {0, 1.5f, -1.5f}, 0.35f, kBlack, 12);
    b.Tube({0, 1.5f, -1.5f}, {0, 2.5f, -1.5f}, 1.0f, kBlack, 20);
    b.Tube({0, 0.4f, 2.2f}, {0, 0.8f, 2.2f}, 0.6f, kBlack, 16);
}

// One table entry: the texts that ModelsOf copies into the model and the function that draws it.
// The tables fill it by position, so reordering or inserting a field means changing all their
// rows. Since six of the fields have the same type, the compiler would not notice two of them
// being swapped.
struct ObjectRow {
    const char* folder;
    const char* file;
    const char* name;
    const char* description;
    const char* keywords;
    const char* green;
    // A plain function pointer, so a row may name a function or give a lambda, but only a lambda
    // without captures. The lambdas in the tables serve to pass sizes to shared shapes such as Bed
    // and Drawers.
    void (*build)(Builder&);
};

// The rows' order is the order of the models LibraryObjectModels returns, and rows of one folder
// are kept together. To add an object, write its function above and add a row here; the length is
// counted by the compiler.
const ObjectRow kObjects[] = {
    // Living room: the first folder of the library.
    {"Furniture\\LivingRoom", "Sofa", "Three-Seat Sofa", "Slate grey upholstery, 84 in. wide",
     "sofa couch settee living room seating", "", Sofa},
    {"Furniture\\LivingRoom", "Loveseat", "Loveseat", "Sage green upholstery, 62 in. wide",
     "loveseat sofa couch living room seating", "", Loveseat},
    {"Furniture\\LivingRoom", "Armchair", "Club Armchair", "Brown leather club chair",
     "armchair chair club chair leather living room seating", "", Armchair},
    {"Furniture\\LivingRoom", "CoffeeTable", "Coffee Table", "Walnut, 48 x 24 in. with lower shelf",
     "coffee table cocktail table living room table", "", CoffeeTable},
    {"Furniture\\LivingRoom", "EndTable", "End Table", "Cherry, 22 in. square",
     "end table side table lamp table living room", "", EndTable},
    {"Furniture\\LivingRoom", "FloorLamp", "Floor Lamp", "Brass stem with a linen drum shade",
     "floor lamp lamp light lighting living room", "Fit it with an LED bulb: it uses about a sixth of the energy of an incandescent bulb.",
     FloorLamp},
    {"Furniture\\LivingRoom", "Bookcase", "Bookcase", "Oak, five shelves, 36 x 72 in.",
     "bookcase bookshelf shelving shelves living room", "", [](Builder& b) { Bookcase(b, 36, 72, kOak); }},
    {"Furniture\\LivingRoom", "TVConsole", "Media Console", "Espresso, three doors, 60 in. wide",
     "tv stand media console entertainment center television living room", "", TvConsole},
    {"Furniture\\LivingRoom", "UprightPiano", "Upright Piano", "Black lacquer, 88 keys",
     "piano upright piano music instrument living room", "", Piano},
    // Dining room.
    {"Furniture\\Dining", "DiningTable", "Dining Table", "Oak with turned legs, seats six, 72 x 40 in.",
     "dining table kitchen table table dining room", "", DiningTable},
    {"Furniture\\Dining", "RoundTable", "Round Pedestal Table", "Cherry, 48 in. round, seats four",
     "round table pedestal table dining table breakfast table dining room", "", RoundTable},
    {"Furniture\\Dining", "DiningChair", "Dining Chair", "Oak ladder back with linen seat",
     "dining chair chair side chair dining room seating", "", DiningChair},
    {"Furniture\\Dining", "BarStool", "Bar Stool", "Leather seat on a black steel frame, 30 in. high",
     "bar stool stool counter stool kitchen seating", "", BarStool},
    {"Furniture\\Dining", "ChinaCabinet", "China Cabinet", "Cherry hutch with glass doors",
     "china cabinet hutch display cabinet dining room storage", "", ChinaCabinet},
    {"Furniture\\Dining", "Sideboard", "Sideboard", "Walnut buffet, four doors, 60 in. wide",
     "sideboard buffet credenza dining room storage", "", Sideboard},
    // Bedroom.
    {"Furniture\\Bedroom", "QueenBed", "Queen Bed", "Walnut headboard and frame, 60 x 80 in. mattress",
     "queen bed bed bedroom sleeping", "", [](Builder& b) { Bed(b, 60, 80, kNavyFabric); }},
    {"Furniture\\Bedroom", "KingBed", "King Bed", "Walnut headboard and frame, 76 x 80 in. mattress",
     "king bed bed bedroom sleeping master", "", [](Builder& b) { Bed(b, 76, 80, kCream); }},
    {"Furniture\\Bedroom", "TwinBed", "Twin Bed", "Walnut headboard and frame, 39 x 75 in. mattress",
     "twin bed single bed bed kids bedroom", "", [](Builder& b) { Bed(b, 39, 75, kRedFabric); }},
    {"Furniture\\Bedroom", "Nightstand", "Nightstand", "Walnut with one drawer",
     "nightstand night table bedside table bedroom", "", Nightstand},
    {"Furniture\\Bedroom", "Dresser", "Dresser", "Cherry, six drawers, 60 in. wide",
     "dresser bureau chest drawers bedroom storage", "", [](Builder& b) { Drawers(b, 60, 32, 2, 3, kCherry, kWalnut); }},
    {"Furniture\\Bedroom", "ChestOfDrawers", "Chest of Drawers", "Painted white, five drawers",
     "chest of drawers tallboy dresser bedroom storage", "",
     [](Builder& b) { Drawers(b, 36, 48, 5, 1, kWhitePaint, kWhitePaint); }},
    {"Furniture\\Bedroom", "Wardrobe", "Wardrobe", "Cherry armoire with two doors",
     "wardrobe armoire closet bedroom storage", "", Wardrobe},
    // Home office.
    {"Furniture\\Office", "WritingDesk", "Writing Desk", "Oak, 48 x 24 in. with pencil drawer",
     "desk writing desk table office study", "", WritingDesk},
    {"Furniture\\Office", "OfficeChair", "Office Chair", "Black mesh task chair on casters",
     "office chair desk chair task chair swivel office", "", OfficeChair},
    {"Furniture\\Office", "FilingCabinet", "Filing Cabinet", "Charcoal steel, four drawers",
     "filing cabinet file cabinet drawers office storage", "", FilingCabinet},
    {"Furniture\\Office", "CornerDesk", "Corner Desk", "Maple L-shaped desk, 60 x 60 in.",
     "corner desk l-shaped desk desk office workstation", "", CornerDesk},
    // Kitchen appliances.
    {"Appliances\\Kitchen", "FrenchDoorRefrigerator", "French Door Refrigerator",
     "Stainless steel, 36 in. wide, bottom freezer", "refrigerator fridge french door freezer kitchen appliance",
     "An ENERGY STAR refrigerator uses about 9 percent less energy than the federal standard.",
     [](Builder& b) { Refrigerator(b, kStainless, true); }},
    {"Appliances\\Kitchen", "SideBySideRefrigerator", "Side-by-Side Refrigerator",
     "White, 36 in. wide, ice and water dispenser", "refrigerator fridge side by side freezer kitchen appliance",
     "An ENERGY STAR refrigerator uses about 9 percent less energy than the federal standard.",
     [](Builder& b) { Refrigerator(b, kApplianceWhite, false); }},
    {"Appliances\\Kitchen", "ElectricRange", "Electric Range", "Stainless steel, 30 in., smooth top",
     "range stove oven cooktop kitchen appliance", "", Range},
    {"Appliances\\Kitchen", "Dishwasher", "Dishwasher", "Stainless steel, 24 in. built-in",
     "dishwasher kitchen appliance", "A full load in an ENERGY STAR dishwasher uses less water than washing by hand.",
     Dishwasher},
    {"Appliances\\Kitchen", "Microwave", "Countertop Microwave", "Stainless steel, 1.2 cubic feet",
     "microwave oven countertop kitchen appliance", "", Microwave},
    {"Appliances\\Kitchen", "WallOven", "Double Wall Oven", "Stainless steel, 30 in. wide",
     "wall oven double oven oven kitchen appliance", "", WallOven},
    {"Appliances\\Kitchen", "RangeHood", "Chimney Range Hood", "Stainless steel, 30 in. wide",
     "range hood vent hood exhaust kitchen appliance", "", RangeHood},
    {"Appliances\\Kitchen", "TrashCan", "Step Trash Can", "Stainless steel, 13 gallons",
     "trash can garbage can waste bin kitchen", "Keep a second can beside it for recycling.", TrashCan},
    // Laundry.
    {"Appliances\\Laundry", "Washer", "Front-Load Washer", "White, 27 in. wide",
     "washer washing machine front load laundry appliance",
     "A front-load washer uses about a third less water than a top-loading one.",
     [](Builder& b) { Washer(b, false); }},
    {"Appliances\\Laundry", "Dryer", "Electric Dryer", "White, 27 in. wide",
     "dryer clothes dryer laundry appliance", "A moisture sensor that stops the dryer early saves energy.",
     [](Builder& b) { Washer(b, true); }},
    {"Appliances\\Laundry", "UtilitySink", "Utility Sink", "Freestanding laundry tub, 24 x 20 in.",
     "utility sink laundry tub laundry sink", "", UtilitySink},
    // Electronics.
    {"Appliances\\Electronics", "Television", "Flat-Screen Television", "55 in. screen on a table stand",
     "television tv flat screen electronics entertainment", "", Television},
    {"Appliances\\Electronics", "DesktopComputer", "Desktop Computer", "Monitor, keyboard and tower",
     "computer desktop monitor pc electronics office", "", DesktopComputer},
    {"Appliances\\Electronics", "FloorSpeaker", "Floor-Standing Speaker", "Walnut cabinet, 40 in. tall",
     "speaker stereo audio electronics entertainment", "", FloorSpeaker},
    // Patio.
    {"Outdoor\\Patio", "UmbrellaTable", "Patio Table with Umbrella", "Teak, 42 in. round, blue umbrella",
     "patio table umbrella outdoor table deck patio", "", UmbrellaTable},
    {"Outdoor\\Patio", "PatioChair", "Patio Chair", "Teak with a canvas cushion",
     "patio chair outdoor chair deck patio seating", "", PatioChair},
    {"Outdoor\\Patio", "AdirondackChair", "Adirondack Chair", "Painted white, slanted seat and back",
     "adirondack chair outdoor chair deck patio seating", "", AdirondackChair},
    {"Outdoor\\Patio", "ChaiseLounge", "Chaise Lounge", "Aluminium frame with a canvas pad",
     "chaise lounge lounger pool chair patio", "", ChaiseLounge},
    {"Outdoor\\Patio", "GasGrill", "Gas Grill", "Three burners with side shelves",
     "grill barbecue bbq gas grill patio cooking", "", GasGrill},
    {"Outdoor\\Patio", "PicnicTable", "Picnic Table", "Cedar, 6 ft., benches attached",
     "picnic table outdoor table bench patio yard", "", PicnicTable},
    {"Outdoor\\Patio", "FirePit", "Fire Pit", "Fieldstone ring, 44 in. across",
     "fire pit fire ring outdoor fireplace patio", "", FirePit},
    // Garden.
    {"Outdoor\\Garden", "Birdbath", "Birdbath", "Cast stone on a pedestal",
     "birdbath bird bath garden ornament yard", "A shallow basin of fresh water draws songbirds to the garden.",
     Birdbath},
    {"Outdoor\\Garden", "GardenBench", "Garden Bench", "Teak, 60 in. long",
     "garden bench bench outdoor seating yard", "", GardenBench},
    {"Outdoor\\Garden", "PlanterBox", "Planter Box", "Cedar, 36 x 18 in., planted",
     "planter box planter flower box garden", "", PlanterBox},
    {"Outdoor\\Garden", "PlanterPot", "Terra-Cotta Planter", "Round pot with a boxwood",
     "planter pot terra cotta container garden", "", PlanterPot},
    {"Outdoor\\Garden", "LampPost", "Lamp Post", "Black post lantern, 8 ft. tall",
     "lamp post post light lantern outdoor lighting", "Fit it with a dusk-to-dawn sensor and an LED bulb.",
     LampPost},
    {"Outdoor\\Garden", "Mailbox", "Mailbox", "Black box on a white post",
     "mailbox mail box post letter box yard", "", Mailbox},
    {"Outdoor\\Garden", "TieredFountain", "Tiered Fountain", "Cast stone, three tiers, 72 in. across",
     "fountain water feature tiered fountain garden", "A recirculating pump reuses the same water all season.",
     Fountain},
    {"Outdoor\\Garden", "RaisedBed", "Raised Garden Bed", "Cedar, 8 x 4 ft., planted with vegetables",
     "raised bed garden bed vegetable garden planter", "Growing your own vegetables saves the fuel of bringing them to market.",
     RaisedBed},
    // Play.
    {"Outdoor\\Play", "SwingSet", "Swing Set", "Green steel A-frame with two swings",
     "swing set swings playground play", "", SwingSet},
    {"Outdoor\\Play", "Slide", "Playground Slide", "Ladder and platform, 5 ft. high",
     "slide playground play", "", Slide},
    {"Outdoor\\Play", "Sandbox", "Sandbox", "Cedar, 6 x 6 ft.",
     "sandbox sand pit playground play", "", Sandbox},
    {"Outdoor\\Play", "Trampoline", "Trampoline", "12 ft. round",
     "trampoline playground play", "", Trampoline},
    {"Outdoor\\Play", "BasketballHoop", "Basketball Hoop", "In-ground pole, 10 ft. rim",
     "basketball hoop basket goal driveway sports play", "", BasketballHoop},
    // Vehicles.
    {"Vehicles", "Sedan", "Sedan", "Red four-door car, 16 ft. long",
     "car sedan automobile vehicle driveway garage", "", Sedan},
    {"Vehicles", "PickupTruck", "Pickup Truck", "Blue half-ton truck, 19 ft. long",
     "pickup truck truck vehicle driveway garage", "", Pickup},
    {"Vehicles", "Minivan", "Minivan", "Silver, seats seven",
     "minivan van vehicle driveway garage", "", Minivan},
    {"Vehicles", "SUV", "Sport Utility Vehicle", "Green, 16 ft. long",
     "suv sport utility vehicle car driveway garage", "", Suv},
    {"Vehicles", "Motorcycle", "Motorcycle", "Red cruiser",
     "motorcycle motorbike bike vehicle garage", "", Motorcycle},
    {"Vehicles", "RidingMower", "Riding Lawn Mower", "42 in. cutting deck",
     "lawn mower riding mower tractor yard garage", "", RidingMower},
    {"Vehicles", "Bicycle", "Bicycle", "Blue, 27 in. wheels",
     "bicycle bike cycle garage", "Riding instead of driving for short trips saves fuel.", Bicycle},
    {"Vehicles", "BoatOnTrailer", "Boat on Trailer", "18 ft. runabout",
     "boat runabout trailer vehicle driveway", "", BoatOnTrailer},
};

// The convex hull of plan points (gift wrapping), counter-clockwise.
std::vector<Point3> Hull(std::vector<Point3> points) {
    // Sorting by x and then y lets the outline be found in two sweeps, one along the lower side
    // and one back along the upper. Points that are equal end up side by side.
    std::sort(points.begin(), points.end(), [](const Point3& a, const Point3& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // One or two points enclose nothing; they are returned as they are, and the caller has to
    // check the size.
    if (points.size() < 3) {
        return points;
    }
    // The result is positive when o, a, b turn left, negative when they turn right and 0 when they
    // are in line.
    auto cross = [](const Point3& o, const Point3& a, const Point3& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // Either sweep adds a point at most once, so twice the number of points is always enough room
    // and the writes below need no check. `k` is the number of entries in use.
    std::vector<Point3> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); i++) {
        // A point that makes the path turn right, or go straight on, is dropped again before the
        // next one is added. Because 0 counts too, repeated points and points in the middle of an
        // edge do not become corners.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            k--;
        }
        hull[k++] = points[i];
    }
    // The way back starts from the last but one point, as the last already ends the lower side.
    // `t` protects that lower side: until the upper one has a point of its own, nothing may be
    // taken away.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; i--) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) {
            k--;
        }
        hull[k++] = points[i - 1];
    }
    // The second sweep ends on the point the first one started from, so the final entry is a
    // duplicate and is cut off. The corners (0,0), (0,1), (1,0), (1,1) leave five entries and
    // return as (0,0), (1,0), (1,1), (0,1). Points that all lie on one line come back as just the
    // two ends.
    hull.resize(k - 1);
    return hull;
}


// The appliance models of the cabinet styles, beside the symbol prototypes in the objects folder's
// SYMBOL3D folder (spelt as they spell it: folders that differ only in case are one to the programs).
const ObjectRow kApplianceModels[] = {
    {"SYMBOL3D", "OvenRange", "Oven and Range", "Slide-in range, four burners", "range oven", "", OvenRangeModel},
    {"SYMBOL3D", "BaseOven", "Base Oven", "Oven under the counter", "oven", "", BaseOvenModel},
    {"SYMBOL3D", "Range", "Cooktop", "Four-burner cooktop", "range cooktop", "", CooktopModel},
    {"SYMBOL3D", "dishwasher", "Dishwasher", "Built-in dishwasher", "dishwasher", "", BaseDishwasherModel},
    {"SYMBOL3D", "gasgrill2", "Two-Burner Grill", "Built-in gas grill, 30 in.", "grill", "", GasGrill2Model},
    {"SYMBOL3D", "gasgrill4", "Four-Burner Grill", "Built-in gas grill, 40 in.", "grill", "", GasGrill4Model},
    {"SYMBOL3D", "sideburner", "Side Burner", "Single burner with lid", "burner", "", SideBurnerModel},
    {"SYMBOL3D", "ExtFrig", "Outdoor Refrigerator", "Under-counter refrigerator with a glass door", "refrigerator",
     "", ExtFrigModel},
    {"SYMBOL3D", "icechest", "Ice Chest", "Drop-in ice chest", "ice chest cooler", "", IceChestModel},
    {"SYMBOL3D", "buffet", "Buffet Server", "Three covered pans", "buffet server", "", BuffetModel},
    {"SYMBOL3D", "trashcan", "Trash Pull-Out", "Pull-out trash drawer", "trash", "", TrashPullOutModel},
    {"SYMBOL3D", "extsink", "Bar Sink", "Drop-in bar sink with faucet", "sink", "", ExtSinkModel},
    {"SYMBOL3D", "Microwave", "Over-the-Range Microwave", "Stainless microwave, 30 in.", "microwave", "",
     MicrowaveModel},
    {"SYMBOL3D", "stackedfridge", "Refrigerator, Freezer Below", "French door refrigerator", "refrigerator", "",
     StackedFridgeModel},
    {"SYMBOL3D", "sidebysidefridge", "Side-by-Side Refrigerator", "Stainless side-by-side refrigerator",
     "refrigerator", "", SideBySideFridgeModel},
    {"SYMBOL3D", "DoubleOven", "Double Wall Oven", "Two ovens, 30 in.", "oven", "", DoubleOvenModel},
    {"SYMBOL3D", "SingleOven", "Single Wall Oven", "One oven, 30 in.", "oven", "", SingleOvenModel},
    {"SYMBOL3D", "BaseOvenUnit", "Range Oven", "Oven with its control strip", "oven", "", BaseOvenUnitModel},
};

// The bath fixtures the bath layouts of the templates library are made of; not objects of the
// library themselves (the fixture tools and components make those).
const ObjectRow kBathFixtures[] = {
    {"", "Toilet", "Toilet", "Two-piece, elongated bowl", "toilet", "", Toilet},
    {"", "Vanity", "Vanity", "White, 36 in., stone top with one basin", "vanity sink basin", "", Vanity},
    {"", "Bathtub", "Bathtub", "Alcove tub, 60 x 32 in.", "bathtub tub bath", "", Bathtub},
    {"", "ShowerStall", "Shower Stall", "36 in. square with glass doors", "shower", "", ShowerStall},
};

// --- Components: the custom looks of the fixtures, units and edging --------------------------
// Each stands with its back (the wall side) at the smallest y and its base on the floor.

void WallToilet(Builder& b) {
    b.Box(-9, -12, 14, 9, -6, 30, kApplianceWhite);
    // The bowl begins at 14, well off the floor, because the toilet hangs on the wall; its
    // mounting height is part of the model and its row gives no elevation.
    b.Turned(0, 3, {{4, 14}, {8, 15.5f}}, kApplianceWhite, 20);
    b.Box(-4, -6, 12, 4, 0, 15, kApplianceWhite);
}

void RoundToilet(Builder& b) {
    b.Box(-9, -13, 0, 9, -6, 29, kApplianceWhite);
    b.Turned(0, 2, {{5, 0}, {6, 8}, {7.5f, 14}}, kApplianceWhite, 20);
    b.FlatRing(0, 2, 15, 7, 1, kBlack);
}

void PedestalSink(Builder& b) {
    b.Cylinder(0, -5, 3.5f, 0, 30, kApplianceWhite, 16);
    b.Box(-12, -10, 30, 12, 8, 34, kApplianceWhite);
    b.Tube({0, -8, 34}, {0, -8, 40}, 0.6f, kChrome, 8);
}

void KitchenSink(Builder& b) {
    // The sink is modelled from z 0 although it sits in a counter: its row in kComponentRows
    // carries the elevation of 36. The two bowls are shown as raised slabs with 2 in. between
    // them.
    b.Box(-16, -11, 0, 16, 11, 1, kStainless);
    b.Box(-15, -10, 1, -1, 10, 2, kStainless);
    b.Box(1, -10, 1, 15, 10, 2, kStainless);
    b.Tube({0, -10, 2}, {0, -10, 12}, 0.7f, kChrome, 8);
}

void TroughSink(Builder& b) {
    b.Box(-24, -10, 0, 24, 10, 8, kConcrete);
    b.Tube({-10, -9, 8}, {-10, -9, 14}, 0.6f, kChrome, 8);
    b.Tube({10, -9, 8}, {10, -9, 14}, 0.6f, kChrome, 8);
}

void AlcoveTub(Builder& b) {
    b.Box(-30, -16, 0, 30, 16, 18, kApplianceWhite);
    b.Box(-27, -13, 18, 27, 13, 18.2f, kWater);
}

void SoakingTub(Builder& b) {
    b.Box(-33, -18, 0, 33, 18, 22, kApplianceWhite);
    b.Box(-30, -15, 22, 30, 15, 22.2f, kWater);
    b.Tube({-31, 0, 22}, {-31, 0, 27}, 0.7f, kChrome, 8);
}

void ClawTub(Builder& b) {
    // The feet are 5 high to meet the tub's underside at 5. With an inset of 4 on 54 by 26 their
    // centres are at x 23 and y 9, well under the tub.
    b.RoundLegs(54, 26, 4, 1.5f, 5, kBrass);
    b.Box(-29, -15, 5, 29, 15, 24, kApplianceWhite);
    b.Box(-26, -12, 24, 26, 12, 24.2f, kWater);
}

void CornerShower(Builder& b) {
    b.Box(-18, -18, 0, 18, 18, 3, kApplianceWhite);
    b.Box(-18, -18, 3, 18, -17, 76, kApplianceWhite);
    b.Box(-17, 17, 3, 17, 18, 76, kGlass);
    b.Tube({0, -17, 68}, {0, -12, 70}, 0.6f, kChrome, 8);
}

void WalkInShower(Builder& b) {
    b.Box(-30, -18, 0, 30, 18, 2, kStone);
    b.Box(-30, -18, 2, 30, -17, 80, kStone);
    b.Box(-30, -17, 2, -29, 18, 80, kGlass);
    b.Tube({0, -17, 72}, {0, -10, 74}, 0.6f, kChrome, 8);
}

void PaddleFan(Builder& b) {
    // The fan is drawn at its height in the room, from 80 to 96, instead of at the floor with an
    // elevation. Two crossed boards, each 52 long, make the four blades. Two rows of the component
    // table use this shape, and LightFan builds on it.
    b.Cylinder(0, 0, 0.5f, 84, 96, kBrass, 8);
    b.Cylinder(0, 0, 4, 80, 84, kBrass, 16);
    b.Box(-26, -2.5f, 81, 26, 2.5f, 81.5f, kTeak);
    b.Box(-2.5f, -26, 81, 2.5f, 26, 81.5f, kTeak);
}

void LightFan(Builder& b) {
    PaddleFan(b);
    // The globe's top is at 82, so it is sunk 2 in. into the hub, whose underside is at 80.
    b.Sphere(0, 0, 78, 4, kLampShade);
}

void TankHeater(Builder& b) {
    // Two rows of the component table, the standard and the tall heater, draw with this function,
    // so a change here shows in both.
    b.Cylinder(0, 0, 11, 0, 58, kApplianceWhite, 20);
    b.Tube({0, 0, 58}, {0, 0, 64}, 1, kChrome, 8);
}

void TanklessHeater(Builder& b) {
    // Like the ceiling fans, this one carries its mounting height in its own coordinates: the case
    // hangs from 48 to 74 with a pipe below it.
    b.Box(-9, -5, 48, 9, 5, 74, kApplianceWhite);
    b.Tube({-4, 0, 48}, {-4, 0, 42}, 0.6f, kChrome, 8);
}

void UprightFurnace(Builder& b) {
    b.Box(-12, -14, 0, 12, 14, 44, kCharcoal);
    b.Box(-8, -10, 44, 8, 10, 54, kStainless);
}

void LowFurnace(Builder& b) {
    b.Box(-15, -14, 0, 15, 14, 36, kApplianceWhite);
}

void CondenserUnit(Builder& b) {
    // This shape serves the condenser and the compact heat pump, and HeatPumpUnit likewise serves
    // the heat pump and the large condenser. The dark disc on top is the fan outlet.
    b.Box(-15, -15, 0, 15, 15, 30, kCharcoal);
    b.Cylinder(0, 0, 11, 30, 31, kBlack, 20);
}

void WindowUnit(Builder& b) {
    b.Box(-10, -9, 0, 10, 9, 14, kApplianceWhite);
    b.Box(-9, 9, 2, 9, 9.5f, 12, kCharcoal);
}

void HeatPumpUnit(Builder& b) {
    b.Box(-17, -14, 0, 17, 14, 34, kStainless);
    b.Cylinder(0, 0, 12, 34, 35, kBlack, 20);
}

void MiniSplit(Builder& b) {
    b.Box(-16, -6, 0, 16, 6, 22, kApplianceWhite);
    b.Cylinder(4, 6, 8, 4, 18, kCharcoal, 16);
}

void StoneBlock(Builder& b) {
    b.Box(-6, -3, 0, 6, 3, 5, kStone);
}

void BrickBlock(Builder& b) {
    b.Box(-4, -2, 0, 4, 2, 3, kTerraCotta);
}

void TimberBlock(Builder& b) {
    b.Box(-12, -2, 0, 12, 2, 6, kCedar);
}

// One component: its object, where it lies below the shared data folder, and the sizes and
// elevation its information file gives (0 leaves the key out).
struct ComponentRow {
    // The object is described by the same kind of row as in the other tables, so that ModelsOf can
    // build it unchanged.
    ObjectRow object;
    int elevation;
    // Set to 1 for the fieldstone and brick soldier edgings and to 0 for the rest; ComponentModels
    // passes it on as it is.
    int varyHeight;
};

const ComponentRow kComponentRows[] = {
    {{"Components\\Toilet\\Standard", "Two_Piece_Toilet", "Two-Piece Toilet", "Round bowl", "toilet", "", RoundToilet}, 0, 0},
    {{"Components\\Toilet\\Standard", "Elongated_Toilet", "Elongated Toilet", "Two-piece, elongated bowl", "toilet", "", Toilet}, 0, 0},
    {{"Components\\Toilet\\WallHung", "Wall_Hung_Toilet", "Wall-Hung Toilet", "Concealed tank", "toilet", "", WallToilet}, 0, 0},
    {{"Components\\Sink\\Kitchen", "Double_Bowl_Sink", "Double-Bowl Sink", "Stainless, 32 in.", "sink", "", KitchenSink}, 36, 0},
    {{"Components\\Sink\\Kitchen", "Trough_Sink", "Trough Sink", "Concrete, two faucets", "sink", "", TroughSink}, 0, 0},
    {{"Components\\Sink\\Bathroom", "Pedestal_Sink", "Pedestal Sink", "White pedestal basin", "sink", "", PedestalSink}, 0, 0},
    {{"Components\\Tub\\Alcove", "Alcove_Tub", "Alcove Tub", "60 x 32 in.", "tub", "", AlcoveTub}, 0, 0},
    {{"Components\\Tub\\Alcove", "Soaking_Tub", "Soaking Tub", "66 x 36 in., deep", "tub", "", SoakingTub}, 0, 0},
    {{"Components\\Tub\\Freestanding", "Clawfoot_Tub", "Clawfoot Tub", "On brass feet", "tub", "", ClawTub}, 0, 0},
    {{"Components\\Shower\\Stalls", "Corner_Shower", "Corner Shower", "36 in. square", "shower", "", CornerShower}, 0, 0},
    {{"Components\\Shower\\Stalls", "Glass_Stall", "Glass Stall", "36 in. with glass doors", "shower", "", ShowerStall}, 0, 0},
    {{"Components\\Shower\\WalkIn", "Walk_In_Shower", "Walk-In Shower", "Stone, 60 in.", "shower", "", WalkInShower}, 0, 0},
    {{"Components\\CeilingFan\\Standard", "Paddle_Fan", "Paddle Fan", "52 in., four blades", "fan", "", PaddleFan}, 0, 0},
    {{"Components\\CeilingFan\\Standard", "Teak_Fan", "Teak Fan", "52 in., teak blades", "fan", "", PaddleFan}, 0, 0},
    {{"Components\\CeilingFan\\WithLights", "Fan_With_Light", "Fan with Light", "Globe light below", "fan light", "", LightFan}, 0, 0},
    {{"Components\\WaterHeater\\Tank", "Tank_Heater", "Tank Water Heater", "50 gallon", "water heater", "", TankHeater}, 0, 0},
    {{"Components\\WaterHeater\\Tank", "Tall_Tank_Heater", "Tall Tank Heater", "80 gallon", "water heater", "", TankHeater}, 0, 0},
    {{"Components\\WaterHeater\\Tankless", "Tankless_Heater", "Tankless Heater", "Wall mounted", "water heater", "", TanklessHeater}, 0, 0},
    {{"Components\\Furnace\\Gas", "Upflow_Furnace", "Upflow Furnace", "Gas, with plenum", "furnace", "", UprightFurnace}, 0, 0},
    {{"Components\\Furnace\\Gas", "Low_Boy_Furnace", "Low-Boy Furnace", "Gas", "furnace", "", LowFurnace}, 0, 0},
    {{"Components\\Furnace\\Electric", "Electric_Furnace", "Electric Furnace", "Upflow", "furnace", "", LowFurnace}, 0, 0},
    {{"Components\\AirConditioner\\Central", "Condenser", "Condenser", "Outdoor unit", "air conditioner", "", CondenserUnit}, 0, 0},
    {{"Components\\AirConditioner\\Central", "Large_Condenser", "Large Condenser", "Outdoor unit, 4 ton", "air conditioner", "", HeatPumpUnit}, 0, 0},
    {{"Components\\AirConditioner\\Window", "Window_Unit", "Window Unit", "12000 BTU", "air conditioner", "", WindowUnit}, 0, 0},
    {{"Components\\HeatPump\\AirSource", "Heat_Pump", "Heat Pump", "Air source", "heat pump", "", HeatPumpUnit}, 0, 0},
    {{"Components\\HeatPump\\AirSource", "Compact_Heat_Pump", "Compact Heat Pump", "Air source, 2 ton", "heat pump", "", CondenserUnit}, 0, 0},
    {{"Components\\HeatPump\\MiniSplit", "Mini_Split", "Mini-Split", "Ductless outdoor unit", "heat pump", "", MiniSplit}, 0, 0},
    {{"Components\\Edging\\Stone", "Fieldstone", "Fieldstone", "Rough stone blocks", "edging stone", "Local stone needs no long haul.", StoneBlock}, 0, 1},
    {{"Components\\Edging\\Stone", "Cut_Stone", "Cut Stone", "Even stone blocks", "edging stone", "", StoneBlock}, 0, 0},
    {{"Components\\Edging\\Brick", "Brick_Soldier", "Brick Soldier", "Bricks on end", "edging brick", "", BrickBlock}, 0, 1},
    {{"Components\\Edging\\Timber", "Timber_Edge", "Timber Edge", "Cedar boards", "edging timber", "", TimberBlock}, 0, 0},
};

// The cabinet pulls, under the objects folder's Hardware\Cabinet\Pulls folder.
const ObjectRow kCabinetPulls[] = {
    {"Hardware\\Cabinet\\Pulls", "Exterior_Pull", "Exterior Pull", "Stainless bar pull, 8 in.", "pull outdoor", "",
     ExteriorPullModel},
    {"Hardware\\Cabinet\\Pulls", "Bar_Pull", "Bar Pull", "Chrome bar pull, 5 in.", "pull", "", BarPullModel},
    {"Hardware\\Cabinet\\Pulls", "Knob", "Knob", "Round brass knob", "knob", "", KnobModel},
    {"Hardware\\Cabinet\\Pulls", "Cup_Pull", "Cup Pull", "Black bin pull", "pull", "", CupPullModel},
    {"Hardware\\Cabinet\\Pulls", "Ring_Pull", "Ring Pull", "Brass ring pull", "pull ring", "", RingPullModel},
};

// The door knobs a door's hardware is chosen from, under the objects folder's
// Hardware\Door\DoorKnobs folder.
const ObjectRow kDoorKnobs[] = {
    {"Hardware\\Door\\DoorKnobs", "Round_Knob", "Round Knob", "Polished brass knob on a round rose", "knob door", "",
     RoundDoorKnobModel},
    {"Hardware\\Door\\DoorKnobs", "Lever_Handle", "Lever Handle", "Chrome lever on a round rose", "lever handle door",
     "", LeverHandleModel},
    {"Hardware\\Door\\DoorKnobs", "Entry_Knob", "Entry Knob and Deadbolt", "Black knob and deadbolt on a plate",
     "knob deadbolt entry door", "", EntryKnobModel},
};

}  // namespace

namespace {

// Taking the table by reference to an array lets the compiler work out its length, so no count or
// end marker has to be kept up. It also means that only a real array will do, not a pointer to
// rows.
template <size_t N> std::vector<ObjectModel> ModelsOf(const ObjectRow (&rows)[N]) {
    std::vector<ObjectModel> models;
    for (const ObjectRow& row : rows) {
        ObjectModel model;
        model.folder = row.folder;
        model.file = row.file;
        model.name = row.name;
        model.description = row.description;
        model.keywords = row.keywords;
        model.green = row.green;
        // The builder writes straight into the local model, so drawing has to be finished before
        // the model is moved into the list. A fresh model and builder for each row keep the pieces
        // of one object out of the next.
        Builder builder(&model);
        row.build(builder);
        models.push_back(std::move(model));
    }
    return models;
}

}  // namespace

// The models are built anew on each call and handed over to the caller; nothing is cached. Call it
// once and keep the result where it is needed repeatedly. The functions below work alike, each on
// its own table.
std::vector<ObjectModel> LibraryObjectModels() {
    return ModelsOf(kObjects);
}

std::vector<ObjectModel> ApplianceModels() {
    return ModelsOf(kApplianceModels);
}

std::vector<ObjectModel> CabinetPullModels() {
    return ModelsOf(kCabinetPulls);
}

std::vector<ObjectModel> DoorKnobModels() {
    return ModelsOf(kDoorKnobs);
}

std::vector<ObjectModel> BathFixtureModels() {
    return ModelsOf(kBathFixtures);
}

std::vector<ComponentModel> ComponentModels() {
    std::vector<ComponentModel> components;
    for (const ComponentRow& row : kComponentRows) {
        // ModelsOf accepts only arrays, so the row's object is wrapped in an array of one. One row
        // yields exactly one model, which is why front() can be taken without a check.
        const ObjectRow rows[1] = {row.object};
        components.push_back({ModelsOf(rows).front(), row.elevation, row.varyHeight});
    }
    return components;
}

// The result has one outline per piece rather than one for the whole object, in the order the
// pieces were drawn, so outlines may overlap. Lower pieces come first only where the build
// function drew them first.
std::vector<std::vector<Point3>> PlanOutlines(const ObjectModel& model) {
    std::vector<std::vector<Point3>> outlines;
    for (const Piece& piece : model.pieces) {
        std::vector<Point3> points;
        for (const auto& row : piece.rows) {
            for (const Point3& p : row) {
                // Height is dropped, which lays all rows of a piece on top of each other in the
                // plan. A box thus gives eight points, equal in pairs, and Hull reduces them to
                // its four corners.
                points.push_back({p.x, p.y, 0});
            }
        }
        std::vector<Point3> hull = Hull(points);
        // A piece that has no area seen from above leaves fewer than three corners and is skipped,
        // so the list can be shorter than the piece list. Hollows are filled by the hull: the
        // L-shaped top of CornerDesk returns with five corners, its inner one at (-6, -6) being
        // dropped.
        if (hull.size() >= 3) {
            outlines.push_back(hull);
        }
    }
    return outlines;
}

// Both pointers are written without a check and must be valid. The limits start reversed, at 1e9
// and -1e9, so that the first point replaces them all. A model without points keeps those values,
// and a caller can recognise it by a minimum greater than the maximum.
void ModelExtents(const ObjectModel& model, Point3* minimum, Point3* maximum) {
    *minimum = {1e9f, 1e9f, 1e9f};
    *maximum = {-1e9f, -1e9f, -1e9f};
    for (const Piece& piece : model.pieces) {
        for (const auto& row : piece.rows) {
            for (const Point3& p : row) {
                // The corners come from all the points of the model, so thin parts count as much
                // as large ones: the hub of a wheel or the tongue of a trailer widens the extents.
                // The minimum z is not always 0, since some models reach below their origin.
                minimum->x = std::min(minimum->x, p.x);
                minimum->y = std::min(minimum->y, p.y);
                minimum->z = std::min(minimum->z, p.z);
                maximum->x = std::max(maximum->x, p.x);
                maximum->y = std::max(maximum->y, p.y);
                maximum->z = std::max(maximum->z, p.z);
            }
        }
    }
}
