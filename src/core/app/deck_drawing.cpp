/*
 * Keeps the one record of how deck outlines are drawn, where a chosen way sets its own flags and
 * leaves the other shape's choices alone.
 */
#include "core/app/deck_drawing.h"

#include "core/ids/tool_ids.h"

DeckDrawing g_DeckDrawing = {kPolygonTool, kDeckRectangleFromCorner, 0, 0, kDeckOvalFromCorner, 0, 0};

void SetDeckDrawingWay(int16_t way) {
    const bool centre = way == kDeckRectangleFromCentre || way == kDeckSquareFromCentre ||
                        way == kDeckOvalFromCentre || way == kDeckCircleFromCentre;
    if (way >= kDeckRectangleFromCorner && way <= kDeckSquareFromCentre) {
        g_DeckDrawing.rectangleWay = way;
        // The order of the ids matters here: 11303 is past 11302, so it sets square, and centre is
        // set too.
        g_DeckDrawing.square = way >= kDeckSquareFromCorner ? 1 : 0;
        g_DeckDrawing.rectangleFromCentre = centre ? 1 : 0;
    } else if (way >= kDeckOvalFromCorner && way <= kDeckCircleFromCentre) {
        g_DeckDrawing.ovalWay = way;
        g_DeckDrawing.circle = way >= kDeckCircleFromCorner ? 1 : 0;
        g_DeckDrawing.ovalFromCentre = centre ? 1 : 0;
    }
}

void ResetDeckDrawing() {
    // Repeats the initial values of g_DeckDrawing, so both lists must change together.
    g_DeckDrawing = {kPolygonTool, kDeckRectangleFromCorner, 0, 0, kDeckOvalFromCorner, 0, 0};
}
