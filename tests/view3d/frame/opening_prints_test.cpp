// Doors and windows as the printed 3D view shows them: a window's shape and a door's casing width
// change the picture only where the opening and its casing are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../frame_fixture.h"
#include "../wall_scene_fixture.h"
#include "core/ids/command_ids.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "content/printing/print_dialog.h"
#include "shell/view3d_window_commands.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int16_t kDoor = 16;
constexpr int16_t kWindow = 17;
// Pixels whose colours differ by more than this count as changed.
constexpr int kChanged = 24;

BOOL NoPrinter(PRINTDLGA*) {
    return FALSE;
}

// A pixel box, inclusive; empty while right < left.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

class OpeningPrintTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        program_ = TestProgramFolder() + "\\";
        g_App.programFolder = &program_[0];
        g_App.userDataFolder = &documents_[0];
        g_App.programInstance = GetModuleHandleA(nullptr);
        previousDialog_ = SetPrintDialogHook(NoPrinter);
        boxes_.AnswerAllWith(IDOK);
        // A room 20 feet square; the outside of its wall from (240, 240) (segment 2) faces the camera.
        room_ = AddTestWall(First(), true, {{-240, -240}, {240, -240}, {240, 240}, {-240, 240}});
        DetectTestRooms(First());
        LookAtOrigin(900, 0);
    }
    void TearDown() override {
        SetPrintDialogHook(previousDialog_);
        FrameTest::TearDown();
    }

    // A door or window in the middle of the facing wall, cased `trim` inches wide in white on both
    // faces; sizes in inches.
    OpeningRecord* AddCased(int16_t kind, int16_t style, float width, float height, float elevation, float trim) {
        OpeningRecord* opening = OpeningRecordOf(
            AddTestOpening(room_, kind, style, 2, 240, Display(width), Display(height), Display(elevation)));
        opening->trimWidth = trim;
        opening->sideAColour = opening->sideBColour = {0xF000, 0xF000, 0xEC00};
        return opening;
    }

    float Display(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }

    // The scene built again and printed; the pixels of PRINT3D.BMP, top row first.
    std::vector<RGBPixel> Print(const char* name) {
        Rebuild3DScene();
        RenderNow();
        SaveShown(name);
        EXPECT_TRUE(HandleView3DWindowCommand(parent_, IDM_PRINT_3D_VIEW_LOW));
        const std::string file = ReadFileBytes(documents_ + "\\PRINT3D.BMP");
        std::vector<RGBPixel> pixels;
        if (file.size() != 54u + kWidth * kHeight * 3u) {
            ADD_FAILURE() << "PRINT3D.BMP holds " << file.size() << " bytes";
            return pixels;
        }
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                const auto* p = reinterpret_cast<const uint8_t*>(&file[54 + (kHeight - 1 - y) * kWidth * 3 + x * 3]);
                pixels.push_back({p[2], p[1], p[0]});
            }
        }
        return pixels;
    }

    static bool Differs(const std::vector<RGBPixel>& a, const std::vector<RGBPixel>& b, int x, int y) {
        const RGBPixel &p = a[y * kWidth + x], &q = b[y * kWidth + x];
        return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > kChanged;
    }
    // The box of the pixels where the two pictures differ.
    static Box Changed(const std::vector<RGBPixel>& a, const std::vector<RGBPixel>& b) {
        Box box;
        for (int y = 0; y < kHeight; y++) {
            for (int x = 0; x < kWidth; x++) {
                if (Differs(a, b, x, y)) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
                }
            }
        }
        return box;
    }

    std::string program_;
    PrintDialogHook previousDialog_ = nullptr;
    MessageBoxScript boxes_;
    PlanObject* room_ = nullptr;
};

TEST_F(OpeningPrintTest, ACircleWindowAndADoubleHungOfItsSizeDifferOnlyInsideTheCasedBox) {
    const std::vector<RGBPixel> plain = Print("opening_print_wall.bmp");
    OpeningRecord* window = AddCased(kWindow, 600, 48, 48, 24, 3.5f);
    const std::vector<RGBPixel> square = Print("opening_print_double_hung.bmp");
    window->style = 623;
    const std::vector<RGBPixel> circle = Print("opening_print_circle.bmp");
    ASSERT_EQ(plain.size(), circle.size());
    ASSERT_EQ(plain.size(), square.size());

    // The double hung window and its casing fill the box grown by the casing.
    const Box cased = Changed(plain, square);
    ASSERT_GT(cased.right - cased.left, 8) << "the window is too small to see";
    ASSERT_GT(cased.bottom - cased.top, 8);
    const Box shaped = Changed(circle, square);
    ASSERT_GE(shaped.right, shaped.left) << "the two windows print alike";
    EXPECT_GE(shaped.left, cased.left);
    EXPECT_LE(shaped.right, cased.right);
    EXPECT_GE(shaped.top, cased.top);
    EXPECT_LE(shaped.bottom, cased.bottom);
    // The corners of the box show the wall around the circle: as in the picture without a window.
    const int inset = 1;
    for (auto [x, y] : {std::pair<int, int>{cased.left + inset, cased.top + inset}, {cased.right - inset, cased.top + inset},
                        {cased.left + inset, cased.bottom - inset}, {cased.right - inset, cased.bottom - inset}}) {
        EXPECT_FALSE(Differs(plain, circle, x, y)) << x << "," << y;
        EXPECT_TRUE(Differs(square, circle, x, y)) << x << "," << y;
    }
}

TEST_F(OpeningPrintTest, AWiderDoorCasingChangesOnlyABandAroundTheJambsAndHead) {
    const std::vector<RGBPixel> plain = Print("opening_print_no_door.bmp");
    OpeningRecord* door = AddCased(kDoor, 501, 36, 80, 0, 6.0f);
    const std::vector<RGBPixel> wide = Print("opening_print_door_6.bmp");
    door->trimWidth = 3.0f;
    const std::vector<RGBPixel> narrow = Print("opening_print_door_3.bmp");

    // The door with its wide casing: 36 + 2 x 6 inches across, 80 + 6 high.
    const Box outer = Changed(plain, wide);
    ASSERT_GT(outer.right - outer.left, 8) << "the door is too small to see";
    const float perInch = static_cast<float>(outer.right - outer.left + 1) / 48.0f;
    // The door's opening, inside the inner edge of its casing, less a pixel for the edges.
    const int band = static_cast<int>(6.0f * perInch + 0.5f) + 1;
    const Box opening = {outer.left + band, outer.top + band, outer.right - band, outer.bottom};
    int changed = 0;
    for (int y = 0; y < kHeight; y++) {
        for (int x = 0; x < kWidth; x++) {
            if (Differs(wide, narrow, x, y)) {
                changed++;
                EXPECT_TRUE(outer.Holds(x, y)) << "outside the wide casing: " << x << "," << y;
                EXPECT_FALSE(opening.Holds(x, y)) << "inside the door's opening: " << x << "," << y;
            }
        }
    }
    EXPECT_GT(changed, 0);
}

} // namespace
