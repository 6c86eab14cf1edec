// A plan view in a real window on the display for the press, drag and hover tests: the design of
// the outline fixture seen at zoom 1 (a window pixel is a plan unit, the origin at the view's
// top-left), hit tests and mouse readings the test scripts, a recorder of the stand-in calls, and
// an undo ring on disk whose captions the test reads.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "outline_fixture.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/drafting/fillet_chamfer.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_handlers_pending.h"
#include "shell/shell_windows.h"

struct RecordedCall {
    std::string service;
    const void* subject;
    ToolHandlerCall handler;   // for the tool handlers' stand-ins
    float ends[4];             // a dimension's two ends (x, y each)
};

class PressTest : public OutlineTest {
public:
    void SetUp() override;
    void TearDown() override;

    // The hit test answers with `scriptedHit` (when its object is set) for every test whose kind
    // list admits the object, and misses otherwise; each call is counted.
    HitRecord scriptedHit = {};
    bool scriptedSelectedOnly = false;  // the scripted hit answers only tests of the selection
    int hitTestCalls = 0;

    // The drag readings RunToolDrag gets from now on, in order; after the last one the button is
    // up at `release`.
    void ScriptReadings(std::vector<POINT> held, POINT release);
    std::vector<POINT> readings;
    POINT releaseAt = {0, 0};

    // Every stand-in call since SetUp, in order; the calls of one service; their count.
    std::vector<RecordedCall> calls;
    std::vector<RecordedCall> CallsOf(const char* service) const;
    int CountOf(const char* service) const;

    // The caption of the newest undo step; empty when none was stored since SetUp.
    std::string LastUndoCaption() const;
    int UndoSteps() const;

    // Shift and Ctrl as the tools read them.
    void HoldKeys(bool shift, bool ctrl);

    // A press of `message` at the view's client point (x, y) through the plan's press routing.
    void Press(int x, int y, UINT message = WM_LBUTTONDOWN);

    // Writes the feedback image the view shows as a BMP into the folder named by
    // DOMIVO_PLAN_PICTURES, when it is set, so a person can look at it.
    void SaveFeedbackPicture(const char* name) const;
    // The same of what the view itself shows now.
    void SaveViewPicture(const char* name) const;

    // A closed detail rectangle (kind 29, subkind 1) with the corners given, solid filled.
    PlanObject* DetailRectangle(float left, float top, float right, float bottom);
    // The scripted hit: inside the object's body, on a point, on a segment.
    void HitBody(PlanObject* obj);
    void HitPoint(PlanObject* obj, PathPoint* point);
    void HitSegment(PlanObject* obj, PathPoint* a, PathPoint* b);

    // A tool pane holding the Select tool's button, and a button of `tool` made the current one,
    // so a handler that gives the Select tool back can. Their records go at TearDown.
    void AddToolButtons(int16_t tool);
    HWND selectButton_ = nullptr;
    HWND toolButton_ = nullptr;

    static constexpr int kViewWidth = 480;
    static constexpr int kViewHeight = 360;
    HWND host_ = nullptr;
    HWND view_ = nullptr;

private:
    HWND ToolButtonWindow(HWND parent, int16_t tool);
    void SavePictureOf(HDC source, const char* name) const;
    std::vector<HWND> buttons_;
    std::string dataFolder_;
    ShellWindows savedWindows_ = {};
};
