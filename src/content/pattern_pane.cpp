// State of the line-weight and pattern pane.
#include "content/pattern_pane.h"

int16_t CurrentPatternIndex = 0;
int16_t CurrentTextAlignment = 41;
