// Plan drawing services of this module whose own work is not in yet. Each stands in with the least
// behaviour its callers need (PENDING.md) and notes its calls (core/stand_in_calls.h); the work
// that builds one moves it to the file of its topic and removes it here.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/rgb16.h"

struct DragRecord;
struct Layer;
struct PathPoint;
struct PlanObject;

// What the label and dimension stand-ins note (core/stand_in_calls.h): the text, its plan point
// and turn; the two ends of a dimension.
struct PlanLabelNote {
    const char* text;
    float x, y, degrees;
};
struct DimensionNote {
    float a[2], b[2];
    const char* suffix;
};

// Dimensions: a dimension line between two measured points drawn along two line ends; the same
// between two points in the plain style (with a text appended to its length); and the drawers of
// diameter, leader and offset dimension objects.
// With omitSecondWitness the witness line at the second end is left out (another dimension that
// shares that end drew it).
void DrawDimensionLine(HDC dc, const float* measuredA, const float* measuredB, const float* lineA,
                       const float* lineB, int16_t side, float offset, int16_t style, uint8_t omitSecondWitness = 0);
void DrawDimensionBetweenPoints(HDC dc, const float* a, const float* b, int16_t side, float offset, int16_t style,
                                const char* suffix);
void DrawDiameterDimension(HDC dc, PlanObject* obj);
void DrawLeaderDimension(HDC dc, PlanObject* obj);
void DrawOffsetDimension(HDC dc, PlanObject* obj);

// Texts and labels: a label at a plan point turned by `degrees`; a deck's label.
void DrawPlanLabelText(HDC dc, const char* text, float x, float y, float degrees);
void DrawDeckLabel(HDC dc, PlanObject* deck);
// An elevation text in a box beside a plan point.
void DrawElevationLabel(HDC dc, const char* text, float x, float y, int16_t flag);

// Segment lengths of an outline, a pathway's length, a sprinkler head's labels.
void DrawSegmentLabels(HDC dc, PlanObject* obj);
void DrawPathwayLength(HDC dc, PlanObject* pathway);
void DrawSprinklerLabels(HDC dc, PlanObject* sprinkler);

// The plan symbols of accessories, wall symbols, plants and stairways, and the outline of one
// prototype member moved to `position`, resized by sx, sy and turned by `angle`.
void DrawAccessoryPlanSymbol(HDC dc, PlanObject* accessory, const RECT* clip, int32_t flags,
                             const DragRecord* drag, int32_t subkind);
void DrawWallSymbol(HDC dc, PlanObject* symbol, const RECT* clip, int32_t flags, const DragRecord* drag,
                    int32_t subkind);
void DrawPrototypeOutline(HDC dc, PlanObject* member, int32_t flags, const DragRecord* drag, float angle,
                          const float* position, float sx, float sy);
void DrawPlantPlanSymbol(HDC dc, PlanObject* plant, const RECT* clip, int32_t flags, const DragRecord* drag);
void DrawStairwayPlanLabels(HDC dc, PlanObject* stairway);

// Pitch arrows: the arrow object of a roof plane (kind 58), and the same figure between two plan
// points (x, y each) with the pitch of `obj`.
void DrawPitchArrow(HDC dc, PlanObject* arrow);
void DrawPitchMark(HDC dc, PlanObject* obj, const float* tail, const float* head);

// Site and foundation items, and free texts.
void DrawSlopeLot(HDC dc, PlanObject* obj);
void DrawSlopeSection(HDC dc, PlanObject* obj);
void DrawStiffenerBeam(HDC dc, PlanObject* obj);
void DrawFoundationPier(HDC dc, PlanObject* obj);
void DrawPostTensionStrand(HDC dc, PlanObject* obj);
void DrawAirDuct(HDC dc, PlanObject* obj);
void DrawFoundationSlope(HDC dc, PlanObject* obj);
void DrawRotatedText(HDC dc, PlanObject* obj);
void DrawMultiLineText(HDC dc, PlanObject* obj);

// The arrowhead of a stairway's direction: two strokes from the tip back toward `from`.
void DrawArrowHead(HDC dc, PlanObject* obj, float tipX, float tipY, float fromX, float fromY);

// The measuring ruler on screen, when the design shows it.
void DrawMezuraIfShown(HDC dc);

