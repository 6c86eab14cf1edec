// Opening records of wall and deck members and skylight records of roof openings, one walk for
// the design stream and exchange files alike, and the conversion of the members' segment
// references to point positions and back.
#include "io/opening_records.h"

#include <cstdint>

#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"
#include "io/object_records.h"
#include "io/object_tree.h"
#include "io/record_transfer.h"

namespace {

// Stores and loads the records of openings in walls and decks and of skylights in roofs. In the
// versioned layouts the Xfer helpers serve both directions, so reading and writing share one field
// order. A member's segment ends are pointers in memory but positions in the stream:
// IndexAttachmentPoints has to run before the members are written, and RelinkChildPointRefs after
// they are written or read. In between, those fields hold small numbers and must not be followed.
constexpr int32_t kOldOpeningRecordSize = 60;

// The segment references travel as positions while a wall or deck is written or read.
int32_t StoredIndex(const PathPoint* reference) {
    // The field must already hold a position. A real address would be cut to its low 32 bits here.
    return (int32_t)(intptr_t)reference;
}

PathPoint* IndexAsReference(int32_t index) {
    // Position 0 gives a null pointer, so a null reference and one to the first point look alike
    // while indexed. RelinkMemberPoints turns both into the first point.
    return reinterpret_cast<PathPoint*>((intptr_t)index);
}

// While a wall or deck is written or read, its members' segment references hold positions.
void XferSegmentRef(const Transfer& t, PathPoint** reference) {
    int32_t index = t.reading ? 0 : StoredIndex(*reference);
    XferInt32(t, &index);
    if (t.reading) {
        *reference = IndexAsReference(index);
    }
}

// Places of run-time links: written as zeros, skipped when read.
void XferUnusedLinks(const Transfer& t, int count) {
    if (t.reading) {
        // Each place takes 4 bytes, like the int32 written below: a count of 3 skips 12 bytes.
        StreamSkip(4 * count);
        return;
    }
    for (int i = 0; i < count; i++) {
        int32_t zero = 0;
        XferInt32(t, &zero);
    }
}

// The library parts of a custom opening live in one container whose members they are.
void WrapLibraryParts(OpeningRecord* record, PlanObject* member) {
    PlanObject* parts = record->customParts[kHardwarePartList];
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
    // The parts are already chained through Next, so handing over the first moves the whole list.
    // Their Parent was the member until now and has to change with the move.
    container->FirstChild = parts;
    for (PlanObject* part = parts; part; part = part->Next) {
        part->Parent = container;
    }
    record->customParts[kHardwarePartList] = container;
}

// One side of an opening record: its moulding flag, casing material and moulding object.
struct OpeningSide {
    uint8_t* ownMoulding;
    int32_t* texture;
    // Points at the width, and element 1 is used as the height, so the record must keep each
    // side's height directly after its width.
    uint16_t* textureSize;
    RGB16* colour;
    int32_t* effects[2];
    PlanObject** moulding;
    MaterialRule rule;
};

// Returns pointers into the record, not copies, so values read through them land in the record and
// the result must not outlive it. Side 0 is A; any other number gives B.
OpeningSide SideOf(OpeningRecord* record, int side) {
    if (side == 0) {
        return {&record->sideAOwnMoulding, &record->sideATexture,  &record->sideATextureWidth,
                &record->sideAColour,      {&record->sideAEffectA, &record->sideAEffectB},
                &record->sideAMoulding,    MaterialRule::B};
    }
    return {&record->sideBOwnMoulding, &record->sideBTexture,  &record->sideBTextureWidth,
            &record->sideBColour,      {&record->sideBEffectA, &record->sideBEffectB},
            &record->sideBMoulding,    MaterialRule::C};
}

void XferSideValues(const Transfer& t, const OpeningSide& side) {
    XferMaterialRef(t, side.texture, side.rule);
    XferUInt16(t, &side.textureSize[0]);
    XferUInt16(t, &side.textureSize[1]);
    XferColour(t, side.colour);
    // Below this version the effects are not in the stream, and reading leaves both fields as they
    // were.
    if (t.version >= t.format->surfacesVersion) {
        XferInt32(t, side.effects[0]);
        XferInt32(t, side.effects[1]);
    }
}

// The flag is changed in a copy, so the record keeps its own value even when 0 is stored.
void WriteSide(const Transfer& t, const OpeningSide& side) {
    // The flag is only stored set when there is an object to follow it.
    uint8_t flag = *side.moulding ? *side.ownMoulding : 0;
    XferUInt8(t, &flag);
    XferSideValues(t, side);
    t.format->writeSideObject(flag, *side.moulding);
}

// Follows the order of WriteSide: flag, values, then the object. A false result tells the caller
// not to read on, because the place of the next side is no longer known.
bool ReadSide(const Transfer& t, const OpeningSide& side, Layer* layer) {
    XferUInt8(t, side.ownMoulding);
    XferSideValues(t, side);
    if (StreamDamaged()) {
        return false;
    }
    return t.format->readSideObject(*side.ownMoulding, side.moulding, layer);
}

// Custom doors and windows carry part lists at every version, other styles from partListsVersion
// on. The reader must have the style before it can ask, which is why the head comes first.
bool HasOpeningPartLists(const Transfer& t, int16_t style) {
    return style == kCustomDoorStyle || style == kCustomWindowStyle || t.version >= t.format->partListsVersion;
}

// The values before the part lists, in stored order.
void XferOpeningHead(const Transfer& t, OpeningRecord* r) {
    XferInt16(t, &r->ownerKind);
    XferInt16(t, &r->style);
    XferSegmentRef(t, &r->segmentStart);
    XferSegmentRef(t, &r->segmentEnd);
    XferFloat(t, &r->offset);
    XferFloat(t, &r->offsetEnd);
    XferFloat(t, &r->width);
    XferFloat(t, &r->height);
    XferFloat(t, &r->elevation);
    XferUnusedLinks(t, 3);
    XferUInt8(t, &r->flip);
    XferFloat(t, &r->swingOrOffset);
    XferInt16(t, &r->optionA);
    XferInt16(t, &r->optionB);
    XferInt16(t, &r->optionC);
    XferFloat(t, &r->trimWidth);
}

void XferRoofMaterial(const Transfer& t, RoofOpeningMaterial* material) {
    XferMaterialRef(t, &material->Texture, MaterialRule::C);
    XferInt16s(t, material->TextureSize, 2);
    XferColour(t, &material->Colour);
    if (t.version >= t.format->surfacesVersion) {
        XferInt32s(t, material->PartMaterials, 2);
    }
}

// Both conditions count: a dormer cut-out of the custom style has no part lists in the stream.
bool HasSkylightPartLists(const RoofOpeningRecord* record) {
    return record->OpeningKind == ObjectKind::Skylight && record->Style == kCustomSkylightStyle;
}

// The values before the part lists, in stored order.
void XferSkylightHead(const Transfer& t, RoofOpeningRecord* r) {
    XferInt16(t, &r->OpeningKind);
    XferInt16(t, &r->Style);
    XferFloats(t, r->Frame, 4);
    XferInt32(t, &r->FrameOption);
    XferUInt8(t, &r->FlippedHorizontally);
    XferUInt8(t, &r->FlippedVertically);
    XferUnusedLinks(t, 2);  // the owner and the placed parts
}

// No kind leads to list 0, and the writer leaves that list out too. The -1 makes the reader free
// the part.
int SkylightListOfKind(int16_t kind) {
    switch (kind) {
    case ObjectKind::OutlinePart:
        return 1;
    case ObjectKind::BarPart:
        return 2;
    case ObjectKind::PanelPart:
        return 3;
    case ObjectKind::PlainPanelPart:
        return 4;
    case ObjectKind::SkylightFilePart:
        return 5;
    default:
        return -1;
    }
}

// Before a side is written, its palette reference refreshes the colour and scales beside it.
void RefreshSide(int32_t texture, RGB16* colour, uint16_t* width, uint16_t* height) {
    // The palette call works on a pair of int16, so the sizes pass through a local array. The
    // casts keep all 16 bits: 65535 goes in as -1 and, if left unchanged, comes back as 65535.
    int16_t scales[2] = {(int16_t)*width, (int16_t)*height};
    RefreshPaletteValues(texture, colour, nullptr, scales);
    *width = (uint16_t)scales[0];
    *height = (uint16_t)scales[1];
}

// Door and window styles name the shape the wall code builds; a file can hold no other. Members of
// other kinds keep styles of their own, which the wall code reads.
bool IsDefinedOpeningStyle(const PlanObject* member, int16_t style) {
    // Without a member there is no kind to judge the style by, so any style passes.
    if (!member) {
        return true;
    }
    if (member->Kind == ObjectKind::Door) {
        return style >= kFirstDoorStyle && style <= kLastDoorStyle;
    }
    if (member->Kind == ObjectKind::Window) {
        return style >= kFirstWindowStyle && style <= kLastWindowStyle;
    }
    return true;
}

// Skylights and dormer cut-outs; rectangular to custom shapes. A roof opening drawn without a
// record of its own (a plain dormer cut-out) is stored with an empty head, kind and shape 0.
bool IsDefinedSkylightHead(const RoofOpeningRecord* record) {
    if (record->OpeningKind == 0 && record->Style == 0) {
        return true;
    }
    return (record->OpeningKind == ObjectKind::Skylight || record->OpeningKind == ObjectKind::DormerCutout) &&
           record->Style >= kFirstSkylightStyle && record->Style <= kCustomSkylightStyle;
}

bool IsWallOrDeck(const PlanObject* host) {
    return host && (host->Kind == ObjectKind::Wall || host->Kind == ObjectKind::Deck);
}

} // namespace

// A null record is written as a zeroed one, so the reader still finds a complete record at this
// place. The segment references must already be positions.
void WriteOpeningRecord(const Transfer& t, OpeningRecord* record) {
    if (record && t.format->refreshesPaletteValues) {
        // The refresh changes the record in memory too, not just the stored values.
        RefreshSide(record->sideATexture, &record->sideAColour, &record->sideATextureWidth,
                    &record->sideATextureHeight);
        RefreshSide(record->sideBTexture, &record->sideBColour, &record->sideBTextureWidth,
                    &record->sideBTextureHeight);
    }
    OpeningRecord empty = {};
    OpeningRecord* r = record ? record : &empty;
    XferOpeningHead(t, r);
    if (HasOpeningPartLists(t, r->style)) {
        WriteTag(t, kOpeningPartsBeginTag);
        const int lists =
            t.version >= t.format->partListsVersion ? t.format->openingPartLists : t.format->olderOpeningPartLists;
        // The lists run together without a mark between them that the reader relies on: it takes
        // parts up to the end tag and sorts them by kind.
        for (int list = 0; list < lists; list++) {
            WritePartList(t, r->customParts[list]);
        }
        WriteTag(t, kOpeningPartsEndTag);
    }
    WriteSide(t, SideOf(r, 0));
    WriteSide(t, SideOf(r, 1));
}

// Reading stops at the first damage, and whatever was read by then stays in the record. `member`
// may be null; the style check and the container allow for it.
void ReadOpeningRecord(const Transfer& t, OpeningRecord* record, PlanObject* member, Layer* layer) {
    if (!record) {
        return;
    }
    XferOpeningHead(t, record);
    // The style is checked before it is used, since it decides whether part lists are expected
    // next.
    if (!StreamDamaged() && !IsDefinedOpeningStyle(member, record->style)) {
        MarkStreamDamaged();
    }
    if (StreamDamaged()) {
        return;
    }
    if (HasOpeningPartLists(t, record->style)) {
        if (!ExpectTag(t, kOpeningPartsBeginTag)) {
            return;
        }
        bool whole = ReadPartObjects(t, layer, kOpeningPartsEndTag, [&](PlanObject* part) {
            part->Parent = member;
            // Kinds without a list of their own land here, so no part is dropped. The skylight
            // reader differs: it frees such parts.
            int list = kOtherPartList;
            if (part->Kind == ObjectKind::LibraryObject) {
                list = kHardwarePartList;
            } else if (part->Kind == ObjectKind::OutlinePart) {
                list = kOutlinePartList;
            } else if (part->Kind == ObjectKind::PanelPart) {
                list = kPanelPartList;
            }
            AppendObjectToList(&record->customParts[list], part);
        });
        if (!whole) {
            return;
        }
        // Wrapping waits for the end tag because the container takes over the finished list at
        // once; a part appended later would end up beside the container, not in it.
        WrapLibraryParts(record, member);
    }
    // Side B starts where side A ends, so it is read only when A came in whole.
    if (ReadSide(t, SideOf(record, 0), layer)) {
        ReadSide(t, SideOf(record, 1), layer);
    }
}

// Builds the 60-byte image at fixed offsets, so the layout does not depend on the padding or
// pointer size of today's record. Bytes that get no value stay zero: 32 to 43, 45, and also 54 and
// 55 when `withOptionC` is false.
void WriteOldOpeningRecord(const OpeningRecord* record, bool withOptionC) {
    OpeningRecord empty = {};
    const OpeningRecord* r = record ? record : &empty;
    uint8_t bytes[kOldOpeningRecordSize] = {};
    PutLittle16(bytes + 0, r->ownerKind);
    PutLittle16(bytes + 2, r->style);
    PutLittle32(bytes + 4, StoredIndex(r->segmentStart));
    PutLittle32(bytes + 8, StoredIndex(r->segmentEnd));
    const float placement[5] = {r->offset, r->offsetEnd, r->width, r->height, r->elevation};
    for (int i = 0; i < 5; i++) {
        // The floats stand 4 bytes apart from offset 12: height, with i = 3, goes to 24, where
        // ReadOldOpeningRecord fetches it.
        PutLittleFloat(bytes + 12 + 4 * i, placement[i]);
    }
    bytes[44] = r->flip;
    PutLittleFloat(bytes + 46, r->swingOrOffset);
    PutLittle16(bytes + 50, r->optionA);
    PutLittle16(bytes + 52, r->optionB);
    if (withOptionC) {
        PutLittle16(bytes + 54, r->optionC);
    }
    PutLittleFloat(bytes + 56, r->trimWidth);
    StreamWrite(bytes, kOldOpeningRecordSize);
}

// `withOptionC` has to match the way the image was written. When it is false, the record's optionC
// keeps its earlier value.
void ReadOldOpeningRecord(OpeningRecord* record, PlanObject* member, bool withOptionC) {
    uint8_t bytes[kOldOpeningRecordSize];
    // A short read returns before any field is assigned, so the record stays as it was.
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
    // Offset 46 is not a multiple of 4, so the value is fetched through the byte helper instead of
    // a float pointer.
    record->swingOrOffset = LittleFloatAt(bytes + 46);
    record->optionA = Little16At(bytes + 50);
    record->optionB = Little16At(bytes + 52);
    if (withOptionC) {
        record->optionC = Little16At(bytes + 54);
    }
    record->trimWidth = LittleFloatAt(bytes + 56);
    if (!IsDefinedOpeningStyle(member, record->style)) {
        MarkStreamDamaged();
        return;
    }
    for (int side = 0; side < 2; side++) {
        OpeningSide s = SideOf(record, side);
        *s.effects[0] = 0;
        *s.effects[1] = 0;
        if (member && (member->Kind == ObjectKind::Door || member->Kind == ObjectKind::Window)) {
            // The image has no casing: both sides take the member's own material, scales and colour.
            *s.texture = member->Material;
            *s.colour = member->LineColour;
            s.textureSize[0] = (uint16_t)member->TextureScales[4][0];
            s.textureSize[1] = (uint16_t)member->TextureScales[4][1];
        }
    }
}

// Like an opening, a null record is stored as a zeroed one: kind and style 0, no part lists, then
// two empty materials. The reader accepts exactly this head as a plain roof opening.
void WriteSkylightRecord(const Transfer& t, RoofOpeningRecord* record) {
    if (record && t.format->refreshesPaletteValues) {
        for (RoofOpeningMaterial& material : record->Materials) {
            RefreshPaletteValues(material.Texture, &material.Colour, nullptr, material.TextureSize);
        }
    }
    RoofOpeningRecord empty = {};
    RoofOpeningRecord* r = record ? record : &empty;
    XferSkylightHead(t, r);
    if (HasSkylightPartLists(r)) {
        WriteTag(t, kSkylightPartsBeginTag);
        // Starts at 1 because list 0 is not stored.
        for (int list = 1; list < kRoofOpeningPartLists; list++) {
            WritePartList(t, r->PartLists[list]);
        }
        WriteTag(t, kSkylightPartsEndTag);
    }
    XferRoofMaterial(t, &r->Materials[0]);
    XferRoofMaterial(t, &r->Materials[1]);
}

void ReadSkylightRecord(const Transfer& t, RoofOpeningRecord* record, PlanObject* member, Layer* layer) {
    if (!record) {
        return;
    }
    XferSkylightHead(t, record);
    // The stream has just a skipped place for the owner, so the link is set from the caller's
    // member, before the head is checked.
    record->RecordOwner = member;
    if (!StreamDamaged() && !IsDefinedSkylightHead(record)) {
        MarkStreamDamaged();
    }
    if (StreamDamaged()) {
        return;
    }
    if (HasSkylightPartLists(record)) {
        if (!ExpectTag(t, kSkylightPartsBeginTag)) {
            return;
        }
        bool whole = ReadPartObjects(t, layer, kSkylightPartsEndTag, [&](PlanObject* part) {
            int list = SkylightListOfKind(part->Kind);
            if (list < 0) {
                // The callback has to list the part or free it, or nothing would hold it any more.
                // The return leaves the callback alone, and reading goes on with the next part.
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

// Replaces the two pointers by positions counted from 0: with points A, B and C, a reference to C
// becomes 2. A reference not found on the host, null included, becomes 0. It must not run twice in
// a row, since a position matches no point address and 2 would turn into 0.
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

// Undoes IndexMemberPoints: position 2 walks two links to the third point. A negative position or
// one past the end falls back to the first point, and a host without points leaves null. The
// fields must hold positions, as a real pointer would be taken for a number.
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

// Covers the direct members of a wall or deck and leaves other hosts alone. Until
// RelinkChildPointRefs has run, no code may follow the members' segment references.
void IndexAttachmentPoints(PlanObject* host) {
    if (!IsWallOrDeck(host)) {
        return;
    }
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        IndexMemberPoints(member, host);
    }
}

// The host's point list must be complete and in its stored order by now, because the positions are
// counted along it.
void RelinkChildPointRefs(PlanObject* host) {
    if (!IsWallOrDeck(host)) {
        return;
    }
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        RelinkMemberPoints(member, host);
    }
}
