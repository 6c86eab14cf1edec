// Doors and windows cut out of wall pieces in order along each face, the trims the wall sides ask
// for with their heights, and the mitred ends of custom trims at corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "../wall_scene_fixture.h"
#include "building/rooms/room_sets.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/wall_openings_3d.h"

namespace {

constexpr int16_t kWindow = 17;
constexpr int16_t kDoor = 16;

class WallOpeningsTest : public WallSceneTest {
protected:
    // The plan centre along x or y of each cut-out of the piece, in list order.
    static std::vector<float> CutCentres(const SceneRecord* piece, bool alongY = false) {
        std::vector<float> centres;
        for (const SceneRecord* c = piece->cutters; c; c = c->next) {
            const SceneVertex* v = c->firstFace->vertices;
            centres.push_back(alongY ? (v[0].z + v[2].z) / 2 : (v[0].x + v[2].x) / 2);
        }
        return centres;
    }
    static std::vector<const SceneRecord*> Children(const SceneRecord* piece, int16_t kind) {
        std::vector<const SceneRecord*> found;
        for (const SceneRecord* c = piece->children; c; c = c->next) {
            if (c->objectKind == kind) {
                found.push_back(c);
            }
        }
        return found;
    }
    // A drawn shape of plain points (x, height, plan y) in no layer, for a profile or an outline
    // that a record takes over.
    static PlanObject* Drawing(std::initializer_list<std::array<float, 3>> points) {
        PlanObject* shape = CreatePlanObject(ObjectKind::DetailObject, 1, 0, nullptr, nullptr, 1.0f,
                                             kInsideFrameLineStyle, 2, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr);
        for (const std::array<float, 3>& p : points) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], p[1], p[2], nullptr, nullptr, shape), shape);
        }
        return shape;
    }
    static float Low(const SceneRecord* r) {
        float m = -1e30f;
        for (int i = 0; i < r->firstFace->vertexCount; i++) {
            m = std::max(m, r->firstFace->vertices[i].height);
        }
        return m;
    }
    static float High(const SceneRecord* r) {
        float m = 1e30f;
        for (int i = 0; i < r->firstFace->vertexCount; i++) {
            m = std::min(m, r->firstFace->vertices[i].height);
        }
        return m;
    }
};

TEST_F(WallOpeningsTest, OpeningsAreCutInOrderAlongEachFaceAndOtherItemsAreNot) {
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    Opening(wall, kWindow, 600, 0, 300, 40, 60, 30);
    Opening(wall, kDoor, 501, 0, 100, 60, 160);
    PlanObject* symbol = Opening(wall, ObjectKind::WallSymbol, 0, 0, 200, 10, 10);
    OpeningRecordOf(symbol)->ownerKind = 230;
    Opening(wall, kWindow, 600, 0, 400, 40, 60, 30);
    DetectRooms();
    Build(wall);
    const std::vector<SceneRecord*> pieces = Pieces(wall);
    ASSERT_EQ(2u, pieces.size());
    // Side A runs with the offsets, side B against them; the symbol takes no cut.
    EXPECT_EQ((std::vector<float>{100, 300, 400}), CutCentres(pieces[0]));
    EXPECT_EQ((std::vector<float>{400, 300, 100}), CutCentres(pieces[1]));
    // The door stands on the floor, the window on its sill, on both faces.
    const SceneRecord* door = pieces[0]->cutters;
    EXPECT_EQ(61, door->objectKind);
    EXPECT_FLOAT_EQ(0.0f, Low(door));
    EXPECT_FLOAT_EQ(-160.0f, High(door));
    const SceneRecord* window = pieces[1]->cutters->next;
    EXPECT_FLOAT_EQ(-30.0f, Low(window));
    EXPECT_FLOAT_EQ(-90.0f, High(window));
    EXPECT_NEAR(-4.0f, window->firstFace->vertices[0].z, 1e-4);
    EXPECT_EQ(wall, window->ownerObject);
}

TEST_F(WallOpeningsTest, ShapedOpeningsAreCutInTheirOutlineOnBothFacesAndUnknownStylesNot) {
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    // A circle 48 wide stands on its sill whatever its height; a handed chip corner window keeps
    // its chip on the wall's far corner seen from either face; style 514 is no opening.
    Opening(wall, kWindow, 623, 0, 100, 48, 60, 30);
    PlanObject* chip = Opening(wall, kWindow, 611, 0, 350, 40, 50, 30);
    OpeningRecordOf(chip)->flip = 1;
    Opening(wall, kDoor, 514, 0, 220, 36, 80);
    DetectRooms();
    Build(wall);
    const std::vector<SceneRecord*> pieces = Pieces(wall);
    ASSERT_EQ(2u, pieces.size());
    for (const SceneRecord* piece : pieces) {
        std::vector<const SceneRecord*> cuts;
        for (const SceneRecord* c = piece->cutters; c; c = c->next) {
            cuts.push_back(c);
        }
        ASSERT_EQ(2u, cuts.size());
        const SceneRecord* circle = piece == pieces[0] ? cuts[0] : cuts[1];
        const SceneRecord* chipCut = piece == pieces[0] ? cuts[1] : cuts[0];
        EXPECT_EQ(36, circle->firstFace->vertexCount);
        EXPECT_NEAR(-30.0f, Low(circle), 1e-3);
        EXPECT_NEAR(-78.0f, High(circle), 1e-3);
        ASSERT_EQ(5, chipCut->firstFace->vertexCount);
        bool squareNear = false, squareFar = false;
        for (int i = 0; i < 5; i++) {
            const SceneVertex& v = chipCut->firstFace->vertices[i];
            if (std::fabs(v.height + 80.0f) < 1e-3f) {
                squareNear |= std::fabs(v.x - 330.0f) < 1e-3f;
                squareFar |= std::fabs(v.x - 370.0f) < 1e-3f;
            }
        }
        EXPECT_TRUE(squareNear);
        EXPECT_FALSE(squareFar);
    }
}

TEST_F(WallOpeningsTest, RevealsLineTheOpeningAcrossTheWallOnceAndNeverAcrossAThreshold) {
    // A 4-inch wall is 8 display units thick: the reveal runs from z = 4 to z = -4.
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    Opening(wall, kDoor, 501, 0, 100, 60, 160);
    Opening(wall, kWindow, 600, 0, 300, 40, 60, 30);
    DetectRooms();
    Build(wall);
    std::vector<const SceneRecord*> doorReveals, windowReveals;
    for (const SceneRecord* r : RecordsOf(wall, 3)) {
        if (r->recordClass == 3) {
            continue;  // a wall piece
        }
        const SceneVertex* v = r->firstFace->vertices;
        ASSERT_EQ(4, r->firstFace->vertexCount);
        EXPECT_NEAR(4.0f, v[0].z, 1e-4);
        EXPECT_NEAR(-4.0f, v[2].z, 1e-4);
        (v[0].x < 200 ? doorReveals : windowReveals).push_back(r);
    }
    // The door's two jambs and head, none on the floor; the window's four sides, each once.
    ASSERT_EQ(3u, doorReveals.size());
    for (const SceneRecord* r : doorReveals) {
        EXPECT_GT(0.0f, High(r)) << "a reveal face lies on the threshold";
        // The items have no generated parts here, so picking a reveal selects the wall.
        EXPECT_EQ(wall, r->subjectObject);
    }
    EXPECT_EQ(4u, windowReveals.size());
    EXPECT_NEAR(-30.0f, Low(windowReveals[0]), 1e-3);
    EXPECT_NEAR(-90.0f, High(windowReveals[0]), 1e-3);
    // Built again, the wall drops its old reveals first.
    Build(wall);
    size_t again = 0;
    for (const SceneRecord* r : RecordsOf(wall, 3)) {
        again += r->recordClass != 3 ? 1 : 0;
    }
    EXPECT_EQ(7u, again);
}

TEST_F(WallOpeningsTest, TheRevealTakesSideBsCasingOnlyWhenSideBAloneHasAMouldingOfItsOwn) {
    struct Case {
        bool ownA, ownB, profileB;
        bool takesB;
    } const cases[] = {
        {false, true, true, true},
        {true, true, true, false},
        {false, true, false, false},
        {false, false, true, false},
    };
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    PlanObject* window = Opening(wall, kWindow, 600, 0, 300, 40, 60, 30);
    OpeningRecord* record = OpeningRecordOf(window);
    record->sideATexture = 11;
    record->sideBTexture = 22;
    DetectRooms();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownA << c.ownB << c.profileB);
        record->sideAOwnMoulding = c.ownA;
        record->sideBOwnMoulding = c.ownB;
        FreePlanObject(record->sideBMoulding);
        record->sideBMoulding = c.profileB ? CreatePlanObject(ObjectKind::DetailObject, 1, 1, nullptr, nullptr, 1.0f,
                                                              kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr,
                                                              nullptr, nullptr, nullptr)
                                           : nullptr;
        Build(wall);
        for (const SceneRecord* r : RecordsOf(wall, 3)) {
            if (r->recordClass != 3) {
                EXPECT_EQ(c.takesB ? 22 : 11, r->textureB);
                EXPECT_EQ(c.takesB ? &record->sideBTexture : &record->sideATexture, r->textureRefA);
            }
        }
    }
}

// The plan extent (least x, least z, greatest x, greatest z) of records.
std::vector<float> PlanExtent(const std::vector<SceneRecord*>& records) {
    std::vector<float> box = {1e30f, 1e30f, -1e30f, -1e30f};
    for (const SceneRecord* r : records) {
        for (const SceneFace* f = r->firstFace; f; f = f->next) {
            for (int i = 0; i < f->vertexCount; i++) {
                const SceneVertex& v = f->vertices[i];
                box = {std::min(box[0], v.x), std::min(box[1], v.z), std::max(box[2], v.x), std::max(box[3], v.z)};
            }
        }
    }
    return box;
}

// The faces of the records: a casing is one record per face of the wall, a face per quad.
size_t FaceCount(const std::vector<SceneRecord*>& records) {
    size_t faces = 0;
    for (const SceneRecord* r : records) {
        for (const SceneFace* f = r->firstFace; f; f = f->next) {
            faces++;
        }
    }
    return faces;
}

TEST_F(WallOpeningsTest, TheDefaultCasingRunsRoundTheOutlineOnEachFaceInThreeBands) {
    // Three bands (outer edge, front, inner edge) per edge of the outline: a door's two jambs and
    // head, a window's four sides, a circle's 36 edges (whose offset corners reach a little
    // beyond the circle's radius).
    struct Case {
        int16_t kind, style;
        float offset;
        size_t edges;
        float tolerance;
    } const cases[] = {{kDoor, 501, 150, 3, 1e-2f}, {kWindow, 600, 450, 4, 1e-2f}, {kWindow, 623, 750, 36, 0.2f}};
    PlanObject* wall = Wall(false, {{0, 0}, {960, 0}});
    for (const Case& c : cases) {
        PlanObject* item = Opening(wall, c.kind, c.style, 0, c.offset, 40, 60, c.kind == kDoor ? 0 : 30);
        OpeningRecordOf(item)->trimWidth = 3.0f;  // 6 display units
    }
    DetectRooms();
    Build(wall);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        std::vector<SceneRecord*> sideA, sideB;
        for (SceneRecord* r : RecordsOf(wall)) {
            const float x = r->firstFace->vertices[0].x;
            if (std::fabs(x - c.offset) < 60 && (r->objectKind == 1 || r->objectKind == 2)) {
                (r->objectKind == 1 ? sideA : sideB).push_back(r);
            }
        }
        ASSERT_EQ(1u, sideA.size());
        ASSERT_EQ(1u, sideB.size());
        EXPECT_EQ(3 * c.edges, FaceCount(sideA));
        EXPECT_EQ(3 * c.edges, FaceCount(sideB));
        // The trim width out from the opening on each side, 2.5 proud of each face (z = +-4).
        const std::vector<float> a = PlanExtent(sideA), b = PlanExtent(sideB);
        EXPECT_NEAR(c.offset - 20 - 6, a[0], c.tolerance);
        EXPECT_NEAR(c.offset + 20 + 6, a[2], c.tolerance);
        EXPECT_NEAR(4.0f, a[1], 1e-3);
        EXPECT_NEAR(6.5f, a[3], 1e-3);
        EXPECT_NEAR(-6.5f, b[1], 1e-3);
        EXPECT_NEAR(-4.0f, b[3], 1e-3);
    }
}

TEST_F(WallOpeningsTest, ACustomProfileIsScaledAcrossToTheTrimWidthAndKeepsItsDepth) {
    // Drawn 2 across (plan y) and 3 out (plan x); with a trim width of 4 display units the casing
    // is 4 wide and 3 deep. Side B keeps the default casing.
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    PlanObject* window = Opening(wall, kWindow, 600, 0, 300, 40, 60, 30);
    OpeningRecord* record = OpeningRecordOf(window);
    record->trimWidth = 2.0f;
    record->sideAMoulding = Drawing({{0, 0, 0}, {0, 0, 2}, {3, 0, 2}, {3, 0, 0}});
    record->sideAOwnMoulding = 1;
    DetectRooms();
    Build(wall);
    const std::vector<float> a = PlanExtent(RecordsOf(wall, 1));
    EXPECT_NEAR(300 - 20 - 4, a[0], 1e-2);
    EXPECT_NEAR(300 + 20 + 4, a[2], 1e-2);
    EXPECT_NEAR(4.0f, a[1], 1e-3);
    EXPECT_NEAR(7.0f, a[3], 1e-3);
    EXPECT_NEAR(-6.5f, PlanExtent(RecordsOf(wall, 2))[1], 1e-3);
}

TEST_F(WallOpeningsTest, ACustomWindowIsCutLinedAndCasedInItsFileOutlineScaledToItsSize) {
    // The file outline is a triangle drawn 80 wide and 120 high, twice the window's 40 by 60: cut
    // at half size on both faces with its apex on top, on the sill 30 up, lined and cased along
    // its three edges, and the file's outline list is kept as it was.
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    PlanObject* window = Opening(wall, kWindow, 626, 0, 300, 40, 60, 30);
    OpeningRecord* record = OpeningRecordOf(window);
    record->trimWidth = 3.0f;
    PlanObject* outline = Drawing({{-40, 0, 0}, {0, -120, 0}, {40, 0, 0}});
    record->customParts[0] = outline;
    DetectRooms();
    Build(wall);
    for (const SceneRecord* piece : Pieces(wall)) {
        ASSERT_NE(nullptr, piece->cutters);
        EXPECT_EQ(nullptr, piece->cutters->next);
        ASSERT_EQ(3, piece->cutters->firstFace->vertexCount);
        const std::vector<float> box = PlanExtent({piece->cutters});
        EXPECT_NEAR(280.0f, box[0], 1e-3);
        EXPECT_NEAR(320.0f, box[2], 1e-3);
        EXPECT_NEAR(-30.0f, Low(piece->cutters), 1e-3);
        EXPECT_NEAR(-90.0f, High(piece->cutters), 1e-3);
        const SceneVertex& apex = piece->cutters->firstFace->vertices[1];
        EXPECT_NEAR(300.0f, apex.x, 1e-3);
        EXPECT_NEAR(-90.0f, apex.height, 1e-3);
    }
    std::vector<SceneRecord*> reveals;
    for (SceneRecord* r : RecordsOf(wall, 3)) {
        if (r->recordClass != 3) {
            reveals.push_back(r);
            EXPECT_LE(Low(r), -30.0f + 1e-3f);
            EXPECT_GE(High(r), -90.0f - 1e-3f);
        }
    }
    EXPECT_EQ(3u, reveals.size());
    const std::vector<float> lining = PlanExtent(reveals);
    EXPECT_NEAR(280.0f, lining[0], 1e-3);
    EXPECT_NEAR(320.0f, lining[2], 1e-3);
    // Each face is cased round the scaled outline in three bands.
    EXPECT_EQ(9u, FaceCount(RecordsOf(wall, 1)));
    EXPECT_EQ(9u, FaceCount(RecordsOf(wall, 2)));
    EXPECT_EQ(outline, record->customParts[0]);
    EXPECT_EQ(3, outline->PointCount);
    EXPECT_FLOAT_EQ(-120.0f, outline->FirstPoint->Next->Height);
}

// A custom window's reveals and casings pick the window while its wall owns them: dropping the
// window's records takes them too, so none is left naming a window that is gone.
TEST_F(WallOpeningsTest, RevealsAndCasingsPickedAsTheirWindowGoWithItsRecords) {
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    PlanObject* window = Opening(wall, kWindow, 626, 0, 300, 40, 60, 30);
    OpeningRecord* record = OpeningRecordOf(window);
    record->trimWidth = 3.0f;
    PlanObject* outline = Drawing({{-40, 0, 0}, {0, -120, 0}, {40, 0, 0}});
    outline->Parent = window;
    record->customParts[0] = outline;
    DetectRooms();
    Build(wall);
    size_t picked = 0;
    for (const SceneRecord* r : RecordsOf(wall)) {
        picked += r->subjectObject == window ? 1 : 0;
    }
    EXPECT_EQ(5u, picked) << "three reveals and a casing on each face";
    DropObjectSceneRecords(window);
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        EXPECT_NE(window, r->subjectObject) << r->objectKind;
    }
}

TEST_F(WallOpeningsTest, AWainscotSpreadsItsRailsUpToTheChairRailAndItsStilesAlongTheFace) {
    // 42 inches high with 4-inch members: (42 - 4) / 12 + 0.5 gives 3 rails, 19 inches apart; a
    // face 100 inches long (100 - 4) / 18 + 0.5 gives 5 stiles, 24 apart.
    PlanObject* wall = Wall(false, {{0, 0}, {Display(100), 0}});
    DetectRooms();
    SideOf(wall, 0)->finishes.face1Trim->profileFlag1 = 0x4;
    Build(wall);
    const std::vector<const SceneRecord*> parts = Children(Pieces(wall).at(0), 64);
    ASSERT_EQ(3u, parts.size());
    auto fronts = [](const SceneRecord* r) {
        std::vector<const SceneFace*> found;
        int i = 0;
        for (const SceneFace* f = r->firstFace; f; f = f->next, i++) {
            if (i % 3 == 0) {
                found.push_back(f);
            }
        }
        return found;
    };
    // The panel between the bottom and top rails.
    EXPECT_NEAR(-Display(4), Low(parts[0]), 1e-3);
    EXPECT_NEAR(-Display(38), High(parts[0]), 1e-3);
    std::vector<float> railFeet;
    for (const SceneFace* f : fronts(parts[1])) {
        railFeet.push_back(-std::max(f->vertices[0].height, f->vertices[1].height) / Display(1));
        EXPECT_NEAR(Display(4), std::fabs(f->vertices[1].height - f->vertices[0].height), 1e-3);
        EXPECT_NEAR(4.0f + 1.9f, f->vertices[0].z, 1e-4);
    }
    ASSERT_EQ(3u, railFeet.size());
    for (size_t i = 0; i < 3; i++) {
        EXPECT_NEAR(19.0f * i, railFeet[i], 1e-3);
    }
    std::vector<float> stileStarts;
    for (const SceneFace* f : fronts(parts[2])) {
        stileStarts.push_back(std::min(f->vertices[0].x, f->vertices[2].x) / Display(1));
        EXPECT_NEAR(Display(4), std::fabs(f->vertices[0].x - f->vertices[2].x), 1e-3);
    }
    std::sort(stileStarts.begin(), stileStarts.end());
    ASSERT_EQ(5u, stileStarts.size());
    for (size_t j = 0; j < 5; j++) {
        EXPECT_NEAR(24.0f * j, stileStarts[j], 1e-3);
    }
}

TEST_F(WallOpeningsTest, ACustomCrownIsSweptOnEachRunAndCappedAtItsOpenEndsOnly) {
    // Two segments meeting at a corner, both carrying the same custom crown on side A: each run
    // is swept in one band per profile edge but the first, mitred at the corner and capped at
    // the wall's free end.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 240}});
    DetectRooms();
    for (int i = 0; i < 2; i++) {
        WallTrim* trims = SideOf(wall, i)->finishes.face1Trim;
        trims->profileFlag2 = kCustomTrimProfile;
        trims->profile2 = CreatePlanObject(ObjectKind::DetailObject, 1, 1, nullptr, nullptr, 1.0f,
                                           kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr);
        for (auto [x, y] : {PlanXY{0, 0}, PlanXY{0, 6}, PlanXY{4, 0}}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0, y, nullptr, nullptr, trims->profile2),
                            trims->profile2);
        }
    }
    SideOf(wall, 0)->finishes.face1Trim->profileFlag1 = 0x1;
    auto mouldings = [&](size_t* sweeps, size_t* caps, size_t* bands) {
        *sweeps = *caps = *bands = 0;
        for (const SceneRecord* piece : Pieces(wall)) {
            for (const SceneRecord* r = piece->children; r; r = r->next) {
                if (r->objectKind == kSceneKindBaseTrim && r->recordClass == 10) {
                    (r->firstFace->vertexCount == 3 ? *caps : *sweeps) += 1;
                } else if (r->objectKind == kSceneKindBaseTrim) {
                    *bands += 1;
                }
            }
        }
    };
    Build(wall);
    size_t sweeps = 0, caps = 0, bands = 0;
    mouldings(&sweeps, &caps, &bands);
    EXPECT_EQ(2u, sweeps);
    EXPECT_EQ(2u, caps);
    EXPECT_EQ(1u, bands);
    for (const SceneRecord* r : Children(Pieces(wall).at(0), 63)) {
        if (r->recordClass == 10 && r->firstFace->vertexCount == 4) {
            int faces = 0;
            for (const SceneFace* f = r->firstFace; f; f = f->next) {
                faces++;
                // The crown hangs from the top of the wall, 6 deep.
                for (int i = 0; i < 4; i++) {
                    EXPECT_LE(-Display(96) - 1e-3f, f->vertices[i].height);
                    EXPECT_GE(-Display(96) + 6 + 1e-3f, f->vertices[i].height);
                }
            }
            EXPECT_EQ(2, faces);
        }
    }

}

TEST_F(WallOpeningsTest, FramingKeepsBandsAndWainscotButNoMouldingsOrCasingsAndPaperModelsKeepNoTrim) {
    // Segment 0 carries a wainscot, a top band and a cased door on side A; segment 1 a custom base
    // and crown. Both are concrete walls, whose faces the framing view shows.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 240}});
    OpeningRecordOf(Opening(wall, kDoor, 501, 0, 120, 60, 160))->trimWidth = 3.0f;
    DetectRooms();
    PointOf(wall, 0)->FramingFlags = FramingFlag::Concrete;
    PointOf(wall, 1)->FramingFlags = FramingFlag::Concrete;
    SideOf(wall, 0)->finishes.face1Trim->profileFlag1 = 0x4;
    SideOf(wall, 0)->finishes.face1Trim->profileFlag2 = 0x1;
    WallTrim* custom = SideOf(wall, 1)->finishes.face1Trim;
    custom->profileFlag1 = custom->profileFlag2 = kCustomTrimProfile;
    custom->profile1 = Drawing({{0, 0, 0}, {0, 0, 6}, {4, 0, 0}});
    custom->profile2 = Drawing({{0, 0, 0}, {0, 0, 6}, {4, 0, 0}});
    struct Case {
        const char* mode;
        bool framing, paper;
        size_t wainscot, topBands, reveals;
        bool mouldings, casings;
    } const cases[] = {
        {"plain", false, false, 3, 1, 3, true, true},
        {"framing", true, false, 3, 1, 3, false, false},
        {"paper models", false, true, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        doc_.settings->ShowFraming = c.framing ? 1 : 0;
        doc_.settings->FoldariMode = c.paper ? 1 : 0;
        Build(wall);
        size_t wainscot = 0, topBands = 0, mouldings = 0;
        for (const SceneRecord* piece : Pieces(wall)) {
            wainscot += Children(piece, 64).size();
            topBands += Children(piece, 159).size();
            for (const SceneRecord* r : Children(piece, 63)) {
                mouldings += r->recordClass == 10 ? 1 : 0;
            }
        }
        EXPECT_EQ(c.wainscot, wainscot);
        EXPECT_EQ(c.topBands, topBands);
        EXPECT_EQ(c.mouldings, mouldings > 0) << mouldings;
        EXPECT_EQ(c.casings, !RecordsOf(wall, 1).empty());
        EXPECT_EQ(c.casings, !RecordsOf(wall, 2).empty());
        size_t reveals = 0;
        for (const SceneRecord* r : RecordsOf(wall, 3)) {
            if (r->recordClass != 3) {
                reveals++;
                // The reveals take the framing look while framing shows: a look of the framing
                // view, tied to no field of the design that a material drop could write to.
                EXPECT_EQ(c.framing, r->textureRefA == nullptr && r->colourRefA == nullptr);
            }
        }
        EXPECT_EQ(c.reveals, reveals);
    }
}

TEST_F(WallOpeningsTest, AnOpeningOnAMiddleSegmentKeepsItsPlaceOnBothFacesOfACorner) {
    // The faces of the middle segment start inside (side A) and outside (side B) the corners.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    Opening(wall, kWindow, 600, 1, 100, 40, 60, 30);
    DetectRooms();
    Build(wall);
    int cut = 0;
    for (const SceneRecord* piece : Pieces(wall)) {
        for (float centre : CutCentres(piece, true)) {
            EXPECT_NEAR(100.0f, centre, 1e-3);
            cut++;
        }
    }
    EXPECT_EQ(2, cut);
}

TEST_F(WallOpeningsTest, TrimWordsChooseTheBandsAndTheirHeights) {
    struct Case {
        int32_t base, top;
        bool metric;
        float baseInches;      // 0: no base band
        float topInches;       // 0: no top band
        float chairRail;       // the chair-rail height chosen, or 0
    } const cases[] = {
        {0x2 | 0x20, 0, false, 6, 0, 0},
        {0x2 | 0x20, 0, true, 15 / 2.54f, 0, 0},
        {0x2 | 0x8 | 0x40, 0, false, 3, 0, 0},   // the first size bit set wins
        {0x1, 0x1, false, 6, 6, 0},              // no size bit: 6 inches
        {0x1, 0x1, true, 15 / 2.54f, 15 / 2.54f, 0},
        {0x1 | 0x4, 0x2 | 0x40, false, 6, 8, 0}, // a base band leaves out the chair rail
        {0x4 | 0x200, 0, false, 0, 0, 48},
        {0x4, 0, true, 0, 0, 105 / 2.54f},
        {0x800 | 0x8000, 0, false, 60, 0, 0},   // the further band stands on the floor
        {kCustomTrimProfile, kCustomTrimProfile, false, 0, 0, 0},
    };
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    DetectRooms();
    WallSide* side = SideOf(wall, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " top " << c.top << (c.metric ? " metric" : ""));
        side->finishes.face1Trim->profileFlag1 = c.base;
        side->finishes.face1Trim->profileFlag2 = c.top;
        doc_.settings->UnitSystem = c.metric ? kUnitSystemMetric : kUnitSystemImperial;
        g_Scene.chairRailHeight = 0;
        Build(wall);
        const SceneRecord* piece = Pieces(wall).at(0);
        const std::vector<const SceneRecord*> base = Children(piece, c.base & 0x800 ? 132 : 63);
        const std::vector<const SceneRecord*> top = Children(piece, 159);
        ASSERT_EQ(c.baseInches > 0 ? 1u : 0u, base.size());
        ASSERT_EQ(c.topInches > 0 ? 1u : 0u, top.size());
        EXPECT_NEAR(c.chairRail, g_Scene.chairRailHeight, 1e-3);
        if (!base.empty()) {
            EXPECT_FLOAT_EQ(0.0f, Low(base[0]));
            EXPECT_NEAR(-Display(c.baseInches), High(base[0]), 1e-3);
            // The base trim's slot, or the paneling's for the further band.
            const int slot = c.base & 0x800 ? 4 : 0;
            EXPECT_EQ(side->finishes.face1Trim->trimMaterials[slot], base[0]->textureA);
            EXPECT_EQ(&side->finishes.face1Trim->trimMaterials[slot], base[0]->textureRefB);
            // In front of side A's face (z = 4).
            EXPECT_NEAR(4.75f, base[0]->firstFace->vertices[0].z, 1e-4);
        }
        if (!top.empty()) {
            // Hung from the top of the wall.
            EXPECT_NEAR(-Display(96), High(top[0]), 1e-3);
            EXPECT_NEAR(-Display(96) + Display(c.topInches), Low(top[0]), 1e-3);
        }
        EXPECT_EQ(0u, Children(Pieces(wall).at(1), 63).size());
    }
}

TEST_F(WallOpeningsTest, ACustomTrimIsMitredWhereTheSameTrimRunsOnAroundTheCorner) {
    // Segment 1 runs down from (240, 0); its side A (x = 236) is the inner side of its first corner
    // and the outer side of its second.
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}, {240, 240}, {480, 240}});
    DetectRooms();
    for (int i = 0; i < 3; i++) {
        SideOf(wall, i)->finishes.face1Trim->profileFlag1 = kCustomTrimProfile;
    }
    WallTrim* trims = SideOf(wall, 1)->finishes.face1Trim;
    auto quad = [] {
        std::vector<SceneVertex> q = {{236, 0, 0, 0, 0, 0}, {230, 0, 0, 0, 0, 0}, {230, 0, 240, 0, 0, 0},
                                      {236, 0, 240, 0, 0, 0}};
        return q;
    };
    const float start[3] = {236, 0, 4}, end[3] = {236, 0, 244};
    std::vector<SceneVertex> q = quad();
    uint8_t startMitred = 9, endMitred = 9;
    MitreProfileTrimEnds(q.data(), trims, start, end, 0, PointOf(wall, 1), false, &startMitred, &endMitred);
    EXPECT_EQ(1, startMitred);
    EXPECT_EQ(1, endMitred);
    // Both ends meet the lines halving the corners.
    EXPECT_NEAR(4.0f, q[0].z, 1e-3);
    EXPECT_NEAR(10.0f, q[1].z, 1e-3);
    EXPECT_NEAR(244.0f, q[3].z, 1e-3);
    EXPECT_NEAR(250.0f, q[2].z, 1e-3);

    // Not where the neighbour's trim is another, nor for the top trim word.
    SideOf(wall, 0)->finishes.face1Trim->profileFlag1 = 0x1;
    q = quad();
    MitreProfileTrimEnds(q.data(), trims, start, end, 0, PointOf(wall, 1), false, &startMitred, &endMitred);
    EXPECT_EQ(0, startMitred);
    EXPECT_EQ(1, endMitred);
    EXPECT_FLOAT_EQ(0.0f, q[0].z);
    MitreProfileTrimEnds(q.data(), trims, start, end, 1, PointOf(wall, 1), false, &startMitred, &endMitred);
    EXPECT_EQ(0, endMitred);
}

} // namespace

TEST_F(WallOpeningsTest, AnItemRebuiltAloneGivesItsWallTheRecordsOfTheWholeSceneInTheirOrder) {
    // A leaf swung open meets the reveal along a line, where the face drawn first keeps the
    // pixels: an item's rebuild must leave its wall's records as the whole scene's build makes
    // them, the other items' parts included, and in the same order.
    PlanObject* wall = Wall(false, {{0, 0}, {480, 0}});
    PlanObject* window = Opening(wall, kWindow, 600, 0, 300, 40, 60, 30);
    PlanObject* door = Opening(wall, kDoor, 501, 0, 100, 60, 160);
    // Each item's part: a leaf standing square to the wall through its reveal.
    for (PlanObject* item : {window, door}) {
        const float x = item == door ? 100.0f - 30.0f : 300.0f - 20.0f;
        PlanObject* leaf = Outline(nullptr, 20, {{x, 0, -20}, {x, 0, 2}, {x, -60, -20}, {x, -60, 2}}, 2, false,
                                   false);
        leaf->Parent = item;
        OpeningRecordOf(item)->generatedParts = leaf;
    }
    DetectRooms();
    using Summary = std::vector<std::tuple<int16_t, int16_t, const PlanObject*, float, float, float>>;
    auto summary = [&] {
        Summary s;
        for (const SceneRecord* r : RecordsOf(wall)) {
            const SceneVertex& v = r->firstFace->vertices[0];
            s.emplace_back(r->objectKind, r->recordClass, r->subjectObject, v.x, v.height, v.z);
        }
        return s;
    };
    Rebuild3DScene();
    const Summary whole = summary();
    ASSERT_GT(whole.size(), 10u);
    for (PlanObject* item : {window, door, window}) {
        RefreshObject3D(item);
        EXPECT_EQ(whole, summary()) << (item == door ? "door" : "window");
    }
}
