// Framing boards. The estimate runs the framing generators with a report sink installed: each
// member they lay out adds its length to a running total (building/framing/framing_reports.h), and the
// board estimates turn a total into boards of the purchase length set in the estimate options.
// Main wall studs are counted one by one by their exact length; roof trusses, support beams and
// support columns per object.
#pragma once

struct PathPoint;
struct PlanObject;
struct FramingReportSink;

// The sink that routes the generators' reports into the estimate. The estimate run installs it
// around its calculators.
const FramingReportSink* EstimateFramingReportSink();

// Member reports: (x, height, y) end points in display units. Each does nothing without a current
// design with settings or with a missing argument.
void AddJoistRunLength(const float* start, const float* end, PlanObject* obj);
void AddDeckBoardRunLength(const float* start, const float* end, PlanObject* deck);
// The rafter reports give a roof whose rafter size is 0 the size 10 first.
void AddRafterRunLength(const float* start, const float* end, PlanObject* roof);
void AddRoofBoardRunLength(const float* start, const float* end, PlanObject* roof);
// A scrap member adds to the stud total; a main stud longer than one display unit is counted at
// once (on walls only, for the first of the two).
void AddWallStudRunLength(const float* start, const float* end, PlanObject* wall, PathPoint* segment, bool scrap);
void AddStudRunLength(const float* start, const float* end, PlanObject* wall, PathPoint* segment, bool scrap);

// Board estimates. Each adds nothing for a running total of 0 or less, and replaces the total it
// converted by the number of boards.
void EstimateFloorJoists(PlanObject* obj, bool rim);
void EstimateAutoFloorJoists(PlanObject* obj, bool rim, float depthInches);
void EstimateDeckFlooring(PlanObject* deck);
void EstimateGableStuds(PlanObject* wall, PathPoint* segment, bool gable);
// One main stud of `length` display units.
void EstimateWallStuds(PlanObject* wall, PathPoint* segment, float length);

// Runs the roof's framing and adds its rafters (rafter-framed roofs) or its common trusses.
void EstimateRoofRafters(PlanObject* roof);
// The second half of it: the members the roof's framing reported into the board total become
// rafter boards, or (without the rafter flag) the roof's trusses are counted; nothing for an empty
// total.
void EstimateRoofFramingBoards(PlanObject* roof);

// One line per support column or beam; other kinds add nothing.
void EstimateSupportColumns(PlanObject* column);
void EstimateSupportBeams(PlanObject* beam);

// Boards of `totalDisplayUnits` of members bought in `boardLength`-inch lengths, with `roundUp`
// added before the fraction is dropped (0.95 for joists, decking and rafters; 0.99 for stud scrap
// and gable studs). A board length of 0 or less counts as 96 inches.
float CountFramingBoards(float totalDisplayUnits, float boardLength, float roundUp);
