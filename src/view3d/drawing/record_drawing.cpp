// The shared steps of the record drawers.
#include "core/ids/object_kinds.h"
#include "view3d/drawing/record_drawing.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/drawing/object_colours.h"
#include "view3d/frame/frame_state.h"
#include "view3d/drawing/scene_batches.h"
#include "view3d/scene/scene_records.h"
#include "view3d/textures/texture_loading.h"

namespace {

// Turns a scene record into coloured triangles in fixed-function OpenGL. A drawer fills a
// RecordPaint by BeginRecordPaint, ResolveRecordTexture, ChooseBaseColour and ShadeRecordColour,
// in that order, since each reads what the one before left. It then opens the texture state, adds
// faces through a TriangleBatch and closes the state. With merging on, the closing and the
// vertices are held back so that following records with the same state join one draw; the batch
// arrays, merge state and seam memory are therefore shared between records, and a flush must come
// before other drawing relies on the OpenGL state.
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
// The projecting drawer tests for this kind as a plain 7, so the two must change together.
constexpr int16_t kSeamKind = 7;

// These styles are drawn as polygon outlines with edge flags, and their vertices get no ramp.
bool IsLineStyle(int16_t style) {
    return style == kStyleWireframe || style == kStyleLinePass;
}

bool IsTwoColourStyle(int16_t style) {
    return style == kStyleFillPass || style == kStyleElevationFill;
}

// 257 maps the 16-bit range exactly onto bytes: 65535 gives 255, and 32896 gives 128.
uint8_t Byte(uint16_t channel) {
    return (uint8_t)(channel / 257);
}

} // namespace

// Generated meshes are held back from the ordinary pass alone; other passes let them through.
bool PassesKindGuard(const SceneRecord* record, int16_t pass) {
    return record && !(pass == 0 && record->objectKind == ObjectKind::GeneratedMesh);
}

// The first percentage of a pair decides for both: when it is -1, the second is overwritten as
// well.
void FixUnsetPercentages(SceneRecord* record) {
    // A percentage of -1 is read as 100, and stays so in the record once it has been drawn.
    if (record->scaleA[0] == -1) {
        record->scaleA[0] = record->scaleA[1] = 100;
    }
    if (record->scaleB[0] == -1) {
        record->scaleB[0] = record->scaleB[1] = 100;
    }
}

// Clears the paint before the checks, so after a failure it holds no texture and no record. The
// settings are the design's own, not a copy, and changes made through the paint reach the design.
bool BeginRecordPaint(RecordPaint* paint, SceneRecord* record, int16_t pass) {
    *paint = {};
    Document* doc = g_App.currentDocument;
    if (!record || !doc || !doc->settings) {
        return false;
    }
    paint->record = record;
    paint->settings = doc->settings;
    paint->style = doc->settings->RenderStyle;
    paint->pass = pass;
    return true;
}

// Leaves in paint->texture either an id that PrepareTexture accepted or 0, so later steps need
// only test it for zero. The reference as given is kept apart from it, and a palette entry's
// colour is stored even when its picture is then dropped.
void ResolveRecordTexture(RecordPaint* paint, int32_t reference, bool paperModelLimit) {
    const DesignSettings* s = paint->settings;
    const int16_t style = paint->style;
    paint->reference = reference;
    paint->paletteReference = IsPaletteRef(reference);
    int32_t id = reference;
    if (paint->paletteReference) {
        const COLORREF rgb = ResolvePaletteColor(reference);
        paint->paletteColour = Rgb16FromBytes(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
        id = ResolvePaletteTexture(reference);
    }
    // A template numbered past the last label shows no picture, not whichever library texture has
    // its number.
    if (paperModelLimit && s->FoldariMode && id > kLastTemplateLabelTexture) {
        id = 0;
    }
    // The flat style keeps custom pictures and drops the library's; the wire-frame style keeps
    // textures just when textured wire is on.
    if ((style == kStyleWireframe && !g_App.texturedWire) || style == kStyleLinePass || style == kStyleFillPass ||
        (s->ViewFlags & kTexturesOff) || g_Frame.silhouettePass || (style == kStyleFlat && id < kFirstCustomTexture)) {
        id = 0;
    }
    if (id != 0 && !PrepareTexture(id)) {
        id = 0;
    }
    paint->texture = id;
}

// A referenced colour goes before a stored one. An ordinary record without a reference in slot A
// takes slot B's reference, if there is one, before its own colourA.
RGB16 RecordOwnColour(const SceneRecord* record) {
    if (record->recordClass == kSceneClassOrdinary && record->colourRefA) {
        return *record->colourRefA;
    }
    if (record->colourRefB) {
        return *record->colourRefB;
    }
    return record->recordClass == kSceneClassOrdinary ? record->colourA : record->colourB;
}

// Later steps override earlier ones: style, palette, textured wire, flat or silhouette white, and
// last the paper model. The texture must be resolved first, because the paper model's choice
// depends on it.
void ChooseBaseColour(RecordPaint* paint, const PlanObject* categoryObject, PaperModelColour paper) {
    const DesignSettings* s = paint->settings;
    const int16_t style = paint->style;
    RGB16 colour = {0, 0, 0};
    switch (style) {
    case kStyleWireframe: GetObjectCategoryColor(categoryObject, &colour); break;
    case kStyleLinePass: colour = s->ForegroundColor; break;
    case kStyleFillPass: colour = s->BackgroundColor; break;
    case kStyleElevationFill: colour = kWhite; break;
    default: colour = RecordOwnColour(paint->record); break;
    }
    // The palette colour also replaces the white of the elevation fill.
    if (style != kStyleWireframe && style != kStyleLinePass && style != kStyleFillPass && paint->paletteReference) {
        colour = paint->paletteColour;
    }
    if (style == kStyleWireframe && g_App.texturedWire) {
        colour = RecordOwnColour(paint->record);
    }
    if (style == kStyleFlat || g_Frame.silhouettePass) {
        colour = kWhite;
    }
    if (s->FoldariMode) {
        const RGB16 grey = {kPaperModelGrey, kPaperModelGrey, kPaperModelGrey};
        // With kWhiteOrGrey the record's own colour is lost either way; with kGreyWhenUntextured a
        // textured record keeps it.
        if (paper == PaperModelColour::kWhiteOrGrey) {
            colour = paint->texture ? kWhite : grey;
        } else if (paper == PaperModelColour::kGreyWhenUntextured && !paint->texture) {
            colour = grey;
        }
    }
    paint->colour = colour;
}

// Fills hsv and value0 for every style, then shades just those that show light. The shade comes
// from the first face's normal and holds for the whole record; a record without faces uses 1, 1,
// 1.
void ShadeRecordColour(RecordPaint* paint) {
    RgbToHsv(&paint->colour, &paint->hsv);
    paint->value0 = paint->hsv.value;
    const int16_t style = paint->style;
    if (style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass || style == kStyleFlat ||
        style == kStyleElevationFill || g_Frame.silhouettePass) {
        return;
    }
    const SceneFace* face = paint->record->firstFace;
    const float nx = face ? face->normal[0] : 1.0f;
    const float ny = face ? face->normal[1] : 1.0f;
    const float nz = face ? face->normal[2] : 1.0f;
    int32_t saturation = paint->hsv.saturation;
    int32_t value = paint->hsv.value;
    DesignSettings* s = paint->settings;
    const float brightness = s->AmbientLight;
    // ComputeFaceShade is not handed the brightness, so the override is put into the settings for
    // the call. They belong to the design, so the old value must go back right after.
    if (g_Frame.brightnessOverride) {
        s->AmbientLight = 1.2f;
    }
    ComputeFaceShade(1.0f, nx, ny, nz, &saturation, &value, false);
    s->AmbientLight = brightness;
    // Just the value is taken back; hue and saturation stay those of the base colour.
    paint->hsv.value = (uint16_t)value;
    HsvToRgb(&paint->hsv, &paint->colour);
}

namespace {

// Counts the open TexturingRun objects, so runs may nest; texturing is settled when the last one
// ends.
int g_texturingRuns = 0;
bool g_texturingLeftOn = false;

// The texture state a record set up, as far as merging compares it.
struct TextureKey {
    int32_t texture;
    bool opaqueAlpha;
    bool operator==(const TextureKey& other) const {
        return texture == other.texture && opaqueAlpha == other.opaqueAlpha;
    }
};

// Merging: on or off; whether a record's texture state is in force (set by the first record of
// the row, its end held back); whether vertices are held back and how they are laid out.
struct MergeState {
    bool on = false;
    bool stateSet = false;
    TextureKey key = {0, false};
    bool endHeld = false;
    int32_t endTexture = 0;
    bool held = false;
    bool heldEdges = false;
};

MergeState g_merge;

// Beyond this many vertices a row is sent in more than one draw.
constexpr GLuint kMergedVertexLimit = 65536;

void SendBatch(bool edges, bool overlay);

TextureKey KeyOf(const RecordPaint& paint, bool opaqueAlphaReference) {
    // The alpha limit is set for custom pictures alone, so library textures compare equal whatever
    // the record's alpha, and such records can share a row.
    const bool custom = paint.texture >= kFirstCustomTexture;
    return {paint.texture, custom && (opaqueAlphaReference || paint.record->alpha == 255)};
}

} // namespace

// Sends the held vertices first, while their texture is still bound, and then performs the end
// that was held back. With nothing held it does no drawing.
void FlushMergedRecords() {
    if (g_merge.held) {
        g_merge.held = false;
        SendBatch(g_merge.heldEdges, false);
    }
    if (g_merge.endHeld) {
        g_merge.endHeld = false;
        // An end without projection reads nothing but the texture id, so an otherwise empty paint
        // will do.
        RecordPaint paint = {};
        paint.texture = g_merge.endTexture;
        // Must be cleared before the call: with merging still on, EndTextureState would otherwise
        // hold this end back again.
        g_merge.stateSet = false;
        EndTextureState(paint, false);
    }
    g_merge.stateSet = false;
}

// Switching off sends whatever is held, so the rendering context must still be current.
void SetRecordMerging(bool on) {
    if (!on) {
        FlushMergedRecords();
    }
    g_merge.on = on;
}

TexturingRun::TexturingRun() {
    g_texturingRuns++;
}

TexturingRun::~TexturingRun() {
    if (--g_texturingRuns == 0) {
        SettleTexturing();
    }
}

// Does nothing when no texturing was left on, so it may be called again without harm.
void SettleTexturing() {
    if (g_texturingLeftOn) {
        glDisable(GL_TEXTURE_2D);
        g_texturingLeftOn = false;
    }
}

void BeginTextureState(const RecordPaint& paint, bool projecting, bool opaqueAlphaReference) {
    if (g_merge.on) {
        const TextureKey key = KeyOf(paint, opaqueAlphaReference);
        if (!projecting && g_merge.stateSet && key == g_merge.key) {
            // The record before set up this very state and its end was held back.
            return;
        }
        // Held vertices belong to the state before this one and have to be drawn before it
        // changes.
        FlushMergedRecords();
        // Projecting records do not open a row, as their planes change from face to face.
        if (!projecting) {
            g_merge.stateSet = true;
            g_merge.key = key;
        }
    }
    if (!paint.texture) {
        // Switched off outright, since a TexturingRun may have left it on after the record before.
        glDisable(GL_TEXTURE_2D);
        g_texturingLeftOn = false;
        return;
    }
    const bool custom = paint.texture >= kFirstCustomTexture;
    glEnable(GL_TEXTURE_2D);
    // Custom pictures are keyed: linear filtering would blur their transparent edge into a halo.
    BindTextureFiltered(paint.texture, custom ? GL_NEAREST : GL_LINEAR);
    // This turns on generated coordinates, but their scale and direction come from
    // LoadProjectionPlanes, which must run before the first textured face is drawn.
    if (projecting) {
        for (GLenum coordinate : {GL_S, GL_T, GL_R, GL_Q}) {
            glTexGeni(coordinate, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        }
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        glEnable(GL_TEXTURE_GEN_R);
        glEnable(GL_TEXTURE_GEN_Q);
    }
    if (custom) {
        glEnable(GL_ALPHA_TEST);
        // Vertices of a record with alpha 100 carry about 0.39, under the 0.5 limit, so a
        // translucent record gets the low limit to stay visible. The caller's flag keeps the
        // strict limit regardless.
        const bool opaque = opaqueAlphaReference || paint.record->alpha == 255;
        glAlphaFunc(GL_GREATER, opaque ? 0.5f : 0.01f);
    }
}

// In a row just the texture id is noted, so the caller's paint need not outlive the call.
// Otherwise it undoes what BeginTextureState turned on, and must be given the same texture and
// projecting flag.
void EndTextureState(const RecordPaint& paint, bool projecting) {
    if (g_merge.on && g_merge.stateSet && !projecting) {
        g_merge.endHeld = true;
        g_merge.endTexture = paint.texture;
        return;
    }
    if (!paint.texture) {
        return;
    }
    // Inside a run texturing stays enabled for the next record, which saves switching it off and
    // on; the alpha test and generated coordinates are still ended per record.
    if (g_texturingRuns > 0) {
        g_texturingLeftOn = true;
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    if (paint.texture >= kFirstCustomTexture) {
        glDisable(GL_ALPHA_TEST);
    }
    if (projecting) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_TEXTURE_GEN_R);
        glDisable(GL_TEXTURE_GEN_Q);
    }
}

// A width of 18 gives 0.028 of a picture per unit, so the picture repeats about every 35.7 units;
// a width of 36 halves the factor and doubles that to about 71.4. This changes OpenGL state at
// once, so triangles gathered under other planes must be sent first.
void LoadProjectionPlanes(int16_t axis, int32_t width, int32_t height) {
    // A size of 0 (an opening whose side was never sized, an object that fits to nothing) is taken
    // as 1: keeping the planes of the face before would size the picture by whatever was drawn last.
    const float kw = 0.028f * (18.0f / (float)(width != 0 ? width : 1));
    const float kh = 0.028f * (18.0f / (float)(height != 0 ? height : 1));
    GLfloat s[4] = {0, 0, 0, 0};
    GLfloat t[4] = {0, 0, 0, 0};
    // Axis 2 lays the picture over x and z, axis 3 over z and height, and any other value over x
    // and height.
    switch (axis) {
    case 2: s[0] = kw; t[2] = kh; break;
    case 3: s[2] = kw; t[1] = kh; break;
    default: s[0] = kw; t[1] = kh; break;
    }
    static const GLfloat r[4] = {0, 0, 1, 0};
    // Takes q from the vertex's w, which is 1 for three-component positions, so s and t are not
    // rescaled.
    static const GLfloat q[4] = {0, 0, 0, 1};
    glTexGenfv(GL_S, GL_OBJECT_PLANE, s);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, t);
    glTexGenfv(GL_R, GL_OBJECT_PLANE, r);
    glTexGenfv(GL_Q, GL_OBJECT_PLANE, q);
}

namespace {

RGB16 RampedColour(const RecordPaint& paint, const ShadeRamp& ramp, float t) {
    const DesignSettings* s = paint.settings;
    const bool twoColour = IsTwoColourStyle(paint.style);
    // Without a ramp the two-colour styles use the plain background colour, not the record's.
    if (ramp.mode == ShadeRamp::kNone) {
        return twoColour ? s->BackgroundColor : paint.colour;
    }
    const double value = paint.hsv.value;
    double k;
    if (ramp.mode == ShadeRamp::kValueFactor) {
        k = ramp.factor * value;
    } else {
        const double depth = s->ViewDistance / 65535.0 * value;
        // With a value of 50000 and a ViewDistance of 13107 the depth is 10000, so t = 0 keeps
        // 50000 and t = 1 gives 40000. A texture coordinate used as t may lie outside 0 to 1,
        // hence the clamp below.
        k = value - depth * t;
    }
    k = std::trunc(k);
    k = k < 0.0 ? 0.0 : k > 65535.0 ? 65535.0 : k;
    if (twoColour) {
        // The ratio is measured against the value before shading. A base value of 0 allows no
        // division and counts as 1, the plain background, and so does a ratio of 0.
        double ratio = paint.value0 == 0 ? 1.0 : k / paint.value0;
        if (ratio == 0.0) {
            ratio = 1.0;
        }
        return TwoColourRamp(s, ratio);
    }
    HSV16 hsv = paint.hsv;
    hsv.value = (uint16_t)k;
    RGB16 rgb;
    HsvToRgb(&hsv, &rgb);
    return rgb;
}

} // namespace

// Ratio 0 gives the foreground and 1 the background: a red of 0 against 60000 at 0.75 gives 45000.
// The difference is taken in double because it is negative when the background is the darker of
// the two.
RGB16 TwoColourRamp(const DesignSettings* s, double ratio) {
    const RGB16& a = s->ForegroundColor;
    const RGB16& b = s->BackgroundColor;
    return {(uint16_t)std::trunc(a.Red + ((double)b.Red - a.Red) * ratio),
            (uint16_t)std::trunc(a.Green + ((double)b.Green - a.Green) * ratio),
            (uint16_t)std::trunc(a.Blue + ((double)b.Blue - a.Blue) * ratio)};
}

void ReadTextureSize(int32_t id, int32_t* width, int32_t* height) {
    if (id >= kFirstCustomTexture) {
        GetCustomTextureSize(id, width, height);
    } else {
        GetTextureSize(id, width, height);
    }
}

int32_t FittedTextureSize(const float* box, int coordinate, const DesignSettings* s) {
    // The box holds three minima and then three maxima, so coordinate 1 reads box[3] - box[0];
    // valid coordinates are 1 to 3. Both steps truncate, so a thin object can come to 0, which
    // LoadProjectionPlanes takes as 1.
    const float span = std::trunc(box[coordinate + 2] - box[coordinate - 1]);
    return (int32_t)std::trunc(DisplayUnitsToPlan(span, s, false));
}

// Decides in a fixed order: flat and silhouette drawing, then seam records, then line styles, and
// the ramp for what is left. Seam records therefore get no ramp.
RGB16 VertexColour(const RecordPaint& paint, int32_t position, const ShadeRamp& ramp, float t) {
    const SceneRecord* record = paint.record;
    if ((paint.style == kStyleFlat && paint.texture < kFirstCustomTexture) || g_Frame.silhouettePass) {
        return paint.colour;
    }
    const bool seamKind = record->objectKind == kSeamKind;
    const bool seamClass = record->recordClass == kSceneClassCurvedStrip;
    if (seamKind || seamClass) {
        // These are the corners on the edge shared with the neighbouring piece. They take the
        // remembered colour when the record comes from the same source object, so the two pieces
        // meet without a step in shade.
        const bool seamPosition =
            (seamKind && (position == 2 || position == 3)) || (seamClass && (position == 0 || position == 1));
        if (seamPosition && g_Seam.seamObject == record->sourceObject) {
            // A colour of 1, 1, 1 stands for none remembered yet; the first seam corner then sets
            // it for those that follow.
            if (g_Seam.seamColour.Red == 1 && g_Seam.seamColour.Green == 1 && g_Seam.seamColour.Blue == 1) {
                g_Seam.seamColour = paint.colour;
            }
            return g_Seam.seamColour;
        }
        return paint.colour;
    }
    if (IsLineStyle(paint.style)) {
        return paint.colour;
    }
    return RampedColour(paint, ramp, t);
}

namespace {

// The colour and alpha a vertex is sent with: the record's alpha when it is translucent; a cut-out
// only as a faint shadow of the two-colour styles (it is seen in picks); the design's texture
// value for every other opaque record.
void VertexRgba(const RecordPaint& paint, const RGB16& colour, GLubyte* rgba) {
    const SceneRecord* record = paint.record;
    // Tested first, so a translucent cut-out is coloured like any other translucent record.
    if (record->alpha <= 254) {
        rgba[0] = Byte(colour.Red), rgba[1] = Byte(colour.Green), rgba[2] = Byte(colour.Blue);
        rgba[3] = (GLubyte)record->alpha;
    } else if (record->objectKind == ObjectKind::OpeningCutout) {
        if (IsTwoColourStyle(paint.style)) {
            const RGB16& a = paint.settings->ForegroundColor;
            rgba[0] = Byte(a.Red), rgba[1] = Byte(a.Green), rgba[2] = Byte(a.Blue), rgba[3] = 128;
        } else {
            rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
        }
    } else {
        rgba[0] = Byte(colour.Red), rgba[1] = Byte(colour.Green), rgba[2] = Byte(colour.Blue);
        rgba[3] = (GLubyte)paint.settings->TextureValue;
    }
}

// The arrays of the batch being gathered: one draw's vertices. Shared by every batch (one is open
// at a time) so that their storage is reused from record to record.
BatchArrays g_batch;

void AppendVertex(const RecordPaint& paint, BatchArrays& arrays, const SceneFace* face, int32_t i,
                  const RGB16* colours, const float* texCoords, bool normals = true) {
    const SceneVertex& vertex = face->vertices[i];
    arrays.positions.push_back(vertex.x);
    // Heights count downward from the viewer's side, so y is the negated height. The reflection
    // mirrors about the plane y = -mirrorHeight: with a mirror height of 10, a height of 4 goes
    // from y = -4 to -16, each 6 away from the plane.
    arrays.positions.push_back(g_Frame.reflectionPass ? vertex.height - 2.0f * g_Frame.mirrorHeight : -vertex.height);
    arrays.positions.push_back(vertex.z);
    // The arrays run in parallel, so all vertices gathered into one set must be added with the
    // same choice of normals, colours and coordinates.
    if (normals) {
        arrays.normals.insert(arrays.normals.end(), face->normal, face->normal + 3);
    }
    if (colours) {
        GLubyte rgba[4];
        VertexRgba(paint, colours[i], rgba);
        arrays.colours.insert(arrays.colours.end(), rgba, rgba + 4);
    }
    if (texCoords) {
        arrays.texCoords.push_back(texCoords[2 * i]);
        arrays.texCoords.push_back(texCoords[2 * i + 1]);
    }
}

} // namespace

bool SendsEdgeFlags(const RecordPaint& paint) {
    return IsLineStyle(paint.style);
}

namespace {

// Whether a batch of `paint` joins the vertices merging holds back.
bool JoinsMergedRow(const RecordPaint& paint) {
    // Pass 2 stays out of the row because it is sent in one constant colour instead of a colour
    // array, and projecting records stay out because they leave stateSet false.
    return g_merge.on && g_merge.stateSet && paint.pass == 0;
}

// Draws the gathered vertices and empties the arrays.
void SendBatch(bool edges, bool overlay) {
    const GLuint count = g_batch.VertexCount();
    if (count == 0) {
        return;
    }
    // Texture coordinates are sent just when some were gathered; projected faces have none and
    // rely on the generated ones.
    const bool texCoords = !g_batch.texCoords.empty();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, g_batch.positions.data());
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, g_batch.normals.data());
    if (overlay) {
        // Doubled (and clamped) so that the overlay brightens where its picture is light.
        glColor4f(1.5f, 1.5f, 1.5f, 1.0f);
    } else {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, g_batch.colours.data());
    }
    if (texCoords) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, g_batch.texCoords.data());
    }
    if (edges) {
        glEnableClientState(GL_EDGE_FLAG_ARRAY);
        glEdgeFlagPointer(0, g_batch.edges.data());
        // The outline layout repeats its corners for each triangle and has no indices, so the
        // vertices are drawn in plain order.
        glDrawArrays(GL_TRIANGLES, 0, (GLsizei)count);
        glDisableClientState(GL_EDGE_FLAG_ARRAY);
        // Drawing from an edge flag array leaves the current flag undefined, so it is set back for
        // later drawing.
        glEdgeFlag(GL_TRUE);
    } else {
        glDrawElements(GL_TRIANGLES, (GLsizei)g_batch.indices.size(), GL_UNSIGNED_INT, g_batch.indices.data());
    }
    if (texCoords) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    if (!overlay) {
        glDisableClientState(GL_COLOR_ARRAY);
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    g_batch.Clear();
}

} // namespace

TriangleBatch::TriangleBatch(const RecordPaint& paint, BatchArrays* gathered)
    : paint_(paint), edges_(SendsEdgeFlags(paint)), textured_(paint.texture != 0),
      arrays_(gathered ? gathered : &g_batch), gathered_(gathered != nullptr) {
    // With arrays passed in, their owner does the sending, and the shared batch and the merged row
    // are left alone.
    if (gathered_) {
        return;
    }
    // Held vertices can be added to just when this batch joins the row and lays its vertices out
    // the same way; otherwise they go out before the arrays are reused.
    if (g_merge.held && (!JoinsMergedRow(paint) || g_merge.heldEdges != edges_)) {
        g_merge.held = false;
        SendBatch(g_merge.heldEdges, false);
    }
    if (!g_merge.held) {
        g_batch.Clear();
    }
}

TriangleBatch::~TriangleBatch() {
    Break();
}

// Faces with fewer than three corners are skipped. The colours and coordinates are copied, so the
// caller may reuse its buffers at once. Faces are split as a fan from corner 0, which suits convex
// polygons.
void TriangleBatch::AddFace(const SceneFace* face, const RGB16* colours, const float* texCoords) {
    const int32_t n = face->vertexCount;
    if (n < 3) {
        return;
    }
    if (!textured_) {
        texCoords = nullptr;
    }
    // The decal pass goes out in one constant colour.
    if (paint_.pass == 2) {
        colours = nullptr;
    }
    BatchArrays& arrays = *arrays_;
    if (edges_) {
        // The line styles outline each polygon: every triangle of the fan carries its own corners
        // so that only the polygon's own edges (those not hidden) are drawn.
        auto shown = [&](int32_t k) { return face->vertices[k].flag == 0 ? GL_TRUE : GL_FALSE; };
        // A flag governs the edge that starts at its vertex. A quad becomes triangles 0-1-2 and
        // 0-2-3: the first shows edges 0-1 and 1-2, the second 2-3 and 3-0, and the diagonal is
        // off in both.
        for (int32_t i = 1; i + 1 < n; i++) {
            AppendVertex(paint_, arrays, face, 0, colours, texCoords);
            arrays.edges.push_back(i == 1 ? shown(0) : GL_FALSE);
            AppendVertex(paint_, arrays, face, i, colours, texCoords);
            arrays.edges.push_back(shown(i));
            AppendVertex(paint_, arrays, face, i + 1, colours, texCoords);
            arrays.edges.push_back(i + 1 == n - 1 ? shown(n - 1) : GL_FALSE);
        }
        return;
    }
    if (gathered_) {
        AddSharedFace(face, colours, texCoords);
        return;
    }
    // Indices count from the start of the arrays, which may already hold earlier faces or, in a
    // merged row, earlier records.
    const GLuint first = arrays.VertexCount();
    for (int32_t i = 0; i < n; i++) {
        AppendVertex(paint_, arrays, face, i, colours, texCoords);
    }
    for (int32_t i = 1; i + 1 < n; i++) {
        arrays.indices.push_back(first);
        arrays.indices.push_back(first + (GLuint)i);
        arrays.indices.push_back(first + (GLuint)i + 1);
    }
}

namespace {

// Whether vertices a and b of the arrays are the same in every value sent.
bool SameVertex(const BatchArrays& arrays, uint32_t a, uint32_t b) {
    // The comparison is by bytes, so 0 and -0 count as different; that costs a repeated vertex and
    // does not change the picture. Edge flags are left out, as outlined faces do not come here.
    const bool colours = !arrays.colours.empty(), texCoords = !arrays.texCoords.empty();
    const bool normals = !arrays.normals.empty();
    return memcmp(&arrays.positions[3 * a], &arrays.positions[3 * b], 3 * sizeof(float)) == 0 &&
           (!normals || memcmp(&arrays.normals[3 * a], &arrays.normals[3 * b], 3 * sizeof(float)) == 0) &&
           (!colours || memcmp(&arrays.colours[4 * a], &arrays.colours[4 * b], 4) == 0) &&
           (!texCoords || memcmp(&arrays.texCoords[2 * a], &arrays.texCoords[2 * b], 2 * sizeof(float)) == 0);
}

// Takes one vertex off each array in use so that they stay parallel; at least one vertex must have
// been added.
void DropLastVertex(BatchArrays& arrays) {
    arrays.positions.resize(arrays.positions.size() - 3);
    if (!arrays.normals.empty()) {
        arrays.normals.resize(arrays.normals.size() - 3);
    }
    if (!arrays.colours.empty()) {
        arrays.colours.resize(arrays.colours.size() - 4);
    }
    if (!arrays.texCoords.empty()) {
        arrays.texCoords.resize(arrays.texCoords.size() - 2);
    }
}

} // namespace

void TriangleBatch::AddSharedFace(const SceneFace* face, const RGB16* colours, const float* texCoords) {
    // A corner the face shares with the record's face before it (a strip, the sides of a box) is
    // the same vertex, sent once: the renderer then works it out once. Normals are not sent, as
    // nothing lit is drawn from gathered faces.
    BatchArrays& arrays = *arrays_;
    const int32_t n = face->vertexCount;
    // The remembered range lies past the end when the arrays were emptied in the meantime; it is
    // reset so that no missing vertex is compared.
    if (previousEnd_ > arrays.VertexCount()) {
        previousStart_ = previousEnd_ = arrays.VertexCount();
    }
    const uint32_t start = arrays.VertexCount();
    static std::vector<GLuint> corners;
    corners.resize((size_t)n);
    for (int32_t i = 0; i < n; i++) {
        AppendVertex(paint_, arrays, face, i, colours, texCoords, false);
        const uint32_t added = arrays.VertexCount() - 1;
        corners[(size_t)i] = added;
        // Just the vertices added by the face before are searched, which keeps the cost small. In
        // a strip of ten quads with matching colours and coordinates the first adds four vertices
        // and the others two each, 22 instead of 40.
        for (uint32_t k = previousStart_; k < previousEnd_; k++) {
            if (SameVertex(arrays, k, added)) {
                // The corner is added first and compared afterwards, so the comparison sees the
                // values as they would be sent; a match removes it again.
                DropLastVertex(arrays);
                corners[(size_t)i] = k;
                break;
            }
        }
    }
    for (int32_t i = 1; i + 1 < n; i++) {
        arrays.indices.push_back(corners[0]);
        arrays.indices.push_back(corners[(size_t)i]);
        arrays.indices.push_back(corners[(size_t)i + 1]);
    }
    // Corners reused from the earlier face lie before start, so the next face is not compared with
    // them.
    previousStart_ = start;
    previousEnd_ = arrays.VertexCount();
}

// Ends a draw: callers use it before changing OpenGL state the gathered triangles depend on. In a
// merged row it merely marks the vertices as held, so state changed afterwards without a flush
// would affect them.
void TriangleBatch::Break() {
    if (gathered_) {
        return;
    }
    // The limit is checked after a batch has been gathered, so a row can pass it by that batch's
    // vertices. It is then sent, and the texture state stays set for the rest of the row.
    if (JoinsMergedRow(paint_) && g_batch.VertexCount() < kMergedVertexLimit) {
        g_merge.held = g_batch.VertexCount() > 0;
        g_merge.heldEdges = edges_;
        return;
    }
    g_merge.held = false;
    SendBatch(edges_, paint_.pass == 2);
}

// One buffer serves all callers and merely grows. It still holds the values of earlier faces, so
// the first count entries must be filled before use, and a later call may move it.
RGB16* FaceColours(int32_t count) {
    static std::vector<RGB16> colours;
    if ((int32_t)colours.size() < count) {
        colours.resize((size_t)count);
    }
    return colours.data();
}

// Two floats per vertex, under the same rules as FaceColours.
float* FaceTexCoords(int32_t count) {
    static std::vector<float> coordinates;
    if ((int32_t)coordinates.size() < 2 * count) {
        coordinates.resize((size_t)count * 2);
    }
    return coordinates.data();
}

// Called after a record's faces are drawn, so that the next record finds this one's colour. The
// result therefore depends on the order in which records are drawn.
void UpdateSeamMemory(const RecordPaint& paint) {
    const SceneRecord* record = paint.record;
    const int16_t kind = record->objectKind;
    // Trim kinds leave the memory as it is, so one drawn between two pieces does not break their
    // seam.
    if (kind == kSceneKindBaseTrim || kind == kSceneKindWainscot || kind == kSceneKindPaneling) {
        return;
    }
    if (record->recordClass == kSceneClassCurvedStrip || kind == kSeamKind) {
        g_Seam.seamObject = record->sourceObject;
        g_Seam.seamColour = paint.colour;
    } else {
        // Just the colour is reset; the object stays, and its next seam record starts again from
        // its own colour.
        g_Seam.seamColour = kSeamColourUnset;
    }
}

// The channels of AccentColour serve as flags here: red 1 asks for projection, green 1 means no
// shadow, and blue carries a number.
bool AsksForProjection(const PlanObject* obj) {
    return obj && obj->AccentColour.Red == 1;
}

bool CastsNoShadow(const PlanObject* obj) {
    return obj && obj->AccentColour.Green == 1;
}

int32_t CountertopCutWord(const PlanObject* obj) {
    // Reads the unsigned channel as signed, so 65535 comes out as -1.
    return obj ? (int32_t)(int16_t)obj->AccentColour.Blue : 0;
}

bool IsCustomObjectSource(const PlanObject* obj) {
    // Any red other than 0 counts, including the 1 that asks for projection.
    return obj && obj->AccentColour.Red != 0;
}

// Turns the record's rule into one vertex's ramp. A t of 0 keeps the full shaded value and larger
// ones darken it; a span or rise length of 0 gives 0 instead of a division by zero.
void RampAt(const RampRule& rule, const SceneFace* face, int32_t i, ShadeRamp* ramp, float* t) {
    const SceneVertex& vertex = face->vertices[i];
    *ramp = {ShadeRamp::kParameter, 0.0f};
    *t = 0.0f;
    const float span = rule.e - rule.f;
    switch (rule.mode) {
    case RampRule::kKeepValue: ramp->mode = ShadeRamp::kNone; break;
    case RampRule::kAlongV: *t = vertex.v; break;
    case RampRule::kAgainstV: *t = 1.0f - vertex.v; break;
    case RampRule::kAlongU: *t = vertex.u; break;
    case RampRule::kAgainstU: *t = 1.0f - vertex.u; break;
    case RampRule::kDepthSpan: *t = span != 0.0f ? (vertex.z - rule.f) / span : 0.0f; break;
    case RampRule::kHeightSpan: *t = span != 0.0f ? (vertex.height - rule.f) / span : 0.0f; break;
    // The first corner has no predecessor and is measured against the second. A rise of 45 with a
    // riseLength of 180 gives 1 - 0.25 = 0.75.
    case RampRule::kStairRise: {
        float rise = 0.0f;
        if (i == 0) {
            rise = face->vertexCount > 1 ? face->vertices[1].height - face->vertices[0].height : 0.0f;
        } else {
            rise = face->vertices[i - 1].height - vertex.height;
        }
        *t = rule.riseLength != 0.0f ? 1.0f - rise / rule.riseLength : 0.0f;
        break;
    }
    case RampRule::kValueFactor: *ramp = {ShadeRamp::kValueFactor, rule.factor}; break;
    }
}

// Four subkinds of the owner fix the direction of the shade; any other subkind, or no owner, takes
// the caller's choice.
RampRule RampByOwnerSubkind(const PlanObject* owner, RampRule::Mode otherwise) {
    RampRule rule = {otherwise, 0.0f, 0.0f, 0.0f, 0.0f};
    if (!owner) {
        return rule;
    }
    switch (owner->Subkind) {
    case 30000: rule.mode = RampRule::kAlongV; break;
    case 30001: rule.mode = RampRule::kAgainstV; break;
    case 30002: rule.mode = RampRule::kAlongU; break;
    case 30003: rule.mode = RampRule::kAgainstU; break;
    default: break;
    }
    return rule;
}

// Gives 0 for every object, which OpeningRampRule replaces by its own 0.9.
float DoorValueFactor(const PlanObject*) {
    return 0.0f;
}

uint8_t EdgingElevationSelector(const PlanObject*) {
    return 0;
}
