// Plant information files read into plant descriptions, by a plant's picture path or by its
// library number.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "content/textures/texture_paths.h"
#include "core/base/memory.h"
#include "core/needs/needs_materials.h"
#include "core/records/plant_info.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

// A tree of the plant library, with an information file of its own.
constexpr int32_t kLibraryTree = 7012;

class PlantInfoTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        folder_ = MakeTempFolder("plants");
        snprintf(shared_, sizeof shared_, "%s", folder_.c_str());
        g_App.sharedDataFolder = shared_;
    }
    void TearDown() override {
        RemoveFolderTree(folder_);
        DesignTest::TearDown();
    }
    // Writes the library information file of `id` with the given Description keys.
    std::string WriteLibraryFile(int32_t id, const std::string& keys) {
        char path[MAX_PATH] = "";
        GetTextureQtiPath(id, path, sizeof path);
        std::string made = path;
        for (size_t slash = made.find('\\', folder_.size() + 1); slash != std::string::npos;
             slash = made.find('\\', slash + 1)) {
            CreateDirectoryA(made.substr(0, slash).c_str(), nullptr);
        }
        EXPECT_TRUE(WriteFileBytes(made, "[Description]\r\n" + keys));
        return made;
    }

    std::string folder_;
    char shared_[MAX_PATH] = "";
};

TEST_F(PlantInfoTest, APictureFileNamesTheInformationFileBesideIt) {
    const std::string picture = folder_ + "\\Rose.QTX";
    WriteFileBytes(folder_ + "\\Rose.qti",
                   "[Description]\r\nCommonName=Climbing Rose\r\nBotanicalName=Done\r\nType=2\r\nWater=3\r\n"
                   "SoilType=10\r\nZone3=1\r\nZone4=257\r\nMaximumGrowthHeight=0\r\n");
    PlantInfo* info = CreatePlantInfoFromFile(picture.c_str());
    ASSERT_NE(nullptr, info);
    EXPECT_STREQ("Climbing Rose", info->commonName);
    // A text that reads as the missing mark is no name.
    EXPECT_STREQ("", info->botanicalName);
    EXPECT_EQ(2, info->type);
    EXPECT_EQ(0, info->propagation);
    EXPECT_EQ(3, info->water);
    EXPECT_EQ(10, info->soilType);
    const uint8_t zones[10] = {0, 0, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(zones[i], info->zones[i]) << "zone " << i + 1;
    }
    // Without a height the plant grows to six feet, at 20 percent a step.
    EXPECT_EQ(72, info->maximumGrowthHeight);
    EXPECT_FLOAT_EQ(20.0f, info->annualGrowthRate);

    // Read again from an edited file, a name whose key went missing stays.
    WriteFileBytes(folder_ + "\\Rose.qti", "[Description]\r\nBotanicalName=Rosa\r\nAnnualGrowthRate=35\r\n");
    ReadPlantInfoFile(info, picture.c_str());
    EXPECT_STREQ("Climbing Rose", info->commonName);
    EXPECT_STREQ("Rosa", info->botanicalName);
    EXPECT_FLOAT_EQ(35.0f, info->annualGrowthRate);
    FreePlantInfo(info);
    EXPECT_EQ(nullptr, CreatePlantInfoFromFile(nullptr));
}

TEST_F(PlantInfoTest, ALibraryPlantReadsTheInformationFileOfItsNumber) {
    WriteLibraryFile(kLibraryTree, "CommonName=Red Maple\r\nMaximumGrowthHeight=-5\r\n");
    PlantInfo* info = CreatePlantInfoById(kLibraryTree);
    ASSERT_NE(nullptr, info);
    EXPECT_STREQ("Red Maple", info->commonName);
    // By number a plant without a height stops at two feet and without a rate does not grow.
    EXPECT_EQ(24, info->maximumGrowthHeight);
    EXPECT_FLOAT_EQ(0.0f, info->annualGrowthRate);
    FreePlantInfo(info);

    // Numbers outside the library give an empty description, never a read elsewhere.
    for (int32_t id : {0, -3, 15000}) {
        PlantInfo* none = CreatePlantInfoById(id);
        ASSERT_NE(nullptr, none) << id;
        EXPECT_STREQ("", none->commonName) << id;
        EXPECT_EQ(0, none->maximumGrowthHeight) << id;
        FreePlantInfo(none);
    }
}

TEST_F(PlantInfoTest, NothingIsReadWithoutADesign) {
    const std::string file = WriteLibraryFile(kLibraryTree, "CommonName=Red Maple\r\n");
    Document* open = g_App.currentDocument;
    g_App.currentDocument = nullptr;
    PlantInfo* info = CreatePlantInfoById(kLibraryTree);
    ReadPlantInfoFile(info, file.c_str());
    g_App.currentDocument = open;
    ASSERT_NE(nullptr, info);
    EXPECT_STREQ("", info->commonName);
    FreePlantInfo(info);
}

} // namespace
