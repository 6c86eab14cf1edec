// Object trees in the design stream.
#include "io/object_tree.h"

#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/cabinet_files.h"
#include "io/kind_extras.h"
#include "io/object_records.h"

// Writes an object and its members depth first: WriteObjectTree emits the object's own record and
// then calls itself for the members in list order, so a reader meets a parent before its children.
// MembersInRecord names the kinds that stop this walk, since their members would otherwise be
// stored twice. WritePartObject enters the same walk for parts that the selection filter would
// drop.
bool MembersInRecord(int16_t kind) {
    return kind == ObjectKind::Wall || kind == ObjectKind::Deck || kind == ObjectKind::Roof ||
           kind == ObjectKind::FreehandRoof || kind == ObjectKind::IslandCabinet;
}

void WriteObjectTree(PlanObject* obj) {
    if (!obj || (g_Stream.ClipboardMode && !IsObjectSelected(obj))) {
        return;
    }
    // A dimension leaves no tag or record here, yet its members are still written.
    if (obj->Kind != ObjectKind::Dimension) {
        StreamWriteInt16(kObjectTag);
        WriteObjectHeader(obj);
        WritePointList(obj);
        WriteKindExtras(obj);
    }
    if (MembersInRecord(obj->Kind) || !obj->FirstChild) {
        return;
    }
    // A group inside another group has a Parent, so its members follow it without an end tag.
    const bool bracketed =
        obj->Kind == ObjectKind::Group && !obj->Parent && obj->FirstChild->Kind != ObjectKind::DimensionLabel;
    // A cabinet group without its header is bracketed as a plain group: tag 206 promises a header
    // record, and one left out would make the reader take the next records for it.
    auto* header = static_cast<CabinetHeader*>(obj->KindData);
    const bool cabinetGroup = bracketed && obj->Subkind == kSubkindCabinetGroup && header;
    if (cabinetGroup) {
        StreamWriteInt16(kCabinetGroupBeginTag);
        // Brings the header's copy of the elevation up to date, in memory as well as in the
        // stream.
        header->Elevation = obj->Elevation;
        WriteCabinetHeader(header);
    } else if (bracketed) {
        StreamWriteInt16(kGroupBeginTag);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        WriteObjectTree(member);
    }
    if (bracketed) {
        StreamWriteInt16(cabinetGroup ? kCabinetGroupEndTag : kGroupEndTag);
    }
}

void WritePartObject(PlanObject* obj) {
    if (!obj) {
        return;
    }
    if (!g_Stream.ClipboardMode) {
        WriteObjectTree(obj);
        return;
    }
    SetObjectSelected(obj, kSelectObjects, 0);
    WriteObjectTree(obj);
    SetObjectSelected(obj, kDeselectObjects, 0);
}
