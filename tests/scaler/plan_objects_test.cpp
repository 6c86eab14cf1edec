// The scaler's plan objects and points: defaults, links, point marks and freeing.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/memory.h"
#include "design_fixture.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_state.h"
#include "support/message_box_script.h"

using namespace scaler;

namespace {

using PlanObjectTest = ScalerDesignTest;

TEST_F(PlanObjectTest, NewObjectsAndPointsTakeTheirDefaultsAndTheNextNumbers) {
    PlanObject* obj = AddObject(Floor(0), 10, {1, 2, 3});
    EXPECT_EQ(1, obj->pointRows);
    EXPECT_EQ(1, obj->pointCount);
    EXPECT_EQ(1, obj->capped);
    EXPECT_EQ(2, obj->textureAxis);
    EXPECT_EQ(1, obj->rebuildFlag);
    for (int16_t scale : obj->percentScales) {
        EXPECT_EQ(100, scale);
    }
    EXPECT_FLOAT_EQ(18.0f, obj->ageFactor);
    EXPECT_FLOAT_EQ(0.0f, obj->elevation);
    EXPECT_EQ(1, obj->serial) << "the first object after the settings receive their defaults";
    const PathPoint* point = obj->firstPoint;
    EXPECT_EQ(1, point->pointId);
    EXPECT_EQ(1, point->flag7);
    EXPECT_FLOAT_EQ(1.0f, point->textureScaleU);
    EXPECT_EQ(0xFFFF, point->sideColourA.Red);
    EXPECT_EQ(100, point->pointScales[3]);
    EXPECT_EQ(obj, point->owner);

    PlanObject* second = AddObject(Floor(0), 10, {0, 0, 0});
    EXPECT_EQ(2, second->serial);
    EXPECT_EQ(2, second->firstPoint->pointId);
}

TEST_F(PlanObjectTest, AppendedPointsFormOneListInOrder) {
    PlanObject* obj = AddObject(Floor(0), 10, {1, 0, 0, 2, 0, 0, 3, 0, 0});
    EXPECT_EQ(3, obj->pointCount);
    const PathPoint* first = obj->firstPoint;
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(nullptr, first->prev);
    EXPECT_FLOAT_EQ(2.0f, first->next->x);
    EXPECT_EQ(first, first->next->prev);
    EXPECT_EQ(nullptr, first->next->next->next);
    EXPECT_EQ(0, AppendPathPoint(nullptr, obj));
}

TEST_F(PlanObjectTest, ObjectsLinkAtTheEndAndUnlinkMovesTheFirstLink) {
    PlanObject* a = AddObject(Floor(0), 10, {});
    PlanObject* b = AddObject(Floor(0), 10, {});
    PlanObject* c = AddObject(Floor(0), 10, {});
    EXPECT_EQ(a, Floor(0)->firstObject);
    EXPECT_EQ(b, c->prev);
    EXPECT_EQ(a, UnlinkPlanObject(a));
    EXPECT_EQ(b, Floor(0)->firstObject);
    EXPECT_EQ(nullptr, b->prev);
    EXPECT_EQ(nullptr, a->layer);
    UnlinkPlanObject(c);
    EXPECT_EQ(nullptr, b->next);
    FreePlanObject(a);
    FreePlanObject(c);
}

TEST_F(PlanObjectTest, ClearPointMarksLeavesPicturesAndOtherFloorsAlone) {
    PlanObject* line = AddObject(Floor(0), 10, {0, 0, 0, 1, 0, 0});
    PlanObject* picture = AddObject(Floor(0), Kind::VistaluxImage, {0, 0, 0, 1, 0, 0});
    PlanObject* upstairs = AddObject(Floor(1), 10, {0, 0, 0});
    for (PlanObject* obj : {line, picture, upstairs}) {
        for (PathPoint* p = obj->firstPoint; p; p = p->next) {
            p->selected = 1;
        }
    }
    ClearPointMarks(0);
    EXPECT_EQ(0, line->firstPoint->selected);
    EXPECT_EQ(0, line->firstPoint->next->selected);
    EXPECT_EQ(1, picture->firstPoint->selected);
    EXPECT_EQ(1, upstairs->firstPoint->selected);
    ClearPointMarks(7);
    EXPECT_EQ(1, line->firstPoint->selected);
}

TEST_F(PlanObjectTest, FreeingReleasesMembersPointsAndThePicturePath) {
    PlanObject* group = AddObject(Floor(0), Kind::Group, {});
    AddMember(group, 10, {0, 0, 0, 1, 1, 1});
    PlanObject* inner = AddMember(group, Kind::Group, {});
    AddMember(inner, 10, {2, 2, 2});
    PlanObject* picture = AddObject(Floor(0), Kind::VistaluxImage, {0, 0, 0, 10, 0, 0});
    picture->ownedData = CopyPaddedText("C:\\pictures\\a.bmp", "PicturePath");
    const long before = LiveRecordCount();
    FreePlanObject(group);
    FreePlanObject(picture);
    // Two groups, two members, three points; the picture, its two points and its path.
    EXPECT_EQ(before - 11, LiveRecordCount());
    EXPECT_EQ(nullptr, Floor(0)->firstObject);
}

TEST_F(PlanObjectTest, ReleasingOneSideOfAMeasuredPairClearsTheOthersLink) {
    PlanObject* measured = AddObject(Floor(0), 104, {});
    PlanObject* dimension = AddObject(Floor(0), Kind::Dimension, {});
    auto* objectRecord = AllocRecordOf<LinkedObjectRecord>("LinkedObjectRecord");
    auto* dimensionRecord = AllocRecordOf<DimensionLinkRecord>("DimensionLinkRecord");
    objectRecord->dimension = dimension;
    dimensionRecord->object = measured;
    measured->extra = objectRecord;
    dimension->extra = dimensionRecord;
    FreePlanObject(dimension);
    EXPECT_EQ(nullptr, objectRecord->dimension);
    FreePlanObject(measured);
}

TEST_F(PlanObjectTest, ADocumentWithoutSettingsGivesAZeroObjectAfterItsMessage) {
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    DesignSettings* settings = doc_->settings;
    doc_->settings = nullptr;
    PlanObject* obj = CreatePlanObjectOld(10, 1, 1, nullptr, nullptr, 2.0f, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
    doc_->settings = settings;
    ASSERT_NE(nullptr, obj);
    EXPECT_EQ(0, obj->kind);
    EXPECT_EQ(0, obj->pointRows);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Cannot create the object - this document is not initialized.", boxes.Shown()[0].text);
    FreeRecord(obj);
}

} // namespace
