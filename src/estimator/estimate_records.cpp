// The estimate's schedule groups and cost lines: creation, the fixed schedules, the merge rule and
// the row count of the all-estimates sheet.
#include "estimator/estimate_records.h"

#include <cstring>

#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "estimator/estimate_options.h"
#include "estimator/estimate_text.h"

// Keeps the estimate as a doubly linked list of schedule groups, each with its own list of cost
// lines. BuildEstimateSchedules empties the list and makes one group per table row, with unit
// texts chosen by unit system and roofing option. Lines are then put in by group code, either as
// new ones through AddEstimateItem or through the merge functions, which first try to raise the
// quantity of a line with the same text. CountEstimateRows belongs after that, since it sizes the
// sheet from the item counts as they stand. The list head and the row count are program-wide, so
// there is one estimate at a time.
EstimateGroup* EstimateGroupList = nullptr;
// Not kept up to date as lines are added or groups freed; it holds the result of the last
// CountEstimateRows call.
int32_t EstimateRowCount = 0;

namespace {

// How a schedule's quantities are counted, which picks its two unit texts.
enum class UnitFamily { Area, Volume, Length, Board, Count, Blank, Roofing };

// The name is the text handed to GetLocalizedString when the group is built; the code is what
// later lookups use.
struct ScheduleRow {
    int16_t code;
    int16_t category;
    const char* name;
    UnitFamily units;
};

// Row order becomes the order of the groups in the list. A new row needs kScheduleCount raised
// with it: too small a count does not compile, and too large a one leaves zeroed rows whose name
// is null.
const ScheduleRow kSchedules[kScheduleCount] = {
    {ScheduleCode::SquareFootage, kEstimateCategoryOverview, "Construction Square Footage Cost", UnitFamily::Area},
    {ScheduleCode::FoundationPiers, kEstimateCategoryFoundation, "Foundation Pier Schedule", UnitFamily::Volume},
    {ScheduleCode::PostTensionStrands, kEstimateCategoryFoundation, "Post-Tension Strand Cost", UnitFamily::Count},
    {ScheduleCode::ConcreteSlabs, kEstimateCategoryFoundation, "Concrete Slab Schedule", UnitFamily::Volume},
    {ScheduleCode::ConcreteWalls, kEstimateCategoryFoundation, "Concrete Wall Schedule", UnitFamily::Volume},
    {ScheduleCode::WorkshopObjects, kEstimateCategoryFloor, "Vextor Schedule", UnitFamily::Count},
    {ScheduleCode::Accessories, kEstimateCategoryFloor, "Accessories Schedule", UnitFamily::Count},
    {ScheduleCode::Fireplaces, kEstimateCategoryFloor, "Fireplace Schedule", UnitFamily::Count},
    {ScheduleCode::Windows, kEstimateCategoryFloor, "Window Schedule", UnitFamily::Count},
    {ScheduleCode::Doors, kEstimateCategoryFloor, "Door Schedule", UnitFamily::Count},
    {ScheduleCode::Cabinets, kEstimateCategoryFloor, "Cabinet Schedule", UnitFamily::Count},
    {ScheduleCode::Framing, kEstimateCategoryFloor, "Framing Schedule", UnitFamily::Board},
    {ScheduleCode::Headers, kEstimateCategoryFloor, "Window/Door Header Schedule", UnitFamily::Count},
    {ScheduleCode::CustomWalls, kEstimateCategoryFloor, "Custom Wall Schedule", UnitFamily::Area},
    {ScheduleCode::WallTrim, kEstimateCategoryFloor, "Wall Trim Schedule", UnitFamily::Length},
    {ScheduleCode::LibraryPaneling, kEstimateCategoryFloor, "Library Paneling Schedule", UnitFamily::Length},
    {ScheduleCode::Wainscot, kEstimateCategoryFloor, "Wainscot Schedule", UnitFamily::Length},
    {ScheduleCode::WallCovering, kEstimateCategoryFloor, "Wall Covering Schedule", UnitFamily::Area},
    {ScheduleCode::FloorCeilingMaterial, kEstimateCategoryFloor, "Floor/Ceiling Material Schedule", UnitFamily::Area},
    {ScheduleCode::OpeningTrim, kEstimateCategoryFloor, "Window/Door Trim Schedule", UnitFamily::Length},
    {ScheduleCode::Drywall, kEstimateCategoryFloor, "Dry Wall Schedule", UnitFamily::Area},
    {ScheduleCode::Insulation, kEstimateCategoryFloor, "Insulation Schedule", UnitFamily::Area},
    {ScheduleCode::Stairs, kEstimateCategoryFloor, "Stairs Schedule", UnitFamily::Blank},
    {ScheduleCode::Railings, kEstimateCategoryFloor, "Railing Schedule", UnitFamily::Blank},
    {ScheduleCode::ElectricalSwitches, kEstimateCategoryElectrical, "Electrical Switch Schedule", UnitFamily::Count},
    {ScheduleCode::Lighting, kEstimateCategoryElectrical, "Lighting Schedule", UnitFamily::Count},
    {ScheduleCode::Receptacles, kEstimateCategoryElectrical, "Electrical Receptacle Schedule", UnitFamily::Count},
    {ScheduleCode::ElectricalComponents, kEstimateCategoryElectrical, "Electrical Components Schedule",
     UnitFamily::Count},
    {ScheduleCode::HomeTheater, kEstimateCategoryElectrical, "Home Theater Schedule", UnitFamily::Count},
    {ScheduleCode::HomeSecurity, kEstimateCategoryElectrical, "Home Security Schedule", UnitFamily::Count},
    {ScheduleCode::HomeAutomation, kEstimateCategoryElectrical, "Home Automation Schedule", UnitFamily::Count},
    {ScheduleCode::Plumbing, kEstimateCategoryPlumbing, "Plumbing Schedule", UnitFamily::Count},
    {ScheduleCode::RoofingMaterials, kEstimateCategoryRoofing, "Roofing Materials Schedule", UnitFamily::Roofing},
    {ScheduleCode::RoofTrusses, kEstimateCategoryRoofing, "Roof Truss Schedule", UnitFamily::Count},
    {ScheduleCode::RoofRafters, kEstimateCategoryRoofing, "Roof Rafter Schedule", UnitFamily::Board},
    {ScheduleCode::Skylights, kEstimateCategoryRoofing, "SkyLight Schedule", UnitFamily::Count},
    {ScheduleCode::Ducts, kEstimateCategoryHvac, "Duct Schedule", UnitFamily::Length},
    {ScheduleCode::HvacComponents, kEstimateCategoryHvac, "HVAC Component Schedule", UnitFamily::Count},
    {ScheduleCode::Decks, kEstimateCategoryDeck, "Deck Schedule", UnitFamily::Area},
    {ScheduleCode::DeckFraming, kEstimateCategoryDeck, "Deck Framing Schedule", UnitFamily::Board},
    {ScheduleCode::DeckStairs, kEstimateCategoryDeck, "Deck Stairs Schedule", UnitFamily::Count},
    {ScheduleCode::DeckRailings, kEstimateCategoryDeck, "Deck Railing Schedule", UnitFamily::Length},
    {ScheduleCode::DeckSkirtTrim, kEstimateCategoryDeck, "Deck Skirt Trim Schedule", UnitFamily::Area},
    {ScheduleCode::DeckBalusters, kEstimateCategoryDeck, "Deck Baluster Schedule", UnitFamily::Count},
    {ScheduleCode::DeckSteps, kEstimateCategoryDeck, "Deck Steps Schedule", UnitFamily::Count},
    {ScheduleCode::LotCost, kEstimateCategoryLandscaping, "Landscape Lot Cost", UnitFamily::Area},
    {ScheduleCode::LandscapePlants, kEstimateCategoryLandscaping, "Landscape Plant Schedule", UnitFamily::Count},
    {ScheduleCode::GroundFill, kEstimateCategoryLandscaping, "Ground Fill Schedule", UnitFamily::Area},
    {ScheduleCode::Pathways, kEstimateCategoryLandscaping, "Pathways/Driveways Schedule", UnitFamily::Area},
    {ScheduleCode::Edging, kEstimateCategoryLandscaping, "Edging Schedule", UnitFamily::Length},
    {ScheduleCode::Fences, kEstimateCategoryLandscaping, "Fence Schedule", UnitFamily::Length},
    {ScheduleCode::GatesAndPosts, kEstimateCategoryLandscaping, "Gate And Fence Post Schedule", UnitFamily::Count},
    {ScheduleCode::MiscLandscape, kEstimateCategoryLandscaping, "Misc Landscape", UnitFamily::Count},
    {ScheduleCode::Irrigation, kEstimateCategoryLandscaping, "Irrigation Schedule", UnitFamily::Count},
    {ScheduleCode::SwimmingPools, kEstimateCategoryLandscaping, "Swimming Pool Schedule", UnitFamily::Count},
    {ScheduleCode::RetainingWalls, kEstimateCategoryLandscaping, "Retaining Walls Schedule", UnitFamily::Length},
};

// Indexed by category minus kEstimateCategoryOverview, so the titles must stay in the order of the
// category constants.
const char* const kCategoryTitles[] = {
    "OVERVIEW", "FOUNDATION SCHEDULE", "FLOOR SCHEDULE", "ELECTRICAL SCHEDULE", "PLUMBING SCHEDULE",
    "ROOFING SCHEDULE", "HVAC SCHEDULE", "DECK SCHEDULE", "LANDSCAPING SCHEDULE",
};

// Points at string literals, so nothing here is to be freed.
struct UnitTexts {
    const char* quantity;
    const char* price;
};

// "\xB1" is the plus-minus sign of the program's code page: the quantities are estimates.
UnitTexts UnitTextsOf(UnitFamily family, bool metric) {
    switch (family) {
    case UnitFamily::Area:
        return metric ? UnitTexts{"sq.m.(\xB1)", "per sq.m."} : UnitTexts{"sq.ft.(\xB1)", "per sq.ft."};
    case UnitFamily::Volume:
        return metric ? UnitTexts{"cu.m.(\xB1)", "per cu.m."} : UnitTexts{"cu.yd.(\xB1)", "per cu.yd."};
    case UnitFamily::Length:
        return metric ? UnitTexts{"m.(\xB1)", "per m."} : UnitTexts{"ft.(\xB1)", "per ft."};
    case UnitFamily::Board:
        return UnitTexts{"", "per board"};
    case UnitFamily::Count:
        return UnitTexts{"", ""};
    case UnitFamily::Blank:
        // A single space is not an empty text, so unlike the Count texts it does go through
        // GetLocalizedString.
        return UnitTexts{" ", " "};
    case UnitFamily::Roofing:
        // Read while the schedules are being built. Changing the option afterwards does not alter
        // unit texts already copied into a group; that takes another BuildEstimateSchedules.
        if (g_EstimateOptions.CalculateRoofingSquares) {
            return UnitTexts{"", "per square"};
        }
        return UnitTextsOf(UnitFamily::Area, metric);
    }
    // Reached for a value outside the enumeration.
    return UnitTexts{"", ""};
}

// Empty unit texts stay empty; every other text is localised.
void SetUnitText(char* field, size_t size, const char* text) {
    CopyBounded(field, size, text[0] ? GetLocalizedString(text) : text);
}

// Neither text may be null; Merge checks its argument before coming here.
bool TextsEqualIgnoringCase(const char* a, const char* b) {
    return _stricmp(a, b) == 0;
}

} // namespace

const char* EstimateCategoryTitle(int16_t category) {
    // Guards the array index below: a category outside the range gives null instead of reading
    // past the titles.
    if (category < kEstimateCategoryOverview || category > kEstimateCategoryLandscaping) {
        return nullptr;
    }
    return kCategoryTitles[category - kEstimateCategoryOverview];
}

// Appends at the end, so groups stay in the order they were made. The new group is already owned
// by the list when it is returned, and on failure the list is unchanged.
EstimateGroup* CreateEstimateGroup() {
    EstimateGroup* group = AllocRecordOf<EstimateGroup>("EstimateGroup");
    if (!group) {
        return nullptr;
    }
    EstimateGroup* tail = EstimateGroupList;
    while (tail && tail->next) {
        tail = tail->next;
    }
    group->prev = tail;
    if (tail) {
        tail->next = group;
    } else {
        EstimateGroupList = group;
    }
    return group;
}

EstimateItem* CreateEstimateItem() {
    EstimateItem* item = AllocRecordOf<EstimateItem>("EstimateItem");
    if (item) {
        // A line counts one piece until told otherwise; AddEstimateItem overwrites this with its
        // own quantity.
        item->quantity = 1.0f;
    }
    return item;
}

// Frees the record and nothing else: the neighbours' links and the group's itemCount stay as they
// were. A line still in a group that lives on has to be taken out first.
void FreeEstimateItem(EstimateItem* item) {
    FreeRecord(item);
}

// The item must not be in a list already, as both its links are overwritten. The group owns it
// from here on, and FreeEstimateGroups frees it with the group.
void AppendEstimateItem(EstimateItem* item, EstimateGroup* group) {
    if (!item || !group) {
        return;
    }
    EstimateItem* tail = group->firstItem;
    while (tail && tail->next) {
        tail = tail->next;
    }
    item->prev = tail;
    item->next = nullptr;
    if (tail) {
        tail->next = item;
    } else {
        group->firstItem = item;
    }
    // CountEstimateRows relies on this number instead of walking the items, so whatever links an
    // item must count it too.
    group->itemCount++;
}

void FreeEstimateGroups() {
    EstimateGroup* group = EstimateGroupList;
    EstimateGroupList = nullptr;
    while (group) {
        // The successor is read before the record is freed; the items below follow the same order.
        EstimateGroup* nextGroup = group->next;
        EstimateItem* item = group->firstItem;
        while (item) {
            EstimateItem* nextItem = item->next;
            FreeEstimateItem(item);
            item = nextItem;
        }
        FreeRecord(group);
        group = nextGroup;
    }
}

void BuildEstimateSchedules() {
    const DesignSettings* settings = CurrentDesignSettings();
    // Leaves before anything is freed, so without settings the previous estimate stays in place.
    if (!settings) {
        return;
    }
    // Without this a second run would append another set of groups, and lookups by code would go
    // on finding the old ones. Pointers to earlier groups and items are invalid from here on.
    FreeEstimateGroups();
    // The schedules are made whether or not the progress window could be made: an estimate
    // shown without its progress bar is still an estimate.
    const bool metric = settings->UnitSystem == kUnitSystemMetric;
    for (const ScheduleRow& row : kSchedules) {
        EstimateGroup* group = CreateEstimateGroup();
        if (!group) {
            // Leaves this one schedule out. FindEstimateGroup then gives null for its code, and
            // lines meant for it are dropped by the add and merge functions.
            continue;
        }
        CopyBounded(group->name, sizeof group->name, GetLocalizedString(row.name));
        const UnitTexts units = UnitTextsOf(row.units, metric);
        SetUnitText(group->quantityUnit, sizeof group->quantityUnit, units.quantity);
        SetUnitText(group->priceUnit, sizeof group->priceUnit, units.price);
        group->groupCode = row.code;
        group->category = row.category;
    }
}

// Walks the list once per category, so the result does not depend on groups of a category standing
// together. For example, a category with two groups of 3 and 1 items takes 1 title row, then 1 + 3
// + 2 = 6 and 1 + 1 + 2 = 4 rows, 11 in all, or 13 with the two separating rows.
void CountEstimateRows() {
    int32_t rows = 0;
    for (int16_t category = kEstimateCategoryOverview; category <= kEstimateCategoryLandscaping; category++) {
        bool titled = false;
        for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
            // Empty groups take no rows, and a category that has nothing else gets no title
            // either.
            if (group->category != category || group->itemCount < 1) {
                continue;
            }
            if (!titled) {
                rows++;
                titled = true;
            }
            rows += 1 + group->itemCount + 2;
        }
        // Two empty rows separate a category from the next; the last category needs none.
        if (titled && category != kEstimateCategoryLandscaping) {
            rows += 2;
        }
    }
    // An estimate with no lines still counts as one row.
    EstimateRowCount = rows < 1 ? 1 : rows;
}

// Returns the first group with the code, so codes have to be unique in the list for the others to
// be reached.
EstimateGroup* FindEstimateGroup(int16_t groupCode) {
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        if (group->groupCode == groupCode) {
            return group;
        }
    }
    return nullptr;
}

namespace {

// How a merge treats the sort key of the items it meets.
enum class SortKeyRule { Ignored, MustMatch, TakenOnMatch };

// Returns an item just when a new line was made. Null means that a line was merged, that the group
// or text is missing, or that memory ran out, and the caller cannot tell which. Take a line "Oak"
// with quantity 3 and key 1, and a call with "OAK", 5 and key 2. Ignored makes it 8 and keeps key
// 1; TakenOnMatch makes it 8 with key 2; MustMatch leaves it alone and adds a second line with 5
// and key 2.
EstimateItem* Merge(int16_t groupCode, const char* text, float quantity, int32_t sortKey, SortKeyRule rule) {
    EstimateGroup* group = FindEstimateGroup(groupCode);
    if (!group || !text) {
        return nullptr;
    }
    bool matched = false;
    // Does not stop at the first match: if several lines qualify, each one has its quantity
    // raised.
    for (EstimateItem* item = group->firstItem; item; item = item->next) {
        if (!TextsEqualIgnoringCase(item->text, text)) {
            continue;
        }
        if (rule == SortKeyRule::MustMatch && item->sortKey != sortKey) {
            continue;
        }
        item->quantity += quantity;
        if (rule == SortKeyRule::TakenOnMatch) {
            item->sortKey = sortKey;
        }
        matched = true;
    }
    if (matched) {
        return nullptr;
    }
    EstimateItem* item = AddEstimateItem(groupCode, text, quantity);
    // Under Ignored the new line's key is left as CreateEstimateItem made it.
    if (item && rule != SortKeyRule::Ignored) {
        item->sortKey = sortKey;
    }
    return item;
}

} // namespace

EstimateItem* MergeEstimateItem(int16_t groupCode, const char* text, float quantity) {
    // The 0 is a filler, as the Ignored rule does not read the key.
    return Merge(groupCode, text, quantity, 0, SortKeyRule::Ignored);
}

// Lines with the same text but different keys stay apart.
EstimateItem* MergeEstimateItemMatchingKey(int16_t groupCode, const char* text, float quantity, int32_t sortKey) {
    return Merge(groupCode, text, quantity, sortKey, SortKeyRule::MustMatch);
}

// Lines are joined by text alone, and the key of the latest call replaces the earlier one.
EstimateItem* MergeEstimateItemTakingKey(int16_t groupCode, const char* text, float quantity, int32_t sortKey) {
    return Merge(groupCode, text, quantity, sortKey, SortKeyRule::TakenOnMatch);
}

// Adds a line without looking for an equal one, so the same text may appear twice. The group is
// looked up before anything is allocated, which leaves nothing to free when the code is unknown.
EstimateItem* AddEstimateItem(int16_t groupCode, const char* text, float quantity) {
    EstimateGroup* group = FindEstimateGroup(groupCode);
    if (!group) {
        return nullptr;
    }
    EstimateItem* item = CreateEstimateItem();
    if (!item) {
        return nullptr;
    }
    // A null text becomes an empty one, whereas the merge functions refuse it.
    CopyBounded(item->text, sizeof item->text, text ? text : "");
    item->quantity = quantity;
    AppendEstimateItem(item, group);
    return item;
}

void SetEstimateDescription(EstimateItem* item, const char* text) {
    // Accepting null lets a caller pass on the result of a merge directly: a new line gets its
    // description, and a line that was merged into keeps the one it has.
    if (item) {
        CopyBounded(item->description, sizeof item->description, GetLocalizedString(text));
    }
}
