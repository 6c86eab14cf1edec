// Imported meshes in 3D: one routine draws a mesh part's triangles for the four drawers, shading
// every vertex by its own normal.
#include "view3d/drawing/mesh_drawers.h"

#include <windows.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/base/colour_conversions.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_shell.h"
#include "core/records/groups.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/drawing/colour_shading.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/frame/reflections.h"

namespace {

// When ReadTextureSize gives this for a width or a height, that side of the picture is measured
// from the owner's extent instead.
constexpr int32_t kFitToObject = -1;
// Starting size once a side is to be fitted; DrawMesh replaces a fitted side for each triangle
// before the planes are loaded.
constexpr int32_t kDefaultFitSize = 12;

// DrawMesh looks at this in two places only: the progress report and the object whose category
// gives the base colour.
enum class MeshDrawer { kFullQuality, kInteractive };

// The vertices of one draw call: positions, colours and (mapped meshes) texture coordinates.
struct MeshArrays {
    // The arrays run in step: three floats of position, three of normal and four colour bytes a
    // vertex. Texture coordinates are two a vertex for the whole batch or none at all.
    std::vector<GLfloat> positions;
    std::vector<GLfloat> normals;
    std::vector<GLubyte> colours;
    std::vector<GLfloat> texCoords;

    // Clearing a vector keeps its memory, so later batches refill the same storage.
    void Clear() {
        positions.clear();
        normals.clear();
        colours.clear();
        texCoords.clear();
    }
    // Sends what has gathered and leaves the arrays empty, so it can be called before any change
    // of state; with nothing gathered it does nothing.
    void Draw() {
        const GLsizei count = (GLsizei)(positions.size() / 3);
        if (count == 0) {
            return;
        }
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, positions.data());
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, normals.data());
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours.data());
        if (!texCoords.empty()) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
        }
        glDrawArrays(GL_TRIANGLES, 0, count);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // glDrawArrays has finished reading the arrays when it returns, also while a display list
        // is being recorded, so they can be emptied here.
        Clear();
    }
};

// One buffer shared by all four drawers, so DrawMesh must not be entered again while it is filling
// it.
MeshArrays g_mesh;

bool IsTwoColourStyle(int16_t style) {
    return style == kStyleFillPass || style == kStyleElevationFill;
}

// The styles whose vertices take the base colour (or the two-colour ramp) instead of a shade.
bool TakesPlainColour(int16_t style) {
    return style == kStyleWireframe || style == kStyleLinePass || style == kStyleFillPass || style == kStyleFlat ||
           style == kStyleElevationFill || g_Frame.silhouettePass;
}

// The colour of one vertex: shaded from the unshaded hue, saturation and value by the vertex's
// own normal, or plain (ramped along v in the two-colour styles).
RGB16 MeshVertexColour(const RecordPaint& paint, const float* normal, float v) {
    if (TakesPlainColour(paint.style)) {
        if (IsTwoColourStyle(paint.style)) {
            return VertexColour(paint, 0, {ShadeRamp::kParameter, 0.0f}, v);
        }
        return paint.colour;
    }
    // Copies, because ComputeFaceShade changes them through the pointers and the paint has to stay
    // unshaded for the next vertex.
    int32_t saturation = paint.hsv.saturation;
    int32_t value = paint.value0;
    DesignSettings* s = paint.settings;
    // The override goes into the design's own settings for the length of one call. The saved value
    // must be put back before anything returns, or the design would keep 1.2.
    const float brightness = s->AmbientLight;
    if (g_Frame.brightnessOverride) {
        s->AmbientLight = 1.2f;
    }
    ComputeFaceShade(1.0f, normal[0], normal[1], normal[2], &saturation, &value, false);
    s->AmbientLight = brightness;
    HSV16 hsv = paint.hsv;
    hsv.value = (uint16_t)value;
    RGB16 rgb;
    HsvToRgb(&hsv, &rgb);
    return rgb;
}

// Checks the record, settles texture and base colour once for the whole mesh, then gathers
// triangle by triangle into g_mesh. Every early return comes before BeginTextureState, so
// EndTextureState is owed only by a run that reaches the end.
void DrawMesh(SceneRecord* record, bool mapped, MeshDrawer drawer) {
    RecordPaint paint;
    if (!record || !BeginRecordPaint(&paint, record, 0)) {
        return;
    }
    PlanObject* owner = record->ownerObject;
    const MeshPart* part = static_cast<const MeshPart*>(record->sourceData);
    if (!owner || !part || !part->Vertices || !part->Normals || !ReflectionPassFilter(record) ||
        !ReflectionObjectFilter(part)) {
        return;
    }
    if (drawer == MeshDrawer::kFullQuality) {
        UpdateFinalRenderProgress();
    }
    const DesignSettings* s = paint.settings;
    FixUnsetPercentages(record);
    const int32_t reference = record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
    ResolveRecordTexture(&paint, reference, false);
    // Besides leaving the mesh untextured, this keeps the loop below from reading texture
    // coordinates that are null.
    if (mapped && !part->TexCoords) {
        paint.texture = 0;
    }
    // The full-quality wireframe colours the mesh by its own category; the interactive one by its
    // outermost group's.
    const PlanObject* category = drawer == MeshDrawer::kFullQuality ? owner : GetRootObject(owner);
    ChooseBaseColour(&paint, category ? category : owner, PaperModelColour::kUnchanged);
    // Has to follow ChooseBaseColour: MeshVertexColour starts each vertex from this hue,
    // saturation and value.
    RgbToHsv(&paint.colour, &paint.hsv);
    paint.value0 = paint.hsv.value;

    int32_t width = 1, height = 1;
    bool fitWidth = false, fitHeight = false;
    float box[6];
    SetEmptyExtentBox(box);
    const bool projecting = !mapped && paint.texture != 0;
    if (projecting) {
        ReadTextureSize(paint.texture, &width, &height);
        fitWidth = width == kFitToObject;
        fitHeight = height == kFitToObject;
        if (fitWidth || fitHeight) {
            width = height = kDefaultFitSize;
            ExtendExtentsByObject(owner, 0, box, 0);
        }
    }
    BeginTextureState(paint, projecting, false);

    // The group's elevation raises what is drawn; the shared mesh itself is only read.
    const float lift = owner->Elevation != 0.0f ? PlanUnitsToDisplay(owner->Elevation, s, false) : 0.0f;
    // An alpha up to 254 is the record's own, so 128 stays 128; from 255 on the design's
    // TextureValue is used.
    const GLubyte alpha = (GLubyte)(record->alpha <= 254 ? record->alpha : s->TextureValue);
    // Whole triangles only: 10 vertices give 9, so the inner loop never reads past the last one.
    const int32_t count = part->VertexCount - part->VertexCount % 3;
    // Axis 0 with zero sizes means that no planes have been loaded yet for this mesh.
    int16_t planesAxis = 0;
    int32_t planesWidth = 0, planesHeight = 0;
    g_mesh.Clear();
    for (int32_t i = 0; i < count; i += 3) {
        if (!ReflectionTriangleFilter(record, part, i, lift)) {
            continue;
        }
        const float* corner = part->Vertices + 3 * i;
        if (projecting) {
            // The axis indexes the two tables below, so it must lie between 0 and 3.
            const int16_t axis = GetTriangleDominantAxis(corner, corner + 3, corner + 6);
            static const int kWidthCoordinate[4] = {0, 2, 2, 3};
            static const int kHeightCoordinate[4] = {0, 1, 3, 1};
            if (fitWidth) {
                width = FittedTextureSize(box, kWidthCoordinate[axis], s);
            }
            if (fitHeight) {
                height = FittedTextureSize(box, kHeightCoordinate[axis], s);
            }
            // Neighbouring triangles with equal axis and sizes share a draw. With fixed sizes and
            // axes 1, 1, 3, the first triangle loads planes, the third sends the six gathered
            // vertices and loads new ones, and the call after the loop sends the last three.
            if (axis != planesAxis || width != planesWidth || height != planesHeight) {
                // The planes may not change inside one draw.
                g_mesh.Draw();
                LoadProjectionPlanes(axis, width, height);
                planesAxis = axis, planesWidth = width, planesHeight = height;
            }
        }
        const float* firstNormal = part->Normals + 3 * i;
        for (int32_t j = i; j < i + 3; j++) {
            const float* position = part->Vertices + 3 * j;
            // Read even when no texture is shown, since the two-colour styles ramp along it.
            const float v = part->TexCoords ? part->TexCoords[2 * j + 1] : 0.0f;
            const RGB16 colour = MeshVertexColour(paint, part->Normals + 3 * j, v);
            // Dividing by 257 takes 16-bit channels exactly onto bytes: 65535 becomes 255 and
            // 32896 becomes 128.
            const GLubyte rgba[4] = {(GLubyte)(colour.Red / 257), (GLubyte)(colour.Green / 257),
                                     (GLubyte)(colour.Blue / 257), alpha};
            g_mesh.colours.insert(g_mesh.colours.end(), rgba, rgba + 4);
            g_mesh.normals.insert(g_mesh.normals.end(), firstNormal, firstNormal + 3);
            if (mapped && paint.texture) {
                g_mesh.texCoords.push_back(part->TexCoords[2 * j]);
                g_mesh.texCoords.push_back(v);
            }
            // Stored heights grow downward, drawn ones upward. A stored -8 with a lift of 3
            // becomes -11 and is drawn at 11. In the reflection pass with mirrorHeight -2 it is
            // drawn at -11 + 4 = -7, as far below the mirror at 2 as 11 lies above it.
            const float raisedHeight = position[1] - lift;
            g_mesh.positions.push_back(position[0]);
            g_mesh.positions.push_back(g_Frame.reflectionPass ? raisedHeight - 2.0f * g_Frame.mirrorHeight
                                                              : -raisedHeight);
            g_mesh.positions.push_back(position[2]);
        }
    }
    // Sends the last run, which no later change of planes would flush.
    g_mesh.Draw();
    EndTextureState(paint, projecting);
}

} // namespace

// The cast drops the fraction: 1.7 counts as 1, 0.9 as 0.
int32_t MeshMappingValue(const PlanObject* group) {
    return group ? (int32_t)group->Params[0] : 0;
}

void DrawSceneMeshProjected(SceneRecord* record) {
    DrawMesh(record, false, MeshDrawer::kFullQuality);
}

// A part without texture coordinates is drawn untextured here, not projected instead.
void DrawSceneMeshMapped(SceneRecord* record) {
    DrawMesh(record, true, MeshDrawer::kFullQuality);
}

// Reports no render progress, and takes the base colour's category from the outermost group, or
// from the owner when there is none.
void DrawMeshRecordFast(SceneRecord* record) {
    DrawMesh(record, false, MeshDrawer::kInteractive);
}

void DrawMeshRecordUVFast(SceneRecord* record) {
    DrawMesh(record, true, MeshDrawer::kInteractive);
}
