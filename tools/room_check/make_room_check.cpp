// The room the walls' 3D view is checked on, and the command that shows it. "write <folder>"
// saves, with the program's own design writer, a closed room 16 by 12 feet with a door and a
// window in its south wall (RoomDoorWindow.QRO) and the same room without the door (RoomWindow.QRO), each with the
// rooms detected from its walls. "write-roofed <folder>" saves the room under a freehand roof
// holding a rectangular skylight 48 by 24 inches and a dormer cut-out, with a custom window whose
// file lists hold a round outline in its south wall (RoofOpenings.QRO), and the same design without
// the skylight and the dormer cut-out (RoofOpeningsBare.QRO). "write-gabled <folder>" saves the
// room under a gable roof drawn as the drag roof tools draw it (GableRoof.QRO). "command <id>" posts that menu
// command to a running Domivo, as the menu would; "close" asks it to close as a user would. Not
// installed; run by scripts/show-room-3d.sh and scripts/roof-openings-check.sh.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/design_body.h"
#include "io/design_files.h"

namespace {

constexpr float kLength = 192.0f;   // inches along x
constexpr float kDepth = 144.0f;    // inches along y

float Du(float inches) {
    return PlanUnitsToDisplay(inches, CurrentDesignSettings(), false);
}

PlanObject* AddRoomWalls(Layer* floor) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 6.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    const float xs[4] = {0, kLength, kLength, 0}, ys[4] = {0, 0, kDepth, kDepth};
    for (int i = 0; i < 4; i++) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, Du(xs[i]), 0.0f, Du(ys[i]), nullptr, nullptr, wall);
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
        p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
        AppendPathPoint(p, wall);
    }
    wall->PlanBits = 2;
    AddObjectToLayer(wall, floor);
    return wall;
}

// A door or window centred `along` inches from the start of segment `segment`.
PlanObject* AddOpening(PlanObject* wall, int16_t kind, int16_t style, int segment, float along, float width, float height,
                float sill) {
    PathPoint* start = wall->FirstPoint;
    for (int i = 0; i < segment; i++) {
        start = start->Next;
    }
    PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
    PlanObject* opening = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, wall, wall->Layer, nullptr);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    const float length = Du(segment % 2 == 0 ? kLength : kDepth);
    record->ownerKind = kind;
    record->style = style;
    record->segmentStart = start;
    record->segmentEnd = end;
    record->offset = Du(along);
    record->offsetEnd = length - Du(along);
    record->width = Du(width);
    record->height = Du(height);
    record->elevation = Du(sill);
    record->sideATexture = record->sideBTexture = 2206;
    record->sideAColour = record->sideBColour = RGB16{65535, 65535, 65535};
    opening->KindData = record;
    const float t = Du(along) / length;
    for (int i = 0; i < 2; i++) {
        const float x = start->X + (end->X - start->X) * t, y = start->Y + (end->Y - start->Y) * t;
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, opening), opening);
    }
    AppendObjectToList(&wall->FirstChild, opening);
    return opening;
}

PlanObject* AddClosedOutline(int16_t kind, PlanObject* parent, Layer* floor, const float (*corners)[2], int count,
                             float height) {
    PlanObject* obj = CreatePlanObject(kind, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, parent, floor, nullptr);
    for (int i = 0; i < count; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, Du(corners[i][0]), height, Du(corners[i][1]), nullptr, nullptr,
                                        obj),
                        obj);
    }
    UpdateObjectBoundsAll(obj);
    return obj;
}

// A skylight (rectangular, shape 800) or dormer cut-out of the roof through the corners (inches),
// on its level plane; the skylight's curb grey, its well white.
void AddRoofOpening(PlanObject* roof, int16_t kind, const float (*corners)[2], float width, float length) {
    PlanObject* opening = AddClosedOutline(kind, roof, roof->Layer, corners, 4, 0.0f);
    auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->OpeningKind = kind;
    record->Style = kFirstSkylightStyle;
    record->Frame[0] = Du(width);
    record->Frame[1] = Du(length);
    record->Frame[2] = Du(3.0f);
    record->Frame[3] = 90.0f;
    record->RecordOwner = opening;
    record->Materials[0].Colour = {0x7070, 0x7070, 0x7070};
    record->Materials[0].TextureSize[0] = record->Materials[0].TextureSize[1] = 100;
    record->Materials[1].Colour = {0xFFFF, 0xFFFF, 0xFFFF};
    record->Materials[1].TextureSize[0] = record->Materials[1].TextureSize[1] = 100;
    opening->KindData = record;
    AppendObjectToList(&roof->FirstChild, opening);
}

// A flat freehand roof over the room, a foot beyond its walls, on top of them.
PlanObject* AddRoof(Layer* floor) {
    const float corners[4][2] = {{-12, -12}, {kLength + 12, -12}, {kLength + 12, kDepth + 12}, {-12, kDepth + 12}};
    PlanObject* roof = AddClosedOutline(ObjectKind::FreehandRoof, nullptr, floor, corners, 4, 0.0f);
    roof->LineWidth = 0.0f;
    roof->Elevation = 96.0f;
    roof->PlanBits = 16;
    roof->Colour2 = roof->Colour3 = roof->Colour4 = {0x9000, 0x3000, 0x2000};
    AddObjectToLayer(roof, floor);
    return roof;
}

// A custom window (626) 24 inches round whose file lists hold its round outline, in the south
// wall, where the walk-through eye looks.
void AddRoundCustomWindow(PlanObject* wall) {
    PlanObject* window = AddOpening(wall, ObjectKind::Window, kCustomWindowStyle, 2, 136.0f, 24.0f, 24.0f, 48.0f);
    OpeningRecord* record = OpeningRecordOf(window);
    float circle[36][2];
    for (int i = 0; i < 36; i++) {
        circle[i][0] = 12.0f * std::cos((float)i * 3.14159265f / 18.0f);
        circle[i][1] = -12.0f - 12.0f * std::sin((float)i * 3.14159265f / 18.0f);
    }
    // Upright: x across the window, heights up as negative values.
    PlanObject* outline = CreatePlanObject(ObjectKind::OutlinePart, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                           0, nullptr, nullptr, nullptr, window, wall->Layer, nullptr);
    for (const auto& c : circle) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, Du(c[0]), Du(c[1]), 0.0f, nullptr, nullptr, outline), outline);
    }
    UpdateObjectBoundsAll(outline);
    record->customParts[kOutlinePartList] = outline;
}

// Opening a design walks through it: the eye stands south of the room, above its walls, and looks
// north and down onto the south wall, which holds the openings.
void LookAtSouthWall(DesignSettings* s) {
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = Du(kLength * 0.4f);
    s->EyePosition[2] = Du(kDepth + 230.0f);
    s->WalkthroughElevation = Du(170.0f);
    s->EyeTilt = 24.0f;
}

// Saves a design of the room with the program's writer: `addToWalls` (wall) puts the openings in
// the walls before they are built, `addOnFloor` (floor) what stands on the built walls; the rooms
// are detected without ceilings, so that the tops of the walls show from above.
template <typename AddToWalls, typename AddOnFloor>
bool WriteRoomDesign(const std::string& path, AddToWalls addToWalls, AddOnFloor addOnFloor) {
    Document doc = {};
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    SetDefaultSunTime(&doc.sun.sunTime);
    HWND plan = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(plan);
    const char* const names[] = {kFirstFloorName, kSecondFloorName, kThirdFloorName};
    for (int i = 0; i < 3; i++) {
        AppendFloor(CreateLayer(names[i], 1, i == 0, nullptr));
    }
    Layer* floor = doc.firstLayer;
    doc.activeLayer = floor;
    PlanObject* wall = AddRoomWalls(floor);
    addToWalls(wall);
    RegenerateWall(wall);
    UpdateObjectBoundsAll(wall);
    addOnFloor(floor);
    LookAtSouthWall(doc.settings);
    floor->Rooms = BuildRoomSet(floor);
    for (int32_t i = 0; floor->Rooms && i < floor->Rooms->roomCount; i++) {
        floor->Rooms->rooms[i].showCeiling = 0;
        BuildRoomCeiling(floor->Rooms, &floor->Rooms->rooms[i]);
    }
    const bool saved = SaveDesignFile(path.c_str());
    FreeDesignContent(&doc);
    SetPlanViewWindow(nullptr);
    DestroyWindow(plan);
    g_App.currentDocument = nullptr;
    return saved;
}

bool WriteRoofedRoom(const std::string& path, bool withOpenings) {
    return WriteRoomDesign(path, AddRoundCustomWindow, [&](Layer* floor) {
        PlanObject* roof = AddRoof(floor);
        if (withOpenings) {
            const float skylight[4][2] = {{48, 48}, {96, 48}, {96, 72}, {48, 72}};
            const float dormer[4][2] = {{120, 36}, {168, 36}, {168, 96}, {120, 96}};
            AddRoofOpening(roof, ObjectKind::Skylight, skylight, 48.0f, 24.0f);
            AddRoofOpening(roof, ObjectKind::DormerCutout, dormer, 48.0f, 60.0f);
        }
    });
}

// A gable roof of pitch 6 over the room, a foot beyond its walls, standing on them: its eaves run
// north to south, so the south gable faces the eye and shows the roof's underside through it.
bool WriteGableRoofedRoom(const std::string& path) {
    return WriteRoomDesign(path, [](PlanObject*) {}, [](Layer* floor) {
        const float corners[4][2] = {{-12, -12}, {-12, kDepth + 12}, {kLength + 12, kDepth + 12}, {kLength + 12, -12}};
        PlanObject* roof = AddClosedOutline(ObjectKind::Roof, nullptr, floor, corners, 4, 0.0f);
        roof->Material = 2;  // gable ends
        roof->LineWidth = 6.0f;
        roof->Elevation = 96.0f;
        roof->PlanBits = 16;
        PathPoint* c0 = roof->FirstPoint;
        c0->Material = 1286;
        c0->Colour = {0xB000, 0x4800, 0x3000};
        c0->Colour2 = {0x8282, 0x8282, 0x8282};
        roof->Colour4 = {0xD000, 0xC800, 0xB000};
        AddObjectToLayer(roof, floor);
        RegenerateObject(roof, RegenerateReason::Read);
    });
}

bool WriteRoom(const std::string& path, bool withDoor) {
    return WriteRoomDesign(
        path,
        [&](PlanObject* wall) {
            if (withDoor) {
                AddOpening(wall, ObjectKind::Door, 501, 2, 60.0f, 36.0f, 80.0f, 0.0f);
            }
            AddOpening(wall, ObjectKind::Window, 600, 2, 136.0f, 48.0f, 42.0f, 36.0f);
        },
        [](Layer*) {});
}

HWND DomivoFrame() {
    return FindWindowA("FrameClass", nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && strcmp(argv[1], "write") == 0) {
        const std::string folder = argv[2];
        CreateDirectoryA(folder.c_str(), nullptr);
        const bool done = WriteRoom(folder + "\\RoomDoorWindow.QRO", true) && WriteRoom(folder + "\\RoomWindow.QRO", false);
        if (!done) {
            fprintf(stderr, "the rooms were not saved\n");
        }
        return done ? 0 : 1;
    }
    if (argc >= 3 && strcmp(argv[1], "write-roofed") == 0) {
        const std::string folder = argv[2];
        CreateDirectoryA(folder.c_str(), nullptr);
        const bool done = WriteRoofedRoom(folder + "\\RoofOpenings.QRO", true) &&
                          WriteRoofedRoom(folder + "\\RoofOpeningsBare.QRO", false);
        if (!done) {
            fprintf(stderr, "the roofed rooms were not saved\n");
        }
        return done ? 0 : 1;
    }
    if (argc >= 3 && strcmp(argv[1], "write-gabled") == 0) {
        const std::string folder = argv[2];
        CreateDirectoryA(folder.c_str(), nullptr);
        if (!WriteGableRoofedRoom(folder + "\\GableRoof.QRO")) {
            fprintf(stderr, "the gable-roofed room was not saved\n");
            return 1;
        }
        return 0;
    }
    if (argc >= 3 && strcmp(argv[1], "command") == 0) {
        HWND frame = DomivoFrame();
        return frame && PostMessageA(frame, WM_COMMAND, (WPARAM)atoi(argv[2]), 0) ? 0 : 1;
    }
    if (argc >= 2 && strcmp(argv[1], "close") == 0) {
        HWND frame = DomivoFrame();
        return frame && PostMessageA(frame, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    fprintf(stderr, "usage: make_room_check write <folder> | write-roofed <folder> | write-gabled <folder> | command <id> | close\n");
    return 2;
}
