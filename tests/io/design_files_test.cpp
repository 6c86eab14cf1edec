// Saving and opening whole design files: the round trip, the file layout, what a failed save
// leaves and what a refused file leaves.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/records/layers.h"
#include "core/records/object_lookups.h"
#include "core/records/paper_model_values.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/design_files.h"
#include "io/design_sections.h"
#include "io/object_records.h"
#include "io/paper_model_block.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

constexpr char kSaveErrorText[] =
    "An error was encountered while attempting to save this file.  Make sure this file's attributes are not set to "
    "Read Only, and that the file location is not located on a Read Only device.\n\nUse the Save As menu option to "
    "save this file in a different location.";
constexpr char kDamagedText[] = "This file has been damaged, or was created by a more recent version of Quarn Domivo.";

std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        at++;
    }
    if (at == a.size() && at == b.size()) {
        return "";
    }
    size_t from = at > 32 ? at - 32 : 0;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(at) + ":\n" + HexBytes(a.substr(from, 64)) + "\n" + HexBytes(b.substr(from, 64));
}

const AddonDataBlock* FindBlock(int32_t id) {
    for (const AddonDataBlock* block = g_App.currentDocument->addOnBlocks; block; block = block->next) {
        if (block->addonId == id) {
            return block;
        }
    }
    return nullptr;
}

class DesignFilesTest : public DesignFileTest {};

TEST_F(DesignFilesTest, SavedDesignReopensWholeAndSavesTheSameBytes) {
    BuildDesign(false);
    const int firstCount = ObjectCount(first_);
    const int32_t firstSerialCounter = doc_.settings->NextObjectId;
    std::string path = PathOf("House.QRO");
    g_App.saveFailed = 1;
    const std::string sections = DesignBytes();
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    EXPECT_EQ(0, g_App.saveFailed);
    const std::string saved = ReadFileBytes(path);
    ASSERT_EQ("", FirstDifference(sections, saved)) << "the file is the design's sections in order";

    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    Layer* first = FindLayerByName(kFirstFloorName);
    Layer* second = FindLayerByName(kSecondFloorName);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    ASSERT_NE(nullptr, FindLayerByName(kThirdFloorName));
    EXPECT_EQ(first, doc_.firstLayer);
    EXPECT_EQ(firstCount, ObjectCount(first));
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        EXPECT_EQ("", CheckLayerLinks(layer)) << layer->Name;
    }

    PlanObject* group = second->FirstObject;
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(3, CountList(group->FirstChild));
    PlanObject* cabinet = group->Next;
    ASSERT_NE(nullptr, cabinet);
    EXPECT_EQ(kSubkindCabinetGroup, cabinet->Subkind);
    EXPECT_EQ(30.0f, cabinet->Elevation);
    auto* header = static_cast<CabinetHeader*>(cabinet->KindData);
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(153, reinterpret_cast<const uint8_t*>(header)[153]);
    EXPECT_EQ(30.0f, header->Elevation);

    ASSERT_EQ(2, CountSavedViews());
    EXPECT_STREQ("Front Door", doc_.savedViews->Name);
    EXPECT_EQ(2, doc_.savedViews->NavigationMode);
    EXPECT_EQ(45.0f, doc_.savedViews->FlyAzimuth);
    EXPECT_STREQ("From Above", doc_.savedViews->Next->Name);
    EXPECT_EQ(4, doc_.savedViews->Next->RenderStyle);
    EXPECT_EQ(2.5f, doc_.savedViews->Next->ElevationZoom);

    const AddonDataBlock* block = FindBlock(700);
    ASSERT_NE(nullptr, block);
    ASSERT_EQ(3, block->size);
    EXPECT_EQ(0, memcmp(block->bytes, "abc", 3));
    ASSERT_NE(nullptr, FindBlock(701));
    EXPECT_EQ(0, FindBlock(701)->size);

    ASSERT_NE(nullptr, doc_.terrainGrid);
    EXPECT_EQ(3, doc_.settings->TerrainGridSize[0]);
    EXPECT_EQ(2, g_App.terrainGridSize[1]);
    EXPECT_EQ(4.5f, doc_.terrainGrid[11]);
    ASSERT_NE(nullptr, doc_.elevEditLayer);
    EXPECT_STREQ("ElevEdit", doc_.elevEditLayer->Name);
    EXPECT_EQ(1, ObjectCount(doc_.elevEditLayer));
    EXPECT_STREQ("Brick.jpg", GetTextureNameById(doc_.settings->DefaultTextureId));

    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    // The object reader builds part containers for custom openings and cabinets that the file does
    // not hold, and they take serials: the object counter is the one value that may have moved on.
    std::string again = ReadFileBytes(path);
    const size_t counter = 10 + offsetof(DesignSettings, NextObjectId);
    ASSERT_GT(again.size(), counter + 4);
    EXPECT_GE(doc_.settings->NextObjectId, firstSerialCounter);
    again.replace(counter, 4, saved, counter, 4);
    EXPECT_EQ("", FirstDifference(saved, again));
}

// The paper model's values (a wall's model thickness, a roof's template number, the plan scale
// code kept aside) travel in a block of their own: a design without them writes no block, one
// with them reopens with them on the same objects, the block never joins the add-on blocks, and a
// refused file leaves the design's values alone.
TEST_F(DesignFilesTest, PaperModelValuesReopenWithTheirObjects) {
    BuildSmallDesign();
    const std::string plain = DesignBytes();
    PlanObject* wall = first_->FirstObject;
    ASSERT_NE(nullptr, wall);
    PlanObject* roof = wall->Next;
    ASSERT_NE(nullptr, roof);
    const uint32_t wallSerial = wall->Serial, roofSerial = roof->Serial;
    SetModelThickness(wall, 24.0f);
    SetRoofTemplateNumber(roof, 15);
    SetSavedScaleCode(&doc_, 9);
    const std::string path = PathOf("Model.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    const std::string saved = ReadFileBytes(path);
    EXPECT_EQ(plain.size() + 2 + 4 + 4 + 8 + 2 * 12 + 2, saved.size()) << "one block of two objects";

    ForgetPaperModelValues(&doc_);
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    EXPECT_FLOAT_EQ(24.0f, ModelThicknessOf(FindObjectBySerial(wallSerial)));
    EXPECT_EQ(0, RoofTemplateNumber(FindObjectBySerial(wallSerial)));
    EXPECT_EQ(15, RoofTemplateNumber(FindObjectBySerial(roofSerial)));
    EXPECT_EQ(9, SavedScaleCode(&doc_));
    EXPECT_EQ(nullptr, FindBlock(kPaperModelBlockId)) << "the design's own values are no add-on's";
    const std::string again = PathOf("Again.QRO");
    ASSERT_TRUE(SaveDesignFile(again.c_str()));
    EXPECT_EQ("", FirstDifference(saved, ReadFileBytes(again)));

    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        EXPECT_FALSE(LoadDesignFile(WriteDesignFile("Cut.QRO", saved.substr(0, saved.size() / 2)).c_str()));
    }
    EXPECT_FLOAT_EQ(24.0f, ModelThicknessOf(FindObjectBySerial(wallSerial))) << "a refused file changes nothing";
    EXPECT_EQ(9, SavedScaleCode(&doc_));

    // A file without the block (an older one, or one never in the paper model) leaves none.
    ASSERT_TRUE(LoadDesignFile(WriteDesignFile("Plain.QRO", plain).c_str()));
    EXPECT_EQ(0.0f, ModelThicknessOf(FindObjectBySerial(wallSerial)));
    EXPECT_EQ(0, RoofTemplateNumber(FindObjectBySerial(roofSerial)));
    EXPECT_EQ(0, SavedScaleCode(&doc_));
    ForgetPaperModelValues(&doc_);
}

TEST_F(DesignFilesTest, GroupsOfTheElevationLayerReopenWithTheirMembers) {
    BuildSmallDesign();
    Layer* elevation = doc_.elevEditLayer;
    PlanObject* group = AddFilledObject(elevation, ObjectKind::Group, 0);
    AddFilledMember(group, ObjectKind::Line, 2);
    AddFilledMember(group, ObjectKind::Polygon, 3);
    PlanObject* cabinet = AddFilledObject(elevation, ObjectKind::Group, 0);
    cabinet->Subkind = kSubkindCabinetGroup;
    cabinet->Elevation = 12.0f;
    auto* header = AllocRecordOf<CabinetHeader>("CabinetHeader");
    for (int i = 0; i < 154; i++) {
        reinterpret_cast<uint8_t*>(header)[i] = (uint8_t)(200 - i);
    }
    cabinet->KindData = header;
    AddFilledMember(cabinet, ObjectKind::Cabinet, 4);
    const std::string path = PathOf("Elevation.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));

    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    elevation = doc_.elevEditLayer;
    ASSERT_NE(nullptr, elevation);
    EXPECT_EQ("", CheckLayerLinks(elevation));
    ASSERT_EQ(3, ObjectCount(elevation)) << "the line, the group and the cabinet group; no loose members";
    group = elevation->FirstObject->Next;
    ASSERT_EQ(ObjectKind::Group, group->Kind);
    ASSERT_EQ(2, CountList(group->FirstChild));
    EXPECT_EQ(ObjectKind::Line, group->FirstChild->Kind);
    EXPECT_EQ(ObjectKind::Polygon, group->FirstChild->Next->Kind);
    for (PlanObject* member = group->FirstChild; member; member = member->Next) {
        EXPECT_EQ(group, member->Parent);
        EXPECT_EQ(elevation, member->Layer);
    }
    cabinet = group->Next;
    EXPECT_EQ(kSubkindCabinetGroup, cabinet->Subkind);
    EXPECT_EQ(12.0f, cabinet->Elevation);
    header = static_cast<CabinetHeader*>(cabinet->KindData);
    ASSERT_NE(nullptr, header);
    EXPECT_EQ(200 - 153, reinterpret_cast<const uint8_t*>(header)[153]);
    ASSERT_EQ(1, CountList(cabinet->FirstChild));
    EXPECT_EQ(ObjectKind::Cabinet, cabinet->FirstChild->Kind);
}

// An empty design, byte for byte: the header, the settings block with its custom textures stored
// by name, one record per floor, and the empty sections.
TEST_F(DesignFilesTest, EmptyDesignIsWrittenInTheFileLayout) {
    DesignSettings* s = doc_.settings;
    s->DefaultTextureId = brickId_;            // a custom texture the table names
    s->TerrainTextureId = 20009;               // one it does not
    lstrcpynA(s->TerrainTextureName, "Old Grass.jpg", sizeof s->TerrainTextureName);
    second_->Visible = 0;
    second_->Height = 108.0f;

    DesignSettings image = *s;
    image.DefaultTextureId = -1;
    lstrcpynA(image.DefaultTextureName, "Brick.jpg", sizeof image.DefaultTextureName);
    image.TerrainTextureId = -1;
    std::string expected = BigEndian32(11500) + BigEndian16(2) + BigEndian32(4046);
    expected.append(reinterpret_cast<const char*>(&image), sizeof image);
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        expected += BigEndian16(100) + std::string(layer->Name, 256);
        expected += std::string(1, (char)layer->Visible) + std::string(1, (char)layer->Active);
        expected += BigEndianFloat(layer->Height);
    }
    expected += BigEndian16(400) + BigEndian16(602) + BigEndian32(0);
    expected += BigEndian32(0) + BigEndian32(623);  // no palettes
    expected += BigEndian16(400);                   // no elevation layer
    expected += BigEndianFloat(s->TerrainPatchSize) + BigEndianFloat(s->LotWidth) + BigEndianFloat(s->LotDepth);
    expected += BigEndian16(s->LotSizeUnit) + BigEndianFloat(s->BoundsMinX) + BigEndianFloat(s->BoundsMaxX);
    expected += BigEndianFloat(s->BoundsMinZ) + BigEndianFloat(s->BoundsMaxZ) + BigEndian32(0) + BigEndian32(0);

    std::string path = PathOf("Empty.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    // The sun position follows the terrain grid and closes the file.
    std::string saved = ReadFileBytes(path);
    ASSERT_GE(saved.size(), expected.size());
    EXPECT_EQ("", FirstDifference(expected, saved.substr(0, expected.size())));
    EXPECT_EQ(brickId_, s->DefaultTextureId) << "the design keeps its ids";
    EXPECT_EQ(20009, s->TerrainTextureId);
    EXPECT_STREQ("Brick.jpg", s->DefaultTextureName);
}

TEST_F(DesignFilesTest, FailedSavesKeepThePreviousFileAndReportTheError) {
    enum Failure { kReadOnlyTarget, kFullDisk, kNoMemory, kNoFolder };
    const struct {
        Failure failure;
        const char* what;
    } cases[] = {
        {kReadOnlyTarget, "read-only target"},
        {kFullDisk, "disk full while writing"},
        {kNoMemory, "memory exhausted while writing"},
        {kNoFolder, "folder that does not exist"},
    };
    BuildDesign();
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const std::string previous = "the design saved before";
    for (const auto& c : cases) {
        std::string path = c.failure == kNoFolder ? PathOf("Gone\\House.QRO") : PathOf("House.QRO");
        if (c.failure != kNoFolder) {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ASSERT_TRUE(WriteFileBytes(path, previous));
        }
        if (c.failure == kReadOnlyTarget) {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        SimulateFullDisk(c.failure == kFullDisk);
        if (c.failure == kNoMemory) {
            FailAllocationAfter(1);
        }
        doc_.settings->Modified = 1;
        const size_t shown = boxes.Shown().size();
        bool saved = SaveDesignFile(path.c_str());
        FailAllocationAfter(0);
        SimulateFullDisk(false);

        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(1, g_App.saveFailed) << c.what;
        EXPECT_EQ(1, doc_.settings->Modified) << c.what;
        ASSERT_EQ(shown + 1, boxes.Shown().size()) << c.what;
        EXPECT_EQ("File Save Error", boxes.Shown().back().caption);
        EXPECT_EQ(kSaveErrorText, boxes.Shown().back().text);
        EXPECT_EQ((UINT)(MB_OK | MB_ICONWARNING | MB_TASKMODAL), boxes.Shown().back().type);
        if (c.failure != kNoFolder) {
            EXPECT_TRUE(previous == ReadFileBytes(path)) << c.what << ": the previous file is intact";
            EXPECT_EQ(std::vector<std::string>{"House.QRO"}, FilesInFolder(folder_)) << c.what << ": nothing left behind";
        }
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // Once the file can be written again the save goes through and replaces the old file. The file
    // holds the design as it stands saved: its unsaved-changes flag is written clear, so saving
    // the same design again gives the same bytes.
    std::string path = PathOf("House.QRO");
    ASSERT_EQ(1, doc_.settings->Modified);
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    EXPECT_EQ(0, g_App.saveFailed);
    EXPECT_EQ(0, doc_.settings->Modified);
    const std::string written = ReadFileBytes(path);
    EXPECT_TRUE(DesignBytes() == written);
    ASSERT_GT(written.size(), 10u + 1410u + 4u);
    EXPECT_EQ(std::string(4, '\0'), written.substr(10 + 1410, 4)) << "the unsaved-changes flag in the file";
    doc_.settings->Modified = 1;
    ASSERT_TRUE(SaveDesignFile(path.c_str()));
    EXPECT_TRUE(written == ReadFileBytes(path)) << "a second save of the same design";
    EXPECT_EQ(std::vector<std::string>{"House.QRO"}, FilesInFolder(folder_));
}

// What a refused file leaves: the design exactly as it was, the same records in the same places.
class RefusedFileTest : public DesignFilesTest {
protected:
    void RememberDesign() {
        before_ = DesignBytes();
        firstLayer_ = doc_.firstLayer;
        settings_ = doc_.settings;
        views_ = doc_.savedViews;
        view_ = g_ViewProjection;
    }
    // Empty when the design is as it was remembered.
    std::string ChangeToDesign() {
        if (doc_.firstLayer != firstLayer_ || doc_.settings != settings_ || doc_.savedViews != views_) {
            return "the design's records were replaced";
        }
        if (memcmp(&view_, &g_ViewProjection, sizeof view_) != 0) {
            return "the view turned";
        }
        return FirstDifference(before_, DesignBytes());
    }

    std::string before_;
    Layer* firstLayer_ = nullptr;
    DesignSettings* settings_ = nullptr;
    SavedView3D* views_ = nullptr;
    ViewProjection view_ = {};
};

TEST_F(RefusedFileTest, FilesOfOtherVersionsAndWithoutTheFloorsAreRefused) {
    BuildDesign();
    RememberDesign();
    std::string good = DesignBytes();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"version 11501", BigEndian32(11501) + good.substr(4)},
        {"version 11300", BigEndian32(11300) + good.substr(4)},
        {"version 9999", BigEndian32(9999) + good.substr(4)},
        {"shorter than its header", good.substr(0, 5)},
        {"empty", ""},
    };
    // A design without "Third Floor": the floors section of the design with the third one renamed.
    std::string renamed = good;
    size_t third = renamed.find(kThirdFloorName);
    ASSERT_NE(std::string::npos, third);
    renamed[third] = 'X';
    cases.push_back({"no Third Floor", renamed});

    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    for (const Case& c : cases) {
        std::string path = WriteDesignFile("Refused.QRO", c.bytes);
        const size_t shown = boxes.Shown().size();
        EXPECT_FALSE(LoadDesignFile(path.c_str())) << c.what;
        ASSERT_EQ(shown + 1, boxes.Shown().size()) << c.what;
        EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown().back().caption);
        EXPECT_EQ(kDamagedText, boxes.Shown().back().text);
        EXPECT_EQ("", ChangeToDesign()) << c.what;
    }
    // A file that cannot be opened is no design at all: no message.
    EXPECT_FALSE(LoadDesignFile(PathOf("Missing.QRO").c_str()));
    EXPECT_EQ(cases.size(), boxes.Shown().size());
}

// A sun time that is no date (month 6, day 0) marks a current design file as damaged; a file of an
// older version keeps opening and its time becomes one the current version reads back.
TEST_F(RefusedFileTest, ASunTimeThatIsNoDateIsRefusedInCurrentFilesOnly) {
    BuildSmallDesign();
    RememberDesign();
    const SYSTEMTIME valid = doc_.sun.sunTime;
    doc_.sun.sunTime = {2024, 6, 0, 0, 12, 0, 0, 0};
    const std::string damaged = DesignBytes();
    const std::string older = DesignBytes(11420);
    doc_.sun.sunTime = valid;

    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const std::string path = WriteDesignFile("NoDate.QRO", damaged);
    EXPECT_FALSE(LoadDesignFile(path.c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kDamagedText, boxes.Shown().back().text);
    EXPECT_EQ("", ChangeToDesign());
    EXPECT_TRUE(damaged == ReadFileBytes(path)) << "the file stays as it was";

    ASSERT_TRUE(LoadDesignFile(WriteDesignFile("Older.QRO", older).c_str()));
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_TRUE(IsValidSunTime(doc_.sun.sunTime));
    // What the older design saves is a current file that opens again.
    const std::string saved = PathOf("Saved.QRO");
    ASSERT_TRUE(SaveDesignFile(saved.c_str()));
    EXPECT_TRUE(LoadDesignFile(saved.c_str()));
    EXPECT_EQ(1u, boxes.Shown().size());
}

TEST_F(RefusedFileTest, TruncatedFilesAreRefusedAtEveryByte) {
    BuildSmallDesign();
    RememberDesign();
    const std::string full = DesignBytes();
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const long live = LiveRecordCount();
    for (size_t cut = 0; cut < full.size(); cut++) {
        std::string path = WriteDesignFile("Cut.QRO", full.substr(0, cut));
        ASSERT_FALSE(LoadDesignFile(path.c_str())) << "cut at byte " << cut;
        ASSERT_EQ(live, LiveRecordCount()) << "cut at byte " << cut;
        // The design is compared whole now and then; the records' places every time.
        ASSERT_EQ(doc_.firstLayer, firstLayer_);
        ASSERT_EQ(doc_.settings, settings_);
        if (cut % 97 == 0) {
            ASSERT_EQ("", ChangeToDesign()) << "cut at byte " << cut;
        }
    }
    EXPECT_EQ(full.size(), boxes.Shown().size());
    EXPECT_EQ("", ChangeToDesign());
}

// The add-on categories belong to the design window, not to the file: neither a refused file
// (whose read is undone) nor one that opens frees or replaces them.
TEST_F(DesignFilesTest, OpeningAFileKeepsTheDesignsAddonCategories) {
    BuildSmallDesign();
    const std::string good = DesignBytes();
    AddonCategory* general = CreateAddonCategory("General");
    ASSERT_NE(nullptr, general);
    doc_.categories = general;
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
    } cases[] = {
        {"a refused file", good.substr(0, good.size() / 2), false},
        {"a file that opens", good, true},
    };
    for (const Case& c : cases) {
        std::string path = WriteDesignFile("Categories.QRO", c.bytes);
        EXPECT_EQ(c.opens, LoadDesignFile(path.c_str())) << c.what;
        EXPECT_EQ(general, doc_.categories) << c.what;
        EXPECT_EQ(1, LiveRecordCount("AddonCategory")) << c.what;
    }
    FreeAddonCategories();
}

TEST_F(RefusedFileTest, CorruptedFilesNeverCrashLeakOrHalfReplaceTheDesign) {
    BuildSmallDesign();
    const std::string good = DesignBytes();
    std::string goodPath = WriteDesignFile("Good.QRO", good);
    ASSERT_TRUE(LoadDesignFile(goodPath.c_str()));
    RememberDesign();
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const long live = LiveRecordCount();
    // The settings block is copied raw and read whatever it holds; the structure around it is
    // what a damaged byte can break.
    const size_t settingsEnd = 10 + 4046;
    const unsigned char values[] = {0x00, 0xFF};
    for (size_t at = 0; at < good.size(); at = at == 9 ? settingsEnd : at + 1) {
        for (unsigned char value : values) {
            std::string bad = good;
            bad[at] = (char)value;
            if (bad == good) {
                continue;
            }
            std::string path = WriteDesignFile("Bad.QRO", bad);
            if (LoadDesignFile(path.c_str())) {
                // A file that still reads replaces the design; the good file brings it back (the
                // add-on blocks of a load join those the design has, so they go first).
                FreeAddonDataBlocks();
                ASSERT_TRUE(LoadDesignFile(goodPath.c_str())) << "byte " << at;
                ASSERT_EQ("", FirstDifference(before_, DesignBytes())) << "byte " << at;
                RememberDesign();
            } else {
                ASSERT_EQ("", ChangeToDesign()) << "byte " << at << " = " << (int)value;
            }
            ASSERT_EQ(live, LiveRecordCount()) << "byte " << at << " = " << (int)value;
        }
    }
}

TEST_F(DesignFilesTest, LoadKeepsWhatTheFileDoesNotCarry) {
    // A version-10800 file: no saved views, palettes, elevation layer or terrain grid, and its own
    // add-on blocks.
    void* bytes = AllocRecord(3, "AddonDataBlock.bytes");
    memcpy(bytes, "new", 3);
    SetAddonDataBlock(bytes, 3, 700);
    bytes = AllocRecord(2, "AddonDataBlock.bytes");
    memcpy(bytes, "zz", 2);
    doc_.addOnBlocks->next = AllocRecordOf<AddonDataBlock>("AddonDataBlock");
    doc_.addOnBlocks->next->prev = doc_.addOnBlocks;
    doc_.addOnBlocks->next->addonId = 101;   // kept by no design; a file may still carry it
    doc_.addOnBlocks->next->bytes = bytes;
    doc_.addOnBlocks->next->size = 2;
    SetAddonDataBlock(nullptr, 0, 703);
    std::string path = WriteDesignFile("Old.QRO", DesignBytes(10800));
    FreeAddonDataBlocks();

    // The design has views, an elevation layer and blocks of its own.
    CreateSavedView();
    doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    Layer* elevation = doc_.elevEditLayer;
    bytes = AllocRecord(3, "AddonDataBlock.bytes");
    memcpy(bytes, "old", 3);
    SetAddonDataBlock(bytes, 3, 700);
    bytes = AllocRecord(4, "AddonDataBlock.bytes");
    memcpy(bytes, "keep", 4);
    SetAddonDataBlock(bytes, 4, 702);
    SavedView3D* view = doc_.savedViews;

    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    EXPECT_EQ(view, doc_.savedViews);
    EXPECT_EQ(elevation, doc_.elevEditLayer);
    const int32_t order[] = {700, 702, 703};
    const AddonDataBlock* block = doc_.addOnBlocks;
    for (int32_t id : order) {
        ASSERT_NE(nullptr, block);
        EXPECT_EQ(id, block->addonId);
        block = block->next;
    }
    EXPECT_EQ(nullptr, block) << "the block of add-on 101 is not kept";
    EXPECT_EQ(0, memcmp(FindBlock(700)->bytes, "new", 3));

    // A current file whose views section is empty keeps the views too.
    FreeSavedViews();
    path = WriteDesignFile("NoViews.QRO", DesignBytes());
    CreateSavedView();
    view = doc_.savedViews;
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    EXPECT_EQ(view, doc_.savedViews);
}

TEST_F(DesignFilesTest, FloorNamesTurnTheViewAndTopViewsJoinTheirFloors) {
    for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
        layer->Visible = 0;
    }
    Layer* topView = CreateLayer("X_TOP", 1, 1, nullptr);
    AppendFloor(topView);
    AddFilledObject(topView, ObjectKind::Line, 2);
    AddFilledObject(first_, ObjectKind::Line, 2);
    AppendFloor(CreateLayer(kLeftViewName, 1, 1, nullptr));
    std::string path = PathOf("Views.QRO");
    ASSERT_TRUE(SaveDesignFile(path.c_str()));

    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    Layer* first = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, doc_.activeLayer) << "with every floor hidden the first one read stays current";
    EXPECT_EQ(2, ObjectCount(first)) << "the top view's objects join their floor";
    Layer* renamed = FindLayerByName(kTopFirstFloorViewName);
    ASSERT_NE(nullptr, renamed);
    EXPECT_EQ(0, ObjectCount(renamed));
    EXPECT_EQ(nullptr, FindLayerByName("X_TOP"));
    EXPECT_EQ(270.0f, g_ViewProjection.Yaw);
    EXPECT_EQ(0.0f, g_ViewProjection.Pitch);
    EXPECT_EQ(3, doc_.settings->ViewPlane);
}

TEST_F(DesignFilesTest, SettingsBlockLongerThanTheRecordIsReadUpToItsEnd) {
    AddFilledObject(first_, ObjectKind::Line, 2);
    doc_.settings->WallHeight = 123.0f;
    std::string good = DesignBytes();
    // 30 bytes more than the record, as a later layout could have stored.
    std::string longer = good.substr(0, 6) + BigEndian32(4076) + good.substr(10, 4046) + std::string(30, '\x55') +
                         good.substr(10 + 4046);
    std::string path = WriteDesignFile("Longer.QRO", longer);
    doc_.settings->WallHeight = 96.0f;
    ASSERT_TRUE(LoadDesignFile(path.c_str()));
    EXPECT_EQ(123.0f, doc_.settings->WallHeight);
    EXPECT_EQ(1, ObjectCount(FindLayerByName(kFirstFloorName)));
}

} // namespace
