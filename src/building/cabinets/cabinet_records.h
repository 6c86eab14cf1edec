// Cabinet records and their objects: the front points of a mirrored cabinet.
#pragma once

struct PlanObject;

// Exchanges the plan positions of the cabinet's first and second outline points, and with `both`
// of its third and fourth too; nothing when it has fewer points.
void SwapCabinetFrontPoints(PlanObject* cabinet, bool both);
