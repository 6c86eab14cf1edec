// The scene records of the active design as renderer objects: faces, cut-outs, material.
#include "view3d/window/photo_render_export.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>

#include "building/rooms/room_sets.h"
#include "building/site/terrain_outlines.h"
#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/scene_upkeep.h"
#include "view3d/scene/terrain_surfaces.h"
#include "photorender/render_engine.h"
#include "view3d/window/render_library.h"
#include "view3d/window/render_pane.h"
#include "view3d/window/scene_views.h"

namespace {

// NavigationMode values tested below. A mode that is neither of these takes the orbiting camera in
// CameraPlanPosition, gets upright plants and is cut like the aerial view.
constexpr int16_t kAerialMode = 3;
constexpr int16_t kWalkMode = 1;
// Starting flags of each record's plane object. RenderFlagsOf adds bit 1 or takes bit 2 away for a
// few kinds.
constexpr int32_t kRenderFlags = 2;
// Ids from 1 to 14999 are looked up as library textures. An id at or above this limit but below
// kFirstCustomTextureId makes SendTexture return false, so a colour is sent instead.
constexpr int32_t kFirstNoTextureId = 15000;
// Subkinds of the objects the export treats apart: floors that take no holes, the parts of solids
// that sit flush in a surface, and the custom ceiling groups.
constexpr int32_t kSubkindUncutFloor = 177;
constexpr int32_t kSubkindFlushPartFirst = 180;
constexpr int32_t kSubkindFlushPartLast = 181;
constexpr int32_t kSubkindCustomCeilingGroup = 185;
// ESC is looked for and the status text shown once per this many records: both pump messages.
constexpr int kPollEvery = 16;

// Null without an open document as well as for a document without settings. The exported entry
// points test it once, and the helpers that take the settings as a parameter rely on that.
const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The texture information files' "Alpha", read once per file and render.
std::map<std::string, int> g_alphaCache;

// A missing information file is remembered too, as 0, so the disk is asked once per path.
// ExportRenderGeometry empties the map before each run, which lets a changed file count at the
// next render.
int CachedAlpha(const std::string& path) {
    auto found = g_alphaCache.find(path);
    if (found != g_alphaCache.end()) {
        return found->second;
    }
    const int alpha = ReadTextureAlpha(path.c_str());
    g_alphaCache[path] = alpha;
    return alpha;
}

// The information file beside a texture file: its last three characters replaced by "QTI".
std::string InformationFileOf(const std::string& texturePath) {
    // "Wood\Oak.qtx" becomes "Wood\Oak.QTI". The dot is kept because exactly three characters go,
    // so this relies on three-letter extensions. A shorter path gives an empty string, which
    // ReadTextureAlpha answers with 0.
    if (texturePath.size() < 3) {
        return std::string();
    }
    return texturePath.substr(0, texturePath.size() - 3) + "QTI";
}

// A folder of the same name does not count as the file.
bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A library texture's transparency: its information file in the library, else in the documents
// content folder.
int LibraryTextureAlpha(const char* relative) {
    const char* root = LibraryRootFolder();
    std::string path = std::string(root ? root : "") + "\\Textures\\" + relative;
    // The documents path is taken without testing that it exists. If the texture is in neither
    // place, the information file is missing as well and the alpha comes out as 0.
    if (!FileExists(path) && g_App.documentsFolder) {
        path = std::string(g_App.documentsFolder) + "\\Content\\" + relative;
    }
    return CachedAlpha(InformationFileOf(path));
}

// Same search as LibraryTextureAlpha, but the documents folder is tried only when contentFallback
// is set. The relative path already carries its "CustomTextures" folder. Mesh triangles pass false
// and so look in the library alone.
int CustomTextureAlpha(const char* relative, bool contentFallback) {
    const char* root = LibraryRootFolder();
    std::string path = std::string(root ? root : "") + "\\Textures\\" + relative;
    if (contentFallback && !FileExists(path) && g_App.documentsFolder) {
        path = std::string(g_App.documentsFolder) + "\\Content\\" + relative;
    }
    return CachedAlpha(InformationFileOf(path));
}

// Null for a group without members as well as for an object that is no group, so callers fall back
// to the object itself.
PlanObject* FirstMember(const PlanObject* obj) {
    return obj && obj->Kind == ObjectKind::Group ? obj->FirstChild : nullptr;
}

// The symbol code of an object: the first member's kind for a group, else its own kind.
int16_t SymbolCodeOf(const PlanObject* obj) {
    if (!obj) {
        return 0;
    }
    const PlanObject* member = FirstMember(obj);
    return member ? member->Kind : obj->Kind;
}

// ExportRenderGeometry leaves out top-level records whose owner has one of these codes.
bool IsPointLightCode(int16_t code) {
    return code == 150 || code == 151 || code == 152;
}

LumoraPoint PointOf(const SceneVertex& v) {
    LumoraPoint p;
    // The height is passed as stored. Scene heights grow downwards, so code that compares heights
    // negates them first, while points for the renderer stay as they are.
    LumoraMake3DPoint(&p, v.x, v.height, v.z, v.u, v.v);
    return p;
}

// Type 0 sends a face of the object itself and type 1 a hole in it. Fewer than three vertices span
// no area, so such a face is dropped before beginPlane and leaves no open plane behind.
void SendFace(const SceneFace* face, int16_t type) {
    if (!face || !face->vertices || face->vertexCount < 3) {
        return;
    }
    const RenderLibraryCalls& lib = RenderLibrary();
    lib.beginPlane(type);
    for (int32_t i = 0; i < face->vertexCount; ++i) {
        const LumoraPoint p = PointOf(face->vertices[i]);
        lib.addPointToPlane(&p);
    }
    lib.endPlane();
}

void SendFacesAs(const SceneRecord* record, int16_t type) {
    for (const SceneFace* face = record ? record->firstFace : nullptr; face; face = face->next) {
        SendFace(face, type);
    }
}

// The plan position of the camera as the 3D view places it.
void CameraPlanPosition(const DesignSettings* s, double* x, double* z) {
    // Elements 1 and 2 of the eye position are the plan coordinates. The eye's height plays no
    // part here.
    if (s->NavigationMode == kWalkMode) {
        *x = s->EyePosition[1];
        *z = s->EyePosition[2];
        return;
    }
    // The camera sits behind its target by the horizontal share of the distance. With heading 0,
    // tilt 60 and distance 100, cos 60 is 0.5, so x is the target's x minus 50 and z is the
    // target's z.
    const double p = s->CameraTilt * 3.14159265358979 / 180.0, y = s->CameraHeading * 3.14159265358979 / 180.0;
    *x = s->CameraOffset[0] - std::cos(y) * std::cos(p) * s->FlyAroundDistance;
    *z = s->CameraOffset[1] - std::sin(y) * std::cos(p) * s->FlyAroundDistance;
}

// A plant's quad as the 3D view shows it: upright and turned to the camera, or lying flat at its
// top, seen from above, in the aerial view. Texture coordinates run over the picture's 100 units.
void SendPlantFace(const SceneRecord* record, const SceneFace* face, const DesignSettings* s) {
    if (face->vertexCount != 4 || !face->vertices) {
        return;
    }
    const PlanObject* plant = record->ownerObject;
    // The stored quad supplies just the centre. Its corners are built anew from the record's half
    // width and height, so that the picture suits the camera at the moment of export.
    const double cx = (face->vertices[0].x + face->vertices[1].x) / 2.0;
    const double cz = (face->vertices[1].z + face->vertices[2].z) / 2.0;
    double base = 0.0;
    // base counts upwards from zero. The terrain value is negated to match, a plant that does not
    // follow the terrain uses its elevation in display units, and a record without an owner stands
    // at 0.
    if (plant && plant->FloatAboveTerrain) {
        base = -AdjustFaceForTerrain((float)cx, (float)cz);
    } else if (plant) {
        base = PlanUnitsToDisplay(plant->Elevation, s, false);
    }
    const double hw = record->billboardHalfWidth, height = record->billboardHeight;
    LumoraPoint corners[4];
    if (s->NavigationMode == kAerialMode) {
        // Up is negative for the renderer: a plant 10 high with its base at 0 lies flat at -10.
        const float y = (float)-(base + height);
        LumoraMake3DPoint(&corners[0], (float)(cx - hw), y, (float)(cz - hw), 0, 100);
        LumoraMake3DPoint(&corners[1], (float)(cx + hw), y, (float)(cz - hw), 100, 100);
        LumoraMake3DPoint(&corners[2], (float)(cx + hw), y, (float)(cz + hw), 100, 0);
        LumoraMake3DPoint(&corners[3], (float)(cx - hw), y, (float)(cz + hw), 0, 0);
    } else {
        double ex, ez;
        CameraPlanPosition(s, &ex, &ez);
        double dx = cx - ex, dz = cz - ez;
        const double length = std::sqrt(dx * dx + dz * dz);
        // With the camera straight above or on the plant there is no viewing direction to
        // normalise. Any fixed one will do, and the x axis avoids a division by zero.
        if (length < 1e-6) {
            dx = 1.0, dz = 0.0;
        } else {
            dx /= length, dz /= length;
        }
        // The screen's right at the plant: the viewing direction turned a quarter to the right.
        const double rx = -dz, rz = dx;
        // Seen from the -x side, the direction is (1, 0) and the screen's right is (0, 1). A plant
        // at (10, 0) with half width 3 then gets its edges at z -3 and z 3. The top edge takes v
        // 100 and the bottom edge v 0.
        const float top = (float)-(base + height), bottom = (float)-base;
        LumoraMake3DPoint(&corners[0], (float)(cx - rx * hw), top, (float)(cz - rz * hw), 0, 100);
        LumoraMake3DPoint(&corners[1], (float)(cx + rx * hw), top, (float)(cz + rz * hw), 100, 100);
        LumoraMake3DPoint(&corners[2], (float)(cx + rx * hw), bottom, (float)(cz + rz * hw), 100, 0);
        LumoraMake3DPoint(&corners[3], (float)(cx - rx * hw), bottom, (float)(cz - rz * hw), 0, 0);
    }
    const RenderLibraryCalls& lib = RenderLibrary();
    // The corners are renderer points already, not scene vertices, so they go straight to the
    // plane instead of through SendFace.
    lib.beginPlane(0);
    for (const LumoraPoint& corner : corners) {
        lib.addPointToPlane(&corner);
    }
    lib.endPlane();
}

// The lowest and highest height of a record's vertices (heights upward).
bool HeightRange(const SceneRecord* record, float* low, float* high) {
    // The first vertex sets both limits, whatever the caller had in them. If the record has no
    // vertices, low and high stay untouched and the result is false, so the caller must not use
    // them.
    bool any = false;
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        for (int32_t i = 0; i < face->vertexCount; ++i) {
            const float h = -face->vertices[i].height;
            if (!any || h < *low) {
                *low = h;
            }
            if (!any || h > *high) {
                *high = h;
            }
            any = true;
        }
    }
    return any;
}

bool RangesMeet(float a0, float a1, float b0, float b1) {
    // A flat floor has equal low and high values, so an exact comparison would miss a hole drawn
    // slightly above or below it. With a slack of 1, a floor at 0 meets a hole at 0.8 but not one
    // at 1.5.
    const float slack = 1.0f;
    // Testing the ends of both ranges in both directions also finds the case where one range lies
    // wholly inside the other.
    return (a0 >= b0 - slack && a0 <= b1 + slack) || (a1 >= b0 - slack && a1 <= b1 + slack) ||
           (b0 >= a0 - slack && b0 <= a1 + slack) || (b1 >= a0 - slack && b1 <= a1 + slack);
}

// Whether a floor cut-out (kind 48, or 127 seen from below) cuts this floor-like surface. In the
// walk-through a hole below the eye is cut from above and one at or above it from below.
bool CutOutQualifies(const SceneRecord* cut, const DesignSettings* s) {
    if (cut->objectKind == ObjectKind::Cutout) {
        // Outside the walk-through a cut-out seen from above qualifies and one seen from below
        // does not, so a hole recorded both ways is sent once.
        if (s->NavigationMode != kWalkMode) {
            return true;
        }
        return cut->firstFace && cut->firstFace->vertexCount > 0 &&
               -cut->firstFace->vertices[0].height < s->WalkthroughElevation;
    }
    if (cut->objectKind == ObjectKind::CutoutUnderside) {
        if (s->NavigationMode != kWalkMode) {
            return false;
        }
        // The negated comparison puts a hole exactly at eye height on this side. With the eye at
        // 66, a hole at 0 is cut by the other kind, and holes at 66 or 108 by this one.
        return cut->firstFace && cut->firstFace->vertexCount > 0 &&
               !(-cut->firstFace->vertices[0].height < s->WalkthroughElevation);
    }
    return false;
}

void SendFloorCutOuts(const SceneRecord* surface, const DesignSettings* s) {
    const PlanObject* source = surface->sourceObject;
    // Pool coping and uncut floors leave before the loop, so they take no pool water hole either.
    if (source && (source->Subkind == kSubkindPoolCoping || source->Subkind == kSubkindUncutFloor)) {
        return;
    }
    float low = 0, high = 0;
    if (!HeightRange(surface, &low, &high)) {
        return;
    }
    const bool deck = surface->objectKind == ObjectKind::Deck;
    for (const SceneRecord* cut = g_Scene.firstRecord; cut; cut = cut->next) {
        if (cut == surface) {
            continue;
        }
        // Pool water cuts every surface that reaches this loop, without a test of height or deck.
        // It has to come before CutOutQualifies, which would reject its kind.
        if (cut->objectKind == kSceneKindPoolWater) {
            SendFacesAs(cut, 1);
            continue;
        }
        if (!CutOutQualifies(cut, s)) {
            continue;
        }
        const bool deckCut = cut->sourceObject && cut->sourceObject->Subkind == kSubkindDeckCutout;
        // Decks are cut only by deck cut-outs and other floors only by the rest. Otherwise a hole
        // in a deck would also open the floor at about the same height.
        if (deck != deckCut) {
            continue;
        }
        float cutLow = 0, cutHigh = 0;
        // Only heights are compared. A hole elsewhere on the same level is sent too, although it
        // does not overlap this surface in plan.
        if (HeightRange(cut, &cutLow, &cutHigh) && RangesMeet(low, high, cutLow, cutHigh)) {
            SendFacesAs(cut, 1);
        }
    }
}

// The cut-outs of every record that shares this wall band's wall segment.
void SendWallBandCutOuts(const SceneRecord* band) {
    // Without this test a band with no wall segment would match every record that has none and
    // collect their cut-outs.
    if (!band->wallPoint) {
        return;
    }
    for (const SceneRecord* other = g_Scene.firstRecord; other; other = other->next) {
        if (other->wallPoint != band->wallPoint) {
            continue;
        }
        // The openings can hang on a different record of the same segment than the band, such as
        // the wall face, so all of them are searched.
        for (const SceneRecord* cut = other->cutters; cut; cut = cut->next) {
            SendFacesAs(cut, 1);
        }
    }
}

// The surfaces that cut a level-cut surface: those of the same floor lying at its elevation.
void SendLevelCutOuts(const SceneRecord* surface) {
    const PlanObject* owner = surface->ownerObject;
    if (!owner) {
        return;
    }
    for (const SceneRecord* other = g_Scene.firstRecord; other; other = other->next) {
        const PlanObject* cutter = other->ownerObject;
        // Floors are matched by layer and heights by elevation. The small tolerance absorbs
        // rounding in the stored floats, where an exact comparison could miss a cutter at the same
        // level.
        if (other != surface && cutter && cutter->Kind == ObjectKind::SolidPart &&
            cutter->Subkind == kSubkindLevelCutter && cutter->Layer == owner->Layer &&
            std::fabs(cutter->Elevation - owner->Elevation) < 0.01f) {
            SendFacesAs(other, 1);
        }
    }
}

// The slope of a roof plane: its ridge from the two highest points of its first face, the pitch
// from the roof's rise, negative when the plane falls the other way.
void SendRoofAngles(const SceneRecord* record) {
    const SceneFace* face = record->firstFace;
    const PlanObject* roof = record->sourceObject;
    if (!face || face->vertexCount < 3 || !roof) {
        return;
    }
    const float rise = roof->Params[0];
    // The rise is measured over a run of 12: a rise of 6 gives atan(0.5), about 26.6 degrees.
    float pitch = (float)(std::atan(rise / 12.0) * 180.0 / 3.14159265358979);
    // A freehand roof stores its own direction, so no ridge is searched and the pitch keeps the
    // sign of the rise.
    if (record->objectKind == ObjectKind::FreehandRoofPlane) {
        RenderLibrary().setRoofAngles(roof->Params[1], pitch);
        return;
    }
    // a becomes the highest vertex and b the second highest; on a tie the earlier one stays. For
    // heights 0, 8, 8, 0 the loop ends with a at 1 and b at 2, the two ends of the ridge.
    int a = -1, b = -1;
    for (int32_t i = 0; i < face->vertexCount; ++i) {
        const float h = -face->vertices[i].height;
        if (a < 0 || h > -face->vertices[a].height) {
            b = a;
            // The former highest vertex must move to b before a is replaced, or the second highest
            // would be lost.
            a = i;
        } else if (b < 0 || h > -face->vertices[b].height) {
            b = i;
        }
    }
    if (a < 0 || b < 0) {
        return;
    }
    float length = 0.0f;
    const float direction = VectorAngleAndLength(face->vertices[a].x, face->vertices[a].z, face->vertices[b].x,
                                                 face->vertices[b].z, &length);
    float dx = 0, dz = 0;
    // From the middle of the ridge, step 2 units at a right angle to it. If that point is inside
    // the face, the plane lies on that side and the pitch stays positive; if outside, it lies on
    // the other side and the pitch is negated.
    PolarOffset(direction + 1.5707963f, 2.0f, &dx, &dz);
    const float test[2] = {(face->vertices[a].x + face->vertices[b].x) / 2 + dx,
                           (face->vertices[a].z + face->vertices[b].z) / 2 + dz};
    if (!PointInPolygonF(test, face->vertices, face->vertexCount)) {
        pitch = -pitch;
    }
    // VectorAngleAndLength works in radians here, while the renderer gets both angles in degrees.
    RenderLibrary().setRoofAngles(direction * 180.0f / 3.14159265f, pitch);
}

int16_t KindCodeOf(const SceneRecord* record) {
    const PlanObject* owner = record->ownerObject;
    const int16_t kind = record->objectKind;
    // These two parts report their subkind instead of their kind, because ExportRenderObject picks
    // out level cutters and the surfaces they cut by the code returned here.
    if (owner && owner->Kind == ObjectKind::SolidPart && (owner->Subkind == kSubkindLevelCutSurface || owner->Subkind == kSubkindLevelCutter)) {
        return (int16_t)owner->Subkind;
    }
    // The pieces of a wall are sent under the wall's kind. Trim, wainscot and paneling keep their
    // own, since ExportRenderObject needs it to give them the openings of their wall segment.
    if (owner && owner->Kind == ObjectKind::Wall && kind != kSceneKindBaseTrim && kind != kSceneKindWainscot &&
        kind != kSceneKindPaneling && kind != kSceneKindCrownTrim) {
        return ObjectKind::Wall;
    }
    return kind;
}

// For such a record ExportRenderObject leaves out the faces but still sends the object and its
// material. On flat terrain the faces go out as usual.
bool DrapedOnTerrain(const SceneRecord* record) {
    const int16_t kind = record->objectKind;
    if (kind != ObjectKind::PathwaySurface && kind != ObjectKind::FillRegion && kind != ObjectKind::GroundFill) {
        return false;
    }
    // Either the source object or its parent may be the one that cuts the terrain, so both are
    // asked.
    return !IsTerrainFlat() && record->sourceObject &&
           (IsTerrainCutObject(record->sourceObject) ||
            (record->sourceObject->Parent && IsTerrainCutObject(record->sourceObject->Parent)));
}

// A texture id as the renderer takes it: library textures by their path in the library, custom
// textures under "CustomTextures"; false for a colour.
bool SendTexture(int32_t texture, float uScale, float vScale, uint8_t mapping, bool contentFallback) {
    // Nothing reaches the renderer before a false return, so the caller can send a colour in its
    // place.
    char relative[MAX_PATH] = "";
    int32_t width = 100, height = 100;
    int alpha = 0;
    if (texture > 0 && texture < kFirstNoTextureId) {
        GetTextureQtxPath(texture, relative, sizeof relative);
        if (!relative[0]) {
            return false;
        }
        GetTextureSize(texture, &width, &height);
        alpha = LibraryTextureAlpha(relative);
    } else if (texture >= kFirstCustomTextureId) {
        const char* name = GetTextureNameById(texture);
        if (!name || !name[0]) {
            return false;
        }
        // The same relative path serves the alpha lookup and the renderer, so the folder is put in
        // front before both.
        snprintf(relative, sizeof relative, "CustomTextures\\%s", name);
        width = height = 12;
        GetCustomTextureSize(texture, &width, &height);
        alpha = CustomTextureAlpha(relative, contentFallback);
    } else {
        return false;
    }
    // Only whether the alpha is zero matters: values of 30 and 200 both send 1.
    RenderLibrary().setTextureInfo(relative, LumoraMakeTextureSize(width, height), uScale, vScale, mapping,
                                   alpha ? 1 : 0);
    return true;
}

LumoraColor ColourOf(RGB16 c) {
    // The plan's colours have 16 bits a channel like the renderer's and need no scaling, unlike
    // the palette colours in SendMaterial.
    return {c.Red, c.Green, c.Blue};
}

// The plant's picture: its top-down twin in the aerial view (else its category's top view), its
// own picture for a custom plant.
void SendPlantMaterial(const SceneRecord* record, const DesignSettings* s) {
    const PlanObject* plant = record->ownerObject;
    const int32_t texture = record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
    const bool custom = plant && plant->Subkind == kSubkindCustomPlant;
    // A custom plant keeps a path in its kind data. Only the part after the last backslash counts:
    // "Plants\Fern.qtx" becomes "CustomPlants\Fern.qtx".
    const char* own = custom ? static_cast<const char*>(plant->KindData) : nullptr;
    const char* ownName = own ? strrchr(own, '\\') : nullptr;
    ownName = ownName ? ownName + 1 : own;
    char relative[MAX_PATH] = "";
    if (custom && ownName && ownName[0]) {
        snprintf(relative, sizeof relative, "CustomPlants\\%s", ownName);
    } else if (texture > 0 && texture < kFirstNoTextureId) {
        GetTextureQtxPath(texture, relative, sizeof relative);
    }
    if (s->NavigationMode == kAerialMode) {
        // The top-down picture sits beside the plant's own, "AV" before its extension.
        const size_t length = strlen(relative);
        char topView[MAX_PATH] = "";
        // The last four characters are taken as the extension, so "Shrubs\Fern.qtx" gives
        // "Shrubs\FernAV.qtx". A shorter path leaves topView empty.
        if (length > 4) {
            snprintf(topView, sizeof topView, "%.*sAV.qtx", (int)(length - 4), relative);
        }
        char probe[MAX_PATH] = "";
        const char* root = LibraryRootFolder();
        snprintf(probe, sizeof probe, "%s\\Textures\\%s", root ? root : "", topView);
        // The test for an empty name comes first, because the probe would otherwise name the
        // texture folder itself. The renderer gets the relative path, not the full one that was
        // probed.
        if (topView[0] && FindContentFile(probe, sizeof probe, true, false)) {
            snprintf(relative, sizeof relative, "%s", topView);
        } else if (!custom) {
            // A custom plant without a top view keeps its own picture; a library plant shows its
            // category's top view.
            relative[0] = '\0';
            const int32_t topDown = GetTopDownPlantTextureId(texture);
            if (topDown > 0) {
                GetTextureQtxPath(topDown, relative, sizeof relative);
            }
        }
    }
    // If no picture was found, neither a texture nor a colour is sent. The fixed size of 100
    // matches the coordinates from 0 to 100 that SendPlantFace gives the corners.
    if (relative[0]) {
        RenderLibrary().setTextureInfo(relative, LumoraMakeTextureSize(100, 100), 1.0f, 1.0f, 1, 1);
    }
}

// The kinds are tested in order and the first match decides. Mesh groups do not come through here:
// ExportRenderGroupTriangles passes 1 exactly when the mesh has texture coordinates.
uint8_t TextureMappingFlag(const SceneRecord* record) {
    const int16_t kind = record->objectKind;
    const PlanObject* part = record->subjectObject;
    if ((kind >= 1 && kind <= 5) || kind == kSceneKindRoofSoffit) {
        return 1;
    }
    // For library objects the part alone decides, and a record without a part gets 0.
    if (kind == ObjectKind::LibraryObject) {
        return part && part->TextureProjection == 1 ? 1 : 0;
    }
    if (DrapedOnTerrain(record)) {
        return 1;
    }
    if ((kind == kSceneKindBaseTrim || kind == kSceneKindCrownTrim) && record->recordClass == 10) {
        return 1;
    }
    if (kind == kSceneKindImportedMesh) {
        return 1;
    }
    return 0;
}

// A lit fixture's lens glows: the part of a fixture that is its lamp, while the light is on.
int32_t GlowingLensReflectance(const SceneRecord* record, int32_t reflectance) {
    const PlanObject* owner = record->ownerObject;
    const PlanObject* part = record->subjectObject;
    if (!owner || !part) {
        return reflectance;
    }
    const PlanObject* light = FirstMember(owner);
    const int16_t code = SymbolCodeOf(owner);
    // Zero in the first integer parameter means the light is on. A group keeps the switch in its
    // first member, a single object in itself.
    const bool on = light ? light->IntParams[0] == 0 : owner->IntParams[0] == 0;
    if (part->Kind == ObjectKind::SymbolPart) {
        const int32_t partCode = part->Subkind;
        const RGB16 c = part->FillColour;
        if (((code == 79 || code == 80) && partCode == 34) || (code == 149 && partCode == 8) ||
            (code == 146 && partCode == 4)) {
            return on ? 18 : reflectance;
        }
        // The lens is told from other parts with the same code by its exact colour, so a part with
        // another colour keeps its own reflectance.
        if ((code == 81 || code == 82) && partCode == 8 && c.Red == 0xFFFF && c.Green == 0xFDFD && c.Blue == 0xD2D2) {
            return on ? 18 : reflectance;
        }
        if ((code == 147 || code == 148) && partCode == 8 && c.Red == 0xFFFF && c.Green == 0xFFFF &&
            c.Blue == 0xDDDD) {
            return on ? 18 : reflectance;
        }
        // This fixture is known by the owner's subkind, and its switch is read from the owner even
        // when the owner is a group.
        if (owner->Subkind == 83 && partCode == 68) {
            return owner->IntParams[0] == 0 ? 18 : reflectance;
        }
    }
    // This panel of a pool gets its fixed value whatever the light switch says.
    if (part->Kind == ObjectKind::PlainPanelPart && owner->Subkind == kSubkindPoolGroup) {
        return 16;
    }
    return reflectance;
}

void SendMaterial(const SceneRecord* record, int16_t kind, const DesignSettings* s) {
    const RenderLibraryCalls& lib = RenderLibrary();
    // An image plane takes its texture and reflectance from the source object, not from the
    // record's slots. Without a material it sends no texture and no colour.
    if (kind == ObjectKind::VistaluxImagePlane) {
        const PlanObject* image = record->sourceObject;
        if (image && image->Material > 0) {
            SendTexture(image->Material, 1.0f, 1.0f, 1, true);
        }
        if (image) {
            lib.setReflectanceId(image->ReflectionRef);
        }
        return;
    }
    // Plants leave before the reflectance and displacement calls, so neither is sent for them.
    if (kind == ObjectKind::Plant || record->recordClass == kSceneClassPlant ||
        record->recordClass == kSceneClassCustomPlant) {
        SendPlantMaterial(record, s);
        return;
    }
    // The record holds two sets of material fields. Texture, scale, tiling, colour and effects
    // must all come from the same set, or one material's texture would appear with the other's
    // tiling or colour.
    const bool slotA = record->recordClass == kSceneClassOrdinary;
    int32_t texture = slotA ? record->textureA : record->textureB;
    const int16_t* use = slotA ? record->scaleA : record->scaleB;
    const float* tile = slotA ? record->tileA : record->tileB;
    const RGB16* colourRef = slotA ? record->colourRefA : record->colourRefB;
    const int32_t* effects = slotA ? record->effectsA : record->effectsB;
    const bool paletteRef = IsPaletteRef(texture);
    // The palette reference is kept because texture is overwritten with the resolved id, and the
    // palette's colour can be asked for only by the reference.
    const int32_t reference = texture;
    if (paletteRef) {
        texture = ResolvePaletteTexture(reference);
    }
    // Each axis has its own switch: with switches 1 and 0 and tiling 2 and 3, the scales are 2 and
    // 1.
    const float uScale = use[0] != 0 ? tile[0] : 1.0f, vScale = use[1] != 0 ? tile[1] : 1.0f;
    if (!SendTexture(texture, uScale, vScale, TextureMappingFlag(record), true)) {
        LumoraColor colour = ColourOf(colourRef ? *colourRef : slotA ? record->colourA : record->colourB);
        // A palette colour wins over the referenced colour, which in turn wins over the colour
        // stored in the record.
        if (paletteRef) {
            const COLORREF c = ResolvePaletteColor(reference);
            // Multiplying by 257 stretches 8 bits over the full 16-bit range: 255 becomes 65535,
            // where a shift by 8 would stop at 65280.
            colour = {(uint16_t)(GetRValue(c) * 257), (uint16_t)(GetGValue(c) * 257), (uint16_t)(GetBValue(c) * 257)};
        }
        lib.setColor(&colour);
    }
    lib.setReflectanceId(GlowingLensReflectance(record, effects[0]));
    lib.setDisplacementId(effects[1]);
    // The overlay is blended over the texture or colour sent above. Only library ids are accepted;
    // a custom texture or a palette reference outside that range is passed over.
    if (record->overlayTexture > 0 && record->overlayTexture < kFirstNoTextureId) {
        char relative[MAX_PATH] = "";
        GetTextureQtxPath(record->overlayTexture, relative, sizeof relative);
        if (relative[0]) {
            lib.setBlendTextureInfo(relative);
        }
    }
}

// An image plane that is not reflective ends with 3, pathways and fills with 0, and everything
// else with 2.
int32_t RenderFlagsOf(const SceneRecord* record, int16_t kind) {
    int32_t flags = kRenderFlags;
    const PlanObject* source = record->sourceObject;
    if (kind == ObjectKind::VistaluxImagePlane && source) {
        if (!source->Reflective) {
            flags |= 1;
        }
    }
    if (kind == ObjectKind::PathwaySurface || kind == ObjectKind::FillRegion || kind == ObjectKind::GroundFill) {
        flags &= ~2;
    }
    return flags;
}

// 1 for wall symbols, for owners of kinds 229 to 266 and for solid parts set flush in a surface; 0
// for a record without an owner.
uint8_t FlagByteOf(const PlanObject* owner) {
    if (!owner) {
        return 0;
    }
    if (owner->Kind == ObjectKind::WallSymbol || (owner->Kind >= 229 && owner->Kind <= 266)) {
        return 1;
    }
    if (owner->Kind == ObjectKind::SolidPart && (owner->Subkind >= kSubkindFlushPartFirst && owner->Subkind <= kSubkindFlushPartLast)) {
        return 1;
    }
    return 0;
}

// The text appears at once, since a counter of 0 passes the test, and then at records 16, 32 and
// so on. When this returns true the scene has already been torn down, so the caller must return
// without touching another record.
bool StopOnEscape(int counter, const char* text) {
    if (counter % kPollEvery != 0) {
        return false;
    }
    ShowStatusProgress(GetLocalizedString(text));
    CheckRenderTimer();
    if (CheckEscapePressed()) {
        CancelRenderPreparation();
        return true;
    }
    return false;
}

// Counterpart of BeginPreparationProgress. Each way out after that call has to come through here,
// either directly or by CancelRenderPreparation, or the render pane stays marked busy.
void EndPreparationProgress() {
    EndStatusProgress();
    ClearStatusBar();
    g_Scene.renderPaneBusy = 0;
    ClearRenderPane();
}

void BeginPreparationProgress() {
    StartRenderTimer();
    g_Scene.renderPaneBusy = 1;
    ClearStatusBar();
}

bool RebuiltForRender(const PlanObject* obj) {
    switch (obj->Kind) {
    case ObjectKind::Wall: {
        // A wall without children is not rebuilt. One with children is rebuilt only if at least
        // one segment has a kind other than 0 to 3.
        if (!obj->FirstChild) {
            return false;
        }
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            const int16_t code = p->SegmentKind;
            if (code != 0 && code != 1 && code != 2 && code != 3) {
                return true;
            }
        }
        return false;
    }
    case ObjectKind::Floor:
    case ObjectKind::Deck:
    case ObjectKind::Pathway:
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
        return true;
    case ObjectKind::FreehandRoof:
        return obj->FirstChild != nullptr;
    case ObjectKind::Group:
        // Of the groups, only pools and custom ceilings are rebuilt; members of other groups are
        // not looked at.
        return obj->Subkind == kSubkindPoolGroup || obj->Subkind == kSubkindCustomCeilingGroup;
    default:
        return false;
    }
}

} // namespace

int ReadTextureAlpha(const char* informationPath) {
    if (!informationPath || !informationPath[0]) {
        return 0;
    }
    // A missing file, section or key gives 0, which SendTexture passes on as not transparent.
    return (int)GetPrivateProfileIntA("Opacity", "Alpha", 0, informationPath);
}

// Ends the progress display, marks the scene as stale so that it is built again, and returns to
// the plan layout before the scene is freed.
void CancelRenderPreparation() {
    g_App.renderRunning = 0;
    EndPreparationProgress();
    g_App.sceneStale = 1;
    g_App.splitLayout = 0;
    if (HWND frame = FrameWindow()) {
        // SendMessage returns after the frame has handled the command, so the layout has changed
        // before FreeScene3D runs. Posting the message would reverse that order.
        SendMessageA(frame, WM_COMMAND, IDM_PLAN_VIEW_LAYOUT, 0);
    }
    FreeScene3D();
}

// False means that the user pressed ESC. Having no document or settings counts as success with
// nothing to do.
bool PrepareRenderDetail() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return true;
    }
    BeginPreparationProgress();
    int counter = 0;
    for (Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        // Layers whose names begin with "X_" are passed over together with their rooms.
        if (strncmp(floor->Name, "X_", 2) == 0) {
            continue;
        }
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (!RebuiltForRender(obj)) {
                continue;
            }
            // Only objects that are rebuilt advance the counter, so the polling follows the slow
            // work and not the number of objects in the plan.
            if (StopOnEscape(counter++, "Preparing Ombrel (Press ESC to Cancel)")) {
                return false;
            }
            RebuildObjectTree3D(obj);
        }
        if (RoomSet* rooms = floor->Rooms) {
            for (int32_t i = 0; i < rooms->roomCount; ++i) {
                Room& room = rooms->rooms[i];
                // Room surfaces hang on the room set and not in the layer's object list, so the
                // loop above does not reach them. A room may lack any of the three.
                for (PlanObject* surface : {room.floorSurface, room.ceiling, room.floorUnderside}) {
                    if (surface) {
                        RebuildObjectTree3D(surface);
                    }
                }
            }
        }
    }
    EndPreparationProgress();
    return true;
}

// Sends one record between beginPlaneObject and endPlaneObject in a fixed sequence: its faces, the
// holes or roof angles its kind needs, the material, and the holes of its own cutters. Its
// children follow as objects of their own.
void ExportRenderObject(SceneRecord* record) {
    const DesignSettings* s = Settings();
    // An opening cut-out is left out with its children. It reaches the renderer as a type 1 face
    // of the surface it cuts, through that surface's cutters.
    if (!record || !s || !LibraryRootFolder() || record->objectKind == ObjectKind::OpeningCutout) {
        return;
    }
    const RenderLibraryCalls& lib = RenderLibrary();
    const int16_t kind = KindCodeOf(record);
    const PlanObject* owner = record->ownerObject;
    // The number sent is the owner's serial, so all records of one plan object share it; 0 stands
    // for no owner.
    lib.beginPlaneObject(kind, RenderFlagsOf(record, kind), owner ? (int32_t)owner->Serial : 0, FlagByteOf(owner));
    const bool plant = kind == ObjectKind::Plant || record->recordClass == kSceneClassPlant ||
                       record->recordClass == kSceneClassCustomPlant;
    const bool draped = DrapedOnTerrain(record);
    if (kind == ObjectKind::Cutout || kind == ObjectKind::CutoutUnderside || kind == kSceneKindPoolWater ||
        kind == kSubkindLevelCutter) {
        // Cut-outs: they cut the surfaces they lie in and show nothing of their own.
    } else if (plant) {
        for (const SceneFace* face = record->firstFace; face; face = face->next) {
            SendPlantFace(record, face, s);
        }
    } else if (!draped) {
        SendFacesAs(record, 0);
    }
    switch (kind) {
    case ObjectKind::RoofPlane:
    case ObjectKind::RoofUnderside:
    case ObjectKind::FreehandRoofPlane:
        SendRoofAngles(record);
        break;
    case ObjectKind::Floor:
    case ObjectKind::RoomFloorSurface:
    case ObjectKind::RoomBaseSurface:
    case ObjectKind::FloorUnderside:
    case ObjectKind::Deck:
        SendFloorCutOuts(record, s);
        break;
    case kSceneKindBaseTrim:
    case kSceneKindWainscot:
    case kSceneKindPaneling:
    case kSceneKindCrownTrim:
        SendWallBandCutOuts(record);
        break;
    default:
        if (kind == kSubkindLevelCutSurface) {
            SendLevelCutOuts(record);
        }
        break;
    }
    SendMaterial(record, kind, s);
    lib.setTranslucency(record->alpha);
    // Cutters hung on the record itself are sent for every kind, in addition to those the switch
    // collected from the rest of the scene.
    for (const SceneRecord* cut = record->cutters; cut; cut = cut->next) {
        SendFacesAs(cut, 1);
    }
    lib.endPlaneObject();
    // The parent's object is closed first, so that no plane object is opened inside another.
    for (SceneRecord* child = record->children; child; child = child->next) {
        ExportRenderObject(child);
    }
}

// Sends an imported mesh straight from its stored vertices and not from the record's faces.
void ExportRenderGroupTriangles(SceneRecord* record) {
    const DesignSettings* s = Settings();
    const MeshPart* part = record ? static_cast<const MeshPart*>(record->sourceData) : nullptr;
    // Three vertices in a row form one triangle. A count such as 7 cannot be divided that way, and
    // the whole mesh is left out rather than sent with a broken last triangle.
    if (!s || !part || !part->Vertices || part->VertexCount <= 0 || part->VertexCount % 3 != 0) {
        return;
    }
    const RenderLibraryCalls& lib = RenderLibrary();
    const PlanObject* owner = record->ownerObject;
    // The mesh is stored at its group's base; the group's elevation raises it as the 3D view does.
    const float lift = owner && owner->Elevation != 0.0f ? PlanUnitsToDisplay(owner->Elevation, s, false) : 0.0f;
    lib.beginPlaneObject(record->objectKind, owner && owner->Option == 1 ? 0 : kRenderFlags,
                         owner ? (int32_t)owner->Serial : 0, 1);
    for (int32_t i = 0; i < part->VertexCount; i += 3) {
        lib.beginPlane(0);
        for (int32_t j = i; j < i + 3; ++j) {
            // Vertices take three floats each and texture coordinates two: vertex 4 starts at
            // float 12 and its coordinates at float 8. A mesh without coordinates sends zeros.
            const float* v = part->Vertices + 3 * j;
            const float u = part->TexCoords ? part->TexCoords[2 * j] : 0.0f;
            const float t = part->TexCoords ? part->TexCoords[2 * j + 1] : 0.0f;
            LumoraPoint p;
            // Raising means subtracting, because up is negative: a vertex at -5 in a group lifted
            // by 10 goes out at -15.
            lib.addPointToPlane(LumoraMake3DPoint(&p, v[0], v[1] - lift, v[2], u, t));
        }
        lib.endPlane();
    }
    int32_t texture = part->Material;
    if (IsPaletteRef(texture)) {
        texture = ResolvePaletteTexture(part->Material);
    }
    // Tiling applies only when both axes are switched on; with just one, both scales stay 1.
    // SendMaterial decides for each axis alone.
    const bool scaled = part->MaterialValues[0] != 0 && part->MaterialValues[1] != 0;
    const float uScale = scaled ? record->tileA[0] : 1.0f, vScale = scaled ? record->tileA[1] : 1.0f;
    if (!SendTexture(texture, uScale, vScale, part->TexCoords ? 1 : 0, false)) {
        LumoraColor colour = ColourOf(part->Colour);
        if (IsPaletteRef(part->Material)) {
            const COLORREF c = ResolvePaletteColor(part->Material);
            colour = {(uint16_t)(GetRValue(c) * 257), (uint16_t)(GetGValue(c) * 257), (uint16_t)(GetBValue(c) * 257)};
        }
        lib.setColor(&colour);
    }
    lib.setReflectanceId(part->MaterialInts[0]);
    lib.setDisplacementId(part->MaterialInts[1]);
    lib.setTranslucency(record->alpha);
    lib.endPlaneObject();
}

// Walks the top-level records; ExportRenderObject reaches the children by itself. As in
// PrepareRenderDetail, false means that the user cancelled.
bool ExportRenderGeometry() {
    if (!Settings()) {
        return true;
    }
    // The alpha values of the last run are dropped here, so that changed information files are
    // read again.
    g_alphaCache.clear();
    BeginPreparationProgress();
    int counter = 0;
    for (SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        // After a cancel the records may be gone, so the function returns before the loop can
        // follow record->next.
        if (StopOnEscape(counter++, "Exporting Geometry (Press ESC to Cancel)")) {
            return false;
        }
        const PlanObject* owner = record->ownerObject;
        if (owner && IsPointLightCode(SymbolCodeOf(owner))) {
            continue;
        }
        // Only the imported mesh records of a custom object group are sent as triangles; its other
        // records go the usual way.
        if (owner && IsCustomObjectGroup(owner) && record->objectKind == kSceneKindImportedMesh) {
            ExportRenderGroupTriangles(record);
        } else {
            ExportRenderObject(record);
        }
    }
    EndPreparationProgress();
    return true;
}

// Sends each floor outline with at least three points to the renderer as a closed area to trim
// from the lot.
void ExportLotTrimmingCurves() {
    OutlinePolygon* list = BuildFloorOutlines();
    for (const OutlinePolygon* outline = list; outline; outline = outline->next) {
        if (outline->count <= 2 || !outline->points) {
            continue;
        }
        LumoraPoint* points = new (std::nothrow) LumoraPoint[outline->count];
        // If memory runs out, this outline is skipped and the rest are still sent.
        if (!points) {
            continue;
        }
        for (int32_t i = 0; i < outline->count; ++i) {
            // The outline stores x and z in pairs, so point 2 is read from elements 4 and 5. The
            // curve lies flat at height 0.
            LumoraMake3DPoint(&points[i], outline->points[2 * i], 0.0f, outline->points[2 * i + 1], 0, 0);
        }
        RenderLibrary().addLotTrimmingCurve(points, outline->count);
        delete[] points;
    }
    // The outline list belongs to this function and is freed whole, including the outlines that
    // were skipped.
    FreeOutlineList(list);
}
