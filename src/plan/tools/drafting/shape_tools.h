// The Rectangle and Circle/Oval tools, which also draw the rectangle and oval shapes of the
// Topography tool and of the two Deck tools: a rubber band with live dimensions while the mouse is
// held, a closed outline at the release.
#pragma once
#include <cstdint>

// The choices of one shapes panel: a rectangle becomes a square, is drawn from its centre; an
// oval becomes a circle, is drawn from its centre; an arc is drawn even. Shift inverts the square,
// round and even choices while a shape is dragged.
struct ShapeToggles {
    uint8_t square;
    uint8_t rectangleFromCentre;
    uint8_t round;
    uint8_t ovalFromCentre;
    uint8_t arcEven;
};
// The panels' choices of the shape tools and of the Topography tool's shapes. The Deck tools'
// choices are g_DeckDrawing's (core/app/deck_drawing.h), set by their panel.
struct ShapeToolToggles {
    ShapeToggles shapes;
    ShapeToggles topography;
};
extern ShapeToolToggles g_ShapeToggles;

// The Deck tools' choices as the shape tools read them.
ShapeToggles DeckShapeToggles();

// The choices that apply to the current tool (7700 and 7701 the shapes panel, 7511 topography,
// 7600 the deck); null for every other tool, the Deck without railing tool included.
const ShapeToggles* CurrentShapeToggles();

// A press and release closer than this (window logical units) make no shape.
constexpr float kMinimumShapeDrag = 20.0f;

// The two handlers, phase 1 press, 2 drag sample, 3 release; (x, height, y) is the snapped point.
// They read the press record (plan/tools/tool_track.h); the release makes a detail shape (kind 29),
// a topography contour (kind 30) or a deck on the current floor and stores no undo step (the drag
// loop stores it). A release nearer than kMinimumShapeDrag to the press makes nothing and gives
// the Select tool back.
void RectangleTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void CircleTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);

struct PlanObject;
// Gives a drawn outline its kind by the tool: a contour of the terrain (7511: the design's
// topography elevation, point editing, deselected), a deck (7600, 7601), a fill region (7503, the
// oval of the Fill Region tool) or a detail shape of the subkind (the design's plan bits, hairline, edit level and auto-dimensions word).
void FinishDrawnShape(PlanObject* obj, int16_t tool, int32_t subkind);
// A closed outline from the arrays (three floats a point) on the current floor, finished as above,
// the views redrawn, and the terrain regenerated after a contour.
void MakeDrawnShape(const float* positions, const float* curveA, const float* curveB, int32_t count, int16_t tool,
                    int32_t subkind);
