// Tracing the outlines of a picture.
#include "workshop/output/profile_tracer.h"

#include <cmath>

namespace workshop {

namespace {

// Turns the drawn pixels of a grid into lists of boundary points. TraceRegions scans the columns,
// has FollowOutline walk round the region it meets, then has EraseRegion clear that region so that
// later columns do not meet it again. The grid is therefore used up by the scan, and a caller that
// still needs the picture has to keep a copy. ThinOutline and StraightenOutline work in place on a
// single outline and no longer need the grid.
constexpr int32_t kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// Read in pairs with kStepX: index 0 is right, and each next index turns 45 degrees clockwise on
// the screen, because y grows downwards. Index 2 is (0, 1), straight down.
constexpr int32_t kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kEscapeEvery = 5000;
constexpr double kPi = 3.14159265358979323846;

POINT Step(POINT p, int dir) {
    return POINT{p.x + kStepX[dir], p.y + kStepY[dir]};
}

bool Same(const POINT& a, const POINT& b) {
    return a.x == b.x && a.y == b.y;
}

// Even-odd test of a pixel centre against the outline through pixel centres.
bool Inside(const std::vector<POINT>& outline, int32_t x, int32_t y) {
    bool inside = false;
    const size_t n = outline.size();
    // j trails i and starts at the last point, so the closing edge from last to first is tested
    // too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const POINT& a = outline[i];
        const POINT& b = outline[j];
        // The half-open test counts a corner shared by two edges once and skips level edges, so
        // the division below never meets b.y == a.y. For the square (0,0) (4,0) (4,4) (0,4) and
        // the pixel (2,2), only the edge at x = 4 lies to the right: one flip, inside.
        if ((a.y > y) != (b.y > y)) {
            const double cross = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            if (x < cross) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Removes the region holding `start` (8 neighbours) and whatever its outline encloses.
void EraseRegion(InkGrid* grid, POINT start, const std::vector<POINT>& outline) {
    std::vector<POINT> stack{start};
    // Pixels are cleared when pushed, not when popped, so none enters the stack twice.
    grid->ink[static_cast<size_t>(start.y) * grid->width + start.x] = 0;
    while (!stack.empty()) {
        const POINT p = stack.back();
        stack.pop_back();
        for (int dir = 0; dir < 8; dir++) {
            const POINT n = Step(p, dir);
            if (grid->At(n.x, n.y)) {
                grid->ink[static_cast<size_t>(n.y) * grid->width + n.x] = 0;
                stack.push_back(n);
            }
        }
    }
    // Fewer than three points enclose nothing.
    if (outline.size() < 3) {
        return;
    }
    const PointListBounds b = GetPointListBounds(outline);
    for (int32_t y = b.top; y <= b.bottom; y++) {
        for (int32_t x = b.left; x <= b.right; x++) {
            // The fill has taken the region itself; what is still set here is separate ink lying
            // in its holes.
            if (grid->At(x, y) && Inside(outline, x, y)) {
                grid->ink[static_cast<size_t>(y) * grid->width + x] = 0;
            }
        }
    }
}

} // namespace

PointListBounds GetPointListBounds(const std::vector<POINT>& points) {
    // An empty list keeps these values, a box with left > right, over which a loop runs zero
    // times.
    PointListBounds b = {32000, 32000, -32000, -32000};
    for (const POINT& p : points) {
        b.left = p.x < b.left ? p.x : b.left;
        b.top = p.y < b.top ? p.y : b.top;
        b.right = p.x > b.right ? p.x : b.right;
        b.bottom = p.y > b.bottom ? p.y : b.bottom;
    }
    return b;
}

bool ArePointsCloser(const POINT& a, const POINT& b, float tolerance) {
    const float dx = static_cast<float>(a.x - b.x);
    const float dy = static_cast<float>(a.y - b.y);
    // Strictly less: points exactly the tolerance apart do not count as closer.
    return std::sqrt(dx * dx + dy * dy) < tolerance;
}

bool ArePointsCloserF(float ax, float az, float bx, float bz, float tolerance) {
    const float dx = ax - bx;
    const float dz = az - bz;
    return std::sqrt(dx * dx + dz * dz) < tolerance;
}

bool IsStraightContinuation(const POINT& a, const POINT& b, const POINT& c, PixelToDesign toDesign) {
    float ax, az, bx, bz, cx, cz;
    toDesign(a.x, a.y, &ax, &az);
    toDesign(b.x, b.y, &bx, &bz);
    toDesign(c.x, c.y, &cx, &cz);
    const double first = std::atan2(static_cast<double>(bz - az), static_cast<double>(bx - ax));
    const double second = std::atan2(static_cast<double>(cz - bz), static_cast<double>(cx - bx));
    double turn = std::fabs(first - second);
    // Angles jump from pi to -pi when pointing left: 3.1415 and -3.1415 differ by 6.283, which
    // this turns into about 0.0002.
    if (turn > kPi) {
        turn = 2.0 * kPi - turn;
    }
    return turn <= 0.001;
}

std::vector<POINT> FollowOutline(const InkGrid& grid, POINT start, size_t limit) {
    std::vector<POINT> outline{start};
    int dir = 0;
    int lastDir = 0;
    POINT candidate = Step(start, 0);
    // The limit ends a walk that circles without meeting the start pixel again.
    while (!Same(candidate, start) && outline.size() < limit) {
        if (!grid.At(candidate.x, candidate.y)) {
            dir = (dir + 1) % 8;
            // A whole turn without ink means an isolated pixel, which leaves the outline with one
            // point.
            if (dir == lastDir) {
                break;
            }
            candidate = Step(outline.back(), dir);
        } else {
            outline.push_back(candidate);
            // Six steps on is a quarter turn back, so the search hugs the outer edge: after a move
            // down (2) it resumes at right (0).
            dir = (dir + 6) % 8;
            lastDir = dir;
            candidate = Step(candidate, dir);
        }
    }
    return outline;
}

std::vector<std::vector<POINT>> TraceRegions(InkGrid* grid, const RECT& area, bool (*escape)(), bool* aborted) {
    std::vector<std::vector<POINT>> outlines;
    const size_t limit = static_cast<size_t>(area.right - area.left > 0 ? area.right - area.left : 0) *
                         static_cast<size_t>(area.bottom - area.top > 0 ? area.bottom - area.top : 0);
    if (aborted) {
        *aborted = false;
    }
    for (int32_t x = area.left; x < area.right; x++) {
        for (int32_t y = area.top; y < area.bottom; y++) {
            // Asked where (x + 1) * (y + 1) is a multiple of 5000, such as x = 49, y = 99.
            // Outlines found so far are still returned.
            if (escape && ((x + 1) * (y + 1)) % kEscapeEvery == 0 && escape()) {
                if (aborted) {
                    *aborted = true;
                }
                return outlines;
            }
            if (!grid->At(x, y)) {
                continue;
            }
            const POINT start{x, y};
            // The walk must come before the erasing, since it reads the region's pixels.
            std::vector<POINT> outline = FollowOutline(*grid, start, limit > 0 ? limit : 1);
            EraseRegion(grid, start, outline);
            outlines.push_back(std::move(outline));
            // The scan goes on with the next column.
            break;
        }
    }
    return outlines;
}

void ThinOutline(std::vector<POINT>* points) {
    if (points->size() <= 2) {
        return;
    }
    const PointListBounds b = GetPointListBounds(*points);
    const int32_t width = b.right - b.left;
    const int32_t height = b.bottom - b.top;
    if (width <= 5 || height <= 5) {
        return;
    }
    const int32_t smaller = width < height ? width : height;
    // A smaller side of 120 gives 2.4, rounded up to 3. Up to 50 it gives 1, which drops only
    // repeated points, as neighbouring pixels are at least 1 apart.
    float tolerance = std::ceil(static_cast<float>(smaller) / 50.0f);
    tolerance = tolerance < 1.0f ? 1.0f : tolerance > 10.0f ? 10.0f : tolerance;
    for (size_t i = 0; i + 2 < points->size();) {
        if (ArePointsCloser((*points)[i], (*points)[i + 1], tolerance)) {
            // i stays put, so the next point is measured from the last one kept. With tolerance 3,
            // points at x = 0, 1, 2, 3, 4 become 0, 3, 4; the last point is never dropped.
            points->erase(points->begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            i++;
        }
    }
}

void StraightenOutline(std::vector<POINT>* points, PixelToDesign toDesign) {
    if (points->size() <= 2) {
        return;
    }
    for (size_t i = 0; i + 3 < points->size();) {
        // After a removal the direction is taken afresh from the same first point over the longer
        // stretch. The first point and the last two always stay.
        if (IsStraightContinuation((*points)[i], (*points)[i + 1], (*points)[i + 2], toDesign)) {
            points->erase(points->begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            i++;
        }
    }
}

} // namespace workshop
