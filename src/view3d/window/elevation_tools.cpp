// Which tools the elevation view hands to its own tools.
#include "view3d/window/elevation_tools.h"

#include "core/ids/tool_ids.h"

bool IsElevationPlacementTool(int16_t tool) {
    switch (tool) {
    case kDoorTool: case kWindowTool: case kAccessoryTool:
    case kReceptacle110Tool: case kSpecialReceptacle110Tool: case kReceptacle220Tool:
    case kSwitchTool: case kMultiWaySwitchTool: case kDimmerSwitchTool: case kFloodLightTool:
    case kCableOutletTool: case kPhoneOutletTool: case kSmokeDetectorTool: case kThermostatTool:
    case kWallSpeakerTool: case kSecurityCameraTool: case kSecurityContactTool: case kMotionDetectorTool:
    case kWallGlassBreakDetectorTool: case kSecurityKeypadTool: case kSecurityControlPanelTool:
    case kWallAccessKeypadTool: case kTouchPanelTool: case kBackupGeneratorPanelTool: case kCircuitPanelTool:
    case kIntercomTool: case kCat5Tool: case kCat6Tool: case kGangSwitchTool:
    case kHoseBibTool: case kGasBibTool: case kToiletTool: case kSingleSinkTool: case kDoubleSinkTool:
    case kTripleSinkTool: case kSinkTool: case kBathTubTool: case kSpaTubTool: case kShowerTool:
    case kIrrigationControlPanelTool:
    case kBaseboardHeaterTool:
        return true;
    default:
        return false;
    }
}
