// The Tips and Help topic of each object menu: a text and the tool id the Tips dialog and the
// help file know it by.
#include <cstdint>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/menus/context_menus.h"
#include "plan/selection/hit_testing.h"

namespace {

// One row of the tables below. The code is what Find compares, and its meaning depends on the
// table: a wall symbol's Subkind, an object's Kind, a detail shape's Subkind or a roof's Material.
// The text is an unlocalized literal, which the menu builder passes through GetLocalizedString.
struct Topic {
    int32_t code;
    const char* text;
    int16_t id;
};

// Wall symbols by their symbol code.
constexpr Topic kWallSymbolTopics[] = {
    {55, "110v Receptacle", 7100}, {65, "110v GFI/SW/WP Receptacle", 7101}, {66, "110v GFI/SW/WP Receptacle", 7101},
    {67, "110v GFI/SW/WP Receptacle", 7101}, {70, "220v Receptacle", 7103}, {73, "Switch", 7105},
    {74, "3/4/5-Way Switch", 7106}, {75, "3/4/5-Way Switch", 7106}, {76, "3/4/5-Way Switch", 7106},
    {77, "Dim/WP Switch", 7107}, {78, "Dim/WP Switch", 7107}, {83, "Flood Light", 7110},
    {84, "Cable Outlet", 7112}, {85, "Phone Outlet", 7113}, {86, "Smoke Detector", 7114},
    {87, "Thermostat", 7115}, {90, "Toilet", 7203}, {91, "Single Sink", 7204}, {92, "Double Sink", 7205},
    {93, "Triple Sink", 7206}, {94, "Sink", 7207}, {95, "Bath Tub", 7208}, {96, "Spa Tub", 7209},
    {97, "Shower", 7210}, {99, "Hose Bib", 7200}, {109, "Gas Bib", 7201}, {124, "Baseboard Heater", 7407},
    {138, "Dimension Wall", 208}, {248, "Wall Speaker", 7120}, {249, "Security Camera", 7123},
    {250, "Security Contact", 7125}, {251, "Motion Detector", 7126}, {252, "Glass Break Detector (Wall)", 7127},
    {253, "Security Keypad", 7130}, {254, "Security Control Panel", 7131}, {255, "Access Keypad (Wall)", 7133},
    {256, "Touch Panel", 7135}, {257, "Backup Generator Panel", 7139}, {258, "Circuit Panel", 7140},
    {259, "Intercom", 7144}, {260, "CAT5 Outlet", 7146}, {261, "CAT6 Outlet", 7147}, {262, "Gang Switch", 7148},
    {264, "Gang Switch", 7148}, {265, "Gang Switch", 7148}, {266, "Gang Switch", 7148},
    {263, "Irrigation Control Panel", 7214},
};

// Kinds whose menu shows a topic of their own, free-standing symbol members among them (a
// member's kind is its symbol code); the kinds with conditions are decided in ObjectMenuTopic.
constexpr Topic kKindTopics[] = {
    {24, "Edging", 7504}, {68, "110v Floor/Ceiling", 7102}, {69, "110v Floor/Ceiling", 7102},
    {71, "220v Floor/Ceiling", 7104}, {72, "220v Floor/Ceiling", 7104}, {79, "Fixture Light", 7109},
    {80, "Fixture Light", 7109}, {81, "Fixture Light", 7109}, {82, "Fixture Light", 7109},
    {146, "Fixture Light", 7109}, {147, "Fixture Light", 7109}, {148, "Fixture Light", 7109},
    {149, "Fixture Light", 7109}, {150, "Fixture Light", 7109}, {151, "Fixture Light", 7109},
    {152, "Fixture Light", 7109}, {88, "Ceiling Fan", 7111}, {98, "Water Heater", 7211},
    {110, "Floor Drain", 7202}, {116, "Post-Tension", 7003}, {118, "Floor Register", 7401},
    {119, "Ceiling Register", 7402}, {120, "Air Return", 7403}, {121, "Furnace", 7404},
    {122, "Air Conditioner", 7405}, {123, "Heat Pump", 7406}, {125, "Sprinkler", 7508},
    {129, "Foundation Slope", 7004}, {134, "Excavation", 7509}, {229, "Flat Screen Television", 7116},
    {230, "Video Projector", 7117}, {231, "Satellite Dish", 7118}, {232, "Satellite Receiver", 7119},
    {233, "Ceiling Speaker", 7121}, {234, "Floor Speaker", 7122}, {235, "Dome Camera", 7124},
    {236, "Glass Break Detector (Ceiling)", 7128}, {237, "Photo Beam", 7129}, {238, "Heat Detector", 7132},
    {239, "Access Keypad (Pedestal)", 7134}, {240, "Network Router", 7136}, {241, "Photocell", 7137},
    {242, "Backup Generator", 7138}, {243, "Freeze Detector", 7142}, {244, "Rain Sensor", 7143},
    {245, "Uninterruptible Power Supply", 7145}, {246, "Irrigation Zone", 7213}, {247, "Backflow Valve", 7215},
    // Building, site and annotation objects without conditions.
    {ObjectKind::FreehandRoof, "Freehand Roof", 7306}, {ObjectKind::Skylight, "Skylight", 7310},
    {ObjectKind::DormerCutout, "Dormer Cutout", 7309}, {ObjectKind::Door, "Door", 7057},
    {ObjectKind::Window, "Window", 7058}, {ObjectKind::Accessory, "Accessories", 7065},
    {ObjectKind::DeckStep, "Deck Step", 7601}, {ObjectKind::StiffenerBeam, "Stiffener Beam", 7001},
    {ObjectKind::FoundationPier, "Foundation Pier", 7002}, {ObjectKind::AirDuct, "Air Duct", 7400},
    {ObjectKind::FloorJoist, "Floor Joist", 8301}, {ObjectKind::FramingBeam, "Framing Beam", 8300},
    {ObjectKind::FramingColumn, "Framing Column", 8302}, {ObjectKind::Topography, "Topography", 7511},
    {ObjectKind::SlopeSection, "Slope Section", 7515}, {ObjectKind::Plant, "Plant Library", 7514},
    {ObjectKind::Pathway, "Pathway/Driveway", 7502}, {ObjectKind::Fence, "Fence", 7505},
    {ObjectKind::FillRegion, "Fill", 7503}, {ObjectKind::GroundFill, "Ground Fill", 7501},
    {ObjectKind::PropertyLine, "Property Line", 7500}, {ObjectKind::Dimension, "Dimension", 209},
    {ObjectKind::DimensionLabel, "Dimension", 209}, {ObjectKind::RotatedText, "Rotated Text", 207},
    {ObjectKind::MultiLineText, "Multi-Line Text", 206}, {ObjectKind::AnimationPath, "Animation", 220},
    {ObjectKind::VistaluxImage, "Vistalux", 100},
};

// Detail shapes by their subkind; any other is a polygon.
constexpr Topic kDetailTopics[] = {
    {1, "Rectangle", 7700}, {2, "Circle/Oval", 7701}, {4, "Multigon", 7706}, {5, "Arc", 7705},
    {6, "Line", 7702},      {7, "Curve", 7707},       {112, "Switch Connector", 7108},
};

// These plan values are compared for equality with an object's whole PlanBits, not masked. An
// object with exactly 1 is on the foundation plan, while one with 3 matches none of the three.
constexpr int32_t kFoundationPlanBit = 1;
constexpr int32_t kDeckPlanBit = 64;
constexpr int32_t kLandscapePlanBit = 128;
constexpr int32_t kCurvedSegmentKind = 9;

// Takes the table by reference so its length is deduced and needs no separate count. The scan
// stops at the first match, so if two rows shared a code the earlier row would win. The pointer
// returned refers to the table itself, and null means the code is not listed.
template <size_t N>
const Topic* Find(const Topic (&table)[N], int32_t code) {
    for (const Topic& t : table) {
        if (t.code == code) {
            return &t;
        }
    }
    return nullptr;
}

// Returns true so that a case can fill both outputs and report success in one return statement.
// The text handed out is a string literal, so the caller may keep the pointer and must not free
// it.
bool Set(const Topic& t, const char** text, int16_t* id) {
    *text = t.text;
    *id = t.id;
    return true;
}

// The same for a topic chosen by a condition rather than found in a table.
bool Set(const char* t, int16_t topicId, const char** text, int16_t* id) {
    *text = t;
    *id = topicId;
    return true;
}

// Looks at the points of the root's outline, not of the object passed in, so a member of a group
// gets the answer of its root. One point with the railing flag is enough; a missing root or an
// empty outline gives false.
bool DeckHasRailing(const PlanObject* deck) {
    const PlanObject* root = GetRootObject(deck);
    for (const PathPoint* p = root ? root->FirstPoint : nullptr; p; p = p->Next) {
        if (p->SegmentFlags & kDeckSideRailing) {
            return true;
        }
    }
    return false;
}

// Gives 0 when there is no document or it has no settings. That equals none of the plan constants
// above, so the foundation test then fails without a check of its own.
uint32_t CurrentPlanBits() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc->settings->CurrentPlanBits : 0;
}

} // namespace

// False means no topic, and in that case the outputs keep what the caller put in them. The hit may
// be null: it serves just to tell a curved wall segment from a straight one.
bool ObjectMenuTopic(const PlanObject* obj, const HitRecord* hit, const char** text, int16_t* id) {
    if (!obj || !text || !id) {
        return false;
    }
    const int32_t sub = obj->Subkind;
    const bool onDeckPlan = obj->PlanBits == kDeckPlanBit;
    switch (obj->Kind) {
    case ObjectKind::Wall:
        // The pressed segment decides, not the whole wall, and this test comes before the subkind.
        // A wall with straight and curved parts therefore shows "Curved Wall" on a curved part, be
        // it exterior or interior, and its usual topic elsewhere.
        if (hit && hit->point && hit->point->SegmentKind == kCurvedSegmentKind) {
            return Set("Curved Wall", 7054, text, id);
        }
        if (sub == kSubkindExteriorWall) {
            // Both the wall and the plan being shown must be the foundation. The same foundation
            // wall pressed while the floor plan (2) is current gets the plain "Wall" topic.
            if (obj->PlanBits == kFoundationPlanBit && CurrentPlanBits() == kFoundationPlanBit) {
                return Set("Foundation Perimeter", 7000, text, id);
            }
            return Set("Wall", 7050, text, id);
        }
        // Reached for each wall that is not exterior, whatever its exact subkind. On the landscape
        // plan (128) such a wall is a retaining wall, otherwise an interior one.
        return obj->PlanBits == kLandscapePlanBit ? Set("Retaining Wall", 7507, text, id)
                                                  : Set("Interior Wall", 7052, text, id);
    case ObjectKind::Floor:
    case 50:
        // Kind 50 shares this case but has no patio form. The second test on Kind keeps it at
        // "Floor" even if its Subkind happens to equal kSubkindPatio.
        return sub == kSubkindPatio && obj->Kind == ObjectKind::Floor ? Set("Patio", 7516, text, id)
                                                                       : Set("Floor", 7063, text, id);
    case ObjectKind::Roof: {
        static const Topic kRoofs[] = {{2, "Gable Roof", 7300}, {3, "Hip/Gable Roof", 7302},
                                       {4, "Gable Connector", 7303}, {5, "Hip Connector", 7304},
                                       {6, "Cross Connector", 7305}};
        // Roofs are told apart by Material, not Subkind. Material 3 finds "Hip/Gable Roof" with
        // 7302; a value outside 2 to 6, such as 0, finds nothing and falls back to "Hip Roof" with
        // 7301.
        const Topic* t = Find(kRoofs, obj->Material);
        return t ? Set(*t, text, id) : Set("Hip Roof", 7301, text, id);
    }
    case ObjectKind::Stairway:
        if (sub == kSubkindCurvedStair) {
            // The deck plan changes just the id here and for railings. The text stays the same, so
            // the menu reads alike on both plans while the tips and help differ.
            return Set("Curved Stairway", onDeckPlan ? 7605 : 7060, text, id);
        }
        return Set("Straight Stairway", onDeckPlan ? 7604 : 7059, text, id);
    case ObjectKind::Railing:
        if (sub == kSubkindCurvedRailing) {
            return Set("Curved Railing", onDeckPlan ? 7603 : 7062, text, id);
        }
        return Set("Straight Railing", onDeckPlan ? 7602 : 7061, text, id);
    case ObjectKind::Cutout:
        return sub == 51 ? Set("Deck Cutout", 7606, text, id) : Set("Floor Cutout", 7064, text, id);
    case ObjectKind::Deck:
        return Set("Deck", DeckHasRailing(obj) ? 7600 : 7601, text, id);
    case ObjectKind::Cabinet:
    case ObjectKind::IslandCabinet:
    case ObjectKind::WallCabinet:
    case ObjectKind::LibraryObject: {
        // The cabinet's record (an island cabinet's own, else its group's) says whether it stands
        // outdoors.
        const PlanObject* root = GetRootObject(obj);
        // GetRootObject's answer is checked before use, since the record further down is read from
        // the root when it is a cabinet group.
        const bool cabinetGroup = root && root->Kind == ObjectKind::Group && root->Subkind == kSubkindCabinetGroup;
        // A library object counts as a cabinet while it belongs to a cabinet group. Outside one it
        // leaves here, before its root's data could be taken for a cabinet record.
        if (obj->Kind == ObjectKind::LibraryObject && !cabinetGroup) {
            return Set("Object Library", 7066, text, id);
        }
        // The cast holds just for these two sources. KindData is untyped and carries a cabinet
        // record when the root is a cabinet group, so any other root must yield null, which the
        // next line reads as an indoor cabinet.
        const auto* record = static_cast<const CabinetRecord*>(
            obj->Kind == ObjectKind::IslandCabinet ? obj->OwnedRecord : cabinetGroup ? root->KindData : nullptr);
        return record && record->outdoor ? Set("Outdoor Cabinet", 7513, text, id) : Set("Cabinet", 7068, text, id);
    }
    case ObjectKind::DetailObject: {
        const Topic* t = Find(kDetailTopics, sub);
        // An unlisted subkind still has a topic here, unlike the wall symbols and general kinds
        // below, where an unlisted code means none.
        return t ? Set(*t, text, id) : Set("Polygon", 7703, text, id);
    }
    case ObjectKind::WallSymbol: {
        const Topic* t = Find(kWallSymbolTopics, sub);
        // The && stops at a null row, so an unknown symbol code returns false and leaves both
        // outputs alone.
        return t && Set(*t, text, id);
    }
    default: {
        // Free-standing symbols and plain kinds share one table. Kind 118, for instance, gives
        // "Floor Register" and 7401.
        const Topic* t = Find(kKindTopics, obj->Kind);
        return t && Set(*t, text, id);
    }
    }
}
