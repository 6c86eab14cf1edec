// Windows and doors: one line per distinct unit (size, style, material), one per distinct header
// over a wood or steel wall segment, and the lengths of their casing trim.
#include "estimator/opening_estimates.h"

#include "building/framing/framing_builders.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/material_names.h"

namespace {

// One table row: the styles from `first` to `last`, both ends included, share a word and a tool
// code. Mirrored shapes use this, as 605 and 606 do for " Quarter Arch".
struct StyleRow {
    int16_t first;
    int16_t last;
    const char* word;
    int32_t toolCode;
};

// Style 600 is looked up separately: its word depends on the sash pair.
const StyleRow kWindowStyles[] = {
    {601, 601, " Half Round", 302},
    {602, 602, " Chord", 306},
    {603, 603, " Elliptical", 308},
    {604, 604, " Arch", 304},
    {605, 606, " Quarter Arch", 305},
    {607, 608, " Quarter Elliptical", 309},
    {609, 610, " Quarter Round", 303},
    {611, 612, " Chip Corner", 311},
    {613, 613, " Double Chip Corner", 310},
    {614, 615, " Trapezoid", 312},
    {616, 617, " Triangle Corner", 314},
    {618, 618, " Triangle", 313},
    {619, 619, " Pentagon", 315},
    {620, 621, " Parallelogram", 316},
    {622, 622, " Octagon", 317},
    {623, 623, " Circle", 318},
    {624, 625, " Quarter Chord", 307},
};

// Each door row covers a single style, yet keeps the range form so that the loop in AddStyleWord
// can read either table.
const StyleRow kDoorStyles[] = {
    {500, 500, " Cased Opening", 331},
    {501, 501, " 6-Panel", 334},
    {502, 502, " Sliding Glass", 341},
    {503, 503, " Garage Overhead", 342},
    {504, 504, " Arch Opening", 332},
    {505, 505, " Elliptical Arch Opening", 333},
    {506, 506, " 6-Panel Arch", 335},
    {507, 507, " 6-Panel Elliptical Arch", 336},
    {508, 508, " French", 337},
    {509, 509, " 9-Light", 338},
    {510, 510, " Pocket", 339},
    {511, 511, " Bi-Fold", 340},
};

constexpr int16_t kPlainWindowStyle = 600;
constexpr int32_t kToolCustomWindow = 9010;
constexpr int32_t kToolCustomDoor = 9020;
// Every door trim line carries the tool code of the panel door.
constexpr int32_t kToolDoorTrim = 334;
// A unit of a style outside the tables.
constexpr int32_t kToolUnknownStyle = 0;

// What sets windows and doors apart in the one procedure.
struct OpeningKind {
    // Chooses the style table, the custom style number, the sash test, the trim formula and the
    // trim's tool code.
    bool window;
    // Used for the unit line alone; header and trim lines of windows and doors go to the groups
    // Headers and OpeningTrim.
    int16_t unitGroup;
    const char* headerWord;
    const char* customWord;
    const char* customTrimWord;
    const char* trimWord;
    const char* headerDescription;
    const char* trimDescription;
};

// The values are matched to the fields of OpeningKind by position. Most fields are plain strings,
// so two swapped texts would still compile and only show up in the estimate.
const OpeningKind kWindow = {
    true,
    ScheduleCode::Windows,
    "Window Header (",
    "Custom Window",
    " Custom Window Trim",
    " Window Trim",
    "When estimating window headers all windows are treated as if they are a 'Double Hung', or "
    "'Casement/Picture' window.",
    "When estimating the amount of window trim all windows are squared off as if they are a 'Double Hung', or "
    "'Casement/Picture' window. Length of trim is the width plus the height, multiplied by 2.",
};

const OpeningKind kDoor = {
    false,
    ScheduleCode::Doors,
    "Door Header (",
    "Custom Door",
    " Custom Door Trim",
    " Door Trim",
    "When estimating door headers all arched doorways are treated as if they are a rectangle.",
    "When estimating door trim all arched doorways are treated as if they are a rectangle. Length of trim is the "
    "height multiplied by 2, plus the width.",
};

// The style word (appended to the unit text) and the tool code of the unit's lines.
void AddStyleWord(EstimateText* text, const OpeningKind& kind, const PlanObject* obj, const OpeningRecord* opening,
                  int32_t* toolCode) {
    const int16_t style = opening->style;
    *toolCode = kToolUnknownStyle;
    // Custom units are settled before the tables are read. The object's own text names the unit
    // when it has one; the general custom word stands in otherwise.
    if (style == (kind.window ? kCustomWindowStyle : kCustomDoorStyle)) {
        *toolCode = kind.window ? kToolCustomWindow : kToolCustomDoor;
        if (obj->Text1) {
            text->Add(" ").Add(obj->Text1);
        } else {
            text->AddLocalized(kind.customWord);
        }
        return;
    }
    // The kind is tested too, because 600 has this meaning for windows only; a door with that
    // number goes on to the door table and matches nothing there.
    if (kind.window && style == kPlainWindowStyle) {
        const bool doubleHung = IsDoubleHungSash(opening);
        text->AddLocalized(doubleHung ? " Double Hung" : " Casement/Picture");
        *toolCode = doubleHung ? 300 : 301;
        return;
    }
    // The table and its row count must be chosen by the same test, or the loop would run past the
    // end of the shorter table.
    const StyleRow* rows = kind.window ? kWindowStyles : kDoorStyles;
    const size_t count = kind.window ? sizeof kWindowStyles / sizeof *kWindowStyles
                                     : sizeof kDoorStyles / sizeof *kDoorStyles;
    // The first row that holds the style wins: window style 606 lies in 605 to 606 and gives "
    // Quarter Arch" with code 305. Without a match the text gets no style word and the code stays
    // kToolUnknownStyle.
    for (size_t i = 0; i < count; i++) {
        if (style >= rows[i].first && style <= rows[i].last) {
            text->AddLocalized(rows[i].word);
            *toolCode = rows[i].toolCode;
            return;
        }
    }
}

// Appends the material in brackets. It becomes part of the text that lines are merged by, so two
// units of equal size and style but different material stay on separate lines.
void AddMaterial(EstimateText* text, const SurfaceMaterial& surface) {
    char name[kMaterialNameSize];
    GetSurfaceMaterialName(surface, name);
    text->Add(" (").Add(name).Add(")");
}

// The flags are tested in a fixed order and the first one set decides, so a segment marked both
// wood and steel reads "Wood)". The closing bracket belongs to the " (Wall Material:" that
// EstimateHeader writes before it.
const char* WallMaterialWord(int32_t framingFlags) {
    if (framingFlags & FramingFlag::Wood) {
        return "Wood)";
    }
    if (framingFlags & FramingFlag::Steel) {
        return "Steel)";
    }
    if (framingFlags & FramingFlag::Concrete) {
        return "Concrete)";
    }
    if (framingFlags & FramingFlag::Block) {
        return "Concrete Block)";
    }
    if (framingFlags & FramingFlag::Foam) {
        return "Foam)";
    }
    return "Unknown Material)";
}

// The header over the opening, when the segment that holds it is framed in wood or steel. An
// arched opening gets the header of a rectangle of its width.
void EstimateHeader(const OpeningKind& kind, const OpeningRecord* opening, int32_t toolCode,
                    const DesignSettings* settings) {
    // An opening without a segment has no framing to read, so it gets no header line.
    const PathPoint* segment = opening->segmentStart;
    if (!segment || !(segment->FramingFlags & (FramingFlag::Wood | FramingFlag::Steel))) {
        return;
    }
    const float width = DisplayUnitsToPlan(opening->width, settings, false);
    const float depth = HeaderDepthForWidth(opening->width, segment->FramingFlags & FramingFlag::LoadBearing);
    // A depth of zero or less means there is no header to list.
    if (depth <= 0.0f) {
        return;
    }
    EstimateText text;
    text.AddLocalized(kind.headerWord).AddLocalized("Width:");
    // Width and depth are in inches here, and only the text is turned into centimetres: a width of
    // 36 reads 91.44cm in a metric design and 36.00" otherwise.
    if (settings->UnitSystem == kUnitSystemMetric) {
        text.AddLocalizedFormat("%0.2fcm", InchesToCentimetres(width)).AddLocalized(", Height:");
        text.AddLocalizedFormat("%0.2fcm", InchesToCentimetres(depth));
    } else {
        text.AddLocalizedFormat("%0.2f\"", width).AddLocalized(", Height:");
        text.AddLocalizedFormat("%0.2f\"", depth);
    }
    text.Add(")").AddLocalized(" (Wall Material:").AddLocalized(WallMaterialWord(segment->FramingFlags));
    // Each opening hands in a quantity of one. The text carries width, depth and wall material, so
    // only headers equal in all three share a line. The result can be null, and then there is no
    // item to fill in.
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Headers, text.Get(), 1.0f)) {
        item->toolCode = toolCode;
        SetEstimateDescription(item, kind.headerDescription);
    }
}

// The casing of both trim sets, squared off: all four sides of a window, no sill trim on a door;
// each set adds 0.9 m or ft of waste.
void EstimateTrim(const OpeningKind& kind, const OpeningRecord* opening, int32_t toolCode,
                  const DesignSettings* settings) {
    // Written as a negated comparison so that a width that is not a number is turned away along
    // with zero and negative ones.
    if (!(opening->trimWidth > 0.0f)) {
        return;
    }
    const float w = DisplayUnitsToPlan(opening->width, settings, false);
    const float h = DisplayUnitsToPlan(opening->height, settings, false);
    // A window of 36 by 48 inches gives 72 + 96 = 168 inches, or 14 feet; a door of 36 by 80 gives
    // 36 + 160 = 196 inches, about 16.33 feet. With the waste added below they become 14.9 and
    // about 17.23.
    const float inches = kind.window ? 2.0f * w + 2.0f * h : w + 2.0f * h;
    const float length = settings->UnitSystem == kUnitSystemMetric ? InchesToMetres(inches) : InchesToFeet(inches);
    const float quantity = length + 0.9f;
    const OpeningTrimSet sets[2] = {OpeningTrimA(opening), OpeningTrimB(opening)};
    // Both sets get the full quantity. When they give the same text, the second merges into the
    // line of the first; different profiles or materials keep them apart.
    for (const OpeningTrimSet& set : sets) {
        // Starts as an empty string so that the text can be added even if no valid width is
        // written into it.
        char width[kMeasureTextSize] = "";
        FormatLengthIfValid(opening->trimWidth, width, settings);
        EstimateText text;
        text.Add(width);
        // The custom word needs both the mark and a profile; a set marked custom without a profile
        // is listed as ordinary trim.
        if (set.custom && set.profile) {
            text.AddLocalized(kind.customTrimWord);
            if (set.profile->Text1) {
                text.Add(" - ").Add(set.profile->Text1);
            }
        } else {
            text.AddLocalized(kind.trimWord);
        }
        AddMaterial(&text, set.material);
        if (EstimateItem* item = MergeEstimateItem(ScheduleCode::OpeningTrim, text.Get(), quantity)) {
            item->toolCode = kind.window ? toolCode : kToolDoorTrim;
            SetEstimateDescription(item, kind.trimDescription);
        }
    }
}

// Runs the three steps for one opening. The null result of MeasureOpening is the one guard here:
// the steps after it use the object and the settings without testing them again.
void EstimateOpening(const OpeningKind& kind, PlanObject* obj, const DesignSettings* settings) {
    OpeningSize size;
    const OpeningRecord* opening = MeasureOpening(obj, settings, &size);
    if (!opening) {
        return;
    }
    EstimateText text;
    text.Add(size.text);
    int32_t toolCode = kToolUnknownStyle;
    // Must come before the header and trim steps, which reuse the tool code it sets.
    AddStyleWord(&text, kind, obj, opening, &toolCode);
    AddMaterial(&text, MainSurface(obj));
    if (EstimateItem* item = MergeEstimateItem(kind.unitGroup, text.Get(), 1.0f)) {
        // The style serves as the sort key of the unit line.
        item->sortKey = opening->style;
        item->width = size.width;
        item->height = size.height;
        item->toolCode = toolCode;
    }
    EstimateHeader(kind, opening, toolCode, settings);
    EstimateTrim(kind, opening, toolCode, settings);
}

} // namespace

void EstimateWindows(PlanObject* window, const DesignSettings* settings) {
    EstimateOpening(kWindow, window, settings);
}

void EstimateDoors(PlanObject* door, const DesignSettings* settings) {
    EstimateOpening(kDoor, door, settings);
}
