// The readers of the design-file sections: the settings block, the floors with their objects,
// groups and room sets, the add-on data blocks and the elevation layer.
#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/records/addon_lists.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/cabinet_records.h"
#include "io/clipboard.h"
#include "io/design_sections.h"
#include "io/object_ids.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/paper_model_block.h"
#include "io/settings_images.h"
#include "io/stream_modes.h"

namespace {

// The name an old file gave the first floor's top view.
constexpr char kOldTopViewName[] = "X_TOP";

// Stops the reader loops below when the stream is damaged or has no bytes left. A loop that ends
// this way has not met its end tag and returns false, so a section cut short counts as a failed
// read.
bool SectionEnded() {
    return StreamDamaged() || StreamBytesLeft() <= 0;
}

// Outside insert mode objects go to the floor read last, which is null until the first floor
// record. In insert mode that floor is ignored and the current design's topography or active layer
// takes them. ReadFloorsSection treats a null result as damage.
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

// The ranges include both ends: 79 and 82 match, 83 does not. CloseGroup asks this about a group's
// first child only.
bool IsCentredSymbolCode(int16_t kind) {
    switch (kind) {
    case 68: case 69: case 71: case 72: case 88: case 98: case 110:
        return true;
    default:
        return (kind >= 79 && kind <= 82) || (kind >= 117 && kind <= 123) || (kind >= 146 && kind <= 152) ||
               (kind >= 229 && kind <= 247);
    }
}

// Runs at the closing bracket because the bounds depend on the members, which are all joined by
// then. With centreSymbols set, a first child of kind 71 is regenerated and one of kind 70 is left
// as read.
void CloseGroup(PlanObject* group, bool centreSymbols) {
    UpdateObjectBounds(group, 0, 1);
    if (centreSymbols && group->FirstChild && IsCentredSymbolCode(group->FirstChild->Kind)) {
        RegenerateByKind(group->FirstChild);
    }
}

// The object must not stand in a chain yet: its links are cleared here without unlinking its
// neighbours. The whole tree below it takes the group's layer, so members and group agree on where
// they belong.
void JoinGroup(PlanObject* obj, PlanObject* group) {
    obj->Prev = obj->Next = nullptr;
    obj->Parent = group;
    AppendObjectToList(&group->FirstChild, obj);
    SetLayerOfTree(obj, group->Layer);
}

// Brackets after anything but a group would hang plain objects under a wall or a roof, whose
// members are their doors and skylights.
PlanObject* GroupToOpen(PlanObject* last) {
    // A missing last object is refused as well: a bracket at the very start of a section, or one
    // right after ReadGroupTag deleted a group and cleared run->last.
    if (!last || last->Kind != ObjectKind::Group) {
        MarkStreamDamaged();
        return nullptr;
    }
    return last;
}

// The header is read before the group is checked because it comes next in the stream. It belongs
// to this function until KindData takes it, so the refusal path has to free it.
PlanObject* OpenCabinetGroup(PlanObject* last) {
    CabinetHeader* header = ReadCabinetHeader();
    PlanObject* group = StreamDamaged() ? nullptr : GroupToOpen(last);
    if (!group) {
        FreeRecord(header);
        return nullptr;
    }
    // Whatever kind record the group already has is released first, since the next line overwrites
    // the only pointer used here to reach it.
    FreeKindRecord(group);
    group->KindData = header;
    if (header) {
        group->Subkind = kSubkindCabinetGroup;
        group->Elevation = header->Elevation;
    }
    return group;
}

// The run carries the state between tags: a member of the open group becomes run->last just as a
// floor object does, so a bracket that follows opens on the object read most recently. When no
// object comes back, the run keeps its previous last object.
PlanObject* ReadRunObject(ObjectRun* run, Layer* layer) {
    PlanObject* obj = ReadPlanObjectToFloorEnd(layer, run->openGroup == nullptr, &run->floorEnd);
    if (!obj) {
        return nullptr;
    }
    if (run->openGroup) {
        JoinGroup(obj, run->openGroup);
    }
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
    run->last = obj;
    return obj;
}

// True means the tag was a bracket and is used up, even when the bracket was refused; the refusal
// shows as stream damage, which ends the caller's loop. With dropProtected, a group whose
// GroupCode is not 0 is deleted at its plain end tag, members having been read first to stay in
// step.
bool ReadGroupTag(int16_t tag, ObjectRun* run, bool dropProtected) {
    switch (tag) {
    case kGroupBeginTag:
        run->openGroup = GroupToOpen(run->last);
        return true;
    case kCabinetGroupBeginTag:
        run->openGroup = OpenCabinetGroup(run->last);
        return true;
    case kGroupEndTag:
    case kCabinetGroupEndTag:
        if (run->openGroup && dropProtected && tag == kGroupEndTag && run->openGroup->GroupCode != 0) {
            // The end of the floor chain must step back before the group is deleted, or the next
            // object would be appended to a freed record. With A, B and the group in the chain,
            // floorEnd becomes B.
            if (run->floorEnd == run->openGroup) {
                run->floorEnd = run->openGroup->Prev;
            }
            DeletePlanObject(run->openGroup);
            // The last object may be the deleted group or one of its members, so it is forgotten;
            // a bracket coming directly after it is then refused by GroupToOpen.
            run->last = nullptr;
        } else if (run->openGroup) {
            CloseGroup(run->openGroup, tag == kGroupEndTag);
        }
        run->openGroup = nullptr;
        return true;
    default:
        return false;
    }
}

// Only the current version stores its settings with a length in front; for the older accepted ones
// the version decides what is skipped. False means an unknown version and leaves the stream just
// after its header.
bool SkipSettingsOfVersion(int32_t version) {
    if (version == kCurrentStreamVersion) {
        SkipDesignSettingsBlock();
        return true;
    }
    if (!IsAcceptedDesignVersion(version)) {
        return false;
    }
    SkipSettingsImage(version);
    return true;
}

// Read says only that the version was known and readBody was run. Since readBody returns nothing,
// damage it meets has to be learned from the stream or through context.
FileBodyRead ReadFileBody(const char* path, const char* unknownVersionText, void (*readBody)(void*),
                          void* context) {
    FileReadScope fileRead(path);
    if (!fileRead.Opened()) {
        return FileBodyRead::NotOpened;
    }
    ReadStreamHeader();
    const bool known = !StreamDamaged() && SkipSettingsOfVersion(g_Stream.ReadVersion);
    if (known) {
        readBody(context);
    }
    // Closed before the message box, so the file is not held open while the message waits for an
    // answer.
    fileRead.Close();
    if (!known) {
        ShowMessageBox(nullptr, unknownVersionText, "File Error - Unrecognized Format",
                       MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return FileBodyRead::UnknownVersion;
    }
    return FileBodyRead::Read;
}

// Names are compared exactly, case included, and a null name is seen from above. The view plane is
// 1 for front and back, 3 for left and right, and 2 from above.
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

// Pitch and yaw are stored first because the sines and cosines are worked out from them.
// Perspective stays as it was, and a design without settings still has its view turned.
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

// The design's present settings are replaced only after the whole block has been read, so every
// null return leaves them in place. A block shorter than the record fills just its start; the
// remaining fields keep what CreateDesignSettings gave them.
DesignSettings* ReadDesignSettingsBlock() {
    Document* doc = g_App.currentDocument;
    DesignSettings* settings = CreateDesignSettings();
    const int32_t length = ReadInt32Value();
    if (StreamDamaged() || length < 0 || length > StreamBytesLeft()) {
        FreeRecord(settings);
        MarkStreamDamaged();
        return nullptr;
    }
    // No record or no design to own it: the block is still passed over, so that the next section
    // starts at the right byte.
    if (!settings || !doc) {
        FreeRecord(settings);
        StreamSkip(length);
        return nullptr;
    }
    // A block longer than the record is read up to the record's end; the rest is passed over.
    const int32_t kept = length < kSettingsBlockSize ? length : kSettingsBlockSize;
    StreamRead(settings, kept);
    // A block 100 bytes longer than kSettingsBlockSize skips 100 here; an equal or shorter one
    // skips 0.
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

// Must use up the same bytes as ReadDesignSettingsBlock, the length and then the block, but
// touches no design.
void SkipDesignSettingsBlock() {
    const int32_t length = ReadInt32Value();
    if (length < 0) {
        MarkStreamDamaged();
        return;
    }
    StreamSkip(length);
}

// Outside insert mode the layer joins the design's floor chain. In insert mode it stays unlinked
// and the caller has to free or keep it. Null always comes with a damaged stream, which ends the
// calling loops.
Layer* ReadFloorRecord() {
    Layer* layer = CreateLayer("Untitled", 1, 1, nullptr);
    if (!layer) {
        SkipFloorRecord();
        MarkStreamDamaged();
        return nullptr;
    }
    StreamRead(layer->Name, kFloorNameSize);
    // A name that fills all kFloorNameSize bytes loses its last one to the terminator, which the
    // comparison below relies on.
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

// The sizes follow the fields ReadFloorRecord reads: name, Visible, Active and the four-byte
// Height. A change to one needs the same change in the other.
void SkipFloorRecord() {
    StreamSkip(kFloorNameSize + 1 + 1 + 4);
}

namespace {

// Succeeds only on the section's own end tag. One run serves all floors, so its open group and
// last object carry over from tag to tag.
bool ReadFloorsSection() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    Layer* floor = nullptr;
    ObjectRun run = {};
    while (!SectionEnded()) {
        const int16_t tag = ReadInt16Value();
        // Damage is tested first so that a tag from a failed read is never acted on; continue then
        // leads to SectionEnded, which ends the loop.
        if (StreamDamaged() || ReadGroupTag(tag, &run, false)) {
            continue;
        }
        switch (tag) {
        case kFloorsEndTag:
            return true;
        case kFloorTag: {
            Layer* layer = ReadFloorRecord();
            if (!layer) {
                break;
            }
            // The view is turned before the floor's objects arrive, so they are read and
            // regenerated under the orientation of their own floor.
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
            ReadRunObject(&run, target);
            break;
        }
        case kCabinetRecordGroupTag: {
            // A group has no place to keep a cabinet record: the record is read to stay in step
            // and let go, and the group opens as a cabinet group.
            Layer* layer = run.last ? run.last->Layer : floor;
            CabinetRecord* record = ReadCabinetRecord(nullptr, layer);
            FreeCabinetRecord(record);
            run.openGroup = StreamDamaged() ? nullptr : GroupToOpen(run.last);
            if (run.openGroup) {
                run.openGroup->Subkind = kSubkindCabinetGroup;
            }
            break;
        }
        case kRoomSetTag: {
            // In insert mode floor stays null throughout, so each room set is read just to stay in
            // step and freed here.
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

} // namespace

// A clipboard read from a memory block does not take the clipboard branch; it goes through the
// floor section like a file. The serial gathering is closed on failure as well as on success.
bool ReadLayersAndObjects() {
    if (g_Stream.ClipboardMode && !g_Stream.ReadingMemoryBlock) {
        return ReadClipboardObjects();
    }
    // One gathering of the serials taken serves every object of the section.
    BeginObjectSerialRead();
    const bool read = ReadFloorsSection();
    EndObjectSerialRead();
    return read;
}

// A tag that is neither a block nor the end is passed over by its own two bytes, with nothing
// skipped after it.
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
        if (addonId == kPaperModelBlockId) {
            // The design's own values, not an add-on's: they go to the objects read before them.
            if (!ReadPaperModelBlock(size)) {
                MarkStreamDamaged();
                break;
            }
            continue;
        }
        // A block without bytes is still registered under its id, and nothing more is read for it.
        if (size <= 0) {
            SetAddonDataBlock(nullptr, 0, addonId);
            continue;
        }
        // Checked before the allocation, so a damaged size cannot ask for more memory than the
        // stream has bytes to fill.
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

// The present elevation layer is freed before anything is read, so a failure leaves the design
// with none or with a partly filled one. The section closes with the same end tag as the floors.
bool ReadElevationLayer() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    FreeLayer(doc->elevEditLayer);
    doc->elevEditLayer = nullptr;
    // The layer's objects are written as object trees, groups in their brackets, like a floor's.
    ObjectRun run = {};
    while (!SectionEnded()) {
        const int16_t tag = ReadInt16Value();
        if (StreamDamaged() || ReadGroupTag(tag, &run, false)) {
            continue;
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
                // A second layer record replaces the first, and the run must not point into it.
                run = {};
                FreeLayer(doc->elevEditLayer);
                doc->elevEditLayer = layer;
                SetViewOrientation({90.0f, 0.0f, 2});
            }
        } else if (tag == kObjectTag) {
            if (!doc->elevEditLayer) {
                MarkStreamDamaged();
                break;
            }
            ReadRunObject(&run, doc->elevEditLayer);
        }
    }
    return false;
}
