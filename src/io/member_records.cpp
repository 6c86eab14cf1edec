// The members of walls, decks and roofs, one walk for design files and exchange files: the count,
// then each member's tag, header and points, its placement record and what follows it.
#include "io/member_records.h"

#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/cabinet_record.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "io/byte_stream.h"
#include "io/object_records.h"
#include "io/opening_records.h"
#include "io/part_blocks.h"
#include "io/record_transfer.h"

namespace {

// WriteHostMembers asks this in both its counting pass and its writing pass, so the answer must
// not change between them, or the stored count would disagree with the entries. Deck members, and
// wall members in a format without a carriesWallMember callback, are accepted unconditionally.
bool IsMemberWritten(const Transfer& t, const PlanObject* host, const PlanObject* member) {
    if (host->Kind != ObjectKind::Wall || !t.format->carriesWallMember) {
        return true;
    }
    return t.format->carriesWallMember(member, t.version);
}

bool ReadMemberCount(const Transfer& t, int32_t* count) {
    *count = 0;
    XferInt32(t, count);
    if (StreamDamaged()) {
        return false;
    }
    // Rejects a count the remaining data cannot hold before any member is created. With a minimum
    // of 87 bytes, the sum in kMinMemberBytes, a count of 100 needs at least 8700 bytes left. The
    // product is taken in 64 bits so that a huge count cannot wrap and pass.
    if (*count < 0 || (int64_t)*count * t.format->minMemberBytes > StreamBytesLeft()) {
        MarkStreamDamaged();
        return false;
    }
    return true;
}

// Reads the tag in front of a member entry. False when the entry holds no member: at damage, and
// for a tag of another kind, which is damage too unless the format passes such entries over.
bool ReadMemberTag(const Transfer& t, int16_t expected) {
    int16_t tag = 0;
    XferInt16(t, &tag);
    if (StreamDamaged()) {
        return false;
    }
    // In a format that passes stray entries over, a foreign tag leaves the stream undamaged. The
    // caller's loop then goes on to the next tag, having used up one unit of the count and only
    // the two bytes of this one.
    if (tag != expected && !t.format->passesOverStrayEntries) {
        MarkStreamDamaged();
    }
    return tag == expected;
}

// Creates a member on its host and reads its header and points. Null when nothing could be made
// (the stream is then marked damaged: a member's length is not stored) or on damage; a member cut
// short stays linked, to be released with its host.
PlanObject* ReadMemberHead(const Transfer& t, PlanObject* host, Layer* layer) {
    PlanObject* member = CreateMemberToRead(host);
    if (!member) {
        return nullptr;
    }
    t.format->readObjectBody(member, layer);
    return StreamDamaged() ? nullptr : member;
}

// What stands on a wall or a deck: every member entry is one of these, placed by its record.
bool IsHostMemberKind(const PlanObject* host, int16_t kind) {
    if (host->Kind != ObjectKind::Wall) {
        return kind == ObjectKind::DeckStep;
    }
    switch (kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::WallSymbol:
    case ObjectKind::Accessory:
    case ObjectKind::WallCabinet:
        return true;
    default:
        return false;
    }
}

// Deck members keep only the values of their records.
void DropRecordParts(OpeningRecord* record) {
    // Taken by reference, so the address handed on is that of the record's own list head and not
    // of a copy.
    for (PlanObject*& list : record->customParts) {
        FreePlanObjectList(&list);
    }
    FreePlanObject(record->sideAMoulding);
    FreePlanObject(record->sideBMoulding);
    // Cleared because the record lives on after this, and whoever releases it later must not find
    // mouldings that are already gone.
    record->sideAMoulding = nullptr;
    record->sideBMoulding = nullptr;
}

} // namespace

void WriteHostMembers(const Transfer& t, PlanObject* host) {
    const RecordFormat* f = t.format;
    const bool wall = host->Kind == ObjectKind::Wall;
    const int16_t tag = wall ? f->wallMemberTag : f->deckMemberTag;
    // From here until RelinkChildPointRefs the live members hold point positions in place of their
    // segment references. A return added in between would leave the design in that state.
    IndexAttachmentPoints(host);
    int32_t count = 0;
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        count += IsMemberWritten(t, host, member) ? 1 : 0;
    }
    XferInt32(t, &count);
    for (PlanObject* member = host->FirstChild; member; member = member->Next) {
        if (!IsMemberWritten(t, host, member)) {
            continue;
        }
        WriteTag(t, tag);
        f->writeObjectBody(member);
        OpeningRecord* record = OpeningRecordOf(member);
        // ReadHostMembers makes the same version test with the same two layouts. Nothing in the
        // entry says which one was used, so both sides must change together.
        if (t.version >= f->fullOpeningVersion) {
            WriteOpeningRecord(t, record);
        } else {
            WriteOldOpeningRecord(record, f->openingImageKeepsOptionC);
        }
        if (wall && t.version >= f->partListsVersion) {
            // A member may have no opening record, hence the null test. The generated block goes
            // before the component block, the order in which the reader asks for them.
            if (record && record->style == kPartBlockStyle) {
                WritePartBlock(t, PartBlock::Generated, member);
                WritePartBlock(t, PartBlock::Component, member);
            }
            if (member->Kind == ObjectKind::WallCabinet) {
                WriteCabinetBlock(t, member);
            }
        }
    }
    RelinkChildPointRefs(host);
}

void ReadHostMembers(const Transfer& t, PlanObject* host, Layer* layer) {
    const RecordFormat* f = t.format;
    const bool wall = host->Kind == ObjectKind::Wall;
    int32_t count = 0;
    if (!ReadMemberCount(t, &count)) {
        return;
    }
    // Damage ends the walk as well as the count, so the continue after a failed tag also serves as
    // the exit for a damaged stream.
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        if (!ReadMemberTag(t, wall ? f->wallMemberTag : f->deckMemberTag)) {
            continue;
        }
        PlanObject* member = ReadMemberHead(t, host, layer);
        if (!member) {
            return;
        }
        // The kind can only be tested now, because it arrives with the object body. The rejected
        // member is already linked to the host and is released with it.
        if (!IsHostMemberKind(host, member->Kind)) {
            MarkStreamDamaged();
            return;
        }
        OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
        if (!record) {
            MarkStreamDamaged();
            return;
        }
        if (t.version >= f->fullOpeningVersion) {
            ReadOpeningRecord(t, record, member, layer);
        } else {
            ReadOldOpeningRecord(record, member, f->openingImageKeepsOptionC);
        }
        // Until KeepOpeningRecord runs, the record belongs to this function alone, so it has to be
        // freed here. The member is left to the host.
        if (StreamDamaged()) {
            FreeOpeningRecord(record);
            return;
        }
        if (!wall && f->deckMembersDropRecordParts) {
            DropRecordParts(record);
        }
        // Runs before KeepOpeningRecord, while the record exists for every member kind. Afterwards
        // it may already have been freed.
        if (f->convertReadMember) {
            f->convertReadMember(member, record, t.version);
        }
        // The result must replace the local pointer: for a kind that keeps no opening record the
        // old one has just been freed, and null makes the part-block test below fail.
        record = KeepOpeningRecord(member, record);
        if (wall && t.version >= f->partListsVersion) {
            // The component block is tried only after the generated block was read successfully,
            // since the second starts where the first ends.
            if (record && record->style == kPartBlockStyle &&
                ReadPartBlock(t, PartBlock::Generated, member, layer)) {
                ReadPartBlock(t, PartBlock::Component, member, layer);
            }
            if (member->Kind == ObjectKind::WallCabinet && !StreamDamaged()) {
                ReadCabinetBlock(t, member, layer);
            }
            if (StreamDamaged()) {
                return;
            }
        }
        UpdateObjectBoundsAll(member);
    }
    // Positions are turned back into references only when all members arrived; after damage the
    // point lists may be incomplete.
    if (!StreamDamaged()) {
        RelinkChildPointRefs(host);
    }
}

void WriteRoofMembers(const Transfer& t, PlanObject* roof) {
    int32_t count = 0;
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        count += IsRoofOpening(member) ? 1 : 0;
    }
    XferInt32(t, &count);
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        if (!IsRoofOpening(member)) {
            continue;
        }
        WriteTag(t, t.format->roofMemberTag);
        t.format->writeObjectBody(member);
        // The cast relies on IsRoofOpening having passed: for those kinds KindData holds a
        // roof-opening record, as AttachRoofOpeningRecord sets it.
        WriteSkylightRecord(t, static_cast<RoofOpeningRecord*>(member->KindData));
    }
}

void ReadRoofMembers(const Transfer& t, PlanObject* roof, Layer* layer) {
    int32_t count = 0;
    if (!ReadMemberCount(t, &count)) {
        return;
    }
    for (int32_t i = 0; i < count && !StreamDamaged(); i++) {
        if (!ReadMemberTag(t, t.format->roofMemberTag)) {
            continue;
        }
        PlanObject* member = ReadMemberHead(t, roof, layer);
        if (!member) {
            return;
        }
        // Comes before the record is attached, because a custom skylight is refitted about a
        // centre taken from the member's extent.
        UpdateObjectBoundsAll(member);
        RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        if (!record) {
            MarkStreamDamaged();
            return;
        }
        // Read for whatever kind the entry turns out to hold, because its bytes must be consumed
        // to reach the next tag. Whether the record is kept is decided afterwards.
        ReadSkylightRecord(t, record, member, layer);
        if (StreamDamaged() || !IsRoofOpening(member)) {
            // Any other member of a roof keeps no record.
            FreeRoofOpeningRecord(record);
            continue;
        }
        AttachRoofOpeningRecord(member, record);
    }
}

void WriteCabinetBlock(const Transfer& t, PlanObject* cabinet) {
    WriteTag(t, kCabinetRecordBeginTag);
    t.format->writeCabinet(cabinet, static_cast<CabinetRecord*>(cabinet->OwnedRecord));
    WriteTag(t, kCabinetRecordEndTag);
}

bool ReadCabinetBlock(const Transfer& t, PlanObject* cabinet, Layer* layer) {
    if (!ExpectTag(t, kCabinetRecordBeginTag)) {
        return false;
    }
    CabinetRecord* record = t.format->readCabinet(cabinet, layer);
    // The old record is released only after the read, and the result is stored even when the
    // stream is damaged, so the cabinet owns whatever was returned. A cabinet keeps this record in
    // OwnedRecord, apart from KindData.
    FreeCabinetRecord(static_cast<CabinetRecord*>(cabinet->OwnedRecord));
    cabinet->OwnedRecord = record;
    return !StreamDamaged() && ExpectTag(t, kCabinetRecordEndTag);
}

bool IsRoofOpening(const PlanObject* obj) {
    return IsRoofOpeningKind(obj->Kind);
}

OpeningRecord* KeepOpeningRecord(PlanObject* member, OpeningRecord* record) {
    // These links are cleared before the part blocks are read. Calling this after them would wipe
    // anything those reads had stored here.
    record->generatedParts = nullptr;
    record->scratchLinkA = nullptr;
    record->scratchLinkB = nullptr;
    if (!HoldsOpeningRecord(member)) {
        FreeOpeningRecord(record);  // its kind keeps another record in KindData
        return nullptr;
    }
    member->KindData = record;
    return record;
}

void AttachRoofOpeningRecord(PlanObject* opening, RoofOpeningRecord* record) {
    // Set first, because the building calls below are handed the opening and not its record.
    opening->KindData = record;
    // A dormer cut-out needs nothing beyond its record; only skylights have an opening built here.
    if (record->OpeningKind != ObjectKind::Skylight) {
        return;
    }
    // For example, 100 and 148 in Extent3D[1] and [4], with 40 and 64 in [2] and [5], give a
    // centre of (124, 52).
    if (record->Style == kCustomSkylightStyle) {
        // Refitted about the centre of the opening's plan extent, in outline coordinates.
        float centreX = (opening->Extent3D[1] + opening->Extent3D[4]) / 2;
        float centreY = (opening->Extent3D[2] + opening->Extent3D[5]) / 2;
        RefitRoofOpening(opening, centreX, centreY, record->Frame[3]);
    } else {
        CreateRoofOpening(opening, 1);
        CreateRoofOpening(opening, 0);
    }
}
