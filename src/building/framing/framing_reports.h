// Framing counted instead of built. The framing generators lay out joists, decking, roof members
// and wall members the same way for both uses: the main program builds each member as a solid,
// while the cost estimator installs a report sink and receives every member as its two end points,
// each batch of members closed by the sink's board estimate.
#pragma once

struct Layer;
struct PathPoint;
struct PlanObject;

// The calls a generator makes while a sink is installed. End points are (x, height, y) in display
// units. A batch end turns the running total it concerns into boards.
struct FramingReportSink {
    // One member each: floor and deck joists and rim joists; decking boards; rafters, ridge and
    // hip boards, jack rafters and fascia; wall members, `scrap` set for plates, headers,
    // trimmers, window support studs and the like (false for the main studs). The stud report
    // that skips the wall test serves members whose owner is not a wall.
    void (*addJoistRunLength)(const float* start, const float* end, PlanObject* obj);
    void (*addDeckBoardRunLength)(const float* start, const float* end, PlanObject* deck);
    void (*addRafterRunLength)(const float* start, const float* end, PlanObject* roof);
    void (*addRoofBoardRunLength)(const float* start, const float* end, PlanObject* roof);
    void (*addWallStudRunLength)(const float* start, const float* end, PlanObject* wall, PathPoint* segment,
                                 bool scrap);
    void (*addStudRunLength)(const float* start, const float* end, PlanObject* wall, PathPoint* segment,
                             bool scrap);
    // Batch ends: the joists (rim false) or rim joists (rim true) of a floor, cut-out, floor-joist
    // object or deck; of an automatic floor, `depth` the room's floor depth in inches; a deck's
    // flooring; a wall segment's scrap (gable false) or the studs of its gable top (gable true).
    void (*estimateFloorJoists)(PlanObject* obj, bool rim);
    void (*estimateAutoFloorJoists)(PlanObject* obj, bool rim, float depth);
    void (*estimateDeckFlooring)(PlanObject* deck);
    void (*estimateGableStuds)(PlanObject* wall, PathPoint* segment, bool gable);
};

// The running totals of the current batch, display units: joists, rim joists, decking or roof
// members; and the scrap members of the current wall segment, or the studs of a gable top. The
// generators reset them before each batch, the reports grow them, the batch ends convert them.
extern float BoardRunLength;
extern float StudRunLength;

// Installs the sink the generators report to (null: members are built as solids). The sink is
// lent and must outlive its installation.
void SetFramingReportSink(const FramingReportSink* sink);
const FramingReportSink* CurrentFramingReportSink();
