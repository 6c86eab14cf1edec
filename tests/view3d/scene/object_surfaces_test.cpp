// The surface builder: single rows, swept rows with closing quads and end faces, materials by
// kind, textured quads, curved strips and imported meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../scene_fixture.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "core/base/memory.h"
#include "core/records/cabinet_record.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/object_surfaces.h"
#include "view3d/scene/row_patches.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/scene/scene_records.h"

namespace {

// Feeds small hand-made plan objects to the surface builder and checks the scene records it leaves
// in g_Scene. Build points the scene's build root and part at the objects concerned, runs the
// builder and clears both pointers; the tests then read the list that starts at
// g_Scene.firstRecord. Build does not empty that list, so several tests compare running totals,
// while others free or drop objects between cases. Heights grow downward, so a higher point has
// the smaller value.
class SurfaceTest : public SceneTest {
protected:
    // Builds the object as the scene dispatch does: the object is its own build root and part.
    void Build(PlanObject* obj, PlanObject* root = nullptr, PlanObject* part = nullptr) {
        // Passing a different root and part lets a test build a loose piece on behalf of a wall,
        // floor or cabinet, whose own fields then influence the result, such as an accessory's
        // transparency.
        g_Scene.buildRoot = root ? root : obj;
        g_Scene.buildPart = part ? part : obj;
        BuildObjectSurfaces(obj);
        // Both are cleared so the global scene keeps no pointer to an object that a test frees
        // afterwards.
        g_Scene.buildRoot = g_Scene.buildPart = nullptr;
    }

    // Three rows of a square, at heights 0, -10 and -20.
    std::vector<Pt> Prism() {
        // Points go in row by row, four to a height, so the 12 points split into three rows only
        // if the object is given a row count of 3.
        std::vector<Pt> points;
        for (float h : {0.0f, -10.0f, -20.0f}) {
            for (const Pt& p : Square(10, h)) {
                points.push_back(p);
            }
        }
        return points;
    }

    // Walks the top-level list only. Cutters and children hang from their own record and need a
    // second loop. The pointers are borrowed from the scene and last no longer than the records
    // do.
    static std::vector<const SceneRecord*> Records() {
        std::vector<const SceneRecord*> records;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            records.push_back(r);
        }
        return records;
    }
};

// The expected counts follow from three rows of four points: 3 edges across 2 row gaps give 6 side
// quads, closing the outline adds 1 quad per gap, and the end faces add up to 2. A closed, capped
// prism therefore has 6 + 2 + 2 = 10 records. An open outline gets no end faces even when capped.
TEST_F(SurfaceTest, SweptRowsGiveSideQuadsClosingQuadsAndEndFacesAsTheObjectAsks) {
    struct {
        const char* what;
        int16_t kind;
        int32_t subkind;
        bool closed, capped;
        int records;
    } cases[] = {
        {"closed and capped", ObjectKind::Polygon, 0, true, true, 3 * 2 + 2 + 2},
        {"open, capped", ObjectKind::Polygon, 0, false, true, 3 * 2},
        {"closed, not capped", ObjectKind::Polygon, 0, true, false, 3 * 2 + 2},
        {"edging: no first end face", ObjectKind::Edging, 0, true, true, 3 * 2 + 2 + 1},
        {"raised edging", ObjectKind::Edging, 196, true, true, 3 * 2 + 2 + 2},
    };
    for (const auto& c : cases) {
        PlanObject* obj = Outline(First(), c.kind, Prism(), 3, c.closed, c.capped);
        obj->Subkind = c.subkind;
        Build(obj);
        EXPECT_EQ(c.records, CountRecords()) << c.what;
        // Freeing the object has to take its records along. The zero count checks that and also
        // lets the next case start from an empty scene.
        FreePlanObject(obj);
        EXPECT_EQ(0, CountRecords());
    }

    // The two end faces of a closed, capped object face opposite ways.
    PlanObject* prism = Outline(First(), ObjectKind::Polygon, Prism(), 3, true, true);
    Build(prism);
    std::vector<const float*> ends;
    for (const SceneRecord* r : Records()) {
        // The side and closing quads carry another class, so this test picks out the end faces
        // alone.
        if (r->recordClass == kSceneClassOrdinary) {
            ends.push_back(r->firstFace->normal);
        }
    }
    ASSERT_EQ(2u, ends.size());
    // Component 1 of a normal is its height part. The product is negative only when both are
    // non-zero and of opposite sign.
    EXPECT_LT(ends[0][1] * ends[1][1], 0.0f);

    // A single row builds one flat face, only when capped.
    PlanObject* slab = Outline(First(), ObjectKind::Polygon, Square(10), 1, true, false);
    Build(slab);
    // The prism's 10 records are still in the scene, so an unchanged total means the uncapped slab
    // added nothing. With RowsClosed set, the next build adds its single face and the total
    // becomes 11.
    EXPECT_EQ(10, CountRecords());
    slab->RowsClosed = 1;
    Build(slab);
    EXPECT_EQ(11, CountRecords());
}

// The same 3 edges by 2 row gaps that would give six records elsewhere must end up here as six
// faces chained in one record.
TEST_F(SurfaceTest, GridSurfacesCollectEveryQuadInOneRecord) {
    PlanObject* grid = Outline(First(), ObjectKind::SolidPart, Prism(), 3, false, false);
    grid->Subkind = kSceneKindGridSurface;
    Build(grid);
    ASSERT_EQ(1, CountRecords());
    EXPECT_EQ(kSceneKindGridSurface, g_Scene.firstRecord->objectKind);
    int faces = 0;
    for (const SceneFace* f = g_Scene.firstRecord->firstFace; f; f = f->next) {
        faces++;
    }
    EXPECT_EQ(6, faces);
}

TEST_F(SurfaceTest, FloorsShowTheirSecondMaterialUnderneathAndTheirFirstOnTop) {
    PlanObject* floor = Outline(First(), ObjectKind::Floor, Square(10, -5));
    floor->Material2 = 1500;
    floor->Material3 = 2213;
    floor->Params[2] = 6;  // inches thick
    {
        // The builder goes by Kind, so one object stands in for both sides of the floor. The
        // underside is built first because the checks below expect its record at the head of the
        // list, and Kind is put back before the top is built.
        floor->Kind = ObjectKind::FloorUnderside;
        Build(floor);
        floor->Kind = ObjectKind::Floor;
    }
    Build(floor);
    const std::vector<RecordSummary> records = RecordsOf(floor);
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ((RecordSummary{47, kSceneClassSecondMaterial, 2213, 255, 1}), records[0]);
    EXPECT_EQ((RecordSummary{ObjectKind::Floor, kSceneClassOrdinary, 1500, 255, 1}), records[1]);
    const SceneRecord* under = g_Scene.firstRecord;
    const SceneRecord* top = under->next;
    const float thickness = PlanUnitsToDisplay(6, doc_.settings, false);
    // The top lies one thickness above the underside, which means subtracting it, since up is
    // negative. The 6 inches are first converted to display units.
    EXPECT_NEAR(under->firstFace->vertices[0].height - thickness, top->firstFace->vertices[0].height, 1e-4);
    // The record refers to the floor's own field rather than to a copy, so the address itself is
    // compared.
    EXPECT_EQ(&floor->Material2, top->textureRefA);
}

// A freehand roof is a slab laid over its sloped outline; heights grow downward, so the slab's
// second row is its upper side. Seen from above the roof shows its roofing, from below its
// underside material, and its edges their own.
TEST_F(SurfaceTest, FreehandRoofShowsItsRoofingOnTopAndItsUndersideBelow) {
    PlanObject* roof = Outline(First(), ObjectKind::FreehandRoof, {{0, 0, 0}, {120, 0, 0}, {120, 0, 80}, {0, 0, 80}});
    roof->LineWidth = 6;
    roof->Material2 = 1286;  // roofing
    roof->Material3 = 1400;  // edges
    roof->Material4 = 1300;  // underside
    UpdateObjectBoundsAll(roof);
    RegenerateRoofAttachments(roof);
    // The plane is fetched before the rebuild. Since each record must later name this same pointer
    // as its subject, the test also requires the rebuild to use the plane already made.
    const PlanObject* plane = static_cast<const PlanObject*>(roof->KindData);
    ASSERT_NE(nullptr, plane);
    RebuildObject3D(roof);

    struct Cap {
        float meanHeight;
        int32_t shown;
    };
    std::vector<Cap> caps;
    std::vector<int32_t> sides;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        ASSERT_EQ(roof, r->ownerObject);
        ASSERT_EQ(plane, r->subjectObject);
        ASSERT_NE(nullptr, r->firstFace);
        // Edge records are told apart by class and show their material in textureB, whereas the
        // two large faces show theirs in textureA.
        if (r->recordClass != kSceneClassOrdinary) {
            sides.push_back(r->textureB);
            continue;
        }
        // Averaging over all the vertices gives one height to compare even when a face is tilted
        // and its corners differ.
        float sum = 0;
        for (int32_t i = 0; i < r->firstFace->vertexCount; i++) {
            sum += r->firstFace->vertices[i].height;
        }
        caps.push_back({sum / r->firstFace->vertexCount, r->textureA});
    }
    ASSERT_EQ(2u, caps.size());
    // The order of the two faces is not assumed: the one with the smaller mean height is the upper
    // one.
    const Cap& upper = caps[0].meanHeight < caps[1].meanHeight ? caps[0] : caps[1];
    const Cap& lower = caps[0].meanHeight < caps[1].meanHeight ? caps[1] : caps[0];
    EXPECT_NEAR(lower.meanHeight - PlanUnitsToDisplay(6, doc_.settings, false), upper.meanHeight, 1e-3);
    EXPECT_EQ(1286, upper.shown);
    EXPECT_EQ(1300, lower.shown);
    // The outline has four edges, so exactly four edge records are expected, each with material
    // 1400.
    EXPECT_EQ(std::vector<int32_t>(4, 1400), sides);
}

TEST_F(SurfaceTest, GlassAndTransparentAccessoriesAreTranslucent) {
    PlanObject* glass = Outline(First(), 158, Square(10));
    glass->Subkind = kSubkindGlassPane;
    Build(glass);
    ASSERT_EQ(1, CountRecords());
    EXPECT_EQ(100, g_Scene.firstRecord->alpha);

    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, 0, 0}, {100, 0, 0}}, 1, false, false);
    PlanObject* accessory = Member(wall, ObjectKind::Accessory, {{10, 0, 0}, {20, 0, 0}});
    accessory->Params[4] = 40;  // transparency
    PlanObject* part = Outline(nullptr, ObjectKind::OpenPart, {{10, 0, 0}, {20, 0, 0}, {10, -10, 0}, {20, -10, 0}}, 2,
                               false, false);
    // The strip itself has no transparency set. It is built with the wall as root and the
    // accessory as part, so the value 40 can only come from the accessory.
    Build(part, wall, accessory);
    // Opaque is 255, so a transparency of 40 leaves 255 - 40 = 215. The last record is read
    // because the glass pane's record still heads the list.
    EXPECT_EQ(215, g_Scene.lastRecord->alpha);
    FreePlanObject(part);
}

TEST_F(SurfaceTest, CabinetsMetAsChildrenAreLeftToTheirOwnRebuild) {
    PlanObject* group = Outline(First(), ObjectKind::Polygon, Square(10));
    Member(group, ObjectKind::IslandCabinet, Square(5));
    Member(group, ObjectKind::WallCabinet, Square(5));
    Member(group, ObjectKind::Polygon, Square(5));
    Build(group);
    // One record is for the group and one for its polygon member. The two cabinet members add
    // nothing, although they hang from the same parent.
    EXPECT_EQ(2, CountRecords());
}

TEST_F(SurfaceTest, AnInsetCabinetDoorIsCutOutOfTheCarcassPanelItSitsIn) {
    // A wall cabinet with inset doors: the carcass's panel built from a source of subkind 2 gets
    // the door's cut-out, picked as the carcass; from subkind 0 it gets none.
    PlanObject* cabinet = Outline(First(), ObjectKind::WallCabinet, Square(40));
    auto* definition = AllocRecordOf<CabinetRecord>("CabinetRecord");
    definition->layoutFlags = 0x200;
    cabinet->OwnedRecord = definition;
    PlanObject* carcass = Member(cabinet, ObjectKind::WallCabinet, Square(40));
    carcass->Subkind = 4020;
    PlanObject* door = Member(cabinet, ObjectKind::WallCabinet, Square(10));
    door->Subkind = 4021;
    // The door's strip spans x from 5 to 15 and rises 20, well inside the panel's 0 to 40 and 30,
    // so the expected hole has its sides at x = 5 and x = 15.
    PlanObject* strip = Part(door, 52, {{5, 0, 0}, {5, -20, 0}, {15, -20, 0}, {15, 0, 0}}, 1, true, true, false);
    // A cabinet part keeps its strips in its kind data, as the cabinet rebuild leaves them.
    door->GeneratedParts = nullptr;
    // The strip is moved, not shared: GeneratedParts was emptied first, so the door reaches it
    // through one pointer only.
    door->KindData = strip;
    PlanObject* panel = Outline(nullptr, 52, {{0, 0, 0}, {40, 0, 0}, {0, -30, 0}, {40, -30, 0}}, 2, false, false);
    for (int32_t source : {2, 0}) {
        panel->Subkind = source;
        Build(panel, cabinet, carcass);
        int cut = 0;
        for (const SceneRecord* r : Records()) {
            // Cut-outs are not in the main record list; they form a chain of their own on the
            // record they cut, linked by the same next field.
            for (const SceneRecord* c = r->cutters; c; c = c->next) {
                cut++;
                EXPECT_EQ(199, c->objectKind);
                EXPECT_EQ(carcass, c->subjectObject);
                ASSERT_EQ(4, c->firstFace->vertexCount);
                EXPECT_FLOAT_EQ(5.0f, c->firstFace->vertices[0].x);
                EXPECT_FLOAT_EQ(15.0f, c->firstFace->vertices[2].x);
            }
        }
        EXPECT_EQ(source == 2 ? 1 : 0, cut) << source;
        // Records may belong to the cabinet or to the loose panel, so both are cleared. Otherwise
        // the cut-out found for source 2 would be counted again for source 0.
        DropObjectSceneRecords(cabinet);
        DropObjectSceneRecords(panel);
    }
    FreePlanObject(panel);
}

TEST_F(SurfaceTest, AWallCabinetsCrownRunsRoundItsThreeFreeSidesMitredAtTheFrontAndCappedAtTheWall) {
    // A wall cabinet box 30 wide and 12 deep on a wall running along x, its top 54 + 30 inches up
    // and its opening raised by 10 plan units, with a profile 3 out and 4 high: the moulding stands
    // on the top, turned out of the two sides and the front, its runs meeting on the front
    // corners' bisectors; the ends at the wall are closed. Other styles or parts get none.
    PlanObject* wall = Outline(First(), ObjectKind::Polygon, {{0, 0, 0}, {200, 0, 0}}, 1, false, false);
    PlanObject* cabinet = Member(wall, ObjectKind::WallCabinet, Square(30));
    cabinet->Subkind = kSubkindCabinetGroup;
    auto* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
    opening->ownerKind = kSubkindCabinetGroup;
    opening->segmentStart = wall->FirstPoint;
    opening->segmentEnd = wall->FirstPoint->Next;
    opening->elevation = 10;  // plan units, as the wall's outline: added as it stands
    opening->sideBColour = {1000, 2000, 3000};
    // In the profile, x is the distance outward and z the distance upward, so these three points
    // form a triangle reaching 3 out and 4 up.
    opening->sideBMoulding = Outline(nullptr, ObjectKind::DetailObject, {{0, 0, 0}, {0, 0, 4}, {3, 0, 0}});
    cabinet->KindData = opening;
    auto* definition = AllocRecordOf<CabinetRecord>("CabinetRecord");
    definition->boxElev = 54;
    definition->boxHeight = 30;
    cabinet->OwnedRecord = definition;
    PlanObject* box = Member(cabinet, ObjectKind::WallCabinet, {{0, 0, 0}, {30, 0, 0}, {30, 0, 12}, {0, 0, 12}});
    // The box elevation and height, 54 + 30 = 84 inches, are converted to display units, while the
    // opening's 10 is already in them. Both are negated because up is negative.
    const float top = -PlanUnitsToDisplay(84, doc_.settings, false) - 10;
    struct Case {
        int16_t style;
        int32_t part;
        bool crowned;
    } const cases[] = {{4001, 4026, true}, {4002, 4020, false}, {4003, 4026, false}, {4019, 4020, true}};
    // Style and part decide together: part 4026 is crowned with style 4001 but not with 4003, and
    // part 4020 with 4019 but not with 4002.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " part " << c.part);
        definition->baseStyle = c.style;
        box->Subkind = c.part;
        Build(box, cabinet, box);
        std::vector<const SceneRecord*> runs, caps;
        for (const SceneRecord* r : Records()) {
            // The moulding records are children of the box's records, so the top-level list alone
            // would not show them.
            for (const SceneRecord* m = r->children; m; m = m->next) {
                EXPECT_EQ(63, m->objectKind);
                EXPECT_EQ(1000, m->colourA.Red) << "the cabinet's second casing material";
                (m->firstFace->vertexCount == 3 ? caps : runs).push_back(m);
            }
        }
        DropObjectSceneRecords(cabinet);
        DropObjectSceneRecords(box);
        if (!c.crowned) {
            EXPECT_TRUE(runs.empty() && caps.empty());
            continue;
        }
        ASSERT_EQ(3u, runs.size());
        ASSERT_EQ(2u, caps.size());
        // Each run's extent in plan (x, z) and its heights: out of the right side, the front and
        // the left side, reaching the bisectors at the front corners.
        const float extents[3][4] = {{30, 0, 33, 15}, {-3, 12, 33, 15}, {-3, 0, 0, 15}};
        for (size_t i = 0; i < 3; i++) {
            float box4[4] = {1e9f, 1e9f, -1e9f, -1e9f};
            int faces = 0;
            for (const SceneFace* f = runs[i]->firstFace; f; f = f->next, faces++) {
                for (int j = 0; j < f->vertexCount; j++) {
                    const SceneVertex& v = f->vertices[j];
                    box4[0] = std::min(box4[0], v.x);
                    box4[1] = std::min(box4[1], v.z);
                    box4[2] = std::max(box4[2], v.x);
                    box4[3] = std::max(box4[3], v.z);
                    // The moulding stands on the top and is 4 high, so its heights lie between top
                    // - 4 and top. The small margin allows for float rounding.
                    EXPECT_GE(top + 1e-3f, v.height);
                    EXPECT_LE(top - 4 - 1e-3f, v.height);
                }
            }
            EXPECT_EQ(3, faces) << "a band per profile edge";
            for (int j = 0; j < 4; j++) {
                EXPECT_NEAR(extents[i][j], box4[j], 1e-3) << "run " << i << " bound " << j;
            }
        }
        // The caps close the runs where they meet the wall.
        for (const SceneRecord* cap : caps) {
            for (int j = 0; j < 3; j++) {
                EXPECT_NEAR(0.0f, cap->firstFace->vertices[j].z, 1e-3);
            }
        }
    }
}

TEST_F(SurfaceTest, TexturedQuadsRunUAlongTheRow) {
    PlanObject* obj = Outline(First(), ObjectKind::Polygon, Square(10));
    SceneRecord* record = CreateSceneRecord();
    // The quad is appended to whichever record is in progress, so one is set by hand here in place
    // of a full build.
    g_Scene.recordInProgress = record;
    const float end[3] = {48, 0, 0}, endTop[3] = {48, -10, 0}, startTop[3] = {24, -10, 0}, start[3] = {24, 0, 0};
    EXPECT_EQ(4, AppendTexturedQuad(end, endTop, startTop, start, 96, 96, obj, 24, 24, 48, 48));
    const SceneVertex* v = record->firstFace->vertices;
    // U is the running length divided by the row length of 96: 24 / 96 = 0.25 on the first two
    // vertices and 48 / 96 = 0.5 on the last two.
    EXPECT_FLOAT_EQ(0.25f, v[0].u);
    EXPECT_FLOAT_EQ(0.25f, v[1].u);
    EXPECT_FLOAT_EQ(0.5f, v[2].u);
    EXPECT_FLOAT_EQ(0.5f, v[3].u);
    // V is 1 on the lower edge, at height 0, and 0 on the upper edge, at height -10.
    EXPECT_EQ(1.0f, v[0].v);
    EXPECT_EQ(0.0f, v[1].v);
    EXPECT_EQ(1, v[0].flag);
    EXPECT_EQ(4, v[3].flag);

    // Without running lengths the far end takes the edge's own length in units of the row.
    const float a[3] = {30, 0, 0}, b[3] = {30, -5, 0}, c[3] = {0, -5, 0}, d[3] = {0, 0, 0};
    AppendTexturedQuad(a, b, c, d, 10, 10, obj, 0, 0, 0, 0);
    // A second quad is chained after the first, hence next. Its edge is 30 long in a row of 10, so
    // u runs from 0 to 30 / 10 = 3, which repeats the texture instead of stopping at 1.
    v = record->firstFace->next->vertices;
    EXPECT_FLOAT_EQ(0.0f, v[0].u);
    EXPECT_FLOAT_EQ(3.0f, v[3].u);
    // A missing corner yields 0 vertices instead of the usual 4.
    EXPECT_EQ(0, AppendTexturedQuad(nullptr, b, c, d, 10, 10, obj, 0, 0, 0, 0));
    // The global is cleared before the record is freed, so it does not keep pointing at released
    // memory.
    g_Scene.recordInProgress = nullptr;
    FreeSceneRecord(record);
}

TEST_F(SurfaceTest, CurvedSegmentsAreCutIntoStripsByWhatIsBuilt) {
    // Makes one quad, two rows of two points, with its control points pulled 40 to either side so
    // the edge counts as curved. With a null layer the caller has to free it.
    auto curvedBand = [&](Layer* layer) {
        PlanObject* band = Outline(layer, ObjectKind::Railing, {{0, 0, 0}, {100, 0, 0}, {0, -30, 0}, {100, -30, 0}},
                                   2, false, false);
        for (PathPoint* p = band->FirstPoint; p; p = p->Next) {
            p->ControlB[kAxisY] = 40;
            p->ControlA[kAxisY] = -40;
        }
        return band;
    };
    PlanObject* railing = curvedBand(First());
    Build(railing);
    EXPECT_EQ(5, CountRecords()) << "the 3D curve count";
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        EXPECT_EQ(kSceneClassCurvedStrip, r->recordClass);
    }

    PlanObject* floor = Outline(First(), ObjectKind::Floor, Square(10));
    PlanObject* edge = curvedBand(nullptr);
    // The band is still a railing. Only the root and part have changed, and that alone raises the
    // strip count from 5 to 10; with the railing's 5 records still present the total is 15.
    Build(edge, floor, floor);
    EXPECT_EQ(15, CountRecords()) << "a floor's plan curve count of 10";

    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, 0, 0}, {100, 0, 0}}, 1, false, false);
    PlanObject* window = Member(wall, ObjectKind::Window, {{10, 0, 0}, {40, 0, 0}});
    OpeningRecord* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
    opening->style = kCustomWindowStyle;
    window->KindData = opening;
    PlanObject* arch = curvedBand(nullptr);
    // Here the window is the part and its opening record carries the custom style. Its 8 strips
    // bring the running total from 15 to 23.
    Build(arch, wall, window);
    EXPECT_EQ(23, CountRecords()) << "an arched window's 8 strips";
    FreePlanObject(edge);
    FreePlanObject(arch);
}

TEST_F(SurfaceTest, AWallHostsSecondRowFollowsItsTopLine) {
    // The second row's heights, -99 and -77, are deliberately far off and unequal. If the builder
    // used them as given, neither check below could pass.
    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, -4, 0}, {50, -4, 0}, {0, -99, 0}, {50, -77, 0}}, 2,
                               false, false);
    wall->Params[2] = 0.5f;
    Build(wall);
    ASSERT_EQ(1, CountRecords());
    const SceneVertex* v = g_Scene.firstRecord->firstFace->vertices;
    // The upper edge is the first row's height of -4 raised by the converted Params[2], the same
    // at both ends.
    const float top = -4 - PlanUnitsToDisplay(0.5f, doc_.settings, false);
    EXPECT_FLOAT_EQ(top, v[1].height);
    EXPECT_FLOAT_EQ(top, v[2].height);
}

// An imported mesh gets one record that points at the part's arrays instead of a chain of faces.
// The part holds three triangles that share no vertices, so each can have a single normal.
TEST_F(SurfaceTest, ImportedMeshPartsDrawTheirOwnArraysWithFlatNormals) {
    PlanObject* group = Outline(First(), ObjectKind::Group, {});
    group->Subkind = kSubkindImportedMesh;
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
    part->VertexCount = 9;
    // Nine vertices take 3 floats each for position and normal, 27 in all, and 2 each for texture
    // coordinates, 18 in all.
    part->Vertices = static_cast<float*>(AllocRecord(27 * sizeof(float), "MeshVertices"));
    part->Normals = static_cast<float*>(AllocRecord(27 * sizeof(float), "MeshNormals"));
    part->TexCoords = static_cast<float*>(AllocRecord(18 * sizeof(float), "MeshTexCoords"));
    const float triangles[27] = {0, 0, 0, 10, 0, 0, 0, 0, 10,      // flat
                                 0, 0, 0, 0, 10, 0, 0, 0, 10,      // upright
                                 0, 0, 0, 1, 0, 0, 0, 1, 0};
    for (int i = 0; i < 27; i++) {
        part->Vertices[i] = triangles[i];
    }
    part->Material = 1500;
    head->FirstPart = part;
    group->KindData = head;
    // The mesh builder is called directly, so the root and part that Build would set are set and
    // cleared by hand.
    g_Scene.buildRoot = g_Scene.buildPart = group;
    BuildImportedMesh3D(group);
    g_Scene.buildRoot = g_Scene.buildPart = nullptr;
    ASSERT_EQ(1, CountRecords());
    const SceneRecord* record = g_Scene.firstRecord;
    EXPECT_EQ(kSceneKindImportedMesh, record->objectKind);
    EXPECT_EQ(part, record->sourceData);
    EXPECT_EQ(nullptr, record->firstFace);
    for (int t = 0; t < 3; t++) {
        for (int k = 1; k < 3; k++) {
            for (int axis = 0; axis < 3; axis++) {
                // Each triangle takes 9 floats, so 9 * t is its first vertex and 3 * k steps to
                // the other two. All three must hold exactly the same normal.
                EXPECT_EQ(part->Normals[9 * t + axis], part->Normals[9 * t + 3 * k + axis]);
            }
        }
    }
    // The flat triangle's edges (10, 0, 0) and (0, 0, 10) have the cross product (0, -100, 0), so
    // its normal points up, the negative direction, and must come out as -0.99.
    EXPECT_NEAR(-0.99f, part->Normals[1], 1e-6) << "a normal of length 100 is scaled below 1";
    // The upright triangle starts at float 9. Its edges (0, 10, 0) and (0, 0, 10) give (100, 0,
    // 0), so the x component is the one checked.
    EXPECT_NEAR(0.99f, part->Normals[9 + 0], 1e-6);
}

} // namespace
