// Framing board lines: joists, rim joists, decking, rafters and trusses, wall studs and scrap,
// gable studs, support columns and beams.
#include "estimator/framing_estimates.h"

#include <cmath>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"

namespace {

// Tool codes of the lines that the plan tools of these numbers do not make (the estimate keeps
// its own codes for floors, automatic floors and framing); the others are the tools' ids.
constexpr int32_t kAutoFloorCode = 7051;
constexpr int32_t kFloorCode = 7059;
constexpr int32_t kFloorCutoutCode = 7060;
constexpr int32_t kFramingBeamCode = 7800;
constexpr int32_t kFloorJoistsCode = 7801;
constexpr int32_t kFramingColumnCode = 7802;

// A rafter-framed roof whose rafter size was never set is framed with 2x10s.
constexpr float kDefaultRafterSize = 10.0f;
// Trusses are laid at least this far apart (inches), as the framing lays them.
constexpr float kLeastTrussSpacing = 6.0f;
// Added to the board quotient before the fraction is dropped, so nearly every started board counts
// as a whole one. With 0.95, 10.42 boards become 11, but 10.04 give 10.99 and stay 10.
constexpr float kJoistRoundUp = 0.95f;
// Stricter than the joist value: 10.04 boards give 11.03 and count as 11.
constexpr float kStudRoundUp = 0.99f;

const char kJoistDescription[] =
    "Total number of boards of specified length. It was calculated by using the total board length of the "
    "joists divided by the board length specified in the estimation options for joists under the options menu.";
const char kDeckFlooringDescription[] =
    "Total number of boards of specified length. It was calculated by using the total board length to "
    "construct the deck flooring divided by the board length specified in the estimation options for deck "
    "flooring under the options menu.";
const char kRafterDescription[] =
    "Total number of boards of specified length. It was calculated by using the total board length to frame "
    "the roof divided by the board length specified in the estimation options for roof rafters under the "
    "options menu. Includes Ridge boards, Hip Rafters, Hip Jack Rafters, Common Rafters, and Fascia";
const char kStudDescription[] =
    "Wall Studs are main studs from top of base plate to bottom of top plate. Stud scrap includes top/base "
    "wall plate, window support studs, trimmers, etc.  Estimation for scrap studs is calculated by using the "
    "total board length to frame the scrap components of the wall divided by the board length specified in "
    "the estimation options for scrap under the options menu.";

// The result can be null; the functions that make estimate lines test it before they use it.
const DesignSettings* Settings() {
    return CurrentDesignSettings();
}

// Reads the settings without a null test, so callers must have checked them.
bool IsMetric(const DesignSettings* settings) {
    return settings->UnitSystem == kUnitSystemMetric;
}

// Each point is three floats. The distance includes the height, so a sloping board counts at its
// true length and not at its plan length.
float Distance(const float* a, const float* b) {
    return Distance3D(a[0], a[1], a[2], b[0], b[1], b[2]);
}

// " 2 X 10 - Length:96.00"" in imperial designs; " 5.08 X 25.40cm - Length:" and the board length in
// the design's format in metric ones.
void AddBoardSize(EstimateText* text, float depth, float boardLength, const DesignSettings* settings) {
    // The size becomes part of the line's text. Metric text converts the nominal 2 inches and the
    // depth to centimetres; imperial text shows the depth without decimals, so a depth of 9.6
    // reads as 10.
    if (IsMetric(settings)) {
        text->Add(" ").AddFormat("%0.2f", InchesToCentimetres(2.0f)).AddLocalized(" X ");
        text->AddFormat("%0.2f", InchesToCentimetres(depth)).AddLocalized("cm").AddLocalized(" - Length:");
        char length[kMeasureTextSize] = "";
        FormatLength(boardLength, length);
        text->Add(length);
    } else {
        text->AddLocalized(" 2 X ").AddFormat("%0.0f", depth).AddLocalized(" - Length:");
        text->AddFormat("%0.2f\"", boardLength);
    }
}

// Wood is tested first and wins when both bits are set. A null object has no bits and reads as
// unknown, which EstimateAutoFloorJoists relies on because it does not test its object.
void AddFramingMaterial(EstimateText* text, const PlanObject* obj) {
    const uint32_t flags = obj ? (uint32_t)obj->FramingFlags : 0;
    if (flags & FramingFlag::Wood) {
        text->AddLocalized(" (Wood)");
    } else if (flags & FramingFlag::Steel) {
        text->AddLocalized(" (Steel)");
    } else {
        text->AddLocalized(" (Unknown Material)");
    }
}

// Wall segments are wood or, without the wood bit, steel.
void AddSegmentMaterial(EstimateText* text, const PathPoint* segment) {
    // A null segment reads as steel.
    text->AddLocalized(segment && (segment->FramingFlags & FramingFlag::Wood) ? " (Wood)" : " (Steel)");
}

// Keeps a length of zero, a negative one or one that is not a number out of the division in
// CountFramingBoards. The line texts use the same function, so the length shown is the length
// counted with.
float BoardLengthOrDefault(float length) {
    return length > 0.0f ? length : kDefaultBoardLength;
}

// Adds a board line of the running total; returns false (nothing added) for an empty total.
bool MergeBoards(float* total, float boardLength, float roundUp, int16_t group, const EstimateText& text,
                 int32_t toolCode, const char* description) {
    // The total is a length in display units on entry and a number of boards on return. It is not
    // set back to zero here, so the next run has to start by clearing it, or the count would be
    // added to as if it were a length.
    if (*total <= 0.0f) {
        return false;
    }
    const float boards = CountFramingBoards(*total, boardLength, roundUp);
    *total = boards;
    if (EstimateItem* item = MergeEstimateItem(group, text.Get(), boards)) {
        item->toolCode = toolCode;
        SetEstimateDescription(item, description);
    }
    return true;
}

// A length in inches as a support text shows it: imperial by `imperialFormat`, metric in
// centimetres with two decimals.
void AddSupportMeasure(EstimateText* text, float inches, bool wholeInches, const DesignSettings* settings) {
    // Whole inches apply to imperial designs only: 9.5 inches then show as 9, the fraction dropped
    // and not rounded, while a metric design shows 24.13cm either way.
    if (IsMetric(settings)) {
        text->AddFormat("%0.2fcm", InchesToCentimetres(inches));
    } else if (wholeInches) {
        text->AddFormat("%ld\"", (long)TruncateQuantity(inches));
    } else {
        text->AddFormat("%0.2f\"", inches);
    }
}

// Takes the number given by RoofShapeCode. The cases must stay in step with RoofShapeWord and with
// the quantity formulas in EstimateTrusses, which switch on the same numbers.
int32_t RoofToolCode(int32_t shape) {
    switch (shape) {
    case 1:
        return kHipRoofTool;
    case 2:
        return kGableRoofTool;
    case 3:
        return kHipGableRoofTool;
    case 4:
        return kGableConnectorRoofTool;
    case 5:
        return kHipConnectorRoofTool;
    case 6:
        return kCrossConnectorRoofTool;
    default:
        return kFreehandRoofTool;
    }
}

// Each word ends in a space because "Roof Section " is added straight after it; the empty default
// lets an unlisted shape read as a plain roof section.
const char* RoofShapeWord(int32_t shape) {
    switch (shape) {
    case 1:
        return "Hip ";
    case 2:
        return "Gable ";
    case 3:
        return "Hip/Gable ";
    case 4:
        return "Gable Connector ";
    case 5:
        return "Hip Connector ";
    case 6:
        return "Cross Connector ";
    default:
        return "";
    }
}

// Inches to the length unit of the truss count: metres in metric designs, else feet.
float TrussUnits(float inches, const DesignSettings* settings) {
    return IsMetric(settings) ? InchesToMetres(inches) : InchesToFeet(inches);
}

// Takes the truss count from the roof's outline and not from the measured boards. The side from
// the first to the second point is the length along which trusses are spaced, and the distance
// from the first to the fourth point is the span, so an outline with fewer than four points gets
// no line.
void EstimateTrusses(PlanObject* roof, const DesignSettings* settings) {
    const PathPoint* p0 = roof->FirstPoint;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    const PathPoint* p3 = p2 ? p2->Next : nullptr;
    if (!p3) {
        return;
    }
    const float spanInches = DisplayUnitsToPlan(Distance2D(p0->X, p0->Y, p3->X, p3->Y), settings, false);
    const float span = TrussUnits(spanInches, settings);
    const float length =
        TrussUnits(DisplayUnitsToPlan(Distance2D(p0->X, p0->Y, p1->X, p1->Y), settings, false), settings);
    // Trusses closer than the least spacing are laid at it; a spacing of 0 would count no end.
    float spacingInches = FramingValueOf(roof, 3);
    // The negated test also replaces a spacing that is not a number.
    if (!(spacingInches >= kLeastTrussSpacing)) {
        spacingInches = kLeastTrussSpacing;
    }
    const float spacing = TrussUnits(spacingInches, settings);
    const uint32_t flags = (uint32_t)roof->FramingFlags;
    const char* material = (flags & FramingFlag::Wood) ? "Wood" : (flags & FramingFlag::Steel) ? "Steel"
                                                                                             : " (Unknown Material)";
    const int32_t shape = RoofShapeCode(roof);
    // An unlisted shape keeps this 1 and ends up at the minimum of two below.
    float quantity = 1.0f;
    switch (shape) {
    case 1:
        // A hip at both ends takes half a span off each. With a length of 40 feet, a span of 24
        // and a spacing of 2, (40 - 24) / 2 + 1.5 is 9.5, so 9 trusses. The 1.5 is one truss for
        // the starting end plus a half that rounds to the nearest whole.
        quantity = TruncateQuantity((length - span) / spacing + 1.5f);
        break;
    case 3:
    case 5:
        // One hip end takes off half a span: (40 - 12) / 2 + 1.5 is 15.5, so 15 trusses.
        quantity = TruncateQuantity((length - span / 2.0f) / spacing + 1.5f);
        break;
    case 2:
    case 4:
    case 6:
        // Without a hip the whole length is spaced: 40 / 2 + 1.5 is 21.5, so 21 trusses.
        quantity = TruncateQuantity(length / spacing + 1.5f);
        break;
    default:
        break;
    }
    // Also catches a hip roof whose span exceeds its length, where the formula can go below zero.
    if (quantity < 2.0f) {
        quantity = 2.0f;
    }
    EstimateText text;
    text.AddLocalized(RoofShapeWord(shape)).AddLocalized("Roof Section ").AddLocalized("Common Trusses-(");
    char spanText[kMeasureTextSize] = "";
    FormatLengthIfValid(spanInches, spanText, settings);
    text.Add(spanText).AddLocalized(" Span, ");
    // The text drops the pitch's fraction, so 4.5 shows as 4:12; the item's pitch field below
    // keeps the full value.
    text.AddLocalizedFormat("%ld:12 Pitch) ", (long)TruncateQuantity(RoofPitch(roof)));
    text.AddLocalized(" (").AddLocalized(material).AddLocalized(")");
    EstimateItem* item = AddEstimateItem(ScheduleCode::RoofTrusses, text.Get(), quantity);
    if (item) {
        item->variant = shape;
        item->pitch = RoofPitch(roof);
        item->toolCode = RoofToolCode(shape);
        SetEstimateDescription(item, "Estimate does not include Hip or Hip Girder Trusses.");
    }
}

// Filled by position, so the order must match the fields of FramingReportSink. Several entries
// share a signature, and swapping two of those would compile and quietly add lengths to the wrong
// total. The first six take one board each, the last four turn a running total into an estimate
// line.
const FramingReportSink kEstimateSink = {
    AddJoistRunLength,   AddDeckBoardRunLength, AddRafterRunLength,      AddRoofBoardRunLength,
    AddWallStudRunLength, AddStudRunLength,    EstimateFloorJoists,     EstimateAutoFloorJoists,
    EstimateDeckFlooring, EstimateGableStuds,
};

} // namespace

const FramingReportSink* EstimateFramingReportSink() {
    return &kEstimateSink;
}

// Converts the total to inches first, because board lengths are in inches. For example, 1000
// inches in 96 inch boards with 0.95 give 10.42 + 0.95 = 11.37, so 11 boards, while exactly 960
// inches give 10.95 and stay 10.
float CountFramingBoards(float totalDisplayUnits, float boardLength, float roundUp) {
    const DesignSettings* settings = Settings();
    const float inches = DisplayUnitsToPlan(totalDisplayUnits, settings, false);
    return TruncateQuantity(inches / BoardLengthOrDefault(boardLength) + roundUp);
}

// Adds to BoardRunLength in display units; the conversion to inches waits until the boards are
// counted. The object is only tested for null, as its kind matters first when the line is written.
void AddJoistRunLength(const float* start, const float* end, PlanObject* obj) {
    if (Settings() && start && end && obj) {
        BoardRunLength += Distance(start, end);
    }
}

void AddDeckBoardRunLength(const float* start, const float* end, PlanObject* deck) {
    // Deck boards share one total with joists and rafters, so the run of one kind must be turned
    // into its line before the next kind is measured.
    AddJoistRunLength(start, end, deck);
}

void AddRafterRunLength(const float* start, const float* end, PlanObject* roof) {
    if (!Settings() || !start || !end || !roof) {
        return;
    }
    // This changes the roof itself: the default size stays stored in it after the measuring.
    if (roof->Framing[0] == 0.0f) {
        roof->Framing[0] = kDefaultRafterSize;
    }
    BoardRunLength += Distance(start, end);
}

void AddRoofBoardRunLength(const float* start, const float* end, PlanObject* roof) {
    // Goes into the rafter total, so these boards are counted in the same line as the rafters.
    AddRafterRunLength(start, end, roof);
}

// Scrap pieces are summed in StudRunLength and become boards later, in EstimateGableStuds. A full
// stud is written to the estimate at once as one piece and never enters that total. Full studs no
// longer than 1 display unit are dropped, while scrap counts at any length.
void AddStudRunLength(const float* start, const float* end, PlanObject* wall, PathPoint* segment, bool scrap) {
    if (!Settings() || !start || !end || !wall || !segment) {
        return;
    }
    const float length = Distance(start, end);
    if (scrap) {
        StudRunLength += length;
    } else if (length > 1.0f) {
        EstimateWallStuds(wall, segment, length);
    }
}

void AddWallStudRunLength(const float* start, const float* end, PlanObject* wall, PathPoint* segment, bool scrap) {
    // Full studs are accepted from wall objects only; scrap passes for any kind. A null wall gets
    // past this test and is rejected in AddStudRunLength.
    if (!scrap && wall && wall->Kind != ObjectKind::Wall) {
        return;
    }
    AddStudRunLength(start, end, wall, segment, scrap);
}

// Turns the joist total into one line. The values set first are those of a deck, and the branches
// replace what differs for floors, floor joist objects and cutouts. With an empty total
// MergeBoards adds nothing.
void EstimateFloorJoists(PlanObject* obj, bool rim) {
    const DesignSettings* settings = Settings();
    if (!settings || !obj) {
        return;
    }
    const char* name = rim ? "Deck Rim Joists" : "Deck Joists";
    float depth = FramingValueOf(obj, 2);
    int16_t group = ScheduleCode::DeckFraming;
    int32_t toolCode = kDeckTool;
    if (obj->Kind == ObjectKind::Floor || obj->Kind == ObjectKind::FloorJoist) {
        name = rim ? "Floor Rim Joists" : "Floor Joists";
        group = ScheduleCode::Framing;
        toolCode = obj->Kind == ObjectKind::Floor ? kFloorCode : kFloorJoistsCode;
        // A floor takes its joist depth from its thickness; a floor joist object keeps the framing
        // value read above.
        if (obj->Kind == ObjectKind::Floor) {
            depth = FloorThickness(obj);
        }
    } else if (obj->Kind == ObjectKind::Cutout) {
        // Cutouts have header joists whatever the rim switch says. A deck cutout keeps the deck's
        // group and tool code, a floor cutout moves to the framing group.
        depth = FloorThickness(obj);
        if (obj->Subkind == kSubkindDeckCutout) {
            name = "Deck Cutout Header Joists";
        } else {
            name = "Floor Cutout Header Joists";
            group = ScheduleCode::Framing;
            toolCode = kFloorCutoutCode;
        }
    }
    EstimateText text;
    text.AddLocalized(name);
    AddBoardSize(&text, depth, BoardLengthOrDefault(g_EstimateOptions.JoistBoardLength), settings);
    AddFramingMaterial(&text, obj);
    MergeBoards(&BoardRunLength, g_EstimateOptions.JoistBoardLength, kJoistRoundUp, group, text, toolCode,
                kJoistDescription);
}

// The depth comes from the caller, so the object serves only for the material and may be null.
void EstimateAutoFloorJoists(PlanObject* obj, bool rim, float depthInches) {
    const DesignSettings* settings = Settings();
    if (!settings) {
        return;
    }
    EstimateText text;
    text.AddLocalized(rim ? "Auto-Floor Rim Joists" : "Auto-Floor Joists");
    AddBoardSize(&text, depthInches, BoardLengthOrDefault(g_EstimateOptions.JoistBoardLength), settings);
    AddFramingMaterial(&text, obj);
    MergeBoards(&BoardRunLength, g_EstimateOptions.JoistBoardLength, kJoistRoundUp, ScheduleCode::Framing,
                text, kAutoFloorCode, kJoistDescription);
}

// Reads the same running total as the joists, so it must hold nothing but deck boards when this is
// called. The board length is the deck flooring option, not the joist one.
void EstimateDeckFlooring(PlanObject* deck) {
    const DesignSettings* settings = Settings();
    if (!settings || !deck) {
        return;
    }
    EstimateText text;
    text.AddLocalized("Deck Flooring");
    AddBoardSize(&text, FramingValueOf(deck, 3), BoardLengthOrDefault(g_EstimateOptions.DeckFlooringBoardLength),
                 settings);
    AddFramingMaterial(&text, deck);
    MergeBoards(&BoardRunLength, g_EstimateOptions.DeckFlooringBoardLength, kJoistRoundUp,
                ScheduleCode::DeckFraming, text, kDeckTool, kDeckFlooringDescription);
}

// Gable studs and wall scrap both come from StudRunLength; the flag alone decides the name and the
// board length, so the two must be measured in separate runs.
void EstimateGableStuds(PlanObject* wall, PathPoint* segment, bool gable) {
    const DesignSettings* settings = Settings();
    if (!settings || !wall) {
        return;
    }
    const float boardLength =
        BoardLengthOrDefault(gable ? g_EstimateOptions.GableStudBoardLength : g_EstimateOptions.ScrapLength);
    EstimateText text;
    text.AddLocalized(gable ? "Gable Wall Studs" : "Wall Stud Scrap");
    AddBoardSize(&text, WallThickness(wall), boardLength, settings);
    AddSegmentMaterial(&text, segment);
    MergeBoards(&StudRunLength, boardLength, kStudRoundUp, ScheduleCode::Framing, text, kWallTool,
                kStudDescription);
}

// Counts one stud per call. The size text carries the stud's own length in inches and not a board
// length from the options, so studs of 92.5 and 104 inches get different texts.
void EstimateWallStuds(PlanObject* wall, PathPoint* segment, float length) {
    const DesignSettings* settings = Settings();
    if (!settings || !wall) {
        return;
    }
    EstimateText text;
    text.AddLocalized("Wall Studs");
    AddBoardSize(&text, WallThickness(wall), DisplayUnitsToPlan(length, settings, false), settings);
    AddSegmentMaterial(&text, segment);
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Framing, text.Get(), 1.0f)) {
        item->toolCode = kWallTool;
        SetEstimateDescription(item, kStudDescription);
    }
}

void EstimateRoofRafters(PlanObject* roof) {
    if (!Settings() || !roof) {
        return;
    }
    // The total may still hold the board count of an earlier line, so it has to be cleared before
    // this roof is built and measured.
    BoardRunLength = 0.0f;
    BuildRoofFraming(roof);
    EstimateRoofFramingBoards(roof);
}

void EstimateRoofFramingBoards(PlanObject* roof) {
    const DesignSettings* settings = Settings();
    // Roofs with trusses stop here too: with no measured board length, a roof gets neither a
    // rafter nor a truss line.
    if (!settings || !roof || BoardRunLength <= 0.0f) {
        return;
    }
    const float boards = CountFramingBoards(BoardRunLength, g_EstimateOptions.RafterBoardLength, kJoistRoundUp);
    // From here the total is a number of boards, on the truss path as well, although the truss
    // line does not use it.
    BoardRunLength = boards;
    const int32_t toolCode = RoofToolCode(RoofShapeCode(roof));
    if (!(roof->FramingFlags & FramingFlag::Rafters)) {
        EstimateTrusses(roof, settings);
        return;
    }
    EstimateText text;
    text.AddLocalized("Roof Rafters");
    AddBoardSize(&text, FramingValueOf(roof, 1), BoardLengthOrDefault(g_EstimateOptions.RafterBoardLength), settings);
    AddFramingMaterial(&text, roof);
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::RoofRafters, text.Get(), boards)) {
        item->toolCode = toolCode;
        SetEstimateDescription(item, kRafterDescription);
    }
}

// Each column adds a quantity of 1. Diameter and height are shown with two decimals, unlike the
// whole inches of the beams.
void EstimateSupportColumns(PlanObject* column) {
    const DesignSettings* settings = Settings();
    if (!settings || !column || column->Kind != ObjectKind::FramingColumn) {
        return;
    }
    EstimateText text;
    text.AddLocalized("Support Column").AddLocalized(" (").AddLocalized("Dia:");
    AddSupportMeasure(&text, FramingValueOf(column, 1), false, settings);
    text.AddLocalized(", Height:");
    AddSupportMeasure(&text, FramingValueOf(column, 2), false, settings);
    text.AddLocalized(")");
    const uint32_t flags = (uint32_t)column->FramingFlags;
    // Steel is tested before wood and wins when both bits are set.
    text.AddLocalized((flags & FramingFlag::ColumnSteel)  ? " (Steel)"
                      : (flags & FramingFlag::ColumnWood) ? " (Wood)"
                                                          : " (Unknown Type)");
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Framing, text.Get(), 1.0f)) {
        item->toolCode = kFramingColumnCode;
    }
}

void EstimateSupportBeams(PlanObject* beam) {
    const DesignSettings* settings = Settings();
    if (!settings || !beam || beam->Kind != ObjectKind::FramingBeam) {
        return;
    }
    const PathPoint* a = beam->FirstPoint;
    const PathPoint* b = a ? a->Next : nullptr;
    if (!b) {
        return;
    }
    // Measured in plan between the first two points only; a height difference or any further point
    // does not count.
    const float length = DisplayUnitsToPlan(Distance2D(a->X, a->Y, b->X, b->Y), settings, false);
    EstimateText text;
    text.AddLocalized("Support Beam (").AddLocalized("Height:");
    AddSupportMeasure(&text, FramingValueOf(beam, 2), true, settings);
    text.AddLocalized(", Width:");
    AddSupportMeasure(&text, FramingValueOf(beam, 1), true, settings);
    text.AddLocalized(", Length:");
    AddSupportMeasure(&text, length, true, settings);
    text.AddLocalized(")");
    struct BeamType {
        uint32_t flag;
        const char* word;
    };
    // Tried from top to bottom and the first set bit names the beam, so the order decides when
    // several bits are set: steel with solid wood reads as steel.
    static const BeamType kTypes[] = {
        {FramingFlag::BeamSteel, " (Steel)"},
        {FramingFlag::BeamBuiltUp, " (Built-up Wood)"},
        {FramingFlag::BeamSolidWood, " (Solid Wood)"},
        {FramingFlag::BeamLaminated, " (Laminated Wood)"},
        {FramingFlag::BeamLvl, " (Laminated Veneer Lumber)"},
        {FramingFlag::BeamPsl, " (Parellel Strand Lumber)"},
    };
    // Stays when none of the listed bits is set.
    const char* word = " (Unknown Type)";
    for (const BeamType& type : kTypes) {
        if ((uint32_t)beam->FramingFlags & type.flag) {
            word = type.word;
            break;
        }
    }
    text.AddLocalized(word);
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Framing, text.Get(), 1.0f)) {
        item->toolCode = kFramingBeamCode;
    }
}
