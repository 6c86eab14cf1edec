// The general drawer of the full-quality pass: faces with their own texture coordinates scaled by
// the material slot, the overlay pass that multiplies a second texture onto the first, and the
// shade ramp that darkens walls, floors and objects along their span.
#include <windows.h>

#include <GL/gl.h>

#include <cstring>

#include "building/rooms/room_queries.h"
#include "building/rooms/room_surfaces.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/record_gathering.h"
#include "view3d/scene/draped_regions.h"
#include "view3d/scene/grid_surfaces.h"
#include "view3d/scene/scene_records.h"
#include "view3d/frame/reflections.h"

namespace {

constexpr int16_t kFenceWithoutTexture = 154;

bool IsRoofObject(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::FreehandRoof;
}

// Puts the design's render style back however the call ends.
class StyleOverride {
public:
    // The style is saved on construction, so this must stand before the first change to
    // RenderStyle. The settings must outlive the object.
    explicit StyleOverride(DesignSettings* s) : s_(s), style_(s->RenderStyle) {}
    ~StyleOverride() { s_->RenderStyle = style_; }
    StyleOverride(const StyleOverride&) = delete;
    StyleOverride& operator=(const StyleOverride&) = delete;

private:
    DesignSettings* s_;
    int16_t style_;
};

// Kinds that keep their own ramp rule on floors other than the two RecordRampRule names; there,
// other kinds are handled as kind 0.
bool KeepsKindOffFirstFloors(int16_t k) {
    switch (k) {
    case 13: case 14: case 15: case 16: case 23: case 26: case 27: case 32: case 33: case 34: case 35: case 36:
    case 41: case 42: case 44: case 46: case 47: case 51: case 211: case 213: case 215:
        return true;
    default:
        return false;
    }
}

// The object span rule: an object's height within its span, only for library objects.
RampRule ObjectSpanRule(const SceneRecord* record, float f, float e) {
    // An empty or reversed span, such as the 0 to 0 that RecordRampSpan gives without a source
    // object, leaves the value unramped.
    if (e - f > 0.0f && record->sourceObject && record->sourceObject->Kind == ObjectKind::LibraryObject) {
        return {RampRule::kHeightSpan, f, e, 0.0f, 0.0f};
    }
    return {RampRule::kKeepValue, 0.0f, 0.0f, 0.0f, 0.0f};
}

} // namespace

// DrawSceneRecordTextured takes the base colour of these kinds from the object itself, not from
// the root of its owner.
bool IsOpeningOnWall(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::WallSymbol ||
           kind == ObjectKind::Accessory;
}

// sx = tile / (percentage / 100); a percentage of 0 leaves the factor at 1.
float TileScale(float tile, int16_t percentage) {
    // The result multiplies texture coordinates: a tile of 3 at 150 percent gives 2. At 0 percent
    // the tile is ignored as well, not just the percentage.
    return percentage != 0 ? tile / (percentage / 100.0f) : 1.0f;
}

// The span a record ramps along: the design's depth, a room's own span, or an object's height.
void RecordRampSpan(const SceneRecord* record, const DesignSettings* s, float* f, float* e) {
    *f = *e = 0.0f;
    // Later choices override earlier ones: the site's depth first, then the span of a room that
    // can be found, and last the height of a custom library object.
    const PlanObject* source = record->sourceObject;
    if (!source) {
        return;
    }
    *e = s->BoundsMaxZ;
    *f = s->BoundsMinZ;
    const PlanObject* subject = record->subjectObject;
    const Layer* floor = subject ? subject->Layer : nullptr;
    if (floor && floor->Rooms) {
        RoomSet* rooms = floor->Rooms;
        int32_t room = -1;
        switch (record->subjectKind) {
        case ObjectKind::Wall:
            // Of a wall's faces, only the top is tied to a room, through the link at its first
            // point; the others keep the site's depth.
            if (record->objectKind == kSceneKindWallTopFace && record->ownerObject &&
                record->ownerObject->FirstPoint) {
                room = FindRoomOfWall(rooms, record->ownerObject->FirstPoint->Link1);
            }
            break;
        case ObjectKind::RoomFloorSurface:
        case ObjectKind::RoomBaseSurface:
            room = FindRootRegion(rooms, RoomOfSurface(source));
            break;
        default: break;
        }
        float roomF, roomE;
        // The room's span goes into locals first, so a failed query leaves the site's depth in
        // place.
        if (room >= 0 && GetRoomRampSpan(rooms, room, &roomF, &roomE)) {
            *f = roomF;
            *e = roomE;
        }
    }
    if (source->Kind == ObjectKind::LibraryObject && IsCustomObjectSource(source)) {
        if (subject && subject->Kind == ObjectKind::WallCabinet) {
            *f = subject->Extent3D[0];
            *e = subject->Extent3D[3];
        } else {
            // The object's extents are shifted down by its root's elevation: 30 to 66 with a root
            // at 10 becomes 20 to 56. The elevation is converted to display units first, and
            // without an owner nothing is subtracted.
            const PlanObject* root = record->ownerObject ? GetRootObject(record->ownerObject) : nullptr;
            const float lowered = root ? PlanUnitsToDisplay(root->Elevation, s, false) : 0.0f;
            *f = source->Extent3D[0] - lowered;
            *e = source->Extent3D[3] - lowered;
        }
    }
}

// f and e are the span from RecordRampSpan. They matter only to the depth and height rules; the
// other rules carry zeros or their own figure.
RampRule RecordRampRule(const SceneRecord* record, const DesignSettings* s, float f, float e) {
    RampRule keep = {RampRule::kKeepValue, 0.0f, 0.0f, 0.0f, 0.0f};
    // Any record that is not fully opaque keeps its value without a ramp.
    if (record->alpha != 255) {
        return keep;
    }
    const PlanObject* subject = record->subjectObject;
    const PlanObject* owner = record->ownerObject;
    const bool custom = IsCustomObjectSource(record->sourceObject);
    int16_t k = record->subjectKind;
    const Layer* floor = subject ? subject->Layer : nullptr;
    // On a floor with neither of these two names, the kind is replaced by 0 unless it is listed as
    // keeping its own. A wall's base trim is also exempt, so that it still reaches its own case
    // below.
    if (floor && strcmp(floor->Name, kFirstFloorName) != 0 && strcmp(floor->Name, kThirdFloorName) != 0 &&
        !KeepsKindOffFirstFloors(k) && !(k == ObjectKind::Wall && record->objectKind == kSceneKindBaseTrim)) {
        k = 0;
    }
    switch (k) {
    case 0: case 33: case ObjectKind::WallSymbol: case ObjectKind::Accessory: {
        RampRule rule = RampByOwnerSubkind(owner, RampRule::kAgainstV);
        // Owners with subkinds 30000 to 30003 keep the rule chosen by subkind; for other owners a
        // custom source switches to the height span, or to no ramp if that span is empty.
        const bool namedSubkind = owner && owner->Subkind >= 30000 && owner->Subkind <= 30003;
        if (owner && !namedSubkind && custom) {
            rule = ObjectSpanRule(record, f, e);
        }
        return rule;
    }
    case 13: case 23: case 26: case 27: case 36: case 46: case 47: case 51:
        return {RampRule::kDepthSpan, f, e, 0.0f, 0.0f};
    case ObjectKind::Door:
        if (record->objectKind == ObjectKind::OpeningPart || record->objectKind == 513) {
            return keep;
        }
        // The panel's value is scaled by one factor instead of ramped; a factor of 0 or less is
        // replaced by 0.9.
        if (record->objectKind == ObjectKind::PanelPart) {
            const float factor = DoorValueFactor(record->sourceObject);
            return {RampRule::kValueFactor, 0.0f, 0.0f, 0.0f, factor > 0.0f ? factor : 0.9f};
        }
        return {RampRule::kAlongV, 0.0f, 0.0f, 0.0f, 0.0f};
    case 42: {
        if (owner && owner->Kind == ObjectKind::Stairway) {
            return {RampRule::kAlongV, 0.0f, 0.0f, 0.0f, 0.0f};
        }
        // A stair record without a floor to measure against rises over the default floor height.
        const float height = floor ? floor->Height : kDefaultFloorHeight;
        return {RampRule::kStairRise, 0.0f, 0.0f, PlanUnitsToDisplay(height, s, false), 0.0f};
    }
    case 44:
        return keep;
    default: {
        RampRule rule = RampByOwnerSubkind(owner, RampRule::kAlongV);
        const bool namedSubkind = owner && owner->Subkind >= 30000 && owner->Subkind <= 30003;
        if (owner && !namedSubkind && custom) {
            rule = ObjectSpanRule(record, f, e);
        }
        // These two wall cases come after the general rule and override it: base trim keeps its
        // value, and a wall's top face ramps along the depth span, which is why RecordRampSpan
        // looks up a room for it.
        if (k == ObjectKind::Wall && record->objectKind == kSceneKindBaseTrim) {
            return keep;
        }
        if (k == ObjectKind::Wall && record->objectKind == kSceneKindWallTopFace) {
            return {RampRule::kDepthSpan, f, e, 0.0f, 0.0f};
        }
        return rule;
    }
    }
}

void RecordSlot(const SceneRecord* record, int16_t pass, int32_t* reference, float* sx, float* sy) {
    // Ordinary records use slot A in every pass. Other records draw slot B first and the overlay
    // texture in the overlay pass; the scale returned with the overlay comes from slot A, but
    // DrawRampedFaces does not apply it.
    if (record->recordClass == kSceneClassOrdinary || pass == kOverlayPass) {
        *reference = record->recordClass == kSceneClassOrdinary ? record->textureA : record->overlayTexture;
        *sx = TileScale(record->tileA[0], record->scaleA[0]);
        *sy = TileScale(record->tileA[1], record->scaleA[1]);
    } else {
        *reference = record->textureB;
        *sx = TileScale(record->tileB[0], record->scaleB[0]);
        *sy = TileScale(record->tileB[1], record->scaleB[1]);
    }
}

void DrawRampedFaces(const RecordPaint& paint, const RampRule& rule, float sx, float sy, bool reflectionFilter,
                     BatchArrays* gathered) {
    SceneRecord* record = paint.record;
    const bool overlay = paint.pass == kOverlayPass;
    TriangleBatch batch(paint, gathered);
    for (const SceneFace* face = record->firstFace; face; face = face->next) {
        // The record as a whole has passed ReflectionPassFilter by now; this drops single faces.
        if (reflectionFilter && !ReflectionFaceFilter(record, face)) {
            continue;
        }
        RGB16* colours = FaceColours(face->vertexCount);
        float* texCoords = paint.texture ? FaceTexCoords(face->vertexCount) : nullptr;
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& vertex = face->vertices[i];
            ShadeRamp ramp;
            float t;
            // The ramp is worked out for each vertex, so the shade runs smoothly across a face
            // instead of changing from face to face.
            RampAt(rule, face, i, &ramp, &t);
            colours[i] = VertexColour(paint, i, ramp, t);
            if (texCoords) {
                // Base coordinates are multiplied by the tile scale, so u 0.5 with sx 4 becomes 2.
                // The overlay uses the face's own coordinates unscaled and with v turned over:
                // 0.25 becomes 0.75.
                texCoords[2 * i] = overlay ? vertex.u : vertex.u * sx;
                texCoords[2 * i + 1] = overlay ? 1.0f - vertex.v : vertex.v * sy;
            }
        }
        batch.AddFace(face, colours, texCoords);
    }
}

void DrawSceneRecordTextured(SceneRecord* record, int16_t pass) {
    RecordPaint paint;
    if (!PassesKindGuard(record, pass) || !BeginRecordPaint(&paint, record, pass)) {
        return;
    }
    PlanObject* owner = record->ownerObject;
    // A draped region draws itself, and a true answer means that the record is finished.
    if (owner && DrawDrapedRegion(owner, record)) {
        return;
    }
    const int16_t kind = record->objectKind;
    // With this view flag set, faces of these kinds are dropped unless a roof owns them; a record
    // without an owner goes on.
    if ((kind == 1 || kind == 2 || kind == kSceneKindBaseTrim || kind == kSceneKindCrownTrim) &&
        (paint.settings->ViewFlags & kRoofOnlyOpeningFaces) && owner && !IsRoofObject(owner)) {
        return;
    }
    if (!ReflectionPassFilter(record)) {
        return;
    }
    UpdateFinalRenderProgress();
    // Grid surfaces have their own drawer, except in the elevation fill style, where they go on as
    // ordinary faces. The test sees the design's real style, since the override for fences and
    // accessories comes later.
    if (owner && owner->Kind == ObjectKind::SolidPart && owner->Subkind == kSubkindGridSurface &&
        paint.style != kStyleElevationFill) {
        DrawGridSurface(record);
        return;
    }
    PlanObject* subject = record->subjectObject;
    // The subject's kind is read without a further check from here on.
    if (!subject) {
        return;
    }
    DesignSettings* s = paint.settings;
    float f, e;
    RecordRampSpan(record, s, &f, &e);

    // Fences and accessories keep their pictures in every style: they are drawn textured, white
    // and ramped where other surfaces go plain.
    StyleOverride restore(s);
    if ((subject->Kind == ObjectKind::Fence && subject->Subkind != kFenceWithoutTexture) ||
        subject->Kind == ObjectKind::Accessory) {
        // The settings and the paint are changed together, so that code reading either one sees
        // the same style. The settings are put back on every return below; the paint is local to
        // this call.
        if (s->RenderStyle == kStyleWireframe || s->RenderStyle == kStyleLinePass || s->RenderStyle == kStyleFillPass) {
            s->RenderStyle = kStyleElevationFill;
            paint.style = kStyleElevationFill;
        }
    }
    // Must run before RecordSlot, which turns the percentages into scale factors.
    FixUnsetPercentages(record);
    int32_t reference;
    float sx, sy;
    RecordSlot(record, pass, &reference, &sx, &sy);
    ResolveRecordTexture(&paint, reference, true);
    // Without a picture the overlay would only whiten the surface under it.
    if (pass == kOverlayPass && !paint.texture) {
        return;
    }
    const PlanObject* categoryObject = IsOpeningOnWall(subject->Kind) ? subject : GetRootObject(owner);
    ChooseBaseColour(&paint, categoryObject, PaperModelColour::kWhiteOrGrey);
    ShadeRecordColour(&paint);
    const RampRule rule = RecordRampRule(record, s, f, e);
    // When the arrays are given, the faces are only collected and no OpenGL state is set here; a
    // null answer means that the record is drawn at once.
    if (BatchArrays* gathered = GatheringArrays(paint, pass, false, false)) {
        DrawRampedFaces(paint, rule, sx, sy, true, gathered);
        UpdateSeamMemory(paint);
        return;
    }
    if (pass == kOverlayPass) {
        // The overlay draws the same faces again, and the equal test lets it touch only pixels
        // whose stored depth matches. The default less test would reject them.
        glDepthFunc(GL_EQUAL);
        glEnable(GL_BLEND);
        // The result is the stored colour times the overlay's colour: white leaves the surface as
        // it is and mid grey halves it.
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    }
    BeginTextureState(paint, false, false);
    DrawRampedFaces(paint, rule, sx, sy, true);
    UpdateSeamMemory(paint);
    EndTextureState(paint, false);
    // The depth test goes back to less, not to a saved value, so the surrounding drawing has to
    // work with that setting.
    if (pass == kOverlayPass) {
        glDisable(GL_BLEND);
        glDepthFunc(GL_LESS);
    }
}
