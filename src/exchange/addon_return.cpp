// Reading back the exchange file an add-on wrote when it closed with its changes: the objects it
// added, replaced or removed, in groups or on named floors, and the private data it keeps with
// the design.
#include "exchange/addon_return.h"

#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_ids.h"
#include "io/object_records.h"

namespace {

// Add-ons whose groups are not marked as theirs: the object workshop and the add-on that reshapes
// one selected object.
constexpr int32_t kWorkshopAddonId = 103;
constexpr int32_t kSingleObjectAddonId = 133;
constexpr int32_t kLongestLayerName = 255;
// Files of this version and later keep palette references as references.
constexpr int32_t kPaletteReferencesVersion = 10000;

// The kinds whose first member a group regenerates once all its members are back: the members of
// these objects are built from their first one.
bool RegeneratedFromFirstMember(int16_t kind) {
    return kind == 68 || kind == 69 || kind == 71 || kind == 72 || (kind >= 79 && kind <= 82) || kind == 88 ||
           kind == 98 || kind == 110 || (kind >= 117 && kind <= 123) || (kind >= 146 && kind <= 152) ||
           (kind >= 229 && kind <= 247);
}

void ShowUnrecognizedFile() {
    ShowMessageBox(nullptr,
                   GetLocalizedString("The Zapkit Exchange file has been damaged, or was created by a Zapkit which "
                                      "was intended for use by a more recent version of Quarn Domivo."),
                   GetLocalizedString("File Error - Unrecognized Format"), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// What one read keeps between records.
struct ReturnRead {
    int32_t version;
    int32_t writer;
    Layer* target;               // the floor the next objects go to
    PlanObject* last;            // the object read last
    PlanObject* group;           // the group being filled, or null
    PlanObject* replaced;        // taken out by 309 or 310 until the next object arrives
    Layer* replacedLayer;        // the floor it was taken from
};

void CloseGroup(ReturnRead* r, bool regenerateFirst) {
    PlanObject* group = r->group;
    r->group = nullptr;
    if (!group) {
        return;
    }
    UpdateObjectBounds(group, 0, 1);
    if (!group->FirstChild) {
        // Nothing came back into it.
        if (r->last == group) {
            r->last = nullptr;
        }
        UnlinkPlanObject(group);
        FreePlanObject(group);
        return;
    }
    if (regenerateFirst && RegeneratedFromFirstMember(group->FirstChild->Kind)) {
        RegenerateByKind(group->FirstChild);
    }
}

// Only a group can be filled; any other object read last leaves the members on the floor.
PlanObject* GroupToOpen(const ReturnRead* r) {
    return r->last && r->last->Kind == ObjectKind::Group ? r->last : nullptr;
}

void TakeMember(ReturnRead* r, PlanObject* obj) {
    PlanObject* group = r->group;
    UnlinkPlanObject(obj);
    obj->Parent = group;
    obj->Layer = group->Layer;
    AppendObjectToList(&group->FirstChild, obj);
    if (group->Subkind == kSubkindImportedMesh) {
        obj->Reflective = 1;
        obj->IntParams[1] = 0;
        obj->LineWidth = -1.0f;
    }
}

// A replaced object whose replacement did not arrive (a record the design cannot take, or a
// damaged file) goes back to its floor rather than vanish with it.
void PutReplacedBack(ReturnRead* r) {
    if (r->replaced && r->replacedLayer) {
        AddObjectToLayer(r->replaced, r->replacedLayer);
    } else {
        FreePlanObject(r->replaced);
    }
    r->replaced = nullptr;
    r->replacedLayer = nullptr;
}

void ReadObjectRecord(ReturnRead* r) {
    PlanObject* obj = ReadExchangeObject(r->target, r->group == nullptr);
    if (StreamDamaged() || !obj) {
        PutReplacedBack(r);
        return;
    }
    GiveFreshIdWhenTaken(obj);
    if (r->group) {
        TakeMember(r, obj);
    }
    UpdateTextureProjection(obj);
    r->last = obj;
    if (r->replaced) {
        // The returned object takes the place of the one the add-on replaced.
        if (r->version < kPaletteReferencesVersion) {
            RestorePaletteRefs(r->replaced, obj);
        }
        FreePlanObject(r->replaced);
        r->replaced = nullptr;
        r->replacedLayer = nullptr;
    }
}

// 308: the floor of that name receives the following objects (the current floor when none has it).
void SelectNamedLayer(ReturnRead* r) {
    const int32_t length = ReadInt32();
    if (StreamDamaged() || length < 0 || length > kLongestLayerName || length > StreamBytesLeft()) {
        MarkStreamDamaged();
        return;
    }
    char name[kLongestLayerName + 1] = "";
    if (length > 0 && !StreamRead(name, length)) {
        return;
    }
    Layer* layer = FindLayerByName(name);
    r->target = layer ? layer : g_App.currentDocument->activeLayer;
}

// 309 and 310: the top-level object of that id is taken out of its floor, to be replaced by the
// next object record; the floor it was on is returned (null when no object has the id).
Layer* TakeObjectById(ReturnRead* r) {
    const uint32_t serial = (uint32_t)ReadInt32();
    if (StreamDamaged()) {
        return nullptr;
    }
    for (Layer* layer = g_App.currentDocument->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Serial == serial) {
                if (r->replaced) {
                    FreePlanObject(r->replaced);
                }
                UnlinkPlanObject(obj);
                r->replaced = obj;
                r->replacedLayer = layer;
                return layer;
            }
        }
    }
    return nullptr;
}

void OpenCabinetGroup(ReturnRead* r) {
    r->group = GroupToOpen(r);
    CabinetHeader* header = ReadCabinetHeader();
    if (StreamDamaged() || !r->group) {
        FreeRecord(header);
        return;
    }
    if (header) {
        FreeKindRecord(r->group);
        r->group->KindData = header;
        r->group->Elevation = header->Elevation;
    }
    r->group->Subkind = kSubkindCabinetGroup;
}

void ReadObjectRecords(ReturnRead* r) {
    Layer* current = g_App.currentDocument->activeLayer;
    r->target = current;
    for (;;) {
        const int16_t tag = ReadInt16();
        if (StreamDamaged() || tag == kExchangeEndTag) {
            return;
        }
        switch (tag) {
        case kExchangeObjectTag:
            ReadObjectRecord(r);
            break;
        case kExchangeGroupBeginTag:
            r->group = GroupToOpen(r);
            if (r->group && r->writer != kWorkshopAddonId && r->writer != kSingleObjectAddonId &&
                r->group->Subkind != 0 && r->group->Subkind != kSubkindImportedMesh &&
                r->group->GroupCode == 0) {
                // The design remembers which add-on made the group.
                r->group->GroupCode = r->writer;
            }
            break;
        case kExchangeGroupEndTag:
            CloseGroup(r, true);
            break;
        case kExchangeCabinetGroupBeginTag:
            OpenCabinetGroup(r);
            break;
        case kExchangeCabinetGroupEndTag:
            CloseGroup(r, false);
            break;
        case kExchangeSelectLayerTag:
            SelectNamedLayer(r);
            break;
        case kExchangeReplaceOnLayerTag: {
            Layer* layer = TakeObjectById(r);
            r->target = layer ? layer : current;
            break;
        }
        case kExchangeReplaceTag:
            TakeObjectById(r);
            r->target = current;
            break;
        default:
            // No other record may stand among the objects of a returned file.
            MarkStreamDamaged();
            return;
        }
        if (StreamDamaged()) {
            return;
        }
    }
}

// The add-on's private blocks after the end tag, each kept with the design under the add-on's id,
// until tag 601.
void ReadAddonBlocks(int32_t writer) {
    for (;;) {
        const int16_t tag = ReadInt16();
        if (StreamDamaged() || tag != kExchangeAddonBlockTag) {
            return;
        }
        const int32_t size = ReadInt32();
        if (StreamDamaged()) {
            return;
        }
        if (size <= 0) {
            continue;
        }
        if (size > StreamBytesLeft()) {
            MarkStreamDamaged();
            return;
        }
        void* bytes = AllocRecord((size_t)size, "AddonBlockBytes");
        if (!bytes) {
            StreamSkip(size);
            continue;
        }
        if (!StreamRead(bytes, size)) {
            FreeRecord(bytes);
            return;
        }
        SetAddonDataBlock(bytes, size, writer);
    }
}

} // namespace

bool LoadAddonReturnFile(const char* path) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !PlanViewWindow()) {
        return false;
    }
    FileReadScope read(path);
    if (!read.Opened()) {
        return false;
    }
    ReturnRead r = {};
    r.writer = ReadExchangeHeader();
    r.version = g_Stream.ReadVersion;
    if (StreamDamaged() || !IsExchangeVersion(r.version)) {
        read.Close();
        ShowUnrecognizedFile();
        return false;
    }
    g_App.singleObjectRead = r.writer == kSingleObjectAddonId ? 1 : 0;
    ReadObjectRecords(&r);
    if (r.group && !StreamDamaged()) {
        CloseGroup(&r, false);
    }
    if (!StreamDamaged()) {
        ReadAddonBlocks(r.writer);
    }
    // An object the add-on took out and did not send back stays out of the design, unless the file
    // broke off before its replacement could come.
    const bool damaged = StreamDamaged();
    if (damaged) {
        PutReplacedBack(&r);
    }
    FreePlanObject(r.replaced);
    read.Close();
    if (damaged) {
        // What was merged before the damage stays in the design.
        ShowUnrecognizedFile();
        return false;
    }
    RenumberObjectIds();
    RedrawDesignViews();
    Rebuild3DScene();
    return true;
}
