// Framing members as the framing view shows them: the faces of boards, decking boards and deck
// posts, the look each member takes from its object, beam sections, cut-out rims, and the choice
// between building members and reporting them to an estimate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../scene_fixture.h"
#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/framing/framing_scene.h"
#include "building/framing/framing_solids.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int32_t kWoodA = 2202;
constexpr int32_t kWoodB = 2203;
constexpr int32_t kBlock = 810;

// A vertex in scene axes. Height is negative upwards, so a higher point has a smaller number.
struct V {
    float x, height, z;
};

class FramingSolidsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Members take a framing look only in the framing view. With the setting off,
        // SetFramingAppearance leaves a record as it is and the texture checks would fail.
        doc_.settings->ShowFraming = 1;
    }
    void TearDown() override {
        SetFramingReportSink(nullptr);
        for (PlanObject* obj : objects_) {
            FreePlanObject(obj);
        }
        SceneTest::TearDown();
    }

    float Du(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }

    // Makes an object that belongs to no list of the document, so nothing else frees it. It is
    // remembered in objects_ and released in TearDown.
    PlanObject* Detached(int16_t kind, const std::vector<Pt>& points) {
        PlanObject* obj = Outline(nullptr, kind, points);
        objects_.push_back(obj);
        return obj;
    }

    // Every face of the framing records of the scene, as its vertices.
    static std::vector<std::vector<V>> Faces() {
        std::vector<std::vector<V>> faces;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            // The check sits in the collector, so each test that asks for faces also proves that
            // the scene holds nothing but framing records.
            EXPECT_EQ(kSceneClassFraming, r->recordClass);
            for (const SceneFace* f = r->firstFace; f; f = f->next) {
                std::vector<V> face;
                for (int32_t i = 0; i < f->vertexCount; i++) {
                    face.push_back({f->vertices[i].x, f->vertices[i].height, f->vertices[i].z});
                }
                faces.push_back(face);
            }
        }
        return faces;
    }

    // Up is negative, so the highest vertex is the one with the smallest height. An empty list
    // gives 1e9, which no height check here accepts.
    static float Highest(const std::vector<std::vector<V>>& faces) {
        float top = 1e9f;
        for (const auto& face : faces) {
            for (const V& v : face) {
                top = std::min(top, v.height);
            }
        }
        return top;
    }

    std::vector<PlanObject*> objects_;
};

TEST_F(FramingSolidsTest, ABoardIsAClosedBoxThatSlopesBetweenEndsOfDifferentHeights) {
    PlanObject* deck = Detached(ObjectKind::Deck, Square(100.0f));
    const float start[3] = {0.0f, 0.0f, 0.0f};
    const float end[3] = {100.0f, -10.0f, 0.0f};   // 10 higher
    // The board is 8 deep, starts 2 above the line and reaches 2 to each side of it. At the start
    // it spans -2 to -10, and at the end, where the line is 10 higher, -12 to -20.
    BuildBoardMember(start, end, deck, 8.0f, 2.0f, 2.0f);
    const auto faces = Faces();
    ASSERT_EQ(6u, faces.size());
    for (const auto& face : faces) {
        ASSERT_EQ(4u, face.size());
        for (const V& v : face) {
            // The thickness lies across the line in plan; each end keeps its own heights.
            EXPECT_NEAR(2.0f, std::fabs(v.z), 1e-4f);
            // Vertices are sorted to an end by x alone. The assertion that follows rejects one
            // that lies at neither end, so the expected height is not picked for a stray vertex.
            const bool atStart = std::fabs(v.x) < 1e-3f;
            ASSERT_TRUE(atStart || std::fabs(v.x - 100.0f) < 1e-3f) << v.x;
            const float lower = atStart ? -2.0f : -12.0f;
            EXPECT_TRUE(std::fabs(v.height - lower) < 1e-4f || std::fabs(v.height - (lower - 8.0f)) < 1e-4f)
                << "height " << v.height << " at x " << v.x;
        }
    }
    // The lower face first, the end cap last.
    EXPECT_FLOAT_EQ(-2.0f, faces[0][0].height);
    // The same face has -2 at one vertex and -12 at the next, which shows that it slopes with the
    // line and is not a level box.
    EXPECT_FLOAT_EQ(-12.0f, faces[0][1].height);
    for (const V& v : faces[5]) {
        EXPECT_NEAR(100.0f, v.x, 1e-3f);
    }
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        EXPECT_EQ(kWoodB, r->textureA) << "the side faces take the deck's second wood grain";
        EXPECT_EQ(deck, r->ownerObject);
    }
}

TEST_F(FramingSolidsTest, ADeckingBoardIsTwoInchesThickWithItsFaceOnTop) {
    PlanObject* deck = Detached(ObjectKind::Deck, Square(100.0f));
    // a to b and c to d are the board's two long edges, 90 long and 10 apart, all at the height of
    // its underside.
    const float a[3] = {0, -20, 0}, b[3] = {90, -20, 0}, c[3] = {0, -20, 10}, d[3] = {90, -20, 10};
    BuildDeckBoard(a, b, c, d, deck);
    const auto faces = Faces();
    ASSERT_EQ(6u, faces.size());
    EXPECT_NEAR(-20.0f - Du(2.0f), Highest(faces), 1e-4f);
    for (const V& v : faces[0]) {
        EXPECT_FLOAT_EQ(-20.0f, v.height) << "the first face is the board's underside";
    }
    // The fourth face is the upper one, two inches above the underside, so the order of faces
    // matters to anyone who picks one by index.
    for (const V& v : faces[3]) {
        EXPECT_NEAR(-20.0f - Du(2.0f), v.height, 1e-4f);
    }
    // The second grain, kWoodB, goes to the faces of deck members such as joists; the two let
    // decking be told apart from what carries it.
    EXPECT_EQ(kWoodA, g_Scene.firstRecord->textureA) << "decking faces take the deck's first wood grain";
}

// A post goes through the deck when a railing touches its point from either side. The railing flag
// belongs to a segment and is stored at the segment's first point, so the railing arriving at a
// point is found in the flags of the point before it.
TEST_F(FramingSolidsTest, APostRisesToUnderTheDeckOrThroughItToCarryARailing) {
    struct Case {
        const char* what;
        int32_t pointFlags;
        int32_t previousFlags;
        // A post has four sides and a top. The bottom is left out, so 5 faces, or 0 when the point
        // has no post flag, whatever railings meet there.
        int faces;
        float railingHeight;     // inches
        bool carriesRailing;
    };
    const Case cases[] = {
        {"a plain post", kDeckPointPost, 0, 5, 36.0f, false},
        {"a railing from the point", kDeckPointPost | kDeckSideRailing, 0, 5, 36.0f, true},
        {"a railing into the point", kDeckPointPost, kDeckSideRailing, 5, 30.0f, true},
        {"no post asked for", kDeckSideRailing, kDeckSideRailing, 0, 36.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds a new deck, and the records of the one before would otherwise be
        // counted with it.
        FreeScene3D();
        PlanObject* deck = Detached(ObjectKind::Deck, Square(200.0f, -Du(30)));
        deck->FramingFlags = (int32_t)FramingFlag::PostPiers;
        // The second point is used so that the segment before it and the segment after it can be
        // given different flags.
        PathPoint* point = deck->FirstPoint->Next;
        point->SegmentFlags = c.pointFlags;
        point->Prev->SegmentFlags = c.previousFlags;
        SetDeckRailingHeight(point, c.railingHeight);
        BuildDeckPost(deck, point);
        const auto faces = Faces();
        ASSERT_EQ((size_t)c.faces, faces.size());
        if (c.faces == 0) {
            continue;
        }
        // With a railing the post rises 4 inches past it: deck 30, railing 36, so the top is 36 +
        // 4 = 40 inches above the deck height. Without one the railing height is ignored and the
        // top is set 0.2 from the deck height.
        const float top = c.carriesRailing ? -Du(30) - Du(c.railingHeight + 4.0f) : -Du(30) - 0.2f;
        EXPECT_NEAR(top, Highest(faces), 1e-3f);
        for (const auto& face : faces) {
            for (const V& v : face) {
                // The post is square and centred on its point, 4 to each side and so 8 across. The
                // plan's Y is the scene's z.
                EXPECT_NEAR(4.0f, std::fabs(v.x - point->X), 1e-4f);
                EXPECT_NEAR(4.0f, std::fabs(v.z - point->Y), 1e-4f);
                // Heights are either exactly 0, the ground, or the top, so the sides run in one
                // piece.
                EXPECT_TRUE(v.height == 0.0f || std::fabs(v.height - top) < 1e-3f) << "no bottom face, no step";
            }
        }
    }
}

// The object's kind selects the rule, and only then do its flags count. Beams and columns have
// steel flags of their own, so a beam marked with the general Steel flag stays wood. A deck's
// solid is grey even with a wooden column flag.
TEST_F(FramingSolidsTest, EachMemberTakesTheLookOfWhatItsObjectIsFramedIn) {
    struct Case {
        const char* what;
        int16_t kind;
        int32_t subkind;
        uint32_t flags;
        // A wall segment takes its material from its point, and a wall without one from the wall's
        // flags. Concrete shows on a segment but not on a whole wall, which falls back to wood;
        // steel shows on both.
        uint32_t pointFlags;     // with a wall point when not 0
        // Switches between the two wood grains for wall segments: false gives 2202 and true 2203.
        // A material without a grain has texture 0 and is told by its colour.
        bool alternate;
        int32_t texture;
        RGB16 colour;
    };
    const RGB16 white = {0xFFFF, 0xFFFF, 0xFFFF};
    const RGB16 steel = {0xD8D8, 0xE4E4, 0xF0F0};
    const RGB16 grey = {0xBEBE, 0xBEBE, 0xBEBE};
    const RGB16 oxide = {0xA7A7, 0x6161, 0x6666};
    const Case cases[] = {
        {"wall segment of wood", ObjectKind::Wall, 0, 0, FramingFlag::Wood, false, kWoodA, white},
        {"wall segment of wood, alternate", ObjectKind::Wall, 0, 0, FramingFlag::Wood, true, kWoodB, white},
        {"wall segment of concrete", ObjectKind::Wall, 0, 0, FramingFlag::Concrete, false, 0, grey},
        {"wall segment of block", ObjectKind::Wall, 0, 0, FramingFlag::Block, false, kBlock, white},
        {"wall segment of steel", ObjectKind::Wall, 0, 0, FramingFlag::Steel, false, 0, steel},
        {"wall segment of foam", ObjectKind::Wall, 0, 0, FramingFlag::Foam, false, 0, white},
        {"wall without a point", ObjectKind::Wall, 0, FramingFlag::Concrete, 0, false, kWoodB, white},
        {"steel wall without a point", ObjectKind::Wall, 0, FramingFlag::Steel, 0, false, 0, steel},
        {"concrete floor", ObjectKind::Floor, 0, FramingFlag::Concrete, 0, false, 0, grey},
        {"wooden roof", ObjectKind::Roof, 0, FramingFlag::Wood, 0, false, kWoodB, white},
        {"steel stair tread", ObjectKind::StairTread, 0, FramingFlag::Steel, 0, false, 0, steel},
        {"block stair panel", ObjectKind::StairPanel, 0, FramingFlag::Block, 0, false, 0, steel},
        {"wooden stair tread", ObjectKind::StairTread, 0, 0, 0, false, kWoodB, white},
        {"wooden stair panel", ObjectKind::StairPanel, 0, 0, 0, false, kWoodA, white},
        {"deck, alternate", ObjectKind::Deck, 0, FramingFlag::Wood, 0, true, kWoodB, white},
        {"steel floor joist", ObjectKind::FloorJoist, 0, FramingFlag::Steel, 0, false, 0, steel},
        {"steel beam", ObjectKind::FramingBeam, 0, FramingFlag::BeamSteel, 0, false, 0, oxide},
        {"beam marked steel only", ObjectKind::FramingBeam, 0, FramingFlag::Steel, 0, false, kWoodB, white},
        {"steel column", ObjectKind::FramingColumn, 0, FramingFlag::ColumnSteel, 0, false, 0, oxide},
        {"wooden column", ObjectKind::FramingColumn, 0, FramingFlag::ColumnWood, 0, false, kWoodA, white},
        {"deck post pier", ObjectKind::FramingSolid, ObjectKind::Deck, FramingFlag::ColumnWood, 0, false, 0, grey},
        {"steel column solid", ObjectKind::FramingSolid, 0, FramingFlag::ColumnSteel, 0, false, 0, oxide},
        {"wooden column solid", ObjectKind::FramingSolid, 0, FramingFlag::ColumnWood, 0, false, kWoodA, white},
        {"plain solid", ObjectKind::FramingSolid, 0, 0, 0, false, 0, grey},
        {"any other kind", ObjectKind::Railing, 0, FramingFlag::Wood, 0, false, 0, oxide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanObject* owner = Detached(c.kind, Square(10.0f));
        owner->Subkind = c.subkind;
        owner->FramingFlags = (int32_t)c.flags;
        // A starting material that differs from 0, so the check further down can tell a material
        // that was cleared from one that was left.
        owner->Material = 1500;
        PathPoint* point = nullptr;
        if (c.pointFlags) {
            point = owner->FirstPoint;
            point->FramingFlags = (int32_t)c.pointFlags;
        }
        SceneRecord* record = CreateSceneRecord();
        ASSERT_NE(nullptr, record);
        // A value other than zero, to prove that a new look also clears the old placement of the
        // texture.
        record->textureTransform[2] = 5.0f;
        SetFramingAppearance(record, owner, point, c.alternate);
        EXPECT_EQ(c.texture, record->textureA);
        EXPECT_EQ(c.texture, record->textureB);
        // Red and blue are read from the first colour and green from the second, so both colours
        // of the record are covered by three checks.
        EXPECT_EQ(c.colour.Red, record->colourA.Red);
        EXPECT_EQ(c.colour.Green, record->colourB.Green);
        EXPECT_EQ(c.colour.Blue, record->colourA.Blue);
        EXPECT_EQ(nullptr, record->textureRefA);
        EXPECT_EQ(0.0f, record->textureTransform[2]);
        // For a solid shown in plain colour, the look is written back to the owner as well. Its
        // line colour follows in each such case, but its material is reset to 0 only for a deck's
        // pier and stays 1500 for others.
        if (c.kind == ObjectKind::FramingSolid && c.texture == 0) {
            EXPECT_EQ(c.colour.Red, owner->LineColour.Red) << "the solid's owner shows in the same colour";
            EXPECT_EQ(c.subkind == ObjectKind::Deck ? 0 : 1500, owner->Material);
        }
        // The record was made by hand for this case, so it is freed by hand too.
        FreeSceneRecord(record);
    }
}

TEST_F(FramingSolidsTest, WithoutTheFramingViewARecordKeepsItsLookAndRoomSurfacesKeepTheirs) {
    for (int16_t kind : {ObjectKind::Wall, ObjectKind::RoomFloorSurface}) {
        // Two separate reasons to leave a record alone: the wall is tested with the framing view
        // off, and the room surface with it on, where its kind alone must protect it.
        doc_.settings->ShowFraming = kind == ObjectKind::Wall ? 0 : 1;
        PlanObject* owner = Detached(kind, Square(10.0f));
        SceneRecord* record = CreateSceneRecord();
        ASSERT_NE(nullptr, record);
        // A texture that none of the framing looks uses, so a change by any of them would be seen.
        record->textureA = 1234;
        SetFramingAppearance(record, owner, nullptr, false);
        EXPECT_EQ(1234, record->textureA) << kind;
        EXPECT_EQ(100, record->scaleA[0]);
        FreeSceneRecord(record);
    }
}

TEST_F(FramingSolidsTest, BeamSectionsByType) {
    struct Member {
        // One piece of a beam's cross section: its centre's shift to the side, its height, how far
        // its bottom is above the beam's bottom, and half its width.
        float offset, depth, base, halfWidth;
    };
    struct Case {
        const char* what;
        uint32_t flags;
        float depth, halfWidth;
        std::vector<Member> members;
    };
    // Steel 12 deep has a flange of 1 at the bottom, one at 12 - 1 = 11, and a web of 10 between
    // them. Built-up plies share the full width: half width 5 is 10 wide, so three plies of 3.33
    // with centres at -3.33, 0 and 3.33. Laminated layers are 4 deep with the rest on top, 10 = 4
    // + 4 + 2, and 12 gives no empty fourth layer.
    const Case cases[] = {
        {"steel: web and two flanges", FramingFlag::BeamSteel, 12, 5, {{0, 10, 1, 1}, {0, 1, 0, 5}, {0, 1, 11, 5}}},
        {"built-up, narrow: one ply", FramingFlag::BeamBuiltUp, 12, 2, {{0, 12, 0, 2}}},
        {"built-up, 4: two plies", FramingFlag::BeamBuiltUp, 12, 4, {{-2, 12, 0, 2}, {2, 12, 0, 2}}},
        {"built-up, 5: three plies", FramingFlag::BeamBuiltUp, 12, 5,
         {{-10.0f / 3, 12, 0, 5.0f / 3}, {0, 12, 0, 5.0f / 3}, {10.0f / 3, 12, 0, 5.0f / 3}}},
        {"built-up, 8: four plies", FramingFlag::BeamBuiltUp, 12, 8, {{-6, 12, 0, 2}, {-2, 12, 0, 2}, {2, 12, 0, 2}, {6, 12, 0, 2}}},
        {"laminated 10: 4, 4 and 2", FramingFlag::BeamLaminated, 10, 3, {{0, 4, 0, 3}, {0, 4, 4, 3}, {0, 2, 8, 3}}},
        {"laminated 12: three whole layers", FramingFlag::BeamLaminated, 12, 3, {{0, 4, 0, 3}, {0, 4, 4, 3}, {0, 4, 8, 3}}},
        {"solid wood", FramingFlag::BeamSolidWood, 12, 3, {{0, 12, 0, 3}}},
        {"no type", 0, 12, 3, {{0, 12, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<BeamMember> section = BeamSection(c.flags, c.depth, c.halfWidth);
        // The sizes must agree before the loop, which indexes both lists by the same i; a shorter
        // section would be read past its end.
        ASSERT_EQ(c.members.size(), section.size());
        for (size_t i = 0; i < section.size(); i++) {
            EXPECT_NEAR(c.members[i].offset, section[i].offset, 1e-4f) << i;
            EXPECT_NEAR(c.members[i].depth, section[i].depth, 1e-4f) << i;
            EXPECT_NEAR(c.members[i].base, section[i].base, 1e-4f) << i;
            EXPECT_NEAR(c.members[i].halfWidth, section[i].halfWidth, 1e-4f) << i;
        }
    }
}

TEST_F(FramingSolidsTest, ABeamLiesLevelAlongItsFirstTwoPointsAndAStubBeamHasNone) {
    // The ends differ in height to show that the second one is ignored. The top is 40 + 12 = 52
    // inches plus 1, still below the second point at 60, so a beam that sloped up to it would fail
    // the height check.
    PlanObject* beam = Detached(ObjectKind::FramingBeam, {{0, -Du(40), 0}, {100, -Du(60), 0}});
    beam->FramingFlags = (int32_t)FramingFlag::BeamSolidWood;
    *FramingValue(beam, 1) = 3.0f;
    *FramingValue(beam, 2) = 12.0f;
    BuildBeamFraming(beam);
    const auto faces = Faces();
    ASSERT_EQ(6u, faces.size());
    // 1 above the first point at both ends, one depth deep.
    EXPECT_NEAR(-Du(40) - 1.0f - Du(12), Highest(faces), 1e-3f);
    FreeScene3D();
    // One point gives no direction for a beam, so nothing is built. The scene is emptied first,
    // because the count covers all records.
    PlanObject* stub = Detached(ObjectKind::FramingBeam, {{0, 0, 0}});
    BuildBeamFraming(stub);
    EXPECT_EQ(0, CountRecords());
}

TEST_F(FramingSolidsTest, ACutoutsRimHangsFromItsOwnOutlineWithBoardsOverlappingAtTheCorners) {
    PlanObject* cutout = Detached(ObjectKind::Cutout, Square(100.0f, -30.0f));
    // The rim is 10 deep and starts at the outline's own height of -30, so its vertices lie at -30
    // and -40.
    BuildCutoutFraming(cutout, 10.0f, 0.0f);
    const auto faces = Faces();
    ASSERT_EQ(4u * 6u, faces.size());
    // Both start beyond any real coordinate, in opposite directions, so the first vertex replaces
    // them.
    float least = 1e9f, most = -1e9f;
    for (const auto& face : faces) {
        for (const V& v : face) {
            EXPECT_TRUE(std::fabs(v.height + 30.0f) < 1e-4f || std::fabs(v.height + 40.0f) < 1e-4f) << v.height;
            least = std::min(least, v.x);
            most = std::max(most, v.x);
        }
    }
    // Each board runs 1 past both corners and is 4 thick: the rim spans 100 + 2 x 2.
    EXPECT_NEAR(-2.0f, least, 1e-3f);
    // The outer limit is set by the boards on the left and right edges, whose half thickness of 2
    // reaches past the outline, and not by the crossing boards, which overrun by just 1.
    EXPECT_NEAR(102.0f, most, 1e-3f);
}

TEST_F(FramingSolidsTest, TheFramingViewBuildsADecksMembersWhileAnEstimateOnlyCountsThem) {
    // Away from the origin, where a member line along an edge stays on it.
    const float side = Du(48), h = -Du(30);
    // This deck belongs to the document's object list and not to objects_, so it must not be added
    // there as well, or it would be freed twice.
    PlanObject* deck = Outline(First(), ObjectKind::Deck,
                               {{1000, h, 1000}, {1000 + side, h, 1000}, {1000 + side, h, 1000 + side}, {1000, h, 1000 + side}});
    deck->Params[0] = 30.0f;
    *FramingValue(deck, 1) = 16.0f;
    *FramingValue(deck, 2) = 8.0f;
    *FramingValue(deck, 7) = 90.0f;
    deck->FramingFlags = (int32_t)(FramingFlag::Joists | FramingFlag::PostPiers);
    deck->FirstPoint->SegmentFlags = kDeckPointPost;
    RebuildObjectFraming3D(deck);
    // Joists 16 and 32 inches in, and the post at the first point.
    const std::vector<RecordSummary> built = RecordsOf(deck);
    // With sides of 48 and a spacing of 16, joists fall at 16 and 32; none is built on the edges.
    // Two boards of 6 faces and a post of 5 make 17 records, as each face has its own.
    EXPECT_EQ(2u * 6u + 5u, built.size());
    for (const RecordSummary& r : built) {
        EXPECT_EQ(kSceneClassFraming, r.recordClass);
        EXPECT_EQ(1, r.faces);
    }

    FreeScene3D();
    // Static, because the counting lambda has to turn into a function pointer and so cannot
    // capture a local variable.
    static int reported = 0;
    static const FramingReportSink counting = {
        [](const float*, const float*, PlanObject*) { reported++; }, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr};
    // A static keeps its value when the test is run again in the same process, so the count is set
    // back here and not just at its declaration.
    reported = 0;
    SetFramingReportSink(&counting);
    RebuildObjectFraming3D(deck);
    // The same call as before now gives 2, one for each joist and not one for each face: an
    // estimate works with members, while the scene holds their faces.
    EXPECT_EQ(2, reported);
    EXPECT_EQ(0u, RecordsOf(deck).size()) << "no post either: posts are never estimated as members";
}

} // namespace
