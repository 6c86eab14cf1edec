// Walls saved and opened again: the file comes back byte for byte and every wall regenerates to
// the outline it was drawn with, its doors, windows and wall dimensions in their places.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../plan/wall_fixture.h"
#include "building/walls/wall_dimensions.h"
#include "building/walls/wall_joins.h"
#include "building/walls/wall_regeneration.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_fixture.h"
#include "io/design_files.h"
#include "plan/tools/building/curved_wall_tool.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

// Builds a floor of walls, saves it, opens it and saves it again, then compares the two files and
// what was derived from the walls. BuildWalls fills the fixture's first floor, using Hang to put
// items on the house wall, and Derived flattens the result to text, so one string comparison
// covers outlines, foundation bands and items together. The text of the built walls has to be
// taken before the file is opened, because it is the expected state for the opened floor.
class WallFilesTest : public DesignFileTest {
protected:
    // Everything derived from the floor's walls, point by point: band outlines with the wall
    // points they name, foundation bands, and the outlines and records of the items.
    static std::string Derived(const Layer* floor) {
        std::string out;
        char line[160];
        for (const PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
            if (wall->Kind != ObjectKind::Wall) {
                continue;
            }
            // A part that is null adds no points but still adds its "--" line, so a band lost on
            // opening changes the text and cannot pass for the next part's points.
            for (const PlanObject* part : {WallBandOutline(wall), WallFoundationBand(wall)}) {
                for (const PathPoint* p = part ? part->FirstPoint : nullptr; p; p = p->Next) {
                    // Coordinates are compared to three decimals, but Link2 is printed whole, so
                    // the points must name the same wall points after opening.
                    snprintf(line, sizeof line, "%.3f %.3f %.3f %d\n", p->X, p->Height, p->Y, (int)p->Link2);
                    out += line;
                }
                out += "--\n";
            }
            for (const PlanObject* item = wall->FirstChild; item; item = item->Next) {
                const OpeningRecord* record = OpeningRecordOf(item);
                snprintf(line, sizeof line, "item %d %.3f %.3f %.3f\n", item->Kind, record ? record->offset : -1.0f,
                         record ? record->offsetEnd : -1.0f, record ? record->height : -1.0f);
                out += line;
                for (const PathPoint* p = item->FirstPoint; p; p = p->Next) {
                    snprintf(line, sizeof line, "  %.3f %.3f\n", p->X, p->Y);
                    out += line;
                }
            }
        }
        return out;
    }

    // Fills in the item's record but sets no coordinates; BuildWalls calls FitWallAttachments once
    // the walls are final. segment must be less than the wall's number of points, or the walk runs
    // off the list. The last point's segment wraps round to the first point, as a closed wall
    // needs.
    PlanObject* Hang(PlanObject* wall, int16_t kind, int32_t subkind, int segment, float offset, float width) {
        PathPoint* start = wall->FirstPoint;
        for (int i = 0; i < segment; i++) {
            start = start->Next;
        }
        PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
        PlanObject* item = AddFilledMember(wall, kind, 3);
        item->Subkind = subkind;
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        item->KindData = record;
        // A wall symbol is recorded under its subkind, other items under their kind.
        record->ownerKind = kind == ObjectKind::WallSymbol ? (int16_t)subkind : kind;
        record->style = kind == ObjectKind::Door ? 501 : kind == ObjectKind::Window ? 600 : 0;
        record->sideAColour = {65535, 65535, 65535};
        record->sideBColour = {65535, 65535, 65535};
        record->segmentStart = start;
        record->segmentEnd = end;
        record->offset = offset;
        record->width = width;
        record->height = kind == ObjectKind::WallSymbol ? 30.0f : 80.0f;
        return item;
    }

    // A closed perimeter wall with a door, a window and a wall dimension, an interior wall joined
    // from two, and a curved wall.
    void BuildWalls() {
        EmptyLayer(first_);
        doc_.activeLayer = first_;
        PlanObject* house = AddTestWall(first_, true, {{0, 0}, {480, 0}, {480, 360}, {0, 360}});
        house->Subkind = kSubkindExteriorWall;
        house->Params[2] = 0.5f;
        // offset is the middle of the item, so this door covers 90 to 150 of the first side, clear
        // of the interior wall that starts at 240.
        Hang(house, ObjectKind::Door, 0, 0, 120, 60);
        Hang(house, ObjectKind::Window, 0, 1, 180, 72);
        PlanObject* dimension = Hang(house, ObjectKind::WallSymbol, kSubkindWallDimension, 2, 240, 40);
        OpeningRecordOf(dimension)->flip = 1;
        PlanObject* a = AddTestWall(first_, false, {{240, 0}, {240, 150}});
        PlanObject* b = AddTestWall(first_, false, {{240, 150}, {400, 150}});
        // This absorbs b, so the loop below meets a single interior wall through (240, 0), (240,
        // 150) and (400, 150). b must not be used from here on.
        JoinWallEnds(a, LastPathPoint(a), b, b->FirstPoint);
        // The first and third numbers are the plan coordinates: a half circle of radius about 120
        // round (580, 100), from (700, 100) to (460, 100).
        const float arc[5][3] = {{700, 0, 100}, {665, 0, 15}, {580, 0, -20}, {495, 0, 15}, {460, 0, 100}};
        CreateCurvedWallFromPoints(&arc[0][0], 5, first_, doc_.settings);
        // Runs only when all the walls exist and are joined, and fits a wall's items after that
        // wall's own parts are rebuilt.
        for (PlanObject* wall = first_->FirstObject; wall; wall = wall->Next) {
            RegenerateWall(wall);
            FitWallAttachments(wall);
        }
        RebuildRooms(first_);
    }
};

TEST_F(WallFilesTest, WallsComeBackAsDrawnAndSaveToTheSameBytes) {
    MessageBoxScript boxes;
    // Covers building, saving and opening alike: a box shown at any of these steps is answered,
    // then fails the check at the end.
    boxes.AnswerAllWith(IDOK);
    BuildWalls();
    const std::string drawn = Derived(first_);
    ASSERT_NE(std::string::npos, drawn.find("item 56")) << "the wall dimension is there";

    const std::string path = PathOf("Walls.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    const std::string saved = ReadFileBytes(path);
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(drawn, Derived(first)) << "every wall regenerates to the outline it was drawn with";

    const std::string again = PathOf("Again.QRO");
    ASSERT_TRUE(SaveDesignFile(again.c_str()));
    // Compared as a bool so that a failure does not print the bytes of both files.
    EXPECT_TRUE(saved == ReadFileBytes(again)) << "opened and saved again, the file is the same";
    EXPECT_TRUE(boxes.Shown().empty()) << "nothing was removed";
}

} // namespace
