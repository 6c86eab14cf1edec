// The sample houses and their building from rooms.
#include "sample_plans/sample_houses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "building/rooms/room_labels.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "example_designs/design_builder.h"

namespace {

constexpr float kInchesPerFoot = 12.0f;
constexpr float kDoorWidth = 32.0f;        // interior doors, inches
constexpr float kFrontDoorWidth = 36.0f;
constexpr float kWindowWidth = 36.0f;
constexpr float kOpeningClearance = 4.0f;  // inches of wall each side of an opening's segment
constexpr float kWindowRoomMinimum = 7.0f; // feet of outside wall a room needs for a window
// A segment's flag that leaves out its automatic dimensions (its callouts stay), as the segment's
// dialog sets it.
constexpr int32_t kAutoDimensionsOff = 1;

SampleRoom Space(const char* name, const char* key, float x0, float y0, float x1, float y1) {
    return SampleRoom{name, key, x0, y0, x1, y1};
}
SampleRoom Bedroom(const char* name, const char* key, float x0, float y0, float x1, float y1) {
    SampleRoom r = Space(name, key, x0, y0, x1, y1);
    r.bedroom = true;
    return r;
}
SampleRoom Bath(const char* name, float x0, float y0, float x1, float y1, bool half = false) {
    SampleRoom r = Space(name, nullptr, x0, y0, x1, y1);
    r.bathroom = !half;
    r.halfBath = half;
    return r;
}
SampleRoom Garage(float x0, float y0, float x1, float y1) {
    SampleRoom r = Space("Garage", "GarageArea", x0, y0, x1, y1);
    r.garage = true;
    return r;
}

struct Footprint {
    float x0, y0, x1, y1;
};

Footprint FootprintOf(const SampleFloor& floor) {
    Footprint f = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const SampleRoom& r : floor.rooms) {
        f.x0 = std::min(f.x0, r.x0), f.y0 = std::min(f.y0, r.y0);
        f.x1 = std::max(f.x1, r.x1), f.y1 = std::max(f.y1, r.y1);
    }
    return f;
}

// A straight run of wall along one line: its ends and the centres of the openings on it (feet
// along the line), each with its kind and width.
struct Opening {
    float at;
    int16_t kind;
    float width;
};
struct Run {
    bool vertical;     // along y at x = line
    float line;
    float from, to;
    std::vector<Opening> openings;
};

PlanPointInches PointOn(const Run& run, float along) {
    return run.vertical ? PlanPointInches{run.line * kInchesPerFoot, along * kInchesPerFoot}
                        : PlanPointInches{along * kInchesPerFoot, run.line * kInchesPerFoot};
}

// The run's points: its ends and, round each opening, a segment just wider than the opening, so
// the opening is centred on a segment of its own. Returns the segment index of each opening.
std::vector<PlanPointInches> RunPoints(Run& run, std::vector<int>* segments) {
    std::sort(run.openings.begin(), run.openings.end(), [](const Opening& a, const Opening& b) { return a.at < b.at; });
    std::vector<PlanPointInches> points = {PointOn(run, run.from)};
    float last = run.from;
    for (Opening& o : run.openings) {
        // Centred on a whole inch, so every segment measures in whole inches.
        o.at = std::round(o.at * kInchesPerFoot) / kInchesPerFoot;
        const float half = (o.width / 2 + kOpeningClearance) / kInchesPerFoot;
        if (o.at - half > last + 0.01f) {
            points.push_back(PointOn(run, o.at - half));
        }
        segments->push_back((int)points.size() - 1);
        points.push_back(PointOn(run, o.at + half));
        last = o.at + half;
    }
    if (run.to > last + 0.01f) {
        points.push_back(PointOn(run, run.to));
    }
    return points;
}

void PlaceOpenings(PlanObject* wall, const Run& run, const std::vector<int>& segments) {
    for (size_t i = 0; i < run.openings.size() && i < segments.size(); ++i) {
        OpeningSpec spec;
        spec.width = run.openings[i].width;
        if (run.openings[i].kind == ObjectKind::Door) {
            spec.style = 501;
            spec.height = 80.0f;
        } else {
            spec.style = 600;
            spec.height = 48.0f;
        }
        if (PlanObject* opening = AddOpening(wall, run.openings[i].kind, segments[i], spec)) {
            opening->PlanBits = wall->PlanBits;
        }
    }
}

// The interior runs of a floor: every room edge inside the footprint, merged along its line, with
// a door in the middle of the edge two connected rooms share.
std::vector<Run> InteriorRuns(const SampleFloor& floor, const Footprint& f) {
    // Intervals of room edges by line.
    std::map<std::pair<bool, float>, std::vector<std::pair<float, float>>> edges;
    for (const SampleRoom& r : floor.rooms) {
        for (float x : {r.x0, r.x1}) {
            if (x != f.x0 && x != f.x1) {
                edges[{true, x}].push_back({r.y0, r.y1});
            }
        }
        for (float y : {r.y0, r.y1}) {
            if (y != f.y0 && y != f.y1) {
                edges[{false, y}].push_back({r.x0, r.x1});
            }
        }
    }
    std::vector<Run> runs;
    for (auto& [key, spans] : edges) {
        std::sort(spans.begin(), spans.end());
        for (const auto& span : spans) {
            if (!runs.empty() && runs.back().vertical == key.first && runs.back().line == key.second &&
                span.first <= runs.back().to) {
                runs.back().to = std::max(runs.back().to, span.second);
            } else {
                runs.push_back(Run{key.first, key.second, span.first, span.second, {}});
            }
        }
    }
    for (const auto& [a, b] : floor.doors) {
        const SampleRoom& p = floor.rooms[a];
        const SampleRoom& q = floor.rooms[b];
        for (Run& run : runs) {
            float lo, hi;
            if (run.vertical && ((p.x1 == run.line && q.x0 == run.line) || (q.x1 == run.line && p.x0 == run.line))) {
                lo = std::max(p.y0, q.y0), hi = std::min(p.y1, q.y1);
            } else if (!run.vertical &&
                       ((p.y1 == run.line && q.y0 == run.line) || (q.y1 == run.line && p.y0 == run.line))) {
                lo = std::max(p.x0, q.x0), hi = std::min(p.x1, q.x1);
            } else {
                continue;
            }
            if (hi - lo > 3.0f && lo >= run.from && hi <= run.to) {
                run.openings.push_back({(lo + hi) / 2, ObjectKind::Door, kDoorWidth});
                break;
            }
        }
    }
    return runs;
}

// The four outside walls as runs, clockwise from the back: a window in the middle of each room's
// stretch of outside wall (garages get none), the front door in its room's front stretch.
std::vector<Run> OutsideRuns(const SampleFloor& floor, const Footprint& f) {
    std::vector<Run> runs = {{false, f.y0, f.x0, f.x1, {}}, {true, f.x1, f.y0, f.y1, {}},
                             {false, f.y1, f.x0, f.x1, {}}, {true, f.x0, f.y0, f.y1, {}}};
    for (size_t i = 0; i < floor.rooms.size(); ++i) {
        const SampleRoom& r = floor.rooms[i];
        const bool front = (int)i == floor.frontDoorRoom;
        for (Run& run : runs) {
            const bool touches = run.vertical ? (r.x0 == run.line || r.x1 == run.line)
                                              : (r.y0 == run.line || r.y1 == run.line);
            if (!touches) {
                continue;
            }
            const float lo = run.vertical ? r.y0 : r.x0, hi = run.vertical ? r.y1 : r.x1;
            if (front && !run.vertical && run.line == f.y1) {
                // A wide front room has a window beside its door.
                const bool wide = hi - lo >= 12.0f;
                run.openings.push_back({lo + (hi - lo) * (wide ? 0.3f : 0.5f), ObjectKind::Door, kFrontDoorWidth});
                if (wide) {
                    run.openings.push_back({lo + (hi - lo) * 0.72f, ObjectKind::Window, kWindowWidth});
                }
            } else if (!r.garage && hi - lo >= kWindowRoomMinimum) {
                run.openings.push_back({(lo + hi) / 2, ObjectKind::Window, r.bathroom || r.halfBath ? 24.0f : kWindowWidth});
            }
        }
    }
    return runs;
}

void TurnAutoDimensionsOff(PlanObject* wall) {
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->SegmentFlags |= kAutoDimensionsOff;
    }
}

void BuildFloor(const SampleFloor& plan, Layer* floor) {
    const Footprint f = FootprintOf(plan);
    // The outside: one closed wall through the four runs' points.
    std::vector<Run> outside = OutsideRuns(plan, f);
    std::vector<PlanPointInches> loop;
    std::vector<int> segments;
    std::vector<std::pair<Run*, int>> openingSegments;
    for (Run& run : outside) {
        // Runs go clockwise: the back and right runs forwards, the front and left ones backwards.
        const bool backwards = (&run == &outside[2]) || (&run == &outside[3]);
        if (backwards) {
            std::swap(run.from, run.to);
            for (Opening& o : run.openings) {
                o.at = -o.at;
            }
            run.from = -run.from, run.to = -run.to;
        }
        std::vector<int> own;
        std::vector<PlanPointInches> points = RunPoints(run, &own);
        if (backwards) {
            for (PlanPointInches& p : points) {
                (run.vertical ? p.y : p.x) *= -1.0f;
            }
        }
        const int offset = (int)loop.size();
        for (int s : own) {
            segments.push_back(offset + s);
        }
        points.pop_back();  // the corner starts the next run
        loop.insert(loop.end(), points.begin(), points.end());
    }
    WallSpec exterior;
    exterior.closed = true;
    exterior.subkind = kSubkindExteriorWall;
    PlanObject* wall = AddWall(floor, loop, exterior);
    if (wall) {
        // The walls are split round every opening: the perimeter's own string of segment lengths
        // and its overall length say enough outside, without a row of opening positions as well.
        TurnAutoDimensionsOff(wall);
        size_t next = 0;
        for (const Run& run : outside) {
            std::vector<int> own(segments.begin() + next, segments.begin() + next + run.openings.size());
            PlaceOpenings(wall, run, own);
            next += run.openings.size();
        }
    }
    WallSpec interior;
    interior.thickness = 4.5f;
    for (Run& run : InteriorRuns(plan, f)) {
        std::vector<int> own;
        const std::vector<PlanPointInches> points = RunPoints(run, &own);
        if (PlanObject* inner = AddWall(floor, points, interior)) {
            // Inside, the room labels give each room's size; wall lengths would cross them.
            TurnAutoDimensionsOff(inner);
            PlaceOpenings(inner, run, own);
        }
    }
}

std::string Feet(float feet) {
    char text[32];
    snprintf(text, sizeof text, "%d'", (int)std::lround(feet));
    return text;
}

std::string SquareFeet(float area) {
    const long whole = std::lround(area);
    char text[32];
    if (whole >= 1000) {
        snprintf(text, sizeof text, "%ld,%03ld sq. ft.", whole / 1000, whole % 1000);
    } else {
        snprintf(text, sizeof text, "%ld sq. ft.", whole);
    }
    return text;
}

float Area(const SampleRoom& r) {
    return (r.x1 - r.x0) * (r.y1 - r.y0);
}

} // namespace

const std::vector<SampleHouse>& SampleHouses() {
    static const std::vector<SampleHouse> houses = {
        {"Cedar Ranch", "Cedar Ranch", "Ranch",
         {{"MainFloor",
           {Space("Living Room", "GreatRoom", 0, 14, 20, 32), Space("Dining Room", "Dining", 0, 0, 20, 14),
            Space("Kitchen", "Kitchen", 20, 0, 34, 14), Space("Entry", nullptr, 20, 22, 34, 32),
            Bath("Bath", 20, 14, 34, 22), Bedroom("Master Bedroom", "MasterBedroom", 34, 0, 56, 14),
            Bedroom("Bedroom", "SecondBedroom", 34, 14, 45, 32), Bedroom("Bedroom", "ThirdBedroom", 45, 14, 56, 32)},
           {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {3, 6}, {2, 5}, {6, 7}},
           3}}},
        {"maple cottage", "Maple Cottage", "Cottage",
         {{"MainFloor",
           {Space("Living Room", "GreatRoom", 0, 12, 18, 28), Space("Kitchen", "Kitchen", 0, 0, 18, 12),
            Space("Hall", nullptr, 18, 0, 23, 28), Bedroom("Bedroom", "MasterBedroom", 23, 0, 34, 14),
            Bath("Bath", 23, 14, 34, 19), Bedroom("Bedroom", "SecondBedroom", 23, 19, 34, 28)},
           {{0, 1}, {0, 2}, {2, 3}, {2, 4}, {2, 5}},
           0}}},
        {"Harbor Colonial", "Harbor Colonial", "Colonial",
         {{"MainFloor",
           {Space("Family Room", "FamilyRoom", 0, 12, 18, 30), Space("Dining Room", "Dining", 0, 0, 18, 12),
            Space("Kitchen", "Kitchen", 18, 0, 36, 14), Space("Hall", nullptr, 18, 14, 26, 30),
            Bath("Bath", 26, 14, 36, 21), Bedroom("Bedroom", "MasterBedroom", 26, 21, 36, 30)},
           {{0, 1}, {1, 2}, {0, 3}, {2, 3}, {3, 4}, {3, 5}},
           3}}},
        {"Prairie Craftsman", "Prairie Craftsman", "Craftsman",
         {{"MainFloor",
           {Garage(0, 0, 22, 24), Space("Mud Room", nullptr, 22, 0, 30, 14), Space("Kitchen", "Kitchen", 30, 0, 46, 14),
            Space("Great Room", "GreatRoom", 22, 14, 46, 36), Space("Storage", nullptr, 0, 24, 22, 36),
            Bath("Bath", 46, 0, 56, 10), Bedroom("Master Bedroom", "MasterBedroom", 46, 10, 62, 24),
            Bedroom("Bedroom", "SecondBedroom", 46, 24, 62, 36), Bath("Half Bath", 56, 0, 62, 10, true)},
           {{0, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 6}, {3, 7}, {5, 6}, {6, 8}, {0, 4}},
           3}}},
    };
    return houses;
}

void BuildHouseLayout(const SampleHouse& house) {
    // Centred on the plan's origin, where the views look first.
    const Footprint f = FootprintOf(house.floors[0]);
    const float cx = (f.x0 + f.x1) / 2, cy = (f.y0 + f.y1) / 2;
    for (size_t i = 0; i < house.floors.size(); ++i) {
        SampleFloor centred = house.floors[i];
        for (SampleRoom& r : centred.rooms) {
            r.x0 -= cx, r.x1 -= cx, r.y0 -= cy, r.y1 -= cy;
        }
        if (Layer* floor = StandardFloor((int)i + 1)) {
            BuildFloor(centred, floor);
        }
    }
}

void FinishHouseRooms(const SampleHouse& house) {
    const Footprint f = FootprintOf(house.floors[0]);
    const float cx = (f.x0 + f.x1) / 2, cy = (f.y0 + f.y1) / 2;
    for (size_t i = 0; i < house.floors.size(); ++i) {
        Layer* floor = StandardFloor((int)i + 1);
        RoomSet* set = floor ? floor->Rooms : nullptr;
        if (!set) {
            continue;
        }
        for (int32_t k = 0; set->rooms && k < set->roomCount; ++k) {
            Room& room = set->rooms[k];
            // Bounds run least z, least x, greatest z, greatest x; z is the plan's y.
            const float x = (room.bounds[1] + room.bounds[3]) / 2, y = (room.bounds[0] + room.bounds[2]) / 2;
            for (const SampleRoom& r : house.floors[i].rooms) {
                if (x > Du((r.x0 - cx) * kInchesPerFoot) && x < Du((r.x1 - cx) * kInchesPerFoot) &&
                    y > Du((r.y0 - cy) * kInchesPerFoot) && y < Du((r.y1 - cy) * kInchesPerFoot)) {
                    FreeRecord(room.name);
                    room.name = CopyText(r.name, "RoomName");
                    break;
                }
            }
        }
        RebuildRoomLabels(floor);
        for (int32_t k = 0; set->regions && k < set->regionCount; ++k) {
            if (set->regions[k].outermost) {
                set->regions[k].autoRoof = 1;
                set->regions[k].roofPitch = house.roofPitch;
            }
        }
    }
    BuildRoomRoofsAllFloors();
}

std::vector<std::pair<std::string, std::string>> SampleHouseFacts(const SampleHouse& house) {
    int bedrooms = 0, baths = 0, halfBaths = 0, garageBays = 0;
    float living = 0.0f;
    std::vector<std::pair<std::string, std::string>> sizes, floors;
    for (const SampleFloor& floor : house.floors) {
        float floorArea = 0.0f;
        for (const SampleRoom& r : floor.rooms) {
            bedrooms += r.bedroom ? 1 : 0;
            baths += r.bathroom ? 1 : 0;
            halfBaths += r.halfBath ? 1 : 0;
            if (r.garage) {
                garageBays += (int)((r.x1 - r.x0) / 10.0f);
            } else {
                floorArea += Area(r);
            }
            if (r.factKey) {
                sizes.push_back({r.factKey, r.garage ? SquareFeet(Area(r))
                                                     : Feet(r.x1 - r.x0) + " x " + Feet(r.y1 - r.y0)});
            }
        }
        floors.push_back({floor.factKey, SquareFeet(floorArea)});
        living += floorArea;
    }
    std::vector<std::pair<std::string, std::string>> facts = {
        {"Name", house.name}, {"Bedrooms", std::to_string(bedrooms)}, {"Bathrooms", std::to_string(baths)},
        {"Levels", std::to_string(house.floors.size())}, {"PlanStyle", house.style},
        {"TotalLivingArea", SquareFeet(living)}};
    if (halfBaths) {
        facts.insert(facts.begin() + 3, {"HalfBaths", std::to_string(halfBaths)});
    }
    if (garageBays) {
        facts.push_back({"GarageBays", std::to_string(garageBays)});
    }
    facts.insert(facts.end(), floors.begin(), floors.end());
    facts.insert(facts.end(), sizes.begin(), sizes.end());
    return facts;
}
