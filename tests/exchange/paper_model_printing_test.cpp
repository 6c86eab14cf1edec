// The paper model: its template numbers, the model scale and its dialogs, and the templates and
// material pages printed. The printer is a metafile (its drawing is read back record by record)
// reporting a sheet of 576 x 756 points at 600 dots an inch, or a memory bitmap behind the print
// dialog, and a stand-in spooler records the jobs and pages.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/records/paper_model_values.h"
#include "building/paper_model/template_geometry.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_shell.h"
#include "core/view/view_projection.h"
#include "exchange/paper_model_pages.h"
#include "exchange/paper_models.h"
#include "content/printing/print_dialog.h"
#include "plan/dialogs/construction_material.h"
#include "sample_plans/sample_plans.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

// What a metafile holds: its texts in order and the corners of every polygon.
struct MetafileDrawing {
    std::vector<std::string> texts;
    std::vector<std::vector<POINT>> polygons;
    int ellipses = 0;
    std::vector<RECT> pictures;  // where each stretched picture went
};

// Called by EnumEnhMetaFile for each record, with the MetafileDrawing passed through data. Record
// kinds not listed here are skipped, and returning 1 keeps the enumeration going, where 0 would
// end it.
int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* drawing = reinterpret_cast<MetafileDrawing*>(data);
    // Text offsets count in bytes from the start of the record, hence the byte pointer.
    const BYTE* base = reinterpret_cast<const BYTE*>(record);
    if (record->iType == EMR_EXTTEXTOUTW) {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        const auto* chars = reinterpret_cast<const wchar_t*>(base + text->emrtext.offString);
        // The characters are counted, not terminated. Narrowing each to a char is enough for the
        // plain English texts the tests compare.
        std::string s;
        for (DWORD i = 0; i < text->emrtext.nChars; i++) {
            s += (char)chars[i];
        }
        drawing->texts.push_back(s);
    } else if (record->iType == EMR_EXTTEXTOUTA) {
        const auto* text = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
        drawing->texts.emplace_back(reinterpret_cast<const char*>(base + text->emrtext.offString), text->emrtext.nChars);
    } else if (record->iType == EMR_ELLIPSE) {
        drawing->ellipses++;
    } else if (record->iType == EMR_STRETCHDIBITS) {
        const auto* picture = reinterpret_cast<const EMRSTRETCHDIBITS*>(record);
        // The record holds a corner and a size; they are turned into edges so that neighbouring
        // pictures can be compared directly.
        drawing->pictures.push_back({picture->xDest, picture->yDest, picture->xDest + picture->cxDest,
                                     picture->yDest + picture->cyDest});
    } else if (record->iType == EMR_POLYGON16) {
        // Metafiles have a compact form with 16-bit points besides the 32-bit one below. Both are
        // read, so the tests need not know which was recorded.
        const auto* polygon = reinterpret_cast<const EMRPOLYGON16*>(record);
        std::vector<POINT> points;
        for (DWORD i = 0; i < polygon->cpts; i++) {
            points.push_back({polygon->apts[i].x, polygon->apts[i].y});
        }
        drawing->polygons.push_back(points);
    } else if (record->iType == EMR_POLYGON) {
        const auto* polygon = reinterpret_cast<const EMRPOLYGON*>(record);
        std::vector<POINT> points;
        for (DWORD i = 0; i < polygon->cptl; i++) {
            points.push_back({polygon->aptl[i].x, polygon->aptl[i].y});
        }
        drawing->polygons.push_back(points);
    }
    return 1;
}

// The rectangle starts inside out, so the first point sets all four edges; an empty list gives it
// back that way. Right and bottom are the largest coordinates themselves, not one past them.
RECT BoundsOf(const std::vector<POINT>& points) {
    RECT r = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (const POINT& p : points) {
        r.left = std::min(r.left, p.x), r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x), r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

// Puts a false printer under the printing code. Dialog hands out a metafile or a memory bitmap as
// the device, the spooler functions note jobs and pages, and EndDocument keeps the finished
// metafile for Drawing to read. The hooks are plain function pointers without a context argument,
// so what they share is static and outlives a test: SetUp has to clear the records of the last
// one.
class PaperModelTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        // Printing works through the global projection, so each test starts from the initial one
        // and the saved one is put back afterwards.
        savedProjection_ = g_ViewProjection;
        g_ViewProjection = InitialViewProjection();
        g_App.programInstance = GetModuleHandleA(nullptr);
        previousDialog_ = SetPrintDialogHook(Dialog);
        previousSpooler_ = SetPrintSpooler(&kSpooler);
        documents_.clear();
        pageColours_.clear();
        pages_ = 0;
        // The metafile is the default; a test that needs pixels switches to the bitmap before it
        // prints.
        metafile_ = true;
        // Code 9 is the quarter inch scale, 0.75 points to a plan unit, on which the expected
        // sizes of the tests rest.
        doc_.settings->PrintScale = 9;
        g_MaterialThickness = 18.0f;
    }
    void TearDown() override {
        // The scene is freed while the design it was built from still exists.
        FreeScene3D();
        SetPrintDialogHook(previousDialog_);
        SetPrintSpooler(previousSpooler_);
        // Tests that print several times delete the drawing themselves and null the pointer, so
        // only a leftover is deleted here.
        if (drawn_) {
            DeleteEnhMetaFile(drawn_);
            drawn_ = nullptr;
        }
        if (bitmap_) {
            DeleteObject(bitmap_);
            bitmap_ = nullptr;
        }
        InitPrintDialog();
        g_ViewProjection = savedProjection_;
        DesignTest::TearDown();
        EXPECT_EQ(0, g_App.printMode) << "the printing flag is never left set";
    }

    // Stands in for the print dialog and always accepts, with one copy. The device context it puts
    // in the record decides which kind of printer the job gets.
    static BOOL Dialog(PRINTDLGA* record) {
        record->nCopies = 1;
        if (metafile_) {
            record->hDC = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
            return TRUE;
        }
        // A memory device context reports the screen's resolution, not its bitmap's size, so the
        // bitmap is made as large as the screen to keep the two in agreement.
        HDC screen = GetDC(nullptr);
        width_ = GetDeviceCaps(screen, HORZRES);
        height_ = GetDeviceCaps(screen, VERTRES);
        ReleaseDC(nullptr, screen);
        BITMAPINFO info = {};
        // The negative height puts the top row first, and 32 bits a pixel need no row padding, so
        // pixel (x, y) is simply bits_[y * width_ + x].
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        record->hDC = CreateCompatibleDC(nullptr);
        SelectObject(record->hDC, bitmap_);
        return TRUE;
    }
    // A positive result means success, as with StartDoc. The name is copied into a string, so the
    // list does not depend on the caller's buffer.
    static int StartDocument(HDC, const DOCINFOA* info) {
        documents_.push_back(info->lpszDocName);
        return 1;
    }
    static int StartPage(HDC) {
        // The page starts white, so one that paints nothing at its middle does not show the colour
        // of the page before. The mode is tested too because bits_ keeps its old value once the
        // bitmap is deleted.
        if (bits_ && !metafile_) {
            memset(bits_, 0xFF, (size_t)width_ * height_ * 4);
        }
        return 1;
    }
    static int EndPage(HDC) {
        pages_++;
        if (bits_ && !metafile_) {
            // One pixel at the middle stands for the page. The mask drops the unused fourth byte,
            // leaving red, green and blue, so pure red reads as 0xFF0000.
            pageColours_.push_back(bits_[(size_t)(height_ / 2) * width_ + width_ / 2] & 0xFFFFFF);
        }
        return 1;
    }
    // One job on a metafile printer: the drawing is kept when the job ends.
    static int EndDocument(HDC dc) {
        // Only the first job's drawing is kept, and a device context that carries several jobs is
        // closed only once. To read a later drawing, a test must first delete drawn_ and set it to
        // null.
        if (metafile_ && !drawn_) {
            drawn_ = CloseEnhMetaFile(dc);
        }
        return 1;
    }
    // A metafile printer is a sheet of 8 x 10.5 inches (576 x 756 points) at 600 dots an inch;
    // the memory bitmap keeps its own size.
    static int DeviceCaps(HDC, int index) {
        if (!metafile_) {
            return 0;
        }
        switch (index) {
        case LOGPIXELSX: case LOGPIXELSY: return kPaperDpi;
        case HORZRES: return 8 * kPaperDpi;
        // Ten and a half inches in whole numbers: 21 x 600 / 2 is 6300 dots, beside a width of
        // 4800.
        case VERTRES: return 21 * kPaperDpi / 2;
        default: return 0;
        }
    }
    static constexpr int kPaperDpi = 600;
    // Filled by position, so the order must stay that of the members of PrintSpooler.
    static constexpr PrintSpooler kSpooler = {StartDocument, StartPage, EndPage, EndDocument, DeviceCaps};

    // With nothing printed the result is an empty drawing, not an error. The callback only reads,
    // so the enumeration needs no device context.
    MetafileDrawing Drawing() const {
        MetafileDrawing drawing;
        if (drawn_) {
            EnumEnhMetaFile(nullptr, drawn_, ReadRecord, &drawing, nullptr);
        }
        return drawing;
    }
    // A 3D record of the template number: one upright face along x, `length` long, `height` high.
    void AddWallRecord(int32_t number, float length, float height) {
        SceneRecord* record = CreateSceneRecord();
        auto* v = static_cast<SceneVertex*>(AllocRecord(4 * sizeof(SceneVertex), "test wall face"));
        v[0] = {0, 0, 50, 0, 0, 0};
        v[1] = {0, height, 50, 0, 0, 0};
        v[2] = {length, height, 50, 0, 0, 0};
        v[3] = {length, 0, 50, 0, 0, 0};
        AppendSceneFace(v, 4, 0, 0, 1, record);
        // The template number travels in textureA; this is what ties the face to the number given
        // to GetWallTemplateExtent and DrawWallTemplate.
        record->textureA = number;
        LinkSceneRecord(record);
    }

    // A drag roof of the shape, 360 long and 240 across, pitch 6, on the first floor.
    PlanObject* AddRoof(int32_t shape) {
        PlanObject* roof = AddObject(Floor(0), ObjectKind::Roof, 4);
        const float corners[4][2] = {{0, 0}, {360, 0}, {360, 240}, {0, 240}};
        // The four points already exist and are only moved, so the object must not have more
        // points than there are corners.
        int i = 0;
        for (PathPoint* p = roof->FirstPoint; p; p = p->Next, i++) {
            p->X = corners[i][0], p->Y = corners[i][1];
        }
        // For these roofs Material carries the shape and LineWidth the pitch.
        roof->Material = shape;
        roof->LineWidth = 6;
        return roof;
    }

    // A regenerated wall on the first floor through the corners of a 240-unit square, 96 high.
    PlanObject* AddWall(int points, bool closed) {
        PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, Floor(0), nullptr);
        const float corners[4][2] = {{0, 0}, {240, 0}, {240, 240}, {0, 240}};
        // At most four points, the number of corners listed. An open wall has one segment fewer
        // than points, a closed one as many as points.
        for (int i = 0; i < points; i++) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, corners[i][0], 0.0f, corners[i][1], nullptr, nullptr, wall);
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
            p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
            AppendPathPoint(p, wall);
        }
        // Points, closing flag and layer are all in place before the wall is regenerated, since
        // closing adds the segment from the last point to the first.
        wall->Closed = closed ? 1 : 0;
        AddObjectToLayer(wall, Floor(0));
        RegenerateWall(wall);
        return wall;
    }

    // The sample house with the wall sides of its floors found.
    void BuildHouse() {
        // The walls must stand before the room sets are built, because the wall sides are found
        // from them.
        BuildSampleHouse();
        BuildRoomSetsAllFloors();
    }

    // An index past the last floor gives null.
    Layer* Floor(int index) {
        Layer* layer = doc_.firstLayer;
        for (int i = 0; i < index && layer; i++) {
            layer = layer->Next;
        }
        return layer;
    }

    static bool metafile_;
    static int width_, height_;
    static HBITMAP bitmap_;
    static uint32_t* bits_;
    static HENHMETAFILE drawn_;
    static int pages_;
    static std::vector<std::string> documents_;
    static std::vector<uint32_t> pageColours_;
    ViewProjection savedProjection_ = {};
    PrintDialogHook previousDialog_ = nullptr;
    const PrintSpooler* previousSpooler_ = nullptr;
};

bool PaperModelTest::metafile_ = true;
int PaperModelTest::width_ = 0;
int PaperModelTest::height_ = 0;
HBITMAP PaperModelTest::bitmap_ = nullptr;
uint32_t* PaperModelTest::bits_ = nullptr;
HENHMETAFILE PaperModelTest::drawn_ = nullptr;
int PaperModelTest::pages_ = 0;
std::vector<std::string> PaperModelTest::documents_;
std::vector<uint32_t> PaperModelTest::pageColours_;

TEST_F(PaperModelTest, WallSidesThenEachObjectTakeANumberFloorAfterFloor) {
    Layer* first = Floor(0);
    first->Rooms = CreateRoomSet(first);
    ASSERT_NE(nullptr, first->Rooms);
    // Four zeroed sides are put in by hand, so the numbering can be checked without any room
    // having to be detected.
    first->Rooms->wallSides = static_cast<WallSide*>(AllocRecord(4 * sizeof(WallSide), "test wall sides"));
    memset(first->Rooms->wallSides, 0, 4 * sizeof(WallSide));
    first->Rooms->wallSideCount = 4;
    // The order of adding counts: sides take 10 to 13, then the wall 14, the roof 15 and the door
    // 16, before the upper floor continues with 17.
    PlanObject* wall = AddObject(first, ObjectKind::Wall, 2);
    wall->LineWidth = 6;
    PlanObject* roof = AddRoof(2);
    AddObject(first, ObjectKind::Door, 2);
    PlanObject* upper = AddObject(Floor(1), ObjectKind::FreehandRoof, 3);

    NumberFoldariTemplates();
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(10 + i, first->Rooms->wallSides[i].templateNumber) << "wall side " << i;
    }
    EXPECT_EQ(15, RoofTemplateNumber(roof)) << "the wall consumed 14";
    // The offset between template number and label is 9: 15 is shown as 6, and the first template,
    // 10, as 1.
    EXPECT_EQ(6, RoofTemplateNumber(roof) - kTemplateLabelOffset) << "shown as label 6";
    EXPECT_EQ(17, RoofTemplateNumber(upper)) << "the door consumed 16, the second floor follows";
    EXPECT_FLOAT_EQ(6.0f, ModelThicknessOf(wall)) << "a wall's model thickness starts as its own";
}

TEST_F(PaperModelTest, TheScaleDialogRescalesTheZoomsAndLeavingGivesThePlanScaleBack) {
    DesignSettings* s = doc_.settings;
    // Three different values, so that a zoom left out or mixed up with another would show.
    s->PlanZoom = 2.0f, s->PrintZoom = 1.0f, s->ZoomStep = 0.5f;
    ShowFoldariModel();
    EXPECT_EQ(1, s->FoldariMode);
    {
        DialogScript script;
        // The second list picks the scale by its code. Code 10 is chosen here, but cancelling must
        // discard it.
        script.Fill({}, {10}, IDCANCEL);
        EXPECT_EQ(0, ShowModelScaleDialog(&doc_));
        ASSERT_EQ(1u, script.Opened().size());
        EXPECT_EQ("Scale", script.Opened()[0]);
    }
    EXPECT_EQ(9, s->PrintScale) << "Cancel changes nothing";
    EXPECT_FLOAT_EQ(2.0f, s->PlanZoom);
    {
        DialogScript script;
        script.Fill({}, {8});
        EXPECT_NE(0, ShowModelScaleDialog(&doc_));
    }
    // From 1/4" (48) to 1/8" (96): the three zooms halve.
    EXPECT_EQ(8, s->PrintScale);
    EXPECT_FLOAT_EQ(1.0f, s->PlanZoom);
    EXPECT_FLOAT_EQ(0.5f, s->PrintZoom);
    EXPECT_FLOAT_EQ(0.25f, s->ZoomStep);
    // Showing the model while it is already shown must not store the current 8 as the plan scale,
    // or hiding it would no longer bring back 9.
    ShowFoldariModel();
    EXPECT_EQ(8, s->PrintScale) << "shown again, the model keeps its scale";
    HideFoldariModel();
    EXPECT_EQ(0, s->FoldariMode);
    EXPECT_EQ(9, s->PrintScale) << "the plan scale of before the model, though it was shown twice";
}

TEST_F(PaperModelTest, TheMaterialThicknessAtTheModelScaleIsEveryWallsThickness) {
    // One wall on each of two floors, as the thickness must reach beyond the active floor.
    PlanObject* wall = AddObject(Floor(0), ObjectKind::Wall, 2);
    PlanObject* upper = AddObject(Floor(1), ObjectKind::Wall, 2);
    const struct {
        int16_t code;
        float thickness;
    } cases[] = {{9, 12.0f}, {10, 9.0f}, {19, 2.5f}, {4, 9.0f}};
    // The material is 18 throughout, and a larger scale makes the wall thinner in plan units. At
    // code 9 a unit is 0.75 points and the wall 12; at code 19 it is 3.6 points and the wall 2.5.
    // Both products are 9.
    for (const auto& c : cases) {
        doc_.settings->PrintScale = c.code;
        ApplyFoldariScale();
        EXPECT_FLOAT_EQ(c.thickness, ModelThicknessOf(wall)) << c.code;
        EXPECT_FLOAT_EQ(c.thickness, ModelThicknessOf(upper)) << c.code;
    }
}

TEST_F(PaperModelTest, BothTemplateDialogsChooseATemplateByItsLabel) {
    // The two dialogs are held to the same behaviour through the same label field. Despite its
    // name, g_templateLabel holds the template number, not the label typed.
    for (auto show : {ShowPrintTemplateDialog, ShowMaterialColorDialog}) {
        g_templateLabel = 0;
        DialogScript script;
        script.Fill({{6, "1"}});
        EXPECT_NE(0, show());
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("1", script.Shown()[0][0].second) << "it offers label 1";
        EXPECT_EQ(10, g_templateLabel) << "label 1 is template 10";
        // Label 4 would be template 13, so a choice stored in spite of Cancel would show.
        script.Fill({{6, "4"}}, {}, IDCANCEL);
        EXPECT_EQ(0, show());
        EXPECT_EQ(10, g_templateLabel) << "Cancel keeps the choice";
    }
}

TEST_F(PaperModelTest, AWallTemplateTilesOverPagesLabelledWithTemplateAndPage) {
    // Number 15 is shown as label 6, the number expected in the titles.
    AddWallRecord(15, 480, 96);
    const struct {
        int16_t code;
        int columns;
    } cases[] = {
        {9, 1},   // 360 points
        {19, 3},  // 1728 points: three pages of 576
    };
    // At code 19 the face is 480 x 3.6 = 1728 points, exactly three sheets of 576, so an exact fit
    // must not add an empty fourth page.
    for (const auto& c : cases) {
        doc_.settings->PrintScale = c.code;
        drawn_ = nullptr;
        pages_ = 0;
        // The job is started directly, without the print dialog, so the test makes its own
        // metafile printer.
        HDC printer = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
        float extent[4];
        ASSERT_TRUE(GetWallTemplateExtent(15, extent));
        PrintTemplateJob(printer, 1, extent, [](HDC dc) { DrawWallTemplate(dc, 15); }, {false, 15, Floor(0)});
        DeleteDC(printer);
        EXPECT_EQ(c.columns, pages_) << c.code;
        const MetafileDrawing drawing = Drawing();
        std::vector<std::string> expected;
        // The titles are compared as a whole list, which also fixes their order and rules out
        // other text on the pages.
        for (int page = 1; page <= c.columns; page++) {
            expected.push_back("TEMPLATE #6 (FIRST FLOOR) - PAGE " + std::to_string(page) + " OF " +
                               std::to_string(c.columns));
        }
        EXPECT_EQ(expected, drawing.texts) << c.code;
        ASSERT_EQ((size_t)c.columns, drawing.polygons.size()) << "the hatched face on every page";
        if (c.code == 9) {
            // 0.75 points a unit at 600 dots an inch: 6.25 pixels a unit, from the template's corner.
            const RECT r = BoundsOf(drawing.polygons[0]);
            EXPECT_EQ(0, r.left);
            EXPECT_EQ(0, r.top);
            // 480 units x 6.25 make 3000 pixels, and the height of 96 makes 600.
            EXPECT_EQ(3000, r.right);
            EXPECT_EQ(600, r.bottom);
        }
        // With drawn_ left set, EndDocument would not keep the next scale's drawing.
        DeleteEnhMetaFile(drawn_);
        drawn_ = nullptr;
    }
}

TEST_F(PaperModelTest, RoofTemplatesDrawTheirPiecesAndAnUnknownShapeBlankPages) {
    const struct {
        int32_t shape;
        size_t polygons;  // planes and end pieces hatched, guide strips dashed
    } cases[] = {{2, 6}, {1, 4}, {6, 2}, {7, 0}};
    for (const auto& c : cases) {
        PlanObject* roof = AddRoof(c.shape);
        // The number is given directly, so the roof keeps label 6 in every case without a run of
        // the numbering.
        SetRoofTemplateNumber(roof, 15);
        drawn_ = nullptr;
        documents_.clear();
        EXPECT_EQ(0, PrintAllRoofTemplates(g_App.programInstance, nullptr));
        EXPECT_EQ((std::vector<std::string>{"Foldari"}), documents_) << c.shape;
        const MetafileDrawing drawing = Drawing();
        // Shape 7 draws no polygon, yet its job still runs and its page carries the title.
        EXPECT_EQ(c.polygons, drawing.polygons.size()) << "shape " << c.shape;
        ASSERT_FALSE(drawing.texts.empty()) << "shape " << c.shape;
        EXPECT_EQ("TEMPLATE #6 (FIRST FLOOR) - PAGE 1 OF 1", drawing.texts[0]) << "shape " << c.shape;
        if (c.shape == 2) {
            // The gable of 360 x 240 at pitch 6 is 528 x 268.33 units: at 0.75 points a unit, 6.25
            // pixels of 600 dots an inch, 3300 x 1677 pixels from the page's corner.
            RECT all = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
            // Each slope runs 120 across and rises 60 at pitch 6, which makes it 134.16 long; the
            // two together give the 268.33. UnionRect ignores an empty rectangle, so the
            // inside-out start is replaced by the first polygon's bounds.
            for (const std::vector<POINT>& polygon : drawing.polygons) {
                const RECT r = BoundsOf(polygon);
                UnionRect(&all, &all, &r);
            }
            EXPECT_EQ(0, all.left);
            EXPECT_EQ(0, all.top);
            EXPECT_NEAR(3300, all.right, 1);
            EXPECT_NEAR(1677, all.bottom, 1);
        }
        DeleteEnhMetaFile(drawn_);
        drawn_ = nullptr;
        // The roof is removed so that the next shape is printed alone.
        FreePlanObject(roof);
    }
}

TEST_F(PaperModelTest, EachWallSegmentPrintsOnceItsWallSideHasA3DTemplate) {
    // The print re-applies the model thickness, which rebuilds the records of a shown 3D view.
    HWND view = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
    doc_.settings->FoldariMode = 1;
    // An open wall of three points prints two templates, a closed one of four four.
    const struct {
        int points;
        bool closed;
        size_t templates;
    } cases[] = {{3, false, 2}, {4, true, 4}, {2, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + (c.closed ? " closed" : " open"));
        PlanObject* wall = AddWall(c.points, c.closed);
        // The order matters: the wall sides come from the finished wall, the numbers go to those
        // sides, and only then is the view registered, so that the records built during printing
        // carry the numbers.
        BuildRoomSetsAllFloors();
        NumberFoldariTemplates();
        documents_.clear();
        SetView3DWindow(view);
        EXPECT_EQ(0, PrintAllWallTemplates(g_App.programInstance, nullptr));
        EXPECT_EQ(c.templates, documents_.size());
        // Dropped after each case, so that the next one does not start with an old drawing.
        if (drawn_) {
            DeleteEnhMetaFile(drawn_);
            drawn_ = nullptr;
        }
        FreeScene3D();
        SetView3DWindow(nullptr);
        // Taken out of its floor before it is freed, so the layer keeps no link to it and the next
        // case has only its own wall.
        UnlinkPlanObject(wall);
        FreePlanObject(wall);
    }

    // The sample house in the paper model: every wall side with a number prints one job.
    BuildHouse();
    // Only the number of jobs matters from here on, so the bitmap printer serves.
    metafile_ = false;
    NumberFoldariTemplates();
    int sides = 0;
    for (const PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            // Only segments with a wall side are counted, because a segment without one has no
            // number to print.
            ForEachWallSegment(obj, [&](const PathPoint* p) { sides += SegmentWallSide(Floor(0), p) ? 1 : 0; });
        }
    }
    ASSERT_GT(sides, 4);
    // Without a shown 3D view nothing builds the model's records: nothing prints.
    documents_.clear();
    EXPECT_EQ(0, PrintAllWallTemplates(g_App.programInstance, nullptr));
    EXPECT_TRUE(documents_.empty()) << "numbers no 3D record carries print nothing";
    // The numbers and the house are unchanged; the shown view alone makes the difference between
    // no job and one for each side.
    SetView3DWindow(view);
    EXPECT_EQ(0, PrintAllWallTemplates(g_App.programInstance, nullptr));
    EXPECT_EQ((size_t)sides, documents_.size());
    FreeScene3D();
    SetView3DWindow(nullptr);
    DestroyWindow(view);
}

TEST_F(PaperModelTest, AFloorsBaseTemplateCirclesTheLabelOfEveryWallSideOnEveryPage) {
    BuildHouse();
    NumberFoldariTemplates();
    std::vector<std::string> labels;
    // The expected labels are gathered from the wall sides themselves, so the test does not depend
    // on how many walls the sample house has.
    for (const PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            ForEachWallSegment(obj, [&](const PathPoint* p) {
                if (const WallSide* side = SegmentWallSide(Floor(0), p)) {
                    labels.push_back(std::to_string(side->templateNumber - kTemplateLabelOffset));
                }
            });
        }
    }
    ASSERT_GT(labels.size(), 4u);
    // The floor to print is passed through the application state. It is cleared right after the
    // print, so that no pointer into this design stays behind.
    g_App.templateFloor = Floor(0);
    EXPECT_EQ(0, PrintFoldariFloorTemplate(g_App.programInstance, nullptr));
    g_App.templateFloor = nullptr;
    EXPECT_EQ((std::vector<std::string>{"Foldari"}), documents_);
    ASSERT_GE(pages_, 1);
    const MetafileDrawing drawing = Drawing();
    // The whole floor is drawn on every page and the sheet cuts it: twelve sides over two pages
    // would give 24 circles.
    EXPECT_EQ((int)labels.size() * pages_, drawing.ellipses) << "a circle for every wall side on every page";
    for (const std::string& label : labels) {
        EXPECT_NE(drawing.texts.end(), std::find(drawing.texts.begin(), drawing.texts.end(), label)) << label;
    }
    // Finding the title of the last page, with the same number twice, shows that the count ran to
    // its end.
    const std::string last = "BASE TEMPLATE (FIRST FLOOR) - PAGE " + std::to_string(pages_) + " OF " +
                             std::to_string(pages_);
    EXPECT_NE(drawing.texts.end(), std::find(drawing.texts.begin(), drawing.texts.end(), last));
}

TEST_F(PaperModelTest, AMaterialsPrintGivesTheTexturePageThenTheColourPage) {
    BuildHouse();
    // The colour of a page can be read only from the bitmap printer.
    metafile_ = false;
    char root[MAX_PATH];
    GetTempPathA(MAX_PATH, root);
    // Points at the local array, so it has to be cleared before the test returns.
    g_App.sharedDataFolder = root;
    NumberFoldariTemplates();
    WallSide* side = nullptr;
    // The search ends at the first wall whose first segment has a wall side.
    for (const PlanObject* obj = Floor(0)->FirstObject; obj && !side; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Wall) {
            side = SegmentWallSide(Floor(0), obj->FirstPoint);
        }
    }
    ASSERT_NE(nullptr, side);
    for (int32_t i = 0; i < side->sectionCount; i++) {
        side->sections[i].faces = 0;  // no pieces: the two faces alone
    }
    side->finishes.face1Finish.material = 5;
    // Material 0 stands for a plain colour, while the 5 of the first face asks for a texture.
    side->finishes.face2Finish.material = 0;
    // The channels have 16 bits: 0xFFFF red comes out as 0xFF on the page.
    side->finishes.face2Finish.colour = {0xFFFF, 0, 0};
    // The template number goes in as it is, as the template dialogs store it, not reduced to the
    // label.
    g_templateLabel = side->templateNumber;
    EXPECT_EQ(0, PrintFoldariMaterials(g_App.programInstance, nullptr));
    // Each face is a print job of its own, not a second page of one job.
    EXPECT_EQ((std::vector<std::string>{"Foldari", "Foldari"}), documents_);
    ASSERT_EQ(2u, pageColours_.size());
    // The test only demands that the first page is not the red of the second face, which fixes the
    // order without tying it to a texture's pixels.
    EXPECT_NE(0xFF0000u, pageColours_[0]) << "first the texture's page";
    EXPECT_EQ(0xFF0000u, pageColours_[1]) << "then the red of the second face";
    g_App.sharedDataFolder = nullptr;
}

// A library texture 100 wide at the default view scale (200 display units) at 1/4 inch (0.75)
// is a repeat of 150 units; at 6.25 pixels a unit 937.5 pixels, so 938; a page 4800 pixels wide
// takes 5 of them across and 6300 high 7 down, collected into one drawing played onto the page.
TEST_F(PaperModelTest, ATexturePageRepeatsThePictureAtTheModelScaleInWholePixels) {
    const std::string root = MakeTempFolder("paper_textures");
    CreateDirectoryA((root + "\\TEXTURES").c_str(), nullptr);
    CreateDirectoryA((root + "\\TEXTURES\\SKY").c_str(), nullptr);
    // A 2 x 2 picture (its information file missing: the library's 100 x 100 stands).
    std::string bmp(54 + 16, '\0');
    BITMAPFILEHEADER* file = reinterpret_cast<BITMAPFILEHEADER*>(&bmp[0]);
    file->bfType = 0x4D42;
    file->bfSize = (DWORD)bmp.size();
    // The pixels follow two headers of 14 and 40 bytes. A row of two 24-bit pixels takes 6 bytes,
    // padded to 8, so the two rows need the 16 bytes added to the 54.
    file->bfOffBits = 54;
    BITMAPINFOHEADER* info = reinterpret_cast<BITMAPINFOHEADER*>(&bmp[14]);
    *info = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 24, BI_RGB, 16, 0, 0, 0, 0};
    ASSERT_TRUE(WriteFileBytes(root + "\\TEXTURES\\SKY\\SKY1.QTX", bmp));
    // A writable copy of the constant path, which must live until the setting is cleared after the
    // print.
    std::string folder = root;
    g_App.sharedDataFolder = &folder[0];

    HDC printer = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    PrintTexturePage(printer, 1, 1);
    DeleteDC(printer);
    // Cleared while the string still exists, and before the folder is removed.
    g_App.sharedDataFolder = nullptr;
    RemoveFolderTree(root);
    EXPECT_EQ((std::vector<std::string>{"Foldari"}), documents_);
    EXPECT_EQ(1, pages_);
    const MetafileDrawing drawing = Drawing();
    // 4800 / 938 is 5.12 and 6300 / 938 is 6.72, so 5 and 7 are the nearest whole counts. Five
    // across end at 4690, short of the right edge, and seven down reach 6566, past the bottom.
    ASSERT_EQ(5u * 7u, drawing.pictures.size());
    // Rectangles are compared as text, so a failure prints all four edges at once.
    auto text = [](LONG left, LONG top, LONG right, LONG bottom) {
        return std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(right) + "," +
               std::to_string(bottom);
    };
    for (size_t i = 0; i < drawing.pictures.size(); i++) {
        const RECT& r = drawing.pictures[i];
        // Pictures run row by row: number 7 is column 2 of row 1 and starts at 1876, 938. Whole
        // steps of 938 leave neither gap nor overlap.
        const LONG x = (LONG)(i % 5) * 938, y = (LONG)(i / 5) * 938;
        EXPECT_EQ(text(x, y, x + 938, y + 938), text(r.left, r.top, r.right, r.bottom)) << i;
    }
}

TEST_F(PaperModelTest, ALabelNoTemplateHasIsSaidAndPrintsNothing) {
    BuildHouse();
    NumberFoldariTemplates();
    // Label 0 gives number 9, one below the first number handed out, so no template can have it.
    g_templateLabel = 0 + kTemplateLabelOffset;  // label 0
    for (auto print : {PrintFoldariTemplate, PrintFoldariMaterials}) {
        MessageBoxScript boxes;
        // A single answer is prepared, matching the single box expected. Afterwards the print
        // still returns 0, so only the message tells the user.
        boxes.Answer(IDOK);
        documents_.clear();
        EXPECT_EQ(0, print(g_App.programInstance, nullptr));
        EXPECT_TRUE(documents_.empty());
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("The Template Label Number you specified was not a valid template number.", boxes.Shown()[0].text);
    }
}

} // namespace
