// Skylights and dormer cut-outs fitted to their roof again: kept on their plane with its heights,
// moved to another plane that holds them, or removed with the roof's message.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "building/openings/custom_opening_files.h"
#include "building/roofs/roof_opening_outlines.h"
#include "building/roofs/skylight_cutouts.h"
#include "building/roofs/skylight_refits.h"
#include "core/app/library_bar_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "io/design_files.h"
#include "../library_choice.h"
#include "roof_opening_fixture.h"
#include "support/message_box_script.h"

namespace {

class RoofAttachmentFitsTest : public RoofOpeningTest {
protected:
    static std::vector<PlanObject*> Children(const PlanObject* roof) {
        std::vector<PlanObject*> children;
        for (PlanObject* c = roof->FirstChild; c; c = c->Next) {
            children.push_back(c);
        }
        return children;
    }

    static const PlanObject* Placed(const PlanObject* opening, int16_t kind, int32_t subkind) {
        for (const PlanObject* p = RoofOpeningRecordOf(opening)->PartLists[kPlacedParts]; p; p = p->Next) {
            if (p->Kind == kind && p->Subkind == subkind) {
                return p;
            }
        }
        return nullptr;
    }

    // Every point of the object lies `rise` above the plane whose height at x is slope * x + base.
    static void ExpectOnPlane(const PlanObject* obj, float slope, float base, float rise) {
        ASSERT_NE(nullptr, obj);
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            EXPECT_NEAR(slope * p->X + base - rise, p->Height, 1e-3) << "at x " << p->X;
        }
    }

    // A standard skylight with the upper and lower cut-outs its tool gives it.
    PlanObject* StandardSkylight(PlanObject* roof, const std::vector<float>& box) {
        PlanObject* skylight = Opening(roof, ObjectKind::Skylight, box);
        CreateRoofOpening(skylight, kUpperCutout);
        CreateRoofOpening(skylight, kLowerCutout);
        return skylight;
    }

    // A roof of kind 14 across 0..200 by 0..100: plane 1 the level west half, plane 2 the east half
    // falling a quarter unit per unit of x with its points 3 above it.
    PlanObject* RoofOfTwoPlanes() {
        PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}});
        PlanePart(roof, ObjectKind::RoofPlane, 1, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
        PlanObject* east =
            PlanePart(roof, ObjectKind::RoofPlane, 2, {{100, 0, 0}, {200, 0, 0}, {200, 0, 100}, {100, 0, 100}});
        east->Params[1] = 0.25f;
        const float offset = 3.0f;
        memcpy(&east->IntParams[0], &offset, sizeof offset);
        return roof;
    }
};

TEST_F(RoofAttachmentFitsTest, AFreehandRoofKeepsWhatItHoldsOnItsPlaneAndRemovesTheRest) {
    // The face falls half a unit per unit of x; E lifts every point 5.
    PlanObject* roof = FreehandRoof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}}, 0.5f, 5.0f);
    PlanObject* skylight = StandardSkylight(roof, Box(10, 10, 50, 40));
    struct Case {
        const char* what;
        int16_t kind;
        std::vector<float> box;
        int removed;
    } const cases[] = {
        {"a dormer cut-out over the skylight", ObjectKind::DormerCutout, Box(40, 30, 90, 80), 0},
        {"a skylight over the dormer cut-out", ObjectKind::Skylight, Box(60, 50, 85, 75), 0},
        {"a skylight over the first", ObjectKind::Skylight, Box(30, 20, 70, 50), 1},
        {"a skylight reaching past the roof's edge", ObjectKind::Skylight, Box(180, 10, 220, 40), 1},
        {"a dormer cut-out reaching past the roof's edge", ObjectKind::DormerCutout, Box(150, 60, 201, 90), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanObject* attachment = c.kind == ObjectKind::Skylight ? StandardSkylight(roof, c.box)
                                                                : Opening(roof, c.kind, c.box);
        EXPECT_EQ(c.removed, TestRoofAttachmentRegions(attachment, roof));
        const std::vector<PlanObject*> children = Children(roof);
        const bool kept = std::find(children.begin(), children.end(), attachment) != children.end();
        EXPECT_EQ(c.removed == 0, kept);
        if (kept) {
            ExpectOnPlane(attachment, -0.5f, -5.0f, 0.0f);
        }
    }
    // The first skylight is tested against the others, never against itself; its outline goes on
    // the plane, its cut-outs 16 above and 2 below, and its extent follows.
    EXPECT_EQ(0, TestRoofAttachmentRegions(skylight, roof));
    ExpectOnPlane(skylight, -0.5f, -5.0f, 0.0f);
    ExpectOnPlane(Placed(skylight, ObjectKind::OpeningCutout, kUpperCutout), -0.5f, -5.0f, 16.0f);
    ExpectOnPlane(Placed(skylight, ObjectKind::OpeningCutout, kLowerCutout), -0.5f, -5.0f, -2.0f);
    EXPECT_NEAR(-30.0f, skylight->Extent3D[0], 1e-3);
    EXPECT_NEAR(-10.0f, skylight->Extent3D[3], 1e-3);
}

TEST_F(RoofAttachmentFitsTest, OnARoofOfPlanesAnAttachmentMovesToThePlaneThatHoldsIt) {
    PlanObject* roof = RoofOfTwoPlanes();
    // Numbered for the west plane, lying on the east one: it moves there and takes its heights.
    PlanObject* moved = StandardSkylight(roof, Box(120, 10, 160, 40));
    RoofOpeningRecordOf(moved)->FrameOption = 1;
    EXPECT_EQ(0, TestRoofAttachmentRegions(moved, roof));
    EXPECT_EQ(2, RoofOpeningRecordOf(moved)->FrameOption);
    ExpectOnPlane(moved, -0.25f, -3.0f, 0.0f);
    ExpectOnPlane(Placed(moved, ObjectKind::OpeningCutout, kUpperCutout), -0.25f, -3.0f, 16.0f);
    // A second skylight there would overlap it: no plane takes that one, and it goes.
    PlanObject* over = StandardSkylight(roof, Box(150, 30, 170, 60));
    RoofOpeningRecordOf(over)->FrameOption = 1;
    EXPECT_EQ(1, TestRoofAttachmentRegions(over, roof));
    // Across both planes, no single plane holds a dormer cut-out.
    PlanObject* across = Opening(roof, ObjectKind::DormerCutout, Box(80, 50, 120, 90));
    RoofOpeningRecordOf(across)->FrameOption = 2;
    EXPECT_EQ(1, TestRoofAttachmentRegions(across, roof));
    EXPECT_EQ(std::vector<PlanObject*>{moved}, Children(roof));
    // Numbered for a plane the roof does not have, an attachment is left as it is.
    PlanObject* lost = Opening(roof, ObjectKind::DormerCutout, Box(10, 10, 20, 20));
    RoofOpeningRecordOf(lost)->FrameOption = 7;
    EXPECT_EQ(0, TestRoofAttachmentRegions(lost, roof));
    EXPECT_FLOAT_EQ(0.0f, lost->FirstPoint->Height);
}

TEST_F(RoofAttachmentFitsTest, ACustomSkylightOnARoofOfPlanesTakesItsPlanesHeightsAndTheBoxOfItsOutline) {
    PlanObject* roof = RoofOfTwoPlanes();
    PlanObject* skylight = Opening(roof, ObjectKind::Skylight, Box(120, 10, 160, 40));
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    record->Style = kCustomSkylightStyle;
    record->FrameOption = 2;
    PlanObject* outline = Outline(nullptr, ObjectKind::OutlinePart, true,
                                  {{120, 0, 10}, {160, 0, 10}, {160, 0, 40}, {120, 0, 40}});
    AppendObjectToList(&record->PartLists[kPlacedParts], outline);
    CreateOpeningCutoutFromPart(skylight, outline, kUpperCutout);
    // Its heights come from the plane of its number, whether the roof is named or found as its
    // parent, and the same plane carries its curb in 3D.
    const PlanObject* const givens[] = {roof, nullptr};
    for (const PlanObject* given : givens) {
        SCOPED_TRACE(given ? "roof given" : "parent roof");
        SetCustomSkylightHeights(skylight, given);
        ExpectOnPlane(outline, -0.25f, -3.0f, 0.0f);
        ExpectOnPlane(Placed(skylight, ObjectKind::OpeningCutout, kUpperCutout), -0.25f, -3.0f, 16.0f);
        EXPECT_EQ(roof->GeneratedParts->Next, PlaneOfOpening(skylight, given));
    }
    // The test puts the parts on the plane and takes the skylight's extent from its outline parts.
    skylight->Extent3D[1] = skylight->Extent3D[4] = 0.0f;
    EXPECT_EQ(0, TestRoofAttachmentRegions(skylight, roof));
    EXPECT_FLOAT_EQ(120.0f, skylight->Extent3D[1]);
    EXPECT_FLOAT_EQ(160.0f, skylight->Extent3D[4]);
    EXPECT_NEAR(-43.0f, skylight->Extent3D[0], 1e-3);
    EXPECT_NEAR(-33.0f, skylight->Extent3D[3], 1e-3);
}

class CustomSkylightRefitTest : public RoofAttachmentFitsTest {
protected:
    void SetUp() override {
        RoofAttachmentFitsTest::SetUp();
        char folder[MAX_PATH];
        GetTempPathA(sizeof folder, folder);
        file_ = std::string(folder) + "roof_attachment_fits_test.QTF";
    }
    void TearDown() override {
        DeleteFileA(file_.c_str());
        RoofAttachmentFitsTest::TearDown();
    }

    // Saves a custom skylight file whose outline is a square drawn upright, 10 across, and chooses
    // it in the library.
    void ChooseSquareSkylightFile() {
        Layer* floor = Floor(1);
        Layer* saved = doc_.activeLayer;
        PlanObject* square =
            Outline(floor, ObjectKind::OutlinePart, true, {{0, 0, 0}, {10, 0, 0}, {10, -10, 0}, {0, -10, 0}});
        ASSERT_TRUE(SaveDesignFile(file_.c_str()));
        doc_.activeLayer = saved;
        FreePlanObject(square);
        library_.Choose(file_);
    }

    LibraryChoice library_{kBarModeWindows};
    std::string file_;
};

TEST_F(CustomSkylightRefitTest, ASkylightARefitPushesOffItsRoofIsRemovedWithOneMessage) {
    ChooseSquareSkylightFile();
    PlanObject* roof = FreehandRoof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}}, 0.5f, 5.0f);
    // Both fit as they are; made custom at their record's size, the second is too wide.
    PlanObject* fits = StandardSkylight(roof, Box(10, 10, 50, 40));
    PlanObject* tooWide = StandardSkylight(roof, Box(100, 10, 140, 40));
    RoofOpeningRecordOf(fits)->Frame[0] = 40;
    RoofOpeningRecordOf(fits)->Frame[1] = 30;
    RoofOpeningRecordOf(tooWide)->Frame[0] = 180;
    RoofOpeningRecordOf(tooWide)->Frame[1] = 30;
    SetObjectSelected(fits, kSelectObjects, 0);
    SetObjectSelected(tooWide, kSelectObjects, 0);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    EXPECT_EQ(2, ChangeCustomOpeningType());
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("The roof is either not large enough to hold one or more of the attachments or at least one "
              "attachment was moved outside of the roof region.",
              boxes.Shown()[0].text);
    EXPECT_EQ(UINT(MB_ICONINFORMATION), boxes.Shown()[0].type & MB_ICONMASK);
    ASSERT_EQ(std::vector<PlanObject*>{fits}, Children(roof));
    // The one kept stands on the plane at its size about its old centre.
    const RoofOpeningRecord* record = RoofOpeningRecordOf(fits);
    EXPECT_EQ(kCustomSkylightStyle, record->Style);
    ExpectOnPlane(Placed(fits, ObjectKind::OutlinePart, 0), -0.5f, -5.0f, 0.0f);
    EXPECT_NEAR(10.0f, fits->Extent3D[1], 1e-3);
    EXPECT_NEAR(50.0f, fits->Extent3D[4], 1e-3);

    // Refitted again after it grew past the roof, it is removed and counted for the caller's
    // message; the refit of a skylight that still fits counts nothing.
    EXPECT_EQ(0, RefitCustomSkylightsInDesign());
    RoofOpeningRecordOf(fits)->Frame[1] = 120;
    EXPECT_EQ(1, RefitCustomSkylightsInDesign());
    EXPECT_EQ(nullptr, roof->FirstChild);
}

} // namespace
