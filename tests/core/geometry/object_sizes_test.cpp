// Sizes and turns of library-object instances: resizing along the object's own axes, the unturned
// size, turns about the centre and the drop of the members onto height 0.
#include <gtest/gtest.h>

#include <cmath>

#include "../member_fixture.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/object_sizes.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "support/needs_calls.h"

namespace {

// Checks that a grouped library object keeps its shape, centre and angle while it is resized,
// turned or dropped in height. Instance builds a group around one four-point member, selects it
// and turns it; the tests then call the edit and measure the result. Edge lengths and directions
// are taken from the member's points and hold along the object's own axes, whereas the centre and
// the height come from the group's stored extent, which follows the axes of the drawing. Sizes are
// given in inches and compared in display units, so expected values pass through In first.
class ObjectSizeTest : public MemberTest {
protected:
    // Inches as plan coordinates.
    float In(float inches) const {
        // The factor comes from the document's settings; at the default scale an inch is 2 units,
        // so In(24) is 48.
        return PlanUnitsToDisplay(inches, doc_.settings, false);
    }

    // A library-object instance: a group around one library object whose footprint is `width` by
    // `depth` inches, centred on (100, 50), from height 0 to `height` inches; turned by `degrees`
    // about its centre and left selected.
    PlanObject* Instance(float width, float depth, float height, float degrees) {
        // The group has no points of its own, so its extent comes entirely from the member added
        // below.
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        // For a width of 24 inches these are 76 and 124 at the default scale, and a depth of 18
        // inches gives y from 32 to 68.
        const float x0 = 100 - In(width) / 2, x1 = 100 + In(width) / 2;
        const float y0 = 50 - In(depth) / 2, y1 = 50 + In(depth) / 2;
        // The order of the points matters: edge 0-1 runs along the width and 1-2 along the depth.
        // The first two points lie at height 0 and the others at full height, so four points are
        // enough to span all three sizes.
        Member(group, ObjectKind::LibraryObject, true,
               {{x0, 0, y0}, {x1, 0, y0}, {x1, In(height), y1}, {x0, In(height), y1}});
        SetObjectSelected(group, kSelectObjects, 0);
        RotateObjectAboutCentre(group, degrees);
        return group;
    }

    // Entries 1 and 4 of the stored extent are the lowest and highest x. The value is only as
    // fresh as the last update of that extent.
    static float CentreX(const PlanObject* obj) {
        return (obj->Extent3D[1] + obj->Extent3D[4]) / 2;
    }
    // The same for y, from entries 2 and 5.
    static float CentreY(const PlanObject* obj) {
        return (obj->Extent3D[2] + obj->Extent3D[5]) / 2;
    }

    // Length and direction (degrees, y downward) of the member's edge from point `a` to point `b`.
    static float EdgeLength(const PlanObject* obj, int a, int b) {
        // Only x and y are measured. Edge 1-2 also climbs by the object's height, and that must
        // not lengthen the depth.
        const PathPoint* p = PointAt(obj->FirstChild, a);
        const PathPoint* q = PointAt(obj->FirstChild, b);
        return std::hypot(q->X - p->X, q->Y - p->Y);
    }
    // The y difference is negated because y points down, so angles grow anticlockwise as drawn.
    // The result lies between -180 and 180: an edge turned by 250 degrees comes back as -110.
    static float EdgeDegrees(const PlanObject* obj, int a, int b) {
        const PathPoint* p = PointAt(obj->FirstChild, a);
        const PathPoint* q = PointAt(obj->FirstChild, b);
        return (float)(std::atan2(-(q->Y - p->Y), q->X - p->X) * 57.29577951308232);
    }
};

TEST_F(ObjectSizeTest, ResizingKeepsTheTurnAndTheCentreAndSizesAlongTheObjectsOwnAxes) {
    // Footprint 24 x 18 inches, 30 high. Edge 0-1 runs along the object's width, 1-2 along its depth.
    const struct {
        const char* what;
        float degrees;
        // Decides the unit of the three sizes that follow: 0 means inches, 1 means percent of the
        // present size. Width 50 with 1 turns 24 inches into 12.
        uint8_t percent;
        // These run width, height, depth, as ResizeObject takes them, whereas the expected values
        // run width, depth, height. Take care when adding a row.
        float width, height, depth;
        // A size counts only if its own flag is set; the last row passes 99 three times with no
        // flag and nothing may change.
        uint8_t doWidth, doHeight, doDepth;
        float expectWidth, expectDepth, expectHeight;  // inches, along the object's own axes
    } kCases[] = {
        {"wider at 30 degrees", 30, 0, 36, 0, 0, 1, 0, 0, 36, 18, 30},
        {"deeper at 30 degrees", 30, 0, 0, 0, 27, 0, 0, 1, 24, 27, 30},
        {"width and depth at 250 degrees", 250, 0, 12, 0, 9, 1, 0, 1, 12, 9, 30},
        {"taller at 30 degrees", 30, 0, 0, 45, 0, 0, 1, 0, 24, 18, 45},
        {"half as wide in percent", 30, 1, 50, 0, 0, 1, 0, 0, 12, 18, 30},
        {"percent 0 leaves the smallest span", 30, 1, 0, 0, 0, 1, 0, 0, kSmallestResizedSpan, 18, 30},
        {"percent 0 in height", 0, 1, 0, 0, 0, 0, 1, 0, 24, 18, kSmallestResizedSpan},
        {"unturned, 150 percent deep", 0, 1, 0, 0, 150, 0, 0, 1, 24, 27, 30},
        {"nothing asked for", 30, 0, 99, 99, 99, 0, 0, 0, 24, 18, 30},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        PlanObject* group = Instance(24, 18, 30, c.degrees);
        // Read before the resize, because the resize rewrites the extent the centre is taken from.
        const float centreX = CentreX(group), centreY = CentreY(group);
        ResizeObject(group, c.percent, c.width, c.height, c.depth, c.doWidth, c.doHeight, c.doDepth);

        EXPECT_NEAR(In(c.expectWidth), EdgeLength(group, 0, 1), 1e-3f);
        EXPECT_NEAR(In(c.expectDepth), EdgeLength(group, 1, 2), 1e-3f);
        // A turn in plan leaves heights alone, so here the stored extent can be used directly even
        // for a turned object.
        EXPECT_NEAR(In(c.expectHeight), group->Extent3D[3] - group->Extent3D[0], 1e-3f);
        EXPECT_NEAR(c.degrees, group->Params[4], 1e-3f) << "the instance keeps its turn";
        const float edge = EdgeDegrees(group, 0, 1);
        // The remainder brings whole turns back to zero: for 250 degrees the edge reads -110, and
        // -110 - 250 = -360 counts as no difference.
        EXPECT_NEAR(0.0f, std::remainder(edge - c.degrees, 360.0f), 1e-2f) << "its width still runs along its axis";
        EXPECT_NEAR(centreX, CentreX(group), 1e-3f);
        EXPECT_NEAR(centreY, CentreY(group), 1e-3f);
        EXPECT_TRUE(IsObjectSelected(group));
        EXPECT_EQ(2, doc_.settings->ViewPlane) << "the view plane comes back";
        float w = 0, h = 0, d = 0;
        // The results come back as width, height, depth. They must match the edges measured above
        // although the object is still turned.
        GetUnrotatedObjectSize(group, &w, &h, &d);
        EXPECT_NEAR(In(c.expectWidth), w, 1e-3f);
        EXPECT_NEAR(In(c.expectDepth), d, 1e-3f);
        EXPECT_NEAR(In(c.expectHeight), h, 1e-3f);
    }
}

TEST_F(ObjectSizeTest, AnUnselectedTurnedObjectIsSelectedAndTurnedOnlyOnce) {
    PlanObject* group = Instance(24, 18, 30, 30);
    SetObjectSelected(group, kDeselectObjects, 0);
    ResizeObject(group, 0, 36, 0, 0, 1, 0, 0);
    EXPECT_TRUE(IsObjectSelected(group));
    // The angle must still be 30. Selecting the object as part of the resize must not add the turn
    // a second time, which would give 60.
    EXPECT_NEAR(30.0f, group->Params[4], 1e-3f);
    EXPECT_NEAR(30.0f, EdgeDegrees(group, 0, 1), 1e-2f);
    EXPECT_NEAR(In(36), EdgeLength(group, 0, 1), 1e-3f);
}

TEST_F(ObjectSizeTest, AZeroSpanStaysAsItIsInsteadOfTurningInfinite) {
    // A flat object: every point at height 0, and along one line in x.
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    // Both points share x 10 and height 0, so width and height have no span; only the depth does,
    // with 40 units.
    PlanObject* part = Member(group, ObjectKind::LibraryObject, false, {{10, 0, 0}, {10, 0, 40}});
    SetObjectSelected(group, kSelectObjects, 0);
    // This group was built by hand and never turned, so its stored extent is brought up to date
    // before the resize.
    UpdateObjectBoundsAll(group);
    // Width and depth are asked for together. A width factor would be 36 inches divided by a span
    // of 0, so that axis has to be left out without stopping the other.
    ResizeObject(group, 0, 36, 0, 10, 1, 0, 1);
    for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
        EXPECT_TRUE(std::isfinite(p->X) && std::isfinite(p->Y) && std::isfinite(p->Height));
    }
    // Compared exactly, since a width that is skipped leaves x as it was.
    EXPECT_EQ(10, part->FirstPoint->X);
    EXPECT_NEAR(In(10), group->Extent3D[5] - group->Extent3D[2], 1e-3f) << "the depth that has a span changes";
    ResizeObject(group, 0, 0, 12, 0, 0, 1, 0);
    EXPECT_EQ(0, part->FirstPoint->Height);
    EXPECT_TRUE(std::isfinite(part->FirstPoint->Next->Height));
}

TEST_F(ObjectSizeTest, TurnsAboutTheCentreAddToTheInstanceAngleAndAlwaysRebuild) {
    PlanObject* group = Instance(24, 18, 30, 0);
    const PlanObject* part = group->FirstChild;
    const float x = part->FirstPoint->X, y = part->FirstPoint->Y;
    // The recorded calls are cleared after the object is built, so the count below belongs to the
    // zero turn alone.
    ClearNeedsCalls();
    RotateObjectAboutCentre(group, 0);
    EXPECT_EQ(x, part->FirstPoint->X);
    EXPECT_EQ(y, part->FirstPoint->Y);
    EXPECT_EQ(1, CountNeedsCalls("RebuildObjectTree3D", group)) << "a zero turn still rebuilds";

    RotateObjectAboutCentre(group, 90);
    EXPECT_NEAR(90.0f, group->Params[4], 1e-3f);
    EXPECT_NEAR(100.0f, CentreX(group), 1e-3f);
    EXPECT_NEAR(50.0f, CentreY(group), 1e-3f);
    EXPECT_NEAR(In(18), group->Extent3D[4] - group->Extent3D[1], 1e-3f) << "a quarter turn swaps the spans";
    EXPECT_NEAR(In(24), group->Extent3D[5] - group->Extent3D[2], 1e-3f);

    // The unturned size is measured without leaving the object changed.
    const PathPoint before = *part->FirstPoint;
    float w = 0, h = 0, d = 0;
    GetUnrotatedObjectSize(group, &w, &h, &d);
    // At 90 degrees the stored extent is 18 wide and 24 deep; the unturned size must still name 24
    // as the width.
    EXPECT_NEAR(In(24), w, 1e-3f);
    EXPECT_NEAR(In(30), h, 1e-3f);
    EXPECT_NEAR(In(18), d, 1e-3f);
    EXPECT_NEAR(before.X, part->FirstPoint->X, 1e-3f);
    EXPECT_NEAR(before.Y, part->FirstPoint->Y, 1e-3f);
    EXPECT_NEAR(90.0f, group->Params[4], 1e-3f);
    GetUnrotatedObjectSize(group, &w, nullptr, &d);  // an output missing: nothing

    // A missing object is accepted by both calls; there is nothing to compare afterwards.
    RotateObjectAboutCentre(nullptr, 30);
    ResizeObject(nullptr, 0, 1, 1, 1, 1, 1, 1);
}

TEST_F(ObjectSizeTest, MembersDropOntoHeightZeroByTheLowestOrHighestPoint) {
    const struct {
        uint8_t useLowest;
        float firstHeight, lastHeight;
    } kCases[] = {{1, 0, 30}, {0, -30, 0}};
    for (const auto& c : kCases) {
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        PlanObject* part = Member(group, ObjectKind::LibraryObject, false, {{0, 10, 0}, {10, 40, 0}});
        // Nested one level deeper, so it is a member of the member and not of the group that is
        // shifted.
        PlanObject* nested = Member(part, ObjectKind::Polyline, false, {{0, 25, 0}});
        ClearNeedsCalls();
        ShiftChildrenToZeroHeight(group, c.useLowest);
        EXPECT_EQ(c.firstHeight, part->FirstPoint->Height);
        EXPECT_EQ(c.lastHeight, part->FirstPoint->Next->Height);
        EXPECT_EQ(25, nested->FirstPoint->Height) << "only the direct members move";
        EXPECT_EQ(1, CountNeedsCalls("RebuildObjectTree3D", group));
        // The group's stored extent has to follow the shift. The nested point at 25 lies above
        // both lowest heights, so it does not affect this value.
        EXPECT_EQ(c.useLowest ? 0 : -30, group->Extent3D[0]);
    }
}

} // namespace
