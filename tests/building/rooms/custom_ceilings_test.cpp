// Custom ceilings rebuilt as surface parts: trays by their height, slope and inset, beams by their
// pitch, gable end walls, hip ridges, and barrel and dome shells fitted to their outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "building/rooms/custom_ceilings.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

std::vector<const PlanObject*> Parts(const PlanObject* ceiling) {
    std::vector<const PlanObject*> parts;
    for (const PlanObject* p = GeneratedPartsOf(ceiling); p; p = p->Next) {
        parts.push_back(p);
    }
    return parts;
}

std::vector<int32_t> Subkinds(const PlanObject* ceiling) {
    std::vector<int32_t> subkinds;
    for (const PlanObject* p : Parts(ceiling)) {
        subkinds.push_back(p->Subkind);
    }
    return subkinds;
}

float Highest(const PlanObject* part) {
    float top = 1e9f;
    for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
        top = std::min(top, p->Height);
    }
    return top;
}

class CustomCeilingTest : public GeneratedPartsTest {
protected:
    // A custom ceiling of `subkind` through the plan points (display units).
    PlanObject* Ceiling(int32_t subkind, std::initializer_list<Point3> points) {
        PlanObject* ceiling = Outline(ObjectKind::CustomCeiling, true, points);
        ceiling->Subkind = subkind;
        ceiling->PointRows = 1;
        ceiling->Elevation = 96.0f;
        ceiling->Material2 = 11;
        ceiling->Material3 = 12;
        ceiling->Material4 = 13;
        ceiling->Material5 = 14;
        return ceiling;
    }
    // A rectangle w by d with its first edge along x.
    PlanObject* Box(int32_t subkind, float w, float d) {
        return Ceiling(subkind, {{0, 0, 0}, {w, 0, 0}, {w, 0, d}, {0, 0, d}});
    }
};

TEST_F(CustomCeilingTest, TraysBuildTheirPartsByHeightSlopeAndInset) {
    struct Case {
        float height, sloped, size;
        std::vector<int32_t> subkinds;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 10.0f, {kCeilingPartTrayTop}},
        {12.0f, 1.0f, 0.0f, {kCeilingPartTrayWall, kCeilingPartFlat, kCeilingPartTrayTop}},
        {12.0f, 0.0f, 10.0f, {kCeilingPartTrayWall, kCeilingPartFlat, kCeilingPartTrayTop}},
        {12.0f, 1.0f, 10.0f, {kCeilingPartFlat, kCeilingPartTrayTop, kCeilingPartSlopedBand}},
    };
    for (const Case& c : cases) {
        PlanObject* tray = Box(kTrayCeiling, 400, 300);
        tray->Params[0] = c.height;
        tray->Age = c.sloped;
        tray->Params[2] = c.size;
        RegenerateCustomCeiling(tray);
        SCOPED_TRACE(testing::Message() << "height " << c.height << " sloped " << c.sloped << " size " << c.size);
        EXPECT_EQ(Subkinds(tray), c.subkinds);
        const PlanObject* top = nullptr;
        for (const PlanObject* p : Parts(tray)) {
            EXPECT_EQ(p->Kind, ObjectKind::SolidPart);
            EXPECT_EQ(p->Parent, tray);
            if (p->Subkind == kCeilingPartTrayTop) {
                top = p;
            }
        }
        ASSERT_NE(top, nullptr);
        EXPECT_FLOAT_EQ(Highest(top), -Display(c.height));
        EXPECT_FLOAT_EQ(top->Elevation, 96.0f + c.height);
        EXPECT_EQ(top->FirstPoint->Material, 11);
        if (c.sloped != 0.0f && c.size != 0.0f && c.height != 0.0f) {
            // The top is inset by the size on every side.
            float minX = 1e9f;
            for (const PathPoint* p = top->FirstPoint; p; p = p->Next) {
                minX = std::min(minX, p->X);
            }
            EXPECT_NEAR(minX, Display(c.size), 0.01f);
        }
    }
}

TEST_F(CustomCeilingTest, ATrayWhoseTopValueIsOneGetsAFlatTop) {
    PlanObject* tray = Box(kTrayCeiling, 400, 300);
    tray->Params[0] = 12.0f;
    tray->Params[1] = 1.0f;
    RegenerateCustomCeiling(tray);
    EXPECT_EQ(Subkinds(tray), (std::vector<int32_t>{kCeilingPartTrayWall, kCeilingPartFlat, kCeilingPartFlat}));
}

TEST_F(CustomCeilingTest, ABeamRisesByItsPitchOverItsLength) {
    for (float pitch : {0.0f, 3.0f, 6.0f}) {
        PlanObject* beam = Ceiling(kBeamCeiling, {{0, 0, 0}, {240, 0, 0}});
        beam->Params[0] = pitch;
        beam->Params[2] = 8.0f;   // depth
        beam->Params[3] = 10.0f;  // width
        RegenerateCustomCeiling(beam);
        SCOPED_TRACE(pitch);
        EXPECT_FLOAT_EQ(beam->FirstPoint->Elevation, 0.0f);
        EXPECT_NEAR(Display(beam->FirstPoint->Next->Elevation), 240.0f * pitch / 12.0f, 0.05f);
        const std::vector<const PlanObject*> parts = Parts(beam);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0]->Subkind, kCeilingPartBeam);
        EXPECT_EQ(parts[0]->PointRows, 2);
        EXPECT_EQ(parts[0]->PointCount, 8);
        // The far ring stands higher by the rise; each ring is as deep as the beam.
        const PathPoint* farRing = PointAt(parts[0], 4);
        EXPECT_NEAR(farRing->Height, -240.0f * pitch / 12.0f, 0.05f);
        EXPECT_NEAR(PointAt(parts[0], 6)->Height - farRing->Height, -Display(8.0f), 0.01f);
        EXPECT_NEAR(std::fabs(PointAt(parts[0], 0)->Y - PointAt(parts[0], 1)->Y), Display(10.0f), 0.01f);
    }
}

TEST_F(CustomCeilingTest, AGableCeilingHasEndWallsOnlyWhenItsEndValueIsExactlyOne) {
    struct Case {
        float endValue;
        std::vector<int32_t> faces;
    };
    const Case cases[] = {{1.0f, {0, 1, 2, 3, 4}}, {0.0f, {0, 2, 4}}, {0.999f, {0, 2, 4}}, {2.0f, {0, 2, 4}}};
    for (const Case& c : cases) {
        PlanObject* gable = Box(kGableCeiling, 400, 200);
        gable->LineWidth = 6.0f;
        gable->Params[3] = c.endValue;
        RegenerateCustomCeiling(gable);
        SCOPED_TRACE(c.endValue);
        std::vector<int32_t> faces;
        for (const PlanObject* p : Parts(gable)) {
            faces.push_back(p->Subkind == kCeilingPartFlat ? 0 : p->IntParams[0]);
            if (p->Subkind == kGableCeiling) {
                EXPECT_FLOAT_EQ(p->Params[0], p->IntParams[0] % 2 ? 90.0f : 6.0f);
                EXPECT_EQ(p->FirstPoint->Material, 10 + p->IntParams[0]);
            }
        }
        EXPECT_EQ(faces, c.faces);
        // The ridge stands pitch / 12 of the half width above the corners.
        EXPECT_NEAR(Highest(Parts(gable).back()), -100.0f * 6.0f / 12.0f, 0.01f);
    }
}

TEST_F(CustomCeilingTest, AHipRidgeShortensByHalfTheWidthButNeverPastItsMiddle) {
    struct Case {
        float length, width;   // first edge, second edge
        float ridge;           // the ridge's length after the hips take their share
    };
    const Case cases[] = {{400, 200, 200}, {200, 200, 0}, {100, 300, 0}};
    for (const Case& c : cases) {
        PlanObject* hip = Box(kHipCeiling, c.length, c.width);
        hip->LineWidth = 12.0f;
        float r1[3], r2[3];
        ASSERT_TRUE(CeilingRidgeEnds(hip, r1, r2));
        SCOPED_TRACE(testing::Message() << c.length << " by " << c.width);
        EXPECT_NEAR(std::hypot(r2[0] - r1[0], r2[2] - r1[2]), c.ridge, 0.01f);
        EXPECT_NEAR((r1[0] + r2[0]) / 2.0f, c.length / 2.0f, 0.01f);
        EXPECT_LE(r1[0], r2[0] + 0.01f);
        RegenerateCustomCeiling(hip);
        EXPECT_EQ(Subkinds(hip), (std::vector<int32_t>{kCeilingPartFlat, kHipCeiling, kHipCeiling, kHipCeiling,
                                                       kHipCeiling}));
    }
}

// Where the shell's points lie across and along the first edge of the outline.
struct ShellSpread {
    float across;  // spread of the first row across p0 -> p1
    float along;   // spread of the first row along p0 -> p1
    float top;     // highest point
};
ShellSpread Spread(const PlanObject* shell, float edgeAngle) {
    const int n = shell->PointCount / shell->PointRows;
    const float ux = std::cos(edgeAngle), uy = std::sin(edgeAngle);
    float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f, top = 1e9f;
    const PathPoint* p = shell->FirstPoint;
    for (int i = 0; i < n; i++, p = p->Next) {
        const float along = p->X * ux + p->Y * uy;
        const float across = -p->X * uy + p->Y * ux;
        minA = std::min(minA, along);
        maxA = std::max(maxA, along);
        minB = std::min(minB, across);
        maxB = std::max(maxB, across);
        top = std::min(top, p->Height);
    }
    return {maxB - minB, maxA - minA, top};
}

TEST_F(CustomCeilingTest, ABarrelOfDirectionZeroArchesAcrossItsSecondEdgeWhateverItsAngle) {
    struct Case {
        std::initializer_list<Point3> outline;
        float firstEdgeAngle;  // of p0 -> p1 in (x, y)
    };
    const float quarter = 1.5707964f;
    const Case cases[] = {
        {{{0, 0, 0}, {300, 0, 0}, {300, 0, 120}, {0, 0, 120}}, 0.0f},
        {{{0, 0, 0}, {0, 0, 300}, {-120, 0, 300}, {-120, 0, 0}}, quarter},
    };
    for (const Case& c : cases) {
        PlanObject* barrel = Ceiling(kBarrelCeiling, c.outline);
        barrel->Params[2] = 24.0f;
        barrel->Params[3] = 1.0f;
        RegenerateCustomCeiling(barrel);
        SCOPED_TRACE(c.firstEdgeAngle);
        EXPECT_EQ(Subkinds(barrel), (std::vector<int32_t>{kCeilingPartFlat, kCeilingPartBarrelShell,
                                                          kCeilingPartBarrelEnd, kCeilingPartBarrelEnd}));
        const PlanObject* shell = Parts(barrel)[1];
        ASSERT_EQ(shell->PointRows, 2);
        const ShellSpread s = Spread(shell, c.firstEdgeAngle);
        EXPECT_NEAR(s.across, 120.0f, 0.05f);
        EXPECT_NEAR(s.along, 0.0f, 0.05f);
        EXPECT_NEAR(s.top, -Display(24.0f), 0.05f);
    }
}

TEST_F(CustomCeilingTest, ADomeRisesToItsSizeOverItsOutlineWithABaseRing) {
    PlanObject* dome = Box(kDomeCeiling, 300, 200);
    dome->Params[2] = 30.0f;
    RegenerateCustomCeiling(dome);
    ASSERT_EQ(Subkinds(dome), (std::vector<int32_t>{kCeilingPartDomeShell, kCeilingPartFlat}));
    const PlanObject* shell = Parts(dome)[0];
    const PlanObject* ring = Parts(dome)[1];
    EXPECT_NEAR(Highest(shell), -Display(30.0f), 0.05f);
    EXPECT_EQ(ring->PointCount, 32);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const PathPoint* p = ring->FirstPoint; p; p = p->Next) {
        minX = std::min(minX, p->X);
        maxX = std::max(maxX, p->X);
        minY = std::min(minY, p->Y);
        maxY = std::max(maxY, p->Y);
        EXPECT_FLOAT_EQ(p->Height, 0.0f);
    }
    EXPECT_NEAR(minX, 0.0f, 0.05f);
    EXPECT_NEAR(maxX, 300.0f, 0.05f);
    EXPECT_NEAR(minY, 0.0f, 0.05f);
    EXPECT_NEAR(maxY, 200.0f, 0.05f);
    // A second rebuild replaces the parts rather than adding to them.
    RegenerateCustomCeiling(dome);
    EXPECT_EQ(Parts(dome).size(), 2u);
}

TEST_F(CustomCeilingTest, TheBeamHitTestFollowsTheBeamsFootprint) {
    PlanObject* beam = Ceiling(kBeamCeiling, {{0, 0, 0}, {200, 0, 200}});
    beam->Params[3] = 20.0f;
    const float w = Display(20.0f) / 2.0f;
    struct Case {
        float x, z;
        bool inside;
    };
    const Case cases[] = {{100, 100, true}, {100 + w * 0.6f, 100 - w * 0.6f, true}, {100 + w, 100 - w, false},
                          {-10, -10, false}, {210, 210, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(PointInCustomCeiling(c.x, c.z, beam), c.inside) << c.x << ", " << c.z;
    }
    PlanObject* single = Ceiling(kBeamCeiling, {{0, 0, 0}});
    EXPECT_FALSE(PointInCustomCeiling(0, 0, single));
    EXPECT_FALSE(PointInCustomCeiling(0, 0, nullptr));
}

} // namespace
