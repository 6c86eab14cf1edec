// Rows of the plan's mouse work on a design of 10,000 objects in a 1600 by 1200 view: one frame of
// a selection drag with 100 objects selected (the feedback buffer restored with the highlights,
// the moved outlines drawn, the buffer shown), and one hover step (the cursor snapped, the floors
// hit-tested, the glow drawn); a frame of a dimension tool's offset step and of a multigon drag;
// frames of the Select, Rotate and Resize tools through their own handlers, and the marquee's frame
// and its release over about 1,000 objects; a wall's segment moved among 500 walls, frame and release;
// a frame of the deck wall trace among 500 walls and of the curved stair's preview.
#include <windows.h>

#include <cstdint>
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/point_drag_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/snapping/auto_snap.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/building/curved_stair_tool.h"
#include "plan/tools/building/deck_tools.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/marquee_tool.h"
#include "plan/tools/rotate_resize_tools.h"
#include "plan/tools/select_objects_tool.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;
constexpr int kObjectCount = 10000;
constexpr int kSelectedCount = 100;
constexpr int kWallCount = 500;
constexpr float kWallCell = 64.0f;

// 10,000 small closed outlines spread over the view, every hundredth one selected, in a view of
// its own with the painted plan in the back buffer.
class PressBenchDesign {
public:
    // `walls`: instead of the outlines, 500 open walls of two points in a grid of 25 by 20 cells of
    // 64 units, each 48 long and 4 thick, none selected.
    explicit PressBenchDesign(bool walls = false)
        : savedView_(g_ViewProjection), savedPlanView_(g_Windows.planViewWindow) {
        g_App.currentDocument = &doc_;
        doc_.settings = CreateDesignSettings();
        doc_.settings->PlanZoom = 1.0f;
        doc_.settings->SnapToGrid = 1;
        doc_.settings->VisiblePlans = 0x3FF;
        doc_.firstLayer = doc_.activeLayer = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        ViewProjection& v = g_ViewProjection;
        v = InitialViewProjection();
        v.EyeX = v.EyeY = 0;
        SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
        uint32_t seed = 4242;
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return (int)((seed >> 8) % (uint32_t)range);
        };
        static const int16_t kKinds[] = {ObjectKind::Polygon, ObjectKind::Floor, ObjectKind::Pathway,
                                         ObjectKind::DetailObject};
        for (int i = 0; walls && i < kWallCount; ++i) {
            PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 4.0f,
                                                kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                                doc_.firstLayer, nullptr);
            const float x = (float)(i % 25) * kWallCell + 20.0f, y = (float)(i / 25) * kWallCell + 20.0f;
            for (float along : {0.0f, kWallCell * 0.75f}) {
                PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x + along, 0, y, nullptr, nullptr, wall);
                p->SegmentParams[0] = 96.0f;
                AppendPathPoint(p, wall);
            }
            AddObjectToLayer(wall, doc_.firstLayer);
            RegenerateWall(wall);
        }
        for (int i = 0; !walls && i < kObjectCount; ++i) {
            const float cx = (float)next(kWidth), cy = (float)next(kHeight), r = 6.0f + (float)next(30);
            PlanObject* obj = CreatePlanObject(kKinds[i % 4], 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                               0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            const float corners[4][2] = {{cx + r, cy + r}, {cx + r, cy - r}, {cx - r, cy - r}, {cx - r, cy + r}};
            for (const auto& c : corners) {
                AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, obj), obj);
            }
            obj->Subkind = 1;
            obj->PlanBits = 2;
            UpdateObjectBoundsAll(obj);
            AddObjectToLayer(obj, doc_.firstLayer);
            if (i % (kObjectCount / kSelectedCount) == 0) {
                SetObjectSelected(obj, kSelectObjects, 0);
            }
        }
        WNDCLASSA viewClass = {};
        viewClass.style = CS_OWNDC;
        viewClass.lpfnWndProc = DefWindowProcA;
        viewClass.hInstance = GetModuleHandleA(nullptr);
        viewClass.lpszClassName = "PlanPressBenchView";
        RegisterClassA(&viewClass);
        view_ = CreateWindowExA(0, "PlanPressBenchView", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        g_Windows.planViewWindow = view_;
        CreatePlanBackBuffer();
        CreatePresentationBuffer();
        if (g_App.planBackBufferDC) {
            PatBlt(g_App.planBackBufferDC, 0, 0, kWidth, kHeight, WHITENESS);
            for (PlanObject* obj = doc_.firstLayer->FirstObject; obj; obj = obj->Next) {
                DrawPlanObject(g_App.planBackBufferDC, obj, nullptr, kDrawEveryObject, nullptr);
            }
        }
    }
    ~PressBenchDesign() {
        FreePresentationBuffer();
        FreePlanBackBuffer();
        g_Windows.planViewWindow = savedPlanView_;
        if (view_) {
            DestroyWindow(view_);
        }
        g_ViewProjection = savedView_;
        FreeLayer(doc_.firstLayer);
        FreeRecord(doc_.settings);
        g_App.currentDocument = nullptr;
    }
    PressBenchDesign(const PressBenchDesign&) = delete;
    PressBenchDesign& operator=(const PressBenchDesign&) = delete;

    HWND View() const { return view_; }
    Document& Design() { return doc_; }

private:
    Document doc_ = {};
    ViewProjection savedView_;
    HWND savedPlanView_;
    HWND view_ = nullptr;
};

void DragFrameRow(BenchRun& run) {
    PressBenchDesign design;
    HWND view = design.View();
    if (!view || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    RECT clip = {0, 0, kWidth, kHeight};
    DragRecord drag = {};
    float offset = 0.0f;
    run.Time([&] {
        // One sample of a move: the clean plan with the selection's highlights, the selected
        // outlines at the dragged place, the frame shown.
        offset = offset > 200.0f ? 0.0f : offset + 7.0f;
        drag.dragCurrent[0] = offset;
        drag.dragCurrent[2] = offset / 2.0f;
        RestoreFeedbackBuffer();
        HDC dc = GetPlanDC(view);
        for (PlanObject* obj = design.Design().firstLayer->FirstObject; obj; obj = obj->Next) {
            if (IsObjectSelected(obj)) {
                DrawPlanObject(dc, obj, &clip, kDrawSelectedOnly | kDragMove, &drag);
            }
        }
        ReleasePlanDC(view, dc);
        FlushPlanBackBuffer();
        GdiFlush();
    });
    run.Note("10,000 objects, 100 selected, 1600x1200 (target 16 ms)");
}
BENCH_ROW("plan: drag frame with 100 selected", DragFrameRow);

void HoverStepRow(BenchRun& run) {
    PressBenchDesign design;
    HWND view = design.View();
    if (!view) {
        run.Fail("no view");
        return;
    }
    g_App.currentToolId = kSelectObjectsTool;
    int step = 0;
    run.Time([&] {
        // A new point each step, so that nothing is skipped as unchanged.
        step = (step + 37) % (kWidth * kHeight / 4096);
        const int x = 20 + (step * 61) % (kWidth - 40), y = 20 + (step * 29) % (kHeight - 40);
        DrawPlanHoverFeedback(view, MAKELPARAM(x, y));
        GdiFlush();
    });
    ClearPlanHover();
    g_App.currentToolId = kNoTool;
    run.Note("snap, hit tests, glow over 10,000 objects at 1600x1200 (target 10 ms)");
}
BENCH_ROW("plan: hover step", HoverStepRow);

void ModalStepFrameRow(BenchRun& run) {
    PressBenchDesign design;
    HWND view = design.View();
    if (!view || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    g_App.currentToolId = kLengthDimensionTool;
    int step = 0;
    run.Time([&] {
        // One frame of a length dimension's offset step: the clean plan back, the cursor snapped,
        // the dimension at the cursor's offset, the snap mark, the frame shown.
        step = (step + 13) % 400;
        const int x = 300 + step, y = 200 + step / 2;
        RestoreFeedbackBuffer();
        float p[3] = {};
        SnapCursorToPlan(x, y, &p[0], &p[1], &p[2], 1, nullptr, 1);
        HDC dc = GetPlanDC(view);
        const float a[2] = {200.0f, 600.0f}, b[2] = {1400.0f, 640.0f};
        DrawDimensionLine(dc, a, b, a, b, 1, p[2] > 600.0f ? p[2] - 600.0f : 600.0f - p[2], 1, 0, 0.0f, 0, nullptr,
                          0, 1);
        ReleasePlanDC(view, dc);
        if (g_SnapHit.hit) {
            DrawSnapIndicator(&g_SnapHit);
        }
        FlushPlanBackBuffer();
        GdiFlush();
    });
    g_App.currentToolId = kNoTool;
    run.Note("10,000 objects at 1600x1200 (target 10 ms)");
}
BENCH_ROW("tools: dimension step frame", ModalStepFrameRow);

void MultigonDragFrameRow(BenchRun& run) {
    PressBenchDesign design;
    HWND view = design.View();
    if (!view || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    g_App.currentToolId = kMultigonTool;
    design.Design().settings->MultigonSides = 100;
    g_ToolTrack = ToolTrack{};
    g_ToolTrack.startPoint[0] = 800.0f;
    g_ToolTrack.startPoint[2] = 600.0f;
    int step = 0;
    run.Time([&] {
        // One drag sample of a 100-sided multigon: the clean plan back, the polygon and its two
        // live dimensions, the frame shown.
        step = (step + 7) % 300;
        RestoreFeedbackBuffer();
        MultigonTool(0, 0, 900.0f + (float)step, 0.0f, 650.0f + (float)step / 3.0f, kToolDrag);
        FlushPlanBackBuffer();
        GdiFlush();
    });
    g_App.currentToolId = kNoTool;
    run.Note("100 sides over 10,000 objects at 1600x1200 (target 5 ms)");
}
BENCH_ROW("tools: multigon drag frame", MultigonDragFrameRow);

// The stages of a tool frame over the 10,000 objects with 100 selected, each timed alone, with a
// rubber band across the view as the feedback: the presentation buffer restored after a frame (the
// band's areas copied back), and a frame shown (the areas that differ from the kept plan found and
// copied to the window).
void DrawRubberBand(HWND view, int step) {
    HDC dc = GetPlanDC(view);
    MoveToEx(dc, 100 + step, 100, nullptr);
    LineTo(dc, 1500 - step, 100);
    LineTo(dc, 1500 - step, 1100);
    LineTo(dc, 100 + step, 1100);
    LineTo(dc, 100 + step, 100);
    ReleasePlanDC(view, dc);
}

void FeedbackRestoreStageRow(BenchRun& run) {
    PressBenchDesign design;
    if (!design.View() || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    int step = 0;
    run.Time(
        [&] {
            RestoreFeedbackBuffer();
            step = (step + 7) % 200;
            DrawRubberBand(design.View(), step);
            FlushPlanBackBuffer();
            GdiFlush();
        },
        [&] {
            RestoreFeedbackBuffer();
            GdiFlush();
        });
    run.Note("stage of a tool frame: the clean plan and its highlights back, 1600x1200");
}
BENCH_ROW("tools: frame stage, restore", FeedbackRestoreStageRow);

void FeedbackPresentStageRow(BenchRun& run) {
    PressBenchDesign design;
    if (!design.View() || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    int step = 0;
    run.Time(
        [&] {
            RestoreFeedbackBuffer();
            step = (step + 7) % 200;
            DrawRubberBand(design.View(), step);
            GdiFlush();
        },
        [&] {
            FlushPlanBackBuffer();
            GdiFlush();
        });
    run.Note("stage of a tool frame: the frame shown in the window, 1600x1200");
}
BENCH_ROW("tools: frame stage, present", FeedbackPresentStageRow);

void SnapStageRow(BenchRun& run) {
    PressBenchDesign design;
    g_App.currentToolId = kLengthDimensionTool;
    int step = 0;
    run.Time([&] {
        step = (step + 13) % 400;
        float p[3] = {};
        SnapCursorToPlan(300 + step, 200 + step / 2, &p[0], &p[1], &p[2], 1, nullptr, 1);
    });
    g_App.currentToolId = kNoTool;
    run.Note("stage of the dimension step frame: the cursor snapped among 10,000 objects");
}
BENCH_ROW("tools: frame stage, snap", SnapStageRow);

// The first selected object of the design and the middle of its extent, where a press lands.
PlanObject* FirstSelected(Document& doc, float* middle) {
    for (PlanObject* obj = doc.firstLayer->FirstObject; obj; obj = obj->Next) {
        if (IsObjectSelected(obj) && obj->FirstPoint && obj->FirstPoint->Next && obj->FirstPoint->Next->Next) {
            const PathPoint* a = obj->FirstPoint;
            const PathPoint* c = a->Next->Next;
            middle[0] = (a->X + c->X) / 2.0f;
            middle[1] = 0.0f;
            middle[2] = (a->Y + c->Y) / 2.0f;
            return obj;
        }
    }
    return nullptr;
}

// A press of a selecting tool on the selected object at `middle`, as the press routing leaves it.
void PressOn(PlanObject* obj, const float* middle, int16_t tool) {
    g_App.currentToolId = tool;
    g_PressHit = HitRecord{};
    g_PressHit.hit = 1;
    g_PressHit.bodyHit = 1;
    g_PressHit.object = obj;
    for (int axis = 0; axis < 3; ++axis) {
        g_ToolTrack.pressPoint[axis] = g_ToolTrack.startPoint[axis] = g_ToolTrack.currentPoint[axis] =
            middle[axis];
    }
}

// One drag frame of a selecting tool through its own handler, the cursor moving a little each run.
void ToolFrameRow(BenchRun& run, int16_t tool, uint8_t xorFrames, const char* note) {
    PressBenchDesign design;
    float middle[3];
    PlanObject* pressed = FirstSelected(design.Design(), middle);
    if (!design.View() || !g_PlanView.presentationDC || !pressed) {
        run.Fail("no view, feedback buffer or selection");
        return;
    }
    g_PlanView.xorDragFeedback = xorFrames;
    PressOn(pressed, middle, tool);
    auto phase = [tool](float x, float y, int16_t p) {
        if (tool == kSelectObjectsTool) {
            SelectObjectsTool(x, 0.0f, y, p);
        } else if (tool == kRotateTool) {
            RotateTool(x, 0.0f, y, p);
        } else {
            g_ToolTrack.currentPoint[2] = y;
            ResizeTool(x, 0.0f, p);
        }
    };
    phase(middle[0], middle[2], 1);
    float step = 0.0f;
    run.Time([&] {
        step = step > 200.0f ? 7.0f : step + 7.0f;
        phase(middle[0] + step, middle[2] + step / 2.0f, 2);
        GdiFlush();
    });
    g_PlanView.xorDragFeedback = 0;
    g_App.dragRedrawActive = 0;
    g_App.currentToolId = kNoTool;
    run.Note(note);
}

void SelectToolFrameRow(BenchRun& run) {
    ToolFrameRow(run, kSelectObjectsTool, 0, "Select tool's handler, 100 of 10,000 selected, plan copy (target 16 ms)");
}
BENCH_ROW("tools: select drag frame, plan copy", SelectToolFrameRow);

void SelectToolXorFrameRow(BenchRun& run) {
    ToolFrameRow(run, kSelectObjectsTool, 1, "Select tool's handler, 100 of 10,000 selected, XOR (target 16 ms)");
}
BENCH_ROW("tools: select drag frame, XOR", SelectToolXorFrameRow);

void RotateFrameRow(BenchRun& run) {
    ToolFrameRow(run, kRotateTool, 0, "Rotate tool's handler, 100 of 10,000 selected (target 16 ms)");
}
BENCH_ROW("tools: rotate frame", RotateFrameRow);

void ResizeFrameRow(BenchRun& run) {
    ToolFrameRow(run, kResizeTool, 0, "Resize tool's handler, 100 of 10,000 selected (target 16 ms)");
}
BENCH_ROW("tools: resize frame", ResizeFrameRow);

// The marquee from the view's top-left corner over a tenth of the view: about 1,000 objects.
constexpr float kMarqueeRight = 506.0f;
constexpr float kMarqueeBottom = 380.0f;

void MarqueeFrameRow(BenchRun& run) {
    PressBenchDesign design;
    if (!design.View() || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    g_PressHit = HitRecord{};
    g_ToolTrack.pressPoint[0] = g_ToolTrack.pressPoint[1] = g_ToolTrack.pressPoint[2] = 0.0f;
    MarqueeSelectTool(0.0f, 0.0f, 0.0f, 0, 0, kToolPress);
    float step = 0.0f;
    run.Time([&] {
        step = step > 200.0f ? 7.0f : step + 7.0f;
        MarqueeSelectTool(300.0f + step, 0.0f, 200.0f + step, 0, 0, kToolDrag);
        GdiFlush();
    });
    run.Note("translucent rectangle over the plan of 10,000 objects, 1600x1200 (target 8 ms)");
}
BENCH_ROW("tools: marquee frame", MarqueeFrameRow);

void MarqueeReleaseRow(BenchRun& run) {
    PressBenchDesign design;
    Document& doc = design.Design();
    g_PressHit = HitRecord{};
    g_ToolTrack.pressPoint[0] = g_ToolTrack.pressPoint[1] = g_ToolTrack.pressPoint[2] = 0.0f;
    int taken = 0;
    run.Time([&] { SetSelectionOnFloors(doc.firstLayer, kDeselectObjects, 0); },
             [&] { MarqueeSelectTool(kMarqueeRight, 0.0f, kMarqueeBottom, 0, 0, kToolRelease); });
    for (PlanObject* obj = doc.firstLayer->FirstObject; obj; obj = obj->Next) {
        taken += IsObjectSelected(obj) ? 1 : 0;
    }
    run.Note("release selecting " + std::to_string(taken) + " of 10,000 objects (target 20 ms)");
}
BENCH_ROW("tools: marquee release", MarqueeReleaseRow);

// A press on the middle of a wall's segment among 500 walls, nothing selected: the Select tool
// reshapes that wall. The snapping's moved segment ends are set as it sets them on each move.
PlanObject* PressOnWallSegment(Document& doc, int index) {
    PlanObject* wall = doc.firstLayer->FirstObject;
    for (int i = 0; wall && i < index; ++i) {
        wall = wall->Next;
    }
    if (!wall || !wall->FirstPoint || !wall->FirstPoint->Next) {
        return nullptr;
    }
    SetSelectionOnFloors(doc.firstLayer, kDeselectObjects, 0);
    g_App.currentToolId = kSelectObjectsTool;
    const PathPoint* a = wall->FirstPoint;
    const PathPoint* b = a->Next;
    g_PressHit = HitRecord{};
    g_PressHit.hit = 1;
    g_PressHit.onSegment = 1;
    g_PressHit.object = wall;
    g_PressHit.point = wall->FirstPoint;
    g_PressHit.nextPoint = wall->FirstPoint->Next;
    const float middle[3] = {(a->X + b->X) / 2.0f, 0.0f, a->Y};
    for (int axis = 0; axis < 3; ++axis) {
        g_ToolTrack.pressPoint[axis] = g_ToolTrack.startPoint[axis] = g_ToolTrack.currentPoint[axis] =
            middle[axis];
    }
    g_ToolTrack.pressWindowPoint[0] = g_ToolTrack.pressWindowPoint[1] = 0;
    return wall;
}

// The segment of the pressed wall moved `across` units down the plan, as the snapping delivers it.
void MoveSegmentEnds(const PlanObject* wall, float across) {
    const PathPoint* a = wall->FirstPoint;
    const PathPoint* b = a->Next;
    const float ends[4] = {a->X, a->Y + across, b->X, b->Y + across};
    for (int i = 0; i < 4; ++i) {
        g_CursorSnap.segmentEnds[i] = ends[i];
    }
}

void ReshapeFrameRow(BenchRun& run) {
    PressBenchDesign design(true);
    if (!design.View() || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    PlanObject* wall = PressOnWallSegment(design.Design(), 262);
    if (!wall) {
        run.Fail("no wall");
        return;
    }
    const float* press = g_ToolTrack.pressPoint;
    SelectObjectsTool(press[0], 0.0f, press[2], kToolPress);
    float step = 0.0f;
    run.Time([&] {
        step = step > 20.0f ? 1.0f : step + 1.0f;
        MoveSegmentEnds(wall, step);
        SelectObjectsTool(press[0], 0.0f, press[2] + step, kToolDrag);
        GdiFlush();
    });
    g_App.dragRedrawActive = 0;
    g_App.currentToolId = kNoTool;
    g_SelectDrag = SelectDragState{};
    run.Note("Select tool's handler moving a wall's segment among 500 walls (target 5 ms)");
}
BENCH_ROW("tools: reshape frame", ReshapeFrameRow);

void ReshapeReleaseRow(BenchRun& run) {
    PressBenchDesign design(true);
    Document& doc = design.Design();
    if (!design.View()) {
        run.Fail("no view");
        return;
    }
    float across = 0.0f;
    PlanObject* wall = nullptr;
    run.Time(
        [&] {
            // Untimed: the press and one move; the segment goes down and back by turns.
            wall = PressOnWallSegment(doc, 262);
            const float* press = g_ToolTrack.pressPoint;
            SelectObjectsTool(press[0], 0.0f, press[2], kToolPress);
            across = across > 0.0f ? -6.0f : 6.0f;
            MoveSegmentEnds(wall, across);
            g_ToolTrack.releaseWindowPoint[0] = 0;
            g_ToolTrack.releaseWindowPoint[1] = 6;
        },
        [&] {
            const float* press = g_ToolTrack.pressPoint;
            SelectObjectsTool(press[0], 0.0f, press[2] + across, kToolRelease);
        });
    g_App.currentToolId = kNoTool;
    g_SelectDrag = SelectDragState{};
    run.Note("release of a moved wall segment among 500 walls, with the rooms and roofs of the next row (target 15 ms without)");
}
BENCH_ROW("tools: reshape release, rooms aside", ReshapeReleaseRow);

void ReshapeRoomsRow(BenchRun& run) {
    PressBenchDesign design(true);
    Layer* floor = design.Design().firstLayer;
    RebuildRooms(floor);
    run.Time([&] {
        RebuildRooms(floor);
        BuildRoomRoofsAllFloors();
    });
    run.Note("rooms and roofs the reshape release rebuilds: subtract from the release for the figure rooms aside");
}
BENCH_ROW("tools: reshape release's rooms", ReshapeRoomsRow);

void DeckWallTraceFrameRow(BenchRun& run) {
    PressBenchDesign design(true);
    HWND view = design.View();
    PlanObject* wall = design.Design().firstLayer->FirstObject;
    if (!view || !g_PlanView.presentationDC || !wall) {
        run.Fail("no view, feedback buffer or wall");
        return;
    }
    g_App.currentToolId = kDeckWallTraceTool;
    g_ToolTrack = ToolTrack{};
    const PathPoint* a = wall->FirstPoint;
    g_ToolTrack.pressPoint[0] = a->X + 20.0f;
    g_ToolTrack.pressPoint[2] = a->Y;
    g_PressHit = HitRecord{};
    g_PressHit.hit = g_PressHit.onSegment = 1;
    g_PressHit.object = wall;
    g_PressHit.point = wall->FirstPoint;
    g_PressHit.nextPoint = wall->FirstPoint->Next;
    DeckWallTraceTool(0, 0, g_ToolTrack.pressPoint[0], 0.0f, g_ToolTrack.pressPoint[2], kToolPress);
    int step = 0;
    run.Time([&] {
        // One drag sample: the clean plan back, the deck's rectangle, its two live dimensions and
        // its arrow, the frame shown.
        step = (step + 7) % 300;
        RestoreFeedbackBuffer();
        DeckWallTraceTool(0, 0, a->X + 60.0f + (float)step, 0.0f, a->Y + 40.0f + (float)step / 2.0f, kToolDrag);
        FlushPlanBackBuffer();
        GdiFlush();
    });
    g_PressHit = HitRecord{};
    g_App.currentToolId = kNoTool;
    run.Note("deck wall trace drag frame among 500 walls at 1600x1200 (target 5 ms)");
}
BENCH_ROW("tools: deck wall trace frame, 500 walls", DeckWallTraceFrameRow);

void CurvedStairPreviewFrameRow(BenchRun& run) {
    PressBenchDesign design;
    HWND view = design.View();
    if (!view || !g_PlanView.presentationDC) {
        run.Fail("no view or feedback buffer");
        return;
    }
    g_App.currentToolId = kCurvedStairwayTool;
    Document& doc = design.Design();
    DesignSettings* s = doc.settings;
    s->StairWidth = 36, s->StairStepHeight = 7, s->StairStepDepth = 10, s->StairHandrailHeight = 36;
    s->StairHeight = 96, s->StairLeftHandrail = s->StairRightHandrail = 1;
    const float press[2] = {600.0f, 400.0f};
    int step = 0;
    run.Time([&] {
        // One frame of the stair following the cursor: rebuilt whole, drawn over the clean plan.
        step = (step + 7) % 200;
        const float point[2] = {900.0f + (float)step, 700.0f + (float)step / 2.0f};
        DrawCurvedStairPreview(press, point, 0.0f, doc.activeLayer);
        GdiFlush();
    });
    g_App.currentToolId = kNoTool;
    run.Note("a 96-inch curved stair over 10,000 objects at 1600x1200 (target 16 ms)");
}
BENCH_ROW("tools: curved stair preview frame", CurvedStairPreviewFrameRow);

} // namespace
