// The plant bar: the species it collects from the working floor, its entries' size, places and
// scroll range, the highlight and scroll of a located plant, and what an entry's Select, Delete
// and a dropped library plant do to the plants it stands for.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "content/library_entries.h"
#include "content/plant_bar.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/selection_modes.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_objects.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

void RegisterBarClass(const char* name, WNDPROC procedure, UINT style) {
    UnregisterClassA(name, GetModuleHandleA(nullptr));
    RegisterTestWindowClass(name, procedure, style, sizeof(LONG_PTR));
}

class PlantBarTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        first_ = FindLayerByName(kFirstFloorName);
        second_ = FindLayerByName(kSecondFloorName);
        doc_.activeLayer = first_;
        doc_.settings->CurrentPlanBits = 1u << 7;
        RegisterBarClass("PlantBarClass", PlantBarClassWndProc, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
        RegisterBarClass("PlantEntryClass", PlantEntryClassWndProc, CS_DBLCLKS);
        g_PlantBar = PlantBarState();
        g_PlantBar.entrySize = 50;
        bar_ = CreateWindowExA(0, "PlantBarClass", "", WS_POPUP | WS_BORDER | WS_HSCROLL, 20, 20, 300, 72, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_EQ(bar_, g_PlantBar.window);
        ShowWindow(bar_, SW_SHOWNA);
    }
    void TearDown() override {
        DestroyWindow(bar_);
        UnregisterClassA("PlantBarClass", GetModuleHandleA(nullptr));
        UnregisterClassA("PlantEntryClass", GetModuleHandleA(nullptr));
        DesignTest::TearDown();
    }
    // A library plant of `id`, or a custom plant of picture `path`, on `floor` in the plans `plans`.
    PlanObject* Plant(Layer* floor, int32_t id, const char* path = nullptr, uint32_t plans = 1u << 7) {
        doc_.settings->CurrentPlanBits = plans;
        PlanObject* plant = path ? CreatePlantObjectFromFile(floor, 1, path) : CreatePlantObject(floor, 1, id);
        doc_.settings->CurrentPlanBits = 1u << 7;
        SetObjectSelected(plant, kDeselectObjects, 0);
        return plant;
    }
    std::vector<HWND> Entries() {
        std::vector<HWND> entries;
        for (HWND child = GetWindow(bar_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            entries.push_back(child);
        }
        return entries;
    }
    HWND EntryOf(int32_t number) {
        for (HWND entry : Entries()) {
            if (GetPlantBarEntry(entry)->number == number) {
                return entry;
            }
        }
        return nullptr;
    }
    int PlantsOf(Layer* floor, int32_t id) {
        int count = 0;
        for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            count += obj->Kind == ObjectKind::Plant && obj->FirstPoint->Material == id;
        }
        return count;
    }
    Layer* first_ = nullptr;
    Layer* second_ = nullptr;
    HWND bar_ = nullptr;
};

TEST(PlantBarSizes, EntriesAreSquaresBelowTheScrollBarAndTheRangeNeverFallsBelowOne) {
    EXPECT_EQ(50, PlantEntrySize(17));
    EXPECT_EQ(52, PlantEntrySize(0));
    EXPECT_EQ(1, PlantBarScrollMaximum(50, 3, 300));
    EXPECT_EQ(1, PlantBarScrollMaximum(50, 0, 300));
    EXPECT_EQ(49 * 10 - 300 - 1, PlantBarScrollMaximum(50, 10, 300));
}

TEST_F(PlantBarTest, SpeciesCountTheWorkingFloorsPlantsOfTheCurrentPlanCustomPathsRegardlessOfCase) {
    Plant(first_, 7001);
    Plant(first_, 7002);
    Plant(first_, 7001);
    Plant(first_, 0, "C:\\Plants\\Rose.QTX");
    Plant(first_, 0, "c:\\plants\\ROSE.qtx");
    Plant(first_, 7002, nullptr, 1u << 3);  // another plan
    Plant(second_, 7002);                   // another floor
    Plant(first_, 0, "C:\\Plants\\Fern.QTX");
    const auto species = CollectPlantSpecies(first_, doc_.settings->CurrentPlanBits);
    ASSERT_EQ(4u, species.size());
    EXPECT_EQ(7001, species[0].plantId);
    EXPECT_EQ(2, species[0].count);
    EXPECT_EQ(7002, species[1].plantId);
    EXPECT_EQ(1, species[1].count);
    EXPECT_EQ("C:\\Plants\\Rose.QTX", species[2].customPath);
    EXPECT_EQ(2, species[2].count);
    EXPECT_GE(species[2].plantId, 20000);
    EXPECT_EQ(1, species[3].count);
}

TEST_F(PlantBarTest, ARebuildMakesOneOverlappingEntryPerSpeciesAndKeepsTheScrollInRange) {
    for (int32_t id = 7000; id < 7008; id++) {
        Plant(first_, id);
    }
    Plant(first_, 7003);
    Plant(second_, 7100);
    g_PlantBar.scrollPosition = 5000;
    RebuildPlantBar();
    const auto entries = Entries();
    ASSERT_EQ(8u, entries.size());
    RECT client;
    GetClientRect(bar_, &client);
    EXPECT_EQ(PlantBarScrollMaximum(50, 8, client.right), g_PlantBar.scrollMaximum);
    EXPECT_EQ(g_PlantBar.scrollMaximum, g_PlantBar.scrollPosition);
    for (int number = 1; number <= 8; number++) {
        HWND entry = EntryOf(number);
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(number == 4 ? 2 : 1, GetPlantBarEntry(entry)->count);
        RECT place;
        GetWindowRect(entry, &place);
        MapWindowPoints(nullptr, bar_, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_EQ(-1 + (number - 1) * 49 - g_PlantBar.scrollPosition, place.left) << number;
        EXPECT_EQ(50, place.right - place.left);
    }
    // A hidden bar is not rebuilt.
    ShowWindow(bar_, SW_HIDE);
    Plant(first_, 7200);
    RebuildPlantBar();
    EXPECT_EQ(8u, Entries().size());
}

TEST_F(PlantBarTest, ALocatedPlantIsHighlightedAndScrolledToTheFront) {
    for (int32_t id = 7000; id < 7010; id++) {
        Plant(first_, id);
    }
    Plant(first_, 0, "C:\\Plants\\Rose.QTX");
    RebuildPlantBar();
    SelectPlantBarEntry(nullptr, 7003);
    EXPECT_EQ(4, g_PlantBar.highlighted);
    EXPECT_EQ(3 * 49, g_PlantBar.scrollPosition);
    SelectPlantBarEntry("c:\\plants\\rose.qtx", 0);
    EXPECT_EQ(11, g_PlantBar.highlighted);
    EXPECT_EQ(g_PlantBar.scrollMaximum, g_PlantBar.scrollPosition);
    SelectPlantBarEntry(nullptr, 9999);
    EXPECT_EQ(-1, g_PlantBar.highlighted);
    EXPECT_EQ(0, g_PlantBar.scrollPosition);
}

TEST_F(PlantBarTest, SelectTogglesTheEntrysPlantsAndDeleteKeepsOtherFloorsAndPlans) {
    PlanObject* a = Plant(first_, 7001);
    PlanObject* b = Plant(first_, 7001);
    PlanObject* other = Plant(first_, 7002);
    Plant(first_, 7001, nullptr, 1u << 3);
    Plant(second_, 7001);
    RebuildPlantBar();
    PlantBarEntry* entry = GetPlantBarEntry(EntryOf(1));
    ASSERT_EQ(7001, entry->plantId);

    SetObjectSelected(other, kSelectObjects, 0);
    SetObjectSelected(b, kSelectObjects, 0);
    SelectPlantsOfBarEntry(entry, true);  // Ctrl held: a toggle that keeps the others
    EXPECT_TRUE(IsObjectSelected(a));
    EXPECT_FALSE(IsObjectSelected(b));
    EXPECT_TRUE(IsObjectSelected(other));
    SelectPlantsOfBarEntry(entry, false);
    EXPECT_TRUE(IsObjectSelected(a));
    EXPECT_TRUE(IsObjectSelected(b));
    EXPECT_FALSE(IsObjectSelected(other));

    DeletePlantsOfBarEntry(entry);
    EXPECT_EQ(1, PlantsOf(first_, 7001));  // the one of another plan
    EXPECT_EQ(1, PlantsOf(first_, 7002));
    EXPECT_EQ(1, PlantsOf(second_, 7001));
    EXPECT_EQ("", CheckLayerLinks(first_));
}

TEST_F(PlantBarTest, ADroppedPlantReplacesTheEntrysPlantsOnly) {
    Plant(first_, 7001);
    Plant(first_, 7001);
    Plant(first_, 7002);
    Plant(first_, 0, "C:\\Plants\\Rose.QTX");
    RebuildPlantBar();
    LibraryEntry library = {};
    library.libraryId = 7500;
    ReplacePlantsOfBarEntry(&library, EntryOf(1));
    EXPECT_EQ(0, PlantsOf(first_, 7001));
    EXPECT_EQ(2, PlantsOf(first_, 7500));
    EXPECT_EQ(1, PlantsOf(first_, 7002));

    // A custom plant dropped on the library plants: their picture, subkind and a texture id of
    // their own; dropped on a custom entry, a library plant undoes all of that.
    char rose[] = "C:\\Plants\\Tulip.QTX";
    library.itemPath = rose;
    ReplacePlantsOfBarEntry(&library, EntryOf(2));
    library.itemPath = nullptr;
    library.libraryId = 7003;
    ReplacePlantsOfBarEntry(&library, EntryOf(3));
    int tulips = 0, id7003 = 0;
    for (const PlanObject* obj = first_->FirstObject; obj; obj = obj->Next) {
        if (obj->Subkind == kSubkindCustomPlant) {
            EXPECT_STREQ(rose, static_cast<const char*>(obj->KindData));
            EXPECT_GE(obj->FirstPoint->Material, 20000);
            tulips++;
        } else if (obj->FirstPoint->Material == 7003) {
            EXPECT_EQ(nullptr, obj->KindData);
            id7003++;
        }
        EXPECT_NE(nullptr, obj->PlantInfo);
    }
    EXPECT_EQ(1, tulips);
    EXPECT_EQ(1, id7003);
}

TEST_F(PlantBarTest, TheStatusLineShowsTheCountAndTheCommonName) {
    const std::string folder = MakeTempFolder("plant_bar");
    const std::string picture = folder + "\\Rose.QTX";
    WritePrivateProfileStringA("Description", "CommonName", "Tea Rose", (folder + "\\Rose.QTI").c_str());
    PlantBarEntry entry = {};
    entry.customPath = const_cast<char*>(picture.c_str());
    entry.count = 3;
    EXPECT_EQ("(Plant Count:3) Tea Rose", PlantEntryStatusText(entry));
    entry.count = 0;
    EXPECT_EQ("Tea Rose", PlantEntryStatusText(entry));
    const std::string missing = folder + "\\Fern.QTX";
    entry.customPath = const_cast<char*>(missing.c_str());
    EXPECT_EQ("", PlantEntryStatusText(entry));
    RemoveFolderTree(folder);
}

}  // namespace
