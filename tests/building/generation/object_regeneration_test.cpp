// The one regeneration entry: whatever the reason, an object whose shape follows its outline gets
// the parts a read gives it, and the reasons differ only where they say so.
#include <gtest/gtest.h>

#include <string>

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

} // namespace
