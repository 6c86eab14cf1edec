// Drag roofs built again from their corners, shape and pitch: which parts each shape gets, where
// their corners lie, the planes openings sit on, and the skylights fitted to the new planes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "building/roofs/roof_opening_outlines.h"
#include "building/roofs/roof_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_building.h"
#include "core/needs/needs_roofs.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/view/view_projection.h"
#include "roof_opening_fixture.h"
#include "support/message_box_script.h"

namespace {

// Builds four-corner roofs through RegenerateRoof and compares the generated parts with corner
// coordinates worked out by hand. The fixture writes the shape and pitch into the roof's own
// fields, RegenerateRoof turns them into the GeneratedParts list, and the helpers read that list
// back as kinds, sides and corners. Heights run negative upward, so a corner at -72 lies 60 above
// one at -12. With the corners numbered C0 to C3 in drawing order, side 11 is the eave face along
// C0 to C1, 10 the one along C2 to C3, 12 the hip end at C0 and C3, and 13 the hip end at C1 and
// C2.
constexpr int16_t P = ObjectKind::RoofPlane;
constexpr int16_t E = ObjectKind::RoofEdge;
constexpr int16_t U = ObjectKind::RoofUnderside;

struct Part {
    int16_t kind;
    int32_t side;
    // EXPECT_EQ on two vectors of parts uses this for each pair, so a difference in order fails a
    // test just as a wrong kind does.
    bool operator==(const Part& o) const { return kind == o.kind && side == o.side; }
};

// gtest finds this operator when an expectation fails and prints the kind and side instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Part& p) {
    return out << "(" << p.kind << ", " << p.side << ")";
}

class RoofRegenerationTest : public RoofOpeningTest {
protected:
    // A roof of `shape` and `pitch` over the four corners (x, height, y).
    PlanObject* DragRoof(int32_t shape, float pitch, std::initializer_list<Point3> corners) {
        PlanObject* roof = Outline(ObjectKind::Roof, true, corners);
        // RegenerateRoof reads the shape from Material and the pitch, in units of rise per 12 of
        // run, from LineWidth, so both must be set before the call.
        roof->Material = shape;
        roof->LineWidth = pitch;
        RegenerateRoof(roof);
        return roof;
    }
    // The 480 by 240 roof whose corners pass the corner-order test: eaves along x.
    PlanObject* WideRoof(int32_t shape, float pitch) {
        return DragRoof(shape, pitch, {{0, 0, 0}, {480, 0, 0}, {480, 0, 240}, {0, 0, 240}});
    }

    static std::vector<Part> Parts(const PlanObject* roof) {
        std::vector<Part> parts;
        for (const PlanObject* p = roof->GeneratedParts; p; p = p->Next) {
            // Edge parts are listed with side 0 whatever their Subkind holds, so the expected
            // lists pin down only their kind and their place in the order.
            parts.push_back({p->Kind, p->Kind == E ? 0 : p->Subkind});
        }
        return parts;
    }
    static std::vector<std::vector<float>> Corners(const PlanObject* part) {
        std::vector<std::vector<float>> corners;
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            // The order x, height, y is that of the Point3 lists the roofs are made from, so
            // expected corners can be written the same way.
            corners.push_back({p->X, p->Height, p->Y});
        }
        return corners;
    }
    // The part's corners, each within a thousandth of the one expected.
    static void ExpectCorners(const std::vector<std::vector<float>>& expected, const PlanObject* part) {
        ASSERT_NE(nullptr, part);
        const std::vector<std::vector<float>> corners = Corners(part);
        ASSERT_EQ(expected.size(), corners.size());
        // The loop indexes both lists by the same i, so the sizes are asserted first. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        for (size_t i = 0; i < corners.size(); i++) {
            for (int axis = 0; axis < 3; axis++) {
                EXPECT_NEAR(expected[i][axis], corners[i][axis], 1e-3) << "corner " << i << " axis " << axis;
            }
        }
    }
    // Gives the first part that matches, or null when the shape has no such side, as with side 12
    // on a gable roof.
    static const PlanObject* Find(const PlanObject* roof, int16_t kind, int32_t side) {
        for (const PlanObject* p = roof->GeneratedParts; p; p = p->Next) {
            if (p->Kind == kind && p->Subkind == side) {
                return p;
            }
        }
        return nullptr;
    }
    // Every corner of every plane part lies on the plane it carries (its own height, 12 above
    // where openings go), and every part is closed and owned by the roof.
    static void ExpectPartsOnTheirPlanes(const PlanObject* roof) {
        for (const PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
            EXPECT_EQ(roof, part->Parent);
            EXPECT_EQ(1, part->Closed);
            if (part->Kind != P) {
                continue;
            }
            // The plane's height leaves out e, the 12 by which the roof's top lies above it. On
            // the wide hip roof at pitch 6 an eave corner at -12 must give 0, and a ridge corner
            // at -72 must give -60.
            RoofPlaneValues plane = {};
            ASSERT_TRUE(GetRoofPlaneValues(part, &plane));
            EXPECT_EQ(-12.0f, plane.e);
            for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
                EXPECT_NEAR(p->Height + 12.0f, RoofPlaneHeight(plane, p->X, p->Y), 1e-3)
                    << "side " << part->Subkind << " at " << p->X << ", " << p->Y;
            }
        }
    }
};

TEST_F(RoofRegenerationTest, EachShapeBuildsItsEndsThenTheEaveSidesInOrder) {
    // Both eave faces come with their edges before either underside, while a hip end is complete,
    // underside included, before the next end starts.
    const std::vector<Part> eaves = {{P, 10}, {E, 0}, {P, 11}, {E, 0}, {U, 10}, {U, 11}};
    const std::vector<Part> hip1 = {{P, 12}, {E, 0}, {U, 12}};
    const std::vector<Part> hip2 = {{P, 13}, {E, 0}, {U, 13}};
    // A gable end adds two edge parts and neither a plane nor an underside.
    const std::vector<Part> gable = {{E, 0}, {E, 0}};
    auto join = [](std::initializer_list<std::vector<Part>> lists) {
        std::vector<Part> all;
        for (const auto& l : lists) {
            all.insert(all.end(), l.begin(), l.end());
        }
        return all;
    };
    // The end at C0 and C3 comes before the end at C1 and C2. A connector has no parts at its
    // first end, and the cross connector has none at either. Shape numbers 7 and 0 get the eave
    // sides alone.
    const struct {
        int32_t shape;
        std::vector<Part> parts;
    } cases[] = {
        {kRoofShapeHip, join({hip1, hip2, eaves})},
        {kRoofShapeGable, join({gable, gable, eaves})},
        {kRoofShapeHipGable, join({hip1, gable, eaves})},
        {kRoofShapeGableConnector, join({gable, eaves})},
        {kRoofShapeHipConnector, join({hip2, eaves})},
        {kRoofShapeCrossConnector, eaves},
        {7, eaves},
        {0, eaves},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape));
        PlanObject* roof = WideRoof(c.shape, 6.0f);
        EXPECT_EQ(c.parts, Parts(roof));
        ExpectPartsOnTheirPlanes(roof);
    }
}

TEST_F(RoofRegenerationTest, RidgeEndsFollowTheShapeAndPitch) {
    // Half span 120: a pitch of 6 raises the ridge top 60 + 12 above the eave corners.
    const struct {
        int32_t shape;
        float r0x, r1x;
    } cases[] = {
        {kRoofShapeHip, 120, 360},
        {kRoofShapeGable, 0, 480},
        {kRoofShapeGableConnector, -120, 480},
        {kRoofShapeHipConnector, -120, 360},
        {kRoofShapeCrossConnector, -120, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape));
        // Side 11 shows both ridge ends in one part. Its list runs from C1 over the second and
        // first ridge ends to C0.
        const PlanObject* face = Find(WideRoof(c.shape, 6.0f), P, 11);
        ASSERT_NE(nullptr, face);
        const std::vector<std::vector<float>> expected = {
            {480, -12, 0}, {c.r1x, -72, 120}, {c.r0x, -72, 120}, {0, -12, 0}};
        ExpectCorners(expected, face);
    }
}

TEST_F(RoofRegenerationTest, CornersRunTheWayTheCornerOrderTestSays) {
    // The same hip roof drawn from the other end fails the test: its lists start elsewhere, so
    // that each face still turns the same way.
    const PlanObject* drawn = WideRoof(kRoofShapeHip, 6.0f);
    const PlanObject* mirrored = DragRoof(kRoofShapeHip, 6.0f, {{480, 0, 0}, {0, 0, 0}, {0, 0, 240}, {480, 0, 240}});
    using V = std::vector<std::vector<float>>;
    // ExpectCorners compares by position, so these lists fix the starting corner as well as the
    // shape. Side numbers go with the corners, not with x: the mirrored roof has its C0 at x 480,
    // so its side 12 is the end at 480 and its side 13 the end at 0. Undersides lie 12 below the
    // tops, which puts their ridge at -60 instead of -72.
    const struct {
        int16_t kind;
        int32_t side;
        V holds, fails;
    } cases[] = {
        {P, 10, {{0, -12, 240}, {480, -12, 240}, {360, -72, 120}, {120, -72, 120}},
         {{0, -12, 240}, {120, -72, 120}, {360, -72, 120}, {480, -12, 240}}},
        {P, 11, {{480, -12, 0}, {360, -72, 120}, {120, -72, 120}, {0, -12, 0}},
         {{480, -12, 0}, {0, -12, 0}, {120, -72, 120}, {360, -72, 120}}},
        {U, 10, {{0, 0, 240}, {480, 0, 240}, {360, -60, 120}, {120, -60, 120}},
         {{480, 0, 240}, {360, -60, 120}, {120, -60, 120}, {0, 0, 240}}},
        {P, 12, {{0, -12, 0}, {0, -12, 240}, {120, -72, 120}}, {{480, -12, 240}, {360, -72, 120}, {480, -12, 0}}},
        {U, 13, {{480, 0, 0}, {360, -60, 120}, {480, 0, 240}}, {{0, 0, 0}, {0, 0, 240}, {120, -60, 120}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " side " + std::to_string(c.side));
        ASSERT_NE(nullptr, Find(drawn, c.kind, c.side));
        ASSERT_NE(nullptr, Find(mirrored, c.kind, c.side));
        ExpectCorners(c.holds, Find(drawn, c.kind, c.side));
        ExpectCorners(c.fails, Find(mirrored, c.kind, c.side));
    }
    ExpectPartsOnTheirPlanes(mirrored);
}

TEST_F(RoofRegenerationTest, FlatAndUnevenRoofs) {
    // Pitch 0: the tops lie 12 above the corners, the undersides at the corners.
    for (const PlanObject* part = WideRoof(kRoofShapeHip, 0.0f)->GeneratedParts; part; part = part->Next) {
        if (part->Kind == E) {
            continue;
        }
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(part->Kind == P ? -12.0f : 0.0f, p->Height) << "kind " << part->Kind;
        }
    }
    // C1 and C2 24 higher than C0 and C3: the second ridge end follows C1.
    const PlanObject* uneven =
        DragRoof(kRoofShapeGable, 6.0f, {{0, 0, 0}, {480, -24, 0}, {480, -24, 240}, {0, 0, 240}});
    // Each ridge end is measured from the eave corner at its own end: -24 - 60 - 12 = -96 over C1,
    // and 0 - 60 - 12 = -72 over C0.
    const std::vector<std::vector<float>> expected = {{480, -36, 0}, {480, -96, 120}, {0, -72, 120}, {0, -12, 0}};
    ExpectCorners(expected, Find(uneven, P, 11));
}

TEST_F(RoofRegenerationTest, RegeneratingAgainGivesTheSamePartsAndMaterials) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {480, 0, 0}, {480, 0, 240}, {0, 0, 240}});
    roof->Material = kRoofShapeHipGable;
    roof->LineWidth = 8.0f;
    // The first corner carries the look of the whole roof: its values must turn up on the points
    // of the parts, whichever corner they stand over. The three channels of Colour differ, so a
    // swapped channel would show.
    PathPoint* c0 = roof->FirstPoint;
    c0->Material = 1286;
    c0->Colour = {100, 200, 300};
    c0->Colour2 = {33410, 33410, 33410};
    c0->TextureScales[0][0] = 150;
    c0->FramingFlags = 5;
    // The undersides take their material and colour from the roof object's fourth set, not from
    // the first corner.
    roof->Material4 = 77;
    roof->Colour4 = {1, 2, 3};
    RegenerateRoof(roof);
    std::vector<std::vector<std::vector<float>>> first;
    for (const PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
        first.push_back(Corners(part));
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            SCOPED_TRACE("kind " + std::to_string(part->Kind));
            EXPECT_EQ(5, p->FramingFlags);
            if (part->Kind == P) {
                EXPECT_EQ(1286, p->Material);
                EXPECT_EQ(300, p->Colour.Blue);
                EXPECT_EQ(150, p->TextureScales[0][0]);
                EXPECT_EQ(33410, p->Colour2.Red);
            } else if (part->Kind == E) {
                EXPECT_EQ(0, p->Material);
                // The first corner's Colour2 is the edge colour. Plane points keep it as their
                // second colour, and edge parts have it as their first.
                EXPECT_EQ(33410, p->Colour.Red);
            } else {
                EXPECT_EQ(77, p->Material);
                EXPECT_EQ(77, p->Material2);
                EXPECT_EQ(3, p->Colour2.Blue);
            }
        }
    }
    const std::vector<Part> parts = Parts(roof);
    RegenerateRoof(roof);
    EXPECT_EQ(parts, Parts(roof));
    std::vector<std::vector<std::vector<float>>> second;
    for (const PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
        second.push_back(Corners(part));
    }
    // The floats are compared exactly, without a tolerance, so a rebuild may not drift or build on
    // the parts of the previous run.
    EXPECT_EQ(first, second);
}

TEST_F(RoofRegenerationTest, OnlyRoofsOfFourCornersAreBuilt) {
    PlanObject* freehand = FreehandRoof({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    // The same pointer afterwards shows that the face was neither replaced nor dropped from the
    // list.
    const PlanObject* face = freehand->GeneratedParts;
    RegenerateRoof(freehand);
    EXPECT_EQ(face, freehand->GeneratedParts) << "a freehand roof keeps its face";
    PlanObject* three = DragRoof(kRoofShapeHip, 6.0f, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    EXPECT_EQ(nullptr, three->GeneratedParts);
    // A null roof must be accepted; there is no result to check, only that the call returns.
    RegenerateRoof(nullptr);
}

TEST_F(RoofRegenerationTest, PartSlopeIsThePitchOfThePartsPlane) {
    const PlanObject* roof = WideRoof(kRoofShapeHip, 6.0f);
    // Eave faces slope along y and hip ends along x, so the four sides show that the slope does
    // not depend on its direction.
    for (int32_t side : {10, 11, 12, 13}) {
        EXPECT_NEAR(6.0f, RoofPartSlope(Find(roof, P, side)), 1e-4) << "side " << side;
        EXPECT_NEAR(6.0f, RoofPartSlope(Find(roof, U, side)), 1e-4) << "side " << side;
    }
    // Without a part the slope falls back to 12, whereas a flat part gives a true 0.
    EXPECT_EQ(12.0f, RoofPartSlope(nullptr));
    EXPECT_EQ(0.0f, RoofPartSlope(Find(WideRoof(kRoofShapeHip, 0.0f), P, 10)));
}

TEST_F(RoofRegenerationTest, SkylightsFollowTheNewPlanesMoveOrGoWithOneMessage) {
    PlanObject* roof = WideRoof(kRoofShapeHip, 6.0f);
    auto onFace = [&](int32_t side, std::vector<float> box) {
        PlanObject* s = Opening(roof, ObjectKind::Skylight, box);
        // The fixture puts an opening on plane 0, so the side it is meant for has to be recorded
        // before the roof is fitted.
        RoofOpeningRecordOf(s)->FrameOption = side;
        return s;
    };
    auto count = [&] {
        int n = 0;
        for (const PlanObject* c = roof->FirstChild; c; c = c->Next) {
            n++;
        }
        return n;
    };
    // The first eave face spans y 0 to 120 between the hips, the second 120 to 240.
    PlanObject* kept = onFace(11, Box(200, 10, 260, 40));
    PlanObject* moved = onFace(11, Box(150, 60, 190, 90));
    onFace(10, Box(200, 180, 260, 220));
    FitRoofAttachments(roof);
    // Pitch 6 over the first eave face: the top at y is -12 - y / 2, the underside 12 lower.
    for (const PathPoint* p = kept->FirstPoint; p; p = p->Next) {
        // The skylight lies 12 below the roof's top, so the 12 cancels out: at y 10 the top is at
        // -17 and the skylight at -5.
        EXPECT_NEAR(-p->Y / 2.0f, p->Height, 1e-3);
    }

    // No separate call to FitRoofAttachments follows, so the new heights show that RegenerateRoof
    // fits the skylights itself. At y 10 the height goes from -5 to -10.
    roof->LineWidth = 12.0f;
    RegenerateRoof(roof);
    EXPECT_EQ(3, count());
    for (const PathPoint* p = kept->FirstPoint; p; p = p->Next) {
        EXPECT_NEAR(-p->Y, p->Height, 1e-3) << "on the steeper plane";
    }

    // Narrowed to 100 deep, the faces meet at y 50: the second skylight moves to the second eave
    // face, the one on y 180 to 220 goes, and the message is shown once.
    PathPoint* c2 = roof->FirstPoint->Next->Next;
    c2->Y = 100;
    c2->Next->Y = 100;
    // The script has to be in place before the roof is rebuilt, since the message comes up during
    // that call.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    RegenerateRoof(roof);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("not large enough"));
    ASSERT_EQ(2, count());
    // The surviving skylights are the same objects in the same order, not copies made for the new
    // planes.
    EXPECT_EQ(kept, roof->FirstChild);
    EXPECT_EQ(moved, kept->Next);
    EXPECT_EQ(10, RoofOpeningRecordOf(moved)->FrameOption);
    for (const PathPoint* p = moved->FirstPoint; p; p = p->Next) {
        // The second eave face rises from the eave at y 100, so at pitch 12 the height is the
        // distance from that eave: -40 at y 60 and -10 at y 90.
        EXPECT_NEAR(-(100.0f - p->Y), p->Height, 1e-3) << "on the second eave face";
    }
}

} // namespace
