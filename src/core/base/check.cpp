// Failure path of CHECK: report where, then stop the program.
#include "core/base/check.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

void CheckFailed(const char* file, int line, const char* expression) {
    char text[1024];
    snprintf(text, sizeof text, "%s:%d: check failed: %s\n", file, line, expression);
    fputs(text, stderr);
    fflush(stderr);
    OutputDebugStringA(text);
    abort();
}
