// The floor-by-floor passes of the scene: slabs with the holes their cut-outs make, cabinet parts
// and tops with the sinks and cooktops cut into them, fills masked to their outline, and surfaces
// cut where another surface lies at the same level. Each writes its cutters into the stencil and
// then draws the record where the stencil was not written.
#include <windows.h>

#include <GL/gl.h>

#include <vector>

#include "building/rooms/room_queries.h"
#include "building/rooms/room_surfaces.h"
#include "building/site/terrain_outlines.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/cabinet_record.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/drawing/draw_pass_steps.h"
#include "view3d/drawing/fast_drawers.h"
#include "view3d/drawing/record_drawers.h"
#include "view3d/drawing/record_drawing.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_state.h"
#include "view3d/scene/object_surfaces.h"
#include "view3d/scene/scene_records.h"

namespace {

// Draws slabs, cabinet parts and boxes, fills and level surfaces with shapes cut out of them
// through the stencil buffer. The scene's records are first sorted into the lists of a
// FloorPassRecords, and the passes then work from those lists alone. A pass marks the stencil with
// the cutters while the colour writes are off, turns the writes on again, and draws the record
// outside the marks, or a fill inside them. The passes share g_Frame.stencilRef, so a value still
// standing in the stencil must not be used again without a clear.
constexpr int16_t kWalkThrough = 1;
constexpr float kReflectionMaskDrop = 0.25f;   // cutters sink below the mirror in the mask pass
// Added after the conversion to display units, so a cutter lying slightly above the countertop
// still counts as part of it.
constexpr float kCabinetTopMargin = 2.0f;

// The owner test matters beyond the choice: SlabRange and the slab pass read the owner of a listed
// slab without checking it again.
bool IsSlab(const SceneRecord* r) {
    const int16_t k = r->objectKind;
    return (k == ObjectKind::Floor || k == 36 || k == 46 || k == 47 || k == ObjectKind::Deck) && r->ownerObject &&
           r->ownerObject->Subkind != kSubkindPoolGroup && r->ownerObject->Subkind != 177;
}

bool IsSlabCutter(const SceneRecord* r) {
    const int16_t k = r->objectKind;
    return (k == ObjectKind::Cutout || k == ObjectKind::CutoutUnderside || k == kSceneKindPoolWater) &&
           r->ownerObject;
}

// Vertex heights have the opposite sign to elevations, so callers negate this to compare the two:
// a stored height of -96 is an elevation of 96. A record without vertices gives 0.
float FirstVertexHeight(const SceneRecord* r) {
    return r->firstFace && r->firstFace->vertexCount > 0 ? r->firstFace->vertices[0].height : 0.0f;
}

bool HasVertices(const SceneRecord* r) {
    return r->firstFace && r->firstFace->vertexCount > 0;
}

// The side test: in walk-through mode a cutter is seen from above while the eye is higher than it
// (always in the reflection-mask pass); a cutter without vertices repeats the previous answer.
bool SeenFromAbove(const SceneRecord* cutter, const DesignSettings* s, bool previous) {
    if (s->NavigationMode != kWalkThrough) {
        return true;
    }
    if (!HasVertices(cutter)) {
        return previous;
    }
    // With the eye at 60, a cutter whose vertices are stored at -96 lies at 96 and is seen from
    // below; one stored at -36 is seen from above.
    return s->WalkthroughElevation > -FirstVertexHeight(cutter) || g_Frame.reflectionMaskPass;
}

// The range stays in plan units, like the cutter ranges it is compared with. Room surfaces are
// tested first and get their range from GetRoomSlabRange; decks and other slabs add a thickness to
// the owner's elevation.
void SlabRange(const SceneRecord* slab, float* low, float* high) {
    const PlanObject* owner = slab->ownerObject;
    if (owner->Kind == ObjectKind::RoomFloorSurface || owner->Kind == ObjectKind::RoomBaseSurface) {
        *low = *high = owner->Elevation;
        GetRoomSlabRange(owner->Layer, owner, low, high);
    } else if (slab->objectKind == ObjectKind::Deck) {
        *low = owner->Elevation;
        *high = owner->Elevation + DeckStepDown(owner);
    } else {
        *low = owner->Elevation;
        *high = owner->Elevation + SlabThickness(owner);
    }
}

bool RangesOverlap(float a0, float a1, float b0, float b1) {
    // The ends are included, so ranges that only touch, such as 0 to 4 and 4 to 10, overlap. The
    // last two tests catch a second range lying wholly inside the first, such as 3 to 5 in 0 to
    // 10.
    return (a0 >= b0 && a0 <= b1) || (a1 >= b0 && a1 <= b1) || (b0 >= a0 && b0 <= a1) || (b1 >= a0 && b1 <= a1);
}

void DrawCutter(SceneRecord* cutter, bool fast) {
    if (g_Frame.reflectionMaskPass) {
        // The guard must live through the draw: its destructor puts the heights back at the end of
        // this block, before anything else reads the record.
        LoweredRecord lowered(cutter, -kReflectionMaskDrop);
        fast ? DrawSceneRecordFast(cutter, 0) : DrawSceneRecordTextured(cutter, kOrdinaryPass);
    } else {
        fast ? DrawSceneRecordFast(cutter, 0) : DrawSceneRecordTextured(cutter, kOrdinaryPass);
    }
}

void DrawCutRecord(SceneRecord* record, bool fast) {
    if (fast) {
        // The full-quality branch loads no selection name, so a pick relies on the fast one.
        NameIfPicking(record);
        DrawSceneRecordFast(record, 0);
    } else {
        DrawSceneRecordTextured(record, kOrdinaryPass);
    }
}

// Before the first cutter of a record: a fresh stencil (the running reference starts again at 2)
// into which the cutters write 1.
void StartCutterStencil(bool* written) {
    // The flag keeps the clear to the first cutter; clearing again for the second would wipe out
    // the first one's marks. A record without cutters is spared the clear.
    if (!*written) {
        g_Frame.stencilRef = 2;
        BeginStencilCut(true, 1);
        *written = true;
    }
}

// After the cutters: the record then draws only where no cutter wrote; without cutters it draws
// whole.
void MaskOutCutters(bool written, const DesignSettings* s) {
    if (written) {
        WritesOnAfterStencil(s);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        // KEEP leaves the marks as they are while the record draws, so faces of one record that
        // cover each other all meet the same mask.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
        // The test may still be on from the record before, whose marks would otherwise cut this
        // one.
        glDisable(GL_STENCIL_TEST);
    }
}

void RestoreAfterFloor(const DesignSettings* s) {
    WritesOnAfterStencil(s);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
}

// The height of a cabinet's top above its base (inches): its box and its countertop. False when
// the holder carries no cabinet definition.
bool CabinetTopAboveBase(const PlanObject* holder, float* height) {
    // Whatever the holder owns is read as a CabinetRecord, so callers must pass the object that
    // carries the cabinet definition, not one of its parts.
    const CabinetRecord* cabinet = holder ? static_cast<const CabinetRecord*>(holder->OwnedRecord) : nullptr;
    if (!cabinet) {
        return false;
    }
    *height = cabinet->cabHeight + cabinet->ctHeight;
    return true;
}

bool IsCountertopCutter(const SceneRecord* r, bool exactlyOne) {
    if (r->objectKind != ObjectKind::LibraryObject && r->objectKind != ObjectKind::SymbolPart) {
        return false;
    }
    // Cabinet parts are cut by objects whose word is exactly 1, cabinet boxes by those with any
    // other than 0. The shared list is gathered by the wider rule, so the stricter one is applied
    // again at each visit.
    const int32_t word = CountertopCutWord(r->sourceObject);
    return exactlyOne ? word == 1 : word != 0;
}

// The countertop cutters of one cabinet record within [low, high] of height (display units).
template <typename Visit>
void ForEachCountertopCutter(const FloorPassRecords& records, const Layer* floor, float low, float high,
                             bool exactlyOne, bool sideTest, const DesignSettings* s, Visit visit) {
    bool above = true;
    for (SceneRecord* c : records.countertopCutters) {
        if (!IsCountertopCutter(c, exactlyOne)) {
            continue;
        }
        if (sideTest) {
            // Asked before the floor and height tests, so even a cutter that those reject sets the
            // answer that a following cutter without vertices repeats.
            above = SeenFromAbove(c, s, above);
            if (!above) {
                continue;
            }
        }
        // Symbol parts skip the floor test; for them the height range alone decides.
        if (c->objectKind != ObjectKind::SymbolPart && !RootOnFloor(c->sourceObject, floor)) {
            continue;
        }
        const float elevation = -FirstVertexHeight(c);
        // Both ends count: with low 0 and high 38, a cutter at 37 or 38 is visited and one at 40
        // is not.
        if (elevation >= low && elevation <= high) {
            visit(c);
        }
    }
}

// DrawCabinetParts leaves these subkinds out. DrawCabinetBoxes does draw them, but cuts them with
// the record's own cutters and not with countertop objects.
bool IsCabinetCutPart(int32_t subkind) {
    return (subkind >= 4024 && subkind <= 4027) || subkind == 4043;
}

// Cabinet parts (kind 136) cut by the countertop objects that lie within their height.
void DrawCabinetParts(const FloorPassRecords& records, const Layer* floor, bool fast, const DesignSettings* s) {
    for (SceneRecord* record : records.cabinetParts) {
        const PlanObject* owner = record->ownerObject;
        if (!owner || owner->Layer != floor ||
            IsCabinetCutPart(owner->Subkind)) {
            continue;
        }
        const PlanObject* root = GetRootObject(owner);
        float top;
        // A part whose root carries no cabinet definition has no height range to cut by, and this
        // pass does not draw it at all.
        if (!root || !CabinetTopAboveBase(root, &top)) {
            continue;
        }
        const float low = PlanUnitsToDisplay(root->Elevation, s, false);
        // The base and the top are added in plan units and converted together; the margin comes
        // after, being in display units already.
        const float high = PlanUnitsToDisplay(root->Elevation + top, s, false) + kCabinetTopMargin;
        bool written = false;
        ForEachCountertopCutter(records, floor, low, high, true, true, s, [&](SceneRecord* cutter) {
            StartCutterStencil(&written);
            DrawCutter(cutter, fast);
        });
        MaskOutCutters(written, s);
        DrawCutRecord(record, fast);
        ShowPassProgress();
    }
}

// Island and wall cabinet boxes (kinds 211, 213, 215) with their countertop cut-outs, own cutters
// and children.
void DrawCabinetBoxes(const FloorPassRecords& records, const Layer* floor, bool fast, const DesignSettings* s) {
    for (SceneRecord* record : records.cabinetBoxes) {
        PlanObject* subject = record->subjectObject;
        // A wall cabinet is recognised by the record's subject; for the other boxes the owner
        // stands for the cabinet.
        PlanObject* cabinet = subject && subject->Kind == ObjectKind::WallCabinet ? subject : record->ownerObject;
        if (!cabinet) {
            continue;
        }
        const PlanObject* cabinetRoot = GetRootObject(cabinet);
        if (cabinetRoot && cabinetRoot->Layer != floor) {
            continue;
        }
        const bool wallCabinet = cabinet->Kind == ObjectKind::WallCabinet;
        bool written = false;
        if (!IsCabinetCutPart(cabinet->Subkind)) {
            // The cabinet definition, with its heights, hangs on a wall cabinet's parent but on
            // the root of any other cabinet.
            PlanObject* holder = wallCabinet ? cabinet->Parent : GetRootObject(cabinet);
            float top;
            if (!holder || !CabinetTopAboveBase(holder, &top)) {
                continue;
            }
            float base = holder->Elevation;
            if (wallCabinet) {
                const OpeningRecord* placement = OpeningRecordOf(holder);
                // A wall cabinet's height comes from its placement plus the start of the wall
                // segment: 54 on a segment starting at 96 gives 150. Without a placement the base
                // is 0.
                base = placement ? placement->elevation + (placement->segmentStart ? placement->segmentStart->Elevation : 0.0f)
                                 : 0.0f;
            }
            const float low = PlanUnitsToDisplay(base, s, false);
            const float high = PlanUnitsToDisplay(base + top, s, false) + kCabinetTopMargin;
            // Not negated, unlike the elevations above, because RaisedToHeight writes it straight
            // into the cutter's vertices.
            const float recordTop = FirstVertexHeight(record);
            // A fast picking frame skips the countertop cutters, but the record's own cutters
            // below still apply.
            if (!(fast && g_Frame.picking)) {
                ForEachCountertopCutter(records, floor, low, high, false, false, s, [&](SceneRecord* cutter) {
                    if (!written) {
                        BeginStencilCut(true, g_Frame.stencilRef);
                        written = true;
                    }
                    // The cutter is flattened onto the cabinet's top while it cuts it.
                    RaisedToHeight onTop(cutter, recordTop);
                    DrawCutter(cutter, fast);
                });
            }
        }
        for (SceneRecord* cutter = record->cutters; cutter; cutter = cutter->next) {
            if (!written) {
                // No clear is needed here: the running reference moves on after each cut box, so
                // marks of earlier boxes do not equal it. When countertop cutters came first, both
                // kinds share one value and cut together.
                BeginStencilCut(false, g_Frame.stencilRef);
                written = true;
            }
            if (fast) {
                NameIfPicking(cutter);
            }
            DrawCutter(cutter, fast);
        }
        glShadeModel(GL_SMOOTH);
        glEnable(GL_DITHER);
        WritesOnAfterStencil(s);
        if (written) {
            glStencilFunc(GL_NOTEQUAL, (GLint)g_Frame.stencilRef, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
        DrawCutRecord(record, fast);
        // The children draw before the stencil test goes off, so the holes cut into the box go
        // through them too.
        for (SceneRecord* child = record->children; child; child = child->next) {
            NameIfPicking(child);
            fast ? DrawSceneRecordFast(child, 0) : DrawSceneRecordTextured(child, kOrdinaryPass);
        }
        if (written) {
            // The value now stands in the stencil, so the next box must take another; a box
            // without cutters has used none.
            AdvanceStencilReference();
            glDisable(GL_STENCIL_TEST);
        }
        ShowPassProgress();
    }
}

bool IsCabinetBox(int16_t kind) {
    return kind == ObjectKind::IslandCabinet || kind == ObjectKind::WallCabinet ||
           kind == ObjectKind::CabinetBox;
}

bool SubjectSubkindIs(const SceneRecord* r, int32_t subkind) {
    return r->subjectObject && r->subjectObject->Subkind == subkind;
}

} // namespace

// Starts from empty lists, so one FloorPassRecords can be filled again. The lists hold pointers to
// the scene's records and are valid while those live.
void GatherFloorPassRecords(SceneRecord* list, FloorPassRecords* records) {
    *records = {};
    for (SceneRecord* r = list; r; r = r->next) {
        AddFloorPassRecord(r, records);
    }
}

// The kinds in the first chain exclude one another, but the tests after it are independent, so one
// record can enter several lists: pool water with an owner is both a mask and a slab cutter.
void AddFloorPassRecord(SceneRecord* r, FloorPassRecords* records) {
    {
        const int16_t kind = r->objectKind;
        if (kind == ObjectKind::Cabinet) {
            records->cabinetParts.push_back(r);
        } else if (IsCabinetBox(kind)) {
            records->cabinetBoxes.push_back(r);
        } else if (kind == kSceneKindPoolWater) {
            records->masks.push_back(r);
        } else if (kind == kSceneKindGridSurface) {
            records->maskedFills.push_back(r);
        }
        if (IsCountertopCutter(r, false)) {
            records->countertopCutters.push_back(r);
        }
        if (IsSlab(r)) {
            records->slabs.push_back(r);
        }
        if (IsSlabCutter(r)) {
            records->slabCutters.push_back(r);
        }
        // The subkind test also proves that the subject exists, which DrawLevelCutPass relies on
        // when it reads the subject's elevation.
        if (kind == ObjectKind::SolidPart && SubjectSubkindIs(r, kSubkindLevelCutSurface)) {
            records->levelRecords.push_back(r);
        }
        if (SubjectSubkindIs(r, kSubkindLevelCutter)) {
            records->levelCutters.push_back(r);
        }
    }
}

void DrawCabinetCutPass(const FloorPassRecords& records, bool fast) {
    const DesignSettings* s = PassSettings();
    if (!s || (s->ViewFlags & kHideObjects)) {
        return;
    }
    Layer* floors[3];
    FloorsInOrder(floors);
    for (Layer* floor : floors) {
        // An abort is noticed between floors, so a floor once begun is finished and its GL state
        // is restored.
        if (g_App.escapeAbort) {
            break;
        }
        if (!floor) {
            continue;
        }
        WritesOnAfterStencil(s);
        // Boxes may write their first marks without a clear, so those left by earlier passes or
        // floors must be gone before this floor starts.
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        DrawCabinetParts(records, floor, fast, s);
        DrawCabinetBoxes(records, floor, fast, s);
        RestoreAfterFloor(s);
    }
}

void DrawSlabCutPass(const FloorPassRecords& records, bool fast) {
    const DesignSettings* s = PassSettings();
    if (!s || g_App.escapeAbort) {
        return;
    }
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DITHER);
    WritesOnAfterStencil(s);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (SceneRecord* slab : records.slabs) {
        float slabLow, slabHigh;
        SlabRange(slab, &slabLow, &slabHigh);
        const bool deckSlab = slab->objectKind == ObjectKind::Deck;
        bool above = true;
        bool written = false;
        for (SceneRecord* cutter : records.slabCutters) {
            above = SeenFromAbove(cutter, s, above);
            const int16_t kind = cutter->objectKind;
            const PlanObject* owner = cutter->ownerObject;
            // From above, the upper faces of the cut-outs do the cutting, and from below their
            // undersides, so one hole is not written from both sides. Pool water cuts from either
            // side, except in the reflection-mask pass.
            bool qualifies = (kind == ObjectKind::Cutout && above) ||
                             (kind == ObjectKind::CutoutUnderside && !above) ||
                             (kind == kSceneKindPoolWater && !g_Frame.reflectionMaskPass);
            // Deck cut-outs cut decks only, and only they cut decks.
            const bool deckCutout = (kind == ObjectKind::Cutout || kind == ObjectKind::CutoutUnderside) &&
                                    owner->Subkind == kSubkindDeckCutout;
            // For pool water `deckCutout` is false, so this comparison also keeps it from cutting
            // decks.
            qualifies = qualifies && deckCutout == deckSlab;
            if (!qualifies) {
                continue;
            }
            const float low = owner->Elevation, high = owner->Elevation + SlabThickness(owner);
            const bool overlaps = RangesOverlap(slabLow, slabHigh, low, high);
            // Pool water outside the slab's height range still cuts it when the two outlines
            // overlap; the other cutters must share some height with the slab.
            if (!overlaps &&
                !(kind == kSceneKindPoolWater && ObjectOutlinesOverlap(owner, slab->ownerObject))) {
                continue;
            }
            StartCutterStencil(&written);
            DrawCutter(cutter, fast);
        }
        MaskOutCutters(written, s);
        DrawCutRecord(slab, fast);
        ShowPassProgress();
    }
    RestoreAfterFloor(s);
}

// The reverse of the other passes: a mask marks its shape and the fill draws where the mark is.
// There is no fast variant, so both go through the full-quality drawer.
void DrawMaskedFillPass(const FloorPassRecords& records) {
    const DesignSettings* s = PassSettings();
    if (!s) {
        return;
    }
    Layer* floors[3];
    FloorsInOrder(floors);
    for (Layer* floor : floors) {
        if (g_App.escapeAbort) {
            break;
        }
        if (!floor) {
            continue;
        }
        for (SceneRecord* mask : records.masks) {
            if (!RootOnFloor(mask->ownerObject, floor)) {
                continue;
            }
            const PlanObject* root = GetRootObject(mask->ownerObject);
            SceneRecord* fill = nullptr;
            for (SceneRecord* candidate : records.maskedFills) {
                // Mask and fill belong together when they have the same root object. The first
                // match is taken, and a mask without one draws nothing.
                if (candidate->ownerObject && GetRootObject(candidate->ownerObject) == root) {
                    fill = candidate;
                    break;
                }
            }
            if (fill) {
                g_Frame.stencilRef = 2;
                BeginStencilCut(true, 1);
                DrawSceneRecordTextured(mask, kOrdinaryPass);
                glShadeModel(GL_SMOOTH);
                glEnable(GL_DITHER);
                WritesOnAfterStencil(s);
                // EQUAL keeps the fill inside the outline; the clear made for each mask keeps a
                // neighbour's shape from letting this fill through.
                glStencilFunc(GL_EQUAL, 1, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                DrawSceneRecordTextured(fill, kOrdinaryPass);
            }
            ShowPassProgress();
        }
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glDisable(GL_STENCIL_TEST);
    }
}

void DrawLevelCutPass(const FloorPassRecords& records, bool fast) {
    const DesignSettings* s = PassSettings();
    if (!s) {
        return;
    }
    Layer* floors[3];
    FloorsInOrder(floors);
    auto levelOf = [](const SceneRecord* r) {
        const PlanObject* root = r->ownerObject ? GetRootObject(r->ownerObject) : nullptr;
        // The subject's elevation is added to its root's, so a subject at 24 on a root at 12 is
        // level with one at 36 on a root at 0.
        return r->subjectObject->Elevation + (root ? root->Elevation : 0.0f);
    };
    for (Layer* floor : floors) {
        if (g_App.escapeAbort) {
            break;
        }
        if (!floor) {
            continue;
        }
        WritesOnAfterStencil(s);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        for (SceneRecord* record : records.levelRecords) {
            // A record without an owner passes this test on every floor, so it is drawn once for
            // each floor that exists.
            if (!OnFloorOrMissing(record->ownerObject, floor)) {
                continue;
            }
            bool written = false;
            // While picking, no cutters are written and the surface is drawn whole.
            if (!g_Frame.picking) {
                const float level = levelOf(record);
                for (SceneRecord* k : records.levelCutters) {
                    // Levels are compared exactly, with no tolerance: a cutter at 36.01 leaves a
                    // surface at 36 uncut.
                    if (!OnFloorOrMissing(k->ownerObject, floor) || levelOf(k) != level) {
                        continue;
                    }
                    StartCutterStencil(&written);
                    DrawSceneRecordTextured(k, kOrdinaryPass);
                }
            }
            if (written) {
                WritesOnAfterStencil(s);
                glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            } else {
                glDisable(GL_STENCIL_TEST);
            }
            DrawCutRecord(record, fast);
            ShowPassProgress();
        }
        RestoreAfterFloor(s);
    }
}
