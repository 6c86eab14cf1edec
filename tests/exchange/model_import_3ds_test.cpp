// The 3DS reader: chunks walked within their extents, meshes cleaned and merged into polygons, and
// the import that makes them one group in the working floor. Files are built here chunk by chunk.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/design_imports.h"
#include "exchange/model_import_3ds.h"
#include "io/undo_ring.h"
#include "model_import_fixture.h"

namespace {

// Builds 3DS files in memory from nested chunks and runs them through the reader, the polygon
// merging and the whole import. The little-endian writers feed Chunk, MeshChunks wraps vertices
// and faces into a named object, and File adds the main and editor chunks around it. Convert takes
// such bytes through Read3dsMeshes and ConvertModelMesh without a document. The Import3dsTest
// cases go through a file on disk and look at the objects in the active layer.
std::string U16(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}

std::string U32(uint32_t v) {
    return U16(v & 0xFFFF) + U16(v >> 16);
}

std::string F32(float f) {
    std::string s(4, '\0');
    memcpy(&s[0], &f, 4);
    return s;
}

std::string Chunk(uint16_t id, const std::string& body) {
    // The length of a chunk includes its own header of six bytes, two for the id and four for the
    // length. A body of four bytes therefore gives 10.
    return U16(id) + U32((uint32_t)body.size() + 6) + body;
}

struct V {
    float x, y, z;
};
// The corners are indices into the vertex list of the same mesh, counted from 0.
struct F {
    uint16_t a, b, c;
};

// A named mesh inside the main and editor chunks, as the file keeps it.
std::string MeshChunks(const std::string& name, const std::vector<V>& vertices, const std::vector<F>& faces) {
    // The vertex and face counts are 16-bit fields, so a mesh built here must stay below 65536 of
    // each.
    std::string vbody = U16((uint32_t)vertices.size());
    for (const V& v : vertices) {
        vbody += F32(v.x) + F32(v.y) + F32(v.z);
    }
    std::string fbody = U16((uint32_t)faces.size());
    for (const F& f : faces) {
        // Each face takes a fourth 16-bit value after its corners, its flags, so a face is eight
        // bytes long.
        fbody += U16(f.a) + U16(f.b) + U16(f.c) + U16(0);
    }
    // Chunk 0x4160 holds a matrix of twelve floats, here all zero. The corners still arrive with
    // their own values, so the reader does not multiply them by it.
    const std::string mesh = Chunk(0x4100, Chunk(0x4110, vbody) + Chunk(0x4160, std::string(48, '\0')) +
                                               Chunk(0x4120, fbody));
    // The name ends with a NUL and the mesh chunk follows directly, so a reader has to find that
    // NUL before it can go on with the chunks.
    return Chunk(0x4000, name + std::string(1, '\0') + mesh);
}

std::string File(const std::string& editorBody) {
    return Chunk(0x4D4D, Chunk(0x0002, U32(3)) + Chunk(0x3D3D, editorBody));
}

// A cube of side 10 in the file's axes, each side two triangles wound outwards.
const std::vector<V> kCubeVertices = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0},
                                      {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
const std::vector<F> kCubeFaces = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};

std::vector<ModelPolygon> Convert(const std::string& bytes, bool* ok = nullptr) {
    std::vector<ModelMesh> meshes;
    std::vector<ModelPolygon> polygons;
    bool good = Read3dsMeshes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &meshes);
    for (const ModelMesh& mesh : meshes) {
        // After the first failure the remaining meshes are skipped, but polygons made before it
        // are still returned.
        good = good && ConvertModelMesh(mesh, &polygons);
    }
    if (ok) {
        *ok = good;
    }
    return polygons;
}

std::vector<size_t> Sizes(const std::vector<ModelPolygon>& polygons) {
    std::vector<size_t> sizes;
    for (const ModelPolygon& p : polygons) {
        sizes.push_back(p.Count());
    }
    return sizes;
}

TEST(ModelImport3ds, MeshesBecomeMergedPolygons) {
    struct Case {
        const char* what;
        std::vector<V> vertices;
        std::vector<F> faces;
        std::vector<size_t> sizes;
    };
    // Two triangles merge when they run their shared edge in opposite directions and lie in one
    // plane. {0,1,2} runs 2 to 0 and {0,2,3} runs 0 to 2, so they become one polygon of four
    // corners. {2,0,3} also runs 2 to 0, so that pair stays apart. {1,2,0} is {0,1,2} started at
    // another corner and therefore counts as the same face. The sizes are compared in the order
    // the polygons come out.
    const Case cases[] = {
        {"a cube of twelve triangles gives its six sides", kCubeVertices, kCubeFaces, {4, 4, 4, 4, 4, 4}},
        {"a quad whose halves run their shared edge the same way stays two triangles",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {{0, 1, 2}, {2, 0, 3}},
         {3, 3}},
        {"a quad wound consistently is one polygon",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {{0, 1, 2}, {0, 2, 3}},
         {4}},
        {"a face given twice is kept once", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1, 2}, {1, 2, 0}}, {3}},
        {"corners given twice are welded, so the halves become neighbours",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}, {10, 10, 0}, {0, 10, 0}},
         {{0, 1, 2}, {3, 4, 5}},
         {4}},
        {"a face on one vertex twice is dropped",
         {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}},
         {{0, 1, 1}, {0, 1, 2}},
         {3}},
        {"two quads folded at their edge stay apart",
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 10}, {10, 10, 10}},
         {{0, 1, 2}, {0, 2, 3}, {1, 4, 5}, {1, 5, 2}},
         {4, 4}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const auto polygons = Convert(File(MeshChunks("Box", c.vertices, c.faces)), &ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(c.sizes, Sizes(polygons)) << c.what;
    }
}

TEST(ModelImport3ds, AxesTurnTheFileUpIntoOurHeight) {
    // The point (1, 2, 3) must become (1, -3, 2): x stays, the file's z is negated into the second
    // place and its y moves to the third. The points are a flat array with three numbers to a
    // corner.
    const auto polygons = Convert(File(MeshChunks("T", {{1, 2, 3}, {4, 2, 3}, {1, 5, 3}}, {{0, 1, 2}})));
    ASSERT_EQ(1u, polygons.size());
    EXPECT_DOUBLE_EQ(1.0, polygons[0].points[0]);
    EXPECT_DOUBLE_EQ(-3.0, polygons[0].points[1]);
    EXPECT_DOUBLE_EQ(2.0, polygons[0].points[2]);
}

TEST(ModelImport3ds, DamagedFilesEndTheReadingCleanly) {
    const std::string good = MeshChunks("A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    struct Case {
        const char* what;
        std::string bytes;
        bool meshes;
        size_t polygons;
    };
    // The third column is the answer of Read3dsMeshes, the fourth the number of polygons after
    // conversion. A face index of 3 with three vertices passes the reader and fails only in the
    // conversion. Lengths 0 and 5 are shorter than the header itself, and a walk that trusted 0
    // would never move on. A count of 500 vertices needs 6000 bytes where the chunk has four. What
    // was read before the damage is kept.
    const Case cases[] = {
        {"a face past the vertices fails the mesh",
         File(MeshChunks("A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 3}})), true, 0},
        {"a chunk claiming no length ends the walk after what came before",
         File(good + U16(0x4000) + U32(0) + std::string(20, 'x')), true, 1},
        {"a chunk claiming five bytes ends it too", File(U16(0x1234) + U32(5) + good), false, 0},
        {"a chunk longer than its parent ends it",
         File(good + U16(0x4000) + U32(100000) + std::string(10, 'x')), true, 1},
        {"a vertex count past its chunk ends it", File(Chunk(0x4100, Chunk(0x4110, U16(500) + F32(1)))), false, 0},
        {"a file cut in a header reads nothing", std::string("\x4D\x4D\x10", 3), false, 0},
        {"vertices after a light belong to no mesh",
         File(Chunk(0x4000, std::string("L\0", 2) + Chunk(0x4600, F32(0) + F32(0) + F32(0)) +
                                Chunk(0x4110, U16(1) + F32(0) + F32(0) + F32(0)))),
         false, 0},
    };
    for (const Case& c : cases) {
        std::vector<ModelMesh> meshes;
        const bool found = Read3dsMeshes(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &meshes);
        EXPECT_EQ(c.meshes, found) << c.what;
        bool ok = false;
        // ok is not checked, because a damaged file may fail the conversion; what matters is how
        // many polygons come out.
        EXPECT_EQ(c.polygons, Convert(c.bytes, &ok).size()) << c.what;
    }
}

TEST(ModelImport3ds, LongNamesAreCutAndEveryMeshIsRead) {
    const std::string name(150, 'n');
    std::string body;
    // Five thousand meshes show that no small fixed table limits the reader. Only the first has
    // the long name; finding all the others shows that cutting it to 99 letters does not upset the
    // walk.
    for (int i = 0; i < 5000; ++i) {
        body += MeshChunks(i == 0 ? name : "m", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    }
    const std::string bytes = File(body);
    std::vector<ModelMesh> meshes;
    ASSERT_TRUE(Read3dsMeshes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &meshes));
    EXPECT_EQ(5000u, meshes.size());
    EXPECT_EQ(std::string(99, 'n'), meshes[0].name);
}

class Import3dsTest : public ModelImportTest {
protected:
    std::string WriteFile(const std::string& bytes) {
        char dir[MAX_PATH];
        GetTempPathA(sizeof dir, dir);
        const std::string path = std::string(dir) + "model_import_test.3ds";
        // Binary mode is essential: in text mode Windows would write each 0x0A byte as two bytes
        // and shift the chunks behind it.
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return path;
    }
};

TEST_F(Import3dsTest, ACubeArrivesAsOneGroupOfSixClosedSides) {
    const std::string path = WriteFile(File(MeshChunks("Cube", kCubeVertices, kCubeFaces)));
    ASSERT_EQ(1, Import3dsDesign(path.c_str()));
    PlanObject* group = doc_.activeLayer->FirstObject;
    ASSERT_NE(nullptr, group);
    // The group must be the only object on the floor; the sides belong in its child list and not
    // beside it.
    EXPECT_EQ(nullptr, group->Next);
    EXPECT_EQ(ObjectKind::Group, group->Kind);
    EXPECT_EQ((int32_t)doc_.settings->CurrentPlanBits, group->PlanBits);
    EXPECT_EQ(6, CountList(group->FirstChild));
    // Twelve triangles have become six sides, each a closed path of four points that refers back
    // to the group.
    for (PlanObject* side = group->FirstChild; side; side = side->Next) {
        EXPECT_EQ(ObjectKind::LibraryObject, side->Kind);
        EXPECT_EQ(1, side->Closed);
        EXPECT_EQ(4, side->PointCount);
        EXPECT_EQ(group, side->Parent);
    }
    // An empty text means that the check found nothing wrong with the layer's links.
    EXPECT_EQ("", CheckLayerLinks(doc_.activeLayer));
    remove(path.c_str());
}

// The cube of converted_cube.obj as an outside converter writes it (see data/PROVENANCE.md): its
// material chunks and the mesh's own chunks come in its order, not ours.
TEST_F(Import3dsTest, AConvertersCubeImportsAsOneUndoStep) {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    // The data folder lies beside the test program, so everything after the last backslash of the
    // program's path is replaced.
    strcpy(strrchr(path, '\\') + 1, "exchange_data\\converted_cube.3ds");
    ASSERT_EQ(1, Import3dsDesign(path));
    PlanObject* group = doc_.activeLayer->FirstObject;
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(6, CountList(group->FirstChild));
    for (PlanObject* side = group->FirstChild; side; side = side->Next) {
        EXPECT_EQ(ObjectKind::LibraryObject, side->Kind);
        EXPECT_EQ(1, side->Closed);
        EXPECT_EQ(4, side->PointCount);
        for (PathPoint* p = side->FirstPoint; p; p = p->Next) {
            EXPECT_TRUE(p->X == 0 || p->X == 48) << p->X;
            // Upward in the file is negative here, so the top of the cube is at -48.
            EXPECT_TRUE(p->Height == 0 || p->Height == -48) << p->Height;
        }
    }
    char text[128] = "";
    GetUndoMenuItem(text, sizeof text);
    EXPECT_STREQ("&Undo Import 3DS Object\tCtrl+Z", text);
    // The whole import counts as one action; recording each of the six sides by itself would leave
    // more steps in the ring.
    EXPECT_EQ(2, CountRingSteps(doc_.undoOldest, doc_.undoCurrent));
}

TEST_F(Import3dsTest, AFileWithoutUsableMeshLeavesTheDesignAsItWas) {
    // The face refers to vertex 3 of a mesh that has only 0 to 2, so the file opens and yields a
    // mesh but no polygon.
    const std::string bad = WriteFile(File(MeshChunks("A", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 3}})));
    EXPECT_EQ(0, Import3dsDesign(bad.c_str()));
    EXPECT_EQ(0, Import3dsDesign("no such file.3ds"));
    // Neither failure may leave an empty group behind; the missing file gives the same 0 as the
    // unusable mesh.
    EXPECT_EQ(nullptr, doc_.activeLayer->FirstObject);
    remove(bad.c_str());
}

} // namespace
