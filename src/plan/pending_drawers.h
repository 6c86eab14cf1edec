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

// Site and foundation items.
void DrawSlopeLot(HDC dc, PlanObject* obj);
void DrawSlopeSection(HDC dc, PlanObject* obj);
void DrawStiffenerBeam(HDC dc, PlanObject* obj);
void DrawFoundationPier(HDC dc, PlanObject* obj);
void DrawPostTensionStrand(HDC dc, PlanObject* obj);
void DrawAirDuct(HDC dc, PlanObject* obj);
void DrawFoundationSlope(HDC dc, PlanObject* obj);

// The measuring ruler on screen, when the design shows it.
void DrawMezuraIfShown(HDC dc);

