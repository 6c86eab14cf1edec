// The library bar in a real window over library folders made here: which files become entries and
// where, their records and tool tips, scrolling and the positions each mode comes back to, the
// plant filter, and a listing without a design.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/custom_components.h"
#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "shell/shell_windows.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "library_bar_fixture.h"

namespace {

// Real files are written below the library root, a listing function turns them into child windows,
// and the tests compare those windows, their records and the bar state with values worked out by
// hand. Entries are numbered from 1 and stand in slots of 93 pixels, or 63 for colour swatches,
// starting one pixel above the client area. Several tests list more than once, because a new
// listing replaces the entries before it and adjusts the remembered selection and scroll position.
// The state a listing reads, such as mode, current folder, design and category, therefore has to
// be set before the call.
TEST_F(LibraryBarTest, AnObjectFolderListsItsVxqFilesFirstThenItsQobFilesAtEveryNinetyThreePixels) {
    Put("Objects\\Chairs\\Rocker.QOB");
    Put("Objects\\Chairs\\Rocker.QOD", "[Description]\nObjectName=Rocking Chair\n");
    Put("Objects\\Chairs\\Rocker.QPV");
    Put("Objects\\Chairs\\Stool.QOB");
    Put("Objects\\Chairs\\Throne.VXQ");
    Put("Objects\\Chairs\\Throne.QOD", "[Description]\nObjectName=Throne\nObjectDescription=Gilded\n");
    // A folder whose name ends in .QOB matches the file pattern but must not become an entry.
    CreateDirectoryA((root_ + "\\Objects\\Chairs\\Folder.QOB").c_str(), nullptr);
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Chairs");

    PopulateObjectEntries();

    const std::vector<EntryPlace> entries = Entries();
    ASSERT_EQ(3u, entries.size());
    // Throne leads although it is last by name, because the VXQ files are listed before the QOB
    // files.
    const std::vector<std::string> items = {"Throne.VXQ", "Rocker.QOB", "Stool.QOB"};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(k + 1, entries[k].id);
        // The tops come out at -1, 92 and 185.
        EXPECT_EQ(-1 + 93 * k, entries[k].y);
        EXPECT_EQ(items[k], entries[k].item);
    }
    const LibraryEntry* rocker = GetLibraryEntry(GetDlgItem(bar_, 2));
    ASSERT_NE(nullptr, rocker);
    EXPECT_EQ(kEntryFileItem, rocker->kind);
    EXPECT_EQ(root_ + "\\Objects\\Chairs\\Rocker.QOB", rocker->itemPath);
    EXPECT_EQ(root_ + "\\Objects\\Chairs\\Rocker.QOD", rocker->infoPath);
    EXPECT_EQ(root_ + "\\Objects\\Chairs\\Rocker.QPV", rocker->previewPath);
    const LibraryEntry* stool = GetLibraryEntry(GetDlgItem(bar_, 3));
    ASSERT_NE(nullptr, stool);
    EXPECT_EQ(nullptr, stool->infoPath);
    EXPECT_EQ(nullptr, stool->previewPath);
    // The stool has no caption and so no tool tip.
    EXPECT_EQ(2, ToolCount());
    EXPECT_EQ(3, g_App.libraryBar.entryCount);
    EXPECT_EQ(1, ScrollMaximum()) << "three entries fit: the maximum takes its floor";

    // Destroying the entries must take their tool tips along, otherwise the control would keep
    // tools for windows that no longer exist.
    DestroyEntryWindows(bar_);
    EXPECT_EQ(nullptr, GetWindow(bar_, GW_CHILD));
    EXPECT_EQ(0, ToolCount());

    // Without a folder from its catalog the library lists its own folder; a current folder that
    // would leave the library lists nothing.
    Put("Objects\\Loose.QOB");
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "");
    PopulateObjectEntries();
    ASSERT_EQ(1u, Entries().size());
    EXPECT_EQ("Loose.QOB", Entries()[0].item);
    // The path would lead back to an existing folder inside the library, yet it is refused because
    // it climbs through a parent folder on the way.
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "..\\Objects\\Chairs");
    PopulateObjectEntries();
    EXPECT_TRUE(Entries().empty());
}

TEST_F(LibraryBarTest, AComponentLibraryListsItsObjectFilesAndKeepsTheRememberedEntryInsideTheList) {
    Put("Components\\Tub\\Alcove\\Alcove_Tub.QOB");
    Put("Components\\Tub\\Alcove\\Alcove_Tub.QOD", "[Description]\nObjectName=Alcove Tub\nWidth=60\n");
    Put("Components\\Tub\\Alcove\\Alcove_Tub.QPV");
    // Only the two QOB files count: the text file is ignored, and the QOD and QPV files belong to
    // the entry with the same base name.
    Put("Components\\Tub\\Alcove\\Notes.txt");
    Put("Components\\Tub\\Alcove\\Soaking_Tub.QOB");
    CreateDirectoryA((root_ + "\\Components\\Tub\\Empty").c_str(), nullptr);
    Show(20, 5463, "Alcove");
    // This listing also looks at the current category, not only at the mode; with the objects
    // category at the end of the test it lists nothing.
    g_App.libraryCategory = 5463;
    // Entry 5 does not exist in a list of two, so the listing has to lower it to 2 and select that
    // entry.
    g_App.libraryBar.rememberedEntry[20] = 5;

    FillComponentContentList();

    ASSERT_EQ(2u, Entries().size());
    const LibraryEntry* tub = GetLibraryEntry(GetDlgItem(bar_, 1));
    ASSERT_NE(nullptr, tub);
    EXPECT_EQ(kEntryComponent, tub->kind);
    EXPECT_EQ(root_ + "\\Components\\Tub\\Alcove\\Alcove_Tub.QOD", tub->infoPath);
    EXPECT_EQ(2, g_App.libraryBar.rememberedEntry[20]) << "lowered to the count";
    EXPECT_EQ(2, g_App.libraryBar.selectedEntry);

    // An empty folder: no entries, no scroll range; another library lists nothing here.
    Show(20, 5463, "Empty");
    FillComponentContentList();
    EXPECT_TRUE(Entries().empty());
    // An empty list gets a maximum of 0, whereas a short list that fits gets 1.
    EXPECT_EQ(0, ScrollMaximum());
    EXPECT_EQ(0, g_App.libraryBar.rememberedEntry[20]);
    g_App.libraryCategory = IDM_LIBRARY_OBJECTS;
    Put("Components\\Tub\\Alcove\\Third.QOB");
    FillComponentContentList();
    EXPECT_TRUE(Entries().empty());
}

TEST_F(LibraryBarTest, ScrollingMovesASlotALineAndEachModeComesBackToItsPositionInsideTheNewRange) {
    // 400 slots make 37200 pixels, more than a 16-bit window coordinate can hold, so both ends of
    // the list meet that limit.
    for (int i = 0; i < 400; i++) {
        char name[64];
        snprintf(name, sizeof name, "Objects\\Many\\Item%03d.QOB", i);
        Put(name);
    }
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Many");
    PopulateObjectEntries();
    // With this maximum the last entry ends at the foot of the bar: its top is -1 + 93 * 399 =
    // 37106, and 37106 minus the maximum is the client height less 93.
    const int maximum = 400 * 93 - clientHeight_ - 1;
    ASSERT_EQ(maximum, ScrollMaximum());

    struct Step {
        int request;
        int thumb;
        int position;
    };
    // The steps build on each other from position 0. With a client height of 398 they give 93,
    // 398, 305, 5000 and 36801, then stay at the end, return to 0 and stay there. A page is the
    // client height less one slot, so one entry remains in view as a guide.
    const Step steps[] = {
        {SB_LINEDOWN, 0, 93},
        {SB_PAGEDOWN, 0, 93 + clientHeight_ - 93},
        {SB_LINEUP, 0, clientHeight_ - 93},
        {SB_THUMBTRACK, 5000, 5000},
        {SB_THUMBPOSITION, 999999, maximum},
        {SB_LINEDOWN, 0, maximum},
        {SB_THUMBTRACK, 0, 0},
        {SB_LINEUP, 0, 0},
        {SB_PAGEUP, 0, 0},
    };
    for (const Step& step : steps) {
        ScrollLibraryBar(bar_, step.request, step.thumb);
        EXPECT_EQ(step.position, g_App.libraryBar.scrollPosition) << "request " << step.request;
        // Three copies of the position have to agree: the bar state, the window's own scroll bar
        // and the value saved for the mode.
        EXPECT_EQ(step.position, GetScrollPos(bar_, SB_VERT));
        EXPECT_EQ(step.position, g_App.libraryBar.savedScroll[kBarModeObjects]);
        // Window positions stop at 16 bits: an entry that far out waits at the limit.
        EXPECT_EQ(std::max(-32768, -1 - step.position), Top(1)) << "the entries move with the client area";
        // At position 0 the last entry belongs at 37106 but is reported at 32767; at the far end
        // entry 1 is held at -32768 in the same way.
        EXPECT_EQ(std::min(32767, -1 + 93 * 399 - step.position), Top(400));
    }
    // At the end of the range the last entry stands at the foot of the bar.
    ScrollLibraryBar(bar_, SB_THUMBPOSITION, maximum);
    EXPECT_EQ(clientHeight_ - 93, Top(400));

    // The mode keeps its position; a relisting of fewer entries brings it inside the new range.
    ScrollLibraryBar(bar_, SB_THUMBTRACK, 37000);
    for (int i = 10; i < 400; i++) {
        char name[MAX_PATH];
        snprintf(name, sizeof name, "%s\\Objects\\Many\\Item%03d.QOB", root_.c_str(), i);
        DeleteFileA(name);
    }
    PopulateObjectEntries();
    // With a client height of 398 this is 930 - 398 - 1 = 531, so entry 1 stands at -532 and entry
    // 10 at 305.
    const int fewer = 10 * 93 - clientHeight_ - 1;
    EXPECT_EQ(fewer, ScrollMaximum());
    EXPECT_EQ(fewer, g_App.libraryBar.scrollPosition);
    EXPECT_EQ(fewer, g_App.libraryBar.savedScroll[kBarModeObjects]);
    EXPECT_EQ(-1 - fewer, Top(1));
    EXPECT_EQ(clientHeight_ - 93, Top(10));

    // Colour swatches stand 63 pixels apart and scroll by 63.
    g_App.libraryBar.colourGroupFirst = 12;
    Show(kBarModeColours, 0, nullptr);
    PopulateIdRangeEntries();
    const std::vector<EntryPlace> swatches = Entries();
    ASSERT_EQ(12u, swatches.size());
    for (int k = 0; k < 12; k++) {
        EXPECT_EQ(-1 + 63 * k, swatches[k].y);
        EXPECT_EQ(12 + k, GetLibraryEntry(GetDlgItem(bar_, k + 1))->swatch);
    }
    EXPECT_EQ(12 * 63 - clientHeight_ - 1, ScrollMaximum());
    ScrollLibraryBar(bar_, SB_LINEDOWN, 0);
    EXPECT_EQ(63, g_App.libraryBar.scrollPosition);
    // A range of one or less takes no request.
    g_App.libraryBar.colourGroupFirst = 0;
    // The range is set by hand to 0 to 1, the floor used for lists that fit. The saved value of 63
    // from the step before shows that the refused request wrote nothing.
    SetScrollRange(bar_, SB_VERT, 0, 1, FALSE);
    g_App.libraryBar.scrollPosition = 0;
    ScrollLibraryBar(bar_, SB_LINEDOWN, 0);
    EXPECT_EQ(0, g_App.libraryBar.scrollPosition);
    EXPECT_EQ(63, g_App.libraryBar.savedScroll[kBarModeColours]);
}

TEST_F(LibraryBarTest, TheFloriskSelectionKeepsPlantsThatFailAMaskOutOfTheBar) {
    // Zones 1 and 2 / sun 4; zone 3 / sun 2; zone 2 only, no sun; a picture without information.
    // A plant's unknown code (0) fails every mask that has bits for that code.
    Put("Textures\\CustomPlants\\Roses\\Alba.QTX");
    // The remaining codes are the same for the three plants with information, so only zones and
    // sun decide which are listed.
    const std::string common = "SoilType=3\nWater=2\nPropagation=2\n";
    Put("Textures\\CustomPlants\\Roses\\Alba.QTI",
        "[Description]\nCommonName=Alba\nZone1=1\nZone2=1\nSunLight=4\n" + common);
    Put("Textures\\CustomPlants\\Roses\\Bourbon.QTX");
    Put("Textures\\CustomPlants\\Roses\\Bourbon.QTI", "[Description]\nCommonName=Bourbon\nZone3=1\nSunLight=2\n" + common);
    Put("Textures\\CustomPlants\\Roses\\China.QTX");
    Put("Textures\\CustomPlants\\Roses\\China.QTI", "[Description]\nCommonName=China\nZone2=1\n" + common);
    // Damask has a picture but no information file, so it stays out even with the filter off.
    Put("Textures\\CustomPlants\\Roses\\Damask.QTX");
    struct Case {
        const char* what;
        bool applied;
        int32_t zones, sun;
        std::vector<std::string> listed;
    };
    // Bit n - 1 stands for zone n or sun code n. Mask 0x5 takes zones 1 and 3: Alba has zones 1
    // and 2 (0x3) and passes through zone 1, Bourbon (0x4) passes through zone 3, and China (0x2)
    // fails. Sun mask 0xA takes codes 2 and 4, so with zone 2 Alba passes on code 4 while China,
    // without a sun code, is refused.
    const Case cases[] = {
        {"filter off", false, 0x1, 0x1, {"Alba.QTX", "Bourbon.QTX", "China.QTX"}},
        {"every mask 0xFFFF", true, 0xFFFF, 0xFFFF, {"Alba.QTX", "Bourbon.QTX", "China.QTX"}},
        {"zones 1 and 3", true, 0x5, 0xFFFF, {"Alba.QTX", "Bourbon.QTX"}},
        {"zones mask 0 passes all", true, 0x0, 0x8, {"Alba.QTX"}},
        {"zone 2, sun 2 or 4", true, 0x2, 0xA, {"Alba.QTX"}},
        {"zone 3, full sun", true, 0x4, 0x8, {}},
    };
    for (const Case& c : cases) {
        DesignSettings* s = doc_.settings;
        s->FloriskActive = c.applied;
        // The masks are set wide open for each case, so nothing carries over from the case before
        // and only the two set below can refuse a plant.
        for (int32_t& mask : s->FloriskFilters) {
            mask = 0xFFFF;
        }
        s->FloriskFilters[0] = c.zones;
        s->FloriskFilters[1] = c.sun;
        Show(kBarModeCustomPlants, IDM_LIBRARY_CUSTOM_PLANTS, "Roses");
        PopulatePlantTextureEntries();
        std::vector<std::string> listed;
        int k = 0;
        for (const EntryPlace& place : Entries()) {
            listed.push_back(place.item);
            EXPECT_EQ(++k, place.id) << c.what << ": numbers run on over refused plants";
            EXPECT_EQ(-1 + 93 * (k - 1), place.y) << c.what;
        }
        EXPECT_EQ(c.listed, listed) << c.what;
        // The count covers the plants shown, not the files found.
        EXPECT_EQ((int)c.listed.size(), g_App.libraryBar.entryCount) << c.what;
    }
}

TEST_F(LibraryBarTest, MaterialsAccessoriesAndTheUsersMaterialsKeepWhatTheirFilesSay) {
    // Source, size and colours are partly given: the height of -1 is kept as written, and the
    // missing Blue falls back to 255.
    Put("Textures\\Custom\\Sage.QTI", "[Custom]\nSource=1402\n[Size]\nWidth=36\nHeight=-1\n[Color]\nRed=150\nGreen=170\n");
    Put("Textures\\Custom\\Sage.QPV");
    Put("Textures\\Custom\\Plain.QTI", "[Description]\nName=Plain\n");
    Show(kBarModeUserMaterials, 0, nullptr);
    PopulateMaterialEntries();
    ASSERT_EQ(2u, Entries().size());
    // The entries come in name order, not in the order the files were written, so Plain is entry
    // 1.
    const LibraryEntry* plain = GetLibraryEntry(GetDlgItem(bar_, 1));
    const LibraryEntry* sage = GetLibraryEntry(GetDlgItem(bar_, 2));
    ASSERT_TRUE(plain && sage);
    EXPECT_EQ(nullptr, sage->itemPath);
    EXPECT_EQ(root_ + "\\Textures\\Custom\\Sage.QTI", sage->infoPath);
    EXPECT_EQ(1402, sage->libraryId);
    EXPECT_EQ(36, sage->width);
    EXPECT_EQ(-1, sage->height);
    // Colour parts from 0 to 255 are widened to 16 bits by 257, so 150 becomes 38550 and 255
    // becomes the full 65535.
    EXPECT_EQ(150 * 257, sage->red);
    EXPECT_EQ(170 * 257, sage->green);
    EXPECT_EQ(255 * 257, sage->blue);
    // Without a Size section both sides take 100.
    EXPECT_EQ(100, plain->width);
    EXPECT_EQ(100, plain->height);
    EXPECT_EQ(0, ToolCount()) << "the user's materials have no tool tips";

    // Custom materials need their information file; accessories do not.
    Put("Textures\\CustomTextures\\Counters\\Granite.QTX");
    Put("Textures\\CustomTextures\\Counters\\Granite.QTI", "[Description]\nName=Granite\n");
    Put("Textures\\CustomTextures\\Counters\\Lonely.QTX");
    Show(kBarModeCustomMaterials, IDM_LIBRARY_CUSTOM_MATERIALS, "Counters");
    PopulateCustomMaterialEntries();
    std::vector<EntryPlace> entries = Entries();
    ASSERT_EQ(1u, entries.size());
    // A custom material's item path is relative and begins at its own folder, unlike an object's,
    // which is the full path.
    EXPECT_STREQ("Counters\\Granite.QTX", GetLibraryEntry(GetDlgItem(bar_, 1))->itemPath);

    Put("Textures\\CustomTextures\\Accessories\\Shutters\\Black.QTX");
    Put("Textures\\CustomTextures\\Accessories\\Shutters\\Green.QTX");
    Put("Textures\\CustomTextures\\Accessories\\Shutters\\Green.QTI", "[Description]\nName=Green Shutters\n");
    Show(kBarModeAccessories, IDM_LIBRARY_ACCESSORIES, "Shutters");
    PopulateAccessoryEntries();
    entries = Entries();
    ASSERT_EQ(2u, entries.size());
    EXPECT_STREQ("Accessories\\Shutters\\Black.QTX", GetLibraryEntry(GetDlgItem(bar_, 1))->itemPath);
    EXPECT_EQ(nullptr, GetLibraryEntry(GetDlgItem(bar_, 1))->infoPath);

    // The accessory tool takes the selected accessory's picture and name.
    g_App.libraryBar.selectedEntry = 2;
    char name[251];
    const int32_t texture = TakeSelectedAccessoryItem(name, sizeof name);
    // Picture numbers taken from files start at 20000, and the next new picture gets the next
    // number, as the second accessory shows below.
    EXPECT_GE(texture, 20000);
    EXPECT_STREQ("Green Shutters", name);
    g_App.libraryBar.selectedEntry = 1;
    EXPECT_EQ(texture + 1, TakeSelectedAccessoryItem(name, sizeof name));
    // Black has no information file to name it, so the name reads Done.
    EXPECT_STREQ("Done", name);
    char path[MAX_PATH];
    EXPECT_TRUE(GetSelectedLibraryEntryPath(path, sizeof path));
    EXPECT_STREQ("Accessories\\Shutters\\Black.QTX", path);
    // Only two entries exist. A selection past the end gives picture 0, and the path buffer is
    // emptied so that the earlier path does not linger.
    g_App.libraryBar.selectedEntry = 3;
    EXPECT_EQ(0, TakeSelectedAccessoryItem(name, sizeof name));
    EXPECT_FALSE(GetSelectedLibraryEntryPath(path, sizeof path));
    EXPECT_STREQ("", path);
    FreeTextureNames();
}

TEST_F(LibraryBarTest, WithoutADesignAFolderListingEmptiesTheBarAndLeavesItHidden) {
    Put("Objects\\Chairs\\Rocker.QOB");
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Chairs");
    PopulateObjectEntries();
    ASSERT_EQ(1u, Entries().size());
    // Checked first, because the later test for a hidden bar would prove nothing if the bar had
    // never been shown.
    ASSERT_TRUE(IsWindowVisible(bar_));
    g_App.currentDocument = nullptr;
    PopulateObjectEntries();
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(IsWindowVisible(bar_));
    // The numbered libraries leave the bar as it is.
    ShowWindow(bar_, SW_SHOW);
    g_App.currentDocument = &doc_;
    // Lists the chair again so that the bar holds one entry, which the colour listing without a
    // design must then leave standing.
    PopulateObjectEntries();
    g_App.currentDocument = nullptr;
    SetLibraryBarMode(kBarModeColours);
    PopulateIdRangeEntries();
    EXPECT_EQ(1u, Entries().size());
    EXPECT_TRUE(IsWindowVisible(bar_));
    // The design is put back before the fixture tears down.
    g_App.currentDocument = &doc_;
}

TEST_F(LibraryBarTest, TheBarModeBringsBackItsRememberedEntry) {
    // Setting the mode copies the entry remembered for that mode into the current selection, so
    // the value has to be stored before the call.
    g_App.libraryBar.rememberedEntry[kBarModeAccessories] = 3;
    SetLibraryBarMode(kBarModeAccessories);
    EXPECT_EQ(kBarModeAccessories, LibraryListState());
    EXPECT_EQ(3, g_App.libraryBar.selectedEntry);
    // The position exists twice, saved for the mode and current in the bar, and the reset has to
    // clear both.
    g_App.libraryBar.savedScroll[kBarModeObjects] = 500;
    g_App.libraryBar.scrollPosition = 500;
    ResetLibraryListPositions();
    EXPECT_EQ(0, g_App.libraryBar.savedScroll[kBarModeObjects]);
    EXPECT_EQ(0, g_App.libraryBar.scrollPosition);
}

} // namespace
