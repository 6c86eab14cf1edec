// Rows of the model exchange: a 3DS mesh of 20,000 triangles read and merged, the plan outline
// traced from a mesh of 2,000 triangles, and the VRML text of the generated design's 3D scene.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/base/memory.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/meshes.h"
#include "exchange/model_import_3ds.h"
#include "exchange/object_profile.h"
#include "exchange/vrml_export.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

// Appends the low byte first, the byte order of 3DS files. Bits above the sixteenth are dropped
// without notice, so counts and indices passed here must stay at or below 65,535.
void Put16(std::string* s, uint32_t v) {
    s->push_back(char(v & 0xFF));
    s->push_back(char((v >> 8) & 0xFF));
}

void Put32(std::string* s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// The length field counts the chunk's own header, two bytes of id and four of length, as well as
// the body: a 10-byte body is stored with length 16. Nested calls therefore give right lengths at
// each level, because an inner chunk is complete before it becomes part of an outer body.
std::string Chunk(uint16_t id, const std::string& body) {
    std::string s;
    Put16(&s, id);
    Put32(&s, (uint32_t)body.size() + 6);
    return s + body;
}

// A rolling terrain of `n` x `n` cells, two triangles each: few cells share a plane.
std::string TerrainFile(int n) {
    std::string vertices, faces;
    // Both counts are 16-bit, which limits `n`. The face count overflows first: n = 181 gives
    // 65,522 faces and still fits, n = 182 gives 66,248 and would wrap. The row's n = 100 gives
    // 10,201 vertices and 20,000 faces.
    Put16(&vertices, (uint32_t)((n + 1) * (n + 1)));
    for (int y = 0; y <= n; ++y) {
        for (int x = 0; x <= n; ++x) {
            const float v[3] = {x * 10.0f, y * 10.0f, 20.0f * std::sin(x * 0.7f) * std::cos(y * 0.45f)};
            vertices.append(reinterpret_cast<const char*>(v), sizeof v);
        }
    }
    Put16(&faces, (uint32_t)(2 * n * n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Corners of one cell, in rows of n + 1 vertices. With n = 100 the first cell has a =
            // 0, b = 1, c = 102, d = 101. Each face is written as three indices and a flags word,
            // hence the zero after each triple.
            const uint32_t a = y * (n + 1) + x, b = a + 1, c = a + n + 2, d = a + n + 1;
            for (uint32_t i : {a, b, c, 0u, a, c, d, 0u}) {
                Put16(&faces, i);
            }
        }
    }
    const std::string mesh = Chunk(0x4100, Chunk(0x4110, vertices) + Chunk(0x4120, faces));
    // The explicit length 8 keeps the terminating zero of the name in the chunk. Without it a
    // reader would run on into the mesh chunk's id while looking for the end of the name.
    return Chunk(0x4D4D, Chunk(0x3D3D, Chunk(0x4000, std::string("Terrain", 8) + mesh)));
}

void Import3dsRow(BenchRun& run) {
    const std::string bytes = TerrainFile(100);
    size_t polygons = 0;
    // Both vectors start empty inside the timed body, so their allocation is part of the
    // measurement and a repeated run doesn't add to earlier polygons.
    run.Time([&] {
        std::vector<ModelMesh> meshes;
        std::vector<ModelPolygon> out;
        Read3dsMeshes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &meshes);
        for (const ModelMesh& mesh : meshes) {
            ConvertModelMesh(mesh, &out);
        }
        polygons = out.size();
    });
    run.Note("20,000 triangles, " + std::to_string(polygons) + " polygons");
}
BENCH_ROW("3DS import of a 20,000-triangle mesh", Import3dsRow);

// The context must point to an int; the outline's points are ignored and only the calls are
// counted.
void CountOutline(const float*, int32_t, void* context) {
    ++*static_cast<int*>(context);
}

void ProfileRow(BenchRun& run) {
    // 1,000 quads in a ring of boxes: 2,000 triangles whose outline has holes and corners.
    constexpr int kQuads = 1000;
    MeshPart part = {};
    std::vector<float> vertices((size_t)kQuads * 6 * 3);
    for (int q = 0; q < kQuads; ++q) {
        const float angle = q * 6.2831853f / kQuads;
        // The radius is constant within a quad but changes from one quad to the next, so
        // neighbours meet on a radial line with a step: quad 0 starts at 200, quad 1 at about
        // 208.9. These steps give the outline its many corners.
        const float r0 = 200.0f + 30.0f * std::sin(q * 0.3f), r1 = r0 + 40.0f;
        const float a2 = angle + 6.2831853f / kQuads;
        const float p[4][2] = {{r0 * std::cos(angle), r0 * std::sin(angle)}, {r1 * std::cos(angle), r1 * std::sin(angle)},
                               {r1 * std::cos(a2), r1 * std::sin(a2)}, {r0 * std::cos(a2), r0 * std::sin(a2)}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k = 0; k < 6; ++k) {
            float* v = &vertices[((size_t)q * 6 + k) * 3];
            v[0] = p[order[k]][0];
            v[1] = 0;
            v[2] = p[order[k]][1];
        }
    }
    // The part only borrows the vector's buffer, so the vector must not be resized or destroyed
    // before the last trace. Vertices are unindexed, six to a quad, all at height 0.
    part.Vertices = vertices.data();
    part.VertexCount = kQuads * 6;
    SetProfileAbortPoll([] { return false; });
    int outlines = 0;
    run.Time([&] {
        // Reset in the timed body, otherwise the noted count would add up over repeated runs.
        outlines = 0;
        TraceMeshProfile(&part, 800, CountOutline, &outlines);
    });
    SetProfileAbortPoll(nullptr);
    run.Note("2,000 triangles, " + std::to_string(outlines) + " outlines, 800-pixel square");
}
BENCH_ROW("2D profile of a 2,000-triangle mesh", ProfileRow);

void VrmlRow(BenchRun& run) {
    Document doc = {};
    CreateBenchDesign(&doc, 3000);
    HWND view = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
    SetView3DWindow(view);
    Rebuild3DScene();
    size_t bytes = 0;
    char path[MAX_PATH];
    GetTempPathA(sizeof path, path);
    // GetTempPathA ends the folder with a backslash, so the file name can be appended directly.
    strcat(path, "bench_scene.wrl");
    run.Time([&] {
        const std::string text = VrmlSceneText(g_Scene.firstRecord);
        FILE* file = fopen(path, "wb");
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
        bytes = text.size();
    });
    // The scene is released first, while its window and the design it was built from still exist.
    FreeScene3D();
    DestroyWindow(view);
    SetView3DWindow(nullptr);
    FreeBenchDesign(&doc);
    run.Note("3,000 objects, " + std::to_string(bytes / 1024) + " KB written to " + path);
}
BENCH_ROW("VRML export of the generated design", VrmlRow);

} // namespace
