// A small design of four kinds drawn into a picture: a dashed detail rectangle hatched with
// pattern 3, a gable roof, a polyline and an animation path.
#include <gtest/gtest.h>

#include <cstring>

#include "../plan_canvas.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"

namespace {


class DesignPictureTest : public PlanCanvasTest {};

TEST_F(DesignPictureTest, TheFourKindsShowInTheirFigures) {
    PlanObject* rectangle = Outline(ObjectKind::DetailObject, true, {{40, 0, 40}, {200, 0, 40}, {200, 0, 160}, {40, 0, 160}});
    rectangle->Subkind = 1;
    rectangle->Option = 3;
    rectangle->LineStyle = PS_DASH;
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{300, 0, 40}, {540, 0, 40}, {540, 0, 160}, {300, 0, 160}});
    roof->Material = 2;
    roof->LineWidth = 6;
    PlanObject* polyline = Outline(ObjectKind::Polyline, false, {{40, 0, 260}, {140, 0, 220}, {220, 0, 300}, {280, 0, 240}});
    PlanObject* path = Outline(ObjectKind::AnimationPath, false, {{340, 0, 300}, {460, 0, 260}, {580, 0, 320}});
    path->IntParams[0] = kPathShowsViewCones | kPathShowsHeights | kPathShowsFrames | kPathShowsName;
    path->Text1 = CopyText("Front walk", "Text");
    int frames = 30;
    for (PathPoint* p = path->FirstPoint; p; p = p->Next) {
        p->Elevation = 60;
        p->SegmentInt = frames;
        frames += 15;
        p->SegmentParams[0] = 90 * kRadiansPerDegreeF;  // looking along +x
    }
    path->FirstPoint->Next->ControlB[kAxisY] = 60;  // a curved last leg

    for (PlanObject* obj : {rectangle, roof, polyline, path}) {
        DrawPlanObject(dc_, obj, nullptr, kDrawEveryObject, nullptr);
    }
    SavePicture("design_picture");

    EXPECT_EQ(PS_DASH, rectangle->LineStyle);  // drawing never changes the design
    EXPECT_GT(InkIn(60, 60, 180, 140), 300);   // the hatch inside the rectangle
    EXPECT_GT(InkIn(415, 95, 425, 105), 0);    // the ridge through the roof's middle
    size_t runs = 0;  // each pitch arrow writes its run beside it
    for (const StandInCall& label : CallsOf("DrawPlanLabelText")) {
        runs += label.text == "12" ? 1 : 0;
    }
    EXPECT_EQ(2u, runs);
    EXPECT_GT(InkIn(130, 215, 150, 235), 0);   // the polyline's corner
    EXPECT_GT(InkIn(580, 300, 610, 340), 0);   // the arrow beyond the path's end
}

} // namespace
