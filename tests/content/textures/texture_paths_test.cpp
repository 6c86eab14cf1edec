// Texture files by id: library pictures and information files, trims, custom textures and the
// plant substitutes.
#include <gtest/gtest.h>

#include <string>

#include "content/textures/texture_paths.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"

namespace {

// These tests compare path text only, so the shared folder does not have to exist on disk.
class TexturePathTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        g_App.sharedDataFolder = shared_;
    }
    void TearDown() override {
        FreeTextureNames();
        DesignTest::TearDown();
    }

    static std::string Picture(int32_t id) {
        // The marker text tells a function that wrote an empty name from one that did not touch
        // the buffer.
        char out[260] = "untouched";
        GetTextureQtxPath(id, out, sizeof out);
        return out;
    }
    // The information file relative to the texture folder, or "(folder)" for the folder alone.
    static std::string Information(int32_t id) {
        char out[260] = "untouched";
        GetTextureQtiPath(id, out, sizeof out);
        const std::string folder = std::string("C:\\Shared") + kTextureFolder;
        std::string path = out;
        if (path == folder) {
            return "(folder)";
        }
        // A result outside the texture folder comes back whole, so the marker "untouched" stays
        // visible.
        return path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path;
    }

    char shared_[16] = "C:\\Shared";
};

TEST_F(TexturePathTest, LibraryIdsNameTheirPictureAndInformationFiles) {
    // Many rows stand in pairs on both sides of a range's end, such as 209 and 210 or 1834 and
    // 1835. Case is compared exactly, so BUMPS1 and Bumps1 are different answers. The information
    // file need not share the picture's name: 14410 has Bumps3a with Bumps11. Ids outside the
    // library leave the buffer alone.
    struct {
        int32_t id;
        const char* picture;
        const char* information;
    } cases[] = {
        {1, "SKY\\SKY1.QTX", "SKY\\SKY1.QTI"},
        {1550, "SKY\\SKY1.QTX", "SKY\\SKY1.QTI"},
        {3, "", "(folder)"},
        {10, "TEMPLATE\\T1.QTX", "TEMPLATE\\Template.QTI"},
        {209, "TEMPLATE\\T200.QTX", "TEMPLATE\\Template.QTI"},
        {210, "", "(folder)"},
        {300, "SHRUBS\\SHRUB1.QTX", "SHRUBS\\SHRUB1.QTI"},
        {5000, "SHRUBS\\SHRUB1.QTX", "SHRUBS\\SHRUB1.QTI"},
        {1834, "FABRICS\\FABRIC135.QTX", "FABRICS\\FABRIC135.QTI"},
        {1835, "", "(folder)"},
        {7461, "TREES\\QUARN1.QTX", "TREES\\QUARN1.QTI"},
        {14005, "LIGHT\\LIGHT6.QTX", "LIGHT\\LIGHT6.QTI"},
        {14060, "WIREPLANTS\\WireTree.qtx", "(folder)"},
        {14111, "TopPlants\\TopDownEdible.qtx", "(folder)"},
        {14300, "CabinetStyles\\BUMPS1.QTX", "CabinetStyles\\Bumps1.QTI"},
        {14307, "CabinetStyles\\Bumps1a.QTX", "CabinetStyles\\Bumps1a.QTI"},
        {14335, "CabinetStyles\\Bumps5e.QTX", "CabinetStyles\\Bumps5e.QTI"},
        {14341, "CabinetStyles\\Bumps6e.QTX", "(folder)"},
        {14342, "", "(folder)"},
        {14400, "DoorStyles\\BUMPS1.QTX", "DoorStyles\\Bumps1.QTI"},
        {14405, "DoorStyles\\Bumps1.QTX", "DoorStyles\\Bumps1.QTI"},
        {14409, "DoorStyles\\Bumps3.QTX", "DoorStyles\\Bumps3.QTI"},
        {14410, "DoorStyles\\Bumps3a.QTX", "DoorStyles\\Bumps11.QTI"},
        {14415, "DoorStyles\\Bumps6.QTX", "(folder)"},
        {14416, "", "(folder)"},
        {14999, "", "(folder)"},
        {0, "untouched", "untouched"},
        {15000, "untouched", "untouched"},
        {-1003, "untouched", "untouched"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.picture, Picture(c.id)) << "id " << c.id;
        EXPECT_EQ(c.information, Information(c.id)) << "id " << c.id;
    }
}

TEST_F(TexturePathTest, NamesThatDoNotFitLeaveNothingAndTheCapturedNameLosesItsExtension) {
    // FABRICS\FABRIC135.QTX needs 22 bytes with its end mark. The buffer starts as "x", so the
    // empty result shows that it was cleared, not filled with a cut name.
    char small[8] = "x";
    GetTextureQtxPath(1834, small, sizeof small);
    EXPECT_STREQ("", small);

    // The flag is global and is switched off right after the call so that later path calls are not
    // captured. The captured name is relative to the texture folder.
    captureTextureName = 1;
    char out[260];
    GetTextureQtiPath(7461, out, sizeof out);
    captureTextureName = 0;
    EXPECT_STREQ("TREES\\QUARN1", capturedTextureName);

    // With no library folder the output is not written at all, unlike the name above that did not
    // fit.
    g_App.sharedDataFolder = nullptr;
    strcpy(out, "untouched");
    GetTextureQtiPath(1, out, sizeof out);
    EXPECT_STREQ("untouched", out);
}

TEST_F(TexturePathTest, TrimsTakeTheMetricTwinInMetricDesigns) {
    char out[260];
    // The hundreds choose the family and the rest plus one the number: 102 is the third base trim,
    // 404 the fifth crown trim.
    GetTrimTextureQtiPath(102, out, sizeof out);
    EXPECT_STREQ("C:\\Shared\\TEXTURES\\BASETRIM\\BASETRIM3.QTI", out);
    GetTrimTexturePreviewPath(404, out, sizeof out);
    EXPECT_STREQ("C:\\Shared\\TEXTURES\\CROWNTRIM\\CROWNTRIM5.QPV", out);
    // Each family has five trims, so 105 is one past the end and gives the folder alone.
    GetTrimTexturePreviewPath(105, out, sizeof out);
    EXPECT_STREQ("C:\\Shared\\TEXTURES\\", out);
    doc_.settings->UnitSystem = kUnitSystemMetric;
    GetTrimTextureQtiPath(102, out, sizeof out);
    EXPECT_STREQ("C:\\Shared\\TEXTURES\\BASETRIM\\BASETRIM3M.QTI", out);
    // With no current design the name without M is used, even though the settings were just made
    // metric.
    g_App.currentDocument = nullptr;
    GetTrimTextureQtiPath(300, out, sizeof out);
    EXPECT_STREQ("C:\\Shared\\TEXTURES\\WC\\WC1.QTI", out);
}

TEST_F(TexturePathTest, CustomNamesStayInsideTheCustomTextureFolder) {
    struct {
        const char* name;
        const char* path;  // null: no path
    } cases[] = {
        {"Accessories\\Lamp.QTX", "C:\\Shared\\Textures\\CustomTextures\\Accessories\\Lamp.QTI"},
        {"orna3.qtx", "C:\\Shared\\Textures\\CustomTextures\\orna3.QTI"},
        {"..\\..\\Windows\\win.ini", nullptr},
        {"Fences\\..\\..\\x.QTX", nullptr},
        {"C:\\Windows\\win.ini", nullptr},
        {"\\\\server\\share\\x.QTX", nullptr},
        {"\\Windows\\x.QTX", nullptr},
        {"..", nullptr},
    };
    for (const auto& c : cases) {
        // Registering accepts each of these names; the refusal comes when the path is asked for.
        const int32_t id = RegisterTextureName(c.name);
        char out[260] = "";
        const char* result = GetCustomTexturePath(id, out, sizeof out);
        if (c.path) {
            // Compares pointers, not text: on success the caller's own buffer is returned.
            EXPECT_EQ(out, result) << c.name;
            EXPECT_STREQ(c.path, out) << c.name;
        } else {
            EXPECT_EQ(nullptr, result) << c.name;
            // A refused name still leaves the folder in the buffer, so callers must go by the
            // returned pointer and not by the text.
            EXPECT_STREQ("C:\\Shared\\Textures\\CustomTextures\\", out) << c.name;
        }
    }
    char out[260] = "untouched";
    // Two kinds of unknown id: 19999 leaves the buffer alone, while the next id to be given out
    // writes the folder but still returns null.
    EXPECT_EQ(nullptr, GetCustomTexturePath(19999, out, sizeof out));
    EXPECT_STREQ("untouched", out);
    EXPECT_EQ(nullptr, GetCustomTexturePath(nextCustomTextureId, out, sizeof out));
    EXPECT_STREQ("C:\\Shared\\Textures\\CustomTextures\\", out);

    // A path that would not fit gives none rather than a cut one.
    const int32_t id = RegisterTextureName(std::string(300, 'a').append(".QTX").c_str());
    // The name alone has 304 characters, more than the 260 of the buffer.
    EXPECT_EQ(nullptr, GetCustomTexturePath(id, out, sizeof out));
}

TEST_F(TexturePathTest, PlantsFindTheirSubstitutePictures) {
    struct {
        // Both columns pick the same kind of substitute, with the top-down id 40 above the wire
        // id: 14101 and 14061. Plant ids of 0 and below give 0, no substitute, while 20005 still
        // gets the same pair as 3400 and 3610.
        int32_t plant, topDown, wire;
    } cases[] = {{3000, 14101, 14061}, {3400, 14100, 14060}, {0, 0, 0},          {-5, 0, 0},
                 {425, 14102, 14062},  {8082, 14103, 14063}, {3733, 14105, 14065}, {4066, 14110, 14070},
                 {13022, 14111, 14071}, {20005, 14100, 14060}, {3610, 14100, 14060}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.topDown, GetTopDownPlantTextureId(c.plant)) << c.plant;
        EXPECT_EQ(c.wire, GetWirePlantTextureId(c.plant)) << c.plant;
    }
}

} // namespace
