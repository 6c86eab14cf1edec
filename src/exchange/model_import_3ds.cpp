// The 3DS reader and its cleaning of meshes into polygons, and the import of a file into the
// working floor as one group of polygons.
#include "exchange/model_import_3ds.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <unordered_map>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/design_imports.h"
#include "io/file_dialogs.h"
#include "io/undo_ring.h"

namespace {

// Turns the bytes of a 3DS file into flat polygons and, for the import, into a group of plan
// objects. WalkChunks collects raw meshes through one shared ChunkWalk; ConvertModelMesh then
// checks the indices, swaps the axes, welds vertices, drops degenerate and repeated triangles and
// links the rest through FindNeighbours. A flood over the coplanar links gives a region, and
// TraceRegion emits its outline. The order matters: linking compares vertex indices, so it would
// miss shared edges without the welding, and tracing relies on the plane marks that linking
// leaves. Import3dsDesign changes the design after the whole file has been converted.
constexpr uint16_t kMainChunk = 0x4D4D;
constexpr uint16_t kEditorChunk = 0x3D3D;
constexpr uint16_t kNamedObjectChunk = 0x4000;
constexpr uint16_t kTriangleMeshChunk = 0x4100;
constexpr uint16_t kVertexListChunk = 0x4110;
constexpr uint16_t kFaceListChunk = 0x4120;
constexpr uint16_t kLightChunk = 0x4600;
constexpr uint16_t kCameraChunk = 0x4700;
// Two bytes of id and four of length. The length counts these six bytes too, so a chunk without
// data has length 6.
constexpr size_t kChunkHeader = 6;
constexpr size_t kLongestName = 99;

// Low byte first, put together one byte at a time, so the address needs no alignment: bytes 00 41
// give 0x4100. Get32 works the same way. The caller checks that the bytes exist.
uint16_t Get16(const uint8_t* p) {
    return (uint16_t)(p[0] | (p[1] << 8));
}

uint32_t Get32(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// State shared by the nested calls of WalkChunks. The name is that of the latest named object and
// is copied into the meshes found under it. Once stopped is set, every level of the recursion
// ends, because each loop tests it before reading on.
struct ChunkWalk {
    const uint8_t* bytes;
    std::vector<ModelMesh>* meshes;
    std::string name;
    bool acceptMesh;
    bool stopped;
};

// Walks the chunks between `from` and `to`. Chunks that hold others are entered; everything else
// is stepped over by its length.
void WalkChunks(ChunkWalk* walk, size_t from, size_t to) {
    size_t at = from;
    while (!walk->stopped && at + kChunkHeader <= to) {
        const uint16_t id = Get16(walk->bytes + at);
        const uint32_t length = Get32(walk->bytes + at + 2);
        // A length that cannot hold the header would never move on, and one past the parent would
        // read the neighbours' bytes as ours: either ends the reading.
        if (length < kChunkHeader || length > to - at) {
            walk->stopped = true;
            return;
        }
        const size_t end = at + length;
        size_t data = at + kChunkHeader;
        switch (id) {
        case kMainChunk:
        case kEditorChunk:
            WalkChunks(walk, data, end);
            break;
        case kNamedObjectChunk: {
            // The scan for the closing zero also ends at the chunk's end, so a name without one
            // does not run into the next chunk. The children start after the full name even when
            // the stored copy is cut to 99 bytes, and the min below keeps that start from passing
            // the end.
            size_t n = 0;
            while (data + n < end && walk->bytes[data + n]) {
                ++n;
            }
            walk->name.assign(reinterpret_cast<const char*>(walk->bytes + data), std::min(n, kLongestName));
            WalkChunks(walk, std::min(data + n + 1, end), end);
            break;
        }
        case kTriangleMeshChunk:
            walk->acceptMesh = true;
            WalkChunks(walk, data, end);
            break;
        case kVertexListChunk:
            // A vertex list is taken once a triangle mesh chunk has been entered and no light or
            // camera chunk has come since.
            if (walk->acceptMesh && data + 2 <= end) {
                const size_t n = Get16(walk->bytes + data);
                // The count must fit the chunk before anything is copied: 8 vertices need 2 + 8 *
                // 12 = 98 bytes of data. A count that does not fit ends the whole walk, and the
                // meshes already pushed stay.
                if (data + 2 + n * 12 > end) {
                    walk->stopped = true;
                    return;
                }
                ModelMesh mesh;
                mesh.name = walk->name;
                mesh.vertices.resize(n * 3);
                memcpy(mesh.vertices.data(), walk->bytes + data + 2, n * 12);
                walk->meshes->push_back(std::move(mesh));
            }
            break;
        case kFaceListChunk:
            // Faces go to the mesh pushed last, so a face list has to come after its vertex list.
            // A second list for the same mesh replaces the first.
            if (walk->acceptMesh && data + 2 <= end && !walk->meshes->empty()) {
                const size_t m = Get16(walk->bytes + data);
                if (data + 2 + m * 8 > end) {
                    walk->stopped = true;
                    return;
                }
                std::vector<uint16_t>& faces = walk->meshes->back().faces;
                faces.resize(m * 3);
                for (size_t f = 0; f < m; ++f) {
                    // Eight bytes a face: three vertex indices and a fourth 16-bit value that is
                    // passed over. The indices are stored as they come; ConvertModelMesh checks
                    // them.
                    const uint8_t* p = walk->bytes + data + 2 + f * 8;
                    faces[f * 3] = Get16(p);
                    faces[f * 3 + 1] = Get16(p + 2);
                    faces[f * 3 + 2] = Get16(p + 4);
                }
            }
            break;
        case kLightChunk:
        case kCameraChunk:
            walk->acceptMesh = false;
            break;
        default:
            break;
        }
        // The step uses the chunk's own length, whatever a nested walk read of it, so a skipped or
        // partly read chunk cannot shift its siblings.
        at = end;
    }
}

struct Vec3 {
    double x, y, z;
};

Vec3 Sub(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double Length(const Vec3& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// The determinant of three vectors. For three edges of a tetrahedron that leave one corner its
// size is six times the volume, and it is 0 when they lie in one plane.
double Det(const Vec3& a, const Vec3& b, const Vec3& c) {
    return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

// The unlinked state is 0 so that a zero-filled Face starts with its three edges unlinked.
constexpr int kNoNeighbour = 0;
constexpr int kOtherPlane = 1;
constexpr int kSamePlane = 2;

// A triangle during the merging. Edge e runs from v[e] to v[(e + 1) % 3]; neighbour[e] is the
// index of the face across it, or -1, and plane[e] tells how that face lies. A face is consumed
// once it has gone into a polygon; onOutline and visited are scratch marks of one trace and one
// flood.
struct Face {
    std::array<uint32_t, 3> v;
    std::array<int32_t, 3> neighbour;
    std::array<int, 3> plane;
    bool consumed;
    bool onOutline;
    bool visited;
};

// The key keeps the direction: edge 1 to 2 and edge 2 to 1 have different keys, which lets a face
// look up its neighbour by the reversed edge.
uint64_t EdgeKey(uint32_t a, uint32_t b) {
    return ((uint64_t)a << 32) | b;
}

// Links faces that share an edge run in opposite directions, through a map of directed edges;
// each edge pairs with the earliest later face whose matching edge is still free.
void FindNeighbours(std::vector<Face>& faces, const std::vector<Vec3>& vertices) {
    std::unordered_map<uint64_t, std::vector<int32_t>> edges;
    for (size_t i = 0; i < faces.size(); ++i) {
        for (int e = 0; e < 3; ++e) {
            edges[EdgeKey(faces[i].v[e], faces[i].v[(e + 1) % 3])].push_back((int32_t)i);
        }
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        Face& f = faces[i];
        for (int e = 0; e < 3; ++e) {
            if (f.neighbour[e] >= 0) {
                continue;
            }
            const uint32_t a = f.v[e];
            const uint32_t b = f.v[(e + 1) % 3];
            auto found = edges.find(EdgeKey(b, a));
            if (found == edges.end()) {
                continue;
            }
            for (int32_t k : found->second) {
                // The lists hold face indices in rising order. A pairing fills in both faces at
                // once, so looking at later faces is enough, and a face cannot pair with itself.
                if (k <= (int32_t)i) {
                    continue;
                }
                Face& g = faces[(size_t)k];
                int ge = 0;
                while (ge < 3 && !(g.v[ge] == b && g.v[(ge + 1) % 3] == a)) {
                    ++ge;
                }
                // An edge that already has its partner is passed over. Where three or more faces
                // meet at one edge, this keeps the links in mutual pairs.
                if (ge == 3 || g.neighbour[ge] >= 0) {
                    continue;
                }
                const Vec3& pa = vertices[f.v[0]];
                const Vec3& pb = vertices[f.v[1]];
                const Vec3& pc = vertices[f.v[2]];
                const Vec3& pd = vertices[g.v[(ge + 2) % 3]];
                // Six times the volume of the tetrahedron of this face and the neighbour's far
                // corner. For corners (0,0,0), (1,0,0), (0,1,0) and a far corner (1,1,h) it is
                // |h|, while the reach is about 3.41. The limit is then about 0.00034, so h =
                // 0.0001 counts as the same plane and h = 0.001 does not.
                const double volume = std::fabs(Det(Sub(pb, pa), Sub(pd, pc), Sub(pc, pa)));
                const double reach = Length(Sub(pa, pd)) + Length(Sub(pb, pd)) + Length(Sub(pc, pd));
                const int plane = volume < 0.0001 * reach ? kSamePlane : kOtherPlane;
                f.neighbour[e] = k;
                f.plane[e] = plane;
                g.neighbour[ge] = (int32_t)i;
                g.plane[ge] = plane;
                break;
            }
        }
    }
}

void AddPolygon(const std::vector<uint32_t>& corners, const std::vector<Vec3>& vertices,
                std::vector<ModelPolygon>* polygons) {
    ModelPolygon polygon;
    for (uint32_t c : corners) {
        polygon.points.push_back(vertices[c].x);
        polygon.points.push_back(vertices[c].y);
        polygon.points.push_back(vertices[c].z);
    }
    polygons->push_back(std::move(polygon));
}

void AddTriangle(Face& face, const std::vector<Vec3>& vertices, std::vector<ModelPolygon>* polygons) {
    AddPolygon({face.v[0], face.v[1], face.v[2]}, vertices, polygons);
    face.consumed = true;
}

// The outline of a region of coplanar faces, walked along the edges that have no neighbour in
// the plane.
void TraceRegion(std::vector<Face>& faces, const std::vector<int32_t>& region, size_t vertexCount,
                 const std::vector<Vec3>& vertices, std::vector<ModelPolygon>* polygons) {
    // The region's border edges by their start vertex, each as face and edge number. Faces
    // consumed by an earlier trace are left out, so another trace of the same region finds a
    // border that is still open, such as that of a hole.
    std::multimap<uint32_t, std::pair<int32_t, int>> byStart;
    int32_t startFace = -1;
    int startEdge = 0;
    for (int32_t r : region) {
        const Face& f = faces[(size_t)r];
        if (f.consumed) {
            continue;
        }
        for (int e = 0; e < 3; ++e) {
            if (f.plane[e] != kSamePlane) {
                byStart.insert({f.v[e], {r, e}});
                if (startFace < 0) {
                    startFace = r;
                    startEdge = e;
                }
            }
        }
    }
    if (startFace < 0) {
        return;
    }
    std::map<std::pair<int32_t, int>, bool> used;
    const uint32_t start = faces[(size_t)startFace].v[startEdge];
    // A square cut into faces (0,1,2) and (0,2,3) has the border edges 0-1, 1-2, 2-3 and 3-0. The
    // walk collects 0, 1, 2, 3, 0, and dropping the repeated start leaves four corners.
    std::vector<uint32_t> points = {start, faces[(size_t)startFace].v[(startEdge + 1) % 3]};
    used[{startFace, startEdge}] = true;
    faces[(size_t)startFace].onOutline = true;
    bool withinLimit = true;
    while (points.back() != start) {
        // A border that passes each vertex once has at most vertexCount corners and the repeated
        // start. A longer walk is given up without a polygon.
        if (points.size() + 1 > vertexCount + 1) {
            withinLimit = false;
            break;
        }
        auto range = byStart.equal_range(points.back());
        bool found = false;
        for (auto it = range.first; it != range.second; ++it) {
            // Several border edges can leave one vertex where parts of the region touch at a
            // point; the used mark keeps an edge from being walked twice.
            if (used[it->second]) {
                continue;
            }
            used[it->second] = true;
            Face& f = faces[(size_t)it->second.first];
            f.onOutline = true;
            points.push_back(f.v[(it->second.second + 1) % 3]);
            found = true;
            break;
        }
        if (!found) {
            break;
        }
    }
    for (int32_t r : region) {
        Face& f = faces[(size_t)r];
        // Just the faces that gave an edge to this outline are consumed. The others stay open for
        // a later seed in ConvertModelMesh. The outline mark is cleared in either case, ready for
        // the next trace.
        if (withinLimit && f.onOutline) {
            f.consumed = true;
        }
        f.onOutline = false;
    }
    if (withinLimit) {
        points.pop_back();
        AddPolygon(points, vertices, polygons);
    }
}

} // namespace

// Starts at the top level with no mesh accepted yet. A walk that stopped early still succeeds if
// it had pushed a mesh, and a mesh may come out with vertices and no faces.
bool Read3dsMeshes(const uint8_t* bytes, size_t size, std::vector<ModelMesh>* meshes) {
    meshes->clear();
    ChunkWalk walk = {bytes, meshes, std::string(), false, false};
    WalkChunks(&walk, 0, size);
    return !meshes->empty();
}

bool ConvertModelMesh(const ModelMesh& mesh, std::vector<ModelPolygon>* polygons) {
    const size_t vertexCount = mesh.vertices.size() / 3;
    // All indices are checked before the first polygon is added, so a refused mesh leaves the list
    // as it was, and the lookups below need no further test.
    for (uint16_t index : mesh.faces) {
        if (index >= vertexCount) {
            return false;
        }
    }
    // The file's z is up; ours is the negated second coordinate, and the file's y runs along the
    // plan's y.
    std::vector<Vec3> vertices(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const float* v = &mesh.vertices[i * 3];
        // A file point (1, 2, 3) becomes (1, -3, 2): x, height, plan y.
        vertices[i] = {v[0], -(double)v[2], v[1]};
    }
    // Welding by exactly equal coordinates: insert keeps the first index stored for a position and
    // returns it for later ones. If vertices 2 and 9 coincide, both map to 2. Faces that repeat a
    // corner point under another index can then share an edge.
    std::map<std::array<float, 3>, uint32_t> firstAt;
    std::vector<uint32_t> weldedTo(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const float* v = &mesh.vertices[i * 3];
        weldedTo[i] = firstAt.insert({{v[0], v[1], v[2]}, (uint32_t)i}).first->second;
    }
    std::vector<Face> faces;
    for (size_t f = 0; f + 2 < mesh.faces.size(); f += 3) {
        Face face = {};
        for (int k = 0; k < 3; ++k) {
            face.v[k] = weldedTo[mesh.faces[f + k]];
            face.neighbour[k] = -1;
        }
        // After welding, two corners may be the same vertex. Such a face has no area, and its
        // edges would spoil the search for neighbours.
        if (face.v[0] == face.v[1] || face.v[1] == face.v[2] || face.v[0] == face.v[2]) {
            continue;
        }
        faces.push_back(face);
    }
    // Of faces on the same three vertices the last one stays.
    std::map<std::array<uint32_t, 3>, size_t> lastOf;
    for (size_t i = 0; i < faces.size(); ++i) {
        // The sorted corners make the key independent of the start corner and of the winding, so
        // (1,2,3) and (3,2,1) count as the same triangle.
        std::array<uint32_t, 3> key = faces[i].v;
        std::sort(key.begin(), key.end());
        lastOf[key] = i;
    }
    std::vector<Face> kept;
    for (size_t i = 0; i < faces.size(); ++i) {
        std::array<uint32_t, 3> key = faces[i].v;
        std::sort(key.begin(), key.end());
        if (lastOf[key] == i) {
            kept.push_back(faces[i]);
        }
    }
    faces.swap(kept);
    FindNeighbours(faces, vertices);
    std::vector<int32_t> region;
    std::vector<int32_t> queue;
    for (size_t i = 0; i < faces.size(); ++i) {
        Face& face = faces[i];
        if (face.consumed) {
            continue;
        }
        const int same = (face.plane[0] == kSamePlane) + (face.plane[1] == kSamePlane) + (face.plane[2] == kSamePlane);
        // A face with coplanar neighbours on all three sides has no border edge of its own; the
        // trace seeded by a face at the region's border covers its area.
        if (same == 3) {
            continue;
        }
        if (same == 0) {
            AddTriangle(face, vertices, polygons);
            continue;
        }
        // A breadth-first flood over the coplanar links. The visited marks are cleared for each
        // seed, because a region may be flooded again while it has unconsumed border faces. Planes
        // are compared between neighbours, not with the seed.
        region.clear();
        queue.assign(1, (int32_t)i);
        for (Face& f : faces) {
            f.visited = false;
        }
        face.visited = true;
        // The queue grows inside the loop, so it is walked by index; an iterator could be
        // invalidated by push_back.
        for (size_t q = 0; q < queue.size(); ++q) {
            const int32_t at = queue[q];
            region.push_back(at);
            for (int e = 0; e < 3; ++e) {
                const int32_t next = faces[(size_t)at].neighbour[e];
                if (faces[(size_t)at].plane[e] == kSamePlane && next >= 0 && !faces[(size_t)next].visited) {
                    faces[(size_t)next].visited = true;
                    queue.push_back(next);
                }
            }
        }
        if (region.size() == 1) {
            AddTriangle(face, vertices, polygons);
            continue;
        }
        TraceRegion(faces, region, vertexCount, vertices, polygons);
    }
    return true;
}

int32_t Load3dsFile(const char* path, std::vector<ModelPolygon>* polygons) {
    polygons->clear();
    if (!path) {
        return 0;
    }
    FILE* file = fopen(path, "rb");
    if (!file) {
        return 0;
    }
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0) {
        bytes.insert(bytes.end(), block, block + got);
    }
    fclose(file);
    std::vector<ModelMesh> meshes;
    if (!Read3dsMeshes(bytes.data(), bytes.size(), &meshes)) {
        return 0;
    }
    // One mesh with a bad index fails the whole file, so the caller does not get part of a model.
    for (const ModelMesh& mesh : meshes) {
        if (!ConvertModelMesh(mesh, polygons)) {
            polygons->clear();
            return 0;
        }
    }
    return (int32_t)polygons->size();
}

int ChooseImport3dsFile(HWND owner, char* path) {
    const char* const filters[] = {"3DS Files (*.3ds)", "*.3ds"};
    return ChooseFileToOpen(owner, path, filters, 1, "Import 3DS Design") ? 1 : 0;
}

int Import3dsDesign(const char* path) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    if (!path || !doc || !settings || !doc->activeLayer) {
        return 0;
    }
    std::vector<ModelPolygon> polygons;
    if (Load3dsFile(path, &polygons) <= 0) {
        return 0;
    }
    // Polygons with fewer than three corners are left out here and again below; both tests must
    // agree, or the group could end up empty.
    size_t usable = 0;
    for (const ModelPolygon& polygon : polygons) {
        usable += polygon.Count() > 2;
    }
    // A group without members would sit in the design as an invisible, unselectable object.
    if (usable == 0) {
        return 0;
    }
    const RGB16 none = {0xFFFF, 0xFFFF, 0xFFFF};
    Layer* layer = doc->activeLayer;
    PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 0, &none, &none, 0.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, layer, nullptr);
    if (!group) {
        return 0;
    }
    group->PlanBits = (int32_t)settings->CurrentPlanBits;
    AddObjectToLayer(group, layer);
    PlanObject* last = nullptr;
    for (const ModelPolygon& polygon : polygons) {
        if (polygon.Count() <= 2) {
            continue;
        }
        PlanObject* member = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, &none, &none, 0.0f,
                                              kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, group, layer,
                                              nullptr);
        if (!member) {
            continue;
        }
        for (size_t c = 0; c < polygon.Count(); ++c) {
            const double* p = &polygon.points[c * 3];
            // The corner is already in the order x, height, y that the point takes.
            PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, (float)p[0], (float)p[1], (float)p[2], nullptr,
                                               nullptr, member);
            if (point) {
                AppendPathPoint(point, member);
            }
        }
        member->Parent = group;
        member->Layer = layer;
        // The members are chained by hand. last moves on after a member is linked, so one that
        // could not be created leaves no gap in the chain.
        member->Prev = last;
        if (last) {
            last->Next = member;
        } else {
            group->FirstChild = member;
        }
        last = member;
    }
    // The tree, the views and the undo state come after the last member is linked, so they work on
    // the complete group.
    g_App.view3DFrameStale = 1;
    RebuildObjectTree3D(group);
    RedrawDesignViews();
    StoreUndoState(GetLocalizedString("Import 3DS Object"));
    return 1;
}
