// Skylights and dormer cut-outs in a freehand roof's 3D model: the holes cut into its upper and
// lower faces, the skylight's curb, well and trim ring and the dormer cut-out's lining.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "../scene_fixture.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/path_points.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "view3d/scene/roof_openings_3d.h"
#include "view3d/scene/scene_rebuild.h"

namespace {

constexpr RGB16 kCurbGrey = {0x7070, 0x7070, 0x7070};

class RoofOpenings3DTest : public SceneTest {
protected:
    // A level freehand roof 200 by 100 with a skylight and a dormer cut-out side by side.
    void SetUp() override {
        SceneTest::SetUp();
        roof_ = Outline(First(), ObjectKind::FreehandRoof, {{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}});
        roof_->LineWidth = 0;
        UpdateObjectBoundsAll(roof_);
        RegenerateRoofAttachments(roof_);
        skylight_ = Attachment(ObjectKind::Skylight, 20, 60);
        dormer_ = Attachment(ObjectKind::DormerCutout, 120, 170);
    }

    PlanObject* Attachment(int16_t kind, float x0, float x1) {
        PlanObject* opening = Member(roof_, kind, {{x0, 0, 20}, {x1, 0, 20}, {x1, 0, 60}, {x0, 0, 60}});
        auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        record->OpeningKind = kind;
        record->Style = kFirstSkylightStyle;
        record->Frame[2] = 4;  // trim width
        record->Materials[0].Colour = kCurbGrey;
        record->Materials[1].Colour = {0xFFFF, 0xFFFF, 0xFFFF};
        record->RecordOwner = opening;
        opening->KindData = record;
        return opening;
    }

    // The heights of every vertex of the records of each kind the openings make.
    static std::map<int16_t, std::set<float>> FaceHeights() {
        std::map<int16_t, std::set<float>> heights;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            for (const SceneFace* f = r->firstFace; f; f = f->next) {
                for (int32_t i = 0; i < f->vertexCount; i++) {
                    heights[r->objectKind].insert(f->vertices[i].height);
                }
            }
        }
        return heights;
    }

    // The cut-outs on the roof face's records: kind and vertex heights of each.
    static std::multimap<int16_t, std::set<float>> Cutouts() {
        std::multimap<int16_t, std::set<float>> cutouts;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            for (const SceneRecord* c = r->cutters; c; c = c->next) {
                std::set<float> heights;
                for (const SceneFace* f = c->firstFace; f; f = f->next) {
                    for (int32_t i = 0; i < f->vertexCount; i++) {
                        heights.insert(f->vertices[i].height);
                    }
                }
                cutouts.insert({c->objectKind, heights});
            }
        }
        return cutouts;
    }

    PlanObject* roof_ = nullptr;
    PlanObject* skylight_ = nullptr;
    PlanObject* dormer_ = nullptr;
};

TEST_F(RoofOpenings3DTest, ASkylightStandsACurbAndLinesItsWellAndADormerCutoutLinesItsEdge) {
    RebuildObject3D(roof_);
    // Both openings are cut into the upper face 12 above their outline and into the lower face at
    // it; the lower cut-out gives the outline's height as the scene places it.
    const std::multimap<int16_t, std::set<float>> cutouts = Cutouts();
    ASSERT_EQ(2u, cutouts.count(kSkylightCutoutRecord));
    ASSERT_EQ(2u, cutouts.count(kDormerCutoutRecord));
    std::set<float> levels;
    for (const auto& c : cutouts) {
        ASSERT_EQ(1u, c.second.size());
        levels.insert(*c.second.begin());
    }
    ASSERT_EQ(2u, levels.size());
    const float outline = *levels.rbegin();
    EXPECT_FLOAT_EQ(outline - 12, *levels.begin());

    const std::map<int16_t, std::set<float>> faces = FaceHeights();
    const std::map<int16_t, std::set<float>> expected = {
        {kSkylightCurbWallRecord, {outline - 16, outline - 12}},
        {kSkylightCurbTopRecord, {outline - 16}},
        {kSkylightWellRecord, {outline - 12, outline + 2}},
        {kSkylightTrimRingRecord, {outline + 2}},
        {kDormerLiningRecord, {outline - 12, outline}},
    };
    for (const auto& e : expected) {
        ASSERT_EQ(1u, faces.count(e.first)) << e.first;
        EXPECT_EQ(e.second, faces.at(e.first)) << e.first;
    }
    // The curb is the skylight's grey, and picking it picks the skylight.
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (r->objectKind == kSkylightCurbWallRecord) {
            EXPECT_EQ(0x7070, r->colourA.Red);
            EXPECT_EQ(skylight_, r->subjectObject);
        } else if (r->objectKind == kDormerLiningRecord) {
            EXPECT_EQ(dormer_, r->subjectObject);
        }
    }
}

// The lining and curb faces are picked as their opening while the roof owns them: dropping the
// opening's records, then the roof's (as closing the design does), leaves none naming either.
TEST_F(RoofOpenings3DTest, DroppingAnOpeningAndItsRoofLeavesNoRecordNamingThem) {
    RebuildObject3D(roof_);
    DropObjectSceneRecords(dormer_);
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        EXPECT_NE(dormer_, r->subjectObject) << r->objectKind;
    }
    DropObjectSceneRecords(skylight_);
    DropObjectSceneRecords(roof_);
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        EXPECT_TRUE(r->sourceObject != roof_ && r->ownerObject != roof_ && r->subjectObject != skylight_)
            << r->objectKind;
    }
}

TEST_F(RoofOpenings3DTest, TheCurbsOuterWallsStandTheTrimWidthOutside) {
    RebuildObject3D(roof_);
    float least = 1e9f, most = -1e9f;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (r->objectKind != kSkylightCurbTopRecord) {
            continue;
        }
        for (int32_t i = 0; i < r->firstFace->vertexCount; i++) {
            least = std::min(least, r->firstFace->vertices[i].x);
            most = std::max(most, r->firstFace->vertices[i].x);
        }
    }
    EXPECT_FLOAT_EQ(16, least);
    EXPECT_FLOAT_EQ(64, most);
}

TEST_F(RoofOpenings3DTest, PaperModelsKeepTheHolesButBuildNoCurbWellOrLining) {
    doc_.settings->FoldariMode = 1;
    RebuildObject3D(roof_);
    EXPECT_EQ(2u, Cutouts().count(kSkylightCutoutRecord));
    EXPECT_EQ(2u, Cutouts().count(kDormerCutoutRecord));
    const std::map<int16_t, std::set<float>> faces = FaceHeights();
    for (int16_t kind : {kSkylightCurbWallRecord, kSkylightCurbTopRecord, kSkylightWellRecord,
                         kSkylightTrimRingRecord, kDormerLiningRecord}) {
        EXPECT_EQ(0u, faces.count(kind)) << kind;
    }
}

} // namespace
