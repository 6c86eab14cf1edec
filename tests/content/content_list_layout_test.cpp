// The content list's geometry and row choices: header hits in the top and bottom groups, the
// placement tables of the frame layouts, the opened and closed sizes, the property panel and
// navigation pane heights, and what each library row lists.
#include <gtest/gtest.h>

#include "content/content_list_layout.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"

namespace {

// Pins the pixel layout of a list of eight stacked headers and what each row shows when opened.
// Headers up to and including the open row stack from the top, the ones after it stack against the
// bottom, here at y 700, and the open row's content lies between; with nothing open they all stack
// from the top. The placement tests describe a frame in plain values and compare the origin or
// rectangle that comes back. The row tests map a mode or a set of choices to a height or a
// listing, so the cases can run in any order.
constexpr int kBottom = 700;

// A client area of 1600 by 1200 with a design open and the remaining flags off, so the 3D pane
// counts as hidden until a test turns it on. Each call returns a fresh copy, which a case can
// change without affecting the next.
ContentListFrame Frame1600() {
    ContentListFrame frame = {};
    frame.client = RECT{0, 0, 1600, 1200};
    frame.scrollBarWidth = 15;
    frame.designOpen = true;
    frame.taskBarHeight = 95;
    return frame;
}

TEST(ContentListHeaders, HitsTopAndBottomGroups) {
    // A header is 17 high and owns the pixels below its top edge down to and including its bottom
    // edge: y 17 is row 1 and y 18 is row 2. A y above the list still counts as row 1. With row 2
    // open the six headers after it need 6 * 17 = 102, so they start at 700 - 102 = 598, and y 598
    // itself still belongs to the content.
    struct Case {
        int openRow;
        int y;
        int row;
    } cases[] = {
        // All closed: the eight headers from the top, nothing under them.
        {0, -3, 1}, {0, 1, 1}, {0, 17, 1}, {0, 18, 2}, {0, 136, 8}, {0, 137, 0}, {0, 600, 0},
        // Row 2 open: rows 1-2 on top, 3-8 end at the bottom (from 598), content between.
        {2, 34, 2}, {2, 35, 0}, {2, 598, 0}, {2, 599, 3}, {2, 615, 3}, {2, 616, 4}, {2, 700, 8},
        {2, 701, 0},
        // Row 1 open: the bottom group starts at 581.
        {1, 18, 0}, {1, 581, 0}, {1, 582, 2},
        // The last row open: every header is on top.
        {8, 136, 8}, {8, 137, 0}, {8, 699, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitContentHeader(c.y, c.openRow, kContentRowCount, kBottom), c.row)
            << "open " << c.openRow << " y " << c.y;
    }
}

// A click from code lands in the header it aims at, whatever is open.
TEST(ContentListHeaders, ClickFromCodeHitsItsRow) {
    // Starting at 0 covers the state with nothing open, which makes 9 * 8 = 72 round trips. For
    // rows after the first the click has to land below the header's top edge, because a hit on the
    // edge goes to whatever lies above it.
    for (int open = 0; open <= kContentRowCount; open++) {
        for (int row = 1; row <= kContentRowCount; row++) {
            const int y = ContentHeaderClickY(row, open, kContentRowCount, kBottom);
            EXPECT_EQ(HitContentHeader(y, open, kContentRowCount, kBottom), row) << "open " << open;
        }
    }
    EXPECT_EQ(ContentHeaderTop(3, 2, kContentRowCount, kBottom), 598);
    // The bottom group must end flush with the list: a gap or overlap would shift the hit ranges
    // of its headers.
    EXPECT_EQ(ContentHeaderTop(8, 2, kContentRowCount, kBottom) + kContentRowHeight, kBottom);
    // With nothing open, four headers of 17 come before the fifth, so its top is at 68.
    EXPECT_EQ(ContentHeaderTop(5, 0, kContentRowCount, kBottom), 68);
}

TEST(ContentListPlacement, FrameLayouts) {
    // Layouts 1 to 3 place the panel, while 0, 4 and 5 do not. The list is 114 wide, so 1486 puts
    // it against the right edge and 1483 leaves 3 pixels. In layouts 2 and 3 the palette bar moves
    // the origin left to 1600 - 15 - 220 = 1365, and a scroll bar of 17 makes that 1363. Being
    // side by side lowers layout 2 from 44 to 66.
    struct Case {
        int layout;
        bool palette;
        bool sideBySide;
        int scrollBar;
        bool placed;
        LONG x, y;
    } cases[] = {
        {1, false, false, 15, true, 1483, 69},
        {1, true, true, 15, true, 1483, 69},     // no palette bar room without the 3D pane
        {2, false, false, 15, true, 1486, 44},
        {2, false, true, 15, true, 1486, 66},
        {2, true, false, 15, true, 1365, 44},
        {2, true, false, 0, true, 1365, 44},     // an unknown scroll-bar width counts as 15
        {2, true, false, 17, true, 1363, 44},
        {3, false, false, 15, true, 1486, 66},
        {3, true, false, 15, true, 1365, 66},
        {4, false, false, 15, false, 0, 0},
        {0, false, false, 15, false, 0, 0},
        {5, false, false, 15, false, 0, 0},
    };
    for (const Case& c : cases) {
        ContentListFrame frame = Frame1600();
        frame.paletteBarShown = c.palette;
        frame.sideBySide = c.sideBySide;
        frame.scrollBarWidth = c.scrollBar;
        // Starting from -1 lets the refused layouts show that they leave the caller's origin
        // alone.
        POINT origin = {-1, -1};
        ASSERT_EQ(FloatingPanelOrigin(c.layout, frame, &origin), c.placed) << "layout " << c.layout;
        if (c.placed) {
            EXPECT_EQ(origin.x, c.x) << "layout " << c.layout;
            EXPECT_EQ(origin.y, c.y) << "layout " << c.layout;
        } else {
            EXPECT_EQ(origin.x, -1);
        }
    }
}

TEST(ContentListPlacement, OpenSizes) {
    // With the 3D pane hidden, the plant bar takes 72 off the height of 1019, and a task bar of 1
    // instead of 95 gives 94 back, making 1113. With the pane shown, the corner moves to (1486,
    // 44), and side by side the lower bar takes 29 off 1020. The last case has both bars on and is
    // still the tallest of the shown ones, so a bar does not lower the height in every
    // arrangement.
    struct Case {
        const char* name;
        bool shown, designOpen, fills, sideBySide, lowerBar, plantBar;
        int taskBar;
        RECT rect;
    } cases[] = {
        {"hidden", false, true, false, false, false, false, 95, {1483, 69, 1597, 69 + 1019}},
        {"hidden, plant bar", false, true, false, false, false, true, 95, {1483, 69, 1597, 69 + 947}},
        {"hidden, mini task bar", false, true, false, false, false, false, 1, {1483, 69, 1597, 69 + 1113}},
        {"shown, no design", true, false, true, false, false, false, 95, {1486, 44, 1600, 44 + 1017}},
        {"shown, 3D fills", true, true, true, false, false, false, 95, {1486, 44, 1600, 44 + 1020}},
        {"side by side, bar off", true, true, false, true, false, false, 95, {1486, 44, 1600, 44 + 1020}},
        {"side by side, bar on", true, true, false, true, true, false, 95, {1486, 44, 1600, 44 + 991}},
        {"shown, otherwise", true, true, false, false, true, true, 95, {1486, 44, 1600, 44 + 1042}},
    };
    for (const Case& c : cases) {
        ContentListFrame frame = Frame1600();
        frame.view3DShown = c.shown;
        frame.designOpen = c.designOpen;
        frame.view3DFillsDesign = c.fills;
        frame.sideBySide = c.sideBySide;
        frame.lowerBarShown = c.lowerBar;
        frame.plantBarShown = c.plantBar;
        frame.taskBarHeight = c.taskBar;
        const RECT r = OpenContentListRect(frame);
        EXPECT_EQ(r.left, c.rect.left) << c.name;
        EXPECT_EQ(r.top, c.rect.top) << c.name;
        EXPECT_EQ(r.right, c.rect.right) << c.name;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.name;
    }
}

TEST(ContentListPlacement, ClosedListIsItsHeadersAndOnePixel) {
    ContentListFrame frame = Frame1600();
    RECT r = ClosedContentListRect(frame, kContentRowCount);
    EXPECT_EQ(r.left, 1483);
    EXPECT_EQ(r.top, 69);
    EXPECT_EQ(r.right - r.left, 114);
    EXPECT_EQ(r.bottom - r.top, 137);
    // With the 3D pane shown, the closed list has a corner of its own at (1484, 46), two pixels in
    // from the (1486, 44) of the opened one. Its height stays 8 * 17 + 1 = 137.
    frame.view3DShown = true;
    r = ClosedContentListRect(frame, kContentRowCount);
    EXPECT_EQ(r.left, 1484);
    EXPECT_EQ(r.top, 46);
    EXPECT_EQ(r.bottom - r.top, 137);
}

TEST(ContentListRows, PropertyPanelHeightByComponentMode) {
    // This height differs from the fixed ones in the table, so a row that expects h shows the
    // given height passed through unchanged. Modes with no height of their own, such as 0, take
    // that path.
    const int h = 555;
    struct Case {
        int16_t mode;
        int height;
    } cases[] = {
        {kBarModeWindows, 180}, {kBarModeDoors, 329}, {18, 22}, {19, 125}, {20, 125}, {21, 125},
        {22, 22}, {23, 22}, {24, 22}, {25, 22}, {26, 125}, {27, 238}, {kBarModeObjects, h},
        {kBarModeLightingEffects, h}, {0, h},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PropertyPanelHeight(c.mode, h), c.height) << "mode " << c.mode;
    }
}

TEST(ContentListRows, NavigationPaneHeight) {
    // This call and the next differ in the last argument alone, and going from 2 to 3 takes 15 off
    // the height.
    EXPECT_EQ(NavigationPaneHeight(true, true, true, 2), 60);
    EXPECT_EQ(NavigationPaneHeight(true, true, true, 3), 45);
    EXPECT_EQ(NavigationPaneHeight(true, false, false, 5), 31);
    // With the first flag off the height is 17 in both calls, although the third flag and the last
    // argument differ.
    EXPECT_EQ(NavigationPaneHeight(false, false, true, 3), 17);
    EXPECT_EQ(NavigationPaneHeight(false, false, false, 7), 17);
}

TEST(ContentListRows, RowTable) {
    // Within a row the cases vary the choice that decides it: object for row 2, texture for row 5,
    // colour for row 6 and plant for row 7. Row 4 depends on two, paneling and standard trims.
    // With paneling off and standard trims on, its bar mode is trim textures while the remembered
    // mode is trims, so the two modes have to be checked separately.
    struct Case {
        int row;
        ContentRowChoices choices;   // object, texture, colour, plant, paneling, standard trims
        // The panel mode is not the row number: rows 4, 5 and 7 give 5, 7 and 4.
        int16_t panelMode, barMode, category, rememberedMode;
        ContentRowLister lister;
        // Rows of the table that leave these two out get false from aggregate initialisation.
        bool twice, ramp;
    } cases[] = {
        {2, {0, 1, 2, 1, 0, 0}, 2, kBarModeSymbols, IDM_LIBRARY_SYMBOLS, kBarModeSymbols, ContentRowLister::Symbols},
        {2, {1, 1, 2, 1, 0, 0}, 2, kBarModeObjects, IDM_LIBRARY_OBJECTS, kBarModeObjects, ContentRowLister::Objects},
        {2, {7, 1, 2, 1, 0, 0}, 2, kBarModeAccessories, IDM_LIBRARY_ACCESSORIES, kBarModeAccessories,
         ContentRowLister::Accessories},
        {3, {1, 1, 2, 1, 0, 0}, 3, kBarModeTemplates, IDM_LIBRARY_TEMPLATES, kBarModeTemplates,
         ContentRowLister::Templates},
        {4, {1, 1, 2, 1, 1, 1}, 5, kBarModeTrimTextures, IDM_LIBRARY_TRIM_TEXTURES, kBarModeTrimTextures,
         ContentRowLister::IdRange},
        {4, {1, 1, 2, 1, 0, 1}, 5, kBarModeTrimTextures, IDM_LIBRARY_TRIMS, kBarModeTrims, ContentRowLister::IdRange},
        {4, {1, 1, 2, 1, 0, 0}, 5, kBarModeTrims, IDM_LIBRARY_TRIMS, kBarModeTrims, ContentRowLister::Trims},
        {5, {1, 1, 2, 1, 0, 0}, 7, kBarModeLibraryMaterials, IDM_LIBRARY_MATERIALS, kBarModeLibraryMaterials,
         ContentRowLister::IdRange, true},
        {5, {1, 0, 2, 1, 0, 0}, 7, kBarModeCustomMaterials, IDM_LIBRARY_CUSTOM_MATERIALS, kBarModeCustomMaterials,
         ContentRowLister::CustomMaterials},
        {6, {1, 1, 0, 1, 0, 0}, 6, kBarModeColours, IDM_LIBRARY_CUSTOM_COLOURS, kBarModeColours,
         ContentRowLister::IdRange},
        {6, {1, 1, 1, 1, 0, 0}, 6, kBarModeColourRamp, IDM_LIBRARY_COLOUR_RAMP, kBarModeColourRamp,
         ContentRowLister::IdRange, false, true},
        {6, {1, 1, 2, 1, 0, 0}, 6, kBarModePaints, IDM_LIBRARY_PAINTS, kBarModePaints, ContentRowLister::Paints},
        {7, {1, 1, 2, 3, 0, 0}, 4, kBarModePlants, IDM_LIBRARY_PLANTS, kBarModePlants, ContentRowLister::IdRange},
        {7, {1, 1, 2, 0, 0, 0}, 4, kBarModeCustomPlants, IDM_LIBRARY_CUSTOM_PLANTS, kBarModeCustomPlants,
         ContentRowLister::CustomPlants},
        {8, {1, 1, 2, 1, 0, 0}, 8, kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, kBarModeLightingEffects,
         ContentRowLister::MaterialLibrary},
    };
    for (const Case& c : cases) {
        // Zeroed for each case, so a field the call leaves unset cannot pass on the value of the
        // row before.
        ContentRowContent content = {};
        ASSERT_TRUE(ChooseContentRow(c.row, c.choices, &content)) << "row " << c.row;
        EXPECT_EQ(content.panelMode, c.panelMode) << "row " << c.row;
        EXPECT_EQ(content.barMode, c.barMode) << "row " << c.row;
        EXPECT_EQ(content.category, c.category) << "row " << c.row;
        EXPECT_EQ(content.rememberedMode, c.rememberedMode) << "row " << c.row;
        EXPECT_EQ(content.lister, c.lister) << "row " << c.row;
        EXPECT_EQ(content.listTwice, c.twice) << "row " << c.row;
        EXPECT_EQ(content.colourRamp, c.ramp) << "row " << c.row;
    }
    ContentRowContent content = {};
    // Row 1 has a header but no content to choose, so it is refused just like 0 and 9, which lie
    // outside the eight rows.
    EXPECT_FALSE(ChooseContentRow(1, ContentRowChoices{}, &content));
    EXPECT_FALSE(ChooseContentRow(9, ContentRowChoices{}, &content));
    EXPECT_FALSE(ChooseContentRow(0, ContentRowChoices{}, &content));
}

} // namespace
