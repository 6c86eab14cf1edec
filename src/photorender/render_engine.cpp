// Engine life cycle of the photo-realistic renderer.
#include "photorender/render_engine.h"

namespace {
bool g_engineRunning = false;
}

bool LumoraStartRenderingEngine() {
    g_engineRunning = true;
    return true;
}

void LumoraTerminateRenderingEngine() {
    g_engineRunning = false;
}

bool IsRenderingEngineRunning() {
    return g_engineRunning;
}

void LumoraAbortRender() {}
