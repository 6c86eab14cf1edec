// Cabinet group headers in the design stream, and cabinet object files.
#include "io/cabinet_files.h"

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/kind_records.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/palette_files.h"
#include "io/stream_modes.h"

// The length goes through the typed writer and is stored big-endian, but the record goes out as
// its raw memory image, so its fields keep machine byte order. Changing the layout of
// CabinetHeader therefore changes the file format.
void WriteCabinetHeader(const CabinetHeader* header) {
    if (!header) {
        return;
    }
    StreamWriteInt32((int32_t)sizeof(CabinetHeader));
    StreamWrite(header, (int32_t)sizeof(CabinetHeader));
}

CabinetHeader* ReadCabinetHeader() {
    // The stored length is not trusted: the designer always wrote 158 bytes after it.
    ReadInt32Value();
    auto* header = AllocRecordOf<CabinetHeader>("CabinetHeader");
    // The record's bytes are still skipped when memory runs out, so the next read starts at the
    // item after the header and not inside it.
    if (!header) {
        StreamSkip((int32_t)sizeof(CabinetHeader));
        return nullptr;
    }
    if (!StreamRead(header, (int32_t)sizeof(CabinetHeader))) {
        FreeRecord(header);
        return nullptr;
    }
    DesignSettings* settings = CurrentDesignSettings();
    // Outside insert mode, or while a cabinet is being modified, the stored elevation is kept.
    if (g_Modes.InsertMode && !g_App.cabinetSourceObject && settings) {
        header->Elevation = settings->WorkingElevation;
    }
    return header;
}

namespace {

// The file versions a cabinet object file may carry: the designer wrote 11000, and files from
// 10450 on hold nothing that depends on their version.
constexpr int32_t kFirstCabinetFileVersion = 10450;
constexpr int32_t kCabinetFileVersion = 11000;

constexpr char kUnreadableCabinetText[] =
    "This file has been damaged, or was created by a more recent version of Quarn Joinvell.";

// The cabinet SaveCabinetObjectFile writes, for the content writer.
PlanObject* g_CabinetToWrite = nullptr;

// Null for an empty layer, which callers take to mean that every object found later is new.
PlanObject* LastObjectOf(const Layer* layer) {
    PlanObject* last = layer->FirstObject;
    while (last && last->Next) {
        last = last->Next;
    }
    return last;
}

// Takes back every object a failed read appended to the floor after `kept`.
void DropObjectsAfter(Layer* layer, PlanObject* kept) {
    PlanObject* obj = kept ? kept->Next : layer->FirstObject;
    while (obj) {
        // The link is read before the object holding it is freed.
        PlanObject* next = obj->Next;
        FreePlanObject(obj);
        obj = next;
    }
}

// Takes no arguments because it is passed as a callback, so the cabinet comes through
// g_CabinetToWrite, which must be set. The order must match LoadCabinetObjectFile: version pair,
// cabinet header, then objects.
void WriteCabinetFileContent() {
    PlanObject* cabinet = g_CabinetToWrite;
    StreamWriteInt32(kCabinetFileVersion);
    StreamWriteInt16(2);
    WriteCabinetHeader(static_cast<const CabinetHeader*>(cabinet->KindData));
    // Only the members are written, not the group itself; what the file keeps of the group is its
    // header.
    WriteObjectList(cabinet->FirstChild);
    WriteDesignPalettes(kCabinetFileVersion);
}

} // namespace

void WriteObjectList(PlanObject* first) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        WriteObjectTree(obj);
    }
    // Written for an empty list too, so a reader always meets the end mark.
    StreamWriteInt16(kFloorsEndTag);
}

void ApplyCabinetElevations() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    for (Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            const int16_t kind = obj->Kind;
            if ((kind != ObjectKind::Cabinet && kind != ObjectKind::IslandCabinet && kind != ObjectKind::WallCabinet) ||
                !IsObjectSelected(obj)) {
                continue;
            }
            // Taken once, before the elevation is cleared. With a converted elevation of 30, a
            // point at height 100 goes to 70 and the object's elevation becomes 0.
            const float lowering = PlanUnitsToDisplay(obj->Elevation, doc->settings, false);
            for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                p->Height -= lowering;
            }
            obj->Elevation = 0.0f;
        }
    }
}

bool LoadCabinetObjectFile(const char* path, CabinetHeader** header) {
    Document* doc = g_App.currentDocument;
    if (header) {
        *header = nullptr;
    }
    // Both results are cleared before any check, so an early return never leaves the previous
    // load's object behind.
    g_App.returnedObject = nullptr;
    if (!path || !header || !doc || !doc->settings || !doc->activeLayer || !PlanViewWindow()) {
        return false;
    }
    FileReadScope file(path);
    if (!file.Opened()) {
        return false;
    }
    EndStatusProgress();
    ReadStreamHeader();
    const int32_t version = g_Stream.ReadVersion;
    CabinetHeader* read = nullptr;
    // Damage is tested along with the version because a failed read leaves the old value in its
    // target, and ReadVersion could still hold an acceptable number from an earlier file.
    if (!StreamDamaged() && version >= kFirstCabinetFileVersion && version <= kCurrentStreamVersion) {
        // A cabinet inserted into the design stands at the working elevation.
        ModeScope insert(&g_Modes.InsertMode, g_Modes.InsertMode || g_App.importIntoActiveFloor);
        read = ReadCabinetHeader();
    }
    Layer* floor = doc->activeLayer;
    // Remembered before anything is appended: it marks where the new objects begin, both for
    // undoing a failed read and for returnedObject.
    PlanObject* kept = LastObjectOf(floor);
    bool ended = false;
    if (read) {
        ModeScope insert(&g_Modes.InsertMode);
        ModeScope cabinet(&g_Modes.CabinetFileMode);
        ended = ReadLayersAndObjects();
    }
    // Closed before the message below, so the file is not held open while the user reads it.
    file.Close();
    if (!read || !ended) {
        DropObjectsAfter(floor, kept);
        FreeRecord(read);
        ShowUnrecognizedFileMessage(kUnreadableCabinetText);
        return false;
    }
    ApplyCabinetElevations();
    // Null when the file held a header but no objects.
    g_App.returnedObject = kept ? kept->Next : floor->FirstObject;
    *header = read;
    return true;
}

bool SaveCabinetObjectFile(const char* path) {
    Document* doc = g_App.currentDocument;
    Layer* floor = doc ? doc->activeLayer : nullptr;
    if (!path || !floor || !doc->settings) {
        return false;
    }
    PlanObject* cabinet = nullptr;
    for (PlanObject* obj = floor->FirstObject; obj && !cabinet; obj = obj->Next) {
        // A selected part inside a group also counts; GetRootObject then climbs from it to the
        // outermost group.
        if (IsObjectSelected(obj) && (obj->Kind == ObjectKind::Cabinet || obj->Subkind == kSubkindCabinetGroup)) {
            cabinet = GetRootObject(obj);
        }
    }
    if (!cabinet || !cabinet->KindData) {
        return false;
    }
    // The group's own record is not saved, so its current elevation must travel in the header;
    // GiveCabinetHeader copies it back to a group.
    static_cast<CabinetHeader*>(cabinet->KindData)->Elevation = cabinet->Elevation;
    // WriteVersion is shared by all writers of the one stream, so it is put back whether or not
    // the write succeeds.
    const int32_t keptVersion = g_Stream.WriteVersion;
    g_Stream.WriteVersion = kCabinetFileVersion;
    g_CabinetToWrite = cabinet;
    const bool written = WriteStreamToFileOrWarn(path, WriteCabinetFileContent);
    g_CabinetToWrite = nullptr;
    g_Stream.WriteVersion = keptVersion;
    return written;
}

// Takes over the header on every path: it is either attached or freed, so the caller must not free
// it afterwards.
void GiveCabinetHeader(PlanObject* group, CabinetHeader* header) {
    if (!header) {
        return;
    }
    if (!group || group->Kind != ObjectKind::Group) {
        FreeRecord(header);
        return;
    }
    // The group's previous record is released before its pointer is overwritten, or it would leak.
    FreeKindRecord(group);
    group->KindData = header;
    group->Subkind = kSubkindCabinetGroup;
    group->Elevation = header->Elevation;
}
