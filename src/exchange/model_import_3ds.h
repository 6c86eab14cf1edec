// Reading the triangle meshes of a 3DS file as flat polygons: every mesh is welded and cleaned and
// its triangles merged wherever neighbours lie in one plane, so that a face the file cut into
// triangles arrives whole. The import makes them one group of polygon objects in the design.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One polygon read: its corners as (x, height, y) in the design's axes.
struct ModelPolygon {
    std::vector<double> points;  // 3 values a corner
    size_t Count() const { return points.size() / 3; }
};

// One mesh of a file, as the file holds it (the file's axes, indices unchecked).
struct ModelMesh {
    std::string name;            // at most 99 bytes
    std::vector<float> vertices; // 3 a vertex
    std::vector<uint16_t> faces; // 3 vertex indices a face
};

// The meshes of a 3DS file held in memory. Each chunk is read within its own extent and its
// parent's; a chunk that claims less than its header or more than its parent holds ends the walk
// with what was read before it. False when no mesh was found.
bool Read3dsMeshes(const uint8_t* bytes, size_t size, std::vector<ModelMesh>* meshes);

// Turns one mesh into polygons (appended). False when a face refers to a missing vertex.
bool ConvertModelMesh(const ModelMesh& mesh, std::vector<ModelPolygon>* polygons);

// The whole file: its meshes converted in order. Returns the number of polygons; 0 on any failure
// (file unreadable, no mesh, a bad face), with `polygons` emptied.
int32_t Load3dsFile(const char* path, std::vector<ModelPolygon>* polygons);

// ChooseImport3dsFile, Import3dsDesign: exchange/design_imports.h.
