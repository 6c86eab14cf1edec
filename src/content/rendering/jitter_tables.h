// The sub-pixel offsets of the antialiasing passes, shared by every program that renders in final
// quality: the tables published with the OpenGL Programming Guide for 4, 8, 15 and 24 passes.
#pragma once
#include <cstdint>

// The antialiasing passes a frame of `renderPasses` draws: 4, 15 and 24 as asked, 1 to 8 as asked,
// and 8 for any count no jitter table serves (0, negative, 9 to 14, 16 to 23, above 24).
int32_t AntialiasPassCount(int32_t renderPasses);

// The sub-pixel offset of pass `pass` (0-based) of a frame of `renderPasses`: from the 4-, 15- or
// 24-pass table for those counts, else from the 8-pass table. (0, 0) past the table's end.
void JitterOffset(int32_t renderPasses, int32_t pass, double* jx, double* jy);
