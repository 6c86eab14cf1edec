// The design body in the stream and the swap of a design's content for a body that is read.
#include "core/needs/needs_rooms.h"
#include "io/design_body.h"

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/app/current_design_scope.h"
#include "core/base/memory.h"
#include "core/records/addon_blocks.h"
#include "core/records/addon_lists.h"
#include "core/records/layers.h"
#include "core/records/palettes.h"
#include "core/records/paper_model_values.h"
#include "core/records/saved_view.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement_defaults.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_ids.h"
#include "io/object_records.h"
#include "io/palette_files.h"
#include "io/saved_view_records.h"
#include "io/settings_images.h"
#include "io/sun_position.h"
#include "io/terrain_grid.h"

namespace {

constexpr int32_t kFirstVersionWithAddonBlocks = 10500;
constexpr int32_t kFirstVersionWithNewFormats = 10900;
constexpr int32_t kFirstVersionWithPalettes = 11000;
constexpr int32_t kFirstVersionWithTerrain = 11400;
constexpr int32_t kFirstVersionWithSun = 11420;
constexpr int16_t kOldImperialFormatBits = 0x61;
constexpr int16_t kOldMetricFormatBits = 2;

// The one list of a design's content fields: moves each of them from `from` to `to` and clears
// it in `from`. The window's own fields (windows, path, undo ring, categories) stay where they are.
// A field missing here would be freed twice or leaked by the swap of a read, so a new owned field
// of Document joins this list and FreeDesignContent.
void MoveDesignContent(Document* from, Document* to) {
    to->firstLayer = from->firstLayer;
    to->activeLayer = from->activeLayer;
    to->viewLayer = from->viewLayer;
    to->topoLayer = from->topoLayer;
    to->elevEditLayer = from->elevEditLayer;
    to->settings = from->settings;
    to->addOnBlocks = from->addOnBlocks;
    to->textureNames = from->textureNames;
    to->savedViews = from->savedViews;
    to->palettes = from->palettes;
    to->terrainGrid = from->terrainGrid;
    from->firstLayer = from->activeLayer = from->viewLayer = nullptr;
    from->topoLayer = nullptr;
    from->elevEditLayer = nullptr;
    from->settings = nullptr;
    from->addOnBlocks = nullptr;
    from->textureNames = nullptr;
    from->savedViews = nullptr;
    from->palettes = nullptr;
    from->terrainGrid = nullptr;
}

// Clears the content fields; the window's own fields stay.
void DetachDesignContent(Document* doc) {
    Document dropped = {};
    MoveDesignContent(doc, &dropped);
}

// Settings of older files and of designs opened while the preferences ask for the new-plan units.
void FixLoadedSettings(DesignSettings* s, int32_t version) {
    const MeasurementDefaults& defaults = g_MeasurementDefaults;
    if (defaults.ForceNewPlanDefaults) {
        s->UnitSystem = defaults.DefaultToImperial ? kUnitSystemImperial : kUnitSystemMetric;
        if (s->UnitSystem == kUnitSystemImperial) {
            s->ImperialFormat = defaults.ImperialFormat;
        } else {
            s->MetricFormat = defaults.MetricFormat;
        }
    } else if (version < kFirstVersionWithNewFormats) {
        s->ImperialFormat |= kOldImperialFormatBits;
        s->MetricFormat |= kOldMetricFormatBits;
        s->AngleFormat = 0;
    }
    if (version < kFirstVersionWithNewFormats) {
        // Older files measured the sun's azimuth from another direction.
        s->SunAzimuth -= 90.0f;
        if (s->SunAzimuth < 0.0f) {
            s->SunAzimuth = 360.0f + s->SunAzimuth;
        }
    }
}

} // namespace

void WriteDesignBody() {
    WriteFileVersionHeader();
    WriteDesignSettingsBlock();
    WriteFloorsAndObjects();
    WriteAddonDataBlocks();
    WriteSavedViews();
    WriteDesignPalettes(g_Stream.WriteVersion);
    WriteElevationLayer();
    WriteTerrainGrid();
    WriteSunSettings();
}

bool CreateDesignContent(Document* doc) {
    CurrentDesignScope scope(doc);
    Layer* previous = nullptr;
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        Layer* floor = CreateLayer(name, 1, previous ? 0 : 1, nullptr);
        if (!floor) {
            return false;
        }
        if (previous) {
            floor->Prev = previous;
            previous->Next = floor;
        } else {
            doc->firstLayer = doc->activeLayer = floor;
        }
        previous = floor;
    }
    doc->elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    doc->settings = CreateDesignSettings();
    if (!doc->elevEditLayer || !doc->settings) {
        return false;
    }
    Palette* palette = CreateDefaultPalette();
    if (!palette) {
        return false;
    }
    palette->active = 1;
    BuildRoomSetsAllFloors();
    InitSunSettings();
    return true;
}

void FreeDesignContent(Document* doc) {
    CurrentDesignScope scope(doc);
    g_App.freeingLayers = 1;
    while (doc->firstLayer) {
        FreeLayer(doc->firstLayer);
    }
    FreeLayer(doc->topoLayer);
    FreeLayer(doc->elevEditLayer);
    g_App.freeingLayers = 0;
    FreeAddonDataBlocks();
    FreeAddonCategories();
    FreeTextureNames();
    // The saved views are released against the settings, which therefore go after them.
    FreeSavedViews();
    FreeAllPalettes();
    FreeRecord(doc->settings);
    FreeRecord(doc->terrainGrid);
    ForgetPaperModelValues(doc);
    DetachDesignContent(doc);
    doc->categories = nullptr;
}

void HoldDesignContent(Document* doc, HeldDesign* held) {
    // The whole Document is copied so that a failed read puts its other state back as well
    // (RestoreHeldDesign); its content moves, leaving the design empty for the read.
    held->content = *doc;
    MoveDesignContent(doc, &held->content);
    MovePaperModelValues(doc, &held->content);
    held->view = g_ViewProjection;
    held->terrainGridSize[0] = g_App.terrainGridSize[0];
    held->terrainGridSize[1] = g_App.terrainGridSize[1];
    held->topographyFileMissing = g_App.topographyFileMissing;
}

namespace {

bool ReadDesignSections(int32_t version, bool asFile) {
    DesignSettings* settings =
        version == kCurrentStreamVersion ? ReadDesignSettingsBlock() : LoadSettingsImage(version);
    if (!settings || StreamDamaged()) {
        return false;
    }
    if (asFile) {
        FixLoadedSettings(settings, version);
    }
    if (!ReadLayersAndObjects()) {
        return false;
    }
    if (version >= kFirstVersionWithAddonBlocks && !ReadAddonDataBlocks()) {
        return false;
    }
    if (!ReadSavedViews() || !ReadDesignPalettes(version)) {
        return false;
    }
    if (version >= kFirstVersionWithTerrain && (!ReadElevationLayer() || !ReadTerrainGrid())) {
        return false;
    }
    if (version >= kFirstVersionWithSun && !ReadSunSettings(version)) {
        return false;
    }
    return !StreamDamaged();
}

} // namespace

bool ReadDesignBody(int32_t version, bool asFile) {
    // One gathering of the serials taken serves every object of the body.
    BeginObjectSerialRead();
    const bool read = ReadDesignSections(version, asFile);
    EndObjectSerialRead();
    return read;
}

void RestoreHeldDesign(Document* doc, const HeldDesign& held) {
    // The categories never left the design: the held content carries the same list back.
    doc->categories = nullptr;
    FreeDesignContent(doc);
    *doc = held.content;
    MovePaperModelValues(&held.content, doc);
    g_ViewProjection = held.view;
    g_App.terrainGridSize[0] = held.terrainGridSize[0];
    g_App.terrainGridSize[1] = held.terrainGridSize[1];
    g_App.topographyFileMissing = held.topographyFileMissing;
}

void KeepReadDesign(Document* doc, const HeldDesign& held, int32_t version, bool keepMissingSections) {
    // Only the held content goes to `old`: the categories and window fields stay on the design.
    ForgetPaperModelValues(&held.content);
    Document previous = held.content;
    Document old = {};
    MoveDesignContent(&previous, &old);
    if (keepMissingSections) {
        if (!doc->elevEditLayer) {
            doc->elevEditLayer = old.elevEditLayer;
            old.elevEditLayer = nullptr;
        }
        if (!doc->savedViews) {
            doc->savedViews = old.savedViews;
            old.savedViews = nullptr;
        }
        if (version < kFirstVersionWithPalettes) {
            doc->palettes = old.palettes;
            old.palettes = nullptr;
        }
        // The blocks read join the design's own, a block of the same add-on replacing its own.
        AddonDataBlock* read = doc->addOnBlocks;
        doc->addOnBlocks = old.addOnBlocks;
        old.addOnBlocks = nullptr;
        while (read) {
            AddonDataBlock* next = read->next;
            SetAddonDataBlock(read->bytes, read->size, read->addonId);
            FreeRecord(read);
            read = next;
        }
    }
    // The old settings stay with the old content until the lists that need them are freed.
    FreeDesignContent(&old);
}

void MakeFirstShownFloorCurrent(Document* doc) {
    for (const char* name : {kFirstFloorName, kSecondFloorName, kThirdFloorName}) {
        Layer* floor = FindLayerByName(name);
        if (floor && floor->Active && floor->Visible) {
            doc->activeLayer = floor;
            return;
        }
    }
}

bool HasThreeFloors() {
    return FindLayerByName(kFirstFloorName) && FindLayerByName(kSecondFloorName) &&
           FindLayerByName(kThirdFloorName);
}
