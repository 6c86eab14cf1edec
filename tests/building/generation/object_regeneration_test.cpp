// The one regeneration entry: whatever the reason, an object whose shape follows its outline gets
// the parts a read gives it, and the reasons differ only where they say so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../plan/generated_parts_fixture.h"
#include "building/generation/generated_parts.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/plan_object.h"

namespace {

class ObjectRegenerationTest : public GeneratedPartsTest {
protected:
    // A closed three-sided outline of the kind, 6 inches deep, as the object tools leave one.
    PlanObject* Shape(int16_t kind) {
        PlanObject* obj = Outline(kind, kind != ObjectKind::VistaluxImage, {{0, 0, 0}, {100, -4, 0}, {100, 0, 50}});
        obj->Params[0] = 80.0f;
        obj->Params[2] = 6.0f;
        return obj;
    }
};

// The island cabinet got its side strips after a read but none after an edit, a nudge or a copy;
// cabinets, pictures and generated meshes got nothing after a point was added or removed. Every
// change that can move an outline now gives the shape a read gives.
TEST_F(ObjectRegenerationTest, EveryReasonGivesTheShapeAReadGives) {
    const int16_t kinds[] = {ObjectKind::Floor,        ObjectKind::Cutout,        ObjectKind::Cabinet,
                             ObjectKind::IslandCabinet, ObjectKind::WallCabinet,   ObjectKind::VistaluxImage,
                             ObjectKind::GeneratedMesh};
    const RegenerateReason reasons[] = {RegenerateReason::Edited, RegenerateReason::Nudged,
                                        RegenerateReason::PointsChanged};
    for (int16_t kind : kinds) {
        PlanObject* read = Shape(kind);
        RegenerateObject(read, RegenerateReason::Read);
        const std::string expected = DumpParts(read);
        EXPECT_NE("", expected) << "kind " << kind;
        for (RegenerateReason reason : reasons) {
            PlanObject* changed = Shape(kind);
            RegenerateObject(changed, reason);
            EXPECT_EQ(expected, DumpParts(changed)) << "kind " << kind << ", reason " << (int)reason;
            FreePlanObject(changed);
        }
        FreePlanObject(read);
    }
}

TEST_F(ObjectRegenerationTest, AScaledMeshKeepsItsPartsAndKindsWithoutAShapeAreLeftAlone) {
    PlanObject* mesh = Shape(ObjectKind::GeneratedMesh);
    RegenerateObject(mesh, RegenerateReason::Read);
    const PlanObject* parts = GeneratedPartsOf(mesh);
    ASSERT_NE(nullptr, parts);
    mesh->Params[2] = 0.0f;  // a rebuild would now leave no slab
    RegenerateObject(mesh, RegenerateReason::Scaled);
    EXPECT_EQ(parts, GeneratedPartsOf(mesh));
    RegenerateObject(mesh, RegenerateReason::Edited);
    EXPECT_EQ(nullptr, GeneratedPartsOf(mesh));

    PlanObject* polygon = Shape(ObjectKind::Polygon);
    RegenerateObject(polygon, RegenerateReason::Edited);
    EXPECT_EQ(nullptr, GeneratedPartsOf(polygon));
    RegenerateObject(nullptr, RegenerateReason::Read);
}

// A rebuild that appends in a scope links each part after the last one exactly as a walk to the
// list's end does; a list freed meanwhile starts again, and an inner scope's end gives the outer
// owner back.
TEST_F(ObjectRegenerationTest, PartsAppendedInAScopeAreLinkedAsAWalkLinksThem) {
    PlanObject* outer = Shape(ObjectKind::Floor);
    PlanObject* inner = Shape(ObjectKind::Floor);
    FreeGeneratedParts(outer);
    FreeGeneratedParts(inner);
    std::vector<PlanObject*> outerParts, innerParts;
    auto add = [](PlanObject* owner, std::vector<PlanObject*>* parts) {
        const float corners[9] = {0, 0, 0, 10, 0, 0, 0, 0, 10};
        const float none[9] = {};
        PlanObject* part = CreateDetachedPolygon(corners, nullptr, none, none, 3, owner->Layer);
        AppendGeneratedPart(owner, part);
        parts->push_back(part);
    };
    auto expectList = [](const PlanObject* owner, const std::vector<PlanObject*>& parts, const char* when) {
        std::vector<PlanObject*> linked;
        const PlanObject* before = nullptr;
        for (PlanObject* part = owner->GeneratedParts; part; part = part->Next) {
            EXPECT_EQ(before, part->Prev) << when;
            EXPECT_EQ(owner, part->Parent) << when;
            linked.push_back(part);
            before = part;
        }
        EXPECT_EQ(parts, linked) << when;
        EXPECT_EQ(owner->GeneratedParts, owner->KindData) << when;
    };
    {
        GeneratedPartsAppendScope appending(outer);
        add(outer, &outerParts);
        add(outer, &outerParts);
        {
            GeneratedPartsAppendScope nested(inner);
            add(inner, &innerParts);
            add(outer, &outerParts);
            add(inner, &innerParts);
        }
        add(outer, &outerParts);
        expectList(outer, outerParts, "appended around a nested scope");
        expectList(inner, innerParts, "appended in the nested scope");
        FreeGeneratedParts(outer);
        outerParts.clear();
        add(outer, &outerParts);
        add(outer, &outerParts);
    }
    add(outer, &outerParts);
    expectList(outer, outerParts, "freed in the scope, then appended after it");
    FreePlanObject(outer);
    FreePlanObject(inner);
}

} // namespace
