// Tips & Tricks (template 1096). The dialog reads the tips file every time it opens and at every
// step, so a tip is always the file's current text; nothing is kept between openings.
#include "shell/tips_dialog.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_shell.h"
#include "core/win32/draw_utils.h"
#include "shell/help_centres.h"
#include "shell/shell_windows.h"
#include "shell/tips_dialog_ids.h"

namespace {

// Every row's caption passes GetLocalizedString when it is shown.
const TipTopic kTopics[] = {
    {100, "Photo", "Vistalux Tips & Tricks"},
    {200, "Gen", "Tips & Tricks"},
    {201, "ResizeSeg", "Resize Tips & Tricks"},
    {202, "Rotate", "Rotate Tips & Tricks"},
    {203, "Zoom", "Zoom Tips & Tricks"},
    {204, "Pan", "Pan Tips & Tricks"},
    {205, "VPoint", "ViewPoint Tips & Tricks"},
    {206, "Text", "Multi-Line Text Tips & Tricks"},
    {207, "Text", "Rotated Text Tips & Tricks"},
    {208, "Dim", "Dimension Wall Tips & Tricks"},
    {209, "Dim", "Zero-Offset Dimension Tips & Tricks"},
    {210, "Dim", "Offset Dimension Tips & Tricks"},
    {211, "Dim", "Length Dimension Tips & Tricks"},
    {212, "Dim", "Diameter Dimension Tips & Tricks"},
    {213, "LDim", "Leader Dimension Tips & Tricks"},
    {220, "Movarel", "Animation Tips & Tricks"},
    {400, "Select3D", "Select 3D Tips & Tricks"},
    {405, "EyeDrop", "Find Applied Tips & Tricks"},
    {7000, "FP", "Foundation Perimeter Tips & Tricks"},
    {kStiffenerBeamTool, "SB", "Stiffener Beam Tips & Tricks"},
    {kFoundationPierTool, "Pier", "Foundation Pier Tips & Tricks"},
    {kPostTensionStrandTool, "Strand", "Post-Tension Strand Tips & Tricks"},
    {kFoundationSlopeTool, "FSlope", "Foundation Slope Tips & Tricks"},
    {kWallTool, "EW", "Wall Tips & Tricks"},
    {kWallToolNoSnap, "EWCL", "Wall Tips & Tricks"},
    {kWallToolB, "IW", "Interior Wall Tips & Tricks"},
    {kWallToolBNoSnap, "IWCL", "Interior Wall Tips & Tricks"},
    {kCurvedWallTool, "CW", "Curved Wall Tips & Tricks"},
    {kBayWallTool, "BayWall", "Bay Wall Tips & Tricks"},
    {kWallBreakTool, "WB", "Wall-Break Tips & Tricks"},
    {kDoorTool, "Door", "Door Tips & Tricks"},
    {kWindowTool, "Window", "Window Tips & Tricks"},
    {kStraightStairwayTool, "SStair", "Straight Stairway Tips & Tricks"},
    {kCurvedStairwayTool, "CStair", "Curved Stairway Tips & Tricks"},
    {kStraightRailingTool, "SRail", "Straight Railing Tips & Tricks"},
    {kCurvedRailingTool, "CRail", "Curved Railing Tips & Tricks"},
    {kFloorTool, "Floor", "Floor Tips & Tricks"},
    {kFloorCutoutTool, "Floorout", "Floor Cutout Tips & Tricks"},
    {kAccessoryTool, "Accessories", "Accessories Tips & Tricks"},
    {kWorkshopObjectTool, "Object", "Object Library Tips & Tricks"},
    {kCasedOpeningTool, "CO", "Cased Opening Tips & Tricks"},
    {kCabinetTool, "Cabinet", "Cabinet Tips & Tricks"},
    {kReceptacle110Tool, "110v", "110v Receptacle Tips & Tricks"},
    {kSpecialReceptacle110Tool, "WProof", "110v GFI/Switched/Weather-Proof Receptacle Tips & Tricks"},
    {kFloorReceptacle110Tool, "110vFC", "110v Floor/Ceiling Receptacle Tips & Tricks"},
    {kReceptacle220Tool, "220v", "220v Receptacle Tips & Tricks"},
    {kFloorReceptacle220Tool, "220vFC", "220v Floor/Ceiling Receptacle Tips & Tricks"},
    {kSwitchTool, "Switch", "Switch Tips & Tricks"},
    {kMultiWaySwitchTool, "345Switch", "3/4/5-Way Switch Tips & Tricks"},
    {kDimmerSwitchTool, "DWProof", "Dimmer/Weather-Proof Switch Tips & Tricks"},
    {kSwitchConnectorTool, "Connect", "Switch Connector Tips & Tricks"},
    {kFixtureLightTool, "Fix", "Fixture Light Tips & Tricks"},
    {kFloodLightTool, "Flood", "Flood Light Tips & Tricks"},
    {kCeilingFanTool, "Fan", "Ceiling Fan Tips & Tricks"},
    {kCableOutletTool, "Cable", "Cable Outlet Tips & Tricks"},
    {kPhoneOutletTool, "Phone", "Phone Outlet Tips & Tricks"},
    {kSmokeDetectorTool, "Smoke", "Smoke Detector Tips & Tricks"},
    {kThermostatTool, "Thermo", "Thermostat Tips & Tricks"},
    {kFlatScreenTelevisionTool, "Television", "Flat Screen Television"},
    {kVideoProjectorTool, "Video Projector", "Video Projector"},
    {kSatelliteDishTool, "Satellite Dish", "Satellite Dish"},
    {kSatelliteReceiverTool, "Satellite Receiver", "Satellite Receiver"},
    {kWallSpeakerTool, "Wall Speaker", "Wall Speaker"},
    {kCeilingSpeakerTool, "Ceiling Speaker", "Ceiling Speaker"},
    {kFloorSpeakerTool, "Floor Speaker", "Floor Speaker"},
    {kSecurityCameraTool, "Security Camera", "Security Camera"},
    {kDomeCameraTool, "Dome Camera", "Dome Camera"},
    {kSecurityContactTool, "Security Contact", "Security Contact"},
    {kMotionDetectorTool, "Motion Detector", "Motion Detector"},
    {kWallGlassBreakDetectorTool, "Wall Glass Break", "Wall Mount Glass Break Detector"},
    {kCeilingGlassBreakDetectorTool, "Ceiling Glass Break", "Ceiling Mount Glass Break Detector"},
    {kPhotoBeamTool, "Photo-Beam", "Photo-Beam"},
    {kSecurityKeypadTool, "Security Keypad", "Security Keypad"},
    {kSecurityControlPanelTool, "Security Control Panel", "Security Control Panel"},
    {kHeatDetectorTool, "Heat Detector", "Heat Detector"},
    {kWallAccessKeypadTool, "Wall Access Keypad", "Security Access Keypad Wall Mount"},
    {kPedestalAccessKeypadTool, "Pedestal Access Keypad", "Security Access Keypad Pedestal Mount"},
    {kTouchPanelTool, "Touch-Panel", "Home Automation Touch-Panel"},
    {kNetworkRouterTool, "Router", "Network Router"},
    {kPhotoCellTool, "PhotoCell", "PhotoCell"},
    {kBackupGeneratorTool, "Generator", "Backup Generator"},
    {kBackupGeneratorPanelTool, "Generator Panel", "Backup Generator Panel"},
    {kCircuitPanelTool, "Circuit Panel", "Circuit Panel"},
    {kConduitTool, "Conduit", "Conduit"},
    {kFreezeDetectorTool, "Freeze Detector", "Freeze Detector"},
    {kRainSensorTool, "Rain Sensor", "Rain Sensor"},
    {kIntercomTool, "Intercom", "Intercom"},
    {kBatteryPowerSupplyTool, "UPS", "Battery Power Supply"},
    {kCat5Tool, "CAT5", "CAT5"},
    {kCat6Tool, "CAT6", "CAT6"},
    {kGangSwitchTool, "Gang Switch", "Gang Switch"},
    {kHoseBibTool, "HoseB", "Hose Bib Tips & Tricks"},
    {kGasBibTool, "GasB", "Gas Bib Tips & Tricks"},
    {kFloorDrainTool, "Drain", "Floor Drain Tips & Tricks"},
    {kToiletTool, "Toilet", "Toilet Tips & Tricks"},
    {kSingleSinkTool, "SSink", "Sink Tips & Tricks"},
    {kDoubleSinkTool, "DSink", "Double Sink Tips & Tricks"},
    {kTripleSinkTool, "TSink", "Triple Sink Tips & Tricks"},
    {kSinkTool, "OSink", "Sink Tips & Tricks"},
    {kBathTubTool, "Bath", "Bath Tub Tips & Tricks"},
    {kSpaTubTool, "Spa", "Spa Tub Tips & Tricks"},
    {kShowerTool, "Shower", "Shower Tips & Tricks"},
    {kWaterHeaterTool, "WaterH", "Water Heater Tips & Tricks"},
    {kIrrigationWaterLineTool, "Irrigation Line", "Irrigation Water Line"},
    {kIrrigationZoneTool, "Irrigation Zone", "Irrigation Zone"},
    {kIrrigationControlPanelTool, "Irrigation Control Panel", "Irrigation Control Panel"},
    {kIrrigationBackflowValveTool, "Backflow Valve", "Irrigation Backflow Valve"},
    {kGableRoofTool, "Gable", "Gable Tips & Tricks"},
    {kHipRoofTool, "Hip", "Hip Tips & Tricks"},
    {kHipGableRoofTool, "HipGable", "Hip/Gable Tips & Tricks"},
    {kGableConnectorRoofTool, "GableC", "Gable Connector Tips & Tricks"},
    {kHipConnectorRoofTool, "HipC", "Hip Connector Tips & Tricks"},
    {kCrossConnectorRoofTool, "CrossC", "Cross Connector Tips & Tricks"},
    {kFreehandRoofTool, "FH", "Freehand Roof Tips & Tricks"},
    {kFourPointRoofTool, "FourFH", "Four-Point Freehand Roof Tips & Tricks"},
    {kThreePointRoofTool, "ThreeFH", "Three-Point Freehand Roof Tips & Tricks"},
    {kDormerCutoutTool, "DormerCO", "Dormer Cutout Tips & Tricks"},
    {kSkylightTool, "SkyLT", "Skylight Tips & Tricks"},
    {kAirDuctTool, "Duct", "Air Duct Tips & Tricks"},
    {kFloorRegisterTool, "FReg", "Floor Register Tips & Tricks"},
    {kCeilingRegisterTool, "CReg", "Ceiling Register Tips & Tricks"},
    {kAirReturnTool, "Return", "Air Return Tips & Tricks"},
    {kFurnaceTool, "Furnace", "Furnace Tips & Tricks"},
    {kAirConditionerTool, "AirCond", "Air Conditioner Tips & Tricks"},
    {kHeatPumpTool, "HPump", "Heat Pump Tips & Tricks"},
    {kBaseboardHeaterTool, "BBHeater", "Baseboard Heater Tips & Tricks"},
    {kPropertyLineTool, "PLine", "Property Line Tips & Tricks"},
    {kGroundFillTool, "GFill", "Ground Fill Region Tips & Tricks"},
    {kPathwayTool, "PathDrive", "Pathway/Driveway Tips & Tricks"},
    {kFillRegionTool, "Fill", "Fill Tips & Tricks"},
    {kEdgingTool, "Edge", "Edging Tips & Tricks"},
    {kFenceTool, "Fence", "Fence Tips & Tricks"},
    {kGateTool, "Gate", "Gate Tips & Tricks"},
    {kRetainingWallTool, "RW", "Retaining Wall Tips & Tricks"},
    {kSprinklerHeadTool, "SHead", "Sprinkler Head Tips & Tricks"},
    {kExcavateTopographyTool, "ETopo", "Excavate Topography Tips & Tricks"},
    {kSlopeLotTool, "Slope", "Slope Lot Tips & Tricks"},
    {kTopographyTool, "CTopo", "Curved Topography Tips & Tricks"},
    {kStraightEdgeTopographyTool, "STopo", "Straight-Edge Topography Tips & Tricks"},
    {kOutdoorCabinetTool, "OutdoorCabinet", "Exterior Cabinet Tips & Tricks"},
    {7514, "Plant", "Plant Library Tips & Tricks"},
    {kSlopeLotSectionTool, "SlopeSect", "Slope Lot Section Tips & Tricks"},
    {kPatioTool, "Patio", "Patio Tips & Tricks"},
    {kDeckTool, "DeckWR", "Deck Tips & Tricks"},
    {kDeckWithoutRailingTool, "DeckwoR", "Deck Tips & Tricks"},
    {kDeckStraightRailingTool, "SRailD", "Straight Railing Tips & Tricks"},
    {kDeckCurvedRailingTool, "CRailD", "Curved Railing Tips & Tricks"},
    {kStraightDeckStairTool, "SStairD", "Straight Stairway Tips & Tricks"},
    {kCurvedDeckStairTool, "CStairD", "Curved Stairway Tips & Tricks"},
    {kDeckCutoutTool, "DeckCO", "Deck Cutout Tips & Tricks"},
    {kDeckWallTraceTool, "DeckTrace", "Deck Wall Trace Tips & Tricks"},
    {kCustomDeckWallTraceTool, "CustDeckTrace", "Custom Deck Wall Trace Tips & Tricks"},
    {kRectangleTool, "Rect", "Rectangle Tips & Tricks"},
    {kCircleTool, "Oval", "Circle/Oval Tips & Tricks"},
    {kLineTool, "Line", "Line Tips & Tricks"},
    {kPolygonTool, "Poly", "Polygon Tips & Tricks"},
    {kArcTool, "Arc", "Arc Tips & Tricks"},
    {kCircularArcTool, "CircArc", "Circular Arc Tips & Tricks"},
    {kMultigonTool, "Multi", "Multigon Tips & Tricks"},
    {kCurveTool, "Spline", "Curve Tips & Tricks"},
    {kElevationDimensionTool, "Dim", "Zero-Offset Dimension Tips & Tricks"},
    {kMultiLineTextTool, "Text", "Multi-Line Text Tips & Tricks"},
    {kElevationRotatedTextTool, "Text", "Rotated Text Tips & Tricks"},
    {kFramingBeamTool, "FramingBeam", "Framing Beam Tips & Tricks"},
    {kFramingJoistTool, "FramingJoist", "Framing Joist Tips & Tricks"},
    {kFramingColumnTool, "FramingColumn", "Framing Column Tips & Tricks"},
    {0, nullptr, nullptr},
};

// The topic name serves both as the section in the tips file and as the prefix of its keys. This
// one is used when the current tool has no tips.
constexpr const char* kGeneralTopic = "Gen";
// Passed through GetLocalizedString when the title is set, like the captions in the table.
constexpr const char* kGeneralCaption = "Tips & Tricks";
// The longest tip read; longer ones are cut.
constexpr DWORD kTipCapacity = 1020;

// The tip on show: its topic, the file, its number (1-based; 0 when the topic has none) and the
// topic's count. The topic is emptied when the dialog closes, so every opening starts from the
// current tool.
struct TipsState {
    // Filled with lstrcpynA, which cuts a longer name and always ends it with a zero.
    char topic[64];
    char path[MAX_PATH];
    // Stays between 1 and count while there are tips, as Step wraps it at both ends.
    long number;
    long count;
    char text[kTipCapacity];
};
// One state for the whole program, which suits a modal dialog: the dialog procedure and its
// helpers share it instead of passing it through window data.
TipsState g_tips;

HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
}

// Reads the count from the topic's own section under the topic name plus "Count", so topic Dim
// uses key DimCount in section Dim. Rows with the same topic, such as the dimension tools,
// therefore share their tips and differ only in caption. A missing file, section or key gives 0.
// The topic and path must be set before the call.
long ReadTipCount() {
    char key[96];
    snprintf(key, sizeof key, "%sCount", g_tips.topic);
    // The function returns an unsigned value; the cast to int brings back the sign, so a negative
    // count ends as 0 and not as a huge number.
    const long count = (long)(int)GetPrivateProfileIntA(g_tips.topic, key, 0, g_tips.path);
    return count > 0 ? count : 0;
}

// Builds the key from topic and number, so tip 3 of topic Dim is read from Dim3, and then fills
// the text and the counter, for example "3 of 12". It relies on the caller for a valid number and
// a fresh count.
void ShowTip(HWND dialog) {
    char key[96];
    snprintf(key, sizeof key, "%s%ld", g_tips.topic, g_tips.number);
    // Emptied first, so that number 0 shows a blank text with the counter "0 of 0" and not the tip
    // read before.
    g_tips.text[0] = '\0';
    if (g_tips.number > 0) {
        // The size includes the closing zero, so at most 1019 characters arrive. A key that is
        // missing from the file gives an empty text while the counter still shows its number.
        GetPrivateProfileStringA(g_tips.topic, key, "", g_tips.text, kTipCapacity, g_tips.path);
    }
    SetDlgItemTextA(dialog, IDC_TIPS_TEXT, g_tips.text);
    char counter[96];
    snprintf(counter, sizeof counter, "%ld%s%ld", g_tips.number, GetLocalizedString(" of "), g_tips.count);
    SetDlgItemTextA(dialog, IDC_TIPS_COUNTER, counter);
}

// A tool without tips hands over to the general topic; the Select tool becomes current the way a
// press on its button makes it current, so its button and the cursors follow.
void FallBackToGeneralTips(HWND dialog) {
    RevertToSelectTool(1);
    // This change outlives the dialog: the program stays on the Select tool after closing, and the
    // video button sends this id from now on.
    g_App.currentToolId = kSelectObjectsTool;
    SetWindowTextA(dialog, GetLocalizedString(kGeneralCaption));
    // Only the topic is replaced here; the count still belongs to the old topic until OpenTips
    // reads it again.
    lstrcpynA(g_tips.topic, kGeneralTopic, sizeof g_tips.topic);
}

// Prepares the dialog in a fixed order: position, tip number, topic and caption, file path, then
// the count, which needs topic and path. A tool without a row and a tool whose topic has no tips
// both end with count 0 and take the general topic. Only if that is empty as well does the dialog
// open without a tip.
void OpenTips(HWND dialog) {
    if (HWND frame = g_Windows.frameWindow) {
        RECT frameRect, own;
        GetWindowRect(frame, &frameRect);
        GetWindowRect(dialog, &own);
        const int width = own.right - own.left, height = own.bottom - own.top;
        // The zero size is ignored because of SWP_NOSIZE; the dialog keeps the size of its
        // template.
        SetWindowPos(dialog, nullptr, (frameRect.right - frameRect.left - width) / 2,
                     (frameRect.bottom - frameRect.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(GetDlgItem(dialog, IDC_TIPS_VIDEO), SW_SHOW);
    g_tips.number = 1;
    // Emptied before the lookup, so that a tool without a row is recognised by the empty topic
    // further down.
    g_tips.topic[0] = '\0';
    if (const TipTopic* topic = FindTipTopic(g_App.currentToolId)) {
        lstrcpynA(g_tips.topic, topic->topic, sizeof g_tips.topic);
        SetWindowTextA(dialog, GetLocalizedString(topic->caption));
    }
    // The folder is put in front because the profile functions look for a bare file name in the
    // Windows directory. A null folder becomes an empty string, as %s must not be given null.
    snprintf(g_tips.path, sizeof g_tips.path, "%s\\%s", g_App.programFolder ? g_App.programFolder : "",
             kTipsFileName);
    g_tips.count = g_tips.topic[0] ? ReadTipCount() : 0;
    if (g_tips.count == 0) {
        FallBackToGeneralTips(dialog);
    }
    // Needed after the fallback, where the topic has changed; without it the count would still be
    // the old topic's 0. For a topic that has tips it just reads the same count again.
    g_tips.count = ReadTipCount();
    if (g_tips.count == 0) {
        g_tips.number = 0;
        // Both buttons are switched off because Step expects at least one tip: with count 0, Next
        // would turn number 0 into 1 and show "1 of 0".
        EnableWindow(GetDlgItem(dialog, IDC_TIPS_NEXT), FALSE);
        EnableWindow(GetDlgItem(dialog, IDC_TIPS_BACK), FALSE);
    }
    ShowTip(dialog);
}

// Moves one tip forward or back and wraps around. With 5 tips, Next on tip 5 gives 6, which
// becomes 1, and Back on tip 1 gives 0, which becomes 5.
void Step(HWND dialog, long by) {
    // The count is read again before the range check, as the file may have changed while the
    // dialog is open. If it shrank from 8 tips to 3 while tip 7 was showing, either button leads
    // to tip 1.
    g_tips.count = ReadTipCount();
    g_tips.number += by;
    if (g_tips.number > g_tips.count) {
        g_tips.number = 1;
    } else if (g_tips.number < 1) {
        g_tips.number = g_tips.count;
    }
    ShowTip(dialog);
}

// BeginPaint and EndPaint are required even if the picture cannot be loaded: they mark the area as
// painted, and without them Windows would keep sending WM_PAINT, since the dialog procedure
// reports the message as handled.
void PaintPicture(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(Resources(), MAKEINTRESOURCEA(IDB_TIPS_PICTURE), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    // The bitmap belongs to this call and is loaded and deleted at each paint, so nothing has to
    // be released when the dialog closes.
    if (picture) {
        DrawBitmap(dc, picture, 3, 3);
        DeleteObject(picture);
    }
    EndPaint(dialog, &ps);
}

// Returning TRUE marks a message as handled and FALSE leaves it to the default dialog handling.
// WM_CTLCOLORSTATIC is the exception, where the return value is the brush itself.
INT_PTR CALLBACK TipsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OpenTips(dialog);
        // TRUE lets Windows give the focus to the dialog's first control that can take it.
        return TRUE;
    case WM_PAINT:
        PaintPicture(dialog);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // Only the tip text gets a white ground. The background colour covers the cells behind the
        // letters and the returned brush the rest of the control, so both are needed. A stock
        // brush must not be deleted by hand, so returning it leaves nothing to release.
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_TIPS_TEXT) {
            SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
            return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        }
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_TIPS_NEXT:
            Step(dialog, 1);
            return TRUE;
        case IDC_TIPS_BACK:
            Step(dialog, -1);
            return TRUE;
        case IDC_TIPS_CLOSE:
            // Ends the modal loop, and the 0 becomes the result of ShowTipsDialog.
            EndDialog(dialog, 0);
            return TRUE;
        case IDC_TIPS_VIDEO:
            if (g_Windows.frameWindow) {
                // The tool id travels in lParam. It is the id current at this moment, so after a
                // fallback to the general tips it is the Select tool's. SendMessage returns only
                // when the frame has handled the command, and the tips dialog is not closed by
                // this button.
                SendMessageA(g_Windows.frameWindow, WM_COMMAND, IDM_PLAY_TOOL_VIDEO, (LPARAM)g_App.currentToolId);
            }
            return TRUE;
        default:
            return FALSE;
        }
    case WM_DESTROY:
        // FALSE is still returned below, so the default handling of the message goes on as usual.
        g_tips.topic[0] = '\0';
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

// Gives out the table itself, without a count: callers walk it until the row whose topic is null.
// The rows are constant and live as long as the program.
const TipTopic* TipTopics() {
    return kTopics;
}

const TipTopic* FindTipTopic(int16_t toolId) {
    // The walk ends at the null topic and not at id 0, so the closing row is never compared and
    // looking up tool 0 gives null. If an id stood in two rows, the first would win, which matters
    // when rows are added.
    for (const TipTopic* row = kTopics; row->topic; ++row) {
        if (row->toolId == toolId) {
            return row;
        }
    }
    return nullptr;
}

// Blocks until the dialog closes. The result is 0 after the close button and -1 if the dialog
// could not be created. The template comes from the same module as the picture, and the frame is
// the owner, so it is disabled while the tips are open.
INT_PTR ShowTipsDialog() {
    return DialogBoxParamA(Resources(), MAKEINTRESOURCEA(IDD_TIPS), g_Windows.frameWindow, TipsDlgProc, 0);
}
