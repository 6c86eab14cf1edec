// Hosts and attached members for tests.
#include "member_fixture.h"

#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

// Finds points by position and builds the members that the tests hang on hosts. Attach and
// AddSkylight first make a member through the outline fixture, which links it under its host, then
// allocate the matching record and store it in KindData, where the two record getters cast it back
// by type. A getter must therefore be used on a member made by its own builder.
PathPoint* MemberTest::PointAt(const PlanObject* obj, int index) {
    PathPoint* p = obj->FirstPoint;
    for (int i = 0; p && i < index; i++) {
        p = p->Next;
    }
    return p;
}

int MemberTest::IndexOf(const PlanObject* obj, const PathPoint* point) {
    int i = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next, i++) {
        if (p == point) {
            return i;
        }
    }
    return -1;
}

std::vector<float> MemberTest::Xs(const PlanObject* obj) {
    std::vector<float> xs;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        xs.push_back(p->X);
    }
    return xs;
}

PlanObject* MemberTest::Attach(PlanObject* host, int16_t kind, int segment, float offset, float width) {
    PathPoint* start = PointAt(host, segment);
    // The last point of an outline has no successor, so its segment closes back to the first
    // point.
    PathPoint* end = start && start->Next ? start->Next : host->FirstPoint;
    PlanObject* member = Member(host, kind, false, {{start->X, 0, start->Y}, {end->X, 0, end->Y}});
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    record->ownerKind = kind;
    // The record points into the host's own list, so these points must live as long as the record
    // is used.
    record->segmentStart = start;
    record->segmentEnd = end;
    record->offset = offset;
    // The rest of the segment beyond the centre: on a segment 100 long with offset 30 this is 70.
    record->offsetEnd = Distance2D(start->X, start->Y, end->X, end->Y) - offset;
    record->width = width;
    member->KindData = record;
    return member;
}

OpeningRecord* MemberTest::RecordOf(PlanObject* member) {
    return static_cast<OpeningRecord*>(member->KindData);
}

PlanObject* MemberTest::AddSkylight(PlanObject* roof, float x, float y) {
    PlanObject* skylight =
        Member(roof, ObjectKind::Skylight, true, {{x - 5, 0, y - 5}, {x + 5, 0, y - 5}, {x + 5, 0, y + 5}, {x - 5, 0, y + 5}});
    RoofOpeningRecord* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->OpeningKind = ObjectKind::Skylight;
    // The record and the skylight refer to each other, so both directions have to be filled in.
    record->RecordOwner = skylight;
    skylight->KindData = record;
    return skylight;
}

RoofOpeningRecord* MemberTest::SkylightRecordOf(PlanObject* skylight) {
    return static_cast<RoofOpeningRecord*>(skylight->KindData);
}
