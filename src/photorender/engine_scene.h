// The engine's own records: the scene as it is sent, the triangles it becomes and the picture.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "photorender/render_settings.h"

struct Vec3 {
    float x, y, z;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalize(Vec3 a);

// A picture in memory: 0x00RRGGBB per pixel, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t& At(int x, int y) { return pixels[(size_t)y * width + x]; }
    uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

struct Texture {
    int width = 0, height = 0;
    std::vector<uint32_t> texels; // rows from the top
};

struct Material {
    Vec3 colour = {0.8f, 0.8f, 0.8f}; // 0 to 1
    int texture = -1;                 // index into the scene's textures
    float repeatU = 100.0f, repeatV = 100.0f; // inches one copy of the texture covers
    bool useVertexUV = false;
    bool blackTransparent = false;
    float opacity = 1.0f;
    float reflectance = 0.0f; // 0 to 1
    bool glows = false;
};

// One polygon cut out of an object's surfaces, kept in the plane of the surface it cuts.
struct CutOut {
    std::vector<Vec3> points;
};

struct Triangle {
    Vec3 a, b, c;
    float ua, va, ub, vb, uc, vc; // inches or texture units, see Material
    int material;
    int object; // index into SceneObject list
};

struct SceneObject {
    int material = 0;
    std::vector<std::vector<Vec3>> cutOuts;
    std::vector<Vec3> cutNormals; // the plane normal of each cut-out
    bool terrain = false;
};

struct Light {
    int kind = 0;
    float intensity = 1.0f;
    float coneAngle = 0.0f; // 0: no cone
    float coneDelta = 5.0f;
    float xzAngle = 0.0f;
    float tilt = 270.0f; // pointing straight down by default
    bool hasXZAngle = false, hasTilt = false;
    float sunDirection = 0.0f, sunAngle = 45.0f;
    Vec3 position = {0, 0, 0};
};

struct Scene {
    std::vector<Material> materials;
    std::vector<Texture> textures;
    std::vector<std::string> textureNames;
    std::vector<SceneObject> objects;
    std::vector<Triangle> triangles;
    std::vector<Light> lights;
    std::vector<std::vector<Vec3>> lotCurves; // plan outlines (x, z) where the terrain is cut away
};

// Builds the triangles of a polygon (ear clipping in its own plane); appends to out.
void TriangulatePolygon(const std::vector<Vec3>& polygon, std::vector<int>* out);

// True when (x, y) lies inside the polygon given by 2D points.
bool PointInPolygon2D(const float* xs, const float* ys, int count, float x, float y);

// Reads a picture file (BMP of 8, 24 or 32 bits, 8 bits run-length encoded too); false when the
// file is missing or not a picture this reader knows.
bool ReadBitmapFile(const char* path, Texture* out);

// True when a relative texture name stays inside its folder (no drive, no leading separator, no
// "..").
bool IsContainedTextureName(const char* name);

// Writes a 24-bit BMP; false when the file cannot be written.
bool WriteBitmapFile(const char* path, const Picture& picture);

// Writes JPEG, PNG or TIFF through the system's imaging library; false on failure.
bool WriteImageFile(const char* path, const Picture& picture, int16_t kind);


// Applies one of the six styles to a shaded picture (Shaded and unknown styles leave it alone).
void ApplyRenderStyle(Picture* picture, int16_t style);

// Traces the scene into the picture; returns false when the abort flag ended it.
struct RenderJob {
    const RenderSettings* settings;
    const Scene* scene;
    Picture* picture;
    std::atomic<bool>* abort;
    RenderProgressFn progress; // stages 1 to 3, called on the caller's thread
};
bool TraceScene(const RenderJob& job);

// The engine's state for tests: the scene being built and the last picture drawn.
const Scene& CurrentRenderScene();
const Picture& LastRenderedPicture();
// The file a kind-100 request writes.
std::string PrintPicturePath(const RenderSettings& settings);
