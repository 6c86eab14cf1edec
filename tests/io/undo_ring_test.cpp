// The undo ring on disk: steps, undo and redo back to the same bytes, the ring's arithmetic and
// menu texts, the recovery copy that follows the design, and what failed writes and unreadable
// snapshots leave.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/records/elevation_layer.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/recovery_files.h"
#include "io/undo_ring.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

constexpr char kStoreError[] =
    "An error was encountered while attempting to store the Undo state.  Your hard disk may be full.";
constexpr char kRestoreError[] = "An error was encountered while attempting to restore the undo state.";

class UndoRingTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        dataFolder_ = MakeTempFolder("user_data");
        CreateDirectoryA((dataFolder_ + "\\Undo").c_str(), nullptr);
        CreateDirectoryA((dataFolder_ + "\\Recovery").c_str(), nullptr);
        g_App.userDataFolder = &dataFolder_[0];
        g_App.undoDisabled = 0;
        g_App.undoSuspended = 0;
        g_App.undoLevels = 25;
        lstrcpynA(g_App.messageCaption, "Domivo", sizeof g_App.messageCaption);
        doc_.documentNumber = 7;
        doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
        AddPlainObjects();
    }

    void TearDown() override {
        RemoveFolderTree(dataFolder_);
        DesignFileTest::TearDown();
    }

    // A few objects of the kinds every design has, as a read leaves them.
    void AddPlainObjects() {
        Prepare(AddFilledObject(first_, ObjectKind::Polygon, 4));
        Prepare(AddFilledObject(first_, ObjectKind::Line, 2));
        PlanObject* group = AddFilledObject(second_, ObjectKind::Group, 0);
        Prepare(AddFilledMember(group, ObjectKind::Line, 2));
        Prepare(AddFilledMember(group, ObjectKind::Polyline, 3));
        doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    }

    static void Prepare(PlanObject* obj) {
        UpdateTextureProjection(obj);
        AssignRowLengths(obj);
    }

    // The design as a file holds it. An undo step marks the design modified; the mark is not
    // part of what was undone, so both sides are saved with it clear.
    std::string SavedBytes() {
        doc_.settings->Modified = 0;
        std::string path = PathOf("state.QRO");
        EXPECT_TRUE(SaveDesignFile(path.c_str()));
        return ReadFileBytes(path);
    }

    // Edit number `n`: each kind of change a tool makes, in turn, then its undo step.
    void Edit(int n) {
        DesignSettings* s = doc_.settings;
        switch (n % 6) {
        case 0:
            Prepare(AddFilledObject(FindLayerByName(kFirstFloorName), ObjectKind::Polygon, 3 + n % 4));
            break;
        case 1: {
            // A move, and what every edit refreshes after it.
            PlanObject* moved = FindLayerByName(kFirstFloorName)->FirstObject;
            for (PathPoint* p = moved->FirstPoint; p; p = p->Next) {
                p->X += 12.0f;
                p->Y -= 6.0f;
            }
            UpdateObjectBoundsAll(moved);
            Prepare(moved);
            break;
        }
        case 2: {
            Layer* floor = FindLayerByName(kFirstFloorName);
            PlanObject* last = floor->FirstObject;
            while (last && last->Next) {
                last = last->Next;
            }
            if (last && last != floor->FirstObject) {
                FreePlanObject(last);
            }
            break;
        }
        case 3:
            s->PlantAge += 1.0f;
            s->WallHeight += 2.0f;
            break;
        case 4:
            lstrcpynA(CreateSavedView()->Name, ("View " + std::to_string(n)).c_str(), kSavedViewNameSize);
            break;
        default: {
            void* bytes = AllocRecord(2, "AddonDataBlock.bytes");
            memcpy(bytes, "xy", 2);
            SetAddonDataBlock(bytes, 2, 800 + n);
            break;
        }
        }
        StoreUndoState(("Edit " + std::to_string(n)).c_str());
    }

    std::string SlotFile(int slot) const {
        return dataFolder_ + "\\Undo\\undo_7_" + std::to_string(slot) + ".dat";
    }

    std::string RecoveryFile() const { return dataFolder_ + "\\Recovery\\recovery_7.dat"; }

    std::string dataFolder_;
};

TEST_F(UndoRingTest, TwentyEditsUndoneAndRedoneGiveBackTheSameDesignFiles) {
    ResetUndoRing();
    const std::string first = SavedBytes();
    for (int n = 0; n < 20; ++n) {
        Edit(n);
    }
    EXPECT_EQ(20, doc_.redoCount);
    const std::string last = SavedBytes();
    ASSERT_NE(first, last);

    for (int n = 0; n < 20; ++n) {
        UndoLastStep();
    }
    EXPECT_EQ(0, doc_.redoCount);
    EXPECT_TRUE(first == SavedBytes()) << "twenty undos give the first design back byte for byte";
    EXPECT_EQ(0, CountSavedViews()) << "a view made by an undone edit goes with it";
    // The ring's base is reached: a further undo does nothing.
    UndoLastStep();
    EXPECT_EQ(0, doc_.redoCount);
    EXPECT_EQ(1, doc_.undoCurrent);

    for (int n = 0; n < 20; ++n) {
        RedoStep();
    }
    EXPECT_EQ(20, doc_.redoCount);
    EXPECT_TRUE(last == SavedBytes()) << "twenty redos give the last design back byte for byte";
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        EXPECT_EQ("", CheckLayerLinks(layer)) << layer->Name;
    }
}

TEST_F(UndoRingTest, AStepStoredWhileTheAnnotationLayerIsLentHoldsEveryFloor) {
    ResetUndoRing();
    Layer* floors = doc_.firstLayer;
    const std::string before = SavedBytes();
    // An annotation edit of the elevation view: the annotation layer stands in for the floors
    // while the step and the recovery copy are written.
    SwapToElevationLayer(true);
    ASSERT_EQ(doc_.elevEditLayer, doc_.firstLayer);
    Prepare(AddFilledObject(doc_.elevEditLayer, ObjectKind::Line, 2));
    StoreUndoState("Edit Text");
    EXPECT_EQ(doc_.elevEditLayer, doc_.firstLayer) << "the annotation layer is lent again after the step";
    EXPECT_EQ(doc_.elevEditLayer, doc_.activeLayer);
    SwapToElevationLayer(false);
    ASSERT_EQ(floors, doc_.firstLayer);

    // The recovery copy and the undone step bring back the floors, not the annotation layer.
    UndoLastStep();
    EXPECT_NE(nullptr, FindLayerByName(kFirstFloorName));
    EXPECT_NE(doc_.elevEditLayer, doc_.firstLayer);
    const std::string recovery = ReadFileBytes(RecoveryFile());
    EXPECT_NE(std::string::npos, recovery.find(kFirstFloorName)) << "the recovery copy names the first floor";
    EXPECT_TRUE(before == SavedBytes());
}

TEST_F(UndoRingTest, ANewEditDropsTheRedoStepsAndTheMenusFollowTheRing) {
    char text[128];
    ResetUndoRing();
    EXPECT_FALSE(GetUndoMenuItem(text, sizeof text));
    EXPECT_STREQ("&Undo\tCtrl+Z", text);
    EXPECT_FALSE(GetRedoMenuItem(text, sizeof text));
    EXPECT_STREQ("&Redo\tCtrl+Y", text);

    StoreUndoState("Wall Tool");
    StoreUndoState("Delete");
    StoreUndoState("Paste");
    EXPECT_TRUE(GetUndoMenuItem(text, sizeof text));
    EXPECT_STREQ("&Undo Paste\tCtrl+Z", text);
    UndoLastStep();
    UndoLastStep();
    EXPECT_TRUE(GetUndoMenuItem(text, sizeof text));
    EXPECT_STREQ("&Undo Wall Tool\tCtrl+Z", text);
    EXPECT_TRUE(GetRedoMenuItem(text, sizeof text));
    EXPECT_STREQ("&Redo Delete\tCtrl+Y", text);
    EXPECT_EQ(4, doc_.undoNewest);

    StoreUndoState("Flip Entire Plan");
    EXPECT_EQ(doc_.undoCurrent, doc_.undoNewest);
    EXPECT_EQ(3, doc_.undoCurrent);
    EXPECT_FALSE(GetRedoMenuItem(text, sizeof text));
    const int32_t current = doc_.undoCurrent;
    RedoStep();
    EXPECT_EQ(current, doc_.undoCurrent);
    EXPECT_TRUE(GetUndoMenuItem(text, sizeof text));
    EXPECT_STREQ("&Undo Flip Entire Plan\tCtrl+Z", text);
    // Three counted edits, two undone, one more.
    EXPECT_EQ(2, doc_.redoCount);
}

TEST_F(UndoRingTest, AFullRingOverwritesItsOldestStep) {
    struct Case {
        int32_t from, to, levels, steps;
    } cases[] = {
        {1, 1, 25, 1}, {3, 7, 25, 5},  {24, 2, 25, 4}, {25, 25, 25, 1},
        {0, 4, 25, 0}, {4, -1, 25, 0}, {2, 1, 3, 3},
    };
    for (const Case& c : cases) {
        g_App.undoLevels = c.levels;
        EXPECT_EQ(c.steps, CountRingSteps(c.from, c.to)) << c.from << " to " << c.to;
    }
    g_App.undoLevels = 25;

    ResetUndoRing();
    for (int n = 0; n < 25; ++n) {
        StoreUndoState("Edit");
    }
    EXPECT_EQ(2, doc_.undoOldest);
    EXPECT_EQ(1, doc_.undoCurrent);
    EXPECT_EQ(1, doc_.undoNewest);
    EXPECT_EQ(25, CountRingSteps(doc_.undoOldest, doc_.undoCurrent));
    int undone = 0;
    for (int n = 0; n < 25; ++n) {
        const int32_t before = doc_.undoCurrent;
        UndoLastStep();
        undone += doc_.undoCurrent != before ? 1 : 0;
    }
    EXPECT_EQ(24, undone);
    EXPECT_EQ(2, doc_.undoCurrent);
}

TEST_F(UndoRingTest, SlotsWrittenOverLargerAndSmallerSnapshotsHoldExactlyTheirStep) {
    // A short ring goes round while the design grows and shrinks: each slot and the recovery copy
    // are written over files of other sizes and must read back as their own step, byte for byte.
    g_App.undoLevels = 3;
    ResetUndoRing();
    const int edits[] = {0, 0, 2, 2, 0, 2, 2, 0};
    std::vector<std::string> states;
    for (int n : edits) {
        Edit(n);
        states.push_back(SavedBytes());
        EXPECT_TRUE(ReadFileBytes(SlotFile(doc_.undoCurrent)) == ReadFileBytes(RecoveryFile()))
            << "the recovery copy is the step just stored";
    }
    for (size_t back = 1; back < 3; ++back) {
        UndoLastStep();
        EXPECT_TRUE(states[states.size() - 1 - back] == SavedBytes()) << back << " undone";
        EXPECT_TRUE(ReadFileBytes(SlotFile(doc_.undoCurrent)) == ReadFileBytes(RecoveryFile()))
            << "the recovery copy is the step undone to";
    }
    RedoStep();
    EXPECT_TRUE(states[states.size() - 2] == SavedBytes());
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        EXPECT_EQ("", CheckLayerLinks(layer)) << layer->Name;
    }
    g_App.undoLevels = 25;
}

TEST_F(UndoRingTest, StepsIntoSlotsNotWrittenBeforeHoldExactlyTheirStepAndNothingMore) {
    // The first round of a ring writes each step into a slot that has no file yet, made from the
    // size of the step before: a step larger or smaller than that must still leave exactly its own
    // bytes, and no slot beyond the newest step gets a file.
    ResetUndoRing();
    const int edits[] = {0, 2, 2, 0, 0, 2};
    for (int n : edits) {
        Edit(n);
        EXPECT_TRUE(ReadFileBytes(SlotFile(doc_.undoCurrent)) == ReadFileBytes(RecoveryFile()))
            << "edit " << n << " into slot " << doc_.undoCurrent;
    }
    const int32_t newest = doc_.undoNewest;
    UndoLastStep();
    EXPECT_TRUE(ReadFileBytes(SlotFile(doc_.undoCurrent)) == ReadFileBytes(RecoveryFile()))
        << "the recovery copy is the step undone to";
    RedoStep();
    EXPECT_EQ(newest, doc_.undoCurrent);
    EXPECT_TRUE(ReadFileBytes(SlotFile(newest)) == ReadFileBytes(RecoveryFile()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(SlotFile(newest + 1).c_str()));

    // A step that cannot be stored leaves no file in the slot it was meant for.
    const std::string recovery = ReadFileBytes(RecoveryFile());
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    SimulateFullDisk(true);
    Edit(0);
    SimulateFullDisk(false);
    EXPECT_EQ(1u, script.Shown().size());
    EXPECT_EQ(newest, doc_.undoCurrent);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(SlotFile(newest + 1).c_str()));
    EXPECT_TRUE(recovery == ReadFileBytes(RecoveryFile()));
}

TEST_F(UndoRingTest, AnUndoDeselectsWhatHiddenFloorsAndPlansHoldAndNothingElse) {
    // An undo brings back the selection of its step, and takes it off everything the plan does
    // not show: objects on hidden floors and in plans the design does not show.
    struct Case {
        const char* what;
        bool hiddenFloor;
        int32_t planBits;     // the object's plans; the design shows plan bit 1
        bool whole;           // every point selected, else only the member's first point
        bool stays;           // still selected after the undo
    } cases[] = {
        {"shown", false, 2, true, true},
        {"on a hidden floor", true, 2, true, false},
        {"in a plan not shown", false, 4, true, false},
        {"a member's point in a plan not shown", false, 4, false, false},
        {"a member's point, shown", false, 2, false, true},
    };
    doc_.settings->VisiblePlans = 2;
    second_->Visible = 0;
    int corners = 3;
    for (const Case& c : cases) {
        // Each group is told apart by the corners of its member, which the step keeps.
        PlanObject* group = AddFilledObject(c.hiddenFloor ? second_ : first_, ObjectKind::Group, 0);
        PlanObject* member = AddFilledMember(group, ObjectKind::Polyline, corners++);
        Prepare(member);
        group->PlanBits = member->PlanBits = c.planBits;
        MakeSelectable(group);
        for (PathPoint* p = member->FirstPoint; p; p = p->Next) {
            p->Selected = c.whole || p == member->FirstPoint ? 1 : 0;
        }
    }
    ResetUndoRing();
    StoreUndoState("Edit");
    UndoLastStep();
    ASSERT_EQ(1, doc_.undoCurrent);
    corners = 3;
    for (const Case& c : cases) {
        const PlanObject* member = nullptr;
        for (PlanObject* obj = FindLayerByName(c.hiddenFloor ? kSecondFloorName : kFirstFloorName)->FirstObject; obj;
             obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group && obj->FirstChild && obj->FirstChild->PointCount == corners) {
                member = obj->FirstChild;
            }
        }
        ++corners;
        ASSERT_NE(nullptr, member) << c.what;
        EXPECT_EQ(c.stays, HasSelectedPoint(member)) << c.what;
    }
}

TEST_F(UndoRingTest, StepsAreStoredOnlyForAnEditedDesignAndCountChanges) {
    // The quick-start screen and a running recovery store nothing.
    doc_.viewModeFlag = 1;
    StoreUndoState("Wall Tool");
    EXPECT_EQ(-1, doc_.undoCurrent);
    EXPECT_EQ(0, doc_.redoCount);
    doc_.viewModeFlag = 0;
    g_App.undoSuspended = 1;
    StoreUndoState("Wall Tool");
    EXPECT_EQ(0, doc_.redoCount);
    g_App.undoSuspended = 0;

    // The base step counts no change; a reset keeps the count.
    ResetUndoRing();
    EXPECT_EQ(0, doc_.redoCount);
    EXPECT_FALSE(ReadFileBytes(SlotFile(1)).empty());
    StoreUndoState("Wall Tool");
    EXPECT_EQ(1, doc_.redoCount);
    ResetUndoRing();
    EXPECT_EQ(1, doc_.redoCount);

    // With undo off no file is written, but the edit still counts.
    g_App.undoDisabled = 1;
    DeleteFileA(SlotFile(2).c_str());
    StoreUndoState("Wall Tool");
    EXPECT_EQ(2, doc_.redoCount);
    EXPECT_TRUE(ReadFileBytes(SlotFile(2)).empty());
    UndoLastStep();
    EXPECT_EQ(2, doc_.redoCount);
}

TEST_F(UndoRingTest, ASnapshotIsThePathAndTheDesignFileBodyAndTheRecoveryCopyFollowsIt) {
    doc_.path = CopyText("C:\\Designs\\Lake House.QRO", "Document.path");
    ResetUndoRing();
    StoreUndoState("Wall Tool");
    const std::string snapshot = ReadFileBytes(SlotFile(2));
    const int32_t length = (int32_t)strlen(doc_.path);
    const std::string prefix = BigEndian32(length) + doc_.path;
    ASSERT_GT(snapshot.size(), prefix.size());
    EXPECT_EQ(prefix, snapshot.substr(0, prefix.size()));
    // The rest is the design file's body, sun position and all.
    const int32_t modified = doc_.settings->Modified;
    std::string path = PathOf("same.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    doc_.settings->Modified = modified;
    std::string body = snapshot.substr(prefix.size());
    std::string file = ReadFileBytes(path);
    EXPECT_TRUE(body == file);
    EXPECT_TRUE(snapshot == ReadFileBytes(RecoveryFile())) << "the recovery copy is the snapshot shown";

    // After an undo the recovery copy is the snapshot the design went back to.
    UndoLastStep();
    EXPECT_TRUE(ReadFileBytes(SlotFile(1)) == ReadFileBytes(RecoveryFile()));
    EXPECT_STREQ("C:\\Designs\\Lake House.QRO", doc_.storedName);
    FreeRecord(doc_.path);
    doc_.path = nullptr;
}

TEST_F(UndoRingTest, AFailedSnapshotKeepsTheRingAndTheRecoveryCopy) {
    ResetUndoRing();
    StoreUndoState("Wall Tool");
    StoreUndoState("Delete");
    UndoLastStep();
    const std::string recovery = ReadFileBytes(RecoveryFile());
    const std::string slot3 = ReadFileBytes(SlotFile(3));
    const int32_t oldest = doc_.undoOldest, current = doc_.undoCurrent, newest = doc_.undoNewest;

    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    SimulateFullDisk(true);
    Edit(0);
    SimulateFullDisk(false);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ(kStoreError, script.Shown()[0].text);
    EXPECT_EQ(1, g_App.undoDisabled);
    EXPECT_EQ(oldest, doc_.undoOldest);
    EXPECT_EQ(current, doc_.undoCurrent);
    EXPECT_EQ(newest, doc_.undoNewest) << "the redo step is still there";
    EXPECT_TRUE(recovery == ReadFileBytes(RecoveryFile()))
        << "a partial snapshot never becomes the recovery copy";
    EXPECT_TRUE(slot3 == ReadFileBytes(SlotFile(3))) << "nor replaces the slot it was meant for";
    g_App.undoDisabled = 0;
    char text[128];
    GetRedoMenuItem(text, sizeof text);
    EXPECT_STREQ("&Redo Delete\tCtrl+Y", text);
    EXPECT_EQ(2, doc_.redoCount) << "two edits, one undone, and the failed one counted all the same";
}

TEST_F(UndoRingTest, AnUnreadableSnapshotLeavesTheDesignAsItWas) {
    ResetUndoRing();
    Edit(0);
    Edit(1);
    const std::string before = SavedBytes();
    const int32_t current = doc_.undoCurrent;
    const std::string recovery = ReadFileBytes(RecoveryFile());

    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", ReadFileBytes(SlotFile(2)).substr(0, 900)},
        {"another version", ReadFileBytes(SlotFile(2)).replace(4 + 0, 4, BigEndian32(11501))},
        {"missing", ""},
    };
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    for (const Case& c : cases) {
        g_App.undoDisabled = 0;
        if (c.bytes.empty()) {
            DeleteFileA(SlotFile(2).c_str());
        } else {
            WriteFileBytes(SlotFile(2), c.bytes);
        }
        UndoLastStep();
        EXPECT_EQ(current, doc_.undoCurrent) << c.what;
        EXPECT_EQ(1, g_App.undoDisabled) << c.what;
        EXPECT_EQ(kRestoreError, script.Shown().back().text) << c.what;
        EXPECT_TRUE(before == SavedBytes()) << c.what << ": the design is as it was";
        EXPECT_TRUE(recovery == ReadFileBytes(RecoveryFile())) << c.what;
        EXPECT_EQ(2, doc_.redoCount) << c.what;
    }
    EXPECT_EQ(3u, script.Shown().size());
}

TEST_F(UndoRingTest, UndoKeepsTheZoomTheElevationViewAndTheFloorShown) {
    doc_.settings->ElevationViewShown = 0;
    ResetUndoRing();
    doc_.settings->PlanZoom = 2.5f;
    doc_.settings->PrintZoom = 0.75f;
    Edit(0);
    doc_.settings->PlanZoom = 4.0f;
    // The elevation shown after the steps were stored stays shown, looking the same way.
    doc_.settings->ElevationViewShown = 1;
    const float view[4] = {90.0f, 12.0f, -30.0f, 0.5f};
    memcpy(doc_.settings->ElevationView, view, sizeof view);
    doc_.activeLayer = second_;
    UndoLastStep();
    EXPECT_EQ(4.0f, doc_.settings->PlanZoom);
    EXPECT_EQ(0.75f, doc_.settings->PrintZoom);
    EXPECT_EQ(1, doc_.settings->ElevationViewShown);
    EXPECT_EQ(0, memcmp(view, doc_.settings->ElevationView, sizeof view));
    EXPECT_EQ(FindLayerByName(kFirstFloorName), doc_.activeLayer) << "the first floor shown becomes current";
    EXPECT_EQ(1, doc_.settings->Modified);
    first_ = FindLayerByName(kFirstFloorName);
    second_ = FindLayerByName(kSecondFloorName);
}

TEST_F(UndoRingTest, PurgingRemovesOnlyTheDesignsOwnUndoFiles) {
    ResetUndoRing();
    StoreUndoState("Wall Tool");
    Document other = doc_;
    other.documentNumber = 10;
    for (int slot : {1, 2}) {
        char path[MAX_PATH];
        ASSERT_TRUE(UndoFilePath(&other, slot, path, sizeof path));
        WriteFileBytes(path, "x");
    }
    WriteFileBytes(dataFolder_ + "\\Undo\\QRO1A.tmp", "partial");
    PurgeDocumentUndoFiles(&doc_);
    EXPECT_TRUE(ReadFileBytes(SlotFile(1)).empty());
    EXPECT_TRUE(ReadFileBytes(SlotFile(2)).empty());
    EXPECT_EQ("x", ReadFileBytes(dataFolder_ + "\\Undo\\undo_10_2.dat"));
    PurgeAllUndoFiles();
    EXPECT_TRUE(ReadFileBytes(dataFolder_ + "\\Undo\\undo_10_2.dat").empty());
    EXPECT_TRUE(ReadFileBytes(dataFolder_ + "\\Undo\\QRO1A.tmp").empty());
    DeleteRecoveryCopy(&doc_);
    EXPECT_TRUE(ReadFileBytes(RecoveryFile()).empty());
}

TEST_F(UndoRingTest, ARecoveryFileReopensTheDesignItHolds) {
    doc_.path = CopyText("C:\\Designs\\Barn.QRO", "Document.path");
    ResetUndoRing();
    Edit(0);
    Edit(4);
    const std::string expected = SavedBytes();
    const std::string recovery = dataFolder_ + "\\kept.dat";
    ASSERT_TRUE(CopyFileA(RecoveryFile().c_str(), recovery.c_str(), FALSE));
    FreeRecord(doc_.path);
    doc_.path = nullptr;

    // A fresh design takes it in.
    while (doc_.firstLayer) {
        FreeLayer(doc_.firstLayer);
    }
    FreeDesignContent();
    AddDefaultFloors();
    doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
    doc_.redoCount = 0;
    ASSERT_TRUE(LoadRecoveryFile(recovery.c_str()));
    EXPECT_TRUE(expected == SavedBytes());
    EXPECT_STREQ("C:\\Designs\\Barn.QRO", doc_.storedName);
    EXPECT_EQ(-1, doc_.undoCurrent) << "a recovery stores no step";

    // A file that is not a snapshot changes nothing.
    WriteFileBytes(recovery, std::string("\0\0\0\0garbage", 11));
    EXPECT_FALSE(LoadRecoveryFile(recovery.c_str()));
    EXPECT_TRUE(expected == SavedBytes());
    first_ = FindLayerByName(kFirstFloorName);
    second_ = FindLayerByName(kSecondFloorName);
}

} // namespace
