// Survey legs: azimuths, bearings and relative lengths turned into one another, the legs of a
// property line's points, and the line made and rebuilt from legs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "building/site/survey_legs.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "support/test_design.h"

namespace {

// Gives each test a design with floors, since a property line is created on a layer, along with
// helpers that turn legs into text and build leg lists.
class SurveyLegsTest : public DesignTest {
  protected:
    // The floors must exist before the first layer can be made the active one.
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        doc_.activeLayer = doc_.firstLayer;
    }
    static std::string Bearing(const SurveyLeg& leg) {
        char text[128];
        FormatBearingText(&leg, text);
        return text;
    }
    static std::string Azimuth(const SurveyLeg& leg) {
        char text[128];
        FormatAzimuthText(&leg, text);
        return text;
    }
    // Builds a list in the order given and returns its head, which the caller frees with
    // FreeSurveyLegs.
    SurveyLeg* Legs(std::initializer_list<SurveyLeg> legs) {
        SurveyLeg* head = nullptr;
        for (const SurveyLeg& l : legs) {
            SurveyLeg* leg = CreateSurveyLeg();
            *leg = l;
            // The struct copy above also overwrote the links, so they are cleared before the leg
            // is inserted.
            leg->prev = leg->next = nullptr;
            // With nullptr as the last argument the leg goes to the end. The returned head must be
            // kept, as the first insertion starts from an empty list.
            head = InsertSurveyLeg(head, leg, nullptr);
        }
        // Indexes are set last, because the copies brought in whatever index the source legs had.
        RenumberSurveyLegs(head);
        return head;
    }
};

// A bearing is measured from north or south, whichever is nearer: 210 is 180 + 30, so S30W, and
// 315 is 360 - 45, so N45W. Exactly 90 still counts from north and exactly 270 from south; one
// second more changes the meridian.
TEST_F(SurveyLegsTest, AzimuthsBecomeBearingsAndBack) {
    const struct {
        int d, m, s;
        // The literals are split after the degree sign because a hex escape takes in all the hex
        // digits that follow it, and the next digit would become part of it.
        const char* bearing;
    } cases[] = {
        {0, 0, 0, "N0\xB0" "0'0\"E"},
        {90, 0, 0, "N90\xB0" "0'0\"E"},
        {90, 0, 1, "S89\xB0" "59'59\"E"},
        {180, 0, 0, "S0\xB0" "0'0\"E"},
        {210, 0, 0, "S30\xB0" "0'0\"W"},
        {270, 0, 0, "S90\xB0" "0'0\"W"},
        {270, 0, 1, "N89\xB0" "59'59\"W"},
        {315, 0, 0, "N45\xB0" "0'0\"W"},
        {359, 59, 59, "N0\xB0" "0'1\"W"},
    };
    for (const auto& c : cases) {
        SurveyLeg leg = {};
        AzimuthToBearing(c.d, c.m, c.s, &leg);
        EXPECT_EQ(c.bearing, Bearing(leg)) << c.d << " " << c.m << " " << c.s;
        int d, m, s;
        BearingToAzimuth(&leg, &d, &m, &s);
        // Both sides are compared in seconds, so a wrong carry between degrees, minutes and
        // seconds cannot hide.
        EXPECT_EQ(c.d * 3600 + c.m * 60 + c.s, d * 3600 + m * 60 + s) << c.bearing;
    }
    SurveyLeg southWest = {};
    southWest.meridian = kSouth, southWest.direction = kWest, southWest.degrees = 30;
    // 180 + 30 = 210; an azimuth counts from north all the way round, so its text starts with N
    // even for a leg to the south-west.
    EXPECT_EQ("N210\xB0" "0'0\"", Azimuth(southWest));
}

TEST_F(SurveyLegsTest, RelativeLengthsBecomeABearingAndBack) {
    SurveyLeg leg = {};
    // The angle is taken from the meridian: atan(360 / 480) is 36 degrees 52 minutes 11.6 seconds,
    // and the seconds are cut to 11, not rounded. The length is the hypotenuse, 600 inches.
    RelativeToBearing(kNorth, 360, 480, kEast, &leg); // 30 by 40 feet
    EXPECT_EQ("N36\xB0" "52'11\"E", Bearing(leg));
    EXPECT_FLOAT_EQ(600, leg.length);
    float h, v;
    BearingToRelative(&leg, &h, &v);
    // The cut fraction of a second shifts the result by a few thousandths at most, hence the
    // tolerance.
    EXPECT_NEAR(360, h, 0.01f);
    EXPECT_NEAR(480, v, 0.01f);

    // The direction passed in is kept in the text even though the angle is 0.
    RelativeToBearing(kSouth, 0, 100, kWest, &leg); // no horizontal: due south
    EXPECT_EQ("S0\xB0" "0'0\"W", Bearing(leg));
    EXPECT_FLOAT_EQ(100, leg.length);

    SurveyLeg east = {};
    // Meridian and direction stay at zero, which reads as north and east.
    east.degrees = 90, east.length = 120;
    char text[128];
    FormatRelativeText(&east, text);
    const std::string relative = text;
    EXPECT_EQ(" E", relative.substr(relative.size() - 2)) << relative; // no meridian letter at 90
    BearingToRelative(&east, &h, &v);
    EXPECT_NEAR(120, h, 1e-3f);
    // The cosine of 90 degrees is not exactly zero in floating point.
    EXPECT_NEAR(0, v, 1e-3f);
}

// Z grows down the plan, so a negative `z2` is north. Two plan units make one inch: 200 units give
// a length of 100.
TEST_F(SurveyLegsTest, LegsFromPointsTakeTheQuadrantLengthAndAngle) {
    const struct {
        // Without the 0.05 tolerance the second case would read about 41 seconds instead of 0,
        // because 0.04 over 200 is a small but real angle.
        float x2, z2;
        const char* bearing;
        float length;
    } cases[] = {
        {0, -200, "N0\xB0" "0'0\"E", 100},      // straight up the plan: north
        {0.04f, 200, "S0\xB0" "0'0\"E", 100},   // within 0.05 of the same x
        {-300, 0.04f, "N90\xB0" "0'0\"W", 150}, // within 0.05 of the same z
        {100, -100, "N45\xB0" "0'0\"E", 70.7107f},
        {-720, 960, "S36\xB0" "52'11\"W", 600},
    };
    for (const auto& c : cases) {
        SurveyLeg leg = {};
        LegQuadrantFromPoints(0, 0, c.x2, c.z2, &leg.meridian, &leg.direction);
        LegAngleFromPoints(0, 0, c.x2, c.z2, &leg.degrees, &leg.minutes, &leg.seconds);
        EXPECT_EQ(c.bearing, Bearing(leg)) << c.x2 << " " << c.z2;
        EXPECT_NEAR(c.length, LegLengthFromPoints(0, 0, c.x2, c.z2), 1e-3f);
    }
}

// Azimuth 0 by 100 feet, then 90 by 50 feet: up 2400 plan units, then right 1200.
TEST_F(SurveyLegsTest, ALineFromLegsAndRebuiltOnItsCentre) {
    SurveyLeg north = {}, east = {};
    AzimuthToBearing(0, 0, 0, &north);
    // 100 feet in inches; the line is built at two plan units an inch, which gives 2400.
    north.length = 1200;
    AzimuthToBearing(90, 0, 0, &east);
    east.length = 600;
    SurveyLeg* legs = Legs({north, east});
    PlanObject* line = CreatePropertyLineFromSurvey(legs, doc_.firstLayer);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(ObjectKind::PropertyLine, line->Kind);
    EXPECT_EQ(0, line->Closed);
    ASSERT_EQ(3, line->PointCount);
    const PathPoint* p = line->FirstPoint;
    EXPECT_FLOAT_EQ(0, p->X);
    EXPECT_FLOAT_EQ(0, p->Y);
    EXPECT_NEAR(0, p->Next->X, 1e-3f);
    EXPECT_NEAR(-2400, p->Next->Y, 1e-3f);
    EXPECT_NEAR(1200, p->Next->Next->X, 1e-3f);
    EXPECT_NEAR(-2400, p->Next->Next->Y, 1e-3f);
    // The line holds its own points, so the legs can go while it is used further.
    FreeSurveyLegs(legs);

    // Closed, it gives one leg more; rebuilt from them it is open and keeps its centre.
    const float offset[2] = {500, 300};
    for (PathPoint* q = line->FirstPoint; q; q = q->Next) {
        // The points are moved directly, so the bounds have to be updated before the rebuild,
        // which keeps the line's centre.
        q->X += offset[0], q->Y += offset[1];
    }
    line->Closed = 1;
    UpdateObjectBoundsAll(line);
    SurveyLeg* loaded = LoadSurveyLegs(line);
    int n = 0;
    for (SurveyLeg* l = loaded; l; l = l->next) {
        // Loaded legs are numbered from 0 without gaps.
        EXPECT_EQ(n++, l->index);
    }
    EXPECT_EQ(3, n);
    // The closing leg runs from (1200, -2400) back to (0, 0): 1200 to the west and 2400 to the
    // south, and atan(1200 / 2400) is 26 degrees 33 minutes 54 seconds.
    EXPECT_EQ("S26\xB0" "33'54\"W", Bearing(*loaded->next->next));
    RebuildPropertyLineFromSurvey(line, loaded);
    EXPECT_EQ(0, line->Closed);
    // Three legs need four points. The closing side is now a real leg, so the last point falls on
    // the first although the line is open.
    ASSERT_EQ(4, line->PointCount);
    // Whole seconds lose a little of each angle, so the start returns to the offset only
    // approximately.
    EXPECT_NEAR(500, line->FirstPoint->X, 0.05f);
    EXPECT_NEAR(300, line->FirstPoint->Y, 0.05f);
    EXPECT_NEAR(500, LastPathPoint(line)->X, 0.05f);
    EXPECT_NEAR(300, LastPathPoint(line)->Y, 0.05f);
    // No legs: the line stays as it is.
    RebuildPropertyLineFromSurvey(line, nullptr);
    EXPECT_EQ(4, line->PointCount);
    FreeSurveyLegs(loaded);
}

} // namespace
