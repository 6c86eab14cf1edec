// The mesh block of an imported-mesh group: the mesh head and each part's vertices, texture
// coordinates, normals and material, in the format of the transfer.
#pragma once
#include <cstdint>

struct PlanObject;
struct Transfer;

constexpr int16_t kMeshPartTag = 650;
constexpr int16_t kMeshEndTag = 651;

// Written empty for a group without a mesh. The reader replaces the group's mesh (its MeshHead in
// KindData); on damage what it read stays owned by the group.
void WriteMeshBlock(const Transfer& t, PlanObject* obj);
void ReadMeshBlock(const Transfer& t, PlanObject* obj);
