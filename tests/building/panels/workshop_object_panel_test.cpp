// The workshop object panel on a real panel: a selected part of a workshop object shows the
// object's angle and boxes, a typed angle turns the object to exactly that angle however often it
// is typed, and the boxes set its shadow and smooth surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_panels.h"
#include "core/records/meshes.h"
#include "core/records/plan_object.h"
#include "panel_fixture.h"

namespace {

// Builds workshop objects by hand and edits them through the real panel. Just the member inside a
// group is selected, so the panel has to find the group that holds the angle, the shadow flag and
// the surface flag. Show refreshes the panel and confirms its kind; it must run after the
// selection is settled and before a field is typed into or a box clicked. The tests then compare
// the group's mesh, its heading and its flags with what the panel shows.
class WorkshopObjectPanelTest : public PanelTest {
protected:
    // A workshop object: a group of subkind 194 whose mesh is one triangle, turned by `heading`,
    // with one library-object member, selected.
    PlanObject* WorkshopObject(float heading, float x = 0.0f) {
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        group->Subkind = kSubkindImportedMesh;
        MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
        head->Heading = heading;
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        part->VertexCount = 3;
        part->Vertices = static_cast<float*>(AllocRecord(9 * sizeof(float), "MeshVertices"));
        // Three corners of x, height and z. Index 3 is the x of the second corner, x + 40, and
        // index 5 its z; the turning test follows that corner.
        const float vertices[9] = {x, 0, 0, x + 40, 0, 0, x, 0, 20};
        std::copy(vertices, vertices + 9, part->Vertices);
        head->FirstPart = part;
        // MeshOf finds the mesh through KindData, so the group must carry it before its heading is
        // read.
        group->KindData = head;
        // The member's outline is the 40 by 20 rectangle around the triangle, placed at the same
        // x.
        PlanObject* member = Member(group, ObjectKind::LibraryObject, true,
                                    {{x, 0, 0}, {x + 40, 0, 0}, {x + 40, 0, 20}, {x, 0, 20}});
        SelectAll(member);
        // Comes last, when both the mesh and the member are in place for the bounds to be worked
        // out from.
        UpdateObjectBoundsAll(group);
        return group;
    }
    // A failed ASSERT leaves this helper, not the test that called it.
    void Show() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(194, PanelKindShown());
    }
    void Click(int id) { SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0); }
    bool Checked(int id) { return IsDlgButtonChecked(Panel(), id) == BST_CHECKED; }
    static float Heading(PlanObject* group) { return MeshOf(group)->Heading; }
};

TEST_F(WorkshopObjectPanelTest, TheObjectShowsItsAngleAndAFullTurnCountsAsNone) {
    PlanObject* group = WorkshopObject(360.0f);
    // Green works as a no-shadow flag: 1 clears the cast-shadow box, 0 checks it. SpareValue is
    // reversed in the same way for smooth surfaces, and its 0 here leaves that box checked.
    group->AccentColour.Green = 1;
    Show();
    EXPECT_EQ(0.0f, Heading(group)) << "a stored 360 is kept as 0";
    EXPECT_EQ('0', Text(Panel(), IDC_WORKSHOP_ANGLE)[0]) << Text(Panel(), IDC_WORKSHOP_ANGLE);
    EXPECT_NE(std::string::npos, Text(Panel(), IDC_WORKSHOP_ANGLE).find('\xB0')) << "with the degree sign";
    EXPECT_FALSE(Checked(IDC_WORKSHOP_CAST_SHADOW));
    EXPECT_TRUE(Checked(IDC_WORKSHOP_SMOOTH));
    // The group is remembered although its member is what was selected.
    EXPECT_EQ(group, g_FirstWorkshopObjectShown);
}

TEST_F(WorkshopObjectPanelTest, ATypedAngleTurnsEachObjectToExactlyThatAngle) {
    PlanObject* a = WorkshopObject(30.0f);
    PlanObject* b = WorkshopObject(0.0f, 200.0f);
    SelectAll(b->FirstChild);
    Show();
    // The typed value is a final angle, not a turn to add: the first object turns by 15 degrees
    // from 30 and the second by 45 from 0, and both end at 45.
    Type(IDC_WORKSHOP_ANGLE, "45\t");
    EXPECT_NEAR(45.0f, Heading(a), 1e-3f);
    EXPECT_NEAR(45.0f, Heading(b), 1e-3f);
    const float* v = MeshOf(b)->FirstPart->Vertices;
    // Copied by value, because the vertices themselves are turned and a pointer would show the
    // later state.
    const float once[3] = {v[3], v[4], v[5]};

    // The same angle again: no further turn.
    Type(IDC_WORKSHOP_ANGLE, "45\t");
    EXPECT_NEAR(45.0f, Heading(a), 1e-3f);
    EXPECT_NEAR(45.0f, Heading(b), 1e-3f);
    v = MeshOf(b)->FirstPart->Vertices;
    EXPECT_NEAR(once[0], v[3], 1e-2f);
    EXPECT_NEAR(once[2], v[5], 1e-2f);

    Type(IDC_WORKSHOP_ANGLE, "0\t");
    // A heading a hair below zero may be stored as almost 360, so the distance is measured to
    // whichever end of the circle is nearer.
    EXPECT_NEAR(0.0f, std::min(Heading(b), 360.0f - Heading(b)), 1e-3f);
    v = MeshOf(b)->FirstPart->Vertices;
    // The corner began at 200 + 40 = 240. The wider tolerance leaves room for rounding in the
    // turns there and back.
    EXPECT_NEAR(240.0f, v[3], 0.5f) << "back where it started";
    EXPECT_NEAR(0.0f, v[5], 0.5f);
}

TEST_F(WorkshopObjectPanelTest, TheBoxesSetShadowAndSmoothSurfacesOfTheSelectedObjectsOnly) {
    PlanObject* group = WorkshopObject(0.0f);
    PlanObject* other = WorkshopObject(0.0f, 200.0f);
    // The second object stays in the plan unselected, as the control that the clicks must not
    // touch.
    SelectAll(other->FirstChild, false);
    Show();
    ASSERT_TRUE(Checked(IDC_WORKSHOP_CAST_SHADOW));
    Click(IDC_WORKSHOP_CAST_SHADOW);
    EXPECT_EQ(1, group->AccentColour.Green) << "casts no shadow";
    EXPECT_EQ(0, other->AccentColour.Green);
    Click(IDC_WORKSHOP_SMOOTH);
    EXPECT_EQ(1, group->SpareValue) << "faceted";
    EXPECT_EQ(0, other->SpareValue);

    // Refreshing fills the boxes from the records again, which proves that the clicks were stored
    // and not merely drawn.
    Show();
    EXPECT_FALSE(Checked(IDC_WORKSHOP_CAST_SHADOW));
    EXPECT_FALSE(Checked(IDC_WORKSHOP_SMOOTH));
    Click(IDC_WORKSHOP_SMOOTH);
    EXPECT_EQ(0, group->SpareValue);
}

} // namespace
