// Painting the design from the 3D view: how far each apply mode spreads a colour, texture, palette
// entry or light effect dropped on a face, the pick that finds the face, the library names a drop
// may use, and the palette bar's layout and rebuilds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/records/palettes.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/model/operations.h"
#include "workshop/paint/library_drops.h"
#include "workshop/paint/material_application.h"
#include "workshop/paint/material_lookup.h"
#include "workshop/paint/palette_bar.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/render_settings.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// The painting tests build grey box prisms, turn them into render meshes, look up the mesh that
// shows a chosen point and hand that pick to the apply functions, then read the result back from
// the box's points. How far the paint spreads depends on the global g_Workshop.materialApplyMode,
// so the fixture sets it before a test and puts it back afterwards. A FacePick points into the
// mesh list the fixture owns and goes stale once that list is freed or rebuilt. The last tests
// need no mesh: they check names, palette positions and texture ranges directly.
constexpr RGB16 kGrey = {30000, 30000, 30000};
// The 8-bit colour 200, 40, 40 widened to 16 bits by 257: 200 * 257 = 51400 and 40 * 257 = 10280.
constexpr RGB16 kRed = {51400, 10280, 10280};
constexpr RGB16 kWhite = {65535, 65535, 65535};

bool Same(const RGB16& a, const RGB16& b) {
    return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}

// Gives both sides of each point the same plain state, with material 0 and 100 %, so that a later
// difference comes from the apply under test. Effect links and reflectivity are left as they are.
void Paint(PlanObject* shape, const RGB16& colour) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        p->colourA = p->colourB = colour;
        p->materialA = p->materialB = 0;
        p->percentA[0] = p->percentA[1] = p->percentB[0] = p->percentB[1] = 100;
    }
}

// Lists the points in chain order so tests can name them by index. The pointers belong to the
// shape and last only as long as it does.
std::vector<PathPoint*> Points(PlanObject* shape) {
    std::vector<PathPoint*> points;
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        points.push_back(p);
    }
    return points;
}

} // namespace

class PaintingTest : public WorkshopTest {
  protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        ResetCamera();
        // Without perspective, tilt or turn the view looks straight at the design, so the tests
        // can pick at plan coordinates such as (20, -15).
        g_Camera.PerspectiveView = false;
        g_Camera.ViewTilt = 0.0f;
        g_Camera.ViewTurn = 0.0f;
        SetupViewRotation();
        doc()->Settings->viewMode = kDisplaySurfaces;
        g_Workshop.materialApplyMode = IDM_WS_APPLY_WRAP;
    }
    void TearDown() override {
        // This list was taken over by PickOf or a test, so it needs its own release besides
        // FreeRenderMeshes. Both go before the base teardown because the meshes refer to shapes.
        FreeRenderMeshList(meshes_);
        FreeRenderMeshes();
        g_Workshop.materialApplyMode = IDM_WS_APPLY_WRAP;
        WorkshopTest::TearDown();
    }

    // A box of three rows of four points (a square prism 40 wide and deep, 60 high), capped.
    PlanObject* AddBox(float x) {
        // Four corners go in for each height, so index / 4 is the row and index % 4 the corner.
        // Point 5 of AddBox(0) is therefore row 1, corner 1: (40, -30, 0).
        std::vector<float> rows;
        for (float y : {0.0f, -30.0f, -60.0f}) {
            rows.insert(rows.end(), {x, y, 0, x + 40, y, 0, x + 40, y, 40, x, y, 40});
        }
        PlanObject* box = AddShape(rows, true, 3);
        box->capped = 1;
        Paint(box, kGrey);
        return box;
    }

    // The pick of a face of `shape` whose mesh shows `point` (a side quad, or a cap with `cap`).
    FacePick PickOf(PlanObject* shape, PathPoint* point, bool cap) {
        // The old list goes first, which leaves an earlier pick pointing at freed meshes. Take a
        // fresh pick for each apply.
        FreeRenderMeshList(meshes_);
        // Building starts at the root, so for a grouped box the list also holds the other members'
        // meshes. The loop therefore compares the shape as well as the point.
        BuildShapeMeshes(GetRootObject(shape));
        meshes_ = TakeBuiltMeshes();
        for (RenderMesh* m = meshes_; m; m = m->next) {
            // Comparing the kind test with `cap` serves both requests: a cap must be of
            // kPathFaceKind, a side must not be.
            if (m->shape == shape && m->point == point && (m->kind == kPathFaceKind) == cap) {
                return {m, static_cast<int16_t>(cap ? kPathFaceKind : 0), shape, point};
            }
        }
        // A fatal FAIL returns without a value and cannot be used in a function that returns a
        // pick, so the failure is recorded and an empty pick goes back.
        ADD_FAILURE() << "no mesh shows that point";
        return {};
    }

    // Owned by the fixture; holds the list from the latest TakeBuiltMeshes call, or null.
    RenderMesh* meshes_ = nullptr;
};

TEST_F(PaintingTest, EachApplyModeReachesItsOwnPartOfTheDesign) {
    const SideContent red = {0, kRed, {100, 100}, {100, 100}, true};
    struct Case {
        int16_t mode;
        const char* reach;
        // Expected side B of the box's 12 points, side A of point 5, the other group member's side
        // B, and the box on the hidden layer.
        std::vector<int> boxSideB;
        bool sideAOfPicked, member, hidden;
    };
    const std::vector<Case> cases = {
        {IDM_WS_APPLY_SINGLE, "one plane: the point the face shows", {5}, false, false, false},
        {IDM_WS_APPLY_SEGMENT, "the picked point's row", {4, 5, 6, 7}, false, false, false},
        {IDM_WS_APPLY_WRAP, "every point of the shape", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, false, false},
        {IDM_WS_APPLY_GROUPED, "both sides of the whole group",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true, true, false},
        {IDM_WS_APPLY_MATCHING, "every visible side alike",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true, true, false},
        {4242, "an unknown mode spreads as the wrap", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, false, false},
    };
    // Each case builds its own boxes and frees them at the end, so paint from one mode cannot
    // count for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reach);
        PlanObject* box = AddBox(0);
        PlanObject* other = AddBox(100);
        Group({box, other});
        Layer* hiddenLayer = CreateLayer("hidden", 0, 1, nullptr);
        AppendFloor(hiddenLayer);
        PlanObject* hiddenBox = AddBox(300);
        // AddBox has already linked the box into the fixture's layer. It has to leave that chain
        // before it joins the hidden layer's.
        UnlinkPlanObject(hiddenBox);
        AddObjectToLayer(hiddenBox, hiddenLayer);

        g_Workshop.materialApplyMode = c.mode;
        // Cleared after the design is built, so that the check below does not pass on a flag left
        // by the setup.
        MeshesStale = false;
        const std::vector<PathPoint*> points = Points(box);
        ASSERT_TRUE(ApplySideContent(PickOf(box, points[5], false), red));
        EXPECT_TRUE(MeshesStale);
        for (int i = 0; i < 12; i++) {
            // Points outside the list must stay grey, so a mode that spreads too far fails just
            // like one that stops short. For the segment mode, points 4 to 7 turn red and the
            // other eight do not.
            const bool expected =
                std::find(c.boxSideB.begin(), c.boxSideB.end(), i) != c.boxSideB.end();
            EXPECT_EQ(Same(points[i]->colourB, kRed), expected) << "point " << i;
        }
        EXPECT_EQ(Same(points[5]->colourA, kRed), c.sideAOfPicked);
        EXPECT_EQ(Same(other->firstPoint->colourB, kRed), c.member);
        EXPECT_FALSE(Same(hiddenBox->firstPoint->colourB, kRed)) << "hidden layers keep their materials";

        FreeLayer(hiddenLayer);
        FreeLayerShapes(layer());
    }
}

TEST_F(PaintingTest, ACapTakesThePaintOnItsOwnSideOnly) {
    PlanObject* box = AddBox(0);
    const std::vector<PathPoint*> points = Points(box);
    const SideContent brick = {860, kWhite, {100, 100}, {100, 100}, true};
    for (int16_t mode : {IDM_WS_APPLY_WRAP, IDM_WS_APPLY_SEGMENT}) {
        // Clears the 860 left by the previous mode; otherwise the second round could pass without
        // painting anything.
        Paint(box, kGrey);
        g_Workshop.materialApplyMode = mode;
        const FacePick cap = PickOf(box, points[0], true);
        ASSERT_TRUE(ApplySideContent(cap, brick));
        // Each comparison adds 0 or 1, so the sums count painted points. The count of one and the
        // check of point 0 together show which point was painted.
        int sideA = 0, sideB = 0;
        for (PathPoint* p : points) {
            sideA += p->materialA == 860;
            sideB += p->materialB == 860;
        }
        EXPECT_EQ(sideA, 1) << "only the cap's point, mode " << mode;
        EXPECT_EQ(sideB, 0);
        EXPECT_EQ(points[0]->materialA, 860);
    }
}

TEST_F(PaintingTest, DropsWriteWhatTheirKindStores) {
    Palette* palette = CreateDefaultPalette();
    ASSERT_NE(palette, nullptr);
    palette->active = 1;
    PaletteEntry* colour = FindPaletteEntry(1);
    // Entry 1 is a colour and entry 2 a texture, both with the scale pair 80 and 60, so the two
    // kinds can be told apart by the percentages expected further down.
    colour->kind = kPaletteEntryColour;
    colour->red = 200, colour->green = 40, colour->blue = 40;
    colour->scaleX = 80, colour->scaleY = 60;
    PaletteEntry* texture = FindPaletteEntry(2);
    texture->kind = kPaletteEntryTexture;
    texture->textureId = 860;
    texture->scaleX = 80, texture->scaleY = 60;

    PlanObject* box = AddBox(0);
    PathPoint* p = Points(box)[5];
    g_Workshop.materialApplyMode = IDM_WS_APPLY_SINGLE;
    // From the view: the front face of the box under (20, -15), as the pick finds it.
    FacePick pick;
    FreeRenderMeshList(meshes_);
    BuildShapeMeshes(box);
    meshes_ = TakeBuiltMeshes();
    // x 20 lies midway across the box's 0 to 40, and y -15 between its rows at 0 and -30, so the
    // point is well inside a side face.
    ASSERT_TRUE(PickFaceIn(meshes_, 20, -15, &pick));
    EXPECT_EQ(pick.shape, box);
    EXPECT_EQ(pick.tag, 0) << "a side of the box, not a cap";
    EXPECT_FALSE(PickFaceIn(meshes_, 500, 500, &pick)) << "nothing under an empty point";

    // Replaces the pick found from the view, because PickOf frees the list it pointed into, and
    // fixes the target to point 5.
    pick = PickOf(box, p, false);
    // A palette colour keeps the entry's scale pair and stores the reference; a palette texture
    // stores the reference with white and 100 %.
    const struct {
        int32_t reference;
        int16_t percent[2];
    } palettes[] = {{-1001, {80, 60}}, {-1002, {100, 100}}};
    for (const auto& c : palettes) {
        SideContent content = {c.reference, kWhite, {100, 100}, {100, 100}, true};
        // A palette reference is -(1000 + entry), so -1001 gives -(-1001 + 1000) = 1, the colour
        // entry, and -1002 gives 2, the texture.
        if (FindPaletteEntry(-(c.reference + 1000))->kind == kPaletteEntryColour) {
            content.percent[0] = 80, content.percent[1] = 60;
        }
        ASSERT_TRUE(ApplySideContent(pick, content));
        EXPECT_EQ(p->materialB, c.reference);
        EXPECT_TRUE(Same(p->colourB, kWhite));
        EXPECT_EQ(p->percentB[0], c.percent[0]);
        EXPECT_EQ(p->percentB[1], c.percent[1]);
    }
    // Entries that do not exist or hold nothing paint nothing.
    EXPECT_FALSE(ApplyPaletteEntryAt3D(20, -15, -1151));
    // By the same arithmetic the -1151 above means entry 151, one past the 150 that fifteen
    // sections of ten hold. The 5 here is not negative, so it is no reference of that form.
    EXPECT_FALSE(ApplyPaletteEntryAt3D(20, -15, 5));
    EXPECT_FALSE(ApplyMaterialAt3D(nullptr, 20, -15, 860)) << "no view";
    EXPECT_FALSE(ApplyEffectAt3D(20, -15, 401));
}

TEST_F(PaintingTest, LightEffectsLinkTheirFamilyAndSetReflectivity) {
    PlanObject* box = AddBox(0);
    PlanObject* other = AddBox(100);
    PlanObject* group = Group({box, other});
    g_Workshop.materialApplyMode = IDM_WS_APPLY_GROUPED;
    const std::vector<PathPoint*> points = Points(box);
    // In grouped mode one pick on the first box must reach both boxes and both sides, hence
    // effectA1 and effectA2 on each.
    ASSERT_TRUE(ApplyEffectToPick(PickOf(box, points[5], false), 12));
    for (PlanObject* s : {box, other}) {
        EXPECT_FLOAT_EQ(s->reflectivity, 90.0f);
        EXPECT_EQ(s->firstPoint->effectA1, 12);
        EXPECT_EQ(s->firstPoint->effectA2, 12);
        EXPECT_EQ(s->firstPoint->effectB1, 0) << "the second family's links stay";
    }
    EXPECT_FLOAT_EQ(group->reflectivity, 0.0f) << "a group has no reflectivity of its own";

    // A second effect of the same family replaces the reflectivity: it drops from 90 back to 0 and
    // does not keep the higher value.
    ASSERT_TRUE(ApplyEffectToPick(PickOf(box, points[5], false), 5));
    EXPECT_FLOAT_EQ(box->reflectivity, 0.0f);

    g_Workshop.materialApplyMode = IDM_WS_APPLY_SINGLE;
    // Effect 233 belongs to the second family, so it lands in the B links. Point 4 shares the row
    // of point 5 and must stay at 0 in single mode.
    ASSERT_TRUE(ApplyEffectToPick(PickOf(box, points[5], false), 233));
    EXPECT_EQ(points[5]->effectB2, 233) << "outline side of the second family";
    EXPECT_EQ(points[4]->effectB2, 0);
    // Effect 0 names nothing to link, and the call reports that by returning false.
    EXPECT_FALSE(ApplyEffectToPick(PickOf(box, points[5], false), 0));

    // Pairs of effect number and expected percentage. Neighbours such as 15 and 16, giving 30 and
    // 50, pin where the value changes.
    const int reflectivity[][2] = {{2, 15}, {15, 30}, {16, 50}, {35, 80}, {33, 90}, {37, 100}, {1, 0}, {38, 0}};
    for (const auto& r : reflectivity) {
        EXPECT_EQ(ReflectivityForEffect(r[0]), r[1]) << "effect " << r[0];
    }
}

TEST_F(PaintingTest, LibraryNamesMustStayInsideTheirFolder) {
    const struct {
        const char* name;
        bool inside;
    } cases[] = {
        {"Wood\\Oak.QTX", true},        {"Oak.QTX", true},          {".QTX", false},
        {"ab", false},                  {"..\\Oak.QTX", false},      {"Wood\\..\\..\\x.QTX", false},
        {"\\Windows\\x.QTX", false},    {"C:\\x.QTX", false},        {"Wood/../x.QTX", false},
        {"Wood\\..Oak.QTX", true},      {"", false},
    };
    for (const auto& c : cases) {
        // The 4 matches the length of ".QTX", and a name with nothing before that ending is
        // refused. Two dots count only as a whole path part: "Wood\..Oak.QTX" passes, "..\Oak.QTX"
        // does not.
        EXPECT_EQ(IsNameInsideFolder(c.name, 4), c.inside) << c.name;
    }
    EXPECT_FALSE(IsNameInsideFolder(nullptr, 4));
}

TEST_F(PaintingTest, PaletteLayoutFollowsTheExpandedSections) {
    Palette* palette = CreateDefaultPalette();
    ASSERT_NE(palette, nullptr);
    // Every section open: 15 sections of 230 pixels and 15 dividers.
    EXPECT_EQ(PaletteScrollMaximum(palette, 401), 15 * 230 + 225 - 400);
    EXPECT_EQ(PaletteEntryOrigin(palette, 1).x, -1);
    EXPECT_EQ(PaletteEntryOrigin(palette, 1).y, 14);
    // Entries stand two to a row in cells of 46 pixels: entry 2 is at -1 + 46 = 45, and entry 3
    // starts the next row. Five rows make the section's 230.
    EXPECT_EQ(PaletteEntryOrigin(palette, 2).x, 45);
    EXPECT_EQ(PaletteEntryOrigin(palette, 3).y, 14 + 46);
    EXPECT_EQ(PaletteEntryOrigin(palette, 11).y, -1 + 230 + 30) << "under the second divider";
    // Every section closed: the dividers stack 15 apart.
    memset(palette->sectionCollapsed, 1, sizeof palette->sectionCollapsed);
    for (int s = 0; s < kPaletteSections; s++) {
        // The first divider starts at -1 and closed sections add no height, so section 14 is at -1
        // + 210 = 209.
        EXPECT_EQ(PaletteSectionTop(palette, s), -1 + 15 * s);
    }
    EXPECT_EQ(PaletteScrollMaximum(palette, 100), 225 - 99);
    // 225 - 299 would be negative; a palette that fits the window has a scroll maximum of 0.
    EXPECT_EQ(PaletteScrollMaximum(palette, 300), 0);
    palette->sectionCollapsed[14] = 0;
    // Entry 150 is the tenth of the last section, so four rows lie above it: -1 + 225 + 184 = 408.
    EXPECT_EQ(PaletteEntryOrigin(palette, 150).y, -1 + 15 * 15 + 46 * 4);
}

TEST_F(PaintingTest, TextureCategoriesOpenOnTheNewerRange) {
    const struct {
        int32_t id;
        TextureCategory category;
    } cases[] = {
        {1010, {1000, 135, 11}}, {1460, {2050, 102, 11}}, {2060, {2050, 102, 11}}, {1551, {1550, 2, 2}},
        {1500, {2200, 48, 1}},   {800, {800, 23, 1}},     {5, {850, 66, -1}},      {1041, {850, 66, -1}},
    };
    // Index 11 has two ranges: 1010 opens the one at 1000, while 1460 opens the one at 2050
    // although it lies below it. Both 5 and 1041 get the range at 850 with index -1, even though
    // 1041 falls between 1000 and 1134.
    for (const auto& c : cases) {
        const TextureCategory got = TextureCategoryOfId(c.id);
        EXPECT_EQ(got.first, c.category.first) << c.id;
        EXPECT_EQ(got.count, c.category.count) << c.id;
        EXPECT_EQ(got.index, c.category.index) << c.id;
    }
}

} // namespace workshop_test
