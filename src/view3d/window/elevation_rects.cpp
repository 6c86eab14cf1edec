// The elevation view's screen rectangles and the moves of an elevation drag.
#include "view3d/window/elevation_rects.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "building/generation/child_regeneration.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/roof_regeneration.h"
#include "building/site/pathway_regeneration.h"
#include "building/site/site_regeneration.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_cabinets.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

// Null while no listener is set. There is one slot for the whole program, so installing a second
// listener displaces the first.
ElevationCallListener g_listener = nullptr;

// The object transforms move points in the two axes of this working plane: x and plan y.
constexpr int16_t kPlanWorkingPlane = 2;

float Nearest(float value) {
    return std::floor(value + 0.5f);
}

// Null without a current document. Callers test for it before they read bounds, view or unit
// settings.
DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The listener is told before the shape is made again, so it sees the object already moved but
// still with its old shape.
void Regenerate(const char* name, void (*regenerate)(PlanObject*), PlanObject* obj) {
    NoteElevationCall(name, obj);
    regenerate(obj);
}

void RedrawAfterRoof(PlanObject* roof) {
    RegenerateRoof(roof);
    RedrawDesignViews();
}

// Gives the rebuild the signature the table below needs. The object is ignored, because the whole
// scene is made again.
void RebuildSceneFor(PlanObject*) {
    Rebuild3DScene();
}

// The shape an object moved in plan and height is made again with, by its kind.
const struct {
    int16_t kind;
    const char* name;
    void (*regenerate)(PlanObject*);
} kRegenerators[] = {
    {ObjectKind::Floor, "RegenerateSideStrips", RegenerateSideStrips},
    {ObjectKind::Cutout, "RegenerateSideStrips", RegenerateSideStrips},
    {ObjectKind::Cabinet, "RegenerateSideStrips", RegenerateSideStrips},
    {ObjectKind::Roof, "RegenerateRoof", RedrawAfterRoof},
    {ObjectKind::Pathway, "RegeneratePathway", RegeneratePathway},
    {ObjectKind::Edging, "RegenerateEdging", RegenerateEdging},
    {ObjectKind::Fence, "RegenerateFence", RegenerateFence},
    {ObjectKind::Topography, "Rebuild3DScene", RebuildSceneFor},
    {ObjectKind::SlopeLot, "Rebuild3DScene", RebuildSceneFor},
    {ObjectKind::SlopeSection, "Rebuild3DScene", RebuildSceneFor},
    {ObjectKind::Stairway, "RegenerateStairway", RegenerateStairway},
    {ObjectKind::Railing, "RegenerateRailing", RegenerateRailing},
    {ObjectKind::Deck, "RegenerateDeck", RegenerateDeck},
    {ObjectKind::FreehandRoof, "RegenerateRoofAttachments", RegenerateRoofAttachments},
    {ObjectKind::VistaluxImage, "RegenerateChildOutline", RegenerateChildOutline},
    {ObjectKind::GeneratedMesh, "RegenerateChildMesh", RegenerateChildMesh},
};

// A kind without a row is left alone. Island cabinets have none: ApplyElevationDrag regenerates
// them once their members have moved.
void RegenerateMoved(PlanObject* obj) {
    for (const auto& row : kRegenerators) {
        if (row.kind == obj->Kind) {
            Regenerate(row.name, row.regenerate, obj);
            return;
        }
    }
}

// The sliding kinds without the wall symbols, which are regenerated one by one instead of being
// fitted to the wall.
bool FitsToItsWall(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window || obj->Kind == ObjectKind::Accessory ||
           obj->Kind == ObjectKind::WallCabinet;
}

// A wall item slides to the section point under its moved position and rises by the offset.
void SlideWallItem(PlanObject* item, float dx, float dy, const ElevationMatrices& m) {
    // Without a record, a parent or a section end the item stays exactly as it was.
    // FindWallSection fills the section only when it succeeds, so nothing below may run after a
    // failure.
    OpeningRecord* record = OpeningRecordOf(item);
    SeenWallSection section;
    if (!record || !item->Parent || !FindWallSection(item->Parent, record->segmentStart, &section)) {
        return;
    }
    // The item's present place is the section start plus its offset along the section's angle;
    // plan Y serves as scene z. It is projected at height 0, not at the item's own height, so that
    // the height found under the shifted pixel is the vertical change itself.
    const PathPoint* s = section.start;
    float ox = 0.0f, oz = 0.0f;
    PolarOffset(section.angle, record->offset, &ox, &oz);
    const OverlayPoint at = ProjectToOverlay(m, s->X + ox, 0.0f, s->Y + oz);
    float along = 0.0f;
    const ElevationScenePoint moved = PointOnWallSection(section, m, at.x + dx, at.y + dy, &along);
    // The item keeps its whole width on the section.
    const float half = record->width / 2.0f;
    // Offsets are to the item's centre, so it must stay half a width from both ends: on a section
    // of 100, an item 30 wide is held between 15 and 85. When the section is narrower than the
    // item the two limits cross, and the test after them overrides both by centring it.
    along = along < half ? half : along;
    along = along > section.length - half ? section.length - half : along;
    if (section.length < record->width) {
        along = section.length / 2.0f;
    }
    // Both offsets are written together, so that they keep adding up to the section's length.
    record->offset = along;
    record->offsetEnd = section.length - along;
    // Heights grow downward, so a drag up gives a negative height: at elevation 30, a moved height
    // of -12 gives 42.
    record->elevation = Nearest(record->elevation - static_cast<float>(moved.height));
    if (FitsToItsWall(item)) {
        NoteElevationCall("FitWallAttachmentsQuiet", item);
        FitWallAttachment(item, 1);
    } else {
        RegenerateObject(item, RegenerateReason::Edited);
        RefreshObject3D(item);
    }
}

// The recursive step of a drag's end: the object when it is selected, then its members; the last
// vertical change is what a group's own elevation follows.
void MoveSelectedTree(PlanObject* obj, float dx, float dy, const ElevationMatrices& m, float* lastChange) {
    // Only an object with a selected point of its own moves here, but the walk goes on into its
    // members either way, so a selected door in an unselected wall is still reached.
    if (HasSelectedPoint(obj)) {
        *lastChange = MoveObjectInElevation(obj, dx, dy, m);
    }
    for (PlanObject* child = obj->FirstChild; child;) {
        // Read before the recursive call, so the walk doesn't depend on the child's links after
        // its move.
        PlanObject* next = child->Next;
        MoveSelectedTree(child, dx, dy, m, lastChange);
        child = next;
    }
    // Handled after the members, since their moves supply the change. With a last change of -12, a
    // group at 20 goes to 32.
    if (obj->Kind == ObjectKind::Group) {
        obj->Elevation = Nearest(obj->Elevation - *lastChange);
        UpdateObjectBoundsAll(obj);
        RefreshObject3D(obj);
    } else if (!IsSlidingWallItem(obj) && obj->Kind != ObjectKind::Wall) {
        // Wall items are left out because SlideWallItem has already refitted or refreshed them,
        // and walls because a drag never moves them.
        UpdateObjectBoundsAll(obj);
    }
}

} // namespace

// A caller that sets a listener for a while can put the returned one back afterwards.
ElevationCallListener SetElevationCallListener(ElevationCallListener listener) {
    ElevationCallListener old = g_listener;
    g_listener = listener;
    return old;
}

void NoteElevationCall(const char* service, const PlanObject* obj) {
    if (g_listener) {
        g_listener(service, obj);
    }
}

bool IsMovableWallSymbolCode(int32_t code) {
    return code == 55 || (code >= 65 && code <= 67) || code == 70 || (code >= 73 && code <= 78) ||
           (code >= 83 && code <= 87) || (code >= 90 && code <= 97) || code == 99 || code == 109 || code == 124 ||
           (code >= 248 && code <= 266);
}

// For a wall symbol the kind alone doesn't decide, its code does. MoveObjectInElevation uses this
// to choose between sliding along the wall and moving freely.
bool IsSlidingWallItem(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    switch (obj->Kind) {
    case ObjectKind::Door:
    case ObjectKind::Window:
    case ObjectKind::Accessory:
    case ObjectKind::WallCabinet: return true;
    case ObjectKind::WallSymbol: return IsMovableWallSymbolCode(obj->Subkind);
    default: return false;
    }
}

// Adding twice the pan to y takes back the shift of the overlay. Depth 0 is the near plane and 1
// the far plane. The point starts at zeros, so it has defined values even if gluUnProject can't
// invert the matrices and writes nothing.
ElevationScenePoint UnprojectOverlay(const ElevationMatrices& m, double x, double y, double depth) {
    ElevationScenePoint p = {0.0, 0.0, 0.0};
    gluUnProject(x, y + 2.0 * m.panY, depth, m.modelView, m.projection, m.viewport, &p.x, &p.height, &p.z);
    return p;
}

bool FindWallSection(const PlanObject* wall, const PathPoint* start, SeenWallSection* section) {
    if (!wall || !start) {
        return false;
    }
    const PathPoint* end = start->Next;
    // The last point of a closed wall ends at the first one. The test against the first point
    // keeps a wall of a single point from getting a section that runs from that point to itself.
    if (!end && wall->Closed && wall->FirstPoint != start) {
        end = wall->FirstPoint;
    }
    if (!end) {
        return false;
    }
    section->start = start;
    section->end = end;
    section->angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &section->length);
    return true;
}

ElevationScenePoint PointOnWallSection(const SeenWallSection& section, const ElevationMatrices& m, float x, float y,
                                       float* along) {
    // The pixel's line of sight, crossed with the section's upright plane in plan.
    const ElevationScenePoint nearPoint = UnprojectOverlay(m, x, y, 0.0);
    // Near and far point together give the line of sight, as near + t * (far - near).
    const ElevationScenePoint farPoint = UnprojectOverlay(m, x, y, 1.0);
    const double sx = section.start->X, sz = section.start->Y;
    const double ex = section.end->X - sx, ez = section.end->Y - sz;
    const double rx = farPoint.x - nearPoint.x, rz = farPoint.z - nearPoint.z;
    const double denominator = rx * ez - rz * ex;
    double t = 0.0;
    // For a section from (0, 0) to (100, 0) seen from near (30, -50) to far (30, 150), the
    // denominator is -20000 and the numerator -5000, so t is 0.25 and the point lands on (30, 0),
    // 30 along. A line of sight parallel to the section never crosses it; t then stays 0 and the
    // near point is used.
    if (std::fabs(denominator) > 1e-12) {
        t = ((sx - nearPoint.x) * ez - (sz - nearPoint.z) * ex) / denominator;
    }
    ElevationScenePoint p = {nearPoint.x + rx * t, nearPoint.height + (farPoint.height - nearPoint.height) * t, nearPoint.z + rz * t};
    // The plan offset from the start projected on the section's direction. It isn't clamped, so it
    // can be negative or exceed the length; SlideWallItem limits it. A section of no length gives
    // 0.
    if (along) {
        const double length = std::sqrt(ex * ex + ez * ez);
        *along = length > 0.0 ? static_cast<float>(((p.x - sx) * ex + (p.z - sz) * ez) / length) : 0.0f;
    }
    return p;
}

ElevationRect GetObjectScreenRect(const PlanObject* obj, const ElevationMatrices& m) {
    ElevationRect rect;
    const DesignSettings* s = CurrentSettings();
    if (!obj || !s || obj->Kind == ObjectKind::LibraryObject || obj->Kind == ObjectKind::Cabinet) {
        rect.Settle();
        return rect;
    }
    const bool asGroup = obj->Kind == ObjectKind::Group;
    for (const SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
        // Rectangles come from the scene's records, so an object with no record in the current
        // scene gets an empty one.
        if (RecordBoxOwner(record, obj, asGroup) == obj) {
            ExtendRectByRecord(m, record, s->ElevationView[0], &rect);
        }
    }
    rect.Settle();
    return rect;
}

ElevationRect GetWallSectionScreenRect(const PlanObject* wall, const PathPoint* sectionStart,
                                       const ElevationMatrices& m) {
    ElevationRect rect;
    const DesignSettings* s = CurrentSettings();
    if (wall && sectionStart && s) {
        for (const SceneRecord* record = g_Scene.firstRecord; record; record = record->next) {
            // Both must match: the owner alone would take in the wall's other sections.
            if (record->ownerObject == wall && record->wallPoint == sectionStart) {
                ExtendRectByRecord(m, record, s->ElevationView[0], &rect);
            }
        }
        // The pieces a wall is built of around its openings need not all name their section: the
        // section's own face, from its base to its height, is always part of it.
        SeenWallSection section;
        if (FindWallSection(wall, sectionStart, &section)) {
            // The section's height is converted to display units before it is added to the base,
            // and the sum is negated for projection because scene heights grow downward.
            const float base = sectionStart->Height;
            const float top = base + PlanUnitsToDisplay(sectionStart->SegmentParams[0], s, false);
            for (const PathPoint* p : {section.start, section.end}) {
                for (float height : {base, top}) {
                    const OverlayPoint at = ProjectToOverlay(m, p->X, -height, p->Y);
                    rect.Add(at.x, at.y);
                }
            }
        }
    }
    rect.Settle();
    return rect;
}

ElevationRect GetElevationDragLimits(const PlanObject* obj, const ElevationMatrices& m) {
    ElevationRect rect;
    // Wall symbols that can't move are included as well, so they too are limited to their section
    // and not to the plan.
    if (obj && (IsSlidingWallItem(obj) || obj->Kind == ObjectKind::WallSymbol)) {
        const OpeningRecord* record = OpeningRecordOf(obj);
        if (record && obj->Parent && record->segmentStart && record->segmentEnd) {
            rect = GetWallSectionScreenRect(obj->Parent, record->segmentStart, m);
        }
        rect.Settle();
        return rect;
    }
    // Anything else stays over the plan's extents, from as far below the ground as the extents
    // reach down to twice as high above it.
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        rect.Settle();
        return rect;
    }
    const float minZ = s->BoundsMinZ, minX = s->BoundsMinX, maxZ = s->BoundsMaxZ, maxX = s->BoundsMaxX;
    // Each row is x, height, z. With z bounds of -200 and 300 the heights are -400 and 300, which
    // is 400 above the ground and 300 below it.
    const float corners[4][3] = {
        {minX, 2.0f * minZ, minZ}, {maxX, 2.0f * minZ, minZ}, {maxX, maxZ, maxZ}, {minX, maxZ, maxZ}};
    for (const auto& c : corners) {
        const OverlayPoint at = ProjectToOverlay(m, c[0], c[1], c[2]);
        rect.Add(at.x, at.y);
    }
    rect.Settle();
    return rect;
}

void GrowDragRectBySelection(Layer* firstFloor, const ElevationMatrices& m, ElevationRect* drag) {
    const auto widen = [drag](const ElevationRect& r) {
        // An object with nothing on screen has an all-zero rectangle, which would otherwise pull
        // the drag rectangle out to the overlay's corner.
        if (r.Empty()) {
            return;
        }
        drag->left = r.left < drag->left ? r.left : drag->left;
        drag->top = r.top < drag->top ? r.top : drag->top;
        drag->right = r.right > drag->right ? r.right : drag->right;
        drag->bottom = r.bottom > drag->bottom ? r.bottom : drag->bottom;
    };
    // A stack in place of recursion. The inner loop empties it before the next object of the floor
    // is taken.
    std::vector<const PlanObject*> pending;
    for (Layer* floor = firstFloor; floor; floor = floor->Next) {
        if (!floor->Visible) {
            continue;
        }
        for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            // A group counts as a whole as soon as anything in it is selected, so its members
            // aren't visited one by one.
            if (obj->Kind == ObjectKind::Group) {
                if (HasSelectedPointAtAnyDepth(obj)) {
                    widen(GetObjectScreenRect(obj, m));
                }
                continue;
            }
            pending.push_back(obj);
            while (!pending.empty()) {
                const PlanObject* o = pending.back();
                pending.pop_back();
                // A wall adds no rectangle of its own, but its children are still pushed, so
                // selected doors and windows in it count.
                if (o->Kind != ObjectKind::Wall && HasSelectedPoint(o)) {
                    widen(GetObjectScreenRect(o, m));
                }
                for (const PlanObject* child = o->FirstChild; child; child = child->Next) {
                    pending.push_back(child);
                }
            }
        }
    }
}

float MoveObjectInElevation(PlanObject* obj, float dx, float dy, const ElevationMatrices& m) {
    DesignSettings* s = CurrentSettings();
    if (!obj || !s || obj->Kind == ObjectKind::Wall) {
        return 0.0f;
    }
    // This has to come before the free move below: IsSlidingWallItem is false for such a symbol,
    // which would otherwise be carried off its wall.
    if (obj->Kind == ObjectKind::WallSymbol && !IsMovableWallSymbolCode(obj->Subkind)) {
        return 0.0f;
    }
    if (IsSlidingWallItem(obj)) {
        SlideWallItem(obj, dx, dy, m);
        return 0.0f;
    }
    // The overlay offset becomes a scene offset as the difference of two points on the near plane,
    // which cancels the pan and the view's origin.
    const ElevationScenePoint from = UnprojectOverlay(m, 0.0, 0.0, 0.0);
    const ElevationScenePoint to = UnprojectOverlay(m, dx, dy, 0.0);
    TransformRecord move = {};
    move.delta[0] = static_cast<float>(to.x - from.x);
    // The middle delta stays 0: height isn't part of this translation but goes into the elevation
    // or the point heights below.
    move.delta[2] = static_cast<float>(to.z - from.z);
    move.factors[0] = move.factors[1] = move.factors[2] = 1.0f;
    // The setting belongs to the document, so it is borrowed only for the translation and put back
    // straight after.
    const int16_t plane = s->ViewPlane;
    s->ViewPlane = kPlanWorkingPlane;
    TranslateObjectTree(obj, &move);
    s->ViewPlane = plane;
    // Scene heights grow downward: a move up is a negative change.
    const float change = DisplayUnitsToPlan(static_cast<float>(to.height - from.height), s, false);
    switch (obj->Kind) {
    case ObjectKind::LibraryObject: break;
    case ObjectKind::Edging:
    case ObjectKind::Fence:
        // One that follows the terrain keeps to it, whatever the drag says.
        if (obj->FloatAboveTerrain) {
            // The move in plan is kept and the shape made again at the new place. Returning 0
            // tells a group around it that nothing rose.
            RegenerateMoved(obj);
            return 0.0f;
        }
        obj->Elevation = Nearest(obj->Elevation - change);
        break;
    // A railing carries its height in its points, so its own elevation is cleared. The rise is
    // rounded once and added to every point, which keeps the height differences between them: a
    // change of -12.4 lifts each by 12.
    case ObjectKind::Railing: {
        obj->Elevation = 0.0f;
        const float rise = Nearest(-change);
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Height += rise;
        }
        break;
    }
    default:
        // Raised or lowered by hand, it no longer follows the terrain.
        obj->FloatAboveTerrain = 0;
        obj->Elevation = Nearest(obj->Elevation - change);
        break;
    }
    // Comes after the new elevation is set, so that the shape is built from it.
    RegenerateMoved(obj);
    return change;
}

void ApplyElevationDrag(Layer* firstFloor, float dx, float dy) {
    ElevationMatrices m;
    // One set of matrices serves the whole drag, so all objects move by the same view. Without a
    // projection nothing moves and nothing is redrawn.
    if (!SetupElevationProjection(&m)) {
        return;
    }
    // The top-level objects are gathered before any is moved, so regenerating shapes can't disturb
    // the walk over the floors' lists. Their selected members are found later by MoveSelectedTree.
    std::vector<PlanObject*> moved;
    for (Layer* floor = firstFloor; floor; floor = floor->Next) {
        if (!floor->Visible) {
            continue;
        }
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (HasSelectedPointAtAnyDepth(obj)) {
                moved.push_back(obj);
            }
        }
    }
    for (PlanObject* obj : moved) {
        // Starts at 0 for each top-level object, so a group never takes over the change of an
        // object moved before it.
        float lastChange = 0.0f;
        MoveSelectedTree(obj, dx, dy, m, &lastChange);
        if (obj->Kind == ObjectKind::IslandCabinet) {
            RegenerateCabinet(obj);
        }
        if (obj->Kind != ObjectKind::Wall) {
            RefreshObject3D(obj);
        }
    }
    RedrawDesignViews();
}
