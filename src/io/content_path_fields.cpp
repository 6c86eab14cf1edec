// The path fields of pictures and custom plants, one walk for design files and exchange files.
#include "io/content_path_fields.h"

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/kind_records.h"
#include "core/records/library_attach.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/content_paths.h"
#include "io/object_records.h"
#include "io/record_transfer.h"

namespace {

// A path the rule refuses, or one longer than `maxLength` the format passes over, reads as none.
char* ReadContentPath(const Transfer& t, int32_t maxLength, const char* tag) {
    char* path = t.format->readText(maxLength, tag, t.format->skipsTooLongPaths);
    if (path && !IsAcceptedContentPath(path)) {
        FreeRecord(path);
        return nullptr;
    }
    return path;
}

// The object draws with a custom texture of its own: it takes the next custom-texture id.
void TakeOwnTexture(const Transfer& t, PlanObject* obj) {
    if (t.format->ownTextureOnObjectMaterials) {
        TakeCustomTextureId(obj);
        return;
    }
    const int32_t id = TakeFreeCustomTextureId();
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Material = id;
        p->Material2 = id;
    }
}

// The stored text is the whole path the plant had; only the name after its folder counts
// against the limit, so that a long library folder does not cost a plant its picture.
void ReadCustomPlantInLibrary(const Transfer& t, PlanObject* plant) {
    char* name = t.format->readText(kMaxContentPath, "CustomPlant.Name", t.format->skipsTooLongPaths);
    const char* root = LibraryRootFolder();
    if (!root || StreamDamaged()) {
        FreeRecord(name);
        return;
    }
    FreeRecord(plant->KindData);
    plant->KindData = nullptr;
    if (name) {
        char stripped[kMaxContentPath + 1];
        StripCustomPlantsFolder(name, stripped, sizeof stripped);
        // A name that would leave the custom plants folder is not followed.
        if (stripped[0] && strlen(stripped) <= (size_t)kMaxCustomPlantName && IsNameInsideFolder(stripped)) {
            size_t size = strlen(root) + strlen(stripped) + 32;
            char* path = static_cast<char*>(AllocRecord(size, "CustomPlant.Path"));
            if (path) {
                snprintf(path, size, "%s\\Textures\\CustomPlants\\%s", root, stripped);
            }
            plant->KindData = path;
        }
    }
    FreeRecord(name);
    TakeOwnTexture(t, plant);
}

} // namespace

void WriteContentPath(const Transfer& t, const char* path) {
    t.format->writeText(path);
}

void ReadPicturePath(const Transfer& t, PlanObject* picture) {
    char* path = ReadContentPath(t, t.format->maxPicturePath, "Picture.Path");
    if (!path || StreamDamaged()) {
        FreeRecord(path);
        return;
    }
    FreeRecord(picture->OwnedRecord);
    picture->OwnedRecord = path;
    TakeOwnTexture(t, picture);
}

void ReadCustomPlantPath(const Transfer& t, PlanObject* plant) {
    if (t.format->customPlantPathsInLibrary) {
        ReadCustomPlantInLibrary(t, plant);
        return;
    }
    char* path = ReadContentPath(t, kMaxContentPath, "CustomPlant.Path");
    if (StreamDamaged()) {
        FreeRecord(path);
        return;
    }
    FreeRecord(plant->KindData);
    plant->KindData = path;
    TakeOwnTexture(t, plant);
}
