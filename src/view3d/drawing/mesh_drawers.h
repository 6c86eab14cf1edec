// The drawers of imported triangle meshes (records of kind 194): lit per vertex, since an imported
// mesh brings a normal for every vertex, with the texture either projected per triangle or laid
// on by the mesh's own texture coordinates. The full-quality twins and the interactive (display
// list) twins share one drawing routine and differ only where the interactive frame is cheaper.
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneRecord;

// The value of an imported-mesh group that selects the mapped drawers: its own texture
// coordinates when it is 1 (truncated). The group keeps it in Params[0]; 0 for null.
int32_t MeshMappingValue(const PlanObject* group);

// Full quality: the texture projected per triangle by its dominant plane, or the mesh's own
// coordinates. A raised group (non-zero elevation) is drawn raised by it; the mesh's stored
// vertices are never written. Nothing without an owner object, a mesh part, or a design.
void DrawSceneMeshProjected(SceneRecord* record);
void DrawSceneMeshMapped(SceneRecord* record);

// The interactive frame's twins, recorded into the scene display list.
void DrawMeshRecordFast(SceneRecord* record);
void DrawMeshRecordUVFast(SceneRecord* record);
