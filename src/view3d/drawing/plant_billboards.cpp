// Plant billboards: the camera-facing quad found by projecting the plant's foot to the window and
// stepping right and up there, so that the quad keeps its size in the world while it turns.
#include "view3d/drawing/plant_billboards.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/content_paths.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/lighting/final_frame_state.h"
#include "view3d/scene/scene_records.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/frame/reflections.h"

namespace {

constexpr int16_t kAerialView = 3;
constexpr int32_t kFirstUnusedTextureId = 15000;
constexpr int32_t kLastUnusedTextureId = 19999;
constexpr double kScreenStep = 100.0;

enum class PlantDrawer { kFullQuality, kInteractive };

struct Vec3 {
    double x, y, z;
};

Vec3 Add(const Vec3& a, const Vec3& b, double k) {
    return {a.x + b.x * k, a.y + b.y * k, a.z + b.z * k};
}

// The unit vector from `from` to `to`; zero when they meet.
Vec3 UnitToward(const Vec3& from, const Vec3& to) {
    const double length = Distance3D((float)from.x, (float)from.y, (float)from.z, (float)to.x, (float)to.y, (float)to.z);
    if (length <= 0.0) {
        return {0.0, 0.0, 0.0};
    }
    return {(to.x - from.x) / length, (to.y - from.y) / length, (to.z - from.z) / length};
}

struct ViewMatrices {
    GLdouble model[16];
    GLdouble projection[16];
    GLint viewport[4];

    ViewMatrices() {
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    bool Project(const Vec3& p, Vec3* window) const {
        return gluProject(p.x, p.y, p.z, model, projection, viewport, &window->x, &window->y, &window->z) == GL_TRUE;
    }
    bool UnProject(const Vec3& window, Vec3* p) const {
        return gluUnProject(window.x, window.y, window.z, model, projection, viewport, &p->x, &p->y, &p->z) == GL_TRUE;
    }
    // The unit vector from `p` toward the point `dx`, `dy` pixels away from it on the screen.
    bool ScreenDirection(const Vec3& p, double dx, double dy, Vec3* direction) const {
        Vec3 window, moved;
        if (!Project(p, &window) || !UnProject({window.x + dx, window.y + dy, window.z}, &moved)) {
            return false;
        }
        *direction = UnitToward(p, moved);
        return true;
    }
};

// The picture a plant record shows: slot A for class 6, slot B for the plant classes.
int32_t PlantTexture(const SceneRecord* record) {
    return record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
}

// The plant's own picture file (custom plants keep its path in their kind record); null when it
// has none or names a place the design may not send the program to.
const char* OwnPicturePath(const PlanObject* plant) {
    const char* path = plant->Subkind == kSubkindCustomPlant ? static_cast<const char*>(plant->KindData) : nullptr;
    return path && IsAcceptedContentPath(path) ? path : nullptr;
}

bool LibraryPicturePath(int32_t id, char* path, size_t size) {
    const char* root = LibraryRootFolder();
    char name[MAX_PATH] = "";
    GetTextureQtxPath(id, name, sizeof name);
    return root && name[0] && snprintf(path, size, "%s%s%s", root, kTextureFolder, name) < (int)size;
}

// The footprint centre of the record's first face and the plant's base height (drawn upward).
bool PlantBase(const SceneRecord* record, const DesignSettings* s, double* cx, double* y0, double* cz) {
    const SceneFace* face = record->firstFace;
    if (!face || face->vertexCount < 4) {
        return false;
    }
    const PlanObject* plant = record->ownerObject;
    *cx = (face->vertices[0].x + face->vertices[1].x) / 2.0;
    *cz = (face->vertices[1].z + face->vertices[2].z) / 2.0;
    if (plant->FloatAboveTerrain) {
        *y0 = -AdjustFaceForTerrain((float)*cx, (float)*cz);
    } else {
        *y0 = PlanUnitsToDisplay(plant->Elevation, s, false);
    }
    return true;
}

// The brightness of plant pictures: the design's ambient light mapped to a value factor.
double BrightnessFactor(const DesignSettings* s) {
    const double k = (s->AmbientLight - 0.5) / 2.0;
    const double factor = k > 0.25 ? k + (1.0 - k) / 1.5 : 3.0 * k;
    return factor < 0.0 ? 0.0 : factor > 1.0 ? 1.0 : factor;
}

// The colour of the lit end of a plant: white (the transparency colour in transparency mode),
// its value set by the brightness; the full-quality style 12 keeps plain white.
RGB16 PlantColour(const DesignSettings* s, int16_t style, PlantDrawer drawer) {
    RGB16 colour = {0xFFFF, 0xFFFF, 0xFFFF};
    if (style == kStyleElevationFill) {
        return colour;
    }
    if (drawer == PlantDrawer::kFullQuality && s->TrensaMode) {
        colour = s->ForegroundColor;
    }
    HSV16 hsv;
    RgbToHsv(&colour, &hsv);
    hsv.value = (uint16_t)std::lround(65535.0 * BrightnessFactor(s));
    HsvToRgb(&hsv, &colour);
    return colour;
}

// The shaded end: darker by the design's shade strength, except where pictures stay flat.
RGB16 ShadedPlantColour(const RGB16& colour, const DesignSettings* s, int16_t style, PlantDrawer drawer) {
    if (drawer == PlantDrawer::kInteractive || style == kStyleWireframe || style == kStyleFlat ||
        style == kStyleElevationFill) {
        return colour;
    }
    const int32_t strength = (int32_t)s->ViewDistance;
    auto lower = [&](uint16_t channel) { return (uint16_t)(channel > strength ? channel - strength : 0); };
    return {lower(colour.Red), lower(colour.Green), lower(colour.Blue)};
}

void SendColour(const RGB16& colour, GLubyte alpha) {
    glColor4ub((GLubyte)(colour.Red / 257), (GLubyte)(colour.Green / 257), (GLubyte)(colour.Blue / 257), alpha);
}

void BeginPicture(int32_t name) {
    glEnable(GL_TEXTURE_2D);
    // Through the texture filters' record, so that a surface drawn with the same picture
    // afterwards finds its own filter set again, not the one the plant left.
    BindTextureFiltered(name, GL_LINEAR);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
}

void EndPicture(int16_t style) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    if (style == kStyleWireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
}

// The drawn height of a corner in the mirrored pass of reflections.
double Mirrored(double y) {
    return -y - 2.0 * g_Frame.mirrorHeight;
}

void DrawTopView(SceneRecord* record, PlantDrawer drawer);

// The billboards gathered between BeginPlantBatch and EndPlantBatch: per picture, in the order the
// pictures came, the corners of two triangles a plant (x, y, z), their texture coordinates and
// colours (channel c as c / 255, as glColor4ub gives it).
struct PlantBatch {
    int32_t texture;
    std::vector<GLfloat> positions, texCoords, colours;
};
struct PlantBatches {
    bool on = false;
    std::vector<PlantBatch> batches;
};
PlantBatches g_plantBatches;

void AddToPlantBatch(int32_t texture, const Vec3* corners, const GLfloat (*coordinates)[2], const RGB16& lit,
                     const RGB16& shaded, GLubyte alpha) {
    PlantBatch* batch = nullptr;
    for (PlantBatch& b : g_plantBatches.batches) {
        if (b.texture == texture) {
            batch = &b;
        }
    }
    if (!batch) {
        g_plantBatches.batches.push_back({texture, {}, {}, {}});
        batch = &g_plantBatches.batches.back();
    }
    // The two triangles the renderer splits the polygon into, corners in its order: each triangle
    // ends on the first corner (the polygon's own), so that colours and texture coordinates are
    // worked out across it exactly as for the polygon.
    for (int i : {1, 2, 0, 2, 3, 0}) {
        batch->positions.insert(batch->positions.end(),
                                {(GLfloat)corners[i].x, (GLfloat)corners[i].y, (GLfloat)corners[i].z});
        batch->texCoords.insert(batch->texCoords.end(), {coordinates[i][0], coordinates[i][1]});
        const RGB16& c = i < 2 ? lit : shaded;
        batch->colours.insert(batch->colours.end(), {(GLubyte)(c.Red / 257) / 255.0f, (GLubyte)(c.Green / 257) / 255.0f,
                                                     (GLubyte)(c.Blue / 257) / 255.0f, alpha / 255.0f});
    }
}

void DrawBillboard(SceneRecord* record, PlantDrawer drawer) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!record || !s || !LibraryRootFolder()) {
        return;
    }
    if (drawer == PlantDrawer::kFullQuality && !ReflectionPassFilter(record)) {
        return;
    }
    const int16_t style = s->RenderStyle;
    // Seen from the aerial camera plants lie flat; the plain passes stand them up, also in the light
    // views (their shadows show the plant's side), unless the sun stands so high that the shadow
    // is its top view.
    if (s->NavigationMode == kAerialView && (style != kStyleFlat || g_Frame.reflectionPass ||
                                             (g_Frame.shadowPass && g_Final.steepSun) ||
                                             drawer == PlantDrawer::kInteractive)) {
        DrawTopView(record, drawer);
        return;
    }
    PlanObject* plant = record->ownerObject;
    int32_t texture = PlantTexture(record);
    if (!plant || (s->TrensaMode && style != kStyleWireframe && style != kStyleElevationFill) || texture == 0) {
        return;
    }
    if (drawer == PlantDrawer::kFullQuality) {
        UpdateFinalRenderProgress();
    }
    double cx, y0, cz;
    if (!PlantBase(record, s, &cx, &y0, &cz)) {
        return;
    }
    const bool wire = style == kStyleWireframe;
    if (wire) {
        texture = GetWirePlantTextureId(texture);
        if (texture == 0) {
            return;
        }
    }

    const ViewMatrices view;
    const double halfWidth = record->billboardHalfWidth;
    const Vec3 base = {cx, y0, cz};
    Vec3 right, up, topRight;
    if (!view.ScreenDirection(base, kScreenStep, 0.0, &right) || !view.ScreenDirection(base, 0.0, kScreenStep, &up)) {
        return;
    }
    const Vec3 top = Add(base, up, record->billboardHeight);
    if (!view.ScreenDirection(top, kScreenStep, 0.0, &topRight)) {
        return;
    }
    Vec3 corners[4] = {Add(top, topRight, -halfWidth), Add(top, topRight, halfWidth), Add(base, right, halfWidth),
                       Add(base, right, -halfWidth)};
    if (g_Frame.reflectionPass) {
        bool above = false;
        for (const Vec3& corner : corners) {
            above = above || g_Frame.mirrorHeight > -corner.y;
        }
        if (!above) {
            return;
        }
        for (Vec3& corner : corners) {
            corner.y = Mirrored(corner.y);
        }
    }

    if (!glIsTexture((GLuint)texture)) {
        char path[MAX_PATH] = "";
        const char* own = !wire ? OwnPicturePath(plant) : nullptr;
        if (plant->Subkind == kSubkindCustomPlant && !wire) {
            if (!own) {
                return;
            }
            snprintf(path, sizeof path, "%s", own);
        } else if (!LibraryPicturePath(texture, path, sizeof path)) {
            return;
        }
        const bool tint = style == kStyleFillPass || style == kStyleElevationFill;
        if (!LoadKeyedPicture(texture, path, tint)) {
            return;
        }
    }
    if (wire) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    const RGB16 lit = PlantColour(s, style, drawer);
    const RGB16 shaded = ShadedPlantColour(lit, s, style, drawer);
    const GLubyte alpha = (GLubyte)s->TextureValue;
    static const GLfloat kCoordinates[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    if (g_plantBatches.on && drawer == PlantDrawer::kInteractive && !wire && !g_Frame.picking) {
        AddToPlantBatch(texture, corners, kCoordinates, lit, shaded, alpha);
        return;
    }
    BeginPicture(texture);
    glBegin(GL_POLYGON);
    for (int i = 0; i < 4; i++) {
        SendColour(i < 2 ? lit : shaded, alpha);
        glTexCoord2fv(kCoordinates[i]);
        glVertex3d(corners[i].x, corners[i].y, corners[i].z);
    }
    glEnd();
    EndPicture(style);
}

// The top-view picture of a plant: its "AV" twin when there is one, else the category's picture.
int32_t TopViewTexture(const PlanObject* plant, int32_t texture) {
    char path[MAX_PATH] = "";
    if (texture < kFirstUnusedTextureId) {
        LibraryPicturePath(texture, path, sizeof path);
    } else if (const char* own = OwnPicturePath(plant)) {
        snprintf(path, sizeof path, "%s", own);
    }
    const size_t length = strlen(path);
    if (length > 4 && length - 4 + sizeof "AV.qtx" <= sizeof path) {
        strcpy(path + length - 4, "AV.qtx");
        if (FindContentFile(path, sizeof path, true, false)) {
            return TopViewPictureName(path);
        }
    }
    return GetTopDownPlantTextureId(texture);
}

// The file a top-view name was given for.
std::map<std::string, int32_t> g_topViewNames;

const char* TopViewFile(int32_t name) {
    for (const auto& entry : g_topViewNames) {
        if (entry.second == name) {
            return entry.first.c_str();
        }
    }
    return nullptr;
}

void DrawTopView(SceneRecord* record, PlantDrawer drawer) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!record || !s || !LibraryRootFolder()) {
        return;
    }
    const int16_t style = s->RenderStyle;
    PlanObject* plant = record->ownerObject;
    const int32_t shown = PlantTexture(record);
    if (!plant || (style != kStyleWireframe && s->TrensaMode) || shown == 0) {
        return;
    }
    if (drawer == PlantDrawer::kFullQuality) {
        UpdateFinalRenderProgress();
    }
    double cx, y0, cz;
    if (!PlantBase(record, s, &cx, &y0, &cz)) {
        return;
    }
    const int32_t texture = TopViewTexture(plant, shown);
    if (texture == 0) {
        return;
    }
    if (!glIsTexture((GLuint)texture)) {
        char path[MAX_PATH] = "";
        if (const char* file = TopViewFile(texture)) {
            snprintf(path, sizeof path, "%s", file);
        } else if (!LibraryPicturePath(texture, path, sizeof path)) {
            return;
        }
        if (!LoadKeyedPicture(texture, path, false)) {
            return;
        }
    }
    double y = y0 + record->billboardHeight;
    if (g_Frame.reflectionPass) {
        double a = -y;
        if (a < g_Frame.mirrorHeight) {
            a = 2.0 * g_Frame.mirrorHeight - a;
        }
        y = -a;
    }
    const double hw = record->billboardHalfWidth;
    const RGB16 lit = PlantColour(s, style == kStyleElevationFill ? kStyleTextured : style, drawer);
    const RGB16 shaded = ShadedPlantColour(lit, s, style, drawer);
    const GLubyte alpha = (GLubyte)s->TextureValue;
    BeginPicture(texture);
    glBegin(GL_POLYGON);
    SendColour(lit, alpha);
    glTexCoord2f(0, 1);
    glVertex3d(cx - hw, y, cz - hw);
    glTexCoord2f(1, 1);
    glVertex3d(cx + hw, y, cz - hw);
    SendColour(shaded, alpha);
    glTexCoord2f(1, 0);
    glVertex3d(cx + hw, y, cz + hw);
    glTexCoord2f(0, 0);
    glVertex3d(cx - hw, y, cz + hw);
    glEnd();
    EndPicture(style);
}

} // namespace

int32_t TopViewPictureName(const char* path) {
    if (!path) {
        return 0;
    }
    std::string key = path;
    for (char& c : key) {
        c = (char)toupper((unsigned char)c);
    }
    auto known = g_topViewNames.find(key);
    if (known != g_topViewNames.end()) {
        return known->second;
    }
    const int32_t name = kLastUnusedTextureId - (int32_t)g_topViewNames.size();
    if (name < kFirstUnusedTextureId) {
        return 0;
    }
    g_topViewNames[key] = name;
    return name;
}

void DrawPlantBillboard(SceneRecord* record) {
    DrawBillboard(record, PlantDrawer::kFullQuality);
}

void DrawPlantTopView(SceneRecord* record) {
    DrawTopView(record, PlantDrawer::kFullQuality);
}

void BeginPlantBatch() {
    g_plantBatches.batches.clear();
    g_plantBatches.on = true;
}

void EndPlantBatch() {
    g_plantBatches.on = false;
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    for (const PlantBatch& batch : g_plantBatches.batches) {
        BeginPicture(batch.texture);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, batch.positions.data());
        glTexCoordPointer(2, GL_FLOAT, 0, batch.texCoords.data());
        glColorPointer(4, GL_FLOAT, 0, batch.colours.data());
        glDrawArrays(GL_TRIANGLES, 0, (GLsizei)(batch.positions.size() / 3));
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        EndPicture(s ? s->RenderStyle : 0);
    }
    g_plantBatches.batches.clear();
}

void DrawPlantBillboardFast(SceneRecord* record) {
    DrawBillboard(record, PlantDrawer::kInteractive);
}

void DrawPlantTopDownFast(SceneRecord* record) {
    DrawTopView(record, PlantDrawer::kInteractive);
}
