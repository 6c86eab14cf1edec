// The Cabinet and Outdoor Cabinet tools: a press on a wall section hangs a wall cabinet on the
// wall's face; a release on empty floor places a free-standing (island or outdoor) cabinet.
#pragma once
#include <cstdint>

struct DesignSettings;

// The catalog definition a chosen cabinet style reads: its base style and variant. The island
// styles read the base cabinet, appliances and bookshelves the family they belong to; no choice
// (0 or -1) reads the base cabinet 4002.
struct CabinetDefinitionChoice {
    int32_t baseStyle;
    int16_t variant;
};
CabinetDefinitionChoice CabinetDefinitionFor(int16_t chosenStyle);

// The footprint a new cabinet of the tool takes on a wall: the definition's length as width and
// the larger of its two depths as depth, in display units; 30 by 24 (converted) without a
// definition.
void CabinetFootprint(int16_t toolId, int16_t chosenStyle, const DesignSettings* settings, float* width,
                      float* depth);

// The style a free-standing cabinet is built as: the Cabinet tool always places the island
// cabinet 4004; the Outdoor Cabinet tool the chosen style, or 4000 when none is chosen or the
// choice is an island style.
int32_t FreeCabinetStyle(int16_t toolId, int16_t chosenStyle);

// The handler of the Cabinet (7068) and Outdoor Cabinet (7513) tools, run by the dispatcher with
// the snapped plan point (x, height, y) and the phase, the press's pick in g_PressHit. A Cabinet
// tool press on a wall section runs the drag along the section and hangs a wall cabinet there (a
// press on anything else shows the component placement alert while it is on; a section too short
// says so); the press and drag over empty floor show the cabinet's outline, and the release there
// places a free-standing cabinet centred on the point (the Cabinet tool places nothing over an
// object). Nothing without a design with settings and an active floor.
void CabinetTool(float x, float height, float y, int16_t phase);
