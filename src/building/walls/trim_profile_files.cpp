// The trim library's profiles installed as mouldings and casings.
#include "building/walls/trim_profile_files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "building/rooms/room_sets.h"
#include "content/library_bar.h"
#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_duplication.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "io/template_files.h"

namespace {

constexpr int32_t kCrownTrimKind = 400;
// Room for 249 characters and the terminator; a longer TrimName is cut to fit.
constexpr int kTrimNameSize = 250;

// Marks every point of the profile selected, with its own-flag set and its seam mark cleared, so
// the moulding builder takes the whole outline.
void MarkProfilePoints(PlanObject* profile) {
    for (PathPoint* p = profile->FirstPoint; p; p = p->Next) {
        p->Flag8 = 0;
        p->Selectable = 1;
        p->Selected = 1;
    }
}

// The profile turned upside down, for crown trim hung from the top of the wall.
void TurnUpsideDown(PlanObject* profile) {
    // Y grows downwards in a profile, so top gets the least Y and bottom the greatest; the any
    // flag lets the first point set both, whatever its sign.
    float top = 0.0f, bottom = 0.0f;
    bool any = false;
    for (const PathPoint* p = profile->FirstPoint; p; p = p->Next) {
        top = !any || p->Y < top ? p->Y : top;
        bottom = !any || p->Y > bottom ? p->Y : bottom;
        any = true;
    }
    for (PathPoint* p = profile->FirstPoint; p; p = p->Next) {
        // Mirrors about the middle of the extent, so the profile keeps its place and size: with Y
        // running from 0 to 4, a point at 1 goes to 3 and the two ends swap.
        p->Y = top + bottom - p->Y;
        // The control values only change sign, without top + bottom being added, as suits offsets
        // measured from the point; left alone, curved edges would bulge the wrong way after the
        // turn.
        p->ControlA[2] = -p->ControlA[2];
        p->ControlB[2] = -p->ControlB[2];
    }
}

// A copy of the profile owned by the target's slot: in the target's layer, on no list.
PlanObject* SlotCopy(PlanObject* profile, PlanObject* target) {
    // The duplicate can be null, which callers check before they touch a slot, so a failed copy
    // leaves the old profile in place.
    PlanObject* copy = DuplicatePlanObject(profile, nullptr, nullptr, nullptr, 0, 0);
    if (copy) {
        copy->Layer = target->Layer;
        copy->Prev = copy->Next = nullptr;
        copy->Parent = nullptr;
    }
    return copy;
}

// The slot owns its profile: the one it held is freed before the new one takes over, so nothing
// else may keep a pointer to it.
void StoreInSlot(PlanObject** slot, PlanObject* copy) {
    if (*slot) {
        FreePlanObject(*slot);
    }
    *slot = copy;
}

} // namespace

bool GetSelectedTrimFile(char* path, unsigned size) {
    const LibraryBarState& bar = g_App.libraryBar;
    const char* root = LibraryRootFolder();
    const LibraryEntry* entry = bar.mode == kBarModeTrims ? SelectedLibraryEntry() : nullptr;
    if (!root || bar.rememberedEntry[kBarModeTrims] < 1 || !entry || !entry->itemPath) {
        return false;
    }
    const int n = snprintf(path, size, "%s\\Components\\Trim\\%s", root, entry->itemPath);
    // snprintf returns the length the whole path needs, so a cut path is refused: with size 260, a
    // length of 259 passes and 260 fails because the terminator no longer fits.
    return n > 0 && (unsigned)n < size;
}

bool LoadTrimProfileFile(const char* path, PlanObject* target, bool sideA, WallTrim* trims, bool crown) {
    Document* doc = g_App.currentDocument;
    if (!path || !target || !doc || !doc->settings) {
        return false;
    }
    Layer* layer = CreateLayer("AttachDefLayer", 0, 0, nullptr);
    if (!layer) {
        return false;
    }
    // The template loads into whatever templateFloor points to, so the temporary layer stands in
    // for the load alone and the former floor is put back straight after.
    Layer* const saved = g_App.templateFloor;
    g_App.templateFloor = layer;
    LoadTemplateFile(path);
    g_App.templateFloor = saved;
    // An empty layer leaves copy null, so the function returns false with the target unchanged.
    PlanObject* profile = layer->FirstObject;
    PlanObject* copy = nullptr;
    if (profile) {
        MarkProfilePoints(profile);
        if (crown) {
            TurnUpsideDown(profile);
        }
        OpeningRecord* record = OpeningRecordOf(target);
        if (target->Kind == ObjectKind::Wall && trims) {
            copy = SlotCopy(profile, target);
            if (copy) {
                StoreInSlot(crown ? &trims->profile2 : &trims->profile1, copy);
                (crown ? trims->profileFlag2 : trims->profileFlag1) = kCustomTrimProfile;
            }
        } else if ((target->Kind == ObjectKind::Door || target->Kind == ObjectKind::Window ||
                    target->Kind == ObjectKind::WallCabinet) && record) {
            copy = SlotCopy(profile, target);
            if (copy) {
                StoreInSlot(sideA ? &record->sideAMoulding : &record->sideBMoulding, copy);
                (sideA ? record->sideAOwnMoulding : record->sideBOwnMoulding) = 1;
            }
        }
    }
    // At least one character must precede the four that are cut off below, which are taken to be a
    // dot and a three-letter extension: ogee.abc has 8 characters, keeps 4 and becomes ogee.qti.
    const size_t length = strlen(path);
    if (copy && length >= 5) {
        char info[MAX_PATH];
        snprintf(info, sizeof info, "%.*s.qti", (int)(length - 4), path);
        char name[kTrimNameSize] = {};
        GetPrivateProfileStringA("Description", "TrimName", "", name, sizeof name, info);
        if (name[0]) {
            // The copy owns its text, so the old one is released before the new one is set; an
            // empty name leaves the text it already has.
            FreeRecord(copy->Text1);
            copy->Text1 = CopyText(name, "ObjectText");
        }
    }
    // Must come after the last use of profile, which belongs to this layer; the stored copy
    // already carries the target's layer and is on no list.
    FreeLayer(layer);
    return copy != nullptr;
}

void LoadTrimProfile(PlanObject* target, bool sideA, WallTrim* trims) {
    char path[MAX_PATH];
    if (!GetSelectedTrimFile(path, sizeof path)) {
        return;
    }
    // Crown or base follows from the kind of trim the library bar is listing, not from anything in
    // the profile file.
    LoadTrimProfileFile(path, target, sideA, trims, g_App.libraryBar.trimKindFirst == kCrownTrimKind);
}
