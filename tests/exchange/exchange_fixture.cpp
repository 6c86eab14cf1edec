// The sample design written as exchange records, and little-endian fixture bytes.
#include "exchange_fixture.h"

#include <map>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_records.h"

namespace {

int SameEdgingHeight() {
    return 0;
}

} // namespace

void ExchangeTest::SetUp() {
    RecordTest::SetUp();
    g_App.singleObjectExchange = 0;
    g_App.singleObjectRead = 0;
    // Fresh custom-texture ids stay clear of the ids the fixture names itself.
    savedTextureId_ = nextCustomTextureId;
    nextCustomTextureId = 30000;
    // Edgings lay their blocks again when read; blocks of drawn heights would differ each time.
    savedHeightSource_ = SetEdgingHeightSource(SameEdgingHeight);
}

void ExchangeTest::TearDown() {
    SetEdgingHeightSource(savedHeightSource_);
    nextCustomTextureId = savedTextureId_;
    RecordTest::TearDown();
}

PlanObject* ExchangeTest::AddWallWithOpening(int16_t kind, int16_t style) {
    PlanObject* wall = AddFilledObject(first_, ObjectKind::Wall, 3);
    wall->Params[1] = 8.0f;
    PlanObject* child = AddFilledMember(wall, kind, 4);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = kind;
    record->style = style;
    record->segmentStart = wall->FirstPoint;
    record->segmentEnd = wall->FirstPoint->Next;
    child->KindData = record;
    return child;
}

namespace {

// The fixtures' walls are made of short filler segments, but a reader lays doors, windows and
// wall items out along their sections and removes what does not fit. So before writing, each wall
// is spread out into 240-inch segments, its items are moved to where they fit, and it is laid out
// as the program leaves a wall: what is read back is then what was written.
void LayOutWalls(Layer* layer) {
    for (PlanObject* wall = layer->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        int i = 0;
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next, i++) {
            p->X = (float)((i + 1) / 2) * 240.0f;
            p->Y = (float)(i / 2) * 240.0f;
        }
        // Items side by side along their section, 12 apart; an item without a section takes the first.
        std::map<const PathPoint*, float> taken;
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            OpeningRecord* record = OpeningRecordOf(item);
            if (record) {
                if (!record->segmentStart || record->segmentStart == record->segmentEnd) {
                    record->segmentStart = wall->FirstPoint;
                    record->segmentEnd = wall->FirstPoint ? wall->FirstPoint->Next : nullptr;
                }
                float& end = taken[record->segmentStart];
                record->offset = end + 12.0f + record->width / 2;
                end = record->offset + record->width / 2;
            }
        }
        RegenerateWall(wall);
        FitWallAttachments(wall);
    }
}

} // namespace

std::string ExchangeTest::WriteExchangeLayer(Layer* layer, int32_t version, std::set<size_t>* boundaries) {
    LayOutWalls(layer);
    BeginCapture();
    g_Stream.WriteVersion = version;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        WriteExchangeObjectTree(obj);
        if (boundaries) {
            boundaries->insert((size_t)g_Stream.Position);
        }
    }
    return TakeWritten();
}

int ExchangeTest::ReadExchangeLayer(const std::string& bytes, int32_t version, Layer* layer, bool* damaged) {
    BeginRead(bytes, version);
    int count = 0;
    while (StreamBytesLeft() > 0 && !StreamDamaged()) {
        if (ReadInt16() != kExchangeObjectTag) {
            MarkStreamDamaged();
            break;
        }
        if (ReadExchangeObject(layer, true)) {
            count++;
        }
    }
    bool refused = StreamDamaged();
    EndRead();
    if (damaged) {
        *damaged = refused;
    }
    return count;
}

