// Cabinet records brought into range: runaway sizes, the frame and toe kick fitted into the
// height, the minimums of the appliance styles, the oven and refrigerator boxes and pulls kept on
// their fronts; and the door and drawer blocks fitted around each other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "building/cabinets/cabinet_dimensions.h"
#include "building/cabinets/cabinet_front_fitting.h"
#include "core/records/cabinet_record.h"

namespace {

// A 30-inch base cabinet 35 high: two doors below two drawers side by side, rails and stiles 1,
// a toe kick of 4.
CabinetRecord BaseCabinet() {
    // Fields not set below stay zero, baseDoorElev among them, and tests rely on that for values
    // the code has to derive.
    CabinetRecord r = {};
    r.baseStyle = 4000;
    r.cabLength = 30.0f;
    r.cabHeight = 35.0f;
    r.cabDepth = 24.0f;
    r.toeKickHeight = 4.0f;
    r.styleHeight = r.styleWidth = 1.0f;
    r.numOfDoors = 2;
    r.numOfDrawers = 2;
    // Two doors and three stiles of 1 fill the length: 30 - 3 = 27, or 13.5 a door. The drawers
    // use the same width.
    r.baseDoorWidth = 13.5f;
    r.baseDoorHeight = 22.0f;
    r.drawerWidth = 13.5f;
    r.drawerHeight = 5.85f;
    // The drawers start above the toe kick of 4, two rails of 1, the doors' 22 and a gap of 0.05,
    // which gives 28.05.
    r.drawerElev = 28.05f;
    r.openingWidth = 10.0f;
    r.layoutFlags = kDoorsOnBottom;
    return r;
}

TEST(CabinetDimensions, RunawayAndUnsetFrontSizesStartAgainFromZero) {
    CabinetRecord r = BaseCabinet();
    r.layoutFlags = 0;  // nothing refitted
    // NaN fails ordinary range comparisons, so it is tested apart from the sizes that are merely
    // too large or too negative.
    r.baseDoorWidth = std::numeric_limits<float>::quiet_NaN();
    r.baseDoorHeight = 40000.0f;
    r.drawerWidth = -32001.0f;
    // This is the limit itself, which is still accepted, while 40000 and -32001 lie beyond it and
    // are reset.
    r.drawerHeight = 32000.0f;
    ClampCabinetDimensions(&r);
    EXPECT_EQ(0.0f, r.baseDoorWidth);
    EXPECT_EQ(0.0f, r.baseDoorHeight);
    EXPECT_EQ(0.0f, r.drawerWidth);
    EXPECT_EQ(32000.0f, r.drawerHeight);
}

TEST(CabinetDimensions, TheToeKickAndRailsGiveWayToTheFronts) {
    CabinetRecord kept = BaseCabinet();
    kept.cabHeight = 34.5f;
    kept.styleHeight = 1.5f;
    ClampCabinetDimensions(&kept);
    EXPECT_FLOAT_EQ(4.0f, kept.toeKickHeight);
    EXPECT_FLOAT_EQ(2.0f, kept.toeKickDepth);
    // The box is what stands on the toe kick: 34.5 - 4 = 30.5, starting at 4.
    EXPECT_FLOAT_EQ(30.5f, kept.boxHeight);
    EXPECT_FLOAT_EQ(4.0f, kept.boxElev);

    CabinetRecord tall = BaseCabinet();
    tall.cabHeight = 34.5f;
    tall.styleHeight = 12.0f;
    ClampCabinetDimensions(&tall);
    EXPECT_FLOAT_EQ(0.0f, tall.toeKickHeight);
    // Three rails of 12 would need 36 of the 34.5 inches. The toe kick goes to zero, and the rails
    // shrink to about 8.83 so that three of them leave 8 inches for the fronts.
    EXPECT_FLOAT_EQ((34.5f - 8.0f) / 3.0f, tall.styleHeight);

    CabinetRecord narrow = BaseCabinet();
    narrow.cabLength = 10.0f;
    narrow.styleWidth = 3.0f;
    ClampCabinetDimensions(&narrow);
    // Three stiles of 3 would take 9 of the 10 inches. At 4/3 each they take 4 and leave 6.
    EXPECT_FLOAT_EQ(4.0f / 3.0f, narrow.styleWidth);
}

TEST(CabinetDimensions, StylesAreRaisedToTheirMinimums) {
    CabinetRecord wedge = BaseCabinet();
    wedge.baseStyle = 4003;
    wedge.subStyle = 4040;
    wedge.cabLength = 50.0f;
    ClampCabinetDimensions(&wedge);
    // This style's length is brought down, from 50 to about 9.36, so the adjustment is not merely
    // a lower limit.
    EXPECT_NEAR(9.364f, wedge.cabLength, 0.0005f);

    CabinetRecord oven = BaseCabinet();
    oven.baseStyle = 4006;
    oven.styleHeight = 1.5f;
    oven.applianceElev = 20.0f;
    ClampCabinetDimensions(&oven);
    // The height grows from 35 to 79, and the box follows from the new height: 79 less the toe
    // kick of 4 is 75. The box must therefore be worked out after the minimum is applied.
    EXPECT_FLOAT_EQ(79.0f, oven.cabHeight);
    EXPECT_FLOAT_EQ(75.0f, oven.boxHeight);
    EXPECT_FLOAT_EQ(4.0f, oven.boxElev);

    CabinetRecord fridge = BaseCabinet();
    fridge.baseStyle = 4005;
    fridge.cabHeight = 84.0f;
    fridge.applianceElev = 12.0f;
    ClampCabinetDimensions(&fridge);
    EXPECT_FLOAT_EQ(36.0f, fridge.cabLength);
    EXPECT_FLOAT_EQ(84.0f, fridge.boxHeight) << "a refrigerator's box stands on the floor";
    EXPECT_FLOAT_EQ(0.0f, fridge.boxElev);
    EXPECT_FLOAT_EQ(0.0f, fridge.applianceElev);
    // With the appliance moved down to the floor and a rail of 1, the doors at 67 leave a space 66
    // inches high.
    EXPECT_FLOAT_EQ(67.0f, fridge.baseDoorElev) << "its doors start a rail above its space";

    CabinetRecord dishwasher = BaseCabinet();
    dishwasher.subStyle = 4017;
    dishwasher.cabHeight = 34.0f;
    ClampCabinetDimensions(&dishwasher);
    EXPECT_FLOAT_EQ(32.0f, dishwasher.cabLength);
    // Of the 34 inches, 32 are reserved, so the toe kick drops from 4 to 2 and its depth to half
    // of that.
    EXPECT_FLOAT_EQ(2.0f, dishwasher.toeKickHeight) << "32 inches kept above the toe kick";
    EXPECT_FLOAT_EQ(1.0f, dishwasher.toeKickDepth);

    CabinetRecord wall = {};
    wall.baseStyle = 4001;
    wall.cabLength = 3.0f;
    ClampCabinetDimensions(&wall);
    EXPECT_FLOAT_EQ(5.0f, wall.cabLength);
    // The height was left at zero, so the 5-inch minimum also covers a size that was never set.
    EXPECT_FLOAT_EQ(5.0f, wall.topCabHeight);
    // The counterpart to the wall cabinet: a base cabinet of the same 3 inches keeps its length.
    // The layout bits are cleared so that front fitting plays no part.
    CabinetRecord shortBase = BaseCabinet();
    shortBase.cabLength = 3.0f;
    shortBase.layoutFlags = 0;
    ClampCabinetDimensions(&shortBase);
    EXPECT_FLOAT_EQ(3.0f, shortBase.cabLength);
}

TEST(CabinetDimensions, APullIsKeptOnItsFront) {
    CabinetRecord r = BaseCabinet();
    r.layoutFlags = 0;
    // In sixteenths the door is 240 wide and 352 high, so the horizontal 300 is cut to 240 while
    // the vertical 100 stays.
    r.baseDoorWidth = 15.0f;
    r.doorHardwarePos = 300u << 16 | 100u;
    r.drawerHardwarePos = 100u << 16 | 100u;
    ClampCabinetDimensions(&r);
    EXPECT_EQ(240u << 16 | 100u, r.doorHardwarePos);
    // The drawer's 5.85 inches are 93.6 sixteenths, and the fraction is dropped so the pull cannot
    // end up past the edge.
    EXPECT_EQ(100u << 16 | 93u, r.drawerHardwarePos) << "5.85 inches high: 93 sixteenths";
}

TEST(CabinetFrontFitting, WithoutPlacementBitsNothingIsFitted) {
    CabinetRecord r = BaseCabinet();
    r.layoutFlags = kDoorsStacked;
    // Comparing the whole record byte by byte catches a change to a field the test does not name.
    const CabinetRecord before = r;
    LayoutCabinetFronts(&r);
    EXPECT_EQ(0, memcmp(&before, &r, sizeof r));
}

TEST(CabinetFrontFitting, DoorsOnTheBottomStartARailAboveTheToeKick) {
    CabinetRecord r = BaseCabinet();
    r.baseDoorElev = 0.0f;
    LayoutCabinetFronts(&r);
    // The toe kick of 4 and a rail of 1 give 5. The doors then end at 27, and a rail above them
    // reaches 28, just under the drawers at 28.05, so nothing has to shrink.
    EXPECT_FLOAT_EQ(5.0f, r.baseDoorElev);
    EXPECT_FLOAT_EQ(22.0f, r.baseDoorHeight) << "the doors fit below the drawers as they are";
    EXPECT_FLOAT_EQ(5.85f, r.drawerHeight);
    EXPECT_FLOAT_EQ(28.05f, r.drawerElev);
    EXPECT_FLOAT_EQ(13.5f, r.baseDoorWidth);

    // Without drawers a door block too tall is cut below the top rail.
    CabinetRecord doors = BaseCabinet();
    doors.numOfDrawers = 0;
    doors.baseDoorHeight = 40.0f;
    LayoutCabinetFronts(&doors);
    // Starting at 5, doors of 28 end at 33, clear of the rail under the 35-inch top.
    EXPECT_FLOAT_EQ(28.0f, doors.baseDoorHeight);
}

TEST(CabinetFrontFitting, ADoorBlockBesideTheDrawersIsCutToWhatIsLeft) {
    CabinetRecord r = BaseCabinet();
    r.layoutFlags = kDoorsOnLeft;
    r.numOfDrawers = 1;
    r.drawerWidth = 10.0f;
    r.baseDoorWidth = 40.0f;
    LayoutCabinetFronts(&r);
    // Doors first: the drawer with its 2 stiles and the doors' other 2 stiles leave 30 - 14.
    EXPECT_FLOAT_EQ(8.0f, r.baseDoorWidth);

    // Both blocks now ask for more than the cabinet's 30 inches, so nothing is left beside the
    // drawer. The block falls back to its minimum of 4 inches, 2 for each door.
    CabinetRecord squeezed = r;
    squeezed.baseDoorWidth = 40.0f;
    squeezed.drawerWidth = 40.0f;
    LayoutCabinetDoors(&squeezed);
    EXPECT_FLOAT_EQ(2.0f, squeezed.baseDoorWidth) << "never below 4 inches for the block";
}

TEST(CabinetFrontFitting, FrontsNeverGoBelowOneInchNorNegative) {
    CabinetRecord r = BaseCabinet();
    // A toe kick of 4 and three rails of 1 need more than these 6 inches, so the computed door
    // height would be negative without the lower limit.
    r.cabHeight = 6.0f;
    r.numOfDrawers = 0;
    LayoutCabinetDoors(&r);
    EXPECT_FLOAT_EQ(1.0f, r.baseDoorHeight);
}

TEST(CabinetFrontFitting, OvenDoorsStayBelowTheOvenAndBurnersKeepFiveInchesFree) {
    CabinetRecord oven = BaseCabinet();
    oven.baseStyle = 4006;
    oven.applianceElev = 20.0f;
    oven.baseDoorHeight = 30.0f;
    LayoutCabinetDoors(&oven);
    // The oven's start at 20, less two rails of 1 and the toe kick of 4, leaves 14 of the 30
    // inches asked for.
    EXPECT_FLOAT_EQ(20.0f - 2.0f - 4.0f, oven.baseDoorHeight);

    CabinetRecord burner = BaseCabinet();
    burner.subStyle = 4033;
    burner.numOfDrawers = 0;
    burner.baseDoorHeight = 40.0f;
    LayoutCabinetDoors(&burner);
    // Without drawers an ordinary base cabinet of this size would allow 28; the burner's 5 free
    // inches bring that to 23.
    EXPECT_FLOAT_EQ(28.0f - 5.0f, burner.baseDoorHeight);
}

TEST(CabinetFrontFitting, ACountOfZeroFitsNothingAndDividesNothing) {
    CabinetRecord r = BaseCabinet();
    r.numOfDoors = 0;
    r.numOfDrawers = 0;
    const CabinetRecord before = r;
    LayoutCabinetFronts(&r);
    EXPECT_EQ(0, memcmp(&before, &r, sizeof r));
    ClampCabinetDimensions(&r);
    // Dividing a width or height by a count of zero would leave infinity or NaN in the record,
    // which this check would catch.
    EXPECT_TRUE(std::isfinite(r.baseDoorWidth) && std::isfinite(r.drawerHeight));
}

} // namespace
