// Painting in the running frame: a palette swatch dragged with the real mouse onto a shaded box,
// Tappel placement click after click until a right click, and the refusal in the wire frame. A
// second thread moves and presses the mouse with SendInput while the program takes its messages,
// so the drag's capture and the Tappel run's own loop see real input; every run ends within a
// time limit.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/palettes.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/library/library_panel.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/files/object_files.h"
#include "workshop/paint/apply_mode_menu.h"
#include "workshop/paint/library_drops.h"
#include "workshop/paint/material_lookup.h"
#include "core/win32/popup_menus.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/selection.h"
#include "workshop/paint/palette_bar.h"
#include "workshop/paint/surface_drops.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/mesh_records.h"
#include "workshop/view3d/render_meshes.h"
#include "object_file_builder.h"
#include "real_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

constexpr RGB16 kGrey = {30000, 30000, 30000};

bool IsRed(const RGB16& c) {
    return c.Red == 51400 && c.Green == 10280 && c.Blue == 10280;
}

class PaintingRunTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Palette* palette = CreateDefaultPalette();
        ASSERT_NE(palette, nullptr);
        palette->active = 1;
        PaletteEntry* red = FindPaletteEntry(1);
        red->kind = kPaletteEntryColour;
        red->red = 200, red->green = 40, red->blue = 40;
        box_ = AddBox();
        ResetUndoRing();  // the box is where undo goes back to
        Command(IDM_WS_SHADED);
        // The side pane's palette page shows the bar.
        g_Workshop.materialsSubPage = 2;
        LayoutSidePanes(3);
        // That page lists the paints over the bar; the bar alone shows here.
        ShowWindow(LibraryBarWindow(), SW_HIDE);
        PumpMessagesUntilIdle(20, 2000);
    }
    void TearDown() override {
        if (TappelPlacementOn()) {
            ToggleTappelPlacement();
        }
        g_Workshop.materialApplyMode = IDM_WS_APPLY_WRAP;
        WorkshopRunTest::TearDown();
    }

    // A grey box of two rows, 40 wide, deep and high, on the floor around the origin.
    workshop::PlanObject* AddBox() {
        workshop::PlanObject* box = CreateShape(kShapeClosedPath, 1, 1, &kGrey, &kGrey, 1.0f, 6, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
        for (float y : {0.0f, -40.0f}) {
            const float corners[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
            for (const auto& c : corners) {
                workshop::PathPoint* p = CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, c[0], y, c[1], nullptr, nullptr, box);
                p->colourA = p->colourB = kGrey;
                AppendPathPoint(p, box);
            }
        }
        box->pointRows = 2;
        box->capped = 1;
        AddObjectToLayer(box, CurrentDocument->CurrentLayer);
        UpdateObjectBoundsAll(box);
        RebuildShapeMapping(box, false);
        MeshesStale = true;
        return box;
    }

    // Screen points of the middles of the box's faces as the picking list holds them.
    std::vector<POINT> FaceMiddles() {
        std::vector<POINT> middles;
        HWND surface = Surface();
        HDC dc = GetDC(surface);
        for (const RenderMesh* m = DrawnFaceList(); m; m = m->next) {
            const MeshFace* f = m->firstFace;
            if (!f || f->vertexCount < 3) {
                continue;
            }
            POINT at = {};
            for (int32_t i = 0; i < f->vertexCount; i++) {
                at.x += static_cast<LONG>(f->vertices[i].x / f->vertexCount);
                at.y += static_cast<LONG>(f->vertices[i].y / f->vertexCount);
            }
            LPtoDP(dc, &at, 1);
            ClientToScreen(surface, &at);
            middles.push_back(at);
        }
        ReleaseDC(surface, dc);
        return middles;
    }

    POINT EntryMiddle(int32_t id) {
        HWND entry = FindPaletteEntryWindow(id);
        EXPECT_NE(entry, nullptr);
        EXPECT_TRUE(entry && IsWindowVisible(entry));
        POINT at = {23, 23};
        ClientToScreen(entry, &at);
        EXPECT_EQ(WindowFromPoint(at), entry) << "the swatch is on top where the mouse presses";
        return at;
    }

    // Runs `script` on a second thread while the program takes its messages; at most 20 seconds.
    void RealInput(const std::function<void()>& script) {
        SetForegroundWindow(frame_);
        PumpMessagesUntilIdle(20, 1000);
        std::atomic<bool> done{false};
        std::thread mouse([&] {
            script();
            done = true;
        });
        const DWORD deadline = GetTickCount() + 20000;
        while (!done && GetTickCount() < deadline) {
            PumpMessagesUntilIdle(5, 20);
        }
        mouse.join();
        PumpMessagesUntilIdle(20, 2000);
        ASSERT_TRUE(done);
    }

    static void Press(POINT at, DWORD down, DWORD up) {
        MoveTo(at);
        Sleep(300);
        Button(down);
        Sleep(80);
        Button(up);
        Sleep(200);
    }

    workshop::PlanObject* box_ = nullptr;
};

TEST_F(PaintingRunTest, ASwatchDraggedOntoTheBoxPaintsTheWholeGroupInOneUndoStep) {
    Command(IDM_WS_APPLY_GROUPED);
    const std::vector<POINT> faces = FaceMiddles();
    ASSERT_FALSE(faces.empty()) << "the shaded view has a picking list";
    const POINT from = EntryMiddle(1), to = faces.front();
    const int32_t undoBefore = g_Undo.undoNewest;
    RealInput([&] {
        MoveTo(from);
        Sleep(300);
        Button(MOUSEEVENTF_LEFTDOWN);
        Sleep(100);
        for (int i = 1; i <= 10; i++) {
            MoveTo(POINT{from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
            Sleep(40);
        }
        Sleep(150);
        Button(MOUSEEVENTF_LEFTUP);
        Sleep(300);
    });
    // The frame as the user sees it after the drop, kept where DOMIVO_SCREENSHOT_DIR names.
    if (const char* shots = getenv("DOMIVO_SCREENSHOT_DIR")) {
        RECT area;
        GetWindowRect(frame_, &area);
        CaptureScreenRect(area, std::string(shots) + "\\painting_drop.bmp", RGB(200, 40, 40));
    }
    // The surface keeps the palette reference; the saved file holds what the entry holds.
    for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
        EXPECT_EQ(p->materialA, -1001);
        EXPECT_EQ(p->materialB, -1001);
    }
    EXPECT_EQ(g_Undo.undoNewest, undoBefore + 1) << "one undo step";
    EXPECT_STREQ(g_Undo.undoLabels[undoBefore], "Assign Palette Color");
    Command(IDM_WS_UNDO);
    ASSERT_NE(CurrentDocument->CurrentLayer->firstShape, nullptr);
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape->firstPoint->materialB, 0) << "undo takes the paint back";
    Command(IDM_WS_REDO);

    ASSERT_TRUE(SaveAndReopen(folder_ + "\\painted.qob"));
    workshop::PlanObject* box = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(box, nullptr);
    for (workshop::PathPoint* p = box->firstPoint; p; p = p->next) {
        EXPECT_TRUE(IsRed(p->colourA) && IsRed(p->colourB)) << "both sides of every point";
        EXPECT_EQ(p->materialA, 0);
        EXPECT_EQ(p->materialB, 0);
    }
}

TEST_F(PaintingRunTest, TappelPlacementPaintsClickAfterClickUntilARightClick) {
    Command(IDM_WS_APPLY_SINGLE);
    Command(IDM_WS_LIBRARY_DISPLAY);
    ASSERT_TRUE(TappelPlacementOn());
    const std::vector<POINT> faces = FaceMiddles();
    ASSERT_GE(faces.size(), 3u);
    const POINT entry = EntryMiddle(1);
    const int32_t undoBefore = g_Undo.undoNewest;
    RealInput([&] {
        Press(entry, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        for (int i = 0; i < 3; i++) {
            Press(faces[i], MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        }
        Press(faces[0], MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    });
    int painted = 0;
    for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
        painted += p->materialA == -1001 || p->materialB == -1001;
    }
    EXPECT_GE(painted, 1) << "the clicks painted with the entry's reference";
    EXPECT_EQ(g_Undo.undoNewest, undoBefore + 1) << "one undo step for the run";
    EXPECT_STREQ(g_Undo.undoLabels[undoBefore], "Assign Palette Colors");
    EXPECT_EQ(GetCapture(), nullptr) << "the run let the mouse go";
}

TEST_F(PaintingRunTest, TheWireFrameRefusesAPressOnASwatch) {
    Command(IDM_WS_WIREFRAME);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    SendMessageA(FindPaletteEntryWindow(1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Colors and materials cannot be applied when viewing in the 3D Wireframe rendering style.  Please "
              "change your 3D rendering style to Shaded to apply colors and materials.");
    EXPECT_EQ(GetCapture(), nullptr) << "no drag starts";

    // The library column's items say it their own way, and refuse the outline style too.
    MessageBoxScript libraryBoxes;
    libraryBoxes.AnswerAllWith(IDOK);
    EXPECT_FALSE(SurfaceDropsAllowed(true, "", true));
    CurrentDocument->Settings->renderStyle = 7;
    EXPECT_FALSE(SurfaceDropsAllowed(true, "", true));
    EXPECT_TRUE(SurfaceDropsAllowed(true, "", false)) << "the palette bar paints in the outline style";
    ASSERT_EQ(libraryBoxes.Shown().size(), 2u);
    EXPECT_EQ(libraryBoxes.Shown()[0].text,
              "Colors and materials cannot be applied when viewing in the Wire Frame 3D Rendering Style.  Please "
              "change your 3D Rendering Style to Shaded View.");
    EXPECT_EQ(libraryBoxes.Shown()[1].text,
              "Colors and materials cannot be applied when viewing in the Trensa 3D Rendering Style.  Please "
              "change your 3D Rendering Style to Shaded View.");
}

TEST_F(PaintingRunTest, ARebuildKeepsTheEntryWindowsAndMovesOnlyWhatChanged) {
    std::vector<HWND> before;
    for (int32_t id = 1; id <= kPaletteEntries; id++) {
        before.push_back(FindPaletteEntryWindow(id));
        ASSERT_NE(before.back(), nullptr) << id;
    }
    RECT first, eleventh;
    GetWindowRect(before[0], &first);
    GetWindowRect(before[10], &eleventh);
    // Collapsing the first section hides its swatches and lifts the rest by a section.
    GetCurrentPalette()->sectionCollapsed[0] = 1;
    RebuildPaletteBar();
    for (int32_t id = 1; id <= kPaletteEntries; id++) {
        EXPECT_EQ(FindPaletteEntryWindow(id), before[id - 1]) << "entry " << id << " kept its window";
    }
    EXPECT_FALSE(IsWindowVisible(before[0]));
    RECT lifted;
    GetWindowRect(before[10], &lifted);
    EXPECT_EQ(lifted.top, eleventh.top - 5 * kPaletteStep);
    // A change of one entry's content reaches its window's copy.
    FindPaletteEntry(12)->kind = kPaletteEntryColour;
    FindPaletteEntry(12)->blue = 99;
    RebuildPaletteBar();
    EXPECT_EQ(PaletteEntryOfWindow(before[11])->blue, 99);
    (void)first;
}

TEST_F(PaintingRunTest, ALibraryObjectArrivesGroupedAtTheRoundedDropPoint) {
    // Two squares of a library object, zHigh from the origin: where they lie in their file does not
    // matter, only where they are dropped.
    auto square = [](float x, float z) {
        BuiltShape shape;
        shape.pointRows = 1;
        const float corners[4][2] = {{x, z}, {x + 10, z}, {x + 10, z + 10}, {x, z + 10}};
        for (const auto& c : corners) {
            BuiltPoint p;
            p.x = c[0], p.z = c[1];
            shape.points.push_back(p);
        }
        return shape;
    };
    const std::string path = folder_ + "\\pair.qob";
    ASSERT_TRUE(WriteFileBytes(path, SimpleFile(kNewestObjectVersion, {square(200, 200), square(220, 200)})));
    CurrentDocument->Settings->drawingPlane = kFloorPlane;
    const int32_t undoBefore = g_Undo.undoNewest;
    const float drop[3] = {37.4f, 0.0f, -12.6f};
    ASSERT_TRUE(InsertLibraryObjectAt(path.c_str(), nullptr, drop));

    std::vector<workshop::PlanObject*> shapes;
    for (workshop::PlanObject* s = CurrentDocument->CurrentLayer->firstShape; s; s = s->next) {
        shapes.push_back(s);
    }
    ASSERT_EQ(shapes.size(), 2u) << "the box and one new group";
    workshop::PlanObject* group = shapes.back();
    ASSERT_EQ(group->kind, kShapeGroup);
    int members = 0;
    float low = 1e9f, high = -1e9f, zLow = 1e9f, zHigh = -1e9f;
    for (workshop::PlanObject* m = group->firstChild; m; m = m->next) {
        members++;
        for (workshop::PathPoint* p = m->firstPoint; p; p = p->next) {
            low = std::min(low, p->x), high = std::max(high, p->x);
            zLow = std::min(zLow, p->z), zHigh = std::max(zHigh, p->z);
            EXPECT_FALSE(p->selected) << "nothing stays selected";
        }
    }
    EXPECT_EQ(members, 2);
    const float* work = CurrentDocument->Settings->workspaceBounds;
    const float centreX = static_cast<float>(static_cast<int>((work[1] + work[4]) / 2.0f));
    const float centreZ = static_cast<float>(static_cast<int>((work[2] + work[5]) / 2.0f));
    EXPECT_FLOAT_EQ((low + high) / 2.0f, centreX + 37.0f) << "x rounded to a whole unit";
    EXPECT_FLOAT_EQ((zLow + zHigh) / 2.0f, centreZ - 12.0f) << "z rounded as the drop rounds it";
    EXPECT_STREQ(g_Undo.undoLabels[g_Undo.undoNewest - 1], "Insert Object");
    EXPECT_GT(g_Undo.undoNewest, undoBefore);
}

struct SeenMenu {
    std::vector<std::string> items;
    std::vector<UINT> checked;
    int choice = 0;
    int opened = 0;
};
SeenMenu g_seen;

int ReadApplyModeMenu(HMENU menu, UINT, int, int, HWND) {
    g_seen.opened++;
    g_seen.items.clear();
    g_seen.checked.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[128] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        g_seen.items.push_back(text[0] ? text : "-");
        if (GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) {
            g_seen.checked.push_back(GetMenuItemID(menu, i));
        }
    }
    return g_seen.choice;
}

TEST_F(PaintingRunTest, TheApplyModeButtonsMenuChoosesTheModeAndTappelPlacement) {
    HWND button = GetDlgItem(frame_, kApplyModeWindowId);
    ASSERT_NE(button, nullptr);
    const PopupMenuHook previous = SetPopupMenuHook(ReadApplyModeMenu);
    g_seen = SeenMenu{};
    g_seen.choice = IDM_WS_APPLY_SINGLE;
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
    PumpMessagesUntilIdle(10, 500);
    EXPECT_EQ(g_seen.items, (std::vector<std::string>{"Apply To Single Plane",
                                                      "Apply Wrap Segment (Wrap Single Segment)",
                                                      "Apply Wrap (Wrap All Segments)", "Apply To Entire Group",
                                                      "Apply Matching (Replaces All Material With Another)", "-",
                                                      "Tappel Placement"}));
    EXPECT_EQ(g_seen.checked, (std::vector<UINT>{IDM_WS_APPLY_WRAP})) << "the starting mode, Tappel off";
    EXPECT_EQ(g_Workshop.materialApplyMode, IDM_WS_APPLY_SINGLE);
    EXPECT_STREQ(ApplyModeLabel(g_Workshop.materialApplyMode), "Apply Single");

    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kApplyModeButtonWidth + 5, 5));
    EXPECT_EQ(g_seen.opened, 1) << "right of the button nothing opens";

    g_seen.choice = IDM_WS_LIBRARY_DISPLAY;
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
    PumpMessagesUntilIdle(10, 500);
    EXPECT_TRUE(TappelPlacementOn());
    g_seen.choice = 0;
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
    EXPECT_EQ(g_seen.checked, (std::vector<UINT>{IDM_WS_APPLY_SINGLE, IDM_WS_LIBRARY_DISPLAY}));
    SetPopupMenuHook(previous);
}

TEST_F(PaintingRunTest, TheEyeDropperFindsTexturesAndColoursInTheLibrary) {
    // A library texture of the fabrics' old range opens the fabric category on its entry.
    for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
        p->materialA = p->materialB = 1010;
        p->colourA = p->colourB = {0xFFFF, 0xFFFF, 0xFFFF};
    }
    MeshesStale = true;
    const RenderMesh* face = DrawnFaceList();
    ASSERT_NE(face, nullptr);
    const MeshFace* f = face->firstFace;
    ASSERT_NE(f, nullptr);
    float x = 0, y = 0;
    for (int32_t i = 0; i < f->vertexCount; i++) {
        x += f->vertices[i].x / f->vertexCount, y += f->vertices[i].y / f->vertexCount;
    }
    ASSERT_TRUE(RunEyeDropper3D(static_cast<int>(x), static_cast<int>(y)));
    EXPECT_EQ(g_Library.materialCategory, 1000);
    EXPECT_EQ(g_Library.materialTextureCount, 135);
    EXPECT_EQ(SavedSelection(kMaterialMode), 11);
    EXPECT_FALSE(RunEyeDropper3D(-5000, -5000)) << "empty space finds nothing";

    // A colour twice among the design's colours shows at its first place in storage.
    DesignSettings* s = CurrentDocument->Settings;
    s->colourPalette[30] = s->colourPalette[40] = RGB(1, 2, 3);
    const int16_t plain[2] = {100, 100};
    ASSERT_TRUE(FindColourInLibrary(1, 2, 3, plain));
    EXPECT_EQ(g_Library.colorGroup, 24);
    EXPECT_EQ(SavedSelection(kCustomColourMode), 7);

    // A colour found nowhere, accepted, becomes design colour 60; the hue page stays as it was.
    const int32_t hue = s->colourRampShift;
    {
        DialogScript dialogs;
        dialogs.Fill({});
        ASSERT_TRUE(FindColourInLibrary(13, 17, 19, plain));
        EXPECT_EQ(dialogs.Opened().size(), 1u);
    }
    EXPECT_EQ(s->colourPalette[60], RGB(13, 17, 19));
    EXPECT_EQ(g_Library.colorGroup, 60);
    EXPECT_EQ(s->colourRampShift, hue);
}

} // namespace
} // namespace workshop_test
