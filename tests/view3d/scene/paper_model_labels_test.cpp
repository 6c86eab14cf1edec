// The paper model's template labels on roofs: the upper side of every plane of a numbered roof
// shows the roof's label once, a square in its middle with its top towards the ridge, and nothing
// else of the roof shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../scene_fixture.h"
#include "building/roofs/roof_regeneration.h"
#include "core/geometry/scene_faces.h"
#include "core/geometry/scene_vertices.h"
#include "core/ids/object_kinds.h"
#include "core/records/paper_model_values.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

class PaperModelLabelTest : public SceneTest {
protected:
    void TearDown() override {
        doc_.settings->FoldariMode = 0;
        ForgetPaperModelValues(&doc_);
        SceneTest::TearDown();
    }

    // A gable roof 480 along its ridge and 240 across, pitch 6, rebuilt in 3D.
    PlanObject* GableRoof(int32_t number, bool paperModel) {
        PlanObject* roof = Outline(First(), ObjectKind::Roof, {{0, 0, 0}, {480, 0, 0}, {480, 0, 240}, {0, 0, 240}});
        roof->Material = kRoofShapeGable;
        roof->LineWidth = 6.0f;
        SetRoofTemplateNumber(roof, number);
        doc_.settings->FoldariMode = paperModel ? 1 : 0;
        RegenerateRoof(roof);
        Rebuild3DScene();
        return roof;
    }

    static std::vector<const SceneRecord*> RecordsShowing(int32_t texture) {
        std::vector<const SceneRecord*> found;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            if (r->textureA == texture || r->textureB == texture) {
                found.push_back(r);
            }
        }
        return found;
    }
};

TEST_F(PaperModelLabelTest, EachPlaneOfANumberedRoofShowsItsLabelUprightInItsMiddle) {
    GableRoof(15, true);
    const std::vector<const SceneRecord*> planes = RecordsShowing(15);
    ASSERT_EQ(2u, planes.size()) << "the two sloped planes, not their undersides or edges";
    for (const SceneRecord* plane : planes) {
        EXPECT_EQ(ObjectKind::RoofPlane, plane->objectKind);
        EXPECT_EQ(15, plane->textureA);
        EXPECT_EQ(15, plane->textureB);
        float low[2] = {1e9f, 1e9f}, high[2] = {-1e9f, -1e9f};
        float ridge = 1e9f, ridgeV = 0.0f, eave = -1e9f, eaveV = 0.0f;
        for (const SceneFace* f = plane->firstFace; f; f = f->next) {
            for (int i = 0; i < f->vertexCount; i++) {
                const SceneVertex& v = f->vertices[i];
                // What the drawers pass on: the record's tiles leave u and v as they are.
                const float u = v.u * TileScale(plane->tileA[0], plane->scaleA[0]);
                const float w = v.v * TileScale(plane->tileA[1], plane->scaleA[1]);
                low[0] = std::min(low[0], u), high[0] = std::max(high[0], u);
                low[1] = std::min(low[1], w), high[1] = std::max(high[1], w);
                if (v.height < ridge) {
                    ridge = v.height, ridgeV = w;  // heights grow downwards
                }
                if (v.height > eave) {
                    eave = v.height, eaveV = w;
                }
            }
        }
        // Centred: 0.5 in the middle both ways; the square is 0.6 of the shorter way (the slope),
        // so the slope spans 1 / 0.6 and the ridge's length more.
        EXPECT_NEAR(0.5f, (low[0] + high[0]) / 2.0f, 1e-3);
        EXPECT_NEAR(0.5f, (low[1] + high[1]) / 2.0f, 1e-3);
        EXPECT_NEAR(1.0f / 0.6f, high[1] - low[1], 1e-3);
        EXPECT_GT(high[0] - low[0], high[1] - low[1]);
        EXPECT_LT(ridgeV, eaveV) << "the label's top (v 0) towards the ridge";
    }
}

TEST_F(PaperModelLabelTest, ARoofShowsNoLabelOutsideThePaperModelOrWithoutANumber) {
    PlanObject* roof = GableRoof(15, false);
    EXPECT_TRUE(RecordsShowing(15).empty()) << "outside the paper model";
    SetRoofTemplateNumber(roof, 0);
    doc_.settings->FoldariMode = 1;
    Rebuild3DScene();
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        EXPECT_FALSE(r->textureA >= 10 && r->textureA <= 209) << "a roof not numbered yet";
    }
}

} // namespace
