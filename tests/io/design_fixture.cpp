// The sample design of the design-file tests.
#include "design_fixture.h"

#include <cstring>

#include "core/base/memory.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/old_side_records.h"
#include "support/older_design_files.h"
#include "support/test_files.h"

namespace {

// What a read does to every object it reads at floor level.
void PrepareAsRead(PlanObject* obj) {
    UpdateTextureProjection(obj);
    AssignRowLengths(obj);
}

} // namespace

// A null layer gives -1, so a test can tell a missing layer from an empty one, which gives 0.
int ObjectCount(const Layer* layer) {
    return layer ? CountList(layer->FirstObject) : -1;
}

void DesignFileTest::SetUp() {
    RecordTest::SetUp();
    folder_ = MakeTempFolder("design_files");
    // The window is created without WS_VISIBLE, so it never appears on screen during a test run.
    planWindow_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // On failure this returns from SetUp at once, and the test body does not run.
    ASSERT_NE(nullptr, planWindow_);
    SetPlanViewWindow(planWindow_);
    g_App.selectRadius = 12.0f;
}

// Design content goes first and the base class last. The plan view lets go of the window before
// the window is destroyed, so it is not left with a dead handle.
void DesignFileTest::TearDown() {
    FreeDesignContent();
    SetPlanViewWindow(nullptr);
    DestroyWindow(planWindow_);
    RemoveFolderTree(folder_);
    // Reset here so that a test which simulates a full disk cannot affect the tests after it.
    SimulateFullDisk(false);
    RecordTest::TearDown();
}

void DesignFileTest::FreeDesignContent() {
    FreeSavedViews();
    FreeAddonDataBlocks();
    FreeRecord(doc_.terrainGrid);
    // Cleared so that a second call does not free the same grid again.
    doc_.terrainGrid = nullptr;
    FreeLayer(doc_.topoLayer);
    FreeLayer(doc_.elevEditLayer);
    FreeOldSideRecords(nullptr);
}

// The compact flag only affects BuildSampleObjects; everything added after that call is the same
// in both forms.
void DesignFileTest::BuildDesign(bool compact) {
    DesignSettings* s = doc_.settings;
    BuildSampleObjects(compact);

    PlanObject* group = AddFilledObject(second_, ObjectKind::Group, 0);
    for (int i = 0; i < 3; i++) {
        AddFilledMember(group, ObjectKind::Polygon, 3);
    }
    PlanObject* cabinet = AddFilledObject(second_, ObjectKind::Group, 0);
    cabinet->Subkind = kSubkindCabinetGroup;
    cabinet->Elevation = 30.0f;
    auto* header = AllocRecordOf<CabinetHeader>("CabinetHeader");
    // The values 0 to 153 all fit in a byte without wrapping, so each byte is different and a
    // shifted or swapped one shows up in a comparison.
    for (int i = 0; i < 154; i++) {
        reinterpret_cast<uint8_t*>(header)[i] = (uint8_t)i;
    }
    cabinet->KindData = header;
    AddFilledMember(cabinet, ObjectKind::Cabinet, 4);
    // This runs after all groups have their members, since it prepares what is in the lists at
    // that moment. It goes one level down: members of a group inside a group would not be reached.
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            PrepareAsRead(obj);
            if (obj->Kind == ObjectKind::Group) {
                for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                    PrepareAsRead(member);
                }
            }
        }
    }

    // Settings are changed between the two CreateSavedView calls, so the order matters: the first
    // view is made in mode 2, the second in mode 3 with the heading still at 45.
    s->NavigationMode = 2;
    s->CameraHeading = 45.0f;
    SavedView3D* front = CreateSavedView();
    lstrcpynA(front->Name, "Front Door", sizeof front->Name);
    s->NavigationMode = 3;
    s->RenderStyle = 4;
    s->ElevationView[3] = 2.5f;
    SavedView3D* aerial = CreateSavedView();
    lstrcpynA(aerial->Name, "From Above", sizeof aerial->Name);
    // An opened design is always in the walk-through mode.
    s->NavigationMode = 1;

    // Three bytes without a terminating zero, so the length has to travel with the data.
    void* bytes = AllocRecord(3, "AddonDataBlock.bytes");
    memcpy(bytes, "abc", 3);
    SetAddonDataBlock(bytes, 3, 700);
    // Covers a block that has an id but no bytes.
    SetAddonDataBlock(nullptr, 0, 701);

    s->TerrainPatchSize = 120.0f;
    s->TerrainGridSize[0] = 3;
    s->TerrainGridSize[1] = 2;
    // The grid holds corner heights, one more than the cells each way: 3 by 2 cells need 4 * 3 =
    // 12 floats.
    doc_.terrainGrid = static_cast<float*>(AllocRecord(12 * sizeof(float), "TerrainGrid"));
    for (int i = 0; i < 12; i++) {
        // Heights run from -1.0 to 4.5 in steps of 0.5, which floats hold exactly.
        doc_.terrainGrid[i] = 0.5f * i - 1.0f;
    }

    doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    // The layer walk above has already finished, so this object is prepared on its own.
    PrepareAsRead(AddFilledObject(doc_.elevEditLayer, ObjectKind::Line, 2));

    s->DefaultTextureId = brickId_;
}

void DesignFileTest::BuildSmallDesign() {
    DesignSettings* s = doc_.settings;
    PrepareAsRead(AddFilledObject(first_, ObjectKind::Line, 2));
    PrepareAsRead(AddFilledObject(first_, ObjectKind::Polygon, 3));
    PlanObject* group = AddFilledObject(second_, ObjectKind::Group, 0);
    PrepareAsRead(AddFilledMember(group, ObjectKind::Line, 2));
    PrepareAsRead(AddFilledMember(group, ObjectKind::Line, 2));
    PlanObject* cabinet = AddFilledObject(second_, ObjectKind::Group, 0);
    cabinet->Subkind = kSubkindCabinetGroup;
    cabinet->KindData = AllocRecordOf<CabinetHeader>("CabinetHeader");
    PrepareAsRead(AddFilledMember(cabinet, ObjectKind::Cabinet, 2));
    lstrcpynA(CreateSavedView()->Name, "Porch", kSavedViewNameSize);
    void* bytes = AllocRecord(2, "AddonDataBlock.bytes");
    memcpy(bytes, "ab", 2);
    SetAddonDataBlock(bytes, 2, 700);
    s->TerrainGridSize[0] = s->TerrainGridSize[1] = 1;
    // One cell has 2 * 2 = 4 corners.
    doc_.terrainGrid = static_cast<float*>(AllocRecord(4 * sizeof(float), "TerrainGrid"));
    doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    PrepareAsRead(AddFilledObject(doc_.elevEditLayer, ObjectKind::Line, 2));
    s->DefaultTextureId = brickId_;
}

std::string DesignFileTest::PathOf(const char* name) const {
    return folder_ + "\\" + name;
}

std::string DesignFileTest::DesignBytes(int32_t version) {
    return OlderDesignFileBytes(version);
}

std::string DesignFileTest::WriteDesignFile(const char* name, const std::string& bytes) {
    std::string path = PathOf(name);
    // EXPECT is used because ASSERT cannot return from a function that has a result. A failed
    // write marks the test as failed, but the path is still returned.
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
}
