// Part blocks of object records, one walk for design files and exchange files.
#include "io/part_blocks.h"

#include "core/ids/object_kinds.h"
#include "core/records/library_attach.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/record_transfer.h"
#include "io/symbol_links.h"

void WritePartBlock(const Transfer& t, PartBlock block, PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int16_t* tags = t.format->partBlockTags[(int)block];
    StreamWriteInt16(tags[0]);
    WritePartList(t, block == PartBlock::Generated ? obj->GeneratedParts : obj->ComponentParts);
    StreamWriteInt16(tags[1]);
}

bool ReadPartBlock(const Transfer& t, PartBlock block, PlanObject* owner, Layer* layer) {
    if (!owner) {
        MarkStreamDamaged();
        return false;
    }
    const int16_t* tags = t.format->partBlockTags[(int)block];
    if (!ReadExpectedTag(tags[0])) {
        return false;
    }
    while (NextPartObject(t, tags[1], true)) {
        PlanObject* part = t.format->readObject(layer, false);
        if (!part) {
            continue;
        }
        if (part->Kind == ObjectKind::Group) {
            FreePlanObject(part);
        } else if (block == PartBlock::Generated) {
            LinkSymbolPart(part, owner);
        } else {
            AttachChildObject(part, owner);
        }
    }
    return !StreamDamaged();
}

void WriteGeneratedPartsBlock(PlanObject* obj) {
    WritePartBlock(WriteTransfer(), PartBlock::Generated, obj);
}

void WriteComponentPartsBlock(PlanObject* obj) {
    WritePartBlock(WriteTransfer(), PartBlock::Component, obj);
}

void ReadGeneratedPartsBlock(PlanObject* owner, Layer* layer) {
    ReadPartBlock(ReadTransfer(), PartBlock::Generated, owner, layer);
}

void ReadComponentPartsBlock(PlanObject* owner, Layer* layer) {
    ReadPartBlock(ReadTransfer(), PartBlock::Component, owner, layer);
}
