// The workshop object panel in the running program under real mouse input: an object made in the
// 3D object workshop, saved with its design and clicked with the Select tool, shows its panel; an
// angle typed there turns it, and the saved file keeps the angle and the cast-shadow box clicked.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "building/panels/panel_ids.h"
#include "core/base/memory.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/meshes.h"
#include "core/view/plan_zoom.h"
#include "plan_run_test.h"

namespace {

class WorkshopObjectPanelRunTest : public PlanRunTest {
protected:
    // A workshop object as placing one leaves it: a group of subkind 194 whose mesh is one
    // triangle, with one library-object member 96 units square from (96, 96), saved and opened
    // again with PlanZoom 1 and the content list's first row open.
    void OpenObject() {
        path_ = folder_ + "\\Workshop.QRO";
        DesignSettings* s = g_App.currentDocument->settings;
        s->PlanZoom = 1.0f;
        PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                             0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        group->Subkind = kSubkindImportedMesh;
        group->PlanBits = (int32_t)s->CurrentPlanBits;
        MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
        MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
        part->VertexCount = 3;
        part->Vertices = static_cast<float*>(AllocRecord(9 * sizeof(float), "MeshVertices"));
        const float vertices[9] = {96, 0, 96, 192, 0, 96, 96, 40, 192};
        std::copy(vertices, vertices + 9, part->Vertices);
        head->FirstPart = part;
        group->KindData = head;
        PlanObject* member = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, &s->ForegroundColor,
                                              &s->ShapeLineColor, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr);
        const float corners[4][2] = {{96, 96}, {192, 96}, {192, 192}, {96, 192}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, member), member);
        }
        member->PlanBits = group->PlanBits;
        member->Parent = group;
        AppendObjectToList(&group->FirstChild, member);
        AddObjectToLayer(group, Floor());
        member->Layer = group->Layer;
        UpdateObjectBoundsAll(group);
        SaveAndStartOn(path_);
        view_ = g_Windows.planViewWindow;
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        PumpMessagesUntilIdle();
        ASSERT_TRUE(OpenPropertiesRow());
    }
    static PlanObject* WorkshopObject(const Layer* floor) {
        for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindImportedMesh) {
                return obj;
            }
        }
        return nullptr;
    }

    std::string path_;
};

TEST_F(WorkshopObjectPanelRunTest, AClickedObjectTakesItsTypedAngleAndShadowIntoTheFile) {
    MessageBoxScript script;
    OpenObject();
    PlanObject* object = WorkshopObject(Floor());
    ASSERT_NE(nullptr, object);
    ASSERT_NE(nullptr, MeshOf(object)) << "the mesh is saved with the design";
    Use(kSelectObjectsTool);
    UpdatePropertyPanel(0);

    // On its outline: the plan draws the object as its outline alone.
    ASSERT_TRUE(Click(OnView(144.0f, 96.0f)));
    PumpMessagesUntilIdle();
    ASSERT_TRUE(IsObjectSelected(object)) << "a click on the object's outline selects it";
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(kSubkindImportedMesh, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(panel, IDC_WORKSHOP_CAST_SHADOW));
    SaveScreenshot(frame_, "workshop_object_panel");

    TypeInto(panel, IDC_WORKSHOP_ANGLE, "30\r");
    EXPECT_NEAR(30.0f, MeshOf(object)->Heading, 0.01f);
    EXPECT_EQ("Vextor Object Angle", LastStepCaption());
    // Typed again, the object stays at the angle.
    panel = PropertyPanelWindow();
    TypeInto(panel, IDC_WORKSHOP_ANGLE, "30\r");
    EXPECT_NEAR(30.0f, MeshOf(object)->Heading, 0.01f);

    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_WORKSHOP_CAST_SHADOW))));
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, object->AccentColour.Green) << "no shadow";
    EXPECT_EQ("Vextor Shadow", LastStepCaption());

    CheckSavedFloor("Workshop Saved.QRO", [](const Layer* floor) {
        const PlanObject* saved = WorkshopObject(floor);
        ASSERT_NE(nullptr, saved);
        ASSERT_NE(nullptr, MeshOf(saved));
        EXPECT_NEAR(30.0f, MeshOf(saved)->Heading, 0.01f);
        EXPECT_EQ(1, saved->AccentColour.Green);
    });
    EXPECT_TRUE(script.Shown().empty());
}

} // namespace
