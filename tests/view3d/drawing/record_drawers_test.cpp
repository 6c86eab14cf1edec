// The record drawers of the full-quality pass, drawn into the real 3D view and read back as
// pixels: the alpha sent with each vertex, the colour each render style and the palette give, the
// paper-model view, seams, the shade ramp, the overlay pass, the choice of drawer by record kind,
// the display options that hide records and the mirrored reflection pass.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../frame_fixture.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/palettes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/fast_drawers.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/view_window.h"

namespace {

constexpr int32_t kGrassTexture = 1700;
constexpr int32_t kWoodTexture = 4;         // a library texture the paper model keeps
constexpr int32_t kShrubTexture = 300;      // a library texture past the paper model's limit

// The square every record covers unless a test places it: pixels x 40..120, y 30..90 (y up).
constexpr int kLeft = 40, kBottom = 30, kRight = 120, kTop = 90;
constexpr int kMidX = (kLeft + kRight) / 2, kMidY = (kBottom + kTop) / 2;

enum class Drawer { kTextured, kOpening, kProjected };

const char* DrawerName(Drawer d) {
    return d == Drawer::kTextured ? "textured" : d == Drawer::kOpening ? "opening" : "projected";
}

RGB16 Rgb(int r, int g, int b) {
    return {(uint16_t)(r * 257), (uint16_t)(g * 257), (uint16_t)(b * 257)};
}

int Distance(const RGBPixel& a, const RGBPixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

::testing::AssertionResult Near(const RGBPixel& actual, const RGBPixel& expected, int tolerance = 3) {
    if (Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.r << "," << actual.g << "," << actual.b << ") expected ("
                                         << expected.r << "," << expected.g << "," << expected.b << ")";
}

class RecordDrawerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(MakeViewContextCurrent());
        DesignSettings* s = doc_.settings;
        // Faces toward the viewer, lit straight on, keep their value at this brightness; without
        // a ramp strength the shade ramp leaves every vertex at the record's value.
        s->AmbientLight = 2.0f;
        s->ViewDistance = 0.0f;
        s->RenderStyle = 5;
        g_App.texturedWire = 0;
        ResetSeamColourMemory();
        Clear({0, 0, 0});
    }

    void TearDown() override {
        for (SceneRecord* r : records_) {
            FreeSceneRecord(r);
        }
        records_.clear();
        g_App.texturedWire = 0;
        g_Frame.reflectionPass = 0;
        FreeAllPalettes();
        FrameTest::TearDown();
    }

    // Screen-space drawing: one unit a pixel, y up, no depth test; the frame cleared.
    void Clear(RGBPixel background) {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, 0, kHeight, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glClearColor(background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1.0f);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        g_Frame.stencilRef = 2;
    }

    // An object the records come from, on the first floor.
    PlanObject* Object(int16_t kind, int32_t subkind = 0) {
        PlanObject* obj = Outline(First(), kind, Square(10));
        obj->Subkind = subkind;
        obj->PlanBits = 1;
        return obj;
    }

    // A record of one square face toward the viewer over the given pixels, its vertices counter-
    // clockwise from the lower left with the texture coordinates (0,0) (1,0) (1,1) (0,1) (all 0
    // when `flat`). Source, owner and subject are `obj`; the own colour is orange in both slots.
    SceneRecord* Record(int16_t kind, int16_t recordClass, PlanObject* obj, int x0 = kLeft, int y0 = kBottom,
                        int x1 = kRight, int y1 = kTop, bool flat = false) {
        SceneRecord* r = CreateSceneRecord();
        r->objectKind = kind;
        r->recordClass = recordClass;
        r->colourA = r->colourB = Rgb(230, 140, 40);
        r->sourceObject = r->ownerObject = r->subjectObject = obj;
        r->subjectKind = obj ? obj->Kind : 0;
        auto* v = static_cast<SceneVertex*>(AllocRecord(4 * sizeof(SceneVertex), "SceneVertices"));
        const float f = flat ? 0.0f : 1.0f;
        v[0] = {(float)x0, (float)-y0, 0.0f, 0, 0.0f, 0.0f};
        v[1] = {(float)x1, (float)-y0, 0.0f, 0, f, 0.0f};
        v[2] = {(float)x1, (float)-y1, 0.0f, 0, f, f};
        v[3] = {(float)x0, (float)-y1, 0.0f, 0, 0.0f, f};
        AppendSceneFace(v, 4, 0.0f, 0.0f, 1.0f, r);
        records_.push_back(r);
        return r;
    }

    // A record of the kind the drawer serves (opening faces 1, edgings 24, other surfaces 10).
    SceneRecord* RecordFor(Drawer d, PlanObject* obj, int x0 = kLeft, int y0 = kBottom, int x1 = kRight,
                           int y1 = kTop) {
        const int16_t kind = d == Drawer::kOpening ? 1 : d == Drawer::kProjected ? ObjectKind::Edging : 10;
        return Record(kind, 0, obj, x0, y0, x1, y1);
    }

    static void Draw(Drawer d, SceneRecord* r) {
        switch (d) {
        case Drawer::kTextured: DrawSceneRecordTextured(r, kOrdinaryPass); break;
        case Drawer::kOpening: DrawSceneRecordOpening(r, kOrdinaryPass); break;
        case Drawer::kProjected: DrawSceneRecordProjected(r, kOrdinaryPass); break;
        }
    }

    // The colour of the back buffer at a pixel (y up).
    static RGBPixel Pixel(int x, int y) {
        glFinish();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        uint8_t p[3] = {};
        glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }

    // How many pixels of a row inside the square differ from its middle pixel by more than 12.
    static int Variation(int y = kMidY) {
        const RGBPixel middle = Pixel(kMidX, y);
        int varied = 0;
        for (int x = kLeft + 2; x < kRight - 2; x++) {
            varied += Distance(Pixel(x, y), middle) > 12;
        }
        return varied;
    }

    // The alpha the drawer sent: drawn over white with the destination scaled by the source
    // alpha, every channel reads the alpha.
    int SentAlpha(Drawer d, SceneRecord* r) {
        Clear({255, 255, 255});
        glEnable(GL_BLEND);
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        Draw(d, r);
        glDisable(GL_BLEND);
        return Pixel(kMidX, kMidY).r;
    }

    // The first entry of a new active palette, which the given reference names.
    PaletteEntry* PaletteEntryOne(int32_t* reference) {
        Palette* palette = CreateDefaultPalette();
        palette->active = 1;
        *reference = -1001;
        return palette->entries;
    }

    static void ExpectTexturingOff(const char* context) {
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << context;
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST)) << context;
        for (GLenum gen : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q}) {
            EXPECT_FALSE(glIsEnabled(gen)) << context;
        }
    }

    std::vector<SceneRecord*> records_;
};

TEST_F(RecordDrawerTest, OpaqueRecordsCarryTheDesignsTextureValueAndTranslucentOnesTheirOwnAlpha) {
    const struct {
        int16_t alpha;
        int16_t textureValue;
        int sent;
    } cases[] = {{255, 235, 235}, {255, 200, 200}, {254, 235, 254}, {100, 235, 100}};
    for (Drawer d : {Drawer::kTextured, Drawer::kOpening, Drawer::kProjected}) {
        for (const auto& c : cases) {
            doc_.settings->TextureValue = c.textureValue;
            SceneRecord* r = RecordFor(d, Object(ObjectKind::Window));
            r->alpha = c.alpha;
            EXPECT_NEAR(c.sent, SentAlpha(d, r), 1) << DrawerName(d) << " alpha " << c.alpha;
        }
    }
}

TEST_F(RecordDrawerTest, OpeningCutoutsAreInvisibleButShowAsAShadowInTheTwoColourStyles) {
    DesignSettings* s = doc_.settings;
    s->ForegroundColor = Rgb(200, 0, 0);
    const RGBPixel grey = {100, 100, 100};
    const struct {
        int16_t style;
        RGBPixel shown;
    } cases[] = {
        {5, grey},
        {1, grey},
        // The ramp's dark colour at alpha 128 over the grey.
        {4, {(200 * 128 + 100 * 127) / 255, 100 * 127 / 255, 100 * 127 / 255}},
        {12, {(200 * 128 + 100 * 127) / 255, 100 * 127 / 255, 100 * 127 / 255}},
    };
    for (const auto& c : cases) {
        s->RenderStyle = c.style;
        SceneRecord* cutout = Record(ObjectKind::OpeningCutout, 0, Object(ObjectKind::Door));
        Clear(grey);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawSceneRecordByKind(cutout);
        glDisable(GL_BLEND);
        EXPECT_TRUE(Near(Pixel(kMidX, kMidY), c.shown, 4)) << "style " << c.style;
    }
}

TEST_F(RecordDrawerTest, TheColourFollowsTheStyleThePaletteAndTheDrawer) {
    DesignSettings* s = doc_.settings;
    s->PlanColors[0] = Rgb(192, 0, 0);
    s->ForegroundColor = Rgb(10, 20, 200);
    s->BackgroundColor = Rgb(250, 240, 30);
    int32_t paletteColour = 0;
    PaletteEntry* entry = PaletteEntryOne(&paletteColour);
    entry->kind = kPaletteEntryColour;
    entry->red = 12, entry->green = 200, entry->blue = 220;
    const RGBPixel own = {230, 140, 40}, category = {192, 0, 0}, dark = {10, 20, 200}, light = {250, 240, 30},
                   palette = {12, 200, 220}, white = {255, 255, 255};
    const struct {
        Drawer drawer;
        int16_t style;
        uint8_t texturedWire;
        bool paletteReference;
        RGBPixel shown;
    } cases[] = {
        {Drawer::kTextured, 5, 0, false, own},
        {Drawer::kTextured, 5, 0, true, palette},
        {Drawer::kTextured, 1, 0, false, category},
        {Drawer::kTextured, 1, 1, false, own},
        {Drawer::kTextured, 1, 1, true, own},
        {Drawer::kTextured, 2, 0, false, dark},
        {Drawer::kTextured, 2, 0, true, dark},
        {Drawer::kTextured, 4, 0, false, light},
        {Drawer::kTextured, 11, 0, true, white},
        // The two-colour ramp of the face drawers ends at the light colour whatever the base.
        {Drawer::kTextured, 12, 0, false, light},
        {Drawer::kOpening, 5, 0, true, palette},
        {Drawer::kOpening, 1, 0, false, category},
        {Drawer::kOpening, 4, 0, true, light},
        // The projected drawer sends the record colour in every style: white in style 12.
        {Drawer::kProjected, 12, 0, false, white},
        {Drawer::kProjected, 2, 0, false, dark},
        {Drawer::kProjected, 5, 0, true, palette},
    };
    for (const auto& c : cases) {
        s->RenderStyle = c.style;
        g_App.texturedWire = c.texturedWire;
        SceneRecord* r = RecordFor(c.drawer, Object(ObjectKind::Polygon));
        r->textureB = c.paletteReference ? paletteColour : 0;
        Clear({0, 0, 0});
        Draw(c.drawer, r);
        EXPECT_TRUE(Near(Pixel(kMidX, kMidY), c.shown)) << DrawerName(c.drawer) << " style " << c.style << " wire "
                                                        << (int)c.texturedWire << " palette " << c.paletteReference;
        ExpectTexturingOff(DrawerName(c.drawer));
    }
}

TEST_F(RecordDrawerTest, ThePaperModelDropsTexturesPastTheTemplateLabelsAndGreysWhatIsLeftUntextured) {
    DesignSettings* s = doc_.settings;
    s->FoldariMode = 1;
    // The textured wireframe draws plain colours with the textures kept.
    s->RenderStyle = 1;
    g_App.texturedWire = 1;
    const RGBPixel grey = {224, 224, 224};
    const struct {
        Drawer drawer;
        int32_t texture;
        bool textured;   // false: plain grey
    } cases[] = {
        {Drawer::kTextured, kShrubTexture, false},
        {Drawer::kTextured, 0, false},
        {Drawer::kTextured, kWoodTexture, true},
        {Drawer::kOpening, kShrubTexture, false},
        {Drawer::kOpening, kWoodTexture, true},
        {Drawer::kProjected, 0, false},
        {Drawer::kProjected, kWoodTexture, true},
    };
    for (const auto& c : cases) {
        SceneRecord* r = RecordFor(c.drawer, Object(ObjectKind::Polygon));
        r->textureB = c.texture;
        Clear({0, 0, 0});
        Draw(c.drawer, r);
        if (c.textured) {
            EXPECT_GT(Variation(), 4) << DrawerName(c.drawer) << " " << c.texture;
        } else {
            EXPECT_EQ(0, Variation()) << DrawerName(c.drawer) << " " << c.texture;
            EXPECT_TRUE(Near(Pixel(kMidX, kMidY), grey, 0)) << DrawerName(c.drawer) << " " << c.texture;
        }
    }
    // Outside the paper model the same texture shows.
    s->FoldariMode = 0;
    SceneRecord* r = RecordFor(Drawer::kTextured, Object(ObjectKind::Polygon));
    r->textureB = kShrubTexture;
    Clear({0, 0, 0});
    DrawSceneRecordTextured(r, kOrdinaryPass);
    EXPECT_GT(Variation(), 4);
}

TEST_F(RecordDrawerTest, SeamRecordsOfOneObjectShareTheColourAcrossTheirSeam) {
    doc_.settings->RenderStyle = 1;
    g_App.texturedWire = 1;
    PlanObject* strip = Object(ObjectKind::Polygon);
    auto seamRecord = [&](int16_t kind, int16_t recordClass, RGB16 colour, int x0) {
        SceneRecord* r = Record(kind, recordClass, strip, x0, 20, x0 + 30, 100);
        r->colourA = r->colourB = colour;
        DrawSceneRecordTextured(r, kOrdinaryPass);
        return r;
    };
    const RGBPixel red = {255, 0, 0}, blue = {0, 0, 255}, green = {0, 255, 0};
    // A strip record (class 7) takes the colour of the strip before it on its first two vertices
    // (the bottom edge) and its own on the others.
    seamRecord(0, kSceneClassCurvedStrip, Rgb(255, 0, 0), 0);
    seamRecord(0, kSceneClassCurvedStrip, Rgb(0, 0, 255), 40);
    EXPECT_TRUE(Near(Pixel(55, 21), red, 12));
    EXPECT_TRUE(Near(Pixel(55, 99), blue, 12));
    // A record of kind 7 takes it on its third and fourth vertices (the top edge).
    seamRecord(7, 0, Rgb(0, 255, 0), 80);
    EXPECT_TRUE(Near(Pixel(95, 21), green, 12));
    EXPECT_TRUE(Near(Pixel(95, 99), blue, 12));
    // Any other record forgets the seam colour: the next strip is its own colour throughout.
    Record(10, 0, strip, 0, 0, 2, 2);
    DrawSceneRecordTextured(records_.back(), kOrdinaryPass);
    seamRecord(0, kSceneClassCurvedStrip, Rgb(255, 0, 0), 120);
    EXPECT_TRUE(Near(Pixel(135, 21), red, 0));
    EXPECT_TRUE(Near(Pixel(135, 99), red, 0));
}

TEST_F(RecordDrawerTest, TheShadeRampDarkensOpaqueRecordsAlongTheirSpan) {
    DesignSettings* s = doc_.settings;
    s->ViewDistance = 40000.0f;
    const double depth = 40000.0 / 65535.0;
    const struct {
        int16_t subjectKind;
        int16_t recordKind;
        int16_t alpha;
        double bottom, top;   // the value at the bottom and top edges, as a share of the record's
    } cases[] = {
        // No owner: t = 1 - v, the full depth at the bottom (v = 0), none at the top.
        {0, 10, 255, 1.0 - depth, 1.0},
        // A translucent record keeps its value.
        {0, 10, 200, 1.0, 1.0},
        // Kind 44 keeps its value; a door panel of kind 128 is a tenth darker throughout.
        {44, 10, 255, 1.0, 1.0},
        {ObjectKind::Door, 128, 255, 0.9, 0.9},
        {ObjectKind::Door, 20, 255, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SceneRecord* r = Record(c.recordKind, 0, Object(ObjectKind::Polygon));
        r->subjectKind = c.subjectKind;
        r->ownerObject = nullptr;
        r->alpha = c.alpha;
        r->colourB = Rgb(0, 0, 250);
        Clear({0, 0, 0});
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        DrawSceneRecordTextured(r, kOrdinaryPass);
        glDisable(GL_BLEND);
        EXPECT_NEAR(250 * c.bottom, Pixel(kMidX, kBottom).b, 3) << c.subjectKind << "/" << c.recordKind;
        EXPECT_NEAR(250 * c.top, Pixel(kMidX, kTop - 1).b, 3) << c.subjectKind << "/" << c.recordKind;
    }
}

TEST_F(RecordDrawerTest, TheOverlayMultipliesItsPictureOntoThePixelsOfItsRecordOnly) {
    PlanObject* obj = Object(ObjectKind::Polygon);
    // The record itself is plain white; its overlay is the grass, drawn upside down (1 - v).
    SceneRecord* overlaid = Record(10, 0, obj);
    overlaid->colourB = Rgb(255, 255, 255);
    overlaid->overlayTexture = kGrassTexture;
    // The same picture drawn directly on a white record whose v runs the other way.
    SceneRecord* direct = Record(10, 0, obj);
    direct->colourB = Rgb(255, 255, 255);
    direct->textureB = kGrassTexture;
    for (SceneFace* f = direct->firstFace; f; f = f->next) {
        for (int i = 0; i < f->vertexCount; i++) {
            f->vertices[i].v = 1.0f - f->vertices[i].v;
        }
    }
    Clear({40, 50, 60});
    DrawSceneFaces(overlaid);
    std::vector<RGBPixel> withOverlay;
    for (int x = kLeft + 3; x < kRight - 3; x += 5) {
        withOverlay.push_back(Pixel(x, kMidY));
    }
    EXPECT_TRUE(Near(Pixel(kLeft - 5, kMidY), {40, 50, 60}, 0)) << "outside the record nothing changes";
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint depthFunction = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    EXPECT_EQ(GL_LESS, depthFunction);

    Clear({40, 50, 60});
    DrawSceneFaces(direct);
    int varied = 0;
    for (size_t i = 0; i < withOverlay.size(); i++) {
        const RGBPixel p = Pixel(kLeft + 3 + 5 * (int)i, kMidY);
        EXPECT_TRUE(Near(withOverlay[i], p, 6)) << i;
        varied += Distance(p, withOverlay[0]) > 12;
    }
    EXPECT_GT(varied, 2) << "the picture shows";
}

TEST_F(RecordDrawerTest, EachKindGoesToItsDrawer) {
    // Every vertex has the texture coordinate (0, 0): a drawer that uses the vertices' own
    // coordinates shows one texel, a projecting drawer the picture.
    PlanObject* asksProjection = Object(ObjectKind::LibraryObject);
    asksProjection->AccentColour.Red = 1;
    PlanObject* plainObject = Object(ObjectKind::LibraryObject);
    PlanObject* domedCeiling = Object(ObjectKind::CustomCeiling, 181);
    PlanObject* otherCeiling = Object(ObjectKind::CustomCeiling, 180);
    const struct {
        int16_t kind;
        PlanObject* source;
        bool projected;
        bool drawn;
    } cases[] = {
        {1, plainObject, true, true},      {5, plainObject, true, true},
        {15, asksProjection, true, true},  {15, plainObject, false, true},
        {24, plainObject, true, true},     {100, plainObject, true, true},
        {185, domedCeiling, true, true},   {185, otherCeiling, false, true},
        {10, plainObject, false, true},    {ObjectKind::GeneratedMesh, plainObject, false, false},
    };
    for (const auto& c : cases) {
        SceneRecord* r = Record(c.kind, 0, c.source, kLeft, kBottom, kRight, kTop, true);
        r->textureB = kGrassTexture;
        r->scaleB[0] = -1;
        Clear({0, 0, 0});
        DrawSceneRecordByKind(r);
        if (!c.drawn) {
            EXPECT_TRUE(Near(Pixel(kMidX, kMidY), {0, 0, 0}, 0)) << c.kind;
            continue;
        }
        EXPECT_EQ(c.projected, Variation() > 4) << c.kind;
        EXPECT_EQ(100, r->scaleB[0]) << "an unset percentage is found as 100 after drawing";
        EXPECT_EQ(100, r->scaleB[1]);
        ExpectTexturingOff("after kind");
    }
}

TEST_F(RecordDrawerTest, DisplayOptionsHideRoofPlanesAndOpeningFacesOutsideRoofs) {
    PlanObject* freehandRoof = Object(ObjectKind::FreehandRoof);
    PlanObject* roof = Object(ObjectKind::Roof);
    PlanObject* wall = Object(ObjectKind::Wall);
    const struct {
        int16_t kind;
        PlanObject* owner;
        uint32_t options;
        bool shown;
    } cases[] = {
        {100, freehandRoof, 0x8, false}, {100, freehandRoof, 0, true}, {100, roof, 0x8, true},
        {1, wall, 0x400, false},         {2, wall, 0x400, false},      {1, roof, 0x400, true},
        {1, freehandRoof, 0x400, true},  {1, nullptr, 0x400, true},    {3, wall, 0x400, true},
        {63, wall, 0x400, false},        {159, wall, 0x400, false},    {63, roof, 0x400, true},
        {63, wall, 0, true},
    };
    for (const auto& c : cases) {
        doc_.settings->ViewFlags = c.options;
        SceneRecord* r = Record(c.kind, 0, Object(ObjectKind::Polygon));
        r->ownerObject = c.owner;
        Clear({0, 0, 0});
        DrawSceneRecordByKind(r);
        EXPECT_EQ(c.shown, Distance(Pixel(kMidX, kMidY), {0, 0, 0}) > 0) << c.kind << " options " << c.options;
    }
}

TEST_F(RecordDrawerTest, TheReflectionPassMirrorsAboutTheMirrorHeight) {
    for (Drawer d : {Drawer::kTextured, Drawer::kOpening, Drawer::kProjected}) {
        // Pixels 50 to 70 above the bottom; the mirror lies at 50.
        SceneRecord* r = RecordFor(d, Object(ObjectKind::Window), kLeft, 50, kRight, 70);
        Clear({0, 0, 0});
        g_Frame.reflectionPass = 1;
        g_Frame.mirrorHeight = -50.0f;
        Draw(d, r);
        g_Frame.reflectionPass = 0;
        EXPECT_TRUE(Near(Pixel(kMidX, 60), {0, 0, 0}, 0)) << DrawerName(d);
        EXPECT_FALSE(Near(Pixel(kMidX, 40), {0, 0, 0}, 0)) << DrawerName(d);
        EXPECT_FALSE(Near(Pixel(kMidX, 31), {0, 0, 0}, 0)) << DrawerName(d);
        EXPECT_TRUE(Near(Pixel(kMidX, 28), {0, 0, 0}, 0)) << DrawerName(d);
    }
}

TEST_F(RecordDrawerTest, OpeningFacesKeepThePaletteTexturesSizeOnTheirSide) {
    int32_t reference = 0;
    PaletteEntry* entry = PaletteEntryOne(&reference);
    entry->kind = kPaletteEntryTexture;
    entry->textureId = kGrassTexture;
    int32_t width = 0, height = 0;
    GetTextureSize(kGrassTexture, &width, &height);
    ASSERT_GT(width, 1);
    const struct {
        int16_t kind;
        bool sideBOwn, sideBMoulding, sideAOwn;
        char side;   // 'A', 'B', or '-' for none
    } cases[] = {
        {1, false, false, false, 'A'}, {2, false, false, false, 'B'}, {3, true, true, false, 'B'},
        {3, true, true, true, 'A'},    {3, true, false, false, 'A'},  {4, false, false, false, '-'},
    };
    for (const auto& c : cases) {
        PlanObject* window = Object(ObjectKind::Window);
        auto* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
        window->KindData = opening;
        opening->sideBOwnMoulding = c.sideBOwn;
        opening->sideAOwnMoulding = c.sideAOwn;
        if (c.sideBMoulding) {
            opening->sideBMoulding = Outline(nullptr, ObjectKind::Polygon, Square(2));
        }
        SceneRecord* r = Record(c.kind, 0, window);
        r->textureB = reference;
        Clear({0, 0, 0});
        DrawSceneRecordOpening(r, kOrdinaryPass);
        const bool a = c.side == 'A', b = c.side == 'B';
        EXPECT_EQ(a ? width : 0, opening->sideATextureWidth) << c.kind;
        EXPECT_EQ(a ? height : 0, opening->sideATextureHeight) << c.kind;
        EXPECT_EQ(b ? width : 0, opening->sideBTextureWidth) << c.kind;
        EXPECT_EQ(b ? height : 0, opening->sideBTextureHeight) << c.kind;
    }
}

// An opening side that was never sized projects its picture as one of size 1, whatever was drawn
// before it, in both frames.
TEST_F(RecordDrawerTest, AnUnsizedOpeningSideProjectsAsSizeOneWhateverCameBefore) {
    auto row = [](std::vector<RGBPixel>* out) {
        out->clear();
        for (int x = kLeft; x < kRight; x++) {
            out->push_back(Pixel(x, kMidY));
        }
    };
    for (int fast = 0; fast < 2; fast++) {
        std::vector<RGBPixel> rows[2];
        for (int16_t size : {1, 0}) {
            PlanObject* window = Object(ObjectKind::Window);
            auto* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
            window->KindData = opening;
            opening->sideATextureWidth = opening->sideATextureHeight = (uint16_t)size;
            // A record before it leaves the planes of a large picture behind.
            SceneRecord* before = Record(ObjectKind::Edging, 0, Object(ObjectKind::Polygon));
            before->textureB = kGrassTexture;
            SceneRecord* r = Record(1, 0, window, kLeft, kBottom, kRight, kTop, true);
            r->textureB = kGrassTexture;
            Clear({0, 0, 0});
            if (fast) {
                DrawSceneRecordProjectedFast(before, kOrdinaryPass);
                DrawSceneRecordOpeningFast(r, kOrdinaryPass);
            } else {
                DrawSceneRecordProjected(before, kOrdinaryPass);
                DrawSceneRecordOpening(r, kOrdinaryPass);
            }
            row(&rows[size]);
        }
        int differing = 0;
        for (size_t i = 0; i < rows[0].size(); i++) {
            differing += Distance(rows[0][i], rows[1][i]) > 6;
        }
        EXPECT_EQ(0, differing) << (fast ? "fast" : "full");
    }
}

TEST_F(RecordDrawerTest, FencesAndAccessoriesStayTexturedInTheLineStyles) {
    DesignSettings* s = doc_.settings;
    s->RenderStyle = 1;
    s->PlanColors[0] = Rgb(192, 0, 0);
    const struct {
        int16_t kind;
        int32_t subkind;
        bool textured;
    } cases[] = {{ObjectKind::Fence, 154, false}, {ObjectKind::Fence, 150, true}, {ObjectKind::Accessory, 0, true}};
    for (const auto& c : cases) {
        SceneRecord* r = Record(10, 0, Object(c.kind, c.subkind));
        r->textureB = kGrassTexture;
        Clear({0, 0, 0});
        DrawSceneRecordTextured(r, kOrdinaryPass);
        if (c.textured) {
            EXPECT_GT(Variation(), 4) << c.kind << "/" << c.subkind;
        } else {
            EXPECT_TRUE(Near(Pixel(kMidX, kMidY), {192, 0, 0}, 0)) << "the category colour";
        }
        EXPECT_EQ(1, s->RenderStyle) << "the design's style comes back";
    }
}

// The interactive frame's drawer trades texture quality for speed: above navigation speed 9 no
// texture shows; the decal is filtered by nearest texel above 7 and sent without the white vertex
// colour above 8, which multiplies it onto the record just the same.
TEST_F(RecordDrawerTest, TheFastDrawerDropsTexturesAtTheFastestSpeedAndAlwaysMultipliesDecals) {
    DesignSettings* s = doc_.settings;
    PlanObject* obj = Object(ObjectKind::Polygon);
    SceneRecord* textured = Record(10, 0, obj);
    textured->colourB = Rgb(255, 255, 255);
    textured->textureB = kGrassTexture;
    for (int16_t speed : {6, 8, 9, 10}) {
        s->MovementSpeed = speed;
        Clear({0, 0, 0});
        DrawSceneRecordFast(textured, kOrdinaryPass);
        EXPECT_EQ(speed <= 9, Variation() > 4) << "speed " << speed;
        EXPECT_FALSE(Near(Pixel(kMidX, kMidY), {0, 0, 0}, 0)) << "speed " << speed;
        ExpectTexturingOff("after the fast drawer");
    }

    // The same decal over a red and over a blue record.
    std::vector<RGBPixel> shown[3][2];
    const int16_t speeds[] = {6, 8, 9};
    for (int k = 0; k < 3; k++) {
        s->MovementSpeed = speeds[k];
        for (int base = 0; base < 2; base++) {
            SceneRecord* r = Record(10, 0, obj);
            r->colourB = base == 0 ? Rgb(250, 40, 40) : Rgb(40, 40, 250);
            r->overlayTexture = kGrassTexture;
            Clear({0, 0, 0});
            DrawSceneRecordFast(r, kOrdinaryPass);
            DrawSceneRecordFast(r, kOverlayPass);
            for (int x = kLeft + 5; x < kRight - 5; x += 10) {
                shown[k][base].push_back(Pixel(x, kMidY));
            }
        }
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        GLint mode = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
        EXPECT_EQ(GL_MODULATE, mode);
    }
    for (int k = 0; k < 3; k++) {
        int differing = 0;
        for (size_t i = 0; i < shown[k][0].size(); i++) {
            differing += Distance(shown[k][0][i], shown[k][1][i]) > 12;
        }
        EXPECT_GT(differing, 0) << "the decal multiplies at speed " << speeds[k];
    }
    for (int base = 0; base < 2; base++) {
        for (size_t i = 0; i < shown[1][base].size(); i++) {
            EXPECT_TRUE(Near(shown[1][base][i], shown[2][base][i], 3)) << i;
        }
    }
    s->MovementSpeed = 6;
}

TEST_F(RecordDrawerTest, TheFastDrawerLeavesOutDecalOnlyRecordsAndTheTerrainOfFlatGround) {
    DesignSettings* s = doc_.settings;
    PlanObject* obj = Object(ObjectKind::Polygon);
    const struct {
        int16_t kind;
        int16_t pass;
        uint32_t options;
        bool drawn;
    } cases[] = {
        {10, kOrdinaryPass, kFlatGround, true},
        {135, kOrdinaryPass, 0, true},
        {135, kOrdinaryPass, kFlatGround, false},
        {134, kOrdinaryPass, 0, false},
        {1, kOrdinaryPass, kRoofOnlyOpeningFaces, false},
        {1, kOrdinaryPass, 0, true},
    };
    for (const auto& c : cases) {
        SceneRecord* r = Record(c.kind, 0, obj);
        s->ViewFlags = c.options;
        Clear({0, 0, 0});
        DrawSceneRecordFast(r, c.pass);
        EXPECT_EQ(c.drawn, !Near(Pixel(kMidX, kMidY), {0, 0, 0}, 0)) << c.kind << " options " << c.options;
    }
    s->ViewFlags = 0;
}

// The depth gradient darkens a surface toward the front of the design's span; a design of no
// depth gives no gradient instead of a division by zero.
TEST_F(RecordDrawerTest, TheFastDrawersDepthGradientKeepsTheValueOverASpanOfNoDepth) {
    DesignSettings* s = doc_.settings;
    s->ViewDistance = 40000.0f;
    const double depth = 40000.0 / 65535.0;
    const struct {
        float nearZ, farZ;
        double share;             // of the record's value, at z = 0
    } cases[] = {{-10.0f, 10.0f, 1.0 - 0.5 * depth}, {-20.0f, 0.0f, 1.0 - depth}, {5.0f, 5.0f, 1.0}};
    for (const auto& c : cases) {
        s->BoundsMinZ = c.nearZ;
        s->BoundsMaxZ = c.farZ;
        SceneRecord* r = Record(10, 0, Object(ObjectKind::Polygon));
        r->subjectKind = ObjectKind::Floor;
        r->colourB = Rgb(0, 0, 250);
        Clear({0, 0, 0});
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        DrawSceneRecordFast(r, kOrdinaryPass);
        glDisable(GL_BLEND);
        EXPECT_NEAR(250 * c.share, Pixel(kMidX, kMidY).b, 3) << c.nearZ << ".." << c.farZ;
    }
    s->ViewDistance = 0.0f;
}

// The interactive frame's projecting drawers project the picture by plane as the full-quality ones
// do, and drop it above navigation speed 9.
TEST_F(RecordDrawerTest, TheFastProjectingDrawersProjectTheirTextureUntilTheFastestSpeed) {
    DesignSettings* s = doc_.settings;
    PlanObject* obj = Object(ObjectKind::Polygon);
    for (int16_t kind : {(int16_t)1, (int16_t)5, ObjectKind::Edging, (int16_t)100}) {
        for (int16_t speed : {8, 9, 10}) {
            s->MovementSpeed = speed;
            // Every vertex has the texture coordinate (0, 0): only a projection shows the picture.
            SceneRecord* r = Record(kind, 0, obj, kLeft, kBottom, kRight, kTop, true);
            r->textureB = kGrassTexture;
            Clear({0, 0, 0});
            if (kind <= 5) {
                DrawSceneRecordOpeningFast(r, kOrdinaryPass);
            } else {
                DrawSceneRecordProjectedFast(r, kOrdinaryPass);
            }
            EXPECT_EQ(speed <= 9, Variation() > 4) << kind << " speed " << speed;
            EXPECT_FALSE(Near(Pixel(kMidX, kMidY), {0, 0, 0}, 0)) << kind << " speed " << speed;
            ExpectTexturingOff("after a fast projecting drawer");
        }
    }
    s->MovementSpeed = 6;
}

// Where the interactive frame differs from the full-quality one: a door's faces keep their flat
// shade instead of darkening along the door, a library object still darkens toward its foot, an
// edging on the terrain is measured from its own elevation, and the paper model shows a kept
// texture on white instead of the record's colour.
TEST_F(RecordDrawerTest, TheFastProjectingDrawersKeepTheDoorFlatAndTheObjectRamped) {
    DesignSettings* s = doc_.settings;
    s->ViewDistance = 40000.0f;
    PlanObject* door = Object(ObjectKind::Door);
    PlanObject* library = Object(ObjectKind::LibraryObject);
    library->AccentColour.Red = 1;   // asks for a projected texture
    // Vertex heights run from -30 (the bottom edge) to -90 (the top edge).
    library->Extent3D[0] = -90.0f;
    library->Extent3D[3] = -30.0f;
    const struct {
        PlanObject* source;
        int16_t kind;
        bool fast;
        bool ramped;
    } cases[] = {
        {door, 1, false, true},
        {door, 1, true, false},
        {library, ObjectKind::LibraryObject, false, true},
        {library, ObjectKind::LibraryObject, true, true},
    };
    for (const auto& c : cases) {
        SceneRecord* r = Record(c.kind, 0, c.source);
        r->colourB = Rgb(0, 0, 250);
        Clear({0, 0, 0});
        if (c.kind == 1) {
            c.fast ? DrawSceneRecordOpeningFast(r, kOrdinaryPass) : DrawSceneRecordOpening(r, kOrdinaryPass);
        } else {
            c.fast ? DrawSceneRecordProjectedFast(r, kOrdinaryPass) : DrawSceneRecordProjected(r, kOrdinaryPass);
        }
        const int bottom = Pixel(kMidX, kBottom).b, top = Pixel(kMidX, kTop - 1).b;
        EXPECT_EQ(c.ramped, std::abs(bottom - top) > 40)
            << c.kind << (c.fast ? " fast " : " full ") << bottom << " to " << top;
    }

    // An edging darkens toward its foot: the interactive frame measures it from the edging's own
    // elevation when the object it edges lies on the terrain, else from that object's.
    PlanObject* edging = Object(ObjectKind::Edging);
    edging->Extent3D[0] = -90.0f;
    edging->Extent3D[3] = -30.0f;
    edging->Elevation = 30.0f;
    for (uint8_t onTerrain : {0, 1}) {
        PlanObject* edged = Object(ObjectKind::Polygon);
        edged->FloatAboveTerrain = onTerrain;
        int bottom[2];
        for (int fast = 0; fast < 2; fast++) {
            SceneRecord* r = Record(ObjectKind::Edging, 0, edging);
            r->ownerObject = edged;
            r->colourB = Rgb(0, 0, 250);
            Clear({0, 0, 0});
            fast ? DrawSceneRecordProjectedFast(r, kOrdinaryPass) : DrawSceneRecordProjected(r, kOrdinaryPass);
            bottom[fast] = Pixel(kMidX, kBottom).b;
        }
        EXPECT_EQ(onTerrain != 0, std::abs(bottom[0] - bottom[1]) > 20)
            << "on terrain " << (int)onTerrain << ": " << bottom[0] << " full, " << bottom[1] << " fast";
    }

    // A library object built as a wall cabinet's part has no span of its own here: it shades over
    // the cabinet's height, in both frames.
    PlanObject* cabinet = Object(ObjectKind::WallCabinet);
    cabinet->Extent3D[0] = -90.0f;
    cabinet->Extent3D[3] = -30.0f;
    PlanObject* part = Object(ObjectKind::LibraryObject);
    part->AccentColour.Red = 1;
    part->Extent3D[0] = part->Extent3D[3] = -60.0f;
    for (int fast = 0; fast < 2; fast++) {
        SceneRecord* r = Record(ObjectKind::LibraryObject, 0, part);
        r->subjectObject = cabinet;
        r->colourB = Rgb(0, 0, 250);
        Clear({0, 0, 0});
        fast ? DrawSceneRecordProjectedFast(r, kOrdinaryPass) : DrawSceneRecordProjected(r, kOrdinaryPass);
        const int bottom = Pixel(kMidX, kBottom).b, top = Pixel(kMidX, kTop - 1).b;
        EXPECT_GT(std::abs(bottom - top), 40) << (fast ? "fast " : "full ") << bottom << " to " << top;
    }
    s->ViewDistance = 0.0f;

    s->FoldariMode = 1;
    RGBPixel shown[2];
    for (int fast = 0; fast < 2; fast++) {
        SceneRecord* r = Record(1, 0, door);
        r->colourB = Rgb(250, 0, 0);
        r->textureB = kWoodTexture;
        Clear({0, 0, 0});
        fast ? DrawSceneRecordOpeningFast(r, kOrdinaryPass) : DrawSceneRecordOpening(r, kOrdinaryPass);
        shown[fast] = Pixel(kMidX, kMidY);
    }
    EXPECT_LT(shown[0].g + 20, shown[1].g) << "the full frame tints the texture red, the fast one not";
    s->FoldariMode = 0;
}

} // namespace
