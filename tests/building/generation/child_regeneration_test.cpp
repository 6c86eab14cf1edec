// Side strips of slabs, excavation slabs, picture planes of images and the prototype parts of
// symbols: what each regenerator builds, what it leaves alone, and that a second run gives the
// same parts without moving the design's counters.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/child_regeneration.h"
#include "building/generation/generated_parts.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "plan/tools/picture_insertion.h"

namespace {

// Builds small outlined objects, runs one regenerator on them and compares the parts it leaves
// with values worked out from the outline. Outlines come from the base fixture's Outline, whose
// points are given as X, Height, Y; the regenerator then fills the object's parts list, which
// Parts and Points turn into vectors that can be indexed. Height grows downwards here, so a part
// that rises above its outline has the smaller Height. Symbols also need a prototype in the global
// application state, so AddPrototype has to run before a symbol is regenerated. The last two tests
// watch shared counters: regenerating must not move the design's, and inserting an image must step
// past texture ids already in use.
class ChildRegenerationTest : public GeneratedPartsTest {
protected:
    void TearDown() override {
        // AddPrototype hangs its records on the global application state, which outlives the test,
        // so they are freed here to keep the next test from finding them.
        FreePlanObjectList(&g_App.symbolPrototypes3D);
        GeneratedPartsTest::TearDown();
    }

    // Keeps list order, so corner i of a slab can be paired with corner (i + 1) % 3. The pointers
    // are borrowed and go stale once the object is freed.
    static std::vector<const PathPoint*> Points(const PlanObject* obj) {
        std::vector<const PathPoint*> points;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back(p);
        }
        return points;
    }
    // The parts stay owned by `obj`; a vector taken before another regeneration must not be read
    // after it.
    static std::vector<const PlanObject*> Parts(const PlanObject* obj) {
        std::vector<const PlanObject*> parts;
        for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
            parts.push_back(part);
        }
        return parts;
    }
    // A 3D prototype of `code` with one part: a line from the origin 10 along x.
    void AddPrototype(int16_t code) {
        PlanObject* prototype = AllocRecordOf<PlanObject>("PlanObject");
        // A gtest ASSERT can only stand in a function returning void, which is why this helper
        // hands nothing back.
        ASSERT_NE(nullptr, prototype);
        prototype->Kind = code;
        PlanObject* part = Outline(nullptr, code, false, {{0, 0, 0}, {10, 0, 0}});
        part->Parent = prototype;
        // A prototype carries its parts under FirstChild, while a symbol built from it carries
        // them under GeneratedParts.
        prototype->FirstChild = part;
        AppendObjectToList(&g_App.symbolPrototypes3D, prototype);
    }
    // A symbol member of `kind`: a 20 by 20 square around (100, 50), turned `degrees`.
    PlanObject* Symbol(int16_t kind, int32_t subkind, float degrees) {
        PlanObject* symbol = Outline(kind, true, {{90, 0, 40}, {110, 0, 40}, {110, 0, 60}, {90, 0, 60}});
        symbol->Subkind = subkind;
        // Params[0] is the turn for a symbol but the height for an image; slabs keep their
        // thickness in Params[2].
        symbol->Params[0] = degrees;
        UpdateObjectBoundsAll(symbol);
        return symbol;
    }
};

// Three corners must give three strips whether or not the outline is marked closed. With an open
// floor the strips are 0-1, 1-2 and 2-0 all the same.
TEST_F(ChildRegenerationTest, SlabsGetOneStripPerSideIncludingTheClosingOne) {
    struct Case {
        int16_t kind;
        bool closed;
        // Cabinet strips are numbered 0, 1, 2 through Subkind; strips of floors and cutouts all
        // carry 0.
        bool subkindIsIndex;
    } const cases[] = {
        {ObjectKind::Floor, false, false},
        {ObjectKind::Floor, true, false},
        {ObjectKind::Cutout, false, false},
        {ObjectKind::IslandCabinet, true, true},
        {ObjectKind::WallCabinet, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " closed " << c.closed);
        // The second corner sits at Height -4, so a strip that used one height for the whole slab
        // would fail the check on its rows.
        PlanObject* slab = Outline(c.kind, c.closed, {{0, 0, 0}, {100, -4, 0}, {100, 0, 50}});
        slab->Params[2] = 6.0f;
        // An arbitrary pattern, so that finding it on a strip shows it was copied from the slab.
        slab->FramingFlags = 0x1234;
        // Each corner gets its own material: 1700, 1701, 1702. Strip 1 must show 1701 at all four
        // points, although two of them stand over the corner that has 1702.
        int32_t material = 1700;
        for (PathPoint* p = slab->FirstPoint; p; p = p->Next) {
            p->Material = material++;
            p->Colour2 = {7, 8, 9};
        }
        // Only the first side gets this tangent, so a strip that took its curve from the wrong
        // corner would be noticed.
        slab->FirstPoint->ControlB[0] = 15.0f;
        RegenerateSideStrips(slab);

        const std::vector<const PlanObject*> strips = Parts(slab);
        ASSERT_EQ(3u, strips.size()) << "the closing strip joins the last point to the first";
        const std::vector<const PathPoint*> corners = Points(slab);
        const float depth = Display(6.0f);
        for (size_t i = 0; i < strips.size(); i++) {
            const PlanObject* strip = strips[i];
            EXPECT_EQ(52, strip->Kind);
            EXPECT_EQ(0, strip->Closed);
            EXPECT_EQ(2, strip->PointRows);
            EXPECT_EQ(c.subkindIsIndex ? (int32_t)i : 0, strip->Subkind);
            EXPECT_EQ(0x1234, strip->FramingFlags);
            const PathPoint* p = corners[i];
            const PathPoint* q = corners[(i + 1) % 3];
            const std::vector<const PathPoint*> sp = Points(strip);
            ASSERT_EQ(4u, sp.size());
            // The strip is two rows of two points: the side itself first, then the same side moved
            // by the thickness.
            const PathPoint* expected[4] = {p, q, p, q};
            for (int k = 0; k < 4; k++) {
                EXPECT_FLOAT_EQ(expected[k]->X, sp[k]->X);
                EXPECT_FLOAT_EQ(expected[k]->Y, sp[k]->Y);
                // For the first side the rows are at 0 and -4, then at -depth and -4 - depth. The
                // thickness is compared after Display, not as the raw 6.
                EXPECT_FLOAT_EQ(expected[k]->Height - (k < 2 ? 0.0f : depth), sp[k]->Height);
                // Every point of the strip shows the material of the side's first point.
                EXPECT_EQ(p->Material, sp[k]->Material);
                EXPECT_EQ(7, sp[k]->Colour2.Red);
            }
            // A curved side gives a curved strip: both rows keep the side's tangents.
            EXPECT_FLOAT_EQ(p->ControlB[0], sp[0]->ControlB[0]);
            EXPECT_FLOAT_EQ(p->ControlB[0], sp[2]->ControlB[0]);
        }
        FreePlanObject(slab);
    }
}

TEST_F(ChildRegenerationTest, NoThicknessLeavesNoStripsAndCabinetGroupsKeepTheirParts) {
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 50}});
    floor->Params[2] = 6.0f;
    RegenerateSideStrips(floor);
    ASSERT_EQ(3u, Parts(floor).size());
    // The strips already exist at this point, so the run has to remove them and not merely skip
    // building.
    floor->Params[2] = 0.0f;
    RegenerateSideStrips(floor);
    EXPECT_EQ(nullptr, GeneratedPartsOf(floor));
    // KindData refers to the head of the same parts list, so it has to be cleared with it or it
    // would point at freed strips.
    EXPECT_EQ(nullptr, floor->KindData);

    PlanObject* cabinet = Outline(ObjectKind::IslandCabinet, true, {{0, 0, 0}, {30, 0, 0}, {30, 0, 20}});
    // The thickness below is positive and the outline is closed, so the subkind alone is what
    // holds the strips back.
    cabinet->Subkind = kSubkindCabinetGroup;
    cabinet->Params[2] = 6.0f;
    PlanObject* part = Outline(nullptr, ObjectKind::SolidPart, true, {{0, 0, 0}, {5, 0, 0}});
    AppendObjectToList(&cabinet->GeneratedParts, part);
    part->Parent = cabinet;
    RegenerateSideStrips(cabinet);
    // The same pointer with nothing after it shows that the part was neither replaced nor joined
    // by strips.
    EXPECT_EQ(part, cabinet->GeneratedParts);
    EXPECT_EQ(nullptr, part->Next);
}

TEST_F(ChildRegenerationTest, ExcavationSlabLiesOneAboveItsOutlineOrGoesWithoutThickness) {
    PlanObject* excavation =
        Outline(ObjectKind::GeneratedMesh, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}, {0, 0, 80}});
    excavation->LineColour = {1, 2, 3};
    excavation->FillColour = {4, 5, 6};
    // The thickness only decides whether there is a slab: with 24 the slab still rises just 1
    // above the outline.
    excavation->Params[2] = 24.0f;
    RegenerateChildMesh(excavation);
    const std::vector<const PlanObject*> slabs = Parts(excavation);
    ASSERT_EQ(1u, slabs.size());
    const PlanObject* slab = slabs[0];
    EXPECT_EQ(134, slab->Kind);
    EXPECT_EQ(134, slab->Subkind);
    EXPECT_EQ(1, slab->Closed);
    EXPECT_EQ(2, slab->PointRows);
    EXPECT_EQ(1, slab->LineColour.Red);
    EXPECT_EQ(4, slab->FillColour.Red);
    // Four corners in two rows give four points at 0 and four at -1. Counting them leaves open
    // which row comes first.
    int atOutline = 0, above = 0;
    for (const PathPoint* p : Points(slab)) {
        atOutline += p->Height == 0.0f;
        above += p->Height == -1.0f;
    }
    EXPECT_EQ(4, atOutline);
    EXPECT_EQ(4, above);

    excavation->Params[2] = 0.0f;
    RegenerateChildMesh(excavation);
    EXPECT_EQ(nullptr, GeneratedPartsOf(excavation));
}

TEST_F(ChildRegenerationTest, PicturePlaneStandsTheImageHeightOnItsLineWithItsTexture) {
    PlanObject* image = Outline(ObjectKind::VistaluxImage, false, {{0, 0, 10}, {200, 0, 10}});
    image->Params[0] = 80.0f;
    // Only the first point of the line gets the texture, yet all four points of the plane must
    // show it.
    image->FirstPoint->Material = 20007;
    image->FirstPoint->Material2 = 20007;
    RegenerateChildOutline(image);
    const std::vector<const PlanObject*> planes = Parts(image);
    ASSERT_EQ(1u, planes.size());
    const PlanObject* plane = planes[0];
    EXPECT_EQ(131, plane->Kind);
    EXPECT_EQ(0, plane->Closed);
    const std::vector<const PathPoint*> p = Points(plane);
    ASSERT_EQ(4u, p.size());
    const float expected[4][3] = {{0, 0, 10}, {200, 0, 10}, {0, -80, 10}, {200, -80, 10}};
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(expected[i][0], p[i]->X);
        EXPECT_FLOAT_EQ(expected[i][1], p[i]->Height);
        EXPECT_FLOAT_EQ(expected[i][2], p[i]->Y);
        EXPECT_EQ(20007, p[i]->Material);
    }

    PlanObject* lone = Outline(ObjectKind::VistaluxImage, false, {{0, 0, 10}});
    RegenerateChildOutline(lone);
    EXPECT_EQ(nullptr, GeneratedPartsOf(lone)) << "a single point gives no plane";
}

TEST_F(ChildRegenerationTest, SymbolsRebuildFromThePrototypeOrAreOnlyRecentred) {
    AddPrototype(68);
    AddPrototype(98);
    struct Case {
        int16_t kind;
        int32_t subkind;
        bool withParts;
        // A rebuilt symbol of kind 98 ends with subkind 89 whether it began with 196 or 0; kind 68
        // keeps its 0.
        int32_t subkindAfter;
        bool rebuilt;
    } const cases[] = {
        {68, 0, false, 0, true},
        {98, 196, true, 196, false},  // an attached library object is only put back in place
        {98, 196, false, 89, true},   // with nothing attached the prototype is used
        {98, 0, true, 89, true},
        {70, 0, true, 0, false},      // not a symbol that owns parts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " subkind " << c.subkind);
        PlanObject* symbol = Symbol(c.kind, c.subkind, 90.0f);
        PlanObject* old = nullptr;
        if (c.withParts) {
            // The old part lies far from the symbol's centre and has a kind of its own, so it
            // cannot be taken for a copy of the prototype.
            old = Outline(nullptr, ObjectKind::LibraryObject, false, {{1, 0, 1}, {2, 0, 2}});
            AppendObjectToList(&symbol->GeneratedParts, old);
            old->Parent = symbol;
        }
        RegenerateByKind(symbol);
        EXPECT_EQ(c.subkindAfter, symbol->Subkind);
        if (!c.rebuilt) {
            // Both cases that are not rebuilt start with a part, so this compares real pointers:
            // the attached part must still be the very same record.
            EXPECT_EQ(old, symbol->GeneratedParts);
            FreePlanObject(symbol);
            continue;
        }
        const PlanObject* part = symbol->GeneratedParts;
        ASSERT_NE(nullptr, part);
        // Exactly one part means that the old one, where there was one, has been replaced and not
        // added to.
        EXPECT_EQ(nullptr, part->Next);
        EXPECT_EQ(c.kind, part->Kind);
        // The prototype's line starts at the centre of the symbol and is turned a quarter.
        const PathPoint* a = part->FirstPoint;
        const PathPoint* b = a->Next;
        EXPECT_NEAR(100.0f, a->X, 1e-3);
        EXPECT_NEAR(50.0f, a->Y, 1e-3);
        EXPECT_NEAR(100.0f, b->X, 1e-3);
        // Turning (10, 0) by 90 degrees leaves x at 100 and moves y to 40 or 60. The absolute
        // value accepts either direction, and the tolerance allows for rounding in the turn.
        EXPECT_NEAR(10.0f, std::fabs(b->Y - 50.0f), 1e-3);
        EXPECT_EQ(0, a->Selected) << "the parts come deselected";
        FreePlanObject(symbol);
    }
}

TEST_F(ChildRegenerationTest, RegeneratingTwiceGivesTheSamePartsAndLeavesTheCountersAlone) {
    AddPrototype(68);
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 50}, {0, 0, 50}});
    floor->Params[2] = 6.0f;
    PlanObject* cabinet = Outline(ObjectKind::WallCabinet, true, {{0, 0, 0}, {30, 0, 0}, {30, 0, 20}});
    cabinet->Params[2] = 4.0f;
    PlanObject* excavation = Outline(ObjectKind::GeneratedMesh, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 80}});
    excavation->Params[2] = 24.0f;
    PlanObject* image = Outline(ObjectKind::VistaluxImage, false, {{0, 0, 10}, {200, 0, 10}});
    image->Params[0] = 80.0f;
    // At 30 degrees, a second run that turned the existing part again would reach 60 and change
    // the dump.
    PlanObject* symbol = Symbol(68, 0, 30.0f);

    struct Run {
        PlanObject* obj;
        void (*regenerate)(PlanObject*);
        std::string (*dump)(const PlanObject*);
    } const runs[] = {
        {floor, RegenerateSideStrips, DumpParts},
        {cabinet, RegenerateSideStrips, DumpParts},
        {excavation, RegenerateChildMesh, DumpParts},
        {image, RegenerateChildOutline, DumpParts},
        {symbol, RegenerateByKind, [](const PlanObject* obj) { return DumpList(obj->GeneratedParts); }},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "kind " << run.obj->Kind);
        // Taken after all the objects are built, so only the two runs below can make a difference.
        const auto counters = Counters();
        run.regenerate(run.obj);
        const std::string once = run.dump(run.obj);
        // Without this check, a regenerator that built nothing would pass, since two empty dumps
        // are equal.
        EXPECT_FALSE(once.empty());
        run.regenerate(run.obj);
        EXPECT_EQ(once, run.dump(run.obj));
        EXPECT_EQ(counters, Counters()) << "derived parts take no serials of the design";
        EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    }
}

TEST_F(ChildRegenerationTest, AnInsertedImageTakesATextureIdNothingInTheDesignUses) {
    const int32_t savedCounter = nextCustomTextureId;
    // A design opened in a new run: its table and its pictures hold the first custom ids while the
    // program's counter starts again at the first one.
    AddTextureName(20000, "brick.bmp");
    AddTextureName(20001, "stone.bmp");
    PlanObject* picture = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // This id is used by a point only and is missing from the name table, so the search for a free
    // id has to look at the objects too.
    picture->FirstPoint->Next->Material2 = 20002;
    // Set last, so that nothing done above can have moved the counter on. With 20000 and 20001 in
    // the table and 20002 on the polygon, the first free id is 20003.
    nextCustomTextureId = kFirstCustomTextureId;

    PlanObject* image = InsertVistaluxImage();
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(ObjectKind::VistaluxImage, image->Kind);
    EXPECT_EQ(Floor(0), image->Layer);
    ASSERT_EQ(2, image->PointCount);
    const PathPoint* a = image->FirstPoint;
    EXPECT_FLOAT_EQ(1440.0f, Distance2D(a->X, a->Y, a->Next->X, a->Next->Y));
    EXPECT_FLOAT_EQ(Display(360.0f), image->Params[0]);
    for (int32_t id : {image->Material2, image->Material3, image->Material4, a->Material, a->Next->Material2}) {
        EXPECT_EQ(20003, id);
    }
    const PlanObject* plane = GeneratedPartsOf(image);
    ASSERT_NE(nullptr, plane);
    EXPECT_EQ(20003, plane->FirstPoint->Material) << "the picture plane shows the image's own texture";
    // The third point of the plane starts its upper row, directly above the first.
    EXPECT_FLOAT_EQ(a->Height - Display(360.0f), plane->FirstPoint->Next->Next->Height);
    EXPECT_EQ(20004, RegisterTextureName("wood.bmp")) << "nor does a new name take the image's id";

    FreeTextureNames();
    // The counter is global, so it gets back the value it had before the test.
    nextCustomTextureId = savedCounter;
}

} // namespace
