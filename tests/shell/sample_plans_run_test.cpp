// Sample plans saved and opened again in the running program, as a user opens a design: the
// notes sample's dimensions, labels and texts, and the house's rooms after the whole plan is
// flipped, with automatic dimensioning switched off and on and the foundation plan's strips.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "example_designs/design_builder.h"
#include "plan_view_pixels.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The plan view's client area as the user sees it, pixel by pixel.
struct ViewPicture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;

    int Count(const std::function<bool(COLORREF)>& wanted) const {
        int n = 0;
        for (COLORREF c : pixels) {
            n += wanted(c) ? 1 : 0;
        }
        return n;
    }
    int Count(COLORREF colour) const {
        return Count([colour](COLORREF c) { return c == colour; });
    }
};

ViewPicture Picture(HWND view) {
    PlanViewPixels read = ReadPlanViewPixels(view);
    ViewPicture picture;
    picture.width = read.Width();
    picture.height = read.Height();
    picture.pixels = std::move(read.pixels);
    return picture;
}

bool Red(COLORREF c) {
    return GetRValue(c) >= 200 && GetGValue(c) <= 60 && GetBValue(c) <= 60;
}

class SamplePlansRunTest : public DesignRunTest {
protected:
    // Builds the sample into the current design as the sample plans are written (regenerated as
    // the tools leave a drawn design), saves it and opens the file in a window of its own, which
    // becomes current.
    void OpenSample(void (*build)(), const char* name, const std::function<void(DesignSettings*)>& adjust = {}) {
        LeaveQuickStart();
        build();
        RegenerateAsDrawn();
        SetSampleView(0.75f);
        if (adjust) {
            adjust(g_App.currentDocument->settings);
        }
        FileDialogScript dialogs;
        const std::string path = folder_ + "\\" + name;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE_AS);
        dialogs.Choose(path);
        Command(IDM_FILE_OPEN);
        PumpMessagesUntilIdle();
        view_ = g_Windows.planViewWindow;
        ASSERT_NE(nullptr, view_);
        Repaint();
    }

    void Repaint() {
        RedrawWindow(view_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpMessagesUntilIdle();
    }

    int CountObjects() const {
        int n = 0;
        for (PlanObject* obj = g_App.currentDocument->activeLayer->FirstObject; obj; obj = obj->Next) {
            ++n;
        }
        return n;
    }

    HWND view_ = nullptr;
};

TEST_F(SamplePlansRunTest, TheNotesShowRedDimensionsAndAutomaticDimensioningTakesOnlyTheLabels) {
    OpenSample(BuildSampleNotes, "notes.QRO");
    const DesignSettings* s = g_App.currentDocument->settings;
    EXPECT_EQ(5086, s->DimensionStyle);
    const ViewPicture with = Picture(view_);
    const int redWith = with.Count(Red);
    // End marks and length texts of four dimensions and the labels of the fence and the deck.
    EXPECT_GT(redWith, 300);
    SaveScreenshot(view_, "sample_notes_opened");

    const int objects = CountObjects();
    Command(IDM_2D_AUTOMATIC_DIMENSIONING);
    Repaint();
    EXPECT_EQ(0, s->AutoDimensions);
    const int redWithout = Picture(view_).Count(Red);
    EXPECT_LT(redWithout, redWith) << "the automatic labels go";
    EXPECT_GT(redWithout, 100) << "the dimension objects stay";
    EXPECT_EQ(objects, CountObjects());
    SaveScreenshot(view_, "sample_notes_without_auto_dimensions");

    Command(IDM_2D_AUTOMATIC_DIMENSIONING);
    Repaint();
    EXPECT_EQ(redWith, Picture(view_).Count(Red));
}

TEST_F(SamplePlansRunTest, TheFlippedHouseShowsItsRoomsDimensionsAndFoundationStrips) {
    constexpr COLORREF kDimensionColour = RGB(0, 0, 255);
    OpenSample(BuildSampleHouse, "house.QRO", [](DesignSettings* s) {
        s->DimensionColor = {0, 0, 0xFFFF};
        s->AutoDimensions = 1;
    });
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    Command(IDM_EDIT_FLIP_ENTIRE_PLAN_HORIZONTAL);
    Command(IDM_DESIGN_WORK_ON_PLAN_FLOOR);
    Repaint();
    const ViewPicture floor = Picture(view_);
    // The rooms take the interior fill colour, which the program's colour preferences set on
    // every design it opens (a light grey unless the user chose another).
    const RGB16 fill = g_App.currentDocument->settings->PerimeterColor;
    const COLORREF kRoomFill = RGB(fill.Red / 257, fill.Green / 257, fill.Blue / 257);
    // Two rooms of 20' and 10' by 20' at 0.75 pixels an inch fill tens of thousands of pixels.
    EXPECT_GT(floor.Count(kRoomFill), 40000);
    const int dimensionPixels = floor.Count(kDimensionColour);
    EXPECT_GT(dimensionPixels, 200);
    SaveScreenshot(view_, "sample_house_flipped_floor");

    Command(IDM_2D_AUTOMATIC_DIMENSIONING);
    Repaint();
    EXPECT_LT(Picture(view_).Count(kDimensionColour), dimensionPixels / 4);
    Command(IDM_2D_AUTOMATIC_DIMENSIONING);
    Repaint();
    EXPECT_EQ(dimensionPixels, Picture(view_).Count(kDimensionColour));

    Command(IDM_DESIGN_WORK_ON_PLAN_FOUNDATION);
    Repaint();
    EXPECT_GT(Picture(view_).Count(RGB(255, 0, 0)), 500) << "the dashed strip on both sides of the walls";
    SaveScreenshot(view_, "sample_house_foundation");
}

} // namespace
