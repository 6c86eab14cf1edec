// Fitting the doors, windows and other attachments of walls to their sections.
#include "building/walls/wall_attachments.h"

#include <cmath>

#include "building/walls/wall_attachment_parts.h"
#include "building/walls/wall_crossings.h"
#include "building/walls/wall_dimensions.h"
#include "building/walls/wall_spans.h"
#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"

const char kAttachmentsRemovedText[] =
    "The wall is not long enough to fit all of the attachments, requiring one or more windows, doors, or "
    "electrical/plumbing fixtures to be removed.";

namespace {

constexpr float kAccessoryLeastReach = 6.0f;
constexpr int32_t kFirstPlumbingCode = 90;
constexpr int32_t kLastPlumbingCode = 97;
constexpr float kEndSnapShortest = 24.0f;
constexpr float kEndSnapLeastLength = 10.0f;
constexpr float kAxisTolerance = 1.0f;

// Nesting depth of the fit batches and whether a fit inside them left the dimensions to measure.
int g_FitBatchDepth = 0;
bool g_DimensionsPending = false;

Layer* CurrentLayer() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

void ShowAttachmentsRemoved() {
    ShowMessageBox(nullptr, kAttachmentsRemovedText, g_App.messageCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void MoveTo(float x, float y, float angle, float distance, PathPoint* point) {
    float dx, dy;
    PolarOffset(angle, distance, &dx, &dy);
    point->X = x + dx;
    point->Y = y + dy;
    point->Height = 0.0f;
}

bool IsPlumbingFixture(const PlanObject* obj) {
    return obj->Kind == ObjectKind::WallSymbol && obj->Subkind >= kFirstPlumbingCode &&
           obj->Subkind <= kLastPlumbingCode;
}

// How far the third point of an attachment stands out from the wall line.
float ThirdPointReach(const PlanObject* item, const OpeningRecord* record, float halfThickness,
                      const DesignSettings* settings) {
    if (item->Kind != ObjectKind::Accessory) {
        // For a wall dimension this is the measured distance that FitWallSideObject stored.
        float reach = record->height;
        if (IsPlumbingFixture(item)) {
            reach += record->swingOrOffset;
        }
        return reach;
    }
    // The offset is in plan units and is converted before the comparison. With a half thickness of
    // 3, an offset of 4 gives 6 + 3 = 9 and one of 10 gives 13; half the wall is added because the
    // third point is measured from the centre line.
    const float offset = PlanUnitsToDisplay(record->swingOrOffset, settings, false);
    return (offset > kAccessoryLeastReach ? offset : kAccessoryLeastReach) + halfThickness;
}

// Whether the attachment's width, about its centre, stays within its section.
bool FitsSection(const OpeningRecord* record) {
    // Only the returned room counts here. The width must be strictly less than it, while the
    // item's edges may touch its ends: in a room of 100 a width of 30 fits with its centre from 15
    // to 85, and a width of 100 does not fit at all.
    float rangeStart, rangeEnd;
    const float room = AttachmentClearance(0, 0, record->segmentStart, record->segmentEnd, &rangeStart, &rangeEnd);
    const float width = record->width;
    const float offset = record->offset;
    return width < room && offset >= width / 2 && offset + width / 2 <= room;
}

// Lays one attachment out along its section or removes it; *removed says which. Returns what the
// removal counts (wall dimensions count for nothing).
int16_t LayOutAttachment(PlanObject* item, bool* removed) {
    *removed = false;
    const DesignSettings* settings = CurrentDesignSettings();
    PlanObject* wall = item ? item->Parent : nullptr;
    OpeningRecord* record = item ? OpeningRecordOf(item) : nullptr;
    // An item without a wall, a layer or both section points is left as it is and reported as not
    // removed.
    if (!g_App.currentDocument || !settings || !wall || !wall->Layer || !record || !record->segmentStart ||
        !record->segmentEnd) {
        return 0;
    }
    const PathPoint* s = record->segmentStart;
    const PathPoint* e = record->segmentEnd;
    const float width = record->width;
    const float offset = record->offset;
    if (!FitsSection(record)) {
        // Asked before the item is freed, since IsWallDimension reads it. After the free the
        // caller's pointer is dead.
        const bool dimension = IsWallDimension(item);
        FreePlanObject(item);
        *removed = true;
        return dimension ? 0 : 1;
    }
    float length;
    const float angle = VectorAngleAndLength(s->X, s->Y, e->X, e->Y, &length);
    // The centre's distance from the far end: on a section 120 long an offset of 50 leaves 70.
    record->offsetEnd = length - offset;

    const float halfThickness = PlanUnitsToDisplay(wall->LineWidth, settings, false) / 2;
    // `flip` picks the side of the wall, a quarter turn one way or the other from the section's
    // direction.
    const float across = record->flip ? angle + kQuarterTurnF : angle - kQuarterTurnF;
    float startX = s->X, startY = s->Y;
    // Items other than doors, windows and wall dimensions hang on the wall's face.
    const bool onFace =
        item->Kind != ObjectKind::Door && item->Kind != ObjectKind::Window && !IsWallDimension(item);
    float faceX = startX, faceY = startY;
    if (onFace) {
        float dx, dy;
        PolarOffset(across, halfThickness, &dx, &dy);
        faceX += dx;
        faceY += dy;
    }
    PathPoint* first = item->FirstPoint;
    if (!first) {
        return 0;
    }
    // The first two points are the item's ends along the section: a centre of 60 and a width of 30
    // put them at 45 and 75.
    MoveTo(faceX, faceY, angle, offset - width / 2, first);
    if (PathPoint* second = first->Next) {
        MoveTo(faceX, faceY, angle, offset + width / 2, second);
        if (PathPoint* third = second->Next) {
            // The third point starts from the section line even for an item that hangs on the
            // face, so the face shift must not be added to it.
            float centreX, centreY;
            PolarOffset(angle, offset, &centreX, &centreY);
            MoveTo(startX + centreX, startY + centreY, across, ThirdPointReach(item, record, halfThickness, settings),
                   third);
        }
    }
    // The point count stays that of the list: an item with more points keeps them all counted.
    UpdateObjectBoundsAll(item);
    RegenerateWallAttachment(item);
    return 0;
}

// Measures the wall dimensions of the current floor now, or at the end of the batch.
void FitCurrentFloorDimensions() {
    // One measuring pass covers the whole floor, so inside a batch it is only noted; the outermost
    // EndWallFitBatch then makes a single pass for however many walls were fitted.
    if (g_FitBatchDepth > 0) {
        g_DimensionsPending = true;
        return;
    }
    FitWallDimensionsOnLayer(CurrentLayer());
}

} // namespace

// Batches nest, and each call needs its own EndWallFitBatch: the snap rects are held once per
// begin and released once per matching end.
void BeginWallFitBatch() {
    g_FitBatchDepth++;
    HoldWallSnapRects();
}

void EndWallFitBatch() {
    // An end without a begin is ignored, so the depth cannot go below zero and no snap rects are
    // released that this batch did not hold.
    if (g_FitBatchDepth == 0) {
        return;
    }
    // The pass runs while the snap rects are still held, and at depth 0, where a further request
    // would measure at once.
    if (--g_FitBatchDepth == 0 && g_DimensionsPending) {
        g_DimensionsPending = false;
        FitWallDimensionsOnLayer(CurrentLayer());
    }
    ReleaseWallSnapRects();
}

int16_t LayoutWallAttachments(PlanObject* attachment) {
    bool removed;
    return LayOutAttachment(attachment, &removed);
}

int16_t FitWallAttachments(PlanObject* wall) {
    // The dimensions are measured before the items are laid out because ThirdPointReach reads the
    // height this sets. In a batch the measuring comes later, and PlaceWallDimension then lays
    // them out again.
    FitCurrentFloorDimensions();
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return 0;
    }
    int16_t removed = 0;
    for (PlanObject* item = wall->FirstChild; item;) {
        // Fetched first, as the layout may free the item.
        PlanObject* next = item->Next;
        removed = (int16_t)(removed + LayoutWallAttachments(item));
        item = next;
    }
    // One message for the whole wall, however many items went. Removed wall dimensions count 0 and
    // do not raise it.
    if (removed != 0) {
        ShowAttachmentsRemoved();
    }
    return removed;
}

bool FitWallAttachment(PlanObject* attachment, uint8_t refresh) {
    // Kept before the layout, which may free the attachment.
    PlanObject* wall = attachment ? attachment->Parent : nullptr;
    bool removed;
    const int16_t counted = LayOutAttachment(attachment, &removed);
    // True also covers an attachment that could not be laid out, such as one without a section.
    // After false the caller must drop its pointer.
    if (!removed) {
        if (refresh && attachment) {
            RefreshObject3D(attachment);
        }
        return true;
    }
    if (counted) {
        ShowAttachmentsRemoved();
    }
    if (refresh && wall) {
        RegenerateWall(wall);
        RefreshObject3D(wall);
    }
    return false;
}

bool WallAttachmentFits(const PlanObject* attachment) {
    const OpeningRecord* record = attachment ? OpeningRecordOf(attachment) : nullptr;
    if (!record || !record->segmentStart || !record->segmentEnd) {
        return true;
    }
    return FitsSection(record);
}

void FitWallAttachmentsOnLayers(Layer* first) {
    // FitWallAttachments asks for the dimensions once per object, wall or not; the batch turns all
    // these requests into one pass.
    BeginWallFitBatch();
    for (Layer* layer = first; layer; layer = layer->Next) {
        if (!layer->Visible) {
            continue;
        }
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            FitWallAttachments(obj);
        }
    }
    EndWallFitBatch();
}

void ShiftSectionAttachments(PlanObject* wall, PathPoint* point, float delta) {
    if (!wall || wall->Kind != ObjectKind::Wall) {
        return;
    }
    // Only the stored offset changes; the points follow when the item is next laid out. If the
    // section's start moves back by 12, a delta of 12 turns an offset of 30 into 42 and the item
    // stays where it was.
    for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
        OpeningRecord* record = OpeningRecordOf(item);
        if (record && record->segmentStart == point) {
            record->offset += delta;
        }
    }
}

bool SnapWallEndToWall(PathPoint* previous, PathPoint* end, Layer* layer) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!previous || !end || !layer || !settings) {
        return false;
    }
    const float from[2] = {previous->X, previous->Y};
    const float to[2] = {end->X, end->Y};
    float x, y;
    const PlanObject* hit = nullptr;
    if (FindNearestWallCrossing(from, to, layer, nullptr, nullptr, &x, &y, &hit) < 0.0f) {
        return false;
    }
    float length;
    const float angle = VectorAngleAndLength(previous->X, previous->Y, x, y, &length);
    if (length < kEndSnapShortest) {
        return false;
    }
    const float halfThickness = PlanUnitsToDisplay(hit->LineWidth, settings, false) / 2;
    // A crossing 100 away on a wall 8 thick puts the end at 96. At 24 away on a wall 32 thick only
    // 8 would be left, so 10 is used.
    float trimmed = length - halfThickness;
    if (trimmed < kEndSnapLeastLength) {
        trimmed = kEndSnapLeastLength;
    }
    float dx, dy;
    PolarOffset(angle, trimmed, &dx, &dy);
    // A difference of 0.6 in x over 96 in y is dropped, which makes the segment run exactly along
    // the y axis.
    end->X = std::fabs(dx) >= kAxisTolerance ? previous->X + dx : previous->X;
    end->Y = std::fabs(dy) >= kAxisTolerance ? previous->Y + dy : previous->Y;
    return true;
}
