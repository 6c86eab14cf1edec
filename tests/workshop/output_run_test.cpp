// The outputs in the running frame: the 2D profile generated from a revolved vase (its progress
// window, Escape), the object preview rendered from the 3D view, the DXF export through its save
// dialog, and the wire frame printed through the print dialog onto a metafile.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/printing/print_dialog.h"
#include "io/file_dialogs.h"
#include "support/test_files.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/output/object_previews.h"
#include "workshop/output/picture_files.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view3d/gl_view.h"
#include "workshop/view3d/render_meshes.h"
#include "workshop/view3d/view_presentation.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

std::string g_ChosenFile;

bool AnswerSaveDialog(bool, OPENFILENAMEA* record) {
    lstrcpynA(record->lpstrFile, g_ChosenFile.c_str(), static_cast<int>(record->nMaxFile));
    return true;
}

// The print dialog answered with a metafile for a printer; the spooler counts its pages.
BOOL AnswerPrintWithMetafile(PRINTDLGA* record) {
    record->hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    record->nCopies = 1;
    return record->hDC != nullptr;
}
int g_Pages = 0;
int StartDocument(HDC, const DOCINFOA*) {
    return 1;
}
int StartPage(HDC) {
    g_Pages++;
    return 1;
}
int EndPrint(HDC) {
    return 1;
}

// The frame's progress window (a dialog of this thread with a progress bar), or null.
HWND ProgressWindow() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            char name[32] = "";
            HWND bar = GetDlgItem(window, 200);
            if (bar) {
                GetClassNameA(bar, name, sizeof name);
            }
            if (lstrcmpiA(name, PROGRESS_CLASSA) == 0) {
                *reinterpret_cast<HWND*>(data) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The pixels of the 3D view's last frame, as the design pane shows it.
std::vector<uint8_t> ShownFrame() {
    SIZE size = {};
    HDC dc = StoredFrameDC(&size);
    BitmapPicture picture;
    if (!dc || !ReadBitmapPixels(dc, static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)), size.cx, size.cy,
                                 &picture)) {
        return {};
    }
    return picture.rows;
}

} // namespace

class OutputRunTest : public WorkshopRunTest {
  protected:
    // A vase: a profile of six points turned about the vertical axis at (x, z) in 16 rows.
    PlanObject* AddVase(float x, float z) {
        const RGB16 colour = {0xC8C8, 0x5050, 0x2020};
        PlanObject* shape = CreateShape(kShapeClosedPath, 1, 1, &colour, &colour, 1.0f, 6, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
        const float radii[6] = {20, 32, 40, 34, 22, 26};
        for (int row = 0; row < 16; row++) {
            const double angle = 2.0 * 3.14159265358979 * row / 16;
            for (int i = 0; i < 6; i++) {
                PathPoint* p = CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr,
                                                x + static_cast<float>(radii[i] * std::cos(angle)), -20.0f * i,
                                                z + static_cast<float>(radii[i] * std::sin(angle)), nullptr, nullptr,
                                                shape);
                p->colourA = p->colourB = colour;
                AppendPathPoint(p, shape);
            }
        }
        shape->pointRows = 16;
        AddObjectToLayer(shape, CurrentDocument->CurrentLayer);
        UpdateObjectBoundsAll(shape);
        RebuildShapeMapping(shape, false);
        return shape;
    }
};

TEST_F(OutputRunTest, AGeneratedProfileIsOneClosedOutlineOfTheVasesExtent) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    AddVase(30, -20);
    Command(IDM_WS_AUTO_PROFILE);
    const Layer* profile = CurrentDocument->ProfileLayer;
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->firstShape, nullptr);
    EXPECT_EQ(profile->firstShape->next, nullptr);
    const PlanObject* outline = profile->firstShape;
    EXPECT_EQ(outline->closed, 1);
    for (const PathPoint* p = outline->firstPoint; p; p = p->next) {
        EXPECT_EQ(p->y, 0.0f);
    }
    float object[6], traced[6];
    ResetExtentBox(object);
    ResetExtentBox(traced);
    GetLayersBounds(CurrentDocument->FirstLayer, false, object, false);
    GetLayersBounds(profile, false, traced, false);
    for (int i : {1, 2, 4, 5}) {
        EXPECT_NEAR(traced[i], object[i], 1.0f) << "box coordinate " << i;
    }
    // The object itself came back as it was.
    ASSERT_NE(CurrentDocument->FirstLayer->firstShape, nullptr);
    EXPECT_EQ(CurrentDocument->FirstLayer->firstShape->pointRows, 16);
    // The progress window told what ran, and is hidden again.
    HWND progress = ProgressWindow();
    ASSERT_NE(progress, nullptr) << "the frame has no progress window";
    char text[64] = "";
    GetDlgItemTextA(progress, 101, text, sizeof text);
    EXPECT_STREQ(text, "Generating 2D Profile");
    EXPECT_FALSE(IsWindowVisible(progress));
}

TEST_F(OutputRunTest, AnUnevenShapeIsTracedWhereItLies) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    // A flat right triangle on the floor: its right angle at (10, -30), mirrored neither in x nor z.
    const RGB16 colour = {0x2020, 0x8080, 0x2020};
    PlanObject* shape = CreateShape(kShapeClosedPath, 1, 1, &colour, &colour, 1.0f, 6, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
    const float corners[3][2] = {{10, -30}, {70, -30}, {10, 10}};
    for (const auto& c : corners) {
        PathPoint* p = CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, shape);
        p->colourA = p->colourB = colour;
        AppendPathPoint(p, shape);
    }
    AddObjectToLayer(shape, CurrentDocument->CurrentLayer);
    UpdateObjectBoundsAll(shape);
    RebuildShapeMapping(shape, false);
    Command(IDM_WS_AUTO_PROFILE);
    const PlanObject* outline = CurrentDocument->ProfileLayer->firstShape;
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->next, nullptr);
    // Every traced point lies on the triangle's sides (x >= 10, z >= -30, below the hypotenuse),
    // give or take a pixel or two, and the three corners are reached.
    float reached[3] = {1e9f, 1e9f, 1e9f};
    for (const PathPoint* p = outline->firstPoint; p; p = p->next) {
        EXPECT_GE(p->x, 8.0f);
        EXPECT_GE(p->z, -32.0f);
        EXPECT_LE((p->x - 10.0f) / 60.0f + (p->z + 30.0f) / 40.0f, 1.05f) << p->x << ", " << p->z;
        for (int i = 0; i < 3; i++) {
            reached[i] = std::min(reached[i], std::hypot(p->x - corners[i][0], p->z - corners[i][1]));
        }
    }
    for (int i = 0; i < 3; i++) {
        EXPECT_LT(reached[i], 3.0f) << "corner " << i;
    }
}

TEST_F(OutputRunTest, EscapeDuringGenerationKeepsTheOldProfile) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    AddVase(30, -20);
    Command(IDM_WS_AUTO_PROFILE);
    const PlanObject* before = CurrentDocument->ProfileLayer->firstShape;
    ASSERT_NE(before, nullptr);
    const int32_t points = before->pointCount;
    const float firstX = before->firstPoint->x;
    // Escape waits in the queue as the generation starts.
    PostMessageA(Surface(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    SendMessageA(frame_, WM_COMMAND, IDM_WS_AUTO_PROFILE, 0);
    const PlanObject* after = CurrentDocument->ProfileLayer->firstShape;
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->next, nullptr);
    EXPECT_EQ(after->pointCount, points);
    EXPECT_EQ(after->firstPoint->x, firstX);
    EXPECT_EQ(CurrentDocument->FirstLayer->firstShape->pointRows, 16) << "the object came back";
}

TEST_F(OutputRunTest, ThePreviewIsTheRenderedObjectInA128PixelBitmap) {
    ASSERT_TRUE(HasRenderContext()) << "no OpenGL context";
    AddVase(0, 0);
    Command(IDM_WS_FIT_VIEW);
    const std::string path = folder_ + "\\vase.qpv";
    ASSERT_TRUE(WriteObjectPreview(path.c_str()));
    const std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 49206u);
    // Something other than the grey backdrop in the middle row.
    int coloured = 0;
    const size_t middle = 54 + 64 * 384;
    for (size_t x = 0; x < 128; x++) {
        const uint8_t b = bytes[middle + 3 * x], g = bytes[middle + 3 * x + 1], r = bytes[middle + 3 * x + 2];
        coloured += (r != g || g != b) ? 1 : 0;
    }
    EXPECT_GT(coloured, 10);

    // In the rendering view, the view drawn again after the picture, from the meshes the picture
    // was made of, is the frame that meshes made afresh give.
    Command(IDM_WS_SHOW_RENDERING);
    ASSERT_EQ(CurrentDocument->Settings->viewMode, 2);
    ASSERT_TRUE(WriteObjectPreview(path.c_str()));
    const std::vector<uint8_t> shown = ShownFrame();
    ASSERT_FALSE(shown.empty());
    FreeRenderMeshes();
    RenderScene(Surface(), nullptr, true);
    EXPECT_TRUE(ShownFrame() == shown);
}

TEST_F(OutputRunTest, TheDxfCommandWritesTheChosenFile) {
    AddVase(0, 0);
    g_ChosenFile = folder_ + "\\vase.dxf";
    FileDialogHook previous = SetFileDialogHook(AnswerSaveDialog);
    Command(IDM_WS_EXPORT_DXF_2D);
    SetFileDialogHook(previous);
    const std::string text = ReadFileBytes(g_ChosenFile);
    EXPECT_NE(text.find("0\r\nLINE\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() > 19 ? text.size() - 19 : 0), "0\r\nENDSEC\r\n0\r\nEOF\r\n");
}

TEST_F(OutputRunTest, PrintWireFrameDrawsAOnePageDrawingOnOnePage) {
    AddVase(0, 0);
    Command(IDM_WS_VIEW_TOP);
    static const PrintSpooler spooler = {StartDocument, StartPage, EndPrint, EndPrint};
    const PrintSpooler* previousSpooler = SetPrintSpooler(&spooler);
    PrintDialogHook previousDialog = SetPrintDialogHook(AnswerPrintWithMetafile);
    g_Pages = 0;
    Command(IDM_WS_PRINT_WIREFRAME);
    SetPrintDialogHook(previousDialog);
    SetPrintSpooler(previousSpooler);
    EXPECT_EQ(g_Pages, 1);
}

} // namespace workshop_test
