// The full-quality pass over a scene list, its display-list twin, the plants-only pass, the
// display filters and the small steps the passes share.
#include "core/ids/object_kinds.h"
#include "view3d/drawing/scene_draw_passes.h"

#include <windows.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_subkinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "view3d/drawing/draw_pass_steps.h"
#include "view3d/drawing/plant_billboards.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/record_gathering.h"
#include "view3d/drawing/scene_batches.h"
#include "view3d/drawing/scene_playback.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/picture_panels.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

constexpr int16_t kPlantClass = kSceneClassPlant;
constexpr int16_t kCustomPlantClass = kSceneClassCustomPlant;
constexpr int16_t kPicturePlaneClass = kSceneClassPicturePlane;
constexpr int32_t kObjectGroupCode = 111;   // a group of objects the cabinet option hides with it
// OpenGL clamps the reference to what the stencil buffer can hold, so with 8 bits a reference of
// 256 would act as 255 and take the holes of the previous cut for its own.
constexpr uint32_t kLastStencilReference = 255;

// Entry i is the record named i + 2. The same record can appear more than once, since each request
// for a name appends. The pointers are not owned, so the names must be forgotten before the
// records they point to go away.
std::vector<SceneRecord*> g_recordNames;

bool IsPlant(const SceneRecord* r) {
    return r->recordClass == kPlantClass || r->recordClass == kCustomPlantClass;
}

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// A missing object counts as neither, so a record without a subject is not hidden along with the
// roofs.
bool IsSkylightOrCutout(const PlanObject* obj) {
    return obj && (obj->Kind == ObjectKind::Skylight || obj->Kind == ObjectKind::DormerCutout);
}

// The symbol rules of the electrical, plumbing and HVAC options for a 3D symbol whose subject has
// the symbol code `code` (its kind) and the subkind `subkind`.
bool SymbolHidden(int32_t code, int32_t subkind, uint32_t options) {
    if (options & kHideElectrical) {
        if (code == 68 || code == 69 || code == 71 || code == 72 || InRange(code, 79, 82) || code == 88 ||
            InRange(code, 146, 149) || subkind == 55 || InRange(subkind, 65, 67) || subkind == 70 ||
            InRange(subkind, 73, 78) || InRange(subkind, 83, 87)) {
            return true;
        }
    }
    if (options & kHidePlumbing) {
        if (code == 98 || code == 110 || InRange(subkind, 90, 97) || subkind == 99 || subkind == 109) {
            return true;
        }
    }
    if (options & kHideHvac) {
        if (InRange(code, 117, 123) || subkind == 124) {
            return true;
        }
    }
    return false;
}

// Library objects and meshes hide with the option of what holds them.
bool HiddenByOwnerOption(const PlanObject* owner, uint32_t options) {
    const int16_t kind = owner->Kind;
    if (kind == ObjectKind::Wall || kind == 98) {
        return (options & kHidePlumbing) != 0;
    }
    if (kind == 88) {
        return (options & kHideElectrical) != 0;
    }
    if (InRange(kind, 121, 123)) {
        return (options & kHideHvac) != 0;
    }
    return (options & kHideObjects) != 0;
}

// Decides two things that must agree: whether a record may take the overlay pass and whether it
// may be gathered into batches. A custom ceiling without a source object still qualifies; one
// whose source has subkind 181 does not.
bool GoesToTexturedDrawer(const SceneRecord* r) {
    const int16_t kind = r->objectKind;
    if ((kind >= 1 && kind <= 5) || kind == ObjectKind::Edging || kind == kSceneKindRoofSoffit ||
        kind == kSceneKindImportedMesh) {
        return false;
    }
    if (kind == ObjectKind::LibraryObject && AsksForProjection(r->sourceObject)) {
        return false;
    }
    return !(kind == ObjectKind::CustomCeiling && r->sourceObject && r->sourceObject->Subkind == 181);
}

// The answer comes from the root of the owner's group, not from the owner itself. A record without
// an owner gives false and so stays in the shadow pass.
bool RootCastsNoShadow(const SceneRecord* r) {
    const PlanObject* root = r->ownerObject ? GetRootObject(r->ownerObject) : nullptr;
    return root && CastsNoShadow(root);
}

// A record with cutters: the cutters shape the stencil, the record and its children are drawn
// where they did not.
void DrawWithCutters(SceneRecord* record, const DesignSettings* s) {
    BeginStencilCut(false, g_Frame.stencilRef);
    for (SceneRecord* cutter = record->cutters; cutter; cutter = cutter->next) {
        DrawSceneRecordTextured(cutter, kOrdinaryPass);
    }
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    WritesOnAfterStencil(s);
    // With a reference of 5, the cutters have left 5 in the pixels they cover, and the record is
    // drawn where the stencil holds anything else. Holes left by earlier cuts hold other values,
    // so they do not cut this record.
    glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DrawSceneRecordTextured(record, kOrdinaryPass);
    for (SceneRecord* child = record->children; child; child = child->next) {
        NameIfPicking(child);
        DrawSceneRecordTextured(child, kOrdinaryPass);
    }
    glDisable(GL_STENCIL_TEST);
    AdvanceStencilReference();
}

// The ordinary pass, then the overlay texture multiplied onto the pixels the record covers.
void DrawWithOverlay(SceneRecord* record) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, (GLint)g_Frame.stencilRef, 0xFF);
    // The reference is written just where the depth test passes. Pixels where the record is hidden
    // behind something nearer keep their old value, and the overlay pass below then leaves them
    // alone.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawSceneRecordTextured(record, kOrdinaryPass);
    glStencilFunc(GL_EQUAL, (GLint)g_Frame.stencilRef, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    DrawSceneRecordTextured(record, kOverlayPass);
    glDisable(GL_STENCIL_TEST);
    AdvanceStencilReference();
}

void DrawOpaqueRecord(SceneRecord* record, const DesignSettings* s) {
    if (record->objectKind == ObjectKind::OpeningCutout) {
        // Cut-outs are drawn only to be picked.
        if (!g_Frame.picking) {
            return;
        }
        // In this mode the frame owns the blending state, so it is left untouched; turning it off
        // here would end blending for the records that follow.
        const bool blend = !s->TrensaMode;
        if (blend) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        DrawSceneRecordByKind(record);
        if (blend) {
            glDisable(GL_BLEND);
        }
    } else if (GoesToTexturedDrawer(record) && record->overlayTexture && !s->TrensaMode &&
               s->RenderStyle != kStyleWireframe) {
        DrawWithOverlay(record);
    } else {
        DrawSceneRecordByKind(record);
    }
    for (SceneRecord* child = record->children; child; child = child->next) {
        DrawChildRecord(child);
    }
}

// Expects blending to be on already. The display options are applied here for library objects and
// imported meshes, because the translucent loop does not go through PassesVisibilityFilter. A
// library object without an owner is drawn whatever the options say.
void DrawTranslucentRecord(SceneRecord* record, uint32_t options) {
    const PlanObject* owner = record->ownerObject;
    const int16_t kind = record->objectKind;
    if (kind == ObjectKind::LibraryObject) {
        if (!owner) {
            DrawSceneRecordTextured(record, kOrdinaryPass);
        } else if (owner->Kind == ObjectKind::Wall || owner->Kind == 88 || owner->Kind == 98 ||
                   InRange(owner->Kind, 121, 123)) {
            if (!HiddenByOwnerOption(owner, options) && record->sourceObject) {
                DrawSceneRecordByKind(record);
            }
        } else if (!(options & kHideObjects)) {
            if (AsksForProjection(owner)) {
                DrawSceneRecordProjected(record, kOrdinaryPass);
            } else {
                DrawSceneRecordTextured(record, kOrdinaryPass);
            }
        }
    } else if (kind == kSceneKindImportedMesh) {
        if (!(options & kHideObjects)) {
            DrawSceneRecordByKind(record);
        }
    } else {
        DrawSceneRecordTextured(record, kOrdinaryPass);
    }
    for (SceneRecord* child = record->children; child; child = child->next) {
        DrawSceneRecordTextured(child, kOrdinaryPass);
    }
}

} // namespace

// Null when no document is open or the document has no settings; the passes test for that before
// they touch OpenGL.
DesignSettings* PassSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

void NameIfPicking(SceneRecord* record) {
    if (g_Frame.picking) {
        glLoadName(NameOfRecord(record));
    }
}

void ShowPassProgress() {
    if (!g_Frame.antialias && !g_Frame.finalFrameRunning) {
        ShowStatusProgress("Rendering");
    }
}

// Paired with WritesOnAfterStencil. The reflection mask pass leaves the depth mask as it was, so a
// shape drawn into the stencil there can still write depth.
void WritesOffForStencil() {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (!g_Frame.reflectionMaskPass) {
        glDepthMask(GL_FALSE);
    }
}

void WritesOnAfterStencil(const DesignSettings* s) {
    // The flat style keeps its colours masked, so restoring the colour mask here would let a depth
    // render paint the picture. Depth writing comes back in either case. Null settings are treated
    // as a style that is not flat.
    if (!s || s->RenderStyle != kStyleFlat) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(GL_TRUE);
}

// Whatever is drawn next puts the reference into the stencil and leaves colours alone, until the
// caller changes the stencil function and calls WritesOnAfterStencil. Pass `clear` as true just
// when no earlier mark is still needed, since it wipes the whole stencil.
void BeginStencilCut(bool clear, uint32_t reference) {
    if (clear) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, (GLint)reference, 0xFF);
    // All three outcomes write the reference, so a cutter marks its pixels even where it lies
    // behind something already drawn.
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    WritesOffForStencil();
}

void FloorsInOrder(Layer* floors[3]) {
    floors[0] = FindLayerByName(kFirstFloorName);
    floors[1] = FindLayerByName(kSecondFloorName);
    floors[2] = FindLayerByName(kThirdFloorName);
}

// An object that is missing matches whichever floor is asked for, so a caller that loops over the
// three floors meets it three times. RootOnFloor takes the opposite view and matches a missing
// object to no floor.
bool OnFloorOrMissing(const PlanObject* obj, const Layer* floor) {
    return !obj || obj->Layer == floor;
}

bool RootOnFloor(const PlanObject* obj, const Layer* floor) {
    const PlanObject* root = obj ? GetRootObject(obj) : nullptr;
    return root && root->Layer == floor;
}

// Simpler than the choice made for top-level records: library objects go to the drawer of their
// kind whether or not they ask for projection. GathersWhole repeats this list of kinds, so a kind
// added here must be added there too.
void DrawChildRecord(SceneRecord* child) {
    const int16_t kind = child->objectKind;
    if ((kind >= 1 && kind <= 5) || kind == ObjectKind::LibraryObject || kind == ObjectKind::Edging ||
        kind == kSceneKindRoofSoffit) {
        DrawSceneRecordByKind(child);
    } else {
        DrawSceneRecordTextured(child, kOrdinaryPass);
    }
}

namespace {

// Heights of every vertex of the record, in face order.
float* SaveHeights(SceneRecord* record, int32_t* count) {
    int32_t n = 0;
    for (const SceneFace* f = record->firstFace; f; f = f->next) {
        n += f->vertexCount;
    }
    *count = n;
    float* saved = n > 0 ? static_cast<float*>(AllocRecord((size_t)n * sizeof(float), "SavedHeights")) : nullptr;
    if (!saved) {
        *count = 0;
        return nullptr;
    }
    int32_t i = 0;
    for (const SceneFace* f = record->firstFace; f; f = f->next) {
        for (int32_t v = 0; v < f->vertexCount; v++) {
            saved[i++] = f->vertices[v].height;
        }
    }
    return saved;
}

// Walks the faces in the same order as SaveHeights, so the record must keep its faces and vertex
// counts in between. The checks against `count` stop it from reading past the saved heights.
void RestoreHeights(SceneRecord* record, const float* saved, int32_t count) {
    int32_t i = 0;
    for (SceneFace* f = record->firstFace; f && i < count; f = f->next) {
        for (int32_t v = 0; v < f->vertexCount && i < count; v++) {
            f->vertices[v].height = saved[i++];
        }
    }
}

} // namespace

// Moves the record's own vertices for the lifetime of this object, so drawers need not know about
// the shift. When the heights could not be saved nothing is moved, and the record is drawn at its
// real height rather than left displaced.
LoweredRecord::LoweredRecord(SceneRecord* record, float dy) : record_(record), saved_(nullptr), count_(0) {
    saved_ = SaveHeights(record, &count_);
    if (!saved_) {
        return;
    }
    for (SceneFace* f = record->firstFace; f; f = f->next) {
        for (int32_t v = 0; v < f->vertexCount; v++) {
            f->vertices[v].height += dy;
        }
    }
}

LoweredRecord::~LoweredRecord() {
    if (saved_) {
        // The saved values are copied back instead of subtracting the shift, because adding and
        // then subtracting a float can leave a rounding error that would grow with every frame.
        RestoreHeights(record_, saved_, count_);
        FreeRecord(saved_);
    }
}

// Flattens the record: all its vertices get the one height, whatever they had before. The
// differences between them survive just in the saved copy, so without that copy nothing is
// changed.
RaisedToHeight::RaisedToHeight(SceneRecord* record, float height) : record_(record), saved_(nullptr), count_(0) {
    saved_ = SaveHeights(record, &count_);
    if (!saved_) {
        return;
    }
    for (SceneFace* f = record->firstFace; f; f = f->next) {
        for (int32_t v = 0; v < f->vertexCount; v++) {
            f->vertices[v].height = height;
        }
    }
}

RaisedToHeight::~RaisedToHeight() {
    if (saved_) {
        RestoreHeights(record_, saved_, count_);
        FreeRecord(saved_);
    }
}

// Call it after the holes of the current cut have been drawn round, since it may wipe the stencil.
// From 254 it gives 255; from 255 it clears and gives 2. Without the clear, old marks of 2 would
// be taken for the new cut.
uint32_t AdvanceStencilReference() {
    g_Frame.stencilRef++;
    if (g_Frame.stencilRef > kLastStencilReference) {
        // Every earlier cut is finished with: its holes are drawn.
        glClear(GL_STENCIL_BUFFER_BIT);
        g_Frame.stencilRef = 2;
    }
    return g_Frame.stencilRef;
}

uint32_t NameOfRecord(SceneRecord* record) {
    g_recordNames.push_back(record);
    // The record is already in the list when its size is read: the first one makes the size 1 and
    // gets the name 2.
    return (uint32_t)(g_recordNames.size() + 1);
}

SceneRecord* RecordOfName(uint32_t name) {
    // The first test also keeps the unsigned subtraction from wrapping round for the names 0 and
    // 1. Unknown names give null.
    return name >= 2 && name - 2 < g_recordNames.size() ? g_recordNames[name - 2] : nullptr;
}

void ForgetRecordNames() {
    g_recordNames.clear();
}

// The kind picks one rule, and the display options matter just where that rule looks at them. Some
// kinds are refused whatever the options are, because other passes deal with them. Kinds not
// listed are drawn, so a new kind shows up until it gets a case.
bool PassesVisibilityFilter(const SceneRecord* r, uint32_t options) {
    const PlanObject* owner = r->ownerObject;
    const PlanObject* subject = r->subjectObject;
    const PlanObject* source = r->sourceObject;
    switch (r->objectKind) {
    case ObjectKind::Floor:
        // A floor without an owner is refused here, like the ordinary floors.
        return owner && (owner->Subkind == kSubkindPoolGroup || owner->Subkind == 177);
    case 36: case 46: case 47: case 48: case 51: case 127: case 171: case 173: case 211: case 212: case 213:
    case 215:
        return false;
    case 1: case 2: case 3: case 4: case 5: case 6: case 19: case 61:
        return !(IsSkylightOrCutout(subject) && (options & kHideRoofs));
    case 10: case 42: {
        const PlanObject* root = owner ? GetRootObject(owner) : nullptr;
        if ((options & kHideObjects) && root && root->Kind == ObjectKind::Group && root->GroupCode == kObjectGroupCode) {
            return false;
        }
        return !(subject &&
                 (subject->Subkind == kSubkindLevelCutSurface || subject->Subkind == kSubkindLevelCutter));
    }
    case 14: case 32: case 33: case 34: case 35: case 41: case 57: case 59:
        return !(options & kHideRoofs);
    case ObjectKind::LibraryObject: case 194:
        if (owner && HiddenByOwnerOption(owner, options)) {
            return false;
        }
        return !(r->objectKind == ObjectKind::LibraryObject && CountertopCutWord(source) == 1);
    case 20: case 128:
        if (subject && subject->Kind == ObjectKind::Skylight) {
            return !(options & kHideRoofs);
        }
        return !(options & kHideDoorPanels);
    case 52:
        return !(owner && owner->Kind == ObjectKind::Cabinet && (options & kHideObjects));
    case 100:
        return !(subject && subject->Kind == ObjectKind::FreehandRoof && (options & kHideRoofs));
    case 111:
        if (!subject) {
            return true;
        }
        if (InRange(subject->Kind, 150, 152) || SymbolHidden(subject->Kind, subject->Subkind, options)) {
            return false;
        }
        return !(InRange(subject->Subkind, 91, 94) && CountertopCutWord(source) == 1);
    case ObjectKind::Cabinet:
        if (owner && owner->Kind == ObjectKind::Cabinet) {
            // A record owned by a cabinet of subkind 4025 is drawn unless objects are hidden; with
            // subkind 4030 it is refused under any options. A record whose owner is missing or is
            // no cabinet passes.
            if (InRange(owner->Subkind, 4020, 4027) || InRange(owner->Subkind, 4041, 4043)) {
                return !(options & kHideObjects);
            }
            return false;
        }
        return true;
    default:
        return true;
    }
}

namespace {

// One record of the full pass's opaque loop, as the loop draws it.
void DrawOpaqueLoopRecord(SceneRecord* record, const DesignSettings* s, uint32_t options) {
    if (IsPlant(record)) {
        if (!g_Frame.plantsExcluded && !(options & kHidePlants)) {
            NameIfPicking(record);
            SettleTexturing();
            DrawPlantBillboard(record);
        }
    } else if (record->recordClass == kPicturePlaneClass) {
        if (!(g_Frame.shadowPass && RootCastsNoShadow(record))) {
            if (s->ElevationViewShown) {
                NameIfPicking(record);
            }
            SettleTexturing();
            DrawPicturePanel(record);
        }
    } else if (PassesVisibilityFilter(record, options)) {
        NameIfPicking(record);
        if (record->cutters) {
            DrawWithCutters(record, s);
        } else if (!(g_Frame.shadowPass && RootCastsNoShadow(record))) {
            DrawOpaqueRecord(record, s);
        }
    }
}

// Whether the textured drawer draws the record (and its children) from its faces alone, so that
// all of it can be gathered: no cut, no draped region or grid surface drawn its own way.
bool TexturedDrawerAlone(const SceneRecord* r, int16_t style) {
    const PlanObject* owner = r->ownerObject;
    if (owner && (owner->FloatAboveTerrain ||
                  (owner->Kind == ObjectKind::SolidPart && owner->Subkind == kSubkindGridSurface &&
                   style != kStyleElevationFill))) {
        return false;
    }
    return GoesToTexturedDrawer(r) && r->objectKind != ObjectKind::OpeningCutout;
}

bool GathersWhole(const SceneRecord* record, const DesignSettings* s, uint32_t options) {
    if (record->cutters || IsPlant(record) || record->recordClass == kPicturePlaneClass ||
        !PassesVisibilityFilter(record, options) || !TexturedDrawerAlone(record, s->RenderStyle)) {
        return false;
    }
    // One unsuitable child sends the whole record to its own drawers. Parent and children must
    // stay together, since the loop draws a record either entirely into the batches or entirely
    // outside them.
    for (const SceneRecord* child = record->children; child; child = child->next) {
        const int16_t kind = child->objectKind;
        if ((kind >= 1 && kind <= 5) || kind == ObjectKind::LibraryObject || kind == ObjectKind::Edging ||
            kind == kSceneKindRoofSoffit || !TexturedDrawerAlone(child, s->RenderStyle)) {
            return false;
        }
    }
    return true;
}

// The opaque loop of the full pass as the frame's own passes draw it: recorded on the first pass
// of a frame into steps, each the records drawn by their own drawers in their order and then the
// batches of the records the textured drawer draws alone (gathered by state, with their decals),
// and replayed by the frame's other passes. A record drawn by its own drawer that lies near a
// gathered one before it closes a step, so that every pair of records that may meet at equal
// depth is drawn in its order. Colours go out as bytes, as the record drawers send them.
struct FullPassStep {
    std::vector<SceneRecord*> ownDrawer;
    SceneBatches batches;
};

struct FullPassPlan {
    bool active = false;
    const SceneRecord* list = nullptr;   // the scene recorded; null: nothing yet
    // Steps are held by pointer because GatherRecords is given the address of a step's batches,
    // which must not move when the vector grows.
    std::vector<std::unique_ptr<FullPassStep>> steps;
};
FullPassPlan g_fullPass;

// The flat style only in the reflections' depth renders: their colours are masked, and the
// batches give the depths the records drawn one by one give.
bool FullPassBatched(const DesignSettings* s) {
    const int16_t style = s->RenderStyle;
    // A batch draws many records at once, so passes that need something decided per record, such
    // as a selection name while picking, are drawn one by one.
    return g_fullPass.active && SceneBatching() && !g_Frame.picking && !s->TrensaMode &&
           !g_Frame.silhouettePass && !g_Frame.shadowPass && !g_Frame.finalFrameRunning &&
           !g_Frame.opaqueOnlyCapture && !g_Frame.brightnessOverride && style != kStyleWireframe &&
           style != kStyleLinePass && style != kStyleTrensa && style != kStyleElevationFill &&
           (style != kStyleFlat || g_Frame.reflectionMaskPass);
}

void CloseFullPassStep() {
    // Gathering stops before the upload, so that nothing more lands in batches that are already
    // sent. The steps must not be empty here.
    GatherRecords(nullptr, nullptr);
    FullPassStep& step = *g_fullPass.steps.back();
    step.batches.Upload(false);
    step.batches.Draw();
}

// Take gathered A, then B with its own drawer, then gathered C. If B lies near A, step 1 is the
// batch of A, and step 2 draws B and then the batch of C. If B is far away, a single step draws B
// first and then A and C together, which is harmless because they do not meet.
void RecordOpaqueLoop(SceneRecord* list, const DesignSettings* s, uint32_t options) {
    g_fullPass.steps.clear();
    g_fullPass.steps.push_back(std::make_unique<FullPassStep>());
    GatherRecords(&g_fullPass.steps.back()->batches, &g_fullPass.steps.back()->batches);
    for (SceneRecord* record = list; record; record = record->next) {
        if (record->alpha < 255) {
            continue;
        }
        if (GathersWhole(record, s, options)) {
            if (record->overlayTexture && !s->TrensaMode && s->RenderStyle != kStyleWireframe) {
                GatherRecordWithDecal(record, DrawSceneRecordTextured);
            } else {
                DrawSceneRecordTextured(record, kOrdinaryPass);
            }
            for (SceneRecord* child = record->children; child; child = child->next) {
                DrawSceneRecordTextured(child, kOrdinaryPass);
            }
        } else if (IsPlant(record) || record->recordClass == kPicturePlaneClass ||
                   PassesVisibilityFilter(record, options)) {
            if (GatheredRecordsReach(record)) {
                CloseFullPassStep();
                g_fullPass.steps.push_back(std::make_unique<FullPassStep>());
                GatherRecords(&g_fullPass.steps.back()->batches, &g_fullPass.steps.back()->batches);
            }
            // The record is replayed from the step's own list, so gathering its faces as well
            // would draw it twice.
            PauseGathering(true);
            DrawOpaqueLoopRecord(record, s, options);
            PauseGathering(false);
            // Listed even if this pass skipped it: a plant left out while plants are excluded is
            // still drawn by a later pass that includes them.
            g_fullPass.steps.back()->ownDrawer.push_back(record);
        }
        ShowPassProgress();
    }
    CloseFullPassStep();
    // Set last, since a non-null list is what tells DrawSceneFaces that the steps are complete and
    // can be replayed.
    g_fullPass.list = list;
}

// Keeps the order of the recording pass: in each step the records with their own drawers come
// first, then the batches.
void ReplayOpaqueLoop(const DesignSettings* s, uint32_t options) {
    for (const auto& step : g_fullPass.steps) {
        for (SceneRecord* record : step->ownDrawer) {
            DrawOpaqueLoopRecord(record, s, options);
        }
        step->batches.Draw();
    }
}

} // namespace

// Drops whatever an earlier frame left. The recording is recognised by its list pointer alone, so
// a scene changed in place would not be noticed; the two calls must therefore enclose passes over
// an unchanged scene.
void BeginBatchedFullPasses() {
    EndBatchedFullPasses();
    g_fullPass.active = true;
}

void EndBatchedFullPasses() {
    g_fullPass.steps.clear();
    g_fullPass.list = nullptr;
    g_fullPass.active = false;
}

// Opaque records come first, then the floor passes, then the translucent records, which must blend
// over what is already in the picture. An alpha of 255 is opaque and 254 already goes to the last
// loop. Without settings it returns early and leaves the scene marked as changed.
void DrawSceneFaces(SceneRecord* list) {
    DesignSettings* s = PassSettings();
    if (!s) {
        return;
    }
    const uint32_t options = s->ViewFlags;
    if (g_Frame.firstPass && !g_Frame.plantsExcluded) {
        g_Frame.renderProgress = 0;
    }
    // Lives until the function returns, so one run covers the floor passes and the translucent
    // records as well as the opaque loop.
    TexturingRun run;
    // For scenes A, A, B drawn between the begin and end calls, the first is recorded, the second
    // replayed, and B is drawn record by record while the recording of A stays usable.
    if (FullPassBatched(s) && g_fullPass.list == list) {
        ReplayOpaqueLoop(s, options);
    } else if (FullPassBatched(s) && !g_fullPass.list) {
        RecordOpaqueLoop(list, s, options);
    } else {
        for (SceneRecord* record = list; record; record = record->next) {
            if (record->alpha < 255) {
                continue;
            }
            DrawOpaqueLoopRecord(record, s, options);
            ShowPassProgress();
        }
    }
    FloorPassRecords floorRecords;
    GatherFloorPassRecords(list, &floorRecords);
    DrawCabinetCutPass(floorRecords, false);
    DrawSlabCutPass(floorRecords, false);
    DrawMaskedFillPass(floorRecords);
    DrawLevelCutPass(floorRecords, false);
    // These passes want solid surfaces, so translucent records are left out of them altogether.
    if (!g_Frame.shadowPass && !g_Frame.silhouettePass && !g_Frame.opaqueOnlyCapture) {
        for (SceneRecord* record = list; record; record = record->next) {
            if (record->alpha >= 255) {
                continue;
            }
            NameIfPicking(record);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            DrawTranslucentRecord(record, options);
            // With the design's transparency on, the frame keeps blending and ends it itself.
            if (!s->TrensaMode) {
                glDisable(GL_BLEND);
            }
            ShowPassProgress();
        }
    }
    g_Scene.sceneChanged = 0;
}

// Loads no selection names and ignores the frame's exclusion of plants; just the display option
// can hide them here. Progress advances for each record of the list, plant or not.
void DrawPlantBillboardsOnly(SceneRecord* list) {
    const DesignSettings* s = PassSettings();
    if (!s) {
        return;
    }
    if (g_Frame.firstPass) {
        g_Frame.renderProgress = 0;
    }
    for (SceneRecord* record = list; record; record = record->next) {
        if (IsPlant(record) && !(s->ViewFlags & kHidePlants)) {
            DrawPlantBillboard(record);
        }
        ShowPassProgress();
    }
    g_Scene.sceneChanged = 0;
}
