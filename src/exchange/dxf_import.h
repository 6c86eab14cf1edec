// The DXF/DWG import's second half: the exchange file the converter wrote, read into detail
// objects and texts of the current floor.
#pragma once
#include <windows.h>

#include <cstdint>

struct Layer;
struct PlanObject;

// Reads the exchange file into the current layer: every object made is selected as it comes,
// the lot is moved so that its centre lies at the centre of the design's plan area, then
// everything is deselected and the views redrawn. A header of an unknown version shows "The
// version of the selected design is not supported."; a file that cannot be opened is passed over
// in silence. Returns the number of objects made.
int ImportExchangeFile(const char* path);

// Reads the records of the open exchange file (after its header) into the current layer, with the
// plan zoom held at 100 % meanwhile; returns the number of objects made.
int ReadDxfExchangeRecords();

// One record, its 1000 tag read, onto `layer`: the object made, or null when the record made
// nothing (an ignored code, too few points, a record cut short).
PlanObject* ReadDxfEntity(Layer* layer);

// The width of the text in the font, plus 2 and at least 2, on the plan view's context (the
// screen's without a plan view); its height through `height`.
int MeasurePlanText(const char* text, const LOGFONTA* font, int* height);

// A circle or arc record replaced by the curve object it stands for, on the current layer: the box
// of its first two points, and for an arc the start angle and sweep in the third point's x and file
// y. The record is freed; returns the new object, null (the record freed all the same) when it has
// too few points or the curve cannot be made.
PlanObject* RebuildDxfCircle(PlanObject* record);
PlanObject* RebuildDxfArc(PlanObject* record);
