// The plan canvas with rooms: walls made point by point on the first floor, regenerated and keyed
// as the wall tools leave them, doors and windows hung on their segments, the floor's rooms
// detected, and a plan view window (hidden) for the texts to be measured in. The Floor plan is
// current, with automatic dimensions and callouts on. At zoom 1 a plan unit is a pixel and an
// inch two plan units.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "plan_canvas.h"

struct OpeningRecord;
struct RoomSet;

using PlanXZ = std::pair<float, float>;

class RoomPlanTest : public PlanCanvasTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A regenerated wall through the points on the first floor, `thickness` inches thick.
    PlanObject* Wall(bool closed, std::initializer_list<PlanXZ> points, float thickness = 4.0f);
    // A door (kind 16) or window (kind 17) on the wall's segment from point `segment`, its centre
    // `offset` plan units along it; width and height in inches.
    PlanObject* Opening(PlanObject* wall, int16_t kind, int segment, float offset, float widthInches,
                        float heightInches, int16_t style = 0);

    // Detects the first floor's rooms (labels built) and returns its set.
    RoomSet* Detect();

    // A line record of the export, its two ends.
    struct ExportLine {
        float x1, y1, x2, y2;
    };
    // Runs `draw` during a DXF export and returns the line records and the text calls it wrote.
    template <typename Draw> void Export(Draw draw) {
        calls_.clear();
        g_App.dxfExportActive = 1;
        draw();
        g_App.dxfExportActive = 0;
    }
    std::vector<ExportLine> ExportLines() const;
    std::vector<StandInCall> ExportTexts() const { return CallsOf("WriteExportText"); }

    HWND planView_ = nullptr;
};
