// Information files of library and custom textures by texture id.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app_state.h"
#include "support/test_design.h"
#include "view3d/texture_names.h"
#include "view3d/texture_qti_path.h"

namespace {

// Checks how a texture id becomes the path of its QTI file, first relative to the textures folder
// and then in full under the shared data folder. An id can be accepted and still have an empty
// name, whereas a refused id leaves the caller's buffer as it was. Custom textures take their file
// name from a name added at run time, with its extension replaced.
TEST(TextureQtiNameTest, NamesByTheTableOfIds) {
    struct Case {
        int32_t id;
        const char* name;
    };
    const Case cases[] = {
        {1, "SKY\\SKY1.QTI"},
        {1550, "SKY\\SKY1.QTI"},  // several runs share a stem and restart at 1
        {1551, "SKY\\SKY2.QTI"},
        {300, "SHRUBS\\SHRUB1.QTI"},
        {5000, "SHRUBS\\SHRUB1.QTI"},
        {1410, "STUCCO\\STUCCO11.QTI"},
        {14005, "LIGHT\\LIGHT6.QTI"},
        {10, "TEMPLATE\\Template.QTI"},
        {209, "TEMPLATE\\Template.QTI"},
        {3, ""},
        {210, ""},
        {14060, ""},
        {14105, ""},
        {14300, "CabinetStyles\\Bumps1.QTI"},
        {14305, "CabinetStyles\\Bumps6.QTI"},
        {14306, ""},
        {14307, "CabinetStyles\\Bumps1a.QTI"},
        {14335, "CabinetStyles\\Bumps5e.QTI"},
        {14336, ""},
        {14400, "DoorStyles\\Bumps1.QTI"},
        {14405, "DoorStyles\\Bumps1.QTI"},
        {14406, "DoorStyles\\Bumps1a.QTI"},
        {14409, "DoorStyles\\Bumps3.QTI"},
        {14410, "DoorStyles\\Bumps11.QTI"},
        {14411, ""},
        {14999, ""},
    };
    for (const Case& c : cases) {
        // The buffer starts non-empty so that an expected empty name proves the function really
        // wrote one.
        char name[MAX_PATH] = "x";
        EXPECT_TRUE(GetTextureQtiName(c.id, name)) << c.id;
        EXPECT_STREQ(c.name, name) << c.id;
    }
    // 15000 is refused while 14999 above is accepted with an empty name, so the accepted ids end
    // between the two.
    for (int32_t id : {0, -1001, 15000, 20000}) {
        char name[MAX_PATH] = "kept";
        EXPECT_FALSE(GetTextureQtiName(id, name));
        EXPECT_STREQ("kept", name);
    }
}

using TextureQtiPathTest = DesignTest;

TEST_F(TextureQtiPathTest, FullPathsUnderTheSharedDataFolder) {
    char shared[] = "C:\\Data";
    // The setting points at a local array, so it has to be cleared before the test returns.
    g_App.sharedDataFolder = shared;
    char path[MAX_PATH] = "";
    GetTextureQtiPath(850, path);
    EXPECT_STREQ("C:\\Data\\TEXTURES\\BRICK\\BRICK1.QTI", path);
    // Id 3 has an empty name, which leaves just the folder with its closing backslash.
    GetTextureQtiPath(3, path);
    EXPECT_STREQ("C:\\Data\\TEXTURES\\", path);
    strcpy(path, "kept");
    GetTextureQtiPath(16000, path);
    EXPECT_STREQ("kept", path);

    AddTextureName(20005, "Oak Plank.jpg");
    EXPECT_NE(nullptr, GetCustomTexturePath(20005, path));
    EXPECT_STREQ("C:\\Data\\Textures\\CustomTextures\\Oak Plank.QTI", path);
    // No name was added for 20006: the result is null, yet the buffer is overwritten with the bare
    // folder. The library id 1410 below also gives null but leaves the buffer alone.
    EXPECT_EQ(nullptr, GetCustomTexturePath(20006, path));
    EXPECT_STREQ("C:\\Data\\Textures\\CustomTextures\\", path);
    strcpy(path, "kept");
    EXPECT_EQ(nullptr, GetCustomTexturePath(1410, path));
    EXPECT_STREQ("kept", path);
    g_App.sharedDataFolder = nullptr;
    EXPECT_EQ(nullptr, GetCustomTexturePath(20005, path));
    FreeTextureNames();
}

} // namespace
