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

#include "core/app/app_state.h"
#include "core/records/palettes.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/pane_stand_ins.h"
#include "workshop/edit/alignment.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/library/library_bar.h"
#include "workshop/output/profile_mode.h"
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

// Both sides of each box point start in this grey. It is neither white nor the palette's red, so a
// later colour check can only succeed when a drop or a save has changed the colour.
constexpr RGB16 kGrey = {30000, 30000, 30000};

// Entry 1 holds 200, 40, 40 in eight bits, while point colours have sixteen. Multiplying by 257
// gives 200 * 257 = 51400 and 40 * 257 = 10280, the values compared here.
bool IsRed(const RGB16& c) {
    return c.Red == 51400 && c.Green == 10280 && c.Blue == 10280;
}

// Each test starts with one grey box in the current layer, palette entry 1 in red, the shaded view
// and the palette page open. The fixture changes program globals (the shared folder, the apply
// mode, Tappel placement), so whatever a test changes there has to be put back in TearDown.
class PaintingRunTest : public WorkshopRunTest {
  protected:
    // The library folder is written and made the shared folder before the base SetUp runs, so the
    // program already finds this small library when it starts. The document is only touched after
    // the base SetUp has succeeded.
    void SetUp() override {
        // A small shared library: one object category, a paint catalog and a brick texture's
        // information file.
        library_ = MakeTempFolder("painting_library");
        const std::string& l = library_;
        // Parents stand before their children in this list, because CreateDirectoryA makes only
        // the last folder of a path and fails when the one above it does not exist.
        for (const char* folder : {"\\Objects", "\\Objects\\Chairs", "\\Paint", "\\Paint\\Ext", "\\TEXTURES",
                                   "\\TEXTURES\\BRICK"}) {
            CreateDirectoryA((l + folder).c_str(), nullptr);
        }
        WriteFileBytes(l + "\\ObjectCat.ini", "[Object]\n1Object=Seating\n1ObjectDirectory=Chairs\n");
        WriteFileBytes(l + "\\Objects\\Chairs\\Armchair.QOB", "object");
        WriteFileBytes(l + "\\Objects\\Chairs\\Armchair.QOD",
                       "[Description]\nObjectName=Armchair\nObjectDescription=Deep seat\n");
        WriteFileBytes(l + "\\Objects\\Chairs\\Stool.QOB", "object");
        // The stool has no ObjectDescription on purpose: the status line test expects "Stool (No
        // Description)" for it, beside "Armchair (Deep seat)".
        WriteFileBytes(l + "\\Objects\\Chairs\\Stool.QOD", "[Description]\nObjectName=Stool\n");
        WriteFileBytes(l + "\\PaintCat.ini", "[Paint]\n1Paint=Exterior\n1PaintDirectory=Ext\n");
        // Paint number 4 of this file is the one that palette entry 3 names in the status line
        // test, with the texts "4" and "Ext\\Ext.ini", to arrive at "Barn Red".
        WriteFileBytes(l + "\\Paint\\Ext\\Ext.ini",
                       "[CategoryInfo]\nCatID=7\n[PaintInfo]\nRed-4=200\nGreen-4=10\nBlue-4=10\nName-4=Barn Red\n");
        // The height of -1 is no size: the tooltip test expects it to read "Height:Stretch", while
        // the width is given as a number.
        WriteFileBytes(l + "\\TEXTURES\\BRICK\\BRICK1.QTI", "[Description]\nName=Red brick\n[Size]\nWidth=96\nHeight=-1\n");
        // The program's own pointer is only set aside, not freed. The replacement comes from
        // _strdup because TearDown releases it with free.
        keptShared_ = g_App.sharedDataFolder;
        g_App.sharedDataFolder = _strdup(l.c_str());
        ResetLibraryPanel();
        WorkshopRunTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it is asked for
        // here. Going on would use a frame and a document that may not exist.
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
        // The tests measure window positions and press on them with the real mouse, so the layout
        // and painting that the calls above set off must have settled first.
        PumpMessagesUntilIdle(20, 2000);
    }
    // The base TearDown runs while the shared folder's string still exists, and only then is the
    // string freed and the old pointer put back. The folder on disk goes last, when nothing set up
    // here refers to it any more.
    void TearDown() override {
        // The call is a toggle, so it is made only when placement is on. Without the question it
        // would switch the mode on for the next test.
        if (TappelPlacementOn()) {
            ToggleTappelPlacement();
        }
        // Wrap is the mode that the apply mode menu test expects to find ticked at its start,
        // whichever test ran before it.
        g_Workshop.materialApplyMode = IDM_WS_APPLY_WRAP;
        WorkshopRunTest::TearDown();
        ResetLibraryPanel();
        free(g_App.sharedDataFolder);
        g_App.sharedDataFolder = keptShared_;
        RemoveFolderTree(library_);
    }

    // A grey box of two rows, 40 wide, deep and high, on the floor around (x, 0).
    workshop::PlanObject* AddBox(workshop::Layer* layer = nullptr, float x = 0.0f) {
        workshop::PlanObject* box = CreateShape(kShapeClosedPath, 1, 1, &kGrey, &kGrey, 1.0f, 6, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
        // Each pass adds one row of four corners, first at y = 0 and then at y = -40, so height
        // runs towards negative y. The result is 2 * 4 = 8 points with two sides each, the 16
        // sides that the matching test counts.
        for (float y : {0.0f, -40.0f}) {
            const float corners[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
            for (const auto& c : corners) {
                workshop::PathPoint* p = CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, x + c[0], y, c[1], nullptr, nullptr, box);
                p->colourA = p->colourB = kGrey;
                AppendPathPoint(p, box);
            }
        }
        // The points form one flat list, and pointRows is what divides the eight of them into two
        // rows of four. It has to agree with the number of passes in the loop above.
        box->pointRows = 2;
        box->capped = 1;
        AddObjectToLayer(box, layer ? layer : CurrentDocument->CurrentLayer);
        // Bounds and mapping are worked out from the points, so they come after the last point and
        // the row count. The stale flag then has the face list built again with the new box in it.
        UpdateObjectBoundsAll(box);
        RebuildShapeMapping(box, false);
        MeshesStale = true;
        return box;
    }

    // Screen points of the middles of the faces (of `shape` only, when given) as the picking list
    // holds them.
    std::vector<POINT> FaceMiddles(const workshop::PlanObject* shape = nullptr) {
        // One point is returned for each usable mesh, in the order of the picking list, so front()
        // belongs to the list's first mesh. Only the first face of a mesh is looked at.
        std::vector<POINT> middles;
        HWND surface = Surface();
        HDC dc = GetDC(surface);
        for (const RenderMesh* m = DrawnFaceList(); m; m = m->next) {
            const MeshFace* f = m->firstFace;
            // Meshes without a face or with fewer than three corners give no middle to click on.
            // The check also keeps a vertex count of zero away from the divisions below.
            if (!f || f->vertexCount < 3 || (shape && m->shape != shape)) {
                continue;
            }
            POINT at = {};
            for (int32_t i = 0; i < f->vertexCount; i++) {
                // Each share is cut to a whole number before it is added, so the result can lie a
                // few units off the true middle. Corners at 10, 30, 30 and 10 give 2 + 7 + 7 + 2 =
                // 18 instead of 20, which is still well inside the face.
                at.x += static_cast<LONG>(f->vertices[i].x / f->vertexCount);
                at.y += static_cast<LONG>(f->vertices[i].y / f->vertexCount);
            }
            // The vertices are in the surface's logical units. LPtoDP turns them into client
            // pixels through the mapping of this DC, and only then can ClientToScreen move them to
            // where the real mouse has to go.
            LPtoDP(dc, &at, 1);
            ClientToScreen(surface, &at);
            middles.push_back(at);
        }
        ReleaseDC(surface, dc);
        return middles;
    }

    // EXPECT is used in place of ASSERT because a function that returns a value cannot use the
    // ASSERT macros, which return nothing. The WindowFromPoint check catches a swatch covered by
    // another window, where the real press would land on the wrong target.
    POINT EntryMiddle(int32_t id) {
        HWND entry = FindPaletteEntryWindow(id);
        EXPECT_NE(entry, nullptr);
        EXPECT_TRUE(entry && IsWindowVisible(entry));
        POINT at = {23, 23};
        ClientToScreen(entry, &at);
        EXPECT_EQ(WindowFromPoint(at), entry) << "the swatch is on top where the mouse presses";
        return at;
    }

    // The middle of a library entry window of the side pane.
    POINT LibraryEntryMiddle(int32_t id) {
        // Library entries are child windows of the bar with their place, counted from 1, as
        // control id. The middle is taken from the window's rectangle, so it holds for an entry of
        // any size.
        HWND entry = GetDlgItem(LibraryBarWindow(), id);
        EXPECT_NE(entry, nullptr);
        EXPECT_TRUE(entry && IsWindowVisible(entry));
        RECT r = {};
        GetWindowRect(entry, &r);
        const POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        EXPECT_EQ(WindowFromPoint(at), entry) << "the entry is on top where the mouse presses";
        return at;
    }

    // A press, a few moves and a release with the real mouse.
    void RealDrag(POINT from, POINT to) {
        // The pauses add up to about 1.25 seconds, far below the limit in RealInput. They give the
        // program time to take the press and start its capture before the moves arrive, and to
        // finish the drop before the results are read.
        RealInput([&] {
            MoveTo(from);
            Sleep(300);
            Button(MOUSEEVENTF_LEFTDOWN);
            Sleep(100);
            for (int i = 1; i <= 10; i++) {
                // Multiplying before dividing makes the tenth step land exactly on the target. For
                // a distance of 25 the steps run 2, 5, 7 and so on to 25, while dividing first
                // would stop at 20.
                MoveTo(POINT{from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
                Sleep(40);
            }
            Sleep(150);
            Button(MOUSEEVENTF_LEFTUP);
            Sleep(300);
        });
    }

    // Runs `script` on a second thread while the program takes its messages; at most 20 seconds.
    void RealInput(const std::function<void()>& script) {
        // Real input goes to whatever window is in front and under the pointer, so the frame is
        // brought forward and allowed to settle before the script starts.
        SetForegroundWindow(frame_);
        PumpMessagesUntilIdle(20, 1000);
        // This flag is shared by the two threads, hence atomic. The script should only send input
        // and leave the document and the checks to the program's thread. What it captures by
        // reference stays valid, as the thread is joined before this function returns.
        std::atomic<bool> done{false};
        std::thread mouse([&] {
            script();
            done = true;
        });
        const DWORD deadline = GetTickCount() + 20000;
        // Messages are taken here, on the thread that owns the windows, while the script sleeps
        // between its steps. A script that starts a Tappel run also has to end it, because the run
        // takes the messages in a loop of its own.
        while (!done && GetTickCount() < deadline) {
            PumpMessagesUntilIdle(5, 20);
        }
        mouse.join();
        PumpMessagesUntilIdle(20, 2000);
        ASSERT_TRUE(done);
    }

    // Meant for the script thread only, since the program could take no messages while it sleeps.
    // From one button down to the next at least 80 + 200 + 300 = 580 ms pass, above the 500 ms
    // that Windows allows for a double click by default, so presses in a row stay single clicks.
    static void Press(POINT at, DWORD down, DWORD up) {
        MoveTo(at);
        Sleep(300);
        Button(down);
        Sleep(80);
        Button(up);
        Sleep(200);
    }

    // The document owns the box. After an undo or a reopening the tests fetch the shape from the
    // layer again instead of using this pointer, and a test that frees the layer's shapes sets it
    // to null.
    workshop::PlanObject* box_ = nullptr;
    std::string library_;
    char* keptShared_ = nullptr;
};

// With the grouped mode any face of the box will do as the target, so the first one in the picking
// list is taken, and every point must then carry the paint on both sides.
TEST_F(PaintingRunTest, ASwatchDraggedOntoTheBoxPaintsTheWholeGroupInOneUndoStep) {
    Command(IDM_WS_APPLY_GROUPED);
    const std::vector<POINT> faces = FaceMiddles();
    ASSERT_FALSE(faces.empty()) << "the shaded view has a picking list";
    const POINT from = EntryMiddle(1), to = faces.front();
    // undoNewest stands one past the newest step. When it is n before the drop, the drop's label
    // is found at index n and the counter then reads n + 1. The other tests read the labels in the
    // same way.
    const int32_t undoBefore = g_Undo.undoNewest;
    RealDrag(from, to);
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
    // The redo brings the paint back so that the save below writes a painted box.
    Command(IDM_WS_REDO);

    ASSERT_TRUE(SaveAndReopen(folder_ + "\\painted.qob"));
    workshop::PlanObject* box = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(box, nullptr);
    for (workshop::PathPoint* p = box->firstPoint; p; p = p->next) {
        EXPECT_TRUE(IsRed(p->colourA) && IsRed(p->colourB)) << "both sides of every point";
        // Before the save these fields held -1001. After reopening the reference is gone and the
        // points carry the plain colour, so material 0 here goes together with the red checked
        // above.
        EXPECT_EQ(p->materialA, 0);
        EXPECT_EQ(p->materialB, 0);
    }
}

TEST_F(PaintingRunTest, TappelPlacementPaintsClickAfterClickUntilARightClick) {
    Command(IDM_WS_APPLY_SINGLE);
    // This command is what switches Tappel placement on, whatever its name suggests. The apply
    // mode menu sends the same id for its "Tappel Placement" item.
    Command(IDM_WS_LIBRARY_DISPLAY);
    ASSERT_TRUE(TappelPlacementOn());
    const std::vector<POINT> faces = FaceMiddles();
    // The script uses faces[0] to faces[2] on the other thread, where a missing face could not
    // stop the test, so the count is made sure of here.
    ASSERT_GE(faces.size(), 3u);
    const POINT entry = EntryMiddle(1);
    const int32_t undoBefore = g_Undo.undoNewest;
    RealInput([&] {
        Press(entry, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        for (int i = 0; i < 3; i++) {
            Press(faces[i], MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        }
        // The run goes on taking clicks until this right click. Without it the mouse would stay
        // captured and the undo step checked below would not be complete.
        Press(faces[0], MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    });
    int painted = 0;
    for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
        // A point adds one whether one or both of its sides are painted, so this counts points and
        // not clicks. The check below therefore asks for at least one, not for three.
        painted += p->materialA == -1001 || p->materialB == -1001;
    }
    EXPECT_GE(painted, 1) << "the clicks painted with the entry's reference";
    EXPECT_EQ(g_Undo.undoNewest, undoBefore + 1) << "one undo step for the run";
    EXPECT_STREQ(g_Undo.undoLabels[undoBefore], "Assign Palette Colors");
    EXPECT_EQ(GetCapture(), nullptr) << "the run let the mouse go";
}

// Escape ends a palette entry's run; in a library item's run keys do nothing and only the right
// click ends it (here the one the input thread sends when the run still holds the mouse).
TEST_F(PaintingRunTest, EscapeEndsAPaletteTappelRunAndOnlyARunThatPaintedStoresAStep) {
    Command(IDM_WS_APPLY_SINGLE);
    Command(IDM_WS_LIBRARY_DISPLAY);
    ASSERT_TRUE(TappelPlacementOn());
    // The face points are taken once and used by all the cases, so nothing between the cases may
    // move the view or the box.
    const std::vector<POINT> faces = FaceMiddles();
    ASSERT_GE(faces.size(), 3u);
    enum class Source { PaletteEntry, LibraryTexture };
    enum class Ending { Escape, RightClick };
    // Palette entry 1 paints with its reference -1001, the library's first brick with its number.
    const struct {
        const char* what;
        Source source;
        bool otherKeyFirst;  // a key other than Escape, struck before the clicks, changes nothing
        int clicks;
        Ending ending;
        // The number of undo steps the run should leave: one however many clicks painted, none
        // when it ended before any click.
        int steps;
    } cases[] = {
        {"three clicks, then Escape", Source::PaletteEntry, false, 3, Ending::Escape, 1},
        {"a letter key, three clicks, then Escape", Source::PaletteEntry, true, 3, Ending::Escape, 1},
        {"Escape before any click", Source::PaletteEntry, false, 0, Ending::Escape, 0},
        {"a right click before any click", Source::PaletteEntry, false, 0, Ending::RightClick, 0},
        {"a library texture: one click, then Escape, which it ignores", Source::LibraryTexture, false, 1,
         Ending::Escape, 1},
        {"a library texture: Escape before any click", Source::LibraryTexture, false, 0, Ending::Escape, 0},
        {"a library texture: one click, then a right click", Source::LibraryTexture, false, 1, Ending::RightClick,
         1},
    };
    // Taken here because inside the script the same call would give the input thread. GetCapture
    // likewise knows only the calling thread's capture, so the script has to ask GetGUIThreadInfo
    // about this one.
    const DWORD programThread = GetCurrentThreadId();
    for (const auto& c : cases) {
        const bool library = c.source == Source::LibraryTexture;
        // The page changes once, at the first library case. Nothing switches back to the palette
        // page afterwards, so cases with a palette entry must stand before the library ones in the
        // table.
        if (library && g_Library.mode != kMaterialMode) {
            g_Workshop.texturesSubPage = 1;
            LayoutSidePanes(4);
            PumpMessagesUntilIdle(20, 2000);
            ASSERT_EQ(g_Library.mode, kMaterialMode);
            ASSERT_EQ(EntryItem(GetDlgItem(LibraryBarWindow(), 1))->itemNumber, 850);
        }
        const POINT entry = library ? LibraryEntryMiddle(1) : EntryMiddle(1);
        const int32_t paint = library ? 850 : -1001;
        // Paint from the case before would be counted as this one's. The fields are cleared
        // directly, which leaves the undo ring alone.
        for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
            p->materialA = p->materialB = 0;
        }
        const int32_t undoBefore = g_Undo.undoNewest;
        bool stillRunning = false;
        RealInput([&] {
            Press(entry, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            if (c.otherKeyFirst) {
                KeyStroke('A');
                Sleep(200);
            }
            for (int i = 0; i < c.clicks; i++) {
                Press(faces[i], MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
            }
            if (c.ending == Ending::Escape) {
                KeyStroke(VK_ESCAPE);
            } else {
                Press(faces[0], MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
            }
            // A run still holding the mouse did not end: a right click ends it, so the test goes on.
            GUITHREADINFO held = {};
            // GetGUIThreadInfo fails unless the structure's size is filled in first.
            held.cbSize = sizeof held;
            // Twenty waits of 100 ms give the run two seconds to let go. As soon as no window
            // holds the capture the script returns, and stillRunning stays false.
            for (int wait = 0; wait < 20; wait++) {
                Sleep(100);
                if (GetGUIThreadInfo(programThread, &held) && !held.hwndCapture) {
                    return;
                }
            }
            // A plain bool is enough here: the program's thread reads it only after the script's
            // thread has been joined.
            stillRunning = true;
            Press(faces[0], MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
        });
        // Only the two library cases that end with Escape are expected to need the extra right
        // click. In the others the run must have ended by itself, and a true value is the failure.
        EXPECT_EQ(stillRunning, library && c.ending == Ending::Escape) << c.what << ": the run ended";
        int painted = 0;
        for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
            painted += p->materialA == paint || p->materialB == paint;
        }
        // Two yes or no answers are compared: three clicks must leave some paint, and no click
        // must leave none. How many points a click reaches is not fixed here.
        EXPECT_EQ(painted > 0, c.clicks > 0) << c.what;
        EXPECT_EQ(g_Undo.undoNewest, undoBefore + c.steps) << c.what;
        if (c.steps) {
            EXPECT_STREQ(g_Undo.undoLabels[undoBefore], library ? "Apply Material" : "Assign Palette Colors") << c.what;
        }
        EXPECT_TRUE(TappelPlacementOn()) << c.what << ": Escape ends the run, not the placement mode";
        EXPECT_EQ(GetCapture(), nullptr) << c.what;
    }
}

// A double click places nothing in a run: its first press already did. The double click comes
// alone here (posted while the pointer rests on a face), so a run that took it for a press would
// paint.
TEST_F(PaintingRunTest, ADoubleClickInATappelRunPlacesNothing) {
    Command(IDM_WS_APPLY_SINGLE);
    Command(IDM_WS_LIBRARY_DISPLAY);
    ASSERT_TRUE(TappelPlacementOn());
    const std::vector<POINT> faces = FaceMiddles();
    ASSERT_FALSE(faces.empty());
    for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
        p->materialA = p->materialB = 0;
    }
    const int32_t undoBefore = g_Undo.undoNewest;
    const POINT entry = EntryMiddle(1);
    HWND frame = frame_;
    RealInput([&] {
        Press(entry, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        MoveTo(faces[0]);
        Sleep(300);
        // The message goes into the queue that the run takes its input from, with no button down
        // before it. Its coordinates are 0, 0, so the pointer itself is moved onto the face first;
        // a run that placed by the pointer's position would paint there.
        PostMessageA(frame, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
        Sleep(300);
        Press(faces[0], MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    });
    for (workshop::PathPoint* p = box_->firstPoint; p; p = p->next) {
        EXPECT_NE(p->materialA, -1001);
        EXPECT_NE(p->materialB, -1001);
    }
    // The run ended by the right click without having placed anything, so it must not leave an
    // empty step that the user would have to undo.
    EXPECT_EQ(g_Undo.undoNewest, undoBefore) << "nothing placed, no step";
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PaintingRunTest, TheWireFrameRefusesAPressOnASwatch) {
    Command(IDM_WS_WIREFRAME);
    MessageBoxScript boxes;
    // The answer has to be in place before the press: SendMessageA returns only after the swatch
    // has dealt with the message, and that includes the box being closed. Its text can then be
    // read at once.
    boxes.Answer(IDOK);
    SendMessageA(FindPaletteEntryWindow(1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Colors and materials cannot be applied when viewing in the 3D Wireframe rendering style.  Please "
              "change your 3D rendering style to Shaded to apply colors and materials.");
    EXPECT_EQ(GetCapture(), nullptr) << "no drag starts";

    // The library column's items say it their own way, and refuse the outline style too.
    MessageBoxScript libraryBoxes;
    // Two refusals follow on this script, one for each rendering style, so one answer serves all
    // the boxes.
    libraryBoxes.AnswerAllWith(IDOK);
    EXPECT_FALSE(SurfaceDropsAllowed(true, "", true));
    CurrentDocument->Settings->renderStyle = 7;
    EXPECT_FALSE(SurfaceDropsAllowed(true, "", true));
    EXPECT_TRUE(SurfaceDropsAllowed(true, "", false)) << "the palette bar paints in the outline style";
    // Three calls were made but only two boxes are expected. The call for the palette bar with
    // style 7 is allowed and must show none.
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
        // Entry ids count from 1 and the vector from 0, so entry 11 is before[10] in the checks
        // below.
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
    // Entry 11 lies below the first section, so when that section's swatches are hidden it moves
    // up by five steps. Entry 1 lies inside the section and disappears.
    EXPECT_EQ(lifted.top, eleventh.top - 5 * kPaletteStep);
    // A change of one entry's content reaches its window's copy.
    FindPaletteEntry(12)->kind = kPaletteEntryColour;
    FindPaletteEntry(12)->blue = 99;
    // Each entry window works from a copy of its palette entry. A change in the palette itself
    // shows up there only after the bar is rebuilt, even though the windows stay the same.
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
    // On the floor plane the drop's x and z decide the place. Snapping is off so that the rounding
    // checked below is not hidden by the grid.
    CurrentDocument->Settings->drawingPlane = kFloorPlane;
    CurrentDocument->Settings->snapToGrid = 0;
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
    // The limits start inside out, so the first point read replaces both of them. The middle of
    // low and high is then the middle of the whole group, not of one square.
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
    // The drop is measured from the centre of the workspace, whose x limits are at 1 and 4 and z
    // limits at 2 and 5. The cast drops the fraction, so a centre of 12.5 counts as 12.
    const float centreX = static_cast<float>(static_cast<int>((work[1] + work[4]) / 2.0f));
    const float centreZ = static_cast<float>(static_cast<int>((work[2] + work[5]) / 2.0f));
    EXPECT_FLOAT_EQ((low + high) / 2.0f, centreX + 37.0f) << "x rounded to a whole unit";
    // -12.6 becomes -12 and not the nearest whole number, -13. That fits adding 0.5 and cutting
    // off the fraction: -12.1 gives -12, and for x 37.9 gives 37.
    EXPECT_FLOAT_EQ((zLow + zHigh) / 2.0f, centreZ - 12.0f) << "z rounded as the drop rounds it";
    EXPECT_STREQ(g_Undo.undoLabels[g_Undo.undoNewest - 1], "Insert Object");
    EXPECT_GT(g_Undo.undoNewest, undoBefore);
}

// Carries data both ways between a test and the menu hook: the test sets choice before the press,
// and the hook fills in the rest while the menu would be open.
struct SeenMenu {
    std::vector<std::string> items;
    std::vector<UINT> checked;
    int choice = 0;
    int opened = 0;
};
// The hook's parameters leave no room for the test's own data, so the record is a global. The test
// resets it before use.
SeenMenu g_seen;

// Stands in for the popup menu: it notes the items and the ticked commands and returns the test's
// choice as if the user had picked it, with 0 for none. The lists are replaced at each opening
// while opened counts on.
int ReadApplyModeMenu(HMENU menu, UINT, int, int, HWND) {
    g_seen.opened++;
    g_seen.items.clear();
    g_seen.checked.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[128] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        // A separator has no text, so it is written as a dash to keep its place in the compared
        // list.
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
    // With the hook set no real menu opens, which would wait for a user. The previous hook goes
    // back in the last line, so no ASSERT should come between the two: it would leave the test
    // with the hook still in place.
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
    // The ticks are read while the menu is open, before the choice takes effect. They show wrap,
    // although single plane is the mode by now.
    EXPECT_EQ(g_seen.checked, (std::vector<UINT>{IDM_WS_APPLY_WRAP})) << "the starting mode, Tappel off";
    EXPECT_EQ(g_Workshop.materialApplyMode, IDM_WS_APPLY_SINGLE);
    EXPECT_STREQ(ApplyModeLabel(g_Workshop.materialApplyMode), "Apply Single");

    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kApplyModeButtonWidth + 5, 5));
    EXPECT_EQ(g_seen.opened, 1) << "right of the button nothing opens";

    g_seen.choice = IDM_WS_LIBRARY_DISPLAY;
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 5));
    PumpMessagesUntilIdle(10, 500);
    EXPECT_TRUE(TappelPlacementOn());
    // A choice of 0 changes nothing, so this last opening only reads the ticks that the two
    // earlier choices left behind.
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
    // The point is passed in the same units as the mesh vertices, unlike FaceMiddles, which
    // converts to screen points for the real mouse.
    ASSERT_TRUE(RunEyeDropper3D(static_cast<int>(x), static_cast<int>(y)));
    EXPECT_EQ(g_Library.materialCategory, 1000);
    EXPECT_EQ(g_Library.materialTextureCount, 135);
    // Selections count from 1: texture 1010 in the category that starts at 1000 is entry 1010 -
    // 1000 + 1 = 11.
    EXPECT_EQ(SavedSelection(kMaterialMode), 11);
    EXPECT_FALSE(RunEyeDropper3D(-5000, -5000)) << "empty space finds nothing";

    // A colour twice among the design's colours shows at its first place in storage.
    DesignSettings* s = CurrentDocument->Settings;
    s->colourPalette[30] = s->colourPalette[40] = RGB(1, 2, 3);
    const int16_t plain[2] = {100, 100};
    ASSERT_TRUE(FindColourInLibrary(1, 2, 3, plain));
    EXPECT_EQ(g_Library.colorGroup, 24);
    // The group starts at design colour 24 and the selection counts from 1, so entry 7 is colour
    // 24 + 7 - 1 = 30, the first of the two equal ones and not 40.
    EXPECT_EQ(SavedSelection(kCustomColourMode), 7);

    // A colour found nowhere, accepted, becomes design colour 60; the hue page stays as it was.
    const int32_t hue = s->colourRampShift;
    {
        DialogScript dialogs;
        // The script answers the dialog that asks about the unknown colour. It has to exist before
        // the search, which does not return until the dialog is closed.
        dialogs.Fill({});
        ASSERT_TRUE(FindColourInLibrary(13, 17, 19, plain));
        EXPECT_EQ(dialogs.Opened().size(), 1u);
    }
    EXPECT_EQ(s->colourPalette[60], RGB(13, 17, 19));
    EXPECT_EQ(g_Library.colorGroup, 60);
    EXPECT_EQ(s->colourRampShift, hue);
}


// How many sides (A and B) of the shape's points hold `material` with a white colour, and how many
// hold it at all.
struct SideCount {
    // These sides are also counted in any. A material that arrived without turning the grey to
    // white shows as a difference between the two numbers.
    int white = 0;
    int any = 0;
};
SideCount SidesWith(const workshop::PlanObject* shape, int32_t material) {
    constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
    auto same = [](const RGB16& a, const RGB16& b) { return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue; };
    SideCount count;
    for (const workshop::PathPoint* p = shape->firstPoint; p; p = p->next) {
        // Each point is looked at twice, A first and then B, with the colour taken from the same
        // side as the material. A box of eight points therefore gives at most 16.
        for (int side = 0; side < 2; side++) {
            const int32_t m = side ? p->materialB : p->materialA;
            const RGB16& c = side ? p->colourB : p->colourA;
            count.any += m == material;
            count.white += m == material && same(c, kWhite);
        }
    }
    return count;
}

TEST_F(PaintingRunTest, LibraryTexturesDraggedFromTheMaterialPageReachOneFaceOrEveryMatchingSide) {
    // A second box on a visible layer of its own, and a third on a hidden one.
    workshop::Layer* shown = CreateLayer("Shown", 1, 1, nullptr);
    workshop::Layer* hidden = CreateLayer("Hidden", 0, 1, nullptr);
    AppendFloor(shown);
    AppendFloor(hidden);
    // The boxes are 40 wide, so the one at 70 reaches from 50 to 90 and the hidden one from -90 to
    // -50. Neither touches the middle box, which reaches from -20 to 20.
    workshop::PlanObject* beside = AddBox(shown, 70.0f);
    workshop::PlanObject* away = AddBox(hidden, -70.0f);
    ResetUndoRing();
    // The material page of library textures: the bricks, 850 first.
    g_Workshop.texturesSubPage = 1;
    LayoutSidePanes(4);
    PumpMessagesUntilIdle(20, 2000);
    ASSERT_EQ(g_Library.mode, kMaterialMode);
    ASSERT_EQ(EntryItem(GetDlgItem(LibraryBarWindow(), 1))->itemNumber, 850);
    ASSERT_EQ(EntryItem(GetDlgItem(LibraryBarWindow(), 2))->itemNumber, 851);

    // Matching: every grey side on the visible layers takes 851, the hidden box keeps its own.
    Command(IDM_WS_APPLY_MATCHING);
    // The neighbouring box is drawn too, so the list is limited to the faces of box_. Otherwise
    // the first face could belong to the other box.
    std::vector<POINT> faces = FaceMiddles(box_);
    ASSERT_FALSE(faces.empty());
    const int32_t undoBefore = g_Undo.undoNewest;
    RealDrag(LibraryEntryMiddle(2), faces.front());
    EXPECT_EQ(SidesWith(box_, 851).white, 16) << "both sides of the eight points";
    EXPECT_EQ(SidesWith(beside, 851).white, 16) << "the box on the other visible layer";
    EXPECT_EQ(SidesWith(away, 851).any, 0) << "the hidden layer keeps its sides";
    EXPECT_EQ(g_Undo.undoNewest, undoBefore + 1);
    EXPECT_STREQ(g_Undo.undoLabels[undoBefore], "Apply Material");

    // Single plane: the side of the one point the face shows.
    Command(IDM_WS_APPLY_SINGLE);
    // The faces are read again after the first drop and the change of mode, so the second drag
    // aims at the list as it now stands.
    faces = FaceMiddles(box_);
    ASSERT_FALSE(faces.empty());
    RealDrag(LibraryEntryMiddle(1), faces.front());
    EXPECT_EQ(SidesWith(box_, 850).white, 1) << "one side of one point";
    EXPECT_EQ(SidesWith(box_, 850).any, 1);
    // One of the 16 sides has gone over to 850, which leaves 15 with the earlier texture.
    EXPECT_EQ(SidesWith(box_, 851).white, 15) << "the rest stays as it was";
    EXPECT_EQ(SidesWith(beside, 850).any, 0);
    EXPECT_EQ(GetCapture(), nullptr) << "the drag let the mouse go";
}

TEST_F(PaintingRunTest, ThePalettePageShowsTheBarAloneUnderTheNavigationBar) {
    HWND bar = PaletteBarWindow();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_FALSE(IsWindowVisible(LibraryBarWindow())) << "the paint list gives way to the palette";
    HWND divider = GetWindow(bar, GW_CHILD);
    // The dividers are children of the bar among the swatches, so the siblings are followed until
    // the first section's id turns up. If there is none the loop ends with null and the ASSERT
    // below reports it.
    while (divider && GetDlgCtrlID(divider) != 1004) {
        divider = GetWindow(divider, GW_HWNDNEXT);
    }
    ASSERT_NE(divider, nullptr) << "the first section's divider";
    RECT first;
    GetWindowRect(divider, &first);
    const POINT middle = {(first.left + first.right) / 2, (first.top + first.bottom) / 2};
    EXPECT_EQ(WindowFromPoint(middle), divider) << "nothing covers the first divider";
    HWND navigation = LibraryNavWindow();
    if (navigation && IsWindowVisible(navigation)) {
        RECT nav;
        GetWindowRect(navigation, &nav);
        // A rectangle's bottom is the first row below the window, so equal values mean that the
        // two just touch. The check lets them overlap by one pixel.
        EXPECT_GE(first.top, nav.bottom - 1) << "the first divider sits under the navigation bar";
    }
    if (const char* shots = getenv("DOMIVO_SCREENSHOT_DIR")) {
        RECT area;
        GetWindowRect(frame_, &area);
        CaptureScreenRect(area, std::string(shots) + "\\palette_page.bmp", RGB(200, 40, 40));
    }
    // The objects page lists its entries again, without the palette.
    LayoutSidePanes(2);
    EXPECT_TRUE(IsWindowVisible(LibraryBarWindow()));
    EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(PaintingRunTest, EntriesDescribeThemselvesInTheStatusLineOnceWhileNoDragRuns) {
    PaletteEntry* paint = FindPaletteEntry(3);
    paint->kind = kPaletteEntryColour;
    paint->scaleX = -1;
    SetPaletteEntryTexts(paint, "4", "Ext\\Ext.ini");
    PaletteEntry* unnamed = FindPaletteEntry(4);
    unnamed->kind = kPaletteEntryColour;
    unnamed->scaleX = -1;
    PaletteEntry* brick = FindPaletteEntry(5);
    brick->kind = kPaletteEntryTexture;
    brick->textureId = 850;
    // The windows show their own copies of the entries, so the changes made above must be passed
    // on before hovering can describe them.
    RebuildPaletteBar();
    HWND bar = PaletteBarWindow();
    // The message is sent directly, without moving the real pointer. It has been dealt with when
    // the call returns, so the status line can be read straight away.
    auto hover = [](HWND window) { SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); };
    struct Case {
        int32_t id;
        const char* text;
    };
    // The order matters: entry 4 expects the text that entry 3 has just left in the line.
    const Case cases[] = {
        {1, "Double-click to edit color, click and drag to apply color"},
        {2, "Empty Palette Entry"},
        {3, "Barn Red"},
        {4, "Barn Red"},  // a catalog paint without its number leaves the line as it was
        {5, "Red brick"},
    };
    for (const Case& c : cases) {
        hover(FindPaletteEntryWindow(c.id));
        EXPECT_STREQ(StatusBarText(), c.text) << "entry " << c.id;
    }
    // Once per entry: the line is not written again while the pointer stays on it.
    SetStatusBarText("elsewhere");
    hover(FindPaletteEntryWindow(5));
    EXPECT_STREQ(StatusBarText(), "elsewhere");
    // Moving onto the bar itself ends the hover and brings back the help text. That is why entry
    // 5, silent a moment ago, writes its name again right after.
    hover(bar);
    EXPECT_STREQ(StatusBarText(), "Press F1 for Help");
    EXPECT_EQ(HoveredPaletteEntry(), -1);
    hover(FindPaletteEntryWindow(5));
    EXPECT_STREQ(StatusBarText(), "Red brick");
    // The tooltip of a texture adds its size.
    char tip[256];
    ASSERT_TRUE(PaletteEntryText(*brick, false, tip, sizeof tip));
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // tip begins with the given text.
    EXPECT_EQ(std::string(tip).rfind("Red brick ------ (Width:", 0), 0u) << tip;
    EXPECT_NE(std::string(tip).find(", Height:Stretch)"), std::string::npos) << tip;

    // A divider under the pointer is lit until the pointer moves on.
    HWND divider = GetDlgItem(bar, 1004);
    ASSERT_NE(divider, nullptr);
    RECT r;
    GetWindowRect(divider, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    hover(divider);
    EXPECT_EQ(g_ToolPanes.dividerHoverWindow, divider);
    hover(bar);
    EXPECT_EQ(g_ToolPanes.dividerHoverWindow, nullptr);

    // Library entries: a texture by its name, objects by name and description.
    g_Workshop.texturesSubPage = 1;
    LayoutSidePanes(4);
    hover(GetDlgItem(LibraryBarWindow(), 1));
    EXPECT_STREQ(StatusBarText(), "Red brick");
    SetStatusBarText("elsewhere");
    hover(GetDlgItem(LibraryBarWindow(), 1));
    EXPECT_STREQ(StatusBarText(), "elsewhere") << "once while the pointer stays";
    hover(LibraryBarWindow());
    EXPECT_STREQ(StatusBarText(), "Press F1 for Help");
    LayoutSidePanes(2);
    std::vector<std::string> objects;
    for (HWND entry = GetWindow(LibraryBarWindow(), GW_CHILD); entry; entry = GetWindow(entry, GW_HWNDNEXT)) {
        // The bar has other children besides the entries, and entries that are not on show. Both
        // are passed over, so that only what the user can point at is described.
        if (EntryItem(entry) && IsWindowVisible(entry)) {
            hover(entry);
            objects.push_back(StatusBarText());
        }
    }
    // The windows are visited in their stacking order, which need not follow the names, so the
    // texts are sorted before they are compared.
    std::sort(objects.begin(), objects.end());
    EXPECT_EQ(objects, (std::vector<std::string>{"Armchair (Deep seat)", "Stool (No Description)"}));
}

TEST_F(PaintingRunTest, AnObjectDroppedIntoAnEmptyDesignNamesItFitsItsProfileAndSnapsToTheGrid) {
    // The design is emptied of its box; a square left over in its profile goes.
    FreeLayerShapes(CurrentDocument->CurrentLayer);
    box_ = nullptr;
    workshop::Layer* current = CurrentDocument->CurrentLayer;
    // The square goes into whatever layer is current, so the profile layer takes that place for
    // one call and the real one is put back before the object is inserted.
    CurrentDocument->CurrentLayer = CurrentDocument->ProfileLayer;
    AddSquare(500, 500, 5, false);
    CurrentDocument->CurrentLayer = current;
    // An object of two squares with a small profile square of its own.
    const std::string bytes = FileHeader(kNewestObjectVersion) + SettingsBlock(0, 0) + LayerRecord("Main") +
                              ShapeRecord(kNewestObjectVersion, Square(0, 0, 10)) +
                              ShapeRecord(kNewestObjectVersion, Square(20, 0, 10)) +
                              LayerRecord("@@-X1-2DProfileLayer-X1-@@", 101) +
                              ShapeRecord(kNewestObjectVersion, Square(0, 0, 3)) + Tag(400) + std::string(1, '\0');
    const std::string path = folder_ + "\\bench.qob";
    const std::string info = folder_ + "\\bench.qod";
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    ASSERT_TRUE(WriteFileBytes(info, "[Description]\nObjectName=Bench\nObjectDescription=Two seats\n"));
    DesignSettings* s = CurrentDocument->Settings;
    s->drawingPlane = kFloorPlane;
    s->snapToGrid = 1;
    const int32_t undoBefore = g_Undo.undoNewest;
    const float drop[3] = {37.4f, 0.0f, -12.6f};
    ASSERT_TRUE(InsertLibraryObjectAt(path.c_str(), info.c_str(), drop));

    EXPECT_STREQ(s->objectName, "Bench");
    EXPECT_STREQ(s->objectDescription, "Two seats");
    workshop::PlanObject* group = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->next, nullptr) << "one group";
    float box[6];
    // The box gathers extents, so it has to be reset before each measurement. Otherwise what it
    // held before would be counted in.
    ResetExtentBox(box);
    GetLayersBounds(CurrentDocument->FirstLayer, false, box, false);
    // On the grid at its top-left corner.
    float snapped[2];
    // A corner already on the grid must snap to itself. Adding 0.5 before the cast avoids losing a
    // unit when a float lies just under the whole number, as 11.9999 would become 11.
    ASSERT_TRUE(SnapPointToGrid2D(s, static_cast<int32_t>(box[1] + 0.5f), static_cast<int32_t>(box[2] + 0.5f),
                                  snapped));
    EXPECT_FLOAT_EQ(snapped[0], box[1]);
    EXPECT_FLOAT_EQ(snapped[1], box[2]);
    // The profile holds the object's square alone, fitted to the object's extent.
    workshop::PlanObject* profile = CurrentDocument->ProfileLayer->firstShape;
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->next, nullptr) << "the leftover square went";
    float fitted[6];
    ResetExtentBox(fitted);
    GetLayersBounds(CurrentDocument->ProfileLayer, false, fitted, false);
    // The limits at 1 and 4 are those of x, and 2 and 5 those of z. Fitting scales the small
    // profile square, so the edges are compared with a little room instead of exactly.
    EXPECT_NEAR(fitted[1], box[1], 0.01f);
    EXPECT_NEAR(fitted[4], box[4], 0.01f);
    EXPECT_NEAR(fitted[2], box[2], 0.01f);
    EXPECT_NEAR(fitted[5], box[5], 0.01f);
    EXPECT_EQ(g_Undo.undoNewest, undoBefore + 1) << "aligning adds no step of its own";
    EXPECT_STREQ(g_Undo.undoLabels[undoBefore], "Insert Object");
}

} // namespace
} // namespace workshop_test
