// Layers and floors: the chain, elevations, moving objects between floors and the view layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "support/needs_calls.h"
#include "support/test_design.h"

namespace {

class LayersTest : public DesignTest {
protected:
    // Walks the chain through Next and compares each Prev with the layer just visited, so a call
    // checks both link directions as well as collecting the names. A wrong back link is reported
    // without stopping the walk, and an empty chain gives an empty list.
    std::vector<std::string> ChainNames() {
        std::vector<std::string> names;
        const Layer* prev = nullptr;
        for (const Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
            EXPECT_EQ(prev, layer->Prev) << layer->Name;
            names.push_back(layer->Name);
            prev = layer;
        }
        return names;
    }

    // Searches by name on each call, so the chain order does not matter. Any number other than 1
    // or 2 asks for the third floor.
    Layer* Floor(int n) { return FindLayerByName(n == 1 ? "First Floor" : n == 2 ? "Second Floor" : "Third Floor"); }

    // Looks at the object's own points first and then goes down through FirstChild to any depth.
    // GeneratedParts and ComponentParts are separate lists that this search does not enter.
    bool AnyPointSelected(const PlanObject* obj) {
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                return true;
            }
        }
        for (const PlanObject* m = obj->FirstChild; m; m = m->Next) {
            if (AnyPointSelected(m)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(LayersTest, NewDesignFloorsAndAppendingToTheChain) {
    Layer* only = CreateLayer("Rooms", 1, 0, nullptr);
    ASSERT_NE(nullptr, only);
    EXPECT_EQ(96.0f, only->Height);
    AppendFloor(only);
    EXPECT_EQ(only, doc_.firstLayer);
    EXPECT_EQ(only, doc_.activeLayer) << "the first layer of an empty chain becomes the current one";
    // With neither a predecessor nor a successor to take over, freeing the sole layer has to set
    // both the head and the current layer to null. A pointer left behind here would refer to freed
    // memory.
    FreeLayer(only);
    EXPECT_EQ(nullptr, doc_.firstLayer);
    EXPECT_EQ(nullptr, doc_.activeLayer);

    AddDefaultFloors();
    EXPECT_EQ((std::vector<std::string>{"First Floor", "Second Floor", "Third Floor"}), ChainNames());
    EXPECT_EQ(Floor(1), doc_.activeLayer);
    for (int n = 1; n <= 3; n++) {
        EXPECT_EQ(1, Floor(n)->Visible);
        EXPECT_EQ(n == 1, Floor(n)->Active);
    }
    // Appending to a chain that already has layers goes to the end and leaves the current layer
    // alone. Becoming current on append is reserved for the first layer of an empty chain.
    AppendFloor(CreateLayer("X_FRONT", 1, 1, nullptr));
    EXPECT_EQ("X_FRONT", ChainNames().back());
    EXPECT_EQ(Floor(1), doc_.activeLayer);

    // A name of 300 characters is cut to its first 255 and does not make the creation fail. The
    // layer is never appended, so FreeLayer also has to handle one that is not in the chain.
    std::string longName(300, 'n');
    Layer* cut = CreateLayer(longName.c_str(), 0, 0, nullptr);
    EXPECT_EQ(std::string(255, 'n'), cut->Name);
    FreeLayer(cut);

    // Without a current document there is no chain to append to, to search or to add a view layer
    // to. The document is put back before the final count, where 4 stands for the three floors and
    // X_FRONT, so the stray layer did not slip in.
    g_App.currentDocument = nullptr;
    Layer* stray = CreateLayer("Stray", 1, 1, nullptr);
    AppendFloor(stray);
    EXPECT_EQ(nullptr, FindLayerByName("Stray"));
    EXPECT_EQ(nullptr, GetViewLayer(kPlanViewCommand));
    FreeLayer(stray);  // a layer outside any design is still freed
    g_App.currentDocument = &doc_;
    EXPECT_EQ(4u, ChainNames().size());
}

TEST_F(LayersTest, FreeingALayerKeepsTheDesignsReferencesOnLiveLayers) {
    AddDefaultFloors();
    Layer* first = Floor(1);
    Layer* second = Floor(2);
    Layer* third = Floor(3);

    // The current floor gives its place to its predecessor.
    doc_.activeLayer = third;
    FreeLayer(third);
    EXPECT_EQ(second, doc_.activeLayer);
    EXPECT_EQ((std::vector<std::string>{"First Floor", "Second Floor"}), ChainNames());

    // The first floor, current as well, gives both places to its successor.
    doc_.activeLayer = first;
    AddObject(first, ObjectKind::Wall, 3);
    // The floor's room set goes with it: the rooms code is asked to free it.
    RoomSet* rooms = static_cast<RoomSet*>(AllocRecord(1024, "RoomSet"));
    first->Rooms = rooms;
    // Starts the count afresh, so that the single FreeRoomSet call expected below can only come
    // from freeing this floor.
    ClearNeedsCalls();
    FreeLayer(first);
    EXPECT_EQ(second, doc_.firstLayer);
    EXPECT_EQ(second, doc_.activeLayer);
    // The new head must not keep a back link, because its old predecessor has just been freed.
    EXPECT_EQ(nullptr, second->Prev);
    EXPECT_EQ(1, CountNeedsCalls("FreeRoomSet", rooms));
    FreeRecord(rooms);  // the recording stand-in frees nothing

    // A freed view layer is no longer the design's view layer.
    Layer* view = GetViewLayer(kFrontViewCommand);
    doc_.viewLayer = view;
    FreeLayer(view);
    EXPECT_EQ(nullptr, doc_.viewLayer);
    EXPECT_EQ((std::vector<std::string>{"Second Floor"}), ChainNames());

    FreeLayer(second);
    EXPECT_EQ(nullptr, doc_.firstLayer);
    EXPECT_EQ(nullptr, doc_.activeLayer);
}

TEST_F(LayersTest, UnlinkingTheFirstLayerMovesTheChainsHead) {
    AddDefaultFloors();
    Layer* first = Floor(1);
    // Unlinking takes the layer out without freeing it, so it can be appended again. Its Next has
    // to be cleared: a leftover link to Second Floor could close the chain into a ring once First
    // Floor stands at the end.
    UnlinkLayer(first);
    EXPECT_EQ((std::vector<std::string>{"Second Floor", "Third Floor"}), ChainNames());
    EXPECT_EQ(nullptr, first->Next);
    AppendFloor(first);
    EXPECT_EQ((std::vector<std::string>{"Second Floor", "Third Floor", "First Floor"}), ChainNames());
}

TEST_F(LayersTest, BaseElevationIsTheHeightOfTheFloorsBelow) {
    AddDefaultFloors();
    // The sum covers the floors below and leaves out the floor's own height: 0, then 96, then 96 +
    // 96 = 192. After the two heights change, the third floor starts at 120 + 108.5 = 228.5, so
    // the value follows the current heights. A null layer gives 0.
    EXPECT_EQ(0.0f, GetLayerBaseElevation(Floor(1)));
    EXPECT_EQ(96.0f, GetLayerBaseElevation(Floor(2)));
    EXPECT_EQ(192.0f, GetLayerBaseElevation(Floor(3)));
    Floor(1)->Height = 120.0f;
    Floor(2)->Height = 108.5f;
    EXPECT_EQ(228.5f, GetLayerBaseElevation(Floor(3)));
    EXPECT_EQ(0.0f, GetLayerBaseElevation(nullptr));
}

TEST_F(LayersTest, NamesAreFoundExactly) {
    AddDefaultFloors();
    // The whole name must match, including case. One trailing space is enough to miss, and a null
    // name finds nothing.
    EXPECT_EQ(doc_.firstLayer, FindLayerByName("First Floor"));
    EXPECT_EQ(nullptr, FindLayerByName("first floor"));
    EXPECT_EQ(nullptr, FindLayerByName("First Floor "));
    EXPECT_EQ(nullptr, FindLayerByName(nullptr));
}

TEST_F(LayersTest, MovingAnObjectToAnotherFloorCarriesItsWholeTree) {
    AddDefaultFloors();
    Layer* first = Floor(1);
    Layer* third = Floor(3);
    // The wall stands between two lines, so taking it out has to join its neighbours to each other
    // and not just move the head or the tail of the list.
    PlanObject* before = AddObject(first, ObjectKind::Line, 2);
    PlanObject* wall = AddObject(first, ObjectKind::Wall, 4);
    PlanObject* after = AddObject(first, ObjectKind::Line, 2);
    // The tree has members two levels deep as well as parts hanging from GeneratedParts and
    // ComponentParts. Each record has a Layer pointer of its own, so a move that followed just one
    // kind of link would leave some of them on the old floor.
    PlanObject* door = AddMember(wall, ObjectKind::Door, 4);
    PlanObject* group = AddMember(wall, ObjectKind::Group, 0);
    AddMember(group, ObjectKind::Rectangle, 4);
    PlanObject* part = AddObject(nullptr, ObjectKind::OpeningPart, 8);
    part->Layer = first;
    door->GeneratedParts = part;
    PlanObject* block = AddObject(nullptr, ObjectKind::SolidPart, 8);
    block->Layer = first;
    block->Parent = wall;
    wall->ComponentParts = block;
    AddObject(third, ObjectKind::Line, 2);
    // Confirms that the tree linked by hand is consistent before the move, so that a later
    // complaint is due to MoveObjectToFloor.
    ASSERT_EQ("", CheckLayerLinks(first));

    MoveObjectToFloor(wall, third);
    EXPECT_EQ(2, CountList(first->FirstObject));
    EXPECT_EQ(after, before->Next);
    EXPECT_EQ(wall, third->FirstObject->Next) << "appended at the end";
    EXPECT_EQ("", CheckLayerLinks(first));
    EXPECT_EQ("", CheckLayerLinks(third)) << "members and parts all carry the new floor";

    // Freeing the old floor must not leave anything on the moved tree pointing at it.
    FreeLayer(first);
    FreePlanObject(wall);
    EXPECT_EQ("", CheckLayerLinks(third));
    EXPECT_EQ(1, CountList(third->FirstObject));

    // With a null object or a null floor nothing moves, and the object stays in the list it was
    // in.
    MoveObjectToFloor(nullptr, third);
    MoveObjectToFloor(third->FirstObject, nullptr);
    EXPECT_EQ(1, CountList(third->FirstObject));
}

TEST_F(LayersTest, FreeingTheObjectsOfALayerEmptiesIt) {
    AddDefaultFloors();
    Layer* second = Floor(2);
    // The count is taken before any object exists. Equality after the release therefore shows that
    // the polygons inside the groups were freed too, not just the five groups in the layer's list.
    long before = LiveRecordCount();
    for (int i = 0; i < 5; i++) {
        PlanObject* group = AddObject(second, ObjectKind::Group, 0);
        AddMember(group, ObjectKind::Polygon, 6);
    }
    FreeLayerObjects(second);
    EXPECT_EQ(nullptr, second->FirstObject);
    EXPECT_EQ(before, LiveRecordCount());
    FreeLayerObjects(nullptr);
}

struct ViewLayerCase {
    int16_t command;
    int activeFloor;      // 1 to 3
    int floors;           // 2 or 3 floors in the design
    const char* expected;
};

TEST_F(LayersTest, ViewLayerOfEachCommand) {
    // The side views ignore the current floor. A top view depends on both the current floor and
    // the number of floors: floor 2 of three gives the second top view, floor 2 of two gives the
    // first. Command 5150 gets the first top view although floor 2 of three is current.
    const ViewLayerCase cases[] = {
        {kPlanViewCommand, 1, 3, "X_TOP_FIRST_FLOOR"},
        {kPlanViewCommand, 2, 3, "X_TOP_SECOND_FLOOR"},
        {kPlanViewCommand, 3, 3, "X_TOP_THIRD_FLOOR"},
        {kPlanViewCommand, 2, 2, "X_TOP_FIRST_FLOOR"},  // the top views follow the floor only with all three
        {kLeftViewCommand, 2, 3, "X_LEFT"},
        {kRightViewCommand, 1, 2, "X_RIGHT"},
        {kFrontViewCommand, 3, 3, "X_FRONT"},
        {kBackViewCommand, 1, 3, "X_BACK"},
        {5150, 2, 3, "X_TOP_FIRST_FLOOR"},
    };
    for (const ViewLayerCase& c : cases) {
        AddDefaultFloors();
        if (c.floors == 2) {
            FreeLayer(Floor(3));
        }
        doc_.activeLayer = Floor(c.activeFloor);
        Layer* view = GetViewLayer(c.command);
        ASSERT_NE(nullptr, view);
        EXPECT_STREQ(c.expected, view->Name) << "command " << c.command << ", floor " << c.activeFloor;
        EXPECT_EQ(1, view->Visible);
        EXPECT_EQ(1, view->Active);
        EXPECT_EQ(view, GetViewLayer(c.command)) << "asked twice, made once";
        // One view layer joins the floors, so the chain has 4 or 3 layers. The second request just
        // above must not have added another.
        EXPECT_EQ(size_t(c.floors + 1), ChainNames().size());
        EXPECT_EQ(c.expected, ChainNames().back());
        // Each call moves the head to the next layer, so the loop ends with an empty chain.
        // Without it the next case would add its floors to the ones left from this case, and the
        // counts would be wrong.
        while (doc_.firstLayer) {
            FreeLayer(doc_.firstLayer);
        }
    }
}

TEST_F(LayersTest, ViewLayerIsNotMadeWhenMemoryRunsOut) {
    AddDefaultFloors();
    // Makes the first allocation from here on fail. GetViewLayer must then return null without
    // having appended anything, which leaves the three floors.
    FailAllocationAfter(1);
    EXPECT_EQ(nullptr, GetViewLayer(kFrontViewCommand));
    EXPECT_EQ(3u, ChainNames().size());
}

TEST_F(LayersTest, ResettingTheViewFloorsWithThreeFloors) {
    AddDefaultFloors();
    Floor(2)->Visible = 0;
    // Entries 0 to 2 hold the top views of floors 1 to 3, and entries 3 to 6 the left, right,
    // front and back views in the order of the commands array.
    Layer* views[7];
    const int16_t commands[] = {kLeftViewCommand, kRightViewCommand, kFrontViewCommand, kBackViewCommand};
    for (int i = 0; i < 3; i++) {
        // The plan view command chooses its layer by the current floor, so the floor has to be set
        // before each request to get three different top views.
        doc_.activeLayer = Floor(i + 1);
        views[i] = GetViewLayer(kPlanViewCommand);
    }
    for (int i = 0; i < 4; i++) {
        views[3 + i] = GetViewLayer(commands[i]);
    }
    // Objects on the view layers, selected; GetViewLayer made every view layer visible and active.
    PlanObject* onTop = AddObject(views[0], ObjectKind::Line, 2);
    PlanObject* onSide = AddObject(views[4], ObjectKind::Line, 2);
    for (PlanObject* obj : {onTop, onSide}) {
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Selected = 1;
        }
    }
    Layer* rooms = CreateLayer("Rooms", 1, 1, nullptr);
    AppendFloor(rooms);

    doc_.viewLayer = views[2];
    // The view passed in is made visible and active. The other top views take their visibility
    // from their floor and become inactive, and the side views are hidden. Selections are cleared
    // on view layers that are not being shown.
    ResetViewFloors(views[2]);
    EXPECT_FALSE(AnyPointSelected(onTop));
    EXPECT_FALSE(AnyPointSelected(onSide));
    EXPECT_EQ(1, views[0]->Visible);  // first floor visible
    EXPECT_EQ(0, views[1]->Visible);  // follows the hidden second floor
    EXPECT_EQ(1, views[2]->Visible);  // the view being shown
    EXPECT_EQ(0, views[0]->Active);
    EXPECT_EQ(0, views[1]->Active);
    EXPECT_EQ(1, views[2]->Active);
    for (int i = 3; i < 7; i++) {
        EXPECT_EQ(0, views[i]->Visible) << views[i]->Name;
        EXPECT_EQ(0, views[i]->Active) << views[i]->Name;
    }
    EXPECT_EQ(1, rooms->Visible) << "other layers are not touched";
    EXPECT_EQ(1, rooms->Active);
    EXPECT_EQ(1, Floor(1)->Active);

    // A side view shown instead: every top view follows its floor and is inactive.
    ResetViewFloors(views[4]);
    EXPECT_EQ(1, views[2]->Visible);
    EXPECT_EQ(0, views[2]->Active);
    EXPECT_EQ(1, views[4]->Visible);
    EXPECT_EQ(1, views[4]->Active);
    // With no view to show, the right view that was visible a moment ago is hidden like the other
    // side views.
    ResetViewFloors(nullptr);
    EXPECT_EQ(0, views[4]->Visible);
}

TEST_F(LayersTest, ResettingTheViewFloorsWithTwoFloors) {
    AddDefaultFloors();
    FreeLayer(Floor(3));
    doc_.activeLayer = Floor(2);
    Layer* top = GetViewLayer(kPlanViewCommand);
    ASSERT_STREQ("X_TOP_FIRST_FLOOR", top->Name);
    // A third top view left from a design that had three floors has no floor to follow.
    Layer* orphan = CreateLayer("X_TOP_THIRD_FLOOR", 1, 1, nullptr);
    AppendFloor(orphan);
    Floor(1)->Visible = 0;

    // The view being shown wins over the rule of following its floor: the top view stays visible
    // although the first floor is hidden. The orphan keeps both flags at 1 because there is no
    // third floor to copy from.
    ResetViewFloors(top);
    EXPECT_EQ(1, top->Visible);
    EXPECT_EQ(1, top->Active);
    EXPECT_EQ(1, orphan->Visible);
    EXPECT_EQ(1, orphan->Active);

    ResetViewFloors(nullptr);
    EXPECT_EQ(0, top->Visible) << "follows the hidden first floor";
    EXPECT_EQ(0, top->Active);
}

// The result is left, top, right, bottom, and x and y are ordered independently: (10, 5) and (2,
// 8) swap just their x values and give 2, 5, 10, 8. Two equal corners stay a rectangle of zero
// size, and negative values are ordered in the same way.
TEST(NormalizeRectTest, CornersInAnyOrder) {
    struct Case {
        int32_t x1, y1, x2, y2;
        int32_t left, top, right, bottom;
    } cases[] = {
        {10, 5, 2, 8, 2, 5, 10, 8},
        {2, 8, 10, 5, 2, 5, 10, 8},
        {-3, -4, -3, -4, -3, -4, -3, -4},
        {0, 9, 7, 0, 0, 0, 7, 9},
    };
    for (const Case& c : cases) {
        int32_t out[4];
        NormalizeRect(c.x1, c.y1, c.x2, c.y2, out);
        EXPECT_EQ(c.left, out[0]);
        EXPECT_EQ(c.top, out[1]);
        EXPECT_EQ(c.right, out[2]);
        EXPECT_EQ(c.bottom, out[3]);
    }
}

} // namespace
