// The length the segment length dialogs share, until the Custom Wall Length dialog brings it.
#include "plan/segment_resize.h"

float editedSegmentLength = 0.0f;
