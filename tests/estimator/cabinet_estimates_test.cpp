// Cabinets counted by type and size, the group calculator's branches, symbols by code and wall
// accessories.
#include <gtest/gtest.h>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "estimator/calculators.h"
#include "estimator/estimate_records.h"
#include "estimator_fixture.h"
#include "example_designs/object_builder.h"

namespace {

// Shared by the tests below. Expected lines are built with the same Length() text that
// descriptions use, and compared with what Lines() returns for an estimate group's number.
class CabinetEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        // The base set-up goes first, since the shared content is installed on top of what it
        // prepares.
        CalculatorTest::SetUp();
        InstallSharedContent();
    }
    // The size ending of a cabinet's description. Sizes are part of the text, so two cabinets
    // share a line just when their sizes agree too.
    std::string Sizes(float w, float h, float d) {
        return " - W:" + Length(w) + ", H:" + Length(h) + ", D:" + Length(d);
    }
    void EstimateFloor(int number) {
        // Goes over the floor's own list and not into groups. Objects of other kinds are passed
        // over, so a wall cabinet has to be handed to its calculator directly.
        for (PlanObject* obj = StandardFloor(number)->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group) {
                EstimateCabinets(obj, doc_.settings);
            } else if (obj->Kind == ObjectKind::IslandCabinet) {
                EstimateBuiltInCabinets(obj, doc_.settings);
            }
        }
    }
};

// A cabinet with different sizes for its lower and upper part. The base is 34.5 high and the
// worktop adds 1.5, so base lines read 36 high and 24 deep, while top lines read 30 high and 12
// deep.
CabinetHeader Designer(int32_t type, int16_t appliance) {
    return DesignerCabinet(type, 24, 34.5f, 24, 30, 12, 1.5f, appliance);
}

TEST_F(CabinetEstimatesTest, DesignerCabinetsByTypeAndAppliance) {
    struct Case {
        int32_t type;
        int16_t appliance;
        const char* text;        // null: no line
        bool top;                // sized as a top cabinet
    };
    // The appliance changes the name just for types that can hold it: 4017 adds a dishwasher to a
    // base cabinet but leaves a top cabinet's name plain. Types 4019 and 3999 must give no line.
    const Case cases[] = {
        {4000, 4010, "Base Cabinet w/Oven", false},
        {4000, 4011, "Base Cabinet w/Range", false},
        {4000, 4017, "Base Cabinet w/Dishwasher", false},
        {4000, 4008, "Base Cabinet w/Oven and Range", false},
        {4000, 0, "Base Cabinet", false},
        {4001, 4009, "Top Cabinet w/Microwave", true},
        {4001, 4017, "Top Cabinet", true},
        {4003, 0, "Corner Cabinet", false},
        {4004, 4012, "Island Cabinet w/Range", false},
        {4004, 0, "Island Cabinet", false},
        {4005, 4015, "Stacked Refrigerator Cabinet", false},
        {4005, 0, "Side by Side Refrigerator Cabinet", false},
        {4006, 4006, "Double Oven Cabinet", false},
        {4007, 0, "Single Oven Cabinet", false},
        {4019, 0, nullptr, false},
        {3999, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        // Fresh schedules for each case; otherwise the lines of earlier cases would stand beside
        // the single line expected here.
        BuildEstimateSchedules();
        EstimateCabinets(AddDesignerCabinet(StandardFloor(1), Designer(c.type, c.appliance)), doc_.settings);
        if (!c.text) {
            // A type without a line leaves no item to look at, so the checks on the item are
            // skipped.
            EXPECT_TRUE(Lines(20202).empty()) << c.type;
            continue;
        }
        // Top cabinets are sized from the upper part and the rest from the lower one, both taken
        // from the same header.
        const std::string sizes = c.top ? Sizes(24, 30, 12) : Sizes(24, 36, 24);
        // The extra brackets keep the commas of the initialiser from being read as separate macro
        // arguments.
        EXPECT_EQ((std::vector<EstimateLine>{{c.text + sizes, 1}}), Lines(20202)) << c.type << " " << c.appliance;
        const EstimateItem* item = FindEstimateGroup(20202)->firstItem;
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(7900, item->toolCode);
        // The second sentence of the description marks a designer cabinet; a built-in one has just
        // the first, as the next test but one checks.
        EXPECT_STREQ("W = Width, H = Height, D = Depth. Cabinets created in Joinvell Zapkit", item->description);
    }
}

TEST_F(CabinetEstimatesTest, EqualCabinetsShareTheirLinesAndACombinedOneCountsBothParts) {
    for (int i = 0; i < 2; i++) {
        // Type 4002 is base and top in one and adds a line for each. Two rounds of two cabinets
        // thus give six counted pieces: two with a dishwasher, two plain bases and two tops.
        AddDesignerCabinet(StandardFloor(1), Designer(4000, 4017));
        AddDesignerCabinet(StandardFloor(1), Designer(4002, 0));
    }
    EstimateFloor(1);
    // Lines stand in the order in which they first came up; the second round raises their counts
    // and adds no lines.
    EXPECT_EQ((std::vector<EstimateLine>{{"Base Cabinet w/Dishwasher" + Sizes(24, 36, 24), 2},
                                          {"Base Cabinet" + Sizes(24, 36, 24), 2},
                                          {"Top Cabinet" + Sizes(24, 30, 12), 2}}),
              Lines(20202));
}

TEST_F(CabinetEstimatesTest, BuiltInCabinetsOnWallsAndIslandsIndoorsAndOut) {
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {240, 0}}, WallSpec{});
    CabinetSpec spec;
    // The schedules are not rebuilt between these types, so their lines gather and are compared
    // together afterwards.
    for (int16_t type : {4002, 4004, 4019, 4005}) {
        spec.type = type;
        EstimateBuiltInCabinets(AddWallCabinet(wall, 0, spec), doc_.settings);
    }
    EXPECT_EQ((std::vector<EstimateLine>{{"Base Cabinet" + Sizes(24, 36, 24), 1},
                                          {"Top Cabinet" + Sizes(24, 30, 12), 1},
                                          {"Bookshelf" + Sizes(24, 36, 24), 1},
                                          {"Side by Side Refrigerator Cabinet" + Sizes(24, 36, 24), 1}}),
              Lines(20202));
    EXPECT_STREQ("W = Width, H = Height, D = Depth.", FindEstimateGroup(20202)->firstItem->description);

    struct Case {
        bool outdoor;
        int16_t type;
        int16_t appliance;
        const char* text;
    };
    // Outdoors the appliance picks the whole name, and a code without an outdoor name falls back
    // to the plain cabinet: 4012 is a range indoors but adds nothing outdoors. Type 4019, a
    // bookshelf on a wall, is an island cabinet here. The \xB0 is the degree sign in a single
    // byte, and the space after it ends the escape.
    const Case cases[] = {
        {true, 4000, 4031, "Outdoor Kitchen Cabinet w/2 Burner Gas Grill"},
        {true, 4000, 4032, "Outdoor Kitchen Cabinet w/4 Burner Gas Grill"},
        {true, 4000, 4033, "Outdoor Kitchen Cabinet w/Side Burner"},
        {true, 4000, 4034, "Outdoor Kitchen Cabinet w/Refrigerator"},
        {true, 4000, 4035, "Outdoor Kitchen Three Drawer Cabinet"},
        {true, 4000, 4036, "Outdoor Kitchen Cabinet w/Ice Chest"},
        {true, 4000, 4037, "Outdoor Kitchen Cabinet w/Buffet"},
        {true, 4000, 4038, "Outdoor Kitchen Cabinet w/Trash Bin"},
        {true, 4000, 4039, "Outdoor Kitchen Cabinet w/Sink"},
        {true, 4003, 4040, "Outdoor Kitchen 45\xB0 Corner Cabinet"},
        {true, 4003, 0, "Outdoor Kitchen Corner Cabinet"},
        {true, 4004, 4012, "Outdoor Kitchen Cabinet"},
        {false, 4004, 4012, "Island Cabinet w/Range"},
        {false, 4019, 0, "Island Cabinet"},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        // The same spec serves each round, so the three fields that vary are set anew each time,
        // and outdoor returns to false for the last two cases.
        spec.type = c.type;
        spec.appliance = c.appliance;
        spec.outdoor = c.outdoor;
        // The object goes straight to the calculator, so the islands of earlier rounds, which are
        // still on the floor, are not counted again.
        EstimateBuiltInCabinets(AddIslandCabinet(StandardFloor(2), 0, 0, spec), doc_.settings);
        EXPECT_EQ((std::vector<EstimateLine>{{c.text + Sizes(24, 36, 24), 1}}), Lines(20202)) << c.appliance;
    }
}

TEST_F(CabinetEstimatesTest, GroupsGoToTheirOwnEstimates) {
    // A fireplace, an empty inner group and a cabinet group without its record add nothing.
    AddNamedGroup(StandardFloor(1), "Hearth", ObjectKind::LibraryObject, 111);
    // The inner group has no members, so there is nothing to name or count.
    AddNamedGroup(StandardFloor(1), "Empty", ObjectKind::Group);
    // Marked as a cabinet group but made without a record. The calculator has to notice that
    // before it reads sizes.
    AddPlainObject(StandardFloor(1), ObjectKind::Group, {}, false)->Subkind = kSubkindCabinetGroup;
    // A group whose first member is a group looks at the member after it.
    PlanObject* nested = AddNamedGroup(StandardFloor(1), "Garden Bench", ObjectKind::Group);
    // Made outside any list, then given its parent and layer by hand, so that it can be placed as
    // a later member of the group.
    PlanObject* bench = AddPlainObject(nullptr, ObjectKind::LibraryObject, {{0, 0}, {10, 10}}, true);
    bench->Parent = nested;
    bench->Layer = nested->Layer;
    // Added at the end, behind the inner group. Without it this group would be like the one named
    // Empty above and would add no line.
    AppendObjectToList(&nested->FirstChild, bench);
    // An imported mesh is counted with the other made objects but has a description of its own,
    // checked below on the second item.
    AddNamedGroup(StandardFloor(1), "Scanned Statue", ObjectKind::Polygon, kSubkindImportedMesh);
    // A symbol's group passes through the same calculator and is told apart by its code; 88 is the
    // ceiling fan.
    AddSymbolGroup(StandardFloor(1), 0, 0, 88);
    EstimateFloor(1);
    EXPECT_EQ((std::vector<EstimateLine>{{"Garden Bench", 1}, {"Scanned Statue", 1}}), Lines(20050));
    EXPECT_STREQ("Object created in the Vextor Zapkit.", FindEstimateGroup(20050)->firstItem->description);
    // Items are linked in the order they were added, so the mesh follows the bench.
    EXPECT_STREQ("Object created in the Vextor Qro Zapkit.", FindEstimateGroup(20050)->firstItem->next->description);
    EXPECT_EQ((std::vector<EstimateLine>{{"Ceiling Fan", 1}}), Lines(20301));
    // The two empty groups show that the hearth and the group without a record have not slipped
    // into another estimate.
    EXPECT_TRUE(Lines(20218).empty());
    EXPECT_TRUE(Lines(20202).empty());
}

// A row of the two symbol tables: the code goes in, and the line's text, its estimate group and
// the item's tool code must come out. A tool code of 0 is compared like the others and does not
// mean that the check is skipped.
struct SymbolRow {
    int32_t code;
    const char* text;
    int16_t group;
    int32_t toolCode;
};

TEST_F(CabinetEstimatesTest, WallSymbolsByCode) {
    // These codes belong on walls. The texts of 95 to 97 start with a space because the size is
    // put in front of them.
    const SymbolRow rows[] = {
        {55, "Receptacle (110v)", 20302, 7100},
        {65, "GFI Receptacle (110v)", 20302, 7101},
        {66, "Switched Receptacle (110v)", 20302, 7107},
        {67, "Weather-Proof Receptacle (110v)", 20302, 7107},
        {70, "Receptacle (220v)", 20302, 7103},
        {73, "Switch", 20300, 7105},
        {74, "3-Way Switch", 20300, 7106},
        {75, "4-Way Switch", 20300, 7106},
        {76, "5-Way Switch", 20300, 7106},
        {77, "Dimmer Switch", 20300, 7107},
        {78, "Weather-Proof Switch", 20300, 7107},
        {83, "Flood-Light Fixture (Pair)", 20301, 7112},
        {84, "TV/Cable Outlet", 20303, 7113},
        {85, "Phone Outlet", 20303, 7114},
        {86, "Smoke Detector", 20303, 7115},
        {87, "Thermostat", 20303, 7116},
        {90, "Toilet", 20400, 7200},
        {91, "Single Sink", 20400, 7201},
        {92, "Double Sink", 20400, 7202},
        {93, "Triple Sink", 20400, 7203},
        {94, "Oval Sink", 20400, 7204},
        {95, " Tub/Shower", 20400, 7205},
        {96, " Spa Tub", 20400, 7206},
        {97, " Shower", 20400, 7207},
        {99, "Hose Bib", 20400, 7209},
        {109, "Gas Bib", 20400, 7210},
        {124, "Baseboard Heater", 20601, 7407},
        {248, "Wall Speaker", 20304, 0},
        {249, "Security Camera", 20305, 0},
        {250, "Security Contact", 20305, 0},
        {251, "Motion Detector", 20305, 0},
        {252, "Wall Mount Glass Break Detector", 20305, 0},
        {253, "Security Keypad", 20305, 0},
        {254, "Security Control Panel", 20305, 0},
        {255, "Security Access Keypad Wall Mount", 20305, 0},
        {256, "Home Automation Touch-Panel", 20306, 0},
        {257, "Backup Generator Panel", 20306, 0},
        {258, "Circuit Panel", 20306, 0},
        {259, "Intercom", 20306, 0},
        {260, "CAT5 Outlet", 20303, 0},
        {261, "CAT6 Outlet", 20303, 0},
        {262, "2 Gang Switch Plate", 20300, 7105},
        {263, "Irrigation Control Panel", 20810, 0},
        {264, "3 Gang Switch Plate", 20300, 7105},
        {265, "4 Gang Switch Plate", 20300, 7105},
        {266, "5 Gang Switch Plate", 20300, 7105},
    };
    // One wall serves all the rows. Each symbol is passed to the calculator by its pointer, so
    // those already on the wall add nothing to later rows.
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {240, 0}}, WallSpec{});
    for (const SymbolRow& row : rows) {
        BuildEstimateSchedules();
        PlanObject* symbol = AddWallSymbol(wall, 0, row.code, 60, 32);
        EstimateElectricalAccessories(symbol, doc_.settings);
        // Tubs, spa tubs and showers are named by their size.
        const std::string size = row.code >= 95 && row.code <= 97 ? Length(60) + " x " + Length(32) : "";
        EXPECT_EQ((std::vector<EstimateLine>{{size + row.text, 1}}), Lines(row.group)) << row.code;
        const EstimateItem* item = FindEstimateGroup(row.group)->firstItem;
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(row.toolCode, item->toolCode) << row.code;
        // The symbol's code is kept as the sort key, so a changed code also changes where its item
        // stands in the order.
        EXPECT_EQ(row.code, item->sortKey);
        // The symbol is made 60 wide and its item holds 120: the item keeps two units to the inch,
        // while the text is made from the 60.
        EXPECT_FLOAT_EQ(120.0f, item->width);
    }
    // Floor and ceiling codes have no wall line.
    BuildEstimateSchedules();
    // 68, 88 and 98 have lines as free-standing symbols, and 300 is in neither table. Both sorts
    // must be passed over on a wall.
    for (int32_t code : {68, 88, 98, 300}) {
        EstimateElectricalAccessories(AddWallSymbol(wall, 0, code, 6, 6), doc_.settings);
    }
    // Looks at the lines of the estimate groups together, so a line in an unexpected group would
    // be seen as well.
    EXPECT_EQ("", DescribeLines());
}

TEST_F(CabinetEstimatesTest, FreeStandingSymbolsByTheCodeOfTheirGroup) {
    // These codes belong on floors and ceilings. They reach the estimates through
    // EstimateCabinets, which takes the code from the symbol's group, and not through the wall
    // calculator.
    const SymbolRow rows[] = {
        {68, "Floor Receptacle (110v)", 20302, 7102},
        {69, "Ceiling Receptacle (110v)", 20302, 7102},
        {71, "Floor Receptacle (220v)", 20302, 7104},
        {72, "Ceiling Receptacle (220v)", 20302, 7104},
        {79, "Std. Light Fixture", 20301, 7109},
        {80, "Recessed-Light Fixture", 20301, 7110},
        {81, "Heat-Vent-Light Fixture", 20301, 7111},
        {82, "Vent-Light Fixture", 20301, 7111},
        {88, "Ceiling Fan", 20301, 7117},
        {98, "Water Heater", 20400, 7208},
        {110, "Floor Drain", 20400, 7211},
        {118, "Floor Register", 20601, 7401},
        {119, "Ceiling Register", 20601, 7402},
        {120, "Air Return", 20601, 7403},
        {121, "Furnace Unit", 20601, 7404},
        {122, "Air-Conditioner Unit", 20601, 7405},
        {123, "Heat-Pump Unit", 20601, 7406},
        {146, "Recessed-Light Fixture (UP)", 20301, 7118},
        {147, "Landscape Light (UP)", 20301, 7119},
        {148, "Landscape Light (Down)", 20301, 7120},
        {149, "Landscape Path Light", 20301, 7121},
        {229, "Flat Screen Television", 20304, 0},
        {230, "Video Projector", 20304, 0},
        {231, "Satellite Dish", 20304, 0},
        {232, "Satellite Receiver", 20304, 0},
        {233, "Ceiling Speaker", 20304, 0},
        {234, "Floor Speaker", 20304, 0},
        {235, "Dome Security Camera", 20305, 0},
        {236, "Ceiling Mount Glass Break Detector", 20305, 0},
        {237, "Photo-Beam", 20305, 0},
        {238, "Heat Detector", 20305, 0},
        {239, "Security Access Keypad Pedestal Mount", 20305, 0},
        {240, "Network Router", 20306, 0},
        {241, "PhotoCell", 20306, 0},
        {242, "Backup Generator", 20306, 0},
        {243, "Freeze Detector", 20306, 0},
        {244, "Rain Sensor", 20810, 0},
        {245, "Battery Power Supply", 20306, 0},
        {246, "Irrigation Zone", 20810, 0},
        {247, "Irrigation Backflow Valve", 20810, 0},
    };
    for (const SymbolRow& row : rows) {
        // Needed for each row because several share an estimate group and some share a text, such
        // as the two receptacles at 7102 or the satellite parts.
        BuildEstimateSchedules();
        EstimateCabinets(AddSymbolGroup(StandardFloor(1), 0, 0, row.code), doc_.settings);
        EXPECT_EQ((std::vector<EstimateLine>{{row.text, 1}}), Lines(row.group)) << row.code;
        const EstimateItem* item = FindEstimateGroup(row.group)->firstItem;
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(row.toolCode, item->toolCode) << row.code;
        EXPECT_EQ(row.code, item->sortKey);
    }
    // Wall codes have no free-standing line; a custom member names its symbol.
    BuildEstimateSchedules();
    // 73 is a switch in the wall table; as a free-standing group it must leave no trace in the
    // result.
    EstimateCabinets(AddSymbolGroup(StandardFloor(1), 0, 0, 73), doc_.settings);
    // With a custom member the name follows the symbol's text after a colon. With an empty name,
    // as in the next call, the text stands alone, without the colon.
    EstimateCabinets(AddSymbolGroup(StandardFloor(1), 0, 0, 98, 196, "Tank"), doc_.settings);
    EstimateCabinets(AddSymbolGroup(StandardFloor(1), 0, 0, 98, 196, ""), doc_.settings);
    // The two water heaters have the same code but different texts, so they stay on separate lines
    // of one each.
    EXPECT_EQ("20400|Water Heater: Tank|1\n20400|Water Heater|1\n", DescribeLines());
}

TEST_F(CabinetEstimatesTest, EqualSymbolsCountOnOneLineAndCustomSinksByName) {
    for (int i = 0; i < 3; i++) {
        // Each receptacle has its own wall, 48 apart, to show that counts add up across walls and
        // not just along one.
        PlanObject* wall = AddWall(StandardFloor(1), {{0, 48.0f * i}, {240, 48.0f * i}}, WallSpec{});
        EstimateElectricalAccessories(AddWallSymbol(wall, 0, 55, 6, 6), doc_.settings);
    }
    EXPECT_EQ((std::vector<EstimateLine>{{"Receptacle (110v)", 3}}), Lines(20302));

    PlanObject* bath = AddWall(StandardFloor(1), {{0, 300}, {240, 300}}, WallSpec{});
    // The size is part of a tub's text, so the two of 60 share a line and the one of 72 gets its
    // own.
    for (float width : {60.0f, 60.0f, 72.0f}) {
        EstimateElectricalAccessories(AddWallSymbol(bath, 0, 95, width, 32), doc_.settings);
    }
    // Whatever its code, a custom sink is a sink by its name.
    EstimateElectricalAccessories(AddWallSymbol(bath, 0, 90, 24, 18, "Farmhouse", 196), doc_.settings);
    // Without a name the line reads Custom Sink. The code still decides the estimate: 124 is the
    // baseboard heater, so this sink is counted under 20601.
    EstimateElectricalAccessories(AddWallSymbol(bath, 0, 124, 24, 18, "", 196), doc_.settings);
    // The custom name does not help a code that has no wall line: 300 adds nothing, and its text
    // appears in neither list below.
    EstimateElectricalAccessories(AddWallSymbol(bath, 0, 300, 24, 18, "Not a symbol", 196), doc_.settings);
    // The sink made with code 90 stands under 20400, the group of that code, after the tubs that
    // came before it.
    EXPECT_EQ((std::vector<EstimateLine>{{Length(60) + " x " + Length(32) + " Tub/Shower", 2},
                                          {Length(72) + " x " + Length(32) + " Tub/Shower", 1},
                                          {"Sink: Farmhouse", 1}}),
              Lines(20400));
    EXPECT_EQ((std::vector<EstimateLine>{{"Custom Sink", 1}}), Lines(20601));
}

TEST_F(CabinetEstimatesTest, WallAccessoriesByNameOrTexture) {
    PlanObject* wall = AddWall(StandardFloor(1), {{0, 0}, {240, 0}}, WallSpec{});
    // Width comes first, then height, matching the 24 and 12 set in the spec below.
    const std::string size = Length(24) + " x " + Length(12) + " Wall Accessory";
    struct Case {
        const char* name;
        int32_t texture;
        const char* suffix;
    };
    // A name wins over the texture: the first two cases have the same texture and differ just in
    // the name. With neither a name nor a texture that has one, the line says the accessory is
    // unknown.
    const Case cases[] = {
        {"Niche", 1410, " (Niche)"},
        {nullptr, 1410, " (Stucco Beige)"},
        // A paint says nothing of what the accessory is.
        {nullptr, 0, " (Unknown Accessory)"},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        OpeningSpec spec;
        spec.style = 0;
        spec.width = 24;
        spec.height = 12;
        spec.name = c.name;
        PlanObject* accessory = AddOpening(wall, ObjectKind::Accessory, 0, spec);
        // The texture is set on the finished object, and has to be there before the calculator
        // runs, since that is where the description is made.
        accessory->Material2 = c.texture;
        EstimateWallAccessories(accessory, doc_.settings);
        EXPECT_EQ((std::vector<EstimateLine>{{size + c.suffix, 1}}), Lines(20216)) << c.suffix;
        EXPECT_EQ(9030, FindEstimateGroup(20216)->firstItem->toolCode);
        // The tool code and sort key are the same for each case, whichever way the name was found.
        EXPECT_EQ(157, FindEstimateGroup(20216)->firstItem->sortKey);
    }
}

} // namespace
