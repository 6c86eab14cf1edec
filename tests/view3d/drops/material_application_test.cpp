// Materials, colours and trims dropped on the 3D view, and the eye dropper: the spreading by the
// owner's kind on pick records made by hand, then drops and picks on the real 3D window.
#include <gtest/gtest.h>

#include "../frame_fixture.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/meshes.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "plan/tools/tool_modifiers.h"
#include "core/app/library_bar_state.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "view3d/drops/eye_dropper_3d.h"
#include "view3d/drops/material_application.h"
#include "view3d/scene/scene_rebuild.h"
#include "view3d/scene/scene_records.h"
#include "view3d/window/scene_views.h"

inline bool operator==(const RGB16& a, const RGB16& b) {
    return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}

inline std::ostream& operator<<(std::ostream& out, const RGB16& c) {
    return out << "(" << c.Red << ", " << c.Green << ", " << c.Blue << ")";
}

namespace {

constexpr RGB16 kRed = {0xFFFF, 0, 0};
constexpr RGB16 kNone = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGB16 kOld = {0x1111, 0x2222, 0x3333};

bool g_shift = false;
bool g_ctrl = false;

SHORT WINAPI ScriptedKeys(int key) {
    return (key == VK_SHIFT && g_shift) || (key == VK_CONTROL && g_ctrl) ? (SHORT)0x8000 : 0;
}

class MaterialDropTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        saved_ = SetAsyncKeyReader(ScriptedKeys);
        g_shift = g_ctrl = false;
    }
    void TearDown() override {
        for (SceneRecord* r : records_) {
            FreeSceneRecord(r);
        }
        SetAsyncKeyReader(saved_);
        FrameTest::TearDown();
    }
    // A record of `owner` showing slot A from the first point's side A, as the builders refer.
    SceneRecord* RecordOf(PlanObject* owner, PlanObject* subject, int16_t kind = 0) {
        SceneRecord* r = CreateSceneRecord();
        r->recordClass = kSceneClassOrdinary;
        r->objectKind = kind;
        r->ownerObject = owner;
        r->subjectObject = subject;
        r->sourceObject = subject;
        PathPoint* p = owner->FirstPoint;
        SetRecordMaterial(r, true, &p->Material, &p->Colour, p->TextureScales[0]);
        records_.push_back(r);
        return r;
    }
    static void Paint(PlanObject* obj, int32_t texture) {
        obj->Material = obj->Material2 = texture;
        obj->FillColour = obj->LineColour = obj->Colour2 = kOld;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Material = p->Material2 = texture;
            p->Colour = p->Colour2 = kOld;
            p->TextureScales[0][0] = p->TextureScales[0][1] = 50;
        }
    }

    AsyncKeyReader saved_ = nullptr;
    std::vector<SceneRecord*> records_;
};

const MaterialDrop kLibrary = {DropKind::kLibraryMaterial, 1700, kNone, {100, 100}, 0};
const MaterialDrop kRedColour = {DropKind::kColour, 0, kRed, {100, 100}, 0};

// A library object in a group of three, the others sharing its part group or not.
TEST_F(MaterialDropTest, LibraryObjectsSpreadByCtrlShiftAndPartGroup) {
    struct Case {
        const char* name;
        uint32_t keys;
        int32_t partGroup;
        bool ownerFill, ownerLine, sameGroupMember, otherMember;
    };
    const Case cases[] = {
        {"neither: fill colour and side A", 0, 0, true, false, false, false},
        {"neither, in a part group: the members of the group", 0, 7, true, true, true, false},
        {"Ctrl: every member", kDropCtrl, 0, true, true, true, true},
        {"Ctrl and Shift: the object alone", kDropCtrl | kDropShift, 7, true, true, false, false},
        {"Shift: only the surface", kDropShift, 7, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* group = Outline(First(), ObjectKind::Group, {});
        PlanObject* object = Member(group, ObjectKind::LibraryObject, Square(10));
        PlanObject* same = Member(group, ObjectKind::LibraryObject, Square(10));
        PlanObject* other = Member(group, ObjectKind::LibraryObject, Square(10));
        for (PlanObject* o : {object, same, other}) {
            Paint(o, 1500);
        }
        object->PartGroup = same->PartGroup = c.partGroup;
        other->PartGroup = c.partGroup + 1;
        SceneRecord* record = RecordOf(object, object, ObjectKind::LibraryObject);
        EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, record}, kRedColour, c.keys));
        // The picked surface always takes it.
        EXPECT_EQ(kRed, object->FirstPoint->Colour);
        EXPECT_EQ(0, object->FirstPoint->Material);
        EXPECT_EQ(c.ownerFill, object->FillColour == kRed);
        EXPECT_EQ(c.ownerLine, object->LineColour == kRed);
        EXPECT_EQ(c.sameGroupMember, same->FillColour == kRed);
        EXPECT_EQ(c.sameGroupMember, same->FirstPoint->Colour2 == kRed);
        EXPECT_EQ(c.otherMember, other->FillColour == kRed);
    }
}

TEST_F(MaterialDropTest, PicksWithoutARecordLockedMeshesAndPaints) {
    DesignSettings* s = doc_.settings;
    // Nothing named: nothing changes. The sky and the ground take the material.
    EXPECT_FALSE(ApplyDropToSurface({PickedSurface::kNothing, nullptr}, kLibrary, 0));
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kBackdrop, nullptr}, kLibrary, 0));
    EXPECT_EQ(1700, s->DefaultTextureId);
    EXPECT_EQ(kNone, s->SkyColor);
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kGround, nullptr}, {DropKind::kLibraryMaterial, 1250, kNone, {100, 100}, 0}, 0));
    EXPECT_EQ(1250, s->TerrainTextureId);

    // A mesh its maker locked refuses every drop, and keeps its finish.
    PlanObject* mesh = Outline(First(), ObjectKind::Group, Square(10));
    mesh->Subkind = kSubkindImportedMesh;
    mesh->IntParams[0] = 1;
    Paint(mesh, 1500);
    SceneRecord* meshRecord = RecordOf(mesh, mesh, kSceneKindImportedMesh);
    EXPECT_FALSE(ApplyDropToSurface({PickedSurface::kRecord, meshRecord}, kLibrary, 0));
    EXPECT_EQ(1500, mesh->FirstPoint->Material);

    // A paint: texture 0, its colour and the mark (-1, paint number) as the scale.
    PlanObject* region = Outline(First(), ObjectKind::FillRegion, Square(10));
    Paint(region, 1500);
    const MaterialDrop paint = {DropKind::kColour, 0, kRed, {-1, 42}, 0};
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, RecordOf(region, region)}, paint, 0));
    for (PathPoint* p = region->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(0, p->Material2);
        EXPECT_EQ(kRed, p->Colour2);
        EXPECT_EQ(-1, p->TextureScales[1][0]);
        EXPECT_EQ(42, p->TextureScales[1][1]);
    }
    // A library material with id 0 leaves the texture but writes no colour and 100 %.
    PlanObject* path = Outline(First(), ObjectKind::FillRegion, Square(10));
    Paint(path, 1500);
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, RecordOf(path, path)}, {DropKind::kLibraryMaterial, 0, kNone, {100, 100}, 0}, 0));
    EXPECT_EQ(1500, path->FirstPoint->Material);
    EXPECT_EQ(kNone, path->FirstPoint->Colour);
    EXPECT_EQ(100, path->FirstPoint->TextureScales[0][0]);
}

TEST_F(MaterialDropTest, ADeckKeepsItsPartsFinishesInItsOwnMaterials) {
    PlanObject* deck = Outline(First(), ObjectKind::Deck, Square(50));
    Paint(deck, 1500);
    PlanObject* board = Part(deck, 39, Square(5));
    board->Subkind = kSubkindRailBlock;
    // The direct write into the record's fields is undone; the tread finish is material 4.
    SceneRecord* record = RecordOf(deck, board, 39);
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, record}, kLibrary, 0));
    EXPECT_EQ(1500, deck->FirstPoint->Material);
    EXPECT_EQ(kOld, deck->FirstPoint->Colour);
    EXPECT_EQ(50, deck->FirstPoint->TextureScales[0][0]);
    EXPECT_EQ(1700, deck->Material5);
    EXPECT_EQ(100, deck->TextureScales[3][0]);
}

// Stairs, railings and decks keep the finish of their treads, stringers, risers and landings in
// their own materials 1 to 4; which one a part takes depends on the owner.
TEST_F(MaterialDropTest, StairRailingAndDeckPartsTakeTheirOwnersMaterials) {
    struct Case {
        int16_t ownerKind, partKind;
        int32_t partSubkind;
        int material;            // 0: none of the four
    };
    const Case cases[] = {
        {ObjectKind::Stairway, 39, 156, 4}, {ObjectKind::Stairway, 44, 192, 1}, {ObjectKind::Stairway, 39, 193, 3},
        {ObjectKind::Stairway, 39, 7, 0},   {ObjectKind::Stairway, 43, 0, 2},   {ObjectKind::Railing, 20, 156, 4},
        {ObjectKind::Railing, 20, 192, 1},  {ObjectKind::Railing, 20, 193, 2},  {ObjectKind::Railing, 20, 7, 1},
        {ObjectKind::Deck, 44, 156, 4},     {ObjectKind::Deck, 39, 192, 3},     {ObjectKind::Deck, 44, 193, 2},
        {ObjectKind::Deck, 43, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ownerKind << " part " << c.partKind << "/" << c.partSubkind);
        PlanObject* owner = Outline(First(), c.ownerKind, Square(50));
        Paint(owner, 1500);
        owner->Material3 = owner->Material4 = owner->Material5 = 1500;
        PlanObject* part = Part(owner, c.partKind, Square(5));
        part->Subkind = c.partSubkind;
        EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, RecordOf(owner, part, c.partKind)}, kLibrary, 0));
        const int32_t materials[4] = {owner->Material2, owner->Material3, owner->Material4, owner->Material5};
        for (int n = 1; n <= 4; n++) {
            EXPECT_EQ(n == c.material ? 1700 : 1500, materials[n - 1]) << "material " << n;
        }
    }
}

// An effect on a deck goes to the deck's material; the fields the picked record refers to get back
// their effect ids as well as their texture.
TEST_F(MaterialDropTest, ADeckGetsItsRecordsEffectIdsBack) {
    PlanObject* deck = Outline(First(), ObjectKind::Deck, Square(50));
    Paint(deck, 1500);
    PlanObject* landing = Part(deck, 43, Square(5));
    PathPoint* first = deck->FirstPoint;
    first->PartMaterials[0] = 11;
    SceneRecord* record = RecordOf(deck, landing, 43);
    record->effectRefsA[0] = &first->PartMaterials[0];
    record->effectRefsA[1] = &first->PartMaterials[2];
    const MaterialDrop effect = {DropKind::kCustomMaterial, 13, kNone, {100, 100}, 1};
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, record}, effect, 0));
    // The landing's effect spreads to side A of every point, the record's own field included, and
    // to material 1; a mirror effect makes the deck reflective.
    EXPECT_EQ(13, deck->SurfaceMaterials[0]);
    EXPECT_EQ(13, first->Next->PartMaterials[0]);
    EXPECT_FLOAT_EQ(100.0f, deck->Reflectivity);
    EXPECT_EQ(1500, first->Material);

    // A stair part's drop is undone on the record's fields, the effects with it.
    PlanObject* tread = Part(deck, 44, Square(5));
    tread->Subkind = kSubkindRailBlock;
    first->PartMaterials[0] = 11;
    SceneRecord* treadRecord = RecordOf(deck, tread, 44);
    treadRecord->effectRefsA[0] = &first->PartMaterials[0];
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, treadRecord}, effect, 0));
    EXPECT_EQ(11, first->PartMaterials[0]);
    EXPECT_EQ(13, deck->SurfaceMaterials[6]);
}

// A freehand roof outside any room: its top takes material 1, its underside material 3 and its
// other faces material 2; which side a face shows comes from the roof's facing and the face's
// normal.
TEST_F(MaterialDropTest, FreehandRoofFacesTakeTheirMaterialByFacing) {
    struct Case {
        const char* name;
        int16_t recordClass;
        int16_t facing;
        float normalHeight;      // 0: the record has no face
        int material;            // 0: none
    };
    const Case cases[] = {
        {"top, facing up", kSceneClassOrdinary, 1, 0.7f, 1},
        {"underside, facing up", kSceneClassOrdinary, 1, -0.7f, 3},
        {"underside, facing down", kSceneClassOrdinary, -1, 0.7f, 3},
        {"top, facing down", kSceneClassOrdinary, -1, -0.7f, 1},
        {"no face", kSceneClassOrdinary, 1, 0.0f, 0},
        {"an edge", kSceneClassSecondMaterial, 1, 0.7f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanObject* roof = Outline(First(), ObjectKind::FreehandRoof, Square(100));
        Paint(roof, 1500);
        roof->Material3 = roof->Material4 = 1500;
        roof->SubOption = c.facing;
        SceneRecord* record = RecordOf(roof, roof);
        record->recordClass = c.recordClass;
        if (c.normalHeight != 0.0f) {
            record->firstFace = AllocRecordOf<SceneFace>("SceneFace");
            record->firstFace->normal[1] = c.normalHeight;
        }
        EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, record}, kLibrary, 0));
        const int32_t materials[3] = {roof->Material2, roof->Material3, roof->Material4};
        for (int n = 1; n <= 3; n++) {
            EXPECT_EQ(n == c.material ? 1700 : 1500, materials[n - 1]) << "material " << n;
        }
    }
}

// A material dropped on a built freehand roof shows on the face it was dropped on and nowhere
// else once the roof is rebuilt: the roofing on the upper side, the underside below, the edges.
TEST_F(MaterialDropTest, AMaterialDroppedOnAFreehandRoofShowsOnTheFaceItWasDroppedOn) {
    enum Face { kTop, kUnderside, kEdge };
    // The face a record of the roof's plane is: of its two caps the upper one (heights grow
    // downward) is the top; the other records are edges.
    auto faceOf = [](const SceneRecord* r, float otherCapHeight) {
        if (r->recordClass != kSceneClassOrdinary) {
            return kEdge;
        }
        return r->firstFace->vertices[0].height < otherCapHeight ? kTop : kUnderside;
    };
    auto shownOn = [&](Face face) {
        std::vector<const SceneRecord*> caps;
        for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
            if (r->recordClass == kSceneClassOrdinary) {
                caps.push_back(r);
            }
        }
        std::vector<SceneRecord*> found;
        for (SceneRecord* r = g_Scene.firstRecord; caps.size() == 2 && r; r = r->next) {
            const SceneRecord* other = r == caps[0] ? caps[1] : caps[0];
            if (faceOf(r, other->firstFace->vertices[0].height) == face) {
                found.push_back(r);
            }
        }
        return found;
    };
    for (Face dropped : {kTop, kUnderside, kEdge}) {
        SCOPED_TRACE(dropped);
        PlanObject* roof =
            Outline(First(), ObjectKind::FreehandRoof, {{0, 0, 0}, {120, 0, 0}, {120, 0, 80}, {0, 0, 80}});
        roof->LineWidth = 6;
        roof->Material2 = 1286;
        roof->Material3 = 1400;
        roof->Material4 = 1300;
        UpdateObjectBoundsAll(roof);
        RegenerateRoofAttachments(roof);
        RebuildObject3D(roof);
        const std::vector<SceneRecord*> picked = shownOn(dropped);
        ASSERT_FALSE(picked.empty());
        EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, picked[0]}, kLibrary, 0));
        RefreshObject3D(roof);
        const int32_t before[3] = {1286, 1300, 1400};
        for (Face face : {kTop, kUnderside, kEdge}) {
            const std::vector<SceneRecord*> records = shownOn(face);
            ASSERT_FALSE(records.empty()) << face;
            for (const SceneRecord* r : records) {
                const int32_t shown = face == kEdge ? r->textureB : r->textureA;
                EXPECT_EQ(face == dropped ? 1700 : before[face], shown) << "face " << face;
            }
        }
        DropObjectSceneRecords(roof);
    }
}

// Custom ceilings spread by their shape: the part's number picks the ceiling's material, Ctrl
// gives every member of the ceiling all four.
TEST_F(MaterialDropTest, CustomCeilingPartsTakeTheMaterialTheirShapeNames) {
    struct Case {
        int32_t shape;
        int32_t partNumber;
        int16_t recordClass;
        uint32_t keys;
        int material;            // 0: none; 5: all four
        bool partSides;
    };
    const Case cases[] = {
        {3, 0, kSceneClassOrdinary, 0, 1, true},       {3, 0, kSceneClassSecondMaterial, 0, 2, true},
        {180, 2, kSceneClassOrdinary, 0, 2, true},     {188, 4, kSceneClassOrdinary, 0, 0, true},
        {181, 3, kSceneClassOrdinary, 0, 1, true},     {186, 4, kSceneClassOrdinary, 0, 4, false},
        {187, 5, kSceneClassOrdinary, 0, 0, false},    {186, 1, kSceneClassOrdinary, kDropCtrl, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " part " << c.partNumber << " keys " << c.keys);
        PlanObject* ceiling = Outline(First(), ObjectKind::CustomCeiling, Square(100));
        ceiling->Subkind = c.shape;
        Paint(ceiling, 1500);
        ceiling->Material3 = ceiling->Material4 = ceiling->Material5 = 1500;
        PlanObject* part = Part(ceiling, ObjectKind::Polygon, Square(10));
        Paint(part, 1500);
        part->IntParams[0] = c.partNumber;
        SceneRecord* record = RecordOf(ceiling, part);
        record->recordClass = c.recordClass;
        EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, record}, kLibrary, c.keys));
        const int32_t materials[4] = {ceiling->Material2, ceiling->Material3, ceiling->Material4, ceiling->Material5};
        for (int n = 1; n <= 4; n++) {
            EXPECT_EQ(n == c.material || c.material == 5 ? 1700 : 1500, materials[n - 1]) << "material " << n;
        }
        // With Ctrl the ceiling is rebuilt and the part picked is gone with its old parts.
        if (!(c.keys & kDropCtrl)) {
            EXPECT_EQ(c.partSides, part->FirstPoint->Next->Material2 == 1700);
        }
    }
}

// Symbols built of parts paint the parts of the picked part's group; Shift the surface alone.
TEST_F(MaterialDropTest, PartBuiltSymbolsPaintThePickedPartsGroup) {
    for (uint32_t keys : {0u, (uint32_t)kDropShift}) {
        SCOPED_TRACE(keys);
        PlanObject* symbol = Outline(First(), 88, Square(20));
        PlanObject* picked = Part(symbol, ObjectKind::Polygon, Square(5));
        PlanObject* sameGroup = Part(symbol, ObjectKind::Polygon, Square(5));
        PlanObject* otherGroup = Part(symbol, ObjectKind::Polygon, Square(5));
        for (PlanObject* p : {picked, sameGroup, otherGroup}) {
            Paint(p, 1500);
        }
        picked->PartGroup = sameGroup->PartGroup = 3;
        otherGroup->PartGroup = 4;
        SceneRecord* record = RecordOf(symbol, picked);
        EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, record}, kRedColour, keys));
        EXPECT_EQ(keys == 0, sameGroup->FillColour == kRed);
        EXPECT_EQ(keys == 0, sameGroup->FirstPoint->Colour2 == kRed);
        EXPECT_FALSE(otherGroup->FillColour == kRed);
    }
}

// A skylight on a roof: pictures on its glass take their own size (but a colour never reads
// sizes); its frame takes the drop in its body and in the bars and panels of its placed parts.
TEST_F(MaterialDropTest, SkylightFramesTakeTheDropInTheirBodyAndBars) {
    PlanObject* roof = Outline(First(), ObjectKind::Roof, Square(200));
    Paint(roof, 1500);
    PlanObject* skylight = Member(roof, ObjectKind::Skylight, Square(20));
    RoofOpeningRecord* opening = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    opening->OpeningKind = ObjectKind::Skylight;
    skylight->KindData = opening;
    PlanObject* bars = Outline(nullptr, 19, Square(18));
    PlanObject* outline = Outline(nullptr, 61, Square(20));
    bars->Next = outline;
    opening->PartLists[0] = bars;
    Paint(bars, 1500);
    Paint(outline, 1500);

    // The frame (record kind 3): body and bars, not the outline.
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, RecordOf(roof, skylight, 3)}, kLibrary, 0));
    EXPECT_EQ(1700, skylight->Material);
    EXPECT_EQ(1700, bars->FirstPoint->Next->Material2);
    EXPECT_EQ(1500, outline->FirstPoint->Material);
    // An effect B goes to the bars' displacement ids only.
    const MaterialDrop effectB = {DropKind::kCustomMaterial, 250, kNone, {100, 100}, 2};
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, RecordOf(roof, skylight, 3)}, effectB, 0));
    EXPECT_EQ(250, bars->FirstPoint->PartMaterials[2]);
    EXPECT_EQ(250, bars->FirstPoint->PartMaterials[3]);
    EXPECT_EQ(0, bars->FirstPoint->PartMaterials[0]);
    EXPECT_EQ(1700, bars->FirstPoint->Material);

    // The glass (record kind 1) and a paint: only the surface itself, its paint mark kept.
    SceneRecord* glass = RecordOf(roof, skylight, 1);
    const MaterialDrop paint = {DropKind::kColour, 0, kRed, {-1, 9}, 0};
    EXPECT_TRUE(ApplyDropToSurface({PickedSurface::kRecord, glass}, paint, 0));
    EXPECT_EQ(-1, roof->FirstPoint->TextureScales[0][0]);
    EXPECT_EQ(9, roof->FirstPoint->TextureScales[0][1]);
    EXPECT_EQ(1700, skylight->Material);
}

// A cabinet's definition holds one material per part code; a drop on one part writes it and every
// part built from it, box and doors together in the box-and-doors style.
TEST_F(MaterialDropTest, CabinetPartsWriteTheirDefinitionMaterial) {
    PlanObject* cabinet = Outline(First(), ObjectKind::Group, Square(30));
    cabinet->Subkind = kSubkindCabinetGroup;
    CabinetRecord* definition = AllocRecordOf<CabinetRecord>("CabinetRecord");
    definition->subStyle = 4019;
    cabinet->OwnedRecord = definition;
    auto part = [&](int32_t code) {
        PlanObject* p = Member(cabinet, ObjectKind::Cabinet, Square(10));
        p->Subkind = code;
        Paint(p, 1500);
        p->Material3 = 1500;
        return p;
    };
    PlanObject* box = part(4020);
    PlanObject* doors = part(4021);
    PlanObject* top = part(4023);
    PlanObject* edge = part(4029);
    PlanObject* drawers = part(4022);
    const int16_t scale[2] = {80, 90};
    ApplyCabinetPartMaterial(2001, scale, &kRed, box, false, false, false);
    EXPECT_EQ(2001, definition->boxMaterial.textureId);
    EXPECT_EQ(2001, definition->doorMaterial.textureId);
    EXPECT_EQ(90, definition->boxMaterial.scaleY);
    EXPECT_EQ(0xFFFF, definition->boxMaterial.red);
    for (PlanObject* p : {box, doors}) {
        EXPECT_EQ(2001, p->Material3);
        EXPECT_EQ(2001, p->FirstPoint->Material2);
    }
    EXPECT_EQ(1500, drawers->Material3);
    EXPECT_EQ(0, definition->drawerMaterial.textureId);

    // The countertop and its edge share definition material 4; an effect A there goes to the pair
    // of surface ids of that material, and the cabinet reflects.
    ApplyCabinetPartMaterial(12, scale, &kRed, edge, true, true, false);
    EXPECT_EQ(12, definition->partSurfaces[4].primary);
    EXPECT_EQ(0, definition->countertopMaterial.textureId);
    EXPECT_EQ(12, top->SurfaceMaterials[2]);
    EXPECT_EQ(12, edge->FirstPoint->PartMaterials[1]);
    EXPECT_FLOAT_EQ(90.0f, cabinet->Reflectivity);

    // A part of a cabinet without its definition is left alone.
    cabinet->OwnedRecord = nullptr;
    ApplyCabinetPartMaterial(2500, scale, &kRed, drawers, false, false, false);
    EXPECT_EQ(1500, drawers->Material3);
    FreeRecord(definition);
}

TEST_F(MaterialDropTest, TrimCodesReplaceTheWholeWordAndSetCasingWidths) {
    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, 0, 0}, {100, 0, 0}}, 1, false, false);
    WallTrim* trims = AllocRecordOf<WallTrim>("WallTrim");
    SceneRecord* side = RecordOf(wall, wall);
    side->trimRef = trims;
    struct Case {
        int32_t code;
        int32_t base, top;
    };
    // A further band is on the side; each code replaces its word; x04 clears it.
    trims->profileFlag1 = 6144;
    trims->profile1 = Outline(nullptr, ObjectKind::Polygon, Square(2));
    const Case cases[] = {{101, 19, 0}, {202, 516, 0}, {303, 34816, 0}, {204, 0, 0}, {402, 0, 35}, {404, 0, 0}, {999, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(ApplyTrimCodeToSurface({PickedSurface::kRecord, side}, c.code));
        EXPECT_EQ(c.base, trims->profileFlag1);
        EXPECT_EQ(c.top, trims->profileFlag2);
        EXPECT_EQ(nullptr, trims->profile1);
    }
    // Trims never go to the sky or the ground.
    EXPECT_FALSE(ApplyTrimCodeToSurface({PickedSurface::kBackdrop, nullptr}, 101));
    EXPECT_FALSE(ApplyTrimCodeToSurface({PickedSurface::kGround, nullptr}, 101));

    // A door picked through its own record of kind 2: casing 6 and side B's own moulding gone;
    // through its wall only the moulding goes.
    PlanObject* door = Member(wall, ObjectKind::Door, {{20, 0, 0}, {50, 0, 0}});
    OpeningRecord* opening = AllocRecordOf<OpeningRecord>("OpeningRecord");
    opening->trimWidth = 3.0f;
    door->KindData = opening;
    auto giveMouldings = [&] {
        opening->sideAOwnMoulding = opening->sideBOwnMoulding = 1;
        if (!opening->sideAMoulding) {
            opening->sideAMoulding = Outline(nullptr, ObjectKind::Polygon, Square(2));
        }
        if (!opening->sideBMoulding) {
            opening->sideBMoulding = Outline(nullptr, ObjectKind::Polygon, Square(2));
        }
    };
    giveMouldings();
    SceneRecord* own = RecordOf(door, door, 2);
    EXPECT_TRUE(ApplyTrimCodeToSurface({PickedSurface::kRecord, own}, 402));
    EXPECT_FLOAT_EQ(6.0f, opening->trimWidth);
    EXPECT_EQ(0, opening->sideBOwnMoulding);
    EXPECT_EQ(nullptr, opening->sideBMoulding);
    EXPECT_EQ(1, opening->sideAOwnMoulding);
    giveMouldings();
    SceneRecord* throughWall = RecordOf(wall, door, 1);
    EXPECT_TRUE(ApplyTrimCodeToSurface({PickedSurface::kRecord, throughWall}, 100));
    EXPECT_FLOAT_EQ(6.0f, opening->trimWidth);
    EXPECT_EQ(0, opening->sideAOwnMoulding);
    EXPECT_EQ(nullptr, opening->sideAMoulding);
    EXPECT_EQ(1, opening->sideBOwnMoulding);

    // A custom profile goes onto a wall side (with or without trim settings) or an opening seen
    // through its wall; never onto the ground, an opening's own record or a negative index.
    struct ProfileCase {
        SurfacePick pick;
        int32_t index;
        bool taken;
    };
    SceneRecord* bare = RecordOf(wall, wall);
    const ProfileCase profiles[] = {
        {{PickedSurface::kRecord, side}, 0, true},       {{PickedSurface::kRecord, bare}, 3, true},
        {{PickedSurface::kRecord, throughWall}, 1, true}, {{PickedSurface::kRecord, own}, 1, false},
        {{PickedSurface::kGround, nullptr}, 1, false},   {{PickedSurface::kRecord, side}, -1, false},
    };
    for (const ProfileCase& c : profiles) {
        EXPECT_EQ(c.taken, ApplyTrimProfileToSurface(c.pick, c.index));
    }
    FreeRecord(trims);
}

TEST_F(MaterialDropTest, TheEyeDropperReadsTheSurfaceOrAnOpeningsBody) {
    PlanObject* wall = Outline(First(), ObjectKind::Wall, {{0, 0, 0}, {100, 0, 0}}, 1, false, false);
    Paint(wall, 1500);
    PlanObject* door = Member(wall, ObjectKind::Door, {{20, 0, 0}, {50, 0, 0}});
    door->Material = 1900;
    door->LineColour = kRed;
    door->TextureScales[4][0] = door->TextureScales[4][1] = 80;
    int32_t texture = -5;
    RGB16 colour = {1, 2, 3};
    int16_t scale[2] = {0, 0};
    // A wall face whose record refers to no colour leaves the colour as the caller set it.
    SceneRecord* face = RecordOf(wall, wall);
    face->colourRefA = nullptr;
    EXPECT_TRUE(ReadPickedMaterial({PickedSurface::kRecord, face}, &texture, &colour, scale));
    EXPECT_EQ(1500, texture);
    EXPECT_EQ((RGB16{1, 2, 3}), colour);
    EXPECT_EQ(50, scale[0]);
    // A door's frame (record kind 3): its body.
    EXPECT_TRUE(ReadPickedMaterial({PickedSurface::kRecord, RecordOf(wall, door, 3)}, &texture, &colour, scale));
    EXPECT_EQ(1900, texture);
    EXPECT_EQ(kRed, colour);
    EXPECT_EQ(80, scale[0]);
    // A plant's surface: the eye dropper remembers the plant.
    EXPECT_EQ(nullptr, TakeEyeDropperPlant());
    PlanObject* plant = Outline(First(), ObjectKind::Plant, Square(10));
    EXPECT_TRUE(ReadPickedMaterial({PickedSurface::kRecord, RecordOf(plant, plant)}, &texture, &colour, scale));
    EXPECT_EQ(plant, TakeEyeDropperPlant());
    EXPECT_EQ(nullptr, TakeEyeDropperPlant());
    // Nothing named: false; the sky: the backdrop.
    EXPECT_FALSE(ReadPickedMaterial({PickedSurface::kNothing, nullptr}, &texture, &colour, scale));
    doc_.settings->DefaultTextureId = 1003;
    EXPECT_TRUE(ReadPickedMaterial({PickedSurface::kBackdrop, nullptr}, &texture, &colour, scale));
    EXPECT_EQ(1003, texture);
}

// On the real 3D window: a drop on a slab, on the sky, and the eye dropper reading them back.
TEST_F(MaterialDropTest, DropsAndTheEyeDropperOnTheRealView) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    SaveShown("drop_slab_before.bmp");
    // The slab's top shows its second material (Material2).
    EXPECT_TRUE(ApplyMaterialAt3D(kWidth / 2, kHeight / 2, 2213));
    EXPECT_EQ(2213, slab->Material2);
    int32_t texture = 0;
    RGB16 colour = {};
    int16_t scale[2] = {};
    EXPECT_TRUE(PickColorAt3D(kWidth / 2, kHeight / 2, &texture, &colour, scale));
    EXPECT_EQ(2213, texture);
    EXPECT_EQ(kNone, colour);

    // A colour dropped on the slab; the sky takes a library material.
    EXPECT_TRUE(ApplyColorAt3D(kWidth / 2, kHeight / 2, RGB(255, 0, 0), false, 0));
    EXPECT_EQ(0, slab->Material2);
    EXPECT_EQ(kRed, slab->Colour2);
    EXPECT_TRUE(ApplyMaterialAt3D(kWidth / 2, 2, 1003));
    EXPECT_EQ(1003, doc_.settings->DefaultTextureId);
    EXPECT_TRUE(PickColorAt3D(kWidth / 2, 2, &texture, &colour, scale));
    EXPECT_EQ(1003, texture);

    // Shift: the window's pixel, texture 0 and 100 %.
    RenderNow();
    SaveShown("drop_slab_after.bmp");
    g_shift = true;
    EXPECT_TRUE(PickColorAt3D(kWidth / 2, kHeight / 2, &texture, &colour, scale));
    const RGBPixel shown = WindowPixel(kWidth / 2, kHeight / 2);
    EXPECT_EQ(0, texture);
    EXPECT_EQ(shown.r * 257, colour.Red);
    EXPECT_EQ(shown.b * 257, colour.Blue);
    EXPECT_EQ(100, scale[0]);
}

// Custom materials and 3D effects dropped on the real view: a custom picture becomes a custom
// texture of the design; an effect id picks effect A or B and never writes a texture; ids outside
// the two ranges are refused.
TEST_F(MaterialDropTest, CustomMaterialsAndEffectsOnTheRealView) {
    PlanObject* slab = TexturedSlab(-150, -150, 300, 1700);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    const int x = kWidth / 2, y = kHeight / 2;
    const CustomLibraryItem refused[] = {{nullptr, nullptr, 0, kEffectsLibraryCategory},
                                         {nullptr, nullptr, 401, kEffectsLibraryCategory},
                                         {nullptr, nullptr, 5, 0}};
    for (const CustomLibraryItem& item : refused) {
        EXPECT_FALSE(ApplyCustomMaterialAt3D(x, y, item));
    }
    EXPECT_EQ(1700, slab->Material2);

    // A mirror effect (A) on the slab's top makes the slab reflective; its texture stays.
    EXPECT_TRUE(ApplyCustomMaterialAt3D(x, y, {nullptr, nullptr, 13, kEffectsLibraryCategory}));
    EXPECT_EQ(1700, slab->Material2);
    EXPECT_FLOAT_EQ(100.0f, slab->Reflectivity);
    EXPECT_TRUE(ApplyCustomMaterialAt3D(x, y, {nullptr, nullptr, 250, kEffectsLibraryCategory}));
    EXPECT_EQ(1700, slab->Material2);

    // A custom picture: its own texture id from the design's table, no colour, 100 %.
    EXPECT_TRUE(ApplyCustomMaterialAt3D(x, y, {"MYSTONE.BMP", nullptr, 7, 0}));
    EXPECT_GE(slab->Material2, 20000);
    EXPECT_EQ(kNone, slab->Colour2);
    EXPECT_EQ(100, slab->TextureScales[0][0]);
    FreeTextureNames();
}

// The eye dropper clicked on the real view: a texture opens its library page, a colour found in no
// library is offered for the first gray tone, and the wireframe style is refused.
TEST_F(MaterialDropTest, TheEyeDropperShowsTheSurfaceInItsLibraryOrOffersItsColour) {
    TexturedSlab(-150, -150, 300, 1460);
    LookAtOrigin(500, 45);
    Rebuild3DScene();
    RenderNow();
    RunEyeDropper3D(kWidth / 2, kHeight / 2);
    EXPECT_EQ(2050, g_App.libraryBar.textureGroupFirst) << "an older id is shown on the page that replaced it";
    EXPECT_EQ(11, g_App.libraryBar.rememberedEntry[kBarModeLibraryMaterials]);

    ASSERT_TRUE(ApplyColorAt3D(kWidth / 2, kHeight / 2, RGB(13, 117, 201), false, 0));
    RenderNow();
    {
        DialogScript dialogs;
        dialogs.Fill({}, {}, 1);
        RunEyeDropper3D(kWidth / 2, kHeight / 2);
        ASSERT_EQ(1u, dialogs.Opened().size());
        EXPECT_EQ("Color not found!", dialogs.Opened()[0]);
    }
    EXPECT_EQ((uint32_t)RGB(13, 117, 201), doc_.settings->CustomColors[60]);
    EXPECT_EQ(60, g_App.libraryBar.colourGroupFirst);

    doc_.settings->RenderStyle = 1;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    RunEyeDropper3D(kWidth / 2, kHeight / 2);
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("Wireframe"));
}

} // namespace
