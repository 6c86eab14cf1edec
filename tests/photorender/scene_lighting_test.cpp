// What the engine draws: lights and shadows, textures, cut-outs and fog, checked at the pixels
// where they must show.
#include <gtest/gtest.h>

#include <cmath>

#include "render_fixture.h"

namespace {

const LumoraColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
const LumoraColor kRed = {0xFFFF, 0, 0};
const LumoraColor kGrey = {0x8080, 0x8080, 0x8080};

Rgb At(const RenderSettings& s, const Picture& picture, float x, float z, float height) {
    int px, py;
    PixelOf(s, x, z, height, &px, &py);
    EXPECT_TRUE(px >= 0 && py >= 0 && px < picture.width && py < picture.height) << x << "," << z;
    return RgbOf(picture.At(px, py));
}

TEST(RenderLighting, SunCastsTheBoxShadowAwayFromTheSun) {
    const RenderSettings s = AerialSettings(240, 240, 1000.0f);
    const Picture picture = RenderWith(s, [] {
        SendGround(-500, -500, 500, 500, 0, kWhite);
        SendBox(-50, -50, 50, 50, 100, kRed);
        SendAmbient(0.25f);
        LumoraBeginLight(1);
        LumoraSetLightSunAngles(0.0f, 45.0f); // the sun stands over +x
        LumoraSetLightIntensity(0.8f);
        LumoraEndLight();
    });
    ASSERT_EQ(240, picture.width);
    const Rgb top = At(s, picture, 0, 0, 100);
    EXPECT_GT(top.r, 150);
    EXPECT_LT(top.g, 40);
    const Rgb shadow = At(s, picture, -110, 0, 0), lit = At(s, picture, 110, 0, 0), beside = At(s, picture, -110, 120, 0);
    EXPECT_LT(shadow.r, lit.r / 2) << "the ground behind the box is in its shadow";
    EXPECT_GT(beside.r, lit.r - 20) << "the shadow is only as wide as the box";
    EXPECT_EQ(shadow.r, shadow.b) << "a shadow on white stays grey";
    // The shadow ends where a 100-inch box at 45 degrees ends it.
    EXPECT_GT(At(s, picture, -170, 0, 0).r, lit.r - 20);
}

// A half-clear pane 100 inches up casts a full shadow, or with transparent shadows a lighter one.
TEST(RenderLighting, TransparentShadowsLetLightThroughClearSurfaces) {
    int shadows[2] = {0, 0};
    int lit = 0;
    for (int transparent : {0, 1}) {
        RenderSettings s = AerialSettings(160, 160, 1000.0f);
        s.transparentShadows = (uint8_t)transparent;
        const Picture picture = RenderWith(s, [] {
            SendGround(-500, -500, 500, 500, 0, kWhite);
            LumoraBeginPlaneObject(15, 2, 8, 0);
            LumoraBeginPlane(0);
            const float pane[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
            for (const auto& xz : pane) {
                LumoraPoint p;
                LumoraAddPointToPlane(LumoraMake3DPoint(&p, xz[0], -100, xz[1], 0, 0));
            }
            LumoraEndPlane();
            LumoraSetPlaneObjectColor(&kGrey);
            LumoraSetPlaneObjectTranslucency(128);
            LumoraEndPlaneObject();
            SendAmbient(0.2f);
            LumoraBeginLight(1);
            LumoraSetLightSunAngles(0.0f, 45.0f);
            LumoraSetLightIntensity(0.7f);
            LumoraEndLight();
        });
        ASSERT_EQ(160, picture.width);
        shadows[transparent] = At(s, picture, -100, 0, 0).r;
        lit = At(s, picture, 100, 200, 0).r;
    }
    EXPECT_LT(shadows[0], lit / 2);
    EXPECT_GT(shadows[1], shadows[0] + 40);
    EXPECT_LT(shadows[1], lit - 40);
}

TEST(RenderLighting, SpotLightsADiscEndingAtItsCone) {
    const RenderSettings s = AerialSettings(240, 240, 400.0f);
    const Picture picture = RenderWith(s, [] {
        SendGround(-300, -300, 300, 300, 0, kGrey);
        SendAmbient(0.2f);
        LumoraBeginLight(80);
        LumoraPoint at;
        LumoraSetLightPosition(LumoraMake3DPoint(&at, 0, -100, 0, 0, 0));
        LumoraSetLightConeAngle(60.0f);
        LumoraSetLightConeDeltaAngle(5.0f);
        LumoraSetLightIntensity(0.35f);
        LumoraEndLight();
    });
    ASSERT_EQ(240, picture.width);
    const int dark = At(s, picture, 150, 150, 0).r;
    // The cone's edge lies at 100 x tan 30 = 57.7 inches from the point under the light.
    struct Probe {
        float radius;
        bool lit;
    } probes[] = {{0, true}, {30, true}, {45, true}, {62, false}, {80, false}, {200, false}};
    for (const Probe& p : probes) {
        for (float angle : {0.0f, 2.0f, 4.0f}) {
            const Rgb c = At(s, picture, p.radius * std::cos(angle), p.radius * std::sin(angle), 0);
            if (p.lit) {
                EXPECT_GT(c.r, dark + 30) << "radius " << p.radius;
            } else {
                EXPECT_LE(c.r, dark + 2) << "radius " << p.radius;
            }
        }
    }
}

TEST(RenderLighting, FogGreysDistantPixels) {
    RenderSettings s = AerialSettings(200, 100, 0.0f);
    s.navigationMode = 1; // standing at the origin, looking along +x
    s.walkEyeHeight = 50.0f;
    s.walkFieldOfView = 60.0f;
    s.backdropColor = {0, 0, 0};
    auto scene = [] {
        SendAmbient(0.95f);
        // A near wall on the left half of the view and a far one on the right half.
        LumoraBeginPlaneObject(12, 2, 3, 0);
        LumoraPoint p;
        const float nearWall[4][3] = {{200, 0, -150}, {200, 0, -1}, {200, 100, -1}, {200, 100, -150}};
        const float farWall[4][3] = {{4000, 0, 1}, {4000, 0, 3000}, {4000, 1000, 3000}, {4000, 1000, 1}};
        for (const auto* quad : {nearWall, farWall}) {
            LumoraBeginPlane(0);
            for (int i = 0; i < 4; ++i) {
                LumoraAddPointToPlane(LumoraMake3DPoint(&p, quad[i][0], -quad[i][1], quad[i][2], 0, 0));
            }
            LumoraEndPlane();
        }
        LumoraSetPlaneObjectColor(&kRed);
        LumoraEndPlaneObject();
    };
    const Picture clear = RenderWith(s, scene);
    s.effectKind = kRenderEffectFog;
    s.effectColor = {0xC0C0, 0xC0C0, 0xC0C0};
    s.effectDensity = 1.0f;
    s.fogDistance = 1000.0f;
    const Picture foggy = RenderWith(s, scene);
    ASSERT_EQ(200, foggy.width);
    const Rgb nearClear = RgbOf(clear.At(60, 50)), farClear = RgbOf(clear.At(140, 50));
    const Rgb nearFog = RgbOf(foggy.At(60, 50)), farFog = RgbOf(foggy.At(140, 50));
    EXPECT_EQ(nearClear.r, farClear.r);
    EXPECT_LT(farClear.g, 10);
    EXPECT_GT(farFog.g, 150) << "the far wall is mostly fog";
    EXPECT_LT(nearFog.g, 60) << "the near wall keeps its colour";
    EXPECT_GT(nearFog.g, nearClear.g);
}

// Seen from above through 1,000 inches of air: fog greys everything far away, ground fog only what
// lies low, snow whitens whatever faces up.
TEST(RenderLighting, OutdoorEffectsGreyOrWhitenWhereTheyReach) {
    const struct {
        int16_t effect;
        float height; // the ground (0) or the top of the box (300)
        bool changed;
    } cases[] = {
        {kRenderEffectFog, 0, true},      {kRenderEffectFog, 300, true},  {kRenderEffectGroundFog, 0, true},
        {kRenderEffectGroundFog, 300, false}, {kRenderEffectSnow, 0, true}, {kRenderEffectSnow, 300, true},
    };
    auto scene = [] {
        SendGround(-600, -600, 600, 600, 0, kRed);
        SendBox(-100, -100, 100, 100, 300, kRed);
        SendAmbient(0.9f);
    };
    RenderSettings s = AerialSettings(120, 120, 1000.0f);
    const Picture clear = RenderWith(s, scene);
    ASSERT_EQ(120, clear.width);
    for (const auto& c : cases) {
        s.effectKind = c.effect;
        s.effectColor = {0xC000, 0xC000, 0xC000};
        s.effectDensity = 0.7f;
        s.fogDistance = 500.0f;
        s.fogHeight = 50.0f;
        const Picture effect = RenderWith(s, scene);
        const float x = c.height > 0 ? 0.0f : 400.0f;
        int px, py;
        PixelOf(s, x, 0, c.height, &px, &py);
        const int before = RgbOf(clear.At(px, py)).g, after = RgbOf(effect.At(px, py)).g;
        EXPECT_LT(before, 10);
        if (c.changed) {
            EXPECT_GT(after, 100) << "effect " << c.effect << " at height " << c.height;
        } else {
            EXPECT_EQ(before, after) << "effect " << c.effect << " at height " << c.height;
        }
    }
}

// Surface finishes over a green backdrop with little light: a half-clear surface mixes with what is
// behind it, a lit lens glows without any light on it, a mirror shows what it faces (the backdrop).
TEST(RenderLighting, FinishesMixGlowAndMirror) {
    const struct {
        const char* what;
        int16_t translucency;
        int32_t reflectance;
        Rgb low, high; // the pixel's range
    } cases[] = {
        {"opaque matt", 255, 0, {0, 0, 0}, {40, 5, 5}},
        {"half clear", 128, 0, {0, 110, 0}, {40, 145, 5}},
        {"lit lens", 255, 18, {150, 140, 120}, {255, 255, 255}},
        {"mirror", 255, 13, {0, 200, 0}, {40, 255, 40}},
    };
    for (const auto& c : cases) {
        const RenderSettings s = AerialSettings(60, 60, 400.0f);
        const Picture picture = RenderWith(s, [&] {
            LumoraBeginPlaneObject(13, 2, 6, 0);
            LumoraBeginPlane(0);
            const float corners[4][2] = {{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
            for (const auto& xz : corners) {
                LumoraPoint p;
                LumoraAddPointToPlane(LumoraMake3DPoint(&p, xz[0], 0, xz[1], 0, 0));
            }
            LumoraEndPlane();
            LumoraColor dark = {0x4000, 0, 0};
            LumoraSetPlaneObjectColor(&dark);
            LumoraSetPlaneObjectReflectanceID(c.reflectance);
            LumoraSetPlaneObjectTranslucency(c.translucency);
            LumoraEndPlaneObject();
        });
        ASSERT_EQ(60, picture.width);
        const Rgb got = RgbOf(picture.At(30, 30));
        EXPECT_TRUE(got.r >= c.low.r && got.r <= c.high.r && got.g >= c.low.g && got.g <= c.high.g &&
                    got.b >= c.low.b && got.b <= c.high.b)
            << c.what << ": " << got.r << "," << got.g << "," << got.b;
    }
}

// The terrain as a height field of 3 x 3 points with a hill in the middle; the lot's outline cuts
// it away where the house stands, and the hill's sunny side is brighter than its shaded one.
TEST(RenderLighting, TerrainGridIsAHeightFieldTrimmedByTheLot) {
    for (bool trimmed : {false, true}) {
        const RenderSettings s = AerialSettings(120, 120, 1500.0f);
        const Picture picture = RenderWith(s, [&] {
            LumoraBeginPlaneObject(173, 2, 7, 0);
            LumoraRect extent;
            LumoraSetPlaneObjectGridMetrics(3, 3, 300, 300, LumoraMakeRect(&extent, -300, 300, -300, 300));
            for (float h : {0.0f, 0.0f, 0.0f, 0.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0.0f}) {
                LumoraStorePlaneObjectGridPoint(h);
            }
            LumoraSetPlaneObjectColor(&kWhite);
            LumoraEndPlaneObject();
            if (trimmed) {
                LumoraPoint lot[4];
                LumoraMake3DPoint(&lot[0], -40, 0, -40, 0, 0);
                LumoraMake3DPoint(&lot[1], 40, 0, -40, 0, 0);
                LumoraMake3DPoint(&lot[2], 40, 0, 40, 0, 0);
                LumoraMake3DPoint(&lot[3], -40, 0, 40, 0, 0);
                LumoraAddLotTrimmingCurve(lot, 4);
            }
            SendAmbient(0.2f);
            LumoraBeginLight(1);
            LumoraSetLightSunAngles(0.0f, 30.0f);
            LumoraSetLightIntensity(0.8f);
            LumoraEndLight();
        });
        ASSERT_EQ(120, picture.width);
        const Rgb centre = At(s, picture, 0, 0, 200), outside = At(s, picture, 0, 200, 50);
        EXPECT_EQ(trimmed, centre.g > 200 && centre.r < 50) << "trimmed " << trimmed;
        EXPECT_GT(outside.r, 60) << "trimmed " << trimmed; // terrain, not the backdrop
        const Rgb sunny = At(s, picture, 150, 0, 100), shaded = At(s, picture, -150, 0, 100);
        EXPECT_GT(sunny.r, shaded.r + 40) << "trimmed " << trimmed;
    }
}

// A textured ground at several scales and mappings, from 8-bit bitmaps stored plain, run-length
// encoded and without a file header: a 2 x 2 checker, red and blue on top, blue and red below.
TEST(RenderTextures, TextureShowsAtItsScale) {
    TempFolder folder;
    const std::vector<uint32_t> palette = {0xFF0000, 0x0000FF};
    const std::vector<uint8_t> checker = {0, 1, 1, 0};
    WriteIndexedBitmap(folder.File("plain.bmp"), 2, 2, palette, checker, false);
    WriteIndexedBitmap(folder.File("packed.bmp"), 2, 2, palette, checker, true);
    WriteIndexedBitmap(folder.File("bare.qtx"), 2, 2, palette, checker, false, false);
    struct Case {
        const char* file;
        float uScale;
        uint8_t mapping;
        float x, z;  // a ground point
        bool red;    // the colour expected there
    } cases[] = {
        // Laid flat: u runs with x, v with z, one copy per 100 inches, v = 0 at the bottom row.
        {"plain.bmp", 1.0f, 0, 25, 25, false},
        {"plain.bmp", 1.0f, 0, 75, 25, true},
        {"plain.bmp", 1.0f, 0, 25, 75, true},
        {"plain.bmp", 1.0f, 0, 125, 25, false},
        {"plain.bmp", 2.0f, 0, 75, 25, false},
        {"plain.bmp", 2.0f, 0, 125, 25, true},
        {"packed.bmp", 1.0f, 0, 75, 25, true},
        {"packed.bmp", 1.0f, 0, 25, 25, false},
        {"bare.qtx", 1.0f, 0, 75, 25, true},
        {"bare.qtx", 1.0f, 0, 25, 25, false},
        // By the points' own u and v, which the ground sends as z and x + 50.
        {"plain.bmp", 1.0f, 1, 25, 25, true},
        {"plain.bmp", 1.0f, 1, 75, 25, false},
    };
    for (const Case& c : cases) {
        RenderSettings s = AerialSettings(160, 160, 400.0f);
        CopyRenderText(s.textureFolder, sizeof s.textureFolder, folder.path().c_str());
        const Picture picture = RenderWith(s, [&] {
            SendAmbient(0.95f);
            LumoraBeginPlaneObject(13, 2, 4, 0);
            LumoraBeginPlane(0);
            const float corners[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
            for (const auto& xz : corners) {
                LumoraPoint p;
                LumoraAddPointToPlane(LumoraMake3DPoint(&p, xz[0], 0, xz[1], xz[1], xz[0] + 50));
            }
            LumoraEndPlane();
            LumoraSetPlaneObjectTextureInfo(c.file, LumoraMakeTextureSize(100, 100), c.uScale, 1.0f, c.mapping, 0);
            LumoraEndPlaneObject();
        });
        ASSERT_EQ(160, picture.width);
        const Rgb got = At(s, picture, c.x, c.z, 0);
        const char* label = c.file;
        if (c.red) {
            EXPECT_TRUE(got.r > 200 && got.b < 50) << label << " at " << c.x << "," << c.z << " scale " << c.uScale;
        } else {
            EXPECT_TRUE(got.b > 200 && got.r < 50) << label << " at " << c.x << "," << c.z << " scale " << c.uScale;
        }
    }
}

// What lies behind a surface shows through its cut-outs and through the black of an alpha texture.
TEST(RenderTextures, CutOutsAndAlphaBlackShowWhatLiesBehind) {
    TempFolder folder;
    // Left half black, right half white.
    WriteIndexedBitmap(folder.File("half.bmp"), 2, 1, {0x000000, 0xFFFFFF}, {0, 1}, false);
    RenderSettings s = AerialSettings(160, 160, 400.0f);
    CopyRenderText(s.textureFolder, sizeof s.textureFolder, folder.path().c_str());
    auto ground = [](bool holed, bool textured, uint8_t alpha) {
        SendAmbient(0.95f);
        LumoraBeginPlaneObject(13, 2, 5, 0);
        LumoraPoint p;
        LumoraBeginPlane(0);
        const float corners[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
        for (const auto& xz : corners) {
            LumoraAddPointToPlane(LumoraMake3DPoint(&p, xz[0], 0, xz[1], 0, 0));
        }
        LumoraEndPlane();
        if (holed) {
            LumoraBeginPlane(1);
            const float hole[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
            for (const auto& xz : hole) {
                LumoraAddPointToPlane(LumoraMake3DPoint(&p, xz[0], 0, xz[1], 0, 0));
            }
            LumoraEndPlane();
        }
        if (textured) {
            LumoraSetPlaneObjectTextureInfo("half.bmp", LumoraMakeTextureSize(400, 400), 1.0f, 1.0f, 0, alpha);
        } else {
            LumoraSetPlaneObjectColor(&kRed);
        }
        LumoraEndPlaneObject();
    };
    struct Case {
        bool holed, textured;
        uint8_t alpha;
        float x;        // a point on the ground's centre line
        bool backdrop;  // whether the green backdrop shows there
    } cases[] = {
        {true, false, 0, 0, true},      // inside the hole
        {true, false, 0, 120, false},   // outside it
        {false, false, 0, 0, false},    // the same ground without the hole
        {false, true, 1, 60, true},     // texel black (x 0..200 is the texture's left half), alpha on
        {false, true, 1, 160, true},
        {false, true, 0, 60, false},    // the same black without alpha
        {false, true, 1, -60, false},   // white texel
    };
    for (const Case& c : cases) {
        const Picture picture = RenderWith(s, [&] { ground(c.holed, c.textured, c.alpha); });
        ASSERT_EQ(160, picture.width);
        const Rgb got = At(s, picture, c.x, 0, 0);
        const bool green = got.g > 200 && got.r < 50 && got.b < 50;
        EXPECT_EQ(c.backdrop, green) << "holed " << c.holed << " textured " << c.textured << " alpha " << (int)c.alpha
                                     << " x " << c.x << " got " << got.r << "," << got.g << "," << got.b;
    }
}

TEST(RenderTextures, NamesLeavingTheirFolderAreNotRead) {
    const struct {
        const char* name;
        bool contained;
    } cases[] = {
        {"Wood\\oak.bmp", true},      {"CustomTextures\\a.bmp", true}, {"a..b.bmp", true},
        {"..\\secret.bmp", false},    {"Wood\\..\\..\\x.bmp", false}, {"C:\\x.bmp", false},
        {"\\\\server\\x.bmp", false}, {"/etc/x.bmp", false},          {"", false},
        {"Wood/../x.bmp", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.contained, IsContainedTextureName(c.name)) << c.name;
    }
}

} // namespace
