// Framing defaults of new objects and outline points.
#include <gtest/gtest.h>

#include <cstring>

#include "building/framing/room_framing.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"

namespace {

// One row of expectations: an object given this kind and subkind must end up with these flags and
// values.
struct FramingCase {
    int16_t kind;
    int32_t subkind;
    uint32_t flags;
    float values[8];  // values 1 to 8
};

// Imperial defaults of a new design. Values 1 to 4 reset to 0 and 5 to 8 to 0.25 unless the kind
// sets them.
const FramingCase kImperialCases[] = {
    {ObjectKind::Floor, 0, 0x200804, {16, 0, 0, 0, 0.25f, 0.25f, 90, 0.25f}},
    {ObjectKind::Floor, kSubkindPatio, 0, {16, 0, 0, 0, 0.25f, 0.25f, 90, 0.25f}},
    {ObjectKind::Roof, 0, 0x104, {10, 16, 16, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::FreehandRoof, 0, 0x104, {10, 16, 16, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::Door, 0, 0, {12, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::Window, 0, 0, {12, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::Cutout, 0, 0x804, {0, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::Deck, 0, 0x601884, {16, 10, 6, 12, 36, 0.25f, 90, 0}},
    {ObjectKind::FoundationPier, 0, FramingFlag::Concrete, {0, 0, 0, 0, 36, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::FramingSolid, 0, FramingFlag::Concrete, {0, 0, 0, 0, 36, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::FloorJoist, 0, 0x200804, {24, 10, 0, 0, 0.25f, 0.25f, 0, 0.25f}},
    {ObjectKind::FramingBeam, 0, 0x10000, {8, 12, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::FramingColumn, 0, 0x2000, {6, 96, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::Wall, kSubkindExteriorWall, FramingFlag::Wood, {0, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
    {ObjectKind::Stairway, 0, FramingFlag::Wood, {0, 0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f}},
};

class FramingDefaultsTest : public DesignTest {
protected:
    // Shared check of an object against its row; the messages name kind, subkind and value number
    // because many rows run through the same lines.
    void ExpectFraming(const FramingCase& c, PlanObject* obj) {
        EXPECT_EQ(c.flags, (uint32_t)obj->FramingFlags) << "kind " << c.kind << " subkind " << c.subkind;
        // FramingValue counts from 1 and the array from 0, hence n - 1.
        for (int n = 1; n <= 8; n++) {
            EXPECT_FLOAT_EQ(c.values[n - 1], *FramingValue(obj, n))
                << "kind " << c.kind << " subkind " << c.subkind << " value " << n;
        }
    }
};

TEST_F(FramingDefaultsTest, EachKindTakesItsDefaults) {
    for (const FramingCase& c : kImperialCases) {
        // The object starts as a plain line, so the row's defaults must come from the later call
        // and not from its creation.
        PlanObject* obj = AddObject(nullptr, ObjectKind::Line, 0);
        ASSERT_NE(nullptr, obj);
        // Tools give an object its final kind after creating it, then apply the defaults again.
        obj->Kind = c.kind;
        obj->Subkind = c.subkind;
        // No row expects 99, so a value that the defaults fail to write shows up as a mismatch,
        // even where 0 is expected.
        for (float& v : obj->Framing) {
            v = 99.0f;
        }
        ApplyFramingDefaults(obj, nullptr);
        ExpectFraming(c, obj);
        // For a pier the depth of value 5 must also be found in the second parameter, so both
        // places have to change together.
        if (c.kind == ObjectKind::FoundationPier) {
            EXPECT_EQ(36.0f, obj->Params[1]) << "the pier builders read the depth here";
        }
        FreePlanObject(obj);
    }
}

TEST_F(FramingDefaultsTest, PiersAreConcreteWhateverTheDefaultsSay) {
    // The settings must be changed before the objects are added, because the defaults are taken at
    // creation and this test never applies them again.
    doc_.settings->ColumnMaterial = FramingFlag::ColumnWood;
    doc_.settings->StairFraming = FramingFlag::Steel;
    doc_.settings->FoundationPierDepth = 48.0f;
    PlanObject* pier = AddObject(nullptr, ObjectKind::FoundationPier, 0);
    PlanObject* shape = AddObject(nullptr, ObjectKind::Polygon, 0);
    EXPECT_EQ((int32_t)FramingFlag::Concrete, pier->FramingFlags);
    EXPECT_EQ(48.0f, *FramingValue(pier, 5));
    // The polygon shows that the steel setting was in force, so the pier's concrete is a real
    // exception to it.
    EXPECT_EQ((int32_t)FramingFlag::Steel, shape->FramingFlags) << "every other kind takes the shared default";
    FreePlanObject(pier);
    FreePlanObject(shape);
}

TEST_F(FramingDefaultsTest, MetricDesignsStartWithFortyCentimetreJoists) {
    // The metric defaults also write these globals, which outlive the test's design. They are
    // saved here and put back straight after the call, so that later tests find them unchanged.
    float savedAccessory = AccessoryDefaultSize;
    float savedCeiling[5];
    memcpy(savedCeiling, CeilingBuilderDefaults, sizeof savedCeiling);
    ApplyMetricDefaults(doc_.settings);
    AccessoryDefaultSize = savedAccessory;
    memcpy(CeilingBuilderDefaults, savedCeiling, sizeof savedCeiling);

    for (int16_t kind : {ObjectKind::Floor, ObjectKind::Deck, ObjectKind::FloorJoist}) {
        PlanObject* obj = AddObject(nullptr, kind, 0);
        // 40 cm / 2.54 = 15.748 inches. The imperial table has 16 for floors and decks and 24 for
        // floor joists, so all three must change.
        EXPECT_FLOAT_EQ(15.748f, *FramingValue(obj, 1)) << "kind " << kind;
        FreePlanObject(obj);
    }
}

TEST_F(FramingDefaultsTest, PointsTakeTheFlagsOfTheirOwnersWallType) {
    PlanObject* wall = AddObject(nullptr, ObjectKind::Wall, 0);
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, wall);
    AppendPathPoint(p, wall);
    // A marker that none of the three expected results equals, so the first check cannot pass on a
    // flag left untouched.
    p->FramingFlags = 99;
    wall->Subkind = kSubkindExteriorWall;
    // With no object passed, just the point is set, and its wall type is read through its owner: 7
    // for an exterior wall, 4 for subkind 55, and 0 once the owner is gone.
    ApplyFramingDefaults(nullptr, p);
    EXPECT_EQ(7, p->FramingFlags);
    wall->Subkind = 55;
    ApplyFramingDefaults(nullptr, p);
    EXPECT_EQ(4, p->FramingFlags);
    p->Owner = nullptr;
    ApplyFramingDefaults(nullptr, p);
    EXPECT_EQ(0, p->FramingFlags);
    // The point is still in the wall's list, so its owner is put back before the wall is used
    // again and freed.
    p->Owner = wall;

    // Without a design nothing changes.
    g_App.currentDocument = nullptr;
    // Both get the marker again, since object and point are passed together and neither may be
    // written.
    p->FramingFlags = 99;
    wall->FramingFlags = 99;
    ApplyFramingDefaults(wall, p);
    EXPECT_EQ(99, p->FramingFlags);
    EXPECT_EQ(99, wall->FramingFlags);
    // The checks above do not end the test when they fail, so the global document is put back in
    // either case, before the wall is freed.
    g_App.currentDocument = &doc_;
    FreePlanObject(wall);
}

} // namespace
