// Symbol prototypes: the two libraries read at start-up, one symbol file read into a prototype,
// and the placement of a prototype's parts around the origin.
#include "io/symbol_files.h"

#include <windows.h>

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/settings_images.h"
#include "io/stream_modes.h"
#include "io/symbol_codes.h"
#include "io/symbol_links.h"

namespace {

// Nothing of a prototype may point into the design that was open while it was read: that design
// can close while the prototype lives on.
void DetachFromDesign(PlanObject* part) {
    SetLayerOfTree(part, nullptr);
}

// Reads one part. Parts join the prototype (taking its code as their Kind); a group record is
// returned unlinked, for its bracket only.
PlanObject* ReadSymbolPart(Layer* layer, PlanObject* prototype) {
    PlanObject* part = ReadPlanObject(layer, false);
    if (!part) {
        return nullptr;
    }
    if (part->Kind != ObjectKind::Group) {
        LinkObjectToParent(part, prototype);
    }
    UpdateObjectBoundsAll(part);
    SetObjectSelected(part, kSelectObjects, 0);
    if (part->Kind != ObjectKind::Group) {
        UpdateTextureProjection(part);
        AssignRowLengths(part);
    }
    return part;
}

// The records of a symbol file up to tag 400 or its end. Group records bracket parts that still
// belong to the prototype; the groups themselves are freed when the file is read.
void ReadSymbolRecords(PlanObject* prototype, Layer* layer) {
    PlanObject* last = nullptr;
    PlanObject* openGroup = nullptr;
    PlanObject* groups = nullptr;
    while (!StreamDamaged() && StreamBytesLeft() > 0) {
        const int16_t tag = ReadInt16Value();
        if (StreamDamaged() || tag == kFloorsEndTag) {
            break;
        }
        switch (tag) {
        case kFloorTag:
            SkipFloorRecord();
            break;
        case kObjectTag:
            if (PlanObject* part = ReadSymbolPart(layer, prototype)) {
                if (part->Kind == ObjectKind::Group) {
                    AppendObjectToList(&groups, part);
                }
                last = part;
            }
            break;
        case kGroupBeginTag:
            openGroup = last;
            break;
        case kGroupEndTag:
            if (openGroup) {
                CloseGroup(openGroup, true);
            }
            openGroup = nullptr;
            break;
        default:
            // Any other tag stands alone: the next two bytes are the next tag.
            break;
        }
    }
    FreePlanObjectList(&groups);
    for (PlanObject* part = prototype->FirstChild; part; part = part->Next) {
        DetachFromDesign(part);
    }
}

struct SymbolFileRead {
    PlanObject* prototype;
    Layer* layer;
};

void ReadSymbolBody(void* context) {
    auto* read = static_cast<SymbolFileRead*>(context);
    ReadSymbolRecords(read->prototype, read->layer);
}

void LoadLibrary(PlanObject** list, const char* folder, bool threeD) {
    FreePlanObjectList(list);
    const char* root = LibraryRootFolder();
    if (!root) {
        return;
    }
    PlanObject* last = nullptr;
    for (int i = 0; i < kSymbolFileCount; ++i) {
        const SymbolFiles& entry = kSymbolFiles[i];
        char path[MAX_PATH];
        const int n =
            snprintf(path, sizeof path, "%s%s%s", root, folder, threeD ? entry.file3D : entry.file2D);
        auto* prototype = AllocRecordOf<PlanObject>("PlanObject");
        if (!prototype) {
            return;
        }
        prototype->Kind = entry.code;
        if (n > 0 && n < (int)sizeof path) {
            LoadSymbolFile(path, prototype);
        }
        prototype->Prev = last;
        if (last) {
            last->Next = prototype;
        } else {
            *list = prototype;
        }
        last = prototype;
    }
}

} // namespace

void LoadSymbols2D() {
    LoadLibrary(&g_App.symbolPrototypes2D, "\\OBJECTS\\SYMBOL2D\\", false);
}

void LoadSymbols3D() {
    LoadLibrary(&g_App.symbolPrototypes3D, "\\OBJECTS\\SYMBOL3D\\", true);
}

void LoadSymbolPrototypes() {
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    const int32_t nextObject = settings ? settings->NextObjectId : 0;
    const int32_t nextPoint = settings ? settings->NextPointId : 0;
    {
        ModeScope symbols(&g_Modes.SymbolLoadingMode);
        LoadSymbols2D();
        LoadSymbols3D();
    }
    // Reading the parts took numbers from the design's counters; the prototypes keep none of them.
    if (settings) {
        settings->NextObjectId = nextObject;
        settings->NextPointId = nextPoint;
    }
}

bool LoadSymbolFile(const char* path, PlanObject* prototype) {
    Document* doc = g_App.currentDocument;
    if (!doc || !PlanViewWindow() || !prototype || !path) {
        return false;
    }
    ModeScope noInsert(&g_Modes.InsertMode, false);
    SymbolFileRead read = {prototype, doc->activeLayer};
    if (ReadFileBody(path,
                     "A symbol file has been damaged, or was created by a more recent version of Quarn Domivo.",
                     ReadSymbolBody, &read) != FileBodyRead::Read) {
        return false;
    }
    CentreSymbolPrototype(prototype, false);
    return true;
}

void CentreSymbolPrototype(PlanObject* prototype, bool componentParts) {
    if (!prototype) {
        return;
    }
    PlanObject* parts = componentParts ? prototype->ComponentParts : prototype->FirstChild;
    if (!parts) {
        return;
    }
    float box[6];
    SetEmptyExtentBox(box);
    for (PlanObject* part = parts; part; part = part->Next) {
        ExtendExtentsByObject(part, 0, box, 0);
    }
    const float minX = box[1], minY = box[2], maxX = box[4], maxY = box[5];
    const SymbolFiles* entry = FindSymbolFiles(prototype->Kind);
    const bool centred = (entry && entry->centred) || prototype->Kind == ObjectKind::Edging;
    TransformRecord move = {};
    move.delta[0] = -(minX + maxX) / 2.0f;
    move.delta[2] = centred ? -(minY + maxY) / 2.0f : -minY;
    // The parts were all selected when they were read, so every point of theirs moves.
    for (PlanObject* part = parts; part; part = part->Next) {
        TranslateObjectTree(part, &move);
        for (PlanObject* member = part->FirstChild; member; member = member->Next) {
            TranslateObjectTree(member, &move);
        }
    }
}

PlanObject* FindSymbolPrototype(PlanObject* list, int code) {
    for (PlanObject* prototype = list; prototype; prototype = prototype->Next) {
        if (prototype->Kind == code) {
            return prototype;
        }
    }
    return nullptr;
}

void FreeSymbolPrototypes() {
    FreePlanObjectList(&g_App.symbolPrototypes2D);
    FreePlanObjectList(&g_App.symbolPrototypes3D);
}
