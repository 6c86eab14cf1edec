// Texture files in the library, the user's content folder and the stand-by picture; texture sizes,
// repeat counts and keying from information files; the design's texture table and the release of
// loaded textures.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "content/textures/texture_files.h"
#include "content/textures/texture_sizes.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/bitmap_files.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "view3d/textures/scene_textures.h"

namespace {

// A 24-bit bitmap file of width x 1 grey pixels.
std::string Bitmap(int width) {
    // Rows of a bitmap file are padded to a multiple of four bytes, so widths 1, 2 and 3 need 3, 6
    // and 9 bytes of pixels and take 4, 8 and 12.
    const int rowBytes = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = 1;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    bytes.append(rowBytes, '\x80');
    return bytes;
}

// Builds a small library and content folder on disk and points g_App at them. Every bitmap a test
// writes has its own width, so the width of a loaded picture tells which file it came from: 1 is
// the stand-by picture NA.QTX.
class TextureFileTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        root_ = MakeTempFolder("tex");
        shared_ = root_ + "\\Shared";
        documents_ = root_ + "\\Documents";
        // Parents are listed before their children because CreateDirectoryA makes one level at a
        // time. Windows file names ignore case, so the second spelling of the texture folder finds
        // the first one there, and that failure is ignored.
        for (const char* folder : {"\\Shared", "\\Shared\\TEXTURES", "\\Shared\\TEXTURES\\WOOD", "\\Shared\\Textures",
                                   "\\Shared\\Textures\\CustomTextures", "\\Documents", "\\Documents\\Content"}) {
            CreateDirectoryA((root_ + folder).c_str(), nullptr);
        }
        WriteFileBytes(shared_ + "\\Textures\\CustomTextures\\NA.QTX", Bitmap(1));
        // g_App holds plain pointers, so the paths are copied into members that last as long as
        // the fixture.
        strcpy(sharedBuffer_, shared_.c_str());
        strcpy(documentsBuffer_, documents_.c_str());
        g_App.sharedDataFolder = sharedBuffer_;
        g_App.documentsFolder = documentsBuffer_;
    }
    void TearDown() override {
        FreeTextureNames();
        FreeAllPalettes();
        RemoveFolderTree(root_);
        DesignTest::TearDown();
    }

    // Takes ownership of the image: the width is read first because the image is freed here. A
    // failed load gives -1, which no picture has.
    static int WidthOf(TextureImage* image) {
        const int width = image ? image->Width : -1;
        FreeTextureImage(image);
        return width;
    }

    std::string root_, shared_, documents_;
    char sharedBuffer_[MAX_PATH] = "", documentsBuffer_[MAX_PATH] = "";
};

TEST_F(TextureFileTest, AMissingPictureComesFromTheContentFolderOrTheStandByPicture) {
    // The folder GONE is never made, so this path can only be answered by a replacement.
    const std::string moved = shared_ + "\\TEXTURES\\GONE\\WOOD3.QTX";
    WriteFileBytes(shared_ + "\\TEXTURES\\WOOD\\WOOD2.QTX", Bitmap(2));
    EXPECT_EQ(2, WidthOf(LoadTextureFile((shared_ + "\\TEXTURES\\WOOD\\WOOD2.QTX").c_str())));
    EXPECT_EQ(1, WidthOf(LoadTextureFile(moved.c_str()))) << "the stand-by picture";
    // The same call now gives 3 instead of 1: a content copy, found by its file name alone, goes
    // before the stand-by picture.
    WriteFileBytes(documents_ + "\\Content\\WOOD3.QTX", Bitmap(3));
    EXPECT_EQ(3, WidthOf(LoadTextureFile(moved.c_str()))) << "the content copy, folders ignored";

    char path[MAX_PATH];
    strcpy(path, moved.c_str());
    // The path is both input and output, so it is filled again before the second call. With the
    // third argument false the content copy is passed over; the result is false although the path
    // now names the stand-by picture.
    EXPECT_FALSE(FindContentFile(path, sizeof path, false, true));
    EXPECT_EQ(shared_ + "\\Textures\\CustomTextures\\NA.QTX", path) << "even when a content copy exists";
    strcpy(path, moved.c_str());
    EXPECT_TRUE(FindContentFile(path, sizeof path, true, true));
    EXPECT_EQ(documents_ + "\\Content\\WOOD3.QTX", path);

    // An information file has no stand-by. An INI read from a file that is not there returns its
    // default, so the unchanged path is a usable answer.
    strcpy(path, (shared_ + "\\TEXTURES\\GONE\\WOOD4.QTI").c_str());
    const std::string before = path;
    ResolveContentFile(path, sizeof path);
    EXPECT_EQ(before, path) << "no copy: the path stays for the INI reads to give their defaults";

    // Without a documents folder the load gives null, although the stand-by picture still exists.
    g_App.documentsFolder = nullptr;
    EXPECT_EQ(nullptr, LoadTextureFile(moved.c_str()));
}

TEST_F(TextureFileTest, SizesGiveTheRepeatsOfATextureOverASurface) {
    WriteFileBytes(shared_ + "\\TEXTURES\\WOOD\\WOOD1.QTI", std::string("[Size]\r\nWidth=48\r\nHeight=24\r\n"));
    WriteFileBytes(shared_ + "\\TEXTURES\\WOOD\\WOOD2.QTI", std::string("[Size]\r\nWidth=-1\r\nHeight=-1\r\n"));
    const DesignSettings* s = doc_.settings;
    // The surface is given in plan units and converted to display units with the design's settings
    // before the scale is asked for.
    auto scale = [&](int32_t id, float u, float v) {
        float su = 0, sv = 0;
        GetTextureScale(id, PlanUnitsToDisplay(u, s, false), PlanUnitsToDisplay(v, s, false), &su, &sv);
        return std::make_pair(su, sv);
    };
    // Repeats are the surface divided by the texture size, with v negated: 96 / 48 = 2 and 48 / 24
    // = 2, giving 2 and -2.
    EXPECT_EQ(std::make_pair(2.0f, -2.0f), scale(1500, 96, 48)) << "WOOD1: 48 by 24 inches";
    // A size of -1 by -1 gives one repeat each way whatever the surface, and v is not negated.
    EXPECT_EQ(std::make_pair(1.0f, 1.0f), scale(1501, 96, 48)) << "fit to the object";
    EXPECT_EQ(std::make_pair(0.96f, -0.48f), scale(1502, 96, 48)) << "no information file: 100 by 100";
    // No name is registered for this id here, so it gives the plain 1 and 1 instead of a scale
    // from a default size.
    EXPECT_EQ(std::make_pair(1.0f, 1.0f), scale(17000, 96, 48));
    const int32_t custom = RegisterTextureName("Fences\\orna3.QTX");
    EXPECT_EQ(std::make_pair(2.0f, -2.0f), scale(custom, 24, 24)) << "no information file: 12 by 12";

    // The 7s are markers: each of the next two calls gets an id meant for the other function and
    // must not write its outputs.
    int32_t width = 7, height = 7;
    GetTextureSize(17000, &width, &height);
    GetCustomTextureSize(1500, &width, &height);
    EXPECT_EQ(7, width) << "ids of the other space are left alone";
    GetTextureSize(1500, &width, &height);
    EXPECT_EQ(48, width);
    EXPECT_EQ(24, height);

    // A palette reference behaves as the texture of its entry.
    Palette* palette = CreateDefaultPalette();
    ASSERT_NE(nullptr, palette);
    palette->active = 1;
    // The reference -1003 below leads to entry 3 of the active palette, and from there to texture
    // 1500 with its 48 by 24 size.
    PaletteEntry* entry = FindPaletteEntry(3);
    ASSERT_NE(nullptr, entry);
    entry->kind = kPaletteEntryTexture;
    entry->textureId = 1500;
    EXPECT_EQ(std::make_pair(2.0f, -2.0f), scale(-1003, 96, 48));
}

TEST_F(TextureFileTest, SizesAreReadOnceUntilTheTexturesAreReleased) {
    const std::string file = shared_ + "\\TEXTURES\\WOOD\\WOOD1.QTI";
    WriteFileBytes(file, std::string("[Size]\r\nWidth=48\r\nHeight=24\r\n"));
    int32_t width = 0, height = 0;
    GetTextureSize(1500, &width, &height);
    EXPECT_EQ(48, width);
    // The file changes on disk but the answer does not, because the size was kept by the first
    // read.
    WriteFileBytes(file, std::string("[Size]\r\nWidth=60\r\nHeight=30\r\n"));
    GetTextureSize(1500, &width, &height);
    EXPECT_EQ(48, width) << "kept from the first read";
    // Another library folder is another library.
    char other[MAX_PATH];
    // This folder holds no texture files, so the default of 100 shows that the size kept for the
    // first library is not used for another.
    strcpy(other, (root_ + "\\Documents").c_str());
    g_App.sharedDataFolder = other;
    GetTextureSize(1500, &width, &height);
    EXPECT_EQ(100, width);
    // The pointer goes back to the member buffer before the local one ends. Releasing the textures
    // then drops the kept sizes, so the next call reads the new 60 by 30.
    g_App.sharedDataFolder = sharedBuffer_;
    ReleaseTextures();
    GetTextureSize(1500, &width, &height);
    EXPECT_EQ(60, width);
    EXPECT_EQ(30, height);
}

TEST_F(TextureFileTest, CustomTexturesReadTheirSizeAndKeyFromTheirOwnFileOrItsContentCopy) {
    // Names are registered before their information files exist; the files are read when a size or
    // key is asked for.
    const int32_t lamp = RegisterTextureName("Accessories\\Lamp.QTX");
    const int32_t sign = RegisterTextureName("Sign.QTX");
    CreateDirectoryA((shared_ + "\\Textures\\CustomTextures\\Accessories").c_str(), nullptr);
    WriteFileBytes(shared_ + "\\Textures\\CustomTextures\\Accessories\\Lamp.QTI",
                   std::string("[Size]\r\nWidth=30\r\n[Opacity]\r\nAlpha=1\r\n"));
    // Each file gives one dimension, so the other shows the default of 12. Sign has no file in the
    // custom folder and is found through its content copy.
    WriteFileBytes(documents_ + "\\Content\\Sign.QTI", std::string("[Size]\r\nHeight=40\r\n"));
    int32_t width = 0, height = 0;
    GetCustomTextureSize(lamp, &width, &height);
    EXPECT_EQ(30, width);
    EXPECT_EQ(12, height);
    GetCustomTextureSize(sign, &width, &height);
    EXPECT_EQ(12, width);
    EXPECT_EQ(40, height);
    // Alpha=1 makes Lamp keyed, and Sign has no such entry. The library id 1500 counts as keyed
    // without any file.
    EXPECT_TRUE(IsCustomTextureKeyed(lamp));
    EXPECT_FALSE(IsCustomTextureKeyed(sign));
    EXPECT_TRUE(IsCustomTextureKeyed(1500));
}

TEST_F(TextureFileTest, CustomIdsAreUniqueForTheRunAndNamesMatchWithoutCase) {
    const int32_t first = RegisterTextureName("Wall\\Mural.QTX");
    // The repeat in other case uses up no id, which is why the next new name gets first + 1. The
    // spelling of the first registration is the one kept.
    EXPECT_EQ(first, RegisterTextureName("WALL\\mural.qtx"));
    EXPECT_EQ(first, FindTextureIdByName("wall\\MURAL.QTX"));
    EXPECT_EQ(first + 1, RegisterTextureName("Other.QTX"));
    EXPECT_EQ(0, RegisterTextureName(nullptr));
    EXPECT_STREQ("Wall\\Mural.QTX", GetTextureNameById(first));

    // Another design gets the next id for the same name.
    Document other = {};
    g_App.currentDocument = &other;
    EXPECT_EQ(first + 2, RegisterTextureName("Wall\\Mural.QTX"));
    // The second design's names are freed while it is still current. The fixture's document must
    // be back before the local one goes out of scope, as TearDown frees the names again.
    FreeTextureNames();
    g_App.currentDocument = &doc_;
}

TEST_F(TextureFileTest, ReleasingTexturesEmptiesTheLoadedTableHoweverLargeItGrew) {
    for (uint32_t id = 1; id <= 15100; id++) {
        RecordLoadedTexture(id);
    }
    // Id 0 stands for no texture and is not recorded, so the count stays at 15100.
    RecordLoadedTexture(0);
    EXPECT_EQ(15100u, loadedTextureIds.size()) << "more loads than the old fixed table held are all kept";
    ReleaseTextures();
    EXPECT_TRUE(loadedTextureIds.empty());
}

} // namespace
