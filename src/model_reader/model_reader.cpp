// The model reader library: answers the import's calls for a model's faces, groups, component
// instances, materials and transforms. It reads the model description files of our own tools and
// tests (first line "#model-description 1"); any other file, a real model file among them, does
// not open.
//
// A description holds one entry a line:
//   material NAME RED GREEN BLUE [OPACITY]
//   group [colour NAME] [matrix 16 numbers]      ... end
//   instance [colour NAME] [matrix 16 numbers]   ... end
//   face [front NAME] [back NAME] [colour NAME] tri X Y Z X Y Z X Y Z [tri ...]
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model_reader/model_reader_slots.h"

namespace {

// Owned one by one by the model's map, so faces, placed parts and nodes can keep plain pointers to
// a material while the map grows.
struct Material {
    BYTE rgb[3];
    // Set when the description line gives an opacity, even 1. Without one the material answers "no
    // alpha" and an opacity of 1.0.
    bool hasAlpha;
    double opacity;
};

// Declared ahead because the types contain each other: a placed part owns a container, and a
// container holds placed parts.
struct Container;

// A null material means that the line named none, or a name not known when the line was read.
// Front and back are answered by the face's own slots, the third through the element interface.
struct Face {
    const Material* front = nullptr;
    const Material* back = nullptr;
    const Material* own = nullptr;
    std::vector<double> corners;  // 9 a triangle
};

// A group or an instance. Each one owns its contents, so two instances never share a container,
// even when their entries are alike.
struct Placed {
    const Material* own = nullptr;
    bool hasMatrix = false;
    // Kept in file order and handed out as it stands. Numbers missing at the end of the line stay
    // zero.
    double matrix[16] = {};
    std::unique_ptr<Container> contents;
};

// One level of the tree. A placed part's contents are again such a container, to whatever depth
// the description nests them.
struct Container {
    std::vector<Face> faces;
    std::vector<Placed> groups;
    std::vector<Placed> instances;
};

struct Model {
    std::map<std::string, std::unique_ptr<Material>> materials;
    Container root;
};

// The same slot number means different calls for different kinds, so the slot functions branch on
// this. A definition has no kind of its own and is an Instance node.
enum class Kind { Application, Model, Entities, Collection, Face, Group, Instance, Transform, Element, Material, Mesh };

// One interface handed out: the kind decides what its slots mean. Each holds the model alive.
struct Node {
    // Must stay the first member: a caller finds the slot table through the pointer at the start
    // of the object.
    void* const* vtable;
    LONG refs;
    Kind kind;
    std::shared_ptr<Model> model;
    // The pointers from here on lead into the model and own nothing. They stay valid because the
    // node shares the model and nothing changes the tree once it has been read. Which of them is
    // set depends on the kind.
    const Container* container = nullptr;
    const Face* face = nullptr;
    const Placed* placed = nullptr;
    const Material* material = nullptr;
    int collection = 0;  // kSlotFaces, kSlotGroups or kSlotInstances
};

// Declared before its definition because NewNode needs the address, while the table itself needs
// the slot functions that call NewNode.
extern void* const kVtable[kReaderSlots];

// The new node starts with one reference, which belongs to whoever receives the pointer. The
// members not given here keep their null defaults until the caller sets them.
Node* NewNode(Kind kind, const std::shared_ptr<Model>& model) {
    Node* n = new Node{kVtable, 1, kind, model};
    return n;
}

// Answers with a new node, not with a second reference to this one, so the caller must release
// both. An interface that does not fit the kind gives E_NOINTERFACE and a null out pointer.
HRESULT __stdcall Query(Node* self, const GUID* iid, void** out) {
    if (!out || !iid) {
        return E_POINTER;
    }
    *out = nullptr;
    Node* n = nullptr;
    if (IsEqualGUID(*iid, kReaderApplicationId) && self->kind == Kind::Application) {
        n = NewNode(Kind::Application, self->model);
    } else if (IsEqualGUID(*iid, kReaderEntitiesId)) {
        const Container* c = self->kind == Kind::Model ? &self->model->root
                             : (self->kind == Kind::Group || self->kind == Kind::Instance) && self->placed
                                 ? self->placed->contents.get()
                                 : nullptr;
        // A definition is an instance node queried for its contents.
        if (c) {
            n = NewNode(Kind::Entities, self->model);
            n->container = c;
        }
    } else if (IsEqualGUID(*iid, kReaderElementId) &&
               (self->kind == Kind::Face || self->kind == Kind::Group || self->kind == Kind::Instance)) {
        n = NewNode(Kind::Element, self->model);
        // Only the element's own colour goes along. It may be null, and the element's material
        // slot then answers S_FALSE.
        n->material = self->kind == Kind::Face ? self->face->own : self->placed->own;
    }
    if (!n) {
        return E_NOINTERFACE;
    }
    *out = n;
    return S_OK;
}

ULONG __stdcall AddRef(Node* self) {
    return (ULONG)InterlockedIncrement(&self->refs);
}

// The last release also gives up the node's share of the model, which is freed with its last node.
// The count is kept in a local because the node is gone by the time it is returned.
ULONG __stdcall Release(Node* self) {
    const LONG left = InterlockedDecrement(&self->refs);
    if (left == 0) {
        delete self;
    }
    return (ULONG)left;
}

// Reads the optional words after "group" or "instance" in any order. It stops at the first word it
// does not know, leaves that in *word and returns false; true means that the whole line was used.
bool ParseNames(std::istringstream& in, std::string* word, const Model& model, const Material** colour,
                bool* hasMatrix, double* matrix) {
    while (in >> *word) {
        if (*word == "colour") {
            std::string name;
            in >> name;
            // A material must stand above the line that uses it, since names are looked up as
            // lines are read. An unknown name counts as no colour.
            auto found = model.materials.find(name);
            *colour = found == model.materials.end() ? nullptr : found->second.get();
        } else if (*word == "matrix") {
            for (int i = 0; i < 16; ++i) {
                in >> matrix[i];
            }
            *hasMatrix = true;
        } else {
            return false;
        }
    }
    return true;
}

// Reads the file in one piece, then line by line into a tree. Null means that the file did not
// open or its first line is not the expected one; within the entries, unknown lines are passed
// over.
std::shared_ptr<Model> ReadDescription(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) {
        return nullptr;
    }
    std::string text;
    char block[4096];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0) {
        text.append(block, got);
    }
    fclose(file);
    std::istringstream lines(text);
    std::string line;
    // Compares only the start of the line. The file is read in binary mode, so a carriage return
    // may still stand at the end.
    if (!std::getline(lines, line) || line.rfind("#model-description 1", 0) != 0) {
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    // The path from the root to the container being filled; new entries go into the last one.
    std::vector<Container*> open = {&model->root};
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') {
            continue;
        }
        if (word == "material") {
            std::string name;
            int r = 0, g = 0, b = 0;
            in >> name >> r >> g >> b;
            auto material = std::make_unique<Material>(Material{{(BYTE)r, (BYTE)g, (BYTE)b}, false, 1.0});
            double opacity;
            // The opacity is optional: when the read fails, the material keeps its defaults.
            if (in >> opacity) {
                material->hasAlpha = true;
                material->opacity = opacity;
            }
            model->materials[name] = std::move(material);
        } else if (word == "group" || word == "instance") {
            Placed placed;
            placed.contents = std::make_unique<Container>();
            std::string rest;
            ParseNames(in, &rest, *model, &placed.own, &placed.hasMatrix, placed.matrix);
            // Taken before the part is moved into its list. The container lives on the heap, so
            // this address holds through the move and when the list later grows.
            Container* inner = placed.contents.get();
            (word == "group" ? open.back()->groups : open.back()->instances).push_back(std::move(placed));
            open.push_back(inner);
        } else if (word == "end") {
            // The root is never taken off, so a surplus "end" does nothing and open.back() always
            // exists.
            if (open.size() > 1) {
                open.pop_back();
            }
        } else if (word == "face") {
            Face face;
            while (in >> word) {
                if (word == "tri") {
                    for (int i = 0; i < 9; ++i) {
                        // Nine values are stored even when the line runs out, so the corner list
                        // stays a multiple of 9. "tri 1 2 3" gives the corner (1, 2, 3) and two
                        // corners at the origin.
                        double v = 0;
                        in >> v;
                        face.corners.push_back(v);
                    }
                    continue;
                }
                // Any word but "tri" takes the next word as a material name; those other than
                // "front" and "back" set the face's own colour.
                std::string name;
                in >> name;
                auto found = model->materials.find(name);
                const Material* m = found == model->materials.end() ? nullptr : found->second.get();
                (word == "front" ? face.front : word == "back" ? face.back : face.own) = m;
            }
            open.back()->faces.push_back(std::move(face));
        }
    }
    return model;
}

// Opens a file, counts a collection, gives an instance's definition, copies a matrix or counts
// triangles, depending on the kind. Only opening a file uses the second argument.
HRESULT __stdcall Slot3(Node* self, void* a, void* b) {
    switch (self->kind) {
    case Kind::Application: {
        void** out = static_cast<void**>(b);
        if (!out) {
            return E_POINTER;
        }
        *out = nullptr;
        const wchar_t* wide = static_cast<const wchar_t*>(a);
        char path[MAX_PATH * 2] = "";
        // The length -1 converts the terminating null too. The call returns 0 when the result does
        // not fit, so a path that is too long ends here as E_INVALIDARG.
        if (!wide || !WideCharToMultiByte(CP_ACP, 0, wide, -1, path, sizeof path, nullptr, nullptr)) {
            return E_INVALIDARG;
        }
        std::shared_ptr<Model> model = ReadDescription(path);
        if (!model) {
            return E_FAIL;
        }
        *out = NewNode(Kind::Model, model);
        return S_OK;
    }
    case Kind::Collection: {
        LONG* count = static_cast<LONG*>(a);
        const Container* c = self->container;
        *count = (LONG)(self->collection == kSlotFaces    ? c->faces.size()
                        : self->collection == kSlotGroups ? c->groups.size()
                                                          : c->instances.size());
        return S_OK;
    }
    case Kind::Instance: {
        // The definition: the instance's contents, reached by querying it for its entities.
        Node* n = NewNode(Kind::Instance, self->model);
        // Points at the same placed part, so querying the definition for its entities reaches the
        // contents of this very instance.
        n->placed = self->placed;
        *static_cast<void**>(a) = n;
        return S_OK;
    }
    case Kind::Transform:
        memcpy(a, self->placed->matrix, sizeof self->placed->matrix);
        return S_OK;
    case Kind::Mesh:
        *static_cast<LONG*>(a) = (LONG)(self->face->corners.size() / 9);
        return S_OK;
    default:
        return E_NOTIMPL;
    }
}

// A part without a matrix gives S_FALSE and a null pointer. S_FALSE passes a SUCCEEDED test, so
// callers must look at the pointer or the exact code.
HRESULT Transform(Node* self, void** out) {
    *out = nullptr;
    if (!self->placed->hasMatrix) {
        return S_FALSE;
    }
    Node* n = NewNode(Kind::Transform, self->model);
    n->placed = self->placed;
    *out = n;
    return S_OK;
}

HRESULT __stdcall Slot4(Node* self, void* a, void* b) {
    if (self->kind == Kind::Collection) {
        // The index travels by value in the pointer-sized argument. It counts from 0, and one
        // outside the list gives E_INVALIDARG with a null item.
        const LONG index = (LONG)(INT_PTR)a;
        void** out = static_cast<void**>(b);
        *out = nullptr;
        const Container* c = self->container;
        Node* n = nullptr;
        if (self->collection == kSlotFaces && index >= 0 && index < (LONG)c->faces.size()) {
            n = NewNode(Kind::Face, self->model);
            n->face = &c->faces[(size_t)index];
        } else if (self->collection == kSlotGroups && index >= 0 && index < (LONG)c->groups.size()) {
            n = NewNode(Kind::Group, self->model);
            n->placed = &c->groups[(size_t)index];
        } else if (self->collection == kSlotInstances && index >= 0 && index < (LONG)c->instances.size()) {
            n = NewNode(Kind::Instance, self->model);
            n->placed = &c->instances[(size_t)index];
        }
        *out = n;
        return n ? S_OK : E_INVALIDARG;
    }
    if (self->kind == Kind::Instance) {
        return Transform(self, static_cast<void**>(a));
    }
    return E_NOTIMPL;
}

// Shared by the slots for faces, groups and instances. The collection copies nothing: it remembers
// the container and which of its three lists to use.
HRESULT Collection(Node* self, int which, void** out) {
    if (self->kind != Kind::Entities) {
        return E_NOTIMPL;
    }
    Node* n = NewNode(Kind::Collection, self->model);
    n->container = self->container;
    n->collection = which;
    *out = n;
    return S_OK;
}

HRESULT __stdcall Slot5(Node* self, void* a) {
    if (self->kind == Kind::Group) {
        return Transform(self, static_cast<void**>(a));
    }
    return Collection(self, kSlotFaces, static_cast<void**>(a));
}

HRESULT GiveMaterial(Node* self, const Material* m, void** out) {
    *out = nullptr;
    if (!m) {
        return S_FALSE;
    }
    Node* n = NewNode(Kind::Material, self->model);
    n->material = m;
    *out = n;
    return S_OK;
}

HRESULT __stdcall Slot6(Node* self, void* a, void* b, void* c) {
    switch (self->kind) {
    case Kind::Element:
        return GiveMaterial(self, self->material, static_cast<void**>(a));
    case Kind::Material:
        memcpy(a, self->material->rgb, 3);
        return S_OK;
    case Kind::Mesh: {
        const LONG triangle = (LONG)(INT_PTR)a;
        const LONG corner = (LONG)(INT_PTR)b;
        const size_t triangles = self->face->corners.size() / 9;
        // Triangles and corners count from 1 here, unlike collection items.
        if (triangle < 1 || (size_t)triangle > triangles || corner < 1 || corner > 3) {
            return E_INVALIDARG;
        }
        // Triangle 2, corner 3 starts at 1 * 9 + 2 * 3 = 15, so the doubles 15 to 17 are copied.
        memcpy(c, &self->face->corners[(size_t)(triangle - 1) * 9 + (size_t)(corner - 1) * 3], 3 * sizeof(double));
        return S_OK;
    }
    default:
        return E_NOTIMPL;
    }
}

HRESULT __stdcall Slot8(Node* self, void* a) {
    if (self->kind != Kind::Material) {
        return E_NOTIMPL;
    }
    *static_cast<double*>(a) = self->material->opacity;
    return S_OK;
}

HRESULT __stdcall Slot9(Node* self, void* a) {
    if (self->kind != Kind::Material) {
        return E_NOTIMPL;
    }
    *static_cast<BOOL*>(a) = self->material->hasAlpha ? TRUE : FALSE;
    return S_OK;
}

// A face answers its mesh through the third argument and ignores the first two; an entity
// container answers its groups through the first.
HRESULT __stdcall Slot11(Node* self, void* a, void* b, void* c) {
    (void)a;
    (void)b;
    if (self->kind == Kind::Face) {
        Node* n = NewNode(Kind::Mesh, self->model);
        n->face = self->face;
        *static_cast<void**>(c) = n;
        return S_OK;
    }
    return Collection(self, kSlotGroups, static_cast<void**>(a));
}

HRESULT __stdcall Slot12(Node* self, void* a) {
    return self->kind == Kind::Face ? GiveMaterial(self, self->face->back, static_cast<void**>(a)) : E_NOTIMPL;
}

HRESULT __stdcall Slot13(Node* self, void* a) {
    return self->kind == Kind::Face ? GiveMaterial(self, self->face->front, static_cast<void**>(a)) : E_NOTIMPL;
}

HRESULT __stdcall Slot15(Node* self, void* a) {
    return Collection(self, kSlotInstances, static_cast<void**>(a));
}

HRESULT __stdcall NotImplemented(Node*) {
    return E_NOTIMPL;
}

template <typename F> void* Entry(F f) {
    return reinterpret_cast<void*>(f);
}

// The position in this table is the slot number, so the order must match the constants in the
// slots header and unused positions must stay filled.
void* const kVtable[kReaderSlots] = {
    Entry(Query), Entry(AddRef), Entry(Release), Entry(Slot3),  Entry(Slot4),          Entry(Slot5),
    Entry(Slot6), Entry(NotImplemented), Entry(Slot8), Entry(Slot9), Entry(NotImplemented), Entry(Slot11),
    Entry(Slot12), Entry(Slot13), Entry(NotImplemented), Entry(Slot15),
};

} // namespace

// The starting point: the application node has no model yet. Opening a file through slot 3 makes
// the first node that holds one.
extern "C" __declspec(dllexport) HRESULT __stdcall GetSketchUpSkpApplication(void** application) {
    if (!application) {
        return E_POINTER;
    }
    *application = NewNode(Kind::Application, nullptr);
    return S_OK;
}
