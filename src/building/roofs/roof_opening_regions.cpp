// Regions of roof openings and roof planes, and the tests and searches made of them.
#include "building/roofs/roof_opening_regions.h"

#include <vector>

#include "core/ids/object_kinds.h"
#include "core/app/app_state.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

namespace {

// Half a unit and more rounds up, in whole display units; the cast truncates toward zero.
LONG WholeUnits(float v) {
    // 2.4 becomes 2 and 2.5 becomes 3, while -1.2 becomes 0. FindRoofAtPoint rounds its point
    // through here too, so a point and the outlines it is tested against sit on the same grid.
    return (LONG)(v + 0.5f);
}

bool HaveDesign() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

// Null without a design, and also when the document has no active layer, so callers test the
// result.
Layer* CurrentFloor() {
    return HaveDesign() ? g_App.currentDocument->activeLayer : nullptr;
}

// Appends to both arrays, so several outlines can be gathered before one region is made. The count
// pushed is the number of points walked, not PointCount, which keeps the sum of the counts equal
// to the number of corners, as CreatePolyPolygonRgn requires.
void AddOutlinePolygon(const PlanObject* obj, std::vector<POINT>* corners, std::vector<INT>* counts) {
    INT n = 0;
    for (const PathPoint* p = obj->FirstPoint; p && n < obj->PointCount; p = p->Next, n++) {
        corners->push_back({WholeUnits(p->X), WholeUnits(p->Y)});
    }
    // An outline without points adds no entry, so empty counts in CustomOutlineRegion mean that no
    // corner was gathered.
    if (n > 0) {
        counts->push_back(n);
    }
}

// Deletes the region it holds on every way out of a test.
class RegionHolder {
public:
    explicit RegionHolder(HRGN region) : region_(region) {}
    ~RegionHolder() {
        if (region_) {
            DeleteObject(region_);
        }
    }
    // A copy would delete the same GDI handle a second time.
    RegionHolder(const RegionHolder&) = delete;
    RegionHolder& operator=(const RegionHolder&) = delete;
    HRGN get() const { return region_; }

private:
    HRGN region_;
};

// Builds the outline region anew for the test and frees it on return; the caller keeps ownership
// of `region`. A missing region on either side gives false.
bool ObjectHoldsRegion(const PlanObject* planeOrRoof, HRGN region) {
    RegionHolder outline(ObjectOutlineToRegion(planeOrRoof));
    return RegionLiesInside(region, outline.get());
}

// A skylight on a roof must stay clear of the roof's other skylights; a dormer cut-out only needs
// to lie on the plane.
bool ClearOfOtherSkylights(const PlanObject* roof, const PlanObject* attachment, HRGN region) {
    // The attachment's own serial is left out, since a skylight that is already a child of the
    // roof would otherwise overlap itself.
    return attachment->Kind != ObjectKind::Skylight ||
           !SkylightRegionOverlaps(roof, region, true, attachment->Serial);
}

// Borrows the region from its callers. *plane is written only when a plane part matches, so a
// caller that reads it presets it.
PlanObject* FindRoofForRegion(HRGN region, PlanObject** plane) {
    Layer* floor = CurrentFloor();
    if (!floor || !region) {
        return nullptr;
    }
    PlanObject* found = nullptr;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::FreehandRoof) {
            // With `exclude` false the serial 0 is not compared: the outline is tested against the
            // roof's skylights without exception.
            if (ObjectHoldsRegion(obj, region) && !SkylightRegionOverlaps(obj, region, false, 0)) {
                found = obj;
            }
        } else if (obj->Kind == ObjectKind::Roof) {
            for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
                // Containment is asked of the single plane but overlap of the whole roof, because
                // skylights hang on the roof's child list and not on its planes.
                if (part->Kind == ObjectKind::RoofPlane && ObjectHoldsRegion(part, region) &&
                    !SkylightRegionOverlaps(obj, region, false, 0)) {
                    found = obj;
                    if (plane) {
                        *plane = part;
                    }
                }
            }
        }
    }
    return found;
}

} // namespace

HRGN ObjectOutlineToRegion(const PlanObject* obj) {
    if (!obj || !HaveDesign()) {
        return nullptr;
    }
    std::vector<POINT> corners;
    std::vector<INT> counts;
    AddOutlinePolygon(obj, &corners, &counts);
    return corners.empty() ? nullptr : CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING);
}

HRGN PointsToRegion(const float* points, int32_t n) {
    if (!points || n <= 0 || !HaveDesign()) {
        return nullptr;
    }
    std::vector<POINT> corners;
    // Steps by threes and skips the height: point 1 reads entries 3 and 5.
    for (int32_t i = 0; i < n; i++) {
        corners.push_back({WholeUnits(points[i * 3]), WholeUnits(points[i * 3 + 2])});
    }
    return CreatePolygonRgn(corners.data(), (int)corners.size(), WINDING);
}

HRGN CustomOutlineRegion(const PlanObject* first) {
    if (!HaveDesign()) {
        return nullptr;
    }
    std::vector<POINT> corners;
    std::vector<INT> counts;
    // Parts of other kinds in the chain are passed over, so the caller can hand in a mixed part
    // list.
    for (const PlanObject* part = first; part; part = part->Next) {
        if (part->Kind == ObjectKind::OutlinePart) {
            AddOutlinePolygon(part, &corners, &counts);
        }
    }
    if (counts.empty()) {
        return nullptr;
    }
    return CreatePolyPolygonRgn(corners.data(), counts.data(), (int)counts.size(), WINDING);
}

// The result is a new region in both cases, which the caller must delete. The record is tested
// first, so the kind is read only for an attachment that has one.
HRGN AttachmentRegion(const PlanObject* attachment) {
    const RoofOpeningRecord* record = RoofOpeningRecordOf(attachment);
    if (record && attachment->Kind == ObjectKind::Skylight && record->Style == kCustomSkylightStyle) {
        return CustomOutlineRegion(record->PartLists[kPlacedParts]);
    }
    return ObjectOutlineToRegion(attachment);
}

bool RegionLiesInside(HRGN inner, HRGN outer) {
    if (!inner || !outer) {
        return false;
    }
    // CombineRgn needs an existing region as its destination; this empty one is overwritten.
    RegionHolder joined(CreateRectRgn(0, 0, 0, 0));
    // An inner span of 10 to 20 adds nothing to an outer of 0 to 100, so the union equals the
    // outer one; 90 to 110 makes it grow and the test fails. Equal regions count as inside.
    return joined.get() && CombineRgn(joined.get(), inner, outer, RGN_OR) != ERROR &&
           EqualRgn(outer, joined.get());
}

bool RegionOverlaps(HRGN a, HRGN b) {
    if (!a || !b) {
        return false;
    }
    RegionHolder rest(CreateRectRgn(0, 0, 0, 0));
    // Taking 5 to 15 from 0 to 10 leaves 0 to 5, which differs from `a`, so they overlap. Regions
    // that merely touch leave `a` whole and do not.
    return rest.get() && CombineRgn(rest.get(), a, b, RGN_DIFF) != ERROR && !EqualRgn(rest.get(), a);
}

bool SkylightRegionOverlaps(const PlanObject* roof, HRGN region, bool exclude, uint32_t serial) {
    // A missing region reads as no overlap, so this answer alone does not prove that an opening
    // fits; the callers here test containment first.
    if (!roof || !region || !HaveDesign()) {
        return false;
    }
    for (const PlanObject* child = roof->FirstChild; child; child = child->Next) {
        if (child->Kind != ObjectKind::Skylight || !child->KindData || (exclude && child->Serial == serial)) {
            continue;
        }
        RegionHolder covered(AttachmentRegion(child));
        if (RegionOverlaps(region, covered.get())) {
            return true;
        }
    }
    return false;
}

PlanObject* FindRoofForOutline(const float* points, int32_t n, PlanObject** plane) {
    // The holder outlives the search and frees the region afterwards. Bad input gives a null
    // region, for which the search returns null.
    RegionHolder region(PointsToRegion(points, n));
    return FindRoofForRegion(region.get(), plane);
}

PlanObject* FindRoofForCustomSkylight(const PlanObject* firstPart, PlanObject** plane) {
    RegionHolder region(CustomOutlineRegion(firstPart));
    return FindRoofForRegion(region.get(), plane);
}

PlanObject* FindRoofOpeningPart(const PlanObject* attachment, const PlanObject* roof) {
    const RoofOpeningRecord* record = RoofOpeningRecordOf(attachment);
    if (!record || !roof || !HaveDesign()) {
        return nullptr;
    }
    for (PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
        // The link is a side number, not a pointer, so it still matches after RegenerateRoof has
        // freed the parts and built new ones with the same numbers. Undersides carry side numbers
        // too, hence the kind test.
        if (part->Kind == ObjectKind::RoofPlane && part->Subkind == record->FrameOption) {
            return part;
        }
    }
    return nullptr;
}

bool MoveOpeningToContainingPlane(PlanObject* roof, PlanObject* attachment, PlanObject** plane) {
    RoofOpeningRecord* record = RoofOpeningRecordOf(attachment);
    if (!record || !roof || roof->Kind != ObjectKind::Roof || !HaveDesign()) {
        return false;
    }
    RegionHolder region(AttachmentRegion(attachment));
    if (!region.get()) {
        return false;
    }
    for (PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
        // The present plane is skipped, so true always means that the plane number has changed. On
        // false the record is untouched.
        if (part->Kind != ObjectKind::RoofPlane || part->Subkind == record->FrameOption) {
            continue;
        }
        if (ObjectHoldsRegion(part, region.get()) && ClearOfOtherSkylights(roof, attachment, region.get())) {
            record->FrameOption = part->Subkind;
            if (plane) {
                *plane = part;
            }
            return true;
        }
    }
    return false;
}

bool FaceHoldsOpening(const PlanObject* roof, const PlanObject* face, const PlanObject* attachment) {
    if (!roof || !face || !attachment || !IsRoofOpeningKind(attachment->Kind) || !HaveDesign()) {
        return false;
    }
    RegionHolder region(AttachmentRegion(attachment));
    return ObjectHoldsRegion(face, region.get()) && ClearOfOtherSkylights(roof, attachment, region.get());
}

bool FreehandRoofHoldsOpening(const PlanObject* roof, const PlanObject* attachment) {
    // A freehand roof is its own face: its outline is tested for containment and its children for
    // overlap.
    return roof && roof->Kind == ObjectKind::FreehandRoof && FaceHoldsOpening(roof, roof, attachment);
}

PlanObject* FindRoofAtPoint(float x, float y, PlanObject** plane) {
    // Cleared up front, so after a miss, or a hit on nothing but freehand roofs, the caller reads
    // null.
    if (plane) {
        *plane = nullptr;
    }
    Layer* floor = CurrentFloor();
    if (!floor) {
        return nullptr;
    }
    const LONG px = WholeUnits(x), py = WholeUnits(y);
    PlanObject* found = nullptr;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::FreehandRoof) {
            RegionHolder outline(ObjectOutlineToRegion(obj));
            if (outline.get() && PtInRegion(outline.get(), px, py)) {
                found = obj;
            }
        } else if (obj->Kind == ObjectKind::Roof) {
            for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
                if (part->Kind != ObjectKind::RoofPlane) {
                    continue;
                }
                RegionHolder outline(ObjectOutlineToRegion(part));
                if (outline.get() && PtInRegion(outline.get(), px, py)) {
                    // The walk goes on after a hit, so a later roof or plane under the point
                    // replaces this one.
                    found = obj;
                    if (plane) {
                        *plane = part;
                    }
                }
            }
        }
    }
    return found;
}
