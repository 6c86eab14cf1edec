// The exchange file as the estimator reads it. It differs from the design program's reader: the
// sun and terrain blocks are skipped, objects are not selected, and what the file holds beyond the
// floors is the estimator's own block.
#include "estimator/exchange_reading.h"

#include <windows.h>

#include <cstring>

#include "building/rooms/room_set_files.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "estimator/cost_list_block.h"
#include "estimator/design_store.h"
#include "estimator/hand_over.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/exchange_objects.h"
#include "io/exchange_settings.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "io/palette_files.h"
#include "io/saved_view_records.h"

namespace {

constexpr int32_t kViewsAndPalettesVersion = 10000;
constexpr int32_t kSunAndTerrainVersion = 14200;
constexpr int32_t kSunBlockBytes = 234;

// The terrain grid the design program sends is not needed for an estimate.
bool SkipTerrainGrid() {
    StreamSkip(3 * 4 + 2 + 4 * 4);
    const int32_t columns = ReadInt32();
    const int32_t rows = ReadInt32();
    if (columns > 0 && rows > 0) {
        const int64_t bytes = (int64_t)(columns + 1) * (rows + 1) * 4;
        if (bytes > StreamBytesLeft()) {
            MarkStreamDamaged();
            return false;
        }
        StreamSkip((int32_t)bytes);
    }
    return !StreamDamaged();
}

// The view a special layer is seen from sets the settings' view plane; the last layer read decides.
int16_t ViewPlaneOfLayer(const char* name) {
    if (!strcmp(name, "X_FRONT") || !strcmp(name, "X_BACK")) {
        return 1;
    }
    if (!strcmp(name, "X_LEFT") || !strcmp(name, "X_RIGHT")) {
        return 3;
    }
    return 2;
}

Layer* ReadLayerRecord(Document* doc) {
    char* name = ReadExchangeText(kMaxExchangeText, "LayerName");
    const uint8_t visible = ReadExchangeByte();
    const uint8_t active = ReadExchangeByte();
    const float height = ReadExchangeFloat();
    if (StreamDamaged()) {
        FreeRecord(name);
        return nullptr;
    }
    Layer* layer = CreateLayer("Untitled", 1, 1, nullptr);
    if (layer) {
        const char* stored = name ? name : "";
        if (!strcmp(stored, "X_TOP")) {
            stored = "X_TOP_FIRST_FLOOR";
        }
        strncpy(layer->Name, stored, sizeof layer->Name - 1);
        layer->Visible = visible;
        layer->Active = active;
        layer->Height = height;
        AppendFloor(layer);
        layer->Visible = 1;
        doc->settings->ViewPlane = ViewPlaneOfLayer(layer->Name);
    }
    FreeRecord(name);
    return layer;
}

// One object record read as the design program reads it, but nothing regenerated or selected:
// the estimate measures the objects exactly as the design program handed them over. A plant
// takes its description by the id of its first point, or, for a custom plant of a later file,
// from the description carried with it.
PlanObject* CreateImportedObject(Layer* layer, bool link) {
    PlanObject* obj = CreateObjectToRead(nullptr, layer);
    if (!obj) {
        return nullptr;
    }
    ReadExchangeHeaderAndPoints(obj, layer);
    if (StreamDamaged()) {
        FreePlanObject(obj);
        return nullptr;
    }
    const bool plant = obj->Kind == ObjectKind::Plant;
    const bool customPlant = plant && obj->Subkind == kSubkindCustomPlant && g_Stream.ReadVersion != 5000;
    if (plant && !customPlant && obj->FirstPoint) {
        obj->PlantInfo = CreatePlantInfoById(obj->FirstPoint->Material);
    }
    if (link) {
        AddObjectToLayer(obj, layer);
    }
    UpdateObjectBoundsAll(obj);
    ReadExchangeKindData(obj, layer);
    if (StreamDamaged()) {
        FreePlanObject(obj);
        return nullptr;
    }
    if (customPlant && obj->KindData) {
        obj->PlantInfo = CreatePlantInfoFromFile(static_cast<const char*>(obj->KindData));
    }
    return obj;
}

void CloseGroup(PlanObject** group) {
    if (*group) {
        UpdateObjectBounds(*group, 0, 0);
        *group = nullptr;
    }
}

// The layer and object records up to the end tag 500 (or the end of the data).
void ReadFloorRecords(Document* doc) {
    Layer* layer = nullptr;
    PlanObject* last = nullptr;
    PlanObject* group = nullptr;
    for (;;) {
        const int16_t tag = ReadInt16();
        if (StreamDamaged() || tag == kExchangeEndTag) {
            return;
        }
        switch (tag) {
        case kExchangeLayerTag:
            layer = ReadLayerRecord(doc);
            group = nullptr;
            if (!layer) {
                return;
            }
            break;
        case kExchangeObjectTag: {
            if (!layer) {
                MarkStreamDamaged();
                return;
            }
            PlanObject* obj = CreateImportedObject(layer, group == nullptr);
            if (!obj) {
                if (StreamDamaged()) {
                    return;
                }
                break;
            }
            if (group) {
                AppendObjectToList(&group->FirstChild, obj);
                obj->Parent = group;
                obj->Layer = group->Layer;
            }
            last = obj;
            break;
        }
        case kExchangeGroupBeginTag:
            group = last && last->Kind == ObjectKind::Group ? last : nullptr;
            break;
        case kExchangeCabinetGroupBeginTag: {
            // The designer's record of the cabinet becomes the group's own; the estimate reads
            // the cabinet's type and sizes from it.
            group = last && last->Kind == ObjectKind::Group ? last : nullptr;
            CabinetHeader* header = ReadCabinetHeader();
            if (StreamDamaged()) {
                FreeRecord(header);
                return;
            }
            if (group && header) {
                FreeKindRecord(group);
                group->KindData = header;
                group->Subkind = kSubkindCabinetGroup;
                group->Elevation = header->Elevation;
            } else {
                FreeRecord(header);
                if (group) {
                    group->Subkind = kSubkindCabinetGroup;
                }
            }
            break;
        }
        case kExchangeGroupEndTag:
        case kExchangeCabinetGroupEndTag:
            CloseGroup(&group);
            break;
        case kExchangeRoomSetTag:
            // The floor's rooms, perimeters and wall-side finishes, after its objects. A record
            // before any floor has none to belong to.
            if (!layer) {
                MarkStreamDamaged();
                return;
            }
            if (!ReadExchangeRoomSet(layer)) {
                return;
            }
            break;
        default:
            break;
        }
    }
}

// The file's message for a version we do not know and for damage alike.
void ShowDamagedFile() {
    ShowMessageBox(nullptr,
                   "The Plug-In Exchange file has been damaged, or was created by a more recent version of Quarn "
                   "Domivo.",
                   "File Error - Unrecognized Format", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
}

// The session id, the version and the program folder of the file's header.
bool ReadHeader() {
    const int32_t session = ReadInt32();
    if (StreamDamaged()) {
        return false;
    }
    RegisterHubMessages(session);
    g_HandOver.version = ReadInt32();
    g_HandOver.headerValue = ReadInt16();
    g_HandOver.headerRead = !StreamDamaged();
    g_Stream.ReadVersion = g_HandOver.version;
    char* program = ReadExchangeText(kMaxExchangeText, "ProgramFolder");
    if (program) {
        strncpy(g_HandOver.programFolder, program, sizeof g_HandOver.programFolder - 1);
        FreeRecord(program);
    }
    FreeRecord(ReadExchangeText(kMaxExchangeText, "TextureFolder"));
    return !StreamDamaged();
}

void FreeAllLayers(Document* doc) {
    while (doc->firstLayer) {
        FreeLayer(doc->firstLayer);
    }
    doc->firstLayer = nullptr;
    doc->activeLayer = nullptr;
    doc->viewLayer = nullptr;
}

} // namespace

bool LoadPluginExchangeFile(Document* doc, const char* path) {
    if (!doc || !doc->settings) {
        return false;
    }
    DocumentScope scope(doc);
    FileReadScope read(path);
    if (!read.Opened()) {
        return false;
    }
    if (!ReadHeader()) {
        return false;
    }
    if (!IsExchangeVersion(g_HandOver.version)) {
        read.Close();
        ShowDamagedFile();
        return false;
    }
    ExchangeFileVersion = g_HandOver.version;
    ReadExchangeSettings(doc->settings);
    if (g_HandOver.version >= kViewsAndPalettesVersion) {
        ReadExchangeSavedViews();
        ReadExchangePalettes();
    }
    if (g_HandOver.version >= kSunAndTerrainVersion) {
        StreamSkip(kSunBlockBytes);
        SkipTerrainGrid();
    }
    FreeAllLayers(doc);
    ReadFloorRecords(doc);
    // A count or length that runs past the data is damage: what follows cannot be found.
    const bool damaged = StreamDamaged();
    if (!damaged) {
        ReadExchangeCostList();
    }
    read.Close();
    if (damaged) {
        ShowDamagedFile();
        return false;
    }

    Layer* floors[3] = {FindLayerByName("First Floor"), FindLayerByName("Second Floor"),
                        FindLayerByName("Third Floor")};
    if (!floors[0] || !floors[1] || !floors[2]) {
        return false;
    }
    doc->activeLayer = nullptr;
    for (Layer* floor : floors) {
        if (floor->Visible && floor->Active) {
            doc->activeLayer = floor;
            break;
        }
    }
    return true;
}
