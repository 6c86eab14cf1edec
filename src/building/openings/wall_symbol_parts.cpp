// Wall symbols' copies of their 3D prototypes.
#include "building/openings/wall_symbol_parts.h"

#include <cstring>

#include "building/generation/generated_parts.h"
#include "building/generation/symbol_parts.h"
#include "building/openings/opening_parts.h"
#include "building/walls/wall_dimensions.h"
#include "building/openings/custom_components.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// The plumbing fixtures (toilet to shower), which are stretched to their record's size.
constexpr int32_t kFirstFixtureCode = 90;
constexpr int32_t kLastFixtureCode = 97;
// The record style of a fixture placed as a custom component.
constexpr int16_t kCustomComponentStyle = 196;
// The parts stand this far off the wall's face, plus the record's own distance.
constexpr float kFaceClearance = 0.1f;
// Seeds for a bounding box: the first point inside this range replaces them. If the parts have no
// points, the box stays inverted with an extent of -64000, which Stretch turns into a factor of 1.
constexpr float kEmptyMin = 32000.0f;
constexpr float kEmptyMax = -32000.0f;

bool IsFixture(int32_t code) {
    return code >= kFirstFixtureCode && code <= kLastFixtureCode;
}

// The user's surface choices of `from` carried to `to`, part and points, as far as both reach.
void KeepSurfaceChoices(PlanObject* to, const PlanObject* from) {
    // Only appearance is copied; coordinates, heights and handles stay those of the new part.
    to->LineColour = from->LineColour;
    to->FillColour = from->FillColour;
    to->Material = from->Material;
    to->Material2 = from->Material2, to->Colour2 = from->Colour2;
    to->Material3 = from->Material3, to->Colour3 = from->Colour3;
    to->Material4 = from->Material4, to->Colour4 = from->Colour4;
    to->Material5 = from->Material5, to->Colour5 = from->Colour5;
    memcpy(to->TextureScales, from->TextureScales, sizeof to->TextureScales);
    memcpy(to->SurfaceMaterials, from->SurfaceMaterials, sizeof to->SurfaceMaterials);
    const PathPoint* q = from->FirstPoint;
    // Points are paired by position in the two lists. When the new part has more points than the
    // old one, the extra points keep the prototype's materials.
    for (PathPoint* p = to->FirstPoint; p && q; p = p->Next, q = q->Next) {
        CopyPointMaterials(p, q);
    }
}

// A stretch factor: the record's size over the prototype's, 1 when they agree or the prototype
// has no size that way.
float Stretch(float wanted, float extent) {
    // A wanted size of 30 over an extent of 20 gives 1.5. Testing the extent first also keeps a
    // flat or empty box from causing a division by zero.
    return extent > 0.0f && wanted != extent ? wanted / extent : 1.0f;
}

bool IsZeroHandle(const float* handle) {
    return handle[kAxisX] == 0.0f && handle[kAxisY] == 0.0f;
}

} // namespace

// The parts must exist as well: a fixture with the custom style but no parts fails this test, and
// RegenerateWallSymbolParts then builds it from the prototype.
bool IsPlacedCustomComponent(const PlanObject* symbol) {
    const OpeningRecord* record = OpeningRecordOf(symbol);
    return record && symbol->Kind == ObjectKind::WallSymbol && IsFixture(symbol->Subkind) &&
           record->style == kCustomComponentStyle && symbol->GeneratedParts;
}

void RegenerateWallSymbolParts(PlanObject* symbol) {
    OpeningRecord* record = OpeningRecordOf(symbol);
    const Document* doc = g_App.currentDocument;
    if (!record || !doc || !doc->settings || !record->segmentStart || !record->segmentEnd) {
        return;
    }
    const int32_t code = symbol->Subkind;
    if (code == kSubkindWallDimension) {
        return;
    }
    const bool fixture = IsFixture(code);
    // This test has to come before the style is reset below, because the style is what marks a
    // custom component.
    if (IsPlacedCustomComponent(symbol)) {
        RegenerateCustomComponent(symbol, 0);
        return;
    }
    if (fixture) {
        // A fixture that gets this far is drawn from its prototype, so clearing the style keeps
        // later calls from taking its new parts for a custom component's.
        record->style = 0;
    }
    // The old list is detached, not freed: an empty GeneratedParts then shows that no prototype
    // was copied, and the old parts can still be put back or lend their surface choices.
    PlanObject* old = symbol->GeneratedParts;
    symbol->GeneratedParts = nullptr;
    const float origin[2] = {0.0f, 0.0f};
    AddSymbol3DPrototype(symbol, (int16_t)code, origin);
    if (!symbol->GeneratedParts) {
        // A code without a prototype, or none could be copied: the symbol keeps what it showed.
        symbol->GeneratedParts = old;
        return;
    }

    // Order is least X, least Y, greatest X, greatest Y. The box is measured before anything
    // moves, since pivot and stretch refer to the prototype's own layout.
    float box[4] = {kEmptyMin, kEmptyMin, kEmptyMax, kEmptyMax};
    const PlanObject* before = old;
    for (PlanObject* part = symbol->GeneratedParts; part; part = part->Next) {
        part->Kind = ObjectKind::SymbolPart;
        // Old and new parts are paired by position in their lists; new parts beyond the end of the
        // old list keep the prototype's surfaces.
        if (before) {
            KeepSurfaceChoices(part, before);
            before = before->Next;
        }
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            box[0] = p->X < box[0] ? p->X : box[0];
            box[1] = p->Y < box[1] ? p->Y : box[1];
            box[2] = p->X > box[2] ? p->X : box[2];
            box[3] = p->Y > box[3] ? p->Y : box[3];
        }
    }
    // The prototype's back middle goes against the wall.
    const float pivotX = (box[0] + box[2]) / 2.0f, pivotY = box[1];
    // Half the thickness reaches from the wall's middle to its face. A wall 6 thick with an offset
    // of 2 gives 3 + 0.1 + 2 = 5.1.
    const float setOff =
        HostThickness(symbol->Parent, doc->settings) / 2.0f + kFaceClearance + record->swingOrOffset;
    float x = 0.0f, y = 0.0f, rotation = 0.0f;
    WallPlacement(record, setOff, &x, &y, &rotation);
    // The record's height stretches the prototype's plan depth (Y), not its vertical size; point
    // heights are only shifted, by the lift. Symbols that are not fixtures keep the prototype's
    // size.
    const float sx = fixture ? Stretch(record->width, box[2] - box[0]) : 1.0f;
    const float sy = fixture ? Stretch(record->height, box[3] - box[1]) : 1.0f;
    const float lift = OpeningFloorDepth(symbol->Parent, record, doc->settings) + record->elevation;
    for (PlanObject* part = symbol->GeneratedParts; part; part = part->Next) {
        for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
            float* handles[2] = {p->ControlA, p->ControlB};
            // Stretching comes before turning so that it follows the prototype's own axes; on a
            // turned part the factors would skew it. Handles are offsets from their point, so they
            // are scaled and turned about zero and take no part in the shift below.
            if (sx != 1.0f || sy != 1.0f) {
                for (float* h : handles) {
                    if (!IsZeroHandle(h)) {
                        ScalePointAbout(&h[kAxisX], &h[kAxisY], 0.0f, 0.0f, sx, sy);
                    }
                }
                ScalePointAbout(&p->X, &p->Y, pivotX, pivotY, sx, sy);
            }
            if (rotation != 0.0f) {
                for (float* h : handles) {
                    if (!IsZeroHandle(h)) {
                        RotatePointAbout(&h[kAxisX], &h[kAxisY], 0.0f, 0.0f, rotation);
                    }
                }
                RotatePointAbout(&p->X, &p->Y, pivotX, pivotY, rotation);
            }
            // Stretch and turn leave the pivot where it is, so this shift alone decides where it
            // ends up.
            p->X += x;
            p->Y += y;
            p->Height -= lift;
        }
        // Bounds, texture projection and row lengths are worked out from the final points, so they
        // come after the last move.
        UpdateObjectBoundsAll(part);
        UpdateTextureProjection(part);
        AssignRowLengths(part);
    }
    // Freed last because the surface choices were read from these parts.
    FreePlanObjectList(&old);
}
