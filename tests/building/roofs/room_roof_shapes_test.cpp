// Automatic roofs over houses of several shapes, checked as one roof surface: the planes cover the
// perimeter grown by the soffit once and only once (nothing over the floor above), and where two
// planes meet, at a hip, a valley or the ridge, they stand at the same height. Each house is also
// drawn from above into a picture beside the test program (pictures\roof_*.bmp), each plane shaded
// by the way it faces, to be looked at.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "../room_fixture.h"
#include "building/roofs/outline_roof_planes.h"
#include "building/roofs/room_roofs.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "support/test_canvas.h"
#include "support/test_files.h"

namespace {

constexpr float kPitch = 6;
constexpr float kSoffitInches = 18;
// At the default scale an inch is two plan units.
constexpr double kSoffit = 2 * kSoffitInches;

struct Point2 {
    double x, y;
};

// One roof plane as the design holds it, with the height of its surface over any plan point.
struct PlaneView {
    const PlanObject* roof;
    std::vector<Point2> points;
    Point2 uphill;       // unit direction in which the plane rises
    double eaveLevel;    // the lowest value of point . uphill over its eave points
    double HeightAt(Point2 p) const { return (p.x * uphill.x + p.y * uphill.y - eaveLevel) * kPitch / 12.0; }
};

double DistanceToSegment(Point2 p, Point2 a, Point2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToOutline(Point2 p, const std::vector<Point2>& outline) {
    double best = DBL_MAX;
    for (size_t i = 0; i < outline.size(); i++) {
        best = std::min(best, DistanceToSegment(p, outline[i], outline[(i + 1) % outline.size()]));
    }
    return best;
}

bool InsideOutline(Point2 p, const std::vector<Point2>& outline) {
    std::vector<OutlineVertex> vertices;
    for (const Point2& q : outline) {
        vertices.push_back({(float)q.x, 0, (float)q.y, 0, 0});
    }
    const OutlineVertex point = {(float)p.x, 0, (float)p.y, 0, 0};
    return PointInOutline(&point, vertices.data(), (int32_t)vertices.size());
}

std::vector<Point2> OutlineOf(const RoomSet* set, const Room* region, bool grown) {
    int32_t count = 0;
    uint8_t clockwise = 0;
    OutlineVertex* outline = MakeRoofOutline(set, region, !grown, &count, &clockwise);
    std::vector<Point2> points;
    for (int32_t i = 0; outline && i < count; i++) {
        points.push_back({outline[i].x, outline[i].z});
    }
    FreeRecord(outline);
    return points;
}

// Writes the canvas as a 24-bit bitmap file.
void WritePicture(const TestCanvas& canvas, int width, int height, const std::string& path) {
    const std::vector<uint32_t> pixels = canvas.All();
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + stride * height;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int y = height - 1; y >= 0; y--) {
        std::string row((size_t)stride, '\0');
        for (int x = 0; x < width; x++) {
            const uint32_t p = pixels[(size_t)y * width + x];
            row[x * 3] = (char)(p & 0xFF);
            row[x * 3 + 1] = (char)((p >> 8) & 0xFF);
            row[x * 3 + 2] = (char)((p >> 16) & 0xFF);
        }
        bytes += row;
    }
    CreateDirectoryA((TestProgramFolder() + "\\pictures").c_str(), nullptr);
    WriteFileBytes(TestProgramFolder() + "\\pictures\\" + path, bytes);
}

class RoomRoofShapesTest : public RoomTest {
  protected:
    // Detects the floor's perimeters and builds the roof of the first floor's outermost one, at
    // pitch 6 with an 18-inch soffit, the second floor's perimeters clipping it.
    void BuildRoof() {
        if (Floor(1)->FirstObject) {
            Detect(Floor(1));
        }
        RoomSet* set = Detect(Floor(0));
        ASSERT_NE(nullptr, set);
        for (int32_t i = 0; i < set->regionCount; i++) {
            Room& region = set->regions[i];
            if (region.outermost) {
                region.autoRoof = 1;
                region.roofPitch = kPitch;
                region.soffitDepth = kSoffitInches;
                perimeter_ = &region;
            }
        }
        ASSERT_NE(nullptr, perimeter_);
        BuildFloorRoomRoofs(Floor(0), false);
        grown_ = OutlineOf(set, perimeter_, true);
        walls_ = OutlineOf(set, perimeter_, false);
        if (const RoomSet* upper = Floor(1)->Rooms) {
            for (int32_t i = 0; i < upper->regionCount; i++) {
                obstacles_.push_back(OutlineOf(upper, &upper->regions[i], false));
            }
        }
        for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::FreehandRoof) {
                planes_.push_back(ViewOf(obj));
            }
        }
    }

    // The plane's uphill direction is square to its slope arrow; of the two ways, the one in which
    // its points on the roof's outline (its eave) lie lowest.
    PlaneView ViewOf(const PlanObject* roof) const {
        PlaneView view = {roof, {}, {0, 0}, 0};
        for (const PathPoint* p = roof->FirstPoint; p; p = p->Next) {
            view.points.push_back({p->X, p->Y});
        }
        const double angle = roof->Params[0] * kPi / 180.0;

        for (double sign : {1.0, -1.0}) {
            // Angles of the plan run counter-clockwise on the screen, y growing downward.
            const Point2 u = {sign * std::cos(angle), -sign * std::sin(angle)};
            double eave = DBL_MAX, lowest = DBL_MAX;
            for (const Point2& p : view.points) {
                const double along = p.x * u.x + p.y * u.y;
                lowest = std::min(lowest, along);
                if (DistanceToOutline(p, grown_) < 0.05) {
                    eave = std::min(eave, along);
                }
            }
            if (eave < DBL_MAX && eave <= lowest + 0.05) {
                view.uphill = u;
                view.eaveLevel = eave;
                break;
            }
        }
        return view;
    }

    bool UnderFloorAbove(Point2 p) const {
        for (const auto& obstacle : obstacles_) {
            if (InsideOutline(p, obstacle)) {
                return true;
            }
        }
        return false;
    }

    // Every plan point of the grown outline that the floor above leaves open lies on exactly one
    // plane; no other point lies on any. Points near an edge of a plane or outline are passed over.
    void ExpectCoveredOnce(double step) {
        double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
        for (const Point2& p : grown_) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        int wrong = 0;
        for (double y = minY - 20 + step / 3; y < maxY + 20; y += step) {
            for (double x = minX - 20 + step / 7; x < maxX + 20; x += step) {
                const Point2 p = {x, y};
                bool nearEdge = DistanceToOutline(p, grown_) < 0.5;
                for (const auto& obstacle : obstacles_) {
                    nearEdge = nearEdge || DistanceToOutline(p, obstacle) < 0.5;
                }
                int holding = 0;
                for (const PlaneView& plane : planes_) {
                    nearEdge = nearEdge || DistanceToOutline(p, plane.points) < 0.5;
                    holding += InsideOutline(p, plane.points);
                }
                const int expected = InsideOutline(p, grown_) && !UnderFloorAbove(p) ? 1 : 0;
                if (!nearEdge && holding != expected && wrong++ < 5) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") lies on " << holding << " planes, not " << expected;
                }
            }
        }
    }

    // Each plane rises from its eave and nowhere dips below it; at each corner of a plane, every
    // other plane whose edge passes there stands at the same height. Returns the highest point.
    double ExpectOneSurface() const {
        double highest = 0;
        for (const PlaneView& a : planes_) {
            EXPECT_NE(0.0, std::hypot(a.uphill.x, a.uphill.y)) << "plane " << a.roof->Serial << " has no eave";
            for (const Point2& p : a.points) {
                const double h = a.HeightAt(p);
                EXPECT_GE(h, -0.01);
                highest = std::max(highest, h);
                for (const PlaneView& b : planes_) {
                    if (&a != &b && DistanceToOutline(p, b.points) < 0.01) {
                        EXPECT_NEAR(h, b.HeightAt(p), 0.05)
                            << "planes " << a.roof->Serial << " and " << b.roof->Serial << " part at (" << p.x << ", "
                            << p.y << ")";
                    }
                }
            }
        }
        return highest;
    }

    // The roof from above: planes shaded by a light from the north-west, their edges black, the
    // wall lines blue and the outlines of the floor above green.
    void Draw(const char* name) const {
        double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
        for (const Point2& p : grown_) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        const double scale = 560.0 / std::max(maxX - minX, maxY - minY);
        const int width = (int)((maxX - minX) * scale) + 40, height = (int)((maxY - minY) * scale) + 40;
        TestCanvas canvas(width, height);
        auto toScreen = [&](Point2 p) { return POINT{(LONG)((p.x - minX) * scale + 20), (LONG)((p.y - minY) * scale + 20)}; };
        auto polyline = [&](const std::vector<Point2>& outline, COLORREF colour, int penWidth) {
            HPEN pen = CreatePen(PS_SOLID, penWidth, colour);
            HGDIOBJ old = SelectObject(canvas.dc(), pen);
            std::vector<POINT> screen;
            for (const Point2& p : outline) {
                screen.push_back(toScreen(p));
            }
            screen.push_back(screen.front());
            Polyline(canvas.dc(), screen.data(), (int)screen.size());
            DeleteObject(SelectObject(canvas.dc(), old));
        };
        const double rise = kPitch / 12.0;
        const double light[3] = {-0.45, -0.45, 0.77};
        for (const PlaneView& plane : planes_) {
            // The plane's normal leans away from its uphill direction.
            double n[3] = {-plane.uphill.x * rise, -plane.uphill.y * rise, 1.0};
            const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            const double lit = std::max(0.0, (n[0] * light[0] + n[1] * light[1] + n[2] * light[2]) / length);
            const int shade = (int)(60 + 180 * lit);
            HBRUSH brush = CreateSolidBrush(RGB(shade, shade * 3 / 4, shade * 2 / 3));
            HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
            HGDIOBJ oldPen = SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
            std::vector<POINT> screen;
            for (const Point2& p : plane.points) {
                screen.push_back(toScreen(p));
            }
            Polygon(canvas.dc(), screen.data(), (int)screen.size());
            SelectObject(canvas.dc(), oldPen);
            DeleteObject(SelectObject(canvas.dc(), oldBrush));
        }
        polyline(walls_, RGB(0, 0, 255), 1);
        for (const auto& obstacle : obstacles_) {
            polyline(obstacle, RGB(0, 160, 0), 2);
        }
        GdiFlush();
        WritePicture(canvas, width, height, std::string("roof_") + name + ".bmp");
    }

    Room* perimeter_ = nullptr;
    std::vector<Point2> grown_, walls_;
    std::vector<std::vector<Point2>> obstacles_;
    std::vector<PlaneView> planes_;
};

TEST_F(RoomRoofShapesTest, ARectangularHouseGetsTwoHipsAndARidge) {
    // 40 by 30 feet: grown by 18 inches, 43 by 33 feet; the ridge runs 10 feet along the middle,
    // 16.5 feet in from the long eaves, 8.25 feet (99 inches, 198 units) above them.
    RectangleWall(0, 0, 960, 720);
    ASSERT_NO_FATAL_FAILURE(BuildRoof());
    ASSERT_EQ(4u, planes_.size());
    ExpectCoveredOnce(9);
    EXPECT_NEAR(198.0, ExpectOneSurface(), 0.05);
    for (const PlaneView& plane : planes_) {
        for (const Point2& p : plane.points) {
            if (plane.HeightAt(p) > 197.9) {
                EXPECT_NEAR(360.0, p.y, 0.01);
                EXPECT_TRUE(std::fabs(p.x - 360.0) < 0.01 || std::fabs(p.x - 600.0) < 0.01) << p.x;
            }
        }
    }
    Draw("rectangle");
}

TEST_F(RoomRoofShapesTest, HousesOfOtherShapesGetOneSoundRoof) {
    struct Case {
        const char* name;
        std::vector<PlanXY> walls;
        std::vector<PlanXY> upperFloor;  // empty for none
        size_t planes;                   // 0: not checked
    };
    const Case cases[] = {
        {"l_shape", {{0, 0}, {960, 0}, {960, 480}, {480, 480}, {480, 960}, {0, 960}}, {}, 6},
        {"angled_corner", {{0, 0}, {720, 0}, {960, 240}, {960, 720}, {0, 720}}, {}, 5},
        {"u_shape",
         {{0, 0}, {1200, 0}, {1200, 720}, {840, 720}, {840, 360}, {360, 360}, {360, 720}, {0, 720}},
         {},
         8},
        {"upper_floor_over_half", {{0, 0}, {960, 0}, {960, 720}, {0, 720}}, {{0, 0}, {480, 0}, {480, 720}, {0, 720}}, 0},
        {"upper_floor_inside", {{0, 0}, {1440, 0}, {1440, 720}, {0, 720}},
         {{480, 240}, {960, 240}, {960, 480}, {480, 480}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Layer* floor : {Floor(0), Floor(1)}) {
            while (floor->FirstObject) {
                FreePlanObject(floor->FirstObject);
            }
            FreeRoomSet(floor->Rooms);
            floor->Rooms = nullptr;
        }
        perimeter_ = nullptr;
        grown_.clear();
        walls_.clear();
        obstacles_.clear();
        planes_.clear();
        PlanObject* wall = Wall({}, true);
        for (const PlanXY& xy : c.walls) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
        if (!c.upperFloor.empty()) {
            PlanObject* upper = Wall({}, true, 4.0f, Floor(1));
            for (const PlanXY& xy : c.upperFloor) {
                PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, upper);
                p->Link1 = (int32_t)p->Serial;
                p->SegmentParams[0] = 96.0f;
                AppendPathPoint(p, upper);
            }
        }
        ASSERT_NO_FATAL_FAILURE(BuildRoof());
        if (c.planes) {
            EXPECT_EQ(c.planes, planes_.size());
        }
        ExpectCoveredOnce(9);
        ExpectOneSurface();
        for (const PlaneView& plane : planes_) {
            EXPECT_GE(plane.points.size(), 3u);
        }
        Draw(c.name);
    }
}

} // namespace
