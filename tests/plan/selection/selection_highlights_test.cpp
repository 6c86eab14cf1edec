// The selection drawn over the plan: the three highlight passes, a window's bands, handles of
// points and objects, the Resize Segment tool's end markers, point labels, and taking a handle
// away again.
#include <gtest/gtest.h>

#include <string>

#include "../plan_canvas.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/selection/selection_feedback.h"
#include "plan/selection/selection_highlights.h"
#include "plan/view/plan_view_state.h"

namespace {

// Draws selection feedback into an off-screen canvas and judges it by exact pixel colours. A test
// builds an object, selects it or one of its points, calls a drawing function, then reads single
// pixels or counts a colour. Drawings add up on the canvas, so a test that draws again for a new
// count calls Clear first. SetUp connects the canvas to the program's globals as the presentation
// buffer, and TearDown disconnects it.
constexpr COLORREF kPale = RGB(246, 218, 127);
constexpr COLORREF kOrange = RGB(255, 192, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kHandleBlue = RGB(0, 102, 204);

// Adds to the canvas what handles need: a folder to load their pictures from and, for the one test
// that restores a painted plan, a window.
class SelectionHighlightsTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        g_App.currentToolId = kSelectObjectsTool;
        // Set for each test, so a test that turns it on needs no cleanup of its own.
        g_App.enhancedHighlighting = 0;
        // The handle pictures are installed beside the program, here beside the test program.
        GetModuleFileNameA(nullptr, folder_, sizeof folder_);
        *strrchr(folder_, '\\') = '\0';
        g_App.programFolder = folder_;
        g_PlanView.presentationDC = dc_;
    }
    // The globals are cleared before the window is destroyed and the canvas goes, so none of them
    // is left with a dead handle. The marker sign returns to 1 because an odd number of end
    // markers leaves it at -1.
    void TearDown() override {
        g_PlanView.presentationDC = nullptr;
        g_App.planBackBufferDC = nullptr;
        SetPlanViewWindow(nullptr);
        if (view_) {
            DestroyWindow(view_);
        }
        g_SegmentEndSign = 1;
        PlanCanvasTest::TearDown();
    }

    PlanObject* Shown(PlanObject* obj) {
        obj->PlanBits = 2;
        UpdateObjectBoundsAll(obj);
        return obj;
    }

    // The handle pictures drawn: blue pixels over those of one handle.
    int Handles() {
        const int perHandle = 25;
        return CountOf(kHandleBlue, 0, 0, kWidth, kHeight) / perHandle;
    }

    char folder_[MAX_PATH] = "";
    HWND view_ = nullptr;
};

TEST_F(SelectionHighlightsTest, ASelectedShapeTakesTheThreePassesAndAGroupOnlyItsBox) {
    PlanObject* shape =
        Shown(Outline(ObjectKind::DetailObject, true, {{100, 0, 100}, {400, 0, 100}, {400, 0, 200}, {100, 0, 200}}));
    shape->Subkind = 1;
    SetObjectSelected(shape, kSelectObjects, 0);
    DrawObjectHighlight(shape, nullptr);
    SavePicture("shape_highlight");
    // The top edge runs along y = 100. Black is on the line, orange 1 pixel off, pale 3 off and
    // plain white 5 off, so the narrower passes must end up on top of the wider ones.
    EXPECT_EQ(kBlack, Pixel(250, 100));
    EXPECT_EQ(kOrange, Pixel(250, 99));
    EXPECT_EQ(kPale, Pixel(250, 97));
    EXPECT_EQ(RGB(255, 255, 255), Pixel(250, 95));
    // Its corners carry the handles of its dotted box.
    EXPECT_EQ(4, Handles());
    SetObjectSelected(shape, kDeselectObjects, 0);
    // A group shows its dotted box and corner handles, no pale pass.
    Clear();
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    Shown(Member(group, ObjectKind::Polygon, true, {{100, 0, 200}, {200, 0, 200}, {200, 0, 300}, {100, 0, 300}}));
    Shown(group);
    SetObjectSelected(group, kSelectObjects, 0);
    DrawObjectHighlight(group, nullptr);
    EXPECT_EQ(0, CountOf(kPale, 0, 0, kWidth, kHeight));
    // The strip covers the middle of the box's top edge, clear of the handles at x = 100 and 200.
    // The edge is dotted, so the check asks for more than 10 black pixels, not for a full line.
    EXPECT_GT(CountOf(kBlack, 120, 199, 180, 202), 10);
    EXPECT_EQ(4, Handles());
    // Enhanced highlighting gives the group the passes too.
    Clear();
    g_App.enhancedHighlighting = 1;
    DrawObjectHighlight(group, nullptr);
    EXPECT_GT(CountOf(kPale, 0, 0, kWidth, kHeight), 100);
}

TEST_F(SelectionHighlightsTest, ASelectedWindowIsDrawnInFourBands) {
    // Settings keep 16 bits per channel. Multiplying by 257 spreads 0 to 255 over 0 to 65535, so
    // 200 becomes 51400 and comes back as 200 in the picture.
    doc_.settings->BackgroundColor = {200 * 257, 200 * 257, 200 * 257};
    PlanObject* wall = Shown(Outline(ObjectKind::Wall, false, {{100, 0, 200}, {500, 0, 200}}));
    wall->LineWidth = 6.0f;
    PlanObject* window = Shown(Member(wall, ObjectKind::Window, false, {{200, 0, 200}, {300, 0, 200}}));
    SetObjectSelected(window, kSelectObjects, 0);
    DrawObjectHighlight(window, nullptr);
    SavePicture("window_bands");
    // Half the wall's thickness in pixels, rounded to the nearest. If 6 units came out as 6 pixels
    // this would be 3 and the faces would lie at y = 197 and 203.
    const int half = (int)(PlanUnitsToDisplay(6.0f, doc_.settings, false) / 2.0f + 0.5f);
    // From the wall face outward: the background, the opening's black edge, orange, the black edge
    // of the orange band, then pale.
    const struct {
        int beyondFace;
        COLORREF colour;
    } kAcross[] = {{1, RGB(200, 200, 200)}, {4, kBlack}, {5, kOrange}, {7, kBlack}, {8, kPale}, {11, RGB(255, 255, 255)}};
    // Each distance is checked above and below the wall's axis, so the bands must be symmetrical.
    // x = 260 is well inside the opening, away from its ends.
    for (const auto& c : kAcross) {
        EXPECT_EQ(c.colour, Pixel(260, 200 - half - c.beyondFace)) << c.beyondFace;
        EXPECT_EQ(c.colour, Pixel(260, 200 + half + c.beyondFace)) << c.beyondFace;
    }
    // Along the wall the pale band reaches 4 beyond the opening's ends, the background stops 3 short.
    EXPECT_EQ(kPale, Pixel(197, 200 - half - 8));
    EXPECT_EQ(RGB(255, 255, 255), Pixel(195, 200 - half - 8));
    EXPECT_EQ(RGB(200, 200, 200), Pixel(204, 200 - half - 1));
    EXPECT_EQ(kOrange, Pixel(202, 200 - half - 1));
}

TEST_F(SelectionHighlightsTest, BoxesGetFourHandlesFlatOrFromAboveAndEightOtherwise) {
    PlanObject* box = Shown(Outline(ObjectKind::Group, false, {}));
    // Two corners are 40 high, so the box has depth. Seen from above that makes no difference and
    // it gets four handles.
    PlanObject* part = Shown(Member(box, ObjectKind::Polygon, true, {{100, 0, 100}, {200, 0, 100}, {200, 40, 160}, {100, 40, 160}}));
    Shown(box);
    SetObjectSelected(box, kSelectObjects, 0);
    DrawEditFeedback(box);
    EXPECT_EQ(4, Handles());
    Clear();
    ViewProjection& v = g_ViewProjection;
    v.Pitch = 45.0f;
    // The projection works with stored sines and cosines, so they have to be computed again after
    // the pitch changes, or the box would still be drawn from above.
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    DrawEditFeedback(box);
    SavePicture("box_handles");
    EXPECT_EQ(8, Handles());
    // A flat object keeps four in every view.
    Clear();
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Height = 0.0f;
    }
    // The part comes first because the box takes its extents from it.
    Shown(part);
    Shown(box);
    DrawEditFeedback(box);
    EXPECT_EQ(4, Handles());
}

TEST_F(SelectionHighlightsTest, EndMarkersAlternateRedAndGreen) {
    g_App.currentToolId = kResizeSegmentTool;
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{100, 0, 100}, {200, 0, 100}, {300, 0, 100}});
    PathPoint* a = line->FirstPoint;
    PathPoint* b = a->Next;
    PathPoint* c = b->Next;
    // Each marker uses the sign in g_SegmentEndSign, stores it in its point and flips the global.
    // The first is red with 1, the second green with -1, which brings the global back to 1; the
    // third flips it again.
    DrawSelectionFeedback(a, 1);
    DrawSelectionFeedback(b, 1);
    EXPECT_EQ(RGB(255, 0, 0), Pixel(100, 100));
    EXPECT_EQ(1, a->ResizeEndSign);
    EXPECT_EQ(RGB(0, 255, 0), Pixel(200, 100));
    EXPECT_EQ(-1, b->ResizeEndSign);
    // Four pixels from its centre a marker is black, so it has a dark rim around the colour.
    EXPECT_EQ(kBlack, Pixel(96, 100));
    EXPECT_EQ(1, g_SegmentEndSign);
    DrawSelectionFeedback(c, 1);
    EXPECT_EQ(-1, g_SegmentEndSign);
    // With this tool the markers take the place of the blue handles.
    EXPECT_EQ(0, Handles());
}

TEST_F(SelectionHighlightsTest, SlopeLotPointsAreLabelledWithTheirDescent) {
    PlanObject* lot = Outline(ObjectKind::SlopeLot, false, {{100, 0, 100}, {200, 0, 100}});
    // The label shows whole numbers, so 12.4 appears as 12.
    lot->FirstPoint->SegmentParams[0] = 12.4f;
    PlanObject* section = Outline(ObjectKind::SlopeSection, false, {{100, 0, 300}, {200, 0, 300}});
    DrawSelectionFeedback(lot->FirstPoint, 1);
    DrawSelectionFeedback(section->FirstPoint, 1);
    const std::vector<StandInCall> labels = CallsOf("DrawElevationLabel");
    // Two points were drawn but one label is recorded: the slope section gets its handle without a
    // text.
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ("Descent: 12\xBA", labels[0].text);
    EXPECT_EQ(2, Handles());
    // A temporary fillet point has no handle.
    Clear();
    lot->FirstPoint->Next->SegmentKind = 2;
    DrawSelectionFeedback(lot->FirstPoint->Next, 1);
    EXPECT_EQ(0, Handles());
}

TEST_F(SelectionHighlightsTest, ADeselectedHandleGoesWithThePaintedPlanRestored) {
    // A plan view with its painted image (white) behind the presentation buffer.
    view_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
    // Stops the test here if there is no window. view_ is a member, so TearDown destroys the
    // window even when a later check ends the test early.
    ASSERT_NE(nullptr, view_);
    SetPlanViewWindow(view_);
    HDC back = CreateCompatibleDC(dc_);
    // Made from dc_ and not from the new memory DC, which starts with a one-colour bitmap and
    // would give a black and white image.
    HBITMAP backBitmap = CreateCompatibleBitmap(dc_, kWidth, kHeight);
    HGDIOBJ previous = SelectObject(back, backBitmap);
    PatBlt(back, 0, 0, kWidth, kHeight, WHITENESS);
    g_App.planBackBufferDC = back;
    doc_.activeLayer = Floor(0);
    PlanObject* wall = Shown(Outline(ObjectKind::Wall, false, {{100, 0, 100}, {300, 0, 100}}));
    // The last argument asks for drawing at once, so the handles appear without a separate drawing
    // call.
    SetPointSelected(wall->FirstPoint, kSelectObjects, 1);
    SetPointSelected(wall->FirstPoint->Next, kSelectObjects, 1);
    EXPECT_EQ(2, Handles());
    EXPECT_EQ(kHandleBlue, Pixel(300, 100));
    // The area is restored from the white image, which wipes the handles, and those of the points
    // still selected have to be drawn again.
    SetPointSelected(wall->FirstPoint->Next, kDeselectObjects, 1);
    // Only the handle still selected is drawn again over the restored plan.
    EXPECT_EQ(1, Handles());
    EXPECT_EQ(kHandleBlue, Pixel(100, 100));
    EXPECT_NE(kHandleBlue, Pixel(300, 100));
    g_App.planBackBufferDC = nullptr;
    // A bitmap cannot be deleted while it is selected into a DC, so the former one goes back
    // first.
    SelectObject(back, previous);
    DeleteObject(backBitmap);
    DeleteDC(back);
}

TEST_F(SelectionHighlightsTest, AnInstallationPathTooLongForThePictureDrawsNoHandle) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{100, 0, 100}, {200, 0, 100}});
    char path[MAX_PATH];
    EXPECT_TRUE(InstalledPicturePath("SP.dat", path, sizeof path));
    EXPECT_EQ(std::string(folder_) + "\\QuarnSys\\SP.dat", path);
    // With MAX_PATH at 260 this gives 248 characters. The folder and file name add 16, and with
    // the closing zero the path needs 265, more than the buffer holds.
    std::string deep(MAX_PATH - 12, 'x');
    g_App.programFolder = &deep[0];
    EXPECT_FALSE(InstalledPicturePath("SP.dat", path, sizeof path));
    // A path that does not fit leaves an empty string and not a shortened path, which might name
    // another file.
    EXPECT_STREQ("", path);
    DrawSelectionFeedback(line->FirstPoint, 1);
    EXPECT_EQ(0, Handles());
    // Restored while deep still exists. The handle then appears, so the failed attempt has not
    // been remembered.
    g_App.programFolder = folder_;
    DrawSelectionFeedback(line->FirstPoint, 1);
    EXPECT_EQ(1, Handles());
}

TEST_F(SelectionHighlightsTest, NothingShowsWhileThePreviewIsCaptured) {
    PlanObject* wall = Shown(Outline(ObjectKind::Wall, false, {{100, 0, 100}, {400, 0, 100}}));
    SetObjectSelected(wall, kSelectObjects, 0);
    // The same call is made with the flag on and off, so the empty canvas can be put down to the
    // flag and not to a wall that would not be drawn anyway.
    g_App.capturingPreview = 1;
    DrawLayerHighlights(Floor(0), nullptr);
    g_App.capturingPreview = 0;
    EXPECT_EQ(0, InkIn(0, 0, kWidth, kHeight));
    DrawLayerHighlights(Floor(0), nullptr);
    EXPECT_GT(InkIn(0, 0, kWidth, kHeight), 0);
}

} // namespace
