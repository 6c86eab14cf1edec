// The one entry by which an object's shape is made again: the generation of each kind chosen by
// the object's kind and by why it changed.
#include "building/framing/framing_scene.h"
#include "building/generation/child_regeneration.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/roof_regeneration.h"
#include "building/rooms/custom_ceilings.h"
#include "building/site/pathway_regeneration.h"
#include "building/site/site_regeneration.h"
#include "building/stairs_decks/deck_regeneration.h"
#include "building/stairs_decks/railing_regeneration.h"
#include "building/stairs_decks/stairway_regeneration.h"
#include "building/walls/wall_attachment_parts.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/plan_object.h"

namespace {

// The kinds whose shape follows from their outline and values alone.
void RegenerateFromOutline(PlanObject* obj) {
    switch (obj->Kind) {
    case ObjectKind::Pathway:
        RegeneratePathway(obj);
        break;
    case ObjectKind::Edging:
        RegenerateEdging(obj);
        break;
    case ObjectKind::Fence:
        RegenerateFence(obj);
        break;
    case ObjectKind::Stairway:
        RegenerateStairway(obj);
        break;
    case ObjectKind::Railing:
        RegenerateRailing(obj);
        break;
    case ObjectKind::Deck:
        RegenerateDeck(obj);
        break;
    case ObjectKind::FreehandRoof:
        RegenerateRoofAttachments(obj);
        break;
    case ObjectKind::CustomCeiling:
        RegenerateCustomCeiling(obj);
        break;
    case ObjectKind::FramingColumn:
        RegenerateFramingColumn(obj);
        break;
    case ObjectKind::FoundationPier:
        RegenerateFoundationPier(obj);
        break;
    default:
        break;
    }
}

// A dormer cut-out's outline shapes the roof it is cut into.
void RegenerateDormerRoof(PlanObject* cutout) {
    PlanObject* roof = cutout->Parent;
    if (!roof) {
        return;
    }
    if (roof->Kind == ObjectKind::Roof) {
        RegenerateRoof(roof);
    } else if (roof->Kind == ObjectKind::FreehandRoof) {
        RegenerateRoofAttachments(roof);
    }
}

} // namespace

void RegenerateObject(PlanObject* obj, RegenerateReason reason) {
    if (!obj) {
        return;
    }
    const bool read = reason == RegenerateReason::Read;
    switch (obj->Kind) {
    case ObjectKind::Wall:
        RegenerateWall(obj);
        // A nudge carries the items along, a reader places them from the file, and a wall made
        // from a shape has none yet.
        if (reason == RegenerateReason::Edited || reason == RegenerateReason::Scaled ||
            reason == RegenerateReason::PointsChanged) {
            FitWallAttachments(obj);
        } else if (read) {
            // Generated parts are never stored: the items read in place get theirs again.
            for (PlanObject* item = obj->FirstChild; item; item = item->Next) {
                RegenerateWallAttachment(item);
            }
        }
        break;
    case ObjectKind::Floor:
    case ObjectKind::Cutout:
    case ObjectKind::Cabinet:
    case ObjectKind::IslandCabinet:
        RegenerateSideStrips(obj);
        break;
    case ObjectKind::WallCabinet:
        // A group of wall cabinets has no strips of its own; a nudge lays it out along its wall.
        if (obj->Subkind == kSubkindCabinetGroup && reason == RegenerateReason::Nudged) {
            LayoutWallAttachments(obj);
        } else {
            RegenerateSideStrips(obj);
        }
        break;
    case ObjectKind::Roof:
        RegenerateRoof(obj);
        if (!read) {
            RedrawDesignViews();
        }
        break;
    case ObjectKind::VistaluxImage:
        RegenerateChildOutline(obj);
        break;
    case ObjectKind::GeneratedMesh:
        // A scaled or grid-rounded mesh keeps the parts it has.
        if (reason != RegenerateReason::Scaled) {
            RegenerateChildMesh(obj);
        }
        break;
    case ObjectKind::DormerCutout:
        if (reason == RegenerateReason::PointsChanged) {
            RegenerateDormerRoof(obj);
        }
        break;
    default:
        RegenerateFromOutline(obj);
        break;
    }
}
