// Setting objects onto the floor, deck or custom ceiling the user selected with them, and raising
// dropped objects onto the decks, countertops and room floors under them.
#include "building/geometry/surface_elevations.h"

#include <algorithm>
#include <initializer_list>

#include "building/generation/child_regeneration.h"
#include "building/geometry/surface_contacts.h"
#include "building/rooms/custom_ceilings.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "building/walls/quick_room_walls.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/object_sizes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"

namespace {

// A level no ceiling piece reaches: the search has found nothing yet.
constexpr float kNoLevel = -32000.0f;
// How far under its surface a deck's base lies.
constexpr float kDeckBaseDepth = 6.0f;

// Such a wall is read like a floor: base at Elevation, surface Params[2] higher. It can support
// other objects, but ElevateObject refuses to move it.
bool IsAutoFloorWall(const PlanObject* obj) {
    return obj->Kind == ObjectKind::Wall && obj->Subkind == kSubkindExteriorWall;
}

// The free-standing symbols that stand on or hang from a support. The flood light (83) is among
// them: its menu offers the move, so it must carry it out.
bool IsElevatedSymbol(int32_t code) {
    // GroupSupport and ElevateGroup both ask this list, so a code added here is offered a support
    // and can be moved too. A code that should end off the level also needs a case in
    // SymbolElevation.
    return code == 68 || code == 69 || code == 71 || code == 72 || (code >= 79 && code <= 83) || code == 88 ||
           code == 98 || code == 110 || (code >= 118 && code <= 123) || (code >= 146 && code <= 149) ||
           (code >= 229 && code <= 247);
}

// The floor, auto-floor wall, deck and custom ceiling a search may offer, each the first selected
// one of the active floor other than the object.
struct SupportCandidates {
    PlanObject* floor = nullptr;
    PlanObject* wall = nullptr;
    PlanObject* deck = nullptr;
    PlanObject* ceiling = nullptr;
};

// The floors flag admits floors, auto-floor walls and decks, the ceilings flag custom ceilings; a
// kind not admitted stays null. The object may be selected too and is skipped, or it could become
// its own support. With several of a kind selected, the first in the layer's list wins.
SupportCandidates SelectedSupports(const Layer* layer, const PlanObject* obj, bool floors, bool ceilings) {
    SupportCandidates c;
    for (PlanObject* o = layer->FirstObject; o; o = o->Next) {
        if (o == obj || !IsObjectSelected(o)) {
            continue;
        }
        if (floors && o->Kind == ObjectKind::Floor && !c.floor) {
            c.floor = o;
        } else if (floors && IsAutoFloorWall(o) && !c.wall) {
            c.wall = o;
        } else if (floors && o->Kind == ObjectKind::Deck && !c.deck) {
            c.deck = o;
        } else if (ceilings && IsCustomCeilingGroup(o) && !c.ceiling) {
            c.ceiling = o;
        }
    }
    return c;
}

// The order of the list is the preference: {floor, wall, deck} with no floor gives the wall even
// when a deck is there too.
PlanObject* FirstOf(std::initializer_list<PlanObject*> order) {
    for (PlanObject* o : order) {
        if (o) {
            return o;
        }
    }
    return nullptr;
}

// The tests accept the same groups as ElevateGroup, so whatever gets a support here can be moved
// there; a new group kind has to be added to both. A group whose first test finds no support goes
// on to the symbol and library tests.
PlanObject* GroupSupport(const PlanObject* obj, const SupportCandidates& c) {
    if (obj->Subkind == kSubkindFireplaceGroup || obj->Subkind == kSubkindCabinetGroup) {
        if (PlanObject* s = FirstOf({c.floor, c.wall, c.deck})) {
            return s;
        }
    } else if (obj->Subkind == kSubkindImportedMesh) {
        if (PlanObject* s = FirstOf({c.floor, c.wall, c.deck, c.ceiling})) {
            return s;
        }
    }
    if (IsElevatedSymbol(GroupSubtype(obj))) {
        return FirstOf({c.floor, c.wall, c.deck, c.ceiling});
    }
    if (obj->GroupCode != 0 || !IsLibraryObjectGroup(obj)) {
        return nullptr;
    }
    return FirstOf({c.floor, c.wall, c.deck, c.ceiling});
}

// Where a symbol group ends against the level T: lights sit a little off the surface, a
// downward landscape light hangs 4 inches under it.
float SymbolElevation(int32_t code, float target, bool surface) {
    // At a level of 96, code 79 ends at 96.1 with the surface flag and 95.9 without, code 120 at
    // 96.5 or 96, and code 148 at 92 either way.
    switch (code) {
    case 79: return surface ? target + 0.1f : target - 0.1f;
    case 120: return surface ? target + 0.5f : target;
    case 148: return target - 4.0f;
    default: return target;
    }
}

// The group kinds of ElevateToSupport; false when the group may not move.
bool ElevateGroup(PlanObject* obj, float target, bool surface, const DesignSettings* s) {
    // The branches that move the group clear FloatAboveTerrain and write Elevation before they
    // rebuild the 3D or shift the children, so that work starts from the new height.
    if (obj->Subkind == kSubkindFireplaceGroup || obj->Subkind == kSubkindCabinetGroup) {
        obj->FloatAboveTerrain = 0;
        obj->Elevation = target;
        RebuildObjectTree3D(obj);
        return true;
    }
    if (obj->Subkind == kSubkindImportedMesh) {
        obj->FloatAboveTerrain = 0;
        // Against a base or a ceiling the mesh hangs: its top meets the level.
        const float height = DisplayUnitsToPlan(obj->Extent3D[3] - obj->Extent3D[0], s, false);
        // For a mesh 30 high and a level of 96 the elevation is 96 standing and 66 hanging. The
        // height comes from extents that ElevateToSupport has just refreshed.
        obj->Elevation = surface ? target : target - height;
        RebuildObjectTree3D(obj);
        return true;
    }
    if (IsElevatedSymbol(GroupSubtype(obj))) {
        obj->FloatAboveTerrain = 0;
        obj->Elevation = SymbolElevation(GroupSubtype(obj), target, surface);
        RebuildObjectTree3D(obj);
        return true;
    }
    if (obj->GroupCode != 0 || !IsLibraryObjectGroup(obj)) {
        return false;
    }
    obj->FloatAboveTerrain = 0;
    obj->Elevation = target;
    // Standing, its lowest point meets the level; hanging, its top does.
    ShiftChildrenToZeroHeight(obj, surface ? 0 : 1);
    return true;
}

// The surface level of a floor-like support for a floor or deck set onto it; false for others.
bool FloorOrDeckSurface(const PlanObject* support, float* level) {
    // The surface lies Params[2] over the elevation for floors and auto-floor walls, but Params[0]
    // for decks. On false the level is left as it was.
    if (support->Kind == ObjectKind::Floor || IsAutoFloorWall(support)) {
        *level = support->Elevation + support->Params[2];
        return true;
    }
    if (support->Kind == ObjectKind::Deck) {
        *level = support->Elevation + support->Params[0];
        return true;
    }
    return false;
}

// The kinds of ElevateToSupport other than groups; false when the object may not move.
bool ElevateObject(PlanObject* obj, const PlanObject* support, float target) {
    // The target was computed for the side of the support that was asked for. Floors, decks and
    // cutouts ignore it and read the support directly, so they end at the same height whichever
    // side was asked.
    float level = 0.0f;
    switch (obj->Kind) {
    case ObjectKind::Railing: {
        obj->FloatAboveTerrain = 0;
        // The lowest point is found in a pass of its own because the next pass changes the
        // elevations. With a target of 96, points at 0 and 36 both rise by 96, to 96 and 132. A
        // railing without points is not shifted.
        float lowest = 32000.0f;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            lowest = std::min(lowest, p->Elevation);
        }
        // The whole railing moves, so a sloped one keeps its slope.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->Elevation += target - lowest;
        }
        RegenerateRailing(obj);
        return true;
    }
    case ObjectKind::Wall:
        if (obj->Subkind == kSubkindExteriorWall) {
            return false;
        }
        // Unselected points keep their elevation, so a wall can be raised at one end alone.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Selected) {
                p->Elevation = target;
            }
        }
        RegenerateWall(obj);
        FitWallAttachments(obj);
        return true;
    case ObjectKind::Floor:
        if (!FloorOrDeckSurface(support, &level)) {
            return false;
        }
        obj->Elevation = level;
        RegenerateSideStrips(obj);
        return true;
    case ObjectKind::Stairway:
        obj->Elevation = target;
        RegenerateStairway(obj);
        return true;
    case ObjectKind::Cutout:
        // The cutout takes over the support's base and thickness and so spans it from bottom to
        // top. For a deck at 20 with Params[0] of 10 the surface is 30; the cutout starts at 24
        // with a depth of 6 and reaches 30 as well.
        if (support->Kind == ObjectKind::Floor || IsAutoFloorWall(support)) {
            obj->Elevation = support->Elevation;
            obj->Params[2] = support->Params[2];
        } else if (support->Kind == ObjectKind::Deck) {
            obj->Elevation = support->Elevation + support->Params[0] - kDeckBaseDepth;
            obj->Params[2] = kDeckBaseDepth;
        } else {
            return false;
        }
        obj->FloatAboveTerrain = 0;
        RegenerateSideStrips(obj);
        return true;
    case ObjectKind::Deck:
        // Narrower than FloorOrDeckSurface, which would also take an auto-floor wall. Both kinds
        // let through here are ones that function accepts, so its result needs no check below.
        if (support->Kind != ObjectKind::Floor && support->Kind != ObjectKind::Deck) {
            return false;
        }
        FloorOrDeckSurface(support, &level);
        obj->Elevation = level;
        RegenerateDeck(obj);
        return true;
    default:
        return false;
    }
}

// Raises the object onto every room floor of its floor whose extent it overlaps; true when it
// lies over one.
bool RaiseOntoRoomFloors(PlanObject* obj, const Layer* layer) {
    // The highest overlapping room floor wins and the object is not lowered: floors at 0 and 12
    // bring an object from 4 to 12 and leave one at 20 alone. The result tells that it lies over a
    // room, not that it moved.
    const RoomSet* set = layer->Rooms;
    bool over = false;
    for (int32_t i = 0; set && i < set->roomCount; ++i) {
        const PlanObject* floor = set->rooms[i].floorSurface;
        if (floor && RangesOverlap2D(obj->Extent3D, floor->Extent3D)) {
            over = true;
            obj->Elevation = std::max(obj->Elevation, floor->Elevation);
        }
    }
    return over;
}

// The deck's contact with the object: a point of either (or of the object's members) inside the
// other.
bool TouchesDeck(const PlanObject* obj, const PlanObject* deck) {
    return AnyPointInside(obj, deck) || AnyMemberPointInside(obj, deck) || AnyPointInside(deck, obj) ||
           AnyPointInsideMember(deck, obj);
}

// Raises the object onto the countertops of a cabinet it touches; true on a contact.
bool RaiseOntoCountertops(PlanObject* obj, const PlanObject* cabinet, const DesignSettings* s) {
    // Goes through all the parts, so the highest countertop touched wins. The cabinet's elevation
    // is added to CountertopTop: 36 in a cabinet at 4 gives 40. A contact counts even when the
    // object is already higher.
    bool found = false;
    for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        if (IsCountertopPart(part) && (AnyMemberPointInside(obj, part) || AnyPointInsideMember(part, obj))) {
            found = true;
            obj->Elevation = std::max(obj->Elevation, CountertopTop(part, s) + cabinet->Elevation);
        }
    }
    return found;
}

// A sink set into a counter reaches below its own base.
bool ReachesBelowBase(const PlanObject* obj) {
    // Extent3D heights grow downward from the base at 0, so a bowl reaching 8 below it gives [3] =
    // 8, while an object that ends at its base gives 0.
    return obj->Extent3D[3] > 0.0f;
}

// Needs an open document and does not check for one; RaiseSelectionOntoSurfaces has done so before
// it calls this.
void RefreshPanelAndWorkingElevation() {
    Document* doc = g_App.currentDocument;
    UpdatePropertyPanel(1);
    RefreshWorkingElevation(doc->settings, doc->firstLayer);
}

} // namespace

// Piece levels count from the ceiling group, whose elevation is added at the end. With the group
// at 96, a tray piece at 0 with Params[0] of 12 gives 108 for a point inside it, and a point in no
// piece gives 96. A null ceiling gives 0.
float CustomCeilingLevelAt(const PlanObject* ceiling, float x, float y) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!ceiling) {
        return 0.0f;
    }
    float h = kNoLevel;
    for (const PlanObject* piece = ceiling->FirstChild; piece; piece = piece->Next) {
        if (IsBeamPiece(piece)) {
            if (PointInCustomCeiling(x, y, piece)) {
                // A beam replaces the level found so far instead of joining the maximum: after 12
                // from a tray, a beam at 8 gives 8.
                h = piece->Elevation;
            }
            continue;
        }
        if (!PointInObjectOutline(x, y, piece)) {
            continue;
        }
        if (IsDomeOrBarrelPiece(piece)) {
            h = std::max(h, piece->Elevation + piece->Params[2]);
        } else if (IsHipOrGablePiece(piece)) {
            h = std::max(h, piece->Elevation + CeilingRidgeRise(piece, s));
        } else {
            h = std::max(h, piece->Elevation + piece->Params[0]);
        }
    }
    return h == kNoLevel ? ceiling->Elevation : ceiling->Elevation + h;
}

// The surface flag picks the top or the base of a floor or deck and has no effect on a custom
// ceiling. A deck at 20 with Params[0] of 10 gives 30 or 24. Null or another kind gives 0, which
// cannot be told from a real level of 0, so pass a support that FindElevationSupport returned.
float SupportLevel(const PlanObject* support, const PlanObject* obj, bool surface) {
    if (!support || !obj) {
        return 0.0f;
    }
    if (support->Kind == ObjectKind::Deck) {
        const float top = support->Elevation + support->Params[0];
        return surface ? top : top - kDeckBaseDepth;
    }
    if (support->Kind == ObjectKind::Floor || IsAutoFloorWall(support)) {
        return surface ? support->Elevation + support->Params[2] : support->Elevation;
    }
    if (IsCustomCeilingGroup(support)) {
        float x = 0.0f, y = 0.0f;
        PlanExtentCentre(obj, &x, &y);
        return CustomCeilingLevelAt(support, x, y);
    }
    return 0.0f;
}

// The preference depends on the kind: a deck looks for another deck before a floor, while walls,
// floors, stairways and railings start with a floor. Groups alone can get a ceiling. Null means
// that no suitable support is selected or that the object is not of a kind that can be set onto
// one.
PlanObject* FindElevationSupport(PlanObject* obj, uint8_t floors, uint8_t ceilings) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer || !obj) {
        return nullptr;
    }
    const SupportCandidates c = SelectedSupports(doc->activeLayer, obj, floors != 0, ceilings != 0);
    switch (obj->Kind) {
    case ObjectKind::Wall: return FirstOf({c.floor, c.wall});
    case ObjectKind::Floor: return FirstOf({c.floor, c.wall, c.deck});
    case ObjectKind::Stairway:
    case ObjectKind::Railing: return FirstOf({c.floor, c.wall, c.deck});
    case ObjectKind::Cutout:
        return obj->Subkind == kSubkindDeckCutout ? c.deck : FirstOf({c.floor, c.wall});
    case ObjectKind::Deck: return FirstOf({c.deck, c.floor});
    case ObjectKind::Group: return GroupSupport(obj, c);
    default: return nullptr;
    }
}

// Refreshes the extents, gets the level, moves the object and then updates the views. When the
// move is refused it returns false with the support still selected and nothing redrawn.
bool ElevateToSupport(PlanObject* obj, PlanObject* support, uint8_t surface) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer || !obj || !support || obj == support) {
        return false;
    }
    // SupportLevel takes the object's centre and ElevateGroup a mesh's height from these extents,
    // so stale ones would give a wrong elevation.
    UpdateObjectBoundsAll(obj);
    const float target = SupportLevel(support, obj, surface != 0);
    g_App.libraryCategory = 0;
    const bool moved = obj->Kind == ObjectKind::Group ? ElevateGroup(obj, target, surface != 0, doc->settings)
                                                      : ElevateObject(obj, support, target);
    if (!moved) {
        return false;
    }
    if (obj->Kind != ObjectKind::Group) {
        RefreshObject3D(obj);
    }
    // FindElevationSupport looks at selected objects alone, so after this the support is not found
    // again until it is selected anew.
    SetObjectSelected(support, kDeselectObjects, 1);
    UpdatePropertyPanel(1);
    RedrawDesignViews();
    RefreshWorkingElevation(doc->settings, doc->firstLayer);
    return true;
}

// Visits the selected objects of all layers but looks for surfaces on each one's own layer.
// Elevations rise through std::max, so apart from the early exit for sinks the order of surfaces
// does not matter: an object at 0 over a deck surface at 30 and a countertop at 36 ends at 36.
void RaiseSelectionOntoSurfaces() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (!IsObjectSelected(obj)) {
                continue;
            }
            bool found = false;
            for (PlanObject* t = layer->FirstObject; t; t = t->Next) {
                if (t == obj || !IsObjectInPlanMask(t, s->VisiblePlans)) {
                    continue;
                }
                if (t->Kind == ObjectKind::Deck && RangesOverlap2D(obj->Extent3D, t->Extent3D)) {
                    PlanObject* copy = FlatSurfaceCopy(t, false);
                    if (copy && TouchesDeck(obj, copy)) {
                        found = true;
                        obj->Elevation = std::max(obj->Elevation, t->Elevation + t->Params[0]);
                    }
                    FreePlanObject(copy);
                    continue;
                }
                const bool wall = t->Kind == ObjectKind::Wall;
                if (!wall && !(t->Kind == ObjectKind::IslandCabinet && RangesOverlap2D(obj->Extent3D, t->Extent3D))) {
                    continue;
                }
                // One loop serves both cases: for a wall it walks the members, for an island it
                // runs once with the island itself as the cabinet.
                for (PlanObject* cabinet = wall ? t->FirstChild : t; cabinet; cabinet = wall ? cabinet->Next : nullptr) {
                    if (wall && (cabinet->Kind != ObjectKind::WallCabinet ||
                                 !RangesOverlap2D(obj->Extent3D, cabinet->Extent3D))) {
                        continue;
                    }
                    // The call stands left of the || so that it runs even after an earlier
                    // contact; the other way round, a higher countertop met later would be
                    // skipped.
                    found = RaiseOntoCountertops(obj, cabinet, s) || found;
                    if (found && ReachesBelowBase(obj)) {
                        // A sink set into the counter: it takes the counter's height and the
                        // drop ends here.
                        obj->FloatAboveTerrain = 0;
                        UpdateObjectBoundsAll(obj);
                        RebuildObjectTree3D(obj);
                        RefreshPanelAndWorkingElevation();
                        return;
                    }
                }
            }
            // Here too the call comes first, so room floors can still raise an object that has
            // already met a deck or countertop.
            if (RaiseOntoRoomFloors(obj, layer) || found) {
                obj->FloatAboveTerrain = 0;
                ShiftChildrenToZeroHeight(obj, 0);
                RefreshObject3D(obj);
                RefreshPanelAndWorkingElevation();
            }
        }
    }
}

// The cast is unchecked, so the component's KindData must be an OpeningRecord or null. The result
// goes into the record's elevation in display units, not into the component's Elevation. Without a
// record, a parent on a layer or an open design, nothing changes.
void SetSinkElevationFromCountertop(PlanObject* component) {
    Document* doc = g_App.currentDocument;
    auto* record = component ? static_cast<OpeningRecord*>(component->KindData) : nullptr;
    PlanObject* wall = component ? component->Parent : nullptr;
    if (!record || !wall || !doc || !doc->settings || !wall->Layer) {
        return;
    }
    const DesignSettings* s = doc->settings;
    const auto firstCountertop = [](const PlanObject* cabinet) -> const PlanObject* {
        for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
            if (IsCountertopPart(part)) {
                return part;
            }
        }
        return nullptr;
    };
    for (PlanObject* t = wall->Layer->FirstObject; t; t = t->Next) {
        if (t == component || !IsObjectInPlanMask(t, s->VisiblePlans)) {
            continue;
        }
        if (t->Kind == ObjectKind::IslandCabinet && RangesOverlap2D(t->Extent3D, component->Extent3D)) {
            if (const PlanObject* part = firstCountertop(t)) {
                record->elevation = PlanUnitsToDisplay(CountertopTop(part, s), s, false);
            }
            UpdateObjectBoundsAll(component);
        } else if (t->Kind == ObjectKind::Wall) {
            for (PlanObject* cabinet = t->FirstChild; cabinet; cabinet = cabinet->Next) {
                if (cabinet->Kind != ObjectKind::WallCabinet || !RangesOverlap2D(cabinet->Extent3D, component->Extent3D)) {
                    continue;
                }
                // The opening's elevation counts from the base of its wall section, which sits on
                // the room's floor depth and the section's own elevation.
                const PathPoint* start = record->segmentStart;
                RoomSet* rooms = cabinet->Layer ? cabinet->Layer->Rooms : nullptr;
                // Without room data on the cabinet's layer or without a wall section, the floor
                // depth counts as 0.
                const float depth = rooms && start ? GetRoomFloorDepth(rooms, WallSegmentKey(start)) : 0.0f;
                // With a floor depth of 4 and a section elevation of 2 the base is 6, so a
                // countertop top of 36 is stored as 30, converted to display units.
                const float base = depth + (start ? start->Elevation : 0.0f);
                if (const PlanObject* part = firstCountertop(cabinet)) {
                    record->elevation = PlanUnitsToDisplay(CountertopTop(part, s) - base, s, false);
                }
                UpdateObjectBoundsAll(component);
            }
        }
    }
}
