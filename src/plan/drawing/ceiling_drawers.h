// Custom ceilings in the plan: a beam's sides and slope arrow, a barrel's centre line, a dome's
// ellipse, the ridge, hips, ridge height and pitch arrows of gable and hip ceilings, and a sloped
// tray's inset. Each draws at height 0 through the plan's segment step (projected views, paper).
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct PlanObject;

// Beam (subkind 182): its two sides dashed and, when it has a pitch, a solid arrow at its far end.
void DrawCeilingBeam(HDC dc, PlanObject* ceiling);
// Barrel (180): the four edges, the dotted centre line the vault runs along, "Barrel Ceiling".
void DrawBarrelCeiling(HDC dc, PlanObject* ceiling);
// Dome (181): the four edges dotted, the ellipse through their middles, "Dome Ceiling".
void DrawDomeCeiling(HDC dc, PlanObject* ceiling, const RECT* clip, int32_t flags, const DragRecord* drag);
// Gable (186) and hip (187): edges, hips, ridge, the ridge dimension with its height (unless bit
// 0 of IntParams[0] hides it) and pitch arrows 80 long on the sloped planes.
void DrawHipGableCeiling(HDC dc, PlanObject* ceiling, const RECT* clip, int32_t flags, const DragRecord* drag);
// Tray (3) with sloped sides: the inset the sides slope to, in a dashed line. Nothing while a
// drag redraws the plan or the 3D view asks for bare outlines.
void DrawTrayInset(HDC dc, PlanObject* ceiling, const RECT* clip, int32_t flags, const DragRecord* drag);

// The ends of the pitch arrows of a gable or hip ceiling (tail x, y, head x, y each) in the order
// they are drawn; returns how many (0 for fewer than four points).
int CeilingPitchArrows(const PlanObject* ceiling, float arrows[4][4]);
