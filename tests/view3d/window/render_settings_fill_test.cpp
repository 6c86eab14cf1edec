// The renderer's settings filled from a design: what a render without a request gets, palette
// colours at 16 bits, hidden topography, the terrain grid's copy and the folders it needs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../scene_fixture.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "photorender/render_engine.h"
#include "shell/shell_windows.h"
#include "view3d/window/final_render.h"
#include "view3d/window/render_settings_fill.h"

namespace {

class RenderSettingsFillTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        saved_ = g_App;
        g_App.programFolder = program_;
        g_App.sharedDataFolder = shared_;
        g_App.documentsFolder = documents_;
        g_App.userDataFolder = user_;
        savedFrame_ = g_Windows.frameWindow;
        g_Windows.frameWindow = view_;
    }
    void TearDown() override {
        FreeAllPalettes();
        g_Windows.frameWindow = savedFrame_;
        g_App.programFolder = saved_.programFolder;
        g_App.sharedDataFolder = saved_.sharedDataFolder;
        g_App.documentsFolder = saved_.documentsFolder;
        g_App.userDataFolder = saved_.userDataFolder;
        SceneTest::TearDown();
    }

    AppState saved_;
    HWND savedFrame_ = nullptr;
    char program_[32] = "C:\\Program";
    char shared_[32] = "C:\\Shared";
    char documents_[32] = "C:\\Docs";
    char user_[64] = "C:\\users\\me\\Application Data\\Domivo";
};

TEST_F(RenderSettingsFillTest, WithoutARequestNothingIsAskedOfTheOutput) {
    RenderSettings s;
    memset(&s, 0x5A, sizeof s);
    ASSERT_TRUE(FillRenderSettings(&s, nullptr, false));
    EXPECT_EQ(0, s.outputKind);
    EXPECT_STREQ("", s.outputPath);
    EXPECT_EQ(0, s.outputWidth);
    EXPECT_EQ(0, s.outputHeight);
    EXPECT_EQ(0, s.finalRender);
    EXPECT_STREQ("Domivo", s.dataFolderName);
    EXPECT_STREQ("C:\\Shared\\TEXTURES", s.textureFolder);
    EXPECT_STREQ("C:\\Program\\PhotoRender.ini", s.iniPath);
    EXPECT_STREQ("C:\\Docs\\Content", s.contentFolder);
    EXPECT_FLOAT_EQ(1.1f, s.quality);
    EXPECT_EQ(view_, s.view);

    PhotoRenderRequest request = {kRenderOutputPng, 640, 480, "C:\\out\\picture.png"};
    ASSERT_TRUE(FillRenderSettings(&s, &request, true));
    EXPECT_EQ(kRenderOutputPng, s.outputKind);
    EXPECT_STREQ("C:\\out\\picture.png", s.outputPath);
    EXPECT_EQ(640, s.outputWidth);
    EXPECT_EQ(480, s.outputHeight);
    EXPECT_EQ(1, s.finalRender);
}

TEST_F(RenderSettingsFillTest, PaletteColoursGoAtSixteenBitsAndOwnColoursAsStored) {
    Palette* palette = CreateDefaultPalette();
    palette->active = 1;
    PaletteEntry* entry = palette->entries;
    entry->textureId = 0;
    entry->kind = kPaletteEntryColour;
    entry->red = 12, entry->green = 200, entry->blue = 255;
    ASSERT_EQ(0, ResolvePaletteTexture(-1001));
    DesignSettings* d = doc_.settings;
    d->SkyColor = {0x1111, 0x2222, 0x3333};
    d->RenderColor = {0x4444, 0x5555, 0x6666};
    const struct {
        int32_t backdropId;
        int16_t terrainId;
        LumoraColor backdrop, terrain;
    } cases[] = {
        {-1001, 0, {12 * 257, 200 * 257, 65535}, {0x4444, 0x5555, 0x6666}},
        {0, -1001, {0x1111, 0x2222, 0x3333}, {12 * 257, 200 * 257, 65535}},
    };
    for (const auto& c : cases) {
        d->DefaultTextureId = c.backdropId;
        d->TerrainTextureId = c.terrainId;
        RenderSettings s;
        ASSERT_TRUE(FillRenderSettings(&s, nullptr, false));
        EXPECT_STREQ("", s.backdropTexture);
        EXPECT_STREQ("", s.terrainTexture);
        auto same = [](const LumoraColor& a, const LumoraColor& b) {
            return a.red == b.red && a.green == b.green && a.blue == b.blue;
        };
        EXPECT_TRUE(same(c.backdrop, s.backdropColor)) << c.backdropId << ": " << s.backdropColor.red << ","
                                                       << s.backdropColor.green << "," << s.backdropColor.blue;
        EXPECT_TRUE(same(c.terrain, s.terrainColor)) << c.terrainId << ": " << s.terrainColor.red << ","
                                                     << s.terrainColor.green << "," << s.terrainColor.blue;
    }
}

TEST_F(RenderSettingsFillTest, CustomTexturesAreTheDesignsOwnAndTheIdsBetweenNameNoTexture) {
    DesignSettings* d = doc_.settings;
    d->SkyColor = {0x1111, 0x2222, 0x3333};
    const int32_t custom = RegisterTextureName("C:\\Pictures\\clouds.bmp");
    ASSERT_GE(custom, kFirstCustomTextureId);
    const struct {
        int32_t id;
        bool texture;
    } cases[] = {{custom, true}, {15000, false}, {19999, false}};
    for (const auto& c : cases) {
        d->DefaultTextureId = c.id;
        RenderSettings s;
        ASSERT_TRUE(FillRenderSettings(&s, nullptr, false));
        if (c.texture) {
            EXPECT_EQ(0u, std::string(s.backdropTexture).find("CustomTextures\\")) << s.backdropTexture;
        } else {
            EXPECT_STREQ("", s.backdropTexture) << c.id;
            EXPECT_EQ(0x1111, s.backdropColor.red) << c.id;
        }
    }
    FreeTextureNames();
}

TEST_F(RenderSettingsFillTest, HiddenTopographyIsSentAsNotShownAndTheGridIsCopied) {
    DesignSettings* d = doc_.settings;
    d->TerrainGridSize[0] = 1;
    d->TerrainGridSize[1] = 2;
    float heights[6] = {0, 5, 0, 0, 0, 7};
    float* savedGrid = doc_.terrainGrid;
    doc_.terrainGrid = heights;
    for (bool hidden : {false, true}) {
        d->ViewFlags = hidden ? 32u : 0u;
        RenderSettings s;
        ASSERT_TRUE(FillRenderSettings(&s, nullptr, false));
        EXPECT_EQ(0, s.terrainFlat);
        EXPECT_EQ(hidden ? 0 : 1, s.showTopography);
        ASSERT_NE(nullptr, s.terrainGrid);
        EXPECT_NE(heights, s.terrainGrid);
        EXPECT_EQ(0, memcmp(heights, s.terrainGrid, sizeof heights));
        EXPECT_EQ(2, s.gridColumns);
        EXPECT_EQ(1, s.gridRows);
        delete[] s.terrainGrid; // what the renderer does with the copy it is handed
    }
    doc_.terrainGrid = savedGrid;
}

TEST_F(RenderSettingsFillTest, MissingFoldersOrWindowsLeaveTheRecordUnfilled) {
    struct Case {
        const char* what;
        void (*breakIt)();
    } cases[] = {
        {"installation folder", [] { g_App.programFolder = nullptr; }},
        {"library folder", [] { g_App.sharedDataFolder = nullptr; }},
        {"documents folder", [] { g_App.documentsFolder = nullptr; }},
        {"frame", [] { g_Windows.frameWindow = nullptr; }},
    };
    for (const Case& c : cases) {
        c.breakIt();
        RenderSettings s;
        memset(&s, 0x5A, sizeof s);
        EXPECT_FALSE(FillRenderSettings(&s, nullptr, false)) << c.what;
        EXPECT_EQ(0, s.dataFolderName[0]) << c.what;
        TearDown();
        SetUp();
    }
}

} // namespace
