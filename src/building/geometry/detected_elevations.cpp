// The surfaces under and over the selected objects, with the elevation each would give them: what
// the Set Elevation dialog offers besides the typed value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "building/geometry/surface_contacts.h"
#include "building/geometry/surface_elevations.h"
#include "building/rooms/custom_ceilings.h"
#include "building/rooms/room_sets.h"
#include "building/walls/quick_room_walls.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"

namespace {

// Stands for "nothing matched yet" and is compared exactly after the loops, so the start value and
// those checks must stay the same constant. Real levels have to lie above it, or std::max would
// not take them.
constexpr float kNoLevel = -32000.0f;
// Entries closer than this with the same name are one surface.
constexpr float kSameElevation = 0.005f;

// How one selected object may rest: on surfaces (raised by its stand offset, the depth of its
// lowest point under its elevation) and under ceilings (lowered by its hang offset, the height of
// its top over its elevation); a door or window only on its own wall's countertops.
struct RestRules {
    // Set when the topmost parent is a wall. AddSurfacesFor then leaves out floors, decks, fills,
    // islands, groups and rooms and looks at that one wall's cabinets.
    bool wallAttached = false;
    bool mayHang = false;
    bool mayStand = true;
    // Both offsets are in plan units. A ceiling at 96 with a hang offset of 30 gives 66; a surface
    // at 36 with a stand offset of 2 gives 38.
    float hangOffset = 0.0f;
    float standOffset = 0.0f;
};

bool IsCeilingSymbol(int32_t code) {
    static const int32_t kCodes[] = {69, 72, 79, 80, 81, 82, 88, 119, 148, 230, 233, 235, 236, 238};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

// Anything but a group keeps the defaults: it stands without an offset and does not hang. The code
// tests come before the library test, so a listed code keeps its fixed offset even when the group
// is also a library object.
RestRules RulesFor(PlanObject* obj, const DesignSettings* s) {
    RestRules r;
    if (obj->Parent) {
        const PlanObject* root = GetRootObject(obj);
        r.wallAttached = root && root->Kind == ObjectKind::Wall;
    }
    if (obj->Kind != ObjectKind::Group) {
        return r;
    }
    const int32_t code = GroupSubtype(obj);
    if (code == 68) {
        r.standOffset = 0.25f;
    } else if (IsCeilingSymbol(code)) {
        r.mayHang = true;
        r.mayStand = false;
        // Under a ceiling at 96, codes 79 and 80 end at 95.9, code 148 at 92 and the other listed
        // codes at 96.
        r.hangOffset = code == 79 || code == 80 ? 0.1f : code == 148 ? 4.0f : 0.0f;
    } else if (IsLibraryObjectGroup(obj) || IsCustomObjectGroup(obj)) {
        r.mayHang = true;
        // Extent3D heights grow downward from the object's base, so the top is negative at [0] and
        // the bottom is at [3]. If they convert to -30 and 2, the object hangs 30 under a ceiling
        // and stands 2 over a surface.
        r.hangOffset = -DisplayUnitsToPlan(obj->Extent3D[0], s, false);
        r.standOffset = DisplayUnitsToPlan(obj->Extent3D[3], s, false);
    }
    return r;
}

// Gathers the entries of the whole selection. Finish has to run after the last Add and before
// Release, which copies the entries as they stand. Names are compared after the cut, so long names
// that differ past it count as the same name.
class EntryList {
public:
    void Add(const char* name, float elevation) {
        DetectedElevation e = {};
        // Longer names (a group's or a room's own) are cut to what the field holds.
        std::snprintf(e.name, sizeof e.name, "%s", name);
        e.elevation = elevation;
        entries_.push_back(e);
    }
    void Add(const std::string& name, float elevation) { Add(name.c_str(), elevation); }

    // Drops repeats (the same name within half a hundredth) and orders them highest first.
    void Finish() {
        std::vector<DetectedElevation> kept;
        for (const DetectedElevation& e : entries_) {
            // The comparison is with kept entries alone: under one name, after 96.000 is kept,
            // 96.004 is dropped and 96.006 is kept, being 0.006 away.
            const bool repeat = std::any_of(kept.begin(), kept.end(), [&](const DetectedElevation& k) {
                return std::fabs(k.elevation - e.elevation) < kSameElevation && std::strcmp(k.name, e.name) == 0;
            });
            if (!repeat) {
                kept.push_back(e);
            }
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const DetectedElevation& a, const DetectedElevation& b) { return a.elevation > b.elevation; });
        entries_.swap(kept);
    }

    // The entries in one malloc block for the caller; null when there are none or no memory.
    DetectedElevation* Release(int32_t* count) const {
        *count = 0;
        if (entries_.empty()) {
            return nullptr;
        }
        // The caller owns the block and must release it with free, not delete. The memcpy needs
        // DetectedElevation to stay trivially copyable, so a std::string member would break it.
        auto* block = static_cast<DetectedElevation*>(std::malloc(entries_.size() * sizeof(DetectedElevation)));
        if (block) {
            std::memcpy(block, entries_.data(), entries_.size() * sizeof(DetectedElevation));
            *count = static_cast<int32_t>(entries_.size());
        }
        return block;
    }

private:
    std::vector<DetectedElevation> entries_;
};

// Floors, fills and decks: the copy's centre or points against the object and its members, and
// the other way round.
bool TouchesSurface(const PlanObject* obj, const PlanObject* copy) {
    // Outline points alone miss a crossing: an object 10 by 100 laid centrally over a 30 by 30
    // surface has no corner inside it and contains none of its corners, yet the centre tests find
    // it. Testing both ways also finds a small surface wholly within a large object.
    return CentreInside(obj, copy) || AnyMemberCentreInside(obj, copy) || CentreInside(copy, obj) ||
           CentreInsideMember(copy, obj) || AnyPointInside(obj, copy) || AnyMemberPointInside(obj, copy) ||
           AnyPointInside(copy, obj);
}

// The first countertop part of a cabinet the object touches; null when none.
const PlanObject* TouchedCountertop(const PlanObject* obj, const PlanObject* cabinet) {
    for (const PlanObject* part = cabinet->FirstChild; part; part = part->Next) {
        // The search stops at the first part touched, so a cabinet gives at most one entry per
        // selected object.
        if (IsCountertopPart(part) && (CentreInside(obj, part) || AnyPointInside(obj, part) ||
                                       AnyMemberPointInside(obj, part) || AnyPointInsideMember(part, obj))) {
            return part;
        }
    }
    return nullptr;
}

bool MemberTouches(const PlanObject* obj, const PlanObject* member) {
    return CentreInside(obj, member) || AnyMemberCentreInside(obj, member) || CentreInside(member, obj) ||
           CentreInsideMember(member, obj) || AnyPointInside(obj, member) || AnyMemberPointInside(obj, member) ||
           AnyPointInside(member, obj) || AnyPointInsideMember(member, obj);
}

// A beam is tested against its band; other pieces against their flattened outline.
bool PointInPiece(float x, float y, const PlanObject* piece, const PlanObject* copy) {
    return IsBeamPiece(piece) ? PointInCustomCeiling(x, y, piece) : PointInObjectOutline(x, y, copy);
}

bool PointsInPiece(const PlanObject* obj, const PlanObject* piece, const PlanObject* copy) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (PointInPiece(p->X, p->Y, piece, copy)) {
            return true;
        }
    }
    return false;
}

// True when the centre or a point of the object, or of one of its direct members, lies in the
// piece. The copy belongs to this function and stays null for a beam, which PointInPiece tests
// without it.
bool CeilingPieceOver(const PlanObject* obj, PlanObject* piece) {
    PlanObject* copy = IsBeamPiece(piece) ? nullptr : FlatSurfaceCopy(piece, true);
    if (!IsBeamPiece(piece) && !copy) {
        return false;
    }
    float x = 0.0f, y = 0.0f;
    PlanExtentCentre(obj, &x, &y);
    bool hit = PointInPiece(x, y, piece, copy) || PointsInPiece(obj, piece, copy);
    // A hit ends the loop instead of returning, so the copy is still freed at the single exit
    // below.
    for (const PlanObject* m = obj->FirstChild; m && !hit; m = m->Next) {
        PlanExtentCentre(m, &x, &y);
        hit = PointInPiece(x, y, piece, copy) || PointsInPiece(m, piece, copy);
    }
    FreePlanObject(copy);
    return hit;
}

// The custom ceiling's level over the object: the highest piece over it, a beam bringing it down
// to the beam. A beam alone gives its own elevation.
void AddCustomCeiling(EntryList& list, const PlanObject* obj, const PlanObject* ceiling, const RestRules& r,
                      const DesignSettings* s) {
    float level = kNoLevel;
    const char* name = nullptr;
    for (PlanObject* piece = ceiling->FirstChild; piece; piece = piece->Next) {
        // The extent test comes first, so a flattened copy is built just for pieces whose extents
        // overlap the object's.
        if (!RangesOverlap2D(obj->Extent3D, piece->Extent3D) || !CeilingPieceOver(obj, piece)) {
            continue;
        }
        if (IsDomeOrBarrelPiece(piece)) {
            level = std::max(level, piece->Elevation + piece->Params[2]);
            name = "Custom Dome/Barrel Ceiling";
        } else if (IsBeamPiece(piece)) {
            // A beam can lower the level but not raise it: after a tray at 108, a beam at 100
            // gives 100 and one at 110 leaves 108. With nothing found yet it sets the level
            // itself.
            if (level == kNoLevel || level > piece->Elevation) {
                level = piece->Elevation;
            }
            name = "Custom Ceiling Beam";
        } else if (IsHipOrGablePiece(piece)) {
            level = std::max(level, piece->Elevation + CeilingRidgeRise(piece, s));
            name = "Custom Hip/Gable Ceiling";
        } else {
            level = std::max(level, piece->Elevation + piece->Params[0]);
            name = "Custom Tray Ceiling";
        }
    }
    // Piece elevations count from the ceiling group, so its elevation is added here. The branches
    // that set a level also set the name, so the name is not null at this point.
    if (level != kNoLevel) {
        // Like every other ceiling, the object's top meets it.
        list.Add(GetLocalizedString(name), level + ceiling->Elevation - r.hangOffset);
    }
}

// Takes the highest member touched, not the top of the whole group, so an object that misses the
// tallest member is not lifted to it. A member top that converts to 30 in a group at elevation 6
// gives 36, plus the stand offset.
void AddPlainGroup(EntryList& list, const PlanObject* obj, const PlanObject* group, const RestRules& r,
                   const DesignSettings* s) {
    float highest = kNoLevel;
    for (const PlanObject* m = group->FirstChild; m; m = m->Next) {
        if (MemberTouches(obj, m)) {
            highest = std::max(highest, DisplayUnitsToPlan(-m->Extent3D[0], s, false) + group->Elevation);
        }
    }
    if (highest != kNoLevel) {
        list.Add(group->Text1 && group->Text1[0] ? group->Text1 : GetLocalizedString("Object"),
                 highest + r.standOffset);
    }
}

void AddSurface(EntryList& list, const PlanObject* obj, PlanObject* t, const RestRules& r) {
    PlanObject* copy = FlatSurfaceCopy(t, false);
    if (!copy) {
        return;
    }
    if (TouchesSurface(obj, copy)) {
        // A floor's underside is its Elevation and its surface lies Params[2] higher. At 96 with
        // Params[2] of 10 it offers 106 to stand on and 96 to hang from; an object that may do
        // both gets two entries.
        if (t->Kind == ObjectKind::Floor) {
            const bool patio = t->Subkind == kSubkindPatio;
            if (r.mayStand) {
                list.Add(GetLocalizedString(patio ? "Patio - Surface" : "Floor - Surface"),
                         t->Elevation + t->Params[2] + r.standOffset);
            }
            if (r.mayHang && !patio) {
                list.Add(GetLocalizedString("Floor - Ceiling"), t->Elevation - r.hangOffset);
            }
        } else if (r.mayStand) {
            list.Add(GetLocalizedString(t->Kind == ObjectKind::Deck ? "Deck - Surface" : "Ground Fill"),
                     t->Elevation + t->Params[0] + r.standOffset);
        }
    }
    FreePlanObject(copy);
}

// The named text brings the opening quote and this adds the closing one: in English, a room called
// Kitchen gives Room Floor - "Kitchen". A hidden or empty name gives the unnamed text.
std::string RoomText(const Room& room, const char* named, const char* unnamed) {
    if (room.showName && room.name && room.name[0]) {
        return std::string(GetLocalizedString(named)) + room.name + "\"";
    }
    return GetLocalizedString(unnamed);
}

// Rooms are matched by plan extent alone, with no outline test. Floor surface and ceiling are
// separate objects that may each be missing, so a room gives up to two entries.
void AddRooms(EntryList& list, const PlanObject* obj, const Layer* layer, const RestRules& r) {
    const RoomSet* set = layer->Rooms;
    for (int32_t i = 0; set && i < set->roomCount; ++i) {
        const Room& room = set->rooms[i];
        if (room.floorSurface && r.mayStand && RangesOverlap2D(room.floorSurface->Extent3D, obj->Extent3D)) {
            list.Add(RoomText(room, "Room Floor - \"", "Floor Surface - Room"),
                     room.floorSurface->Elevation + r.standOffset);
        }
        if (room.ceiling && r.mayHang && RangesOverlap2D(room.ceiling->Extent3D, obj->Extent3D)) {
            list.Add(RoomText(room, "Room Ceiling - \"", "Room Ceiling"), room.ceiling->Elevation - r.hangOffset);
        }
    }
}

// Every surface of the floor under or over one selected object.
void AddSurfacesFor(EntryList& list, PlanObject* obj, const Layer* layer, const DesignSettings* s) {
    // Has to come first: RulesFor and the overlap tests below read the object's Extent3D.
    UpdateObjectBoundsAll(obj);
    const RestRules r = RulesFor(obj, s);
    for (PlanObject* t = layer->FirstObject; t; t = t->Next) {
        if (t == obj || !IsObjectInPlanMask(t, s->VisiblePlans)) {
            continue;
        }
        const bool overlap = RangesOverlap2D(obj->Extent3D, t->Extent3D);
        switch (t->Kind) {
        case ObjectKind::FillRegion:
        case ObjectKind::GroundFill:
            // Fills flagged FloatAboveTerrain are not offered; the others share the path of floors
            // and decks.
            if (t->FloatAboveTerrain) {
                break;
            }
            [[fallthrough]];
        case ObjectKind::Floor:
        case ObjectKind::Deck:
            if (!r.wallAttached && overlap) {
                AddSurface(list, obj, t, r);
            }
            break;
        case ObjectKind::Wall:
            if (!r.mayStand || (r.wallAttached && GetRootObject(obj) != t)) {
                break;
            }
            for (const PlanObject* cabinet = t->FirstChild; cabinet; cabinet = cabinet->Next) {
                // The selected object may itself be a cabinet of this wall and must not be offered
                // its own countertop.
                if (cabinet != obj && cabinet->Kind == ObjectKind::WallCabinet &&
                    RangesOverlap2D(obj->Extent3D, cabinet->Extent3D)) {
                    if (const PlanObject* part = TouchedCountertop(obj, cabinet)) {
                        list.Add(GetLocalizedString("Cabinet Countertop"),
                                 CountertopTop(part, s) + cabinet->Elevation + r.standOffset);
                    }
                }
            }
            break;
        case ObjectKind::IslandCabinet:
            if (!r.wallAttached && r.mayStand && overlap) {
                if (const PlanObject* part = TouchedCountertop(obj, t)) {
                    list.Add(GetLocalizedString("Island Countertop"), CountertopTop(part, s) + t->Elevation + r.standOffset);
                }
            }
            break;
        case ObjectKind::Group:
            if (r.wallAttached || !overlap) {
                break;
            }
            if (GroupSubtype(t) == 0 && r.mayStand) {
                AddPlainGroup(list, obj, t, r, s);
            } else if (IsCustomCeilingGroup(t) && r.mayHang) {
                AddCustomCeiling(list, obj, t, r, s);
            }
            break;
        default:
            break;
        }
    }
    if (!r.wallAttached) {
        AddRooms(list, obj, layer, r);
    }
}

} // namespace

// The count is required, the list may be null. The early return writes neither output, so callers
// should set both beforehand. Past it, an empty result or a failed allocation gives a count of 0
// and a null list.
void CollectDetectedElevations(int32_t* count, DetectedElevation** list) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !count || !doc->activeLayer) {
        return;
    }
    EntryList entries;
    for (PlanObject* obj = doc->activeLayer->FirstObject; obj; obj = obj->Next) {
        if (IsObjectSelected(obj)) {
            AddSurfacesFor(entries, obj, doc->activeLayer, doc->settings);
        }
        // Doors, windows and the other items of a wall are selected on their own.
        if (obj->Kind == ObjectKind::Wall) {
            for (PlanObject* item = obj->FirstChild; item; item = item->Next) {
                if (IsAttachedKind(item->Kind) && IsObjectSelected(item)) {
                    AddSurfacesFor(entries, item, doc->activeLayer, doc->settings);
                }
            }
        }
    }
    // Runs once over the entries of the whole selection, so two like objects over the same floor
    // give one entry.
    entries.Finish();
    DetectedElevation* block = entries.Release(count);
    if (list) {
        *list = block;
    } else {
        // Without a list the caller learns just the count, and nobody else would own the block.
        std::free(block);
    }
}
