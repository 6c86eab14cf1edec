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

TEST_F(PlantInfoTest, AMissingFileReadsAsOneWithEveryKeyMissing) {
    // Names stay as they were; codes and zones go back to nothing, height and rate to the defaults
    // of the way the plant is found.
    struct Case {
        const char* what;
        std::string picture;  // read by picture path when set, else by library number
        int16_t height;
        float rate;
    } cases[] = {
        {"picture in a folder without the information file", folder_ + "\\Fern.QTX", 72, 20.0f},
        {"picture in a folder that is gone", folder_ + "\\gone\\Fern.QTX", 72, 20.0f},
        {"library number without its file", "", 24, 0.0f},
    };
    for (const Case& c : cases) {
        PlantInfo* info = CreatePlantInfoById(0);
        ASSERT_NE(nullptr, info) << c.what;
        snprintf(info->commonName, sizeof info->commonName, "Lady Fern");
        snprintf(info->botanicalName, sizeof info->botanicalName, "Athyrium");
        info->type = 1;
        info->propagation = 2;
        info->water = 3;
        info->sunLight = 4;
        info->soilType = 5;
        info->zones[3] = 1;
        info->maximumGrowthHeight = 30;
        info->annualGrowthRate = 7.0f;
        if (c.picture.empty()) {
            ReadPlantInfoById(info, kLibraryTree);
        } else {
            ReadPlantInfoFile(info, c.picture.c_str());
        }
        EXPECT_STREQ("Lady Fern", info->commonName) << c.what;
        EXPECT_STREQ("Athyrium", info->botanicalName) << c.what;
        EXPECT_EQ(0, info->type + info->propagation + info->water + info->sunLight + info->soilType) << c.what;
        EXPECT_EQ(0, info->zones[3]) << c.what;
        EXPECT_EQ(c.height, info->maximumGrowthHeight) << c.what;
        EXPECT_FLOAT_EQ(c.rate, info->annualGrowthRate) << c.what;
        FreePlantInfo(info);
    }
}

TEST_F(PlantInfoTest, AFileNamedWithoutAFolderIsTheOneInTheWindowsFolder) {
    char windows[MAX_PATH] = "";
    ASSERT_NE(0u, GetWindowsDirectoryA(windows, sizeof windows));
    const std::string file = std::string(windows) + "\\plant_info_probe.qti";
    ASSERT_TRUE(WriteFileBytes(file, "[Description]\r\nCommonName=Probe Lily\r\nWater=2\r\n"));
    PlantInfo* info = CreatePlantInfoFromFile("plant_info_probe.qtx");
    DeleteFileA(file.c_str());
    ASSERT_NE(nullptr, info);
    EXPECT_STREQ("Probe Lily", info->commonName);
    EXPECT_EQ(2, info->water);
    FreePlantInfo(info);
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
