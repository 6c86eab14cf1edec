// How the Deck tools draw a deck's outline, chosen in the Deck tools' panel and kept for the
// program's run (not saved with a design): the shape tool and, for rectangles and ovals, the way
// the drag spans the shape.
#pragma once
#include <cstdint>

// The ways of a rectangle or an oval (the items of the Deck tool panel's menu).
constexpr int16_t kDeckRectangleFromCorner = 11300;
constexpr int16_t kDeckRectangleFromCentre = 11301;
constexpr int16_t kDeckSquareFromCorner = 11302;
constexpr int16_t kDeckSquareFromCentre = 11303;
constexpr int16_t kDeckOvalFromCorner = 11310;
constexpr int16_t kDeckOvalFromCentre = 11311;
constexpr int16_t kDeckCircleFromCorner = 11312;
constexpr int16_t kDeckCircleFromCentre = 11313;

struct DeckDrawing {
    int16_t method;              // 7700 rectangle, 7701 oval, 7703 polygon, 7705 circular arc, 7706 multigon
    int16_t rectangleWay;        // kDeckRectangleFromCorner ... kDeckSquareFromCentre
    uint8_t square, rectangleFromCentre;
    int16_t ovalWay;             // kDeckOvalFromCorner ... kDeckCircleFromCentre
    uint8_t circle, ovalFromCentre;
};
extern DeckDrawing g_DeckDrawing;

// Takes a rectangle or oval way as the current one, with the square or circle and from-centre
// choices it stands for. Any other id changes nothing.
void SetDeckDrawingWay(int16_t way);

// Puts the choices back as a program starts: polygons, rectangles and ovals from a corner.
void ResetDeckDrawing();
