// Lookups of objects in the open design, and custom texture sizes in opening records.
#include "core/ids/object_kinds.h"
#include "core/records/object_lookups.h"

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_materials.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/records/texture_names.h"

namespace {

// The lowest id UpdateCustomTextureSizes accepts: 19999 returns at once, 20000 goes on to the
// walk.
constexpr int32_t kFirstCustomTexture = 20000;

// Null both without a document and for a document with no layers, so a loop that starts here just
// runs zero times.
Layer* FirstLayer() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->firstLayer : nullptr;
}

// Writes only on a match, so a part with another texture keeps its stored size. The casts keep the
// low 16 bits of w and h.
void ApplyTextureSize(int32_t texture, uint16_t* width, uint16_t* height, int32_t textureId, int32_t w, int32_t h) {
    if (texture == textureId) {
        *width = (uint16_t)w;
        *height = (uint16_t)h;
    }
}

void UpdateWallOpenings(PlanObject* wall, int32_t textureId, int32_t w, int32_t h) {
    for (PlanObject* member = wall->FirstChild; member; member = member->Next) {
        if (member->Kind != ObjectKind::Door && member->Kind != ObjectKind::Window) {
            continue;
        }
        OpeningRecord* record = OpeningRecordOf(member);
        if (!record) {
            continue;
        }
        // The two sides are tested separately: a texture used on one side leaves the other side's
        // size alone, and one used on both updates both.
        ApplyTextureSize(record->sideATexture, &record->sideATextureWidth, &record->sideATextureHeight, textureId, w,
                         h);
        ApplyTextureSize(record->sideBTexture, &record->sideBTextureWidth, &record->sideBTextureHeight, textureId, w,
                         h);
    }
}

void UpdateRoofSkylights(PlanObject* roof, int32_t textureId, int32_t w, int32_t h) {
    for (PlanObject* member = roof->FirstChild; member; member = member->Next) {
        // The kind test has to come before the cast below, because KindData is untyped and other
        // members may keep a different record there.
        if (member->Kind != ObjectKind::Skylight || !member->KindData) {
            continue;
        }
        RoofOpeningRecord* record = static_cast<RoofOpeningRecord*>(member->KindData);
        for (RoofOpeningMaterial& material : record->Materials) {
            if (material.Texture == textureId) {
                material.TextureSize[0] = (int16_t)w;
                material.TextureSize[1] = (int16_t)h;
            }
        }
    }
}

} // namespace

void GetObjectCenter(const PlanObject* obj, float* x, float* y) {
    if (!obj || !x || !y) {
        return;
    }
    float box[4];
    // The box must start out empty because the next call adds the object's extent to what it
    // already holds.
    SetEmptyScreenBox(box);
    // A box of 10, 20, 30, 60 gives x = 20 + 40 / 2 = 40 and y = 10 + 20 / 2 = 20.
    AddObjectExtent(obj, 0, box, 1, 0);
    // Box order: top, left, bottom, right.
    *x = box[1] + (box[3] - box[1]) / 2.0f;
    *y = box[0] + (box[2] - box[0]) / 2.0f;
}

PlanObject* GetNthSelectedObject(int32_t n) {
    if (n < 1) {
        return nullptr;
    }
    int32_t count = 0;
    for (Layer* layer = FirstLayer(); layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            // The count rises only for selected objects, as && skips the increment otherwise. With
            // n = 2 and the states no, yes, yes, the third object is returned.
            if (IsObjectSelected(obj) && ++count == n) {
                return obj;
            }
        }
    }
    return nullptr;
}

PlanObject* FindObjectBySerial(uint32_t serial) {
    for (Layer* layer = FirstLayer(); layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Serial == serial) {
                return obj;
            }
            // Members are searched before the next top-level object, and only one level deep: a
            // member of a member is not found.
            for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
                if (member->Serial == serial) {
                    return member;
                }
            }
        }
    }
    return nullptr;
}

void UpdateCustomTextureSizes(int32_t textureId) {
    if (!FirstLayer() || textureId < kFirstCustomTexture) {
        return;
    }
    int32_t w = 0, h = 0;
    GetCustomTextureSize(textureId, &w, &h);
    for (Layer* layer = FirstLayer(); layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            // Only top-level walls and roofs are picked here; the helpers then look at their
            // direct members.
            if (obj->Kind == ObjectKind::Wall) {
                UpdateWallOpenings(obj, textureId, w, h);
            } else if (IsRoofKind(obj->Kind)) {
                UpdateRoofSkylights(obj, textureId, w, h);
            }
        }
    }
}

PlanObject* FindSlopeArrowChild(const PlanObject* obj) {
    // A null object gives a null first child, so the loop is skipped; HasSlopeArrow relies on this
    // for its own null case.
    for (PlanObject* child = obj ? obj->FirstChild : nullptr; child; child = child->Next) {
        if (child->Kind == ObjectKind::Dormer) {
            return child;
        }
    }
    return nullptr;
}

bool HasSlopeArrow(const PlanObject* obj) {
    return FindSlopeArrowChild(obj) != nullptr;
}
