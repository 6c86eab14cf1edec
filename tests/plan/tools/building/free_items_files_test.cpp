// A floor receptacle, a switch connector, an island cabinet and a wall cabinet placed with their
// tools, saved and opened again: each comes back as it was placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../free_items_fixture.h"
#include "../../wall_fixture.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/message_box_script.h"

namespace {

// Places items with their tools, writes the whole floor out as text, saves and reopens the
// document, then compares the new text with the old. One string comparison thus covers objects,
// members, points and opening records, along with their order. The expected text is taken before
// the save, so the test must first check that the items really are in it.
class FreeItemsFilesTest : public FreeItemsTest {
protected:
    // Every placed item, value by value, in floor order: what must survive the file.
    static std::string Describe(const Layer* floor) {
        std::string out;
        char line[200];
        const auto points = [&](const PlanObject* obj) {
            for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
                // Three decimals set the precision of the comparison; smaller differences after
                // the reopen do not count.
                snprintf(line, sizeof line, "  %.3f %.3f %.3f\n", p->X, p->Height, p->Y);
                out += line;
            }
        };
        for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            snprintf(line, sizeof line, "kind %d sub %d style %d plans %d elev %.4f int %d\n", obj->Kind,
                     (int)obj->Subkind, (int)obj->Material, (int)obj->PlanBits, obj->Elevation, (int)obj->IntParams[0]);
            out += line;
            points(obj);
            for (const PlanObject* m = obj->FirstChild; m; m = m->Next) {
                snprintf(line, sizeof line, " member %d sub %d style %d parts %d\n", m->Kind, (int)m->Subkind,
                         (int)m->Material, CountList(m->GeneratedParts));
                out += line;
                points(m);
                // Members without a record add no line here, so a record lost in the file shows up
                // as missing text.
                if (const OpeningRecord* r = OpeningRecordOf(m)) {
                    snprintf(line, sizeof line, "  record %d %.3f %.3f %.3f %.3f flip %d\n", r->ownerKind, r->offset,
                             r->offsetEnd, r->width, r->height, (int)r->flip);
                    out += line;
                }
            }
        }
        return out;
    }
};

TEST_F(FreeItemsFilesTest, PlacedSymbolsConnectorsAndCabinetsComeBackFromTheFile) {
    MessageBoxScript boxes;
    AddSymbolPrototypes(68);
    doc_.settings->WorkingElevation = 2.0f;
    PlanObject* wall = AddTestWall(doc_.activeLayer, false, {{100, 300}, {400, 300}});
    Use(7102, {60, 60}, {}, {60, 60});
    Use(7108, {100, 100}, {{150, 130}}, {220, 180});
    Use(7068, {300, 120}, {{305, 120}}, {320, 120});
    // The same cabinet tool is used twice. The first use has no wall under it and makes the
    // island; this scripted hit makes the second one land on the wall.
    HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
    Use(7068, {250, 306}, {{250, 306}}, {250, 306});
    // Cleared so that the hit does not outlast the placements.
    scriptedHit = HitRecord{};

    const std::string placed = Describe(doc_.activeLayer);
    // These checks keep the final comparison from passing on two equally empty floors.
    ASSERT_NE(std::string::npos, placed.find("kind 1000 sub 0 style 68 plans 4 elev 3.0000")) << placed;
    ASSERT_NE(std::string::npos, placed.find(" member 68 sub 89 style 68 parts 1")) << placed;
    ASSERT_NE(std::string::npos, placed.find("kind 29 sub 112")) << placed;
    ASSERT_NE(std::string::npos, placed.find("kind 211 sub 136 style 0 plans 2")) << placed;
    ASSERT_NE(std::string::npos, placed.find(" member 213 sub 136")) << placed;

    ASSERT_TRUE(SaveAndReopen("FreeItems.QRO"));
    // The floor is looked up afresh by name, so the text describes what the reopened document
    // holds.
    const Layer* floor = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, floor);
    EXPECT_EQ(placed, Describe(floor));
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
