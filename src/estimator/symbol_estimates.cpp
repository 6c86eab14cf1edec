// Electrical, plumbing, HVAC, home theater, security, automation and irrigation symbols, one line
// per kind of symbol in the schedule of its trade; and the accessories set into walls.
#include "estimator/symbol_estimates.h"

#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "estimator/calculators.h"
#include "estimator/design_fields.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_text.h"
#include "estimator/material_names.h"

namespace {

// Each estimate function here turns one plan symbol into a quantity of 1 on a schedule line. Wall
// and free-standing symbols look up their code in a table whose row supplies the wording, schedule
// and tool code, and a code without a row leaves the estimate untouched. Wall accessories use no
// table and take their wording from the size and a name. The finished text goes with the schedule
// to MergeEstimateItem, and the item that comes back then receives its sort key, tool code and,
// for things set in walls, its size.
struct SymbolRow {
    int32_t code;
    const char* text;
    int16_t groupCode;
    int32_t toolCode;
};

using namespace ScheduleCode;

// Symbols set on walls, by symbol code.
const SymbolRow kWallSymbols[] = {
    {55, "Receptacle (110v)", Receptacles, 7100},
    {65, "GFI Receptacle (110v)", Receptacles, 7101},
    {66, "Switched Receptacle (110v)", Receptacles, 7107},
    {67, "Weather-Proof Receptacle (110v)", Receptacles, 7107},
    {70, "Receptacle (220v)", Receptacles, 7103},
    {73, "Switch", ElectricalSwitches, 7105},
    {74, "3-Way Switch", ElectricalSwitches, 7106},
    {75, "4-Way Switch", ElectricalSwitches, 7106},
    {76, "5-Way Switch", ElectricalSwitches, 7106},
    {77, "Dimmer Switch", ElectricalSwitches, 7107},
    {78, "Weather-Proof Switch", ElectricalSwitches, 7107},
    {83, "Flood-Light Fixture (Pair)", Lighting, 7112},
    {84, "TV/Cable Outlet", ElectricalComponents, 7113},
    {85, "Phone Outlet", ElectricalComponents, 7114},
    {86, "Smoke Detector", ElectricalComponents, 7115},
    {87, "Thermostat", ElectricalComponents, 7116},
    {90, "Toilet", Plumbing, 7200},
    {91, "Single Sink", Plumbing, 7201},
    {92, "Double Sink", Plumbing, 7202},
    {93, "Triple Sink", Plumbing, 7203},
    {94, "Oval Sink", Plumbing, 7204},
    {95, " Tub/Shower", Plumbing, 7205},
    {96, " Spa Tub", Plumbing, 7206},
    {97, " Shower", Plumbing, 7207},
    {99, "Hose Bib", Plumbing, 7209},
    {109, "Gas Bib", Plumbing, 7210},
    {124, "Baseboard Heater", HvacComponents, 7407},
    {248, "Wall Speaker", HomeTheater, 0},
    {249, "Security Camera", HomeSecurity, 0},
    {250, "Security Contact", HomeSecurity, 0},
    {251, "Motion Detector", HomeSecurity, 0},
    {252, "Wall Mount Glass Break Detector", HomeSecurity, 0},
    {253, "Security Keypad", HomeSecurity, 0},
    {254, "Security Control Panel", HomeSecurity, 0},
    {255, "Security Access Keypad Wall Mount", HomeSecurity, 0},
    {256, "Home Automation Touch-Panel", HomeAutomation, 0},
    {257, "Backup Generator Panel", HomeAutomation, 0},
    {258, "Circuit Panel", HomeAutomation, 0},
    {259, "Intercom", HomeAutomation, 0},
    {260, "CAT5 Outlet", ElectricalComponents, 0},
    {261, "CAT6 Outlet", ElectricalComponents, 0},
    {262, "2 Gang Switch Plate", ElectricalSwitches, 7105},
    {263, "Irrigation Control Panel", Irrigation, 0},
    {264, "3 Gang Switch Plate", ElectricalSwitches, 7105},
    {265, "4 Gang Switch Plate", ElectricalSwitches, 7105},
    {266, "5 Gang Switch Plate", ElectricalSwitches, 7105},
};

// Free-standing symbols (on a floor or ceiling, or outside), by the symbol code of their group.
const SymbolRow kFreeStandingSymbols[] = {
    {68, "Floor Receptacle (110v)", Receptacles, 7102},
    {69, "Ceiling Receptacle (110v)", Receptacles, 7102},
    {71, "Floor Receptacle (220v)", Receptacles, 7104},
    {72, "Ceiling Receptacle (220v)", Receptacles, 7104},
    {79, "Std. Light Fixture", Lighting, 7109},
    {80, "Recessed-Light Fixture", Lighting, 7110},
    {81, "Heat-Vent-Light Fixture", Lighting, 7111},
    {82, "Vent-Light Fixture", Lighting, 7111},
    {88, "Ceiling Fan", Lighting, 7117},
    {98, "Water Heater", Plumbing, 7208},
    {110, "Floor Drain", Plumbing, 7211},
    {118, "Floor Register", HvacComponents, 7401},
    {119, "Ceiling Register", HvacComponents, 7402},
    {120, "Air Return", HvacComponents, 7403},
    {121, "Furnace Unit", HvacComponents, 7404},
    {122, "Air-Conditioner Unit", HvacComponents, 7405},
    {123, "Heat-Pump Unit", HvacComponents, 7406},
    {146, "Recessed-Light Fixture (UP)", Lighting, 7118},
    {147, "Landscape Light (UP)", Lighting, 7119},
    {148, "Landscape Light (Down)", Lighting, 7120},
    {149, "Landscape Path Light", Lighting, 7121},
    {229, "Flat Screen Television", HomeTheater, 0},
    {230, "Video Projector", HomeTheater, 0},
    {231, "Satellite Dish", HomeTheater, 0},
    {232, "Satellite Receiver", HomeTheater, 0},
    {233, "Ceiling Speaker", HomeTheater, 0},
    {234, "Floor Speaker", HomeTheater, 0},
    {235, "Dome Security Camera", HomeSecurity, 0},
    {236, "Ceiling Mount Glass Break Detector", HomeSecurity, 0},
    {237, "Photo-Beam", HomeSecurity, 0},
    {238, "Heat Detector", HomeSecurity, 0},
    {239, "Security Access Keypad Pedestal Mount", HomeSecurity, 0},
    {240, "Network Router", HomeAutomation, 0},
    {241, "PhotoCell", HomeAutomation, 0},
    {242, "Backup Generator", HomeAutomation, 0},
    {243, "Freeze Detector", HomeAutomation, 0},
    {244, "Rain Sensor", Irrigation, 0},
    {245, "Battery Power Supply", HomeAutomation, 0},
    {246, "Irrigation Zone", Irrigation, 0},
    {247, "Irrigation Backflow Valve", Irrigation, 0},
};

// Compared with the opening's style for wall symbols, but with the first child's Subkind for
// free-standing groups. Neither table has a row with this number, so it marks a custom symbol and
// can't be mistaken for a symbol code.
constexpr int32_t kCustomSymbolMark = 196;
constexpr int32_t kToolAccessory = 9030;
// Tubs, spa tubs and showers are bought by size: their word follows the size text.
bool SoldBySize(int32_t code) {
    // These are the rows of the wall table whose text begins with a space, because the size text
    // is put directly in front of it. A code added here needs that leading space in its row too,
    // or size and word run together.
    return code == 95 || code == 96 || code == 97;
}

// Scans from the top and returns the first match, so a code must stay unique within its table. The
// array is taken by reference to let the compiler deduce its length, and new rows need no count to
// be updated. The result points into the constant table and needs no release.
template <size_t N> const SymbolRow* FindSymbol(const SymbolRow (&table)[N], int32_t code) {
    for (const SymbolRow& row : table) {
        if (row.code == code) {
            return &row;
        }
    }
    // Callers take null to mean that the symbol is not estimated and stop without adding a line.
    return nullptr;
}

bool HasText(const char* text) {
    // The null test must come first, since the second operand reads the first character. Null and
    // empty names both count as having no text.
    return text && text[0];
}

} // namespace

void EstimateElectricalAccessories(PlanObject* symbol, const DesignSettings* settings) {
    OpeningSize size;
    // This fills size as well as returning the record, so nothing may read size until the null
    // test below has passed.
    const OpeningRecord* opening = MeasureOpening(symbol, settings, &size);
    if (!opening) {
        return;
    }
    // The row is looked up before the custom mark is examined, so a custom symbol also needs a
    // listed code. That row still decides its schedule, sort key and tool code; only the wording
    // changes.
    const SymbolRow* row = FindSymbol(kWallSymbols, symbol->Subkind);
    if (!row) {
        return;
    }
    EstimateText text;
    if (opening->style == kCustomSymbolMark) {
        // A custom sink is named by its own name, whatever its symbol code.
        if (HasText(symbol->Text1)) {
            // With the name "Basin" the English line reads "Sink: Basin". The user's own name is
            // added as it stands, while the word before it is localised.
            text.AddLocalized("Sink").Add(": ").Add(symbol->Text1);
        } else {
            text.AddLocalized("Custom Sink");
        }
    } else if (SoldBySize(row->code)) {
        // The size becomes part of the text for these codes, so two showers of different sizes
        // carry different texts to the merge. Other wall symbols keep their size only in the
        // item's width and height.
        text.Add(size.text).AddLocalized(row->text);
    } else {
        text.AddLocalized(row->text);
    }
    // The merge is given just the schedule, the text and the quantity, so whatever must tell two
    // lines apart has to be in the text already. Without an item there is nothing to fill in.
    if (EstimateItem* item = MergeEstimateItem(row->groupCode, text.Get(), 1.0f)) {
        // These fields are written after every successful merge. When the line already existed,
        // the values of the latest symbol replace the earlier ones.
        item->sortKey = row->code;
        item->width = size.width;
        item->height = size.height;
        item->toolCode = row->toolCode;
    }
}

void EstimateFreeStandingSymbol(PlanObject* group, const DesignSettings* settings) {
    if (!group || !settings) {
        return;
    }
    // The code comes from the group itself; its children are consulted only for a custom name.
    const SymbolRow* row = FindSymbol(kFreeStandingSymbols, StyleCode(group));
    if (!row) {
        return;
    }
    EstimateText text;
    text.AddLocalized(row->text);
    const PlanObject* first = group->FirstChild;
    // Only the first child is examined, and it must both carry the custom mark and have a name. A
    // group with code 98 whose first child is so marked and named "Tank" gives "Water Heater:
    // Tank"; otherwise the line stays "Water Heater".
    if (first && first->Subkind == kCustomSymbolMark && HasText(first->Text1)) {
        text.Add(": ").Add(first->Text1);
    }
    if (EstimateItem* item = MergeEstimateItem(row->groupCode, text.Get(), 1.0f)) {
        item->sortKey = row->code;
        item->toolCode = row->toolCode;
    }
}

void EstimateWallAccessories(PlanObject* accessory, const DesignSettings* settings) {
    OpeningSize size;
    // Only success matters here. The returned record is dropped because an accessory's wording
    // does not depend on the opening's style.
    if (!MeasureOpening(accessory, settings, &size)) {
        return;
    }
    EstimateText text;
    text.Add(size.text).AddLocalized(" Wall Accessory");
    // Left uninitialised, so it may be read only in the branch where GetSurfaceMaterialName has
    // reported success. The accessory's own text takes precedence, and the material is not asked
    // for when that text exists.
    char name[kMaterialNameSize];
    if (accessory->Text1) {
        text.Add(" (").Add(accessory->Text1).Add(")");
    } else if (GetSurfaceMaterialName(MaterialSlotA(accessory), name)) {
        // Only a texture's own name tells what the accessory is; a paint does not.
        text.Add(" (").Add(name).Add(")");
    } else {
        text.AddLocalized(" (Unknown Accessory)");
    }
    if (EstimateItem* item = MergeEstimateItem(ScheduleCode::Accessories, text.Get(), 1.0f)) {
        // All accessories share this one sort key, unlike the symbols above, which sort by their
        // own code. Accessories are told apart by their size and name in the text.
        item->sortKey = ObjectKind::Accessory;
        item->width = size.width;
        item->height = size.height;
        item->toolCode = kToolAccessory;
    }
}
