// Template files: the file-level reader and the template body, whose objects join the open design.
#include "io/template_files.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/stream_modes.h"

namespace {

// Ends a template body early while a component loader reads into a layer of its own.
constexpr int16_t kComponentEndTag = 1999;
// The first version whose templates carry the room set of the floor they were saved from.
constexpr int32_t kRoomSetVersion = 11400;
// The mark a 2D symbol's detail objects carry in their first integer parameter.
constexpr int32_t kSymbolDetailBit = 1;
// Doors of walls from an older template take the design's door sizes, scaled as those files did.
constexpr float kOlderDoorHeightShare = 0.5f;
constexpr float kOlderDoorWidthShare = 0.9f;

void ReadTemplateBodyOfFile(void*) {
    ReadTemplateBody();
}

void SizeOlderTemplateDoors(PlanObject* wall, const DesignSettings* settings) {
    for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
        if (child->Kind == ObjectKind::Door) {
            child->Params[0] = PlanUnitsToDisplay(settings->DoorHeight * kOlderDoorHeightShare, settings, false);
            child->Params[1] = PlanUnitsToDisplay(settings->DoorWidth * kOlderDoorWidthShare, settings, false);
        }
    }
}

// The records of a template body read onto `target`. A room set read here is kept detached: its
// walls are re-keyed to their new points as they arrive, and the caller merges it into the floor's
// own set, which a template never replaces. A component loader's private layer takes the set as
// its own.
bool ReadTemplateRecords(Layer* target, bool privateLayer, RoomSet** roomsRead, bool* wallRemapped) {
    Document* doc = g_App.currentDocument;
    const bool detail = g_Modes.LibraryDetailMode;
    const bool olderRooms = g_Modes.LibraryRoomsMode && g_Stream.ReadVersion < kRoomSetVersion;
    ObjectRun run = {};
    while (!StreamDamaged() && StreamBytesLeft() > 0) {
        const int16_t tag = ReadInt16Value();
        // A protected group stays with the library it came from, unless it is the 2D symbol itself.
        if (StreamDamaged() || ReadGroupTag(tag, &run, !detail)) {
            continue;
        }
        switch (tag) {
        case kFloorsEndTag:
            return true;
        case kComponentEndTag:
            if (privateLayer) {
                return true;
            }
            break;
        case kFloorTag:
            SkipFloorRecord();
            break;
        case kObjectTag:
            if (PlanObject* obj = ReadRunObject(&run, target)) {
                obj->PlanBits = (int32_t)doc->settings->CurrentPlanBits;
                SetObjectSelected(obj, kSelectObjects, 0);
                if (detail && obj->Kind == ObjectKind::DetailObject) {
                    obj->IntParams[0] |= kSymbolDetailBit;
                }
                if (obj->Kind == ObjectKind::Wall && !privateLayer) {
                    if (*roomsRead) {
                        RemapPastedRoomWallRefs(*roomsRead, obj);
                        *wallRemapped = true;
                    } else if (olderRooms) {
                        SizeOlderTemplateDoors(obj, doc->settings);
                    }
                }
            }
            break;
        case kRoomSetTag:
            if (privateLayer) {
                ReadRoomSet(target, 1);
            } else {
                FreeRoomSet(*roomsRead);
                *roomsRead = ReadRoomSet(target, 0);
            }
            break;
        default:
            break;
        }
    }
    return false;
}

// An older template in the library's rooms mode: the floor's objects and room set wait aside while
// the template is read onto the emptied floor and its rooms are built as an older design's are;
// then its rooms join the floor's set, which comes back with the floor's objects in front of the
// new ones. Any failure gives the floor back as it was.
bool ReadOlderTemplateRooms(Layer* floor) {
    if (!floor->Rooms) {
        return false;
    }
    RoomSet* keptRooms = floor->Rooms;
    PlanObject* keptObjects = floor->FirstObject;
    floor->Rooms = nullptr;
    floor->FirstObject = nullptr;
    RoomSet* unused = nullptr;
    bool remapped = false;
    const bool read = ReadTemplateRecords(floor, false, &unused, &remapped);
    FreeRoomSet(unused);
    const bool settled = read && ConvertOlderFloorRooms(floor);
    if (settled) {
        MergeRoomSet(floor->Rooms, keptRooms);
    }
    if (!settled) {
        FreeLayerObjects(floor);
    }
    FreeRoomSet(floor->Rooms);
    floor->Rooms = keptRooms;
    if (keptObjects) {
        PlanObject* last = keptObjects;
        while (last->Next) {
            last = last->Next;
        }
        last->Next = floor->FirstObject;
        if (floor->FirstObject) {
            floor->FirstObject->Prev = last;
        }
        floor->FirstObject = keptObjects;
    }
    return settled;
}

} // namespace

bool ReadTemplateBody() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return false;
    }
    Layer* target = g_App.templateFloor ? g_App.templateFloor : doc->activeLayer;
    if (!target) {
        return false;
    }
    const bool privateLayer = g_App.templateFloor != nullptr;
    if (!privateLayer && g_Modes.LibraryRoomsMode && g_Stream.ReadVersion < kRoomSetVersion) {
        return ReadOlderTemplateRooms(target);
    }
    RoomSet* roomsRead = nullptr;
    bool wallRemapped = false;
    const bool ended = ReadTemplateRecords(target, privateLayer, &roomsRead, &wallRemapped);
    if (ended && target->Rooms && roomsRead && wallRemapped) {
        SettlePastedRoomKeys(roomsRead);
        MergeRoomSet(roomsRead, target->Rooms);
    }
    FreeRoomSet(roomsRead);
    return ended;
}

bool LoadTemplateFile(const char* path) {
    if (!g_App.currentDocument || !PlanViewWindow() || !path) {
        return false;
    }
    // The objects join a design that has its own serials: they take new ones, never the
    // template's, which could be numbers the design already uses.
    ModeScope freshSerials(&g_Modes.KeepFreshSerials);
    return ReadFileBody(path,
                        "This template file has been damaged, or was created by a more recent version of Quarn "
                        "Domivo.",
                        ReadTemplateBodyOfFile, nullptr) == FileBodyRead::Read;
}
