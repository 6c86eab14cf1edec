// Image files drawn through GDI+.
#include "core/needs_exchange.h"

void DrawImageFileStretched(HDC, int, int, int, int, const char*, int, int) {
}
