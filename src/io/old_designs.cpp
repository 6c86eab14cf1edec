// Conversions of older designs at load time: the deck steps that version 10350 kept as edge
// flags, the objects of the old top-view layers and the elevation drawings of the old elevation
// add-on.
#include "io/old_designs.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/addon_blocks.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_flag_records.h"

namespace {

// Edge flags of decks in version-10350 designs: the edge has a step, and its two handrails.
constexpr int32_t kOldDeckStepFlag = 2;
constexpr int32_t kOldDeckStepLeftHandrail = 8;
constexpr int32_t kOldDeckStepRightHandrail = 16;

constexpr int32_t kElevationAddonId = 103;
constexpr int32_t kElevationLeadInBytes = 8;
constexpr int16_t kVersionFollows = -1;
constexpr int32_t kUnversionedBlock = 1;
constexpr int32_t kVersion7500 = 7500;
constexpr int32_t kVersion8000 = 8000;
constexpr int32_t kProbeImageBytes = 3650;
constexpr int32_t kFenceValuesOffset = 2928;
constexpr int16_t kExchangeObjectTag = 300;
constexpr int16_t kObjectFlagsTag = 602;
constexpr int32_t kOldElevationSubkind = 10000;
constexpr int32_t kElevationPlanBits = 2;

int32_t ElevationImageBytes(int32_t version) {
    if (version == kVersion7500) {
        return 1650;
    }
    if (version == kVersion8000) {
        return 3478;
    }
    return kProbeImageBytes;
}

// A block without a version tells 8000 from 7500 by the fence defaults that 8000 images carry.
int32_t ProbeElevationVersion() {
    static const float kFenceDefaults[5] = {72.0f, 72.0f, 24.0f, 72.0f, 72.0f};
    uint8_t* image = static_cast<uint8_t*>(AllocRecord(kProbeImageBytes, "ElevationImage"));
    int32_t version = kVersion7500;
    if (image && StreamRead(image, kProbeImageBytes)) {
        float fence[5];
        memcpy(fence, image + kFenceValuesOffset, sizeof fence);
        if (memcmp(fence, kFenceDefaults, sizeof fence) == 0) {
            version = kVersion8000;
        }
    }
    FreeRecord(image);
    // The image is read again from the start in the size of its version.
    g_Stream.ClipboardPosition = 0;
    g_Stream.EndOfData = false;
    return version;
}

// What an elevation object's old plan bits said of its direction, as a view angle.
void SetDirectionFromPlanBits(PlanObject* obj) {
    switch (obj->PlanBits) {
    case 1: obj->ViewLink = 0; break;
    case 2: obj->ViewLink = 180; break;
    case 4: obj->ViewLink = 270; break;
    case 8: obj->ViewLink = 90; break;
    case 16: obj->ViewLink = 0; break;
    default: break;
    }
}

void ReadElevationRecords(Document* doc, int32_t size) {
    while (!g_Stream.EndOfData && g_Stream.ClipboardPosition < size) {
        const int16_t tag = ReadInt16();
        if (g_Stream.EndOfData) {
            return;
        }
        if (tag == kExchangeObjectTag) {
            if (!doc->elevEditLayer) {
                return;
            }
            PlanObject* obj = ReadExchangeObject(doc->elevEditLayer, true);
            if (!obj) {
                continue;
            }
            SetObjectSelected(obj, kDeselectObjects, 0);
            if (obj->Subkind == kOldElevationSubkind) {
                obj->Subkind = 0;
            }
            SetDirectionFromPlanBits(obj);
            obj->PlanBits = kElevationPlanBits;
            if (obj->Kind == ObjectKind::LeaderDimension) {
                obj->Subkind = ObjectKind::LeaderDimension;
            }
        } else if (tag == kObjectFlagsTag) {
            ReadObjectFlagsRecord();
        } else {
            return;
        }
    }
}

void ReadElevationBlock(Document* doc, const AddonDataBlock* block) {
    const ByteStream kept = g_Stream;
    BeginMemoryBlockRead(block->bytes, block->size);
    g_Stream.EndOfData = false;
    StreamSkip(kElevationLeadInBytes);
    if (ReadInt16Value() == kVersionFollows) {
        g_Stream.ReadVersion = ReadInt32Value();
    } else {
        g_Stream.ReadVersion = kUnversionedBlock;
        g_Stream.ClipboardPosition = 0;
        g_Stream.ReadVersion = ProbeElevationVersion();
    }
    StreamSkip(ElevationImageBytes(g_Stream.ReadVersion));
    ReadElevationRecords(doc, block->size);
    EndMemoryBlockRead();
    g_Stream.ReadVersion = kept.ReadVersion;
    g_Stream.EndOfData = kept.EndOfData;
}

} // namespace

void AddDeckStepFromOldSegment(PlanObject* deck, PathPoint* start, PathPoint* end) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!deck || !start || !end || !settings || !(start->SegmentFlags & kOldDeckStepFlag)) {
        return;
    }
    // The step is made with the design's defaults, then takes the edge's own values. The record
    // AddDeckStep returns is the one of the step it just appended.
    OpeningRecord* record = AddDeckStep(deck, start, end);
    if (!record) {
        return;
    }
    record->width = PlanUnitsToDisplay(start->SegmentParams[1], settings, false);
    record->height = PlanUnitsToDisplay(start->SegmentParams[2], settings, false);
    record->optionB = (start->SegmentFlags & kOldDeckStepLeftHandrail) ? 1 : 0;
    record->optionC = (start->SegmentFlags & kOldDeckStepRightHandrail) ? 1 : 0;
}

void MergeTopViewLayers() {
    const char* const pairs[3][2] = {
        {kTopFirstFloorViewName, kFirstFloorName},
        {kTopSecondFloorViewName, kSecondFloorName},
        {kTopThirdFloorViewName, kThirdFloorName},
    };
    for (const auto& pair : pairs) {
        Layer* topView = FindLayerByName(pair[0]);
        Layer* floor = FindLayerByName(pair[1]);
        if (!topView || !floor) {
            continue;
        }
        while (PlanObject* obj = topView->FirstObject) {
            MoveObjectToFloor(obj, floor);
        }
    }
}

void ImportElevationAddonBlock() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    AddonDataBlock* block = FindAddonDataBlock(doc->addOnBlocks, kElevationAddonId);
    if (!block) {
        return;
    }
    if (block->size > 0 && block->bytes) {
        ReadElevationBlock(doc, block);
    }
    RemoveAddonDataBlock(&doc->addOnBlocks, block);
}
