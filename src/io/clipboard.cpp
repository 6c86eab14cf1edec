// The private clipboard: the copy into the memory block, the paste with its floor, palette and
// placement rules, and the clipboard's floors section reader.
#include "io/clipboard.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/message_box.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/object_tree.h"

// Copies the selected objects into a memory block and pastes them back through the same stream
// code that handles designs. Copying records the source floor and design beside the block; pasting
// uses them to choose the floor and to decide whether palette references need remapping. Both
// switch the shared g_Stream into clipboard mode and must switch it back, or later stream work
// would still go to the block. A paste reads the objects, moves them as a selection and then
// rebuilds what depends on them.
ClipboardState g_Clipboard = {};

namespace {

constexpr WORD kTopViewCommand = IDM_TOP_VIEW;
constexpr int16_t kClipboardSubVersion = 2;
// The step between repeated pastes, in plan units.
constexpr float kPasteCascade = 36.0f;

// Sets the whole stream state, so nothing left by earlier stream work affects the run. Position 0
// makes a paste start at the beginning of the block, which is why the same content can be pasted
// repeatedly.
void BeginClipboardRun() {
    g_Stream.ReadVersion = kCurrentStreamVersion;
    g_Stream.WriteVersion = kCurrentStreamVersion;
    g_Stream.ReadSubVersion = kClipboardSubVersion;
    g_Stream.Buffered = false;
    g_Stream.ClipboardMode = true;
    g_Stream.ClipboardPosition = 0;
    g_Stream.EndOfData = false;
    g_Stream.WriteFailed = false;
}

// Leaves WriteFailed alone and does not put the version numbers back. EndOfData is cleared so that
// a damaged clipboard does not count against the next stream.
void EndClipboardRun() {
    g_Stream.ClipboardMode = false;
    g_Stream.ClipboardPosition = 0;
    g_Stream.EndOfData = false;
}

// The floor the objects were copied from, made visible, active and current for the paste; null
// when the design has no floor of that name (or the clipboard recorded none).
struct SourceFloorSwitch {
    Layer* floor;
    // Puts back doc->activeLayer; it may be the same floor as the source floor.
    Layer* previousCurrent;
    uint8_t visible;
    uint8_t active;
};

// Changes the design only when the floor is found. Otherwise the floor member stays null, which
// tells RestoreCurrentFloor that there is nothing to undo.
SourceFloorSwitch SwitchToSourceFloor(Document* doc) {
    SourceFloorSwitch state = {nullptr, doc->activeLayer, 0, 0};
    if (!g_Clipboard.SourceFloor) {
        return state;
    }
    // Searches by the copied name because the current design may not be the one copied from, and
    // SourceFloor would then point into another design.
    Layer* floor = FindLayerByName(g_Clipboard.SourceFloorName);
    if (!floor) {
        return state;
    }
    state.floor = floor;
    state.visible = floor->Visible;
    state.active = floor->Active;
    floor->Visible = 1;
    floor->Active = 1;
    if (floor != doc->activeLayer) {
        ShowMessageBox(
            nullptr,
            "The objects will be Pasted to the same floor they were Copied from.  To Copy and Paste from "
            "one floor to another, use the Copy To Floor option.",
            g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    }
    doc->activeLayer = floor;
    return state;
}

void RestoreCurrentFloor(Document* doc, const SourceFloorSwitch& state) {
    if (!state.floor) {
        return;
    }
    // The user returns to a different floor, so the pasted objects are deselected on the floor
    // left behind. If the floor was current all along, they stay selected.
    if (doc->activeLayer != state.previousCurrent) {
        SetSelectionOnFloors(state.floor, kDeselectObjects, 0);
    }
    state.floor->Visible = state.visible;
    state.floor->Active = state.active;
    doc->activeLayer = state.previousCurrent;
}

// Must run before the objects are read, since ReadClipboardObjects uses PasteFromOtherDesign. A
// forgotten source design is null and so counts as another design. Without a palette bar window no
// question is asked and the answer is yes.
void DecidePaletteLinks(const Document* doc) {
    g_Clipboard.PasteFromOtherDesign = doc != g_Clipboard.SourceDesign;
    if (!g_Clipboard.PasteFromOtherDesign) {
        return;
    }
    g_Clipboard.LinkPalettes = false;
    int answer = IDYES;
    if (PaletteBarWindow()) {
        answer = ShowMessageBox(nullptr, "Attempt to establish palette links?", g_App.messageCaption,
                                MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
    }
    g_Clipboard.LinkPalettes = answer == IDYES;
}

// Where the pasted (selected) objects go, as a move of the selection.
void PlacePastedObjects(Document* doc) {
    TransformRecord move = {};
    float box[4];
    // A paste at the cursor takes precedence over the cascade and leaves PasteOffset unchanged.
    // During a mirror neither applies, and the move stays zero.
    if (g_App.pasteAtCursor) {
        CenterDesignInBounds(1, box);
        POINT cursor = {};
        GetCursorPlanPointMain(&cursor);
        float x = 0.0f, height = 0.0f, y = 0.0f;
        SnapCursorToPlan(cursor.x, cursor.y, &x, &height, &y, 1, nullptr, 1);
        // Only the plan directions are filled in. The snapped height is not used and delta[1]
        // stays 0, so the move does not lift the objects.
        move.delta[0] = x;
        move.delta[2] = y;
    } else if (!g_App.mirrorInProgress) {
        CenterDesign(1, box);
        // The offset is used first and raised afterwards: after a copy, three such pastes move by
        // 0, 36 and 72.
        move.delta[0] = g_Clipboard.PasteOffset;
        move.delta[2] = g_Clipboard.PasteOffset;
        g_Clipboard.PasteOffset += kPasteCascade;
    }
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kMoveCommand, &move);
    AlignSelection(kAlignTopLeftCommand);
}

// Empty groups go; walls fit their doors and windows to their new segments; island cabinets
// rebuild their parts.
void SettlePastedFloor(Layer* floor) {
    PlanObject* obj = floor ? floor->FirstObject : nullptr;
    BeginWallFitBatch();
    while (obj) {
        // Taken before the object is handled, because an empty group is freed below and its Next
        // could no longer be read.
        PlanObject* next = obj->Next;
        if (obj->Kind == ObjectKind::Group && !obj->FirstChild) {
            FreePlanObject(obj);
        } else if (obj->Kind == ObjectKind::Wall) {
            FitWallAttachments(obj);
        } else if (obj->Kind == ObjectKind::IslandCabinet) {
            RegenerateCabinet(obj);
        }
        obj = next;
    }
    EndWallFitBatch();
}

} // namespace

void CopySelectionToClipboard() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    g_Clipboard.PasteOffset = 0.0f;
    if (!doc->settings || !doc->activeLayer) {
        return;
    }
    // Happens only after the checks above, so a copy that cannot start leaves the earlier content
    // in place.
    FreeClipboardContent();
    lstrcpynA(g_Clipboard.SourceFloorName, doc->activeLayer->Name, sizeof g_Clipboard.SourceFloorName);
    g_Clipboard.SourceFloor = doc->activeLayer;
    g_Clipboard.SourceDesign = doc;
    CaptureClipboardPalette();
    BeginClipboardRun();
    ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kSelectCommand, nullptr);
    WriteFloorsAndObjects();
    // Taken before the flag is cleared below. EndClipboardRun does not clear it, and it would
    // otherwise stay set in the shared stream.
    const bool complete = !g_Stream.WriteFailed;
    EndClipboardRun();
    g_Stream.WriteFailed = false;
    // Part of a selection pasted later would look like a whole one.
    if (!complete) {
        FreeClipboardContent();
    }
}

void PasteClipboard() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !g_Stream.ClipboardBuffer || !PlanViewWindow()) {
        return;
    }
    const SourceFloorSwitch floorSwitch = SwitchToSourceFloor(doc);
    DecidePaletteLinks(doc);
    BeginClipboardRun();
    // Must come before the read: the placement moves whatever is selected, and older objects still
    // selected would move along with the pasted ones.
    SetSelectionOnFloors(doc->firstLayer, kDeselectObjects, 1);
    ReadLayersAndObjects();
    PlacePastedObjects(doc);
    EndClipboardRun();
    // The source floor is still the active one here, because RestoreCurrentFloor runs later.
    // Moving that call up would settle the wrong floor.
    SettlePastedFloor(doc->activeLayer);
    if (doc->settings->ViewPlane != kPlanViewPlane) {
        RunFrameCommand(kTopViewCommand);
    }
    RevertToSelectTool(1);
    RestoreCurrentFloor(doc, floorSwitch);
    if (doc->activeLayer) {
        RebuildRooms(doc->activeLayer);
    }
    BuildRoomRoofsAllFloors();
    Rebuild3DScene();
    RebuildPlantBar();
    RedrawDesignViews();
}

// Returns true only when the end tag was reached. On damage or a missing end tag the objects
// already read are not removed here, but the pasted rooms are dropped without a merge.
bool ReadClipboardObjects() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return false;
    }
    Layer* floor = doc->activeLayer;
    g_ViewProjection.Perspective = 0;
    SetViewOrientation({90.0f, 0.0f, kPlanViewPlane});
    const bool remapPalettes = HasClipboardPalette() && g_Clipboard.PasteFromOtherDesign;
    RoomSet* pastedRooms = nullptr;
    bool wallRemapped = false;
    bool ended = false;
    ObjectRun run = {};
    while (!StreamDamaged() && StreamBytesLeft() > 0 && !ended) {
        const int16_t tag = ReadInt16Value();
        // A protected group is not pasted.
        if (StreamDamaged() || ReadGroupTag(tag, &run, true)) {
            continue;
        }
        if (tag == kFloorsEndTag) {
            ended = true;
        } else if (tag == kRoomSetTag || tag == kObjectTag) {
            if (!floor) {
                // Nothing can be read without a floor, nor passed over: the records carry no length.
                MarkStreamDamaged();
            } else if (tag == kRoomSetTag) {
                // Only the last room set is kept; an earlier one is freed before it is replaced.
                FreeRoomSet(pastedRooms);
                pastedRooms = ReadRoomSet(floor, 0);
            } else if (PlanObject* obj = ReadRunObject(&run, floor)) {
                if (remapPalettes) {
                    RemapPastedPaletteRefs(obj);
                }
                // Rooms refer to walls, so each wall updates those references as it arrives. This
                // works only for walls that follow the room set in the stream.
                if (obj->Kind == ObjectKind::Wall && pastedRooms) {
                    RemapPastedRoomWallRefs(pastedRooms, obj);
                    wallRemapped = true;
                }
            }
        }
    }
    // Rooms are merged only if the run is complete and at least one wall was matched to them.
    // Their keys and palette references are settled first, while the set is still separate from
    // the floor's own rooms.
    if (ended && floor && floor->Rooms && pastedRooms && wallRemapped) {
        SettlePastedRoomKeys(pastedRooms);
        if (remapPalettes) {
            ResolveClipboardPaletteRefs(pastedRooms);
        }
        MergeRoomSet(pastedRooms, floor->Rooms);
    }
    // Reached on every way out of the loop and also after a merge, so the set remains owned by
    // this function throughout.
    FreeRoomSet(pastedRooms);
    return ended;
}

// Drops the pointer but keeps the content, which can still be pasted. Without this, a new design
// placed at the same address would pass for the source, and its palette references would not be
// remapped.
void ForgetClipboardSourceDesign(const Document* doc) {
    if (doc && g_Clipboard.SourceDesign == doc) {
        g_Clipboard.SourceDesign = nullptr;
    }
}
