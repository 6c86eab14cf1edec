// The sample design written as exchange records, and little-endian fixture bytes.
#include "exchange_fixture.h"

#include "core/app_state.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/texture_names.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_values.h"
#include "io/object_records.h"

void ExchangeTest::SetUp() {
    RecordTest::SetUp();
    g_App.singleObjectExchange = 0;
    g_App.singleObjectRead = 0;
    // Fresh custom-texture ids stay clear of the ids the fixture names itself.
    savedTextureId_ = nextCustomTextureId;
    nextCustomTextureId = 30000;
}

void ExchangeTest::TearDown() {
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

std::string ExchangeTest::WriteExchangeLayer(Layer* layer, int32_t version, std::set<size_t>* boundaries) {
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

