// Duplicate, mirror, group, ungroup, delete, bring to front and send to back; the deep copy of a
// shape; flip and nudge; the counts the commands use.
#include "workshop/edit/list_operations.h"

#include <cmath>

#include "workshop/edit/shape_facing.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

// Carries out one list command on one top-level shape at a time, with ApplyShapeListOperation
// choosing the branch from the operation code. Shapes sit in doubly linked lists, one per layer
// and one per group, so most commands unlink a shape and link it elsewhere, while duplicates and
// mirrors go through the recursive CopyShape. State lasts between calls: g_PendingGroup gathers
// successive shapes into one group, and g_FlipCentre has to hold the centre before a mirror or a
// flip runs. Commands that alter the design raise DesignChangedFlag and MeshesStale.
PlanObject* g_PendingGroup = nullptr;
float g_FlipCentre[2] = {0.0f, 0.0f};
bool g_GroupOnOwnLayer = false;

namespace {

constexpr int16_t kGroupLineStyle = 6;

// Without settings the floor plane stands in, so callers have a plane to pick axes from.
int16_t DrawingPlane() {
    const DesignSettings* s = CurrentSettings();
    return s ? s->drawingPlane : kFloorPlane;
}

// Every member of the shape, at any depth, takes the layer.
void SetMembersLayer(PlanObject* shape, Layer* layer) {
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        member->layer = layer;
        SetMembersLayer(member, layer);
    }
}

// Whether moving every point of the tree by the offset in the plane keeps it within the range
// files accept.
bool StaysInRange(const PlanObject* shape, const float offset[2], int16_t plane) {
    int horizontal = 0;
    int vertical = 2;
    PlaneAxisIndices(plane, &horizontal, &vertical);
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        float xyz[3] = {p->x, p->y, p->z};
        xyz[horizontal] += offset[0];
        xyz[vertical] += offset[1];
        for (float c : xyz) {
            // The comparison is negated so that a NaN coordinate, for which every comparison is
            // false, counts as out of range too.
            if (!(std::fabs(c) <= kFarthestCoordinate)) {
                return false;
            }
        }
    }
    // One nested point out of range refuses the whole tree, so a group is not copied in part for
    // this reason.
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (!StaysInRange(member, offset, plane)) {
            return false;
        }
    }
    return true;
}

// Each round copies the copy made before it, so the offset adds up: a converted offset of 10 with
// a count of 3 puts copies 10, 20 and 30 away from the original. A mirror runs one round with a
// zero offset, its reflection taking place inside CopyShape.
void DuplicateOrMirror(PlanObject* shape, int32_t op, const DesignSettings* settings) {
    DesignChangedFlag = true;
    MeshesStale = true;
    if (!settings) {
        return;
    }
    float offset[2] = {0.0f, 0.0f};
    int repetitions = 1;
    if (op == kOpDuplicate) {
        offset[0] = PlanUnitsToDisplay(settings->duplicateOffsetX, settings, false);
        offset[1] = PlanUnitsToDisplay(settings->duplicateOffsetY, settings, false);
        repetitions = settings->duplicateCount;
    }
    const int16_t plane = settings->drawingPlane;
    PlanObject* current = shape;
    for (int i = 0; i < repetitions; i++) {
        // Later rounds would start from this copy and go farther the same way, so the series ends
        // here and the copies already made stay.
        if (!StaysInRange(current, offset, plane)) {
            break;
        }
        PlanObject* copy = CopyShape(current, nullptr, nullptr, offset, true, op);
        // A failed copy leaves `current` as it was, so the next round tries again from the same
        // shape.
        if (!copy) {
            continue;
        }
        ComputeShapeFacing(copy, true);
        // The points of a mirror copy were created selected only so that FlipShape would move
        // them; with the flip done, that selection is dropped again.
        if (op != kOpDuplicate) {
            SelectShape(copy, kDeselect, false);
        }
        current = copy;
    }
    // This is the last copy, or the original itself when no copy was made.
    if (current->kind == kShapeGroup) {
        UpdateObjectBounds(current, false, false);
    }
}

void GroupShape(PlanObject* shape) {
    // Only the first shape of a run creates the group; later calls find it here and join it.
    if (!g_PendingGroup) {
        // When neither source gives a layer, no group is created, AddToPendingGroup returns null
        // and the shape stays where it is.
        Layer* layer = g_GroupOnOwnLayer ? shape->layer : (CurrentDocument ? CurrentDocument->CurrentLayer : nullptr);
        if (layer) {
            const RGB16 white = {65535, 65535, 65535};
            const RGB16 black = {0, 0, 0};
            const float noBox[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            g_PendingGroup = CreateShape(kShapeGroup, 0, 0, &white, &black, 0.0f, kGroupLineStyle, noBox, nullptr,
                                         nullptr, nullptr, layer, nullptr);
            AddObjectToLayer(g_PendingGroup, layer);
        }
    }
    MeshesStale = true;
    DesignChangedFlag = true;
    // The group starts with an empty box, so its bounds are renewed after each member joins and no
    // closing step is needed.
    if (PlanObject* group = AddToPendingGroup(shape)) {
        UpdateObjectBounds(group, false, false);
    }
}

// Moves the shape to the end of the last visible layer (front) or the head of the first (back).
void Restack(PlanObject* shape, bool toFront) {
    DesignChangedFlag = true;
    Layer* target = nullptr;
    for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        if (layer->visible) {
            // Sending to back stops at the first visible layer; bringing to front runs on, so that
            // the last visible one remains in `target`.
            target = layer;
            if (!toFront) {
                break;
            }
        }
    }
    // The target is found before the shape is unlinked, so with every layer hidden the shape keeps
    // its place in its list.
    if (!target) {
        return;
    }
    // The shape has to leave its old list first, because the steps below overwrite its links.
    UnlinkPlanObject(shape);
    if (toFront) {
        AddObjectToLayer(shape, target);
    } else {
        // The shape becomes the head of the list: its `next` must take the old head before
        // firstShape is overwritten, or the rest of the layer would be lost.
        shape->layer = target;
        shape->prev = nullptr;
        shape->next = target->firstShape;
        if (target->firstShape) {
            target->firstShape->prev = shape;
        }
        target->firstShape = shape;
    }
    // Members hold their own layer pointers, which relinking the parent alone would leave on the
    // old layer.
    SetMembersLayer(shape, target);
    MeshesStale = true;
    SelectShape(shape, kDeselect, true);
}

// Reflects c about the centre value and negates the two tangents' same component.
void Reflect(PathPoint* p, int axis, float centre) {
    // About centre 50 a coordinate of 30 becomes 2 * 50 - 30 = 70. The tangents are relative to
    // the point, so the centre plays no part for them and 5 becomes -5.
    float* position[3] = {&p->x, &p->y, &p->z};
    *position[axis] = 2.0f * centre - *position[axis];
    p->curveA[axis] = -p->curveA[axis];
    p->curveB[axis] = -p->curveB[axis];
}

} // namespace

bool IsShapeLocked(const PlanObject* shape) {
    // While detection is ignored the points are not searched at all, so a delete goes through on a
    // locked shape as well.
    return !g_IgnoreDetection && AnyPointDeep(shape, [](const PathPoint* p) { return p->locked != 0; });
}

// The copy gets its attributes, then its points, then its place in a list, and only then its
// members, because each member takes its parent and layer from the copy or from a sibling already
// linked. A member that cannot be copied is left out and the rest still follow.
PlanObject* CopyShape(const PlanObject* source, PlanObject* parentGroup, PlanObject* previousSibling,
                      const float offset[2], bool addToLayer, int32_t op) {
    if (!source) {
        return nullptr;
    }
    // The offset is (horizontal, vertical) while the box alternates vertical and horizontal
    // values: an offset of {10, 20} adds 20 to entries 0 and 2 and 10 to entries 1 and 3.
    const float box[4] = {source->bounds2D[0] + offset[1], source->bounds2D[1] + offset[0],
                          source->bounds2D[2] + offset[1], source->bounds2D[3] + offset[0]};
    PlanObject* copy = CreateShape(source->kind, source->closed, source->selectable, &source->lineColour,
                                   &source->fillColour, source->lineWidth, source->lineStyle, box, nullptr, nullptr,
                                   nullptr, source->layer, nullptr);
    if (!copy) {
        return nullptr;
    }
    copy->translucency = source->translucency;
    copy->mappingMode = source->mappingMode;
    copy->spareWord = source->spareWord;
    copy->cutout = source->cutout;
    copy->pointRows = source->pointRows;
    copy->capped = source->capped;
    copy->facing = source->facing;
    copy->materialId = source->materialId;
    for (int i = 0; i < 4; i++) {
        copy->textureBounds[i] = source->textureBounds[i];
        copy->savedTextureBounds[i] = source->savedTextureBounds[i];
    }
    copy->projection = source->projection;
    copy->smooth = source->smooth;
    copy->reflectivity = source->reflectivity;
    copy->spareFloatA = source->spareFloatA;
    copy->spareFloatB = source->spareFloatB;
    copy->spareIntA = source->spareIntA;
    copy->spareIntB = source->spareIntB;
    for (int i = 0; i < 10; i++) {
        copy->reserved[i] = source->reserved[i];
    }
    SetShapeText(&copy->nameText, source->nameText);
    SetShapeText(&copy->noteText, source->noteText);

    const bool mirror = op == kOpMirrorHorizontal || op == kOpMirrorVertical;
    // FlipShape skips unselected points, so a mirror asks for its points to be created selected.
    CopyShapePointsShifted(source, copy, offset, mirror ? 1 : 0, DrawingPlane());
    copy->pointCount = source->pointCount;
    // Only this copy's own points are flipped here. Each member is flipped by its own CopyShape
    // call about the same g_FlipCentre, so a group is mirrored as a whole.
    if (op == kOpMirrorHorizontal || op == kOpMirrorVertical) {
        FlipShape(copy, op == kOpMirrorHorizontal);
    }

    // A previous sibling takes precedence over the parent group, which is how the recursion keeps
    // the members in their source order.
    if (previousSibling) {
        copy->parent = previousSibling->parent;
        copy->layer = previousSibling->layer;
        copy->prev = previousSibling;
        copy->next = previousSibling->next;
        if (previousSibling->next) {
            previousSibling->next->prev = copy;
        }
        previousSibling->next = copy;
    } else if (parentGroup) {
        // The recursion comes this way until a first member has been made; from then on it links
        // behind that one.
        copy->parent = parentGroup;
        copy->layer = parentGroup->layer;
        copy->next = parentGroup->firstChild;
        if (parentGroup->firstChild) {
            parentGroup->firstChild->prev = copy;
        }
        parentGroup->firstChild = copy;
    } else if (addToLayer) {
        AddObjectToLayer(copy, source->layer);
    }
    UpdateObjectBounds(copy, false, false);

    PlanObject* previousCopy = nullptr;
    for (const PlanObject* member = source->firstChild; member; member = member->next) {
        // The copy is passed as parent group, so addToLayer has no effect on members and none of
        // them lands in the layer's own list.
        PlanObject* made = CopyShape(member, copy, previousCopy, offset, addToLayer, op);
        if (made) {
            previousCopy = made;
        }
    }
    // The earlier update ran before any member existed; the box can take them in only now.
    if (copy->firstChild) {
        UpdateObjectBounds(copy, false, false);
    }
    return copy;
}

void FlipShape(PlanObject* shape, bool horizontal) {
    if (!shape) {
        return;
    }
    const int16_t plane = DrawingPlane();
    int h = 0;
    int v = 2;
    PlaneAxisIndices(plane, &h, &v);
    // A horizontal flip changes the coordinate that runs across the plane, a vertical one the
    // other; the third stays as it is.
    const int axis = horizontal ? h : v;
    const float centre = horizontal ? g_FlipCentre[0] : g_FlipCentre[1];
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        // With part of the points selected, only that part is reflected. Members are not visited.
        if (p->selected) {
            Reflect(p, axis, centre);
        }
    }
    // A reflection reverses the direction in which an outline turns, so the facing is worked out
    // anew from the moved points.
    UpdateShapeFacing(shape);
    UpdateObjectBounds(shape, false, false);
}

void NudgeShape(PlanObject* shape, float d, int direction) {
    if (!shape) {
        return;
    }
    const int16_t plane = DrawingPlane();
    const int16_t view = GetCurrentViewId();
    const bool vertical = direction == 0 || direction == 2;
    // Up and left are the negative directions: with d = 5, direction 0 or 1 gives -5 and direction
    // 2 or 3 gives 5.
    const float amount = direction == 0 || direction == 1 ? -d : d;
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!p->selected) {
            continue;
        }
        switch (plane) {
        case kFrontPlane:
            if (vertical) {
                p->y += amount;
            } else {
                // Seen from the back, x runs the other way across the screen, so the sign is
                // turned: a nudge left by 5 adds 5 to x.
                p->x += view == kViewBack ? -amount : amount;
            }
            break;
        case kSidePlane:
            if (vertical) {
                p->y += amount;
            } else {
                // The right view shows z reversed, hence the same change of sign.
                p->z += view == kViewRight ? -amount : amount;
            }
            break;
        default:
            if (vertical) {
                // From below it is the vertical axis that appears reversed; x keeps its direction.
                p->z += view == kViewBottom ? -amount : amount;
            } else {
                p->x += amount;
            }
            break;
        }
    }
    MeshesStale = true;
    UpdateShapeFacing(shape);
}

PlanObject* AddToPendingGroup(PlanObject* shape) {
    PlanObject* group = g_PendingGroup;
    // A group must not become its own member, which would close the tree into a loop. The group is
    // still returned, so the caller can update its bounds.
    if (!group || !shape || shape == group) {
        return group;
    }
    // Unlinking comes first, since appending gives the shape new links.
    UnlinkPlanObject(shape);
    // A member keeps the group's layer, whichever layer it came from.
    AppendMember(group, shape);
    SetMembersLayer(shape, group->layer);
    return group;
}

void ApplyShapeListOperation(PlanObject* shape, int32_t op, void* params) {
    if (!shape || !CurrentDocument) {
        return;
    }
    switch (op) {
    case kOpCount:
        g_GroupTreeCount++;
        // One row marks a flat profile, the only kind that revolving and extruding accept.
        if (shape->pointRows == 1) {
            g_SingleRowCount++;
        }
        break;
    case kOpDuplicate:
    case kOpMirrorHorizontal:
    case kOpMirrorVertical:
        // The cast is unchecked, so for these operations params must point to a DesignSettings or
        // be null.
        DuplicateOrMirror(shape, op, static_cast<const DesignSettings*>(params));
        break;
    case kOpGroup:
        GroupShape(shape);
        break;
    case kOpUngroup:
        if (shape->kind == kShapeGroup) {
            UngroupObject(shape);
            MeshesStale = true;
            DesignChangedFlag = true;
        }
        break;
    case kOpBringToFront:
    case kOpSendToBack:
        Restack(shape, op == kOpBringToFront);
        break;
    case kOpDelete:
    case kOpClear:
        // A locked shape is passed over without a message, and the change flags stay as they were.
        if (!IsShapeLocked(shape)) {
            DesignChangedFlag = true;
            MeshesStale = true;
            // The shape must not be used after this, so a caller walking a list has to fetch the
            // next shape before the call.
            FreeShape(shape);
        }
        break;
    default:
        break;
    }
}

// The numbering does not restart at a layer: with 3 shapes on the first layer and 4 on the second,
// a count of 5 selects the last two. Members are not numbered, so the count has to be one of
// top-level shapes, not the total from CountDesignShapes.
void SelectShapesAfter(int32_t count) {
    if (!CurrentDocument) {
        return;
    }
    for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        SelectShapesInLayer(layer, kDeselect, false);
    }
    int32_t number = 0;
    for (Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            if (++number > count) {
                SelectShape(shape, kSelect, false);
            }
        }
    }
}

int32_t CountShapeTree(const PlanObject* shape) {
    if (!shape) {
        return 0;
    }
    // The shape counts itself, so a group of two plain shapes gives 3.
    int32_t count = 1;
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        count += CountShapeTree(member);
    }
    return count;
}

int32_t CountDesignShapes() {
    if (!CurrentDocument) {
        return 0;
    }
    int32_t count = 0;
    for (const Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            count += CountShapeTree(shape);
        }
    }
    return count;
}

bool HasProfileShapes() {
    if (!CurrentDocument) {
        return false;
    }
    // The walk goes on from the profile layer through the layers linked after it and ends at the
    // first that holds a shape.
    for (const Layer* layer = CurrentDocument->ProfileLayer; layer; layer = layer->next) {
        if (layer->firstShape) {
            return true;
        }
    }
    return false;
}

} // namespace workshop
