// The framing of walls: plates, studs, headers, sills, jacks, kings and cripples up to each
// segment's wall height, and above it the studs, rake plates and opening members of shaped tops.
// One layout serves both uses of the framing generators (framing_builders.h): BuildWallFraming
// lays the members out and then either builds them as solids (wall_member_solids.h) or reports
// them to the installed sink (framing_reports.h), segment by segment.
#pragma once
#include <cstdint>
#include <vector>

struct DesignSettings;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// What a laid-out wall member is, for the estimate (main studs are counted one by one, the rest as
// scrap) and for anyone who looks at the layout.
enum class WallMemberRole : uint8_t {
    BottomPlate,
    TopPlate,
    Stud,            // a main stud of the row, bottom plate to top plate
    Jack,
    JackCripple,     // over a jack, from the header up
    SillStud,        // under a sill beside the jacks
    King,
    Sill,
    Header,
    SillCripple,     // under a sill at the stud spacing
    HeaderCripple,   // over a header at the stud spacing
    HeaderStud,      // beside a header that does not fit under the top plate
    GableStud,       // from the top plate up to the shaped top
    RakePlate,       // a top plate that follows the shaped top
    FillStud,        // between a sloped plate and a level one beyond the segment's ends
};

enum class WallMemberShape : uint8_t {
    Plate,           // from..to is the lower edge line, the board t deep above it
    Stud,            // from is the bottom, to the top, at one plan position
    Header,          // from..to on the framing base, from elevation `low` up by `depth`
};

// One member as it is built. Points are scene points (x, vertical, y), the vertical growing
// downward; `along` and the elevations are the member's place on its segment for readers of the
// layout (distance from the segment start, elevations above its framing base, in display units).
struct WallMember {
    WallMemberRole role;
    WallMemberShape shape;
    bool scrap;
    float from[3];
    float to[3];
    float theta;         // direction of the segment (studs stand from `from` along it)
    float low;           // headers: the lower elevation
    float depth;         // headers: how deep
    float along;         // studs: position; plates and headers: the first end
    float alongEnd;      // plates and headers: the second end; studs: as `along`
    float bottom;        // elevation of the lower end (plates: of the first end)
    float top;           // elevation of the upper end (plates: of the second end)
};

// The members of one segment in build order: those up to the wall height (gable false), or those
// above it on a shaped top (gable true). The estimate closes each batch with the sink's
// estimateGableStuds.
struct WallFramingBatch {
    PathPoint* segment;
    bool gable;
    std::vector<WallMember> members;
};

// The members of the whole wall: every segment walked up to its wall height, then the shaped
// tops. Empty for a wall that gets no framing (no design, layer or room set, plan bits exactly
// 0x80, or fewer than two points and no child). A window whose style ties its height to its width
// has that height written back into its record on the way (ApplyFixedProportionHeight).
std::vector<WallFramingBatch> LayoutWallFraming(PlanObject* wall);

// The members above the wall height of every shaped segment, appended to `batches` (one batch per
// shaped, framed segment).
void LayoutWallTopFraming(PlanObject* wall, std::vector<WallFramingBatch>* batches);

// Studs along start..end (scene points) from the vertical value `bottom` to `top`: at the start
// with `firstStud`, at i * s for i = 1 .. n - 1 with n the nearest whole number of spacings, and with
// `lastStud` one thickness short of the end.
void BuildStudRow(const float* start, const float* end, float bottom, float top, PlanObject* wall,
                  PathPoint* segment, const DesignSettings* settings, bool firstStud, bool lastStud,
                  std::vector<WallMember>* out);

// The same row from `base` (a vertical value) up to the shaped top of the segment profileStart..
// profileEnd at each stud's own position.
void BuildTopStudRow(const float* start, const float* end, const float* profileStart, const float* profileEnd,
                     float base, PlanObject* wall, const DesignSettings* settings, bool firstStud, bool lastStud,
                     PathPoint* segment, int32_t topShape, std::vector<WallMember>* out);

// The vertical value at which a stud standing at `at` (its plan position read) ends under the top
// of `topShape` of the segment start..end whose first point is `segment`: a few units under the
// framing profile, whose corners are whole units. 0 without a layer or a room set.
float WallTopStudEnd(const float* at, const float* start, const float* end, PlanObject* wall,
                     const DesignSettings* settings, PathPoint* segment, int32_t topShape);

// The top plates that follow the segment's shaped top and the short fill studs some shapes need
// past the segment's ends. Nothing for a flat top or an unknown shape code.
void BuildWallTopPlates(const float* start, const float* end, PlanObject* wall, const DesignSettings* settings,
                        PathPoint* segment, std::vector<WallMember>* out);

// Builds the members above the wall height of every shaped segment (as BuildWallFraming does for
// the whole wall).
void BuildWallTopFraming(PlanObject* wall);

// A window style whose height follows its width: writes the height (width / 2, / 4 or the width)
// into the record and returns true; other styles and doors are left alone.
bool ApplyFixedProportionHeight(PlanObject* opening);
