// The document's view: its origin centred on the plan extents, its scroll bars and scrolling.
#include <gtest/gtest.h>

#include "core/settings/design_settings.h"
#include "design_fixture.h"
#include "scaler/document_view.h"
#include "scaler/frame_window.h"
#include "scaler/scaler_state.h"

using namespace scaler;

namespace {

class DocumentViewTest : public ScalerDesignTest {
protected:
    void SetUp() override {
        ScalerDesignTest::SetUp();
        g_Run.instance = GetModuleHandleA(nullptr);
        ASSERT_EQ(1, RegisterPhotrelClasses(g_Run.instance));
        host_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 900, 700, nullptr, nullptr, nullptr, nullptr);
        // The view as the document window makes it, with an 800 x 600 client area.
        view_ = CreateWindowExA(WS_EX_CLIENTEDGE, "MainClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER, -1, -1, 806, 606,
                                host_, nullptr, g_Run.instance, nullptr);
        g_View.view = view_;
        doc_->horizontalScrollBar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_HORZ, 0, 610, 800, 17, host_,
                                                    nullptr, nullptr, nullptr);
        doc_->verticalScrollBar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_VERT, 810, 0, 17, 600, host_,
                                                  nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        g_View.view = nullptr;
        DestroyWindow(host_);
        UnregisterPhotrelClasses(g_Run.instance);
        ScalerDesignTest::TearDown();
    }

    POINT Origin() const {
        POINT origin = {};
        HDC dc = GetDC(view_);
        GetWindowOrgEx(dc, &origin);
        ReleaseDC(view_, dc);
        return origin;
    }

    void ExpectBar(HWND bar, int range, int position) const {
        int low = -1, high = -1;
        GetScrollRange(bar, SB_CTL, &low, &high);
        EXPECT_EQ(0, low);
        EXPECT_EQ(range, high);
        EXPECT_EQ(position, GetScrollPos(bar, SB_CTL));
    }

    HWND host_ = nullptr;
    HWND view_ = nullptr;
};

TEST_F(DocumentViewTest, TheMiddleOfTheExtentsGoesToTheMiddleOfTheView) {
    CenterViewOrigin();
    EXPECT_EQ(-400, Origin().x);
    EXPECT_EQ(-300, Origin().y);
    ResetDocumentView();
    EXPECT_FLOAT_EQ(-400.0f, g_View.panX) << "the new origin becomes the pan";
    EXPECT_FLOAT_EQ(-300.0f, g_View.panY);
    EXPECT_FLOAT_EQ(0.0f, g_View.depthPan);
    EXPECT_FLOAT_EQ(2400.0f, doc_->settings->PlanOriginX);
    EXPECT_FLOAT_EQ(-2400.0f, doc_->settings->PlanOriginZ);
}

TEST_F(DocumentViewTest, ScrollRangesFollowTheExtentsAtTheZoom) {
    struct Case {
        float zoom;
        int range, position;
    } cases[] = {
        // 2 x (1200 - (-1199)) = 4798 wide at 0.5, less the view's 804: position -400 + 2400.
        {0.5f, 4798 - 804, 2000},
        // A zoom of exactly 1 takes the plan lengths as they are.
        {1.0f, 9598 - 804, 4400},
    };
    for (const Case& c : cases) {
        doc_->settings->PlanZoom = c.zoom;
        CenterViewOrigin();
        UpdateViewScrollBars(doc_->horizontalScrollBar, doc_->verticalScrollBar);
        ExpectBar(doc_->horizontalScrollBar, c.range, c.position);
        EXPECT_EQ(-400, Origin().x);
    }
}

TEST_F(DocumentViewTest, APlanNarrowerThanTheViewIsCentredOnLogicalZero) {
    DesignSettings* s = doc_->settings;
    s->PlanZoom = 0.5f;
    s->BoundsMinX = -100.0f;
    s->BoundsMaxX = 100.0f;
    CenterViewOrigin();
    UpdateViewScrollBars(doc_->horizontalScrollBar, doc_->verticalScrollBar);
    ExpectBar(doc_->horizontalScrollBar, 100, 50);
    // Logical x = 0 lies in the middle of the whole window, border and edge included.
    EXPECT_EQ(-403, Origin().x);
}

TEST_F(DocumentViewTest, ScrollingStopsAtTheEndAndPansByTheDistanceMoved) {
    doc_->settings->PlanZoom = 0.5f;
    CenterViewOrigin();
    UpdateViewScrollBars(doc_->horizontalScrollBar, doc_->verticalScrollBar);
    g_View.panX = 10.0f;
    ScrollViewBy(doc_->horizontalScrollBar, view_, 0, 30000, 1);
    EXPECT_EQ(3994, GetScrollPos(doc_->horizontalScrollBar, SB_CTL));
    EXPECT_FLOAT_EQ(10.0f + 1994.0f, g_View.panX);
    ScrollViewBy(doc_->horizontalScrollBar, view_, 0, -50, 0);
    EXPECT_FLOAT_EQ(10.0f + 1944.0f, g_View.panX);
    ScrollViewBy(doc_->horizontalScrollBar, view_, 0, 0, 1);
    EXPECT_FLOAT_EQ(10.0f + 1944.0f, g_View.panX);
}

} // namespace
