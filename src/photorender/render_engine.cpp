// Engine life cycle, the settings of one render, the scene as the program sends it and the
// drawing on the render worker.
#include "photorender/render_engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "photorender/engine_scene.h"

namespace {

// Collects one render's settings, geometry, materials and lights into file-level state, traces
// them into a picture, then stores or writes the result. A render runs in order: LumoraInitialize
// empties the scene and fixes the picture size, the Begin/End calls fill g_scene, LumoraDrawScene
// traces and styles g_picture, and LumoraTerminate delivers it and clears up. Objects, polygons
// and lights are sent piece by piece, with g_object, the g_plane lists, g_gridInput and g_light
// holding the unfinished piece until its End call. The scene itself has no lock, so sending must
// be over before drawing starts; only the status, the abort flag and the kept picture are guarded
// for use across threads.
bool g_engineRunning = false;
bool g_initialized = false;
// Atomic because the render worker sets it while another thread may poll LumoraCurrentStatus. It
// outlives LumoraTerminate, so the outcome of a render can still be read after its scene is gone.
std::atomic<int16_t> g_status{kLumoraIdle};
std::atomic<bool> g_abort{false};
RenderSettings g_settings = {};
Scene g_scene;
Picture g_picture;      // the picture being drawn
Picture g_keptPicture;  // the last picture kept for the program
// Held while LumoraTerminate replaces g_keptPicture and while LumoraCopyPicture reads it.
std::mutex g_keptLock;
float* g_grid = nullptr; // the terrain grid handed over with the settings

// The object and polygon being sent.
int g_object = -1;
int16_t g_planeType = 0;
std::vector<Vec3> g_planePoints;
std::vector<float> g_planeU, g_planeV;
// Size of g_scene.triangles when the current object began; everything from here on belongs to that
// object.
size_t g_objectFirstTriangle = 0;

// The height field being sent.
struct GridInput {
    int columns = 0, rows = 0;
    LumoraRect extent = {};
    std::vector<float> heights;
} g_gridInput;

Light g_light;
bool g_inLight = false;

// Texture name to index in g_scene.textures. Failed reads are stored too, as -1, so a missing file
// is looked for on disk once per render and not once per object.
std::map<std::string, int> g_textureIndex;

void Report(int16_t stage) {
    if (g_settings.progress) {
        g_settings.progress(stage);
    }
}

void FreeGrid() {
    delete[] g_grid;
    g_grid = nullptr;
}

// The indices and the texture map refer to entries of g_scene, so they must be reset together with
// it; a stale g_object would index an empty list.
void ClearScene() {
    g_scene = Scene();
    g_textureIndex.clear();
    g_object = -1;
    g_planePoints.clear();
    g_gridInput = GridInput();
    g_inLight = false;
}

// Material of the object being sent, or null between objects, which is how the setters ignore
// calls outside a Begin/End pair. The pointer goes into a vector: use it at once, since adding a
// material may move the storage.
Material* CurrentMaterial() {
    if (g_object < 0) {
        return nullptr;
    }
    return &g_scene.materials[g_scene.objects[g_object].material];
}

// Adds a backslash only when the folder is not empty and does not already end in a separator. An
// empty folder therefore yields the bare name, a relative path.
std::string JoinPath(const char* folder, const char* name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') {
        path += '\\';
    }
    return path + name;
}

// Finds and reads a texture once per render; -1 when it cannot be read.
int LoadTexture(const char* relativePath) {
    // A refused name returns before the map or the disk is touched.
    if (!relativePath || !relativePath[0] || !IsContainedTextureName(relativePath)) {
        return -1;
    }
    auto found = g_textureIndex.find(relativePath);
    if (found != g_textureIndex.end()) {
        return found->second;
    }
    Texture texture;
    // The texture folder wins; the content folder is tried only when the first read fails or no
    // texture folder is set.
    bool read = g_settings.textureFolder[0] && ReadBitmapFile(JoinPath(g_settings.textureFolder, relativePath).c_str(), &texture);
    if (!read && g_settings.contentFolder[0]) {
        read = ReadBitmapFile(JoinPath(g_settings.contentFolder, relativePath).c_str(), &texture);
    }
    int index = -1;
    if (read) {
        index = (int)g_scene.textures.size();
        g_scene.textures.push_back(std::move(texture));
        g_scene.textureNames.push_back(relativePath);
    }
    g_textureIndex[relativePath] = index;
    return index;
}

// Maps 16-bit channels to the range 0 to 1, so 65535 becomes 1.0.
Vec3 ColourOf(const LumoraColor& c) {
    return {c.red / 65535.0f, c.green / 65535.0f, c.blue / 65535.0f};
}

// The fractions come from a table, not a formula. An id that is not listed, 18 among them, gives
// 0.
float ReflectanceOfId(int32_t id) {
    switch (id) {
    case 2: case 14: case 35: return 0.10f;
    case 3: case 15: case 36: return 0.20f;
    case 4: case 16: return 0.40f;
    case 11: case 32: return 0.80f;
    case 12: case 33: return 0.90f;
    case 13: case 34: case 37: return 1.0f;
    case 41: return 0.03f;
    case 42: return 0.05f;
    case 43: return 0.07f;
    default: return 0.0f;
    }
}

// The height field of the object being sent, as triangles over its cells.
void EmitGridTriangles() {
    const GridInput& g = g_gridInput;
    // An incomplete grid draws nothing at all, because the cells at the end would read past the
    // heights received.
    if (g.columns < 2 || g.rows < 2 || (int)g.heights.size() < g.columns * g.rows) {
        return;
    }
    const float z0 = g.extent.a, z1 = g.extent.b, x0 = g.extent.c, x1 = g.extent.d;
    // Places grid point (i, j) by spreading the points evenly over the extent, edges included: 3
    // columns from x = 0 to 100 stand at 0, 50 and 100. Heights lie row by row, so the point is at
    // j * columns + i.
    auto at = [&](int i, int j) -> Vec3 {
        const float x = x0 + (x1 - x0) * i / (g.columns - 1);
        const float z = z0 + (z1 - z0) * j / (g.rows - 1);
        return {x, g.heights[(size_t)j * g.columns + i], z};
    };
    for (int j = 0; j + 1 < g.rows; ++j) {
        for (int i = 0; i + 1 < g.columns; ++i) {
            const Vec3 p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1);
            // Each cell becomes two triangles sharing the diagonal p00 to p11, so 3 x 3 points
            // give 4 cells and 8 triangles. World x and z serve as texture coordinates, which lets
            // the texture run on across cells. Material 0 is a placeholder that
            // LumoraEndPlaneObject replaces.
            g_scene.triangles.push_back({p00, p10, p11, p00.x, p00.z, p10.x, p10.z, p11.x, p11.z, 0, g_object});
            g_scene.triangles.push_back({p00, p11, p01, p00.x, p00.z, p11.x, p11.z, p01.x, p01.z, 0, g_object});
        }
    }
    // Also tells AddSettingsGround that the scene brought its own terrain.
    g_scene.objects[g_object].terrain = true;
}

// The lot's ground from the settings when the scene sent no terrain of its own: a level plane in
// the terrain's material, wide around the design, cut away inside the lot curves like any terrain.
void AddSettingsGround() {
    if (!g_settings.showTopography) {
        return;
    }
    for (const SceneObject& object : g_scene.objects) {
        if (object.terrain) {
            return;
        }
    }
    Material ground;
    ground.colour = ColourOf(g_settings.terrainColor);
    if (g_settings.terrainTexture[0]) {
        ground.texture = LoadTexture(g_settings.terrainTexture);
        const LumoraTextureSize size = g_settings.terrainTextureSize;
        // A size that is missing or not positive falls back to 100 inches, so the repeat is never
        // zero.
        ground.repeatU = size.width > 0 ? (float)size.width : 100.0f;
        ground.repeatV = size.height > 0 ? (float)size.height : 100.0f;
    }
    const LumoraRect& e = g_settings.planExtents; // z minimum, z maximum, x minimum, x maximum
    const float cx = (e.c + e.d) / 2, cz = (e.a + e.b) / 2;
    // The plane reaches 12 spans from the centre of the plan in each direction. A 600 x 480 plan
    // is raised to the minimum span of 1200 and so reaches 14400 each way.
    const float span = std::max(std::max(e.d - e.c, e.b - e.a), 1200.0f);
    const float reach = span * 12.0f;
    SceneObject object;
    // Both indices are taken before the push_back, when the list size equals the position the new
    // entry will get.
    object.material = (int)g_scene.materials.size();
    object.terrain = true;
    g_scene.materials.push_back(ground);
    const int index = (int)g_scene.objects.size();
    g_scene.objects.push_back(object);
    const Vec3 p00 = {cx - reach, 0, cz - reach}, p10 = {cx + reach, 0, cz - reach};
    const Vec3 p11 = {cx + reach, 0, cz + reach}, p01 = {cx - reach, 0, cz + reach};
    g_scene.triangles.push_back({p00, p10, p11, p00.x, p00.z, p10.x, p10.z, p11.x, p11.z, object.material, index});
    g_scene.triangles.push_back({p00, p11, p01, p00.x, p00.z, p11.x, p11.z, p01.x, p01.z, object.material, index});
}

} // namespace

Vec3 Normalize(Vec3 a) {
    const float length = std::sqrt(Dot(a, a));
    // A zero vector comes back unchanged, which avoids a division by zero.
    return length > 0.0f ? a * (1.0f / length) : a;
}

// Copies at most size - 1 characters and then terminates: "abcdefg" into a field of 5 becomes
// "abcd". Null text gives an empty string; a null field or zero size does nothing.
void CopyRenderText(char* field, size_t size, const char* text) {
    if (!field || size == 0) {
        return;
    }
    size_t n = text ? strnlen(text, size - 1) : 0;
    if (n) {
        memcpy(field, text, n);
    }
    field[n] = '\0';
}

const Scene& CurrentRenderScene() {
    return g_scene;
}

const Picture& LastRenderedPicture() {
    return g_keptPicture;
}

bool LumoraStartRenderingEngine() {
    g_engineRunning = true;
    return true;
}

void LumoraTerminateRenderingEngine() {
    ClearScene();
    FreeGrid();
    g_engineRunning = false;
}

bool IsRenderingEngineRunning() {
    return g_engineRunning;
}

// Drops whatever an earlier render left before looking at the new settings. When it returns 0,
// g_initialized stays false, so objects, lights and lot curves sent afterwards are ignored and
// LumoraDrawScene ends as failed.
int16_t LumoraInitialize(const RenderSettings* settings) {
    FreeGrid();
    ClearScene();
    g_initialized = false;
    g_abort = false;
    if (!settings) {
        g_status = kLumoraFailed;
        return 0;
    }
    // The grid is ours from here on, whatever the answer.
    g_grid = settings->terrainGrid;
    memcpy(&g_settings, settings, sizeof g_settings);
    // Fixed fields may arrive unterminated; keep every string inside its field.
    for (char* field : {g_settings.dataFolderName, g_settings.textureFolder, g_settings.iniPath, g_settings.outputPath,
                        g_settings.contentFolder, g_settings.backdropTexture, g_settings.terrainTexture}) {
        field[259] = '\0';
    }
    g_settings.terrainGrid = g_grid;
    int width = settings->viewRect.right - settings->viewRect.left;
    int height = settings->viewRect.bottom - settings->viewRect.top;
    // The output size replaces the view size only for file output and only when both numbers are
    // positive; otherwise a file is drawn at the size of the view.
    if (settings->outputKind != kRenderOutputNone && settings->outputWidth > 0 && settings->outputHeight > 0) {
        width = settings->outputWidth;
        height = settings->outputHeight;
    }
    // With 16384 as the limit for each side, width times height is at most 268,435,456 and fits an
    // int. Every file kind but print needs a path here, because print can fall back to
    // PrintPicturePath.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 ||
        (settings->outputKind != kRenderOutputNone && settings->outputKind != kRenderOutputPrint &&
         !settings->outputPath[0])) {
        FreeGrid();
        g_settings.terrainGrid = nullptr;
        g_status = kLumoraFailed;
        return 0;
    }
    // Only the size is fixed now; LumoraDrawScene allocates the pixels.
    g_picture = Picture();
    g_picture.width = width;
    g_picture.height = height;
    g_scene.materials.push_back(Material()); // material 0: the default
    g_initialized = true;
    g_status = kLumoraReady;
    return 1;
}

void LumoraDrawScene() {
    if (!g_initialized) {
        g_status = kLumoraFailed;
        return;
    }
    Report(0);
    g_status = kLumoraReady;
    // Must follow the last object, since it looks through the whole scene for terrain, and precede
    // the trace, which has to see the plane.
    AddSettingsGround();
    g_picture.pixels.assign((size_t)g_picture.width * g_picture.height, 0);
    // The job holds pointers to the shared state, not copies, so settings and scene must stay
    // untouched until TraceScene returns.
    RenderJob job = {&g_settings, &g_scene, &g_picture, &g_abort, g_settings.progress};
    const bool complete = TraceScene(job);
    if (!complete) {
        g_status = kLumoraCancelled;
        return;
    }
    Report(4);
    ApplyRenderStyle(&g_picture, g_settings.style);
    // ApplyRenderStyle is not given the abort flag, so an abort that arrives while it works is
    // honoured here.
    if (g_abort) {
        g_status = kLumoraCancelled;
        return;
    }
    // Set before stage 5 is reported, so a callback that reads the status at that stage already
    // finds it finished.
    g_status = kLumoraFinished;
    Report(5);
}

// Builds the path below the per-user data folder and creates the program's own folder there. If
// the system folder cannot be found, the path starts empty and the result is relative to the
// current directory.
std::string PrintPicturePath(const RenderSettings& settings) {
    char folder[MAX_PATH] = "";
    typedef HRESULT(WINAPI * GetFolderFn)(HWND, int, HANDLE, DWORD, LPSTR);
    HMODULE shell = LoadLibraryA("SHELL32.DLL");
    if (shell) {
        auto getFolder = reinterpret_cast<GetFolderFn>(reinterpret_cast<void*>(GetProcAddress(shell, "SHGetFolderPathA")));
        const int kAppData = 0x001a;
        if (!getFolder || FAILED(getFolder(nullptr, kAppData, nullptr, 0, folder))) {
            folder[0] = '\0';
        }
        FreeLibrary(shell);
    }
    std::string path = folder;
    if (settings.dataFolderName[0]) {
        path = JoinPath(path.c_str(), settings.dataFolderName);
        // The result is ignored because the call also fails when the folder already exists, the
        // usual case after the first print.
        CreateDirectoryA(path.c_str(), nullptr);
    }
    return JoinPath(path.c_str(), "PRINT3D.BMP");
}

void LumoraTerminate() {
    // Only a finished picture is delivered. A cancelled or failed render skips to the clean-up and
    // keeps its status.
    if (g_initialized && g_status == kLumoraFinished) {
        const int16_t kind = g_settings.outputKind;
        bool written = true;
        if (kind == kRenderOutputNone) {
            std::lock_guard<std::mutex> hold(g_keptLock);
            // Moves the pixels instead of copying them; g_picture is reset below in any case.
            g_keptPicture = std::move(g_picture);
        } else if (kind == kRenderOutputPrint) {
            // Kind 100 is a bitmap: to the path asked for (a bitmap export), else the print file.
            written = WriteBitmapFile(g_settings.outputPath[0] ? g_settings.outputPath : PrintPicturePath(g_settings).c_str(),
                                      g_picture);
        } else if (kind == kRenderOutputJpeg || kind == kRenderOutputPng || kind == kRenderOutputTiff) {
            written = WriteImageFile(g_settings.outputPath, g_picture, kind);
        } else {
            written = WriteBitmapFile(g_settings.outputPath, g_picture);
        }
        // A failed write turns a finished render into a failed one, so the status covers the file
        // as well as the drawing.
        if (!written) {
            g_status = kLumoraFailed;
        }
    }
    g_picture = Picture();
    ClearScene();
    FreeGrid();
    g_settings.terrainGrid = nullptr;
    g_initialized = false;
}

// Only raises the flag; the drawing stops when it next looks. LumoraInitialize lowers it, so an
// abort sent before that call does not affect the new render.
void LumoraAbortRender() {
    g_abort = true;
}

int16_t LumoraCurrentStatus() {
    return g_status;
}

bool LumoraCopyPicture(HDC dc, int x, int y) {
    // Held until the copy to the device is done, so a render ending meanwhile cannot replace the
    // pixels being read.
    std::lock_guard<std::mutex> hold(g_keptLock);
    if (!dc || g_keptPicture.pixels.empty()) {
        return false;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = g_keptPicture.width;
    // A negative height declares the rows as running from top to bottom; with a positive one
    // Windows would show the picture upside down.
    info.bmiHeader.biHeight = -g_keptPicture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // SetDIBitsToDevice returns the number of scan lines set, so 0 means that nothing was drawn.
    return SetDIBitsToDevice(dc, x, y, g_keptPicture.width, g_keptPicture.height, 0, 0, 0, g_keptPicture.height,
                             g_keptPicture.pixels.data(), &info, DIB_RGB_COLORS) != 0;
}

LumoraPoint* LumoraMake3DPoint(LumoraPoint* out, float x, float y, float z, float u, float v) {
    if (out) {
        *out = {};
        out->x = x, out->y = y, out->z = z, out->u = u, out->v = v;
    }
    return out;
}

LumoraColor* LumoraMakeRGBColor(LumoraColor* out, uint16_t red, uint16_t green, uint16_t blue) {
    if (out) {
        *out = {red, green, blue};
    }
    return out;
}

LumoraRect* LumoraMakeRect(LumoraRect* out, float a, float b, float c, float d) {
    if (out) {
        *out = {a, b, c, d};
    }
    return out;
}

LumoraTextureSize LumoraMakeTextureSize(int32_t width, int32_t height) {
    return {width, height};
}

// Gives the object a material of its own, so the setters that follow cannot change another object.
// The parameters are not used.
void LumoraBeginPlaneObject(int16_t, int32_t, int32_t, uint8_t) {
    if (!g_initialized) {
        return;
    }
    SceneObject object;
    object.material = (int)g_scene.materials.size();
    g_scene.materials.push_back(Material());
    g_object = (int)g_scene.objects.size();
    g_scene.objects.push_back(object);
    g_objectFirstTriangle = g_scene.triangles.size();
    g_gridInput = GridInput();
}

void LumoraEndPlaneObject() {
    if (g_object < 0) {
        return;
    }
    // Has to come before the loop below, which gives the object's material to the grid triangles
    // as well as to those of its polygons.
    EmitGridTriangles();
    const int material = g_scene.objects[g_object].material;
    // With 120 triangles at the start of the object and 12 added since, this relabels 120 to 131.
    // Until then they carry material 0, so each object needs its End call.
    for (size_t i = g_objectFirstTriangle; i < g_scene.triangles.size(); ++i) {
        g_scene.triangles[i].material = material;
    }
    g_object = -1;
}

// Corner i is spread over the three lists, so they must start empty together. LumoraEndPlane
// empties only the points, which makes this call necessary before each polygon.
void LumoraBeginPlane(int16_t type) {
    g_planeType = type;
    g_planePoints.clear();
    g_planeU.clear();
    g_planeV.clear();
}

void LumoraAddPointToPlane(const LumoraPoint* point) {
    if (!point || g_object < 0) {
        return;
    }
    // Callers send the height negated while the scene keeps it upwards: a point 96 inches up
    // arrives as -96 and is stored as 96. Grid heights already point upwards and are stored as
    // they come.
    g_planePoints.push_back({point->x, -point->y, point->z});
    g_planeU.push_back(point->u);
    g_planeV.push_back(point->v);
}

void LumoraEndPlane() {
    if (g_object < 0 || g_planePoints.size() < 3) {
        g_planePoints.clear();
        return;
    }
    SceneObject& object = g_scene.objects[g_object];
    if (g_planeType == 1) {
        // Summing the cross products of neighbouring corners around the closed outline gives a
        // vector along its normal, twice its area long. It also works for concave outlines, where
        // the cross product at a single corner may point the wrong way. The modulo joins the last
        // corner to the first.
        Vec3 normal = {0, 0, 0};
        for (size_t i = 0; i < g_planePoints.size(); ++i) {
            const Vec3 a = g_planePoints[i], b = g_planePoints[(i + 1) % g_planePoints.size()];
            normal = normal + Cross(a, b);
        }
        // A cut-out and its normal share the same index in the two lists, so add to both together.
        object.cutOuts.push_back(g_planePoints);
        object.cutNormals.push_back(Normalize(normal));
    } else {
        std::vector<int> corners;
        TriangulatePolygon(g_planePoints, &corners);
        // The corners come as index triples into the point, u and v lists; the bound skips an
        // incomplete triple at the end.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const int a = corners[i], b = corners[i + 1], c = corners[i + 2];
            g_scene.triangles.push_back({g_planePoints[a], g_planePoints[b], g_planePoints[c], g_planeU[a], g_planeV[a],
                                         g_planeU[b], g_planeV[b], g_planeU[c], g_planeV[c], 0, g_object});
        }
    }
    g_planePoints.clear();
}

void LumoraSetPlaneObjectColor(const LumoraColor* color) {
    Material* m = CurrentMaterial();
    if (m && color) {
        m->colour = ColourOf(*color);
    }
}

void LumoraSetPlaneObjectTextureInfo(const char* relativePath, LumoraTextureSize size, float uScale, float vScale,
                                     uint8_t mapping, uint8_t alpha) {
    Material* m = CurrentMaterial();
    if (!m) {
        return;
    }
    m->texture = LoadTexture(relativePath);
    // A scale that is zero or negative counts as 1. A 24 inch texture at scale 2 repeats every 48
    // inches, and one without a size at scale 2 every 200.
    const float su = uScale > 0.0f ? uScale : 1.0f, sv = vScale > 0.0f ? vScale : 1.0f;
    m->repeatU = (size.width > 0 ? size.width : 100) * su;
    m->repeatV = (size.height > 0 ? size.height : 100) * sv;
    m->useVertexUV = mapping != 0;
    m->blackTransparent = alpha != 0;
}

void LumoraSetPlaneObjectBlendTextureInfo(const char*) {
    // A blend texture only softens the base texture's repetition; the base texture carries the look.
}

void LumoraSetPlaneObjectReflectanceID(int32_t id) {
    Material* m = CurrentMaterial();
    if (m) {
        // Both values are written each time, so a later id fully replaces an earlier one.
        m->glows = id == 18;
        m->reflectance = ReflectanceOfId(id);
    }
}

void LumoraSetPlaneObjectDisplacementID(int32_t) {}

void LumoraSetPlaneObjectTranslucency(int16_t alpha) {
    Material* m = CurrentMaterial();
    if (m) {
        // Values outside 0 to 255 are clamped; 128 gives about 0.5.
        m->opacity = alpha < 0 ? 0.0f : alpha > 255 ? 1.0f : alpha / 255.0f;
    }
}

void LumoraSetPlaneObjectRoofAngles(float, float) {
    // The roof's polygons already carry its slope; the angles are not needed to shade it.
}

void LumoraSetPlaneObjectGridMetrics(int32_t columns, int32_t rows, int32_t, int32_t, const LumoraRect* extent) {
    // The product is taken in 64 bits so that large counts cannot overflow before the comparison.
    // The limit of 4,000,000 points also keeps the later int products in range.
    if (g_object < 0 || !extent || columns < 2 || rows < 2 || (int64_t)columns * rows > 4000000) {
        return;
    }
    g_gridInput.columns = columns;
    g_gridInput.rows = rows;
    g_gridInput.extent = *extent;
    g_gridInput.heights.clear();
    g_gridInput.heights.reserve((size_t)columns * rows);
}

void LumoraStorePlaneObjectGridPoint(float height) {
    // Points beyond columns x rows are dropped, and so are points sent before valid metrics.
    if (g_object >= 0 && g_gridInput.columns > 0 &&
        (int)g_gridInput.heights.size() < g_gridInput.columns * g_gridInput.rows) {
        g_gridInput.heights.push_back(height);
    }
}

// Belongs to the scene, not to an object, so it may be sent between objects. Heights are flattened
// to 0 because only the plan outline matters.
void LumoraAddLotTrimmingCurve(const LumoraPoint* points, int32_t count) {
    if (!g_initialized || !points || count < 3) {
        return;
    }
    std::vector<Vec3> curve;
    for (int32_t i = 0; i < count; ++i) {
        curve.push_back({points[i].x, 0.0f, points[i].z});
    }
    g_scene.lotCurves.push_back(std::move(curve));
}

// Starts from a fresh record, so nothing carries over from the previous light. The setters below
// do not check g_inLight; values sent outside a Begin/End pair are wiped here.
void LumoraBeginLight(int kind) {
    g_light = Light();
    g_light.kind = kind;
    g_inLight = g_initialized;
}

void LumoraEndLight() {
    // A light whose intensity is not above zero is left out of the scene.
    if (g_inLight && g_light.intensity > 0.0f) {
        g_scene.lights.push_back(g_light);
    }
    g_inLight = false;
}

void LumoraSetLightIntensity(float intensity) {
    g_light.intensity = intensity;
}

void LumoraSetLightConeAngle(float degrees) {
    g_light.coneAngle = degrees;
}

void LumoraSetLightConeDeltaAngle(float degrees) {
    g_light.coneDelta = degrees;
}

void LumoraSetLightXZAngle(float degrees) {
    g_light.xzAngle = degrees;
    // The flag tells an angle of 0 that was sent from an angle that was never sent.
    g_light.hasXZAngle = true;
}

void LumoraSetLightTiltAngle(float degrees) {
    g_light.tilt = degrees;
    g_light.hasTilt = true;
}

void LumoraSetLightSunAngles(float direction, float angle) {
    g_light.sunDirection = direction;
    g_light.sunAngle = angle;
}

void LumoraSetLightPosition(const LumoraPoint* point) {
    if (point) {
        // Turns the height upwards, as LumoraAddPointToPlane does, so lights and surfaces share
        // one space.
        g_light.position = {point->x, -point->y, point->z};
    }
}
