// The state of the current plan press that the snap engine and the selection feedback read. The
// press handling and the tool drag loop own and fill it; until they land it stands here at rest
// (nothing pressed, no drag loop).
#pragma once
#include <cstdint>

#include "plan/hit_testing.h"

// The application-wide record of the current tool press. Whether the press drags is
// g_App.toolDragging; its modifier word is toolModifiers (plan/tool_modifiers.h).
struct ToolTrack {
    int32_t pressWindowPoint[2];
    int32_t releaseWindowPoint[2];
    float startPoint[3];         // snapped point of the press (x, height, y); tools may move it
    float pressPoint[3];
    float currentPoint[3];
    float endPoint[3];
    float pivot[2];
    float startAngle, currentAngle;
    uint16_t previousModifiers;
    uint8_t moved;
    uint8_t firstSamplePending;
    uint8_t autoScrolled;
};
extern ToolTrack toolTrack;

// The hit record of the current press.
extern HitRecord pressHit;
// TAB may cycle the snap mode (set by the drag loop around its TAB check and after a release).
extern uint8_t tabCyclingEnabled;
// The tool drag loop runs.
extern uint8_t dragLoopActive;
// The anchor the select tool's snapping measures angles and drags from (x, height, y).
extern float angleAnchor[3];
