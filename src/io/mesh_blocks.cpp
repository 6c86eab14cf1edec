// Mesh blocks of imported-mesh groups, one walk for design files and exchange files.
#include "io/mesh_blocks.h"

#include "core/base/memory.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/record_transfer.h"

namespace {

constexpr int32_t kMeshBlockMark = 8000;

// Bytes of one mesh vertex: position, texture coordinates and normal.
constexpr int32_t kMeshVertexBytes = 32;

float* ReadMeshArray(const Transfer& t, int32_t count, int perVertex, const char* tag) {
    // An empty part has no bytes to read and gets null arrays, which ReadMeshPart turns into a
    // vertex count of 0.
    if (count == 0) {
        return nullptr;
    }
    float* values = static_cast<float*>(AllocRecord((size_t)count * perVertex * sizeof(float), tag));
    if (!values) {
        // Steps over the values that could not be held, so that the next array or the material is
        // still read from its proper place. For 100 vertices with 3 values each that is 1200
        // bytes.
        StreamSkip(count * perVertex * 4);
        return nullptr;
    }
    XferFloats(t, values, count * perVertex);
    return values;
}

// The material values of a part travel as they are at every version.
void XferMeshMaterial(const Transfer& t, MeshPart* part) {
    // Reading and writing both pass through here, so the order of these calls is the stored
    // layout. Moving one changes what existing files mean.
    XferMaterialRef(t, &part->Material, MaterialRule::AsIs);
    XferInt16s(t, part->MaterialValues, 2);
    XferColour(t, &part->Colour);
    XferFloat(t, &part->MaterialScalar);
    XferInt32s(t, part->MaterialInts, 3);
}

bool ReadMeshPart(const Transfer& t, MeshPart* part) {
    int32_t count = 0;
    XferInt32(t, &count);
    // Checked before anything is allocated. The three arrays take (3 + 2 + 3) * 4 = 32 bytes a
    // vertex, so 100 vertices need 3200 bytes left.
    if (!IsValidMeshVertexCount(count) || (int64_t)count * kMeshVertexBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    part->Vertices = ReadMeshArray(t, count, 3, "MeshPart.Vertices");
    part->TexCoords = ReadMeshArray(t, count, 2, "MeshPart.TexCoords");
    part->Normals = ReadMeshArray(t, count, 3, "MeshPart.Normals");
    // A part that lost an array to exhausted memory is kept without vertices.
    part->VertexCount = (part->Vertices && part->TexCoords && part->Normals) ? count : 0;
    // Read even when an array was lost, because its bytes were skipped and the material still
    // follows.
    XferMeshMaterial(t, part);
    return !StreamDamaged();
}

} // namespace

void WriteMeshBlock(const Transfer& t, PlanObject* obj) {
    MeshHead stored = {};
    // Without a mesh the zeroed head is written instead: no parts, but still the mark, the head's
    // values and the end tag, so the reader finds a complete block.
    if (const MeshHead* head = MeshOf(obj)) {
        stored = *head;
    }
    int32_t mark = kMeshBlockMark;
    XferInt32(t, &mark);
    t.format->writeText(stored.Name);
    XferFloat(t, &stored.Heading);
    XferUInt8(t, &stored.FlippedH);
    XferUInt8(t, &stored.FlippedV);
    for (MeshPart* part = stored.FirstPart; part; part = part->Next) {
        WriteTag(t, kMeshPartTag);
        // A part lacking one of its arrays is stored with a count of 0, which makes the three
        // array writes below empty. Its material is still written.
        bool whole = part->VertexCount > 0 && part->Vertices && part->TexCoords && part->Normals;
        int32_t count = whole ? part->VertexCount : 0;
        XferInt32(t, &count);
        XferFloats(t, part->Vertices, count * 3);
        XferFloats(t, part->TexCoords, count * 2);
        XferFloats(t, part->Normals, count * 3);
        XferMeshMaterial(t, part);
    }
    WriteTag(t, kMeshEndTag);
}

void ReadMeshBlock(const Transfer& t, PlanObject* obj) {
    FreeMeshData(obj);
    int32_t mark = 0;
    XferInt32(t, &mark);
    char* name = t.format->readText(kMaxTextFieldLength, "MeshHead.Name", false);
    if (StreamDamaged()) {
        // No head exists yet to own the name, so it is released here and again if the head cannot
        // be allocated.
        FreeRecord(name);
        return;
    }
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    if (!head) {
        FreeRecord(name);
        MarkStreamDamaged();
        return;
    }
    head->Name = name;
    // Attached before the rest is read, so the later returns on damage need no cleanup of their
    // own.
    obj->KindData = head;
    XferFloat(t, &head->Heading);
    XferUInt8(t, &head->FlippedH);
    XferUInt8(t, &head->FlippedV);
    MeshPart* last = nullptr;
    // No part count is stored; the list runs until the end tag. An unknown tag is damage, since
    // nothing tells how many bytes to pass over.
    for (;;) {
        int16_t tag = 0;
        XferInt16(t, &tag);
        if (StreamDamaged() || tag == kMeshEndTag) {
            return;
        }
        if (tag != kMeshPartTag) {
            MarkStreamDamaged();
            return;
        }
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        if (!part) {
            MarkStreamDamaged();
            return;
        }
        // Linked first, so that a part cut short is released with the mesh.
        part->Prev = last;
        if (last) {
            last->Next = part;
        } else {
            head->FirstPart = part;
        }
        // Remembering the tail keeps the parts in stored order without walking the list for each
        // new one.
        last = part;
        if (!ReadMeshPart(t, part)) {
            return;
        }
    }
}

