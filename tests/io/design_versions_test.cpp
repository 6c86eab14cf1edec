// Design files of every accepted version, synthesised from one design in the layout of each
// version: what each holds comes back, and the older settings images come back corrected.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>

#include "core/base/memory.h"
#include "core/records/addon_blocks.h"
#include "core/records/layers.h"
#include "core/records/saved_view.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement_defaults.h"
#include "design_fixture.h"
#include "io/design_files.h"
#include "io/settings_images.h"

namespace {

// Writes one small design out in the layouts of twenty versions, opens the files in turn and
// checks what each gives back. The odd values go into the settings first and the files are made
// before the design is emptied, since DesignBytes writes the design as it stands. What is expected
// depends on the version: a field may come back as stored, be corrected, or hold a new design's
// value. After each load the content is freed and an empty elevation layer put back, so that
// leftovers cannot satisfy the checks on the next file. A second test pins the image sizes and the
// accepted versions.
constexpr int32_t kVersions[] = {10000, 10300, 10350, 10351, 10400, 10410, 10450, 10500, 10700, 10701,
                                 10750, 10800, 10900, 11000, 11100, 11200, 11400, 11410, 11420, 11500};

class DesignVersionTest : public DesignFileTest {};

bool HasBlock(int32_t id) {
    for (const AddonDataBlock* block = g_App.currentDocument->addOnBlocks; block; block = block->next) {
        if (block->addonId == id) {
            return true;
        }
    }
    return false;
}

TEST_F(DesignVersionTest, EveryAcceptedVersionOpensWithItsConversions) {
    BuildSmallDesign();
    const int firstCount = ObjectCount(first_);
    DesignSettings* s = doc_.settings;
    // Values that the corrections of older images change, or keep.
    s->CurvedWallSegmentLength = 10.0f;
    s->ShadowQuality = 2;
    s->PickRadius = 99;
    s->StudSpacing = 5.5f;
    s->ElevationZoom = 3.0f;
    s->Modified = 7;
    s->SunAzimuth = 45.0f;
    s->ImperialFormat = 0;
    s->MetricFormat = 0;
    s->AngleFormat = 3;
    s->PlanVisibility[8] = 0;
    s->DefaultTextureId = -1;
    lstrcpynA(s->DefaultTextureName, "Sky.jpg", sizeof s->DefaultTextureName);
    s->TerrainTextureId = 0;
    s->SkyColor = {1, 2, 3};
    s->RenderColor = {0, 192, 0};
    s->DimensionColor = {5, 5, 5};
    s->StairWidth = 999.0f;       // at byte 794, the first past the image of version 10000
    doc_.savedViews->AerialAltitude = 1200.0f;
    doc_.savedViews->AerialAzimuth = 30.0f;
    DesignSettings* fresh = CreateDesignSettings();
    // A copy by value, as the record itself is freed on the next line. It supplies the expected
    // value of fields that an image is too short to hold.
    const DesignSettings defaults = *fresh;
    FreeRecord(fresh);
    std::map<int32_t, std::string> files;
    for (int32_t version : kVersions) {
        files[version] = WriteDesignFile((std::to_string(version) + ".QRO").c_str(), DesignBytes(version));
    }
    // A load from an image is expected to give PickRadius this 7 instead of the stored 99; version
    // 11500 keeps the 99.
    g_App.selectRadius = 7.0f;
    g_MeasurementDefaults.ForceNewPlanDefaults = 0;
    FreeDesignContent();
    doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);

    for (int32_t v : kVersions) {
        SCOPED_TRACE("version " + std::to_string(v));
        ASSERT_TRUE(LoadDesignFile(files[v].c_str()));
        s = doc_.settings;
        // SettingsImageSize(11500) is 0, so without this flag stored() would take the fields of an
        // 11500 file for missing ones.
        const bool image = v < 11500;
        // A field past the end of an older image keeps the value of a new design.
        auto stored = [&](size_t offset, size_t size) { return !image || offset + size <= (size_t)SettingsImageSize(v); };
        EXPECT_EQ(firstCount, ObjectCount(FindLayerByName(kFirstFloorName)));
        EXPECT_EQ(2, ObjectCount(FindLayerByName(kSecondFloorName)));

        EXPECT_EQ(42.0f, s->CurvedWallSegmentLength);
        EXPECT_EQ(image ? 5 : 2, s->ShadowQuality);
        EXPECT_EQ(image ? 7 : 99, s->PickRadius);
        EXPECT_EQ(v <= 10351 || v == 11500 ? 16.0f : 5.5f, s->StudSpacing);
        EXPECT_EQ(v <= 10351 ? 1.0f : 3.0f, s->ElevationZoom);
        EXPECT_EQ(v <= 10351 || v == 11500 ? 0 : 7, s->Modified);
        const float azimuth = stored(offsetof(DesignSettings, SunAzimuth), 4) ? 45.0f : defaults.SunAzimuth;
        // Before 10900 the azimuth comes back turned by 90 degrees and kept from going negative:
        // 45 - 90 + 360 = 315. A default standing in for a missing field is turned as well.
        EXPECT_EQ(v < 10900 ? azimuth - 90.0f + (azimuth < 90.0f ? 360.0f : 0.0f) : 45.0f, s->SunAzimuth);
        // AngleFormat stands for all three format fields here. Where they were stored, files
        // before 10900 turn the imperial 0 into 0x61 and the metric 0 into 2, while later files
        // keep 0.
        const bool formats = stored(offsetof(DesignSettings, AngleFormat), 2);
        EXPECT_EQ((formats ? 0 : defaults.ImperialFormat) | (v < 10900 ? 0x61 : 0), s->ImperialFormat);
        EXPECT_EQ((formats ? 0 : defaults.MetricFormat) | (v < 10900 ? 2 : 0), s->MetricFormat);
        EXPECT_EQ(v < 10900 ? 0 : 3, s->AngleFormat);
        if (v >= 10350) {
            EXPECT_EQ(0x100u, s->PlanVisibility[8] & 0x100u);
        }
        EXPECT_EQ(v == 10000 ? defaults.StairWidth : 999.0f, s->StairWidth);
        if (v >= 10800) {
            // The files were written with id -1 and a name, so from 10800 on the id must have been
            // found through the name.
            EXPECT_STREQ("Sky.jpg", GetTextureNameById(s->DefaultTextureId));
        } else {
            EXPECT_EQ(-1, s->DefaultTextureId);
        }
        const uint16_t sky = image ? 0xFFFF : 1;
        EXPECT_EQ(sky, s->SkyColor.Red);
        EXPECT_EQ(0x8F8F, s->RenderColor.Green) << "the old default ground colour";
        EXPECT_EQ(v < 11400 ? 0 : 5, s->DimensionColor.Red);
        EXPECT_EQ(1, s->NavigationMode);

        EXPECT_EQ(v >= 10500, HasBlock(700));
        if (v >= 10900) {
            ASSERT_EQ(1, CountSavedViews());
            EXPECT_STREQ("Porch", doc_.savedViews->Name);
            // Views of 10900 to 11100 come back with 2400 and 0 instead of the 1200 and 30 set
            // above, which are kept from 11200 on.
            EXPECT_EQ(v < 11200 ? 2400.0f : 1200.0f, doc_.savedViews->AerialAltitude);
            EXPECT_EQ(v < 11200 ? 0.0f : 30.0f, doc_.savedViews->AerialAzimuth);
        }
        EXPECT_EQ(v >= 11400, doc_.terrainGrid != nullptr);
        ASSERT_NE(nullptr, doc_.elevEditLayer);
        EXPECT_EQ(v >= 11400 ? 1 : 0, ObjectCount(doc_.elevEditLayer)) << "older files keep the design's layer";
        for (Layer* layer = doc_.firstLayer; layer; layer = layer->Next) {
            EXPECT_EQ("", CheckLayerLinks(layer)) << layer->Name;
        }
        // Older files keep the design's add-on blocks and elevation layer: the next starts without.
        FreeDesignContent();
        doc_.elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    }
}

TEST_F(DesignVersionTest, ImagesHaveTheSizeOfTheirVersion) {
    const struct {
        int32_t version;
        int32_t size;
    } sizes[] = {{10000, 794},  {10300, 1418}, {10351, 1444}, {10450, 1650}, {10750, 1904},
                 {10800, 3478}, {11000, 3650}, {11100, 3662}, {11410, 3920}, {11420, 3952}};
    for (const auto& entry : sizes) {
        EXPECT_EQ(entry.size, SettingsImageSize(entry.version)) << entry.version;
    }
    // Acceptance goes by single versions, not by a range: 10100, 10600 and 11300 lie between
    // accepted ones and are refused. 11500 is accepted although its image size is 0.
    for (int32_t other : {0, 9999, 10100, 10600, 11300, 11500, 11501, 12000}) {
        EXPECT_EQ(0, SettingsImageSize(other)) << other;
        EXPECT_EQ(other == 11500, IsAcceptedDesignVersion(other)) << other;
    }
}

} // namespace
