// The plant search over the plant library's information files (names in any case, the chosen
// plant types, the 500-hit cap, ESC keeping the hits found), its listing in the bar, and locating
// a design's plant: library plants by id (older ids too), custom plants by their file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/library_search.h"
#include "content/textures/texture_paths.h"
#include "core/ids/command_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "library_bar_fixture.h"
#include "support/message_box_script.h"

namespace {

// The chosen types form a bit mask: a search of both trees and shrubs passes 1 | 2 = 3.
constexpr int32_t kTreesType = 1 << 0;
constexpr int32_t kShrubsType = 1 << 1;

// The hits are kept outside the fixture object, so they are freed both before and after each test;
// otherwise one test could see the hits of another.
class LibrarySearchTest : public LibraryBarTest {
  protected:
    void SetUp() override {
        LibraryBarTest::SetUp();
        g_App.libraryCategory = IDM_LIBRARY_PLANTS;
        SetLibraryBarMode(kBarModePlants);
        FreePlantSearchResults();
    }
    void TearDown() override {
        FreePlantSearchResults();
        LibraryBarTest::TearDown();
    }

    // The information file of library plant `id`, with its names.
    void PutPlant(int32_t id, const std::string& common, const std::string& botanical = "") {
        // The program itself names the information file, and the check proves that the name lies
        // under the test's root before anything is written. A failed ASSERT leaves this helper but
        // not the test that called it.
        char path[MAX_PATH] = "";
        GetTextureQtiPath(id, path, sizeof path);
        const std::string full = path;
        ASSERT_EQ(0u, full.find(root_ + "\\")) << id;
        std::string text = "[Description]\r\n";
        // An empty name leaves its key out of the file altogether, which is how a plant without a
        // common name is made.
        if (!common.empty()) {
            text += "CommonName=" + common + "\r\n";
        }
        if (!botanical.empty()) {
            text += "BotanicalName=" + botanical + "\r\n";
        }
        Put(full.substr(root_.size() + 1), text);
    }

    // A hit holds its group's first id and an offset from it, so base 7231 with index 9 is plant
    // 7240. The order of the hits is kept, since the tests compare it.
    std::vector<int32_t> HitIds() {
        std::vector<int32_t> ids;
        for (const PlantSearchHit& hit : PlantSearchHits()) {
            ids.push_back(hit.groupBase + hit.index);
        }
        return ids;
    }

    // The search writes to its text: it lower-cases it, and empties it when nothing is found. It
    // therefore needs a writable buffer, not a literal.
    char text_[256] = "";
};

TEST_F(LibrarySearchTest, FindsTheNamesHoldingTheTextInTheChosenTypesOnly) {
    PutPlant(7000, "Red OAK", "Quercus rubra");
    PutPlant(7001, "Maple", "Acer");
    PutPlant(7240, "Holm", "Quercus ilex (oakish)");  // Trees B, by its botanical name
    PutPlant(7002, "", "Soaked fern");                // no common name: the botanical one counts
    PutPlant(5003, "Oakleaf hydrangea");              // a shrub: not chosen
    // The match may lie inside a word and ignores case: "Red OAK", "Soaked" and "oakish" all hold
    // "oak", while "Maple" and "Acer" do not.
    snprintf(text_, sizeof text_, "Oak");
    SearchPlantLibrary(text_, kTreesType);
    EXPECT_EQ((std::vector<int32_t>{7000, 7002, 7240}), HitIds());
    EXPECT_STREQ("oak", text_) << "the stored text is lower-cased";
    EXPECT_EQ(kPlantSearchGroup, g_App.libraryBar.plantGroupFirst);
    // The search group has no id range of its own, so its count is 0 and the entries come from the
    // hit list.
    EXPECT_EQ(0, g_App.libraryBar.plantGroupCount);
    // The bar lists the hits, in order.
    ASSERT_EQ(3u, Entries().size());
    EXPECT_EQ(1, Entries()[0].id);

    // Shrubs come first when chosen.
    SearchPlantLibrary(text_, kTreesType | kShrubsType);
    EXPECT_EQ((std::vector<int32_t>{5003, 7000, 7002, 7240}), HitIds());
}

TEST_F(LibrarySearchTest, NoHitSaysSoAndTheBarComesBackToShrubsA) {
    PutPlant(7000, "Oak");
    snprintf(text_, sizeof text_, "oak");
    // A search with a hit comes first, so that the bar is on the search group and its return to
    // 5000 below is a visible change.
    SearchPlantLibrary(text_, kTreesType);
    ASSERT_EQ(kPlantSearchGroup, g_App.libraryBar.plantGroupFirst);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    snprintf(text_, sizeof text_, "zzqq");
    SearchPlantLibrary(text_, kTreesType);
    ASSERT_EQ(1u, boxes.Shown().size());
    // Position 0 means that the message begins with this text; the rest of its wording is left
    // unchecked.
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("No plants were found containing this name.  Please try"));
    EXPECT_STREQ("", text_);
    EXPECT_EQ(5000, g_App.libraryBar.plantGroupFirst);
    EXPECT_EQ(342, g_App.libraryBar.plantGroupCount);
    EXPECT_EQ(-1, g_App.libraryBar.rememberedEntry[kBarModePlants]);
    // The group lists ids 5000 to 5341, though this test writes an information file for plant 7000
    // alone.
    EXPECT_EQ(342u, Entries().size());
}

TEST_F(LibrarySearchTest, StopsAtFiveHundredHits) {
    // The 682 shrubs run past the first shrub group, so the cap falls in the second: 342 hits from
    // 5000 on and 158 from 5342 on make 500, the last being 5499.
    for (int32_t id = 5000; id < 5000 + 682; id++) {
        PutPlant(id, "Dwarf oak");
    }
    PutPlant(7000, "Oak");
    snprintf(text_, sizeof text_, "oak");
    SearchPlantLibrary(text_, kTreesType | kShrubsType);
    ASSERT_EQ(500u, PlantSearchHits().size());
    EXPECT_EQ(5499, HitIds().back()) << "the trees after the cap are not searched";
}

// A window that is never painted: each step of the search lets one of its paints through, and the
// one after `escapeAt` paints finds ESC pressed.
int g_paints = 0;
int g_escapeAt = 0;
// Returning 0 without validating the window leaves its update region in place, so Windows goes on
// producing WM_PAINT for it. DefWindowProc would validate it, and the count would stop short of
// g_escapeAt.
LRESULT CALLBACK PressEscapeLater(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        if (++g_paints == g_escapeAt) {
            // The key is posted, not sent, so it waits in the queue for the search to find. The
            // equality test above posts it just once, as the count goes on rising.
            PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(LibrarySearchTest, EscapeKeepsTheHitsFoundSoFar) {
    // Ids 7000 to 7230 fill the first tree group and each one matches, so fewer than 231 hits
    // means that the search stopped early.
    for (int32_t id = 7000; id < 7000 + 231; id++) {
        PutPlant(id, "Oak");
    }
    WNDCLASSA type = {};
    type.lpfnWndProc = PressEscapeLater;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "PressEscapeLater";
    RegisterClassA(&type);
    HWND window = CreateWindowExA(0, "PressEscapeLater", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    g_paints = 0;
    g_escapeAt = 40;
    snprintf(text_, sizeof text_, "oak");
    SearchPlantLibrary(text_, kTreesType);
    // The window goes before the checks, as its unending paints would otherwise stay pending for
    // whatever handles messages next.
    DestroyWindow(window);
    const size_t hits = PlantSearchHits().size();
    EXPECT_GT(hits, 0u);
    EXPECT_LT(hits, 231u);
    EXPECT_EQ(kPlantSearchGroup, g_App.libraryBar.plantGroupFirst) << "the hits are listed";
    EXPECT_EQ(hits, Entries().size());
}

TEST_F(LibrarySearchTest, OlderPlantIdsMapToTheirGroupOfToday) {
    struct Case {
        int32_t id;
        bool found;
        int32_t base, index;
    };
    // Ids of today are base plus index: 7230 is 7000 + 230 and 7231 starts the next group. Older
    // ids are moved, as 3405 to 7005. 299, 3953 and 13023 lie just outside the accepted ids.
    const Case cases[] = {{3405, true, 7000, 5},   {300, true, 5000, 0},    {3952, true, 12000, 102},
                          {7230, true, 7000, 230}, {7231, true, 7231, 0},   {13022, true, 13000, 22},
                          {299, false, 0, 0},      {3953, false, 0, 0},     {13023, false, 0, 0}};
    for (const Case& c : cases) {
        int32_t base = 0, count = 0, index = 0;
        EXPECT_EQ(c.found, FindPlantGroupOfId(c.id, &base, &count, &index)) << c.id;
        if (c.found) {
            EXPECT_EQ(c.base, base) << c.id;
            EXPECT_EQ(c.index, index) << c.id;
        }
    }
}

TEST_F(LibrarySearchTest, LocatingAnOlderPlantSelectsItsEntryInTreesA) {
    doc_.settings->FloriskActive = 1;
    PlanObject* plant = AddObject(nullptr, ObjectKind::Plant, 1);
    plant->FirstPoint->Material = 3405;
    SearchPlantsForObject(plant, 0);
    const LibraryBarState& bar = g_App.libraryBar;
    EXPECT_EQ(7000, bar.plantGroupFirst);
    EXPECT_EQ(231, bar.plantGroupCount);
    // Index 5 in the group is entry 6, because entries count from 1. The scroll of 465 is 5 * 93,
    // the height of the five entries above it.
    EXPECT_EQ(6, bar.rememberedEntry[kBarModePlants]);
    EXPECT_EQ(6, bar.selectedEntry);
    EXPECT_EQ(465, bar.savedScroll[kBarModePlants]);
    EXPECT_EQ(0, doc_.settings->FloriskActive);
    EXPECT_EQ(1, g_App.plantRowChoice);
    EXPECT_EQ(4, g_App.toolCategory);
    FreePlanObject(plant);
}

TEST_F(LibrarySearchTest, ACustomPlantInNoFolderCannotBeFound) {
    Put("PlantCat.ini", "[Plant]\r\n1Plant=Ferns\r\n1PlantDirectory=Ferns\r\n2Plant=Palms\r\n2PlantDirectory=Palms\r\n");
    Put("Textures\\CustomPlants\\Ferns\\fern.QTX");
    Put("Textures\\CustomPlants\\Ferns\\fern.QTI", "[Description]\r\nCommonName=Fern\r\n");
    Put("Textures\\CustomPlants\\Palms\\palm.QTX");
    Put("Textures\\CustomPlants\\Palms\\palm.QTI", "[Description]\r\nCommonName=Palm\r\n");
    snprintf(CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_PLANTS), kCatalogFolderSize, "Palms");

    // A plant of the second folder: that folder is shown with the plant's entry selected.
    const std::string palm = root_ + "\\Textures\\CustomPlants\\Palms\\palm.QTX";
    FindPlantInLibrary(palm.c_str());
    EXPECT_STREQ("Palms", CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_PLANTS));
    EXPECT_EQ(1, g_App.libraryBar.selectedEntry);
    EXPECT_EQ(0, g_App.libraryBar.locateRequested);

    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // The folder is in the catalog but the file does not exist. After the message the first
    // catalog folder, Ferns, is current instead of Palms, and no request to locate is left
    // pending.
    const std::string gone = root_ + "\\Textures\\CustomPlants\\Palms\\gone.QTX";
    FindPlantInLibrary(gone.c_str());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Plant could not be found.", boxes.Shown()[0].text);
    EXPECT_STREQ("Ferns", CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_PLANTS));
    EXPECT_EQ(0, g_App.libraryBar.locateRequested);
    EXPECT_EQ(0, g_App.plantRowChoice);
}

} // namespace
