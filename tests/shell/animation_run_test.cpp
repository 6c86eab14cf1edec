// Animation paths in the running program under real mouse input: the Animation Path tool draws a
// path that the saved design keeps; Preview All walks the 3D camera along it; Export > Animation
// writes a video that an outside reader opens at the chosen size, with fades from black, and the
// window arrangement comes back; ESC during a later export leaves the earlier file as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <vfw.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "core/ids/command_ids.h"
#include "core/base/memory.h"
#include "core/ids/tool_ids.h"
#include "exchange/animation_keys.h"
#include "exchange/animation_paths.h"
#include "exchange/avi_export.h"
#include "plan/drawing/plan_primitives.h"
#include "dialog_driver.h"
#include "plan_run_test.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/window/view_window.h"

namespace {

// What an outside reader finds in a video file.
struct VideoFacts {
    bool opened = false;
    int32_t width = 0, height = 0;
    DWORD rate = 0, scale = 0;
    LONG frames = 0;
    int brightestFirst = -1; // the largest byte of the first frame
};

VideoFacts ReadVideo(const std::string& path) {
    VideoFacts facts;
    AVIFileInit();
    PAVIFILE file = nullptr;
    if (AVIFileOpenA(&file, path.c_str(), OF_READ, nullptr) == AVIERR_OK) {
        PAVISTREAM stream = nullptr;
        if (AVIFileGetStream(file, &stream, streamtypeVIDEO, 0) == AVIERR_OK) {
            facts.opened = true;
            AVISTREAMINFOA info = {};
            AVIStreamInfoA(stream, &info, sizeof info);
            facts.width = info.rcFrame.right - info.rcFrame.left;
            facts.height = info.rcFrame.bottom - info.rcFrame.top;
            facts.rate = info.dwRate;
            facts.scale = info.dwScale;
            // Samples start at 1; the first position stays empty.
            LONG first = AVIStreamStart(stream), count = 0;
            std::vector<uint8_t> sample;
            for (LONG at = first; at < first + AVIStreamLength(stream); at++) {
                LONG bytes = 0;
                if (AVIStreamRead(stream, at, 1, nullptr, 0, &bytes, nullptr) != AVIERR_OK || bytes <= 0) {
                    continue;
                }
                if (count++ == 0) {
                    sample.resize((size_t)bytes);
                    AVIStreamRead(stream, at, 1, sample.data(), bytes, nullptr, nullptr);
                    int brightest = 0;
                    for (uint8_t b : sample) {
                        brightest = b > brightest ? b : brightest;
                    }
                    facts.brightestFirst = brightest;
                }
            }
            facts.frames = count;
            AVIStreamRelease(stream);
        }
        AVIFileRelease(file);
    }
    AVIFileExit();
    return facts;
}

// Saves the dialog's picture once it has painted, then presses `button`.
std::string g_shotName;
int g_shotButton = IDOK;
VOID CALLBACK ShootAndPress(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    KillTimer(dialog, timer);
    SaveScreenshot(dialog, g_shotName.c_str());
    PostMessageA(dialog, WM_COMMAND, g_shotButton, 0);
}
void ShootThenPress(HWND dialog, const char* name, int button) {
    g_shotName = name;
    g_shotButton = button;
    SetTimer(dialog, 7, 400, ShootAndPress);
}

// Waits on a thread of its own for a popup menu, photographs it, then clicks its item `text`
// through the X server, as the user would.
class MenuItemClicker {
public:
    MenuItemClicker(const char* text, const char* shot) : text_(text), shot_(shot) {
        thread_ = CreateThread(nullptr, 0, &MenuItemClicker::Run, this, 0, nullptr);
    }
    ~MenuItemClicker() {
        stop_ = true;
        if (thread_) {
            WaitForSingleObject(thread_, 15000);
            CloseHandle(thread_);
        }
    }
    MenuItemClicker(const MenuItemClicker&) = delete;
    MenuItemClicker& operator=(const MenuItemClicker&) = delete;

    bool Clicked() const { return clicked_; }
    bool ItemGreyed() const { return greyed_; }

private:
    static HWND ShownPopup() {
        for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w;
             w = FindWindowExA(nullptr, w, "#32768", nullptr)) {
            if (IsWindowVisible(w)) {
                return w;
            }
        }
        return nullptr;
    }
    static DWORD WINAPI Run(void* self) {
        auto* c = static_cast<MenuItemClicker*>(self);
        for (int waited = 0; waited < 20000 && !c->stop_ && !c->clicked_; waited += 50) {
            Sleep(50);
            HWND popup = ShownPopup();
            DWORD_PTR menu = 0;
            if (!popup || !SendMessageTimeoutA(popup, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 500, &menu) || !menu) {
                continue;
            }
            Sleep(300); // drawn by now
            SaveScreenshot(popup, c->shot_);
            const int count = GetMenuItemCount((HMENU)menu);
            for (int i = 0; i < count; i++) {
                char text[128] = "";
                GetMenuStringA((HMENU)menu, i, text, sizeof text, MF_BYPOSITION);
                RECT r = {};
                if (c->text_ != text || !GetMenuItemRect(nullptr, (HMENU)menu, i, &r)) {
                    continue;
                }
                c->greyed_ = (GetMenuState((HMENU)menu, i, MF_BYPOSITION) & MF_GRAYED) != 0;
                RunXdotool("mousemove " + At({(r.left + r.right) / 2, (r.top + r.bottom) / 2}) + " sleep 0.3 click 1");
                c->clicked_ = true;
                break;
            }
        }
        return 0;
    }

    std::string text_;
    const char* shot_;
    HANDLE thread_ = nullptr;
    volatile bool stop_ = false;
    volatile bool clicked_ = false;
    volatile bool greyed_ = false;
};

// What the plan view and the 3D pane's status bar show each time the walk renders a frame: a
// subclass of the 3D view reads both right after the frame was painted.
struct WalkWatch {
    int frames = 0;
    int markerAtCamera = 0;      // frames whose camera position shows the inverted marker
    float firstKeyX = 0, firstKeyY = 0;
    int firstKeyDarkAtStart = -1;  // dark pixels about the first key at the first frame
    int firstKeyDarkLater = -1;    // the same once the camera is well away from it
    std::vector<int> barTenths;  // how many tenths of the status bar were orange, per frame
};
WalkWatch* g_walk = nullptr;
WNDPROC g_viewProc = nullptr;

// Pixels of a 7 x 7 square about a plan point that are dark in the plan view.
int DarkAround(float x, float y) {
    float at[2];
    ProjectPlanPoint(x, 0.0f, y, true, at);
    HDC dc = GetDC(g_Windows.planViewWindow);
    int dark = 0;
    for (int dy = -3; dy <= 3; dy++) {
        for (int dx = -3; dx <= 3; dx++) {
            const COLORREF c = GetPixel(dc, (int)std::lround(at[0]) + dx, (int)std::lround(at[1]) + dy);
            dark += (GetRValue(c) + GetGValue(c) + GetBValue(c)) < 200 ? 1 : 0;
        }
    }
    ReleaseDC(g_Windows.planViewWindow, dc);
    return dark;
}

int OrangeTenths() {
    HWND bar = g_Windows.renderStatusBarWindow;
    if (!bar || !IsWindowVisible(bar)) {
        return -1;
    }
    RECT r;
    GetClientRect(bar, &r);
    HDC dc = GetDC(bar);
    int tenths = 0;
    for (int t = 1; t <= 10; t++) {
        const COLORREF c = GetPixel(dc, r.right * t / 10 - 3, 1);
        tenths += (GetRValue(c) > 180 && GetGValue(c) > 90 && GetGValue(c) < 170 && GetBValue(c) < 60) ? 1 : 0;
    }
    ReleaseDC(bar, dc);
    return tenths;
}

LRESULT CALLBACK WatchedView(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcA(g_viewProc, view, message, wParam, lParam);
    if (message == WM_PAINT && g_walk) {
        const DesignSettings* s = g_App.currentDocument->settings;
        g_walk->frames++;
        if (g_App.animationExportRunning) {
            g_walk->barTenths.push_back(OrangeTenths());
        } else {
            g_walk->markerAtCamera += DarkAround(s->EyePosition[1], s->EyePosition[2]) >= 30 ? 1 : 0;
            const float away = std::hypot(s->EyePosition[1] - g_walk->firstKeyX, s->EyePosition[2] - g_walk->firstKeyY);
            if (g_walk->firstKeyDarkAtStart < 0) {
                g_walk->firstKeyDarkAtStart = DarkAround(g_walk->firstKeyX, g_walk->firstKeyY);
            } else if (away > 60.0f && g_walk->firstKeyDarkLater < 0) {
                g_walk->firstKeyDarkLater = DarkAround(g_walk->firstKeyX, g_walk->firstKeyY);
            }
        }
    }
    return result;
}

// Watches the walk while it lives.
class WalkWatchScope {
public:
    explicit WalkWatchScope(WalkWatch* watch) {
        g_walk = watch;
        g_viewProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(g_Windows.view3DWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchedView)));
    }
    ~WalkWatchScope() {
        SetWindowLongPtrA(g_Windows.view3DWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_viewProc));
        g_walk = nullptr;
    }
    WalkWatchScope(const WalkWatchScope&) = delete;
    WalkWatchScope& operator=(const WalkWatchScope&) = delete;
};

struct Arrangement {
    RECT pane, view;
    bool split;
};

class AnimationRunTest : public PlanRunTest {
protected:
    // Tool 220 from its button, a click at each plan point, then a right click that ends the path.
    void DrawPath(std::initializer_list<std::pair<float, float>> points) {
        Use(kAnimationPathTool);
        std::string steps = "sleep 0.6";
        for (const auto& p : points) {
            steps += " mousemove " + At(OnView(p.first, p.second)) + " sleep 0.4 click 1 sleep 0.4";
        }
        steps += " click 3 sleep 0.4";
        ASSERT_TRUE(RunXdotoolToTheEnd(steps));
        PumpMessagesUntilIdle();
    }

    static std::vector<PlanObject*> Paths() {
        std::vector<PlanObject*> paths;
        ForEachAnimationPath(g_App.currentDocument, [&paths](PlanObject* p) { paths.push_back(p); });
        return paths;
    }

    Arrangement Now() const {
        Arrangement a = {};
        GetWindowRect(g_Windows.pane3DWindow, &a.pane);
        GetWindowRect(g_Windows.view3DWindow, &a.view);
        a.split = g_App.splitLayout != 0;
        return a;
    }

    // The 3D view's picture as the frame shows it.
    static std::vector<uint8_t> ViewPicture() {
        BITMAPINFOHEADER* header = nullptr;
        uint8_t* pixels = Capture3DFrame(&header);
        std::vector<uint8_t> picture;
        if (pixels && header) {
            picture.assign(pixels, pixels + header->biSizeImage);
        }
        FreeRecord(pixels);
        FreeRecord(header);
        return picture;
    }
};

TEST_F(AnimationRunTest, TheToolDrawsAPathThatPlaysAndExportsWithFades) {
    MessageBoxScript boxes;
    AddWall(false, {{200, 100}, {200, 400}});
    DrawPath({{60, 60}, {300, 60}, {300, 300}});
    std::vector<PlanObject*> paths = Paths();
    ASSERT_EQ(1u, paths.size());
    PlanObject* path = paths[0];
    EXPECT_EQ(3, path->PointCount);
    ASSERT_NE(nullptr, path->Text1);
    EXPECT_STREQ("Animation Path #1", path->Text1);
    EXPECT_EQ(1, PathNumber(path));
    EXPECT_EQ("Animation Tool", LastStepCaption());
    EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId) << "the tool hands back to Select";
    SaveScreenshot(frame_, "animation_path_drawn");
    CheckSavedFloor("Path Saved.QRO", [](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::AnimationPath);
        ASSERT_NE(nullptr, saved);
        EXPECT_EQ(3, saved->PointCount);
        EXPECT_STREQ("Animation Path #1", saved->Text1);
        EXPECT_EQ(1, saved->IntParams[1]);
        EXPECT_EQ(2, saved->FirstPoint->SegmentInt);
    });
    paths = Paths();
    ASSERT_EQ(1u, paths.size());
    path = paths[0];

    // The name dialog renames the path; the organizer's OK numbers it from 0.
    DialogDriver named;
    named.Expect("Animation Path Name", [](HWND dialog) {
        SetDlgItemTextA(dialog, 1010, "Front Walk");
        ShootThenPress(dialog, "animation_path_name", IDOK);
    });
    EXPECT_EQ(1, ShowAnimationPathNameDialog(path));
    EXPECT_STREQ("Front Walk", path->Text1);
    EXPECT_EQ("Animation Path Name", LastStepCaption());
    named.Expect("Animation Paths", [](HWND dialog) { ShootThenPress(dialog, "animation_paths_organizer", IDOK); });
    Command(IDM_3D_ANIMATION_CHANGE_PATH_ORDER);
    PumpMessagesUntilIdle();
    EXPECT_EQ(0, PathNumber(path));
    EXPECT_STREQ("Front Walk", path->Text1);
    EXPECT_EQ("Organize Paths", LastStepCaption());

    // Preview All: the camera walks from the first key to the last.
    Command(IDM_WINDOW_SPLIT_2D_3D_VIEW);
    PumpMessagesUntilIdle();
    MoveCameraToKey(path->FirstPoint, g_App.currentDocument->settings);
    g_App.view3DFrameStale = 1;
    RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<uint8_t> firstFrame = ViewPicture();
    SaveScreenshot(g_Windows.view3DWindow, "animation_preview_first");
    const uint32_t framesBefore = g_View3D.framesRendered;
    Command(IDM_3D_ANIMATION_PREVIEW_ALL);
    PumpMessagesUntilIdle();
    EXPECT_GE(g_View3D.framesRendered - framesBefore, 59u) << "two segments of 30 frames";
    const DesignSettings* s = g_App.currentDocument->settings;
    EXPECT_NEAR(300.0f, s->EyePosition[1], 12.0f);
    EXPECT_NEAR(300.0f, s->EyePosition[2], 12.0f);
    const std::vector<uint8_t> lastFrame = ViewPicture();
    SaveScreenshot(g_Windows.view3DWindow, "animation_preview_last");
    ASSERT_FALSE(firstFrame.empty());
    EXPECT_NE(firstFrame, lastFrame);

    // Export > Animation: the quick quality at 160 x 120, 15 frames a second, 6 + 30 + 29 + 6 frames.
    const Arrangement before = Now();
    DialogDriver dialogs;
    dialogs.Expect("Animation Export Settings", [](HWND dialog) {
        SendDlgItemMessageA(dialog, 20, TBM_SETPOS, TRUE, 1);
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 1), (LPARAM)GetDlgItem(dialog, 20));
        ShootThenPress(dialog, "animation_export_settings", IDOK);
    });
    const std::string video = folder_ + "\\walk.avi";
    FileDialogScript files;
    files.Choose(video);
    Command(IDM_FILE_EXPORT_ANIMATION);
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, s->AnimationVideoSize) << "a new design's stored size";
    EXPECT_EQ(1, s->AnimationVideoQuality);
    const VideoFacts facts = ReadVideo(video);
    ASSERT_TRUE(facts.opened);
    EXPECT_EQ(160, facts.width);
    EXPECT_EQ(120, facts.height);
    EXPECT_EQ(15u, facts.rate / (facts.scale ? facts.scale : 1));
    EXPECT_NEAR(71, facts.frames, 2);
    EXPECT_LE(facts.brightestFirst, 8) << "the first frame is the black fade colour";
    const Arrangement after = Now();
    EXPECT_TRUE(EqualRect(&before.pane, &after.pane));
    EXPECT_TRUE(EqualRect(&before.view, &after.view));
    EXPECT_EQ(before.split, after.split);
    EXPECT_EQ(0, g_App.animationExportRunning);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((std::string(g_App.userDataFolder) + "\\tmpAvi.avi").c_str()));

    // A second export stopped by ESC leaves the first video as it was.
    const std::string written = ReadFileBytes(video);
    dialogs.Expect("Animation Export Settings", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    files.Choose(video);
    std::atomic<bool> done{false};
    HWND view = g_Windows.view3DWindow;
    std::thread escape([&done, view]() {
        Sleep(1500);
        while (!done) {
            PostMessageA(view, WM_KEYDOWN, VK_ESCAPE, 0);
            Sleep(100);
        }
    });
    Command(IDM_FILE_EXPORT_ANIMATION);
    done = true;
    escape.join();
    PumpMessagesUntilIdle();
    EXPECT_EQ(written, ReadFileBytes(video));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((std::string(g_App.userDataFolder) + "\\tmpAvi.avi").c_str()));
    EXPECT_TRUE(boxes.Shown().empty());
}

// The path's menu snaps the pressed key's view along the path; Preview All moves the plan's camera
// marker with every frame; an export fills the 3D pane's status bar frame by frame.
TEST_F(AnimationRunTest, TheMenuSnapsAViewAndTheWalkShowsItselfInThePlanAndTheStatusBar) {
    MessageBoxScript boxes;
    AddWall(false, {{200, 100}, {200, 400}});
    DrawPath({{60, 60}, {300, 60}, {300, 300}});
    std::vector<PlanObject*> paths = Paths();
    ASSERT_EQ(1u, paths.size());
    PlanObject* path = paths[0];
    ASSERT_EQ(3, path->PointCount);
    PathPoint* first = path->FirstPoint;
    PathPoint* middle = first->Next;
    PathPoint* last = middle->Next;
    const float firstHeading = first->SegmentParams[0], middleHeading = middle->SegmentParams[0],
                lastHeading = last->SegmentParams[0];

    // A right click on the middle key, then "Snap Path Views" from its menu.
    {
        MenuItemClicker clicker("Snap Path Views", "animation_path_menu");
        ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(OnView(300, 60)) + " sleep 0.3 click 3 sleep 5"));
        PumpUntil([&clicker] { return clicker.Clicked(); }, 8000);
        EXPECT_TRUE(clicker.Clicked());
        EXPECT_FALSE(clicker.ItemGreyed());
    }
    PumpMessagesUntilIdle();
    EXPECT_EQ("Snap Path Views", LastStepCaption());
    EXPECT_TRUE(middle->Selected);
    EXPECT_NE(middleHeading, middle->SegmentParams[0]);
    // Along the way to the last key, not towards the origin any more.
    const float along = HeadingAlong(middle->X, middle->Y, last->X, last->Y);
    EXPECT_LT(std::fabs(std::remainder(middle->SegmentParams[0] - along, 6.2831853f)), 0.8f);
    EXPECT_EQ(firstHeading, first->SegmentParams[0]);
    EXPECT_EQ(lastHeading, last->SegmentParams[0]);

    // Preview All in the split view: the marker stands where the camera is at every frame and
    // leaves the first key behind. Nothing selected, so the plan under the marker is light.
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    Command(IDM_WINDOW_SPLIT_2D_3D_VIEW);
    Command(IDM_3D_WALK_THROUGH);
    MoveCameraToKey(first, g_App.currentDocument->settings);
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    WalkWatch walk;
    walk.firstKeyX = first->X, walk.firstKeyY = first->Y;
    {
        WalkWatchScope watching(&walk);
        Command(IDM_3D_ANIMATION_PREVIEW_ALL);
    }
    PumpMessagesUntilIdle();
    EXPECT_GE(walk.frames, 59);
    EXPECT_GE(walk.markerAtCamera, walk.frames * 8 / 10) << "of " << walk.frames << " frames";
    // The marker inverts the light plan under it, and leaves it light again when it moves on.
    EXPECT_GE(walk.firstKeyDarkAtStart, 30);
    EXPECT_LE(walk.firstKeyDarkLater, 15);

    // Export at 160 x 120: the bar grows with the frames written and is all but full at the end.
    WalkWatch exported;
    DialogDriver dialogs;
    dialogs.Expect("Animation Export Settings", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    FileDialogScript files;
    files.Choose(folder_ + "\\progress.avi");
    {
        WalkWatchScope watching(&exported);
        Command(IDM_FILE_EXPORT_ANIMATION);
    }
    PumpMessagesUntilIdle();
    ASSERT_GE(exported.barTenths.size(), 40u);
    EXPECT_LE(exported.barTenths.front(), 1);
    for (size_t i = 1; i < exported.barTenths.size(); i++) {
        EXPECT_GE(exported.barTenths[i], exported.barTenths[i - 1]) << "frame " << i;
    }
    EXPECT_GE(exported.barTenths.back(), 8);
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
