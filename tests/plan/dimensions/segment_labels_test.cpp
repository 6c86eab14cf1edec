// Segment lengths with their words, zero-offset dimensions, the placement dimensions of items set
// into walls, the measured ends of wall segments, and free texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../plan_canvas.h"
#include "../wall_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/label_placement.h"
#include "core/geometry/outline_offsets.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/kind_records.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "plan/dimensions/segment_labels.h"
#include "plan/drawing/drawn_annotations.h"
#include "plan/drawing/free_texts.h"

namespace {

class SegmentLabelsTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        doc_.settings->AutoDimensions = 1;
    }
    // The suffixes of the segment labels drawn, in order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> texts;
        for (const StandInCall& call : CallsOf("DrawDimensionBetweenPoints")) {
            texts.push_back(call.text);
        }
        return texts;
    }
};

TEST_F(SegmentLabelsTest, EachKindSaysWhatItsSegmentsAre) {
    using List = std::vector<std::string>;
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 50}});
    fence->FirstPoint->Next->SegmentKind = 6;            // the middle segment is a gate
    fence->FirstPoint->Next->Next->ControlB[0] = 20;     // the last one curves
    DrawSegmentLabels(dc_, fence);
    EXPECT_EQ((List{" Fence", " Gate", " Fence"}), Labels());

    calls_.clear();
    PlanObject* railing = Outline(ObjectKind::Railing, false, {{0, 0, 0}, {100, 0, 0}, {200, 0, 50}});
    railing->FirstPoint->Next->ControlB[2] = 10;         // a curved railing segment shows nothing
    DrawSegmentLabels(dc_, railing);
    EXPECT_EQ((List{" Rail"}), Labels());

    // Closed outlines label their closing segment too; decks and floors only with their own
    // automatic dimensions, detail objects with that option (kept inverted) clear.
    const struct {
        int16_t kind;
        int32_t ownOption;
        List labels;
    } kCases[] = {
        {ObjectKind::Deck, 1, {" (Rail)", " (Open)", " (Open)"}},
        {ObjectKind::Deck, 0, {}},
        {ObjectKind::Floor, 1, {"", "", ""}},
        {ObjectKind::Floor, 0, {}},
        {ObjectKind::DetailObject, 0, {"", "", ""}},
        {ObjectKind::DetailObject, 1, {}},
        {ObjectKind::PropertyLine, 0, {" P.L.", " P.L.", " P.L."}},
        {ObjectKind::GroundFill, 0, {"", "", ""}},
    };
    for (const auto& c : kCases) {
        calls_.clear();
        PlanObject* obj = Outline(c.kind, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 100}});
        obj->IntParams[0] = c.ownOption;
        obj->FirstPoint->SegmentFlags = 1;
        DrawSegmentLabels(dc_, obj);
        EXPECT_EQ(c.labels, Labels()) << c.kind << " " << c.ownOption;
    }

    // Automatic dimensioning off: the labels go, zero-offset dimensions stay.
    calls_.clear();
    doc_.settings->AutoDimensions = 0;
    DrawSegmentLabels(dc_, fence);
    EXPECT_TRUE(Labels().empty());
    PlanObject* dimension = Outline(ObjectKind::DimensionLine, false, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    DrawSegmentLabels(dc_, dimension);
    EXPECT_EQ(2u, CallsOf("DrawDimensionLine").size());
}

TEST_F(SegmentLabelsTest, LotLinesAreLabelledOnTheOtherSide) {
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(view);
    // The same two-point outline: a railing's label lies above the segment running to +x (the +90
    // degree side), a lot line's below it.
    PlanObject* railing = Outline(ObjectKind::Railing, false, {{100, 0, 200}, {400, 0, 200}});
    DrawSegmentLabels(dc_, railing);
    const int above = InkIn(100, 150, 400, 200), below = InkIn(100, 201, 400, 250);
    Clear();
    PlanObject* lot = Outline(ObjectKind::PropertyLine, false, {{100, 0, 200}, {400, 0, 200}});
    DrawSegmentLabels(dc_, lot);
    SavePicture("lot_line_label");
    EXPECT_GT(above, 0);
    EXPECT_EQ(0, below);
    EXPECT_EQ(0, InkIn(100, 150, 400, 200));
    EXPECT_GT(InkIn(100, 201, 400, 250), 0);
    SetPlanViewWindow(nullptr);
    DestroyWindow(view);
}

// An outline's labels leave their fonts selected from one label to the next: they must look as the
// same labels drawn one by one, also when the kept label fonts run out while one of them is
// selected, and the context must have its own font back afterwards.
TEST_F(SegmentLabelsTest, AnOutlinesLabelsLookAsDrawnOneByOneAndTheContextKeepsItsFont) {
    HWND view = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetPlanViewWindow(view);
    // Eight new directions fill the kept fonts; the ninth segment takes the first one's font again
    // while it is the oldest kept, and the tenth needs a new font that pushes it out.
    const float kDegrees[] = {3, 13, 23, 33, 43, 53, 63, 73, 3, 83};
    Point3 at[11] = {{40, 0, 450}};
    for (int i = 0; i < 10; ++i) {
        const float radians = kDegrees[i] * 3.14159265f / 180.0f;
        at[i + 1] = {at[i][0] + 62 * std::cos(radians), 0, at[i][2] - 62 * std::sin(radians)};
    }
    PlanObject* obj = Outline(ObjectKind::DetailObject, false,
                              {at[0], at[1], at[2], at[3], at[4], at[5], at[6], at[7], at[8], at[9], at[10]});
    auto picture = [this] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(Pixel(x, y));
            }
        }
        return pixels;
    };
    const HGDIOBJ ownFont = GetCurrentObject(dc_, OBJ_FONT);
    DrawSegmentLabels(dc_, obj);
    EXPECT_EQ(ownFont, GetCurrentObject(dc_, OBJ_FONT));
    SavePicture("labels_of_one_outline");
    const std::vector<COLORREF> together = picture();
    EXPECT_EQ(10u, Labels().size());
    EXPECT_GT(InkIn(0, 0, kWidth, kHeight), 0);

    Clear();
    const uint8_t side = ObjectRegionContains(obj) == 1 ? 1 : 0;
    for (PathPoint* p = obj->FirstPoint; p->Next; p = p->Next) {
        DrawSegmentLabel(dc_, obj, p, p->Next, side);
    }
    const std::vector<COLORREF> oneByOne = picture();
    int differing = 0;
    for (size_t i = 0; i < together.size(); ++i) {
        differing += together[i] != oneByOne[i] ? 1 : 0;
    }
    EXPECT_EQ(0, differing);
    SetPlanViewWindow(nullptr);
    DestroyWindow(view);
}

class PlacementTest : public WallTest {
protected:
    static void Record(const char* drawer, const void* note) {
        if (std::string(drawer) == "DrawDimensionBetweenPoints") {
            notes_.push_back(*static_cast<const DimensionNote*>(note));
        }
    }
    void SetUp() override {
        WallTest::SetUp();
        notes_.clear();
        SetAnnotationListener(Record);
        dc_ = CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        SetAnnotationListener(nullptr);
        DeleteDC(dc_);
        WallTest::TearDown();
    }
    HDC dc_ = nullptr;
    static std::vector<DimensionNote> notes_;
};

std::vector<DimensionNote> PlacementTest::notes_;

TEST_F(PlacementTest, ItemsAreMeasuredFromTheirNeighboursOnTheSegment) {
    const struct {
        std::vector<float> items;  // offsets of the other items along the segment
        float before, after;       // x of the ends measured to the cursor at x = 250
    } kCases[] = {
        {{}, 0, 400},
        {{100}, 100, 400},
        {{300, 100, 200}, 200, 300},
    };
    for (const auto& c : kCases) {
        PlanObject* wall = Wall(false, {{0, 0}, {400, 0}});
        for (float offset : c.items) {
            Hang(wall, ObjectKind::Door, 0, 0, offset, 30);
        }
        PlanObject* placed = Hang(wall, ObjectKind::Window, 0, 0, 250, 30);
        notes_.clear();
        DrawObjectLabel(dc_, wall, wall->FirstPoint, wall->FirstPoint->Next, 250, 0, placed);
        ASSERT_EQ(2u, notes_.size()) << c.items.size();
        EXPECT_FLOAT_EQ(c.before, notes_[0].a[0]) << c.items.size();
        EXPECT_FLOAT_EQ(250, notes_[0].b[0]);
        EXPECT_FLOAT_EQ(c.after, notes_[1].a[0]) << c.items.size();
        EXPECT_FLOAT_EQ(250, notes_[1].b[0]);
    }
}

TEST_F(PlacementTest, WallSegmentsMeasureToTheirFacesWhenAsked) {
    // A closed square wall 8 thick: measured between faces each end moves 4 along the segment,
    // inward where the neighbour lies on the dimension side, and the first segment takes the last
    // point as its neighbour.
    PlanObject* wall = Wall(true, {{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    PathPoint* start = wall->FirstPoint;
    float ax, ay, bx, by;
    ComputeLabelPlacement(wall, start, start->Next, &ax, &ay, &bx, &by);
    EXPECT_FLOAT_EQ(0, ax);  // faces off: the points themselves
    EXPECT_FLOAT_EQ(200, bx);
    start->SegmentOption = 1;
    const float half = 4.0f;
    ComputeLabelPlacement(wall, start, start->Next, &ax, &ay, &bx, &by);
    EXPECT_FLOAT_EQ(-half, ax);  // the neighbours lie below, away from the +90 degree side
    EXPECT_FLOAT_EQ(200 + half, bx);
    start->SegmentOption2 = 1;   // dimensions on the other side: the inner faces
    ComputeLabelPlacement(wall, start, start->Next, &ax, &ay, &bx, &by);
    EXPECT_FLOAT_EQ(half, ax);
    EXPECT_FLOAT_EQ(200 - half, bx);
    EXPECT_FLOAT_EQ(0, ay);
    EXPECT_FLOAT_EQ(0, by);
    // An open wall's free end stays where it is.
    PlanObject* open = Wall(false, {{0, 300}, {200, 300}, {200, 500}});
    open->FirstPoint->SegmentOption = 1;
    ComputeLabelPlacement(open, open->FirstPoint, open->FirstPoint->Next, &ax, &ay, &bx, &by);
    EXPECT_FLOAT_EQ(0, ax);
    EXPECT_FLOAT_EQ(200 + half, bx);
}

class FreeTextTest : public PlanCanvasTest {
protected:
    void SetUp() override {
        PlanCanvasTest::SetUp();
        view_ = CreateWindowExA(0, "static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetPlanViewWindow(view_);
    }
    void TearDown() override {
        SetPlanViewWindow(nullptr);
        DestroyWindow(view_);
        PlanCanvasTest::TearDown();
    }
    PlanObject* Text(int16_t kind, const char* text, std::initializer_list<Point3> box) {
        PlanObject* obj = Outline(kind, true, box);
        obj->KindData = CopyText(text, "ObjectText");
        obj->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        *obj->FontRecord = doc_.settings->TextFont;
        obj->FontRecord->lfHeight = -16;
        return obj;
    }
    HWND view_ = nullptr;
};

TEST_F(FreeTextTest, ATurnedTextRefitsItsBoxToTheMeasuredText) {
    PlanObject* text = Text(ObjectKind::RotatedText, "A turned text", {{200, 0, 200}, {210, 0, 200}, {210, 0, 210}, {200, 0, 210}});
    text->Params[0] = 90;
    DrawRotatedText(dc_, text);
    SavePicture("rotated_text");
    const int halfWidth = text->IntParams[0];
    EXPECT_GT(halfWidth, 20);
    // At 90 degrees the box is 20 wide and as tall as the text is wide, around the old middle.
    EXPECT_NEAR(20, text->Bounds2D[3] - text->Bounds2D[1], 0.01);
    EXPECT_NEAR(2 * halfWidth, text->Bounds2D[2] - text->Bounds2D[0], 0.01);
    EXPECT_NEAR(205, (text->Bounds2D[0] + text->Bounds2D[2]) / 2, 0.01);
    // The ink is taller than wide.
    int top = kHeight, bottom = 0, left = kWidth, right = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (Pixel(x, y) != RGB(255, 255, 255)) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(bottom - top, 2 * (right - left));

    // A longer string refits at the next drawing; an empty one leaves the box alone.
    FreeRecord(text->KindData);
    text->KindData = CopyText("A turned text, now longer", "ObjectText");
    DrawRotatedText(dc_, text);
    EXPECT_GT(text->IntParams[0], halfWidth);
    const int longer = text->IntParams[0];
    FreeRecord(text->KindData);
    text->KindData = CopyText("", "ObjectText");
    DrawRotatedText(dc_, text);
    EXPECT_EQ(longer, text->IntParams[0]);
}

TEST_F(FreeTextTest, ABoxedTextWrapsInsideItsBoxWhicheverCornerComesFirst) {
    // First point right of and below the third.
    PlanObject* text = Text(ObjectKind::MultiLineText, "several words that wrap in a narrow box",
                            {{300, 0, 300}, {100, 0, 300}, {100, 0, 100}, {300, 0, 100}});
    DrawMultiLineText(dc_, text);
    SavePicture("boxed_text");
    EXPECT_GT(InkIn(100, 100, 300, 300), 0);
    EXPECT_EQ(InkIn(0, 0, kWidth, kHeight), InkIn(100, 100, 300, 300));  // wrapped, not run past
    EXPECT_GT(InkIn(100, 122, 300, 300), 0);                             // more than one line
}

} // namespace
