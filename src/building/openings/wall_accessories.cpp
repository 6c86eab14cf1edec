// Wall accessory panels and their matching to doors and windows.
#include "building/openings/wall_accessories.h"

#include "building/openings/accessory_settings.h"
#include "building/openings/opening_parts.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"

// Builds an accessory's panel from its opening record and resizes selected accessories from a
// door's or window's record. Building takes the span ends and base prepared by BeginOpeningBuild,
// fills a new part point by point, and swaps it for the old parts once all four points exist.
// Fitting goes the other way: it writes new sizes into the accessories' records, then has
// FitWallAttachment and RefreshObject3D bring the object up to date. The settings object defined
// here is shared state that the accessory panel reads and writes.
AccessorySettings g_AccessorySettings = {};

namespace {

// What a matched accessory adds to the opening's size besides its trim, and above its trim.
constexpr float kMatchedExtraWidth = 4.0f;
constexpr float kMatchedRaise = 1.0f;

// The accessory's first material, which its panel shows on both faces; its effects are those of
// its second effect pair.
PartSurface AccessorySurface(const PlanObject* accessory) {
    PartSurface s = {};
    s.texture = accessory->Material2;
    s.colour = accessory->Colour2;
    s.scale[0] = accessory->TextureScales[0][0];
    s.scale[1] = accessory->TextureScales[0][1];
    s.reflectance = accessory->SurfaceMaterials[2];
    s.displacement = accessory->SurfaceMaterials[3];
    return s;
}

// Slot 0 takes effect entries 0 and 1, slot 1 takes entries 2 and 3. Both slots get the same
// values, so reversing the panel for a flip does not change how it looks.
void DressPanel(PlanObject* panel, const PartSurface& s) {
    panel->Material2 = panel->Material3 = s.texture;
    panel->Colour2 = panel->Colour3 = s.colour;
    for (int slot = 0; slot < 2; slot++) {
        panel->TextureScales[slot][0] = s.scale[0];
        panel->TextureScales[slot][1] = s.scale[1];
        panel->SurfaceMaterials[2 * slot] = s.reflectance;
        panel->SurfaceMaterials[2 * slot + 1] = s.displacement;
    }
}

} // namespace

void BuildWallItem157(PlanObject* accessory) {
    OpeningBuild b;
    if (!BeginOpeningBuild(accessory, &b)) {
        return;
    }
    const PathPoint* p = b.p;
    const PathPoint* q = b.q;
    float span = 0.0f;
    const float a = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &span);
    // The normal is a quarter turn from the direction p to q. For a span at angle 0 it is minus a
    // quarter turn, or plus a quarter turn when flipped, which puts the panel on the other side of
    // the wall line.
    const float normal = b.record->flip ? a + kQuarterTurnF : a - kQuarterTurnF;
    // The offset is kept in plan units and has to be converted before it is added to display
    // coordinates; the record's height is already in display units and is used as it stands.
    const float setOff = PlanUnitsToDisplay(b.record->swingOrOffset, b.settings, false);
    const PlanXYPoint pf = Toward(p->X, p->Y, normal, setOff);
    const PlanXYPoint qf = Toward(q->X, q->Y, normal, setOff);
    const float pSill = p->Height - b.base, qSill = q->Height - b.base;
    const float height = b.record->height;

    // Until ReplaceOpeningParts runs, the new panel belongs to this function, so a failed point
    // must free it here.
    PlanObject* panel = NewOpeningPart(b, ObjectKind::OpenPart, false, 2);
    if (!panel) {
        return;
    }
    panel->RowsClosed = 0;
    const PartSurface surface = AccessorySurface(accessory);
    DressPanel(panel, surface);
    // Two rows, each running from q to p. Heights decrease upwards, so a sill at -30 with height
    // 20 puts the second, upper row at -50. Both rows must keep the same direction or the surface
    // would twist.
    const float points[4][3] = {
        {qf.x, qSill, qf.y}, {pf.x, pSill, pf.y}, {qf.x, qSill - height, qf.y}, {pf.x, pSill - height, pf.y}};
    for (const auto& point : points) {
        if (!AddPartPoint(panel, point[0], point[1], point[2], surface)) {
            FreePlanObject(panel);
            return;
        }
    }
    // Flipped, the panel faces the other way.
    if (b.record->flip) {
        ReversePointRows(panel);
    }
    ReplaceOpeningParts(b.record, panel);
    FinishOpeningPart(panel);
}

bool FitWallItemsToOpening(PlanObject* opening) {
    const Document* doc = g_App.currentDocument;
    const OpeningRecord* record = OpeningRecordOf(opening);
    if (!doc || !doc->settings || !opening || !doc->activeLayer || !record) {
        return false;
    }
    if (opening->Kind != ObjectKind::Door && opening->Kind != ObjectKind::Window) {
        return false;
    }
    // The trim is the one size here kept in plan units; width, height and elevation are used
    // unconverted.
    const float trim = PlanUnitsToDisplay(record->trimWidth, doc->settings, false);
    const float width = record->width, height = record->height, elevation = record->elevation;
    bool changed = false;
    for (PlanObject* wall = doc->activeLayer->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        PlanObject* next = nullptr;
        for (PlanObject* item = wall->FirstChild; item; item = next) {
            // The fit may remove the accessory from the wall.
            next = item->Next;
            OpeningRecord* fitted = OpeningRecordOf(item);
            // Only an accessory with a selected point is fitted; others on the same walls keep
            // their size.
            if (item->Kind != ObjectKind::Accessory || !fitted || !HasSelectedPoint(item)) {
                continue;
            }
            // With an opening 36 wide and 80 high at elevation 0 and a trim of 3, the accessory
            // becomes 36 + 6 + 4 = 46 wide, 80 + 9 = 89 high, and stands at 0 + 80 + 3 + 1 = 84.
            fitted->width = width + 2.0f * trim + kMatchedExtraWidth;
            fitted->height = height + 3.0f * trim;
            fitted->elevation = elevation + height + trim + kMatchedRaise;
            if (FitWallAttachment(item, 0)) {
                RefreshObject3D(item);
            }
            // The record has been rewritten by now, so this counts as a change even when
            // FitWallAttachment returns false.
            changed = true;
        }
    }
    RedrawDesignViews();
    return changed;
}
