// The 3D view's cursor for the tool in use: in the elevation view the plan tool's own cursor, else
// the arrow for 3D selection, the eye-dropper, or the cursor of the navigation mode.
#include "view3d/window/scene_views.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

constexpr int16_t kSelect3DTool = 400;
constexpr int16_t kEyeDropperTool = 405;
constexpr int kArrow = -1;

struct ToolCursor {
    int16_t tool;
    int cursor;
};

// The plan tools that keep their cursor over the elevation view.
const ToolCursor kElevationCursors[] = {
    {202, kCursorRotate},         {203, kCursorZoomCursor},     {204, kCursorHandCursor},
    {206, kCursorText},           {8242, kCursorText},          {207, kCursorTextRotated},
    {8243, kCursorTextRotated},   {209, kCursorDim},            {8241, kCursorDim},
    {210, kCursorDimOffset},      {211, kCursorDimLength},      {213, kCursorDimLeader},
    {405, kCursorEyedropper},     {7057, kCursorDoor},          {7058, kCursorWindow},
    {7065, kCursorAccessory},     {7067, kCursorDoorCo},        {7100, kCursorElec110Recept},
    {7101, kCursorElec110Special}, {7103, kCursorElec220Recept}, {7105, kCursorElecSwitch},
    {7106, kCursorElecSwitchMultiWay}, {7107, kCursorElecSwitchDim}, {7110, kCursorElecLightFlood},
    {7112, kCursorElecTVJack},    {7113, kCursorElecPhoneJack}, {7114, kCursorElecSmoke},
    {7115, kCursorElecThermostat}, {7200, kCursorPlumbHoseBib}, {7201, kCursorPlumbGasBib},
    {7203, kCursorPlumbToilet},   {7204, kCursorPlumbSink1},    {7205, kCursorPlumbSink2},
    {7206, kCursorPlumbSink3},    {7207, kCursorPlumbSink4},    {7208, kCursorPlumbBathTub},
    {7209, kCursorPlumbSpaTub},   {7210, kCursorPlumbShower},   {7407, kCursorHVACBaseHeater},
};

int ElevationCursor(int16_t tool) {
    for (const ToolCursor& entry : kElevationCursors) {
        if (entry.tool == tool) {
            return entry.cursor;
        }
    }
    return kArrow;
}

// The cursor slot the view shows, kArrow for the standard arrow, or -2 to leave it as it is.
int ViewCursorSlot(const DesignSettings* s, int16_t tool) {
    if (s->ElevationViewShown) {
        return ElevationCursor(tool);
    }
    if (tool == kSelect3DTool) {
        return kArrow;
    }
    if (tool == kEyeDropperTool) {
        return kCursorEyedropper;
    }
    switch (s->NavigationMode) {
    case 1: return kCursorFootCursorLeft;
    case 2: return kCursorChopper1;
    case 3: return kCursorAerialscroll1;
    default: return -2;
    }
}

} // namespace

void SetViewCursorForTool() {
    const Document* doc = g_App.currentDocument;
    HWND view = View3DWindow();
    if (!doc || !doc->settings || !view) {
        return;
    }
    const int slot = ViewCursorSlot(doc->settings, g_App.currentToolId);
    if (slot == -2) {
        return;
    }
    HCURSOR cursor = slot == kArrow ? LoadCursor(nullptr, IDC_ARROW) : ProgramCursor(slot);
    if (!cursor) {
        cursor = LoadCursor(nullptr, IDC_ARROW);
    }
    SetClassLongPtrA(view, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
}
