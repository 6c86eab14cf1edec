// Giving an old add-on's returned objects their palette references back: the add-on got each
// reference resolved into a plain material and hands the plain material back.
#include <cstdlib>
#include <cstring>

#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/palettes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"
#include "exchange/addon_return.h"
#include "io/exchange_objects.h"

namespace {

// The entry a material would name as a palette reference, whatever its sign.
PaletteEntry* EntryNamedBy(int32_t material) {
    // Both signs of the distance from -1000 reach the same entry: -1007 and -993 each look up
    // entry 7.
    return FindPaletteEntry(std::abs(material + 1000));
}

// Writes only on a match. A material the add-on really changed fails the test and stays as
// returned.
void RestoreSlot(int32_t* returned, const RGB16& colour, int32_t replaced) {
    if (IsFlattenedPaletteMatch(*returned, colour, replaced)) {
        *returned = replaced;
    }
}

void RestoreObjectMaterials(PlanObject* replaced, PlanObject* returned) {
    ObjectMaterialSlot before[kObjectMaterialSlots];
    ObjectMaterialSlot after[kObjectMaterialSlots];
    GetObjectMaterialSlots(replaced, before);
    GetObjectMaterialSlots(returned, after);
    for (int slot = 0; slot < kObjectMaterialSlots; ++slot) {
        // The slot arrays point into the two objects, so this write lands in the returned object
        // itself.
        RestoreSlot(after[slot].material, *after[slot].colour, *before[slot].material);
    }
    // Points are paired by position, and the walk ends with the shorter list: points the add-on
    // appended keep their materials.
    for (PathPoint *a = replaced->FirstPoint, *b = returned->FirstPoint; a && b; a = a->Next, b = b->Next) {
        RestoreSlot(&b->Material, b->Colour, a->Material);
        RestoreSlot(&b->Material2, b->Colour2, a->Material2);
    }
}

void RestoreMemberRecords(PlanObject* replaced, PlanObject* returned) {
    const bool wall = returned->Kind == ObjectKind::Wall;
    const bool roof = IsRoofKind(returned->Kind);
    // What a child's record holds depends on the parent's kind, so the parent restores it here
    // rather than in the child's own turn.
    for (PlanObject *a = replaced->FirstChild, *b = returned->FirstChild; a && b; a = a->Next, b = b->Next) {
        if (wall) {
            OpeningRecord* before = OpeningRecordOf(a);
            OpeningRecord* after = OpeningRecordOf(b);
            if (before && after) {
                RestoreSlot(&after->sideATexture, after->sideAColour, before->sideATexture);
                RestoreSlot(&after->sideBTexture, after->sideBColour, before->sideBTexture);
            }
        } else if (roof && a->Kind == b->Kind && IsRoofOpeningKind(b->Kind)) {
            RoofOpeningRecord* before = RoofOpeningRecordOf(a);
            RoofOpeningRecord* after = RoofOpeningRecordOf(b);
            if (before && after) {
                for (int i = 0; i < 2; ++i) {
                    RestoreSlot(&after->Materials[i].Texture, after->Materials[i].Colour,
                                before->Materials[i].Texture);
                }
            }
        }
    }
}

} // namespace

// True when `returned` is what the entry behind `replaced` resolves to. A replaced value that was
// no reference, or whose entry is gone, never matches.
bool IsFlattenedPaletteMatch(int32_t returned, const RGB16& colour, int32_t replaced) {
    if (!IsPaletteRef(replaced)) {
        return false;
    }
    const PaletteEntry* entry = EntryNamedBy(replaced);
    // A returned value that itself names an entry is still a reference and must not be
    // overwritten.
    if (!entry || EntryNamedBy(returned)) {
        return false;
    }
    switch (entry->kind) {
    case kPaletteEntryColour:
        // Entry colours are bytes and the object's are 16-bit: times 257, 255 becomes 65535 and
        // 128 becomes 32896. Only the colour decides here, not the returned material number.
        return colour.Red == entry->red * 257 && colour.Green == entry->green * 257 &&
               colour.Blue == entry->blue * 257;
    case kPaletteEntryTexture:
        return returned == entry->textureId;
    case kPaletteEntryCustomTexture: {
        if (returned < kFirstCustomTextureId || !entry->textureName) {
            return false;
        }
        // Custom textures are matched by name, ignoring case, not by number.
        const char* name = GetTextureNameById(returned);
        return name && _stricmp(name, entry->textureName) == 0;
    }
    default:
        return false;
    }
}

// Recurses through both trees in step. A pair of different kinds is left with its whole subtree,
// while its siblings are still handled.
void RestorePaletteRefs(PlanObject* replaced, PlanObject* returned) {
    if (!replaced || !returned || replaced->Kind != returned->Kind) {
        return;
    }
    RestoreObjectMaterials(replaced, returned);
    if (replaced->KindData && returned->KindData) {
        RestoreMemberRecords(replaced, returned);
    }
    for (PlanObject *a = replaced->FirstChild, *b = returned->FirstChild; a && b; a = a->Next, b = b->Next) {
        RestorePaletteRefs(a, b);
    }
    // Runs after the children are done, so a parent is regenerated over finished children. A group
    // is not regenerated itself, only its members.
    if (returned->Kind != ObjectKind::Group) {
        UpdateTextureProjection(returned);
        RegenerateExchangeObject(returned);
    }
}
