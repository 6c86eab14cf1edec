// The SketchUp import: a model read through the model reader library in the program folder, its
// faces collected with the transforms and colours of the groups and instances around them, and
// made one imported-mesh group with its plan outline.
#pragma once
#include <cstdint>

struct MeshHead;

// One face of the model: its triangles' corners (x, y, z, scaled, three a triangle), its colour
// (-1 each for none) and alpha.
struct SketchUpMesh {
    int32_t vertexCount;
    double* vertices;    // owned
    int16_t red, green, blue;
    int16_t alpha;
};

// Reads the model at `path` with the library loaded from `libraryFolder`. Returns the meshes
// (freed with FreeSketchUpMeshes) and their count, or null when the library, its entry point or
// the model cannot be had, or the model has no face. Lengths are multiplied by 72 / viewScale.
SketchUpMesh* ReadSketchUpModel(const char* libraryFolder, const char* path, int32_t* count, float viewScale);
void FreeSketchUpMeshes(SketchUpMesh* meshes, int32_t count);

// Lowers every vertex height so that the model's lowest point lies at the working elevation,
// unless it is within 1/16 of it already.
void SetMeshBaseToWorkingElevation(MeshHead* head, float workingElevation);

// ChooseSketchUpFile, ImportSketchUpFile: exchange/design_imports.h.
