// Cabinets counted by type and size: those of the cabinet designer add-on (groups with a cabinet
// object record) and the built-in island and wall cabinets; and the group calculator, which sends
// pools, imported and workshop objects and free-standing symbols to their own estimates.
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "estimator/calculators.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/pool_estimates.h"
#include "estimator/symbol_estimates.h"

namespace {

// The cabinet lines' own code, not the id of the Cabinet tool.
constexpr int32_t kCabinetCode = 7900;

// Cabinet types and appliances.
constexpr int32_t kBase = 4000;
constexpr int32_t kTop = 4001;
constexpr int32_t kBaseWithTop = 4002;
constexpr int32_t kCorner = 4003;
constexpr int32_t kIsland = 4004;
constexpr int32_t kRefrigerator = 4005;
constexpr int32_t kDoubleOven = 4006;
constexpr int32_t kSingleOven = 4007;
constexpr int32_t kBookshelf = 4019;

// A cabinet as a line: its type text and the three sizes the line names (inches).
struct CabinetLine {
    const char* type;            // null: no line
    float width;
    float height;
    float depth;
};

// The measures both cabinet records give.
struct CabinetMeasures {
    int32_t type;
    int32_t appliance;
    float width;
    float height;
    float depth;
    float topHeight;
    float topDepth;
    float countertop;
};

CabinetLine BaseLine(const char* type, const CabinetMeasures& m) {
    return {type, m.width, m.height + m.countertop, m.depth};
}

CabinetLine TopLine(const char* type, const CabinetMeasures& m) {
    return {type, m.width, m.topHeight, m.topDepth};
}

// The type texts that designer cabinets and wall cabinets share; the island type only for the
// designer's cabinets, the bookshelf only on walls.
CabinetLine SharedCabinetLine(const CabinetMeasures& m, bool designer) {
    switch (m.type) {
    case kBase:
        switch (m.appliance) {
        case 4010:
            return BaseLine("Base Cabinet w/Oven", m);
        case 4011:
            return BaseLine("Base Cabinet w/Range", m);
        case 4017:
            return BaseLine("Base Cabinet w/Dishwasher", m);
        case 4008:
            return BaseLine("Base Cabinet w/Oven and Range", m);
        default:
            return BaseLine("Base Cabinet", m);
        }
    case kTop:
        return TopLine(m.appliance == 4009 ? "Top Cabinet w/Microwave" : "Top Cabinet", m);
    case kBaseWithTop:
        return BaseLine("Base Cabinet", m);
    case kCorner:
        return BaseLine("Corner Cabinet", m);
    case kIsland:
        return designer ? BaseLine(m.appliance == 4012 ? "Island Cabinet w/Range" : "Island Cabinet", m)
                        : CabinetLine{nullptr, 0, 0, 0};
    case kRefrigerator:
        return BaseLine(m.appliance == 4015 ? "Stacked Refrigerator Cabinet" : "Side by Side Refrigerator Cabinet", m);
    case kDoubleOven:
    case kSingleOven:
        return BaseLine(m.appliance == 4006 ? "Double Oven Cabinet" : "Single Oven Cabinet", m);
    case kBookshelf:
        return designer ? CabinetLine{nullptr, 0, 0, 0} : BaseLine("Bookshelf", m);
    default:
        return {nullptr, 0, 0, 0};
    }
}

struct OutdoorAppliance {
    int32_t code;
    const char* type;
};

// "\xB0" is the degree sign of the program's code page.
const OutdoorAppliance kOutdoorAppliances[] = {
    {4031, "Outdoor Kitchen Cabinet w/2 Burner Gas Grill"},
    {4032, "Outdoor Kitchen Cabinet w/4 Burner Gas Grill"},
    {4033, "Outdoor Kitchen Cabinet w/Side Burner"},
    {4034, "Outdoor Kitchen Cabinet w/Refrigerator"},
    {4035, "Outdoor Kitchen Three Drawer Cabinet"},
    {4036, "Outdoor Kitchen Cabinet w/Ice Chest"},
    {4037, "Outdoor Kitchen Cabinet w/Buffet"},
    {4038, "Outdoor Kitchen Cabinet w/Trash Bin"},
    {4039, "Outdoor Kitchen Cabinet w/Sink"},
    {4040, "Outdoor Kitchen 45\xB0 Corner Cabinet"},
};

const char* IslandCabinetType(const CabinetMeasures& m, bool outdoor) {
    if (!outdoor) {
        return m.appliance == 4012 ? "Island Cabinet w/Range" : "Island Cabinet";
    }
    for (const OutdoorAppliance& row : kOutdoorAppliances) {
        if (row.code == m.appliance) {
            return row.type;
        }
    }
    return m.type == kCorner ? "Outdoor Kitchen Corner Cabinet" : "Outdoor Kitchen Cabinet";
}

void CountCabinet(const CabinetLine& line, const DesignSettings* settings, const char* description) {
    if (!line.type) {
        return;
    }
    char width[kMeasureTextSize] = "";
    char height[kMeasureTextSize] = "";
    char depth[kMeasureTextSize] = "";
    FormatLengthIfValid(line.width, width, settings);
    FormatLengthIfValid(line.height, height, settings);
    FormatLengthIfValid(line.depth, depth, settings);
    EstimateText text;
    text.AddLocalized(line.type).AddLocalized(" - W:").Add(width).AddLocalized(", H:").Add(height);
    text.AddLocalized(", D:").Add(depth);
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Cabinets, text.Get(), 1.0f)) {
        item->toolCode = kCabinetCode;
        SetEstimateDescription(item, description);
    }
}

void EstimateDesignerCabinet(const PlanObject* group, const DesignSettings* settings) {
    const CabinetHeader* header = static_cast<const CabinetHeader*>(group->KindData);
    if (!header || header->TypeCode < kBase || header->TypeCode > kSingleOven) {
        return;
    }
    const CabinetMeasures m = {header->TypeCode, header->ApplianceCode, header->Width,    header->Height,
                               header->Depth,    header->TopHeight,     header->TopDepth, header->Countertop};
    const char* description = "W = Width, H = Height, D = Depth. Cabinets created in Joinvell Zapkit";
    CountCabinet(SharedCabinetLine(m, true), settings, description);
    if (m.type == kBaseWithTop) {
        CountCabinet(TopLine("Top Cabinet", m), settings, description);
    }
}

// The member that tells what a group of another kind is: its first member, or when that is a group
// itself, the member after it, or failing that the inner group's first member.
PlanObject* TellingMember(const PlanObject* group) {
    PlanObject* member = group->FirstChild;
    if (member && member->Kind == ObjectKind::Group) {
        member = member->Next ? member->Next : member->FirstChild;
    }
    return member;
}

} // namespace

void EstimateCabinets(PlanObject* group, const DesignSettings* settings) {
    if (!group || !settings) {
        return;
    }
    switch (group->Subkind) {
    case kSubkindCabinetGroup:
        EstimateDesignerCabinet(group, settings);
        return;
    case kSubkindFireplaceGroup:
        return;
    case kSubkindPoolGroup:
        EstimateSwimmingPool(group, settings);
        return;
    case kSubkindImportedMesh:
        EstimateNamedObject(group, "Object created in the Vextor Qro Zapkit.");
        return;
    default:
        break;
    }
    const PlanObject* member = TellingMember(group);
    if (!member) {
        return;
    }
    if (member->Kind == ObjectKind::LibraryObject) {
        EstimateNamedObject(group, "Object created in the Vextor Zapkit.");
    } else {
        EstimateFreeStandingSymbol(group, settings);
    }
}

void EstimateBuiltInCabinets(PlanObject* cabinet, const DesignSettings* settings) {
    if (!cabinet || !settings) {
        return;
    }
    const CabinetRecord* record = static_cast<const CabinetRecord*>(cabinet->OwnedRecord);
    if (!record || (cabinet->Kind != ObjectKind::IslandCabinet && cabinet->Kind != ObjectKind::WallCabinet)) {
        return;
    }
    const CabinetMeasures m = {record->baseStyle,   record->subStyle,     record->cabLength, record->cabHeight,
                               record->cabDepth,    record->topCabHeight, record->topCabDepth, record->ctHeight};
    const char* description = "W = Width, H = Height, D = Depth.";
    if (cabinet->Kind == ObjectKind::IslandCabinet) {
        CountCabinet(BaseLine(IslandCabinetType(m, IsOutdoorCabinet(cabinet)), m), settings, description);
        return;
    }
    CountCabinet(SharedCabinetLine(m, false), settings, description);
    if (m.type == kBaseWithTop) {
        CountCabinet(TopLine("Top Cabinet", m), settings, description);
    }
}
