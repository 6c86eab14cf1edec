// The DXF import and export in the running program, with the real converter beside it: a drawing
// an outside library wrote comes in through File > Import > DXF/DWG File as one undo step, and the
// sample house goes out through File > Export > DXF/DWG File as a 2004 and an R12 drawing (left in
// dxf_exports beside the tests for the outside readers' check, tools/check_dxf_exports.py).
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "example_designs/design_builder.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr int kFormatList = 100;
constexpr int kVersionList = 101;

std::string ComboText(HWND dialog, int list) {
    char text[64] = "";
    const LRESULT index = SendDlgItemMessageA(dialog, list, CB_GETCURSEL, 0, 0);
    if (index >= 0) {
        SendDlgItemMessageA(dialog, list, CB_GETLBTEXT, (WPARAM)index, (LPARAM)text);
    }
    return text;
}

std::vector<PlanObject*> FloorObjects() {
    std::vector<PlanObject*> list;
    for (PlanObject* obj = g_App.currentDocument->activeLayer->FirstObject; obj; obj = obj->Next) {
        list.push_back(obj);
    }
    return list;
}

bool AnySelected(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    return false;
}

// A number of the drawing's header: the value of `code` after the variable's name.
double HeaderValue(const std::string& dxf, const char* variable, const char* code) {
    size_t at = dxf.find(variable);
    at = at == std::string::npos ? at : dxf.find(std::string(code) + "\r\n", at);
    return at == std::string::npos ? 0.0 : std::atof(dxf.c_str() + at + std::strlen(code) + 2);
}

class DxfExchangeRunTest : public DesignRunTest {
protected:
    // Exports the current design through the menu with the version chosen in the dialog; the
    // dialog's picture is taken first under `picture`.
    void ExportAs(const std::string& path, int version, const char* picture) {
        FileDialogScript files;
        files.Choose(path);
        DialogDriver dialogs;
        std::string format, shownVersion;
        dialogs.Expect("DXF/DWG Export", [&](HWND dialog) {
            format = ComboText(dialog, kFormatList);
            shownVersion = ComboText(dialog, kVersionList);
            SendDlgItemMessageA(dialog, kVersionList, CB_SETCURSEL, (WPARAM)version, 0);
            ActWhenShown(dialog, [picture](HWND shown) {
                SaveScreenshot(shown, picture);
                PostMessageA(shown, WM_COMMAND, IDOK, 0);
            });
        });
        Command(IDM_FILE_EXPORT_DXF_DWG_FILE);
        PumpMessagesUntilIdle();
        EXPECT_EQ(format, "DXF");
        EXPECT_EQ(shownVersion, "2004");
        ASSERT_EQ(files.Dialogs().size(), 1u);
        EXPECT_TRUE(files.Dialogs()[0].save);
        EXPECT_EQ(files.Dialogs()[0].initialName, "Untitled.dxf");
    }

    static std::string ExportsFolder() {
        const std::string folder = TestProgramFolder() + "\\dxf_exports";
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder;
    }
};

TEST_F(DxfExchangeRunTest, AnOutsideDrawingComesInCentredDeselectedAndAsOneUndoStep) {
    LeaveQuickStart();
    const size_t before = FloorObjects().size();
    FileDialogScript files;
    files.Choose(TestProgramFolder() + "\\dxf_drawings\\room_2000.dxf");
    DialogDriver dialogs;
    std::string unit;
    dialogs.Expect("DXF/DWG Import Scale", [&](HWND dialog) {
        unit = ComboText(dialog, 100);
        ActWhenShown(dialog, [](HWND shown) {
            SaveScreenshot(shown, "dxf_import_dialog");
            PostMessageA(shown, WM_COMMAND, IDOK, 0);
        });
    });
    Command(IDM_FILE_IMPORT_DXF_DWG_FILE);
    PumpMessagesUntilIdle();
    EXPECT_EQ(unit, "Inches");
    ASSERT_EQ(files.Dialogs().size(), 1u);
    EXPECT_NE(files.Dialogs()[0].filter.find("DXF/DWG Files"), std::string::npos);

    const std::vector<PlanObject*> objects = FloorObjects();
    ASSERT_EQ(objects.size(), before + 4);
    PlanObject* line = objects[before];
    PlanObject* square = objects[before + 1];
    PlanObject* circle = objects[before + 2];
    PlanObject* text = objects[before + 3];
    EXPECT_EQ(line->Kind, ObjectKind::DetailObject);
    EXPECT_EQ(line->Subkind, kSubkindDetailLine);
    EXPECT_NEAR(LastPathPoint(line)->X - line->FirstPoint->X, 240.0f, 1e-3);
    EXPECT_EQ(square->Subkind, kSubkindDetailPolygon);
    EXPECT_TRUE(square->Closed);
    EXPECT_EQ(square->PointCount, 4);
    EXPECT_EQ(circle->Subkind, kSubkindDetailCircle);
    EXPECT_EQ(text->Kind, ObjectKind::RotatedText);
    EXPECT_STREQ(static_cast<const char*>(text->KindData), "Kitchen");
    EXPECT_FLOAT_EQ(text->Params[0], 30.0f);
    for (PlanObject* obj : objects) {
        EXPECT_FALSE(AnySelected(obj));
    }
    // Centred on the plan area: centring again would hardly move them (the rotated text refits its
    // box to its font when it is first painted, a few units off the box it came in with).
    float extent[6];
    SetEmptyExtentBox(extent);
    for (size_t i = before; i < objects.size(); ++i) {
        ExtendExtentsByObject(objects[i], 0, extent, 0);
    }
    float dx = 0, dy = 0;
    DesignCentringShift(g_App.currentDocument->settings, extent, &dx, &dy);
    EXPECT_LE(std::fabs(dx), 8.0f);
    EXPECT_LE(std::fabs(dy), 8.0f);
    EXPECT_EQ(LastStepCaption(), "Import DXF/DWG");
    SaveScreenshot(g_Windows.planViewWindow, "dxf_imported_plan");

    // The saved design holds them: opened again, its floor has the same kinds in the same order.
    const std::string saved = folder_ + "\\imported.QRO";
    const std::string copy = folder_ + "\\imported copy.QRO";
    files.Choose(saved);
    Command(IDM_FILE_SAVE_AS);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(CopyFileA(saved.c_str(), copy.c_str(), FALSE));
    files.Choose(copy);
    Command(IDM_FILE_OPEN);
    PumpMessagesUntilIdle();
    const std::vector<PlanObject*> reopened = FloorObjects();
    ASSERT_EQ(reopened.size(), objects.size());
    for (size_t i = before; i < reopened.size(); ++i) {
        EXPECT_EQ(reopened[i]->Kind, objects[i]->Kind) << i;
        EXPECT_EQ(reopened[i]->Subkind, objects[i]->Subkind) << i;
        EXPECT_EQ(reopened[i]->PointCount, objects[i]->PointCount) << i;
    }
    EXPECT_NEAR(LastPathPoint(reopened[before])->X - reopened[before]->FirstPoint->X, 240.0f, 1e-3);
    EXPECT_STREQ(static_cast<const char*>(reopened[before + 3]->KindData), "Kitchen");

    // Back in the window the drawing came into, one Undo takes it all away.
    const std::vector<HWND> windows = DesignWindows();
    ASSERT_EQ(windows.size(), 2u);
    SendMessageA(GetParent(windows[1]), WM_MDIACTIVATE, (WPARAM)windows[1], 0);
    PumpMessagesUntilIdle();
    EXPECT_EQ(LastStepCaption(), "Import DXF/DWG");
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(FloorObjects().size(), before);
}

TEST_F(DxfExchangeRunTest, ADwgDrawingIsReportedAndAddsNoUndoStep) {
    LeaveQuickStart();
    const std::string dwg = folder_ + "\\old.dwg";
    ASSERT_TRUE(WriteFileBytes(dwg, std::string("AC1015\0\0\0\0", 10)));
    const std::string caption = LastStepCaption();
    FileDialogScript files;
    files.Choose(dwg);
    DialogDriver dialogs;
    dialogs.Expect("DXF/DWG Import Scale", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    Command(IDM_FILE_IMPORT_DXF_DWG_FILE);
    PumpMessagesUntilIdle();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "An error was encountered while trying to import your DXF/DWG design.");
    EXPECT_EQ(LastStepCaption(), caption);
}

TEST_F(DxfExchangeRunTest, TheSampleHouseGoesOutAsDrawingsOfTheChosenVersion) {
    LeaveQuickStart();
    BuildSampleHouse();
    RegenerateAsDrawn();
    SetSampleView(0.75f);
    PumpMessagesUntilIdle();
    const std::string folder = ExportsFolder();
    // The walls' points: smallest x and depth, largest x and depth.
    float walls[4] = {1e9f, 1e9f, -1e9f, -1e9f};
    for (PlanObject* obj : FloorObjects()) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            walls[0] = std::fmin(walls[0], p->X), walls[1] = std::fmin(walls[1], p->Y);
            walls[2] = std::fmax(walls[2], p->X), walls[3] = std::fmax(walls[3], p->Y);
        }
    }
    ASSERT_LT(walls[0], walls[2]);
    const struct {
        const char* name;
        int version;
        const char* acadVersion;
        bool metric;
    } cases[] = {{"house_2004.dxf", 3, "AC1018", false}, {"house_r12.dxf", 0, "AC1009", false},
                 {"house_metric_2004.dxf", 3, "AC1018", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_App.currentDocument->settings->UnitSystem = c.metric ? kUnitSystemMetric : kUnitSystemImperial;
        const std::string path = folder + "\\" + c.name;
        DeleteFileA(path.c_str());
        ExportAs(path, c.version, c.version == 0 ? "dxf_export_dialog_r12" : "dxf_export_dialog");
        const std::string dxf = ReadFileBytes(path);
        ASSERT_FALSE(dxf.empty());
        EXPECT_NE(dxf.find(c.acadVersion), std::string::npos);
        EXPECT_NE(dxf.find("  0\r\nLINE\r\n"), std::string::npos);
        // The walls' centre lines and faces are polylines, light ones from R14 on.
        EXPECT_NE(dxf.find(c.version == 0 ? "  0\r\nPOLYLINE\r\n" : "  0\r\nLWPOLYLINE\r\n"), std::string::npos);
        EXPECT_EQ(dxf.find("$HANDSEED") == std::string::npos, c.version == 0);
        // The drawing reaches round the walls, in inches or metres: plan units are half inches.
        const double unit = c.metric ? 78.74 : 2.0;
        EXPECT_LE(HeaderValue(dxf, "$EXTMIN", " 10"), walls[0] / unit);
        EXPECT_LE(HeaderValue(dxf, "$EXTMIN", " 20"), -walls[3] / unit);
        EXPECT_GE(HeaderValue(dxf, "$EXTMAX", " 10"), walls[2] / unit);
        EXPECT_GE(HeaderValue(dxf, "$EXTMAX", " 20"), -walls[1] / unit);
        EXPECT_LT(HeaderValue(dxf, "$EXTMAX", " 10"), 2 * walls[2] / unit);
        if (c.version != 0) {
            EXPECT_NE(dxf.find(c.metric ? "$INSUNITS\r\n 70\r\n6\r\n" : "$INSUNITS\r\n 70\r\n1\r\n"),
                      std::string::npos);
        }
    }
    // No exchange file is left in the temporary folder.
    char temporary[MAX_PATH];
    GetTempPathA(MAX_PATH, temporary);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(temporary) + "QND*.bin").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
    }
}

} // namespace
