// Door and drawer sizes set afresh after the cabinet window changed the front's arrangement, and
// a cabinet's front layout mirrored with the cabinet.
#include <gtest/gtest.h>

#include <cmath>

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_records.h"
#include "building/cabinets/cabinet_resizes.h"
#include "core/base/memory.h"
#include "core/edits/object_mirroring.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/cabinet_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "outline_fixture.h"

namespace {

// A corner cabinet (whose fronts the fitting leaves alone): 30 long, a box 30 high over a toe
// kick of 4, rails and stiles 1, two doors 10 by 20 and three drawers 8 by 5.
CabinetRecord Corner(uint32_t flags) {
    // Zeroing the record first means that a field not listed here, such as an offset or an
    // overhang, stays 0 until a test sets it.
    CabinetRecord r = {};
    r.baseStyle = 4003;
    r.cabLength = 30.0f;
    r.cabHeight = 34.0f;
    r.boxHeight = 30.0f;
    r.cabDepth = 24.0f;
    r.toeKickHeight = 4.0f;
    // With both at 1, the number of rails or stiles in an arrangement equals the amount taken off
    // in the expected sizes.
    r.styleHeight = r.styleWidth = 1.0f;
    r.numOfDoors = 2;
    r.numOfDrawers = 3;
    r.baseDoorWidth = 10.0f;
    r.baseDoorHeight = 20.0f;
    r.drawerWidth = 8.0f;
    r.drawerHeight = 5.0f;
    r.layoutFlags = flags;
    return r;
}

// Doors are sized from the drawers' present size and drawers from the doors', so the other kind
// must already hold its size before either call. One above the other, n rows take n + 1 rails off
// the box height; side by side, n columns take n + 1 stiles off the length.
TEST(CabinetResizes, DoorsFillTheFrontLeftByTheDrawersForEachArrangement) {
    // Stacked doors over one row of drawers make three rows and four rails: 30 - 5 - 4 = 21, so
    // 10.5 for each of the two doors. In the last case 24 of drawers and six stiles use up the
    // whole 30, and the expected door width is 0.
    const struct {
        uint32_t flags;
        float width, height;
    } cases[] = {
        {kDoorsOnTop | kDoorsStacked, 30.0f, (30.0f - 5.0f - 4.0f) / 2.0f},
        {kDoorsOnTop | kDoorsStacked | kDrawersStacked, 30.0f, (30.0f - 15.0f - 6.0f) / 2.0f},
        {kDoorsOnLeft | kDoorsStacked, 30.0f - 24.0f - 5.0f, 30.0f},
        {kDoorsOnBottom, 15.0f, 30.0f - 5.0f - 3.0f},
        {kDoorsOnRight | kDrawersStacked, (30.0f - 8.0f - 4.0f) / 2.0f, 30.0f},
        {kDoorsOnRight, (30.0f - 24.0f - 6.0f) / 2.0f, 30.0f},
    };
    for (const auto& c : cases) {
        // The resize overwrites the door sizes, so each case needs its own record.
        CabinetRecord r = Corner(c.flags);
        ResizeDoorsForOrientation(&r);
        EXPECT_FLOAT_EQ(c.width, r.baseDoorWidth) << std::hex << c.flags;
        EXPECT_FLOAT_EQ(c.height, r.baseDoorHeight) << std::hex << c.flags;
    }
    // One row of doors and three stacked drawers make four rows and five rails, leaving 5 to be
    // split into three drawer heights.
    CabinetRecord drawers = Corner(kDoorsOnTop | kDrawersStacked);
    ResizeDrawersForOrientation(&drawers);
    EXPECT_FLOAT_EQ(30.0f, drawers.drawerWidth);
    EXPECT_FLOAT_EQ((30.0f - 20.0f - 5.0f) / 3.0f, drawers.drawerHeight);
}

TEST(CabinetResizes, ACountOfZeroKeepsTheSizeItWouldDivide) {
    CabinetRecord r = Corner(kDoorsOnBottom);
    // Two doors would become 30 / 2 = 15 wide; with none there is nothing to divide by and the old
    // 10 stays.
    r.numOfDoors = 0;
    ResizeDoorsForOrientation(&r);
    EXPECT_FLOAT_EQ(10.0f, r.baseDoorWidth);
    CabinetRecord beside = Corner(kDoorsOnLeft);
    beside.numOfDrawers = 0;
    ResizeDrawersForOrientation(&beside);
    EXPECT_FLOAT_EQ(8.0f, beside.drawerWidth);
    // Beside the doors, the height does not depend on the count, so it still becomes the full 30
    // while the width is kept.
    EXPECT_FLOAT_EQ(30.0f, beside.drawerHeight);
    // Nothing is checked afterwards: the call passes by returning from a null record.
    ResizeDoorsForOrientation(nullptr);
}

TEST(CabinetResizes, AResetSharesTheFrontEightyToTwenty) {
    CabinetRecord r = Corner(kDoorsOnBottom);
    r.baseStyle = 4000;
    r.numOfDrawers = 2;
    // Two rows have three rails, leaving 27: 0.8 of it is 21.6 and 0.2 is 5.4. The two drawers lie
    // in one row, so their count does not divide the height.
    ResetDoorAndDrawerSizes(&r);
    EXPECT_FLOAT_EQ(21.6f, r.baseDoorHeight);
    EXPECT_FLOAT_EQ(5.4f, r.drawerHeight);

    CabinetRecord beside = Corner(kDoorsOnLeft);
    ResetDoorAndDrawerSizes(&beside);
    // 30 less three door stiles, less three drawer stiles: 24.
    EXPECT_FLOAT_EQ(0.8f * 24.0f / 2.0f, beside.baseDoorWidth);
    EXPECT_FLOAT_EQ(0.2f * 24.0f / 3.0f, beside.drawerWidth);
    EXPECT_FLOAT_EQ(30.0f, beside.baseDoorHeight);
}

TEST(CabinetResizes, ShelfStacksAndThinnerRailsGiveTheFrontsTheirSpace) {
    CabinetRecord shelves = Corner(kLeftShelfStack | kRightShelfStack);
    shelves.shelfWidth = 4.0f;
    UpdateShelfStacks(&shelves);
    // 30 less two stacks of 4 is 22; the further 2 matches two stiles of 1.
    EXPECT_FLOAT_EQ(20.0f, shelves.topDoorWidth);

    CabinetRecord rails = Corner(kDoorsOnTop | kDoorsStacked);
    // A positive amount is what the rails lose and the fronts gain. It is added to the present
    // sizes, 20 + 3 * 0.5, and the front is not fitted afresh.
    ApplyStyleSizeChange(&rails, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(21.5f, rails.baseDoorHeight) << "three rails around two stacked doors";
    EXPECT_FLOAT_EQ(5.5f, rails.drawerHeight) << "the drawers give one rail to the doors";
    // This works on the record the first call left, now for the stiles: 10 + 3 * 0.25 and 8 + 2 *
    // 0.25.
    ApplyStyleSizeChange(&rails, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(10.75f, rails.baseDoorWidth);
    EXPECT_FLOAT_EQ(8.5f, rails.drawerWidth);

    EXPECT_FLOAT_EQ(1.0f, MinFloat(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(2.0f, MaxFloat(1.0f, 2.0f));
}

class MirrorCabinetTest : public OutlineTest {
protected:
    PlanObject* Cabinet() {
        PlanObject* cabinet = Outline(ObjectKind::IslandCabinet, true,
                                      {{10, 0, 20}, {70, 0, 20}, {70, 0, 68}, {10, 0, 68}});
        auto* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
        *record = Corner(kDoorsOnBottom | kDrawersStacked);
        // These fields must be set after the whole record is assigned. The outline is 60 long, so
        // a length of 40 shows that the offsets are mirrored within the record's length.
        record->cabLength = 40.0f;
        record->baseDoorOffset = 2.0f;
        record->drawerOffset = 5.0f;
        record->backSplashSides = 0x1 | 0x2;
        record->ctOverLeft = 1.0f;
        record->ctOverRight = 3.0f;
        cabinet->OwnedRecord = record;
        SetObjectSelected(cabinet, kSelectObjects, 0);
        return cabinet;
    }
};

TEST_F(MirrorCabinetTest, AMirrorMovesALeftBacksplashRightWithTheOverhangsAndBlocks) {
    PlanObject* plain = Cabinet();
    PlanObject* cabinet = Cabinet();
    // The plain twin goes through the point mirroring alone and serves as the reference for the
    // cabinet's points below.
    MirrorObjectPoints(plain, 1);
    EXPECT_EQ(cabinet, MirrorCabinet(cabinet, 1, false));
    const auto* r = static_cast<const CabinetRecord*>(cabinet->OwnedRecord);
    EXPECT_EQ(0x1 | 0x4, r->backSplashSides);
    EXPECT_FLOAT_EQ(3.0f, r->ctOverLeft);
    EXPECT_FLOAT_EQ(1.0f, r->ctOverRight);
    // A block's new offset is the length less its width and old offset: 15 for the doors, 25 for
    // the drawers.
    EXPECT_FLOAT_EQ(40.0f - (23.0f + 2.0f), r->baseDoorOffset) << "two doors 10 wide and three stiles";
    EXPECT_FLOAT_EQ(40.0f - (10.0f + 5.0f), r->drawerOffset) << "a stack of drawers 8 wide and two stiles";
    // The object mirrored, its first two points exchanged so that the front stays in front.
    const PathPoint* p = cabinet->FirstPoint;
    const PathPoint* q = plain->FirstPoint;
    EXPECT_FLOAT_EQ(q->Next->X, p->X);
    EXPECT_FLOAT_EQ(q->Next->Y, p->Y);
    EXPECT_FLOAT_EQ(q->X, p->Next->X);
    EXPECT_FLOAT_EQ(q->Next->Next->X, p->Next->Next->X);

    // With true the back two points are exchanged as well as the front two. Coordinates move
    // between the points, which keep their places in the list, so p can be read again.
    SwapCabinetFrontPoints(cabinet, true);
    EXPECT_FLOAT_EQ(q->X, p->X);
    EXPECT_FLOAT_EQ(q->Next->Next->Next->X, p->Next->Next->X);
    PlanObject* bare = Outline(ObjectKind::IslandCabinet, true, {{0, 0, 0}});
    EXPECT_EQ(bare, MirrorCabinet(bare, 0, false));
    EXPECT_EQ(nullptr, MirrorCabinet(nullptr, 0, true));
}

} // namespace
