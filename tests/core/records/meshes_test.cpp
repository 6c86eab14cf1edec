// Imported meshes of custom object groups: copy, release, extents, the edits by view plane and the
// heading; and the dominant plane of a triangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "../outline_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {


// The array comes from the record allocator, so it can be released together with the mesh that
// takes it. The values are copied straight into it, so it has to be called before a test arranges
// for an allocation to fail.
float* Floats(std::initializer_list<float> values, const char* tag) {
    float* array = static_cast<float*>(AllocRecord(values.size() * sizeof(float), tag));
    std::copy(values.begin(), values.end(), array);
    return array;
}

class MeshesTest : public OutlineTest {
protected:
    // A custom object group on the first floor whose mesh has one part with the vertex (1, 2, 3)
    // and its neighbours (two more vertices), and a second part without vertices.
    PlanObject* MeshGroup() {
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        group->Subkind = kSubkindImportedMesh;
        MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
        head->Name = CopyText("Chair", "MeshName");
        head->Heading = 30;
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        part->VertexCount = 3;
        part->Vertices = Floats({1, 2, 3, 4, 5, 6, 7, 8, 9}, "MeshVertices");
        part->TexCoords = Floats({0, 0, 1, 0, 1, 1}, "MeshTexCoords");
        part->Normals = Floats({0, 1, 0, 0, 1, 0, 0, 1, 0}, "MeshNormals");
        part->Material = 20001;
        part->MaterialInts[2] = 9;
        // A mark that the copy test looks for: run-time data belongs to one mesh and must start at
        // 0 in a copy.
        part->RunTimeData[0] = 0xAB;
        MeshPart* empty = AllocRecordOf<MeshPart>("MeshPart");
        // The part without vertices gets material values different from zero, so that the copy
        // test can tell whether they were carried over.
        empty->Material = 7;
        empty->MaterialScalar = 0.5f;
        part->Next = empty;
        empty->Prev = part;
        head->FirstPart = part;
        // From here on the group owns the head, its parts and their arrays. They are released
        // through the group, so no other group may keep the same KindData.
        group->KindData = head;
        return group;
    }
    const float* FirstVertex(const PlanObject* group) { return MeshOf(group)->FirstPart->Vertices; }
};

TEST_F(MeshesTest, CopyIsDeepAndBothMeshesAreReleasedWithTheirGroups) {
    PlanObject* source = MeshGroup();
    PlanObject* target = Outline(ObjectKind::Group, false, {});
    target->Subkind = kSubkindImportedMesh;
    target->KindData = source->KindData;  // the shallow copy a duplicate starts with
    // The copy must replace the shared pointer without freeing what it points to, since that mesh
    // still belongs to the source. If both groups kept one head, it would be released twice.
    CopyMeshData(source, target);
    const MeshHead* from = MeshOf(source);
    const MeshHead* to = MeshOf(target);
    ASSERT_NE(nullptr, to);
    ASSERT_NE(from, to);
    EXPECT_STREQ("Chair", to->Name);
    EXPECT_EQ(30.0f, to->Heading);
    const MeshPart* part = to->FirstPart;
    ASSERT_NE(nullptr, part);
    EXPECT_NE(from->FirstPart->Vertices, part->Vertices);
    EXPECT_EQ(0, memcmp(from->FirstPart->Vertices, part->Vertices, 9 * sizeof(float)));
    EXPECT_EQ(20001, part->Material);
    EXPECT_EQ(9, part->MaterialInts[2]);
    EXPECT_EQ(0, part->RunTimeData[0]);
    // A part without vertices keeps its material values at zero.
    const MeshPart* empty = part->Next;
    // The empty part is still created and linked in both directions, so the copy has as many parts
    // as the source.
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(part, empty->Prev);
    EXPECT_EQ(0, empty->VertexCount);
    EXPECT_EQ(0, empty->Material);
    EXPECT_EQ(0.0f, empty->MaterialScalar);
    EXPECT_EQ(nullptr, empty->Next);
}

TEST_F(MeshesTest, CopyThatRunsOutOfMemoryStaysShortButConsistent) {
    PlanObject* source = MeshGroup();
    PlanObject* target = Outline(ObjectKind::Group, false, {});
    target->Subkind = kSubkindImportedMesh;
    // Allocations: head, name, first part, its vertices ...
    FailAllocationAfter(4);
    // The fourth allocation fails, and later ones succeed again. The first part loses its
    // vertices, so its count must drop to 0, or a reader would walk 3 vertices through a null
    // array. Its other arrays stay out as well, while the second part is still made and linked.
    CopyMeshData(source, target);
    FailAllocationAfter(0);
    const MeshPart* part = MeshOf(target)->FirstPart;
    ASSERT_NE(nullptr, part);
    EXPECT_EQ(0, part->VertexCount);
    EXPECT_EQ(nullptr, part->Vertices);
    EXPECT_EQ(nullptr, part->TexCoords);
    EXPECT_NE(nullptr, part->Next);
    // Releases the short copy before KindData is overwritten below, as nothing else refers to it.
    FreeMeshData(target);
    // Without even a head the target must not keep sharing the source's mesh.
    target->KindData = source->KindData;
    FailAllocationAfter(1);
    CopyMeshData(source, target);
    FailAllocationAfter(0);
    EXPECT_EQ(nullptr, target->KindData);
}

TEST_F(MeshesTest, MeshExtentIsLoweredByTheElevationAndCountsForItsGroup) {
    PlanObject* group = MeshGroup();
    group->Elevation = 6;  // inches: 12 display units
    Member(group, ObjectKind::LibraryObject, false, {{-5, 0, 0}});
    Member(group, ObjectKind::Polygon, false, {{500, 0, 500}});
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByMesh(group, 0, extent);
    // The box holds the minimum y, x, z and then the maximum y, x, z. The y values 2 to 8 are
    // lowered by the 12 units of the elevation to -10 and -4, while x stays 1 to 7 and z 3 to 9.
    const float lowered[6] = {-10, 1, 3, -4, 7, 9};
    for (int i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(lowered[i], extent[i]) << i;
    }
    SetEmptyExtentBox(extent);
    // With 1 as the second argument the mesh adds nothing, so the box is still the empty one set
    // just before.
    ExtendExtentsByMesh(group, 1, extent);
    EXPECT_TRUE(IsEmptyExtentBox(extent));
    // The extent of the whole group joins the mesh with its library object: the minimum x falls
    // from 1 to -5, and the maximum stays 7 although the polygon lies at 500.
    ExtendExtentsByObject(group, 0, extent, 0);
    EXPECT_FLOAT_EQ(-5, extent[1]);  // the library object counts, the other member not
    EXPECT_FLOAT_EQ(7, extent[4]);
    float stored[6];
    SetEmptyExtentBox(stored);
    ExtendExtentsByStoredExtent(group, 0, stored);
    EXPECT_FLOAT_EQ(-10, stored[0]);
}

TEST_F(MeshesTest, EditsWorkInTheViewPlane) {
    PlanObject* group = MeshGroup();
    const float move[3] = {10, 20, 30};
    // Plane 1 edits x and y, plane 2 x and z, plane 3 y and z, and plane 0 nothing. In plane 3 a
    // move by (10, 20, 30) gives (1, 22, 33), so the x part is dropped. A nudge up by 5 subtracts,
    // as in 2 - 5 = -3, and a nudge right adds, to z in plane 3: 3 + 5 = 8. A flip changes the
    // sign of one coordinate.
    const struct {
        int16_t plane;
        float moved[3], nudgedUp[3], nudgedRight[3], flippedH[3], flippedV[3];
    } kCases[] = {
        {1, {11, 22, 3}, {1, -3, 3}, {6, 2, 3}, {-1, 2, 3}, {1, -2, 3}},
        {2, {11, 2, 33}, {1, 2, -2}, {6, 2, 3}, {-1, 2, 3}, {1, 2, -3}},
        {3, {1, 22, 33}, {1, -3, 3}, {1, 2, 8}, {1, 2, -3}, {1, -2, 3}},
        {0, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
    };
    const float unchanged[3] = {1, 2, 3};
    // Taken once for all the cases, which works because the edits change the vertices in place and
    // do not allocate a new array.
    float* v = MeshOf(group)->FirstPart->Vertices;
    auto check = [&](const float* expected, const char* what, int16_t plane) {
        for (int i = 0; i < 3; i++) {
            EXPECT_FLOAT_EQ(expected[i], v[i]) << what << " in plane " << plane << ", value " << i;
        }
        // Puts the first vertex back, so each edit starts from (1, 2, 3). The other two vertices
        // are not restored and keep collecting the edits, so their values must not be compared
        // here.
        v[0] = 1, v[1] = 2, v[2] = 3;
    };
    for (const auto& c : kCases) {
        doc_.settings->ViewPlane = c.plane;
        TranslateMeshObject(group, move);
        check(c.moved, "move", c.plane);
        NudgeMeshObject(group, 5, 0);
        check(c.nudgedUp, "nudge up", c.plane);
        NudgeMeshObject(group, 5, 3);
        check(c.nudgedRight, "nudge right", c.plane);
        // The directions used here are 0 for up and 3 for right. A direction such as 9 must leave
        // the mesh as it is in each plane.
        NudgeMeshObject(group, 5, 9);
        check(unchanged, "nudge 9", c.plane);
        FlipMeshObject(group, 5363);
        check(c.flippedH, "flip horizontally", c.plane);
        FlipMeshObject(group, 5364);
        check(c.flippedV, "flip vertically", c.plane);
    }
}

TEST_F(MeshesTest, HeadingFollowsTurnsFlipsAndMirrors) {
    PlanObject* group = MeshGroup();
    MeshHead* head = MeshOf(group);
    float* v = head->FirstPart->Vertices;
    v[0] = 10, v[1] = 0, v[2] = 0;
    TransformRecord turn = {};
    turn.angle = kPiF / 2;  // counter-clockwise on screen: +x turns to -y
    // Headings stay within one full turn. A quarter turn from 350 gives 440, which wraps to 80.
    // Below, 10 - 20 = -10 becomes 350, and 350 + 20 = 370 becomes 10. The results are compared
    // with a tolerance because the angle arrives in radians.
    head->Heading = 350;
    RotateMeshObject(group, &turn);
    EXPECT_NEAR(0, v[0], 1e-4f);
    EXPECT_NEAR(-10, v[2], 1e-4f);
    EXPECT_NEAR(80, head->Heading, 1e-3f);
    turn.angle = -20 * kPiF / 180;
    head->Heading = 10;
    RotateMeshObject(group, &turn);
    EXPECT_NEAR(350, head->Heading, 1e-3f);
    turn.angle = 20 * kPiF / 180;
    RotateMeshObject(group, &turn);
    EXPECT_NEAR(10, head->Heading, 1e-3f);

    // A horizontal flip turns the heading to 180 - 30 = 150 and a vertical one to 360 - 30 = 330.
    // Each also sets its own flag on the head.
    head->Heading = 30;
    FlipMeshObject(group, 5363);
    EXPECT_NEAR(150, head->Heading, 1e-3f);
    EXPECT_EQ(1, head->FlippedH);
    head->Heading = 30;
    FlipMeshObject(group, 5364);
    EXPECT_NEAR(330, head->Heading, 1e-3f);
    EXPECT_EQ(1, head->FlippedV);

    // Mirroring reflects about this centre: x becomes 2 * 5 - 1 = 9 with argument 1, and z becomes
    // 2 * 7 - 3 = 11 with argument 0. Both calls negate the heading, 30 to 330 and back to 30.
    // FlippedH, left at 1 by the flip above, returns to 0.
    g_App.mirrorCentre[0] = 5;
    g_App.mirrorCentre[1] = 7;
    v[0] = 1, v[1] = 2, v[2] = 3;
    head->Heading = 30;
    MirrorMeshObject(group, 1);
    EXPECT_FLOAT_EQ(9, v[0]);
    EXPECT_FLOAT_EQ(330, head->Heading);
    EXPECT_EQ(0, head->FlippedH);
    MirrorMeshObject(group, 0);
    EXPECT_FLOAT_EQ(11, v[2]);
    EXPECT_FLOAT_EQ(30, head->Heading);
}

TEST_F(MeshesTest, OnlyImportedMeshGroupsHaveMeshes) {
    PlanObject* group = MeshGroup();
    PlanObject* member = Member(group, ObjectKind::LibraryObject, false, {{0, 0, 0}});
    PlanObject* plain = Outline(ObjectKind::Group, false, {});
    EXPECT_TRUE(IsCustomObjectGroup(group));
    // A member answers for the mesh group it belongs to, so the question can be asked of either
    // one.
    EXPECT_TRUE(IsCustomObjectGroup(member));
    EXPECT_FALSE(IsCustomObjectGroup(plain));
    EXPECT_FALSE(IsCustomObjectGroup(nullptr));
    EXPECT_EQ(nullptr, MeshOf(plain));
    // Edits of anything else change nothing and do not crash.
    const float move[3] = {1, 1, 1};
    TranslateMeshObject(plain, move);
    FlipMeshObject(nullptr, 5363);
    RotateMeshObject(group, nullptr);
    FreeMeshData(plain);
    // Copying from a group without a mesh must not clear the target, which keeps the mesh it had.
    CopyMeshData(plain, group);
    EXPECT_NE(nullptr, MeshOf(group));
}

TEST(MeshCountTest, VertexCountsAreCheckedBeforeTheyBecomeSizes) {
    EXPECT_FALSE(IsValidMeshVertexCount(-1));
    EXPECT_TRUE(IsValidMeshVertexCount(0));
    EXPECT_TRUE(IsValidMeshVertexCount(kMaxMeshVertices));
    EXPECT_FALSE(IsValidMeshVertexCount(kMaxMeshVertices + 1));
    // A vertex takes three floats, 12 bytes, so the largest accepted count still gives a size that
    // fits a signed 32-bit integer. The product is formed in 64 bits so that the check itself
    // cannot overflow.
    EXPECT_LE((int64_t)kMaxMeshVertices * 12, (int64_t)0x7FFFFFFF);
}

// The three projections are compared, with ties settled in a fixed way: side before front, and
// front before plan. In the sixth row the front projection is 0.1 * 0.04 = 0.004 and the plan
// projection 0.1 * 0.03 = 0.003. Both count as 0, so the answer is 3, the same as for a single
// point, and not 1.
TEST(TriangleAxisTest, TriangleTakesThePlaneItShowsLargestOn) {
    const struct {
        float a[3], b[3], c[3];
        int16_t axis;
        const char* what;
    } kCases[] = {
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, "flat in the plan"},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, "upright facing the front"},
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 3, "upright facing the side"},
        {{0, 0, 0}, {1, 0, 1}, {0, 1, 0}, 3, "equally turned to front and side"},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, 1, "equally tilted to front and plan"},
        {{0, 0, 0}, {0.1f, 0, 0}, {0, 0.04f, 0.03f}, 3, "projections of 0.004 and 0.003 count as 0"},
        {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, 3, "a point"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.axis, GetTriangleDominantAxis(c.a, c.b, c.c)) << c.what;
    }
    // A missing corner gives 2, which differs from the 3 of a triangle without any area.
    EXPECT_EQ(2, GetTriangleDominantAxis(nullptr, kCases[0].b, kCases[0].c));
}

} // namespace
