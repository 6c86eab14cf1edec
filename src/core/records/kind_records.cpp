// Kind records of plan objects: their copy for a duplicate and their release.
#include "core/records/kind_records.h"

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/cabinet_record.h"
#include "core/records/meshes.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"

namespace {

bool IsCabinetKind(int16_t kind) {
    return kind == ObjectKind::IslandCabinet || kind == ObjectKind::WallCabinet;
}

// A copy of one part object for the record of `owner`: it points back at the owner but is on
// none of the owner's lists. Null when the part is missing or cannot be copied.
PlanObject* DuplicatePart(PlanObject* part, PlanObject* owner) {
    if (!part) {
        return nullptr;
    }
    // Duplicated unlinked: with the owner as parent the copy would become the owner's first member.
    PlanObject* copy = DuplicatePlanObject(part, nullptr, nullptr, nullptr, 0, kDuplicateCommand);
    if (copy) {
        copy->Parent = owner;
    }
    return copy;
}

// Copies of the parts of a list linked through Next, linked the same way in the same order; a
// part that cannot be copied is left out.
PlanObject* DuplicatePartList(PlanObject* first, PlanObject* owner) {
    PlanObject* head = nullptr;
    PlanObject* last = nullptr;
    for (PlanObject* part = first; part; part = part->Next) {
        PlanObject* copy = DuplicatePart(part, owner);
        if (!copy) {
            continue;
        }
        copy->Prev = last;
        if (last) {
            last->Next = copy;
        } else {
            head = copy;
        }
        last = copy;
    }
    return head;
}

void CopyOpeningRecord(PlanObject* source, PlanObject* copy) {
    const OpeningRecord* from = OpeningRecordOf(source);
    if (!from) {
        return;
    }
    OpeningRecord* to = AllocRecordOf<OpeningRecord>("OpeningRecord");
    if (!to) {
        return;
    }
    to->ownerKind = from->ownerKind;
    to->style = from->style;
    // Only a member copied with its host has a section on the copy's host; a lone copy keeps its
    // kind and style until it is placed.
    if (source->Parent && copy->Parent) {
        *to = *from;
        to->segmentStart = nullptr;
        to->segmentEnd = nullptr;
        const PathPoint* sourcePoint = source->Parent->FirstPoint;
        PathPoint* copyPoint = copy->Parent->FirstPoint;
        for (; sourcePoint && copyPoint; sourcePoint = sourcePoint->Next, copyPoint = copyPoint->Next) {
            if (from->segmentStart == sourcePoint) {
                to->segmentStart = copyPoint;
            }
            if (from->segmentEnd == sourcePoint) {
                to->segmentEnd = copyPoint;
            }
        }
        to->generatedParts = nullptr;
        to->scratchLinkA = nullptr;
        to->scratchLinkB = nullptr;
        for (int i = 0; i < kOpeningPartLists; i++) {
            to->customParts[i] = DuplicatePartList(from->customParts[i], copy);
        }
        to->sideAMoulding = DuplicatePart(from->sideAMoulding, copy);
        to->sideBMoulding = DuplicatePart(from->sideBMoulding, copy);
    }
    copy->KindData = to;
}

void CopyRoofOpeningRecord(PlanObject* source, PlanObject* copy) {
    const RoofOpeningRecord* from = static_cast<const RoofOpeningRecord*>(source->KindData);
    if (!from) {
        return;
    }
    RoofOpeningRecord* to = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    if (!to) {
        return;
    }
    *to = *from;
    to->RecordOwner = copy;
    for (int i = 0; i < kRoofOpeningPartLists; i++) {
        to->PartLists[i] = DuplicatePartList(from->PartLists[i], copy);
    }
    copy->KindData = to;
}

void CopyTextRecord(PlanObject* source, PlanObject* copy) {
    copy->KindData = CopyPaddedText(static_cast<const char*>(source->KindData), "ObjectText");
    copy->FontRecord = nullptr;
    if (source->FontRecord) {
        copy->FontRecord = AllocRecordOf<LOGFONTA>("FontRecord");
        if (copy->FontRecord) {
            *copy->FontRecord = *source->FontRecord;
        }
    }
}

void CopyPictureRecord(PlanObject* source, PlanObject* copy) {
    const PictureRecord* from = static_cast<const PictureRecord*>(source->KindData);
    if (!from) {
        return;
    }
    PictureRecord* to = AllocRecordOf<PictureRecord>("PictureRecord");
    if (!to) {
        return;
    }
    *to = *from;
    to->Metafile = from->Metafile ? CopyMetaFileA(from->Metafile, nullptr) : nullptr;
    copy->KindData = to;
}

bool IsNonEmptyText(const void* text) {
    return text && static_cast<const char*>(text)[0] != '\0';
}

} // namespace

void TakeCustomTextureId(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int32_t id = TakeFreeCustomTextureId();
    obj->Material2 = id;
    obj->Material3 = id;
    obj->Material4 = id;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Material = id;
        p->Material2 = id;
    }
}

void CopyKindRecord(PlanObject* source, PlanObject* copy) {
    if (!source || !copy || !g_App.currentDocument) {
        return;
    }
    const int16_t kind = source->Kind;
    if (HoldsOpeningRecord(source)) {
        CopyOpeningRecord(source, copy);
    }
    if (kind == ObjectKind::IslandCabinet ||
        (kind == ObjectKind::WallCabinet && source->Subkind == kSubkindCabinetGroup)) {
        CopyCabinetRecord(source, copy);
        return;
    }
    if (HoldsOpeningRecord(source)) {
        return;
    }
    if (IsRoofOpeningKind(kind)) {
        CopyRoofOpeningRecord(source, copy);
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        CopyTextRecord(source, copy);
    } else if (kind == ObjectKind::MetafilePicture) {
        CopyPictureRecord(source, copy);
    } else if (kind == ObjectKind::Group && source->Subkind == kSubkindCabinetGroup) {
        copy->KindData = DuplicateRecord(source->KindData);
    } else if (kind == ObjectKind::Group && source->Subkind == kSubkindImportedMesh) {
        CopyMeshData(source, copy);
    } else if (kind == ObjectKind::Plant && source->Subkind == kSubkindCustomPlant &&
               IsNonEmptyText(source->KindData)) {
        copy->KindData = CopyPaddedText(static_cast<const char*>(source->KindData), "PlantImagePath");
        TakeCustomTextureId(copy);
    } else if (kind == ObjectKind::VistaluxImage && IsNonEmptyText(source->OwnedRecord)) {
        copy->OwnedRecord = CopyPaddedText(static_cast<const char*>(source->OwnedRecord), "PicturePath");
        TakeCustomTextureId(copy);
    }
}

void FreeKindRecord(PlanObject* obj) {
    if (!obj) {
        return;
    }
    const int16_t kind = obj->Kind;
    // Cabinets own their CabinetRecord and linked object with or without a kind record.
    if (IsCabinetKind(kind)) {
        FreeCabinetRecord(static_cast<CabinetRecord*>(obj->OwnedRecord));
        obj->OwnedRecord = nullptr;
        // The linked object is released whatever its kind: it must not outlive its holder.
        PlanObject* linked = obj->LinkedObject;
        obj->LinkedObject = nullptr;
        FreePlanObject(linked);
        if (obj->Subkind != kSubkindCabinetGroup) {
            // The parts of a non-standard cabinet, a chain linked through Next.
            PlanObject* parts = static_cast<PlanObject*>(obj->KindData);
            FreePlanObjectList(&parts);
        } else if (kind == ObjectKind::WallCabinet) {
            FreeOpeningRecord(static_cast<OpeningRecord*>(obj->KindData));
        }
        obj->KindData = nullptr;
        return;
    }
    if (!obj->KindData) {
        return;
    }
    if (kind == ObjectKind::Wall) {
        // A wall owns its band outline, which is in no list of its own.
        PlanObject* outline = static_cast<PlanObject*>(obj->KindData);
        obj->KindData = nullptr;
        FreePlanObject(outline);
        return;
    }
    if (HoldsOpeningRecord(obj)) {
        FreeOpeningRecord(static_cast<OpeningRecord*>(obj->KindData));
    } else if (IsRoofOpeningKind(kind)) {
        // A dormer cut-out's record can hold placed parts as a skylight's does.
        FreeRoofOpeningRecord(static_cast<RoofOpeningRecord*>(obj->KindData));
    } else if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        FreeRecord(obj->KindData);
        FreeRecord(obj->FontRecord);
        obj->FontRecord = nullptr;
    } else if (kind == ObjectKind::EmbeddedWindow) {
        HWND window = static_cast<HWND>(obj->KindData);
        if (g_App.currentDocument) {
            ReactivatePlanView();
        }
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
    } else if (kind == ObjectKind::Group && obj->Subkind == kSubkindImportedMesh) {
        FreeMeshData(obj);
    } else if (IsDimensionPartKind(kind)) {
        // The dimension keeps a link to its label part: cut it so it never reaches a freed part.
        DimensionLabelRecord* record = static_cast<DimensionLabelRecord*>(obj->KindData);
        PlanObject* dimension = record->DimensionLink;
        if (dimension && dimension->Kind == ObjectKind::Dimension && dimension->KindData) {
            static_cast<DimensionRecord*>(dimension->KindData)->PartLink = nullptr;
        }
        FreeRecord(record);
    } else if (kind == ObjectKind::Dimension) {
        DimensionRecord* record = static_cast<DimensionRecord*>(obj->KindData);
        PlanObject* part = record->PartLink;
        if (part && IsDimensionPartKind(part->Kind) && part->KindData) {
            static_cast<DimensionLabelRecord*>(part->KindData)->DimensionLink = nullptr;
        }
        FreeRecord(record);
    } else if (kind == ObjectKind::MetafilePicture) {
        PictureRecord* record = static_cast<PictureRecord*>(obj->KindData);
        if (record->Metafile) {
            DeleteMetaFile(record->Metafile);
        }
        FreeRecord(record);
    } else if (kind == ObjectKind::Plant || (kind == ObjectKind::Group && obj->Subkind == kSubkindCabinetGroup)) {
        FreeRecord(obj->KindData);
    } else {
        // Every other kind keeps in KindData a reference into its own generated parts (a roof's
        // planes), which the parts lists release.
        return;
    }
    obj->KindData = nullptr;
}
