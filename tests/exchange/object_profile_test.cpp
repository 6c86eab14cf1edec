// The plan outline traced from a 3D object: the boundary follower and its thinning on small
// rasters, and whole meshes traced into outline objects of their group.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "exchange/object_profile.h"
#include "exchange/profile_trace.h"
#include "core/needs/needs_shell.h"
#include "support/test_design.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

// A white raster with the pixels marked '#' in the rows black.
struct Picture {
    std::vector<uint32_t> pixels;
    ProfileRaster raster;
    // The width comes from the first row, so there must be at least one row and the others must be
    // as long. A copied Picture would still point its raster at the original's pixels.
    explicit Picture(const std::vector<std::string>& rows) {
        const int32_t h = (int32_t)rows.size();
        const int32_t w = (int32_t)rows[0].size();
        pixels.assign((size_t)w * h, kProfileWhite);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                if (rows[(size_t)y][(size_t)x] == '#') {
                    pixels[(size_t)y * w + x] = kProfileBlack;
                }
            }
        }
        // The raster borrows the vector's buffer, so pixels must not be resized after this; a scan
        // erases straight in that buffer.
        raster = {pixels.data(), w, h, w};
    }
    // A solid block.
    Picture(int32_t w, int32_t h, int32_t left, int32_t top, int32_t right, int32_t bottom)
        : Picture(std::vector<std::string>((size_t)h, std::string((size_t)w, '.'))) {
        // Right and bottom are exclusive: a block of (5, 4, 25, 20) blackens columns 5 to 24 and
        // rows 4 to 19.
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) {
                pixels[(size_t)y * w + x] = kProfileBlack;
            }
        }
    }
};

// One pixel counts as one plan unit here, so the thinning measures straight in pixels.
const PixelToPlan kIdentity = [](ProfilePixel p, float* xy) {
    xy[0] = (float)p.x;
    xy[1] = (float)p.y;
};

// Takes the picture by reference because the scan whitens the regions it traces, so a picture
// serves for one scan only. The null argument leaves the scan without an abort question.
std::vector<std::vector<ProfilePixel>> Scan(Picture& picture, bool thin = true) {
    std::vector<std::vector<ProfilePixel>> outlines;
    const ProfileBox box = {0, 0, picture.raster.width, picture.raster.height};
    ScanProfileRegions(picture.raster, box, nullptr, [&](std::vector<ProfilePixel>& points) {
        // Without thinning the outline is the raw walk along the border, pixel by pixel.
        if (thin) {
            ThinOutline(&points, kIdentity);
        }
        outlines.push_back(points);
    });
    return outlines;
}

TEST(ProfileTrace, FollowsABlockRoundItsBorderAndThinsItToCorners) {
    Picture block(40, 30, 5, 4, 25, 20);
    std::vector<ProfilePixel> points;
    // Following alone leaves the raster black, which is why the same block can still be scanned
    // further down. 10000 is a limit on the points, far above the 68 needed.
    FollowRegionBoundary(block.raster, {5, 4}, 10000, &points);
    // Every border pixel once: 2 x (20 + 16) - 4.
    EXPECT_EQ(68u, points.size());
    // These bounds are inclusive: the last black column and row are 24 and 19, one less than the
    // 25 and 20 given to the block.
    const ProfileBox box = PointListBounds(points.data(), points.size());
    EXPECT_EQ(5, box.left);
    EXPECT_EQ(4, box.top);
    EXPECT_EQ(24, box.right);
    EXPECT_EQ(19, box.bottom);

    const auto outlines = Scan(block);
    ASSERT_EQ(1u, outlines.size());
    ASSERT_EQ(4u, outlines[0].size());
    // The order matters as well as the places: the outline starts at the top left and runs right,
    // down and back left.
    const std::vector<std::pair<int, int>> corners = {{5, 4}, {24, 4}, {24, 19}, {5, 19}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].first, outlines[0][i].x) << i;
        EXPECT_EQ(corners[i].second, outlines[0][i].y) << i;
    }
    // The traced region is erased, the raster left white.
    for (uint32_t p : block.pixels) {
        ASSERT_EQ(kProfileWhite, p);
    }
}

TEST(ProfileTrace, RegionsHolesAndSpecks) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        size_t outlines;
    };
    // The diagonal case fixes that pixels touching only at a corner belong together; if only
    // shared edges counted, its six pixels would be six specks and give no outline at all.
    const Case cases[] = {
        {"two separate parts give two outlines",
         {"..........", ".###..###.", ".###..###.", ".###..###.", "..........", ".........."}, 2},
        {"a hole is not traced",
         {"..........", ".#######..", ".#.....#..", ".#.....#..", ".#######..", ".........."}, 1},
        {"a one-pixel speck gives nothing", {"..........", "..........", "....#.....", "..........", "..........",
                                             ".........."}, 0},
        {"a diagonal line is one region",
         {"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#...."}, 1},
    };
    for (const Case& c : cases) {
        // Each case needs its own raster, because the scan erases what it traces.
        Picture picture(c.rows);
        EXPECT_EQ(c.outlines, Scan(picture, false).size()) << c.what;
    }
}

TEST(ProfileTrace, ACombStaysWithinTheTraceBuffer) {
    // Teeth one pixel wide make a walk about twice as long as the region has pixels.
    std::vector<std::string> rows(12, std::string(40, '.'));
    for (int x = 0; x < 40; ++x) {
        rows[11][(size_t)x] = '#';
        // Teeth stand on the even columns with a white column between, so they meet only in the
        // bottom row: 20 teeth of 11 pixels and a base of 40 make one region of 260.
        if (x % 2 == 0) {
            for (int y = 0; y < 11; ++y) {
                rows[(size_t)y][(size_t)x] = '#';
            }
        }
    }
    Picture comb(rows);
    std::vector<ProfilePixel> points;
    // The walk from the top of the first tooth is cut off at exactly the limit of 30 points. The
    // full scan below must still report the comb as one region.
    FollowRegionBoundary(comb.raster, {0, 0}, 30, &points);
    EXPECT_EQ(30u, points.size());
    EXPECT_EQ(1u, Scan(comb, false).size());
}

TEST(ProfileTrace, ThinningTolerancesAndTests) {
    // The first two boxes differ only in width, 20 against 51 at the same height, so the narrow
    // side is enough to change the tolerance.
    EXPECT_EQ(1, ThinningTolerance({0, 0, 20, 400}));
    EXPECT_EQ(2, ThinningTolerance({0, 0, 51, 400}));
    EXPECT_EQ(10, ThinningTolerance({0, 0, 800, 800}));
    // From b, point c drifts 0.001 over a run of 10, which still counts as straight, while d
    // climbs 5 over the same run and does not.
    const float a[2] = {0, 0}, b[2] = {10, 0}, c[2] = {20, 0.001f}, d[2] = {20, 5};
    EXPECT_TRUE(ArePlanPointsCollinear(a, b, c));
    EXPECT_FALSE(ArePlanPointsCollinear(a, b, d));
    // Directions either side of the half turn are still one line.
    const float e[2] = {-10, 0.0001f}, f[2] = {-20, -0.0001f};
    // The direction from a to e is just under +pi and from e to f just over -pi. As plain numbers
    // they differ by nearly a full turn, so the comparison has to wrap round.
    EXPECT_TRUE(ArePlanPointsCollinear(a, e, f));
    // The comparison is strict: pixels exactly 2 apart are not closer than 2.
    EXPECT_TRUE(PixelsCloserThan({0, 0}, {1, 1}, 2));
    EXPECT_FALSE(PixelsCloserThan({0, 0}, {2, 0}, 2));
}

TEST(ProfileTrace, AbortEndsTheScan) {
    // The first question comes at column 24, row 199, before the block's first column.
    Picture block(200, 200, 30, 10, 190, 190);
    int asked = 0;
    // That column and row make 25 columns of 200, so the question comes after 5000 pixels; the
    // block begins only at column 30. An aborted scan returns false, and the count of 1 shows that
    // it stops at the first yes.
    const bool finished = ScanProfileRegions(block.raster, {0, 0, 200, 200},
                                             [&] { return ++asked == 1; },
                                             [](std::vector<ProfilePixel>&) { FAIL() << "nothing is traced"; });
    EXPECT_FALSE(finished);
    EXPECT_EQ(1, asked);
}

// A group of Subkind 194 holding boxes as mesh parts, each box 12 triangles.
class MeshProfileTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
        // The poll answers no by default; a test that wants the trace stopped installs its own
        // after this.
        SetProfileAbortPoll([] { return false; });
    }
    void TearDown() override {
        // Drops whichever poll is installed, so that one set by a test does not reach the next.
        SetProfileAbortPoll(nullptr);
        DesignTest::TearDown();
    }

    // The head in KindData is what AddBox fetches with MeshOf, so the group must come from here
    // before boxes are added to it.
    PlanObject* MeshGroup() {
        PlanObject* group = AddObject(doc_.activeLayer, ObjectKind::Group, 0);
        group->Subkind = kSubkindImportedMesh;
        group->KindData = AllocRecordOf<MeshHead>("MeshHead");
        return group;
    }

    // A box from (x0, y0) to (x1, y1) in plan, 0 to 50 high.
    void AddBox(PlanObject* group, float x0, float y0, float x1, float y1) {
        // A vertex is x, height, plan y, and height counts negative upwards: the top of the 50
        // high box is at -50. Corners 0 to 3 are the bottom, 4 to 7 the top.
        const float c[8][3] = {{x0, 0, y0}, {x1, 0, y0}, {x1, 0, y1}, {x0, 0, y1},
                               {x0, -50, y0}, {x1, -50, y0}, {x1, -50, y1}, {x0, -50, y1}};
        const int t[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        // Corners are repeated for each triangle instead of indexed: 12 triangles of 3 make 36
        // vertices, 108 floats.
        part->VertexCount = 36;
        part->Vertices = static_cast<float*>(AllocRecord(36 * 3 * sizeof(float), "MeshVertices"));
        for (int i = 0; i < 12; ++i) {
            for (int k = 0; k < 3; ++k) {
                memcpy(part->Vertices + (i * 3 + k) * 3, c[t[i][k]], 3 * sizeof(float));
            }
        }
        MeshHead* head = MeshOf(group);
        // The walk goes over the links themselves, so an empty list and a longer one are appended
        // to alike. Prev is overwritten at each step and ends as the last part.
        MeshPart** tail = &head->FirstPart;
        while (*tail) {
            part->Prev = *tail;
            tail = &(*tail)->Next;
        }
        *tail = part;
    }
};

// How far a traced corner may lie from the box's: a pixel of an 800-pixel square over the box
// and its margins, and the thinning's step.
constexpr float kPixelSlack = 3.0f;

TEST_F(MeshProfileTest, ABoxGetsOneClosedFourPointOutlineWhereItStands) {
    PlanObject* group = MeshGroup();
    AddBox(group, 100, 200, 400, 300);
    GenerateObjectProfile2D(group, 0);
    ASSERT_EQ(1, CountList(group->FirstChild));
    PlanObject* outline = group->FirstChild;
    EXPECT_EQ(ObjectKind::DetailObject, outline->Kind);
    EXPECT_EQ(3, outline->Subkind);
    EXPECT_EQ(1, outline->Closed);
    ASSERT_EQ(4, outline->PointCount);
    for (PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        // Each point is measured against the nearer side in x and in y, so the test does not
        // depend on where the outline starts or which way it runs.
        const float dx = std::min(std::fabs(p->X - 100), std::fabs(p->X - 400));
        const float dy = std::min(std::fabs(p->Y - 200), std::fabs(p->Y - 300));
        EXPECT_LT(dx, kPixelSlack) << p->X;
        EXPECT_LT(dy, kPixelSlack) << p->Y;
        // The outline lies on the ground although the box is 50 high.
        EXPECT_EQ(0.0f, p->Height);
    }
    EXPECT_EQ("", CheckLayerLinks(doc_.activeLayer));

    // A mesh group that has its outline already is left alone.
    GenerateObjectProfile2D(group, 0);
    // The count stays at 1, so generating again neither adds a second outline nor removes the
    // first.
    EXPECT_EQ(1, CountList(group->FirstChild));
}

TEST_F(MeshProfileTest, PartsApartGiveAnOutlineEachAndTouchingPartsOne) {
    PlanObject* apart = MeshGroup();
    AddBox(apart, 0, 0, 100, 100);
    AddBox(apart, 300, 0, 400, 100);
    GenerateObjectProfile2D(apart, 0);
    EXPECT_EQ(2, CountList(apart->FirstChild));

    PlanObject* joined = MeshGroup();
    AddBox(joined, 0, 0, 100, 100);
    // The boxes share the side at x = 100 and fill one rectangle of 200 x 100, so that side must
    // leave no points in the outline.
    AddBox(joined, 100, 0, 200, 100);
    GenerateObjectProfile2D(joined, 0);
    ASSERT_EQ(1, CountList(joined->FirstChild));
    EXPECT_EQ(4, joined->FirstChild->PointCount);
}

TEST_F(MeshProfileTest, EscapeStopsTheTrace) {
    SetProfileAbortPoll([] { return true; });
    PlanObject* group = MeshGroup();
    AddBox(group, 0, 0, 100, 100);
    AddBox(group, 200, 0, 300, 100);
    AddBox(group, 400, 0, 500, 100);
    GenerateObjectProfile2D(group, 0);
    // The poll is asked only now and then, so an outline may be finished before the yes is heard;
    // the test asks for fewer than three, not for none.
    EXPECT_LT(CountList(group->FirstChild), 3);
}

} // namespace

// A library object: a group whose first child is a closed slab; its outlines hang on that child.
class SceneProfileTest : public MeshProfileTest {
protected:
    void SetUp() override {
        MeshProfileTest::SetUp();
        // The popup lacks WS_VISIBLE, so it stands for a 3D view that exists but is hidden.
        view_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
        SetView3DWindow(view_);
    }
    void TearDown() override {
        // The scene goes first, while its window is still registered and alive.
        FreeScene3D();
        SetView3DWindow(nullptr);
        DestroyWindow(view_);
        MeshProfileTest::TearDown();
    }
    PlanObject* LibraryObject() {
        PlanObject* root = AddObject(doc_.activeLayer, ObjectKind::Group, 0);
        PlanObject* slab = AddMember(root, ObjectKind::LibraryObject, 0);
        slab->Closed = 1;
        const float corners[4][2] = {{0, 0}, {120, 0}, {120, 60}, {0, 60}};
        for (const auto& c : corners) {
            // Plan x and y are the first and third coordinates, with height 0 between them: a slab
            // of 120 x 60.
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, slab), slab);
        }
        return root;
    }
    HWND view_ = nullptr;
};

TEST_F(SceneProfileTest, TheOutlineHangsOnTheFirstChildAndEscapeLeavesNone) {
    PlanObject* root = LibraryObject();
    GenerateObjectProfile2D(root, 0);
    PlanObject* slab = root->FirstChild;
    ASSERT_EQ(1, CountList(slab->ComponentParts));
    EXPECT_EQ(ObjectKind::LibraryObject, slab->ComponentParts->Kind);
    EXPECT_EQ(4, slab->ComponentParts->PointCount);
    EXPECT_EQ(nullptr, g_Scene.firstRecord) << "the scene of a hidden 3D view is freed";

    PlanObject* other = LibraryObject();
    // The poll changes only after the first object is done, so one test covers both outcomes.
    // Unlike the mesh groups, a stopped library object must keep no outline.
    SetProfileAbortPoll([] { return true; });
    GenerateObjectProfile2D(other, 0);
    EXPECT_EQ(nullptr, other->FirstChild->ComponentParts);
}
