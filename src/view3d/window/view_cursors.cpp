// The 3D view's cursor for the tool in use: in the elevation view the plan tool's own cursor, else
// the arrow for 3D selection, the eye-dropper, or the cursor of the navigation mode.
#include "view3d/window/scene_views.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

constexpr int kArrow = -1;

struct ToolCursor {
    int16_t tool;
    int cursor;
};

// The plan tools that keep their cursor over the elevation view.
const ToolCursor kElevationCursors[] = {
    {202, kCursorRotate},
    {203, kCursorZoomCursor},
    {204, kCursorHandCursor},
    {206, kCursorText},
    {kMultiLineTextTool, kCursorText},
    {207, kCursorTextRotated},
    {kElevationRotatedTextTool, kCursorTextRotated},
    {209, kCursorDim},
    {kElevationDimensionTool, kCursorDim},
    {210, kCursorDimOffset},
    {211, kCursorDimLength},
    {213, kCursorDimLeader},
    {405, kCursorEyedropper},
    {kDoorTool, kCursorDoor},
    {kWindowTool, kCursorWindow},
    {kAccessoryTool, kCursorAccessory},
    {kCasedOpeningTool, kCursorDoorCo},
    {kReceptacle110Tool, kCursorElec110Recept},
    {kSpecialReceptacle110Tool, kCursorElec110Special},
    {kReceptacle220Tool, kCursorElec220Recept},
    {kSwitchTool, kCursorElecSwitch},
    {kMultiWaySwitchTool, kCursorElecSwitchMultiWay},
    {kDimmerSwitchTool, kCursorElecSwitchDim},
    {kFloodLightTool, kCursorElecLightFlood},
    {kCableOutletTool, kCursorElecTVJack},
    {kPhoneOutletTool, kCursorElecPhoneJack},
    {kSmokeDetectorTool, kCursorElecSmoke},
    {kThermostatTool, kCursorElecThermostat},
    {kHoseBibTool, kCursorPlumbHoseBib},
    {kGasBibTool, kCursorPlumbGasBib},
    {kToiletTool, kCursorPlumbToilet},
    {kSingleSinkTool, kCursorPlumbSink1},
    {kDoubleSinkTool, kCursorPlumbSink2},
    {kTripleSinkTool, kCursorPlumbSink3},
    {kSinkTool, kCursorPlumbSink4},
    {kBathTubTool, kCursorPlumbBathTub},
    {kSpaTubTool, kCursorPlumbSpaTub},
    {kShowerTool, kCursorPlumbShower},
    {kBaseboardHeaterTool, kCursorHVACBaseHeater},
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
    if (tool == kSelect3DObjectsTool) {
        return kArrow;
    }
    if (tool == kFindAppliedTool) {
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
