// Reading a SketchUp model through the model reader library's slots, and its import as one
// imported-mesh group.
#include "exchange/sketchup_import.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/design_imports.h"
#include "exchange/object_profile.h"
#include "io/file_dialogs.h"
#include "io/undo_ring.h"
#include "model_reader/model_reader_slots.h"

namespace {

constexpr int32_t kImportedMeshSubkind = 194;
constexpr float kBaseTolerance = 1.0f / 16.0f;

// Calls a COM method by its place in the vtable, whose address is the first pointer in the object.
// The argument types are deduced from the call and form the function's signature, so each caller
// must pass exactly the widths the method expects; this is why indices are cast to LONG_PTR.
// `object` must not be null.
template <typename... A> HRESULT CallSlot(void* object, int slot, A... args) {
    using Fn = HRESULT(__stdcall*)(void*, A...);
    void** vtable = *static_cast<void***>(object);
    return reinterpret_cast<Fn>(vtable[slot])(object, args...);
}

// Accepts null, so the clean-up paths can release whatever they hold without testing it.
void Release(void* object) {
    if (object) {
        CallSlot(object, kSlotRelease);
    }
}

// Returns a new reference, which the caller must release, or null when the object is null or lacks
// the interface.
void* Query(void* object, const GUID& id) {
    void* out = nullptr;
    if (!object || FAILED(CallSlot(object, kSlotQuery, &id, &out))) {
        return nullptr;
    }
    return out;
}

struct Colour {
    int16_t red, green, blue, alpha;
};

struct Matrix {
    double m[16];
};

Matrix Identity() {
    Matrix i = {};
    i.m[0] = i.m[5] = i.m[10] = i.m[15] = 1.0;
    return i;
}

// Row vectors: a point is multiplied on the left, so `a` then `b` is a x b.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    // Must start at zero, since the innermost loop adds to each cell.
    Matrix r = {};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            for (int k = 0; k < 4; ++k) {
                r.m[row * 4 + col] += a.m[row * 4 + k] * b.m[k * 4 + col];
            }
        }
    }
    return r;
}

// State of one walk. The four vectors run in parallel, one element per face, and must be pushed
// together; `faces` holds a reference to each face until ReadSketchUpModel releases it. `current`,
// `currentSet` and `colour` are what the surrounding groups and instances hand down, and
// WalkPlaced puts them back after each one.
struct SketchUpReader {
    HMODULE library;
    void* application;
    std::vector<void*> faces;
    std::vector<Matrix> transforms;
    std::vector<bool> transformed;
    std::vector<Colour> colours;
    Matrix current;
    bool currentSet;
    Colour colour;
};

// The colour of a material: bytes times 257, and alpha from its opacity when it has one.
bool MaterialColour(void* material, Colour* colour) {
    BYTE rgb[3] = {};
    // On failure `colour` is left untouched, so a caller keeps the colour it inherited.
    if (!material || FAILED(CallSlot(material, kSlotColour, rgb))) {
        return false;
    }
    // 255 becomes 65535, which the signed field holds as -1; MakePart's cast to uint16_t turns it
    // back into 65535.
    colour->red = (int16_t)(rgb[0] * 257);
    colour->green = (int16_t)(rgb[1] * 257);
    colour->blue = (int16_t)(rgb[2] * 257);
    BOOL hasAlpha = FALSE;
    double opacity = 1.0;
    if (SUCCEEDED(CallSlot(material, kSlotHasAlpha, &hasAlpha)) && hasAlpha &&
        SUCCEEDED(CallSlot(material, kSlotOpacity, &opacity))) {
        // An opacity of 0.5 gives 127.5, rounded to 128.
        colour->alpha = (int16_t)std::lround(opacity * 255.0);
    } else {
        // Set rather than left alone, so an opaque material does not keep the alpha of a
        // translucent group around it.
        colour->alpha = 255;
    }
    return true;
}

// An element's own material, through its element interface.
void TakeElementColour(void* element, Colour* colour) {
    void* own = Query(element, kReaderElementId);
    if (!own) {
        return;
    }
    void* material = nullptr;
    // Compared with S_OK, not SUCCEEDED: another success code such as S_FALSE counts as having no
    // material.
    if (CallSlot(own, kSlotMaterial, &material) == S_OK && material) {
        MaterialColour(material, colour);
    }
    Release(material);
    Release(own);
}

// The front material wins and the back one is asked for only when there is no front. With neither,
// `colour` stays as it came in.
void TakeFaceMaterial(void* face, Colour* colour) {
    void* material = nullptr;
    if (CallSlot(face, kSlotFrontMaterial, &material) != S_OK || !material) {
        Release(material);
        material = nullptr;
        if (CallSlot(face, kSlotBackMaterial, &material) != S_OK) {
            Release(material);
            return;
        }
    }
    // `material` can still be null here when the back slot answers S_OK without one; both calls
    // below cope with that.
    MaterialColour(material, colour);
    Release(material);
}

bool ReadMatrix(void* transform, Matrix* m) {
    // Fills all 16 doubles. When it returns false the matrix may be unset and must not be used.
    return transform && SUCCEEDED(CallSlot(transform, kSlotMatrix, m->m));
}

// Declared ahead because it and WalkPlaced call each other, once per level of nesting.
void WalkSketchUpEntities(SketchUpReader* reader, void* container);

// Walks each item of one collection of the container.
template <typename Visit> void ForEachItem(void* container, int slot, Visit visit) {
    // Each item reaches `visit` with its reference, and `visit` takes over the duty to release it:
    // the face visitor keeps it in the reader, the instance and group visitors release it when
    // done. Only the collection is released here.
    void* collection = nullptr;
    if (FAILED(CallSlot(container, slot, &collection)) || !collection) {
        return;
    }
    // Stays 0 if the count cannot be read, and the loop then does nothing.
    LONG count = 0;
    CallSlot(collection, kSlotCount, &count);
    for (LONG i = 0; i < count; ++i) {
        void* item = nullptr;
        if (SUCCEEDED(CallSlot(collection, kSlotItem, (LONG_PTR)i, &item)) && item) {
            visit(item);
        }
    }
    Release(collection);
}

// Walks the contents of one group or instance with its transform and colour added to the reader's
// state, then restores that state so that the next sibling starts from the same surroundings.
void WalkPlaced(SketchUpReader* reader, void* item, int transformSlot, void* contents) {
    const Matrix savedMatrix = reader->current;
    const bool savedSet = reader->currentSet;
    const Colour savedColour = reader->colour;
    void* transform = nullptr;
    Matrix m;
    if (SUCCEEDED(CallSlot(item, transformSlot, &transform)) && ReadMatrix(transform, &m)) {
        // The item's own transform comes first, then those around it. With an inner move of 10 and
        // an outer scale of 2, the origin goes to 10 and then 20; the other order would give 10.
        reader->current = Multiply(m, reader->current);
        reader->currentSet = true;
    }
    Release(transform);
    // Replaces the inherited colour only if the item has a material of its own, so the innermost
    // coloured container wins.
    TakeElementColour(item, &reader->colour);
    if (contents) {
        WalkSketchUpEntities(reader, contents);
    }
    reader->current = savedMatrix;
    reader->currentSet = savedSet;
    reader->colour = savedColour;
}

void WalkSketchUpEntities(SketchUpReader* reader, void* container) {
    ForEachItem(container, kSlotFaces, [reader](void* face) {
        // A copy, so that one face's material does not pass to the next. The two calls below go
        // from weaker to stronger: inherited colour, the face's element material, then its front
        // or back material.
        Colour colour = reader->colour;
        TakeElementColour(face, &colour);
        TakeFaceMaterial(face, &colour);
        // Not released here: the mesh is read from this reference after the walk.
        reader->faces.push_back(face);
        reader->transforms.push_back(reader->current);
        reader->transformed.push_back(reader->currentSet);
        reader->colours.push_back(colour);
    });
    ForEachItem(container, kSlotInstances, [reader](void* instance) {
        void* definition = nullptr;
        void* contents = nullptr;
        if (SUCCEEDED(CallSlot(instance, kSlotDefinition, &definition)) && definition) {
            // The faces belong to the definition, which several instances can share. Each instance
            // walks it again, so its faces are collected once per placement, each time with that
            // placement's transform.
            contents = Query(definition, kReaderEntitiesId);
        }
        WalkPlaced(reader, instance, kSlotInstanceTransform, contents);
        Release(contents);
        Release(definition);
        Release(instance);
    });
    ForEachItem(container, kSlotGroups, [reader](void* group) {
        // Unlike an instance, a group is asked for its entities directly.
        void* contents = Query(group, kReaderEntitiesId);
        WalkPlaced(reader, group, kSlotGroupTransform, contents);
        Release(contents);
        Release(group);
    });
}

// `mesh` must come in with no vertices and a count of 0, because a face that yields no triangles
// leaves both as they are. A null `m` means the points are used untransformed.
void ReadFaceMesh(void* face, const Matrix* m, double scale, SketchUpMesh* mesh) {
    void* triangles = nullptr;
    if (FAILED(CallSlot(face, kSlotMesh, (LONG_PTR)0, (LONG_PTR)0, &triangles)) || !triangles) {
        return;
    }
    LONG n = 0;
    CallSlot(triangles, kSlotTriangleCount, &n);
    if (n > 0) {
        // Nine doubles a triangle: three corners of x, y and z. Two triangles take 18 doubles and
        // count as 6 vertices.
        mesh->vertices = static_cast<double*>(AllocRecord((size_t)n * 9 * sizeof(double), "SketchUpVertices"));
    }
    if (mesh->vertices) {
        mesh->vertexCount = n * 3;
        // The library counts triangles and corners from 1, the array from 0: triangle 2, corner 3
        // goes to offset (1 * 3 + 2) * 3 = 15, the last corner of two triangles.
        for (LONG t = 1; t <= n; ++t) {
            for (LONG c = 1; c <= 3; ++c) {
                double p[3] = {};
                CallSlot(triangles, kSlotPoint, (LONG_PTR)t, (LONG_PTR)c, p);
                double* out = mesh->vertices + ((t - 1) * 3 + (c - 1)) * 3;
                for (int k = 0; k < 3; ++k) {
                    // Row vector times matrix, so the translation sits in elements 12 to 14.
                    // Scaling follows on the next line and therefore covers the translation too.
                    out[k] = m ? p[0] * m->m[k] + p[1] * m->m[4 + k] + p[2] * m->m[8 + k] + m->m[12 + k] : p[k];
                    out[k] *= scale;
                }
            }
        }
    }
    Release(triangles);
}

// Copies a mesh into a new part that the caller owns, narrowing doubles to floats. An empty mesh
// still gives a part, with a count of 0; null means that an allocation failed.
MeshPart* MakePart(const SketchUpMesh& mesh) {
    MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
    if (!part) {
        return nullptr;
    }
    const int32_t n = mesh.vertexCount;
    if (n > 0) {
        part->Vertices = static_cast<float*>(AllocRecord((size_t)n * 3 * sizeof(float), "MeshVertices"));
        part->TexCoords = static_cast<float*>(AllocRecord((size_t)n * 2 * sizeof(float), "MeshTexCoords"));
        part->Normals = static_cast<float*>(AllocRecord((size_t)n * 3 * sizeof(float), "MeshNormals"));
        if (!part->Vertices || !part->TexCoords || !part->Normals) {
            // Any one array missing gives up the whole part, together with the arrays that were
            // had.
            FreeMeshPart(part);
            return nullptr;
        }
        for (int32_t i = 0; i < n; ++i) {
            const double* v = mesh.vertices + (size_t)i * 3;
            // The model's z is up and its y runs north; our height grows downwards.
            part->Vertices[i * 3] = (float)v[0];
            // A corner at (1, 2, 3) is stored as (1, -3, -2).
            part->Vertices[i * 3 + 1] = (float)-v[2];
            part->Vertices[i * 3 + 2] = (float)-v[1];
        }
    }
    part->VertexCount = n;
    // A face without any colour carries -1 in each channel, which becomes 65535 here: white.
    part->Colour = {(uint16_t)mesh.red, (uint16_t)mesh.green, (uint16_t)mesh.blue};
    part->MaterialInts[1] = mesh.alpha;
    return part;
}

} // namespace

// Works in two passes: the walk collects face references with their transforms and colours, then
// each face is turned into triangles. The array has one mesh per face, including faces that gave
// no triangles, so its users must expect empty entries.
SketchUpMesh* ReadSketchUpModel(const char* libraryFolder, const char* path, int32_t* count, float viewScale) {
    *count = 0;
    // Written as a negation so that a NaN scale is turned away along with zero and negative ones.
    if (!libraryFolder || !path || !(viewScale > 0)) {
        return nullptr;
    }
    // A view scale of 48 gives 1.5, so a length of 10 in the model becomes 15.
    const double scale = 72.0 / viewScale;
    const std::string library = std::string(libraryFolder) + "\\" + kModelReaderLibrary;
    SketchUpReader reader = {};
    reader.current = Identity();
    reader.colour = {-1, -1, -1, 255};
    reader.library = LoadLibraryA(library.c_str());
    if (!reader.library) {
        return nullptr;
    }
    SketchUpMesh* meshes = nullptr;
    auto entry = reinterpret_cast<ModelReaderEntry>(reinterpret_cast<void*>(GetProcAddress(reader.library, kModelReaderEntry)));
    if (entry && SUCCEEDED(entry(&reader.application)) && reader.application) {
        void* files = Query(reader.application, kReaderApplicationId);
        void* model = nullptr;
        wchar_t wide[MAX_PATH * 2];
        // The open call takes a BSTR. A path that does not convert or fit leaves `name` null, and
        // the model is then not opened.
        BSTR name = MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH * 2) ? SysAllocString(wide) : nullptr;
        if (files && name && SUCCEEDED(CallSlot(files, kSlotOpenFile, name, &model)) && model) {
            if (void* entities = Query(model, kReaderEntitiesId)) {
                WalkSketchUpEntities(&reader, entities);
                Release(entities);
            }
        }
        SysFreeString(name);
        const size_t n = reader.faces.size();
        if (n > 0 && reader.transforms.size() == n && reader.colours.size() == n) {
            meshes = static_cast<SketchUpMesh*>(AllocRecord(n * sizeof(SketchUpMesh), "SketchUpMeshes"));
        }
        // If the array could not be had, the loop is skipped but the releases below still run.
        for (size_t i = 0; meshes && i < n; ++i) {
            ReadFaceMesh(reader.faces[i], reader.transformed[i] ? &reader.transforms[i] : nullptr, scale, &meshes[i]);
            meshes[i].red = reader.colours[i].red;
            meshes[i].green = reader.colours[i].green;
            meshes[i].blue = reader.colours[i].blue;
            meshes[i].alpha = reader.colours[i].alpha;
        }
        if (meshes) {
            *count = (int32_t)n;
        }
        // Every reference goes back before FreeLibrary, because releasing an object runs code
        // inside the library.
        for (void* face : reader.faces) {
            Release(face);
        }
        Release(model);
        Release(files);
        Release(reader.application);
    }
    FreeLibrary(reader.library);
    return meshes;
}

// `count` must be the one returned with the meshes, as each entry owns its vertices.
void FreeSketchUpMeshes(SketchUpMesh* meshes, int32_t count) {
    if (!meshes) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        FreeRecord(meshes[i].vertices);
    }
    FreeRecord(meshes);
}

void SetMeshBaseToWorkingElevation(MeshHead* head, float workingElevation) {
    if (!head) {
        return;
    }
    // Heights grow downwards, so the lowest point has the greatest value and the search starts far
    // below any real one. With no vertices at all, both loops pass over nothing.
    float lowest = -3.4028233e30f;
    for (MeshPart* part = head->FirstPart; part; part = part->Next) {
        for (int32_t i = 0; part->Vertices && i < part->VertexCount; ++i) {
            lowest = std::fmax(lowest, part->Vertices[i * 3 + 1]);
        }
    }
    // The working elevation is added to a height in the mesh's own units as it stands.
    const float shift = lowest + workingElevation;
    // With a lowest point at 10 and an elevation of 4 the shift is 14, and that point ends at -4,
    // which is 4 up. At -3.95 the shift would be 0.05 and the mesh stays put.
    if (std::fabs(shift) <= kBaseTolerance) {
        return;
    }
    for (MeshPart* part = head->FirstPart; part; part = part->Next) {
        for (int32_t i = 0; part->Vertices && i < part->VertexCount; ++i) {
            part->Vertices[i * 3 + 1] -= shift;
        }
    }
}

int ChooseSketchUpFile(HWND owner, char* path) {
    const char* const filters[] = {"SketchUp Files (*.skp)", "*.skp", "All Files (*.*)", "*.*"};
    // Filters are pairs of label and pattern, so the four strings count as 2.
    return ChooseFileToOpen(owner, path, filters, 2, "Import SketchUp Design") ? 1 : 0;
}

// Returns 1 once the group is on the active layer and 0 when nothing was imported. The group is
// made only after the model has been read, so a failed read leaves the document as it was.
int ImportSketchUpFile(const char* path) {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CurrentDesignSettings();
    if (!path || !doc || !settings || !doc->activeLayer) {
        return 0;
    }
    int32_t count = 0;
    SketchUpMesh* meshes = ReadSketchUpModel(g_App.programFolder, path, &count, settings->ScaleRatio);
    if (!meshes) {
        return 0;
    }
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    PlanObject* group = head ? CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                                0, nullptr, nullptr, nullptr, nullptr, doc->activeLayer, nullptr)
                             : nullptr;
    if (!group) {
        FreeRecord(head);
        FreeSketchUpMeshes(meshes, count);
        return 0;
    }
    MeshPart* last = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        MeshPart* part = MakePart(meshes[i]);
        // A part that cannot be made is left out and the chain goes on from the last good one.
        if (!part) {
            continue;
        }
        part->Prev = last;
        (last ? last->Next : head->FirstPart) = part;
        last = part;
    }
    // The parts hold their own copies by now.
    FreeSketchUpMeshes(meshes, count);
    group->Subkind = kImportedMeshSubkind;
    // From here the mesh belongs to the group.
    group->KindData = head;
    group->PlanBits = (int32_t)settings->CurrentPlanBits;
    // Heights are settled before the group joins the layer and before its profile and 3D tree are
    // generated.
    SetMeshBaseToWorkingElevation(head, settings->WorkingElevation);
    AddObjectToLayer(group, doc->activeLayer);
    CentreObjectInPlan(group);
    GenerateObjectProfile2D(group, 0);
    g_App.view3DFrameStale = 1;
    RebuildObjectTree3D(group);
    RedrawDesignViews();
    // Comes last, so the stored state holds the finished object.
    StoreUndoState(GetLocalizedString("Import SketchUp Object"));
    return 1;
}
