// Material texts of surfaces: texture information files of the program folder or of the shared
// data folder, else the paint catalogs.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/records/texture_names.h"
#include "estimator/material_names.h"
#include "estimator/paint_names.h"
#include "estimator_fixture.h"
#include "support/test_files.h"

namespace {

class MaterialNamesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        shared_ = InstallSharedContent();
    }
    std::string Paint(RGB16 colour, int16_t paintRef, int16_t category) {
        char name[kMaterialNameSize] = "untouched";
        GetPaintMaterialName(colour, paintRef, category, name);
        return name;
    }
    std::string Material(int32_t texture, RGB16 colour = {0, 0, 0}, int16_t paintRef = 100,
                         int16_t category = 100, bool* textured = nullptr) {
        char name[kMaterialNameSize];
        bool fromTexture = GetSurfaceMaterialName(SurfaceMaterial{texture, colour, paintRef, category}, name);
        if (textured) {
            *textured = fromTexture;
        }
        return name;
    }
    std::string shared_;
};

TEST_F(MaterialNamesTest, CatalogPaintsByCategoryAndColour) {
    struct Case {
        RGB16 colour;
        int16_t paintRef;
        int16_t category;
        const char* name;
    };
    const Case cases[] = {
        {{257, 514, 771}, -1, 7, "Paint: Linen White"},
        {{257 + 100, 514, 771}, -1, 7, "Paint: Linen White"},  // channels are compared as / 257
        {{65535, 65535, 65535}, -1, 7, "Paint: Snow"},
        {{1028, 1285, 1542}, -1, 7, "Paint: "},                // listed without a name
        {{9 * 257, 9 * 257, 9 * 257}, -1, 7, "Paint: "},       // not listed
        {{0, 0, 0}, -1, 7, "Paint: "},                         // the first missing entry reads as black
        {{257, 514, 771}, 5, 7, "Painted"},                    // a textured surface
        {{257, 514, 771}, -1, 0, "Painted"},
        {{257, 514, 771}, -1, 8, "Painted"},                   // no catalog of that category
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, Paint(c.colour, c.paintRef, c.category)) << c.category;
    }
}

TEST_F(MaterialNamesTest, CatalogsInSubFoldersAndUnusableEntries) {
    CreateDirectoryA((shared_ + "\\Paint\\Interior").c_str(), nullptr);
    CreateDirectoryA((shared_ + "\\Paint\\Interior\\Maker").c_str(), nullptr);
    WriteFileBytes(shared_ + "\\PaintCat.ini",
                   "[Paint]\r\n1Paint=Hidden\r\n2Paint=Interior\r\n2PaintDirectory=Interior\r\n"
                   "3Paint=Exterior\r\n3PaintDirectory=Exterior\r\n[Interior]\r\n1Interior=Maker\r\n"
                   "1InteriorDirectory=Maker\r\n");
    WriteFileBytes(shared_ + "\\Paint\\Interior\\Maker\\Maker.ini",
                   "[CategoryInfo]\r\nCatID=9\r\n[PaintInfo]\r\nRed-1=10\r\nGreen-1=20\r\nBlue-1=30\r\nName-1=Sage\r\n");
    ForgetMaterialNames();
    EXPECT_EQ("Paint: Sage", Paint(RGB16{2570, 5140, 7710}, -1, 9));
    EXPECT_EQ("Paint: Linen White", Paint(RGB16{257, 514, 771}, -1, 7));

    // A catalog list without its first entry names nothing; a run reads the files afresh.
    WriteFileBytes(shared_ + "\\PaintCat.ini", "[Paint]\r\n2Paint=Exterior\r\n2PaintDirectory=Exterior\r\n");
    EXPECT_EQ("Paint: Linen White", Paint(RGB16{257, 514, 771}, -1, 7));
    ForgetMaterialNames();
    EXPECT_EQ("Painted", Paint(RGB16{257, 514, 771}, -1, 7));

    g_App.sharedDataFolder = nullptr;
    EXPECT_EQ("untouched", Paint(RGB16{257, 514, 771}, -1, 7));
}

TEST_F(MaterialNamesTest, TextureNamesFromTheProgramFolderFirstThenTheSharedFolder) {
    bool textured = false;
    EXPECT_EQ("Red Brick", Material(850, {}, 100, 100, &textured));
    EXPECT_TRUE(textured);
    // A texture without an information file, or none at all, takes the paint name.
    EXPECT_EQ("Paint: Linen White", Material(851, RGB16{257, 514, 771}, -1, 7, &textured));
    EXPECT_FALSE(textured);
    EXPECT_EQ("Painted", Material(0));
    EXPECT_EQ("Painted", Material(15500));

    const std::string program = MakeTempFolder("estprogram");
    CreateDirectoryA((program + "\\TEXTURES").c_str(), nullptr);
    CreateDirectoryA((program + "\\TEXTURES\\BRICK").c_str(), nullptr);
    WriteFileBytes(program + "\\TEXTURES\\BRICK\\BRICK1.QTI", "[Description]\r\nName=Installed Brick\r\n");
    WriteFileBytes(program + "\\TEXTURES\\BRICK\\BRICK2.QTI", "[Description]\r\nWidth=8\r\n");
    char folder[MAX_PATH];
    snprintf(folder, sizeof folder, "%s", program.c_str());
    g_App.programFolder = folder;
    ForgetMaterialNames();
    EXPECT_EQ("Installed Brick", Material(850));
    EXPECT_EQ("Painted", Material(851));  // an information file without a name
    EXPECT_EQ("Stucco Beige", Material(1410));

    // Custom textures lie under the shared folder by the design's name for them.
    CreateDirectoryA((shared_ + "\\Textures\\CustomTextures").c_str(), nullptr);
    WriteFileBytes(shared_ + "\\Textures\\CustomTextures\\Oak.QTI", "[Description]\r\nName=My Oak\r\n");
    AddTextureName(20003, "Oak.bmp");
    EXPECT_EQ("My Oak", Material(20003));
    FreeTextureNames();
    RemoveFolderTree(program);
}

} // namespace
