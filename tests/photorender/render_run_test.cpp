// One render as the program runs it: progress from the worker, abort, the picture's destinations
// and the styles.
#include <gtest/gtest.h>

#include <windows.h>

#include <gdiplus.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "render_fixture.h"

namespace {

const LumoraColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
const LumoraColor kRed = {0xFFFF, 0, 0};

// Seen from altitude 1000 in a 4:3 picture, the view reaches about 577 units up and 770 sideways,
// so the ground, ending at 500, leaves a rim of backdrop.
void SendSunScene() {
    SendGround(-500, -500, 500, 500, 0, kWhite);
    SendBox(-50, -50, 50, 50, 100, kRed);
    SendBox(150, 100, 250, 300, 40, {0x2000, 0x6000, 0xC000});
    SendAmbient(0.25f);
    LumoraBeginLight(1);
    LumoraSetLightSunAngles(30.0f, 40.0f);
    LumoraSetLightIntensity(0.8f);
    LumoraEndLight();
}

// Guards the list while the engine reports from its worker. The test reads the list without the
// lock, which holds because it has joined the worker by then.
std::mutex g_stagesLock;
std::vector<std::pair<int16_t, std::thread::id>> g_stages;

void RecordStage(int16_t stage) {
    std::lock_guard<std::mutex> hold(g_stagesLock);
    g_stages.push_back({stage, std::this_thread::get_id()});
}

// The scene is sent on the test's thread, then drawn and terminated on another. Exactly six
// reports are expected, numbered 0 to 5, each made on the thread that called LumoraDrawScene.
TEST(RenderRun, ProgressComesFromTheWorkerInStageOrder) {
    g_stages.clear();
    RenderSettings s = AerialSettings(64, 48, 1000.0f);
    s.progress = RecordStage;
    ASSERT_EQ(1, LumoraInitialize(&s));
    SendSunScene();
    std::thread::id workerId;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        LumoraDrawScene();
        LumoraTerminate();
    });
    worker.join();
    EXPECT_EQ(kLumoraFinished, LumoraCurrentStatus());
    ASSERT_EQ(6u, g_stages.size());
    for (size_t i = 0; i < g_stages.size(); ++i) {
        EXPECT_EQ((int16_t)i, g_stages[i].first);
        EXPECT_EQ(workerId, g_stages[i].second);
    }
    EXPECT_EQ(64, LastRenderedPicture().width);
}

// Set on the rendering thread and polled by the test, hence atomic.
std::atomic<bool> g_drawing{false};
void NoteDrawing(int16_t stage) {
    if (stage == 2) {
        g_drawing = true;
    }
}

TEST(RenderRun, AbortWhileDrawingEndsWithStatusCancelled) {
    // A final render large enough to take seconds, with many small triangles.
    RenderSettings s = AerialSettings(1600, 1200, 1000.0f);
    s.finalRender = 1;
    s.enhancedAntialiasing = 1;
    s.progress = NoteDrawing;
    // Cleared before the render starts, since a value left true would let the abort go out before
    // any drawing.
    g_drawing = false;
    ASSERT_EQ(1, LumoraInitialize(&s));
    SendSunScene();
    // A 20 by 20 grid at a pitch of 40, each box 10 wide and 20 to 26 high. Box 45 is column 5,
    // row 2: x from -200 to -190, z from -320 to -310, height 23.
    for (int i = 0; i < 400; ++i) {
        SendBox(-400.0f + (i % 20) * 40, -400.0f + (i / 20) * 40, -390.0f + (i % 20) * 40, -390.0f + (i / 20) * 40,
                20.0f + i % 7, kRed);
    }
    // The async policy is needed: a deferred task would not start until it was waited for, and the
    // polling loop below would never end.
    auto done = std::async(std::launch::async, [] {
        LumoraDrawScene();
        LumoraTerminate();
    });
    while (!g_drawing) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto asked = std::chrono::steady_clock::now();
    LumoraAbortRender();
    // Ten seconds bounds a hang; the real limit is the one second checked below. Should this
    // assertion return early, the future's destructor still waits for the task to end.
    ASSERT_EQ(std::future_status::ready, done.wait_for(std::chrono::seconds(10)));
    // The time covers LumoraTerminate as well as the rest of the drawing, because the task ends
    // after both.
    const auto latency = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
    EXPECT_EQ(kLumoraCancelled, LumoraCurrentStatus());
    EXPECT_LT(latency.count(), 1000);
    // The next render starts afresh.
    RenderSettings next = AerialSettings(32, 32, 1000.0f);
    const Picture picture = RenderWith(next, SendSunScene);
    EXPECT_EQ(kLumoraFinished, LumoraCurrentStatus());
    EXPECT_EQ(32, picture.width);
}

// Reads a picture back through GDI+; false when it cannot.
bool ImageSize(const std::string& path, UINT* width, UINT* height) {
    using namespace Gdiplus;
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok) {
        return false;
    }
    bool ok = false;
    {
        wchar_t wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
        GpImage* image = nullptr;
        if (DllExports::GdipLoadImageFromFile(wide, &image) == Ok) {
            ok = DllExports::GdipGetImageWidth(image, width) == Ok && DllExports::GdipGetImageHeight(image, height) == Ok;
            // GDI+ keeps the file open as long as the image lives, which would stop TempFolder
            // from deleting it. The image must also be gone before GdiplusShutdown.
            DllExports::GdipDisposeImage(image);
        }
    }
    GdiplusShutdown(token);
    return ok;
}

TEST(RenderOutput, RequestsWriteTheirFileAtTheRequestedSize) {
    // Declared outside the loop, so the files last until every case has been read back.
    TempFolder folder;
    struct Case {
        int16_t kind;
        const char* name;
    } cases[] = {{kRenderOutputPng, "out.png"}, {kRenderOutputJpeg, "out.jpg"}, {kRenderOutputTiff, "out.tif"}, {7, "out.bmp"},
                   {kRenderOutputPrint, "export.bmp"}}; // the bitmap code with a path is an export
    for (const Case& c : cases) {
        RenderSettings s = AerialSettings(300, 200, 1000.0f);
        s.outputKind = c.kind;
        // Unlike the 300 x 200 view in both size and proportions, so a file written at the view's
        // size fails the checks.
        s.outputWidth = 123;
        s.outputHeight = 77;
        const std::string path = folder.File(c.name);
        CopyRenderText(s.outputPath, sizeof s.outputPath, path.c_str());
        ASSERT_EQ(1, LumoraInitialize(&s));
        SendSunScene();
        LumoraDrawScene();
        LumoraTerminate();
        EXPECT_EQ(kLumoraFinished, LumoraCurrentStatus()) << c.name;
        // Zero makes the size checks fail cleanly when the file cannot be read.
        UINT width = 0, height = 0;
        EXPECT_TRUE(ImageSize(path, &width, &height)) << c.name;
        EXPECT_EQ(123u, width) << c.name;
        EXPECT_EQ(77u, height) << c.name;
    }
}

TEST(RenderGround, WithTopographyShownAnEmptySceneStandsOnTheTerrainsColour) {
    for (bool shown : {true, false}) {
        RenderSettings s = AerialSettings(40, 30, 1000.0f);
        s.showTopography = shown ? 1 : 0;
        s.terrainColor = {0xC000, 0x2000, 0x2000};
        const Picture picture = RenderWith(s, [] { SendAmbient(1.0f); });
        ASSERT_FALSE(picture.pixels.empty());
        // The centre pixel of the 40 x 30 picture. The terrain's red is six times its green and
        // blue, whereas the backdrop is pure green, so a lead of more than 40 in red tells them
        // apart.
        const Rgb centre = RgbOf(picture.At(20, 15));
        if (shown) {
            EXPECT_TRUE(centre.r > centre.g + 40 && centre.r > centre.b + 40) << centre.r << "," << centre.g;
        } else {
            EXPECT_FALSE(centre.r > centre.g + 40 && centre.r > centre.b + 40) << "the backdrop, not the ground";
        }
    }
}

TEST(RenderOutput, WithoutARequestThePictureWaitsForTheProgram) {
    const RenderSettings s = AerialSettings(40, 30, 1000.0f);
    const Picture picture = RenderWith(s, SendSunScene);
    ASSERT_EQ(40, picture.width);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and would give
    // a monochrome copy. It is 10 pixels larger each way than the picture, leaving room for the
    // offset of 5.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 50, 40);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_TRUE(LumoraCopyPicture(dc, 5, 5));
    // The first, middle and last pixels show a shifted, flipped or scaled copy. Exact equality
    // needs a screen with 8 bits per channel.
    for (const POINT& p : {POINT{0, 0}, POINT{20, 15}, POINT{39, 29}}) {
        const COLORREF c = GetPixel(dc, p.x + 5, p.y + 5);
        const Rgb want = RgbOf(picture.At(p.x, p.y));
        EXPECT_EQ(want.r, GetRValue(c)) << p.x << "," << p.y;
        EXPECT_EQ(want.g, GetGValue(c)) << p.x << "," << p.y;
        EXPECT_EQ(want.b, GetBValue(c)) << p.x << "," << p.y;
    }
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(RenderOutput, PrintRequestWritesA24BitPrintFile) {
    RenderSettings s = AerialSettings(300, 200, 1000.0f);
    CopyRenderText(s.dataFolderName, sizeof s.dataFolderName, "RenderTestData");
    // No output path is set, which makes this a print file; the same kind with a path is an
    // export.
    s.outputKind = kRenderOutputPrint;
    s.outputWidth = 101;
    s.outputHeight = 63;
    const std::string path = PrintPicturePath(s);
    // Removes what an earlier run may have left, so that opening the file proves this render wrote
    // it.
    DeleteFileA(path.c_str());
    ASSERT_EQ(1, LumoraInitialize(&s));
    SendSunScene();
    LumoraDrawScene();
    LumoraTerminate();
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f) << path;
    BITMAPFILEHEADER fh;
    BITMAPINFOHEADER ih;
    ASSERT_EQ(1u, fread(&fh, sizeof fh, 1, f));
    ASSERT_EQ(1u, fread(&ih, sizeof ih, 1, f));
    // The whole file is measured: 101 pixels of 3 bytes make 303, padded to 304, and 63 such rows
    // make 19152 bytes after the headers.
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fclose(f);
    EXPECT_EQ(0x4D42, fh.bfType);
    EXPECT_EQ(24, ih.biBitCount);
    EXPECT_EQ(101, ih.biWidth);
    EXPECT_EQ(63, ih.biHeight);
    EXPECT_EQ((long)(fh.bfOffBits + 304 * 63), size); // rows padded to 4 bytes
    // The picture went to the file, not to the program's view.
    EXPECT_NE(101, LastRenderedPicture().width);
    DeleteFileA(path.c_str());
}

TEST(RenderOutput, SettingsThatCannotRenderAreRefused) {
    const struct {
        const char* what;
        int width, height;
        int16_t kind;
        const char* path;
    } cases[] = {{"empty view", 0, 0, 0, ""}, {"file kind without a path", 200, 100, kRenderOutputPng, ""}};
    for (const auto& c : cases) {
        RenderSettings s = AerialSettings(c.width, c.height, 1000.0f);
        s.outputKind = c.kind;
        // Allocated anew for each case, as the engine frees it even when it refuses the settings;
        // a shared grid would be freed twice.
        s.terrainGrid = new float[4]();
        s.gridColumns = s.gridRows = 1;
        EXPECT_EQ(0, LumoraInitialize(&s)) << c.what; // the grid is the engine's to free either way
        // Drawing after a refusal must be harmless and leave the failed status, not one from an
        // earlier render.
        LumoraDrawScene();
        EXPECT_EQ(kLumoraFailed, LumoraCurrentStatus()) << c.what;
        LumoraTerminate();
    }
}

TEST(RenderStyles, EachStyleIsItsOwnFilterOverTheShadedPicture) {
    RenderSettings s = AerialSettings(200, 150, 900.0f);
    const Picture shaded = RenderWith(s, SendSunScene);
    ASSERT_EQ(200u * 150u, shaded.pixels.size());
    std::vector<Picture> styled;
    for (int16_t style : {kRenderStyleContour, kRenderStyleHatch, kRenderStyleMosaic, kRenderStyleOilPainting,
                          kRenderStyleStipple}) {
        s.style = style;
        styled.push_back(RenderWith(s, SendSunScene));
        // RenderWith returns an empty picture when the engine refuses, and the comparison below
        // indexes both pictures by the first one's size.
        ASSERT_EQ(shaded.pixels.size(), styled.back().pixels.size()) << style;
    }
    auto differing = [](const Picture& a, const Picture& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const Rgb p = RgbOf(a.pixels[i]), q = RgbOf(b.pixels[i]);
            // Counts a pixel when its three channel differences add up to more than 24: 8, 8 and 8
            // does not count, 9, 8 and 8 does.
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
        }
        return n;
    };
    // Of 30000 pixels, 3000 must differ from the shaded picture and 1500 between any two styles.
    const size_t tenth = shaded.pixels.size() / 10;
    for (size_t i = 0; i < styled.size(); ++i) {
        EXPECT_GE(differing(shaded, styled[i]), tenth) << "style " << 5550 + (i < 4 ? i : i + 1);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GE(differing(styled[j], styled[i]), tenth / 2) << "styles " << i << " and " << j;
        }
    }
}

// The expected areas are the outer rectangle less the notch: 20 x 20 - 10 x 10 = 300 for the L and
// 30 x 20 - 10 x 15 = 450 for the U. The corners come back as indices into the polygon, three to a
// triangle.
TEST(RenderGeometry, ConcavePolygonsBecomeTrianglesCoveringThemExactly) {
    const struct {
        const char* what;
        std::vector<Vec3> polygon;
        float area;
    } cases[] = {
        {"L shape, clockwise, on the ground", {{0, 0, 0}, {0, 0, 20}, {10, 0, 20}, {10, 0, 10}, {20, 0, 10}, {20, 0, 0}}, 300},
        {"U shape on a wall", {{0, 0, 5}, {30, 0, 5}, {30, 20, 5}, {20, 20, 5}, {20, 5, 5}, {10, 5, 5}, {10, 20, 5}, {0, 20, 5}}, 450},
        {"square with a point on an edge", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 100},
    };
    for (const auto& c : cases) {
        std::vector<int> corners;
        TriangulatePolygon(c.polygon, &corners);
        ASSERT_EQ(0u, corners.size() % 3) << c.what;
        float area = 0.0f;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = c.polygon[corners[i]], b = c.polygon[corners[i + 1]], d = c.polygon[corners[i + 2]];
            // The length of the cross product is twice the triangle's area. It is positive
            // whichever way the triangle winds, so overlapping triangles add to the sum instead of
            // cancelling.
            const Vec3 n = Cross(b - a, d - a);
            area += 0.5f * std::sqrt(Dot(n, n));
        }
        EXPECT_NEAR(c.area, area, 0.01f) << c.what;
    }
}

TEST(RenderSettingsText, TextIsCutToItsField) {
    char field[8];
    // Filled with no zero byte, so the terminator must come from the copy: the field of 8 keeps 7
    // characters and the null.
    memset(field, 'x', sizeof field);
    CopyRenderText(field, sizeof field, "C:\\a very long folder");
    EXPECT_STREQ("C:\\a ve", field);
    CopyRenderText(field, sizeof field, nullptr);
    EXPECT_STREQ("", field);
}

} // namespace
