// The 3D records of walls: side pieces split by the wall sides' sections, end faces, step faces
// and top faces, with their materials referring back to the room set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../wall_scene_fixture.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/scene/scene_records.h"

namespace {

constexpr int16_t kShapedPiece = 3;
constexpr int16_t kTopFace = 190;

class WallGeometryTest : public WallSceneTest {
protected:
    // Records that are neither pieces, top faces nor step faces: the end faces.
    static std::vector<SceneRecord*> EndFaces(const PlanObject* wall) {
        std::vector<SceneRecord*> ends;
        for (SceneRecord* r : RecordsOf(wall)) {
            if (r->recordClass != kShapedPiece && r->recordClass != kSceneClassFraming && r->objectKind != kTopFace &&
                r->colourA.Red != 0xE0E0) {
                ends.push_back(r);
            }
        }
        return ends;
    }
    static std::vector<SceneRecord*> Steps(const PlanObject* wall) {
        std::vector<SceneRecord*> steps;
        for (SceneRecord* r : RecordsOf(wall)) {
            if (r->colourA.Red == 0xE0E0 && r->colourB.Blue == 0xE0E0 && r->textureA == 0) {
                steps.push_back(r);
            }
        }
        return steps;
    }
    // The extreme vertex values of a record over its faces.
    static float MinOf(const SceneRecord* r, float SceneVertex::*field) {
        float m = 1e30f;
        for (const SceneFace* f = r->firstFace; f; f = f->next) {
            for (int i = 0; i < f->vertexCount; i++) {
                m = std::min(m, f->vertices[i].*field);
            }
        }
        return m;
    }
    static float MaxOf(const SceneRecord* r, float SceneVertex::*field) {
        float m = -1e30f;
        for (const SceneFace* f = r->firstFace; f; f = f->next) {
            for (int i = 0; i < f->vertexCount; i++) {
                m = std::max(m, f->vertices[i].*field);
            }
        }
        return m;
    }
    static void GiveSections(WallSide* side, std::initializer_list<float> xs, bool face2, int32_t firstMaterial) {
        int32_t material = firstMaterial;
        for (float x : xs) {
            WallSideSection* s = GrowRoomTable(&side->sections, &side->sectionCount, "WallSideSections");
            ASSERT_TRUE(s && InitWallSideSection(s));
            s->faces = face2 ? 2 : 1;
            (face2 ? s->face2X : s->face1X) = x;
            (face2 ? s->face2Z : s->face1Z) = face2 ? -4.0f : 4.0f;
            (face2 ? s->finishes.face2Finish : s->finishes.face1Finish).material = material++;
        }
    }
};

TEST_F(WallGeometryTest, AWallOnAFloorWithoutRoomsGetsNoSurfaces) {
    PlanObject* wall = Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    Build(wall);
    EXPECT_TRUE(RecordsOf(wall).empty());
    DetectRooms();
    Build(wall);
    EXPECT_FALSE(RecordsOf(wall).empty());
}

TEST_F(WallGeometryTest, EverySurfaceShowsAndRefersToTheFinishItCameFrom) {
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 120}});
    DetectRooms();
    WallSide* sides[2] = {SideOf(wall, 0), SideOf(wall, 1)};
    for (int i = 0; i < 2; i++) {
        ASSERT_NE(nullptr, sides[i]);
        sides[i]->finishes.face1Finish.material = 501 + i;
        sides[i]->finishes.face2Finish.material = 601 + i;
        sides[i]->topFinish.material = 801 + i;
        sides[i]->finishes.face1Mapping = {7, 8};
    }
    sides[0]->startFinish.material = 701;
    sides[1]->endFinish.material = 702;
    Build(wall);

    // Side A of both segments, then the far end, side B back, and the start end.
    const std::vector<SceneRecord*> pieces = Pieces(wall);
    ASSERT_EQ(4u, pieces.size());
    const WallSide* order[4] = {sides[0], sides[1], sides[1], sides[0]};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const bool sideB = i >= 2;
        const FaceFinishes& f = order[i]->finishes;
        const MaterialSlot& finish = sideB ? f.face2Finish : f.face1Finish;
        for (bool slotA : {true, false}) {
            EXPECT_EQ(finish.material, slotA ? pieces[i]->textureA : pieces[i]->textureB);
            EXPECT_EQ(&finish.material, slotA ? pieces[i]->textureRefA : pieces[i]->textureRefB);
            EXPECT_EQ(&finish.colour, slotA ? pieces[i]->colourRefA : pieces[i]->colourRefB);
        }
        EXPECT_EQ(sideB ? f.face2Trim : f.face1Trim, pieces[i]->trimRef);
        EXPECT_EQ(PointOf(wall, order[i] == sides[0] ? 0 : 1), pieces[i]->wallPoint);
        EXPECT_EQ(0, pieces[i]->objectKind);
    }
    EXPECT_EQ(&sides[0]->finishes.face1Mapping.mappingA, pieces[0]->effectRefsA[0]);
    EXPECT_EQ(8, pieces[0]->effectsB[1]);

    const std::vector<SceneRecord*> ends = EndFaces(wall);
    ASSERT_EQ(2u, ends.size());
    EXPECT_EQ(702, ends[0]->textureA);
    EXPECT_EQ(&sides[1]->endFinish.material, ends[0]->textureRefB);
    EXPECT_EQ(701, ends[1]->textureA);
    // End faces run their texture the other way.
    EXPECT_LT(ends[1]->tileA[0], 0.0f);
    EXPECT_LT(ends[1]->tileB[0], 0.0f);

    const std::vector<SceneRecord*> tops = RecordsOf(wall, kTopFace);
    ASSERT_EQ(2u, tops.size());
    EXPECT_EQ(801, tops[0]->textureA);
    EXPECT_EQ(&sides[1]->topFinish.material, tops[1]->textureRefB);
    EXPECT_TRUE(Steps(wall).empty());
}

TEST_F(WallGeometryTest, EndFacesAndStepsReachTheHeightsOfTheSegmentsAtTheirEnds) {
    // Segment 0 flat at 96 inches, segment 1 rising at pitch 12 from 120 inches.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 120}});
    PathPoint* second = PointOf(wall, 1);
    second->SegmentParams[0] = 120.0f;
    second->SegmentInt = 2;
    DetectRooms();
    Build(wall);
    const std::vector<SceneRecord*> ends = EndFaces(wall);
    ASSERT_EQ(2u, ends.size());
    // The far end reaches the end height of the last segment (120 inches and the rise over its run
    // of 120 along the centre line), the start the start height of the first.
    EXPECT_NEAR(-(Display(120) + 120.0f), MinOf(ends[0], &SceneVertex::height), 1e-3);
    EXPECT_NEAR(-Display(96), MinOf(ends[1], &SceneVertex::height), 1e-3);

    // At the joint two grey faces close the step, one to each segment's height there; none at
    // the last point.
    const std::vector<SceneRecord*> steps = Steps(wall);
    ASSERT_EQ(2u, steps.size());
    EXPECT_NEAR(-Display(96), MinOf(steps[0], &SceneVertex::height), 1e-3);
    EXPECT_NEAR(-Display(120), MinOf(steps[1], &SceneVertex::height), 1e-3);
    for (const SceneRecord* step : steps) {
        // Across the wall at the joint, from side A's corner to side B's.
        EXPECT_NEAR(236.0f, MinOf(step, &SceneVertex::x), 1e-3);
        EXPECT_NEAR(244.0f, MaxOf(step, &SceneVertex::x), 1e-3);
        EXPECT_EQ(0, step->objectKind);
    }

    // Flush segments need none; building again gives the same records, step faces included.
    second->SegmentInt = 0;
    second->SegmentParams[0] = 96.0f;
    Build(wall);
    EXPECT_TRUE(Steps(wall).empty());
    second->SegmentParams[0] = 100.0f;
    Build(wall);
    const size_t count = RecordsOf(wall).size();
    Build(wall);
    EXPECT_EQ(count, RecordsOf(wall).size());
    EXPECT_EQ(2u, Steps(wall).size());
}

TEST_F(WallGeometryTest, SectionsSplitASideIntoPiecesThatShowTheirSectionsFinishes) {
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    DetectRooms();
    WallSide* side = SideOf(wall, 0);
    side->finishes.face1Finish.material = 10;
    side->finishes.face2Finish.material = 20;
    GiveSections(side, {120, 240, 360}, false, 11);
    // A section whose cut, 0.65 of the thickness each way of its point, misses the wall.
    GiveSections(side, {200}, false, 99);
    side->sections[3].face1Z = 40.0f;
    GiveSections(side, {100, 300, 400}, true, 21);
    Build(wall);

    const std::vector<SceneRecord*> pieces = Pieces(wall);
    ASSERT_EQ(8u, pieces.size());
    // Side A from the start: the side's own finish, then each section's from its cut on.
    const int32_t materials[8] = {10, 11, 12, 13, 20, 23, 22, 21};
    const float from[8] = {0, 120, 240, 360, 400, 300, 100, 0};
    const float to[8] = {120, 240, 360, 480, 480, 400, 300, 100};
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(materials[i], pieces[i]->textureA);
        EXPECT_NEAR(from[i], MinOf(pieces[i], &SceneVertex::x), 1e-3);
        EXPECT_NEAR(to[i], MaxOf(pieces[i], &SceneVertex::x), 1e-3);
        EXPECT_NEAR(-Display(96), MinOf(pieces[i], &SceneVertex::height), 1e-3);
    }
    EXPECT_EQ(&side->sections[2].finishes.face1Finish.material, pieces[3]->textureRefA);
    EXPECT_EQ(side->sections[2].finishes.face1Trim, pieces[3]->trimRef);
}

TEST_F(WallGeometryTest, FramingShowsInsteadOfTheSurfacesOfFramedSegments) {
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 120}});
    DetectRooms();
    PointOf(wall, 0)->FramingFlags = FramingFlag::Wood;
    PointOf(wall, 1)->FramingFlags = FramingFlag::Concrete;
    Build(wall);
    const size_t shown = Pieces(wall).size();
    EXPECT_EQ(4u, shown);
    doc_.settings->ShowFraming = 1;
    Build(wall);
    // Segment 0 leaves its sides, end and top to its framing; segment 1 shows in framing colours.
    EXPECT_EQ(2u, Pieces(wall).size());
    const std::vector<SceneRecord*> tops = RecordsOf(wall, kTopFace);
    ASSERT_EQ(1u, tops.size());
    // The concrete segment shows concrete grey.
    EXPECT_EQ(0, tops[0]->textureA);
    EXPECT_EQ(0xBEBE, tops[0]->colourA.Red);
    EXPECT_EQ(1u, EndFaces(wall).size());
    int members = 0;
    for (const SceneRecord* r : RecordsOf(wall)) {
        members += r->recordClass == kSceneClassFraming;
    }
    EXPECT_GT(members, 40) << "the wooden segment's plates and studs";
}

TEST_F(WallGeometryTest, SegmentsNextToACurvedSpanAreCurved) {
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 120}, {0, 120}});
    PointOf(wall, 2)->SegmentKind = 9;
    DetectRooms();
    Build(wall);
    int curved = 0, straight = 0;
    for (const SceneRecord* piece : Pieces(wall)) {
        const bool expectCurved = piece->wallPoint == PointOf(wall, 1) || piece->wallPoint == PointOf(wall, 2);
        EXPECT_EQ(expectCurved ? 7 : 0, piece->objectKind);
        (expectCurved ? curved : straight)++;
    }
    EXPECT_EQ(4, curved);
    EXPECT_EQ(2, straight);
}

TEST_F(WallGeometryTest, AClosedRoomHasFourMitredTopsAndBothFacesOfEachSide) {
    PlanObject* wall = Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    DetectRooms();
    Build(wall);
    EXPECT_EQ(8u, Pieces(wall).size());
    const std::vector<SceneRecord*> tops = RecordsOf(wall, kTopFace);
    ASSERT_EQ(4u, tops.size());
    // Each top runs between the mitred outer and inner corners, 4 display units either side.
    for (const SceneRecord* top : tops) {
        const float w = MaxOf(top, &SceneVertex::x) - MinOf(top, &SceneVertex::x);
        const float d = MaxOf(top, &SceneVertex::z) - MinOf(top, &SceneVertex::z);
        EXPECT_NEAR(248.0f, std::max(w, d), 1e-3);
        EXPECT_NEAR(8.0f, std::min(w, d), 1e-3);
        EXPECT_NEAR(-Display(96), MaxOf(top, &SceneVertex::height), 1e-3);
    }
    const SceneFace* first = tops[0]->firstFace;
    ASSERT_EQ(4, first->vertexCount);
    EXPECT_NEAR(-4.0f, first->vertices[0].x, 1e-3);
    EXPECT_NEAR(-4.0f, first->vertices[0].z, 1e-3);
    EXPECT_NEAR(236.0f, first->vertices[2].x, 1e-3);
    EXPECT_NEAR(4.0f, first->vertices[2].z, 1e-3);
}

} // namespace

namespace {

// The u and v a drawer passes on for a vertex of the record.
float DrawnU(const SceneRecord* r, const SceneVertex& v) {
    return v.u * TileScale(r->tileA[0], r->scaleA[0]);
}
float DrawnV(const SceneRecord* r, const SceneVertex& v) {
    return v.v * TileScale(r->tileA[1], r->scaleA[1]);
}

} // namespace

// In the paper model every piece of a side maps into the one label of the whole side: a square in
// its middle, whatever sections cut the side into pieces, and each face read from outside.
TEST_F(WallGeometryTest, APaperModelSideShowsItsLabelOnceAcrossItsPieces) {
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    DetectRooms();
    WallSide* side = SideOf(wall, 0);
    GiveSections(side, {120, 240, 360}, false, 11);
    side->templateNumber = 10;
    doc_.settings->FoldariMode = 1;
    Build(wall);
    doc_.settings->FoldariMode = 0;

    const std::vector<SceneRecord*> pieces = Pieces(wall);
    ASSERT_EQ(5u, pieces.size()) << "four pieces of the first face, one of the second";
    const float bottom = MaxOf(pieces[0], &SceneVertex::height);
    const float height = bottom - MinOf(pieces[0], &SceneVertex::height);
    const float square = 0.6f * std::min(480.0f, height);
    for (size_t i = 0; i < pieces.size(); i++) {
        SCOPED_TRACE(i);
        const SceneRecord* r = pieces[i];
        EXPECT_EQ(10, r->textureA);
        const bool secondFace = i == 4;
        for (const SceneFace* f = r->firstFace; f; f = f->next) {
            for (int k = 0; k < f->vertexCount; k++) {
                const SceneVertex& v = f->vertices[k];
                // One label, centred on the side: u and v are 0.5 at its middle and run one unit
                // over the square, v down the wall as on every wall (its shading follows v). The
                // label pictures are painted turned over, so u runs from the side's far end:
                // towards the wall's start on the first face, towards its end on the second, as
                // each face is seen from outside.
                const float along = secondFace ? v.x : 480.0f - v.x;
                const float rise = bottom - v.height;
                EXPECT_NEAR(0.5f + (along - 240.0f) / square, DrawnU(r, v), 1e-3) << v.x;
                EXPECT_NEAR(0.5f - (rise - height / 2.0f) / square, DrawnV(r, v), 1e-3) << v.height;
            }
        }
    }
}
