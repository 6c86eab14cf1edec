// Opening records of wall and deck members, skylight records of roof openings, and the
// conversion of the members' segment references to point positions and back.
#include <cstdint>

#include "core/memory.h"
#include "core/needs_selection.h"
#include "core/object_kinds.h"
#include "core/opening_record.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"
#include "io/byte_stream.h"
#include "io/kind_extras.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/record_transfer.h"

namespace {

constexpr int32_t kOldOpeningRecordSize = 60;

// Opening-record part lists by the kind of their objects.
constexpr int kOutlinePartList = 0;
constexpr int kOtherPartList = 1;
constexpr int kPanelPartList = 2;
constexpr int kLibraryPartList = 4;

// The segment references travel as positions while a wall or deck is written or read.
int32_t StoredIndex(const PathPoint* reference) {
    return (int32_t)(intptr_t)reference;
}

PathPoint* IndexAsReference(int32_t index) {
    return reinterpret_cast<PathPoint*>((intptr_t)index);
}

// Reads object trees until `endTag`, handing each object read to `take`. False on damage.
template <typename Take> bool ReadPartObjects(Layer* layer, int16_t endTag, Take take) {
    for (;;) {
        int16_t tag = ReadInt16Value();
        if (StreamDamaged()) {
            return false;
        }
        if (tag == endTag) {
            return true;
        }
        if (tag != kObjectTag) {
            MarkStreamDamaged();
            return false;
        }
        if (PlanObject* obj = ReadPlanObject(layer, false)) {
            take(obj);
        } else if (StreamDamaged()) {
            return false;
        }
    }
}

void WriteList(PlanObject* first) {
    for (PlanObject* obj = first; obj; obj = obj->Next) {
        WritePartObject(obj);
    }
}

// The library parts of a custom opening live in one container whose members they are.
void WrapLibraryParts(OpeningRecord* record, PlanObject* member) {
    PlanObject* parts = record->customParts[kLibraryPartList];
    if (!parts) {
        return;
    }
    PlanObject* container = CreatePlanObject(ObjectKind::ComponentGeometry, 0, 1, nullptr, nullptr, 1.0f,
                                             kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, member,
                                             member ? member->Layer : nullptr, nullptr);
    if (!container) {
        return;  // the parts stay listed on their own
    }
    container->PlanBits = member ? member->PlanBits : 0;
    container->Params[0] = 0;
    container->FirstChild = parts;
    for (PlanObject* part = parts; part; part = part->Next) {
        part->Parent = container;
    }
    record->customParts[kLibraryPartList] = container;
}

// One side of an opening record: its moulding flag, casing material and moulding object.
struct OpeningSide {
    uint8_t* ownMoulding;
    int32_t* texture;
    uint16_t* textureSize;
    RGB16* colour;
    int32_t* effects[2];
    PlanObject** moulding;
};

OpeningSide SideOf(OpeningRecord* record, int side) {
    if (side == 0) {
        return {&record->sideAOwnMoulding, &record->sideATexture, &record->sideATextureWidth, &record->sideAColour,
                {&record->sideAEffectA, &record->sideAEffectB}, &record->sideAMoulding};
    }
    return {&record->sideBOwnMoulding, &record->sideBTexture, &record->sideBTextureWidth, &record->sideBColour,
            {&record->sideBEffectA, &record->sideBEffectB}, &record->sideBMoulding};
}

void XferSideValues(const Transfer& t, const OpeningSide& side) {
    XferMaterialRef(t, side.texture);
    XferUInt16(t, &side.textureSize[0]);
    XferUInt16(t, &side.textureSize[1]);
    XferColour(t, side.colour);
    if (t.version >= 11500) {
        XferInt32(t, side.effects[0]);
        XferInt32(t, side.effects[1]);
    }
}

void WriteSide(const OpeningSide& side) {
    uint8_t stored = *side.moulding ? *side.ownMoulding : 0;
    StreamWriteUInt8(stored);
    XferSideValues(WriteTransfer(), side);
    if (stored != 0) {
        StreamWriteInt16(kAttachedObjectBeginTag);
        WritePartObject(*side.moulding);
        StreamWriteInt16(kAttachedObjectEndTag);
    }
}

bool ReadSide(const OpeningSide& side, Layer* layer) {
    XferUInt8(ReadTransfer(), side.ownMoulding);
    XferSideValues(ReadTransfer(), side);
    if (*side.ownMoulding == 0 || StreamDamaged()) {
        return !StreamDamaged();
    }
    if (!ReadExpectedTag(kAttachedObjectBeginTag)) {
        return false;
    }
    int16_t tag = ReadInt16Value();
    if (tag == kObjectTag) {
        FreePlanObject(*side.moulding);
        *side.moulding = ReadPlanObject(layer, false);
        tag = ReadInt16Value();
    }
    if (tag != kAttachedObjectEndTag) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

bool HasOpeningPartLists(int16_t style, int32_t version) {
    return style == kCustomDoorStyle || style == kCustomWindowStyle || version >= 11400;
}

void XferRoofMaterial(const Transfer& t, RoofOpeningMaterial* material) {
    XferMaterialRef(t, &material->Texture);
    XferInt16s(t, material->TextureSize, 2);
    XferColour(t, &material->Colour);
    if (t.version >= 11500) {
        XferInt32s(t, material->PartMaterials, 2);
    }
}

bool HasSkylightPartLists(const RoofOpeningRecord* record) {
    return record->OpeningKind == ObjectKind::Skylight && record->Style == kCustomSkylightStyle;
}

int SkylightListOfKind(int16_t kind) {
    switch (kind) {
    case 61:
        return 1;
    case 19:
        return 2;
    case 128:
        return 3;
    case 158:
        return 4;
    case 165:
        return 5;
    default:
        return -1;
    }
}

bool IsWallOrDeck(const PlanObject* host) {
    return host && (host->Kind == ObjectKind::Wall || host->Kind == ObjectKind::Deck);
}

} // namespace

void WriteOpeningRecord(OpeningRecord* record) {
    OpeningRecord empty = {};
    OpeningRecord* r = record ? record : &empty;
    const Transfer t = WriteTransfer();
    StreamWriteInt16(r->ownerKind);
    StreamWriteInt16(r->style);
    StreamWriteInt32(StoredIndex(r->segmentStart));
    StreamWriteInt32(StoredIndex(r->segmentEnd));
    StreamWriteFloat(r->offset);
    StreamWriteFloat(r->offsetEnd);
    StreamWriteFloat(r->width);
    StreamWriteFloat(r->height);
    StreamWriteFloat(r->elevation);
    for (int i = 0; i < 3; i++) {
        StreamWriteInt32(0);  // the places of the run-time links
    }
    StreamWriteUInt8(r->flip);
    StreamWriteFloat(r->swingOrOffset);
    StreamWriteInt16(r->optionA);
    StreamWriteInt16(r->optionB);
    StreamWriteInt16(r->optionC);
    StreamWriteFloat(r->trimWidth);
    if (HasOpeningPartLists(r->style, t.version)) {
        StreamWriteInt16(kOpeningPartsBeginTag);
        for (PlanObject* list : r->customParts) {
            WriteList(list);
        }
        StreamWriteInt16(kOpeningPartsEndTag);
    }
    WriteSide(SideOf(r, 0));
    WriteSide(SideOf(r, 1));
}

void ReadOpeningRecord(OpeningRecord* record, PlanObject* member, Layer* layer) {
    if (!record) {
        return;
    }
    const Transfer t = ReadTransfer();
    XferInt16(t, &record->ownerKind);
    XferInt16(t, &record->style);
    record->segmentStart = IndexAsReference(ReadInt32Value());
    record->segmentEnd = IndexAsReference(ReadInt32Value());
    XferFloat(t, &record->offset);
    XferFloat(t, &record->offsetEnd);
    XferFloat(t, &record->width);
    XferFloat(t, &record->height);
    XferFloat(t, &record->elevation);
    StreamSkip(12);
    XferUInt8(t, &record->flip);
    XferFloat(t, &record->swingOrOffset);
    XferInt16(t, &record->optionA);
    XferInt16(t, &record->optionB);
    XferInt16(t, &record->optionC);
    XferFloat(t, &record->trimWidth);
    if (StreamDamaged()) {
        return;
    }
    if (HasOpeningPartLists(record->style, t.version)) {
        if (!ReadExpectedTag(kOpeningPartsBeginTag)) {
            return;
        }
        bool whole = ReadPartObjects(layer, kOpeningPartsEndTag, [&](PlanObject* part) {
            part->Parent = member;
            int list = kOtherPartList;
            if (part->Kind == ObjectKind::LibraryObject) {
                list = kLibraryPartList;
            } else if (part->Kind == 61) {
                list = kOutlinePartList;
            } else if (part->Kind == 128) {
                list = kPanelPartList;
            }
            AppendObjectToList(&record->customParts[list], part);
        });
        if (!whole) {
            return;
        }
        WrapLibraryParts(record, member);
    }
    if (ReadSide(SideOf(record, 0), layer)) {
        ReadSide(SideOf(record, 1), layer);
    }
}

void ReadOldOpeningRecord(OpeningRecord* record, PlanObject* member) {
    uint8_t bytes[kOldOpeningRecordSize];
    if (!record || !StreamRead(bytes, kOldOpeningRecordSize)) {
        return;
    }
    // A raw image of the record as it lay in memory: little-endian, packed, 32-bit links.
    record->ownerKind = Little16At(bytes + 0);
    record->style = Little16At(bytes + 2);
    record->segmentStart = IndexAsReference(Little32At(bytes + 4));
    record->segmentEnd = IndexAsReference(Little32At(bytes + 8));
    record->offset = LittleFloatAt(bytes + 12);
    record->offsetEnd = LittleFloatAt(bytes + 16);
    record->width = LittleFloatAt(bytes + 20);
    record->height = LittleFloatAt(bytes + 24);
    record->elevation = LittleFloatAt(bytes + 28);
    record->flip = bytes[44];
    record->swingOrOffset = LittleFloatAt(bytes + 46);
    record->optionA = Little16At(bytes + 50);
    record->optionB = Little16At(bytes + 52);
    record->optionC = Little16At(bytes + 54);
    record->trimWidth = LittleFloatAt(bytes + 56);
    if (member && (member->Kind == ObjectKind::Door || member->Kind == ObjectKind::Window)) {
        for (int side = 0; side < 2; side++) {
            OpeningSide s = SideOf(record, side);
            *s.texture = member->Material;
            *s.colour = member->LineColour;
            s.textureSize[0] = (uint16_t)member->TextureScales[4][0];
            s.textureSize[1] = (uint16_t)member->TextureScales[4][1];
        }
    }
}

void WriteSkylightRecord(RoofOpeningRecord* record) {
    RoofOpeningRecord empty = {};
    RoofOpeningRecord* r = record ? record : &empty;
    const Transfer t = WriteTransfer();
    StreamWriteInt16(r->OpeningKind);
    StreamWriteInt16(r->Style);
    XferFloats(t, r->Frame, 4);
    StreamWriteInt32(r->FrameOption);
    StreamWriteUInt8(r->FlippedHorizontally);
    StreamWriteUInt8(r->FlippedVertically);
    StreamWriteInt32(0);  // the places of the owner and the placed parts
    StreamWriteInt32(0);
    if (HasSkylightPartLists(r)) {
        StreamWriteInt16(kSkylightPartsBeginTag);
        for (int list = 1; list < kRoofOpeningPartLists; list++) {
            WriteList(r->PartLists[list]);
        }
        StreamWriteInt16(kSkylightPartsEndTag);
    }
    XferRoofMaterial(t, &r->Materials[0]);
    XferRoofMaterial(t, &r->Materials[1]);
}

void ReadSkylightRecord(RoofOpeningRecord* record, PlanObject* member, Layer* layer) {
    if (!record) {
        return;
    }
    const Transfer t = ReadTransfer();
    XferInt16(t, &record->OpeningKind);
    XferInt16(t, &record->Style);
    XferFloats(t, record->Frame, 4);
    XferInt32(t, &record->FrameOption);
    XferUInt8(t, &record->FlippedHorizontally);
    XferUInt8(t, &record->FlippedVertically);
    StreamSkip(8);
    record->RecordOwner = member;
    if (StreamDamaged()) {
        return;
    }
    if (HasSkylightPartLists(record)) {
        if (!ReadExpectedTag(kSkylightPartsBeginTag)) {
            return;
        }
        bool whole = ReadPartObjects(layer, kSkylightPartsEndTag, [&](PlanObject* part) {
            int list = SkylightListOfKind(part->Kind);
            if (list < 0) {
                FreePlanObject(part);
                return;
            }
            part->Parent = member;
            AppendObjectToList(&record->PartLists[list], part);
        });
        if (!whole) {
            return;
        }
    }
    XferRoofMaterial(t, &record->Materials[0]);
    XferRoofMaterial(t, &record->Materials[1]);
}

void IndexMemberPoints(PlanObject* member, PlanObject* host) {
    OpeningRecord* record = OpeningRecordOf(member);
    if (!record || !host) {
        return;
    }
    PathPoint** references[2] = {&record->segmentStart, &record->segmentEnd};
    for (PathPoint** reference : references) {
        int32_t index = 0;
        int32_t position = 0;
        for (PathPoint* p = host->FirstPoint; p; p = p->Next, position++) {
            if (p == *reference) {
                index = position;
                break;
            }
        }
        *reference = IndexAsReference(index);
    }
}

void RelinkMemberPoints(PlanObject* member, PlanObject* host) {
    OpeningRecord* record = OpeningRecordOf(member);
    if (!record || !host) {
        return;
    }
    PathPoint** references[2] = {&record->segmentStart, &record->segmentEnd};
    for (PathPoint** reference : references) {
        int32_t index = StoredIndex(*reference);
        PathPoint* p = host->FirstPoint;
        for (int32_t i = 0; p && i < index; i++) {
            p = p->Next;
        }
        *reference = (index >= 0 && p) ? p : host->FirstPoint;
    }
}

void IndexAttachmentPoints(PlanObject* host) {
    if (!IsWallOrDeck(host)) {
        return;
    }
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        IndexMemberPoints(member, host);
    }
}

void RelinkChildPointRefs(PlanObject* host) {
    if (!IsWallOrDeck(host)) {
        return;
    }
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        RelinkMemberPoints(member, host);
    }
}
