// The imported triangle mesh that a custom object group (a group of Subkind 194) holds in its
// KindData: a head with its name and a list of parts, each a triangle list with its material.
#pragma once
#include <cstdint>

#include "core/rgb16.h"

struct PlanObject;

struct MeshPart {
    MeshPart* Prev;
    int32_t VertexCount;         // three consecutive vertices per triangle
    float* Vertices;             // owned, VertexCount x (x, height, y)
    float* TexCoords;            // owned, VertexCount x (u, v)
    float* Normals;              // owned, VertexCount x 3
    int32_t Material;
    int16_t MaterialValues[2];
    RGB16 Colour;
    float MaterialScalar;
    int32_t MaterialInts[3];
    uint8_t RunTimeData[8];      // never copied or stored
    MeshPart* Next;
};

struct MeshHead {
    char* Name;                  // owned, or null
    float Heading;               // degrees, 0 to 360
    uint8_t FlippedH;
    uint8_t FlippedV;
    MeshPart* FirstPart;
};

// Frees the mesh a group of Subkind 194 holds (name, parts and their arrays) and clears its
// KindData. Nothing for any other object.
void FreeMeshData(PlanObject* obj);

// Frees one detached part with its arrays. Null is ignored.
void FreeMeshPart(MeshPart* part);
