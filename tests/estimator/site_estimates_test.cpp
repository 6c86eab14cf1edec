// The lot, property lines, pathways, edging, ground fills, fences, plants and sprinkler heads.
#include <gtest/gtest.h>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "estimator/calculators.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "estimator/site_estimates.h"
#include "estimator_fixture.h"
#include "example_designs/object_builder.h"

namespace {

// Draws site objects on the standard floors, runs their calculators and compares the text and
// quantity of the lines in each schedule group. Some tests call a single calculator, others run
// ComputeAllEstimates over the whole design. Drawn and Fence give objects fixed textures so that
// the material names in the lines are known. Lines gather in the schedules until
// BuildEstimateSchedules starts them afresh, while drawn objects stay on their floor until they
// are freed, so the order of drawing, rebuilding and estimating decides what a test sees.
class SiteEstimatesTest : public CalculatorTest {
protected:
    void SetUp() override {
        CalculatorTest::SetUp();
        InstallSharedContent();
    }
    // An object whose first point is of texture 1410 ("Stucco Beige").
    PlanObject* Drawn(int16_t kind, const std::vector<PlanPointInches>& points, bool closed = false) {
        PlanObject* obj = AddPlainObject(StandardFloor(1), kind, points, closed);
        // The material sits on the first point, so `points` must not be empty.
        obj->FirstPoint->Material = 1410;
        return obj;
    }
    PlanObject* Fence(const std::vector<PlanPointInches>& points, const FenceSpec& spec) {
        PlanObject* fence = AddFence(StandardFloor(1), points, spec);
        // The first point's material names the fence itself, and slot 1 names the posts of a
        // custom fence: "Stucco Beige" and "Red Brick" in the lines below.
        fence->FirstPoint->Material = 1410;
        SetMaterialSlot(fence, 1, SlotSpec{850});
        return fence;
    }
};

TEST_F(SiteEstimatesTest, TheLotAndEachPropertyLineByTheirAreas) {
    // The default lot of 4800 display units a side is 200 by 200 feet.
    EstimateLotArea(doc_.settings, 0.0f);
    // Display units run 24 to the foot: 4800 / 24 = 200 feet a side, 40000 sq ft, or 3716 sq m in
    // the metric case.
    EXPECT_EQ((std::vector<EstimateLine>{{"Lot Square Footage (\xB1)", 40000}}), Lines(20800));
    EXPECT_EQ(0, FindEstimateGroup(20800)->firstItem->toolCode);
    BuildEstimateSchedules();
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EstimateLotArea(doc_.settings, 0.0f);
    EXPECT_EQ((std::vector<EstimateLine>{{"Lot Square Meters (\xB1)", 3716}}), Lines(20800));
    // The property lines below are expected in square feet.
    doc_.settings->UnitSystem = kUnitSystemImperial;

    Drawn(ObjectKind::PropertyLine, {{0, 0}, {120, 0}, {120, 120}, {0, 120}}, true);
    // 8 by 8 inches halved is 32 sq in, about 0.22 sq ft. It gets no line and uses up no number,
    // so the next property line is number 2.
    Drawn(ObjectKind::PropertyLine, {{0, 0}, {8, 0}, {8, 8}}, true);  // under half a square foot
    Drawn(ObjectKind::PropertyLine, {{0, 0}, {120, 0}, {120, 120}, {0, 120}}, true);
    // Makes the lot zero units wide; otherwise the full run would add the lot's line to the same
    // group.
    doc_.settings->BoundsMaxX = doc_.settings->BoundsMinX;
    // The second run shows that the numbering starts again at 1 instead of going on to 3.
    for (int run = 0; run < 2; run++) {
        BuildEstimateSchedules();
        ComputeAllEstimates();
        // Never merged, numbered from 1 in every run; a lot of no width has no line.
        EXPECT_EQ((std::vector<EstimateLine>{{"Property Line 1 Square Footage (\xB1)", 100},
                                              {"Property Line 2 Square Footage (\xB1)", 100}}),
                  Lines(20800));
    }
    EXPECT_EQ(7500, FindEstimateGroup(20800)->firstItem->toolCode);
}

TEST_F(SiteEstimatesTest, PathwaysEdgingAndFillsByTheirMaterials) {
    PlanObject* straight = Drawn(ObjectKind::Pathway, {{0, 0}, {360, 0}});
    straight->LineWidth = 48;
    // This value selects the word "Straight". The next pathway runs just as straight but lacks it
    // and is called "Curved", so the wording follows the parameter and not the points.
    straight->IntParams[1] = 1;
    // 362.4 inches is 30.2 feet; times 4 that is 120.8 sq ft, shown as 121.
    Drawn(ObjectKind::Pathway, {{0, 0}, {362.4f, 0}})->LineWidth = 48;
    for (PlanObject* obj = StandardFloor(1)->FirstObject; obj; obj = obj->Next) {
        EstimatePathways(obj, doc_.settings);
    }
    // 30 by 4 feet, and 30.2 by 4 rounded up.
    EXPECT_EQ((std::vector<EstimateLine>{{"Straight Pathway/Driveway (Stucco Beige)", 120},
                                          {"Curved Pathway/Driveway (Stucco Beige)", 121}}),
              Lines(20803));

    // Clears the pathways so that the next loop meets only edging and fills; `straight` must not
    // be used after this. The schedules are not rebuilt, which is why the pathway line can still
    // be checked at the end.
    FreeLayerObjects(StandardFloor(1));
    // 100 inches is 8.33 feet, counted as 9 for each piece before the two are added: 18, where
    // rounding the sum would give 17. The custom piece of 130 inches, 10.83 feet, counts as 11.
    Drawn(ObjectKind::Edging, {{0, 0}, {100, 0}});
    Drawn(ObjectKind::Edging, {{0, 0}, {100, 0}});
    PlanObject* custom = Drawn(ObjectKind::Edging, {{0, 0}, {130, 0}});
    // With this subkind the object's own text joins the material name, which keeps the piece on a
    // line apart from the plain edging.
    custom->Subkind = kSubkindAttachedComponent;
    custom->Text1 = CopyPaddedText("Scalloped Brick", "PlanObject.Text");
    // Each triangle covers 50 sq ft. The two kinds share one wording and one material, so they add
    // up to a single line of 100.
    Drawn(ObjectKind::FillRegion, {{0, 0}, {120, 0}, {120, 120}}, true);
    Drawn(ObjectKind::GroundFill, {{0, 0}, {120, 0}, {120, 120}}, true);
    for (PlanObject* obj = StandardFloor(1)->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Edging) {
            EstimateEdging(obj, doc_.settings);
        } else {
            EstimateFillRegions(obj, doc_.settings);
        }
    }
    EXPECT_EQ((std::vector<EstimateLine>{{"Edging (Stucco Beige)", 18}, {"Edging (Stucco Beige - Scalloped Brick)", 11}}),
              Lines(20804));
    EXPECT_EQ((std::vector<EstimateLine>{{"Fill Region (Stucco Beige)", 100}}), Lines(20802));
    EXPECT_EQ(7502, FindEstimateGroup(20803)->firstItem->toolCode);
    EXPECT_EQ(7504, FindEstimateGroup(20804)->firstItem->toolCode);
    EXPECT_EQ(7503, FindEstimateGroup(20802)->firstItem->toolCode);
}

TEST_F(SiteEstimatesTest, ACustomFencePlacesItsPostsEverySpan) {
    struct Case {
        const char* about;
        float postWidth;
        float span;
        float posts;             // 0: no post line
        float feet;
    };
    // In the first row each step takes a span and a post, 96 + 4 = 100 inches, and the remaining
    // 224 inches are 18.67 feet, counted as 19. In the last row span and post cancel out to a step
    // of 0, so only two posts are placed: 240 - 8 = 232 inches, 19.33 feet, counted as 20.
    const Case cases[] = {
        // 238, 138, 38 inches left after the start post: 4 posts, 240 - 16 inches of fence.
        {"8-foot spans, 4-inch posts", 4, 96, 4, 19},
        {"posts too thin to count", 0.1f, 96, 0, 20},
        {"spans that shorten nothing", 4, -4, 2, 20},
    };
    for (const Case& c : cases) {
        BuildEstimateSchedules();
        FenceSpec spec;
        spec.style = 704;
        spec.postWidth = c.postWidth;
        spec.spanLength = c.span;
        // Earlier fences stay on the floor, but only the one just drawn is estimated, into fresh
        // schedules.
        EstimateFences(Fence({{0, 0}, {240, 0}}, spec), doc_.settings);
        const std::vector<EstimateLine> posts = Lines(20806);
        if (c.posts > 0) {
            EXPECT_EQ((std::vector<EstimateLine>{{Length(c.postWidth) + " Wide, " + Length(72) +
                                                      " Tall Custom Fence Post (Red Brick)",
                                                  c.posts}}),
                      posts) << c.about;
        } else {
            EXPECT_TRUE(posts.empty()) << c.about;
        }
        EXPECT_EQ((std::vector<EstimateLine>{{Length(72) + " Tall (" + Length(c.span) +
                                                  " Span Length) Custom Fence (Stucco Beige)",
                                              c.feet}}),
                  Lines(20805)) << c.about;
    }
}

TEST_F(SiteEstimatesTest, GatesAreCountedByWidthAndStyleApartFromTheFence) {
    FenceSpec spec;
    spec.style = 700;
    // Gates are given as the indexes of fence sides, counted from 0: side 1 runs from 120 to 156,
    // side 3 from 300 to 336, and side 4 has both ends at 336. The last has no length and is not
    // counted.
    spec.gates = {1, 3, 4};
    // Two gates of 3 feet and one of no length.
    PlanObject* fence = Fence({{0, 0}, {120, 0}, {156, 0}, {300, 0}, {336, 0}, {336, 0}, {400, 0}}, spec);
    EstimateFences(fence, doc_.settings);
    EXPECT_EQ((std::vector<EstimateLine>{{Length(36) + " Wide Picket Fence Gate (Painted)", 2}}), Lines(20806));
    // The sides that are not gates measure 120 + 144 + 64 = 328 inches, 27.33 feet, counted as 28.
    EXPECT_EQ((std::vector<EstimateLine>{{"Picket Fence (Stucco Beige)", 28}}), Lines(20805));
    EXPECT_EQ(7506, FindEstimateGroup(20806)->firstItem->toolCode);
    EXPECT_EQ(7505, FindEstimateGroup(20805)->firstItem->toolCode);

    BuildEstimateSchedules();
    spec.style = 704;
    // Slot 3 carries the gate's material; the picket gates above have none set and read "Painted".
    SetMaterialSlot(Fence({{0, 0}, {120, 0}, {156, 0}}, spec), 3, SlotSpec{850});
    // The picket fence is still first on the floor, so the custom fence just drawn is the object
    // after it.
    EstimateFences(StandardFloor(1)->FirstObject->Next, doc_.settings);
    // Posts at both ends of the fence, at its one span and at the start of the gate.
    EXPECT_EQ((std::vector<EstimateLine>{{Length(4) + " Wide, " + Length(72) + " Tall Custom Fence Post (Red Brick)", 4},
                                          {Length(36) + " Wide, " + Length(48) + " Tall Custom Fence Gate (Red Brick)",
                                           1}}),
              Lines(20806));

    BuildEstimateSchedules();
    spec.style = 705;
    EstimateFences(Fence({{0, 0}, {120, 0}}, spec), doc_.settings);
    // A fence of style 705 leaves the schedules without a line, although the same spec with style
    // 704 gives posts, a gate and a fence.
    EXPECT_EQ("", DescribeLines());
}

TEST_F(SiteEstimatesTest, PlantTypesByLibraryNumber) {
    struct Case {
        int32_t number;
        const char* word;
    };
    // Each row's lowest number and the one below it.
    const Case cases[] = {
        {13000, "(Edible)"},     {12999, "(Perennial)"},  {12000, "(Perennial)"}, {11999, "(Ornamental Grass)"},
        {11000, "(Ornamental Grass)"}, {10999, "(Hedge)"}, {10000, "(Hedge)"},      {9999, "(Cacti)"},
        {9000, "(Cacti)"},       {8999, "(Bulb)"},        {8000, "(Bulb)"},         {7999, "(Tree)"},
        {7000, "(Tree)"},        {6999, "(Annual)"},      {6000, "(Annual)"},       {5999, "(Shrub)"},
        {5000, "(Shrub)"},       {4999, "(Wildflower)"},  {4050, "(Wildflower)"},   {4049, "(Tropical)"},
        {4000, "(Tropical)"},    {3999, "(Perennial)"},   {3850, "(Perennial)"},    {3849, "(Ornamental Grass)"},
        {3820, "(Ornamental Grass)"}, {3799, "(Hedge)"},  {3760, "(Hedge)"},        {3749, "(Ground Cover)"},
        {3720, "(Ground Cover)"}, {3699, "(Cacti)"},      {3650, "(Cacti)"},        {3649, "(Bulb)"},
        {3600, "(Bulb)"},        {3599, "(Tree)"},        {3400, "(Tree)"},         {3399, "(Annual)"},
        {3300, "(Annual)"},      {3299, "(Shrub)"},       {3000, "(Shrub)"},        {2999, "(Tree)"},
        {500, "(Tree)"},         {499, "(Annual)"},       {400, "(Annual)"},        {399, "(Shrub)"},
        {300, "(Shrub)"},        {299, "(Unknown)"},      {-5, "(Unknown)"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.word, PlantTypeWord(c.number, false)) << c.number;
    }
    // The user flag outranks the number: 7012 without it is a "(Tree)".
    EXPECT_STREQ("(User)", PlantTypeWord(7012, true));
}

TEST_F(SiteEstimatesTest, PlantsCountByTypeNameAndAgeAndSprinklerHeadsByOne) {
    // Type word, name and age together make a line. 7012 and 7013 are both trees, so the two
    // maples of age 3 merge although their numbers and floors differ, while age 5 stays apart. The
    // plant without a name gets no line.
    AddPlant(StandardFloor(1), 0, 0, 7012, 3, "Red Maple");
    AddPlant(StandardFloor(2), 0, 0, 7013, 3, "Red Maple");
    AddPlant(StandardFloor(1), 0, 0, 7012, 5, "Red Maple");
    AddPlant(StandardFloor(1), 0, 0, 42, 1, "Garden Rose", true);
    AddPlant(StandardFloor(1), 0, 0, 7012, 3, nullptr);
    for (int i = 0; i < 5; i++) {
        AddPlainObject(StandardFloor(1), ObjectKind::SprinklerHead, {{0, 0}}, false);
    }
    ComputeAllEstimates();
    EXPECT_EQ((std::vector<EstimateLine>{{"(Tree)   Red Maple (Age:3)", 2},
                                          {"(Tree)   Red Maple (Age:5)", 1},
                                          {"(User)   Garden Rose (Age:1)", 1}}),
              Lines(20801));
    // A line carries the library number of the last plant it counted; a user plant the last one.
    const EstimateItem* first = FindEstimateGroup(20801)->firstItem;
    // The merged line started with 7012 and ends with 7013, the number of the later plant on floor
    // 2.
    EXPECT_EQ(7013, first->sortKey);
    // The user plant was drawn with number 42, but its line carries 13999 instead.
    EXPECT_EQ(13999, first->next->next->sortKey);
    EXPECT_EQ(7512, first->toolCode);
    EXPECT_STREQ("(Plant Type) Plant Common Name (Plant Age)", first->description);
    EXPECT_EQ((std::vector<EstimateLine>{{"Sprinkler Head", 5}}), Lines(20810));
    EXPECT_EQ(7508, FindEstimateGroup(20810)->firstItem->toolCode);
}

} // namespace
