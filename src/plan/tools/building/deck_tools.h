// The deck tools of the plan: decks drawn point by point or finished from a drawn shape, deck
// cut-outs, and decks dragged out from a wall (Deck Wall Trace) or entered along one (Custom Deck
// Wall Trace). What each makes is a plain function here; the handlers run them with the press
// record.
#pragma once
#include <cstdint>
#include <vector>

struct DesignSettings;
struct Layer;
struct PathPoint;
struct PlanObject;
struct DeckTracePoint;

// Gives a closed outline the fields of a new deck from the design's defaults: kind, Deck plan,
// no colours, style 1301, slots 2300, 2210, 2210, 2210 at full scale, the deck height and baluster
// spacing, the steps open or closed, and every point the board texture, the deck height (as a
// negative point height) and the handrail height. Side flags stay as they are. Nothing for nulls.
void ApplyDeckFields(PlanObject* deck, const DesignSettings* settings);

// Finishes a drawn outline as a deck: the fields above, the side flags of the current tool (rail
// and post with the Deck tool, none without, skirting as the design says), framing, parts and 3D
// form. Nothing without an open design or an object.
void InitDeckObject(PlanObject* obj);

// The deck the Deck Wall Trace makes from the traced outline on `layer`: the points in order,
// each with its side flags, the deck fields, framing, parts and 3D form; selected. Null for fewer
// than 3 points, a missing layer or settings.
PlanObject* CreateTracedDeck(const std::vector<DeckTracePoint>& outline, Layer* layer, const DesignSettings* settings);

// A deck cut-out from a closed outline of at least 3 points: kind 48 subkind 51 on the Deck plan,
// as thick as the deck height, the cut texture 1301; its side strips and 3D form built. An outline
// of fewer points is freed and null returned.
PlanObject* FinishDeckCutout(PlanObject* outline, const DesignSettings* settings);

// The handlers (window x, window y, x, height, y, phase).
void DeckPolygonTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void DeckCutoutTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void DeckWallTraceTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
void CustomDeckWallTraceTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);
