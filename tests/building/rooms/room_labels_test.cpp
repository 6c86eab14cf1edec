// Room labels: their lines, their size measured in the plan window, where they go in the room,
// and what happens when memory runs out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>

#include "../room_fixture.h"
#include "building/rooms/room_geometry.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_sets.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "support/test_files.h"

namespace {

std::string Length(float inches) {
    char text[kMeasureTextSize] = "";
    FormatLength(inches, text);
    return text;
}

// Rooms with a plan window to measure their labels in, and the program's label font.
class RoomLabelTest : public RoomTest {
  protected:
    void SetUp() override {
        RoomTest::SetUp();
        LOGFONTA& font = g_App.defaultObjectFont;
        font = {};
        font.lfHeight = -16;
        font.lfItalic = 1;
        strcpy(font.lfFaceName, "Arial");
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        SetPlanViewWindow(window_);
    }
    void TearDown() override {
        SetPlanViewWindow(nullptr);
        DestroyWindow(window_);
        RoomTest::TearDown();
    }

    // A 12 by 10.5 foot room (288 by 252 plan units), 126 square feet, named "Den".
    Room* Den() {
        RectangleWall(0, 0, 288, 252);
        RoomSet* set = Detect();
        EXPECT_EQ(1, set ? set->roomCount : 0);
        Room* room = set && set->roomCount == 1 ? &set->rooms[0] : nullptr;
        if (room) {
            room->name = CopyText("Den", "RoomName");
        }
        return room;
    }

    static std::string LabelText(const Room* room) {
        return room->labelObject ? static_cast<const char*>(room->labelObject->KindData) : "";
    }

    // The label's box: least x, least z, greatest x, greatest z of its corners.
    static void LabelBox(const Room* room, float* box) {
        const PathPoint* p = room->labelObject->FirstPoint;
        box[0] = box[2] = p->X;
        box[1] = box[3] = p->Y;
        for (; p; p = p->Next) {
            box[0] = std::fmin(box[0], p->X), box[2] = std::fmax(box[2], p->X);
            box[1] = std::fmin(box[1], p->Y), box[3] = std::fmax(box[3], p->Y);
        }
    }

    // Whether the label's four corners lie inside the room.
    static bool LabelFits(const RoomSet* set, const Room* room) {
        for (const PathPoint* p = room->labelObject->FirstPoint; p; p = p->Next) {
            if (!PointInRoom(p->X, p->Y, set, room)) {
                return false;
            }
        }
        return true;
    }

    HWND window_ = nullptr;
};

TEST_F(RoomLabelTest, TheLabelHoldsTheShownLinesWidthFirstWithoutATrailingBreak) {
    Room* room = Den();
    ASSERT_NE(nullptr, room);
    const std::string size = Length(144) + " x " + Length(126);
    struct Case {
        uint8_t name, dimensions, area;
        std::string expected;
    } cases[] = {
        {1, 1, 1, "Den\n" + size + "\n126 sq.ft."},
        {1, 0, 1, "Den\n126 sq.ft."},
        {0, 1, 0, size},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        room->showName = c.name, room->showDimensions = c.dimensions, room->showArea = c.area;
        FormatRoomLabel(Floor()->Rooms, room);
        EXPECT_EQ(c.expected, LabelText(room)) << int(c.name) << int(c.dimensions) << int(c.area);
        EXPECT_EQ(c.expected.empty(), room->labelObject == nullptr);
    }
    // A name that is empty is no line: with only the name shown there is no label.
    room->name[0] = '\0';
    room->showName = 1, room->showDimensions = 0, room->showArea = 0;
    FormatRoomLabel(Floor()->Rooms, room);
    EXPECT_EQ(nullptr, room->labelObject);
}

TEST_F(RoomLabelTest, AMetricDesignGivesTheAreaInWholeSquareMetres) {
    Room* room = Den();
    ASSERT_NE(nullptr, room);
    doc_.settings->UnitSystem = kUnitSystemMetric;
    room->showName = 0;
    RebuildRoomLabelsAllFloors();
    // 126 square feet are 11.7 square metres.
    EXPECT_EQ(Length(144) + " x " + Length(126) + "\n12 sq.m.", LabelText(room));
}

TEST_F(RoomLabelTest, TheAreaFormatsAreTranslated) {
    // A German language installed in a program folder of its own.
    const std::string folder = MakeTempFolder("labels");
    const std::string local = folder + "\\local";
    CreateDirectoryA(local.c_str(), nullptr);
    auto bytes = [](int32_t value) { return std::string((const char*)&value, 4); };
    auto pair = [&](const std::string& a, const std::string& b) {
        return bytes((int32_t)a.size()) + a + bytes((int32_t)b.size()) + b;
    };
    ASSERT_TRUE(WriteFileBytes(local + "\\lang.id", bytes(kLanguageGerman)));
    ASSERT_TRUE(WriteFileBytes(local + "\\DomivoStr_de.lsf",
                               bytes(2) + pair("%ld sq.ft.", "%ld pi\xB2") + pair("%ld sq.m.", "%ld m\xB2")));
    const std::string fixture = TestProgramFolder() + "\\LanguageFixture.dll";
    ASSERT_TRUE(CopyFileA(fixture.c_str(), (local + "\\DomivoRes_de.dll").c_str(), FALSE)) << fixture;
    LoadLanguage(GetModuleHandleA(nullptr), folder.c_str(), "DomivoRes", "DomivoStr");
    ASSERT_EQ(kLanguageGerman, GetLanguageCode());

    Room* room = Den();
    ASSERT_NE(nullptr, room);
    room->showName = room->showDimensions = 0;
    FormatRoomLabel(Floor()->Rooms, room);
    EXPECT_EQ("126 pi\xB2", LabelText(room));
    doc_.settings->UnitSystem = kUnitSystemMetric;
    FormatRoomLabel(Floor()->Rooms, room);
    EXPECT_EQ("12 m\xB2", LabelText(room));
    UnloadLanguage();
    RemoveFolderTree(folder);
}

TEST_F(RoomLabelTest, TheLabelIsACentredFloorPlanTextOwnedByTheRoomAndSizedByItsLines) {
    Room* room = Den();
    ASSERT_NE(nullptr, room);
    RoomSet* set = Floor()->Rooms;
    FormatRoomLabel(set, room);
    PlanObject* label = room->labelObject;
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(ObjectKind::MultiLineText, label->Kind);
    EXPECT_EQ(1, label->IntParams[0]);
    EXPECT_EQ(2, label->PlanBits);
    ASSERT_NE(nullptr, label->FontRecord);
    EXPECT_EQ(0, memcmp(label->FontRecord, &g_App.defaultObjectFont, sizeof(LOGFONTA)));
    for (const PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
        EXPECT_NE(label, obj) << "the label is not one of the floor's objects";
    }
    int corners = 0;
    for (const PathPoint* p = label->FirstPoint; p; p = p->Next, corners++) {
        EXPECT_EQ(0, p->Selected);
    }
    EXPECT_EQ(4, corners);

    // 1.2 times the widest line by 1.2 times the lines' heights, as the plan window measures them.
    HDC dc = GetDC(window_);
    HFONT font = CreateFontIndirectA(&g_App.defaultObjectFont);
    HGDIOBJ previous = SelectObject(dc, font);
    long widest = 0, heights = 0;
    for (const std::string& line : {std::string("Den"), Length(144) + " x " + Length(126), std::string("126 sq.ft.")}) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, line.c_str(), (int)line.size(), &size);
        widest = std::max(widest, (long)size.cx);
        heights += size.cy;
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window_, dc);
    float box[4];
    LabelBox(room, box);
    EXPECT_FLOAT_EQ((float)(long)(1.2f * widest), box[2] - box[0]);
    EXPECT_FLOAT_EQ((float)(long)(1.2f * heights), box[3] - box[1]);
    EXPECT_GT(box[2] - box[0], box[3] - box[1]) << "three short lines make a wide box";
    // Centred on the room, and inside it.
    EXPECT_FLOAT_EQ(144.0f, (box[0] + box[2]) / 2);
    EXPECT_FLOAT_EQ(126.0f, (box[1] + box[3]) / 2);
    EXPECT_TRUE(LabelFits(set, room));
}

TEST_F(RoomLabelTest, WithoutThePlanWindowTheLabelHasNoSizeAndSitsAtTheCentre) {
    SetPlanViewWindow(nullptr);
    Room* room = Den();
    ASSERT_NE(nullptr, room);
    FormatRoomLabel(Floor()->Rooms, room);
    ASSERT_NE(nullptr, room->labelObject);
    float box[4];
    LabelBox(room, box);
    EXPECT_EQ(144.0f, box[0]);
    EXPECT_EQ(144.0f, box[2]);
    EXPECT_EQ(126.0f, box[1]);
    EXPECT_EQ(126.0f, box[3]);
}

TEST_F(RoomLabelTest, AnLShapedRoomTakesItsLabelWhereTheBoxFitsNearestItsCentre) {
    // An L of two arms 160 wide; the middle of its bounds (240, 240) lies outside it.
    Wall({{0, 0}, {480, 0}, {480, 160}, {160, 160}, {160, 480}, {0, 480}}, true);
    RoomSet* set = Detect();
    ASSERT_EQ(1, set->roomCount);
    Room* room = &set->rooms[0];
    room->name = CopyText("Hall", "RoomName");
    FormatRoomLabel(set, room);
    ASSERT_NE(nullptr, room->labelObject);
    float box[4];
    LabelBox(room, box);
    const float cx = (box[0] + box[2]) / 2, cz = (box[1] + box[3]) / 2;
    EXPECT_TRUE(PointInRoom(cx, cz, set, room));
    EXPECT_TRUE(LabelFits(set, room));
    // In the corner square, where the arms meet: nearer the middle than either arm's far end.
    EXPECT_LT(std::hypot(cx - 240, cz - 240), 200.0f) << cx << ", " << cz;

    // A label wider than the room fits nowhere: it sits at the cell centre inside nearest the middle
    // and reaches over the walls.
    FreeRecord(room->name);
    room->name = CopyText("A hall whose name is far longer than the room is wide, or any room of the house",
                          "RoomName");
    FormatRoomLabel(set, room);
    LabelBox(room, box);
    EXPECT_TRUE(PointInRoom((box[0] + box[2]) / 2, (box[1] + box[3]) / 2, set, room));
    EXPECT_FALSE(LabelFits(set, room));
    EXPECT_GT(box[2] - box[0], 480.0f);
}

TEST_F(RoomLabelTest, WhenMemoryRunsOutThereIsNoLabelAndNothingIsLeft) {
    Room* room = Den();
    ASSERT_NE(nullptr, room);
    RoomSet* set = Floor()->Rooms;
    FormatRoomLabel(set, room);
    ASSERT_NE(nullptr, room->labelObject);
    const long withLabel = LiveRecordCount();
    FreePlanObject(room->labelObject);
    room->labelObject = nullptr;
    const long without = LiveRecordCount();
    // Every allocation of the label in turn fails: the room then has no label and holds nothing.
    bool built = false;
    for (long countdown = 1; countdown < 40 && !built; countdown++) {
        FailAllocationAfter(countdown);
        FormatRoomLabel(set, room);
        FailAllocationAfter(0);
        built = room->labelObject != nullptr;
        EXPECT_EQ(built ? withLabel : without, LiveRecordCount()) << "failing allocation " << countdown;
    }
    EXPECT_TRUE(built);
}

} // namespace
