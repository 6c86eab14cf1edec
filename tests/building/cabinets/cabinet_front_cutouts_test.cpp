// The inset fronts cut out of a cabinet's faces: which fronts each face takes, on islands by the
// front counts, and nothing without an inset bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "building/cabinets/cabinet_front_cutouts.h"
#include "building/generation/generated_parts.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/plan_object.h"
#include "outline_fixture.h"

namespace {

class CabinetFrontCutoutsTest : public OutlineTest {
protected:
    PlanObject* Cabinet(int16_t kind, uint32_t flags, int16_t doors, int16_t drawers) {
        PlanObject* cabinet = Outline(kind, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 24}, {0, 0, 24}});
        auto* record = AllocRecordOf<CabinetRecord>("CabinetRecord");
        record->layoutFlags = flags;
        record->numOfDoors = doors;
        record->numOfDrawers = drawers;
        cabinet->OwnedRecord = record;
        return cabinet;
    }
    // A part of the cabinet; a front gets a generated panel 10 wide from `x` (subkind 0), and a
    // piece of another subkind beside it that is never cut.
    PlanObject* Part(PlanObject* cabinet, int32_t subkind, float x = -1.0f) {
        PlanObject* part = Member(cabinet, ObjectKind::IslandCabinet, true, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
        part->Subkind = subkind;
        if (x >= 0.0f) {
            for (int32_t pieceKind : {0, 3}) {
                PlanObject* piece = Outline(nullptr, 52, true,
                                            {{x, -30, 24}, {x, -2, 24}, {x + 10, -2, 24}, {x + 10, -30, 24}});
                piece->Subkind = pieceKind;
                AppendGeneratedPart(part, piece);
            }
        }
        return part;
    }
    PlanObject* Source(int32_t subkind) {
        PlanObject* source = Outline(nullptr, 52, true, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
        source->Subkind = subkind;
        sources_.push_back(source);
        return source;
    }
    void TearDown() override {
        for (PlanObject* source : sources_) {
            FreePlanObject(source);
        }
        OutlineTest::TearDown();
    }
    // The left edge of each quad, in order.
    static std::vector<float> LeftEdges(const std::vector<SceneQuad>& quads) {
        std::vector<float> edges;
        for (const SceneQuad& q : quads) {
            edges.push_back(std::min({q[0].x, q[1].x, q[2].x, q[3].x}));
        }
        return edges;
    }
    std::vector<PlanObject*> sources_;
};

TEST_F(CabinetFrontCutoutsTest, EachFaceTakesItsOwnFrontsAndNoneWithoutAnInsetBit) {
    // Doors at 0, 20, 40, 60 and drawers at 100, 120 under the carcass; a top door at 200 belongs
    // to the wall box.
    struct Case {
        int16_t kind;
        uint32_t flags;
        int32_t part, source;
        std::vector<float> cut;
    } const cases[] = {
        // An island with 2 doors and 1 drawer on its first face: the rest face the other way.
        {ObjectKind::IslandCabinet, 0x200, 4020, 0, {0, 20, 100}},
        {ObjectKind::IslandCabinet, 0x200, 4020, 2, {40, 60, 120}},
        {ObjectKind::IslandCabinet, 0x200, 4020, 1, {}},
        {ObjectKind::IslandCabinet, 0x200, 4026, 2, {200}},
        // A wall cabinet cuts every front from its face of subkind 2 only.
        {ObjectKind::WallCabinet, 0x2000, 4020, 2, {0, 20, 40, 60, 100, 120}},
        {ObjectKind::WallCabinet, 0x40, 4020, 0, {}},
        {ObjectKind::WallCabinet, 0x20, 4021, 2, {}},
        // No inset bit, no cut-outs.
        {ObjectKind::IslandCabinet, 0x100 | 0x1000, 4020, 0, {}},
        {ObjectKind::WallCabinet, 0, 4020, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.flags << " " << c.part << " " << c.source);
        PlanObject* cabinet = Cabinet(c.kind, c.flags, 2, 1);
        PlanObject* carcass = Part(cabinet, 4020);
        for (float x : {0.0f, 20.0f, 40.0f, 60.0f}) {
            Part(cabinet, 4021, x);
        }
        Part(cabinet, 4022, 100.0f);
        PlanObject* box = Part(cabinet, 4026);
        Part(cabinet, 4022, 120.0f);
        Part(cabinet, 4027, 200.0f);
        PlanObject* door = carcass->Next;
        PlanObject* part = c.part == 4020 ? carcass : c.part == 4026 ? box : door;
        EXPECT_EQ(c.cut, LeftEdges(CabinetFrontCutouts(part, Source(c.source))));
    }
}

TEST_F(CabinetFrontCutoutsTest, TheCutRunsThroughTheFirstPointItsNextAndTheTwoHalfWayRound) {
    PlanObject* cabinet = Cabinet(ObjectKind::WallCabinet, 0x200, 1, 0);
    PlanObject* carcass = Part(cabinet, 4020);
    Part(cabinet, 4021, 30.0f);
    const std::vector<SceneQuad> quads = CabinetFrontCutouts(carcass, Source(2));
    ASSERT_EQ(1u, quads.size());
    // Points 0, 1, 3, 2 of the panel (x, height, plan y as z).
    const float expected[4][3] = {{30, -30, 24}, {30, -2, 24}, {40, -30, 24}, {40, -2, 24}};
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(expected[i][0], quads[0][i].x) << i;
        EXPECT_FLOAT_EQ(expected[i][1], quads[0][i].height) << i;
        EXPECT_FLOAT_EQ(expected[i][2], quads[0][i].z) << i;
    }
    EXPECT_TRUE(CabinetFrontCutouts(nullptr, Source(2)).empty());
    EXPECT_TRUE(CabinetFrontCutouts(carcass, nullptr).empty());
}

} // namespace
