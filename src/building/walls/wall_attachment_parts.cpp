// Generated parts of wall items: the choice of builder by kind and style.
#include "building/walls/wall_attachment_parts.h"

#include "building/cabinets/wall_cabinet_placement.h"
#include "building/openings/door_hardware.h"
#include "building/openings/custom_openings.h"
#include "building/openings/opening_cutouts.h"
#include "building/openings/wall_accessories.h"
#include "building/openings/wall_symbol_parts.h"
#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// The opening comes from the style's builder and the extras follow for any style, so a style that
// no branch takes still gets BuildDoorExtras. The standard styles have a gap in their range: 505
// goes to BuildSpecialDoor, 509 to BuildStandardOpening.
void RegenerateDoor(PlanObject* door, OpeningRecord* record) {
    const int16_t style = record->style;
    if ((style >= 500 && style <= 503) || (style >= 508 && style <= 511) || style == 513) {
        BuildStandardOpening(door);
    } else if (style >= 504 && style <= 507) {
        BuildSpecialDoor(door, style);
    } else if (style == kCustomDoorStyle) {
        BuildCustomOpening(door);
    }
    BuildDoorExtras(door, record);
}

void RegenerateWindow(PlanObject* window, OpeningRecord* record) {
    const int16_t style = record->style;
    if (style == 600) {
        BuildStandardOpening(window);
    } else if (style == kCustomWindowStyle) {
        BuildCustomOpening(window);
    } else if (style > 600 && style < kCustomWindowStyle) {
        BuildShapedWindowOpening(window, style);
        // Only shaped windows get this step, and it needs both a style that can flip and a record
        // that is flipped.
        if (FlipsVertically(style) && FlippedVertically(record)) {
            FinishOpeningBuild(window, 0);
        }
    }
}

// Generated parts are never stored, so the serials they take are given back once they are built:
// rebuilding an item, as every open, undo and edit does, never changes the design. Parts stored
// with their item (a wall cabinet's boxes, a placed custom component's parts) keep theirs.
class SerialsGivenBack {
  public:
    // `settings` is read here even when `stored` is true, so it must not be null. A null settings_
    // afterwards means that the counters stay advanced.
    SerialsGivenBack(DesignSettings* settings, bool stored)
        : settings_(stored ? nullptr : settings), nextObject_(settings->NextObjectId),
          nextPoint_(settings->NextPointId) {}
    // Puts fixed values back rather than counting down, so nothing that is to keep its serial may
    // be made while this guard lives: a later object would get the same number. With NextObjectId
    // at 50 and eight parts built, 50 is next again.
    ~SerialsGivenBack() {
        if (settings_) {
            settings_->NextObjectId = nextObject_;
            settings_->NextPointId = nextPoint_;
        }
    }
    SerialsGivenBack(const SerialsGivenBack&) = delete;
    SerialsGivenBack& operator=(const SerialsGivenBack&) = delete;

  private:
    DesignSettings* settings_;
    int32_t nextObject_;
    int32_t nextPoint_;
};

} // namespace

void RegenerateWallAttachment(PlanObject* attachment) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || doc->settings->FoldariMode || !attachment) {
        return;
    }
    OpeningRecord* record = OpeningRecordOf(attachment);
    if (!record) {
        return;
    }
    const bool stored = attachment->Kind == ObjectKind::WallCabinet || IsPlacedCustomComponent(attachment);
    // Must be a named local standing before the switch: its destructor runs when the function
    // ends, after whichever builder was chosen.
    SerialsGivenBack serials(doc->settings, stored);
    switch (attachment->Kind) {
    case ObjectKind::Door:
        RegenerateDoor(attachment, record);
        break;
    case ObjectKind::Window:
        RegenerateWindow(attachment, record);
        break;
    case ObjectKind::Accessory:
        BuildWallItem157(attachment);
        if (FlippedVertically(record)) {
            FinishOpeningBuild(attachment, 0);
        }
        break;
    case ObjectKind::WallSymbol:
        RegenerateWallSymbolParts(attachment);
        break;
    case ObjectKind::WallCabinet:
        PlaceWallCabinet(attachment);
        break;
    default:
        break;
    }
}

void GetAttachmentSize(const OpeningRecord* record, float* width, float* height) {
    float box[6];
    SetEmptyExtentBox(box);
    // A null record skips the loop and leaves the box empty, which gives 0 by 0 below.
    for (const PlanObject* o = record ? record->customParts[kOutlinePartList] : nullptr; o; o = o->Next) {
        ExtendExtentsByObject(o, 0, box, 0);
    }
    const bool empty = IsEmptyExtentBox(box);
    // Slots 1 and 4 hold the low and high x, slots 0 and 3 the height: -18 in slot 1 and 18 in
    // slot 4 make a width of 36.
    if (width) {
        *width = empty ? 0.0f : box[4] - box[1];
    }
    if (height) {
        *height = empty ? 0.0f : box[3] - box[0];
    }
}
