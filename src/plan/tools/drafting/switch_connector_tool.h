// The Switch Connector tool: on the electrical plan a switch is tied to the lights it controls by a
// curved line, a quarter of an ellipse dragged from one end to the other.
#pragma once
#include <cstdint>
#include <vector>

// The quarter ellipse from `start` to `current` (plan x and y) that the tool draws: the rectangle
// of the two points (squared when `modifiers` holds Shift) doubled away from the start, so that
// both points are ends of a quarter of its ellipse, as (first y, first x, second y, second x), and
// the start angle and sweep in degrees of that quarter.
struct ConnectorArc {
    float rect[4];
    float startDegrees;
    float sweepDegrees;
};
ConnectorArc SwitchConnectorArc(const float* start, const float* current, uint16_t modifiers);

// The points of the connector's arc at `height` (x, height, y each) with their two curve controls;
// the first point's incoming and the last point's outgoing control are zero. Empty without a
// design with settings.
struct ConnectorPoints {
    std::vector<float> positions, curveA, curveB;
    int32_t Count() const { return (int32_t)positions.size() / 3; }
};
ConnectorPoints SampleSwitchConnector(const ConnectorArc& arc, float height);

// The handler of tool 7108, run by the dispatcher with the window point, the snapped plan point
// (x, height, y) and the phase. Every phase draws the arc from the press point to the current one;
// the release makes it a curved detail line (kind 29, subkind 112) on the electrical plan of the
// active floor, unless press and release lie less than 20 window pixels apart: a click makes
// nothing and gives the Select tool back. Nothing without a design with settings.
void SwitchConnectorTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
