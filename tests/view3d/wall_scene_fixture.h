// Walls for the tests of their 3D records: made as the wall tool makes them, regenerated, with
// their floor's rooms detected, and built into the scene of a shown 3D view.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "scene_fixture.h"

struct Layer;
struct OpeningRecord;
struct PathPoint;
struct RoomSet;
struct WallSide;

using PlanXY = std::pair<float, float>;

// A regenerated wall through the plan points on `floor`, 4 inches thick, each segment 96 inches
// high with pitches of 12 (second and third heights 96 too).
PlanObject* AddTestWall(Layer* floor, bool closed, std::initializer_list<PlanXY> points);
// Detects the floor's rooms again and installs the set.
RoomSet* DetectTestRooms(Layer* floor);

// A door (16) or window (17) of `style` on the wall's segment from point `segment`, its centre
// `offset` along it, width and height in display units, its sill `elevation` above the floor.
PlanObject* AddTestOpening(PlanObject* wall, int16_t kind, int16_t style, int segment, float offset, float width,
                           float height, float elevation = 0.0f);

class WallSceneTest : public SceneTest {
protected:
    void SetUp() override;

    // A regenerated wall through the plan points on the first floor, 4 inches thick, each segment
    // 96 inches high with pitches of 12 (second and third heights 96 too).
    PlanObject* Wall(bool closed, std::initializer_list<PlanXY> points);
    // Detects the first floor's rooms again and installs the set.
    RoomSet* DetectRooms();
    // The wall side of the wall's segment from point `index`.
    static WallSide* SideOf(PlanObject* wall, int index);
    static PathPoint* PointOf(const PlanObject* wall, int index);

    // A door (16) or window (17) of `style` on the wall's segment from point `segment`, its centre
    // `offset` along it, width and height in display units, its sill `elevation` above the floor.
    PlanObject* Opening(PlanObject* wall, int16_t kind, int16_t style, int segment, float offset, float width,
                        float height, float elevation = 0.0f);

    // Drops and builds the wall's records as an edit of the wall does.
    void Build(PlanObject* wall);

    // The records of the scene built for `wall`, optionally of one kind only, and its side pieces
    // (the records of class 3), in the order they were built.
    static std::vector<SceneRecord*> RecordsOf(const PlanObject* wall, int16_t objectKind = -1);
    static std::vector<SceneRecord*> Pieces(const PlanObject* wall);

    float Display(float inches) const;
};
