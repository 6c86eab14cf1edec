// The paint catalogs over a library made here: the paint list of the library pane, the catalog
// walk that finds a paint by colour, the Paint Chooser's grid, and the lighting effects' listing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "content/library_lookup.h"
#include "content/library_placement.h"
#include "content/paint_catalogs.h"
#include "content/paint_chooser.h"
#include "content/palette_bar.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "library_bar_fixture.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"

namespace {

// A paint file's text: paint k of each row with its colour and, when given, its name.
struct PaintLine {
    // The number that goes into the keys. Numbers may have gaps, so it is not the paint's place in
    // the list.
    int k;
    // A negative g leaves out both the green and the blue key, whatever b holds.
    int r, g, b;
    const char* name;
};
// For {5, 90, -1, 0, "Wine"} this writes just Red-5=90 and Name-5=Wine. The CatID in the head is
// the id by which a paint's category is looked up later.
std::string PaintFile(int catId, const std::vector<PaintLine>& paints) {
    std::string text = "[CategoryInfo]\nCatID=" + std::to_string(catId) + "\n[PaintInfo]\n";
    for (const PaintLine& p : paints) {
        const std::string k = std::to_string(p.k);
        text += "Red-" + k + "=" + std::to_string(p.r) + "\n";
        if (p.g >= 0) {
            text += "Green-" + k + "=" + std::to_string(p.g) + "\nBlue-" + k + "=" + std::to_string(p.b) + "\n";
        }
        if (p.name) {
            text += "Name-" + k + "=" + p.name + "\n";
        }
    }
    return text;
}

class PaintCatalogTest : public LibraryBarTest {
  protected:
    // A catalog of two categories: Exterior of its own, Interior with the sub-categories Coastal and
    // Heritage (a sub-category without a folder between them is skipped).
    void PutCatalog() {
        // A category's sub-categories stand in a section bearing its name, with keys built from
        // that name. Display name and folder differ on purpose: "Coastal Collection" lies in the
        // folder Coastal, and the tests expect the folder in the category path.
        Put("PaintCat.ini",
            "[Paint]\n1Paint=Exterior\n1PaintDirectory=Exterior\n2Paint=Interior\n2PaintDirectory=Interior\n"
            "3Paint=Done\n[Interior]\n1Interior=Coastal Collection\n1InteriorDirectory=Coastal\n"
            "2Interior=Lost\n3Interior=Heritage Collection\n3InteriorDirectory=Heritage\n4Interior=Done\n");
        Put("Paint\\Exterior\\Exterior.ini", PaintFile(11, {{1, 250, 240, 230, "Linen"}, {2, 10, 20, 30, "Night"}}));
        Put("Paint\\Interior\\Coastal\\Coastal Collection.ini", PaintFile(12, {{1, 200, 220, 240, "Sky"}}));
        // The gaps separate number from position: paint 421 is third in the list. Paints 3 and 7
        // share a colour but only 7 has a name, which tests the choice between them.
        Put("Paint\\Interior\\Heritage\\Heritage Collection.ini",
            PaintFile(13, {{3, 90, 60, 40, nullptr}, {7, 90, 60, 40, "Saddle"}, {421, 1, 2, 3, "Last"}}));
    }
    void ListPaints(const char* category) {
        Show(kBarModePaints, IDM_LIBRARY_PAINTS, category);
        ListPaintCategory();
    }
};

TEST_F(PaintCatalogTest, APaintFileListsItsPaintsByNumberWithTheirColoursIdAndNames) {
    Put("Paint\\Reds\\Reds.ini", PaintFile(7, {{1, 200, 10, 20, "Brick"}, {2, 180, 0, 0, nullptr}, {5, 90, -1, 0, "Wine"}}));
    ListPaints("Reds");

    const std::vector<EntryPlace> entries = Entries();
    ASSERT_EQ(3u, entries.size());
    // The captions are the paint numbers, while entry ids run on without gaps: paint 5 is entry 3.
    const char* captions[] = {"1", "2", "5"};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(i + 1, entries[i].id);
        // Entries are 63 pixels apart and start one pixel above the top: -1, 62, 125.
        EXPECT_EQ(-1 + 63 * i, entries[i].y);
        const LibraryEntry* entry = GetLibraryEntry(GetDlgItem(bar_, i + 1));
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(kEntryPaint, entry->kind);
        // For a paint, previewPath holds its number as text, not a file path, and infoPath is
        // relative to the Paint folder.
        EXPECT_STREQ(captions[i], entry->previewPath);
        EXPECT_STREQ("Reds\\Reds.ini", entry->infoPath);
        EXPECT_EQ(7, entry->libraryId);
    }
    const LibraryEntry* wine = GetLibraryEntry(GetDlgItem(bar_, 3));
    EXPECT_EQ(90, wine->red);
    EXPECT_EQ(0, wine->green) << "a paint with only its red has green and blue 0";
    EXPECT_EQ(0, wine->blue);
    EXPECT_EQ(2, ToolCount()) << "the unnamed paint has no tool tip";

    // Without a positive id, or without a paint file, the category lists nothing.
    Put("Paint\\Plain\\Plain.ini", PaintFile(0, {{1, 1, 1, 1, "Grey"}}));
    // Plain does hold a paint, so it is the CatID of 0 that keeps it from being listed.
    // CountPaints has to agree with the listing, here and for a folder that does not exist.
    ListPaints("Plain");
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(0, CountPaints("Plain"));
    EXPECT_EQ(0, CountPaints("Missing"));
    EXPECT_EQ(3, CountPaints("Reds"));
}

TEST_F(PaintCatalogTest, OnlyTheFirstPaintFileOfAFolderCounts) {
    // The two files hold two and three paints, so the number of entries tells which one was read
    // and whether they were merged.
    Put("Paint\\Two\\A.ini", PaintFile(3, {{1, 1, 1, 1, "A1"}, {2, 2, 2, 2, "A2"}}));
    Put("Paint\\Two\\B.ini", PaintFile(4, {{1, 9, 9, 9, "B1"}, {2, 8, 8, 8, "B2"}, {3, 7, 7, 7, "B3"}}));
    std::string path, name;
    // Which file comes first depends on the order in which the file system gives them. The test
    // asks for it and derives the expected count, then holds the listing, CountPaints and
    // LoadPaintTable to that same file.
    ASSERT_TRUE(FirstPaintFile("Two", &path, &name));
    ListPaints("Two");
    const size_t expected = name == "A.ini" ? 2u : 3u;
    ASSERT_EQ(expected, Entries().size());
    EXPECT_EQ("Two\\" + name, GetLibraryEntry(GetDlgItem(bar_, 1))->infoPath);
    EXPECT_EQ((int)expected, CountPaints("Two"));
    EXPECT_EQ(expected, LoadPaintTable("Two").size());
    // A folder that would leave the paint folder is none.
    EXPECT_FALSE(FirstPaintFile("..\\Paint\\Two", &path, &name));
}

TEST_F(PaintCatalogTest, TheCatalogWalkFindsAPaintByCategoryAndColourWithItsPlaceInTheListing) {
    PutCatalog();
    const std::vector<PaintCatalogFile> files = ListPaintCatalogFiles(root_.c_str());
    ASSERT_EQ(3u, files.size());
    // Files come in catalog order, named by folder path. Interior appears through its two
    // sub-categories, and Lost, which has no folder, adds nothing.
    EXPECT_EQ("Exterior", files[0].category);
    EXPECT_EQ("Interior\\Coastal", files[1].category);
    EXPECT_EQ("Interior\\Heritage", files[2].category);

    PaintMatch match;
    // Paint 421 is found; an unnamed paint of the colour gives way to the named one after it.
    ASSERT_TRUE(FindPaintName(1, 2, 3, -1, 13, true, &match));
    EXPECT_EQ("Last", match.name);
    EXPECT_EQ(421, match.number);
    EXPECT_EQ(3, match.position);
    EXPECT_STREQ("Interior\\Heritage", CurrentPaintCategory());
    ASSERT_TRUE(FindPaintName(90, 60, 40, -1, 13, false, &match));
    EXPECT_EQ("Saddle", match.name);
    // Paint 3 has the same colour at position 1 but no name, so the search goes on to paint 7 at
    // position 2.
    EXPECT_EQ(2, match.position);

    // A known category is set first, to show that the three refused lookups leave the current one
    // alone.
    snprintf(CurrentPaintCategory(), kCatalogFolderSize, "%s", "Exterior");
    // Not a catalog paint, no category, an unknown category or colour: not found.
    EXPECT_FALSE(FindPaintName(250, 240, 230, 100, 11, true, &match));
    EXPECT_FALSE(FindPaintName(250, 240, 230, -1, 0, true, &match));
    EXPECT_FALSE(FindPaintName(250, 240, 230, -1, 99, true, &match));
    EXPECT_STREQ("Exterior", CurrentPaintCategory());
    // Category 12 exists but has no black paint. The result is false, yet the current category and
    // match.path have already been set to the Coastal file.
    EXPECT_FALSE(FindPaintName(0, 0, 0, -1, 12, true, &match));
    EXPECT_STREQ("Interior\\Coastal", CurrentPaintCategory()) << "the catalog of the id becomes current all the same";
    EXPECT_TRUE(match.path.find("Coastal Collection.ini") != std::string::npos);
}

TEST_F(PaintCatalogTest, TheChooserGridShrinksItsCellsForLongerCategories) {
    const struct {
        // The counts stand on both sides of a step where the size changes: 120 paints still get
        // cells of 30 and 121 get 24, 418 get 16 and 419 get 15. An empty category gets the
        // smallest size, not the largest.
        int count, cell;
    } cases[] = {{0, 15}, {1, 30}, {120, 30}, {121, 24}, {130, 24}, {180, 24}, {181, 21}, {241, 19},
                 {301, 18}, {341, 17}, {379, 16}, {418, 16}, {419, 15}, {421, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.cell, PaintCellSize(c.count)) << c.count;
    }
    // Rows of width / cell cells from (2, 2), in reading order: five cells of 24 in 130 pixels.
    const RECT seventh = PaintCellRect(6, 24, 130);
    EXPECT_EQ(2 + 24, seventh.left);
    EXPECT_EQ(2 + 24, seventh.top);
    // The way back: (29, 29) lies in column 1 of row 1, and 1 * 5 + 1 = 6. The point (1, 1) falls
    // in the margin of 2 pixels and gives -1.
    EXPECT_EQ(6, PaintCellAt({2 + 24 + 3, 2 + 24 + 3}, 130, 24, 130));
    EXPECT_EQ(5, PaintCellAt({2 + 3, 2 + 24 + 3}, 130, 24, 130));
    EXPECT_EQ(-1, PaintCellAt({1, 1}, 130, 24, 130));
    // Row 30, column 3 would be index 153, past the 130 paints.
    EXPECT_EQ(-1, PaintCellAt({2 + 24 * 3, 2 + 24 * 30}, 130, 24, 130)) << "below the last paint";
}

TEST_F(PaintCatalogTest, TheChooserPicksACellAndOkListsTheCategoryWithThePaintSelected) {
    PutCatalog();
    std::vector<PaintLine> many;
    for (int k = 1; k <= 130; k++) {
        // One paint alone is called "Fortieth", so the name shown in the dialog proves which cell
        // was picked.
        many.push_back({k, k, 255 - k, 100, k == 40 ? "Fortieth" : "Other"});
    }
    Put("Paint\\Big\\Big.ini", PaintFile(20, many));
    snprintf(CurrentPaintCategory(), kCatalogFolderSize, "%s", "Big");
    g_App.libraryBar.selectedEntry = -1;
    // The dialog is created modeless, so the call returns at once and the test can send it
    // messages itself. A modal one would hold the test in its own loop.
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(9009), host_, PaintChooserDlgProc, 0);
    ASSERT_NE(nullptr, dialog);
    char text[256];
    GetDlgItemTextA(dialog, 502, text, sizeof text);
    EXPECT_STREQ("Other", text) << "the first paint is selected when the list has none";
    GetDlgItemTextA(dialog, 30, text, sizeof text);
    EXPECT_STREQ("Big", text);

    // A click on the 40th cell selects it.
    RECT grid;
    GetClientRect(GetDlgItem(dialog, 500), &grid);
    // Index 39 is the 40th cell. The cell is worked out from the grid's real client width, as the
    // number of cells in a row depends on it.
    const RECT cell = PaintCellRect(39, PaintCellSize(130), grid.right);
    POINT at = {cell.left + 3, cell.top + 3};
    // The cell is in the grid control's coordinates but the click is sent to the dialog, so the
    // point has to be converted.
    MapWindowPoints(GetDlgItem(dialog, 500), dialog, &at, 1);
    SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    GetDlgItemTextA(dialog, 502, text, sizeof text);
    EXPECT_STREQ("Fortieth", text);

    // The pane is moved to another category before OK, so that the return to Big can only come
    // from the dialog's choice.
    Show(kBarModePaints, IDM_LIBRARY_PAINTS, "Exterior");
    snprintf(CurrentPaintCategory(), kCatalogFolderSize, "%s", "Exterior");
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    DestroyWindow(dialog);
    EXPECT_STREQ("Big", CurrentPaintCategory());
    EXPECT_EQ(130u, Entries().size());
    EXPECT_EQ(40, g_App.libraryBar.selectedEntry);
    // The 39 entries above, 63 pixels each, less the one pixel by which the list starts above the
    // top: 2456.
    EXPECT_EQ(39 * 63 - 1, g_App.libraryBar.scrollPosition);
}

TEST_F(PaintCatalogTest, AColourIsShownAsThePaintWhenMarkedElseAsTheSwatch) {
    PutCatalog();
    DesignSettings* settings = g_App.currentDocument->settings;
    // This is also the colour of the paint Night, so the same colour can be found as a swatch and
    // as a paint, and the mark passed with it decides.
    settings->CustomColors[27] = RGB(10, 20, 30);
    snprintf(CurrentPaintCategory(), kCatalogFolderSize, "%s", "Interior\\Coastal");

    // With the mark -1 and category 11 the paint wins: Night is entry 2 of Exterior, which
    // replaces the current Coastal.
    ShowColorInLibrary(10, 20, 30, -1, 11);
    EXPECT_EQ(2, g_App.colorRampMode);
    EXPECT_STREQ("Exterior", CurrentPaintCategory());
    EXPECT_EQ(2, g_App.libraryBar.rememberedEntry[kBarModePaints]);
    EXPECT_EQ(0, g_App.libraryBar.savedScroll[kBarModePaints]) << "two paints fit: 62 is beyond the range";
    EXPECT_EQ(2u, Entries().size()) << "the found paint's category is listed";

    // With 100, 100 there is no paint mark and the swatches are searched. Swatch 27 is in the
    // group from 24, so it is entry 27 - 24 + 1 = 4, with three entries above it: 63 * 3 - 1 =
    // 188.
    ShowColorInLibrary(10, 20, 30, 100, 100);
    EXPECT_EQ(0, g_App.colorRampMode);
    EXPECT_EQ(24, g_App.libraryBar.colourGroupFirst);
    EXPECT_EQ(4, g_App.libraryBar.rememberedEntry[kBarModeColours]);
    EXPECT_EQ(63 * 3 - 1, g_App.libraryBar.savedScroll[kBarModeColours]);
}

TEST_F(PaintCatalogTest, AColourFoundNowhereIsOfferedForTheFirstGrayTone) {
    DesignSettings* settings = g_App.currentDocument->settings;
    // Every swatch is made black, so that none can match the colours looked for below.
    for (uint32_t& colour : settings->CustomColors) {
        colour = RGB(0, 0, 0);
    }
    settings->EyeDropperState = 120;
    {
        DialogScript script;
        // The scripted answer 1 accepts the offer and 2, further down, declines it. Each script
        // lives in its own block, so the first is gone before the second answers.
        script.Fill({}, {}, 1);
        ShowColorInLibrary(3, 5, 7, 100, 100);
        ASSERT_EQ(1u, script.Opened().size());
        EXPECT_EQ("Color not found!", script.Opened()[0]);
    }
    // Swatch 60 is the first of the group from 60, hence entry 1.
    EXPECT_EQ((uint32_t)RGB(3, 5, 7), settings->CustomColors[60]);
    EXPECT_EQ(60, g_App.libraryBar.colourGroupFirst);
    EXPECT_EQ(1, g_App.libraryBar.rememberedEntry[kBarModeColours]);
    EXPECT_EQ(120, settings->EyeDropperState) << "the ramp keeps its hue when no hue has the colour";
    {
        DialogScript script;
        script.Fill({}, {}, 2);
        // The colour differs from the one just stored in red alone; (3, 5, 7) itself would now be
        // found and no question asked.
        ShowColorInLibrary(4, 5, 7, 100, 100);
    }
    EXPECT_EQ((uint32_t)RGB(3, 5, 7), settings->CustomColors[60]) << "No keeps the swatch";
}

TEST_F(PaintCatalogTest, LibraryTexturesOpenTheirPageAndUnknownIdsSaySo) {
    const struct {
        // A page is its first id, its count and the entry counted from 1: 2344 is 2300 + 44, entry
        // 45 of 45. An id may belong to a page outside its own range, as 1460 does. An id of no
        // page gives the page 850 with entry -1.
        int32_t id;
        TexturePage page;
    } cases[] = {{800, {800, 23, 1}},     {1460, {2050, 104, 11}}, {1519, {2200, 48, 20}}, {1525, {2300, 45, 1}},
                 {1040, {1000, 41, 41}},  {2344, {2300, 45, 45}},  {1045, {850, 66, -1}},  {16000, {850, 66, -1}}};
    for (const auto& c : cases) {
        const TexturePage page = TexturePageOfId(c.id);
        EXPECT_EQ(c.page.first, page.first) << c.id;
        EXPECT_EQ(c.page.count, page.count) << c.id;
        EXPECT_EQ(c.page.entry, page.entry) << c.id;
    }
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    FindMaterialInLibrary(1460);
    EXPECT_EQ(2050, g_App.libraryBar.textureGroupFirst);
    EXPECT_EQ(11, g_App.libraryBar.rememberedEntry[kBarModeLibraryMaterials]);
    // Entry 11 has ten entries of 93 pixels above it, and the list starts at -1, so the scroll is
    // 929.
    EXPECT_EQ(10 * 93 - 1, g_App.libraryBar.savedScroll[kBarModeLibraryMaterials]);
    EXPECT_TRUE(boxes.Shown().empty());
    FindMaterialInLibrary(1045);
    // An unknown id still changes the page, to 850, and then reports the failure.
    EXPECT_EQ(850, g_App.libraryBar.textureGroupFirst);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Material Not Found!", boxes.Shown()[0].caption);
}

TEST_F(PaintCatalogTest, ACustomTextureIsFoundInItsFolderOrNamedWhenItIsGone) {
    Put("Textures\\CustomTextures\\Stone\\Slate.QTX");
    Put("Textures\\CustomTextures\\Stone\\Granite.QTX");
    snprintf(CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_MATERIALS), kCatalogFolderSize, "%s", "Stone");
    // The file is found although the case of its name differs. Its place depends on the order of
    // the folder's listing, so either entry is accepted, as long as the two files get different
    // ones.
    const int granite = FindCustomTexture("Stone\\GRANITE.qtx", false);
    EXPECT_TRUE(granite == 1 || granite == 2);
    EXPECT_NE(granite, FindCustomTexture("Stone\\Slate.QTX", false));
    EXPECT_EQ(-1, FindCustomTexture("Stone\\Marble.QTX", false));
}

// "Select Material" of a palette entry: a colour entry gives its colour and the paint mark, a
// texture entry its library id, a custom texture entry its file's id in the design; other kinds
// give nothing. What they give opens the library as a picked surface would.
TEST_F(PaintCatalogTest, APaletteEntryShowsItsPaintTextureOrCustomTextureInTheLibrary) {
    PutCatalog();
    Put("Textures\\CustomTextures\\Stone\\Slate.QTX");
    char slate[] = "Stone\\Slate.QTX";
    const struct {
        int16_t kind;
        int32_t textureId;
        char* textureName;
        bool read;
        bool custom;        // the material is the design's id of the file
        int32_t material;
    } cases[] = {
        {kPaletteEntryColour, 0, nullptr, true, false, 0},
        {kPaletteEntryTexture, 1460, nullptr, true, false, 1460},
        {kPaletteEntryCustomTexture, 0, slate, true, true, 0},
        {3, 1460, nullptr, false, false, 0},
        {6, 1460, nullptr, false, false, 0},
    };
    for (const auto& c : cases) {
        PaletteEntry entry = {};
        entry.kind = c.kind;
        entry.textureId = c.textureId;
        entry.textureName = c.textureName;
        // The colour and the scales are the same for each kind, so the loop can check that they
        // are handed over whichever kind is read. On a colour entry the two scales carry the paint
        // mark, -1, and the category id, 11.
        entry.red = 250, entry.green = 240, entry.blue = 230;
        entry.scaleX = -1, entry.scaleY = 11;
        // No case expects -5, so finding it afterwards shows that a refused entry leaves the
        // output untouched.
        int32_t material = -5;
        COLORREF colour = 0;
        int16_t scales[2] = {100, 100};
        ASSERT_EQ(c.read, ReadPaletteEntryMaterial(&entry, &material, &colour, scales)) << c.kind;
        if (!c.read) {
            EXPECT_EQ(-5, material) << c.kind;
            continue;
        }
        // Registering a name again has to give the id it already has, which lets the test compare
        // ids here and open the same texture below.
        EXPECT_EQ(c.custom ? RegisterTextureName(slate) : c.material, material) << c.kind;
        EXPECT_EQ(RGB(250, 240, 230), colour);
        EXPECT_EQ(-1, scales[0]);
        EXPECT_EQ(11, scales[1]);
    }
    EXPECT_EQ(nullptr, GetTextureNameById(0)) << "no entry of a colour names a texture";
    EXPECT_FALSE(ReadPaletteEntryMaterial(nullptr, nullptr, nullptr, nullptr));

    // The colour entry's paint: the Exterior catalog (id 11) with Linen selected.
    const int16_t paintMark[2] = {-1, 11};
    // Material 0 means no texture, so the colour and its mark decide what is shown.
    ShowSurfaceMaterialInLibrary(0, RGB(250, 240, 230), paintMark);
    EXPECT_STREQ("Exterior", CurrentPaintCategory());
    EXPECT_EQ(1, g_App.libraryBar.rememberedEntry[kBarModePaints]);

    // The custom texture entry: its folder becomes current with the file highlighted.
    MessageBoxScript boxes;
    // An answer is prepared although no box is expected, so that one appearing by mistake is
    // recorded and fails the check.
    boxes.Answer(IDOK);
    ShowSurfaceMaterialInLibrary(RegisterTextureName(slate), 0, paintMark);
    EXPECT_STREQ("Stone", CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_MATERIALS));
    EXPECT_EQ(1, g_App.libraryBar.rememberedEntry[kBarModeCustomMaterials]);
    EXPECT_TRUE(boxes.Shown().empty());
    // A name that leaves the custom texture library is refused without a message.
    char outside[] = "..\\..\\Paint\\Exterior\\Exterior.ini";
    ShowSurfaceMaterialInLibrary(RegisterTextureName(outside), 0, paintMark);
    EXPECT_STREQ("Stone", CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_MATERIALS));
    EXPECT_TRUE(boxes.Shown().empty());
    // The name table is shared by the whole program, so the names registered here are removed
    // before the next test.
    FreeTextureNames();
}

TEST_F(PaintCatalogTest, TheLightingEffectsListTheirFolderWithPreviewsWhereTheyExist) {
    Put("LWE\\Glass\\Clear.QTI", "[Description]\nName=Clear Glass\nID=1\n");
    Put("LWE\\Glass\\Clear.QPV");
    Put("LWE\\Glass\\Frosted.QTI", "[Description]\nName=Frosted Glass\nID=2\n");
    Put("LWE\\Glass\\Tinted.QTI", "[Description]\nName=Tinted Glass\nID=3\n");
    Put("LWE\\Glass\\Tinted.QPV");
    Put("LWE\\Empty\\Readme.txt");
    // The remembered entry is beyond the folder's three effects, to show that filling the pane
    // brings it back into range.
    g_App.libraryBar.rememberedEntry[kBarModeLightingEffects] = 12;
    Show(kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, "Glass");
    FillMaterialLibraryPane();

    const std::vector<EntryPlace> entries = Entries();
    ASSERT_EQ(3u, entries.size());
    int withPreview = 0;
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(-1 + 93 * i, entries[i].y);
        const LibraryEntry* entry = GetLibraryEntry(GetDlgItem(bar_, i + 1));
        EXPECT_EQ(kEntryLightingEffect, entry->kind);
        const std::string item = entry->itemPath;
        EXPECT_EQ(root_ + "\\LWE\\Glass\\" + entries[i].item, item);
        if (entry->previewPath) {
            withPreview++;
            // The preview is the effect's own path with the last three letters changed from QTI to
            // QPV. Frosted has no such file and so has no preview path.
            EXPECT_EQ(item.substr(0, item.size() - 3) + "QPV", entry->previewPath);
        }
        // The id is matched by file name, because the order in which the folder lists its files is
        // not taken for granted.
        EXPECT_EQ(entries[i].item == "Clear.QTI" ? 1 : entries[i].item == "Frosted.QTI" ? 2 : 3, entry->libraryId);
    }
    EXPECT_EQ(2, withPreview);
    EXPECT_EQ(3, g_App.libraryBar.rememberedEntry[kBarModeLightingEffects]) << "12 of 3 effects becomes 3";
    EXPECT_EQ(3, g_App.libraryBar.selectedEntry);

    Show(kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, "Empty");
    FillMaterialLibraryPane();
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(0, ScrollMaximum());
    // With nothing to list, the remembered entry drops from 3 to 0, and Readme.txt is not taken
    // for an effect.
    EXPECT_EQ(0, g_App.libraryBar.rememberedEntry[kBarModeLightingEffects]);
}

}  // namespace
