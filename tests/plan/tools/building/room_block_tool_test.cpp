// The quick-start screen's room blocks in a real plan view: their sizes and colours, the click that
// places one, the preview that follows the mouse, how a block is drawn, and moving and resizing a
// placed block with the Select tool.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "../../press_fixture.h"
#include "building/rooms/quick_room_blocks.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/tools/building/room_block_tool.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"
#include "shell/tool_panes.h"

namespace {

class RoomBlockToolTest : public PressTest {
public:
    void SetUp() override {
        PressTest::SetUp();
        doc_.viewModeFlag = 1;
        doc_.settings->UnitSystem = kUnitSystemImperial;
        // The Select pane with its Select button, and the block tool's button current.
        pane_ = CreateWindowExA(0, "PressTestHost", "", WS_CHILD, 0, 0, 10, 10, host_, nullptr, nullptr, nullptr);
        g_Windows.toolWindows[1] = pane_;
        selectButton_ = Button(pane_, 200);
        blockButton_ = Button(host_, 7800);
        g_Windows.currentToolButton = blockButton_;
    }
    void TearDown() override {
        for (HWND button : {selectButton_, blockButton_}) {
            FreeRecord(reinterpret_cast<void*>(GetWindowLongPtrA(button, 0)));
            DestroyWindow(button);
        }
        DestroyWindow(pane_);
        g_Windows.toolWindows[1] = nullptr;
        g_Windows.currentToolButton = nullptr;
        doc_.viewModeFlag = 0;
        PressTest::TearDown();
    }

    HWND Button(HWND parent, int16_t tool) {
        WNDCLASSA button = {};
        if (!GetClassInfoA(GetModuleHandleA(nullptr), "RoomBlockTestButton", &button)) {
            button.lpfnWndProc = DefWindowProcA;
            button.cbWndExtra = sizeof(void*);
            button.hInstance = GetModuleHandleA(nullptr);
            button.lpszClassName = "RoomBlockTestButton";
            RegisterClassA(&button);
        }
        HWND window = CreateWindowExA(0, "RoomBlockTestButton", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr,
                                      nullptr);
        auto* record = AllocRecordOf<ToolButton>("ToolButton");
        record->toolId = tool;
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(record));
        return window;
    }

    std::vector<PlanObject*> Blocks(Layer* floor) const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (IsQuickRoomBlock(obj)) {
                found.push_back(obj);
            }
        }
        return found;
    }

    static std::vector<std::array<float, 2>> Corners(const PlanObject* obj) {
        std::vector<std::array<float, 2>> corners;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            corners.push_back({p->X, p->Y});
        }
        return corners;
    }

    // A block tool's click at a view point through the plan view's press routing.
    PlanObject* Place(int16_t tool, int x, int y) {
        g_App.currentToolId = tool;
        const size_t before = Blocks(Floor(0)).size();
        Press(x, y);
        const std::vector<PlanObject*> blocks = Blocks(Floor(0));
        return blocks.size() == before + 1 ? blocks.back() : nullptr;
    }

    void MoveMouse(int x, int y) {
        SendMessageA(view_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }

    COLORREF FeedbackPixel(int x, int y) const {
        return GetPixel(g_PlanView.presentationDC, x, y);
    }

    static float Inches(float value) {
        return PlanUnitsToDisplay(value, CurrentDesignSettings(), false);
    }

    HWND pane_ = nullptr;
    HWND selectButton_ = nullptr;
    HWND blockButton_ = nullptr;
};

TEST_F(RoomBlockToolTest, EachKindHasItsSizeInEitherUnitSystemItsColoursAndItsName) {
    const struct {
        int16_t tool;
        const char* name;
        float imperial[2];   // inches
        float metric[2];     // metres
        uint8_t fill[3];
    } cases[] = {
        {kFirstQuickStartTool, "Living", {216, 192}, {5.5f, 5.0f}, {120, 105, 90}},
        {7803, "Hallway", {168, 48}, {4.5f, 1.0f}, {143, 93, 93}},
        {7806, "Closet", {72, 48}, {2.0f, 1.0f}, {148, 125, 88}},
        {kGarageBlockTool, "Garage", {264, 240}, {6.5f, 6.0f}, {147, 147, 147}},
        {kLastQuickStartTool, "Bonus", {144, 144}, {3.5f, 3.5f}, {135, 100, 152}},
    };
    for (const auto& c : cases) {
        float w = 0.0f, d = 0.0f;
        doc_.settings->UnitSystem = kUnitSystemImperial;
        GetRoomBlockSize(c.tool, &w, &d);
        EXPECT_FLOAT_EQ(Inches(c.imperial[0]), w) << c.name;
        EXPECT_FLOAT_EQ(Inches(c.imperial[1]), d) << c.name;
        doc_.settings->UnitSystem = kUnitSystemMetric;
        GetRoomBlockSize(c.tool, &w, &d);
        EXPECT_NEAR(Inches(c.metric[0] * 39.37008f), w, 0.001f) << c.name;
        EXPECT_NEAR(Inches(c.metric[1] * 39.37008f), d, 0.001f) << c.name;
        RGB16 fill = {};
        GetRoomBlockColor(c.tool, &fill);
        EXPECT_EQ(c.fill[0] * 257, fill.Red) << c.name;
        EXPECT_EQ(c.fill[1] * 257, fill.Green) << c.name;
        EXPECT_EQ(c.fill[2] * 257, fill.Blue) << c.name;
        EXPECT_STREQ(c.name, RoomBlockName(c.tool));
    }
    // 5.5 m is stored as its inches, not rounded to a whole inch.
    float w = 0.0f, d = 0.0f;
    GetRoomBlockSize(7800, &w, &d);
    EXPECT_NEAR(Inches(216.53543f), w, 0.001f);
    RGB16 preview = {};
    uint8_t alpha = 0;
    GetRoomBlockPreviewColor(7801, &preview, &alpha);
    EXPECT_EQ(60 * 257, preview.Red);
    EXPECT_EQ(51, alpha);
    // Any other id leaves every output as it was.
    const RGB16 untouched = {1, 2, 3};
    for (int16_t other : {7799, 7811, 200}) {
        float ow = -1.0f, od = -1.0f;
        RGB16 colour = untouched;
        uint8_t a = 7;
        GetRoomBlockSize(other, &ow, &od);
        GetRoomBlockColor(other, &colour);
        GetRoomBlockPreviewColor(other, &colour, &a);
        GetRoomBlockRectColor(other, &colour);
        EXPECT_EQ(-1.0f, ow);
        EXPECT_EQ(-1.0f, od);
        EXPECT_EQ(0, memcmp(&untouched, &colour, sizeof colour)) << other;
        EXPECT_EQ(7, a);
    }
}

TEST_F(RoomBlockToolTest, AClickPlacesABlockCentredOnThePressDeselectsAllAndHandsBackToSelect) {
    PlanObject* other = DetailRectangle(10, 10, 40, 40);
    SetObjectSelected(other, kSelectObjects, 0);
    // The drawing area ends left of the press: the placed block is centred on it all the same.
    doc_.settings->BoundsMinX = 200.0f;
    PlanObject* block = Place(7801, 240, 180);
    ASSERT_NE(nullptr, block);
    const float hw = Inches(168) / 2.0f, hd = Inches(192) / 2.0f;
    const std::vector<std::array<float, 2>> expected = {
        {240 - hw, 180 - hd}, {240 + hw, 180 - hd}, {240 + hw, 180 + hd}, {240 - hw, 180 + hd}};
    EXPECT_EQ(expected, Corners(block));
    EXPECT_EQ(ObjectKind::DetailObject, block->Kind);
    EXPECT_EQ(195, block->Subkind);
    EXPECT_EQ(7801, block->Material);
    EXPECT_TRUE(block->Closed);
    EXPECT_STREQ("Kitchen", block->Text1);
    EXPECT_FLOAT_EQ(4.0f, block->LineWidth);
    EXPECT_EQ(32000, block->LineColour.Red);
    EXPECT_EQ(1, block->Option);
    EXPECT_EQ((int32_t)doc_.settings->CurrentPlanBits, block->PlanBits);
    EXPECT_EQ(Floor(0), block->Layer);
    EXPECT_FALSE(IsObjectSelected(other));
    EXPECT_FALSE(IsObjectSelected(block));
    EXPECT_EQ(200, g_App.currentToolId);
    // With the Select tool current a press places nothing.
    Press(100, 300);
    EXPECT_EQ(1u, Blocks(Floor(0)).size());
}

TEST_F(RoomBlockToolTest, ThePreviewFollowsTheMouseKeptInsideTheDrawingArea) {
    doc_.settings->BoundsMaxX = 300.0f;
    g_App.currentToolId = 7806;   // Closet, 6 ft x 4 ft
    const float hw = Inches(72) / 2.0f, hd = Inches(48) / 2.0f;
    MoveMouse(290, 100);
    SaveFeedbackPicture("room_block_preview");
    const COLORREF background = FeedbackPixel(kViewWidth - 5, kViewHeight - 5);
    // Pushed left so that its right side lies on the area's edge.
    const int left = (int)(300.0f - 2 * hw), top = (int)(100.0f - hd);
    EXPECT_EQ(RGB(0, 0, 0), FeedbackPixel(left, 100)) << "the outline";
    EXPECT_EQ(RGB(148, 125, 88), FeedbackPixel(left + 3, top + 3)) << "the fill";
    EXPECT_EQ(background, FeedbackPixel(305, 100)) << "beyond the area";
    EXPECT_EQ(background, FeedbackPixel(left - 4, 100));
    EXPECT_TRUE(Blocks(Floor(0)).empty()) << "the preview is never on the floor";
    // Away from the edge it is centred on the mouse, and the old preview is gone.
    MoveMouse(100, 250);
    EXPECT_EQ(RGB(0, 0, 0), FeedbackPixel((int)(100 - hw), 250));
    EXPECT_EQ(background, FeedbackPixel(left + 3, top + 3));
}

TEST_F(RoomBlockToolTest, ABlockIsFilledInItsKindsColourOrTheInactiveColourWithAWhiteLabel) {
    PlanObject* block = Place(7806, 200, 160);
    ASSERT_NE(nullptr, block);
    const int left = (int)block->FirstPoint->X, top = (int)block->FirstPoint->Y;
    const int right = (int)block->FirstPoint->Next->Next->X, bottom = (int)block->FirstPoint->Next->Next->Y;
    doc_.settings->InactiveColor = Rgb16FromBytes(208, 232, 255);
    const COLORREF grey = RGB(50, 50, 50);
    const struct {
        Layer* current;
        COLORREF fill;
    } cases[] = {{Floor(0), RGB(148, 125, 88)}, {Floor(1), RGB(208, 232, 255)}};
    HDC screen = GetDC(view_);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kViewWidth, kViewHeight);
    ReleaseDC(view_, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT all = {0, 0, kViewWidth, kViewHeight};
    for (const auto& c : cases) {
        doc_.activeLayer = c.current;
        HBRUSH brush = CreateSolidBrush(grey);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DrawRoomBlock(dc, block, 1, nullptr);
        EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, left, top + 10));
        EXPECT_EQ(c.fill, GetPixel(dc, left + 3, top + 3));
        // The two label lines are white inside the block; nothing is drawn outside it.
        int white = 0, outside = 0;
        for (int y = 0; y < kViewHeight; y++) {
            for (int x = 0; x < kViewWidth; x++) {
                const COLORREF pixel = GetPixel(dc, x, y);
                const bool in = x >= left && x <= right && y >= top && y <= bottom;
                white += in && pixel == RGB(255, 255, 255);
                outside += !in && pixel != grey;
            }
        }
        EXPECT_GT(white, 40);
        EXPECT_EQ(0, outside);
    }
    doc_.activeLayer = Floor(0);
    // A shape that is no block is left to its own drawer.
    HBRUSH brush = CreateSolidBrush(grey);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DrawRoomBlock(dc, DetailRectangle(10, 10, 60, 60), 1, nullptr);
    EXPECT_EQ(grey, GetPixel(dc, 30, 30));
    EXPECT_EQ(grey, GetPixel(dc, 10, 30));
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(RoomBlockToolTest, TheLabelRunsAlongTheBlockAndNeverReadsUpsideDown) {
    // A block of w by d inches turned by `turn` degrees: the label lies along its long side and
    // never reads upside down (its angle never in (90, 270]); a side straight up or down may read
    // either way along it.
    const struct {
        float w, d;
        double turn;
        double reading;   // the text's angle, counter-clockwise on the screen
        bool vertical;
    } cases[] = {
        {168, 48, 0, 0, false},   {168, 48, 90, 270, false}, {168, 48, 180, 0, false},
        {168, 48, 270, 90, false}, {48, 168, 0, 90, true},   {48, 168, 180, 90, true},
        {100, 200, 0, 0, false},  // exactly twice as deep: still across
    };
    for (const auto& c : cases) {
        const double r = c.turn / 57.29577951308232;
        const float local[4][2] = {{-c.w / 2, -c.d / 2}, {c.w / 2, -c.d / 2}, {c.w / 2, c.d / 2}, {-c.w / 2, c.d / 2}};
        PathPoint corners[4] = {};
        for (int i = 0; i < 4; i++) {
            corners[i].X = (float)(local[i][0] * std::cos(r) - local[i][1] * std::sin(r));
            corners[i].Y = (float)(local[i][0] * std::sin(r) + local[i][1] * std::cos(r));
        }
        bool vertical = !c.vertical;
        const double angle = RoomBlockLabelAngle(corners, c.w, c.d, &vertical);
        EXPECT_NEAR(c.reading, std::fmod(angle + 720.0, 360.0), 0.01) << c.w << "x" << c.d << " turned " << c.turn;
        EXPECT_EQ(c.vertical, vertical) << c.w << "x" << c.d << " turned " << c.turn;
    }
}

TEST_F(RoomBlockToolTest, APlacedBlockMovesAndResizesWithTheSelectTool) {
    PlanObject* block = Place(7806, 150, 150);
    ASSERT_NE(nullptr, block);
    const float hw = Inches(72) / 2.0f, hd = Inches(48) / 2.0f;
    const float left = 150 - hw + 50, top = 150 - hd + 20, right = 150 + hw + 50, bottom = 150 + hd + 20;
    SetObjectSelected(block, kSelectObjects, 0);
    HitBody(block);
    ScriptReadings({{180, 150}, {200, 170}}, {200, 170});
    Press(150, 150);
    const std::vector<std::array<float, 2>> moved = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    EXPECT_EQ(moved, Corners(block));

    // The right-hand handle drags the right side out; the left side stays and the block stays a
    // block with its name.
    SetObjectSelected(block, kSelectObjects, 0);
    HitBody(block);
    scriptedHit.onHandle = 1;
    scriptedHit.handleIndex = 3;
    ScriptReadings({{(int)right + 5, (int)bottom}, {(int)right + 60, (int)bottom}}, {(int)right + 60, (int)bottom});
    Press((int)right, (int)bottom);
    const std::vector<std::array<float, 2>> wider = {
        {left, top}, {right + 60, top}, {right + 60, bottom}, {left, bottom}};
    EXPECT_EQ(wider, Corners(block));
    EXPECT_EQ(195, block->Subkind);
    EXPECT_STREQ("Closet", block->Text1);
    // Nothing of the quick-start screen goes to the undo steps.
    EXPECT_EQ(0, UndoSteps());
}

} // namespace
