// The drawers whose texture coordinates come from a planar projection: the faces of doors,
// windows and skylights (sized by the side of the opening they belong to), and library objects,
// edgings, roof faces and custom ceilings (sized by the texture's information, or fitted to the
// object). The choice of drawer by record kind lives here too.
#include <windows.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "content/textures/texture_paths.h"
#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/drawing/mesh_drawers.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/planar_texture_coords.h"
#include "view3d/scene/scene_records.h"
#include "view3d/frame/reflections.h"

namespace {

// Draws scene records whose texture is laid on by planar projection, with one routine for openings
// and one for other objects, each serving both the full-quality and the interactive frame. A
// routine turns away records that the pass, the view flags or a missing subject rule out, resolves
// texture, base colour and shade in that order, sets the texture state and feeds the faces to a
// TriangleBatch. Projection planes are reloaded when the faces' dominant axis changes, and the
// gathered triangles must go out before that. The dispatcher at the end picks a drawer by record
// kind for the ordinary pass.
constexpr int16_t kCustomCeilingPieces = 181;
constexpr int32_t kFitToObject = -1;
constexpr int32_t kDefaultFitWidth = 12;
// The test is strictly greater, so a movement speed of exactly 9 still shows textures.
constexpr int16_t kInteractiveNoTextureSpeed = 9;   // faster than this the interactive frame drops textures

bool IsRoofObject(const PlanObject* obj) {
    return obj && (obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::FreehandRoof);
}

// The shown slot's texture reference: slot A for class 6, slot B for every other class.
int32_t ShownReference(const SceneRecord* record) {
    return record->recordClass == kSceneClassOrdinary ? record->textureA : record->textureB;
}

// Which side of a door's or window's opening record sizes a record of kind 1 to 3: kind 1 side A,
// kind 2 side B, kind 3 (the reveal) side B as RevealTakesSideB says.
bool UsesSideB(const OpeningRecord* opening, int16_t kind) {
    if (kind == 2) {
        return true;
    }
    return kind == 3 && RevealTakesSideB(opening);
}

// Starts from 1 by 1, so a record that no branch sizes still has a usable size: a door record of
// kind 4 without a palette reference, or a skylight record of kind 3. The caller must have checked
// that the subject object is present.
void OpeningTextureSize(const RecordPaint& paint, int32_t* width, int32_t* height) {
    const SceneRecord* record = paint.record;
    PlanObject* subject = record->subjectObject;
    const int16_t kind = record->objectKind;
    *width = *height = 1;
    if ((subject->Kind == ObjectKind::Door || subject->Kind == ObjectKind::Window) && OpeningRecordOf(subject)) {
        OpeningRecord* opening = OpeningRecordOf(subject);
        if (paint.paletteReference) {
            // The opening follows the current size of the palette entry's picture.
            ReadTextureSize(paint.texture, width, height);
            if (kind >= 1 && kind <= 3) {
                if (UsesSideB(opening, kind)) {
                    opening->sideBTextureWidth = (uint16_t)*width;
                    opening->sideBTextureHeight = (uint16_t)*height;
                } else {
                    opening->sideATextureWidth = (uint16_t)*width;
                    opening->sideATextureHeight = (uint16_t)*height;
                }
            }
        }
        // Kinds 1 to 3 read the size back from the opening, which for a palette reference is the
        // size just written above. Kinds 4 and 5 keep the palette picture's size, or 1 by 1
        // without one.
        if (kind >= 1 && kind <= 3) {
            const bool sideB = UsesSideB(opening, kind);
            *width = sideB ? opening->sideBTextureWidth : opening->sideATextureWidth;
            *height = sideB ? opening->sideBTextureHeight : opening->sideATextureHeight;
        }
    } else if (subject->Kind == ObjectKind::Skylight && subject->KindData) {
        const RoofOpeningRecord* skylight = static_cast<const RoofOpeningRecord*>(subject->KindData);
        // Kinds 1 and 4 share the skylight's first material, kinds 2 and 5 its second.
        if (kind == 1 || kind == 4) {
            *width = skylight->Materials[0].TextureSize[0];
            *height = skylight->Materials[0].TextureSize[1];
        } else if (kind == 2 || kind == 5) {
            *width = skylight->Materials[1].TextureSize[0];
            *height = skylight->Materials[1].TextureSize[1];
        }
    }
}

// Picks how the shade runs over a face from the kind of the subject. Where the rule comes from
// RampByOwnerSubkind, the direction given here is just the fallback for owners whose subkind names
// none.
RampRule OpeningRampRule(const SceneRecord* record, const DesignSettings* s) {
    const PlanObject* owner = record->ownerObject;
    const int16_t k = record->subjectKind;
    const RampRule keep = {RampRule::kKeepValue, 0.0f, 0.0f, 0.0f, 0.0f};
    switch (k) {
    case 0: case 33: case ObjectKind::WallSymbol: case ObjectKind::Accessory:
        return RampByOwnerSubkind(owner, RampRule::kAgainstV);
    case ObjectKind::Door:
        if (record->objectKind == ObjectKind::OpeningPart) {
            return keep;
        }
        if (record->objectKind == ObjectKind::PanelPart) {
            // A factor that is not above 0 is replaced by 0.9. As 0.9f lies just under 0.9 and the
            // product is truncated, a shaded value of 50000 comes out as 44999.
            const float factor = DoorValueFactor(record->sourceObject);
            return {RampRule::kValueFactor, 0.0f, 0.0f, 0.0f, factor > 0.0f ? factor : 0.9f};
        }
        return {RampRule::kAlongV, 0.0f, 0.0f, 0.0f, 0.0f};
    case 42: {
        if (owner && owner->Kind == ObjectKind::Stairway) {
            return {RampRule::kAlongV, 0.0f, 0.0f, 0.0f, 0.0f};
        }
        // Without a stairway as owner the shade follows the rise between vertices, measured
        // against the floor height of the subject's layer in display units, or the default height
        // when there is no layer.
        const PlanObject* subject = record->subjectObject;
        const float height = subject && subject->Layer ? subject->Layer->Height : kDefaultFloorHeight;
        return {RampRule::kStairRise, 0.0f, 0.0f, PlanUnitsToDisplay(height, s, false), 0.0f};
    }
    case 44:
        return keep;
    default:
        if (k == ObjectKind::Wall && record->objectKind == kSceneKindBaseTrim) {
            return keep;
        }
        return RampByOwnerSubkind(owner, RampRule::kAlongV);
    }
}

// The height ramp of a library object or an edging: its own height span, lowered to the floor;
// a library object built as a wall cabinet's part shades over the cabinet's height instead, as the
// full-quality frame does. The interactive frame lowers an edging by its own elevation when the
// object it edges lies on the terrain (the edging follows the ground there), else by that object's.
bool ProjectedRampSpan(const SceneRecord* record, const DesignSettings* s, ProjectingFrame frame, float* f,
                       float* e) {
    const PlanObject* source = record->sourceObject;
    const PlanObject* owner = record->ownerObject;
    const PlanObject* subject = record->subjectObject;
    // A false result leaves f and e untouched, and the caller then keeps the record's flat colour
    // instead of a ramp.
    if (!source) {
        return false;
    }
    // Tested before the plain library object, which would otherwise take its own span. The smaller
    // extent goes to f, so the span is not negative whichever way round the cabinet's extents are
    // stored.
    if (source->Kind == ObjectKind::LibraryObject && subject && subject->Kind == ObjectKind::WallCabinet) {
        *f = std::min(subject->Extent3D[0], subject->Extent3D[3]);
        *e = std::max(subject->Extent3D[0], subject->Extent3D[3]);
        return true;
    }
    if (source->Kind == ObjectKind::LibraryObject) {
        const PlanObject* root = owner ? GetRootObject(owner) : nullptr;
        const float lowered = root ? PlanUnitsToDisplay(root->Elevation, s, false) : 0.0f;
        *f = source->Extent3D[0] - lowered;
        *e = source->Extent3D[3] - lowered;
        return true;
    }
    if (source->Kind == ObjectKind::Edging && subject) {
        // EdgingElevationSelector gives 0 for every object, so the full-quality frame lowers by
        // the owner's elevation whenever there is an owner and by the subject's otherwise.
        const PlanObject* base = owner && !EdgingElevationSelector(owner) ? owner : subject;
        if (frame == ProjectingFrame::kInteractive) {
            base = owner && !owner->FloatAboveTerrain ? owner : subject;
        }
        const float lowered = PlanUnitsToDisplay(base->Elevation, s, false);
        *f = subject->Extent3D[0] - lowered;
        *e = subject->Extent3D[3] - lowered;
        return true;
    }
    return false;
}

// The full-quality frame ramps each vertex's colour (and lets seam records share their edge
// colour); the interactive frame draws every vertex in the record's flat shade.
void DrawProjectedFaces(const RecordPaint& paint, int32_t width, int32_t height, const RampRule& rule,
                        ProjectingFrame frame) {
    const SceneRecord* record = paint.record;
    // The first two kinds of skylight faces are projected along the plan axis whatever their
    // slope; other faces are projected along their own dominant axis.
    const bool skylightFaces = record->subjectObject->Kind == ObjectKind::Skylight &&
                               (record->objectKind == 1 || record->objectKind == 2);
    // The batch ends with this function, so its last triangles are sent while the caller's texture
    // state and planes are still in force.
    TriangleBatch batch(paint);
    // 0 stands for no planes loaded yet, so the first textured face loads them.
    int16_t planesAxis = 0;
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        if (!ReflectionFaceFilter(record, face)) {
            continue;
        }
        if (paint.texture) {
            const int16_t axis = skylightFaces ? kAxisPlan : GetDominantAxis(face->vertices, face->vertexCount);
            if (axis != planesAxis) {
                // The texture planes may not change between a begin and its end.
                batch.Break();
                LoadProjectionPlanes(axis, width, height);
                planesAxis = axis;
            }
        }
        // The buffer is shared by all faces. AddFace copies the colours out before the next face
        // overwrites them.
        RGB16* colours = FaceColours(face->vertexCount);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            ShadeRamp ramp;
            float t;
            RampAt(rule, face, i, &ramp, &t);
            colours[i] = frame == ProjectingFrame::kFull ? VertexColour(paint, i, ramp, t) : paint.colour;
        }
        batch.AddFace(face, colours, nullptr);
    }
}

} // namespace

// The order of steps matters: the texture is settled before the base colour, which depends on
// whether there is one, and the shade is worked out from that base colour.
void DrawOpeningRecordFor(SceneRecord* record, int16_t pass, ProjectingFrame frame) {
    RecordPaint paint;
    if (!PassesKindGuard(record, pass) || !BeginRecordPaint(&paint, record, pass)) {
        return;
    }
    const PlanObject* owner = record->ownerObject;
    // With this view flag set, kinds 1 and 2 are drawn just for openings owned by a roof; a record
    // without an owner is not held back.
    if ((record->objectKind == 1 || record->objectKind == 2) && (paint.settings->ViewFlags & kRoofOnlyOpeningFaces) &&
        owner && !IsRoofObject(owner)) {
        return;
    }
    PlanObject* subject = record->subjectObject;
    // OpeningTextureSize and DrawProjectedFaces read the subject without a check of their own.
    if (!subject) {
        return;
    }
    const bool full = frame == ProjectingFrame::kFull;
    if (full) {
        UpdateFinalRenderProgress();
    }
    FixUnsetPercentages(record);
    ResolveRecordTexture(&paint, ShownReference(record), true);
    // Dropped before the base colour is chosen, because the interactive paper model is white with
    // a texture and grey without. With no texture the size step is skipped too, so a fast-moving
    // frame writes no palette size into the opening.
    if (!full && paint.settings->MovementSpeed > kInteractiveNoTextureSpeed) {
        paint.texture = 0;
    }
    // ChooseBaseColour uses this object in the wire-frame style alone, for its category colour.
    const PlanObject* categoryObject = IsOpeningOnWall(subject->Kind) ? subject : GetRootObject(owner);
    ChooseBaseColour(&paint, categoryObject,
                     full ? PaperModelColour::kGreyWhenUntextured : PaperModelColour::kWhiteOrGrey);
    ShadeRecordColour(&paint);
    int32_t width = 1, height = 1;
    if (paint.texture) {
        OpeningTextureSize(paint, &width, &height);
    }
    // The last argument asks for the strict alpha limit on custom pictures even when the record is
    // translucent.
    BeginTextureState(paint, true, true);
    DrawProjectedFaces(paint, width, height, OpeningRampRule(record, paint.settings), frame);
    if (full) {
        UpdateSeamMemory(paint);
    }
    EndTextureState(paint, true);
}

void DrawSceneRecordOpening(SceneRecord* record, int16_t pass) {
    DrawOpeningRecordFor(record, pass, ProjectingFrame::kFull);
}

// Follows the same steps as the opening drawer, but takes the texture's own size or fits it to the
// object, and computes its ramp from vertex heights instead of a RampRule.
void DrawProjectedRecordFor(SceneRecord* record, int16_t pass, ProjectingFrame frame) {
    RecordPaint paint;
    if (!PassesKindGuard(record, pass) || !BeginRecordPaint(&paint, record, pass)) {
        return;
    }
    const PlanObject* owner = record->ownerObject;
    const DesignSettings* s = paint.settings;
    if (record->objectKind == kSceneKindRoofSoffit && owner && owner->Kind == ObjectKind::FreehandRoof &&
        (s->ViewFlags & kHideFreehandRoofFaces)) {
        return;
    }
    PlanObject* subject = record->subjectObject;
    if (!subject) {
        return;
    }
    const bool full = frame == ProjectingFrame::kFull;
    if (full) {
        UpdateFinalRenderProgress();
        // The full-quality frame can drop the whole record here; the face filter further down
        // applies to both frames.
        if (!ReflectionPassFilter(record)) {
            return;
        }
    }
    FixUnsetPercentages(record);
    ResolveRecordTexture(&paint, ShownReference(record), true);
    if (!full && s->MovementSpeed > kInteractiveNoTextureSpeed) {
        paint.texture = 0;
    }
    ChooseBaseColour(&paint, GetRootObject(owner),
                     full ? PaperModelColour::kGreyWhenUntextured : PaperModelColour::kWhiteOrGrey);
    ShadeRecordColour(&paint);

    int32_t width = 1, height = 1;
    bool fitWidth = false, fitHeight = false;
    float box[6];
    SetEmptyExtentBox(box);
    if (paint.texture) {
        ReadTextureSize(paint.texture, &width, &height);
        fitWidth = width == kFitToObject;
        fitHeight = height == kFitToObject;
        if (fitWidth || fitHeight) {
            width = kDefaultFitWidth;
            // The box spans the root object rather than this record, so that the parts of one
            // object share one fit.
            const PlanObject* root = GetRootObject(subject);
            ExtendExtentsByObject(root ? root : subject, 0, box, 0);
        }
    }
    BeginTextureState(paint, true, false);
    float f = 0.0f, e = 0.0f;
    // Requiring a positive span keeps the division by e - f below from meeting zero.
    const bool spanned = ProjectedRampSpan(record, s, frame, &f, &e) && e - f > 0.0f;
    // In these cases the vertices keep the one base colour, with neither ramp nor shared seam
    // colour.
    const bool flat = (paint.style == kStyleFlat && paint.texture < kFirstCustomTexture) || g_Frame.silhouettePass;
    TriangleBatch batch(paint);
    int16_t planesAxis = 0;
    int32_t planesWidth = 0, planesHeight = 0;
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        if (!ReflectionFaceFilter(record, face)) {
            continue;
        }
        if (paint.texture) {
            const int16_t axis = GetDominantAxis(face->vertices, face->vertexCount);
            // Indexed by axis; coordinate 1 is height, 2 is x and 3 is z, as FittedTextureSize
            // counts them. Axis 2 thus fits x by z, axis 3 z by height, and axis 1 x by height.
            // The pairs must agree with the directions LoadProjectionPlanes gives s and t.
            static const int kWidthCoordinate[4] = {0, 2, 2, 3};
            static const int kHeightCoordinate[4] = {0, 1, 3, 1};
            if (fitWidth) {
                width = FittedTextureSize(box, kWidthCoordinate[axis], s);
            }
            if (fitHeight) {
                height = FittedTextureSize(box, kHeightCoordinate[axis], s);
            }
            // Faces in a row with the same axis and size stay in one draw; the break comes first
            // because triangles already gathered belong to the old planes.
            if (axis != planesAxis || width != planesWidth || height != planesHeight) {
                batch.Break();
                LoadProjectionPlanes(axis, width, height);
                planesAxis = axis, planesWidth = width, planesHeight = height;
            }
        }
        RGB16* colours = FaceColours(face->vertexCount);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& vertex = face->vertices[i];
            RGB16 colour = paint.colour;
            // These are just the records VertexColour answers from its seam branch, so the ramp
            // passed is a placeholder. A ramp by height, where there is one, replaces the result
            // below.
            if (full && !flat && (record->objectKind == 7 || record->recordClass == kSceneClassCurvedStrip)) {
                colour = VertexColour(paint, i, {ShadeRamp::kNone, 0.0f}, 0.0f);
            }
            if (!flat && spanned) {
                // Library objects and edgings darken toward their foot in every style.
                const double value = paint.hsv.value;
                // With a value of 50000 and a ViewDistance of 13107, a fifth of the scale, a
                // vertex at f keeps 50000, one halfway gets 45000 and one at e 40000. Vertices
                // outside the span can leave the range, so the result is clamped before it is
                // narrowed to 16 bits.
                double k = std::trunc(value - s->ViewDistance / 65535.0 * value * ((vertex.height - f) / (e - f)));
                k = k < 0.0 ? 0.0 : k > 65535.0 ? 65535.0 : k;
                HSV16 hsv = paint.hsv;
                hsv.value = (uint16_t)k;
                HsvToRgb(&hsv, &colour);
            }
            colours[i] = colour;
        }
        batch.AddFace(face, colours, nullptr);
    }
    // The batch lives on until the function returns, after the texture state has been ended, so
    // its triangles must be sent here; the destructor then finds nothing left.
    batch.Break();
    if (full) {
        UpdateSeamMemory(paint);
    }
    EndTextureState(paint, true);
}

void DrawSceneRecordProjected(SceneRecord* record, int16_t pass) {
    DrawProjectedRecordFor(record, pass, ProjectingFrame::kFull);
}

void DrawSceneRecordByKind(SceneRecord* record) {
    if (!record) {
        return;
    }
    const int16_t kind = record->objectKind;
    if (kind >= 1 && kind <= 5) {
        DrawSceneRecordOpening(record, kOrdinaryPass);
    } else if (kind == ObjectKind::LibraryObject) {
        // A record without a source object does not ask for projection and is drawn textured.
        if (AsksForProjection(record->sourceObject)) {
            DrawSceneRecordProjected(record, kOrdinaryPass);
        } else {
            DrawSceneRecordTextured(record, kOrdinaryPass);
        }
    } else if (kind == ObjectKind::Edging || kind == kSceneKindRoofSoffit) {
        DrawSceneRecordProjected(record, kOrdinaryPass);
    } else if (kind == ObjectKind::CustomCeiling) {
        if (record->sourceObject && record->sourceObject->Subkind == kCustomCeilingPieces) {
            DrawSceneRecordProjected(record, kOrdinaryPass);
        } else {
            DrawSceneRecordTextured(record, kOrdinaryPass);
        }
    } else if (kind == kSceneKindImportedMesh) {
        // Without an owner there is no mapping value to read, and the mesh is projected.
        if (record->ownerObject && MeshMappingValue(record->ownerObject) == 1) {
            DrawSceneMeshMapped(record);
        } else {
            DrawSceneMeshProjected(record);
        }
    } else {
        DrawSceneRecordTextured(record, kOrdinaryPass);
    }
}
