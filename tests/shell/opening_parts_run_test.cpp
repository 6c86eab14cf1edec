// Doors and windows in the running program: a room saved with a hinged, a pocket and a bi-fold door,
// a double hung and a half round window opens with their parts rebuilt, saves the swings the
// doors keep, and shows each leaf and the meeting rail in the 3D view seen from the south.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view_capture.h"

namespace {

// A room 40 by 15 feet; its south wall runs from (kWidth, kDepth) back to (0, kDepth).
constexpr float kWidth = 960, kDepth = 360;

// The items on the south wall from west to east, as seen from the south: kind, style, centre
// along the wall from its east end, width, height, elevation, swing.
struct Item {
    int16_t kind, style;
    float offset, width, height, elevation, swing;
};
const std::vector<Item> kItems = {
    {ObjectKind::Window, 601, 850, 72, 36, 90, 0},  {ObjectKind::Door, 501, 700, 72, 160, 0, kPiF / 2},
    {ObjectKind::Window, 600, 520, 72, 96, 60, 0},  {ObjectKind::Door, 510, 340, 72, 160, 0, 1.0f},
    {ObjectKind::Door, 511, 160, 72, 160, 0, 1.0f},
};

// Where two pictures differ: how many pixels, and the mean column of those pixels.
struct Difference {
    int pixels = 0;
    double meanColumn = 0;
};

Difference Compare(const Picture& a, const Picture& b) {
    Difference d;
    if (a.pixels.size() != b.pixels.size()) {
        d.pixels = -1;
        return d;
    }
    double columns = 0;
    for (size_t i = 0; i < a.pixels.size(); i++) {
        if ((a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF)) {
            d.pixels++;
            columns += (double)(i % (size_t)a.width);
        }
    }
    d.meanColumn = d.pixels > 0 ? columns / d.pixels : 0;
    return d;
}

// How many pixels differ between two pictures left of `column` and right of it.
void DifferingSides(const Picture& a, const Picture& b, double column, int* left, int* right) {
    *left = *right = 0;
    if (a.pixels.size() != b.pixels.size()) {
        return;
    }
    for (size_t i = 0; i < a.pixels.size(); i++) {
        if ((a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF)) {
            const double x = (double)(i % (size_t)a.width);
            *left += x < column - 1.0 ? 1 : 0;
            *right += x > column + 1.0 ? 1 : 0;
        }
    }
}

// A hardware group of one 6-unit box standing out toward +y from its back at y 0, held as a door
// read from a file holds it.
PlanObject* KnobGroup(PlanObject* door) {
    PlanObject* group = CreatePlanObject(ObjectKind::ComponentGeometry, 0, 1, nullptr, nullptr, 1.0f,
                                         kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, door, door->Layer,
                                         nullptr);
    group->PlanBits = door->PlanBits;
    PlanObject* box = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, nullptr, nullptr, 1.0f,
                                       kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, group, door->Layer,
                                       nullptr);
    box->PointRows = 2;
    box->FillColour = {0x2000, 0x2000, 0x8000};
    const float corners[4][2] = {{-3, 0}, {3, 0}, {3, 6}, {-3, 6}};
    for (float height : {0.0f, -6.0f}) {
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], height, c[1], nullptr, nullptr, box), box);
        }
    }
    group->FirstChild = box;
    return group;
}

// Where two byte strings first differ.
size_t FirstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        i++;
    }
    return i;
}

// An object record of a hardware group (tag 200, kind 214) in a design file, and of a hardware
// object (kind 15).
const std::string kGroupRecord("\x00\xC8\x00\xD6", 4);
const std::string kMemberRecord("\x00\xC8\x00\x0F", 4);

class OpeningPartsRunTest : public DesignRunTest {
  protected:
    static Layer* FirstFloor() { return FindLayerByName(kFirstFloorName); }

    static PlanObject* RoomWall() {
        for (PlanObject* obj = FirstFloor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                return obj;
            }
        }
        return nullptr;
    }

    // The wall's items in the order of the room's list.
    std::vector<PlanObject*> Items() const {
        std::vector<PlanObject*> items;
        PlanObject* wall = RoomWall();
        for (const Item& wanted : items_) {
            PlanObject* found = nullptr;
            for (PlanObject* item = wall ? wall->FirstChild : nullptr; item && !found; item = item->Next) {
                const OpeningRecord* record = OpeningRecordOf(item);
                if (record && item->Kind == wanted.kind && std::fabs(record->offset - wanted.offset) < 1) {
                    found = item;
                }
            }
            items.push_back(found);
        }
        return items;
    }

    // The room with its items as a session left it, not yet saved.
    void BuildRoom() {
        Layer* floor = FirstFloor();
        AddKeyedWall(floor, {{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}}, true);
        PlanObject* wall = RoomWall();
        wall->LineWidth = 6.0f;
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
            p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
        }
        RegenerateWall(wall);
        // The walls' faces are those of the room they enclose.
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        PathPoint* start = wall->FirstPoint->Next->Next;
        PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
        for (const Item& it : items_) {
            PlanObject* item = CreatePlanObject(it.kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                                0, nullptr, nullptr, nullptr, wall, floor, nullptr);
            for (int i = 0; i < 2; i++) {
                AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, item), item);
            }
            item->FillColour = {0xFFFF, 0xFFFF, 0xFFFF};
            item->LineColour = {0, 0, 0};
            OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
            record->ownerKind = it.kind;
            record->style = it.style;
            record->segmentStart = start;
            record->segmentEnd = end;
            record->offset = it.offset;
            record->offsetEnd = kWidth - it.offset;
            record->width = it.width;
            record->height = it.height;
            record->elevation = it.elevation;
            record->swingOrOffset = it.swing;
            record->optionB = it.kind == ObjectKind::Door ? 1 : 0;
            record->optionC = it.kind == ObjectKind::Door ? 0 : 1;
            item->KindData = record;
            AppendObjectToList(&wall->FirstChild, item);
        }
        FitWallAttachments(wall);
    }

    // Saves the room and opens it from the command line.
    std::string OpenRoom() {
        const std::string path = folder_ + "\\Openings.QRO";
        BuildRoom();
        SaveAndStartOn(path);
        return path;
    }

    void ExpectSwings(const char* when) {
        const std::vector<PlanObject*> items = Items();
        for (size_t i = 0; i < items.size(); i++) {
            ASSERT_NE(nullptr, items[i]) << when << ": item " << i;
            const OpeningRecord* record = OpeningRecordOf(items[i]);
            ASSERT_NE(nullptr, record->generatedParts) << when << ": item " << i << " has no parts";
        }
        EXPECT_FLOAT_EQ(kPiF / 2, OpeningRecordOf(items[1])->swingOrOffset) << when;
        EXPECT_EQ(0.0f, OpeningRecordOf(items[3])->swingOrOffset) << when;
        EXPECT_FLOAT_EQ(0.7853982f, OpeningRecordOf(items[4])->swingOrOffset) << when;
    }

    // Shows the room from `distance` units south of (x, y); by default from 1100 units south of
    // its middle.
    void ShowRoomFromTheSouth(float distance = 1100.0f, float x = kWidth / 2, float y = kDepth / 2) {
        ShowFromTheSouth(x, y, distance);
    }

    // The view painted again after the item was rebuilt.
    static Picture Repainted(PlanObject* item) {
        RegenerateWallAttachment(item);
        RefreshObject3D(item);
        InvalidateRect(g_Windows.view3DWindow, nullptr, FALSE);
        PumpMessagesUntilIdle();
        return CaptureView();
    }

    std::vector<Item> items_ = kItems;
};

TEST_F(OpeningPartsRunTest, ARoomOpensWithItsLeavesSavesTheirSwingsAndShowsThemIn3D) {
    MessageBoxScript script;
    const std::string path = OpenRoom();
    ExpectSwings("opened");
    Command(IDM_FILE_SAVE);
    EXPECT_TRUE(script.Shown().empty());
    OpenNamed(path);
    ExpectSwings("saved and opened again");

    ShowRoomFromTheSouth();
    ASSERT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    const std::vector<PlanObject*> items = Items();
    const Picture shown = Repainted(items[0]);
    SaveScreenshot(g_Windows.view3DWindow, "openings_from_the_south");
    ASSERT_GT(shown.width, 200);

    // Each door made a cased opening changes the picture around that door, from west to east.
    double lastColumn = -1;
    std::vector<double> doorColumns;
    for (size_t i : {1u, 3u, 4u}) {
        OpeningRecord* record = OpeningRecordOf(items[i]);
        const int16_t style = record->style;
        record->style = 500;
        const Picture cased = Repainted(items[i]);
        if (i == 1) {
            SaveScreenshot(g_Windows.view3DWindow, "openings_hinged_door_cased");
        }
        record->style = style;
        const Picture again = Repainted(items[i]);
        const Difference d = Compare(shown, cased);
        EXPECT_GT(d.pixels, 200) << "door " << i << " of style " << style;
        EXPECT_GT(d.meanColumn, lastColumn) << "door " << i << " of style " << style;
        lastColumn = d.meanColumn;
        doorColumns.push_back(d.meanColumn);
        EXPECT_EQ(0, Compare(shown, again).pixels) << "door " << i << " back to style " << style;
    }

    // The double hung window shows its meeting rail: without it the picture changes at the window,
    // between the two half-way doors.
    OpeningRecord* window = OpeningRecordOf(items[2]);
    window->optionC = 0;
    const Picture bare = Repainted(items[2]);
    window->optionC = 1;
    Repainted(items[2]);
    const Difference rail = Compare(shown, bare);
    EXPECT_GT(rail.pixels, 50);
    ASSERT_EQ(3u, doorColumns.size());
    EXPECT_GT(rail.meanColumn, doorColumns[0]);
    EXPECT_LT(rail.meanColumn, doorColumns[1]);
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(OpeningPartsRunTest, DoorLeavesStandInTheirDoorsAndTheKnobShowsOnBothFaces) {
    MessageBoxScript script;
    // From west to east: a garage door, a 9-light door, the hinged door with its hardware, a
    // French door and an arch door.
    items_ = {
        {ObjectKind::Door, 503, 800, 160, 140, 0, 0},  {ObjectKind::Door, 509, 620, 72, 160, 0, 0.3f},
        {ObjectKind::Door, 501, 440, 72, 160, 0, 0},   {ObjectKind::Door, 508, 260, 72, 160, 0, 0.3f},
        {ObjectKind::Door, 506, 110, 72, 170, 0, 0.3f},
    };
    const std::string path = folder_ + "\\Hardware.QRO";
    BuildRoom();
    PlanObject* hinged = Items()[2];
    ASSERT_NE(nullptr, hinged);
    // The hinged leaf opens out of the room, toward the camera, square to the wall.
    float length = 0.0f;
    const float alpha = VectorAngleAndLength(hinged->FirstPoint->Next->X, hinged->FirstPoint->Next->Y,
                                             hinged->FirstPoint->X, hinged->FirstPoint->Y, &length);
    OpeningRecordOf(hinged)->swingOrOffset = -kPiF / 2 - alpha;
    hinged->Params[0] = 80.0f;
    hinged->Params[1] = 32.0f;
    OpeningRecordOf(hinged)->customParts[kHardwarePartList] = KnobGroup(hinged);
    SaveAndStartOn(path);
    const std::string written = ReadFileBytes(path);
    ASSERT_FALSE(written.empty());

    // Each door has its leaf behind its cut-out; the hinged door its two knob copies last.
    const std::vector<PlanObject*> items = Items();
    const size_t counts[] = {1 + 9, 1 + 11, 1 + 10 + 2, 1 + 10, 1 + 10};
    for (size_t i = 0; i < items.size(); i++) {
        ASSERT_NE(nullptr, items[i]) << i;
        size_t parts = 0;
        for (PlanObject* part = OpeningRecordOf(items[i])->generatedParts; part; part = part->Next) {
            parts++;
        }
        EXPECT_EQ(counts[i], parts) << "door of style " << OpeningRecordOf(items[i])->style;
    }
    OpeningRecord* record = OpeningRecordOf(items[2]);
    ASSERT_NE(nullptr, record->customParts[kHardwarePartList]);

    // Two saves in a row write the hardware objects, and all that follows them, as they were read
    // (the group holding them is made anew whenever a file is read); the second save writes the
    // whole design as the first did.
    Command(IDM_FILE_SAVE);
    const std::string first = ReadFileBytes(path);
    Command(IDM_FILE_SAVE);
    const std::string second = ReadFileBytes(path);
    const size_t readAt = written.find(kMemberRecord, written.find(kGroupRecord));
    const size_t savedAt = first.find(kMemberRecord, first.find(kGroupRecord));
    ASSERT_NE(std::string::npos, readAt);
    ASSERT_NE(std::string::npos, savedAt);
    const std::string readGroup = written.substr(readAt);
    const std::string savedGroup = first.substr(savedAt);
    EXPECT_TRUE(readGroup == savedGroup) << "the saved hardware differs from the one read at its byte "
                                         << FirstDifference(readGroup, savedGroup);
    EXPECT_TRUE(first == second) << "the second save changed the design file at byte "
                                 << FirstDifference(first, second);

    ShowRoomFromTheSouth();
    ASSERT_TRUE(IsWindowVisible(g_Windows.pane3DWindow));
    Repainted(items[0]);
    SaveScreenshot(g_Windows.view3DWindow, "door_leaves_from_the_south");

    // Close in on the knob, looking along the open leaf from in front of it.
    const PathPoint* hinge = items[2]->FirstPoint->Next;
    ShowRoomFromTheSouth(360.0f, hinge->X, hinge->Y + 32.0f);
    const Picture shown = Repainted(items[2]);
    SaveScreenshot(g_Windows.view3DWindow, "door_knob_on_both_faces");
    ASSERT_GT(shown.width, 200);
    // Where the leaf stands in the picture: the middle of what goes when it is made a cased opening.
    record->style = 500;
    const Picture cased = Repainted(items[2]);
    record->style = 501;
    const double leafColumn = Compare(shown, cased).meanColumn;
    PlanObject* group = record->customParts[kHardwarePartList];
    record->customParts[kHardwarePartList] = nullptr;
    const Picture bare = Repainted(items[2]);
    SaveScreenshot(g_Windows.view3DWindow, "door_knob_taken_off");
    record->customParts[kHardwarePartList] = group;
    EXPECT_EQ(0, Compare(shown, Repainted(items[2])).pixels);
    int left = 0, right = 0;
    DifferingSides(shown, bare, leafColumn, &left, &right);
    EXPECT_GT(left, 10) << "leaf at column " << leafColumn;
    EXPECT_GT(right, 10) << "leaf at column " << leafColumn;
    EXPECT_TRUE(script.Shown().empty());
}

} // namespace
