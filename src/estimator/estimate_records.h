// The estimate: one list of schedule groups, each holding the cost lines (items) of one schedule,
// the fixed set of 56 schedules every estimate run starts from, and the one rule by which every
// calculator adds a quantity to a schedule. The sheets read the groups and items to fill and
// price their rows and write back the rows they used.
#pragma once
#include <cstdint>

// One cost line. `text` says what is bought; it is the merge key of the schedule and the key by
// which a cost list prices the line (both compared without regard to case).
struct EstimateItem {
    EstimateItem* prev;
    char text[256];
    char description[512];
    float quantity;              // in the group's quantity unit; 1.0 at creation
    int32_t estimateRow;         // row in the all-estimates sheet; written by the sheets
    int32_t categoryRow;         // row in its category sheet; written by the sheets
    double unitCost;             // from the cost list; written by the sheets
    int32_t toolCode;            // string-table id of the plan tool whose kind of object made the line
    int32_t sortKey;             // object kind, subkind or plant type, by calculator
    int32_t variant;             // calculator's own variant (a roof's shape code)
    float length;                // measures kept with the line (a duct, a roof run and span ...)
    float width;
    float height;
    float pitch;                 // roof pitch, rise per 12
    EstimateItem* next;
};

// One schedule. Owns its items.
struct EstimateGroup {
    EstimateGroup* prev;
    char name[128];              // localised schedule name
    int32_t itemCount;           // kept by AppendEstimateItem
    EstimateItem* firstItem;
    int16_t groupCode;           // the schedule code calculators find it by
    int16_t category;            // sheet category, kEstimateCategoryOverview .. kEstimateCategoryLandscaping
    EstimateGroup* next;
    int32_t headerRow;           // row of the group's header in the sheet being filled; by the sheets
    char quantityUnit[128];
    char priceUnit[128];
};

// Sheet categories of the groups.
constexpr int16_t kEstimateCategoryOverview = 100;
constexpr int16_t kEstimateCategoryFoundation = 101;
constexpr int16_t kEstimateCategoryFloor = 102;
constexpr int16_t kEstimateCategoryElectrical = 103;
constexpr int16_t kEstimateCategoryPlumbing = 104;
constexpr int16_t kEstimateCategoryRoofing = 105;
constexpr int16_t kEstimateCategoryHvac = 106;
constexpr int16_t kEstimateCategoryDeck = 107;
constexpr int16_t kEstimateCategoryLandscaping = 108;

// The heading under which the sheets show a category ("OVERVIEW" ... "LANDSCAPING SCHEDULE",
// English, not localised); null for a code outside 100..108.
const char* EstimateCategoryTitle(int16_t category);

// Schedule codes, in the order the schedules are made (their order on the sheets too).
namespace ScheduleCode {
constexpr int16_t SquareFootage = 20000;
constexpr int16_t FoundationPiers = 20101;
constexpr int16_t PostTensionStrands = 20100;
constexpr int16_t ConcreteSlabs = 20102;
constexpr int16_t ConcreteWalls = 20103;
constexpr int16_t WorkshopObjects = 20050;
constexpr int16_t Accessories = 20216;
constexpr int16_t Fireplaces = 20218;
constexpr int16_t Windows = 20200;
constexpr int16_t Doors = 20201;
constexpr int16_t Cabinets = 20202;
constexpr int16_t Framing = 20203;
constexpr int16_t Headers = 20204;
constexpr int16_t CustomWalls = 20105;
constexpr int16_t WallTrim = 20206;
constexpr int16_t LibraryPaneling = 20207;
constexpr int16_t Wainscot = 20208;
constexpr int16_t WallCovering = 20209;
constexpr int16_t FloorCeilingMaterial = 20210;
constexpr int16_t OpeningTrim = 20211;
constexpr int16_t Drywall = 20212;
constexpr int16_t Insulation = 20213;
constexpr int16_t Stairs = 20214;
constexpr int16_t Railings = 20215;
constexpr int16_t ElectricalSwitches = 20300;
constexpr int16_t Lighting = 20301;
constexpr int16_t Receptacles = 20302;
constexpr int16_t ElectricalComponents = 20303;
constexpr int16_t HomeTheater = 20304;
constexpr int16_t HomeSecurity = 20305;
constexpr int16_t HomeAutomation = 20306;
constexpr int16_t Plumbing = 20400;
constexpr int16_t RoofingMaterials = 20500;
constexpr int16_t RoofTrusses = 20501;
constexpr int16_t RoofRafters = 20502;
constexpr int16_t Skylights = 20503;
constexpr int16_t Ducts = 20600;
constexpr int16_t HvacComponents = 20601;
constexpr int16_t Decks = 20700;
constexpr int16_t DeckFraming = 20701;
constexpr int16_t DeckStairs = 20702;
constexpr int16_t DeckRailings = 20704;
constexpr int16_t DeckSkirtTrim = 20705;
constexpr int16_t DeckBalusters = 20703;
constexpr int16_t DeckSteps = 20706;
constexpr int16_t LotCost = 20800;
constexpr int16_t LandscapePlants = 20801;
constexpr int16_t GroundFill = 20802;
constexpr int16_t Pathways = 20803;
constexpr int16_t Edging = 20804;
constexpr int16_t Fences = 20805;
constexpr int16_t GatesAndPosts = 20806;
constexpr int16_t MiscLandscape = 20808;
constexpr int16_t Irrigation = 20810;
constexpr int16_t SwimmingPools = 20809;
constexpr int16_t RetainingWalls = 20807;
} // namespace ScheduleCode

constexpr int kScheduleCount = 56;

// The one list of groups, in creation order; owns its groups. Null when empty.
extern EstimateGroup* EstimateGroupList;

// Rows the all-estimates sheet needs; set by CountEstimateRows.
extern int32_t EstimateRowCount;

// A new zero-filled group appended at the tail of EstimateGroupList; null when out of memory.
EstimateGroup* CreateEstimateGroup();

// A new zero-filled item with quantity 1.0, not linked; null when out of memory. The caller links
// it with AppendEstimateItem or frees it with FreeEstimateItem.
EstimateItem* CreateEstimateItem();
void FreeEstimateItem(EstimateItem* item);

// Links the item at the tail of the group's items and counts it. Nothing when either is null.
void AppendEstimateItem(EstimateItem* item, EstimateGroup* group);

// Frees every item of every group and every group; the list is empty afterwards.
void FreeEstimateGroups();

// Replaces the whole list by the 56 empty schedules, named and given the unit texts of the
// current design's unit system (metric for unit system 4, imperial otherwise) and of the roofing
// option. Without a current design with settings the list is left as it is. A group that cannot
// be allocated is left out and the next one is still made.
void BuildEstimateSchedules();

// Sets EstimateRowCount from the groups that hold items.
void CountEstimateRows();

// The first group with the code, or null.
EstimateGroup* FindEstimateGroup(int16_t groupCode);

// The merge rule every calculator adds through. In the first group with `groupCode` the quantity
// is added to every item whose text equals `text` without regard to case; when none matched, a new
// item with the text and quantity is appended to that group and returned (lent) so the caller can
// set the further fields of a new line. Null when an item matched, when no group has the code, or
// when out of memory.
EstimateItem* MergeEstimateItem(int16_t groupCode, const char* text, float quantity);

// The merge rule for lines also told apart by their sort key (pools, workshop and library
// objects): an item matches only when its text (without regard to case) and its sortKey both
// equal. A new item gets the text, quantity and sort key and is returned (lent), as above.
EstimateItem* MergeEstimateItemMatchingKey(int16_t groupCode, const char* text, float quantity, int32_t sortKey);

// The merge rule for lines that carry the latest sort key met (plants, by their library number):
// items match by text alone, and every matching item takes `sortKey`; a new item gets it too.
EstimateItem* MergeEstimateItemTakingKey(int16_t groupCode, const char* text, float quantity, int32_t sortKey);

// A new line that is never merged: appended to the first group with `groupCode` with the text and
// quantity, and returned (lent). Null when no group has the code or when out of memory.
EstimateItem* AddEstimateItem(int16_t groupCode, const char* text, float quantity);

// Gives the item the localised text as its description, cut to the field. Nothing for null.
void SetEstimateDescription(EstimateItem* item, const char* text);
