// Colours taken from the library bar onto the real 3D view: dragged onto a wall, the colour goes to
// the side under the pointer alone as one step "Color"; by Tappel placement every click on a
// surface applies it and the placement stores one step for all of them; in the wireframe style
// the press is refused and nothing changes. Palette entries likewise: repeated clicks store one
// step, and a drop anywhere but the 3D view stores none.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../frame_fixture.h"
#include "../wall_scene_fixture.h"
#include "building/rooms/room_sets.h"
#include "content/library_drag_state.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/needs/needs_library_drops.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drops/palette_reapplication.h"

namespace {

class SurfaceDragTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        dataFolder_ = MakeTempFolder("surface_user");
        CreateDirectoryA((dataFolder_ + "\\Undo").c_str(), nullptr);
        CreateDirectoryA((dataFolder_ + "\\Recovery").c_str(), nullptr);
        g_App.userDataFolder = &dataFolder_[0];
        g_App.undoDisabled = 0;
        g_App.undoLevels = 25;
        doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
        ResetUndoRing();
        g_App.libraryBar.mode = kBarModeColours;
        entry_ = CreateWindowExA(0, "STATIC", "entry", WS_POPUP | WS_VISIBLE, 300, 0, 40, 40, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(entry_);
        g_App.libraryBar.mode = 0;
        FrameTest::TearDown();
        RemoveFolderTree(dataFolder_);
    }
    // Queued clicks the placement takes in turn, the cursor resting over the view's middle.
    void QueueClicks(int left) {
        POINT middle = {kWidth / 2, kHeight / 2};
        ClientToScreen(render_, &middle);
        SetCursorPos(middle.x, middle.y);
        for (int i = 0; i < left; i++) {
            PostMessageA(render_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth / 2, kHeight / 2));
        }
        PostMessageA(render_, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(kWidth / 2, kHeight / 2));
    }
    // A room 20 feet square seen from the front, level; the outside of its wall from (240, 240)
    // faces the camera and fills the view's upper half.
    PlanObject* FacingRoom() {
        PlanObject* room = AddTestWall(First(), true, {{-240, -240}, {240, -240}, {240, 240}, {-240, 240}});
        DetectTestRooms(First());
        LookAtOrigin(900, 0);
        Rebuild3DScene();
        RenderNow();
        return room;
    }
    // The two faces of the room's wall segment from point `index`.
    FaceFinishes& FacesOf(PlanObject* room, int index) {
        PathPoint* p = room->FirstPoint;
        for (int i = 0; i < index; i++) {
            p = p->Next;
        }
        WallSide* side = FindWallSide(First()->Rooms, p->Link1);
        EXPECT_NE(nullptr, side);
        return side->finishes;
    }
    // A drag of the colour entry from the entry window to the 3D view's client point.
    void DragColourTo(COLORREF colour, POINT client) {
        RECT place;
        GetWindowRect(entry_, &place);
        SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
        DragSurfaceEntry(colour, entry_, WM_LBUTTONDOWN, 0);
        ClientToScreen(render_, &client);
        SetCursorPos(client.x, client.y);
        DragSurfaceEntry(colour, entry_, WM_MOUSEMOVE, 0);
        DragSurfaceEntry(colour, entry_, WM_LBUTTONUP, 0);
    }
    // The finish's colour and material alike; with `scales` its texture scales too.
    static bool SameSlot(const MaterialSlot& a, const MaterialSlot& b, bool scales) {
        return a.material == b.material && a.colour.Red == b.colour.Red && a.colour.Green == b.colour.Green &&
               a.colour.Blue == b.colour.Blue && (!scales || (a.scaleU == b.scaleU && a.scaleV == b.scaleV));
    }
    std::string UndoText() {
        char text[128] = "";
        GetUndoMenuItem(text, sizeof text);
        return text;
    }

    std::string dataFolder_;
    HWND entry_ = nullptr;
};

// The colour dragged onto the outside of the facing wall colours that face alone, as one step
// "Color": its inside and the other walls keep their finish.
TEST_F(SurfaceDragTest, AColourDraggedOntoAWallRecoloursTheSideUnderThePointer) {
    PlanObject* room = FacingRoom();
    const FaceFinishes facing = FacesOf(room, 2), otherWall = FacesOf(room, 0);
    ASSERT_NE(0, facing.face2Finish.material);
    DragColourTo(RGB(255, 0, 0), {kWidth / 2, kHeight / 2 - 20});
    EXPECT_EQ(0, g_LibraryDrag.surfaceDragging);
    EXPECT_EQ(0, g_LibraryDrag.markerShown);

    const FaceFinishes& after = FacesOf(room, 2);
    EXPECT_EQ(0, after.face2Finish.material);
    EXPECT_TRUE(SameSlot({{0xFFFF, 0, 0}, 0, 0, 0}, after.face2Finish, false));
    EXPECT_TRUE(SameSlot(facing.face1Finish, after.face1Finish, true));
    EXPECT_TRUE(SameSlot(otherWall.face1Finish, FacesOf(room, 0).face1Finish, true));
    EXPECT_TRUE(SameSlot(otherWall.face2Finish, FacesOf(room, 0).face2Finish, true));
    EXPECT_EQ("&Undo Color\tCtrl+Z", UndoText());
    RenderNow();
    SaveShown("wall_coloured.bmp");
    const RGBPixel shown = WindowPixel(kWidth / 2, kHeight / 2 - 20);
    EXPECT_GT(shown.r, 2 * (shown.g + shown.b)) << shown.r << ", " << shown.g << ", " << shown.b;
}

TEST_F(SurfaceDragTest, ThreeTappelColourClicksStoreOneColorsStep) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    QueueClicks(3);
    TappelApplySurfaceEntry(RGB(255, 0, 0), entry_, WM_LBUTTONDOWN, 0);
    EXPECT_EQ(0, slab->Material2);
    EXPECT_EQ(0xFFFF, slab->Colour2.Red);
    EXPECT_EQ(0, slab->Colour2.Blue);
    EXPECT_EQ("&Undo Colors\tCtrl+Z", UndoText());
    // One step for the three: undoing it leaves only the ring's base.
    UndoLastStep();
    EXPECT_EQ("&Undo\tCtrl+Z", UndoText());
    EXPECT_EQ(0, g_LibraryDrag.markerShown);
}

TEST_F(SurfaceDragTest, TheWireframeStyleRefusesColoursAndChangesNothing) {
    PlanObject* room = FacingRoom();
    const FaceFinishes facing = FacesOf(room, 2);
    doc_.settings->RenderStyle = kStyleWireframe;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    DragColourTo(RGB(255, 0, 0), {kWidth / 2, kHeight / 2 - 20});
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("Colors and materials cannot be applied when viewing in the 3D "
                                              "Wireframe rendering style."));
    EXPECT_EQ(0, g_LibraryDrag.surfaceDragging);
    EXPECT_EQ(0, g_LibraryDrag.markerShown);
    EXPECT_TRUE(SameSlot(facing.face1Finish, FacesOf(room, 2).face1Finish, true));
    EXPECT_TRUE(SameSlot(facing.face2Finish, FacesOf(room, 2).face2Finish, true));
    EXPECT_EQ("&Undo\tCtrl+Z", UndoText());
}

// A palette entry window of the bar, holding `entry` as the bar's entry windows hold theirs.
HWND PaletteEntryWindow(PaletteEntry* entry) {
    WNDCLASSA known = {};
    if (!GetClassInfoA(GetModuleHandleA(nullptr), "PaletteEntryClass", &known)) {
        WNDCLASSA c = {};
        c.lpfnWndProc = DefWindowProcA;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "PaletteEntryClass";
        c.cbWndExtra = sizeof(LONG_PTR);
        RegisterClassA(&c);
    }
    HWND window = CreateWindowExA(0, "PaletteEntryClass", "", WS_POPUP | WS_VISIBLE, 360, 0, 40, 40, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(entry));
    return window;
}

// Palette entry 1 of the design's active palette made a library material, and its window.
class PaletteEntryDropTest : public SurfaceDragTest {
  protected:
    void SetUp() override {
        SurfaceDragTest::SetUp();
        Palette* palette = CreateDefaultPalette();
        ASSERT_NE(nullptr, palette);
        SelectPaletteByName(palette->name);
        PaletteEntry material = {};
        material.kind = kPaletteEntryTexture;
        material.textureId = 1700;
        material.scaleX = material.scaleY = 100;
        SetPaletteEntry(1, &material);
        shown_ = *FindPaletteEntry(1);
        window_ = PaletteEntryWindow(&shown_);
    }
    void TearDown() override {
        DestroyWindow(window_);
        FreeAllPalettes();
        SurfaceDragTest::TearDown();
    }
    PaletteEntry shown_ = {};
    HWND window_ = nullptr;
};

// With repeated placement, three clicks on the slab and a right click store one step for all.
TEST_F(PaletteEntryDropTest, ThreeRepeatClicksAndARightClickStoreOneAssignPaletteMaterialsStep) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    QueueClicks(3);
    RepeatApplyPaletteEntry(window_);
    EXPECT_TRUE(ObjectUsesPaletteEntry(slab, 1));
    EXPECT_EQ("&Undo Assign Palette Materials\tCtrl+Z", UndoText());
    UndoLastStep();
    EXPECT_EQ("&Undo\tCtrl+Z", UndoText()) << "one step for the three clicks";
}

// An entry dragged onto the plan (or anywhere but the 3D view) changes nothing and stores nothing.
TEST_F(PaletteEntryDropTest, ADropOnThePlanStoresNothing) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    // A plan view beside the 3D view, and a library to drag from.
    HWND plan = CreateWindowExA(0, "STATIC", "plan", WS_POPUP | WS_VISIBLE, kWidth + 60, 100, 200, 200, nullptr,
                                nullptr, nullptr, nullptr);
    HWND view3D = g_Windows.planViewWindow;
    g_Windows.planViewWindow = plan;
    std::string library = dataFolder_;
    g_App.sharedDataFolder = &library[0];
    RECT place;
    GetWindowRect(window_, &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    DragPaletteEntry(window_, WM_LBUTTONDOWN);
    EXPECT_TRUE(PaletteEntryDragRunning()) << "the press took the entry";
    SetCursorPos(kWidth + 160, 200);
    DragPaletteEntry(window_, WM_MOUSEMOVE);
    DragPaletteEntry(window_, WM_LBUTTONUP);
    EXPECT_FALSE(PaletteEntryDragRunning());
    EXPECT_FALSE(ObjectUsesPaletteEntry(slab, 1));
    EXPECT_EQ("&Undo\tCtrl+Z", UndoText());
    g_App.sharedDataFolder = nullptr;
    g_Windows.planViewWindow = view3D;
    DestroyWindow(plan);
}

}  // namespace
