// Backdrop and ground of the interactive frame, recorded into display lists once per interaction.
#include "view3d/drawing/ground_fast.h"

#include <windows.h>

#include <GL/gl.h>


#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_backdrop.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/drawing/terrain_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/textures/texture_loading.h"

// Draws the backdrop, ground and soil block through OpenGL display lists whose handles sit in the
// shared g_FastLists. A draw function first decides from the current settings whether it has
// anything to show, then opens a ListRecording, which either replays the stored list or lets the
// drawing code run while it is captured. A stored list keeps the colours, textures and geometry it
// was recorded with, so a changed setting that feeds them shows only after the matching Delete
// function has cleared the handle. The backdrop differs: its quad is issued anew on each frame
// from values saved in g_FastLists while its list was recorded.
FastFrameLists g_FastLists = {};

namespace {

constexpr int16_t kAerialView = 3;
constexpr float kBoxHalf = 100.0f;
constexpr float kApronSpan = 4.0f;
constexpr float kSoilBottom = -5000.0f;
constexpr float kSoilBottomStepped = -5005.0f;
// In bytes this is 64, 120, 48: each 16-bit channel repeats its byte, so dividing by 257 gives it
// back exactly.
const RGB16 kFastGroundGreen = {0x4040, 0x7878, 0x3030};
constexpr uint8_t kSoilRgb[3] = {72, 56, 0};

// Deleting needs a current GL context. The handle is cleared in either case, so the next
// ListRecording on it records afresh instead of calling a list that is gone.
void DeleteList(uint32_t* handle) {
    if (*handle != 0 && wglGetCurrentContext()) {
        glDeleteLists(*handle, 1);
    }
    *handle = 0;
}

// The divisor sets the brightness as well as the range: 257 maps 65535 to 255, while 514 maps it
// to 127, half the colour.
void Colour8(const RGB16& c, uint8_t alpha, int divisor = 257) {
    glColor4ub((GLubyte)(c.Red / divisor), (GLubyte)(c.Green / divisor), (GLubyte)(c.Blue / divisor), alpha);
}

// Speed 8 still gets the terrain texture; speed 9 gets 0, which leaves the ground untextured.
int32_t FastGroundTexture(const DesignSettings* s, bool flat) {
    if (flat ? s->MovementSpeed > 8 : s->MovementSpeed >= 9) {
        return 0;
    }
    return s->TerrainTextureId;
}

// The limit of 9 matches the one in FastGroundTexture, so the fixed green goes with an untextured
// ground. Below it, a texture id that is really a palette reference supplies the colour, and
// otherwise RenderColor does.
RGB16 FastGroundColour(const DesignSettings* s) {
    if (s->MovementSpeed >= 9) {
        return kFastGroundGreen;
    }
    if (IsPaletteRef(s->TerrainTextureId)) {
        const COLORREF rgb = ResolvePaletteColor(s->TerrainTextureId);
        return Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    return s->RenderColor;
}

void DrawTerrainGridFast(DesignSettings* s, const GroundGrid& g) {
    const int16_t style = s->RenderStyle;
    // These styles take neither texture, colours nor shading from the paint. The flat ground has a
    // shorter list of its own, so a style added here is not plain there.
    const bool plain = style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass ||
                       style == kStyleTrensa || style == kStyleElevationFill;
    const bool texturesHidden = (s->ViewFlags & kTexturesOff) && !g_App.texturedWire;
    const int32_t texture = plain || texturesHidden ? 0 : BindGroundTexture(FastGroundTexture(s, false));
    const float width = g.maxX - g.minX, depth = g.maxZ - g.minZ;
    float uStep = 0.0f, vStep = 0.0f;
    if (texture) {
        float su, sv;
        GroundRepeats(s, texture, width, depth, &su, &sv);
        // GroundRepeats counts repeats over the whole ground, while the cells need the advance per
        // cell. With a width of 100, a spacing of 10 and 5 repeats there are 10 cells, and each
        // advances u by 0.5.
        uStep = su / (width / g.spacingExact);
        vStep = sv / (depth / g.spacingExact);
    }
    TerrainPaint paint = {};
    paint.texture = texture;
    paint.du = uStep, paint.dv = vStep;
    paint.base = FastGroundColour(s);
    paint.colours = paint.shaded = !plain;
    paint.outlines = style == kStyleWireframe || style == kStyleLinePass;
    DrawTerrainCells(s, g, paint);
    if (texture) {
        UnbindGroundTexture(texture);
    }
}

} // namespace

void DepthTestForStyle(int16_t style) {
    if (style == kStyleWireframe) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
}

void DeleteProjectionList() {
    DeleteList(&g_FastLists.projection);
}
void DeleteBackdropList() {
    DeleteList(&g_FastLists.backdrop);
}
void DeleteTerrainList() {
    DeleteList(&g_FastLists.terrain);
}
void DeleteFlatGroundList() {
    DeleteList(&g_FastLists.flatGround);
}
void DeleteSkirtList() {
    DeleteList(&g_FastLists.skirt);
}

// Three outcomes are possible: the list is replayed, a recording opens, or, when no list name is
// given, neither happens. In the last two Replayed() is false and the caller must draw. The handle
// is stored by pointer, so it must outlive this object.
ListRecording::ListRecording(uint32_t* handle) : handle_(handle) {
    if (*handle_ != 0) {
        glCallList(*handle_);
        replayed_ = true;
        return;
    }
    // What a pick draws carries its pick region and names, and the pick drops it at once: it is
    // drawn without being recorded.
    const GLuint id = g_Frame.picking ? 0 : glGenLists(1);
    if (id != 0) {
        *handle_ = id;
        // GL cannot open one list while another is being recorded, so no two recordings may be
        // alive at once. Compile-and-execute puts the content on screen in the recording frame
        // too.
        glNewList(id, GL_COMPILE_AND_EXECUTE);
        recording_ = true;
        g_FastLists.recorded++;
    }
}

// The end of the object's scope decides what belongs to the list. After a replay or an unrecorded
// draw no list is open, so glEndList must not be called.
ListRecording::~ListRecording() {
    if (recording_) {
        glEndList();
    }
}

// The aprons are four trapezoids whose slanted sides meet on the diagonals, so together they fill
// the ring around the site without overlapping. At the site's edge the left corners use a and the
// right corners b, as on the flat ground, so the colours continue across the border.
void DrawGroundAprons(const DesignSettings* s, int32_t texture, const RGB16& a, const RGB16& b, float alpha) {
    const float left = s->BoundsMinX, right = s->BoundsMaxX, top = s->BoundsMinZ, bottom = s->BoundsMaxZ;
    const float w = right - left, d = bottom - top;
    const float kw = kApronSpan * w, kd = kApronSpan * d;
    // The caller passes a byte divided by 255; adding one half before truncating restores that
    // byte even if the float product lands just below it.
    const uint8_t alpha8 = (uint8_t)(alpha * 255.0f + 0.5f);
    float suNS = 0.0f, svNS = 0.0f, suWE = 0.0f, svWE = 0.0f;
    if (texture) {
        // An apron's outer edge is 4 + 1 + 4 = 9 site extents long and its depth is 4, so the
        // repeats are asked for those lengths.
        GroundRepeats(s, texture, 9.0f * w, kApronSpan * d, &suNS, &svNS);
        GroundRepeats(s, texture, kApronSpan * w, 9.0f * d, &suWE, &svWE);
    }
    struct Corner {
        float x, z;
        const RGB16* colour;
        bool outer;
        float u, v;
    };
    // The site's edge is the middle ninth of the outer edge. For a site from 0 to 100 the outer
    // edge runs from -400 to 500, so x = 0 lies at 400/900 = 4/9 and x = 100 at 5/9. This keeps
    // the texture scale along the inner edge equal to that along the outer one.
    const float lo = 4.0f / 9.0f, hi = 5.0f / 9.0f;
    const Corner aprons[4][4] = {
        {{left, top, &a, false, lo * suNS, 0}, {right, top, &b, false, hi * suNS, 0},
         {right + kw, top - kd, &b, true, suNS, svNS}, {left - kw, top - kd, &b, true, 0, svNS}},
        {{left, bottom, &a, false, lo * suNS, 0}, {right, bottom, &b, false, hi * suNS, 0},
         {right + kw, bottom + kd, &a, true, suNS, svNS}, {left - kw, bottom + kd, &b, true, 0, svNS}},
        {{left, top, &a, false, 0, lo * svWE}, {left, bottom, &a, false, 0, hi * svWE},
         {left - kw, bottom + kd, &b, true, suWE, svWE}, {left - kw, top - kd, &b, true, suWE, 0}},
        {{right, top, &b, false, 0, lo * svWE}, {right, bottom, &b, false, 0, hi * svWE},
         {right + kw, bottom + kd, &a, true, suWE, svWE}, {right + kw, top - kd, &b, true, suWE, 0}},
    };
    for (const auto& apron : aprons) {
        glBegin(GL_POLYGON);
        for (const Corner& corner : apron) {
            Colour8(*corner.colour, alpha8, corner.outer ? 514 : 257);
            if (texture) {
                glTexCoord2f(corner.u, corner.v);
            }
            glVertex3f(corner.x, 0.0f, corner.z);
        }
        glEnd();
    }
}

// Leaves texturing off and the depth test on when it returns; only dithering is switched back on.
// Callers must set the other two as they need them.
void DrawSoilBlock(const GroundGrid& g, bool relief, bool perStep) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    glColor3ub(kSoilRgb[0], kSoilRgb[1], kSoilRgb[2]);
    const float left = g.minX, right = g.maxX, top = g.minZ, bottom = g.maxZ;
    glBegin(GL_QUADS);
    glVertex3f(left, kSoilBottom, bottom);
    glVertex3f(right, kSoilBottom, bottom);
    glVertex3f(right, kSoilBottom, top);
    glVertex3f(left, kSoilBottom, top);
    glEnd();
    if (!relief) {
        // Each edge is x and z of its start, then x and z of its end.
        const float edges[4][4] = {{left, top, right, top}, {left, top, left, bottom}, {right, top, right, bottom},
                                   {left, bottom, right, bottom}};
        glBegin(GL_QUADS);
        for (const auto& e : edges) {
            glVertex3f(e[0], -1.0f, e[1]);
            glVertex3f(e[2], -1.0f, e[3]);
            glVertex3f(e[2], kSoilBottom, e[3]);
            glVertex3f(e[0], kSoilBottom, e[1]);
        }
        glEnd();
    } else {
        // The four grid edges: row 0, column 0, the last row, the last column, as (row, column)
        // start and step.
        const int32_t edges[4][4] = {{0, 0, 0, 1}, {0, 0, 1, 0}, {g.rows, 0, 0, 1}, {0, g.columns, 1, 0}};
        for (const auto& e : edges) {
            // An edge with a column step runs along a row and so has g.columns steps; the others
            // have g.rows. Both counts are also the index of the last grid line, so points run
            // from 0 up to and including them.
            const int32_t steps = e[3] ? g.columns : g.rows;
            // With a stride of the full length the loop runs once and joins the two corner points.
            // For 50 columns that is one quad from column 0 to 50, against 50 quads when perStep
            // is set.
            const int32_t stride = perStep ? 1 : steps;
            const float low = perStep ? kSoilBottomStepped : kSoilBottom;
            glBegin(GL_QUADS);
            for (int32_t i = 0; i < steps; i += stride) {
                const int32_t r0 = e[0] + e[2] * i, c0 = e[1] + e[3] * i;
                const int32_t r1 = r0 + e[2] * stride, c1 = c0 + e[3] * stride;
                glVertex3f(g.X(c0), g.Height(r0, c0) - 1.0f, g.Z(r0));
                glVertex3f(g.X(c1), g.Height(r1, c1) - 1.0f, g.Z(r1));
                glVertex3f(g.X(c1), low, g.Z(r1));
                glVertex3f(g.X(c0), low, g.Z(r0));
            }
            glEnd();
        }
    }
    glEnable(GL_DITHER);
}

void DrawSceneBackdropFast() {
    DesignSettings* s = CurrentDesignSettings();
    HWND view = View3DWindow();
    if (!s || !view || s->FoldariMode) {
        return;
    }
    {
        // The inner block ends the recording before the quad is drawn, which keeps the quad out of
        // the list.
        ListRecording list(&g_FastLists.backdrop);
        if (!list.Replayed()) {
            RECT client;
            GetClientRect(view, &client);
            // An empty client area counts as 1 pixel, so the ratios below never divide by zero.
            const float w = client.right - client.left > 0 ? (float)(client.right - client.left) : 1.0f;
            const float h = client.bottom - client.top > 0 ? (float)(client.bottom - client.top) : 1.0f;
            // The longer side of the view keeps a half extent of 100 and the shorter one grows by
            // the ratio: a view of 800 by 600 gives a half width of 100 and a half height of
            // 133.3.
            g_FastLists.backdropHalfWidth = w < h ? h / w * kBoxHalf : kBoxHalf;
            g_FastLists.backdropHalfHeight = w > h ? w / h * kBoxHalf : kBoxHalf;
            int32_t texture = IsPaletteRef(s->DefaultTextureId) ? ResolvePaletteTexture(s->DefaultTextureId)
                                                                  : s->DefaultTextureId;
            if (texture <= 0 || s->NavigationMode == kAerialView) {
                texture = 0;
            }
            // A display list captures GL commands, not C++ assignments. The texture, colour and
            // extents are therefore kept in g_FastLists, where the frames that skip this block can
            // read them.
            g_FastLists.backdropTexture = BindGroundTexture(texture);
            if (g_FastLists.backdropTexture >= kFirstCustomTexture) {
                // The picture keeps its own filtering; only the alpha test of custom pictures stays.
                BindTextureFiltered(g_FastLists.backdropTexture, GL_LINEAR);
            }
            RGB16 colour;
            BackdropColour(&colour);
            g_FastLists.backdropRgb[0] = (uint8_t)(colour.Red / 257);
            g_FastLists.backdropRgb[1] = (uint8_t)(colour.Green / 257);
            g_FastLists.backdropRgb[2] = (uint8_t)(colour.Blue / 257);
            // This runs only when the list is not replayed, so later frames get the projection
            // from the list. It has to stay inside the recording.
            LoadBackdropProjection();
        }
    }
    const int32_t texture = g_FastLists.backdropTexture;
    glColor4ub(g_FastLists.backdropRgb[0], g_FastLists.backdropRgb[1], g_FastLists.backdropRgb[2], 255);
    DrawBackdropQuad(g_FastLists.backdropHalfWidth, g_FastLists.backdropHalfHeight, texture != 0);
    DepthTestForStyle(s->RenderStyle);
    UnbindGroundTexture(texture);
}

void DrawTerrainFast() {
    DesignSettings* s;
    GroundGrid g;
    if (!CurrentGround(&s, &g)) {
        return;
    }
    DepthTestForStyle(s->RenderStyle);
    const bool topographyHidden = (s->ViewFlags & kFlatGround) != 0;
    // Speed 9 still draws the relief, in plain green; speed 10 falls back to the flat ground. The
    // fill pass draws no flat ground as a substitute for missing relief, only when the flat view
    // was asked for.
    if (!g.heights || IsTerrainFlat() || topographyHidden || s->MovementSpeed > 9) {
        if (s->RenderStyle != kStyleFillPass || topographyHidden) {
            DrawFlatGroundFast();
        }
        return;
    }
    // Opened only after the flat case has returned, because DrawFlatGroundFast starts a recording
    // of its own.
    ListRecording list(&g_FastLists.terrain);
    if (!list.Replayed()) {
        DrawTerrainGridFast(s, g);
    }
}

void DrawFlatGroundFast() {
    DesignSettings* s;
    GroundGrid g;
    if (!CurrentGround(&s, &g)) {
        return;
    }
    ListRecording list(&g_FastLists.flatGround);
    if (list.Replayed()) {
        return;
    }
    const int16_t style = s->RenderStyle;
    const bool plain = style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass;
    // Unlike the terrain grid, the flat ground makes no exception for texturedWire: kTexturesOff
    // alone removes its texture.
    const int32_t texture = plain || (s->ViewFlags & kTexturesOff) ? 0 : BindGroundTexture(FastGroundTexture(s, true));
    RGB16 a = kFastGroundGreen, b = kFastGroundGreen;
    if (s->MovementSpeed < 9) {
        a = ColourAtLevel(FastGroundColour(s), GroundBrightness(s->AmbientLight));
        HSV16 hsv;
        RgbToHsv(&a, &hsv);
        // The right side of the ground is a darker version of the left. With a ViewDistance of
        // 30000 the factor is 55535 / 65535, about 0.847, and a value of 40000 becomes 33896. The
        // factor reaches 0 at a ViewDistance of 196605. From speed 9 on both sides keep the same
        // green.
        hsv.value = (uint16_t)(hsv.value * ((65535.0f - s->ViewDistance / 3.0f) / 65535.0f));
        HsvToRgb(&hsv, &b);
    }
    float su = 0.0f, sv = 0.0f;
    if (texture) {
        GroundRepeats(s, texture, g.maxX - g.minX, g.maxZ - g.minZ, &su, &sv);
    }
    if (!g_Frame.picking && s->MovementSpeed != 6) {
        // The ground lies under everything: drawn first, it needs no depth.
        glDisable(GL_DEPTH_TEST);
    }
    const uint8_t alpha = (uint8_t)s->TextureValue;
    if (!plain) {
        Colour8(a, 255);
    }
    const float left = g.minX, right = g.maxX, top = g.minZ, bottom = g.maxZ;
    const struct {
        float x, z;
        const RGB16* colour;
        float u, v;
    } corners[4] = {{left, bottom, &a, 0, sv}, {right, bottom, &b, su, sv}, {right, top, &b, su, 0},
                    {left, top, &a, 0, 0}};
    glBegin(GL_POLYGON);
    for (const auto& corner : corners) {
        Colour8(*corner.colour, alpha);
        if (texture) {
            glTexCoord2f(corner.u, corner.v);
        }
        glVertex3f(corner.x, 0.0f, corner.z);
    }
    glEnd();
    // The aprons are drawn while the ground's texture is still bound and its list still open, so
    // they replay together with it.
    if (g_App.lotExtend) {
        DrawGroundAprons(s, texture, a, b, alpha / 255.0f);
    }
    // Restoring the depth test and releasing the texture happen before the recording closes, so
    // the GL commands they issue are repeated on each replay.
    DepthTestForStyle(style);
    UnbindGroundTexture(texture);
}

void DrawTerrainSkirtFast() {
    DesignSettings* s;
    GroundGrid g;
    if (!CurrentGround(&s, &g)) {
        return;
    }
    const int16_t style = s->RenderStyle;
    // Checked before the recording opens: a hidden soil block neither creates a list nor replays
    // an existing one.
    if (!s->RenderLotBase || style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass ||
        (s->ViewFlags & kFlatGround)) {
        return;
    }
    ListRecording list(&g_FastLists.skirt);
    if (!list.Replayed()) {
        // The null test on the heights comes first, and without relief the sides start at -1 and
        // no height is read. With relief each side is a single quad between its corner heights,
        // not a trace of the edge.
        DrawSoilBlock(g, g.heights && !IsTerrainFlat(), false);
        DepthTestForStyle(style);
    }
}
