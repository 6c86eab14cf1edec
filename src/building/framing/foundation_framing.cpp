// The automatic foundation framing of wall perimeters: joists and rim joists or a concrete slab,
// hung on the wall of the perimeter's first keyed edge.
#include "building/framing/foundation_framing.h"

#include <algorithm>
#include <cstring>

#include "building/framing/framing_builders.h"
#include "building/framing/framing_reports.h"
#include "building/framing/framing_solids.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene_framing.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"

namespace {

constexpr float kMemberHalfWidth = 2.0f;     // display units, as laid; not converted
constexpr float kRimOverrun = 1.0f;          // past each corner, so neighbouring rims overlap
constexpr float kLeastSpacing = 6.0f;        // inches
constexpr float kNoWallElevation = 32000.0f;

// Framing values 1 and 7 of a room's foundation block.
constexpr int kSpacingValue = 0;
constexpr int kAngleValue = 6;

// One perimeter ready to frame: its outline, the wall it hangs on and the elevation it stands on.
struct FoundationRoom {
    const Room* region;
    PlanObject* host;
    float baseInches;
    std::vector<FramingPoint> outline;
};

const DesignSettings* Settings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// A perimeter takes part while it is one (not a loop inside another perimeter, whose floor the
// outer one's framing already covers), stands on a slab and asks to be kept up to date.
bool AsksForFraming(const Room& region) {
    return region.outermost && region.slabHeight > 0.0f &&
           ((uint32_t)region.floorFraming.flags & FramingFlag::AutoUpdate) != 0;
}

// The host is the wall of the perimeter's first keyed edge; the base the lowest elevation of the
// wall points of all its keyed edges. False for a perimeter with no host.
bool Resolve(const RoomSet* set, Layer* layer, const Room& region, FoundationRoom* out) {
    out->region = &region;
    out->host = nullptr;
    out->baseInches = kNoWallElevation;
    bool keyed = false;
    for (int32_t i = 0; region.edgeKeys && i < region.edgeKeyCount; i++) {
        const int32_t key = region.edgeKeys[i];
        if (key == 0) {
            continue;
        }
        const PathPoint* point = FindWallPointByKey(set, layer, key);
        if (!keyed) {
            keyed = true;
            out->host = point ? point->Owner : nullptr;
        }
        if (point) {
            out->baseInches = std::min(out->baseInches, point->Elevation);
        }
    }
    if (!out->host) {
        return false;
    }
    out->outline.clear();
    for (int32_t i = 0; region.pointIndices && i < region.pointIndexCount; i++) {
        FramingPoint p = {0.0f, 0.0f};
        GetRoomPoint(set, region.pointIndices[i], &p.x, &p.y);
        out->outline.push_back(p);
    }
    return true;
}

// While the perimeter's members are made, its host lends them the perimeter's framing block, so
// the framing look and the estimate's material word are the perimeter's. The wall's own block is
// put back afterwards: it is the wall's, saved with it, and its members are framed by it.
class LentFramingBlock {
  public:
    LentFramingBlock(PlanObject* host, const FramingOptions& block) : host_(host) {
        flags_ = host->FramingFlags;
        std::memcpy(framing_, host->Framing, sizeof framing_);
        std::memcpy(sizes_, host->FramingSizes, sizeof sizes_);
        host->FramingFlags = block.flags;
        for (int n = 1; n <= 8; n++) {
            *FramingValue(host, n) = block.values[n - 1];
        }
    }
    ~LentFramingBlock() {
        host_->FramingFlags = flags_;
        std::memcpy(host_->Framing, framing_, sizeof framing_);
        std::memcpy(host_->FramingSizes, sizes_, sizeof sizes_);
    }
    LentFramingBlock(const LentFramingBlock&) = delete;
    LentFramingBlock& operator=(const LentFramingBlock&) = delete;

  private:
    PlanObject* host_;
    int32_t flags_;
    float framing_[sizeof(PlanObject::Framing) / sizeof(float)];
    float sizes_[sizeof(PlanObject::FramingSizes) / sizeof(float)];
};

void Frame(const FoundationRoom& room) {
    const Room& region = *room.region;
    const FramingOptions& block = region.floorFraming;
    const uint32_t flags = (uint32_t)block.flags;
    if (flags & FramingFlag::Concrete) {
        BuildFoundationSlab(room.host, region.slabHeight, room.baseInches, room.outline);
        return;
    }
    LentFramingBlock lent(room.host, block);
    BuildFoundationJoists(room.host, (flags & FramingFlag::RimJoist) != 0, (flags & FramingFlag::Joists) != 0,
                          region.slabHeight, block.values[kAngleValue], block.values[kSpacingValue], room.baseInches,
                          room.outline);
}

// A member between two plan points: at the base, depth deep, or reported to the sink.
void EmitMember(PlanObject* host, const FramingPoint& a, const FramingPoint& b, float depth, float base) {
    const float start[3] = {a.x, 0.0f, a.y};
    const float end[3] = {b.x, 0.0f, b.y};
    if (const FramingReportSink* sink = CurrentFramingReportSink()) {
        if (sink->addJoistRunLength) {
            sink->addJoistRunLength(start, end, host);
        }
        return;
    }
    BuildBoardMember(start, end, host, depth, base, kMemberHalfWidth);
}

void EndBatch(PlanObject* host, bool rim, float depthInches) {
    const FramingReportSink* sink = CurrentFramingReportSink();
    if (sink && sink->estimateAutoFloorJoists) {
        sink->estimateAutoFloorJoists(host, rim, depthInches);
    }
}

} // namespace

void BuildFoundationJoists(PlanObject* host, bool rim, bool joists, float depthInches, float angleDegrees,
                           float spacing, float baseInches, const std::vector<FramingPoint>& outline) {
    const DesignSettings* settings = Settings();
    if (!settings || !host) {
        return;
    }
    const float depth = PlanUnitsToDisplay(depthInches, settings, false);
    const float base = PlanUnitsToDisplay(baseInches, settings, false);
    const size_t n = outline.size();
    BoardRunLength = 0.0f;
    if (joists && n > 1) {
        std::vector<FramingPoint> segments;
        for (size_t i = 0; i < n; i++) {
            segments.push_back(outline[i]);
            segments.push_back(outline[(i + 1) % n]);
        }
        std::vector<LayoutPoint> pieces;
        // Closer joists than the least spacing are laid at it; the room keeps what was typed.
        LayoutParallelMembers(segments, angleDegrees, spacing >= kLeastSpacing ? spacing : kLeastSpacing,
                              spacing >= kLeastSpacing ? spacing : kLeastSpacing, &pieces);
        for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
            EmitMember(host, {pieces[i].x, pieces[i].y}, {pieces[i + 1].x, pieces[i + 1].y}, depth, base);
        }
    }
    EndBatch(host, false, depthInches);
    BoardRunLength = 0.0f;
    if (rim && n > 1) {
        for (size_t i = 0; i < n; i++) {
            const FramingPoint& a = outline[i];
            const FramingPoint& b = outline[(i + 1) % n];
            float length = 0.0f;
            const float direction = VectorAngleAndLength(a.x, a.y, b.x, b.y, &length);
            float dx = 0.0f, dy = 0.0f;
            PolarOffset(direction, kRimOverrun, &dx, &dy);
            EmitMember(host, {a.x - dx, a.y - dy}, {b.x + dx, b.y + dy}, depth, base);
        }
    }
    EndBatch(host, true, depthInches);
}

void BuildFoundationSlab(PlanObject* host, float thicknessInches, float baseInches,
                         const std::vector<FramingPoint>& outline) {
    const DesignSettings* settings = Settings();
    if (!settings || !host || CurrentFramingReportSink()) {
        return;
    }
    const float lower = -PlanUnitsToDisplay(baseInches, settings, false);
    const float upper = lower - PlanUnitsToDisplay(thicknessInches, settings, false);
    const size_t n = outline.size();
    auto side = [&](const FramingPoint& a, const FramingPoint& b) {
        const float corners[12] = {a.x, lower, a.y, b.x, lower, b.y, b.x, upper, b.y, a.x, upper, a.y};
        AddSlabSideFace(corners, host);
    };
    for (size_t i = 0; i + 1 < n; i++) {
        side(outline[i], outline[i + 1]);
    }
    // The closing side runs from the first point back to the last.
    if (n > 1) {
        side(outline[0], outline[n - 1]);
    }
    for (const float height : {upper, lower}) {
        std::vector<float> cap;
        for (const FramingPoint& p : outline) {
            cap.insert(cap.end(), {p.x, height, p.y});
        }
        AddSlabCap(cap.data(), (int32_t)n, host);
    }
}

int RegenerateFoundationFraming(Layer* layer) {
    const DesignSettings* settings = Settings();
    // The estimate counts the framing whether or not the design is shown as framing.
    if (!layer || !settings || (!settings->ShowFraming && !CurrentFramingReportSink())) {
        return 0;
    }
    RoomSet* set = layer->Rooms;
    int framed = 0;
    FoundationRoom room;
    for (int32_t r = 0; set && set->regions && r < set->regionCount; r++) {
        const Room& region = set->regions[r];
        if (AsksForFraming(region) && Resolve(set, layer, region, &room)) {
            Frame(room);
            framed++;
        }
    }
    return framed;
}

void BuildHostedFoundationFraming(PlanObject* wall) {
    const DesignSettings* settings = Settings();
    if (!wall || wall->Kind != ObjectKind::Wall || !wall->Layer || !settings || !settings->ShowFraming) {
        return;
    }
    Layer* layer = wall->Layer;
    RoomSet* set = layer->Rooms;
    FoundationRoom room;
    for (int32_t r = 0; set && set->regions && r < set->regionCount; r++) {
        const Room& region = set->regions[r];
        if (AsksForFraming(region) && Resolve(set, layer, region, &room) && room.host == wall) {
            Frame(room);
        }
    }
}
