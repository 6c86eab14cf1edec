// Shapes converted by the Convert commands in the running program: a curved line becomes a curved
// staircase that is saved as one and shows in the printed 3D view, textured and in framing; a line
// with a turn a straight staircase with a landing; a straight line becomes a railing whose picture shows balusters; a rectangle a deck with posts
// and rails, and a step on a deck's side shows in front of it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "building/stairs_decks/stairway_flights.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "content/printing/print_dialog.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/frame/view_images.h"

namespace {

constexpr int16_t kCurveShape = 7, kLineShape = 6, kRectangleShape = 1;

BOOL NoPrinterInstalled(PRINTDLGA*) {
    return FALSE;
}

// A 24-bit picture as the 3D print writes it: pixels bottom row first, rows padded to 4 bytes.
struct Print {
    int width = 0, height = 0;
    std::string bytes;

    uint32_t At(int x, int y) const {
        const size_t stride = ((size_t)width * 3 + 3) & ~(size_t)3;
        const auto* p = reinterpret_cast<const uint8_t*>(&bytes[54 + (size_t)(height - 1 - y) * stride + x * 3]);
        return p[0] | (p[1] << 8) | (p[2] << 16);
    }
};

// Where two prints differ: the pixel count and the rows and columns that hold them.
struct Difference {
    int pixels = 0;
    int top = 0, bottom = -1, left = 0, right = -1;
};

Difference Compare(const Print& a, const Print& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.width <= 0) {
        d.pixels = -1;
        return d;
    }
    d.top = a.height;
    d.left = a.width;
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            if (a.At(x, y) != b.At(x, y)) {
                d.pixels++;
                d.top = std::min(d.top, y);
                d.bottom = std::max(d.bottom, y);
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x);
            }
        }
    }
    return d;
}

// How many separate runs of differing pixels row `y` holds.
int DifferingRuns(const Print& a, const Print& b, int y) {
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < a.width; x++) {
        const bool differs = a.At(x, y) != b.At(x, y);
        runs += differs && !inside ? 1 : 0;
        inside = differs;
    }
    return runs;
}

class ConvertShapesRunTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        previousDialog_ = SetPrintDialogHook(NoPrinterInstalled);
        boxes_.AnswerAllWith(IDOK);
        LeaveQuickStart();
        // The prints are final-quality frames: without the sun, whose shadow map follows the
        // design's extent, what a new shape changes in them is the shape alone.
        g_App.currentDocument->settings->SunlightOn = 0;
    }
    void TearDown() override {
        SetPrintDialogHook(previousDialog_);
        DesignRunTest::TearDown();
    }

    static Layer* FirstFloor() { return FindLayerByName(kFirstFloorName); }

    // A shape as the shape tools leave it on the first floor, its points not selected; curved
    // shapes carry the tangent (tx, ty) on both sides of every point.
    static PlanObject* AddShape(int16_t subkind, bool closed, const std::vector<std::array<float, 2>>& points,
                                float tx = 0, float ty = 0) {
        Layer* floor = FirstFloor();
        PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, closed ? 1 : 0, 1, nullptr, nullptr, 1.0f,
                                           kInsideFrameLineStyle, 3, nullptr, nullptr, nullptr, nullptr, floor,
                                           nullptr);
        obj->Subkind = subkind;
        obj->PlanBits = (int32_t)g_App.currentDocument->settings->CurrentPlanBits;
        for (const auto& p : points) {
            const float tangent[3] = {tx, 0.0f, ty};
            AppendPathPoint(CreatePathPoint(1, 0, 0, tangent, p[0], 0.0f, p[1], tangent, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, floor);
        return obj;
    }

    static PlanObject* FindKind(int16_t kind) {
        for (PlanObject* obj = FirstFloor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == kind) {
                return obj;
            }
        }
        return nullptr;
    }

    // Prints the 3D view at low quality (no printer: the picture is written all the same).
    Print Print3D(const char* screenshot = nullptr) {
        const std::string path = std::string(g_App.userDataFolder) + kPrint3DFileName;
        DeleteFileA(path.c_str());
        Command(IDM_PRINT_3D_VIEW_LOW);
        PumpMessagesUntilIdle();
        if (screenshot) {
            SaveScreenshot(g_Windows.view3DWindow, screenshot);
        }
        Print print;
        print.bytes = ReadFileBytes(path);
        EXPECT_GT(print.bytes.size(), 54u) << "no PRINT3D.BMP";
        if (print.bytes.size() > 54) {
            print.width = *reinterpret_cast<const int32_t*>(&print.bytes[18]);
            print.height = *reinterpret_cast<const int32_t*>(&print.bytes[22]);
            EXPECT_EQ(24, print.bytes[28]);
        }
        return print;
    }

    // Saves the design under a new name through the save dialog, then opens that file again.
    void SaveAndOpen(const char* name) {
        const std::string path = folder_ + "\\" + name + ".QRO";
        FileDialogScript files;
        files.Choose(path);
        Command(IDM_FILE_SAVE);
        ASSERT_EQ(1u, files.Dialogs().size());
        OpenNamed(path);
    }

    MessageBoxScript boxes_;
    PrintDialogHook previousDialog_ = nullptr;
};

TEST_F(ConvertShapesRunTest, ACurvedLineBecomesACurvedStaircaseSeenTexturedAndInFraming) {
    g_App.currentDocument->settings->StairStepHeight = 7.25f;
    PlanObject* curve = AddShape(kCurveShape, false, {{0, 0}, {240, 120}, {480, 0}}, 120.0f, 0.0f);
    ShowFromTheSouth(240, 60, 1200);
    const Print textured = Print3D();
    Command(IDM_3D_3D_RENDERING_FRAMING);
    const Print framing = Print3D();
    Command(IDM_3D_3D_RENDERING_TEXTURED);

    Command(IDM_EDIT_SELECT_ALL);
    ASSERT_TRUE(IsObjectSelected(curve));
    Command(IDM_CONVERT_TO_STAIRCASE);
    EXPECT_EQ("Convert to Staircase", LastStepCaption());
    const Print stairTextured = Print3D("curved_stair_textured");
    Command(IDM_3D_3D_RENDERING_FRAMING);
    const Print stairFraming = Print3D("curved_stair_framing");
    Command(IDM_3D_3D_RENDERING_TEXTURED);
    const Difference seen = Compare(textured, stairTextured);
    const Difference framed = Compare(framing, stairFraming);
    EXPECT_GT(seen.pixels, 1000);
    EXPECT_GT(framed.pixels, 1000);
    // The stair stands in the middle of the view, clear of its edges.
    for (const Difference& d : {seen, framed}) {
        EXPECT_GT(d.left, 0);
        EXPECT_LT(d.right, textured.width - 1);
    }

    SaveAndOpen("Curved Stair");
    const PlanObject* stair = FindKind(ObjectKind::Stairway);
    ASSERT_NE(nullptr, stair);
    EXPECT_EQ(801, stair->Subkind);
    EXPECT_EQ(7.25f, stair->Params[1]);
    EXPECT_EQ(nullptr, FindKind(ObjectKind::DetailObject));
    EXPECT_NE(0, Compare(stairTextured, stairFraming).pixels) << "framing draws the stair's members";
    for (const ShownMessageBox& box : boxes_.Shown()) {
        EXPECT_EQ("3D Print Manager Cannot Open", box.caption) << box.text;
    }
}

TEST_F(ConvertShapesRunTest, AnLShapedLineBecomesAStraightStaircaseOfTwoFlightsAndALanding) {
    g_App.currentDocument->settings->StairStepHeight = 7.25f;
    ShowFromTheSouth(120, 120, 1100);
    // The first segment alone.
    AddShape(kLineShape, false, {{0, 0}, {120, 0}});
    Command(IDM_EDIT_SELECT_ALL);
    Command(IDM_CONVERT_TO_STAIRCASE);
    const Print oneFlight = Print3D("straight_stair_one_flight");
    Command(IDM_EDIT_SELECT_ALL);
    Command(IDM_EDIT_DELETE);
    ASSERT_EQ(nullptr, FindKind(ObjectKind::Stairway));

    // The same with a turn to the south.
    AddShape(kLineShape, false, {{0, 0}, {120, 0}, {120, 240}});
    Command(IDM_EDIT_SELECT_ALL);
    Command(IDM_CONVERT_TO_STAIRCASE);
    EXPECT_EQ("Convert to Staircase", LastStepCaption());
    const PlanObject* stair = FindKind(ObjectKind::Stairway);
    ASSERT_NE(nullptr, stair);
    EXPECT_EQ(kSubkindStraightStair, stair->Subkind);
    EXPECT_EQ(7.25f, stair->Params[1]);
    int sidePanels = 0;
    for (const PlanObject* part = stair->GeneratedParts; part; part = part->Next) {
        sidePanels += part->Kind == ObjectKind::LandingSidePanel;
    }
    EXPECT_EQ(2, sidePanels) << "one landing";
    const Print turned = Print3D("straight_stair_landing");
    Command(IDM_3D_3D_RENDERING_FRAMING);
    const Print framing = Print3D("straight_stair_framing");
    Command(IDM_3D_3D_RENDERING_TEXTURED);
    // The landing and the second flight show beside the first flight; the framing differs again.
    const Difference around = Compare(oneFlight, turned);
    EXPECT_GT(around.pixels, 1000);
    EXPECT_GT(Compare(turned, framing).pixels, 1000);
}

TEST_F(ConvertShapesRunTest, AStraightLineBecomesARailingWithBalustersAndARectangleADeckWithRails) {
    // A 20-foot line at y 0 and, east of it, a 15-foot square deck outline.
    AddShape(kLineShape, false, {{0, 0}, {480, 0}});
    ShowFromTheSouth(240, 0, 900);
    const Print bare = Print3D();
    Command(IDM_EDIT_SELECT_ALL);
    Command(IDM_CONVERT_TO_RAILING);
    const Print railed = Print3D("railing_from_the_south");
    const Difference d = Compare(bare, railed);
    ASSERT_GT(d.pixels, 500);
    // Half-way between the rails the picture crosses the balusters, more than the two end posts.
    EXPECT_GT(DifferingRuns(bare, railed, (d.top + d.bottom) / 2), 5);
    SaveAndOpen("Railing");
    const PlanObject* railing = FindKind(ObjectKind::Railing);
    ASSERT_NE(nullptr, railing);
    EXPECT_EQ(802, railing->Subkind);

    AddShape(kRectangleShape, true, {{0, 200}, {360, 200}, {360, 560}, {0, 560}});
    ShowFromTheSouth(180, 380, 1100);
    const Print outline = Print3D();
    Command(IDM_EDIT_SELECT_ALL);
    Command(IDM_CONVERT_TO_DECK_WITH_RAILING);
    EXPECT_EQ("Convert to Deck with Railing", LastStepCaption());
    const Print deck = Print3D("deck_with_railing");
    const Difference decked = Compare(outline, deck);
    ASSERT_GT(decked.pixels, 1000);
    // Above the deck's floor, through its railing, the posts and balusters break the row.
    EXPECT_GT(DifferingRuns(outline, deck, decked.top + (decked.bottom - decked.top) / 4), 4);
}

TEST_F(ConvertShapesRunTest, AStepOnADeckSideShowsInFrontOfTheDeck) {
    AddShape(kRectangleShape, true, {{0, 200}, {360, 200}, {360, 560}, {0, 560}});
    ShowFromTheSouth(180, 380, 1100);
    const Print outline = Print3D();
    Command(IDM_EDIT_SELECT_ALL);
    Command(IDM_CONVERT_TO_DECK_WITHOUT_RAILING);
    PlanObject* deck = FindKind(ObjectKind::Deck);
    ASSERT_NE(nullptr, deck);
    const Print bare = Print3D("deck_without_step");
    const Difference decked = Compare(outline, bare);
    ASSERT_GT(decked.pixels, 1000);

    // A step in the middle of the south side, the one facing the camera.
    PathPoint* south = deck->FirstPoint;
    for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        south = p->Y > south->Y || (p->Y == south->Y && p->X > south->X) ? p : south;
    }
    ASSERT_NE(nullptr, AddDeckStep(deck, south, south->Next ? south->Next : deck->FirstPoint));
    RegenerateObject(deck, RegenerateReason::Edited);
    RefreshObject3D(deck);
    int treads = 0;
    for (const PlanObject* part = deck->GeneratedParts; part; part = part->Next) {
        treads += part->Kind == ObjectKind::StairTread;
    }
    EXPECT_GT(treads, 0);
    const Print stepped = Print3D("deck_with_step");
    // The step shows where it stands: in the middle of the deck's width, not across it.
    const Difference step = Compare(bare, stepped);
    ASSERT_GT(step.pixels, 200);
    const int middle = (decked.left + decked.right) / 2;
    EXPECT_LT(step.left, middle);
    EXPECT_GT(step.right, middle);
    EXPECT_GT(step.left, decked.left);
    EXPECT_LT(step.right, decked.right);
}

} // namespace
