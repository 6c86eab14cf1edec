// The whole-scene rebuild and the per-kind dispatch: which records every kind of object gives,
// when the scene is only marked stale, and what ESC, hidden floors and the topography question do.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "../scene_fixture.h"
#include "building/cabinets/cabinet_catalog.h"
#include "building/roofs/roof_regeneration.h"
#include "building/rooms/room_sets.h"
#include "building/site/terrain_build.h"
#include "core/base/memory.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/window/scene_views.h"

namespace {

// Two rows of two points, both running along x: the first at height 0, the second at -10. Given a
// row count of 2 they make one upright face of 10 by 10.
const std::vector<Pt> kTwoRows = {{0, 0, 0}, {10, 0, 0}, {0, -10, 0}, {10, -10, 0}};

// The helpers give each part its own pair of side materials, so the texture of a scene record
// tells which part, and which side of it, the record was built from.
class RebuildTest : public SceneTest {
protected:
    // Every point of the object (and of its parts' outlines made here) gets these side materials.
    static void SideMaterials(PlanObject* obj, int32_t a, int32_t b) {
        // Reaches only the points chained to this object. A part has points of its own and takes a
        // call of its own.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Material = a;
            // In the expectations below a strip of two rows shows this second material (1411 of
            // 1410 and 1411), while most single-row outlines show the first.
            p->Material2 = b;
        }
    }
    // With a null layer the square belongs to no floor, and the caller has to hang it on a record,
    // a link or a list before a rebuild can reach it.
    PlanObject* Slab(Layer* layer, int16_t kind, int32_t sideA = 1410) {
        PlanObject* obj = Outline(layer, kind, Square(10));
        SideMaterials(obj, sideA, sideA + 1);
        return obj;
    }
    // A detached outline of two rows (one quad) with side materials 1410 and 1411.
    PlanObject* Strip(int16_t kind) {
        PlanObject* strip = Outline(nullptr, kind, kTwoRows, 2, false, false);
        SideMaterials(strip, 1410, 1411);
        return strip;
    }
    // Gives a wall item an opening record whose part list holds one strip of `partKind`.
    OpeningRecord* OpeningWithPart(PlanObject* item, int16_t partKind) {
        OpeningRecord* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
        opening->generatedParts = Strip(partKind);
        item->KindData = opening;
        return opening;
    }
    PlanObject* SecondPart(PlanObject* owner, int16_t kind, int32_t sideA) {
        PlanObject* part = Part(owner, kind, Square(4), 1, true, true, false);
        SideMaterials(part, sideA, sideA + 1);
        return part;
    }

    // A lot of 144 by 144 in patches of 72 whose terrain is marked out of date.
    DesignSettings* OutOfDateLot(bool autoGenerate) {
        // 144 / 72 gives two patches each way, the grid size the topography test checks. The
        // settings returned are the document's own, so a test can read from them what the rebuild
        // changed.
        DesignSettings* s = doc_.settings;
        s->TopographyChanged = 1;
        s->AutoGenerateTerrain = autoGenerate ? 1 : 0;
        s->BoundsMinX = s->BoundsMinZ = 0;
        s->BoundsMaxX = s->BoundsMaxZ = 144;
        s->TerrainPatchSize = 72;
        return s;
    }

    // Each owner with its records in scene order. An empty list claims that the object gives none,
    // and the sizes must add up to the record count of the whole scene.
    std::vector<std::pair<PlanObject*, std::vector<RecordSummary>>> expected_;
};

// A drag roof rebuilt from its outline, as its tool and a design's opening rebuild it, shows its
// sloped planes in 3D: the scene finds them where the rebuilt roof keeps them, after a second
// rebuild too.
TEST_F(RebuildTest, ADragRoofRebuiltFromItsOutlineShowsItsPlanes) {
    PlanObject* roof = Outline(First(), ObjectKind::Roof, {{0, 0, 0}, {480, 0, 0}, {480, 0, 240}, {0, 0, 240}});
    roof->Material = kRoofShapeGable;
    roof->LineWidth = 6.0f;
    for (int rebuild = 0; rebuild < 2; rebuild++) {
        RegenerateRoof(roof);
        Rebuild3DScene();
        int planes = 0;
        for (const RecordSummary& record : RecordsOf(roof)) {
            planes += record.objectKind == ObjectKind::RoofPlane;
        }
        // A gable has two slopes. The bound is a minimum, so further records of the plane's kind
        // do not fail the test.
        EXPECT_GE(planes, 2) << "rebuild " << rebuild;
    }
}

TEST_F(RebuildTest, EveryDispatchedKindGivesItsRecords) {
    Layer* first = First();
    // Only notes the claim. Everything is checked after the single rebuild at the end, with all
    // objects in the scene together.
    auto expect = [&](PlanObject* owner, std::vector<RecordSummary> records) {
        expected_.push_back({owner, std::move(records)});
    };

    // The floor's faces do not use its side materials: Material3 (2213) appears under kind 47 and
    // Material2 (1500) under kind 13. Only the strip shows a side material.
    PlanObject* floor = Slab(first, ObjectKind::Floor);
    floor->Material2 = 1500, floor->Material3 = 2213, floor->Params[2] = 6;
    PlanObject* strip = Part(floor, 52, kTwoRows, 2, false, false);
    SideMaterials(strip, 1410, 1411);
    expect(floor, {{47, 0, 2213, 255, 1}, {13, 6, 1500, 255, 1}, {52, 0, 1411, 255, 1}});

    // Everything hung on the wall, down to the cabinet's linked appliance and its box, is expected
    // with the wall as owner, in the order in which the members are added here.
    PlanObject* wall = Outline(first, ObjectKind::Wall, {{0, 0, 0}, {100, 0, 0}}, 1, false, false);
    OpeningWithPart(Member(wall, ObjectKind::Door, {{10, 0, 0}, {40, 0, 0}}), ObjectKind::OpeningPart);
    SecondPart(Member(wall, ObjectKind::WallSymbol, {{50, 0, 0}, {55, 0, 0}}), ObjectKind::Polygon, 1600);
    PlanObject* accessory = Member(wall, ObjectKind::Accessory, {{60, 0, 0}, {65, 0, 0}});
    // Taken off the full 255, this gives the 215 in the fourth value of the accessory's record:
    // 255 - 40 = 215.
    accessory->Params[4] = 40;
    OpeningWithPart(accessory, ObjectKind::OpenPart);
    PlanObject* wallCabinet = Member(wall, ObjectKind::WallCabinet, {{70, 0, 0}, {90, 0, 0}});
    wallCabinet->Subkind = kSubkindCabinetGroup;
    PlanObject* appliance = Slab(nullptr, ObjectKind::Polygon, 1700);
    // The appliance is on no layer and is reached through this link alone. Its record (1700) comes
    // before the two that the box gives from its Material3 (1800).
    SetLinkedObject(wallCabinet, appliance);
    PlanObject* box = Member(wallCabinet, ObjectKind::Cabinet, Square(5));
    box->Material3 = 1800;
    expect(wall, {{20, 0, 1411, 255, 1},
                  {8, 6, 1600, 255, 1},
                  {18, 0, 1411, 215, 1},
                  {8, 6, 1700, 255, 1},
                  {215, 0, 1800, 255, 1},
                  {136, 0, 1800, 255, 1}});

    PlanObject* roof = Outline(first, ObjectKind::Roof, Square(20));
    PlanObject* plane = Part(roof, 59, Square(20));
    plane->Material4 = 1250;  // a single row is the underside of a roof plane
    PlanObject* skylight = Member(roof, ObjectKind::Skylight, Square(2));
    RoofOpeningRecord* opening = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    // Kind 61 is in the list to show that it is passed over: only 128 and the cut-out (900) appear
    // among the roof's records.
    for (int16_t kind : {int16_t(128), int16_t(61), ObjectKind::OpeningCutout}) {
        AppendObjectToList(&opening->PartLists[0], Slab(nullptr, kind, 1900));
    }
    skylight->KindData = opening;
    expect(roof, {{59, 6, 1250, 255, 1}, {128, 6, 1900, 255, 1}, {900, 6, 1900, 255, 1}});

    PlanObject* pathway = Outline(first, ObjectKind::Pathway, {{0, 0, 0}, {50, 0, 0}}, 1, false, false);
    SideMaterials(Part(pathway, 23, Square(10)), 1103, 1104);
    expect(pathway, {{23, 6, 1103, 255, 1}});

    PlanObject* edging = Outline(first, ObjectKind::Edging, {{0, 0, 0}, {50, 0, 0}}, 1, false, false);
    SideMaterials(Part(edging, ObjectKind::Edging, Square(3)), 2202, 2203);
    // This part must give nothing: of the two, only the one of the edging's own kind is expected,
    // so 2204 appears nowhere.
    SideMaterials(Part(edging, ObjectKind::Polygon, Square(3)), 2204, 2205);
    expect(edging, {{24, 6, 2202, 255, 1}});

    PlanObject* cutout = Slab(first, ObjectKind::Cutout);
    // Material2 is expected twice, under kinds 127 and 48; the cut-out's own side materials are
    // not shown.
    cutout->Material2 = 950, cutout->Params[2] = 4;
    SideMaterials(Part(cutout, 52, kTwoRows, 2, false, false), 1410, 1411);
    expect(cutout, {{127, 6, 950, 255, 1}, {48, 6, 950, 255, 1}, {52, 0, 1411, 255, 1}});

    PlanObject* deck = Slab(first, ObjectKind::Deck, 2300);
    // Deliberately not 6, so that the height check at the end can tell a fixed drop of 6 from one
    // taken from this value.
    deck->Params[0] = 10;
    SideMaterials(Part(deck, 52, kTwoRows, 2, false, false), 1410, 1411);
    expect(deck, {{52, 0, 1411, 255, 1}, {51, 6, 2300, 255, 1}, {51, 6, 2300, 255, 1}});

    PlanObject* symbolGroup = Outline(first, ObjectKind::Group, {});
    // Unlike the members of a wall, the light owns its records itself, and the group around it
    // gives none.
    PlanObject* light = Member(symbolGroup, 79, Square(2));
    SecondPart(light, ObjectKind::Polygon, 1420);
    expect(light, {{8, 6, 1420, 255, 1}});

    PlanObject* excavation = Slab(first, ObjectKind::GeneratedMesh, 1115);
    SideMaterials(Part(excavation, ObjectKind::Polygon, Square(4)), 1116, 1117);
    // The second part is left out of the expectation: the excavation gives its own outline (1115)
    // and its first part (1116), but not 1118.
    SideMaterials(Part(excavation, ObjectKind::Polygon, Square(4)), 1118, 1119);
    expect(excavation, {{135, 6, 1115, 255, 1}, {8, 6, 1116, 255, 1}});

    PlanObject* cabinet = Slab(first, ObjectKind::Cabinet);
    cabinet->Material3 = 1801;
    expect(cabinet, {{136, 0, 1801, 255, 1}, {136, 0, 1801, 255, 1}});

    PlanObject* surfaceGroup = Slab(first, 170, 1430);
    surfaceGroup->Subkind = kSubkindPoolWater;
    expect(surfaceGroup, {{171, 6, 1430, 255, 1}});

    PlanObject* island = Slab(first, ObjectKind::IslandCabinet);
    island->Material3 = 1802, island->Params[2] = 2;
    PlanObject* body = Slab(nullptr, ObjectKind::Polygon, 1440);
    // The body hangs on KindData and the other polygon is a part of the island. Both must appear,
    // after the two records the island gives from its own Material3.
    island->KindData = body;  // a non-standard cabinet owns its parts here
    SecondPart(island, ObjectKind::Polygon, 1450);
    expect(island, {{215, 0, 1802, 255, 1}, {211, 0, 1802, 255, 1}, {8, 6, 1440, 255, 1}, {8, 6, 1450, 255, 1}});

    PlanObject* plant = Slab(first, ObjectKind::Plant, 3000);
    // A single row that nevertheless shows the second side material, 3001, and carries the plant
    // class.
    expect(plant, {{28, kSceneClassPlant, 3001, 255, 1}});

    PlanObject* glassObject = Slab(first, ObjectKind::LibraryObject, 1460);
    // The SubOption becomes the fourth value of the record, 128 in place of the full 255. The
    // glass pane below gets 100 without setting one.
    glassObject->Subkind = kSubkindTranslucentShape, glassObject->SubOption = 128;
    expect(glassObject, {{15, 6, 1460, 128, 1}});

    PlanObject* glass = Slab(first, 158, 1470);
    glass->Subkind = kSubkindGlassPane;
    expect(glass, {{158, 6, 1470, 100, 1}});

    PlanObject* mesh = Outline(first, ObjectKind::Group, {});
    mesh->Subkind = kSubkindImportedMesh;
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    // The part has a material but no geometry, and the object has no points. A record is still
    // expected, with 0 as its last value.
    head->FirstPart = AllocRecordOf<MeshPart>("MeshPart");
    head->FirstPart->Material = 1480;
    mesh->KindData = head;
    expect(mesh, {{194, 6, 1480, 255, 0}});

    // A door that stands on a floor and not in a wall gives nothing, unlike the door made as a
    // member of the wall above.
    PlanObject* looseDoor = Slab(first, ObjectKind::Door);
    expect(looseDoor, {});

    // A room of the first floor with its three surfaces.
    RoomSet* rooms = CreateRoomSet(first);
    rooms->rooms = AllocRecordOf<Room>("Rooms");
    rooms->roomCount = 1;
    Room& room = rooms->rooms[0];
    room.floorFinish.material = 1901;
    room.floorUndersideFinish.material = 2214;
    room.ceilingFinish.material = 1411;
    room.floorUnderside = Slab(nullptr, ObjectKind::RoomBaseSurface);
    room.floorSurface = Slab(nullptr, ObjectKind::RoomFloorSurface);
    room.ceiling = Slab(nullptr, ObjectKind::RoomBaseSurface);
    // The ceiling and the floor's underside share one kind. This Subkind sets the ceiling apart,
    // so that it takes ceilingFinish and not floorUndersideFinish.
    room.ceiling->Subkind = 1;
    for (PlanObject* surface : {room.floorUnderside, room.floorSurface, room.ceiling}) {
        // The surfaces were made without a layer and are not in the floor's object list, so their
        // floor is set by hand. The scene finds them through the room set attached below.
        surface->Layer = first;
    }
    first->Rooms = rooms;
    expect(room.floorUnderside, {{46, 6, 2214, 255, 1}});
    expect(room.floorSurface, {{36, 6, 1901, 255, 1}});
    expect(room.ceiling, {{46, 6, 1411, 255, 1}});

    PlanObject* upstairs = Slab(Second(), ObjectKind::Polygon, 1490);
    expect(upstairs, {{8, 6, 1490, 255, 1}});
    Layer* third = Second()->Next;
    // Hiding the floor must be enough to keep its slab out of the scene, hence the empty list for
    // it.
    third->Visible = 0;
    PlanObject* hidden = Slab(third, ObjectKind::Polygon, 1495);
    expect(hidden, {});

    Rebuild3DScene();
    EXPECT_EQ(0, g_App.sceneStale);
    size_t total = 0;
    for (const auto& e : expected_) {
        // Compares whole lists, so a record that is missing, doubled or out of order fails as well
        // as one with a wrong value.
        EXPECT_EQ(e.second, RecordsOf(e.first)) << "object of kind " << e.first->Kind;
        total += e.second.size();
    }
    EXPECT_EQ(total, (size_t)CountRecords()) << "no record without an expected owner";

    // The worked numbers: the deck's second surface lies 6 inches (not its 10) lower, and the
    // excavation's temporary kind, like every temporary kind, is put back.
    const SceneRecord* deckTop = nullptr;
    const SceneRecord* deckLow = nullptr;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (r->ownerObject == deck && r->objectKind == ObjectKind::Deck) {
            (deckTop ? deckLow : deckTop) = r;
        }
    }
    ASSERT_TRUE(deckTop && deckLow);
    // Heights grow downwards, so the lower surface has the larger height and the difference is
    // positive.
    EXPECT_NEAR(PlanUnitsToDisplay(6, doc_.settings, false),
                deckLow->firstFace->vertices[0].height - deckTop->firstFace->vertices[0].height, 1e-4);
    EXPECT_EQ(ObjectKind::GeneratedMesh, excavation->Kind);
    EXPECT_EQ(ObjectKind::Floor, floor->Kind);
    EXPECT_EQ(ObjectKind::Cabinet, box->Kind);
    EXPECT_EQ(0, excavation->RowsClosed);
}

TEST_F(RebuildTest, ACabinetsPullsAreBuiltWithTheFrontsTheyStandOn) {
    // An island with a pull on each door and drawer, built of its parts as the Cabinet tool makes
    // it: every pull copy gives faces of its own, made with its front and where the copy stands.
    std::string library = InstalledSharedFolder();  // the cabinet catalog
    // The setting points into `library`, so the string must stay alive and unchanged while the
    // catalog is read through it.
    g_App.sharedDataFolder = &library[0];
    PlanObject* island = Outline(First(), ObjectKind::IslandCabinet, Square(40));
    island->Subkind = kSubkindCabinetGroup;
    CabinetRecord* record = ReadCabinetDefinition(4004, 0, false);
    ASSERT_NE(nullptr, record);
    record->baseStyle = 4004;
    island->OwnedRecord = record;
    // Looping over the addresses of the two fields lets one body fill both; comparing the address
    // then chooses the door or the drawer code.
    for (PlanObject** hardware : {&record->doorHardware, &record->drawerHardware}) {
        *hardware = Outline(nullptr, ObjectKind::LibraryObject, {});
        (*hardware)->Subkind = hardware == &record->doorHardware ? kDoorHardwareCode : kDrawerHardwareCode;
        SideMaterials(Member(*hardware, ObjectKind::Polygon, Square(2)), 1720, 1721);
    }
    // The record and both pieces of hardware are in place before the cabinet is built, because the
    // fronts and the pull copies looked for below come out of these two calls.
    CreateCabinet(island, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    RegenerateCabinet(island);

    Rebuild3DScene();
    int pulls = 0;
    for (PlanObject* part = island->FirstChild; part; part = part->Next) {
        if (part->Subkind != CabinetPartCode::Door && part->Subkind != CabinetPartCode::Drawer) {
            continue;
        }
        ASSERT_NE(nullptr, part->GeneratedParts) << "front " << part->Subkind << " has no pull";
        for (const PlanObject* copy = part->GeneratedParts; copy; copy = copy->Next, pulls++) {
            // Elements 1 and 4 are used as the least and greatest x, 2 and 5 as the least and
            // greatest z. The 0.01 allows for rounding; heights are not checked.
            const float* e = copy->Extent3D;
            int faces = 0;
            for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
                // A pull's records name the copy as their subject and the front as their owner, so
                // they are searched by subject and the owner is then checked.
                if (r->subjectObject != copy) {
                    continue;
                }
                EXPECT_EQ(part, r->ownerObject) << "built with its front";
                EXPECT_EQ(1720, r->textureA);
                for (const SceneFace* f = r->firstFace; f; f = f->next, faces++) {
                    for (int i = 0; i < f->vertexCount; i++) {
                        const SceneVertex& v = f->vertices[i];
                        EXPECT_TRUE(v.x >= e[1] - 0.01f && v.x <= e[4] + 0.01f && v.z >= e[2] - 0.01f &&
                                    v.z <= e[5] + 0.01f)
                            << "a face away from its pull: (" << v.x << ", " << v.z << ")";
                    }
                }
            }
            // Without this count a pull that gave no record would pass, since the checks inside
            // the loop would never run.
            EXPECT_GT(faces, 0) << "pull " << pulls << " of front " << part->Subkind << " shows nothing";
        }
    }
    // With two doors and one drawer, for example, 2 * (2 + 1) = 6 pulls are expected.
    EXPECT_EQ(2 * (record->numOfDoors + record->numOfDrawers), pulls) << "both faces of the island";
}

TEST_F(RebuildTest, TheDecksSecondBuildPutsBackTheExactElevation) {
    PlanObject* deck = Slab(First(), ObjectKind::Deck);
    // Values that moving down and back up could alter. Floats near 6 are about 4.8e-7 apart but
    // near 0.1 only 7.5e-9, so taking 6 off 0.1 and adding it again loses low bits.
    const float elevations[] = {0.1f, 33.3f, -7.77f, 1e7f};
    for (float elevation : elevations) {
        deck->Elevation = elevation;
        deck->Params[0] = 4;
        RefreshObject3D(deck);
        // Compares the bytes, so an elevation that is merely close does not pass; the build has to
        // put the saved value back.
        EXPECT_EQ(0, memcmp(&elevation, &deck->Elevation, sizeof elevation)) << elevation;
    }
}

TEST_F(RebuildTest, AnEditWhileTheViewIsHiddenOnlyMarksTheSceneStaleAndShowingRebuildsItOnce) {
    PlanObject* a = Slab(First(), ObjectKind::Polygon);
    PlanObject* b = Slab(Second(), ObjectKind::Polygon);
    Rebuild3DScene();
    ASSERT_EQ(2, CountRecords());

    ShowView(false);
    a->Material2 = 7;
    // Three ways into the scene are tried while the view is hidden: one object, an object with its
    // tree, and the whole scene. None of them may touch the records.
    RefreshObject3D(a);
    RebuildObjectTree3D(b);
    Rebuild3DScene();
    EXPECT_EQ(1, g_App.sceneStale);
    EXPECT_EQ(2, CountRecords()) << "nothing was dropped or built while hidden";

    ShowView(true);
    Rebuild3DScene();
    EXPECT_EQ(0, g_App.sceneStale);
    // Still two: the rebuild replaced the old records and did not add to them.
    EXPECT_EQ(2, CountRecords());
}

TEST_F(RebuildTest, EscapeOnTheSecondFloorLeavesAnEmptyStaleScene) {
    // One slab is on the floor before the interrupted one and one on the floor after it. The count
    // of 0 below therefore also proves that records already built are thrown away.
    Slab(First(), ObjectKind::Polygon);
    Slab(Second(), ObjectKind::Polygon);
    Slab(Second(), ObjectKind::Polygon);
    Slab(Second()->Next, ObjectKind::Polygon);
    bool (*realPoll)() = SceneRebuildEscapePoll;
    // The hook is a plain function pointer, so the lambda cannot capture anything; a static can be
    // used without capture. It is assigned separately so that every run of the test sets it
    // afresh.
    static bool (*s_real)() = nullptr;
    s_real = realPoll;
    SceneRebuildEscapePoll = [] {
        Layer* floor = SceneFloorBeingBuilt();
        if (floor && strcmp(floor->Name, kSecondFloorName) == 0) {
            // The 'A' goes in ahead of the ESC, so the poll has to find the ESC behind another
            // key. The rebuild must also stop at this poll: another one on this floor would post a
            // second 'A', which the last check rejects.
            PostMessageA(nullptr, WM_KEYDOWN, 'A', 0);
            PostMessageA(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
        }
        return s_real();
    };
    Rebuild3DScene();
    // Put back before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise leave the hook in place for later tests.
    SceneRebuildEscapePoll = realPoll;
    EXPECT_EQ(0, CountRecords());
    EXPECT_EQ(nullptr, g_Scene.firstRecord);
    EXPECT_EQ(1, g_App.sceneStale);
    EXPECT_EQ(0, g_Scene.renderPaneBusy);
    // Every other key stays queued for after the rebuild.
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ((WPARAM)'A', msg.wParam);
    // Nothing is left after the one 'A', so the ESC was taken from the queue by the rebuild.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
}

TEST_F(RebuildTest, WithoutAFirstFloorTheSceneIsEmpty) {
    Slab(First(), ObjectKind::Polygon);
    // A floor is known by its name. Renamed, the slab's layer still exists but no longer counts as
    // the first floor, and nothing is built.
    strcpy(First()->Name, "Basement");
    Rebuild3DScene();
    EXPECT_EQ(0, CountRecords());
}

TEST_F(RebuildTest, AnExcavationOfTwoPointsBuildsOnlyItsFirstPart) {
    // Two points enclose no area, so the record of kind 135 that a square excavation gives is
    // absent here. The second part stays out as before.
    PlanObject* excavation = Outline(First(), ObjectKind::GeneratedMesh, {{0, 0, 0}, {10, 0, 0}}, 1, true, false);
    SideMaterials(Part(excavation, ObjectKind::Polygon, Square(4)), 1116, 1117);
    SideMaterials(Part(excavation, ObjectKind::Polygon, Square(4)), 1118, 1119);
    RefreshObject3D(excavation);
    EXPECT_EQ((std::vector<RecordSummary>{{8, 6, 1116, 255, 1}}), RecordsOf(excavation));
}

TEST_F(RebuildTest, AnOutOfDateTopographyIsAskedAboutAtEveryWholeRebuild) {
    Slab(First(), ObjectKind::Polygon);
    DesignSettings* s = OutOfDateLot(false);
    MessageBoxScript script;
    // The answers are used in order: No for the first rebuild, Cancel for the second.
    script.Answer(IDNO);
    script.Answer(IDCANCEL);
    Rebuild3DScene();
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("Update Topography?", script.Shown()[0].caption);
    EXPECT_EQ("The Topography Grid is not up to date, update before showing Ombrel?", script.Shown()[0].text);
    ASSERT_NE(nullptr, doc_.terrainGrid) << "No lays a flat grid of the current extents";
    // 144 / 72 = 2 patches along this side.
    EXPECT_EQ(2, s->TerrainGridSize[1]);
    EXPECT_EQ(1, CountRecords());
    Rebuild3DScene();
    EXPECT_EQ(2u, script.Shown().size()) << "the grid stays marked out of date";
    EXPECT_EQ(1, CountRecords()) << "Cancel is no abort";
    FreeRecord(doc_.terrainGrid);
    // The test frees the grid itself, so the pointer is cleared to keep anything later from using
    // or freeing it again.
    doc_.terrainGrid = nullptr;
}

// An ESC while the view's rebuild builds the out-of-date terrain cancels the rebuild, not the
// terrain: the build polls no ESC for the view, so the grid keeps its heights and the scene's
// own poll takes the key.
TEST_F(RebuildTest, AnEscapeDuringTheTerrainBuiltForTheViewCancelsTheViewAndKeepsTheTerrain) {
    // With automatic generation on, the rebuild builds the terrain without asking, so no message
    // box is scripted here.
    DesignSettings* s = OutOfDateLot(true);
    // Two contours of different elevations across the lot: the build's ray pass, which polls.
    for (const auto& contour : {std::make_pair(-1000.0f, 0.0f), std::make_pair(1000.0f, 50.0f)}) {
        // The lot begins at x 0, between the contours at -1000 and 1000, whose elevations are 0
        // and 50. Its heights therefore come out above 0, which the check on the first grid value
        // relies on.
        PlanObject* line = Outline(First(), ObjectKind::Topography,
                                   {{contour.first, 0, -30000}, {contour.first, 0, 30000}}, 1, false, false);
        line->Elevation = contour.second;
        line->PlanBits = 128;
    }
    Slab(First(), ObjectKind::Polygon);
    g_App.escapeAbort = 0;
    // Queued before the rebuild starts, so the key is already waiting while the terrain is built.
    // That build has to leave it there for the scene's poll.
    PostMessageA(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
    Rebuild3DScene();
    EXPECT_EQ(0, g_TerrainBuild.escapeSuspended) << "given back after the rebuild";
    EXPECT_EQ(0, g_App.escapeAbort);
    // Cleared although the view was cancelled, which shows that the terrain build ran to its end.
    EXPECT_EQ(0, s->TopographyChanged);
    ASSERT_NE(nullptr, doc_.terrainGrid);
    EXPECT_GT(doc_.terrainGrid[0], 0.0f) << "the heights were kept";
    EXPECT_EQ(0, CountRecords()) << "the ESC cancelled the view's rebuild";
    EXPECT_EQ(1, g_App.sceneStale);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    FreeRecord(doc_.terrainGrid);
    doc_.terrainGrid = nullptr;
}

} // namespace
