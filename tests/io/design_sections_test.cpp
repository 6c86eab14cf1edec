// The sections of design files one at a time: saved views, the terrain grid, old topography files
// and the conversions of older designs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/saved_view.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_fixture.h"
#include "io/byte_stream.h"
#include "io/design_files.h"
#include "io/design_sections.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/old_designs.h"
#include "io/saved_view_records.h"
#include "io/terrain_grid.h"
#include "support/message_box_script.h"
#include "support/older_design_files.h"

namespace {

std::string Byte(int value) {
    return std::string(1, (char)value);
}

class DesignSectionTest : public DesignFileTest {
protected:
    // A view whose every value differs from the others.
    SavedView3D* AddDistinctView(const char* name) {
        SavedView3D* v = CreateSavedView();
        lstrcpynA(v->Name, name, sizeof v->Name);
        v->NavigationMode = 2;
        v->FreeLook = 3;
        float* floats[] = {&v->FlyPitch,     &v->FlyAzimuth,    &v->WalkHeading, &v->WalkEyeX,     &v->WalkEyeZ,
                           &v->FlyDistance,  &v->WalkEyeHeight, &v->OrbitTargetX, &v->OrbitTargetZ};
        for (int i = 0; i < 9; i++) {
            *floats[i] = 10.0f + i;
        }
        v->CutawayHeight = 20;
        v->CutawayMode = 21;
        v->Hidden3DElements = 22;
        v->SettingByte420 = 23;
        v->HideDoors = 24;
        v->RenderLotBase = 25;
        v->SettingByte3520 = 26;
        v->OrthographicView = 27;
        v->RenderStyle = 28;
        v->TrensaOn = 29;
        v->TrensaOpacity = 30;
        v->LightBrightness = 31.0f;
        v->SunlightOn = 32;
        v->SunDirection = 33.0f;
        v->SunAngle = 34.0f;
        v->SunlightIntensity = 35;
        v->WalkPitch = 36.0f;
        v->AmbientBrightness = 37.0f;
        v->AdjustBackground = 38;
        v->CameraAngle = 39;
        v->OrbitFieldOfView = 40.0f;
        v->WalkFieldOfView = 41.0f;
        v->TexturedWireframe = 42;
        v->AerialAzimuth = 43.0f;
        v->AerialAltitude = 44.0f;
        v->ElevationAngle = 45.0f;
        v->ElevationPanX = 46.0f;
        v->ElevationPanY = 47.0f;
        v->ElevationZoom = 48.0f;
        v->ElevationViewOn = 49;
        v->PaperModelOn = 50;
        return v;
    }

    // The view above as the table of the section lays it out, at `version`.
    static std::string DistinctViewBytes(const std::string& name, int32_t version) {
        std::string b = BigEndian32((int32_t)name.size()) + name;
        b += BigEndian16(2) + Byte(3);
        for (int i = 0; i < 9; i++) {
            b += BigEndianFloat(10.0f + i);
        }
        b += BigEndian32(20) + BigEndian16(21) + BigEndian32(22) + Byte(23) + BigEndian32(24);
        // Lot base, render style, the byte at 3520, the orthographic view, see-through on and opacity.
        b += Byte(25) + BigEndian16(28) + Byte(26) + BigEndian16(27) + Byte(29) + BigEndian16(30);
        b += BigEndianFloat(31.0f) + Byte(32) + BigEndianFloat(33.0f) + BigEndianFloat(34.0f) + BigEndian16(35);
        b += BigEndianFloat(36.0f) + BigEndianFloat(37.0f) + Byte(38);
        if (version >= 11200) {
            b += BigEndian32(39) + BigEndianFloat(40.0f) + BigEndianFloat(41.0f) + Byte(42);
            b += BigEndianFloat(43.0f) + BigEndianFloat(44.0f);
        }
        if (version >= 11400) {
            b += BigEndianFloat(45.0f) + BigEndianFloat(46.0f) + BigEndianFloat(47.0f) + BigEndianFloat(48.0f);
            b += Byte(49) + Byte(50);
        }
        return b;
    }
};

TEST_F(DesignSectionTest, SavedViewsKeepTheStoredOrderAndWidthsOfEachVersion) {
    AddDistinctView("Kitchen");
    for (int32_t version : {10800, 10900, 11200, 11400, 11500}) {
        BeginCapture();
        g_Stream.WriteVersion = version;
        WriteSavedViews();
        std::string expected = version < 10900 ? "" : BigEndian32(1) + DistinctViewBytes("Kitchen", version);
        EXPECT_EQ(HexBytes(expected), HexBytes(TakeWritten())) << version;
    }

    // Read back from a file of 11100: the values it lacks come from the design and the program.
    DesignSettings* s = doc_.settings;
    s->ViewAngleCode = 5317;
    s->ViewAngle = 55.0f;
    s->FieldOfView = 65.0f;
    s->ElevationView[3] = 4.0f;
    g_App.texturedWire = 1;
    lstrcpynA(s->LastViewName, "Kitchen", sizeof s->LastViewName);
    BeginRead(BigEndian32(2) + DistinctViewBytes("Hall", 11100) + DistinctViewBytes(std::string(200, 'n'), 11100),
              11100);
    EXPECT_TRUE(ReadSavedViews());
    EXPECT_FALSE(EndRead());
    ASSERT_EQ(2, CountSavedViews());
    SavedView3D* hall = doc_.savedViews;
    EXPECT_STREQ("Hall", hall->Name);
    EXPECT_EQ(28, hall->RenderStyle);
    EXPECT_EQ(26, hall->SettingByte3520);
    EXPECT_EQ(27, hall->OrthographicView);
    EXPECT_EQ(5317, hall->CameraAngle);
    EXPECT_EQ(65.0f, hall->WalkFieldOfView);
    EXPECT_EQ(1, hall->TexturedWireframe);
    EXPECT_EQ(0.0f, hall->AerialAzimuth);
    EXPECT_EQ(2400.0f, hall->AerialAltitude);
    EXPECT_EQ(4.0f, hall->ElevationZoom);
    EXPECT_EQ(std::string(127, 'n'), hall->Next->Name) << "a longer name is cut to the record";
    EXPECT_STREQ("", s->LastViewName);

    // A count of 0 keeps the views; a name longer than the data left is damage.
    BeginRead(BigEndian32(0), 11500);
    EXPECT_TRUE(ReadSavedViews());
    EndRead();
    EXPECT_EQ(2, CountSavedViews());
    BeginRead(BigEndian32(1) + BigEndian32(100000) + std::string(200, 'x'), 11500);
    EXPECT_FALSE(ReadSavedViews());
    EXPECT_TRUE(EndRead());
}

TEST_F(DesignSectionTest, TerrainGridIsStoredRowByRow) {
    DesignSettings* s = doc_.settings;
    s->TerrainPatchSize = 24.0f;
    s->LotWidth = 600.0f;
    s->LotDepth = 480.0f;
    s->LotSizeUnit = 2;
    s->BoundsMinX = -10.0f;
    s->BoundsMaxX = 20.0f;
    s->BoundsMinZ = -30.0f;
    s->BoundsMaxZ = 40.0f;
    s->TerrainGridSize[0] = 3;
    s->TerrainGridSize[1] = 2;
    doc_.terrainGrid = static_cast<float*>(AllocRecord(12 * sizeof(float), "TerrainGrid"));
    for (int r = 0; r <= 3; r++) {
        for (int c = 0; c <= 2; c++) {
            doc_.terrainGrid[r * 3 + c] = 10.0f * r + c;   // node (r, c)
        }
    }
    const std::string head = BigEndianFloat(24.0f) + BigEndianFloat(600.0f) + BigEndianFloat(480.0f) +
                             BigEndian16(2) + BigEndianFloat(-10.0f) + BigEndianFloat(20.0f) +
                             BigEndianFloat(-30.0f) + BigEndianFloat(40.0f);
    BeginCapture();
    WriteTerrainGrid();
    std::string written = TakeWritten();
    ASSERT_EQ(head.size() + 8 + 12 * 4, written.size());
    EXPECT_EQ(HexBytes(head + BigEndian32(3) + BigEndian32(2)), HexBytes(written.substr(0, head.size() + 8)));
    const size_t heights = head.size() + 8;
    EXPECT_EQ(BigEndianFloat(1.0f), written.substr(heights + 4, 4)) << "node (0, 1) is the second height";
    EXPECT_EQ(BigEndianFloat(10.0f), written.substr(heights + 12, 4)) << "node (1, 0) is the fourth";

    // Read into a design without a grid.
    FreeRecord(doc_.terrainGrid);
    doc_.terrainGrid = nullptr;
    s->TerrainGridSize[0] = s->TerrainGridSize[1] = 0;
    s->LotWidth = 0.0f;
    BeginRead(written, 11500);
    EXPECT_TRUE(ReadTerrainGrid());
    EXPECT_FALSE(EndRead());
    ASSERT_NE(nullptr, doc_.terrainGrid);
    EXPECT_EQ(600.0f, s->LotWidth);
    EXPECT_EQ(3, g_App.terrainGridSize[0]);
    EXPECT_EQ(2, s->TerrainGridSize[1]);
    EXPECT_EQ(32.0f, doc_.terrainGrid[11]);

    // Counts of 0 keep the grid the design has and read no heights.
    float* kept = doc_.terrainGrid;
    BeginRead(head + BigEndian32(0) + BigEndian32(5) + BigEndian16(400), 11500);
    EXPECT_TRUE(ReadTerrainGrid());
    EXPECT_EQ(400, ReadInt16Value());
    EndRead();
    EXPECT_EQ(kept, doc_.terrainGrid);

    // A design without a grid stores counts 0 and no heights.
    FreeRecord(doc_.terrainGrid);
    doc_.terrainGrid = nullptr;
    BeginCapture();
    WriteTerrainGrid();
    EXPECT_EQ(HexBytes(head + BigEndian32(0) + BigEndian32(0)), HexBytes(TakeWritten()));

    // Counts beyond the data are damage, found before anything is allocated.
    const long live = LiveRecordCount();
    BeginRead(head + BigEndian32(30000) + BigEndian32(30000) + std::string(64, '\0'), 11500);
    EXPECT_FALSE(ReadTerrainGrid());
    EXPECT_TRUE(EndRead());
    EXPECT_EQ(live, LiveRecordCount());
    EXPECT_EQ(nullptr, doc_.terrainGrid);
}

class TopographyFileTest : public DesignSectionTest {
protected:
    // An old topography file: its version, a grid of 1 by 1 cells, the settings image of 8000 files
    // or the body version of 9000 files, then a floor with a topography line, a wall and a second
    // topography line of the old subkind.
    std::string TopographyFile(int32_t version) {
        Layer* scratch = CreateLayer("Topo", 1, 1, nullptr);
        PlanObject* line = AddFilledObject(scratch, ObjectKind::Topography, 2);
        line->LineWidth = 48.0f;
        AddFilledObject(scratch, ObjectKind::Polygon, 3);
        AddFilledObject(scratch, ObjectKind::Topography, 2)->Subkind = kSubkindOldTopography;
        std::string bytes = TopographyFileBytes(version, scratch);
        FreeLayer(scratch);
        return bytes;
    }
};

TEST_F(TopographyFileTest, OldTopographyFilesBecomeTheGridAndTheFirstFloorsLines) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // The files were made by another program and are often read-only: they convert all the same.
    const struct {
        int32_t version;
        bool readOnly;
    } kCases[] = {{8000, false}, {9000, false}, {9000, true}};
    for (const auto& c : kCases) {
        const int32_t version = c.version;
        SCOPED_TRACE(std::to_string(version) + (c.readOnly ? " read-only" : ""));
        EmptyLayer(first_);
        std::string path = WriteDesignFile(c.readOnly ? "Fixed.QTO" : "Lot.QTO", TopographyFile(version));
        SetFileAttributesA(path.c_str(), c.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
        // The attribute does not stop a privileged user from writing; a reader that shares the
        // file for reading only stops everyone.
        HANDLE reader = c.readOnly ? CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                 0, nullptr)
                                   : INVALID_HANDLE_VALUE;
        lstrcpynA(doc_.settings->TopographyPath, path.c_str(), sizeof doc_.settings->TopographyPath);
        const bool loaded = LoadTopographyFile(doc_.settings->TopographyPath);
        if (reader != INVALID_HANDLE_VALUE) {
            CloseHandle(reader);
        }
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(loaded);
        EXPECT_STREQ("", doc_.settings->TopographyPath);
        EXPECT_EQ(0, g_App.topographyFileMissing);
        ASSERT_NE(nullptr, doc_.terrainGrid);
        EXPECT_EQ(15.0f, doc_.terrainGrid[3]);
        ASSERT_EQ(2, ObjectCount(first_)) << "only the topography lines are kept";
        PlanObject* line = first_->FirstObject;
        EXPECT_EQ(ObjectKind::Topography, line->Kind);
        EXPECT_EQ(128, line->PlanBits);
        EXPECT_EQ(DisplayUnitsToPlan(48.0f, doc_.settings, false), line->Elevation);
        EXPECT_EQ(197, line->Next->Subkind);
        EXPECT_EQ(first_, line->Layer);
        EXPECT_EQ("", CheckLayerLinks(first_));
        ASSERT_NE(nullptr, doc_.topoLayer);
        EXPECT_EQ(0, ObjectCount(doc_.topoLayer));
    }
    EXPECT_TRUE(boxes.Shown().empty());

    // A file of another version: the message, and the design gets a flat grid.
    std::string other = TopographyFile(9000);
    other.replace(0, 4, BigEndian32(9100));
    std::string path = WriteDesignFile("Newer.QTO", other);
    EXPECT_FALSE(LoadTopographyFile(path.c_str()));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("File Error - Unrecognized Format", boxes.Shown()[0].caption);
    EXPECT_EQ("This file has been damaged, or was created by a more recent version of Quarn Gradova.",
              boxes.Shown()[0].text);
    ASSERT_NE(nullptr, doc_.terrainGrid);

    // A missing file named by the settings: no message here, the topography check is told.
    std::string missing = PathOf("Gone.QTO");
    lstrcpynA(doc_.settings->TopographyPath, missing.c_str(), sizeof doc_.settings->TopographyPath);
    EXPECT_FALSE(LoadTopographyFile(doc_.settings->TopographyPath));
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(1, g_App.topographyFileMissing);
    EXPECT_EQ(missing, g_App.missingTopographyFile);
    EXPECT_STREQ("", doc_.settings->TopographyPath);
}

TEST_F(TopographyFileTest, OlderDesignsConvertTheTopographyFileTheyName) {
    AddFilledObject(first_, ObjectKind::Line, 2);
    std::string lot = WriteDesignFile("Lot.QTO", TopographyFile(9000));
    lstrcpynA(doc_.settings->TopographyPath, lot.c_str(), sizeof doc_.settings->TopographyPath);
    std::string design = WriteDesignFile("Old.QRO", DesignBytes(11200));
    lstrcpynA(doc_.settings->TopographyPath, PathOf("Gone.QTO").c_str(), sizeof doc_.settings->TopographyPath);
    std::string missing = WriteDesignFile("Missing.QRO", DesignBytes(11200));

    // The topography file is read-only and held open for reading by another program.
    SetFileAttributesA(lot.c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE reader = CreateFileA(lot.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    const bool loaded = LoadDesignFile(design.c_str());
    CloseHandle(reader);
    SetFileAttributesA(lot.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(loaded);
    // Saved, the design holds the grid and the lines itself and names no topography file.
    const std::string saved = PathOf("Converted.QRO");
    ASSERT_TRUE(SaveDesignFile(saved.c_str()));
    ASSERT_TRUE(LoadDesignFile(saved.c_str()));
    Layer* first = FindLayerByName(kFirstFloorName);
    EXPECT_EQ(3, ObjectCount(first)) << "the design's line and the file's two topography lines";
    for (PlanObject* obj = first->FirstObject->Next; obj; obj = obj->Next) {
        EXPECT_EQ(ObjectKind::Topography, obj->Kind);
        EXPECT_EQ(128, obj->PlanBits);
    }
    EXPECT_STREQ("", doc_.settings->TopographyPath);
    ASSERT_NE(nullptr, doc_.terrainGrid);
    EXPECT_EQ(15.0f, doc_.terrainGrid[3]);

    ASSERT_TRUE(LoadDesignFile(missing.c_str()));
    EXPECT_EQ(1, g_App.topographyFileMissing);
    EXPECT_EQ(PathOf("Gone.QTO"), g_App.missingTopographyFile);
    EXPECT_STREQ("", doc_.settings->TopographyPath);
}

TEST_F(DesignSectionTest, TopViewLayersJoinTheirFloorsWhenBothExist) {
    Layer* topFirst = CreateLayer(kTopFirstFloorViewName, 1, 1, nullptr);
    Layer* topSecond = CreateLayer(kTopSecondFloorViewName, 1, 1, nullptr);
    AppendFloor(topFirst);
    AppendFloor(topSecond);
    PlanObject* a = AddFilledObject(topFirst, ObjectKind::Line, 2);
    PlanObject* b = AddFilledObject(topFirst, ObjectKind::Line, 2);
    AddFilledObject(topSecond, ObjectKind::Line, 2);
    AddFilledObject(first_, ObjectKind::Line, 2);
    FreeLayer(second_);
    second_ = nullptr;
    MergeTopViewLayers();
    EXPECT_EQ(3, ObjectCount(first_));
    EXPECT_EQ(a, first_->FirstObject->Next);
    EXPECT_EQ(b, a->Next);
    EXPECT_EQ(first_, b->Layer);
    EXPECT_EQ(0, ObjectCount(topFirst));
    EXPECT_EQ(1, ObjectCount(topSecond)) << "without \"Second Floor\" its top view keeps its objects";
    EXPECT_EQ("", CheckLayerLinks(first_));
}

// The elevation add-on's block: a lead-in, the version, a settings image, then little-endian
// records. An object-flags record (602) names an object of the floors by serial.
TEST_F(DesignSectionTest, ElevationBlocksSetTheAnglesTheyNameAndAreRemoved) {
    PlanObject* door = AddFilledObject(first_, ObjectKind::Line, 2);
    PlanObject* member = AddFilledMember(AddFilledObject(second_, ObjectKind::Group, 0), ObjectKind::Line, 2);
    auto record = [](uint32_t serial, int32_t angle) {
        std::string r = "\x5A\x02";   // tag 602, little-endian
        for (int32_t value : {(int32_t)serial, angle}) {
            for (int i = 0; i < 4; i++) {
                r += (char)((uint32_t)value >> (8 * i));
            }
        }
        return r;
    };
    const std::string end = "\x5B\x02";   // 603
    auto addBlock = [](const std::string& bytes) {
        void* copy = bytes.empty() ? nullptr : AllocRecord(bytes.size(), "AddonDataBlock.bytes");
        if (copy) {
            memcpy(copy, bytes.data(), bytes.size());
        }
        SetAddonDataBlock(copy, (int32_t)bytes.size(), 103);
    };

    // With a version: 8 bytes, -1, the version 8000 and its 3478-byte image.
    std::string versioned = std::string(8, 'L') + BigEndian16(-1) + BigEndian32(8000) + std::string(3478, '\0');
    addBlock(versioned + record(door->Serial, 90) + record(member->Serial, 270) + end);
    ImportElevationAddonBlock();
    EXPECT_EQ(90, door->ViewLink);
    EXPECT_EQ(270, member->ViewLink) << "members of groups are searched too";
    EXPECT_EQ(nullptr, doc_.addOnBlocks);

    // Without a version the image's fence values tell 8000 (3478 bytes) from 7500 (1650 bytes).
    std::string image8000(3478, '\0');
    const float fence[5] = {72.0f, 72.0f, 24.0f, 72.0f, 72.0f};
    memcpy(&image8000[2928], fence, sizeof fence);
    addBlock(image8000 + record(door->Serial, 180) + end + std::string(200, '\0'));
    ImportElevationAddonBlock();
    EXPECT_EQ(180, door->ViewLink);
    std::string image7500(1650, '\0');
    addBlock(image7500 + record(door->Serial, 0) + end + std::string(2000, '\0'));
    ImportElevationAddonBlock();
    EXPECT_EQ(0, door->ViewLink);

    // An empty block goes as well, and so does one whose records are cut short.
    addBlock("");
    ImportElevationAddonBlock();
    EXPECT_EQ(nullptr, doc_.addOnBlocks);
    addBlock(versioned + record(door->Serial, 45).substr(0, 5));
    ImportElevationAddonBlock();
    EXPECT_EQ(0, door->ViewLink);
    EXPECT_EQ(nullptr, doc_.addOnBlocks);
    EXPECT_FALSE(g_Stream.EndOfData);
}

} // namespace
