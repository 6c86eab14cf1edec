// The backdrop and the ground of the interactive frame, and the display lists that frame replays:
// everything that does not depend on the camera is recorded on the first frame of an interaction
// and replayed on the following ones, until Reset3DView starts the next interaction.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

struct DesignSettings;
struct GroundGrid;

// The list handles of the interactive frame besides the scene's own (g_Scene.displayList); 0 for
// a list not recorded. `recorded` counts the lists recorded since the program started (a frame
// that replays everything leaves it alone).
struct FastFrameLists {
    uint32_t projection;
    uint32_t backdrop;
    uint32_t terrain;
    uint32_t flatGround;
    uint32_t skirt;
    uint32_t recorded;
    float aspect;                // width / height of the view when the interaction started
    // What a replayed backdrop list needs to draw its quad.
    float backdropHalfWidth, backdropHalfHeight;
    int32_t backdropTexture;
    uint8_t backdropRgb[3];
};

extern FastFrameLists g_FastLists;

// Each deletes its one list (in the current context) and forgets the handle; nothing for 0.
void DeleteProjectionList();
void DeleteBackdropList();
void DeleteTerrainList();
void DeleteFlatGroundList();
void DeleteSkirtList();

// Replays the list of `*handle`, or records it when there is none: the caller then draws its
// content and ends the recording (which also draws). When no list name can be had the content is
// drawn without recording and the next frame tries again.
class ListRecording {
public:
    explicit ListRecording(uint32_t* handle);
    ~ListRecording();
    ListRecording(const ListRecording&) = delete;
    ListRecording& operator=(const ListRecording&) = delete;
    // True when the list was replayed: nothing is left to draw.
    bool Replayed() const { return replayed_; }

private:
    uint32_t* handle_;
    bool replayed_ = false;
    bool recording_ = false;
};

// The depth test of the frame's style: off for the wireframe, on otherwise.
void DepthTestForStyle(int16_t style);

// The backdrop quad of the interactive frame, turning with the view.
void DrawSceneBackdropFast();
// The terrain grid as shaded polygons, or the flat ground when the site has no relief.
void DrawTerrainFast();
void DrawFlatGroundFast();
// The soil block under the site.
void DrawTerrainSkirtFast();

// The four aprons that continue the ground four site extents beyond each edge, fading to half the
// colour at their outer edges. `texture` 0 draws them untextured; alpha 0..1.
void DrawGroundAprons(const DesignSettings* s, int32_t texture, const RGB16& nearColour, const RGB16& farColour,
                      float alpha);
// The brown soil block: a bottom at -5000 and four sides. Without `relief` the sides run straight
// from -1 down; with it their tops follow the grid's edge 1 below the ground: step by step down to
// -5005 when `perStep`, else straight between the edge's two corner points down to -5000.
void DrawSoilBlock(const GroundGrid& grid, bool relief, bool perStep);
