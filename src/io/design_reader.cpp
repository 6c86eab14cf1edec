// The readers of the design-file sections: the settings block, the floors with their objects,
// groups and room sets, the add-on data blocks and the elevation layer.
#include <windows.h>

#include <cstring>

#include "core/app_state.h"
#include "core/cabinet_record.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/kind_records.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/needs_exchange.h"
#include "core/needs_rooms.h"
#include "core/needs_walls.h"
#include "core/object_bounds.h"
#include "core/object_kinds.h"
#include "core/plan_object.h"
#include "core/point_rows.h"
#include "core/view_projection.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/cabinet_records.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/stream_modes.h"

namespace {

// The name an old file gave the first floor's top view.
constexpr char kOldTopViewName[] = "X_TOP";

bool SectionEnded() {
    return StreamDamaged() || StreamBytesLeft() <= 0;
}

// Symbol groups whose first member is drawn centred on the group: the member is regenerated once
// the group's bounds are known.
bool IsCentredSymbolCode(int16_t kind) {
    switch (kind) {
    case 68: case 69: case 71: case 72: case 88: case 98: case 110:
        return true;
    default:
        return (kind >= 79 && kind <= 82) || (kind >= 117 && kind <= 123) || (kind >= 146 && kind <= 152) ||
               (kind >= 229 && kind <= 247);
    }
}

void CloseGroup(PlanObject* group, bool centreSymbols) {
    UpdateObjectBounds(group, 0, 1);
    if (centreSymbols && group->FirstChild && IsCentredSymbolCode(group->FirstChild->Kind)) {
        RegenerateByKind(group->FirstChild);
    }
}

// Makes a detached object the last member of an open group.
void JoinGroup(PlanObject* obj, PlanObject* group) {
    obj->Prev = obj->Next = nullptr;
    obj->Parent = group;
    AppendObjectToList(&group->FirstChild, obj);
    SetLayerOfTree(obj, group->Layer);
}

// Only a group opens a member list in a floors section; brackets after anything else would hang
// plain objects under a wall or a roof, whose members are their doors and skylights.
PlanObject* GroupToOpen(PlanObject* last) {
    if (!last || last->Kind != ObjectKind::Group) {
        MarkStreamDamaged();
        return nullptr;
    }
    return last;
}

Layer* TargetLayer(Layer* floor) {
    Document* doc = g_App.currentDocument;
    if (!g_Modes.InsertMode) {
        return floor;
    }
    if (!doc) {
        return nullptr;
    }
    return g_Modes.TopographyMode ? doc->topoLayer : doc->activeLayer;
}

} // namespace

FloorViewOrientation OrientationOfFloorName(const char* name) {
    struct Entry {
        const char* name;
        FloorViewOrientation orientation;
    };
    static const Entry kEntries[] = {
        {kFrontViewName, {0.0f, 0.0f, 1}},
        {kBackViewName, {0.0f, 180.0f, 1}},
        {kLeftViewName, {0.0f, 270.0f, 3}},
        {kRightViewName, {0.0f, 90.0f, 3}},
    };
    for (const Entry& entry : kEntries) {
        if (name && strcmp(name, entry.name) == 0) {
            return entry.orientation;
        }
    }
    // The top views and every other floor are seen from above.
    return {90.0f, 0.0f, 2};
}

void SetViewOrientation(const FloorViewOrientation& orientation) {
    ViewProjection& view = g_ViewProjection;
    view.Pitch = orientation.pitch;
    view.Yaw = orientation.yaw;
    if (DesignSettings* settings = CurrentDesignSettings()) {
        settings->ViewPlane = orientation.viewPlane;
    }
    SetupViewRotation(view.Pitch, view.Yaw, &view.CosPitch, &view.SinPitch, &view.CosYaw, &view.SinYaw,
                      view.Perspective != 0);
}

DesignSettings* ReadDesignSettingsBlock() {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CreateDesignSettings();
    const int32_t length = ReadInt32Value();
    if (StreamDamaged() || length < 0 || length > StreamBytesLeft()) {
        FreeRecord(settings);
        MarkStreamDamaged();
        return nullptr;
    }
    if (!settings || !doc) {
        FreeRecord(settings);
        StreamSkip(length);
        return nullptr;
    }
    // A block longer than the record is read up to the record's end; the rest is passed over.
    const int32_t kept = length < kSettingsBlockSize ? length : kSettingsBlockSize;
    StreamRead(settings, kept);
    StreamSkip(length - kept);
    if (StreamDamaged()) {
        FreeRecord(settings);
        return nullptr;
    }
    FreeRecord(doc->settings);
    doc->settings = settings;
    // Texture names are registered in the design that now owns the settings.
    ResetSettingsAfterRead(settings);
    return settings;
}

void SkipDesignSettingsBlock() {
    const int32_t length = ReadInt32Value();
    if (length < 0) {
        MarkStreamDamaged();
        return;
    }
    StreamSkip(length);
}

Layer* ReadFloorRecord() {
    Layer* layer = CreateLayer("Untitled", 1, 1, nullptr);
    if (!layer) {
        SkipFloorRecord();
        MarkStreamDamaged();
        return nullptr;
    }
    StreamRead(layer->Name, kFloorNameSize);
    layer->Name[kFloorNameSize - 1] = '\0';
    StreamReadUInt8(&layer->Visible);
    StreamReadUInt8(&layer->Active);
    StreamReadFloat(&layer->Height);
    if (StreamDamaged()) {
        FreeLayer(layer);
        return nullptr;
    }
    if (strcmp(layer->Name, kOldTopViewName) == 0) {
        lstrcpynA(layer->Name, kTopFirstFloorViewName, kFloorNameSize);
    }
    if (!g_Modes.InsertMode) {
        AppendFloor(layer);
    }
    return layer;
}

void SkipFloorRecord() {
    StreamSkip(kFloorNameSize + 1 + 1 + 4);
}

bool ReadLayersAndObjects() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    Layer* floor = nullptr;
    PlanObject* last = nullptr;
    PlanObject* openGroup = nullptr;
    while (!SectionEnded()) {
        const int16_t tag = ReadInt16Value();
        if (StreamDamaged()) {
            break;
        }
        switch (tag) {
        case kFloorsEndTag:
            return true;
        case kFloorTag: {
            Layer* layer = ReadFloorRecord();
            if (!layer) {
                break;
            }
            SetViewOrientation(OrientationOfFloorName(layer->Name));
            if (g_Modes.InsertMode) {
                // Objects go to the design's own floors; the record only turns the view.
                FreeLayer(layer);
            } else {
                floor = layer;
            }
            break;
        }
        case kObjectTag: {
            Layer* target = TargetLayer(floor);
            if (!target) {
                // An object before any floor: the file does not say where it belongs.
                MarkStreamDamaged();
                break;
            }
            PlanObject* obj = ReadPlanObject(target, openGroup == nullptr);
            if (!obj) {
                break;
            }
            if (openGroup) {
                JoinGroup(obj, openGroup);
            }
            UpdateTextureProjection(obj);
            AssignRowLengths(obj);
            last = obj;
            break;
        }
        case kGroupBeginTag:
            openGroup = GroupToOpen(last);
            break;
        case kGroupEndTag:
        case kCabinetGroupEndTag:
            if (openGroup) {
                CloseGroup(openGroup, tag == kGroupEndTag);
                openGroup = nullptr;
            }
            break;
        case kCabinetGroupBeginTag: {
            CabinetHeader* header = ReadCabinetHeader();
            openGroup = StreamDamaged() ? nullptr : GroupToOpen(last);
            if (!openGroup) {
                FreeRecord(header);
                break;
            }
            FreeKindRecord(openGroup);
            openGroup->KindData = header;
            if (header) {
                openGroup->Subkind = kSubkindCabinetGroup;
                openGroup->Elevation = header->Elevation;
            }
            break;
        }
        case kCabinetRecordGroupTag: {
            // A group has no place to keep a cabinet record: the record is read to stay in step
            // and let go, and the group opens as a cabinet group.
            Layer* layer = last ? last->Layer : floor;
            CabinetRecord* record = ReadCabinetRecord(nullptr, layer);
            FreeCabinetRecord(record);
            openGroup = StreamDamaged() ? nullptr : GroupToOpen(last);
            if (openGroup) {
                openGroup->Subkind = kSubkindCabinetGroup;
            }
            break;
        }
        case kRoomSetTag: {
            const bool attach = floor != nullptr;
            RoomSet* rooms = ReadRoomSet(floor, attach ? 1 : 0);
            if (!attach) {
                FreeRoomSet(rooms);
            }
            break;
        }
        default:
            // Tags of other programs and versions are passed over.
            break;
        }
    }
    return false;
}

bool ReadAddonDataBlocks() {
    while (!SectionEnded()) {
        const int16_t tag = ReadInt16Value();
        if (tag == kAddonBlocksEndTag && !StreamDamaged()) {
            return true;
        }
        if (tag != kAddonBlockTag) {
            continue;
        }
        const int32_t addonId = ReadInt32Value();
        const int32_t size = ReadInt32Value();
        if (StreamDamaged()) {
            break;
        }
        if (size <= 0) {
            SetAddonDataBlock(nullptr, 0, addonId);
            continue;
        }
        if (size > StreamBytesLeft()) {
            MarkStreamDamaged();
            break;
        }
        void* bytes = AllocRecord((size_t)size, "AddonDataBlock.bytes");
        if (!bytes || !StreamRead(bytes, size)) {
            FreeRecord(bytes);
            MarkStreamDamaged();
            break;
        }
        SetAddonDataBlock(bytes, size, addonId);
    }
    return false;
}

bool ReadElevationLayer() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    FreeLayer(doc->elevEditLayer);
    doc->elevEditLayer = nullptr;
    while (!SectionEnded()) {
        const int16_t tag = ReadInt16Value();
        if (StreamDamaged()) {
            break;
        }
        if (tag == kFloorsEndTag) {
            return true;
        }
        if (tag == kFloorTag) {
            Layer* layer = nullptr;
            {
                // Read as an inserted floor, the layer stays out of the floor chain.
                ModeScope insert(&g_Modes.InsertMode);
                layer = ReadFloorRecord();
            }
            if (layer) {
                FreeLayer(doc->elevEditLayer);
                doc->elevEditLayer = layer;
                SetViewOrientation({90.0f, 0.0f, 2});
            }
        } else if (tag == kObjectTag) {
            if (!doc->elevEditLayer) {
                MarkStreamDamaged();
                break;
            }
            if (PlanObject* obj = ReadPlanObject(doc->elevEditLayer, true)) {
                UpdateTextureProjection(obj);
                AssignRowLengths(obj);
            }
        }
    }
    return false;
}
