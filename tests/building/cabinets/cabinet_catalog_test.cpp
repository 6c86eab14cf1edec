// New cabinet definitions from the library's CabinetCat.ini: the defaults of each unit system
// when the catalog is missing, values the catalog gives or leaves out, the adjustments of the
// outdoor and appliance styles and the derived layout of fronts and pulls.
#include <gtest/gtest.h>

#include <string>

#include "building/cabinets/cabinet_catalog.h"
#include "core/records/cabinet_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// Writes small catalogs into a temporary folder, points the application's shared data folder at it
// and checks the cabinet records that come back. A test writes its catalog text first, or none to
// get the defaults, then reads definitions through the fixture's helper, which keeps the records
// until TearDown frees them. The design's unit system is imperial unless a test changes it before
// a read. Expected sizes are written as sums of the parts they are derived from, so a failing sum
// points to the part that moved.
class CabinetCatalogTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        folder_ = MakeTempFolder("cabcat");
        // The application gets a pointer into this string's own buffer, so folder_ must not be
        // reassigned or resized while a test runs.
        g_App.sharedDataFolder = &folder_[0];
        doc_.settings->UnitSystem = kUnitSystemImperial;
    }
    void TearDown() override {
        for (CabinetRecord* record : records_) {
            FreeCabinetRecord(record);
        }
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }
    void WriteCatalog(const std::string& text) { ASSERT_TRUE(WriteFileBytes(folder_ + "\\CabinetCat.ini", text)); }
    // The record is kept for TearDown, and the returned reference stays valid across later reads
    // because growing the vector moves pointers and not records. A null result is reported as a
    // failure and replaced by the zeroed record, so the test can go on without dereferencing null.
    const CabinetRecord& Read(int32_t baseStyle, int16_t style = 0, bool outdoor = false) {
        CabinetRecord* record = ReadCabinetDefinition(baseStyle, style, outdoor);
        EXPECT_NE(nullptr, record);
        records_.push_back(record);
        return record ? *record : empty_;
    }

    std::string folder_;
    std::vector<CabinetRecord*> records_;
    CabinetRecord empty_ = {};
};

TEST_F(CabinetCatalogTest, WithoutACatalogABaseCabinetTakesTheDefaultsOfTheDesignsUnits) {
    const CabinetRecord& inches = Read(4000);
    EXPECT_FLOAT_EQ(30.0f, inches.cabLength);
    EXPECT_FLOAT_EQ(35.0f, inches.cabHeight);
    EXPECT_FLOAT_EQ(24.0f, inches.cabDepth);
    EXPECT_FLOAT_EQ(4.0f, inches.toeKickHeight);
    EXPECT_EQ(2, inches.numOfDoors);
    EXPECT_FLOAT_EQ(22.0f, inches.baseDoorHeight);
    EXPECT_EQ(2, inches.numOfDrawers);
    EXPECT_EQ(1, inches.backSplashSides);
    EXPECT_EQ(kSlabDoorKind, inches.doorKind);
    EXPECT_EQ(14300, inches.doorStyle);
    EXPECT_EQ(14300, inches.topDoorStyle);
    EXPECT_EQ(0, inches.baseStyle) << "the caller sets the styles";
    EXPECT_EQ(0, inches.subStyle);

    // The unit system is looked up at the read, so changing it here is enough to get the metric
    // defaults.
    doc_.settings->UnitSystem = kUnitSystemMetric;
    const CabinetRecord& metric = Read(4000);
    // Records hold inches in a metric design too: 75 cm is stored as about 29.53, hence the factor
    // 2.54 before comparing.
    EXPECT_NEAR(75.0f, metric.cabLength * 2.54f, 0.001f);
    EXPECT_NEAR(90.0f, metric.cabHeight * 2.54f, 0.001f);
    EXPECT_NEAR(60.0f, metric.cabDepth * 2.54f, 0.001f);
    EXPECT_NEAR(5.0f, metric.styleHeight * 2.54f, 0.001f);
}

TEST_F(CabinetCatalogTest, AFullCabinetsTopDoorsStartAboveTheCounterAndTheWallCabinetsRail) {
    const CabinetRecord& full = Read(4002);
    // The sum is 55.05 inches; with a height of 27.9 the top doors end at 82.95.
    EXPECT_FLOAT_EQ(35.0f + 18.0f + 1.0f + 1.0f + 0.05f, full.topDoorElev);
    EXPECT_FLOAT_EQ(27.9f, full.topDoorHeight);
    EXPECT_EQ(2, full.numOfTopDoors);
    // The whole free width of the front, each pull at the centre of the first panel.
    EXPECT_FLOAT_EQ(27.0f, full.baseDoorWidth);
    EXPECT_FLOAT_EQ(27.0f, full.drawerWidth);
    EXPECT_FLOAT_EQ(27.0f, full.topDoorWidth);
    // The drawers start at 28.05 and are 5.85 high, so they end at 33.9, just under an inch below
    // the 35-inch counter height.
    EXPECT_FLOAT_EQ(2.0f + 4.0f + 22.0f + 0.05f, full.drawerElev);
    EXPECT_FLOAT_EQ(35.0f - 4.0f - 3.0f - 22.0f - 0.15f, full.drawerHeight);
    // A pull position packs two distances in sixteenths of an inch, the horizontal one in the
    // upper 16 bits. Two doors share the 27 inches, so the first one's centre is at 13.5 / 2 =
    // 6.75 across and 22 / 2 = 11 up.
    EXPECT_EQ((uint32_t)(108 << 16 | 176), full.doorHardwarePos);  // 6.75 and 11 inches
    // Here 216 sixteenths are 13.5 inches, half of the whole 27. Half of 27.9 is 13.95 inches or
    // 223.2 sixteenths, stored as 223.
    EXPECT_EQ((uint32_t)(216 << 16 | 223), full.topDoorHardwarePos);
    EXPECT_EQ(0x2u, full.layoutFlags);
    EXPECT_EQ(2, full.numOfShelves);
    EXPECT_FLOAT_EQ(4.0f, full.shelfWidth);
    EXPECT_FLOAT_EQ(10.0f, full.openingWidth);
}

TEST_F(CabinetCatalogTest, CatalogValuesReplaceTheDefaultsAndMissingOnesDoNot) {
    // The keys cover the different forms a value can take: a number, the missing-value word,
    // nothing, a fraction for a count, a count far too large and plain text. The second section
    // checks that its length of 40 does not reach the base cabinet.
    WriteCatalog("[BASECAB]\r\ncabLength=36\r\ncabHeight=DONE\r\ncabDepth=\r\nnumOfDoors=2.9\r\n"
                 "numOfDrawers=30000\r\nctOver=deep\r\ntoeKickHeight=3.5\r\n"
                 "[FULLCAB]\r\ncabLength=40\r\n");
    const CabinetRecord& base = Read(4000);
    EXPECT_FLOAT_EQ(36.0f, base.cabLength);
    EXPECT_FLOAT_EQ(35.0f, base.cabHeight) << "\"DONE\" is a missing value";
    EXPECT_FLOAT_EQ(24.0f, base.cabDepth) << "so is an empty one";
    EXPECT_EQ(2, base.numOfDoors) << "a count is truncated";
    EXPECT_EQ(20, base.numOfDrawers) << "and kept within what the cabinet window offers";
    EXPECT_FLOAT_EQ(0.0f, base.ctOver) << "text that is no number reads as 0";
    EXPECT_FLOAT_EQ(3.5f, base.toeKickHeight);
    // A catalog change shows in the next read.
    WriteCatalog("[BASECAB]\r\ncabLength=33\r\nnumOfDoors=-3\r\n");
    EXPECT_FLOAT_EQ(33.0f, Read(4000).cabLength);
    // Counts are limited at the lower end as well: -3 becomes 0, as 30000 became 20 above.
    EXPECT_EQ(0, Read(4000).numOfDoors);
    // Side shelves only for a cabinet longer than 4 inches.
    WriteCatalog("[BASECAB]\r\ncabLength=4\r\n[FULLCAB]\r\ncabLength=4.5\r\n");
    EXPECT_FLOAT_EQ(0.0f, Read(4000).shelfWidth);
    EXPECT_FLOAT_EQ(4.0f, Read(4002).shelfWidth);
}

TEST_F(CabinetCatalogTest, EachStyleReadsItsOwnSection) {
    // The lengths differ from section to section and from the usual default of 30, so a wrong
    // length tells which section was read by mistake.
    WriteCatalog("[TOPCAB]\r\ncabLength=31\r\n[MICROWAVE]\r\ncabLength=25\r\n[ISLANDCAB]\r\ncabLength=50\r\n"
                 "[SINGLEOVEN]\r\ncabLength=32\r\n[DOUBLEOVEN]\r\ncabLength=33\r\n[BOOKSHELF]\r\ncabLength=34\r\n"
                 "[FRIGCAB]\r\ncabLength=37\r\n[CORNERCAB]\r\ncabLength=26\r\n");
    // The base style alone does not decide the section: 4001 reads [TOPCAB] with style 0 but
    // [MICROWAVE] with 4009. Both island bases, 4004 and 4018, share one section.
    const struct {
        int32_t base;
        int16_t style;
        float length;
    } cases[] = {{4001, 0, 31}, {4001, 4009, 25}, {4004, 0, 50}, {4018, 4018, 50}, {4006, 4006, 33},
                 {4007, 4007, 32}, {4019, 0, 34}, {4005, 4015, 37}, {4003, 0, 26}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.length, Read(c.base, c.style).cabLength) << c.base << " " << c.style;
    }
    // A style without a section gets the initial values and the derived layout only.
    const CabinetRecord& other = Read(4013);
    EXPECT_FLOAT_EQ(0.0f, other.cabLength);
    EXPECT_FLOAT_EQ(10.0f, other.openingWidth);
    EXPECT_FLOAT_EQ(0.0f, other.shelfWidth) << "no shelf width for a cabinet 4 inches long or less";
}

TEST_F(CabinetCatalogTest, StylesAdjustTheirSection) {
    const CabinetRecord& island = Read(4004, 4004);
    // The overhang at the back depends on the second argument: with the same base, 4004 gives 5
    // inches and 4018 gives none.
    EXPECT_FLOAT_EQ(5.0f, island.ctOverBack);
    EXPECT_FLOAT_EQ(0.0f, Read(4004, 4018).ctOverBack);

    const CabinetRecord& fridge = Read(4005);
    // This makes 16 inches. Starting at 67, the doors end at 83, an inch below the cabinet's 84.
    EXPECT_FLOAT_EQ(84.0f - 66.0f - 2.0f, fridge.baseDoorHeight);
    EXPECT_FLOAT_EQ(67.0f, fridge.baseDoorElev);

    const CabinetRecord& oven = Read(4006, 4006);
    // The toe kick of 4, the doors of 14 and two rails of 1 put the oven at 20. Its 51 inches and
    // one more rail put the top doors at 72, and their 11 inches end at 83.
    EXPECT_FLOAT_EQ(4.0f + 14.0f + 2.0f, oven.applianceElev);
    EXPECT_FLOAT_EQ(20.0f + 51.0f + 1.0f, oven.topDoorElev);
    EXPECT_FLOAT_EQ(84.0f - (20.0f + 51.0f + 2.0f), oven.topDoorHeight);
    const CabinetRecord& single = Read(4007, 4007);
    EXPECT_FLOAT_EQ(4.0f + 26.0f + 2.0f, single.applianceElev);
    EXPECT_FLOAT_EQ(32.0f + 28.0f + 1.0f, single.topDoorElev);

    const CabinetRecord& shelf = Read(4019);
    EXPECT_EQ(0x2302u, shelf.layoutFlags);
    EXPECT_EQ(0, shelf.backSplashSides);
    EXPECT_FLOAT_EQ(30.0f, shelf.baseDoorWidth) << "stacked doors keep their catalog width";

    const CabinetRecord& burner = Read(4000, 4033);
    // The burner style replaces the base cabinet's own default length of 30, although both read
    // with base 4000.
    EXPECT_FLOAT_EQ(14.0f, burner.cabLength);
    EXPECT_EQ(1, burner.numOfDoors);
    EXPECT_FLOAT_EQ(0.0f, burner.toeKickHeight);
    EXPECT_FLOAT_EQ(4.0f, burner.barOver);
    EXPECT_FLOAT_EQ(3.0f, burner.baseDoorElev);
    EXPECT_FLOAT_EQ(18.0f, Read(4000, 4039).cabLength);
}

TEST_F(CabinetCatalogTest, TheThreeDrawerCabinetKeepsItsDrawersAndGetsTheOutdoorPull) {
    const CabinetRecord& drawers = Read(4000, 4035);
    EXPECT_FLOAT_EQ(7.0f, drawers.drawerElev);
    EXPECT_FLOAT_EQ(8.0f, drawers.drawerHeight);
    EXPECT_FLOAT_EQ(16.0f, drawers.drawerWidth);
    EXPECT_EQ(0, drawers.numOfDoors);
    EXPECT_EQ(3, drawers.numOfDrawers);
    EXPECT_EQ(0x1802u, drawers.layoutFlags);
    // The pull sits at the centre of a drawer 16 wide and 8 high: 128 sixteenths are 8 inches
    // across, 64 are 4 inches up.
    EXPECT_EQ((uint32_t)(128 << 16 | 64), drawers.drawerHardwarePos);
    ASSERT_NE(nullptr, drawers.drawerHardware) << "the pull's group, even from a file that cannot be read";
    EXPECT_EQ(kDrawerHardwareCode, drawers.drawerHardware->Subkind);
    EXPECT_EQ(nullptr, drawers.doorHardware);
}

TEST_F(CabinetCatalogTest, OutdoorBaseAndCornerCabinetsGetNoDoorStyleAndAnOutdoorTop) {
    const CabinetRecord& base = Read(4000, 0, true);
    // The outdoor flag is what clears the style here; the same base read indoors gets 14300.
    EXPECT_EQ(0, base.doorStyle);
    EXPECT_EQ(0, base.topDoorStyle);
    EXPECT_FLOAT_EQ(2.0f, base.ctHeight);
    EXPECT_FLOAT_EQ(3.0f, base.baseDoorElev);
    const CabinetRecord& corner = Read(4003, 4040, true);
    EXPECT_EQ(0, corner.doorStyle);
    EXPECT_FLOAT_EQ(4.0f, corner.ctOverLeft);
    EXPECT_FLOAT_EQ(4.0f, corner.barOverRight);
    EXPECT_FLOAT_EQ(0.0f, corner.toeKickHeight);
    // The same base without the style and the outdoor flag keeps a flush top, so the 4 inches
    // above come from those arguments.
    EXPECT_FLOAT_EQ(0.0f, Read(4003).ctOverLeft);
}

TEST_F(CabinetCatalogTest, NothingIsReadWithoutALibraryFolderOrDesignSettings) {
    g_App.sharedDataFolder = nullptr;
    // The function is called directly because the fixture's Read counts a null record as a
    // failure.
    EXPECT_EQ(nullptr, ReadCabinetDefinition(4000, 0, false));
    // The folder is put back before the document is taken away, so the second null can come only
    // from the missing design.
    g_App.sharedDataFolder = &folder_[0];
    g_App.currentDocument = nullptr;
    EXPECT_EQ(nullptr, ReadCabinetDefinition(4000, 0, false));
}

} // namespace
