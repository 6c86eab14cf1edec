// The finishes on the faces of walls: base trim and crown mold, library paneling, wainscot and
// wall covering. Each face of a segment is cut into stretches where other walls meet it; every
// stretch adds its share of the segment to a line named by its size and material.
#include <cmath>

#include "building/rooms/room_sets.h"
#include "core/geometry/extents.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/estimator_units.h"
#include "estimator/material_names.h"
#include "estimator/wall_estimates.h"
#include "estimator/wall_measures.h"

namespace {

// Bits of the base flags of a face trim, and the crown flags (the same size and custom bits).
constexpr uint32_t kStandardTrim = 0x1 | 0x2;
constexpr uint32_t kPaneling = 0x4;
constexpr uint32_t kWainscot = 0x800;
constexpr uint32_t kCustomTrim = 0x10000;
constexpr uint32_t kTrimSizeBits[] = {0x8, 0x10, 0x20, 0x40};
constexpr uint32_t kPanelingHeightBits[] = {0x80, 0x100, 0x200, 0x400};
constexpr uint32_t kWainscotHeightBits[] = {0x1000, 0x2000, 0x4000, 0x8000};

// Sizes by the first bit set, and without one, inches (imperial) and centimetres (metric).
constexpr float kTrimSizesInches[] = {3.0f, 4.0f, 6.0f, 8.0f};
constexpr float kTrimSizesCm[] = {8.0f, 10.0f, 15.0f, 20.0f};
constexpr float kTrimDefaultInches = 6.0f;
constexpr float kTrimDefaultCm = 15.0f;
constexpr float kPanelHeightsInches[] = {36.0f, 42.0f, 48.0f, 60.0f};
constexpr float kPanelHeightsCm[] = {90.0f, 105.0f, 120.0f, 150.0f};
constexpr float kPanelDefaultInches = 42.0f;
constexpr float kPanelDefaultCm = 105.0f;

constexpr int32_t kWallCoveringCode = 3400;
constexpr int32_t kPaintedWallCoveringCode = 3402;
constexpr int32_t kPanelingCode = 3403;
constexpr int32_t kBaseTrimCode = 3404;
constexpr int32_t kCrownMoldCode = 3405;

constexpr int16_t kStartFaceBreak = 1;
constexpr int16_t kEndFaceBreak = 2;

bool IsMetric(const DesignSettings* settings) {
    return settings->UnitSystem == kUnitSystemMetric;
}

// A size picked by the first of four bits, in inches (metric sizes are whole centimetres).
float SizeByBits(uint32_t flags, const uint32_t* bits, const float* inches, const float* cm, float defaultInches,
                 float defaultCm, const DesignSettings* settings) {
    const bool metric = IsMetric(settings);
    for (int i = 0; i < 4; i++) {
        if (flags & bits[i]) {
            return metric ? CentimetresToInches(cm[i]) : inches[i];
        }
    }
    return metric ? CentimetresToInches(defaultCm) : defaultInches;
}

float TrimSize(uint32_t flags, const DesignSettings* settings) {
    return SizeByBits(flags, kTrimSizeBits, kTrimSizesInches, kTrimSizesCm, kTrimDefaultInches, kTrimDefaultCm,
                      settings);
}

float PanelHeight(uint32_t flags, const uint32_t* bits, const DesignSettings* settings) {
    return SizeByBits(flags, bits, kPanelHeightsInches, kPanelHeightsCm, kPanelDefaultInches, kPanelDefaultCm,
                      settings);
}

// The extent of a custom trim profile, display units: [lowest height, min x, min y, highest
// height, max x, max y].
void ProfileExtent(const PlanObject* profile, float* box) {
    SetEmptyExtentBox(box);
    ExtendExtentsByOutline(profile, 0, box, 0);
}

// One stretch of a face: the segment it lies on, its finish and the share of the segment it covers.
struct Stretch {
    const PathPoint* p;
    const PathPoint* q;
    WallFaceFinish finish;
    float fraction;
};

// Visits the stretches of both faces of every segment whose side is found, in the order the
// lines are made: the start face's first stretch, its breaks, the end face's last stretch, its
// breaks. `segment` is called once per segment first, side found or not.
template <typename Segment, typename Visit>
void ForEachStretch(const PlanObject* wall, Segment segment, Visit visit) {
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        const PathPoint* q = SegmentEnd(wall, p);
        if (!q) {
            continue;
        }
        segment(p, q);
        const WallSide* side = SegmentWallSide(wall, p);
        if (!side) {
            continue;
        }
        visit(Stretch{p, q, StartFaceFinish(side->finishes), StartFaceStretchFraction(side, -1)});
        for (int32_t i = 0; i < side->sectionCount && side->sections; i++) {
            const WallSideSection& section = side->sections[i];
            if (section.faces & kStartFaceBreak) {
                visit(Stretch{p, q, StartFaceFinish(section.finishes), StartFaceStretchFraction(side, i)});
            }
        }
        visit(Stretch{p, q, EndFaceFinish(side->finishes), EndFaceStretchFraction(side, -1)});
        for (int32_t i = 0; i < side->sectionCount && side->sections; i++) {
            const WallSideSection& section = side->sections[i];
            if (section.faces & kEndFaceBreak) {
                visit(Stretch{p, q, EndFaceFinish(section.finishes), EndFaceStretchFraction(side, i)});
            }
        }
    }
}

template <typename Visit> void ForEachStretch(const PlanObject* wall, Visit visit) {
    ForEachStretch(wall, [](const PathPoint*, const PathPoint*) {}, visit);
}

// The segment's length less its doors, in metres (metric) or feet: what trims run along.
float TrimRunLength(const PlanObject* wall, const PathPoint* p, const PathPoint* q, const DesignSettings* settings) {
    float inches = SegmentLengthInches(p, q, settings);
    ForEachSegmentOpening(wall, p, false, settings, [&](float width, float) { inches -= width; });
    return IsMetric(settings) ? inches / 39.37f : inches / 12.0f;
}

void AddMaterial(EstimateText* text, const SurfaceMaterial& surface) {
    char name[kMaterialNameSize];
    GetSurfaceMaterialName(surface, name);
    text->Add(" (").Add(name).Add(")");
}

void AddSize(EstimateText* text, float inches, const DesignSettings* settings) {
    char size[kMeasureTextSize] = "";
    FormatLengthIfValid(inches, size, settings);
    text->Add(size);
}

void MergeFinish(int16_t group, const EstimateText& text, float quantity, int32_t toolCode, const char* description) {
    if (EstimateItem* item = MergeEstimateItem(group, text.Get(), quantity)) {
        item->toolCode = toolCode;
        SetEstimateDescription(item, description);
    }
}

struct TrimKind {
    uint32_t (*flags)(const WallTrim*);
    PlanObject* WallTrim::*profile;
    TrimPart part;
    const char* customWord;
    const char* standardWord;
    int32_t toolCode;
    const char* standardDescription;
    const char* customDescription;
};

const TrimKind kBaseTrim = {TrimBaseFlags,
                            &WallTrim::profile1,
                            kTrimBase,
                            " Custom Base Wall Trim",
                            " Base Wall Trim (",
                            kBaseTrimCode,
                            "Total feet or meters of base wall trim on walls",
                            "Total feet or meters of custom base wall trim on walls"};
const TrimKind kCrownMold = {TrimCrownFlags,
                             &WallTrim::profile2,
                             kTrimCrown,
                             " Custom Crown Ceiling Mold",
                             " Crown Ceiling Mold (",
                             kCrownMoldCode,
                             "Total feet or meters of crown ceiling mold on walls",
                             "Total feet or meters of custom crown ceiling mold on walls"};

// A base trim or crown mold of one stretch: a custom profile (exactly the custom flag) measured by
// its extent, or a standard trim of the size its bits give.
void EstimateTrimOfStretch(const WallTrim* trim, const TrimKind& kind, float quantity, const DesignSettings* settings) {
    const uint32_t flags = kind.flags(trim);
    const PlanObject* profile = trim->*kind.profile;
    EstimateText text;
    if (flags == kCustomTrim && profile) {
        float box[6];
        ProfileExtent(profile, box);
        const float first = DisplayUnitsToPlan(box[4] - box[1], settings, false);
        const float second = DisplayUnitsToPlan(box[5] - box[2], settings, false);
        if (!(second > 0.0f) || first == 0.0f) {
            return;
        }
        char size[kMeasureTextSize] = "";
        FormatTwoLengthsText(first, second, size, settings);
        text.Add(size).AddLocalized(kind.customWord);
        if (profile->Text1) {
            text.Add(" - ").Add(profile->Text1);
        }
        AddMaterial(&text, TrimPartSurface(trim, kind.part));
        MergeFinish(ScheduleCode::WallTrim, text, quantity, kind.toolCode, kind.customDescription);
    } else if (flags & kStandardTrim) {
        AddSize(&text, TrimSize(flags, settings), settings);
        text.AddLocalized(kind.standardWord);
        char name[kMaterialNameSize];
        GetSurfaceMaterialName(TrimPartSurface(trim, kind.part), name);
        text.Add(name).Add(")");
        MergeFinish(ScheduleCode::WallTrim, text, quantity, kind.toolCode, kind.standardDescription);
    }
}

// Paneling and wainscot: present by one bit, high by four more.
void EstimatePanelsOfWall(PlanObject* wall, const DesignSettings* settings, uint32_t presentBit,
                          const uint32_t* heightBits, TrimPart part, const char* word, int16_t group,
                          const char* description) {
    if (!wall || !settings) {
        return;
    }
    ForEachStretch(wall, [&](const Stretch& s) {
        const WallTrim* trim = s.finish.trim;
        if (!trim || !(TrimBaseFlags(trim) & presentBit)) {
            return;
        }
        EstimateText text;
        AddSize(&text, PanelHeight(TrimBaseFlags(trim), heightBits, settings), settings);
        text.AddLocalized(word);
        char name[kMaterialNameSize];
        GetSurfaceMaterialName(TrimPartSurface(trim, part), name);
        text.Add(name).Add(")");
        MergeFinish(group, text, s.fraction * TrimRunLength(wall, s.p, s.q, settings), kPanelingCode,
                    description);
    });
}

// The height of the strip of a stretch that wainscot, paneling or (when asked) base trim covers,
// inches; 0 when nothing covers it.
float CoveredStripHeight(const WallTrim* trim, const DesignSettings* settings) {
    if (!trim) {
        return 0.0f;
    }
    const uint32_t flags = TrimBaseFlags(trim);
    if (flags & (kWainscot | kPaneling)) {
        const uint32_t either[] = {kWainscotHeightBits[0] | kPanelingHeightBits[0],
                                   kWainscotHeightBits[1] | kPanelingHeightBits[1],
                                   kWainscotHeightBits[2] | kPanelingHeightBits[2],
                                   kWainscotHeightBits[3] | kPanelingHeightBits[3]};
        return PanelHeight(flags, either, settings);
    }
    if (!g_EstimateOptions.WallMaterialExcludeBaseTrim) {
        return 0.0f;
    }
    if (flags & kStandardTrim) {
        return TrimSize(flags, settings);
    }
    if ((flags & kCustomTrim) && trim->profile1) {
        float box[6];
        ProfileExtent(trim->profile1, box);
        return (box[5] - box[2]) / 2.0f;
    }
    return 0.0f;
}

} // namespace

void EstimateWallTrim(PlanObject* wall, const DesignSettings* settings) {
    if (!wall || !settings) {
        return;
    }
    ForEachStretch(wall, [&](const Stretch& s) {
        if (!s.finish.trim) {
            return;
        }
        const float quantity = s.fraction * TrimRunLength(wall, s.p, s.q, settings);
        EstimateTrimOfStretch(s.finish.trim, kBaseTrim, quantity, settings);
        EstimateTrimOfStretch(s.finish.trim, kCrownMold, quantity, settings);
    });
}

void EstimateLibraryPaneling(PlanObject* wall, const DesignSettings* settings) {
    EstimatePanelsOfWall(wall, settings, kPaneling, kPanelingHeightBits, kTrimPaneling, " Library Paneling (",
                         ScheduleCode::LibraryPaneling, "Total feet or meters of library paneling on walls");
}

void EstimateWainscoting(PlanObject* wall, const DesignSettings* settings) {
    EstimatePanelsOfWall(wall, settings, kWainscot, kWainscotHeightBits, kTrimWainscot, " Wainscoting (",
                         ScheduleCode::Wainscot, "Total feet or meters of wainscoting on walls");
}

void EstimateWallCovering(PlanObject* wall, const DesignSettings* settings) {
    if (!wall || !settings || !wall->Layer || !wall->Layer->Rooms) {
        return;
    }
    const bool metric = IsMetric(settings);
    float runFeet = 0.0f;
    float area = 0.0f;
    ForEachStretch(
        wall,
        [&](const PathPoint* p, const PathPoint* q) {
            runFeet = SegmentLengthInches(p, q, settings) / 12.0f;
            ForEachSegmentOpening(wall, p, false, settings, [&](float width, float) { runFeet -= width / 12.0f; });
            area = RoundQuantity(SegmentFaceArea(wall, SegmentLengthInches(p, q, settings) / 12.0f,
                                                 SegmentTopShape(p), p, settings));
            if (g_EstimateOptions.WallMaterialExcludeOpenings) {
                const float unit = metric ? 39.37f : 12.0f;
                ForEachSegmentOpening(wall, p, true, settings,
                                      [&](float width, float height) { area -= (width / unit) * (height / unit); });
            }
        },
        [&](const Stretch& s) {
            const float strip = CoveredStripHeight(s.finish.trim, settings);
            const float stripArea = metric ? FeetToMeters(s.fraction * runFeet) * InchesToMetres(strip)
                                           : s.fraction * runFeet * strip / 12.0f;
            char name[kMaterialNameSize];
            const bool textured = GetSurfaceMaterialName(s.finish.covering, name);
            EstimateText text;
            text.AddLocalized("Wall Area").Add(" (").Add(name).Add(")");
            MergeFinish(
                ScheduleCode::WallCovering, text, s.fraction * area - stripArea,
                textured ? kWallCoveringCode : kPaintedWallCoveringCode,
                "Both sides of exterior walls and both sides of interior walls make up this estimated area. "
                "You can choose to remove the area of windows, doors and base trim from this estimation "
                "under the Options->Setup Options menu. Wainscoting and Library paneling areas are "
                "automatically removed.");
        });
}
