// Kind records of plan objects: their release.
#include "core/kind_records.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/cabinet_record.h"
#include "core/memory.h"
#include "core/meshes.h"
#include "core/opening_record.h"
#include "core/plan_object.h"
#include "core/roof_opening_record.h"

namespace {

// Frees a chain of part objects linked through Next (the parts of a non-standard cabinet).
void FreePartChain(PlanObject* part) {
    while (part) {
        PlanObject* next = part->Next;
        part->Prev = nullptr;
        part->Next = nullptr;
        FreePlanObject(part);
        part = next;
    }
}

// These kinds hold an OpeningRecord in KindData. A wall cabinet of the group subkind holds one
// too, but FreeKindRecord releases it in its cabinet branch, so it is not listed.
bool IsOpeningKind(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::DeckStep ||
           kind == ObjectKind::WallSymbol || kind == ObjectKind::Accessory;
}

} // namespace

// KindData is untyped, so Kind, with Subkind for cabinets and groups, picks the cast and the
// release; both must still be the values the record was made under.
void FreeKindRecord(PlanObject* obj) {
    // Cabinets own their record through OwnedRecord, with or without a kind record.
    const bool cabinet = obj && (obj->Kind == ObjectKind::IslandCabinet || obj->Kind == ObjectKind::WallCabinet);
    if (!obj || (!obj->KindData && !cabinet)) {
        return;
    }
    const int16_t kind = obj->Kind;
    if (kind == ObjectKind::IslandCabinet || kind == ObjectKind::WallCabinet) {
        FreeCabinetRecord(static_cast<CabinetRecord*>(obj->OwnedRecord));
        obj->OwnedRecord = nullptr;
        // Subkind tells what KindData is: a chain of parts outside the cabinet group subkind, an
        // opening record for a wall cabinet within it.
        if (obj->Subkind != kSubkindCabinetGroup) {
            FreePartChain(static_cast<PlanObject*>(obj->KindData));
            obj->KindData = nullptr;
        } else if (kind == ObjectKind::WallCabinet) {
            FreeOpeningRecord(static_cast<OpeningRecord*>(obj->KindData));
            obj->KindData = nullptr;
        }
        return;
    }
    if (kind == ObjectKind::RotatedText || kind == ObjectKind::MultiLineText) {
        FreeRecord(obj->KindData);
        FreeRecord(obj->FontRecord);
        obj->KindData = nullptr;
        obj->FontRecord = nullptr;
        return;
    }
    if (kind == ObjectKind::EmbeddedWindow) {
        // KindData is a window handle here, not memory, so it must not reach FreeRecord.
        HWND window = static_cast<HWND>(obj->KindData);
        if (g_App.currentDocument && g_App.planViewWindow) {
            // SendMessage returns only after the plan view has handled the activation, so that is
            // done before the window goes.
            SendMessageA(g_App.planViewWindow, WM_ACTIVATE, 1, 0);
        }
        // The handle can outlive its window, for instance when a parent was destroyed first;
        // DestroyWindow is then skipped and just the field is cleared.
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
        obj->KindData = nullptr;
        return;
    }
    if (IsOpeningKind(kind)) {
        FreeOpeningRecord(static_cast<OpeningRecord*>(obj->KindData));
        obj->KindData = nullptr;
        return;
    }
    if (kind == ObjectKind::Skylight || kind == ObjectKind::DormerCutout) {
        FreeRoofOpeningRecord(static_cast<RoofOpeningRecord*>(obj->KindData));
        obj->KindData = nullptr;
        return;
    }
    if (kind == ObjectKind::Group && obj->Subkind == kSubkindImportedMesh) {
        // FreeMeshData clears KindData itself.
        FreeMeshData(obj);
        return;
    }
    const bool ownsRecord = IsOpeningKind(kind) || kind == ObjectKind::Plant || IsDimensionPartKind(kind) ||
                            kind == ObjectKind::Dimension || kind == ObjectKind::Skylight ||
                            kind == ObjectKind::DormerCutout || kind == ObjectKind::MetafilePicture ||
                            (kind == ObjectKind::Group && obj->Subkind == kSubkindCabinetGroup);
    // A kind whose KindData is one plain block has to be in the list above, or the block is
    // neither freed nor cleared.
    if (ownsRecord) {
        // Only the record block itself: the parts, links and handles it holds are released by the
        // record's own code.
        FreeRecord(obj->KindData);
        obj->KindData = nullptr;
    }
}
