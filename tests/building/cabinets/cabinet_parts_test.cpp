// Cabinets built of their parts: which parts each base style gets and in what child order, where
// the regeneration puts them (knee openings, outdoor toe kicks, backsplash sides, framed doors,
// stacked doors, an island's back face), the outline reset to the record's size, appliance
// symbols, a re-read keeping the materials, a second regeneration and a second save changing
// nothing.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "building/cabinets/cabinet_front_fitting.h"
#include "building/cabinets/cabinet_hardware.h"
#include "building/cabinets/cabinet_part_builders.h"
#include "building/cabinets/cabinet_part_rebuild.h"
#include "building/cabinets/cabinet_parts.h"
#include "core/base/memory.h"
#include "core/ids/cabinet_codes.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/records/cabinet_record.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/design_files.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

std::string InstalledLibrary() {
    char common[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common);
    return std::string(common) + "\\Quarn Software\\Domivo 15.0";
}

// A 30-inch base cabinet 35 high and 24 deep with a toe kick of 4, rails and stiles of 1, two
// doors below two drawers, two top doors, a back backsplash and slab fronts.
CabinetRecord BaseRecord(int16_t baseStyle, int16_t subStyle = 0) {
    CabinetRecord r = {};
    r.baseStyle = baseStyle;
    r.subStyle = subStyle;
    r.cabLength = 30.0f;
    r.cabHeight = 35.0f;
    r.cabDepth = 24.0f;
    r.toeKickHeight = 4.0f;
    r.toeKickDepth = 2.0f;
    r.styleHeight = r.styleWidth = 1.0f;
    r.ctHeight = 1.0f;
    r.topCabElev = 18.0f;
    r.topCabHeight = 30.0f;
    r.topCabDepth = 12.0f;
    r.backSplashSides = 1;
    r.backSplashHeight = 4.0f;
    r.backSplashThick = 1.0f;
    r.numOfDoors = 2;
    r.numOfDrawers = 2;
    r.numOfTopDoors = 2;
    r.baseDoorHeight = 22.0f;
    r.baseDoorWidth = 13.5f;
    r.drawerWidth = 13.5f;
    r.drawerHeight = 5.85f;
    r.drawerElev = 28.05f;
    r.topDoorWidth = 13.5f;
    r.topDoorHeight = 27.9f;
    r.numOfShelves = 2;
    r.shelfWidth = 4.0f;
    r.openingWidth = 10.0f;
    r.doorKind = kSlabDoorKind;
    r.layoutFlags = 0x2;
    return r;
}

std::string Codes(const PlanObject* cabinet) {
    std::string out;
    for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        out += (out.empty() ? "" : " ") + std::to_string(part->Subkind);
    }
    return out;
}

std::vector<PlanObject*> PartsOf(const PlanObject* cabinet, int32_t code) {
    std::vector<PlanObject*> parts;
    for (PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        if (part->Subkind == code) {
            parts.push_back(part);
        }
    }
    return parts;
}

// A part's plan box: least and greatest x and y of its outline.
struct Box {
    float left = 1e9f, right = -1e9f, back = 1e9f, front = -1e9f;
    float Width() const { return right - left; }
    float Depth() const { return front - back; }
};
Box BoxOf(const PlanObject* obj) {
    Box b;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        b.left = std::fmin(b.left, p->X), b.right = std::fmax(b.right, p->X);
        b.back = std::fmin(b.back, p->Y), b.front = std::fmax(b.front, p->Y);
    }
    return b;
}

// Everything a regeneration writes, part by part: the outline, then each part's code, elevation,
// height and points.
std::vector<float> Geometry(const PlanObject* cabinet) {
    std::vector<float> values;
    for (const PathPoint* p = cabinet->FirstPoint; p; p = p->Next) {
        values.insert(values.end(), {p->X, p->Y});
    }
    for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        values.insert(values.end(), {(float)part->Subkind, part->Elevation, part->Params[2]});
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            values.insert(values.end(), {p->X, p->Height, p->Y});
        }
    }
    return values;
}

// Empty when two geometries agree to a hundredth of a plan unit, every value finite; else where
// they first differ.
std::string GeometryDifference(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) {
        return "different part counts";
    }
    for (size_t i = 0; i < a.size(); i++) {
        if (!std::isfinite(a[i]) || !(std::fabs(a[i] - b[i]) <= 0.01f)) {
            return "value " + std::to_string(i) + ": " + std::to_string(a[i]) + " then " +
                   std::to_string(b[i]);
        }
    }
    return "";
}

class CabinetPartsTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        library_ = MakeTempFolder("cabparts"); // no catalog: every style takes its defaults
        g_App.sharedDataFolder = &library_[0];
        doc_.settings->UnitSystem = kUnitSystemImperial;
    }
    void TearDown() override {
        for (PlanObject* obj : objects_) {
            FreePlanObject(obj);
        }
        RemoveFolderTree(library_);
        DesignFileTest::TearDown();
    }

    float P(float inches) const { return PlanUnitsToDisplay(inches, doc_.settings, false); }

    // A free-standing cabinet, not in any layer, with an outline `length` by `depth` inches about
    // (cx, cz) whose front edge (points 1 to 2) is turned by `angle`; with the record when given.
    PlanObject* Cabinet(const CabinetRecord* record, float length = 48.0f, float depth = 30.0f,
                        float cx = 0.0f, float cz = 0.0f, float angle = 0.0f) {
        PlanObject* cabinet = CreatePlanObject(ObjectKind::IslandCabinet, 1, 1, nullptr, nullptr, 1.0f, 6, 0,
                                               nullptr, nullptr, nullptr, nullptr, doc_.activeLayer, nullptr);
        cabinet->Subkind = kSubkindCabinetGroup;
        cabinet->PlanBits = 2;
        const float e = P(length / 2.0f), f = P(depth / 2.0f);
        const float corners[4][2] = {{-e, f}, {e, f}, {e, -f}, {-e, -f}};
        for (const auto& c : corners) {
            const float turned[2] = {c[0] * std::cos(angle) + c[1] * std::sin(angle),
                                     -c[0] * std::sin(angle) + c[1] * std::cos(angle)};
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, cx + turned[0], 0.0f, cz + turned[1], nullptr,
                                            nullptr, cabinet),
                            cabinet);
        }
        if (record) {
            auto* own = AllocRecordOf<CabinetRecord>("CabinetRecord");
            *own = *record;
            cabinet->OwnedRecord = own;
        }
        objects_.push_back(cabinet);
        return cabinet;
    }

    // A cabinet of the record with its first parts (not yet fitted).
    PlanObject* Created(const CabinetRecord& r) {
        PlanObject* cabinet = Cabinet(&r, r.cabLength, r.cabDepth);
        CreateCabinet(cabinet, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        return cabinet;
    }

    static CabinetRecord& RecordOf(PlanObject* cabinet) {
        return *static_cast<CabinetRecord*>(cabinet->OwnedRecord);
    }

    std::string library_;
    std::vector<PlanObject*> objects_;
};

TEST_F(CabinetPartsTest, EachBaseStyleGetsItsPartsInTheReverseOrderOfTheirMaking) {
    const struct {
        int16_t baseStyle, subStyle;
        uint32_t extraFlags;
        bool outdoor;
        const char* children;
    } cases[] = {
        {4000, 0, 0, false, "4024 4022 4022 4021 4021 4025 4023 4020"},
        {4000, 0, 0x10, false, "4024 4022 4022 4022 4022 4021 4021 4021 4021 4025 4025 4023 4020 4020"},
        {4000, 0, 0, true, "4029 4024 4022 4022 4021 4021 4025 4023 4020"},
        {4000, 4017, 0, false, "4024 4025 4023 4020"}, // a dishwasher: no fronts of its own
        {4001, 0, 0, false, "4027 4027 4026"},
        {4001, 0, 0x20 | 0x40, false, "4028 4028 4028 4028 4027 4027 4026"},
        {4002, 0, 0, false, "4024 4022 4022 4027 4027 4021 4021 4025 4023 4026 4020"},
        {4003, 0, 0, false, "4024 4025 4025 4023 4020"},
        {4004, 0, 0, false, "4022 4022 4022 4022 4021 4021 4021 4021 4025 4023 4020"},
        {4004, 4018, 0, false, "4022 4022 4021 4021 4025 4023 4020"},
        {4005, 0, 0, false, "4021 4021 4020"},
        {4006, 4006, 0, false, "4027 4027 4021 4021 4025 4020"},
        {4019, 0, 0, false, "4021 4021 4025 4020"},
        {4013, 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        CabinetRecord r = BaseRecord(c.baseStyle, c.subStyle);
        r.layoutFlags |= c.extraFlags;
        PlanObject* cabinet = Cabinet(&r);
        cabinet->IntParams[0] = c.outdoor ? kOutdoorCabinetMark : 0;
        CreateCabinet(cabinet, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        EXPECT_EQ(c.children, Codes(cabinet))
            << c.baseStyle << "/" << c.subStyle << " flags " << c.extraFlags;
        EXPECT_EQ(c.outdoor ? 1 : 0, RecordOf(cabinet).outdoor);
    }
}

TEST_F(CabinetPartsTest, NewFrontsStandOnTheStilesOrSideBySideAndIslandsHaveThemOnBothFaces) {
    CabinetRecord base = BaseRecord(4000);
    for (uint32_t opening : {0u, 0x10u}) {
        base.layoutFlags = 0x2 | opening;
        const std::vector<PlanObject*> doors = PartsOf(Created(base), CabinetPartCode::Door);
        ASSERT_EQ(opening ? 4u : 2u, doors.size());
        for (const PlanObject* door : doors) {
            EXPECT_FLOAT_EQ(0.0f, BoxOf(door).Width()) << "waiting for the regeneration to fit it";
            EXPECT_FLOAT_EQ(P(0.5f), BoxOf(door).Depth());
        }
    }

    // An island 48 long with stiles of 2: doors 21 wide from 2, 25, 48 and 71 past its left end
    // (made in that order, so last first among the children).
    CabinetRecord island = BaseRecord(4004);
    island.cabLength = 48.0f;
    island.styleWidth = 2.0f;
    island.numOfDrawers = 0;
    const std::vector<PlanObject*> doors = PartsOf(Created(island), CabinetPartCode::Door);
    ASSERT_EQ(4u, doors.size());
    const float lefts[] = {71, 48, 25, 2};
    for (size_t i = 0; i < 4; i++) {
        EXPECT_NEAR(P(lefts[i]) - P(24.0f), BoxOf(doors[i]).left, 1e-3f) << i;
        EXPECT_NEAR(P(21.0f), BoxOf(doors[i]).Width(), 1e-3f) << i;
    }
    island.subStyle = 4018;
    EXPECT_EQ(2u, PartsOf(Created(island), CabinetPartCode::Door).size());
}

TEST_F(CabinetPartsTest, AKneeOpeningSplitsTheCarcassAndToeKickAndAnOutdoorToeKickStandsForward) {
    CabinetRecord r = BaseRecord(4000);
    r.layoutFlags |= 0x10;
    PlanObject* cabinet = Created(r);
    RegenerateCabinet(cabinet);
    const auto carcasses = PartsOf(cabinet, CabinetPartCode::Carcass);
    const auto kicks = PartsOf(cabinet, CabinetPartCode::ToeKick);
    ASSERT_EQ(2u, carcasses.size());
    ASSERT_EQ(2u, kicks.size());
    // The cabinet faces north (its outline's first edge is its back): its right end is at -x.
    for (const auto& [part, centre] : {std::pair<PlanObject*, float>{carcasses[0], -10.0f},
                                       {carcasses[1], 10.0f},
                                       {kicks[0], 10.0f},
                                       {kicks[1], -10.0f}}) {
        const Box b = BoxOf(part);
        EXPECT_NEAR(P(10.0f), b.Width(), 1e-3f);
        EXPECT_NEAR(P(centre), (b.left + b.right) / 2.0f, 1e-3f) << part->Subkind;
    }
    EXPECT_EQ(0, carcasses[0]->IntParams[0]);
    EXPECT_EQ(1, carcasses[1]->IntParams[0]);

    // Outdoors the kick stands half an inch in front of the carcass, whatever its recess.
    CabinetRecord outdoor = BaseRecord(4000);
    outdoor.toeKickDepth = 3.0f;
    PlanObject* grill = Cabinet(&outdoor);
    grill->IntParams[0] = kOutdoorCabinetMark;
    CreateCabinet(grill, 0.0f, 0.0f, 0.0f, 0, 0, 0);
    RegenerateCabinet(grill);
    const Box carcass = BoxOf(PartsOf(grill, CabinetPartCode::Carcass)[0]);
    const Box kick = BoxOf(PartsOf(grill, CabinetPartCode::ToeKick)[0]);
    EXPECT_NEAR(carcass.back - P(0.5f), kick.back, 1e-3f);
    EXPECT_NEAR(carcass.front, kick.front, 1e-3f);
}

TEST_F(CabinetPartsTest, BacksplashPartsTakeTheSidesChosenInTurn) {
    // Back and right: the right strip is made last, so it is the first child and becomes the back.
    CabinetRecord r = BaseRecord(4000);
    r.backSplashSides = 5;
    PlanObject* cabinet = Created(r);
    RegenerateCabinet(cabinet);
    auto strips = PartsOf(cabinet, CabinetPartCode::Backsplash);
    ASSERT_EQ(2u, strips.size());
    // Facing north, the back strip runs along the south edge and the right end lies at -x.
    const Box back = BoxOf(strips[0]), right = BoxOf(strips[1]);
    EXPECT_NEAR(P(30.0f), back.Width(), 1e-3f);
    EXPECT_NEAR(P(1.0f), back.Depth(), 1e-3f);
    EXPECT_NEAR(P(12.0f), back.front, 1e-3f);
    EXPECT_NEAR(P(1.0f), right.Width(), 1e-3f);
    EXPECT_NEAR(-P(15.0f), right.left, 1e-3f);
    EXPECT_NEAR(P(24.0f), right.Depth(), 1e-3f);
    for (const PlanObject* strip : strips) {
        EXPECT_NEAR(-P(36.0f), strip->FirstPoint->Height, 1e-3f) << "on the counter top";
        EXPECT_FLOAT_EQ(4.0f, strip->Params[2]);
    }

    // Right and left for three strips: the third keeps the outline it had.
    r.backSplashSides = 7;
    cabinet = Created(r);
    RecordOf(cabinet).backSplashSides = 6;
    strips = PartsOf(cabinet, CabinetPartCode::Backsplash);
    ASSERT_EQ(3u, strips.size());
    const Box before = BoxOf(strips[2]);
    RegenerateCabinet(cabinet);
    EXPECT_NEAR(-P(15.0f), BoxOf(strips[0]).left, 1e-3f) << "right";
    EXPECT_NEAR(P(15.0f), BoxOf(strips[1]).right, 1e-3f) << "left";
    EXPECT_FLOAT_EQ(before.left, BoxOf(strips[2]).left);
    EXPECT_FLOAT_EQ(before.front, BoxOf(strips[2]).front);
}

TEST_F(CabinetPartsTest, FramedDoorsGetFourPiecesEachAndKeepRoomForTheirFrame) {
    CabinetRecord r = BaseRecord(4000);
    r.doorKind = kFrameDoorKind;
    r.cabHeight = 34.5f;
    r.styleHeight = 2.0f;
    r.baseDoorHeight = 24.5f;
    PlanObject* cabinet = Created(r);
    EXPECT_EQ(8u, PartsOf(cabinet, CabinetPartCode::DoorDetail).size());
    EXPECT_EQ(8u, PartsOf(cabinet, CabinetPartCode::DrawerDetail).size()) << "four per door column";
    EXPECT_FLOAT_EQ(21.5f, RecordOf(cabinet).baseDoorHeight);
    EXPECT_FLOAT_EQ(25.5f, RecordOf(cabinet).baseWorkB);

    // Fitted: the stiles of a door column are 2 wide, the rails the column less both stiles.
    RegenerateCabinet(cabinet);
    const float column = (RecordOf(cabinet).cabLength - 3 * RecordOf(cabinet).styleWidth) / 2.0f;
    int stiles = 0, rails = 0;
    for (const PlanObject* piece : PartsOf(cabinet, CabinetPartCode::DoorDetail)) {
        const Box b = BoxOf(piece);
        EXPECT_NEAR(P(0.75f), b.Depth(), 1e-3f);
        stiles += std::fabs(b.Width() - P(2.0f)) < 1e-3f;
        rails += std::fabs(b.Width() - P(column - 4.0f)) < 1e-3f;
    }
    EXPECT_EQ(4, stiles);
    EXPECT_EQ(4, rails);

    // Slab fronts have no pieces at all.
    EXPECT_EQ("4024 4022 4022 4021 4021 4025 4023 4020", Codes(Created(BaseRecord(4000))));
}

TEST_F(CabinetPartsTest, StackedDoorsRiseByADoorAndARailEachAndAnIslandsBackDoorsAreTurned) {
    CabinetRecord r = BaseRecord(4000);
    r.numOfDoors = 3;
    r.layoutFlags |= kDoorsStacked;
    r.baseDoorHeight = 10.0f;
    r.styleHeight = 1.5f;
    r.baseDoorElev = 5.0f;
    PlanObject* cabinet = Created(r);
    auto doors = PartsOf(cabinet, CabinetPartCode::Door);
    ASSERT_EQ(3u, doors.size());
    CabinetPlacement placement = {};
    CabinetRecord& record = RecordOf(cabinet);
    for (int i = 0; i < 3; i++) {
        RegenerateCabinetDoor(doors[i], &record, placement, i);
    }
    EXPECT_NEAR(P(5.0f + 23.0f), doors[2]->Elevation, 1e-3f);
    EXPECT_NEAR(P(5.0f + 11.5f), doors[1]->Elevation, 1e-3f);
    EXPECT_FLOAT_EQ(5.0f, record.baseDoorElev) << "the rise is taken out again";

    // An island's first n doors stand on its back face, turned by half a turn.
    CabinetRecord island = BaseRecord(4004);
    island.numOfDrawers = 0;
    PlanObject* both = Created(island);
    doors = PartsOf(both, CabinetPartCode::Door);
    ASSERT_EQ(4u, doors.size());
    CabinetRecord& islandRecord = RecordOf(both);
    for (int i = 0; i < 4; i++) {
        RegenerateCabinetDoor(doors[i], &islandRecord, placement, i);
    }
    for (int i = 0; i < 4; i++) {
        const Box b = BoxOf(doors[i]);
        if (i < 2) {
            EXPECT_NEAR(-P(12.0f), b.front, 1e-3f) << i;
        } else {
            EXPECT_NEAR(P(12.0f), b.back, 1e-3f) << i;
        }
    }
    // The back doors turned about the centre swap ends: door 0 lies right of door 1.
    EXPECT_GT(BoxOf(doors[0]).left, BoxOf(doors[1]).left);
    EXPECT_LT(BoxOf(doors[2]).left, BoxOf(doors[3]).left);
}

TEST_F(CabinetPartsTest, TheOutlineTakesTheRecordsSizeKeepingTheEdgeItStandsOnAndItsDirection) {
    // A 60 by 40 outline turned by half a radian about (100, -40): its first edge, the one the
    // cabinet's back stands on, stays where it is; the outline shrinks to 30 by 24 behind it.
    const float angle = 0.5f;
    CabinetRecord r = BaseRecord(4000);
    PlanObject* cabinet = Cabinet(&r, 60.0f, 40.0f, 100.0f, -40.0f, angle);
    const PathPoint* p = cabinet->FirstPoint;
    const float midX = (p->X + p->Next->X) / 2.0f, midY = (p->Y + p->Next->Y) / 2.0f;
    CreateCabinet(cabinet, 100.0f, -40.0f, 0.0f, 0, 0, 0);
    RegenerateCabinet(cabinet);
    const PathPoint* q = p->Next;
    EXPECT_NEAR(midX, (p->X + q->X) / 2.0f, 1e-2f);
    EXPECT_NEAR(midY, (p->Y + q->Y) / 2.0f, 1e-2f);
    EXPECT_NEAR(P(30.0f), std::hypot(q->X - p->X, q->Y - p->Y), 1e-2f);
    EXPECT_NEAR(P(24.0f), std::hypot(q->Next->X - q->X, q->Next->Y - q->Y), 1e-2f);
    EXPECT_NEAR(angle, std::atan2(-(q->Y - p->Y), q->X - p->X), 1e-4f);
    // The carcass fills the outline.
    const Box outline = BoxOf(cabinet), carcass = BoxOf(PartsOf(cabinet, CabinetPartCode::Carcass)[0]);
    EXPECT_NEAR(outline.left, carcass.left, 1e-2f);
    EXPECT_NEAR(outline.right, carcass.right, 1e-2f);
    EXPECT_NEAR(outline.back, carcass.back, 1e-2f);
    EXPECT_NEAR(outline.front, carcass.front, 1e-2f);
}

TEST_F(CabinetPartsTest, AnOutlineTakesTheDepthTheRecordIsHeldToAndStaysWhenLaidAgain) {
    // An island range needs 24 inches of depth; a record of 10 (as a file may hold) is raised to it.
    CabinetRecord r = BaseRecord(4004);
    r.subStyle = 4012;
    r.cabDepth = 10.0f;
    PlanObject* cabinet = Created(r);
    RegenerateCabinet(cabinet);
    ASSERT_FLOAT_EQ(24.0f, RecordOf(cabinet).cabDepth);
    const PathPoint* q = cabinet->FirstPoint->Next;
    EXPECT_NEAR(P(24.0f), std::hypot(q->Next->X - q->X, q->Next->Y - q->Y), 1e-2f);
    const std::vector<float> first = Geometry(cabinet);
    RegenerateCabinet(cabinet);
    EXPECT_EQ("", GeometryDifference(first, Geometry(cabinet))) << "laid again where it was";
}

TEST_F(CabinetPartsTest, ReReadingAStyleKeepsThePaintedMaterialsButTakesTheCatalogsSizes) {
    CabinetRecord r = BaseRecord(4000);
    r.cabLength = 40.0f;
    r.countertopMaterial = {1234, 100, 100, 1, 2, 3};
    r.partSurfaces[4] = {77, 78};
    PlanObject* cabinet = Created(r);
    const PlanObject* top = PartsOf(cabinet, CabinetPartCode::CounterTop)[0];
    EXPECT_EQ(1234, top->Material3);
    EXPECT_EQ(3, top->Colour3.Blue);
    EXPECT_EQ(77, top->SurfaceMaterials[2]);
    EXPECT_EQ(2206, PartsOf(cabinet, CabinetPartCode::Carcass)[0]->Material3) << "the standard default";

    CreateCabinet(cabinet, 0.0f, 0.0f, 0.0f, 4011, 0, 1);
    const CabinetRecord& reread = RecordOf(cabinet);
    EXPECT_EQ(4000, reread.baseStyle);
    EXPECT_EQ(4011, reread.subStyle);
    EXPECT_FLOAT_EQ(30.0f, reread.cabLength) << "the catalog's default";
    EXPECT_EQ(1234, reread.countertopMaterial.textureId);
    EXPECT_EQ(78, reread.partSurfaces[4].secondary);
}

TEST_F(CabinetPartsTest, ASecondRegenerationOfAnyStyleChangesNothing) {
    const int32_t styles[] = {4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009,
                              4010, 4011, 4012, 4015, 4016, 4017, 4018, 4019, 4031, 4032,
                              4033, 4034, 4035, 4036, 4037, 4038, 4039, 4040};
    for (float scale : {36.0f, 96.0f}) { // the default drawing scale and a quarter inch to the foot
        doc_.settings->ScaleRatio = scale;
        for (int32_t style : styles) {
            for (bool outdoor : {false, true}) {
                PlanObject* cabinet = Cabinet(nullptr, 48.0f, 30.0f, 50.0f, 20.0f, 0.7f);
                cabinet->IntParams[0] = outdoor ? kOutdoorCabinetMark : 0;
                CreateCabinet(cabinet, 50.0f, 20.0f, 0.0f, style, 0, 0);
                ASSERT_NE(nullptr, cabinet->OwnedRecord) << style;
                // Every third style with framed fronts, built again as the cabinet window does.
                if (style % 3 == 0) {
                    RecordOf(cabinet).doorKind = kFrameDoorKind;
                    FreeCabinetDoorParts(cabinet);
                    BuildCabinetDoorsAndDrawers(cabinet, 50.0f, 20.0f, CabinetPlacement{});
                }
                RegenerateCabinet(cabinet);
                const std::vector<float> first = Geometry(cabinet);
                const CabinetRecord record = RecordOf(cabinet);
                RegenerateCabinet(cabinet);
                EXPECT_EQ("", GeometryDifference(first, Geometry(cabinet)))
                    << style << (outdoor ? " outdoor" : "") << " scale " << scale;
                // The record is fitted once for all; the symbol's angle may move by the last bit
                // of a float as the angle is read back from the outline.
                CabinetRecord again = RecordOf(cabinet);
                EXPECT_NEAR(record.planAngle, again.planAngle, 1e-5f) << style;
                again.planAngle = record.planAngle;
                EXPECT_EQ(0, memcmp(&record, &again, sizeof record)) << style;
            }
        }
    }
}

TEST_F(CabinetPartsTest, FileValuesOfNoShelvesOrNoIslandDoorsGiveNoUnboundedCoordinates) {
    CabinetRecord r = BaseRecord(4004);
    r.doorKind = kPanelDoorKind;
    PlanObject* island = Created(r);
    RecordOf(island).numOfDoors = 0;
    RegenerateCabinet(island);
    CabinetRecord top = BaseRecord(4001);
    top.layoutFlags |= 0x20;
    PlanObject* wall = Created(top);
    RecordOf(wall).numOfShelves = 0;
    RegenerateCabinet(wall);
    for (const PlanObject* cabinet : {island, wall}) {
        const std::vector<float> geometry = Geometry(cabinet);
        EXPECT_EQ("", GeometryDifference(geometry, geometry));
    }
}

TEST_F(CabinetPartsTest, AppliancesGetTheirSymbolAtCreationOrAtTheFirstRegeneration) {
    std::string installed = InstalledLibrary();
    g_App.sharedDataFolder = &installed[0];
    PlanObject* ovenRange = Created(BaseRecord(4000, 4008));
    EXPECT_NE(nullptr, ovenRange->LinkedObject) << "made with the cabinet";
    EXPECT_TRUE(PartsOf(ovenRange, CabinetPartCode::Door).empty());
    EXPECT_TRUE(PartsOf(ovenRange, CabinetPartCode::Drawer).empty());

    CabinetRecord burner = BaseRecord(4000, 4033);
    burner.numOfDoors = burner.numOfDrawers = 1;
    PlanObject* sideBurner = Created(burner);
    EXPECT_EQ(nullptr, sideBurner->LinkedObject);
    EXPECT_EQ(1u, PartsOf(sideBurner, CabinetPartCode::Door).size());
    RegenerateCabinet(sideBurner);
    ASSERT_NE(nullptr, sideBurner->LinkedObject);
    EXPECT_NE(nullptr, sideBurner->LinkedObject->FirstChild) << "the side burner's model was read";
    const PlanObject* symbol = sideBurner->LinkedObject;
    RegenerateCabinet(sideBurner);
    EXPECT_EQ(symbol, sideBurner->LinkedObject) << "placed once, then only moved";
}

TEST_F(CabinetPartsTest, PullsAndApplianceModelsLiveOnTheCabinetsFloorWhileAnotherIsActive) {
    // A base cabinet with door and drawer pulls and a range, both on the first floor, built while
    // the second floor is active (as a design read floor by floor builds them).
    std::string installed = InstalledLibrary();
    g_App.sharedDataFolder = &installed[0];
    doc_.activeLayer = second_;
    const std::string pull = installed + "\\Objects\\Hardware\\Cabinet\\Pulls\\Bar_Pull.QOB";
    const CabinetRecord r = BaseRecord(4000), rangeRecord = BaseRecord(4000, 4011);
    PlanObject* base = Cabinet(&r, r.cabLength, r.cabDepth);
    PlanObject* range = Cabinet(&rangeRecord, r.cabLength, r.cabDepth);
    for (PlanObject* cabinet : {base, range}) {
        cabinet->Layer = first_;
    }
    ASSERT_EQ(1, LoadCabinetHardware(&RecordOf(base), kDoorHardwareCode, pull.c_str(), base->PlanBits));
    ASSERT_EQ(1, LoadCabinetHardware(&RecordOf(base), kDrawerHardwareCode, pull.c_str(), base->PlanBits));
    for (PlanObject* cabinet : {base, range}) {
        CreateCabinet(cabinet, 0.0f, 0.0f, 0.0f, 0, 0, 0);
        RegenerateCabinet(cabinet);
    }

    for (int32_t code : {CabinetPartCode::Door, CabinetPartCode::Drawer}) {
        const std::vector<PlanObject*> fronts = PartsOf(base, code);
        ASSERT_EQ(2u, fronts.size()) << code;
        for (const PlanObject* front : fronts) {
            ASSERT_NE(nullptr, front->GeneratedParts) << code << ": a pull on every front";
            EXPECT_EQ(ObjectKind::LibraryObject, front->GeneratedParts->Kind);
            EXPECT_NE(nullptr, front->GeneratedParts->FirstChild) << "the pull's pieces were copied";
        }
    }
    EXPECT_EQ("", CheckObjectLinks(base, first_)) << "parts, pulls and the pulls' pieces on the first floor";
    ASSERT_NE(nullptr, range->LinkedObject);
    EXPECT_NE(nullptr, range->LinkedObject->FirstChild);
    EXPECT_EQ("", CheckObjectLinks(range->LinkedObject, first_)) << "the range's model and its pieces";
}

TEST_F(CabinetPartsTest, EveryFrontShowsOnePullInFrontOfItWhateverFaceOrTurn) {
    // A pull 2 inches square, as the library's are centred; fronts of both faces of an island and
    // of a turned cabinet carry theirs on the front itself, just outside it.
    std::string installed = InstalledLibrary();
    g_App.sharedDataFolder = &installed[0];
    const struct {
        int16_t base;
        float angle;  // radians
    } cases[] = {{4000, 0.0f}, {4000, 1.0f}, {4004, 0.0f}, {4004, 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " turned by " << c.angle);
        CabinetRecord r = BaseRecord(c.base);
        r.doorHardwarePos = (uint32_t)(3 * 16) << 16 | 10 * 16;
        r.drawerHardwarePos = (uint32_t)(3 * 16) << 16 | 2 * 16;
        PlanObject* cabinet = Cabinet(&r, r.cabLength, r.cabDepth, 0.0f, 0.0f, c.angle);
        CabinetRecord& own = RecordOf(cabinet);
        for (PlanObject** hardware : {&own.doorHardware, &own.drawerHardware}) {
            *hardware = CreatePlanObject(ObjectKind::LibraryObject, 1, 0, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                         nullptr, nullptr, nullptr, doc_.activeLayer, nullptr);
            const float e = P(1.0f);
            const float corners[4][2] = {{-e, -e}, {e, -e}, {e, e}, {-e, e}};
            for (const auto& corner : corners) {
                AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, corner[0], 0.0f, corner[1], nullptr, nullptr,
                                                *hardware),
                                *hardware);
            }
        }
        CreateCabinet(cabinet, 0.0f, 0.0f, c.angle, 0, 0, 0);
        RegenerateCabinet(cabinet);
        // An island's back fronts carry the pulls shown on its front face and the other way round:
        // each front, whichever part holds it, shows one pull.
        int pulls = 0;
        for (int32_t code : {CabinetPartCode::Door, CabinetPartCode::Drawer}) {
            std::vector<Box> onFronts;
            for (const PlanObject* front : PartsOf(cabinet, code)) {
                ASSERT_NE(nullptr, front->GeneratedParts) << code;
                EXPECT_EQ(nullptr, front->GeneratedParts->Next) << code;
                onFronts.push_back(BoxOf(front->GeneratedParts));
            }
            for (const PlanObject* front : PartsOf(cabinet, code)) {
                const Box slab = BoxOf(front);
                const float reach = P(3.0f);
                const float sx = (slab.left + slab.right) / 2.0f, sy = (slab.back + slab.front) / 2.0f;
                // The slab's outline runs along its face, then forward: its fourth point is in front
                // of its first.
                const PathPoint* p0 = front->FirstPoint;
                const PathPoint* p3 = p0->Next->Next->Next;
                int shown = 0;
                for (const Box& pull : onFronts) {
                    const float x = (pull.left + pull.right) / 2.0f, y = (pull.back + pull.front) / 2.0f;
                    if (x > slab.left - reach && x < slab.right + reach && y > slab.back - reach &&
                        y < slab.front + reach) {
                        shown++;
                        EXPECT_GT((x - sx) * (p3->X - p0->X) + (y - sy) * (p3->Y - p0->Y), 0.0f)
                            << code << " front " << pulls << ": the pull is not in front of it";
                    }
                }
                EXPECT_EQ(1, shown) << code << " front " << pulls << " from (" << slab.left << ", " << slab.back
                                    << ") to (" << slab.right << ", " << slab.front << ")";
                pulls++;
            }
        }
        EXPECT_EQ(c.base == 4004 ? 8 : 4, pulls);
    }
}

TEST_F(CabinetPartsTest, AnOpenedDesignBuildsItsCabinetsPartsFromTheRecordOnceOnEveryOpen) {
    Layer* floor = doc_.activeLayer;
    CabinetRecord r = BaseRecord(4002);
    PlanObject* cabinet = Cabinet(&r, 48.0f, 30.0f, 100.0f, 60.0f);
    objects_.pop_back(); // the floor owns it
    CreateCabinet(cabinet, 100.0f, 60.0f, 0.0f, 0, 0, 0);
    RegenerateCabinet(cabinet);
    AddObjectToLayer(cabinet, floor);
    const std::vector<float> placed = Geometry(cabinet);
    const CabinetRecord record = RecordOf(cabinet);

    const std::string path = PathOf("Kitchen.QRO");
    for (int round = 0; round < 2; round++) {
        ASSERT_TRUE(SaveDesignFile(path.c_str())) << round;
        ASSERT_TRUE(LoadDesignFile(path.c_str())) << round;
        const PlanObject* read = nullptr;
        for (const Layer* layer = g_App.currentDocument->firstLayer; layer; layer = layer->Next) {
            for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
                if (obj->Kind == ObjectKind::IslandCabinet) {
                    ASSERT_EQ(nullptr, read) << "one cabinet";
                    read = obj;
                }
            }
        }
        ASSERT_NE(nullptr, read) << round;
        EXPECT_EQ("", GeometryDifference(placed, Geometry(read))) << round;
        const auto* again = static_cast<const CabinetRecord*>(read->OwnedRecord);
        EXPECT_FLOAT_EQ(record.cabLength, again->cabLength);
        EXPECT_FLOAT_EQ(record.cabDepth, again->cabDepth);
        EXPECT_EQ(record.numOfDoors, again->numOfDoors);
    }
}

} // namespace
